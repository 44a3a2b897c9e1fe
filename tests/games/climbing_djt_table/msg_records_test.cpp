// The DJT wire records: every field read at its offset from records a server writes independently,
// the size test of each record at its boundary, and the refusal of chairs, counts and cards out of range.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/climbing/zivized_djt/djt_messages.h"
#include "tests/support/djt_records.h"

namespace {

namespace srv = qmtest::djt;
using Bytes = std::vector<uint8_t>;
// The table shape sets the limits the readers apply. Chair 4 is refused with this one and accepted
// with kSix, and a hand count of 28 is refused here while 36 passes at six.
const djt::TableShape kFour = djt::TableShape::Of(4);
const djt::TableShape kSix = djt::TableShape::Of(6);

// A reader under test: true when it took the bytes.
using Reader = std::function<bool(const Bytes&, const djt::TableShape&)>;

// Wraps a typed reader so that records of different types fit into one table of cases. Each call
// reads into a new Record, so no value from an earlier read can leak into the next. Record must be
// named by the caller, while Fn is deduced; fn is captured by copy, so the returned Reader may
// outlive the argument.
template <class Record, class Fn> Reader Taking(Fn fn) {
    return [fn](const Bytes& b, const djt::TableShape& t) {
        Record r;
        return fn(b.data(), b.size(), t, r);
    };
}

// One record type with a valid sample. The size is a literal and not taken from the builder, so a
// builder and a reader that went wrong together would still be noticed.
struct SizeCase {
    const char* name;
    Reader read;
    Bytes record;
    size_t size;
};

// Holds one valid record for each reader that tolerates trailing bytes; the out-card record needs
// an exact length and has its own test. The values must lie in range for a table of four, because
// a refusal over a value would look like a refusal over the size.
std::vector<SizeCase> SizeCases() {
    srv::StatusPlay s;
    s.counts = {27, 27, 27, 27};
    s.current = 1;
    return {
        {"mode config",
         Taking<djt::CMD_S_ModeConfigDJT>([](const void* d, size_t n, const djt::TableShape&, auto& r) {
             // This reader takes no table shape, so the lambda accepts the shape and drops it to
             // fit the common signature. The room score case does the same.
             return djt::ReadModeConfig(d, n, r);
         }),
         srv::modeConfig(10, 20, 30), 12},
        {"draw", Taking<djt::CMD_S_DrawCardDJT>(djt::ReadDrawCard),
         srv::drawCard({1, 2, 3, 4}, {0x01, 0x02, 0x03, 0x04}, 2), 34},
        {"dispatch", Taking<djt::CMD_S_DispatchCardDJT>(djt::ReadDispatchCard),
         srv::dispatchCard(0x21, 5, 1, 0, {{0x01, 0x02}}, {2, 27, 27, 27}), 235},
        {"room score",
         Taking<djt::CMD_S_SwapRoomScoreDJT>([](const void* d, size_t n, const djt::TableShape&, auto& r) {
             // Like the mode configuration, the room score is read without a shape, so its size is
             // the same for both tables.
             return djt::ReadSwapRoomScore(d, n, r);
         }),
         srv::swapRoomScore({1, 2}), 48},
        {"begin", Taking<djt::CMD_S_BeginOutCardDJT>(djt::ReadBeginOutCard), srv::beginOutCard(3, 15), 8},
        {"pass", Taking<djt::CMD_S_PassCardDJT>(djt::ReadPassCard), srv::passCard(true, 10, 1, 0, 15), 17},
        {"user score", Taking<djt::CMD_S_UserScoreDJT>(djt::ReadUserScore), srv::userScore(2, 30, 1, 2, 3),
         20},
        {"trustee", Taking<djt::CMD_S_SetTrusteeDJT>(djt::ReadSetTrustee), srv::setTrustee(true, 3), 5},
        {"partner", Taking<djt::CMD_S_FriedCardsDJT>(djt::ReadFriedCards), srv::friedCards({0x01, 0x11}), 37},
        {"left", Taking<djt::CMD_S_LeftCardsDJT>(djt::ReadLeftCards),
         srv::leftCards({{0x01}, {0x02, 0x12}}, 1), 232},
        {"balance", Taking<djt::CMD_S_BalanceDJT>(djt::ReadBalance), srv::balance({}), 219},
        {"scene state", Taking<djt::CMD_S_StatusPlayDJT>(djt::ReadStatusPlay), srv::statusPlay(s), 303},
    };
}

// Walks each record through four lengths: exact, one byte more, one byte less and none. For the
// 8-byte begin record that means 8 and 9 are taken while 7 and 0 are refused.
TEST(DJTRecords, EachRecordHasItsSizeAndAShorterOneIsRefused) {
    for (const SizeCase& c : SizeCases()) {
        SCOPED_TRACE(c.name);
        // The length is settled first, since the boundary checks below mean nothing if the sample
        // is not exactly at the boundary. A mismatch ends the whole test, so later cases do not
        // run.
        ASSERT_EQ(c.record.size(), c.size);
        EXPECT_TRUE(c.read(c.record, kFour));
        // One extra byte at the end must not cost the record, which is what separates these
        // readers from ReadOutCard.
        Bytes longer = c.record;
        longer.push_back(0);
        EXPECT_TRUE(c.read(longer, kFour));
        const Bytes shorter(c.record.begin(), c.record.end() - 1);
        EXPECT_FALSE(c.read(shorter, kFour));
        // An empty vector may hand out a null pointer, so the reader has to judge the size before
        // it touches the data.
        EXPECT_FALSE(c.read(Bytes(), kFour));
    }
}

// The record is 22 bytes followed by one byte per card, so two cards make 24. The length has to
// agree with the count inside the record, unlike the records in SizeCases, where a longer buffer
// passes.
TEST(DJTRecords, TheOutCardRecordMustBeExactlyItsCards) {
    const Bytes play = srv::outCard(1, 2, 15, 0, 5, 2, {0x05, 0x15});
    ASSERT_EQ(play.size(), 24u);
    djt::CMD_S_OutCardDJT o;
    ASSERT_TRUE(djt::ReadOutCard(play.data(), play.size(), kFour, o));
    EXPECT_EQ(o.chair, 1);
    EXPECT_EQ(o.nextChair, 2);
    EXPECT_EQ(o.seconds, 15);
    EXPECT_EQ(o.turnPoints, 5);
    EXPECT_EQ(o.type, 2);
    EXPECT_EQ(o.count, 2);
    EXPECT_EQ(o.cards[0], 0x05);
    EXPECT_EQ(o.cards[1], 0x15);
    // With a count of two, 21 is too short even for the part before the cards, 23 lacks the second
    // card and 25 has one byte too many.
    for (size_t size : {size_t{21}, size_t{23}, size_t{25}}) {
        Bytes b = play;
        // Growing to 25 appends a zero byte, while the smaller sizes cut from the end; the count
        // in the record stays two throughout.
        b.resize(size, 0);
        EXPECT_FALSE(djt::ReadOutCard(b.data(), b.size(), kFour, o)) << size;
    }
}

// Builds records with distinct values in chosen slots and checks that each comes back in the
// matching field. The highest chair, 5, is used often, because a wrong row length or array size
// shows most clearly in the last slot.
TEST(DJTRecords, FieldsAreReadAtTheirOffsets) {
    djt::CMD_S_DispatchCardDJT d;
    std::vector<Bytes> hands(6);
    hands[5] = {0x4F, 0x4E, 0x01};
    // Face-up index 200 is valid because six hands of 36 make 216 places, and it would turn
    // negative if it were read as a signed byte. The count of 3 for chair 5 matches the three
    // cards placed in its hand.
    const Bytes dispatch = srv::dispatchCard(0x3D, 200, 4, 5, hands, {36, 36, 36, 36, 36, 3});
    ASSERT_TRUE(djt::ReadDispatchCard(dispatch.data(), dispatch.size(), kSix, d));
    EXPECT_EQ(d.faceUpCard, 0x3D);
    EXPECT_EQ(d.faceUpIndex, 200);
    EXPECT_EQ(d.faceUpChair, 4);
    EXPECT_EQ(d.firstChair, 5);
    EXPECT_EQ(d.cards[5][0], 0x4F);
    EXPECT_EQ(d.cards[5][2], 0x01);
    EXPECT_EQ(d.counts[5], 3);

    srv::Balance b;
    b.baseScore = 7;
    b.kind = 3;
    b.score[2] = -40;
    // This total does not fit in 32 bits, so the field must be read at full 64-bit width. The
    // negative scores nearby check that the sign survives.
    b.total[3] = 123456789012LL;
    b.order[0] = 3;
    b.bankrupt[1] = true;
    b.roomTotal[5] = -9;
    const Bytes balance = srv::balance(b);
    djt::CMD_S_BalanceDJT r;
    ASSERT_TRUE(djt::ReadBalance(balance.data(), balance.size(), kSix, r));
    EXPECT_EQ(r.baseScore, 7);
    EXPECT_EQ(r.resultKind, 3);
    EXPECT_EQ(r.score[2], -40);
    EXPECT_EQ(r.total[3], 123456789012LL);
    EXPECT_EQ(r.order[0], 3);
    // A place the builder was not given reads as -1, which keeps it apart from chair 0.
    EXPECT_EQ(r.order[1], -1);
    EXPECT_TRUE(r.bankrupt[1]);
    EXPECT_EQ(r.roomTotal[5], -9);

    srv::StatusPlay s;
    s.secondsLeft = 9;
    s.hand = {0x01, 0x11};
    // Six different numbers, so a shift by one slot would change what counts[5] reads.
    s.counts = {2, 5, 6, 7, 8, 9};
    s.current = 4;
    s.finisher[0] = 1;
    s.finisher[3] = 5;
    s.lastChair = 3;
    s.turnPoints = 25;
    s.lastType = 1;
    s.lastCards = {0x0D};
    s.points[4] = 35;
    s.scoreCards[4][2] = 3;
    s.friendCards = {0x22};
    s.roomScore[0] = -5;
    s.trustee[2] = true;
    const Bytes state = srv::statusPlay(s);
    djt::CMD_S_StatusPlayDJT t;
    ASSERT_TRUE(djt::ReadStatusPlay(state.data(), state.size(), kSix, t));
    EXPECT_EQ(t.secondsLeft, 9);
    EXPECT_EQ(t.handCards[1], 0x11);
    EXPECT_EQ(t.counts[5], 9);
    EXPECT_EQ(t.currentChair, 4);
    EXPECT_EQ(t.finisher[0], 1);
    // The gap between places 0 and 3 reads as -1, and the finisher after it is still found in its
    // own slot.
    EXPECT_EQ(t.finisher[1], -1);
    EXPECT_EQ(t.finisher[3], 5);
    EXPECT_EQ(t.lastChair, 3);
    EXPECT_EQ(t.turnPoints, 25);
    EXPECT_EQ(t.lastType, 1);
    // The builder was given only the cards, so this count and friendCount below follow from the
    // length of the lists.
    EXPECT_EQ(t.lastCount, 1);
    EXPECT_EQ(t.lastCards[0], 0x0D);
    EXPECT_EQ(t.points[4], 35);
    EXPECT_EQ(t.scoreCards[4][2], 3u);
    EXPECT_EQ(t.friendCount, 1);
    EXPECT_EQ(t.roomScore[0], -5);
    EXPECT_TRUE(t.trustee[2]);

    djt::CMD_S_DrawCardDJT draw;
    // Place 53 and chair 5 are the highest values accepted here; the range test refuses place 54
    // for the same field.
    const Bytes drawBytes = srv::drawCard({53, 0, 7, 9, 11, 12}, {0x4F, 0x01, 0x02, 0x03, 0x04, 0x05}, 5);
    ASSERT_TRUE(djt::ReadDrawCard(drawBytes.data(), drawBytes.size(), kSix, draw));
    EXPECT_EQ(draw.fanPlace[0], 53);
    EXPECT_EQ(draw.drawnCard[0], 0x4F);
    EXPECT_EQ(draw.firstChair, 5);

    djt::CMD_S_UserScoreDJT score;
    const Bytes scoreBytes = srv::userScore(3, 45, 4, 5, 6);
    ASSERT_TRUE(djt::ReadUserScore(scoreBytes.data(), scoreBytes.size(), kFour, score));
    EXPECT_EQ(score.points, 45);
    EXPECT_EQ(score.fives, 4u);
    EXPECT_EQ(score.tens, 5u);
    EXPECT_EQ(score.kings, 6u);

    djt::CMD_S_LeftCardsDJT left;
    // Empty hands stand between the filled ones, so chair 3's card is found only if each hand
    // keeps a fixed row, whatever the number of cards before it.
    const Bytes leftBytes = srv::leftCards({{}, {0x01, 0x11}, {}, {0x4E}}, 2);
    ASSERT_TRUE(djt::ReadLeftCards(leftBytes.data(), leftBytes.size(), kFour, left));
    EXPECT_EQ(left.counts[1], 2);
    EXPECT_EQ(left.cards[3][0], 0x4E);
    EXPECT_EQ(left.endKind, 2);
}

// Pairs a record with the table shape it is judged against, since the same bytes can be valid at
// one table and not at the other.
struct RangeCase {
    const char* name;
    Reader read;
    Bytes record;
    djt::TableShape shape;
};

// The records here have a valid length, so a refusal has to come from a value. Most limits are
// tried just past the edge, such as 28 where a hand of four players holds 27.
TEST(DJTRecords, ChairsCountsAndCardsOutOfRangeAreRefused) {
    srv::StatusPlay badCount;
    badCount.counts = {28, 0, 0, 0};
    srv::StatusPlay badCurrent;
    badCurrent.counts = {1, 1, 1, 1};
    badCurrent.current = 4;
    srv::StatusPlay badLast;
    badLast.counts = {1, 1, 1, 1};
    // The first card is valid and only the second is not, so a reader that checked just the first
    // card would let this through.
    badLast.lastCards = {0x01, 0x5F};
    srv::Balance badOrder;
    badOrder.order[0] = 4;
    const auto outCard = Taking<djt::CMD_S_OutCardDJT>(djt::ReadOutCard);
    // The limits come from the shape at the end of each line. At four players chair 4 is one too
    // high, and face-up index 108 is one past the last of 4 x 27 = 108 places, counted from 0. The
    // case with 28 cards breaks both the hand limit and the number of copies, so it does not tell
    // the two checks apart.
    const std::vector<RangeCase> cases = {
        {"play by chair 4 of four", outCard, srv::outCard(4, 0, 15, 0, 0, 1, {0x01}), kFour},
        {"next chair -1", outCard, srv::outCard(0, -1, 15, 0, 0, 1, {0x01}), kFour},
        {"card byte 0x0E", outCard, srv::outCard(0, 1, 15, 0, 0, 1, {0x0E}), kFour},
        {"card 0", outCard, srv::outCard(0, 1, 15, 0, 0, 1, {0x00}), kFour},
        {"three copies in two decks", outCard, srv::outCard(0, 1, 15, 0, 0, 3, {0x05, 0x05, 0x05}), kFour},
        {"28 cards of four", outCard, srv::outCard(0, 1, 15, 0, 0, 0, Bytes(28, 0x05)), kFour},
        {"type 11", outCard, srv::outCard(0, 1, 15, 0, 0, 11, {0x01}), kFour},
        {"begin by chair 6 of six", Taking<djt::CMD_S_BeginOutCardDJT>(djt::ReadBeginOutCard), srv::beginOutCard(6, 15), kSix},
        {"begin by chair -1", Taking<djt::CMD_S_BeginOutCardDJT>(djt::ReadBeginOutCard), srv::beginOutCard(-1, 15), kFour},
        {"pass by chair 4", Taking<djt::CMD_S_PassCardDJT>(djt::ReadPassCard), srv::passCard(false, 0, 1, 4, 15), kFour},
        {"pass to chair 5 of four", Taking<djt::CMD_S_PassCardDJT>(djt::ReadPassCard), srv::passCard(false, 0, 5, 1, 15), kFour},
        {"score of chair 4", Taking<djt::CMD_S_UserScoreDJT>(djt::ReadUserScore), srv::userScore(4, 0, 0, 0, 0), kFour},
        {"trustee of chair -2", Taking<djt::CMD_S_SetTrusteeDJT>(djt::ReadSetTrustee), srv::setTrustee(true, -2), kFour},
        {"fan place 54", Taking<djt::CMD_S_DrawCardDJT>(djt::ReadDrawCard), srv::drawCard({54, 1, 2, 3}, {1, 2, 3, 4}, 0), kFour},
        {"drawn card 0", Taking<djt::CMD_S_DrawCardDJT>(djt::ReadDrawCard), srv::drawCard({0, 1, 2, 3}, {0, 2, 3, 4}, 0), kFour},
        {"first drawer 4", Taking<djt::CMD_S_DrawCardDJT>(djt::ReadDrawCard), srv::drawCard({0, 1, 2, 3}, {1, 2, 3, 4}, 4), kFour},
        {"dispatch count 28", Taking<djt::CMD_S_DispatchCardDJT>(djt::ReadDispatchCard),
         srv::dispatchCard(0x21, 5, 1, 0, {}, {28, 27, 27, 27}), kFour},
        {"face-up index 108 of four", Taking<djt::CMD_S_DispatchCardDJT>(djt::ReadDispatchCard),
         srv::dispatchCard(0x21, 108, 1, 0, {}, {27, 27, 27, 27}), kFour},
        {"face-up chair 4", Taking<djt::CMD_S_DispatchCardDJT>(djt::ReadDispatchCard),
         srv::dispatchCard(0x21, 5, 4, 0, {}, {27, 27, 27, 27}), kFour},
        {"partner count 37", Taking<djt::CMD_S_FriedCardsDJT>(djt::ReadFriedCards), [] {
             // The builder takes a card list and no separate count, so the count byte is
             // overwritten afterwards. It sits at index 36, behind the 36 card slots, and 37 is
             // one more than those slots hold.
             Bytes b = srv::friedCards({});
             b[36] = 37;
             return b;
         }(), kSix},
        {"left count 37", Taking<djt::CMD_S_LeftCardsDJT>(djt::ReadLeftCards), [] {
             Bytes b = srv::leftCards({}, 0);
             // Six rows of 36 cards fill bytes 0 to 215, so the first hand's count begins at 216.
             b[216] = 37;
             return b;
         }(), kSix},
        {"balance order chair 4", Taking<djt::CMD_S_BalanceDJT>(djt::ReadBalance), srv::balance(badOrder), kFour},
        {"state count 28", Taking<djt::CMD_S_StatusPlayDJT>(djt::ReadStatusPlay), srv::statusPlay(badCount), kFour},
        {"state current 4", Taking<djt::CMD_S_StatusPlayDJT>(djt::ReadStatusPlay), srv::statusPlay(badCurrent), kFour},
        {"state last play byte", Taking<djt::CMD_S_StatusPlayDJT>(djt::ReadStatusPlay), srv::statusPlay(badLast), kFour},
    };
    // EXPECT with the case name keeps the loop going, so one run reports each case that was
    // wrongly accepted.
    for (const RangeCase& c : cases)
        EXPECT_FALSE(c.read(c.record, c.shape)) << c.name;
    // The same chairs are sound at a table of six.
    EXPECT_TRUE(outCard(srv::outCard(4, 5, 15, 0, 0, 1, {0x01}), kSix));
    // Six hands of 36 are 216 cards, or four decks of 54, so three copies of one card can occur.
    // Four hands of 27 are 108 cards, or two decks, and the same play was refused above.
    EXPECT_TRUE(outCard(srv::outCard(0, 1, 15, 0, 0, 3, {0x05, 0x05, 0x05}), kSix));
}

// The cards go out in the order given and without padding: type, count and three cards make five
// bytes. Comparing whole vectors checks the length as well as the content.
TEST(DJTRecords, ThePlayRequestIsTypeCountAndCards) {
    const uint8_t cards[] = {0x4F, 0x05, 0x15};
    EXPECT_EQ(djt::WriteOutCard(3, cards, 3), Bytes({3, 3, 0x4F, 0x05, 0x15}));
}

} // namespace
