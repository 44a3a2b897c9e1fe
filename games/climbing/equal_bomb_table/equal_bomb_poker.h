#pragma once
// The card sprite of the equal-bomb climbing tables (RereZa SBF and LBF): the frame's card, raised
// higher, with its place in its row. The games' sprites are this one under their own names.
#include "frame/poker.h"

namespace climbing {

class EqualBombPoker : public Poker {
public:
    static constexpr float kShotHeight = 35.f;

    // Null when the card cannot be built.
    static EqualBombPoker* CreateCard(unsigned char cbCardData, bool bEffect);
    // Hides the base's: raised cards stand at y 35, lowered ones at y 0; x is kept. Animated, the
    // card's running actions stop and it moves in 0.1 s.
    void shot(bool bShoot, bool bAnimate);

    int m_nIndex = -1; // place in its row
};

} // namespace climbing
