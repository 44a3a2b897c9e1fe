/*
 * Turns the server's main-200 messages into changes of the table state and its drawing.
 * OnSocketRead picks a handler by sub; the handler reads its record into a local copy first, so a
 * refused one returns false before any state moves. A hand runs from dice through the deal and
 * flower replacement to play, where draws, discards, offers and their results alternate. The
 * handlers share the chair on turn, the hands and the discard in the air (m_outCardChair,
 * m_outCard), which a later message either sends to the discards or clears as taken. Records whose
 * size depends on the hand are widened and passed to an Apply function.
 */
#include "games/mahjong/template/mj_scene.h"

#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjt {
namespace {

using mjcore::ASSERT_MJ;

// The low five bits of an operate code are its weave kind and the higher bits are dropped: 0x28
// leaves 0x08, a peng. A code with none of the five leaves 0 and lays no weave.
constexpr uint8_t kWeaveMask = 0x1F;
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;

} // namespace

MJSceneBase::MJSceneBase(const MJSceneSettings& settings) : MJTableBase(settings) {}

MJSceneBase::MJSceneBase(const MJSceneSettings& settings, uint16_t players) : MJTableBase(settings, players) {}

// ---------------------------------------------------------------------------------------------------
// Dispatch

bool MJSceneBase::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // False means a refused record, so a message of another main counts as handled and leaves the
    // table alone.
    if (main != kMain) return true;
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
        return true;
    case SUB_S_TRUSTEE:
        return OnSubTrustee(data, size);
    case SUB_S_OPERATE_CANCEL:
        return OnSubOperateCancel(data, size);
    case SUB_S_HISTORY_SCORE:
        return OnSubHistoryScore(data, size);
    case SUB_S_LEFT_COUNT:
        return OnSubLeftCount(data, size);
    case SUB_S_ENTER_BAO:
        return OnSubGameEnterBao(data, size);
    case SUB_S_REPLACE_CARD:
        return OnSubReplaceCard(data, size);
    case SUB_S_TEST_CONTROL:
        return ForwardTestReturn(data, size);
    default:
        // An unknown sub trips the assertion but still returns true, so it is not treated as a
        // refused record.
        ASSERT_MJ(false);
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Play messages

bool MJSceneBase::OnSubGameConfig(const void* data, uint16_t size) {
    MJ_CMD_S_GameConfig r;
    if (!ReadGameConfig(data, size, r)) return false;
    // The whole record stays available through Config(); the members below are the working copies,
    // such as m_discardTime for turn clocks and m_operateTime for offers.
    m_config = r;
    m_baseScore = r.baseScore;
    m_readyTime = r.readyTime;
    m_resultTime = r.resultTime;
    m_discardTime = r.discardTime;
    m_operateTime = r.operateTime;
    m_testSwitch = r.testSwitch;
    return true;
}

bool MJSceneBase::OnSubGameStart(const void* data, uint16_t size) {
    MJ_CMD_S_GameStart r;
    if (!ReadGameStart(data, size, m_playerCount, r)) return false;
    // The ready clock of a free table too, when the start comes without the own ready.
    ResetTable();
    // Takes down what OnSubGameEnterBao put up in an earlier hand.
    SetShengZhangUI(false);
    m_gameStatus = GS_MJ_DICE;
    ASSERT_MJ(m_myChair != kNoChair);
    // Nobody is on turn while the dice roll; ApplyStartOut names the first chair.
    m_currentChair = kNoChair;
    m_bankerChair = r.bankerChair;
    m_bankerViewChair = SwitchViewChairID(r.bankerChair);
    m_baseScore = r.baseScore;
    m_taskNumber = r.taskNumber;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;

    PlayDiceSequence(r.twoThrows != 0);
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    // Whether the round wind shows is the snapshot's word; the start only brings its value.
    SetQuanfengUI(m_showRoundWind != 0);
    UpdateTestSatus();
    return true;
}

bool MJSceneBase::OnSubStartSend(const void* data, uint16_t size) {
    MJ_CMD_S_StartSend r;
    if (!(IsLookon() ? ReadWatchedStartSend(data, size, r) : ReadStartSend(data, size, r))) return false;
    return ApplyStartSend(Widen(r));
}

