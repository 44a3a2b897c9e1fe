#pragma once
// Tile logic of RaroRuz mahjong (game kind 43): a 108-tile deck without the second suit, tables of two,
// three or four where three players leave one wind empty, and a settlement hu count rounded up to tens.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemRaroRuz = WeaveItemNamed;
using tagGangCardResultRaroRuz = GangCardResultNamed;
using tagOperateWeaveDataRaroRuz = OperateWeaveDataNamed;

inline constexpr TileRules kRaroRuzTileRules{
    .deck = Deck::NoBamboo108,
    .recordSlots = 42,
    .countSlots = 34,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::MagicFirst,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = false,
    .magicValidAllSlots = false,
    .magicCountAllSlots = true,
    .huCountRoundsUp = true,
};

class CRaroRuzMJGameLogic : public MJGameLogic<kRaroRuzTileRules, SingleMagic, tagWeaveItemRaroRuz,
                                               tagGangCardResultRaroRuz, tagOperateWeaveDataRaroRuz> {
public:
    using MJGameLogic::GetJieSuanHuCount;

    static uint8_t GetWindPos(uint16_t, uint16_t, uint16_t) = delete;
    // With three players the winds past the empty one move up by one; 0 for a chair not at the table.
    static uint8_t GetWindPos(uint16_t chair, uint16_t banker, uint8_t emptyWind, uint16_t players);
    // The wind no player holds at a three-player table, from the banker and the chair facing the
    // empty place; 0 for any other table.
    static uint8_t GetEmptyWindPos(uint16_t banker, uint16_t facingChair, uint16_t players);
};

} // namespace mahjong
