#pragma once
// Card rules of RediZovu DodeDa (game kind 81): as VADED, but side twos of two suits pair up, two side tens
// of different suits do not, and a run passes over the five in hearts or under a heart trump.
#include "games/tractor/common/tractor_game_logic.h"

namespace tractor {

inline constexpr TractorRules kRediZovuDodeDaRules{
    .valueRule = ValueRule::HeartFive,
    .maxListCount = 33,
    .sameSuitPairFace = 10,
    .highRunAllowed = true,
    .sideTwosOneSuit = false,
    .fiveGap = FiveGap::HeartsOrHeartTrump,
};

class RediZovuDodeDaGameLogic : public TractorGameLogic<kRediZovuDodeDaRules> {};

} // namespace tractor
