// Seats, users, look-on, the seat clock, the command buttons, trustee covers, stand-up and leave, the
// score-card panel, sounds and the points the frame asks for.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

using node_steps::Format;

// SetGameClock schedules and CloseAllClock unschedules under this key, so both must use the same
// one.
constexpr const char* kClockKey = "partner_clock";
constexpr uint16_t kMainFrame = 100;
constexpr uint16_t kSubReady = 2;
constexpr uint16_t kSubSurrender = 120;

gx::Sprite* Picture(const std::string& path) {
    auto* sprite = new gx::Sprite();
    sprite->init();
    sprite->setTexture(path);
    sprite->autorelease();
    return sprite;
}

gx::Vec2 WorldPosition(gx::Node* node) {
    // A node's position is given in its parent's coordinates, so the parent does the conversion.
    // Without a parent the position is returned as it stands, and a null node gives the zero
    // point.
    if (!node) return {};
    gx::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Users

void PartnerTableScene::EventUserEnter(int chair) {
    // The range test comes before the casts, since -1 would turn into 65535 as a uint16_t.
    if (chair < 0 || chair >= m_Settings.seats) return;
    const tagUserInfo* user = Global().GetTableUser(static_cast<uint16_t>(chair));
    const uint16_t view = ViewOf(static_cast<uint16_t>(chair));
    if (!user || view == kNoChair) return;
    gx::Node* seat = Seat(view);
    Show(seat, true);
    SetText(Seek(seat, "User_Name"), getLimitstring(user->szNickName, 8));
    Show(Seek(seat, "User_Name"), true);
    // A friend room shows its own totals, so a newcomer starts from 0 and not from the account
    // score.
    SetText(Seek(seat, "Text_Coin"), IsFriendRoom() ? std::string("0") : TransformToWan(user->lScore));
    Show(Seek(seat, "Text_Coin"), true);
    Show(Seek(seat, "UserReady"), user->cbUserStatus == US_READY);
    gx::Node* face = Seek(seat, "Image_AddFriend");
    if (face) {
        Global().loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
        face->setVisible(true);
    }
    // View 0 is the own seat: the button is offered to a player who sits there and has not got
    // ready.
    if (view == 0 && !IsPangGuan()) Show(Seek("Ready_button"), user->cbUserStatus == US_SIT);
    // Low byte first: chair 2 goes out as 02 00.
    uint8_t record[2] = {static_cast<uint8_t>(chair & 0xFF), static_cast<uint8_t>(chair >> 8)};
    if (m_pGameFrameUI) m_pGameFrameUI->SendData(msg::kMainGame, msg::SUB_C_USER_INFO, record, sizeof record);
}

void PartnerTableScene::EventUserLeave(int chair) {
    // Works from the chair alone, without asking for the user. The parts are emptied or hidden,
    // while the seat node itself is not touched.
    if (chair < 0 || chair >= m_Settings.seats) return;
    const uint16_t view = ViewOf(static_cast<uint16_t>(chair));
    if (view == kNoChair) return;
    gx::Node* seat = Seat(view);
    Show(Seek(seat, "Image_AddFriend"), false);
    SetText(Seek(seat, "User_Name"), "");
    SetText(Seek(seat, "Text_Coin"), "");
    for (const char* name :
         {"Image_Zhu", "UserReady", "UserFlag_zhuang", "Button_Score", "Score_Num", "UserFlag"})
        Show(Seek(seat, name), false);
}

void PartnerTableScene::EventUserReady(int chair, bool ready) {
    if (chair < 0 || chair >= m_Settings.seats) return;
    const uint16_t view = ViewOf(static_cast<uint16_t>(chair));
    if (view == kNoChair) return;
    Show(SeatPart(view, "UserReady"), ready);
    if (view != 0) return;
    // Both branches take away the ready button and the clock. They differ in the end panel: with
    // this setting it goes for a looker alone, without it as soon as the player is ready.
    if (m_Settings.readyKeepsEndPanel) {
        Show(Seek("Ready_button"), false);
        CloseAllClock();
        if (IsPangGuan()) Show(Seek("GameEndScore"), false);
    } else {
        if (ready) Show(Seek("GameEndScore"), false);
        Show(Seek("Ready_button"), false);
        CloseAllClock();
    }
}

void PartnerTableScene::EventUpdateUserScore(int chair) {
    // In a friend room Text_Coin holds the room's total, which the account score must not
    // overwrite.
    if (chair < 0 || chair >= m_Settings.seats || IsFriendRoom()) return;
    const tagUserInfo* user = Global().GetTableUser(static_cast<uint16_t>(chair));
    const uint16_t view = ViewOf(static_cast<uint16_t>(chair));
    if (!user || view == kNoChair) return;
    gx::Node* coin = SeatPart(view, "Text_Coin");
    SetText(coin, TransformToWan(user->lScore));
    Show(coin, true);
}

// The two chairs are ignored: a switch can change which view a player sits in, so the seats are
// written afresh.
void PartnerTableScene::EventSwitchUserChair(int, int) { UpdateuserMsg(); }

void PartnerTableScene::UpdateuserMsg() {
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
        const tagUserInfo* user = Global().GetTableUser(chair);
        const uint16_t view = ViewOf(chair);
        if (!user || view == kNoChair) return;
        gx::Node* seat = Seat(view);
        Show(seat, true);
        SetText(Seek(seat, "User_Name"), getLimitstring(user->szNickName, 8));
        Show(Seek(seat, "User_Name"), true);
        if (!IsFriendRoom()) SetText(Seek(seat, "Text_Coin"), TransformToWan(user->lScore));
        Show(Seek(seat, "Text_Coin"), true);
        if (gx::Node* face = Seek(seat, "Image_AddFriend")) {
            Global().loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
            face->setVisible(true);
        }
    }
    // Reached just when all chairs have a user and a view, since the loop returns at the first
    // chair that lacks one. In a friend room the own chair is then sent, low byte first.
    if (!IsFriendRoom() || !m_pGameFrameUI) return;
    const uint16_t me = MyChair();
    uint8_t record[2] = {static_cast<uint8_t>(me & 0xFF), static_cast<uint8_t>(me >> 8)};
    m_pGameFrameUI->SendData(msg::kMainGame, msg::SUB_C_USER_INFO, record, sizeof record);
}

