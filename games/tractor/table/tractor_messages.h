#pragma once
// The wire records of the tractor tables (main command 200) that the two-deck and three-deck games share,
// with the few sizes that differ between them given by MessageShape.
//
// Every Read* function fills its record only when the bytes pass the record's size test and every field
// the table indexes with is sound: chairs below the table's chair count, counts within the hand. A refused
// record leaves the output as it was. Card bytes that are no card of the deck are cleared to 0 (an empty
// slot) rather than refusing a whole deal, since the rest of the hand is still good.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tractor::msg {

constexpr uint16_t kMainGame = 200;
constexpr int kMaxChairs = 4;
constexpr int kMaxHand = 52;
constexpr int kClockCount = 6;

enum ServerSub : uint16_t {
    SUB_S_MODE_CONFIG = 100,
    SUB_S_DISPATCH_CARD = 101,
    SUB_S_CALL_SCORE_NOTIFY = 102,
    SUB_S_CALL_SCORE_INFO = 103,
    SUB_S_SWAP_BOTTOM_CARD = 104,
    SUB_S_SWAP_BOTTOM_AUTO = 105,
    SUB_S_UPDATE_BANKER_CARDS = 106,
    SUB_S_CHOOSE_PLUS_COLOR = 107,
    SUB_S_BEGIN_OUT_CARD = 108,
    SUB_S_OUT_CARD = 109,
    SUB_S_THROW_FAILED = 110,
    SUB_S_TURN_SCORE = 111,
    SUB_S_LAST_TURN = 112,
    SUB_S_GRAB_BOTTOM_SCORE = 113,
    SUB_S_BALANCE = 114,
    SUB_S_SET_TRUSTEE = 115,
    SUB_S_REVOLUTION = 116,
    SUB_S_XIANSHANG = 117,
};

enum ClientSub : uint16_t {
    SUB_C_CALL_SCORE = 10,
    SUB_C_SWAP_BOTTOM = 20,
    SUB_C_CHOOSE_PLUS = 30,
    SUB_C_OUT_CARD = 40,
    SUB_C_CANCEL_TRUSTEE = 50,
    SUB_C_CUSTOM_RULE = 200,
    SUB_C_XIANSHANG = 666,
};

// Indexes of the six clocks, in the order of the mode configuration.
enum ClockKind : int { CLOCK_READY, CLOCK_CALL, CLOCK_SWAP, CLOCK_PLUS, CLOCK_OUT, CLOCK_BALANCE };

// What differs between the games' records: the slots per chair, the hand and bottom fields, and where
// each record keeps the fields it carries (an offset of -1: the record has no such field). The tables of
// every game are in tractor_wire_layouts.h.
struct SwapNoticeLayout { // sub 104
    std::size_t size;
    int bankerAt, scoreAt, trumpAt, surrenderAt, bottomAt, countAt;
};
struct PlusNoticeLayout { // sub 107
    std::size_t size;
    int scoreAt, bottomAt, countAt;
};
struct BeginOutLayout { // sub 108
    std::size_t size;
    int leaderAt, secondsAt, trumpAt, permissionsAt;
};
struct OutCardLayout { // sub 109: the header fields are common, the cards follow at cardsAt
    std::size_t cardsAt;
    int heartFiveAt;
    bool exactSize; // the record is refused unless it is exactly cardsAt + its count long
    // Where a record that also names the lead's card type moves the fields after the lead colour.
    int leadTypeAt = -1;
    int winnerAt = 16, secondsAt = 20, countAt = 25, killAt = 26;
};
struct TurnScoreLayout { // sub 111
    std::size_t size;
    int quietAt, pointsAt, pointChairs, levelAt, heartFlagAt, firstAt, secondAt;
    bool heartPerChair; // first and second hold one count per chair, else one per side at index 0
    bool levelByte = false; // the break level is one byte
};
struct GrabLayout { // sub 113: counts, then the cards of each chair, then the bottom
    int grabScoreAt, grabberAt, countsAt;
};
struct BalanceLayout { // sub 114: totals and the other per-chair arrays run over dealChairs
    int capitulationAt, outcomeAt, resultAt, bidAt, totalsAt, throwFailAt, cardAt, heartAt, bankruptAt, runningAt;
    int bankerAt = 1, playerAt = 5, baseAt = 17;
    // A special end (a 32-bit code in place of the capitulation flag) and the grade pictures' numbers.
    int specialAt = -1, gradeAt = -1, subGradeAt = -1;
};
struct SnapshotLayout { // main 100 sub 101, the hand at 9
    std::size_t size;
    int count, callSeconds, bids, latest, lowest, highest, callChair, noPass, plusSeconds, banker, bottom,
        bottomCount, surrender, swapSeconds, trump, outSeconds, current, tableCounts, scoreCards, scoreField,
        scoreCount, chairPoints, leadType, first, second, permissions, throwAK, throwTractorAK, grabScore,
        grabbed, trustee, running;
    int xianShang = -1; // the XianShang button was shown
};

