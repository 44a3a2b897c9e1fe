#pragma once
// The friend-room rule panels of QuZhou and LiShui mahjong: rounds, one of two rules, the table size and
// the discard time, from the game's "GamePrivateLayer.csb", on the friend-room panel the card games use;
// the model carries the time and the rule each as a bit.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace mjf {

// The panel's rows and model for a game folder ("Game/QuZhou_MJ/").
climbing_rule_panels::PanelRules FirstPanelRules(const char* folder);

} // namespace mjf

class QuZhouMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    QuZhouMJPrivateLayer() : ClimbingPrivateLayer(Rules()) {}
    static const climbing_rule_panels::PanelRules& Rules() {
        static const climbing_rule_panels::PanelRules rules = mjf::FirstPanelRules("Game/QuZhou_MJ/");
        return rules;
    }
};

class LiShuiMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    LiShuiMJPrivateLayer() : ClimbingPrivateLayer(Rules()) {}
    static const climbing_rule_panels::PanelRules& Rules() {
        static const climbing_rule_panels::PanelRules rules = mjf::FirstPanelRules("Game/LiShui_MJ/");
        return rules;
    }
};
