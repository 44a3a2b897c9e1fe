/*
 * Keeps the state of a mahjong table and turns room events, button commands and card moves into
 * state changes followed by redraws. State lives at two levels: InitGameData sets what lasts for
 * the whole table and then calls ResetGameData, which clears one hand. Chairs index the state
 * arrays and seats index the nodes, with SwitchViewChairID and its inverse between them. The card
 * moves change the arrays first and draw afterwards, because the drawing calls are fed from those
 * arrays. Nodes may be null, so they are tested before use.
 */
#include "games/mahjong/table/mj_table.h"

#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "games/mahjong/common/mj_tiles.h"

namespace mjcore {
namespace {

constexpr uint8_t kGang = 0x10;

} // namespace

MJTableBase::MJTableBase(const MJTableSettings& settings)
    : MJTableBase(settings, Global().m_ServerConfig.wChairCount) {}

MJTableBase::MJTableBase(const MJTableSettings& settings, uint16_t players) : m_settings(settings) {
    // A server configuration beyond four chairs cannot be drawn or held; the table keeps four.
    m_playerCount = players > kChairs ? static_cast<uint16_t>(kChairs) : players;
    // Must come after the player count is set, since the discard capacity is chosen through
    // WideDiscards(), which reads it. In a constructor the virtual ResetGameExtras reaches only
    // this class's own version, not a derived override.
    InitGameData();
}

MJTableBase::~MJTableBase() = default;

// Sets the values that last longer than a hand, such as the banker, the times and the history
// scores, and leaves the rest to ResetGameData.
void MJTableBase::InitGameData() {
    m_baseScore = 0;
    m_bankerChair = m_bankerViewChair = kNoChair;
    m_myChair = kNoChair;
    m_readyTime = m_settings.defaultReadyTime;
    m_resultTime = m_settings.defaultResultTime;
    m_discardTime = m_settings.defaultDiscardTime;
    m_operateTime = m_settings.defaultOperateTime;
    m_testSwitch = 0;
    m_roundWind = m_roundWindCounter = m_showRoundWind = 0;
    std::memset(m_historyScoreKept, 0, sizeof m_historyScoreKept);
    std::memset(m_historyScoreShown, 0, sizeof m_historyScoreShown);
    m_lookonMaySee = 0;
    m_showBaseScore = 0;
    m_discardCapacity = WideDiscards() ? 46 : 20;
    ResetGameData();
}

// Clears one hand only: the own chair, banker, base score, round wind and history scores stay as
// they are.
void MJTableBase::ResetGameData() {
    m_gameStatus = FreeStatus();
    m_currentChair = m_flowerChair = kNoChair;
    m_taskNumber = 255;
    std::memset(m_dice, 0, sizeof m_dice);
    m_offerMask = m_offerCard = 0;
    m_offerTai = 0;
    m_ownTurnAnswer = 0;
    m_lastDrawnCard = 0;
    std::memset(m_handCount, 0, sizeof m_handCount);
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    std::memset(m_ownHandIndex, 0, sizeof m_ownHandIndex);
    std::memset(m_flowerCount, 0, sizeof m_flowerCount);
    std::memset(m_flowers, 0, sizeof m_flowers);
    std::memset(m_weaveCount, 0, sizeof m_weaveCount);
    for (auto& chair : m_weaves)
        for (MJWeave& w : chair)
            w = MJWeave{};
    m_lastDiscardChair = kNoChair;
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_enjoinItem = {};
    std::memset(m_discardCount, 0, sizeof m_discardCount);
    std::memset(m_discards, 0, sizeof m_discards);
    std::memset(m_huFlags, 0, sizeof m_huFlags);
    m_leftCount = 0;
    m_ownTrustee = 0;
    std::memset(m_trustee, 0, sizeof m_trustee);
    m_touchInProgress = false;
    // Slots count from 0, so -1 stands for no slot.
    m_beganSlot = -1;
    m_selectedSlot = -1;
    m_tapCount = 0;
    m_handAnimating = false;
    m_dealStep = 0;
    SetTouchCardEnable(false);
    ResetGameExtras();
}

// A failed layout load does not stop the later steps; it is only reported in the result, so those
// steps must cope with null nodes.
bool MJTableBase::InitUI() {
    setKeyboardEnabled(true);
    m_gameStatus = FreeStatus();
    m_lookonMaySee = 0;
    const bool loaded = LoadgameUI();
    // The own hand's touches reach the scene behind the table's buttons, which keep theirs.
    setTouchEnabled(true);
    setSwallowsTouches(false);
    LoadSoundConfig();
    ResetGameUI();
    UpdateUserUI();
    PlayBackgroundMusic();
    return loaded;
}

void MJTableBase::onExit() {
    Global().StopBGMusic();
    // The clock hangs on a seat of the layout, which may be kept for the next table: it goes with this one.
    CloseAllClock();
    BaseLayer::onExit();
}

void MJTableBase::ClearGame() {
    // Timers are not only the scene's own schedules: the dice, the deal and the result panel's opening
    // are delayed steps of actions on the scene and its nodes, and none may reach the frame any more.
    cleanup();
    CloseAllClock();
}

// Asks the user record each time, whereas m_myChair is the kept copy that EventUserEnter fills.
uint16_t MJTableBase::GetMeChairID() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : kNoChair;
}

