#pragma once
// The ReredoWH friend-room rule panel: rounds and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& ReredoWHPanelRules();

class ReredoWHPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    ReredoWHPrivateLayer() : ClimbingPrivateLayer(ReredoWHPanelRules()) {}
};

} // namespace wildcard
