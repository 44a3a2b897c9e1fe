/*
 * Turns a list of card bytes into sprites placed along a panel, keeping bytes, sprite pointers and
 * count in step by index for the raise and tint calls. Without a bound panel the bytes are still
 * stored, but no sprites are made.
 */
#include "games/shisanshui/shisanshui_card_contrl.h"

#include <algorithm>
#include <cstring>

#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_poker.h"

void ShisanShuiCardContrl::SetCardContrlUI(gx::ui::Layout* layout) {
    m_pLayout = layout;
    if (m_pLayout) m_pLayout->setBackGroundColorOpacity(0);
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    std::fill(std::begin(m_pCards), std::end(m_pCards), nullptr);
    m_cbCardCount = 0;
    m_fSpacing = 0.f;
}

void ShisanShuiCardContrl::SetCardDate(const uint8_t* cards, uint8_t count) {
    // The list may be this row's own bytes.
    uint8_t given[kMaxCards] = {};
    count = std::min(count, kMaxCards);
    if (cards) std::memcpy(given, cards, count);
    if (m_pLayout) m_pLayout->removeAllChildren();
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    std::fill(std::begin(m_pCards), std::end(m_pCards), nullptr);
    if (count == 0 || !cards) {
        m_cbCardCount = 0;
        return;
    }
    std::memcpy(m_cbCardData, given, count);
    m_cbCardCount = count;
    const float width = m_pLayout ? m_pLayout->getContentSize().width : 0.f;
    // With 13 cards in a panel 721 wide the step is (721 - 71) / 13 = 50; a short row stops at
    // kMaxSpacing. The early return above keeps count from being zero here.
    m_fSpacing = std::min((width - kCardWidth / 2) / count, kMaxSpacing);
    const float anchorX = m_pLayout ? m_pLayout->getAnchorPoint().x : 0.f;
    // In that example the row takes 12 * 50 + 142 = 742, so an anchor of 0.5 starts it at -10.5.
    const float startX = (width - ((count - 1) * m_fSpacing + kCardWidth)) * anchorX;
    if (!m_pLayout) return;
    for (uint8_t i = 0; i < count; ++i) {
        ShisanShuiPoker* card = ShisanShuiPoker::CreateCard(m_cbCardData[i]);
        // A skipped card leaves its slot null, so index i still pairs sprite and byte; loops over
        // the row test for null.
        if (!card) continue;
        m_pLayout->addChild(card);
        card->setPosition(startX + i * m_fSpacing, 0.f);
        m_pCards[i] = card;
    }
}

void ShisanShuiCardContrl::UnShotAllCard() {
    for (uint8_t i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i]) {
            m_pCards[i]->selecte(false);
            m_pCards[i]->shot(false);
        }
}

void ShisanShuiCardContrl::UnSelecteAllCard() {
    for (uint8_t i = 0; i < m_cbCardCount; ++i)
        if (m_pCards[i]) m_pCards[i]->selecte(false);
}

uint8_t ShisanShuiCardContrl::GetShotCard(uint8_t* out, uint8_t capacity) const {
    uint8_t n = 0;
    for (uint8_t i = 0; i < m_cbCardCount && n < capacity; ++i)
        if (m_pCards[i] && m_pCards[i]->isShot()) out[n++] = m_cbCardData[i];
    return n;
}

void ShisanShuiCardContrl::SetShootCard(const uint8_t* cards, uint8_t count) {
    UnShotAllCard();
    if (!cards) return;
    for (uint8_t k = 0; k < count; ++k)
        for (uint8_t i = 0; i < m_cbCardCount; ++i) {
            ShisanShuiPoker* card = m_pCards[i];
            // Passing over raised cards lets two equal bytes raise two different sprites.
            if (card && !card->isShot() && m_cbCardData[i] == cards[k]) {
                card->shot(true);
                break;
            }
        }
}
