// The NiuNiu table's cards in hand: the own hand, the seats' niu arrangement, the deal and the niu
// selection by touch.
#include "games/niuniu/nn_table_scene_tools.h"

using namespace nn_table;

// -------------------------------------------------------------------------------------------------------
// Own hand

template <class T> NNPokerSprite* NNTableScene<T>::handCard(int i) const {
    // The index is tested before either array is read, so an index outside 0 to 4 gives nullptr,
    // as an empty place may. That is why callers test the pointer on each use. The trait picks the
    // holder: separate sprites on some tables, the cards of the hand row on the others.
    if (i < 0 || i >= 5) return nullptr;
    if constexpr (T::kOwnHandSprites) return m_pMeCards[i];
    return m_HandRow.m_pCards[i];
}

// The row's layout is switched on every table; the sprite hand's own node follows only where the
// trait says there is one.
template <class T> void NNTableScene<T>::SetOwnHandShown(bool visible) {
    show(m_HandRow.m_pLayout, visible);
    if constexpr (T::kOwnHandSprites) show(m_pHandMe, visible);
}

// Lays the first count cards of m_cbHandCard and leaves the rest zero; a zero byte is also what a
// face-down card gets. With count 3 and faceUp, places 0 to 2 carry their bytes and places 3 and 4
// carry 0. The row deal calls this again with a growing count, so each call must set all five
// places.
template <class T> void NNTableScene<T>::LayOwnHand(uint8_t count, bool faceUp) {
    uint8_t cards[5] = {};
    for (int i = 0; i < count && i < 5; ++i)
        cards[i] = faceUp ? m_cbHandCard[i] : 0;
    if constexpr (T::kOwnHandSprites) {
        for (int j = 0; j < 5; ++j) {
            NNPokerSprite* card = m_pMeCards[j];
            if (!card) continue;
            card->ReSetCard();
            card->SetCardData(cards[j]);
            card->setTag(cards[j]);
            if (m_pSlot[j]) card->setPosition(m_pSlot[j]->getPosition() + gx::Vec2(71, 0));
            // Places past the count are hidden rather than skipped, so a shorter hand leaves no
            // card of a longer one standing.
            card->setVisible(j < count);
        }
        show(m_pHandMe, true);
    } else {
        m_HandRow.SetCardDate(cards, count, true, 0, false);
        show(m_HandRow.m_pLayout, true);
    }
}

// Drops and hides the separate sprites. On tables that use the hand row it does nothing, so
// callers may call it for any table.
template <class T> void NNTableScene<T>::LowerOwnHand() {
    if constexpr (T::kOwnHandSprites) {
        for (NNPokerSprite* card : m_pMeCards)
            if (card) {
                card->shot(false, false);
                card->setVisible(false);
            }
    }
}

// Reorders a seat's five cards as the three of the niu followed by the remaining two: niu {a, b,
// c} and two {d, e} become a, b, c, d, e. A zero first niu byte means there is no arrangement, and
// the cards stay in the order they had. The seat's cards must therefore be stored before this is
// called.
template <class T>
void NNTableScene<T>::ApplyNiuArrangement(uint16_t chair, const uint8_t niu[3], const uint8_t two[2]) {
    if (chair >= N || niu[0] == 0) return;
    for (int i = 0; i < 3; ++i)
        m_cbSeatCards[chair][i] = niu[i];
    m_cbSeatCards[chair][3] = two[0];
    m_cbSeatCards[chair][4] = two[1];
}

// -------------------------------------------------------------------------------------------------------
// Deal

template <class T> uint16_t NNTableScene<T>::NextDealChair(uint16_t chair) const {
    // Downward round the table, skipping chairs not taking part; nobody taking part ends the deal.
    for (int step = 1; step <= N; ++step) {
        // N * step keeps the sum from going below zero before the remainder is taken. With six
        // seats and chair 1, step 1 gives 6 % 6 = 0 and step 2 gives 11 % 6 = 5. At step N the
        // chair itself comes up, so a lone player is followed by himself.
        const uint16_t next = static_cast<uint16_t>((chair + N * step - step) % N);
        if (m_bPlayStatus[next]) return next;
    }
    return NN_NO_CHAIR;
}

