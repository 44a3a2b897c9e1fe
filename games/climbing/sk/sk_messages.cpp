/*
 * Turns the table's wire bytes into checked records and its requests into bytes. Each reader gives
 * ReadRecord an expected size and a lambda; the lambda takes the fields in wire order and returns
 * false at the first failed read or check, so its && chains are the layout itself and can't be
 * reordered. Hands of all four chairs go through ReadHands, and chairs through ReadChair, or
 * through RealChair where only 16 bits carry them. The writers fill a wire::Writer and return its
 * buffer.
 */
#include "games/climbing/sk/sk_messages.h"

#include <algorithm>
#include <utility>

#include "core/net/wire.h"
#include "games/climbing/table_common/climbing_records.h"

namespace sk {
namespace {

using climbing_table::Chair;
using climbing_table::PlayedSound;
using climbing_table::ReadChair;
using climbing_table::ReadRecord;
using climbing_table::SlotsSound;

// A chair the record carries in a narrower field.
bool RealChair(uint32_t v, int32_t& out) {
    // The test is made on the unsigned value before the cast, so 0xFFFF fails just as 4 does. A
    // refused value leaves out untouched, and there is no "none" chair here.
    if (v >= static_cast<uint32_t>(kPlayers)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ReadCounts(wire::Reader& r, uint8_t* counts, size_t n) {
    return climbing_table::ReadCounts(r, counts, n, kMaxCards);
}

// Four hands of 27 slots and their counts. Shown hands hold count deck cards; a dealt hand may stand
// hidden (the server sends only the own cards).
bool ReadHands(wire::Reader& r, uint8_t (&cards)[kPlayers][kMaxCards], uint8_t (&counts)[kPlayers],
               bool shown) {
    // All 108 card bytes come first and the four counts after them, so no hand can be checked
    // until both are read.
    if (!r.bytes(cards, sizeof cards) || !ReadCounts(r, counts, kPlayers)) return false;
    // SlotsSound looks at the full 27 slots of every hand in both modes. Only shown hands are also
    // matched against their counts, because a hidden hand may count 27 cards while its slots are
    // 0.
    for (int c = 0; c < kPlayers; ++c)
        if ((shown && !PlayedSound(cards[c], counts[c])) || !SlotsSound(cards[c], kMaxCards)) return false;
    return true;
}

} // namespace

// A revealedCard of 0 passes, while any other value must be a deck card. The position runs from -1
// to 107, one below the 108 cards of the deck.
bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kSizeDispatchCard, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        return r.u8(v.revealedCard) &&
               (v.revealedCard == 0 || climbing_table::IsDeckCard(v.revealedCard)) &&
               r.i32(v.revealedPosition) && v.revealedPosition >= -1 && v.revealedPosition < kDeckCards &&
               ReadChair(r, v.firstHolder, Chair::Negative) &&
               ReadChair(r, v.secondHolder, Chair::Negative) && ReadChair(r, v.firstChair, Chair::Real) &&
               ReadHands(r, v.cards, v.counts, false) && r.u8(v.dealStep) && r.u8(v.handStep) &&
               r.u8(v.endDelay);
    });
}

// Reads into a local struct, so the caller's four totals change only after the whole record has
// passed.
bool ReadSwapRoomScore(const void* data, size_t size, int64_t (&totals)[kPlayers]) {
    struct Totals {
        int64_t v[kPlayers];
    } t{};
    if (!ReadRecord(data, size, kSizeSwapRoomScore, t,
                    [](wire::Reader& r, Totals& v) { return r.array(v.v, kPlayers); }))
        return false;
    std::copy(t.v, t.v + kPlayers, totals);
    return true;
}

bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCard& out) {
    return ReadRecord(data, size, kSizeBeginOutCard, out, [](wire::Reader& r, CMD_S_BeginOutCard& v) {
        return ReadChair(r, v.currentChair, Chair::OrNone) && r.i32(v.seconds);
    });
}

// The size constant covers only the 17 fixed bytes: four 32-bit fields and the count. The cards
// follow, so a play of 3 cards needs 20 bytes, and exactly v.count of them are taken. A count of 0
// is refused; passing has its own record.
bool ReadOutCard(const void* data, size_t size, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kSizeOutCardHead, out, [](wire::Reader& r, CMD_S_OutCard& v) {
        return ReadChair(r, v.outChair, Chair::Real) && ReadChair(r, v.currentChair, Chair::OrNone) &&
               r.i32(v.seconds) && r.i32(v.rank) && r.count8(v.count, kMaxCards) && v.count > 0 &&
               r.bytes(v.cards, v.count) && PlayedSound(v.cards, v.count);
    });
}

