#include "games/mahjong/first/mj_first_scene.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjf {
namespace {

using mjcore::Show;
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::ASSERT_MJ;

constexpr uint8_t kWeaveMask = 0x1F;
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kHu = 0x80;

} // namespace

FirstSceneBase::FirstSceneBase(const FirstSettings& settings) : MJTableBase(settings.table), m_group(settings) {
    ResetFirstHand(false);
    BuildConfig();
}

FirstSceneBase::FirstSceneBase(const FirstSettings& settings, uint16_t players)
    : MJTableBase(settings.table, players), m_group(settings) {
    ResetFirstHand(false);
    BuildConfig();
}

void FirstSceneBase::BuildConfig() {
    // Until the server's configuration arrives the kept record holds the times the clocks run with, so
    // the rule line of a friend room shows the same discard time as the clock.
    m_config = {};
    m_config.bytes[1] = m_settings.defaultReadyTime;
    m_config.bytes[2] = m_settings.defaultResultTime;
    m_config.bytes[3] = m_settings.defaultDiscardTime;
    m_config.bytes[4] = m_settings.defaultOperateTime;
}

RecordShape FirstSceneBase::Shape() const {
    return {&m_group.records, m_playerCount, m_settings.handSlots, m_settings.flowerSlots};
}

void FirstSceneBase::ResetFirstHand(bool clearLogic) {
    m_magic = m_magic2 = 255;
    m_haidi = 0;
    m_followedCard = 0;
    for (uint8_t& s : m_anGangShow)
        s = 4;
    m_enjoinGang = {};
    m_anGangOffer = {};
    m_enjoinOutCard = 0;
    WithdrawOperateWarn();
    WithdrawOutMagicWarn();
    // RerUdo's wall is counted down from the whole deck; the others wait for the deal.
    if (m_group.luckySub) {
        m_leftCount = 136;
        if (clearLogic) LogicSetMagic(255, 255);
    }
}

bool FirstSceneBase::InitUI() {
    const bool loaded = MJTableBase::InitUI();
    if (!m_layout) return loaded;
    if (m_group.haidiMarker) {
        m_haidiNode = GroupMark(0);
        Show(m_haidiNode, false);
    }
    m_followedPanel = GroupMark(1);
    Show(m_followedPanel, false);
    m_customRulePanel = GroupMark(2);
    Show(m_customRulePanel, false);
    // Where the wall count shows its panel from the deal on, the magic tile's image waits for the tile.
    if (m_group.goldCardHiddenAtLoad && m_goldPanel) Show(TLSeekNodeByName(m_goldPanel, "GoldCard"), false);
    if (m_group.luckySub) BindLuckyTiles();
    if (m_resultPanel) {
        if (gx::Node* row = TLSeekNodeByName(m_resultPanel, "EndPanel0"))
            if (gx::Node* badge = TLSeekNodeByName(row, "chengbao")) m_chengbaoPos = badge->getPosition();
        if (m_group.shareButton) {
            m_btnShare = TLSeekNodeByName(m_resultPanel, "ButtonShare");
            m_btnChangeTable = TLSeekNodeByName(m_resultPanel, "ButtonChangeTable");
            if (m_btnShare) SetCMDToButtonByName("ButtonShare", CMD_SHARE, m_resultPanel);
            const bool friendRoom = IsFriendRoom();
            Show(m_btnChangeTable, !friendRoom);
            Show(m_btnShare, friendRoom);
        }
    }
    return loaded;
}

void FirstSceneBase::GroupMarkNames(const char* (&names)[kGroupMarks]) const {
    names[0] = m_group.haidiMarker ? "haidi" : nullptr;
    names[1] = "Panel_FollowedCard";
    names[2] = "Panel_custom_rule";
}

void FirstSceneBase::onButtonCmd(int command) {
    if (command == CMD_SHARE) {
        if (m_group.shareButton && !IsLookon() && m_frame) m_frame->Share();
        return;
    }
    MJTableBase::onButtonCmd(command);
}

// ---------------------------------------------------------------------------------------------------
// Dispatch

