/*
 * Turns the table's message records into structs and builds the requests sent back. Records are
 * read byte by byte at offsets that are fixed or come from the game's MessageShape, where a
 * negative offset marks a field the game does not send. Each reader checks the size first, fills a
 * local struct, checks the values, and assigns the output only on success, so a refused record
 * leaves the caller's struct as it was. Dealt and shown cards that are not valid become 0, whereas
 * an invalid card in a play refuses the record. Nothing is kept between calls.
 */
#include "games/tractor/table/tractor_messages.h"

#include <algorithm>
#include <cstring>

#include "games/tractor/common/tractor_game_logic.h"

namespace tractor::msg {

namespace {

// Assembles a little-endian number byte by byte, so it needs no alignment: 78 56 34 12 gives
// 0x12345678. Each byte is widened to unsigned before the shift, since a high byte shifted by 24
// as an int would reach the sign bit. The caller must have checked that four bytes are there.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Carries the sign over: FF FF FF FF becomes -1, the form in which "nobody" and "none" arrive.
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// Writes the low byte first, the counterpart of I32: 100 becomes 64 00 00 00. The shifts work on
// the unsigned copy, so negative values keep their bit pattern.
void PutI32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// The slot stays in place with a 0, so positions and counts still agree with the record.
uint8_t CardOrEmpty(uint8_t card) { return rules::IsValidCard(card) ? card : 0; }

} // namespace

// Longer records are accepted and their tail ignored. The seconds are taken as sent, without a
// range check.
bool ReadModeConfig(const void* data, std::size_t size, ModeConfig& out) {
    if (!data || size < kModeConfigSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int i = 0; i < kClockCount; ++i)
        out.seconds[i] = U32(p + 4 * i);
    return true;
}

// The hands start at byte 13, one block of dealStride bytes per chair, with the counts behind the
// last block. With 4 chairs and a stride of 25, chair 2's hand starts at 63 and the counts at 113.
// Bytes 4 to 7 are not read.
bool ReadDispatchCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      int handSize, DispatchCard& out) {
    // The size test covers every offset used below, and the two limits keep the shape within the
    // fixed arrays of the struct.
    if (!data || size < DispatchSize(shape) || shape.dealChairs > kMaxChairs || shape.dealStride > kMaxHand)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    DispatchCard d;
    d.faceUpIndex = U32(p);
    // A first chair off the table only keeps the pile where it is; the hands and counts still stand.
    d.startChair = U32(p + 8);
    d.faceUpCard = CardOrEmpty(p[12]);
    const uint8_t* counts = p + 13 + static_cast<std::size_t>(shape.dealChairs) * shape.dealStride;
    for (int c = 0; c < shape.dealChairs; ++c) {
        // A chair beyond the table holds nothing, whatever the record says.
        const uint8_t count = c < chairCount ? counts[c] : 0;
        // handSize is the rule of the game, dealStride the room in the record: a count above the
        // stride would run into the next chair's block.
        if (count > handSize || count > shape.dealStride) return false;
        d.counts[c] = count;
        for (int i = 0; i < count; ++i)
            d.hands[c][i] = CardOrEmpty(p[13 + c * shape.dealStride + i]);
    }
    out = d;
    return true;
}

// The 16 bytes every game sends are required whatever the shape says; the noPass byte exists only
// in shapes longer than that.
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
    // A caller off the table has no seat: the turn still begins, with nobody asked and no clock shown.
    if (n.chair < 0 || n.chair >= chairCount) n.chair = -1;
    out = n;
    return true;
}

// After the mask the chair lies between 0 and 65535, so the upper bound is the only test needed. A
// low half of FFFF is thereby refused rather than read as nobody.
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

