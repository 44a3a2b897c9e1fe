/*
 * Builds a mahjong game server's records for tests, byte by byte, in layouts that vary by family
 * or by end layout. Most builders size a zeroed W, set fields at fixed offsets and return its
 * bytes, so a byte that no line writes stays zero and the order of the writes does not matter. A
 * field that only one family has shifts the fields behind it, so sizes and offsets must change
 * together. The status builders other than statusFree read a Scene, and statusSend takes its
 * opening bytes from statusSice, so a change there reaches both.
 */
#include "tests/support/mj_third_records.h"

#include <algorithm>

namespace qmtest::mj3 {
namespace {

// A record of a fixed size written field by field at the offsets of the record tables.
struct W {
    explicit W(size_t size) : b(size, 0) {}
    W& u8(size_t at, uint8_t v) {
        // at() throws std::out_of_range for an offset past the record's size, so a size and an
        // offset that disagree stop the test instead of writing outside the buffer.
        b.at(at) = v;
        return *this;
    }
    // Low byte first: 0x0102 at offset 4 puts 02 at 4 and 01 at 5. The wider writers are built on
    // this one and so keep the same byte order.
    W& u16(size_t at, uint16_t v) { return u8(at, static_cast<uint8_t>(v)).u8(at + 1, static_cast<uint8_t>(v >> 8)); }
    W& u32(size_t at, uint32_t v) { return u16(at, static_cast<uint16_t>(v)).u16(at + 2, static_cast<uint16_t>(v >> 16)); }
    W& i64(size_t at, int64_t v) {
        // The unsigned copy keeps the two's complement bits and makes the shift fill with zeros;
        // -1 becomes eight bytes of 0xFF.
        const auto u = static_cast<uint64_t>(v);
        return u32(at, static_cast<uint32_t>(u)).u32(at + 4, static_cast<uint32_t>(u >> 32));
    }
    // Copies at most max tiles and leaves the rest of a short field zero. The callers write the
    // count byte themselves from size(), so a list must fit in max for the count and the tiles to
    // agree.
    W& tiles(size_t at, const Bytes& t, size_t max) {
        for (size_t i = 0; i < t.size() && i < max; ++i)
            u8(at + i, t[i]);
        return *this;
    }
    Bytes b;
};

} // namespace

// Family A has OpenCard at 103, which pushes the messages from StartOut to LookOn one number
// higher than in Z and C; from Trustee on the numbers line up again. A sub means nothing without
// its family: 121 is ShowAnGang in A but StartBao in Z, and 122 is BaoResult in Z but Followed in
// C. 0 marks a message the family does not have.
uint16_t sub(Fam f, S s) {
    const bool a = f == Fam::A;
    switch (s) {
    case S::Config: return 100;
    case S::Start: return 101;
    case S::StartSend: return 102;
    case S::OpenCard: return a ? 103 : 0;
    case S::StartOut: return a ? 104 : 103;
    case S::OutCard: return a ? 105 : 104;
    case S::SendCard: return a ? 106 : 105;
    case S::OperateNotify: return a ? 107 : 106;
    case S::OperateResult: return a ? 108 : 107;
    case S::HuResult: return a ? 109 : 108;
    case S::GameEnd: return a ? 110 : 109;
    case S::LookOn: return a ? 111 : 110;
    case S::Trustee: return 114;
    case S::Cancel: return 116;
    case S::History: return 117;
    case S::LeftCount: return 118;
    case S::EnterBao: return 119;
    case S::ShowAnGang: return a ? 121 : 0;
    case S::Replace: return a ? 0 : 120;
    case S::StartBao: return f == Fam::Z ? 121 : 0;
    case S::BaoResult: return f == Fam::Z ? 122 : 0;
    case S::StartSetMagic: return f == Fam::Z ? 123 : 0;
    case S::SetMagic: return f == Fam::Z ? 124 : 0;
    case S::Followed: return f == Fam::C ? 122 : 0;
    case S::SiceData: return f == Fam::C ? 123 : 0;
    }
    return 0;
}

uint16_t trusteeSub(Fam f) { return f == Fam::A ? 7 : 6; }
uint16_t timeOutSub(Fam f) { return f == Fam::A ? 9 : 8; }

Bytes gameConfig(Fam f, const Config& c) {
    // The size follows the last field: A ends with b14 at 14, C with b15 at 15. Z writes b16 at 16
    // and keeps byte 17 zero.
    W w(f == Fam::A ? 15 : f == Fam::Z ? 18 : 16);
    w.i64(0, c.cell).u8(8, 1).u8(9, c.ready).u8(10, c.result).u8(11, c.out).u8(12, c.operate).u8(13, 1);
    w.u8(14, c.b14);
    if (f != Fam::A) w.u8(15, c.b15);
    if (f == Fam::Z) w.u8(16, c.b16);
    return w.b;
}

Bytes gameStart(Fam f, const Start& s) {
    W w(f == Fam::A ? 20 : f == Fam::Z ? 18 : 19);
    w.i64(0, s.cell).u8(8, s.twoSice).u16(9, s.banker);
    // Z has no byte for s.magic, so its task and all that follows sit one byte earlier. The fields
    // after the task are placed relative to it: quanCount lands at 11 + 6 = 17 in Z and 12 + 6 =
    // 18 in A and C, which leaves 19 for A's gold.
    const size_t task = f == Fam::Z ? 11 : 12;
    if (f != Fam::Z) w.u8(11, s.magic);
    w.u8(task, s.task);
    for (size_t i = 0; i < 4; ++i)
        w.u8(task + 1 + i, s.dice[i]);
    w.u8(task + 5, s.quan).u8(task + 6, s.quanCount);
    if (f == Fam::A) w.u8(19, s.gold);
    return w.b;
}

Bytes startSend(const Bytes& tiles) {
    // The record has no padding: its length is one count byte plus the tiles given, so an empty
    // list yields the single byte 0.
    Bytes b{static_cast<uint8_t>(tiles.size())};
    b.insert(b.end(), tiles.begin(), tiles.end());
    return b;
}

Bytes startOut(uint16_t current, std::array<uint8_t, 4> counts, const Bytes& hand, bool longYou, uint8_t magic) {
    W w(longYou ? 21 : 20);
    w.u16(0, current);
    for (size_t i = 0; i < 4; ++i)
        w.u8(2 + i, counts[i]);
    w.tiles(6, hand, 14);
    if (longYou) w.u8(20, magic);
    return w.b;
}

Bytes outCard(Fam f, uint16_t chair, uint8_t tile, uint8_t slot, uint8_t piaoCai) {
    W w(f == Fam::C ? 6 : 5);
    w.u16(0, chair).u8(2, tile).u8(3, slot);
    // Byte 4 stays zero in all families; only C has the sixth byte, and piaoCai is ignored for the
    // others.
    if (f == Fam::C) w.u8(5, piaoCai);
    return w.b;
}

Bytes sendCard(uint16_t current, uint16_t replace, uint8_t tile, uint8_t count, uint8_t haidi) {
    // The setters return a reference to the temporary W, so b is copied into the result before the
    // temporary ends with the statement. Byte 6 stays zero.
    return W(8).u16(0, current).u16(2, replace).u8(4, tile).u8(5, count).u8(7, haidi).b;
}

Bytes operateNotify(uint16_t resume, uint8_t mask, uint8_t tile, uint16_t tai) {
    return W(8).u16(0, resume).u8(4, mask).u8(5, tile).u16(6, tai).b;
}

Bytes operateResult(Fam f, uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex,
                    uint8_t nextMask, uint8_t showAnGang, std::array<uint8_t, 4> tiles) {
    W w(f == Fam::A ? 9 : f == Fam::Z ? 10 : 8);
    w.u16(0, op).u16(2, provider).u8(4, code);
    // Z ignores tile, nextMask and showAnGang: its four tiles fill 5 to 8 and push weaveIndex to
    // 9. The other families ignore tiles, and C ignores showAnGang too.
    if (f == Fam::Z) {
        for (size_t i = 0; i < 4; ++i)
            w.u8(5 + i, tiles[i]);
        w.u8(9, weaveIndex);
    } else {
        w.u8(5, tile).u8(6, weaveIndex).u8(7, nextMask);
        if (f == Fam::A) w.u8(8, showAnGang);
    }
    return w.b;
}

Bytes huResult(Fam f, const Hu& h) {
    W w(f == Fam::A ? 89 : f == Fam::Z ? 87 : 88);
    w.u16(0, h.provider).u8(2, h.tile);
    // The start of the block the three families share: 16 bytes of flags, 4 hand counts and 4
    // hands of 14, 76 bytes in all. 13 + 76 = 89 for A, 11 + 76 = 87 for Z and 12 + 76 = 88 for C.
    // C keeps this first value and carries no chiHuKind; its bytes 3 to 11 stay zero.
    size_t flags = 12;
    if (f == Fam::A) {
        for (size_t c = 0; c < 4; ++c)
            w.u16(5 + 2 * c, h.chiHuKind[c]);
        flags = 13;
    } else if (f == Fam::Z) {
        for (size_t c = 0; c < 4; ++c)
            w.u16(3 + 2 * c, h.chiHuKind[c]);
        flags = 11;
    }
    for (size_t c = 0; c < 4; ++c) {
        w.u32(flags + 4 * c, h.flags[c]);
        w.u8(flags + 16 + c, static_cast<uint8_t>(h.hands[c].size()));
        w.tiles(flags + 20 + 14 * c, h.hands[c], 14);
    }
    return w.b;
}

// Each layout reads only its own part of the record, so a value set for another layout is silently
// left out; chengBaoUser, for one, reaches the bytes only in DadAr.
Bytes gameEnd(End layout, const GameEndRecord& e) {
    switch (layout) {
    case End::ShengZhou: {
        W w(282);
        w.u8(0, e.taskFinish).u8(1, e.liuJu).u16(2, e.provider).u8(6, e.tile);
        for (size_t c = 0; c < 4; ++c) {
            w.u32(12 + 4 * c, e.flags[c]).u8(28 + c, e.bankrupt[c]);
            // A block of 26 bytes a seat, so seat 1 starts at 58. The six words and six hu kinds
            // fill 24 of them and the last two stay zero; the four blocks end at 136, where the
            // hand counts begin.
            const size_t d = 32 + 26 * c;
            w.u16(d, e.totalFan[c]).u16(d + 2, e.selfDraw[c]).u16(d + 4, e.bankerLose[c]);
            w.u16(d + 6, e.playerEach[c]).u16(d + 8, e.provideFan[c]).u16(d + 10, e.othersFan[c]);
            for (size_t k = 0; k < 6; ++k)
                w.u16(d + 12 + 2 * k, e.huKind[c][k]);
            w.u8(136 + c, static_cast<uint8_t>(e.hands[c].size())).tiles(140 + 14 * c, e.hands[c], 14);
            // The cast keeps a negative score's bits: -5 is stored as FB FF FF FF.
            w.u32(196 + 4 * c, static_cast<uint32_t>(e.score[c])).i64(220 + 8 * c, e.gold[c]);
            w.u8(252 + c, e.chengBao[c]).u8(260 + c, e.lightGang[c]).u8(264 + c, e.darkGang[c]);
        }
        w.i64(212, e.cell).u8(268, e.lightGangFan).u8(269, e.darkGangFan).u32(270, e.roundHu);
        return w.b;
    }
    case End::DadAr: {
        W w(200);
        w.u8(0, e.taskFinish).u8(1, e.liuJu).u16(2, e.provider).u16(4, e.chengBaoUser).u8(6, e.tile);
        w.u8(7, e.lianZhuang);
        for (size_t c = 0; c < 4; ++c) {
            w.u32(8 + 4 * c, e.flags[c]).u8(24 + c, e.bankrupt[c]);
            const size_t d = 28 + 14 * c;
            w.u16(d, e.totalFan[c]);
            for (size_t n = 1; n <= 11; ++n)
                w.u8(d + 2 + n, e.items[c][n - 1]);
            w.u8(84 + c, static_cast<uint8_t>(e.hands[c].size())).tiles(88 + 14 * c, e.hands[c], 14);
            w.u32(144 + 4 * c, static_cast<uint32_t>(e.score[c])).i64(168 + 8 * c, e.gold[c]);
        }
        w.i64(160, e.cell);
        return w.b;
    }
    case End::RazevUrud: {
        W w(217);
        w.u8(0, e.taskFinish).u8(1, e.liuJu).u16(2, e.provider).u8(6, e.tile).u8(7, e.typeCount);
        for (size_t c = 0; c < 4; ++c) {
            w.u32(8 + 4 * c, e.flags[c]).u8(24 + c, e.bankrupt[c]);
            const size_t d = 28 + 13 * c;
            // The total fan has a single byte here, so only its low eight bits are kept: 256 would
            // be written as 0.
            w.u8(d, static_cast<uint8_t>(e.totalFan[c]));
            for (size_t n = 1; n <= 10; ++n)
                w.u8(d + n, e.items[c][n - 1]);
            // The two kong counts close the 13-byte block right behind item 10 at d + 10.
            w.u8(d + 11, e.gangCount[c][0]).u8(d + 12, e.gangCount[c][1]);
            w.u8(80 + c, static_cast<uint8_t>(e.hands[c].size())).tiles(84 + 14 * c, e.hands[c], 14);
            w.u32(140 + 4 * c, static_cast<uint32_t>(e.score[c])).i64(180 + 8 * c, e.gold[c]);
            w.u8(212 + c, e.chengBao[c]);
        }
        w.i64(172, e.cell).u8(216, e.followed);
        return w.b;
    }
    case End::LongYou: {
        W w(246);
        w.u8(0, e.taskFinish).u8(1, e.liuJu).u16(2, e.provider).u8(6, e.tile).u8(8, e.lianZhuang);
        for (size_t c = 0; c < 4; ++c) {
            w.u32(9 + 4 * c, e.flags[c]).u8(25 + c, e.bankrupt[c]);
            // Blocks of 24 bytes: two words, then items 1 to 20 at d + 4 to d + 23. Seat 3 starts
            // at 101 and ends at 124, just before the hand counts.
            const size_t d = 29 + 24 * c;
            w.u16(d, e.totalFan[c]).u16(d + 2, e.huFlag[c]);
            for (size_t n = 1; n <= 20; ++n)
                w.u8(d + 3 + n, e.items[c][n - 1]);
            w.u8(125 + c, static_cast<uint8_t>(e.hands[c].size())).tiles(129 + 14 * c, e.hands[c], 14);
            w.u32(185 + 4 * c, static_cast<uint32_t>(e.score[c])).i64(209 + 8 * c, e.gold[c]);
            w.u8(241 + c, e.chengBao[c]);
        }
        w.i64(201, e.cell).u8(245, e.followed);
        return w.b;
    }
    }
    // Reached only by a value outside the enumerators; the empty result then stands for no record.
    return {};
}

Bytes trustee(uint16_t chair, bool on) { return W(3).u16(0, chair).u8(2, on ? 1 : 0).b; }
Bytes operateCancel(uint16_t chair, uint8_t tile, uint8_t ignore) {
    return W(4).u16(0, chair).u8(2, tile).u8(3, ignore).b;
}
Bytes historyScore(std::array<int64_t, 4> kept, std::array<int64_t, 4> total) {
    W w(64);
    // The kept scores of all four seats come first, at 0 to 31, then the totals at 32 to 63; they
    // are not interleaved by seat.
    for (size_t c = 0; c < 4; ++c)
        w.i64(8 * c, kept[c]).i64(32 + 8 * c, total[c]);
    return w.b;
}
// The braces make a vector holding the one byte n; parentheses would make n zero bytes.
Bytes leftCount(uint8_t n) { return {n}; }
Bytes showAnGang(uint16_t chair) { return W(2).u16(0, chair).b; }
Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, uint8_t playAni) {
    return W(5).u16(0, chair).u8(2, flower).u8(3, replacement).u8(4, playAni).b;
}
Bytes startBao(uint16_t chair) { return W(2).u16(0, chair).b; }
Bytes baoResult(uint16_t chooser, uint16_t next, uint8_t choice, uint8_t result) {
    return W(6).u16(0, chooser).u16(2, next).u8(4, choice).u8(5, result).b;
}
Bytes startSetMagic(uint16_t baoUser, uint8_t result) { return W(3).u16(0, baoUser).u8(2, result).b; }
Bytes setMagic(uint16_t chair, uint8_t tile) { return W(3).u16(0, chair).u8(2, tile).b; }
Bytes followedCard(uint8_t tile) { return {tile}; }
// The die is the third byte; the two before it stay zero.
Bytes siceData(uint8_t die) { return W(3).u8(2, die).b; }

