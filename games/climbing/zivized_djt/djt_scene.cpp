// The skeleton of the DJT table: building the screen by table size, seats and users, the frame's
// anchors, clocks and the resets between games.
#include "games/climbing/zivized_djt/djt_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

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
#include "games/climbing/zivized_djt/djt_mode_config.h"

namespace {

// The ready and turn clocks share this schedule key, so one unschedule stops whichever runs; the
// result countdown has its own key and is stopped apart from them.
constexpr const char* kClockKey = "djt_clock";
constexpr const char* kResultClockKey = "djt_result_clock";

} // namespace

// The base needs its view count before any member exists, so the shape is worked out for it and
// again for m_Shape. Other chair counts get through here too; m_bBuilt records whether it was 4 or
// 6, and InitUI refuses the rest.
WLDJTScene::WLDJTScene()
    : ClimbingTable(kFolder, djt::TableShape::Of(Global().m_ServerConfig.wChairCount).players) {
    const int chairs = Global().m_ServerConfig.wChairCount;
    m_bBuilt = chairs == 4 || chairs == 6;
    m_Shape = djt::TableShape::Of(chairs);
}

WLDJTScene::~WLDJTScene() = default;

// ---------------------------------------------------------------------------------------------------
// Helpers

gx::Node* WLDJTScene::OutArea(int view) const {
    return view >= 0 && view < m_Shape.players ? Seek(Format("OutCards%d", view).c_str()) : nullptr;
}

gx::Node* WLDJTScene::LeftArea(int view) const {
    return view >= 0 && view < m_Shape.players ? Seek(Format("LeftCards%d", view).c_str()) : nullptr;
}

// The command is both the node's tag and the value captured by the handler, which ends in
// DoCommand. The sort buttons pass false for clickSound and get no click from here.
void WLDJTScene::WireButton(gx::Node* node, int command, bool clickSound) {
    if (node) node->setTag(command);
    OnTouchEnd(node, [this, command, clickSound] {
        if (clickSound) PlaySound(BaseLayer::kButtonSound);
        DoCommand(command);
    });
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool WLDJTScene::InitUI() {
    if (!m_bBuilt) return false;
    setKeyboardEnabled(true);
    m_cbGameStatus = djt::kStatusFree;
    const bool six = m_Shape.players == 6;
    // Logic, hand and search record must be of the same table size; only one of m_pSearch4 and
    // m_pSearch6 is set here.
    if (six) {
        m_pLogic = std::make_unique<CDJTGameLogic6P>();
        m_pHand = std::make_unique<CardContrlDJT6P>();
        m_pSearch6 = std::make_unique<tagSearchOutCardDJT6P>();
    } else {
        m_pLogic = std::make_unique<CDJTGameLogic4P>();
        m_pHand = std::make_unique<CardContrlDJT4P>();
        m_pSearch4 = std::make_unique<tagSearchOutCardDJT4P>();
    }
    ClearHints();
    DJTModeConfig& config = *Singleton<DJTModeConfig>::getInstance();
    config.nPlayerCount = m_Shape.players;
    config.cbTotalCards = static_cast<uint8_t>(m_Shape.players * m_Shape.handSize);
    config.cbHandCardCount = static_cast<uint8_t>(m_Shape.handSize);

    // The Init calls look up widgets by name, so the layout is loaded before them; a failed load
    // returns before anything is wired.
    if (!LoadLayout(six ? "DJTScene6P.csb" : "DJTScene4P.csb")) return false;
    SetTouchable(Seek("Panel_Bg"), false);
    InitCardsPanel();
    InitPlayersPanel();
    InitBalancePanel();
    BindTrustee([this] { DoCommand(CMD_CANCEL_TRUSTEE); });
    addChild(m_pLayout);
    ListenToHand(m_pHand->Panel());
    ResetData();
    return true;
}

void WLDJTScene::InitCardsPanel() {
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("board_dispatch"), false);
    Show(Seek("board_draw"), false);
    m_pHand->SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("HandCards")));
    Show(Seek("Btns_CardShot"), false);
    WireButton(Seek("btn_out"), CMD_OUT, true);
    WireButton(Seek("btn_pass"), CMD_PASS, true);
    WireButton(Seek("btn_hint"), CMD_HINT, true);
    WireButton(Seek("btn_sortcount"), CMD_SORTCOUNT, false);
    WireButton(Seek("btn_sortvalue"), CMD_SORTVALUE, false);
    // One sort button shows at a time, offering the other order: the hand starts sorted by value,
    // so the count button is shown.
    Show(Seek("btn_sortcount"), true);
    Show(Seek("btn_sortvalue"), false);
    Show(Seek("Btns_CardSort"), false);
}

