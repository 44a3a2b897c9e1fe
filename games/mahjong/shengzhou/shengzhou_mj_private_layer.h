#pragma once
// The ShengZhou mahjong friend-room rule panel: hands (no limit, 4, 8, 16) and the out-card time; always four players; the model words are the time option as a bit and 1.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace mahjong {

const climbing_rule_panels::PanelRules& ShengZhouMJPanelRules();

class CShengZhouMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    CShengZhouMJPrivateLayer() : ClimbingPrivateLayer(ShengZhouMJPanelRules()) {}
};

} // namespace mahjong
