/*
 * Keeps one row of cards as parallel arrays of card bytes, sprites and tags, all indexed by
 * position from the left. A row is filled whole with SetCardDate, with backs through SetCardBack,
 * or card by card with DispatchHandCard, which keeps it sorted. Selection, raising and counting
 * then work on those arrays. A sprite slot can be null when creation failed, so loops test it
 * while the byte still counts. Run counting and stretching look at neighbours only, so they need
 * equal faces to lie together.
 */
#include "games/shedding/sft/sft_card_row.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace sft {
namespace {

// Layout of a row kind: the largest step between cards, the width kept free and the card scale.
struct KindShape {
    float cap, margin, scale;
};
// Indexed by row kind, so the order must match the kind constants up to kShown. Each margin is 142
// times its scale, as in 142 * 0.8 = 113.6, so the two change together.
constexpr KindShape kShapes[] = {
    {70.f, 113.6f, 0.8f}, {30.f, 56.8f, 0.4f}, {32.f, 56.8f, 0.4f}, {35.f, 71.f, 0.5f}, {30.f, 56.8f, 0.4f}};

constexpr std::uint8_t kFaceSmall = 14, kFaceBig = 15;
constexpr const char* kCountLabel = "same_count";

std::uint8_t Face(std::uint8_t card) { return card & 0x0F; }
bool IsJokerFace(std::uint8_t face) { return face == kFaceSmall || face == kFaceBig; }

// Decides which bytes keep their place but show no sprite. 0x5E is tested first because the next
// line would hide it as a byte above 0x4F. From 0x3E to 0x4D only 0x4A can show, while 0x4E and
// 0x4F always do.
bool Hidden(std::uint8_t card, const RowRules& rules) {
    if (card == 0x5E && rules.show5E) return false;
    if (card == 0 || card > 0x4F) return true;
    if (card >= 0x3E && card <= 0x4D) return !(rules.show4A && card == 0x4A);
    return false;
}

float PanelWidth(gx::Node* panel) { return panel ? panel->getContentSize().width : 0.f; }
float AnchorX(gx::Node* panel) { return panel ? panel->getAnchorPoint().x : 0.f; }

} // namespace

// Returns null if init fails, so callers must check. The card is handed over autoreleased and
// needs a parent to keep it alive.
CardSprite* CardSprite::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new CardSprite();
    if (!card->init(cbCardData, bEffect)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

void CardSprite::shot(bool bShoot, bool bAnimate) {
    // The flag changes at once, even if the move takes time, so HasRaised and GetShotCard are
    // right while the card is still moving.
    m_bShoot = bShoot;
    const gx::Vec2 to(getPositionX(), bShoot ? kRaise : 0.f);
    if (bAnimate) {
        // An older move still running would compete with the new one for the position.
        stopAllActions();
        runAction(gx::MoveTo::create(kShotSeconds, to));
    } else {
        setPosition(to);
    }
}

// Ranks an ace as 14, a 2 as 15 and the jokers as 16 and 17; other faces keep their number and an
// empty byte gives 0.
std::uint8_t CardRow::GetCardLogicValue(std::uint8_t card) const {
    const std::uint8_t face = Face(card);
    if (card == 0) return 0;
    if (face == 1) return 14;
    if (face == 2) return 15;
    if (face == kFaceSmall) return 16;
    if (face == kFaceBig) return 17;
    return face;
}

// Null means either a position outside the row or a card whose sprite could not be made.
CardSprite* CardRow::Card(int index) const {
    if (index < 0 || index >= m_cbCardCount || index >= kRowCards) return nullptr;
    return m_pCards[index];
}

bool CardRow::HasRaised() const {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i] && m_pCards[i]->m_bShoot) return true;
    return false;
}

// Removing the children also removes badges. The sprite pointers do not keep the cards alive, so
// they must be reset together with it.
void CardRow::Clear() {
    if (m_pCardLayout) m_pCardLayout->removeAllChildren();
    std::fill(std::begin(m_pCards), std::end(m_pCards), nullptr);
    std::fill(std::begin(m_cbCardData), std::end(m_cbCardData), 0);
    std::fill(std::begin(m_nTags), std::end(m_nTags), 0);
    m_cbCardCount = 0;
    m_nGroupCount = 0;
}

