#pragma once
// The landlord game's server records (main command 200) as a game server writes them, byte by byte from
// the record tables, with no use of the client's decoders: a wrong offset on either side shows as a
// failing test. Also a small scripted hand: the messages a server sends for one game from the deal to
// the result, for tests that play it against the table.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace qmtest::land {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;
constexpr uint16_t kNone = 0xFFFF;

// Byte helpers (little-endian).
void put8(Bytes& b, uint8_t v);
void put16(Bytes& b, uint16_t v);
void put32(Bytes& b, uint32_t v);
void put64(Bytes& b, uint64_t v);
void putCards(Bytes& b, std::initializer_list<uint8_t> cards, size_t field);
void putCards(Bytes& b, const std::vector<uint8_t>& cards, size_t field);

// Sub 99.
Bytes gameConfig(int32_t baseScore, uint8_t outSeconds, uint8_t callSeconds, uint8_t resultSeconds,
                 uint8_t firstOutSeconds, uint8_t callMode, uint8_t startSeconds);
// Sub 100: the local player's 17 cards.
Bytes gameStart(uint16_t current, const std::vector<uint8_t>& cards);
// Sub 101.
Bytes callScore(uint16_t current, uint16_t caller, uint8_t call);
// Sub 102.
Bytes bankerInfo(uint16_t banker, uint16_t current, uint8_t multiple, const std::vector<uint8_t>& bottom);
// Sub 103.
Bytes outCard(uint8_t multiple, uint16_t current, uint16_t player, const std::vector<uint8_t>& cards);
// Sub 104.
Bytes passCard(bool turnOver, uint16_t current, uint16_t passer);
// Sub 105.
struct Conclude {
    int32_t tickets[3] = {};
    int64_t score[3] = {};
    uint8_t spring = 0, antiSpring = 0, bombs = 0, multiple = 1, rockets = 0;
    std::vector<uint8_t> left[3];
};
Bytes gameConclude(const Conclude& c);
// Sub 106.
Bytes baseScore(int32_t score);
// Sub 107.
Bytes trustee(uint16_t chair, bool on);
// Sub 108.
Bytes cardRecord(const std::vector<uint8_t>& counts);
// Sub 109.
Bytes snagLand(bool snag, uint16_t decided, uint16_t current, uint8_t multiple, uint8_t snagCount);
// Sub 110.
Bytes taskInfo(const std::string& first, const std::string& second);

// Snapshots.
Bytes statusCall(uint16_t current, const uint8_t called[3], const std::vector<uint8_t>& hand,
                 const bool trustee[3], uint16_t secondsLeft);
Bytes statusSnag(uint16_t current, const std::vector<uint8_t>& hand, const bool trustee[3],
                 uint16_t secondsLeft, uint8_t snagCount);
struct PlayState {
    uint16_t banker = 0, current = 0;
    uint8_t multiple = 1;
    uint16_t turnWinner = kNone;
    std::vector<uint8_t> turn;
    std::vector<uint8_t> bottom{0, 0, 0};
    std::vector<uint8_t> hand;
    uint8_t counts[3] = {};
    bool trustee[3] = {};
    uint16_t secondsLeft = 0;
    uint8_t snagCount = 0;
};
Bytes statusPlay(const PlayState& s);

// One message of a scripted hand.
struct Step {
    uint16_t sub;
    Bytes data;
};

// A short hand at a three-chair table where the local player sits at chair `me`: the configuration,
// the deal, three calls (the local player calls 3 and becomes the landlord), the landlord's first play
// of a single, a pass and a play by the others, and the result in which the local player wins.
struct ScriptedHand {
    std::vector<uint8_t> hand;   // the local player's 17 cards
    std::vector<uint8_t> bottom; // the three bottom cards
    std::vector<Step> steps;
};
ScriptedHand scriptedHand(uint16_t me);

} // namespace qmtest::land
