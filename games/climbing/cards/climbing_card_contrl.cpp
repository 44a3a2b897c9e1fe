/*
 * Keeps a player's hand as card bytes in display order and lays one sprite per byte in a row on a
 * panel. The bytes, their tags and the sprite references are parallel arrays, index 0 at the left.
 * Shooting and the shot queries find a card on the panel by its tag, while the touch methods and
 * GetSameCount go through the sprite references, which SetCardDate fills; a hand built by
 * DispatchHandCard therefore has to go through SetCardDate before touches match it. A touch runs
 * TouchBegan, TouchMoved, TouchEnded, which only mark cards as selected, and FlipSelected then
 * turns that selection into raised or lowered cards.
 */
#include "games/climbing/cards/climbing_card_contrl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/util/geometry.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "games/climbing/common/card_groups.h"

namespace {

// A dropped card starts 100 above the row, waits 0.05 s and falls for 0.05 s, so it is in place a
// tenth of a second after it is dealt.
constexpr float kDropHeight = 100.f;
constexpr float kDropPause = 0.05f;
constexpr float kDropSeconds = 0.05f;
constexpr unsigned char kMaxDealt = 6;
constexpr float kCountFontSize = 32.f;
const gx::Color4B kCountColour(0, 166, 255, 255);

} // namespace

template <class Card, bool kDropIn>
unsigned char ClimbingCardContrl<Card, kDropIn>::LogicValue(unsigned char cbCard) {
    return climbing::CardLogicValue(cbCard);
}

// A null panel is accepted: the methods that lay, find or touch cards return early while there is
// none.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::SetCardContrlUI(gx::ui::Layout* pLayout) {
    m_pCardLayout = pLayout;
    if (m_pCardLayout) m_pCardLayout->setBackGroundColorOpacity(0);
}

// Works out the row for cbCount cards, which must not be 0 because both widths are divided by it.
// The step shrinks as the hand grows and is capped at kMaxStep. The panel's horizontal anchor
// decides where the row sits: with width 1000, anchor 0.5 and 11 cards at step 50, left is (1000 -
// 500) * 0.5 = 250 less half a card, which centres the row. As a side effect m_fCardSpace, the
// touch width of a covered card, is set for the same count.
template <class Card, bool kDropIn>
typename ClimbingCardContrl<Card, kDropIn>::Row
ClimbingCardContrl<Card, kDropIn>::LayRow(unsigned char cbCount) {
    const float width = m_pCardLayout->getContentSize().width;
    m_fCardSpace = std::min((width - kHalfCardWidth) / cbCount, kMaxStep);
    Row row;
    row.step = std::min((width - kCardWidth) / cbCount, kMaxStep);
    row.left = (width - row.step * (cbCount - 1)) * m_pCardLayout->getAnchorPoint().x - kHalfCardWidth;
    return row;
}

// Returns null for an index past the hand, for a card that has no sprite and for a child that is
// not a Card, so callers test the result.
template <class Card, bool kDropIn>
Card* ClimbingCardContrl<Card, kDropIn>::CardAt(unsigned char index) const {
    if (!m_pCardLayout || index >= m_cbCardCount) return nullptr;
    return dynamic_cast<Card*>(m_pCardLayout->getChildByTag(m_nCardTag[index]));
}

// The first copy of a byte is tagged with the byte itself and a second with the byte plus
// kCopyTag, judged by what is on the panel now. It must therefore run before the new card is
// added, or the card would find itself and take the copy's tag.
template <class Card, bool kDropIn>
int ClimbingCardContrl<Card, kDropIn>::TagFor(unsigned char cbCard) const {
    return m_pCardLayout->getChildByTag(cbCard) ? cbCard + kCopyTag : cbCard;
}

// Leaves m_cbCardCount alone; the caller has to set it to match the emptied arrays.
template <class Card, bool kDropIn> void ClimbingCardContrl<Card, kDropIn>::ClearHand() {
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    std::memset(m_nCardTag, 0, sizeof m_nCardTag);
    for (auto& sprite : m_pCardSprite)
        sprite = gx::WeakRef<Card>();
}