// Takes the dealt cards, starts the deal and sets the opening clock. A message that cannot be read
// returns false before anything on the table has changed.
template <class T> bool NNTableScene<T>::OnSubSendCard(const void* data, uint16_t size) {
    NNSendCard m;
    if (!m_Codec.ReadSendCard(data, size, m)) return false;
    HideMessage();
    for (auto* calc : m_pCalc)
        if (calc) calc->setString("");
    for (auto* b : m_pBtnAddScore)
        show(b, false);
    // One second is taken off the server's clock and the result is held at zero: 10 becomes 9, and
    // 0 becomes -1 and then 0. The cast to a signed int comes first so that the test for a
    // negative value works.
    const int clock = static_cast<int>(m.clock) - 1;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    // The cards must be stored before StartDeal, because the deal reads m_cbHandCard as it lays
    // the own hand.
    for (int i = 0; i < 5; ++i)
        m_cbHandCard[i] = m.cards[i];
    m_bBetSent = true; // betting is over for this hand
    SetOwnHandShown(true);
    // Phase 3 lasts while the deal is being started and phase 4 follows. Touches on the hand are
    // accepted in both. Without the own user's record the table stays in phase 3, with no deal and
    // no clock, and the message still counts as handled.
    m_nPhase = 3;
    if (!CGlobalUnits::getInstance()->GetMyUserInfo()) return true;
    StartDeal();
    m_nPhase = 4;
    SetGameClock(MyChair(), NN_CLOCK_OPEN, m_nClockSeconds);
    // The buttons come one second later by the scheduler, not by the end of the deal's actions.
    // The key is the one StopAllRunning unschedules, so the two must stay the same.
    scheduleOnce([this](float) { GameOverSendCard(); }, 1.f, "nn_send_over");
    return true;
}

// Finds the lowest chair taking part, counts the players and clears the dealt counts, then hands
// over to one of two deals. Tables with separate sprites send out all cards in one call; the
// others run a repeated step that gives one card at a time round the table.
template <class T> void NNTableScene<T>::StartDeal() {
    m_wDealChair = NN_NO_CHAIR;
    int parts = 0;
    for (uint16_t c = 0; c < N; ++c)
        if (m_bPlayStatus[c]) {
            if (m_wDealChair == NN_NO_CHAIR) m_wDealChair = c;
            ++parts;
        }
    for (int& n : m_nDealt)
        n = 0;
    // With nobody taking part there is no first chair, and the repeat below would have zero
    // rounds.
    if (parts == 0) return;
    if constexpr (T::kOwnHandSprites) {
        DealByChair();
    } else {
        gx::Node* runner = m_HandRow.m_pLayout ? static_cast<gx::Node*>(m_HandRow.m_pLayout) : this;
        // A deal still running from before would share m_wDealChair and m_nDealt with the new one,
        // so it is stopped first.
        runner->stopAllActions();
        // One step sends a back flying, waits as long as the flight takes and then lays the card.
        // Five steps for each player fill all hands: four players make 20 steps.
        auto* one = gx::Sequence::create(gx::CallFunc::create([this] { DealFly(); }),
                                         gx::DelayTime::create(kDealStep),
                                         gx::CallFunc::create([this] { DealPlace(); }));
        runner->runAction(gx::Repeat::create(one, static_cast<unsigned>(5 * parts)));
    }
}

