/*
 * Keeps one row of card sprites in a panel and works out where each card stands. Card bytes, keys
 * and sprites lie in three parallel arrays, where slot i is the i-th card from the left and slots
 * below m_bCardCount are in use. A row is filled either whole by SetCardDate or card by card by
 * DispatchHandCard; SetCardSpace then slides the sprites to spread one group. Bind the panel
 * first, then set the trump, then fill the row: binding clears the trump, and SetCardDate reads it
 * as it creates each sprite.
 */
#include "games/partner/table/partner_card_contrl.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/widgets/widget.h"

namespace partner {

namespace {

// The jokers have 4 in the high nibble, outside colours 0 to 3, so they are tested before a byte
// is split into colour and value.
constexpr uint8_t kSmallJokerByte = 0x41;
constexpr uint8_t kBigJokerByte = 0x42;
constexpr float kDealWidth = 127.8f;
constexpr float kDealHalf = 63.9f;

// Shares a width among gaps. When the spread group fills the row, the number of gaps comes out as
// 0 or -1, and the result is 0 instead of a division by zero.
float Divided(float value, int by) { return by > 0 ? value / static_cast<float>(by) : 0.f; }

} // namespace

PartnerCardContrl::PartnerCardContrl(const RowSettings& settings, const PokerMarks& marks)
    : m_Settings(settings), m_pMarks(&marks) {
    // The arrays hold kMaxRow slots and both ways of filling the row stop at capacity, so this
    // clamp keeps their writes in bounds. The marks are kept as a pointer and must outlive the
    // row.
    m_Settings.capacity = std::min(m_Settings.capacity, kMaxRow);
}

// A null panel is accepted: the width then reads as 0 and both filling methods return early.
// Sprite pointers are only forgotten here, not removed from the panel that held them.
void PartnerCardContrl::SetCardContrlUI(gx::ui::Layout* panel) {
    ++m_nLayoutCount;
    m_pPanel = panel;
    if (m_pPanel) m_pPanel->setBackGroundColorOpacity(0);
    std::fill(m_bCardData.begin(), m_bCardData.end(), 0);
    std::fill(m_pCards.begin(), m_pCards.end(), nullptr);
    m_bCardCount = 0;
    m_bZhuCard = kNoZhu;
    m_bKouDiMode = false;
}

float PartnerCardContrl::PanelWidth() const { return m_pPanel ? m_pPanel->getContentSize().width : 0.f; }

// False for each card while no trump is set or the game gives no isMaster function.
bool PartnerCardContrl::IsTrump(uint8_t card) const {
    return m_bZhuCard != kNoZhu && m_Settings.isMaster && m_Settings.isMaster(m_bZhuCard, card);
}

// Thirteen cards per colour starting at value 2: 0x02 gives 1, 0x1E gives 13 + 12 + 1 = 26, 0x3E
// gives 52, and the jokers follow as 53 and 54.
uint8_t PartnerCardContrl::GetCardToIndex(uint8_t card) {
    if (card == kSmallJokerByte) return 53;
    if (card == kBigJokerByte) return 54;
    const uint8_t colour = card >> 4;
    const uint8_t value = card & 0x0F;
    if (colour > 3 || value < 2 || value > 14) return 255;
    return static_cast<uint8_t>(colour * 13 + (value - 2) + 1);
}

PartnerPoker* PartnerCardContrl::FindByKey(uint32_t key) const {
    for (int i = 0; i < m_bCardCount; ++i)
        if (m_pCards[static_cast<size_t>(i)] &&
            static_cast<uint32_t>(m_pCards[static_cast<size_t>(i)]->getTag()) == key)
            return m_pCards[static_cast<size_t>(i)];
    return nullptr;
}

// Adding 54 per copy keeps keys apart: with index 4 the first copy gets 4, the second 58, the
// third 112. Bytes outside the deck, such as 0 for a hidden card, all share key 255, which lies
// above the highest deck key of 54 + 108 = 162.
uint32_t PartnerCardContrl::GetTheCardCount(uint8_t index) const {
    if (index == 255 || !FindByKey(index)) return 0;
    return FindByKey(index + 54u) ? 108 : 54;
}

void PartnerCardContrl::SetCardDate(const uint8_t* cards, uint8_t count, bool leftWhenLong, float spacing) {
    if (m_pPanel) m_pPanel->removeAllChildren();
    ++m_nLayoutCount;
    // The sprites went with the panel's children above, so the pointers must be dropped before
    // anything scans the row again.
    std::fill(m_pCards.begin(), m_pCards.end(), nullptr);
    std::fill(m_bCardData.begin(), m_bCardData.end(), 0);
    // Forgetting the spread group lets SetCardSpace spread the same group again on the new
    // sprites.
    m_bSpaceColor = kNoSpace;
    m_bCardCount = 0;
    if (!cards || count == 0 || !m_pPanel) return;
    count = std::min(count, m_Settings.capacity);
    const float width = PanelWidth();
    // The last card needs its full width, so only the rest is shared by count - 1 gaps. In a panel
    // 1000 wide, 27 cards stand 858 / 26 = 33 apart, while 11 cards would get 85.8 and are capped
    // at 80.
    float s = count > 1 ? std::min((width - kCardWidth) / static_cast<float>(count - 1), kMaxSpacing) : 0.f;
    if (spacing != 0.f) s = spacing;
    // The anchor divides the free width: 11 cards at 80 take 942 of 1000, and an anchor of 0.5
    // starts them at 29.
    float start = (width - (s * static_cast<float>(count - 1) + kCardWidth)) * m_pPanel->getAnchorPoint().x;
    if (leftWhenLong && m_Settings.leftWhenLong && count > kLongRow) start = 0.f;
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        PartnerPoker* sprite = PartnerPoker::CreateCard(card, IsTrump(card), false, *m_pMarks);
        const uint8_t index = GetCardToIndex(card);
        const uint32_t key = index + GetTheCardCount(index);
        sprite->setTag(static_cast<int>(key));
        m_nDealTag[i] = key;
        m_bCardData[i] = card;
        m_pCards[i] = sprite;
        // Raised inside the loop because FindByKey scans only below it; the next equal card must
        // find this copy to get a different key.
        m_bCardCount = static_cast<uint8_t>(i + 1);
        m_pPanel->addChild(sprite);
        sprite->setPosition(start + static_cast<float>(i) * s, 0.f);
    }
}

