// The skeleton of the LiangBang table: building the screen, seats and users, the frame's anchors, the
// clocks and the resets between games.
#include "games/climbing/liangbang/liangbang_scene.h"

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
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace {

// The clock name marks the ring node under a seat's img_head. The three tick names are scheduler
// keys, so the same constant has to start and stop a clock.
constexpr const char* kClockName = "lb_clock";
constexpr const char* kReadyTick = "lb_ready";
constexpr const char* kOutTick = "lb_out";
constexpr const char* kResultTick = "lb_result";

} // namespace

// A region without a case of its own falls to the last folder, so the result is never null and the
// base class gets a usable path in every case.
const char* LiangBangScene::FolderOf(int region) {
    switch (region) {
    case 1:
        return "Game/RirOdaz_LiangBang/";
    case 7:
        return "Game/ZidAzo_LiangBang/";
    case 9:
        return "Game/XiangShan_LiangBang/";
    default:
        return "Game/RerUdo_LiangBang/";
    }
}

// Region and FolderOf are static because they run while the base class's argument is worked out,
// before any member of this object exists.
LiangBangScene::LiangBangScene() : ClimbingTable(FolderOf(Region())) {}
LiangBangScene::~LiangBangScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

int LiangBangScene::Region() { return Global().GetChannelID() % 100000; }

// The pattern needs exactly one %d for the view. A view outside 0 to kViews - 1 gives null, so
// callers test the result before they use it.
gx::Node* LiangBangScene::Row(const char* pattern, int view) const {
    return view >= 0 && view < kViews ? Seek(Format(pattern, view).c_str()) : nullptr;
}

// A node that is missing or no widget is skipped, so a layout may lack a button. The listener
// holds a weak reference, because a touch can arrive after the scene is gone. It acts on ENDED
// alone, so a press that is cancelled does not run the handler.
void LiangBangScene::WireButton(gx::Node* node, void (LiangBangScene::*handler)()) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    gx::WeakRef<LiangBangScene> self(this);
    widget->addTouchEventListener([self, handler](gx::Ref*, gx::ui::TouchEventType type) {
        LiangBangScene* scene = self.get();
        if (!scene || type != gx::ui::TouchEventType::ENDED) return;
        (scene->*handler)();
    });
}

