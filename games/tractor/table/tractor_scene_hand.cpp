// Selecting cards in the own hand by tap or drag, the banker's bury selection, the greyed and forced
// cards of a follower, and the play check behind the out button.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/geometry.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

constexpr float kHandScale = 0.9f;
constexpr int kSideColours = 4;

gx::Rect CardArea(const TractorPoker* card) {
    const gx::Size& size = card->getContentSize();
    return gx::Rect(card->getPositionX(), card->getPositionY(), size.width * kHandScale,
                    size.height * kHandScale);
}

} // namespace

int TractorTableScene::OwnHandCount() const {
    const int me = GetMeChairID();
    return me >= 0 && me < m_nChairCount ? m_cbHandCount[me] : 0;
}

int TractorTableScene::CountInLeadColour(const uint8_t* cards, int count) const {
    return rules::CalcColorCount(*m_Settings.rules, cards, static_cast<uint8_t>(count), m_nLeadColor,
                                 m_nTrumpColor);
}

int TractorTableScene::HitCard(const gx::Vec2& local) const {
    for (int i = m_HandRow.GetCardCount() - 1; i >= 0; --i) {
        const TractorPoker* card = m_HandRow.GetSprite(i);
        if (card && card->isVisible() && CardArea(card).containsPoint(local)) return i;
    }
    return -1;
}

bool TractorTableScene::TouchAllowed() const {
    return m_nPhase == PHASE_PLAY || (m_nPhase == SwapPhase() && IsMyChair(m_nBankerChair));
}

bool TractorTableScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (!TouchAllowed()) return true;
    for (const char* name : {"board_bottom", "board_lastturn", "board_outscorecards", "board_hintscorecards"})
        Show(Seek(m_pPlayers, name), false);
    if (IsLookon() || !m_HandRow.GetPanel()) return false;
    const gx::Vec2 local = m_HandRow.GetPanel()->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(local);
    if (hit < 0) {
        if (m_nPhase == PHASE_PLAY || m_Settings.row.colourGroups) m_HandRow.UnShotAllCard();
        return true;
    }
    TractorPoker* card = m_HandRow.GetSprite(hit);
    // A tap on a squeezed colour of a long hand only spreads it.
    if (m_Settings.row.colourGroups && m_HandRow.SetCardSpace(card->m_cbColorGroup) && m_Settings.spreadTakesTap)
        return false;
    card->selecte(true);
    m_ptDragStart = local;
    return true;
}

void TractorTableScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (!TouchAllowed() || m_ptDragStart == gx::Vec2() || !m_HandRow.GetPanel()) return;
    const gx::Vec2 local = m_HandRow.GetPanel()->convertToNodeSpace(touch->getLocation());
    const int n = m_HandRow.GetCardCount();
    for (int i = 0; i < n; ++i) {
        TractorPoker* card = m_HandRow.GetSprite(i);
        if (!card) continue;
        gx::Rect area = CardArea(card);
        if (i < n - 1) {
            area.size.width = m_HandRow.GetTouchWidth();
            area.size.height *= kHandScale;
        }
        card->selecte(line_rect_intersection(m_ptDragStart, local, area));
    }
}

void TractorTableScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (!TouchAllowed() || !m_HandRow.GetPanel()) return;
    m_ptDragStart = gx::Vec2();
    if (m_Settings.endTouchSelects) {
        const gx::Vec2 local = m_HandRow.GetPanel()->convertToNodeSpace(touch->getLocation());
        const int hit = HitCard(local);
        if (hit >= 0) m_HandRow.GetSprite(hit)->selecte(true);
    }

    int selected[TractorCardContrl::kMaxCards];
    int count = 0;
    for (int i = m_HandRow.GetCardCount() - 1; i >= 0; --i)
        if (TractorPoker* card = m_HandRow.GetSprite(i); card && card->m_bSelect) selected[count++] = i;
    if (count > 0) Global().PlayGameSound(Sound("Common/clickCard.mp3").c_str());

    if (m_nPhase == SwapPhase()) {
        InsertToBottomBoard(selected, count);
        m_HandRow.UnSelecteAllCard();
        SetEnabled(Seek(m_pSwapBoard, "btn_swap"), m_cbInsertedCount == m_nBottomSize);
        return;
    }
    uint8_t raised[TractorCardContrl::kMaxCards];
    if (count == 1 && !IsMyChair(m_nTrickLeader) && LeadWantsPairs() && m_HandRow.GetShotCard(raised) == 0) {
        m_HandRow.UnSelecteAllCard();
        m_HandRow.ShotSameCards(m_HandRow.GetCards()[selected[0]]);
        count = 0;
    }
    for (int k = 0; k < count; ++k) {
        TractorPoker* card = m_HandRow.GetSprite(selected[k]);
        card->shot(!card->m_bShoot, true);
    }
    m_HandRow.UnSelecteAllCard();
    SetEnabled(Seek(m_pPlayers, "btn_out"), VerdictOutCard());
}

