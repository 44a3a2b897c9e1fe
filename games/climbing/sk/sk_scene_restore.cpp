// The SK table rebuilt from the scene state the frame hands over on entry, on watching and after a lost
// connection.
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/climbing/sk/sk_scene.h"

// A free table is laid even when its rule cannot be read; the old time and option then stay. A
// playing record that cannot be read returns false before the table is touched, and any other
// status is accepted with nothing rebuilt.
bool SKScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) {
    m_nGameStatus = cbGameStatus;
    if (cbGameStatus == sk::kStatusFree) {
        sk::PrivateRule rule;
        const bool ruled = sk::ReadStatusFree(pData, wSize, rule);
        LayTableAnew();
        RestoreFree();
        if (ruled) {
            m_nOutCardTime = rule.seconds;
            m_nOutCardRule = rule.option;
        }
        return true;
    }
    if (cbGameStatus != sk::kStatusPlay) return true;
    sk::CMD_S_StatusPlay s;
    if (!sk::ReadStatusPlay(pData, wSize, s)) return false;
    LayTableAnew();
    m_bLookon = bLookonUser;
    if (IsLooker()) {
        Show(m_pTrustee, false);
        // Leave to see the hand does not carry over: a looker starts each restored game without
        // it.
        m_bLookonMaySee = false;
        SetLookonUserTouchLimits();
    }
    return RestorePlaying(s);
}

void SKScene::ResetTable() {
    CloseAllClock();
    ClearPile(sk::kDeckCards);
    Show(m_pTrustee, false);
    ResetUI();
    ResetData();
}

// RestorePlaying also ends here when the record is between rounds, which is why the status is set
// back to free.
void SKScene::RestoreFree() {
    m_nGameStatus = sk::kStatusFree;
    m_nGamePhase = sk::kPhaseReady;
    if (ShowReadiness()) SetReadyWaitClock();
}

