// The game messages of the LiangBang table and the scene state on entry and reconnection.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/climbing/liangbang/liangbang_scene.h"

namespace lb = liangbang;

// Routes the table's messages, each to one handler that reads its record into a local struct
// before acting on it. A main command other than kMainGame and an unknown sub command both count
// as handled and return true, while a handler whose reader refuses the record returns false. The
// handlers share the phase, the current chair and the cards of the running turn: the deal message
// sets kPhaseDeal, the begin message kPhasePlay, and the out and pass messages then move the turn
// from chair to chair.
bool LiangBangScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != lb::kMainGame) return true;
    switch (wSubCmd) {
    case lb::SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(pData, wSize);
    case lb::SUB_S_SWAP_ROOM_SCORE:
        return OnSubSwapRoomScore(pData, wSize);
    case lb::SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(pData, wSize);
    case lb::SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case lb::SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case lb::SUB_S_USER_SCORE:
        return OnSubUserScore(pData, wSize);
    case lb::SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(pData, wSize);
    case lb::SUB_S_FRIED_CARDS:
        return OnSubFriedCards(pData, wSize);
    case lb::SUB_S_LEFT_CARDS:
        return OnSubLeftCards(pData, wSize);
    case lb::SUB_S_BALANCE:
        return OnSubBalance(pData, wSize);
    case lb::SUB_S_MODE_CONFIG:
        return OnSubModeConfig(pData, wSize);
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// The deal

bool LiangBangScene::OnSubDispatchCard(const void* data, uint16_t size) {
    // Starts a round: status and phase change first, then the board is laid out and the timed
    // steps are set going. The steps check m_nPhase each time they run, so the phase has to be
    // kPhaseDeal before any of them is scheduled.
    lb::CMD_S_DispatchCardLIANGBANG m;
    if (!lb::ReadDispatchCard(data, size, m)) return false;
    m_cbGameStatus = lb::kStatusPlay;
    m_nPhase = lb::kPhaseDeal;
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);
    std::memcpy(m_cbCardCount, m.cbCardCount, sizeof m_cbCardCount);
    if (FriendRoom()) Show(Seek("board_privateinfo"), true);

    const int32_t me = MyChair();
    const tagUserInfo* self = Global().GetMyUserInfo();
    PlaySound(m_strFolder + (self && self->cbGender != 0 ? "Male/" : "Female/") + "begin_dispatch" +
              std::to_string(Random(2)) + ".mp3");
    // The own hand is taken over only if this client has a chair and the record gives that chair a
    // full hand of kMaxCards; the kNoChair test also keeps the index valid.
    if (me != kNoChair && m.cbCardCount[me] == lb::kMaxCards) {
        std::memcpy(m_cbHandCards, m.cbHandCards[me], lb::kMaxCards);
        m_cbHandCount = lb::kMaxCards;
    }

    m_cbFaceUpCard = m.cbFaceUpCard;
    m_nFaceUpPlace = m.nFaceUpPlace;
    m_wFaceUpHolder = m.wFaceUpHolder;
    m_wSecondHolder = m.wSecondHolder;
    // DealCardStep moves this chair on after each card. Both counters start at 1, and the steps
    // subtract 1 to get the card's tag on the board or its index in the hand.
    m_wDealChair = m.wFirstChair;
    m_nDealCounter = m_nHandCounter = 1;
    SetDispatchCards(m_cbFaceUpCard, m_nFaceUpPlace, lb::kDeckCards);

    // The deck flies card by card; the own hand fills in order beside it. A deal still running from an
    // earlier message stops first.
    for (const char* key : {"lb_deal", "lb_faceup", "lb_hand", "lb_final"})
        unschedule(key);
    schedule([this](float) { DealCardStep(); }, 0.025f, lb::kDeckCards - 1, 0.025f, "lb_deal");
    // The deck takes 0.025 seconds a card, and the face-up step follows one second after that,
    // when the last card has landed. It must not run earlier, because it gives the face-up card a
    // new tag that DealCardStep would no longer find.
    scheduleOnce([this](float) { DealFaceUpStep(); }, 0.025f * lb::kDeckCards + 1.f, "lb_faceup");
    m_Hand.SetCardDate(nullptr, 0);
    Show(Seek("HandCards"), true);
    // A looker without sight gets the full row of backs at once, and the hand steps are not
    // scheduled. HandStep passes card values to the hand without asking again, so this return is
    // what keeps the faces covered during the deal.
    if (!CanSeeCards()) {
        m_Hand.SetCardBack(lb::kMaxCards);
        return true;
    }
    schedule([this](float) { HandStep(); }, 0.1f, lb::kMaxCards - 1, 0.1f, "lb_hand");
    scheduleOnce([this](float) { HandFinalStep(); }, 0.1f * lb::kMaxCards + 1.f, "lb_final");
    return true;
}

