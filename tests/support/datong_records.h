#pragma once
// The DaTong game's server records (main command 200) as a game server writes them: every field poked
// at its byte offset from the record tables into a buffer of the record's size, with no use of the
// client's decoders.
#include <cstdint>
#include <vector>

#include "tests/support/k510_records.h"

namespace qmtest::datong {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

Bytes modeConfig(int32_t ready, int32_t out, int32_t result); // 100, 12
// Sub 101 (129 bytes).
Bytes dispatchCard(int32_t revealedIndex, int32_t firstHolder, int32_t secondHolder, int32_t startChair,
                   uint8_t revealed, const Bytes (&hands)[4], const uint8_t (&counts)[4]);
Bytes roomScores(const int64_t (&totals)[4]);                     // 102, 32
Bytes beginOutCard(int32_t current, int32_t seconds);              // 103, 8
Bytes outCard(int32_t out, int32_t current, int32_t seconds, int32_t rank, int32_t turnScore, uint8_t type,
              const Bytes& cards);                                 // 104, 22 + cards
Bytes outBomb(uint16_t chair, int64_t bonus, const int64_t (&totals)[4]); // 105, 44
Bytes passCard(bool newRound, int32_t turnScore, int32_t current, int32_t passChair, int32_t seconds); // 106, 17
Bytes userScore(uint16_t chair, int32_t points);                   // 107, 8
Bytes setTrustee(bool on, int32_t chair);                          // 108, 5
Bytes friendCards(const Bytes& cards);                             // 109, 28

// Sub 110 (216 bytes).
struct LeftCards {
    Bytes cards[4];
    uint8_t marks[4][16] = {};
    int64_t bonus[4] = {};
    uint8_t jump[4] = {};
    int32_t endKind = 0;
};
Bytes leftCards(const LeftCards& l);

// Sub 111 (189 bytes).
struct Balance {
    int64_t base = 1;
    int32_t kind = 1;
    int32_t points[4] = {};
    int64_t bomb[4] = {};
    int64_t bonus[4] = {};
    int64_t total[4] = {};
    int32_t order[4] = {-1, -1, -1, -1};
    uint8_t sweep[4] = {};
    uint8_t bankrupt[4] = {};
    int64_t room[4] = {};
};
Bytes balance(const Balance& b);

// The scene state of a playing table (status 102, 200 bytes).
struct StatusPlay {
    int32_t state = 4;
    int32_t seconds = 15;
    Bytes hand;
    uint8_t left[4] = {27, 27, 27, 27};
    int32_t current = 0;
    int32_t first = -1;
    int32_t second = -1;
    int32_t turnOut = -1;
    int32_t turnScore = 0;
    uint8_t turnType = 0;
    Bytes turn;
    int32_t points[4] = {};
    Bytes partner;
    int64_t bonus[4] = {};
    int64_t room[4] = {};
    uint8_t trustee[4] = {};
};
Bytes statusPlay(const StatusPlay& s);

} // namespace qmtest::datong
