/*
 * Builds the widgets of a climbing card table, follows its seat events, runs its clocks and shows
 * its points. InitUI loads the layout, hides and wires the three panels and ends with the data
 * reset; after that the seat events and clocks work on the same widgets, found by name. The ready
 * clock and the out clock share one ring, so starting either takes the other's ring down. A round
 * is wiped in two halves, ResetUI for the widgets and ResetData for the values behind them. Where
 * games differ, constants of Game choose the behaviour at compile time.
 */
#pragma once
// The definitions of EqualBombTable, included once by each game's scene source, which instantiates the
// table for its game. Not for other includers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "core/state/global.h"
#include "core/util/geometry.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/plist.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/equal_bomb_table/equal_bomb_table.h"

namespace climbing {

namespace table_detail {

// The schedule keys of the clocks. A clock is stopped by the same key it was scheduled under, so
// each needs a key of its own.
constexpr const char* kReadyKey = "eb_ready_clock";
constexpr const char* kOutKey = "eb_out_clock";
constexpr const char* kResultKey = "eb_result_clock";
constexpr const char* kRingName = "eb_clock_ring";

// The 5, 10 and K counts of a record as the climbing table packs them.
inline void WideCounts(const int32_t (&counts)[3], int64_t (&wide)[3]) {
    // PackCounters takes 64-bit counts while the callers here hold 32-bit ones, and an array
    // cannot be converted in a call, so each count is copied across.
    for (int k = 0; k < 3; ++k)
        wide[k] = counts[k];
}

} // namespace table_detail

// ---------------------------------------------------------------------------------------------------
// Small helpers

template <class Game>
EqualBombTable<Game>::EqualBombTable() : ClimbingTable(Game::kFolder, kChairs, Game::kRightSeatsFrom) {
    // A seat emptied keeps its points and its emptied nick up, and gives back its cards left and its
    // 5, 10 and K counts.
    m_SeatClearing = {.points = false, .hideNick = false, .cardsLeft = true, .counters = true};
}
template <class Game> EqualBombTable<Game>::~EqualBombTable() = default;

// A text widget takes its colour through setTextColor, at full opacity; other nodes are tinted
// with setColor. A null node is ignored.
template <class Game> void EqualBombTable<Game>::SetColour(gx::Node* node, uint8_t r, uint8_t g, uint8_t b) {
    if (auto* t = dynamic_cast<gx::ui::Text*>(node)) {
        gx::Color4B c;
        c.r = r;
        c.g = g;
        c.b = b;
        c.a = 255;
        t->setTextColor(c);
    } else if (node) {
        node->setColor(gx::Color3B(r, g, b));
    }
}
// Replaces a single integer conversion and nothing else: Format("Player%d", 2) gives "Player2". A
// pattern with none of the three conversions comes back unchanged, and a second conversion would
// stay in the text as it is.
template <class Game> std::string EqualBombTable<Game>::Format(const char* pattern, long long value) {
    std::string text(pattern);
    for (const char* conversion : {"%lld", "%ld", "%d"}) {
        const size_t at = text.find(conversion);
        if (at != std::string::npos) return text.replace(at, std::strlen(conversion), std::to_string(value));
    }
    return text;
}
// An empty seat answers false, the same as a user whose gender is 0.
template <class Game> bool EqualBombTable<Game>::IsMale(int chair) const {
    const tagUserInfo* user = TableUser(chair);
    return user && user->cbGender != 0;
}
// Gives -1 while there is no own user record, so callers must check before using it as an index.
template <class Game> int EqualBombTable<Game>::GetMeChairId() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : -1;
}
// A view outside the table is ignored, so the result of a failed seat lookup may be passed in.
template <class Game> void EqualBombTable<Game>::ClearPlayedRow(int view) {
    if (view >= 0 && view < kChairs) m_OutCard[view].SetCardDate(nullptr, 0, Row::kOut);
}

// ---------------------------------------------------------------------------------------------------
// Building the table

