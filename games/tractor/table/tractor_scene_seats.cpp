// Seats, users, look-on, the table buttons and the ring-and-number clocks.
#include <algorithm>
#include <cstdio>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

// The slot nodes on board_outscorecards are named by row and column from 0, so these sizes give
// card0_0 to card3_5.
constexpr int kScoreCardRows = 4;
constexpr int kScoreCardSlots = 6;

// The three-deck table keeps its heart-five marks by side and its grab-bottom result on the boards.
const char* const kSideMarks[] = {"bankerBreakHeart5_0", "bankerBreakHeart5_1", "plyerBreakHeart5_0",
                                  "plyerBreakHeart5_1"};
// Children of node_grabbottom, which HideSideMarks hides one by one along with the parent, so
// showing the parent again does not bring back old parts.
const char* const kGrabParts[] = {"num_grabscore", "word_grabscore", "word_grabbottom", "word_holdbottom"};

// Marks hidden when the panel is built and again on reset. icon_ready is not in the list, so
// ResetPlayersPanel leaves the ready icons as they stand.
const char* const kSeatMarks[] = {"plus_color", "icon_banker",   "board_trustee",
                                  "bg_timer",   "breakHeart5_0", "breakHeart5_1"};

// Below a million the score is written in plain digits: 999999 stays "999999", while 1000000 goes
// to TransformToWan. A negative score of whatever size passes the first test and also stays in
// plain digits.
std::string ScoreText(long long score) {
    if (score < 1000000) return std::to_string(score);
    return TransformToWan(score);
}

} // namespace

// The number goes back to "0" before hiding, so a later show does not start from the last hand's
// gain. The cast skips the text change when the node is no TextAtlas, but the node is hidden
// either way.
void TractorTableScene::ResetGetScore(gx::Node* seat) {
    gx::Node* node = Seek(seat, "get_score");
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setProperty("0", Picture("num_getScore.png"), 22, 29, "+");
    Show(node, false);
}

// Works from m_pGamble and m_pPlayers, so InitPlayersPanel must have set both before this runs.
void TractorTableScene::HideSideMarks() {
    gx::Node* gamble = m_pGamble;
    for (const char* name : kSideMarks)
        HideHeartMark(Seek(gamble, name));
    Show(Seek(m_pPlayers, "btn_xianshang"), false);
    gx::Node* grab = Seek(m_pPlayers, "node_grabbottom");
    Show(grab, false);
    for (const char* name : kGrabParts)
        Show(Seek(grab, name), false);
}

