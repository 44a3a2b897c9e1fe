#pragma once
// One card of the thirteen-card table: the card picture (face or back) with the value in the top left
// corner, a small suit under it and a large suit (or the joker picture) in the bottom right. A card is
// raised ("shot") by standing 20 units higher in its row and tinted grey while a finger passes over it.
// The sprite's anchor is its bottom-left corner.
#include <cstdint>

#include "engine/sprite.h"

class ShisanShuiPoker : public gx::Sprite {
public:
    static constexpr float kShotHeight = 20.f;
    static constexpr const char* kBackPicture = "Game/COM_Shisanshui/res/cardback.png";

    // A card owned by the engine's reference counting; card 0 shows the back.
    static ShisanShuiPoker* CreateCard(uint8_t card);

    using gx::Sprite::init;
    bool init(uint8_t card);

    // Dresses the sprite for the card; 0 shows the back.
    void SetCardData(uint8_t card);
    uint8_t getCardData() const { return m_cbCardData; }
    // Raised cards stand at y 20, others at y 0; x is kept.
    void shot(bool raised);
    void selecte(bool selected);
    // The back, no running actions, z-order 0, visible, not raised (without moving) and not tinted.
    void ReSetCard();

    bool isShot() const { return m_bShoot; }
    bool isSelected() const { return m_bSelect; }

    gx::Sprite* m_pSmallColor = nullptr; // under the value
    gx::Sprite* m_pBigColor = nullptr;   // bottom right
    gx::Sprite* m_pCardValue = nullptr;  // top left
    uint8_t m_cbCardData = 0;
    bool m_bShoot = false;
    bool m_bSelect = false;
};
