// The result panel every group shows alike: its rows slide in from the sides with the panel, and its
// countdown leaves the table when it runs out unless a button stopped it first (a looker has none).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

constexpr const char* kEndClock = "mj_end_clock";
constexpr int kResultPanelAction = 77;

void SetEndTime(gx::Node* node, int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", seconds);
    if (auto* label = dynamic_cast<gx::ui::Text*>(node)) label->setString(text);
}

} // namespace

void MJTableBase::BindResultPanel() {
    for (int u = 0; u < kChairs; ++u) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        m_resultRow[u] = m_resultPanel ? TLSeekNodeByName(m_resultPanel, name) : nullptr;
        if (m_resultRow[u]) m_resultRowPos[u] = m_resultRow[u]->getPosition();
        // The layouts carry four rows; a shorter table never fills the rest, which would show their samples.
        if (u >= m_playerCount) Show(m_resultRow[u], false);
    }
    m_endTime = m_resultPanel ? TLSeekNodeByName(m_resultPanel, "EndTime") : nullptr;
}

void MJTableBase::ShowResultPanelAfter(float delay) {
    if (!m_resultPanel) return;
    m_resultPanel->stopActionByTag(kResultPanelAction);
    gx::Action* show = gx::Sequence::create(gx::DelayTime::create(delay),
                                            gx::CallFunc::create([this] { ShowResultPanel(true); }));
    show->setTag(kResultPanelAction);
    m_resultPanel->runAction(show);
}

void MJTableBase::ShowResultPanel(bool show) {
    if (!m_resultPanel) return;
    if (show && IsLookon()) {
        // A looker sees no clock and is never sent away by one: the watched player's countdown is his.
        StopResultCountdown();
        if (m_endTime) m_endTime->setVisible(false);
    } else if (show && !m_settings.endClockInFriendRoom && IsFriendRoom()) {
        StopResultCountdown();
        if (m_endTime) m_endTime->setVisible(false);
    } else if (show) {
        if (!m_settings.endClockInFriendRoom && !m_settings.endTimeLeftAsIs && m_endTime) m_endTime->setVisible(true);
        schedule([this](float) { OnEndClock(); }, 1.f, kEndClock);
        SetEndTime(m_endTime, m_resultTime);
    }
    m_resultPanel->setVisible(show);
}

void MJTableBase::OnEndClock() {
    auto* label = dynamic_cast<gx::ui::Text*>(m_endTime);
    const int left = (label ? std::atoi(label->getString().c_str()) : 0) - 1;
    if (left < 1) {
        StopResultCountdown();
        if (m_frame) m_frame->ExitGame(false);
        return;
    }
    SetEndTime(m_endTime, left);
}

void MJTableBase::StopResultCountdown() { unschedule(kEndClock); }

void MJTableBase::SlideResultRow(int row, bool fromRight, float delay) {
    gx::Node* node = row >= 0 && row < kChairs ? m_resultRow[row] : nullptr;
    if (!node) return;
    node->stopAllActions();
    node->setPosition({fromRight ? 1334.f : -1334.f, m_resultRowPos[row].y});
    node->runAction(gx::Sequence::create(gx::DelayTime::create(delay), gx::MoveTo::create(m_settings.resultRowSlide, m_resultRowPos[row])));
}

void MJTableBase::ClearResultRowAmounts(gx::Node* row) {
    if (!row) return;
    SetLabel(TLSeekNodeByName(row, "goldCount"), "");
    if (gx::Node* score = TLSeekNodeByName(row, "score"); score && score->getParent() == row) SetLabel(score, "");
    if (gx::Node* priv = TLSeekNodeByName(row, "R_Private_Score")) {
        SetLabel(TLSeekNodeByName(priv, "score"), "");
        SetLabel(TLSeekNodeByName(priv, "history_score"), "");
    }
}

} // namespace mjcore