bool FirstSceneBase::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != mjcore::kMain) return true;
    switch (sub) {
    case SUB_S_GAME_CONFIG:
        return OnSubGameConfig(data, size);
    case SUB_S_GAME_START:
        return OnSubGameStart(data, size);
    case SUB_S_START_SEND:
        return OnSubStartSend(data, size);
    case SUB_S_START_OUT:
        return OnSubStartOut(data, size);
    case SUB_S_OUT_CARD:
        return OnSubOutCard(data, size);
    case SUB_S_SEND_CARD:
        return OnSubSendCard(data, size);
    case SUB_S_OPERATE_NOTIFY:
        return OnSubOperateNotify(data, size);
    case SUB_S_OPERATE_RESULT:
        return OnSubOperateResult(data, size);
    case SUB_S_HU_RESULT:
        return OnSubHuResult(data, size);
    case SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case SUB_S_LOOKON_DATA:
        return OnSubLookOnData(data, size);
    case SUB_S_TRUSTEE:
        return OnSubTrustee(data, size);
    case SUB_S_OPERATE_CANCEL:
        return OnSubOperateCancel(data, size);
    case SUB_S_HISTORY_SCORE:
        return OnSubHistoryScore(data, size);
    case SUB_S_LEFT_COUNT:
        return OnSubLeftCount(data, size);
    case SUB_S_ENTER_BAO:
        return m_group.luckySub ? OnSubStartLucky(data, size) : OnSubGameEnterBao(data, size);
    case SUB_S_REPLACE_CARD:
        if (!m_group.replaceCard) break;
        return OnSubReplaceCard(data, size);
    case SUB_S_GAME_121:
        if (m_group.extraSubs == ExtraSubs::RediZovu) return OnSubShowAngang(data, size);
        if (m_group.extraSubs == ExtraSubs::LiShui) return OnSubFollowedCard(data, size);
        if (m_group.extraSubs == ExtraSubs::PingYang) return OnSubAnGangNotify(data, size);
        break;
    case SUB_S_GAME_122:
        if (m_group.extraSubs == ExtraSubs::RediZovu) return OnSubFollowedCard(data, size);
        if (m_group.extraSubs == ExtraSubs::LiShui) return OnSubEnjoinGangCard(data, size);
        if (m_group.extraSubs == ExtraSubs::PingYang) return OnSubAnGangResult(data, size);
        break;
    case SUB_S_GAME_123:
        if (m_group.extraSubs == ExtraSubs::PingYang) return OnSubFillCard(data, size);
        break;
    case SUB_S_TEST_CONTROL:
        if (!m_group.testPanel) break;
        return OnSubTestControl(data, size);
    default:
        break;
    }
    ASSERT_MJ(false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The opening of a hand

bool FirstSceneBase::OnSubGameConfig(const void* data, uint16_t size) {
    GameConfig r;
    if (!ReadGameConfig(data, size, r)) return false;
    m_config = r;
    m_baseScore = r.baseScore;
    m_readyTime = r.ReadyTime();
    m_resultTime = r.ResultTime();
    m_discardTime = r.DiscardTime();
    m_operateTime = r.OperateTime();
    m_testSwitch = m_group.testPanel ? r.TestSwitch() : 0;
    if (m_group.customRuleOnConfig) SetCustomRuleUI();
    return true;
}

void FirstSceneBase::EventCreateFriendRoomSuccess(const uint32_t* model) {
    if (m_group.friendRounds) SendPrivateCustomRule(model);
}

void FirstSceneBase::SendPrivateCustomRule(const uint32_t* model) {
    if (!model || !IsFriendRoom()) return;
    uint8_t record[8];
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 4; ++i)
            record[4 * w + i] = static_cast<uint8_t>(model[w] >> (8 * i));
    SendData(200, record, sizeof record);
}

void FirstSceneBase::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) {
    if (!m_group.friendRounds || !result) return;
    m_roundsPlayed = result->nPlayedRounds;
    m_roundsTotal = result->nTotalRounds;
    SetCustomRuleUI();
}

void FirstSceneBase::SetCustomRuleUI() {
    if (!m_group.friendRounds || !IsFriendRoom() || !m_customRulePanel) return;
    char text[128] = "";
    // The round after the last played; a count at the top of its range stays there.
    const int next = m_roundsPlayed < INT32_MAX ? m_roundsPlayed + 1 : m_roundsPlayed;
    if (m_roundsTotal == -1) {
        if (const char* format = Global().language("PrivateRoomGameNo")) std::snprintf(text, sizeof text, format, next);
    } else if (const char* format = Global().language("PrivateRoomGameNo2")) {
        std::snprintf(text, sizeof text, format, next < m_roundsTotal ? next : m_roundsTotal, m_roundsTotal);
    }
    SetText(TLSeekNodeByName(m_customRulePanel, "game_jushu"), text);
    SetText(TLSeekNodeByName(m_customRulePanel, "custom_rule"),
            GetPlistText(m_config.RuleMode() == 1 ? "MODE_1" : "MODE_0", m_settings.configPlist));
    std::snprintf(text, sizeof text, "%ds", static_cast<int>(m_config.DiscardTime()));
    SetText(TLSeekNodeByName(m_customRulePanel, "custom_time"), text);
    m_customRulePanel->setVisible(true);
}

