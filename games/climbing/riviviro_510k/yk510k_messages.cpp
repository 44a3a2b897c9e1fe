/*
 * Turns the byte records of the 510K table into structs, and the table's requests into byte
 * vectors. Each public reader hands ReadRecord a minimum size and a lambda that pulls the fields
 * in wire order. Fields are range-checked as they are read or right after, and the card lists then
 * go through PlaySound or SlotsSound. ReadRecord copies the result out only when all of that
 * succeeded. The writers clamp card counts to the record's limits instead of refusing, and do not
 * check card values. No state is kept between calls.
 */
#include "games/climbing/riviviro_510k/yk510k_messages.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/net/wire.h"
#include "games/climbing/table_common/climbing_records.h"

namespace k510 {
namespace {

using climbing_table::Chair;
using climbing_table::ReadChair;
using climbing_table::ReadCounts;

// Two decks hold every card twice.
bool CopiesSound(const uint8_t* cards, size_t n) {
    // One counter for each possible byte value, so the card can index it directly. Zeros are
    // skipped before counting, so any number of empty slots passes. The function returns at the
    // third copy, so a counter cannot wrap.
    uint8_t seen[256] = {};
    for (size_t i = 0; i < n; ++i)
        if (cards[i] != 0 && ++seen[cards[i]] > 2) return false;
    return true;
}

// A played list: n deck cards.
bool PlaySound(const uint8_t* cards, size_t n) {
    // Zero is no deck card, so a gap inside the played count refuses the list, although
    // CopiesSound alone would let it through.
    for (size_t i = 0; i < n; ++i)
        if (!IsDeckCard(cards[i])) return false;
    return CopiesSound(cards, n);
}

// A row of slots that may stand empty.
bool SlotsSound(const uint8_t* cards, size_t n) {
    // Unlike PlaySound this accepts zeros anywhere in the row, not only behind the last card.
    for (size_t i = 0; i < n; ++i)
        if (cards[i] != 0 && !IsDeckCard(cards[i])) return false;
    return CopiesSound(cards, n);
}

// A record is handed over only once it has been read whole and found sound.
template <typename Record, typename Fill>
bool ReadRecord(const void* data, size_t size, size_t least, Record& out, Fill fill) {
    // The size is a lower bound: a longer record passes and its tail is not looked at. A record
    // that needs an exact length must test it in its own fill, as ReadOutCard does.
    if (!data || size < least) return false;
    wire::Reader r(data, size);
    // Filling a local keeps a record that fails halfway away from the caller's struct. When Record
    // is a plain integer, v starts without a value, so fill must write it before returning true.
    Record v;
    if (!fill(r, v) || !r.ok()) return false;
    out = std::move(v);
    return true;
}

// Reads the 34 bytes field by field in the struct's order; ReadBeginOutCard and ReadStatusPlay
// both embed this block.
bool ReadRecordBytes(wire::Reader& r, tagBombPryRecord& record) {
    return r.bytes(record.bombSize, 16) && r.bytes(record.priedCount, 16) && r.u8(record.kingLevel) &&
           r.u8(record.kingPriedCount);
}

// Takes 128 card bytes, 16 counts, 4 jokers and the joker count, 149 bytes in all. The whole block
// is read before any card is judged, since the counts come after the cards.
bool ReadPryShow(wire::Reader& r, PryShow& show) {
    if (!r.bytes(show.cards, sizeof show.cards) || !ReadCounts(r, show.counts, 16, 8) ||
        !r.bytes(show.jokers, 4) || !r.u8(show.jokerCount) || show.jokerCount > 4)
        return false;
    // The limit of two copies applies within each row of eight and within the jokers, not across
    // the whole show.
    for (int v = 0; v < 16; ++v)
        if (!SlotsSound(show.cards[v], 8)) return false;
    return SlotsSound(show.jokers, 4);
}

} // namespace

// The qualified name matters: an unqualified call here would find this function itself and recurse
// without end.
bool IsDeckCard(uint8_t card) { return climbing_table::IsDeckCard(card); }

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kSizeDispatchCard, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        if (!r.u8(v.faceUpCard) || !r.i32(v.faceUpPosition) || !ReadChair(r, v.shownBanker, Chair::OrNone) ||
            !ReadChair(r, v.startChair, Chair::Real) || !r.bytes(v.cards, sizeof v.cards) ||
            !ReadCounts(r, v.counts, kPlayers, kMaxCards))
            return false;
        // The position is a signed 32-bit value, so both ends are tested; 107 is the last one
        // accepted.
        if (v.faceUpPosition < 0 || v.faceUpPosition >= kDeckCards) return false;
        if (v.faceUpCard != 0 && !IsDeckCard(v.faceUpCard)) return false;
        // Rows are judged as slots, so a zero within a chair's count passes here, while
        // ReadLeftCards demands a real card at every counted place.
        for (auto& row : v.cards)
            if (!SlotsSound(row, kMaxCards)) return false;
        return true;
    });
}

