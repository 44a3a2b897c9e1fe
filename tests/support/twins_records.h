#pragma once
// The RereZa SBF and LBF server records (main command 200) and scene states as a game server writes
// them: every field poked at its byte offset from the record tables into a buffer of the record's size,
// with no use of the client's decoders, so a wrong offset on either side shows as a failing test.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::twins {

using Bytes = std::vector<uint8_t>;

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

// A partner's rules bytes of every play.
struct Rules {
    uint8_t spare = 0, twoRuleActive = 0, twoRule = 0;
};

// The facts both games' results and scene states carry, by server chair (sized to the game's chairs).
struct Result {
    uint8_t resultType = 1;
    int64_t baseScore = 0;
    std::vector<int32_t> points, placeChairs; // placeChairs by place; negative: nobody
    std::vector<int64_t> totals, bonus, roomScores;
    std::vector<uint8_t> bankrupt;
    std::vector<uint8_t> placeEmpty; // SBF: the place names its chair but nobody finished there
};
struct Status {
    int32_t phase = 3;
    // Each chair's row; the counts are the rows' sizes unless given, as a server gives them with only
    // the rows the player may see filled.
    std::vector<Bytes> hands;
    std::vector<uint8_t> counts;
    int32_t current = 0;
    std::vector<int32_t> finishers; // by place; negative: not yet
    int32_t tableChair = -1;
    int32_t seconds = 0, points = 0, bombSound = 0;
    Rules rules;
    Bytes scoreCards, turn;
    std::vector<int32_t> seatPoints;
    std::vector<std::vector<int32_t>> counts510k; // fives, tens, kings by chair
    std::vector<uint8_t> trustee;
    std::vector<int64_t> roomScores;
};

namespace sbf {
constexpr uint16_t kDispatch = 100, kPass = 102, kBalance = 103, kTrustee = 104, kDraw = 105, kOutBomb = 108,
                   kFried = 109, kUserScore = 110, kLeftCards = 111, kRoomScore = 112, kBeginOut = 113,
                   kOutCard = 114, kModeConfig = 115;
Bytes drawCard(const Bytes& cards, const std::vector<int32_t>& places, int32_t first);
// `counts` as in Status.
Bytes dispatchCard(uint8_t faceUp, const std::vector<Bytes>& hands, int32_t firstChair, int32_t facePlace,
                   int32_t faceChair, const std::vector<uint8_t>& counts = {});
Bytes beginOutCard(int32_t leader, int32_t seconds);
Bytes outCard(int32_t chair, int32_t next, int32_t place, int32_t seconds, bool end, Rules rules,
              int32_t points, int32_t bombSound, const Bytes& cards);
Bytes passCard(int32_t chair, bool newTurn, int32_t points, int32_t current, int32_t seconds);
Bytes changeTrustee(bool on, uint16_t chair);
Bytes outBomb(int64_t bonus, uint16_t chair);
Bytes friedCards(const Bytes& cards, int32_t chair);
Bytes userScore(uint16_t chair, int32_t points, int32_t fives, int32_t tens, int32_t kings,
                const Bytes& scoreCards);
Bytes leftCards(const std::vector<Bytes>& hands);
Bytes roomScores(const std::vector<int64_t>& scores);
Bytes modeConfig(int32_t ready, int32_t turn, int32_t result);
Bytes balance(const Result& r);
Bytes statusPlay(const Status& s);
} // namespace sbf

namespace lbf {
constexpr uint16_t kDraw = 100, kRoomScore = 101, kDispatch = 102, kBeginOut = 103, kOutCard = 104,
                   kOutBomb = 105, kPass = 106, kUserScore = 107, kTrustee = 108, kLeftCards = 109,
                   kBalance = 110, kModeConfig = 111;
Bytes drawCard(const Bytes& cards, const std::vector<int32_t>& places, int32_t first);
// `counts` as in Status.
Bytes dispatchCard(uint8_t faceUp, const std::vector<Bytes>& hands, int32_t firstChair, int32_t facePlace,
                   int32_t faceChair, const std::vector<uint8_t>& counts = {});
Bytes beginOutCard(int32_t leader, int32_t seconds);
Bytes outCard(int32_t chair, int32_t next, int32_t place, int32_t seconds, bool end, Rules rules,
              int32_t points, int32_t bombSound, const Bytes& cards);
Bytes passCard(int32_t chair, bool newTurn, int32_t points, int32_t current, int32_t seconds);
Bytes changeTrustee(bool on, int32_t chair);
Bytes outBomb(int64_t bonus, uint16_t chair);
Bytes userScore(uint16_t chair, int32_t points, int32_t fives, int32_t tens, int32_t kings,
                const Bytes& scoreCards);
Bytes leftCards(const std::vector<Bytes>& hands);
Bytes roomScores(const std::vector<int64_t>& scores);
Bytes modeConfig(int32_t ready, int32_t turn, int32_t result);
Bytes balance(const Result& r);
Bytes statusPlay(const Status& s);
} // namespace lbf

} // namespace qmtest::twins
