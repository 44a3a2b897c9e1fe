/*
 * Turns packets from the server into the CMD_S_ structs and builds the bytes of the table's
 * requests. Each reader hands ReadRecord a size and a lambda that takes the fields in wire order
 * and returns false at the first unsound one. No offsets are written down, so the order of the
 * calls is the record layout: swapping two fields or dropping a skip shifts whatever follows.
 * Nothing is kept between calls.
 */
#include "games/climbing/datong/datong_messages.h"

#include "core/net/wire.h"
#include "games/climbing/table_common/climbing_records.h"

namespace datong {
namespace {

using climbing_table::Chair;
using climbing_table::IsDeckCard;
using climbing_table::PlayedSound;
using climbing_table::ReadChair;
using climbing_table::ReadCounts;
using climbing_table::ReadRecord;
using climbing_table::SlotsSound;

// No range is checked here, so a caller may receive zero or a negative number of seconds.
bool ReadSeconds(wire::Reader& r, int32_t& out) { return r.i32(out); }

// A chair sent as a 16-bit word in a 32-bit field.
bool ReadShortChair(wire::Reader& r, int32_t& out) {
    // Uses up four bytes, two of chair and two skipped unread, so the next field starts in the
    // right place. 0xFFFF fails the test against kPlayers, so this form cannot say "no chair". The
    // output is written only after every step has succeeded.
    uint16_t chair = 0;
    if (!r.u16(chair) || chair >= kPlayers || !r.skip(2)) return false;
    out = chair;
    return true;
}

// Rows of cards by chair: only the first `counts[c]` are the chair's, each a deck card.
bool RowsSound(const uint8_t (&rows)[kPlayers][kMaxCards], const uint8_t (&counts)[kPlayers]) {
    // The counts must already be read and bounded by kMaxCards, because each one tells PlayedSound
    // how far to look into its row.
    for (int c = 0; c < kPlayers; ++c)
        if (!SlotsSound(rows[c], kMaxCards) || !PlayedSound(rows[c], counts[c])) return false;
    return true;
}

} // namespace

bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfig& out) {
    return ReadRecord(data, size, kSizeModeConfig, out, [](wire::Reader& r, CMD_S_ModeConfig& v) {
        return ReadSeconds(r, v.readySeconds) && ReadSeconds(r, v.outCardSeconds) &&
               ReadSeconds(r, v.resultSeconds);
    });
}

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out) {
    // The fields add up to the fixed size: 4 for the index, 12 for three chairs, 1 for the card,
    // 108 for four rows of 27 and 4 for the counts make 129.
    return ReadRecord(data, size, kSizeDispatchCard, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        if (!r.i32(v.revealedIndex) || v.revealedIndex < 0 || v.revealedIndex >= kDeckCards ||
            !ReadChair(r, v.firstHolder, Chair::Negative) || !ReadChair(r, v.secondHolder, Chair::Negative) ||
            !ReadChair(r, v.startChair, Chair::Real) || !r.u8(v.revealedCard) ||
            (v.revealedCard != 0 && !IsDeckCard(v.revealedCard)))
            return false;
        // The server leaves the other chairs' hands empty.
        for (auto& row : v.cards)
            if (!r.bytes(row, kMaxCards) || !SlotsSound(row, kMaxCards)) return false;
        // The counts are not compared with the rows: a hidden hand arrives as 27 zeros beside a
        // real count, which RowsSound would refuse.
        return ReadCounts(r, v.counts, kPlayers, kMaxCards);
    });
}

bool ReadSwapRoomScore(const void* data, size_t size, int64_t (&out)[kPlayers]) {
    // The array is wrapped in a local struct to serve as the record; the caller's scores are
    // overwritten only once all four have been read.
    struct Scores {
        int64_t v[kPlayers];
    } s{};
    if (!ReadRecord(data, size, 32, s, [](wire::Reader& r, Scores& v) { return r.array(v.v, kPlayers); }))
        return false;
    for (int c = 0; c < kPlayers; ++c)
        out[c] = s.v[c];
    return true;
}

bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCard& out) {
    return ReadRecord(data, size, kSizeBeginOutCard, out, [](wire::Reader& r, CMD_S_BeginOutCard& v) {
        return ReadChair(r, v.currentChair, Chair::Real) && r.i32(v.outCardSeconds);
    });
}

bool ReadOutCard(const void* data, size_t size, CMD_S_OutCard& out) {
    // The packet has a variable length, so only the head can be demanded before the count is
    // known.
    if (!data || size < kSizeOutCardHead) return false;
    return ReadRecord(data, size, kSizeOutCardHead, out, [size](wire::Reader& r, CMD_S_OutCard& v) {
        // The count is bounded before any card is copied, which keeps the copy inside the 27-byte
        // array. The size must then match exactly: a play of five cards is 22 + 5 = 27 bytes, and
        // one byte more or less is refused.
        if (!ReadChair(r, v.outChair, Chair::Real) || !ReadChair(r, v.currentChair, Chair::Negative) ||
            !r.i32(v.outCardSeconds) || !r.i32(v.finishRank) || !r.i32(v.turnScore) || !r.u8(v.type) ||
            !r.u8(v.count) || v.count > kMaxCards || size != kSizeOutCardHead + v.count)
            return false;
        return r.bytes(v.cards, v.count) && PlayedSound(v.cards, v.count);
    });
}

bool ReadOutBomb(const void* data, size_t size, CMD_S_OutBomb& out) {
    return ReadRecord(data, size, kSizeOutBomb, out, [](wire::Reader& r, CMD_S_OutBomb& v) {
        return ReadShortChair(r, v.chair) && r.i64(v.bonus) && r.array(v.totals, kPlayers);
    });
}

