/*
 * Builds raw byte buffers for the server messages of two card tables, the four-chair one in sbf
 * and the six-chair one in lbf. A builder creates a Rec of the record's full size, and chained
 * writes place values at literal offsets, so the order of writes matters only where two fields
 * would overlap. The Rec then becomes the returned Bytes. The two namespaces carry much the same
 * values but differ in offsets, field widths and order, so an offset from one cannot be reused in
 * the other. Helpers shared by both take the chair count, row size and offsets as arguments.
 */
#include "tests/support/twins_records.h"

#include <cstring>

namespace qmtest::twins {

// The integer and array writers go through this bounds check, so a write past the end is dropped
// byte by byte and never grows the buffer. A wrong offset near the end therefore gives a truncated
// field, not a crash.
Rec& Rec::u8(size_t at, uint8_t v) {
    if (at < b_.size()) b_[at] = v;
    return *this;
}
// Low byte first whatever the host's byte order: 0x0102 is stored as 02 01.
Rec& Rec::u16(size_t at, uint16_t v) {
    for (size_t i = 0; i < 2; ++i)
        u8(at + i, static_cast<uint8_t>(v >> (8 * i)));
    return *this;
}
// The cast to unsigned comes before the shift so that negative values split into plain two's
// complement bytes; -1 becomes four FF bytes.
Rec& Rec::i32(size_t at, int32_t v) {
    for (size_t i = 0; i < 4; ++i)
        u8(at + i, static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
}
Rec& Rec::i64(size_t at, int64_t v) {
    for (size_t i = 0; i < 8; ++i)
        u8(at + i, static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    return *this;
}
// Copies the whole vector without knowing the field's width, so an overlong one runs into the
// fields behind it. Writing those fields afterwards restores them.
Rec& Rec::bytes(size_t at, const Bytes& v) {
    for (size_t i = 0; i < v.size(); ++i)
        u8(at + i, v[i]);
    return *this;
}

namespace {
// A vector shorter than the chair count reads as zero for the rest, so tests may fill in only the
// chairs they care about. Where zero is itself a meaningful value, such as a chair number, callers
// need their own default.
template <class T> T At(const std::vector<T>& v, size_t i) { return i < v.size() ? v[i] : T(); }
Bytes Row(const std::vector<Bytes>& v, size_t i) { return i < v.size() ? v[i] : Bytes(); }

// A chair's hand in rows of `row` bytes at `at`, its card count at `countsAt` (the row's size unless
// `counts` are given).
Rec& Hand(Rec& r, const std::vector<Bytes>& hands, int c, size_t row, size_t at, size_t countsAt,
          const std::vector<uint8_t>& counts = {}) {
    // Given counts apply to the whole table: once the vector is not empty, a chair beyond its end
    // gets 0, not its hand's size. This lets a record state a count of 41 for a chair whose cards
    // are left out.
    const uint8_t count = counts.empty() ? static_cast<uint8_t>(Row(hands, c).size()) : At(counts, c);
    return r.bytes(at + row * c, Row(hands, c)).u8(countsAt + c, count);
}
Rec& Hands(Rec& r, const std::vector<Bytes>& hands, int chairs, size_t row, size_t at, size_t countsAt,
           const std::vector<uint8_t>& counts = {}) {
    // Ascending order matters for an overlong hand: the next chair's cards overwrite the spill, as
    // far as they reach.
    for (int c = 0; c < chairs; ++c)
        Hand(r, hands, c, row, at, countsAt, counts);
    return r;
}

// A chair's fives, tens and kings, twelve bytes a chair from `at`.
void Counts510k(Rec& r, size_t at, const std::vector<std::vector<int32_t>>& counts, int c) {
    // A chair without an entry gets an empty list, which At then turns into three zeros. For chair
    // 2 with `at` 308 the values land at 332, 336 and 340.
    const std::vector<int32_t> k = c < static_cast<int>(counts.size()) ? counts[c] : std::vector<int32_t>();
    for (int i = 0; i < 3; ++i)
        r.i32(at + 12 * c + 4 * i, At(k, i));
}

Bytes RoomScores(const std::vector<int64_t>& scores, int chairs) {
    Rec r(8 * static_cast<size_t>(chairs));
    for (int c = 0; c < chairs; ++c)
        r.i64(8 * c, At(scores, c));
    return r;
}

Bytes ModeConfig(int32_t ready, int32_t turn, int32_t result) {
    return Rec(12).i32(0, ready).i32(4, turn).i32(8, result);
}
} // namespace

namespace sbf {

constexpr int kChairs = 4;
// Card slots in a chair's row. Offsets behind the rows are literals derived from this and kChairs,
// such as 168 = 4 + 4 * 41 in dispatchCard, so changing either constant means moving them too.
constexpr size_t kRow = 41;

Bytes drawCard(const Bytes& cards, const std::vector<int32_t>& places, int32_t first) {
    Rec r(24);
    // Only four bytes are free for the cards; the places written next start at 4 and would
    // overwrite a fifth.
    r.bytes(0, cards);
    for (int c = 0; c < kChairs; ++c)
        r.i32(4 + 4 * c, At(places, c));
    return r.i32(20, first);
}

Bytes dispatchCard(uint8_t faceUp, const std::vector<Bytes>& hands, int32_t firstChair, int32_t facePlace,
                   int32_t faceChair, const std::vector<uint8_t>& counts) {
    Rec r(197);
    Hands(r.u8(1, faceUp), hands, kChairs, kRow, 4, 168, counts);
    return r.i32(185, firstChair).i32(189, facePlace).i32(193, faceChair);
}

Bytes beginOutCard(int32_t leader, int32_t seconds) { return Rec(8).i32(0, leader).i32(4, seconds); }

Bytes outCard(int32_t chair, int32_t next, int32_t place, int32_t seconds, bool end, Rules rules,
              int32_t points, int32_t bombSound, const Bytes& cards) {
    // The length follows the play: 29 fixed bytes and then the cards, so five cards give 34 bytes.
    // The count at 28 is a single byte.
    Rec r(29 + cards.size());
    r.i32(0, chair).i32(4, next).i32(8, place).i32(12, seconds).u8(16, end ? 1 : 0);
    r.u8(17, rules.spare).u8(18, rules.twoRuleActive).u8(19, rules.twoRule);
    r.i32(20, points).i32(24, bombSound).u8(28, static_cast<uint8_t>(cards.size()));
    return r.bytes(29, cards);
}

Bytes passCard(int32_t chair, bool newTurn, int32_t points, int32_t current, int32_t seconds) {
    Rec r(32);
    // The passing chair is stored twice, as 16 bits here and as 32 bits at 24; both must agree.
    r.u16(0, static_cast<uint16_t>(chair)).u8(2, newTurn ? 1 : 0);
    return r.i32(16, points).i32(20, current).i32(24, chair).i32(28, seconds);
}

Bytes changeTrustee(bool on, uint16_t chair) { return Rec(3).u8(0, on ? 1 : 0).u16(1, chair); }

Bytes outBomb(int64_t bonus, uint16_t chair) { return Rec(12).i64(2, bonus).u16(10, chair); }

Bytes friedCards(const Bytes& cards, int32_t chair) {
    // The card field is 41 bytes long, with the count directly behind it and the chair at the
    // aligned offset 44.
    return Rec(48).bytes(0, cards).u8(41, static_cast<uint8_t>(cards.size())).i32(44, chair);
}

Bytes userScore(uint16_t chair, int32_t points, int32_t fives, int32_t tens, int32_t kings,
                const Bytes& scoreCards) {
    Rec r(69);
    r.i32(2, points).i32(6, fives).i32(10, tens).i32(14, kings);
    // The score cards have 36 slots, from 30 up to their count at 66.
    return r.bytes(30, scoreCards).u8(66, static_cast<uint8_t>(scoreCards.size())).u16(67, chair);
}

Bytes leftCards(const std::vector<Bytes>& hands) {
    Rec r(168);
    return Hands(r, hands, kChairs, kRow, 0, 164);
}

Bytes roomScores(const std::vector<int64_t>& scores) { return RoomScores(scores, kChairs); }

Bytes modeConfig(int32_t ready, int32_t turn, int32_t result) { return ModeConfig(ready, turn, result); }

Bytes balance(const Result& b) {
    Rec r(197);
    r.u8(0, b.resultType).i64(9, b.baseScore);
    // The index has two meanings here: a chair for points, totals, bonus, bankrupt and room
    // scores, but a finishing place for placeChairs and placeEmpty.
    for (int c = 0; c < kChairs; ++c) {
        r.i32(17 + 4 * c, At(b.points, c)).i64(33 + 8 * c, At(b.totals, c)).i64(97 + 8 * c, At(b.bonus, c));
        const int32_t chair = At(b.placeChairs, c);
        // A place is empty when its chair is negative or its flag is set; it is then sent as -1,
        // though a valid chair is still written. With placeChairs {2, 0, -1, 1} the third entry
        // sends place -1 and falls back to chair 2. A list that is too short reads as chair 0, not
        // as empty.
        const bool empty = chair < 0 || At(b.placeEmpty, c) != 0;
        r.i32(129 + 4 * c, empty ? -1 : c + 1).i32(145 + 4 * c, chair < 0 ? c : chair);
        r.u8(161 + c, At(b.bankrupt, c)).i64(165 + 8 * c, At(b.roomScores, c));
    }
    return r;
}

Bytes statusPlay(const Status& s) {
    Rec r(408);
    // Chairs are 16 bits wide in this record, so a current chair of -1 goes out as 65535.
    r.u16(1, static_cast<uint16_t>(s.current));
    // Zero would name a real chair, so a missing finisher is sent as -1.
    r.i32(3, !s.finishers.empty() ? s.finishers[0] : -1).i32(7, s.finishers.size() > 1 ? s.finishers[1] : -1);
    r.u8(11, s.rules.spare).u8(12, s.rules.twoRuleActive).u8(13, s.rules.twoRule);
    r.u16(14, static_cast<uint16_t>(s.tableChair)).u8(16, static_cast<uint8_t>(s.turn.size()));
    r.i64(30, s.points).u8(38, static_cast<uint8_t>(s.scoreCards.size())).i32(39, s.bombSound);
    for (int c = 0; c < kChairs; ++c) {
        r.u8(43 + c, At(s.trustee, c));
        Hand(r, s.hands, c, kRow, 124, 288, s.counts).i32(292 + 4 * c, At(s.seatPoints, c));
        Counts510k(r, 308, s.counts510k, c);
        r.i64(368 + 8 * c, At(s.roomScores, c));
    }
    // The fields are adjacent: 36 score card slots from 47, 41 for the turn from 83, then the
    // hands from 124. Since the hands are already written, a turn of more than 41 cards would
    // damage chair 0's row.
    r.bytes(47, s.scoreCards).bytes(83, s.turn);
    return r.i32(400, s.phase).i32(404, s.seconds);
}

} // namespace sbf

namespace lbf {

constexpr int kChairs = 6;
// The literal offsets below build on this row size too: in leftCards six rows of 54 bytes end at
// 324, where the counts begin.
constexpr size_t kRow = 54;

Bytes drawCard(const Bytes& cards, const std::vector<int32_t>& places, int32_t first) {
    Rec r(34);
    r.bytes(0, cards);
    for (int c = 0; c < kChairs; ++c)
        r.i32(6 + 4 * c, At(places, c));
    return r.i32(30, first);
}

Bytes dispatchCard(uint8_t faceUp, const std::vector<Bytes>& hands, int32_t firstChair, int32_t facePlace,
                   int32_t faceChair, const std::vector<uint8_t>& counts) {
    Rec r(343);
    // The three chair and place numbers come before the face-up card here, and the rows start at
    // the unaligned offset 13.
    r.i32(0, faceChair).i32(4, firstChair).i32(8, facePlace).u8(12, faceUp);
    return Hands(r, hands, kChairs, kRow, 13, 337, counts);
}

Bytes beginOutCard(int32_t leader, int32_t seconds) { return Rec(8).i32(0, leader).i32(4, seconds); }

Bytes outCard(int32_t chair, int32_t next, int32_t place, int32_t seconds, bool end, Rules rules,
              int32_t points, int32_t bombSound, const Bytes& cards) {
    Rec r(29 + cards.size());
    r.i32(0, chair).i32(4, next).i32(8, place).i32(12, seconds).i32(16, points).i32(20, bombSound);
    r.u8(24, end ? 1 : 0).u8(25, rules.spare).u8(26, rules.twoRuleActive).u8(27, rules.twoRule);
    return r.u8(28, static_cast<uint8_t>(cards.size())).bytes(29, cards);
}

Bytes passCard(int32_t chair, bool newTurn, int32_t points, int32_t current, int32_t seconds) {
    return Rec(17).i32(0, points).i32(4, current).i32(8, chair).i32(12, seconds).u8(16, newTurn ? 1 : 0);
}

// The chair takes four bytes here against two in the sbf record, hence five bytes in all.
Bytes changeTrustee(bool on, int32_t chair) { return Rec(5).u8(0, on ? 1 : 0).i32(1, chair); }

Bytes outBomb(int64_t bonus, uint16_t chair) { return Rec(10).i64(0, bonus).u16(8, chair); }

Bytes userScore(uint16_t chair, int32_t points, int32_t fives, int32_t tens, int32_t kings,
                const Bytes& scoreCards) {
    Rec r(105);
    r.u16(0, chair).i32(4, points).i32(8, fives).i32(12, tens).i32(16, kings);
    // There are 72 score card slots here, twice as many as in sbf, which puts the count at 104.
    return r.bytes(32, scoreCards).u8(104, static_cast<uint8_t>(scoreCards.size()));
}

Bytes leftCards(const std::vector<Bytes>& hands) {
    Rec r(330);
    return Hands(r, hands, kChairs, kRow, 0, 324);
}

Bytes roomScores(const std::vector<int64_t>& scores) { return RoomScores(scores, kChairs); }

Bytes modeConfig(int32_t ready, int32_t turn, int32_t result) { return ModeConfig(ready, turn, result); }

Bytes balance(const Result& b) {
    Rec r(218);
    r.i64(8, b.baseScore).i32(16, b.resultType);
    for (int c = 0; c < kChairs; ++c) {
        // Bonus precedes totals here, the reverse of the sbf record.
        r.i32(20 + 4 * c, At(b.points, c)).i64(44 + 8 * c, At(b.bonus, c)).i64(92 + 8 * c, At(b.totals, c));
        // The bounds are checked by hand because At would give 0, a real chair, for a place nobody
        // holds. placeEmpty is not consulted.
        r.i32(140 + 4 * c, c < static_cast<int>(b.placeChairs.size()) ? b.placeChairs[c] : -1);
        r.u8(164 + c, At(b.bankrupt, c)).i64(170 + 8 * c, At(b.roomScores, c));
    }
    return r;
}

Bytes statusPlay(const Status& s) {
    Rec r(663);
    r.i32(0, s.phase);
    for (int c = 0; c < kChairs; ++c) {
        Hand(r, s.hands, c, kRow, 4, 328, s.counts).i32(501 + 4 * c, At(s.seatPoints, c));
        Counts510k(r, 525, s.counts510k, c);
        r.u8(609 + c, At(s.trustee, c)).i64(615 + 8 * c, At(s.roomScores, c));
    }
    r.i32(334, s.current);
    // Four finishers are recorded here against two in sbf; with {3, 5} the slots hold 3, 5, -1,
    // -1.
    for (int k = 0; k < 4; ++k)
        r.i32(338 + 4 * k, k < static_cast<int>(s.finishers.size()) ? s.finishers[k] : -1);
    r.i32(354, s.tableChair).i32(358, s.seconds).i32(362, s.points).i32(366, s.bombSound);
    r.u8(370, s.rules.spare).u8(371, s.rules.twoRuleActive).u8(372, s.rules.twoRule);
    // Each count follows its full-width field, 72 slots for the score cards and 54 for the turn,
    // and is written after the cards.
    r.bytes(373, s.scoreCards).u8(445, static_cast<uint8_t>(s.scoreCards.size()));
    return r.bytes(446, s.turn).u8(500, static_cast<uint8_t>(s.turn.size()));
}

} // namespace lbf

} // namespace qmtest::twins
