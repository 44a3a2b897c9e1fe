// The DaTong table's touches on the hand, its play and sort buttons, its three clocks, and the sounds
// and animations of plays and bombs.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "engine/input.h"
#include "engine/progress_timer.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/cards/same_value_pick.h"
#include "games/climbing/datong/datong_scene.h"

using namespace datong;

namespace {
// These names key the scheduled ticks, so the string passed to schedule and to unschedule has to
// be the same one. The ready and play clocks also hand theirs to PutClockRing.
constexpr const char* kReadyClock = "datong_ready_clock";
constexpr const char* kOutClock = "datong_out_clock";
constexpr const char* kResultClock = "datong_result_clock";
using Logic = CDaTongGameLogic;
// SameValueAnswer receives this game's raw type numbers, so the two sets of constants must agree.
// If either side is renumbered, the build stops here instead of swipes raising the wrong number of
// cards.
static_assert(Logic::CT_SINGLE == climbing_cards::kSameValueSingle &&
              Logic::CT_THREE == climbing_cards::kSameValueTriple &&
              Logic::CT_BOMB == climbing_cards::kSameValueBomb);
} // namespace

// ---------------------------------------------------------------------------------------------------
// Touches

bool DaTongScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    // Up to kPhasePlaying the touch is accepted but never reaches the hand. After that a looker's
    // touch is refused, so only a seated player starts a swipe in m_ptSwipeStart.
    if (m_nGamePhase <= kPhasePlaying) return true;
    if (IsLooker()) return false;
    m_Hand.TouchBegan(touch, m_ptSwipeStart);
    return true;
}

void DaTongScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (m_nGamePhase >= kPhaseOut) m_Hand.TouchMoved(touch, m_ptSwipeStart, 0.81f);
}

// Turns a finished swipe into raised cards. On the player's own turn, with nothing raised yet, it
// first tries to raise a fitting answer; both ways of doing so clear the selection, so the closing
// FlipSelected finds none of those cards to flip back. In all other cases FlipSelected alone
// handles the swiped cards.
void DaTongScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (m_nGamePhase < kPhaseOut || !m_Hand.m_pCardLayout) return;
    uint8_t selected[kMaxCards] = {};
    int indexes[kMaxCards] = {};
    const uint8_t n = m_Hand.TouchEnded(touch, m_ptSwipeStart, selected, indexes);
    if (n > 0) PlaySound(CommonSound("clickCard.mp3"));
    uint8_t raised[kMaxCards];
    // Help is given only while no card is raised. Once the player has begun to build a play, a
    // swipe no longer chooses cards for them. Only the count from GetShotCard matters here; the
    // contents of raised are not read.
    if (n > 0 && m_Hand.GetShotCard(raised) == 0 && IsMyChair(m_nCurrentChair)) {
        const uint8_t face = selected[0] & 0x0F;
        // The low four bits hold the face, so cards that differ only in the high bits count as
        // equal. A single touched card always takes this branch.
        const bool same = std::all_of(selected, selected + n, [face](uint8_t c) { return (c & 0x0F) == face; });
        const uint8_t t = m_cbTurnType;
        if (same) {
            if (m_cbTurnCount > 0) {
                // The count comes from the whole hand, not from the swipe, so touching one card of
                // a group can raise as many of that face as the answer needs.
                const uint8_t k = m_Hand.GetSameCount(face);
                const uint8_t v = m_Logic.GetCardLogicValue(selected[0]);
                // The table's value is worked out only for types that are compared by value; for
                // the others 0 is passed. The joker-aware value is used because the table's play
                // may contain jokers standing in for other cards.
                const uint8_t tv = climbing_cards::SameValueComparesValue(t)
                                       ? m_Logic.CalcRealValueWithJoker(m_cbTurnCards, m_cbTurnCount)
                                       : 0;
                // Four or more equal cards answer the types from the single up to the bomb.
                if (const uint8_t raise =
                        climbing_cards::SameValueAnswer(k, v, t, m_cbTurnCount, tv, Logic::CT_SINGLE)) {
                    // Clear the selection before raising, so that FlipSelected below does not act
                    // on the swiped cards a second time. When raise is 0 the selection is kept and
                    // the swipe flips as usual.
                    m_Hand.UnSelecteAllCard();
                    m_Hand.ShotSameCards(face, raise);
                }
            }
        } else {
            // Mixed faces raise only what the rules fetch from them; a swipe that fetches nothing (or
            // is shorter than the table's play) raises nothing, not every swiped card.
            uint8_t fetched[kMaxCards] = {};
            // m stays 0 when the swipe is shorter than the table's play, so the matching loop is
            // skipped and the swiped cards are merely deselected.
            uint8_t m = 0;
            if (m_cbTurnCount > n)
                ;
            else if (m_cbTurnCount == 0)
                m_Logic.SmartFetchCards(selected, n, nullptr, 0, 0, fetched, m);
            else
                m_Logic.SmartFetchCards(selected, n, m_cbTurnCards, m_cbTurnCount, t, fetched, m);
            // Pairs each fetched card with a swiped sprite of its own, since the same byte can
            // occur more than once. With selected {0x05, 0x13, 0x05} and fetched {0x05, 0x05}, the
            // first match takes index 0, and the second skips it as used and takes index 2.
            // Without the marks, index 0 would be raised twice and index 2 never.
            bool used[kMaxCards] = {};
            for (uint8_t f = 0; f < m && f < kMaxCards; ++f)
                for (uint8_t s = 0; s < n; ++s) {
                    if (used[s] || selected[s] != fetched[f]) continue;
                    used[s] = true;
                    if (DaTongPoker* card = m_Hand.m_pCardSprite[indexes[s]].get()) {
                        card->shot(true, true);
                        card->selecte(false);
                    }
                    break;
                }
            // Swiped cards that were not fetched must lose their selection too, or FlipSelected
            // would raise them.
            for (uint8_t s = 0; s < n; ++s)
                    if (DaTongPoker* card = m_Hand.m_pCardSprite[indexes[s]].get()) card->selecte(false);
        }
    }
    m_Hand.FlipSelected();
    if (m_nGamePhase != kPhaseOut) return;
    // With no stored hint on the player's own turn, ending a touch passes at once. The hints must
    // therefore be in place before the turn is open to touches.
    if (IsMyChair(m_nCurrentChair) && m_Hints.cbSearchCount == 0) {
        SendPass();
        return;
    }
    SetEnabled(m_pBtnOut, VerdictOutCard() != 0);
}

