#pragma once
// The VADED friend-room rule panel: the number of hands (no limit, 4, 8, 16) and the time option; the
// model words are the time option as a bit and 1.
#include "frame/friend_room_rule_panel.h"

namespace tractor {

const friend_room_panel::PanelRules& VADEDPanelRules();

class VADEDPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    VADEDPrivateLayer() : RulePanelLayer(VADEDPanelRules()) {}
};

} // namespace tractor