// Taken only in a friend room; elsewhere the message is refused. The scores are read straight into
// m_lRoomScore and no text is redrawn here.
bool LiangBangScene::OnSubSwapRoomScore(const void* data, uint16_t size) {
    if (!FriendRoom()) return false;
    return lb::ReadSwapRoomScore(data, size, m_lRoomScore);
}

// ---------------------------------------------------------------------------------------------------
// Turns

bool LiangBangScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    // Ends the deal and opens play. Once the phase is kPhasePlay, a deal step that still runs
    // finds the deal over and clears up instead of moving cards, so the phase is set before the
    // board is cleared.
    lb::CMD_S_BeginOutCardLIANGBANG m;
    if (!lb::ReadBeginOutCard(data, size, m)) return false;
    m_nPhase = lb::kPhasePlay;
    ClearDealBoard();
    SettleSeatSwap();

    for (int32_t c = 0; c < lb::kPlayers; ++c)
        if (!IsMyChair(c)) ShowCardLeft(c);
    ClearAllOutRows();

    m_wCurrentChair = m.wCurrentChair;
    m_nOutClock = m.nSeconds;
    Show(Seek("nodeTurnScore"), true);
    if (!IsLooker()) Show(Seek("Btns_CardSort"), true);

    // The own chair leads, so hints are searched without cards to beat. Passing is barred for a
    // lead, and the out button stays off until onTouchEnded or the hint button has raised cards
    // that VerdictOutCard accepts.
    if (IsMyChair(m_wCurrentChair) && !IsLooker()) {
        SearchHints(false);
        ShowPlayButtons(true);
        SetEnabled(Seek("btn_out"), false);
        SetEnabled(Seek("btn_pass"), false);
    } else {
        ShowPlayButtons(false);
    }
    // The points shown at the seats are kept by view, not by chair, so the reset runs over the
    // views and sets number and text together.
    for (int v = 0; v < kViews; ++v) {
        m_nSeatPoints[v] = 0;
        SetText(Seek(m_pPlayer[v], "score_get"), "0");
    }
    m_Hand.UnShotAllCard();
    SetOutCardClock();
    return true;
}

