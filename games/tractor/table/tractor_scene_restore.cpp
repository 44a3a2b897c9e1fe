// Entering a running table or coming back to it: the scene snapshot rebuilds the phase it names, then the
// ordinary messages of that phase carry on.
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

// Lays the table from a scene snapshot: the record is parsed and checked, ResetHand clears what
// was there, and the status picks the rest. A free table gets its ready button and clock; a
// running one gets hand, totals and phase, after which RestorePhase passes control to the handler
// of that phase. The handlers depend on members filled before them, such as m_nGamePhase, the hand
// data, the trump and the lead's count. Those with a clock store the remaining seconds in
// m_nClockLeft before starting it. False is returned only for a refused record.
bool TractorTableScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    msg::Snapshot snap;
    const bool playing = status == kStatusPlay;
    // The record is read and checked whole before the table is touched: a refused one changes nothing.
    if (playing &&
        (!msg::ReadSnapshot(data, size, m_Settings.shape, m_nChairCount, m_nHandSize, m_nBottomSize, snap) ||
         snap.phase < PHASE_DEAL || snap.phase > PHASE_GRAB))
        return false;
    // The frame keeps the scene across a lost link, so the snapshot may land on a table still showing or
    // running anything of before (a deal, a bid or trump panel, a turn, the last hand's balance and its
    // count-down): whatever the status, the table is laid anew as for the next hand first.
    ResetHand();
    // Written after ResetHand, so nothing the reset does to it can survive, and before the phase
    // handlers, whose VerdictOutCard needs kStatusPlay.
    m_cbSceneStatus = status;
    gx::Node* balance = m_pBalance;
    const bool friendRoom = IsFriendRoom();
    if (friendRoom) {
        Show(Seek(balance, "btn_share"), true);
        Show(Seek(balance, "btn_changetable"), false);
        Show(Seek(balance, "count_down"), false);
        if (m_Settings.privateSum == PrivateSum::OnEntry) {
            Show(Seek(balance, "word_sum"), true);
            for (int v = 0; v < m_nChairCount; ++v)
                Show(Seek(Seek(balance, Format("player%d", v).c_str()), "num_privateSum"), true);
        }
    }
    if (status == kStatusFree) {
        if (IsLookon()) {
            // A looker has no ready to give: neither the button nor its clock.
            Show(Seek(m_pPlayers, "btn_ready"), false);
            CloseReadyClock();
            SetLookonUserTouchLimits();
            return true;
        }
        if (m_Settings.readyClockOnEnter) {
            // The table stands as the own user's arrival leaves it.
            ShowOwnReadyState();
            return true;
        }
        // The setting picks whose record is asked. A missing record at the own chair ends here,
        // while a missing global one still gets the button; a user already US_READY gets none.
        const bool seated = m_Settings.freeTableNeedsSeatedUser;
        const tagUserInfo* me = seated ? TableUser(GetMeChairID()) : Global().GetMyUserInfo();
        if ((seated && !me) || (me && me->cbUserStatus == US_READY) || IsLookon()) return true;
        SetReadyWaitClock();
        Show(Seek(m_pPlayers, "btn_ready"), true);
        return true;
    }
    // A status that is neither free nor playing ends here, with the table reset and only the
    // friend-room nodes set.
    if (!playing) return true;

    m_bLookon = looker;
    if (looker) {
        // Cleared before RestorePhase, where it keeps btn_lastturn and btn_bottom hidden from a
        // looker.
        m_bAllowLookon = false;
        SetLookonUserTouchLimits();
    }
    CloseReadyClock();
    Show(Seek(m_pPlayers, "btn_ready"), false);
    for (int v = 0; v < m_nChairCount; ++v)
        Show(SeatPart(v, "icon_ready"), false);
    SetText(Seek(m_pGamble, "num_callscore"), std::to_string(snap.latestBid));
    m_nGamePhase = snap.phase;
    const int me = GetMeChairID();
    if (snap.ownCount != 0 && me >= 0 && me < m_nChairCount) {
        m_cbHandCardCount[me] = snap.ownCount;
        // The whole array is zeroed first, so entries past ownCount do not keep an older hand.
        std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
        std::memcpy(m_cbHandCardData, snap.ownHand, snap.ownCount);
        // Three cases: a looker for whom LookerWithoutCards holds gets only backs; up to the swap,
        // or where the swap precedes the trump, the hand is sorted and laid without trump; in
        // later phases nothing is laid here, because RestorePhase does it for play once the trump
        // is set.
        if (LookerWithoutCards()) {
            m_HandCards.Clear();
            m_HandCards.SetCardBack(snap.ownCount);
        } else if (m_nGamePhase <= PHASE_SWAP || m_Settings.shape.swapBeforeTrump) {
            rules::SortCardListByColorNoPlus(*m_Settings.rules, m_cbHandCardData, snap.ownCount);
            m_HandCards.SetCardDate(m_cbHandCardData, snap.ownCount, POKER_HAND);
            m_HandCards.AppendPlusSymbol(kNoTrumpColor);
        }
    }
    if (friendRoom) {
        // Totals come by chair and seats are drawn by view, hence ViewOf. Zero also gets a plus
        // sign.
        for (int c = 0; c < m_nChairCount; ++c) {
            const long long total = snap.runningTotals[c];
            SetText(SeatPart(ViewOf(c), "num_coin"), (total >= 0 ? "+" : "") + TransformToWan(total));
        }
        if (m_Settings.privateInfoBoard) Show(Seek(m_pPlayers, "board_privateinfo"), true);
        if (m_Settings.privateSum == PrivateSum::WithCoins) {
            for (int v = 0; v < m_nChairCount; ++v)
                Show(Seek(Seek(balance, Format("player%d", v).c_str()), "num_privateSum"), true);
            Show(Seek(balance, "word_sum"), true);
        }
    }
    if (m_nGamePhase > PHASE_READY) {
        Show(m_pGamble, true);
        Show(Seek(m_pPlayers, "btn_showscorecards"), true);
    }
    RestorePhase(snap);
    return true;
}