Bytes statusFree(bool showCell, bool showQuan) { return {static_cast<uint8_t>(showCell), static_cast<uint8_t>(showQuan)}; }

namespace {

void trustees(W& w, size_t at, const Scene& s) {
    for (size_t c = 0; c < 4; ++c)
        w.u8(at + c, s.trustee[c]);
}

} // namespace

// The family's own bytes stand between the task at 8 and quan: gold and magic in A, the opened
// tile in C, none in Z. next skips them, and the seven bytes from there on end the record exactly,
// as in A with 11 + 7 = 18.
Bytes statusSice(Fam f, const Scene& s) {
    W w(f == Fam::A ? 18 : f == Fam::Z ? 16 : 17);
    w.u8(0, s.showCell).u8(1, s.showQuan).u16(2, s.banker);
    for (size_t i = 0; i < 4; ++i)
        w.u8(4 + i, s.dice[i]);
    w.u8(8, s.task);
    size_t next = 9;
    // The comma keeps both the write and the move of next under the one if.
    if (f == Fam::A) w.u8(9, s.gold).u8(10, s.magic), next = 11;
    if (f == Fam::C) w.u8(9, s.open), next = 10;
    w.u8(next, s.quan).u8(next + 1, s.quanCount).u8(next + 2, s.sendDone);
    trustees(w, next + 3, s);
    return w.b;
}