uint16_t LiangBangScene::GetMeChairId() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : 0xFFFF;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool LiangBangScene::InitUI() {
    setKeyboardEnabled(true);
    m_cbGameStatus = liangbang::kStatusFree;
    if (!LoadLayout("LiangBangScene.csb")) return false;
    SetTouchable(Seek("Panel_Bg"), false);

    // The card area.
    SetTouchable(Seek("Panel_CardBoards"), false);
    Show(Seek("nodeTurnScore"), false);
    Show(Seek("board_dispatch"), false);
    m_pHandPanel = dynamic_cast<gx::ui::Layout*>(Seek("HandCards"));
    m_Hand.SetCardContrlUI(m_pHandPanel);
    Show(Seek("Btns_CardShot"), false);
    WireButton(Seek("btn_out"), &LiangBangScene::OnOutBtnClick);
    WireButton(Seek("btn_pass"), &LiangBangScene::OnPassBtnClick);
    WireButton(Seek("btn_hint"), &LiangBangScene::OnHintBtnClick);
    // Both sort buttons share one listener that passes the sender's tag on, so the tags must be
    // set for OnSortBtnClick to tell them apart.
    if (gx::Node* b = Seek("btn_sortcount")) b->setTag(kTagSortCount);
    if (gx::Node* b = Seek("btn_sortvalue")) b->setTag(kTagSortValue);
    for (const char* name : {"btn_sortcount", "btn_sortvalue"}) {
        auto* sort = dynamic_cast<gx::ui::Widget*>(Seek(name));
        if (!sort) continue;
        sort->setTouchEnabled(true);
        gx::WeakRef<LiangBangScene> self(this);
        sort->addTouchEventListener([self](gx::Ref* sender, gx::ui::TouchEventType type) {
            LiangBangScene* scene = self.get();
            auto* button = dynamic_cast<gx::Node*>(sender);
            if (scene && button && type == gx::ui::TouchEventType::ENDED)
                scene->OnSortBtnClick(button->getTag());
        });
    }
    // Matches the starting mode kSortByCount: the button for the other order is the one left
    // visible. Their parent Btns_CardSort stays hidden for now. ResetUI sets up the same state.
    Show(Seek("btn_sortcount"), false);
    Show(Seek("btn_sortvalue"), true);
    Show(Seek("Btns_CardSort"), false);

    // The seats.
    SetTouchable(Seek("Panel_Players"), false);
    WireButton(Seek("btn_ready"), &LiangBangScene::OnReadyBtnClick);
    Show(Seek("btn_ready"), false);
    gx::Node* info = Seek("board_privateinfo");
    SetTouchable(info, false);
    Show(info, false);
    // The round numbers start as 1 and hidden. SetCustomRuleUI later picks which of them to show,
    // depending on whether the room has a fixed total.
    for (const char* name : {"numRoundCur", "numRoundCur2", "numRoundTotal"}) {
        SetText(Seek(info, name), "1");
        Show(Seek(info, name), false);
    }
    Show(Seek(info, "wordRound2"), false);
    SetText(Seek(info, "numTimeOutCard"), "15");
    Show(Seek("board_firstscore"), false);
    for (int i = 0; i < 3; ++i)
        SetText(Seek(Format("num_firstscore%d", i).c_str()), "0");
    // Fills m_pPlayer, which the resets, the seat swap and the clocks index by view. Each seat
    // starts empty, with its name, coin and marks hidden.
    for (int v = 0; v < kViews; ++v) {
        m_pPlayer[v] = Seek(Format("Player%d", v).c_str());
        gx::Node* p = m_pPlayer[v];
        SetTouchable(Seek(p, "img_head"), false);
        for (const char* name : {"bg_timer", "nick", "icon_coin", "score_get", "icon_ready", "icon_pass",
                                 "hint_order", "board_trustee", "node_510k", "num_cardleft", "cardback"})
            Show(Seek(p, name), false);
        SetText(Seek(p, "nick"), "");
        SetText(Seek(p, "num_coin"), "0");
        SetText(Seek(p, "score_get"), "0");
        if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(p, "btn_head"))) {
            head->setTag(v);
            head->setTouchEnabled(true);
            gx::WeakRef<LiangBangScene> self(this);
            // The view is captured by value, since the loop variable is gone by the time the head
            // is touched.
            head->addTouchEventListener([self, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (LiangBangScene* scene = self.get(); scene && type == gx::ui::TouchEventType::ENDED)
                    scene->OnButtonInvite(v);
            });
        }
        RememberCounters(v);
    }

    InitBalancePanel();

    // The whole panel acts as one button: while it is visible it swallows touches, so they do not
    // reach the widgets beneath, and a tap on it calls OnCancelTrusteeClick.
    if (auto* trustee = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Trustee"))) {
        trustee->setTouchEnabled(true);
        trustee->setSwallowTouches(true);
        WireButton(trustee, &LiangBangScene::OnCancelTrusteeClick);
        trustee->setVisible(false);
    }

    addChild(m_pLayout);
    if (m_pHandPanel) {
        ForwardTouches(m_pHandPanel);
    }
    ResetData();
    return true;
}

void LiangBangScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((m_strFolder + "background.mp3").c_str(), true);
}