// Replaces the whole hand, in the order given; null or a count of 0 empties it. pCards must not
// point into m_cbCardData, since ClearHand zeroes that array before the bytes are copied.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::SetCardDate(unsigned char* pCards, unsigned char cbCount) {
    if (!m_pCardLayout) return;
    // A hand is laid again after the deal, every sort and every play: the cards on the panel come back,
    // each made what a new card would be, rather than as new sprites of four pictures each.
    Card* spare[kMaxCount];
    int spares = 0, reused = 0;
    if (cbCount != 0 && pCards != nullptr)
        for (gx::Node* child : m_pCardLayout->getChildren())
            if (auto* card = dynamic_cast<Card*>(child); card && spares < kMaxCount) {
                // The extra reference keeps the card alive through removeAllChildren below, which
                // drops the panel's own. The releases at the end of the method balance it.
                card->retain();
                spare[spares++] = card;
            }
    m_pCardLayout->removeAllChildren();
    ClearHand();
    if (cbCount == 0 || pCards == nullptr) {
        m_cbCardCount = 0;
        return;
    }
    // Bytes beyond kMaxCount are dropped, which keeps the copy and the loop inside the fixed
    // arrays.
    cbCount = std::min(cbCount, kMaxCount);
    std::memcpy(m_cbCardData, pCards, cbCount);
    m_cbCardCount = cbCount;
    const Row row = LayRow(cbCount);
    for (unsigned char i = 0; i < cbCount; ++i) {
        Card* card = nullptr;
        if (reused < spares) {
            card = spare[reused++];
            card->Recycle(m_cbCardData[i]);
        } else {
            card = Card::CreateCard(m_cbCardData[i], false);
        }
        // A card whose pictures are missing keeps its place in the hand but has no sprite.
        m_nCardTag[i] = TagFor(m_cbCardData[i]);
        if (!card) continue;
        m_pCardLayout->addChild(card, 1, m_nCardTag[i]);
        card->setScale(kCardScale);
        card->setPosition(row.left + i * row.step, 0.f);
        m_pCardSprite[i] = card;
        // A byte with a low nibble of 0 has no face to show, yet it still takes up its step in the
        // row.
        if ((m_cbCardData[i] & 0x0F) == 0) card->setVisible(false);
    }
    // The panel holds those laid again; the others go as the panel let them go.
    for (int k = 0; k < spares; ++k)
        spare[k]->release();
}

// Changes only the panel and m_fCardSpace: the bytes, tags and count of the hand stay as they
// were, and the backs are not recorded in m_pCardSprite.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::SetCardBack(unsigned char cbCount) {
    if (!m_pCardLayout) return;
    m_pCardLayout->removeAllChildren();
    if (cbCount == 0) return;
    cbCount = std::min(cbCount, kMaxCount);
    const Row row = LayRow(cbCount);
    for (unsigned char i = 0; i < cbCount; ++i) {
        Card* card = Card::CreateCard(0, false);
        if (!card) continue;
        m_pCardLayout->addChild(card, 1);
        card->setScale(kCardScale);
        card->setPosition(row.left + i * row.step, 0.f);
    }
}

