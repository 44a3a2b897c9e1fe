#pragma once
// Card rules of DORU (game kind 59): as REZAV, but a three-player hand with its bottom holds 42 cards.
#include "games/tractor/common/tractor_game_logic.h"

namespace tractor {

inline constexpr TractorRules kDORURules{
    .valueRule = ValueRule::TensTrump,
    .maxListCount = 42,
    .sameSuitPairFace = 10,
    .highRunAllowed = false,
    .sideTwosOneSuit = false,
    .fiveGap = FiveGap::Never,
};

class DORUGameLogic : public TractorGameLogic<kDORURules> {};

} // namespace tractor
