// The DoubleBuckle table's input: touches and drags over the hand with the smart selection, the play,
// pass, hint and sort buttons; the three clocks; the dealing pile; the card recorder.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/progress_timer.h"
#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/cards/same_value_pick.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"

using namespace doublebuckle;

namespace {
// Each of these keys starts a clock through schedule and stops it through unschedule, so both
// calls must use the same string. The first two also go to PutClockRing.
constexpr const char* kReadyClock = "db_ready_clock";
constexpr const char* kOutClock = "db_out_clock";
constexpr const char* kBalanceClock = "db_balance_clock";
using Logic = DoubleBuckleGameLogic;
// SmartSelect hands a type from TypeOf straight to the climbing_cards helpers. If the two
// numberings drifted apart, the build stops here instead of a triple being answered as something
// else.
static_assert(Logic::kTypeSingle == climbing_cards::kSameValueSingle &&
              Logic::kTypeTriple == climbing_cards::kSameValueTriple &&
              Logic::kTypeBomb == climbing_cards::kSameValueBomb);
} // namespace

// ---------------------------------------------------------------------------------------------------
// Touches

bool DoubleBuckleScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    // Up to the end of dealing the touch is claimed but the hand is not told of it. After that a
    // looker's touch is refused, so no drag of his reaches the cards.
    if (m_nGameState <= kStateDealing) return true;
    if (IsLooker()) return false;
    m_Hand.TouchBegan(touch, m_ptSwipeStart);
    return true;
}

void DoubleBuckleScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (m_nGameState > kStateDealing) m_Hand.TouchMoved(touch, m_ptSwipeStart, 0.81f);
}

void DoubleBuckleScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (m_nGameState < kStatePlaying || !m_Hand.m_pCardLayout) return;
    uint8_t selected[kMaxCards] = {};
    int indexes[kMaxCards] = {};
    // The two arrays run in parallel: selected[i] is the card value and indexes[i] its place among
    // the hand's sprites. SmartSelect relies on that pairing.
    const uint8_t n = m_Hand.TouchEnded(touch, m_ptSwipeStart, selected, indexes);
    if (n > 0) PlaySound(CommonSound("clickCard.mp3"));
    uint8_t raised[kMaxCards];
    if (n > 0 && m_Hand.GetShotCard(raised) == 0 && IsMyChair(m_nCurrentChair)) SmartSelect(selected, n, indexes);
    // This comes after SmartSelect, which clears the selection mark of the cards it has dealt
    // with. In the other order its raised cards would be flipped as well.
    m_Hand.FlipSelected();
    // Outside the playing state cards can still be raised, but neither the pass nor the play
    // button is considered.
    if (m_nGameState != kStatePlaying) return;
    // Without rules nothing was searched, so an empty list says nothing about the hand.
    // An own lead always has something to play: only a play to beat is passed on.
    if (IsMyChair(m_nCurrentChair) && m_pLogic && m_Hints.searchCount == 0 && m_cbTurnCount != 0) {
        // A touch that selected nothing gets here too, so with a play to beat and an empty hint
        // list, ending a touch anywhere on the table passes the turn.
        SendPass();
        return;
    }
    SetEnabled(m_pBtnOut, VerdictOutCard());
}

void DoubleBuckleScene::onTouchCancelled(gx::Touch*, gx::Event*) { m_Hand.TouchCancelled(m_ptSwipeStart); }

