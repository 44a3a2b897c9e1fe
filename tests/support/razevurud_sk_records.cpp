/*
 * Builds one card game's packed records by appending fields to a growing buffer, so the order of
 * the writes is the layout and a field's offset is the sum of the sizes before it. Adding,
 * dropping or resizing a write moves all that follows it. The field writers come from sft::write,
 * and the snapshot of play takes its middle from sft::putTableAndHands. Stretches with no value
 * from the caller are mostly zeros, which hold the later offsets in place.
 */
#include "tests/support/razevurud_sk_records.h"

namespace qmtest::cssk {
namespace {

using namespace sft::write;

// Hands and rows of this game are 27 slots.
void putCards(Bytes& b, const Cards& cards, size_t field = 27) { sft::putCards(b, cards, field); }

} // namespace

Bytes outCard(const OutCard& m) {
    Bytes b;
    // 0xFF asks for the real size: three cards then write 3. A count of 5 with the same three
    // cards writes 5 and leaves the card field as it is.
    put8(b, m.count == 0xFF ? static_cast<uint8_t>(m.cards.size()) : m.count);
    zeros(b, 1);
    put16(b, m.player);
    put16(b, m.current);
    zeros(b, 4);
    put8(b, m.seconds);
    zeros(b, 3);
    put32(b, static_cast<uint32_t>(m.turnScore));
    zeros(b, 4);
    put16(b, m.finished);
    put16(b, m.first);
    put16(b, m.second);
    zeros(b, 4);
    putCards(b, m.cards);
    put32s(b, m.tribute);
    put8(b, m.line);
    zeros(b, 3);
    return b; // 79
}

Bytes passCard(bool trickOver, uint16_t current, uint16_t passer, int32_t turnScore, uint8_t seconds) {
    Bytes b;
    put8(b, trickOver ? 1 : 0);
    put16(b, current);
    put16(b, passer);
    put32(b, static_cast<uint32_t>(turnScore));
    zeros(b, 1);
    put8(b, seconds);
    zeros(b, 8);
    return b; // 19
}

Bytes conclude(const Conclude& m) {
    Bytes b;
    zeros(b, 1);
    put32(b, static_cast<uint32_t>(m.baseScore));
    put32s(b, m.roomScore);
    zeros(b, 6);
    for (uint16_t c : m.order)
        put16(b, c);
    put8(b, m.winChair);
    zeros(b, 1);
    put8(b, m.resultType);
    put32s(b, m.score);
    put32s(b, m.tribute);
    put32s(b, m.gold);
    zeros(b, 16);
    for (const Cards& c : m.left)
        put8(b, static_cast<uint8_t>(c.size()));
    for (const Cards& c : m.left)
        putCards(b, c);
    for (const Cards& c : m.shoot)
        putCards(b, c);
    // The shoot counts follow their cards, while the left counts come ahead of theirs: left counts
    // at 102, left cards at 106, shoot cards at 214, these counts at 322.
    for (const Cards& c : m.shoot)
        put8(b, static_cast<uint8_t>(c.size()));
    return b; // 326
}

Bytes firstOut(uint8_t seconds) { return Bytes{seconds}; }

Bytes config(float fly, float deckStep, float handStep, uint8_t seconds, float resultDelay) {
    Bytes b;
    zeros(b, 4);
    putFloat(b, fly);
    putFloat(b, deckStep);
    putFloat(b, handStep);
    put8(b, seconds);
    putFloat(b, 0.1f);
    putFloat(b, 0.2f);
    putFloat(b, resultDelay);
    return b; // 29
}

Bytes otherSameCard(int32_t a, int32_t b32, uint8_t card, int32_t seconds) {
    Bytes b;
    put32(b, static_cast<uint32_t>(a));
    put32(b, static_cast<uint32_t>(b32));
    put8(b, card);
    put32(b, static_cast<uint32_t>(seconds));
    return b; // 13
}

Bytes checkSome(bool flag, const PerChair<int32_t>& amounts) {
    Bytes b;
    put8(b, flag ? 1 : 0);
    put32s(b, amounts);
    return b; // 17
}

Bytes friedCards(const Cards& cards, uint16_t chair, uint8_t count) {
    Bytes b;
    putCards(b, cards);
    put8(b, count == 0xFF ? static_cast<uint8_t>(cards.size()) : count);
    put16(b, chair);
    return b; // 30
}

Bytes bombCount(const PerChair<std::array<int32_t, 9>>& counts) {
    Bytes b;
    zeros(b, 36);
    // Entry k of chair c lands at 36 + 36 * c + 4 * k, so entry 3 of chair 2 is at 120.
    for (const auto& chair : counts)
        for (int32_t v : chair)
            put32(b, static_cast<uint32_t>(v));
    return b; // 180
}

Bytes statusPlay(const StatusPlay& m) {
    Bytes b;
    zeros(b, 4);
    put16(b, m.current);
    put8(b, m.seconds);
    // These zeros bring the shared stretch to offset 20. With 27 slots it takes 65 bytes, so
    // friendCards starts at 85.
    zeros(b, 13);
    sft::putTableAndHands(b, m.trustee, m.turnChair, m.turnCards, m.hand, m.counts, 27);
    putCards(b, m.friendCards);
    for (int64_t s : m.roomScore)
        put64(b, static_cast<uint64_t>(s));
    put32(b, static_cast<uint32_t>(m.stage));
    zeros(b, 20);
    put32s(b, m.tribute);
    zeros(b, 36);
    for (const auto& chair : m.bombs)
        for (int32_t v : chair)
            put32(b, static_cast<uint32_t>(v));
    return b; // 364
}

} // namespace qmtest::cssk
