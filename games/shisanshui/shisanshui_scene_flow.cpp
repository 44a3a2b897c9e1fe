// What the table does with each game message and with the scene record of an entry or reconnection:
// the deal and its animation, the arranging phase, the players' sent arrangements, the configuration,
// the hand-type names, the seat totals and the round reset.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_poker.h"
#include "games/shisanshui/shisanshui_scene.h"

using namespace shisanshui;

namespace {

constexpr const char* kDealSound = "Game/COM_Shisanshui/Common/dispathCard.mp3";
constexpr const char* kSortByValue = "Game/COM_Shisanshui/res/ssz-an-hs.png";
constexpr const char* kModeManual = "Game/COM_Shisanshui/res/ssz-an-zdbp.png";
constexpr float kDealStep = 0.1f;
const gx::Vec2 kDealTarget[4] = {{420, -295}, {-290, 105}, {679, 370}, {1100, 105}};
const uint8_t kBacks[13] = {};

} // namespace

// Messages of another main command and unknown sub commands count as handled. False comes back
// only for a trustee record that cannot be read; the other handlers ignore a bad record and return
// true.
bool ShisanshuiScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != kMainGame) return true;
    switch (sub) {
    case SUB_S_DEAL_CARD:
        return OnSubDispatchCard(data, size);
    case SUB_S_SHOW_CARD:
        return OnSubShowCard(data, size);
    case SUB_S_ROUND_RESET:
        OnRoundReset();
        return true;
    case SUB_S_TRUSTEE:
        return OnSubSetTrustee(data, size);
    case SUB_S_BEGIN_BAIPAI:
        return OnSubBeginBaipai(data, size);
    case SUB_S_BAIPAI_FINISH:
        return OnSubBaipaiFinish(data, size);
    case SUB_S_COMPARE_CARD:
        return OnSubCompareCard(data, size);
    case SUB_S_CONFIG:
        OnSubConfig(data, size);
        return true;
    case SUB_S_CARD_TYPE_NAME:
        OnSubCardTypeName(data, size);
        return true;
    case SUB_S_TOTAL_SCORE:
        OnSubTotalScore(data, size);
        return true;
    case SUB_S_LEAVE:
        if (m_pGameFrameUI) m_pGameFrameUI->ExitGame(false);
        return true;
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// The deal

bool ShisanshuiScene::OnSubDispatchCard(void* data, unsigned short size) {
    CMD_S_SSS_DealCard deal;
    if (!ReadDealCard(data, size, deal)) return true;
    Show(m_pBtnReady, false);
    KillGameTimer(0);
    m_cbGameStatus = kStatusDealing;
    std::memcpy(m_cbPlayStatus, deal.cbPlayStatus, sizeof m_cbPlayStatus);
    m_dwPlayerCount = deal.dwPlayerCount;
    m_bHaveSpecial = deal.bSpecial;
    // All three copies start in dealt order. OnSubBeginBaipai later sorts the first two and leaves
    // m_cbAnalyseCard as it is.
    std::memcpy(m_cbHandCard, deal.cbCardData, 13);
    std::memcpy(m_cbAllCard, deal.cbCardData, 13);
    std::memcpy(m_cbAnalyseCard, deal.cbCardData, 13);
    // DispatchDeliver counts these up card by card, so they must start at zero for each deal.
    std::memset(m_cbHandCount, 0, sizeof m_cbHandCount);
    if (m_pAtlasCell) {
        Show(m_pAtlasCell->getParent(), true);
        m_pAtlasCell->setString(i2str(deal.lCellScore));
    }
    gx::Node* pile = m_DispatchCardCtrl.GetLayout();
    uint8_t backs[52] = {};
    m_DispatchCardCtrl.SetCardDate(backs, 52);
    Show(pile, true);
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (Plays(c) && v != kNoView) Show(m_HandCardCtrl[v].GetLayout(), true);
    }
    m_wDispatchCount = 1;
    m_wDispatchChair = deal.wFirstChair;
    const int steps = DealSteps();
    // Without a pile or without players there is nothing to animate. The hands stay empty until
    // the arranging phase fills them.
    if (!pile || steps == 0) return true;
    pile->stopAllActions();
    // One sequence, so each delivery (and the chair walk) comes before the next card flies.
    std::vector<gx::FiniteTimeAction*> timeline;
    // A step launches a card, waits out its flight of 0.1 s and then delivers it. Four players
    // make 52 steps, about 5.2 seconds.
    for (int step = 1; step <= steps; ++step) {
        timeline.push_back(gx::CallFunc::create([this, step] { DispatchStep(step); }));
        timeline.push_back(gx::DelayTime::create(kDealStep));
        timeline.push_back(gx::CallFunc::create([this, step] { DispatchDeliver(step); }));
    }
    pile->runAction(gx::Sequence::create(timeline));
    return true;
}

