#pragma once
// The friend-room rule panels of QuZhou and LiShui mahjong: rounds, one of two rules, the table size and
// the discard time, from the game's "GamePrivateLayer.csb", on the friend-room panel the card games use;
// the model carries the time and the rule each as a bit.
#include "frame/friend_room_rule_panel.h"

namespace mjf {

// The panel's rows and model for a game folder ("Game/QuZhou_MJ/").
friend_room_panel::PanelRules FirstPanelRules(const char* folder);

} // namespace mjf

class QuZhouMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    QuZhouMJPrivateLayer() : RulePanelLayer(Rules()) {}
    static const friend_room_panel::PanelRules& Rules() {
        static const friend_room_panel::PanelRules rules = mjf::FirstPanelRules("Game/QuZhou_MJ/");
        return rules;
    }
};

class LiShuiMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    LiShuiMJPrivateLayer() : RulePanelLayer(Rules()) {}
    static const friend_room_panel::PanelRules& Rules() {
        static const friend_room_panel::PanelRules rules = mjf::FirstPanelRules("Game/LiShui_MJ/");
        return rules;
    }
};
