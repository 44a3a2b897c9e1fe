/*
 * Lays out a row of card sprites on a panel and keeps it in step with three parallel arrays: card
 * bytes, tags and sprite pointers. Cards come in as a whole row or one at a time during the deal,
 * and the tags then tell equal cards apart when some are raised, read or removed. The panel holds
 * the sprites, so emptying it must go with clearing the pointers. Removed cards can pass through a
 * store of spares and return as new ones. Widening one colour group relies on the groups that
 * AppendPlusSymbol writes.
 */
#include "games/tractor/table/tractor_card_contrl.h"

#include <algorithm>
#include <cstring>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_poker.h"

namespace tractor {

namespace {

constexpr float kHandCardWidth = 127.8f; // 142 at the hand's scale 0.9
constexpr float kHalfHandCard = 63.9f;
// A card of 142 at the pile's scale 0.5.
constexpr float kPileCardWidth = 71.f;
constexpr float kSpreadMargin = 142.f;
constexpr float kMoveSeconds = 0.2f;
// Added to a card's byte to tag its next copy. With three copies, 0x35 is tagged 53, 133 and 213.
// Tags stay distinct as long as card bytes are below 80.
constexpr int kSecondCopy = 80;
// Plain cards use their high four bits as group, so this number must not be one of the suits.
constexpr uint8_t kTrumpGroup = 5;
constexpr int kAceValue = 14;
constexpr float kDropHeight = 100.f;
constexpr float kDropSeconds = 0.05f;
// Lets the row stop a card's drop without stopping its other actions.
constexpr int kDropAction = 0x7D0;

} // namespace

CardSpares::~CardSpares() {
    for (TractorPoker* card : m_Cards)
        card->release();
}

// The retain must come before the panel lets go of the card, or the card could be destroyed first.
// Beyond kMaxKept nothing is held, and the card ends with its panel.
void CardSpares::Keep(TractorPoker* card) {
    if (!card || m_Cards.size() >= kMaxKept) return;
    card->retain();
    m_Cards.push_back(card);
}

// Hands out the card kept last, turned into the wanted one, or null when the store is empty. The
// caller must give it a parent before the pool drains.
TractorPoker* CardSpares::Take(uint8_t card) {
    if (m_Cards.empty()) return nullptr;
    TractorPoker* kept = m_Cards.back();
    m_Cards.pop_back();
    kept->Recycle(card);
    kept->autorelease(); // the hold passes to the pool, as a new card's does
    return kept;
}

// These widths are 142 times the scales in CardScale: 142 x 0.6 = 85.2 and 142 x 0.5 = 71. Change
// both functions together, or rows will sit off centre.
float TractorCardContrl::CardWidth(int kind) {
    switch (kind) {
    case POKER_TABLE:
        return 85.2f;
    case POKER_REVOLUTION:
        return 71.f;
    default:
        return kHandCardWidth;
    }
}

float TractorCardContrl::CardScale(int kind) {
    switch (kind) {
    case POKER_HAND:
        return 0.9f;
    case POKER_TABLE:
        return 0.6f;
    case POKER_REVOLUTION:
        return 0.5f;
    default:
        return 1.f;
    }
}

// Starts with an empty row on the new panel. Sprites on an earlier panel are forgotten here, not
// removed, and stay with that panel.
void TractorCardContrl::SetCardContrlUI(gx::ui::Layout* panel) {
    m_pPanel = panel;
    if (m_pPanel) m_pPanel->setBackGroundColorOpacity(0);
    m_cbCardCount = 0;
    m_fTouchWidth = 0.f;
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    std::memset(m_dwTags, 0, sizeof m_dwTags);
    std::fill(std::begin(m_pSprites), std::end(m_pSprites), nullptr);
}

float TractorCardContrl::PanelWidth() const { return m_pPanel ? m_pPanel->getContentSize().width : 0.f; }

float TractorCardContrl::AnchorX() const { return m_pPanel ? m_pPanel->getAnchorPoint().x : 0.f; }

std::string TractorCardContrl::Picture(const char* name) const {
    return std::string(m_Settings->folder) + m_Settings->picturePrefix + name;
}

TractorPoker* TractorCardContrl::GetSprite(int index) const {
    return index >= 0 && index < m_cbCardCount ? m_pSprites[index] : nullptr;
}

// Tries a spare first, then creates a card; null comes back if both fail. The placing flag is set
// on either path, so a recycled card doesn't keep an old value.
TractorPoker* TractorCardContrl::MakeCard(uint8_t card) const {
    TractorPoker* made = m_pSpares ? m_pSpares->Take(card) : nullptr;
    if (!made) made = TractorPoker::CreateCard(card, false);
    if (made) made->m_bPlacesAtOnce = m_Settings && m_Settings->shotsAtOnce;
    return made;
}

// Cards go to the spares before the panel drops its hold on them. Only the panel is emptied, so a
// caller must also clear m_pSprites, or its pointers would outlive the cards.
void TractorCardContrl::RemoveAll() {
    if (!m_pPanel) return;
    if (m_pSpares)
        for (gx::Node* child : m_pPanel->getChildren())
            if (auto* card = dynamic_cast<TractorPoker*>(child)) m_pSpares->Keep(card);
    m_pPanel->removeAllChildren();
}

// Finds a tag by looking at the panel's present children, so ask before the new card is tagged and
// added. With two copies, a second 0x35 finds 53 taken and gets 133.
uint32_t TractorCardContrl::NextTag(uint8_t card) const {
    uint32_t tag = card;
    for (int copy = 1;
         copy < m_Settings->copies && m_pPanel && m_pPanel->getChildByTag(static_cast<int>(tag)); ++copy)
        tag += kSecondCopy;
    return tag;
}

// A card is trump either by rank, with a logic value above the ace, or by its printed suit.
// Invalid bytes, such as the 0 of a face-down card, are never trump.
bool TractorCardContrl::IsTrump(uint8_t card, int trump) const {
    if (!rules::IsValidCard(card)) return false;
    return rules::GetCardLogicValue(*m_Settings->rules, card, trump) > kAceValue ||
           (card >> 4) == rules::NormalTrumpColor(trump);
}

void TractorCardContrl::Clear() {
    RemoveAll();
    m_cbCardCount = 0;
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    std::memset(m_dwTags, 0, sizeof m_dwTags);
    std::fill(std::begin(m_pSprites), std::end(m_pSprites), nullptr);
}

// Replaces the whole row. The old one is cleared before the input is checked, so a null or empty
// list leaves an empty row.
void TractorCardContrl::SetCardDate(const uint8_t* cards, uint8_t count, int kind) {
    Clear();
    if (!m_Settings->keepsExpandedGroup) m_cbExpandedGroup = kNoGroup;
    if (!m_pPanel || !cards || count == 0) return;
    // The count is cut to the table's capacity and to the arrays' size, which protects the copy
    // below.
    count = std::min<uint8_t>(count, std::min<uint8_t>(m_Settings->capacity, kMaxCards));
    std::memcpy(m_cbCardData, cards, count);
    m_cbCardCount = count;
    const float width = PanelWidth();
    m_fTouchWidth = std::min(80.f, (width - kHalfHandCard) / count);
    float gap = (width - kHandCardWidth) / count;
    gap = std::min(gap, kind == POKER_TABLE || kind == POKER_REVOLUTION ? 30.f : 80.f);
    // Centres the row when the panel's anchor is 0.5. With a width of 1200 and 25 hand cards, the
    // gap is 1072.2 / 25 = 42.9, and the first x is (1200 - 1029.3) / 2 - 63.9, about 21.4.
    const float firstX = (width - gap * (count - 1)) * AnchorX() - CardWidth(kind) / 2;
    for (int i = 0; i < count; ++i) {
        TractorPoker* sprite = MakeCard(m_cbCardData[i]);
        // A card that can't be made leaves a null pointer at its index, so the arrays stay
        // aligned. This is why the other methods test each sprite.
        if (!sprite) continue;
        const uint32_t tag = NextTag(m_cbCardData[i]);
        sprite->setTag(static_cast<int>(tag));
        m_pPanel->addChild(sprite, 1);
        sprite->setScale(CardScale(kind));
        sprite->setPosition(firstX + i * gap, 0.f);
        // A byte without a value keeps its place in the row but isn't drawn.
        if ((m_cbCardData[i] & 0x0F) == 0) sprite->setVisible(false);
        m_dwTags[i] = tag;
        m_pSprites[i] = sprite;
    }
}

// Shows count backs in place of the row. They are not entered in m_pSprites, so raising, selecting
// and moving pass them by; the stored card bytes and count are left alone.
void TractorCardContrl::SetCardBack(uint8_t count) {
    if (!m_pPanel) return;
    RemoveAll();
    std::fill(std::begin(m_pSprites), std::end(m_pSprites), nullptr);
    if (count == 0) return;
    const float width = PanelWidth();
    const float gap = std::min(80.f, (width - kHandCardWidth) / count);
    const float firstX = (width - gap * (count - 1)) * AnchorX() - kHandCardWidth / 2;
    for (int i = 0; i < count; ++i) {
        TractorPoker* sprite = MakeCard(0);
        if (!sprite) continue;
        m_pPanel->addChild(sprite, 1);
        sprite->setScale(CardScale(POKER_HAND));
        sprite->setPosition(firstX + i * gap, 0.f);
    }
}

// Lays the dealing pile from the highest index down, so index 0 is added last and lies rightmost.
// Each tag is the card's index, which RemoveDispatchCards relies on.
void TractorCardContrl::SetDispatchCards(uint8_t faceUpCard, int faceUpIndex, int count) {
    if (!m_pPanel || count <= 0) return;
    // A second deal must not leave the first one's pile behind.
    RemoveDispatchCards(count);
    std::memset(m_dwTags, 0, sizeof m_dwTags);
    // A single card needs no step, and the test avoids a division by zero.
    const float step = count > 1 ? (PanelWidth() - kPileCardWidth) / (count - 1) : 0.f;
    int k = 0;
    for (int i = count - 1; i >= 0; --i, ++k) {
        // A face-down card of the pile is only ever moved and removed: its back picture is all it shows.
        gx::Sprite* sprite = i == faceUpIndex ? MakeCard(faceUpCard) : Poker::CreateBack();
        if (!sprite) continue;
        sprite->setScale(0.5f);
        sprite->setAnchorPoint(gx::Vec2(0.f, 0.f));
        sprite->setTag(i);
        m_pPanel->addChild(sprite);
        // Cards after the open one move 15 to the right, so more of it shows. With five cards and
        // faceUpIndex 2, indexes 4, 3 and 2 stand at 0, 1 and 2 steps, then 1 and 0 at 3 and 4
        // steps plus 15.
        sprite->setPosition(k * step + (i < faceUpIndex ? 15.f : 0.f), 0.f);
    }
}

// Matches by tag alone: any child tagged from 0 to count - 1 goes, one for each tag.
void TractorCardContrl::RemoveDispatchCards(int count) {
    if (!m_pPanel) return;
    // One walk over the pile for all its tags rather than one a tag: the first child of each tag goes.
    std::vector<gx::Node*> gone;
    // A negative count becomes 0 here; cast directly to size_t, it would ask for a huge vector.
    std::vector<bool> seen(static_cast<size_t>(std::max(count, 0)), false);
    for (gx::Node* child : m_pPanel->getChildren()) {
        const int tag = child->getTag();
        if (tag < 0 || tag >= count || seen[static_cast<size_t>(tag)]) continue;
        seen[static_cast<size_t>(tag)] = true;
        gone.push_back(child);
    }
    // Removal waits for a second loop, because it changes the child list walked above.
    for (gx::Node* child : gone) {
        if (auto* card = dynamic_cast<TractorPoker*>(child); card && m_pSpares) m_pSpares->Keep(card);
        m_pPanel->removeChild(child, true);
    }
}

// Inserts one dealt card into a row sorted by falling colour, then falling value, both ranked
// without a trump suit. Zero bytes and a full hand are ignored.
void TractorCardContrl::DispatchHandCard(uint8_t card) {
    if (!m_pPanel || card == 0 || m_cbCardCount >= m_Settings->largestHand || m_cbCardCount >= kMaxCards)
        return;
    const TractorRules& r = *m_Settings->rules;
    const int colour = rules::GetCardLogicColor(r, card, kNoTrumpColor);
    const int value = rules::GetCardLogicValue(r, card, kNoTrumpColor);
    int place = m_cbCardCount;
    for (int i = 0; i < m_cbCardCount; ++i) {
        const int c = rules::GetCardLogicColor(r, m_cbCardData[i], kNoTrumpColor);
        const int v = rules::GetCardLogicValue(r, m_cbCardData[i], kNoTrumpColor);
        // The comparison is strict, so a card goes behind its equals. Within one colour, a new 9
        // among values 13, 9, 9, 6 takes place 3, before the 6.
        if (c < colour || (c == colour && v < value)) {
            place = i;
            break;
        }
    }
    // The sprite is made before anything shifts, so a failure leaves the row untouched.
    TractorPoker* sprite = MakeCard(card);
    if (!sprite) return;
    const uint32_t tag = NextTag(card);
    // Runs from the end down, so each entry is copied before it is overwritten.
    for (int i = m_cbCardCount; i > place; --i) {
        m_cbCardData[i] = m_cbCardData[i - 1];
        m_dwTags[i] = m_dwTags[i - 1];
        m_pSprites[i] = m_pSprites[i - 1];
    }
    m_cbCardData[place] = card;
    m_dwTags[place] = tag;
    m_pSprites[place] = sprite;
    sprite->setTag(static_cast<int>(tag));
    sprite->setScale(CardScale(POKER_HAND));
    m_pPanel->addChild(sprite);
    ++m_cbCardCount;

    const float width = PanelWidth();
    m_fTouchWidth = std::min(80.f, (width - kHalfHandCard) / m_cbCardCount);
    const float gap = std::min(80.f, (width - kHandCardWidth) / m_cbCardCount);
    const float firstX = (width - gap * (m_cbCardCount - 1)) * AnchorX() - kHalfHandCard;
    for (int j = 0; j < m_cbCardCount; ++j) {
        if (!m_pSprites[j]) continue;
        // A card still dropping would land where it stood before the row moved on.
        m_pSprites[j]->stopActionByTag(kDropAction);
        m_pSprites[j]->setPosition(firstX + j * gap, 0.f);
        // A card inserted in the middle was added to the panel last, so the drawing order is
        // renumbered from left to right.
        m_pSprites[j]->setLocalZOrder(j + 1);
    }
    // The new card waits 0.05 seconds above the row, then falls in 0.05 to the x just set. The tag
    // lets the next dealt card cut this short.
    if (m_Settings->dropIn) {
        sprite->setPositionY(kDropHeight);
        gx::Action* drop = gx::Sequence::create(
            gx::DelayTime::create(kDropSeconds),
            gx::MoveTo::create(kDropSeconds, gx::Vec2(sprite->getPositionX(), 0.f)), nullptr);
        drop->setTag(kDropAction);
        sprite->runAction(drop);
    }
}

// Writes tags from index from to the end of the row; out needs room for that many. A negative
// start counts as 0.
int TractorCardContrl::GetCardTags(uint32_t* out, int from) const {
    int n = 0;
    for (int i = std::max(from, 0); i < m_cbCardCount; ++i)
        out[n++] = m_dwTags[i];
    return n;
}

// Works out the tags SetCardDate would give these cards, without building sprites. The count must
// be cut the same way as there. Cards before from are not written but still count as copies: for
// 0x35, 0x35 and from 1, the one result is 133.
int TractorCardContrl::LaidCardTags(const uint8_t* cards, uint8_t count, int from, uint32_t* out) const {
    if (!m_pPanel || !cards || count == 0) return 0;
    count = std::min<uint8_t>(count, std::min<uint8_t>(m_Settings->capacity, kMaxCards));
    // As NextTag meets the row's children while SetCardDate adds them: each card's tag is its byte, moved
    // on a copy for every earlier card already holding it.
    uint32_t tags[kMaxCards];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        uint32_t tag = cards[i];
        for (int copy = 1; copy < m_Settings->copies && std::find(tags, tags + i, tag) != tags + i; ++copy)
            tag += kSecondCopy;
        tags[i] = tag;
        if (i >= from) out[n++] = tag;
    }
    return n;
}

