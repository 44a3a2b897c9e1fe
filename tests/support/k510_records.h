#pragma once
// The 510K game's server records (main command 200) as a game server writes them: every field poked at
// its byte offset from the record tables into a buffer of the record's size, with no use of the
// client's decoders, so a wrong offset on either side shows as a failing test.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::k510 {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

// A record of a fixed size, written by offset (little-endian).
class Rec {
public:
    explicit Rec(size_t size) : b_(size, 0) {}
    Rec& u8(size_t at, uint8_t v);
    Rec& i32(size_t at, int32_t v);
    Rec& i64(size_t at, int64_t v);
    Rec& bytes(size_t at, const Bytes& v);
    Bytes bytes() const { return b_; }
    operator Bytes() const { return b_; }

private:
    Bytes b_;
};

// Sub 100: the hands by server chair (each up to 27 cards) and the counts.
Bytes dispatchCard(uint8_t faceUp, int32_t faceUpPos, int32_t shownBanker, int32_t startChair,
                   const Bytes (&hands)[4], const uint8_t (&counts)[4]);
// Subs 101 (pry turn) and 104 (banker confirmed).
Bytes pryTurn(int32_t chair, int32_t seconds, const Bytes& priedCount16, uint8_t kingPried, bool flag);
// Sub 102.
Bytes pryCardInfo(int32_t chair, int32_t multiple, int32_t pryTimes, const Bytes& bomb, const Bytes& jokers);
// Sub 103.
Bytes bankerPryLeftBomb(int32_t banker, int32_t multiple, const Bytes& cards);
// Sub 105.
Bytes lightPlayChoice(int32_t chair, int32_t seconds);
// Sub 106.
Bytes lightPlayReply(bool lightPlay, int32_t seconds);
// Sub 107.
Bytes lightCardReply(uint8_t card);
// Sub 108: bombSize[16], priedCount[16], kingLevel, kingPriedCount.
Bytes beginOutCard(int32_t current, int32_t seconds, const Bytes& bombSize16, const Bytes& priedCount16,
                   uint8_t kingLevel, uint8_t kingPried);
// Sub 109.
Bytes outCard(int32_t next, int32_t seconds, int32_t rank, int32_t turnScore, int32_t outChair, bool gameOver,
              const Bytes& cards);
// Sub 110.
Bytes passCard(bool newTrick, int32_t turnScore, int32_t next, int32_t passChair, int32_t seconds);
// Sub 111.
Bytes userScore(int32_t chair, int32_t score, int32_t fives, int32_t tens, int32_t kings);
// Sub 112.
Bytes setTrustee(bool trustee, int32_t chair);
// Sub 114.
Bytes anotherLightCard(int32_t chair);
// Sub 115.
Bytes leftCards(const Bytes (&hands)[4], const bool (&freePlay)[4]);
// Sub 116.
struct Balance {
    int64_t baseScore = 1;
    int32_t banker = 0;
    int32_t gambleType = 4;
    int32_t basicScore = 1;
    int32_t multiple = 1;
    int32_t pryTimes[4] = {};
    int32_t collected[4] = {};
    int64_t total[4] = {};
    int32_t order[4] = {0, 1, 2, 3};
    bool bankrupt[4] = {};
    int64_t coins[4] = {};
};
Bytes balance(const Balance& b);
// Sub 117.
Bytes modeConfig(int32_t ready, int32_t pry, int32_t lightPlay, int32_t lightCard, int32_t outCard,
                 int32_t balance);

// Scene state of a playing table: 919 bytes, every field at its offset. Pry shows are given per chair
// as cards (grouped by the record's rows on writing).
struct StatusPlay {
    int32_t phase = 7;
    int32_t seconds = 10;
    Bytes hand;
    uint8_t counts[4] = {27, 27, 27, 27};
    int32_t banker = 0;
    int32_t pryChair = -1;
    int32_t pryState[4] = {1, 1, 1, 1};
    int32_t multiple = 1;
    Bytes pryShows[4];
    bool hasPryable = false;
    uint8_t priedValues[4][16] = {};
    uint8_t priedJokers[4] = {};
    uint8_t lightCard = 0;
    int32_t lightHolder = -1;
    Bytes bombSize, priedCount;
    uint8_t kingLevel = 0, kingPried = 0;
    int32_t outChair = -1;
    int32_t firstOut = -1, secondOut = -1;
    int32_t turnChair = -1;
    int32_t turnScore = 0;
    Bytes turnCards;
    int32_t collected[4] = {};
    int32_t counters[4][3] = {};
    int64_t coins[4] = {};
    bool trustee[4] = {};
};
Bytes statusPlay(const StatusPlay& s);

} // namespace qmtest::k510
