// The score side of the DoubleBuckle table: points taken with their 5/10/K counters, the first-out
// team board, the turn score, the current-score board, bomb bonuses and the bomb animation, the no-bomb
// question; then the two ends of a round: the scene state on entry or reconnection and the balance.
#include <algorithm>
#include <cstring>
#include <limits>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"

using namespace doublebuckle;

namespace {
using Logic = DoubleBuckleGameLogic;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Points and counters

bool DoubleBuckleScene::OnSubUserScore(const void* data, uint16_t size) {
    // A message that cannot be read is still reported as handled, and it changes nothing on the
    // table. The other handlers here do the same.
    CMD_S_UserScore u;
    if (!ReadUserScore(data, size, u)) return true;
    const int view = ViewOf(u.chair);
    if (view < 0) return true;
    // The points must be stored first, since UpdatePlayerScoreGet and UpdateFirstScore both read
    // m_dwPoints and not the message.
    m_dwPoints[view] = static_cast<uint32_t>(u.points);
    UpdatePlayerScoreGet(view, u.counts);
    if (m_nFirstOutChair != kNoChair) UpdateFirstScore();
    return true;
}

void DoubleBuckleScene::UpdatePlayerScoreGet(int seat, const uint32_t (&counts)[3]) {
    gx::Node* p = PlayerPanel(seat);
    if (!p) return;
    SetAtlas(Seek(p, "score_get"), std::to_string(m_dwPoints[seat]), "num_getscore.png", 22, 29, "+");
    gx::Node* pack = Seek(p, "node_510k");
    if (!pack) return;
    HideCounters(seat, true);
    // This counts the kinds that are present, not the cards: {2, 0, 1} gives 2. With 0 the pack is
    // not shown.
    const uint8_t shown = static_cast<uint8_t>((counts[0] != 0) + (counts[1] != 0) + (counts[2] != 0));
    if (seat < 2)
        Set510kPosL(seat, shown, counts);
    else
        Set510kPosR(seat, shown, counts);
    if (shown > 0) Show(pack, true);
}

void DoubleBuckleScene::Set510kPosL(int seat, uint8_t, const uint32_t (&counts)[3]) {
    // PackCounters is given 64-bit figures, so the counts are widened into a local array first.
    const int64_t wide[3] = {counts[0], counts[1], counts[2]};
    PackCounters(seat, wide, true);
}

void DoubleBuckleScene::Set510kPosR(int seat, uint8_t, const uint32_t (&counts)[3]) {
    const int64_t wide[3] = {counts[0], counts[1], counts[2]};
    PackCounters(seat, wide, true);
}

void DoubleBuckleScene::UpdateFirstScore() {
    const int view = ViewOf(m_nFirstOutChair);
    if (view < 0) return;
    // Partners sit two views apart, so view 1 is added to view 3. The sum is made in 64 bits
    // because two 32-bit totals could wrap.
    const uint64_t sum = uint64_t{m_dwPoints[view]} + m_dwPoints[(view + 2) % kViews];
    ShowFirstScore(m_pFirstScore, static_cast<int64_t>(sum));
}

bool DoubleBuckleScene::OnSubTurnScore(const void* data, uint16_t size) {
    int32_t score = 0;
    if (!ReadInt32(data, size, score)) return true;
    SetAtlas(m_pNumTurnScore, std::to_string(score), "num_turnscore.png", 18, 29, "+");
    return true;
}

bool DoubleBuckleScene::OnSubBombScore(const void* data, uint16_t size) {
    CMD_S_BombScore b;
    if (!ReadBombScore(data, size, b)) return true;
    // VerdictOutCard accepts a play just in this status, so the message also opens the way for the
    // play button.
    m_nSceneStatus = kStatusPlay;
    SetAtlas(m_pNumWin, std::to_string(b.win), "num_winlose.png", 16, 26, "+");
    SetAtlas(m_pNumLose, std::to_string(b.lose), "num_winlose.png", 16, 26, "+");
    SetAtlas(m_pNumCont, std::to_string(b.cont), "num_winlose.png", 16, 26, "+");
    return true;
}

bool DoubleBuckleScene::OnSubOutBonusBomb(const void* data, uint16_t size) {
    CMD_S_OutBonusBomb b;
    if (!ReadOutBonusBomb(data, size, b)) return true;
    PlayBombBonusAni(ViewOf(b.chair), b.bonus);
    return true;
}

void DoubleBuckleScene::PlayBombBonusAni(int seat, int64_t bonus) { FlashBombBonus(seat, bonus); }

void DoubleBuckleScene::PlayBombAni(int chair) {
    const int view = ViewOf(chair);
    // A chair without a view must not index m_pOutCards, so a null node is passed on instead.
    PlayBombAniIn(view >= 0 ? m_pOutCards[view] : nullptr);
}

// ---------------------------------------------------------------------------------------------------
// The no-bomb question

bool DoubleBuckleScene::OnSubNobombNotify(const void* data, uint16_t size) {
    bool asked[kPlayers] = {};
    if (!ReadNobombNotify(data, size, asked)) return true;
    m_nGameState = kStateNoBomb;
    RemoveHolderMarks();
    // Rows are numbered by those asked and not by chair, which leaves no gaps: if chairs 1 and 3
    // are asked, they get rows 0 and 1.
    m_cbNoBombRow = 0;
    for (int c = 0; c < kPlayers; ++c) {
        if (!asked[c]) continue;
        ShowNoBomb(c, m_cbNoBombRow);
        ++m_cbNoBombRow;
    }
    Show(m_pNoBomb, true);
    RefreshPlayerView();
    return true;
}

bool DoubleBuckleScene::OnSubNobombCancel() {
    HideNoBomb();
    m_cbNoBombRow = 0;
    return true;
}

void DoubleBuckleScene::OnNoBombOk() {
    Send(SUB_C_NOBOMB, WriteByte(1));
    HideNoBomb();
}

void DoubleBuckleScene::OnNoBombCancel() {
    Send(SUB_C_NOBOMB, WriteByte(0));
    // After a refusal just the two buttons go, so the answer cannot be sent twice. The panel
    // itself stays until something else hides it, as OnSubNobombCancel does.
    Show(Seek(m_pNoBomb, "btn_nobomb"), false);
    Show(Seek(m_pNoBomb, "btn_continue"), false);
}

// ---------------------------------------------------------------------------------------------------
// The scene state on entry or reconnection

bool DoubleBuckleScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) {
    if (cbGameStatus == kStatusFree) {
        LayTableAnew();
        RestoreFree();
        return true;
    }
    // A status that is neither free nor play is merely remembered, and the table stays as it is.
    if (cbGameStatus != kStatusPlay) {
        m_nSceneStatus = cbGameStatus;
        return true;
    }
    CMD_S_StatusPlay s;
    // The message is read before the table is laid anew, so a bad one leaves the present table
    // standing.
    if (!ReadStatusPlay(pData, wSize, s)) return true;
    LayTableAnew();
    m_nSceneStatus = kStatusPlay;
    // This is set ahead of the IsLooker checks below, which decide between card faces and backs
    // and whether the buttons appear.
    m_bLookon = bLookonUser;
    if (IsLooker()) {
        Show(m_pTrustee, false);
        m_bLookonMaySee = false;
        SetLookonUserTouchLimits();
    }
    if (FriendRoom()) {
        std::copy(s.roomScores, s.roomScores + kPlayers, m_lRoomScores);
        for (int32_t c = 0; c < kPlayers; ++c)
            SetText(PlayerNode(c, "num_coin"), RoomScoreText(m_lRoomScores[c]));
        Show(m_pRoundBoard, true);
    }
    if (BombMeasure()) {
        // The recorder opens by itself while the stored round number is below 3. A setting never
        // written reads as 0 and so opens it too.
        if (gx::Settings::instance().getIntegerForKey("DoubleBuckle_Round", 0) < 3)
            ShowRecorder();
        else
            HideRecorder();
        // The counts are rebuilt from nothing: cleared, then raised by one for each card sent,
        // then painted by the call with a null list. Without the clearing, a second reconnection
        // would add to the old figures.
        std::fill(m_cbRecorder, m_cbRecorder + 16, uint8_t{0});
        if (s.recorderCount > 0) FillRecorderCardCount(s.recorderCards, s.recorderCount);
        UpdateCardRecorder(nullptr, 0);
        SetAtlas(m_pNumWin, std::to_string(s.board[0]), "num_winlose.png", 16, 26, "+");
        SetAtlas(m_pNumLose, std::to_string(s.board[1]), "num_winlose.png", 16, 26, "+");
        SetAtlas(m_pNumCont, std::to_string(s.board[2]), "num_winlose.png", 16, 26, "+");
    }
    // In another phase the player is treated as waiting: RestoreFree puts the scene status back
    // from play to free and may start the ready clock.
    if (s.phase != kStateDealing && s.phase != kStatePlaying) {
        RestoreFree();
        m_nGameState = kStateReady;
        return true;
    }
    m_nGameState = static_cast<int>(s.phase);
    // A ready clock left running would count down during the round and take the player off the
    // table.
    CloseReadyClock();
    Show(m_pBtnReady, false);
    for (gx::Node* p : m_pPlayer)
        Show(Seek(p, "icon_ready"), false);
    // The counts go in before CardsLeft is asked, as the size of the own hand depends on them.
    std::memcpy(m_cbCardsLeft, s.counts, sizeof m_cbCardsLeft);
    const uint8_t mine = CardsLeft(MyChair());
    if (mine > 0) {
        // Clearing first leaves zeros behind the last card, so nothing of a longer earlier hand
        // remains.
        std::memset(m_cbHand, 0, sizeof m_cbHand);
        std::memcpy(m_cbHand, s.hand, mine);
        if (RaduZovDeal())
            Logic::SortCardListCount(m_cbHand, mine);
        else
            Logic::SortCardListDescend(m_cbHand, mine);
        if (IsLooker()) {
            // For a looker the hand is laid as backs by number alone, and the card values are not
            // passed to it.
            m_Hand.SetCardBack(mine);
        } else {
            m_Hand.SetCardDate(m_cbHand, mine);
            m_Hand.ShowEachSameCardCount();
        }
    }
    // During dealing the restore ends with the hand. Turn, clock and buttons exist only once play
    // has begun.
    if (s.phase == kStatePlaying) RestorePlaying(s);
    return true;
}