// Serves both subs that share this layout; the caller knows from the sub number what chair and
// flag mean.
bool ReadPryTurn(const void* data, size_t size, CMD_S_PryTurn& out) {
    return ReadRecord(data, size, kSizePryTurn, out, [](wire::Reader& r, CMD_S_PryTurn& v) {
        return ReadChair(r, v.chair, Chair::OrNone) && r.i32(v.seconds) && r.bytes(v.priedCount, 16) &&
               r.u8(v.kingPriedCount) && r.boolean(v.flag);
    });
}

bool ReadPryCardInfo(const void* data, size_t size, CMD_S_PryCardInfo& out) {
    return ReadRecord(data, size, kSizePryCardInfo, out, [](wire::Reader& r, CMD_S_PryCardInfo& v) {
        // All eight bomb bytes are read whatever bombCount says, because the slots have a fixed
        // width. With a count of 5 the joker count still stands at offset 21.
        if (!ReadChair(r, v.chair, Chair::Real) || !r.i32(v.multiple) || !r.i32(v.pryTimes) ||
            !r.count8(v.bombCount, 8) || !r.bytes(v.bombCards, 8) || !r.count8(v.jokerCount, 4) ||
            !r.bytes(v.jokerCards, 4))
            return false;
        // Only the counted cards are checked; bytes behind the counts stay in the struct
        // unchecked, so use the arrays only up to their counts.
        return PlaySound(v.bombCards, v.bombCount) && PlaySound(v.jokerCards, v.jokerCount);
    });
}

bool ReadBankerPryLeftBomb(const void* data, size_t size, CMD_S_BankerPryLeftBomb& out) {
    return ReadRecord(data, size, kSizeBankerPryLeftBomb, out,
                      [](wire::Reader& r, CMD_S_BankerPryLeftBomb& v) {
                          if (!ReadChair(r, v.banker, Chair::Real) || !r.i32(v.multiple) ||
                              !r.count8(v.count, kMaxCards) || !r.bytes(v.cards, kMaxCards))
                              return false;
                          return PlaySound(v.cards, v.count);
                      });
}

bool ReadLightPlayChoice(const void* data, size_t size, CMD_S_LightPlayChoice& out) {
    return ReadRecord(data, size, kSizeLightPlayChoice, out, [](wire::Reader& r, CMD_S_LightPlayChoice& v) {
        return ReadChair(r, v.chair, Chair::OrNone) && r.i32(v.seconds);
    });
}

bool ReadLightPlayReply(const void* data, size_t size, CMD_S_LightPlayReply& out) {
    return ReadRecord(data, size, kSizeLightPlayReply, out, [](wire::Reader& r, CMD_S_LightPlayReply& v) {
        return r.boolean(v.lightPlay) && r.i32(v.seconds);
    });
}

bool ReadLightCardReply(const void* data, size_t size, uint8_t& out) {
    return ReadRecord(data, size, kSizeLightCardReply, out,
                      [](wire::Reader& r, uint8_t& v) { return r.u8(v) && (v == 0 || IsDeckCard(v)); });
}

bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCard& out) {
    return ReadRecord(data, size, kSizeBeginOutCard, out, [](wire::Reader& r, CMD_S_BeginOutCard& v) {
        return ReadChair(r, v.currentChair, Chair::OrNone) && r.i32(v.seconds) &&
               ReadRecordBytes(r, v.record);
    });
}

