#pragma once
// Tile logic of RaduZov mahjong (game kind 58): 144 tiles with the eight flowers, no wild tile.
#include "games/wildcard/common/wildcard_mj_game_logic.h"

namespace wildcard {

inline constexpr WildMJRules kRaduzovMJRules{
    .handSlots = 14, .zuheSlots = 4, .deckCount = 144, .hasFlowers = true};

// An exposed meld of a RaduZov chair (22 bytes).
#pragma pack(push, 1)
struct qltZuheCardParam_DAVO_ : tagWildMJZuheLayout {};
#pragma pack(pop)
static_assert(sizeof(qltZuheCardParam_DAVO_) == 22);

class CRaduzovMJGameLogic final : public WildMJGameLogic<kRaduzovMJRules> {
public:
    // Ascending by byte; with drawnApart the last tile, the one just drawn, stays last.
    void qltWahuaNewOrderCard(std::uint8_t* tiles, std::int32_t count, bool drawnApart) const {
        OrderHand(tiles, count, 0, drawnApart, kRules.handSlots);
    }
};

} // namespace wildcard
