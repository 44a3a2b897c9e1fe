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

// Turns touches on the own hand into raised or buried cards and judges whether the raised ones may
// be played. A press or drag only marks cards; onTouchEnded then passes the marked ones to the
// bury board in the swap phase or toggles them up or down in play, and clears the marks.
// VerdictOutCard reads the raised cards back, both to set the out button and again in
// OnOutBtnClick before anything is sent. For a follower, SetDisTouchableCards greys and raises
// cards beforehand, and it needs the lead's colour and count and the trump colour to be set.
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
    return me >= 0 && me < m_nChairCount ? m_cbHandCardCount[me] : 0;
}

int TractorTableScene::CountInLeadColour(const uint8_t* cards, int count) const {
    return rules::CalcColorCount(*m_Settings.rules, cards, static_cast<uint8_t>(count), m_nFirstOutColor,
                                 m_nPlusColor);
}

// Searches from the last card down, so where cards overlap the one with the highest index wins.
// The point must already be in the hand panel's own space; -1 means a miss.
int TractorTableScene::HitCard(const gx::Vec2& local) const {
    for (int i = m_HandCards.GetCardCount() - 1; i >= 0; --i) {
        const TractorPoker* card = m_HandCards.GetSprite(i);
        if (card && card->isVisible() && CardArea(card).containsPoint(local)) return i;
    }
    return -1;
}

bool TractorTableScene::TouchAllowed() const {
    return m_nGamePhase == PHASE_PLAY || (m_nGamePhase == SwapPhase() && IsMyChair(m_wBankerChair));
}

bool TractorTableScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (!TouchAllowed()) return true;
    for (const char* name : {"board_bottom", "board_lastturn", "board_outscorecards", "board_hintscorecards"})
        Show(Seek(m_pPlayers, name), false);
    if (IsLookon() || !m_HandCards.GetPanel()) return false;
    const gx::Vec2 local = m_HandCards.GetPanel()->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(local);
    TractorPoker* card = hit >= 0 ? m_HandCards.GetSprite(hit) : nullptr;
    // With this setting a greyed card counts as a miss, so touching one in play also lowers the
    // raised cards.
    if (card && m_Settings.greyedCardStopsTouch && card->IsDisabled()) card = nullptr;
    if (!card) {
        if (m_nGamePhase == PHASE_PLAY || (m_Settings.row.colourGroups && m_Settings.exchangeMissLowers))
            m_HandCards.UnShotAllCard();
        return true;
    }
    // A tap on a squeezed colour of a long hand only spreads it.
    if (m_Settings.row.colourGroups && m_HandCards.SetCardSpace(card->m_cbColorGroup) && m_Settings.spreadTakesTap)
        return false;
    card->selecte(true);
    m_ptDragStart = local;
    return true;
}

void TractorTableScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    // A zero m_ptDragStart means no press has landed on a card, so a move after a miss marks
    // nothing.
    if (!TouchAllowed() || m_ptDragStart == gx::Vec2() || !m_HandCards.GetPanel()) return;
    const gx::Vec2 local = m_HandCards.GetPanel()->convertToNodeSpace(touch->getLocation());
    // Without sweeping, cards under the finger are only added. The sweep below recomputes each
    // card from the line between start and finger, so moving back unmarks.
    if (!m_Settings.dragSweeps) {
        if (const int hit = HitCard(local); hit >= 0) m_HandCards.GetSprite(hit)->selecte(true);
        return;
    }
    const int n = m_HandCards.GetCardCount();
    for (int i = 0; i < n; ++i) {
        TractorPoker* card = m_HandCards.GetSprite(i);
        if (!card) continue;
        gx::Rect area = CardArea(card);
        // Each card but the last gets only a strip as its touch width. Its height is scaled a
        // second time: 100 becomes 90 in CardArea and 81 here.
        if (i < n - 1) {
            area.size.width = m_HandCards.GetTouchWidth();
            area.size.height *= kHandScale;
        }
        card->selecte(line_rect_intersection(m_ptDragStart, local, area));
    }
}

void TractorTableScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (!TouchAllowed() || !m_HandCards.GetPanel()) return;
    m_ptDragStart = gx::Vec2();
    if (m_Settings.endTouchSelects) {
        const gx::Vec2 local = m_HandCards.GetPanel()->convertToNodeSpace(touch->getLocation());
        const int hit = HitCard(local);
        if (hit >= 0) m_HandCards.GetSprite(hit)->selecte(true);
    }

    int selected[TractorCardContrl::kMaxCards];
    int count = 0;
    for (int i = m_HandCards.GetCardCount() - 1; i >= 0; --i)
        if (TractorPoker* card = m_HandCards.GetSprite(i); card && card->m_bSelect) selected[count++] = i;
    if (count > 0) Global().PlayGameSound(Sound("Common/clickCard.mp3").c_str());

    if (m_nGamePhase == SwapPhase()) {
        InsertToBottomBoard(selected, count);
        m_HandCards.UnSelecteAllCard();
        SetEnabled(Seek(m_pSwapBoard, "btn_swap"), m_cbInsertedCount == m_nBottomSize);
        return;
    }
    uint8_t raised[TractorCardContrl::kMaxCards];
    // A follower's first single tap under a lead that wants pairs goes to ShotSameCards instead;
    // count drops to 0 so the loop below does not toggle the tapped card as well.
    if (count == 1 && !IsMyChair(m_wFirstOutChair) && LeadWantsPairs() && m_HandCards.GetShotCard(raised) == 0) {
        m_HandCards.UnSelecteAllCard();
        m_HandCards.ShotSameCards(m_HandCards.GetCards()[selected[0]]);
        count = 0;
    }
    for (int k = 0; k < count; ++k) {
        TractorPoker* card = m_HandCards.GetSprite(selected[k]);
        card->shot(!card->m_bShoot, true);
    }
    m_HandCards.UnSelecteAllCard();
    // Asked after the toggles, since the verdict reads the raised cards and not the marks.
    SetEnabled(Seek(m_pPlayers, "btn_out"), VerdictOutCard());
}