// Works in a fixed order: find the panel, then the seats, then the clock parts beneath them, and
// after that set the starting texts, visibility and touch handlers. The node pointers stored here
// are used by the resets and clocks later.
void TractorTableScene::InitPlayersPanel() {
    m_pPlayers = Seek("Panel_Players");
    m_pGamble = Seek(m_pPlayers, "board_gambleInfo");
    // The index follows the node names, 1 to 3, so slot 0 is not filled here.
    for (int i = 1; i <= 3; ++i)
        m_pScorePointer[i] = Seek(m_pGamble, Format("btn_showscorecards%d", i).c_str());
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(m_pPlayers)) panel->setSwallowTouches(false);
    // Views beyond the chair count are set to null, so loops over kMaxViews must allow for empty
    // slots, as ClockPartsOf does.
    for (int v = 0; v < kMaxViews; ++v)
        m_pSeat[v] = v < m_nChairCount ? Seek(m_pPlayers, Format("player%d", v).c_str()) : nullptr;
    // Looks up nodes under the seats, so it has to follow the loop that fills m_pSeat.
    BindClockParts();

    for (int v = 0; v < m_nChairCount; ++v) {
        gx::Node* seat = m_pSeat[v];
        ResetGetScore(seat);
        Show(Seek(seat, "icon_coin"), false);
        SetText(Seek(seat, "num_coin"), "0");
        Show(Seek(seat, "num_coin"), false);
        SetText(Seek(seat, "nick"), "");
        Show(Seek(seat, "nick"), false);
        Show(Seek(seat, "icon_ready"), false);
        for (const char* mark : kSeatMarks)
            Show(Seek(seat, mark), false);
        // The picture gives up its touches because btn_head takes them for the seat.
        SetTouchable(Seek(seat, "img_head"), false);
        if (gx::Node* head = Seek(seat, "btn_head")) {
            head->setTag(v);
            SetTouchable(head, true);
            // The view is captured by value, so each button keeps its own number after the loop
            // has moved on.
            OnTouchEnd(head, [this, v] { onButtonInvite(v); });
        }
    }

    for (const char* name :
         {"btn_ready", "btn_out", "btn_bottom", "btn_lastturn", "board_hintscorecards", "board_gambleInfo",
          "btn_showscorecards", "board_bottom", "board_lastturn", "board_outscorecards"})
        Show(Seek(m_pPlayers, name), false);
    // Must come after the loop above, which hides btn_ready along with the rest. A looker does not
    // get the button, in line with OnReadyBtnClick, which sends nothing for him.
    if (m_Settings.readyClockOnEnter && !IsLookon()) Show(Seek(m_pPlayers, "btn_ready"), true);
    OnTouchEnd(Seek(m_pPlayers, "btn_ready"), [this] { OnReadyBtnClick(); });
    OnTouchEnd(Seek(m_pPlayers, "btn_bottom"), [this] { OnBottomBtnClick(); });
    OnTouchEnd(Seek(m_pPlayers, "btn_out"), [this] { OnOutBtnClick(); });
    OnTouchEnd(Seek(m_pPlayers, "btn_lastturn"), [this] { OnLastTurnBtnClick(); });
    OnTouchEnd(Seek(m_pPlayers, "btn_showscorecards"), [this] { OnShowScoreCardsBtnClick(); });

    gx::Node* gamble = m_pGamble;
    if (auto* board = dynamic_cast<gx::ui::Widget*>(gamble)) board->setSwallowTouches(false);
    // All three pointers open the same score card view as btn_showscorecards.
    for (int i = 1; i <= 3; ++i)
        OnTouchEnd(ScorePointer(i), [this] { OnShowScoreCardsBtnClick(); });
    SetText(Seek(gamble, "num_callscore"), "0");
    for (int i = 0; i < 3; ++i) {
        SetText(Seek(gamble, Format("num_bankerscore%d", i).c_str()), "0");
        SetText(Seek(gamble, Format("num_plyerscore%d", i).c_str()), "0");
    }
    if (m_Settings.gambleMarksHiddenAtBuild) {
        Show(Seek(gamble, "img_pluscolor"), false);
        for (int i = 1; i <= 3; ++i)
            Show(ScorePointer(i), false);
    }

    // A table without the friend-room board has none to look for.
    if (m_Settings.privateInfoBoard) {
        gx::Node* privateInfo = Seek(m_pPlayers, "board_privateinfo");
        Show(privateInfo, false);
        SetTouchable(privateInfo, false);
        // The round numbers start as hidden "1"s; SetCustomRuleUI later picks which of them to
        // show.
        for (const char* name : {"numRoundCur", "numRoundCur2", "numRoundTotal"}) {
            SetText(Seek(privateInfo, name), "1");
            Show(Seek(privateInfo, name), false);
        }
        for (const char* name : {"symbolDivide", "wordRound1", "wordRound2"})
            Show(Seek(privateInfo, name), false);
        SetText(Seek(privateInfo, "numTimeOutCard"), "15");
    }

    // updateLookonState switches this touch on or off according to whether looking on is allowed.
    SetTouchable(Seek(m_pPlayers, "btn_showscorecards"), false);
    HideSideMarks();
    // Unlike the panel and the gamble board, these boards keep touches to themselves, so a tap on
    // an open board does not reach what lies under it.
    for (const char* name : {"board_bottom", "board_lastturn", "board_outscorecards"})
        if (auto* board = dynamic_cast<gx::ui::Widget*>(Seek(m_pPlayers, name)))
            board->setSwallowTouches(true);
    gx::Node* scoreCards = Seek(m_pPlayers, "board_outscorecards");
    for (int r = 0; r < kScoreCardRows; ++r)
        for (int s = 0; s < kScoreCardSlots; ++s) {
            char name[32];
            std::snprintf(name, sizeof name, "card%d_%d", r, s);
            // The slots are kept so that ResetPlayersPanel can hide them without building names
            // and searching again.
            m_pScoreCardSlot[r][s] = Seek(scoreCards, name);
            Show(m_pScoreCardSlot[r][s], false);
        }
}

