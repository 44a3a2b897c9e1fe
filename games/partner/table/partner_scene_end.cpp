// The end of a round: the bottom cards and their score, the result panel with the sides' points, one row
// per seat and the bankruptcy marks, the count-down to the next round, the friend-room totals, the
// table-score view, and continue.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

using node_steps::Format;
using node_steps::SetPicture;

// Keys of the two timed steps after a round: the first opens the bottom's score, the second the
// result panel. CancelEndSteps needs both, since either step may be the one pending.
constexpr const char* kBaseCardKey = "partner_base_card";
constexpr const char* kResultKey = "partner_result";
// Tags the bankruptcy marks, so that the next result can find and remove those of the last one.
constexpr int kPochanTag = 7300;

// These three tables are indexed by chair and not by view, so row j belongs to chair j. They hold
// five rows, the highest number of seats the panel can take.
const gx::Vec2 kMarkerRows[] = {{220, 385}, {220, 328}, {220, 266}, {220, 210}, {220, 157}};
const gx::Vec2 kOwnRows[] = {{670, 388}, {670, 327}, {670, 265}, {670, 210}, {670, 156}};
const gx::Vec2 kPochanRows[] = {{1100, 388}, {1100, 327}, {1100, 265}, {1100, 210}, {1100, 156}};

} // namespace

// Where partners sit opposite, the side follows from the banker alone: with banker 1 it is chairs
// 1 and 3. Elsewhere InBankerSide decides. The inBank test in ShowEndWinLostScore uses the same
// rule, and the two must agree or the panel would show a win for the wrong side.
bool PartnerTableScene::OwnOnBankerSide() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me) return false;
    if (!m_Settings.partnerSitsOpposite) return InBankerSide(me->wChairID);
    return m_bBankerChair != kNoChairByte &&
           (me->wChairID == m_bBankerChair || me->wChairID == ((m_bBankerChair + 2) & 3));
}

// Copies the result into members, clears the table and shows the bottom. The panel opens later,
// from a timer, when the message is gone and players may have left, so names, scores and seats are
// all saved here.
bool PartnerTableScene::OnSubGameEnd(const void* data, uint16_t size) {
    const auto end = msg::ReadGameEnd(m_Settings, data, size);
    if (!end) return false;
    const int seats = m_Settings.seats;
    m_bEndDouble = end->endDouble;
    m_bGameStatus = 0;
    m_bLastTrickCards = {};
    m_bLastTrickCount = {};
    m_bCurrentChair = kNoChairByte;
    m_HandCardContrl.SetCardDate(nullptr, 0);
    m_nEndResult = end->result;
    m_lEndStage = end->stage;
    m_lEndXianText = end->xianText;
    m_lEndBankerText = end->bankerText;
    ClearTurnMessages();
    Show(Seek("GameAutoOutCard"), false);
    // Starts at view 1 and so leaves out the own seat, view 0.
    for (int v = 1; v < seats; ++v)
        Show(SeatPart(v, "Panel_trustee"), false);
    for (uint16_t chair = 0; chair < seats; ++chair) {
        const tagUserInfo* user = Global().GetTableUser(chair);
        // A chair left empty shows nobody in the result, not the player an earlier round put there.
        m_bEndSeated[chair] = user != nullptr;
        if (!user) {
            m_strEndName[chair].clear();
            m_lEndUserScore[chair] = 0;
            continue;
        }
        m_strEndName[chair] = user->szNickName;
        // Keeps the player's score as it stands now. The bankruptcy mark later compares the
        // round's loss with this value.
        m_lEndUserScore[chair] = user->lScore;
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) return true;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        // A friend room shows the running total from the message, other rooms the player's own
        // score.
        SetText(coin, TransformToWan(IsFriendRoom() ? end->total[chair] : user->lScore));
        Show(coin, true);
    }
    Show(SeatPart(0, "Button_BaseCard"), false);
    Show(Seek("Button_LastCard"), false);
    for (uint16_t chair = 0; chair < seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) continue;
        Show(SeatPart(view, "Image_Zhu"), false);
        Show(SeatPart(view, "UserFlag_zhuang"), false);
        if (m_Settings.hasPartnerFlags) Show(SeatPart(view, "UserFlag"), false);
        m_bScoreCards[chair] = {};
        m_bScoreCount[chair] = 0;
        SetText(SeatPart(view, "Score_Num"), "");
    }
    for (int i = 0; i < seats; ++i) {
        m_lEndCardScore[i] = end->cardScore[i];
        m_lEndOutError[i] = end->outError[i];
        m_lEndSidePoints[i] = end->points[i];
        m_lEndScore[i] = end->score[i];
        // Ten points off for each failed throw, kept as a negative number: three failures give
        // -30.
        m_lEndThrowPenalty[i] = -10 * end->failedThrows[i];
    }
    m_bEndBottomTimes = end->bottomTimes;
    m_bBankerLost = end->bankerLost;
    // ClearBaseCard counts the bottom's points from this copy two seconds later.
    std::copy(end->bottom.begin(), end->bottom.end(), m_bBackCards.begin());
    Show(Seek("GameEndInfo"), true);
    m_EndBottomContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
    m_EndBottomContrl.SetCardDate(end->bottom.data(), static_cast<uint8_t>(end->bottom.size()));
    // After a surrender, or a banker's loss on tables set up that way, the bottom's score is not
    // shown and the result opens directly. The flag is read before it is cleared, so it affects
    // this round only.
    const bool atOnce = m_bSurrender || (m_Settings.bankerLossSkipsBottom && m_bBankerLost);
    if (m_bSurrender) m_bSurrender = false;
    if (atOnce)
        ShowEndWinLostScore();
    else
        scheduleOnce([this](float) { ClearBaseCard(); }, 2.0f, kBaseCardKey);
    if (const tagUserInfo* me = Global().GetMyUserInfo()) {
        const bool male = me->cbGender != 0;
        // The two voiced settings read bottomTimes differently: one takes 0 as a kept bottom, the
        // other takes 255.
        switch (m_Settings.bottomVoice) {
        case BottomVoice::kNone:
            break;
        case BottomVoice::kKnockedOrKept:
            GamePlaySound(male, end->bottomTimes != 0 ? "qiaodi" : "baodi");
            break;
        case BottomVoice::kKeptOrTaken:
            GamePlaySound(male, end->bottomTimes == 255 ? "di_baodi" : "di_xianmodi");
            break;
        }
    }
    return true;
}

