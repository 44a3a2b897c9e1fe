#pragma once
// Tile logic of ZidAzo mahjong (game kind 52): as XiangShan with its magic tile in use, and the worth of
// a lucky tile.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemZidAzo = WeaveItemNamed;
using tagGangCardResultZidAzo = GangCardResultNamed;
using tagOperateWeaveDataZidAzo = OperateWeaveDataNamed;

inline constexpr TileRules kZidAzoTileRules{
    .deck = Deck::WithFlowers144,
    .recordSlots = 42,
    .countSlots = 42,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::MagicFirst,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = false,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

class CZidAzoMJGameLogic : public MJGameLogic<kZidAzoTileRules, SingleMagic, tagWeaveItemZidAzo,
                                              tagGangCardResultZidAzo, tagOperateWeaveDataZidAzo> {
public:
    using MJGameLogic::GetJieSuanHuCount;

    // Hu count of a lucky tile: honours and flowers 10, a one 10, two to five 5, six to nine their value.
    static uint8_t GetLuckyBeishu(uint8_t card) {
        if (!IsValidCard(card)) return 0;
        if (card > 0x2F) return 10;
        const uint8_t value = card & 0x0F;
        if (value == 1) return 10;
        return value <= 5 ? 5 : value;
    }
};

} // namespace mahjong