// Raising help when nothing is raised yet: equal cards tapped raise what answers the turn, a drag over
// more than four mixed cards is completed into a play by the rules.
void DoubleBuckleScene::SmartSelect(const uint8_t* selected, uint8_t n, const int* indexes) {
    if (!m_pLogic) return;
    // The low four bits are the face and the rest is ignored in the comparison: 0x13 and 0x23 both
    // give 3 and count as equal.
    const uint8_t face = selected[0] & 0x0F;
    const bool sameValue = std::all_of(selected, selected + n, [face](uint8_t c) { return (c & 0x0F) == face; });
    const uint8_t t = m_cbTurnCount ? TypeOf(m_cbTurnCards, m_cbTurnCount) : uint8_t{Logic::kTypeInvalid};
    if (sameValue) {
        // On a lead there is nothing to answer, so the tapped cards keep their selection and
        // onTouchEnded simply flips them.
        if (m_cbTurnCount == 0) return;
        // The count is taken from the hand and not from n, so a tap on one card can raise several
        // of the same face.
        const uint8_t k = m_Hand.GetSameCount(face);
        const uint8_t mine = Logic::GetCardLogicValue(selected[0]);
        const uint8_t v = climbing_cards::SameValueComparesValue(t)
                              ? Logic::CalcRealValueWithJoker(m_cbTurnCards, m_cbTurnCount)
                              : 0;
        // Every type below the bomb is answered by four or more equal cards.
        if (const uint8_t raise = climbing_cards::SameValueAnswer(k, mine, t, m_cbTurnCount, v, 0)) {
            // The selection is dropped before raising, so the flip in onTouchEnded does not act on
            // the tapped cards again. With no answer found, the selection stays and the tap is an
            // ordinary one.
            m_Hand.UnSelecteAllCard();
            m_Hand.ShotSameCards(face, raise);
        }
        return;
    }
    if (n <= 4) return;
    uint8_t fetched[kMaxCards] = {};
    uint8_t nFetched = 0;
    // A null list with count 0 tells the rules that this is a lead, in step with the invalid type
    // in t.
    m_pLogic->SmartFetchCards(selected, n, m_cbTurnCount ? m_cbTurnCards : nullptr, m_cbTurnCount, t, fetched,
                              nFetched);
    if (nFetched == 0) return;
    // The same card value can occur more than once, so each fetched card must claim a sprite of
    // its own. With selected {0x15, 0x27, 0x15} and fetched {0x15, 0x15}, the first takes s = 0,
    // and the second skips it as used and takes s = 2.
    bool used[kMaxCards] = {};
    for (uint8_t f = 0; f < nFetched && f < kMaxCards; ++f) {
        for (uint8_t s = 0; s < n; ++s) {
            if (used[s] || selected[s] != fetched[f]) continue;
            used[s] = true;
            if (DoubleBucklePoker* card = m_Hand.m_pCardSprite[indexes[s]].get()) {
                card->shot(true, true);
                card->selecte(false);
            }
            break;
        }
    }
    // The dragged cards that are not part of the play lose their mark too, otherwise the following
    // flip would raise them beside it.
    for (uint8_t s = 0; s < n; ++s)
        if (DoubleBucklePoker* card = m_Hand.m_pCardSprite[indexes[s]].get()) card->selecte(false);
}

// ---------------------------------------------------------------------------------------------------
// Play buttons and sorting

uint8_t DoubleBuckleScene::RaisedSorted(uint8_t* out) {
    // The caller's buffer must have room for kMaxCards. Sorting here means that the cards judged
    // by VerdictOutCard and those sent by OnOutBtnClick are in the same order.
    const uint8_t n = m_Hand.GetShotCard(out);
    if (n > 0) Logic::SortCardListDescend(out, n);
    return n;
}

bool DoubleBuckleScene::VerdictOutCard() {
    if (!IsMyChair(m_nCurrentChair) || m_nSceneStatus != kStatusPlay || !m_pLogic) return false;
    uint8_t cards[kMaxCards];
    const uint8_t n = RaisedSorted(cards);
    if (n == 0 || TypeOf(cards, n) == Logic::kTypeInvalid) return false;
    // On a lead a valid type is enough. Otherwise the cards on the table go first into CompareCard
    // and the raised ones second, with the counts in the same order.
    if (m_cbTurnCount == 0) return true;
    return m_pLogic->CompareCard(m_cbTurnCards, cards, m_cbTurnCount, n);
}

