#pragma once
// Card rules of REZAV (game kind 42): tens and jokers are permanent trumps; two decks.
#include "games/tractor/common/tractor_game_logic.h"

namespace tractor {

inline constexpr TractorRules kREZAVRules{
    .valueRule = ValueRule::TensTrump,
    .maxListCount = 33,
    .sameSuitPairFace = 10,
    .highRunAllowed = false,
    .sideTwosOneSuit = false,
    .fiveGap = FiveGap::Never,
};

class REZAVGameLogic : public TractorGameLogic<kREZAVRules> {};

} // namespace tractor