// Works in slots of the game's hand: with 14 slots, 13 tiles stand and the banker holds one more.
// The other chairs' counts are worked out from that rule, as the record carries only the own
// tiles.
bool MJSceneBase::ApplyStartSend(const MJ_WideStartSend& r) {
    const int standing = m_settings.handSlots - 1;
    m_gameStatus = GS_MJ_DEAL;
    // The deal may arrive while the dice are still running, so their action is stopped first.
    stopActionByTag(TAG_DICE);
    SetUserBankerFlag();
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    std::memcpy(m_ownHand, r.cards, r.count);
    // Sorts at most the standing tiles. A banker's 14 tiles are sorted over the first 13, and the
    // last stays at the end as the drawn one.
    LogicSortCard(m_ownHand, r.count < standing ? r.count : static_cast<uint8_t>(standing));
    for (uint16_t c = 0; c < m_playerCount; ++c)
        m_handCount[c] = static_cast<uint8_t>(c == m_bankerChair ? standing + 1 : standing);
    // The own count comes from the record, not from the rule above. The range check keeps an unset
    // chair (0xFFFF) from indexing the array.
    if (m_myChair < kChairs) m_handCount[m_myChair] = r.count;
    RecountOwnHand();
    std::memset(m_dealtHand, 0, sizeof m_dealtHand);
    // Unlike m_ownHand, this copy keeps the tiles in the order they were sent.
    std::memcpy(m_dealtHand, r.cards, sizeof r.cards);
    // The 1 is the banker's extra tile. A 144-tile deck with 14 hand slots and four players leaves
    // 144 - 1 - 13 * 4 = 91.
    m_leftCount = static_cast<uint8_t>(m_settings.deckSize - 1 - standing * m_playerCount);
    StartDealAnimation();
    return true;
}

bool MJSceneBase::OnSubReplaceCard(const void* data, uint16_t size) {
    MJ_CMD_S_ReplaceCard r;
    if (!ReadReplaceCard(data, size, m_playerCount, r)) return false;
    // A chair whose flower row is full has no place for another; the server is out of step.
    if (m_flowerCount[r.chair] >= m_settings.flowerSlots) return false;
    m_gameStatus = GS_MJ_FLOWER;
    m_flowerChair = r.chair;
    m_currentChair = kNoChair;
    if (IsMyselfChair(r.chair)) {
        const uint8_t own = m_handCount[r.chair];
        // The replacement goes into the last slot of the hand, so the count stays the same. If the
        // flower is not found, the own hand is left as it was, yet the flower still joins the row
        // below.
        if (own > 0 && mahjong::tiles::RemoveCard(m_ownHand, own, r.flower)) {
            m_ownHand[own - 1] = r.replacement;
            RecountOwnHand();
        }
    }
    m_flowers[r.chair][m_flowerCount[r.chair]++] = r.flower;
    if (IsMyselfChair(r.chair)) SetMeHandCardUI(m_ownHand, m_handCount[r.chair]);
    SetFlowerCardUI(r.chair, m_flowers[r.chair], m_flowerCount[r.chair], true);
    PlayBuhuaUI(r.chair, r.voice != 0);
    // Each replacement uses up one wall tile; the count stops at zero.
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    return true;
}

bool MJSceneBase::OnSubStartOut(const void* data, uint16_t size) {
    MJ_CMD_S_StartOut r;
    if (!ReadStartOut(data, size, m_playerCount, r)) return false;
    return ApplyStartOut(Widen(r));
}

// Opens play with the server's own counts, tiles and flowers, which overwrite what the deal and
// the flower replacements worked out locally.
bool MJSceneBase::ApplyStartOut(const MJ_WideStartOut& r) {
    m_gameStatus = GS_MJ_PLAY;
    EndDealForPlay();
    SetMagicCardUI(MagicCard(), false);
    ASSERT_MJ(r.currentChair == m_bankerChair);
    m_currentChair = r.currentChair;
    std::memcpy(m_handCount, r.handCount, sizeof m_handCount);
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    if (m_myChair < kChairs) std::memcpy(m_ownHand, r.ownHand, m_handCount[m_myChair]);
    RecountOwnHand();
    std::memcpy(m_flowerCount, r.flowerCount, sizeof m_flowerCount);
    for (int c = 0; c < kChairs; ++c) {
        // Only the game's flowerSlots entries are copied, so the row is cleared first to leave no
        // old tile behind them.
        std::memset(m_flowers[c], 0, sizeof m_flowers[c]);
        std::memcpy(m_flowers[c], r.flowers[c], m_settings.flowerSlots);
    }
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (IsMyselfChair(c))
            SetMeHandCardUI(m_ownHand, m_handCount[c]);
        else
            SetOtherHandCardUI(c, m_handCount[c]);
        SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
    }
    // The opening chair has a full hand, and its last slot (13 of 0 to 13 in a 14-slot game)
    // counts as the tile just drawn.
    if (IsMyselfChair(m_currentChair)) m_lastDrawnCard = m_ownHand[m_settings.handSlots - 1];
    SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
    UpdateTouchForTurn();
    return true;
}

