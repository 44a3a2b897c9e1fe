#pragma once
// Tile logic of RazevUrud mahjong (game kind 83): the magic tile is the tile after the opened tile; the white
// dragon stands in its place in the sorted hand and in chi weaves.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemRazevUrud = WeaveItem;
using tagGangCardResultRazevUrud = GangCardResult;
using tagOperateWeaveDataRazevUrud = OperateWeaveData;

inline constexpr TileRules kRazevUrudTileRules{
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

class CRazevUrudMJGameLogic : public MJGameLogic<kRazevUrudTileRules, OpenNextMagic, tagWeaveItemRazevUrud,
                                                 tagGangCardResultRazevUrud, tagOperateWeaveDataRazevUrud> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::SortCardByMagic;
    using MJGameLogic::SortCardNoMagic;
};

} // namespace mahjong
