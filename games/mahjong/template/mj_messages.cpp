/*
 * Turns raw server records into typed structs and checks them before the scenes use them. Each
 * reader works on a copy or on the raw bytes and writes its output only after its checks have
 * passed, so a refused record leaves the caller's struct as it was. The small helpers at the top
 * hold the shared rules for chairs, tiles, counted rows and hands; counts are bounded before they
 * are used to walk an array. The Widen overloads then carry the records over into the wide forms,
 * field by field or by array, without checking anything again.
 */
#include "games/mahjong/template/mj_messages.h"

#include <cstddef>
#include <cstring>

#include "games/mahjong/common/mj_tiles.h"

namespace mjt {
namespace {

// Takes the first sizeof(T) bytes and ignores what follows, so a longer record still reads while a
// shorter one is refused. memcpy also frees the source from any alignment need; T must be a plain,
// trivially copyable type.
template <class T> bool Copy(const void* data, uint16_t size, T& out) {
    if (data == nullptr || size < sizeof(T)) return false;
    std::memcpy(&out, data, sizeof(T));
    return true;
}

// kNoChair is settled first, as it would fail the range test. Both limits are needed: `players`
// says who sits at the table, kChairs how long the records' arrays are.
bool Chair(uint16_t chair, uint16_t players, bool allowNone) {
    if (chair == kNoChair) return allowNone;
    return chair < players && chair < kChairs;
}

// Zero is refused here, unlike in Hands. The caller must have bounded `count` by the array's
// length; a count of zero passes.
bool Tiles(const uint8_t* cards, int count) {
    for (int i = 0; i < count; ++i)
        if (!IsTileByte(cards[i], false)) return false;
    return true;
}

// Counts of the present chairs within `capacity`, their first tiles real tiles.
bool Rows(const uint8_t* counts, const uint8_t* rows, int stride, int capacity, uint16_t players) {
    // Chairs beyond `players` are not looked at, so leftovers in their rows do not refuse the
    // record.
    for (int c = 0; c < kChairs && c < players; ++c) {
        // Comes before Tiles, which would otherwise read past the row; a count equal to the
        // capacity is still good.
        if (counts[c] > capacity) return false;
        // The rows lie flat, one every `stride` bytes: with a stride of 20, chair 2 starts at byte
        // 40.
        if (!Tiles(rows + c * stride, counts[c])) return false;
    }
    return true;
}

// `watched`: a looker's hand, which a server may leave zero (a zero tile is a back).
bool OwnHand(uint8_t count, const uint8_t* tiles, bool watched) {
    // The count is refused before the loop uses it as an index limit.
    if (count > kMaxHand) return false;
    for (int i = 0; i < count; ++i)
        if (!IsTileByte(tiles[i], watched)) return false;
    return true;
}

// Zero tiles pass for every chair, since a hand may come as backs; only the first counts[c] tiles
// of a present chair are checked.
bool Hands(const uint8_t counts[kChairs], const uint8_t hands[kChairs][kMaxHand], uint16_t players) {
    for (int c = 0; c < kChairs && c < players; ++c) {
        if (counts[c] > kMaxHand) return false;
        for (int i = 0; i < counts[c]; ++i)
            if (!IsTileByte(hands[c][i], true)) return false;
    }
    return true;
}

} // namespace

bool IsTableChair(uint16_t chair, uint16_t players, bool allowNone) { return Chair(chair, players, allowNone); }

bool AreHands(const uint8_t counts[kChairs], const uint8_t hands[kChairs][kMaxHand], uint16_t players) {
    return Hands(counts, hands, players);
}

bool AreTiles(const uint8_t* cards, int count) { return Tiles(cards, count); }

// Clearing the lowest set bit of the low five leaves zero when at most one was set: 0x04 & 0x03 is
// 0 and passes, 0x06 & 0x05 is 0x04 and fails. A code with none of these bits passes too, so a
// caller that needs a weave must test for zero itself, as ReadStatusPlay does.
bool IsSingleWeaveKind(uint8_t code) {
    const uint8_t weave = code & 0x1F;
    return (weave & (weave - 1)) == 0;
}

// Zero is decided by the caller's flag alone and never reaches IsValidCard.
bool IsTileByte(uint8_t card, bool allowNone) {
    if (card == 0) return allowNone;
    return mahjong::tiles::IsValidCard(card);
}

bool ReadGameConfig(const void* data, uint16_t size, MJ_CMD_S_GameConfig& out) {
    return Copy(data, size, out);
}

// Reads into a local first, so a bad banker chair leaves `out` unchanged; the readers below follow
// the same pattern.
bool ReadGameStart(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_GameStart& out) {
    MJ_CMD_S_GameStart r;
    if (!Copy(data, size, r) || !Chair(r.bankerChair, players, false)) return false;
    out = r;
    return true;
}

namespace {

// The record has variable length: a count byte, then that many tiles. 13 tiles need a size of at
// least 14, and the fixed-size Copy would refuse such a short record.
bool ReadDeal(const void* data, uint16_t size, MJ_CMD_S_StartSend& out, bool watched) {
    if (data == nullptr || size < 1) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const uint8_t count = p[0];
    if (count > kMaxHand || size < 1 + count) return false;
    for (int i = 0; i < count; ++i)
        if (!IsTileByte(p[1 + i], watched)) return false;
    // Reset only after the checks, so that tiles from an earlier deal do not remain behind the new
    // count.
    out = MJ_CMD_S_StartSend{};
    out.count = count;
    std::memcpy(out.cards, p + 1, count);
    return true;
}

} // namespace

// The player's own deal must name real tiles; a zero tile refuses the whole record.
bool ReadStartSend(const void* data, uint16_t size, MJ_CMD_S_StartSend& out) {
    return ReadDeal(data, size, out, false);
}

// A looker's deal may hold zero tiles, which stand for backs.
bool ReadWatchedStartSend(const void* data, uint16_t size, MJ_CMD_S_StartSend& out) {
    return ReadDeal(data, size, out, true);
}

bool ReadStartOut(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StartOut& out) {
    MJ_CMD_S_StartOut r;
    if (!Copy(data, size, r) || !Chair(r.currentChair, players, false)) return false;
    for (int c = 0; c < kChairs && c < players; ++c) {
        // Both counts are bounded first because the flower count then steers Tiles through a row
        // of kMaxFlowers.
        if (r.handCount[c] > kMaxHand || r.flowerCount[c] > kMaxFlowers) return false;
        if (!Tiles(r.flowers[c], r.flowerCount[c])) return false;
    }
    out = r;
    return true;
}

bool ReadOutCard(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OutCard& out) {
    MJ_CMD_S_OutCard r;
    if (!Copy(data, size, r) || !Chair(r.chair, players, false) || !IsTileByte(r.card, false)) return false;
    out = r;
    return true;
}

bool ReadSendCard(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_SendCard& out) {
    return ReadSendCardUpTo(data, size, players, kMaxHand, out);
}

// The flower chair may be kNoChair and the card zero, but the current chair must be real.
// `maxHand` limits the hand count carried in the record; ReadSendCard passes kMaxHand.
bool ReadSendCardUpTo(const void* data, uint16_t size, uint16_t players, uint8_t maxHand, MJ_CMD_S_SendCard& out) {
    MJ_CMD_S_SendCard r;
    if (!Copy(data, size, r) || !Chair(r.currentChair, players, false) ||
        !Chair(r.flowerChair, players, true))
        return false;
    if (!IsTileByte(r.card, true) || r.handCount > maxHand) return false;
    out = r;
    return true;
}

// Neither a chair to resume nor a tile has to be named: kNoChair and zero both pass, while any
// other value must be real.
bool ReadOperateNotify(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OperateNotify& out) {
    MJ_CMD_S_OperateNotify r;
    if (!Copy(data, size, r) || !Chair(r.resumeChair, players, true) || !IsTileByte(r.operateCard, true))
        return false;
    out = r;
    return true;
}

bool ReadOperateResult(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OperateResult& out) {
    MJ_CMD_S_OperateResult r;
    if (!Copy(data, size, r) || !Chair(r.operateChair, players, false)) return false;
    // "Nobody operated" may come without a provider; a weave needs a real one and a real tile.
    // Two weave kinds at once make no weave.
    if (!IsSingleWeaveKind(r.operateCode)) return false;
    // Only the five weave bits ask for a provider and a tile, so code 0 with kNoChair as provider
    // passes; the operating chair must be real in both cases.
    if ((r.operateCode & 0x1F) != 0) {
        if (!Chair(r.provideChair, players, false) || !IsTileByte(r.operateCard, false)) return false;
    }
    out = r;
    return true;
}

// The provider may be kNoChair, and the hands may contain zero tiles; a hand count above kMaxHand
// refuses the record.
bool ReadHuResult(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_HuResult& out) {
    MJ_CMD_S_HuResult r;
    if (!Copy(data, size, r) || !Chair(r.provideChair, players, true)) return false;
    if (!Hands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

bool ReadHuResultValues(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_HuResultValues& out) {
    MJ_CMD_S_HuResultValues r;
    if (!Copy(data, size, r) || !Chair(r.provideChair, players, true)) return false;
    if (!Hands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

// A game may end with no provider, which the friend-room scene takes as a drawn game when choosing
// its sound.
bool ReadGameEnd(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_GameEnd& out) {
    MJ_CMD_S_GameEnd r;
    if (!Copy(data, size, r) || !Chair(r.provideChair, players, true)) return false;
    if (!Hands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

bool ReadTrustee(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_Trustee& out) {
    MJ_CMD_S_Trustee r;
    if (!Copy(data, size, r) || !Chair(r.chair, players, false)) return false;
    out = r;
    return true;
}

// Needs a real chair and a real tile; here zero is no substitute for either check's kNoChair or
// back.
bool ReadOperateCancel(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OperateCancel& out) {
    MJ_CMD_S_OperateCancel r;
    if (!Copy(data, size, r) || !Chair(r.chair, players, false) || !IsTileByte(r.card, false)) return false;
    out = r;
    return true;
}

bool ReadHistoryScore(const void* data, uint16_t size, MJ_CMD_S_HistoryScore& out) {
    return Copy(data, size, out);
}

bool ReadLeftCount(const void* data, uint16_t size, uint8_t& out) { return Copy(data, size, out); }

// The flower being replaced must be a real tile, while the replacement may be zero, a tile that is
// not shown.
bool ReadReplaceCard(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_ReplaceCard& out) {
    MJ_CMD_S_ReplaceCard r;
    if (!Copy(data, size, r) || !Chair(r.chair, players, false) || !IsTileByte(r.flower, false) ||
        !IsTileByte(r.replacement, true))
        return false;
    out = r;
    return true;
}

// Copies the bytes out instead of casting a pointer into the record, so the weave's place in it
// needs no alignment. Indexes out of range give a zeroed weave, whose kind of 0 ReadStatusPlay
// refuses.
mahjong::WeaveItemNamed WeaveAt(const MJ_CMD_S_StatusPlay& r, int chair, int index) {
    mahjong::WeaveItemNamed w{};
    if (chair >= 0 && chair < kChairs && index >= 0 && index < kMaxWeaves)
        std::memcpy(&w, r.weaves[chair][index], sizeof w);
    return w;
}

bool ReadStatusFree(const void* data, uint16_t size, MJ_CMD_S_StatusFree& out) {
    return Copy(data, size, out);
}

bool ReadStatusDice(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StatusDice& out) {
    MJ_CMD_S_StatusDice r;
    if (!Copy(data, size, r) || !Chair(r.bankerChair, players, false)) return false;
    out = r;
    return true;
}

// Just one hand is checked, the receiver's own; `watched` lets its tiles be zero.
bool ReadStatusDeal(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StatusDeal& out, bool watched) {
    MJ_CMD_S_StatusDeal r;
    if (!Copy(data, size, r) || !Chair(r.bankerChair, players, false)) return false;
    if (!OwnHand(r.ownCount, r.ownHand, watched)) return false;
    out = r;
    return true;
}

bool ReadStatusFlower(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StatusFlower& out,
                      bool watched) {
    MJ_CMD_S_StatusFlower r;
    if (!Copy(data, size, r) || !Chair(r.bankerChair, players, false) || !Chair(r.flowerChair, players, true))
        return false;
    if (!OwnHand(r.ownCount, r.ownHand, watched)) return false;
    // The stride and the capacity are both kMaxFlowers, since each chair's row is exactly that
    // long.
    if (!Rows(r.flowerCount, &r.flowers[0][0], kMaxFlowers, kMaxFlowers, players)) return false;
    out = r;
    return true;
}

// Checks chairs and single tiles first, then the counted rows, the weaves and last the own hand.
// Any failure refuses the whole snapshot, so the table is not rebuilt from part of it.
bool ReadStatusPlay(const void* data, uint16_t size, uint16_t players, uint16_t own, MJ_CMD_S_StatusPlay& out,
                    bool watched) {
    MJ_CMD_S_StatusPlay r;
    if (!Copy(data, size, r)) return false;
    // The banker must exist; nobody need be on turn, changing flowers or the last to discard, so
    // those three may be kNoChair.
    if (!Chair(r.bankerChair, players, false) || !Chair(r.currentChair, players, true) ||
        !Chair(r.flowerChair, players, true) || !Chair(r.outCardChair, players, true))
        return false;
    if (!IsTileByte(r.outCard, true) || !IsTileByte(r.offerCard, true) || !IsTileByte(r.enjoin.card, true))
        return false;
    if (!Rows(r.discardCount, &r.discards[0][0], kMaxSnapshotDiscards, kMaxSnapshotDiscards, players) ||
        !Rows(r.flowerCount, &r.flowers[0][0], kMaxFlowers, kMaxFlowers, players))
        return false;
    for (int c = 0; c < kChairs && c < players; ++c) {
        // The weave count must be bounded before the loop, and for the other chairs the hand count
        // is all there is to check, as the record carries tiles for `own` alone.
        if (r.handCount[c] > kMaxHand || r.weaveCount[c] > kMaxWeaves) return false;
        for (int j = 0; j < r.weaveCount[c]; ++j) {
            const mahjong::WeaveItemNamed w = WeaveAt(r, c, j);
            // Zero is tested apart because IsSingleWeaveKind accepts it; a listed weave needs
            // exactly one kind, a real centre tile and a seated provider.
            if ((w.weaveKind & 0x1F) == 0 || !IsSingleWeaveKind(w.weaveKind) || !IsTileByte(w.centreCard, false) ||
                !Chair(w.provideUser, players, false))
                return false;
        }
    }
    // A chair outside the table has no hand count to index, so the own-hand check is passed over
    // for it.
    if (own < players && own < kChairs && !OwnHand(r.handCount[own], r.ownHand, watched)) return false;
    out = r;
    return true;
}

MJ_WideStartSend Widen(const MJ_CMD_S_StartSend& r) {
    MJ_WideStartSend w;
    w.count = r.count;
    // The length is the source array's, here and in the overloads below: the wide array must be at
    // least as long, and any slots beyond are not written by the copy.
    std::memcpy(w.cards, r.cards, sizeof r.cards);
    return w;
}

MJ_WideStartOut Widen(const MJ_CMD_S_StartOut& r) {
    MJ_WideStartOut w;
    w.currentChair = r.currentChair;
    std::memcpy(w.handCount, r.handCount, sizeof r.handCount);
    std::memcpy(w.ownHand, r.ownHand, sizeof r.ownHand);
    std::memcpy(w.flowerCount, r.flowerCount, sizeof r.flowerCount);
    // Copied row by row, because a single flat copy would put the tiles under the wrong chairs if
    // the wide rows are longer.
    for (int c = 0; c < kChairs; ++c)
        std::memcpy(w.flowers[c], r.flowers[c], sizeof r.flowers[c]);
    return w;
}

MJ_WideStatusDeal Widen(const MJ_CMD_S_StatusDeal& r) {
    MJ_WideStatusDeal w;
    // Takes every byte before ownCount in one step, so `head` must begin with the same fields in
    // the same layout; a field added or moved in only one of the two would shift the values.
    std::memcpy(&w.head, &r, offsetof(MJ_CMD_S_StatusDeal, ownCount));
    w.ownCount = r.ownCount;
    std::memcpy(w.ownHand, r.ownHand, sizeof r.ownHand);
    std::memcpy(w.trustee, r.trustee, sizeof r.trustee);
    return w;
}

MJ_WideStatusFlower Widen(const MJ_CMD_S_StatusFlower& r) {
    MJ_WideStatusFlower w;
    w.showBaseScore = r.showBaseScore;
    w.showRoundWind = r.showRoundWind;
    w.bankerChair = r.bankerChair;
    w.flowerChair = r.flowerChair;
    std::memcpy(w.dice, r.dice, sizeof r.dice);
    w.taskNumber = r.taskNumber;
    w.roundWind = r.roundWind;
    w.roundWindCounter = r.roundWindCounter;
    w.leftCount = r.leftCount;
    w.ownCount = r.ownCount;
    std::memcpy(w.ownHand, r.ownHand, sizeof r.ownHand);
    std::memcpy(w.flowerCount, r.flowerCount, sizeof r.flowerCount);
    for (int c = 0; c < kChairs; ++c)
        std::memcpy(w.flowers[c], r.flowers[c], sizeof r.flowers[c]);
    return w;
}

MJ_WideStatusPlay Widen(const MJ_CMD_S_StatusPlay& r) {
    MJ_WideStatusPlay w;
    w.showBaseScore = r.showBaseScore;
    w.showRoundWind = r.showRoundWind;
    std::memcpy(w.dice, r.dice, sizeof r.dice);
    w.bankerChair = r.bankerChair;
    w.currentChair = r.currentChair;
    w.flowerChair = r.flowerChair;
    w.taskNumber = r.taskNumber;
    w.leftCount = r.leftCount;
    w.roundWind = r.roundWind;
    w.roundWindCounter = r.roundWindCounter;
    w.enterBao = r.enterBao;
    w.ownTurnAnswer = r.ownTurnAnswer;
    w.offerCard = r.offerCard;
    w.offerMask = r.offerMask;
    w.offerTai = r.offerTai;
    w.outCardChair = r.outCardChair;
    w.outCard = r.outCard;
    std::memcpy(w.discardCount, r.discardCount, sizeof r.discardCount);
    // One flat copy for all chairs, which relies on the discard rows having the same length in
    // both forms; the flowers below go row by row.
    std::memcpy(w.discards, r.discards, sizeof r.discards);
    w.enjoin = r.enjoin;
    std::memcpy(w.handCount, r.handCount, sizeof r.handCount);
    std::memcpy(w.ownHand, r.ownHand, sizeof r.ownHand);
    std::memcpy(w.flowerCount, r.flowerCount, sizeof r.flowerCount);
    for (int c = 0; c < kChairs; ++c) {
        std::memcpy(w.flowers[c], r.flowers[c], sizeof r.flowers[c]);
        // Converts every slot, including those past weaveCount, so a reader of the wide form must
        // still go by the count.
        for (int j = 0; j < kMaxWeaves; ++j)
            w.weaves[c][j] = WeaveAt(r, c, j);
    }
    std::memcpy(w.weaveCount, r.weaveCount, sizeof r.weaveCount);
    w.elapsedMs = r.elapsedMs;
    std::memcpy(w.trustee, r.trustee, sizeof r.trustee);
    return w;
}

} // namespace mjt