// Unscheduling both keys is enough whichever step is pending, because ClearBaseCard schedules the
// second only when it runs itself.
void PartnerTableScene::CancelEndSteps() {
    unschedule(kBaseCardKey);
    unschedule(kResultKey);
}

// First timed step: raises the scoring cards of the bottom, shows its points with the multiple,
// and schedules the result panel two seconds later.
void PartnerTableScene::ClearBaseCard() {
    for (int i = 0; i < m_EndBottomContrl.GetCardCount(); ++i)
        if (m_GameLogic.IsScoreCard(m_EndBottomContrl.GetCard(i)->GetCardData()))
            m_EndBottomContrl.GetCard(i)->shot(true);
    const int points = m_GameLogic.GetScore(m_bBackCards.data(), m_Settings.bottomCount);
    const char* picture = nullptr;
    const char* map = "/res/twobase.png";
    int shown = 0;
    // The points are shown already multiplied: a bottom worth 15 at twice reads 30. Four times and
    // once count only where the settings allow them, and any other multiple leaves picture null.
    if (m_Settings.bottomFourTimes && m_bEndBottomTimes == 4) {
        picture = "/res/FourBaseScore.png";
        map = "/res/FourBase.png";
        shown = points * 4;
    } else if (m_bEndBottomTimes == 2) {
        picture = "/res/TwoBaseScore.png";
        shown = points * 2;
    } else if (m_Settings.bottomOnceShown && m_bEndBottomTimes == 1) {
        picture = "/res/OneBaseScore.png";
        shown = points;
    }
    gx::Node* info = Seek("GameEndInfo");
    if (picture) {
        SetPicture(Seek(info, "BaseScoreBei"), Path(picture));
        if (auto* digits = dynamic_cast<gx::ui::TextAtlas*>(Seek(info, "BaseScore")))
            digits->setProperty(std::to_string(shown), Path(map), 30, 45, "0");
    }
    // Passing the test instead of true also hides a score left from an earlier round when there is
    // nothing to show now.
    for (const char* name : {"BaseScoreBei", "BaseScore", "Image_Score"})
        Show(Seek(info, name), picture != nullptr);
    scheduleOnce([this](float) { ShowEndWinLostScore(); }, 2.0f, kResultKey);
}

