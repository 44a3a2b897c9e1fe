// Restoring a template-group table from the server's snapshot on entry, on return after a lost
// connection and when looking on: the state is rebuilt from the record of the status, every view is
// drawn from it, and the acknowledgement the server still waits for is sent.
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"
#include "games/mahjong/template/mj_scene.h"

namespace mjt {
namespace {

using mjcore::ASSERT_MJ;

} // namespace

// Picks the restore routine by status and returns its verdict, false meaning that the record was
// refused. The two sources of the looker's role are joined once in lookon; flower and play are not
// handed it, as their readers ask IsLookon themselves.
bool MJSceneBase::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    m_gameStatus = status;
    const bool lookon = looker || IsLookon();
    switch (status) {
    case GS_MJ_FREE:
        return RestoreFree(data, size, lookon);
    case GS_MJ_DICE:
        return RestoreDice(data, size, lookon);
    case GS_MJ_DEAL:
        return RestoreDeal(data, size, lookon);
    case GS_MJ_FLOWER:
        return RestoreFlower(data, size);
    case GS_MJ_PLAY:
        return RestorePlay(data, size);
    default:
        ASSERT_MJ(false);
        return true;
    }
}

// Call it after the reader has accepted the record and before any field is copied: a refused
// record then leaves the table alone, and the reset cannot undo values already restored. The
// status and banker are written after ResetTable for the same reason.
void MJSceneBase::BeginRestore(uint8_t status, uint16_t banker) {
    // A snapshot of a hand replaces whatever the table showed: a hand the client followed before the
    // drop is told again in full, and the last result's countdown no longer leaves the table in it.
    ResetTable();
    m_gameStatus = status;
    m_bankerChair = banker;
    m_bankerViewChair = SwitchViewChairID(banker);
    // Nobody is in turn until ApplyStatusPlay fills this in; the dice, deal and flower paths leave
    // it at kNoChair.
    m_currentChair = kNoChair;
}

void MJSceneBase::RestoreTrustee(const uint8_t trustee[kChairs]) {
    // The second bound keeps the index inside the kChairs entries of the array, whatever
    // m_playerCount says.
    for (uint16_t c = 0; c < m_playerCount && c < kChairs; ++c)
        if (trustee[c]) SetUserTrustee(c, true);
}

// Draws from the members alone, so the hands, counts, flowers and round wind must be in place
// before the call. DrawTiles comes first and the marks and counters follow it.
void MJSceneBase::DrawRestoredTable(bool counter) {
    DrawTiles();
    if (counter) SetMagicCardUI(MagicCard(), false);
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    SetQuanfengUI(m_showRoundWind != 0);
    UpdateLeftCardCount();
}

// Needs m_bankerChair, hence BeginRestore first. With 14 hand slots the banker gets 14 and each
// other chair 13; the own chair is then overwritten with the count the server sent.
void MJSceneBase::DealtCounts(uint8_t own) {
    for (uint16_t c = 0; c < m_playerCount; ++c)
        m_handCount[c] = static_cast<uint8_t>(c == m_bankerChair ? m_settings.handSlots : m_settings.handSlots - 1);
    if (m_myChair < kChairs) m_handCount[m_myChair] = own;
}

// Clearing first leaves 0 in the slots past count, so a shorter hand keeps no tiles of the one
// before. The copy stops at handSlots even if count is larger, and the recount must follow because
// it works on the new tiles.
void MJSceneBase::CopyOwnHand(const uint8_t* tiles, uint8_t count) {
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    std::memcpy(m_ownHand, tiles, count <= m_settings.handSlots ? count : m_settings.handSlots);
    RecountOwnHand();
}

