// The skeleton of the SK table: the town, building the screen, seats and users, the frame's anchors, the
// table buttons, the friend-room rule board and the resets between games.
#include "games/climbing/sk/sk_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace {

// Rule texts that InitCardsPanel hides at build time; SetCustomRuleUI shows them again, and only
// in a friend room.
const char* const kRuleTexts[5] = {"Text_JuShu", "Text_OutCardTime", "Text_OutCardTitle", "Text_OutCardRule0",
                                   "Text_OutCardRule1"};

using Dispatch = SKTownSettings::Dispatch;
const SKTownSettings kQuZhou{kSKTownQuZhou, "Game/QuZhou_SK/", Dispatch::kPlain, false};
const SKTownSettings kShengZhou{kSKTownShengZhou, "Game/ShengZhou_SK/", Dispatch::kNoAction, true};
const SKTownSettings kLiShui{kSKTownLiShui, "Game/LiShui_SK/", Dispatch::kNew, false};
const SKTownSettings kXinChang{kSKTownXinChang, "Game/XinChang_SK/", Dispatch::kNoAction, true};
const SKTownSettings kLongYou{kSKTownLongYou, "Game/LongYou_SK/", Dispatch::kNew, false};

} // namespace

// The last five digits of the channel id pick the town: 300016 % 100000 = 16 gives kLiShui. The
// cast to unsigned keeps a negative id from yielding a negative remainder, and an id without a
// case lands on kShengZhou. The result refers to a namespace constant, so m_pTown can keep its
// address for the scene's whole life.
const SKTownSettings& SKScene::TownOf(int channelId) {
    switch (static_cast<unsigned>(channelId) % 100000u) {
    case 11:
        return kQuZhou;
    case 16:
        return kLiShui;
    case 17:
        return kLongYou;
    case 19:
        return kXinChang;
    default:
        return kShengZhou;
    }
}

// The base class needs the folder before any member of this class is set, so TownOf is called once
// for it and again for m_pTown. InitData runs before InitUI has loaded a layout, so whatever it
// calls must cope with nodes that do not exist yet.
SKScene::SKScene() : ClimbingTable(TownOf(Global().GetChannelID()).folder) {
    m_pTown = &TownOf(Global().GetChannelID());
    m_strPictures = "res/";
    m_strSounds = "sound/";
    InitData();
}

SKScene::~SKScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

uint16_t SKScene::GetMeChairId() const {
    // 0xFFFF is the answer while there is no user info; it lies outside chairs 0 to 3.
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : 0xFFFF;
}

bool SKScene::IsPangGuan() const { return m_pFrame && m_pFrame->IsLookonUser(); }

// Only 0 selects the female folder. SexOf also answers 0 for a chair without a user, so such a
// chair gets the female voices.
std::string SKScene::VoiceFolder(uint8_t sex) const {
    return m_strFolder + (sex ? "sound/Male/" : "sound/Female/");
}