// Matches by tag, so one of two equal cards can be raised alone. The search ends once as many
// cards are raised as were asked for.
void TractorCardContrl::ShotSomeCards(const uint32_t* tags, int count) {
    int raised = 0;
    for (int i = 0; i < m_cbCardCount && raised < count; ++i) {
        if (!m_pSprites[i]) continue;
        for (int t = 0; t < count; ++t) {
            if (tags[t] == m_dwTags[i]) {
                m_pSprites[i]->shot(true, false);
                ++raised;
                break;
            }
        }
    }
}

void TractorCardContrl::UnShotAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i]) m_pSprites[i]->shot(false, true);
}

void TractorCardContrl::UnSelecteAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i]) m_pSprites[i]->selecte(false);
}

void TractorCardContrl::UnShotOneCard(uint32_t tag) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i] && m_dwTags[i] == tag) m_pSprites[i]->shot(false, true);
}

// out runs parallel to tags: a tag missing from the row gives 0 in its place, so the positions
// still match.
void TractorCardContrl::GetRemoveCards(const uint32_t* tags, int count, uint8_t* out) const {
    for (int t = 0; t < count; ++t) {
        out[t] = 0;
        for (int i = 0; i < m_cbCardCount; ++i)
            if (m_dwTags[i] == tags[t]) out[t] = m_cbCardData[i];
    }
}