// Score and bottom are optional by their offsets and keep the struct's defaults when absent. The
// banker is required, and unlike the caller in ReadCallScoreNotify a chair off the table refuses
// the record.
bool ReadChoosePlusColor(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         int bottomSize, ChoosePlusColor& out) {
    const PlusNoticeLayout& at = shape.plus;
    if (!data || size < at.size || size < 8 || shape.bottomField > 9) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    ChoosePlusColor c;
    c.seconds = I32(p);
    c.banker = I32(p + 4);
    if (at.scoreAt >= 0) c.score = I32(p + at.scoreAt);
    if (c.banker < 0 || c.banker >= chairCount) return false;
    if (at.bottomAt >= 0) {
        c.bottomCount = p[at.countAt];
        // The count must fit both the game's bottom and the field in the record, which the first
        // test holds to nine cards, before any card is read.
        if (c.bottomCount > bottomSize || c.bottomCount > shape.bottomField) return false;
        for (int i = 0; i < c.bottomCount; ++i)
            c.bottom[i] = CardOrEmpty(p[at.bottomAt + i]);
    }
    out = c;
    return true;
}

// Follows ReadChoosePlusColor, except that the banker is optional too: it is checked only in
// shapes that carry it, and otherwise keeps its default.
bool ReadSwapBottomCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                        int bottomSize, SwapBottomCard& out) {
    const SwapNoticeLayout& at = shape.swap;
    if (!data || size < at.size || size < 4 || shape.bottomField > 9) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    SwapBottomCard s;
    s.seconds = I32(p);
    if (at.bankerAt >= 0) {
        s.banker = I32(p + at.bankerAt);
        if (s.banker < 0 || s.banker >= chairCount) return false;
    }
    if (at.scoreAt >= 0) s.score = I32(p + at.scoreAt);
    if (at.surrenderAt >= 0) s.surrender = p[at.surrenderAt] != 0;
    if (at.bottomAt >= 0) {
        s.bottomCount = p[at.countAt];
        if (s.bottomCount > bottomSize || s.bottomCount > shape.bottomField) return false;
        for (int i = 0; i < s.bottomCount; ++i)
            s.bottom[i] = CardOrEmpty(p[at.bottomAt + i]);
    }
    if (at.trumpAt >= 0) {
        s.trump = I32(p + at.trumpAt);
        // The colour names pictures, voices and the sort of every hand.
        if (s.trump < 0 || s.trump > 3) return false;
    }
    out = s;
    return true;
}

// The hand fills dealStride slots and the bottom follows directly, so with a stride of 33 the
// bottom starts at byte 33. There are no counts: every slot is copied, and bytes that are no card
// come out as 0.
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
// The strict form, for chairs that must have a seat; ChairOrNone also lets negative values
// through, so its results need a sign check before they index anything.
bool Chair(int32_t chair, int chairCount) { return chair >= 0 && chair < chairCount; }
// Any negative colour is the server's "none" (no trick under way yet).
bool LogicColour(int32_t colour) { return colour <= 5; }
// A play's cards are what was played: one byte that is no card refuses the whole record.
bool Cards(const uint8_t* p, uint8_t count, uint8_t* out) {
    // A refusal can leave out partly filled. The callers pass arrays of their local record, which
    // is dropped in that case.
    for (int i = 0; i < count; ++i) {
        if (!rules::IsValidCard(p[i])) return false;
        out[i] = p[i];
    }
    return true;
}

} // namespace

// Leader and seconds sit where the layout says, since the games order them differently. The six
// permission bytes are copied raw, and the trump is a single unsigned byte here, so only values
// above 3 need refusing.
bool ReadBeginOutCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      BeginOutCard& out) {
    const BeginOutLayout& at = shape.begin;
    if (!data || size < at.size || size < 8) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    BeginOutCard b;
    b.leader = I32(p + at.leaderAt);
    b.seconds = U32(p + at.secondsAt);
    if (at.permissionsAt >= 0) std::memcpy(b.permissions, p + at.permissionsAt, 6);
    if (at.trumpAt >= 0) {
        b.trump = p[at.trumpAt];
        if (b.trump > 3) return false;
    }
    if (!Chair(b.leader, chairCount)) return false;
    out = b;
    return true;
}