bool ReadPassCard(const void* data, size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kSizePassCard, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        uint8_t newRound = 0;
        if (!r.u8(newRound)) return false;
        // Any nonzero byte counts as true, so the bool never receives a raw wire value.
        v.newRound = newRound != 0;
        return r.i32(v.turnScore) && ReadChair(r, v.currentChair, Chair::Negative) &&
               ReadChair(r, v.passChair, Chair::Real) && r.i32(v.outCardSeconds);
    });
}

bool ReadUserScore(const void* data, size_t size, CMD_S_UserScore& out) {
    return ReadRecord(data, size, kSizeUserScore, out, [](wire::Reader& r, CMD_S_UserScore& v) {
        return ReadShortChair(r, v.chair) && r.i32(v.points);
    });
}

bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrustee& out) {
    return ReadRecord(data, size, kSizeSetTrustee, out, [](wire::Reader& r, CMD_S_SetTrustee& v) {
        uint8_t on = 0;
        if (!r.u8(on)) return false;
        v.on = on != 0;
        return ReadChair(r, v.chair, Chair::Real);
    });
}

bool ReadFriendCards(const void* data, size_t size, CMD_S_FriendCards& out) {
    return ReadRecord(data, size, kSizeFriendCards, out, [](wire::Reader& r, CMD_S_FriendCards& v) {
        // The count follows the cards on the wire, so the whole row is taken first and judged
        // afterwards.
        return r.bytes(v.cards, kMaxCards) && r.count8(v.count, kMaxCards) && PlayedSound(v.cards, v.count);
    });
}

bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCards& out) {
    return ReadRecord(data, size, kSizeLeftCards, out, [](wire::Reader& r, CMD_S_LeftCards& v) {
        for (auto& row : v.cards)
            if (!r.bytes(row, kMaxCards)) return false;
        // The rows can be checked only now, since their counts come after all four of them. Here a
        // counted card must be a real one, unlike in ReadDispatchCard, where a row may be blank.
        if (!ReadCounts(r, v.counts, kPlayers, kMaxCards) || !RowsSound(v.cards, v.counts)) return false;
        for (auto& row : v.marks)
            if (!r.bytes(row, 16)) return false;
        return r.array(v.bonusTotals, kPlayers) && r.bytes(v.jump, kPlayers) && r.i32(v.endKind);
    });
}

bool ReadBalance(const void* data, size_t size, CMD_S_Balance& out) {
    return ReadRecord(data, size, kSizeBalance, out, [](wire::Reader& r, CMD_S_Balance& v) {
        // The first nine bytes are passed over without being kept; without the skip the base score
        // would be read from the wrong place and the record would not add up to 189 bytes.
        if (!r.skip(9) || !r.i64(v.baseScore) || !r.i32(v.resultKind) || !r.array(v.points, kPlayers) ||
            !r.array(v.bombScore, kPlayers) || !r.array(v.bonusScore, kPlayers) || !r.array(v.total, kPlayers))
            return false;
        // A finishing place may be vacant, hence the chair form that allows -1.
        for (int32_t& c : v.order)
            if (!ReadChair(r, c, Chair::Negative)) return false;
        return r.bytes(v.sweep, kPlayers) && r.bytes(v.bankrupt, kPlayers) && r.array(v.roomTotals, kPlayers);
    });
}

bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kSizeStatusPlay, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        // The hand may hold empty slots and is not matched against cardsLeft.
        if (!r.i32(v.playState) || !r.i32(v.outCardSeconds) || !r.bytes(v.hand, kMaxCards) ||
            !SlotsSound(v.hand, kMaxCards) || !ReadCounts(r, v.cardsLeft, kPlayers, kMaxCards))
            return false;
        if (!ReadChair(r, v.currentChair, Chair::Negative) || !ReadChair(r, v.firstFinisher, Chair::Negative) ||
            !ReadChair(r, v.secondFinisher, Chair::Negative) || !ReadChair(r, v.turnOutChair, Chair::Negative))
            return false;
        // All 27 slots are read whatever the count says, because the record has a fixed length; a
        // turnCount of 0 stands for no play on the table.
        if (!r.i32(v.turnScore) || !r.u8(v.turnType) || !r.count8(v.turnCount, kMaxCards) ||
            !r.bytes(v.turnCards, kMaxCards) || !PlayedSound(v.turnCards, v.turnCount))
            return false;
        if (!r.array(v.points, kPlayers) || !r.bytes(v.friendCards, kMaxCards) ||
            !r.count8(v.friendCount, kMaxCards) || !PlayedSound(v.friendCards, v.friendCount))
            return false;
        return r.array(v.bonusTotals, kPlayers) && r.array(v.roomTotals, kPlayers) && r.bytes(v.trustee, kPlayers);
    });
}

std::vector<uint8_t> WriteOutCard(uint8_t type, const uint8_t* cards, uint8_t count) {
    // Same order as the tail of the server's play record: type, count, cards. Three cards give
    // five bytes; with a count of 0 the card pointer is not touched.
    wire::Writer w;
    w.u8(type).u8(count);
    for (uint8_t i = 0; i < count; ++i)
        w.u8(cards[i]);
    return w.buffer();
}

// The braces matter: they make a vector holding this one byte, while parentheses would make one of
// that many zero bytes.
std::vector<uint8_t> WriteByte(uint8_t value) { return {value}; }

} // namespace datong