void TractorTableScene::RestorePhase(const msg::Snapshot& snap) {
    // One heart-five count per chair (shown after the trick rebuild) or one per side (before it).
    const bool perChair = m_Settings.shape.turnScore.heartPerChair;
    const bool looker = IsLookon();
    // These two phases come from functions and return early, so the switch below handles only the
    // rest.
    if (m_nGamePhase == PlusPhase()) {
        OnReconnectHandle_ChoosePlus(snap);
        return;
    }
    if (m_nGamePhase == SwapPhase()) {
        // The swap handler sorts the hand and picks the banker picture by m_nPlusColor, so the
        // trump is set first. Where the swap comes before the trump, the snapshot's value is left
        // unused.
        if (!m_Settings.shape.swapBeforeTrump) m_nPlusColor = snap.trump;
        OnReconnectHandle_SwapBottom(snap);
        return;
    }
    switch (m_nGamePhase) {
    case PHASE_CALL:
        OnReconnectHandle_CallScore(snap);
        break;
    case PHASE_PLAY: {
        if (m_Settings.keepsLeadType || m_Settings.shape.snapshot.leadType >= 0) m_cbLeadType = snap.leadType;
        if (m_Settings.shape.snapshot.xianShang >= 0)
            Show(Seek(m_pPlayers, "btn_xianshang"), snap.xianShang && !IsLookon());
        // Needed before the out-card handler, whose follower limits and verdict compare against
        // it. With no leader it is 0, which makes SetDisTouchableCards return at once.
        m_cbFirstOutCount = snap.leader >= 0 ? snap.tableCounts[snap.leader] : 0;
        if (snap.scoreCount > 0) InsertScoreCards(snap.scoreCards, snap.scoreCount);
        m_nPlusColor = snap.trump;
        m_wBankerChair = snap.banker;
        if (!perChair) UpdateHeart5Break(snap.first, snap.second);
        const int me = GetMeChairID();
        const int ownCount = OwnHandCount();
        if (ownCount > 0 && !LookerWithoutCards()) ShowHandWithPlus(m_cbHandCardData, ownCount);
        // Stays 0 while the own chair has not played in this trick; the out-card handler may then
        // still grey and force cards.
        uint8_t ownTable = 0;
        for (int c = 0; c < m_nChairCount; ++c) {
            const int v = ViewOf(c);
            if (v < 0) continue;
            ShowPlay(v, snap.tableCards[c], snap.tableCounts[c]);
            if (c == me) ownTable = snap.tableCounts[c];
            if (c == snap.largest) m_OutCards[v].AppendLargerSymbol();
            if (gx::Node* number = OutNumber(v)) {
                // The number is shown from four cards on, and only if the first card is not 0:
                // three cards give no number, five give 5.
                const bool many = snap.tableCounts[c] > 3 && snap.tableCards[c][0] != 0;
                number->setVisible(many);
                if (many) SetText(Seek(number, "data_num"), std::to_string(snap.tableCounts[c]));
            }
            // Chairs without last-trick cards are skipped; one chair with cards is enough to offer
            // the button.
            if (snap.lastCounts[c] > 0) {
                InsertLastTurnCards(c, snap.lastCards[c], snap.lastCounts[c], snap.lastWinner);
                Show(Seek(m_pPlayers, "btn_lastturn"),
                     !looker || (!m_Settings.lookerRestoresNoBoards && m_bAllowLookon));
            }
            Show(SeatPart(v, "board_trustee"), snap.trustee[c] != 0);
            if (c == me && !looker) Show(m_pTrustee, snap.trustee[c] != 0);
        }
        // Set before OnReconnectHandle_OutCards, which counts the hand in this colour.
        m_nFirstOutColor = snap.leadColour;
        if (m_Settings.throwRightsInSnapshot) {
            m_bThrowAK = snap.throwAK;
            m_bThrowTractorAK = snap.throwTractorAK;
        }
        OnReconnectHandle_OutCards(snap, ownTable);
        if (perChair) UpdateHeart5Break(snap.first, snap.second);
        break;
    }
    case PHASE_GRAB:
        // The banker's seat never carries heart-five marks, also on a table entered at this phase.
        m_wBankerChair = snap.banker;
        if (perChair)
            UpdateHeart5Break(snap.second, snap.first);
        else
            UpdateHeart5Break(snap.first, snap.second);
        UpdateScoreGet(snap.chairPoints, snap.bankerPoints, snap.playerPoints);
        OnReconnectHandle_GrabBottom(snap);
        break;
    default:
        // The deal is not played again.
        break;
    }
}

