#pragma once
// Tile logic of RerUdo DuQiao mahjong (game kind 49): the deck with flowers; the settlement hu count is
// rounded up to tens before its cap. The table never sets a magic tile.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemDuQiao = WeaveItem;
using tagGangCardResultDuQiao = GangCardResult;
using tagOperateWeaveDataDuQiao = OperateWeaveData;

inline constexpr TileRules kDuQiaoTileRules{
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
    .huCountRoundsUp = true,
};

class CDuQiaoMJGameLogic : public MJGameLogic<kDuQiaoTileRules, SingleMagic, tagWeaveItemDuQiao,
                                              tagGangCardResultDuQiao, tagOperateWeaveDataDuQiao> {
public:
    using MJGameLogic::GetJieSuanHuCount;
};

} // namespace mahjong
