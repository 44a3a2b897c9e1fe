// Touch selection on the own hand: a gesture marks cards (began and moved), the release raises or lowers
// them; the colour group under the finger spreads apart; in the bury phase the gesture builds the list
// of cards to bury, and in play each release re-checks the out-card button.
#include <algorithm>

#include "core/util/game_log.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

bool PartnerTableScene::IsDealStatus() const { return m_bGameStatus == m_Settings.dealStatus; }

bool PartnerTableScene::IsBuryStatus() const {
    // The second bury status is optional, with 0 for none. Without that test status 0, the free
    // table, would count as burying.
    return m_bGameStatus == m_Settings.buryStatus ||
           (m_Settings.otherBuryStatus != 0 && m_bGameStatus == m_Settings.otherBuryStatus);
}

bool PartnerTableScene::IsPlayStatus() const { return m_bGameStatus == m_Settings.playStatus; }

bool PartnerTableScene::IsGrey(const PartnerPoker* card) {
    // The tint doubles as a state: onTouchBegan treats a card with all three channels at kGrey
    // like a touch beside the cards.
    const gx::Color3B& c = card->getColor();
    return c.r == PartnerPoker::kGrey && c.g == PartnerPoker::kGrey && c.b == PartnerPoker::kGrey;
}

PartnerPoker* PartnerTableScene::HitCard(PartnerCardContrl& row, const gx::Vec2& world) const {
    gx::Node* panel = row.GetPanel();
    if (!panel) return nullptr;
    const gx::Vec2 local = panel->convertToNodeSpace(world);
    // Goes from the last card to the first, so where two cards overlap the one with the higher
    // index is taken.
    for (int i = row.GetCardCount() - 1; i >= 0; --i) {
        PartnerPoker* card = row.GetCard(i);
        const gx::Vec2& at = card->getPosition();
        const gx::Size& size = card->getContentSize();
        if (local.x >= at.x && local.x <= at.x + size.width && local.y >= at.y &&
            local.y <= at.y + size.height)
            return card;
    }
    return nullptr;
}

std::vector<PartnerPoker*>& PartnerTableScene::BuryChoice() {
    // The list holds pointers to cards of the hand row. A changed layout count means that they
    // come from an earlier layout, so they are dropped without being followed. Code that uses the
    // list should come through here.
    if (m_nKouDiLayout != m_HandCardContrl.LayoutCount()) {
        m_vecKouDiCards.clear();
        m_nKouDiLayout = m_HandCardContrl.LayoutCount();
    }
    return m_vecKouDiCards;
}

void PartnerTableScene::selectDicard(PartnerPoker* card) {
    if (!card) return;
    BuryChoice();
    auto it = std::find(m_vecKouDiCards.begin(), m_vecKouDiCards.end(), card);
    // A raised card leaves the list at once and is marked, so that the release lowers it.
    if (card->m_bShoot) {
        card->selecte(true);
        if (it != m_vecKouDiCards.end()) m_vecKouDiCards.erase(it);
        return;
    }
    // A finger passing over a marked card again must not add it twice, and a full list takes no
    // further card.
    if (card->m_bSelected) return;
    if (m_vecKouDiCards.size() >= m_Settings.bottomCount) return;
    m_vecKouDiCards.push_back(card);
    card->selecte(true);
}

bool PartnerTableScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    ShowPanleOrHide(false);
    if (IsPangGuan() || IsDealStatus() || !touch) return false;
    PartnerPoker* card = HitCard(m_HandCardContrl, touch->getLocation());
    if (IsBuryStatus()) {
        // Keeps the choice as the gesture found it, with its layout number, for onTouchCancelled
        // to put back.
        m_vecKouDiAtTouch = BuryChoice();
        m_nKouDiAtTouchLayout = m_nKouDiLayout;
    }
    if (!card || IsGrey(card)) {
        m_HandCardContrl.UnShotAllCard();
        OnCallingTouchBegan(touch->getLocation(), false);
        return true;
    }
    if (IsBuryStatus()) {
        const uint8_t group = card->m_bLogicColor == PartnerCardContrl::kTrumpGroup
                                  ? PartnerCardContrl::kTrumpGroup
                                  : PartnerCardContrl::kPlainGroup;
        // When this answers true the gesture ends here and no card is chosen.
        if (m_HandCardContrl.SetCardSpace(group)) return false;
        selectDicard(card);
        return true;
    }
    card->selecte(true);
    m_HandCardContrl.SetCardSpace(card->m_bLogicColor);
    OnCallingTouchBegan(touch->getLocation(), true);
    return true;
}

void PartnerTableScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (IsPangGuan() || !touch) return;
    PartnerPoker* card = HitCard(m_HandCardContrl, touch->getLocation());
    if (!card) return;
    if (IsBuryStatus())
        selectDicard(card);
    else
        card->selecte(true);
}

void PartnerTableScene::ShowBuryRow() {
    std::vector<uint8_t> chosen;
    for (const PartnerPoker* card : BuryChoice())
        chosen.push_back(card->GetCardData());
    const float width = m_BottomCardContrl.PanelWidth();
    // With 0 steps the spacing is an eighth of the panel, 100 for a width of 800. Otherwise steps
    // + 1 cards fill the panel exactly: with 7 steps the eighth card starts one card width before
    // the right edge.
    const float spacing = m_Settings.burySpacingSteps == 0
                              ? width * 0.125f
                              : (width - PartnerCardContrl::kCardWidth) / m_Settings.burySpacingSteps;
    m_BottomCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
    m_BottomCardContrl.SetCardDate(chosen.data(), static_cast<uint8_t>(chosen.size()), false, spacing);
    SetText(Seek(Seek("Panel_KouDiCard"), "Text_Count"), std::to_string(m_BottomCardContrl.GetCardCount()));
    if (auto* bury = dynamic_cast<gx::ui::Widget*>(Seek("Button_Di"))) {
        // Burying is offered at exactly bottomCount cards, not below.
        const bool full = m_BottomCardContrl.GetCardCount() == m_Settings.bottomCount;
        bury->setEnabled(full);
        bury->setBright(full);
    }
}

void PartnerTableScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (IsPangGuan() || !touch) return;
    // Has to run before the loop, which turns over whatever is marked: raised cards go down and
    // the others up.
    if (IsPlayStatus()) MarkFittingCopies();
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i) {
        PartnerPoker* card = m_HandCardContrl.GetCard(i);
        if (card->m_bSelected) card->shot(!card->m_bShoot);
    }
    if (IsBuryStatus()) {
        if (PartnerPoker* returned = HitCard(m_BottomCardContrl, touch->getLocation())) {
            // The bottom row has card objects of its own, so the match is by card byte. Of two
            // equal cards the first is returned, and the loop must end there because erase
            // invalidates the iterator.
            auto& chosen = BuryChoice();
            for (auto it = chosen.begin(); it != chosen.end(); ++it)
                if ((*it)->GetCardData() == returned->GetCardData()) {
                    (*it)->shot(false);
                    chosen.erase(it);
                    break;
                }
        }
        ShowBuryRow();
    } else if (IsPlayStatus()) {
        if (m_Settings.logTag) CCLogEx("%s onTouchEnded", m_Settings.logTag);
        if (auto* out = dynamic_cast<gx::ui::Widget*>(Seek("OutCard_button")))
            out->setEnabled(VerdictOutCard());
    } else {
        OnCallingTouchEnded();
    }
    // The marks go last, since the loop above needs them to know which cards the gesture touched.
    m_HandCardContrl.UnSelecteAllCard();
}

// A gesture taken back raises, lowers and buries nothing: the marks go, and the bury choice is what the
// gesture found (unless the hand was laid out anew meanwhile, which starts a choice of its own).
void PartnerTableScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    // Both comparisons are needed: the saved pointers must come from the layout of the current
    // list, and the row must not have been laid out since.
    if (IsBuryStatus() && m_nKouDiAtTouchLayout == m_nKouDiLayout &&
        m_nKouDiLayout == m_HandCardContrl.LayoutCount())
        m_vecKouDiCards = m_vecKouDiAtTouch;
    m_vecKouDiAtTouch.clear();
    m_HandCardContrl.UnSelecteAllCard();
    m_ViewBottomContrl.UnSelecteAllCard();
}

} // namespace partner
