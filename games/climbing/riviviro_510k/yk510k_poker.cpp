/*
 * Turns a card byte into a sprite made of a background and three parts: the value, a small suit
 * and a large one. CreateCard builds it through init, which hands the byte to SetCardData; a later
 * call of SetCardData redraws the same sprite. Raised and selected have flags of their own, but
 * the disabled state lives in the sprite's colour alone, so setting the colour also decides
 * whether selecte works.
 */
#include "games/climbing/riviviro_510k/yk510k_poker.h"

#include <cstdio>
#include <string>

#include "core/util/ui_actions.h"
#include "engine/actions.h"

namespace {

constexpr const char* kBackPicture = "card/cardback.png";
constexpr const char* kFacePicture = "card/bg.png";
constexpr unsigned char kSmallJoker = 0x4E;
constexpr unsigned char kBigJoker = 0x4F;
// Must differ from Color3B::GRAY, or IsDisabled would take a selected card for a disabled one.
const gx::Color3B kSelectTint(150, 150, 150);

std::string numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

} // namespace

YK510KPoker* YK510KPoker::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new YK510KPoker();
    if (!card->init(cbCardData, bEffect)) {
        // The card is not in the autorelease pool yet, so a failed one is deleted directly.
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool YK510KPoker::init(unsigned char cbCardData, bool bEffect) {
    // The base builds the back, the three parts with their anchors and scale, and clears the marks.
    if (!Poker::init(0, false)) return false;
    SetCardData(cbCardData);
    if (bEffect) {
        const gx::Size& size = getContentSize();
        UIplayParticle(this, "ParticleSystem/changebank.plist", gx::Vec2(size.width / 2, size.height / 2),
                       1.f, 1.f);
    }
    return true;
}

void YK510KPoker::SetCardData(unsigned char cbCardData) {
    m_cbCardData = cbCardData;
    if (cbCardData == 0) {
        setTexture(kBackPicture);
        m_pSmallColor->setVisible(false);
        m_pBigColor->setVisible(false);
        m_pCardValue->setVisible(false);
        return;
    }
    setTexture(kFacePicture);
    m_pCardValue->setPosition(8.f, 190.f);
    m_pSmallColor->setPosition(8.f, 142.f);
    m_pBigColor->setPosition(122.f, 20.f);
    m_pCardValue->setVisible(true);
    m_pBigColor->setVisible(true);
    // The parity rule below would draw the small joker 0x4E in red, since its colour 4 is even, so
    // both jokers choose their pictures here.
    if (cbCardData == kSmallJoker || cbCardData == kBigJoker) {
        const bool big = cbCardData == kBigJoker;
        m_pCardValue->setTexture(big ? "card/r14.png" : "card/b14.png");
        m_pBigColor->setTexture(big ? "card/bj.png" : "card/sj.png");
        m_pSmallColor->setVisible(false);
        return;
    }
    // Even colours are the red suits.
    const int colour = cbCardData >> 4;
    // For 0x25 the colour is 2 and the value 5, which gives card/r5.png and card/c2.png.
    m_pCardValue->setTexture(numbered(colour % 2 == 0 ? "card/r%d.png" : "card/b%d.png", cbCardData & 0x0F));
    const std::string suit = numbered("card/c%d.png", colour);
    m_pSmallColor->setTexture(suit);
    m_pBigColor->setTexture(suit);
    m_pSmallColor->setVisible(true);
}

void YK510KPoker::shot(bool bShoot, bool bAnimate) {
    m_bShoot = bShoot;
    const gx::Vec2 target(getPositionX(), bShoot ? kShotHeight : 0.f);
    if (bAnimate) {
        stopAllActions();
        runAction(gx::MoveTo::create(kShotSeconds, target));
    } else {
        setPosition(target);
    }
}

bool YK510KPoker::IsDisabled() const { return getColor() == gx::Color3B::GRAY; }

void YK510KPoker::selecte(bool bSelect) {
    // Returning before setColor keeps the grey; a white or tinted card would no longer count as
    // disabled.
    if (IsDisabled()) {
        if (m_bShoot) shot(false, true);
        return;
    }
    m_bSelect = bSelect;
    setColor(bSelect ? kSelectTint : gx::Color3B::WHITE);
}
