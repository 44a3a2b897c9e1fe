#pragma once
// The ReredoWH friend-room rule panel: rounds and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const friend_room_panel::PanelRules& ReredoWHPanelRules();

class ReredoWHPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    ReredoWHPrivateLayer() : RulePanelLayer(ReredoWHPanelRules()) {}
};

} // namespace wildcard
