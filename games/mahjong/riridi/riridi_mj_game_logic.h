/*
 * Sets up the common tile logic for one game: a table of rules goes in as a template argument, and
 * the class adds no code of its own.
 */
#pragma once
// Tile logic of RiriDi mahjong (game kind 71): as ShengZhou.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemRiriDi = WeaveItem;
using tagGangCardResultRiriDi = GangCardResult;
using tagOperateWeaveDataRiriDi = OperateWeaveData;

inline constexpr TileRules kRiriDiTileRules{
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

// Inside the class, MJGameLogic without arguments means the base with this rule table, so the
// names made public below follow the rules above.
class CRiriDiMJGameLogic : public MJGameLogic<kRiriDiTileRules, SingleMagic, tagWeaveItemRiriDi,
                                              tagGangCardResultRiriDi, tagOperateWeaveDataRiriDi> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::SortCardNoMagic;
};

} // namespace mahjong
