#pragma once
// The RazevUrud mahjong friend-room rule panel: hands, the out-card time, the rule and four or two players; the model words are the time and the rule options as bits.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace mahjong {

const climbing_rule_panels::PanelRules& RazevUrudMJPanelRules();

class RazevUrudMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    RazevUrudMJPrivateLayer() : ClimbingPrivateLayer(RazevUrudMJPanelRules()) {}
};

} // namespace mahjong
