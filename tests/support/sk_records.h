#pragma once
// The SK game's server records (main command 200) as a game server writes them: every field poked at its
// byte offset from the record tables into a buffer of the record's size, with no use of the client's
// decoders, so a wrong offset on either side shows as a failing test.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/k510_records.h"

namespace qmtest::sk {

using Bytes = std::vector<uint8_t>;
using qmtest::k510::Rec; // the same offset writer serves every game's records

constexpr uint16_t kMain = 200;

// Sub 100 (132 bytes): hands by chair (each up to 27 cards) and the counts; steps in hundredths.
Bytes dispatchCard(uint8_t revealed, int32_t position, int32_t firstHolder, int32_t secondHolder,
                   int32_t firstChair, const Bytes (&hands)[4], const uint8_t (&counts)[4],
                   uint8_t dealStep = 5, uint8_t handStep = 20, uint8_t endDelay = 80);
Bytes swapRoomScore(const int64_t (&totals)[4]);       // sub 101, 32 bytes
Bytes beginOutCard(uint32_t current, int32_t seconds); // sub 102, 8 bytes
Bytes outCard(uint32_t out, uint32_t current, int32_t seconds, int32_t rank, const Bytes& cards); // 103
Bytes passCard(uint32_t current, uint32_t pass, int32_t seconds, bool newRound); // sub 104, 13 bytes
Bytes setTrustee(bool on, uint32_t chair);                                       // sub 105, 5 bytes
Bytes friendCards(const Bytes& cards);                                           // sub 106, 28 bytes
Bytes leftCards(const Bytes (&hands)[4], int32_t endKind);                       // sub 107, 116 bytes

struct Balance {
    int64_t baseScore = 1;
    int32_t kind = 1;
    int64_t total[4] = {};
    int32_t order[4] = {-1, -1, -1, -1};
    uint8_t bankrupt[4] = {};
    int64_t roomTotal[4] = {};
    int32_t points[4] = {};
    int64_t bonus[4] = {};
    int64_t score[4] = {};
};
Bytes balance(const Balance& b); // sub 108, 185 bytes

Bytes userScore(uint16_t chair, int32_t points, uint32_t fives, uint32_t tens,
                uint32_t kings);                                     // 109, 20 bytes
Bytes int32Record(int32_t v);                                        // subs 110, 111
Bytes bombBonus(const Bytes (&bombs)[4], const int64_t (&bonus)[4]); // sub 112, 144 bytes
Bytes nobombNotify(const uint8_t (&flags)[4]);                       // sub 113, 4 bytes
Bytes bombScore(int64_t win, int64_t lose, int64_t cont);            // sub 115, 24 bytes
Bytes outBonusBomb(int64_t bonus, uint16_t chair, int32_t cai);      // sub 116, 16 bytes
Bytes userCai(uint32_t chair, uint32_t count);                       // sub 117, 8 bytes
Bytes privateRule(int32_t seconds, int32_t option);                  // sub 300, 8 bytes
Bytes statusFree(int32_t seconds, int32_t option);                   // status 0, 26 bytes

struct StatusPlay {
    int32_t phase = 3;
    int32_t seconds = 15;
    Bytes hand;
    uint8_t counts[4] = {27, 27, 27, 27};
    int32_t current = 0;
    int32_t firstOut = -1;
    int32_t secondOut = -1;
    int32_t lastOut = -1;
    Bytes table;
    Bytes friendCards;
    int64_t roomTotal[4] = {};
    uint8_t trustee[4] = {};
    int32_t cai[4] = {};
    int32_t turnScore = 0;
    int32_t points[4] = {};
    uint32_t counters[4][3] = {};
    int64_t win = 1, lose = 1, cont = 0;
    int32_t ruleSeconds = 0, ruleOption = 0;
};
Bytes statusPlay(const StatusPlay& s); // status 102, 372 bytes

} // namespace qmtest::sk
