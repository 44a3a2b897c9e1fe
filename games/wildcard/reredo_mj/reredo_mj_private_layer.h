#pragma once
// The ReredoMJ friend-room rule panel: rounds, the rule, players and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& ReredoMJPanelRules();

class ReredoMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    ReredoMJPrivateLayer() : ClimbingPrivateLayer(ReredoMJPanelRules()) {}
};

} // namespace wildcard
