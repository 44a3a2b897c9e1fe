#pragma once
// RaroRuz mahjong's own server records (main command 200 and its snapshots) as its game server writes
// them, byte by byte from the record tables. Its win record is laid out as RirOdaz's (huResultValues).
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/mahjong_records.h"
#include "tests/support/mj_rirodaz_records.h"

namespace qmtest::mj {

// Sub 101 (22 bytes).
Bytes raroRuzGameStart(uint16_t banker, uint8_t emptyWind, uint16_t facing, uint8_t magic,
                       uint8_t task = 255);
// Sub 109 (303 bytes).
struct RaroRuzEnd {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t provider = kNone, contract = kNone;
    uint8_t tile = 0;
    uint32_t flags[4] = {};
    uint8_t bankrupt[4] = {};
    uint16_t huTotal[4] = {};
    std::array<uint16_t, 10> huItems[4] = {};
    std::array<uint8_t, 14> taiItems[4] = {};
    std::vector<uint8_t> hands[4];
    int32_t score[4] = {};
    int64_t baseScore = 0;
    int64_t gold[4] = {};
};
Bytes raroRuzGameEnd(const RaroRuzEnd& e);
// Snapshots of statuses 101 to 104 (20, 35, 73 and 452 bytes), from the template's Snapshot fields and
// the seats' empty wind, facing chair and the magic tile.
struct RaroRuzSeats {
    uint8_t emptyWind = 0;
    uint16_t facing = kNone;
    uint8_t magic = 0xFF;
};
Bytes raroRuzStatusDice(const Snapshot& s, const RaroRuzSeats& seats);
Bytes raroRuzStatusDeal(const Snapshot& s, const RaroRuzSeats& seats);
Bytes raroRuzStatusFlower(const Snapshot& s, const RaroRuzSeats& seats);
Bytes raroRuzStatusPlay(const Snapshot& s, const RaroRuzSeats& seats);

} // namespace qmtest::mj