// Thirteen cards a player, and never more players than the table has seats: the pile holds 52.
int ShisanshuiScene::DealSteps() const {
    // Two players give 26 steps. The count is capped before it is multiplied, so a record claiming
    // 9 players gives 52 and a huge value cannot overflow the int.
    return 13 * static_cast<int>(std::min<uint32_t>(m_dwPlayerCount, shisanshui::kChairs));
}

void ShisanshuiScene::DispatchStep(int step) {
    // The view is kept in a member because DispatchDeliver, which runs after the flight, must put
    // the card at the same seat.
    m_wDispatchView = ViewOf(m_wDispatchChair);
    const uint16_t v = m_wDispatchView;
    if (v == kNoView) return;
    Global().PlayGameSound(kDealSound);
    if (m_cbGameStatus != kStatusDealing) {
        StopDispatch();
        return;
    }
    // Cards leave from the end of the pile: step 1 takes index 51 and step 52 takes index 0.
    const int index = 52 - step;
    if (ShisanShuiPoker* card = m_DispatchCardCtrl.GetCard(index)) {
        // The flying card removes itself at the end of its action, so the pile must let go of the
        // pointer first; otherwise a later SetCardDate could reach a card that is gone.
        m_DispatchCardCtrl.m_pCards[index] = nullptr;
        card->runAction(
            gx::Sequence::create(gx::Spawn::create(gx::ScaleTo::create(kDealStep, v == 0 ? 0.5f : 0.3f),
                                                   gx::MoveTo::create(kDealStep, kDealTarget[v])),
                                 gx::RemoveSelf::create()));
    }
}

// Adds the card that has just landed to its seat, picks the chair for the next one and ends the
// deal after the last step.
void ShisanshuiScene::DispatchDeliver(int step) {
    // A card in flight when the deal ended (the table laid anew, the arranging begun) is not delivered.
    if (m_cbGameStatus != kStatusDealing) return;
    const uint16_t v = m_wDispatchView;
    if (v == kNoView) {
        // A chair without a seat gets no card and moves no walk, but the deal still ends on time: a pile
        // of backs left on show would stand over the arranging as if the deal had never finished.
        if (step >= DealSteps()) EndDispatch();
        return;
    }
    ++m_wDispatchCount;
    // A seat holds thirteen cards at most, whatever the record's player count says.
    if (m_cbHandCount[v] < 13) ++m_cbHandCount[v];
    if (v != 0) {
        m_HandCardCtrl[v].SetCardDate(kBacks, m_cbHandCount[v]);
    } else {
        // The zeros stand for face-down cards, and a hidden watcher sees nothing else.
        uint8_t shown[13] = {};
        if (!IsHiddenWatcher()) {
            // Takes the first cards of the dealt order and sorts the copy. Sorting m_cbHandCard
            // itself would change which cards count as already dealt at the next step.
            std::memcpy(shown, m_cbHandCard, m_cbHandCount[0]);
            m_GameLogic.SortCardList(shown, m_cbHandCount[0], enDescending);
        }
        m_HandCardCtrl[0].SetCardDate(shown, m_cbHandCount[0]);
    }
    // Counting down from the chair; four steps visit every chair, so a deal in which no chair plays
    // ends the walk instead of looping.
    for (int tries = 0; tries < kChairs; ++tries) {
        // Adding 3 modulo 4 is one step down: chair 0 is followed by 3, then 2, then 1. Chairs
        // that are not playing are passed over.
        m_wDispatchChair = static_cast<uint16_t>((m_wDispatchChair + 3) % 4);
        if (Plays(m_wDispatchChair)) break;
    }
    if (step >= DealSteps()) EndDispatch();
}