bool MJSceneBase::RestoreFree(const void* data, uint16_t size, bool lookon) {
    MJ_CMD_S_StatusFree r;
    if (!ReadStatusFree(data, size, r)) return false;
    // The hand may have ended while the link was down: the table is a free one, as a fresh table is.
    ResetTable();
    m_showBaseScore = r.showBaseScore;
    m_showRoundWind = r.showRoundWind;
    SetBaseScoreUI();
    UpdateTestSatus();
    const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    // A missing user record counts as not ready, so the button and the clock appear then too. A
    // looker gets neither.
    if (!lookon && !(me && me->cbUserStatus == US_READY)) {
        if (m_btnReady) m_btnReady->setVisible(true);
        SetGameClock(m_myChair, CLOCK_READY, m_readyTime);
    }
    return true;
}

bool MJSceneBase::RestoreDice(const void* data, uint16_t size, bool lookon) {
    MJ_CMD_S_StatusDice r;
    if (!ReadStatusDice(data, size, m_playerCount, r)) return false;
    BeginRestore(GS_MJ_DICE, r.bankerChair);
    m_showBaseScore = r.showBaseScore;
    m_taskNumber = r.taskNumber;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_showRoundWind = r.showRoundWind;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    // Acknowledges only for a seated player whose answer the record still lacks (0). Repeating the
    // restore after the server has noted it sends nothing.
    if (!lookon && r.diceDone == 0) SendData(SUB_C_DICE_DONE);
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    SetQuanfengUI(m_showRoundWind != 0);
    RestoreTrustee(r.trustee);
    UpdateTestSatus();
    return true;
}

bool MJSceneBase::RestoreDeal(const void* data, uint16_t size, bool lookon) {
    MJ_CMD_S_StatusDeal r;
    if (!ReadStatusDeal(data, size, m_playerCount, r, lookon)) return false;
    return ApplyStatusDeal(Widen(r), lookon);
}

bool MJSceneBase::ApplyStatusDeal(const MJ_WideStatusDeal& w, bool lookon) {
    const MJ_CMD_S_StatusDice& r = w.head;
    BeginRestore(GS_MJ_DEAL, r.bankerChair);
    m_showBaseScore = r.showBaseScore;
    m_taskNumber = r.taskNumber;
    // The deal record carries no wall count, so it is worked out: each chair holds handSlots - 1
    // tiles and the banker one more. With 136 tiles, 14 slots and 4 players that is 136 - 1 - 13 *
    // 4 = 83. The result has to fit in a byte.
    m_leftCount = static_cast<uint8_t>(m_settings.deckSize - 1 - (m_settings.handSlots - 1) * m_playerCount);
    UpdateLeftCardCount();
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_showRoundWind = r.showRoundWind;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    // The head is the dice phase's record, so diceDone is the field tested here, but the answer
    // sent is the one for the deal.
    if (!lookon && r.diceDone == 0) SendData(SUB_C_DEAL_DONE);
    DealtCounts(w.ownCount);
    CopyOwnHand(w.ownHand, w.ownCount);
    DrawRestoredTable(true);
    RestoreTrustee(w.trustee);
    UpdateTestSatus();
    return true;
}

bool MJSceneBase::RestoreFlower(const void* data, uint16_t size) {
    MJ_CMD_S_StatusFlower r;
    if (!ReadStatusFlower(data, size, m_playerCount, r, IsLookon())) return false;
    return ApplyStatusFlower(Widen(r));
}

bool MJSceneBase::ApplyStatusFlower(const MJ_WideStatusFlower& r) {
    BeginRestore(GS_MJ_FLOWER, r.bankerChair);
    m_flowerChair = r.flowerChair;
    m_showBaseScore = r.showBaseScore;
    m_taskNumber = r.taskNumber;
    m_leftCount = r.leftCount;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_showRoundWind = r.showRoundWind;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    DealtCounts(r.ownCount);
    CopyOwnHand(r.ownHand, r.ownCount);
    // The copy length is the record's own count, so each flowerCount must already fit a row of
    // m_flowers when this is called.
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_flowerCount[c] = r.flowerCount[c];
        std::memcpy(m_flowers[c], r.flowers[c], r.flowerCount[c]);
    }
    DrawRestoredTable(true);
    UpdateTestSatus();
    return true;
}

