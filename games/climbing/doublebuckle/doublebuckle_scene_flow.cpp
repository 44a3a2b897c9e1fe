// The DoubleBuckle table's game messages: the deal, the lead, plays and passes, trustee, partner and
// left cards, and the mode that installs the region's rule set.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"

using namespace doublebuckle;

namespace {
// Two independent actions carry the deal: kDealTag runs on m_pDispatch and flies the pile,
// kHandTag runs on the hand's card layout and fills the own row. Each is stopped by its tag before
// a new deal starts it again, and each checks m_nGameState at every step, so a begin message ends
// both without having to stop them itself.
constexpr int kDealTag = 0x3901;
constexpr int kHandTag = 0x3902;
using Logic = DoubleBuckleGameLogic;
} // namespace

// Other main commands and unknown sub commands count as handled. The handlers in these sources
// also return true when a record can't be read; they then leave before touching any state, so a
// bad message changes nothing on the table.
bool DoubleBuckleScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != kMainGame) return true;
    switch (wSubCmd) {
    case SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(pData, wSize);
    case SUB_S_SWAP_ROOM_SCORE:
        return OnSubSwapRoomScore(pData, wSize);
    case SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(pData, wSize);
    case SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(pData, wSize);
    case SUB_S_FRIEND_CARDS:
        return OnSubFriedCards(pData, wSize);
    case SUB_S_LEFT_CARDS:
        return OnSubLeftCards(pData, wSize);
    case SUB_S_BALANCE:
        return OnSubBalance(pData, wSize);
    case SUB_S_USER_SCORE:
        return OnSubUserScore(pData, wSize);
    case SUB_S_TURN_SCORE:
        return OnSubTurnScore(pData, wSize);
    case SUB_S_MODE_CONFIG:
        return OnSubModeConfig(pData, wSize);
    case SUB_S_BOMB_BONUS:
        return OnSubBombBonus(pData, wSize);
    case SUB_S_NOBOMB_NOTIFY:
        return OnSubNobombNotify(pData, wSize);
    case SUB_S_NOBOMB_CANCEL:
        return OnSubNobombCancel();
    case SUB_S_BOMB_SCORE:
        return OnSubBombScore(pData, wSize);
    case SUB_S_OUT_BONUS_BOMB:
        return OnSubOutBonusBomb(pData, wSize);
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Pieces of play

uint8_t DoubleBuckleScene::TypeOf(const uint8_t* cards, uint8_t n, Logic::tagBombElem* elem) const {
    // Without a rule set, or for no cards, the type is invalid. Only the bomb-measure region fills
    // the element; elsewhere a caller's elem stays as he passed it, so it must not be read there.
    // The local one gives that overload somewhere to write when the caller wants the type alone.
    if (!m_pLogic || n == 0) return Logic::kTypeInvalid;
    Logic::tagBombElem local = {};
    Logic::tagBombElem& out = elem ? *elem : local;
    return BombMeasure() ? m_pLogic->GetCardType(cards, n, out) : m_pLogic->GetCardType(cards, n);
}

// Old hints are dropped first, so every early return leaves none. With againstTurn false, or with
// an empty turn, the search gets nullptr and 0, which asks for a lead; callers may therefore pass
// true after a new round has cleared m_cbTurnCount.
void DoubleBuckleScene::SearchHints(bool againstTurn) {
    m_Hints = {};
    m_cbHintIndex = 0;
    const uint8_t n = CardsLeft(MyChair());
    if (!m_pLogic || n == 0) return;
    const uint8_t turnCount = againstTurn ? m_cbTurnCount : 0;
    if (m_pLogic->SearchOutCard(m_cbHand, n, turnCount ? m_cbTurnCards : nullptr, turnCount, &m_Hints) == 0)
        m_Hints = {};
}

// My hand as the sort order shows it, the groups labelled; a looker who may not look sees backs.
void DoubleBuckleScene::ShowMyHand(const uint8_t* cards, uint8_t n) {
    if (!ShowsFaces(cards, n)) {
        m_Hand.SetCardBack(n);
        return;
    }
    // The sort works on a copy, so m_cbHand keeps its own order whatever the player chooses to
    // see.
    uint8_t shown[kMaxCards] = {};
    std::memcpy(shown, cards, std::min<uint8_t>(n, kMaxCards));
    if (n > 0) {
        // With one or two cards the order falls back to 2, descending, and stays there: a hand
        // sorted by count that drops from 5 cards to 2 is shown descending from then on.
        if (m_nSortOrder == 2 || n <= 2) {
            m_nSortOrder = 2;
            Logic::SortCardListDescend(shown, n);
        } else {
            Logic::SortCardListCount(shown, n);
        }
    }
    m_Hand.SetCardDate(shown, n);
    m_Hand.ShowEachSameCardCount();
    ChangeSortCardBtn();
}

// FinalSort lays a RaduZov deal by count and the other deals descending, so the button shown first
// is the one for the opposite order.
void DoubleBuckleScene::ShowSortButtons() {
    Show(m_pCardSort, true);
    Show(Seek(m_pCardSort, "btn_sortvalue"), RaduZovDeal());
    Show(Seek(m_pCardSort, "btn_sortcount"), !RaduZovDeal());
}

void DoubleBuckleScene::ShowCardLeft(int chair) {
    const uint8_t n = CardsLeft(chair);
    SetAtlas(PlayerNode(chair, "num_cardleft"), std::to_string(n), "num_cardleft.png", 25, 43, "+");
    Show(PlayerNode(chair, "num_cardleft"), n > 0);
    Show(PlayerNode(chair, "cardback"), n > 0);
}

// A count of 0 leaves the row as it is, so a caller who wants it cleared must use Empty. At the
// scale of 0.5 used in this file the two scaled sizes come to 71 and 35.5, the same as in the
// left-card and partner rows.
void DoubleBuckleScene::SetOutCard(int chair, const uint8_t* cards, uint8_t count, float scale) {
    const int view = ViewOf(chair);
    if (count == 0 || view < 0 || !m_pOutCards[view]) return;
    gx::Node* area = m_pOutCards[view];
    area->removeAllChildren();
    climbing_table::LayCards<DoubleBucklePoker>(area, cards, std::min<uint8_t>(count, kMaxCards), 30.f,
                                                scale * 142.f, scale * 71.f, 0.5f, false);
}

void DoubleBuckleScene::SetLeftCard(int chair, const uint8_t* cards, uint8_t count) {
    const int view = ViewOf(chair);
    if (count == 0 || view < 0) return;
    // The last play of the seat gives way to its left cards, even if the seat has no row for them.
    Empty(m_pOutCards[view]);
    if (m_pLeftCards[view])
        climbing_table::LayCards<DoubleBucklePoker>(m_pLeftCards[view], cards, std::min<uint8_t>(count, kMaxCards),
                                                    34.f, 71.f, 35.5f, 0.5f, false);
}

// A count of 0 draws nothing and clears nothing, which is why OnSubOutCard empties the area itself
// once the partner's last card is gone.
void DoubleBuckleScene::SetFriendCard(const uint8_t* cards, uint8_t count) {
    if (count == 0 || !m_pFriendArea) return;
    m_pFriendArea->removeAllChildren();
    climbing_table::LayCards<DoubleBucklePoker>(m_pFriendArea, cards, std::min<uint8_t>(count, kMaxCards), 32.f,
                                                71.f, 35.5f, 0.5f, false);
}

// ---------------------------------------------------------------------------------------------------
// The deal

bool DoubleBuckleScene::OnSubDispatchCard(const void* data, uint16_t size) {
    CMD_S_DispatchCard d;
    if (!ReadDispatchCard(data, size, d)) return true;
    m_nSceneStatus = kStatusPlay;
    m_nGameState = kStateDealing;
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);
    std::memcpy(m_cbCardsLeft, d.counts, sizeof m_cbCardsLeft);
    if (FriendRoom() && m_pRoundBoard && !m_pRoundBoard->isVisible()) Show(m_pRoundBoard, true);

    const int32_t me = MyChair();
    const int region = GetRegion();
    if (region == kDoubleBuckleRegionPingYang || region == kDoubleBuckleRegionRediZovu)
        PlayGenderSound(me, Format("begin_dispatch%d.mp3", Random(2)));
    else
        PlayGenderSound(me, "begin_dispatch.mp3");

    // Four hands of 26 make the 104 cards of the RaduZov deal. The region alone doesn't decide
    // this: RaduZovDeal also asks for mode 0, so the mode has to be settled before the deal
    // arrives.
    const int pile = RaduZovDeal() ? 104 : kDeckCards;
    m_nHandSize = RaduZovDeal() ? 26 : kMaxCards;
    // The own hand is taken only when its count is exactly the hand size of this deal; otherwise
    // m_cbHand keeps what it had. Clearing it first leaves zeros behind a hand of 26, and
    // HandFillStep skips zeros.
    if (me != kNoChair && d.counts[me] == m_nHandSize) {
        std::memset(m_cbHand, 0, sizeof m_cbHand);
        std::memcpy(m_cbHand, d.cards[me], static_cast<size_t>(m_nHandSize));
    }

    m_cbLightCard = d.lightCard;
    m_nLightIndex = d.lightIndex;
    m_nLightReceiver = d.lightReceiver;
    m_nSecondHolder = d.secondHolder;
    // Both start at the dealing chair, but only m_nNextDealChair moves on as DealStep runs.
    m_nDealStartChair = m_nNextDealChair = d.startChair;
    SetDispatchCards(m_cbLightCard, m_nLightIndex, pile);
    Show(m_pDispatch, true);
    // Both steps count from 1, while pile tags and hand slots count from 0, hence the minus 1 in
    // DealStep and HandFillStep.
    m_nDealStep = 1;
    m_nHandFillStep = 1;

    if (m_pDispatch) {
        // A deal still running would call DealStep as well and push the shared step and chair
        // counters on twice as fast.
        m_pDispatch->stopActionByTag(kDealTag);
        // One card leaves the pile every 0.025 seconds. For 104 cards that is 2.6 seconds, then a
        // second's rest before the light card is revealed. The own hand's 26 steps of 0.1 seconds
        // take the same 2.6, so both finish together.
        auto* deal = gx::Sequence::create(
            gx::Repeat::create(gx::Sequence::create(gx::CallFunc::create([this] { DealStep(); }),
                                                    gx::DelayTime::create(0.025f)),
                               static_cast<unsigned>(pile)),
            gx::DelayTime::create(1.f), gx::CallFunc::create([this] { RevealLightCard(); }));
        deal->setTag(kDealTag);
        m_pDispatch->runAction(deal);
    }
    if (CanSeeCards()) {
        if (gx::Node* panel = m_Hand.m_pCardLayout) {
            panel->stopActionByTag(kHandTag);
            // The row starts empty and HandFillStep adds to it card by card, in the order the
            // server sent; sorting waits for FinalSort.
            m_Hand.SetCardDate(nullptr, 0);
            auto* fill = gx::Sequence::create(
                gx::Repeat::create(gx::Sequence::create(gx::CallFunc::create([this] { HandFillStep(); }),
                                                        gx::DelayTime::create(0.1f)),
                                   static_cast<unsigned>(m_nHandSize)),
                gx::DelayTime::create(1.f), gx::CallFunc::create([this] { FinalSort(); }));
            fill->setTag(kHandTag);
            panel->runAction(fill);
        }
    } else {
        // Someone who may not see the cards gets all the backs at once, and no fill action is
        // started for him.
        m_Hand.SetCardBack(static_cast<uint8_t>(m_nHandSize));
    }
    return true;
}

