/*
 * Draws a hand of cards on a panel and keeps three parallel arrays, the card bytes, their tags and
 * their sprites, in step with the panel's children. SetCardDate or DispatchHandCard fills the
 * arrays, and Layout turns the card count into positions. Later operations walk the hand by index
 * and reach a sprite through its tag with CardAt, so an index must mean the same card in the bytes
 * and the tags. Raised state lives in the sprites, not here. The panel has to be bound first,
 * since without it no card can be placed or found.
 */
#include "games/climbing/riviviro_510k/card_contrl_yk510k.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/widgets/widget.h"
#include "games/climbing/riviviro_510k/yk510k_game_logic.h"
#include "games/climbing/riviviro_510k/yk510k_poker.h"

namespace {

// Half a card (142 wide at scale 0.9) is kept clear at each end of the row.
constexpr float kHalfCard = 63.9f;
// A card is 127.8 wide at scale 0.9, so neighbours overlap even at this widest step and their draw
// order matters.
constexpr float kMaxStep = 70.f;
constexpr float kJumpHeight = 35.f;

// The low four bits are the face, so 0x2D gives 13. Jokers come out as 14 and 15 here, while the
// game logic counts them under the values 16 and 17.
uint8_t FaceOf(uint8_t card) { return card & 0x0F; }
bool IsJoker(uint8_t card) { return card == 0x4E || card == 0x4F; }
bool SameFace(uint8_t card, uint8_t face) { return FaceOf(card) == face; }
// The unused face parameter gives this test the same signature as SameFace, so that ShotMatching
// can take either.
bool JokerCard(uint8_t card, uint8_t) { return IsJoker(card); }

} // namespace

void CardContrlYK510K::SetCardContrlUI(gx::ui::Layout* panel) {
    m_pPanel = panel;
    if (m_pPanel) m_pPanel->setBackGroundColorOpacity(0);
}

CardContrlYK510K::RowLayout CardContrlYK510K::Layout(int n) {
    RowLayout row;
    if (!m_pPanel || n <= 0) return row;
    const float width = m_pPanel->getContentSize().width;
    // The touch width leaves out only one half card where the spacing leaves out two, so in a
    // crowded row it is slightly larger than the step between cards.
    m_fTouchWidth = std::min((width - kHalfCard) / n, kMaxStep);
    row.spacing = std::min((width - 2 * kHalfCard) / n, kMaxStep);
    // With a width of 1400, ten cards and an anchor of 0.5, the step is capped at 70 and the first
    // card sits at (1400 - 630) * 0.5 - 63.9 = 321.1.
    row.first = (width - row.spacing * (n - 1)) * m_pPanel->getAnchorPoint().x - kHalfCard;
    return row;
}

void CardContrlYK510K::Clear() {
    if (m_pPanel) m_pPanel->removeAllChildren();
    // The children have just been removed, so the stored sprite pointers must go as well.
    std::fill(std::begin(cards), std::end(cards), nullptr);
    std::memset(cardData, 0, sizeof cardData);
    std::memset(cardTags, 0, sizeof cardTags);
    cardCount = 0;
}

void CardContrlYK510K::SetCardDate(const uint8_t* data, uint8_t count, int style) {
    if (!m_pPanel) return;
    // Clearing comes before the data check so that an empty list empties the hand. It also zeroes
    // cardData, so data must not point into this hand's own bytes.
    Clear();
    if (!data || count == 0) return;
    count = std::min(count, kMaxCards);
    std::memcpy(cardData, data, count);
    cardCount = count;
    const RowLayout row = Layout(count);
    for (int i = 0; i < count; ++i) {
        int tag = cardData[i];
        // The highest card byte is 0x4F, which is 79, so a byte plus 80 cannot collide with a
        // plain byte. The first copy must already be on the panel for this lookup to notice it.
        if (m_pPanel->getChildByTag(tag)) tag += kSecondCopyTag;
        cardTags[i] = tag;
        YK510KPoker* card = YK510KPoker::CreateCard(cardData[i], false);
        if (!card) continue;
        card->setTag(tag);
        if (style == 0) card->setScale(kCardScale);
        card->setPosition(row.first + i * row.spacing, 0.f);
        // A byte whose face bits are 0 keeps its place in the row but is not shown.
        card->setVisible(FaceOf(cardData[i]) != 0);
        m_pPanel->addChild(card, 1);
        cards[i] = card;
    }
}