// Stops the three clocks' ticks while the seats are still in place. A scene that is entered again
// does not get them back by itself, as onEnter starts none.
void LiangBangScene::onExit() {
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void LiangBangScene::ResetUI() {
    Show(Seek("board_firstscore"), false);
    for (int i = 0; i < 3; ++i)
        SetText(Seek(Format("num_firstscore%d", i).c_str()), "0");
    Show(Seek("btn_sortvalue"), true);
    Show(Seek("btn_sortcount"), false);
    Show(Seek("Btns_CardSort"), false);
    Show(Seek("nodeTurnScore"), false);
    if (gx::Node* row = Seek("FriendCards")) row->removeAllChildren();
    for (int v = 0; v < kViews; ++v) {
        if (gx::Node* row = Row("OutCards%d", v)) row->removeAllChildren();
        if (gx::Node* row = Row("LeftCards%d", v)) row->removeAllChildren();
        gx::Node* p = m_pPlayer[v];
        for (const char* name : {"hint_order", "board_trustee", "score_get", "icon_pass", "node_510k"})
            Show(Seek(p, name), false);
        SetText(Seek(p, "score_get"), "0");
        // The own seat is left out, as its cards are in the hand panel, which is emptied below.
        if (v > 0) {
            SetText(Seek(p, "num_cardleft"), "0");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
        HideCounters(v, true);
    }
    m_Hand.SetCardDate(nullptr, 0);
    Show(Seek("Btns_CardShot"), false);
    ResetBalancePanel();
}

// Puts the values of one game back to their start. Room scores, round counts, clock lengths and
// the game status are kept, because they outlive a single game. It does not stop the clocks; a
// caller that needs that closes them first.
void LiangBangScene::ResetData() {
    // The deal, hand and result steps are stopped before the state is cleared. A step still
    // scheduled would go on working with zeroed cards and counters.
    for (const char* key : {"lb_deal", "lb_hand", "lb_faceup", "lb_final", "lb_result2", "lb_first"})
        unschedule(key);
    m_nPhase = liangbang::kPhaseNone;
    m_nSortMode = kSortByCount;
    m_wCurrentChair = kNoChair;
    m_nOutClock = -1;
    // CloseReadyClock leaves 0 here, so this refill has to come after it. Otherwise the next ready
    // clock would start at 0 and leave the table on its first tick.
    m_nReadyLeft = m_nClockLength[0];
    m_nResultLeft = m_nClockLength[2];
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbTurnCount = 0;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_cbFriendCount = 0;
    m_nBombsThisTurn = 0;
    m_wFirstFinisher = kNoChair;
    std::fill(std::begin(m_nSeatPoints), std::end(m_nSeatPoints), 0);
    ClearHints();
    m_nFaceUpPlace = 0;
    m_wFaceUpHolder = m_wSecondHolder = kNoChair;
    m_wDealChair = 0;
    m_nDealCounter = m_nHandCounter = 1;
    m_cbFaceUpCard = 0;
    m_nSwap[0] = m_nSwap[1] = -1;
    m_cbFirstGender = 0;
}

// The order matters. The clocks close first, because closing the ready clock zeroes the seconds
// that ResetData refills. The seat swap is settled before ResetData too, since that sets m_nSwap
// to -1 and the seats to put back would be forgotten.
void LiangBangScene::ResetTable() {
    CloseAllClock();
    ClearDealBoard();
    SettleSeatSwap();
    ResetUI();
    ResetData();
    // The result's boards end with their sequences, which no longer run.
    if (gx::Node* r1 = Seek("Panel_Result1"))
        for (const char* name : {"board_win.png", "board_nowin.png", "word_win.png", "word_winFreePlay.png",
                                 "word_nowin.png", "word_lose.png", "word_loseFreePlay.png", "rayrotate_win.png",
                                 "ray_nowin.png"})
            while (gx::Node* n = r1->getChildByName(name))
                n->removeFromParent();
    Show(Seek("Panel_Trustee"), false);
    Show(Seek("btn_ready"), false);
}

void LiangBangScene::ClearDealBoard() {
    RemoveFaceUpCard();
    RemoveDispatchCards(liangbang::kDeckCards);
    if (gx::Node* board = Seek("board_dispatch")) {
        // Markers are found by tag, kMarkerTag plus the view: 1001 for view 0, 1002 for view 1 and
        // so on. A view without a marker is passed over.
        for (int v = 0; v < kViews; ++v)
            if (gx::Node* marker = board->getChildByTag(kMarkerTag + v)) marker->removeFromParent();
        Show(board, false);
    }
}

// Does nothing unless m_nSwap holds two different seats in range. EventSwitchUserChair stores the
// pair before it checks it, so the same checks are needed again here.
void LiangBangScene::SettleSeatSwap() {
    if (m_nSwap[0] >= 0 && m_nSwap[1] >= 0 && m_nSwap[0] != m_nSwap[1] && m_nSwap[0] < kViews &&
        m_nSwap[1] < kViews) {
        for (int i = 0; i < 2; ++i)
            if (gx::Node* seat = m_pPlayer[m_nSwap[i]]) {
                // The running move is stopped first, or it would go on shifting the panel after
                // the position is set. m_SeatPos[i] is where seat m_nSwap[i] stood before the
                // swap, so each panel returns to its own place and the users are then filled in by
                // chair.
                seat->stopAllActions();
                seat->setPosition(m_SeatPos[i]);
            }
        for (int32_t c = 0; c < liangbang::kPlayers; ++c)
            FillSeat(c, m_lRoomScore[c]);
    }
}

// Starts at view 1, so the own seat keeps its name and picture.
void LiangBangScene::ClearHead() {
    for (int v = 1; v < kViews; ++v) {
        gx::Node* p = m_pPlayer[v];
        if (gx::Node* row = Row("OutCards%d", v)) row->removeAllChildren();
        for (const char* name : {"score_get", "icon_coin", "nick", "icon_ready"})
            Show(Seek(p, name), false);
        LoadPicture(Seek(p, "img_head"), m_strFolder + "img_head.png");
    }
}

// ---------------------------------------------------------------------------------------------------
// Users

void LiangBangScene::EventUserEnter(int nChairID) {
    if (SeatEntered(nChairID)) m_nPhase = liangbang::kPhaseReady;
}

void LiangBangScene::EventUserLeave(int nChairID) {
    SeatLeft(nChairID, {"score_get", "icon_coin", "nick", "icon_ready"});
    SetText(PlayerNode(nChairID, "score_get"), "0");
    // In a friend room a leaving user also takes the round board off the screen and sets its
    // current round back to 1. The stored round counts stay as they are.
    if (FriendRoom()) {
        gx::Node* info = Seek("board_privateinfo");
        Show(info, false);
        SetText(Seek(info, "numRoundCur"), "1");
        SetText(Seek(info, "numRoundCur2"), "1");
    }
}

// The ready flag itself is ignored: the event counts as ready, except during play or for a chair
// without a view.
void LiangBangScene::EventUserReady(int nChairID, bool) {
    if (m_cbGameStatus == liangbang::kStatusPlay) return;
    const int view = ViewOf(nChairID);
    if (view < 0) return;
    if (IsMyChair(nChairID)) {
        Show(Seek("btn_ready"), false);
        m_nPhase = liangbang::kPhaseReady;
        CloseReadyClock();
        gx::Node* result = Seek("Panel_Result2");
        // For a looker whose result panel is still open, the own chair's ready ends the result
        // early. The panels' sequences and the countdown stop before the resets, so that they
        // cannot act on the cleared table.
        if (IsLooker() && result && result->isVisible()) {
            if (gx::Node* r1 = Seek("Panel_Result1")) r1->stopAllActions();
            result->stopAllActions();
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
    }
    Show(Seek(m_pPlayer[view], "icon_ready"), true);
}

// Swaps two seat panels on screen: half a second of waiting, then half a second of movement. The
// pair is kept in m_nSwap for SettleSeatSwap until ResetData clears it.
void LiangBangScene::EventSwitchUserChair(int nFirstChair, int nSecondChair) {
    m_nSwap[0] = nFirstChair;
    m_nSwap[1] = nSecondChair;
    if (nFirstChair < 0 || nSecondChair < 0 || nFirstChair == nSecondChair || nFirstChair >= kViews ||
        nSecondChair >= kViews)
        return;
    gx::Node* a = m_pPlayer[nFirstChair];
    gx::Node* b = m_pPlayer[nSecondChair];
    if (!a || !b) return;
    // Both positions are saved before either panel moves. They serve as the targets here and as
    // the way back in SettleSeatSwap.
    m_SeatPos[0] = a->getPosition();
    m_SeatPos[1] = b->getPosition();
    a->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, m_SeatPos[1]), nullptr));
    b->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, m_SeatPos[0]), nullptr));
    gx::Node* board = Seek("board_dispatch");
    gx::Node* markerA = board ? board->getChildByTag(kMarkerTag + nFirstChair) : nullptr;
    gx::Node* markerB = board ? board->getChildByTag(kMarkerTag + nSecondChair) : nullptr;
    gx::Node* landA = Seek(board, Format("toPos%d", nFirstChair).c_str());
    gx::Node* landB = Seek(board, Format("toPos%d", nSecondChair).c_str());
    // A marker on the deal board follows its seat to the other landing point, with the same delay
    // and duration as the panels. Each marker moves on its own, so a missing one does not hold up
    // the other.
    if (markerA && landB)
        markerA->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f),
                                                gx::MoveTo::create(0.5f, landB->getPosition()), nullptr));
    if (markerB && landA)
        markerB->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f),
                                                gx::MoveTo::create(0.5f, landA->getPosition()), nullptr));
}

