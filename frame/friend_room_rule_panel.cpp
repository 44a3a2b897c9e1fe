/*
 * Turns a PanelRules table into rows of choice buttons, and the presses on them into friend-room
 * model words. Set-up picks the layout folder, loads the layout and binds each row's buttons by
 * tag; a press then changes a choice byte and UpdateButtonStatus redraws the marks from those
 * bytes. The choice bytes, not the widgets, are the state that model() and GetPlayerCount read.
 */
#include "frame/friend_room_rule_panel.h"

#include <cstdio>
#include <iterator>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/layout.h"
#include "engine/widgets/scroll_view.h"

namespace friend_room_panel {

// The rules are held by reference, so the table must outlive the panel.
RulePanelLayer::RulePanelLayer(const PanelRules& rules)
    : m_rules(rules), m_cbRounds(rules.rounds.initial), m_cbTime(rules.time.initial),
      m_cbRule(rules.rule.initial), m_cbPlayers(rules.players.initial) {
    // Each row points at this object's own choice byte, so a copied panel would have rows that
    // still drive the first one's choices.
    m_rounds = {&m_rules.rounds, &m_cbRounds, {}};
    m_time = {&m_rules.time, &m_cbTime, {}};
    m_rule = {&m_rules.rule, &m_cbRule, {}};
    m_players = {&m_rules.players, &m_cbPlayers, {}};
    // Options keep their choices in m_options, so this row has no choice byte and must not be
    // passed to onSelect, which dereferences it.
    m_optionButtons = {&m_rules.optionPairs, nullptr, {}};
    if (!m_rules.folderInInit) chooseFolder();
}

// The first listed region that matches wins: channel 1200345 gives region 345. otherFolder is
// copied before the search, so a table must set it even if it lists every region.
void RulePanelLayer::chooseFolder() {
    const int region = CGlobalUnits::getInstance()->GetChannelID() % 100000;
    m_strFolder = m_rules.otherFolder;
    for (const RegionFolder& f : m_rules.folders)
        if (f.region == region) {
            m_strFolder = f.folder;
            break;
        }
}

bool RulePanelLayer::init() {
    if (!gx::Layer::init()) return false;
    if (m_rules.folderInInit) chooseFolder();
    // Without its layout the panel has nothing to offer; the screen is better off without it, unless the
    // game keeps a panel that stands without one, offering the choices it starts with.
    m_pLayout = gx::CSLoader::createNode(m_strFolder + kLayoutFile);
    if (!m_pLayout) {
        QMLog::logError("rule panel: no layout %s%s", m_strFolder.c_str(), kLayoutFile);
        // No row is bound on this path: the button lists stay empty, and model() still works from
        // the initial choice bytes.
        return m_rules.layoutOptional;
    }
    addChild(m_pLayout);
    if (m_rules.noScrollBar)
        if (auto* scroll = dynamic_cast<gx::ui::ScrollView*>(TLSeekNodeByName(m_pLayout, m_rules.noScrollBar)))
            scroll->setScrollBarEnabled(false);
    bindRow(m_optionButtons, &RulePanelLayer::onBtnRuleSelect);
    bindRow(m_rule, &RulePanelLayer::onBtnRuleSelect);
    bindRow(m_rounds, &RulePanelLayer::onBtnJushuSelect);
    bindRow(m_time, &RulePanelLayer::onBtnTimeSelect);
    bindRow(m_players, &RulePanelLayer::onBtnPlayersSelect);
    // Shows the initial choices; without it the marks would stay as the layout file has them until
    // the first change.
    UpdateButtonStatus();
    return true;
}

void RulePanelLayer::bindRow(Row& row,
                                   void (RulePanelLayer::*handler)(gx::Ref*, gx::ui::TouchEventType)) {
    // One slot per expected button, filled with null first, keeps a button's index equal to its
    // number even when one in the middle is missing.
    row.buttons.assign(static_cast<size_t>(row.spec->buttons), nullptr);
    for (int i = 0; i < row.spec->buttons; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, row.spec->widget, i);
        // A button the layout lacks is skipped: its row simply offers one choice less.
        auto* button = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(m_pLayout, name));
        if (!button) {
            if (!row.spec->optional)
                QMLog::logWarning("rule panel: %s%s has no button %s", m_strFolder.c_str(), kLayoutFile,
                                  name);
            continue;
        }
        button->setTag(i);
        button->addTouchEventListener([this, handler](gx::Ref* sender, gx::ui::TouchEventType type) {
            (this->*handler)(sender, type);
        });
        row.buttons[static_cast<size_t>(i)] = button;
    }
}