void PartnerTableScene::updateLookonState(bool allow) {
    m_bAllowLookon = allow;
    Show(SeatPart(0, "Button_BaseCard"), false);
    Show(Seek("Button_LastCard"), false);
    Show(Seek(m_Settings.trumpPanel), false);
    Show(Seek("Panel_KouDiCard"), false);
    // The real cards stay in m_bHandCards whichever way the switch goes, so a later call with
    // allow set can show them without a new record.
    m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
    if (allow) {
        m_HandCardContrl.SetZhuCard(RowZhuCard());
        m_HandCardContrl.SetCardDate(m_bHandCards.data(), m_bHandCount, true);
    } else {
        // The row gets as many zero bytes as the hand has cards: the looker sees how many there
        // are, but not which.
        const std::array<uint8_t, kMaxCards> backs{};
        m_HandCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
        m_HandCardContrl.SetCardDate(backs.data(), m_bHandCount, true);
    }
}

// ---------------------------------------------------------------------------------------------------
// The seat clock

void PartnerTableScene::SetGameClock(uint16_t chair, int kind, int seconds) {
    if (chair == kNoChair) return;
    // The old ring goes even when the new chair turns out to have no view. A tick that still comes
    // then does nothing, because OnClock returns on a null m_pClockTimer.
    if (m_pClockTimer) {
        m_pClockTimer->removeFromParent();
        m_pClockTimer = nullptr;
    }
    m_wClockChair = chair;
    m_nClockSeconds = seconds;
    const uint16_t view = ViewOf(chair);
    if (view == kNoChair) return;
    // By now m_wClockChair names a chair with a view, which is the condition for CloseAllClock to
    // unschedule, so the earlier callback is stopped before a new one is scheduled.
    CloseAllClock();
    m_nClockKind = kind;
    schedule([this](float) { OnClock(); }, 1.0f, kClockKey);
    m_bClockRunning = true;
    gx::ProgressTimer* clock = gx::ProgressTimer::create(Picture(Path("/res/User_Time.png")));
    clock->setType(gx::ProgressTimer::Type::RADIAL);
    clock->setReverseDirection(true);
    clock->setPercentage(100.f);
    clock->setTag(kind);
    if (gx::Node* holder = SeatPart(view, "UserInfoBk")) {
        holder->addChild(clock, 1);
    } else {
        addChild(clock, 1);
    }
    clock->setPosition(50.f, 50.f);
    // The ring runs one second longer than the count: with 10, ten ticks bring the number to 0 and
    // the eleventh acts on it, just as the ring empties.
    clock->runAction(gx::ProgressFromTo::create(static_cast<float>(seconds + 1), 100.f, 0.f));
    m_pClockTimer = clock;
}