// Ending the deal also hides the pile; StopDispatch alone empties it but leaves its layout on
// show.
void ShisanshuiScene::EndDispatch() {
    StopDispatch();
    Show(m_DispatchCardCtrl.GetLayout(), false);
}

void ShisanshuiScene::StopDispatch() {
    if (gx::Node* pile = m_DispatchCardCtrl.GetLayout()) pile->stopAllActions();
    m_DispatchCardCtrl.SetCardDate(nullptr, 0);
}

// ---------------------------------------------------------------------------------------------------
// Arrangements

bool ShisanshuiScene::OnSubShowCard(void* data, unsigned short size) {
    // Stores the arrangement without drawing it. It must arrive before the comparison record,
    // because OnSubCompareCard draws from m_cbShowCard straight away, and LayTableAnew clears it
    // for the next round.
    CMD_S_SSS_ShowCard show;
    if (!ReadShowCard(data, size, show)) return true;
    if (!Plays(show.wChairID)) return true;
    std::memcpy(m_cbShowCard[show.wChairID], show.cbShowCard, 15);
    return true;
}

void ShisanshuiScene::SetupSortAndModeButtons() {
    // Tag and picture are set as a pair, so both buttons begin the phase in the same state
    // whatever was pressed in the last round.
    if (m_pBtnSort) {
        m_pBtnSort->setVisible(true);
        m_pBtnSort->setTag(1);
        SetButtonPictures(m_pBtnSort, kSortByValue);
    }
    if (m_pBtnBaipai) {
        m_pBtnBaipai->setVisible(true);
        m_pBtnBaipai->setTag(1);
        SetButtonPictures(m_pBtnBaipai, kModeManual);
    }
}

// Starts the player off with three empty duns and no selection marks. The type buttons are shown
// first and then enabled or disabled by changCardTypeEnable.
void ShisanshuiScene::ShowArrangingPanel() {
    Show(m_pImageBai, true);
    for (int d = 0; d < 3; ++d) {
        Show(m_pImageSelect[d], false);
        m_DunCardCtrl[d].SetCardDate(nullptr, 0);
        Show(m_DunCardCtrl[d].GetLayout(), true);
    }
    showCardTypeBtns(true);
    changCardTypeEnable();
    Show(m_pBtnSpecial, m_bHaveSpecial);
}

// The message's data is not used; the time comes from the last configuration record. The clock
// starts before the check on the own chair, so someone not in this round sees it too.
bool ShisanshuiScene::OnSubBeginBaipai(void*, unsigned short) {
    m_cbGameStatus = kStatusArranging;
    SetBaipaiTime(static_cast<int>(m_dwBaipaiTime));
    const uint16_t me = GetMeChairID();
    if (!Global().GetMyUserInfo() || !Plays(me)) return true;
    SetupSortAndModeButtons();
    // The deal may still be running when this message comes. Ending it here clears the pile, and
    // the loop below sets the hands to 13 whatever number had been delivered.
    EndDispatch();
    // Both hands are sorted before AutoBaipai runs, in the same order as on reconnection.
    m_GameLogic.SortCardList(m_cbHandCard, 13, enDescending);
    m_GameLogic.SortCardList(m_cbAllCard, 13, enDescending);
    AutoBaipai();
    for (uint16_t c = 0; c < kChairs; ++c) {
        if (!Plays(c)) continue;
        const uint16_t v = ViewOf(c);
        if (v == kNoView) break;
        m_cbHandCount[v] = 13;
        Show(m_HandCardCtrl[v].GetLayout(), true);
        if (v == 0)
            DrawOwnHand(13);
        else
            m_HandCardCtrl[v].SetCardDate(kBacks, 13);
    }
    // The sort and mode buttons were switched on above for everyone in the round, so a watcher has
    // them taken away again.
    if (IsLookon()) {
        Show(m_pBtnSort, false);
        Show(m_pBtnBaipai, false);
    } else {
        ShowArrangingPanel();
    }
    return true;
}

