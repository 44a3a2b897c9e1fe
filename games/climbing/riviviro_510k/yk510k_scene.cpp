// The skeleton of the 510K table: building the screen, seats and users, the frame's anchors, clocks and
// the resets between games.
#include "games/climbing/riviviro_510k/yk510k_scene.h"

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

constexpr const char* kLayoutFile = "510KScene.csb";

} // namespace

YK510KScene::YK510KScene() : ClimbingTable(kFolder) {}
YK510KScene::~YK510KScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

void YK510KScene::WireButton(gx::Node* node, int command, bool clickSound) {
    // A node that is missing from the layout or is no widget is skipped quietly, so the table
    // still builds without that button.
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTag(command);
    widget->setTouchEnabled(true);
    // The listener holds the scene weakly: a tap that arrives after the scene is gone finds null
    // and does nothing.
    gx::WeakRef<YK510KScene> self(this);
    widget->addTouchEventListener([self, clickSound](gx::Ref* sender, gx::ui::TouchEventType type) {
        YK510KScene* scene = self.get();
        auto* button = dynamic_cast<gx::Node*>(sender);
        if (!scene || !button || type != gx::ui::TouchEventType::ENDED) return;
        if (clickSound) scene->PlaySound(BaseLayer::kButtonSound);
        // The tag, not the bound command: the pry buttons change their command for the banker.
        scene->DoCommand(button->getTag());
    });
}

// A looker has a chair too, the one being watched, so the chair alone does not prove that this
// user plays.
bool YK510KScene::IsSeated() const { return !IsLooker() && MyChair() != kNoChair; }

// ---------------------------------------------------------------------------------------------------
// Building the table

