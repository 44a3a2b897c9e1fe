// The SFT table's clocks (the turn, the ready wait, the result) and the dealing of the own hand.
#include "games/shedding/sft/sft_scene.h"
#include "games/shedding/sft/sft_scene_keys.h"

#include "engine/actions.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace sft {

using namespace scene_keys;

// ---------------------------------------------------------------------------------------------------
// Dealing the own hand

void TableScene::StartHandDealing() {
    // Drops a deal still running, since its ticks would go on advancing m_nDealtCards over the new
    // hand; the count then restarts at 0 with an empty row.
    unschedule(kDealKey);
    m_nDealtCards = 0;
    m_Hand.SetCardDate(nullptr, 0, CardRow::kHand);
    // A hand that is not face up gets its m_cbHandCount backs at once and no timer, so
    // FinishHandDealing does not run for it.
    if (!OwnRowFaceUp()) {
        m_Hand.SetCardBack(m_cbHandCount);
        return;
    }
    schedule([this](float) { DealHandTick(); }, std::max(0.f, HandStepSeconds()), kDealKey);
    if (m_Settings.dealStepFirst) DealHandTick();
}

void TableScene::DealHandTick() {
    // The phase moved on while cards were still falling: the timer stops and the whole hand is
    // drawn, so none of the undealt cards stay missing.
    if (m_nLocalPhase != kPhaseDealing) {
        unschedule(kDealKey);
        DrawOwnHand(DealtHandSort());
        return;
    }
    if (m_nDealtCards < m_cbHandCount) {
        m_Hand.DispatchHandCard(m_cbHandCards[m_nDealtCards++]);
        // A deal that steps first lays the hand on the step after its last card.
        if (m_Settings.dealStepFirst) return;
    }
    // For three cards without dealStepFirst, the third tick deals the last card and finishes. With
    // it, the direct call and two ticks deal them and the third tick finishes. An empty hand
    // finishes on its first call.
    if (m_nDealtCards >= m_cbHandCount) FinishHandDealing();
}

void TableScene::FinishHandDealing() {
    unschedule(kDealKey);
    DrawOwnHand(DealtHandSort());
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void TableScene::SetGameClock(std::uint16_t wChairID, int nClockID, int nSeconds) {
    if (wChairID >= kChairs) return;
    // A valid chair ends the previous clock even when the checks below then start no new one; a
    // chair outside the table leaves it running.
    KillGameClock();
    if (m_nLocalPhase == kPhaseOver) return;
    const int view = ViewOf(wChairID);
    if (view < 0) return;
    ShowPassSign(wChairID, false);
    m_wClockChair = wChairID;
    m_nClockSeconds = std::max(0, nSeconds);
    const bool red = m_nClockSeconds <= 5;
    gx::Node* head = SeatPart(view, "img_head");
    if (gx::Sprite* picture = gx::Sprite::create(Res(red ? "board_timer2.png" : "board_timer1.png"));
        picture && head) {
        m_pClockRing = gx::ProgressTimer::create(picture);
        m_pClockRing->setType(gx::ProgressTimer::Type::RADIAL);
        m_pClockRing->setReverseDirection(true);
        m_pClockRing->setTag(nClockID);
        m_pClockRing->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        const gx::Size size = head->getContentSize();
        m_pClockRing->setPosition(gx::Vec2(size.width / 2, size.height / 2));
        // The ring shows the share of kCountdown that is left: half of it starts at 50, and
        // anything longer is held at 100.
        const float start = std::min(100.f, 100.f * m_nClockSeconds / kCountdown);
        m_pClockRing->setPercentage(start);
        head->addChild(m_pClockRing, 5);
        // The ring takes a second more than the digits: for 10 seconds they reach 0 after ten
        // ticks, while the ring empties after 11.
        m_pClockRing->runAction(
            gx::ProgressFromTo::create(static_cast<float>(m_nClockSeconds + 1), start, 0.f));
    }
    gx::Node* digits = Seek(head, "num_timer");
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(digits))
        atlas->setProperty(std::to_string(m_nClockSeconds), Res(red ? "num_timer2.png" : "num_timer1.png"),
                           50, 69, "0");
    m_pClockFace = Seek(head, "bg_timer");
    Show(m_pClockFace, true);
    schedule([this](float) { ClockTick(); }, 1.f, kClockKey);
}

void TableScene::ClockTick() {
    if (m_nLocalPhase == kPhaseOver) {
        KillGameClock();
        return;
    }
    // Holds at 0 and keeps ticking; running out triggers nothing here, and the clock ends through
    // KillGameClock.
    if (m_nClockSeconds > 0) --m_nClockSeconds;
    gx::Node* head = SeatPart(ViewOf(m_wClockChair), "img_head");
    const bool red = m_nClockSeconds <= 5;
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(head, "num_timer")))
        atlas->setProperty(std::to_string(m_nClockSeconds), Res(red ? "num_timer2.png" : "num_timer1.png"),
                           50, 69, "0");
    if (red && m_pClockRing && m_pClockRing->getSprite())
        m_pClockRing->getSprite()->setTexture(Res("board_timer2.png"));
}

