/*
 * Builds server records and the playing snapshot as raw byte vectors. Every builder starts from a
 * zero-filled buffer of the record's full length and then writes its fields at fixed offsets, low
 * byte first, through at32, at64 and cardsAt. Fields are packed without regard to alignment, so a
 * multi-byte value may start at an odd offset, and bytes that no line writes stay zero. The
 * builders share no state and can be called in any order.
 */
#include "tests/support/zaveriv_records.h"

#include <cstddef>

namespace qmtest::zaveriv {

namespace {

// Shifting picks the bytes, so the result doesn't depend on the host's byte order: 0x01020304 is
// stored as 04 03 02 01. The offset isn't checked, so offset + 4 must not exceed the buffer's
// size.
void at32(Bytes& b, std::size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}
// Converting to uint64_t makes the shift work on the plain bit pattern, so -1 gives eight 0xFF
// bytes.
void at64(Bytes& b, std::size_t offset, int64_t v) {
    for (int i = 0; i < 8; ++i)
        b[offset + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
}
// room is the width of the slot: cards past it are dropped so that they can't run into the next
// field, and a shorter list leaves the rest at zero.
void cardsAt(Bytes& b, std::size_t offset, const Bytes& cards, std::size_t room) {
    for (std::size_t i = 0; i < cards.size() && i < room; ++i)
        b[offset + i] = cards[i];
}
// Three card slots of 33 after three counts.
void chairsAt(Bytes& b, std::size_t countsAt, const std::vector<Bytes>& cards) {
    // With fewer than three lists the remaining counts and slots stay zero; a fourth list is
    // ignored.
    for (std::size_t c = 0; c < 3 && c < cards.size(); ++c) {
        // The count is the list's own size, not the number of cards copied, so the two agree up to
        // 33 cards.
        b[countsAt + c] = static_cast<uint8_t>(cards[c].size());
        cardsAt(b, countsAt + 3 + 33 * c, cards[c], 33);
    }
}

} // namespace

Bytes deal(uint32_t startChair, const std::vector<Bytes>& hands) {
    Bytes b(120, 0);
    at32(b, 8, startChair);
    for (std::size_t c = 0; c < 3 && c < hands.size(); ++c) {
        // The slots end at 13 + 3 * 33 = 112, just where the counts begin.
        cardsAt(b, 13 + 33 * c, hands[c], 33);
        b[112 + c] = static_cast<uint8_t>(hands[c].size());
    }
    return b;
}

Bytes callNotify(int32_t seconds, int32_t chair, int32_t lowest, int32_t highest, uint8_t noPass) {
    Bytes b(17, 0);
    // Signed values keep their bits in the conversion, so -1 is written as four 0xFF bytes.
    at32(b, 0, static_cast<uint32_t>(seconds));
    at32(b, 4, static_cast<uint32_t>(chair));
    at32(b, 8, static_cast<uint32_t>(lowest));
    at32(b, 12, static_cast<uint32_t>(highest));
    b[16] = noPass;
    return b;
}

Bytes callInfo(int32_t chair, int32_t score) {
    Bytes b(8, 0);
    at32(b, 0, static_cast<uint32_t>(chair));
    at32(b, 4, static_cast<uint32_t>(score));
    return b;
}

Bytes swapNotice(int32_t seconds, int32_t banker, int32_t bid, uint8_t surrender, const Bytes& bottom) {
    Bytes b(23, 0);
    at32(b, 0, static_cast<uint32_t>(seconds));
    at32(b, 4, static_cast<uint32_t>(banker));
    at32(b, 8, static_cast<uint32_t>(bid));
    b[12] = surrender;
    cardsAt(b, 13, bottom, 9);
    b[22] = static_cast<uint8_t>(bottom.size());
    return b;
}

Bytes bankerCards(const Bytes& hand, const Bytes& bottom) {
    Bytes b(42, 0);
    // Neither slot has a count here; places without a card are just zero bytes.
    cardsAt(b, 0, hand, 33);
    cardsAt(b, 33, bottom, 9);
    return b;
}

Bytes plusNotice(int32_t seconds, int32_t banker) {
    Bytes b(8, 0);
    at32(b, 0, static_cast<uint32_t>(seconds));
    at32(b, 4, static_cast<uint32_t>(banker));
    return b;
}

Bytes beginOut(int32_t leader, int32_t seconds, uint8_t trump) {
    Bytes b(9, 0);
    at32(b, 0, static_cast<uint32_t>(leader));
    at32(b, 4, static_cast<uint32_t>(seconds));
    b[8] = trump;
    return b;
}

Bytes outCard(int32_t next, int32_t player, int32_t leadColour, int32_t leadType, int32_t winner, int32_t seconds,
              const Bytes& cards, uint8_t trumpKill) {
    // The length grows with the cards: five of them make 36 bytes. cardsAt later gets the list's
    // own size as its room, so nothing is cut off.
    Bytes b(31 + cards.size(), 0);
    at32(b, 0, static_cast<uint32_t>(next));
    at32(b, 4, static_cast<uint32_t>(player));
    // Callers can't set this field: it is all ones, which a signed reader sees as -1.
    at32(b, 8, 0xFFFFFFFFu);
    at32(b, 12, static_cast<uint32_t>(leadColour));
    at32(b, 16, static_cast<uint32_t>(leadType));
    at32(b, 20, static_cast<uint32_t>(winner));
    at32(b, 24, static_cast<uint32_t>(seconds));
    b[29] = static_cast<uint8_t>(cards.size());
    b[30] = trumpKill;
    cardsAt(b, 31, cards, cards.size());
    return b;
}

Bytes turnScore(const TurnScore& t) {
    Bytes b(30, 0);
    at32(b, 0, static_cast<uint32_t>(t.scorer));
    at32(b, 4, t.bankerSide);
    at32(b, 8, t.playerSide);
    at32(b, 12, t.points);
    b[16] = t.level;
    b[17] = t.quiet;
    for (int c = 0; c < 3; ++c)
        at32(b, 18 + 4 * c, t.chairPoints[c]);
    return b;
}

Bytes throwFailed(int32_t thrower, int32_t current, int32_t seconds, int32_t leadColour, const Bytes& thrown,
                  const Bytes& forced) {
    Bytes b(88, 0);
    at32(b, 0, static_cast<uint32_t>(thrower));
    at32(b, 4, static_cast<uint32_t>(current));
    // Bytes 8 to 11 are skipped and stay zero, so seconds goes to 12 and not right after current.
    at32(b, 12, static_cast<uint32_t>(seconds));
    at32(b, 16, static_cast<uint32_t>(leadColour));
    cardsAt(b, 20, thrown, 33);
    b[53] = static_cast<uint8_t>(thrown.size());
    cardsAt(b, 54, forced, 33);
    b[87] = static_cast<uint8_t>(forced.size());
    return b;
}

Bytes lastTurn(int32_t nextLeader, int32_t winner, int32_t seconds, const std::vector<Bytes>& cards,
               uint8_t xianShang) {
    Bytes b(115, 0);
    at32(b, 0, static_cast<uint32_t>(nextLeader));
    at32(b, 4, static_cast<uint32_t>(winner));
    at32(b, 8, static_cast<uint32_t>(seconds));
    // The counts take 12 to 14 and the cards 15 to 113, which leaves 114 for the closing byte.
    chairsAt(b, 12, cards);
    b[114] = xianShang;
    return b;
}

Bytes grabBottom(uint32_t bankerSide, uint32_t playerSide, uint32_t grabScore, int32_t grabber,
                 const std::vector<Bytes>& cards, const Bytes& bottom) {
    Bytes b(133, 0);
    // Byte 0 stays zero, which pushes the 32-bit fields to odd offsets.
    at32(b, 1, bankerSide);
    at32(b, 5, playerSide);
    at32(b, 9, grabScore);
    at32(b, 17, static_cast<uint32_t>(grabber));
    chairsAt(b, 22, cards);
    // The three chair slots span 25 to 123; the bottom fills the last nine bytes and has no count.
    cardsAt(b, 124, bottom, 9);
    return b;
}

Bytes balance(const Balance& v) {
    Bytes b(131, 0);
    at32(b, 0, static_cast<uint32_t>(v.special));
    at32(b, 4, static_cast<uint32_t>(v.bankerSide));
    at32(b, 8, static_cast<uint32_t>(v.playerSide));
    at32(b, 12, static_cast<uint32_t>(v.subGrade));
    at32(b, 16, static_cast<uint32_t>(v.grade));
    at32(b, 20, static_cast<uint32_t>(v.baseScore));
    for (int c = 0; c < 3; ++c) {
        // Each group of three 8-byte values takes 24 bytes, hence the starts 32, 56 and 80. The
        // three single bytes at 104 push the last group to 107, and 107 + 24 = 131 ends the
        // record.
        at64(b, 32 + 8 * c, v.totals[c]);
        at64(b, 56 + 8 * c, v.throwFail[c]);
        at64(b, 80 + 8 * c, v.cards[c]);
        b[104 + c] = v.bankrupt[c];
        at64(b, 107 + 8 * c, v.running[c]);
    }
    return b;
}

Bytes snapshot(const Snapshot& s) {
    Bytes b(412, 0);
    at32(b, 0, static_cast<uint32_t>(s.phase));
    cardsAt(b, 9, s.hand, 33);
    b[42] = static_cast<uint8_t>(s.hand.size());
    for (int c = 0; c < 3; ++c)
        at32(b, 43 + 4 * c, static_cast<uint32_t>(s.bids[c]));
    at32(b, 55, static_cast<uint32_t>(s.latest));
    at32(b, 59, static_cast<uint32_t>(s.lowest));
    at32(b, 63, static_cast<uint32_t>(s.highest));
    at32(b, 67, static_cast<uint32_t>(s.caller));
    b[71] = s.noPass;
    at32(b, 72, static_cast<uint32_t>(s.callClock));
    at32(b, 76, static_cast<uint32_t>(s.banker));
    cardsAt(b, 80, s.bottom, 9);
    // The count is set apart from the cards, so it can differ from the size of bottom.
    b[89] = s.bottomCount;
    b[90] = s.surrender;
    at32(b, 91, static_cast<uint32_t>(s.swapClock));
    at32(b, 95, static_cast<uint32_t>(s.plusClock));
    at32(b, 99, static_cast<uint32_t>(s.trump));
    at32(b, 103, static_cast<uint32_t>(s.current));
    at32(b, 107, static_cast<uint32_t>(s.leader));
    at32(b, 111, static_cast<uint32_t>(s.largest));
    at32(b, 115, static_cast<uint32_t>(s.lastWinner));
    at32(b, 119, static_cast<uint32_t>(s.leadColour));
    at32(b, 123, static_cast<uint32_t>(s.leadType));
    // table and last are indexed without a size check, unlike the lists given to chairsAt, so a
    // test that replaces them must still supply three entries, empty or not.
    for (std::size_t c = 0; c < 3; ++c) {
        b[127 + c] = static_cast<uint8_t>(s.table[c].size());
        cardsAt(b, 130 + 33 * c, s.table[c], 33);
        b[229 + c] = static_cast<uint8_t>(s.last[c].size());
        cardsAt(b, 232 + 33 * c, s.last[c], 33);
    }
    cardsAt(b, 331, s.scoreCards, 24);
    b[355] = static_cast<uint8_t>(s.scoreCards.size());
    for (int c = 0; c < 3; ++c)
        at32(b, 356 + 4 * c, s.chairPoints[c]);
    at32(b, 368, s.bankerSide);
    at32(b, 372, s.playerSide);
    at32(b, 376, static_cast<uint32_t>(s.outClock));
    b[380] = s.xianShang;
    at32(b, 381, s.grabScore);
    for (int c = 0; c < 3; ++c) {
        b[385 + c] = s.trustee[c];
        at64(b, 388 + 8 * c, s.running[c]);
    }
    return b;
}

} // namespace qmtest::zaveriv
