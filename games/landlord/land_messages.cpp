#include "games/landlord/land_messages.h"

#include <algorithm>

#include "core/net/wire.h"
#include "games/landlord/land_game_logic.h"

namespace land {
namespace {

// Per-chair arrays hold three chairs whatever the room says.
unsigned ChairLimit(unsigned chairCount) { return std::min<unsigned>(chairCount, kPlayers); }

bool ValueCountsSound(const uint8_t* cards, size_t n) {
    uint8_t seen[16][5] = {};
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = cards[i];
        const uint8_t value = c & 0x0F, colour = c >> 4;
        if (++seen[value][colour] > 1) return false; // one deck: every card once
        int total = 0;
        for (int k = 0; k < 5; ++k)
            total += seen[value][k];
        if (total > 4) return false;
    }
    return true;
}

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

} // namespace

bool IsSoundPlay(const uint8_t* cards, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!CLandGameLogic::IsValidCard(cards[i])) return false;
    return ValueCountsSound(cards, n);
}

bool FilterHand(const uint8_t* in, size_t n, size_t capacity, CardList& out) {
    CardList kept;
    for (size_t i = 0; i < n; ++i) {
        if (!CLandGameLogic::IsValidCard(in[i])) continue;
        if (kept.count >= capacity || kept.count >= kMaxCards) return false;
        kept.cards[kept.count++] = in[i];
    }
    if (!ValueCountsSound(kept.cards, kept.count)) return false;
    out = kept;
    return true;
}

bool ReadGameConfig(const void* data, size_t size, CMD_S_GameConfig& out) {
    if (size < kSizeGameConfig) return false;
    wire::Reader r(data, size);
    CMD_S_GameConfig v;
    r.i32(v.lBaseScore);
    r.u8(v.cbTimeOutCard);
    r.u8(v.cbTimeCallScore);
    r.u8(v.cbTimeResult);
    r.u8(v.cbTimeHeadOutCard);
    r.u8(v.cbUnused);
    r.u8(v.cbCallMode);
    r.u8(v.cbTimeStart);
    if (!r.ok()) return false;
    out = v;
    return true;
}

bool ReadGameStart(const void* data, size_t size, unsigned chairCount, CMD_S_GameStart& out) {
    if (size < kSizeGameStart) return false;
    wire::Reader r(data, size);
    CMD_S_GameStart v;
    r.skip(2);
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.skip(2);
    if (!r.ok() || !ReadCards(r, kDealCards, kDealCards, v.hand, false)) return false;
    out = v;
    return true;
}

bool ReadCallScore(const void* data, size_t size, unsigned chairCount, CMD_S_CallScore& out) {
    if (size < kSizeCallScore) return false;
    wire::Reader r(data, size);
    CMD_S_CallScore v;
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.chair(v.wCallScoreUser, ChairLimit(chairCount));
    r.skip(1);
    r.u8(v.cbCallScore);
    if (!r.ok()) return false;
    if (v.cbCallScore != kNoCall && (v.cbCallScore < 1 || v.cbCallScore > 3)) return false;
    out = v;
    return true;
}

bool ReadBankerInfo(const void* data, size_t size, unsigned chairCount, CMD_S_BankerInfo& out) {
    if (size < kSizeBankerInfo) return false;
    wire::Reader r(data, size);
    CMD_S_BankerInfo v;
    r.chair(v.wBankerUser, ChairLimit(chairCount));
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.u8(v.cbMultiple);
    r.bytes(v.cbBankerCard, kBottomCards);
    if (!r.ok() || !IsSoundPlay(v.cbBankerCard, kBottomCards)) return false;
    out = v;
    return true;
}

bool ReadOutCard(const void* data, size_t size, unsigned chairCount, CMD_S_OutCard& out) {
    if (size < kSizeOutCardHead) return false;
    wire::Reader r(data, size);
    CMD_S_OutCard v;
    uint8_t count = 0;
    r.u8(v.cbMultiple);
    r.u8(count);
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.chair(v.wOutCardUser, ChairLimit(chairCount));
    if (!r.ok() || size != kSizeOutCardHead + count) return false;
    if (count == 0 || count > kMaxCards || !ReadCards(r, count, count, v.cards, true)) return false;
    out = v;
    return true;
}

bool ReadPassCard(const void* data, size_t size, unsigned chairCount, CMD_S_PassCard& out) {
    if (size < kSizePassCard) return false;
    wire::Reader r(data, size);
    CMD_S_PassCard v;
    uint8_t turnOver = 0;
    r.u8(turnOver);
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.chair(v.wPassCardUser, ChairLimit(chairCount));
    if (!r.ok()) return false;
    v.bTurnOver = turnOver == 1;
    out = v;
    return true;
}

bool ReadGameConclude(const void* data, size_t size, CMD_S_GameConclude& out) {
    if (size < kSizeGameConclude) return false;
    wire::Reader r(data, size);
    CMD_S_GameConclude v;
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
    size_t at = 0;
    for (int i = 0; i < kPlayers; ++i) {
        if (counts[i] > kMaxCards || at + counts[i] > kDeckCards) return false;
        if (!FilterHand(cards + at, counts[i], kMaxCards, v.left[i])) return false;
        at += counts[i];
    }
    out = v;
    return true;
}

bool ReadBaseScore(const void* data, size_t size, CMD_S_BaseScore& out) {
    if (size < kSizeBaseScore) return false;
    wire::Reader r(data, size);
    CMD_S_BaseScore v;
    if (!r.i32(v.lBaseScore)) return false;
    out = v;
    return true;
}