bool ReadOutCard(const void* data, size_t size, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kSizeOutCardHead, out, [size](wire::Reader& r, CMD_S_OutCard& v) {
        if (!ReadChair(r, v.nextChair, Chair::OrNone) || !r.i32(v.seconds) || !r.i32(v.rank) ||
            !r.i32(v.turnScore) || !ReadChair(r, v.outChair, Chair::Real) || !r.boolean(v.gameOver) ||
            !r.count8(v.count, kMaxCards))
            return false;
        // The one record of variable length. ReadRecord has only ensured the 22-byte head, so the
        // length is compared once the count is known: 5 cards need exactly 27 bytes, and 26 or 28
        // are refused. The lambda captures size for this test.
        if (size != kSizeOutCardHead + v.count || !r.bytes(v.cards, v.count)) return false;
        return PlaySound(v.cards, v.count);
    });
}

bool ReadPassCard(const void* data, size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kSizePassCard, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        return r.boolean(v.newTrick) && r.i32(v.turnScore) && ReadChair(r, v.nextChair, Chair::OrNone) &&
               ReadChair(r, v.passChair, Chair::Real) && r.i32(v.seconds);
    });
}

bool ReadUserScore(const void* data, size_t size, CMD_S_UserScore& out) {
    return ReadRecord(data, size, kSizeUserScore, out, [](wire::Reader& r, CMD_S_UserScore& v) {
        return ReadChair(r, v.chair, Chair::Real) && r.i32(v.score) && r.i32(v.fives) && r.i32(v.tens) &&
               r.i32(v.kings);
    });
}

bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrustee& out) {
    return ReadRecord(data, size, kSizeSetTrustee, out, [](wire::Reader& r, CMD_S_SetTrustee& v) {
        return r.boolean(v.trustee) && ReadChair(r, v.chair, Chair::Real);
    });
}

bool ReadAnotherLightCard(const void* data, size_t size, int32_t& chair) {
    return ReadRecord(data, size, kSizeAnotherLightCard, chair,
                      [](wire::Reader& r, int32_t& v) { return ReadChair(r, v, Chair::Real); });
}

bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCards& out) {
    return ReadRecord(data, size, kSizeLeftCards, out, [](wire::Reader& r, CMD_S_LeftCards& v) {
        if (!r.bytes(v.cards, sizeof v.cards) || !ReadCounts(r, v.counts, kPlayers, kMaxCards)) return false;
        for (bool& f : v.freePlay)
            if (!r.boolean(f)) return false;
        // The counts follow all four rows on the wire, so the cards can be judged only after both
        // have been read.
        for (int c = 0; c < kPlayers; ++c)
            if (!PlaySound(v.cards[c], v.counts[c])) return false;
        return true;
    });
}

bool ReadBalance(const void* data, size_t size, CMD_S_Balance& out) {
    return ReadRecord(data, size, kSizeBalance, out, [](wire::Reader& r, CMD_S_Balance& v) {
        // The skipped 9 bytes here and the 4 after gambleType reach no field, but they must be
        // stepped over to keep later fields aligned. They are part of the 153 bytes, as are 8
        // bytes for each entry of total and coins.
        if (!r.skip(9) || !r.i64(v.baseScore) || !ReadChair(r, v.banker, Chair::OrNone) ||
            !r.i32(v.gambleType) || !r.skip(4) || !r.i32(v.basicScore) || !r.i32(v.multiple) ||
            !r.array(v.pryTimes, kPlayers) || !r.array(v.collected, kPlayers) || !r.array(v.total, kPlayers))
            return false;
        for (int32_t& chair : v.order)
            if (!ReadChair(r, chair, Chair::OrNone)) return false;
        for (bool& b : v.bankrupt)
            if (!r.boolean(b)) return false;
        return r.array(v.coins, kPlayers);
    });
}

