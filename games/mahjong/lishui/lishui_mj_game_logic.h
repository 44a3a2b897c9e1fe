#pragma once
// Tile logic of LiShui mahjong (game kind 64): as QuZhou, with the followed-tile score and a gang
// analysis that leaves out the pengs the server bars from gang.
#include "games/mahjong/common/mj_game_logic.h"

namespace mahjong {

using tagWeaveItemLiShui = WeaveItem;
using tagGangCardResultLiShui = GangCardResult;
using tagOperateWeaveDataLiShui = OperateWeaveData;

inline constexpr TileRules kLiShuiTileRules{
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

class CLiShuiMJGameLogic : public MJGameLogic<kLiShuiTileRules, SingleMagic, tagWeaveItemLiShui,
                                              tagGangCardResultLiShui, tagOperateWeaveDataLiShui> {
public:
    using MJGameLogic::AnalyseGangCardOperate;
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;

    // A peng whose tile is in `excluded` is not offered as an added gang; concealed quads are.
    uint8_t AnalyseGangCardOperate(const uint8_t counts[kMaxIndex], const tagWeaveItemLiShui weaves[],
                                   uint8_t weaveCount, const uint8_t excluded[], uint8_t excludedCount,
                                   tagOperateWeaveDataLiShui& out) const {
        return AnalyseGangChoices(counts, weaves, weaveCount, excluded, excludedCount, out);
    }

    // Score of a followed tile: honours 1, ones and nines 2, the other suit tiles 3, anything else 0.
    static uint8_t GetFollowedScore(uint8_t card) {
        if (card >= 0x31 && card <= 0x37) return 1;
        if (card == 0 || card > 0x2F) return 0;
        const uint8_t value = card & 0x0F;
        if (value == 1 || value == 9) return 2;
        return value >= 2 && value <= 8 ? 3 : 0;
    }
};

} // namespace mahjong