bool YK510KScene::InitUI() {
    setKeyboardEnabled(true);
    m_cbGameStatus = k510::kStatusFree;
    // Seek finds nodes inside the loaded layout, so this comes before the wiring. On failure
    // InitUI stops here, with nothing added to the scene.
    if (!LoadLayout(kLayoutFile)) return false;
    addChild(m_pLayout);
    SetTouchable(Seek("Panel_Bg"), false);

    // Card boards.
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("board_dispatch"), false);
    m_pHandPanel = dynamic_cast<gx::ui::Layout*>(Seek("HandCards"));
    m_Hand.SetCardContrlUI(m_pHandPanel);
    Show(Seek("Btns_CardShot"), false);
    WireButton(Seek("btn_out"), CMD_OUT);
    WireButton(Seek("btn_pass"), CMD_PASS);
    WireButton(Seek("btn_hint"), CMD_HINT);
    // The two sort buttons pass false and so stay without the click sound.
    WireButton(Seek("btn_sorttype"), CMD_SORTTYPE, false);
    WireButton(Seek("btn_sortvalue"), CMD_SORTVALUE, false);
    Show(Seek("btn_sorttype"), false);
    // Agrees with kSortByType, which ResetData sets below: the button on view is the one for the
    // other order.
    Show(Seek("btn_sortvalue"), true);
    Show(Seek("Btns_CardSort"), false);

    // Rob-banker panel.
    WireButton(Seek("btn_pry"), CMD_PRY);
    WireButton(Seek("btn_nopry"), CMD_NOPRY);
    Show(Seek("node_prybtns"), false);
    WireButton(Seek("btn_lightplay"), CMD_LIGHTPLAY);
    WireButton(Seek("btn_cancel"), CMD_CANCEL);
    Show(Seek("node_lightplaybtns"), false);
    WireButton(Seek("btn_lightcard"), CMD_LIGHTCARD);
    Show(Seek("btn_lightcard"), false);
    SetEnabled(Seek("btn_lightcard"), false);
    ClearNoPryIcons();

    // Players.
    WireButton(Seek("btn_ready"), CMD_READY);
    Show(Seek("btn_ready"), false);
    WireButton(Seek("btn_showpryedbombs"), CMD_SHOW_PRYED);
    Show(Seek("btn_showpryedbombs"), false);
    SetTouchable(Seek("btn_showpryedbombs"), false);
    Show(Seek("board_pryedbombs"), false);
    gx::Node* pryBoard = Seek("board_pryedbombs");
    for (int v = 0; v < kViews; ++v) {
        // The panels are looked up once and kept by view. The resets, user events and clocks reach
        // a player's widgets through this array, so it has to be filled before any of them runs.
        m_pPlayer[v] = Seek(Format("Player%d", v).c_str());
        gx::Node* p = m_pPlayer[v];
        SetText(Seek(pryBoard, Format("player%d", v).c_str()), "");
        if (gx::Node* row = Seek(pryBoard, Format("prybomb%d", v).c_str())) row->removeAllChildren();
        for (const char* name : {"nick", "icon_coin", "icon_banker", "icon_dogleg", "icon_ready", "icon_pass",
                                 "hint_order", "board_trustee", "score_get", "node_510k", "bg_timer"})
            Show(Seek(p, name), false);
        SetText(Seek(p, "score_get"), "0");
        SetTouchable(Seek(p, "img_head"), false);
        if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(p, "btn_head"))) {
            // Here the tag is the view, not a command; a tap on a head goes to DoHead and never
            // passes through DoCommand.
            head->setTag(v);
            head->setTouchEnabled(true);
            gx::WeakRef<YK510KScene> self(this);
            head->addTouchEventListener([self, v](gx::Ref*, gx::ui::TouchEventType type) {
                YK510KScene* scene = self.get();
                if (!scene || type != gx::ui::TouchEventType::ENDED) return;
                scene->PlaySound(BaseLayer::kButtonSound);
                scene->DoHead(v);
            });
        }
        RememberCounters(v);
        // View 0 is the own seat, whose cards lie open in the hand panel; the card back and the
        // number of cards left belong to the other views.
        if (v > 0) {
            SetText(Seek(p, "num_cardleft"), "0");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
    }
    gx::Node* gamble = Seek("board_gambleInfo");
    Show(gamble, false);
    for (const char* word : {"word_lightplay", "word_darkplay", "word_jokerL", "word_jokerS"})
        Show(Seek(gamble, word), false);
    SetText(Seek(gamble, "light_num"), "");
    SetText(Seek(gamble, "nick_banker"), "");
    SetText(Seek(gamble, "nick_dogleg"), "");
    SetText(Seek(gamble, "num_multiple"), "1");
    for (int i = 0; i < 3; ++i)
        SetText(Seek(gamble, Format("num_firstscore%d", i).c_str()), "0");

    if (auto* trustee = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Trustee"))) {
        trustee->setTouchEnabled(true);
        // While the panel is up it keeps touches from reaching the table beneath it.
        trustee->setSwallowTouches(true);
        gx::WeakRef<YK510KScene> self(this);
        trustee->addTouchEventListener([self](gx::Ref*, gx::ui::TouchEventType type) {
            YK510KScene* scene = self.get();
            if (!scene || type != gx::ui::TouchEventType::ENDED || !scene->m_pFrame) return;
            // The message is a single zero byte. The listener does not hide the panel itself, so a
            // tap alone changes nothing on the screen.
            uint8_t zero = 0;
            scene->m_pFrame->SendData(k510::kMainGame, k510::SUB_C_TRUSTEE, &zero, 1);
        });
        trustee->setVisible(false);
    }

    if (m_pHandPanel) {
        ForwardTouches(m_pHandPanel);
    }

    ResetData();
    InitBalancePanel();
    return true;
}

void YK510KScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((std::string(kFolder) + "bg_music.mp3").c_str(), true);
}