void ShisanshuiScene::ShowOwnDuns(const uint8_t cards[15]) {
    Show(m_pDunPanel[0], true);
    for (int d = 0; d < 3; ++d)
        m_OutCardCtrl[0][d].SetCardDate(cards + 5 * d, d == 0 ? 3 : 5);
}

// Draws from m_cbOwnDuns, which the caller must have filled. A watcher who may not see the hand
// gets the finish mark in place of the cards.
void ShisanshuiScene::ShowOwnFinished() {
    const bool hidden = IsHiddenWatcher();
    Show(m_pImageFinish[0], hidden);
    if (hidden) {
        for (ShisanShuiCardContrl& dun : m_OutCardCtrl[0])
            dun.SetCardDate(nullptr, 0);
        Show(m_pDunPanel[0], false);
    } else {
        ShowOwnDuns(m_cbOwnDuns);
    }
}

bool ShisanshuiScene::OnSubBaipaiFinish(void* data, unsigned short size) {
    CMD_S_SSS_BaipaiFinish finish;
    if (!ReadBaipaiFinish(data, size, finish)) return true;
    const uint16_t v = ViewOf(finish.wChairID);
    if (!Plays(finish.wChairID) || v == kNoView) return true;
    if (v != 0) {
        Show(m_pImageFinish[v], true);
    } else {
        // The own arrangement is settled, so all the controls that could still change it are put
        // away.
        for (gx::Node* n : std::initializer_list<gx::Node*>{m_pBtnOk, m_pBtnCancel, m_pBtnSort, m_pBtnBaipai,
                                                            m_pBtnSpecial, m_pImageBai})
            Show(n, false);
        showCardTypeBtns(false);
        showAutoCardTypeBtns(false);
        // The three parts go to offsets 0, 5 and 10, the layout ShowOwnDuns reads. Clearing first
        // leaves slots 3 and 4, which the front dun does not use, at zero.
        std::memset(m_cbOwnDuns, 0, sizeof m_cbOwnDuns);
        std::memcpy(m_cbOwnDuns, finish.cbFront, 3);
        std::memcpy(m_cbOwnDuns + 5, finish.cbMiddle, 5);
        std::memcpy(m_cbOwnDuns + 10, finish.cbBack, 5);
        m_bOwnFinished = true;
        ShowOwnFinished();
    }
    // The seat's hand is emptied in both cases, since its cards now lie in the duns or are covered
    // by the finish mark.
    m_HandCardCtrl[v].SetCardDate(nullptr, 0);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Room values and the round reset

void ShisanshuiScene::OnSubConfig(void* data, unsigned short size) {
    CMD_S_SSS_Config config;
    if (!ReadConfig(data, size, config)) return;
    m_dwBaipaiTime = config.dwBaipaiTime;
    m_dwReadyTime = config.dwReadyTime;
    m_cbSpecialRule = config.cbSpecialRule;
    m_GameLogic.m_cbStraightRule = config.cbStraightRule;
    m_cbCompareMode = config.cbCompareMode;
    // A reset that came before the room's times were known left the ready clock waiting; it starts
    // now if the table is still free.
    if (m_bReadyClockPending && m_cbGameStatus == kStatusFree) StartReadyClock();
}

void ShisanshuiScene::OnSubCardTypeName(void* data, unsigned short size) {
    std::vector<std::pair<uint8_t, std::string>> names;
    // Names are merged into the map: a type sent again replaces its old name, and types not in the
    // record keep theirs.
    if (!ReadCardTypeNames(data, size, names)) return;
    for (auto& [type, name] : names)
        m_mapCardTypeName[type] = name;
}

void ShisanshuiScene::OnSubTotalScore(void* data, unsigned short size) {
    CMD_S_SSS_TotalScore totals;
    if (!ReadTotalScore(data, size, totals)) return;
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        // Goes by who is seated rather than who plays, so a user sitting out this round also gets
        // a total.
        if (!Global().GetTableUser(c) || v == kNoView) continue;
        SetText(SeatNode(v, "num_coin"), i2str(totals.lTotalScore[c]));
    }
}