bool MJTableBase::IsLookon() const { return m_frame && m_frame->IsLookonUser(); }

// A player always sees the own hand; a looker does only after updateLookonState has allowed it.
bool MJTableBase::CanUserSeeCard() const { return !IsLookon() || m_lookonMaySee != 0; }

bool MJTableBase::IsFriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

const tagUserInfo* MJTableBase::TableUser(uint16_t chair) const {
    if (chair == kNoChair || chair >= m_playerCount) return nullptr;
    return Global().GetTableUser(chair);
}

// Short tables are spread out on screen. With two players view 1 becomes 2, putting the opponent
// at the top; with three under the template rule view 2 becomes 3, so right and left are filled
// and the top stays empty. With raw the plain view is returned.
uint16_t MJTableBase::SwitchViewChairID(uint16_t chair, bool raw) const {
    if (chair == kNoChair || chair >= m_playerCount) return kNoChair;
    uint16_t seat = Global().SwitchToViewChairID(chair);
    if (seat == kNoChair || seat >= kSeats) return kNoChair;
    if (!raw) {
        if (m_playerCount == 2 && seat == 1)
            seat = 2;
        else if (m_playerCount == 3 && seat == 2 && m_settings.seatRule == SeatRule::Template)
            seat = 3;
    }
    return seat;
}

// Undoes the seat shift before asking for the chair, so the two functions must change together:
// with two players the top seat 2 goes back to view 1.
uint16_t MJTableBase::SwitchViewIDToChairID(uint16_t seat, bool raw) const {
    if (seat >= kSeats) return kNoChair;
    if (!raw) {
        if (m_playerCount == 2 && seat == 2)
            seat = 1;
        else if (m_playerCount == 3 && seat == 3 && m_settings.seatRule == SeatRule::Template)
            seat = 2;
    }
    const uint16_t chair = Global().SwichToRealChairID(seat);
    return chair < m_playerCount ? chair : kNoChair;
}

void MJTableBase::updateLookonState(bool allow) {
    m_lookonMaySee = allow ? 1 : 0;
    if (m_myChair < kChairs) SetMeHandCardUI(m_ownHand, m_handCount[m_myChair]);
}

// Without a frame the message is silently dropped.
void MJTableBase::SendData(uint16_t sub, const void* data, uint16_t size) {
    if (m_frame) m_frame->SendData(kMain, sub, const_cast<void*>(data), size);
}

void MJTableBase::SendFrame(uint16_t main, uint16_t sub) {
    if (m_frame) m_frame->SendData(main, sub, nullptr, 0);
}

// The per-tile counts are derived from m_ownHand, so this has to run after every change to the
// hand or its count.
void MJTableBase::RecountOwnHand() {
    const uint8_t own = m_myChair < kChairs ? m_handCount[m_myChair] : 0;
    mahjong::tiles::SwitchToCardIndex(m_ownHand, own, m_ownHandIndex, false);
}

void MJTableBase::UpdateTouchForTurn() {
    // While the server plays for the player, touch stays as SetUserTrustee left it, which is off.
    if (m_ownTrustee) return;
    SetTouchCardEnable(IsMyselfChair(m_currentChair));
}

// Takes the played tile out of the own hand and starts its animation. It needs a valid own chair
// and at least one tile in hand, as own - 1 serves as an index.
void MJTableBase::OnSetOutCard(uint8_t card, uint8_t slot) {
    const uint8_t own = m_handCount[m_myChair];
    m_handAnimating = true;
    // Read before the sort, which may move the tile at the end elsewhere; the animation needs it
    // as it stood.
    const uint8_t last = own > 0 ? m_ownHand[own - 1] : 0;
    if (m_settings.discardSortsMagicFirst)
        LogicSortByMagic(m_ownHand, own);
    else
        LogicSortCard(m_ownHand, own);
    mahjong::tiles::RemoveCard(m_ownHand, own, card);
    m_handCount[m_myChair] = static_cast<uint8_t>(own - 1);
    // The freed last place is zeroed: from a hand of 14 the count becomes 13 and index 13 is
    // cleared.
    m_ownHand[own - 1] = 0;
    RecountOwnHand();
    LogicOutCardRecord(card);
    m_selectedSlot = -1;
    ResetHandCardUI();
    if (gx::Node* played = slot < m_settings.handSlots ? m_handSlot[0][slot] : nullptr) played->setVisible(false);
    if (m_handCardMove) m_handCardMove->setVisible(false);
    PlayOutCardUI(slot, card, last);
    SetUserPlayingCard(m_myChair, card, slot);
}

