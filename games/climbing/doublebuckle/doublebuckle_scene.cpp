// The skeleton of the DoubleBuckle table: the region, building the screen, seats and users, the table
// buttons, the friend-room rules and the resets between deals.
#include "games/climbing/doublebuckle/doublebuckle_scene.h"

#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/settings.h"
#include "engine/widgets/widget.h"

using namespace doublebuckle;

namespace {

// These live as long as the program, which matters because RegionOf returns references to them and
// the scene keeps a pointer.
const DoubleBuckleRegionSettings kRaroRuz{kDoubleBuckleRegionRaroRuz, "Game/RaroRuz_DoubleBuckle/"};
const DoubleBuckleRegionSettings kRaduZov{kDoubleBuckleRegionRaduZov, "Game/RaduZov_DoubleBuckle/"};
const DoubleBuckleRegionSettings kPingYang{kDoubleBuckleRegionPingYang, "Game/PingYang_DoubleBuckle/"};
const DoubleBuckleRegionSettings kRediZovu{kDoubleBuckleRegionRediZovu, "Game/RediZovu_DoubleBuckle/"};
const DoubleBuckleRegionSettings kDadAr{kDoubleBuckleRegionDadAr, "Game/DadAr_DoubleBuckle/"};

} // namespace

const DoubleBuckleRegionSettings& DoubleBuckleScene::RegionOf(uint32_t channelId) {
    // Only the last five digits of the channel count: 200013 leaves 13 and picks RaduZov. A
    // channel not listed gets RaroRuz.
    switch (channelId % 100000u) {
    case 10:
        return kPingYang;
    case 13:
        return kRaduZov;
    case 14:
        return kRediZovu;
    case 20:
        return kDadAr;
    default:
        return kRaroRuz;
    }
}

// The base class needs the folder before m_pRegion is set, so the region is looked up once for
// each.
DoubleBuckleScene::DoubleBuckleScene()
    : ClimbingTable(RegionOf(Global().GetChannelID()).folder),
      m_pRegion(&RegionOf(Global().GetChannelID())) {
    // Two decks hold 8 cards of each face 1 to 13 and 2 of each kind of joker: 13 * 8 + 2 * 2 =
    // 108.
    for (int f = 1; f < 16; ++f)
        m_cbRecorder[f] = f <= 13 ? 8 : 2;
}

DoubleBuckleScene::~DoubleBuckleScene() = default;

uint16_t DoubleBuckleScene::GetMeChairId() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    // 0xFFFF stands for no chair while the user is not known.
    return me ? me->wChairID : 0xFFFF;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool DoubleBuckleScene::InitUI() {
    setKeyboardEnabled(true);
    m_nSceneStatus = kStatusFree;
    // The panels look up their nodes in this layout, so a failed load ends the set-up before any
    // of them is bound.
    if (!LoadLayout("DoubleBuckleScene.csb")) return false;

    InitCardsPanel();
    InitPlayersPanel();
    InitBalancePanel();

    BindNoBomb([this] { OnNoBombOk(); }, [this] { OnNoBombCancel(); });
    if (m_pResult[1]) m_pResult[1]->setLocalZOrder(3);
    BindTrustee([this] { OnCancelTrusteeClick(); });
    addChild(m_pLayout);
    // Comes after InitCardsPanel, which hands m_Hand the panel it works with.
    ListenToHand(m_Hand.m_pCardLayout);
    return true;
}

