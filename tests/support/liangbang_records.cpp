#include "tests/support/liangbang_records.h"

namespace qmtest::liangbang {

Rec& Rec::u8(size_t at, uint8_t v) {
    if (at < b_.size()) b_[at] = v;
    return *this;
}

Rec& Rec::u16(size_t at, uint16_t v) {
    return u8(at, static_cast<uint8_t>(v)).u8(at + 1, static_cast<uint8_t>(v >> 8));
}

Rec& Rec::i32(size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4; ++i)
        u8(at + i, static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

Rec& Rec::i64(size_t at, int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    for (size_t i = 0; i < 8; ++i)
        u8(at + i, static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

Rec& Rec::bytes(size_t at, const Bytes& v) {
    for (size_t i = 0; i < v.size(); ++i)
        u8(at + i, v[i]);
    return *this;
}

Bytes dispatchCard(uint8_t faceUp, int32_t place, int32_t holder, int32_t secondHolder, int32_t firstChair,
                   const Bytes (&hands)[4], const uint8_t (&counts)[4]) {
    Rec r(129);
    r.u8(0, faceUp).i32(1, place).i32(5, holder).i32(9, secondHolder).i32(13, firstChair);
    for (int c = 0; c < 4; ++c) {
        r.bytes(17 + 27 * c, hands[c]);
        r.u8(125 + c, counts[c]);
    }
    return r;
}

Bytes swapRoomScore(const int64_t (&scores)[4]) {
    Rec r(32);
    for (int c = 0; c < 4; ++c)
        r.i64(8 * c, scores[c]);
    return r;
}

Bytes beginOutCard(int32_t chair, int32_t seconds) { return Rec(8).i32(0, chair).i32(4, seconds); }

Bytes outCard(int32_t chair, int32_t next, int32_t seconds, int32_t rank, int32_t turnScore,
              const Bytes& cards) {
    Rec r(21 + cards.size());
    r.i32(0, chair).i32(4, next).i32(8, seconds).i32(12, rank).i32(16, turnScore);
    r.u8(20, static_cast<uint8_t>(cards.size())).bytes(21, cards);
    return r;
}

Bytes passCard(bool newTurn, int32_t turnScore, int32_t next, int32_t passer, int32_t seconds) {
    return Rec(17).u8(0, newTurn ? 1 : 0).i32(1, turnScore).i32(5, next).i32(9, passer).i32(13, seconds);
}

Bytes userScore(uint16_t chair, int32_t points, uint32_t fives, uint32_t tens, uint32_t kings) {
    return Rec(20)
        .u16(0, chair)
        .i32(4, points)
        .i32(8, static_cast<int32_t>(fives))
        .i32(12, static_cast<int32_t>(tens))
        .i32(16, static_cast<int32_t>(kings));
}

Bytes setTrustee(bool trustee, uint32_t chair) {
    return Rec(5).u8(0, trustee ? 1 : 0).i32(1, static_cast<int32_t>(chair));
}

Bytes friedCards(const Bytes& cards) {
    return Rec(28).bytes(0, cards).u8(27, static_cast<uint8_t>(cards.size()));
}

Bytes leftCards(const Bytes (&hands)[4], const bool (&freePlay)[4]) {
    Rec r(116);
    for (int c = 0; c < 4; ++c) {
        r.bytes(27 * c, hands[c]);
        r.u8(108 + c, static_cast<uint8_t>(hands[c].size()));
        r.u8(112 + c, freePlay[c] ? 1 : 0);
    }
    return r;
}

Bytes balance(const Balance& b) {
    Rec r(153);
    r.i64(9, b.baseScore).i32(17, b.kind);
    for (int c = 0; c < 4; ++c) {
        r.i32(21 + 4 * c, b.points[c]);
        r.i64(37 + 8 * c, b.bonus[c]);
        r.i64(69 + 8 * c, b.total[c]);
        r.i32(101 + 4 * c, b.order[c]);
        r.u8(117 + c, b.bankrupt[c]);
        r.i64(121 + 8 * c, b.roomScore[c]);
    }
    return r;
}

Bytes modeConfig(int32_t ready, int32_t turn, int32_t result) {
    return Rec(12).i32(0, ready).i32(4, turn).i32(8, result);
}

Bytes statusPlay(const StatusPlay& s) {
    Rec r(215);
    r.i32(0, s.phase).i32(4, s.seconds).bytes(8, s.hand);
    for (int c = 0; c < 4; ++c)
        r.u8(35 + c, s.counts[c]);
    r.i32(39, s.current).i32(43, s.first).i32(47, s.second).i32(51, s.turnChair).i32(55, s.turnScore);
    r.u8(59, static_cast<uint8_t>(s.turnCards.size())).bytes(60, s.turnCards);
    for (int c = 0; c < 4; ++c) {
        r.i32(87 + 4 * c, s.points[c]);
        for (int k = 0; k < 3; ++k)
            r.i32(103 + 12 * c + 4 * k, static_cast<int32_t>(s.won[c][k]));
        r.i64(179 + 8 * c, s.roomScore[c]);
        r.u8(211 + c, s.trustee[c]);
    }
    r.bytes(151, s.friendCards).u8(178, static_cast<uint8_t>(s.friendCards.size()));
    return r;
}

} // namespace qmtest::liangbang