uint8_t SKScene::SexOf(int chair) const {
    const tagUserInfo* user = TableUser(chair);
    return user ? user->cbGender : 0;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

void SKScene::InitData() {
    // ResetData clears what belongs to a single game. The round counts, out-card time, rule and
    // mode set below last longer, which is why the resets between games call ResetData and not
    // InitData.
    ResetData();
    m_nRoundsPlayed = 1;
    // With -1 SetCustomRuleUI picks the text pattern that names no total.
    m_nRoundsTotal = -1;
    m_nOutCardTime = 0;
    m_nOutCardRule = 0;
    m_fDealStep = 0.05f;
    m_fHandStep = 0.2f;
    m_fEndDelay = 0.8f;
    m_bLookon = false;
    m_bLookonMaySee = false;
    m_nGameStatus = sk::kStatusFree;
    m_dwMode = 0;
}

bool SKScene::InitUI() {
    setKeyboardEnabled(true);
    m_nGameStatus = sk::kStatusFree;
    // A failed load ends here, before anything is bound or added to the scene.
    if (!LoadLayout("SKScene.csb")) return false;

    InitCardsPanel();
    InitPlayersPanel();
    InitBalancePanel();

    BindNoBomb([this] { OnNoBombOk(); }, [this] { OnNoBombCancel(); });
    if (m_pResult[1]) m_pResult[1]->setLocalZOrder(3);
    BindTrustee([this] { OnCancelTrusteeClick(); });
    addChild(m_pLayout);
    // Takes the hand's card layout, so it runs after InitCardsPanel has given m_Hand the HandCards
    // node.
    ListenToHand(m_Hand.m_pCardLayout);
    return true;
}

void SKScene::InitCardsPanel() {
    gx::Node* boards = BindCardBoards({[this] { OnOutBtnClick(); }, [this] { OnPassBtnClick(); },
                                       [this] { OnHintBtnClick(); }, [this](int tag) { OnSortBtnClick(tag); },
                                       true});
    // The cast gives null when HandCards is missing or is no Layout, and SetCardContrlUI then
    // receives that null.
    m_Hand.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(boards, "HandCards")));

    m_pTurnScore = Seek(boards, "nodeTurnScore");
    if (m_pTurnScore) {
        Show(m_pTurnScore, false);
        SetAtlas(Seek(m_pTurnScore, "num_turnScore"), "0", "num_turnscore.png", 18, 29,
                 "+");
    }
    for (int s = 0; s < kSeats; ++s) {
        m_pXian[s] = Seek(boards, Format("ImgXian%d", s));
        Show(m_pXian[s], false);
    }
    // Without this board the three number nodes are not looked up, and ResetUI checks all three
    // before it writes. The starting values 1, 1 and 0 are the ones ResetUI puts back.
    if (gx::Node* board = Seek(boards, "board_curscore")) {
        m_pNumWin = Seek(board, "num_win");
        m_pNumLose = Seek(board, "num_lose");
        m_pNumCont = Seek(board, "num_cont");
        const char* const pic = "num_winlose.png";
        SetAtlas(m_pNumWin, "1", pic, 16, 26, "+");
        SetAtlas(m_pNumLose, "1", pic, 16, 26, "+");
        SetAtlas(m_pNumCont, "0", pic, 16, 26, "+");
        for (const char* name : kRuleTexts)
            Show(Seek(board, name), false);
    }
    // In these towns the rule texts are taken as direct children of the boards panel.
    // getChildByName does not go deeper, so it can't pick up the same names inside board_curscore,
    // as a deep search could.
    if (m_pTown->firstScoreBoard && boards)
        for (const char* name : kRuleTexts)
            Show(boards->getChildByName(name), false);

    m_pRecorderLayer = Seek("layer_recorder");
    if (m_pRecorderLayer) {
        SetSwallow(m_pRecorderLayer, false);
        m_pRecorderBoard = Seek(m_pRecorderLayer, "board_recorder");
        SetSwallow(m_pRecorderBoard, false);
        ResetCardRecorder();
        // An unstored SK_Round reads as 0, so the recorder starts open then, and again at each
        // build while the value is below 3.
        if (gx::Settings::instance().getIntegerForKey("SK_Round", 0) < 3)
            ShowRecorder();
        else
            HideRecorder();
        for (const char* name : {"btns_up", "btn_recorderup1", "btn_recorderup2"})
            OnTouchEnd(Seek(m_pRecorderLayer, name), [this] { HideRecorder(); });
        gx::Node* down = Seek(m_pRecorderLayer, "btns_down");
        SetSwallow(down, false);
        // The strip and its three children are bound alike, so a touch ending on any of them opens
        // the recorder.
        for (gx::Node* n : {down, Seek(down, "btns_board"), Seek(down, "btn_down1"), Seek(down, "btn_down2")})
            OnTouchEnd(n, [this] { ShowRecorder(); });
        // Comes last because ShowRecorder above may have run; hiding the whole layer overrides it
        // in a logic town.
        if (LogicTown()) Show(m_pRecorderLayer, false);
    }
}

void SKScene::InitPlayersPanel() {
    gx::Node* players = BindPlayers([this] { OnReadyBtnClick(); }, [this](int seat) { OnButtonInvite(seat); });
    // Shown to everyone at first; EventUserEnter takes it away from a looker.
    Show(m_pBtnReady, true);
    if (LogicTown()) {
        gx::Node* cai = Seek(players, "bomb_cai");
        SetText(cai, "");
        Show(cai, false);
    }
    // The texts are emptied as well as hidden, so a node shown later brings up no old value.
    for (int s = 0; s < kSeats; ++s) {
        gx::Node* p = m_pPlayer[s];
        Show(Seek(p, "img_hua"), false);
        SetText(Seek(p, "text_hua"), "");
        Show(Seek(p, "text_hua"), false);
        if (LogicTown()) {
            SetText(Seek(p, "bomb_bonus"), "");
            Show(Seek(p, "bomb_bonus"), false);
        }
    }
}

void SKScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((m_strFolder + "sound/background.mp3").c_str(), true);
}