// Ends the discard in play and adds it to the chair's pile. A full pile takes no more tiles, yet
// the played tile is still cleared; with a chair out of range only the state changes and nothing
// is drawn.
void MJTableBase::MoveOutCardToDiscards(uint16_t chair, uint8_t card) {
    if (chair < kChairs && m_discardCount[chair] < kMaxDiscards)
        m_discards[chair][m_discardCount[chair]++] = card;
    m_lastDiscardChair = chair;
    m_outCardChair = kNoChair;
    m_outCard = 0;
    if (chair >= kChairs) return;
    // The newest tile stays hidden until the played tile lands on it, under the marker.
    SetDiscardCardUI(chair, m_discards[chair], m_discardCount[chair], true);
    PlayPlayingCardToDiscardCard(chair, m_discardCount[chair]);
    // The other piles are shown without the marker, so it does not linger at an earlier discard.
    for (uint16_t c = 0; c < m_playerCount; ++c)
        if (c != chair) ShowDiscardCard(c, m_discardCount[c], false);
}

void MJTableBase::DrawHands(bool markMagic) {
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (IsMyselfChair(c))
            SetMeHandCardUI(m_ownHand, m_handCount[c], markMagic);
        else
            SetOtherHandCardUI(c, m_handCount[c]);
    }
}

// With isNew the weave is written at index and the weave count becomes index + 1. Otherwise an
// existing peng turns into a gang: only its kind changes, its provider and the weave count stay,
// and one tile leaves the hand.
void MJTableBase::SetWeaveCard(uint16_t chair, uint8_t index, uint8_t code, uint8_t card, uint16_t provider,
                               bool exposed, bool isNew) {
    uint8_t tiles[4] = {};
    uint8_t take = 0;
    if (isNew) {
        MJWeave& w = m_weaves[chair][index];
        w.weaveKind = code;
        w.centreCard = card;
        w.exposed = exposed ? 1 : 0;
        w.provideUser = provider;
        m_weaveCount[chair] = static_cast<uint8_t>(index + 1);
        // A concealed gang comes wholly from the hand, so no tile is dropped from the list; other
        // new weaves leave out the one taken from another player.
        const bool concealedGang = code == kGang && !exposed;
        take = LogicWeaveCard(code, card, tiles, !concealedGang);
    } else {
        m_weaves[chair][index].weaveKind = code;
        tiles[0] = card;
        take = 1;
    }
    uint8_t& count = m_handCount[chair];
    // Keeps the unsigned count from wrapping below zero.
    if (take > count) take = count;
    if (IsMyselfChair(chair)) {
        // All or nothing: a hand that does not hold the weave's tiles keeps its tiles and count.
        if (mahjong::tiles::RemoveCard(m_ownHand, count, tiles, take)) {
            // The places freed at the end are zeroed: with 14 tiles and 3 taken, indices 11 to 13.
            std::memset(m_ownHand + count - take, 0, take);
            count = static_cast<uint8_t>(count - take);
        }
        if (m_settings.weaveSortsMagicFirst)
            LogicSortByMagic(m_ownHand, count);
        else
            LogicSortCard(m_ownHand, count);
        RecountOwnHand();
        SetMeHandCardUI(m_ownHand, count);
    } else {
        // For the other seats only a number of tiles is known here, so there is nothing to search
        // or sort.
        count = static_cast<uint8_t>(count - take);
        SetOtherHandCardUI(chair, count);
    }
    SetUserWeaveCardTemp(chair);
}

void MJTableBase::SetUserTrustee(uint16_t chair, bool on) {
    if (chair >= m_playerCount) return;
    m_trustee[chair] = on;
    // A looker shares the chair but does not play it, so the own flag and panel stay untouched.
    if (IsMyselfChair(chair) && !IsLookon()) {
        m_ownTrustee = on ? 1 : 0;
        if (m_trusteePanel) m_trusteePanel->setVisible(on);
    }
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat != kNoChair) SetTrusteeMark(seat, on);
    if (on) {
        if (IsMyselfChair(chair)) SetTouchCardEnable(false);
    } else {
        // Runs when any chair's trustee ends, so the own flag is tested too: another player's
        // return must not re-enable discarding while the own trustee is on.
        SetTouchCardEnable(IsMyselfChair(m_currentChair) && !m_ownTrustee);
    }
}