Bytes statusSend(Fam f, const Scene& s) {
    const Bytes head = statusSice(f, s);
    // The offset of sendDone, equal to next + 2 in statusSice. The bytes before it are copied from
    // there, and the hand then goes between sendDone and the trustee flags. The two functions must
    // agree on this number.
    const size_t done = f == Fam::A ? 13 : f == Fam::Z ? 11 : 12;
    W w(done + 1 + 1 + 14 + 4);
    for (size_t i = 0; i < done; ++i)
        w.u8(i, head[i]);
    w.u8(done, s.sendDone).u8(done + 1, static_cast<uint8_t>(s.own.size())).tiles(done + 2, s.own, 14);
    trustees(w, done + 16, s);
    return w.b;
}

Bytes statusReplace(Fam f, const Scene& s) {
    W w(66);
    w.u8(0, s.showCell).u8(1, s.showQuan).u16(2, s.banker);
    // The word at 4 stays zero in A, so the later offsets are the same in all three families.
    if (f != Fam::A) w.u16(4, s.replace);
    for (size_t i = 0; i < 4; ++i)
        w.u8(6 + i, s.dice[i]);
    // Byte 10 is shared: the opened tile in C, the magic tile in A and Z.
    w.u8(10, f == Fam::C ? s.open : s.magic).u8(11, s.task).u8(12, s.quan).u8(13, s.quanCount).u8(14, s.left);
    w.u8(15, static_cast<uint8_t>(s.own.size())).tiles(16, s.own, 14);
    for (size_t c = 0; c < 4; ++c)
        w.u8(30 + c, static_cast<uint8_t>(s.flowers[c].size())).tiles(34 + 8 * c, s.flowers[c], 8);
    return w.b;
}