// The deal's pile and hand steps stopped, and its pile cleared: a restore lays the table anew.
void DoubleBuckleScene::StopDeal() {
    if (m_Hand.m_pCardLayout) m_Hand.m_pCardLayout->stopActionByTag(kHandTag);
    ClearDealPile();
}

// The pile's step stopped and what is left of its pile (backs still to fly, the light card and its
// holders' marks) taken off the table. The hand's step is left to end itself, as it lays the whole hand.
void DoubleBuckleScene::ClearDealPile() {
    if (m_pDispatch) m_pDispatch->stopActionByTag(kDealTag);
    RemoveDispatchCards(kDeckCards);
    RemoveHolderMarks();
}

void DoubleBuckleScene::DealStep() {
    if (!m_pDispatch) return;
    if (m_nGameState != kStateDealing) {
        // Play overtook the deal.
        ClearDealPile();
        return;
    }
    const int view = ViewOf(m_nNextDealChair);
    if (view < 0) return;
    // SetDispatchCards and this step share the tags: step 1 takes the card tagged 0, step 104 the
    // one tagged 103.
    gx::Node* card = m_pDispatch->getChildByTag(m_nDealStep - 1);
    gx::Node* target = DealTarget(view);
    if (card && target) {
        // The light card flies to its receiver but stays on the table, because RevealLightCard
        // still needs it; the other cards remove themselves on arrival.
        if (m_nDealStep - 1 == m_nLightIndex) {
            card->runAction(gx::MoveTo::create(0.05f, target->getPosition()));
            const int region = GetRegion();
            if (region == kDoubleBuckleRegionRaduZov || region == kDoubleBuckleRegionPingYang)
                PlayGenderSound(m_nLightReceiver, Format("fetch_lightcard%d.mp3", Random(4)));
        } else {
            card->runAction(
                gx::Sequence::create(gx::MoveTo::create(0.05f, target->getPosition()), gx::RemoveSelf::create()));
        }
    }
    ++m_nDealStep;
    // Adding 3 modulo 4 steps one chair back: from chair 2 the deal goes 2, 1, 0, 3 and then 2
    // again, so each chair gets every fourth card.
    m_nNextDealChair = (m_nNextDealChair + 3) % kViews;
}