// The group's own values and nodes of a hand go with the table's, whoever resets it (a start, a
// snapshot, the table buttons, a looker's player getting ready).
void FirstSceneBase::ResetGameExtras() {
    MJTableBase::ResetGameExtras();
    ResetFirstHand();
}

void FirstSceneBase::ResetGameUIExtras() {
    MJTableBase::ResetGameUIExtras();
    // The group shows a seat's flower panel from the start of play even while it holds no flower; the
    // next hand's views start without it, as the layout loads.
    for (gx::Node* panel : m_flowerPanel)
        Show(panel, false);
    Show(m_followedPanel, false);
    // PingYang's haidi marker stands where the others have "shengzhang", and goes with the hand the same way.
    if (m_group.haidiMarker) Show(m_haidiNode, false);
    ResetLuckyTiles();
}

void FirstSceneBase::SetMarkerUI(bool show) {
    if (m_group.haidiMarker)
        Show(m_haidiNode, show);
    else
        SetShengZhangUI(show);
}

bool FirstSceneBase::OnSubGameStart(const void* data, uint16_t size) {
    GameStart r;
    if (!ReadGameStart(data, size, Shape(), r)) return false;
    // Nothing of the table before runs into the new hand: a free table's ready clock, when the room
    // starts the hand before the player pressed ready, would send him out during the dice.
    ResetTable();
    if (m_group.startHidesMarker) SetMarkerUI(false);
    m_gameStatus = GS_MJ_DICE;
    m_currentChair = mjcore::kNoChair;
    m_bankerChair = r.banker;
    m_bankerViewChair = SwitchViewChairID(r.banker);
    m_baseScore = r.baseScore;
    m_taskNumber = r.task;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    if (m_group.records.gameStart.magic != kAbsent) {
        m_magic = r.magic;
        m_magic2 = m_group.records.gameStart.magic2 != kAbsent ? r.magic2 : 255;
        LogicSetMagic(m_magic, m_magic2);
    }
    PlayDiceSequence(r.twoThrows);
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    if (m_settings.roundWind) SetQuanfengUI(m_showRoundWind != 0);
    if (m_group.testPanel) UpdateTestSatus();
    return true;
}

void FirstSceneBase::DealtCountsAndWall() {
    const uint8_t dealt = static_cast<uint8_t>(m_settings.handSlots - 1);
    for (uint16_t c = 0; c < m_playerCount; ++c)
        if (!IsMyselfChair(c)) m_handCount[c] = static_cast<uint8_t>(c == m_bankerChair ? dealt + 1 : dealt);
    // The whole wall less one tile for the banker and a hand for every chair, kept in one byte.
    m_leftCount = static_cast<uint8_t>(m_settings.deckSize - 1 - dealt * m_playerCount);
}

bool FirstSceneBase::OnSubStartSend(const void* data, uint16_t size) {
    StartSend r;
    if (!ReadStartSend(data, size, Shape(), r, IsLookon())) return false;
    m_gameStatus = GS_MJ_DEAL;
    stopActionByTag(mjcore::TAG_DICE);
    SetUserBankerFlag();
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    std::memcpy(m_ownHand, r.cards, r.count);
    // The banker's extra tile stays last, out of the sort.
    const uint8_t dealt = static_cast<uint8_t>(m_settings.handSlots - 1);
    const uint8_t sorted = r.count < dealt ? r.count : dealt;
    if (m_group.sortByMagic)
        LogicSortByMagic(m_ownHand, sorted);
    else
        LogicSortCard(m_ownHand, sorted);
    if (m_myChair < mjcore::kChairs) m_handCount[m_myChair] = r.count;
    DealtCountsAndWall();
    RecountOwnHand();
    std::memset(m_dealtHand, 0, sizeof m_dealtHand);
    std::memcpy(m_dealtHand, r.cards, r.count);
    StartDealAnimation();
    return true;
}