// Collects the raised cards from left to right; out needs room for the whole row.
uint8_t TractorCardContrl::GetShotCard(uint8_t* out) const {
    uint8_t n = 0;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i] && m_pSprites[i]->m_bShoot) out[n++] = m_cbCardData[i];
    return n;
}

// A lone card is left as it is, so the last card isn't blocked by its colour. The colour is the
// logic one, which depends on trump.
void TractorCardContrl::DisableColorCards(int colour, int trump) {
    if (m_cbCardCount <= 1) return;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i] && rules::GetCardLogicColor(*m_Settings->rules, m_cbCardData[i], trump) == colour)
            m_pSprites[i]->SetDisabled(true);
}

void TractorCardContrl::DisablePlusCards(int trump) {
    if (m_cbCardCount <= 1) return;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i] && IsTrump(m_cbCardData[i], trump)) m_pSprites[i]->SetDisabled(true);
}

void TractorCardContrl::EnableAllCards() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i]) m_pSprites[i]->SetDisabled(false);
}

// Marks the trumps and, where the table uses groups, writes the group SetCardSpace reads, so it
// must run before a group is widened. Call it once for each laid row, since every call adds marks.
void TractorCardContrl::AppendPlusSymbol(int trump) {
    const std::string picture = Picture("icon_pluscard.png");
    for (int i = 0; i < m_cbCardCount; ++i) {
        TractorPoker* sprite = m_pSprites[i];
        if (!sprite) continue;
        const bool isTrump = IsTrump(m_cbCardData[i], trump);
        if (m_Settings->colourGroups) sprite->m_cbColorGroup = isTrump ? kTrumpGroup : m_cbCardData[i] >> 4;
        if (!isTrump) continue;
        if (gx::Sprite* mark = gx::Sprite::create(picture)) {
            mark->setAnchorPoint(gx::Vec2(0.f, 0.f));
            mark->setPosition(3.f, 3.f);
            sprite->addChild(mark);
        }
    }
}