// Applies one play in a fixed order: effects and voices first, while the old turn still stands,
// then the hand or seat count of the player, then the new turn cards, and last the buttons of
// whoever is to act. Hints and verdict read the turn cards and the own hand, so both must be up to
// date before the buttons are set.
bool LiangBangScene::OnSubOutCard(const void* data, uint16_t size) {
    CloseOutCardClock();
    lb::CMD_S_OutCardLIANGBANG m;
    if (!lb::ReadOutCard(data, size, m)) return false;
    const int32_t player = m.wOutChair;
    const uint8_t n = m.cbCardCount;
    m_nOutClock = m.nSeconds;
    const uint8_t turnBefore = m_cbTurnCount;
    // No cards on the table means that this play opens a turn. The bomb count has to be reset
    // before PlayOutVoice, which reads it to choose the sound and then raises it.
    if (m_cbTurnCount == 0) {
        ClearAllOutRows();
        for (int32_t c = 0; c < lb::kPlayers; ++c)
            ShowPassMark(c, false);
        m_nBombsThisTurn = 0;
    }

    SetOutCard(player, m.cbCardData, n, 0.5f);
    PlayOutVoice(player, m.cbCardData, n, turnBefore > 0, turnBefore);
    ShowPassMark(player, false);
    SetTurnScore(m.nTurnScore);

    if (m.nRank == 1) {
        // UpdateFirstScore finds the seat through m_wFirstFinisher, so the chair is stored first.
        // The gender is kept in a member because the voice plays a second later and then needs no
        // look at the seat.
        m_wFirstFinisher = player;
        UpdateFirstScore();
        Show(Seek("board_firstscore"), true);
        ShowRank(player, 1);
        const tagUserInfo* user = TableUser(player);
        m_cbFirstGender = user ? user->cbGender : 0;
        scheduleOnce(
            [this](float) {
                PlaySound(m_strFolder + (m_cbFirstGender != 0 ? "Male/" : "Female/") + "first_order" +
                          std::to_string(Random(4)) + ".mp3");
            },
            1.f, "lb_first");
    } else if (m.nRank == 2 || m.nRank == 3) {
        ShowRank(player, m.nRank);
    }

    if (IsMyChair(player)) {
        ShowPlayButtons(false);
        // The count goes down by the cards played: a looker without sight holds zeros, not cards.
        const uint8_t before = m_cbHandCount;
        m_GameLogic.RemoveCardList(m.cbCardData, n, m_cbHandCards, before);
        // The sort covers the old count, so the cards still held move to the front before the tail
        // is cleared. With 10 cards held and 3 played, the count becomes 7 and the slots from
        // index 7 on are set to zero.
        m_GameLogic.SortCardListDescend(m_cbHandCards, before);
        m_cbHandCount = before >= n ? static_cast<uint8_t>(before - n) : 0;
        std::fill(m_cbHandCards + m_cbHandCount, m_cbHandCards + lb::kMaxCards, uint8_t{0});
        m_cbCardCount[player] = m_cbHandCount;
        if (m_cbHandCount == 0) {
            m_Hand.SetCardDate(nullptr, 0);
            Show(Seek("Panel_Trustee"), false);
            Show(Seek("Btns_CardSort"), false);
        } else if (m_cbHandCount == 1) {
            if (ShowsFaces(m_cbHandCards, 1))
                m_Hand.SetCardDate(m_cbHandCards, 1);
            else
                m_Hand.SetCardBack(1);
        } else {
            // The hand is already in descending order here, so value mode needs no further sort.
            // Two cards always go to value mode, just as OnSortBtnClick sorts by count only above
            // two cards. Larger hands in count mode are sorted by count again, since the play may
            // have broken up a group.
            if (m_nSortMode == kSortByValue || m_cbHandCount == 2) {
                m_nSortMode = kSortByValue;
            } else {
                m_GameLogic.SortCardListCount(m_cbHandCards, m_cbHandCount);
                m_nSortMode = kSortByCount;
            }
            ShowHand(true);
            ChangeSortCardBtn();
        }
    } else {
        // The count is unsigned, so it is held at zero: 5 less 2 gives 3, but 2 less 3 would wrap
        // round to 255.
        m_cbCardCount[player] =
            m_cbCardCount[player] >= n ? static_cast<uint8_t>(m_cbCardCount[player] - n) : 0;
        ShowCardLeft(player);
    }

    m_wCurrentChair = m.wCurrentChair;
    // Only the first n entries are replaced, so cards of a longer earlier play may remain behind
    // them. Read m_cbTurnCards only together with m_cbTurnCount.
    std::memcpy(m_cbTurnCards, m.cbCardData, n);
    m_cbTurnCount = n;

    // The partner sits two chairs on: with four chairs, chair 1 pairs with 3 and chair 3 with 1.
    // His cards are followed only once the own hand is empty and they have been received.
    const int32_t partner = MyChair() == kNoChair ? kNoChair : (MyChair() + 2) % lb::kPlayers;
    if (m_cbHandCount == 0 && player == partner && m_cbFriendCount > 0) {
        m_GameLogic.RemoveCardList(m.cbCardData, n, m_cbFriendCards, m_cbFriendCount);
        m_GameLogic.SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        // The new count is taken from the entries that are left, not by subtraction. At zero the
        // row is emptied directly, because LayRow returns on an empty list without removing the
        // old cards.
        m_cbFriendCount = Remaining(m_cbFriendCards, m_cbFriendCount);
        if (m_cbFriendCount > 0) {
            m_GameLogic.SortCardListCount(m_cbFriendCards, m_cbFriendCount);
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
        } else if (gx::Node* row = Seek("FriendCards")) {
            row->removeAllChildren();
        }
    }
    if (m_cbCardCount[player] == 0) Show(PlayerNode(player, "board_trustee"), false);

    if (m_wCurrentChair != player) {
        ClearOutRow(m_wCurrentChair);
        ShowPassMark(m_wCurrentChair, false);
        if (IsMyChair(m_wCurrentChair)) {
            if (IsLooker()) {
                ShowPlayButtons(false);
            } else {
                // The turn now passes to this client with cards to beat. The player may have
                // raised cards while waiting, so the out button follows the verdict on them
                // instead of simply starting disabled.
                SearchHints(true);
                SetEnabled(Seek("btn_out"), VerdictOutCard());
                ShowPlayButtons(true);
                SetEnabled(Seek("btn_pass"), true);
            }
        }
    } else {
        // The player leads again: he keeps the turn so that his lead passes the out check, with hints for
        // an empty table, but no clock runs for it.
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        // The zero count also makes the next OnSubOutCard treat its play as the opening of a turn,
        // which clears the out rows, the pass marks and the bomb count.
        m_cbTurnCount = 0;
        m_nOutClock = 0;
        if (IsMyChair(m_wCurrentChair)) {
            if (IsLooker()) {
                ShowPlayButtons(false);
            } else {
                SearchHints(false);
                SetEnabled(Seek("btn_out"), VerdictOutCard());
                ShowPlayButtons(true);
            }
            SetEnabled(Seek("btn_pass"), false);
        }
    }
    if (m_nOutClock > 0) SetOutCardClock();
    return true;
}