void RulePanelLayer::UpdateButtonStatus() {
    for (const Row* row : {&m_rule, &m_time, &m_rounds, &m_players})
        for (size_t i = 0; i < row->buttons.size(); ++i) {
            gx::ui::Widget* button = row->buttons[i];
            gx::Node* mark = button ? button->getChildByName("select") : nullptr;
            if (mark) mark->setVisible(i == *row->choice);
        }
    for (size_t i = 0; i < m_optionButtons.buttons.size(); ++i) {
        gx::ui::Widget* button = m_optionButtons.buttons[i];
        gx::Node* mark = button ? button->getChildByName("select") : nullptr;
        // Button 3 is choice 1 of option 1, so its mark shows when m_options[1] is 1.
        if (mark && i / 2 < kMaxOptions) mark->setVisible(i % 2 == m_options[i / 2]);
    }
}

// Acts when the touch ends on the button. A sender that is no widget gives -1 and fails the range
// check; pressing the current choice changes nothing but still clicks.
void RulePanelLayer::onSelect(Row& row, gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::ui::Widget*>(sender);
    const int index = button ? button->getTag() : -1;
    if (index >= 0 && index < row.spec->buttons && index != *row.choice) {
        *row.choice = static_cast<uint8_t>(index);
        UpdateButtonStatus();
    }
    CGlobalUnits::getInstance()->PlayGameSound(kClickSound);
}

void RulePanelLayer::onBtnJushuSelect(gx::Ref* sender, gx::ui::TouchEventType type) {
    onSelect(m_rounds, sender, type);
}
void RulePanelLayer::onBtnTimeSelect(gx::Ref* sender, gx::ui::TouchEventType type) {
    onSelect(m_time, sender, type);
}
// Serves both the rule row and the option buttons; a table with option pairs sends the presses of
// both to the options.
void RulePanelLayer::onBtnRuleSelect(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (m_rules.optionPairs.buttons > 0)
        onSelectOption(sender, type);
    else
        onSelect(m_rule, sender, type);
}

void RulePanelLayer::onSelectOption(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::ui::Widget*>(sender);
    const int tag = button ? button->getTag() : -1;
    if (tag >= 0 && tag < m_rules.optionPairs.buttons && tag / 2 < kMaxOptions) {
        const auto choice = static_cast<uint8_t>(tag % 2);
        if (m_options[tag / 2] != choice) {
            m_options[tag / 2] = choice;
            UpdateButtonStatus();
        }
    }
    CGlobalUnits::getInstance()->PlayGameSound(kClickSound);
}
void RulePanelLayer::onBtnPlayersSelect(gx::Ref* sender, gx::ui::TouchEventType type) {
    onSelect(m_players, sender, type);
}

int RulePanelLayer::GetPlayerCount() {
    const auto& counts = m_rules.playerCounts;
    // A choice past the table falls back to the first entry, so playerCounts must not be empty.
    return m_cbPlayers < counts.size() ? counts[m_cbPlayers] : counts.front();
}

std::vector<uint32_t> RulePanelLayer::model() const {
    std::vector<uint32_t> words(kModelWords, 0);
    // With timeAsBit, time choice 2 becomes 4; otherwise it stays 2.
    words[0] = m_rules.timeAsBit ? 1u << m_cbTime : m_cbTime;
    words[1] = m_rules.rule.buttons == 0 ? m_rules.fixedWord1 : m_rules.ruleAsBit ? 1u << m_cbRule : m_cbRule;
    // Option pairs replace whatever the rule row gave. With four buttons, option 0 at choice 1 and
    // option 1 at choice 0 set bits 1 and 2, so the word is 6.
    if (m_rules.optionPairs.buttons > 0) {
        words[1] = 0;
        for (int k = 0; k < m_rules.optionPairs.buttons / 2 && k < kMaxOptions; ++k)
            words[1] |= 1u << (2 * k + m_options[k]);
    }
    return words;
}

void RulePanelLayer::SeveFriendRoomModel() {
    std::vector<uint32_t> words = model();
    CGlobalUnits* global = CGlobalUnits::getInstance();
    global->SaveFriendRoomModel(words.data());
    // Rounds choice 2 saves 8 rounds; a choice outside the table leaves the saved round rule as it
    // was.
    if (m_cbRounds < std::size(kRoundCounts)) global->SaveFriendRoomCustomRule(kRoundCounts[m_cbRounds]);
}

} // namespace friend_room_panel