void DoubleBuckleScene::ResetTable() {
    // The clocks close before the round is reset, for the reason given in OnSubBalance: a running
    // one would leave its ring on the head.
    CloseAllClock();
    ClearPile(kDeckCards);
    Show(m_pTrustee, false);
    ResetRound();
}

void DoubleBuckleScene::RestoreFree() {
    m_nSceneStatus = kStatusFree;
    // The ready clock starts only if ShowReadiness says so.
    if (ShowReadiness()) SetReadyWaitClock();
}

void DoubleBuckleScene::RestorePlaying(const CMD_S_StatusPlay& s) {
    if (m_pNumTurnScore) {
        SetAtlas(m_pNumTurnScore, std::to_string(s.turnScore), "num_turnscore.png", 18, 29, "+");
        Show(m_pTurnScore, true);
    }
    // The turn must be in place before the rest runs: the pass marks, the hints, the buttons and
    // SetOutCardClock all work from these members.
    m_nCurrentChair = s.currentChair;
    m_nOutCardTimeLeft = s.seconds;
    m_cbTurnCount = s.turnCount;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, s.turnCards, s.turnCount);

    for (int32_t c = 0; c < kPlayers; ++c) {
        Show(PlayerNode(c, "board_trustee"), s.trustee[c]);
        const int view = ViewOf(c);
        if (GetRegion() == kDoubleBuckleRegionRaduZov && view >= 0) {
            Show(PlayerNode(c, "score_get"), true);
            // Stored before the update, which takes the points from m_dwPoints. The first-out
            // total further down needs these figures as well, so it has to follow this loop.
            m_dwPoints[view] = s.points[c];
            UpdatePlayerScoreGet(view, s.counters[c]);
        }
        if (IsMyChair(c)) {
            // A player who comes back while in trustee mode asks to leave it. A looker sends
            // nothing, and just has the sign hidden.
            if (!s.trustee[c]) continue;
            if (IsLooker())
                Show(m_pTrustee, false);
            else
                Send(SUB_C_TRUSTEE, WriteByte(0));
        } else {
            ShowCardLeft(c);
        }
    }
    // The second place is looked at only when there is a first one.
    if (s.firstOut != kNoChair) {
        m_nFirstOutChair = s.firstOut;
        if (GetRegion() == kDoubleBuckleRegionRaduZov) {
            UpdateFirstScore();
            Show(m_pFirstScore, true);
        }
        gx::Node* order = PlayerNode(s.firstOut, "hint_order");
        LoadPicture(order, m_strFolder + "hint_rank1.png");
        Show(order, true);
        if (s.secondOut != kNoChair) {
            gx::Node* second = PlayerNode(s.secondOut, "hint_order");
            LoadPicture(second, m_strFolder + "hint_rank2.png");
            Show(second, true);
        }
    }
    if (s.lastOut != kNoChair) SetOutCard(s.lastOut, m_cbTurnCards, m_cbTurnCount, 0.5f);
    // The partner's cards are shown only to someone whose own hand is empty, and only if some were
    // sent.
    if (CardsLeft(MyChair()) == 0 && s.friendCount > 0) {
        m_cbFriendCount = s.friendCount;
        std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
        std::memcpy(m_cbFriendCards, s.friendCards, s.friendCount);
        Logic::SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
        SetFriendCard(m_cbFriendCards, m_cbFriendCount);
    }
    if (m_nCurrentChair != kNoChair && s.lastOut != kNoChair) {
        const int32_t cur = m_nCurrentChair;
        auto passed = [this](int32_t c) {
            // A chair with no cards left has not passed but is out of the round, so it gets no
            // mark.
            if (CardsLeft(c) > 0) Show(PlayerNode(c, "icon_pass"), true);
        };
        // The turn runs towards lower chair numbers, and whoever sits between the last play and
        // the current chair must have passed. With four chairs, current 0 and last play 3, chairs
        // 1 and 2 are marked; with last play 2, just chair 1. If the last play came from chair 1,
        // nobody sits between.
        if (s.lastOut == (cur + 3) % kPlayers) {
            passed((cur + 1) % kPlayers);
            passed((cur + 2) % kPlayers);
        } else if (s.lastOut == (cur + 2) % kPlayers) {
            passed((cur + 1) % kPlayers);
        }
    }
    if (IsMyChair(m_nCurrentChair)) {
        // A lead cannot be passed, and nothing is raised yet, so play starts disabled until
        // onTouchEnded or a hint turns it on.
        SetEnabled(m_pBtnPass, m_cbTurnCount != 0);
        SetEnabled(m_pBtnOut, false);
        if (IsLooker()) {
            Show(m_pCardShot, false);
        } else {
            Show(m_pCardShot, true);
            // The search must be done before the first touch: onTouchEnded takes an empty hint
            // list with cards to beat as having no answer, and passes.
            SearchHints(true);
        }
    }
    SetOutCardClock();
    // More than two cards is also the limit in OnSortBtnClick below which sorting by count lays
    // nothing anew.
    if (CardsLeft(MyChair()) > 2 && !IsLooker()) ShowSortButtons();
}