void CardRow::SetCardDate(const std::uint8_t* pCards, std::uint8_t cbCount, int kind, int line) {
    // Runs before the copy, so pCards must not point into this row's own m_cbCardData. Null or
    // empty input leaves the row cleared.
    Clear();
    if (!pCards || cbCount == 0 || !m_pCardLayout) return;
    if (kind < 0 || kind > kShown) kind = kOut;
    const std::uint8_t count = std::min<std::uint8_t>(cbCount, kRowCards);
    const KindShape& shape = kShapes[kind];
    const float width = PanelWidth(m_pCardLayout);
    std::copy(pCards, pCards + count, m_cbCardData);
    m_fTouchStep = std::min(70.f, (width - 56.8f) / count);
    const float stepMargin = m_Rules.handMarginStep ? kShapes[kHand].margin : shape.margin;
    // Cards close up only when the panel is too narrow. With cap 30, margin 56.8, width 400 and 10
    // cards, 34.3 is cut to 30; at anchor 0.5 and without handMarginStep the first card lies at
    // (400 - 270) * 0.5 - 28.4 = 36.6.
    const float step = std::min(shape.cap, (width - stepMargin) / count);
    const float firstX = (width - step * (count - 1)) * AnchorX(m_pCardLayout) - shape.margin / 2.f;
    m_fCardSpace = step;
    for (int i = 0; i < count; ++i) {
        CardSprite* card = CardSprite::CreateCard(m_cbCardData[i], false);
        if (!card) continue;
        card->m_nIndex = i;
        // A hidden card still takes a position and counts in the row.
        card->setVisible(!Hidden(m_cbCardData[i], m_Rules));
        m_pCardLayout->addChild(card);
        card->setScale(shape.scale);
        card->setPosition(gx::Vec2(firstX + i * step, 0.f));
        m_pCards[i] = card;
    }
    m_cbCardCount = count;
    if (kind == kHand) CalcSameCount();
    if (kind == kOut) AddBadge(firstX, step, kind, line);
}

// Shows either the card count or the bomb line, never both. The count needs at least four cards.
void CardRow::AddBadge(float firstX, float step, int, int line) {
    const int count = m_cbCardCount;
    const std::string folder = m_Rules.folder;
    if (m_Rules.countBadge) {
        if (count < 4) return;
        auto* number = gx::ui::TextAtlas::create();
        number->setProperty(std::to_string(count), folder + "num_timer2.png", 50, 69, "0");
        number->setName("count_badge");
        number->setScale(0.4f);
        number->setColor(gx::Color3B(0, 0, 0));
        number->setPosition(gx::Vec2(firstX + (count + 0.5f) * step, 60.f));
        m_pCardLayout->addChild(number, 0, kBadgeTag);
        return;
    }
    if (count <= m_Rules.lineBadgeAbove || (m_Rules.lineBadgeNeedsLine && line == 0)) return;
    const float centre = firstX + (count + 1) * step / 2.f;
    const float d = line < 9 ? 15.f : 18.f;
    auto place = [&](gx::Node* node, const char* name, float x) {
        if (!node) return;
        node->setName(name);
        node->setScale(m_Rules.lineBadgeScale);
        node->setPosition(gx::Vec2(x, 30.f));
        m_pCardLayout->addChild(node, 0, kBadgeTag);
    };
    place(gx::Sprite::create(folder + "linebg.png"), "line_bg", centre);
    place(gx::Sprite::create(folder + "linebg2.png"), "line_bg2", centre + d);
    auto* number = gx::ui::TextAtlas::create();
    number->setProperty(std::to_string(line), folder + "linenum.png", 43, 58, "0");
    // Added last, so the number draws above the backgrounds.
    place(number, "line_num", centre - d);
}

// The bytes stay 0 after Clear while the count is set, so the row has a length but no known cards.
void CardRow::SetCardBack(std::uint8_t cbCount) {
    Clear();
    if (cbCount == 0 || !m_pCardLayout) return;
    const std::uint8_t count = std::min<std::uint8_t>(cbCount, kRowCards);
    const float width = PanelWidth(m_pCardLayout);
    m_fTouchStep = std::min(70.f, (width - 56.8f) / count);
    const float step = std::min(70.f, (width - 113.6f) / count);
    const float firstX = (width - step * (count - 1)) * AnchorX(m_pCardLayout) - 56.8f;
    m_fCardSpace = step;
    for (int i = 0; i < count; ++i) {
        CardSprite* card = CardSprite::CreateCard(0, false);
        if (!card) continue;
        card->m_nIndex = i;
        card->setScale(0.8f);
        card->setPosition(gx::Vec2(firstX + i * step, 0.f));
        m_pCardLayout->addChild(card, 1);
        m_pCards[i] = card;
    }
    m_cbCardCount = count;
}

