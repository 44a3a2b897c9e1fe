// Touches on the SFT table's own hand: tap, slide selection and the raise they toggle.
#include "games/shedding/sft/sft_scene.h"
#include "games/shedding/sft/sft_scene_keys.h"

#include "core/util/geometry.h"
#include "engine/input.h"

namespace sft {

using namespace scene_keys;

// ---------------------------------------------------------------------------------------------------
// Touches on the own hand

namespace {

// A card's touch rectangle: from its position, 0.8 of its own size, which is the card as the hand draws
// it (a rectangle taken from the drawn box would carry the hand's scale twice).
gx::Rect TouchRect(const CardSprite* card) {
    const gx::Size size = card->getContentSize();
    return gx::Rect(card->getPosition(), gx::Size(0.8f * size.width, 0.8f * size.height));
}

} // namespace

int TableScene::HitCard(const gx::Vec2& local) const {
    for (int i = m_Hand.m_cbCardCount - 1; i >= 0; --i) {
        CardSprite* card = m_Hand.Card(i);
        if (!card || !card->isVisible()) continue;
        if (TouchRect(card).containsPoint(local)) return i;
    }
    return -1;
}

bool TableScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    // The deal takes the touch and does nothing with it; a looker's touch is not taken at all.
    if (m_nLocalPhase == kPhaseDealing) return true;
    if (IsLookon()) return false;
    if (!touch || !m_Hand.m_pCardLayout) return false;
    const gx::Vec2 local = m_Hand.m_pCardLayout->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(local);
    if (hit >= 0) {
        m_Hand.Card(hit)->selecte(true);
        m_ptSlideStart = local;
        m_bSliding = true;
    } else {
        m_bSliding = false;
        m_Hand.UnShotAllCard();
    }
    return true;
}

void TableScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (!m_bSliding || !touch || m_nLocalPhase == kPhaseDealing || !m_Hand.m_pCardLayout) return;
    const gx::Vec2 local = m_Hand.m_pCardLayout->convertToNodeSpace(touch->getLocation());
    for (int i = m_Hand.m_cbCardCount - 1; i >= 0; --i) {
        CardSprite* card = m_Hand.Card(i);
        if (!card) continue;
        // Every card but the last is the strip its right neighbour leaves uncovered.
        gx::Rect rect = TouchRect(card);
        if (i != m_Hand.m_cbCardCount - 1) rect.size.width = std::min(rect.size.width, m_Hand.m_fTouchStep);
        card->selecte(line_rect_intersection(m_ptSlideStart, local, rect));
    }
}

void TableScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (m_nLocalPhase == kPhaseDealing || IsLookon() || !touch || !m_Hand.m_pCardLayout) return;
    BeforeTouchSelect();
    m_bSliding = false;
    const int hit = HitCard(m_Hand.m_pCardLayout->convertToNodeSpace(touch->getLocation()));
    if (hit >= 0) m_Hand.Card(hit)->selecte(true);

    int picked[kRowCards] = {};
    int n = 0;
    for (int i = m_Hand.m_cbCardCount - 1; i >= 0; --i)
        if (CardSprite* card = m_Hand.Card(i); card && card->m_bSelect) picked[n++] = i;
    if (n > 0) {
        PlayCommon("clickCard.mp3");
        ExpandSelection(picked, n);
    }
    for (int i = 0; i < m_Hand.m_cbCardCount; ++i)
        if (CardSprite* card = m_Hand.Card(i); card && card->m_bSelect) card->shot(!card->m_bShoot, true);
    m_Hand.UnSelecteAllCard();
    VerdictOutCard();
    AfterTouchToggle();
}

// A slide taken back toggles nothing and leaves no marks for the next touch.
void TableScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    m_bSliding = false;
    m_Hand.UnSelecteAllCard();
}

} // namespace sft
