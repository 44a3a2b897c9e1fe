/*
 * Turns raw message bytes into records, accepting one just when its size and the checked fields
 * hold. A reader with field checks of its own copies the bytes into a local record, tests that,
 * and assigns `out` last, so a refusal leaves the caller's record as it was. The copy has to come
 * first in the condition, because the local record holds no values until it succeeds. Where a
 * count and its tiles are both checked here, the count comes first, so the scan stays inside its
 * array.
 */
#include "games/mahjong/rereza/xjmj_messages.h"

#include "games/mahjong/common/mj_tiles.h"

namespace xjmj {
namespace {

using mjt::CopyRecord;
using mjt::IsTableChair;

// The first `need` bytes of a record whose tail the server may leave off; the rest reads as zeros.
template <class T> bool CopyFront(const void* data, uint16_t size, T& out, uint16_t need) {
    // A longer message is accepted, but just `need` bytes are taken from it. The last test keeps
    // the copy inside `out`.
    if (data == nullptr || size < need || need > sizeof(T)) return false;
    // Zeroing first gives the fields past `need` a known value: a dice snapshot fills 22 of 37
    // bytes and leaves the rest 0.
    out = T{};
    std::memcpy(&out, data, need);
    return true;
}

bool Tile(uint8_t card, bool allowNone) { return mjt::IsTileByte(card, allowNone); }

bool Tiles(const uint8_t* cards, int count, bool allowNone = false) {
    for (int i = 0; i < count; ++i)
        if (!Tile(cards[i], allowNone)) return false;
    return true;
}

// A magic slot of a start or snapshot: a tile, or none (0 or 255).
bool Magic(const uint8_t magic[2]) {
    for (int k = 0; k < 2; ++k)
        if (magic[k] != 0 && magic[k] != 0xFF && !mahjong::tiles::IsValidCard(magic[k])) return false;
    return true;
}

// `rows` is a two-dimensional array seen as one run of bytes, `stride` apart per chair: with a
// stride of 8, chair 2 starts at byte 16. Chairs at or beyond `players` are not looked at.
bool Rows(const uint8_t counts[kChairs], const uint8_t* rows, int stride, int capacity, uint16_t players) {
    for (int c = 0; c < kChairs && c < players; ++c) {
        if (counts[c] > capacity) return false;
        if (!Tiles(rows + c * stride, counts[c])) return false;
    }
    return true;
}

bool HandCounts(const uint8_t counts[kChairs], uint16_t players) {
    for (int c = 0; c < kChairs && c < players; ++c)
        if (counts[c] > kMaxHand) return false;
    return true;
}

// The own hand of a snapshot or a start: tiles up to the count; the rest is not read.
// `watched`: a looker's hand, which a server may leave zero (a zero tile is a back).
bool OwnHand(uint8_t count, const uint8_t* tiles, bool watched = false) {
    return count <= kMaxHand && Tiles(tiles, count, watched);
}

// A weave kept on the table: a weave kind, a real centre, a chair that gave it, and tiles that are tiles
// (a recycled tile carries its mark; a weave of three has 0 in its fourth place).
bool Weave(const tagWeaveItemXJ& w, uint16_t players) {
    const uint8_t kind = w.cbWeaveKind;
    // The mask refuses bits above the five weave bits, so 0x30 fails on 0x20; the last test wants
    // one kind, not several combined in the byte.
    if (kind == 0 || (kind & ~0x1F) != 0 || !mjt::IsSingleWeaveKind(kind)) return false;
    if (!mahjong::tiles::IsValidCard(w.cbCenterCard) || !IsTableChair(w.wProvideUser, players, false)) return false;
    for (int k = 0; k < 4; ++k)
        if (!Tile(static_cast<uint8_t>(w.cbCardData[k] & ~mahjong::kTileMark), k == 3)) return false;
    return true;
}

} // namespace

bool ReadGameConfig(const void* data, uint16_t size, RereZa_CMD_S_GameConfig& out) {
    return CopyRecord(data, size, out);
}

bool ReadGameStart(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_GameStart& out) {
    RereZa_CMD_S_GameStart r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.bankerChair, players, false) || !Magic(r.magicCard)) return false;
    out = r;
    return true;
}

bool ReadStartSend(const void* data, uint16_t size, RereZa_CMD_S_StartSend& out) {
    return mjt::ReadStartSend(data, size, out);
}

bool ReadReplaceCard(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_ReplaceCard& out) {
    RereZa_CMD_S_ReplaceCard r;
    // The count bound has to stand before the next test, which reads that many bytes from two
    // arrays of 8.
    if (!CopyRecord(data, size, r) || !IsTableChair(r.chair, players, false) || r.count > kMaxFlowers) return false;
    // Another chair's new tiles may be hidden (0); the flowers laid out are always shown.
    if (!Tiles(r.newCards, r.count, true) || !Tiles(r.flowers, r.count)) return false;
    out = r;
    return true;
}

bool ReadStartOut(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StartOut& out) {
    RereZa_CMD_S_StartOut r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.currentChair, players, false) || !HandCounts(r.handCount, players))
        return false;
    // The reader is not told which chair is one's own, so it cannot pick a count from handCount;
    // the 14 slots are all checked, with 0 allowed for an empty one.
    if (!Tiles(r.ownHand, kMaxHand, true) || !Rows(r.flowerCount, &r.flowers[0][0], kMaxFlowers, kMaxFlowers, players))
        return false;
    out = r;
    return true;
}

bool ReadSendCard(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_SendCard& out) {
    RereZa_CMD_S_SendCard r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.currentChair, players, false) || !Tile(r.card, true)) return false;
    out = r;
    return true;
}