// A looker plays, passes, asks for hints and leaves trustee for nobody, whatever button he reaches.
void DoubleBuckleScene::OnOutBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    uint8_t cards[kMaxCards];
    const uint8_t n = RaisedSorted(cards);
    if (n == 0 || !VerdictOutCard()) return;
    Send(SUB_C_OUT_CARD, WriteOutCard(cards, n));
    // The turn is given up at once, without waiting for an answer, so a second press fails the
    // verdict. The play clock also closes itself at its next tick when it finds kNoChair.
    m_nCurrentChair = kNoChair;
    m_cbHintIndex = 0;
    m_Hints.searchCount = 0;
}

void DoubleBuckleScene::SendPass() {
    Send(SUB_C_PASS_CARD, {});
    m_nCurrentChair = kNoChair;
    m_Hints = {};
    m_cbHintIndex = 0;
    m_Hand.UnShotAllCard();
}

void DoubleBuckleScene::OnPassBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    // One's own lead cannot be passed, so the press ends here.
    if (m_cbTurnCount == 0 && IsMyChair(m_nCurrentChair)) return;
    SendPass();
}

void DoubleBuckleScene::OnHintBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_Hints.searchCount == 0) {
        // No hint against a play to beat means a pass. On a lead the button does nothing.
        if (m_cbTurnCount != 0) SendPass();
        return;
    }
    // The index wraps round the list: with 3 hints, index 2 shows the last one and stores (2 + 1)
    // % 3 = 0, so the next press starts over.
    const uint8_t i = static_cast<uint8_t>(m_cbHintIndex % m_Hints.searchCount);
    m_Hand.SetShootCard(m_Hints.cardData[i], std::min<uint8_t>(m_Hints.cardCount[i], kMaxCards), true);
    m_cbHintIndex = static_cast<uint8_t>((i + 1) % m_Hints.searchCount);
    SetEnabled(m_pBtnOut, VerdictOutCard());
}

void DoubleBuckleScene::OnSortBtnClick(int tag) {
    const uint8_t n = CardsLeft(MyChair());
    uint8_t shown[kMaxCards];
    // Sorting works on a copy, so m_cbHand keeps its own order whichever view is shown.
    std::memcpy(shown, m_cbHand, sizeof shown);
    if (tag == kTagSortCount) {
        if (m_nSortOrder == 1) return;
        // Two cards or fewer are not laid again, but the order is still recorded. Where the hand
        // is laid anew, the play button goes off until raised cards are judged again.
        if (n > 2) {
            Logic::SortCardListCount(shown, n);
            m_Hand.SetCardDate(shown, n);
            SetEnabled(m_pBtnOut, false);
        }
        m_nSortOrder = 1;
    } else if (tag == kTagSortValue) {
        if (m_nSortOrder == 2) return;
        if (n > 1) {
            Logic::SortCardListDescend(shown, n);
            m_Hand.SetCardDate(shown, n);
            SetEnabled(m_pBtnOut, false);
        }
        m_nSortOrder = 2;
    } else {
        return;
    }
    ChangeSortCardBtn();
    m_Hand.ShowEachSameCardCount();
}

void DoubleBuckleScene::ChangeSortCardBtn() { ShowSortOrder(m_nSortOrder); }

// ---------------------------------------------------------------------------------------------------
// Clocks

void DoubleBuckleScene::SetReadyWaitClock() {
    // A ring that already exists means the clock is running, and a second call must not restart
    // it.
    if ((m_pFrame && m_pFrame->IsLookonUser()) || m_pReadyRing) return;
    // A clock closed earlier (its countdown at 0) starts over, rather than taking the player off the
    // table at its first tick.
    if (m_nReadyCountdown < 1) m_nReadyCountdown = m_nReadySeconds > 0 ? m_nReadySeconds : kDefaultSeconds;
    gx::Node* head = Seek(m_pPlayer[0], "img_head");
    if (head) {
        m_pReadyRing = PutClockRing(head, kReadyClock, m_nReadyCountdown, m_nReadySeconds, false);
        m_pReadyFace = Seek(head, "bg_timer");
        TickClock(nullptr, m_pReadyFace, m_nReadyCountdown, false);
        Show(m_pReadyFace, true);
    }
    // The clock is scheduled even when the head was not found, so the time limit holds without a
    // picture.
    schedule([this](float dt) { OnReadyClock(dt); }, 1.f, kReadyClock);
}

