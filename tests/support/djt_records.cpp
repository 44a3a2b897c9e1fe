/*
 * Builds the binary messages of a six-chair card game for tests on top of Rec, a zero-filled
 * buffer of fixed size. Wider writes all go through the one-byte write, which holds the bounds
 * check, and return the same Rec so that calls chain. Each message function then hands back a copy
 * of the bytes. Fields that are not written stay zero, so short input vectors still give a
 * full-size record.
 */
#include "tests/support/djt_records.h"

namespace qmtest::djt {

Rec& Rec::u8(size_t at, uint8_t v) {
    // A write past the end is dropped and the size stays fixed, so a wider value crossing the end
    // is cut off there.
    if (at < b_.size()) b_[at] = v;
    return *this;
}

Rec& Rec::i32(size_t at, int32_t v) {
    // Low byte first: 300 becomes 2C 01 00 00, and -1 becomes four FF bytes.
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
    // Limited by the buffer's end, not by a row's width: a 37-card hand would reach into the next
    // field.
    for (size_t i = 0; i < v.size(); ++i)
        u8(at + i, v[i]);
    return *this;
}

Bytes modeConfig(int32_t ready, int32_t out, int32_t result) {
    return Rec(12).i32(0, ready).i32(4, out).i32(8, result);
}

Bytes drawCard(const std::vector<int32_t>& fanPlaces, const Bytes& drawn, int32_t first) {
    Rec r(34);
    // Chairs beyond the vector keep 0, which reads the same as a fan place of 0; entries past six
    // are ignored.
    for (size_t c = 0; c < fanPlaces.size() && c < 6; ++c)
        r.i32(4 * c, fanPlaces[c]);
    r.bytes(24, drawn).i32(30, first);
    return r;
}

Bytes dispatchCard(uint8_t faceUp, int32_t faceUpIndex, int32_t faceUpChair, int32_t firstChair,
                   const std::vector<Bytes>& hands, const Bytes& counts) {
    Rec r(235);
    r.u8(0, faceUp).i32(1, faceUpIndex).i32(5, faceUpChair).i32(9, firstChair);
    for (size_t c = 0; c < hands.size() && c < 6; ++c)
        r.bytes(13 + 36 * c, hands[c]);
    // Six rows of 36 from offset 13 end at 229. Counts are the caller's and are not checked
    // against the hands.
    r.bytes(229, counts);
    return r;
}

Bytes swapRoomScore(const std::vector<int64_t>& scores) {
    Rec r(48);
    for (size_t c = 0; c < scores.size() && c < 6; ++c)
        r.i64(8 * c, scores[c]);
    return r;
}

Bytes beginOutCard(int32_t chair, int32_t seconds) { return Rec(8).i32(0, chair).i32(4, seconds); }

Bytes outCard(int32_t chair, int32_t next, int32_t seconds, int32_t place, int32_t turnPoints, uint8_t type,
              const Bytes& cards) {
    Rec r(22 + cards.size());
    r.i32(0, chair).i32(4, next).i32(8, seconds).i32(12, place).i32(16, turnPoints).u8(20, type);
    r.u8(21, static_cast<uint8_t>(cards.size())).bytes(22, cards);
    return r;
}

Bytes passCard(bool turnOver, int32_t turnPoints, int32_t next, int32_t passer, int32_t seconds) {
    return Rec(17).u8(0, turnOver ? 1 : 0).i32(1, turnPoints).i32(5, next).i32(9, passer).i32(13, seconds);
}

Bytes userScore(int32_t chair, int32_t points, uint32_t fives, uint32_t tens, uint32_t kings) {
    return Rec(20)
        .i32(0, chair)
        .i32(4, points)
        .i32(8, static_cast<int32_t>(fives))
        .i32(12, static_cast<int32_t>(tens))
        .i32(16, static_cast<int32_t>(kings));
}

Bytes setTrustee(bool on, int32_t chair) { return Rec(5).u8(0, on ? 1 : 0).i32(1, chair); }

Bytes friedCards(const Bytes& cards) {
    return Rec(37).bytes(0, cards).u8(36, static_cast<uint8_t>(cards.size()));
}

Bytes leftCards(const std::vector<Bytes>& hands, int32_t endKind) {
    Rec r(232);
    for (size_t c = 0; c < hands.size() && c < 6; ++c) {
        r.bytes(36 * c, hands[c]);
        r.u8(216 + c, static_cast<uint8_t>(hands[c].size()));
    }
    // Bytes 222 to 227, between the counts and this field, stay zero.
    r.i32(228, endKind);
    return r;
}

Bytes balance(const Balance& b) {
    Rec r(219);
    // Bytes 0 to 8 stay zero, as do 45 to 92 between the scores and the totals.
    r.i64(9, b.baseScore).i32(17, b.kind);
    for (int c = 0; c < 6; ++c) {
        r.i32(21 + 4 * c, b.score[c]);
        r.i64(93 + 8 * c, b.total[c]);
        r.i32(141 + 4 * c, b.order[c]);
        r.u8(165 + c, b.bankrupt[c] ? 1 : 0);
        r.i64(171 + 8 * c, b.roomTotal[c]);
    }
    return r;
}

Bytes statusPlay(const StatusPlay& s) {
    Rec r(303);
    // An empty counts vector leaves all six counts at zero even when a hand is given.
    r.i32(0, s.phase).i32(4, s.secondsLeft).bytes(8, s.hand).bytes(44, s.counts).i32(50, s.current);
    r.i32(54, s.finisher[0]).i32(58, s.finisher[1]).i32(62, s.lastChair).i32(66, s.turnPoints);
    r.u8(70, s.lastType).u8(71, static_cast<uint8_t>(s.lastCards.size())).bytes(72, s.lastCards);
    for (int c = 0; c < 6; ++c) {
        r.i32(108 + 4 * c, s.points[c]);
        for (int k = 0; k < 3; ++k)
            r.i32(132 + 12 * c + 4 * k, static_cast<int32_t>(s.scoreCards[c][k]));
        r.i64(241 + 8 * c, s.roomScore[c]);
        r.u8(289 + c, s.trustee[c] ? 1 : 0);
    }
    r.bytes(204, s.friendCards).u8(240, static_cast<uint8_t>(s.friendCards.size()));
    // The last two finishers sit at the record's end, apart from the first two at 54 and 58.
    r.i32(295, s.finisher[2]).i32(299, s.finisher[3]);
    return r;
}

} // namespace qmtest::djt