void YK510KScene::onExit() {
    // The head clock and the balance clock are stopped before the base leaves, so no tick reaches
    // a table that is off the screen.
    CloseAllClocks();
    StopBalanceClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void YK510KScene::ResetUI() {
    // Clears what is drawn, while the cards and chairs behind it are cleared by ResetData; callers
    // that start afresh run both. The ready button, the trustee panel and the banker icons are
    // left as they are, and ResetTable takes care of those.
    m_Hand.SetCardDate(nullptr, 0, 0);
    // The hand panel hides when the own cards run out; the next game deals into it again.
    Show(Seek("HandCards"), true);
    for (const char* name :
         {"node_prybtns", "node_lightplaybtns", "btn_lightcard", "nodeTurnScore", "board_pryedbombs",
          "btn_showpryedbombs", "Btns_CardSort", "Btns_CardShot", "board_dispatch"})
        Show(Seek(name), false);
    // Kept in step with board_pryedbombs, which the loop above has just hidden.
    m_bPryBoardShown = false;
    gx::Node* gamble = Seek("board_gambleInfo");
    Show(gamble, false);
    for (const char* word : {"word_lightplay", "word_darkplay", "word_jokerL", "word_jokerS"})
        Show(Seek(gamble, word), false);
    // The colour of the last light card goes with it: the board shows the layout's own picture.
    LoadPicture(Seek(gamble, "light_color"), std::string(kFolder) + "lightcolor0.png");
    Show(Seek(gamble, "light_color"), true);
    Show(Seek(gamble, "board_lightcard"), true);
    SetText(Seek(gamble, "light_num"), "");
    SetText(Seek(gamble, "nick_banker"), "");
    SetText(Seek(gamble, "nick_dogleg"), "");
    SetText(Seek(gamble, "num_multiple"), "1");
    for (int i = 0; i < 3; ++i)
        SetText(Seek(gamble, Format("num_firstscore%d", i).c_str()), "0");
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("btn_sorttype"), false);
    Show(Seek("btn_sortvalue"), true);
    if (gx::Node* deck = Seek("board_dispatch")) deck->removeAllChildren();
    gx::Node* pryBoard = Seek("board_pryedbombs");
    for (int v = 0; v < kViews; ++v) {
        if (gx::Node* row = Seek(pryBoard, Format("prybomb%d", v).c_str())) row->removeAllChildren();
        if (gx::Node* out = Seek(Format("OutCards%d", v).c_str())) out->removeAllChildren();
        if (gx::Node* left = Seek(Format("LeftCards%d", v).c_str())) left->removeAllChildren();
        gx::Node* p = m_pPlayer[v];
        for (const char* name : {"hint_order", "board_trustee", "score_get", "icon_dogleg", "icon_pass",
                                 "num_cardleft", "cardback", "node_510k"})
            Show(Seek(p, name), false);
        SetText(Seek(p, "score_get"), "0");
        SetText(Seek(p, "num_cardleft"), "0");
        HideCounters(v, false);
    }
    ClearNoPryIcons();
    ResetBalancePanel();
}

void YK510KScene::ResetData() {
    // Timed steps left over from the last game are cancelled first, so that none of them runs on
    // the cleared fields. The game status and the clock settings are not touched here and carry
    // over into the next game.
    unschedule("k510_deal");
    unschedule("k510_hand");
    unschedule("k510_finish");
    unschedule("k510_jump");
    m_nPhase = k510::kPhaseNone;
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbTurnCount = 0;
    ClearHints();
    m_PryRecord = {};
    for (auto& show : m_PryShows)
        show = {};
    // Seventeen entries: 0 to 15 go by logic value, and 16 stands for the jokers.
    std::fill(std::begin(m_bPriedByOthers), std::end(m_bPriedByOthers), false);
    m_cbLightCard = 0;
    // Chair 0 is a real seat, so "nobody" has to be kNoChair and not zero.
    m_wBanker = m_wDogleg = m_wShownBanker = kNoChair;
    m_wCurrentPry = m_wCurrentOut = m_wFirstOut = m_wLightHolder = kNoChair;
    std::fill(std::begin(m_nCollected), std::end(m_nCollected), 0);
    m_nBombsThisTrick = 0;
    m_cbSortMode = kSortByType;
    m_cbDealCount = 0;
    m_nDeckDealt = m_nHandDealt = 0;
    // Reloaded from the settings, so a balance time other than the default holds for the next game
    // as well.
    m_nBalanceLeft = m_nSettings[k510::kClockBalance];
}