// Brings the table back to its free state, for a round reset as well as before a scene record is
// drawn. It leaves the ready button hidden and the status free; callers then show or set what they
// need.
void ShisanshuiScene::LayTableAnew() {
    stopAllActions(); // the comparison's steps still to come
    StopDispatch();
    for (unsigned short v = 0; v < kViews; ++v)
        KillGameTimer(v);
    // A ready clock still waiting for its time belongs to the old round; left set, the next
    // configuration record would start it.
    m_bReadyClockPending = false;
    m_bOwnFinished = false;
    std::memset(m_cbOwnDuns, 0, sizeof m_cbOwnDuns);
    std::memset(m_cbShowCard, 0, sizeof m_cbShowCard);
    m_CompareRecord = CMD_S_SSS_CompareCard{};
    m_nCompareDun = 0;
    m_wDispatchCount = 0;
    m_wDispatchView = kNoView;
    m_cbGameStatus = kStatusFree;
    ResetData();
    ResetView();
    Show(m_pBtnReady, false);
}

void ShisanshuiScene::StartReadyClock() {
    // With no ready time known yet a clock of 0 s would send the player away a second later; the
    // room's timing record starts it.
    m_bReadyClockPending = m_dwReadyTime == 0;
    if (m_bReadyClockPending) return;
    // Seconds and total are equal, so the ring starts full.
    SetGameTimer(0, kReadyClockID, static_cast<float>(m_dwReadyTime), static_cast<float>(m_dwReadyTime));
}

void ShisanshuiScene::OnRoundReset() {
    LayTableAnew();
    // A watcher gets a clean table but no ready button and no ready clock, so no timeout makes it
    // leave.
    if (IsLookon()) return;
    Show(m_pBtnReady, true);
    StartReadyClock();
}

// ---------------------------------------------------------------------------------------------------
// Entry and reconnection

bool ShisanshuiScene::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size) {
    // A record brings the stake of its round, a free one none: the stake of before does not stay.
    auto layAnew = [this] {
        LayTableAnew();
        if (m_pAtlasCell) Show(m_pAtlasCell->getParent(), false);
    };
    if (status == kStatusFree) {
        layAnew();
        const tagUserInfo* me = Global().GetMyUserInfo();
        // The button and the clock are for a user whose status is no higher than US_SIT; without
        // user info neither appears.
        if (me && me->cbUserStatus <= US_SIT) {
            Show(m_pBtnReady, true);
            StartReadyClock();
        }
        return true;
    }
    // Any other status is just noted, and the table stays as it is.
    if (status != kStatusDealing && status != kStatusArranging && status != kStatusComparing) {
        m_cbGameStatus = status;
        return true;
    }
    // Read whole before anything changes: a record the table cannot read leaves it as it was.
    CMD_S_SSS_StatusPlay record;
    if (!ReadStatusPlay(data, size, record)) return true;
    layAnew();
    // Laying the table anew sets the status to free, so the real one is assigned afterwards;
    // showGameScore further on depends on it.
    m_cbGameStatus = status;

    std::memcpy(m_cbPlayStatus, record.cbPlayStatus, sizeof m_cbPlayStatus);
    std::memcpy(m_cbHandCard, record.cbHandCard, 13);
    std::memcpy(m_cbAllCard, record.cbHandCard, 13);
    std::memcpy(m_cbAnalyseCard, record.cbHandCard, 13);
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        // No deal is played on reconnection, so the counts go straight to the full 13.
        if (Plays(c) && v != kNoView) m_cbHandCount[v] = 13;
    }
    m_GameLogic.SortCardList(m_cbHandCard, 13, enDescending);
    m_GameLogic.SortCardList(m_cbAllCard, 13, enDescending);
    m_bHaveSpecial = record.bHaveSpecial;
    AutoBaipai();

    // The dealing state is drawn as already finished: full hands at once, the own one in the
    // record's order and not sorted yet.
    if (status == kStatusDealing) {
        for (uint16_t c = 0; c < kChairs; ++c) {
            const uint16_t v = ViewOf(c);
            if (!Plays(c) || v == kNoView) continue;
            Show(m_HandCardCtrl[v].GetLayout(), true);
            const bool face = v == 0 && !IsHiddenWatcher();
            m_HandCardCtrl[v].SetCardDate(face ? record.cbHandCard : kBacks, 13);
        }
    } else if (status == kStatusArranging) {
        SceneArranging(record);
    } else {
        SceneComparing(record);
    }

    // In a friend room the seats show signed totals from the record, with a plus sign for zero as
    // well.
    if (IsFriendRoom())
        for (uint16_t c = 0; c < kChairs; ++c) {
            const uint16_t v = ViewOf(c);
            if (!Plays(c) || v == kNoView) continue;
            const long long total = record.lFriendTotal[c];
            SetText(SeatNode(v, "num_coin"), (total >= 0 ? "+" : "") + TransformToWan(total));
        }
    if (m_pAtlasCell) {
        Show(m_pAtlasCell->getParent(), true);
        m_pAtlasCell->setString(i2str(record.lCellScore));
    }
    // Comes after SceneArranging, which shows both buttons for the seat in view 0 even when a
    // watcher sits behind it.
    if (IsLookon()) {
        Show(m_pBtnSort, false);
        Show(m_pBtnBaipai, false);
    }
    return true;
}