// The backs get no tag here and cardCount is not changed, so the card bytes of the earlier hand
// stay readable while its sprites are gone.
void CardContrlYK510K::SetCardBack(uint8_t count) {
    if (!m_pPanel) return;
    m_pPanel->removeAllChildren();
    std::fill(std::begin(cards), std::end(cards), nullptr);
    count = std::min(count, kMaxCards);
    const RowLayout row = Layout(count);
    for (int i = 0; i < count; ++i) {
        YK510KPoker* card = YK510KPoker::CreateCard(0, false);
        if (!card) continue;
        card->setScale(kCardScale);
        card->setPosition(row.first + i * row.spacing, 0.f);
        m_pPanel->addChild(card, 1);
    }
}

// Looks the sprite up on the panel instead of reading the cards array, so a card that could not be
// created or has been removed gives null.
YK510KPoker* CardContrlYK510K::CardAt(int index) const {
    if (!m_pPanel || index < 0 || index >= cardCount) return nullptr;
    return dynamic_cast<YK510KPoker*>(m_pPanel->getChildByTag(cardTags[index]));
}

void CardContrlYK510K::UnShotAllCard() {
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i)) card->shot(false, true);
}

void CardContrlYK510K::UnSelecteAllCard() {
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i)) card->selecte(false);
}

uint8_t CardContrlYK510K::GetShotCard(uint8_t* out) const {
    if (!out) return 0;
    uint8_t n = 0;
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i); card && card->m_bShoot) out[n++] = cardData[i];
    return n;
}

void CardContrlYK510K::DisableTouchCards(uint8_t faceValue) {
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i); card && FaceOf(cardData[i]) == faceValue)
            card->setColor(gx::Color3B::GRAY);
}

void CardContrlYK510K::DisableAllCards() {
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i)) card->setColor(gx::Color3B::GRAY);
}

void CardContrlYK510K::EnableAllCards() {
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i)) card->setColor(gx::Color3B::WHITE);
}

void CardContrlYK510K::SetShootCard(const uint8_t* list, uint8_t count, bool animated) {
    for (int i = 0; i < cardCount; ++i)
        if (YK510KPoker* card = CardAt(i)) card->shot(false, animated);
    if (!list || !m_pPanel) return;
    // Cards are found by tag, not by hand position. The list {0x15, 0x15} raises the children
    // tagged 21 and 101, and the extra step of i passes over the second entry. Equal bytes that
    // are not adjacent would both address the first copy.
    for (int i = 0; i < count; ++i) {
        if (auto* card = dynamic_cast<YK510KPoker*>(m_pPanel->getChildByTag(list[i])))
            card->shot(true, animated);
        if (i + 1 < count && list[i + 1] == list[i]) {
            if (auto* copy = dynamic_cast<YK510KPoker*>(m_pPanel->getChildByTag(list[i] + kSecondCopyTag)))
                copy->shot(true, animated);
            ++i;
        }
    }
}

// Raises matching cards from the left. A negative limit means no limit, and only cards that have a
// sprite count towards it. With onlyWhenNone, a single raised card anywhere in the hand stops the
// call.
void CardContrlYK510K::ShotMatching(bool (*match)(uint8_t, uint8_t), uint8_t face, int limit,
                                    bool onlyWhenNone) {
    if (onlyWhenNone) {
        uint8_t raised[kMaxCards];
        if (GetShotCard(raised) > 0) return;
    }
    int done = 0;
    for (int i = 0; i < cardCount && (limit < 0 || done < limit); ++i) {
        if (!match(cardData[i], face)) continue;
        if (YK510KPoker* card = CardAt(i)) {
            card->shot(true, true);
            ++done;
        }
    }
}

void CardContrlYK510K::ShotSameCards(uint8_t faceValue, uint8_t count) {
    ShotMatching(SameFace, faceValue, count, true);
}
void CardContrlYK510K::ShotKingCards(uint8_t count) { ShotMatching(JokerCard, 0, count, true); }
void CardContrlYK510K::ShotSameCards(uint8_t faceValue) { ShotMatching(SameFace, faceValue, -1, false); }
void CardContrlYK510K::ShotKingCards() { ShotMatching(JokerCard, 0, -1, false); }

