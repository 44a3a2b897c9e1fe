// The seat clocks (the own seat's ready clock, which leaves the game when it runs out), the arranging
// clock in the middle of the table, and trustee mode.
#include <algorithm>
#include <cstdio>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/safe_math.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_scene.h"

namespace {

constexpr const char* kRingNormal = "Game/COM_Shisanshui/res/board_timer1.png";
constexpr const char* kRingWarn = "Game/COM_Shisanshui/res/board_timer2.png";
constexpr const char* kDigitsNormal = "Game/COM_Shisanshui/res/num_timer1.png";
constexpr const char* kDigitsWarn = "Game/COM_Shisanshui/res/num_timer2.png";
constexpr const char* kWarnSound = "Game/COM_Shisanshui/Common/timer_last3s.mp3";
// The seat clocks and the arranging clock are scheduled under separate keys, so stopping the
// arranging clock leaves the seat clocks ticking.
constexpr const char* kSeatClockKey = "ssz_seat_clock";
constexpr const char* kBaipaiClockKey = "ssz_baipai_clock";

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The fraction is cut off, so 4.9 reads 4. Text and digit picture are set together, which lets a
// tick switch to the warning digits. A node that is missing or is no TextAtlas is left alone.
void ShowDigits(gx::Node* node, float seconds, const char* charMap) {
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setProperty(std::to_string(qm::truncateTo<int>(seconds)), charMap, 50, 69, "0");
}

} // namespace

void ShisanshuiScene::SetGameTimer(unsigned short viewSeat, int id, float seconds, float total) {
    if (viewSeat >= kViews) return;
    // Clearing the seat first keeps it to one entry and one ring; done after the push, it would
    // erase the new entry as well.
    KillGameTimer(viewSeat);
    m_vecTimer.push_back({id, viewSeat, seconds});

    gx::Node* head = SeatNode(viewSeat, "img_head");
    gx::Sprite* picture = gx::Sprite::create();
    if (head && picture) {
        picture->setTexture(kRingNormal);
        if (gx::ProgressTimer* ring = gx::ProgressTimer::create(picture)) {
            // With 15 of 30 seconds left the ring starts at 50 percent. A total of 0 gives an
            // empty ring instead of a division by zero.
            const float percent = total > 0.f ? seconds / total * 100.f : 0.f;
            ring->setType(gx::ProgressTimer::Type::RADIAL);
            ring->setReverseDirection(true);
            ring->setPercentage(percent);
            ring->setTag(kRingTag);
            ring->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
            const gx::Size& size = head->getContentSize();
            ring->setPosition(size.width / 2, size.height / 2);
            head->addChild(ring, 5);
            ring->runAction(gx::ProgressFromTo::create(std::max(seconds, 0.f), percent, 0.f));
        }
    }
    gx::Node* plate = Seek(head, "bg_timer");
    ShowDigits(Seek(plate, "num_timer"), seconds, kDigitsNormal);
    Show(plate, true);

    // One repeating tick serves all seats, and the flag keeps the next seat's clock from
    // scheduling it again. A clock set between two ticks therefore loses its first second a little
    // early.
    if (!m_bClockScheduled) {
        m_bClockScheduled = true;
        schedule([this](float dt) { OnClock(dt); }, 1.f, kSeatClockKey);
    }
}

void ShisanshuiScene::KillGameTimer(unsigned short viewSeat) {
    for (auto it = m_vecTimer.begin(); it != m_vecTimer.end();) {
        if (it->wViewSeat != viewSeat) {
            ++it;
            continue;
        }
        gx::Node* head = SeatNode(it->wViewSeat, "img_head");
        Show(Seek(head, "bg_timer"), false);
        if (head) head->removeChildByTag(kRingTag, true);
        it = m_vecTimer.erase(it);
    }
}

