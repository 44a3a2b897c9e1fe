/*
 * Builds byte images of DoubleBuckle server records for tests, using the little-endian writer Rec
 * from the 510K helpers. Each builder starts from a zeroed buffer of the record's full size, pokes
 * values at fixed offsets and returns the buffer through Rec's conversion to Bytes. A list shorter
 * than its slot is therefore padded with zeros.
 */
#include "tests/support/doublebuckle_records.h"

namespace qmtest::doublebuckle {
namespace {
using qmtest::k510::Rec;
// The cast keeps the bit pattern, so 0xFFFFFFFF is stored as four FF bytes.
Rec& u32(Rec& r, size_t at, uint32_t v) { return r.i32(at, static_cast<int32_t>(v)); }
} // namespace

Bytes dispatchCard(uint8_t light, int32_t index, int32_t receiver, int32_t holder, int32_t startChair,
                   const Bytes (&hands)[4], const uint8_t (&counts)[4]) {
    Rec r(129);
    r.u8(0, light).i32(1, index).i32(5, receiver).i32(9, holder).i32(13, startChair);
    // Hands sit 27 bytes apart from 17, so chair 3 takes 98 to 124 and the counts follow at 125 to
    // 128.
    for (int c = 0; c < 4; ++c)
        r.bytes(17 + 27 * c, hands[c]).u8(125 + c, counts[c]);
    return r;
}

Bytes outCard(uint32_t out, uint32_t next, int32_t seconds, int32_t rank, const Bytes& cards) {
    Rec r(44);
    u32(r, 0, out);
    u32(r, 4, next);
    return r.i32(8, seconds).i32(12, rank).u8(16, static_cast<uint8_t>(cards.size())).bytes(17, cards);
}

Bytes modeConfig(uint32_t mode, uint32_t ready, uint32_t out, uint32_t balance) {
    Rec r(16);
    u32(r, 0, mode);
    u32(r, 4, ready);
    u32(r, 8, out);
    return u32(r, 12, balance);
}

Bytes outBonusBomb(int64_t bonus, uint16_t chair) {
    Rec r(10);
    // Low byte first: chair 0x0102 gives 02 at 8 and 01 at 9.
    return r.i64(0, bonus).u8(8, static_cast<uint8_t>(chair)).u8(9, static_cast<uint8_t>(chair >> 8));
}

Bytes statusPlay(const StatusPlay& s) {
    Rec r(348);
    u32(r, 0, s.phase);
    r.i32(4, s.seconds).bytes(8, s.hand);
    for (int c = 0; c < 4; ++c)
        r.u8(35 + c, s.counts[c]);
    r.i32(39, s.current).i32(43, s.firstOut).i32(47, s.secondOut).i32(51, s.lastOut);
    r.u8(55, static_cast<uint8_t>(s.turn.size())).bytes(56, s.turn);
    r.bytes(83, s.partner).u8(110, static_cast<uint8_t>(s.partner.size()));
    for (int c = 0; c < 4; ++c) {
        r.i64(111 + 8 * c, s.roomScores[c]).u8(143 + c, s.trustee[c]);
        u32(r, 151 + 4 * c, s.points[c]);
        for (int k = 0; k < 3; ++k)
            u32(r, 167 + 12 * c + 4 * k, s.counters[c][k]);
    }
    r.i32(147, s.turnScore);
    for (int k = 0; k < 3; ++k)
        r.i64(215 + 8 * k, s.board[k]);
    // The recorder's slot is 108 bytes, 239 to 346, with its length right behind it.
    return r.bytes(239, s.recorder).u8(347, static_cast<uint8_t>(s.recorder.size()));
}

} // namespace qmtest::doublebuckle
