/*
 * Turns the raw bytes of table messages into structs and builds the byte records the client sends.
 * A reader checks pointer and size, picks fields at the offsets in the game's RecordShape, then
 * checks cards and seats, and one bad value drops the whole record. Results hold copies, so the
 * message buffer may go after the call. Only the record's total size is compared with the message,
 * so a layout's size must cover each field and card run it names.
 */
#include "games/partner/table/partner_messages.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace partner::msg {

// Built byte by byte, so neither alignment nor the host's byte order matters: 0x34, 0x12 gives
// 0x1234.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::optional<Trustee> ReadTrustee(const void* data, uint16_t size, bool wideFlag) {
    // Two bytes of chair plus a flag of four or one. Any non-zero flag counts as on, and in the
    // wide form all four bytes are looked at.
    const uint16_t need = wideFlag ? 6 : 3;
    if (!data || size < need) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    return Trustee{Le16(p), wideFlag ? Le32(p + 2) != 0 : p[2] != 0};
}

// The chair comes back as sent: there are no table settings here to compare it with, so the caller
// must check it before using it as an index.
std::optional<UserLeave> ReadUserLeave(const void* data, uint16_t size) {
    if (!data || size < 2) return std::nullopt;
    return UserLeave{Le16(static_cast<const uint8_t*>(data))};
}

std::optional<StandUp> ReadStandUp(const void* data, uint16_t size) {
    if (!data || size < kStandUpSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    return StandUp{Le32(p), Le32(p + 4), Le16(p + 8)};
}

// Takes 0, the two jokers, and values 2 to 14 in colours 0 to 3: 0x1E passes, while 0x11, 0x1F and
// 0x40 do not.
bool IsCardOrHidden(uint8_t card) {
    if (card == 0 || card == 0x41 || card == 0x42) return true;
    const uint8_t value = card & 0x0F;
    return (card >> 4) < 4 && value >= 2 && value <= 14;
}

// An empty run passes.
bool AllCardsOrHidden(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!IsCardOrHidden(p[i])) return false;
    return true;
}

namespace {

bool SeatOrNone(const TableSettings& s, uint8_t seat) { return seat == 255 || seat < s.seats; }

// Copies first and checks the copy, so the caller must already know that n bytes are there. After
// a failure, out still holds the refused bytes.
bool Cards(const uint8_t* p, size_t n, std::vector<uint8_t>& out) {
    out.assign(p, p + n);
    for (uint8_t c : out)
        if (!IsCardOrHidden(c)) return false;
    return true;
}

} // namespace

// The settings must point to a shape; the pointer is followed without a test.
const RecordShape& ShapeOf(const TableSettings& s) { return *s.records; }