template <class Game> bool EqualBombTable<Game>::InitUI() {
    setKeyboardEnabled(true);
    m_nTableStatus = kStatusFree;
    // The panels below are looked up by name in this layout, so nothing is wired or reset when it
    // cannot be loaded.
    if (!LoadLayout(Game::kLayout)) return false;
    addChild(m_pLayout);
    InitPlayersPanel();
    InitCardsPanel();
    InitBalancePanel();
    BindTrustee([this] { OnCancelTrustee(); });
    ResetData();
    return true;
}

template <class Game> void EqualBombTable<Game>::InitPlayersPanel() {
    OnTouchEnd(Seek("btn_ready"), [this] { OnReadyBtnClick(); });
    Show(Seek("btn_ready"), false);
    gx::Node* players = Seek("Panel_Players");
    for (int v = 0; v < kChairs; ++v)
        m_pPlayer[v] = Seek(players, Format("Player%d", v).c_str());
    for (int v = 0; v < kChairs; ++v) {
        // View 0 is the own seat, the one the ready clock runs on. Its nick and coins keep what
        // the layout gives them, and it has no count of cards left to prepare.
        if (v > 0) {
            SetText(SeatItem(v, "num_cardleft"), "0");
            Show(SeatItem(v, "num_cardleft"), false);
            Show(SeatItem(v, "cardback"), false);
            SetText(SeatItem(v, "nick"), "");
            Show(SeatItem(v, "nick"), false);
            Show(SeatItem(v, "icon_coin"), false);
            SetText(SeatItem(v, "num_coin"), "0");
            Show(SeatItem(v, "num_coin"), false);
        }
        SetTouchable(SeatItem(v, "img_head"), false);
        // The view is captured by value, so each button keeps reporting its own seat after the
        // loop has moved on.
        if (gx::Node* head = SeatItem(v, "btn_head")) {
            head->setTag(v);
            OnTouchEnd(head, [this, v] { OnButtonInvite(v); });
        }
        RememberCounters(v);
        Show(SeatItem(v, "node_510k"), false);
        SetText(SeatItem(v, "score_get"), "0");
        Show(SeatItem(v, "score_get"), false);
        // The higher local order draws the bonus over its siblings, which would otherwise cover it
        // by their place in the layout.
        if (gx::Node* bonus = SeatItem(v, "bomb_bonus")) {
            bonus->setVisible(false);
            bonus->setLocalZOrder(10);
        }
        for (const char* item : {"hint_order", "board_trustee", "icon_ready", "icon_pass"})
            Show(SeatItem(v, item), false);
    }
    Show(Seek("layer_firstscore"), false);
    for (const char* digit : {"num_firstscore0", "num_firstscore1", "num_firstscore2"})
        SetText(Seek(digit), "0");
}

template <class Game> void EqualBombTable<Game>::InitCardsPanel() {
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("board_draw"), false);
    Show(Seek("board_dispatch"), false);
    // A row is tied to its layout node before it is given cards. The cast yields null if the named
    // node is missing or is not a Layout. Setting a null list with count 0 empties the row.
    m_HandCard.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("HandCards")));
    m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
    for (int v = 0; v < kChairs; ++v) {
        m_OutCard[v].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(Format("OutCards%d", v).c_str())));
        m_LeftCard[v].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(Format("LeftCards%d", v).c_str())));
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
        m_LeftCard[v].SetCardDate(nullptr, 0, Row::kLeft);
    }
    // For a game without a friend row this branch is discarded when the template is instantiated,
    // so its layout needs no "FriendCards" node.
    if constexpr (Game::kFriendRow) {
        m_FriendCard.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("FriendCards")));
        m_FriendCard.SetCardDate(nullptr, 0, Row::kFriend);
    }
    OnTouchEnd(Seek("btn_out"), [this] { OnOutBtnClick(); });
    OnTouchEnd(Seek("btn_pass"), [this] { OnPassBtnClick(); });
    OnTouchEnd(Seek("btn_hint"), [this] { OnHintBtnClick(); });
    // Both buttons share one handler, and the tag tells it which order was asked for. The same tag
    // is put on the button itself below.
    OnTouchEnd(Seek("btn_sortcount"), [this] { OnSortBtnClick(kTagSortCount); });
    OnTouchEnd(Seek("btn_sortvalue"), [this] { OnSortBtnClick(kTagSortValue); });
    if (gx::Node* b = Seek("btn_sortcount")) b->setTag(kTagSortCount);
    if (gx::Node* b = Seek("btn_sortvalue")) b->setTag(kTagSortValue);
    Show(Seek("Btns_CardShot"), false);
    Show(Seek("Btns_CardSort"), false);
    // Only the button for the other order is on offer: ResetData sets the hand to count order, so
    // the button shown is the one that sorts by value. ResetUI restores the same pair.
    Show(Seek("btn_sortcount"), false);
    Show(Seek("btn_sortvalue"), true);

    // Kept apart from the row because ResetUI has to stop the actions running on this panel.
    m_pHandPanel = m_HandCard.m_pCardLayout;
    if (m_pHandPanel) {
        ForwardTouches(m_pHandPanel);
    }
}

