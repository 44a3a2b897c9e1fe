// A third-group table coming back from its scene record: one layout per status and family, the state
// taken as it stands, redrawn without animations, the running clock from the time already used, and
// the done message the server still waits for.
#include <cstring>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "engine/node.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/third/mj3_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

using mjcore::Show;
using mjcore::ASSERT_MJ;

int Remaining(uint8_t seconds, uint32_t elapsedMs) { return static_cast<int>(seconds) - static_cast<int>(elapsedMs / 1000); }

} // namespace

bool MJ3SceneBase::OnSocketSubGameScene(uint8_t status, bool lookOn, void* data, uint16_t size) {
    // Whoever the frame reports as a looker is one, whatever flag came with the record.
    const bool looker = lookOn || IsLookon();
    const SceneKind kind = SceneOf(m_third.family, status);
    if (kind == SceneKind::None) {
        m_gameStatus = status;
        ASSERT_MJ(false);
        return true;
    }
    Snapshot s;
    if (!ReadSnapshot(m_third.family, kind, data, size, m_playerCount, s)) {
        if (kind == SceneKind::Free) m_gameStatus = status;
        return false;
    }
    // The own hand of a play record is as long as the own chair's count.
    if (kind == SceneKind::Play && m_myChair < kChairs && s.counts[m_myChair] > kMaxHand) return false;
    m_gameStatus = status;
    return Restore(status, s, kind, looker);
}