std::optional<GameStart> ReadGameStart(const TableSettings& s, const void* data, uint16_t size) {
    const StartLayout& L = ShapeOf(s).start;
    if (!data || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GameStart r;
    r.firstSeat = p[L.firstSeat];
    if (!Cards(p + L.hand, s.handCount, r.hand)) return std::nullopt;
    // Both forms end in seconds: a byte of 3 gives 3.0, and 2500 milliseconds give 2.5.
    r.dealSeconds = L.dealSecondsByte ? static_cast<float>(p[L.dealSeconds])
                                      : static_cast<float>(Le32(p + L.dealSeconds)) / 1000.f;
    r.cellScore = static_cast<int32_t>(Le32(p + L.cellScore));
    // From here on a negative offset means the game sends no such field, and the struct's default
    // stands.
    if (L.banker >= 0) r.banker = p[L.banker];
    if (L.levelFlag >= 0) r.levelFlag = p[L.levelFlag];
    if (L.levelBanker >= 0) r.levelBanker = p[L.levelBanker];
    if (L.levelOther >= 0) r.levelOther = p[L.levelOther];
    if (L.callRank >= 0) r.callRank = p[L.callRank];
    if (L.throwFailLimit >= 0) r.throwFailLimit = p[L.throwFailLimit];
    if (L.showGameEnd >= 0) r.showGameEnd = p[L.showGameEnd] != 0;
    if (L.aloneFlag >= 0) r.aloneFlag = p[L.aloneFlag];
    // A game without a banker field leaves the default 255, which passes as no seat.
    if (!SeatOrNone(s, r.firstSeat) || !SeatOrNone(s, r.banker)) return std::nullopt;
    return r;
}

std::optional<GameBegin> ReadGameBegin(const TableSettings& s, const void* data, uint16_t size) {
    const BeginLayout& L = ShapeOf(s).begin;
    // Size 0 marks a game without this message. It needs its own test, since no message is shorter
    // than 0 bytes and the fixed offsets below would be read regardless.
    if (!data || L.size == 0 || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GameBegin r{};
    // The drawn cards and the two chairs are at the same offsets in each game; only the later
    // fields come from the layout.
    std::memcpy(r.drawn, p, 4);
    r.changeChair[0] = p[8];
    r.changeChair[1] = p[9];
    for (uint8_t c : r.drawn)
        if (!IsCardOrHidden(c)) return std::nullopt;
    if (!SeatOrNone(s, r.changeChair[0]) || !SeatOrNone(s, r.changeChair[1])) return std::nullopt;
    if (L.callRank >= 0) r.callRank = p[L.callRank];
    if (L.skipCallDraw >= 0) r.skipCallDraw = p[L.skipCallDraw] != 0;
    if (L.throwFailLimit >= 0) r.throwFailLimit = p[L.throwFailLimit];
    return r;
}

std::optional<SelectMain> ReadSelectMain(const TableSettings& s, const void* data, uint16_t size) {
    const SelectLayout& L = ShapeOf(s).select;
    if (!data || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    SelectMain r{p[0], p[L.trump], 255, true};
    if (L.showSeat >= 0) r.showSeat = p[L.showSeat];
    // Either flag set turns the voice off. Without the field, the true given above stays.
    if (L.voiceFlags >= 0) r.voiceAllowed = p[L.voiceFlags] == 0 && p[L.voiceFlags + 1] == 0;
    // As a code the trump may be 0 to 5. As a card it must be a real one, so 0, which the card
    // check takes for a hidden card, is refused separately.
    if (L.trumpIsCode ? r.trump > 5 : (!IsCardOrHidden(r.trump) || r.trump == 0)) return std::nullopt;
    if (!SeatOrNone(s, r.banker)) return std::nullopt;
    // A display seat only decides whether the display part runs; the banker and trump stand anyway.
    if (!L.displaySeatOnly && !SeatOrNone(s, r.showSeat)) return std::nullopt;
    return r;
}

std::optional<SendBack> ReadSendBack(const TableSettings& s, const void* data, uint16_t size) {
    const BackLayout& L = ShapeOf(s).back;
    if (!data || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    SendBack r;
    r.seconds = p[L.seconds];
    if (!Cards(p + L.bottom, s.bottomCount, r.bottom)) return std::nullopt;
    // Reads as many bytes as the row's capacity, however many cards are held. Unused places must
    // be 0, which passes as hidden, so r.hand has capacity entries and not just the cards in hand.
    if (!Cards(p + L.hand, s.row.capacity, r.hand)) return std::nullopt;
    r.banker = p[L.banker];
    r.done = L.wideFlag ? Le32(p + L.flag) != 0 : p[L.flag] != 0;
    if (L.knockCount >= 0) r.qiaoCount = p[L.knockCount];
    if (L.knockPhase >= 0) r.phase60 = p[L.knockPhase];
    if (L.dogPhase >= 0) r.phase61 = p[L.dogPhase];
    if (L.knockEnable >= 0) std::memcpy(r.qiaoEnable, p + L.knockEnable, 6);
    if (L.dogEnable >= 0) std::memcpy(r.dogEnable, p + L.dogEnable, 6);
    if (L.knockChair >= 0) r.qiaoChair = p[L.knockChair];
    if (L.knockCode >= 0) r.qiaoCode = p[L.knockCode];
    // The banker must be a real chair here: 255 is refused, unlike in the start and trump records.
    if (r.banker >= s.seats) return std::nullopt;
    // The knock seat and code count only where the dog call follows the bury at once.
    const bool dogCall = L.knockChair >= 0 && r.done && r.phase60 != 0 && r.phase61 == 0;
    // With the dog call due, a code of 6 drops the record, while 0 to 5 and 255 pass. In the other
    // phases the same 6 goes through unchecked to the caller.
    if (dogCall && (!SeatOrNone(s, r.qiaoChair) || (r.qiaoCode > 5 && r.qiaoCode != 255)))
        return std::nullopt;
    return r;
}

std::optional<OutCard> ReadOutCard(const TableSettings& s, const void* data, uint16_t size) {
    const OutLayout& L = ShapeOf(s).out;
    if (!data || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    OutCard r;
    const uint8_t count = p[L.count];
    const uint8_t failCount = p[L.failCount];
    // Both counts come from the message and set how many bytes are copied next, so they are
    // limited before the copies. The layout must leave room for capacity cards in each run.
    if (count > s.row.capacity || failCount > s.row.capacity) return std::nullopt;
    r.cards.assign(p + L.cards, p + L.cards + count);
    r.failCards.assign(p + L.fail, p + L.fail + failCount);
    for (uint8_t c : r.cards)
        if (c == 0 || !IsCardOrHidden(c)) return std::nullopt;
    for (uint8_t c : r.failCards)
        if (c == 0 || !IsCardOrHidden(c)) return std::nullopt;
    r.seat = Le16(p + L.seat);
    r.next = Le16(p + L.next);
    r.index = p[L.index];
    r.seconds = p[L.seconds];
    r.leader = p[L.leader];
    r.throwFlag = p[L.throwFlag];
    if (L.partnerShown >= 0) r.partnerShown = p[L.partnerShown] != 0 && p[L.partnerShown + 1] != 0;
    // The player must be a chair of the table. The next seat is 16 bits wide, so its value for
    // none is 0xFFFF and not 255.
    if (r.seat >= s.seats || (r.next >= s.seats && r.next != 0xFFFF)) return std::nullopt;
    return r;
}

std::optional<GetScore> ReadGetScore(const TableSettings& s, const void* data, uint16_t size) {
    const ScoreLayout& L = ShapeOf(s).score;
    if (!data || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GetScore r{};
    r.seat = p[L.seat];
    // The width follows the layout; a 32-bit count is kept whole so that a large value cannot
    // shrink into range before the check below.
    const uint32_t count = L.wideCount ? Le32(p + L.count) : p[L.count];
    if (L.marks >= 0) std::memcpy(r.marks, p + L.marks, 4);
    if (L.levelFlag >= 0) r.levelAllowed = p[L.levelFlag] == 0;
    // A count past the seat's slots or past the record would read or write outside them.
    if (r.seat >= s.seats || count > s.scoreSlots || L.cards + count > size) return std::nullopt;
    if (!Cards(p + L.cards, count, r.cards)) return std::nullopt;
    return r;
}

std::optional<GameEnd> ReadGameEnd(const TableSettings& s, const void* data, uint16_t size) {
    const EndLayout& L = ShapeOf(s).end;
    if (!data || size < L.size) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GameEnd r;
    const int n = s.seats;
    // Copies one value per seat into an array of the result, stepping by the field's width: at
    // offset 10 with width 2, seat 3 is read at 16. Seats beyond the table's keep 0. The arrays
    // have five entries, so a table must not have more seats than that.
    auto values = [&](const SeatValues& v, auto* out) {
        if (v.at < 0) return;
        for (int i = 0; i < n; ++i) {
            const uint8_t* at = p + v.at + v.width * i;
            using T = std::remove_reference_t<decltype(*out)>;
            // Four-byte values are signed, so scores can be negative; two-byte and one-byte values
            // are read as unsigned.
            out[i] = static_cast<T>(v.width == 4   ? static_cast<int32_t>(Le32(at))
                                    : v.width == 2 ? Le16(at)
                                                   : *at);
        }
    };
    values(L.cardScore, r.cardScore);
    values(L.outError, r.outError);
    values(L.points, r.points);
    values(L.score, r.score);
    values(L.total, r.total);
    values(L.failedThrows, r.failedThrows);
    r.bottom.assign(p + L.bottom, p + L.bottom + s.bottomCount);
    r.bottomTimes = p[L.bottomTimes];
    if (L.bankerLost >= 0)
        r.bankerLost = L.wideBankerLost ? Le32(p + L.bankerLost) != 0 : p[L.bankerLost] != 0;
    if (L.endDouble >= 0) r.endDouble = p[L.endDouble] != 0;
    // The byte is shifted by 50 so that it can carry a sign: 53 gives 3, 50 gives 0 and 47 gives
    // -3.
    if (L.result >= 0) r.result = static_cast<int32_t>(p[L.result]) - 50;
    if (L.stage >= 0) r.stage = static_cast<int32_t>(Le32(p + L.stage));
    if (L.xianText >= 0) r.xianText = static_cast<int32_t>(Le32(p + L.xianText));
    if (L.bankerText >= 0) r.bankerText = static_cast<int32_t>(Le32(p + L.bankerText));
    for (uint8_t c : r.bottom)
        if (!IsCardOrHidden(c)) return std::nullopt;
    return r;
}

std::optional<std::vector<int32_t>> ReadHistoryScore(const void* data, uint16_t size) {
    // Four values of four bytes each, whatever the table's seat count.
    if (!data || size < 16) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    std::vector<int32_t> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<int32_t>(Le32(p + 4 * i)));
    return out;
}

std::vector<uint8_t> WriteOutCard(const TableSettings& s, const uint8_t* cards, uint8_t count) {
    // The record has one length whatever is played: with a capacity of 33 it is 34 bytes, and
    // playing 0x05, 0x06 gives 2, 5, 6 and then zeros. The count is cut to the capacity so that
    // the copy stays inside.
    std::vector<uint8_t> out(static_cast<size_t>(s.row.capacity) + 1, 0);
    count = std::min(count, s.row.capacity);
    out[0] = count;
    for (uint8_t i = 0; i < count; ++i)
        out[1 + i] = cards[i];
    return out;
}

// Returns the record and puts its sub command in *sub, which must not be null. The two forms
// differ in length and in the place of the colour, so both results have to be used together.
std::vector<uint8_t> WriteColourClick(const TableSettings& s, uint8_t colour, bool chooseColorMode,
                                      uint16_t ownSeat, uint16_t* sub) {
    const ColourLayout& L = ShapeOf(s).colour;
    if (chooseColorMode && L.chooseSub != 0) {
        *sub = L.chooseSub;
        // The seat goes low byte first: seat 2 with colour 3 gives 2, 0, 3.
        return {static_cast<uint8_t>(ownSeat), static_cast<uint8_t>(ownSeat >> 8), colour};
    }
    *sub = L.sub;
    // The other bytes stay zero. The layout's size must be at least 2 for the colour to fit.
    std::vector<uint8_t> out(L.size, 0);
    out[1] = colour;
    return out;
}

std::vector<uint8_t> WriteBury(const TableSettings& s, const uint8_t* cards, uint8_t count,
                               uint16_t ownSeat) {
    const BuryLayout& L = ShapeOf(s).bury;
    std::vector<uint8_t> out(L.size, 0);
    // Stops at the end of the record, so a long list cannot write past it.
    for (uint8_t i = 0; i < count && L.cards + i < L.size; ++i)
        out[L.cards + i] = cards[i];
    if (L.countAt) out[L.countAt] = count;
    // The partner sits opposite at a table of four: seat 0 gives 2 and seat 3 gives 5 & 3 = 1.
    // Offset 0 means the field is left out, so neither this nor the count can be placed at the
    // record's first byte.
    if (L.partnerAt) out[L.partnerAt] = static_cast<uint8_t>((ownSeat + 2) & 3);
    return out;
}

} // namespace partner::msg
