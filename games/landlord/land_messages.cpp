/*
 * Turns raw message bytes into checked records and table requests into bytes. Each Read function
 * hands ReadRecord a lambda that takes the fields in wire order; ReadRecord tests the size, lets
 * the lambda fill a fresh record and moves it out only on success. Card bytes go through
 * IsSoundPlay, which refuses a list for one bad byte, or FilterHand, which drops such bytes; both
 * end in ValueCountsSound. The order of the reads and skips is the message layout, so moving one
 * shifts all that follows.
 */
#include "games/landlord/land_messages.h"

#include <algorithm>
#include <utility>

#include "core/net/wire.h"
#include "games/landlord/land_game_logic.h"

namespace land {
namespace {

// Per-chair arrays hold three chairs whatever the room says.
unsigned ChairLimit(unsigned chairCount) { return std::min<unsigned>(chairCount, kPlayers); }

// Counts cards by their two nibbles: 0x13 is value 3, colour 1. The table has room for colours 0
// to 4 only, so callers must pass bytes that IsValidCard has already accepted.
bool ValueCountsSound(const uint8_t* cards, size_t n) {
    uint8_t seen[16][5] = {};
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = cards[i];
        const uint8_t value = c & 0x0F, colour = c >> 4;
        if (++seen[value][colour] > 1) return false; // one deck: every card once
        int total = 0;
        for (int k = 0; k < 5; ++k)
            total += seen[value][k];
        // A cell never gets past 1, so the total reaches 5 only when all five colours hold the
        // same value.
        if (total > 4) return false;
    }
    return true;
}

// Reads a field of fixed width of which only the first count bytes are cards. The whole field is
// consumed either way, so the next read starts in the right place: field 20 with count 5 takes 20
// bytes and keeps 5. Strict lists refuse a bad byte, others drop it.
bool ReadCards(wire::Reader& r, size_t field, size_t count, CardList& out, bool strict) {
    uint8_t raw[kDeckCards] = {};
    if (field > sizeof raw || count > field || !r.bytes(raw, field)) return false;
    if (strict) {
        if (count > kMaxCards || !IsSoundPlay(raw, count)) return false;
        out.count = static_cast<uint8_t>(count);
        std::copy(raw, raw + count, out.cards);
        return true;
    }
    return FilterHand(raw, count, kMaxCards, out);
}

// A record is handed over only once it has been read whole and found sound, so a refused one
// leaves the caller's copy as it was.
template <typename Record, typename Fill>
bool ReadRecord(const void* data, size_t size, size_t least, Record& out, Fill fill) {
    // The size is a lower bound: longer messages pass and their extra bytes are not looked at.
    if (size < least) return false;
    wire::Reader r(data, size);
    Record v;
    if (!fill(r, v)) return false;
    out = std::move(v);
    return true;
}

// The snapshot that holds a list of played cards is valid at one length only.
template <typename Record, typename Fill>
bool ReadWhole(const void* data, size_t size, size_t exact, Record& out, Fill fill) {
    return size == exact && ReadRecord(data, size, exact, out, fill);
}

// The snapshots end alike: a gap the table does not show, each chair's trustee flag, the time left.
void ReadTrusteesAndTime(wire::Reader& r, bool (&trustee)[kPlayers], uint16_t& timeLeft) {
    // These parts take 48 + 3 + 2 = 53 bytes. In the snag snapshot they make up the size with the
    // rest: 2 + 5 + 17 + 53 + 2 + 1 = 80.
    r.skip(48);
    for (bool& t : trustee)
        r.boolean(t);
    r.u16(timeLeft);
}

} // namespace

// An empty list counts as sound. All bytes are checked for validity before any is counted, because
// the counting uses their nibbles as array indices.
bool IsSoundPlay(const uint8_t* cards, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!CLandGameLogic::IsValidCard(cards[i])) return false;
    return ValueCountsSound(cards, n);
}