bool ReadModeConfig(const void* data, size_t size, int32_t (&seconds)[kClockSettings]) {
    // A raw array cannot be assigned, which ReadRecord does to its output, so the six values
    // travel in a struct. It also leaves seconds untouched when the read fails.
    struct Settings {
        int32_t s[kClockSettings] = {};
    } in;
    if (!ReadRecord(data, size, kSizeModeConfig, in,
                    [](wire::Reader& r, Settings& v) { return r.array(v.s, kClockSettings); }))
        return false;
    std::copy(std::begin(in.s), std::end(in.s), seconds);
    return true;
}

// Reads the 919 bytes strictly in wire order, which the struct's members follow. The four pry
// shows alone take 596 of them, so a field added or moved here shifts everything behind it.
bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kSizeStatusPlay, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.i32(v.phase) || !r.i32(v.seconds) || !r.bytes(v.hand, kMaxCards) ||
            !ReadCounts(r, v.counts, kPlayers, kMaxCards) || !ReadChair(r, v.banker, Chair::OrNone) ||
            !ReadChair(r, v.pryChair, Chair::OrNone) || !r.array(v.pryState, kPlayers) || !r.i32(v.multiple))
            return false;
        for (PryShow& show : v.pryShows)
            if (!ReadPryShow(r, show)) return false;
        if (!r.boolean(v.hasPryable) || !r.bytes(v.priedValues, sizeof v.priedValues) ||
            !r.bytes(v.priedJokers, kPlayers) || !r.u8(v.lightCard) ||
            !ReadChair(r, v.lightHolder, Chair::Negative) || !ReadRecordBytes(r, v.record) ||
            !ReadChair(r, v.outChair, Chair::OrNone) || !ReadChair(r, v.firstOut, Chair::Negative) ||
            !ReadChair(r, v.secondOut, Chair::Negative) || !ReadChair(r, v.turnChair, Chair::OrNone) ||
            !r.i32(v.turnScore) || !r.count8(v.turnCount, kMaxCards) || !r.bytes(v.turnCards, kMaxCards) ||
            !r.array(v.collected, kPlayers) || !r.array(&v.counters[0][0], kPlayers * 3) ||
            !r.array(v.coins, kPlayers))
            return false;
        for (bool& t : v.trustee)
            if (!r.boolean(t)) return false;
        if (v.lightCard != 0 && !IsDeckCard(v.lightCard)) return false;
        // The hand may have empty slots and is checked over all 27, whereas the turn cards are
        // checked only up to turnCount and must be real cards there.
        return SlotsSound(v.hand, kMaxCards) && PlaySound(v.turnCards, v.turnCount);
    });
}

std::vector<uint8_t> WritePry(const uint8_t* bomb, uint8_t bombCount, const uint8_t* jokers,
                              uint8_t jokerCount) {
    // A missing list counts as empty, which also keeps memcpy from being called with a null
    // pointer.
    bombCount = bomb ? std::min<uint8_t>(bombCount, 8) : 0;
    jokerCount = jokers ? std::min<uint8_t>(jokerCount, 4) : 0;
    wire::Writer w;
    // Zeroed buffers pad short lists, so the request is 14 bytes long whatever the counts are.
    uint8_t bombBytes[8] = {}, jokerBytes[4] = {};
    if (bombCount) std::memcpy(bombBytes, bomb, bombCount);
    if (jokerCount) std::memcpy(jokerBytes, jokers, jokerCount);
    w.u8(bombCount).bytes(bombBytes, 8).u8(jokerCount).bytes(jokerBytes, 4);
    return w.buffer();
}

std::vector<uint8_t> WriteBankerPry(const uint8_t (&counts)[16], uint8_t jokerCount, bool pry) {
    wire::Writer w;
    w.bytes(counts, 16).u8(jokerCount).u8(pry ? 1 : 0);
    return w.buffer();
}

// The braces build a vector holding this one byte; with parentheses the value would be taken as a
// length.
std::vector<uint8_t> WriteByte(uint8_t value) { return {value}; }

std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count) {
    // A count of 30 is cut to 27 before it is written, so the count byte agrees with the cards
    // behind it. A missing list gives the single byte 0.
    count = cards ? std::min<uint8_t>(count, kMaxCards) : 0;
    wire::Writer w;
    w.u8(count);
    if (count) w.bytes(cards, count);
    return w.buffer();
}

} // namespace k510