bool FirstSceneBase::OnSubStartOut(const void* data, uint16_t size) {
    StartOut r;
    if (!ReadStartOut(data, size, Shape(), r)) return false;
    m_gameStatus = m_settings.statuses == kRerUdoStatuses ? GS_MJ_FLOWER : GS_MJ_PLAY;
    EndDealForPlay();
    m_handAnimating = false;
    SetFirstMagicCardUI();
    m_currentChair = r.current;
    std::memcpy(m_handCount, r.counts, sizeof m_handCount);
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    const uint8_t own = m_myChair < mjcore::kChairs ? m_handCount[m_myChair] : 0;
    std::memcpy(m_ownHand, r.hand, own);
    if (m_group.luckySub && own > 0) {
        // RerUdo sorts its hand by magic, keeping the drawn tile last on its own turn.
        LogicSortByMagic(m_ownHand, IsMyselfChair(r.current) ? static_cast<uint8_t>(own - 1) : own);
    }
    RecountOwnHand();
    if (r.hasFlowers) {
        std::memcpy(m_flowerCount, r.flowerCount, sizeof m_flowerCount);
        for (int c = 0; c < mjcore::kChairs; ++c) {
            std::memset(m_flowers[c], 0, sizeof m_flowers[c]);
            std::memcpy(m_flowers[c], r.flowers[c], m_settings.flowerSlots);
        }
    }
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (IsMyselfChair(c))
            SetMeHandCardUI(m_ownHand, m_handCount[c]);
        else
            SetOtherHandCardUI(c, m_handCount[c]);
        if (!m_group.luckySub) SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
    }
    if (IsMyselfChair(m_currentChair) && own > 0) {
        m_lastDrawnCard = m_ownHand[own - 1];
        if (m_group.records.startOut.mask != kAbsent && r.mask != 0) {
            m_offerMask = r.mask;
            m_offerCard = m_lastDrawnCard;
            m_offerTai = r.tai;
            if (!m_ownTrustee) ShowOperateNotify(r.mask, m_lastDrawnCard, r.tai);
        }
    }
    SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
    UpdateTouchForTurn();
    return true;
}

bool FirstSceneBase::OnSubTrustee(const void* data, uint16_t size) {
    mjf::Trustee r;
    if (!ReadTrustee(data, size, Shape(), r)) return false;
    SetUserTrustee(r.chair, r.on != 0);
    return true;
}

bool FirstSceneBase::OnSubHistoryScore(const void* data, uint16_t size) {
    HistoryScore r;
    if (!ReadHistoryScore(data, size, r)) return false;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_historyScoreKept[c] = r.kept[c];
        m_historyScoreShown[c] = r.shown[c];
    }
    SetHistoryScoreUI();
    return true;
}

bool FirstSceneBase::OnSubLeftCount(const void* data, uint16_t size) {
    uint8_t left = 0;
    if (!ReadLeftCount(data, size, left)) return false;
    m_leftCount = left;
    UpdateLeftCardCount();
    return true;
}