bool MJSceneBase::OnSubOutCard(const void* data, uint16_t size) {
    MJ_CMD_S_OutCard r;
    if (!ReadOutCard(data, size, m_playerCount, r)) return false;
    // A chair with no standing tile cannot discard: the hand counts would wrap.
    if (m_handCount[r.chair] == 0) return false;
    // Kept before the overwrite below: no chair here means no discard was already out, which
    // decides further down where the own tile starts its flight.
    const uint16_t previous = m_outCardChair;
    m_currentChair = kNoChair;
    CloseAllClock();
    m_outCardChair = r.chair;
    m_outCard = r.card;
    ASSERT_MJ(r.slot < m_settings.handSlots);
    // A slot beyond the hand falls back to the last one: 20 in a 14-slot game becomes 13.
    const uint8_t slot = r.slot < m_settings.handSlots ? r.slot : static_cast<uint8_t>(m_settings.handSlots - 1);
    if (!IsMyselfChair(r.chair)) {
        // Only another chair's count goes down here; an own discard goes on to OnSetOutCard.
        --m_handCount[r.chair];
        SetOtherHandCardUI(r.chair, m_handCount[r.chair]);
        LogicOutCardRecord(r.card);
        SetUserPlayingCard(r.chair, r.card, slot);
        return true;
    }
    // The enjoined item set when the own player took a tile holds only until the own next discard.
    m_enjoinItem = {};
    SetTouchCardEnable(false);
    HideOperateMenu();
    // A discard the own touch did not send (the server played for the player) flies from its slot.
    if (previous == kNoChair || m_ownTrustee) PlaceOwnPlayedTileAtSlot(slot);
    OnSetOutCard(r.card, slot);
    return true;
}

bool MJSceneBase::OnSubSendCard(const void* data, uint16_t size) {
    MJ_CMD_S_SendCard r;
    if (!ReadSendCardUpTo(data, size, m_playerCount, m_settings.handSlots, r)) return false;
    const bool flower = r.flowerChair != kNoChair;
    // Checked before the first assignment, so that a full flower row refuses the draw with nothing
    // changed.
    if (flower && m_flowerCount[r.flowerChair] >= m_settings.flowerSlots) return false;
    m_currentChair = r.currentChair;
    m_flowerChair = r.flowerChair;
    m_ownTurnAnswer = r.ownTurnAnswer;
    // A draw while a discard is still in the air means nobody took it, so it goes to the discards
    // now. A taken tile was already cleared by OnSubOperateResult and is not put down here.
    if (m_outCardChair != kNoChair && m_outCard != 0) MoveOutCardToDiscards(m_outCardChair, m_outCard);
    HideOperateMenu();
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    // A drawn flower goes straight to the chair's row: the hand count stays, no turn clock starts
    // and touch is off.
    if (flower) {
        m_flowers[r.flowerChair][m_flowerCount[r.flowerChair]++] = r.card;
        SetFlowerCardUI(r.flowerChair, m_flowers[r.flowerChair], m_flowerCount[r.flowerChair], true);
        PlayBuhuaUI(r.flowerChair, true);
        SetTouchCardEnable(false);
        return true;
    }
    m_handCount[r.currentChair] = r.handCount;
    // The new tile belongs in the last counted slot, so a count of 14 writes index 13. A zero card
    // or a zero count leaves the tiles alone; the count guard also prevents an index of -1.
    if (IsMyselfChair(r.currentChair) && r.card != 0 && r.handCount > 0) {
        m_ownHand[r.handCount - 1] = r.card;
        m_lastDrawnCard = r.card;
        RecountOwnHand();
    }
    if (IsMyselfChair(r.currentChair)) {
        SetMeHandCardUI(m_ownHand, m_handCount[r.currentChair]);
        if (r.card != 0 && m_settings.ownDrawBob) PlayOwnDrawBob();
    } else {
        SetOtherHandCardUI(r.currentChair, m_handCount[r.currentChair]);
    }
    UpdateTouchForTurn();
    SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
    return true;
}

bool MJSceneBase::OnSubOperateNotify(const void* data, uint16_t size) {
    MJ_CMD_S_OperateNotify r;
    if (!ReadOperateNotify(data, size, m_playerCount, r)) return false;
    // Stored before the early returns, so the chair to resume is known even when no offer is
    // shown, as under trustee or with an empty mask.
    m_currentChair = r.resumeChair;
    if (m_ownTrustee) return true;
    if (r.operateMask == 0) return true;
    m_offerMask = r.operateMask;
    m_offerCard = r.operateCard;
    m_offerTai = r.taiCount;
    ShowOperateNotify(r.operateMask, r.operateCard, r.taiCount);
    // The offer's clock runs on the own seat with the operate time, whichever chair resumes.
    SetGameClock(m_myChair, CLOCK_TURN, m_operateTime);
    return true;
}