// The size is tested in two steps, because the record's length depends on a count stored inside
// it: first the header, then header plus cards.
bool ReadOutCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                 OutCardInfo& out) {
    const std::size_t header = shape.out.cardsAt;
    if (!data || size < header || header < kOutCardHeader) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    OutCardInfo o;
    o.current = I32(p);
    o.player = I32(p + 4);
    const OutCardLayout& at = shape.out;
    o.leadColour = I32(p + 12);
    if (at.leadTypeAt >= 0) o.leadType = I32(p + at.leadTypeAt);
    o.winner = I32(p + at.winnerAt);
    o.seconds = I32(p + at.secondsAt);
    o.count = p[at.countAt];
    o.plusKill = p[at.killAt] != 0;
    if (shape.out.heartFiveAt >= 0) o.heartFive = p[shape.out.heartFiveAt] != 0;
    // A play has at least one card. The cards are read only after OutCardSizeFits has confirmed
    // that the record really holds that many.
    if (o.count == 0 || o.count > shape.dealStride || !OutCardSizeFits(data, size, shape)) return false;
    // Only the player has to be seated. The next chair and the winner may be nobody, and a
    // negative lead colour is accepted.
    if (!Chair(o.player, chairCount) || !ChairOrNone(o.current, chairCount) ||
        !ChairOrNone(o.winner, chairCount) || !LogicColour(o.leadColour))
        return false;
    if (!Cards(p + header, o.count, o.cards)) return false;
    out = o;
    return true;
}

// Usable on its own before a record is parsed, hence its own null and header tests. With a 40-byte
// header and 2 cards, an exactSize shape needs 42 bytes precisely; the others take 42 or more.
bool OutCardSizeFits(const void* data, std::size_t size, const MessageShape& shape) {
    const std::size_t header = shape.out.cardsAt;
    if (!data || size < header || header < kOutCardHeader) return false;
    const uint8_t count = static_cast<const uint8_t*>(data)[shape.out.countAt];
    return shape.out.exactSize ? size == header + count : size >= header + count;
}

// Two card blocks of h bytes, each followed by its count: with h = 25 the thrown cards start at 20
// with their count at 45, and the forced cards start at 46 with their count at 71.
bool ReadThrowFailed(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                     ThrowFailed& out) {
    if (!data || size < ThrowFailedSize(shape) || shape.dealStride > kMaxHand) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const int h = shape.dealStride;
    ThrowFailed t;
    t.thrower = I32(p);
    t.current = I32(p + 4);
    t.seconds = I32(p + 12);
    t.leadColour = I32(p + 16);
    t.throwCount = p[20 + h];
    t.forcedCount = p[21 + 2 * h];
    // Both counts are held to h before either block is read, so neither can reach into the bytes
    // behind it.
    if (!Chair(t.thrower, chairCount) || !ChairOrNone(t.current, chairCount) || !LogicColour(t.leadColour) ||
        t.throwCount > h || t.forcedCount > h)
        return false;
    if (!Cards(p + 20, t.throwCount, t.throwCards) || !Cards(p + 21 + h, t.forcedCount, t.forcedCards))
        return false;
    out = t;
    return true;
}

// The counts come before the cards here, the reverse of the deal record. A chair beyond the table
// gets count 0, and its cards are then not examined at all.
bool ReadLastTurn(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                  LastTurn& out) {
    if (!data || size < LastTurnSize(shape) || shape.dealChairs > kMaxChairs || shape.dealStride > kMaxHand)
        return false;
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
    // Both optional fields are read from the spot right behind the last card block, so a shape
    // sets at most one of the two flags if each is to have bytes of its own.
    if (shape.throwPermissions) std::memcpy(l.permissions, cards + shape.dealChairs * shape.dealStride, 6);
    if (shape.lastTurnXianShang) l.xianShang = cards[shape.dealChairs * shape.dealStride] != 0;
    out = l;
    return true;
}

namespace {
// Joins the halves as unsigned and converts last, so that the low half is not sign-extended over
// the high one. FE FF FF FF FF FF FF FF gives -2.
int64_t I64(const uint8_t* p) {
    return static_cast<int64_t>(static_cast<uint64_t>(U32(p)) | static_cast<uint64_t>(U32(p + 4)) << 32);
}
} // namespace