// Inserts one card so that the row falls by logic value and then by the high nibble. A card equal
// to one already there goes behind it: 0x2D into 0x2D, 0x1D, 0x05 lands at position 1.
void CardRow::DispatchHandCard(std::uint8_t cbCard, float, float) {
    if (cbCard == 0 || m_cbCardCount >= kRowCards || !m_pCardLayout) return;
    const std::uint8_t value = GetCardLogicValue(cbCard);
    int at = m_cbCardCount;
    for (int i = 0; i < m_cbCardCount; ++i) {
        const std::uint8_t other = GetCardLogicValue(m_cbCardData[i]);
        if (other < value || (other == value && (m_cbCardData[i] >> 4) < (cbCard >> 4))) {
            at = i;
            break;
        }
    }
    // Runs from the right end so no entry is overwritten before it has moved. All three arrays
    // must shift together.
    for (int i = m_cbCardCount; i > at; --i) {
        m_cbCardData[i] = m_cbCardData[i - 1];
        m_nTags[i] = m_nTags[i - 1];
        m_pCards[i] = m_pCards[i - 1];
    }
    // Four decks hold at most four equal bytes, so four tag bands keep them apart.
    int tag = cbCard;
    // Bytes up to 0x4F, which is 79, stay below the band width of 80, so bands cannot overlap.
    // Four copies of 0x05 get tags 5, 85, 165 and 245.
    for (int band = 0; band < 3 && m_pCardLayout->getChildByTag(tag); ++band)
        tag += 80;
    m_cbCardData[at] = cbCard;
    m_nTags[at] = tag;
    m_pCards[at] = nullptr;
    ++m_cbCardCount;
    if (CardSprite* card = CardSprite::CreateCard(cbCard, false)) {
        card->setScale(0.8f);
        card->setVisible(!Hidden(cbCard, m_Rules));
        m_pCardLayout->addChild(card, at + 1, tag);
        m_pCards[at] = card;
    }
    // One more card changes the step for the whole row, so every card is placed again.
    LayHand(at);
}

// Needs at least one card, since the count divides the width. Index and drawing order are renewed
// too, so each card covers the one to its left.
void CardRow::LayHand(int) {
    const int count = m_cbCardCount;
    const float width = PanelWidth(m_pCardLayout);
    const float step = std::min(70.f, (width - 113.6f) / count);
    const float firstX = (width - step * (count - 1)) * AnchorX(m_pCardLayout) - 56.8f;
    m_fTouchStep = std::min(70.f, (width - 56.8f) / count);
    m_fCardSpace = step;
    for (int i = 0; i < count; ++i) {
        if (!m_pCards[i]) continue;
        m_pCards[i]->m_nIndex = i;
        m_pCards[i]->setPosition(gx::Vec2(firstX + i * step, 0.f));
        m_pCards[i]->setLocalZOrder(i + 1);
    }
}

// Tells whether a wide step belongs between two neighbours. With jokersOneRun a change after a big
// joker gets none, which joins 0x4F to a following 0x4E.
bool CardRow::GroupGap(std::uint8_t before, std::uint8_t after) const {
    if (Face(before) == Face(after)) return false;
    return !(m_Rules.jokersOneRun && Face(before) == kFaceBig);
}

// Counts runs of neighbouring equal faces, but only for rows above 27 cards; shorter rows give 0.
// Big and small jokers are separate runs here, whatever jokersOneRun says.
int CardRow::CalcSameCount() {
    m_nGroupCount = 0;
    if (m_cbCardCount <= 27) return 0;
    int runs = 1;
    for (int i = 1; i < m_cbCardCount; ++i)
        if (Face(m_cbCardData[i]) != Face(m_cbCardData[i - 1])) ++runs;
    m_nGroupCount = runs;
    return runs;
}

// Spreads a long hand so that groups stand apart and cards within a group close up. The first card
// stays put, and only x changes, so raised cards keep their height.
void CardRow::StretchCards() {
    const int count = m_cbCardCount;
    if (count <= 27 || !m_pCards[0] || !m_pCards[count - 1]) return;
    CalcSameCount();
    const float first = m_pCards[0]->getPositionX();
    const float span = m_pCards[count - 1]->getPositionX() - first;
    const int n = count - 2;
    const int runs = m_nGroupCount;
    const float groupStep = span / n + 15.f;
    // A long hand always has more cards than runs; a row that does not is left as it lies.
    if (n - runs <= 0) return;
    // With 30 cards, 12 runs and a span of 1400, n is 28, the group step is 50 + 15 = 65 and the
    // inner step is (1400 - 780) / 16 = 38.75.
    const float innerStep = (span - groupStep * runs) / (n - runs);
    float x = first;
    for (int i = 1; i < count; ++i) {
        x += GroupGap(m_cbCardData[i - 1], m_cbCardData[i]) ? groupStep : innerStep;
        if (m_pCards[i]) m_pCards[i]->setPositionX(x);
    }
}

