#pragma once
// Card helpers shared by the climbing games whose rules group a hand by equal logic value: the logic value
// of a card byte, the descending sort, the grouping of equal cards into rows by group size, and the
// removal of played cards. The groupings take their capacities from the caller's record types, so each
// game keeps its own record layout while the walk over the cards is written once.
//
// Bytes that are not one of the 54 cards of a deck have logic value 0: they sort last, never join a
// group and never make a play.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace climbing {

constexpr uint8_t kSmallJoker = 0x4E;
constexpr uint8_t kBigJoker = 0x4F;

constexpr uint8_t CardColor(uint8_t card) { return card >> 4; }
constexpr uint8_t CardFace(uint8_t card) { return card & 0x0F; }

// Colours 0-3 with faces 1-13, and the two jokers.
constexpr bool IsDeckCard(uint8_t card) {
    if (CardColor(card) <= 3) return CardFace(card) >= 1 && CardFace(card) <= 13;
    return card == kSmallJoker || card == kBigJoker;
}

constexpr bool IsJoker(uint8_t card) { return card == kSmallJoker || card == kBigJoker; }

// 3-13 as the face, ace 14, two 15, small joker 16, big joker 17; 0 for no card.
constexpr uint8_t CardLogicValue(uint8_t card) {
    if (!IsDeckCard(card)) return 0;
    const uint8_t face = CardFace(card);
    if (CardColor(card) == 4) return static_cast<uint8_t>(face + 2);
    if (face <= 2) return static_cast<uint8_t>(face + 13);
    return face;
}

// Descending by logic value, equal values by descending card byte; a total order on bytes, so the result
// does not depend on the algorithm.
void SortDescend(uint8_t* cards, size_t count);

// For every card of remove in turn, the first equal byte among the first count bytes of cards becomes 0
// (a card not found is skipped). False, with nothing changed, when more cards are to be removed than the
// list holds or a list is missing.
bool RemoveFirstEqual(const uint8_t* remove, size_t removeCount, uint8_t* cards, size_t count);

// Runs of equal logic value in a list sorted so that equal values stand together: a run of n cards counts
// one in groupCount[n - 1] and is appended to groupCards[n - 1]. Bytes of logic value 0 are skipped. A
// list longer than a row, or a run longer than the largest group, is refused: false, and nothing written.
template <size_t kGroups, size_t kRow>
bool DistributeRuns(const uint8_t* cards, size_t count, uint8_t (&groupCount)[kGroups],
                    uint8_t (&groupCards)[kGroups][kRow]) {
    if (count > kRow || (count > 0 && cards == nullptr)) return false;
    for (size_t i = 0; i < count;) {
        size_t j = i + 1;
        while (j < count && CardLogicValue(cards[j]) == CardLogicValue(cards[i]))
            ++j;
        if (CardLogicValue(cards[i]) != 0 && j - i > kGroups) return false;
        i = j;
    }
    std::memset(groupCount, 0, sizeof(groupCount));
    std::memset(groupCards, 0, sizeof(groupCards));
    for (size_t i = 0; i < count;) {
        size_t j = i + 1;
        while (j < count && CardLogicValue(cards[j]) == CardLogicValue(cards[i]))
            ++j;
        if (CardLogicValue(cards[i]) != 0) {
            const size_t size = j - i;
            std::memcpy(groupCards[size - 1] + groupCount[size - 1] * size, cards + i, size);
            ++groupCount[size - 1];
        }
        i = j;
    }
    return true;
}

// Appends the groups of one size, in row order, to out at pos; returns the new pos.
template <size_t kGroups, size_t kRow>
size_t AppendGroups(const uint8_t (&groupCount)[kGroups], const uint8_t (&groupCards)[kGroups][kRow],
                    size_t size, uint8_t* out, size_t pos) {
    const size_t bytes = groupCount[size - 1] * size;
    std::memcpy(out + pos, groupCards[size - 1], bytes);
    return pos + bytes;
}

// Number of bytes at the front of a descending list that are cards (the rest have logic value 0).
inline size_t CountCards(const uint8_t* cards, size_t count) {
    size_t n = 0;
    while (n < count && CardLogicValue(cards[n]) != 0)
        ++n;
    return n;
}

} // namespace climbing