// A clock expires when it falls below 0, not when it reaches it: one set to 3 shows 2, 1 and 0 on
// three ticks and is removed on the fourth. Erasing hands back the next entry, so the loop
// advances by itself only for entries that stay.
void ShisanshuiScene::OnClock(float) {
    bool leave = false;
    for (auto it = m_vecTimer.begin(); it != m_vecTimer.end();) {
        it->fSeconds -= 1.f;
        gx::Node* head = SeatNode(it->wViewSeat, "img_head");
        gx::Node* plate = Seek(head, "bg_timer");
        if (it->fSeconds < 0.f) {
            Show(plate, false);
            if (head) head->removeChildByTag(kRingTag, true);
            if (it->nTimerID == kReadyClockID) leave = true;
            it = m_vecTimer.erase(it);
            continue;
        }
        // The warning covers the values 5 down to 0. A clock that starts at 5 or less still has
        // the normal pictures until its first tick.
        if (it->fSeconds <= 5.f) {
            Global().PlayGameSound(kWarnSound);
            if (auto* ring = dynamic_cast<gx::ProgressTimer*>(head ? head->getChildByTag(kRingTag) : nullptr))
                if (ring->getSprite()) ring->getSprite()->setTexture(kRingWarn);
            ShowDigits(Seek(plate, "num_timer"), it->fSeconds, kDigitsWarn);
        } else {
            ShowDigits(Seek(plate, "num_timer"), it->fSeconds, kDigitsNormal);
        }
        ++it;
    }
    // Leaving may take the scene down, so it comes after the last use of the clock list.
    if (leave && m_pGameFrameUI) m_pGameFrameUI->ExitGame(false);
}

// The label's text is the counter itself: OnBaipaiClock reads it back, takes one off and writes it
// again. Unscheduling first gives a restarted clock a full first second.
void ShisanshuiScene::SetBaipaiTime(int seconds) {
    if (m_pAtlasClock) Show(m_pAtlasClock->getParent(), true);
    SetText(m_pAtlasClock, TwoDigits(seconds));
    unschedule(kBaipaiClockKey);
    schedule([this](float dt) { OnBaipaiClock(dt); }, 1.f, kBaipaiClockKey);
}

void ShisanshuiScene::KillBaipaiTime() {
    unschedule(kBaipaiClockKey);
    if (m_pAtlasClock) Show(m_pAtlasClock->getParent(), false);
}

void ShisanshuiScene::OnBaipaiClock(float) {
    // Without a label the count becomes -1 and the clock stops on its first tick. From "00" it
    // also becomes -1, so the zero stays up for one second before the clock is hidden.
    const long long n = (m_pAtlasClock ? str2i(m_pAtlasClock->getString()) : 0) - 1;
    if (n < 0) {
        KillBaipaiTime();
        return;
    }
    if (n <= 9) Global().PlayGameSound(kWarnSound);
    SetText(m_pAtlasClock, TwoDigits(static_cast<int>(n)));
}

// An unreadable record returns false, which OnSocketRead passes on to its caller. A watcher sees
// the mark at the seat but not the panel, which goes with the player's own chair.
bool ShisanshuiScene::OnSubSetTrustee(void* data, unsigned short size) {
    shisanshui::CMD_S_SSS_Trustee record;
    if (!shisanshui::ReadTrustee(data, size, record)) return false;
    Show(SeatNode(ViewOfWire(record.dwChairID), "board_trustee"), record.bTrustee);
    if (IsLookon()) return true;
    if (record.dwChairID == GetMeChairID()) Show(m_pPanelTrustee, record.bTrustee);
    return true;
}

// The click only sends the request. The panel stays up until a trustee record for the own chair
// switches it off in OnSubSetTrustee.
void ShisanshuiScene::OnCancelTrusteeClick(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !m_pGameFrameUI) return;
    std::vector<uint8_t> record = shisanshui::WriteCancelTrustee();
    m_pGameFrameUI->SendData(shisanshui::kMainGame, shisanshui::SUB_C_CANCEL_TRUSTEE, record.data(),
                             static_cast<uint16_t>(record.size()));
}

void ShisanshuiScene::EventUserReady(int chair, bool ready) {
    // The range is checked before narrowing, since 65537 would otherwise turn into chair 1.
    if (chair < 0 || chair >= 0xFFFF) return;
    const uint16_t c = static_cast<uint16_t>(chair);
    if (c == GetMeChairID() && ready) {
        Show(m_pBtnReady, false);
        KillGameTimer(0);
    }
    if (!Global().GetTableUser(c)) return;
    Show(SeatNode(ViewOf(c), "icon_ready"), ready);
}