bool FilterHand(const uint8_t* in, size_t n, size_t capacity, CardList& out) {
    // Collecting into a local leaves the caller's list alone when the hand is refused.
    CardList kept;
    for (size_t i = 0; i < n; ++i) {
        if (!CLandGameLogic::IsValidCard(in[i])) continue;
        // Tested after the validity check, so dropped bytes take no room: 25 bytes with 18 deck
        // cards among them still fit.
        if (kept.count >= capacity || kept.count >= kMaxCards) return false;
        kept.cards[kept.count++] = in[i];
    }
    if (!ValueCountsSound(kept.cards, kept.count)) return false;
    out = kept;
    return true;
}

bool ReadGameConfig(const void* data, size_t size, CMD_S_GameConfig& out) {
    return ReadRecord(data, size, kSizeGameConfig, out, [](wire::Reader& r, CMD_S_GameConfig& v) {
        r.i32(v.lBaseScore);
        r.u8(v.cbTimeOutCard);
        r.u8(v.cbTimeCallScore);
        r.u8(v.cbTimeResult);
        r.u8(v.cbTimeHeadOutCard);
        r.u8(v.cbUnused);
        r.u8(v.cbCallMode);
        r.u8(v.cbTimeStart);
        return r.ok();
    });
}

bool ReadGameStart(const void* data, size_t size, unsigned chairCount, CMD_S_GameStart& out) {
    return ReadRecord(data, size, kSizeGameStart, out, [&](wire::Reader& r, CMD_S_GameStart& v) {
        // The fields add up to the size test: 2 + 2 + 2 + 17 = 23 bytes.
        r.skip(2);
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.skip(2);
        return r.ok() && ReadCards(r, kDealCards, kDealCards, v.hand, false);
    });
}

bool ReadCallScore(const void* data, size_t size, unsigned chairCount, CMD_S_CallScore& out) {
    return ReadRecord(data, size, kSizeCallScore, out, [&](wire::Reader& r, CMD_S_CallScore& v) {
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.chair(v.wCallScoreUser, ChairLimit(chairCount));
        r.skip(1);
        r.u8(v.cbCallScore);
        if (!r.ok()) return false;
        // A refusal arrives as 255 and a zero is rejected here, although the table's own request
        // uses 0 for not calling.
        if (v.cbCallScore != kNoCall && (v.cbCallScore < 1 || v.cbCallScore > 3)) return false;
        return true;
    });
}

bool ReadBankerInfo(const void* data, size_t size, unsigned chairCount, CMD_S_BankerInfo& out) {
    return ReadRecord(data, size, kSizeBankerInfo, out, [&](wire::Reader& r, CMD_S_BankerInfo& v) {
        r.chair(v.wBankerUser, ChairLimit(chairCount));
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.u8(v.cbMultiple);
        r.bytes(v.cbBankerCard, kBottomCards);
        return r.ok() && IsSoundPlay(v.cbBankerCard, kBottomCards);
    });
}

bool ReadOutCard(const void* data, size_t size, unsigned chairCount, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kSizeOutCardHead, out, [&](wire::Reader& r, CMD_S_OutCard& v) {
        uint8_t count = 0;
        r.u8(v.cbMultiple);
        r.u8(count);
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.chair(v.wOutCardUser, ChairLimit(chairCount));
        // The length must match the count exactly: 5 cards need a message of 11 bytes. It is
        // checked once the head has been read, because the count stands in the head.
        if (!r.ok() || size != kSizeOutCardHead + count) return false;
        // A play without cards is refused; passing has a message of its own.
        if (count == 0 || count > kMaxCards || !ReadCards(r, count, count, v.cards, true)) return false;
        return true;
    });
}