// Clears what a hand left on the table but keeps the people: nicknames, coins, head pictures and
// ready icons are not touched. Emptying a seat is the work of EmptySeat.
void TractorTableScene::ResetPlayersPanel() {
    if (m_pPlayers) m_pPlayers->setColor(gx::Color3B(255, 255, 255));
    if (m_pPlayers)
        while (m_pPlayers->getChildByTag(kTurnEffectTag))
            m_pPlayers->removeChildByTag(kTurnEffectTag);
    for (const char* name : {"btn_out", "btn_bottom", "btn_lastturn", "board_gambleInfo"})
        Show(Seek(m_pPlayers, name), false);
    gx::Node* gamble = m_pGamble;
    for (int i = 1; i <= 3; ++i)
        if (gx::Node* button = ScorePointer(i)) {
            // Actions are stopped before hiding, since one still running could change the button
            // again afterwards.
            button->stopAllActions();
            button->setVisible(false);
        }
    Show(Seek(gamble, "img_pluscolor"), false);
    SetText(Seek(gamble, "num_callscore"), "0");
    for (int i = 2; i >= 0; --i)
        SetText(Seek(gamble, Format("num_bankerscore%d", i).c_str()), "0");
    for (int i = 2; i >= 0; --i)
        SetText(Seek(gamble, Format("num_plyerscore%d", i).c_str()), "0");
    Show(Seek(m_pPlayers, "board_hintscorecards"), false);
    HideSideMarks();
    SetTouchable(Seek(m_pPlayers, "btn_showscorecards"), false);
    Show(Seek(m_pPlayers, "btn_showscorecards"), false);
    Show(Seek(m_pPlayers, "board_bottom"), false);
    Show(Seek(m_pPlayers, "board_lastturn"), false);
    for (int v = 0; v < m_nChairCount; ++v) {
        ResetGetScore(m_pSeat[v]);
        for (const char* mark : kSeatMarks)
            HideHeartMark(Seek(m_pSeat[v], mark));
    }
    // The bottom cards are children tagged 0 to m_nBottomSize - 1; with a size of 8, tags 0 to 7
    // go. The size must still be the one they were laid out with, or the higher tags would remain.
    if (gx::Node* bottom = Seek(m_pPlayers, "board_bottom"))
        for (int i = 0; i < m_nBottomSize; ++i)
            bottom->removeChildByTag(i);
    Show(Seek(m_pPlayers, "board_outscorecards"), false);
    for (int r = 0; r < kScoreCardRows; ++r)
        for (int s = 0; s < kScoreCardSlots; ++s)
            Show(m_pScoreCardSlot[r][s], false);
}

// The seat node itself stays visible and btn_head keeps its handler, so the empty chair can still
// be tapped to invite someone. The played cards are cleared after the seat check, so a view
// without a seat does not reach m_OutCards.
void TractorTableScene::EmptySeat(int view) {
    gx::Node* seat = Seat(view);
    if (!seat) return;
    m_OutCards[view].Clear();
    ResetGetScore(seat);
    Show(Seek(seat, "icon_coin"), false);
    SetText(Seek(seat, "num_coin"), "0");
    Show(Seek(seat, "num_coin"), false);
    SetText(Seek(seat, "nick"), "");
    Show(Seek(seat, "nick"), false);
    for (const char* mark : {"icon_ready", "plus_color", "icon_banker"})
        Show(Seek(seat, mark), false);
    if (auto* head = dynamic_cast<gx::ui::ImageView*>(Seek(seat, "img_head")))
        head->loadTexture(Picture("img_head.png"));
}

// Starts at view 1. View 0 is the player's own seat, where SetReadyWaitClock puts his clock, and
// it keeps its contents.
void TractorTableScene::ClearHead() {
    for (int v = 1; v < m_nChairCount; ++v)
        EmptySeat(v);
}

