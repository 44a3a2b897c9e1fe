// The table rebuilt from the server's snapshot on entry and after a lost connection: the free table, a hand
// just dealt, and a hand in play (waiting for a discard or an operation answer) as it stood.
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/node.h"
#include "games/wildcard/table/wild_table.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

// The status byte picks both the parser and the restore step. A snapshot that fails to parse
// returns false before m_cbGameStatus is changed or any Restore method runs.
bool WildTable::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size) {
    switch (status) {
    case GS_WILD_FREE: {
        int64_t cellScore = 0;
        if (!ReadSnapshotFree(data, size, cellScore)) return false;
        m_cbGameStatus = status;
        RestoreFree(cellScore);
        return true;
    }
    case GS_WILD_STARTED: {
        auto s = std::make_unique<Snapshot>();
        if (!ReadSnapshotStart(data, size, Shape(), *s)) return false;
        m_cbGameStatus = status;
        RestoreStart(*s);
        return true;
    }
    // Three statuses share one parser and one restore. RestorePlay tells them apart by
    // m_cbGameStatus, so the status must be stored before it is called.
    case GS_WILD_PLAYING:
    case GS_WILD_WAIT_OUT:
    case GS_WILD_WAIT_OP: {
        auto s = std::make_unique<Snapshot>();
        if (!ReadSnapshotPlay(data, size, Shape(), m_settings.deck, *s)) return false;
        m_cbGameStatus = status;
        RestorePlay(*s);
        return true;
    }
    // Any other status is recorded and accepted: the data is not read and the table is not
    // redrawn.
    default:
        m_cbGameStatus = status;
        return true;
    }
}

void WildTable::RestoreFree(int64_t cellScore) {
    std::memset(m_lFriendScore, 0, sizeof m_lFriendScore);
    LayTableAnew();
    ShowDifenInfo(cellScore);
    const tagUserInfo* me = Global().GetMyUserInfo();
    // A player already marked ready gets no start button again, and neither does anyone whose user
    // record is missing.
    if (me && me->cbUserStatus != US_READY) ShowStart(true);
}

// Shared first step of RestoreStart and RestorePlay. The table is laid anew before any snapshot
// value is copied, so nothing reset there can wipe a restored value.
void WildTable::RestoreHeader(const Snapshot& s) {
    LayTableAnew();
    Show(m_idleImage, false);
    m_wBankerChair = s.banker;
    if (m_settings.caishen) m_cbCaishenCard = s.caishen;
    // These copies take their length from the member, so the Snapshot arrays must match the
    // members in size and element type.
    std::memcpy(m_nDice, s.dice, sizeof m_nDice);
    std::memcpy(m_bTrustee, s.trustee, sizeof m_bTrustee);
    for (int c = 0; c < kChairs; ++c)
        m_lFriendScore[c] = s.friendScore[c];
    if (IsFriendRoom()) ShowFriendScores(SeatLoop());
}

void WildTable::RestoreStart(const Snapshot& s) {
    RestoreHeader(s);
    // The chained assignment gives the banker both the turn and the start of the deal. The flower
    // game leaves both members alone here.
    if (!IsFlower()) m_wCurrentChair = m_wDealStartChair = s.banker;
    // Outside the flower game the count is derived: one tile less than the slots for each player,
    // plus one, or plus two with caishen. Four players with 14 slots give 4 * 13 + 1 = 53, or 54
    // with caishen.
    if (IsFlower())
        m_nWallTakenCount = 80;
    else
        m_nWallTakenCount = m_wPlayerCount * (m_settings.handSlots - 1) + (m_settings.caishen ? 2 : 1);
    // Reads the dice from the third on, so RestoreHeader must have copied them already.
    if (IsFlower()) SetCardLogicOrder(s.banker, &m_nDice[2]);
    std::memcpy(m_cbHandCardData, s.hands, sizeof m_cbHandCardData);
    std::memcpy(m_cbHandCardCount, s.handCounts, sizeof m_cbHandCardCount);
    if (IsFlower()) ShowYaozhangInfo();
    SetBankInfo(s.banker);
    ShowDifenInfo(s.cellScore);
    ShowLeftCardPanel();
    if (m_settings.caishen) ShowCaishen();
    if (IsFlower() && !IsLookon()) Show(m_taohuaPanel, true);
    for (uint16_t c = 0; c < SeatLoop(); ++c) {
        const uint16_t v = SwitchViewChairID(c);
        // The view index can fall outside the seats, so it is tested before it indexes m_seat.
        if (v < kSeats) Show(m_seat[v].hand, true);
        const bool banker = !IsFlower() && c == s.banker;
        // Set before the hand is drawn. RestorePlay puts the same mark on the banker in
        // GS_WILD_PLAYING.
        if (banker) m_nLastCardAction[c] = 3;
        ShowPlayerHandCard(c, m_cbHandCardData[c], m_cbHandCardCount[c], banker, -1);
    }
}

