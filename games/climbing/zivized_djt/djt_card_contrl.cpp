/*
 * Lays out a hand as one row of sprites on a panel and keeps three parallel arrays for it: card
 * bytes, tags and weak sprite references. SetCardDate fills all three for a whole hand, while
 * DispatchHandCard inserts one card at its sorted place and spreads the row again. Later calls
 * reach a sprite through CardAt, which looks up the stored tag in the panel, so byte and tag must
 * move together. Raised state lives in the sprites and not in the arrays. SetCardContrlUI has to
 * supply the panel before a hand can be laid.
 */
#include "games/climbing/zivized_djt/djt_card_contrl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/widgets/widget.h"

namespace {

constexpr float kMaxStep = 70.f;
constexpr float kCountFontSize = 32.f;
const gx::Color4B kCountColour(0, 166, 255, 255);

} // namespace

void CardContrlDJT::SetCardContrlUI(gx::ui::Layout* panel) {
    m_pPanel = panel;
    if (m_pPanel) m_pPanel->setBackGroundColorOpacity(0);
}

// Works on the low nibble alone, so suits do not matter: 0x1D gives 13 and 0x11 gives 14, which
// puts the ace above the king.
uint8_t CardContrlDJT::GetCardLogicValue(uint8_t card) {
    if (card == 0) return 0;
    const uint8_t value = card & 0x0F;
    if (value == 14) return 16;
    if (value == 15) return 17;
    if (value == 1) return 14;
    if (value == 2) return 15;
    return value;
}

// Null means a bad index, no panel, or a hand place whose sprite is not in the panel. Callers must
// test for it, since a stored byte does not guarantee a sprite.
WLDJTPoker* CardContrlDJT::CardAt(int index) const {
    if (!m_pPanel || index < 0 || index >= m_cbCardCount) return nullptr;
    return dynamic_cast<WLDJTPoker*>(m_pPanel->getChildByTag(m_nCardTag[index]));
}

// Counts places that have a sprite, not merely a stored byte. Only low nibbles are compared, so
// value may be a plain value or a full card byte.
uint8_t CardContrlDJT::GetSameCount(uint8_t value) const {
    uint8_t n = 0;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (CardAt(i) && (m_cbCardData[i] & 0x0F) == (value & 0x0F)) ++n;
    return n;
}

// Does nothing if any card is already raised, so an existing selection is never extended.
// Otherwise it raises the first count matches from the left, or fewer if the hand holds fewer.
void CardContrlDJT::ShotSameCards(uint8_t value, uint8_t count) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (WLDJTPoker* card = CardAt(i); card && card->m_bShoot) return;
    for (int i = 0; i < m_cbCardCount && count > 0; ++i) {
        WLDJTPoker* card = CardAt(i);
        if (!card || (m_cbCardData[i] & 0x0F) != (value & 0x0F)) continue;
        card->shot(true, true);
        --count;
    }
}

// Leaves m_cbCardCount alone, so the caller must set it straight afterwards. The weak references
// are reset one by one because they are objects and cannot be zeroed with memset.
template <class Shape> void CardContrlDJTT<Shape>::Clear() {
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    std::memset(m_nCardTag, 0, sizeof m_nCardTag);
    for (auto& sprite : m_pCardSprite)
        sprite = gx::WeakRef<WLDJTPoker>();
    m_cbGroupCount = 0;
}

// Needs a panel and also overwrites m_fTouchWidth. For ten four-player cards on a panel 1000 wide
// with anchor 0.5, (1000 - 127.8) / 10 is capped to a step of 70, and left is (1000 - 630) * 0.5 -
// 63.9 = 121.1.
template <class Shape> typename CardContrlDJTT<Shape>::Row CardContrlDJTT<Shape>::LayRow(uint8_t count) {
    const float width = m_pPanel->getContentSize().width;
    const float n = count > 0 ? count : 1;
    m_fTouchWidth = std::min((width - Shape::kMargin1) / n, kMaxStep);
    Row row;
    row.step = std::min((width - Shape::kMargin2) / n, kMaxStep);
    row.left =
        (width - row.step * (count > 0 ? count - 1 : 0)) * m_pPanel->getAnchorPoint().x - Shape::kMargin1;
    return row;
}

