#include "games/tractor/table/tractor_messages.h"

#include <algorithm>
#include <cstring>

#include "games/tractor/common/tractor_game_logic.h"

namespace tractor::msg {

namespace {

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

void PutI32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

uint8_t CardOrEmpty(uint8_t card) { return rules::IsValidCard(card) ? card : 0; }

} // namespace

bool ReadModeConfig(const void* data, std::size_t size, ModeConfig& out) {
    if (!data || size < kModeConfigSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int i = 0; i < kClockCount; ++i)
        out.seconds[i] = U32(p + 4 * i);
    return true;
}

bool ReadDispatchCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      int handSize, DispatchCard& out) {
    if (!data || size < DispatchSize(shape) || shape.dealChairs > kMaxChairs || shape.dealStride > kMaxHand)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    DispatchCard d;
    d.faceUpIndex = U32(p);
    d.startChair = U32(p + 8);
    if (d.startChair >= static_cast<uint32_t>(chairCount)) return false;
    d.faceUpCard = CardOrEmpty(p[12]);
    const uint8_t* counts = p + 13 + static_cast<std::size_t>(shape.dealChairs) * shape.dealStride;
    for (int c = 0; c < shape.dealChairs; ++c) {
        // A chair beyond the table holds nothing, whatever the record says.
        const uint8_t count = c < chairCount ? counts[c] : 0;
        if (count > handSize || count > shape.dealStride) return false;
        d.counts[c] = count;
        for (int i = 0; i < count; ++i)
            d.hands[c][i] = CardOrEmpty(p[13 + c * shape.dealStride + i]);
    }
    out = d;
    return true;
}

bool ReadCallScoreNotify(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         CallScoreNotify& out) {
    if (!data || size < shape.callNotifySize || size < 16) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    CallScoreNotify n;
    n.seconds = I32(p);
    n.chair = I32(p + 4);
    n.lowest = I32(p + 8);
    n.highest = I32(p + 12);
    n.noPass = shape.callNotifySize > 16 ? p[16] : 0;
    if (n.chair < 0 || n.chair >= chairCount) return false;
    out = n;
    return true;
}

bool ReadCallScoreInfo(const void* data, std::size_t size, int chairCount, CallScoreInfo& out) {
    if (!data || size < kCallScoreInfoSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    CallScoreInfo info;
    // Only the low 16 bits name the user.
    info.chair = static_cast<int32_t>(U32(p) & 0xFFFF);
    info.score = I32(p + 4);
    if (info.chair >= chairCount) return false;
    out = info;
    return true;
}

bool ReadChoosePlusColor(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         int bottomSize, ChoosePlusColor& out) {
    if (!data || size < ChoosePlusSize(shape) || shape.bottomField > 9) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    ChoosePlusColor c;
    c.seconds = I32(p);
    c.banker = I32(p + 4);
    c.score = I32(p + 8);
    if (c.banker < 0 || c.banker >= chairCount) return false;
    if (shape.bottomWithChoice) {
        c.bottomCount = p[12 + shape.bottomField];
        if (c.bottomCount > bottomSize || c.bottomCount > shape.bottomField) return false;
        for (int i = 0; i < c.bottomCount; ++i)
            c.bottom[i] = CardOrEmpty(p[12 + i]);
    }
    out = c;
    return true;
}

bool ReadSwapBottomCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                        int bottomSize, SwapBottomCard& out) {
    if (!data || size < SwapBottomSize(shape) || shape.bottomField > 9) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    SwapBottomCard s;
    s.seconds = I32(p);
    if (shape.bottomWithChoice) {
        s.trump = I32(p + 4);
        s.surrender = p[8] != 0;
    } else {
        s.banker = I32(p + 4);
        s.trump = I32(p + 8);
        if (s.banker < 0 || s.banker >= chairCount) return false;
        s.bottomCount = p[12 + shape.bottomField];
        if (s.bottomCount > bottomSize || s.bottomCount > shape.bottomField) return false;
        for (int i = 0; i < s.bottomCount; ++i)
            s.bottom[i] = CardOrEmpty(p[12 + i]);
    }
    // The colour names pictures, voices and the sort of every hand.
    if (s.trump < 0 || s.trump > 3) return false;
    out = s;
    return true;
}