// The quiet flag is read before the scorer is judged, because it decides whether that chair
// matters.
bool ReadTurnScore(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                   TurnScore& out) {
    const TurnScoreLayout& at = shape.turnScore;
    if (!data || size < at.size || size < 16 || at.pointChairs > kMaxChairs) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    TurnScore t;
    t.scorer = I32(p);
    t.bankerPoints = U32(p + 4);
    t.playerPoints = U32(p + 8);
    t.points = U32(p + 12);
    t.quiet = p[at.quietAt] != 0;
    // Only the animation of a trick's points names its winner; a quiet update reads no chair, and an
    // update naming none (-1) is taken as a quiet one by the table.
    if (!t.quiet && t.scorer != -1 && !Chair(t.scorer, chairCount)) return false;
    for (int c = 0; c < at.pointChairs; ++c)
        t.chairPoints[c] = U32(p + at.pointsAt + 4 * c);
    // The level is one byte in some games and four in others; levelByte tells which, and both end
    // up in the same field.
    t.level = at.levelByte ? p[at.levelAt] : U32(p + at.levelAt);
    if (at.heartFlagAt >= 0) t.heartFiveBroken = p[at.heartFlagAt] != 0;
    // The counts are either one per chair, always four slots, or a single total kept in slot 0.
    const int counts = at.heartPerChair ? 4 : 1;
    for (int c = 0; c < counts; ++c) {
        if (at.firstAt >= 0) t.first[c] = U32(p + at.firstAt + 4 * c);
        if (at.secondAt >= 0) t.second[c] = U32(p + at.secondAt + 4 * c);
    }
    out = t;
    return true;
}

// Behind countsAt lie the counts, the card blocks and the bottom, each found from the end of the
// one before. With 4 chairs and a stride of 33, the bottom starts 4 + 132 = 136 bytes after
// countsAt. Byte 0 of the record is not read.
bool ReadGrabBottomScore(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         GrabBottomScore& out) {
    const GrabLayout& at = shape.grab;
    if (!data || size < GrabBottomScoreSize(shape) || shape.dealChairs > kMaxChairs ||
        shape.dealStride > kMaxHand || shape.bottomField > 9)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    GrabBottomScore g;
    g.bankerPoints = U32(p + 1);
    g.playerPoints = U32(p + 5);
    if (at.grabScoreAt >= 0) g.grabScore = U32(p + at.grabScoreAt);
    // The winning chair picks only the voice: one off the table has none, and the bottom is settled
    // all the same.
    g.grabber = I32(p + at.grabberAt);
    const int chairs = shape.dealChairs, stride = shape.dealStride;
    const uint8_t* counts = p + at.countsAt;
    const uint8_t* cards = counts + chairs;
    for (int c = 0; c < chairs; ++c) {
        g.counts[c] = c < chairCount ? counts[c] : 0;
        if (g.counts[c] > stride) return false;
        for (int i = 0; i < g.counts[c]; ++i)
            g.cards[c][i] = CardOrEmpty(cards[c * stride + i]);
    }
    const uint8_t* bottom = cards + chairs * stride;
    for (int i = 0; i < shape.bottomField; ++i)
        g.bottom[i] = CardOrEmpty(bottom[i]);
    out = g;
    return true;
}

// Amounts are 8-byte signed numbers, one per chair of the shape; no chair count is passed in, so
// chairs a smaller table leaves empty are read as well.
bool ReadBalance(const void* data, std::size_t size, const MessageShape& shape, Balance& out) {
    const BalanceLayout& at = shape.balance;
    if (!data || size < BalanceSize(shape) || size < 21 || shape.dealChairs > kMaxChairs) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    Balance b;
    if (at.capitulationAt >= 0) b.capitulation = p[at.capitulationAt] != 0;
    if (at.specialAt >= 0) {
        b.special = I32(p + at.specialAt);
        // Where the game sends special, it replaces the capitulation byte read above: 0, 1 and 2
        // are ordinary endings and any other value, negative ones included, is a surrender.
        b.capitulation = b.special != 0 && b.special != 1 && b.special != 2;
    }
    if (at.gradeAt >= 0) b.grade = I32(p + at.gradeAt);
    if (at.subGradeAt >= 0) b.subGrade = I32(p + at.subGradeAt);
    b.bankerPoints = I32(p + at.bankerAt);
    b.playerPoints = I32(p + at.playerAt);
    if (at.outcomeAt >= 0) b.outcome = I32(p + at.outcomeAt);
    if (at.resultAt >= 0) b.result = U32(p + at.resultAt);
    b.baseScore = I32(p + at.baseAt);
    if (at.bidAt >= 0) b.bid = U32(p + at.bidAt);
    for (int c = 0; c < shape.dealChairs; ++c) {
        b.totals[c] = I64(p + at.totalsAt + 8 * c);
        if (at.throwFailAt >= 0) b.throwFailAmounts[c] = I64(p + at.throwFailAt + 8 * c);
        b.cardAmounts[c] = I64(p + at.cardAt + 8 * c);
        if (at.heartAt >= 0) b.heartFiveAmounts[c] = I64(p + at.heartAt + 8 * c);
        b.bankrupt[c] = p[at.bankruptAt + c];
        b.runningTotals[c] = I64(p + at.runningAt + 8 * c);
    }
    out = b;
    return true;
}

