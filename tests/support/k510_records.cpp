/*
 * Writes the 510K server records as raw bytes for tests to feed to a client. Rec is the base: its
 * setters store little-endian values at given offsets and return the Rec, so a record can be
 * written as one chain that ends in a copy to Bytes. Buffers start zeroed, so short lists are
 * padded with zeros. The offsets are absolute, which means a changed field width moves every
 * offset after it and the record's size.
 */
#include "tests/support/k510_records.h"

namespace qmtest::k510 {

Rec& Rec::u8(size_t at, uint8_t v) {
    // A write past the end is dropped without an error. A fifth joker in pryCardInfo would fall at
    // offset 26 of a 26-byte record and vanish, while the count byte still says 5.
    if (at < b_.size()) b_[at] = v;
    return *this;
}

Rec& Rec::i32(size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Shifting the unsigned copy gives the same bytes on any host: 0x12345678 becomes 78 56 34 12,
    // and -1 becomes four FF bytes.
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

// Stores no length, so callers write the count themselves. A list longer than its slot runs into
// the next field.
Rec& Rec::bytes(size_t at, const Bytes& v) {
    for (size_t i = 0; i < v.size(); ++i)
        u8(at + i, v[i]);
    return *this;
}

Bytes dispatchCard(uint8_t faceUp, int32_t faceUpPos, int32_t shownBanker, int32_t startChair,
                   const Bytes (&hands)[4], const uint8_t (&counts)[4]) {
    Rec r(125);
    r.u8(0, faceUp).i32(1, faceUpPos).i32(5, shownBanker).i32(9, startChair);
    for (int c = 0; c < 4; ++c) {
        // Chair 3 ends at 120, right before the counts. Those come from the caller and need not
        // match the hands, so an empty hand can go with a count of 27.
        r.bytes(13 + 27 * c, hands[c]);
        r.u8(121 + c, counts[c]);
    }
    return r;
}

Bytes pryTurn(int32_t chair, int32_t seconds, const Bytes& priedCount16, uint8_t kingPried, bool flag) {
    // The setters hand back a reference to this temporary; the copy to Bytes is made before the
    // statement ends, while it still exists.
    return Rec(26)
        .i32(0, chair)
        .i32(4, seconds)
        .bytes(8, priedCount16)
        .u8(24, kingPried)
        .u8(25, flag ? 1 : 0);
}

Bytes pryCardInfo(int32_t chair, int32_t multiple, int32_t pryTimes, const Bytes& bomb, const Bytes& jokers) {
    return Rec(26)
        .i32(0, chair)
        .i32(4, multiple)
        .i32(8, pryTimes)
        .u8(12, static_cast<uint8_t>(bomb.size()))
        .bytes(13, bomb)
        .u8(21, static_cast<uint8_t>(jokers.size()))
        .bytes(22, jokers);
}

Bytes bankerPryLeftBomb(int32_t banker, int32_t multiple, const Bytes& cards) {
    return Rec(36).i32(0, banker).i32(4, multiple).u8(8, static_cast<uint8_t>(cards.size())).bytes(9, cards);
}

Bytes lightPlayChoice(int32_t chair, int32_t seconds) { return Rec(8).i32(0, chair).i32(4, seconds); }

Bytes lightPlayReply(bool lightPlay, int32_t seconds) {
    return Rec(5).u8(0, lightPlay ? 1 : 0).i32(1, seconds);
}

Bytes lightCardReply(uint8_t card) { return Rec(1).u8(0, card); }

Bytes beginOutCard(int32_t current, int32_t seconds, const Bytes& bombSize16, const Bytes& priedCount16,
                   uint8_t kingLevel, uint8_t kingPried) {
    return Rec(42)
        .i32(0, current)
        .i32(4, seconds)
        .bytes(8, bombSize16)
        .bytes(24, priedCount16)
        .u8(40, kingLevel)
        .u8(41, kingPried);
}

Bytes outCard(int32_t next, int32_t seconds, int32_t rank, int32_t turnScore, int32_t outChair, bool gameOver,
              const Bytes& cards) {
    // Sized by the cards, unlike the fixed records: 5 cards make 27 bytes. The count is a single
    // byte, so it holds at most 255.
    return Rec(22 + cards.size())
        .i32(0, next)
        .i32(4, seconds)
        .i32(8, rank)
        .i32(12, turnScore)
        .i32(16, outChair)
        .u8(20, gameOver ? 1 : 0)
        .u8(21, static_cast<uint8_t>(cards.size()))
        .bytes(22, cards);
}

Bytes passCard(bool newTrick, int32_t turnScore, int32_t next, int32_t passChair, int32_t seconds) {
    return Rec(17).u8(0, newTrick ? 1 : 0).i32(1, turnScore).i32(5, next).i32(9, passChair).i32(13, seconds);
}

Bytes userScore(int32_t chair, int32_t score, int32_t fives, int32_t tens, int32_t kings) {
    return Rec(20).i32(0, chair).i32(4, score).i32(8, fives).i32(12, tens).i32(16, kings);
}

Bytes setTrustee(bool trustee, int32_t chair) { return Rec(5).u8(0, trustee ? 1 : 0).i32(1, chair); }

Bytes anotherLightCard(int32_t chair) { return Rec(4).i32(0, chair); }

Bytes leftCards(const Bytes (&hands)[4], const bool (&freePlay)[4]) {
    Rec r(116);
    for (int c = 0; c < 4; ++c) {
        r.bytes(27 * c, hands[c]);
        // Here the count is taken from the hand itself, so the two agree for hands that fit their
        // 27 bytes.
        r.u8(108 + c, static_cast<uint8_t>(hands[c].size()));
        r.u8(112 + c, freePlay[c] ? 1 : 0);
    }
    return r;
}

Bytes balance(const Balance& b) {
    Rec r(153);
    // Bytes 0 to 8 and 25 to 28 are not set from b and stay zero.
    r.i64(9, b.baseScore).i32(17, b.banker).i32(21, b.gambleType).i32(29, b.basicScore).i32(33, b.multiple);
    for (int c = 0; c < 4; ++c) {
        r.i32(37 + 4 * c, b.pryTimes[c]);
        r.i32(53 + 4 * c, b.collected[c]);
        r.i64(69 + 8 * c, b.total[c]);
        r.i32(101 + 4 * c, b.order[c]);
        r.u8(117 + c, b.bankrupt[c] ? 1 : 0);
        r.i64(121 + 8 * c, b.coins[c]);
    }
    return r;
}

Bytes modeConfig(int32_t ready, int32_t pry, int32_t lightPlay, int32_t lightCard, int32_t outCard,
                 int32_t balance) {
    return Rec(24)
        .i32(0, ready)
        .i32(4, pry)
        .i32(8, lightPlay)
        .i32(12, lightCard)
        .i32(16, outCard)
        .i32(20, balance);
}

namespace {

// Faces 1 and 2 rank above 13: 0x21 gives 14 and 0x22 gives 15, while 0x0D stays 13.
uint8_t LogicOf(uint8_t card) {
    const uint8_t face = card & 0x0F;
    if (face == 1) return 14;
    if (face == 2) return 15;
    return face;
}

// One chair's pry show: 16 rows of 8 cards by logic value, their counts, then the jokers.
void putPryShow(Rec& r, size_t at, const Bytes& cards) {
    // The block takes 149 bytes from at: rows at 0 to 127, row counts from 128, jokers from 144
    // and their number at 148.
    uint8_t counts[16] = {};
    uint8_t jokers = 0;
    for (uint8_t c : cards) {
        // Taken out before LogicOf, which would map 0x4E and 0x4F to 14 and 15, the rows of faces
        // 1 and 2.
        if (c == 0x4E || c == 0x4F) {
            if (jokers < 4) r.u8(at + 144 + jokers++, c);
            continue;
        }
        const uint8_t v = LogicOf(c);
        // The second card of face 5 goes to 8 * 5 + 1 = 41. A ninth card of one value is left out
        // and its count stays 8, so it cannot spill into the next row.
        if (v < 16 && counts[v] < 8) r.u8(at + 8 * v + counts[v]++, c);
    }
    for (int v = 0; v < 16; ++v)
        r.u8(at + 128 + v, counts[v]);
    r.u8(at + 148, jokers);
}

} // namespace

Bytes statusPlay(const StatusPlay& s) {
    Rec r(919);
    r.i32(0, s.phase).i32(4, s.seconds).bytes(8, s.hand);
    for (int c = 0; c < 4; ++c)
        r.u8(35 + c, s.counts[c]);
    r.i32(39, s.banker).i32(43, s.pryChair);
    for (int c = 0; c < 4; ++c)
        r.i32(47 + 4 * c, s.pryState[c]);
    r.i32(63, s.multiple);
    // Four blocks of 149 bytes from 67 end at 662, so hasPryable follows at 663.
    for (int c = 0; c < 4; ++c)
        putPryShow(r, 67 + 149 * c, s.pryShows[c]);
    r.u8(663, s.hasPryable ? 1 : 0);
    for (int c = 0; c < 4; ++c) {
        for (int v = 0; v < 16; ++v)
            r.u8(664 + 16 * c + v, s.priedValues[c][v]);
        r.u8(728 + c, s.priedJokers[c]);
    }
    r.u8(732, s.lightCard).i32(733, s.lightHolder).bytes(737, s.bombSize).bytes(753, s.priedCount);
    r.u8(769, s.kingLevel).u8(770, s.kingPried);
    r.i32(771, s.outChair)
        .i32(775, s.firstOut)
        .i32(779, s.secondOut)
        .i32(783, s.turnChair)
        .i32(787, s.turnScore);
    // The slot holds 27 cards, 792 to 818, and the collected scores begin at 819.
    r.u8(791, static_cast<uint8_t>(s.turnCards.size())).bytes(792, s.turnCards);
    for (int c = 0; c < 4; ++c) {
        r.i32(819 + 4 * c, s.collected[c]);
        for (int k = 0; k < 3; ++k)
            r.i32(835 + 12 * c + 4 * k, s.counters[c][k]);
        // The counters take 48 bytes from 835, which puts the first chair's coins at 883.
        r.i64(883 + 8 * c, s.coins[c]);
        r.u8(915 + c, s.trustee[c] ? 1 : 0);
    }
    return r;
}

} // namespace qmtest::k510