void DoubleBuckleScene::HandFillStep() {
    if (m_nGameState == kStateDealing) {
        const int i = m_nHandFillStep - 1;
        if (i >= 0 && i < kMaxCards && m_cbHand[i] != 0) m_Hand.DispatchHandCard(m_cbHand[i]);
        ++m_nHandFillStep;
        return;
    }
    // Play or a restore overtook the deal.
    if (m_Hand.m_pCardLayout) m_Hand.m_pCardLayout->stopActionByTag(kHandTag);
    // The fill action has just been stopped, so its closing FinalSort will not come by itself. The
    // whole hand is laid here at once instead of the cards still waiting.
    if (CanSeeCards())
        FinalSort();
    else
        m_Hand.SetCardBack(CardsLeft(MyChair()));
}

// The size comes from the deal and not from m_cbCardsLeft, so this always lays a full hand.
// m_cbHand itself stays unsorted, as only the copy is ordered.
void DoubleBuckleScene::FinalSort() {
    uint8_t shown[kMaxCards] = {};
    std::memcpy(shown, m_cbHand, sizeof shown);
    const uint8_t n = RaduZovDeal() ? 26 : kMaxCards;
    if (!ShowsFaces(shown, n)) {
        m_Hand.SetCardBack(n);
        return;
    }
    if (RaduZovDeal())
        Logic::SortCardListCount(shown, n);
    else
        Logic::SortCardListDescend(shown, n);
    m_Hand.SetCardDate(shown, n);
    m_Hand.ShowEachSameCardCount();
}