// Restores a whole table for a player who joins a hand under way. Everything is read whatever the
// phase; counts that limit a copy are checked on the spot, and chairs and trump only at the end,
// according to the phase.
bool ReadSnapshot(const void* data, std::size_t size, const MessageShape& shape, int chairCount, int handSize,
                  int bottomSize, Snapshot& out) {
    const SnapshotLayout& at = shape.snapshot;
    if (!data || size < at.size || shape.dealChairs > kMaxChairs || shape.dealStride > kMaxHand ||
        shape.bottomField > 9 || at.scoreField > 36)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const int chairs = shape.dealChairs, stride = shape.dealStride;
    // These three give 0 for a field the game does not send, so the reads below need no test of
    // their own. Offsets used directly with p are expected in every shape.
    auto i32 = [p](int offset) { return offset >= 0 ? I32(p + offset) : 0; };
    auto u32 = [p](int offset) { return offset >= 0 ? U32(p + offset) : 0u; };
    auto u8 = [p](int offset) { return offset >= 0 ? p[offset] : uint8_t{0}; };
    Snapshot s;
    s.phase = I32(p);
    s.ownCount = p[at.count];
    // Checked in every phase, since the count limits the copy from byte 9.
    if (s.ownCount > handSize || s.ownCount > stride) return false;
    for (int i = 0; i < s.ownCount; ++i)
        s.ownHand[i] = CardOrEmpty(p[9 + i]);
    s.callSeconds = i32(at.callSeconds);
    for (int c = 0; c < chairs; ++c)
        s.bids[c] = I32(p + at.bids + 4 * c);
    s.latestBid = i32(at.latest);
    s.lowest = i32(at.lowest);
    s.highest = i32(at.highest);
    s.callChair = i32(at.callChair);
    s.noPass = u8(at.noPass);
    s.plusSeconds = i32(at.plusSeconds);
    s.banker = i32(at.banker);
    for (int i = 0; i < shape.bottomField; ++i)
        s.bottom[i] = CardOrEmpty(p[at.bottom + i]);
    s.bottomCount = p[at.bottomCount];
    s.swapSeconds = i32(at.swapSeconds);
    s.trump = i32(at.trump);
    s.surrender = u8(at.surrender) != 0;
    s.outSeconds = i32(at.outSeconds);
    // Five numbers in a row, all placed by the one offset: current, leader, largest, last winner,
    // lead colour.
    s.current = I32(p + at.current);
    s.leader = I32(p + at.current + 4);
    s.largest = I32(p + at.current + 8);
    s.lastWinner = I32(p + at.current + 12);
    s.leadColour = I32(p + at.current + 16);
    // The last trick has the same form as the current one and follows it directly: with 4 chairs
    // and a stride of 25 its counts lie 4 + 100 = 104 bytes after tableCounts.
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
    // scoreField is the room in the record, held to 36 by the first test, and so limits what is
    // copied.
    if (s.scoreCount > at.scoreField) return false;
    for (int i = 0; i < s.scoreCount; ++i)
        s.scoreCards[i] = CardOrEmpty(p[at.scoreCards + i]);
    for (int c = 0; c < chairs; ++c)
        s.chairPoints[c] = U32(p + at.chairPoints + 4 * c);
    // The two side totals follow the per-chair points, so their place moves with the number of
    // chairs in the shape.
    s.bankerPoints = U32(p + at.chairPoints + 4 * chairs);
    s.playerPoints = U32(p + at.chairPoints + 4 * chairs + 4);
    s.leadType = u8(at.leadType);
    // Uses the flag of the turn score layout: a game keeps these counts the same way in both
    // records.
    const int heartCounts = shape.turnScore.heartPerChair ? 4 : 1;
    for (int c = 0; c < heartCounts; ++c) {
        if (at.first >= 0) s.first[c] = U32(p + at.first + 4 * c);
        if (at.second >= 0) s.second[c] = U32(p + at.second + 4 * c);
    }
    if (at.permissions >= 0) std::memcpy(s.permissions, p + at.permissions, 6);
    s.throwAK = u8(at.throwAK) != 0;
    s.throwTractorAK = u8(at.throwTractorAK) != 0;
    s.grabScore = u32(at.grabScore);
    s.grabbed = u8(at.grabbed) != 0;
    s.xianShang = u8(at.xianShang) != 0;
    for (int c = 0; c < chairs; ++c) {
        s.trustee[c] = p[at.trustee + c];
        s.runningTotals[c] = I64(p + at.running + 8 * c);
    }
    // What the phase indexes with. Where the bottom is exchanged first, the trump is chosen in phase 5 and
    // known only from the play on.
    const bool trumpKnown = s.phase == 6 || (s.phase == 5 && !shape.swapBeforeTrump);
    // Each phase checks only what it relies on, so a stale or unset value of another phase does
    // not refuse the snapshot. In phase 3, for instance, banker and trump may hold anything.
    if (s.phase == 3 && !ChairOrNone(s.callChair, chairCount)) return false;
    if (s.phase >= 4 && s.phase <= 7 && !Chair(s.banker, chairCount)) return false;
    if ((s.phase == 4 || s.phase == 5) && s.bottomCount > bottomSize) return false;
    if (trumpKnown && (s.trump < 0 || s.trump > 3)) return false;
    if (s.phase == 6 && (!ChairOrNone(s.current, chairCount) || !ChairOrNone(s.leader, chairCount) ||
                         !ChairOrNone(s.largest, chairCount) || !ChairOrNone(s.lastWinner, chairCount) ||
                         !LogicColour(s.leadColour)))
        return false;
    out = s;
    return true;
}