Bytes statusPlay(Fam f, const Scene& s) {
    // Offsets of the fields that move between the families.
    struct O {
        size_t size, replace, baoUser, baoResult, gold, magic, open, task, left, quan, shengZhang, haidi, actionCard,
            tai, outUser, outCard, discards, enjoin, counts, cards, weaveCount, weaves, weaveBytes, elapsed, trustee;
    };
    // Marks a field the family lacks. It lies past the end of all three records, so a write that
    // forgot its check would throw in W::u8.
    constexpr size_t X = 9999;
    // The values are matched to the members of O by position, so a new field needs its place in
    // the struct and in all three rows.
    const O a{416, X, X, X, 12, 13, X, 14, 15, 16, 18, X, 20, 22, 24, 26, 27, 287, 289, 293, 308, 312, 6, 408, 412};
    const O z{482, 10, 12, 14, X, 15, X, 16, 17, 18, 20, 21, 22, 24, 26, 28, 29, 289, 291, 295, 310, 314, 10, 474, 478};
    const O c{415, 10, X, X, X, X, 12, 13, 14, 15, X, 18, 19, 21, 23, 25, 26, 286, 288, 292, 307, 311, 6, 407, 411};
    const O& o = f == Fam::A ? a : f == Fam::Z ? z : c;
    W w(o.size);
    w.u8(0, s.showCell).u8(1, s.showQuan);
    for (size_t i = 0; i < 4; ++i)
        w.u8(2 + i, s.dice[i]);
    w.u16(6, s.banker).u16(8, s.current);
    if (o.replace != X) w.u16(o.replace, s.replace);
    // baoResult has no check of its own; a row must give both bao offsets or neither.
    if (o.baoUser != X) w.u16(o.baoUser, s.baoUser).u8(o.baoResult, s.baoResult);
    if (o.gold != X) w.u8(o.gold, s.gold);
    if (o.magic != X) w.u8(o.magic, s.magic);
    if (o.open != X) w.u8(o.open, s.open);
    w.u8(o.task, s.task).u8(o.left, s.left).u8(o.quan, s.quan).u8(o.quan + 1, s.quanCount);
    if (o.shengZhang != X) w.u8(o.shengZhang, s.shengZhang);
    if (o.haidi != X) w.u8(o.haidi, s.haidi);
    w.u8(o.actionCard, s.actionCard).u8(o.actionCard + 1, s.actionMask).u16(o.tai, s.tai);
    w.u16(o.outUser, s.outUser).u8(o.outCard, s.outCard);
    for (size_t ch = 0; ch < 4; ++ch) {
        // Four counts come first, then 64 bytes a chair, 260 in all. In A that is 27 + 260 = 287,
        // where enjoin begins.
        w.u8(o.discards + ch, static_cast<uint8_t>(s.discards[ch].size())).tiles(o.discards + 4 + 64 * ch, s.discards[ch], 64);
        w.u8(o.counts + ch, s.counts[ch]);
        w.u8(o.weaveCount + ch, static_cast<uint8_t>(s.weaves[ch].size()));
        for (size_t i = 0; i < s.weaves[ch].size() && i < 4; ++i) {
            const Scene::Weave& v = s.weaves[ch][i];
            // Each chair owns four slots whether used or not. Chair 1's weave 2 in Z is slot 6, at
            // 314 + 10 * 6 = 374; in A it is at 312 + 6 * 6 = 348. Unused slots stay zero.
            const size_t at = o.weaves + o.weaveBytes * (4 * ch + i);
            w.u8(at, v.kind).u8(at + 1, v.centre).u8(at + 2, v.exposed).u16(at + 4, v.provider);
            // Only Z's 10-byte weaves have room for the four tiles; in a 6-byte slot they would
            // run over the next weave.
            if (o.weaveBytes == 10)
                for (size_t k = 0; k < 4; ++k)
                    w.u8(at + 6 + k, v.tiles[k]);
        }
        w.u8(o.trustee + ch, s.trustee[ch]);
    }
    w.u8(o.enjoin, s.enjoinCode).u8(o.enjoin + 1, s.enjoinTile).tiles(o.cards, s.own, 14).u32(o.elapsed, s.elapsedMs);
    return w.b;
}