struct MessageShape {
    int dealChairs;             // chair slots of the records
    int dealStride;             // bytes of one chair's card slot
    std::size_t callNotifySize; // 16, or 17 with the no-pass byte
    int bottomField;            // bytes of a bottom in the records
    // The two-deck game gives the banker the bottom with the trump choice (107); the three-deck game
    // with the exchange (104), which also names the banker there.
    bool bottomWithChoice;
    // The two-deck game names the throws the leader may make (108, 112).
    bool throwPermissions;
    // The bottom is exchanged (104, naming the banker) before the trump choice (107), and the trump comes
    // with the first lead (108); a snapshot of the trump choice carries no trump yet.
    bool swapBeforeTrump;
    SwapNoticeLayout swap;
    PlusNoticeLayout plus;
    BeginOutLayout begin;
    OutCardLayout out;
    TurnScoreLayout turnScore;
    GrabLayout grab;
    BalanceLayout balance;
    SnapshotLayout snapshot;
    // A deal record longer than its hands and counts; 0: exactly those.
    std::size_t dealSize = 0;
    // The trick-closed record ends with a byte offering XianShang to the next leader.
    bool lastTurnXianShang = false;
    // The deal names one dealt card shown face up (its place at 0, the card at 12); otherwise those bytes
    // are not read and every pile card flies away.
    bool dealFaceUp = true;
};

constexpr std::size_t kModeConfigSize = 24;
constexpr std::size_t kCallScoreInfoSize = 8;
// 4 + 4 + 4 + 1, then the hands, then one count per chair.
constexpr std::size_t DispatchSize(const MessageShape& s) {
    const std::size_t packed =
        13 + static_cast<std::size_t>(s.dealChairs) * (static_cast<std::size_t>(s.dealStride) + 1);
    return s.dealSize > packed ? s.dealSize : packed;
}
constexpr std::size_t ChoosePlusSize(const MessageShape& s) { return s.plus.size; }
constexpr std::size_t SwapBottomSize(const MessageShape& s) { return s.swap.size; }
constexpr std::size_t BankerCardsSize(const MessageShape& s) {
    return static_cast<std::size_t>(s.dealStride) + static_cast<std::size_t>(s.bottomField);
}
// Sub 20: the buried cards, then their count.
constexpr std::size_t SwapBottomRequestSize(const MessageShape& s) {
    return static_cast<std::size_t>(s.bottomField) + 1;
}
constexpr std::size_t BeginOutCardSize(const MessageShape& s) { return s.begin.size; }
constexpr std::size_t kOutCardHeader = 27;
constexpr std::size_t OutCardHeader(const MessageShape& s) { return s.out.cardsAt; }
// Thrower, next, -, seconds, colour, then the attempt and the cards played instead, each a slot and a count.
constexpr std::size_t ThrowFailedSize(const MessageShape& s) {
    return 22 + 2 * static_cast<std::size_t>(s.dealStride);
}
constexpr std::size_t LastTurnSize(const MessageShape& s) {
    return 12 + static_cast<std::size_t>(s.dealChairs) * (static_cast<std::size_t>(s.dealStride) + 1) +
           (s.throwPermissions ? 6 : 0) + (s.lastTurnXianShang ? 1 : 0);
}
constexpr std::size_t TurnScoreSize(const MessageShape& s) { return s.turnScore.size; }
constexpr std::size_t GrabBottomScoreSize(const MessageShape& s) {
    return static_cast<std::size_t>(s.grab.countsAt) +
           static_cast<std::size_t>(s.dealChairs) * (static_cast<std::size_t>(s.dealStride) + 1) +
           static_cast<std::size_t>(s.bottomField);
}
constexpr std::size_t BalanceSize(const MessageShape& s) {
    return static_cast<std::size_t>(s.balance.runningAt) + 8 * static_cast<std::size_t>(s.dealChairs);
}
constexpr std::size_t SnapshotSize(const MessageShape& s) { return s.snapshot.size; }
constexpr std::size_t kSetTrusteeSize = 5;
// The hands of every chair, then one count per chair.
constexpr std::size_t RevolutionSize(const MessageShape& s) {
    return static_cast<std::size_t>(s.dealChairs) * (static_cast<std::size_t>(s.dealStride) + 1);
}

// Sub 100.
struct ModeConfig {
    uint32_t seconds[kClockCount] = {};
};