// ---------------------------------------------------------------------------------------------------
// The balance

void DoubleBuckleScene::InitBalancePanel() {
    for (int i = 0; i < 3; ++i)
        m_pResult[i] = Seek(Format("Panel_Result%d", i + 1).c_str());
    SetSwallow(m_pResult[0], false);
    SetSwallow(m_pResult[1], true);
    SetSwallow(m_pResult[2], false);
    if (m_pResult[2]) m_pResult[2]->setLocalZOrder(3);
    // Both result tables carry buttons of the same names, so they share the handlers. Changing
    // table is wired on the ordinary one alone, and sharing on the friend room's.
    for (gx::Node* panel : {m_pResult[1], m_pResult[2]}) {
        OnTouchEnd(Seek(panel, "btn_continue"), [this] { OnContinueBtnClick(); });
        OnTouchEnd(Seek(panel, "btn_quit"), [this] { OnQuitBtnClick(); });
    }
    m_pBtnChangeTable = Seek(m_pResult[1], "btn_changetable");
    OnTouchEnd(m_pBtnChangeTable, [this] { OnChangeSitBtnClick(); });
    m_pBtnShare = Seek(m_pResult[2], "btn_share");
    OnTouchEnd(m_pBtnShare, [this] { OnShareBtnClick(); });
    ResetBalancePanel();
}