// The mark hangs on the rightmost card, and its tag keeps a second call from adding another.
void TractorCardContrl::AppendLargerSymbol() {
    if (m_cbCardCount == 0) return;
    TractorPoker* last = m_pSprites[m_cbCardCount - 1];
    if (!last || last->getChildByTag(kLargerTag)) return;
    if (gx::Sprite* mark = gx::Sprite::create(Picture("icon_outLager.png"))) {
        const gx::Size& size = last->getContentSize();
        mark->setAnchorPoint(gx::Vec2(1.f, 1.f));
        mark->setPosition(size.width - 3.f, size.height - 3.f);
        mark->setTag(kLargerTag);
        last->addChild(mark, 1);
    }
}

// Searches the whole row, because the marked card need not be the last one any more.
void TractorCardContrl::RemoveLargerSymbol() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i]) m_pSprites[i]->removeChildByTag(kLargerTag);
}

void TractorCardContrl::ShotColorCards(int colour, int trump, bool trumps) {
    const TractorRules& r = *m_Settings->rules;
    for (int i = 0; i < m_cbCardCount; ++i) {
        if (!m_pSprites[i]) continue;
        const uint8_t card = m_cbCardData[i];
        const int logicColour = rules::GetCardLogicColor(r, card, trump);
        // Trumps are asked for by their logic colour. For a plain suit the value must also be at
        // most the ace, which keeps out higher-ranked cards.
        const bool wanted =
            trumps ? logicColour == kTrumpLogicColor
                   : rules::GetCardLogicValue(r, card, trump) <= kAceValue && logicColour == colour;
        if (wanted) m_pSprites[i]->shot(true, true);
    }
}

