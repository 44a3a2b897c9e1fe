#pragma once
// The RaduzovMJ friend-room rule panel: rounds, players and time.
#include "games/wildcard/table/wild_panel_rules.h"

namespace wildcard {

const friend_room_panel::PanelRules& RaduzovMJPanelRules();

class RaduzovMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    RaduzovMJPrivateLayer() : RulePanelLayer(RaduzovMJPanelRules()) {}
};

} // namespace wildcard
