/*
 * Builds little-endian server records as byte vectors, in two ways. Short records are appended
 * field by field with put and bytes, so the order of the calls is the layout. The end records and
 * scenes start as a zeroed buffer of full size and are filled by offset with poke, so whatever no
 * line writes stays zero. IsFlowerGame and HandSlots choose between the layouts, and scenePlay
 * takes its remaining differences from a table of offsets.
 */
#include "tests/support/wildcard_records.h"

#include <cstring>

namespace qmtest::wild {
namespace {

// The width written is sizeof(T), so the argument's type is part of the layout: an int where the
// record has a uint16_t would shift every later field. The cast keeps the low bytes of a negative
// value, so int32_t -1 becomes FF FF FF FF.
template <class T> void put(Bytes& b, T v) {
    for (size_t i = 0; i < sizeof(T); ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
}
// Fills a field of exactly n bytes, so later fields keep their offsets: a short src is padded with
// zeros and a long one is cut. Two cards with n = 3 give card, card, 0.
void bytes(Bytes& b, const Bytes& src, size_t n) {
    for (size_t i = 0; i < n; ++i)
        b.push_back(i < src.size() ? src[i] : 0);
}
// Overwrites in place and never grows the buffer, so at + sizeof(T) must not exceed b.size().
template <class T> void poke(Bytes& b, size_t at, T v) {
    for (size_t i = 0; i < sizeof(T); ++i)
        b[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
}

} // namespace

Bytes gameStart(Game g, int64_t cellScore, uint16_t banker, std::array<int32_t, 4> dice, const Bytes& ownHand,
                bool twoThrows, uint8_t caishen) {
    Bytes b;
    put(b, cellScore);
    // These bytes exist only in the tile games and move everything after them: banker is at 8 for
    // the flower cards, 11 for RaduzovMJ and 12 for ReredoMJ.
    if (!IsFlowerGame(g)) {
        b.push_back(twoThrows ? 1 : 0);
        b.push_back(0);
        b.push_back(0);
        if (g == Game::ReredoMJ) b.push_back(caishen);
    }
    put(b, banker);
    for (int32_t d : dice)
        put(b, d);
    bytes(b, ownHand, static_cast<size_t>(HandSlots(g)));
    return b;
}

Bytes sendCard(Game g, uint16_t chair, uint8_t card, int32_t extra) {
    Bytes b;
    put(b, chair);
    b.push_back(card);
    // The last field is one byte here and four in the tile games, so the record is 4 or 7 bytes
    // long.
    if (IsFlowerGame(g))
        b.push_back(static_cast<uint8_t>(extra));
    else
        put(b, extra);
    return b;
}

Bytes tellOut(uint16_t chair) {
    Bytes b;
    put(b, chair);
    return b;
}

Bytes chairCard(uint16_t chair, uint8_t card, uint8_t flag) {
    Bytes b;
    put(b, chair);
    b.push_back(card);
    b.push_back(flag);
    return b;
}

Bytes last5Card(uint16_t chair, uint8_t card) {
    Bytes b;
    put(b, chair);
    b.push_back(card);
    return b;
}

Bytes taohua(uint16_t chair, int32_t choice) {
    Bytes b;
    put(b, chair);
    put(b, choice);
    return b;
}

Bytes tellOp(Game g, std::array<uint8_t, 4> masks, std::array<uint8_t, 4> chiKinds, std::array<int32_t, 4> huShu) {
    Bytes b(masks.begin(), masks.end());
    if (IsFlowerGame(g)) return b;
    b.insert(b.end(), chiKinds.begin(), chiKinds.end());
    for (int32_t h : huShu)
        put(b, h);
    return b;
}

Bytes buhua(Game g, uint16_t chair, const Bytes& replacements, const Bytes& flowers, int32_t count) {
    Bytes b;
    put(b, chair);
    // This form has one list of ten places and ignores flowers; the tile form has two lists of
    // equal width. The whole record is 17 bytes, or 26 for RaduzovMJ and 34 for ReredoMJ.
    if (IsFlowerGame(g)) {
        b.push_back(0);
        bytes(b, replacements, 10);
    } else {
        const size_t places = g == Game::RaduzovMJ ? 8 : 12;
        put(b, uint32_t{0});
        bytes(b, replacements, places);
        bytes(b, flowers, places);
    }
    put(b, count);
    return b;
}

// Both layouts write outCount and comboCount as given, not as the sizes of out and combo, so a
// test can send a count that differs from the cards in the padded fields.
Bytes opCard(Game g, const Op& op) {
    Bytes b;
    put(b, op.chair);
    if (IsFlowerGame(g)) {
        b.push_back(op.code);
        bytes(b, op.out, 3);
        put(b, op.outCount);
        bytes(b, op.combo, 3);
        put(b, op.comboCount);
        return b;
    }
    put(b, op.provider);
    b.push_back(op.code);
    b.push_back(op.extra);
    bytes(b, op.out, 4);
    put(b, op.outCount);
    bytes(b, op.combo, 4);
    put(b, op.comboCount);
    return b;
}

Bytes qiangGang(uint16_t chair, uint8_t tile) { return last5Card(chair, tile); }

Bytes trustee(uint16_t chair, bool on) {
    Bytes b;
    b.push_back(on ? 1 : 0);
    put(b, chair);
    put(b, uint16_t{0});
    return b;
}

Bytes flowerEnd(const FlowerEnd& e) {
    Bytes b(1936, 0);
    poke(b, 0, e.endKind);
    poke(b, 4, e.winner);
    poke(b, 8, e.yapo);
    for (int c = 0; c < 4; ++c)
        b[12 + c] = e.taohua[c];
    poke(b, 16, e.winColour);
    for (int c = 0; c < 4; ++c) {
        poke(b, 20 + 4 * c, e.count[c]);
        poke(b, 56 + 4 * c, e.dao2[c]);
        poke(b, 72 + 4 * c, e.dao1[c]);
        poke(b, 88 + 4 * c, e.dao4[c]);
        for (size_t j = 0; j < e.groups[c].size() && j < 21; ++j) {
            // Each chair has 21 group places of 20 bytes: chair 1's group 2 starts at 104 + 23 *
            // 20 = 564, and the 84 places end at 1784, where the group counts begin.
            const size_t at = 104 + (static_cast<size_t>(c) * 21 + j) * 20;
            const FlowerEnd::Group& g = e.groups[c][j];
            poke(b, at + 1, g.colour);
            for (size_t k = 0; k < g.cards.size() && k < 3; ++k)
                b[at + 5 + k] = g.cards[k];
            poke(b, at + 8, static_cast<int32_t>(g.cards.size()));
            poke(b, at + 12, g.points);
            poke(b, at + 16, g.reference);
        }
        // The counts are full vector sizes even where the loops stop at 21 entries or 3 cards, so
        // longer input gives a count larger than what is stored.
        poke(b, 1784 + 4 * c, static_cast<int32_t>(e.groups[c].size()));
        for (size_t k = 0; k < e.loose[c].size() && k < 21; ++k)
            b[1800 + 21 * static_cast<size_t>(c) + k] = e.loose[c][k];
        poke(b, 1884 + 4 * c, static_cast<int32_t>(e.loose[c].size()));
        poke(b, 1900 + 8 * c, e.score[c]);
        b[1932 + c] = e.mark[c];
    }
    poke(b, 52, e.winPoints);
    return b;
}

Bytes tileEnd(Game g, const TileEnd& e) {
    const bool reredo = g == Game::ReredoMJ;
    // The blocks start at 13, so the hands start at 13 + 4 * 158 = 645 or 13 + 4 * 195 = 793. A
    // change to one number must carry through to the others.
    const size_t blockSize = reredo ? 195 : 158;
    const size_t handAt = reredo ? 793 : 645, slots = reredo ? 17 : 14;
    Bytes b(reredo ? 945 : 785, 0);
    poke(b, 0, e.endKind);
    poke(b, 4, e.winner);
    poke(b, 8, e.payer);
    b[12] = e.chengbao;
    for (size_t c = 0; c < 4; ++c) {
        const size_t at = 13 + c * blockSize;
        const TileEnd::Block& k = e.block[c];
        for (size_t j = 0; j < k.groups.size() && j < 5; ++j) {
            const size_t g0 = at + j * 26;
            const TileEnd::Group& gr = k.groups[j];
            poke(b, g0, gr.provider);
            for (size_t t = 0; t < gr.cards.size() && t < 4; ++t)
                b[g0 + 2 + t] = gr.cards[t];
            poke(b, g0 + 6, static_cast<int32_t>(gr.cards.size()));
            poke(b, g0 + 10, gr.kind);
            poke(b, g0 + 14, gr.extra);
            poke(b, g0 + 18, gr.concealed);
            poke(b, g0 + 22, gr.points);
        }
        // f walks through the rest of the block because the extra ReredoMJ fields move what
        // follows. The order of the names in the lists is the byte order in the record.
        size_t f = at + (reredo ? 156 : 130);
        for (uint8_t v : {k.zimo, k.duiduihu, k.hunyise, k.qingyise, k.ziyise})
            b[f++] = v;
        if (reredo)
            for (uint8_t v : {k.pinghu, k.gangshangkaihua, k.qiangganghu, k.fenghuiqi, k.tianhu, k.dihu, k.haidilaoyue})
                b[f++] = v;
        b[f++] = k.fengweiPG;
        poke(b, f, k.zfbpg);
        poke(b, f + 4, k.selfHua);
        b[f + 8] = k.hua4;
        b[f + 9] = k.hua8;
        f += 10;
        if (reredo) {
            poke(b, f, k.caishen);
            f += 4;
        }
        poke(b, f, k.flowers);
        poke(b, f + 8, k.text21);
        for (size_t t = 0; t < e.hand[c].size() && t < slots; ++t)
            b[handAt + c * slots + t] = e.hand[c][t];
        // The tail is placed from here, at 701 or 861. It takes 84 bytes, of which the 16 between
        // huShu and the scores stay zero, and so ends the record at 785 or 945.
        const size_t counts = handAt + 4 * slots;
        poke(b, counts + 4 * c, static_cast<int32_t>(e.hand[c].size()));
        poke(b, counts + 16 + 4 * c, e.huShu[c]);
        poke(b, counts + 48 + 8 * c, e.score[c]);
        b[counts + 80 + c] = e.bankrupt[c];
    }
    return b;
}

namespace {

size_t HeaderSize(Game g) { return g == Game::ReredoMJ ? 47 : 46; }

void sceneHeader(Game g, Bytes& b, const Scene& s) {
    // Only ReredoMJ has caishen between cellScore and banker, which moves every later field by
    // one. HeaderSize has to agree with this shift.
    const size_t shift = g == Game::ReredoMJ ? 1 : 0;
    poke(b, 0, s.cellScore);
    if (shift) b[8] = s.caishen;
    poke(b, 8 + shift, s.banker);
    for (int i = 0; i < 4; ++i) {
        poke(b, 10 + shift + 4 * i, s.dice[i]);
        b[26 + shift + i] = s.trustee[i];
        poke(b, 30 + shift + 4 * i, s.friendScore[i]);
    }
}

// Both offsets count from the start of the buffer, so callers add the header size. The counts come
// from handCounts, not from the rows, so a chair can have 13 cards counted while its row is left
// empty.
void hands(Game g, Bytes& b, size_t at, size_t countsAt, const Scene& s) {
    const size_t h = static_cast<size_t>(HandSlots(g));
    for (int c = 0; c < 4; ++c) {
        for (size_t i = 0; i < s.hands[c].size() && i < h; ++i)
            b[at + c * h + i] = s.hands[c][i];
        b[countsAt + c] = s.handCounts[c];
    }
}

} // namespace

Bytes sceneFree(int64_t cellScore) {
    Bytes b(8);
    poke(b, 0, cellScore);
    return b;
}

Bytes sceneStart(Game g, const Scene& s) {
    const size_t hdr = HeaderSize(g), h = static_cast<size_t>(HandSlots(g));
    Bytes b(hdr + 4 * h + 4, 0);
    sceneHeader(g, b, s);
    hands(g, b, hdr, hdr + 4 * h, s);
    return b;
}

Bytes scenePlay(Game g, const Scene& s) {
    // Offsets count from the end of the header, except size, which is the whole record. The rows
    // below are positional, so they must follow the order of these members.
    struct At {
        size_t size, hands, counts, outChair, outCard, discards, discardSlots, discardCounts, zuhe, zuheSlots,
            zuheCounts, masks, second, last, hu, wall, back, buhua, done, outTimes, last5, flowers, flowerSlots;
    };
    // Marks a field the game's record does not have. Zero can serve because offset 0 is taken by
    // current in every layout.
    constexpr size_t no = 0;
    const At flower = {1604, 2, 86, 90, 92, 93, 136, 637, 689, 10, 1489, 1505, no, 1509, no, 1525, no, 1529, 1545,
                       1546, no, no, 0};
    At at = flower;
    if (g == Game::ReredoWH) {
        at.size = 1608;
        at.last5 = 1550;
    } else if (g == Game::RaduzovMJ) {
        at = {1263, 2, 58, 62, 64, 65, 144, 641, 657, 4, 1009, 1025, 1029, 1033, 1049, 1065, 1069, no, no, no, no,
              1081, 8};
    } else if (g == Game::ReredoMJ) {
        at = {1396, 2, 70, 74, 76, 77, 136, 621, 637, 5, 1077, 1093, 1097, 1101, 1117, 1133, 1137, no, no, no, no,
              1149, 12};
    }
    const size_t hdr = HeaderSize(g);
    Bytes b(at.size, 0);
    sceneHeader(g, b, s);
    const size_t o = hdr;
    poke(b, o, s.current);
    hands(g, b, o + at.hands, o + at.counts, s);
    poke(b, o + at.outChair, s.outChair);
    b[o + at.outCard] = s.outCard;
    for (int c = 0; c < 4; ++c) {
        // The loops over discards, combos and flowers check no limit, so the scene must keep to
        // the slots in the table and to four cards a combo; one discard too many would land in the
        // next chair's row.
        for (size_t i = 0; i < s.discards[c].size(); ++i)
            b[o + at.discards + c * at.discardSlots + i] = s.discards[c][i];
        poke(b, o + at.discardCounts + 4 * c, static_cast<int32_t>(s.discards[c].size()));
        const size_t width = IsFlowerGame(g) ? 20 : 22;
        for (size_t j = 0; j < s.combos[c].size(); ++j) {
            const Scene::Combo& z = s.combos[c][j];
            const size_t zat = o + at.zuhe + (c * at.zuheSlots + j) * width;
            if (IsFlowerGame(g)) {
                poke(b, zat, z.logic);
                for (size_t k = 0; k < z.cards.size(); ++k)
                    b[zat + 4 + k] = z.cards[k];
                poke(b, zat + 8, static_cast<int32_t>(z.cards.size()));
            } else {
                poke(b, zat, z.provider);
                for (size_t k = 0; k < z.cards.size(); ++k)
                    b[zat + 2 + k] = z.cards[k];
                poke(b, zat + 6, static_cast<int32_t>(z.cards.size()));
                poke(b, zat + 10, z.kind);
            }
        }
        poke(b, o + at.zuheCounts + 4 * c, static_cast<int32_t>(s.combos[c].size()));
        b[o + at.masks + c] = s.masks[c];
        poke(b, o + at.last + 4 * c, s.lastActions[c]);
        if (IsFlowerGame(g)) {
            poke(b, o + at.buhua + 4 * c, s.buhuaCounts[c]);
        } else {
            b[o + at.second + c] = s.chiKinds[c];
            poke(b, o + at.hu + 4 * c, s.huShu[c]);
            for (size_t j = 0; j < s.flowers[c].size(); ++j)
                poke(b, o + at.flowers + (c * at.flowerSlots + j) * 4, s.flowers[c][j]);
        }
    }
    poke(b, o + at.wall, s.wallTaken);
    if (IsFlowerGame(g)) {
        b[o + at.done] = s.buhuaDone;
        poke(b, o + at.outTimes, s.outTimes);
    } else {
        poke(b, o + at.back, s.wallBack);
        poke(b, o + at.back + 4, s.kongBack);
        poke(b, o + at.back + 8, s.flowerBack);
    }
    if (at.last5) {
        b[o + at.last5] = s.last5;
        poke(b, o + at.last5 + 1, s.last5Chair);
        b[o + at.last5 + 3] = s.last5Card;
    }
    // Placed from the end of the whole record, not from o, so the table needs no entry for it.
    poke(b, at.size - 4, s.seconds);
    return b;
}

} // namespace qmtest::wild