void SKScene::onExit() {
    // The clocks are closed while the scene is still entered; the base class leaves last.
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void SKScene::Reset510k(int seat) {
    // A seat with no node_510k returns before HideCounters, so its counters are not touched.
    gx::Node* pack = SeatNode(seat, "node_510k");
    if (!pack) return;
    HideCounters(seat, true);
    Show(pack, false);
}

void SKScene::ResetUI() {
    // The visible half of a reset; ResetData clears the values behind it. Callers that need both
    // run this one first.
    Show(m_pFirstScore, false);
    if (m_pTurnScore) {
        Show(m_pTurnScore, false);
        SetAtlas(Seek(m_pTurnScore, "num_turnScore"), "0", "num_turnscore.png", 18, 29,
                 "+");
    }
    // Starting state of the sort buttons, to go with the m_nSortOrder of 2 that ResetData sets.
    Show(Seek(m_pCardSort, "btn_sortcount"), true);
    Show(Seek(m_pCardSort, "btn_sortvalue"), false);
    Show(m_pCardSort, false);
    Empty(m_pFriendArea);
    for (int s = 0; s < kSeats; ++s) {
        gx::Node* p = m_pPlayer[s];
        Show(m_pXian[s], false);
        Empty(m_pOutCards[s]);
        Empty(m_pLeftCards[s]);
        Show(Seek(p, "hint_order"), false);
        Show(Seek(p, "board_trustee"), false);
        SetText(Seek(p, "score_get"), "0");
        Show(Seek(p, "score_get"), false);
        Show(Seek(p, "img_hua"), false);
        SetText(Seek(p, "text_hua"), "");
        Show(Seek(p, "text_hua"), false);
        if (LogicTown()) {
            SetText(Seek(p, "bomb_bonus"), "");
            Show(Seek(p, "bomb_bonus"), false);
        }
        Show(Seek(p, "icon_pass"), false);
        // The left-card number and the card back are reset for seats 1 and up; seat 0 is passed
        // over.
        if (s > 0) {
            SetAtlas(Seek(p, "num_cardleft"), "0", "num_cardleft.png", 25, 43, "+");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
        Reset510k(s);
    }
    m_Hand.SetCardDate(nullptr, 0);
    Show(m_pCardShot, false);
    // The three numbers are written together or not at all, since InitCardsPanel sets their nodes
    // only when it finds the board.
    if (m_pNumWin && m_pNumLose && m_pNumCont) {
        SetText(m_pNumWin, "1");
        SetText(m_pNumLose, "1");
        SetText(m_pNumCont, "0");
    }
    if (m_pRecorderBoard) ResetCardRecorder();
    if (m_pNoBomb && m_pNoBomb->isVisible()) HideNoBomb();
    ResetBalancePanel();
}

void SKScene::ResetData() {
    // Clears one game's state; m_nGameStatus, the rounds and the friend-room rule keep their
    // values. Chairs, seats and the revealed position go to -1 because 0 is a valid value for
    // them.
    m_nCurrentChair = m_nFirstChair = sk::kNoChair;
    m_nSwapSeat[0] = m_nSwapSeat[1] = -1;
    m_nOutCardSeconds = -1;
    m_nRevealedPosition = -1;
    m_nHolder[0] = m_nHolder[1] = -1;
    m_cbTableCount = 0;
    m_nRoundBombs = 0;
    m_cbFriendCount = 0;
    m_cbRevealedCard = 0;
    m_cbHintCursor = 0;
    m_cbNoBombEntries = 0;
    // A clock still up goes with its ring; a reset never leaves one on a seat it forgot.
    CloseReadyClock();
    CloseOutCardClock();
    // Both countdowns start from full again. The balance clock itself is not closed here, so
    // OnContinueBtnClick closes it before calling this.
    m_nReadySeconds = m_nBalanceSeconds = kCountSeconds;
    m_nGamePhase = sk::kPhaseIdle;
    m_nSortOrder = 2;
    std::memset(m_cbMyCards, 0, sizeof m_cbMyCards);
    std::memset(m_cbCardsLeft, 0, sizeof m_cbCardsLeft);
    std::memset(m_cbTableCards, 0, sizeof m_cbTableCards);
    std::memset(m_nPoints, 0, sizeof m_nPoints);
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_Hints = {};
    // Starting number of cards for each face in the two decks: 8 for indexes 1 to 13, 2 for 14 and
    // 15, and none for index 0. The sum is 13 * 8 + 2 * 2 = 108, which is kDeckCards, and a
    // changed table has to keep it.
    for (int f = 0; f < 16; ++f)
        m_cbRecorder[f] = f >= 1 && f <= 13 ? 8 : (f >= 14 ? 2 : 0);
}

bool SKScene::GetBubblePosition(uint16_t wChairID, gx::Vec2& position) {
    // A false result has two meanings: no bubble was found and position is untouched, or position
    // is filled but the seat is not view 1. Only view 1 answers true.
    gx::Node* bubble = Seek(Seek("Panel_Bg"), Format("chat_msg%d", ViewOf(wChairID)));
    if (ViewOf(wChairID) < 0 || !bubble) return false;
    position = bubble->getPosition();
    return ViewOf(wChairID) == 1;
}

// ---------------------------------------------------------------------------------------------------
// Users

void SKScene::EventUserEnter(int nChairID) {
    // The ready button the layout shows is the player's: a looker gets none.
    if (IsLooker()) Show(m_pBtnReady, false);
    // SeatEntered is asked before the user is looked up, so the phase can move to ready even when
    // the return below is taken.
    if (SeatEntered(nChairID)) m_nGamePhase = sk::kPhaseReady;
    const tagUserInfo* user = TableUser(nChairID);
    if (!user || ViewOf(nChairID) < 0) return;
    Show(PlayerNode(nChairID, "num_coin"), true);
    // Only the player's own entry, not yet ready and not as a looker, starts the waiting clock and
    // brings the button back.
    if (user->cbUserStatus != US_READY && IsMyChair(nChairID) && !IsLooker()) {
        SetReadyWaitClock();
        Show(m_pBtnReady, true);
    }
}

void SKScene::EventUserLeave(int nChairID) {
    // The seat is worked out before UserLeft runs, and the lines after it go on using this index
    // instead of asking for the view again.
    const int seat = ViewOf(nChairID);
    if (seat < 0) return;
    Show(m_pXian[seat], false);
    UserLeft(nChairID);
    Show(SeatNode(seat, "img_hua"), false);
    SetText(SeatNode(seat, "text_hua"), "");
    Show(SeatNode(seat, "text_hua"), false);
}

void SKScene::EventUserReady(int nChairID, bool bReady) {
    // During a game a ready event changes nothing, neither the panels nor the phase.
    if (m_nGameStatus == sk::kStatusPlay) return;
    if (IsMyChair(nChairID)) {
        if (bReady) Show(m_pResult[1], false);
        Show(m_pBtnReady, false);
        m_nGamePhase = sk::kPhaseReady;
        if (IsLooker() && m_pResult[1] && m_pResult[1]->isVisible()) {
            for (gx::Node* panel : m_pResult)
                if (panel) panel->stopAllActions();
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
        CloseReadyClock();
    }
    if (TableUser(nChairID)) Show(SeatNode(ViewOf(nChairID), "icon_ready"), true);
}

void SKScene::EventSwitchUserChair(int nFirstSeat, int nSecondSeat) { SwapSeats(nFirstSeat, nSecondSeat); }

void SKScene::updateLookonState(bool bAllowed) {
    // The permission is stored even when there are no cards to redraw, so a hand that arrives
    // later can follow it. With cards on the table the hand is redrawn at once, as faces or as a
    // row of backs of the same length.
    m_bLookonMaySee = bAllowed;
    const uint8_t count = CardsLeft(MyChair());
    if (count == 0) return;
    if (ShowsFaces(m_cbMyCards, count)) {
        // Sorts m_cbMyCards itself, not a copy, so the stored hand and the one on screen share the
        // same order.
        SKGameLogic::SortCardListDescend(m_cbMyCards, count);
        m_Hand.SetCardDate(m_cbMyCards, count);
    } else {
        m_Hand.SetCardBack(count);
    }
}

void SKScene::SetLookonUserTouchLimits() {
    // Removes the sorting, card-shot and ready controls from view. The ready and change handlers
    // test IsLooker as well, so they do not depend on this call.
    Show(m_pCardSort, false);
    Show(m_pCardShot, false);
    Show(m_pBtnReady, false);
}

// ---------------------------------------------------------------------------------------------------
// Table buttons

void SKScene::OnReadyBtnClick() {
    if (IsLooker()) return;
    // The player has moved on from the result, so its countdown must not go on running behind the
    // ready request.
    CloseBalanceClock();
    PlayClick();
    if (m_pFrame) m_pFrame->SendReady();
}

void SKScene::OnQuitBtnClick() {
    PlayClick();
    if (m_pFrame) m_pFrame->ExitGame(false);
}

void SKScene::OnContinueBtnClick() {
    PlayClick();
    // ResetData closes the ready and out-card clocks but not this one, so it is closed here first.
    // A looker also gets a cleared table, but no ready request is sent for one.
    CloseBalanceClock();
    ResetUI();
    ResetData();
    if (!IsLooker() && m_pFrame) m_pFrame->SendReady();
}

void SKScene::OnChangeBtnClick() {
    if (IsLooker()) return;
    ResetUI();
    ResetData();
    if (!m_pFrame) return;
    // In a friend room this button shares the room; elsewhere it asks for a seat without naming a
    // table or chair.
    if (FriendRoom())
        m_pFrame->Share();
    else
        m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

void SKScene::OnButtonInvite(int seat) { InviteOrShow(seat, false); }

// ---------------------------------------------------------------------------------------------------
// Friend-room rules

void SKScene::EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) {
    // The rule goes first because it sets m_nOutCardTime and m_nOutCardRule, which the text
    // refresh then displays. With a null model the refresh shows the values already held.
    SendPrivateCustomRule(pFriendRoomModel);
    SetCustomRuleUI();
}

void SKScene::SendPrivateCustomRule(const uint32_t* model) {
    // The model must hold at least two values: the time option in model[0] and the rule option in
    // model[1]. Outside a friend room nothing is sent or changed.
    if (!FriendRoom() || !model) return;
    SendRoomRule(model, sk::SUB_C_PRIVATE_RULE);
    // The option is a code, not a number of seconds: 2 means 60 seconds, and 0 or any unlisted
    // code means 15. The local copy is set at once, without waiting for an answer.
    switch (model[0]) {
    case 1:
        m_nOutCardTime = 30;
        break;
    case 2:
        m_nOutCardTime = 60;
        break;
    case 3:
        m_nOutCardTime = 120;
        break;
    default:
        m_nOutCardTime = 15;
        break;
    }
    // Every value other than 1 falls back to rule 0, so exactly one of the two rule texts is
    // visible later.
    m_nOutCardRule = model[1] == 1 ? 1 : 0;
}

void SKScene::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) {
    if (!pResult) return;
    m_nRoundsPlayed = pResult->nPlayedRounds;
    m_nRoundsTotal = pResult->nTotalRounds;
    SetCustomRuleUI();
}

void SKScene::SetCustomRuleUI() {
    if (!FriendRoom()) return;
    gx::Node* boards = Seek("Panel_CardBoards");
    gx::Node* holder = Seek(boards, "board_curscore");
    // Matches InitCardsPanel: these towns keep the texts directly on the boards panel, the others
    // inside board_curscore.
    if (m_pTown->firstScoreBoard && boards) holder = boards;
    // A direct child wins over a deeper one. This matters when holder is the whole panel, since
    // board_curscore inside it may carry the same names. Without a holder the answer is null and
    // each block below is skipped.
    auto text = [this, holder](const char* name) {
        return holder ? (holder->getChildByName(name) ? holder->getChildByName(name) : Seek(holder, name))
                      : nullptr;
    };
    if (gx::Node* rounds = text("Text_JuShu")) {
        const char* pattern =
            Global().language(m_nRoundsTotal == -1 ? "PrivateRoomGameNo" : "PrivateRoomGameNo2");
        // The line names the round about to be played. With 3 played of 8 it shows 4 and 8; with 8
        // played the minimum holds it at 8 instead of 9.
        const int64_t next = int64_t{m_nRoundsPlayed} + 1; // the server's count may be at its top
        const std::string line =
            m_nRoundsTotal == -1
                ? FillPattern(pattern, {std::to_string(next)})
                : FillPattern(pattern, {std::to_string(std::min<int64_t>(m_nRoundsTotal, next)),
                                        std::to_string(m_nRoundsTotal)});
        SetText(rounds, line);
        Show(rounds, true);
    }
    gx::Node* time = text("Text_OutCardTime");
    gx::Node* title = text("Text_OutCardTitle");
    if (time && title) {
        Show(time, true);
        Show(title, true);
        SetText(time, Format("%ds", m_nOutCardTime));
        // 0 is the value from InitData, before a time is set; the title then stays up without a
        // number.
        if (m_nOutCardTime == 0) Show(time, false);
    }
    gx::Node* rule0 = text("Text_OutCardRule0");
    gx::Node* rule1 = text("Text_OutCardRule1");
    if (rule0 && rule1) {
        Show(rule0, m_nOutCardRule == 0);
        Show(rule1, m_nOutCardRule == 1);
    }
}