void TractorTableScene::OnReconnectHandle_CallScore(const msg::Snapshot& snap) {
    m_nClockLeft[msg::CLOCK_CALL] = snap.callSeconds;
    // A negative chair is turned into kNoChair, and the result is stored before IsMyChair is asked
    // about it.
    m_nCallChair = snap.callChair < 0 ? kNoChair : snap.callChair;
    m_nLowestScore = snap.lowest;
    m_nHighestScore = snap.highest;
    // A looker watching the caller waits like every other seat.
    const bool calling = IsMyChair(m_nCallChair) && !IsLookon();
    if (calling) {
        Show(Seek(m_pCallScore, "hint_waitcall"), false);
        SetText(m_pBidNumber, std::to_string(m_nLowestScore));
        SetEnabled(Seek(m_pCallScore, "btn_nocall"), !(m_Settings.cannotPassFlag && snap.noPass != 0));
        Show(Seek(m_pCallScore, "call_btns"), true);
        // Starts at the figure just shown on the panel, so the two agree before the first change.
        m_nCurScore = m_nLowestScore;
    } else {
        Show(Seek(m_pCallScore, "hint_waitcall"), true);
        Show(Seek(m_pCallScore, "call_btns"), false);
    }
    SetText(Seek(m_pGamble, "num_callscore"), std::to_string(snap.latestBid));
    for (int c = 0; c < m_nChairCount; ++c) {
        const int v = ViewOf(c);
        gx::Node* scoreHint = Seek(m_pCallScore, Format("hint_callscore%d", v).c_str());
        gx::Node* passHint = Seek(m_pCallScore, Format("hint_nocall%d", v).c_str());
        const bool ownCalling = calling && c == m_nCallChair;
        // A positive bid shows its score, 0 means passed, and a negative value shows no hint. The
        // own hint is held back while the own chair is calling.
        if (snap.bids[c] > 0) {
            Show(passHint, false);
            SetText(Seek(scoreHint, "num_score"), std::to_string(snap.bids[c]));
            Show(scoreHint, !ownCalling);
        } else if (snap.bids[c] == 0) {
            Show(passHint, !ownCalling);
            Show(scoreHint, false);
        } else {
            Show(passHint, false);
            Show(scoreHint, false);
        }
    }
    SetCallScoreClock();
}