// Compares card bytes, not tags, so every lowered copy of a listed card is raised.
void TractorCardContrl::ShotSelCards(const uint8_t* cards, uint8_t count) {
    for (int i = 0; i < m_cbCardCount; ++i) {
        if (!m_pSprites[i] || m_pSprites[i]->m_bShoot) continue;
        if (std::find(cards, cards + count, m_cbCardData[i]) != cards + count)
            m_pSprites[i]->shot(true, true);
    }
}

void TractorCardContrl::ShotSameCards(uint8_t card) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pSprites[i] && !m_pSprites[i]->m_bShoot && m_cbCardData[i] == card)
            m_pSprites[i]->shot(true, true);
}

// Stops earlier slides so that two moves don't pull at the same card. The height is kept, so a
// raised card stays raised. The index is not checked and must lie within the row.
void TractorCardContrl::MoveCard(int index, float x) const {
    TractorPoker* sprite = m_pSprites[index];
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->runAction(gx::MoveTo::create(kMoveSeconds, gx::Vec2(x, sprite->getPositionY())));
}

// Widens one colour group and squeezes the rest. False means nothing changed, as the row is short
// or the group is already open. spreadAbove must be at least 1, since the steps below divide by n
// - 1.
bool TractorCardContrl::SetCardSpace(uint8_t group) {
    const int n = m_cbCardCount;
    if (n <= m_Settings->spreadAbove || group == m_cbExpandedGroup) return false;
    if (m_bBuryMode && m_Settings->buryLayout && group != kTrumpGroup) {
        KouDiCardSpace(group);
        return true;
    }
    const float width = PanelWidth();
    // Puts the cards at even gaps first, at once, so the slides start from a known row; a group
    // with no cards ends there.
    const float even = std::min(80.f, (width - m_Settings->spreadMargin) / (n - 1));
    for (int i = 0; i < n; ++i)
        if (m_pSprites[i]) m_pSprites[i]->setPositionX(i * even);

    m_cbExpandedGroup = group;
    // The formulas below take the group to be one unbroken stretch from first to last.
    int first = -1, last = -1, inGroup = 0;
    for (int i = 0; i < n; ++i) {
        if (m_pSprites[i] && m_pSprites[i]->m_cbColorGroup == group) {
            if (first < 0) first = i;
            last = i;
            ++inGroup;
        }
    }
    const float spread = std::clamp((width - m_Settings->spreadMargin) / (n - 1), m_Settings->spreadMinGap, 80.f);
    // A group holding all but the row's last card leaves nothing to squeeze: the others stay put.
    auto squeezed = [&](float room, int others) { return others > 0 ? room / others : spread; };
    if (inGroup == 0) return true;
    // Group at the left end; the row's last card keeps its even place. For example, with 1000 of
    // room, 21 cards, 5 in the group and a spread of 60, rest is (1000 - 300) / 15 = 46.7: the
    // others start at 300 and the last stays at 1000.
    if (group == kTrumpGroup || first == 0) {
        const float rest = squeezed(width - m_Settings->spreadMargin - inGroup * spread, n - inGroup - 1);
        int k = 0;
        for (int i = 0; i < n - 1; ++i) {
            if (i >= first && i <= last)
                MoveCard(i, (i - first) * spread);
            else
                MoveCard(i, inGroup * spread + k++ * rest);
        }
        return true;
    }
    // Group at the right end: its last card closes the row, so only its inner gaps are wide. With
    // the same numbers, rest is (1000 - 240) / 16 = 47.5, and the group runs from 760 to 1000.
    if (last == n - 1) {
        const float rest = squeezed(width - m_Settings->spreadMargin - (inGroup - 1) * spread, n - inGroup);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (i >= first)
                MoveCard(i, (n - inGroup) * rest + (i - first) * spread);
            else
                MoveCard(i, k++ * rest);
        }
        return true;
    }
    // Group in the middle: squeezed cards on both sides, with the row's last card again left in
    // place. If the group starts at index 6, it begins at 6 x 46.7 = 280 and the cards after it at
    // 580.
    const float rest = squeezed(width - m_Settings->spreadMargin - inGroup * spread, n - inGroup - 1);
    for (int i = 0; i <= first; ++i)
        MoveCard(i, i * rest);
    const float groupX = first * rest;
    for (int i = first + 1; i <= last; ++i)
        MoveCard(i, groupX + (i - first) * spread);
    for (int i = last + 1, k = 0; i < n - 1; ++i, ++k)
        MoveCard(i, groupX + (last - first + 1) * spread + k * rest);
    return true;
}