// Goes from chair to user to view, and gives up if the chair is empty or has no seat on screen.
// The user's status then decides between the ready icon and, for one's own chair, the ready clock.
void TractorTableScene::EventUserEnter(int chair) {
    const tagUserInfo* user = TableUser(chair);
    if (!user) return;
    const int view = ViewOf(user->wChairID);
    gx::Node* seat = Seat(view);
    if (view < 0 || !seat) return;
    seat->setVisible(true);
    SetText(Seek(seat, "nick"), user->szNickName);
    Show(Seek(seat, "nick"), true);
    // A friend room counts from "+0" instead of the user's own score, which is why
    // EventUpdateUserScore leaves such rooms alone.
    SetText(Seek(seat, "num_coin"), IsFriendRoom() ? "+0" : TransformToWan(user->lScore));
    Show(Seek(seat, "num_coin"), true);
    Show(Seek(seat, "icon_coin"), true);
    Global().loadFaceImage(Seek(seat, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer,
                           false);
    if (user->cbUserStatus == US_READY) {
        Show(Seek(seat, "icon_ready"), true);
        if (IsMyChair(user->wChairID)) {
            Show(Seek(m_pPlayers, "btn_ready"), false);
            m_nGamePhase = PHASE_READY;
        }
    } else if (m_Settings.readyClockOnEnter && IsMyChair(user->wChairID)) {
        // May be reached again while the clock runs: SetReadyWaitClock does nothing if a ring is
        // already there.
        SetReadyWaitClock();
    }
}

void TractorTableScene::EventUserLeave(int chair) {
    const int view = ViewOf(chair);
    if (view < 0) return;
    // A leaver sets the running score of all seats back to "+0". This comes before EmptySeat,
    // which then writes "0" in the leaver's seat and hides it.
    if (IsFriendRoom())
        for (int v = 0; v < m_nChairCount; ++v)
            SetText(SeatPart(v, "num_coin"), "+0");
    EmptySeat(view);
    if (IsFriendRoom() && m_Settings.privateInfoBoard) {
        gx::Node* privateInfo = Seek(m_pPlayers, "board_privateinfo");
        Show(privateInfo, false);
        SetText(Seek(privateInfo, "numRoundCur"), "1");
        SetText(Seek(privateInfo, "numRoundCur2"), "1");
    }
}

void TractorTableScene::EventUserReady(int chair, bool) {
    // During play the event is dropped, so it cannot put the phase back to PHASE_READY in the
    // middle of a hand.
    if (m_cbSceneStatus == kStatusPlay) return;
    if (IsMyChair(chair)) {
        Show(Seek(m_pPlayers, "btn_ready"), false);
        m_nGamePhase = PHASE_READY;
        CloseReadyClock();
        gx::Node* balance = BalanceBoard();
        // A looker presses no ready button that counts, so the watched player's ready is what
        // closes the result board and clears the hand for him.
        if (m_Settings.lookerReadyClosesBalance && IsLookon() && balance && balance->isVisible()) {
            balance->setVisible(false);
            ResetHand();
        }
    }
    const tagUserInfo* user = TableUser(chair);
    if (!user) return;
    Show(SeatPart(ViewOf(user->wChairID), "icon_ready"), true);
}

void TractorTableScene::EventUpdateUserScore(int chair) {
    if (IsFriendRoom()) return;
    const tagUserInfo* user = TableUser(chair);
    if (!user) return;
    SetText(SeatPart(ViewOf(chair), "num_coin"), ScoreText(user->lScore));
}

// Redraws the hand under the new permission, closes the boards, then gives back the buttons that
// the phase allows. The flag is stored first so that the drawing calls run with the new value in
// place.
void TractorTableScene::updateLookonState(bool allowed) {
    m_bAllowLookon = allowed;
    const int me = GetMeChairID();
    // The range test has to stand before the array access, because the chair may lie outside the
    // table.
    if (me >= 0 && me < m_nChairCount && m_cbHandCardCount[me] > 0) {
        // Only the banker holds the bottom among the cards while choosing and burying.
        const bool workArea = m_Settings.bankerKeepsWorkArea &&
                              (m_nGamePhase == PHASE_SWAP || m_nGamePhase == PHASE_PLUS) &&
                              IsMyChair(m_wBankerChair);
        if (workArea)
            ShowHandWithPlus(m_cbWorkArea, WorkCount());
        else
            ShowOwnHand(m_Settings.lookerSeesNoTrumpColour ? kNoTrumpColor : m_nPlusColor);
    }
    // Everything is hidden whatever the permission, so a board opened earlier does not stay up
    // after it is withdrawn. The two buttons that may return are shown again below.
    for (const char* name : {"board_bottom", "board_lastturn", "board_outscorecards", "board_hintscorecards",
                             "btn_lastturn", "btn_bottom"})
        Show(Seek(m_pPlayers, name), false);
    for (int i = 1; i <= 3; ++i)
        SetTouchable(ScorePointer(i), allowed);
    SetTouchable(Seek(m_pPlayers, "btn_showscorecards"), allowed);
    if (m_Settings.allowedLookerSeesBoards && m_nGamePhase == PHASE_PLAY) {
        Show(Seek(m_pPlayers, "btn_lastturn"), allowed);
        // The bottom button needs both the permission and the banker's chair: an allowed looker
        // behind another player gets btn_lastturn but not this one.
        Show(Seek(m_pPlayers, "btn_bottom"), allowed && IsMyChair(m_wBankerChair));
    }
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void TractorTableScene::OnReadyBtnClick() {
    // A looker is never made ready for the player he watches.
    if (IsLookon()) {
        Show(Seek(m_pPlayers, "btn_ready"), false);
        return;
    }
    Global().PlayGameSound(kButtonSound);
    if (!m_Settings.readyKeepsBalanceClock) CloseBalanceClock();
    // This only sends the request. The button is hidden and the ready clock closed in
    // EventUserReady.
    if (m_pFrame) m_pFrame->SendReady();
}

void TractorTableScene::OnQuitBtnClick() {
    Global().PlayGameSound(kButtonSound);
    if (m_pFrame) m_pFrame->ExitGame(false);
}

void TractorTableScene::OnShareBtnClick() {
    if (IsLookon()) return;
    Global().PlayGameSound(kButtonSound);
    if (m_pFrame) m_pFrame->Share();
}

// A taken chair opens that user's details; an empty one sends an invitation to it with one's own
// table number. A view that maps to no chair is ignored.
void TractorTableScene::onButtonInvite(int view) {
    const int chair = ChairOf(view);
    if (chair < 0 || !m_pFrame) return;
    if (TableUser(chair)) {
        m_pFrame->ShowGameUserInfo(static_cast<uint16_t>(chair));
        return;
    }
    if (const tagUserInfo* me = Global().GetMyUserInfo())
        m_pFrame->Invitation(me->wTableID, static_cast<uint16_t>(chair));
}

void TractorTableScene::OnCancelTrusteeClick() {
    if (!m_pFrame) return;
    // Tables differ in the message body: some send the command with no data, others with the bytes
    // built by msg::CancelTrustee.
    if (!m_Settings.cancelTrusteeByte) {
        m_pFrame->SendData(msg::kMainGame, msg::SUB_C_CANCEL_TRUSTEE, nullptr, 0);
        return;
    }
    std::vector<uint8_t> data = msg::CancelTrustee();
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_CANCEL_TRUSTEE, data.data(),
                       static_cast<uint16_t>(data.size()));
}

// ---------------------------------------------------------------------------------------------------
// Clocks

const char* TractorTableScene::ClockKey(int clock) {
    // Indexed directly by clock number, so the order must match the msg::CLOCK_ values and the
    // caller must stay below kClockCount. The keys differ so that one clock can be unscheduled
    // without stopping the others.
    static const char* const kKeys[msg::kClockCount] = {"clock_ready", "clock_call", "clock_swap",
                                                        "clock_plus",  "clock_out",  "clock_balance"};
    return kKeys[clock];
}

// Each part is sought under the one before it: head, then background, then number. Keeping them
// spares the clocks a search on every tick.
void TractorTableScene::BindClockParts() {
    for (int v = 0; v < kMaxViews; ++v) {
        ClockParts& parts = m_ClockParts[v];
        parts.head = SeatPart(v, "img_head");
        parts.back = Seek(parts.head, "bg_timer");
        parts.number = Seek(parts.back, "num_timer");
    }
}

// A null seat is refused before comparing; otherwise it would match the null slots of unused views
// and return the wrong parts.
const TractorTableScene::ClockParts* TractorTableScene::ClockPartsOf(const gx::Node* seat) const {
    for (int v = 0; v < kMaxViews; ++v)
        if (seat && seat == m_pSeat[v]) return &m_ClockParts[v];
    return nullptr;
}

// The caller sets m_nClockLeft before this and makes sure no ring is left for the clock, since
// m_pClockRing is overwritten. The out and call clocks close first; the ready clock checks for a
// ring.
void TractorTableScene::StartClock(int clock, int view) {
    const ClockParts* parts = ClockPartsOf(Seat(view));
    gx::Node* head = parts ? parts->head : nullptr;
    // Without a head nothing is drawn and nothing is scheduled, so such a clock does not run out
    // either.
    if (!head) return;
    const int left = m_nClockLeft[clock];
    // Used as a divisor below, so a setting of zero or less becomes 1.
    const int setting = m_nClockSetting[clock] > 0 ? m_nClockSetting[clock] : 1;
    const bool red = clock == msg::CLOCK_OUT && left <= 5;
    if (gx::Sprite* picture = gx::Sprite::create(Picture(red ? "board_timer2.png" : "board_timer1.png"))) {
        gx::ProgressTimer* ring = gx::ProgressTimer::create(picture);
        ring->setType(gx::ProgressTimer::Type::RADIAL);
        ring->setReverseDirection(true);
        // The ring starts at the share of time left: 15 of 20 seconds gives 75. The cast keeps the
        // division from being cut to a whole number.
        ring->setPercentage(static_cast<float>(left) / setting * 100.f);
        ring->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        const gx::Size& size = head->getContentSize();
        ring->setPosition(size.width / 2, size.height / 2);
        head->addChild(ring, 5);
        // The ring shrinks to nothing over the seconds left, in step with the number. A negative
        // rest counts as 0.
        ring->runAction(gx::ProgressTo::create(static_cast<float>(left > 0 ? left : 0), 0.f));
        m_pClockRing[clock] = ring;
    }
    // The seat is remembered because the current chair may have changed by the time the clock is
    // ticked or closed.
    m_pClockSeat[clock] = Seat(view);
    Show(parts->back, true);
    if (auto* number = dynamic_cast<gx::ui::TextAtlas*>(parts->number))
        number->setProperty(std::to_string(left), Picture(red ? "num_timer2.png" : "num_timer1.png"), 50, 69,
                            "0");
    schedule([this, clock](float) { TickClock(clock); }, 1.f, ClockKey(clock));
}

// Runs once a second. The end is tested before counting down, so 0 stays on screen for one second:
// from 2 the ticks show 1, then 0, and the third closes the clock. The out clock also ends once
// there is no current chair.
void TractorTableScene::TickClock(int clock) {
    if (m_nClockLeft[clock] <= 0 || (clock == msg::CLOCK_OUT && m_wCurrentChair == kNoChair)) {
        // The clock is taken down first, because reaching zero may leave the game.
        CloseClock(clock);
        ClockReachedZero(clock);
        return;
    }
    // Tested before the count goes down, so it sounds at 3, 2 and 1, as the number changes to 2, 1
    // and 0.
    if (clock == msg::CLOCK_OUT && m_nClockLeft[clock] <= 3)
        Global().PlayGameSound(Sound("Common/timer_last3s.mp3").c_str());
    const int left = --m_nClockLeft[clock];
    const bool red = left <= 5;
    if (red && m_pClockRing[clock])
        if (gx::Sprite* sprite = m_pClockRing[clock]->getSprite())
            sprite->setTexture(Picture("board_timer2.png"));
    const ClockParts* parts = ClockPartsOf(m_pClockSeat[clock]);
    if (auto* number = dynamic_cast<gx::ui::TextAtlas*>(parts ? parts->number : nullptr))
        number->setProperty(std::to_string(left), Picture(red ? "num_timer2.png" : "num_timer1.png"), 50, 69,
                            "0");
}

// May be called for a clock that is not running: ring and seat are then null and those steps are
// skipped. The seat is cleared last because it is needed to find the background to hide.
// m_nClockLeft is kept, which lets a caller close and start again with the time it has set.
void TractorTableScene::CloseClock(int clock) {
    unschedule(ClockKey(clock));
    if (m_pClockRing[clock]) m_pClockRing[clock]->removeFromParent();
    m_pClockRing[clock] = nullptr;
    if (const ClockParts* parts = ClockPartsOf(m_pClockSeat[clock])) Show(parts->back, false);
    m_pClockSeat[clock] = nullptr;
}

// Only the ready clock has a consequence: a player who has not got ready in time leaves the game.
// For the other clocks nothing more happens here.
void TractorTableScene::ClockReachedZero(int clock) {
    if (clock == msg::CLOCK_READY && m_pFrame) {
        m_nClockLeft[clock] = 0;
        m_pFrame->ExitGame(false);
    }
}

void TractorTableScene::SetReadyWaitClock() {
    // A ring that exists means the clock is already running, and starting again would lose the
    // pointer to it.
    if (IsLookon() || m_pClockRing[msg::CLOCK_READY]) return;
    StartClock(msg::CLOCK_READY, 0);
}

// Clears the time left as well, which CloseClock does not do.
void TractorTableScene::CloseReadyClock() {
    CloseClock(msg::CLOCK_READY);
    m_nClockLeft[msg::CLOCK_READY] = 0;
}

void TractorTableScene::SetOutCardClock() {
    // Closing first takes the ring and background off the previous player's seat. If the current
    // chair has no view, the clock then simply stays closed.
    CloseOutCardClock();
    const int view = ViewOf(m_wCurrentChair);
    if (view < 0) return;
    StartClock(msg::CLOCK_OUT, view);
}

void TractorTableScene::CloseOutCardClock() { CloseClock(msg::CLOCK_OUT); }

// Same pattern as the out clock, but placed by m_nCallChair.
void TractorTableScene::SetCallScoreClock() {
    CloseCallScoreClock();
    const int view = ViewOf(m_nCallChair);
    if (view < 0) return;
    StartClock(msg::CLOCK_CALL, view);
}

void TractorTableScene::CloseCallScoreClock() { CloseClock(msg::CLOCK_CALL); }

void TractorTableScene::CloseAllClock() {
    CloseReadyClock();
    CloseCallScoreClock();
    CloseClock(msg::CLOCK_SWAP);
    CloseClock(msg::CLOCK_PLUS);
    CloseOutCardClock();
    unschedule(ClockKey(msg::CLOCK_BALANCE));
}

// ---------------------------------------------------------------------------------------------------
// Friend rooms

void TractorTableScene::EventCreateFriendRoomSuccess(const uint32_t* model) {
    if (m_Settings.privateInfoBoard) SendPrivateCustomRule(model);
}

// The model must hold at least two 32-bit words, as both are read without a length check.
void TractorTableScene::SendPrivateCustomRule(const uint32_t* model) {
    if (!model || !m_pFrame || !IsFriendRoom()) return;
    uint8_t words[8];
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b)
            words[w * 4 + b] = static_cast<uint8_t>(model[w] >> (8 * b));
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_CUSTOM_RULE, words, sizeof words);
}

