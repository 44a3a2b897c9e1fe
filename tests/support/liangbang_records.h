#pragma once
// The LiangBang game's server records (main command 200) as a game server writes them: every field poked
// at its byte offset from the record tables into a buffer of the record's size, with no use of the
// client's decoders, so a wrong offset on either side shows as a failing test.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::liangbang {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

// A record of a fixed size, written by offset (little-endian).
class Rec {
public:
    explicit Rec(size_t size) : b_(size, 0) {}
    Rec& u8(size_t at, uint8_t v);
    Rec& u16(size_t at, uint16_t v);
    Rec& i32(size_t at, int32_t v);
    Rec& i64(size_t at, int64_t v);
    Rec& bytes(size_t at, const Bytes& v);
    operator Bytes() const { return b_; }

private:
    Bytes b_;
};

// Sub 100: the hands by server chair (each up to 27 cards) and the counts.
Bytes dispatchCard(uint8_t faceUp, int32_t place, int32_t holder, int32_t secondHolder, int32_t firstChair,
                   const Bytes (&hands)[4], const uint8_t (&counts)[4]);
// Sub 101.
Bytes swapRoomScore(const int64_t (&scores)[4]);
// Sub 102.
Bytes beginOutCard(int32_t chair, int32_t seconds);
// Sub 103.
Bytes outCard(int32_t chair, int32_t next, int32_t seconds, int32_t rank, int32_t turnScore,
              const Bytes& cards);
// Sub 104.
Bytes passCard(bool newTurn, int32_t turnScore, int32_t next, int32_t passer, int32_t seconds);
// Sub 105.
Bytes userScore(uint16_t chair, int32_t points, uint32_t fives, uint32_t tens, uint32_t kings);
// Sub 106.
Bytes setTrustee(bool trustee, uint32_t chair);
// Sub 107.
Bytes friedCards(const Bytes& cards);
// Sub 108.
Bytes leftCards(const Bytes (&hands)[4], const bool (&freePlay)[4]);

// Sub 109.
struct Balance {
    int64_t baseScore = 1;
    int32_t kind = 2;
    int32_t points[4] = {};
    int64_t bonus[4] = {};
    int64_t total[4] = {};
    int32_t order[4] = {-1, -1, -1, -1};
    uint8_t bankrupt[4] = {};
    int64_t roomScore[4] = {};
};
Bytes balance(const Balance& b);
// Sub 110.
Bytes modeConfig(int32_t ready, int32_t turn, int32_t result);

// The scene state of status 102.
struct StatusPlay {
    int32_t phase = 3;
    int32_t seconds = 15;
    Bytes hand;
    uint8_t counts[4] = {27, 27, 27, 27};
    int32_t current = 0;
    int32_t first = -1;
    int32_t second = -1;
    int32_t turnChair = -1;
    int32_t turnScore = 0;
    Bytes turnCards;
    int32_t points[4] = {};
    uint32_t won[4][3] = {};
    Bytes friendCards;
    int64_t roomScore[4] = {};
    uint8_t trustee[4] = {};
};
Bytes statusPlay(const StatusPlay& s);

} // namespace qmtest::liangbang
