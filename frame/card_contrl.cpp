/*
 * Lays out a row of cards as Poker children of one bound panel and keeps the row's bytes in step
 * with them. SetCardDate rebuilds both from scratch. The other methods walk the stored bytes and
 * look each card up in the panel by its tag, so they act on the last row drawn. A panel must be
 * bound first: without one, drawing and lookups do nothing.
 */
#include "frame/card_contrl.h"

#include <algorithm>
#include <cstring>

#include "engine/widgets/widget.h"
#include "frame/poker.h"

namespace {

// A card's picture is 142 wide; 71 is the half card kept clear at the row's end.
constexpr float kCardWidth = 142.f;
constexpr float kMaxSpacing = 80.f;
constexpr unsigned char kSpreadMode = 2;

} // namespace

// Binding also clears the lord flag, so set the flag after this call and before SetCardDate, the
// only place that reads it.
void CardContrl::SetCardContrlUI(gx::ui::Layout* pLayout) {
    m_pCardLayout = pLayout;
    if (m_pCardLayout) m_pCardLayout->setBackGroundColorOpacity(0);
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    m_cbCardCount = 0;
    m_bLandFlag = false;
    m_fCardSpace = 0.f;
}

void CardContrl::SetCardDate(unsigned char* pCards, unsigned char cbCount, int cbTinted,
                             unsigned char cbMode) {
    if (!m_pCardLayout) return;
    m_pCardLayout->removeAllChildren();
    // The mark went with the panel's children.
    m_pLandImage = nullptr;
    std::memset(m_cbCardData, 0, sizeof m_cbCardData);
    // The panel is already emptied here, so a null or empty list clears the row.
    if (cbCount == 0 || !pCards) {
        m_cbCardCount = 0;
        return;
    }

    cbCount = std::min(cbCount, kMaxCards);
    std::memcpy(m_cbCardData, pCards, cbCount);
    m_cbCardCount = cbCount;

    const gx::Size& size = m_pCardLayout->getContentSize();
    m_fCardSpace = (size.width - kCardWidth / 2) / cbCount;
    // With width 1000, anchor x 0.5 and 5 cards, 929 / 5 = 185.8 is capped to 80, the row is 462
    // wide and starts at 269. Mode 2 keeps 185.8.
    if (m_fCardSpace >= kMaxSpacing && cbMode != kSpreadMode) m_fCardSpace = kMaxSpacing;
    const float rowWidth = (cbCount - 1) * m_fCardSpace + kCardWidth;
    const float startX = (size.width - rowWidth) * m_pCardLayout->getAnchorPoint().x;

    for (int i = 0; i < cbCount; ++i) {
        Poker* card = Poker::CreateCard(m_cbCardData[i], cbMode == kSpreadMode);
        // A card that can't be made leaves a gap, since positions come from the index.
        if (!card) continue;
        card->setTag(m_cbCardData[i]);
        m_pCardLayout->addChild(card);
        card->setPosition(startX + i * m_fCardSpace, 0.f);
        card->selecte(i < cbTinted);
    }

    if (m_bLandFlag) {
        m_pLandImage = gx::ui::ImageView::create("card/card_lord.png");
        m_pCardLayout->addChild(m_pLandImage);
        m_pLandImage->setAnchorPoint(gx::Vec2(1.f, 1.f));
        const float lastX = startX + (cbCount - 1) * m_fCardSpace;
        m_pLandImage->setPosition(lastX + 146.f, 204.f);
    }
}

namespace {

Poker* findCard(gx::ui::Layout* layout, unsigned char cbCard) {
    return layout ? dynamic_cast<Poker*>(layout->getChildByTag(cbCard)) : nullptr;
}

} // namespace

void CardContrl::UnShotAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (Poker* card = findCard(m_pCardLayout, m_cbCardData[i])) card->shot(false, true);
}

void CardContrl::UnSelecteAllCard() {
    for (int i = 0; i < m_cbCardCount; ++i)
        if (Poker* card = findCard(m_pCardLayout, m_cbCardData[i])) card->selecte(false);
}

unsigned char CardContrl::GetShotCard(unsigned char* pOut) {
    unsigned char n = 0;
    if (!pOut) return 0;
    for (int i = 0; i < m_cbCardCount; ++i) {
        Poker* card = findCard(m_pCardLayout, m_cbCardData[i]);
        if (card && card->m_bShoot) pOut[n++] = m_cbCardData[i];
    }
    return n;
}

// Lowering is animated even when bAnimate is false, and a null list only lowers. Bytes not in the
// row are skipped.
void CardContrl::SetShootCard(unsigned char* pCards, unsigned char cbCount, bool bAnimate) {
    UnShotAllCard();
    if (!pCards) return;
    for (int i = 0; i < cbCount; ++i)
        if (Poker* card = findCard(m_pCardLayout, pCards[i])) card->shot(true, bAnimate);
}

gx::Vec2 CardContrl::GetCardItemPos(unsigned char cbIndex) {
    if (cbIndex >= m_cbCardCount) return gx::Vec2::ZERO;
    Poker* card = findCard(m_pCardLayout, m_cbCardData[cbIndex]);
    return card ? card->getPosition() : gx::Vec2::ZERO;
}