// Fills and opens the result panel from the members saved by OnSubGameEnd. It is reached through
// the timers or directly after a surrender, so it first puts away the bottom and its score,
// whether they were shown or not.
void PartnerTableScene::ShowEndWinLostScore() {
    m_EndBottomContrl.SetCardDate(nullptr, 0);
    gx::Node* info = Seek("GameEndInfo");
    for (const char* name : {"BaseScoreBei", "BaseScore", "Image_Score"})
        Show(Seek(info, name), false);
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me) return;
    const int seats = m_Settings.seats;
    gx::Node* panel = Seek("GameEndScore");
    const bool ownBanker = OwnOnBankerSide();
    // Takes the chair as a parameter, because the test is needed for every row; OwnOnBankerSide
    // answers only for the own player.
    auto inBank = [&](uint16_t chair) {
        if (m_Settings.partnerSitsOpposite)
            return m_bBankerChair != kNoChairByte &&
                   (chair == m_bBankerChair || chair == ((m_bBankerChair + 2) & 3));
        return InBankerSide(chair);
    };
    // Scores and points are summed per side in 64 bits, so several large 32-bit values cannot
    // overflow.
    int64_t sBank = 0, sOpp = 0;
    int64_t pBank = 0, pOpp = 0; // sums of 32-bit server values
    for (uint16_t chair = 0; chair < seats; ++chair) {
        (inBank(chair) ? sBank : sOpp) += m_lEndScore[chair];
        (inBank(chair) ? pBank : pOpp) += m_lEndSidePoints[chair];
    }

    ResultSides sides{sBank, sOpp, pBank, pOpp, ownBanker};
    ShowResultSides(panel, *me, sides);
    // ShowResultSides receives the sides by reference and may change the points, so they are read
    // back before being written to the panel.
    pBank = sides.bankPoints;
    pOpp = sides.otherPoints;
    SetText(Seek(panel, "Text_Zhuang"), std::to_string(pBank));
    SetText(Seek(panel, "Text_Xian"), std::to_string(pOpp));
    Show(Seek(panel, "Text_Zhuang"), true);
    Show(Seek(panel, "Text_Xian"), true);
    SetText(Seek(panel, "Text_Base"), std::to_string(m_lCellScore));
    Show(Seek(panel, "Text_Base"), true);

    const bool friendRoom = IsFriendRoom();
    // One mark may exist for each bankrupt seat, and each call removes a single child, hence the
    // loop.
    while (panel && panel->getChildByTag(kPochanTag))
        panel->removeChildByTag(kPochanTag);
    // Hidden first and shown again only for a partner who exists. A banker playing alone gets no
    // partner marker, even if a partner chair is still stored.
    Show(Seek(panel, "Image_Other"), false);
    for (uint16_t j = 0; j < seats; ++j) {
        if (j == m_bBankerChair)
            if (gx::Node* banker = Seek(panel, "Image_Banker")) banker->setPosition(kMarkerRows[j]);
        if (j == m_bPartnerChair && !m_bPlayAlone)
            if (gx::Node* other = Seek(panel, "Image_Other")) {
                other->setPosition(kMarkerRows[j]);
                other->setVisible(true);
            }
        SetText(Seek(panel, Format("Text_Name_%d", j).c_str()), m_strEndName[j]);
        // The panel is reused between rounds, so an empty chair must have its row blanked, or the
        // numbers of an earlier player would stay. The rest of the row, with the bankruptcy mark,
        // is skipped.
        if (!m_bEndSeated[j]) {
            for (const char* row : {"Text_CardScore_%d", "Text_OutError_%d", "Text_ShuaiPai_%d", "Text_Score_%d",
                                    "Text_JiFen_Title_%d"})
                SetText(Seek(panel, Format(row, j).c_str()), "");
            continue;
        }
        SetText(Seek(panel, Format("Text_CardScore_%d", j).c_str()), std::to_string(m_lEndCardScore[j]));
        // Wide enough for the bank's side of the least stage the server can write.
        int64_t outError = m_lEndOutError[j];
        // On these tables the column shows the stage instead, with opposite signs: stage 3 reads
        // -3 for the bank's side and 3 for the others.
        if (m_Settings.outErrorIsStage)
            outError = inBank(j) ? -static_cast<int64_t>(m_lEndStage) : m_lEndStage;
        SetText(Seek(panel, Format("Text_OutError_%d", j).c_str()), std::to_string(outError));
        // With kLowByte only the lowest byte of the penalty is written, so -30 appears as 226.
        if (m_Settings.throwPenalty != ThrowPenalty::kNone) {
            gx::Node* penalty = Seek(panel, Format("Text_ShuaiPai_%d", j).c_str());
            SetText(penalty, std::to_string(m_Settings.throwPenalty == ThrowPenalty::kLowByte
                                                ? static_cast<uint8_t>(m_lEndThrowPenalty[j])
                                                : m_lEndThrowPenalty[j]));
            Show(penalty, false);
        }
        gx::Node* score = Seek(panel, Format("Text_Score_%d", j).c_str());
        SetText(score, std::to_string(m_lEndScore[j]));
        gx::Node* jifen = Seek(panel, Format("Text_JiFen_Title_%d", j).c_str());
        SetText(jifen, "");
        if (friendRoom) {
            Show(Seek(panel, "Text_JiFen_Title"), true);
            // A cell score of 0 would divide by zero, so 1 stands in for it. With cell 100 a score
            // of -400 is shown as -4.
            const int32_t cell = m_lCellScore != 0 ? m_lCellScore : 1;
            SetText(jifen, std::to_string(m_lEndScore[j] / cell));
            Show(jifen, true);
            Show(score, false);
        }
        // Bankrupt means losing more than the score saved at the round's end: a loss of 500
        // against 300 is marked, a loss of exactly 300 is not. Widening before the negation keeps
        // the smallest 32-bit score from overflowing.
        if (m_lEndScore[j] < 0 && m_lEndUserScore[j] < -static_cast<int64_t>(m_lEndScore[j]) && panel) {
            auto* mark = new gx::Sprite();
            mark->init();
            mark->setTexture(Path("/res/pochan.png"));
            // Hands the new sprite to the pool. addChild then takes its own reference, so the
            // panel owns the mark and removing it frees it.
            mark->autorelease();
            mark->setScale(0.5f);
            mark->setPosition(kPochanRows[j]);
            panel->addChild(mark, 1, kPochanTag);
        }
        if (j == me->wChairID)
            if (gx::Node* mine = Seek(panel, "Image_meinfo")) mine->setPosition(kOwnRows[j]);
    }
    if (friendRoom) Show(Seek(panel, "Text_ZongJi"), false);
    Show(panel, true);
    // Friend rooms may be set to leave the result open without a count-down; everywhere else the
    // clock runs for the own chair.
    if (!(m_Settings.friendRoomResultUnclocked && friendRoom))
        SetGameClock(me->wChairID, m_Settings.endClockKind, m_bEndClockSeconds);
    if (m_pGameFrameUI) m_pGameFrameUI->updateGameEnd();
}

