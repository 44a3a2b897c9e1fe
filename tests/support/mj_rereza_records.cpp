/*
 * Builds RereZa records and snapshots from plain values, using its own little-endian writers so
 * that the expected bytes do not depend on other helpers. Each builder appends fields in wire
 * order to a new vector and returns it; reordering two calls changes the layout even when the
 * length stays the same. Variable lists become a count plus a zero-padded field, except in
 * startSend, whose tiles run to the end of the record. The dice and deal snapshots share one
 * prefix, while the flower and playing snapshots write their own.
 */
#include "tests/support/mj_rereza_records.h"

namespace qmtest::xj {
namespace {

void put8(Bytes& b, uint8_t v) { b.push_back(v); }
// Low byte first whatever the host's byte order: 0x1234 goes out as 34 12.
void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(Bytes& b, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Writes exactly field bytes: a short list is filled up with zeros and tiles past the field are
// dropped. Two tiles in a field of 8 give those two and six zeros.
void putTiles(Bytes& b, const Tiles& tiles, std::size_t field) {
    for (std::size_t i = 0; i < field; ++i)
        b.push_back(i < tiles.size() ? tiles[i] : 0);
}
// Writes the four counts together and then the four padded rows, 4 + 4 * field bytes, so a field
// of 8 takes 36. A count is the list's full size, not the number of tiles that fit, so keep each
// row within field or the two disagree.
void putRows(Bytes& b, const std::array<Tiles, 4>& rows, std::size_t field) {
    for (const Tiles& r : rows)
        put8(b, static_cast<uint8_t>(r.size()));
    for (const Tiles& r : rows)
        putTiles(b, r, field);
}

} // namespace

// The caller sets the base score, three times and the test switch; bytes 8, 10 and 13 are fixed at
// 1, 20 and 1.
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t discardTime, uint8_t operateTime, uint8_t testSwitch) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, 1);
    put8(b, readyTime);
    put8(b, 20);
    put8(b, discardTime);
    put8(b, operateTime);
    put8(b, 1);
    put8(b, testSwitch);
    return b;
}

// The two magic bytes are always present, at offsets 15 and 16, and the defaults of 0xFF are
// written like any other value. The dice fill the last four bytes.
Bytes gameStart(const Start& s) {
    Bytes b;
    put64(b, static_cast<uint64_t>(s.baseScore));
    put8(b, s.showBaseScore);
    put16(b, s.banker);
    put8(b, s.task);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.showRoundWind);
    put8(b, s.magic[0]);
    put8(b, s.magic[1]);
    for (uint8_t d : s.dice)
        put8(b, d);
    return b;
}

// With no padding the length follows the hand: 13 tiles make 14 bytes.
Bytes startSend(const Tiles& tiles) {
    Bytes b;
    put8(b, static_cast<uint8_t>(tiles.size()));
    b.insert(b.end(), tiles.begin(), tiles.end());
    return b;
}

// The single count is that of the flowers, and newTiles carries none, so pass as many new tiles as
// flowers if a reader is to use the count for both.
Bytes replaceCard(uint16_t chair, const Tiles& newTiles, const Tiles& flowers) {
    Bytes b;
    put16(b, chair);
    put8(b, static_cast<uint8_t>(flowers.size()));
    putTiles(b, newTiles, 8);
    putTiles(b, flowers, 8);
    return b;
}

// The own hand has no count of its own; its length has to agree with the handCount entry of the
// receiving chair.
Bytes startOut(uint16_t current, uint8_t mask, std::array<uint8_t, 4> handCount, const Tiles& ownHand,
               const std::array<Tiles, 4>& flowers, uint16_t tai) {
    Bytes b;
    put16(b, current);
    put8(b, mask);
    for (uint8_t n : handCount)
        put8(b, n);
    putTiles(b, ownHand, 14);
    putRows(b, flowers, 8);
    put16(b, tai);
    return b;
}

Bytes outCard(uint16_t chair, uint8_t tile, uint8_t slot) {
    Bytes b;
    put16(b, chair);
    put8(b, tile);
    put8(b, slot);
    put8(b, 0);
    return b;
}

Bytes sendCard(uint16_t current, uint8_t tile, uint8_t mask, uint16_t tai) {
    Bytes b;
    put16(b, current);
    put8(b, tile);
    put8(b, mask);
    put8(b, 0);
    put8(b, 0);
    put16(b, tai);
    return b;
}

Bytes operateNotify(uint16_t chair, uint8_t mask, uint8_t tile, uint16_t tai) {
    Bytes b;
    put16(b, chair);
    put8(b, mask);
    put8(b, tile);
    put16(b, tai);
    return b;
}

// The four tiles are copied as given, so for a three-tile weave the caller chooses what the last
// byte holds.
Bytes operateResult(uint16_t op, uint16_t provider, uint8_t code, uint8_t weaveIndex, std::array<uint8_t, 4> tiles) {
    Bytes b;
    put16(b, op);
    put16(b, provider);
    put8(b, code);
    put8(b, weaveIndex);
    for (uint8_t t : tiles)
        put8(b, t);
    return b;
}

Bytes huResult(uint16_t winner, uint16_t provider, uint8_t tile, uint32_t flags) {
    Bytes b;
    put16(b, winner);
    put16(b, provider);
    put8(b, tile);
    put32(b, flags);
    return b;
}