bool FirstSceneBase::OnSubGameEnterBao(const void*, uint16_t) {
    if (m_group.enterBaoMarker) SetMarkerUI(true);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Draws, discards and operations

void FirstSceneBase::SettleOutCard() {
    if (m_outCardChair != mjcore::kNoChair && m_outCard != 0) MoveOutCardToDiscards(m_outCardChair, m_outCard);
}

bool FirstSceneBase::OnSubSendCard(const void* data, uint16_t size) {
    SendCard r;
    if (!ReadSendCard(data, size, Shape(), r)) return false;
    // PingYang honours a flower chair only outside the haidi.
    const bool flower = r.flowerChair != mjcore::kNoChair && !(m_group.haidiMarker && r.haidi != 0);
    if (flower && m_flowerCount[r.flowerChair] >= m_settings.flowerSlots) return false;
    if (!flower && r.count == 0 && IsMyselfChair(r.current) && r.card != 0) return false;
    m_currentChair = r.current;
    m_flowerChair = flower ? r.flowerChair : mjcore::kNoChair;
    m_haidi = r.haidi;
    // In the last tiles the own pass answers the server even on the own turn (where the game says so).
    m_ownTurnAnswer = r.haidi;
    // A draw ends the offer on the last discard, and the question still open about it.
    WithdrawOperateWarn();
    SettleOutCard();
    HideOperateMenu();
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    if (m_group.haidiMarker) Show(m_haidiNode, r.haidi != 0);
    if (flower) {
        m_flowers[r.flowerChair][m_flowerCount[r.flowerChair]++] = r.card;
        SetFlowerCardUI(r.flowerChair, m_flowers[r.flowerChair], m_flowerCount[r.flowerChair], true);
        PlayBuhuaUI(r.flowerChair, true);
        SetTouchCardEnable(false);
        return true;
    }
    m_handCount[r.current] = r.count;
    if (IsMyselfChair(r.current)) {
        if (r.card != 0) {
            m_ownHand[r.count - 1] = r.card;
            m_lastDrawnCard = r.card;
            RecountOwnHand();
        }
        SetMeHandCardUI(m_ownHand, r.count);
        if (r.card != 0 && m_settings.ownDrawBob) PlayOwnDrawBob();
        if (!IsLookon()) {
            // Without the bob the draw itself ends the hand's busy time: touches are taken at once, also
            // while the last discard's tile is still jumping into place.
            if (!m_settings.ownDrawBob) m_handAnimating = false;
            m_tapCount = 0;
        }
    } else {
        SetOtherHandCardUI(r.current, r.count);
    }
    if (m_group.records.sendCard.mask != kAbsent && IsMyselfChair(r.current)) {
        // RerUdo offers the drawer's operations with the draw.
        m_offerMask = r.mask;
        m_offerCard = r.card;
        m_offerTai = r.tai;
        if (r.mask != 0 && !m_ownTrustee) ShowOperateNotify(r.mask, r.card, r.tai);
    }
    const bool lastTiles = r.haidi != 0 && (m_group.luckySub || m_group.haidiMarker);
    if (lastTiles && m_group.luckySub) {
        // RerUdo's drawer in the last tiles has a clock only to answer a hu.
        if (r.mask & kHu) SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
        return true;
    }
    // PingYang's drawer may not discard in the last tiles; his clock runs all the same.
    if (lastTiles)
        SetTouchCardEnable(false);
    else
        UpdateTouchForTurn();
    SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
    return true;
}

bool FirstSceneBase::OnSubReplaceCard(const void* data, uint16_t size) {
    ReplaceCard r;
    if (!ReadReplaceCard(data, size, Shape(), r)) return false;
    if (m_flowerCount[r.chair] >= m_settings.flowerSlots) return false;
    m_gameStatus = GS_MJ_FLOWER;
    m_flowerChair = r.chair;
    m_currentChair = mjcore::kNoChair;
    if (IsMyselfChair(r.chair)) {
        const uint8_t own = m_handCount[r.chair];
        if (own > 0 && mahjong::tiles::RemoveCard(m_ownHand, own, r.flower)) {
            m_ownHand[own - 1] = r.replacement;
            RecountOwnHand();
        }
        SetMeHandCardUI(m_ownHand, own);
    }
    m_flowers[r.chair][m_flowerCount[r.chair]++] = r.flower;
    SetFlowerCardUI(r.chair, m_flowers[r.chair], m_flowerCount[r.chair], true);
    PlayBuhuaUI(r.chair, r.flag != 0);
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    return true;
}

bool FirstSceneBase::OnSubOutCard(const void* data, uint16_t size) {
    mjf::OutCard r;
    if (!ReadOutCard(data, size, Shape(), r)) return false;
    // A chair with no standing tile cannot discard: the hand counts would wrap.
    if (m_handCount[r.chair] == 0) return false;
    const uint16_t previous = m_outCardChair;
    m_currentChair = mjcore::kNoChair;
    CloseAllClock();
    m_outCardChair = r.chair;
    m_outCard = r.card;
    // A discard ends whatever was offered before it, with the questions still open about it.
    WithdrawOutMagicWarn();
    WithdrawOperateWarn();
    if (m_group.luckySub) m_enjoinOutCard = 0;
    if (m_group.records.outCard.piaoCai != kAbsent && r.piaoCai != 0) PlayPiaoCaiAnimation(r.chair);
    if (!IsMyselfChair(r.chair)) {
        --m_handCount[r.chair];
        SetOtherHandCardUI(r.chair, m_handCount[r.chair]);
        LogicOutCardRecord(r.card);
        SetUserPlayingCard(r.chair, r.card, r.slot);
        return true;
    }
    m_enjoinItem = {};
    SetTouchCardEnable(false);
    HideOperateMenu();
    // A discard the own touch did not send (the server played for the player) flies from its slot.
    if (previous == mjcore::kNoChair || m_ownTrustee) PlaceOwnPlayedTileAtSlot(r.slot);
    OnSetOutCard(r.card, r.slot);
    return true;
}

bool FirstSceneBase::OnSubOperateNotify(const void* data, uint16_t size) {
    OperateNotify r;
    if (!ReadOperateNotify(data, size, Shape(), r)) return false;
    if (r.hasCurrent) m_currentChair = r.current;
    if (m_ownTrustee || r.mask == 0) return true;
    m_offerMask = r.mask;
    m_offerCard = r.card;
    m_offerTai = r.tai;
    ShowOperateNotify(r.mask, r.card, r.tai);
    SetGameClock(m_myChair, CLOCK_TURN, m_operateTime);
    return true;
}

bool FirstSceneBase::OnSubOperateResult(const void* data, uint16_t size) {
    OperateResult r;
    if (!ReadOperateResult(data, size, Shape(), r)) return false;
    CloseAllClock();
    const uint16_t op = r.op;
    const uint8_t kind = r.code & kWeaveMask;
    if (kind != 0) {
        const bool gang = (kind & kGang) != 0;
        m_currentChair = gang ? mjcore::kNoChair : op;
        // A weave slot past the next free one, beyond the chair's weaves, or an upgrade of anything but
        // a peng of the same tile is reported; the weave is left out and the rest of the result stands.
        bool fits = r.weaveIndex <= m_weaveCount[op] && r.weaveIndex < m_settings.weaveSlots;
        bool isNew = true;
        uint16_t provider = r.provider;
        if (fits && gang && r.weaveIndex < m_weaveCount[op]) {
            const mjcore::MJWeave& old = m_weaves[op][r.weaveIndex];
            fits = old.weaveKind == kPeng && old.centreCard == r.card;
            provider = old.provideUser;
            isNew = false;
        }
        if (fits && gang && isNew && r.weaveIndex != m_weaveCount[op]) fits = false;
        if (fits && !gang && r.weaveIndex != m_weaveCount[op]) fits = false;
        ASSERT_MJ(fits);
        const bool exposed = !gang || op != provider;
        if (fits) {
            if (op != r.provider && IsMyselfChair(op)) {
                m_enjoinItem = {r.code, r.card};
                if (m_group.luckySub) m_enjoinOutCard = r.card;
            }
            SetWeaveCard(op, r.weaveIndex, kind, r.card, provider, exposed, isNew);
        }
        PlayOperateAnimation(op, kind, exposed);
        if (gang && op == r.provider && m_group.records.operateResult.anGangState != kAbsent) {
            m_anGangShow[op] = r.anGangState;
            SetUserWeaveCardTemp(op);
        }
    }
    m_outCardChair = mjcore::kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    if (r.code != 0 && r.provider != op && r.provider != mjcore::kNoChair) HidePlayedTile(r.provider);
    UpdateTouchForTurn();
    if (m_currentChair != mjcore::kNoChair) SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
    // RediZovu offers the gang at once after an own chi or peng when the server says one is there.
    if (m_group.records.operateResult.followMask != kAbsent && IsMyselfChair(m_currentChair) && !m_ownTrustee &&
        (r.followMask & kGang)) {
        m_offerMask = kGang;
        ShowOperateNotify(kGang, 0, 0);
    }
    return true;
}

bool FirstSceneBase::OnSubOperateCancel(const void* data, uint16_t size) {
    OperateCancel r;
    if (!ReadOperateCancel(data, size, Shape(), r)) return false;
    WithdrawOperateWarn();
    if (r.flag == 0 && m_outCardChair != mjcore::kNoChair && r.card != 0) {
        ASSERT_MJ(r.chair == m_outCardChair && r.card == m_outCard);
        MoveOutCardToDiscards(r.chair, r.card);
    }
    return true;
}

bool FirstSceneBase::OnSubShowAngang(const void* data, uint16_t size) {
    uint16_t chair = mjcore::kNoChair;
    if (!ReadShowAngang(data, size, Shape(), chair)) return false;
    if (chair == mjcore::kNoChair) return true;
    m_anGangShow[chair] = 4;
    SetUserWeaveCardTemp(chair);
    return true;
}

bool FirstSceneBase::OnSubFollowedCard(const void* data, uint16_t size) {
    uint8_t card = 0;
    if (!ReadFollowedCard(data, size, card)) return false;
    m_followedCard = card;
    PlayFollowedCardAni(card);
    return true;
}

bool FirstSceneBase::OnSubEnjoinGangCard(const void* data, uint16_t size) {
    EnjoinGangCard r;
    if (!ReadEnjoinGangCard(data, size, r)) return false;
    m_enjoinGang = r;
    return true;
}

uint8_t FirstSceneBase::BarredGangCards(uint8_t out[4]) const {
    const uint8_t n = m_enjoinGang.count <= 4 ? m_enjoinGang.count : 4;
    for (uint8_t i = 0; i < n; ++i)
        out[i] = m_enjoinGang.cards[i];
    return n;
}

bool FirstSceneBase::OnSubAnGangNotify(const void* data, uint16_t size) {
    AnGangNotify r;
    if (!ReadAnGangNotify(data, size, Shape(), r)) return false;
    m_currentChair = r.chair;
    m_gameStatus = GS_MJ_FLOWER;
    if (!m_ownTrustee && IsMyselfChair(r.chair) && r.count != 0) {
        m_anGangOffer = r;
        m_offerMask = kGang;
        m_offerCard = r.cards[0];
        ShowOperateNotifyAnGang();
    }
    SetGameClock(m_currentChair, CLOCK_OTHER, m_operateTime);
    return true;
}

void FirstSceneBase::OnBtnOperateAction(gx::Node* button, bool ended) {
    // PingYang's concealed-gang decision before play: the gang lists the server's offer and pass refuses it.
    const bool decision = m_group.extraSubs == ExtraSubs::PingYang && m_gameStatus != GS_MJ_PLAY;
    if (!decision || !ended || !button || IsLookon() ||
        (button->getName() != "BtnGang" && button->getName() != "BtnNull")) {
        MJTableBase::OnBtnOperateAction(button, ended);
        return;
    }
    Global().PlayGameSound("sound/common/buttonEffect.mp3");
    if (button->getName() == "BtnNull") {
        HideOperateMenu();
        m_anGangOffer = {};
        SendAnGangAnswer(0, 0);
        return;
    }
    ShowOperateSelectAnGang();
}

void FirstSceneBase::ShowOperateNotifyAnGang() {
    // The decision's row is the gang and the pass whatever the first choice is (a choice that is not a
    // tile among them too): the choices are read from the kept offer when the gang is pressed, so the
    // panel is opened with the gang's own code for its tile.
    ShowOperateNotify(kGang, kGang, 0);
}

void FirstSceneBase::ShowOperateSelectAnGang() {
    const uint8_t n = m_anGangOffer.count <= 5 ? m_anGangOffer.count : 5;
    if (n == 0) return;
    Show(m_selectChi, false);
    Show(m_selectGang, true);
    EmptyChoiceLists(m_selectGang);
    if (n == 1) {
        SendAnGangAnswer(kGang, m_anGangOffer.cards[0]);
        return;
    }
    gx::ui::ListView* list = ChoiceList(m_selectGang, 1);
    if (!list) return;
    for (uint8_t i = 0; i < n && i < 3; ++i) {
        const uint8_t card = m_anGangOffer.cards[i];
        uint8_t tiles[4];
        AnGangTiles(card, tiles);
        list->pushBackDefaultItem();
        gx::Node* row = list->getItem(static_cast<ssize_t>(list->getItems().size()) - 1);
        for (int k = 0; k < 4; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "Card%d", k);
            if (mahjong::tiles::SwitchToCardIndex(tiles[k]) <= 41)
                SetPicture(TLSeekNodeByName(row, name), CardPicture(tiles[k]));
        }
        if (auto* eat = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(row, "ButtonEat"))) {
            eat->setTag(card);
            eat->setTouchEnabled(true);
            eat->addTouchEventListener([this, eat](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) OnBtnOperateSelectAnGang(static_cast<uint8_t>(eat->getTag()));
            });
        }
    }
    list->setVisible(true);
    PlaceCancelAbove(m_selectGang);
}