void DaTongScene::onTouchCancelled(gx::Touch*, gx::Event*) { m_Hand.TouchCancelled(m_ptSwipeStart); }

// ---------------------------------------------------------------------------------------------------
// Play buttons and sorting

uint8_t DaTongScene::VerdictOutCard() {
    // Returns the type of the raised cards if they may be played now, or 0 if not. Callers use it
    // both to light the play button and to fill in the type that is sent. Not being on turn,
    // having nothing raised, an unknown type and failing to beat the table all give 0.
    if (!IsMyChair(m_nCurrentChair) || m_nGameStatus != kStatusPlay) return 0;
    uint8_t cards[kMaxCards];
    const uint8_t n = m_Hand.GetShotCard(cards);
    if (n == 0) return 0;
    m_Logic.SortCardListDescend(cards, n);
    const uint8_t type = m_Logic.GetCardType(cards, n);
    if (type == Logic::CT_ERROR) return 0;
    // An empty table means this player leads, so any valid type will do and there is nothing to
    // compare with.
    if (m_cbTurnCount == 0) return type;
    return m_Logic.CompareCard(m_cbTurnCards, cards, m_cbTurnCount, n, m_cbTurnType, type) ? type : 0;
}

// Clearing the chair right after sending makes the IsMyChair checks fail, so another touch cannot
// pass again before a new turn is set. It has to go with emptying m_Hints, because a search count
// of 0 on one's own turn is just what makes onTouchEnded pass.
void DaTongScene::SendPass() {
    Send(SUB_C_PASS_CARD, {});
    m_nCurrentChair = kNoChair;
    m_nHintIndex = 0;
    m_Hints = {};
    m_Hand.UnShotAllCard();
}

