#pragma once
// The DORU friend-room rule panel: the number of hands (no limit, 4, 8, 16), the time option, and four or
// three players; the model words are the time option as a bit and 1.
#include "frame/friend_room_rule_panel.h"

namespace tractor {

const friend_room_panel::PanelRules& DORUPanelRules();

class DORUPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    DORUPrivateLayer() : RulePanelLayer(DORUPanelRules()) {}
};

} // namespace tractor
