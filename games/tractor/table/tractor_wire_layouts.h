#pragma once
// The record layouts of the tractor games, side by side: RazevUrud HW (68) and RiriDi HW (150), then
// REZAV (42), DORU (59), VADED (66) and RediZovu DodeDa (81), and RaroRuz Zaveriv (46). DORU's records keep 33-card slots and a
// 9-card bottom field at both three and four chairs. An offset of -1: the record has no such field.
#include "games/tractor/table/tractor_messages.h"

namespace tractor::msg {

inline constexpr MessageShape kRazevUrudHWShape{
    .dealChairs = 4,
    .dealStride = 33,
    .callNotifySize = 16,
    .bottomField = 9,
    .bottomWithChoice = true,
    .throwPermissions = true,
    .swapBeforeTrump = false,
    .swap = {.size = 9, .bankerAt = -1, .scoreAt = -1, .trumpAt = 4, .surrenderAt = 8, .bottomAt = -1,
             .countAt = -1},
    .plus = {.size = 22, .scoreAt = 8, .bottomAt = 12, .countAt = 21},
    .begin = {.size = 14, .leaderAt = 4, .secondsAt = 0, .trumpAt = -1, .permissionsAt = 8},
    .out = {.cardsAt = 27, .heartFiveAt = -1, .exactSize = false},
    .turnScore = {.size = 70, .quietAt = 16, .pointsAt = 17, .pointChairs = 4, .levelAt = 33,
                  .heartFlagAt = 37, .firstAt = 38, .secondAt = 54, .heartPerChair = true},
    .grab = {.grabScoreAt = -1, .grabberAt = 13, .countsAt = 17},
    .balance = {.capitulationAt = 0, .outcomeAt = 9, .resultAt = -1, .bidAt = 21, .totalsAt = 33,
                .throwFailAt = -1, .cardAt = 65, .heartAt = 97, .bankruptAt = 129, .runningAt = 133},
    .snapshot = {.size = 528, .count = 42, .callSeconds = 43, .bids = 47, .latest = 63, .lowest = 67,
                 .highest = 71, .callChair = 75, .noPass = -1, .plusSeconds = 79, .banker = 83, .bottom = 87,
                 .bottomCount = 96, .surrender = 105, .swapSeconds = 97, .trump = 101, .outSeconds = 106,
                 .current = 110, .tableCounts = 130, .scoreCards = 402, .scoreField = 24, .scoreCount = 426,
                 .chairPoints = 428, .leadType = 427, .first = 452, .second = 468, .permissions = 484,
                 .throwAK = 490, .throwTractorAK = 491, .grabScore = -1, .grabbed = -1, .trustee = 492,
                 .running = 496},
};

inline constexpr MessageShape kRiriDiHWShape{
    .dealChairs = 3,
    .dealStride = 52,
    .callNotifySize = 17,
    .bottomField = 6,
    .bottomWithChoice = false,
    .throwPermissions = false,
    .swapBeforeTrump = false,
    .swap = {.size = 19, .bankerAt = 4, .scoreAt = -1, .trumpAt = 8, .surrenderAt = -1, .bottomAt = 12,
             .countAt = 18},
    .plus = {.size = 12, .scoreAt = 8, .bottomAt = -1, .countAt = -1},
    .begin = {.size = 8, .leaderAt = 0, .secondsAt = 4, .trumpAt = -1, .permissionsAt = -1},
    .out = {.cardsAt = 27, .heartFiveAt = -1, .exactSize = false},
    .turnScore = {.size = 42, .quietAt = 16, .pointsAt = 17, .pointChairs = 3, .levelAt = 29,
                  .heartFlagAt = 33, .firstAt = 34, .secondAt = 38, .heartPerChair = false},
    .grab = {.grabScoreAt = 9, .grabberAt = 17, .countsAt = 22},
    .balance = {.capitulationAt = -1, .outcomeAt = -1, .resultAt = 13, .bidAt = -1, .totalsAt = 29,
                .throwFailAt = 53, .cardAt = 77, .heartAt = 101, .bankruptAt = 125, .runningAt = 128},
    .snapshot = {.size = 557, .count = 61, .callSeconds = 91, .bids = 62, .latest = 74, .lowest = 78,
                 .highest = 82, .callChair = 86, .noPass = 90, .plusSeconds = 95, .banker = 103, .bottom = 107,
                 .bottomCount = 113, .surrender = -1, .swapSeconds = 114, .trump = 99, .outSeconds = 513,
                 .current = 118, .tableCounts = 138, .scoreCards = 456, .scoreField = 36, .scoreCount = 492,
                 .chairPoints = 493, .leadType = -1, .first = 517, .second = 521, .permissions = -1,
                 .throwAK = -1, .throwTractorAK = -1, .grabScore = 525, .grabbed = 529, .trustee = 530,
                 .running = 533},
};

// The first group's records are one design over the hand slot H and the bottom field B; the trump
// choice and the bottom exchange come in either order, which moves a few fields.
namespace first_group {

struct Sizes {
    int hand;   // H
    int bottom; // B
    bool swapBeforeTrump;
};

constexpr MessageShape Shape(const Sizes& z) {
    const int h = z.hand, b = z.bottom;
    const bool a = z.swapBeforeTrump;
    // Snapshot: the bidding block after the hand, then banker and bottom, with the trump clock and colour
    // after the bottom exchange's fields (swap first) or before the banker (trump first).
    const int count = 9 + h, bids = count + 1, latest = bids + 16, callClock = latest + 17;
    const int banker = a ? callClock + 4 : callClock + 12;
    const int bottom = banker + 4, bottomCount = bottom + b;
    const int swapClock = a ? bottomCount + 2 : bottomCount + 1;
    const int plusClock = a ? swapClock + 4 : callClock + 4;
    const int trump = plusClock + 4;
    const int current = a ? trump + 4 : swapClock + 4;
    const int tableCounts = current + 20;
    const int scoreCards = tableCounts + 8 + 8 * h;
    const int points = scoreCards + 25;
    const int outClock = points + 24;
    return MessageShape{
        .dealChairs = 4,
        .dealStride = h,
        .callNotifySize = 17,
        .bottomField = b,
        .bottomWithChoice = false,
        .throwPermissions = false,
        .swapBeforeTrump = a,
        .swap = a ? SwapNoticeLayout{.size = static_cast<std::size_t>(14 + b), .bankerAt = 4, .scoreAt = 8,
                                     .trumpAt = -1, .surrenderAt = 12, .bottomAt = 13, .countAt = 13 + b}
                  : SwapNoticeLayout{.size = static_cast<std::size_t>(13 + b), .bankerAt = 4, .scoreAt = -1,
                                     .trumpAt = 8, .surrenderAt = -1, .bottomAt = 12, .countAt = 12 + b},
        .plus = a ? PlusNoticeLayout{.size = 8, .scoreAt = -1, .bottomAt = -1, .countAt = -1}
                  : PlusNoticeLayout{.size = 12, .scoreAt = 8, .bottomAt = -1, .countAt = -1},
        .begin = {.size = a ? 9u : 8u, .leaderAt = 0, .secondsAt = 4, .trumpAt = a ? 8 : -1,
                  .permissionsAt = -1},
        .out = {.cardsAt = 27, .heartFiveAt = -1, .exactSize = false},
        .turnScore = {.size = 38, .quietAt = 17, .pointsAt = 18, .pointChairs = 4, .levelAt = 34,
                      .heartFlagAt = -1, .firstAt = -1, .secondAt = -1, .heartPerChair = false},
        .grab = {.grabScoreAt = 9, .grabberAt = 17, .countsAt = 22},
        .balance = {.capitulationAt = 0, .outcomeAt = 9, .resultAt = 13, .bidAt = -1, .totalsAt = 29,
                    .throwFailAt = 61, .cardAt = 93, .heartAt = -1, .bankruptAt = 125, .runningAt = 129},
        .snapshot = {.size = static_cast<std::size_t>(outClock + 44), .count = count, .callSeconds = callClock,
                     .bids = bids, .latest = latest, .lowest = latest + 4, .highest = latest + 8,
                     .callChair = latest + 12, .noPass = latest + 16, .plusSeconds = plusClock,
                     .banker = banker, .bottom = bottom, .bottomCount = bottomCount,
                     .surrender = a ? bottomCount + 1 : -1, .swapSeconds = swapClock, .trump = trump,
                     .outSeconds = outClock, .current = current, .tableCounts = tableCounts,
                     .scoreCards = scoreCards, .scoreField = 24, .scoreCount = scoreCards + 24,
                     .chairPoints = points, .leadType = -1, .first = -1, .second = -1, .permissions = -1,
                     .throwAK = -1, .throwTractorAK = -1, .grabScore = outClock + 4, .grabbed = -1,
                     .trustee = outClock + 8, .running = outClock + 12},
    };
}

// The heart-five game counts the breaks of each side in the turn score, the balance and the snapshot.
constexpr MessageShape HeartFive(MessageShape s) {
    s.turnScore.size = 46;
    s.turnScore.heartFlagAt = 37;
    s.turnScore.firstAt = 38;
    s.turnScore.secondAt = 42;
    s.snapshot.first = s.snapshot.outSeconds + 4;
    s.snapshot.second = s.snapshot.outSeconds + 8;
    s.snapshot.grabScore = s.snapshot.outSeconds + 12;
    s.snapshot.grabbed = s.snapshot.outSeconds + 16;
    s.snapshot.trustee = s.snapshot.outSeconds + 17;
    s.snapshot.running = s.snapshot.outSeconds + 21;
    s.snapshot.size = static_cast<std::size_t>(s.snapshot.running + 32);
    return s;
}

// Where the trump is chosen first (the heart-five games), the turn score has no byte before the quiet
// flag and the balance carries a heart-five column.
constexpr MessageShape TrumpFirst(MessageShape s) {
    s.turnScore = {.size = 37, .quietAt = 16, .pointsAt = 17, .pointChairs = 4, .levelAt = 33,
                   .heartFlagAt = -1, .firstAt = -1, .secondAt = -1, .heartPerChair = false};
    s.balance = {.capitulationAt = -1, .outcomeAt = 9, .resultAt = 13, .bidAt = -1, .totalsAt = 29,
                 .throwFailAt = 61, .cardAt = 93, .heartAt = 125, .bankruptAt = 157, .runningAt = 161};
    return s;
}

} // namespace first_group

inline constexpr MessageShape kREZAVShape =
    first_group::Shape({.hand = 25, .bottom = 8, .swapBeforeTrump = true});
// DORU takes an out-card record only at its exact length.
inline constexpr MessageShape kDORUShape = [] {
    MessageShape s = first_group::Shape({.hand = 33, .bottom = 9, .swapBeforeTrump = true});
    s.out.exactSize = true;
    return s;
}();
inline constexpr MessageShape kVADEDShape = first_group::HeartFive(
    first_group::TrumpFirst(first_group::Shape({.hand = 25, .bottom = 8, .swapBeforeTrump = false})));
// RediZovu DodeDa's out-card record flags a broken heart five before the cards.
inline constexpr MessageShape kRediZovuDodeDaShape = [] {
    MessageShape s =
        first_group::TrumpFirst(first_group::Shape({.hand = 25, .bottom = 8, .swapBeforeTrump = false}));
    s.out = {.cardsAt = 28, .heartFiveAt = 27, .exactSize = false};
    return s;
}();

// RaroRuz Zaveriv: three chairs of 33 cards and a bottom of 9, exchanged before the trump choice as in the
// first group, but its play records name the lead's card type, the trick-closed record offers XianShang,
// and the balance carries a special end and a grade in place of the capitulation flag.
inline constexpr MessageShape kZaverivShape = [] {
    MessageShape s = first_group::Shape({.hand = 33, .bottom = 9, .swapBeforeTrump = true});
    s.dealChairs = 3;
    s.dealSize = 120;
    s.dealFaceUp = false;
    s.out = {.cardsAt = 31, .heartFiveAt = -1, .exactSize = true, .leadTypeAt = 16, .winnerAt = 20,
             .secondsAt = 24, .countAt = 29, .killAt = 30};
    s.turnScore = {.size = 30, .quietAt = 17, .pointsAt = 18, .pointChairs = 3, .levelAt = 16, .heartFlagAt = -1,
                   .firstAt = -1, .secondAt = -1, .heartPerChair = false, .levelByte = true};
    s.lastTurnXianShang = true;
    s.balance = {.capitulationAt = -1, .outcomeAt = -1, .resultAt = -1, .bidAt = -1, .totalsAt = 32,
                 .throwFailAt = 56, .cardAt = 80, .heartAt = -1, .bankruptAt = 104, .runningAt = 107,
                 .bankerAt = 4, .playerAt = 8, .baseAt = 20, .specialAt = 0, .gradeAt = 16, .subGradeAt = 12};
    s.snapshot = {.size = 412, .count = 42, .callSeconds = 72, .bids = 43, .latest = 55, .lowest = 59,
                  .highest = 63, .callChair = 67, .noPass = 71, .plusSeconds = 95, .banker = 76, .bottom = 80,
                  .bottomCount = 89, .surrender = 90, .swapSeconds = 91, .trump = 99, .outSeconds = 376,
                  .current = 103, .tableCounts = 127, .scoreCards = 331, .scoreField = 24, .scoreCount = 355,
                  .chairPoints = 356, .leadType = 123, .first = -1, .second = -1, .permissions = -1,
                  .throwAK = -1, .throwTractorAK = -1, .grabScore = 381, .grabbed = -1, .trustee = 385,
                  .running = 388, .xianShang = 380};
    return s;
}();

} // namespace tractor::msg
