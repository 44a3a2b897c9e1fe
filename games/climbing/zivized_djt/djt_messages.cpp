/*
 * Turns the server's raw bytes into the table's records and builds the request that plays cards.
 * The readers give ReadWhole a fill step that pulls the fields from a wire::Reader and then tests
 * them with the Sound and Chair helpers. The order of reads in a fill step is the wire format
 * itself, so moving one shifts everything behind it. The helpers take a TableShape because chairs,
 * hand size and copies per card depend on it, while rows on the wire keep their six-player width.
 */
#include "games/climbing/zivized_djt/djt_messages.h"

#include <algorithm>

#include "core/net/wire.h"

namespace djt {
namespace {

bool RealChair(int32_t v, const TableShape& t) { return v >= 0 && v < t.players; }

// A real chair, or any negative value kept as "none".
bool ChairOrNone(int32_t& v, const TableShape& t) {
    // A negative number is rewritten in the record itself, so -7 comes out as -1 and later code
    // has one value to compare with.
    if (v < 0) {
        v = kNoChair;
        return true;
    }
    return v < t.players;
}

// No byte more often than the table's decks hold it.
bool CopiesSound(const uint8_t* cards, size_t n, const TableShape& t) {
    // The increment comes before the test, so with two decks the third copy of a byte refuses the
    // row. Byte 0 is not counted because it marks an empty slot and may repeat.
    uint8_t seen[256] = {};
    for (size_t i = 0; i < n; ++i)
        if (cards[i] != 0 && ++seen[cards[i]] > t.decks) return false;
    return true;
}

// A row of slots that may stand empty.
bool SlotsSound(const uint8_t* cards, size_t n, const TableShape& t) {
    for (size_t i = 0; i < n; ++i)
        if (cards[i] != 0 && !IsDeckCard(cards[i])) return false;
    return CopiesSound(cards, n, t);
}

// The first n cards of a play, all real cards.
bool PlaySound(const uint8_t* cards, size_t n, const TableShape& t) {
    for (size_t i = 0; i < n; ++i)
        if (!IsDeckCard(cards[i])) return false;
    return CopiesSound(cards, n, t);
}

// All six counts are tested even at a four-player table, so unused chairs must also hold a number
// within the hand.
bool CountsSound(const uint8_t* counts, const TableShape& t) {
    return std::all_of(counts, counts + kMaxPlayers, [&](uint8_t c) { return c <= t.handSize; });
}

// The record is handed over only once read whole and found sound.
template <class Record, class Fill>
bool ReadWhole(const void* data, size_t size, size_t need, Record& out, Fill fill) {
    // Longer data passes and its extra bytes are ignored; a record that needs an exact length
    // checks it before calling this.
    if (!data || size < need) return false;
    wire::Reader r(data, size);
    // Filled apart from out, so a refusal halfway through leaves the caller's record as it was.
    Record rec;
    if (!fill(r, rec) || !r.ok()) return false;
    out = rec;
    return true;
}

} // namespace

bool IsDeckCard(uint8_t card) {
    if (card == 0x4E || card == 0x4F) return true;
    // The high half is the colour, the low half the value: 0x3D is colour 3, value 13 and passes,
    // while 0x0E fails on its value. 0 fails too, which leaves it free to mean an empty slot.
    const uint8_t colour = card >> 4, value = card & 0x0F;
    return colour <= 3 && value >= 1 && value <= 13;
}

bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfigDJT& out) {
    return ReadWhole(data, size, kModeConfigSize, out, [](wire::Reader& r, CMD_S_ModeConfigDJT& m) {
        return r.i32(m.readySeconds) && r.i32(m.outSeconds) && r.i32(m.resultSeconds);
    });
}

bool ReadDrawCard(const void* data, size_t size, const TableShape& t, CMD_S_DrawCardDJT& out) {
    return ReadWhole(data, size, kDrawCardSize, out, [&](wire::Reader& r, CMD_S_DrawCardDJT& m) {
        if (!r.array(m.fanPlace, kMaxPlayers) || !r.bytes(m.drawnCard, kMaxPlayers) || !r.i32(m.firstChair))
            return false;
        // Seated chairs only; at a four-player table entries 4 and 5 stay as read, untested.
        for (int c = 0; c < t.players; ++c)
            if (m.fanPlace[c] < 0 || m.fanPlace[c] >= kFanCards || !IsDeckCard(m.drawnCard[c])) return false;
        return RealChair(m.firstChair, t);
    });
}