bool ReadPassCard(const void* data, size_t size, unsigned chairCount, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kSizePassCard, out, [&](wire::Reader& r, CMD_S_PassCard& v) {
        uint8_t turnOver = 0;
        r.u8(turnOver);
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.chair(v.wPassCardUser, ChairLimit(chairCount));
        if (!r.ok()) return false;
        // Only the value 1 sets the flag; other non-zero bytes read as false.
        v.bTurnOver = turnOver == 1;
        return true;
    });
}

bool ReadGameConclude(const void* data, size_t size, CMD_S_GameConclude& out) {
    return ReadRecord(data, size, kSizeGameConclude, out, [](wire::Reader& r, CMD_S_GameConclude& v) {
        uint8_t counts[kPlayers] = {};
        r.array(v.lTickets, kPlayers);
        r.i32(v.lUnused);
        r.array(v.lGameScore, kPlayers);
        r.u8(v.cbChunTian);
        r.u8(v.cbFanChunTian);
        r.u8(v.cbBombCount);
        r.bytes(v.cbEachBombCount, kPlayers);
        r.u8(v.cbMultiple);
        r.bytes(counts, kPlayers);
        uint8_t cards[kDeckCards] = {};
        r.bytes(cards, kDeckCards);
        r.u8(v.cbRocketCount);
        if (!r.ok()) return false;
        // The three hands lie packed in one 54-byte field, each starting where the one before it
        // ended. With counts 5, 0 and 12 they begin at 0, 5 and 5, and bytes 17 to 53 are ignored.
        size_t at = 0;
        for (int i = 0; i < kPlayers; ++i) {
            // Both limits are tested before the slice is read: a hand holds at most 20 cards and
            // must end inside the field.
            if (counts[i] > kMaxCards || at + counts[i] > kDeckCards) return false;
            if (!FilterHand(cards + at, counts[i], kMaxCards, v.left[i])) return false;
            at += counts[i];
        }
        return true;
    });
}

bool ReadBaseScore(const void* data, size_t size, CMD_S_BaseScore& out) {
    return ReadRecord(data, size, kSizeBaseScore, out,
                      [](wire::Reader& r, CMD_S_BaseScore& v) { return r.i32(v.lBaseScore); });
}

bool ReadTrustee(const void* data, size_t size, unsigned chairCount, CMD_S_Trustee& out) {
    return ReadRecord(data, size, kSizeTrustee, out, [&](wire::Reader& r, CMD_S_Trustee& v) {
        uint8_t flag = 0;
        r.chair(v.wChairID, ChairLimit(chairCount));
        r.u8(flag);
        if (!r.ok()) return false;
        v.bTrustee = flag == 1;
        return true;
    });
}

bool ReadCardRecord(const void* data, size_t size, CMD_S_CardRecord& out) {
    return ReadRecord(data, size, kSizeCardRecord, out,
                      [](wire::Reader& r, CMD_S_CardRecord& v) { return r.bytes(v.cbCount, kCounterSlots); });
}

bool ReadSnagLand(const void* data, size_t size, unsigned chairCount, CMD_S_SnagLand& out) {
    return ReadRecord(data, size, kSizeSnagLand, out, [&](wire::Reader& r, CMD_S_SnagLand& v) {
        uint8_t snag = 0;
        r.u8(snag);
        r.chair(v.wSnagUser, ChairLimit(chairCount));
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.u8(v.cbMultiple);
        r.u8(v.cbSnagCount);
        if (!r.ok()) return false;
        v.bSnag = snag == 1;
        return true;
    });
}

bool ReadTaskInfo(const void* data, size_t size, CMD_S_TaskInfo& out) {
    return ReadRecord(data, size, kSizeTaskInfo, out, [](wire::Reader& r, CMD_S_TaskInfo& v) {
        // The titles are shown as they come, so they are cut only at their terminator or the field's end.
        char first[33] = {}, second[33] = {};
        r.bytes(first, 32);
        r.bytes(second, 32);
        if (!r.ok()) return false;
        // Byte 33 of each buffer stays zero, so a title that fills all 32 bytes still has an end.
        v.title1.assign(first);
        v.title2.assign(second);
        return true;
    });
}