void DoubleBuckleScene::InitCardsPanel() {
    gx::Node* boards = BindCardBoards({[this] { OnOutBtnClick(); }, [this] { OnPassBtnClick(); },
                                       [this] { OnHintBtnClick(); }, [this](int tag) { OnSortBtnClick(tag); }});
    m_Hand.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(boards, "HandCards")));

    m_pTurnScore = Seek(boards, "nodeTurnScore");
    // Nodes are optional: where a layout lacks one, its set-up is skipped, and ResetUI relies on
    // the same null tests for the score labels and the recorder.
    if (m_pTurnScore) {
        Show(m_pTurnScore, false);
        m_pNumTurnScore = Seek(m_pTurnScore, "num_turnScore");
        SetAtlas(m_pNumTurnScore, "0", "num_turnscore.png", 18, 29, "+");
    }
    if (gx::Node* board = Seek(boards, "board_curscore")) {
        m_pNumWin = Seek(board, "num_win");
        m_pNumLose = Seek(board, "num_lose");
        m_pNumCont = Seek(board, "num_cont");
        SetAtlas(m_pNumWin, "1", "num_winlose.png", 16, 26, "+");
        SetAtlas(m_pNumLose, "1", "num_winlose.png", 16, 26, "+");
        SetAtlas(m_pNumCont, "0", "num_winlose.png", 16, 26, "+");
    }

    m_pRecorderLayer = Seek("layer_recorder");
    if (m_pRecorderLayer) {
        // Layer and board let touches through, so the cards beneath them can still be used.
        SetSwallow(m_pRecorderLayer, false);
        m_pRecorderBoard = Seek(m_pRecorderLayer, "board_recorder");
        SetSwallow(m_pRecorderBoard, false);
        ResetCardRecorder();
        // A missing key reads as 0, so the recorder starts open for stored values below 3 and
        // closed from 3 on.
        if (gx::Settings::instance().getIntegerForKey("DoubleBuckle_Round", 0) < 3)
            ShowRecorder();
        else
            HideRecorder();
        for (const char* name : {"btns_up", "btn_recorderup1", "btn_recorderup2"})
            OnTouchEnd(Seek(m_pRecorderBoard, name), [this] { OnHideRecorder(); });
        gx::Node* down = Seek(m_pRecorderLayer, "btns_down");
        for (gx::Node* n : {down, Seek(down, "btns_board"), Seek(down, "btn_down1"), Seek(down, "btn_down2")})
            OnTouchEnd(n, [this] { OnShowRecorder(); });
        SetSwallow(down, false);
    }
}

void DoubleBuckleScene::InitPlayersPanel() {
    // BindPlayers runs first, and what it returns is the board that BindRoundBoard takes.
    BindRoundBoard(BindPlayers([this] { OnReadyBtnClick(); }, [this](int seat) { OnButtonInvite(seat); }));
    for (int v = 0; v < kViews; ++v)
        if (gx::Node* bonus = Seek(m_pPlayer[v], "bomb_bonus")) {
            SetText(bonus, "");
            Show(bonus, false);
        }
}

void DoubleBuckleScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((m_strFolder + "background.mp3").c_str(), true);
}

