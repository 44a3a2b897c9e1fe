// DadAr's, RazevUrud's and LongYou's deal: no timer, one action sequence per tile. The other seats'
// tiles pop up four at a time 0.2 s apart; the own tiles drop 100 points into their places face up,
// each with the deal sound and the wall counting down, and the last one to land ends the deal.
// ShengZhou and RiriDi deal by the core's timer.
#include "core/state/global_units.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mj3 {
namespace {

constexpr float kGroupStep = 0.2f; // between the groups of four
constexpr float kDropTime = 0.4f;
constexpr float kDropHeight = 100.f;
constexpr int kGroup = 4;

void Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

void MJ3SceneBase::StartDealAnimation() {
    if (m_third.family == Family::A) {
        MJTableBase::StartDealAnimation();
        return;
    }
    // The own hand takes no touch until it is laid out again.
    m_handAnimating = true;
    ShowDealtFaces();
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        Show(m_handPanel[seat], true);
    }
    Show(m_allCard, false);
    if (m_third.family == Family::Z) Show(m_goldPanel, true);
    PlayStartSendCardAction();
}

void MJ3SceneBase::PlayStartSendCardAction() {
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        const int end = seat == m_bankerViewChair ? kMaxHand : kMaxHand - 1;
        for (int j = 0; j < end && j < m_settings.handSlots; ++j) {
            gx::Node* tile = m_handSlot[seat][j];
            if (!tile) continue;
            tile->stopAllActions();
            tile->setVisible(false);
            const auto group = static_cast<uint8_t>(j / kGroup);
            auto* wait = gx::DelayTime::create(kGroupStep * static_cast<float>(group));
            if (seat != 0) {
                tile->runAction(gx::Sequence::create(wait, gx::Show::create()));
                continue;
            }
            const gx::Vec2 home = m_ownSlotPos[j];
            const bool last = j == end - 1;
            tile->runAction(gx::Sequence::create(
                wait, gx::Show::create(), gx::Place::create({home.x, home.y + kDropHeight}),
                gx::CallFunc::create([this, group] { OnSendCardCallBack(group); }), gx::MoveTo::create(kDropTime, home),
                gx::CallFunc::create([this, last] {
                    if (last) PlaySendCardEnd();
                })));
        }
    }
}

void MJ3SceneBase::OnSendCardCallBack(uint8_t group) {
    const int deck = m_settings.deckSize;
    const int left = group < 3 ? deck - kGroup * m_playerCount * group : deck - (13 * m_playerCount + 1);
    ShowDealCounter(static_cast<uint8_t>(left));
    CGlobalUnits::getInstance()->PlayGameSound("majiang/sound/m_FaPai.mp3");
}

void MJ3SceneBase::StopDealSequences() {
    if (m_third.family == Family::A) return;
    for (uint16_t seat = 0; seat < kSeats; ++seat)
        for (int j = 0; j < m_settings.handSlots; ++j)
            if (gx::Node* tile = m_handSlot[seat][j]) tile->stopAllActions();
}

} // namespace mj3