// The chair starts at byte 1 and is compared as unsigned, which makes one test enough: -1 reads as
// 4294967295 and is refused. With chairLow16 the upper half is dropped first, so 0x00010002 names
// chair 2.
bool ReadSetTrustee(const void* data, std::size_t size, int chairCount, bool chairLow16, SetTrustee& out) {
    if (!data || size < kSetTrusteeSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    SetTrustee t;
    t.on = p[0] != 0;
    const uint32_t chair = chairLow16 ? U32(p + 1) & 0xFFFF : U32(p + 1);
    if (chair >= static_cast<uint32_t>(chairCount)) return false;
    t.chair = static_cast<int32_t>(chair);
    out = t;
    return true;
}

// The card blocks come first and the counts behind them. Every chair of the shape is read and
// checked, as no table size is passed in.
bool ReadRevolution(const void* data, std::size_t size, const MessageShape& shape, Revolution& out) {
    if (!data || size < RevolutionSize(shape) || shape.dealChairs > kMaxChairs || shape.dealStride > kMaxHand)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const int chairs = shape.dealChairs, stride = shape.dealStride;
    Revolution r;
    for (int c = 0; c < chairs; ++c) {
        r.counts[c] = p[chairs * stride + c];
        if (r.counts[c] > stride) return false;
        for (int i = 0; i < r.counts[c]; ++i)
            r.cards[c][i] = CardOrEmpty(p[c * stride + i]);
    }
    out = r;
    return true;
}

std::vector<uint8_t> ChoosePlus(uint8_t colour) { return {colour}; }

// The request has a fixed length: the card slots, filled with 0 where no card is given, and the
// count in the last byte. Null cards give a request of zeros only.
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

// The braces make a vector holding one zero byte; parentheses would make an empty one.
std::vector<uint8_t> CancelTrustee() { return {0}; }

// One byte of count, then the cards without padding: two cards 05 and 15 give 02 05 15. The braces
// matter here too, as vector(count) would be count zeros.
std::vector<uint8_t> OutCard(const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out{count};
    out.insert(out.end(), cards, cards + count);
    return out;
}

} // namespace tractor::msg
