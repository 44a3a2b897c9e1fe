#pragma once
// The RaduzovMJ friend-room rule panel: rounds, players and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& RaduzovMJPanelRules();

class RaduzovMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    RaduzovMJPrivateLayer() : ClimbingPrivateLayer(RaduzovMJPanelRules()) {}
};

} // namespace wildcard
