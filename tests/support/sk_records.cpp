/*
 * Writes another game's records by placing values at explicit offsets in a Rec whose size is given
 * up front. The order of the calls therefore matters little, but a changed offset or width must be
 * matched by hand in its neighbours and in the size. Per-chair values use a base plus a stride
 * times the chair: 27 for a card row, 8, 4 or 1 for numbers. Offsets that no call names keep what
 * Rec starts with.
 */
#include "tests/support/sk_records.h"

namespace qmtest::sk {
namespace {
// The cast keeps the bits, so a chair of 0xFFFFFFFF passes through i32 as -1 and gives the same
// four bytes.
Rec& u32(Rec& r, size_t at, uint32_t v) { return r.i32(at, static_cast<int32_t>(v)); }
// Low byte first: 0x1234 puts 34 at `at` and 12 at the next offset.
Rec& u16(Rec& r, size_t at, uint16_t v) {
    return r.u8(at, static_cast<uint8_t>(v)).u8(at + 1, static_cast<uint8_t>(v >> 8));
}
} // namespace

Bytes dispatchCard(uint8_t revealed, int32_t position, int32_t firstHolder, int32_t secondHolder,
                   int32_t firstChair, const Bytes (&hands)[4], const uint8_t (&counts)[4], uint8_t dealStep,
                   uint8_t handStep, uint8_t endDelay) {
    Rec r(132);
    r.u8(0, revealed).i32(1, position).i32(5, firstHolder).i32(9, secondHolder).i32(13, firstChair);
    for (int c = 0; c < 4; ++c) {
        // Chair 2's row starts at 17 + 54 = 71, and the last row ends at 125, just where the
        // counts begin. The count is the caller's and is not checked against the row.
        r.bytes(17 + 27 * c, hands[c]);
        r.u8(125 + c, counts[c]);
    }
    return r.u8(129, dealStep).u8(130, handStep).u8(131, endDelay);
}

Bytes swapRoomScore(const int64_t (&totals)[4]) {
    Rec r(32);
    for (int c = 0; c < 4; ++c)
        r.i64(8 * c, totals[c]);
    return r;
}

Bytes beginOutCard(uint32_t current, int32_t seconds) {
    Rec r(8);
    return u32(r, 0, current).i32(4, seconds);
}

Bytes outCard(uint32_t out, uint32_t current, int32_t seconds, int32_t rank, const Bytes& cards) {
    // This record grows with its cards instead of padding them to 27 slots: five cards make 22
    // bytes, and the count at 16 tells where the list ends.
    Rec r(17 + cards.size());
    u32(r, 0, out);
    u32(r, 4, current);
    return r.i32(8, seconds).i32(12, rank).u8(16, static_cast<uint8_t>(cards.size())).bytes(17, cards);
}

Bytes passCard(uint32_t current, uint32_t pass, int32_t seconds, bool newRound) {
    Rec r(13);
    u32(r, 0, current);
    u32(r, 4, pass);
    return r.i32(8, seconds).u8(12, newRound ? 1 : 0);
}

Bytes setTrustee(bool on, uint32_t chair) {
    Rec r(5);
    r.u8(0, on ? 1 : 0);
    return u32(r, 1, chair);
}

Bytes friendCards(const Bytes& cards) {
    Rec r(28);
    return r.bytes(0, cards).u8(27, static_cast<uint8_t>(cards.size()));
}

Bytes leftCards(const Bytes (&hands)[4], int32_t endKind) {
    Rec r(116);
    for (int c = 0; c < 4; ++c)
        r.bytes(27 * c, hands[c]).u8(108 + c, static_cast<uint8_t>(hands[c].size()));
    return r.i32(112, endKind);
}

Bytes balance(const Balance& b) {
    Rec r(185);
    // Offsets 0 to 8 are left unset. From 21 on the per-chair arrays follow each other without
    // gaps, and the last score ends at 185, the record's size.
    r.i64(9, b.baseScore).i32(17, b.kind);
    for (int c = 0; c < 4; ++c) {
        r.i64(21 + 8 * c, b.total[c]).i32(53 + 4 * c, b.order[c]).u8(69 + c, b.bankrupt[c]);
        r.i64(73 + 8 * c, b.roomTotal[c]).i32(105 + 4 * c, b.points[c]);
        r.i64(121 + 8 * c, b.bonus[c]).i64(153 + 8 * c, b.score[c]);
    }
    return r;
}

Bytes userScore(uint16_t chair, int32_t points, uint32_t fives, uint32_t tens, uint32_t kings) {
    Rec r(20);
    // The chair takes two bytes and points starts at 4, so offsets 2 and 3 are skipped.
    u16(r, 0, chair).i32(4, points);
    u32(r, 8, fives);
    u32(r, 12, tens);
    return u32(r, 16, kings);
}

Bytes int32Record(int32_t v) { return Rec(4).i32(0, v); }

Bytes bombBonus(const Bytes (&bombs)[4], const int64_t (&bonus)[4]) {
    Rec r(144);
    for (int c = 0; c < 4; ++c)
        r.bytes(27 * c, bombs[c])
            .u8(108 + c, static_cast<uint8_t>(bombs[c].size()))
            .i64(112 + 8 * c, bonus[c]);
    return r;
}

Bytes nobombNotify(const uint8_t (&flags)[4]) {
    Rec r(4);
    for (int c = 0; c < 4; ++c)
        r.u8(c, flags[c]);
    return r;
}

Bytes bombScore(int64_t win, int64_t lose, int64_t cont) {
    return Rec(24).i64(0, win).i64(8, lose).i64(16, cont);
}

Bytes outBonusBomb(int64_t bonus, uint16_t chair, int32_t cai) {
    // The chair ends at 10 and cai starts at 12, which leaves two bytes unset between them.
    Rec r(16);
    r.i64(0, bonus);
    return u16(r, 8, chair).i32(12, cai);
}

Bytes userCai(uint32_t chair, uint32_t count) {
    Rec r(8);
    u32(r, 0, chair);
    return u32(r, 4, count);
}

Bytes privateRule(int32_t seconds, int32_t option) { return Rec(8).i32(0, seconds).i32(4, option); }

Bytes statusFree(int32_t seconds, int32_t option) { return Rec(26).i32(18, seconds).i32(22, option); }

Bytes statusPlay(const StatusPlay& s) {
    Rec r(372);
    r.i32(0, s.phase).i32(4, s.seconds).bytes(8, s.hand);
    for (int c = 0; c < 4; ++c)
        r.u8(35 + c, s.counts[c]);
    r.i32(39, s.current).i32(43, s.firstOut).i32(47, s.secondOut).i32(51, s.lastOut);
    r.u8(55, static_cast<uint8_t>(s.table.size())).bytes(56, s.table);
    r.bytes(83, s.friendCards).u8(110, static_cast<uint8_t>(s.friendCards.size()));
    for (int c = 0; c < 4; ++c) {
        r.i64(111 + 8 * c, s.roomTotal[c]).u8(143 + c, s.trustee[c]).i32(147 + 4 * c, s.cai[c]);
        r.i32(167 + 4 * c, s.points[c]);
        for (int k = 0; k < 3; ++k)
            u32(r, 183 + 12 * c + 4 * k, s.counters[c][k]);
    }
    // turnScore fills the four bytes between the end of cai and the start of points, so neither
    // array can grow without moving it.
    r.i32(163, s.turnScore).i64(231, s.win).i64(239, s.lose).i64(247, s.cont);
    // The rule values sit at the very end, and offsets 255 to 363 before them are not set here.
    return r.i32(364, s.ruleSeconds).i32(368, s.ruleOption);
}

} // namespace qmtest::sk