// Byte 0x35 (53) tries 53 in the four-player hand and falls back to 133; the six-player hand goes
// on to 213 and 293. The last tag is returned untested. Bytes must stay below 80, or the tags of
// different copies would overlap.
template <class Shape> int32_t CardContrlDJTT<Shape>::FreeTag(uint8_t card) const {
    for (int copy = 0; copy < Shape::kCopies - 1; ++copy)
        if (!m_pPanel->getChildByTag(card + copy * kCopyTag)) return card + copy * kCopyTag;
    return card + (Shape::kCopies - 1) * kCopyTag;
}

// Keeps the order given and does not sort, so pass a descending hand if cards will be dealt into
// it later. The list must not be this object's own m_cbCardData, which Clear zeroes before the
// copy. Counts above kMax are cut.
template <class Shape> void CardContrlDJTT<Shape>::SetCardDate(const uint8_t* cards, uint8_t count) {
    if (!m_pPanel) return;
    m_pPanel->removeAllChildren();
    Clear();
    if (count == 0 || cards == nullptr) {
        m_cbCardCount = 0;
        return;
    }
    count = std::min<uint8_t>(count, Shape::kMax);
    std::memcpy(m_cbCardData, cards, count);
    m_cbCardCount = count;
    const Row row = LayRow(count);
    for (int i = 0; i < count; ++i) {
        // The tag is chosen before this sprite joins the panel but after earlier copies have,
        // which is how equal bytes get different tags.
        m_nCardTag[i] = FreeTag(m_cbCardData[i]);
        WLDJTPoker* card = WLDJTPoker::CreateCard(m_cbCardData[i], false);
        // A card whose pictures are missing keeps its place in the hand but has no sprite.
        if (!card) continue;
        m_pPanel->addChild(card, 1, m_nCardTag[i]);
        card->setScale(Shape::kScale);
        card->setPosition(row.left + i * row.step, 0.f);
        m_pCardSprite[i] = card;
        if ((m_cbCardData[i] & 0x0F) == 0) card->setVisible(false);
    }
}

template <class Shape> void CardContrlDJTT<Shape>::SetCardBack(uint8_t count) {
    if (!m_pPanel) return;
    m_pPanel->removeAllChildren();
    if (count == 0) return;
    count = std::min<uint8_t>(count, Shape::kMax);
    // LayRow sets the touch width for the number of backs, but the stored hand has not changed, so
    // its own width is put back.
    const float keptTouch = m_fTouchWidth;
    const Row row = LayRow(count);
    m_fTouchWidth = keptTouch;
    for (int i = 0; i < count; ++i) {
        WLDJTPoker* card = WLDJTPoker::CreateCard(0, false);
        if (!card) continue;
        m_pPanel->addChild(card, 1);
        card->setScale(Shape::kScale);
        card->setPosition(row.left + i * row.step, 0.f);
    }
}

template <class Shape> void CardContrlDJTT<Shape>::DispatchHandCard(uint8_t card) {
    // kDealLimit is the table's limit and kMaxCards protects the arrays, since the insertion below
    // writes one place past the current count.
    if (!m_pPanel || card == 0 || m_cbCardCount >= Shape::kDealLimit || m_cbCardCount >= kMaxCards) return;
    const uint8_t value = GetCardLogicValue(card);
    int at = 0;
    // Finds the first card that ranks lower, by logic value and then by suit nibble. Dealing 0x1D
    // into 0x01, 0x0D stops at index 1: 14 is higher, then 13 ties and suit 0 is below suit 1. An
    // equal byte goes behind the copies already held.
    while (at < m_cbCardCount) {
        const uint8_t held = GetCardLogicValue(m_cbCardData[at]);
        if (held < value || (held == value && (m_cbCardData[at] >> 4) < (card >> 4))) break;
        ++at;
    }
    for (int i = m_cbCardCount; i > at; --i) {
        m_cbCardData[i] = m_cbCardData[i - 1];
        m_nCardTag[i] = m_nCardTag[i - 1];
    }
    m_cbCardData[at] = card;
    m_nCardTag[at] = FreeTag(card);
    ++m_cbCardCount;
    // The step depends on the count, so every sprite is placed again and not just those behind the
    // new one. Z order i + 1 keeps each card above its left neighbour.
    const Row row = LayRow(m_cbCardCount);
    for (int i = 0; i < m_cbCardCount; ++i) {
        const gx::Vec2 place(row.left + i * row.step, 0.f);
        if (i == at) {
            WLDJTPoker* sprite = WLDJTPoker::CreateCard(card, false);
            if (!sprite) continue;
            m_pPanel->addChild(sprite, i + 1, m_nCardTag[i]);
            sprite->setScale(Shape::kScale);
            sprite->setPosition(place);
            continue;
        }
        if (gx::Node* sprite = m_pPanel->getChildByTag(m_nCardTag[i])) {
            sprite->setLocalZOrder(i + 1);
            sprite->setPosition(place);
        }
    }
}

