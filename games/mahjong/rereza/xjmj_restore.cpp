// Restoring a RereZa table from the server's snapshot: the state of the status is rebuilt, every view
// drawn from it, and the acknowledgement the server still waits for is sent.
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/game_log.h"
#include "games/mahjong/rereza/xjmj_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;

using namespace xjmj;

} // namespace

// The looker flag of the message and the scene's own looker state are joined, so either one is
// enough to withhold the ready button and the acknowledgements. A false result comes only from a
// record its reader refuses; an unknown status asserts but counts as handled and changes nothing.
bool CXjmjScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    const bool lookon = looker || IsLookon();
    switch (status) {
    case mjt::GS_MJ_FREE:
        return RestoreFree(data, size, lookon);
    case mjt::GS_MJ_DICE:
        return RestoreDice(data, size, lookon);
    case mjt::GS_MJ_DEAL:
        return RestoreDeal(data, size, lookon);
    case mjt::GS_MJ_FLOWER:
        return RestoreFlower(data, size);
    case mjt::GS_MJ_PLAY:
        return RestorePlay(data, size);
    default:
        ASSERT_MJ(false);
        return true;
    }
}

bool CXjmjScene::RestoreFree(const void* data, uint16_t size, bool lookon) {
    RereZa_CMD_S_StatusFree r;
    if (!ReadStatusFree(data, size, r)) return false;
    // The hand may have ended while the link was down: the table is a free one, as a fresh table is.
    ResetTable();
    // The snapshot's values go in after the reset, so whatever the reset clears cannot take them
    // away again.
    m_gameStatus = mjt::GS_MJ_FREE;
    m_baseScore = r.baseScore;
    m_showBaseScore = r.showBaseScore;
    m_showRoundWind = r.showRoundWind;
    DrawBaseScore();
    UpdateTestSatus();
    const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    // Only a player who has not yet readied up gets the button and the countdown. A missing user
    // record counts as not ready.
    if (!lookon && !(me && me->cbUserStatus == US_READY)) {
        if (m_btnReady) m_btnReady->setVisible(true);
        SetGameClock(m_myChair, CLOCK_READY, m_readyTime);
    }
    return true;
}


// The dice and the deal snapshots share one record type but have readers of their own. At this
// stage the magic tiles are stored and not yet shown, just as after a normal game start.
bool CXjmjScene::RestoreDice(const void* data, uint16_t size, bool lookon) {
    RereZa_CMD_S_StatusDeal r;
    if (!ReadStatusDice(data, size, m_playerCount, r)) return false;
    BeginRestore(mjt::GS_MJ_DICE, r.bankerChair);
    m_baseScore = r.baseScore;
    m_showBaseScore = r.showBaseScore;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    SetMagics(r.magicCard);
    m_taskNumber = r.taskNumber;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    m_showRoundWind = r.showRoundWind;
    // The same starting count as in OnSubGameStart, since no tile has been dealt while the dice
    // roll.
    m_leftCount = 144;
    // A looker never acknowledges, and a player does so only while the record's done is 0, so
    // reconnecting twice does not send it again after the server has noted it.
    if (!lookon && r.done == 0) SendData(SUB_C_DICE_DONE);
    SetUserBankerFlag();
    DrawBaseScore();
    SetTaskUI();
    UpdateTestSatus();
    return true;
}

// All state is filled in before the first drawing call, so the views are built from the snapshot
// and not from the table as it was before the link was lost.
bool CXjmjScene::RestoreDeal(const void* data, uint16_t size, bool lookon) {
    RereZa_CMD_S_StatusDeal r;
    if (!ReadStatusDeal(data, size, m_playerCount, r, lookon)) return false;
    BeginRestore(mjt::GS_MJ_DEAL, r.bankerChair);
    m_baseScore = r.baseScore;
    m_showBaseScore = r.showBaseScore;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    SetMagics(r.magicCard);
    m_taskNumber = r.taskNumber;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    m_showRoundWind = r.showRoundWind;
    // The record's left count is not used here; it is worked out from the number of players: four
    // give 143 - 52 = 91, two give 143 - 26 = 117. Both fit the eight-bit field.
    m_leftCount = static_cast<uint8_t>(143 - 13 * m_playerCount);
    if (!lookon && r.done == 0) SendData(SUB_C_DEAL_DONE);
    DealtCounts(r.ownCount);
    CopyOwnHand(r.ownHand, r.ownCount);
    DrawTiles();
    SetMagicCardUI(m_magicCard, true);
    SetUserBankerFlag();
    DrawBaseScore();
    SetTaskUI();
    SetQuanfengUI(m_showRoundWind != 0);
    UpdateLeftCardCount();
    UpdateTestSatus();
    return true;
}

