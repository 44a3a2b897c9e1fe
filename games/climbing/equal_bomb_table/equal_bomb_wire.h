#pragma once
// The one decoder of the equal-bomb tables' records. The twins send the same facts at offsets and in
// field widths of their own, so a game gives only its layout (a table of offsets) and this template
// reads and checks every record the same way for both.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_records.h"

namespace climbing {

// A field of a record: its offset and width in bytes. Widths 1 and 2 are unsigned, 4 and 8 signed;
// width 0 marks a field the game's record does not have.
struct WireField {
    size_t at = 0;
    int width = 0;
    constexpr bool present() const { return width != 0; }
    constexpr WireField operator+(size_t step) const { return {at + step, width}; }
};
constexpr WireField U8(size_t at) { return {at, 1}; }
constexpr WireField U16(size_t at) { return {at, 2}; }
constexpr WireField I32(size_t at) { return {at, 4}; }
constexpr WireField I64(size_t at) { return {at, 8}; }
constexpr WireField kAbsent{};

inline int64_t Get(const RecordView& v, WireField f) {
    switch (f.width) {
    case 1:
        return v.u8(f.at);
    case 2:
        return v.u16(f.at);
    case 4:
        return v.i32(f.at);
    case 8:
        return v.i64(f.at);
    default:
        return 0;
    }
}
inline int32_t Get32(const RecordView& v, WireField f) { return static_cast<int32_t>(Get(v, f)); }

// Layout gives Records, kChairs, kMaxCards, kDecks, kScoreCards, kDrawFan, kPile, the record sizes and
// the offsets of every field (see games/climbing/rereza_sbf/xjsbf_messages.h).
template <class Layout> struct EqualBombWire {
    using L = Layout;
    using Records = typename Layout::Records;
    static constexpr int kChairs = Layout::kChairs;

    static bool Read(const void* data, size_t size, typename Records::DrawCard& out) {
        if (size < L::kDrawCardSize) return false;
        RecordView v(data, size);
        typename Records::DrawCard r;
        if (!v.bytes(0, r.cards, kChairs) || !SoundCards(r.cards, kChairs, L::kDecks)) return false;
        // A place outside the fan moves no card, a first drawer without a seat draws for nobody.
        for (int c = 0; c < kChairs; ++c) {
            r.places[c] = v.i32(L::kDrawPlaces + 4 * c);
            if (r.places[c] < 0 || r.places[c] >= L::kDrawFan) r.places[c] = kNoSeat;
        }
        r.first = SeatOrNoSeat(v.i32(L::kDrawFirst), kChairs);
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::DispatchCard& out) {
        if (size < L::kDispatchCardSize) return false;
        RecordView v(data, size);
        typename Records::DispatchCard r;
        // The chairs and the place drive only the pile's animation: without a seat its steps do
        // nothing, and a place outside the pile turns no card face up. The hands go ahead.
        r.faceChair = SeatOrNoSeat(v.i32(L::kDispatchFaceChair), kChairs);
        r.firstChair = SeatOrNoSeat(v.i32(L::kDispatchFirstChair), kChairs);
        r.facePlace = v.i32(L::kDispatchFacePlace);
        if (r.facePlace < 0 || r.facePlace >= L::kPile) r.facePlace = kNoSeat;
        r.faceCard = v.u8(L::kDispatchFaceCard);
        if (!Hands(v, L::kDispatchHands, L::kDispatchCounts, r.hands, r.handKnown)) return false;
        for (int c = 0; c < kChairs; ++c)
            r.counts[c] = r.hands[c].count;
        if (!SoundCards(&r.faceCard, 1, L::kDecks)) return false;
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::BeginOut& out) {
        if (size < L::kBeginOutCardSize) return false;
        RecordView v(data, size);
        typename Records::BeginOut r;
        r.leader = SeatOrNoSeat(v.i32(0), kChairs);
        r.seconds = v.i32(4);
        out = r;
        return true;
    }

    // The play's cards follow a fixed head: kOutCardHead + its card count.
    static bool Read(const void* data, size_t size, typename Records::OutCard& out) {
        if (size < L::kOutCardHead) return false;
        RecordView v(data, size);
        typename Records::OutCard r;
        const uint8_t count = v.u8(L::kOutCardHead - 1);
        if (count > L::kMaxCards || size < L::kOutCardHead + count) return false;
        r.chair = SeatOrNoSeat(v.i32(0), kChairs);
        r.next = NoneAsMinus(v.i32(4));
        r.place = v.i32(8);
        r.seconds = v.i32(12);
        r.points = v.i32(L::kOutPoints);
        r.bombSound = v.i32(L::kOutBombSound);
        r.end = v.u8(L::kOutEnd) != 0;
        r.ruleSpare = v.u8(L::kOutEnd + 1);
        r.twoRuleActive = v.u8(L::kOutEnd + 2);
        r.twoRule = v.u8(L::kOutEnd + 3);
        if (!SeatOrNone(v.i32(4), kChairs) || !Cards(v, L::kOutCardHead, count, r.cards)) return false;
        out = r;
        return true;
    }

    // Without a voice field of its own the pass is said in the passer's voice.
    static bool Read(const void* data, size_t size, typename Records::PassCard& out) {
        if (size < L::kPassCardSize) return false;
        RecordView v(data, size);
        typename Records::PassCard r;
        r.points = v.i32(L::kPassPoints);
        r.current = NoneAsMinus(v.i32(L::kPassCurrent));
        r.passer = SeatOrNoSeat(v.i32(L::kPassPasser), kChairs);
        r.voiceChair = L::kPassVoice.present() ? SeatOrNoSeat(Get32(v, L::kPassVoice), kChairs) : r.passer;
        r.seconds = v.i32(L::kPassSeconds);
        r.newTurn = v.u8(L::kPassNewTurn) != 0;
        if (!SeatOrNone(v.i32(L::kPassCurrent), kChairs)) return false;
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::Trustee& out) {
        if (size < L::kChangeTrusteeSize) return false;
        RecordView v(data, size);
        typename Records::Trustee r;
        r.on = v.u8(0) != 0;
        r.chair = SeatOrNoSeat(Get32(v, L::kTrusteeChair), kChairs);
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::OutBomb& out) {
        if (size < L::kOutBombSize) return false;
        RecordView v(data, size);
        typename Records::OutBomb r;
        r.bonus = v.i64(L::kBombBonus);
        r.chair = SeatOrNoSeat(v.u16(L::kBombChair), kChairs);
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::UserScore& out) {
        if (size < L::kUserScoreSize) return false;
        RecordView v(data, size);
        typename Records::UserScore r;
        // The score cards are kept but never shown: a count beyond their slots keeps what the slots hold.
        r.chair = SeatOrNoSeat(v.u16(L::kScoreChair), kChairs);
        r.points = v.i32(L::kScorePoints);
        for (int k = 0; k < 3; ++k)
            r.counts[k] = v.i32(L::kScoreCounts + 4 * k);
        r.scoreCardCount = std::min<uint8_t>(v.u8(L::kScoreCardCount), L::kScoreCards);
        v.bytes(L::kScoreCardsAt, r.scoreCards, r.scoreCardCount);
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::LeftCards& out) {
        if (size < L::kLeftCardsSize) return false;
        RecordView v(data, size);
        typename Records::LeftCards r;
        if (!Hands(v, 0, L::kLeftCounts, r.hands)) return false;
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::RoomScores& out) {
        if (size < L::kSwapRoomScoreSize) return false;
        RecordView v(data, size);
        for (int c = 0; c < kChairs; ++c)
            out.scores[c] = v.i64(8 * c);
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::ModeConfig& out) {
        if (size < L::kModeConfigSize) return false;
        RecordView v(data, size);
        out.ready = v.i32(0);
        out.turn = v.i32(4);
        out.result = v.i32(8);
        return true;
    }

    // A place's chair is negative when nobody took it (none in a 16-bit field, 0xFFFF, too), unless
    // the record says so in a field of its own; a chair beyond the table names nobody.
    static bool Read(const void* data, size_t size, typename Records::Balance& out) {
        if (size < L::kBalanceSize) return false;
        RecordView v(data, size);
        typename Records::Balance r;
        r.resultType = Get32(v, L::kBalanceResult);
        r.baseScore = v.i64(L::kBalanceBase);
        for (int c = 0; c < kChairs; ++c) {
            r.points[c] = v.i32(L::kBalancePoints + 4 * c);
            r.totals[c] = v.i64(L::kBalanceTotals + 8 * c);
            r.bonus[c] = v.i64(L::kBalanceBonus + 8 * c);
            const int32_t chair = SeatOrNoSeat(Get32(v, L::kBalancePlaceChairs + 4 * c), kChairs);
            r.placeChairs[c] = chair;
            r.placeTaken[c] =
                L::kBalancePlaceTaken.present() ? Get32(v, L::kBalancePlaceTaken + 4 * c) >= 0 : chair >= 0;
            r.bankrupt[c] = v.u8(L::kBalanceBankrupt + c) != 0;
            r.roomScores[c] = v.i64(L::kBalanceRoomScores + 8 * c);
        }
        out = r;
        return true;
    }

    static bool Read(const void* data, size_t size, typename Records::StatusPlay& out) {
        if (size < L::kStatusPlaySize) return false;
        RecordView v(data, size);
        typename Records::StatusPlay r;
        r.phase = v.i32(L::kStatusPhase);
        if (!Hands(v, L::kStatusHands, L::kStatusHandCounts, r.hands, r.handKnown)) return false;
        const int32_t current = Get32(v, L::kStatusCurrent);
        if (!SeatOrNone(current, kChairs)) return false;
        r.current = NoneAsMinus(current);
        for (int k = 0; k < kChairs; ++k)
            r.finishers[k] = kNoSeat;
        for (int k = 0; k < L::kStatusFinisherSlots; ++k) {
            const int32_t chair = v.i32(L::kStatusFinishers + 4 * k);
            if (chair >= kChairs) return false;
            r.finishers[k] = chair < 0 ? kNoSeat : chair;
        }
        const int32_t table = Get32(v, L::kStatusTableChair);
        r.tableChair = SeatChair(table, kChairs) ? table : kNoSeat;
        r.seconds = v.i32(L::kStatusSeconds);
        r.points = Get32(v, L::kStatusPoints);
        r.bombSound = v.i32(L::kStatusBombSound);
        r.ruleSpare = v.u8(L::kStatusRules);
        r.twoRuleActive = v.u8(L::kStatusRules + 1);
        r.twoRule = v.u8(L::kStatusRules + 2);
        r.scoreCardCount = std::min<uint8_t>(v.u8(L::kStatusScoreCardCount), L::kScoreCards);
        if (!Cards(v, L::kStatusTurn, v.u8(L::kStatusTurnCount), r.turn)) return false;
        for (int c = 0; c < kChairs; ++c) {
            r.seatPoints[c] = v.i32(L::kStatusSeatPoints + 4 * c);
            for (int k = 0; k < 3; ++k)
                r.counts510k[c][k] = v.i32(L::kStatusCounts510k + 12 * c + 4 * k);
            r.trustee[c] = v.u8(L::kStatusTrustee + c) != 0;
            r.roomScores[c] = v.i64(L::kStatusRoomScores + 8 * c);
        }
        out = r;
        return true;
    }

    template <class List> static bool Cards(const RecordView& v, size_t at, size_t count, List& out) {
        return ReadCards(v, at, count, L::kDecks, L::kMaxCards, out);
    }

    // One hand a chair in rows of kMaxCards bytes at `at`, their counts at `countsAt`. Without `known`
    // every row must be its hand; with it a row that is not keeps only its count and is marked unknown.
    static bool Hands(const RecordView& v, size_t at, size_t countsAt, typename Records::CardList (&hands)[kChairs],
                      bool* known = nullptr) {
        typename Records::CardList read[kChairs];
        bool sound[kChairs] = {};
        for (int c = 0; c < kChairs; ++c) {
            const uint8_t count = v.u8(countsAt + c);
            if (count > L::kMaxCards) return false;
            sound[c] = Cards(v, at + static_cast<size_t>(c) * L::kMaxCards, count, read[c]);
            if (!sound[c] && !known) return false;
            if (!sound[c]) read[c].count = count;
        }
        for (int c = 0; c < kChairs; ++c) {
            hands[c] = read[c];
            if (known) known[c] = sound[c];
        }
        return true;
    }
};

} // namespace climbing

