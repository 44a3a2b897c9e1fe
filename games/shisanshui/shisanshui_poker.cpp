/*
 * Builds a card from a background sprite and three child sprites, then re-dresses it in place
 * whenever its byte changes. CreateCard hands out an autoreleased card; init makes the children
 * once, clears the state through ReSetCard and then dresses the card with SetCardData. The byte
 * holds the suit in its high four bits and the value in its low four, with 0 for the back and two
 * bytes set aside for the jokers. The children must exist before SetCardData or ReSetCard runs, as
 * neither checks them.
 */
#include "games/shisanshui/shisanshui_poker.h"

#include <cstdio>
#include <string>

namespace {

constexpr uint8_t kSmallJoker = 0x4E;
constexpr uint8_t kBigJoker = 0x4F;

std::string Numbered(const char* pattern, int n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// A part picture that is not shipped still gives a sprite that keeps its name, so a card is never left
// with a missing child.
gx::Sprite* PartSprite(const char* picture) {
    gx::Sprite* s = gx::Sprite::create();
    if (s) s->setTexture(picture);
    return s;
}

} // namespace

ShisanShuiPoker* ShisanShuiPoker::CreateCard(uint8_t card) {
    auto* sprite = new ShisanShuiPoker();
    if (!sprite->init(card)) {
        delete sprite;
        return nullptr;
    }
    // From here the caller must add the card to a parent or retain it, or the engine releases it.
    sprite->autorelease();
    return sprite;
}

bool ShisanShuiPoker::init(uint8_t card) {
    if (!initWithFile("card/cardback.png") && !gx::Sprite::init()) return false;
    m_pSmallColor = PartSprite("card/c0.png");
    m_pBigColor = PartSprite("card/c0.png");
    m_pCardValue = PartSprite("card/r1.png");
    if (!m_pSmallColor || !m_pBigColor || !m_pCardValue) return false;
    m_pCardValue->setAnchorPoint(gx::Vec2(0.f, 1.f));
    m_pCardValue->setPosition(8.f, 190.f);
    m_pSmallColor->setAnchorPoint(gx::Vec2(0.f, 1.f));
    m_pSmallColor->setPosition(8.f, 142.f);
    m_pSmallColor->setScale(0.45f);
    m_pBigColor->setAnchorPoint(gx::Vec2(1.f, 0.f));
    m_pBigColor->setPosition(122.f, 20.f);
    addChild(m_pSmallColor);
    addChild(m_pBigColor);
    addChild(m_pCardValue);
    setAnchorPoint(gx::Vec2(0.f, 0.f));
    // Must come before SetCardData(card), because it turns the card to its back.
    ReSetCard();
    SetCardData(card);
    return true;
}

void ShisanShuiPoker::SetCardData(uint8_t card) {
    m_cbCardData = card;
    if (card == 0) {
        m_pSmallColor->setVisible(false);
        m_pBigColor->setVisible(false);
        m_pCardValue->setVisible(false);
        setTexture(kBackPicture);
        return;
    }
    setTexture("card/bg.png");
    m_pSmallColor->setVisible(true);
    m_pBigColor->setVisible(true);
    m_pCardValue->setVisible(true);
    m_pCardValue->setPosition(8.f, 190.f);
    m_pSmallColor->setPosition(8.f, 142.f);
    m_pBigColor->setPosition(122.f, 20.f);
    // Tested before the split below, which would read 0x4E as suit 4, value 14.
    if (card == kSmallJoker || card == kBigJoker) {
        const bool big = card == kBigJoker;
        m_pCardValue->setTexture(big ? "card/r14.png" : "card/b14.png");
        m_pBigColor->setTexture(big ? "card/bj.png" : "card/sj.png");
        m_pSmallColor->setVisible(false);
        return;
    }
    const int colour = card >> 4;
    const int value = card & 0x0F;
    // 0x2B is suit 2, value 11: the even suit picks card/r11.png, with card/c2.png for both suit
    // sprites.
    m_pCardValue->setTexture(Numbered(colour % 2 == 0 ? "card/r%d.png" : "card/b%d.png", value));
    m_pSmallColor->setTexture(Numbered("card/c%d.png", colour));
    m_pBigColor->setTexture(Numbered("card/c%d.png", colour));
}

void ShisanShuiPoker::shot(bool raised) {
    m_bShoot = raised;
    // An absolute height, so raising a raised card again leaves it at 20.
    setPositionY(raised ? kShotHeight : 0.f);
}

void ShisanShuiPoker::selecte(bool selected) {
    m_bSelect = selected;
    const uint8_t c = selected ? 150 : 255;
    setColor(gx::Color3B(c, c, c));
}

void ShisanShuiPoker::ReSetCard() {
    SetCardData(0);
    stopAllActions();
    setLocalZOrder(0);
    setVisible(true);
    m_bShoot = false;
    selecte(false);
}
