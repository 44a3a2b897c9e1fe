#pragma once
// Card rules of VADED (game kind 66): the heart five above the jokers; a tractor may climb through the
// trumps above the ace, with side twos of one suit only.
#include "games/tractor/common/tractor_game_logic.h"

namespace tractor {

inline constexpr TractorRules kVADEDRules{
    .valueRule = ValueRule::HeartFive,
    .maxListCount = 33,
    .sameSuitPairFace = 2,
    .highRunAllowed = true,
    .sideTwosOneSuit = true,
    .fiveGap = FiveGap::PlainCardsHearts,
};

class VADEDGameLogic : public TractorGameLogic<kVADEDRules> {};

} // namespace tractor