void DoubleBuckleScene::OnReadyClock(float) {
    // Zero is shown for one tick before the player leaves: a countdown of 1 becomes 0 at the first
    // tick and exits at the second.
    if (m_nReadyCountdown < 1) {
        CloseReadyClock();
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    --m_nReadyCountdown;
    TickClock(m_pReadyRing, m_pReadyFace, m_nReadyCountdown, m_nReadyCountdown <= 5);
}

void DoubleBuckleScene::SetOutCardClock() {
    gx::Node* head = Seek(PlayerPanel(ViewOf(m_nCurrentChair)), "img_head");
    if (!head) return;
    // This is the same limit as the one in OnOutCardClock, so a clock restored with 5 seconds left
    // starts with its warning on.
    const bool warn = m_nOutCardTimeLeft < 6;
    m_pOutRing = PutClockRing(head, kOutClock, m_nOutCardTimeLeft, m_nOutCardSeconds, warn);
    m_pOutFace = Seek(head, "bg_timer");
    TickClock(nullptr, m_pOutFace, m_nOutCardTimeLeft, warn);
    Show(m_pOutFace, true);
    schedule([this](float dt) { OnOutCardClock(dt); }, 1.f, kOutClock);
}

void DoubleBuckleScene::OnOutCardClock(float) {
    // Running out of time merely closes the clock: no play or pass is sent from here.
    if (m_nOutCardTimeLeft < 1 || m_nCurrentChair == kNoChair) {
        CloseOutCardClock();
        return;
    }
    if (ViewOf(m_nCurrentChair) < 0) return;
    --m_nOutCardTimeLeft;
    TickClock(m_pOutRing, m_pOutFace, m_nOutCardTimeLeft, m_nOutCardTimeLeft <= 5);
}

void DoubleBuckleScene::StartBalanceClock() {
    schedule([this](float dt) { OnBalanceClock(dt); }, 1.f, kBalanceClock);
}

void DoubleBuckleScene::CloseReadyClock() {
    // Zero marks the clock as closed, which makes SetReadyWaitClock load a full countdown next
    // time. Clearing the ring pointer below lets that call past its guard.
    m_nReadyCountdown = 0;
    if (m_pReadyRing) m_pReadyRing->removeFromParent();
    m_pReadyRing = nullptr;
    Show(m_pReadyFace, false);
    m_pReadyFace = nullptr;
    unschedule(kReadyClock);
}

void DoubleBuckleScene::CloseOutCardClock() {
    if (m_pOutRing) m_pOutRing->removeFromParent();
    m_pOutRing = nullptr;
    Show(m_pOutFace, false);
    m_pOutFace = nullptr;
    unschedule(kOutClock);
}

void DoubleBuckleScene::CloseBalanceClock() { unschedule(kBalanceClock); }

void DoubleBuckleScene::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// ---------------------------------------------------------------------------------------------------
// The pile

void DoubleBuckleScene::SetDispatchCards(uint8_t lightCard, int lightIndex, int count) {
    // Fewer than two cards would make the divisor of step zero or negative.
    if (!m_pDispatch || count < 2) return;
    // What a deal overtaken by play left behind; the board's target nodes stay.
    RemoveDispatchCards(kDeckCards);
    RemoveHolderMarks();
    // With a width of 371 and 4 cards the step is (371 - 71) / 3 = 100, and the last card starts
    // at 300.
    const float step = (m_pDispatch->getContentSize().width - 71.f) / (count - 1);
    int k = 0;
    // Tags fall while positions rise, so the highest tag lies leftmost. With 4 cards and
    // lightIndex 2, tags 3 and 2 stand at 0 and step, while tags 1 and 0 get 15 more, which leaves
    // a gap after the open card.
    for (int i = count - 1; i >= 0; --i, ++k) {
        gx::Node* card = i == lightIndex ? DoubleBucklePoker::CreateCard(lightCard, false) : Poker::CreateBack();
        if (!card) continue;
        card->setScale(0.5f);
        card->setAnchorPoint(gx::Vec2(0.f, 0.f));
        card->setTag(i);
        card->setPosition(k * step + (i < lightIndex ? 15.f : 0.f), 0.f);
        m_pDispatch->addChild(card);
    }
}

void DoubleBuckleScene::RemoveDispatchCards(int count) {
    if (!m_pDispatch) return;
    // Cards are found by the tags SetDispatchCards gave them, 0 to count - 1. A tag already gone
    // is skipped.
    for (int i = count - 1; i >= 0; --i)
        if (gx::Node* card = m_pDispatch->getChildByTag(i)) card->removeFromParent();
}

// ---------------------------------------------------------------------------------------------------
// Card recorder

void DoubleBuckleScene::ResetCardRecorder() {
    // Just the labels are set here, and m_cbRecorder is untouched. Thirteen faces at 8 and two at
    // 2 make 108 cards.
    for (int f = 1; f <= 15; ++f)
        SetText(Seek(m_pRecorderBoard, Format("num_%d", f).c_str()), f <= 13 ? "8" : "2");
}

void DoubleBuckleScene::UpdateCardRecorder(const uint8_t* cards, uint8_t count) {
    // A null list takes nothing off and merely repaints the labels, which the scene restore makes
    // use of. A zero byte is no card, and a face already at 0 stays there.
    for (uint8_t i = 0; cards && i < count; ++i) {
        uint8_t& left = m_cbRecorder[cards[i] & 0x0F];
        if (cards[i] != 0 && left > 0) --left;
    }
    for (int f = 1; f <= 15; ++f)
        SetText(Seek(m_pRecorderBoard, Format("num_%d", f).c_str()), std::to_string(m_cbRecorder[f]));
}

// The counterpart of UpdateCardRecorder: it adds cards, stops at 255 so the byte cannot wrap to 0,
// and leaves the repainting to the caller.
void DoubleBuckleScene::FillRecorderCardCount(const uint8_t* cards, uint8_t count) {
    for (uint8_t i = 0; cards && i < count; ++i) {
        uint8_t& left = m_cbRecorder[cards[i] & 0x0F];
        if (cards[i] != 0 && left < 255) ++left;
    }
}

void DoubleBuckleScene::ShowRecorder() {
    if (!m_pRecorderBoard || m_pRecorderBoard->isVisible()) return;
    for (const char* name : {"btn_down1", "btn_down2"})
        if (gx::Node* arrow = Seek(m_pRecorderLayer, name)) arrow->stopAllActions();
    Show(Seek(m_pRecorderLayer, "btns_down"), false);
    Show(m_pRecorderBoard, true);
}

void DoubleBuckleScene::HideRecorder() {
    // Without this check a second call would put another endless blink on each arrow.
    if (!m_pRecorderBoard || !m_pRecorderBoard->isVisible()) return;
    Show(Seek(m_pRecorderLayer, "btns_down"), true);
    Show(m_pRecorderBoard, false);
    if (gx::Node* one = Seek(m_pRecorderLayer, "btn_down1"))
        one->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::Show::create(), gx::DelayTime::create(0.5f), gx::Hide::create(), gx::DelayTime::create(0.5f))));
    // This arrow starts hidden while the other starts shown, so the two light up in turn every
    // half second.
    if (gx::Node* two = Seek(m_pRecorderLayer, "btn_down2"))
        two->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::Hide::create(), gx::DelayTime::create(0.5f), gx::Show::create(), gx::DelayTime::create(0.5f))));
}
