#pragma once
// Tile logic of PingYang mahjong (game kind 54): two magic tiles, where a flower magic makes its whole
// group of four flowers wild, and the white dragon counts with the flowers.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemPingYang = WeaveItem;
using tagGangCardResultPingYang = GangCardResult;
using tagOperateWeaveDataPingYang = OperateWeaveData;

class PingYangMagic {
public:
    // Both tiles valid sets both; otherwise both are cleared.
    bool SetMagicCard(uint8_t first, uint8_t second);
    bool IsMagicIndexValid() const {
        return m_cbMagicCardIndex[0] != kNoIndex && m_cbMagicCardIndex[1] != kNoIndex;
    }
    // Magic `which` (0 or 1) alone; a flower magic covers its flower group (0x41-0x44 or 0x45-0x48).
    bool IsMagicIndex(uint8_t index, uint8_t which) const;
    bool IsMagicIndex(uint8_t index) const {
        return IsMagicIndexValid() && (IsMagicIndex(index, 0) || IsMagicIndex(index, 1));
    }
    bool IsMagicCard(uint8_t card) const { return IsMagicIndex(tiles::SwitchToCardIndex(card)); }
    bool IsSameMagicCard() const;

protected:
    bool MagicSet() const { return IsMagicIndexValid(); }
    bool MagicAtIndex(uint8_t index) const { return IsMagicIndex(index); }
    bool MagicTile(uint8_t card) const { return IsMagicCard(card); }
    uint8_t MagicFace() const { return kNoTile; }

    uint8_t m_cbMagicCardData = kNoTile;
    uint8_t m_cbMagicCardData2 = kNoTile;
    uint8_t m_cbMagicCardIndex[2] = {kNoIndex, kNoIndex};
};

inline constexpr TileRules kPingYangTileRules{
    .deck = Deck::WithFlowers144,
    .recordSlots = 42,
    .countSlots = 42,
    .maxHandCount = 17,
    .maxWeaveCount = 5,
    .sortCard = MagicSort::MagicFirst,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = false,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

class CPingYangMJGameLogic : public MJGameLogic<kPingYangTileRules, PingYangMagic, tagWeaveItemPingYang,
                                                tagGangCardResultPingYang, tagOperateWeaveDataPingYang> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetMagicCount;
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::SortCardByMagic;
    using MJGameLogic::SortCardNoMagic;

    // Tiles of magic `which` among the suit and honour slots.
    uint8_t GetMagicCount(const uint8_t counts[kMaxIndex], uint8_t which) const;

    // The white dragon and the flowers that are not magic.
    bool IsHuaCardIndex(uint8_t index) const { return !IsMagicIndex(index) && index >= 33 && index <= 41; }
    bool IsHuaCard(uint8_t card) const { return IsHuaCardIndex(SwitchToCardIndex(card)); }
    bool IsOutCardValid(uint8_t card) const { return IsValidCard(card) && !IsHuaCard(card); }
};

} // namespace mahjong
