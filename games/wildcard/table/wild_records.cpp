/*
 * Decodes the table's binary records into structs and refuses those with chairs, cards or counts
 * out of range. A reader walks the bytes strictly in record order, so the order of the read calls
 * is the format itself, and RecordShape says which fields and row widths a game has. Results are
 * built in a local and assigned to the caller's record after the last check, so a refused record
 * leaves it as it was. The snapshot readers share their header and hands steps, and their minimum
 * sizes are summed from the same shape.
 */
#include "games/wildcard/table/wild_records.h"

#include <algorithm>
#include <memory>

#include "core/net/wire.h"

namespace wildcard {
namespace {

// The loop trusts n, so callers bound a count taken from the record by its array first; a count of
// 0 passes with nothing looked at.
bool Cards(CardKind kind, const uint8_t* cards, int n, bool emptyOk) {
    for (int i = 0; i < n; ++i)
        if (!IsCard(kind, cards[i], emptyOk)) return false;
    return true;
}

bool CountIn(int32_t n, int32_t low, int32_t high) { return n >= low && n <= high; }

} // namespace

bool IsFlowerCard(uint8_t card, bool emptyOk) { return card == 0 ? emptyOk : card <= 117; }

// The high four bits are the colour and the low four the value: 0x19 is colour 1, value 9 and
// passes, while 0x1A and 0x38 fail. Byte 0 is an empty place, but any other byte with value 0,
// such as 0x10, is refused even with emptyOk.
bool IsTileByte(uint8_t tile, bool emptyOk) {
    if (tile == 0) return emptyOk;
    const uint8_t colour = tile >> 4, value = tile & 0x0F;
    if (value == 0) return false;
    if (colour <= 2) return value <= 9;
    if (colour == 3) return value <= 7;
    if (colour == 4) return value <= 8;
    return false;
}

bool IsCard(CardKind kind, uint8_t card, bool emptyOk) {
    return kind == CardKind::Flower ? IsFlowerCard(card, emptyOk) : IsTileByte(card, emptyOk);
}

bool ReadGameStart(const void* data, uint16_t size, const RecordShape& s, GameStart& out) {
    // The size is a minimum: a longer record is accepted and its tail is not read.
    if (size < s.startSize) return false;
    wire::Reader r(data, size);
    GameStart g;
    if (!r.i64(g.cellScore)) return false;
    if (s.kind == CardKind::Tile) {
        // These fields stand before the banker in tile records only, and the caishen byte only in
        // games that have one; reading it elsewhere would shift everything after it.
        if (!r.boolean(g.twoThrows) || !r.skip(2)) return false;
        if (s.caishen && !r.u8(g.caishen)) return false;
    }
    if (!r.u16(g.banker) || !r.array(g.dice, 4) || !r.bytes(g.hand, s.handSlots)) return false;
    // The banker must be a real seat, so the no-seat value fails here too.
    if (g.banker >= s.chairs) return false;
    // The faces are 0..5; the rules and the dice animations add one to them.
    for (int32_t d : g.dice)
        if (d < 0 || d > 5) return false;
    if (!Cards(s.kind, g.hand, s.handSlots, true)) return false;
    if (s.caishen && !IsTileByte(g.caishen, true)) return false;
    out = g;
    return true;
}

bool ReadSendCard(const void* data, uint16_t size, const RecordShape& s, SendCard& out) {
    wire::Reader r(data, size);
    SendCard c;
    // r.chair also lets the no-seat value through, which is why readers that need a seat compare
    // with kNoChair afterwards.
    if (!r.chair(c.chair, s.chairs) || !r.u8(c.card)) return false;
    if (s.kind == CardKind::Flower) {
        if (!r.boolean(c.xianhua)) return false;
    } else {
        // Tile records send this flag as a 32-bit number, where flower records have a one-byte
        // boolean; any nonzero value means the back.
        int32_t back = 0;
        if (!r.i32(back)) return false;
        c.fromBack = back != 0;
    }
    // The card is the own chair's only; the table checks it there.
    if (c.chair == kNoChair) return false;
    out = c;
    return true;
}

bool ReadTellOut(const void* data, uint16_t size, const RecordShape& s, uint16_t& chair) {
    wire::Reader r(data, size);
    uint16_t c;
    if (!r.chair(c, s.chairs) || c == kNoChair) return false;
    chair = c;
    return true;
}

namespace {
// Shared by the out-card and luopai readers. Unlike a dealt card, the card here must be a real
// one: byte 0 is refused.
bool ReadChairCard(const void* data, uint16_t size, const RecordShape& s, ChairCard& out, bool withFlag) {
    wire::Reader r(data, size);
    ChairCard c;
    if (!r.chair(c.chair, s.chairs) || !r.u8(c.card)) return false;
    if (withFlag && !r.u8(c.flag)) return false;
    if (c.chair == kNoChair || !IsCard(s.kind, c.card, false)) return false;
    out = c;
    return true;
}
} // namespace

bool ReadOutCard(const void* data, uint16_t size, const RecordShape& s, ChairCard& out) {
    return ReadChairCard(data, size, s, out, true);
}
bool ReadLuopai(const void* data, uint16_t size, const RecordShape& s, ChairCard& out) {
    return ReadChairCard(data, size, s, out, true);
}
bool ReadLast5Card(const void* data, uint16_t size, const RecordShape& s, ChairCard& out) {
    // The chair is only kept, never used: any value is taken.
    wire::Reader r(data, size);
    ChairCard c;
    if (!r.u16(c.chair) || !r.u8(c.card) || !IsCard(s.kind, c.card, false)) return false;
    out = c;
    return true;
}

bool ReadQiangGang(const void* data, uint16_t size, const RecordShape& s, uint16_t& chair) {
    // ReadTellOut reads just the chair, so the full record size has to be checked here.
    if (size < kQiangGangSize) return false;
    return ReadTellOut(data, size, s, chair);
}

bool ReadTaohua(const void* data, uint16_t size, const RecordShape&, Taohua& out) {
    wire::Reader r(data, size);
    Taohua t;
    // Any chair is taken: the table shows a chair's mark only when it sits at the table.
    if (!r.u16(t.chair) || !r.i32(t.choice)) return false;
    out = t;
    return true;
}

bool ReadTrustee(const void* data, uint16_t size, const RecordShape& s, Trustee& out) {
    if (size < kTrusteeSize) return false;
    wire::Reader r(data, size);
    Trustee t;
    // Chair 0xFFFF names no seat: the table changes nothing for it.
    if (!r.boolean(t.on) || !r.chair(t.chair, s.chairs)) return false;
    out = t;
    return true;
}

bool ReadTellOp(const void* data, uint16_t size, const RecordShape& s, TellOp& out) {
    wire::Reader r(data, size);
    TellOp t;
    if (!r.bytes(t.mask, 4)) return false;
    // Flower records end after the masks; for them chiKind and huShu keep their starting values.
    if (s.kind == CardKind::Tile && (!r.bytes(t.chiKind, 4) || !r.array(t.huShu, 4))) return false;
    out = t;
    return true;
}

bool ReadBuhua(const void* data, uint16_t size, const RecordShape& s, Buhua& out) {
    if (size < s.buhuaSize) return false;
    wire::Reader r(data, size);
    Buhua b;
    // The row width decides where count is found: ten replacements in a flower record, flowerSlots
    // in a tile record, which adds a second row of the same width for the flowers.
    const int places = s.kind == CardKind::Flower ? 10 : s.flowerSlots;
    if (!r.chair(b.chair, s.chairs) || b.chair == kNoChair) return false;
    if (s.kind == CardKind::Flower) {
        if (!r.skip(1) || !r.bytes(b.replacement, 10)) return false;
    } else if (!r.skip(4) || !r.bytes(b.replacement, places) || !r.bytes(b.flowers, places)) {
        return false;
    }
    if (!r.i32(b.count) || b.count < 0) return false;
    // count keeps the number sent, while used is what the rows can hold: with 8 places, a count of
    // 11 gives used 8. Loops over the rows must go by used.
    b.used = std::min(b.count, places);
    // The replacements reach the own hand only; the table checks them there (other chairs get zeros).
    if (s.kind == CardKind::Tile && !Cards(s.kind, b.flowers, b.used, false)) return false;
    out = b;
    return true;
}

bool ReadOpCard(const void* data, uint16_t size, const RecordShape& s, OpCard& out) {
    wire::Reader r(data, size);
    OpCard o;
    if (s.kind == CardKind::Flower) {
        if (!r.chair(o.chair, s.chairs) || !r.u8(o.code) || !r.bytes(o.out, 3) || !r.i32(o.outCount) ||
            !r.bytes(o.combo, 3) || !r.i32(o.comboCount))
            return false;
    } else {
        // Tile records add a provider and an extra byte and carry four-card arrays instead of
        // three. The provider may be no seat; the chair may not.
        if (!r.chair(o.chair, s.chairs) || !r.chair(o.provider, s.chairs) || !r.u8(o.code) || !r.u8(o.extra) ||
            !r.bytes(o.out, 4) || !r.i32(o.outCount) || !r.bytes(o.combo, 4) || !r.i32(o.comboCount))
            return false;
    }
    // The operation happened whatever its counts say; only the cards the arrays hold are taken.
    const int32_t held = s.kind == CardKind::Flower ? 3 : 4;
    o.outCount = std::min(o.outCount, held);
    // comboCount drives the card check below, so it is clamped at both ends: for flower cards 7
    // becomes 3, and -2 becomes 0.
    o.comboCount = std::clamp(o.comboCount, 0, held);
    if (o.chair == kNoChair) return false;
    // The leaving cards are the own hand's only (other chairs get zeros): a byte the own row does not hold
    // fails its removal there.
    if (!Cards(s.kind, o.combo, o.comboCount, false)) return false;
    out = o;
    return true;
}

bool ReadFlowerGameEnd(const void* data, uint16_t size, FlowerGameEnd& out) {
    if (size < kFlowerEndSize) return false;
    wire::Reader r(data, size);
    // Single reads are not tested in this function; r.ok() at the end decides whether all of them
    // succeeded, before anything reaches the caller.
    auto e = FlowerGameEnd{};
    r.i32(e.endKind);
    r.i32(e.winner);
    r.i32(e.yapo);
    r.bytes(e.taohua, 4);
    r.i32(e.winColour);
    r.array(e.count, 4);
    r.skip(16);
    r.i32(e.winPoints);
    r.array(e.dao2, 4);
    r.array(e.dao1, 4);
    r.array(e.dao4, 4);
    for (auto& chair : e.groups)
        for (FlowerEndGroup& g : chair) {
            r.skip(1);
            r.u32(g.colour);
            r.bytes(g.cards, 3);
            r.i32(g.count);
            r.i32(g.points);
            r.i32(g.reference);
            // The count is tested before the cards because it bounds the scan of the three-byte
            // array. After a failed read the test is left out, and r.ok() below refuses the
            // record.
            if (r.ok() && (!CountIn(g.count, 0, 3) || !Cards(CardKind::Flower, g.cards, g.count, true)))
                return false;
        }
    r.array(e.groupCount, 4);
    for (auto& row : e.loose)
        r.bytes(row, 21);
    r.array(e.looseCount, 4);
    r.array(e.score, 4);
    r.bytes(e.mark, 4);
    if (!r.ok()) return false;
    // The counts follow the rows in the record, so the rows can be checked only now. All four
    // chairs are checked, also those without a player.
    for (int c = 0; c < kChairs; ++c) {
        if (!CountIn(e.groupCount[c], 0, 21) || !CountIn(e.looseCount[c], 0, 21)) return false;
        if (!Cards(CardKind::Flower, e.loose[c], e.looseCount[c], true)) return false;
    }
    out = e;
    return true;
}

bool ReadTileGameEnd(const void* data, uint16_t size, bool reredo, TileGameEnd& out) {
    if (size < (reredo ? kReredoMJEndSize : kRaduzovEndSize)) return false;
    // Row width of the hands in the record and upper limit for handCount; it must agree with the
    // size chosen above.
    const int handSlots = reredo ? 17 : 14;
    wire::Reader r(data, size);
    auto e = TileGameEnd{};
    r.i32(e.endKind);
    r.i32(e.winner);
    r.i32(e.payer);
    r.u8(e.chengbao);
    for (TileEndBlock& b : e.block) {
        for (TileEndGroup& g : b.groups) {
            r.u16(g.provider);
            r.bytes(g.cards, 4);
            r.i32(g.count);
            r.i32(g.kind);
            r.i32(g.extra);
            r.i32(g.concealed);
            r.i32(g.points);
            if (r.ok() && (!CountIn(g.count, 0, 4) || !Cards(CardKind::Tile, g.cards, g.count, true))) return false;
        }
        // A Reredo block is 37 bytes longer than a Raduzov one: 26 skipped here, seven more marks
        // and the four-byte caishen. For Raduzov those fields keep their initial values.
        if (reredo) r.skip(26);
        r.u8(b.zimo);
        r.u8(b.duiduihu);
        r.u8(b.hunyise);
        r.u8(b.qingyise);
        r.u8(b.ziyise);
        if (reredo) {
            r.u8(b.pinghu);
            r.u8(b.gangshangkaihua);
            r.u8(b.qiangganghu);
            r.u8(b.fenghuiqi);
            r.u8(b.tianhu);
            r.u8(b.dihu);
            r.u8(b.haidilaoyue);
        }
        r.u8(b.fengweiPG);
        r.i32(b.zfbpg);
        r.i32(b.selfHua);
        r.u8(b.hua4);
        r.u8(b.hua8);
        if (reredo) r.i32(b.caishen);
        r.i32(b.flowers);
        r.skip(4);
        r.i32(b.text21);
    }
    for (auto& row : e.hand)
        r.bytes(row, handSlots);
    r.array(e.handCount, 4);
    r.array(e.huShu, 4);
    r.skip(16);
    r.array(e.score, 4);
    r.bytes(e.bankrupt, 4);
    if (!r.ok()) return false;
    for (int c = 0; c < kChairs; ++c)
        if (!CountIn(e.handCount[c], 0, handSlots) || !Cards(CardKind::Tile, e.hand[c], e.handCount[c], true))
            return false;
    out = e;
    return true;
}

// Score 8, banker 2, dice 16, trustee marks 4 and friend scores 16 make 46; the caishen byte makes
// 47. Must match ReadSnapshotHeader.
uint16_t SnapshotHeaderSize(const RecordShape& s) { return s.caishen ? 47 : 46; }

// With 14 hand slots and no caishen this is 46 + 4 * 14 + 4 = 106 bytes.
uint16_t SnapshotStartSize(const RecordShape& s) {
    return static_cast<uint16_t>(SnapshotHeaderSize(s) + kChairs * s.handSlots + kChairs);
}

// The terms follow the reads of ReadSnapshotPlay, so a field added there needs its bytes here. For
// 14 hand, 4 zuhe, 8 flower and 144 discard slots the tile sum is 65 + 592 + 352 + 72 + 128 =
// 1209.
uint16_t SnapshotPlayBlockSize(const RecordShape& s) {
    const int hands = 2 + kChairs * s.handSlots + kChairs + 2 + 1;
    const int discards = kChairs * s.discardSlots + kChairs * 4;
    if (s.kind == CardKind::Flower)
        return static_cast<uint16_t>(hands + discards + WAHUA_LOGIC_COUNT + kChairs * s.zuheSlots * 20 + 16 + 4 +
                                     16 + 4 + 16 + 1 + 4 + (s.last5Card ? 4 : 0));
    return static_cast<uint16_t>(hands + discards + kChairs * s.zuheSlots * 22 + 16 + 4 + 4 + 16 + 16 + 16 +
                                 kChairs * s.flowerSlots * 4);
}

// The closing 8 bytes are the four skipped ones and the seconds. The 1209-byte block above gives
// 46 + 1209 + 8 = 1263.
uint16_t SnapshotPlaySize(const RecordShape& s) {
    return static_cast<uint16_t>(SnapshotHeaderSize(s) + SnapshotPlayBlockSize(s) + 8);
}

namespace {

bool ReadSnapshotHeader(wire::Reader& r, const RecordShape& s, Snapshot& o) {
    if (!r.i64(o.cellScore)) return false;
    if (s.caishen && !r.u8(o.caishen)) return false;
    if (!r.u16(o.banker) || !r.array(o.dice, 4) || !r.bytes(o.trustee, 4) || !r.array(o.friendScore, 4))
        return false;
    if (o.banker >= s.chairs || !IsTileByte(o.caishen, true)) return false;
    for (int32_t d : o.dice)
        if (d < 0 || d > 5) return false;
    return true;
}

// Reads all four rows and counts whatever the number of seats, so an unused row must also hold
// zeros or valid cards.
bool ReadSnapshotHands(wire::Reader& r, const RecordShape& s, Snapshot& o) {
    for (auto& hand : o.hands)
        if (!r.bytes(hand, s.handSlots) || !Cards(s.kind, hand, s.handSlots, true)) return false;
    if (!r.bytes(o.handCounts, kChairs)) return false;
    for (uint8_t n : o.handCounts)
        if (n > s.handSlots) return false;
    return true;
}

} // namespace

// Needs no shape, because the score comes first in every snapshot.
bool ReadSnapshotFree(const void* data, uint16_t size, int64_t& cellScore) {
    wire::Reader r(data, size);
    return r.i64(cellScore);
}

bool ReadSnapshotStart(const void* data, uint16_t size, const RecordShape& s, Snapshot& out) {
    if (size < SnapshotStartSize(s)) return false;
    wire::Reader r(data, size);
    // Built on the heap, which keeps the large struct off the stack. The whole struct is assigned
    // on success, so fields past the hands are overwritten in out as well.
    auto o = std::make_unique<Snapshot>();
    if (!ReadSnapshotHeader(r, s, *o) || !ReadSnapshotHands(r, s, *o)) return false;
    out = *o;
    return true;
}

// deck bounds the wall: the tiles taken from the front and from the back may not exceed it
// together. With a deck of 144 and 100 taken, wallBack may be at most 44.
bool ReadSnapshotPlay(const void* data, uint16_t size, const RecordShape& s, uint16_t deck, Snapshot& out) {
    if (size < SnapshotPlaySize(s)) return false;
    wire::Reader r(data, size);
    auto p = std::make_unique<Snapshot>();
    Snapshot& o = *p;
    const bool flower = s.kind == CardKind::Flower;
    // Both chairs may be no seat and outCard may be 0; the cards in hand and on the table may not
    // be out of range.
    if (!ReadSnapshotHeader(r, s, o) || !r.chair(o.current, s.chairs) || !ReadSnapshotHands(r, s, o) ||
        !r.chair(o.outChair, s.chairs) || !r.u8(o.outCard) || !IsCard(s.kind, o.outCard, true))
        return false;
    for (auto& row : o.discards)
        if (!r.bytes(row, s.discardSlots) || !Cards(s.kind, row, s.discardSlots, true)) return false;
    if (!r.array(o.discardCounts, kChairs)) return false;
    for (int32_t n : o.discardCounts)
        if (!CountIn(n, 0, s.discardSlots)) return false;
    if (flower) {
        if (!r.bytes(o.valueDiscarded, WAHUA_LOGIC_COUNT)) return false;
        for (auto& chair : o.zuhe)
            for (int j = 0; j < s.zuheSlots; ++j) {
                tagWahuaZuheLayout& z = chair[j];
                if (!r.i32(z.nLogicValue) || !r.bytes(z.cbCardData, 4) || !r.i32(z.nCardCount) ||
                    !r.bytes(z.cbReserved, 8))
                    return false;
            }
    } else {
        for (auto& chair : o.mjZuhe)
            for (int j = 0; j < s.zuheSlots; ++j) {
                tagWildMJZuheLayout& z = chair[j];
                // The 22-byte layout is packed, so its integers can lie unaligned and cannot be
                // handed to the reader by reference; plain locals take the values first.
                uint16_t provider = 0;
                int32_t count = 0, kind = 0, extra = 0, concealed = 0;
                if (!r.u16(provider) || !r.bytes(z.cbCardData, 4) || !r.i32(count) || !r.i32(kind) || !r.i32(extra) ||
                    !r.i32(concealed))
                    return false;
                z.wProvideUser = provider;
                z.nCardCount = count;
                z.nKind = kind;
                z.nExtra = extra;
                z.nConcealed = concealed;
            }
    }
    if (!r.array(o.zuheCounts, kChairs)) return false;
    for (int c = 0; c < kChairs; ++c) {
        // The count must fit the slots before it is used as a loop bound. Slots past it were read
        // to keep the position but are not checked.
        if (!CountIn(o.zuheCounts[c], 0, s.zuheSlots)) return false;
        for (int j = 0; j < o.zuheCounts[c]; ++j) {
            // The braces copy the packed field into a plain int32_t. A flower combination may
            // count 3 cards at most, although its array has four bytes.
            const int32_t cards = flower ? o.zuhe[c][j].nCardCount : int32_t{o.mjZuhe[c][j].nCardCount};
            const uint8_t* bytes = flower ? o.zuhe[c][j].cbCardData : o.mjZuhe[c][j].cbCardData;
            if (!CountIn(cards, 0, flower ? 3 : 4) || !Cards(s.kind, bytes, cards, true)) return false;
            if (!flower && o.mjZuhe[c][j].wProvideUser != kNoChair && o.mjZuhe[c][j].wProvideUser >= s.chairs)
                return false;
        }
    }
    if (!r.bytes(o.actions, kChairs)) return false;
    // chiKinds lies between actions and lastActions, in tile records only.
    if (!flower && !r.bytes(o.chiKinds, kChairs)) return false;
    if (!r.array(o.lastActions, kChairs)) return false;
    if (flower) {
        if (!r.i32(o.wallTaken) || !r.array(o.buhuaCounts, kChairs) || !r.u8(o.buhuaDone) || !r.i32(o.outTimes))
            return false;
        if (s.last5Card && (!r.u8(o.last5) || !r.u16(o.last5Chair) || !r.u8(o.last5Card) ||
                            !IsCard(s.kind, o.last5Card, true)))
            return false;
    } else {
        if (!r.array(o.huShu, kChairs) || !r.i32(o.wallTaken) || !r.i32(o.wallBack) || !r.i32(o.kongBack) ||
            !r.i32(o.flowerBack))
            return false;
        for (auto& row : o.flowers) {
            if (!r.array(row, s.flowerSlots)) return false;
            // Flowers arrive as 32-bit numbers and are range-checked before narrowing; otherwise
            // 0x141 would become 0x41 and pass as a tile.
            for (int j = 0; j < s.flowerSlots; ++j)
                if (row[j] < 0 || row[j] > 0xFF || !IsTileByte(static_cast<uint8_t>(row[j]), true)) return false;
        }
    }
    // The wall counter shows what is left of the deck.
    if (!CountIn(o.wallTaken, 0, deck) || !CountIn(o.wallBack, 0, deck - o.wallTaken)) return false;
    if (!r.skip(4) || !r.i32(o.seconds)) return false;
    out = o;
    return true;
}

} // namespace wildcard
