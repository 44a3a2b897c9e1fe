#pragma once
// Tile logic of RereZa mahjong (game kind 38): two magic tiles given by the game start, a plain hand
// sort beside the magic-first one, and weave records that keep their own tiles.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemXJ = WeaveItemWithCards;
using tagGangCardResultXJ = GangCardResult;

class XjmjMagic {
public:
    // Slot 0 or 1; a valid tile sets that slot, anything else clears it; other slots are ignored.
    void SetMagicCard(uint8_t card, uint8_t slot);
    bool IsMagicCard(uint8_t card) const {
        return card != kNoTile && (card == m_cbMagicCardData[0] || card == m_cbMagicCardData[1]);
    }

protected:
    bool MagicSet() const { return m_cbMagicCardData[0] != kNoTile || m_cbMagicCardData[1] != kNoTile; }
    bool MagicAtIndex(uint8_t index) const {
        return index != kNoIndex && (index == m_cbMagicCardIndex[0] || index == m_cbMagicCardIndex[1]);
    }
    bool MagicTile(uint8_t card) const { return IsMagicCard(card); }
    uint8_t MagicFace() const { return kNoTile; }

    uint8_t m_cbMagicCardData[2] = {kNoTile, kNoTile};
    uint8_t m_cbMagicCardIndex[2] = {kNoIndex, kNoIndex};
};

inline constexpr TileRules kXjmjTileRules{
    .deck = Deck::WithFlowers144,
    .recordSlots = 42,
    .countSlots = 42,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::Plain,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = false,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

// The gang choices with magic tiles standing in belong to the operation choices of this game and are
// not built here.
class CXjmjGameLogic
    : public MJGameLogic<kXjmjTileRules, XjmjMagic, tagWeaveItemXJ, tagGangCardResultXJ, OperateWeaveData> {
public:
    using MJGameLogic::IsFengHua;
    using MJGameLogic::IsHuaCard;
    using MJGameLogic::SortCardByMagic;

    uint8_t GetWeaveCardShow(uint8_t, uint8_t, uint8_t[4]) const = delete;
    uint8_t AnalyseGangCard(const uint8_t[kMaxIndex], const tagWeaveItemXJ[], uint8_t,
                            tagGangCardResultXJ*) const = delete;
    uint8_t AnalyseGangCardOperate(const uint8_t[kMaxIndex], const tagWeaveItemXJ[], uint8_t,
                                   OperateWeaveData&) const = delete;

    // Only the suit and honour slots count towards a right hand size.
    static bool IsRightCount(const uint8_t counts[kMaxIndex], bool drawn) {
        return counts != nullptr && tiles::IsRightCount(tiles::CountTiles(counts, kSuitIndexCount), drawn);
    }
    // The hand's count at either magic index (a slot without a magic tile counts 0).
    uint8_t GetMagicCount(const uint8_t counts[kMaxIndex]) const;
    // The magic tiles held among the suit and honour slots: the first magic as often as held, then the
    // second, at most 7; returns how many were listed.
    uint8_t GetMagicCard(const uint8_t counts[kMaxIndex], uint8_t out[]) const;
    // The first magic tile if held, else the second if held, else 255.
    uint8_t GetMagicCardValid(const uint8_t counts[kMaxIndex]) const;
};

} // namespace mahjong