bool ReadOperateNotify(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_OperateNotify& out) {
    RereZa_CMD_S_OperateNotify r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.resumeChair, players, true) || !Tile(r.operateCard, true)) return false;
    out = r;
    return true;
}

bool ReadOperateResult(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_OperateResult& out) {
    RereZa_CMD_S_OperateResult r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.operateChair, players, false)) return false;
    // "Nobody operated" may come without a provider; a weave needs a real one.
    const bool weave = (r.operateCode & 0x1F) != 0;
    // The last argument allows 0xFFFF: a code of 0 gives `weave` false and may lack a provider,
    // while 0x08 needs a real chair.
    if (!IsTableChair(r.provideChair, players, !weave)) return false;
    if (weave) {
        if (!mjt::IsSingleWeaveKind(r.operateCode) || r.weaveIndex >= kMaxWeaves) return false;
        // The first tile must be present; the other three may be 0, as the fourth is in a weave of
        // three.
        if (!Tile(r.cards[0], false) || !Tiles(r.cards + 1, 3, true)) return false;
    }
    out = r;
    return true;
}

bool ReadHuResult(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_HuResult& out) {
    RereZa_CMD_S_HuResult r;
    // A win needs a real winner and a real provider; the tile alone may be 0.
    if (!CopyRecord(data, size, r) || !IsTableChair(r.winner, players, false) || !IsTableChair(r.provideChair, players, false) ||
        !Tile(r.huCard, true))
        return false;
    out = r;
    return true;
}

bool ReadGameEnd(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_GameEnd& out) {
    RereZa_CMD_S_GameEnd r;
    // Unlike a hu result, a round may end with no winner and no provider, so 0xFFFF passes for
    // both.
    if (!CopyRecord(data, size, r) || !IsTableChair(r.winner, players, true) || !IsTableChair(r.provideChair, players, true) ||
        !Tile(r.huCard, true) || !mjt::AreHands(r.handCount, r.hands, players))
        return false;
    out = r;
    return true;
}

bool ReadRecycleMagic(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_RecycleMagic& out) {
    RereZa_CMD_S_RecycleMagic r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.chair, players, false) || !Tile(r.realCard, false)) return false;
    // Position 0 is refused because a recycle choice covers positions 1 to 3. The two indexes must
    // fit 4 weaves and 14 hand slots.
    if (r.position < 1 || r.position > 3 || r.weaveIndex >= kMaxWeaves || r.handIndex >= kMaxHand) return false;
    if (!Tile(r.operateCard, true)) return false;
    out = r;
    return true;
}

bool ReadStatusFree(const void* data, uint16_t size, RereZa_CMD_S_StatusFree& out) {
    return CopyRecord(data, size, out);
}

namespace {

// Shared by the dice and deal snapshots, which fill the same record. Both fields lie within the
// first 22 bytes, so the short form has them too.
bool StartPart(const RereZa_CMD_S_StatusDeal& r, uint16_t players) {
    return IsTableChair(r.bankerChair, players, false) && Magic(r.magicCard);
}

} // namespace

bool ReadStatusDice(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusDeal& out) {
    RereZa_CMD_S_StatusDeal r;
    if (!CopyFront(data, size, r, kStatusDiceSize) || !StartPart(r, players)) return false;
    out = r;
    return true;
}

bool ReadStatusDeal(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusDeal& out,
                    bool watched) {
    RereZa_CMD_S_StatusDeal r;
    if (!CopyRecord(data, size, r) || !StartPart(r, players) || !OwnHand(r.ownCount, r.ownHand, watched)) return false;
    out = r;
    return true;
}

bool ReadStatusFlower(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusFlower& out,
                      bool watched) {
    RereZa_CMD_S_StatusFlower r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.bankerChair, players, false) || !IsTableChair(r.flowerChair, players, true) ||
        !Magic(r.magicCard) || !OwnHand(r.ownCount, r.ownHand, watched) ||
        !Rows(r.flowerCount, &r.flowers[0][0], kMaxFlowers, kMaxFlowers, players))
        return false;
    out = r;
    return true;
}

bool ReadStatusPlay(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusPlay& out) {
    RereZa_CMD_S_StatusPlay r;
    // As in ReadStartOut, the whole own hand is checked with 0 allowed, since nothing passed in
    // says which chair is one's own.
    if (!CopyRecord(data, size, r) || !IsTableChair(r.bankerChair, players, false) || !IsTableChair(r.currentChair, players, true) ||
        !IsTableChair(r.outCardChair, players, true) || !Magic(r.magicCard) || !Tile(r.offerCard, true) ||
        !Tile(r.outCard, true) || !HandCounts(r.handCount, players) || !Tiles(r.ownHand, kMaxHand, true))
        return false;
    if (!Rows(r.discardCount, &r.discards[0][0], kMaxDiscards, kMaxDiscards, players) ||
        !Rows(r.flowerCount, &r.flowers[0][0], kMaxFlowers, kMaxFlowers, players))
        return false;
    for (int c = 0; c < kChairs && c < players; ++c) {
        // The bound comes before the inner loop, which would otherwise index past the 4 records of
        // a chair.
        if (r.weaveCount[c] > kMaxWeaves) return false;
        for (int j = 0; j < r.weaveCount[c]; ++j)
            if (!Weave(r.weaves[c][j], players)) return false;
    }
    out = r;
    return true;
}

bool ReadOperateCard(const void* data, uint16_t size, RereZa_CMD_C_OperateCard& out) {
    return CopyRecord(data, size, out);
}

bool ReadClientRecycleMagic(const void* data, uint16_t size, RereZa_CMD_C_RecycleMagic& out) {
    return CopyRecord(data, size, out);
}

} // namespace xjmj
