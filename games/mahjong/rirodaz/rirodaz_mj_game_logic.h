#pragma once
// Tile logic of RirOdaz mahjong (game kind 37): one magic tile sorted first, the white dragon standing
// in the magic tile's place in the sorted hand and in chi weaves.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemRirOdaz = WeaveItemNamed;
using tagGangCardResultRirOdaz = GangCardResultNamed;
using tagOperateWeaveDataRirOdaz = OperateWeaveDataNamed;

inline constexpr TileRules kRirOdazTileRules{
    .deck = Deck::Standard136,
    .recordSlots = 34,
    .countSlots = 42,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::MagicFirstWhiteDragon,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = true,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

class CRirOdazMJGameLogic : public MJGameLogic<kRirOdazTileRules, SingleMagic, tagWeaveItemRirOdaz,
                                               tagGangCardResultRirOdaz, tagOperateWeaveDataRirOdaz> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
};

} // namespace mahjong