void TractorTableScene::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) {
    if (!result || !m_Settings.privateInfoBoard) return;
    // The counts are stored before drawing because SetCustomRuleUI reads them from the members.
    m_nPlayedRounds = result->nPlayedRounds;
    m_nTotalRounds = result->nTotalRounds;
    SetCustomRuleUI();
}

// Two layouts share the board. A total of -1 means no fixed number of rounds, so just the current
// round is shown; otherwise it is current round and total with a divider. Each branch hides the
// other's parts, so the layout can change between calls.
void TractorTableScene::SetCustomRuleUI() {
    gx::Node* info = Seek(m_pPlayers, "board_privateinfo");
    const int32_t played = m_nPlayedRounds, total = m_nTotalRounds;
    if (total == -1) {
        SetText(Seek(info, "numRoundCur2"), std::to_string(int64_t{played} + 1)); // the count may be at its top
        Show(Seek(info, "numRoundCur2"), true);
        Show(Seek(info, "wordRound2"), true);
        for (const char* name : {"numRoundTotal", "numRoundCur"}) {
            SetText(Seek(info, name), "");
            Show(Seek(info, name), false);
        }
        Show(Seek(info, "wordRound1"), false);
        Show(Seek(info, "symbolDivide"), false);
    } else {
        SetText(Seek(info, "numRoundTotal"), std::to_string(total));
        Show(Seek(info, "numRoundTotal"), true);
        Show(Seek(info, "wordRound1"), true);
        Show(Seek(info, "symbolDivide"), true);
        // Compared unsigned, as the server's counts are.
        const uint32_t current = std::min(static_cast<uint32_t>(played) + 1u, static_cast<uint32_t>(total));
        // The round being played is one more than those finished, but not above the total: 2
        // played of 8 shows 3, and 8 of 8 still shows 8.
        SetText(Seek(info, "numRoundCur"), std::to_string(current));
        Show(Seek(info, "numRoundCur"), true);
        SetText(Seek(info, "numRoundCur2"), "");
        Show(Seek(info, "numRoundCur2"), false);
        Show(Seek(info, "wordRound2"), false);
    }
    // The board first appears once a round has been played. With none played the texts are set but
    // its visibility is left alone; EventUserLeave is what hides it again.
    if (played != 0 && info && !info->isVisible()) info->setVisible(true);
}

} // namespace tractor
