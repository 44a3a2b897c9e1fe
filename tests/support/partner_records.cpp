/*
 * Builds the records of four partner card games, plus scene snapshots, as raw bytes. Most
 * functions make a zeroed buffer of the record's full size and write fields at fixed offsets with
 * at32 and copyAt, so bytes not written stay 0; the short or variable ones append with put16 and
 * put32 instead. Where games share a message but not its layout, a switch or a table of offsets
 * picks the layout. Numbers are stored low byte first, and card lists are cut to their slot while
 * their count bytes carry the full size. No state is kept between calls.
 */
#include "tests/support/partner_records.h"

#include <cstddef>

namespace qmtest::partner {

void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// Makes n cards in a fixed order beginning at position from, which must not be negative. The high
// four bits run 0 to 3 and the low four 2 to 14: k = 0 gives 0x02, k = 12 gives 0x0E, k = 13 gives
// 0x12 and k = 51 gives 0x3E. After 52 cards the order starts over, so a longer hand holds
// duplicates.
Bytes hand(int n, int from) {
    Bytes out;
    for (int i = 0; i < n; ++i) {
        const int k = (i + from) % 52;
        out.push_back(static_cast<uint8_t>((k / 13) << 4 | (2 + k % 13)));
    }
    return out;
}

void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

namespace {

// Overwrites four bytes in place and never grows the buffer, so b must already reach at + 4.
// Writing byte by byte also allows offsets that are not multiples of four, such as 47.
void at32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Copies at most most bytes, which keeps a long list from running into the next field. A short
// list leaves the rest of the slot as it was, zero in a fresh buffer. As with at32, the slot must
// lie inside b.
void copyAt(Bytes& b, size_t at, const Bytes& from, size_t most) {
    for (size_t i = 0; i < from.size() && i < most; ++i)
        b[at + i] = from[i];
}

} // namespace

Bytes gameStart(Game game, const Start& s) {
    switch (game) {
    case Game::RereZa: {
        // The hand slot is 1 to 46, so dealMs starts at 47 and cellScore ends the record at 54.
        Bytes b(55, 0);
        b[0] = s.firstSeat;
        copyAt(b, 1, s.hand, 46);
        at32(b, 47, s.dealMs);
        at32(b, 51, static_cast<uint32_t>(s.cellScore));
        return b;
    }
    case Game::RirOdaz: {
        Bytes b(48, 0);
        b[0] = s.firstSeat;
        copyAt(b, 1, s.hand, 39);
        at32(b, 40, s.dealMs);
        at32(b, 44, static_cast<uint32_t>(s.cellScore));
        return b;
    }
    case Game::RerUdo: {
        // Here the two 32-bit values lead and the hand starts at 11. Its slot ends at 35; 36 to 44
        // stay zero.
        Bytes b(48, 0);
        at32(b, 0, s.dealMs);
        at32(b, 4, static_cast<uint32_t>(s.cellScore));
        b[8] = s.firstSeat;
        b[9] = s.banker;
        b[10] = s.levelFlag;
        copyAt(b, 11, s.hand, 25);
        b[45] = s.levelBanker;
        b[46] = s.levelOther;
        b[47] = s.callRank;
        return b;
    }
    case Game::VOV: {
        // The deal time comes from dealSeconds in a single byte; dealMs is not used for this game.
        // Bytes 4, 5, 7 and 29 stay zero.
        Bytes b(33, 0);
        at32(b, 0, static_cast<uint32_t>(s.cellScore));
        b[6] = s.firstSeat;
        copyAt(b, 8, s.hand, 20);
        b[28] = s.dealSeconds;
        b[30] = s.throwFailLimit;
        b[31] = s.showGameEnd;
        b[32] = s.aloneFlag;
        return b;
    }
    }
    return {};
}

// Bytes 4 to 7 stay zero. The last three arguments are written for RerUdo alone, whose record is
// three bytes longer; the other games ignore them.
Bytes gameBegin(Game game, const uint8_t drawn[4], uint8_t change0, uint8_t change1, uint8_t callRank,
                uint8_t skipDraw, uint8_t throwFailLimit) {
    Bytes b(game == Game::RerUdo ? 13 : 10, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = drawn[i];
    b[8] = change0;
    b[9] = change1;
    if (game == Game::RerUdo) {
        b[10] = callRank;
        b[11] = skipDraw;
        b[12] = throwFailLimit;
    }
    return b;
}

// The record's length depends on the game: six bytes for VOV, with a zero between banker and
// trump, three for RerUdo and two otherwise. Arguments a game has no place for are dropped.
Bytes selectMain(Game game, uint8_t banker, uint8_t trump, uint8_t showSeat, uint8_t flag4, uint8_t flag5) {
    switch (game) {
    case Game::VOV:
        return {banker, 0, trump, showSeat, flag4, flag5};
    case Game::RerUdo:
        return {banker, trump, showSeat};
    default:
        return {banker, trump};
    }
}

// The layouts differ in the size of the bottom and hand slots and in the width of done. RerUdo
// stores done in 32 bits and the others keep its low byte, so 256 would arrive as 0 there. The
// three vov arguments matter for VOV only.
Bytes sendBack(Game game, uint8_t seconds, const Bytes& bottom, const Bytes& hand, uint8_t banker,
               uint32_t done, uint8_t vovQiaoCount, uint8_t vovByte60, uint8_t vovByte61) {
    switch (game) {
    // Bottom fills 1 to 6 and the hand 8 to 52; byte 7 between them stays zero, as do 53 to 56 and
    // 58.
    case Game::RereZa: {
        Bytes b(60, 0);
        b[0] = seconds;
        copyAt(b, 1, bottom, 6);
        copyAt(b, 8, hand, 45);
        b[57] = banker;
        b[59] = static_cast<uint8_t>(done);
        return b;
    }
    case Game::RirOdaz: {
        Bytes b(54, 0);
        b[0] = seconds;
        copyAt(b, 1, bottom, 7);
        copyAt(b, 9, hand, 38);
        b[52] = banker;
        b[53] = static_cast<uint8_t>(done);
        return b;
    }
    case Game::RerUdo: {
        Bytes b(53, 0);
        b[0] = seconds;
        copyAt(b, 1, bottom, 8);
        copyAt(b, 10, hand, 33);
        b[47] = banker;
        at32(b, 49, done);
        return b;
    }
    case Game::VOV: {
        // Bytes 47 to 58, 62 and 63 are left zero here; vovSendBack fills them in.
        Bytes b(64, 0);
        b[2] = seconds;
        copyAt(b, 3, bottom, 8);
        copyAt(b, 11, hand, 28);
        b[45] = banker;
        b[46] = vovQiaoCount;
        b[59] = static_cast<uint8_t>(done);
        b[60] = vovByte60;
        b[61] = vovByte61;
        return b;
    }
    }
    return {};
}

// Takes the plain VOV record from sendBack and adds the fields it leaves zero. The two lists of
// six fill 47 to 52 and 53 to 58, right up to done at 59, so a higher limit would overwrite it.
Bytes vovSendBack(uint8_t seconds, const Bytes& bottom, const Bytes& hand, uint8_t banker, uint8_t done,
                  uint8_t qiaoCount, uint8_t byte60, uint8_t byte61, const Bytes& qiaoEnable,
                  const Bytes& dogEnable, uint8_t qiaoChair, uint8_t qiaoCode) {
    Bytes b = sendBack(Game::VOV, seconds, bottom, hand, banker, done, qiaoCount, byte60, byte61);
    copyAt(b, 47, qiaoEnable, 6);
    copyAt(b, 53, dogEnable, 6);
    b[62] = qiaoChair;
    b[63] = qiaoCode;
    return b;
}

// acted and turn are 16-bit, split by hand into low and high byte. The two lists fill 10 to 21,
// and 4, 5 and 22 to 50 stay zero.
Bytes vovQiao(const Qiao& q) {
    Bytes b(60, 0);
    b[0] = static_cast<uint8_t>(q.acted);
    b[1] = static_cast<uint8_t>(q.acted >> 8);
    b[2] = static_cast<uint8_t>(q.turn);
    b[3] = static_cast<uint8_t>(q.turn >> 8);
    b[6] = q.hasActed;
    b[7] = q.card1;
    b[8] = q.card2;
    b[9] = q.count;
    copyAt(b, 10, q.qiaoEnable, 6);
    copyAt(b, 16, q.dogEnable, 6);
    b[51] = q.seconds;
    b[52] = q.banker;
    b[53] = q.trumpCode;
    b[54] = q.knocked;
    b[55] = q.jokerPicture;
    b[56] = q.stage;
    b[57] = q.over;
    b[58] = q.qiaoChair;
    b[59] = q.qiaoCode;
    return b;
}

// allowed fills 33 to 38, just ahead of restrict at 39. Bytes 4 to 32 stay zero.
Bytes vovChooseColor(uint16_t seat, uint8_t count, uint8_t seconds, const Bytes& allowed, uint8_t restrict) {
    Bytes b(40, 0);
    b[0] = static_cast<uint8_t>(seat);
    b[1] = static_cast<uint8_t>(seat >> 8);
    b[2] = count;
    b[3] = seconds;
    copyAt(b, 33, allowed, 6);
    b[39] = restrict;
    return b;
}

// The leader is the one 16-bit value, low byte at 38. Bytes 0 to 2, 4 and 6 to 35 stay zero.
Bytes vovSelectDog(uint8_t card, uint8_t count, uint8_t trumpCode, uint8_t dogSeat, uint16_t leader) {
    Bytes b(40, 0);
    b[3] = card;
    b[5] = count;
    b[36] = trumpCode;
    b[37] = dogSeat;
    b[38] = static_cast<uint8_t>(leader);
    b[39] = static_cast<uint8_t>(leader >> 8);
    return b;
}

// One body serves all four games: a row of offsets says where each field goes. Seat and next take
// two bytes each, the other single fields one.
Bytes outCard(Game game, const Play& p) {
    struct Layout {
        size_t size, cards, count, seat, next, index, seconds, leader, flag, fail, failCount;
    };
    // Indexed by the numeric value of Game, so the rows must stand in the order of that enum, and
    // a new game needs its row at the matching place.
    static const Layout kLayouts[] = {
        {132, 0, 45, 46, 48, 50, 83, 84, 85, 86, 131},  // RereZa DodeDa
        {126, 0, 38, 39, 41, 43, 84, 85, 86, 87, 125},  // RirOdaz DuZar
        {82, 14, 42, 10, 12, 43, 44, 45, 46, 47, 75},   // RiviViro VOV
        {108, 36, 69, 32, 34, 70, 71, 72, 73, 74, 107}, // RerUdo Vivuz
    };
    const Layout& l = kLayouts[static_cast<int>(game)];
    Bytes b(l.size, 0);
    // The slot's size is the distance from the cards to their count byte, which must directly
    // follow them: 45 - 0 = 45 for RereZa, 42 - 14 = 28 for VOV. The failed cards below use the
    // same rule, 131 - 86 = 45 for RereZa.
    copyAt(b, l.cards, p.cards, l.count - l.cards);
    b[l.count] = static_cast<uint8_t>(p.cards.size());
    b[l.seat] = static_cast<uint8_t>(p.seat);
    b[l.seat + 1] = static_cast<uint8_t>(p.seat >> 8);
    b[l.next] = static_cast<uint8_t>(p.next);
    b[l.next + 1] = static_cast<uint8_t>(p.next >> 8);
    b[l.index] = p.index;
    b[l.seconds] = p.seconds;
    b[l.leader] = p.leader;
    b[l.flag] = p.throwFlag;
    copyAt(b, l.fail, p.failCards, l.failCount - l.fail);
    b[l.failCount] = static_cast<uint8_t>(p.failCards.size());
    // Bytes 80 and 81 lie behind the VOV fail count at 75 and are the last of its 82 bytes. The
    // other games ignore vovPartnerShown.
    if (game == Game::VOV && p.vovPartnerShown) {
        b[80] = 1;
        b[81] = 1;
    }
    return b;
}

// The length varies: a head that differs by game, then all the cards uncut. The head is 9 bytes
// for RereZa, 5 for RirOdaz and RerUdo, which put seat and count in opposite order, and 3 for VOV.
Bytes getScore(Game game, uint8_t seat, const Bytes& cards, const Bytes& marks, uint8_t vovLevelBlock) {
    Bytes b;
    const auto n = static_cast<uint32_t>(cards.size());
    switch (game) {
    case Game::RereZa:
        b.push_back(seat);
        put32(b, n);
        // Always four marks, with 0 for those not given, so the cards start at byte 9 whatever the
        // caller passes.
        for (size_t i = 0; i < 4; ++i)
            b.push_back(i < marks.size() ? marks[i] : 0);
        break;
    case Game::RirOdaz:
        b.push_back(seat);
        put32(b, n);
        break;
    case Game::RerUdo:
        put32(b, n);
        b.push_back(seat);
        break;
    case Game::VOV:
        // The count is a single byte here, so more than 255 cards would wrap.
        b = {vovLevelBlock, static_cast<uint8_t>(n), seat};
        break;
    }
    b.insert(b.end(), cards.begin(), cards.end());
    return b;
}

Bytes findInfor(uint8_t seat) { return {seat}; }

Bytes gameEnd(Game game, const End& e) {
    // Writes n values side by side, four bytes each. v must hold at least n of them: four or five,
    // depending on the game. Negative values keep their two's complement bits.
    auto ints = [](Bytes& b, size_t at, const int32_t* v, int n) {
        for (int i = 0; i < n; ++i)
            at32(b, at + 4 * static_cast<size_t>(i), static_cast<uint32_t>(v[i]));
    };
    switch (game) {
    case Game::RereZa: {
        // cardScore 8 to 23, outError 24 to 39, bottom 40 to 45, points 46 to 61, score 62 to 77
        // and total 84 to 99. Bytes 0 to 7 and 79 to 82 stay zero.
        Bytes b(100, 0);
        ints(b, 8, e.cardScore, 4);
        ints(b, 24, e.outError, 4);
        copyAt(b, 40, e.bottom, 6);
        ints(b, 46, e.points, 4);
        ints(b, 62, e.score, 4);
        b[78] = e.times;
        b[83] = static_cast<uint8_t>(e.bankerLost);
        ints(b, 84, e.total, 4);
        return b;
    }
    case Game::RirOdaz: {
        // The same order of fields as RereZa but with five seats and seven bottom cards, so
        // offsets drift apart from 28 on; endDouble is added as the last byte.
        Bytes b(122, 0);
        ints(b, 8, e.cardScore, 5);
        ints(b, 28, e.outError, 5);
        copyAt(b, 48, e.bottom, 7);
        ints(b, 55, e.points, 5);
        ints(b, 75, e.score, 5);
        b[95] = e.times;
        b[100] = static_cast<uint8_t>(e.bankerLost);
        ints(b, 101, e.total, 5);
        b[121] = e.endDouble;
        return b;
    }
    case Game::VOV: {
        Bytes b(112, 0);
        ints(b, 0, e.cardScore, 5);
        ints(b, 40, e.score, 5);
        ints(b, 60, e.total, 5);
        // points shrinks to 16 bits and outError to 8 in this record. A points value of -2 goes
        // out as FE FF, and one outside the 16-bit range loses its upper part.
        for (size_t i = 0; i < 5; ++i) {
            b[80 + 2 * i] = static_cast<uint8_t>(e.points[i]);
            b[81 + 2 * i] = static_cast<uint8_t>(e.points[i] >> 8);
            b[99 + i] = e.failedThrows[i];
            b[104 + i] = static_cast<uint8_t>(e.outError[i]);
        }
        copyAt(b, 90, e.bottom, 8);
        b[98] = e.times;
        // Stored with 50 added, so that a negative result still fits an unsigned byte: -3 becomes
        // 47 and 0 becomes 50.
        b[110] = static_cast<uint8_t>(e.result + 50);
        return b;
    }
    case Game::RerUdo: {
        Bytes b(117, 0);
        ints(b, 8, e.cardScore, 4);
        ints(b, 40, e.points, 4);
        ints(b, 56, e.score, 4);
        at32(b, 72, static_cast<uint32_t>(e.stage));
        at32(b, 76, static_cast<uint32_t>(e.xianText));
        at32(b, 80, static_cast<uint32_t>(e.bankerText));
        ints(b, 84, e.total, 4);
        copyAt(b, 100, e.bottom, 8);
        b[108] = e.times;
        // bankerLost takes the full 32 bits here, where RereZa and RirOdaz keep only its low byte.
        at32(b, 109, e.bankerLost);
        for (size_t i = 0; i < 4; ++i)
            b[113 + i] = e.failedThrows[i];
        return b;
    }
    }
    return {};
}

Bytes historyScore(const int32_t totals[4]) {
    Bytes b;
    for (int i = 0; i < 4; ++i)
        put32(b, static_cast<uint32_t>(totals[i]));
    return b;
}

// Bytes 4 and 5 stay zero, and the totals start at 7, straight after seconds: 7 + 4 * 4 = 23
// bytes.
Bytes rerezaFree(uint32_t cellScore, uint8_t seconds, const int32_t totals[4]) {
    Bytes b(23, 0);
    at32(b, 0, cellScore);
    b[6] = seconds;
    for (size_t i = 0; i < 4; ++i)
        at32(b, 7 + 4 * i, static_cast<uint32_t>(totals[i]));
    return b;
}

// The head of rerezaFree with a fifth total. At 27 bytes it is as long as rerudoFree and vovFree,
// so length alone does not tell these three apart.
Bytes rirodazFree(uint32_t cellScore, uint8_t seconds, const int32_t totals[5]) {
    Bytes b(27, 0);
    at32(b, 0, cellScore);
    b[6] = seconds;
    for (size_t i = 0; i < 5; ++i)
        at32(b, 7 + 4 * i, static_cast<uint32_t>(totals[i]));
    return b;
}

Bytes rerudoFree(uint32_t cellScore, uint8_t seconds, uint32_t outCardTime) {
    Bytes b(27, 0);
    at32(b, 0, cellScore);
    b[22] = seconds;
    at32(b, 23, outCardTime);
    return b;
}

// The totals follow the cell score directly, 4 to 23, and seconds comes last, with 24 and 25 left
// zero.
Bytes vovFree(uint32_t cellScore, uint8_t seconds, const int32_t totals[5]) {
    Bytes b(27, 0);
    at32(b, 0, cellScore);
    for (size_t i = 0; i < 5; ++i)
        at32(b, 4 + 4 * i, static_cast<uint32_t>(totals[i]));
    b[26] = seconds;
    return b;
}

// The status picks one of six layouts; 2 and 5 share one, and any value not named takes the last,
// meant for 7. All have the cell score at 0 and a hand slot of 28, with the count byte right
// behind it.
Bytes vovScene(uint8_t status, const VovSnap& s) {
    struct Layout {
        size_t size;
        int seat, code, hand, count, seconds, limit, qiaoCount, bottom, qiaoEnable;
    };
    // -1 marks a field the layout doesn't have. It must be tested before the cast to size_t, which
    // would turn it into a huge index. Status 1 has no seat, and its branch below does not read
    // that offset.
    const Layout l = status == 1                  ? Layout{40, -1, 8, 9, 37, 38, 39, -1, -1, -1}
                     : status == 2 || status == 5 ? Layout{52, 6, 13, 14, 42, 50, 51, 49, -1, 43}
                     : status == 3                ? Layout{40, 6, 7, 8, 36, 38, 39, 37, -1, -1}
                     : status == 4                ? Layout{48, 6, 7, 8, 36, 46, 47, 45, 37, -1}
                     : status == 6                ? Layout{54, 6, 7, 8, 36, 52, 53, 51, 37, 45}
                                                  : Layout{51, 6, 7, 8, 36, 38, 40, 37, 41, -1};
    Bytes b(l.size, 0);
    at32(b, 0, s.cellScore);
    if (status == 1) {
        b[4] = static_cast<uint8_t>(s.clockSeat);
        b[5] = static_cast<uint8_t>(s.clockSeat >> 8);
        b[6] = s.firstSeat;
        b[7] = s.banker;
    } else {
        b[4] = s.byte4;
        b[static_cast<size_t>(l.seat)] = s.seat;
    }
    // The five knock states sit at 7 to 11 and the banker at 12, which is why code and hand begin
    // six bytes later than in statuses 3, 4 and 6.
    if (status == 2 || status == 5) {
        for (size_t i = 0; i < 5; ++i)
            b[7 + i] = s.knockState[i];
        b[12] = s.banker;
    }
    b[static_cast<size_t>(l.code)] = s.code;
    copyAt(b, static_cast<size_t>(l.hand), s.hand, 28);
    b[static_cast<size_t>(l.count)] = static_cast<uint8_t>(s.hand.size());
    b[static_cast<size_t>(l.seconds)] = s.seconds;
    b[static_cast<size_t>(l.limit)] = s.limit;
    if (l.qiaoCount >= 0) b[static_cast<size_t>(l.qiaoCount)] = s.qiaoCount;
    if (l.bottom >= 0) copyAt(b, static_cast<size_t>(l.bottom), s.bottom, 8);
    if (l.qiaoEnable >= 0) copyAt(b, static_cast<size_t>(l.qiaoEnable), s.qiaoEnable, 6);
    // These two bytes end the 51-byte layout. In the shorter ones, such as 40 bytes, they would
    // lie outside the buffer.
    if (status == 7) {
        b[49] = s.qiaoChair;
        b[50] = s.qiaoCode;
    }
    return b;
}

// Five seats, with card slots of 28. The per-seat arrays are laid out one after another, not seat
// by seat, and the loop fills all of them for one chair at a time.
Bytes vovPlay(const VovPlay& s) {
    Bytes b(703, 0);
    for (size_t c = 0; c < 5; ++c)
        at32(b, 4 * c, static_cast<uint32_t>(s.totals[c]));
    at32(b, 20, s.cellScore);
    b[24] = static_cast<uint8_t>(s.seconds);
    b[25] = static_cast<uint8_t>(s.seconds >> 8);
    b[28] = s.byte5;
    b[30] = static_cast<uint8_t>(s.xianScore);
    b[31] = static_cast<uint8_t>(s.xianScore >> 8);
    b[32] = s.called;
    b[33] = s.qiaoCount;
    b[34] = s.code;
    b[35] = s.dog;
    b[36] = s.first;
    copyAt(b, 41, s.opening, 28);
    b[69] = static_cast<uint8_t>(s.opening.size());
    b[73] = s.banker;
    copyAt(b, 77, s.bottom, 8);
    for (size_t c = 0; c < 5; ++c) {
        // A score block holds its own count byte and 27 cards, unlike the hands, whose five counts
        // stand together ahead of the cards. For chair 4 the count is at 86 + 112 = 198 and the
        // cards at 199 to 225, just before the hand counts at 226.
        b[86 + 28 * c] = static_cast<uint8_t>(s.scoreCards[c].size());
        copyAt(b, 87 + 28 * c, s.scoreCards[c], 27);
        b[226 + c] = static_cast<uint8_t>(s.hands[c].size());
        copyAt(b, 231 + 28 * c, s.hands[c], 28);
        b[371 + c] = static_cast<uint8_t>(s.table[c].size());
        copyAt(b, 376 + 28 * c, s.table[c], 28);
        b[516 + c] = static_cast<uint8_t>(s.last[c].size());
        copyAt(b, 521 + 28 * c, s.last[c], 28);
        b[693 + c] = s.fails[c];
    }
    b[661] = s.lastWinner;
    b[662] = s.current;
    copyAt(b, 663, s.lead, 28);
    b[691] = static_cast<uint8_t>(s.lead.size());
    b[692] = s.trumpSeat;
    b[698] = s.limit;
    b[699] = s.redraw;
    b[700] = s.alone;
    b[701] = s.byte8;
    b[702] = s.revealed;
    return b;
}

// Four seats with slots of 45. The score blocks keep one byte of their 45 for the count, leaving
// 44 cards. Bytes 820 to 1141 and 1174 to 1189 stay zero.
Bytes rerezaPlay(const RerezaPlay& s) {
    Bytes b(1198, 0);
    b[6] = s.banker;
    b[7] = s.trump;
    b[9] = s.partner;
    b[10] = s.sidePoints;
    copyAt(b, 11, s.bottom, 6);
    at32(b, 18, s.cellScore);
    for (size_t c = 0; c < 4; ++c) {
        b[22 + 45 * c] = static_cast<uint8_t>(s.scoreCards[c].size());
        copyAt(b, 23 + 45 * c, s.scoreCards[c], 44);
        at32(b, 202 + 4 * c, static_cast<uint32_t>(s.points[c]));
        b[218 + c] = static_cast<uint8_t>(s.hands[c].size());
        copyAt(b, 222 + 45 * c, s.hands[c], 45);
        b[402 + c] = static_cast<uint8_t>(s.table[c].size());
        copyAt(b, 406 + 45 * c, s.table[c], 45);
        b[586 + c] = static_cast<uint8_t>(s.last[c].size());
        copyAt(b, 590 + 45 * c, s.last[c], 45);
        // Each total is a 64-bit value, written as a low and a high half, hence the step of 8.
        // Widening before the shift carries the sign along: -1 fills both halves with FF.
        at32(b, 1142 + 8 * c, static_cast<uint32_t>(s.totals[c]));
        at32(b, 1146 + 8 * c, static_cast<uint32_t>(static_cast<uint64_t>(s.totals[c]) >> 32));
        b[1194 + c] = s.marks[c];
    }
    b[770] = s.lastWinner;
    b[771] = s.current;
    copyAt(b, 772, s.lead, 45);
    b[817] = static_cast<uint8_t>(s.lead.size());
    b[818] = static_cast<uint8_t>(s.seconds);
    b[819] = static_cast<uint8_t>(s.seconds >> 8);
    at32(b, 1190, s.firstSeat);
    return b;
}

// Uses the RirOdaz layout for that game and the RerUdo one for any other value, so callers should
// pass just these two. block is the card slot for one seat, also used for the lead.
Bytes otherPlay(Game game, const OtherPlay& s) {
    const bool rirodaz = game == Game::RirOdaz;
    const size_t block = rirodaz ? 38 : 33;
    const int seats = rirodaz ? 5 : 4;
    struct Offsets {
        size_t size, banker, trump, partner, bottom, cell, scores, handCount, hands, tableCount, table,
            lastCount, last, lastWinner, current, lead, leadCount, seconds, totals;
    };
    const Offsets o = rirodaz ? Offsets{1304, 6,   7,   9,   12,  20,  24,  234, 239, 429,
                                        434,  624, 629, 819, 820, 821, 859, 860, 1264}
                              : Offsets{1008, 402, 403, 405, 406, 356, 415, 547, 551, 683,
                                        687,  819, 823, 955, 956, 957, 990, 376, 320};
    Bytes b(o.size, 0);
    b[o.banker] = s.banker;
    b[o.trump] = s.trump;
    b[o.partner] = s.partner;
    copyAt(b, o.bottom, s.bottom, rirodaz ? 7 : 8);
    at32(b, o.cell, s.cellScore);
    // At most four chairs are filled. In the RirOdaz record the fifth chair's slots exist but stay
    // zero, so its hand count at 238 reads 0.
    for (int c = 0; c < seats && c < 4; ++c) {
        const size_t k = static_cast<size_t>(c);
        b[o.scores + block * k] = static_cast<uint8_t>(s.scoreCards[k].size());
        // The block's first byte is the count, leaving 37 cards for RirOdaz and 32 for RerUdo.
        copyAt(b, o.scores + 1 + block * k, s.scoreCards[k], block - 1);
        b[o.handCount + k] = static_cast<uint8_t>(s.hands[k].size());
        copyAt(b, o.hands + block * k, s.hands[k], block);
        b[o.tableCount + k] = static_cast<uint8_t>(s.table[k].size());
        copyAt(b, o.table + block * k, s.table[k], block);
        b[o.lastCount + k] = static_cast<uint8_t>(s.last[k].size());
        copyAt(b, o.last + block * k, s.last[k], block);
    }
    b[o.lastWinner] = s.lastWinner;
    b[o.current] = s.current;
    copyAt(b, o.lead, s.lead, block);
    b[o.leadCount] = static_cast<uint8_t>(s.lead.size());
    b[o.seconds] = static_cast<uint8_t>(s.seconds);
    b[o.seconds + 1] = static_cast<uint8_t>(s.seconds >> 8);
    // These fields belong to one layout each, so their offsets are written out here rather than
    // kept in the table.
    if (rirodaz) {
        b[8] = s.partnerCard;
        b[10] = s.sidePoints;
        b[11] = s.siping;
    } else {
        at32(b, 396, s.firstSeat);
        b[993] = s.callRank;
        b[1003] = s.throwLimit;
    }
    return b;
}

// Three runs of four 32-bit values, 48 bytes. The marks are 32-bit here, while getScore and
// rerezaPlay write them as single bytes.
Bytes rerezaInAgain(const int32_t points[4], const int32_t marks[4], const int32_t totals[4]) {
    Bytes b;
    for (int i = 0; i < 4; ++i)
        put32(b, static_cast<uint32_t>(points[i]));
    for (int i = 0; i < 4; ++i)
        put32(b, static_cast<uint32_t>(marks[i]));
    for (int i = 0; i < 4; ++i)
        put32(b, static_cast<uint32_t>(totals[i]));
    return b;
}

// wideFlag picks the width of the flag: 6 bytes in all when it is set, 3 when not.
Bytes trustee(uint16_t chair, bool on, bool wideFlag) {
    Bytes b;
    put16(b, chair);
    if (wideFlag)
        put32(b, on ? 1u : 0u);
    else
        b.push_back(on ? 1 : 0);
    return b;
}

Bytes userLeave(uint16_t chair) {
    Bytes b;
    put16(b, chair);
    return b;
}

// Ten bytes with no padding: userId starts at 4 and the chair at 8.
Bytes standUp(uint32_t number, uint32_t userId, uint16_t chair) {
    Bytes b;
    put32(b, number);
    put32(b, userId);
    put16(b, chair);
    return b;
}

} // namespace qmtest::partner