// Finds the slot, shifts the cards after it, then lays the whole row out again. Existing sprites
// are kept, so the layout count does not change and pointers to them stay good.
void PartnerCardContrl::DispatchHandCard(uint8_t card, uint8_t callRank) {
    if (card == 0 || !m_pPanel) return;
    // The shift below writes to slot m_bCardCount, so a row at capacity must take no more.
    if (m_bCardCount > m_Settings.handSize || m_bCardCount >= m_Settings.capacity) return;
    const uint8_t rank = callRank != 0 ? callRank : m_Settings.dealRank;
    // Sorts from left to right as jokers (8), cards of the call rank by colour (7 to 4), then the
    // plain colours (3 to 0). With rank 2, inserting 0x0E into 0x42, 0x32, 0x3E, 0x05 passes the
    // groups 8, 7 and 3 and stops before 0x05, at slot 3.
    auto groupOf = [rank](uint8_t c) -> int {
        if (c == kSmallJokerByte || c == kBigJokerByte) return 8;
        if ((c & 0x0F) == rank) return (c >> 4) + 4;
        return c >> 4;
    };
    auto rankOf = [rank](uint8_t c) -> int {
        if (c == kBigJokerByte) return 17;
        if (c == kSmallJokerByte) return 16;
        if ((c & 0x0F) == rank) return 15;
        return c & 0x0F;
    };
    // Appends unless a smaller card is found. The comparison is strict, so a second copy goes to
    // the right of the first.
    int at = m_bCardCount;
    for (int i = 0; i < m_bCardCount; ++i) {
        const uint8_t other = m_bCardData[static_cast<size_t>(i)];
        if (groupOf(other) < groupOf(card) ||
            (groupOf(other) == groupOf(card) && rankOf(other) < rankOf(card))) {
            at = i;
            break;
        }
    }
    auto keyUsed = [this](uint32_t key) {
        for (int i = 0; i < m_bCardCount; ++i)
            if (m_nDealTag[static_cast<size_t>(i)] == key) return true;
        return false;
    };
    // The key is the card byte itself, then 80 or 160 more for further copies: 0x05 gives 5, 85,
    // 165. The highest byte is 0x42, or 66, so the three ranges cannot meet. SetShootCard searches
    // by the deck-index keys that SetCardDate gives, not by these.
    uint32_t key = card;
    if (keyUsed(key)) key = card + 80u;
    if (keyUsed(key)) key = card + 160u;
    // Runs from the right end so that each slot is copied before it is overwritten. The sprite
    // slot at the gap is filled in the layout loop.
    for (int i = m_bCardCount; i > at; --i) {
        m_bCardData[static_cast<size_t>(i)] = m_bCardData[static_cast<size_t>(i - 1)];
        m_nDealTag[static_cast<size_t>(i)] = m_nDealTag[static_cast<size_t>(i - 1)];
        m_pCards[static_cast<size_t>(i)] = m_pCards[static_cast<size_t>(i - 1)];
    }
    m_bCardData[static_cast<size_t>(at)] = card;
    m_nDealTag[static_cast<size_t>(at)] = key;
    ++m_bCardCount;

    const int n = m_bCardCount;
    const float width = PanelWidth();
    // Divides by n rather than n - 1, so the first card needs no special case. Alone in a panel
    // 1000 wide anchored at 0.5, it starts at 500 - 63.9 = 436.1.
    const float s = std::min((width - kDealWidth) / static_cast<float>(n), kMaxSpacing);
    const float start = (width - s * static_cast<float>(n - 1)) * m_pPanel->getAnchorPoint().x - kDealHalf;
    for (int j = 0; j < n; ++j) {
        const float x = start + static_cast<float>(j) * s;
        if (j == at) {
            // Created without the trump look even when a trump is set; SetCardDate applies that
            // when it rebuilds the row.
            PartnerPoker* sprite = PartnerPoker::CreateCard(card, false, false, *m_pMarks);
            m_pCards[static_cast<size_t>(j)] = sprite;
            m_pPanel->addChild(sprite);
            sprite->setPosition(x, 100.f);
            // The new sprite joins the panel last but may stand mid-row, so the drawing order is
            // set from the slot for it and its neighbours alike.
            sprite->setLocalZOrder(j + 1);
            sprite->setTag(static_cast<int>(key));
            sprite->runAction(gx::Sequence::create(gx::DelayTime::create(0.05f),
                                                   gx::MoveTo::create(0.05f, gx::Vec2(x, 0.f)), nullptr));
        } else if (PartnerPoker* sprite = m_pCards[static_cast<size_t>(j)]) {
            sprite->setPosition(x, 0.f);
            sprite->setLocalZOrder(j + 1);
        }
    }
}