// The fixed head is 16 bytes, then come 4 bankrupt flags, 48 tai bytes, 60 for the hands, 16 for
// scores, 8 for the base score and 32 for gold, 184 in all.
Bytes gameEnd(const End& e) {
    Bytes b;
    put8(b, e.taskDone);
    put8(b, e.endKind);
    put16(b, e.winner);
    put16(b, e.provider);
    put16(b, e.chengbao);
    put8(b, 0);
    put8(b, 0);
    put8(b, e.tile);
    put8(b, 0);
    put32(b, e.flags);
    for (uint8_t f : e.bankrupt)
        put8(b, f);
    for (const auto& t : e.tai)
        for (uint8_t v : t)
            put8(b, v);
    putRows(b, e.hands, 14);
    // The cast keeps the two's complement bits, so a loss of 5 is written as FB FF FF FF.
    for (int32_t s : e.score)
        put32(b, static_cast<uint32_t>(s));
    put64(b, static_cast<uint64_t>(e.baseScore));
    for (int64_t g : e.gold)
        put64(b, static_cast<uint64_t>(g));
    return b;
}

Bytes trustee(uint16_t chair, bool on) {
    Bytes b;
    put16(b, chair);
    put8(b, on ? 1 : 0);
    return b;
}

Bytes recycleMagic(uint16_t chair, uint8_t real, uint8_t handSlot, uint8_t position, uint8_t weaveIndex, uint8_t mask,
                   uint8_t tile, uint16_t tai) {
    Bytes b;
    put16(b, chair);
    put8(b, real);
    put8(b, handSlot);
    put8(b, position);
    put8(b, weaveIndex);
    put8(b, mask);
    put8(b, tile);
    put16(b, tai);
    return b;
}

Bytes statusFree(int64_t baseScore, bool showBaseScore, bool showRoundWind) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, showBaseScore);
    put8(b, 0);
    put8(b, 0);
    put8(b, showRoundWind);
    return b;
}

namespace {

// Statuses 101 and 102 share their first 22 bytes.
Bytes startOfDeal(const Snapshot& s) {
    // The done byte must stay last here, because statusDeal appends the hand directly after it, at
    // offset 22.
    Bytes b;
    put64(b, static_cast<uint64_t>(s.baseScore));
    put8(b, s.showBaseScore);
    put16(b, s.banker);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, s.magic[0]);
    put8(b, s.magic[1]);
    put8(b, s.task);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.showRoundWind);
    put8(b, s.done);
    return b;
}

} // namespace

Bytes statusDice(const Snapshot& s) { return startOfDeal(s); }

// Adds a count and a 14-byte field to the shared prefix, giving 37 bytes for any hand of up to 14
// tiles.
Bytes statusDeal(const Snapshot& s) {
    Bytes b = startOfDeal(s);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 14);
    return b;
}

// Not built on startOfDeal: the flower chair comes between banker and dice, and leftCount takes
// the place of the done byte. The length is 75 bytes.
Bytes statusFlower(const Snapshot& s) {
    Bytes b;
    put64(b, static_cast<uint64_t>(s.baseScore));
    put8(b, s.showBaseScore);
    put16(b, s.banker);
    put16(b, s.flowerChair);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, s.magic[0]);
    put8(b, s.magic[1]);
    put8(b, s.task);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.showRoundWind);
    put8(b, s.leftCount);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 14);
    putRows(b, s.flowers, 8);
    return b;
}

// Every list has a fixed width, so the record is 518 bytes whatever the table holds. Here the dice
// come before the banker, unlike in the other snapshots.
Bytes statusPlay(const Snapshot& s) {
    Bytes b;
    put64(b, static_cast<uint64_t>(s.baseScore));
    put8(b, s.showBaseScore);
    for (uint8_t d : s.dice)
        put8(b, d);
    put16(b, s.banker);
    put16(b, s.current);
    put8(b, s.magic[0]);
    put8(b, s.magic[1]);
    put8(b, s.task);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.showRoundWind);
    put8(b, s.leftCount);
    put8(b, s.offerTile);
    put8(b, s.offerMask);
    put16(b, s.outChair);
    put8(b, s.outTile);
    putRows(b, s.discards, 64);
    for (uint8_t n : s.handCount)
        put8(b, n);
    putTiles(b, s.ownHand, 14);
    put8(b, 0);
    putRows(b, s.flowers, 8);
    for (const auto& w : s.weaves)
        put8(b, static_cast<uint8_t>(w.size()));
    for (const auto& chair : s.weaves)
        for (std::size_t j = 0; j < 4; ++j) {
            // A slot is 10 bytes, the last four naming the weave's tiles. An empty slot uses the
            // default Weave, so its exposed byte is 1 and the rest are 0.
            const Snapshot::Weave w = j < chair.size() ? chair[j] : Snapshot::Weave{};
            put8(b, w.kind);
            put8(b, w.centre);
            put8(b, w.exposed);
            put8(b, 0);
            put16(b, j < chair.size() ? w.provider : 0);
            for (uint8_t t : w.tiles)
                put8(b, t);
        }
    put16(b, s.tai);
    put32(b, s.elapsedMs);
    for (uint8_t t : s.trustee)
        put8(b, t);
    return b;
}

} // namespace qmtest::xj
