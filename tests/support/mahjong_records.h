#pragma once
// The mahjong template games' server records (main command 200) as a game server writes them, byte by
// byte from the record tables, with no use of the client's decoders: a wrong offset on either side shows
// as a failing test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::mj {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;
constexpr uint16_t kNone = 0xFFFF;

// Little-endian fields, for the records a game of the group lays out itself.
void put8(Bytes& b, uint8_t v);
void put16(Bytes& b, uint16_t v);
void put32(Bytes& b, uint32_t v);
void put64(Bytes& b, uint64_t v);
// A fixed field of `field` bytes holding the tiles, zero-filled.
void putTiles(Bytes& b, const std::vector<uint8_t>& tiles, std::size_t field);

// Sub 100.
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime,
                 uint8_t operateTime, uint8_t testSwitch);
// Sub 101.
Bytes gameStart(int64_t baseScore, bool twoThrows, uint16_t banker, uint8_t task, std::array<uint8_t, 4> dice,
                uint8_t roundWind, uint8_t roundWindCounter);
// Sub 102: the count, then the tiles.
Bytes startSend(const std::vector<uint8_t>& tiles);
// Sub 103.
Bytes startOut(uint16_t current, std::array<uint8_t, 4> handCount, const std::vector<uint8_t>& ownHand,
               const std::array<std::vector<uint8_t>, 4>& flowers);
// Sub 104.
Bytes outCard(uint16_t chair, uint8_t tile, uint8_t slot);
// Sub 105.
Bytes sendCard(uint16_t current, uint16_t flowerChair, uint8_t tile, uint8_t handCount, bool ownTurnAnswer);
// Sub 106.
Bytes operateNotify(uint16_t resume, uint8_t mask, uint8_t tile, uint16_t tai);
// Sub 107.
Bytes operateResult(uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex);
// Sub 108.
struct HuResult {
    uint16_t provider = kNone;
    uint8_t tile = 0;
    uint32_t flags[4] = {};
    std::vector<uint8_t> hands[4];
};
Bytes huResult(const HuResult& h);
// Sub 109.
struct GameEnd {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t provider = kNone;
    uint8_t tile = 0;
    uint32_t flags[4] = {};
    uint16_t totalTai[4] = {};
    std::vector<uint8_t> hands[4];
    int32_t score[4] = {};
    int64_t baseScore = 0;
    int64_t gold[4] = {};
    uint16_t baoChair = kNone;
};
Bytes gameEnd(const GameEnd& e);
// Sub 114.
Bytes trustee(uint16_t chair, bool on);
// Sub 116.
Bytes operateCancel(uint16_t chair, uint8_t tile, uint8_t flag);
// Sub 117.
Bytes historyScore(std::array<int64_t, 4> kept, std::array<int64_t, 4> shown);
// Sub 120.
Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, bool voice);

// Table snapshots (main 100 sub 101), by game status.
Bytes statusFree(bool showBaseScore, bool showRoundWind);
struct Snapshot {
    bool showBaseScore = false, showRoundWind = false;
    uint16_t banker = 0;
    std::array<uint8_t, 4> dice{};
    uint8_t task = 255, roundWind = 0, roundWindCounter = 0;
    bool acknowledged = false;                  // dice or deal done (statuses 101, 102)
    std::array<uint8_t, 4> trustee{};           // 101, 102, 104
    std::vector<uint8_t> ownHand;               // 102, 103, 104
    uint16_t flowerChair = kNone;               // 103, 104
    uint8_t leftCount = 0;                      // 103, 104
    std::array<std::vector<uint8_t>, 4> flowers; // 103, 104
    // 104 only.
    uint16_t current = kNone;
    bool enterBao = false, ownTurnAnswer = false;
    uint8_t offerTile = 0, offerMask = 0;
    uint16_t tai = 0;
    uint16_t outChair = kNone;
    uint8_t outTile = 0;
    std::array<std::vector<uint8_t>, 4> discards;
    uint8_t enjoinCode = 0, enjoinTile = 0;
    std::array<uint8_t, 4> handCount{};
    struct Weave {
        uint8_t kind = 0, centre = 0, exposed = 1;
        uint16_t provider = 0;
    };
    std::array<std::vector<Weave>, 4> weaves;
    uint32_t elapsedMs = 0;
};
Bytes statusDice(const Snapshot& s);
Bytes statusDeal(const Snapshot& s);
Bytes statusFlower(const Snapshot& s);
Bytes statusPlay(const Snapshot& s);

} // namespace qmtest::mj
