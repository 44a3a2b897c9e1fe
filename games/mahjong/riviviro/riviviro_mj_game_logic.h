#pragma once
// Tile logic of RiviViro mahjong (game kind 41): one magic tile sorted first, the white dragon standing
// in its place in the sorted hand and in chi weaves.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemYK = WeaveItemNamed;
using tagGangCardResultYK = GangCardResultNamed;
using tagOperateWeaveDataYK = OperateWeaveDataNamed;

inline constexpr TileRules kRiviViroTileRules{
    .deck = Deck::Standard136,
    .recordSlots = 42,
    .countSlots = 34,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::MagicFirstWhiteDragon,
    .byMagicAsSortCard = true,
    .whiteDragonWeaves = true,
    .magicValidAllSlots = true,
    .magicCountAllSlots = true,
    .huCountRoundsUp = false,
};

class CRiviViroMJGameLogic : public MJGameLogic<kRiviViroTileRules, SingleMagic, tagWeaveItemYK,
                                                tagGangCardResultYK, tagOperateWeaveDataYK> {
public:
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::IsFengHua;
    using MJGameLogic::IsHuaCard;
    using MJGameLogic::SortCardByMagic;
};

} // namespace mahjong