void FirstSceneBase::OnBtnOperateSelectAnGang(uint8_t card) {
    if (mahjong::tiles::IsValidCard(card)) {
        m_anGangOffer = {};
        SendAnGangAnswer(kGang, card);
    }
    HideOperateMenu();
    CloseAllClock();
}

void FirstSceneBase::AnGangTiles(uint8_t card, uint8_t out[4]) {
    // A flower gang is the four flowers of the card's group.
    const bool flower = card >= 0x41 && card <= 0x48;
    const uint8_t first = card <= 0x44 ? 0x41 : 0x45;
    for (uint8_t k = 0; k < 4; ++k)
        out[k] = flower ? static_cast<uint8_t>(first + k) : card;
}

bool FirstSceneBase::SetWeaveCardAnGang(uint16_t chair, uint8_t card, uint8_t index) {
    if (chair >= mjcore::kChairs || index != m_weaveCount[chair] || index >= m_settings.weaveSlots) return false;
    mjcore::MJWeave& w = m_weaves[chair][index];
    w = {};
    w.weaveKind = kGang;
    w.centreCard = card;
    w.exposed = 0;
    w.provideUser = chair;
    m_weaveCount[chair] = static_cast<uint8_t>(index + 1);
    SetUserWeaveCardTemp(chair);
    uint8_t tiles[4];
    AnGangTiles(card, tiles);
    uint8_t& count = m_handCount[chair];
    if (IsMyselfChair(chair)) {
        // All or nothing: a hand without the four keeps its tiles and count.
        if (count >= 4 && mahjong::tiles::RemoveCard(m_ownHand, count, tiles, 4)) {
            std::memset(m_ownHand + count - 4, 0, 4);
            count = static_cast<uint8_t>(count - 4);
            LogicSortByMagic(m_ownHand, count);
            RecountOwnHand();
        }
        SetMeHandCardUI(m_ownHand, count);
    } else {
        count = static_cast<uint8_t>(count >= 4 ? count - 4 : 0);
        SetOtherHandCardUI(chair, count);
    }
    return true;
}

