/*
 * Builds the binary messages of a four-chair card game for tests, one free function per message.
 * Each function sizes a Rec, writes fields at literal offsets and returns it as Bytes through
 * Rec's conversion. Per-chair values lie in parallel arrays, so an offset is the array's base plus
 * chair times element width. Calls share no state and can come in any order.
 */
#include "tests/support/datong_records.h"

namespace qmtest::datong {
namespace {
using qmtest::k510::Rec;
} // namespace

Bytes modeConfig(int32_t ready, int32_t out, int32_t result) {
    return Rec(12).i32(0, ready).i32(4, out).i32(8, result);
}

Bytes dispatchCard(int32_t revealedIndex, int32_t firstHolder, int32_t secondHolder, int32_t startChair,
                   uint8_t revealed, const Bytes (&hands)[4], const uint8_t (&counts)[4]) {
    Rec r(129);
    r.i32(0, revealedIndex).i32(4, firstHolder).i32(8, secondHolder).i32(12, startChair).u8(16, revealed);
    // Hand rows start at 17, 44, 71 and 98 and end at 125, where the count bytes begin. Counts
    // come from the caller, not from the hand sizes, so the two can differ.
    for (int c = 0; c < 4; ++c)
        r.bytes(17 + 27 * c, hands[c]).u8(125 + c, counts[c]);
    return r;
}

Bytes roomScores(const int64_t (&totals)[4]) {
    Rec r(32);
    for (int c = 0; c < 4; ++c)
        r.i64(8 * c, totals[c]);
    return r;
}

Bytes beginOutCard(int32_t current, int32_t seconds) { return Rec(8).i32(0, current).i32(4, seconds); }

Bytes outCard(int32_t out, int32_t current, int32_t seconds, int32_t rank, int32_t turnScore, uint8_t type,
              const Bytes& cards) {
    // The size follows the cards: three cards give 25 bytes.
    return Rec(22 + cards.size())
        .i32(0, out)
        .i32(4, current)
        .i32(8, seconds)
        .i32(12, rank)
        .i32(16, turnScore)
        .u8(20, type)
        .u8(21, static_cast<uint8_t>(cards.size()))
        .bytes(22, cards);
}

Bytes outBomb(uint16_t chair, int64_t bonus, const int64_t (&totals)[4]) {
    Rec r(44);
    // The chair takes two bytes, low byte first; bytes 2 and 3 are not written, as the bonus
    // starts at 4.
    r.u8(0, static_cast<uint8_t>(chair)).u8(1, static_cast<uint8_t>(chair >> 8)).i64(4, bonus);
    for (int c = 0; c < 4; ++c)
        r.i64(12 + 8 * c, totals[c]);
    return r;
}

Bytes passCard(bool newRound, int32_t turnScore, int32_t current, int32_t passChair, int32_t seconds) {
    // No padding follows the one-byte flag, so the integers sit at odd offsets.
    return Rec(17).u8(0, newRound ? 1 : 0).i32(1, turnScore).i32(5, current).i32(9, passChair).i32(13, seconds);
}

Bytes userScore(uint16_t chair, int32_t points) {
    return Rec(8).u8(0, static_cast<uint8_t>(chair)).u8(1, static_cast<uint8_t>(chair >> 8)).i32(4, points);
}

Bytes setTrustee(bool on, int32_t chair) { return Rec(5).u8(0, on ? 1 : 0).i32(1, chair); }

Bytes friendCards(const Bytes& cards) {
    return Rec(28).bytes(0, cards).u8(27, static_cast<uint8_t>(cards.size()));
}

Bytes leftCards(const LeftCards& l) {
    Rec r(216);
    for (int c = 0; c < 4; ++c) {
        r.bytes(27 * c, l.cards[c]).u8(108 + c, static_cast<uint8_t>(l.cards[c].size()));
        // Sixteen marks per chair: chair 3 fills 160 to 175, just before the bonuses.
        r.bytes(112 + 16 * c, Bytes(l.marks[c], l.marks[c] + 16));
        r.i64(176 + 8 * c, l.bonus[c]).u8(208 + c, l.jump[c]);
    }
    return r.i32(212, l.endKind);
}

Bytes balance(const Balance& b) {
    Rec r(189);
    // Bytes 0 to 8 are not written.
    r.i64(9, b.base).i32(17, b.kind);
    for (int c = 0; c < 4; ++c) {
        r.i32(21 + 4 * c, b.points[c]).i64(37 + 8 * c, b.bomb[c]).i64(69 + 8 * c, b.bonus[c]);
        r.i64(101 + 8 * c, b.total[c]).i32(133 + 4 * c, b.order[c]).u8(149 + c, b.sweep[c]);
        r.u8(153 + c, b.bankrupt[c]).i64(157 + 8 * c, b.room[c]);
    }
    return r;
}

Bytes statusPlay(const StatusPlay& s) {
    Rec r(200);
    r.i32(0, s.state).i32(4, s.seconds).bytes(8, s.hand);
    // These counts are not derived from the hand, so a shorter hand needs its chair's entry in
    // left changed too.
    for (int c = 0; c < 4; ++c)
        r.u8(35 + c, s.left[c]);
    r.i32(39, s.current).i32(43, s.first).i32(47, s.second).i32(51, s.turnOut).i32(55, s.turnScore);
    r.u8(59, s.turnType).u8(60, static_cast<uint8_t>(s.turn.size())).bytes(61, s.turn);
    for (int c = 0; c < 4; ++c)
        r.i32(88 + 4 * c, s.points[c]);
    r.bytes(104, s.partner).u8(131, static_cast<uint8_t>(s.partner.size()));
    for (int c = 0; c < 4; ++c)
        r.i64(132 + 8 * c, s.bonus[c]).i64(164 + 8 * c, s.room[c]).u8(196 + c, s.trustee[c]);
    return r;
}

} // namespace qmtest::datong
