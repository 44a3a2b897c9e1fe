#pragma once
// Tile logic of QuZhou mahjong (game kind 61): one magic tile, and the white dragon stands in the magic
// tile's place in the sorted hand and in chi weaves.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemQuZhou = WeaveItem;
using tagGangCardResultQuZhou = GangCardResult;
using tagOperateWeaveDataQuZhou = OperateWeaveData;

inline constexpr TileRules kQuZhouTileRules{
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

class CQuZhouMJGameLogic : public MJGameLogic<kQuZhouTileRules, SingleMagic, tagWeaveItemQuZhou,
                                              tagGangCardResultQuZhou, tagOperateWeaveDataQuZhou> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
};

} // namespace mahjong
