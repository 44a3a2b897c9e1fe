#pragma once
// The RazevUrud HW friend-room rule panel: the number of hands (no limit, 4, 8, 16), the time option, and
// four or three players; the model words are the time option as a bit and 1.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace tractor {

const climbing_rule_panels::PanelRules& RazevUrudHWPanelRules();

class RazevUrudHWPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    RazevUrudHWPrivateLayer() : ClimbingPrivateLayer(RazevUrudHWPanelRules()) {}
};

} // namespace tractor
