#pragma once
// The REZAV friend-room rule panel: the number of hands (no limit, 4, 8, 16) and the time option; the
// model words are the time option as a bit and 1.
#include "frame/friend_room_rule_panel.h"

namespace tractor {

const friend_room_panel::PanelRules& REZAVPanelRules();

class REZAVPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    REZAVPrivateLayer() : RulePanelLayer(REZAVPanelRules()) {}
};

} // namespace tractor