void DoubleBuckleScene::RevealLightCard() {
    if (!m_pDispatch) return;
    gx::Node* light = PileCard(m_nLightIndex);
    // If play began during the second's rest, the reveal is too late and the card only has to go.
    if (m_nGameState != kStateDealing) {
        if (light) light->removeFromParent();
        return;
    }
    // With two decks there are two copies of the light card. When one player holds both, the flown
    // card is replaced by a pair in his play row, which OnSubBeginOutCard empties with the other
    // rows.
    if (m_nLightReceiver == m_nSecondHolder) {
        if (light) light->removeFromParent();
        const uint8_t twice[2] = {m_cbLightCard, m_cbLightCard};
        SetOutCard(m_nLightReceiver, twice, 2, 0.5f);
        return;
    }
    const int receiver = ViewOf(m_nLightReceiver), holder = ViewOf(m_nSecondHolder);
    if (receiver < 0 || holder < 0) return;
    // The card leaves its pile tag for a holder tag, base plus view, and a second copy is made for
    // the other holder. A receiver at view 0 and a holder at view 2 give the base and the base
    // plus 2, so the two can't collide.
    if (light) light->setTag(kTagHolderBase + receiver);
    gx::Node* target = Seek(m_pDispatch, Format("toPos%d", holder).c_str());
    if (DoubleBucklePoker* copy = DoubleBucklePoker::CreateCard(m_cbLightCard, false)) {
        copy->setScale(0.5f);
        copy->setAnchorPoint(gx::Vec2(0.f, 0.f));
        copy->setTag(kTagHolderBase + holder);
        if (target) copy->setPosition(target->getPosition());
        m_pDispatch->addChild(copy);
    }
}