void PartnerTableScene::OnClock() {
    const uint16_t view = ViewOf(m_wClockChair);
    if (view == kNoChair || !m_pClockTimer) return;
    // Tested before the count goes down, so the red face comes with the tick that finds 5 left.
    // The sound follows at 3, 2 and 1, for the own seat alone.
    if (m_nClockSeconds <= 5)
        if (gx::Sprite* face = m_pClockTimer->getSprite()) face->setTexture(Path("/res/User_Time_Red.png"));
    if (view == 0 && m_nClockSeconds >= 1 && m_nClockSeconds <= 3)
        Global().PlayGameSound(Path("/sound/time.mp3").c_str());
    // While time is left a tick just counts down; the steps below wait for a tick that finds 0.
    if (m_nClockSeconds > 0) {
        --m_nClockSeconds;
        if (m_nClockKind == m_Settings.endClockKind)
            SetText(Seek("Text_EndTimer"), std::to_string(m_nClockSeconds));
        return;
    }
    // A kind that matches neither branch has no effect at 0 and ticks on until the clock is closed
    // or set again.
    if (m_nClockKind == CLOCK_READY) {
        const tagUserInfo* me = Global().GetMyUserInfo();
        if (!me || me->cbUserStatus > US_SIT) return;
        // The clock is stopped before leaving, or the next tick would ask to leave again.
        CloseAllClock();
        OnBtnCmdExit();
    } else if (m_nClockKind == m_Settings.endClockKind) {
        CloseAllClock();
        // The count-down is the player's: a looker stays and only the result goes.
        if (IsPangGuan()) {
            ClearEndInfo();
            return;
        }
        OnBtnCmdExit();
    }
}

