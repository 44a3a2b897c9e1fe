// The DJT table's game messages and its scene state on entry or reconnection.
#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/climbing/zivized_djt/djt_mode_config.h"
#include "games/climbing/zivized_djt/djt_scene.h"

// Returning true means the message is done with, which includes foreign main commands, unknown sub
// commands and messages that arrive before the layout exists. The handlers return false when their
// djt::Read function refuses the payload, and OnSubSwapRoomScore also does so outside a friend
// room. Several of them write the turn fields m_wCurrentUser, m_cbTurnCount, m_cbTurnCards and
// m_cbTurnType, which the hint, button and touch code reads, so a new sub command that alters the
// turn has to keep these in step.
bool WLDJTScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != djt::kMainGame || !m_pLayout) return true;
    switch (wSubCmd) {
    case djt::SUB_S_MODE_CONFIG:
        return OnSubModeConfig(pData, wSize);
    case djt::SUB_S_DRAW_CARD:
        return OnSubDrawCard(pData, wSize);
    case djt::SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(pData, wSize);
    case djt::SUB_S_SWAP_ROOM_SCORE:
        return OnSubSwapRoomScore(pData, wSize);
    case djt::SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(pData, wSize);
    case djt::SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case djt::SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case djt::SUB_S_USER_SCORE:
        return OnSubUserScore(pData, wSize);
    case djt::SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(pData, wSize);
    case djt::SUB_S_FRIED_CARDS:
        return OnSubFriedCards(pData, wSize);
    case djt::SUB_S_LEFT_CARDS:
        return OnSubLeftCards(pData, wSize);
    case djt::SUB_S_BALANCE:
        return OnSubBalance(pData, wSize);
    default:
        return true;
    }
}

bool WLDJTScene::OnSubModeConfig(const void* data, uint16_t size) {
    djt::CMD_S_ModeConfigDJT m;
    if (!djt::ReadModeConfig(data, size, m)) return false;
    // m_Clocks keeps the configured lengths as received, while the two "left" counters below are
    // set to their full values from the same record.
    m_Clocks = m;
    m_nReadyLeft = m.readySeconds;
    m_nResultLeft = m.resultSeconds;
    if (FriendRoom())
        SetText(Seek(Seek("board_privateinfo"), "numTimeOutCard"), std::to_string(m.outSeconds));
    else
        SetText(Seek(Seek("Panel_Result2"), "count_down"), std::to_string(m.resultSeconds));
    return true;
}

bool WLDJTScene::OnSubDrawCard(const void* data, uint16_t size) {
    djt::CMD_S_DrawCardDJT m;
    if (!djt::ReadDrawCard(data, size, m_Shape, m)) return false;
    m_cbGameStatus = djt::kStatusPlay;
    m_nPhase = djt::kPhaseDraw;
    for (int v = 0; v < m_Shape.players; ++v)
        Show(Seek(PlayerPanel(v), "icon_ready"), false);
    if (FriendRoom()) Show(Seek("board_privateinfo"), true);
    m_Draw = m;
    // The starting chair and the served count have to be in place before DrawServe first runs,
    // which happens by the direct call at the end of this method and then from the timer.
    m_wDrawServing = m.firstChair;
    m_nDrawServed = 0;
    SetDrawCards(djt::kFanCards);
    Show(Seek("board_draw"), true);
    // A timer left from an earlier draw is dropped before the new one takes the same key. The
    // repeat count is players - 1, so 3 at a table of four, and the direct call below makes the
    // first step without waiting 0.4 seconds.
    unschedule("djt_draw");
    schedule([this](float) { DrawServe(); }, 0.4f, static_cast<unsigned>(m_Shape.players - 1), 0.f,
             "djt_draw");
    DrawServe();
    return true;
}

