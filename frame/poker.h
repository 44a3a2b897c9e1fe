#pragma once
// One playing card as the card games draw it: the card picture (face or back) with the value in a corner,
// a small suit under it and a big suit in the opposite corner, plus the raised, grey and played states
// that hand controls and table scenes read and change directly.
//
// Card games derive their own card sprites from Poker and give their own drawing operations under the
// same names; those are deliberately not virtual (the base's init draws with the base's versions). The
// member order is shared with them and must not change.
#include <cstdint>

#include "engine/sprite.h"

class Poker : public gx::Sprite {
public:
    // Null when the card's pictures are missing.
    static Poker* CreateCard(unsigned char cbCardData, bool bEffect);
    // The back picture alone, all that a face-down card shows, for the piles of a hundred cards that a
    // deal only moves and removes. Null when the picture is missing.
    static gx::Sprite* CreateBack();
    ~Poker() override;

    // The card's own init sits beside the node's, which stays reachable.
    using gx::Sprite::init;
    // Face down, reset, then shows the card; with bEffect a particle burst plays over it.
    bool init(unsigned char cbCardData, bool bEffect);
    // Shows the card at once (0: the back).
    void SetCardData(unsigned char cbCardData);
    // Shows a face by turning the card over (0.2 s away, then 0.2 s back); the back appears at once.
    void SetCardDataEx(unsigned char cbCardData);
    unsigned char getCardData() const { return m_cbCardData; }
    // Raised cards stand at y 20, lowered ones at y 0; x is kept. A move still running is cancelled.
    void shot(bool bShoot, bool bAnimate);
    // Grey tint on or off; the children are not tinted.
    void selecte(bool bSelect);
    // Back shown, no actions, z-order 0, visible, and every state cleared. The position is kept.
    void ReSetCard();
    // A card taken off its row made what a new one is before its face is drawn: what was put on it (a
    // label, a mark) gone, its parts, place, size, tag and states as new, its back shown. Rows that show
    // cards again reuse them rather than make four pictures a card anew.
    void ResetAsNew();
    void out() { m_bOut = true; }

private:
    // What a reset does besides showing the back.
    void ClearStates();

public:
    gx::Sprite* m_pSmallColor = nullptr; // small suit, under the value
    gx::Sprite* m_pBigColor = nullptr;   // big suit, lower right
    gx::Sprite* m_pCardValue = nullptr;  // value, upper left
    unsigned char m_cbCardData = 0;      // 0: face down
    bool m_bShoot = false;               // raised out of the hand
    bool m_bSelect = false;              // tinted grey
    bool m_bOut = false;                 // played

    static constexpr float kShotHeight = 20.f;
    static constexpr float kShotSeconds = 0.1f;
};