bool MJSceneBase::RestorePlay(const void* data, uint16_t size) { return RestorePlayAs(GS_MJ_PLAY, data, size); }

// The status is a parameter so that another status using the same play record can be restored by
// this path; it is passed on to BeginRestore and changes nothing else.
bool MJSceneBase::RestorePlayAs(uint8_t status, const void* data, uint16_t size) {
    MJ_CMD_S_StatusPlay r;
    if (!ReadStatusPlay(data, size, m_playerCount, m_myChair, r, IsLookon())) return false;
    return ApplyStatusPlay(status, Widen(r));
}

bool MJSceneBase::ApplyStatusPlay(uint8_t status, const MJ_WideStatusPlay& r) {
    BeginRestore(status, r.bankerChair);
    m_currentChair = r.currentChair;
    m_flowerChair = r.flowerChair;
    m_showBaseScore = r.showBaseScore;
    m_taskNumber = r.taskNumber;
    SetShengZhangUI(r.enterBao != 0);
    m_leftCount = r.leftCount;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_showRoundWind = r.showRoundWind;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    const uint16_t outChair = r.outCardChair;
    // Chair and tile are kept as a pair: tile 0 clears the chair, and a missing chair clears the
    // tile on the next line. Code testing either one therefore sees the same answer.
    m_outCardChair = r.outCard != 0 ? outChair : kNoChair;
    m_outCard = m_outCardChair != kNoChair ? r.outCard : 0;
    m_offerMask = r.offerMask;
    m_offerCard = r.offerCard;
    m_offerTai = r.offerTai;
    m_ownTurnAnswer = r.ownTurnAnswer;
    m_enjoinItem = r.enjoin;
    for (uint16_t c = 0; c < m_playerCount; ++c)
        m_handCount[c] = r.handCount[c];
    // Takes its length from m_handCount, so the loop above must have run. A client without a chair
    // gets length 0 and an empty hand.
    CopyOwnHand(r.ownHand, m_myChair < kChairs ? m_handCount[m_myChair] : 0);
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_flowerCount[c] = r.flowerCount[c];
        std::memcpy(m_flowers[c], r.flowers[c], r.flowerCount[c]);
        m_discardCount[c] = r.discardCount[c];
        std::memcpy(m_discards[c], r.discards[c], r.discardCount[c]);
        m_weaveCount[c] = r.weaveCount[c];
        for (int j = 0; j < r.weaveCount[c]; ++j)
            m_weaves[c][j] = mjcore::FromRecord(r.weaves[c][j]);
    }
    // The trustee first: while the server plays for the player nothing is offered, timed or touched.
    RestoreTrustee(r.trustee);
    SetTouchCardEnable(IsMyselfChair(m_currentChair) && !m_ownTrustee);
    if (m_offerMask != 0) ShowOperateNotify(m_offerMask, m_offerCard, m_offerTai);
    // Whole seconds, rounded down: 4700 ms gives 4, so a 10 second limit restarts at 6. When
    // nothing is left no clock is started.
    const int elapsed = static_cast<int>(r.elapsedMs / 1000);
    // With no chair in turn the table waits for answers to an offer, so the clock runs on the own
    // seat and only while the panel is visible. ShowOperateNotify must therefore come earlier.
    // Otherwise the chair in turn is timed, except while a flower chair is set.
    if (m_currentChair == kNoChair) {
        const bool offerShown = m_operatePanel && m_operatePanel->isVisible();
        if (offerShown && m_operateTime - elapsed > 0)
            SetGameClock(m_myChair, CLOCK_TURN, m_operateTime - elapsed);
    } else if (m_flowerChair == kNoChair && m_discardTime - elapsed > 0) {
        SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime - elapsed);
    }
    DrawRestoredTable(true);
    if (m_outCardChair != kNoChair && m_outCard != 0) SetCurrentOutCardUI(m_outCardChair, m_outCard);
    UpdateTestSatus();
    return true;
}

} // namespace mjt
