#pragma once
// The DoubleBuckle game's server records (main command 200) as a game server writes them: every field
// poked at its byte offset from the record tables into a buffer of the record's size, with no use of the
// client's decoders. The records shaped as the SK game's are written by tests/support/sk_records.
#include <cstdint>
#include <vector>

#include "tests/support/sk_records.h"

namespace qmtest::doublebuckle {

using Bytes = std::vector<uint8_t>;
using qmtest::sk::Balance;

constexpr uint16_t kMain = 200;

// Sub 100 (129 bytes): the light card, its place in the pile, its receiver and the holder of its second
// copy, the first chair dealt to, the hands by chair (each up to 27 cards) and the counts.
Bytes dispatchCard(uint8_t light, int32_t index, int32_t receiver, int32_t holder, int32_t startChair,
                   const Bytes (&hands)[4], const uint8_t (&counts)[4]);
Bytes outCard(uint32_t out, uint32_t next, int32_t seconds, int32_t rank, const Bytes& cards); // 103, 44
Bytes modeConfig(uint32_t mode, uint32_t ready = 15, uint32_t out = 15, uint32_t balance = 15); // 111, 16
Bytes outBonusBomb(int64_t bonus, uint16_t chair);                                              // 116, 10

// The scene state of a playing table (status 102, 348 bytes).
struct StatusPlay {
    uint32_t phase = 3;
    int32_t seconds = 15;
    Bytes hand;
    uint8_t counts[4] = {27, 27, 27, 27};
    int32_t current = 0;
    int32_t firstOut = -1;
    int32_t secondOut = -1;
    int32_t lastOut = -1;
    Bytes turn;
    Bytes partner;
    int64_t roomScores[4] = {};
    uint8_t trustee[4] = {};
    int32_t turnScore = 0;
    uint32_t points[4] = {};
    uint32_t counters[4][3] = {};
    int64_t board[3] = {1, 1, 0};
    Bytes recorder;
};
Bytes statusPlay(const StatusPlay& s);

} // namespace qmtest::doublebuckle