void FirstSceneBase::SendAnGangAnswer(uint8_t code, uint8_t card) {
    HideOperateMenu();
    CloseAllClock();
    if (m_ownTrustee) return;
    OperateAnGang answer{code, card};
    SendData(9, &answer, sizeof answer);
}

bool FirstSceneBase::OnSubAnGangResult(const void* data, uint16_t size) {
    AnGangResult r;
    if (!ReadAnGangResult(data, size, Shape(), r)) return false;
    m_gameStatus = GS_MJ_FLOWER;
    if (r.code == kGang) {
        const bool fits = r.card != 0 && SetWeaveCardAnGang(r.chair, r.card, r.weaveIndex);
        ASSERT_MJ(fits);
        PlayOperateAnimation(r.chair, kGang, false);
    }
    CloseAllClock();
    return true;
}

bool FirstSceneBase::OnSubFillCard(const void* data, uint16_t size) {
    FillCard r;
    if (!ReadFillCard(data, size, Shape(), r)) return false;
    if (m_handCount[r.chair] >= m_settings.handSlots) return false;
    HideOperateMenu();
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    const uint8_t count = ++m_handCount[r.chair];
    if (!IsMyselfChair(r.chair)) {
        SetOtherHandCardUI(r.chair, count);
        return true;
    }
    if (r.card != 0) {
        m_ownHand[count - 1] = r.card;
        RecountOwnHand();
    }
    SetMeHandCardUI(m_ownHand, count);
    if (r.card != 0 && m_settings.ownDrawBob) PlayOwnDrawBob();
    return true;
}