void DaTongScene::OnOutBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    uint8_t cards[kMaxCards];
    const uint8_t n = m_Hand.GetShotCard(cards);
    if (n == 0) return;
    m_Logic.SortCardListDescend(cards, n);
    // VerdictOutCard reads the raised cards again and sorts its own copy, so the local list is
    // sorted separately before it is written to the message.
    const uint8_t type = VerdictOutCard();
    if (type == 0) return;
    Send(SUB_C_OUT_CARD, WriteOutCard(type, cards, n));
    // The turn is given up locally without waiting for a reply, so a second click gets verdict 0
    // and sends nothing.
    m_nCurrentChair = kNoChair;
    m_nHintIndex = 0;
}

void DaTongScene::OnPassBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    // The player who leads has no play to pass on, so the click ends here after its sound.
    if (m_cbTurnCount == 0 && IsMyChair(m_nCurrentChair)) return;
    Send(SUB_C_PASS_CARD, {});
    m_nHintIndex = 0;
    m_Hand.UnShotAllCard();
}

void DaTongScene::OnHintBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    const int count = m_Hints.cbSearchCount;
    if (count > 0) {
        // Each click shows the next hint and wraps round. With 3 hints and index 2, hint 2 is
        // shown and the index becomes 0. The modulo also keeps an index left from a longer list
        // within range.
        const int i = m_nHintIndex % count;
        m_Hand.SetShootCard(m_Hints.cbResultCard[i], m_Hints.cbCardCount[i], true);
        m_nHintIndex = (i + 1) % count;
        SetEnabled(m_pBtnOut, VerdictOutCard() != 0);
        return;
    }
    if (m_cbTurnCount > 0) {
        SendPass();
    } else {
        Send(SUB_C_PASS_CARD, {});
    }
}

