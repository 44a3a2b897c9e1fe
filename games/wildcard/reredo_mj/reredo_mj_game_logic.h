#pragma once
// Tile logic of Reredo mahjong (game kind 70): 136 tiles without flowers, and a wild tile (the caishen)
// for each hand.
#include "games/wildcard/common/wildcard_mj_game_logic.h"

namespace wildcard {

inline constexpr WildMJRules kReredoMJRules{
    .handSlots = 17, .zuheSlots = 5, .deckCount = 136, .hasFlowers = false};

// An exposed meld of a Reredo mahjong chair (22 bytes).
#pragma pack(push, 1)
struct qltZuheCardParam_VODO_ : tagWildMJZuheLayout {};
#pragma pack(pop)
static_assert(sizeof(qltZuheCardParam_VODO_) == 22);

class CReredoMJGameLogic final : public WildMJGameLogic<kReredoMJRules> {
public:
    // The caishen tiles first in hand order, then the rest ascending by byte; caishen 0 moves nothing.
    // With drawnApart the last tile, the one just drawn, stays last.
    void qltWahuaNewOrderCard(std::uint8_t* tiles, std::int32_t count, std::uint8_t caishen,
                              bool drawnApart) const {
        OrderHand(tiles, count, caishen, drawnApart, kRules.handSlots);
    }
};

} // namespace wildcard
