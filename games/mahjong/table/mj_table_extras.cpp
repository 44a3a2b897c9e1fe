// The small panels around the table every group shows alike: the hand's task, the hidden test panel,
// the friend-room running scores on the seats, the discard in play shown on a restored table.
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "frame/mj_test_layer.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

// The running animation is attached under this name, so showing, hiding or clearing the task can
// find it again without keeping a pointer to it.
constexpr const char* kTaskAni = "taskAni";

} // namespace

std::string MJTableBase::TaskPlist() const { return std::string(m_settings.folder) + "config/task.plist"; }

bool MJTableBase::TaskShown() const {
    // All three conditions must hold; a task number of 255 means the hand has no task.
    return !IsLookon() && Global().m_cbTaskSwitch != 0 && m_taskNumber != 255;
}

void MJTableBase::SetTaskUI() {
    // The task is the hand's: a hand without one shows none, not the last hand's.
    if (!TaskShown()) {
        HideTaskUI();
        return;
    }
    if (!m_taskPanel) return;
    char key[32];
    // Task numbers count from 0 but the plist keys from 1, so task 0 reads TaskType1 and
    // TaskMedal1.
    std::snprintf(key, sizeof key, "TaskType%d", m_taskNumber + 1);
    SetText(TLSeekNodeByName(m_taskPanel, "TaskText"), GetPlistText(key, TaskPlist()));
    std::snprintf(key, sizeof key, "TaskMedal%d", m_taskNumber + 1);
    // The plist texts are stored in the display encoding already: the medal text is shown as it is.
    SetText(TLSeekNodeByName(m_taskPanel, "QuanText"), GetPlistText(key, TaskPlist()).substr(0, 63));
    m_taskPanel->setVisible(true);
    // A repeated call would otherwise stack a second animation on the one still attached.
    m_taskPanel->removeChildByName(kTaskAni);
    const gx::Size size = m_taskPanel->getContentSize();
    if (gx::Sprite* ani = RunAtionIn(m_taskPanel, "majiang/Animations/TaskAni", {size.width / 2, size.height / 2},
                                     1.f, 0.f, 0.2f, true, {-1, -1}))
        ani->setName(kTaskAni);
}

void MJTableBase::PopTaskMedal(float delay) {
    if (!m_quanPanel) return;
    char key[24];
    std::snprintf(key, sizeof key, "TaskMedal%d", m_taskNumber + 1);
    SetText(TLSeekNodeByName(m_quanPanel, "quan_num"), GetPlistText(key, TaskPlist()));
    // A sequence left from an earlier pop would still reach its Hide and cut the new one short.
    m_quanPanel->stopAllActions();
    std::vector<gx::FiniteTimeAction*> steps{gx::Show::create(), gx::ScaleTo::create(0.1f, 1.05f),
                                             gx::ScaleTo::create(0.1f, 0.95f), gx::ScaleTo::create(0.1f, 1.f)};
    // The three scale steps take 0.3 s and the hold lasts delay - 1. A delay of 3 hides the panel
    // after 2.3 s; a delay of 1 or less adds no hold, so it hides right after the scaling.
    if (delay - 1.f > 0) steps.push_back(gx::DelayTime::create(delay - 1.f));
    steps.push_back(gx::Hide::create());
    m_quanPanel->runAction(gx::Sequence::create(steps));
}

void MJTableBase::HideTaskUI() {
    if (!m_taskPanel) return;
    m_taskPanel->removeChildByName(kTaskAni);
    m_taskPanel->setVisible(false);
}

// Only the animation goes; unlike HideTaskUI, the panel and its texts stay as they are.
void MJTableBase::ClearTaskAni() {
    if (!TaskShown() || !m_taskPanel) return;
    m_taskPanel->removeChildByName(kTaskAni);
}

void MJTableBase::UpdateTestSatus() { Show(m_btnTest, m_testSwitch != 0); }

// Works as a toggle: the tag on the child tells whether the panel is open, so no separate flag is
// kept.
void MJTableBase::OnBtnTestControl() {
    if (getChildByTag(kTestPanelTag)) {
        removeChildByTag(kTestPanelTag);
        return;
    }
    auto* panel = new MJTestLayer(m_frame, m_settings.flowerVariant);
    if (!panel->init()) {
        // The panel is not yet in the autorelease pool here, so a plain delete is the one release
        // it gets.
        delete panel;
        return;
    }
    panel->autorelease();
    addChild(panel, 100, kTestPanelTag);
}

bool MJTableBase::ForwardTestReturn(const void* data, uint16_t size) {
    auto* panel = dynamic_cast<MJTestLayer*>(getChildByTag(kTestPanelTag));
    // With no panel open the reply is dropped and reported as true.
    return panel ? panel->OnSubTestReturn(data, size) : true;
}

void MJTableBase::RemoveTestPanel() {
    if (getChildByTag(kTestPanelTag)) removeChildByTag(kTestPanelTag);
}

void MJTableBase::SetHistoryScoreUI() {
    if (!IsFriendRoom()) return;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        // Scores are kept by chair but labels by view seat, so the seat must be checked before it
        // is used as an index.
        if (seat == kNoChair || !m_score[seat]) continue;
        // An empty seat shows no total: the chair's total belongs to a player who has left.
        if (!TableUser(c)) {
            m_score[seat]->setVisible(false);
            continue;
        }
        char text[32];
        // The plus flag always prints a sign: 120 gives +120, 0 gives +0 and -35 gives -35.
        std::snprintf(text, sizeof text, "%+lld", static_cast<long long>(m_historyScoreShown[c]));
        SetText(m_score[seat], text);
        m_score[seat]->setVisible(true);
    }
}

void MJTableBase::SetCurrentOutCardUI(uint16_t chair, uint8_t card) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || !mahjong::tiles::IsValidCard(card) || !m_operateShow[seat]) return;
    SetPicture(TLSeekNodeByName(m_operateShow[seat], "Card"), FlowerlessPicture(card, FLOWERLESS_PLAYED));
    m_operateShow[seat]->setVisible(true);
}

void MJTableBase::PlayFollowedTile(gx::Node* panel, uint8_t card) {
    if (card == 0 || !panel) return;
    gx::Node* face = TLSeekNodeByName(panel, "Card");
    // Only indexes 0 to 33 set a new face; with a higher one the panel still plays, showing the
    // picture it had.
    if (mahjong::tiles::SwitchToCardIndex(card) <= 33) SetPicture(face, CardPicture(card));
    panel->setVisible(true);
    gx::Node* grows = face && face->getParent() ? face->getParent() : panel;
    // ScaleTo starts from the current scale, so the node must be made tiny first for the growth to
    // be seen.
    grows->setScale(0.01f);
    // An unfinished earlier run would otherwise hide the panel in the middle of this one. A full
    // run takes 0.1 + 0.8 + 0.2 = 1.1 s.
    grows->stopAllActions();
    grows->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::ScaleTo::create(0.1f, 1.f), gx::FadeIn::create(0.1f)), gx::DelayTime::create(0.8f),
        gx::Spawn::create(gx::ScaleTo::create(0.2f, 0.01f), gx::FadeOut::create(0.2f)),
        gx::CallFunc::create([panel] { panel->setVisible(false); })));
}

void MJTableBase::PlayPiaoPicture(uint16_t chair) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair) return;
    PlayEffectPicture(seat, std::string(m_settings.folder) + "res/ani_piao.png", false);
}

} // namespace mjcore