void FirstSceneBase::SendOperateAnswer(const mjcore::OperateAnswer& answer) {
    // PingYang's concealed gangs before play are answered with their own message.
    if (m_group.extraSubs == ExtraSubs::PingYang && m_anGangOffer.count != 0 && m_gameStatus != GS_MJ_PLAY) {
        const bool gang = (answer.operateCode & kGang) != 0;
        m_anGangOffer = {};
        SendAnGangAnswer(gang ? kGang : 0, gang ? answer.operateCard : 0);
        return;
    }
    MJTableBase::SendOperateAnswer(answer);
}

bool FirstSceneBase::IsEnjoinOutCard(uint8_t card, mjcore::CMD_EnjoinOutItem item) const {
    if (m_group.haidiMarker && (m_haidi != 0 || LogicIsMagic(card))) return true;
    if (m_group.luckySub && m_enjoinOutCard != 0 && card == m_enjoinOutCard) return true;
    return MJTableBase::IsEnjoinOutCard(card, item);
}

void FirstSceneBase::SetFirstMagicCardUI() {
    if (m_goldPanel) {
        const uint8_t magics[2] = {m_magic, m_magic2};
        const bool two = m_group.records.gameStart.magic2 != kAbsent;
        for (int j = 0; j < (two ? 2 : 1); ++j) {
            char name[16];
            std::snprintf(name, sizeof name, two ? "GoldCard%d" : "GoldCard", j);
            gx::Node* gold = TLSeekNodeByName(m_goldPanel, name);
            if (!gold) break;
            if (IsTileByte(magics[j], false)) {
                SetPicture(TLSeekNodeByName(gold, "Card"), CardPicture(magics[j]));
                gold->setVisible(true);
            } else if (!two && m_group.records.gameStart.magic != kAbsent && !m_group.luckySub) {
                gold->setVisible(false);
            }
        }
        m_goldPanel->setOpacity(255);
        m_goldPanel->setVisible(true);
    }
    Show(m_allCard, false);
}

} // namespace mjf

namespace mjf {

// ---------------------------------------------------------------------------------------------------
// Entry and reconnection

bool FirstSceneBase::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    m_gameStatus = status;
    if (status == GS_MJ_FREE) return RestoreFree(data, size, looker);
    if (PhaseOf(status) == mjcore::Phase::Other) return true;
    return RestoreHand(status, data, size, looker);
}

bool FirstSceneBase::RestoreFree(const void* data, uint16_t size, bool looker) {
    // RerUdo's free record holds the base-score switch only.
    const uint16_t need = m_group.luckySub ? 1 : 2;
    if (!data || size < need) return false;
    // The hand may have ended while the link was down: the table is a free one, as a fresh table is.
    ResetTable();
    const auto* p = static_cast<const uint8_t*>(data);
    m_showBaseScore = p[0];
    if (!m_group.luckySub) m_showRoundWind = p[1];
    SetBaseScoreUI();
    if (m_group.testPanel) UpdateTestSatus();
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (looker || IsLookon() || !me || me->cbUserStatus == US_READY) return true;
    if (m_btnReady) m_btnReady->setVisible(true);
    // Before the configuration no ready time is known: a clock of none would send the player out at once.
    if (m_readyTime != 0) SetGameClock(me->wChairID, CLOCK_READY, m_readyTime);
    return true;
}

} // namespace mjf
