/*
 * Sorts a play into one of the card types, adding triples and runs of triples to the pair shapes.
 * The tests run from cheap to specific, and the first match wins.
 */
#include "games/tractor/riridi_hw/riridi_hw_logic.h"

namespace tractor {

bool RiriDiHWLogic::CheckCardTypeThree(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
    return rules::CheckSameValueGroup(Rules(), cards, count, trumpColor, 3);
}

bool RiriDiHWLogic::CheckCardTypeTractor3(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
    return rules::CheckRunOfGroups(Rules(), cards, count, trumpColor, 3, false);
}

int RiriDiHWLogic::GetCardType(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
    if (count == 0 || !rules::AllValidCards(cards, count)) return RIRIDI_TYPE_ERROR;
    if (count == 1) return RIRIDI_TYPE_SINGLE;
    // Mixed colours are an error, not a throw: a throw is one colour that fits no shape below.
    if (!CheckSameColor(cards, count, trumpColor)) return RIRIDI_TYPE_ERROR;
    if (count == 2 && CheckCardTypeDouble(cards, count, trumpColor)) return RIRIDI_TYPE_DOUBLE;
    if (count == 3 && CheckCardTypeThree(cards, count, trumpColor)) return RIRIDI_TYPE_THREE;
    // Six cards pass both remainder tests, so they are tried as pairs first, then as triples.
    if (count % 2 == 0 && CheckCardTypeTractor(cards, count, trumpColor)) return RIRIDI_TYPE_TRACTOR;
    if (count % 3 == 0 && CheckCardTypeTractor3(cards, count, trumpColor)) return RIRIDI_TYPE_TRACTOR3;
    return RIRIDI_TYPE_THROW;
}

} // namespace tractor