// ---------------------------------------------------------------------------------------------------
// Friend room

void LiangBangScene::EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) {
    SendPrivateCustomRule(pFriendRoomModel);
}

// The model must hold at least two 32-bit words. They go out as eight bytes, lowest byte first
// whatever the machine's own order: 0x01020304 becomes 04 03 02 01. Without a model, a frame or a
// friend room nothing is sent.
void LiangBangScene::SendPrivateCustomRule(const uint32_t* pFriendRoomModel) {
    if (!pFriendRoomModel || !m_pFrame || !FriendRoom()) return;
    uint8_t words[8];
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b)
            words[w * 4 + b] = static_cast<uint8_t>(pFriendRoomModel[w] >> (8 * b));
    m_pFrame->SendData(liangbang::kMainGame, liangbang::SUB_C_FRIEND_RULE, words, sizeof words);
}

void LiangBangScene::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) {
    if (!pResult) return;
    m_nRoundsPlayed = pResult->nPlayedRounds;
    m_nRoundsTotal = pResult->nTotalRounds;
    SetCustomRuleUI();
}

void LiangBangScene::SetCustomRuleUI() {
    gx::Node* info = Seek("board_privateinfo");
    // The server's count may sit at the top of its range; the next round's number needs 64 bits.
    const int64_t p = m_nRoundsPlayed, t = m_nRoundsTotal;
    // A total of -1 means there is no total to show: the current round moves to numRoundCur2 and
    // the labels of the divided form are hidden. The other branch undoes this, so the board can
    // change form either way.
    if (t == -1) {
        SetText(Seek(info, "numRoundCur2"), std::to_string(p + 1));
        Show(Seek(info, "numRoundCur2"), true);
        Show(Seek(info, "wordRound2"), true);
        for (const char* name : {"numRoundTotal", "numRoundCur"}) {
            SetText(Seek(info, name), "");
            Show(Seek(info, name), false);
        }
        Show(Seek(info, "wordRound1"), false);
        Show(Seek(info, "symbolDivide"), false);
    } else {
        SetText(Seek(info, "numRoundTotal"), std::to_string(t));
        Show(Seek(info, "numRoundTotal"), true);
        Show(Seek(info, "wordRound1"), true);
        Show(Seek(info, "symbolDivide"), true);
        // The round being played is one more than those finished, capped at the total: 3 played of
        // 8 shows 4, and 8 played of 8 stays at 8 instead of 9.
        SetText(Seek(info, "numRoundCur"), std::to_string(std::min(t, p + 1)));
        Show(Seek(info, "numRoundCur"), true);
        Show(Seek(info, "numRoundCur2"), false);
        Show(Seek(info, "wordRound2"), false);
    }
    // Before the first round is finished the board's own visibility is left as it was.
    if (p != 0) Show(info, true);
}