// OnSubBalance shows the order pictures and the bankrupt hint but does not hide them again, so
// whatever it may turn on has to be turned off here. Otherwise marks of one round would appear in
// the next.
void DoubleBuckleScene::ResetBalancePanel() {
    for (gx::Node* panel : m_pResult)
        Show(panel, false);
    SetText(Seek(m_pResult[1], "count_down"), std::to_string(m_nBalanceSeconds));
    for (gx::Node* panel : {m_pResult[1], m_pResult[2]}) {
        for (const char* name : {"icon_restype", "word_oursscore", "word_othersscore", "hint_bankrupt"})
            Show(Seek(panel, name), false);
        for (const char* name : {"num_oursscore", "num_othersscore"}) {
            SetText(Seek(panel, name), "0");
            Show(Seek(panel, name), false);
        }
        Show(Seek(panel, "word_basescore"), true);
        SetText(Seek(panel, "num_basescore"), "1");
        Show(Seek(panel, "num_basescore"), true);
    }
    for (int i = 0; i < kViews; ++i)
        Show(Seek(m_pResult[0], Format("order_nocard%d", i).c_str()), false);
    for (int r = 0; r < kViews; ++r) {
        const std::string row = Format("player%d", r);
        gx::Node* ordinary = Seek(m_pResult[1], row.c_str());
        Show(Seek(ordinary, "img_order"), false);
        Show(Seek(ordinary, "icon_bankrupt"), false);
        SetText(Seek(ordinary, "text_nick"), "");
        for (const char* name : {"num_score", "num_bonus", "num_total"})
            SetText(Seek(ordinary, name), "0");
        gx::Node* friendly = Seek(m_pResult[2], row.c_str());
        Show(Seek(friendly, "img_order"), false);
        SetText(Seek(friendly, "text_nick"), "");
        SetText(Seek(friendly, "num_total"), "0");
        SetText(Seek(friendly, "num_sum"), "0");
    }
}

