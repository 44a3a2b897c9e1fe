/*
 * Turns raw server messages into checked records and packs the played cards for sending. Each
 * reader names the expected size and a fill function that takes the fields in wire order;
 * ReadRecord runs it on a temporary record and copies that to the caller after the last check. The
 * size constants and the field lists therefore belong together: changing one without the other
 * makes the reader refuse its messages. Chairs, counts and cards are tested while reading, whereas
 * scores, seconds and plain flag bytes are taken as sent.
 */
#include "games/climbing/liangbang/liangbang_messages.h"

#include <algorithm>

#include "core/net/wire.h"
#include "games/climbing/table_common/climbing_records.h"

namespace liangbang {
namespace {

using climbing_table::Chair;
using climbing_table::ReadChair;

// An empty range passes, so a count of 0 is accepted wherever the caller has no lower limit of its
// own.
bool CardsSound(const uint8_t* cards, size_t n) { return std::all_of(cards, cards + n, IsDeckCard); }

// A row of slots that may stand empty.
bool SlotsSound(const uint8_t* cards, size_t n) {
    return std::all_of(cards, cards + n, [](uint8_t c) { return c == 0 || IsDeckCard(c); });
}

// Holds the counts to 27, the length of a card row, so that they can serve as lengths for such
// rows.
bool ReadCounts(wire::Reader& r, uint8_t* counts, size_t n) {
    return climbing_table::ReadCounts(r, counts, n, kMaxCards);
}

// A record is handed over only once it has been read whole, found sound and had exactly its size.
template <typename Record, typename Fill>
bool ReadRecord(const void* data, size_t size, size_t want, Record& out, Fill fill) {
    if (data == nullptr || size != want) return false;
    wire::Reader r(data, size);
    // Filling a temporary keeps a failure halfway through from leaving a mix of old and new fields
    // in out.
    Record rec{};
    // The remaining bytes must come to 0 as well, which catches a fill function that reads fewer
    // fields than the size promises.
    if (!fill(r, rec) || !r.ok() || r.remaining() != 0) return false;
    out = rec;
    return true;
}

} // namespace

bool IsDeckCard(uint8_t card) { return climbing_table::IsDeckCard(card); }

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCardLIANGBANG& out) {
    return ReadRecord(
        data, size, kDispatchCardSize, out, [](wire::Reader& r, CMD_S_DispatchCardLIANGBANG& m) {
            if (!r.u8(m.cbFaceUpCard) || !r.i32(m.nFaceUpPlace)) return false;
            // The place is a position among the 108 cards of the two decks, so 107 is the last one
            // accepted.
            if (!IsDeckCard(m.cbFaceUpCard) || m.nFaceUpPlace < 0 || m.nFaceUpPlace >= kDeckCards)
                return false;
            if (!ReadChair(r, m.wFaceUpHolder, Chair::Negative) ||
                !ReadChair(r, m.wSecondHolder, Chair::Negative) || !ReadChair(r, m.wFirstChair, Chair::Real))
                return false;
            if (!r.bytes(m.cbHandCards, sizeof m.cbHandCards) || !ReadCounts(r, m.cbCardCount, kPlayers))
                return false;
            // The four hands are checked as one run of 108 slots. Zeros pass, and the slots are
            // not compared with the card counts.
            return SlotsSound(&m.cbHandCards[0][0], sizeof m.cbHandCards);
        });
}

bool ReadSwapRoomScore(const void* data, size_t size, int64_t (&scores)[kPlayers]) {
    // A plain array cannot be assigned, so the scores are wrapped in a struct that ReadRecord can
    // copy.
    struct Scores {
        int64_t v[kPlayers];
    } s{};
    if (!ReadRecord(data, size, kSwapRoomScoreSize, s,
                    [](wire::Reader& r, Scores& m) { return r.array(m.v, kPlayers); }))
        return false;
    std::copy(s.v, s.v + kPlayers, scores);
    return true;
}

bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCardLIANGBANG& out) {
    return ReadRecord(data, size, kBeginOutCardSize, out,
                      [](wire::Reader& r, CMD_S_BeginOutCardLIANGBANG& m) {
                          return ReadChair(r, m.wCurrentChair, Chair::Real) && r.i32(m.nSeconds);
                      });
}

bool ReadOutCard(const void* data, size_t size, CMD_S_OutCardLIANGBANG& out) {
    // The card count is the last byte of the 21-byte head, at offset 20. A shorter message has to
    // be refused before that byte is read.
    if (data == nullptr || size <= kOutCardHeadSize - 1) return false;
    const uint8_t n = static_cast<const uint8_t*>(data)[kOutCardHeadSize - 1];
    // The expected size follows from the count byte: five cards make 21 + 5 = 26 bytes.
    return ReadRecord(data, size, kOutCardHeadSize + n, out, [](wire::Reader& r, CMD_S_OutCardLIANGBANG& m) {
        if (!ReadChair(r, m.wOutChair, Chair::Real) || !ReadChair(r, m.wCurrentChair, Chair::Negative) ||
            !r.i32(m.nSeconds) || !r.i32(m.nRank) || !r.i32(m.nTurnScore) || !r.u8(m.cbCardCount))
            return false;
        // The size test alone would let a long message with a count above 27 through. This limit
        // must come before the cards are read into their 27-byte array.
        if (m.cbCardCount < 1 || m.cbCardCount > kMaxCards) return false;
        return r.bytes(m.cbCardData, m.cbCardCount) && CardsSound(m.cbCardData, m.cbCardCount);
    });
}

bool ReadPassCard(const void* data, size_t size, CMD_S_PassCardLIANGBANG& out) {
    return ReadRecord(data, size, kPassCardSize, out, [](wire::Reader& r, CMD_S_PassCardLIANGBANG& m) {
        return r.boolean(m.bNewTurn) && r.i32(m.nTurnScore) &&
               ReadChair(r, m.wCurrentChair, Chair::Negative) && ReadChair(r, m.wPassChair, Chair::Real) &&
               r.i32(m.nSeconds);
    });
}

bool ReadUserScore(const void* data, size_t size, CMD_S_UserScoreLIANGBANG& out) {
    return ReadRecord(data, size, kUserScoreSize, out, [](wire::Reader& r, CMD_S_UserScoreLIANGBANG& m) {
        // The chair takes two bytes here instead of four, and the two bytes after it are skipped
        // to reach the score: 2 + 2 + 4 + 12 = 20.
        return r.chair(m.wChairID, kPlayers) && m.wChairID < kPlayers && r.skip(2) && r.i32(m.nScore) &&
               r.array(m.dwCounts, 3);
    });
}

bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrusteeLIANGBANG& out) {
    return ReadRecord(data, size, kSetTrusteeSize, out, [](wire::Reader& r, CMD_S_SetTrusteeLIANGBANG& m) {
        // The test covers the low 16 bits while dwChair keeps all 32, so mask it with 0xFFFF
        // before using it as an index.
        return r.boolean(m.bTrustee) && r.u32(m.dwChair) && (m.dwChair & 0xFFFF) < kPlayers;
    });
}

bool ReadFriedCards(const void* data, size_t size, CMD_S_FriedCardsLIANGBANG& out) {
    return ReadRecord(data, size, kFriedCardsSize, out, [](wire::Reader& r, CMD_S_FriedCardsLIANGBANG& m) {
        // The message carries 27 card bytes whatever the count, and the count follows them. Cards
        // beyond the count are kept but not checked.
        return r.bytes(m.cbCardData, kMaxCards) && r.count8(m.cbCardCount, kMaxCards) &&
               CardsSound(m.cbCardData, m.cbCardCount);
    });
}

bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCardsLIANGBANG& out) {
    return ReadRecord(data, size, kLeftCardsSize, out, [](wire::Reader& r, CMD_S_LeftCardsLIANGBANG& m) {
        if (!r.bytes(m.cbCardData, sizeof m.cbCardData) || !ReadCounts(r, m.cbCardCount, kPlayers) ||
            !r.bytes(m.cbFreePlay, kPlayers))
            return false;
        // Each row is checked up to its own count; what lies behind it may hold other bytes.
        for (int c = 0; c < kPlayers; ++c)
            if (!CardsSound(m.cbCardData[c], m.cbCardCount[c])) return false;
        return true;
    });
}

bool ReadBalance(const void* data, size_t size, CMD_S_BalanceLIANGBANG& out) {
    return ReadRecord(data, size, kBalanceSize, out, [](wire::Reader& r, CMD_S_BalanceLIANGBANG& m) {
        // The first nine bytes are stepped over without being stored, but they count towards the
        // 153 bytes of the record.
        if (!r.skip(9) || !r.i64(m.lBaseScore) || !r.i32(m.nResultKind) || !r.array(m.nPoints, kPlayers) ||
            !r.array(m.lBonus, kPlayers) || !r.array(m.lTotal, kPlayers))
            return false;
        // A place in the order may stay without a chair, so test for a negative entry before using
        // it as an index.
        for (auto& chair : m.wOrder)
            if (!ReadChair(r, chair, Chair::Negative)) return false;
        return r.bytes(m.cbBankrupt, kPlayers) && r.array(m.lRoomScore, kPlayers);
    });
}

bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfigLIANGBANG& out) {
    return ReadRecord(data, size, kModeConfigSize, out, [](wire::Reader& r, CMD_S_ModeConfigLIANGBANG& m) {
        // On a refused message the caller keeps its old values, which are 15 seconds each in a
        // fresh record.
        return r.i32(m.nReadySeconds) && r.i32(m.nTurnSeconds) && r.i32(m.nResultSeconds);
    });
}

bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlayLIANGBANG& out) {
    return ReadRecord(data, size, kStatusPlaySize, out, [](wire::Reader& r, CMD_S_StatusPlayLIANGBANG& m) {
        // The phase is stored as sent, without a test against the Phase values.
        if (!r.i32(m.nPhase) || !r.i32(m.nSeconds) || !r.bytes(m.cbHandCards, kMaxCards) ||
            !ReadCounts(r, m.cbCardCount, kPlayers))
            return false;
        if (!ReadChair(r, m.wCurrentChair, Chair::Negative) ||
            !ReadChair(r, m.wFirstChair, Chair::Negative) || !ReadChair(r, m.wSecondChair, Chair::Negative) ||
            !ReadChair(r, m.wTurnChair, Chair::Negative))
            return false;
        // The turn count stands before its cards, the friend count after them. The reads must keep
        // this order, or later fields would be taken from the wrong bytes.
        if (!r.i32(m.nTurnScore) || !r.count8(m.cbTurnCount, kMaxCards) ||
            !r.bytes(m.cbTurnCards, kMaxCards) || !r.array(m.nPoints, kPlayers) ||
            !r.array(&m.dwCounts[0][0], kPlayers * 3) || !r.bytes(m.cbFriendCards, kMaxCards) ||
            !r.count8(m.cbFriendCount, kMaxCards) || !r.array(m.lRoomScore, kPlayers) ||
            !r.bytes(m.cbTrustee, kPlayers))
            return false;
        // The hand may contain empty slots, while the turn and friend cards must be real cards up
        // to their counts. With a count of 0 their rows are not looked at.
        return SlotsSound(m.cbHandCards, kMaxCards) && CardsSound(m.cbTurnCards, m.cbTurnCount) &&
               CardsSound(m.cbFriendCards, m.cbFriendCount);
    });
}

std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count) {
    // An empty vector marks refused input. A count of 0 with a valid pointer still gives one byte,
    // the 0 itself; three cards give four bytes.
    if (cards == nullptr || count > kMaxCards) return {};
    std::vector<uint8_t> out;
    out.reserve(count + 1u);
    out.push_back(count);
    out.insert(out.end(), cards, cards + count);
    return out;
}

} // namespace liangbang
