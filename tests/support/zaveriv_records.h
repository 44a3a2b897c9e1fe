#pragma once
// RaroRuz Zaveriv's server records (main command 200, three chairs of 33 cards, a bottom of 9) and its
// scene snapshot, written byte by byte from the record tables without the client's decoders.
#include <cstdint>
#include <vector>

namespace qmtest::zaveriv {

using Bytes = std::vector<uint8_t>;

// Sub 101, 120 bytes: the deal start chair at 8, three hands of 33 at 13, the counts at 112.
Bytes deal(uint32_t startChair, const std::vector<Bytes>& hands);
// Sub 102, 17 bytes.
Bytes callNotify(int32_t seconds, int32_t chair, int32_t lowest, int32_t highest, uint8_t noPass);
// Sub 103, 8 bytes.
Bytes callInfo(int32_t chair, int32_t score);
// Sub 104, 23 bytes.
Bytes swapNotice(int32_t seconds, int32_t banker, int32_t bid, uint8_t surrender, const Bytes& bottom);
// Subs 105 and 106, 42 bytes.
Bytes bankerCards(const Bytes& hand, const Bytes& bottom);
// Sub 107, 8 bytes.
Bytes plusNotice(int32_t seconds, int32_t banker);
// Sub 108, 9 bytes.
Bytes beginOut(int32_t leader, int32_t seconds, uint8_t trump);
// Sub 109, 31 + count bytes.
Bytes outCard(int32_t next, int32_t player, int32_t leadColour, int32_t leadType, int32_t winner, int32_t seconds,
              const Bytes& cards, uint8_t trumpKill = 0);
// Sub 110, 88 bytes: thrower, current player, (not read), seconds, lead colour; the rejected throw (33 at
// 20, its count at 53) and the forced play (33 at 54, its count at 87).
Bytes throwFailed(int32_t thrower, int32_t current, int32_t seconds, int32_t leadColour, const Bytes& thrown,
                  const Bytes& forced);
// Sub 111, 30 bytes.
struct TurnScore {
    int32_t scorer = 0;
    uint32_t bankerSide = 0, playerSide = 0, points = 0;
    uint8_t level = 0, quiet = 0;
    uint32_t chairPoints[3] = {};
};
Bytes turnScore(const TurnScore& t);
// Sub 112, 115 bytes.
Bytes lastTurn(int32_t nextLeader, int32_t winner, int32_t seconds, const std::vector<Bytes>& cards,
               uint8_t xianShang);
// Sub 113, 133 bytes.
Bytes grabBottom(uint32_t bankerSide, uint32_t playerSide, uint32_t grabScore, int32_t grabber,
                 const std::vector<Bytes>& cards, const Bytes& bottom);
// Sub 114, 131 bytes.
struct Balance {
    int32_t special = 0;
    int32_t bankerSide = 0, playerSide = 0;
    int32_t subGrade = 0, grade = 0, baseScore = 0;
    int64_t totals[3] = {}, throwFail[3] = {}, cards[3] = {};
    uint8_t bankrupt[3] = {};
    int64_t running[3] = {};
};
Bytes balance(const Balance& b);

// The playing snapshot, 412 bytes.
struct Snapshot {
    int32_t phase = 0;
    Bytes hand;
    int32_t bids[3] = {-1, -1, -1};
    int32_t latest = 0, lowest = 0, highest = 0, caller = 0;
    uint8_t noPass = 0;
    int32_t callClock = 0, banker = 0;
    Bytes bottom;
    uint8_t bottomCount = 0, surrender = 0;
    int32_t swapClock = 0, plusClock = 0, trump = 0, current = 0, leader = 0, largest = -1, lastWinner = -1,
            leadColour = -1, leadType = -1;
    std::vector<Bytes> table{{}, {}, {}}, last{{}, {}, {}};
    Bytes scoreCards;
    uint32_t chairPoints[3] = {};
    uint32_t bankerSide = 0, playerSide = 0;
    int32_t outClock = 0;
    uint8_t xianShang = 0;
    uint32_t grabScore = 0;
    uint8_t trustee[3] = {};
    int64_t running[3] = {};
};
Bytes snapshot(const Snapshot& s);

} // namespace qmtest::zaveriv
