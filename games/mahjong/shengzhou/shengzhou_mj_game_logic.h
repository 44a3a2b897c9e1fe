#pragma once
// Tile logic of ShengZhou mahjong (game kind 60): one magic tile given by the game start, sorted first.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemShengZhou = WeaveItem;
using tagGangCardResultShengZhou = GangCardResult;
using tagOperateWeaveDataShengZhou = OperateWeaveData;

inline constexpr TileRules kShengZhouTileRules{
    .deck = Deck::Standard136,
    .recordSlots = 34,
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

class CShengZhouMJGameLogic : public MJGameLogic<kShengZhouTileRules, SingleMagic, tagWeaveItemShengZhou,
                                                 tagGangCardResultShengZhou, tagOperateWeaveDataShengZhou> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::SortCardNoMagic;
};

} // namespace mahjong
