#pragma once
// The ZivizedWH friend-room rule panel: rounds and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& ZivizedWHPanelRules();

class ZivizedWHPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    ZivizedWHPrivateLayer() : ClimbingPrivateLayer(ZivizedWHPanelRules()) {}
};

} // namespace wildcard