void WLDJTScene::InitPlayersPanel() {
    WireButton(Seek("btn_ready"), CMD_READY, true);
    Show(Seek("btn_ready"), false);
    BindRoundBoard(m_pLayout);
    gx::Node* first = Seek("board_firstscore");
    Show(first, false);
    for (int i = 0; i < 3; ++i)
        SetText(Seek(first, Format("num_firstscore%d", i)), "0");

    gx::Node* choice = Seek("node_typechoice");
    Show(choice, false);
    if (auto* board = dynamic_cast<gx::ui::Widget*>(Seek(choice, "board_typechoice")))
        board->setSwallowTouches(true);
    for (int j = 0; j < 3; ++j) {
        OnTouchEnd(Seek(choice, Format("board_cardtype%d", j)), [this, j] {
            PlaySound(BaseLayer::kButtonSound);
            OnCardTypeChoiceClick(j);
        });
        if (gx::Node* row = Seek(choice, Format("node_cards%d", j))) row->removeAllChildren();
    }

    for (int v = 0; v < m_Shape.players; ++v) {
        m_pPlayer[v] = Seek(Format("Player%d", v).c_str());
        gx::Node* p = m_pPlayer[v];
        for (const char* name : {"nick", "icon_coin", "num_coin", "score_get", "icon_ready", "icon_pass",
                                 "hint_order", "board_trustee", "node_510k", "bg_timer"})
            Show(Seek(p, name), false);
        SetText(Seek(p, "nick"), "");
        SetText(Seek(p, "num_coin"), "0");
        SetText(Seek(p, "score_get"), "0");
        if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(p, "img_head"))) head->setTouchEnabled(false);
        Show(Seek(p, "img_head"), true);
        if (gx::Node* head = Seek(p, "btn_head")) {
            head->setTag(v);
            OnTouchEnd(head, [this, v] { OnButtonInvite(v); });
        }
        RememberCounters(v);
        // View 0 is the own seat, whose cards lie in the hand panel, so only the others get a
        // count and a card back.
        if (v > 0) {
            SetText(Seek(p, "num_cardleft"), "0");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
    }
}

void WLDJTScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((m_strFolder + "background.mp3").c_str(), true);
}

