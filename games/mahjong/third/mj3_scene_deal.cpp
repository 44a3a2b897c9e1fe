// The third group's deals, and ShengZhou's and RiriDi's throw for the gold tile. ShengZhou and RiriDi
// uncover every seat's standing tiles four at a time on a 0.25 s timer, the own row one group behind.
// DadAr, RazevUrud and LongYou take the table core's dropped deal (one sequence per tile, the own
// tiles falling into their places).
#include <vector>

#include "core/state/global_units.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "games/mahjong/third/mj3_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

constexpr int kGroup = 4;
constexpr const char* kDealTimer = "mj3_deal";
constexpr float kDealTick = 0.25f;
constexpr float kSoundStep = 0.05f;
constexpr const char* kDealSound = "majiang/sound/m_FaPai.mp3";
constexpr float kGoldAfterDice = 0.2f; // the gold tile shows this long after the dice have gone
// The deal's sounds on the counter panel; the last tick's also ends the deal.
constexpr int kDealSoundsTag = 1004;

using mjcore::Show;

} // namespace

void MJ3SceneBase::StartDealAnimation() {
    if (m_third.family == Family::A) {
        stopActionByTag(mjcore::TAG_DEAL);
        auto* deal = gx::Sequence::create(gx::DelayTime::create(m_settings.timings.dealFade), gx::CallFunc::create([this] {
                                              Show(m_allCard, false);
                                              PlayTimedDeal();
                                          }));
        deal->setTag(mjcore::TAG_DEAL);
        runAction(deal);
        return;
    }
    // DadAr's counter panel stands through the deal; the tiles drop as the table core drops them.
    if (m_third.family == Family::Z) Show(m_goldPanel, true);
    MJTableBase::StartDealAnimation();
}

void MJ3SceneBase::PlayTimedDeal() {
    if (m_gameStatus > GS_MJ_SEND) {
        stopActionByTag(mjcore::TAG_DEAL);
        return;
    }
    ShowDealtFaces();
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        Show(m_handPanel[seat], true);
    }
    m_dealStep = 0;
    schedule([this](float) { OnTimedDealTick(); }, kDealTick, kDealTimer);
}

void MJ3SceneBase::OnTimedDealTick() {
    // The first `n` tiles of a seat's row stand.
    auto standing = [this](uint16_t seat, int n) {
        for (int j = 0; j < kMaxHand && j < m_settings.handSlots; ++j)
            Show(m_handSlot[seat][j], j < n);
    };
    auto sounds = [this](int n, bool ends) {
        if (!m_goldPanel) return;
        m_goldPanel->stopAllActions();
        std::vector<gx::FiniteTimeAction*> steps;
        for (int i = 0; i < n; ++i) {
            steps.push_back(gx::CallFunc::create([] { CGlobalUnits::getInstance()->PlayGameSound(kDealSound); }));
            steps.push_back(gx::DelayTime::create(kSoundStep));
        }
        if (ends) steps.push_back(gx::CallFunc::create([this] { PlaySendCardEnd(); }));
        gx::Action* run = gx::Sequence::create(steps);
        run->setTag(kDealSoundsTag);
        m_goldPanel->runAction(run);
    };
    if (m_dealStep <= 8) {
        m_dealStep = static_cast<uint8_t>(m_dealStep + kGroup);
        ShowDealCounter(static_cast<uint8_t>(m_settings.deckSize - m_dealStep * m_playerCount));
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            const uint16_t seat = SwitchViewChairID(c);
            if (seat == kNoChair) return;
            standing(seat, seat == 0 ? m_dealStep - kGroup : m_dealStep);
        }
        sounds(kGroup, false);
        return;
    }
    unschedule(kDealTimer);
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        standing(seat, seat == 0 ? kMaxHand - 2 : seat == m_bankerViewChair ? kMaxHand : kMaxHand - 1);
    }
    m_dealStep = 13;
    UpdateLeftCardCount();
    if (m_goldPanel)
        sounds(1, true);
    else
        PlaySendCardEnd();
}

void MJ3SceneBase::PlaySaiZiForOpenCardAction(uint8_t value0, uint8_t value1, bool first) {
    // A throw that comes after the table has moved on dies here.
    if (m_gameStatus != GS_MJ_OPEN) {
        stopActionByTag(TAG_OPEN_DICE);
        return;
    }
    const float rest = m_settings.timings.diceRest;
    RollTwoDice(value0, value1, first, [this, rest](std::vector<gx::FiniteTimeAction*>& steps) {
        steps.push_back(gx::DelayTime::create(rest));
        steps.push_back(gx::Hide::create());
        steps.push_back(gx::DelayTime::create(kGoldAfterDice));
        steps.push_back(gx::CallFunc::create([this] { SetMagicCardUI(m_goldCard, true); }));
    });
}

void MJ3SceneBase::StopDealSequences() {
    unschedule(kDealTimer);
    // The last tick's sounds end the deal 0.05 s later: a deal overtaken by then must not end again.
    if (m_goldPanel) m_goldPanel->stopActionByTag(kDealSoundsTag);
    StopDroppedDeal();
}

} // namespace mj3
