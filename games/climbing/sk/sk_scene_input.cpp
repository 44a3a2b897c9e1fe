// The SK table's input: touches and swipes over the hand with the raising aids, the sort, play, pass and
// hint buttons, trustee and the no-bomb answer; the three clocks; the card recorder.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/cards/same_value_pick.h"
#include "games/climbing/sk/sk_scene.h"

namespace {
// SmartRaise hands the type from GetCardType straight to the climbing_cards helpers, so both sides
// must number single, triple and bomb alike; a difference stops the build.
static_assert(ClimbingCardLogic::kTypeSingle == climbing_cards::kSameValueSingle &&
              ClimbingCardLogic::kTypeTriple == climbing_cards::kSameValueTriple &&
              ClimbingCardLogic::kTypeBomb == climbing_cards::kSameValueBomb);
// Each clock is scheduled and unscheduled under its own key, so closing one leaves the other two
// running.
constexpr const char* kReadyClock = "sk_ready_clock";
constexpr const char* kOutClock = "sk_out_clock";
constexpr const char* kBalanceClock = "sk_balance_clock";
} // namespace

// ---------------------------------------------------------------------------------------------------
// Touches

bool SKScene::CanHandTouch() const { return m_nGamePhase >= sk::kPhasePlay; }

// Up to and including the deal a touch is accepted without the hand being told of it, for lookers
// too, since the phase is tested first. After that a looker's touch is refused.
bool SKScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (m_nGamePhase <= sk::kPhaseDeal) return true;
    if (IsLooker()) return false;
    m_Hand.TouchBegan(touch, m_ptSwipeStart);
    return true;
}

void SKScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (CanHandTouch()) m_Hand.TouchMoved(touch, m_ptSwipeStart, 0.9f);
}

// The hand reports the touched cards and their sprite indexes, SmartRaise may act on them, and
// FlipSelected then handles whatever is still selected. SmartRaise has to come first, because it
// takes the selection off the cards it has dealt with.
void SKScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (!CanHandTouch() || !m_Hand.m_pCardLayout) return;
    uint8_t selected[sk::kMaxCards] = {};
    int indexes[sk::kMaxCards] = {};
    const uint8_t n = m_Hand.TouchEnded(touch, m_ptSwipeStart, selected, indexes);
    if (n > 0) PlaySound(m_strFolder + "sound/Common/clickCard.mp3");
    uint8_t raised[sk::kMaxCards];
    // The aids step in only on the player's own turn and with nothing raised yet; once cards are
    // up, a touch is a plain flip, so a choice can be corrected card by card.
    if (n > 0 && m_Hand.GetShotCard(raised) == 0 && IsMyChair(m_nCurrentChair))
        SmartRaise(selected, n, indexes);
    m_Hand.FlipSelected();
    if (m_nGamePhase == sk::kPhasePlay) SetEnabled(m_pBtnOut, VerdictOutCard());
    // With cards on the table and an empty hint list, ending a touch on one's own turn passes,
    // just as the hint button would.
    if (IsMyChair(m_nCurrentChair)) OnHintBtnSendPass();
}

// A swipe taken back leaves the raised cards as they were.
void SKScene::onTouchCancelled(gx::Touch*, gx::Event*) { m_Hand.TouchCancelled(m_ptSwipeStart); }

