// The skeleton of the DaTong table: building the screen, seats and users, the table buttons, the
// friend-room rules and the resets between games.
#include "games/climbing/datong/datong_scene.h"

#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/widgets/widget.h"

using namespace datong;

DaTongScene::DaTongScene() : ClimbingTable("Game/ReRedo_DaTong/") {
    // Until the room says, the board counts toward no total.
    m_nRoundsTotal = 0;
}

DaTongScene::~DaTongScene() = default;

uint16_t DaTongScene::GetMeChairId() const {
    // Without a user the result is 0xFFFF, which is no valid seat, so callers must not index an
    // array with it unchecked.
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : 0xFFFF;
}

uint8_t DaTongScene::SexOf(int32_t chair) const {
    const tagUserInfo* user = TableUser(chair);
    return user ? user->cbGender : 0;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool DaTongScene::InitUI() {
    setKeyboardEnabled(true);
    m_nGameStatus = kStatusFree;
    // The panels below look up their nodes in the loaded layout, so nothing is bound when loading
    // fails and the caller gets false.
    if (!LoadLayout("DaTongScene.csb")) return false;

    InitCardsPanel();
    InitPlayersPanel();
    InitBalancePanel();

    BindTrustee([this] { OnCancelTrusteeClick(); });
    addChild(m_pLayout);
    // Comes after InitCardsPanel, which gives m_Hand the panel whose touches are wanted here.
    ListenToHand(m_Hand.m_pCardLayout);
    return true;
}

void DaTongScene::InitCardsPanel() {
    gx::Node* boards = BindCardBoards({[this] { OnOutBtnClick(); }, [this] { OnPassBtnClick(); },
                                       [this] { OnHintBtnClick(); }, [this](int tag) { OnSortBtnClick(tag); }});
    // The cast gives null if the node is absent or is not a Layout, so m_Hand may be handed a null
    // panel.
    m_Hand.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(boards, "HandCards")));
    m_pTurnScore = Seek(boards, "nodeTurnScore");
    Show(m_pTurnScore, false);
    m_pNumTurnScore = Seek(m_pTurnScore, "num_turnScore");
    SetAtlas(m_pNumTurnScore, "0", "num_turnscore.png", 18, 29, "+");
}

void DaTongScene::InitPlayersPanel() {
    BindRoundBoard(BindPlayers([this] { OnReadyBtnClick(); }, [this](int seat) { OnButtonInvite(seat); }));
    for (int v = 0; v < kViews; ++v) {
        gx::Node* p = m_pPlayer[v];
        Show(Seek(p, "icon_bonus"), false);
        SetText(Seek(p, "num_bonusTotal"), "0");
        Show(Seek(p, "num_bonusTotal"), false);
        Show(Seek(p, "bomb_bonus"), false);
    }
}

void DaTongScene::InitBalancePanel() {
    for (int i = 0; i < 3; ++i) {
        // Panel names count from 1 and the array from 0: m_pResult[1] is Panel_Result2. Only the
        // second and third panels are raised to order 3, and the null test is there because
        // setLocalZOrder is called on the pointer directly.
        m_pResult[i] = Seek(Format("Panel_Result%d", i + 1).c_str());
        SetSwallow(m_pResult[i], false);
        Show(m_pResult[i], false);
        if (i > 0 && m_pResult[i]) m_pResult[i]->setLocalZOrder(3);
    }
    // Both panels share the continue and quit handlers, but changing table is offered only on the
    // second panel and sharing only on the third.
    for (gx::Node* panel : {m_pResult[1], m_pResult[2]}) {
        OnTouchEnd(Seek(panel, "btn_continue"), [this] { OnContinueBtnClick(); });
        OnTouchEnd(Seek(panel, "btn_quit"), [this] { OnQuitBtnClick(); });
    }
    m_pBtnChangeTable = Seek(m_pResult[1], "btn_changetable");
    OnTouchEnd(m_pBtnChangeTable, [this] { OnChangeSitBtnClick(); });
    m_pBtnShare = Seek(m_pResult[2], "btn_share");
    OnTouchEnd(m_pBtnShare, [this] { OnShareBtnClick(); });
    ResetBalancePanel();
}

void DaTongScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((m_strFolder + "background.mp3").c_str(), true);
}

void DaTongScene::onExit() {
    // The clocks are stopped before the base class leaves the stage, so none goes on ticking for a
    // table no longer shown.
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void DaTongScene::ResetUI() {
    Show(m_pFirstScore, false);
    ShowFirstScore(m_pFirstScore, 0);
    // These two buttons share one place and show one at a time. This starting state belongs with
    // the m_nSortOrder of 2 set in ResetData, so change the two together.
    Show(Seek(m_pCardSort, "btn_sortcount"), true);
    Show(Seek(m_pCardSort, "btn_sortvalue"), false);
    Show(m_pCardSort, false);
    Show(m_pTurnScore, false);
    Show(m_pDispatch, false);
    Empty(m_pFriendArea);
    for (int v = 0; v < kViews; ++v) {
        gx::Node* p = m_pPlayer[v];
        Empty(m_pOutCards[v]);
        Empty(m_pLeftCards[v]);
        Show(Seek(p, "hint_order"), false);
        Show(Seek(p, "board_trustee"), false);
        SetAtlas(Seek(p, "score_get"), "0", "num_getscore.png", 22, 29, "+");
        Show(Seek(p, "score_get"), false);
        Show(Seek(p, "icon_bonus"), false);
        SetText(Seek(p, "num_bonusTotal"), "0");
        Show(Seek(p, "num_bonusTotal"), false);
        Show(Seek(p, "bomb_bonus"), false);
        Show(Seek(p, "icon_pass"), false);
        // View 0 has no card number or card back to reset; its cards are emptied through m_Hand
        // below.
        if (v > 0) {
            SetAtlas(Seek(p, "num_cardleft"), "0", "num_cardleft.png", 25, 43, "+");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
    }
    m_Hand.SetCardDate(nullptr, 0);
    Show(m_pCardShot, false);
    ResetBalancePanel();
}

void DaTongScene::ResetData() {
    // Only game state is cleared here. Seats, room scores and the configured clock lengths
    // survive, since they outlast a single game.
    m_nCurrentChair = m_nFirstChair = kNoChair;
    m_nSwapSeat[0] = m_nSwapSeat[1] = -1;
    m_nOutCardSeconds = -1;
    m_nRevealedIndex = -1;
    m_nFirstHolder = m_nSecondHolder = kNoChair;
    m_cbTurnCount = m_cbTurnType = 0;
    m_nRoundBombs = 0;
    m_cbFriendCount = 0;
    m_cbRevealedCard = 0;
    m_nHintIndex = 0;
    // A reset may come while a clock still runs (a restore, a looker's ready): its ring and face go.
    CloseReadyClock();
    CloseOutCardClock();
    // The running seconds go back to the configured lengths, ready for the next clock to start
    // from.
    m_nReadySeconds = m_nReadyTime;
    m_nResultSeconds = m_nResultTime;
    m_nGamePhase = kPhaseIdle;
    m_nSortOrder = 2;
    std::memset(m_cbHand, 0, sizeof m_cbHand);
    std::memset(m_cbCardsLeft, 0, sizeof m_cbCardsLeft);
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memset(m_nPoints, 0, sizeof m_nPoints);
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    // Goes with the reset of m_nHintIndex: the index only has meaning for the list it was counted
    // in, and the old list belongs to a hand that is gone.
    m_Hints = {};
}

void DaTongScene::ResetRound() {
    // Actions still running on a result panel are stopped first, or they could go on changing it
    // after ResetUI has put it away.
    for (gx::Node* panel : m_pResult)
        if (panel) panel->stopAllActions();
    ResetUI();
    ResetData();
}

// ---------------------------------------------------------------------------------------------------
// Users

void DaTongScene::EventUserEnter(int nChairID) {
    if (SeatEntered(nChairID, true)) m_nGamePhase = kPhaseReady;
}

void DaTongScene::EventUserReady(int nChairID, bool) {
    // Ready messages mean nothing while a game is being played and must not disturb its phase or
    // clocks.
    if (m_nGameStatus == kStatusPlay) return;
    if (IsMyChair(nChairID)) {
        Show(m_pBtnReady, false);
        m_nGamePhase = kPhaseReady;
        CloseReadyClock();
        // A looker sends no ready of his own, so the ready of the watched chair is what clears the
        // finished game from his screen. This is done only while the second result panel is still
        // showing.
        if (IsLooker() && m_pResult[1] && m_pResult[1]->isVisible()) {
            CloseBalanceClock();
            ResetRound();
        }
    }
    // Shown after the possible reset above, and only for a chair that has a user.
    if (TableUser(nChairID)) Show(PlayerNode(nChairID, "icon_ready"), true);
}

void DaTongScene::EventSwitchUserChair(int nSeatA, int nSeatB) { SwapSeats(nSeatA, nSeatB); }

void DaTongScene::RefreshPlayerView() {
    // The dealing display is tied to the old seating: the holder marks are tagged by view, one tag
    // for each, so they are wrong once seats move. The revealed card is taken away as well when
    // this client may not see cards. PileCard can come back empty, for instance with the index at
    // -1 after a reset.
    if (m_pDispatch) {
        if (!CanSeeCards())
            if (gx::Node* revealed = PileCard(m_nRevealedIndex)) revealed->removeFromParent();
        for (int v = 0; v < kViews; ++v)
            if (gx::Node* mark = m_pDispatch->getChildByTag(kTagHolderBase + v)) mark->removeFromParent();
    }
    // Seats are refilled from the stored room scores only when SettleSwap reports true.
    if (SettleSwap(false)) RefillSeats(m_lRoomScores);
}

void DaTongScene::updateLookonState(bool bAllowed) {
    m_bLookonMaySee = bAllowed;
    // With no cards left there is nothing to turn over, so only the permission is stored.
    const uint8_t n = CardsLeft(MyChair());
    if (n == 0) return;
    // Without permission or known faces only the number of cards is drawn, and m_cbHand is left as
    // it is.
    if (!ShowsFaces(m_cbHand, n)) {
        m_Hand.SetCardBack(n);
        return;
    }
    // Sorting by count puts larger groups first: K Q 5 5 5 becomes 5 5 5 K Q. Two cards are either
    // a pair or two singles, so ordering by value is enough, and one card needs no sorting. The
    // hand is sorted in place.
    if (n > 2)
        m_Logic.SortCardListCount(m_cbHand, n);
    else if (n == 2)
        m_Logic.SortCardListDescend(m_cbHand, n);
    m_Hand.SetCardDate(m_cbHand, n);
}

void DaTongScene::SetLookonUserTouchLimits() {
    // Hides what a looker may not use. The ready, share and change-table handlers also return at
    // once for a looker, so the rule does not rest on visibility alone.
    for (gx::Node* n : {m_pCardSort, m_pCardShot, m_pBtnReady, m_pBtnShare, m_pBtnChangeTable})
        Show(n, false);
}

// ---------------------------------------------------------------------------------------------------
// Table buttons

void DaTongScene::OnReadyBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->SendReady();
}

void DaTongScene::OnQuitBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->ExitGame(false);
}

void DaTongScene::OnContinueBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    // The clock is closed before the resets so that it cannot run out on a panel already put away.
    // A looker gets the same clean table but sends no ready.
    CloseBalanceClock();
    ResetUI();
    ResetData();
    if (!IsLooker() && m_pFrame) m_pFrame->SendReady();
}

void DaTongScene::OnChangeSitBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    CloseBalanceClock();
    ResetData();
    ResetUI();
    ClearHead();
    // 0xFFFF for both numbers names no particular seat; it is also what GetMeChairId returns when
    // there is none.
    if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

void DaTongScene::OnShareBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->Share();
}

void DaTongScene::OnButtonInvite(int seat) { InviteOrShow(seat, false); }

// A single zero byte asks the server to switch the trustee off. The board is not hidden here.
void DaTongScene::OnCancelTrusteeClick() { Send(SUB_C_TRUSTEE, WriteByte(0)); }