// currentChair comes before passChair here, the other way round from ReadOutCard, where the acting
// chair is first.
bool ReadPassCard(const void* data, size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kSizePassCard, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        return ReadChair(r, v.currentChair, Chair::OrNone) && ReadChair(r, v.passChair, Chair::Real) &&
               r.i32(v.seconds) && r.boolean(v.newRound);
    });
}

bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrustee& out) {
    return ReadRecord(data, size, kSizeSetTrustee, out, [](wire::Reader& r, CMD_S_SetTrustee& v) {
        return r.boolean(v.on) && ReadChair(r, v.chair, Chair::Real);
    });
}

// All 27 slots travel whatever the count is, and the count comes after them, so PlayedSound can
// run only once both are in.
bool ReadFriendCards(const void* data, size_t size, CMD_S_FriendCards& out) {
    return ReadRecord(data, size, kSizeFriendCards, out, [](wire::Reader& r, CMD_S_FriendCards& v) {
        return r.bytes(v.cards, kMaxCards) && r.count8(v.count, kMaxCards) && PlayedSound(v.cards, v.count) &&
               SlotsSound(v.cards, kMaxCards);
    });
}

bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCards& out) {
    return ReadRecord(data, size, kSizeLeftCards, out, [](wire::Reader& r, CMD_S_LeftCards& v) {
        return ReadHands(r, v.cards, v.counts, true) && r.i32(v.endKind);
    });
}

bool ReadBalance(const void* data, size_t size, CMD_S_Balance& out) {
    return ReadRecord(data, size, kSizeBalance, out, [](wire::Reader& r, CMD_S_Balance& v) {
        // The first 9 bytes are passed over unread and baseScore starts at offset 9. Without the
        // skip each later field would be read from the wrong place.
        if (!r.skip(9) || !r.i64(v.baseScore) || !r.i32(v.kind) || !r.array(v.total, kPlayers)) return false;
        for (int32_t& chair : v.order)
            if (!ReadChair(r, chair, Chair::Negative)) return false;
        for (bool& b : v.bankrupt)
            if (!r.boolean(b)) return false;
        return r.array(v.roomTotal, kPlayers) && r.array(v.points, kPlayers) && r.array(v.bonus, kPlayers) &&
               r.array(v.score, kPlayers);
    });
}

bool ReadUserScore(const void* data, size_t size, CMD_S_UserScore& out) {
    return ReadRecord(data, size, kSizeUserScore, out, [](wire::Reader& r, CMD_S_UserScore& v) {
        // The chair takes 16 bits here and two ignored bytes follow it: 2 + 2 + 4 + 12 makes the
        // 20 of kSizeUserScore.
        uint16_t chair = 0;
        return r.u16(chair) && RealChair(chair, v.chair) && r.skip(2) && r.i32(v.points) &&
               r.array(v.counts, 3);
    });
}

bool ReadInt32(const void* data, size_t size, int32_t& out) {
    // The literal 4 equals both kSizeTurnScore and kSizeModeConfig, the two records read this way.
    return ReadRecord(data, size, 4, out, [](wire::Reader& r, int32_t& v) { return r.i32(v); });
}

bool ReadBombBonus(const void* data, size_t size, CMD_S_BombBonus& out) {
    return ReadRecord(data, size, kSizeBombBonus, out, [](wire::Reader& r, CMD_S_BombBonus& v) {
        return ReadHands(r, v.cards, v.counts, true) && r.array(v.bonus, kPlayers);
    });
}

bool ReadNobombNotify(const void* data, size_t size, bool (&asked)[kPlayers]) {
    // Same pattern as ReadSwapRoomScore: a bad flag for chair 3 leaves asked as it was for chairs
    // 0 to 2 too.
    struct Flags {
        bool v[kPlayers];
    } f{};
    if (!ReadRecord(data, size, kSizeNobombNotify, f, [](wire::Reader& r, Flags& v) {
            for (bool& b : v.v)
                if (!r.boolean(b)) return false;
            return true;
        }))
        return false;
    std::copy(f.v, f.v + kPlayers, asked);
    return true;
}

bool ReadBombScore(const void* data, size_t size, CMD_S_BombScore& out) {
    return ReadRecord(data, size, kSizeBombScore, out, [](wire::Reader& r, CMD_S_BombScore& v) {
        return r.i64(v.win) && r.i64(v.lose) && r.i64(v.cont);
    });
}

