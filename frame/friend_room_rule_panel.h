#pragma once
// The friend-room rule panel the card and mahjong games share: rows of buttons (rounds, out-card time,
// and in some games a rule, options or a table size) loaded from the game's "GamePrivateLayer.csb", each
// button marking the chosen one with its child "select", and the friend-room model and round count the
// choices make. Every game's panel is this class with its own PanelRules table (the climbing games'
// in games/climbing/rule_panels, the others' beside each game).
//
// The panel belongs to the lobby's friend-room screen; the choices stay in the panel until
// SeveFriendRoomModel copies them into the global state. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"

namespace friend_room_panel {

// One row of choice buttons, "<widget with %d>" numbered from 0. A row without buttons is not part of
// the panel.
struct ChoiceRow {
    const char* widget = nullptr;
    int buttons = 0;
    uint8_t initial = 0;
    // The layout may leave the row's buttons out; a button missing from any other row is reported.
    bool optional = false;
};

struct RegionFolder {
    int region; // channel id % 100000
    const char* folder;
};

struct PanelRules {
    std::vector<RegionFolder> folders;
    const char* otherFolder = nullptr; // any region not listed
    bool folderInInit = false;         // otherwise fixed when the panel is constructed

    ChoiceRow rounds;
    ChoiceRow time;
    ChoiceRow rule;
    ChoiceRow players;

    // Model word 0: the time choice itself, or 1 shifted left by it.
    bool timeAsBit = false;
    // Model word 1: the rule choice (or 1 shifted left by it), or this fixed value when the panel has no
    // rule row.
    bool ruleAsBit = false;
    uint32_t fixedWord1 = 0;
    // Rule options of two buttons each ("<widget with %d>": 2k and 2k + 1 are the two choices of option
    // k, `buttons` twice the options); model word 1 then has bit 2k + choice set for every option.
    ChoiceRow optionPairs;
    // A scroll view of the layout whose scroll bar is switched off.
    const char* noScrollBar = nullptr;
    // GetPlayerCount by players choice; a panel without that row reports the first.
    std::vector<int> playerCounts{4};
    // Set-up answers as the base layer did even when the layout is missing: the panel then offers its
    // first choices without buttons (otherwise it is refused).
    bool layoutOptional = false;
};

// Rounds by rounds choice: -1 is no fixed number of rounds.
inline constexpr int kRoundCounts[4] = {-1, 4, 8, 16};

class RulePanelLayer : public gx::Layer, public IFriendRoomModel {
public:
    static constexpr const char* kLayoutFile = "GamePrivateLayer.csb";
    static constexpr const char* kClickSound = "sound/common/buttonEffect.mp3";
    static constexpr int kModelWords = 10;
    static constexpr int kMaxOptions = 4;

    explicit RulePanelLayer(const PanelRules& rules);

    int GetPlayerCount() override;
    void SeveFriendRoomModel() override;

    // False when the layer or the game's layout file cannot be made (the screen then shows no panel).
    bool init() override;
    void UpdateButtonStatus();

    void onBtnJushuSelect(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnTimeSelect(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnRuleSelect(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnPlayersSelect(gx::Ref* sender, gx::ui::TouchEventType type);

    // The model words SeveFriendRoomModel stores, from the current choices.
    std::vector<uint32_t> model() const;
    const std::string& folder() const { return m_strFolder; }
    uint8_t roundsChoice() const { return m_cbRounds; }
    uint8_t timeChoice() const { return m_cbTime; }
    uint8_t ruleChoice() const { return m_cbRule; }
    uint8_t playersChoice() const { return m_cbPlayers; }
    uint8_t optionChoice(int option) const { return option >= 0 && option < kMaxOptions ? m_options[option] : 0; }
    gx::Node* layout() const { return m_pLayout; }

private:
    struct Row {
        const ChoiceRow* spec = nullptr;
        uint8_t* choice = nullptr;
        std::vector<gx::ui::Widget*> buttons; // by index; null where the layout has none
    };

    void chooseFolder();
    void bindRow(Row& row, void (RulePanelLayer::*handler)(gx::Ref*, gx::ui::TouchEventType));
    void onSelect(Row& row, gx::Ref* sender, gx::ui::TouchEventType type);
    void onSelectOption(gx::Ref* sender, gx::ui::TouchEventType type);

    const PanelRules& m_rules;
    uint8_t m_cbRounds;
    uint8_t m_cbTime;
    uint8_t m_cbRule;
    uint8_t m_cbPlayers;
    std::string m_strFolder;
    gx::Node* m_pLayout = nullptr; // a child of the panel
    uint8_t m_options[kMaxOptions] = {};
    Row m_rounds, m_time, m_rule, m_players, m_optionButtons;
};

} // namespace friend_room_panel