// Stops a running move first so that two moves don't pull at the same sprite. The height is kept,
// so a raised card stays raised while it slides.
void PartnerCardContrl::MoveCard(PartnerPoker* card, float x) {
    card->stopAllActions();
    card->runAction(gx::MoveTo::create(0.2f, gx::Vec2(x, card->getPosition().y)));
}

// Gives the cards of one group a wide gap and squeezes the others into the remaining width.
// Returns false when nothing is moved: the row has 20 cards or fewer, or this group is already
// spread.
bool PartnerCardContrl::SetCardSpace(uint8_t group) {
    const int count = m_bCardCount;
    if (count <= kLongRow || group == m_bSpaceColor) return false;
    if (m_bKouDiMode && group != kTrumpGroup) {
        KouDiCardSpace(group);
        return true;
    }
    const float width = PanelWidth();
    const float plain = std::min((width - kCardWidth) / static_cast<float>(count - 1), kMaxSpacing);
    // Snaps the row to even spacing at once, so x0 below is taken from a settled layout and not
    // from a card still sliding.
    for (int i = 0; i < count; ++i)
        m_pCards[static_cast<size_t>(i)]->setPositionX(static_cast<float>(i) * plain);
    m_bSpaceColor = group;
    int n = 0;
    int first = -1;
    int last = -1;
    for (int i = 0; i < count; ++i)
        if (m_pCards[static_cast<size_t>(i)]->m_bLogicColor == group) {
            if (first < 0) first = i;
            last = i;
            ++n;
        }
    const float x0 = first >= 0 ? m_pCards[static_cast<size_t>(first)]->getPosition().x : 0.f;
    const float g = std::clamp((width - kCardWidth) / static_cast<float>(count - 1), 50.f, kMaxSpacing);
    auto inGroup = [&](int i) { return m_pCards[static_cast<size_t>(i)]->m_bLogicColor == group; };

    if (group == kTrumpGroup) {
        // Of the count - 1 gaps, n are wide and the others share the rest. With 27 cards, 8 in the
        // group, width 1000 and g = 50, that is (858 - 400) / 18 = 25.4. Positions count from the
        // row's start, so this branch relies on the trumps standing leftmost.
        const float rest = Divided(width - kCardWidth - static_cast<float>(n) * g, count - n - 1);
        int k = 0;
        for (int i = 0; i < count; ++i) {
            if (inGroup(i)) {
                MoveCard(m_pCards[static_cast<size_t>(i)], x0 + static_cast<float>(i) * g);
            } else {
                // Unless the even spacing was capped, the snap above already put the last card at
                // the right edge, so it needs no move.
                if (i != count - 1)
                    MoveCard(m_pCards[static_cast<size_t>(i)],
                             x0 + static_cast<float>(n) * g + static_cast<float>(k) * rest);
                ++k;
            }
        }
    } else if (last == count - 1) {
        // The group closes the row and has only n - 1 wide gaps. With 27 cards, 7 in the group,
        // width 1000 and g = 50, the others stand 558 / 20 = 27.9 apart, the group starts at 558
        // and ends at 858.
        const float o = Divided(width - (static_cast<float>(n - 1) * g + kCardWidth), count - n);
        int m = 0;
        int k = 0;
        for (int i = 0; i < count; ++i) {
            if (inGroup(i)) {
                MoveCard(m_pCards[static_cast<size_t>(i)],
                         static_cast<float>(m) * o + static_cast<float>(k) * g);
                ++k;
            } else {
                MoveCard(m_pCards[static_cast<size_t>(i)], static_cast<float>(m) * o);
                ++m;
            }
        }
    } else {
        const float o = Divided(width - kCardWidth - static_cast<float>(n) * g, count - n - 1);
        // When no card belongs to the group, f = count sends each card through the first branch
        // and the row is spread evenly.
        const int f = first < 0 ? count : first;
        int k = 0;
        int r = 0;
        for (int i = 0; i < count; ++i) {
            PartnerPoker* card = m_pCards[static_cast<size_t>(i)];
            if (i <= f) {
                MoveCard(card, static_cast<float>(i) * o);
            } else if (inGroup(i)) {
                MoveCard(card, static_cast<float>(f) * o + g + static_cast<float>(k) * g);
                ++k;
            } else {
                if (i != count - 1)
                    MoveCard(card, static_cast<float>(f) * o + static_cast<float>(n) * g +
                                       static_cast<float>(r) * o);
                ++r;
            }
        }
    }
    return true;
}

