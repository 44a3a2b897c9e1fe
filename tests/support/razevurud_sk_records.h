#pragma once
// RazevUrud SK's server records (main command 200) and scene-state records as a game server writes
// them, field by field from the record tables, without the client's decoders. Packed, little-endian.
// The records the shedding template reads alike are the SFT games' (tests/support/sft_records.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/sft_records.h"

namespace qmtest::cssk {

using sft::Bytes;
using sft::Cards;
using sft::kNone;
using sft::PerChair;

struct OutCard { // sub 101, 79 bytes
    Cards cards;
    uint8_t count = 0xFF; // 0xFF: the size of cards
    uint16_t player = 0, current = kNone;
    uint8_t seconds = 15;
    int32_t turnScore = 0;
    uint16_t finished = 0, first = kNone, second = kNone;
    PerChair<int32_t> tribute{};
    uint8_t line = 0;
};
Bytes outCard(const OutCard& m);
Bytes passCard(bool trickOver, uint16_t current, uint16_t passer, int32_t turnScore, uint8_t seconds); // 102
struct Conclude { // sub 103, 326 bytes
    int32_t baseScore = 0;
    PerChair<int32_t> roomScore{};
    PerChair<uint16_t> order{kNone, kNone, kNone, kNone};
    uint8_t winChair = 0, resultType = 0;
    PerChair<int32_t> score{}, tribute{}, gold{};
    PerChair<Cards> left, shoot;
};
Bytes conclude(const Conclude& m);
using sft::drawCard;      // 111
using sft::swapRoomScore; // 112
using sft::trustee;       // 104
using sft::winScore;      // 105
// Sub 113 (hands of 27 slots); counts default to the sizes of the hands.
inline Bytes dispatch(int32_t deckPosition, uint8_t turned, uint16_t first, const PerChair<Cards>& hands,
                      const PerChair<uint8_t>* counts = nullptr) {
    return sft::dispatch(deckPosition, turned, first, hands, counts, 27);
}
Bytes firstOut(uint8_t seconds); // 115
Bytes config(float fly, float deckStep, float handStep, uint8_t seconds, float resultDelay); // 117
Bytes otherSameCard(int32_t a, int32_t b, uint8_t card, int32_t seconds);                   // 118
Bytes checkSome(bool flag, const PerChair<int32_t>& amounts);                              // 119
Bytes friedCards(const Cards& cards, uint16_t chair, uint8_t count = 0xFF);                  // 120
Bytes bombCount(const PerChair<std::array<int32_t, 9>>& counts);                           // 121
using sft::statusFree;
struct StatusPlay { // 364 bytes
    uint16_t current = kNone;
    uint8_t seconds = 15;
    PerChair<uint8_t> trustee{};
    uint16_t turnChair = kNone;
    Cards turnCards;
    Cards hand;
    PerChair<uint8_t> counts{};
    Cards friendCards;
    PerChair<int64_t> roomScore{};
    int32_t stage = 5;
    PerChair<int32_t> tribute{};
    PerChair<std::array<int32_t, 9>> bombs{};
};
Bytes statusPlay(const StatusPlay& m);

} // namespace qmtest::cssk