bool WLDJTScene::OnSubDispatchCard(const void* data, uint16_t size) {
    djt::CMD_S_DispatchCardDJT m;
    if (!djt::ReadDispatchCard(data, size, m_Shape, m)) return false;
    RefreshPlayerView();
    m_nPhase = djt::kPhaseDeal;
    std::copy(m.counts, m.counts + m_Shape.players, m_cbCardCount);
    const int32_t me = MyChair();
    const int handSize = Singleton<DJTModeConfig>::getInstance()->cbHandCardCount;
    // The own hand is taken over when the own chair received exactly cbHandCardCount cards. With
    // another count, or without an own chair, m_cbHandCards and m_cbHandCount keep what they held.
    if (me != kNoChair && m.counts[me] == handSize) {
        std::memcpy(m_cbHandCards, m.cards[me], djt::kMaxHand);
        m_cbHandCount = m.counts[me];
    }
    PlaySexSound(me, "begin_dispatch");
    m_cbFaceUpCard = m.faceUpCard;
    m_nFaceUpIndex = m.faceUpIndex;
    m_wFaceUpChair = m.faceUpChair;
    m_wDealServing = m.firstChair;
    const int total = Singleton<DJTModeConfig>::getInstance()->cbTotalCards;
    SetDispatchCards(m.faceUpCard, m.faceUpIndex, total);
    Show(Seek("board_dispatch"), true);
    m_nDeckDealt = 1;
    m_nHandShown = 1;
    unschedule("djt_deal");
    // A table of six deals at 60 steps a second, other tables at 40 (0.025 seconds a step).
    const float deckStep = m_Shape.players == 6 ? 1.f / 60 : 0.025f;
    schedule([this](float) { DealTick(); }, deckStep, static_cast<unsigned>(total - 1), 0.f, "djt_deal");
    DealTick();

    // HandTick deals from this copy, so the animation keeps the dealt order whatever happens to
    // m_cbHandCards in the meantime.
    std::memcpy(m_cbDealHand, m_cbHandCards, sizeof m_cbDealHand);
    unschedule("djt_hand");
    // Who may not see the cards gets the backs at once and no hand timer. Without an own chair the
    // number of backs is taken from chair 0, because kNoChair cannot serve as an index.
    if (!CanSeeCards()) {
        m_pHand->SetCardBack(m_cbCardCount[me == kNoChair ? 0 : me]);
        return true;
    }
    m_pHand->SetCardDate(nullptr, 0);
    // The count restarts at 0 because HandTick uses it as the index of the next card in
    // m_cbDealHand. It has to be reset before the direct call below, which lays the first card.
    m_nHandShown = 0;
    schedule([this](float) { HandTick(); }, 0.1f, static_cast<unsigned>(m_cbHandCount), 0.f, "djt_hand");
    HandTick();
    return true;
}

// One call lays one card. With a hand of 27, calls 1 to 27 lay indexes 0 to 26, and the 28th finds
// m_nHandShown equal to the count, stops the timer and lets FinishHand sort the hand.
void WLDJTScene::HandTick() {
    // If another message has moved the phase on during the animation, the remaining cards are not
    // dealt singly: FinishHand shows the whole hand at once.
    if (m_nPhase != djt::kPhaseDeal) {
        unschedule("djt_hand");
        FinishHand();
        return;
    }
    if (m_nHandShown < m_cbHandCount) {
        m_pHand->DispatchHandCard(m_cbDealHand[m_nHandShown]);
        ++m_nHandShown;
        return;
    }
    unschedule("djt_hand");
    FinishHand();
}

void WLDJTScene::FinishHand() {
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_pHand->SetCardBack(m_cbHandCount);
        return;
    }
    // The stored hand itself is put in descending order here. ShowHand then arranges a copy by the
    // chosen sort mode, so the stored order does not depend on that mode.
    m_pLogic->SortCardListDescend(m_cbHandCards, m_cbHandCount);
    ShowHand();
}

bool WLDJTScene::OnSubSwapRoomScore(const void* data, uint16_t size) {
    // Room scores exist for friend rooms alone, so at another table the message is refused before
    // it is read.
    if (!FriendRoom()) return false;
    djt::CMD_S_SwapRoomScoreDJT m;
    if (!djt::ReadSwapRoomScore(data, size, m)) return false;
    std::copy(std::begin(m.score), std::end(m.score), m_lRoomScore);
    return true;
}

