#pragma once
// Card rules of RazevUrud HW (game kind 68): the heart-five rule on two decks; a tractor holds no trump
// above the ace. Besides the shared rules it judges the two throws a leader may always make and finds the
// pairs of a colour for the follow checks.
#include "games/tractor/common/tractor_game_logic.h"

namespace tractor {

inline constexpr TractorRules kRazevUrudHWRules{
    .valueRule = ValueRule::HeartFive,
    .maxListCount = 42,
    .sameSuitPairFace = 2,
    .highRunAllowed = false,
    .sideTwosOneSuit = false,
    .fiveGap = FiveGap::LastCardHeart,
};

class RazevUrudHWGameLogic : public TractorGameLogic<kRazevUrudHWRules> {
public:
    // Three aces and kings of one suit (A-A-K or A-K-K), whatever the trump colour.
    static bool CheckThrowAK(const std::uint8_t cards[], std::uint8_t count, int trumpColor);
    // An ace on top of a tractor of one colour: A + K-K-Q-Q..., or A-A + K-K-Q-Q...-x-x + the single
    // just below the tractor's lowest pair.
    static bool CheckThrowTractorSingleIncludeAK(const std::uint8_t cards[], std::uint8_t count,
                                                 int trumpColor);

    // Pairs among the cards of one logic colour: a logic value held exactly twice, the side twos counted
    // per suit.
    static bool SearchDoubleInSelColor(const std::uint8_t cards[], std::uint8_t count, int logicColor,
                                       int trumpColor);
    static std::uint8_t SearchCountInTypeDouble(const std::uint8_t cards[], std::uint8_t count,
                                                int logicColor, int trumpColor);
    // Copies the cards of those pairs, highest first, into out until wanted cards are copied; returns how
    // many were copied (0 when fewer than wanted cards are given). out holds at least wanted cards.
    static std::uint8_t FetchDoubleCardInSelColor(const std::uint8_t cards[], std::uint8_t count,
                                                  int logicColor, int trumpColor, std::uint8_t wanted,
                                                  std::uint8_t out[]);
};

} // namespace tractor