void TractorTableScene::OnReconnectHandle_ChoosePlus(const msg::Snapshot& snap) {
    Show(SeatPart(ViewOf(snap.banker), "icon_banker"), true);
    SetText(Seek(m_pGamble, "num_callscore"), std::to_string(snap.latestBid));
    m_wBankerChair = snap.banker;
    m_nClockLeft[msg::CLOCK_PLUS] = snap.plusSeconds;
    gx::Node* board = Seek(m_pPlusChoice, "board_choice");
    // Only the banker's side takes the bottom cards out of the snapshot; the others get the
    // waiting hint.
    if (IsMyChair(m_wBankerChair)) {
        // A looker watching the banker sees the hand, not the colour choice.
        Show(board, !IsLookon());
        Show(Seek(m_pPlusChoice, "hint_waitChoice"), IsLookon());
        m_cbBottomCount = snap.bottomCount;
        // Copies the full size of the member, not bottomCount, so the snapshot's array must be at
        // least as large.
        std::memcpy(m_cbBottomCard, snap.bottom, sizeof m_cbBottomCard);
        if (m_Settings.choiceShowsBottomBoard)
            SetNewBottomCards();
        else
            InsertBottomCards(kNoTrumpColor, false);
    } else {
        Show(board, false);
        Show(Seek(m_pPlusChoice, "hint_waitChoice"), true);
    }
    SetChoosePlusClock();
}

// Needs m_wBankerChair and m_nPlusColor set first: the picture name is built from the colour, so 2
// loads banker_plus2.png for both marks.
void TractorTableScene::ShowBankerMarks() {
    Show(SeatPart(ViewOf(m_wBankerChair), "icon_banker"), true);
    const std::string picture = Picture(Format("banker_plus%d.png", m_nPlusColor).c_str());
    for (gx::Node* mark : {SeatPart(ViewOf(m_wBankerChair), "plus_color"),
                           Seek(m_pGamble, "img_pluscolor")}) {
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(mark)) image->loadTexture(picture);
        Show(mark, true);
    }
}

// Restores one of three views: the banker's bury board, the wait before a trump exists, or the
// wait with the hand sorted by trump. Where a trump exists, RestorePhase has put it in
// m_nPlusColor before the call.
void TractorTableScene::OnReconnectHandle_SwapBottom(const msg::Snapshot& snap) {
    m_wBankerChair = snap.banker;
    SetText(Seek(m_pGamble, "num_callscore"), std::to_string(snap.latestBid));
    if (m_Settings.shape.swapBeforeTrump)
        Show(SeatPart(ViewOf(m_wBankerChair), "icon_banker"), true);
    else
        ShowBankerMarks();
    m_nClockLeft[msg::CLOCK_SWAP] = snap.swapSeconds;
    const bool looker = IsLookon();
    gx::Node* wait = Seek(m_pSwapBottom, "hint_waitswap");
    if (IsMyChair(m_wBankerChair)) {
        Show(wait, false);
        Show(Seek(m_pSwapBoard, "btn_capitulation"),
             (m_Settings.swapRestoreOffersSurrender || m_Settings.shape.swapBeforeTrump) && snap.surrender &&
                 !looker);
        // Off until a touch ends with m_cbInsertedCount equal to m_nBottomSize, as onTouchEnded
        // sets it.
        SetEnabled(Seek(m_pSwapBoard, "btn_swap"), false);
        Show(m_pSwapBoard, !looker || !m_Settings.lookerRestoresNoBoards);
        for (int i = 0; i < m_nBottomSize; ++i)
            SetTouchable(Slot(i), !looker);
        m_cbBottomCount = snap.bottomCount;
        std::memcpy(m_cbBottomCard, snap.bottom, sizeof m_cbBottomCard);
        InsertBottomCards(m_nPlusColor, false);
    } else if (m_Settings.shape.swapBeforeTrump) {
        // No trump yet: the hand stays as the snapshot laid it out.
        ShowWaitingForSwap(snap.bottom, snap.bottomCount);
    } else {
        const int count = OwnHandCount();
        rules::SortCardListByColorWithPlus(*m_Settings.rules, m_cbHandCardData, static_cast<uint8_t>(count),
                                           m_nPlusColor);
        // The data is sorted for a looker too, but only a player's hand is drawn anew.
        if (!looker) {
            m_HandCards.SetCardDate(m_cbHandCardData, static_cast<uint8_t>(count), POKER_HAND);
            m_HandCards.AppendPlusSymbol(m_nPlusColor);
        }
        ShowWaitingForSwap(nullptr, 0);
    }
    SetSwapBottomClock();
}