// A gesture taken back raises and inserts nothing, and leaves no marks for the next touch.
void TractorTableScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    m_ptDragStart = gx::Vec2();
    m_HandCards.UnSelecteAllCard();
}

int TractorTableScene::PlayCardType(const uint8_t* cards, uint8_t count) const {
    return rules::GetCardType(*m_Settings.rules, cards, count, m_nPlusColor);
}

bool TractorTableScene::CheckLeadPlay(const uint8_t* cards, uint8_t count) const {
    return PlayCardType(cards, count) != TRACTOR_TYPE_ERROR;
}

// Takes any reply, because VerdictOutCard has checked the count and the single lead colour before
// it gets here.
bool TractorTableScene::CheckFollowSameColour(const uint8_t*, uint8_t) const { return true; }

// Checks in narrowing order: own turn, something raised, then the lead check for the leader or an
// equal count for a follower. FollowVerdict may settle a reply early: 1 accepts, any other
// non-negative value refuses, and a negative one leaves it to the colour rules below.
bool TractorTableScene::VerdictOutCard() {
    if (!IsMyChair(m_wCurrentChair) || m_cbSceneStatus != kStatusPlay) return false;
    uint8_t cards[TractorCardContrl::kMaxCards];
    const uint8_t n = m_HandCards.GetShotCard(cards);
    if (n == 0) return false;
    if (m_wCurrentChair == m_wFirstOutChair) return CheckLeadPlay(cards, n);
    if (n != m_cbFirstOutCount) return false;
    if (const int own = FollowVerdict(cards, n); own >= 0) return own == 1;
    const TractorRules& r = *m_Settings.rules;
    const int inHand = CountInLeadColour(m_cbHandCardData, OwnHandCount());
    const int inPlay = CountInLeadColour(cards, n);
    // A mixed reply must hold all lead-colour cards of a hand too short to follow. Against a lead
    // of 4 with 3 such cards in hand, all 3 must be played; with 4 or more in hand a mixed reply
    // is refused.
    if (!rules::CheckSameColor(r, cards, n, m_nPlusColor)) return inHand < m_cbFirstOutCount && inPlay == inHand;
    if (rules::GetCardLogicColor(r, cards[0], m_nPlusColor) != m_nFirstOutColor) return inHand == 0;
    return CheckFollowSameColour(cards, n);
}

void TractorTableScene::SetDisTouchableCards() {
    if (IsLookon() || m_nFirstOutColor < 0 || m_nPlusColor < 0 || m_cbFirstOutCount == 0) return;
    const int inHand = CountInLeadColour(m_cbHandCardData, OwnHandCount());
    if (inHand >= m_cbFirstOutCount || m_Settings.forcedCardsLowerAll) m_HandCards.UnShotAllCard();
    if (inHand >= m_cbFirstOutCount) {
        for (int colour = 0; colour < kSideColours; ++colour)
            if (colour != m_nFirstOutColor && colour != m_nPlusColor)
                m_HandCards.DisableColorCards(colour, m_nPlusColor);
        if (m_nFirstOutColor != kTrumpLogicColor) m_HandCards.DisablePlusCards(m_nPlusColor);
    }
    // Against a lead of 4: 3 in hand are raised and nothing is greyed, 4 are raised with the rest
    // greyed, and 6 leave the choice open except for what ForceFollowPairs does.
    if (inHand <= m_cbFirstOutCount)
        m_HandCards.ShotColorCards(m_nFirstOutColor, m_nPlusColor, m_nFirstOutColor == kTrumpLogicColor);
    if (inHand > m_cbFirstOutCount) ForceFollowPairs(inHand);
}

void TractorTableScene::OnOutBtnClick() {
    Global().PlayGameSound(kButtonSound);
    uint8_t cards[TractorCardContrl::kMaxCards];
    const uint8_t n = m_HandCards.GetShotCard(cards);
    // The verdict is taken afresh here, not read from the button's state.
    if (n == 0 || !VerdictOutCard() || !m_pFrame) return;
    std::vector<uint8_t> data = msg::OutCard(cards, n);
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_OUT_CARD, data.data(), static_cast<uint16_t>(data.size()));
    // No second play before the server answers.
    m_wCurrentChair = kNoChair;
}

// Only hides and disables. Nothing here gives the controls back, so a call for a seated player
// would leave him without them.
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
