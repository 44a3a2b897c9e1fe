#pragma once
// RereZa mahjong's server records (main command 200) and snapshots as its game server writes them, byte
// by byte from the record tables, with no use of the client's decoders.
#include <array>
#include <cstdint>
#include <vector>

namespace qmtest::xj {

using Bytes = std::vector<uint8_t>;
using Tiles = std::vector<uint8_t>;
constexpr uint16_t kNone = 0xFFFF;

// Sub 120 (15 bytes).
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t discardTime, uint8_t operateTime, uint8_t testSwitch);
// Sub 100 (21 bytes).
struct Start {
    int64_t baseScore = 1;
    bool showBaseScore = true;
    uint16_t banker = 0;
    uint8_t task = 255, roundWind = 0, roundWindCounter = 1;
    bool showRoundWind = true;
    uint8_t magic[2] = {0xFF, 0xFF};
    std::array<uint8_t, 4> dice{1, 2, 3, 4};
};
Bytes gameStart(const Start& s);
// Sub 101: the count, then the tiles.
Bytes startSend(const Tiles& tiles);
// Sub 102 (19 bytes).
Bytes replaceCard(uint16_t chair, const Tiles& newTiles, const Tiles& flowers);
// Sub 103 (59 bytes).
Bytes startOut(uint16_t current, uint8_t mask, std::array<uint8_t, 4> handCount, const Tiles& ownHand,
               const std::array<Tiles, 4>& flowers, uint16_t tai);
// Sub 104 (the template's 5 bytes).
Bytes outCard(uint16_t chair, uint8_t tile, uint8_t slot);
// Sub 105 (8 bytes).
Bytes sendCard(uint16_t current, uint8_t tile, uint8_t mask, uint16_t tai);
// Sub 106 (6 bytes).
Bytes operateNotify(uint16_t chair, uint8_t mask, uint8_t tile, uint16_t tai);
// Sub 107 (10 bytes).
Bytes operateResult(uint16_t op, uint16_t provider, uint8_t code, uint8_t weaveIndex, std::array<uint8_t, 4> tiles);
// Sub 108 (9 bytes).
Bytes huResult(uint16_t winner, uint16_t provider, uint8_t tile, uint32_t flags);
// Sub 109 (184 bytes).
struct End {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t winner = kNone, provider = kNone, chengbao = kNone;
    uint8_t tile = 0;
    uint32_t flags = 0;
    std::array<uint8_t, 4> bankrupt{};
    std::array<std::array<uint8_t, 12>, 4> tai{};
    std::array<Tiles, 4> hands;
    std::array<int32_t, 4> score{};
    int64_t baseScore = 1;
    std::array<int64_t, 4> gold{};
};
Bytes gameEnd(const End& e);
// Sub 114 (3 bytes).
Bytes trustee(uint16_t chair, bool on);
// Sub 115 (10 bytes).
Bytes recycleMagic(uint16_t chair, uint8_t real, uint8_t handSlot, uint8_t position, uint8_t weaveIndex, uint8_t mask,
                   uint8_t tile, uint16_t tai);

// Snapshots (main 100 sub 101).
Bytes statusFree(int64_t baseScore, bool showBaseScore, bool showRoundWind);
struct Snapshot {
    int64_t baseScore = 1;
    bool showBaseScore = true;
    uint16_t banker = 0;
    std::array<uint8_t, 4> dice{1, 2, 3, 4};
    uint8_t magic[2] = {0xFF, 0xFF};
    uint8_t task = 255, roundWind = 0, roundWindCounter = 1;
    bool showRoundWind = true;
    bool done = false;        // dice or deal done (101, 102)
    Tiles ownHand;            // 102, 103, 104
    uint16_t flowerChair = kNone; // 103
    uint8_t leftCount = 0;        // 103, 104
    std::array<Tiles, 4> flowers; // 103, 104
    // 104 only.
    uint16_t current = kNone;
    uint8_t offerTile = 0, offerMask = 0;
    uint16_t outChair = kNone;
    uint8_t outTile = 0;
    std::array<Tiles, 4> discards;
    std::array<uint8_t, 4> handCount{};
    struct Weave {
        uint8_t kind = 0, centre = 0, exposed = 1;
        uint16_t provider = 0;
        std::array<uint8_t, 4> tiles{};
    };
    std::array<std::vector<Weave>, 4> weaves;
    uint16_t tai = 0;
    uint32_t elapsedMs = 0;
    std::array<uint8_t, 4> trustee{};
};
Bytes statusDice(const Snapshot& s);
Bytes statusDeal(const Snapshot& s);
Bytes statusFlower(const Snapshot& s);
Bytes statusPlay(const Snapshot& s);

} // namespace qmtest::xj