bool WLDJTScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    djt::CMD_S_BeginOutCardDJT m;
    if (!djt::ReadBeginOutCard(data, size, m_Shape, m)) return false;
    // The deal's face-up card hangs on the deck board under tag 1002. It may already be gone, so
    // both lookups are checked.
    if (gx::Node* deck = Seek("board_dispatch"))
        if (gx::Node* faceUp = deck->getChildByTag(1002)) faceUp->removeFromParent();
    m_nPhase = djt::kPhasePlay;
    const int32_t me = MyChair();
    for (int c = 0; c < m_Shape.players; ++c)
        if (c != me) UpdateCardLeft(c);
    ClearOutAreas();
    m_wCurrentUser = m.chair;
    m_nOutSeconds = m.seconds;
    Show(Seek("nodeTurnScore"), true);
    if (!IsLooker()) UpdateSortButtons();
    if (IsMyChair(m.chair) && !IsLooker()) {
        // The turn count must be 0 before SearchHints runs, because the search receives it
        // together with the table's cards. Zero stands for a lead, with nothing to beat.
        m_cbTurnCount = 0;
        SearchHints();
        // Both buttons start disabled: nothing has been raised yet, and whoever leads may not
        // pass, which DoPass enforces as well.
        ShowPlayButtons(false, false);
    } else {
        HidePlayButtons();
    }
    for (int v = 0; v < m_Shape.players; ++v) {
        SetText(Seek(PlayerPanel(v), "score_get"), "0");
        Show(Seek(PlayerPanel(v), "score_get"), true);
    }
    ClearOutAreas();
    m_pHand->UnShotAllCard();
    SetOutCardClock();
    return true;
}

