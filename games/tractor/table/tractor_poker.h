#pragma once
// The card sprite of the tractor tables: the frame's card with a grey "disabled" tint that a selection
// cannot override, and the colour group the three-deck hand spreads by.
#include <cstdint>

#include "engine/types.h"
#include "frame/poker.h"

namespace tractor {

class TractorPoker : public Poker {
public:
    static constexpr int kSelectTint = 150;
    static constexpr int kDisabledTint = 166;

    // Null when the card's pictures are missing.
    static TractorPoker* CreateCard(uint8_t card, bool effect);
    // Makes a card taken off its row what CreateCard(card, false) would give: the marks put on it are
    // gone, its parts and states are as new, and it shows `card`.
    void Recycle(uint8_t card);

    // Tints the card as selected or not. A disabled card keeps its tint and stays unselected, and drops
    // back when it was raised.
    void selecte(bool select);
    void SetDisabled(bool disabled);
    bool IsDisabled() const;
    // Raises or lowers the card; a card of a row that places its cards at once never moves there.
    void shot(bool raised, bool animate);

    bool m_bPlacesAtOnce = false;

    uint8_t m_cbColorGroup = 0; // 5 for a trump, else the card's colour
};

} // namespace tractor