void TractorTableScene::OnReconnectHandle_OutCards(const msg::Snapshot& snap, uint8_t ownTableCount) {
    const bool looker = IsLookon();
    for (int v = 0; v < m_nChairCount; ++v)
        Show(SeatPart(v, "get_score"), true);
    m_wBankerChair = snap.banker;
    m_nPlusColor = snap.trump;
    ShowBankerMarks();
    m_nClockLeft[msg::CLOCK_OUT] = snap.outSeconds;
    m_wCurrentChair = snap.current < 0 ? kNoChair : snap.current;
    m_wFirstOutChair = snap.leader < 0 ? kNoChair : snap.leader;
    // Cards are limited only if another chair leads and the own chair has not yet played. This
    // must run before the button check below, because cards it raises count in the verdict.
    if (m_wFirstOutChair != kNoChair && ownTableCount == 0 && !IsMyChair(m_wFirstOutChair) && LeadLimitsFollowers())
        SetDisTouchableCards();
    if (IsMyChair(m_wCurrentChair)) {
        // The permissions are taken only when the own chair both leads and is to play; six bytes
        // are copied.
        if (m_Settings.throwRightsInSnapshot && IsMyChair(m_wFirstOutChair))
            std::memcpy(m_cbThrowPermissions, snap.permissions, 6);
        gx::Node* out = Seek(m_pPlayers, "btn_out");
        Show(out, !looker);
        SetEnabled(out, VerdictOutCard());
    }
    UpdateScoreGet(snap.chairPoints, snap.bankerPoints, snap.playerPoints);
    // Bottom cards are laid out only when the banker's chair is the own one.
    if (IsMyChair(m_wBankerChair)) {
        std::memcpy(m_cbBottomCard, snap.bottom, sizeof m_cbBottomCard);
        SetNewBottomCards();
        Show(Seek(m_pPlayers, "btn_bottom"),
             !looker || (!m_Settings.lookerRestoresNoBoards && m_bAllowLookon));
    }
    SetOutCardClock();
}

// Shows the end state at once: none of the timed steps of OnSubGrabBottomScore are played, and the
// hand is emptied.
void TractorTableScene::OnReconnectHandle_GrabBottom(const msg::Snapshot& snap) {
    m_wBankerChair = snap.banker;
    std::memcpy(m_cbBottomCard, snap.bottom, sizeof m_cbBottomCard);
    SetNewBottomCards();
    if (m_Settings.grabScoreNode) {
        gx::Node* grab = Seek(m_pPlayers, "node_grabbottom");
        if (m_Settings.grabWords) {
            Show(Seek(grab, "word_grabbottom"), snap.grabbed);
            Show(Seek(grab, "word_holdbottom"), !snap.grabbed);
            Show(Seek(grab, "word_grabscore"), m_Settings.grabShowsScoreWord);
        }
        SetText(Seek(grab, "num_grabscore"), std::to_string(snap.grabScore));
        Show(Seek(grab, "num_grabscore"), true);
        Show(grab, true);
    }
    Show(Seek(m_pPlayers, "board_bottom"), true);
    m_HandCards.Clear();
}

} // namespace tractor
