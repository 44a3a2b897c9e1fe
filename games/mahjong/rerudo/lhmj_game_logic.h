#pragma once
// Tile logic of RerUdo mahjong (game kind 40): a plain sort with a separate magic-first sort, the
// flowers of the seat winds and the lucky tiles of a winner's wind.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemLH = WeaveItem;
using tagGangCardResultLH = GangCardResult;
using tagOperateWeaveDataLH = OperateWeaveData;

inline constexpr TileRules kLhmjTileRules{
    .deck = Deck::Standard136,
    .recordSlots = 42,
    .countSlots = 34,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::Plain,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = false,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

class CLhmjGameLogic : public MJGameLogic<kLhmjTileRules, SingleMagic, tagWeaveItemLH, tagGangCardResultLH,
                                          tagOperateWeaveDataLH> {
public:
    bool IsMagicCard(uint8_t) const = delete;
    bool IsMagicIndex(uint8_t) const = delete;

    using MJGameLogic::IsFengHua;
    using MJGameLogic::IsHuaCard;
    using MJGameLogic::SortCardByMagic;

    // Lucky for a wind: the tile's lowest two bits (counted one further above the north wind) agree with
    // the wind's, so east owns the 1, 5 and 9 of each suit and 0x31.
    static bool IsLuckyCard(uint8_t card, uint8_t wind);
    // Tiles up to the north wind whose lowest two bits agree with the wind's; 0 unless 1 to 6 tiles.
    static uint8_t CalculateLuckyBeishu(const uint8_t cards[], uint8_t count, uint8_t wind);
};

} // namespace mahjong