template <class T> void NNTableScene<T>::DealFly() {
    const uint16_t view = ViewOf(m_wDealChair);
    if (view == NN_NO_CHAIR || !m_pRoot) return;
    // Counted before the sprite is made, so DealPlace still lays this card if the flying picture
    // cannot be created. The count starts at 1, hence the minus one where the target is worked
    // out.
    ++m_nDealt[view];
    gx::Sprite* back = gx::Sprite::create(NN_CARD_BACK);
    if (!back) return;
    // The tag is how StopAllRunning finds backs still in flight and removes them.
    back->setTag(kEffectTag);
    back->setScale(0.2f);
    back->setPosition(kDealOrigin);
    m_pRoot->addChild(back, 20);
    gx::Vec2 to;
    float scale = 0.6f;
    if (view == 0) {
        to = kOwnDealPoints[(m_nDealt[view] - 1) % 5];
        scale = 1.f;
    } else {
        gx::Node* row = m_SeatRows[view].m_pLayout;
        // The row's position belongs to its parent's space, so it goes through world space into
        // the root's, where the back lives. Each further card lands 10 to the right: the third one
        // at +20.
        const gx::Vec2 rowAt =
            row && row->getParent()
                ? m_pRoot->convertToNodeSpace(row->getParent()->convertToWorldSpace(row->getPosition()))
                : gx::Vec2();
        to = rowAt + gx::Vec2((m_nDealt[view] - 1) * 10.f, 10.f);
    }
    back->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::MoveTo::create(kDealStep, to), gx::ScaleTo::create(kDealStep, scale)),
        gx::RemoveSelf::create()));
}

// Second half of a deal step: lays as many cards as DealFly has counted for the seat. It moves
// m_wDealChair on only at its end, since both halves must work on the same chair.
template <class T> void NNTableScene<T>::DealPlace() {
    const uint16_t view = ViewOf(m_wDealChair);
    if (view != NN_NO_CHAIR) {
        const uint8_t count = static_cast<uint8_t>(m_nDealt[view] > 5 ? 5 : m_nDealt[view]);
        if (view == 0) {
            // A looker sees the faces only when he has been allowed to; a player sees his own.
            LayOwnHand(count, !IsPangGuan() || m_bLookonCanSee);
        } else {
            uint8_t backs[5] = {};
            show(m_SeatRows[view].m_pLayout, true);
            LaySeatRow(view, backs, count, 0, false);
        }
    }
    if (m_wDealChair != NN_NO_CHAIR) m_wDealChair = NextDealChair(m_wDealChair);
    playSound("sound/sendcard.mp3");
}

template <class T> void NNTableScene<T>::DealByChair() {
    if (!m_pRoot) return;
    uint16_t chair = m_wDealChair;
    const bool faceUp = !IsPangGuan() || m_bLookonCanSee;
    // The own sprites are hidden first, since each is to appear only when its back has landed.
    LowerOwnHand();
    for (int n = 0; n < N && chair != NN_NO_CHAIR; ++n) {
        const uint16_t view = ViewOf(chair);
        for (int j = 0; j < 5 && view != NN_NO_CHAIR; ++j) {
            gx::Sprite* back = gx::Sprite::create(NN_CARD_BACK);
            if (!back) break;
            back->setTag(kEffectTag);
            back->setScale(0.2f);
            back->setAnchorPoint({0.5f, 0.f});
            back->setPosition(kChairDealOrigin);
            m_pRoot->addChild(back, 20);
            const float seconds = 0.2f + 0.07f * j;
            if (view == 0) {
                gx::Node* slot = m_pSlot[j];
                gx::Vec2 to = slot && slot->getParent()
                                  ? m_pRoot->convertToNodeSpace(slot->getParent()->convertToWorldSpace(
                                        slot->getPosition() + gx::Vec2(71, 0)))
                                  : kOwnDealPoints[j];
                back->setOpacity(0);
                // The own card seems to turn over: the back shrinks to zero width and goes, then
                // the real card opens from zero width at the same place. A deal broken off in
                // between can leave the card narrow, which is why LayTableAnew resets its scale.
                back->runAction(gx::Sequence::create(
                    gx::Spawn::create(gx::FadeIn::create(seconds), gx::MoveTo::create(seconds, to),
                                      gx::ScaleTo::create(seconds, 1.f)),
                    gx::ScaleTo::create(0.1f, 0.f, 1.f), gx::RemoveSelf::create(),
                    gx::CallFunc::create([this, j, faceUp] {
                        playSound("sound/sendcard.mp3");
                        NNPokerSprite* card = m_pMeCards[j];
                        if (!card) return;
                        card->ReSetCard();
                        card->SetCardData(faceUp ? m_cbHandCard[j] : 0);
                        card->setTag(m_cbHandCard[j]);
                        if (m_pSlot[j]) card->setPosition(m_pSlot[j]->getPosition() + gx::Vec2(71, 0));
                        card->setScaleX(0.f);
                        card->setVisible(true);
                        card->runAction(gx::ScaleTo::create(0.1f, 1.f, 1.f));
                    })));
            } else {
                gx::Node* row = m_SeatRows[view].m_pLayout;
                const gx::Vec2 rowAt = row && row->getParent()
                                           ? m_pRoot->convertToNodeSpace(
                                                 row->getParent()->convertToWorldSpace(row->getPosition()))
                                           : gx::Vec2();
                const gx::Vec2 to = rowAt + gx::Vec2(10.f * j - 300.f, -20.f);
                back->runAction(gx::Sequence::create(
                    gx::Spawn::create(gx::MoveTo::create(seconds, to), gx::ScaleTo::create(seconds, 0.6f)),
                    gx::RemoveSelf::create(), gx::CallFunc::create([this, view] {
                        playSound("sound/sendcard.mp3");
                        // Each landing back lays the whole row of five, so the seat shows all its
                        // cards from the first landing on; the later ones repeat it.
                        uint8_t backs[5] = {};
                        show(m_SeatRows[view].m_pLayout, true);
                        LaySeatRow(view, backs, 5, 0, false);
                    })));
            }
            m_nDealt[view] = j + 1;
        }
        chair = NextDealChair(chair);
        // NextDealChair never ends by itself while someone takes part. Coming back to the first
        // chair closes the round and keeps a seat from being dealt twice.
        if (chair == m_wDealChair) break;
    }
}

