#pragma once
// The ZivizedWH friend-room rule panel: rounds and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const friend_room_panel::PanelRules& ZivizedWHPanelRules();

class ZivizedWHPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    ZivizedWHPrivateLayer() : RulePanelLayer(ZivizedWHPanelRules()) {}
};

} // namespace wildcard