template <class Game> void EqualBombTable<Game>::InitBalancePanel() {
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result2"))) {
        // Touches on the result panel also go on to the nodes beneath it.
        panel->setSwallowTouches(false);
        panel->setLocalZOrder(3);
    }
    gx::Node* result2 = Seek("Panel_Result2");
    OnTouchEnd(Seek(result2, "btn_continue"), [this] { OnContinueBtnClick(); });
    OnTouchEnd(Seek(result2, "btn_quit"), [this] { OnQuitBtnClick(); });
    OnTouchEnd(Seek(result2, "btn_changetable"), [this] { OnChangeSitBtnClick(); });
    OnTouchEnd(Seek(result2, "btn_share"), [this] { OnShareBtnClick(); });
    Show(Seek("btn_changetable"), true);
    Show(Seek("btn_share"), false);
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result1"))) {
        panel->setTouchEnabled(false);
        panel->setSwallowTouches(true);
    }
    Show(Seek("count_down"), true);
    for (const char* word : {"word_oursscore", "word_othersscore", "num_oursscore", "num_othersscore"})
        Show(Seek(word), true);
    // Ends by hiding both result panels, so what was made visible above appears only once a result
    // opens them.
    ResetBalancePanel();
}

// Serves both the first build and every ResetUI, so it has to bring back each item that a shown
// result may have changed.
template <class Game> void EqualBombTable<Game>::ResetBalancePanel() {
    gx::Node* result2 = Seek("Panel_Result2");
    for (int v = 0; v < kChairs; ++v) {
        gx::Node* line = Seek(result2, Format("player%d", v).c_str());
        Show(Seek(line, "icon_bankrupt"), false);
        Show(Seek(line, "img_order"), false);
        Show(Seek(Seek("Panel_Result1"), Format("order_nocard%d", v).c_str()), false);
    }
    SetText(Seek(result2, "num_oursscore"), "0");
    SetText(Seek(result2, "num_othersscore"), "0");
    if (Game::kResetBaseScore) {
        SetText(Seek(result2, "num_basescore"), "1");
        Show(Seek(result2, "num_basescore"), true);
        Show(Seek(result2, "icon_restype"), true);
    }
    Show(Seek(result2, "hint_bankrupt"), false);
    // Shows the full configured length, not the seconds left, so the next result opens with its
    // whole countdown.
    SetText(Seek(result2, "count_down"), Format("%d", m_nResultLength));
    Show(Seek("Panel_Result1"), false);
    Show(result2, false);
}

template <class Game> void EqualBombTable<Game>::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic(Path("background.mp3").c_str(), true);
}