// Matches whole bytes, suit included. The m_bShoot test skips a copy raised for an earlier entry.
// A null list only lowers the hand, and bytes not held are ignored.
template <class Shape>
void CardContrlDJTT<Shape>::SetShootCard(const uint8_t* cards, uint8_t count, bool animate) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (WLDJTPoker* c = CardAt(i)) c->shot(false, false);
    if (!cards) return;
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < m_cbCardCount; ++i) {
            WLDJTPoker* c = CardAt(i);
            if (c && !c->m_bShoot && m_cbCardData[i] == cards[k]) {
                c->shot(true, animate);
                break;
            }
        }
}

template <class Shape> void CardContrlDJTT<Shape>::UnShotAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (WLDJTPoker* c = CardAt(i); c && c->m_bShoot) c->shot(false, true);
}

template <class Shape> void CardContrlDJTT<Shape>::UnSelecteAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (WLDJTPoker* c = CardAt(i)) c->selecte(false);
}

// Puts the count on the last card of each run: values 5 5 5 3 show 3 on the third card and 1 on
// the fourth. Equal values must be adjacent. Old labels go first so that repeated calls do not
// stack them.
template <class Shape> void CardContrlDJTT<Shape>::ShowEachSameCardCount() {
    for (int i = 0; i < m_cbCardCount; ++i) {
        WLDJTPoker* c = CardAt(i);
        if (!c) continue;
        if (gx::Node* old = c->getChildByName(kSameCountName)) old->removeFromParent();
    }
    int run = 1;
    for (int i = 0; i < m_cbCardCount; ++i) {
        const bool last = i + 1 == m_cbCardCount;
        if (!last && (m_cbCardData[i + 1] & 0x0F) == (m_cbCardData[i] & 0x0F)) {
            ++run;
            continue;
        }
        if (WLDJTPoker* c = CardAt(i)) {
            gx::Label* label = gx::Label::createWithSystemFont(std::to_string(run), "", kCountFontSize);
            label->setName(kSameCountName);
            label->setTextColor(kCountColour);
            label->setOpacity(255);
            label->setAnchorPoint(gx::Vec2(0.f, 0.f));
            label->setPosition(3.f, 1.f);
            c->addChild(label);
        }
        run = 1;
    }
}

// With a null out it only counts the raised cards.
template <class Shape> uint8_t CardContrlDJTT<Shape>::GetShotCard(uint8_t* out) {
    uint8_t n = 0;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (WLDJTPoker* c = CardAt(i); c && c->m_bShoot) {
            if (out) out[n] = m_cbCardData[i];
            ++n;
        }
    return n;
}

template <class Shape> void CardContrlDJTT<Shape>::StretchCards() {
    if constexpr (Shape::kStretch) {
        if (m_cbCardCount < 28) return;
        WLDJTPoker* first = CardAt(0);
        WLDJTPoker* last = CardAt(m_cbCardCount - 1);
        if (!first || !last) return;
        const float span = last->getPositionX() - first->getPositionX();
        const int n = m_cbCardCount;
        // With m_cbGroupCount at 0, 30 cards spanning 1400 get inner = 1400 / 28 = 50 between
        // equal values and gap = 65 where the value changes.
        const float gap = span / (n - 2) + 15.f;
        const int groups = m_cbGroupCount;
        const float inner = (span - gap * groups) / (n - 2 - groups);
        float x = first->getPositionX();
        for (int i = 0; i < n; ++i) {
            if (WLDJTPoker* c = CardAt(i)) c->setPositionX(x);
            if (i + 1 < n) x += (m_cbCardData[i + 1] & 0x0F) == (m_cbCardData[i] & 0x0F) ? inner : gap;
        }
    }
}

// The template bodies are in this file and the header declares both instantiations extern, so a
// new hand shape needs a line here as well as there.
template class CardContrlDJTT<HandShape4P>;
template class CardContrlDJTT<HandShape6P>;