void PartnerTableScene::CloseAllClock() {
    // The pointer is cleared together with the removal, so a second call finds no ring to remove.
    if (m_pClockTimer) {
        m_pClockTimer->removeFromParent();
        m_pClockTimer = nullptr;
    }
    if (ViewOf(m_wClockChair) != kNoChair) {
        unschedule(kClockKey);
        m_bClockRunning = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void PartnerTableScene::onButtonCmd(int command) {
    // The commands in the switch return from there; a number it does not know reaches
    // OnGameCommand at the end. A looker's presses for ready, continue, change table and play a
    // card are dropped.
    if (m_Settings.inlineCommands) Global().PlayGameSound(Path("/sound/buttonEffect.mp3").c_str());
    const bool lookon = IsPangGuan();
    switch (command) {
    case CMD_EXIT:
        OnBtnCmdExit();
        return;
    case CMD_READY:
        if (!lookon) OnBtnCmdReady();
        return;
    case CMD_EXIT_OK:
        if (m_pGameFrameUI) m_pGameFrameUI->ExitGame(true);
        return;
    case CMD_EXIT_NO:
        Show(Seek("ExitPanel"), false);
        return;
    case CMD_SETTING:
        if (m_pGameFrameUI) m_pGameFrameUI->ShowSettingView("");
        return;
    case CMD_END:
        // A looker leaves at once, without the question that OnBtnCmdExit puts while a round is
        // running.
        if (lookon) {
            if (m_pGameFrameUI) m_pGameFrameUI->ExitGame(false);
        } else {
            OnBtnCmdExit();
        }
        return;
    case CMD_CONTINUE:
        if (!lookon) OnBtnCmdJiXuGame();
        return;
    case CMD_CHANGE_TABLE:
        if (lookon) return;
        // The clock, the result and the table are cleared before the request, which passes
        // kNoChair for both table and seat and so names neither.
        CloseAllClock();
        ClearEndInfo();
        ResetGameUI();
        if (m_pGameFrameUI) m_pGameFrameUI->SendSitDown(kNoChair, kNoChair, nullptr);
        return;
    case CMD_OUT_CARD:
        if (!lookon) OnBtnCmdMeOutCard();
        return;
    case CMD_LAST_CARD:
        OnBtnCmdLastCard();
        return;
    case CMD_BASE_CARD:
        OnBtnCmdViewBaseCard();
        return;
    case CMD_KOU_DI:
        OnBtnCmdKouDi();
        return;
    case CMD_SURRENDER:
        // With this setting the same command buries cards, and no surrender message is sent.
        if (m_Settings.surrenderButtonBuries) {
            OnBtnCmdKouDi();
            return;
        }
        if (lookon) return;
        {
            m_bSurrender = true;
            // One buffer serves both widths: four bytes of it read as a little-endian 1, and its
            // first byte alone is 1 as well.
            uint8_t flag[4] = {1, 0, 0, 0};
            const uint16_t size = m_Settings.wideSurrenderFlag ? 4 : 1;
            if (m_pGameFrameUI) m_pGameFrameUI->SendData(msg::kMainGame, kSubSurrender, flag, size);
            Show(Seek("Button_TouXiang"), false);
            Show(Seek("Panel_KouDiCard"), false);
        }
        return;
    default:
        break;
    }
    OnGameCommand(command);
}

void PartnerTableScene::OnGameCommand(int command) {
    // Four commands in a row stand for colours 0 to 3, so CMD_COLOR_FIRST + 2 passes 2. Other
    // numbers are dropped.
    if (command >= CMD_COLOR_FIRST && command < CMD_COLOR_FIRST + 4)
        OnBtnCmdClickCardColor(static_cast<uint8_t>(command - CMD_COLOR_FIRST));
}

void PartnerTableScene::OnBtnCmdExit() {
    // While a round is running the player is asked first. ShowPanleOrHide(false) hides ExitPanel
    // too, so it has to come before the panel is shown.
    if (m_bGameStatus != 0) {
        ShowPanleOrHide(false);
        Show(Seek("ExitPanel"), true);
        UIScaleShowAction(Seek(Seek("ExitPanel"), "ExitBg"));
        return;
    }
    if (m_pGameFrameUI) m_pGameFrameUI->ExitGame(false);
}

void PartnerTableScene::OnBtnCmdReady() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    // A player who is already ready has a status above US_SIT, so a second press sends nothing.
    if (!me || me->cbUserStatus > US_SIT) return;
    if (me->lScore <= 0) return;
    // With a cell score of 500 the player needs 5000, and 4999 leads to the exit instead. The 10LL
    // makes the product 64-bit.
    if (m_Settings.readyNeedsTenCells && me->lScore < 10LL * m_lCellScore) {
        OnBtnCmdExit();
        return;
    }
    if (m_pGameFrameUI) m_pGameFrameUI->SendData(kMainFrame, kSubReady, nullptr, 0);
    Show(Seek("Ready_button"), false);
    CloseAllClock();
}

void PartnerTableScene::ShowPanleOrHide(bool show) {
    // These panels share one switch: callers in this file pass false to close them together, then
    // show the one they want.
    Show(Seek("Panel_TableScore"), show);
    if (!m_Settings.dogCallViewer) Show(m_pRoot ? m_pRoot->getChildByName("Panel_BaseCard") : nullptr, show);
    Show(Seek("Panel_LastCard"), show);
    Show(Seek("Panel_UserScore"), show);
    Show(Seek("ExitPanel"), show);
}

void PartnerTableScene::SetButtonImage(uint8_t choice) {
    // 255 is the reset: buttons 0 to 10 appear and the selection marks of 0 to 9 go. A choice from
    // 0 to 9 moves the mark to that button, and 10 to 254 change nothing.
    if (choice == 255) {
        for (int i = 0; i <= 10; ++i)
            Show(Seek(Format("FindButton_%d", i).c_str()), true);
        for (int i = 0; i < 10; ++i)
            Show(Seek(Seek(Format("FindButton_%d", i).c_str()), "Image_select"), false);
        return;
    }
    if (choice > 9) return;
    for (int i = 0; i < 10; ++i)
        Show(Seek(Seek(Format("FindButton_%d", i).c_str()), "Image_select"), i == choice);
}

void PartnerTableScene::GamePlaySound(bool male, const std::string& name) {
    if (name.empty()) return;
    std::string path;
    if (m_Settings.randomVoices) {
        // The wall clock through the engine, so a run on virtual time picks the same voices again.
        gx::srand48(static_cast<long>(gx::clock().unixTime()));
        // The take is 0 or 1, which gives folders such as man0 or woman1. The seed is set anew in
        // this branch, so two sounds that read the same clock value use the same take.
        const int take = static_cast<int>(gx::lrand48() % 2);
        path = m_strResFolder + "/sound/" + (male ? "man" : "woman") + std::to_string(take) + "/" + name +
               ".mp3";
    } else {
        path = m_strResFolder + "/sound/" + (male ? "man" : "woman") + "/" + name + ".mp3";
    }
    Global().PlayGameSound(path.c_str());
}

void PartnerTableScene::OnTouchCancelTuoGuan() {
    // The cover is not touched here; OnSubChangeTrustee hides it when a record says that trustee
    // is off.
    if (m_pGameFrameUI) m_pGameFrameUI->SendData(msg::kMainGame, msg::SUB_C_CANCEL_TRUSTEE, nullptr, 0);
}

void PartnerTableScene::onButtonFace(int view) {
    const uint16_t chair = ChairOf(static_cast<uint16_t>(view));
    if (chair == kNoChair || !m_pGameFrameUI) return;
    // A taken seat shows its user's details, while an empty one sends an invitation for that chair
    // at the own table.
    if (Global().GetTableUser(chair)) {
        m_pGameFrameUI->ShowGameUserInfo(chair);
        return;
    }
    if (const tagUserInfo* me = Global().GetMyUserInfo()) m_pGameFrameUI->Invitation(me->wTableID, chair);
}

void PartnerTableScene::SetScoreCards(uint16_t chair, const uint8_t* cards, uint8_t count) {
    if (chair >= m_Settings.seats || !cards) return;
    // Cards beyond scoreSlots are dropped. Bytes past the new count may be left over from before,
    // so readers must stop at m_bScoreCount.
    count = std::min<uint8_t>(count, m_Settings.scoreSlots);
    for (uint8_t i = 0; i < count; ++i)
        m_bScoreCards[chair][i] = cards[i];
    m_bScoreCount[chair] = count;
}

void PartnerTableScene::onButtonUserScore(int view) {
    if (IsPangGuan()) return;
    gx::Node* panel = Seek("Panel_UserScore");
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
        if (ViewOf(chair) != view) continue;
        // A second press closes the panel again. On opening, ShowPanleOrHide(false) must come
        // before the final Show, because it hides this panel along with the others.
        if (panel && !panel->isVisible()) {
            m_ScoreCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
            m_ScoreCardContrl.SetCardDate(m_bScoreCards[chair].data(), m_bScoreCount[chair]);
            ShowPanleOrHide(false);
            Show(panel, true);
        } else {
            ShowPanleOrHide(false);
        }
        return;
    }
}