template <class Game> void EqualBombTable<Game>::onExit() {
    // The scheduled callbacks hold this pointer, so they are taken off before the base class
    // leaves the scene.
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Seats and user events

// In a friend room a user sits down with the room's "+0".
template <class Game> void EqualBombTable<Game>::EventUserEnter(int nChairID) {
    if (SeatEntered(nChairID, true)) m_nPhase = kPhaseReady;
}

template <class Game> void EqualBombTable<Game>::EventUserReady(int nChairID, bool) {
    // A ready message arriving during play must not close clocks or reset the running round.
    if (m_nTableStatus == kStatusPlaying) return;
    if (IsOwnChair(nChairID)) {
        Show(Seek("btn_ready"), false);
        m_nPhase = kPhaseReady;
        CloseReadyClock();
        gx::Node* result2 = Seek("Panel_Result2");
        // For a looker, the own chair getting ready is what ends the old result. The panels'
        // actions are stopped first, so that no delayed step runs on the table once it is reset.
        // ResetUI does not touch "icon_ready", so the icons of users who were ready earlier stay
        // up.
        if (IsLooker() && result2 && result2->isVisible()) {
            result2->stopAllActions();
            if (gx::Node* result1 = Seek("Panel_Result1")) result1->stopAllActions();
            Show(result2, false);
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
    }
    if (TableUser(nChairID)) Show(PlayerNode(nChairID, "icon_ready"), true);
}

template <class Game> void EqualBombTable<Game>::EventUpdateUserScore(int nChairID) {
    // In a friend room the coin field holds the room's score, which the account score must not
    // overwrite.
    if (FriendRoom()) return;
    if (const tagUserInfo* user = TableUser(nChairID))
        SetText(PlayerNode(nChairID, "num_coin"), TransformToWan(user->lScore));
}

template <class Game> void EqualBombTable<Game>::EventSwitchUserChair(int a, int b) {
    // The phase changes even when the swap below is turned down for want of a free slot or for a
    // chair out of range.
    m_nPhase = kPhaseSwap;
    Swap* slot = nullptr;
    // A slot is free while both its chairs are negative. Several swaps can thus be held side by
    // side, each with its own saved places, until ResetData frees them.
    for (Swap& s : m_Swaps)
        if (s.a < 0 && s.b < 0) {
            slot = &s;
            break;
        }
    if (!slot || a < 0 || b < 0 || a >= kChairs || b >= kChairs) return;
    slot->a = a;
    slot->b = b;
    // A swap of a seat with itself still takes its slot but moves nothing, and RefreshPlayerView
    // skips it.
    if (a == b) return;
    gx::Node* seatA = PlayerPanel(a);
    gx::Node* seatB = PlayerPanel(b);
    if (!seatA || !seatB) return;
    // The places are saved before the actions start, because RefreshPlayerView needs them to put
    // the panels back. Each panel waits half a second and then moves for half a second, so the
    // exchange takes one second.
    slot->placeA = seatA->getPosition();
    slot->placeB = seatB->getPosition();
    seatA->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, slot->placeB)));
    seatB->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, slot->placeA)));
    gx::Node* board = Seek("board_draw");
    // The drawn cards carry the tag kDrawnTag plus their seat's index. They travel with the same
    // timing as the panels, and only when both cards are there.
    gx::Node* cardA = board ? board->getChildByTag(kDrawnTag + a) : nullptr;
    gx::Node* cardB = board ? board->getChildByTag(kDrawnTag + b) : nullptr;
    if (cardA && cardB) {
        const gx::Vec2 pa = cardA->getPosition(), pb = cardB->getPosition();
        cardA->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, pb)));
        cardB->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, pa)));
    }
}

template <class Game> void EqualBombTable<Game>::RefreshPlayerView() {
    if (gx::Node* board = Seek("board_draw"))
        for (int v = 0; v < kChairs; ++v)
            board->removeChildByTag(kDrawnTag + v);
    // The panels go back to their saved places because the move was only for show: a panel belongs
    // to a fixed view, and refilling the seats puts the right user into it. Actions are stopped
    // first, or a move still running would carry the panel away again. The slots are not freed
    // here.
    for (const Swap& s : m_Swaps) {
        if (s.a < 0 || s.b < 0 || s.a == s.b) continue;
        if (gx::Node* seatA = PlayerPanel(s.a)) {
            seatA->stopAllActions();
            seatA->setPosition(s.placeA);
        }
        if (gx::Node* seatB = PlayerPanel(s.b)) {
            seatB->stopAllActions();
            seatB->setPosition(s.placeB);
        }
    }
    // Only the nick, the coins and the face: the panel and its coin icon stay as the user events left
    // them.
    RefillSeats(m_lRoomScores, false);
}