bool ReadBankerCards(const void* data, std::size_t size, const MessageShape& shape, BankerCards& out) {
    if (!data || size < BankerCardsSize(shape) || shape.dealStride > kMaxHand || shape.bottomField > 9)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    BankerCards b;
    for (int i = 0; i < shape.dealStride; ++i)
        b.hand[i] = CardOrEmpty(p[i]);
    for (int i = 0; i < shape.bottomField; ++i)
        b.bottom[i] = CardOrEmpty(p[shape.dealStride + i]);
    out = b;
    return true;
}

namespace {

// A chair the table seats, or a negative "nobody".
bool ChairOrNone(int32_t chair, int chairCount) { return chair < chairCount; }
bool Chair(int32_t chair, int chairCount) { return chair >= 0 && chair < chairCount; }
bool LogicColour(int32_t colour) { return colour >= -1 && colour <= 5; }
// A play's cards are what was played: one byte that is no card refuses the whole record.
bool Cards(const uint8_t* p, uint8_t count, uint8_t* out) {
    for (int i = 0; i < count; ++i) {
        if (!rules::IsValidCard(p[i])) return false;
        out[i] = p[i];
    }
    return true;
}

} // namespace

bool ReadBeginOutCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      BeginOutCard& out) {
    if (!data || size < BeginOutCardSize(shape)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    BeginOutCard b;
    if (shape.throwPermissions) {
        b.seconds = U32(p);
        b.leader = I32(p + 4);
        std::memcpy(b.permissions, p + 8, 6);
    } else {
        b.leader = I32(p);
        b.seconds = U32(p + 4);
    }
    if (!Chair(b.leader, chairCount)) return false;
    out = b;
    return true;
}

bool ReadOutCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                 OutCardInfo& out) {
    if (!data || size < kOutCardHeader) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    OutCardInfo o;
    o.current = I32(p);
    o.player = I32(p + 4);
    o.leadColour = I32(p + 12);
    o.winner = I32(p + 16);
    o.seconds = I32(p + 20);
    o.count = p[25];
    o.plusKill = p[26] != 0;
    if (o.count == 0 || o.count > shape.dealStride || size < kOutCardHeader + o.count) return false;
    if (!Chair(o.player, chairCount) || !ChairOrNone(o.current, chairCount) ||
        !ChairOrNone(o.winner, chairCount) || !LogicColour(o.leadColour))
        return false;
    if (!Cards(p + kOutCardHeader, o.count, o.cards)) return false;
    out = o;
    return true;
}

