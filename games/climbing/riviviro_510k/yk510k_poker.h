#pragma once
// The card sprite of the 510K table: the climbing games' card (drawn with the frame's pictures, raised 35
// above the row, a grey state that refuses selection) under this game's name. The hand control, the
// card areas of the table and the deck all make their cards with CreateCard.
#include "engine/types.h"
#include "games/climbing/cards/climbing_poker.h"

class YK510KPoker : public ClimbingPoker {
public:
    // Null when the card's pictures are missing.
    static YK510KPoker* CreateCard(unsigned char cbCardData, bool bEffect) {
        return Create<YK510KPoker>(cbCardData, bEffect);
    }
    // Whether the card is greyed out and so refuses touches.
    bool IsDisabled() const { return getColor() == gx::Color3B::GRAY; }
};
