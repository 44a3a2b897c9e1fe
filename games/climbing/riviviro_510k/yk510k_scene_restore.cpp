// The 510K table rebuilt from the scene state that the frame hands over on entry or reconnection.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"

// Takes the playing controls away from an onlooker. RestorePlaying calls it before it lays out the
// board, so btn_showpryedbombs is shown again there but stays untouchable for a looker, because
// the later SetTouchable is guarded by !looker.
void YK510KScene::SetLookonUserTouchLimits() {
    for (const char* name :
         {"node_prybtns", "node_lightplaybtns", "Btns_CardSort", "Btns_CardShot", "btn_ready"})
        Show(Seek(name), false);
    gx::Node* balance = Seek("Panel_Balance");
    Show(Seek(balance, "btn_share"), false);
    Show(Seek(balance, "btn_changetable"), false);
    SetTouchable(Seek("btn_showpryedbombs"), false);
}

// Tells whether a decoded state can be drawn, without touching the table. The comparisons rely on
// the numeric order of the phase constants, so a new phase has to be placed with these ranges in
// mind. The banker must sit at the table from kPhaseBankerPry on, because RestorePlaying writes
// his nickname from then.
bool YK510KScene::PlayingStateSound(const k510::CMD_S_StatusPlay& s) const {
    if (s.phase < k510::kPhaseDeal || s.phase > k510::kPhasePlay) return false;
    if (s.phase >= k510::kPhaseBankerPry && !TableUser(s.banker)) return false;
    // A light card whose holder is still kNoChair passes, since there is no second player to look
    // up yet. A holder other than the banker must be a user at the table.
    const bool dogleg = s.phase == k510::kPhasePlay && s.lightCard != 0 && s.lightHolder != kNoChair &&
                        s.lightHolder != s.banker;
    return !dogleg || TableUser(s.lightHolder);
}

bool YK510KScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) {
    // A playing state is read and checked whole first: one that is refused changes nothing.
    k510::CMD_S_StatusPlay state;
    // ReadStatusPlay fills the state that PlayingStateSound then examines, so the two tests cannot
    // change places. For another status the struct stays unread.
    if (cbGameStatus == k510::kStatusPlay &&
        (!k510::ReadStatusPlay(pData, wSize, state) || !PlayingStateSound(state)))
        return false;

    // The frame keeps the table across a reconnection: nothing of before stays on show or runs.
    // Another status only stores itself.
    if (cbGameStatus == k510::kStatusFree || cbGameStatus == k510::kStatusPlay) LayTableAnew();
    m_cbGameStatus = cbGameStatus;
    // This has to come before RestorePlaying: for a looker, SetLookonUserTouchLimits hides
    // btn_share again after it was shown here.
    if (FriendRoom()) {
        gx::Node* balance = Seek("Panel_Balance");
        Show(Seek(balance, "btn_share"), true);
        Show(Seek(balance, "btn_changetable"), false);
        Show(Seek(balance, "count_down"), false);
    }
    if (cbGameStatus == k510::kStatusFree) {
        const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
        // A player who was already ready gets the phase back without a clock or a button. A looker
        // gets neither of them, as there is nothing for him to confirm.
        const bool ready = me && me->cbUserStatus == US_READY;
        if (ready) m_nPhase = k510::kPhaseReady;
        if (!ready && !IsLooker()) {
            StartClock(CLOCK_READY, MyChair(), m_nSettings[k510::kClockReady]);
            Show(Seek("btn_ready"), true);
        }
        return true;
    }
    if (cbGameStatus != k510::kStatusPlay) return false;
    m_bLookon = bLookonUser;
    return RestorePlaying(state);
}