// Unlike the dice and deal stages this one has nothing to acknowledge, so the looker state matters
// only to the reader. The left count comes from the record, because flowers already replaced have
// changed it by an amount the player count alone cannot give.
bool CXjmjScene::RestoreFlower(const void* data, uint16_t size) {
    RereZa_CMD_S_StatusFlower r;
    if (!ReadStatusFlower(data, size, m_playerCount, r, IsLookon())) return false;
    BeginRestore(mjt::GS_MJ_FLOWER, r.bankerChair);
    m_flowerChair = r.flowerChair;
    m_baseScore = r.baseScore;
    m_showBaseScore = r.showBaseScore;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    SetMagics(r.magicCard);
    m_taskNumber = r.taskNumber;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    m_showRoundWind = r.showRoundWind;
    m_leftCount = r.leftCount;
    DealtCounts(r.ownCount);
    CopyOwnHand(r.ownHand, r.ownCount);
    // Only the counted flowers of each chair are copied, so count and row must be taken from the
    // same record.
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_flowerCount[c] = r.flowerCount[c];
        std::memcpy(m_flowers[c], r.flowers[c], r.flowerCount[c]);
    }
    DrawTiles();
    SetMagicCardUI(m_magicCard, true);
    SetUserBankerFlag();
    DrawBaseScore();
    SetTaskUI();
    SetQuanfengUI(m_showRoundWind != 0);
    UpdateLeftCardCount();
    UpdateTestSatus();
    return true;
}

// Rebuilds a running hand in a fixed order: counts and tiles, then the trustee state, then touch,
// offer and clock, which all depend on the trustee, and the drawing last.
bool CXjmjScene::RestorePlay(const void* data, uint16_t size) {
    RereZa_CMD_S_StatusPlay r;
    if (!ReadStatusPlay(data, size, m_playerCount, r)) return false;
    BeginRestore(mjt::GS_MJ_PLAY, r.bankerChair);
    m_currentChair = r.currentChair;
    m_baseScore = r.baseScore;
    m_showBaseScore = r.showBaseScore;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    SetMagics(r.magicCard);
    m_taskNumber = r.taskNumber;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    m_showRoundWind = r.showRoundWind;
    m_leftCount = r.leftCount;
    // A played tile and its chair are valid only as a pair. With outCard 0 and outCardChair 2 the
    // result is kNoChair and 0, so later tests of either field agree.
    m_outCardChair = r.outCard != 0 ? r.outCardChair : kNoChair;
    m_outCard = m_outCardChair != kNoChair ? r.outCard : 0;
    m_offerMask = r.offerMask;
    m_offerCard = r.offerCard;
    m_offerTai = r.taiCount;
    for (uint16_t c = 0; c < m_playerCount; ++c)
        m_handCount[c] = r.handCount[c];
    // Without a valid chair of one's own there is no row to index, and the own hand is restored as
    // empty.
    const uint8_t own = m_myChair < kChairs ? m_handCount[m_myChair] : 0;
    CopyOwnHand(r.ownHand, own);
    // The whole hand is sorted, the last tile included; a tile just drawn is not kept apart at the
    // end as it is during live play.
    LogicSortCard(m_ownHand, own);
    RecountOwnHand();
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
    // A trusteed player's offer stays recorded in m_offerMask but no menu is opened for it.
    const bool offered = m_offerMask != 0 && !m_ownTrustee;
    if (offered) {
        ShowOperateNotify(m_offerMask, m_offerCard, m_offerTai);
        if (m_currentChair == kNoChair) SetGameClock(m_myChair, CLOCK_PLAY, m_operateTime);
    }
    // Every turn is timed with the operation seconds here, a turn to discard too.
    const int elapsed = static_cast<int>(r.elapsedMs / 1000);
    // Whole seconds are used, the rest is dropped: with an operate time of 15 and 4700 ms gone,
    // elapsed is 4 and 11 seconds remain.
    const int left = m_operateTime - elapsed;
    if (m_currentChair != kNoChair) {
        // A turn whose time has run out shows no clock at all, rather than one starting from zero
        // or below.
        if (left > 0)
            SetGameClock(m_currentChair, CLOCK_PLAY, left);
        else
            CloseAllClock();
    } else if (offered && left > 0) {
        SetGameClock(m_myChair, CLOCK_PLAY, left);
    }
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        // Each weave takes three tiles out of the hand, so the remainder by 3 tells the state: 13
        // or 10 tiles leave 1 for a waiting chair, 14 or 11 leave 2 for the chair to discard. A
        // mismatch is only logged and the restore goes on.
        const int expected = c == m_currentChair ? 2 : 1;
        if (m_handCount[c] % 3 != expected)
            CCLogEx("[XIMJ][ERROR]***********************GS_MJ_PLAY: [%s] m_wCurrentUser=%d m_cbCardCount[%d]=%d"
                    "*******************\n",
                    NickName(c), m_currentChair, c, m_handCount[c]);
    }
    DrawTiles();
    if (m_outCardChair != kNoChair && m_outCard != 0) SetCurrentOutCardUI(m_outCardChair, m_outCard);
    SetMagicCardUI(m_magicCard, true);
    SetUserBankerFlag();
    DrawBaseScore();
    SetTaskUI();
    SetQuanfengUI(m_showRoundWind != 0);
    UpdateLeftCardCount();
    UpdateTestSatus();
    return true;
}

} // namespace mahjong
