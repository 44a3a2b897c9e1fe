#pragma once
// The thirteen-card game's server records (kind 48, main command 200) as a game server writes them,
// byte by byte from the record tables, with no use of the client's decoders: a wrong offset on either
// side shows as a failing test.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qmtest::ssz {

using Bytes = std::vector<uint8_t>;
using Hand = std::array<uint8_t, 13>;

constexpr uint16_t kMain = 200;
constexpr uint16_t kNone = 0xFFFF;

// Sub 100: cell score, first receiver, own cards, play flags, player count, special flag.
Bytes dealCard(int64_t cell, uint16_t firstChair, const Hand& cards, std::array<uint8_t, 4> play,
               uint32_t players, bool special = false);
// Sub 103: a chair's duns (front 3, middle 5, back 5), or a special hand's 13 cards.
Bytes showCard(uint16_t chair, const Hand& duns, bool special = false, const Hand& specialCards = {});
// Sub 110.
Bytes trustee(bool on, uint32_t chair);
// Sub 112.
Bytes baipaiFinish(uint16_t chair, const Hand& duns);
// Sub 114.
Bytes config(uint32_t baipaiSeconds, uint32_t readySeconds, uint8_t specialRule, uint8_t straightRule,
             uint8_t compareMode);
// Sub 115: entries of (type, name); a name of 32 bytes or more fills the field.
Bytes cardTypeNames(const std::vector<std::pair<uint8_t, std::string>>& names);
// Sub 116.
Bytes totalScore(std::array<int64_t, 4> totals);

// Sub 113.
struct Shot {
    uint32_t shooter = 0, target = 0;
    int32_t shooterScore = 0, targetScore = 0;
};
struct Compare {
    std::array<int64_t, 4> gameScore{};
    std::array<std::array<int32_t, 3>, 4> dunScore{};
    std::vector<Shot> shots; // up to 6 written; shotCount defaults to their number
    int shotCount = -1;      // written as given when not -1
    std::array<int32_t, 4> allShotScore{};
    uint16_t allShooter = kNone;
    std::array<uint8_t, 4> specialType{};
    std::array<int64_t, 4> friendScore{};
    bool shooterShots = false;
};
Bytes compareCard(const Compare& c);

// Scene record for statuses 101 to 103.
struct StatusPlay {
    int64_t cell = 0;
    uint32_t baipaiLeft = 0;
    std::array<uint8_t, 4> play{};
    Hand own{};
    std::array<Hand, 4> chairCards{};
    std::array<uint8_t, 4> finished{};
    std::array<uint8_t, 4> special{};
    std::array<Hand, 4> arrangement{}; // front 3, middle 5, back 5 (the two gap bytes are written as 0)
    std::array<int64_t, 4> roundScore{};
    std::array<int64_t, 4> friendTotal{};
    bool haveSpecial = false;
};
Bytes statusPlay(const StatusPlay& s);

} // namespace qmtest::ssz