// ---------------------------------------------------------------------------------------------------
// Play

bool DoubleBuckleScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    CMD_S_BeginOutCard b;
    if (!ReadBeginOutCard(data, size, b)) return true;
    // Leaving the dealing state is what makes the next DealStep and HandFillStep wind the deal up,
    // if it is still running.
    m_nGameState = kStatePlaying;
    RefreshPlayerView();
    for (int v = 0; v < kViews; ++v) {
        Empty(m_pOutCards[v]);
        Empty(m_pLeftCards[v]);
    }
    for (int32_t c = 0; c < kViews; ++c)
        if (!IsMyChair(c)) ShowCardLeft(c);
    m_nCurrentChair = b.currentChair;
    m_nOutCardTimeLeft = b.seconds;
    Show(m_pTurnScore, true);
    if (!IsLooker()) ShowSortButtons();
    if (IsMyChair(m_nCurrentChair) && !IsLooker()) {
        // The first play is a lead, so the search has nothing to beat and passing is not offered.
        // The out button starts disabled too, since UnShotAllCard below lowers the whole hand.
        SearchHints(false);
        Show(m_pCardShot, true);
        SetEnabled(m_pBtnOut, false);
        SetEnabled(m_pBtnPass, false);
    } else {
        Show(m_pCardShot, false);
        SetEnabled(m_pBtnOut, false);
    }
    for (int v = 0; v < kViews; ++v) {
        gx::Node* get = Seek(m_pPlayer[v], "score_get");
        SetAtlas(get, "0", "num_getscore.png", 22, 29, "+");
        Show(get, true);
    }
    m_Hand.UnShotAllCard();
    // The recorder is told the own hand once, here. Later plays reach it in OnSubOutCard only from
    // the other chairs, so the own cards aren't reported twice.
    if (m_pRecorderBoard) UpdateCardRecorder(m_cbHand, CardsLeft(MyChair()));
    SetOutCardClock();
    return true;
}