uint8_t CardContrlYK510K::GetSameCount(uint8_t faceValue) const {
    return static_cast<uint8_t>(
        std::count_if(cardData, cardData + cardCount, [&](uint8_t c) { return FaceOf(c) == faceValue; }));
}

void CardContrlYK510K::JumpCards(uint8_t faceValue) {
    for (int i = 0; i < cardCount; ++i) {
        YK510KPoker* card = CardAt(i);
        if (!card || FaceOf(cardData[i]) != faceValue) continue;
        // Home is the base line of the row, y 0, whatever height the card has now. The raised flag
        // is not touched.
        const gx::Vec2 home(card->getPositionX(), 0.f);
        card->runAction(gx::Sequence::create(gx::MoveTo::create(1.f, gx::Vec2(home.x, kJumpHeight)),
                                             gx::DelayTime::create(0.5f), gx::MoveTo::create(0.1f, home),
                                             nullptr));
    }
}

void CardContrlYK510K::DispatchHandCard(uint8_t card) {
    // The full-hand test also protects the shift below, which writes one place past the current
    // last card.
    if (!m_pPanel || card == 0 || cardCount >= kMaxCards) return;
    const uint8_t value = YK510KGameLogic::GetCardLogicValue(card);
    int at = cardCount;
    for (int i = 0; i < cardCount; ++i) {
        const uint8_t other = YK510KGameLogic::GetCardLogicValue(cardData[i]);
        // The hand runs from high to low value, and equal values run from high to low upper four
        // bits. An identical byte is not passed over by either test, so a second copy lands to the
        // right of the first.
        if (other < value || (other == value && (cardData[i] >> 4) < (card >> 4))) {
            at = i;
            break;
        }
    }
    // Moves from the right end so that no entry is overwritten before it is copied. Bytes, tags
    // and sprites have to move together.
    for (int i = cardCount; i > at; --i) {
        cardData[i] = cardData[i - 1];
        cardTags[i] = cardTags[i - 1];
        cards[i] = cards[i - 1];
    }
    int tag = card;
    if (m_pPanel->getChildByTag(tag)) tag += kSecondCopyTag;
    cardData[at] = card;
    cardTags[at] = tag;
    cards[at] = nullptr;
    ++cardCount;
    // One more card can change both the step and the start of the row, so the old cards are placed
    // again as well.
    const RowLayout row = Layout(cardCount);
    if (YK510KPoker* sprite = YK510KPoker::CreateCard(card, false)) {
        sprite->setTag(tag);
        sprite->setScale(kCardScale);
        m_pPanel->addChild(sprite, 1);
        cards[at] = sprite;
    }
    for (int i = 0; i < cardCount; ++i) {
        YK510KPoker* sprite = CardAt(i);
        if (!sprite) continue;
        cards[i] = sprite;
        sprite->setPosition(row.first + i * row.spacing, 0.f);
        // The new sprite was added last but may belong in the middle, so the drawing order is set
        // again from left to right.
        sprite->setLocalZOrder(i + 1);
    }
}

void CardContrlYK510K::ShowEachSameCardCount() {
    if (cardCount == 0) return;
    for (int i = 0; i < cardCount; ++i) {
        // A run ends at the last card or where the next face differs. Faces 13, 13, 5 put a 2 on
        // the second card and a 1 on the third.
        const bool closes = i + 1 == cardCount || FaceOf(cardData[i + 1]) != FaceOf(cardData[i]);
        if (!closes) continue;
        if (YK510KPoker* card = CardAt(i)) {
            // Removes the label of an earlier call so that repeated calls do not stack labels on
            // one card.
            card->removeChildByName(kSameCountName);
            auto* label =
                gx::Label::createWithSystemFont(std::to_string(GetSameCount(FaceOf(cardData[i]))), "", 32);
            label->setName(kSameCountName);
            label->setTextColor(gx::Color4B(0, 166, 255, 255));
            label->setAnchorPoint(gx::Vec2(0.f, 0.f));
            label->setPosition(3.f, 1.f);
            card->addChild(label);
        }
    }
}
