#include "games/tractor/table/tractor_poker.h"

#include <string>
#include <vector>

namespace tractor {

namespace {

const gx::Color3B kWhite(255, 255, 255);
// The pictures a new card's parts start with.
const std::string kColourPart = "card/c0.png";
const std::string kValuePart = "card/r1.png";
const gx::Color3B kSelected(TractorPoker::kSelectTint, TractorPoker::kSelectTint, TractorPoker::kSelectTint);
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
    const std::vector<gx::Node*>& children = getChildren();
    for (size_t i = children.size(); i-- > 0;) {
        gx::Node* child = children[i];
        if (child != m_pSmallColor && child != m_pBigColor && child != m_pCardValue) removeChild(child, true);
    }
    // The parts a face leaves hidden keep what the last face gave them unless put back.
    for (gx::Sprite* part : {m_pSmallColor, m_pBigColor, m_pCardValue}) {
        part->setTexture(part == m_pCardValue ? kValuePart : kColourPart);
        part->setPosition(0.f, 0.f);
    }
    setAnchorPoint(gx::Vec2::ANCHOR_BOTTOM_LEFT);
    setTag(gx::Node::INVALID_TAG);
    setScale(1.f);
    setPosition(0.f, 0.f);
    m_cbColorGroup = 0;
    ReSetCard();
    SetCardData(card);
}

bool TractorPoker::IsDisabled() const { return getColor() == kDisabled; }

void TractorPoker::SetDisabled(bool disabled) {
    setColor(disabled ? kDisabled : kWhite);
    if (disabled) m_bSelect = false;
}

void TractorPoker::selecte(bool select) {
    if (IsDisabled()) {
        if (m_bShoot) shot(false, true);
        return;
    }
    setColor(select ? kSelected : kWhite);
    m_bSelect = select;
}

} // namespace tractor
