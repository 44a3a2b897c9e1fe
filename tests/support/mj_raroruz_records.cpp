/*
 * Builds RaroRuz test records by appending each field to an empty byte vector in a fixed order, so
 * the sequence of put calls is itself the record layout. Start and end records take their values
 * from arguments or RaroRuzEnd, while the four snapshots combine the shared Snapshot with
 * RaroRuzSeats. Lists go out as counts first and fixed-width tile fields after them, which keeps
 * later offsets the same whatever the hands hold. The builders share no state and can be called in
 * any order.
 */
#include "tests/support/mj_raroruz_records.h"

namespace qmtest::mj {

// The magic tile lands in byte 12 and the task in byte 13, after the 8-byte value, a zero, the
// empty wind and the 16-bit banker; the facing chair closes the record at bytes 20 and 21.
Bytes raroRuzGameStart(uint16_t banker, uint8_t emptyWind, uint16_t facing, uint8_t magic, uint8_t task) {
    Bytes b;
    put64(b, 10);
    put8(b, 0);
    put8(b, emptyWind);
    put16(b, banker);
    put8(b, magic);
    put8(b, task);
    for (uint8_t d : {1, 2, 3, 4})
        put8(b, d);
    put16(b, 0);
    put16(b, facing);
    return b;
}

Bytes raroRuzGameEnd(const RaroRuzEnd& e) {
    Bytes b;
    put8(b, e.taskDone);
    put8(b, e.endKind);
    put16(b, e.provider);
    put16(b, e.contract);
    put8(b, e.tile);
    put32(b, 0);
    for (uint32_t f : e.flags)
        put32(b, f);
    for (uint8_t m : e.bankrupt)
        put8(b, m);
    // Each chair's block is complete before the next begins: 2 + 2 + 20 + 1 + 14 = 39 bytes, so
    // chair 1 starts 39 bytes after chair 0.
    for (int c = 0; c < 4; ++c) {
        put16(b, e.huTotal[c]);
        put16(b, 0);
        for (uint16_t n : e.huItems[c])
            put16(b, n);
        put8(b, 0);
        for (uint8_t n : e.taiItems[c])
            put8(b, n);
    }
    for (const auto& hand : e.hands)
        put8(b, static_cast<uint8_t>(hand.size()));
    for (const auto& hand : e.hands)
        putTiles(b, hand, 14);
    for (int32_t s : e.score)
        put32(b, static_cast<uint32_t>(s));
    put64(b, static_cast<uint64_t>(e.baseScore));
    for (int64_t g : e.gold)
        put64(b, static_cast<uint64_t>(g));
    return b;
}

Bytes raroRuzStatusDice(const Snapshot& s, const RaroRuzSeats& seats) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, 0);
    put16(b, s.banker);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, seats.emptyWind);
    put8(b, s.task);
    put8(b, seats.magic);
    put16(b, 0);
    put8(b, s.acknowledged);
    for (uint8_t t : s.trustee)
        put8(b, t);
    put16(b, seats.facing);
    return b;
}

// The count and 14-byte hand field sit between the acknowledged byte and the trustee flags, which
// accounts for the 15 bytes this has over the dice snapshot.
Bytes raroRuzStatusDeal(const Snapshot& s, const RaroRuzSeats& seats) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, 0);
    put16(b, s.banker);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, seats.emptyWind);
    put8(b, s.task);
    put8(b, seats.magic);
    put16(b, 0);
    put8(b, s.acknowledged);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 14);
    for (uint8_t t : s.trustee)
        put8(b, t);
    put16(b, seats.facing);
    return b;
}

Bytes raroRuzStatusFlower(const Snapshot& s, const RaroRuzSeats& seats) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, 0);
    put16(b, s.banker);
    put16(b, s.flowerChair);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, seats.emptyWind);
    // Magic goes before task here and in the playing snapshot, but after it in the dice and deal
    // snapshots; swapping them keeps the length and misplaces both values.
    put8(b, seats.magic);
    put8(b, s.task);
    put16(b, 0);
    put8(b, s.leftCount);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 14);
    for (const auto& f : s.flowers)
        put8(b, static_cast<uint8_t>(f.size()));
    for (const auto& f : s.flowers)
        putTiles(b, f, 8);
    put32(b, 0);
    put16(b, seats.facing);
    return b;
}

Bytes raroRuzStatusPlay(const Snapshot& s, const RaroRuzSeats& seats) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, 0);
    for (uint8_t d : s.dice)
        put8(b, d);
    put16(b, s.banker);
    put16(b, s.current);
    put16(b, s.flowerChair);
    put8(b, seats.emptyWind);
    put8(b, seats.magic);
    put8(b, s.task);
    put8(b, s.leftCount);
    for (int i = 0; i < 3; ++i)
        put8(b, 0);
    put8(b, s.ownTurnAnswer);
    put8(b, s.offerTile);
    put8(b, s.offerMask);
    put16(b, s.tai);
    put16(b, s.outChair);
    put8(b, s.outTile);
    for (const auto& d : s.discards)
        put8(b, static_cast<uint8_t>(d.size()));
    for (const auto& d : s.discards)
        putTiles(b, d, 64);
    for (uint8_t n : s.handCount)
        put8(b, n);
    // No count is written next to the own hand, so the caller must keep handCount in step with
    // ownHand.
    putTiles(b, s.ownHand, 14);
    put8(b, 0);
    for (const auto& f : s.flowers)
        put8(b, static_cast<uint8_t>(f.size()));
    for (const auto& f : s.flowers)
        putTiles(b, f, 8);
    for (const auto& w : s.weaves)
        put8(b, static_cast<uint8_t>(w.size()));
    for (const auto& chair : s.weaves)
        for (std::size_t i = 0; i < 4; ++i) {
            // Each chair takes four 6-byte slots, 96 bytes in all, with zeros after its last
            // weave. The counts above are the real sizes, so give a chair at most four.
            const Snapshot::Weave w = i < chair.size() ? chair[i] : Snapshot::Weave{0, 0, 0, 0};
            put8(b, w.kind);
            put8(b, w.centre);
            put8(b, w.exposed);
            put8(b, 0);
            put16(b, w.provider);
        }
    put32(b, s.elapsedMs);
    for (uint8_t t : s.trustee)
        put8(b, t);
    put16(b, seats.facing);
    return b;
}

} // namespace qmtest::mj