// Copies state and draws nothing. RestorePlay calls it before its Show methods, most of which take
// no snapshot and depend on the members filled here.
void WildTable::SetGamePlayingBaseInfo(const Snapshot& s) {
    m_wCurrentChair = s.current;
    std::memcpy(m_cbHandCardData, s.hands, sizeof m_cbHandCardData);
    std::memcpy(m_cbHandCardCount, s.handCounts, sizeof m_cbHandCardCount);
    m_wOutCardChair = s.outChair;
    m_cbOutCardData = s.outCard;
    std::memcpy(m_cbDiscardCard, s.discards, sizeof m_cbDiscardCard);
    std::memcpy(m_nDiscardCount, s.discardCounts, sizeof m_nDiscardCount);
    std::memcpy(m_nZuheCount, s.zuheCounts, sizeof m_nZuheCount);
    std::memcpy(m_cbUserAction, s.actions, sizeof m_cbUserAction);
    std::memcpy(m_nLastCardAction, s.lastActions, sizeof m_nLastCardAction);
    m_nWallTakenCount = s.wallTaken;
    // The two games keep their melds in different arrays, m_ZuheCard and m_MJZuheCard, but share
    // m_nZuheCount. Only the running game's members are written.
    if (IsFlower()) {
        std::memcpy(m_cbValueDiscarded, s.valueDiscarded, sizeof m_cbValueDiscarded);
        std::memcpy(m_ZuheCard, s.zuhe, sizeof m_ZuheCard);
        std::memcpy(m_nBuhuaCount, s.buhuaCounts, sizeof m_nBuhuaCount);
        m_bBuhuaDone = s.buhuaDone;
        m_nOutCardTimes = s.outTimes;
        if (m_settings.last5Card) {
            m_bLast5Card = s.last5;
            m_wLast5CardChair = s.last5Chair;
            m_cbLast5Card = s.last5Card;
        }
    } else {
        std::memcpy(m_MJZuheCard, s.mjZuhe, sizeof m_MJZuheCard);
        std::memcpy(m_cbChiKind, s.chiKinds, sizeof m_cbChiKind);
        std::memcpy(m_nHuShu, s.huShu, sizeof m_nHuShu);
        m_nWallTakenBack = s.wallBack;
        m_nKongBackDraws = s.kongBack;
        m_nFlowerBackDraws = s.flowerBack;
        std::memcpy(m_nHuaCard, s.flowers, sizeof m_nHuaCard);
    }
}

