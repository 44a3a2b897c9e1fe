#include "games/climbing/cards/climbing_poker.h"

#include <cstdio>
#include <string>

#include "core/util/ui_actions.h"
#include "engine/actions.h"

namespace {

constexpr unsigned char kFrameSpecialFace = 0x5E;
const gx::Color3B kSelectTint(150, 150, 150);

std::string numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

} // namespace

bool ClimbingPoker::init(unsigned char cbCardData, bool bEffect) {
    // The base builds the back and the three parts and resets the card; the face is drawn here.
    if (!Poker::init(0, false)) return false;
    if (cbCardData != 0) SetCardData(cbCardData);
    if (bEffect) {
        const gx::Size& size = getContentSize();
        UIplayParticle(this, "ParticleSystem/changebank.plist", gx::Vec2(size.width / 2, size.height / 2),
                       1.f, 1.f);
    }
    return true;
}

void ClimbingPoker::SetCardData(unsigned char cbCardData) {
    Poker::SetCardData(cbCardData);
    if (cbCardData != kFrameSpecialFace) return;
    // The frame draws 0x5E as a face of its own; here every byte but the jokers is a colour and a value.
    const int colour = cbCardData >> 4;
    m_pCardValue->setVisible(true);
    m_pSmallColor->setVisible(true);
    m_pCardValue->setTexture(numbered(colour % 2 == 0 ? "card/r%d.png" : "card/b%d.png", cbCardData & 0x0F));
    const std::string suit = numbered("card/c%d.png", colour);
    m_pSmallColor->setTexture(suit);
    m_pBigColor->setTexture(suit);
}

void ClimbingPoker::Recycle(unsigned char cbCardData) {
    ResetAsNew();
    if (cbCardData != 0) SetCardData(cbCardData);
}

void ClimbingPoker::shot(bool bShoot, bool bAnimate) {
    m_bShoot = bShoot;
    const gx::Vec2 target(getPositionX(), bShoot ? kShotHeight : 0.f);
    if (bAnimate) {
        stopAllActions();
        runAction(gx::MoveTo::create(kShotSeconds, target));
    } else {
        setPosition(target);
    }
}

void ClimbingPoker::selecte(bool bSelect) {
    if (getColor() == gx::Color3B::GRAY) {
        if (m_bShoot) shot(false, true);
        return;
    }
    m_bSelect = bSelect;
    setColor(bSelect ? kSelectTint : gx::Color3B::WHITE);
}