// Marks the pass and hands the turn on. The old hints are dropped at once, since they belong to a
// turn that has moved. The next player's row is emptied too, so that his earlier cards don't look
// like a fresh play.
bool LiangBangScene::OnSubPassCard(const void* data, uint16_t size) {
    lb::CMD_S_PassCardLIANGBANG m;
    if (!lb::ReadPassCard(data, size, m)) return false;
    CloseOutCardClock();
    ClearHints();
    m_wCurrentChair = m.wCurrentChair;
    m_nOutClock = m.nSeconds;
    ClearOutRow(m.wPassChair);
    if (m_wCurrentChair != kNoChair) ClearOutRow(m_wCurrentChair);
    // A new turn leaves nothing to beat, so the turn cards, their count and the bomb count are
    // reset together. This comes before the button code below, whose search and verdict read the
    // count.
    if (m.bNewTurn) {
        SetTurnScore(m.nTurnScore);
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        m_cbTurnCount = 0;
        m_nBombsThisTurn = 0;
        ClearAllOutRows();
    }
    ShowPassMark(m.wPassChair, true);
    ShowPassMark(m_wCurrentChair, false);
    if (IsMyChair(m.wPassChair)) ShowPlayButtons(false);

    if (Random(10) > 2) {
        PlaySound(m_strFolder + "Common/card_pass.mp3");
    } else {
        // The number drawn becomes part of the file name, so the range must fit the recordings at
        // hand: 12 for region 9 and 8 for the others.
        const int files = Region() == 9 ? 12 : 8;
        PlayGenderSound(m.wPassChair, "passCard" + std::to_string(Random(files)) + ".mp3");
    }

    if (IsMyChair(m_wCurrentChair)) {
        if (IsLooker()) {
            ShowPlayButtons(false);
        } else {
            SearchHints(true);
            ShowPlayButtons(true);
            // Whoever opens a new turn has to lead and cannot pass; otherwise passing is allowed.
            SetEnabled(Seek("btn_pass"), !m.bNewTurn);
            SetEnabled(Seek("btn_out"), VerdictOutCard());
        }
    }
    if (m_nOutClock > 0) SetOutCardClock();
    return true;
}