// Writes the size of each face group on the group's last card. Old labels are removed from every
// card first, because the last card of a group may have changed.
void CardRow::ShowEachSameCardCount() {
    int perFace[16] = {};
    for (int i = 0; i < m_cbCardCount; ++i)
        ++perFace[Face(m_cbCardData[i])];
    for (int i = 0; i < m_cbCardCount; ++i) {
        CardSprite* card = m_pCards[i];
        if (!card) continue;
        if (gx::Node* old = card->getChildByName(kCountLabel)) old->removeFromParent();
        const std::uint8_t face = Face(m_cbCardData[i]);
        const bool last = i + 1 == m_cbCardCount || Face(m_cbCardData[i + 1]) != face;
        if (!last) continue;
        int shown = perFace[face];
        // Joined jokers share one label on the last small joker: two big and three small show 5.
        // Big jokers keep their own label only when there is no small one.
        if (m_Rules.jokersOneRun && face == kFaceSmall) shown = perFace[kFaceSmall] + perFace[kFaceBig];
        if (m_Rules.jokersOneRun && face == kFaceBig && perFace[kFaceSmall] > 0) continue;
        gx::Label* label = gx::Label::createWithSystemFont(std::to_string(shown), "", 32);
        if (!label) continue;
        label->setName(kCountLabel);
        label->setTextColor(gx::Color4B(0, 166, 255, 255));
        label->setAnchorPoint(gx::Vec2(0.f, 0.f));
        label->setPosition(gx::Vec2(3.f, 1.f));
        card->addChild(label);
    }
}

// Copies the raised cards from left to right. pOut needs room for as many bytes as the row has
// cards.
std::uint8_t CardRow::GetShotCard(std::uint8_t* pOut) const {
    std::uint8_t n = 0;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i] && m_pCards[i]->m_bShoot) pOut[n++] = m_cbCardData[i];
    return n;
}

// Lowers the whole row, then raises the wanted cards. Each wanted byte takes the first matching
// card not yet raised, so 0x15 given twice raises two cards; a byte not in the row is ignored, and
// null only lowers.
void CardRow::SetShootCard(const std::uint8_t* pCards, std::uint8_t cbCount, bool bAnimate) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i]) m_pCards[i]->shot(false, bAnimate);
    if (!pCards) return;
    for (int k = 0; k < cbCount; ++k) {
        for (int i = 0; i < m_cbCardCount; ++i) {
            CardSprite* card = m_pCards[i];
            if (card && !card->m_bShoot && m_cbCardData[i] == pCards[k]) {
                card->shot(true, bAnimate);
                break;
            }
        }
    }
}

void CardRow::UnShotAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i]) m_pCards[i]->shot(false, true);
}

void CardRow::UnSelecteAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i]) m_pCards[i]->selecte(false);
}

// Does nothing while a card is raised. Either joker face selects both kinds of joker.
void CardRow::SelectSameCards(std::uint8_t face) {
    if (HasRaised()) return;
    for (int i = 0; i < m_cbCardCount; ++i) {
        const std::uint8_t f = Face(m_cbCardData[i]);
        const bool same = IsJokerFace(face) ? IsJokerFace(f) : f == face;
        if (same && m_pCards[i]) m_pCards[i]->selecte(true);
    }
}

// Flips each card of the face, so unselected ones become selected. Jokers are matched by their
// exact face here.
void CardRow::UnSelectSameCards(std::uint8_t face) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i] && Face(m_cbCardData[i]) == face) m_pCards[i]->selecte(!m_pCards[i]->m_bSelect);
}

// Matches the exact face, so big and small jokers stay separate, and it also works while cards are
// raised.
void CardRow::SelectSameCardsExternJoker(std::uint8_t face) {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i] && Face(m_cbCardData[i]) == face && !m_pCards[i]->m_bSelect)
            m_pCards[i]->selecte(true);
}

// Counts bytes by low nibble, including hidden cards, so 0x4A counts as face 10.
int CardRow::GetSameCount(std::uint8_t face) const {
    int n = 0;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (Face(m_cbCardData[i]) == face) ++n;
    return n;
}

} // namespace sft