void WLDJTScene::onExit() {
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void WLDJTScene::ResetPlayerPanel(int view) {
    // Clears what one game leaves on a seat. Nick, head, coins and the ready icon belong to the
    // user and are kept.
    gx::Node* p = PlayerPanel(view);
    if (gx::Node* out = OutArea(view)) out->removeAllChildren();
    if (gx::Node* left = LeftArea(view)) left->removeAllChildren();
    for (const char* name : {"hint_order", "board_trustee", "icon_pass"})
        Show(Seek(p, name), false);
    SetText(Seek(p, "score_get"), "0");
    Show(Seek(p, "score_get"), false);
    if (view > 0) {
        SetText(Seek(p, "num_cardleft"), "0");
        Show(Seek(p, "num_cardleft"), false);
        Show(Seek(p, "cardback"), false);
    }
    Show(Seek(p, "node_510k"), false);
    HideCounters(view, true);
}

// Clears the screen; the matching fields are cleared by ResetData, and ResetTable and
// EventUserReady run both.
void WLDJTScene::ResetUI() {
    gx::Node* first = Seek("board_firstscore");
    Show(first, false);
    for (int i = 0; i < 3; ++i)
        SetText(Seek(first, Format("num_firstscore%d", i)), "0");
    Show(Seek("btn_sortcount"), true);
    Show(Seek("btn_sortvalue"), false);
    Show(Seek("Btns_CardSort"), false);
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    ClearTypeChoiceBoard();
    for (const char* name : {"board_dispatch", "board_draw"}) {
        gx::Node* n = Seek(name);
        if (n) {
            n->stopAllActions();
            // Only the cards go: the seats' targets ("toPos%d") are the layout's, for every deal.
            std::vector<gx::Node*> cards;
            // Collected first and removed afterwards, since removeFromParent changes the child
            // list this loop is walking.
            for (gx::Node* c : n->getChildren())
                if (dynamic_cast<WLDJTPoker*>(c)) cards.push_back(c);
            for (gx::Node* c : cards)
                c->removeFromParent();
        }
        Show(n, false);
    }
    if (gx::Node* f = Seek("FriendCards")) f->removeAllChildren();
    for (int v = 0; v < m_Shape.players; ++v)
        ResetPlayerPanel(v);
    if (m_pHand) m_pHand->SetCardDate(nullptr, 0);
    HidePlayButtons();
    Show(Seek("Panel_Trustee"), false);
    ResetBalancePanel();
}

// The head clock closes first because its timer is found through m_wClockChair, which ResetData
// does not clear. The ready button is hidden here, as ResetUI does not touch it.
void WLDJTScene::ResetTable() {
    CloseAllHeadClocks();
    CloseBalanceClock();
    // Seats swapped after the draw go back where they stood, each filled with its user, as the deal
    // would put them.
    RefreshPlayerView();
    ResetData();
    ResetUI();
    Show(Seek("btn_ready"), false);
}

// Returns the fields of one game to their start. Game status, room scores, the settings in
// m_Clocks and m_nOutSeconds outlive it, and a running head clock goes on, so callers that need it
// gone close it first.
void WLDJTScene::ResetData() {
    for (const char* key : {"djt_draw", "djt_deal", "djt_hand", "djt_first_order"})
        unschedule(key);
    if (m_pHand && m_pHand->Panel()) m_pHand->Panel()->stopAllActions();
    m_nPhase = djt::kPhaseNone;
    m_wCurrentUser = m_wFirstFinisher = m_wDrawServing = m_wFaceUpChair = m_wDealServing = kNoChair;
    // The ready countdown keeps its remainder in m_nReadyLeft when its clock is closed; here it
    // gets the full time back.
    m_nReadyLeft = m_Clocks.readySeconds;
    m_nResultLeft = m_Clocks.resultSeconds;
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbTurnCount = m_cbTurnType = 0;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_cbFriendCount = 0;
    std::fill(std::begin(m_nPoints), std::end(m_nPoints), 0);
    m_Draw = {};
    m_nDrawServed = 0;
    m_cbFaceUpCard = 0;
    m_nFaceUpIndex = m_nDeckDealt = m_nHandShown = 0;
    ClearHints();
    m_nHintIndex = 0;
    m_nBombsInTurn = 0;
    m_nSortMode = kSortByValue;
    for (auto& pair : m_nSwap)
        pair[0] = pair[1] = -1;
}

// ---------------------------------------------------------------------------------------------------
// Users

void WLDJTScene::EventUserEnter(int nChairID) {
    if (SeatEntered(nChairID, true)) m_nPhase = djt::kPhaseReady;
}

void WLDJTScene::EventUserReady(int nChairID, bool) {
    // During play a ready event changes nothing, so the reset below cannot disturb a running game.
    if (m_cbGameStatus == djt::kStatusPlay) return;
    const int view = ViewOf(nChairID);
    if (view < 0) return;
    if (IsMyChair(nChairID)) {
        Show(Seek("btn_ready"), false);
        m_nPhase = djt::kPhaseReady;
        CloseReadyClock();
        gx::Node* result = Seek("Panel_Result2");
        // A looker who still has the result open gets a cleared table once the watched chair is
        // ready. The countdown stops first so it does not tick on over the empty table.
        if (IsLooker() && result && result->isVisible()) {
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
    }
    Show(Seek(m_pPlayer[view], "icon_ready"), true);
}

void WLDJTScene::OnButtonInvite(int view) { InviteOrShow(view, false); }

void WLDJTScene::updateLookonState(bool bAllowed) {
    m_bLookonMaySee = bAllowed;
    if (m_cbHandCount == 0 || !m_pHand) return;
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_pHand->SetCardBack(m_cbHandCount);
        return;
    }
    // Sorted in a copy: m_cbHandCards keeps its order, and only the panel gets the new one.
    uint8_t shown[djt::kMaxHand];
    std::memcpy(shown, m_cbHandCards, sizeof shown);
    if (m_cbHandCount > 2)
        m_pLogic->SortCardListCount(shown, m_cbHandCount);
    else
        m_pLogic->SortCardListDescend(shown, m_cbHandCount);
    m_pHand->SetCardDate(shown, m_cbHandCount);
    m_pHand->ShowEachSameCardCount();
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void WLDJTScene::StartHeadClock(Clock kind, int32_t chair, int left, int total, bool warnAtStart) {
    // An earlier clock is not closed here and m_pClockRing would be overwritten, so
    // SetReadyWaitClock and SetOutCardClock call CloseAllHeadClocks first. A chair without a view
    // starts nothing.
    const int view = ViewOf(chair);
    if (view < 0) return;
    m_eClock = kind;
    m_wClockChair = chair;
    m_nClockLeft = left;
    m_nClockTotal = total;
    gx::Node* head = Seek(PlayerPanel(view), "img_head");
    m_pClockRing = MakeClockRing("ring_clock", warnAtStart);
    // Share of the full time still left: 12 of 30 seconds start the ring at 40. More seconds than
    // the total are held at 100, and a total of 0 also gives a full ring.
    const float start = total > 0 ? std::min(100.f, 100.f * left / total) : 100.f;
    m_pClockRing->setPercentage(start);
    if (head && head->getParent()) {
        m_pClockRing->setPosition(head->getPosition());
        head->getParent()->addChild(m_pClockRing, 5);
        // The ring drains by itself over the seconds left, while the digits follow the scheduled
        // tick; the floor of 0 keeps a negative time out of the duration.
        m_pClockRing->runAction(
            gx::ProgressFromTo::create(static_cast<float>(std::max(left, 0)), start, 0.f));
    }
    gx::Node* timer = Seek(head, "bg_timer");
    Show(timer, true);
    TickClock(nullptr, timer, left, warnAtStart);
    schedule([this](float) { OnHeadClockTick(); }, 1.f, kClockKey);
}

// A ready clock that runs out leaves the game through the frame; a turn clock is only taken down.
// From 3 left, the ready clock exits on the third tick, when it reaches 0; the turn clock shows 0
// for a second and closes on the fourth.
void WLDJTScene::OnHeadClockTick() {
    if (m_eClock == CLOCK_NONE) return;
    // Kept in a local because CloseAllHeadClocks sets m_eClock to CLOCK_NONE before the exit is
    // decided.
    const bool ready = m_eClock == CLOCK_READY;
    // A turn clock also ends when nobody has the turn any more.
    if (m_nClockLeft <= 0 || (!ready && m_wCurrentUser == kNoChair)) {
        CloseAllHeadClocks();
        if (ready && m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    --m_nClockLeft;
    // Saved so that a ready clock closed and started again goes on from here: 15 seconds closed
    // after 4 ticks resume at 11, unless ResetData ran between.
    if (ready) m_nReadyLeft = m_nClockLeft;
    TickClock(m_pClockRing, Seek(PlayerPanel(ViewOf(m_wClockChair)), "bg_timer"), m_nClockLeft, m_nClockLeft <= 5);
    if (ready && m_nClockLeft <= 0) {
        CloseAllHeadClocks();
        if (m_pFrame) m_pFrame->ExitGame(false);
    }
}

// Also called with no clock running, hence the test of the ring. The timer is hidden while
// m_wClockChair still names its seat; clearing the chair first would leave the digits on screen.
void WLDJTScene::CloseAllHeadClocks() {
    unschedule(kClockKey);
    if (m_pClockRing) m_pClockRing->removeFromParent();
    m_pClockRing = nullptr;
    Show(Seek(PlayerPanel(ViewOf(m_wClockChair)), "bg_timer"), false);
    m_eClock = CLOCK_NONE;
    m_wClockChair = kNoChair;
    m_nClockLeft = 0;
}

// Asking again while the ready clock runs does not restart it, and a looker gets none here.
void WLDJTScene::SetReadyWaitClock() {
    if (IsLooker() || m_eClock == CLOCK_READY) return;
    CloseAllHeadClocks();
    // The ready clock starts in its calm colours whatever the seconds left.
    StartHeadClock(CLOCK_READY, MyChair(), m_nReadyLeft, m_Clocks.readySeconds, false);
}

void WLDJTScene::CloseReadyClock() {
    if (m_eClock == CLOCK_READY) CloseAllHeadClocks();
}

// The last clock goes even when the new turn has no seconds to show. Seconds left and full time
// are passed separately, so a turn joined midway starts with a partly drained ring.
void WLDJTScene::SetOutCardClock() {
    CloseAllHeadClocks();
    if (m_nOutSeconds <= 0) return;
    StartHeadClock(CLOCK_OUTCARD, m_wCurrentUser, m_nOutSeconds, m_Clocks.outSeconds, m_nOutSeconds <= 5);
}

void WLDJTScene::CloseOutCardClock() {
    if (m_eClock == CLOCK_OUTCARD) CloseAllHeadClocks();
}

void WLDJTScene::CloseBalanceClock() {
    unschedule(kResultClockKey);
    m_bResultClock = false;
}

// At most one of the first two calls acts, as m_eClock holds a single kind.
void WLDJTScene::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// Stops an earlier countdown first, so repeated calls leave one schedule running. It goes on from
// m_nResultLeft, not the full time, and writes that number before the first tick.
void WLDJTScene::StartBalanceClock() {
    CloseBalanceClock();
    m_bResultClock = true;
    SetText(Seek(Seek("Panel_Result2"), "count_down"), std::to_string(m_nResultLeft));
    schedule([this](float) { OnBalanceClock(); }, 1.f, kResultClockKey);
}