// Lays the weave, if the code holds one, then closes the offer and the discard whether or not a
// weave was laid.
bool MJSceneBase::OnSubOperateResult(const void* data, uint16_t size) {
    MJ_CMD_S_OperateResult r;
    if (!ReadOperateResult(data, size, m_playerCount, r)) return false;
    CloseAllClock();
    const uint16_t op = r.operateChair;
    const uint8_t kind = r.operateCode & kWeaveMask;
    if (kind != 0) {
        const bool gang = kind == kGang;
        // After a chi or peng the taker must discard and is on turn. After a gang nobody is, so no
        // turn clock starts at the end of this handler.
        m_currentChair = gang ? kNoChair : op;
        // A weave slot past the next free one, beyond the chair's weaves, or an upgrade of anything but
        // a peng of the same tile is reported; the weave is left out and the rest of the result stands.
        bool fits = r.weaveIndex <= m_weaveCount[op] && r.weaveIndex < m_settings.weaveSlots;
        ASSERT_MJ(fits);
        bool isNew = true;
        uint16_t provider = r.provideChair;
        // An index below the count names a weave already laid, so a gang there upgrades it. With
        // two weaves, index 1 upgrades the second, index 2 lays a third and index 3 does not fit.
        if (fits && gang && r.weaveIndex < m_weaveCount[op]) {
            const WeaveItem& old = m_weaves[op][r.weaveIndex];
            fits = old.weaveKind == kPeng && old.centreCard == r.operateCard;
            ASSERT_MJ(fits);
            provider = old.provideUser;
            isNew = false;
        }
        if (fits) {
            // Only a tile taken from another chair sets the enjoined item; a gang from the own
            // hand does not.
            if (op != r.provideChair && IsMyselfChair(op)) m_enjoinItem = {r.operateCode, r.operateCard};
            // An added gang is as open as the peng it grows from: its provider is the peng's.
            const bool exposed = !gang || op != provider;
            // Chair 2 making a gang of its own tiles has itself as provider, so the weave is
            // concealed. If it grows from a peng fed by chair 1, the provider is 1 and it stays
            // exposed.
            SetWeaveCard(op, r.weaveIndex, kind, r.operateCard, provider, exposed, isNew);
            PlayOperateAnimation(op, kind, exposed);
        }
    }
    // Without this the next draw would move a tile that was just taken to the discards.
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    // Tests the whole code, not only the weave bits, so an operation that lays no weave also hides
    // the played tile when another chair provided it.
    if (r.operateCode != 0 && r.provideChair != op) HidePlayedTile(r.provideChair);
    UpdateTouchForTurn();
    if (m_currentChair != kNoChair) SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime);
    return true;
}

bool MJSceneBase::OnSubTrustee(const void* data, uint16_t size) {
    MJ_CMD_S_Trustee r;
    if (!ReadTrustee(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r);
    SetUserTrustee(r.chair, r.on != 0);
    return true;
}

bool MJSceneBase::OnSubOperateCancel(const void* data, uint16_t size) {
    MJ_CMD_S_OperateCancel r;
    if (!ReadOperateCancel(data, size, m_playerCount, r)) return false;
    // Only a zero flag settles the discard in the air; any other flag, or no such discard, changes
    // nothing.
    if (r.flag == 0 && m_outCardChair != kNoChair && m_outCard != 0) {
        ASSERT_MJ(r.chair == m_outCardChair && r.card == m_outCard);
        MoveOutCardToDiscards(r.chair, r.card);
        m_lastDiscardChair = r.chair;
    }
    return true;
}

bool MJSceneBase::OnSubHistoryScore(const void* data, uint16_t size) {
    MJ_CMD_S_HistoryScore r;
    if (!ReadHistoryScore(data, size, r)) return false;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_historyScoreKept[c] = r.kept[c];
        m_historyScoreShown[c] = r.shown[c];
    }
    SetHistoryScoreUI();
    return true;
}

bool MJSceneBase::OnSubLeftCount(const void* data, uint16_t size) {
    uint8_t left = 0;
    if (!ReadLeftCount(data, size, left)) return false;
    // The server's figure replaces the local countdown kept by draws and flower replacements.
    m_leftCount = left;
    UpdateLeftCardCount();
    return true;
}

// The message's arrival is the whole signal; its bytes are not read.
bool MJSceneBase::OnSubGameEnterBao(const void*, uint16_t) {
    SetShengZhangUI(true);
    return true;
}


} // namespace mjt
