#pragma once
// RerUdo Vivuz's friend-room rule panel: the number of rounds and the out-card time, from the game's
// "GamePrivateLayer.csb" (ZidAzo's in region 7). The choices and the model they save are those of the
// shared rule panel; word 0 is the out-card time choice, word 1 stays 0.
#include "games/climbing/rule_panels/climbing_private_layer.h"

class RerUdoFortyPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    static constexpr uint16_t kKindID = 18;
    static const climbing_rule_panels::PanelRules& Rules();
    RerUdoFortyPrivateLayer() : ClimbingPrivateLayer(Rules()) {}
};
