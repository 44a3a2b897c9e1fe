/*
 * Keeps a card's selected and disabled states as sprite tints over the frame's Poker: IsDisabled
 * reads the tint back, so disabling, selecting and testing share the sprite's one colour.
 */
#include "games/tractor/table/tractor_poker.h"

namespace tractor {

namespace {

const gx::Color3B kWhite(255, 255, 255);
const gx::Color3B kSelected(TractorPoker::kSelectTint, TractorPoker::kSelectTint, TractorPoker::kSelectTint);
// Must differ from kSelected (166 against 150), or IsDisabled would take a selected card for a
// disabled one.
const gx::Color3B kDisabled(TractorPoker::kDisabledTint, TractorPoker::kDisabledTint,
                            TractorPoker::kDisabledTint);

} // namespace

TractorPoker* TractorPoker::CreateCard(uint8_t card, bool effect) {
    auto* sprite = new TractorPoker();
    if (!sprite->init(card, effect)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void TractorPoker::Recycle(uint8_t card) {
    ResetAsNew();
    m_cbColorGroup = 0;
    SetCardData(card);
}

void TractorPoker::shot(bool raised, bool animate) { Poker::shot(raised, animate && !m_bPlacesAtOnce); }

bool TractorPoker::IsDisabled() const { return getColor() == kDisabled; }

void TractorPoker::SetDisabled(bool disabled) {
    setColor(disabled ? kDisabled : kWhite);
    if (disabled) m_bSelect = false;
}

void TractorPoker::selecte(bool select) {
    // m_bSelect needs no change here, as SetDisabled has cleared it already.
    if (IsDisabled()) {
        if (m_bShoot) shot(false, true);
        return;
    }
    setColor(select ? kSelected : kWhite);
    m_bSelect = select;
}

} // namespace tractor