bool ReadOutBonusBomb(const void* data, size_t size, CMD_S_OutBonusBomb& out) {
    return ReadRecord(data, size, kSizeOutBonusBomb, out, [](wire::Reader& r, CMD_S_OutBonusBomb& v) {
        // The 16-bit chair sits at offset 8, and two ignored bytes separate it from cai at offset
        // 12.
        uint16_t chair = 0;
        return r.i64(v.bonus) && r.u16(chair) && RealChair(chair, v.chair) && r.skip(2) &&
               r.i32(v.cai);
    });
}

bool ReadUserCai(const void* data, size_t size, CMD_S_UserCai& out) {
    return ReadRecord(data, size, kSizeUserCai, out, [](wire::Reader& r, CMD_S_UserCai& v) {
        // The field is 32 bits wide but only its low half is the chair: 0x00050002 gives chair 2,
        // while 0x0000FFFF is refused by RealChair.
        uint32_t chair = 0;
        return r.u32(chair) && RealChair(chair & 0xFFFF, v.chair) && r.u32(v.count);
    });
}

bool ReadPrivateRule(const void* data, size_t size, PrivateRule& out) {
    return ReadRecord(data, size, kSizePrivateRule, out,
                      [](wire::Reader& r, PrivateRule& v) { return r.i32(v.seconds) && r.i32(v.option); });
}

bool ReadStatusFree(const void* data, size_t size, PrivateRule& out) {
    return ReadRecord(data, size, kSizeStatusFree, out, [](wire::Reader& r, PrivateRule& v) {
        return r.skip(18) && r.i32(v.seconds) && r.i32(v.option);
    });
}

bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kSizeStatusPlay, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.i32(v.phase) || !r.i32(v.seconds) || !r.bytes(v.hand, kMaxCards) ||
            !ReadCounts(r, v.counts, kPlayers))
            return false;
        if (!ReadChair(r, v.currentChair, Chair::OrNone) || !ReadChair(r, v.firstOut, Chair::Negative) ||
            !ReadChair(r, v.secondOut, Chair::Negative) || !ReadChair(r, v.lastOutChair, Chair::OrNone))
            return false;
        // tableCount stands before its cards but friendCount after its own, so the card checks
        // wait until all four fields are read.
        if (!r.count8(v.tableCount, kMaxCards) || !r.bytes(v.tableCards, kMaxCards) ||
            !r.bytes(v.friendCards, kMaxCards) || !r.count8(v.friendCount, kMaxCards))
            return false;
        // The counted cards and the full slots are checked separately, so an invalid byte behind
        // the count is caught as well. The hand gets only the slot check, since the record does
        // not say which of the four counts is its own.
        if (!SlotsSound(v.hand, kMaxCards) || !PlayedSound(v.tableCards, v.tableCount) ||
            !SlotsSound(v.tableCards, kMaxCards) || !PlayedSound(v.friendCards, v.friendCount) ||
            !SlotsSound(v.friendCards, kMaxCards))
            return false;
        if (!r.array(v.roomTotal, kPlayers)) return false;
        for (bool& b : v.trustee)
            if (!r.boolean(b)) return false;
        if (!r.array(v.cai, kPlayers) || !r.i32(v.turnScore) || !r.array(v.points, kPlayers)) return false;
        for (auto& row : v.scoreCounts)
            if (!r.array(row, 3)) return false;
        // The skipped 109 bytes run from offset 255 to 363; the two rule values then end the
        // record at 372.
        return r.i64(v.win) && r.i64(v.lose) && r.i64(v.cont) && r.skip(109) && r.i32(v.rule.seconds) &&
               r.i32(v.rule.option);
    });
}

std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count) {
    // Null cards give n = 0 whatever count says, so the request is a lone zero byte. A count of 30
    // is cut to 27, and the written count is the cut one, which keeps count and cards in step.
    const uint8_t n = cards ? std::min<uint8_t>(count, kMaxCards) : 0;
    wire::Writer w;
    w.u8(n).bytes(cards, n);
    return w.buffer();
}

std::vector<uint8_t> WriteByte(uint8_t value) {
    wire::Writer w;
    w.u8(value);
    return w.buffer();
}

std::vector<uint8_t> WritePrivateRule(uint32_t timeOption, uint32_t ruleOption) {
    wire::Writer w;
    w.u32(timeOption).u32(ruleOption);
    return w.buffer();
}

} // namespace sk
