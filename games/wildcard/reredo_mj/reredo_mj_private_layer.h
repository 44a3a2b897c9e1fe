#pragma once
// The ReredoMJ friend-room rule panel: rounds, the rule, players and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const friend_room_panel::PanelRules& ReredoMJPanelRules();

class ReredoMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    ReredoMJPrivateLayer() : RulePanelLayer(ReredoMJPanelRules()) {}
};

} // namespace wildcard