// Stores the points of one seat and redraws them. The value goes into m_nSeatPoints first, because
// UpdatePlayerScoreGet and UpdateFirstScore read it from there. The second is called once somebody
// has finished, since the seat may be that player's or his partner's. A chair without a view is
// ignored and still counts as handled.
bool LiangBangScene::OnSubUserScore(const void* data, uint16_t size) {
    lb::CMD_S_UserScoreLIANGBANG m;
    if (!lb::ReadUserScore(data, size, m)) return false;
    const int view = ViewOf(m.wChairID);
    if (view < 0) return true;
    m_nSeatPoints[view] = m.nScore;
    UpdatePlayerScoreGet(view, m.dwCounts);
    if (m_wFirstFinisher != kNoChair) UpdateFirstScore();
    return true;
}

// Shows the trustee mark at the seat of the chair, and for the own chair also the panel with which
// the player takes his hand back. A looker sees the mark but never gets the panel.
bool LiangBangScene::OnSubSetTrustee(const void* data, uint16_t size) {
    lb::CMD_S_SetTrusteeLIANGBANG m;
    if (!lb::ReadSetTrustee(data, size, m)) return false;
    Show(PlayerNode(static_cast<int32_t>(m.dwChair & 0xFFFF), "board_trustee"), m.bTrustee);
    if (!IsLooker() && MyChair() != kNoChair && m.dwChair == static_cast<uint32_t>(MyChair()))
        Show(Seek("Panel_Trustee"), m.bTrustee);
    return true;
}

// Receives the cards of the partner, which OnSubOutCard then reduces as he plays. The array is
// zeroed first, so the slots behind the count hold no cards of an earlier round. The copy takes
// its length from the record and relies on ReadFriedCards to keep it within the array.
bool LiangBangScene::OnSubFriedCards(const void* data, uint16_t size) {
    lb::CMD_S_FriedCardsLIANGBANG m;
    if (!lb::ReadFriedCards(data, size, m)) return false;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    std::memcpy(m_cbFriendCards, m.cbCardData, m.cbCardCount);
    m_cbFriendCount = m.cbCardCount;
    m_GameLogic.SortCardListCount(m_cbFriendCards, m_cbFriendCount);
    SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    return true;
}

// Clears the table at the end of play and lays open what each chair still holds. Own hand, partner
// row, out rows and pass marks go first, so the remaining cards lie on an empty table.
bool LiangBangScene::OnSubLeftCards(const void* data, uint16_t size) {
    lb::CMD_S_LeftCardsLIANGBANG m;
    if (!lb::ReadLeftCards(data, size, m)) return false;
    m_Hand.SetCardDate(nullptr, 0);
    if (gx::Node* row = Seek("FriendCards")) row->removeAllChildren();
    RemoveFaceUpCard();
    ShowPlayButtons(false);
    for (int32_t c = 0; c < lb::kPlayers; ++c) {
        ClearOutRow(c);
        ShowPassMark(c, false);
        if (m.cbFreePlay[c] != 0) PlayGenderSound(c, "freePlay" + std::to_string(Random(2)) + ".mp3");
        const int view = ViewOf(c);
        // View 0 is the own seat, whose cards lay in the hand; the card back and the count are
        // hidden for the other views only.
        if (view >= 1) {
            Show(Seek(m_pPlayer[view], "cardback"), false);
            Show(Seek(m_pPlayer[view], "num_cardleft"), false);
        }
        if (m.cbCardCount[c] > 0) {
            m_GameLogic.SortCardListCount(m.cbCardData[c], m.cbCardCount[c]);
            SetLeftCard(c, m.cbCardData[c], m.cbCardCount[c]);
        }
    }
    return true;
}

