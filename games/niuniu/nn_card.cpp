/*
 * Draws playing cards and lays them out in a row. A card sprite picks its pictures from one byte,
 * and a row clears its layout, works out start and spacing in BeginLayout, then creates the cards
 * through AddCard. The row variants share those two steps and differ in how the cards appear.
 * Raised and selected states live on the card sprites, so the row reads or changes them by walking
 * the layout's children.
 */
#include "games/niuniu/nn_card.h"

#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/widgets/widget.h"

namespace {
// Must stay different from Color3B::GRAY: selecte refuses a card of exactly that colour, so a
// selected card could not be released again.
const gx::Color3B kTinted{150, 150, 150};

std::string cardPicture(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
} // namespace

bool NNPokerSprite::init(unsigned char card, const char* firstPicture) {
    // Cleared before anything can fail, because SetCardData tests these pointers before using
    // them.
    m_pSmallColor = m_pBigColor = m_pCardValue = nullptr;
    m_bShoot = m_bSelect = m_bOut = false;
    if (!initWithFile(firstPicture)) return false;
    m_pSmallColor = gx::Sprite::create("card/c0.png");
    m_pBigColor = gx::Sprite::create("card/c0.png");
    m_pCardValue = gx::Sprite::create("card/r1.png");
    if (!m_pSmallColor || !m_pBigColor || !m_pCardValue) return false;
    m_pSmallColor->setAnchorPoint({0.f, 1.f});
    m_pSmallColor->setScale(0.45f);
    m_pBigColor->setAnchorPoint({1.f, 0.f});
    m_pCardValue->setAnchorPoint({0.f, 1.f});
    addChild(m_pSmallColor);
    addChild(m_pBigColor);
    addChild(m_pCardValue);
    setAnchorPoint({0.f, 0.f});
    // The reset sets the card to 0, so it has to come before the real value; in the other order
    // the card would be left showing its back.
    ReSetCard();
    SetCardData(card);
    return true;
}

void NNPokerSprite::SetCardData(unsigned char card) {
    m_cbCardData = card;
    // The high four bits are the colour and the low four the value. 0x2C is colour 2, value 12,
    // giving card/r12.png with card/c2.png. 0x41 has colour 4 and therefore shows the back.
    const int colour = card >> 4;
    const int value = card & 0x0F;
    const bool face = card != 0 && colour <= 3 && value >= 1 && value <= 13;
    if (!face) {
        // Anything that is not one of the 52 cards shows the back rather than a made-up face.
        setTexture(NN_CARD_BACK);
        if (m_pSmallColor) m_pSmallColor->setVisible(false);
        if (m_pBigColor) m_pBigColor->setVisible(false);
        if (m_pCardValue) m_pCardValue->setVisible(false);
        return;
    }
    setTexture("card/bg.png");
    if (!m_pSmallColor || !m_pBigColor || !m_pCardValue) return;
    m_pSmallColor->setVisible(true);
    m_pBigColor->setVisible(true);
    m_pCardValue->setVisible(true);
    m_pSmallColor->setPosition(8.f, 142.f);
    m_pBigColor->setPosition(122.f, 20.f);
    m_pCardValue->setPosition(8.f, 190.f);
    // Even colours use the r pictures and odd ones the b pictures; the value picture depends on
    // nothing else.
    m_pCardValue->setTexture(cardPicture(colour % 2 == 0 ? "card/r%d.png" : "card/b%d.png", value));
    m_pSmallColor->setTexture(cardPicture("card/c%d.png", colour));
    m_pBigColor->setTexture(cardPicture("card/c%d.png", colour));
}

void NNPokerSprite::shot(bool raised, bool /*animate*/) {
    m_bShoot = raised;
    // Only the height changes. Rows place their cards at height 0, so lowering a card puts it back
    // in line.
    setPosition(getPositionX(), raised ? kRaise : 0.f);
}

bool NNPokerSprite::selecte(bool selected) {
    // A grey card is locked: it cannot be selected or released, and if it was raised it drops
    // back. The result tells the caller whether the state was taken.
    if (getColor() == gx::Color3B::GRAY) {
        if (m_bShoot) shot(false, false);
        return false;
    }
    m_bSelect = selected;
    setColor(selected ? kTinted : gx::Color3B::WHITE);
    return true;
}

void NNPokerSprite::ReSetCard() {
    SetCardData(0);
    stopAllActions();
    setLocalZOrder(0);
    setVisible(true);
    m_bShoot = false;
    m_bOut = false;
    selecte(false);
}

// --- Row
// -----------------------------------------------------------------------------------------------------

void NNCardRow::SetCardContrlUI(gx::ui::Layout* layout) {
    // Binding a layout starts an empty row. A null layout is allowed and makes later layouts place
    // nothing.
    m_pLayout = layout;
    if (m_pLayout) m_pLayout->setBackGroundColorOpacity(0);
    for (auto& p : m_pCards)
        p = nullptr;
    for (auto& c : m_cbCardData)
        c = 0;
    m_cbCardCount = 0;
}

// Prepares a new row and returns false when there is nothing to place. The count is a reference,
// so a caller looping over it sees the value limited to kMaxCards. The cards must not point into
// m_cbCardData, which is zeroed before they are copied.
bool NNCardRow::BeginLayout(unsigned char* cards, unsigned char& count, bool fixedSpacing, float split,
                            bool animate, float& start, float& spacing) {
    for (auto& p : m_pCards)
        p = nullptr;
    for (auto& c : m_cbCardData)
        c = 0;
    if (m_pLayout) m_pLayout->removeAllChildren();

    if (count > kMaxCards) count = kMaxCards;
    if (count == 0 || !cards || !m_pLayout) {
        m_cbCardCount = 0;
        if (animate) m_bDealt = true;
        // An empty row ends the deal, so the next animated layout slides its cards in again. This
        // comes after the line above and wins when both apply.
        if (count == 0) m_bDealt = false;
        return false;
    }
    for (int i = 0; i < count; ++i)
        m_cbCardData[i] = cards[i];
    m_cbCardCount = count;

    const float width = m_pLayout->getContentSize().width;
    // Cards spread to fill the width but never further apart than the cap; one card takes the cap,
    // avoiding a division by zero.
    spacing = count > 1 ? (width - NNPokerSprite::kWidth) / (count - 1) : kCapSpacing;
    if (spacing > kCapSpacing) spacing = kCapSpacing;
    // A split larger than the threshold doubles as the spacing. Fixed spacing is applied last and
    // overrides both.
    if (split != 0.f && split > m_split.spacingAbove) spacing = split;
    if (fixedSpacing) spacing = kFixedSpacing;
    // The free width is divided by the layout's horizontal anchor: 0 aligns the row left, 0.5
    // centres it and 1 aligns it right.
    start = (width - (spacing * (count - 1) + NNPokerSprite::kWidth)) * m_pLayout->getAnchorPoint().x;
    return true;
}

// Needs m_cbCardData and the layout prepared by BeginLayout. If the factory yields nothing, the
// slot stays null and the callers go on with the next card.
NNPokerSprite* NNCardRow::AddCard(int i, gx::Vec2 place) {
    NNPokerSprite* card = m_make(m_cbCardData[i]);
    if (!card) return nullptr;
    card->setTag(m_cbCardData[i]);
    m_pLayout->addChild(card);
    card->setPosition(place);
    m_pCards[i] = card;
    return card;
}

void NNCardRow::SetCardDate(unsigned char* cards, unsigned char count, bool fixedSpacing, float split,
                            bool animate) {
    float start = 0.f, spacing = 0.f;
    if (!BeginLayout(cards, count, fixedSpacing, split, animate, start, spacing)) return;
    // The split value also selects the grouping: five cards fall into four and one when it equals
    // fourTogetherType, otherwise into three and two.
    const int splitIndex =
        (m_split.fourTogetherType != 0 && split == static_cast<float>(m_split.fourTogetherType)) ? 4 : 3;

    for (int i = 0; i < count; ++i) {
        gx::Vec2 place(start + i * spacing, 0.f);
        if (split != 0.f && i >= splitIndex) place.x += kSplitGap;
        NNPokerSprite* card = AddCard(i, place);
        if (!card) continue;
        if (animate && !m_bDealt) {
            card->setPosition(0.f, 0.f);
            card->runAction(
                gx::Sequence::create(gx::CallFunc::create([] {}), gx::MoveTo::create(kSlideSeconds, place)));
        }
        // The point lies 20 beyond the first card after the split, its extra gap not counted. A
        // row too short to have that card leaves m_ptMid as it was.
        if (i == splitIndex)
            m_ptMid = gx::Vec2(
                start + splitIndex * spacing + NNPokerSprite::kWidth + (split != 0.f ? 20.f : 0.f), 0.f);
    }
    // Set after the loop, so that the whole first deal slides in and later animated layouts place
    // their cards directly.
    if (animate) m_bDealt = true;
}

void NNCardRow::UnShotAllCard() {
    if (!m_pLayout) return;
    for (gx::Node* child : m_pLayout->getChildren())
        if (auto* card = dynamic_cast<NNPokerSprite*>(child)) card->shot(false, false);
}

void NNCardRow::UnSelecteAllCard() {
    if (!m_pLayout) return;
    for (gx::Node* child : m_pLayout->getChildren())
        if (auto* card = dynamic_cast<NNPokerSprite*>(child)) card->selecte(false);
}

// The buffer needs room for kMaxCards entries and for at least four, since four are cleared even
// when no card is raised.
unsigned char NNCardRow::GetShotCard(unsigned char* out) {
    if (!out) return 0;
    for (int i = 0; i < 4; ++i)
        out[i] = 0;
    if (!m_pLayout) return 0;
    unsigned char n = 0;
    for (gx::Node* child : m_pLayout->getChildren()) {
        auto* card = dynamic_cast<NNPokerSprite*>(child);
        if (card && card->m_bShoot && n < kMaxCards) out[n++] = card->getCardData();
    }
    return n;
}

void NNCardRow::SetShootCard(unsigned char* /*cards*/, unsigned char /*count*/, bool animate) {
    UnShotAllCard();
    if (!m_pLayout) return;
    for (gx::Node* child : m_pLayout->getChildren())
        if (auto* card = dynamic_cast<NNPokerSprite*>(child)) card->shot(true, animate);
}

// Numbers the cards from 1, thirteen to a colour, with values running from 2 to 14: 0x02 is 1,
// 0x0E is 13, 0x12 is 14 and 0x3E is 52. A byte outside this scheme, such as 0x01, gives 255.
unsigned char NNCardRow::GetCardToIndex(unsigned char card) {
    unsigned char index = 1;
    for (int colour = 0; colour < 4; ++colour)
        for (int value = 2; value <= 14; ++value, ++index)
            if (((colour << 4) | value) == card) return index;
    if (card == 0x41) return 53;
    if (card == 0x42) return 54;
    return 255;
}

void SRNNCardContrl::SetCardDate2(unsigned char* cards, unsigned char count, bool fixedSpacing, float split) {
    float start = 0.f, spacing = 0.f;
    if (!BeginLayout(cards, count, fixedSpacing, split, false, start, spacing)) return;
    for (int i = 0; i < count; ++i) {
        NNPokerSprite* card = AddCard(i, {start + i * spacing + kSplitGap, 0.f});
        if (!card) continue;
        // Cards start transparent and appear one after another: card 0 waits 0.3 seconds and fades
        // for 0.5, card 2 waits 0.9 and fades for 2.1.
        card->setOpacity(0);
        card->runAction(gx::Sequence::create(gx::DelayTime::create(0.3f + 0.3f * i),
                                             gx::FadeIn::create(0.5f + 0.8f * i)));
    }
}

void SRNNCardContrl::SetCardDate3(unsigned char* cards, unsigned char count, float step, bool fixedSpacing,
                                  float split) {
    float start = 0.f, spacing = 0.f;
    if (!BeginLayout(cards, count, fixedSpacing, split, false, start, spacing)) return;
    for (int i = 0; i < count; ++i) {
        NNPokerSprite* card = AddCard(i, {start + i * spacing + kSplitGap, 0.f});
        // Earlier cards are shown at once; just the last one goes on to be hidden and revealed.
        if (!card || i + 1 < count) continue;
        card->setVisible(false);
        card->setOpacity(0);
        // The card stays invisible until Show runs, so the fade acts as a wait: five cards with a
        // step of 0.2 reveal the last after 0.8 seconds.
        card->runAction(gx::Sequence::create(gx::FadeIn::create(step * (count - 1)), gx::Show::create()));
    }
}