bool WLDJTScene::OnSubOutCard(const void* data, uint16_t size) {
    CloseOutCardClock();
    djt::CMD_S_OutCardDJT m;
    if (!djt::ReadOutCard(data, size, m_Shape, m)) return false;
    m_nOutSeconds = m.seconds;
    // This has to be read before m_cbTurnCount is overwritten further down. A count of 0 means
    // that this play opens a turn, so the old plays, pass icons and bomb count are cleared, and
    // PlayOutSound is told the difference too.
    const bool following = m_cbTurnCount > 0;
    if (!following) {
        ClearOutAreas();
        for (int c = 0; c < m_Shape.players; ++c)
            ShowPassIcon(c, false);
        m_nBombsInTurn = 0;
    }
    // A type of 0 in the message means that none was given, and the type is then worked out from
    // the cards. The result is kept in m_cbTurnType, against which later plays are checked.
    const uint8_t type = m.type != 0 ? m.type : m_pLogic->GetCardType(m.cards, m.count);
    m_cbTurnType = type;
    SetOutCard(m.chair, m.cards, m.count, type, 0.5f);
    PlayOutSound(m.chair, m.cards, m.count, type, following);
    // Types 8 and up get the bomb animation, but type 8 alone raises the bomb count of the turn.
    if (type > 7) PlayBombAni(m.chair);
    if (type == 8) ++m_nBombsInTurn;
    ShowPassIcon(m.chair, false);
    SetTurnScore(m.turnPoints);

    // Place 1 also records the chair for the first-score board, which OnSubUserScore keeps up to
    // date from then on. Later places up to players - 1 just get their order mark: at a table of
    // four these are 2 and 3, and a place of 0 shows nothing.
    if (m.place == 1) {
        m_wFirstFinisher = m.chair;
        UpdateFirstScore();
        Show(Seek("board_firstscore"), true);
        ShowOrder(m.chair, 1);
        // The chair is copied because the callback runs a second later, when the message record m
        // no longer exists.
        const int32_t chair = m.chair;
        scheduleOnce([this, chair](float) { PlaySexSound(chair, "first_order"); }, 1.f, "djt_first_order");
    } else if (m.place >= 2 && m.place <= m_Shape.players - 1) {
        ShowOrder(m.chair, m.place);
    }

    const int32_t me = MyChair();
    if (IsMyChair(m.chair)) {
        ClearTypeChoiceBoard();
        HidePlayButtons();
        m_cbCardCount[m.chair] = static_cast<uint8_t>(std::max(0, m_cbCardCount[m.chair] - m.count));
        // Removal and sorting both run over the old length, and the count is lowered afterwards.
        // Lowered first, it would leave the last cards of the hand outside the range that is
        // searched. With 10 cards and a play of 3, both calls get 10, then the count becomes 7 and
        // the slots from 7 on are zeroed.
        m_pLogic->RemoveCardList(m.cards, m.count, m_cbHandCards, m_cbHandCount);
        m_pLogic->SortCardListDescend(m_cbHandCards, m_cbHandCount);
        m_cbHandCount = static_cast<uint8_t>(std::max(0, m_cbHandCount - m.count));
        std::fill(m_cbHandCards + m_cbHandCount, m_cbHandCards + djt::kMaxHand, 0);
        if (m_cbHandCount >= 2) {
            // Sorting by count takes effect from three cards up, so the mode returns to sorting by
            // value when two are left.
            if (m_cbHandCount == 2) m_nSortMode = kSortByValue;
            ShowHand();
            UpdateSortButtons();
        } else if (m_cbHandCount == 1) {
            // A last card needs no arranging, so it is laid directly, as a face or a back, without
            // going through ShowHand.
            if (ShowsFaces(m_cbHandCards, 1))
                m_pHand->SetCardDate(m_cbHandCards, 1);
            else
                m_pHand->SetCardBack(1);
        } else {
            // The own hand is played out: its sprites, the trustee panel and the sort buttons have
            // no further use in this round.
            m_pHand->SetCardDate(nullptr, 0);
            Show(Seek("Panel_Trustee"), false);
            Show(Seek("Btns_CardSort"), false);
        }
    } else {
        m_cbCardCount[m.chair] = static_cast<uint8_t>(std::max(0, m_cbCardCount[m.chair] - m.count));
        UpdateCardLeft(m.chair);
    }
    m_wCurrentUser = m.nextChair;
    // From here on the play just made is the one to beat. SearchHints and VerdictOutCard below
    // read these fields, so they must be stored before the next player's buttons are set.
    m_cbTurnCount = m.count;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, m.cards, m.count);

    // At a table of four the partner sits two chairs on, for example chair (3 + 2) % 4 = 1 for own
    // chair 3. Once the own hand is empty and the partner's cards are held, the partner's plays
    // have to be taken out of that copy too.
    if (m_Shape.players == 4 && me != kNoChair && m_cbHandCount == 0 && m.chair == (me + 2) % 4 &&
        m_cbFriendCount > 0) {
        // The same order as for the own hand: remove and sort over the old length, then lower the
        // count and zero the tail.
        m_pLogic->RemoveCardList(m.cards, m.count, m_cbFriendCards, m_cbFriendCount);
        m_pLogic->SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        m_cbFriendCount = static_cast<uint8_t>(std::max(0, m_cbFriendCount - m.count));
        std::fill(m_cbFriendCards + m_cbFriendCount, m_cbFriendCards + djt::kMaxHand, 0);
        if (m_cbFriendCount == 0) {
            if (gx::Node* f = Seek("FriendCards")) f->removeAllChildren();
        } else {
            // The stored partner hand is sorted by count after the removal, since this is the
            // order in which SetFriendCard is given it.
            m_pLogic->SortCardListCount(m_cbFriendCards, m_cbFriendCount);
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
        }
    }
    // A chair without cards has nothing left to play automatically, so its trustee sign goes.
    if (m_cbCardCount[m.chair] == 0) Show(PlayerNode(m.chair, "board_trustee"), false);

    if (m.nextChair == m.chair) {
        // An empty table play makes VerdictOutCard accept any valid card type as a lead, without a
        // comparison.
        m_cbTurnCount = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        // The player leads again: he keeps the turn so that his lead passes the out check, but no clock
        // runs for it.
        m_wCurrentUser = m.chair;
        m_nOutSeconds = 0;
        if (IsMyChair(m.chair) && !IsLooker()) {
            SearchHints();
            // VerdictOutCard judges the cards that are raised at this moment, so a player who
            // chose them in advance finds the out button enabled. Pass stays off for a lead.
            ShowPlayButtons(VerdictOutCard() != 0, false);
        } else if (IsMyChair(m.chair)) {
            HidePlayButtons();
        }
    } else {
        // The next chair's earlier play or pass mark of this turn is taken away, since it is about
        // to act again.
        if (gx::Node* out = OutArea(ViewOf(m.nextChair))) out->removeAllChildren();
        ShowPassIcon(m.nextChair, false);
        if (IsMyChair(m.nextChair)) {
            if (IsLooker()) {
                HidePlayButtons();
            } else {
                SearchHints();
                ShowPlayButtons(VerdictOutCard() != 0, true);
            }
        }
    }
    // The new lead above has set the seconds to 0, so no clock is started for it.
    if (m_nOutSeconds > 0) SetOutCardClock();
    return true;
}