void DoubleBuckleScene::onExit() {
    // Clocks stop before the base class leaves, so none runs on for a scene no longer shown.
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void DoubleBuckleScene::ResetUI() {
    // Touches what is on screen, while the values behind it belong to ResetData; a full reset
    // needs both.
    Show(m_pFirstScore, false);
    Show(m_pTurnScore, false);
    SetAtlas(m_pNumTurnScore, "0", "num_turnscore.png", 18, 29, "+");
    // Set while the sort bar is hidden, so that it shows the count button when it next appears.
    Show(Seek(m_pCardSort, "btn_sortcount"), true);
    Show(Seek(m_pCardSort, "btn_sortvalue"), false);
    Show(m_pCardSort, false);
    Empty(m_pFriendArea);
    for (int v = 0; v < kViews; ++v) {
        gx::Node* p = m_pPlayer[v];
        Empty(m_pOutCards[v]);
        Empty(m_pLeftCards[v]);
        Show(Seek(p, "hint_order"), false);
        Show(Seek(p, "board_trustee"), false);
        SetText(Seek(p, "score_get"), "0");
        Show(Seek(p, "score_get"), false);
        SetText(Seek(p, "bomb_bonus"), "");
        Show(Seek(p, "bomb_bonus"), false);
        Show(Seek(p, "icon_pass"), false);
        // The number of cards left and the card back are reset for the other seats only; view 0
        // has its hand emptied below.
        if (v > 0) {
            SetAtlas(Seek(p, "num_cardleft"), "0", "num_cardleft.png", 25, 43, "+");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
        if (gx::Node* pack = Seek(p, "node_510k")) {
            HideCounters(v, true);
            Show(pack, false);
        }
    }
    m_Hand.SetCardDate(nullptr, 0);
    Show(m_pCardShot, false);
    // The three labels are treated as one set: if any is missing, none is changed.
    if (m_pNumWin && m_pNumLose && m_pNumCont) {
        SetText(m_pNumWin, "1");
        SetText(m_pNumLose, "1");
        SetText(m_pNumCont, "0");
    }
    if (m_pRecorderBoard) ResetCardRecorder();
    if (m_pNoBomb && m_pNoBomb->isVisible()) HideNoBomb();
    ResetBalancePanel();
}

void DoubleBuckleScene::ResetData() {
    // Room scores are not among the fields cleared here, so in a friend room they last from one
    // deal to the next.
    m_nCurrentChair = m_nFirstOutChair = kNoChair;
    m_nSwapSeat[0] = m_nSwapSeat[1] = -1;
    m_nOutCardTimeLeft = -1;
    m_nLightIndex = -1;
    m_nLightReceiver = m_nSecondHolder = kNoChair;
    m_cbTurnCount = 0;
    m_nBombsThisTurn = 0;
    m_cbFriendCount = 0;
    m_cbLightCard = 0;
    m_cbHintIndex = 0;
    m_cbNoBombRow = 0;
    // A reset may come while a clock still runs (changing tables after a free snapshot at the result):
    // its ring and face go, and it never ends a table it no longer belongs to.
    CloseReadyClock();
    CloseOutCardClock();
    // Countdowns go back to the stored lengths rather than to 0, so the next clock starts with its
    // full time.
    m_nReadyCountdown = m_nReadySeconds;
    m_nBalanceCountdown = m_nBalanceSeconds;
    m_nGameState = kStateReset;
    m_nSortOrder = RaduZovDeal() ? 1 : 2;
    std::memset(m_cbHand, 0, sizeof m_cbHand);
    std::memset(m_cbCardsLeft, 0, sizeof m_cbCardsLeft);
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memset(m_dwPoints, 0, sizeof m_dwPoints);
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    // Cleared together with m_cbHintIndex, which would otherwise point into hints made for the old
    // hand.
    m_Hints = {};
    for (int f = 1; f < 16; ++f)
        m_cbRecorder[f] = f <= 13 ? 8 : 2;
}

// A round over: the table and its data back to before a deal.
void DoubleBuckleScene::ResetRound() {
    // Actions still pending on the result panels are stopped first, so none of them runs against
    // the cleared table.
    for (gx::Node* panel : {m_pResult[0], m_pResult[1]})
        if (panel) panel->stopAllActions();
    ResetUI();
    ResetData();
}

// ---------------------------------------------------------------------------------------------------
// Users

void DoubleBuckleScene::EventUserEnter(int nChairID) {
    if (SeatEntered(nChairID, true)) m_nGameState = kStateReady;
}

void DoubleBuckleScene::EventUserReady(int nChairID, bool) {
    // Ready news that arrives during play is dropped, so it cannot disturb the state or the icons.
    if (m_nSceneStatus == kStatusPlay) return;
    if (IsMyChair(nChairID)) {
        Show(m_pBtnReady, false);
        m_nGameState = kStateReady;
        // A looker cannot press ready, so the ready of the chair being watched is what clears the
        // result from the looker's screen.
        if (IsLooker() && m_pResult[1] && m_pResult[1]->isVisible()) {
            CloseBalanceClock();
            ResetRound();
        }
        CloseReadyClock();
    }
    // The icon is shown only for a chair that has a user.
    if (TableUser(nChairID)) Show(PlayerNode(nChairID, "icon_ready"), true);
}

void DoubleBuckleScene::EventSwitchUserChair(int nSeatA, int nSeatB) {
    // Stays null outside PingYang, so the swap there runs without a voice.
    gx::FiniteTimeAction* voice = nullptr;
    if (GetRegion() == kDoubleBuckleRegionPingYang) {
        // The chair is taken now and captured by value, so the voice belongs to the chair held
        // before the swap, even though the sound file is picked only when the action runs.
        const int32_t me = MyChair();
        voice = gx::CallFunc::create([this, me] { PlayGenderSound(me, Format("posSwapped%d.mp3", Random(2))); });
    }
    SwapSeats(nSeatA, nSeatB, voice);
}

void DoubleBuckleScene::RemoveHolderMarks() {
    // The marks hang on the dispatch node under one tag per view, so without that node there is
    // nothing to remove.
    if (!m_pDispatch) return;
    for (int v = 0; v < kViews; ++v)
        if (gx::Node* mark = m_pDispatch->getChildByTag(kTagHolderBase + v)) mark->removeFromParent();
}

void DoubleBuckleScene::RefreshPlayerView() {
    // The light card goes only for someone who may not see cards; the holder marks go for
    // everyone.
    if (!CanSeeCards())
        if (gx::Node* light = PileCard(m_nLightIndex)) light->removeFromParent();
    RemoveHolderMarks();
    // Seats are filled again only when SettleSwap reports true, with the room scores already held.
    if (SettleSwap(true)) RefillSeats(m_lRoomScores);
}

void DoubleBuckleScene::updateLookonState(bool bAllowed) {
    // Stored ahead of the early return, so the permission is kept even when there is no hand to
    // redraw.
    m_bLookonMaySee = bAllowed;
    const uint8_t n = CardsLeft(MyChair());
    if (n == 0) return;
    // With faces allowed, the hand is sorted in place and shown; otherwise only the number of
    // cards is used and n backs are drawn.
    if (ShowsFaces(m_cbHand, n)) {
        DoubleBuckleGameLogic::SortCardListDescend(m_cbHand, n);
        m_Hand.SetCardDate(m_cbHand, n);
    } else {
        m_Hand.SetCardBack(n);
    }
}

void DoubleBuckleScene::SetLookonUserTouchLimits() {
    // Hides the controls a looker has no use for; the ready, share and change-table handlers also
    // return early for a looker.
    for (gx::Node* n : {m_pCardSort, m_pCardShot, m_pBtnReady, m_pBtnShare, m_pBtnChangeTable})
        Show(n, false);
}

// ---------------------------------------------------------------------------------------------------
// Table buttons

void DoubleBuckleScene::OnReadyBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->SendReady();
}

void DoubleBuckleScene::OnQuitBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    // There is no looker test here, so someone watching can leave the table too.
    if (m_pFrame) m_pFrame->ExitGame(false);
}