// Inserts one card into a hand sorted from high to low and moves the others aside. A zero byte or
// a full hand is ignored.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::DispatchHandCard(unsigned char cbCard) {
    if (!m_pCardLayout || cbCard == 0 || m_cbCardCount >= kMaxCount) return;
    const unsigned char value = LogicValue(cbCard);
    // Finds the first held card that ranks lower, by logic value and then by the high nibble.
    // Dealing value 10 with high nibble 2 into 12, 10 (nibble 3), 10 (nibble 1), 7 stops at index
    // 2. An identical card is passed over, so a second copy lands behind the first.
    unsigned char at = 0;
    while (at < m_cbCardCount) {
        const unsigned char held = LogicValue(m_cbCardData[at]);
        if (held < value || (held == value && (m_cbCardData[at] >> 4) < (cbCard >> 4))) break;
        ++at;
    }
    // Shifts from the end down so that no entry is overwritten before it has been copied.
    for (unsigned char i = m_cbCardCount; i > at; --i) {
        m_cbCardData[i] = m_cbCardData[i - 1];
        m_nCardTag[i] = m_nCardTag[i - 1];
    }
    m_cbCardData[at] = cbCard;
    m_nCardTag[at] = TagFor(cbCard);
    ++m_cbCardCount;

    // The cards in hand are found in one pass over the panel rather than a walk (and a sort, once a card
    // has moved) for each, while every tag is looked up once; a stray third copy of a byte shares a
    // tag, and then each is looked up where it stands.
    constexpr int kTags = 512;
    // Stays true while the tags are all different and within the table; otherwise the loop below
    // falls back to getChildByTag.
    bool once = true;
    bool taken[kTags] = {};
    for (unsigned char i = 0; i < m_cbCardCount && once; ++i) {
        const int tag = m_nCardTag[i];
        once = tag >= 0 && tag < kTags && !taken[tag];
        if (once) taken[tag] = true;
    }
    // The new card is not on the panel yet, so its slot stays empty here, and the first child
    // found with a tag is kept.
    gx::Node* held[kTags] = {};
    if (once)
        for (gx::Node* child : m_pCardLayout->getChildren()) {
            const int tag = child->getTag();
            if (tag >= 0 && tag < kTags && !held[tag]) held[tag] = child;
        }
    const Row row = LayRow(m_cbCardCount);
    for (unsigned char i = 0; i < m_cbCardCount; ++i) {
        const float x = row.left + i * row.step;
        if (i != at) {
            gx::Node* card = once ? held[m_nCardTag[i]] : m_pCardLayout->getChildByTag(m_nCardTag[i]);
            if (card) {
                card->setPosition(x, 0.f);
                // The z order follows the index, so a card further right is drawn over its left
                // neighbour even though the new card is added last.
                card->setLocalZOrder(i + 1);
            }
            continue;
        }
        Card* card = Card::CreateCard(cbCard, false);
        if (!card) continue;
        m_pCardLayout->addChild(card, i + 1, m_nCardTag[i]);
        card->setScale(kCardScale);
        if constexpr (kDropIn) {
            card->setPosition(x, kDropHeight);
            card->runAction(gx::Sequence::create(gx::DelayTime::create(kDropPause),
                                                 gx::MoveTo::create(kDropSeconds, gx::Vec2(x, 0.f)),
                                                 nullptr));
        } else {
            card->setPosition(x, 0.f);
        }
    }
}

template <class Card, bool kDropIn> void ClimbingCardContrl<Card, kDropIn>::UnShotAllCard() {
    for (unsigned char i = 0; i < m_cbCardCount; ++i)
        if (Card* card = CardAt(i)) card->shot(false, true);
}

template <class Card, bool kDropIn> void ClimbingCardContrl<Card, kDropIn>::UnSelecteAllCard() {
    for (unsigned char i = 0; i < m_cbCardCount; ++i)
        if (Card* card = CardAt(i)) card->selecte(false);
}

// Writes the raised cards in hand order and returns how many there are. pOut needs room for the
// whole hand.
template <class Card, bool kDropIn>
unsigned char ClimbingCardContrl<Card, kDropIn>::GetShotCard(unsigned char* pOut) {
    if (pOut == nullptr) return 0;
    unsigned char n = 0;
    for (unsigned char i = 0; i < m_cbCardCount; ++i) {
        Card* card = CardAt(i);
        if (card && card->m_bShoot) pOut[n++] = m_cbCardData[i];
    }
    return n;
}

// Lowers the whole hand first, even when pCards is null, then raises the given cards; bytes not on
// the panel are skipped.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::SetShootCard(unsigned char* pCards, unsigned char cbCount,
                                                     bool bAnimate) {
    UnShotAllCard();
    if (!m_pCardLayout || pCards == nullptr) return;
    for (unsigned char i = 0; i < cbCount; ++i) {
        auto* card = dynamic_cast<Card*>(m_pCardLayout->getChildByTag(pCards[i]));
        if (!card) continue;
        card->shot(true, bAnimate);
        // Two equal bytes side by side mean both copies: for 0x15, 0x15 the first raises tag 0x15,
        // the second raises 0x15 + kCopyTag, and ++i steps over the byte already served. Equal
        // bytes therefore have to be adjacent in pCards.
        if (i + 1 < cbCount && pCards[i + 1] == pCards[i]) {
            if (auto* copy = dynamic_cast<Card*>(m_pCardLayout->getChildByTag(pCards[i] + kCopyTag))) {
                copy->shot(true, bAnimate);
                ++i;
            }
        }
    }
}