bool WLDJTScene::OnSubPassCard(const void* data, uint16_t size) {
    CloseOutCardClock();
    djt::CMD_S_PassCardDJT m;
    if (!djt::ReadPassCard(data, size, m_Shape, m)) return false;
    m_wCurrentUser = m.nextChair;
    m_nOutSeconds = m.seconds;
    if (gx::Node* out = OutArea(ViewOf(m.passChair))) out->removeAllChildren();
    if (gx::Node* out = OutArea(ViewOf(m.nextChair))) out->removeAllChildren();
    // The turn is over, so the next chair leads: the table's play, its type and the bomb count are
    // reset. This must come before SearchHints and VerdictOutCard below, which would otherwise
    // still measure cards against the old play.
    if (m.turnOver) {
        SetTurnScore(m.turnPoints);
        m_nBombsInTurn = 0;
        m_cbTurnCount = 0;
        m_cbTurnType = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        ClearOutAreas();
    }
    ShowPassIcon(m.passChair, true);
    ShowPassIcon(m.nextChair, false);
    if (IsMyChair(m.passChair)) HidePlayButtons();
    // Results of 3 and up from Random(10) play the common sound, lower ones a voice line picked by
    // Random(3).
    if (Random(10) > 2)
        PlaySound(m_strFolder + "Common/card_pass.mp3");
    else
        PlaySexSound(m.passChair, "passCard" + std::to_string(Random(3)));
    if (IsMyChair(m.nextChair)) {
        if (IsLooker()) {
            HidePlayButtons();
        } else {
            SearchHints();
            // Passing is allowed while there is a play to beat, but not when the pass has ended
            // the turn and the own player leads.
            ShowPlayButtons(VerdictOutCard() != 0, !m.turnOver);
        }
    }
    if (m_nOutSeconds > 0) SetOutCardClock();
    return true;
}

bool WLDJTScene::OnSubUserScore(const void* data, uint16_t size) {
    djt::CMD_S_UserScoreDJT m;
    if (!djt::ReadUserScore(data, size, m_Shape, m)) return false;
    const int view = ViewOf(m.chair);
    // A chair without a view on this table is skipped, but the message still counts as handled.
    if (view < 0) return true;
    // m_nPoints is indexed by view, whereas m_cbCardCount is indexed by chair; mixing them up
    // would credit another player.
    m_nPoints[view] = m.points;
    // The order fives, tens, kings is the one UpdatePlayerScoreGet expects; RestorePlaying passes
    // its three scoreCards columns in the same way.
    const uint32_t counts[3] = {m.fives, m.tens, m.kings};
    UpdatePlayerScoreGet(view, counts);
    // The first-score board exists once somebody has finished, and these points may alter what it
    // shows.
    if (m_wFirstFinisher != kNoChair) UpdateFirstScore();
    return true;
}

bool WLDJTScene::OnSubSetTrustee(const void* data, uint16_t size) {
    djt::CMD_S_SetTrusteeDJT m;
    if (!djt::ReadSetTrustee(data, size, m_Shape, m)) return false;
    ShowTrustee(m.chair, m.trustee);
    return true;
}

bool WLDJTScene::OnSubFriedCards(const void* data, uint16_t size) {
    djt::CMD_S_FriedCardsDJT m;
    if (!djt::ReadFriedCards(data, size, m_Shape, m)) return false;
    std::memcpy(m_cbFriendCards, m.cards, sizeof m_cbFriendCards);
    // Slots past the count are zeroed, so that no cards of an earlier message remain behind the
    // valid part.
    std::fill(m_cbFriendCards + m.count, m_cbFriendCards + djt::kMaxHand, 0);
    m_cbFriendCount = m.count;
    m_pLogic->SortCardListCount(m_cbFriendCards, m_cbFriendCount);
    SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    return true;
}

bool WLDJTScene::OnSubLeftCards(const void* data, uint16_t size) {
    djt::CMD_S_LeftCardsDJT m;
    if (!djt::ReadLeftCards(data, size, m_Shape, m)) return false;
    m_pHand->SetCardDate(nullptr, 0);
    if (gx::Node* f = Seek("FriendCards")) f->removeAllChildren();
    if (gx::Node* deck = Seek("board_dispatch"))
        if (gx::Node* faceUp = deck->getChildByTag(1002)) faceUp->removeFromParent();
    HidePlayButtons();
    ClearOutAreas();
    for (int c = 0; c < m_Shape.players; ++c) {
        ShowPassIcon(c, false);
        // The card-left signs belong to the other chairs; the own hand was cleared above through
        // m_pHand.
        if (!IsMyChair(c)) {
            Show(PlayerNode(c, "num_cardleft"), false);
            Show(PlayerNode(c, "cardback"), false);
        }
    }
    for (int c = 0; c < m_Shape.players; ++c) {
        // Players who have finished have nothing to lay open.
        if (m.counts[c] == 0) continue;
        uint8_t cards[djt::kMaxHand] = {};
        std::memcpy(cards, m.cards[c], m.counts[c]);
        // End kind 1 lays the remaining cards out by descending value, the other kinds grouped by
        // count. The kind also names the voice line, such as gambleType1.
        if (m.endKind == 1)
            m_pLogic->SortCardListDescend(cards, m.counts[c]);
        else
            m_pLogic->SortCardListCount(cards, m.counts[c]);
        SetLeftCard(c, cards, m.counts[c]);
    }
    PlaySexSound(MyChair(), "gambleType" + std::to_string(m.endKind));
    return true;
}