void MJTableBase::EventUserEnter(int chair) {
    if (chair < 0 || chair >= m_playerCount) return;
    const auto c = static_cast<uint16_t>(chair);
    const tagUserInfo* user = TableUser(c);
    if (!user) return;
    // InitGameData leaves the own chair unset; it is learned here, when the own user enters.
    if (c == GetMeChairID()) m_myChair = c;
    const uint16_t seat = SwitchViewChairID(c);
    if (seat == kNoChair) return;
    SetSeatUser(c);
    if (seat == 0) {
        if (user->cbUserStatus == US_READY) CloseAllClock();
        if (m_btnReady) m_btnReady->setVisible(false);
    }
}

void MJTableBase::EventUserLeave(int chair) {
    if (chair < 0 || chair >= m_playerCount) return;
    const uint16_t seat = SwitchViewChairID(static_cast<uint16_t>(chair));
    if (seat == kNoChair) return;
    for (gx::Node* n : {m_bankerFlag[seat], m_readyFlag[seat], m_face[seat], m_name[seat], m_score[seat]})
        if (n) n->setVisible(false);
    if (m_invite[seat]) m_invite[seat]->setVisible(true);
}

void MJTableBase::EventUserReady(int chair, bool ready) {
    if (chair < 0 || chair >= m_playerCount) return;
    const uint16_t seat = SwitchViewChairID(static_cast<uint16_t>(chair));
    if (seat == kNoChair) return;
    if (m_readyFlag[seat]) m_readyFlag[seat]->setVisible(ready);
    if (seat == 0) {
        CloseAllClock();
        if (m_btnReady) m_btnReady->setVisible(false);
    }
    // A looker cannot press ready, as onButtonCmd refuses it, so the watched player's ready clears
    // the old hand from view.
    if (chair == m_myChair && IsLookon()) {
        ResetGameUI();
        StopResultCountdown();
    }
}

void MJTableBase::EventUpdateUserScore(int chair) {
    // In a friend room the seats carry the running scores, which a user score must not overwrite.
    if (IsFriendRoom() || chair < 0 || chair >= m_playerCount) return;
    const auto c = static_cast<uint16_t>(chair);
    const tagUserInfo* user = TableUser(c);
    const uint16_t seat = SwitchViewChairID(c);
    if (user && seat != kNoChair) SetSeatScore(seat, *user, c);
}

// A looker may only go back; the other commands are ignored for one.
void MJTableBase::onButtonCmd(int command) {
    const bool looker = IsLookon();
    switch (command) {
    case CMD_READY: {
        const tagUserInfo* me = Global().GetMyUserInfo();
        // A user already at US_READY or beyond sends nothing, so a second press has no effect.
        if (looker || !me || me->cbUserStatus >= US_READY) return;
        CloseAllClock();
        ResetGameUI();
        StopResultCountdown();
        SendFrame(100, 2);
        return;
    }
    case CMD_CHANGE_TABLE:
        if (looker) return;
        CloseAllClock();
        // Unlike ready, which clears only the views here, changing tables also drops the hand's
        // state.
        ResetGameData();
        ResetGameUI();
        StopResultCountdown();
        if (m_frame) m_frame->SendSitDown(kNoChair, kNoChair, nullptr);
        return;
    case CMD_GO_BACK:
        StopResultCountdown();
        if (m_frame) m_frame->ExitGame(false);
        return;
    case CMD_CANCEL_TRUSTEE:
        if (looker) return;
        SendUserTrustee(false);
        // Applied at once, without waiting for the server's answer.
        SetUserTrustee(m_myChair, false);
        return;
    default:
        return;
    }
}

// The first entry with this status wins; a status the table does not list is Phase::Other.
Phase MJTableBase::PhaseOf(uint8_t status) const {
    for (uint8_t i = 0; i < m_settings.statusCount; ++i)
        if (m_settings.statuses[i].status == status) return m_settings.statuses[i].phase;
    return Phase::Other;
}

// The reverse lookup of PhaseOf: the first status listed as free, or 0 when none is.
uint8_t MJTableBase::FreeStatus() const {
    for (uint8_t i = 0; i < m_settings.statusCount; ++i)
        if (m_settings.statuses[i].phase == Phase::Free) return m_settings.statuses[i].status;
    return 0;
}

void MJTableBase::SendOperateAnswer(const OperateAnswer& answer) {
    // The record goes out as its raw bytes, so its layout in memory is the message format.
    SendData(m_settings.clientSubs.operateCard, &answer, sizeof answer);
}

} // namespace mjcore