// ---------------------------------------------------------------------------------------------------
// Trustee, leave and stand-up

bool PartnerTableScene::OnSubChangeTrustee(const void* data, uint16_t size) {
    const auto record = msg::ReadTrustee(data, size, m_Settings.wideTrusteeFlag);
    if (!record) return false;
    const uint16_t view = ViewOf(record->chair);
    if (view == kNoChair) return true;
    const bool lookon = IsPangGuan();
    // The own seat has a cover of its own on the table, and the other seats have a panel with
    // three dots.
    gx::Node* cover = view == 0 ? Seek("GameAutoOutCard") : SeatPart(view, "Panel_trustee");
    if (!lookon) Show(cover, record->on);
    if (view == 0 || lookon) return true;
    for (int k = 1; k <= 3; ++k) {
        gx::Node* dot = Seek(cover, Format("point_%d", k).c_str());
        if (!dot) continue;
        // Stopping first keeps a repeated record from stacking a second loop on the dot, and ends
        // the loop when trustee goes off.
        dot->stopAllActions();
        if (!record->on) continue;
        // Dot k is hidden for 0.5k seconds and shown for 0.5(4 - k), so a round takes 2 seconds
        // for all three and they stay in step: dot 1 appears at 0.5 and dot 3 at 1.5.
        dot->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::Hide::create(), gx::DelayTime::create(0.5f * static_cast<float>(k)), gx::Show::create(),
            gx::DelayTime::create(0.5f * static_cast<float>(4 - k)), nullptr)));
    }
    return true;
}