bool DoubleBuckleScene::OnSubBalance(const void* data, uint16_t size) {
    CMD_S_Balance b;
    if (!ReadBalance(data, size, b)) return true;
    m_nSceneStatus = kStatusFree;
    Show(m_pTrustee, false);
    m_nGameState = kStateBalance;
    // A clock still running would lose its ring to the reset of the round and stay on the head.
    CloseOutCardClock();

    // order[k] is the chair that took place k + 1: if order[0] is 2, hint_rank1.png goes to the
    // view of chair 2. An entry without a view is skipped.
    for (int k = 0; k < kPlayers; ++k) {
        const int view = ViewOf(b.order[k]);
        if (view < 0) continue;
        gx::Node* mark = Seek(m_pResult[0], Format("order_nocard%d", view).c_str());
        LoadPicture(mark, m_strFolder + Format("hint_rank%d.png", k + 1));
        Show(mark, true);
    }
    Show(m_pResult[0], true);
    // Without a chair of one's own the result is told from the side of chair 0, which keeps the
    // indexes below valid.
    const int32_t me = MyChair() == kNoChair ? 0 : MyChair();
    const int64_t mine = b.total[me];
    if (mine > 0) {
        PlaySound(CommonSound("gamewin.mp3"));
        PlayWinAni();
    } else if (mine < 0) {
        PlaySound(CommonSound("gamefail.mp3"));
        PlayLoseAni(true);
    } else {
        // A total of exactly 0 plays no sound and uses the lose animation with its flag off.
        PlayLoseAni(false);
    }
    // The announcement goes after 1.5 seconds, the same delay after which the table appears below,
    // so one gives way to the other.
    if (m_pResult[0])
        m_pResult[0]->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create()));

    const bool friendRoom = FriendRoom();
    gx::Node* table = friendRoom ? m_pResult[2] : m_pResult[1];
    // With four chairs and me = 3, the partner is 1, right is 0 and left is 2.
    const int32_t partner = (me + 2) % kPlayers, right = (me + 1) % kPlayers, left = (me + 3) % kPlayers;
    Show(Seek(table, "word_oursscore"), true);
    gx::Node* ours = Seek(table, "num_oursscore");
    // One operand is widened before adding, so the sum of the two is made in 64 bits.
    SetText(ours, std::to_string(int64_t{b.points[me]} + b.points[partner]));
    Show(ours, true);
    Show(Seek(table, "word_othersscore"), true);
    gx::Node* others = Seek(table, "num_othersscore");
    SetText(others, std::to_string(int64_t{b.points[right]} + b.points[left]));
    Show(others, true);
    SetText(Seek(table, "num_basescore"), std::to_string(b.baseScore));
    gx::Node* restype = Seek(table, "icon_restype");
    // The picture is chosen by "less than 0", so a total of 0 takes the win picture here.
    LoadPicture(restype, m_strFolder + (mine < 0 ? "lose_type" : "win_type") + std::to_string(b.kind) + ".png");
    Show(restype, true);

    // Row 0 is one's own and row 1 the partner's, followed by the two opponents. The red nickname
    // below depends on this order.
    const int32_t rows[kViews] = {me, partner, right, left};
    for (int r = 0; r < kViews; ++r) {
        const int32_t c = rows[r];
        gx::Node* row = Seek(table, Format("player%d", r).c_str());
        // An empty chair has its line cleared and is left out of the rest, including the bankrupt
        // hint.
        if (!TableUser(c)) {
            ClearResultLine(row, {"num_sum", "num_score", "num_bonus", "num_total"});
            continue;
        }
        if (!friendRoom) {
            Show(Seek(row, "icon_bankrupt"), b.bankrupt[c]);
            if (b.bankrupt[c]) {
                // One bankrupt player is enough for the common hint, and later ones find it
                // already visible.
                gx::Node* hint = Seek(table, "hint_bankrupt");
                if (hint && !hint->isVisible()) Show(hint, true);
            }
        } else {
            SetText(Seek(row, "num_sum"), RoomScoreText(b.roomTotal[c]));
        }
        const tagUserInfo* user = TableUser(c);
        if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(row, "text_nick"))) {
            nick->setString(user ? user->szNickName : "");
            nick->setTextColor(r == 0 ? gx::Color4B(255, 0, 0, 255) : gx::Color4B(255, 255, 255, 255));
        }
        // A score of 0 is replaced by the plain points without a sign: score 0 with 60 points
        // shows "60".
        SetText(Seek(row, "num_score"), b.score[c] != 0 ? SignedFigure(b.score[c]) : std::to_string(b.points[c]));
        SetText(Seek(row, "num_bonus"), SignedFigure(b.bonus[c]));
        SetText(Seek(row, "num_total"), SignedFigure(b.total[c]));
        ShowResultHead(row, user);
        gx::Node* order = Seek(row, "img_order");
        // The place is found by searching the order list: if order[1] is this chair, the row gets
        // icon_order2.png. A chair not listed keeps its picture hidden from the last reset.
        for (int k = 1; k <= kPlayers; ++k) {
            if (b.order[k - 1] != c) continue;
            LoadPicture(order, m_strFolder + Format("icon_order%d.png", k));
            Show(order, true);
        }
    }
    if (table) {
        if (friendRoom) {
            for (int32_t c = 0; c < kPlayers; ++c)
                if (TableUser(c)) SetText(PlayerNode(c, "num_coin"), RoomScoreText(b.roomTotal[c]));
            table->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create()));
        } else {
            // The balance clock starts from the end of this sequence, so no seconds are lost while
            // the table is still hidden. The friend room's table starts no clock.
            table->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create(),
                                                  gx::CallFunc::create([this] { StartBalanceClock(); })));
        }
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