// Packs the trumps 5 apart and gives the room to the other cards, at most 80 each: with 27 cards,
// 8 trumps and width 1000, (858 - 40) / 18 = 45.4. The group is only recorded, so SetCardSpace
// ignores a repeat. The row is not snapped first: x0 is where the first trump stands now.
void PartnerCardContrl::KouDiCardSpace(uint8_t group) {
    m_bSpaceColor = group;
    const int count = m_bCardCount;
    int n = 0;
    int first = -1;
    for (int i = 0; i < count; ++i)
        if (m_pCards[static_cast<size_t>(i)]->m_bLogicColor == kTrumpGroup) {
            if (first < 0) first = i;
            ++n;
        }
    const float x0 = first >= 0 ? m_pCards[static_cast<size_t>(first)]->getPosition().x : 0.f;
    const float width = PanelWidth();
    const float rest =
        std::min(Divided(width - kCardWidth - 5.f * static_cast<float>(n), count - n - 1), kMaxSpacing);
    int k = 0;
    for (int i = 0; i < count; ++i) {
        PartnerPoker* card = m_pCards[static_cast<size_t>(i)];
        if (card->m_bLogicColor == kTrumpGroup) {
            MoveCard(card, x0 + 5.f * static_cast<float>(i));
        } else {
            MoveCard(card, x0 + 5.f * static_cast<float>(n) + static_cast<float>(k) * rest);
            ++k;
        }
    }
}

// Does nothing in KouDi mode, so there SetShootCard adds to the cards already raised.
void PartnerCardContrl::UnShotAllCard() {
    if (m_bKouDiMode) return;
    for (int i = 0; i < m_bCardCount; ++i)
        m_pCards[static_cast<size_t>(i)]->shot(false);
}

void PartnerCardContrl::UnSelecteAllCard() {
    for (int i = 0; i < m_bCardCount; ++i)
        m_pCards[static_cast<size_t>(i)]->selecte(false);
}

void PartnerCardContrl::SetShootCard(const uint8_t* cards, uint8_t count, bool animate) {
    UnShotAllCard();
    if (!cards) return;
    std::vector<uint8_t> seen;
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        // Counts earlier equal bytes in the list so that each entry raises its own copy: 0x05
        // listed twice looks for key 4, then 58. Entries without a sprite in the row are passed
        // over.
        const auto copies = static_cast<uint32_t>(std::count(seen.begin(), seen.end(), card));
        seen.push_back(card);
        const uint8_t index = GetCardToIndex(card);
        if (index == 255) continue;
        if (PartnerPoker* sprite = FindByKey(index + 54u * copies)) sprite->shot(true, animate);
    }
}

uint8_t PartnerCardContrl::GetShotCard(uint8_t* out) const {
    uint8_t n = 0;
    for (int i = 0; i < m_bCardCount; ++i) {
        const PartnerPoker* card = m_pCards[static_cast<size_t>(i)];
        if (card->m_bShoot) out[n++] = card->GetCardData();
    }
    return n;
}

void PartnerCardContrl::SetMaxFlag(bool on) {
    // The flag goes on the rightmost card; an empty row has none, and the index would be -1.
    if (m_bCardCount > 0) m_pCards[static_cast<size_t>(m_bCardCount - 1)]->SetMaxFlag(on);
}

} // namespace partner