bool MJ3SceneBase::Restore(uint8_t status, const Snapshot& s, SceneKind kind, bool looker) {
    const Family f = m_third.family;
    // The table is laid anew as for a fresh one: nothing of what it showed or ran before the drop (a
    // deal, the dice, an offer, a bid or magic panel, the last result) outlives the record.
    ResetTable();
    m_gameStatus = status;
    if (f == Family::A && IsFriendRoom() && kind != SceneKind::Free && m_layout)
        Show(TLSeekNodeByName(m_layout, "board_privateinfo"), true);
    m_showBaseScore = s.showCellScore;
    m_showRoundWind = s.showQuanFeng;
    if (kind == SceneKind::Free) {
        SetBaseScoreUI();
        UpdateTestSatus();
        const tagUserInfo* me = Global().GetMyUserInfo();
        if (!looker && me && me->cbUserStatus != US_READY) {
            Show(m_btnReady, true);
            // Family A knows no ready time before its configuration: a clock of none would send the
            // player out at once.
            if (m_readyTime != 0) SetGameClock(me->wChairID, mjcore::CLOCK_READY, m_readyTime);
        }
        return true;
    }
    m_bankerChair = s.banker;
    m_bankerViewChair = SwitchViewChairID(s.banker);
    m_currentChair = kNoChair;
    m_taskNumber = s.taskType;
    std::memcpy(m_dice, s.dice, sizeof m_dice);
    m_roundWind = s.quanFeng;
    m_roundWindCounter = s.quanCount;

    // The magic and gold tiles the record names.
    auto takeTiles = [&] {
        if (f == Family::A) {
            if (kind != SceneKind::Replace) m_goldCard = s.goldCard;
            m_magicCard = s.magicCard;
            LogicSetMagicCard(s.magicCard);
        } else if (f == Family::C) {
            m_goldCard = s.openCard;
            LogicSetOpenCard(s.openCard);
        } else if (kind == SceneKind::Replace || kind == SceneKind::Play) {
            m_magicCard = s.magicCard;
            LogicSetMagicCard(s.magicCard);
        }
    };
    // Hands as dealt: the record's own tiles in its order, 13 for the others, 14 for the banker.
    auto dealtHands = [&] {
        for (uint16_t c = 0; c < m_playerCount; ++c)
            m_handCount[c] = c == m_bankerChair ? 14 : 13;
        if (m_myChair < kChairs) m_handCount[m_myChair] = s.ownCount;
        std::memset(m_ownHand, 0, sizeof m_ownHand);
        std::memcpy(m_ownHand, s.ownCards, s.ownCount);
        RecountOwnHand();
        DrawHands();
    };
    auto trustees = [&] {
        for (uint16_t c = 0; c < m_playerCount; ++c)
            // A seat the record gives without trustee has none, also when it had one before the drop.
            if (s.trustee[c] || m_trustee[c]) SetUserTrustee(c, s.trustee[c] != 0);
    };
    auto goldPanel = [&] {
        const uint8_t card = f == Family::Z ? m_magicCard : m_goldCard;
        SetMagicCardUI(card, true);
    };
    auto badges = [&] {
        SetUserBankerFlag();
        SetBaseScoreUI();
        SetTaskUI();
        SetQuanfengUI(m_showRoundWind != 0);
    };

    switch (kind) {
    case SceneKind::Sice:
        takeTiles();
        if (!looker && s.sendDone == 0) SendData(m_settings.clientSubs.diceDone);
        badges();
        trustees();
        break;
    case SceneKind::Send:
        m_leftCount = static_cast<uint8_t>(135 - 13 * m_playerCount);
        UpdateLeftCardCount();
        takeTiles();
        if (f == Family::Z && m_goldPanel) m_goldPanel->setVisible(true);
        if (!looker && s.sendDone == 0)
            SendData(f == Family::A && status == GS_MJ_OPEN ? SUB_C_OPEN_DICE_DONE : m_settings.clientSubs.dealDone);
        dealtHands();
        if (f != Family::Z) goldPanel();
        badges();
        trustees();
        break;
    case SceneKind::Replace:
        if (f != Family::A) m_replaceUser = s.replace;
        m_leftCount = s.leftCount;
        takeTiles();
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            m_flowerCount[c] = s.flowerCount[c];
            std::memset(m_flowers[c], 0, sizeof m_flowers[c]);
            std::memcpy(m_flowers[c], s.flowers[c], s.flowerCount[c]);
        }
        dealtHands();
        for (uint16_t c = 0; c < m_playerCount; ++c)
            SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
        badges();
        goldPanel();
        UpdateLeftCardCount();
        break;
    case SceneKind::Play: {
        m_currentChair = s.current;
        if (f != Family::A) m_replaceUser = s.replace;
        if (f == Family::Z) {
            m_baoUser = s.baoUser;
            m_curBaoTai = s.baoResult;
            LogicSetBaoResult(s.baoResult);
            SetBaoUserUI();
        }
        m_leftCount = s.leftCount;
        if (f == Family::C) {
            m_haidi = s.haidi;
            m_ownTurnAnswer = m_haidi;
            SetHaidiUI(m_haidi != 0);
        } else {
            SetShengZhangUI(s.shengZhang != 0);
        }
        takeTiles();
        m_outCardChair = s.outUser;
        m_outCard = s.outCard;
        m_offerMask = s.actionMask;
        m_offerCard = s.actionCard;
        m_offerTai = s.tai;
        m_enjoinItem = s.enjoin;
        std::memcpy(m_handCount, s.counts, sizeof m_handCount);
        std::memset(m_ownHand, 0, sizeof m_ownHand);
        if (m_myChair < kChairs) std::memcpy(m_ownHand, s.ownCards, m_handCount[m_myChair]);
        RecountOwnHand();
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            m_discardCount[c] = s.discardCount[c];
            std::memset(m_discards[c], 0, sizeof m_discards[c]);
            std::memcpy(m_discards[c], s.discards[c], s.discardCount[c]);
            m_weaveCount[c] = s.weaveCount[c];
            for (int i = 0; i < kMaxWeaves; ++i)
                m_weaves[c][i] = s.weaves[c][i];
        }
        // The record's trustee first: the touch and the offer follow it, not the trustee of before.
        trustees();
        SetTouchCardEnable(IsMyselfChair(m_currentChair) && !m_ownTrustee);
        if (s.actionMask != 0) ShowOperateNotify(s.actionMask, s.actionCard, s.tai);
        int left = 0;
        uint16_t clockChair = kNoChair;
        if (f == Family::A) {
            if (s.actionMask != 0) clockChair = m_myChair, left = Remaining(m_operateTime, s.elapsedMs);
        } else if (m_currentChair != kNoChair) {
            if (m_replaceUser == kNoChair) clockChair = m_currentChair, left = Remaining(m_discardTime, s.elapsedMs);
        } else if (s.actionMask != 0) {
            clockChair = m_myChair, left = Remaining(m_operateTime, s.elapsedMs);
        }
        if (clockChair != kNoChair && left > 0) SetGameClock(clockChair, mjcore::CLOCK_TURN, left);
        DrawHands();
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
            SetDiscardCardUI(c, m_discards[c], m_discardCount[c], false);
            SetUserWeaveCardTemp(c);
        }
        if (m_outCardChair != kNoChair && m_outCard != 0) SetCurrentOutCardUI(m_outCardChair, m_outCard);
        goldPanel();
        badges();
        UpdateLeftCardCount();
        break;
    }
    case SceneKind::Bao: {
        m_currentChair = s.current;
        m_curBaoTai = s.baoResult;
        for (uint16_t c = 0; c < m_playerCount; ++c)
            if (s.userBao[c] <= 21) SetUserBaoResultUI(c, s.userBao[c]);
        if (m_goldPanel) m_goldPanel->setVisible(true);
        m_leftCount = static_cast<uint8_t>(135 - 13 * m_playerCount);
        UpdateLeftCardCount();
        dealtHands();
        if (m_currentChair != kNoChair) {
            if (ChoosesHere(m_currentChair))
                ShowSetBaoTaiUI(true);
            else
                ShowWaitTips(1);
            const int left = Remaining(m_config.bytes[14], s.elapsedMs);
            if (left > 0) SetGameClock(m_currentChair, CLOCK_BAO, left);
        }
        badges();
        trustees();
        break;
    }
    case SceneKind::Magic: {
        m_baoUser = s.baoUser;
        m_curBaoTai = s.baoResult;
        LogicSetBaoResult(s.baoResult);
        SetBaoUserUI();
        if (m_goldPanel) m_goldPanel->setVisible(true);
        m_leftCount = static_cast<uint8_t>(135 - 13 * m_playerCount);
        UpdateLeftCardCount();
        dealtHands();
        // Before the touch: the end of a trustee of before gives the touch back by the turn, and the
        // magic choice gives it to the bao user.
        trustees();
        if (m_baoUser != kNoChair) {
            const bool mine = ChoosesHere(m_baoUser);
            m_touchEnabled = mine && !m_ownTrustee; // the own trustee keeps the hand untouched
            if (mine)
                ShowSetMagicUI(true);
            else
                ShowWaitTips(2);
            const int left = Remaining(m_config.bytes[15], s.elapsedMs);
            if (left > 0) SetGameClock(m_baoUser, CLOCK_MAGIC, left);
        }
        badges();
        break;
    }
    default:
        break;
    }
    UpdateTestSatus();
    return true;
}

} // namespace mj3