template <class T> void NNTableScene<T>::GameOverSendCard() {
    // The trait decides which test of taking part applies. A looker gets no buttons under either.
    const bool allowed = T::kSendCardButtonsIfTakingPart ? takingPart(MyChair()) : IsMePlaying();
    if (!allowed || IsPangGuan()) return;
    show(m_pBtnOpenNiu, true);
    show(m_pBtnOpenNoNiu, true);
    show(m_pImagePin, true);
}

// -------------------------------------------------------------------------------------------------------
// Touch: the niu selection

template <class T> bool NNTableScene<T>::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (T::kHelp) show(m_pHelpView, false);
    if (IsPangGuan() || (m_nPhase != 3 && m_nPhase != 4)) return false;
    // Cards are asked from the last to the first, so where two boxes overlap the higher index
    // wins. The box is in the parent's space, so the touch is brought there first.
    for (int i = 4; i >= 0; --i) {
        NNPokerSprite* card = handCard(i);
        if (!card || !card->isVisible() || !card->getParent()) continue;
        const gx::Vec2 p = card->getParent()->convertToNodeSpace(touch->getLocation());
        if (card->getBoundingBox().containsPoint(p)) {
            card->selecte(true);
            return true;
        }
    }
    // A touch beside the cards drops the whole selection. True is still returned, so that the
    // release runs and clears the shown values.
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i)) card->shot(false, false);
    m_nLiftedCount = 0;
    return true;
}

template <class T> void NNTableScene<T>::onTouchMoved(gx::Touch*, gx::Event*) { IsPangGuan(); }

