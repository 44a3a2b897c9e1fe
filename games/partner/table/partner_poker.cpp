/*
 * Draws one card node: the card's own texture is the face or the back, and three child sprites
 * carry the value and the two colour signs. CreateCard makes the children, resets the node to its
 * back and then shows the card, at once or through a timed flip that ends in SetCardData too.
 * m_bCardData holds the byte last drawn, and SetZhuFlag derives the logic colour from it. Raising,
 * tinting and the two marks change the look but not that byte.
 */
#include "games/partner/table/partner_poker.h"

#include <cstdio>

#include "core/util/node_steps.h"
#include "engine/actions.h"

namespace partner {

namespace {

constexpr uint8_t kSmallJokerByte = 0x41;
constexpr uint8_t kBigJokerByte = 0x42;

// The sprite is autoreleased, so the caller has to hand it to a parent with addChild before the
// pool is next emptied, or it is freed.
gx::Sprite* Picture(const std::string& path) {
    auto* sprite = new gx::Sprite();
    sprite->init();
    sprite->setTexture(path);
    sprite->autorelease();
    return sprite;
}

} // namespace

PartnerPoker* PartnerPoker::CreateCard(uint8_t card, bool trump, bool flip, const PokerMarks& marks) {
    auto* sprite = new PartnerPoker();
    sprite->initCard(card, trump, flip, marks);
    sprite->autorelease();
    return sprite;
}

bool PartnerPoker::initCard(uint8_t card, bool trump, bool flip, const PokerMarks& marks) {
    gx::Sprite::init();
    m_pMarks = &marks;
    // The back comes with ReSetCard below.
    m_pSmallColorSprite = Picture("card/c0.png");
    m_pSmallColorSprite->setAnchorPoint(gx::Vec2(0.f, 1.f));
    m_pSmallColorSprite->setScale(0.45f);
    m_pBigColorSprite = Picture("card/c0.png");
    m_pBigColorSprite->setAnchorPoint(gx::Vec2(1.f, 0.f));
    m_pValueSprite = Picture("card/r1.png");
    m_pValueSprite->setAnchorPoint(gx::Vec2(0.f, 1.f));
    addChild(m_pSmallColorSprite);
    addChild(m_pBigColorSprite);
    addChild(m_pValueSprite);
    setAnchorPoint(gx::Vec2(0.f, 0.f));
    // The three signs must exist by now: the reset goes through SetCardData, which hides them
    // without a null check.
    ReSetCard();
    if (flip)
        SetCardDataEx(card);
    else
        SetCardData(card);
    SetZhuFlag(trump);
    return true;
}

void PartnerPoker::SetCardData(uint8_t card) {
    m_bCardData = card;
    if (card == 0) {
        setTexture("card/cardback.png");
        m_pValueSprite->setVisible(false);
        m_pSmallColorSprite->setVisible(false);
        m_pBigColorSprite->setVisible(false);
        return;
    }
    setTexture("card/bg.png");
    m_pValueSprite->setVisible(true);
    m_pSmallColorSprite->setVisible(true);
    m_pBigColorSprite->setVisible(true);
    m_pValueSprite->setPosition(8.f, 190.f);
    m_pSmallColorSprite->setPosition(8.f, 142.f);
    m_pBigColorSprite->setPosition(122.f, 20.f);
    // Jokers are caught before the byte is split; 0x41 would otherwise read as colour 4, value 1
    // and ask for c4.png and r1.png.
    if (card == kSmallJokerByte || card == kBigJokerByte) {
        const bool big = card == kBigJokerByte;
        m_pValueSprite->setTexture(big ? "card/r14.png" : "card/b14.png");
        m_pBigColorSprite->setTexture(big ? "card/bj.png" : "card/sj.png");
        m_pSmallColorSprite->setVisible(false);
        return;
    }
    // High nibble is the colour, low nibble the value, and 14 borrows picture 1. So 0x3E gives
    // colour 3, value 14, and loads c3.png with b1.png, odd colours taking the b pictures and even
    // ones the r pictures.
    const int colour = card >> 4;
    const int value = card & 0x0F;
    const int picture = value == 14 ? 1 : value;
    m_pSmallColorSprite->setTexture(node_steps::Format("card/c%d.png", colour));
    m_pBigColorSprite->setTexture(node_steps::Format("card/c%d.png", colour));
    m_pValueSprite->setTexture(
        node_steps::Format(colour % 2 == 1 ? "card/b%d.png" : "card/r%d.png", picture));
}

// The new byte is stored only halfway through, after 0.5 seconds, so until then GetCardData still
// returns the earlier one. A ReSetCard in that time stops the action and the face never changes.
void PartnerPoker::SetCardDataEx(uint8_t card) {
    if (card == 0) {
        m_bCardData = 0;
        setTexture("card/cardback.png");
        m_pValueSprite->setVisible(false);
        m_pBigColorSprite->setVisible(false);
        return;
    }
    // Edge-on, change the face, then turn back.
    runAction(gx::Sequence::create(
        gx::OrbitCamera::create(0.5f, 1.f, 0.f, 0.f, 90.f, 0.f, 0.f), gx::CallFunc::create([this, card] {
            SetCardData(card);
            runAction(gx::OrbitCamera::create(0.5f, 1.f, 0.f, -90.f, 90.f, 0.f, 0.f));
        }),
        nullptr));
}

void PartnerPoker::shot(bool raise, bool) {
    m_bShoot = raise;
    setPosition(getPosition().x, raise ? 20.f : 0.f);
}

// A card tinted grey refuses selection and returns false; if it was raised, it is lowered as well.
bool PartnerPoker::selecte(bool select) {
    const gx::Color3B& c = getColor();
    if (c.r == kGrey && c.g == kGrey && c.b == kGrey) {
        if (m_bShoot) shot(false);
        return false;
    }
    m_bSelected = select;
    setColor(select ? gx::Color3B(kSelectTint, kSelectTint, kSelectTint) : gx::Color3B(255, 255, 255));
    return true;
}

void PartnerPoker::ReSetCard() {
    SetCardData(0);
    stopAllActions();
    setLocalZOrder(0);
    setVisible(true);
    m_bShoot = false;
    selecte(false);
}

void PartnerPoker::SetMaxFlag(bool on) {
    // Taking the old mark off first keeps repeated calls from stacking marks, and makes switching
    // off a card without one harmless.
    removeChildByTag(kMaxFlagTag);
    if (!on) return;
    gx::Sprite* mark = Picture(m_pMarks->maxMark);
    mark->setAnchorPoint(gx::Vec2(1.f, 1.f));
    mark->setPosition(142.f, 202.f);
    addChild(mark, 0, kMaxFlagTag);
}

void PartnerPoker::SetZhuFlag(bool trump) {
    if (!trump) {
        m_bLogicColor = static_cast<uint8_t>(m_bCardData >> 4);
        return;
    }
    // Trumps share group 5 whatever their byte says, while a plain card keeps its high nibble, so
    // 0x2A is in group 2.
    m_bLogicColor = kTrumpGroup;
    if (m_pZhuFlagSprite) return;
    m_pZhuFlagSprite = Picture(m_pMarks->zhuMark);
    m_pZhuFlagSprite->setAnchorPoint(gx::Vec2(0.f, 0.f));
    m_pZhuFlagSprite->setPosition(5.f, 10.f);
    addChild(m_pZhuFlagSprite);
}

} // namespace partner