// cbValue is compared with the low nibble of the card, not with its logic value.
template <class Card, bool kDropIn>
unsigned char ClimbingCardContrl<Card, kDropIn>::GetSameCount(unsigned char cbValue) {
    unsigned char n = 0;
    for (unsigned char i = 0; i < m_cbCardCount; ++i) {
        const Card* card = m_pCardSprite[i].get();
        if (card && (card->getCardData() & 0x0F) == cbValue) ++n;
    }
    return n;
}

// Does nothing if any card is already raised, so a choice the player has made is kept. Otherwise
// it raises up to cbCount cards of the face from the left, or fewer if the hand holds fewer.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::ShotSameCards(unsigned char cbValue, unsigned char cbCount) {
    for (unsigned char i = 0; i < m_cbCardCount; ++i) {
        const Card* card = CardAt(i);
        if (card && card->m_bShoot) return;
    }
    unsigned char raised = 0;
    for (unsigned char i = 0; i < m_cbCardCount && raised < cbCount; ++i) {
        Card* card = CardAt(i);
        if (card && (m_cbCardData[i] & 0x0F) == cbValue) {
            card->shot(true, true);
            ++raised;
        }
    }
}

// Writes the length of each run of equal faces on the run's last card, the one the next cards do
// not cover. Equal faces must stand together, as the counter is kept per face and not per run.
// Each call adds new labels without removing earlier ones.
template <class Card, bool kDropIn> void ClimbingCardContrl<Card, kDropIn>::ShowEachSameCardCount() {
    if (m_cbCardCount == 0) return;
    unsigned char counter[16];
    // Counting starts at 1 because only neighbouring pairs are added: three fives in a row make
    // two pairs, giving 3.
    std::fill(std::begin(counter), std::end(counter), 1);
    bool last[kMaxCount] = {};
    for (unsigned char i = 0; i + 1 < m_cbCardCount; ++i) {
        const unsigned char face = m_cbCardData[i] & 0x0F;
        if (face == (m_cbCardData[i + 1] & 0x0F)) {
            ++counter[face];
        } else {
            last[i] = true;
        }
    }
    // The loop above stops one short of the end, so the last card closes its run here. The check
    // for an empty hand keeps this index from being -1.
    last[m_cbCardCount - 1] = true;
    for (unsigned char i = 0; i < m_cbCardCount; ++i) {
        Card* card = last[i] ? CardAt(i) : nullptr;
        if (!card) continue;
        auto* label =
            gx::ui::Text::create(std::to_string(counter[m_cbCardData[i] & 0x0F]), "", kCountFontSize);
        if (!label) continue;
        label->setTextColor(kCountColour);
        label->setAnchorPoint(gx::Vec2(0.f, 0.f));
        label->setPosition(3.f, 1.f);
        card->addChild(label);
    }
}

// Takes a point in the panel's coordinates and searches from the right, because a card further
// right lies over its neighbour. With narrow set, a covered card counts only for its visible strip
// of m_fCardSpace. Returns -1 when no card is hit.
template <class Card, bool kDropIn>
int ClimbingCardContrl<Card, kDropIn>::HitCard(gx::Vec2 point, bool narrow) const {
    for (int i = m_cbCardCount - 1; i >= 0; --i) {
        Card* card = m_pCardSprite[i].get();
        if (!card) continue;
        const gx::Size size = card->getContentSize();
        float width = size.width * kCardScale;
        if (narrow && i != m_cbCardCount - 1) width = std::min(width, m_fCardSpace);
        const gx::Rect box(card->getPositionX(), card->getPositionY(), width, size.height * kCardScale);
        if (box.containsPoint(point)) return i;
    }
    return -1;
}

