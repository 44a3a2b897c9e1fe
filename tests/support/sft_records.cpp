/*
 * Writes the records of two related card games, each in its own namespace, after a set of builders
 * that both share with a third game. Every builder appends to an empty buffer and returns it, so
 * the sequence of writes fixes each offset, and a field can't be moved without shifting the ones
 * behind it. Card lists go into fixed fields, which keeps a record's length the same however many
 * cards it holds. Signed values are cast to unsigned before writing, which keeps their bits: -5
 * goes out as FB FF FF FF.
 */
#include "tests/support/sft_records.h"

#include <cstring>

namespace qmtest::sft {
namespace {

using namespace write;

// Lets a test send a count that disagrees with its list: any value but 0xFF is written as given,
// and 0xFF stands for the list's size.
uint8_t CountOf(uint8_t count, const Cards& cards) {
    return count == 0xFF ? static_cast<uint8_t>(cards.size()) : count;
}

} // namespace

// Appends exactly `field` bytes: a short list is padded with zeros and a long one is cut. With 27
// slots, 3 cards are followed by 24 zeros. A count taken from cards.size() elsewhere is not cut
// along with the list.
void putCards(Bytes& b, const Cards& cards, size_t field) {
    for (size_t i = 0; i < field; ++i)
        b.push_back(i < cards.size() ? cards[i] : 0);
}

// Takes 11 + 2 * field bytes: 119 with 54 slots, 65 with 27. The play's count comes from turnCards
// itself, but the hand's count comes from `counts`, so a caller that fills `hand` alone sends a
// zero count for it.
void putTableAndHands(Bytes& b, const PerChair<uint8_t>& trustee, uint16_t turnChair, const Cards& turnCards,
                      const Cards& hand, const PerChair<uint8_t>& counts, size_t field) {
    for (uint8_t t : trustee)
        put8(b, t);
    put16(b, turnChair);
    put8(b, static_cast<uint8_t>(turnCards.size()));
    putCards(b, turnCards, field);
    putCards(b, hand, field);
    for (uint8_t c : counts)
        put8(b, c);
}

Bytes trustee(uint16_t chair, bool on) {
    Bytes b;
    put16(b, chair);
    put8(b, on ? 1 : 0);
    return b;
}

Bytes winScore(const PerChair<int32_t>& scores) {
    Bytes b;
    put32s(b, scores);
    return b;
}

Bytes drawCard(const PerChair<uint8_t>& cards) { return Bytes(cards.begin(), cards.end()); }

Bytes swapRoomScore(const PerChair<int64_t>& scores) {
    Bytes b;
    for (int64_t s : scores)
        put64(b, static_cast<uint64_t>(s));
    return b;
}

Bytes statusFree(uint16_t chair) {
    Bytes b;
    put16(b, chair);
    return b;
}

Bytes dispatch(int32_t deckPosition, uint8_t drawn, uint16_t first, const PerChair<Cards>& hands,
               const PerChair<uint8_t>* counts, size_t field) {
    Bytes b;
    put32(b, static_cast<uint32_t>(deckPosition));
    put8(b, drawn);
    put16(b, first);
    for (const Cards& h : hands)
        putCards(b, h, field);
    // With counts given, a test can send empty rows and still state how many cards those chairs
    // hold. Without them each chair gets the size of its own row.
    for (int c = 0; c < 4; ++c)
        put8(b, counts ? (*counts)[c] : static_cast<uint8_t>(hands[c].size()));
    return b; // 227 with 54 slots, 119 with 27
}

namespace dy {

Bytes outCard(const OutCard& m) {
    Bytes b;
    put8(b, CountOf(m.count, m.cards));
    put8(b, 0);
    put8(b, m.mayPass ? 1 : 0);
    put16(b, m.player);
    put16(b, m.current);
    zeros(b, 4);
    put8(b, m.seconds);
    zeros(b, 3);
    put32(b, static_cast<uint32_t>(m.turnScore));
    put32(b, static_cast<uint32_t>(m.tribute));
    put16(b, m.finished);
    put16(b, m.first);
    put16(b, m.second);
    zeros(b, 4);
    putCards(b, m.cards);
    put32s(b, m.tributeTotal);
    return b; // 103
}

// The first 19 bytes are laid out as in the cssk passCard, and mayPass is the one byte added at
// the end.
Bytes passCard(bool newTurn, uint16_t current, uint16_t passer, int32_t turnScore, uint8_t seconds,
               bool mayPass) {
    Bytes b;
    put8(b, newTurn ? 1 : 0);
    put16(b, current);
    put16(b, passer);
    put32(b, static_cast<uint32_t>(turnScore));
    put8(b, 0);
    put8(b, seconds);
    zeros(b, 8);
    put8(b, mayPass ? 1 : 0);
    return b; // 20
}

Bytes conclude(const Conclude& m) {
    Bytes b;
    put8(b, 0);
    put32(b, static_cast<uint32_t>(m.baseScore));
    put32s(b, m.coins);
    zeros(b, 2);
    for (uint16_t c : m.order)
        put16(b, c);
    put32s(b, m.total);
    put32s(b, m.score);
    put32s(b, m.bonus);
    put32s(b, m.tribute);
    for (uint8_t f : m.bankrupt)
        put8(b, f);
    return b; // 99
}

Bytes firstOut(uint8_t seconds) { return {seconds, 0}; }

Bytes config(float fly, float deckStep, float handStep, uint8_t outSeconds) {
    Bytes b;
    zeros(b, 4);
    putFloat(b, fly);
    putFloat(b, deckStep);
    putFloat(b, handStep);
    put8(b, outSeconds);
    zeros(b, 8);
    return b; // 25
}

Bytes statusPlay(const StatusPlay& m) {
    Bytes b;
    zeros(b, 4);
    put16(b, m.current);
    put8(b, m.seconds);
    zeros(b, 3);
    put16(b, m.finished);
    zeros(b, 8);
    // The fields above fill 20 bytes, the same lead as in the cssk snapshot. With 54 slots this
    // stretch ends at 139, where roomScore begins.
    putTableAndHands(b, m.trustee, m.turnChair, m.turnCards, m.hand, m.counts, 54);
    for (int64_t s : m.roomScore)
        put64(b, static_cast<uint64_t>(s));
    put32(b, static_cast<uint32_t>(m.phase));
    put32s(b, m.winScore);
    put32(b, static_cast<uint32_t>(m.turnScore));
    put32s(b, m.tributeTotal);
    for (uint8_t p : m.mayPass)
        put8(b, p);
    return b; // 215
}

} // namespace dy

namespace py {

Bytes outCard(const OutCard& m) {
    Bytes b;
    put8(b, CountOf(m.count, m.cards));
    // The next chair comes before the player here, the reverse of the dy record, so the two can't
    // share a writer.
    put16(b, m.current);
    put8(b, m.fei ? 1 : 0);
    put8(b, m.normal ? 1 : 0);
    put16(b, m.player);
    put32(b, static_cast<uint32_t>(m.turnScore));
    put16(b, m.finished);
    put16(b, m.firstScore);
    zeros(b, 2);
    put8(b, m.seconds);
    zeros(b, 3);
    put32(b, static_cast<uint32_t>(m.tribute));
    put16(b, m.first);
    put16(b, m.second);
    zeros(b, 4);
    for (uint8_t f : m.feiAllowed)
        put8(b, f);
    putCards(b, m.cards);
    put32s(b, m.tributeTotal);
    return b; // 107
}

Bytes passCard(const PassCard& m) {
    Bytes b;
    put8(b, m.newTurn ? 1 : 0);
    put16(b, m.current);
    put16(b, m.passer);
    put32(b, static_cast<uint32_t>(m.turnScore));
    put8(b, m.normal ? 1 : 0);
    put8(b, m.seconds);
    zeros(b, 3);
    put8(b, m.firstScoreShown ? 1 : 0);
    put16(b, m.firstScore);
    zeros(b, 2);
    return b; // 19
}

Bytes conclude(const Conclude& m) {
    Bytes b;
    put8(b, m.kind);
    put8(b, 0);
    put32(b, static_cast<uint32_t>(m.baseScore));
    put32s(b, m.coins);
    put32s(b, m.bonus);
    put16(b, m.finished);
    for (uint16_t c : m.order)
        put16(b, c);
    put32s(b, m.total);
    put32s(b, m.score);
    return b; // 80
}

// There is no deck position or drawn byte in this record, so the hands start at offset 2 instead
// of 7 and the shared dispatch doesn't fit.
Bytes dispatch(uint16_t first, const PerChair<Cards>& hands, const PerChair<uint8_t>* counts) {
    Bytes b;
    put16(b, first);
    for (const Cards& h : hands)
        putCards(b, h);
    for (int c = 0; c < 4; ++c)
        put8(b, counts ? (*counts)[c] : static_cast<uint8_t>(hands[c].size()));
    return b; // 222
}

Bytes showKings(const PerChair<int32_t>& tribute, const PerChair<Cards>& shown) {
    Bytes b;
    put32s(b, tribute);
    // All four counts come before the first card. Rows start at 20 + 54 * c, so chair 3's row is
    // at 182 and ends at 236, where the closing zeros begin.
    for (const Cards& s : shown)
        put8(b, static_cast<uint8_t>(s.size()));
    for (const Cards& s : shown)
        putCards(b, s);
    zeros(b, 4);
    return b; // 240
}

Bytes firstOut(uint8_t seconds) { return {seconds}; }

Bytes friedCards(const Cards& cards, uint16_t chair, uint8_t count) {
    Bytes b;
    putCards(b, cards);
    put8(b, CountOf(count, cards));
    put16(b, chair);
    return b; // 57
}

Bytes config(float deckStep, float handStep, uint8_t outSeconds) {
    Bytes b;
    putFloat(b, deckStep);
    putFloat(b, handStep);
    put8(b, outSeconds);
    return b; // 9
}

Bytes statusPlay(const StatusPlay& m) {
    Bytes b;
    zeros(b, 4);
    put16(b, m.current);
    put8(b, m.seconds);
    zeros(b, 3);
    put16(b, m.finished);
    zeros(b, 8);
    // The shared putTableAndHands can't be used: firstScore and 12 zeros part the flags from the
    // turn chair, and 54 zeros part the two card lists.
    for (uint8_t t : m.trustee)
        put8(b, t);
    // Four bytes wide here, though outCard and passCard carry firstScore in two.
    put32(b, static_cast<uint32_t>(m.firstScore));
    zeros(b, 12);
    put16(b, m.turnChair);
    put8(b, static_cast<uint8_t>(m.turnCards.size()));
    putCards(b, m.turnCards);
    zeros(b, 54);
    putCards(b, m.hand);
    for (uint8_t c : m.counts)
        put8(b, c);
    putCards(b, m.partner);
    for (int64_t s : m.roomScore)
        put64(b, static_cast<uint64_t>(s));
    put32(b, static_cast<uint32_t>(m.phase));
    return b; // 299
}

} // namespace py

} // namespace qmtest::sft