int TractorTableScene::PlayCardType(const uint8_t* cards, uint8_t count) const {
    return rules::GetCardType(*m_Settings.rules, cards, count, m_nTrumpColor);
}

bool TractorTableScene::CheckLeadPlay(const uint8_t* cards, uint8_t count) const {
    return PlayCardType(cards, count) != TRACTOR_TYPE_ERROR;
}

bool TractorTableScene::CheckFollowSameColour(const uint8_t*, uint8_t) const { return true; }

bool TractorTableScene::VerdictOutCard() {
    if (!IsMyChair(m_nCurrentPlayer) || m_cbSceneStatus != kStatusPlay) return false;
    uint8_t cards[TractorCardContrl::kMaxCards];
    const uint8_t n = m_HandRow.GetShotCard(cards);
    if (n == 0) return false;
    if (m_nCurrentPlayer == m_nTrickLeader) return CheckLeadPlay(cards, n);
    if (n != m_cbLeadCount) return false;
    if (const int own = FollowVerdict(cards, n); own >= 0) return own == 1;
    const TractorRules& r = *m_Settings.rules;
    const int inHand = CountInLeadColour(m_cbHandCard, OwnHandCount());
    const int inPlay = CountInLeadColour(cards, n);
    if (!rules::CheckSameColor(r, cards, n, m_nTrumpColor)) return inHand < m_cbLeadCount && inPlay == inHand;
    if (rules::GetCardLogicColor(r, cards[0], m_nTrumpColor) != m_nLeadColor) return inHand == 0;
    return CheckFollowSameColour(cards, n);
}

void TractorTableScene::SetDisTouchableCards() {
    if (IsLookon() || m_nLeadColor < 0 || m_nTrumpColor < 0 || m_cbLeadCount == 0) return;
    const int inHand = CountInLeadColour(m_cbHandCard, OwnHandCount());
    if (inHand >= m_cbLeadCount) {
        m_HandRow.UnShotAllCard();
        for (int colour = 0; colour < kSideColours; ++colour)
            if (colour != m_nLeadColor && colour != m_nTrumpColor)
                m_HandRow.DisableColorCards(colour, m_nTrumpColor);
        if (m_nLeadColor != kTrumpLogicColor) m_HandRow.DisablePlusCards(m_nTrumpColor);
    }
    if (inHand <= m_cbLeadCount)
        m_HandRow.ShotColorCards(m_nLeadColor, m_nTrumpColor, m_nLeadColor == kTrumpLogicColor);
    if (inHand > m_cbLeadCount) ForceFollowPairs(inHand);
}

void TractorTableScene::OnOutBtnClick() {
    Global().PlayGameSound(kButtonSound);
    uint8_t cards[TractorCardContrl::kMaxCards];
    const uint8_t n = m_HandRow.GetShotCard(cards);
    if (n == 0 || !VerdictOutCard() || !m_pFrame) return;
    std::vector<uint8_t> data = msg::OutCard(cards, n);
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_OUT_CARD, data.data(), static_cast<uint16_t>(data.size()));
    // No second play before the server answers.
    m_nCurrentPlayer = kNoChair;
}

void TractorTableScene::SetLookonUserTouchLimits() {
    for (const char* name : {"btn_lastturn", "btn_bottom", "btn_out"})
        Show(Seek(m_pPlayers, name), false);
    gx::Node* gamble = m_pGamble;
    for (const char* name : {"btn_showscorecards1", "btn_showscorecards2", "btn_showscorecards3"})
        SetTouchable(Seek(gamble, name), false);
    SetTouchable(Seek(m_pPlayers, "btn_showscorecards"), false);
    for (const char* name : {"btn_nocall", "btn_call", "board_callscore"})
        Show(Seek(m_pCallScore, name), false);
    Show(Seek(m_pSwapBoard, "btn_swap"), false);
    Show(Seek(Seek(m_pPlusChoice, "board_choice"), "btn_choose"), false);
    for (int i = 0; i < m_nBottomSize; ++i)
        SetTouchable(Slot(i), false);
    gx::Node* choice = Seek(m_pPlusChoice, "board_choice");
    for (int c = 0; c < kSideColours; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "card_color%d", c);
        SetTouchable(Seek(choice, name), false);
    }
    if (m_Settings.lookerHidesCapitulation) Show(Seek(m_pSwapBoard, "btn_capitulation"), false);
    if (!m_Settings.lookerHidesBalanceButtons) return;
    gx::Node* balance = m_pBalance;
    Show(Seek(balance, "btn_share"), false);
    Show(Seek(balance, "btn_changetable"), false);
}

} // namespace tractor