bool PartnerTableScene::OnSubUserStandUp(const void* data, uint16_t size) {
    if (!data || size == 0) return true;
    const auto record = msg::ReadStandUp(data, size);
    if (!record) return false;
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me) return false;
    // Chair, user and number must all match the own user's; otherwise the record is refused and
    // the player stays.
    if (record->chair != me->wChairID || record->userId != me->dwUserID || record->number != me->dwFirstValue)
        return false;
    OnBtnCmdExit();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Points the frame asks for

void PartnerTableScene::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    // The point is zeroed first, so a chair without a view gives 0, 0 and not what the caller had
    // there.
    x = 0.f;
    y = 0.f;
    if (chair == kNoChair) return;
    const uint16_t view = ViewOf(chair);
    if (view == kNoChair) return;
    const gx::Vec2 at = WorldPosition(Seat(view));
    x = at.x;
    y = at.y;
}

gx::Vec2 PartnerTableScene::SeatWorldPosition(uint16_t view) const { return WorldPosition(Seat(view)); }

bool PartnerTableScene::GetBubblePosition(uint16_t chair, gx::Vec2& point) {
    const uint16_t view = ViewOf(chair);
    if (view == kNoChair) return false;
    const gx::Vec2 at = SeatWorldPosition(view);
    // Views 0 and 1 get a point 80 to the right of the seat, the others 80 to the left: x 700
    // becomes 780 or 620. The result is true for the left side; false also stands for a chair
    // without a view, where the point is left unchanged.
    if (view <= 1) {
        point = gx::Vec2(at.x + 80.f, at.y);
        return false;
    }
    point = gx::Vec2(at.x - 80.f, at.y);
    return true;
}

} // namespace partner
