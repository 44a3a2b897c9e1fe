/*
 * Turns raw server records into structures the table can use and refuses malformed ones. Each
 * reader checks the pointer and size first and assigns its output last, from a local, after
 * whatever tests of chairs, counts and tiles it makes. Most decode through Bytes at fixed offsets,
 * while the configuration and the game end are copied straight into structures. The sizes are
 * minimums: a longer record is accepted and its tail ignored.
 */
#include "games/mahjong/zivized/zivized_mj_messages.h"

#include <cstring>

namespace mahjong {
namespace {

using mjt::kChairs;
using mjt::kNoChair;

// Little-endian fields of a record already known to be long enough.
struct Bytes {
    const uint8_t* p;
    uint8_t u8(int at) const { return p[at]; }
    // The shift binds tighter than the or, so the bytes 34 12 (hex) give 0x1234. Building the
    // value from single bytes also works at odd offsets, such as 21 and 23 in the play snapshot.
    uint16_t u16(int at) const { return static_cast<uint16_t>(p[at] | p[at + 1] << 8); }
    uint32_t u32(int at) const {
        // Each byte is widened before its shift; a top byte of 0x80 or more shifted by 24 as a
        // plain int would not fit the signed type.
        return static_cast<uint32_t>(p[at]) | static_cast<uint32_t>(p[at + 1]) << 8 |
               static_cast<uint32_t>(p[at + 2]) << 16 | static_cast<uint32_t>(p[at + 3]) << 24;
    }
    void copy(void* to, int at, int n) const { std::memcpy(to, p + at, static_cast<size_t>(n)); }
};

using mjt::IsTableChair;

// The count must already be bounded by the caller, because nothing here knows the length of the
// array. A count of 0 passes.
bool Tiles(const uint8_t* cards, int count, bool allowNone) {
    for (int i = 0; i < count; ++i)
        if (!mjt::IsTileByte(cards[i], allowNone)) return false;
    return true;
}

// Per-chair rows of the present chairs: each count within the row, its tiles real.
bool Rows(const uint8_t counts[kChairs], const uint8_t* rows, int stride, uint16_t players, bool allowNone) {
    for (int c = 0; c < kChairs && c < players; ++c)
        if (counts[c] > stride || !Tiles(rows + c * stride, counts[c], allowNone)) return false;
    return true;
}

} // namespace

bool ReadZivIzedGameConfig(const void* data, uint16_t size, mjt::MJ_CMD_S_GameConfig& out) {
    if (!data || size < kZivIzedConfigSize) return false;
    // Zeroed first, because the copy covers just the leading 14 bytes and whatever follows them in
    // the structure must read as zero.
    mjt::MJ_CMD_S_GameConfig r{};
    std::memcpy(&r, data, kZivIzedConfigSize);
    out = r;
    return true;
}

bool ReadZivIzedStartSend(const void* data, uint16_t size, mjt::MJ_WideStartSend& out, bool watched) {
    if (!data || size < 1) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    const uint8_t n = b.u8(0);
    // The record has a variable length: one count byte, then that many tiles, so 17 tiles need 18
    // bytes. The count is tested before the tiles are scanned, and the size before any of them is
    // touched.
    if (n > kZivIzedHand || size < 1 + n || !Tiles(b.p + 1, n, watched)) return false;
    mjt::MJ_WideStartSend r;
    r.count = n;
    b.copy(r.cards, 1, n);
    out = r;
    return true;
}

bool ReadZivIzedStartOut(const void* data, uint16_t size, uint16_t players, mjt::MJ_WideStartOut& out) {
    if (!data || size < kZivIzedStartOutSize) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    mjt::MJ_WideStartOut r;
    // Layout: chair at 0, hand counts at 2, own hand at 6, flower counts at 23, then four rows of
    // 20 flowers from 27, ending at 107.
    r.currentChair = b.u16(0);
    b.copy(r.handCount, 2, kChairs);
    b.copy(r.ownHand, 6, kZivIzedHand);
    b.copy(r.flowerCount, 23, kChairs);
    for (int c = 0; c < kChairs; ++c)
        b.copy(r.flowers[c], 27 + c * kZivIzedFlowers, kZivIzedFlowers);
    if (!IsTableChair(r.currentChair, players, false)) return false;
    for (int c = 0; c < kChairs && c < players; ++c) {
        if (r.handCount[c] > kZivIzedHand || r.flowerCount[c] > kZivIzedFlowers) return false;
        if (!Tiles(r.flowers[c], r.flowerCount[c], false)) return false;
    }
    out = r;
    return true;
}

bool ReadZivIzedHuResult(const void* data, uint16_t size, uint16_t players, mjt::HuShown& out) {
    if (!data || size < kZivIzedHuResultSize) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    mjt::HuShown r;
    r.provideChair = b.u16(0);
    r.huCard = b.u8(2);
    for (int c = 0; c < kChairs; ++c) {
        // Each array is stored whole for all chairs before the next one starts. For chair 2 the
        // value is at 7, the flags at 19, the hand count at 29 and the tiles at 65.
        r.value[c] = b.u16(3 + 2 * c);
        r.huFlags[c] = b.u32(11 + 4 * c);
        r.handCount[c] = b.u8(27 + c);
        b.copy(r.hands[c], 31 + c * kZivIzedHand, kZivIzedHand);
    }
    if (!IsTableChair(r.provideChair, players, true)) return false;
    for (int c = 0; c < kChairs && c < players; ++c)
        if (r.handCount[c] > kZivIzedHand || !Tiles(r.hands[c], r.handCount[c], true)) return false;
    out = r;
    return true;
}

bool ReadZivIzedGameEnd(const void* data, uint16_t size, uint16_t players, ZIVIZED_CMD_S_GameEnd& out) {
    if (!data || size < sizeof(ZIVIZED_CMD_S_GameEnd)) return false;
    ZIVIZED_CMD_S_GameEnd r;
    // The structure is packed, so its layout is the record's layout and one copy fills it.
    // Changing a field there changes what is read here. Unlike Bytes, this takes the numbers in
    // the byte order of the machine.
    std::memcpy(&r, data, sizeof r);
    if (!IsTableChair(r.provideChair, players, true) || !IsTableChair(r.chengbaoChair, players, true)) return false;
    if (!Rows(r.handCount, &r.hands[0][0], kZivIzedHand, players, true)) return false;
    out = r;
    return true;
}

bool ReadZivIzedStatusDeal(const void* data, uint16_t size, uint16_t players, mjt::MJ_WideStatusDeal& out,
                           bool watched) {
    if (!data || size < kZivIzedStatusDealSize) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    mjt::MJ_WideStatusDeal r;
    // Byte 9 is not decoded here: the scene reads the opened tile from it once this reader has
    // accepted the record.
    r.head.showBaseScore = b.u8(0);
    r.head.bankerChair = b.u16(2);
    b.copy(r.head.dice, 4, 4);
    r.head.taskNumber = b.u8(8);
    r.head.diceDone = b.u8(12);
    r.ownCount = b.u8(13);
    b.copy(r.ownHand, 14, kZivIzedHand);
    b.copy(r.trustee, 31, kChairs);
    if (!IsTableChair(r.head.bankerChair, players, false)) return false;
    if (r.ownCount > kZivIzedHand || !Tiles(r.ownHand, r.ownCount, watched)) return false;
    out = r;
    return true;
}

bool ReadZivIzedStatusFlower(const void* data, uint16_t size, uint16_t players, mjt::MJ_WideStatusFlower& out,
                             bool watched) {
    if (!data || size < kZivIzedStatusFlowerSize) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    mjt::MJ_WideStatusFlower r;
    r.showBaseScore = b.u8(0);
    // The opened tile is byte 10 in this snapshot and is again left to the scene.
    r.bankerChair = b.u16(2);
    r.flowerChair = b.u16(4);
    b.copy(r.dice, 6, 4);
    r.taskNumber = b.u8(11);
    r.leftCount = b.u8(14);
    r.ownCount = b.u8(15);
    b.copy(r.ownHand, 16, kZivIzedHand);
    b.copy(r.flowerCount, 33, kChairs);
    for (int c = 0; c < kChairs; ++c)
        b.copy(r.flowers[c], 37 + c * kZivIzedFlowers, kZivIzedFlowers);
    if (!IsTableChair(r.bankerChair, players, false) || !IsTableChair(r.flowerChair, players, true)) return false;
    if (r.ownCount > kZivIzedHand || !Tiles(r.ownHand, r.ownCount, watched)) return false;
    if (!Rows(r.flowerCount, &r.flowers[0][0], kZivIzedFlowers, players, false)) return false;
    out = r;
    return true;
}

bool ReadZivIzedStatusPlay(const void* data, uint16_t size, uint16_t players, uint16_t own,
                           mjt::MJ_WideStatusPlay& out, bool watched) {
    if (!data || size < kZivIzedStatusPlaySize) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    mjt::MJ_WideStatusPlay r;
    r.showBaseScore = b.u8(0);
    b.copy(r.dice, 2, 4);
    r.bankerChair = b.u16(6);
    r.currentChair = b.u16(8);
    r.flowerChair = b.u16(10);
    // Byte 12, just before this one, is the opened tile, which the scene reads itself.
    r.taskNumber = b.u8(13);
    r.leftCount = b.u8(14);
    r.enterBao = b.u8(17);
    r.ownTurnAnswer = b.u8(18);
    r.offerCard = b.u8(19);
    r.offerMask = b.u8(20);
    r.offerTai = b.u16(21);
    r.outCardChair = b.u16(23);
    r.outCard = b.u8(25);
    b.copy(r.discardCount, 26, kChairs);
    for (int c = 0; c < kChairs; ++c)
        b.copy(r.discards[c], 30 + c * mjt::kMaxSnapshotDiscards, mjt::kMaxSnapshotDiscards);
    b.copy(r.handCount, 286, kChairs);
    b.copy(r.ownHand, 290, kZivIzedHand);
    // Own hand fills 290 to 306 and byte 307 is passed over, so the flower counts start at 308.
    b.copy(r.flowerCount, 308, kChairs);
    for (int c = 0; c < kChairs; ++c)
        b.copy(r.flowers[c], 312 + c * kZivIzedFlowers, kZivIzedFlowers);
    b.copy(r.weaveCount, 392, kChairs);
    for (int c = 0; c < kChairs; ++c)
        for (int j = 0; j < kZivIzedWeaves; ++j)
            b.copy(&r.weaves[c][j], 396 + (c * kZivIzedWeaves + j) * 6, 6);
    r.elapsedMs = b.u32(516);
    b.copy(r.trustee, 520, kChairs);

    if (!IsTableChair(r.bankerChair, players, false) || !IsTableChair(r.currentChair, players, true) ||
        !IsTableChair(r.flowerChair, players, true) || !IsTableChair(r.outCardChair, players, true))
        return false;
    if (!mjt::IsTileByte(r.outCard, true) || !mjt::IsTileByte(r.offerCard, true)) return false;
    if (!Rows(r.discardCount, &r.discards[0][0], mjt::kMaxSnapshotDiscards, players, false) ||
        !Rows(r.flowerCount, &r.flowers[0][0], kZivIzedFlowers, players, false))
        return false;
    for (int c = 0; c < kChairs && c < players; ++c) {
        // Both limits must hold before the loop below, which uses weaveCount as its bound over a
        // row of five.
        if (r.handCount[c] > kZivIzedHand || r.weaveCount[c] > kZivIzedWeaves) return false;
        for (int j = 0; j < r.weaveCount[c]; ++j) {
            const WeaveItemNamed& w = r.weaves[c][j];
            // A weave needs at least one of the low five bits of its kind, a kind accepted as
            // single, a real centre tile and a providing chair at the table. Slots beyond the
            // chair's count are not looked at.
            if ((w.weaveKind & 0x1F) == 0 || !mjt::IsSingleWeaveKind(w.weaveKind) ||
                !mjt::IsTileByte(w.centreCard, false) || !IsTableChair(w.provideUser, players, false))
                return false;
        }
    }
    // The own hand has no separate count in this record, so its length is the own chair's entry in
    // handCount. The two chair tests come first because `own` indexes that array.
    if (own < players && own < kChairs &&
        (r.handCount[own] > kZivIzedHand || !Tiles(r.ownHand, r.handCount[own], watched)))
        return false;
    out = r;
    return true;
}

} // namespace mahjong