bool WLDJTScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) {
    if (!m_pLayout) return true;
    // Read before anything changes: a refused record leaves the table as it was.
    djt::CMD_S_StatusPlayDJT s;
    if (cbGameStatus == djt::kStatusPlay && !djt::ReadStatusPlay(pData, wSize, m_Shape, s)) return false;
    // The frame keeps the table across a reconnection: nothing of before stays on show or runs.
    // Another status only stores itself.
    if (cbGameStatus == djt::kStatusFree || cbGameStatus == djt::kStatusPlay) LayTableAnew();
    m_cbGameStatus = cbGameStatus;
    if (FriendRoom()) {
        Show(Seek("btn_share"), true);
        Show(Seek("btn_changetable"), false);
        Show(Seek(Seek("Panel_Result2"), "count_down"), false);
    }
    if (cbGameStatus == djt::kStatusPlay) {
        m_bLookon = bLookonUser;
        if (IsLooker()) {
            Show(Seek("Panel_Trustee"), false);
            m_bLookonMaySee = false;
            // This must follow the friend-room block above, because it hides btn_share again,
            // which that block has just shown.
            SetLookonUserTouchLimits();
        }
        RestorePlaying(s);
        return true;
    }
    if (cbGameStatus == djt::kStatusFree) {
        const tagUserInfo* me = Global().GetMyUserInfo();
        // Without user data the player counts as not ready, and so gets the ready button and its
        // clock unless looking on.
        const bool ready = me && me->cbUserStatus == US_READY;
        if (ready) m_nPhase = djt::kPhaseReady;
        if (!ready && !IsLooker()) {
            SetReadyWaitClock();
            Show(Seek("btn_ready"), true);
        }
    }
    return true;
}

