/*
 * Sorts and removes cards in place: removal leaves zeros as holes, and a later sort moves them
 * last, since 0 has the lowest key.
 */
#include "games/climbing/common/card_groups.h"

namespace climbing {

namespace {

// The value outweighs the byte: 0x02 gives 15 * 256 + 2 = 3842, above 0x3D with 3389.
int SortKey(uint8_t card) { return CardLogicValue(card) * 256 + card; }

} // namespace

void SortDescend(uint8_t* cards, size_t count) {
    if (cards == nullptr) return;
    for (size_t i = 1; i < count; ++i) {
        const uint8_t card = cards[i];
        const int key = SortKey(card);
        size_t j = i;
        while (j > 0 && SortKey(cards[j - 1]) < key) {
            cards[j] = cards[j - 1];
            --j;
        }
        cards[j] = card;
    }
}

bool RemoveFirstEqual(const uint8_t* remove, size_t removeCount, uint8_t* cards, size_t count) {
    if (removeCount > count) return false;
    if ((removeCount > 0 && remove == nullptr) || (count > 0 && cards == nullptr)) return false;
    for (size_t r = 0; r < removeCount; ++r) {
        for (size_t i = 0; i < count; ++i) {
            if (cards[i] == remove[r]) {
                // Zeroing uses this copy up, so a repeated byte in remove clears the next copy.
                cards[i] = 0;
                break;
            }
        }
    }
    return true;
}

} // namespace climbing