void PartnerTableScene::ClearTurnMessages() {
    for (const char* name : {"Image_MsgBk", "Image_Msg1", "Image_Msg2", "Image_ShiBai"})
        Show(Seek(name), false);
}

// Chooses the win or loss picture, the words and the voice. A banker's loss overrides the side
// pictures. Otherwise the other side's score decides: above 0 they have won, and at exactly 0 the
// bank's side has.
void PartnerTableScene::ShowResultSides(gx::Node* panel, const tagUserInfo& me, ResultSides& sides) {
    const bool ownBanker = sides.ownBanker;
    const int64_t sOpp = sides.otherScore;
    const char* picture = m_bBankerLost ? "/res/zhuanglost.png"
                          : ownBanker   ? (sOpp > 0 ? "/res/gamelost.png" : "/res/gamewin.png")
                                        : (sOpp > 0 ? "/res/gamewin.png" : "/res/gamelost.png");
    SetPicture(Seek(panel, "Image_WinFlag"), Path(picture));
    gx::Node* words = Seek(panel, "Text_Da_Guang");
    if (m_Settings.resultWordsByScore) {
        const int32_t cell = m_lCellScore != 0 ? m_lCellScore : 1;
        // The own side's score in cells, halved: 1200 at cell 100 gives 12 and then 6. Both
        // divisions round towards zero, so -3 cells give -1.
        const int d = static_cast<int>((ownBanker ? sides.bankScore : sOpp) / cell / 2);
        // Maps d to a line of the text list: below -2 is 0, -2 is 1, -1 is 2, 0 and 1 are 3, and 2
        // to 7 become 4 to 9. Anything above 7 falls back to 3.
        const int k = d < -2 ? 0 : d == -2 ? 1 : d == -1 ? 2 : d <= 1 ? 3 : d <= 7 ? d + 2 : 3;
        if (k < static_cast<int>(m_strPlistText.size()))
            SetText(words, m_strPlistText[static_cast<size_t>(k)]);
    } else {
        const int32_t index = ownBanker ? m_lEndBankerText : m_lEndXianText;
        // The index comes from the server, so it is checked at both ends; out of range, the words
        // keep their text.
        if (index >= 0 && index < static_cast<int32_t>(m_strPlistText.size()))
            SetText(words, m_strPlistText[static_cast<size_t>(index)]);
        const bool male = me.cbGender != 0;
        if (index > 0)
            GamePlaySound(male, "shengji");
        else if (m_lEndStage > 0)
            GamePlaySound(male, ownBanker ? "xiatai" : "shangtai");
    }
    Show(words, true);
    ShowSideDigits(sides.bankPoints, sides.otherPoints);
}

