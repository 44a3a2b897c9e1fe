#pragma once
// The tractor tables' server records (main command 200) as a game server writes them, byte by byte from
// the record tables, without the client's decoders: a wrong offset on either side shows as a failing
// test. Two games share the records; Shape names the sizes in which they differ.
#include <cstdint>
#include <vector>

namespace qmtest::tractor {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

// The two-deck game (four hands of 33 in the deal) or the three-deck game (three hands of 52).
struct Shape {
    int dealChairs;
    int dealStride;
    bool noPassByte;
};
constexpr Shape kTwoDecks{4, 33, false};
constexpr Shape kThreeDecks{3, 52, true};

// The pictures the tables draw in code (the layouts carry their own), registered with the texture cache
// so that the sprites made from them exist in tests.
void addTablePictures();

// Sub 100: ready, bidding, bottom exchange, trump colour, out card, balance seconds.
Bytes modeConfig(uint32_t ready, uint32_t call, uint32_t swap, uint32_t plus, uint32_t out, uint32_t balance);
// Sub 101: hands[c] is chair c's hand (its size is the chair's count).
Bytes dispatchCard(const Shape& shape, uint32_t faceUpIndex, uint32_t startChair, uint8_t faceUpCard,
                   const std::vector<Bytes>& hands);
// Sub 102.
Bytes callScoreNotify(const Shape& shape, int32_t seconds, int32_t chair, int32_t lowest, int32_t highest,
                      uint8_t noPass = 0);
// Sub 103.
Bytes callScoreInfo(uint32_t chair, int32_t score);

// Sub 107: the banker chooses the trump; the two-deck record also hands the banker the bottom.
Bytes plusNotice(const Shape& shape, int32_t seconds, int32_t banker, int32_t bid, const Bytes& bottom = {});
// Sub 104: the bottom exchange; the two-deck record carries the trump and the surrender flag, the three-deck
// one the banker, the trump and the bottom.
Bytes swapNotice(const Shape& shape, int32_t seconds, int32_t banker, int32_t trump, uint8_t surrender,
                 const Bytes& bottom);
// Subs 105 and 106: the banker's hand and bottom after the exchange.
Bytes bankerCards(const Shape& shape, const Bytes& hand, const Bytes& bottom);
// Sub 108: the leader and seconds (the two-deck record also the leader's throw permissions).
Bytes beginOut(const Shape& shape, int32_t leader, int32_t seconds, const Bytes& permissions = {});
// Sub 109: next is negative when the trick is complete.
Bytes outCard(int32_t next, int32_t player, int32_t leadColour, int32_t winner, int32_t seconds,
              const Bytes& cards, uint8_t trumpKill = 0);
// Sub 111; arrays by server chair.
struct TurnScore {
    int32_t scorer = 0;
    uint32_t bankerSide = 0, playerSide = 0, points = 0;
    uint8_t quiet = 0;
    std::vector<uint32_t> perChair{0, 0, 0, 0};
    uint32_t level = 0;
    uint8_t heartFive = 0;
    std::vector<uint32_t> first{0, 0, 0, 0}, second{0, 0, 0, 0};
};
Bytes turnScore(const Shape& shape, const TurnScore& t);
// Sub 112: cards[c] is chair c's play in the closed trick.
Bytes lastTurn(const Shape& shape, int32_t nextLeader, int32_t winner, int32_t seconds,
               const std::vector<Bytes>& cards, const Bytes& permissions = {});
// Sub 113.
Bytes grabBottom(const Shape& shape, uint32_t bankerSide, uint32_t playerSide, uint32_t grabScore,
                 int32_t grabber, const std::vector<Bytes>& last, const Bytes& bottom);
// Sub 114; arrays by server chair. The two-deck record has no throw-fail column, the three-deck one no
// capitulation, outcome or bid.
struct Balance {
    uint8_t capitulation = 0;
    int32_t bankerSide = 0, playerSide = 0, outcome = 0, base = 0;
    uint32_t bid = 0, result = 0;
    std::vector<int64_t> totals{0, 0, 0, 0}, throwFail{0, 0, 0, 0}, card{0, 0, 0, 0}, heart{0, 0, 0, 0};
    Bytes bankrupt = Bytes(4, 0);
    std::vector<int64_t> running{0, 0, 0, 0};
};
Bytes balance(const Shape& shape, const Balance& b);

// The scene snapshot of a playing table (main 100 sub 101). Arrays are by server chair; the three-deck
// record uses index 0 of first and second for the banker's and the players' heart-five break counts.
struct Snapshot {
    int32_t phase = 2;
    Bytes ownHand;
    int32_t callSeconds = 0;
    std::vector<int32_t> bids{-1, -1, -1, -1};
    int32_t latestBid = 0, lowest = 0, highest = 0, callChair = -1;
    uint8_t noPass = 0;
    int32_t plusSeconds = 0, banker = -1;
    Bytes bottom;
    int32_t swapSeconds = 0, trump = -1;
    uint8_t surrender = 0;
    int32_t outSeconds = 0, current = -1, leader = -1, largest = -1, lastWinner = -1, leadColour = -1;
    std::vector<Bytes> table{{}, {}, {}, {}};
    std::vector<Bytes> last{{}, {}, {}, {}};
    Bytes scoreCards;
    uint8_t leadType = 0;
    std::vector<uint32_t> chairPoints{0, 0, 0, 0};
    uint32_t bankerPoints = 0, playerPoints = 0;
    std::vector<uint32_t> first{0, 0, 0, 0}, second{0, 0, 0, 0};
    Bytes permissions = Bytes(6, 0);
    uint8_t throwAK = 0, throwTractorAK = 0;
    Bytes trustee = Bytes(4, 0);
    uint32_t grabScore = 0;
    uint8_t grabbed = 0;
    std::vector<int64_t> running{0, 0, 0, 0};
};
Bytes snapshot(const Shape& shape, const Snapshot& s);

} // namespace qmtest::tractor

