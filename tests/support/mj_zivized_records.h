#pragma once
// ZivIzed mahjong's own server records (main 200 and its snapshots) as its game server writes them, byte
// by byte from the record tables (sixteen-tile hands in 17 slots, five weaves, twenty flowers), apart
// from the client's decoders. Records ZivIzed shares with the template come from
// tests/support/mahjong_records.h.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/mahjong_records.h"

namespace qmtest::mj_zivized {

using Bytes = std::vector<uint8_t>;
using Tiles = std::vector<uint8_t>;
constexpr uint16_t kNone = 0xFFFF;

// Sub 100, the 14 bytes read.
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime, uint8_t operateTime);
// Sub 101: byte 11 is the opened tile.
Bytes gameStart(int64_t baseScore, bool twoThrows, uint16_t banker, uint8_t opened, uint8_t task,
                std::array<uint8_t, 4> dice);
// Sub 103, 107 bytes.
Bytes startOut(uint16_t current, std::array<uint8_t, 4> handCount, const Tiles& ownHand,
               const std::array<Tiles, 4>& flowers);
// Sub 108, 99 bytes.
struct HuResult {
    uint16_t provider = kNone;
    uint8_t tile = 0;
    uint16_t huCount[4] = {};
    uint32_t flags[4] = {};
    Tiles hands[4];
};
Bytes huResult(const HuResult& h);
// Sub 109, 355 bytes.
struct Score {
    uint16_t hu = 0, second = 0;
    std::array<uint16_t, 10> huItems{};
    std::array<uint8_t, 24> taiItems{};
};
struct GameEnd {
    uint8_t longDelay = 0, endKind = 0;
    uint16_t provider = kNone, chengbao = kNone;
    uint8_t tile = 0;
    uint32_t flags[4] = {};
    uint8_t bankrupt[4] = {};
    Score score[4];
    Tiles hands[4];
    int32_t friendScore[4] = {};
    int64_t baseScore = 0;
    int64_t gold[4] = {};
};
Bytes gameEnd(const GameEnd& e);

// Snapshots.
struct Snapshot {
    bool showBaseScore = false;
    uint16_t banker = 0;
    std::array<uint8_t, 4> dice{};
    uint8_t task = 255, opened = 0;
    bool acknowledged = false;       // 101, 102
    std::array<uint8_t, 4> trustee{}; // 101, 102, 104
    Tiles ownHand;                   // 102, 103, 104
    uint16_t flowerChair = kNone;    // 103, 104
    uint8_t leftCount = 0;           // 103, 104
    std::array<Tiles, 4> flowers;    // 103, 104
    // 104 only.
    uint16_t current = kNone;
    bool shengzhang = false, ownTurnAnswer = false;
    uint8_t offerTile = 0, offerMask = 0;
    uint16_t offerThird = 0;
    uint16_t outChair = kNone;
    uint8_t outTile = 0;
    std::array<Tiles, 4> discards;
    std::array<uint8_t, 4> handCount{};
    std::array<std::vector<qmtest::mj::Snapshot::Weave>, 4> weaves;
    uint32_t elapsedMs = 0;
};
Bytes statusDice(const Snapshot& s);
Bytes statusDeal(const Snapshot& s);
Bytes statusFlower(const Snapshot& s);
Bytes statusPlay(const Snapshot& s);

} // namespace qmtest::mj_zivized