void YK510KScene::ResetTable() {
    // Both clocks stop before the fields are cleared; ResetData itself reloads the balance seconds
    // but leaves the running clocks alone.
    CloseAllClocks();
    StopBalanceClock();
    ResetUI();
    ResetData();
    // The effects end with their sequences, which no longer run.
    gx::Node* players = Seek("Panel_Players");
    // getChildByName hands back one node at a time, so the loop goes on until no effect of that
    // name is left, even if several were started. Without the players panel it ends at once.
    for (const char* name : {"ani_lightplay", "ani_darkplay", "ani_doglegword"})
        while (gx::Node* n = players ? players->getChildByName(name) : nullptr) n->removeFromParent();
    for (int v = 0; v < kViews; ++v) {
        gx::Node* icon = Seek(m_pPlayer[v], "icon_dogleg");
        // The dogleg effect is searched for beside the icon, under the same parent, and not inside
        // it.
        gx::Node* holder = icon ? icon->getParent() : nullptr;
        while (gx::Node* n = holder ? holder->getChildByName("ani_dogleg") : nullptr) n->removeFromParent();
        Show(Seek(m_pPlayer[v], "icon_banker"), false);
    }
    gx::Node* out = Seek("OutCards0");
    // Bomb effects are looked for in the parent of the out-card area, so one search there is
    // enough and the views need no loop.
    gx::Node* areas = out ? out->getParent() : nullptr;
    while (gx::Node* n = areas ? areas->getChildByName("ani_bomb") : nullptr) n->removeFromParent();
    Show(Seek("Panel_Trustee"), false);
    Show(Seek("btn_ready"), false);
    m_Hand.UnSelecteAllCard();
    // A finger still down from before must not go on selecting cards in the new hand.
    m_bTouching = m_bHasStart = false;
    m_bBalanceShownToLooker = false;
}

void YK510KScene::ClearHead() {
    for (int v = 0; v < kViews; ++v) {
        Show(Seek(m_pPlayer[v], "icon_banker"), false);
        // The own seat loses just the banker icon; its name, coins and picture stay.
        if (v == 0) continue;
        for (const char* name : {"nick", "icon_coin", "icon_ready"})
            Show(Seek(m_pPlayer[v], name), false);
        SetText(Seek(m_pPlayer[v], "nick"), "");
        LoadPicture(Seek(m_pPlayer[v], "img_head"), std::string(kFolder) + "img_head.png");
    }
}

// ---------------------------------------------------------------------------------------------------
// Users

void YK510KScene::EventUserEnter(int nChairID) {
    if (SeatEntered(nChairID)) m_nPhase = k510::kPhaseReady;
}

void YK510KScene::EventUserLeave(int nChairID) {
    SeatLeft(nChairID,
             {"num_cardleft", "cardback", "icon_coin", "nick", "icon_ready", "score_get", "node_510k"});
    // The banker icon goes from all views, not only from the one that was left, because the banker
    // is forgotten along with it.
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_banker"), false);
    m_wBanker = m_wShownBanker = kNoChair;
    m_bBalanceShownToLooker = false;
}

void YK510KScene::EventUserReady(int nChairID, bool) {
    // During play a late ready message must not bring the ready icon back onto the table.
    if (m_cbGameStatus == k510::kStatusPlay) return;
    const int view = ViewOf(nChairID);
    if (view < 0) return;
    if (IsMyChair(nChairID)) {
        Show(Seek("btn_ready"), false);
        m_nPhase = k510::kPhaseReady;
        CloseClock(CLOCK_READY);
        gx::Node* balance = Seek("Panel_Balance");
        // A looker whose watched player readies up while the balance is showing gets the table
        // cleared here. ResetData also puts the phase back to kPhaseNone, so the kPhaseReady set
        // above does not last in this case.
        if (IsLooker() && balance && balance->isVisible()) {
            StopBalanceClock();
            ResetUI();
            ResetData();
        }
    }
    Show(Seek(m_pPlayer[view], "icon_ready"), true);
}

// ---------------------------------------------------------------------------------------------------
// What lookers may see