void DoubleBuckleScene::OnShareBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->Share();
}

void DoubleBuckleScene::OnChangeSitBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    // ResetData closes the ready and out-card clocks but not this one, so it is closed here; left
    // running, it could act on a table the player has left.
    CloseBalanceClock();
    ResetData();
    ResetUI();
    ClearHead();
    // Sent last, when the old table's data, cards and heads are gone, so nothing of it mixes with
    // the new one.
    if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

void DoubleBuckleScene::OnButtonInvite(int seat) { InviteOrShow(seat, false); }

void DoubleBuckleScene::OnCancelTrusteeClick() {
    // Byte 0 ends the trustee state; this handler never turns it on, and a looker sends nothing.
    if (!IsLooker()) Send(SUB_C_TRUSTEE, WriteByte(0));
}

// ---------------------------------------------------------------------------------------------------
// Friend-room scores

bool DoubleBuckleScene::OnSubSwapRoomScore(const void* data, uint16_t size) {
    const bool friendRoom = FriendRoom();
    // False tells the caller that the message was not taken, as these scores have a meaning only
    // in a friend room.
    if (!friendRoom) return false;
    int64_t scores[kViews] = {};
    // Reading into a local array keeps the old scores when the record is refused. The answer is
    // still true, since the message was taken here even though it changed nothing.
    if (!ReadSwapRoomScore(data, size, scores)) return true;
    std::copy(scores, scores + kViews, m_lRoomScores);
    return true;
}