// Stores the clock lengths in the order ready, turn, result, and sets the ready and result
// countdowns to their full length. A friend room shows the turn time on its info board; the other
// rooms show the result countdown, which OnSocketSubGameScene hides in a friend room.
bool LiangBangScene::OnSubModeConfig(const void* data, uint16_t size) {
    lb::CMD_S_ModeConfigLIANGBANG m;
    if (!lb::ReadModeConfig(data, size, m)) return false;
    m_nClockLength[0] = m.nReadySeconds;
    m_nClockLength[1] = m.nTurnSeconds;
    m_nClockLength[2] = m.nResultSeconds;
    m_nReadyLeft = m.nReadySeconds;
    m_nResultLeft = m.nResultSeconds;
    if (FriendRoom())
        SetText(Seek(Seek("board_privateinfo"), "numTimeOutCard"), std::to_string(m.nTurnSeconds));
    else
        SetText(Seek(Seek("Panel_Result2"), "count_down"), std::to_string(m.nResultSeconds));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The scene state

bool LiangBangScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData,
                                          uint16_t wSize) {
    // A playing state is read whole first: one that is refused changes nothing.
    lb::CMD_S_StatusPlayLIANGBANG s;
    if (cbGameStatus == lb::kStatusPlay && !lb::ReadStatusPlay(pData, wSize, s)) return false;
    // The frame keeps the table across a reconnection: nothing of before stays on show or runs.
    // Another status only stores itself.
    if (cbGameStatus == lb::kStatusFree || cbGameStatus == lb::kStatusPlay) LayTableAnew();
    m_cbGameStatus = cbGameStatus;
    if (FriendRoom()) {
        gx::Node* result = Seek("Panel_Result2");
        Show(Seek(result, "btn_share"), true);
        Show(Seek(result, "btn_changetable"), false);
        Show(Seek(result, "count_down"), false);
    }
    // Between rounds only a player who is not yet ready gets the ready clock and the button. One
    // who already was ready before a reconnection goes straight to kPhaseReady, and a looker gets
    // neither.
    if (cbGameStatus == lb::kStatusFree) {
        const tagUserInfo* me = Global().GetMyUserInfo();
        const bool ready = me && me->cbUserStatus == US_READY;
        if (ready) m_nPhase = lb::kPhaseReady;
        if (!ready && !IsLooker()) {
            SetReadyWaitClock();
            Show(Seek("btn_ready"), true);
        }
        return true;
    }
    if (cbGameStatus != lb::kStatusPlay) return true;
    return RestorePlaying(s, bLookonUser);
}