// Works in two parts: what the phases share comes first (hand, multiple, banker, card counts),
// then the switch adds the controls and clock of the current phase. The earlier phases return from
// inside the switch, and kPhasePlay alone runs on into the code below it.
bool YK510KScene::RestorePlaying(const k510::CMD_S_StatusPlay& s) {
    const bool looker = IsLooker();
    if (looker) {
        Show(Seek("Panel_Trustee"), false);
        m_bLookonMaySee = false;
        SetLookonUserTouchLimits();
    }
    CloseClock(CLOCK_READY);
    Show(Seek("btn_ready"), false);
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);

    // The size is taken from the member, so counts in the message must be at least as large. The
    // pass icons further down read this copy.
    std::memcpy(m_cbCardCount, s.counts, sizeof m_cbCardCount);
    const int32_t me = MyChair();
    m_cbHandCount = 0;
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    if (me != kNoChair) {
        // Zero slots are skipped and the rest closed up: a count of 3 with the hand 0x13, 0, 0x25
        // gives two cards and m_cbHandCount 2.
        for (int i = 0; i < s.counts[me]; ++i)
            if (s.hand[i] != 0) m_cbHandCards[m_cbHandCount++] = s.hand[i];
        // A looker's watched row that a server left zero: backs for the count. The cards a server did
        // send are kept, for the sight he may be given later.
        if (m_cbHandCount == 0 && IsLooker()) m_cbHandCount = std::min<uint8_t>(s.counts[me], k510::kMaxCards);
    }
    SortHandByType();
    ShowHand(true);

    SetMultiple(s.multiple);
    Show(Seek("board_gambleInfo"), true);
    Show(Seek("btn_showpryedbombs"), true);
    WritePryBoardNames();
    if (!looker && s.multiple > 1) SetTouchable(Seek("btn_showpryedbombs"), true);
    m_nPhase = s.phase;
    if (FriendRoom())
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            SetText(PlayerNode(chair, "num_coin"),
                    (s.coins[chair] >= 0 ? "+" : "") + TransformToWan(s.coins[chair]));
    // Nothing has been pried during the deal or at a multiple of 1, so the boards are left as they
    // are then.
    if (s.phase > k510::kPhaseDeal && s.multiple > 1) {
        std::copy(std::begin(s.pryShows), std::end(s.pryShows), m_PryShows);
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            DrawPryBoard(chair);
    }
    PutBankerIcon(s.banker);
    // Before kPhaseBankerPry the banker is merely shown and goes to m_wShownBanker. Later code
    // that tests m_wBanker may rely on it just from that phase on.
    if (s.phase < k510::kPhaseBankerPry) {
        m_wShownBanker = s.banker;
    } else {
        m_wBanker = s.banker;
        if (const tagUserInfo* banker = TableUser(s.banker))
            SetText(Seek(Seek("board_gambleInfo"), "nick_banker"), banker->szNickName);
    }
    if (!looker)
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            if (!IsMyChair(chair)) UpdateCardLeft(chair);

    const bool seated = IsSeated();
    switch (s.phase) {
    case k510::kPhaseDeal:
        return true;
    case k510::kPhasePry:
        // The record is set up from the restored hand first and the server's pried counts are
        // written over it afterwards, so that the server's numbers are the ones that stand.
        m_GameLogic.InitPryRecord(m_cbHandCards, m_cbHandCount, m_PryRecord);
        std::memcpy(m_PryRecord.priedCount, s.record.priedCount, sizeof s.record.priedCount);
        m_PryRecord.kingPriedCount = s.record.kingPriedCount;
        m_wCurrentPry = s.pryChair;
        if (IsMyChair(m_wCurrentPry) && seated)
            ShowPryButtons(false, s.hasPryable);
        else
            Show(Seek("node_prybtns"), false);
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            if (s.pryState[chair] == 0) ShowNoPryIcon(chair, true);
        StartClock(CLOCK_PRY, m_wCurrentPry, s.seconds);
        return true;
    case k510::kPhaseBankerPry:
        m_wCurrentPry = s.pryChair;
        // The record is needed here by the seated banker alone, the one who gets the buttons; the
        // others get no more than the clock.
        if (IsMyChair(m_wBanker) && seated) {
            m_GameLogic.InitPryRecord(m_cbHandCards, m_cbHandCount, m_PryRecord);
            std::memcpy(m_PryRecord.priedCount, s.record.priedCount, sizeof s.record.priedCount);
            m_PryRecord.kingPriedCount = s.record.kingPriedCount;
            ShowPryButtons(true, true);
            if (!s.hasPryable) m_Hand.EnableAllCards();
        }
        // Unlike the other phases, this one may arrive with no time left to show, and then no
        // clock is started.
        if (s.seconds > 0) StartClock(CLOCK_PRY, m_wCurrentPry, s.seconds);
        return true;
    case k510::kPhaseLightPlay:
        Show(Seek("node_lightplaybtns"), IsMyChair(m_wBanker) && seated);
        StartClock(CLOCK_LIGHTPLAY, m_wBanker, s.seconds);
        return true;
    case k510::kPhaseLightCard:
        if (IsMyChair(m_wBanker)) {
            // Merges what the other three chairs pried into one flag per value, with index 16 for
            // the jokers. If chair 2 pried value 9, m_bPriedByOthers[9] becomes true whatever the
            // rest did. The banker's own values are left out.
            for (int32_t chair = 0; chair < k510::kPlayers; ++chair) {
                if (chair == m_wBanker) continue;
                for (int v = 3; v <= 15; ++v)
                    if (s.priedValues[chair][v]) m_bPriedByOthers[v] = true;
                if (s.priedJokers[chair]) m_bPriedByOthers[16] = true;
            }
            Show(Seek("btn_lightcard"), !looker);
            SetEnabled(Seek("btn_lightcard"), false);
        }
        StartClock(CLOCK_LIGHTCARD, m_wBanker, s.seconds);
        return true;
    case k510::kPhasePlay:
        break;
    default:
        return false;
    }

    SetTurnScore(s.turnScore);
    Show(Seek("nodeTurnScore"), true);
    // Here the whole record comes from the server, while the two prying phases take over just the
    // counts.
    m_PryRecord = s.record;
    m_wCurrentOut = s.outChair;
    m_cbTurnCount = s.turnCount;
    std::memcpy(m_cbTurnCards, s.turnCards, sizeof m_cbTurnCards);
    for (int32_t chair = 0; chair < k510::kPlayers; ++chair) {
        Show(PlayerNode(chair, "board_trustee"), s.trustee[chair]);
        ShowCollected(chair, s.collected[chair], s.counters[chair]);
        Show(PlayerNode(chair, "score_get"), true);
    }
    // A seated player who comes back under trustee sends a single 0 byte to the server. The
    // board_trustee shown in the loop above is not touched here. Someone without a seat sends
    // nothing and has the panel hidden.
    if (me != kNoChair && s.trustee[me]) {
        if (seated) {
            uint8_t zero = 0;
            if (m_pFrame) m_pFrame->SendData(k510::kMainGame, k510::SUB_C_TRUSTEE, &zero, 1);
        } else {
            Show(Seek("Panel_Trustee"), false);
        }
    }
    // There are three cases with a light card: held by the banker himself it is dark play, held by
    // another player it also marks him as dogleg, and with no known holder just the card is shown.
    if (s.lightCard != 0) {
        m_cbLightCard = s.lightCard;
        m_wLightHolder = s.lightHolder;
        if (s.lightHolder != kNoChair && s.lightHolder == m_wBanker) {
            ShowDarkPlay(false);
        } else {
            if (s.lightHolder != kNoChair) MakeDogleg(s.lightHolder, false);
            ShowLightCard(s.lightCard, false);
        }
    } else {
        Show(Seek(Seek("board_gambleInfo"), "word_lightplay"), true);
    }
    if (s.firstOut != kNoChair) {
        m_wFirstOut = s.firstOut;
        UpdateFirstScore();
        ShowOrder(s.firstOut, 1);
    }
    if (s.secondOut != kNoChair) ShowOrder(s.secondOut, 2);
    if (s.turnChair != kNoChair) SetOutCard(s.turnChair, s.turnCards, s.turnCount);
    // Play runs towards lower chair numbers. With chair 0 to act and the turn cards from chair 3,
    // chairs 2 and 1 have passed; with the cards from chair 2, just chair 1 has. From chair 1
    // nobody sits in between. A chair without cards gets no icon, since it is out of the round.
    if (m_wCurrentOut != kNoChair && s.turnChair != kNoChair) {
        const int32_t current = m_wCurrentOut;
        auto passIf = [&](int32_t chair) {
            if (m_cbCardCount[chair] > 0) ShowPassIcon(chair, true);
        };
        if (s.turnChair == (current + 3) % 4) {
            passIf((current + 1) % 4);
            passIf((current + 2) % 4);
        } else if (s.turnChair == (current + 2) % 4) {
            passIf((current + 1) % 4);
        }
    }
    if (IsMyChair(m_wCurrentOut)) {
        // With no cards to beat the player is leading and may not pass. btn_out stays disabled
        // until later code enables it for a selection.
        SetEnabled(Seek("btn_pass"), m_cbTurnCount > 0);
        SetEnabled(Seek("btn_out"), false);
        if (looker) {
            Show(Seek("Btns_CardShot"), false);
        } else {
            Show(Seek("Btns_CardShot"), true);
            SearchHints(true);
        }
    }
    StartClock(CLOCK_OUTCARD, m_wCurrentOut, s.seconds);
    Show(Seek("Btns_CardSort"), seated && m_cbHandCount > 2);
    return true;
}