void YK510KScene::updateLookonState(bool bAllowed) {
    // Stored even when the hand is empty, so the permission is already known when cards arrive.
    m_bLookonMaySee = bAllowed;
    if (m_cbHandCount == 0) return;
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        // The looker sees as many backs as there are cards, and the real cards stay in
        // m_cbHandCards. A later permission can therefore turn them over without a new message.
        m_Hand.SetCardBack(m_cbHandCount);
        return;
    }
    if (m_cbHandCount > 2)
        m_GameLogic.SortCardListByCardType(m_cbHandCards, m_cbHandCount);
    else
        m_GameLogic.SortCardListDescend(m_cbHandCards, m_cbHandCount);
    m_Hand.SetCardDate(m_cbHandCards, m_cbHandCount, 0);
    m_Hand.ShowEachSameCardCount();
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void YK510KScene::StartClock(Clock clock, int32_t chair, int seconds) {
    // One clock runs at a time on the whole table. The old one is closed before the checks, so a
    // call with an unknown chair or zero seconds still ends it.
    CloseAllClocks();
    if (clock == CLOCK_READY && IsLooker()) return;
    const int view = ViewOf(chair);
    if (view < 0 || seconds <= 0) return;
    // Indexed by the clock's number, so the order must follow the Clock enum from CLOCK_READY to
    // CLOCK_OUTCARD. CLOCK_NONE is -1 and must not be passed in.
    static const int kSettingOf[] = {k510::kClockReady, k510::kClockPry, k510::kClockLightPlay,
                                     k510::kClockLightCard, k510::kClockOutCard};
    m_eClock = clock;
    m_wClockChair = chair;
    m_nClockLeft = seconds;
    m_nClockFull = m_nSettings[kSettingOf[clock]];
    const bool warn = clock != CLOCK_READY && seconds <= 5;
    gx::Node* head = Seek(m_pPlayer[view], "img_head");
    if (head && head->getParent()) {
        m_pClockRing = MakeClockRing(kClockTag, warn);
        m_pClockRing->setPosition(head->getPosition());
        // After a reconnection less than the full time may be left: 5 of 20 seconds starts the
        // ring at 25 percent, and it then runs to 0 in those 5 seconds. More seconds than the
        // setting are capped at 100, and a setting of 0 gives a full ring instead of a division by
        // zero.
        const float start = m_nClockFull > 0 ? std::min(100.f, 100.f * seconds / m_nClockFull) : 100.f;
        m_pClockRing->setPercentage(start);
        head->getParent()->addChild(m_pClockRing, 5);
        m_pClockRing->runAction(gx::ProgressFromTo::create(static_cast<float>(seconds), start, 0.f));
    }
    gx::Node* timer = Seek(m_pPlayer[view], "bg_timer");
    Show(timer, true);
    TickClock(nullptr, timer, seconds, warn);
    // The first tick comes after one second, and the full number is already on show. With 15
    // seconds the clock ends on the fifteenth tick. CloseAllClocks cancels the timer by this same
    // key.
    schedule([this](float) { OnClockTick(); }, 1.f, kClockTag);
}

void YK510KScene::OnClockTick() {
    if (m_eClock == CLOCK_NONE) return;
    --m_nClockLeft;
    const int view = ViewOf(m_wClockChair);
    gx::Node* timer = Seek(PlayerPanel(view), "bg_timer");
    if (m_nClockLeft <= 0) {
        // Remembered first, because CloseAllClocks sets m_eClock to CLOCK_NONE.
        const Clock ended = m_eClock;
        CloseAllClocks();
        // Only the ready clock has a consequence here: the player leaves the game. When any other
        // clock runs out it just disappears, and this method sends nothing for the player.
        if (ended == CLOCK_READY && m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    const bool warn = m_nClockLeft <= 5;
    TickClock(m_pClockRing, timer, m_nClockLeft, warn);
}

void YK510KScene::CloseClock(Clock clock) {
    // Closes only the clock it is asked for, so a late call for the ready clock cannot stop one
    // that has since started for a turn.
    if (m_eClock == clock) CloseAllClocks();
}

void YK510KScene::CloseAllClocks() {
    unschedule(kClockTag);
    if (m_pClockRing) m_pClockRing->removeFromParent();
    // The pointer is cleared along with the node, because OnClockTick passes it on and the next
    // close would otherwise use a removed ring.
    m_pClockRing = nullptr;
    // The view comes from m_wClockChair, so the timer has to be hidden before the chair is reset
    // below.
    const int view = ViewOf(m_wClockChair);
    Show(Seek(PlayerPanel(view), "bg_timer"), false);
    m_eClock = CLOCK_NONE;
    m_wClockChair = kNoChair;
    m_nClockLeft = 0;
}