// The game's public readers, one a record, each forwarding to its layout's decoder.
#define EQUAL_BOMB_READERS(Wire)                                                                             \
    bool ReadDrawCard(const void* d, size_t n, Records::DrawCard& r) { return Wire::Read(d, n, r); }         \
    bool ReadDispatchCard(const void* d, size_t n, Records::DispatchCard& r) { return Wire::Read(d, n, r); } \
    bool ReadBeginOutCard(const void* d, size_t n, Records::BeginOut& r) { return Wire::Read(d, n, r); }     \
    bool ReadOutCard(const void* d, size_t n, Records::OutCard& r) { return Wire::Read(d, n, r); }           \
    bool ReadPassCard(const void* d, size_t n, Records::PassCard& r) { return Wire::Read(d, n, r); }         \
    bool ReadChangeTrustee(const void* d, size_t n, Records::Trustee& r) { return Wire::Read(d, n, r); }     \
    bool ReadOutBomb(const void* d, size_t n, Records::OutBomb& r) { return Wire::Read(d, n, r); }           \
    bool ReadUserScore(const void* d, size_t n, Records::UserScore& r) { return Wire::Read(d, n, r); }       \
    bool ReadLeftCards(const void* d, size_t n, Records::LeftCards& r) { return Wire::Read(d, n, r); }       \
    bool ReadSwapRoomScore(const void* d, size_t n, Records::RoomScores& r) { return Wire::Read(d, n, r); }  \
    bool ReadModeConfig(const void* d, size_t n, Records::ModeConfig& r) { return Wire::Read(d, n, r); }     \
    bool ReadBalance(const void* d, size_t n, Records::Balance& r) { return Wire::Read(d, n, r); }           \
    bool ReadStatusPlay(const void* d, size_t n, Records::StatusPlay& r) { return Wire::Read(d, n, r); }