namespace qmtest::tractor::first {

// The first group's records (REZAV, DORU, VADED, RediZovu DodeDa), every offset as the record tables
// give it for that game. H is the hand slot, B the bottom field.
struct Game {
    const char* name;
    int hand, bottom;
    bool swapFirst; // the bottom is exchanged before the trump choice (REZAV, DORU)
    // Sub 104: count at; size.
    int swapCountAt, swapSize;
    // Sub 111: quiet flag, points per chair, break count; heart-five flag and side counts (-1: none).
    int quietAt, pointsAt, levelAt, heartFlagAt, heartBankerAt, heartPlayerAt, turnScoreSize;
    // Sub 114: heart-five column, bankrupt flags, coins (-1: none); size.
    int balanceHeartAt, bankruptAt, coinsAt, balanceSize;
    // Sub 109: where the cards start; the heart-five flag (-1: none).
    int outCardsAt, outHeartAt;
    // The snapshot.
    struct {
        int count, bids, latest, lowest, highest, caller, mustCall, callClock, banker, bottom, bottomCount,
            surrender, swapClock, plusClock, trump, current, tableCounts, tableCards, lastCounts, lastCards,
            scoreCards, scoreCount, points, bankerSide, playerSide, outClock, heartBanker, heartPlayer,
            bottomPoints, grabFlag, trustee, running, size;
    } snap;
};
extern const Game kREZAV, kDORU, kVADED, kRediZovuDodeDa;

// Sub 101: the hands of chairs 0..3 (a chair's count is its hand's size).
Bytes deal(const Game& g, uint32_t faceUpIndex, uint32_t startChair, uint8_t faceUpCard,
           const std::vector<Bytes>& hands);
// Sub 104: swap first: score and surrender; trump first: the trump colour.
Bytes swapNotice(const Game& g, int32_t seconds, int32_t banker, int32_t scoreOrTrump, uint8_t surrender,
                 const Bytes& bottom);
// Sub 107: swap first 8 bytes, trump first with the winning score.
Bytes plusNotice(const Game& g, int32_t seconds, int32_t banker, int32_t score);
// Subs 105 and 106.
Bytes bankerCards(const Game& g, const Bytes& hand, const Bytes& bottom);
// Sub 108: swap first with the trump colour.
Bytes beginOut(const Game& g, int32_t leader, int32_t seconds, uint8_t trump);
// Sub 109.
Bytes outCard(const Game& g, int32_t next, int32_t player, int32_t leadColour, int32_t largest, int32_t seconds,
              const Bytes& cards, uint8_t plusKill = 0, uint8_t heartFive = 0);
// Sub 110.
Bytes throwFailed(const Game& g, int32_t thrower, int32_t next, int32_t seconds, int32_t colour,
                  const Bytes& tried, const Bytes& played);
// Sub 111.
struct TurnScore {
    int32_t winner = 0;
    uint32_t bankerSide = 0, playerSide = 0, points = 0;
    uint8_t quiet = 0;
    std::vector<uint32_t> perChair{0, 0, 0, 0};
    uint32_t breaks = 0;
    uint8_t heartFive = 0;
    uint32_t heartBanker = 0, heartPlayer = 0;
};
Bytes turnScore(const Game& g, const TurnScore& t);
// Sub 112: cards[c] is chair c's play.
Bytes lastTurn(const Game& g, int32_t nextLeader, int32_t winner, int32_t seconds, const std::vector<Bytes>& cards);
// Sub 113.
Bytes grabBottom(const Game& g, uint32_t bankerSide, uint32_t playerSide, uint32_t grabbed, int32_t winner,
                 const std::vector<Bytes>& last, const Bytes& bottom);
// Sub 114.
struct Balance {
    uint8_t surrender = 0;
    int32_t bankerSide = 0, playerSide = 0, side = 0, code = 0, base = 0;
    std::vector<int64_t> totals{0, 0, 0, 0}, throwFail{0, 0, 0, 0}, card{0, 0, 0, 0}, heart{0, 0, 0, 0};
    Bytes bankrupt = Bytes(4, 0);
    std::vector<int64_t> coins{0, 0, 0, 0};
};
Bytes balance(const Game& g, const Balance& b);
// Sub 116.
Bytes revolution(const Game& g, const std::vector<Bytes>& hands);
// The scene snapshot of a playing table; arrays by server chair.
struct Snapshot {
    int32_t phase = 2;
    Bytes hand;
    std::vector<int32_t> bids{-1, -1, -1, -1};
    int32_t called = 0, lowest = 0, highest = 0, caller = -1;
    uint8_t mustCall = 0;
    int32_t callClock = 0, banker = -1;
    Bytes bottom;
    uint8_t surrender = 0;
    int32_t swapClock = 0, plusClock = 0, trump = -1, current = -1, leader = -1, largest = -1, lastValue = -1,
            leadColour = -1;
    std::vector<Bytes> table{{}, {}, {}, {}}, last{{}, {}, {}, {}};
    Bytes scoreCards;
    std::vector<uint32_t> points{0, 0, 0, 0};
    uint32_t bankerSide = 0, playerSide = 0;
    int32_t outClock = 0;
    uint32_t heartBanker = 0, heartPlayer = 0, bottomPoints = 0;
    uint8_t grabbed = 0;
    Bytes trustee = Bytes(4, 0);
    std::vector<int64_t> coins{0, 0, 0, 0};
};
Bytes snapshot(const Game& g, const Snapshot& s);

} // namespace qmtest::tractor::first