// ---------------------------------------------------------------------------------------------------
// What lookers may see

void LiangBangScene::updateLookonState(bool bAllowed) {
    m_bLookonMaySee = bAllowed;
    if (m_cbHandCount == 0) return;
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_Hand.SetCardBack(m_cbHandCount);
        return;
    }
    // Sorts m_cbHandCards itself, not a copy, so the stored order matches the row on screen. One
    // or two cards are put in descending order, larger hands are grouped by count.
    if (m_cbHandCount > 2)
        m_GameLogic.SortCardListCount(m_cbHandCards, m_cbHandCount);
    else
        m_GameLogic.SortCardListDescend(m_cbHandCards, m_cbHandCount);
    m_Hand.SetCardDate(m_cbHandCards, m_cbHandCount);
    m_Hand.ShowEachSameCardCount();
}

void LiangBangScene::SetLookonUserTouchLimits() {
    for (const char* name : {"Btns_CardSort", "Btns_CardShot", "btn_ready", "btn_share", "btn_changetable"})
        Show(Seek(name), false);
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void LiangBangScene::RemoveClockFrom(int view) {
    gx::Node* head = Seek(PlayerPanel(view), "img_head");
    if (gx::Node* ring = head ? head->getChildByName(kClockName) : nullptr) ring->removeFromParent();
    Show(Seek(PlayerPanel(view), "bg_timer"), false);
}

// Here seconds is what is left and length is the full time, so a clock can start partly run down,
// such as 7 of 15. TickClock gets no ring, because PutClockRing has just been given the same
// values.
void LiangBangScene::StartClockOn(int view, int seconds, int length, bool warn) {
    gx::Node* p = PlayerPanel(view);
    gx::Node* head = Seek(p, "img_head");
    PutClockRing(head, kClockName, seconds, length, warn);
    gx::Node* timer = Seek(p, "bg_timer");
    Show(timer, true);
    TickClock(nullptr, timer, seconds, warn);
}

void LiangBangScene::SetReadyWaitClock() {
    // Lookers get no ready clock, and a second call while it runs changes nothing, so the
    // countdown is not restarted.
    if ((m_pFrame && m_pFrame->IsLookonUser()) || m_bReadyClock) return;
    m_bReadyClock = true;
    StartClockOn(0, m_nReadyLeft, m_nClockLength[0], false);
    schedule(
        [this](float) {
            // Zero is tested before counting down, so 0 stays on show for one second. From 15, the
            // fifteenth tick shows 0 and the sixteenth closes the clock and leaves the game. The
            // warning begins with the tenth tick, at 5.
            if (m_nReadyLeft <= 0) {
                CloseReadyClock();
                if (m_pFrame) m_pFrame->ExitGame(false);
                return;
            }
            --m_nReadyLeft;
            const bool warn = m_nReadyLeft <= 5;
            gx::Node* head = Seek(m_pPlayer[0], "img_head");
            auto* ring = dynamic_cast<gx::ProgressTimer*>(head ? head->getChildByName(kClockName) : nullptr);
            TickClock(ring, m_pPlayer[0], m_nReadyLeft, warn);
        },
        1.f, kReadyTick);
}

// Besides stopping the tick it sets the seconds to 0, even when no clock was running. The ring is
// removed just when this clock put it there, as view 0 may carry the turn clock under the same
// name.
void LiangBangScene::CloseReadyClock() {
    m_nReadyLeft = 0;
    if (m_bReadyClock) RemoveClockFrom(0);
    m_bReadyClock = false;
    unschedule(kReadyTick);
}

// Needs m_wCurrentChair and m_nOutClock set beforehand. The old clock is closed first, while
// m_nClockView still names its seat; otherwise its ring would stay on the previous player. If the
// current chair has no view, no new clock starts.
void LiangBangScene::SetOutCardClock() {
    CloseOutCardClock();
    const int view = ViewOf(m_wCurrentChair);
    if (view < 0) return;
    m_bOutClock = true;
    m_nClockView = view;
    StartClockOn(view, m_nOutClock, m_nClockLength[1], m_nOutClock <= 5);
    schedule(
        [this](float) {
            // When the time is up, or no chair is to play any more, the clock is just taken away.
            // The tick neither passes nor plays a card.
            if (m_nOutClock < 1 || m_wCurrentChair == kNoChair) {
                CloseOutCardClock();
                return;
            }
            --m_nOutClock;
            const bool warn = m_nOutClock <= 5;
            gx::Node* head = Seek(PlayerPanel(m_nClockView), "img_head");
            auto* ring = dynamic_cast<gx::ProgressTimer*>(head ? head->getChildByName(kClockName) : nullptr);
            TickClock(ring, PlayerPanel(m_nClockView), m_nOutClock, warn);
        },
        1.f, kOutTick);
}

// Uses the remembered view and not the current chair, which may have changed since the clock
// started. m_nOutClock keeps its value.
void LiangBangScene::CloseOutCardClock() {
    if (m_bOutClock) RemoveClockFrom(m_nClockView);
    m_bOutClock = false;
    m_nClockView = -1;
    unschedule(kOutTick);
}

// Has no ring to remove, and leaves m_nResultLeft alone; ResetData sets that again.
void LiangBangScene::CloseBalanceClock() {
    m_bResultClock = false;
    unschedule(kResultTick);
}

void LiangBangScene::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// Shows the number first and lowers it afterwards: from 15, fifteen calls show 15 down to 1 and
// the sixteenth ends the countdown.
void LiangBangScene::OnBalanceClock() {
    if (m_nResultLeft > 0) {
        SetText(Seek(Seek("Panel_Result2"), "count_down"), std::to_string(m_nResultLeft));
        --m_nResultLeft;
        return;
    }
    CloseBalanceClock();
    // A player leaves the game at the end of the countdown. A looker stays, so the result's
    // sequences are stopped and the table is cleared for the next game.
    if (!IsLooker()) {
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    if (gx::Node* r1 = Seek("Panel_Result1")) r1->stopAllActions();
    if (gx::Node* r2 = Seek("Panel_Result2")) r2->stopAllActions();
    ResetUI();
    ResetData();
}