// Updates the running totals under the seats, in friend rooms only. No data at all is accepted
// quietly, while data that cannot be read is reported as a failure.
bool PartnerTableScene::OnSubHistoryScore(const void* data, uint16_t size) {
    if (!data) return true;
    const auto totals = msg::ReadHistoryScore(data, size);
    if (!totals) return false;
    for (uint16_t chair = 0; chair < 4 && chair < m_Settings.seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) break;
        if (!IsFriendRoom()) continue;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        // An empty seat shows no running total.
        SetText(coin, Global().GetTableUser(chair) ? TransformToWan((*totals)[chair]) : std::string());
        Show(coin, true);
    }
    return true;
}

// Called by both opening messages and by continue, so it must work whether the result is open,
// still pending or already gone.
void PartnerTableScene::ClearEndInfo() {
    // The result goes whether it is shown or still to open: a step left pending would bring it back.
    CancelEndSteps();
    if (m_Settings.endClearHidesReady) Show(Seek("Ready_button"), false);
    for (const char* name : {"GameEndInfo", "Button_LastCard", "GameEndScore"})
        Show(Seek(name), false);
    if (IsPangGuan()) ClearLookerSides();
}

// Sets the side digits back to zero, on tables that have them.
void PartnerTableScene::ClearLookerSides() {
    if (m_Settings.hasSideDigits) ShowSideDigits(0, 0);
}

// Readies the player for the next round, or leaves the game when the user is missing or has a
// negative score. The ready command comes last, when the table is already reset.
void PartnerTableScene::OnBtnCmdJiXuGame() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me || me->lScore < 0) {
        if (m_pGameFrameUI) m_pGameFrameUI->ExitGame(false);
        return;
    }
    m_HandCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
    CloseAllClock();
    ClearEndInfo();
    // The ready check weighs the own score against ten of the room's cell scores, which the reset would
    // forget; the next round's start or snapshot writes the cell score anew.
    const int32_t cellScore = m_lCellScore;
    ResetGameUI();
    m_lCellScore = cellScore;
    onButtonCmd(CMD_READY);
}

// Toggles the view of the scoring cards taken so far: a second touch closes it, and the cards are
// gathered anew on each opening.
void PartnerTableScene::OnTouchShowTableScore() {
    if (IsPangGuan()) return;
    gx::Node* panel = Seek("Panel_TableScore");
    if (!panel) return;
    if (panel->isVisible()) {
        panel->setVisible(false);
        return;
    }
    // Collects the cards of all seats up to scoreSlots in total. With none taken yet, the panel
    // stays closed.
    std::vector<uint8_t> all;
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair)
        for (uint8_t i = 0; i < m_bScoreCount[chair] && all.size() < m_Settings.scoreSlots; ++i)
            all.push_back(m_bScoreCards[chair][i]);
    if (all.empty()) return;
    for (uint8_t colour = 0; colour < 4; ++colour) {
        std::vector<uint8_t> row;
        // One row per colour by the high nibble, nine cards at most, so 0x1A goes to row 1. Cards
        // from 0x40 up match no row.
        for (uint8_t c : all)
            if ((c >> 4) == colour && row.size() < 9) row.push_back(c);
        m_GameLogic.SortScoreRow(row.data(), static_cast<uint8_t>(row.size()));
        PartnerCardContrl cards(m_Settings.row, m_Marks);
        cards.SetCardContrlUI(
            dynamic_cast<gx::ui::Layout*>(Seek(panel, Format("Panel_BaseCard_%d", colour).c_str())));
        cards.SetCardDate(row.data(), static_cast<uint8_t>(row.size()));
    }
    // Points are added by side. On tables where othersNeedBanker is set, the other side counts
    // only once a banker is known, since until then nobody can be told to be against the bank.
    int bank = 0, opp = 0;
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
        if (InBankerSide(chair))
            bank += SeatPoints(chair);
        else if (!m_Settings.othersNeedBanker || m_bBankerChair != kNoChairByte)
            opp += SeatPoints(chair);
    }
    SetText(Seek(panel, "Text_zhuang"), std::to_string(bank));
    SetText(Seek(panel, "Text_xian"), std::to_string(opp));
    panel->setVisible(true);
}

} // namespace partner