template <class Game> void EqualBombTable<Game>::updateLookonState(bool bAllowed) {
    m_bLookonMaySee = bAllowed;
    // Must come before the check for an empty hand, so that the friend row follows the permission
    // even when there is no hand to redraw.
    if constexpr (Game::kFriendRow) Show(m_FriendCard.m_pCardLayout, bAllowed);
    if (m_cbHandCount == 0) return;
    // Without permission only the number of cards is shown, as backs; the values stay in
    // m_cbHandCards for a later change of permission.
    if (!MaySeeCards()) {
        m_HandCard.SetCardBack(m_cbHandCount);
        return;
    }
    if (m_cbHandCount == 1) {
        m_HandCard.SetCardDate(m_cbHandCards, 1, Row::kHand);
        return;
    }
    uint8_t cards[kMaxCards];
    // The sorting is done on a copy, so m_cbHandCards keeps its own order. The hand count must not
    // exceed kMaxCards, the size of the copy.
    std::memcpy(cards, m_cbHandCards, m_cbHandCount);
    Logic::SortCardListDescend(cards, m_cbHandCount);
    // Two cards are either a pair or two singles, so ordering by count could not change them. The
    // descending sort comes first and the count order is built on its result.
    if (m_cbHandCount > 2) Logic::SortCardListCount(cards, m_cbHandCount);
    m_HandCard.SetCardDate(cards, m_cbHandCount, Row::kHand);
    m_HandCard.StretchCards();
    m_HandCard.ShowEachSameCardCount();
}

template <class Game> void EqualBombTable<Game>::SetLookonUserTouchLimits() {
    for (const char* name : {"Btns_CardShot", "Btns_CardSort", "btn_ready", "btn_share", "btn_changetable"})
        Show(Seek(name), false);
}

// ---------------------------------------------------------------------------------------------------
// Clocks

template <class Game>
void EqualBombTable<Game>::StartRing(int view, int seconds, int length, bool firstFaceByRule) {
    // Only one ring is tracked, so the old one goes before a new one is made, even if the new seat
    // has no head to hold it.
    RemoveRing();
    gx::Node* head = SeatItem(view, "img_head");
    if (!head) return;
    // The face by rule changes at five seconds or fewer. With firstFaceByRule false, a ring
    // started at 4 seconds still opens with the ordinary face, and the tick below gets no ring so
    // that it cannot change it. The first UpdateRing then applies the rule.
    m_pRing = PutClockRing(head, table_detail::kRingName, seconds, length, firstFaceByRule && seconds <= 5);
    if (m_pRing) m_pRing->setTag(kRingTag);
    m_nRingView = view;
    Show(Seek(head, "bg_timer"), true);
    TickClock(firstFaceByRule ? m_pRing : nullptr, head, seconds, seconds <= 5);
}

template <class Game> void EqualBombTable<Game>::UpdateRing(int seconds) {
    TickClock(m_pRing, SeatItem(m_nRingView, "img_head"), seconds, seconds <= 5);
}

template <class Game> void EqualBombTable<Game>::RemoveRing() {
    if (m_pRing) m_pRing->removeFromParent();
    m_pRing = nullptr;
    // m_nRingView still names the seat whose timer background is up, so it is cleared only after
    // this line.
    Show(Seek(SeatItem(m_nRingView, "img_head"), "bg_timer"), false);
    m_nRingView = -1;
}

template <class Game> void EqualBombTable<Game>::SetReadyWaitClock() {
    // A looker is not asked to get ready, and this clock ends by leaving the game, so it must not
    // run for one.
    if (IsLooker()) return;
    // Only the schedule is dropped here; StartRing removes the ring itself. The out clock's
    // seconds stay as they are.
    unschedule(table_detail::kOutKey);
    StartRing(0, m_nReadySeconds, m_nReadyLength, !Game::kReadyRingStartsCalm);
    schedule([this](float) { OnReadyClock(); }, 1.f, table_detail::kReadyKey);
}