bool SKScene::RestorePlaying(const sk::CMD_S_StatusPlay& s) {
    m_nOutCardTime = s.rule.seconds;
    m_nOutCardRule = s.rule.option;
    if (FriendRoom())
        for (int chair = 0; chair < sk::kPlayers; ++chair)
            SetText(SeatNode(ViewOf(chair), "num_coin"),
                    (s.roomTotal[chair] >= 0 ? "+" : "") + TransformToWan(s.roomTotal[chair]));
    if (!m_pTown->firstScoreBoard) {
        const char* const pic = "num_winlose.png";
        SetAtlas(m_pNumWin, std::to_string(s.win), pic, 16, 26, "+");
        SetAtlas(m_pNumLose, std::to_string(s.lose), pic, 16, 26, "+");
        SetAtlas(m_pNumCont, std::to_string(s.cont), pic, 16, 26, "+");
    }
    // Only the deal and the play have a hand to rebuild; in any other phase the table waits for
    // ready players.
    if (s.phase != sk::kPhaseDeal && s.phase != sk::kPhasePlay) {
        RestoreFree();
        return true;
    }
    m_nGamePhase = s.phase;
    CloseReadyClock();
    Show(m_pBtnReady, false);
    for (int seat = 0; seat < kSeats; ++seat)
        Show(SeatNode(seat, "icon_ready"), false);
    std::memcpy(m_cbCardsLeft, s.counts, sizeof m_cbCardsLeft);
    const int me = MyChair();
    const uint8_t myCount = CardsLeft(me);
    // Clearing first leaves every slot beyond myCount at 0.
    std::memset(m_cbMyCards, 0, sizeof m_cbMyCards);
    if (myCount != 0) {
        std::memcpy(m_cbMyCards, s.hand, myCount);
        SKGameLogic::SortCardListDescend(m_cbMyCards, myCount);
        // A looker gets as many card backs as the hand has cards, never the faces.
        if (IsLooker()) {
            m_Hand.SetCardBack(myCount);
        } else {
            m_Hand.SetCardDate(m_cbMyCards, myCount);
            m_Hand.ShowEachSameCardCount();
        }
    }
    // During the deal there is no turn, table row or clock to restore yet.
    if (s.phase == sk::kPhaseDeal) return true;

    if (m_pTurnScore && Seek(m_pTurnScore, "num_turnScore")) {
        SetAtlas(Seek(m_pTurnScore, "num_turnScore"), Format("%d", s.turnScore),
                 "num_turnscore.png", 18, 29, "+");
        Show(m_pTurnScore, true);
    }
    m_nCurrentChair = s.currentChair;
    m_nOutCardSeconds = s.seconds;
    m_cbTableCount = s.tableCount;
    std::memcpy(m_cbTableCards, s.tableCards, sizeof m_cbTableCards);
    // The record is indexed by chair, the widgets and m_nPoints by seat, so everything goes
    // through ViewOf; a chair without a seat is skipped.
    for (int chair = 0; chair < sk::kPlayers; ++chair) {
        const int seat = ViewOf(chair);
        if (seat < 0) continue;
        gx::Node* p = m_pPlayer[seat];
        Show(Seek(p, "board_trustee"), s.trustee[chair]);
        if (m_pTown->firstScoreBoard) {
            m_nPoints[seat] = s.points[chair];
            UpdatePlayerScoreGet(seat, s.scoreCounts[chair]);
            if (gx::Node* hua = Seek(p, "img_hua")) Show(hua, s.cai[chair] != 0);
            SetText(Seek(p, "text_hua"), "X" + std::to_string(s.cai[chair]));
            Show(Seek(p, "text_hua"), s.cai[chair] != 0);
        }
        if (chair != me) ShowCardLeft(chair);
        // A player who comes back to find himself on trustee asks the server at once to end it; a
        // looker must not, and only has the panel hidden.
        if (chair == me && s.trustee[chair]) {
            if (IsLooker())
                Show(m_pTrustee, false);
            else
                OnCancelTrusteeClick();
        }
    }
    if (s.firstOut >= 0) {
        m_nFirstChair = s.firstOut;
        gx::Node* first = SeatNode(ViewOf(s.firstOut), "hint_order");
        LoadPicture(first, Picture("hint_rank1.png"));
        Show(first, true);
        if (s.secondOut >= 0) {
            gx::Node* second = SeatNode(ViewOf(s.secondOut), "hint_order");
            LoadPicture(second, Picture("hint_rank2.png"));
            Show(second, true);
        }
    }
    if (s.lastOutChair != sk::kNoChair) SetOutCard(s.lastOutChair, m_cbTableCards, m_cbTableCount, 0.5f);
    // A player with no cards left is shown the friend's hand, if the record carries one.
    if (myCount == 0) {
        m_cbFriendCount = s.friendCount;
        if (m_cbFriendCount != 0) {
            std::memcpy(m_cbFriendCards, s.friendCards, sizeof m_cbFriendCards);
            SKGameLogic::SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
            SetFriendCard(m_cbFriendCards, m_cbFriendCount);
        }
    }
    // Play passes from a chair to the chair before it, so the chairs between the last play and the
    // current chair have passed.
    const int c = s.currentChair;
    const int p = s.lastOutChair;
    if (c >= 0 && p >= 0) {
        auto markPass = [this](int chair) {
            if (CardsLeft(chair) != 0) Show(SeatNode(ViewOf(chair), "icon_pass"), true);
        };
        // With c = 0 and p = 3 the turn went 3, 2, 1, 0, so chairs 1 and 2 are marked; with p = 2
        // only chair 1 is. With p = 1 the turn came directly and nobody is. markPass leaves out
        // chairs with no cards, which had nothing to pass with.
        if (p == (c + 3) % 4) {
            markPass((c + 1) % 4);
            markPass((c + 2) % 4);
        } else if (p == (c + 2) % 4) {
            markPass((c + 1) % 4);
        }
    }
    if (IsMyChair(m_nCurrentChair)) {
        // Whoever leads has to play, so pass is off on an empty table. Play is off until a touch
        // or hint raises something valid.
        SetEnabled(m_pBtnPass, m_cbTableCount != 0);
        SetEnabled(m_pBtnOut, false);
        if (IsLooker()) {
            ShowPlayButtons(false);
        } else {
            ShowPlayButtons(true);
            // Needs the hand and table cards restored above; its result feeds the hint button and
            // the automatic pass.
            SearchHints();
        }
    }
    SetOutCardClock();
    // The hand was laid by value, so the button offered is the one for sorting by count.
    if (myCount > 2 && !IsLooker()) {
        Show(m_pCardSort, true);
        Show(Seek(m_pCardSort, "btn_sortcount"), true);
        Show(Seek(m_pCardSort, "btn_sortvalue"), false);
    }
    return true;
}