// Rebuilds a running round from one record. It works from the general to the particular: room
// scores, hand, turn, seats, ranks, rows, then the buttons. Each later part reads members that an
// earlier one has set, so the steps can't be freely moved.
bool LiangBangScene::RestorePlaying(const lb::CMD_S_StatusPlayLIANGBANG& s, bool looker) {
    looker = looker || IsLooker();
    m_bLookon = looker;
    if (looker) {
        Show(Seek("Panel_Trustee"), false);
        // Sight of the cards is withdrawn before the hand is drawn below, so a looker starts out
        // without it.
        m_bLookonMaySee = false;
        SetLookonUserTouchLimits();
    }
    if (FriendRoom()) {
        for (int32_t c = 0; c < lb::kPlayers; ++c) {
            m_lRoomScore[c] = s.lRoomScore[c];
            if (TableUser(c)) SetText(PlayerNode(c, "num_coin"), RoomScoreText(s.lRoomScore[c]));
        }
        Show(Seek("board_privateinfo"), true);
    }
    // A playing status whose phase is neither deal nor play is treated as a wait between rounds.
    // The status falls back to kStatusFree, and the rest of the record is left unread.
    if (s.nPhase != lb::kPhaseDeal && s.nPhase != lb::kPhasePlay) {
        m_nPhase = lb::kPhaseReady;
        m_cbGameStatus = lb::kStatusFree;
        return true;
    }
    CloseReadyClock();
    Show(Seek("btn_ready"), false);
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);
    std::memcpy(m_cbCardCount, s.cbCardCount, sizeof m_cbCardCount);
    const int32_t me = MyChair();
    // Without a chair the hand counts as empty, which also avoids indexing the counts with
    // kNoChair.
    m_cbHandCount = me != kNoChair ? s.cbCardCount[me] : 0;
    if (m_cbHandCount != 0) {
        std::memcpy(m_cbHandCards, s.cbHandCards, lb::kMaxCards);
        m_GameLogic.SortCardListCount(m_cbHandCards, m_cbHandCount);
        ShowHand(true);
    }
    m_nPhase = s.nPhase;
    // During the deal the hand is shown complete and the flight of the cards is not replayed. The
    // turn, clocks and buttons follow with OnSubBeginOutCard.
    if (s.nPhase == lb::kPhaseDeal) return true;

    SetTurnScore(s.nTurnScore);
    Show(Seek("nodeTurnScore"), true);
    m_wCurrentChair = s.wCurrentChair;
    m_nOutClock = s.nSeconds;
    std::memcpy(m_cbTurnCards, s.cbTurnCards, lb::kMaxCards);
    m_cbTurnCount = s.cbTurnCount;

    for (int32_t c = 0; c < lb::kPlayers; ++c) {
        Show(PlayerNode(c, "board_trustee"), s.cbTrustee[c] != 0);
        const int view = ViewOf(c);
        if (view >= 0) {
            m_nSeatPoints[view] = s.nPoints[c];
            UpdatePlayerScoreGet(view, s.dwCounts[c]);
            Show(Seek(m_pPlayer[view], "score_get"), true);
        }
        if (!IsMyChair(c)) {
            ShowCardLeft(c);
        } else if (s.cbTrustee[c] != 0) {
            if (looker) {
                Show(Seek("Panel_Trustee"), false);
            } else if (m_pFrame) {
                // If the own hand was on trustee, the client sends the same zero byte as the
                // cancel button, so the player takes over again on return. A looker must not send
                // it, as the hand is not his.
                uint8_t zero = 0;
                m_pFrame->SendData(lb::kMainGame, lb::SUB_C_TRUSTEE, &zero, 1);
            }
        }
    }
    // The first score adds the points of two seats, so this has to follow the loop that fills
    // m_nSeatPoints.
    if (s.wFirstChair != kNoChair) {
        m_wFirstFinisher = s.wFirstChair;
        UpdateFirstScore();
        Show(Seek("board_firstscore"), true);
        ShowRank(s.wFirstChair, 1);
    }
    if (s.wSecondChair != kNoChair) ShowRank(s.wSecondChair, 2);
    if (s.wTurnChair != kNoChair) SetOutCard(s.wTurnChair, s.cbTurnCards, s.cbTurnCount, 0.5f);
    if (me != kNoChair && s.cbCardCount[me] == 0) {
        std::memcpy(m_cbFriendCards, s.cbFriendCards, lb::kMaxCards);
        m_cbFriendCount = s.cbFriendCount;
        m_GameLogic.SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        m_GameLogic.SortCardListCount(m_cbFriendCards, m_cbFriendCount);
        SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    }
    // The record names who played last and who is to act, and the chairs between them have passed.
    // Turns run downwards: with the current chair 0 and the last play by 3, chairs 2 and 1 get the
    // mark; with the last play by 2, only chair 1 does. A chair without cards is left out, since
    // it has finished and did not pass.
    if (m_wCurrentChair != kNoChair && s.wTurnChair != kNoChair) {
        const int32_t cur = m_wCurrentChair;
        auto mark = [&](int32_t c) {
            if (m_cbCardCount[c] > 0) ShowPassMark(c, true);
        };
        if (s.wTurnChair == (cur + 3) % 4) {
            mark((cur + 2) % 4);
            mark((cur + 1) % 4);
        } else if (s.wTurnChair == (cur + 2) % 4) {
            mark((cur + 1) % 4);
        }
    }
    if (IsMyChair(m_wCurrentChair)) {
        // Passing needs cards on the table. The out button starts off because the freshly drawn
        // hand has no raised cards.
        SetEnabled(Seek("btn_pass"), m_cbTurnCount > 0);
        SetEnabled(Seek("btn_out"), false);
        if (looker) {
            ShowPlayButtons(false);
        } else {
            SearchHints(true);
            ShowPlayButtons(true);
        }
    }
    SetOutCardClock();
    // Sorting is offered from three cards on, the smallest hand that OnSortBtnClick sorts by
    // count.
    Show(Seek("Btns_CardSort"), m_cbHandCount >= 3 && !looker);
    return true;
}