bool ReadDispatchCard(const void* data, size_t size, const TableShape& t, CMD_S_DispatchCardDJT& out) {
    return ReadWhole(data, size, kDispatchCardSize, out, [&](wire::Reader& r, CMD_S_DispatchCardDJT& m) {
        if (!r.u8(m.faceUpCard) || !r.i32(m.faceUpIndex) || !r.i32(m.faceUpChair) || !r.i32(m.firstChair) ||
            !r.bytes(m.cards, sizeof m.cards) || !r.bytes(m.counts, sizeof m.counts))
            return false;
        // Index range of all dealt cards together: 4 * 27 = 108 or 6 * 36 = 216.
        const int total = t.players * t.handSize;
        if (!IsDeckCard(m.faceUpCard) || m.faceUpIndex < 0 || m.faceUpIndex >= total) return false;
        if (!RealChair(m.faceUpChair, t) || !RealChair(m.firstChair, t) || !CountsSound(m.counts, t))
            return false;
        // A row may have gaps, hence the slot test over its full width. Copies are counted within
        // a row, not across rows.
        for (int c = 0; c < kMaxPlayers; ++c)
            if (!SlotsSound(m.cards[c], kMaxHand, t)) return false;
        return true;
    });
}

bool ReadSwapRoomScore(const void* data, size_t size, CMD_S_SwapRoomScoreDJT& out) {
    return ReadWhole(data, size, kSwapRoomScoreSize, out, [](wire::Reader& r, CMD_S_SwapRoomScoreDJT& m) {
        return r.array(m.score, kMaxPlayers);
    });
}

bool ReadBeginOutCard(const void* data, size_t size, const TableShape& t, CMD_S_BeginOutCardDJT& out) {
    return ReadWhole(data, size, kBeginOutCardSize, out, [&](wire::Reader& r, CMD_S_BeginOutCardDJT& m) {
        return r.i32(m.chair) && r.i32(m.seconds) && RealChair(m.chair, t);
    });
}

bool ReadOutCard(const void* data, size_t size, const TableShape& t, CMD_S_OutCardDJT& out) {
    if (!data || size < kOutCardHeadSize) return false;
    // The count sits behind five 32-bit fields and the type byte, 5 * 4 + 1 = 21. It is needed
    // this early because it fixes the exact size, and the size test above makes the byte readable.
    const uint8_t n = static_cast<const uint8_t*>(data)[21];
    if (size != kOutCardHeadSize + n) return false;
    return ReadWhole(data, size, kOutCardHeadSize, out, [&](wire::Reader& r, CMD_S_OutCardDJT& m) {
        if (!r.i32(m.chair) || !r.i32(m.nextChair) || !r.i32(m.seconds) || !r.i32(m.place) ||
            !r.i32(m.turnPoints) || !r.u8(m.type) || !r.u8(m.count))
            return false;
        // A play of no cards is its bare head: it still writes the turn points and moves the turn.
        if (m.count > t.handSize || m.type > 10) return false;
        // Must come after the count test: the byte can say up to 255, the row holds 36.
        if (!r.bytes(m.cards, m.count)) return false;
        return RealChair(m.chair, t) && RealChair(m.nextChair, t) && PlaySound(m.cards, m.count, t);
    });
}

bool ReadPassCard(const void* data, size_t size, const TableShape& t, CMD_S_PassCardDJT& out) {
    return ReadWhole(data, size, kPassCardSize, out, [&](wire::Reader& r, CMD_S_PassCardDJT& m) {
        return r.boolean(m.turnOver) && r.i32(m.turnPoints) && r.i32(m.nextChair) && r.i32(m.passChair) &&
               r.i32(m.seconds) && ChairOrNone(m.nextChair, t) && RealChair(m.passChair, t);
    });
}

bool ReadUserScore(const void* data, size_t size, const TableShape& t, CMD_S_UserScoreDJT& out) {
    return ReadWhole(data, size, kUserScoreSize, out, [&](wire::Reader& r, CMD_S_UserScoreDJT& m) {
        return r.i32(m.chair) && r.i32(m.points) && r.u32(m.fives) && r.u32(m.tens) && r.u32(m.kings) &&
               RealChair(m.chair, t);
    });
}

bool ReadSetTrustee(const void* data, size_t size, const TableShape& t, CMD_S_SetTrusteeDJT& out) {
    return ReadWhole(data, size, kSetTrusteeSize, out, [&](wire::Reader& r, CMD_S_SetTrusteeDJT& m) {
        return r.boolean(m.trustee) && r.i32(m.chair) && RealChair(m.chair, t);
    });
}

bool ReadFriedCards(const void* data, size_t size, const TableShape& t, CMD_S_FriedCardsDJT& out) {
    return ReadWhole(data, size, kFriedCardsSize, out, [&](wire::Reader& r, CMD_S_FriedCardsDJT& m) {
        return r.bytes(m.cards, kMaxHand) && r.u8(m.count) && m.count <= t.handSize &&
               PlaySound(m.cards, m.count, t);
    });
}

