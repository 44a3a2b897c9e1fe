/*
 * Matches the cards to remove against a scratch copy and writes to the hand only once all of them
 * are found.
 */
#include "games/wildcard/common/wildcard_cards.h"

#include <cstring>

namespace wildcard {

bool RemoveCardsAllOrNothing(const std::uint8_t* remove, std::uint8_t removeCount, std::uint8_t* hand,
                             std::uint8_t handCount, std::uint8_t handLimit) {
    if (handCount > handLimit || removeCount > handCount) return false;
    std::uint8_t copy[256];
    std::memcpy(copy, hand, handCount);
    int hits = 0;
    // Zeroing a matched slot makes duplicates need separate copies: removing 5, 5 from 5, 7 scores
    // one hit and fails.
    for (int r = 0; r < removeCount; ++r) {
        // A skipped 0 scores no hit, so the comparison below fails.
        if (remove[r] == 0) continue;
        for (int i = 0; i < handCount; ++i) {
            if (copy[i] == remove[r]) {
                copy[i] = 0;
                ++hits;
                break;
            }
        }
    }
    if (hits != removeCount) return false;
    int w = 0;
    for (int i = 0; i < handCount; ++i)
        if (copy[i] != 0) hand[w++] = copy[i];
    return true;
}

} // namespace wildcard