template <class Game> void EqualBombTable<Game>::OnReadyClock() {
    // Zero stays on show for a whole second. Starting from 2, the ticks show 1 and then 0, and the
    // third tick closes the clock and leaves the game. The clock is closed first so that it cannot
    // fire again while the frame exits.
    if (m_nReadySeconds < 1) {
        CloseReadyClock();
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    --m_nReadySeconds;
    UpdateRing(m_nReadySeconds);
}

template <class Game> void EqualBombTable<Game>::CloseReadyClock() {
    unschedule(table_detail::kReadyKey);
    // In the other games the seconds left survive the closing, until ResetData sets them back to
    // the full length.
    if (Game::kReadyCloseZeroes) m_nReadySeconds = 0;
    // This removes whichever ring is up. Closing the ready clock during a turn takes the turn's
    // ring away too, while the out clock goes on counting.
    RemoveRing();
}

template <class Game> void EqualBombTable<Game>::SetOutCardClock() {
    // m_nCurrentChair and m_nOutClockSeconds must be set before this call. With no view for the
    // chair, nothing changes and a clock already running goes on.
    const int view = ViewOf(m_nCurrentChair);
    if (view < 0) return;
    unschedule(table_detail::kReadyKey);
    StartRing(view, m_nOutClockSeconds, m_nTurnLength, true);
    schedule([this](float) { OnOutCardClock(); }, 1.f, table_detail::kOutKey);
}

template <class Game> void EqualBombTable<Game>::OnOutCardClock() {
    // Running out only closes the clock; no play or pass is made from here. A negative chair means
    // that nobody is to play, which ends the clock early.
    if (m_nOutClockSeconds < 1 || m_nCurrentChair < 0) {
        CloseOutCardClock();
        return;
    }
    --m_nOutClockSeconds;
    UpdateRing(m_nOutClockSeconds);
}

template <class Game> void EqualBombTable<Game>::CloseOutCardClock() {
    unschedule(table_detail::kOutKey);
    RemoveRing();
    // The seconds are wiped here, so those of the next turn have to be stored after closing the
    // old clock and before SetOutCardClock.
    m_nOutClockSeconds = 0;
}

// The result countdown has no ring, so only its schedule goes.
template <class Game> void EqualBombTable<Game>::CloseBalanceClock() { unschedule(table_detail::kResultKey); }

template <class Game> void EqualBombTable<Game>::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// ---------------------------------------------------------------------------------------------------
// Points and score cards

template <class Game> void EqualBombTable<Game>::UpdatePlayerScoreGet(int view, const int32_t (&counts)[3]) {
    if (view < 0 || view >= kChairs) return;
    // The points are read from m_nSeatPoints, which must be updated before this call; only the
    // counts come in as an argument.
    SetText(SeatItem(view, "score_get"), Format("%d", m_nSeatPoints[view]));
    Show(SeatItem(view, "score_get"), true);
    // Counts the kinds that are present, not the cards: {2, 0, 1} gives 2.
    const int kinds = (counts[0] != 0) + (counts[1] != 0) + (counts[2] != 0);
    if (RightSide(view))
        Set510kPosR(view, kinds, counts);
    else
        Set510kPosL(view, kinds, counts);
    // With no kinds the node is left as it is, not hidden; ResetUI does the hiding between rounds.
    if (kinds > 0) Show(SeatItem(view, "node_510k"), true);
}

// The left seats' kinds close up from the left, the right seats' from the right; the climbing table
// packs both by the seat's side. A kind whose count is 0 goes back to its own place showing "0" and is
// neither shown nor hidden: only the non-zero kinds are shown.
template <class Game> void EqualBombTable<Game>::Set510kPosL(int view, int, const int32_t (&counts)[3]) {
    int64_t wide[3];
    table_detail::WideCounts(counts, wide);
    PackCounters(view, wide, true, true);
}
template <class Game>
void EqualBombTable<Game>::Set510kPosR(int view, int kinds, const int32_t (&counts)[3]) {
    // PackCounters is given the view and finds the side by itself, so both sides can take the same
    // path.
    Set510kPosL(view, kinds, counts);
}

template <class Game> void EqualBombTable<Game>::UpdateFirstScore() {
    // Does nothing until somebody has finished, while m_nFirstFinisher is still -1.
    const int v = ViewOf(m_nFirstFinisher);
    if (v < 0) return;
    int64_t total = 0; // a sum of 32-bit server counts
    // Every second seat from the first finisher belongs to the same side. With four chairs and a
    // finisher at view 3, k = 0 adds view 3 and k = 2 wraps round to view 1.
    for (int k = 0; k < kChairs; k += 2)
        total += m_nSeatPoints[(v + k) % kChairs];
    ShowFirstScore(m_pLayout, total);
}

// ---------------------------------------------------------------------------------------------------
// Resets

template <class Game> void EqualBombTable<Game>::ResetData() {
    // In these fields -1 stands for no chair, since 0 is a real one.
    m_nCurrentChair = -1;
    m_nOutClockSeconds = -1;
    // The clocks restart from the configured lengths, so a changed length takes effect at the next
    // reset.
    m_nReadySeconds = m_nReadyLength;
    m_nResultSeconds = m_nResultLength;
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    m_bHandHidden = false;
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    ClearTurn();
    m_cbRuleSpare = m_cbTwoRuleActive = m_cbTwoRule = 0;
    m_nBombSound = 0;
    m_nFirstFinisher = -1;
    std::fill(std::begin(m_nSeatPoints), std::end(m_nSeatPoints), 0);
    m_nPartnerChair = -1;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_cbFriendCount = 0;
    std::memset(m_cbScoreCards, 0, sizeof m_cbScoreCards);
    m_cbScoreCardCount = 0;
    ClearHints();
    m_Draw = typename Records::DrawCard();
    m_nDrawingChair = -1;
    m_Deal = typename Records::DispatchCard();
    m_nFaceUpChair = -1;
    m_nDealChair = -1;
    m_nPileCounter = 0;
    m_nHandCounter = 0;
    // Clearing the swaps is what frees their slots. A game that keeps them over a reset also keeps
    // the saved places for a later RefreshPlayerView.
    if (!Game::kSwapKeptOnReset)
        for (Swap& s : m_Swaps)
            s = Swap();
    m_nSortMode = kSortCount;
}

template <class Game> void EqualBombTable<Game>::ResetUI() {
    CloseBalanceClock();
    // An action still running on the hand panel could otherwise act on the emptied hand.
    if (m_pHandPanel) m_pHandPanel->stopAllActions();
    for (int v = 0; v < kChairs; ++v) {
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
        m_LeftCard[v].SetCardDate(nullptr, 0, Row::kLeft);
        for (const char* item : {"board_trustee", "icon_pass", "hint_order"})
            Show(SeatItem(v, item), false);
        HideCounters(v, true);
        Show(SeatItem(v, "node_510k"), false);
        SetText(SeatItem(v, "score_get"), "0");
        // As in InitPlayersPanel, the own seat has no display of cards left.
        if (v > 0) {
            SetText(SeatItem(v, "num_cardleft"), "0");
            Show(SeatItem(v, "num_cardleft"), false);
            Show(SeatItem(v, "cardback"), false);
        }
    }
    for (const char* digit : {"num_firstscore0", "num_firstscore1", "num_firstscore2"})
        SetText(Seek(digit), "0");
    Show(Seek("layer_firstscore"), false);
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("Panel_Trustee"), false);
    m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
    Show(Seek("Btns_CardShot"), false);
    // The button is disabled as well as its panel hidden, so it is not usable merely because the
    // panel is shown again.
    SetEnabled(Seek("btn_out"), false);
    Show(Seek("Btns_CardSort"), false);
    if constexpr (Game::kFriendRow) m_FriendCard.SetCardDate(nullptr, 0, Row::kFriend);
    Show(Seek("btn_sortcount"), false);
    Show(Seek("btn_sortvalue"), true);
    ResetBalancePanel();
}

template <class Game> void EqualBombTable<Game>::ClearTurn() {
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbTurnCount = 0;
}

template <class Game> void EqualBombTable<Game>::ClearHints() {
    // Cleared as raw bytes, so the hint structure has to stay plain data without owning members.
    // The index goes back with it, since it would otherwise point into hints that are gone.
    std::memset(&m_Hints, 0, sizeof m_Hints);
    m_nHintIndex = 0;
}

} // namespace climbing

#include "games/climbing/equal_bomb_table/equal_bomb_table_flow.h"
