#pragma once
// Tile logic of RediZovu mahjong (game kind 57): one magic tile, sorted to the front of the hand.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemRediZovu = WeaveItem;
using tagGangCardResultRediZovu = GangCardResult;
using tagOperateWeaveDataRediZovu = OperateWeaveData;

inline constexpr TileRules kRediZovuTileRules{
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

class CRediZovuMJGameLogic : public MJGameLogic<kRediZovuTileRules, SingleMagic, tagWeaveItemRediZovu,
                                                tagGangCardResultRediZovu, tagOperateWeaveDataRediZovu> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
};

} // namespace mahjong