Bytes statusBao(const Scene& s) {
    W w(41);
    // The word at 4 is the current chair here but baoUser in statusMagic, and userBao puts the
    // dice and all behind them four bytes later than there.
    w.u8(0, s.showCell).u8(1, s.showQuan).u16(2, s.banker).u16(4, s.current).u8(6, s.baoResult);
    for (size_t i = 0; i < 4; ++i)
        w.u8(7 + i, s.userBao[i]).u8(11 + i, s.dice[i]);
    w.u8(15, s.task).u8(16, s.quan).u8(17, s.quanCount).u8(18, static_cast<uint8_t>(s.own.size()));
    w.tiles(19, s.own, 14).u32(33, s.elapsedMs);
    trustees(w, 37, s);
    return w.b;
}

Bytes statusMagic(const Scene& s) {
    W w(37);
    w.u8(0, s.showCell).u8(1, s.showQuan).u16(2, s.banker).u16(4, s.baoUser).u8(6, s.baoResult);
    for (size_t i = 0; i < 4; ++i)
        w.u8(7 + i, s.dice[i]);
    w.u8(11, s.task).u8(12, s.quan).u8(13, s.quanCount).u8(14, static_cast<uint8_t>(s.own.size()));
    w.tiles(15, s.own, 14).u32(29, s.elapsedMs);
    trustees(w, 33, s);
    return w.b;
}

} // namespace qmtest::mj3