void ShisanshuiScene::SceneArranging(const CMD_S_SSS_StatusPlay& record) {
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (!Plays(c) || v == kNoView) continue;
        // A finished seat gets its mark, or the own duns, and skips the rest, so neither a hand
        // nor the arranging controls appear for it.
        if (record.cbFinished[c]) {
            if (v != 0) {
                Show(m_pImageFinish[v], true);
            } else {
                // The record's arrangement already has the layout of 15 slots, so it is copied as
                // it stands. ShowOwnFinished reads it right after.
                std::memcpy(m_cbOwnDuns, record.cbArrange[c], sizeof m_cbOwnDuns);
                m_bOwnFinished = true;
                ShowOwnFinished();
            }
            continue;
        }
        if (v != 0) {
            Show(m_HandCardCtrl[v].GetLayout(), true);
            m_HandCardCtrl[v].SetCardDate(kBacks, 13);
            continue;
        }
        SetupSortAndModeButtons();
        Show(m_HandCardCtrl[0].GetLayout(), true);
        DrawOwnHand(13);
        if (!IsLookon()) ShowArrangingPanel();
    }
    // The clock resumes with the time left in the record, not with the full time from the
    // configuration.
    SetBaipaiTime(static_cast<int>(record.dwBaipaiLeft));
}

// Shows the result at once, with no reveal or shots, since the playback is not repeated for
// someone coming back.
void ShisanshuiScene::SceneComparing(const CMD_S_SSS_StatusPlay& record) {
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (!Plays(c) || v == kNoView) continue;
        Show(m_pDunPanel[v], true);
        // A special hand is drawn from the plain 13 cards, whose parts follow without gaps at
        // offsets 0, 3 and 8. An arrangement with its 15 slots uses 0, 5 and 10.
        if (record.cbSpecial[c] && m_cbSpecialRule) {
            const uint8_t* cards = record.cbChairCard[c];
            m_OutCardCtrl[v][0].SetCardDate(cards, 3);
            m_OutCardCtrl[v][1].SetCardDate(cards + 3, 5);
            m_OutCardCtrl[v][2].SetCardDate(cards + 8, 5);
            uint8_t copy[13];
            std::memcpy(copy, cards, 13);
            const uint8_t type = m_GameLogic.GetCardType(copy, 13, nullptr);
            if (type != 0 && m_pTextSpecialType[v]) {
                m_pTextSpecialType[v]->setString(std::to_string(type));
                Show(m_pTextSpecialType[v]->getParent(), true);
            }
        } else {
            for (int d = 0; d < 3; ++d)
                m_OutCardCtrl[v][d].SetCardDate(record.cbArrange[c] + 5 * d, d == 0 ? 3 : 5);
        }
    }
    // showGameScore reads the scores from m_CompareRecord, which LayTableAnew has just emptied, so
    // they are copied there first.
    std::memcpy(m_CompareRecord.lGameScore, record.lRoundScore, sizeof m_CompareRecord.lGameScore);
    showGameScore();
}
