#pragma once
// The DJT game's server records (main command 200) as a game server writes them: every field poked at
// its byte offset from the record tables into a buffer of the record's size, without the client's
// decoders, so a wrong offset on either side shows as a failing test. Chairs are server chairs; card
// rows are 36 bytes wide on the wire whatever the table size.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::djt {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

class Rec {
public:
    explicit Rec(size_t size) : b_(size, 0) {}
    Rec& u8(size_t at, uint8_t v);
    Rec& i32(size_t at, int32_t v);
    Rec& i64(size_t at, int64_t v);
    Rec& bytes(size_t at, const Bytes& v);
    operator Bytes() const { return b_; }

private:
    Bytes b_;
};

// Sub 100.
Bytes modeConfig(int32_t ready, int32_t out, int32_t result);
// Sub 101: fan places and drawn cards by chair (up to 6), the first chair to draw.
Bytes drawCard(const std::vector<int32_t>& fanPlaces, const Bytes& drawn, int32_t first);
// Sub 102: each chair's hand (up to 36 cards) and count.
Bytes dispatchCard(uint8_t faceUp, int32_t faceUpIndex, int32_t faceUpChair, int32_t firstChair,
                   const std::vector<Bytes>& hands, const Bytes& counts);
// Sub 103.
Bytes swapRoomScore(const std::vector<int64_t>& scores);
// Sub 104.
Bytes beginOutCard(int32_t chair, int32_t seconds);
// Sub 105: 22 + n bytes.
Bytes outCard(int32_t chair, int32_t next, int32_t seconds, int32_t place, int32_t turnPoints, uint8_t type,
              const Bytes& cards);
// Sub 106.
Bytes passCard(bool turnOver, int32_t turnPoints, int32_t next, int32_t passer, int32_t seconds);
// Sub 107.
Bytes userScore(int32_t chair, int32_t points, uint32_t fives, uint32_t tens, uint32_t kings);
// Sub 108.
Bytes setTrustee(bool on, int32_t chair);
// Sub 109.
Bytes friedCards(const Bytes& cards);
// Sub 110.
Bytes leftCards(const std::vector<Bytes>& hands, int32_t endKind);

// Sub 111.
struct Balance {
    int64_t baseScore = 1;
    int32_t kind = 2;
    int32_t score[6] = {};
    int64_t total[6] = {};
    int32_t order[6] = {-1, -1, -1, -1, -1, -1};
    bool bankrupt[6] = {};
    int64_t roomTotal[6] = {};
};
Bytes balance(const Balance& b);

// Scene state of a playing table, 303 bytes.
struct StatusPlay {
    int32_t phase = 5;
    int32_t secondsLeft = 15;
    Bytes hand;
    Bytes counts; // per chair
    int32_t current = -1;
    int32_t finisher[4] = {-1, -1, -1, -1};
    int32_t lastChair = -1;
    int32_t turnPoints = 0;
    uint8_t lastType = 0;
    Bytes lastCards;
    int32_t points[6] = {};
    uint32_t scoreCards[6][3] = {};
    Bytes friendCards;
    int64_t roomScore[6] = {};
    bool trustee[6] = {};
};
Bytes statusPlay(const StatusPlay& s);

} // namespace qmtest::djt
