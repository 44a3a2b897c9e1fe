#pragma once
// The REZAV friend-room rule panel: the number of hands (no limit, 4, 8, 16) and the time option; the
// model words are the time option as a bit and 1.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace tractor {

const climbing_rule_panels::PanelRules& REZAVPanelRules();

class REZAVPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    REZAVPrivateLayer() : ClimbingPrivateLayer(REZAVPanelRules()) {}
};

} // namespace tractor