void TableScene::KillGameClock() {
    unschedule(kClockKey);
    // The own face stays for a ready clock that still runs on it.
    if (m_pClockFace) Show(m_pClockFace, m_bReadyClock && m_pClockFace == OwnClockFace());
    m_pClockFace = nullptr;
    if (m_pClockRing) m_pClockRing->removeFromParent();
    m_pClockRing = nullptr;
    m_wClockChair = kNoChair;
    m_nClockSeconds = 0;
}

void TableScene::SetReadyWaitClock() {
    if (IsLookon()) return;
    // Closing a running ready clock zeroes m_nReadyCountdown, so a restart begins at kCountdown.
    // With no clock running the close does nothing, and a positive count set beforehand, say 12,
    // is kept.
    CloseReadyClock();
    m_nReadyCountdown = m_nReadyCountdown > 0 ? m_nReadyCountdown : kCountdown;
    gx::Node* head = SeatPart(0, "img_head");
    if (gx::Sprite* picture = gx::Sprite::create(Res("board_timer1.png")); picture && head) {
        m_pReadyRing = gx::ProgressTimer::create(picture);
        m_pReadyRing->setType(gx::ProgressTimer::Type::RADIAL);
        m_pReadyRing->setReverseDirection(true);
        m_pReadyRing->setTag(kReadyRingTag);
        m_pReadyRing->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        const gx::Size size = head->getContentSize();
        m_pReadyRing->setPosition(gx::Vec2(size.width / 2, size.height / 2));
        const float start = 100.f * m_nReadyCountdown / kCountdown;
        m_pReadyRing->setPercentage(start);
        head->addChild(m_pReadyRing, 5);
        m_pReadyRing->runAction(
            gx::ProgressFromTo::create(static_cast<float>(m_nReadyCountdown), start, 0.f));
    }
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(head, "num_timer")))
        atlas->setProperty(std::to_string(m_nReadyCountdown), Res("num_timer1.png"), 50, 69, "0");
    Show(OwnClockFace(), true);
    // CloseReadyClock does nothing until this flag is set, and KillGameClock reads it to leave the
    // own face visible.
    m_bReadyClock = true;
    schedule([this](float) { ReadyTick(); }, 1.f, kReadyKey);
}

void TableScene::ReadyTick() {
    // Zero is shown for a full second: from 3 the ticks show 2, 1 and 0, and the fourth tick
    // closes the clock and then quits.
    if (m_nReadyCountdown <= 0) {
        CloseReadyClock();
        onButtonCmd(CMD_QUIT);
        return;
    }
    --m_nReadyCountdown;
    gx::Node* head = SeatPart(0, "img_head");
    const bool red = m_nReadyCountdown <= 5;
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(head, "num_timer")))
        atlas->setProperty(std::to_string(m_nReadyCountdown), Res(red ? "num_timer2.png" : "num_timer1.png"),
                           50, 69, "0");
    if (red && m_pReadyRing && m_pReadyRing->getSprite())
        m_pReadyRing->getSprite()->setTexture(Res("board_timer2.png"));
}

void TableScene::CloseReadyClock() {
    if (!m_bReadyClock) return;
    unschedule(kReadyKey);
    m_bReadyClock = false;
    m_nReadyCountdown = 0;
    if (m_pReadyRing) m_pReadyRing->removeFromParent();
    m_pReadyRing = nullptr;
    // The counterpart of the rule in KillGameClock: the own face stays visible while the turn
    // clock is using it.
    if (!m_pClockFace || m_pClockFace != OwnClockFace()) Show(OwnClockFace(), false);
}

gx::Node* TableScene::OwnClockFace() { return Seek(SeatPart(0, "img_head"), "bg_timer"); }

void TableScene::OpenResultClock() {
    // Starting again replaces the earlier timer. The count begins at whatever m_nResultCountdown
    // holds, which must be set beforehand.
    unschedule(kResultKey);
    schedule([this](float) { ResultTick(); }, 1.f, kResultKey);
}

void TableScene::ResultTick() {
    // A count of 5 is shown as 5 down to 0 over six ticks, and the seventh takes the exit below.
    if (m_nResultCountdown >= 0) {
        SetText(Seek(Seek(m_Settings.resultPanel), "count_down"), std::to_string(m_nResultCountdown));
        --m_nResultCountdown;
        return;
    }
    unschedule(kResultKey);
    // A looker is never sent away: his table is laid for the next hand as the continue lays it.
    if (IsLookon())
        DoContinue();
    else
        onButtonCmd(CMD_QUIT);
}

} // namespace sft