// Turns the card marked by onTouchBegan into a lift or a drop, then rebuilds the three, the two
// and the shown sum from the cards themselves. Nothing is carried over from the previous release,
// so the arrays always match what is lifted.
template <class T> void NNTableScene<T>::onTouchEnded(gx::Touch*, gx::Event*) {
    if (IsPangGuan() || (m_nPhase != 3 && m_nPhase != 4)) return;
    for (auto& c : m_cbSelectThree)
        c = 0;
    for (auto& c : m_cbSelectTwo)
        c = 0;
    int lifted = 0;
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i); card && card->m_bShoot) ++lifted;
    // Below three lifted cards a marked card changes sides; from three on it can only go down, so
    // a fourth is never lifted. With two up, touching a third makes three, and touching a fourth
    // then does nothing.
    if (lifted < 3) {
        for (int i = 4; i >= 0; --i)
            if (NNPokerSprite* card = handCard(i); card && card->m_bSelect) {
                card->shot(!card->m_bShoot, false);
                lifted += card->m_bShoot ? 1 : -1;
            }
    } else {
        for (int i = 0; i < 5; ++i)
            if (NNPokerSprite* card = handCard(i); card && card->m_bSelect && card->m_bShoot) {
                card->shot(false, false);
                --lifted;
            }
    }
    m_nLiftedCount = lifted;
    for (auto* calc : m_pCalc)
        if (calc) calc->setString("");
    int sum = 0, three = 0, two = 0, shownValues = 0;
    for (int i = 0; i < 5; ++i) {
        NNPokerSprite* card = handCard(i);
        if (!card) continue;
        const uint8_t byte = card->getCardData();
        if (card->m_bShoot) {
            // The split is stored only when exactly three are lifted; otherwise both arrays stay
            // zero from the clearing above. The values are shown for one or two cards as well:
            // lifted values 10, 7 and 3 show as such, with 20 in the last field.
            if (lifted == 3 && three < 3) m_cbSelectThree[three++] = byte;
            const int value = m_GameLogic.GetCardLogicValue(byte);
            if (shownValues < 3 && m_pCalc[shownValues])
                m_pCalc[shownValues]->setString(std::to_string(value));
            ++shownValues;
            sum += value;
        } else if (lifted == 3 && two < 2) {
            m_cbSelectTwo[two++] = byte;
        }
    }
    if (sum != 0) {
        m_nLiftedSum = sum;
        if (m_pCalc[3]) m_pCalc[3]->setString(std::to_string(sum));
    }
    // The mark belongs to one touch. Left on, it would make the next release move this card again.
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i)) card->selecte(false);
}

// A touch taken back lifts nothing: the kept lift and its sum stay as the last release left them.
template <class T> void NNTableScene<T>::onTouchCancelled(gx::Touch*, gx::Event*) {
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i)) card->selecte(false);
}

// Each member defined here, for the three tables (the class itself is instantiated in
// nn_table_scene.cpp, where these are only declared).
#define NN_INSTANTIATE(Traits) \
    template NNPokerSprite* NNTableScene<Traits>::handCard(int i) const; \
    template void NNTableScene<Traits>::SetOwnHandShown(bool visible); \
    template void NNTableScene<Traits>::LayOwnHand(uint8_t count, bool faceUp); \
    template void NNTableScene<Traits>::LowerOwnHand(); \
    template void NNTableScene<Traits>::ApplyNiuArrangement(uint16_t chair, const uint8_t niu[3], const uint8_t two[2]); \
    template uint16_t NNTableScene<Traits>::NextDealChair(uint16_t chair) const; \
    template bool NNTableScene<Traits>::OnSubSendCard(const void* data, uint16_t size); \
    template void NNTableScene<Traits>::StartDeal(); \
    template void NNTableScene<Traits>::DealFly(); \
    template void NNTableScene<Traits>::DealPlace(); \
    template void NNTableScene<Traits>::DealByChair(); \
    template void NNTableScene<Traits>::GameOverSendCard(); \
    template bool NNTableScene<Traits>::onTouchBegan(gx::Touch* touch, gx::Event*); \
    template void NNTableScene<Traits>::onTouchMoved(gx::Touch*, gx::Event*); \
    template void NNTableScene<Traits>::onTouchEnded(gx::Touch*, gx::Event*); \
    template void NNTableScene<Traits>::onTouchCancelled(gx::Touch*, gx::Event*);
// The bodies are visible only in this source file, so a member added here needs its line in the
// list above, or calls from other files can fail to link.
NN_INSTANTIATE(NNSixTraits)
NN_INSTANTIATE(NNFourTraits)
NN_INSTANTIATE(NNFiveTraits)
#undef NN_INSTANTIATE