bool DoubleBuckleScene::OnSubOutCard(const void* data, uint16_t size) {
    CMD_S_OutCard o;
    if (!ReadOutCardRecord(data, size, o)) return true;
    CloseOutCardClock();
    m_nOutCardTimeLeft = o.seconds;
    // An empty turn means this play is a lead, so the rows and pass marks of the last turn go and
    // the bomb count starts over. The test must come before m_cbTurnCount takes the new count
    // below.
    if (m_cbTurnCount == 0) {
        for (int v = 0; v < kViews; ++v) {
            Empty(m_pOutCards[v]);
            Show(Seek(m_pPlayer[v], "icon_pass"), false);
        }
        m_nBombsThisTurn = 0;
    }
    SetOutCard(o.outChair, o.cards, o.count, 0.5f);
    // The sound is chosen while m_cbTurnCards and m_cbTurnCount still describe the play before
    // this one; they are overwritten further down.
    PlayOutSound(o.outChair, o.cards, o.count);

    Show(PlayerNode(o.outChair, "icon_pass"), false);
    gx::Node* order = PlayerNode(o.outChair, "hint_order");
    // The rank is the place in which the player ran out of cards. The first one is remembered by
    // chair and gender; ranks other than 1 to 3 leave the order mark untouched.
    if (o.rank == 1) {
        m_nFirstOutChair = o.outChair;
        if (GetRegion() == kDoubleBuckleRegionRaduZov) {
            UpdateFirstScore();
            Show(m_pFirstScore, true);
        }
        LoadPicture(order, m_strFolder + "hint_rank1.png");
        Show(order, true);
        const tagUserInfo* user = TableUser(o.outChair);
        m_cbFirstOutGender = user ? user->cbGender : 0;
        PlayFirstOrderVoice(o.outChair);
    } else if (o.rank == 2 || o.rank == 3) {
        LoadPicture(order, m_strFolder + Format("hint_rank%d.png", o.rank));
        Show(order, true);
    }

    if (IsMyChair(o.outChair)) {
        Show(m_pCardShot, false);
        const uint8_t before = m_cbCardsLeft[o.outChair];
        // A count larger than what is known to be left gives 0 and doesn't wrap around.
        const uint8_t left = before >= o.count ? static_cast<uint8_t>(before - o.count) : 0;
        m_cbCardsLeft[o.outChair] = left;
        // The sort runs over the old length, then everything from the new length on is zeroed.
        // With 10 cards before and 3 played, 10 slots are sorted and those from slot 7 up are
        // cleared.
        if (before > 0 && Logic::RemoveCardList(o.cards, o.count, m_cbHand, before))
            Logic::SortCardListDescend(m_cbHand, before);
        std::fill(m_cbHand + left, m_cbHand + kMaxCards, uint8_t{0});
        if (left == 0) {
            m_Hand.SetCardDate(nullptr, 0);
            Show(m_pTrustee, false);
            Show(m_pCardSort, false);
        } else if (left == 1) {
            // A single card needs no order or group labels, so ShowMyHand is passed over and the
            // chosen sort order stays as it was.
            if (ShowsFaces(m_cbHand, 1))
                m_Hand.SetCardDate(m_cbHand, 1);
            else
                m_Hand.SetCardBack(1);
        } else {
            ShowMyHand(m_cbHand, left);
        }
    } else {
        if (BombMeasure() && m_pRecorderBoard) UpdateCardRecorder(o.cards, o.count);
        const uint8_t before = m_cbCardsLeft[o.outChair];
        m_cbCardsLeft[o.outChair] = before >= o.count ? static_cast<uint8_t>(before - o.count) : 0;
        ShowCardLeft(o.outChair);
    }

    m_nCurrentChair = o.currentChair;
    // The new play has to be stored before SearchHints and VerdictOutCard below, which work
    // against it.
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, o.cards, o.count);
    m_cbTurnCount = o.count;

    const int32_t me = MyChair();
    // The partner sits two chairs on: for chair 3 that is (3 + 2) % 4 = 1. Once the own hand is
    // empty and the partner's cards are known, his plays are taken out of the stored copy too. The
    // sort again uses the old count, before it is reduced.
    if (me != kNoChair && CardsLeft(me) == 0 && o.outChair == (me + 2) % kViews && m_cbFriendCount > 0) {
        if (Logic::RemoveCardList(o.cards, o.count, m_cbFriendCards, m_cbFriendCount))
            Logic::SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        m_cbFriendCount = m_cbFriendCount >= o.count ? static_cast<uint8_t>(m_cbFriendCount - o.count) : 0;
        if (m_cbFriendCount == 0)
            Empty(m_pFriendArea);
        else
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    }
    if (CardsLeft(o.outChair) == 0) Show(PlayerNode(o.outChair, "board_trustee"), false);

    if (o.currentChair == o.outChair) {
        // Nobody could beat him: he leads again onto an empty table, and keeps the turn to do so.
        m_cbTurnCount = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        if (IsMyChair(o.outChair)) {
            if (IsLooker()) {
                Show(m_pCardShot, false);
            } else {
                SearchHints(false);
                Show(m_pCardShot, true);
                SetEnabled(m_pBtnPass, false);
                // The hints and the cleared turn come first, so the button is judged for a lead
                // and not against his own last play.
                SetEnabled(m_pBtnOut, VerdictOutCard());
            }
        }
    } else {
        // The next player's old row and pass mark are cleared as his turn begins; the other seats
        // keep theirs, so the turn can still be read from the table.
        if (o.currentChair != kNoChair) {
            const int next = ViewOf(o.currentChair);
            if (next >= 0) {
                Empty(m_pOutCards[next]);
                Show(Seek(m_pPlayer[next], "icon_pass"), false);
            }
        }
        if (IsMyChair(o.currentChair)) {
            if (IsLooker()) {
                Show(m_pCardShot, false);
            } else {
                SearchHints(true);
                SetEnabled(m_pBtnOut, VerdictOutCard());
                Show(m_pCardShot, true);
                SetEnabled(m_pBtnPass, true);
            }
        }
    }
    // Zero seconds means no countdown: the old clock was closed above and none replaces it.
    if (m_nOutCardTimeLeft > 0) SetOutCardClock();
    return true;
}