void WLDJTScene::RestorePlaying(const djt::CMD_S_StatusPlayDJT& s) {
    const int n = m_Shape.players;
    if (FriendRoom()) {
        for (int c = 0; c < n; ++c) {
            m_lRoomScore[c] = s.roomScore[c];
            gx::Node* coin = PlayerNode(c, "num_coin");
            SetText(coin, RoomScoreText(s.roomScore[c]));
            Show(coin, true);
        }
        Show(Seek("board_privateinfo"), true);
    }
    // A phase outside draw to play has no round to restore. The play status stored by the caller
    // is taken back to free, and the table waits as before a start.
    if (s.phase < djt::kPhaseDraw || s.phase > djt::kPhasePlay) {
        m_nPhase = djt::kPhaseReady;
        m_cbGameStatus = djt::kStatusFree;
        return;
    }
    m_nPhase = s.phase;
    CloseReadyClock();
    Show(Seek("btn_ready"), false);
    for (int v = 0; v < n; ++v)
        Show(Seek(PlayerPanel(v), "icon_ready"), false);
    std::copy(s.counts, s.counts + n, m_cbCardCount);
    const int32_t me = MyChair();
    // Without an own chair the count is 0, which skips the hand here and the sort buttons at the
    // end.
    const uint8_t own = me != kNoChair ? s.counts[me] : 0;
    if (own > 0) {
        std::memcpy(m_cbHandCards, s.handCards, djt::kMaxHand);
        m_cbHandCount = own;
        std::fill(m_cbHandCards + own, m_cbHandCards + djt::kMaxHand, 0);
        m_pLogic->SortCardListDescend(m_cbHandCards, m_cbHandCount);
        if (!CanSeeCards())
            m_pHand->SetCardBack(m_cbHandCount);
        else
            ShowHand();
    }
    // During the draw and the deal there is no turn yet, so the status ends here with the counts
    // and the hand; the animations are not replayed.
    if (s.phase != djt::kPhasePlay) return;

    Show(Seek("nodeTurnScore"), true);
    SetTurnScore(s.turnPoints);
    m_wCurrentUser = s.currentChair;
    m_nOutSeconds = s.secondsLeft;
    // The play to beat is restored before SearchHints below uses it. A last count of 0 means that
    // the current chair leads.
    m_cbTurnCount = s.lastCount;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, s.lastCards, s.lastCount);
    for (int c = 0; c < n; ++c) {
        Show(PlayerNode(c, "board_trustee"), s.trustee[c]);
        const int view = ViewOf(c);
        if (view >= 0) {
            m_nPoints[view] = s.points[c];
            const uint32_t counts[3] = {s.scoreCards[c][0], s.scoreCards[c][1], s.scoreCards[c][2]};
            UpdatePlayerScoreGet(view, counts);
            Show(PlayerNode(c, "score_get"), true);
        }
        if (c != me) UpdateCardLeft(c);
    }
    // A player who returns while on trustee takes over again: the zero byte is the same request
    // that CMD_CANCEL_TRUSTEE sends. A looker cannot ask for this and just has the panel hidden.
    if (me != kNoChair && s.trustee[me]) {
        if (IsLooker()) {
            Show(Seek("Panel_Trustee"), false);
        } else if (m_pFrame) {
            uint8_t zero = 0;
            m_pFrame->SendData(djt::kMainGame, djt::SUB_C_TRUSTEE, &zero, 1);
        }
    }
    // A negative entry means that nobody has taken that place. The first finisher's score is
    // updated here because the loop above has by now filled in the points.
    if (s.finisher[0] >= 0) {
        m_wFirstFinisher = s.finisher[0];
        UpdateFirstScore();
        Show(Seek("board_firstscore"), true);
        ShowOrder(s.finisher[0], 1);
    }
    if (s.finisher[1] >= 0) ShowOrder(s.finisher[1], 2);
    // Third and fourth place are restored at a table of six only.
    if (n == 6) {
        if (s.finisher[2] >= 0) ShowOrder(s.finisher[2], 3);
        if (s.finisher[3] >= 0) ShowOrder(s.finisher[3], 4);
    }
    m_cbTurnType = s.lastType;
    if (s.lastChair != kNoChair && s.lastCount > 0)
        SetOutCard(s.lastChair, s.lastCards, s.lastCount, s.lastType, 0.5f);
    // The partner's cards are shown to a player whose own hand is empty, and at a table of four
    // only, as in OnSubOutCard.
    if (n == 4 && own == 0 && s.friendCount > 0) {
        std::memcpy(m_cbFriendCards, s.friendCards, djt::kMaxHand);
        m_cbFriendCount = s.friendCount;
        std::fill(m_cbFriendCards + s.friendCount, m_cbFriendCards + djt::kMaxHand, 0);
        m_pLogic->SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        m_pLogic->SortCardListCount(m_cbFriendCards, m_cbFriendCount);
        SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    }
    const int32_t cur = s.currentChair;
    if (cur != kNoChair) {
        auto passMark = [&](int32_t chair) {
            // A chair that has played out its cards was skipped rather than passing, so it gets no
            // mark.
            if (m_cbCardCount[chair] > 0) ShowPassIcon(chair, true);
        };
        // Play moves to chair - 1: the chairs after the table's play up to the current one passed. Both
        // cases count from the current chair; counted from the own chair while another chair's turn
        // runs, the mark would miss the chair that passed or fall on the chair whose play lies there.
        if (s.lastChair == (cur + n - 1) % n) {
            // At a table of four with chair 1 to play and the last play by chair 0, the turn went
            // 0, 3, 2, 1, so chairs 2 and 3 are marked. If chair 3 made the last play, the second
            // case applies and chair 2 alone is marked.
            passMark((cur + 1) % n);
            passMark((cur + 2) % n);
        } else if (s.lastChair == (cur + n - 2) % n) {
            passMark((cur + 1) % n);
        }
    }
    if (IsMyChair(cur)) {
        if (IsLooker()) {
            HidePlayButtons();
        } else {
            SearchHints();
            // The out button waits for cards to be raised; passing needs a play on the table.
            ShowPlayButtons(false, m_cbTurnCount > 0);
        }
    }
    SetOutCardClock();
    if (own > 2 && !IsLooker()) UpdateSortButtons();
}