// Sub 101.
struct DispatchCard {
    uint32_t faceUpIndex = 0;
    uint32_t startChair = 0;
    uint8_t faceUpCard = 0;
    uint8_t hands[kMaxChairs][kMaxHand] = {};
    uint8_t counts[kMaxChairs] = {};
};

// Sub 102.
struct CallScoreNotify {
    int32_t seconds = 0;
    int32_t chair = -1;
    int32_t lowest = 0;
    int32_t highest = 0;
    uint8_t noPass = 0; // three-deck game only
};

// Sub 103.
struct CallScoreInfo {
    int32_t chair = -1;
    int32_t score = 0; // 0: pass
};

// Sub 107.
struct ChoosePlusColor {
    int32_t seconds = 0;
    int32_t banker = -1;
    int32_t score = 0;      // 0 where the record carries none
    uint8_t bottom[9] = {}; // the two-deck game only
    uint8_t bottomCount = 0;
};

// Sub 104.
struct SwapBottomCard {
    int32_t seconds = 0;
    int32_t banker = -1; // where the record names the banker
    int32_t score = 0;   // the winning bid, where the record carries it
    int32_t trump = -1;  // -1 where the trump is chosen later
    bool surrender = false;
    uint8_t bottom[9] = {};
    uint8_t bottomCount = 0;
};

// Subs 105 and 106.
struct BankerCards {
    uint8_t hand[kMaxHand] = {};
    uint8_t bottom[9] = {};
};

// Sub 108.
struct BeginOutCard {
    uint32_t seconds = 0;
    int32_t leader = -1;
    int32_t trump = -1; // where the trump comes with the first lead
    uint8_t permissions[6] = {};
};

// Sub 109.
struct OutCardInfo {
    int32_t current = -1; // negative: nobody plays next in this trick
    int32_t player = -1;
    int32_t leadColour = -1;
    int32_t leadType = -1; // where the record names it
    int32_t winner = -1; // negative: none
    int32_t seconds = 0;
    uint8_t count = 0;
    bool plusKill = false;
    bool heartFive = false; // the play broke a heart five (where the record says so)
    uint8_t cards[kMaxHand] = {};
};

// Sub 110.
struct ThrowFailed {
    int32_t thrower = -1;
    int32_t current = -1;
    int32_t seconds = 0;
    int32_t leadColour = -1;
    uint8_t throwCards[kMaxHand] = {};
    uint8_t throwCount = 0;
    uint8_t forcedCards[kMaxHand] = {};
    uint8_t forcedCount = 0;
};

// Sub 112.
struct LastTurn {
    int32_t nextLeader = -1; // negative: no trick follows
    int32_t winner = -1;
    int32_t seconds = 0;
    uint8_t counts[kMaxChairs] = {};
    uint8_t cards[kMaxChairs][kMaxHand] = {};
    uint8_t permissions[6] = {};
    bool xianShang = false; // where the record offers it
};

// Sub 111. A record with one heart-five count per side keeps them at index 0 (the banker's in first).
struct TurnScore {
    int32_t scorer = -1;
    uint32_t bankerPoints = 0;
    uint32_t playerPoints = 0;
    uint32_t points = 0;
    bool quiet = false;
    uint32_t chairPoints[kMaxChairs] = {};
    uint32_t level = 0;
    bool heartFiveBroken = false;
    uint32_t first[kMaxChairs] = {};
    uint32_t second[kMaxChairs] = {};
};

// Sub 113.
struct GrabBottomScore {
    uint32_t bankerPoints = 0;
    uint32_t playerPoints = 0;
    uint32_t grabScore = 0; // where the record carries it
    int32_t grabber = -1;
    uint8_t counts[kMaxChairs] = {};
    uint8_t cards[kMaxChairs][kMaxHand] = {};
    uint8_t bottom[9] = {};
};

// Sub 114.
struct Balance {
    bool capitulation = false;
    int32_t special = 0; // 0 none, 1 automatic win, 2 XianShang, else capitulation (where carried)
    int32_t grade = 0;
    int32_t subGrade = 0;
    int32_t bankerPoints = 0;
    int32_t playerPoints = 0;
    int32_t outcome = 0; // the result side
    uint32_t result = 0; // the result code
    int32_t baseScore = 0;
    uint32_t bid = 0;
    int64_t totals[kMaxChairs] = {};
    int64_t cardAmounts[kMaxChairs] = {};
    int64_t heartFiveAmounts[kMaxChairs] = {};
    int64_t throwFailAmounts[kMaxChairs] = {};
    uint8_t bankrupt[kMaxChairs] = {};
    int64_t runningTotals[kMaxChairs] = {};
};

