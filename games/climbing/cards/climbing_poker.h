#pragma once
// The card sprite of the climbing games (SK, DoubleBuckle, DaTong): the frame's card with a higher raise
// and a grey state that refuses selection. The three games' sprites behave the same and differ only in
// the class their hand controls and scenes make, so they are one design with three names.
//
// The four operations below hide the base's on purpose (they are not virtual there): callers hold the
// climbing type.
#include "frame/poker.h"

class ClimbingPoker : public Poker {
public:
    static constexpr float kShotHeight = 35.f;

    using Poker::init;
    // Face down and reset, then shows the card; with bEffect the deal sparkle plays over it. False (no
    // card) when the card's pictures are missing.
    bool init(unsigned char cbCardData, bool bEffect);
    // Shows the card at once (0: the back, every part hidden).
    void SetCardData(unsigned char cbCardData);
    // Raised cards stand at y 35, lowered ones at y 0; x is kept. Animated, a move still running is
    // cancelled first.
    void shot(bool bShoot, bool bAnimate);
    // Marks or unmarks the card with a tint. A greyed-out card (the engine's grey) keeps its mark and is
    // lowered instead.
    void selecte(bool bSelect);
    // A card taken off its panel made what a new one showing `cbCardData` would be: what was put on it
    // (a count label) gone, its parts, place in its parent and states as new. The caller adds, scales,
    // places and tags it, as it does a new one.
    void Recycle(unsigned char cbCardData);

protected:
    // Allocates and initialises a card of the given class; null when init fails.
    template <class Card> static Card* Create(unsigned char cbCardData, bool bEffect) {
        auto* card = new Card();
        if (!card->init(cbCardData, bEffect)) {
            delete card;
            return nullptr;
        }
        card->autorelease();
        return card;
    }
};

class SKPoker : public ClimbingPoker {
public:
    static SKPoker* CreateCard(unsigned char cbCardData, bool bEffect) {
        return Create<SKPoker>(cbCardData, bEffect);
    }
};

class DoubleBucklePoker : public ClimbingPoker {
public:
    static DoubleBucklePoker* CreateCard(unsigned char cbCardData, bool bEffect) {
        return Create<DoubleBucklePoker>(cbCardData, bEffect);
    }
};

class DaTongPoker : public ClimbingPoker {
public:
    static DaTongPoker* CreateCard(unsigned char cbCardData, bool bEffect) {
        return Create<DaTongPoker>(cbCardData, bEffect);
    }
};
