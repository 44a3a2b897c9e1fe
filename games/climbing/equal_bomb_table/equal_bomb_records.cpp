/*
 * Counts every byte in a 256-entry table; with two decks a third copy fails, and an empty list
 * passes.
 */
#include "games/climbing/equal_bomb_table/equal_bomb_records.h"

#include "games/climbing/common/card_groups.h"

namespace climbing {

bool SoundCards(const uint8_t* cards, size_t count, int decks) {
    uint8_t seen[256] = {};
    for (size_t i = 0; i < count; ++i) {
        if (!IsDeckCard(cards[i])) return false;
        if (++seen[cards[i]] > decks) return false;
    }
    return true;
}

} // namespace climbing