// Packs the trumps 5 apart from where the first one stands and gives the room to the other cards.
// The group is only remembered, so asking for it again changes nothing; it doesn't shape the
// layout.
void TractorCardContrl::KouDiCardSpace(uint8_t group) {
    m_cbExpandedGroup = group;
    const int n = m_cbCardCount;
    int trumps = 0;
    float x0 = 0.f;
    bool seen = false;
    for (int i = 0; i < n; ++i) {
        if (m_pSprites[i] && m_pSprites[i]->m_cbColorGroup == kTrumpGroup) {
            if (!seen) x0 = m_pSprites[i]->getPositionX();
            seen = true;
            ++trumps;
        }
    }
    // With a width of 1142, 33 cards and 12 trumps, rest is (1000 - 60) / 20 = 47. One plain card
    // or none would make the divisor zero or less, so the gap is then 5.
    float rest = n - trumps - 1 > 0 ? (PanelWidth() - kSpreadMargin - 5.f * trumps) / (n - trumps - 1) : 5.f;
    rest = std::min(rest, 80.f);
    // A panel too narrow for the trumps would give a negative gap and reverse the order.
    if (rest <= 0.f) rest = 5.f;
    int t = 0, k = 0;
    for (int i = 0; i < n; ++i) {
        if (!m_pSprites[i]) continue;
        if (m_pSprites[i]->m_cbColorGroup == kTrumpGroup)
            MoveCard(i, x0 + 5.f * t++);
        else
            MoveCard(i, x0 + 5.f * trumps + k++ * rest);
    }
}

} // namespace tractor