bool ReadThrowFailed(const void* data, std::size_t size, int chairCount, ThrowFailed& out) {
    if (!data || size < kThrowFailedSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    ThrowFailed t;
    t.thrower = I32(p);
    t.current = I32(p + 4);
    t.seconds = I32(p + 12);
    t.leadColour = I32(p + 16);
    t.throwCount = p[72];
    t.forcedCount = p[125];
    if (!Chair(t.thrower, chairCount) || !ChairOrNone(t.current, chairCount) || !LogicColour(t.leadColour) ||
        t.throwCount > kMaxHand || t.forcedCount > kMaxHand)
        return false;
    if (!Cards(p + 20, t.throwCount, t.throwCards) || !Cards(p + 73, t.forcedCount, t.forcedCards))
        return false;
    out = t;
    return true;
}

bool ReadLastTurn(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                  LastTurn& out) {
    if (!data || size < LastTurnSize(shape) || shape.dealChairs > kMaxChairs) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    LastTurn l;
    l.nextLeader = I32(p);
    l.winner = I32(p + 4);
    l.seconds = I32(p + 8);
    if (!ChairOrNone(l.nextLeader, chairCount) || !ChairOrNone(l.winner, chairCount)) return false;
    const uint8_t* counts = p + 12;
    const uint8_t* cards = counts + shape.dealChairs;
    for (int c = 0; c < shape.dealChairs; ++c) {
        l.counts[c] = c < chairCount ? counts[c] : 0;
        if (l.counts[c] > shape.dealStride) return false;
        if (!Cards(cards + c * shape.dealStride, l.counts[c], l.cards[c])) return false;
    }
    if (shape.throwPermissions) std::memcpy(l.permissions, cards + shape.dealChairs * shape.dealStride, 6);
    out = l;
    return true;
}

namespace {
int64_t I64(const uint8_t* p) {
    return static_cast<int64_t>(static_cast<uint64_t>(U32(p)) | static_cast<uint64_t>(U32(p + 4)) << 32);
}
} // namespace

bool ReadTurnScore(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                   TurnScore& out) {
    if (!data || size < TurnScoreSize(shape)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    TurnScore t;
    t.scorer = I32(p);
    t.bankerPoints = U32(p + 4);
    t.playerPoints = U32(p + 8);
    t.points = U32(p + 12);
    t.quiet = p[16] != 0;
    if (!Chair(t.scorer, chairCount)) return false;
    if (shape.throwPermissions) {
        for (int c = 0; c < 4; ++c) {
            t.chairPoints[c] = U32(p + 17 + 4 * c);
            t.first[c] = U32(p + 38 + 4 * c);
            t.second[c] = U32(p + 54 + 4 * c);
        }
        t.level = U32(p + 33);
        t.heartFiveBroken = p[37] != 0;
    } else {
        for (int c = 0; c < 3; ++c)
            t.chairPoints[c] = U32(p + 17 + 4 * c);
        t.level = U32(p + 29);
        t.heartFiveBroken = p[33] != 0;
        t.first[0] = U32(p + 34);
        t.second[0] = U32(p + 38);
    }
    out = t;
    return true;
}

bool ReadGrabBottomScore(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         GrabBottomScore& out) {
    if (!data || size < GrabBottomScoreSize(shape)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    GrabBottomScore g;
    g.bankerPoints = U32(p + 1);
    g.playerPoints = U32(p + 5);
    const bool two = shape.throwPermissions;
    if (!two) g.grabScore = U32(p + 9);
    g.grabber = I32(p + (two ? 13 : 17));
    if (!Chair(g.grabber, chairCount)) return false;
    const uint8_t* counts = p + (two ? 17 : 22);
    const uint8_t* cards = p + (two ? 21 : 25);
    const int chairs = two ? 4 : 3, stride = two ? 33 : 52;
    for (int c = 0; c < chairs; ++c) {
        g.counts[c] = c < chairCount ? counts[c] : 0;
        if (g.counts[c] > stride) return false;
        for (int i = 0; i < g.counts[c]; ++i)
            g.cards[c][i] = CardOrEmpty(cards[c * stride + i]);
    }
    const uint8_t* bottom = p + (two ? 153 : 181);
    for (int i = 0; i < (two ? 9 : 6); ++i)
        g.bottom[i] = CardOrEmpty(bottom[i]);
    out = g;
    return true;
}

bool ReadBalance(const void* data, std::size_t size, const MessageShape& shape, Balance& out) {
    if (!data || size < BalanceSize(shape)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    Balance b;
    b.bankerPoints = I32(p + 1);
    b.playerPoints = I32(p + 5);
    b.baseScore = I32(p + 17);
    if (shape.throwPermissions) {
        b.capitulation = p[0] != 0;
        b.outcome = I32(p + 9);
        b.bid = U32(p + 21);
        for (int c = 0; c < 4; ++c) {
            b.totals[c] = I64(p + 33 + 8 * c);
            b.cardAmounts[c] = I64(p + 65 + 8 * c);
            b.heartFiveAmounts[c] = I64(p + 97 + 8 * c);
            b.bankrupt[c] = p[129 + c];
            b.runningTotals[c] = I64(p + 133 + 8 * c);
        }
    } else {
        b.result = U32(p + 13);
        for (int c = 0; c < 3; ++c) {
            b.totals[c] = I64(p + 29 + 8 * c);
            b.throwFailAmounts[c] = I64(p + 53 + 8 * c);
            b.cardAmounts[c] = I64(p + 77 + 8 * c);
            b.heartFiveAmounts[c] = I64(p + 101 + 8 * c);
            b.bankrupt[c] = p[125 + c];
            b.runningTotals[c] = I64(p + 128 + 8 * c);
        }
    }
    out = b;
    return true;
}

bool ReadSnapshot(const void* data, std::size_t size, const MessageShape& shape, int chairCount, int handSize,
                  int bottomSize, Snapshot& out) {
    if (!data || size < SnapshotSize(shape)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const bool two = shape.throwPermissions;
    const int chairs = two ? 4 : 3, stride = two ? 33 : 52, bottomField = two ? 9 : 6;
    Snapshot s;
    s.phase = I32(p);
    // Offsets of the fields the two records share, in their order.
    struct At {
        int count, callSeconds, bids, latest, lowest, highest, callChair, plusSeconds, banker, bottom,
            bottomCount, swapSeconds, trump, outSeconds, current, tableCounts, scoreCards, scoreCount,
            chairPoints, trustee, running;
    };
    const At at =
        two ? At{42, 43, 47, 63, 67, 71, 75, 79, 83, 87, 96, 97, 101, 106, 110, 130, 402, 426, 428, 492, 496}
            : At{61,  91, 62,  74,  78,  82,  86,  95,  103, 107, 113,
                 114, 99, 513, 118, 138, 456, 492, 493, 530, 533};
    s.ownCount = p[at.count];
    if (s.ownCount > handSize || s.ownCount > stride) return false;
    for (int i = 0; i < s.ownCount; ++i)
        s.ownHand[i] = CardOrEmpty(p[9 + i]);
    s.callSeconds = I32(p + at.callSeconds);
    for (int c = 0; c < chairs; ++c)
        s.bids[c] = I32(p + at.bids + 4 * c);
    s.latestBid = I32(p + at.latest);
    s.lowest = I32(p + at.lowest);
    s.highest = I32(p + at.highest);
    s.callChair = I32(p + at.callChair);
    if (!two) s.noPass = p[90];
    s.plusSeconds = I32(p + at.plusSeconds);
    s.banker = I32(p + at.banker);
    for (int i = 0; i < bottomField; ++i)
        s.bottom[i] = CardOrEmpty(p[at.bottom + i]);
    s.bottomCount = p[at.bottomCount];
    s.swapSeconds = I32(p + at.swapSeconds);
    s.trump = I32(p + at.trump);
    if (two) s.surrender = p[105] != 0;
    s.outSeconds = I32(p + at.outSeconds);
    s.current = I32(p + at.current);
    s.leader = I32(p + at.current + 4);
    s.largest = I32(p + at.current + 8);
    s.lastWinner = I32(p + at.current + 12);
    s.leadColour = I32(p + at.current + 16);
    const uint8_t* lastCounts = p + at.tableCounts + chairs + chairs * stride;
    for (int c = 0; c < chairs; ++c) {
        s.tableCounts[c] = c < chairCount ? p[at.tableCounts + c] : 0;
        s.lastCounts[c] = c < chairCount ? lastCounts[c] : 0;
        if (s.tableCounts[c] > stride || s.lastCounts[c] > stride) return false;
        for (int i = 0; i < s.tableCounts[c]; ++i)
            s.tableCards[c][i] = CardOrEmpty(p[at.tableCounts + chairs + c * stride + i]);
        for (int i = 0; i < s.lastCounts[c]; ++i)
            s.lastCards[c][i] = CardOrEmpty(lastCounts[chairs + c * stride + i]);
    }
    s.scoreCount = p[at.scoreCount];
    const int scoreField = two ? 24 : 36;
    if (s.scoreCount > scoreField) return false;
    for (int i = 0; i < s.scoreCount; ++i)
        s.scoreCards[i] = CardOrEmpty(p[at.scoreCards + i]);
    for (int c = 0; c < chairs; ++c)
        s.chairPoints[c] = U32(p + at.chairPoints + 4 * c);
    s.bankerPoints = U32(p + at.chairPoints + 4 * chairs);
    s.playerPoints = U32(p + at.chairPoints + 4 * chairs + 4);
    if (two) {
        s.leadType = p[427];
        for (int c = 0; c < 4; ++c) {
            s.first[c] = U32(p + 452 + 4 * c);
            s.second[c] = U32(p + 468 + 4 * c);
        }
        std::memcpy(s.permissions, p + 484, 6);
        s.throwAK = p[490] != 0;
        s.throwTractorAK = p[491] != 0;
    } else {
        s.first[0] = U32(p + 517);
        s.second[0] = U32(p + 521);
        s.grabScore = U32(p + 525);
        s.grabbed = p[529] != 0;
    }
    for (int c = 0; c < chairs; ++c) {
        s.trustee[c] = p[at.trustee + c];
        s.runningTotals[c] = I64(p + at.running + 8 * c);
    }
    // What the phase indexes with.
    if (s.phase == 3 && !Chair(s.callChair, chairCount)) return false;
    if (s.phase >= 4 && s.phase <= 7 && !Chair(s.banker, chairCount)) return false;
    if ((s.phase == 4 || s.phase == 5) && s.bottomCount > bottomSize) return false;
    if ((s.phase == 5 || s.phase == 6) && (s.trump < 0 || s.trump > 3)) return false;
    if (s.phase == 6 && (!ChairOrNone(s.current, chairCount) || !ChairOrNone(s.leader, chairCount) ||
                         !ChairOrNone(s.largest, chairCount) || !ChairOrNone(s.lastWinner, chairCount) ||
                         !LogicColour(s.leadColour)))
        return false;
    out = s;
    return true;
}

bool ReadSetTrustee(const void* data, std::size_t size, int chairCount, SetTrustee& out) {
    if (!data || size < kSetTrusteeSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    SetTrustee t;
    t.on = p[0] != 0;
    const uint32_t chair = U32(p + 1);
    if (chair >= static_cast<uint32_t>(chairCount)) return false;
    t.chair = static_cast<int32_t>(chair);
    out = t;
    return true;
}

bool ReadRevolution(const void* data, std::size_t size, Revolution& out) {
    if (!data || size < kRevolutionSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    Revolution r;
    for (int c = 0; c < 3; ++c) {
        r.counts[c] = p[156 + c];
        if (r.counts[c] > kMaxHand) return false;
        for (int i = 0; i < r.counts[c]; ++i)
            r.cards[c][i] = CardOrEmpty(p[c * kMaxHand + i]);
    }
    out = r;
    return true;
}

std::vector<uint8_t> ChoosePlus(uint8_t colour) { return {colour}; }

std::vector<uint8_t> SwapBottom(const MessageShape& shape, const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out(SwapBottomRequestSize(shape), 0);
    const uint8_t taken = std::min<uint8_t>(count, static_cast<uint8_t>(shape.bottomField));
    if (cards) std::copy(cards, cards + taken, out.begin());
    out.back() = cards ? count : 0;
    return out;
}

std::vector<uint8_t> CallScore(int32_t score) {
    std::vector<uint8_t> out;
    PutI32(out, score);
    return out;
}

std::vector<uint8_t> CancelTrustee() { return {0}; }

std::vector<uint8_t> OutCard(const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out{count};
    out.insert(out.end(), cards, cards + count);
    return out;
}

} // namespace tractor::msg
