/*
 * Builds RiviViro records in two ways. The game start and the dice and deal snapshots come from
 * the shared template builders and have one byte overwritten with the magic tile, so their length
 * and other fields follow the template. The remaining records are appended field by field in wire
 * order. Tai values take one byte each here, and the builders keep no state between calls.
 */
#include "tests/support/mj_riviviro_records.h"

namespace qmtest::mj {

Bytes ykGameStart(uint16_t banker, uint8_t magic) {
    Bytes b = gameStart(10, false, banker, 255, {1, 2, 3, 4}, 1, 2);
    // Overwrites in place rather than inserting, so later fields do not move. The index is fixed,
    // so a change to the template's field order must be matched here.
    b[11] = magic;
    return b;
}

// The own hand is unpadded and comes last, so the record is 8 bytes plus the hand: 21 for 13
// tiles. Its length appears only through the counts entry of its chair.
Bytes ykStartOut(uint16_t current, uint8_t mask, uint8_t tai, std::array<uint8_t, 4> counts,
                 const std::vector<uint8_t>& ownHand) {
    Bytes b;
    put16(b, current);
    put8(b, mask);
    put8(b, tai);
    for (uint8_t n : counts)
        put8(b, n);
    b.insert(b.end(), ownHand.begin(), ownHand.end());
    return b;
}

Bytes ykSendCard(uint16_t current, uint8_t tile, uint8_t handCount, uint8_t mask, uint8_t tai) {
    Bytes b;
    put16(b, current);
    put8(b, tile);
    put8(b, handCount);
    put8(b, mask);
    put8(b, tai);
    put16(b, 0);
    return b;
}

Bytes ykOperateNotify(uint16_t resume, uint8_t mask, uint8_t tile, uint8_t tai) {
    Bytes b;
    put16(b, resume);
    put8(b, mask);
    put8(b, tile);
    put8(b, tai);
    return b;
}

Bytes ykOperateResult(uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex,
                      uint8_t followMask) {
    Bytes b;
    put16(b, op);
    put16(b, provider);
    put8(b, code);
    put8(b, tile);
    put8(b, weaveIndex);
    put8(b, followMask);
    return b;
}

// Values are grouped by field, not by chair: four tai bytes, four flag words, four hand counts,
// then four 14-byte hands, each group in chair order.
Bytes ykHuResult(const YKHu& h) {
    Bytes b;
    put16(b, h.provider);
    put8(b, h.tile);
    for (uint8_t t : h.tai)
        put8(b, t);
    for (uint32_t f : h.flags)
        put32(b, f);
    for (const auto& hand : h.hands)
        put8(b, static_cast<uint8_t>(hand.size()));
    for (const auto& hand : h.hands)
        putTiles(b, hand, 14);
    return b;
}

Bytes ykGameEnd(const YKEnd& e) {
    Bytes b;
    put8(b, e.taskDone);
    put8(b, e.endKind);
    put16(b, e.winner);
    put16(b, e.provider);
    put16(b, e.contract);
    put8(b, e.tile);
    for (int i = 0; i < 5; ++i)
        put8(b, 0);
    for (uint8_t m : e.bankrupt)
        put8(b, m);
    // Unlike the groups around it, this part is interleaved by chair: shown flag, total and 16
    // items, 18 bytes each. The items are written even when detailShown is false, so the offsets
    // hold.
    for (int c = 0; c < 4; ++c) {
        put8(b, e.detailShown[c] ? 1 : 0);
        put8(b, e.totalTai[c]);
        for (uint8_t n : e.items[c])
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

Bytes ykStatusDice(const Snapshot& s, uint8_t magic) {
    Bytes b = statusDice(s);
    // Byte 9 is the same place in the dice and deal snapshots; the playing snapshot has its magic
    // tile at byte 10 instead.
    b[9] = magic;
    return b;
}

Bytes ykStatusDeal(const Snapshot& s, uint8_t magic) {
    Bytes b = statusDeal(s);
    b[9] = magic;
    return b;
}

Bytes ykStatusPlay(const Snapshot& s, uint8_t magic, uint8_t chengBaoTip) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, s.showRoundWind);
    for (uint8_t d : s.dice)
        put8(b, d);
    put16(b, s.banker);
    put16(b, s.current);
    put8(b, magic);
    put8(b, s.task);
    put8(b, s.leftCount);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, chengBaoTip);
    put8(b, s.offerTile);
    put8(b, s.offerMask);
    // Narrowed to the low 8 bits, so a tai of 300 would go out as 44; keep test values at 255 or
    // below.
    put8(b, static_cast<uint8_t>(s.tai));
    put16(b, s.outChair);
    put8(b, s.outTile);
    for (const auto& d : s.discards)
        put8(b, static_cast<uint8_t>(d.size()));
    for (const auto& d : s.discards)
        putTiles(b, d, 64);
    for (uint8_t n : s.handCount)
        put8(b, n);
    putTiles(b, s.ownHand, 14);
    put8(b, 0);
    for (const auto& w : s.weaves)
        put8(b, static_cast<uint8_t>(w.size()));
    for (const auto& chair : s.weaves)
        for (std::size_t i = 0; i < 4; ++i) {
            // Slots past a chair's last weave are written as zeros, so the four chairs take 4 * 4
            // * 6 = 96 bytes and the elapsed time stays at offset 401.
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
    return b;
}

} // namespace qmtest::mj
