#pragma once
// Tile logic of ZivIzed mahjong (game kind 44): sixteen-tile hands with up to five weaves. The opened
// tile of a hand decides the magic (its own kind, or its whole group of four flowers) and which honours
// are set aside as flowers.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemZivIzed = WeaveItemNamed;
using tagGangCardResultZivIzed = GangCardResultNamed;
using tagOperateWeaveDataZivIzed = OperateWeaveDataNamed;

class ZivIzedMagic {
public:
    // A valid tile is kept as the opened tile; anything else leaves nothing open.
    bool SetOpenCard(uint8_t card);
    // The magic comes only from the opened tile.
    bool SetMagicCard(uint8_t) { return false; }
    bool IsMagicIndex(uint8_t index) const;
    bool IsMagicCard(uint8_t card) const { return IsMagicIndex(tiles::SwitchToCardIndex(card)); }

protected:
    bool MagicSet() const { return openIndex != kNoIndex; }
    bool MagicAtIndex(uint8_t index) const { return IsMagicIndex(index); }
    bool MagicTile(uint8_t card) const { return IsMagicCard(card); }
    uint8_t MagicFace() const { return kNoTile; }

    uint8_t openCard = kNoTile;
    uint8_t openIndex = kNoIndex;
};

inline constexpr TileRules kZivIzedTileRules{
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
    .huCountRoundsUp = true,
};

class CZivIzedMJGameLogic : public MJGameLogic<kZivIzedTileRules, ZivIzedMagic, tagWeaveItemZivIzed,
                                               tagGangCardResultZivIzed, tagOperateWeaveDataZivIzed> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;

    // The hu count rounded up to tens, without a cap.
    static uint16_t GetJieSuanHuCount2(uint16_t count) { return tiles::RoundUpToTen(count); }

    // The flower class of the opened tile: a suit tile opens the white dragon and the flowers, a wind
    // the dragons and the flowers, a dragon or a flower the dragons and flowers that are not magic.
    bool IsHuaCardIndex(uint8_t index) const;
    bool IsHuaCard(uint8_t card) const {
        return IsValidCard(card) && IsHuaCardIndex(SwitchToCardIndex(card));
    }
    bool IsOutCardValid(uint8_t card) const { return IsValidCard(card) && !IsHuaCard(card); }
};

} // namespace mahjong