bool DoubleBuckleScene::OnSubPassCard(const void* data, uint16_t size) {
    CMD_S_PassCard p;
    if (!ReadPassCard(data, size, p)) return true;
    CloseOutCardClock();
    m_cbHintIndex = 0;
    m_Hints = {};
    m_nCurrentChair = p.currentChair;
    m_nOutCardTimeLeft = p.seconds;
    if (ViewOf(p.passChair) >= 0) Empty(m_pOutCards[ViewOf(p.passChair)]);
    if (ViewOf(p.currentChair) >= 0) Empty(m_pOutCards[ViewOf(p.currentChair)]);
    // This must happen before the search below, which then finds an empty turn and looks for a
    // lead although it is called with true. Pass marks of the other seats stay until OnSubOutCard
    // receives that lead.
    if (p.newRound) {
        m_nBombsThisTurn = 0;
        m_cbTurnCount = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        for (gx::Node* area : m_pOutCards)
            Empty(area);
    }
    Show(PlayerNode(p.passChair, "icon_pass"), true);
    Show(PlayerNode(p.currentChair, "icon_pass"), false);
    if (IsMyChair(p.passChair)) Show(m_pCardShot, false);

    // A draw above 2 plays the common sound, the others the passing player's voice. Regions with
    // several takes number their files; for the rest takes stays 0 and the plain file is used.
    if (Random(10) > 2) {
        PlaySound(CommonSound("card_pass.mp3"));
    } else {
        int takes = 0;
        switch (GetRegion()) {
        case kDoubleBuckleRegionRaduZov:
            takes = 5;
            break;
        case kDoubleBuckleRegionRediZovu:
            takes = 6;
            break;
        case kDoubleBuckleRegionPingYang:
            takes = 8;
            break;
        default:
            break;
        }
        PlayGenderSound(p.passChair, takes ? Format("passCard%d.mp3", Random(takes)) : "passCard.mp3");
    }

    if (IsMyChair(p.currentChair)) {
        if (IsLooker()) {
            Show(m_pCardShot, false);
        } else {
            SearchHints(true);
            Show(m_pCardShot, true);
            // On a new round there is nothing to pass on, so the player has to lead.
            SetEnabled(m_pBtnPass, !p.newRound);
            SetEnabled(m_pBtnOut, VerdictOutCard());
        }
    }
    if (m_nOutCardTimeLeft > 0) SetOutCardClock();
    return true;
}

