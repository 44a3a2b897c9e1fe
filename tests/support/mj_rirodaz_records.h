#pragma once
// RirOdaz mahjong's own server records (main command 200 and its snapshots) as its game server writes
// them, byte by byte from the record tables; the records it shares with the template come from
// mahjong_records.h.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/mahjong_records.h"

namespace qmtest::mj {

// Sub 101 with the magic tile in byte 11.
Bytes rirOdazGameStart(uint16_t banker, uint8_t magic, uint8_t task = 255);
// Sub 108 of RirOdaz and RaroRuz (87 bytes): a 16-bit value a chair and no voice bytes.
struct HuValues {
    uint16_t provider = kNone;
    uint8_t tile = 0;
    uint16_t value[4] = {};
    uint32_t flags[4] = {};
    std::vector<uint8_t> hands[4];
};
Bytes huResultValues(const HuValues& h);
// Sub 109 (243 bytes).
struct RirOdazEnd {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t provider = kNone, contract = kNone;
    uint8_t tile = 0;
    uint32_t flags[4] = {};
    uint8_t bankrupt[4] = {};
    uint16_t huTotal[4] = {};
    std::array<uint16_t, 7> huItems[4] = {};
    std::array<uint8_t, 6> taiItems[4] = {};
    std::vector<uint8_t> hands[4];
    int32_t score[4] = {};
    int64_t baseScore = 0;
    int64_t gold[4] = {};
};
Bytes rirOdazGameEnd(const RirOdazEnd& e);
// Snapshots: the template's dice, deal and flower snapshots with the magic tile in their spare byte,
// and the playing snapshot of 415 bytes (no flowers).
Bytes rirOdazStatusDice(const Snapshot& s, uint8_t magic);
Bytes rirOdazStatusDeal(const Snapshot& s, uint8_t magic);
Bytes rirOdazStatusFlower(const Snapshot& s, uint8_t magic);
Bytes rirOdazStatusPlay(const Snapshot& s, uint8_t magic);

} // namespace qmtest::mj
