#pragma once
// Card rules of RiriDi HW (game kind 150): the heart-five rule on three decks, so three of a kind and runs
// of triples are card types of their own; a tractor may climb through the trumps above the ace.
#include "games/tractor/common/tractor_game_logic.h"

namespace tractor {

inline constexpr TractorRules kRiriDiHWRules{
    .valueRule = ValueRule::HeartFive,
    .maxListCount = 58,
    .sameSuitPairFace = 2,
    .highRunAllowed = true,
    .sideTwosOneSuit = true,
    .fiveGap = FiveGap::LastCardHeart,
};

// Card types of RiriDiHWLogic::GetCardType.
enum RiriDiHWCardType : int {
    RIRIDI_TYPE_ERROR = 0,
    RIRIDI_TYPE_SINGLE = 1,
    RIRIDI_TYPE_DOUBLE = 2,
    RIRIDI_TYPE_THREE = 3,
    RIRIDI_TYPE_TRACTOR = 4,
    RIRIDI_TYPE_TRACTOR3 = 5,
    RIRIDI_TYPE_THROW = 6,
};

class RiriDiHWLogic : public TractorGameLogic<kRiriDiHWRules> {
public:
    static bool CheckCardTypeThree(const std::uint8_t cards[], std::uint8_t count, int trumpColor);
    // Consecutive triples of one colour below the trumps above the ace, at least two of them.
    static bool CheckCardTypeTractor3(const std::uint8_t cards[], std::uint8_t count, int trumpColor);
    // Card type numbered as RiriDiHWCardType.
    static int GetCardType(const std::uint8_t cards[], std::uint8_t count, int trumpColor);
};

} // namespace tractor