void DoubleBuckleScene::OnBalanceClock(float) {
    // The number is shown before it is lowered: from 10 the first tick shows 10, the tenth shows
    // 1, and the eleventh falls through to the end of the balance.
    if (m_nBalanceCountdown >= 1) {
        SetText(Seek(m_pResult[1], "count_down"), std::to_string(m_nBalanceCountdown));
        --m_nBalanceCountdown;
        return;
    }
    CloseBalanceClock();
    // An ordinary player who let the time run out leaves the table. A looker or a friend room
    // stays, with the round reset.
    if (!IsLooker() && !FriendRoom()) {
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    ResetRound();
    if (FriendRoom() && m_pFrame) m_pFrame->SendReady();
}

void DoubleBuckleScene::OnContinueBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    // The clock is stopped first, since left running it would still take a player who chose to
    // continue off the table.
    CloseBalanceClock();
    ResetRound();
    // A looker gets a fresh table but does not report ready, as he holds no place in the next
    // round.
    if (!IsLooker() && m_pFrame) m_pFrame->SendReady();
}

void DoubleBuckleScene::PlayWinAni() { PlayWinAniOn(m_pResult[0]); }

void DoubleBuckleScene::PlayLoseAni(bool lose) { PlayLoseAniOn(m_pResult[0], lose); }
