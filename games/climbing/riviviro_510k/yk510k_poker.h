#pragma once
// The card sprite of the 510K table: the frame's card drawn with this game's pictures, raised 35 above
// the row, and a grey (disabled) state that refuses selection. The hand control, the card areas of the
// table and the deck all make their cards with CreateCard.
//
// The drawing operations hide the base's on purpose (they are not virtual there): callers hold this type.
#include "frame/poker.h"

class YK510KPoker : public Poker {
public:
    static constexpr float kShotHeight = 35.f;

    // Null when the card's pictures are missing.
    static YK510KPoker* CreateCard(unsigned char cbCardData, bool bEffect);

    using Poker::init;
    // The back with its value and suit children, every mark cleared, then the card shown; with bEffect
    // the deal sparkle plays over it.
    bool init(unsigned char cbCardData, bool bEffect);
    // Shows the card at once (0: the back, every part hidden).
    void SetCardData(unsigned char cbCardData);
    // Raised cards stand at y 35, lowered ones at y 0; x is kept. Animated, a move still running is
    // cancelled first.
    void shot(bool bShoot, bool bAnimate);
    // A disabled (grey) card keeps its mark and is lowered instead; any other card is marked and tinted.
    void selecte(bool bSelect);
    // Whether the card is greyed out and so refuses touches.
    bool IsDisabled() const;
};
