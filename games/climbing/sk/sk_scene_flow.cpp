// The SK table's game messages: the deal, the lead, plays and passes, trustee, partner and left cards,
// scores, bonuses, the mode and the no-bomb question; and the card areas they fill.
#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/sk/sk_scene.h"

namespace {
// These tag the two runs that OnSubDispatchCard starts, the pile's flight on m_pDispatch and the
// growing hand on the card layout. They sit on different nodes, so stopAllActions on one leaves
// the other running, and each step method has to check the phase for itself.
constexpr int kDealTag = 0x5C01;
constexpr int kHandTag = 0x5C02;
} // namespace

// Other main commands and unknown sub commands count as handled and return true. A known one
// returns its handler's verdict, which is false when the body can't be read.
bool SKScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != sk::kMainGame) return true;
    switch (wSubCmd) {
    case sk::SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(pData, wSize);
    case sk::SUB_S_SWAP_ROOM_SCORE:
        return OnSubSwapRoomScore(pData, wSize);
    case sk::SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(pData, wSize);
    case sk::SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case sk::SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case sk::SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(pData, wSize);
    case sk::SUB_S_FRIEND_CARDS:
        return OnSubFriedCards(pData, wSize);
    case sk::SUB_S_LEFT_CARDS:
        return OnSubLeftCards(pData, wSize);
    case sk::SUB_S_BALANCE:
        return OnSubBalance(pData, wSize);
    case sk::SUB_S_USER_SCORE:
        return OnSubUserScore(pData, wSize);
    case sk::SUB_S_TURN_SCORE:
        return OnSubTurnScore(pData, wSize);
    case sk::SUB_S_MODE_CONFIG:
        return OnSubModeConfig(pData, wSize);
    case sk::SUB_S_BOMB_BONUS:
        return OnSubBombBonus(pData, wSize);
    case sk::SUB_S_NOBOMB_NOTIFY:
        return OnSubNobombNotify(pData, wSize);
    case sk::SUB_S_NOBOMB_CANCEL:
        return OnSubNobombCancel();
    case sk::SUB_S_BOMB_SCORE:
        return OnSubBombScore(pData, wSize);
    case sk::SUB_S_OUT_BONUS_BOMB:
        return OnSubOutBonusBomb(pData, wSize);
    case sk::SUB_S_USER_CAI:
        return OnSubUserCai(pData, wSize);
    case sk::SUB_S_PRIVATE_RULE:
        return OnSubPrivateRule(pData, wSize);
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Card areas

namespace {
// Lays count cards in a row across an area: the step shrinks to fit and stops at maxStep.
void LayRow(gx::Node* area, const uint8_t* cards, uint8_t count, float cardWidth, float maxStep,
            float scale) {
    climbing_table::LayCards<SKPoker>(area, cards, count, maxStep, cardWidth, cardWidth / 2.f, scale, false);
}
} // namespace

// An empty play or an unseated chair returns before anything is touched, so the row already there
// stays. To clear a seat, call Empty on its area instead. The result picture in m_pXian is hidden
// here, so a caller that wants it must show it after this call, as OnSubOutCard does.
void SKScene::SetOutCard(int chair, const uint8_t* cards, uint8_t count, float scale) {
    if (count == 0 || chair < 0 || chair >= sk::kPlayers) return;
    const int seat = ViewOf(chair);
    if (seat < 0) return;
    Show(m_pXian[seat], false);
    gx::Node* area = m_pOutCards[seat];
    if (!area) return;
    area->removeAllChildren();
    // The scale feeds the width given to the layout: 0.5 makes it 142 * 0.5 = 71, the width the
    // left and partner rows use. The count is capped at kMaxCards.
    LayRow(area, cards, std::min<uint8_t>(count, sk::kMaxCards), 142.f * scale, 30.f, 0.5f);
}

// The left cards take the place of the seat's last play, so the out area is emptied and its
// picture hidden first. A count of 0 changes nothing.
void SKScene::SetLeftCard(int chair, const uint8_t* cards, uint8_t count) {
    const int seat = ViewOf(chair);
    if (count == 0 || seat < 0) return;
    Empty(m_pOutCards[seat]);
    Show(m_pXian[seat], false);
    if (m_pLeftCards[seat])
        LayRow(m_pLeftCards[seat], cards, std::min<uint8_t>(count, sk::kMaxCards), 71.f, 34.f, 0.5f);
}

void SKScene::SetFriendCard(const uint8_t* cards, uint8_t count) {
    if (count == 0 || !m_pFriendArea) return;
    m_pFriendArea->removeAllChildren();
    LayRow(m_pFriendArea, cards, std::min<uint8_t>(count, sk::kMaxCards), 71.f, 32.f, 0.5f);
}

// Builds the face-down pile with one card face up. Each sprite's tag is its place in the deal
// order, which is how DealFlightStep, PileCard users and RemoveDispatchCards find it again. A
// total below 2 is refused because the step divides by total - 1.
void SKScene::SetDispatchCards(uint8_t card, int position, int total) {
    if (!m_pDispatch || total < 2) return;
    const float step = (m_pDispatch->getContentSize().width - 71.f) / (total - 1);
    int k = 0;
    // The pile is laid from the last card to the first, so card 0 lies rightmost and is added
    // last. With a width of 471 and total 5 the step is 100: card 4 sits at 0 and card 0 at 400.
    for (int i = total - 1; i >= 0; --i, ++k) {
        gx::Node* sprite = i == position ? SKPoker::CreateCard(card, false) : Poker::CreateBack();
        if (!sprite) continue;
        sprite->setScale(0.5f);
        sprite->setAnchorPoint(gx::Vec2(0.f, 0.f));
        sprite->setTag(i);
        // Cards dealt before the revealed one lie to its right and move 15 further, which opens a
        // gap beside its face. In a pile of 5 with step 100 and position 2, card 2 stays at 200
        // while cards 1 and 0 go to 315 and 415.
        sprite->setPosition(gx::Vec2(k * step + (i < position ? 15.f : 0.f), 0.f));
        m_pDispatch->addChild(sprite);
    }
}

// Works by deal index, so a card that was retagged for its holder is not found here.
// RemoveHolderCards clears those, and a full clean-up needs both calls.
void SKScene::RemoveDispatchCards(int total) {
    if (!m_pDispatch) return;
    for (int i = total - 1; i >= 0; --i)
        m_pDispatch->removeChildByTag(i);
}

// Holder tags are kTagHolderBase plus 0 to kSeats - 1. They are given in DealFlightStep or
// DealEnd, depending on the town's way of dealing.
void SKScene::RemoveHolderCards() {
    if (!m_pDispatch) return;
    for (int t = kTagHolderBase; t < kTagHolderBase + kSeats; ++t)
        m_pDispatch->removeChildByTag(t);
}

void SKScene::ShowCardLeft(int chair) {
    const int seat = ViewOf(chair);
    // One test drops both an unseated chair, whose seat is negative, and seat 0, which has no card
    // counter to fill.
    if (seat <= 0) return;
    gx::Node* p = m_pPlayer[seat];
    const uint8_t n = CardsLeft(chair);
    SetAtlas(Seek(p, "num_cardleft"), Format("%d", n), "num_cardleft.png", 25, 43, "+");
    Show(Seek(p, "num_cardleft"), n != 0);
    Show(Seek(p, "cardback"), n != 0);
}

void SKScene::ClearHints() {
    m_Hints = {};
    m_cbHintCursor = 0;
}

// Refills m_Hints from my hand against the cards on the table. It reads m_cbTableCount, so callers
// must settle the table first: a stale count would search for answers to a finished round. Without
// a logic object or cards in hand, the hints are left empty.
void SKScene::SearchHints() {
    ClearHints();
    const uint8_t count = CardsLeft(MyChair());
    if (!m_pLogic || count == 0) return;
    uint8_t hand[sk::kMaxCards];
    // The sort works on a copy, because the order of m_cbMyCards matters elsewhere: the deal steps
    // through it by index.
    std::memcpy(hand, m_cbMyCards, sizeof hand);
    SKGameLogic::SortCardListDescend(hand, count);
    // An empty table is passed as a null list with count 0, which asks for a lead rather than an
    // answer.
    m_pLogic->SearchOutCard(hand, count, m_cbTableCount ? m_cbTableCards : nullptr, m_cbTableCount, &m_Hints);
}

void SKScene::ShowPlayButtons(bool shown) { Show(m_pCardShot, shown); }

// My hand as the sort order says, with the count labels; backs for a looker who may not see.
void SKScene::ShowMyHand(bool byCountAllowed) {
    // Sorting is done on a copy, so m_cbMyCards keeps its order, but m_nSortOrder is rewritten to
    // what was really shown: 2 by value, 1 by count. A hand of two goes by value whatever was
    // asked. ChangeSortCardBtn comes last so that it runs with the new order set.
    const uint8_t count = CardsLeft(MyChair());
    if (!SeesCards()) {
        m_Hand.SetCardBack(count);
        return;
    }
    uint8_t shown[sk::kMaxCards];
    std::memcpy(shown, m_cbMyCards, sizeof shown);
    if (count > 0) {
        if (!byCountAllowed || m_nSortOrder == 2 || count == 2) {
            SKGameLogic::SortCardListDescend(shown, count);
            m_nSortOrder = 2;
        } else {
            SKGameLogic::SortCardListCount(shown, count);
            m_nSortOrder = 1;
        }
    }
    m_Hand.SetCardDate(shown, count);
    m_Hand.ShowEachSameCardCount();
    ChangeSortCardBtn();
}

// ---------------------------------------------------------------------------------------------------
// The deal

bool SKScene::OnSubDispatchCard(const void* data, uint16_t size) {
    // Resets the table for a new deal, then starts two timed runs side by side: the pile flying to
    // the seats and my hand growing card by card. The phase must be kPhaseDeal before they start,
    // since both step methods give up as soon as it is anything else.
    sk::CMD_S_DispatchCard d;
    if (!sk::ReadDispatchCard(data, size, d)) return false;
    for (gx::Node* panel : m_pResult)
        Show(panel, false);
    m_nGameStatus = sk::kStatusPlay;
    m_nGamePhase = sk::kPhaseDeal;
    for (int s = 0; s < kSeats; ++s)
        Show(SeatNode(s, "icon_ready"), false);
    std::memcpy(m_cbCardsLeft, d.counts, sizeof m_cbCardsLeft);

    const int me = MyChair();
    if (TableUser(me)) {
        const std::string folder = VoiceFolder(SexOf(me));
        if (m_pTown->town == kSKTownLiShui)
            PlaySound(folder + "begin_dispatch" + std::to_string(Random(2)) + ".mp3");
        else if (m_pTown->town == kSKTownLongYou)
            PlaySound(folder + ((Random(2) != 0) ? "begin_dispatch_1.mp3" : "begin_dispatch.mp3"));
        else
            PlaySound(folder + "begin_dispatch.mp3");
    }
    // My cards are taken over only when the message gives me a full hand. They stay in deal order
    // until DealHandFinish sorts them, because DealHandStep shows them one index at a time.
    if (me >= 0 && d.counts[me] == sk::kMaxCards) std::memcpy(m_cbMyCards, d.cards[me], sizeof m_cbMyCards);

    // The message gives times in hundredths of a second: a dealStep of 5 becomes 0.05 s.
    m_fDealStep = d.dealStep / 100.f;
    m_fHandStep = d.handStep / 100.f;
    m_fEndDelay = d.endDelay / 100.f;
    m_nHolder[0] = d.firstHolder;
    m_nHolder[1] = d.secondHolder;
    m_cbRevealedCard = d.revealedCard;
    m_nRevealedPosition = d.revealedPosition;
    if (m_pDispatch) {
        // A run left from an earlier deal must stop before the pile is rebuilt, or its steps would
        // go on advancing m_nDealt and sending off the new cards.
        m_pDispatch->stopAllActions();
        // The pile's own anchors (the seats' "toPos") stay; only the cards go.
        RemoveDispatchCards(sk::kDeckCards);
        RemoveHolderCards();
    }
    SetDispatchCards(m_cbRevealedCard, m_nRevealedPosition, sk::kDeckCards);
    Show(m_pDispatch, true);
    // m_nDealt and m_nHandIndex count from 1, while pile tags and hand slots count from 0, hence
    // the - 1 where they are used.
    m_nDealt = 1;
    m_nDealingChair = d.firstChair;
    m_nHandIndex = 1;

    // The steps run on the scene's clock; a step of 0 still runs one step a frame.
    if (m_pDispatch) {
        // The run belongs to the node and may call back late. The weak reference neither keeps the
        // scene alive nor lets a callback reach one that is gone.
        gx::WeakRef<SKScene> self(this);
        // The call comes before the delay, so the first card leaves at once. After kDeckCards
        // rounds and the end delay, DealEnd places the revealed card.
        auto flight = gx::Sequence::create(gx::CallFunc::create([self] {
                                               if (SKScene* s = self.get()) s->DealFlightStep();
                                           }),
                                           gx::DelayTime::create(m_fDealStep));
        auto run = gx::Sequence::create(gx::Repeat::create(flight, sk::kDeckCards),
                                        gx::DelayTime::create(m_fEndDelay), gx::CallFunc::create([self] {
                                            if (SKScene* s = self.get()) s->DealEnd();
                                        }));
        run->setTag(kDealTag);
        m_pDispatch->runAction(run);
    }
    if (m_Hand.m_pCardLayout) {
        m_Hand.m_pCardLayout->stopAllActions();
        // A looker without sight of the cards gets a full row of backs at once and no run.
        // Otherwise the hand is emptied and filled one step at a time for kMaxCards steps.
        if (!SeesCards()) {
            m_Hand.SetCardBack(sk::kMaxCards);
        } else {
            m_Hand.SetCardDate(nullptr, 0);
            gx::WeakRef<SKScene> self(this);
            auto step = gx::Sequence::create(gx::CallFunc::create([self] {
                                                 if (SKScene* s = self.get()) s->DealHandStep();
                                             }),
                                             gx::DelayTime::create(m_fHandStep));
            auto run = gx::Sequence::create(gx::Repeat::create(step, sk::kMaxCards),
                                            gx::DelayTime::create(m_fEndDelay), gx::CallFunc::create([self] {
                                                if (SKScene* s = self.get()) s->DealHandFinish();
                                            }));
            run->setTag(kHandTag);
            m_Hand.m_pCardLayout->runAction(run);
        }
    }
    return true;
}

// Sends one card of the pile to the seat whose turn it is. Every call moves on by one card and one
// chair, even when the seat or the sprite is missing, so the deal keeps its count.
void SKScene::DealFlightStep() {
    if (!m_pDispatch) return;
    // Another message has ended the deal early. Stopping the run here also drops its last call, so
    // DealEnd does not run for this deal.
    if (m_nGamePhase != sk::kPhaseDeal) {
        m_pDispatch->stopAllActions();
        RemoveDispatchCards(sk::kDeckCards);
        return;
    }
    const int seat = ViewOf(m_nDealingChair);
    gx::Node* card = m_pDispatch->getChildByTag(m_nDealt - 1);
    if (seat >= 0 && card) {
        // DealEnd does nothing in these towns, so the card gets its holder tag now and
        // RemoveHolderCards can clear the revealed one. The others may share a tag for a moment,
        // but they remove themselves on arrival. Retagging must follow the lookup by deal index
        // above.
        if (m_pTown->dispatch == SKTownSettings::Dispatch::kNoAction)
            card->setTag(kTagHolderBase + m_nDealt % 4);
        gx::Node* target = DealTarget(seat);
        const gx::Vec2 to = target ? target->getPosition() : card->getPosition();
        // The revealed card stays where it lands, so that DealEnd can find it and the players can
        // see who got it. The rest vanish at their seat.
        if (m_nDealt - 1 == m_nRevealedPosition)
            card->runAction(gx::MoveTo::create(m_fDealStep, to));
        else
            card->runAction(
                gx::Sequence::create(gx::MoveTo::create(m_fDealStep, to), gx::RemoveSelf::create()));
    }
    ++m_nDealt;
    // Adding 3 modulo 4 steps back one chair: starting from chair 1 the deal goes 1, 0, 3, 2 and
    // then 1 again.
    m_nDealingChair = (m_nDealingChair + 3) % 4;
}

// Adds one card to my hand on screen. If the phase has moved on, it stops the run and shows the
// whole hand at once, so an early lead never leaves me with a half-dealt row.
void SKScene::DealHandStep() {
    if (m_nGamePhase != sk::kPhaseDeal) {
        if (m_Hand.m_pCardLayout) m_Hand.m_pCardLayout->stopAllActions();
        if (!SeesCards())
            m_Hand.SetCardBack(CardsLeft(MyChair()));
        else
            DealHandFinish();
        return;
    }
    if (m_nHandIndex > sk::kMaxCards) return;
    // These towns show the hand sorted while it grows: the first m_nHandIndex cards are copied,
    // sorted and laid again on each step. The others append the next card in deal order. Both need
    // m_cbMyCards still unsorted.
    if (m_pTown->dispatch == SKTownSettings::Dispatch::kNew) {
        uint8_t part[sk::kMaxCards];
        std::memcpy(part, m_cbMyCards, sizeof part);
        SKGameLogic::SortCardListDescend(part, static_cast<uint8_t>(m_nHandIndex));
        m_Hand.SetCardDate(part, static_cast<uint8_t>(m_nHandIndex));
    } else {
        m_Hand.DispatchHandCard(m_cbMyCards[m_nHandIndex - 1]);
    }
    ++m_nHandIndex;
}

// Reached at the end of the hand's run, or early from DealHandStep. Unlike ShowMyHand it sorts
// m_cbMyCards in place, so no deal step may read the array by index after this.
void SKScene::DealHandFinish() {
    const uint8_t count = CardsLeft(MyChair());
    if (count == 0) {
        m_Hand.SetCardDate(nullptr, 0);
        return;
    }
    // The hand that was dealt: grouped by count in the towns whose mode 0 plays, else by value. The sort
    // order stays as it was: the lead offers the count sort and the first play shows the hand by value.
    if (LogicTown() && m_dwMode == 0) {
        SKGameLogic::SortCardListCount(m_cbMyCards, count);
    } else {
        SKGameLogic::SortCardListDescend(m_cbMyCards, count);
    }
    m_Hand.SetCardDate(m_cbMyCards, count);
    m_Hand.ShowEachSameCardCount();
}

// Shows who holds the two copies of the revealed card. Negative holders mean there is nothing to
// show, and the voice stays silent too.
void SKScene::DealEnd() {
    if (m_pTown->dispatch == SKTownSettings::Dispatch::kNoAction || !m_pDispatch) return;
    // The file name is settled before the holders are looked at, so in LiShui one random draw is
    // spent even if no voice follows.
    const std::string voice =
        VoiceFolder(SexOf(MyChair())) +
        (m_pTown->town == kSKTownLiShui && (Random(2) != 0) ? "meFirstOut1.mp3" : "meFirstOut.mp3");
    // One chair holds both copies: the card that flew is taken away and a pair is laid in that
    // chair's play area instead.
    if (m_nHolder[0] >= 0 && m_nHolder[0] == m_nHolder[1]) {
        if (gx::Node* card = PileCard(m_nRevealedPosition)) card->removeFromParent();
        const uint8_t pair[2] = {m_cbRevealedCard, m_cbRevealedCard};
        SetOutCard(m_nHolder[0], pair, 2, 0.5f);
        PlaySound(voice);
    } else if (m_nHolder[0] >= 0 && m_nHolder[1] >= 0 && ViewOf(m_nHolder[0]) >= 0 &&
               ViewOf(m_nHolder[1]) >= 0) {
        // The copies went to two chairs. The card from the pile stays where it landed and is
        // retagged for the first holder, while a twin is created at the second holder's anchor.
        // With holder tags on both, RemoveHolderCards clears them at the lead.
        if (gx::Node* card = PileCard(m_nRevealedPosition))
            card->setTag(kTagHolderBase + ViewOf(m_nHolder[0]));
        const int second = ViewOf(m_nHolder[1]);
        if (SKPoker* twin = SKPoker::CreateCard(m_cbRevealedCard, false)) {
            twin->setScale(0.5f);
            twin->setAnchorPoint(gx::Vec2(0.f, 0.f));
            twin->setTag(kTagHolderBase + second);
            if (gx::Node* target = Seek(m_pDispatch, Format("toPos%d", second)))
                twin->setPosition(target->getPosition());
            m_pDispatch->addChild(twin);
        }
        PlaySound(voice);
    }
}

// ---------------------------------------------------------------------------------------------------
// Play

bool SKScene::OnSubSwapRoomScore(const void* data, uint16_t size) {
    // Valid in friend rooms only. The scores are just stored here and reach the panels when
    // SeatRefresh next runs.
    if (!FriendRoom()) return false;
    return sk::ReadSwapRoomScore(data, size, m_lRoomScores);
}

void SKScene::SeatRefresh() {
    SettleSwap(false);
    for (int chair = 0; chair < sk::kPlayers; ++chair) {
        const tagUserInfo* user = TableUser(chair);
        gx::Node* p = PlayerPanel(ViewOf(chair));
        if (!user || !p) continue;
        SetText(Seek(p, "nick"), user->szNickName);
        const int64_t score = FriendRoom() ? m_lRoomScores[chair] : user->lScore;
        // Friend room scores carry a sign, and zero counts as positive and gets the plus. Other
        // rooms show the player's own score without it.
        SetText(Seek(p, "num_coin"),
                FriendRoom() ? (score >= 0 ? "+" : "") + TransformToWan(score) : TransformToWan(score));
        Show(Seek(p, "num_coin"), true);
        Global().loadFaceImage(Seek(p, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer,
                               false);
    }
}

// Opens play: it ends any deal still running, clears the table and the seats' round figures, and
// gives the lead to currentChair.
bool SKScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    sk::CMD_S_BeginOutCard b;
    if (!sk::ReadBeginOutCard(data, size, b)) return false;
    // This assignment is what stops an unfinished deal. DealFlightStep and DealHandStep see the
    // new phase on their next step and clean up after themselves.
    m_nGamePhase = sk::kPhasePlay;
    RemoveHolderCards();
    SeatRefresh();
    const int me = MyChair();
    for (int s = 0; s < kSeats; ++s) {
        Show(m_pXian[s], false);
        Empty(m_pOutCards[s]);
        Empty(m_pLeftCards[s]);
    }
    for (int chair = 0; chair < sk::kPlayers; ++chair)
        if (chair != me) ShowCardLeft(chair);
    m_nCurrentChair = b.currentChair;
    m_nOutCardSeconds = b.seconds;
    Show(m_pTurnScore, true);
    if (!IsLooker()) {
        Show(m_pCardSort, true);
        ShowSortOrder(2);
    }
    if (IsMyChair(m_nCurrentChair) && !IsLooker()) {
        // The count must be 0 before SearchHints, so that the search treats this as a lead.
        m_cbTableCount = 0;
        SearchHints();
        ShowPlayButtons(true);
        // Both buttons start disabled: a leader may not pass, and nothing is chosen yet, since the
        // raised cards are put down further on.
        SetEnabled(m_pBtnOut, false);
        SetEnabled(m_pBtnPass, false);
    } else {
        ShowPlayButtons(false);
        SetEnabled(m_pBtnOut, false);
    }
    for (int s = 0; s < kSeats; ++s) {
        gx::Node* p = m_pPlayer[s];
        SetText(Seek(p, "score_get"), "0");
        Show(Seek(p, "score_get"), true);
        Show(Seek(p, "img_hua"), false);
        SetText(Seek(p, "text_hua"), "");
        Show(Seek(p, "text_hua"), false);
    }
    m_Hand.UnShotAllCard();
    // The recorder gets my whole hand here, which is why OnSubOutCard passes it only the cards
    // played by others.
    if (m_pRecorderBoard) UpdateCardRecorder(m_cbMyCards, CardsLeft(me));
    SetOutCardClock();
    return true;
}

// Handles one play from start to end: the cards and their voice, the finishing rank, the hand
// counts, the table, then the next turn. The order matters, since early steps still need the
// previous table and later ones need the new counts.
bool SKScene::OnSubOutCard(const void* data, uint16_t size) {
    sk::CMD_S_OutCard o;
    if (!sk::ReadOutCard(data, size, o)) return false;
    CloseOutCardClock();
    m_nOutCardSeconds = o.seconds;
    // m_cbTableCount still describes the state before this play. Zero means this is a lead, so the
    // last round's cards, pictures and pass marks go now and the bomb count starts again.
    if (m_cbTableCount == 0) {
        for (int s = 0; s < kSeats; ++s) {
            Show(m_pXian[s], false);
            Empty(m_pOutCards[s]);
            Show(SeatNode(s, "icon_pass"), false);
        }
        m_nRoundBombs = 0;
    }
    SetOutCard(o.outChair, o.cards, o.count, 0.5f);
    const int outSeat = ViewOf(o.outChair);
    uint8_t type = 0;
    tagBombElemSK elem = {};
    // GetCardType also fills elem, whose level picks the picture below and the voice of a linked
    // bomb. Without a logic object the type stays 0, so no picture or play voice is chosen.
    if (m_pLogic) type = m_pLogic->GetCardType(o.cards, o.count, elem);
    if (outSeat >= 0 && m_pXian[outSeat]) {
        // The comparison relies on the order of the type constants: every type shown with a level
        // picture must be numbered from kTypeBomb up.
        if (type >= ClimbingCardLogic::kTypeBomb) {
            LoadPicture(m_pXian[outSeat], Picture(std::to_string(elem.level) + ".png"));
            Show(m_pXian[outSeat], true);
        } else {
            Show(m_pXian[outSeat], false);
        }
    }
    if (const tagUserInfo* user = TableUser(o.outChair)) {
        const uint8_t sex = user->cbGender;
        const int town = m_pTown->town;
        switch (type) {
        case ClimbingCardLogic::kTypeSingle:
            PlayOutCardEffect_Single(SKGameLogic::GetCardLogicValue(o.cards[0]), sex);
            break;
        case ClimbingCardLogic::kTypePair:
            PlayOutCardEffect_Couple(SKGameLogic::CalcRealValueWithJoker(o.cards, o.count), sex);
            break;
        case ClimbingCardLogic::kTypeTriple:
            PlayOutCardEffect_Triple(SKGameLogic::CalcRealValueWithJoker(o.cards, o.count), sex);
            break;
        case ClimbingCardLogic::kTypeSingleLink:
            PlayOutCardEffect_SingleLink(sex);
            break;
        case ClimbingCardLogic::kTypePairLink:
            PlayOutCardEffect_PairLink(sex);
            break;
        case ClimbingCardLogic::kTypeTripleLink:
            PlayOutCardEffect_TripleLink(sex);
            break;
        case ClimbingCardLogic::kTypeTriplePair:
            PlayOutCardEffect_TriplePair(sex);
            break;
        case ClimbingCardLogic::kTypeBomb:
        case ClimbingCardLogic::kTypeThreeKings:
        case ClimbingCardLogic::kTypeFourKings:
        case ClimbingCardLogic::kTypeBombLink: {
            PlayBombAni(o.outChair);
            if (type == ClimbingCardLogic::kTypeBomb) {
                PlayOutCardEffect_Bomb(sex, o.count);
                // Plain bombs are counted, kings and linked bombs are not. While
                // PlayOutCardEffect_Bomb runs, m_nRoundBombs still holds the number of earlier
                // bombs in the round.
                ++m_nRoundBombs;
            } else if (type == ClimbingCardLogic::kTypeBombLink) {
                PlayOutCardEffect_BombLink(sex, o.count, elem.level);
            } else {
                const std::string base =
                    type == ClimbingCardLogic::kTypeThreeKings ? "bomb3king" : "bomb4king";
                if (town == kSKTownLiShui || town == kSKTownLongYou)
                    PlaySound(VoiceFolder(sex) + base + ((Random(2) != 0) ? "_1.mp3" : ".mp3"));
                else if (town == kSKTownShengZhou)
                    PlaySound(VoiceFolder(sex) + base + ".mp3");
                else
                    PlaySound(CommonFolder() + "bomb.mp3");
            }
            break;
        }
        default:
            break;
        }
    }
    Show(SeatNode(outSeat, "icon_pass"), false);

    // Rank 1 marks the first player to finish. Storing his chair also lets OnSubUserScore refresh
    // the first player's score from now on.
    if (o.rank == 1) {
        m_nFirstChair = o.outChair;
        if (m_pTown->firstScoreBoard) UpdateFirstScore();
        LoadPicture(SeatNode(outSeat, "hint_order"), Picture("hint_rank1.png"));
        Show(SeatNode(outSeat, "hint_order"), true);
        m_cbFirstOutSex = SexOf(o.outChair);
        if (gx::Node* p = PlayerPanel(outSeat)) {
            gx::WeakRef<SKScene> self(this);
            // The take is drawn when the voice plays, after the draws of the voices played at once.
            const std::string folder = VoiceFolder(m_cbFirstOutSex);
            p->runAction(
                gx::Sequence::create(gx::DelayTime::create(1.0f), gx::CallFunc::create([self, folder] {
                                         if (SKScene* s = self.get())
                                             s->PlaySound(folder + "first_order" + std::to_string(s->Random(2)) +
                                                          ".mp3");
                                     })));
        }
        const std::string folder = VoiceFolder(m_cbFirstOutSex);
        switch (m_pTown->town) {
        case kSKTownLiShui:
            PlaySound(folder + ((Random(2) != 0) ? "meFirstWin1.mp3" : "meFirstWin.mp3"));
            break;
        case kSKTownLongYou:
            PlaySound(folder + ((Random(2) != 0) ? "meFirstWin_1.mp3" : "meFirstWin.mp3"));
            break;
        case kSKTownShengZhou:
        case kSKTownXinChang:
            PlaySound(folder + "meFirstWin.mp3");
            break;
        default:
            break;
        }
    } else if (o.rank == 2 || o.rank == 3) {
        LoadPicture(SeatNode(outSeat, "hint_order"),
                    Picture("hint_rank" + std::to_string(o.rank) + ".png"));
        Show(SeatNode(outSeat, "hint_order"), true);
        // The voice for second and third place is played about three times in ten.
        if (Random(10) < 3) {
            const std::string folder = VoiceFolder(SexOf(o.outChair));
            if (m_pTown->town == kSKTownXinChang)
                PlaySound(folder + "da" + std::to_string(Random(2)) + ".mp3");
            else if (m_pTown->town == kSKTownShengZhou)
                PlaySound(folder + "da.mp3");
            else
                PlaySound(folder + "da0.mp3");
        }
    }

    const int me = MyChair();
    if (IsMyChair(o.outChair)) {
        ShowPlayButtons(false);
        const uint8_t old = CardsLeft(me);
        // The subtraction is held at 0. With 5 cards known and 6 played, a plain uint8_t result
        // would be 255 instead of an empty hand.
        const uint8_t left = old >= o.count ? static_cast<uint8_t>(old - o.count) : 0;
        m_cbCardsLeft[me] = left;
        if (old > 0) {
            SKGameLogic::RemoveCardList(o.cards, o.count, m_cbMyCards, old);
            // The sort covers the old length, not the new one. What follows reads just the first
            // left entries, so those must be the cards still held.
            SKGameLogic::SortCardListDescend(m_cbMyCards, old);
        }
        if (left == 0) {
            m_Hand.SetCardDate(nullptr, 0);
            Show(m_pTrustee, false);
            Show(m_pCardSort, false);
        } else if (left == 1) {
            if (SeesCards())
                m_Hand.SetCardDate(m_cbMyCards, 1);
            else
                m_Hand.SetCardBack(1);
        } else {
            ShowMyHand(true);
        }
    } else {
        if (LogicTown()) UpdateCardRecorder(o.cards, o.count);
        const uint8_t old = CardsLeft(o.outChair);
        m_cbCardsLeft[o.outChair] = old >= o.count ? static_cast<uint8_t>(old - o.count) : 0;
        ShowCardLeft(o.outChair);
    }

    m_nCurrentChair = o.currentChair;
    // The table is replaced only now, after the lead test above has used the old count. Zeroing
    // first leaves no cards of a longer earlier play behind the new ones.
    std::memset(m_cbTableCards, 0, sizeof m_cbTableCards);
    std::memcpy(m_cbTableCards, o.cards, o.count);
    m_cbTableCount = o.count;

    if (me >= 0 && CardsLeft(me) == 0 && o.outChair == (me + 2) % 4 && m_cbFriendCount > 0) {
        SKGameLogic::RemoveCardList(m_cbTableCards, m_cbTableCount, m_cbFriendCards, m_cbFriendCount);
        SKGameLogic::SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        m_cbFriendCount =
            m_cbFriendCount >= m_cbTableCount ? static_cast<uint8_t>(m_cbFriendCount - m_cbTableCount) : 0;
        // SetFriendCard ignores a count of 0, so the last cards have to be cleared with Empty.
        if (m_cbFriendCount == 0)
            Empty(m_pFriendArea);
        else
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    }
    if (CardsLeft(o.outChair) == 0) Show(SeatNode(outSeat, "board_trustee"), false);

    if (m_nCurrentChair == o.outChair) {
        // Nobody could beat him: he leads again onto an empty table, and keeps the turn to do so.
        m_cbTableCount = 0;
        std::memset(m_cbTableCards, 0, sizeof m_cbTableCards);
        if (IsMyChair(m_nCurrentChair)) {
            if (!IsLooker()) {
                SearchHints();
                ShowPlayButtons(true);
                SetEnabled(m_pBtnPass, false);
                // The raised cards may already form a valid lead, so the button follows
                // VerdictOutCard instead of starting disabled as it does at the first lead.
                SetEnabled(m_pBtnOut, VerdictOutCard());
            } else {
                ShowPlayButtons(false);
            }
        }
    } else {
        // The turn reaches this player, so his earlier play, picture and pass mark are cleared to
        // make room for his answer.
        const int current = ViewOf(m_nCurrentChair);
        if (current >= 0) {
            Empty(m_pOutCards[current]);
            Show(m_pXian[current], false);
            Show(SeatNode(current, "icon_pass"), false);
        }
        if (IsMyChair(m_nCurrentChair)) {
            if (!IsLooker()) {
                SearchHints();
                SetEnabled(m_pBtnOut, VerdictOutCard());
                ShowPlayButtons(true);
                SetEnabled(m_pBtnPass, true);
            } else {
                ShowPlayButtons(false);
            }
        }
    }
    // The old clock was closed at the top; a time of 0 leaves the table without one.
    if (m_nOutCardSeconds > 0) SetOutCardClock();
    return true;
}

bool SKScene::OnSubPassCard(const void* data, uint16_t size) {
    // The clock is closed before the body is read, so it stops even when the message turns out to
    // be unreadable and false is returned.
    CloseOutCardClock();
    sk::CMD_S_PassCard p;
    if (!sk::ReadPassCard(data, size, p)) return false;
    ClearHints();
    m_nCurrentChair = p.currentChair;
    m_nOutCardSeconds = p.seconds;
    const int passSeat = ViewOf(p.passChair);
    const int current = ViewOf(p.currentChair);
    if (passSeat >= 0) {
        Empty(m_pOutCards[passSeat]);
        Show(m_pXian[passSeat], false);
    }
    if (current >= 0) {
        Empty(m_pOutCards[current]);
        Show(m_pXian[current], false);
    }
    // All others have given up. The table is emptied before SearchHints runs further down, so the
    // next player's hints are those of a lead. Pass marks of the other seats stay until the next
    // play, when OnSubOutCard finds an empty table and hides them.
    if (p.newRound) {
        m_nRoundBombs = 0;
        m_cbTableCount = 0;
        std::memset(m_cbTableCards, 0, sizeof m_cbTableCards);
        for (int s = 0; s < kSeats; ++s) {
            Show(m_pXian[s], false);
            Empty(m_pOutCards[s]);
        }
    }
    Show(SeatNode(passSeat, "icon_pass"), true);
    // Hidden after the passer's mark is shown, so if both are the same seat the mark ends up off.
    Show(SeatNode(current, "icon_pass"), false);
    if (IsMyChair(p.passChair)) ShowPlayButtons(false);

    if (TableUser(p.passChair)) {
        const std::string folder = VoiceFolder(SexOf(p.passChair));
        // One draw decides between a spoken pass and the common sound: half and half, or three in
        // ten spoken in LiShui. A second draw for the variant is made only when the voice is
        // chosen, and ShengZhou has a single variant.
        const int r = Random(10);
        switch (m_pTown->town) {
        case kSKTownShengZhou:
            PlaySound(r < 5 ? folder + "passCard.mp3" : CommonFolder() + "card_pass.mp3");
            break;
        case kSKTownLiShui:
            PlaySound(r < 3 ? folder + "passCard" + std::to_string(Random(3)) + ".mp3"
                            : CommonFolder() + "card_pass.mp3");
            break;
        default:
            PlaySound(r < 5 ? folder + "passCard" + std::to_string(Random(4)) + ".mp3"
                            : CommonFolder() + "card_pass.mp3");
            break;
        }
    }
    if (IsMyChair(m_nCurrentChair)) {
        if (!IsLooker()) {
            SearchHints();
            ShowPlayButtons(true);
            // Passing is allowed against a play but not at the start of a round, where the player
            // must lead.
            SetEnabled(m_pBtnPass, !p.newRound);
            SetEnabled(m_pBtnOut, VerdictOutCard());
        } else {
            ShowPlayButtons(false);
        }
    }
    if (m_nOutCardSeconds > 0) SetOutCardClock();
    return true;
}

bool SKScene::OnSubSetTrustee(const void* data, uint16_t size) {
    sk::CMD_S_SetTrustee t;
    if (!sk::ReadSetTrustee(data, size, t)) return false;
    // The mark at the seat is shown to everyone at the table. The trustee panel below is for the
    // player himself, so a looker on his chair does not get it.
    Show(SeatNode(ViewOf(t.chair), "board_trustee"), t.on);
    if (!IsLooker() && IsMyChair(t.chair)) Show(m_pTrustee, t.on);
    return true;
}

bool SKScene::OnSubFriedCards(const void* data, uint16_t size) {
    sk::CMD_S_FriendCards f;
    if (!sk::ReadFriendCards(data, size, f)) return false;
    m_cbFriendCount = f.count;
    // The list is kept and not just drawn, because OnSubOutCard takes my partner's later plays out
    // of it and lays the rest again.
    std::memcpy(m_cbFriendCards, f.cards, sizeof m_cbFriendCards);
    if (m_cbFriendCount > 0) SKGameLogic::SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
    SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    return true;
}

// Ends the play on screen: the no-bomb question, my hand, the partner's row and the played cards
// go first, then each chair's remaining cards are laid out.
bool SKScene::OnSubLeftCards(const void* data, uint16_t size) {
    sk::CMD_S_LeftCards l;
    if (!sk::ReadLeftCards(data, size, l)) return false;
    if (m_pNoBomb && m_pNoBomb->isVisible()) HideNoBomb();
    if (l.endKind == 3) PlaySound(VoiceFolder(SexOf(MyChair())) + "balance_double.mp3");
    m_Hand.SetCardDate(nullptr, 0);
    Empty(m_pFriendArea);
    // This finds the revealed card only while it still has its deal index as tag. Once it carries
    // a holder tag, RemoveHolderCards is what clears it.
    if (m_pDispatch && m_nRevealedPosition >= 0) m_pDispatch->removeChildByTag(m_nRevealedPosition);
    ShowPlayButtons(false);
    for (int s = 0; s < kSeats; ++s) {
        Show(m_pXian[s], false);
        Empty(m_pOutCards[s]);
        Show(SeatNode(s, "icon_pass"), false);
        if (s > 0) {
            Show(SeatNode(s, "cardback"), false);
            Show(SeatNode(s, "num_cardleft"), false);
        }
    }
    for (int chair = 0; chair < sk::kPlayers; ++chair) {
        // A chair that played everything has nothing to lay. The sort may work in place here
        // because the lists belong to the local message.
        if (l.counts[chair] == 0) continue;
        SKGameLogic::SortCardListDescend(l.cards[chair], l.counts[chair]);
        SetLeftCard(chair, l.cards[chair], l.counts[chair]);
    }
    return true;
}

bool SKScene::OnSubUserScore(const void* data, uint16_t size) {
    sk::CMD_S_UserScore u;
    if (!sk::ReadUserScore(data, size, u)) return false;
    const int seat = ViewOf(u.chair);
    // A chair without a seat in view is no read error, so the message still counts as handled.
    if (seat < 0) return true;
    // Points are stored by seat as seen on screen, not by chair number.
    m_nPoints[seat] = u.points;
    UpdatePlayerScoreGet(seat, u.counts);
    // Until a rank 1 play has set m_nFirstChair there is no first player whose score could be
    // refreshed.
    if (m_nFirstChair >= 0) UpdateFirstScore();
    return true;
}

bool SKScene::OnSubTurnScore(const void* data, uint16_t size) {
    int32_t points = 0;
    if (!sk::ReadInt32(data, size, points)) return false;
    SetAtlas(Seek(m_pTurnScore, "num_turnScore"), Format("%d", points), "num_turnscore.png",
             18, 29, "+");
    return true;
}

bool SKScene::OnSubModeConfig(const void* data, uint16_t size) {
    int32_t mode = 0;
    if (!sk::ReadInt32(data, size, mode)) return false;
    m_dwMode = static_cast<uint32_t>(mode);
    // The rules depend on both town and mode, so a new mode needs a new logic object. Hints
    // already in m_Hints are not searched again here; that happens at my next turn. DealHandFinish
    // reads the mode too when it picks the hand's order.
    m_pLogic = CreateSKGameLogic(static_cast<uint8_t>(m_pTown->town), m_dwMode);
    return true;
}

// Plays the bonus animation, then lays each chair's listed cards in the left-card areas. The play
// areas are emptied first so the rows don't overlap.
bool SKScene::OnSubBombBonus(const void* data, uint16_t size) {
    sk::CMD_S_BombBonus b;
    if (!sk::ReadBombBonus(data, size, b)) return false;
    RemoveHolderCards();
    SeatRefresh();
    m_nSwapSeat[0] = m_nSwapSeat[1] = -1;
    PlayBombBonusAni(b.bonus, 0, 0);
    for (int s = 0; s < kSeats; ++s) {
        Show(m_pXian[s], false);
        Empty(m_pOutCards[s]);
    }
    for (int chair = 0; chair < sk::kPlayers; ++chair) {
        if (b.counts[chair] == 0) continue;
        SKGameLogic::SortCardListDescend(b.cards[chair], b.counts[chair]);
        SetLeftCard(chair, b.cards[chair], b.counts[chair]);
    }
    return true;
}

bool SKScene::OnSubNobombNotify(const void* data, uint16_t size) {
    bool asked[sk::kPlayers] = {};
    if (!sk::ReadNobombNotify(data, size, asked)) return false;
    m_nGamePhase = sk::kPhaseNoBomb;
    RemoveHolderCards();
    // In LiShui the notice is a voice only, with no panel and no entries.
    if (m_pTown->town == kSKTownLiShui) {
        PlaySound(VoiceFolder(SexOf(MyChair())) + ((Random(2) != 0) ? "zaofan1.mp3" : "zaofan.mp3"));
        return true;
    }
    m_cbNoBombEntries = 0;
    for (int chair = 0; chair < sk::kPlayers; ++chair) {
        if (!asked[chair]) continue;
        // Entries are packed without gaps: if chairs 1 and 3 are asked, they take entries 0 and 1.
        ShowNoBomb(chair, m_cbNoBombEntries);
        ++m_cbNoBombEntries;
    }
    Show(m_pNoBomb, true);
    return true;
}

bool SKScene::OnSubNobombCancel() {
    HideNoBomb();
    m_cbNoBombEntries = 0;
    return true;
}

bool SKScene::OnSubBombScore(const void* data, uint16_t size) {
    sk::CMD_S_BombScore b;
    if (!sk::ReadBombScore(data, size, b)) return false;
    m_nGameStatus = sk::kStatusPlay;
    const char* const pic = "num_winlose.png";
    SetAtlas(m_pNumWin, std::to_string(b.win), pic, 16, 26, "+");
    SetAtlas(m_pNumLose, std::to_string(b.lose), pic, 16, 26, "+");
    SetAtlas(m_pNumCont, std::to_string(b.cont), pic, 16, 26, "+");
    // ShengZhou plays the animation only for a positive cont, while XinChang plays it for any
    // value, 0 included.
    if ((m_pTown->town == kSKTownShengZhou && b.cont > 0) || m_pTown->town == kSKTownXinChang)
        PlayBombBonusAni(nullptr, b.cont, 1);
    return true;
}

bool SKScene::OnSubOutBonusBomb(const void* data, uint16_t size) {
    sk::CMD_S_OutBonusBomb b;
    if (!sk::ReadOutBonusBomb(data, size, b)) return false;
    // A bonus of zero or less is a valid message with nothing to show, so it returns true.
    if (b.bonus <= 0) return true;
    // Towns with the first-score board animate the cai figure from the message; the rest animate
    // the bonus at the seat of the player who earned it.
    if (m_pTown->firstScoreBoard)
        PlayBombCaiAni(0, b.cai);
    else
        PlayBombBonusAni(ViewOf(b.chair), static_cast<long>(b.bonus));
    return true;
}

// Shows the seat's picture and its count, for example "X2". Both stay until OnSubBeginOutCard
// hides them at the next lead.
bool SKScene::OnSubUserCai(const void* data, uint16_t size) {
    sk::CMD_S_UserCai c;
    if (!sk::ReadUserCai(data, size, c)) return false;
    const int seat = ViewOf(c.chair);
    Show(SeatNode(seat, "img_hua"), true);
    gx::Node* text = SeatNode(seat, "text_hua");
    SetText(text, "X" + std::to_string(c.count));
    Show(text, true);
    return true;
}

bool SKScene::OnSubPrivateRule(const void* data, uint16_t size) {
    sk::PrivateRule r;
    if (!sk::ReadPrivateRule(data, size, r)) return false;
    // This is the room's own setting and is kept apart from m_nOutCardSeconds, which each turn
    // message sets for the running clock.
    m_nOutCardTime = r.seconds;
    m_nOutCardRule = r.option;
    return true;
}
