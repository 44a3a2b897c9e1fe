#pragma once
// Tile logic of LongYou mahjong (game kind 84): the magic tile is the tile after the opened tile (later given
// as such); the white dragon stands in its place in chi weaves only.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemLongYou = WeaveItem;
using tagGangCardResultLongYou = GangCardResult;
using tagOperateWeaveDataLongYou = OperateWeaveData;

inline constexpr TileRules kLongYouTileRules{
    .deck = Deck::Standard136,
    .recordSlots = 34,
    .countSlots = 42,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::MagicFirst,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = true,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

class CLongYouMJGameLogic : public MJGameLogic<kLongYouTileRules, OpenNextMagic, tagWeaveItemLongYou,
                                               tagGangCardResultLongYou, tagOperateWeaveDataLongYou> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::SortCardByMagic;
    using MJGameLogic::SortCardNoMagic;
};

} // namespace mahjong