// Sorts a copy, so m_cbHand keeps its own order and only the display changes. The chosen order is
// recorded even when the hand is too short to be laid out again, and choosing the current order
// does nothing.
void DaTongScene::OnSortBtnClick(int tag) {
    const uint8_t n = CardsLeft(MyChair());
    uint8_t shown[kMaxCards] = {};
    std::memcpy(shown, m_cbHand, n);
    if (tag == kTagSortCount) {
        if (m_nSortOrder == 1) return;
        if (n > 2) {
            m_Logic.SortCardListCount(shown, n);
            m_Hand.SetCardDate(shown, n);
            // The cards have been laid out anew, so the button stays off until a touch or a hint
            // asks for a fresh verdict.
            SetEnabled(m_pBtnOut, false);
        }
        m_nSortOrder = 1;
    } else if (tag == kTagSortValue) {
        if (m_nSortOrder == 2) return;
        if (n > 1) {
            m_Logic.SortCardListDescend(shown, n);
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

void DaTongScene::ChangeSortCardBtn() { ShowSortOrder(m_nSortOrder); }

// ---------------------------------------------------------------------------------------------------
// Clocks

void DaTongScene::SetReadyWaitClock() {
    // An existing ring means the clock already runs, so repeated calls neither add a second ring
    // nor restart the count.
    if ((m_pFrame && m_pFrame->IsLookonUser()) || m_pReadyRing) return;
    if (gx::Node* head = Seek(m_pPlayer[0], "img_head")) {
        m_pReadyRing = PutClockRing(head, kReadyClock, m_nReadySeconds, m_nReadyTime, false);
        m_pReadyFace = Seek(head, "bg_timer");
        TickClock(nullptr, m_pReadyFace, m_nReadySeconds, false);
        Show(m_pReadyFace, true);
    }
    // Scheduled even when the head node was not found, so the time limit still applies without a
    // visible ring.
    schedule([this](float dt) { OnReadyClock(dt); }, 1.f, kReadyClock);
}

void DaTongScene::OnReadyClock(float) {
    // Zero is tested before the countdown, so 0 stays visible for one tick. Starting from 3, the
    // ticks show 2, 1 and 0, and the fourth closes the clock and leaves the game.
    if (m_nReadySeconds < 1) {
        CloseReadyClock();
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    m_nReadySeconds = std::max(m_nReadySeconds - 1, 0);
    TickClock(m_pReadyRing, m_pReadyFace, m_nReadySeconds, m_nReadySeconds <= 5);
}

void DaTongScene::CloseReadyClock() {
    m_nReadySeconds = 0;
    if (m_pReadyRing) m_pReadyRing->removeFromParent();
    m_pReadyRing = nullptr;
    Show(m_pReadyFace, false);
    m_pReadyFace = nullptr;
    unschedule(kReadyClock);
}

void DaTongScene::SetOutCardClock() {
    gx::Node* head = Seek(PlayerPanel(ViewOf(m_nCurrentChair)), "img_head");
    if (!head) return;
    // Removes the previous player's ring before the members are overwritten. CloseOutCardClock
    // leaves m_nOutCardSeconds alone, unlike CloseReadyClock with its own count, and the lines
    // below depend on that.
    CloseOutCardClock();
    const bool warn = m_nOutCardSeconds <= 5;
    m_pOutRing = PutClockRing(head, kOutClock, m_nOutCardSeconds, m_nOutCardTime, warn);
    m_pOutFace = Seek(head, "bg_timer");
    TickClock(nullptr, m_pOutFace, m_nOutCardSeconds, warn);
    Show(m_pOutFace, true);
    schedule([this](float dt) { OnOutCardClock(dt); }, 1.f, kOutClock);
}

void DaTongScene::OnOutCardClock(float) {
    // Running out only takes the clock away; no pass or play is sent from here. A negative chair
    // ends it early, as no player is then on turn.
    if (m_nOutCardSeconds < 1 || m_nCurrentChair < 0) {
        CloseOutCardClock();
        return;
    }
    m_nOutCardSeconds = std::max(m_nOutCardSeconds - 1, 0);
    TickClock(m_pOutRing, m_pOutFace, m_nOutCardSeconds, m_nOutCardSeconds <= 5);
}

void DaTongScene::CloseOutCardClock() {
    if (m_pOutRing) m_pOutRing->removeFromParent();
    m_pOutRing = nullptr;
    Show(m_pOutFace, false);
    m_pOutFace = nullptr;
    unschedule(kOutClock);
}

// Writes the number before lowering it, so the first tick shows the full count: from 3 the ticks
// show 3, 2 and 1, and the fourth acts. Then a seated player outside a friend room leaves the
// game, while the others get a fresh round, with a ready message sent in a friend room.
void DaTongScene::OnBalanceClock(float) {
    if (m_nResultSeconds < 1) {
        CloseBalanceClock();
        if (!IsLooker() && !FriendRoom()) {
            if (m_pFrame) m_pFrame->ExitGame(false);
        } else {
            ResetRound();
            if (FriendRoom() && m_pFrame) m_pFrame->SendReady();
        }
        return;
    }
    SetText(Seek(m_pResult[1], "count_down"), std::to_string(m_nResultSeconds));
    --m_nResultSeconds;
}

void DaTongScene::CloseBalanceClock() { unschedule(kResultClock); }

void DaTongScene::CloseAllClock() {
    if (m_nGameStatus < 2) CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// ---------------------------------------------------------------------------------------------------
// Sounds and animations of plays

void DaTongScene::PlayVoice(uint8_t sex, const std::string& file) {
    PlaySound(m_strFolder + (sex ? "Male/" : "Female/") + file);
}

// A play that leads speaks its own file; a follow mostly the common play sound, else its own file or
// "large" (`alwaysOwn`: its own file).
void DaTongScene::PlayFamily(uint8_t sex, const std::string& file, bool alwaysOwn) {
    if (m_cbTurnCount == 0) {
        PlayVoice(sex, file);
    } else if (Random(10) >= 3) {
        PlaySound(CommonSound(Format("outCard%d.mp3", Random(2))));
    } else if (alwaysOwn || Random(2) == 0) {
        PlayVoice(sex, file);
    } else {
        PlayVoice(sex, "large.mp3");
    }
}

void DaTongScene::PlayOutCardEffect_Single(uint8_t value, uint8_t sex) {
    PlayFamily(sex, Format("single%d.mp3", value), false);
}
void DaTongScene::PlayOutCardEffect_Couple(uint8_t value, uint8_t sex) {
    PlayFamily(sex, Format("pair%d.mp3", value), false);
}
void DaTongScene::PlayOutCardEffect_Triple(uint8_t value, uint8_t sex) {
    PlayFamily(sex, Format("triple%d.mp3", value), false);
}
void DaTongScene::PlayOutCardEffect_SingleLink(uint8_t sex) { PlayFamily(sex, "singlelink.mp3", false); }
void DaTongScene::PlayOutCardEffect_PairLink(uint8_t sex) { PlayFamily(sex, "pairlink.mp3", false); }
void DaTongScene::PlayOutCardEffect_TripleLink(uint8_t sex) { PlayFamily(sex, "triplelink.mp3", false); }
void DaTongScene::PlayOutCardEffect_TriplePair(uint8_t sex) { PlayFamily(sex, "triple_pair.mp3", false); }
void DaTongScene::PlayOutCardEffect_TripleLinkPairLink(uint8_t sex) { PlayFamily(sex, "triple_pair.mp3", true); }

void DaTongScene::PlayOutCardEffect_Bomb(uint8_t sex, uint8_t count) {
    // The first bomb of a round gets the common sound. Later ones name their size when they
    // outnumber a table play of four or more cards, as 6 over 5 gives bomb6.mp3; otherwise one of
    // three sounds is drawn.
    if (m_nRoundBombs == 0) {
        PlaySound(CommonSound("bomb.mp3"));
    } else if (m_cbTurnCount > 3 && m_cbTurnCount < count) {
        PlayVoice(sex, Format("bomb%d.mp3", count));
    } else {
        switch (Random(3)) {
        case 0:
            PlayVoice(sex, Format("bombLarge%d.mp3", Random(2)));
            break;
        case 1:
            PlayVoice(sex, Format("bomb%d.mp3", count));
            break;
        default:
            PlaySound(CommonSound("bomb.mp3"));
            break;
        }
    }
}

void DaTongScene::PlayBombAni(int chair) {
    const int view = ViewOf(chair);
    // A chair without a view passes a null node instead of indexing m_pOutCards with a negative
    // number.
    PlayBombAniIn(view >= 0 ? m_pOutCards[view] : nullptr);
}

// The table count still holds the play that was beaten (0 when this one leads).
void DaTongScene::PlayPlayEffect(int32_t chair, const uint8_t* cards, uint8_t count, uint8_t type, bool) {
    const uint8_t sex = SexOf(chair);
    switch (type) {
    case Logic::CT_SINGLE:
        PlayOutCardEffect_Single(m_Logic.GetCardLogicValue(cards[0]), sex);
        break;
    case Logic::CT_DOUBLE:
        PlayOutCardEffect_Couple(m_Logic.CalcRealValueWithJoker(cards, count), sex);
        break;
    case Logic::CT_THREE:
        PlayOutCardEffect_Triple(m_Logic.CalcRealValueWithJoker(cards, count), sex);
        break;
    case Logic::CT_SINGLE_LINK:
        PlayOutCardEffect_SingleLink(sex);
        break;
    case Logic::CT_DOUBLE_LINK:
        PlayOutCardEffect_PairLink(sex);
        break;
    case Logic::CT_THREE_LINK:
        PlayOutCardEffect_TripleLink(sex);
        break;
    case Logic::CT_TRIPLE_PAIR:
        // Five cards are one triple with one pair; any other count is treated as a chain of them,
        // whose voice is never replaced by "large".
        if (count == 5)
            PlayOutCardEffect_TriplePair(sex);
        else
            PlayOutCardEffect_TripleLinkPairLink(sex);
        break;
    case Logic::CT_BOMB:
        PlayBombAni(chair);
        PlayOutCardEffect_Bomb(sex, count);
        // Counted only after the sound is chosen, because PlayOutCardEffect_Bomb takes 0 to mean
        // that this is the round's first bomb.
        ++m_nRoundBombs;
        break;
    case Logic::CT_4KING:
        PlayBombAni(chair);
        PlayVoice(sex, "bomb_4king.mp3");
        break;
    default:
        // Types from 10 up without a case of their own get the bomb animation but no sound here.
        if (type >= 10) PlayBombAni(chair);
        break;
    }
}