bool ReadTrustee(const void* data, size_t size, unsigned chairCount, CMD_S_Trustee& out) {
    if (size < kSizeTrustee) return false;
    wire::Reader r(data, size);
    CMD_S_Trustee v;
    uint8_t flag = 0;
    r.chair(v.wChairID, ChairLimit(chairCount));
    r.u8(flag);
    if (!r.ok()) return false;
    v.bTrustee = flag == 1;
    out = v;
    return true;
}

bool ReadCardRecord(const void* data, size_t size, CMD_S_CardRecord& out) {
    if (size < kSizeCardRecord) return false;
    wire::Reader r(data, size);
    CMD_S_CardRecord v;
    if (!r.bytes(v.cbCount, kCounterSlots)) return false;
    out = v;
    return true;
}

bool ReadSnagLand(const void* data, size_t size, unsigned chairCount, CMD_S_SnagLand& out) {
    if (size < kSizeSnagLand) return false;
    wire::Reader r(data, size);
    CMD_S_SnagLand v;
    uint8_t snag = 0;
    r.u8(snag);
    r.chair(v.wSnagUser, ChairLimit(chairCount));
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.u8(v.cbMultiple);
    r.u8(v.cbSnagCount);
    if (!r.ok()) return false;
    v.bSnag = snag == 1;
    out = v;
    return true;
}

bool ReadTaskInfo(const void* data, size_t size, CMD_S_TaskInfo& out) {
    if (size < kSizeTaskInfo) return false;
    wire::Reader r(data, size);
    CMD_S_TaskInfo v;
    // The titles are shown as they come, so they are cut only at their terminator or the field's end.
    char first[33] = {}, second[33] = {};
    r.bytes(first, 32);
    r.bytes(second, 32);
    if (!r.ok()) return false;
    v.title1.assign(first);
    v.title2.assign(second);
    out = std::move(v);
    return true;
}

bool ReadStatusCall(const void* data, size_t size, unsigned chairCount, CMD_S_StatusCall& out) {
    if (size < kSizeStatusCall) return false;
    wire::Reader r(data, size);
    CMD_S_StatusCall v;
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.skip(1);
    r.bytes(v.cbScoreInfo, kPlayers);
    if (!r.ok() || !ReadCards(r, kDealCards, kDealCards, v.hand, false)) return false;
    r.skip(48);
    for (bool& t : v.bTrustee)
        r.boolean(t);
    r.u16(v.wTimeLeft);
    if (!r.ok()) return false;
    for (uint8_t s : v.cbScoreInfo)
        if (s > 3 && s != kNoCall) return false;
    out = v;
    return true;
}

bool ReadStatusSnag(const void* data, size_t size, unsigned chairCount, CMD_S_StatusSnag& out) {
    if (size < kSizeStatusSnag) return false;
    wire::Reader r(data, size);
    CMD_S_StatusSnag v;
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.skip(5);
    if (!r.ok() || !ReadCards(r, kDealCards, kDealCards, v.hand, false)) return false;
    r.skip(48);
    for (bool& t : v.bTrustee)
        r.boolean(t);
    r.u16(v.wTimeLeft);
    r.skip(2);
    r.u8(v.cbSnagCount);
    if (!r.ok()) return false;
    out = v;
    return true;
}

bool ReadStatusPlay(const void* data, size_t size, unsigned chairCount, CMD_S_StatusPlay& out) {
    if (size != kSizeStatusPlay) return false;
    wire::Reader r(data, size);
    CMD_S_StatusPlay v;
    uint8_t turnCount = 0;
    r.chair(v.wBankerUser, ChairLimit(chairCount));
    r.chair(v.wCurrentUser, ChairLimit(chairCount));
    r.u8(v.cbMultiple);
    r.chair(v.wTurnWiner, ChairLimit(chairCount));
    r.u8(turnCount);
    if (!r.ok() || turnCount > kMaxCards || !ReadCards(r, kMaxCards, turnCount, v.turn, true)) return false;
    r.bytes(v.cbBankerCard, kBottomCards);
    uint8_t hand[kMaxCards] = {};
    r.bytes(hand, kMaxCards);
    r.bytes(v.cbHandCardCount, kPlayers);
    r.skip(48);
    for (bool& t : v.bTrustee)
        r.boolean(t);
    r.u16(v.wTimeLeft);
    r.skip(2);
    r.u8(v.cbSnagCount);
    if (!r.ok() || !IsSoundPlay(v.cbBankerCard, kBottomCards)) return false;
    int total = 0;
    for (uint8_t c : v.cbHandCardCount) {
        if (c > kMaxCards) return false;
        total += c;
    }
    if (total > kDeckCards) return false;
    // The own hand is as long as the own count says; without a known own chair every deck card counts.
    if (!FilterHand(hand, kMaxCards, kMaxCards, v.hand)) return false;
    out = v;
    return true;
}

std::vector<uint8_t> WriteCallScore(uint8_t call) { return {call}; }

std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count) {
    const uint8_t n = std::min<uint8_t>(count, kMaxCards);
    std::vector<uint8_t> bytes;
    bytes.reserve(n + 1);
    bytes.push_back(n);
    bytes.insert(bytes.end(), cards, cards + n);
    return bytes;
}

std::vector<uint8_t> WriteSnagLand(bool snag) { return {static_cast<uint8_t>(snag ? 1 : 0)}; }

} // namespace land