// The scene snapshot (main 100 sub 101) of a playing table. A record with one heart-five count per side
// keeps them at index 0 (the banker's in first, the players' in second).
struct Snapshot {
    int32_t phase = 0;
    uint8_t ownHand[kMaxHand] = {};
    uint8_t ownCount = 0;
    int32_t callSeconds = 0;
    int32_t bids[kMaxChairs] = {};
    int32_t latestBid = 0;
    int32_t lowest = 0;
    int32_t highest = 0;
    int32_t callChair = -1;
    uint8_t noPass = 0;
    int32_t plusSeconds = 0;
    int32_t banker = -1;
    uint8_t bottom[9] = {};
    uint8_t bottomCount = 0;
    int32_t swapSeconds = 0;
    int32_t trump = -1;
    bool surrender = false;
    int32_t outSeconds = 0;
    int32_t current = -1;
    int32_t leader = -1;
    int32_t largest = -1;
    int32_t lastWinner = -1;
    int32_t leadColour = -1;
    uint8_t tableCounts[kMaxChairs] = {};
    uint8_t tableCards[kMaxChairs][kMaxHand] = {};
    uint8_t lastCounts[kMaxChairs] = {};
    uint8_t lastCards[kMaxChairs][kMaxHand] = {};
    uint8_t scoreCards[36] = {};
    uint8_t scoreCount = 0;
    uint8_t leadType = 0;
    uint32_t chairPoints[kMaxChairs] = {};
    uint32_t bankerPoints = 0;
    uint32_t playerPoints = 0;
    uint32_t first[kMaxChairs] = {};
    uint32_t second[kMaxChairs] = {};
    uint8_t permissions[6] = {};
    bool throwAK = false;
    bool throwTractorAK = false;
    uint8_t trustee[kMaxChairs] = {};
    uint32_t grabScore = 0;
    bool grabbed = false;
    bool xianShang = false;
    int64_t runningTotals[kMaxChairs] = {};
};

// Sub 115.
struct SetTrustee {
    bool on = false;
    int32_t chair = -1;
};

// Sub 116.
struct Revolution {
    uint8_t counts[kMaxChairs] = {};
    uint8_t cards[kMaxChairs][kMaxHand] = {};
};

bool ReadModeConfig(const void* data, std::size_t size, ModeConfig& out);
// chairCount: chairs of the table; handSize: the most cards a hand is dealt.
bool ReadDispatchCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      int handSize, DispatchCard& out);
bool ReadCallScoreNotify(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         CallScoreNotify& out);
bool ReadCallScoreInfo(const void* data, std::size_t size, int chairCount, CallScoreInfo& out);
// bottomSize: the table's bottom; a larger count is refused.
bool ReadChoosePlusColor(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         int bottomSize, ChoosePlusColor& out);
bool ReadSwapBottomCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                        int bottomSize, SwapBottomCard& out);
bool ReadBankerCards(const void* data, std::size_t size, const MessageShape& shape, BankerCards& out);

bool ReadBeginOutCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      BeginOutCard& out);
bool ReadOutCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                 OutCardInfo& out);
// Whether a play record is as long as its layout asks: its header and, where the layout takes it only at
// its exact length, its cards and nothing more.
bool OutCardSizeFits(const void* data, std::size_t size, const MessageShape& shape);
bool ReadThrowFailed(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                     ThrowFailed& out);
bool ReadLastTurn(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                  LastTurn& out);
bool ReadTurnScore(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                   TurnScore& out);
bool ReadGrabBottomScore(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         GrabBottomScore& out);
bool ReadBalance(const void* data, std::size_t size, const MessageShape& shape, Balance& out);
// The chairs, colours and counts the record's phase uses are checked: a phase that names no chair of the
// table, or more cards than a hand or a bottom holds, refuses the record.
bool ReadSnapshot(const void* data, std::size_t size, const MessageShape& shape, int chairCount, int handSize,
                  int bottomSize, Snapshot& out);
// `chairLow16`: only the chair's low 16 bits name the seat.
bool ReadSetTrustee(const void* data, std::size_t size, int chairCount, bool chairLow16, SetTrustee& out);
bool ReadRevolution(const void* data, std::size_t size, const MessageShape& shape, Revolution& out);

// Client records.
std::vector<uint8_t> CallScore(int32_t score);
std::vector<uint8_t> CancelTrustee();
std::vector<uint8_t> OutCard(const uint8_t* cards, uint8_t count);
std::vector<uint8_t> ChoosePlus(uint8_t colour);
// The buried cards (count of them) in a bottom field, then the count; all zero for a surrender.
std::vector<uint8_t> SwapBottom(const MessageShape& shape, const uint8_t* cards, uint8_t count);

} // namespace tractor::msg