bool ReadLeftCards(const void* data, size_t size, const TableShape& t, CMD_S_LeftCardsDJT& out) {
    return ReadWhole(data, size, kLeftCardsSize, out, [&](wire::Reader& r, CMD_S_LeftCardsDJT& m) {
        if (!r.bytes(m.cards, sizeof m.cards) || !r.bytes(m.counts, sizeof m.counts) || !r.skip(6) ||
            !r.i32(m.endKind))
            return false;
        // Must come before the rows are walked, since each count becomes the length read from a
        // 36-byte row.
        if (!CountsSound(m.counts, t)) return false;
        for (int c = 0; c < t.players; ++c)
            if (!PlaySound(m.cards[c], m.counts[c], t)) return false;
        return true;
    });
}

bool ReadBalance(const void* data, size_t size, const TableShape& t, CMD_S_BalanceDJT& out) {
    return ReadWhole(data, size, kBalanceSize, out, [&](wire::Reader& r, CMD_S_BalanceDJT& m) {
        if (!r.skip(9) || !r.i64(m.baseScore) || !r.i32(m.resultKind) || !r.array(m.score, kMaxPlayers) ||
            !r.skip(48) || !r.array(m.total, kMaxPlayers) || !r.array(m.order, kMaxPlayers))
            return false;
        // Taken as bytes first: the wire may carry any value, a bool may not, so nonzero is mapped
        // to true below.
        uint8_t bankrupt[kMaxPlayers];
        if (!r.bytes(bankrupt, kMaxPlayers) || !r.array(m.roomTotal, kMaxPlayers)) return false;
        for (int i = 0; i < kMaxPlayers; ++i) {
            m.bankrupt[i] = bankrupt[i] != 0;
            if (i < t.players ? !ChairOrNone(m.order[i], t) : false) return false;
            if (i >= t.players) m.order[i] = kNoChair;
        }
        return true;
    });
}

bool ReadStatusPlay(const void* data, size_t size, const TableShape& t, CMD_S_StatusPlayDJT& out) {
    return ReadWhole(data, size, kStatusPlaySize, out, [&](wire::Reader& r, CMD_S_StatusPlayDJT& m) {
        // The third and fourth finishers stand at the end of the record, away from the first two,
        // and wait here until the reads are done.
        int32_t third = kNoChair, fourth = kNoChair;
        uint8_t trustee[kMaxPlayers];
        if (!r.i32(m.phase) || !r.i32(m.secondsLeft) || !r.bytes(m.handCards, kMaxHand) ||
            !r.bytes(m.counts, kMaxPlayers) || !r.i32(m.currentChair) || !r.i32(m.finisher[0]) ||
            !r.i32(m.finisher[1]) || !r.i32(m.lastChair) || !r.i32(m.turnPoints) || !r.u8(m.lastType) ||
            !r.u8(m.lastCount) || !r.bytes(m.lastCards, kMaxHand) || !r.array(m.points, kMaxPlayers) ||
            !r.array(&m.scoreCards[0][0], kMaxPlayers * 3) || !r.bytes(m.friendCards, kMaxHand) ||
            !r.u8(m.friendCount) || !r.array(m.roomScore, kMaxPlayers) || !r.bytes(trustee, kMaxPlayers) ||
            !r.i32(third) || !r.i32(fourth))
            return false;
        m.finisher[2] = third;
        m.finisher[3] = fourth;
        for (int i = 0; i < kMaxPlayers; ++i)
            m.trustee[i] = trustee[i] != 0;
        if (!CountsSound(m.counts, t) || m.lastCount > t.handSize || m.friendCount > t.handSize ||
            m.lastType > 10)
            return false;
        if (!ChairOrNone(m.currentChair, t) || !ChairOrNone(m.lastChair, t)) return false;
        for (int32_t& f : m.finisher)
            if (!ChairOrNone(f, t)) return false;
        // The hand may hold empty slots; the last play and the friend's cards must be real cards
        // up to their counts.
        return SlotsSound(m.handCards, kMaxHand, t) && PlaySound(m.lastCards, m.lastCount, t) &&
               PlaySound(m.friendCards, m.friendCount, t);
    });
}

std::vector<uint8_t> WriteOutCard(uint8_t type, const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out;
    out.reserve(count + 2u);
    out.push_back(type);
    out.push_back(count);
    // A pair of type 2 gives the four bytes {2, 2, card, card}; a play of no cards is {type, 0}.
    if (cards) out.insert(out.end(), cards, cards + count);
    return out;
}

} // namespace djt
