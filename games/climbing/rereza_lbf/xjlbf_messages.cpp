#include "games/climbing/rereza_lbf/xjlbf_messages.h"

namespace xjlbf {
namespace {

using climbing::NoneAsMinus;
using climbing::ReadCards;
using climbing::RecordView;
using climbing::SeatChair;
using climbing::SeatOrNone;

constexpr int kDrawFan = 54;
constexpr int kPile = 324;

template <class List> bool Cards(const RecordView& v, size_t at, size_t count, List& out) {
    return ReadCards(v, at, count, kDecks, kMaxCards, out);
}

// Six hands of 54-byte rows at `at`, their counts at `countsAt`.
bool Hands(const RecordView& v, size_t at, size_t countsAt, Records::CardList (&hands)[kChairs]) {
    Records::CardList read[kChairs];
    for (int c = 0; c < kChairs; ++c)
        if (!Cards(v, at + static_cast<size_t>(c) * kMaxCards, v.u8(countsAt + c), read[c])) return false;
    for (int c = 0; c < kChairs; ++c)
        hands[c] = read[c];
    return true;
}

} // namespace

bool ReadDrawCard(const void* data, size_t size, Records::DrawCard& out) {
    if (size < kDrawCardSize) return false;
    RecordView v(data, size);
    Records::DrawCard r;
    if (!v.bytes(0, r.cards, kChairs) || !climbing::SoundCards(r.cards, kChairs, kDecks)) return false;
    for (int c = 0; c < kChairs; ++c) {
        r.places[c] = v.i32(6 + 4 * c);
        if (r.places[c] < 0 || r.places[c] >= kDrawFan) return false;
    }
    r.first = v.i32(30);
    if (!SeatChair(r.first, kChairs)) return false;
    out = r;
    return true;
}

bool ReadDispatchCard(const void* data, size_t size, Records::DispatchCard& out) {
    if (size < kDispatchCardSize) return false;
    RecordView v(data, size);
    Records::DispatchCard r;
    r.faceChair = v.i32(0);
    r.firstChair = v.i32(4);
    r.facePlace = v.i32(8);
    r.faceCard = v.u8(12);
    if (!Hands(v, 13, 337, r.hands)) return false;
    for (int c = 0; c < kChairs; ++c)
        r.counts[c] = r.hands[c].count;
    if (!climbing::SoundCards(&r.faceCard, 1, kDecks) || !SeatChair(r.firstChair, kChairs) ||
        !SeatChair(r.faceChair, kChairs) || r.facePlace < 0 || r.facePlace >= kPile)
        return false;
    out = r;
    return true;
}

bool ReadBeginOutCard(const void* data, size_t size, Records::BeginOut& out) {
    if (size < kBeginOutCardSize) return false;
    RecordView v(data, size);
    Records::BeginOut r;
    r.leader = v.i32(0);
    r.seconds = v.i32(4);
    if (!SeatChair(r.leader, kChairs)) return false;
    out = r;
    return true;
}

bool ReadOutCard(const void* data, size_t size, Records::OutCard& out) {
    if (size < kOutCardHead) return false;
    RecordView v(data, size);
    Records::OutCard r;
    const uint8_t count = v.u8(28);
    if (count > kMaxCards || size < kOutCardHead + count) return false;
    r.chair = v.i32(0);
    r.next = NoneAsMinus(v.i32(4));
    r.place = v.i32(8);
    r.seconds = v.i32(12);
    r.points = v.i32(16);
    r.bombSound = v.i32(20);
    r.end = v.u8(24) != 0;
    r.ruleSpare = v.u8(25);
    r.twoRuleActive = v.u8(26);
    r.twoRule = v.u8(27);
    if (!SeatChair(r.chair, kChairs) || !SeatOrNone(v.i32(4), kChairs) || !Cards(v, 29, count, r.cards))
        return false;
    out = r;
    return true;
}

bool ReadPassCard(const void* data, size_t size, Records::PassCard& out) {
    if (size < kPassCardSize) return false;
    RecordView v(data, size);
    Records::PassCard r;
    r.points = v.i32(0);
    r.current = NoneAsMinus(v.i32(4));
    r.passer = v.i32(8);
    r.voiceChair = r.passer;
    r.seconds = v.i32(12);
    r.newTurn = v.u8(16) != 0;
    if (!SeatChair(r.passer, kChairs) || !SeatOrNone(v.i32(4), kChairs)) return false;
    out = r;
    return true;
}

bool ReadChangeTrustee(const void* data, size_t size, Records::Trustee& out) {
    if (size < kChangeTrusteeSize) return false;
    RecordView v(data, size);
    Records::Trustee r;
    r.on = v.u8(0) != 0;
    r.chair = v.i32(1);
    if (!SeatChair(r.chair, kChairs)) return false;
    out = r;
    return true;
}

bool ReadOutBomb(const void* data, size_t size, Records::OutBomb& out) {
    if (size < kOutBombSize) return false;
    RecordView v(data, size);
    Records::OutBomb r;
    r.bonus = v.i64(0);
    r.chair = v.u16(8);
    if (!SeatChair(r.chair, kChairs)) return false;
    out = r;
    return true;
}

bool ReadUserScore(const void* data, size_t size, Records::UserScore& out) {
    if (size < kUserScoreSize) return false;
    RecordView v(data, size);
    Records::UserScore r;
    r.chair = v.u16(0);
    r.points = v.i32(4);
    for (int k = 0; k < 3; ++k)
        r.counts[k] = v.i32(8 + 4 * k);
    r.scoreCardCount = v.u8(104);
    if (r.scoreCardCount > kScoreCards || !SeatChair(r.chair, kChairs)) return false;
    v.bytes(32, r.scoreCards, r.scoreCardCount);
    out = r;
    return true;
}

bool ReadLeftCards(const void* data, size_t size, Records::LeftCards& out) {
    if (size < kLeftCardsSize) return false;
    RecordView v(data, size);
    Records::LeftCards r;
    if (!Hands(v, 0, 324, r.hands)) return false;
    out = r;
    return true;
}

bool ReadSwapRoomScore(const void* data, size_t size, Records::RoomScores& out) {
    if (size < kSwapRoomScoreSize) return false;
    RecordView v(data, size);
    for (int c = 0; c < kChairs; ++c)
        out.scores[c] = v.i64(8 * c);
    return true;
}

bool ReadModeConfig(const void* data, size_t size, Records::ModeConfig& out) {
    if (size < kModeConfigSize) return false;
    RecordView v(data, size);
    out.ready = v.i32(0);
    out.turn = v.i32(4);
    out.result = v.i32(8);
    return true;
}

bool ReadBalance(const void* data, size_t size, Records::Balance& out) {
    if (size < kBalanceSize) return false;
    RecordView v(data, size);
    Records::Balance r;
    r.baseScore = v.i64(8);
    r.resultType = v.i32(16);
    for (int c = 0; c < kChairs; ++c) {
        r.points[c] = v.i32(20 + 4 * c);
        r.bonus[c] = v.i64(44 + 8 * c);
        r.totals[c] = v.i64(92 + 8 * c);
        const int32_t chair = v.i32(140 + 4 * c);
        if (chair >= kChairs) return false;
        r.placeTaken[c] = chair >= 0;
        r.placeChairs[c] = chair < 0 ? -1 : chair;
        r.bankrupt[c] = v.u8(164 + c) != 0;
        r.roomScores[c] = v.i64(170 + 8 * c);
    }
    out = r;
    return true;
}

bool ReadStatusPlay(const void* data, size_t size, Records::StatusPlay& out) {
    if (size < kStatusPlaySize) return false;
    RecordView v(data, size);
    Records::StatusPlay r;
    r.phase = v.i32(0);
    if (!Hands(v, 4, 328, r.hands)) return false;
    const int32_t current = v.i32(334);
    if (!SeatOrNone(current, kChairs)) return false;
    r.current = NoneAsMinus(current);
    for (int k = 0; k < kChairs; ++k)
        r.finishers[k] = -1;
    for (int k = 0; k < 4; ++k) {
        const int32_t chair = v.i32(338 + 4 * k);
        if (chair >= kChairs) return false;
        r.finishers[k] = chair < 0 ? -1 : chair;
    }
    const int32_t table = v.i32(354);
    r.tableChair = SeatChair(table, kChairs) ? table : climbing::kNoSeat;
    r.seconds = v.i32(358);
    r.points = v.i32(362);
    r.bombSound = v.i32(366);
    r.ruleSpare = v.u8(370);
    r.twoRuleActive = v.u8(371);
    r.twoRule = v.u8(372);
    r.scoreCardCount = v.u8(445);
    if (r.scoreCardCount > kScoreCards || !Cards(v, 446, v.u8(500), r.turn)) return false;
    for (int c = 0; c < kChairs; ++c) {
        r.seatPoints[c] = v.i32(501 + 4 * c);
        for (int k = 0; k < 3; ++k)
            r.counts510k[c][k] = v.i32(525 + 12 * c + 4 * k);
        r.trustee[c] = v.u8(609 + c) != 0;
        r.roomScores[c] = v.i64(615 + 8 * c);
    }
    out = r;
    return true;
}

} // namespace xjlbf
