#pragma once
// Card handling shared by the flower-card and the wild-card mahjong rules.
#include <cstdint>

namespace wildcard {

// Takes every card of remove out of the first handCount cards of hand, or nothing at all: when one of
// them is missing the hand is left as it was. On success the remaining cards move up to the front in
// their order; the bytes behind them stay as they were, since the caller shortens its count by
// removeCount. A hand of more than handLimit cards, a 0 (an empty slot) among the cards to remove and
// more cards to remove than the hand holds all fail without touching the hand, so that a count from a
// server message never leads past the caller's arrays or shortens the hand by cards it never held.
bool RemoveCardsAllOrNothing(const std::uint8_t* remove, std::uint8_t removeCount, std::uint8_t* hand,
                             std::uint8_t handCount, std::uint8_t handLimit);

// The rules' RemoveCard takes hands of up to this many cards, in the flower-card and the mahjong games
// alike (every table's hand row has this many slots).
inline constexpr std::uint8_t kRemoveLargestHand = 21;

} // namespace wildcard