// A touch beside the cards lowers the whole hand and leaves start as it was; only a hit records
// the starting point.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::TouchBegan(const gx::Touch* touch, gx::Vec2& start) {
    if (!m_pCardLayout) return;
    const gx::Vec2 point = m_pCardLayout->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(point);
    if (hit < 0) {
        UnShotAllCard();
        return;
    }
    if (Card* card = m_pCardSprite[hit].get()) card->selecte(true);
    start = point;
}

// A start of ZERO means no drag is under way. Each card is set afresh on every move, so dragging
// back deselects. With cards at 0, 40 and 80 and a strip of 40, a drag from 10 to 50 selects the
// first two, and going back to 20 leaves only the first.
template <class Card, bool kDropIn>
void ClimbingCardContrl<Card, kDropIn>::TouchMoved(const gx::Touch* touch, gx::Vec2 start, float stripHeight) {
    if (start == gx::Vec2::ZERO || !m_pCardLayout) return;
    const gx::Vec2 point = m_pCardLayout->convertToNodeSpace(touch->getLocation());
    const int last = m_cbCardCount - 1;
    for (int i = last; i >= 0; --i) {
        Card* card = m_pCardSprite[i].get();
        if (!card) continue;
        const gx::Size size = card->getContentSize();
        const gx::Rect box = i == last ? gx::Rect(card->getPositionX(), card->getPositionY(),
                                                  size.width * kCardScale, size.height * kCardScale)
                                       : gx::Rect(card->getPositionX(), card->getPositionY(),
                                                  std::min(size.width * kCardScale, m_fCardSpace),
                                                  size.height * stripHeight);
        card->selecte(line_rect_intersection(start, point, box));
    }
}

// Ends the drag and lists the selected cards from right to left, with their hand indexes in the
// parallel array; both arrays need room for kMaxCount entries. The selection itself stays on, so
// that FlipSelected can still use it.
template <class Card, bool kDropIn>
unsigned char ClimbingCardContrl<Card, kDropIn>::TouchEnded(const gx::Touch* touch, gx::Vec2& start,
                                                            unsigned char* cards, int* indexes) {
    start = gx::Vec2::ZERO;
    if (!m_pCardLayout) return 0;
    const int hit = HitCard(m_pCardLayout->convertToNodeSpace(touch->getLocation()));
    // Selects the card under the finger as well, so a tap without any movement counts.
    if (hit >= 0)
        if (Card* card = m_pCardSprite[hit].get()) card->selecte(true);
    unsigned char n = 0;
    for (int i = m_cbCardCount - 1; i >= 0 && n < kMaxCount; --i) {
        Card* card = m_pCardSprite[i].get();
        if (card && card->m_bSelect) {
            cards[n] = card->getCardData();
            indexes[n++] = i;
        }
    }
    return n;
}

// Drops the selection without raising or lowering anything.
template <class Card, bool kDropIn> void ClimbingCardContrl<Card, kDropIn>::TouchCancelled(gx::Vec2& start) {
    start = gx::Vec2::ZERO;
    UnSelecteAllCard();
}

template <class Card, bool kDropIn> void ClimbingCardContrl<Card, kDropIn>::FlipSelected() {
    for (int i = 0; i < m_cbCardCount; ++i) {
        Card* card = m_pCardSprite[i].get();
        if (card && card->m_bSelect) card->shot(!card->m_bShoot, true);
    }
    // Must follow the loop, which reads the selection this clears.
    UnSelecteAllCard();
}

// A batch that is empty or larger than kMaxDealt is refused whole. Otherwise each card goes
// through the single-card overload, which sorts it in and skips zero bytes.
void CardContrlSK::DispatchHandCard(unsigned char* pCards, unsigned char cbCount) {
    if (pCards == nullptr || cbCount < 1 || cbCount > kMaxDealt) return;
    for (unsigned char i = 0; i < cbCount; ++i)
        DispatchHandCard(pCards[i]);
}

// The template bodies live in this source file, so a further card class needs its own line here to
// link. Only the SKPoker hand has the drop animation.
template class ClimbingCardContrl<SKPoker, true>;
template class ClimbingCardContrl<DoubleBucklePoker, false>;
template class ClimbingCardContrl<DaTongPoker, false>;
