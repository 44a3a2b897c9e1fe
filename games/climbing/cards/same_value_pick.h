#pragma once
// The same-value help of the climbing tables (SK, DoubleBuckle, DaTong): with nothing raised yet, a tap
// on cards of one face value against a play on the table raises as many cards of that value as answer
// the play. The three games share the rule and its type codes: 1 single, 2 pair, 3 triple, 8 bomb; the
// types between 3 and 8 are the links and the triple with pairs, and those above 8 the kings and the
// bomb links, which no equal cards answer.
#include <cstdint>

namespace climbing_cards {

inline constexpr uint8_t kSameValueSingle = 1;
inline constexpr uint8_t kSameValueTriple = 3;
inline constexpr uint8_t kSameValueBomb = 8;

// Whether the rule compares the tapped value with the table's value for this table type (a single, a
// pair, a triple or a bomb); for any other type the table's value counts as 0.
inline bool SameValueComparesValue(uint8_t tableType) {
    return (tableType >= kSameValueSingle && tableType <= kSameValueTriple) || tableType == kSameValueBomb;
}

// How many cards of the tapped value to raise, 0 for none. `held`: the hand's cards of that face value;
// `value`: the tapped card's logic value; `tableType`, `tableCount`, `tableValue`: the play on the table
// (its value as SameValueComparesValue asks). Fewer than four held cards answer a single, pair or triple
// of a lower value with as many cards; four or more answer every type from `lowestAllType` up to the
// bomb with all of them, and a bomb when they are more cards, or as many of a higher value.
inline uint8_t SameValueAnswer(uint8_t held, int value, uint8_t tableType, uint8_t tableCount, int tableValue,
                               uint8_t lowestAllType) {
    if (held < 4)
        return tableType >= kSameValueSingle && tableType <= kSameValueTriple && tableValue < value
                   ? tableType
                   : 0;
    if (tableType >= lowestAllType && tableType < kSameValueBomb) return held;
    if (tableType == kSameValueBomb && ((held == tableCount && tableValue < value) || held > tableCount))
        return held;
    return 0;
}

} // namespace climbing_cards
