/*
 * Fixes XiangShan's tile rules at compile time and hands them, with the weave and result types, to
 * the shared MJGameLogic template, which does the work.
 */
#pragma once
// Tile logic of XiangShan mahjong (game kind 51): the full deck with flowers and no magic tile.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemXiangShan = WeaveItemNamed;
using tagGangCardResultXiangShan = GangCardResultNamed;
using tagOperateWeaveDataXiangShan = OperateWeaveDataNamed;

inline constexpr TileRules kXiangShanTileRules{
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

// Adds no logic of its own. The using lines make these two template functions public here,
// whatever access they have in the base.
class CXiangShanMJGameLogic : public MJGameLogic<kXiangShanTileRules, SingleMagic, tagWeaveItemXiangShan,
                                                 tagGangCardResultXiangShan, tagOperateWeaveDataXiangShan> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
};

} // namespace mahjong
