#include "games/climbing/rereza_sbf/xjsbf_messages.h"

namespace xjsbf {
namespace {

using climbing::NoneAsMinus;
using climbing::ReadCards;
using climbing::RecordView;
using climbing::SeatChair;
using climbing::SeatOrNone;

constexpr int kDrawFan = 54;
constexpr int kPile = 162;

template <class List> bool Cards(const RecordView& v, size_t at, size_t count, List& out) {
    return ReadCards(v, at, count, kDecks, kMaxCards, out);
}

// Four hands of 41-byte rows at `at`, their counts at `countsAt`.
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
        r.places[c] = v.i32(4 + 4 * c);
        if (r.places[c] < 0 || r.places[c] >= kDrawFan) return false;
    }
    r.first = v.i32(20);
    if (!SeatChair(r.first, kChairs)) return false;
    out = r;
    return true;
}

bool ReadDispatchCard(const void* data, size_t size, Records::DispatchCard& out) {
    if (size < kDispatchCardSize) return false;
    RecordView v(data, size);
    Records::DispatchCard r;
    r.faceCard = v.u8(1);
    if (!Hands(v, 4, 168, r.hands)) return false;
    for (int c = 0; c < kChairs; ++c)
        r.counts[c] = r.hands[c].count;
    r.firstChair = v.i32(185);
    r.facePlace = v.i32(189);
    r.faceChair = v.i32(193);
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
    r.end = v.u8(16) != 0;
    r.ruleSpare = v.u8(17);
    r.twoRuleActive = v.u8(18);
    r.twoRule = v.u8(19);
    r.points = v.i32(20);
    r.bombSound = v.i32(24);
    if (!SeatChair(r.chair, kChairs) || !SeatOrNone(v.i32(4), kChairs) || !Cards(v, 29, count, r.cards))
        return false;
    out = r;
    return true;
}

bool ReadPassCard(const void* data, size_t size, Records::PassCard& out) {
    if (size < kPassCardSize) return false;
    RecordView v(data, size);
    Records::PassCard r;
    r.voiceChair = v.u16(0);
    r.newTurn = v.u8(2) != 0;
    r.points = v.i32(16);
    r.current = NoneAsMinus(v.i32(20));
    r.passer = v.i32(24);
    r.seconds = v.i32(28);
    if (!SeatChair(r.voiceChair, kChairs) || !SeatChair(r.passer, kChairs) || !SeatOrNone(v.i32(20), kChairs))
        return false;
    out = r;
    return true;
}

bool ReadChangeTrustee(const void* data, size_t size, Records::Trustee& out) {
    if (size < kChangeTrusteeSize) return false;
    RecordView v(data, size);
    Records::Trustee r;
    r.on = v.u8(0) != 0;
    r.chair = v.u16(1);
    if (!SeatChair(r.chair, kChairs)) return false;
    out = r;
    return true;
}

bool ReadOutBomb(const void* data, size_t size, Records::OutBomb& out) {
    if (size < kOutBombSize) return false;
    RecordView v(data, size);
    Records::OutBomb r;
    r.bonus = v.i64(2);
    r.chair = v.u16(10);
    if (!SeatChair(r.chair, kChairs)) return false;
    out = r;
    return true;
}

bool ReadFriedCards(const void* data, size_t size, Records::FriendCards& out) {
    if (size < kFriedCardsSize) return false;
    RecordView v(data, size);
    Records::FriendCards r;
    r.chair = v.i32(44);
    if (!Cards(v, 0, v.u8(41), r.cards) || !SeatChair(r.chair, kChairs)) return false;
    out = r;
    return true;
}

bool ReadUserScore(const void* data, size_t size, Records::UserScore& out) {
    if (size < kUserScoreSize) return false;
    RecordView v(data, size);
    Records::UserScore r;
    r.points = v.i32(2);
    for (int k = 0; k < 3; ++k)
        r.counts[k] = v.i32(6 + 4 * k);
    r.scoreCardCount = v.u8(66);
    r.chair = v.u16(67);
    if (r.scoreCardCount > kScoreCards || !SeatChair(r.chair, kChairs)) return false;
    v.bytes(30, r.scoreCards, r.scoreCardCount);
    out = r;
    return true;
}

bool ReadLeftCards(const void* data, size_t size, Records::LeftCards& out) {
    if (size < kLeftCardsSize) return false;
    RecordView v(data, size);
    Records::LeftCards r;
    if (!Hands(v, 0, 164, r.hands)) return false;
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
    r.resultType = v.u8(0);
    r.baseScore = v.i64(9);
    for (int c = 0; c < kChairs; ++c) {
        r.points[c] = v.i32(17 + 4 * c);
        r.totals[c] = v.i64(33 + 8 * c);
        r.bonus[c] = v.i64(97 + 8 * c);
        r.placeTaken[c] = v.i32(129 + 4 * c) >= 0;
        r.placeChairs[c] = static_cast<int32_t>(v.u32(145 + 4 * c) & 0xFFFF);
        if (!SeatChair(r.placeChairs[c], kChairs)) return false;
        r.bankrupt[c] = v.u8(161 + c) != 0;
        r.roomScores[c] = v.i64(165 + 8 * c);
    }
    out = r;
    return true;
}

bool ReadStatusPlay(const void* data, size_t size, Records::StatusPlay& out) {
    if (size < kStatusPlaySize) return false;
    RecordView v(data, size);
    Records::StatusPlay r;
    const uint16_t current = v.u16(1);
    if (!SeatOrNone(current, kChairs)) return false;
    r.current = NoneAsMinus(current);
    for (int k = 0; k < kChairs; ++k)
        r.finishers[k] = -1;
    for (int k = 0; k < 2; ++k) {
        const int32_t chair = v.i32(3 + 4 * k);
        if (chair >= kChairs) return false;
        r.finishers[k] = chair < 0 ? -1 : chair;
    }
    r.ruleSpare = v.u8(11);
    r.twoRuleActive = v.u8(12);
    r.twoRule = v.u8(13);
    const uint16_t table = v.u16(14);
    r.tableChair = table < kChairs ? table : climbing::kNoSeat;
    r.points = static_cast<int32_t>(v.i64(30));
    r.scoreCardCount = v.u8(38);
    r.bombSound = v.i32(39);
    for (int c = 0; c < kChairs; ++c)
        r.trustee[c] = v.u8(43 + c) != 0;
    if (r.scoreCardCount > kScoreCards || !Cards(v, 83, v.u8(16), r.turn) || !Hands(v, 124, 288, r.hands))
        return false;
    for (int c = 0; c < kChairs; ++c) {
        r.seatPoints[c] = v.i32(292 + 4 * c);
        for (int k = 0; k < 3; ++k)
            r.counts510k[c][k] = v.i32(308 + 12 * c + 4 * k);
        r.roomScores[c] = v.i64(368 + 8 * c);
    }
    r.phase = v.i32(400);
    r.seconds = v.i32(404);
    out = r;
    return true;
}

} // namespace xjsbf