bool ReadStatusCall(const void* data, size_t size, unsigned chairCount, CMD_S_StatusCall& out) {
    return ReadRecord(data, size, kSizeStatusCall, out, [&](wire::Reader& r, CMD_S_StatusCall& v) {
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.skip(1);
        r.bytes(v.cbScoreInfo, kPlayers);
        if (!r.ok() || !ReadCards(r, kDealCards, kDealCards, v.hand, false)) return false;
        ReadTrusteesAndTime(r, v.bTrustee, v.wTimeLeft);
        if (!r.ok()) return false;
        // Zero passes here, unlike in ReadCallScore, since a chair may not have had its turn to
        // call yet.
        for (uint8_t s : v.cbScoreInfo)
            if (s > 3 && s != kNoCall) return false;
        return true;
    });
}

bool ReadStatusSnag(const void* data, size_t size, unsigned chairCount, CMD_S_StatusSnag& out) {
    return ReadRecord(data, size, kSizeStatusSnag, out, [&](wire::Reader& r, CMD_S_StatusSnag& v) {
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.skip(5);
        if (!r.ok() || !ReadCards(r, kDealCards, kDealCards, v.hand, false)) return false;
        ReadTrusteesAndTime(r, v.bTrustee, v.wTimeLeft);
        r.skip(2);
        r.u8(v.cbSnagCount);
        return r.ok();
    });
}

bool ReadStatusPlay(const void* data, size_t size, unsigned chairCount, CMD_S_StatusPlay& out) {
    return ReadWhole(data, size, kSizeStatusPlay, out, [&](wire::Reader& r, CMD_S_StatusPlay& v) {
        uint8_t turnCount = 0;
        r.chair(v.wBankerUser, ChairLimit(chairCount));
        r.chair(v.wCurrentUser, ChairLimit(chairCount));
        r.u8(v.cbMultiple);
        r.chair(v.wTurnWiner, ChairLimit(chairCount));
        r.u8(turnCount);
        // The field is 20 bytes wide whatever the count, and a count of 0 is valid: no cards lie
        // on the table.
        if (!r.ok() || turnCount > kMaxCards || !ReadCards(r, kMaxCards, turnCount, v.turn, true))
            return false;
        r.bytes(v.cbBankerCard, kBottomCards);
        uint8_t hand[kMaxCards] = {};
        r.bytes(hand, kMaxCards);
        r.bytes(v.cbHandCardCount, kPlayers);
        ReadTrusteesAndTime(r, v.bTrustee, v.wTimeLeft);
        r.skip(2);
        r.u8(v.cbSnagCount);
        if (!r.ok() || !IsSoundPlay(v.cbBankerCard, kBottomCards)) return false;
        // Single counts may pass and still be impossible together: 20 + 20 + 20 is 60, more than
        // the 54 cards of the deck.
        int total = 0;
        for (uint8_t c : v.cbHandCardCount) {
            if (c > kMaxCards) return false;
            total += c;
        }
        if (total > kDeckCards) return false;
        // The own hand is as long as the own count says; without a known own chair every deck card counts.
        if (!FilterHand(hand, kMaxCards, kMaxCards, v.hand)) return false;
        return true;
    });
}

std::vector<uint8_t> WriteCallScore(uint8_t call) { return {call}; }

std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count) {
    // The count byte is written after the cap, so it agrees with the cards that follow: cards 0x23
    // and 0x13 become 02 23 13.
    const uint8_t n = std::min<uint8_t>(count, kMaxCards);
    std::vector<uint8_t> bytes;
    bytes.reserve(n + 1);
    bytes.push_back(n);
    bytes.insert(bytes.end(), cards, cards + n);
    return bytes;
}

std::vector<uint8_t> WriteSnagLand(bool snag) { return {static_cast<uint8_t>(snag ? 1 : 0)}; }

} // namespace land