bool DoubleBuckleScene::OnSubSetTrustee(const void* data, uint16_t size) {
    CMD_S_SetTrustee t;
    if (!ReadSetTrustee(data, size, t)) return true;
    ShowTrustee(t.chair, t.on);
    return true;
}

bool DoubleBuckleScene::OnSubFriedCards(const void* data, uint16_t size) {
    CMD_S_FriendCards f;
    if (!ReadFriendCards(data, size, f)) return true;
    // The cards are kept as well as shown, because OnSubOutCard removes the partner's later plays
    // from this copy and draws the rest again.
    m_cbFriendCount = f.count;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    std::memcpy(m_cbFriendCards, f.cards, f.count);
    if (f.count > 0) Logic::SortCardListDescend(m_cbFriendCards, f.count);
    SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    return true;
}

bool DoubleBuckleScene::OnSubLeftCards(const void* data, uint16_t size) {
    CMD_S_LeftCards l;
    if (!ReadLeftCards(data, size, l)) return true;
    if (m_pNoBomb && m_pNoBomb->isVisible()) HideNoBomb();
    if (l.endKind == 3) PlayGenderSound(MyChair(), "balance_double.mp3");
    // The hand row is cleared before the left cards are laid, so cards the own seat still holds
    // appear only in its left row. m_cbHand is not changed.
    m_Hand.SetCardDate(nullptr, 0);
    Empty(m_pFriendArea);
    if (gx::Node* light = PileCard(m_nLightIndex)) light->removeFromParent();
    Show(m_pCardShot, false);
    for (int v = 0; v < kViews; ++v) {
        Empty(m_pOutCards[v]);
        gx::Node* p = m_pPlayer[v];
        Show(Seek(p, "icon_pass"), false);
        // View 0 is the own seat; this file shows the card back and the number left only for the
        // others.
        if (v != 0) {
            Show(Seek(p, "cardback"), false);
            Show(Seek(p, "num_cardleft"), false);
        }
    }
    for (int c = 0; c < kViews; ++c) {
        // Players who ran out have no row to lay. The others are sorted in a copy, by server
        // chair, and SetLeftCard finds the view.
        if (l.counts[c] == 0) continue;
        uint8_t row[kMaxCards] = {};
        std::memcpy(row, l.cards[c], l.counts[c]);
        Logic::SortCardListDescend(row, l.counts[c]);
        SetLeftCard(c, row, l.counts[c]);
    }
    return true;
}

bool DoubleBuckleScene::OnSubModeConfig(const void* data, uint16_t size) {
    CMD_S_ModeConfig m;
    if (!ReadModeConfig(data, size, m)) return true;
    // The mode is stored before the rule set is made from it, and RaduZovDeal reads it later to
    // choose between the two hand sizes and piles.
    m_dwMode = m.mode;
    m_nReadySeconds = m.readySeconds;
    m_nOutCardSeconds = m.outCardSeconds;
    m_nBalanceSeconds = m.balanceSeconds;
    // Both countdowns start again from the new lengths; the play clock takes its seconds from each
    // play message instead.
    m_nReadyCountdown = m_nReadySeconds;
    m_nBalanceCountdown = m_nBalanceSeconds;
    if (FriendRoom())
        SetText(Seek(m_pRoundBoard, "numTimeOutCard"), std::to_string(m_nOutCardSeconds));
    else
        SetText(Seek(m_pResult[1], "count_down"), std::to_string(m_nBalanceSeconds));
    // If there is no rule set for this region and mode, the one in use is kept, together with the
    // sort order. A new one in the RaduZov region starts the hand in order 1, by count, to match
    // its usual deal.
    if (auto logic = CreateDoubleBuckleGameLogic(GetRegion(), m_dwMode)) {
        m_pLogic = std::move(logic);
        if (GetRegion() == kDoubleBuckleRegionRaduZov) m_nSortOrder = 1;
    }
    return true;
}
