/*
 * Orders, values, strikes out and scores cards in the caller's arrays, allocating nothing and
 * keeping no state between calls.
 */
#include "games/climbing/wild/wild_cards.h"

namespace wild {

void SortDescend(uint8_t* cards, int count, int limit) {
    if (cards == nullptr || count <= 0 || count > limit) return;
    // Insertion sort: hands are at most a few dozen cards.
    for (int i = 1; i < count; ++i) {
        const uint8_t card = cards[i];
        // The value outweighs the byte: 0x02 gives 15 * 256 + 2 = 3842, above 0x31 with 14 * 256 +
        // 49 = 3633.
        const int key = LogicValue(card) * 256 + card;
        int j = i - 1;
        while (j >= 0 && LogicValue(cards[j]) * 256 + cards[j] < key) {
            cards[j + 1] = cards[j];
            --j;
        }
        cards[j + 1] = card;
    }
}

uint8_t RealValue(const uint8_t* cards, int count) {
    if (cards == nullptr || count <= 0) return 0;
    for (int i = 0; i < count; ++i)
        if (!IsJoker(cards[i])) return LogicValue(cards[i]);
    return LogicValue(cards[0]);
}

void ZeroRemoved(const uint8_t* removed, int removedCount, uint8_t* cards, int count) {
    for (int i = 0; i < removedCount; ++i) {
        for (int j = 0; j < count; ++j) {
            if (cards[j] == removed[i]) {
                cards[j] = 0;
                // One removal strikes one copy, since several decks hold equal cards: removing
                // 0x05 once from {0x05, 0x05} leaves {0, 0x05}.
                break;
            }
        }
    }
}

int CardsScore(const uint8_t* cards, int count) {
    if (cards == nullptr) return 0;
    int score = 0;
    for (int i = 0; i < count; ++i) {
        // Without the deck check a byte such as 0x45 would score by its low four bits.
        if (!IsDeckCard(cards[i]) || IsJoker(cards[i])) continue;
        const uint8_t face = cards[i] & 0x0F;
        if (face == 5) score += 5;
        if (face == 10 || face == 13) score += 10;
    }
    return score;
}

} // namespace wild