// The raising aids on a touch that raised nothing before: a tap on equal cards raises what answers the
// table; a swipe over mixed cards is completed into a play by the rules.
void SKScene::SmartRaise(const uint8_t* selected, uint8_t n, const int* indexes) {
    // The low four bits are the face. selected[0] is read unconditionally, so n must be at least
    // 1, which onTouchEnded checks.
    const uint8_t face = selected[0] & 0x0F;
    const bool sameValue =
        std::all_of(selected, selected + n, [face](uint8_t c) { return (c & 0x0F) == face; });
    const int town = m_pTown->town;
    if (sameValue) {
        // The count goes by face over the hand, not over the touch, so tapping one card of a group
        // can raise several.
        const uint8_t k = m_Hand.GetSameCount(face);
        const int v = SKGameLogic::GetCardLogicValue(selected[0]);
        // On an empty table there is nothing to answer. Only the LiShui town raises the whole
        // group; elsewhere the selection stays and FlipSelected acts on the touched cards alone.
        if (m_cbTableCount == 0) {
            if (town == kSKTownLiShui && k > 1) {
                m_Hand.UnSelecteAllCard();
                m_Hand.ShotSameCards(face, k);
            }
            return;
        }
        if (!m_pLogic) return;
        const uint8_t t = m_pLogic->GetCardType(m_cbTableCards, m_cbTableCount);
        // The table's value is worked out only for types that are compared by value; for the
        // others 0 is passed.
        const int tv = climbing_cards::SameValueComparesValue(t)
                           ? SKGameLogic::CalcRealValueWithJoker(m_cbTableCards, m_cbTableCount)
                           : 0;
        // Every type below the bomb is answered by four or more equal cards.
        if (const uint8_t raise = climbing_cards::SameValueAnswer(k, v, t, m_cbTableCount, tv, 0)) {
            m_Hand.UnSelecteAllCard();
            m_Hand.ShotSameCards(face, raise);
        }
        // When SameValueAnswer gave 0 the selection is untouched, so the tapped cards are still
        // flipped by onTouchEnded.
        return;
    }
    if (!m_pLogic) return;
    // XinChang uses the ShengZhou completion for a swipe of any length, ShengZhou itself only from
    // five cards. Four mixed cards are thus completed in XinChang, but in ShengZhou and the other
    // towns they fall through to the plain flip.
    const bool shengZhou = (town == kSKTownShengZhou && n >= 5) || town == kSKTownXinChang;
    if (!shengZhou && n < 5) return;
    // A null turn with type 0 tells the search that the player is leading.
    const uint8_t* turn = m_cbTableCount ? m_cbTableCards : nullptr;
    const uint8_t turnType = m_cbTableCount ? m_pLogic->GetCardType(m_cbTableCards, m_cbTableCount) : 0;
    uint8_t out[sk::kMaxCards] = {};
    uint8_t outCount = 0;
    if (shengZhou)
        m_pLogic->SmartFetchCardsShengZhou(selected, n, turn, m_cbTableCount, turnType, out, outCount);
    else
        m_pLogic->SmartFetchCards(selected, n, turn, m_cbTableCount, turnType, out, outCount);
    if (outCount == 0) return;
    // Two decks can put the same byte in the swipe twice. With 0x35 at s = 0 and s = 1 and both
    // wanted in out, the first match marks s = 0 and the second moves on to s = 1; without the
    // marks one sprite would be raised twice and the other left down.
    bool used[sk::kMaxCards] = {};
    for (uint8_t o = 0; o < outCount && o < sk::kMaxCards; ++o) {
        for (uint8_t s = 0; s < n; ++s) {
            if (used[s] || selected[s] != out[o]) continue;
            used[s] = true;
            if (SKPoker* card = m_Hand.m_pCardSprite[indexes[s]].get()) {
                card->shot(true, true);
                card->selecte(false);
            }
            break;
        }
    }
    // Swiped cards that are not part of the play lose their selection too, or FlipSelected would
    // still act on them.
    for (uint8_t s = 0; s < n; ++s)
        if (SKPoker* card = m_Hand.m_pCardSprite[indexes[s]].get()) card->selecte(false);
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void SKScene::OnSortBtnClick(int tag) {
    // Switches the hand between grouping by count (order 1) and descending value (order 2). Asking
    // for the order already in force does nothing.
    const uint8_t count = CardsLeft(MyChair());
    uint8_t shown[sk::kMaxCards];
    // Only a copy is sorted; m_cbMyCards keeps its own order whichever way the hand is shown.
    std::memcpy(shown, m_cbMyCards, sizeof shown);
    if (tag == kTagSortCount && m_nSortOrder != 1) {
        if (count > 2) {
            SKGameLogic::SortCardListCount(shown, count);
            m_Hand.SetCardDate(shown, count);
            // Play stays off until the next touch or hint runs VerdictOutCard again.
            SetEnabled(m_pBtnOut, false);
        }
        // The order is recorded even if the hand was too small to be laid again, so the buttons
        // still change over.
        m_nSortOrder = 1;
    } else if (tag == kTagSortValue && m_nSortOrder != 2) {
        if (count > 1) {
            SKGameLogic::SortCardListDescend(shown, count);
            m_Hand.SetCardDate(shown, count);
            SetEnabled(m_pBtnOut, false);
        }
        m_nSortOrder = 2;
    } else {
        return;
    }
    ChangeSortCardBtn();
    m_Hand.ShowEachSameCardCount();
}

// Groups by count whatever order is in force, and unlike OnSortBtnClick leaves the play button
// alone.
void SKScene::OnSortBtnCardCount() {
    const uint8_t count = CardsLeft(MyChair());
    if (count > 2) {
        uint8_t shown[sk::kMaxCards];
        std::memcpy(shown, m_cbMyCards, sizeof shown);
        SKGameLogic::SortCardListCount(shown, count);
        m_Hand.SetCardDate(shown, count);
    }
    m_nSortOrder = 1;
    ChangeSortCardBtn();
    m_Hand.ShowEachSameCardCount();
}

void SKScene::ChangeSortCardBtn() { ShowSortOrder(m_nSortOrder); }

// Gives the raised cards in descending order, so the verdict and the record sent to the server see
// the same sequence. out needs room for sk::kMaxCards.
uint8_t SKScene::RaisedSorted(uint8_t* out) {
    const uint8_t n = m_Hand.GetShotCard(out);
    if (n > 0) SKGameLogic::SortCardListDescend(out, n);
    return n;
}

// True when the raised cards may be played now: own turn, a game in progress, a valid type and,
// unless the table is empty, a play that beats the one lying there.
bool SKScene::VerdictOutCard() {
    if (!IsMyChair(m_nCurrentChair) || m_nGameStatus != sk::kStatusPlay || !m_pLogic) return false;
    uint8_t cards[sk::kMaxCards];
    const uint8_t n = RaisedSorted(cards);
    if (n == 0) return false;
    tagBombElemSK elem = {};
    const uint8_t type =
        LogicTown() ? m_pLogic->GetCardType(cards, n, elem) : m_pLogic->GetCardType(cards, n);
    if (type == ClimbingCardLogic::kTypeInvalid) return false;
    if (m_cbTableCount == 0) return true;
    return m_pLogic->CompareCard(m_cbTableCards, cards, m_cbTableCount, n);
}

// A looker plays, passes, asks for hints and leaves trustee for nobody, whatever button he reaches.
void SKScene::OnOutBtnClick() {
    if (IsLooker()) return;
    if (auto* w = dynamic_cast<gx::ui::Widget*>(m_pBtnOut); w && !w->isTouchEnabled()) return;
    PlayClick();
    uint8_t cards[sk::kMaxCards];
    const uint8_t n = RaisedSorted(cards);
    // The verdict is taken afresh at the click, so the button's state alone never lets a play
    // through.
    if (n == 0 || !VerdictOutCard()) return;
    Send(sk::SUB_C_OUT_CARD, sk::WriteOutCard(cards, n));
    // Giving up the turn locally, before the server answers, makes VerdictOutCard refuse a second
    // click.
    m_nCurrentChair = sk::kNoChair;
    ClearHints();
}

// Shared by the pass button, the hint button and the end of a touch. It gives up the turn like a
// play does and lowers the raised cards.
void SKScene::SendPass() {
    Send(sk::SUB_C_PASS_CARD, {});
    m_nCurrentChair = sk::kNoChair;
    ClearHints();
    m_Hand.UnShotAllCard();
}

void SKScene::OnPassBtnClick() {
    if (IsLooker()) return;
    PlayClick();
    if (m_cbTableCount != 0 || !IsMyChair(m_nCurrentChair)) SendPass();
}

void SKScene::OnHintBtnClick() {
    if (IsLooker()) return;
    PlayClick();
    if (m_Hints.searchCount == 0) {
        OnHintBtnSendPass();
        return;
    }
    // Hints are shown in rotation. With three found and the cursor at 2, the third is raised and
    // the cursor becomes (2 + 1) % 3 = 0; the modulo on reading keeps a cursor beyond the list's
    // end inside it.
    const uint8_t i = static_cast<uint8_t>(m_cbHintCursor % m_Hints.searchCount);
    m_Hand.SetShootCard(m_Hints.cardData[i], std::min<uint8_t>(m_Hints.cardCount[i], sk::kMaxCards), true);
    m_cbHintCursor = static_cast<uint8_t>((i + 1) % m_Hints.searchCount);
    SetEnabled(m_pBtnOut, VerdictOutCard());
}

void SKScene::OnHintBtnSendPass() {
    // Without rules nothing was searched: an empty list then says nothing about the hand.
    if (m_pLogic && m_Hints.searchCount == 0 && m_cbTableCount != 0) SendPass();
}

void SKScene::OnCancelTrusteeClick() {
    if (!IsLooker()) Send(sk::SUB_C_TRUSTEE, sk::WriteByte(0));
}

// ---------------------------------------------------------------------------------------------------
// The no-bomb question

void SKScene::OnNoBombOk() {
    Send(sk::SUB_C_NOBOMB, sk::WriteByte(1));
    HideNoBomb();
}

// Answers 0 and hides just the two buttons, where OnNoBombOk calls HideNoBomb.
void SKScene::OnNoBombCancel() {
    Send(sk::SUB_C_NOBOMB, sk::WriteByte(0));
    Show(Seek(m_pNoBomb, "btn_nobomb"), false);
    Show(Seek(m_pNoBomb, "btn_continue"), false);
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void SKScene::SetReadyWaitClock() {
    if (IsPangGuan()) return;
    // A clock that was closed (its seconds at 0) starts over, rather than taking the player off the
    // table at its first tick.
    const int seconds = m_nReadySeconds > 0 ? m_nReadySeconds : kCountSeconds;
    // CloseReadyClock sets m_nReadySeconds to 0, so the seconds are saved before it and put back
    // after. A clock restarted with 12 seconds left goes on from 12.
    CloseReadyClock();
    m_nReadySeconds = seconds;
    if (gx::Node* head = SeatNode(0, "img_head")) {
        m_pReadyRing = PutClockRing(head, "ring_ready", m_nReadySeconds, kCountSeconds, false);
        m_pReadyFace = Seek(head, "bg_timer");
        TickClock(nullptr, m_pReadyFace, m_nReadySeconds, false);
        Show(m_pReadyFace, true);
    }
    schedule([this](float dt) { OnReadyClock(dt); }, 1.0f, kReadyClock);
}

// Zero is shown for a full second: the tick at 1 displays 0, and the next one closes the clock and
// leaves the table. The warning look covers 5 down to 0.
void SKScene::OnReadyClock(float) {
    if (m_nReadySeconds < 1) {
        CloseReadyClock();
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    --m_nReadySeconds;
    TickClock(m_pReadyRing, m_pReadyFace, m_nReadySeconds, m_nReadySeconds < 6);
}

// m_nOutCardSeconds and m_nCurrentChair must be set before the call. If the chair has no head
// node, a clock already running is left as it is.
void SKScene::SetOutCardClock() {
    gx::Node* head = SeatNode(ViewOf(m_nCurrentChair), "img_head");
    if (!head) return;
    CloseOutCardClock();
    const bool warn = m_nOutCardSeconds < 6;
    const int seconds = std::max(m_nOutCardSeconds, 0);
    m_pOutRing = PutClockRing(head, "ring_out", seconds, kCountSeconds, warn);
    m_pOutFace = Seek(head, "bg_timer");
    TickClock(m_pOutRing, m_pOutFace, seconds, warn);
    Show(m_pOutFace, true);
    schedule([this](float dt) { OnOutCardClock(dt); }, 1.0f, kOutClock);
}

// Running out, or a turn that is no longer anyone's, only removes the clock; no play or pass is
// sent from here.
void SKScene::OnOutCardClock(float) {
    if (m_nOutCardSeconds < 1 || m_nCurrentChair < 0) {
        CloseOutCardClock();
        return;
    }
    if (m_nOutCardSeconds > 0) --m_nOutCardSeconds;
    TickClock(m_pOutRing, m_pOutFace, m_nOutCardSeconds, m_nOutCardSeconds < 6);
}

void SKScene::SetBalanceClock() {
    schedule([this](float dt) { OnBalanceClock(dt); }, 1.0f, kBalanceClock);
}

// Shows the number before lowering it, so 3 gives 3, 2, 1 and the fourth tick ends the result. A
// seated player then leaves the game, while a looker stays and has the table cleared.
void SKScene::OnBalanceClock(float) {
    if (m_nBalanceSeconds < 1) {
        CloseBalanceClock();
        if (!IsLooker()) {
            if (m_pFrame) m_pFrame->ExitGame(false);
        } else {
            for (gx::Node* panel : m_pResult)
                if (panel) panel->stopAllActions();
            ResetUI();
            ResetData();
        }
        return;
    }
    SetText(Seek(m_pResult[1], "count_down"), std::to_string(m_nBalanceSeconds));
    --m_nBalanceSeconds;
}

// Takes both pointers by reference to null the caller's members. The ring was put on for this
// clock and is removed; the face belongs to the seat's head and is only hidden.
void SKScene::StopClockRing(gx::ProgressTimer*& ring, gx::Node*& face) {
    if (ring) ring->removeFromParent();
    ring = nullptr;
    Show(face, false);
    face = nullptr;
}

void SKScene::CloseReadyClock() {
    m_nReadySeconds = 0;
    StopClockRing(m_pReadyRing, m_pReadyFace);
    unschedule(kReadyClock);
}

// Unlike CloseReadyClock this keeps the seconds, which SetOutCardClock reads after closing the old
// clock.
void SKScene::CloseOutCardClock() {
    StopClockRing(m_pOutRing, m_pOutFace);
    unschedule(kOutClock);
}

void SKScene::CloseBalanceClock() { unschedule(kBalanceClock); }

void SKScene::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// ---------------------------------------------------------------------------------------------------
// Card recorder

void SKScene::ResetCardRecorder() {
    // Two decks hold eight cards of each face from 1 to 13 and two of each joker, whose faces are
    // 14 and 15. Only the labels are set here, not m_cbRecorder.
    for (int f = 1; f <= 15; ++f)
        SetText(Seek(m_pRecorderBoard, Format("num_%d", f)), f <= 13 ? "8" : "2");
}

// Adds to the counts already there. An empty slot (0) lands in entry 0, which is not displayed.
void SKScene::FillRecorderCardCount(const uint8_t* cards, uint8_t n) {
    for (uint8_t i = 0; i < n && cards; ++i)
        ++m_cbRecorder[cards[i] & 0x0F];
}

// Takes the cards off the counts, stopping at 0 so that a byte cannot wrap to 255; 0x4E, for
// instance, lowers entry 14. With null or no cards it just refreshes the labels.
void SKScene::UpdateCardRecorder(const uint8_t* cards, uint8_t n) {
    for (uint8_t i = 0; i < n && cards; ++i) {
        uint8_t& count = m_cbRecorder[cards[i] & 0x0F];
        if (cards[i] != 0 && count > 0) --count;
    }
    for (int f = 1; f <= 15; ++f)
        SetText(Seek(m_pRecorderBoard, Format("num_%d", f)), std::to_string(m_cbRecorder[f]));
}

void SKScene::ShowRecorder() {
    if (!m_pRecorderBoard || m_pRecorderBoard->isVisible()) return;
    for (const char* name : {"btn_down1", "btn_down2"})
        if (gx::Node* n = Seek(m_pRecorderLayer, name)) n->stopAllActions();
    Show(Seek(m_pRecorderLayer, "btns_down"), false);
    Show(m_pRecorderBoard, true);
}

// The two arrows blink in opposite phase, one shown while the other is hidden, half a second each,
// until ShowRecorder stops them.
void SKScene::HideRecorder() {
    if (!m_pRecorderBoard || !m_pRecorderBoard->isVisible()) return;
    Show(Seek(m_pRecorderLayer, "btns_down"), true);
    Show(m_pRecorderBoard, false);
    if (gx::Node* one = Seek(m_pRecorderLayer, "btn_down1"))
        one->runAction(
            gx::RepeatForever::create(gx::Sequence::create(gx::Show::create(), gx::DelayTime::create(0.5f),
                                                           gx::Hide::create(), gx::DelayTime::create(0.5f))));
    if (gx::Node* two = Seek(m_pRecorderLayer, "btn_down2"))
        two->runAction(
            gx::RepeatForever::create(gx::Sequence::create(gx::Hide::create(), gx::DelayTime::create(0.5f),
                                                           gx::Show::create(), gx::DelayTime::create(0.5f))));
}