void WildTable::RestorePlay(const Snapshot& s) {
    RestoreHeader(s);
    if (IsFlower()) SetCardLogicOrder(s.banker, &m_nDice[2]);
    SetGamePlayingBaseInfo(s);
    const uint16_t me = GetMeChairID();
    const bool lookon = IsLookon();
    if (!IsFlower()) ShowHuShu();
    if (IsFlower()) ShowYaozhangInfo();
    SetBankInfo(s.banker);
    ShowDifenInfo(s.cellScore);
    ShowLeftCardPanel();
    ShowUserZuhePaiInfo();
    ShowBuhuaInfo();
    if (m_settings.last5Card) ShowLast5CardInfo();
    if (m_settings.caishen) ShowCaishen();
    if (IsFlower()) {
        // Before the fourth discard the panel depends on m_bBuhuaDone alone, whoever has the turn;
        // from then on it depends on the turn. With 3 discards and the flag at 0 it shows even on
        // another's turn; with 5 it shows only on the own turn.
        bool taohua = m_wCurrentChair == me;
        if (m_nOutCardTimes < 4) taohua = m_bBuhuaDone == 0;
        // The choice is the watched player's: never a looker's, whatever the count of discards.
        Show(m_btnTaohuaRoot, taohua && !lookon);
    }
    for (uint16_t c = 0; c < SeatLoop(); ++c)
        SetUserTrustee(c, m_bTrustee[c] != 0);

    // The last discard in its frame, where the discard's flight leaves it. A mahjong discard stays there
    // only while someone may still take it.
    Show(m_operateCardPanel, true);
    // All frames are hidden first, so at most the last discarder's is visible afterwards.
    for (Seat& seat : m_seat)
        Show(seat.operate, false);
    // Starts true for the flower game, where the loop then changes nothing. Otherwise one pending
    // action at any chair is enough.
    bool offered = IsFlower();
    for (uint16_t c = 0; c < SeatLoop(); ++c)
        offered = offered || m_cbUserAction[c] != 0;
    const uint16_t outView = SwitchViewChairID(m_wOutCardChair);
    if (m_cbOutCardData != 0 && offered && outView < kSeats && m_seat[outView].operate) {
        gx::Node* operate = m_seat[outView].operate;
        // An action still running on the node would go on changing it and could undo the position
        // and scale set next.
        operate->stopAllActions();
        operate->setPosition(m_ptOperateCard[outView]);
        operate->setScale(0.72f);
        Show(operate, true);
        gx::Node* frame = Child(operate, "OutCard");
        Show(frame, true);
        SetCardValueImageData(Child(frame, "Card"), nullptr, m_cbOutCardData);
    }
    for (uint16_t c = 0; c < SeatLoop(); ++c)
        ShowOutCards(c);

    for (uint16_t c = 0; c < SeatLoop(); ++c) {
        // Chooses whose last tile stands apart. With banker 2 and current chair 0 in mahjong, it
        // is chair 2 in GS_WILD_PLAYING and chair 0 in both waiting states. The flower game sets
        // one apart only in GS_WILD_WAIT_OUT.
        bool apart = false;
        switch (m_cbGameStatus) {
        case GS_WILD_PLAYING:
            apart = !IsFlower() && c == m_wBankerChair;
            // Overrides the value just copied from the snapshot.
            if (apart) m_nLastCardAction[c] = 3;
            break;
        case GS_WILD_WAIT_OUT:
            apart = c == m_wCurrentChair;
            break;
        default:
            apart = !IsFlower() && c == m_wCurrentChair;
            break;
        }
        const uint16_t v = SwitchViewChairID(c);
        if (v < kSeats) Show(m_seat[v].hand, true);
        ShowPlayerHandCard(c, m_cbHandCardData[c], m_cbHandCardCount[c], apart, -1);
    }
    if (m_cbGameStatus == GS_WILD_WAIT_OUT) {
        SetTimeClock(m_wCurrentChair, CLOCK_OUT, s.seconds);
    } else if (m_cbGameStatus == GS_WILD_WAIT_OP) {
        // The trustee (taken above) first: while the server plays for the player, his offer opens no
        // panel under the trustee cover and runs no clock whose time-out would answer it.
        const bool ownTrustee = me < kChairs && m_bTrustee[me] != 0 && !lookon;
        // Several chairs may hold an offer at once, and each gets its own clock with the same
        // remaining seconds.
        for (uint16_t c = 0; c < SeatLoop(); ++c)
            if (m_cbUserAction[c] != 0 && !(c == me && ownTrustee)) SetTimeClock(c, CLOCK_OPERATE, s.seconds);
        // The range test comes first because it guards the two lookups by chair.
        if (me < kChairs && m_cbUserAction[me] != 0 && !lookon && !ownTrustee)
            ShowPlayerOpPanel(m_cbUserAction[me], m_cbChiKind[me]);
    }
}

} // namespace wildcard
