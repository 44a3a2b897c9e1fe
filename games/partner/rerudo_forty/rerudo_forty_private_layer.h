#pragma once
// RerUdo Vivuz's friend-room rule panel: the number of rounds and the out-card time, from the game's
// "GamePrivateLayer.csb" (ZidAzo's in region 7). The choices and the model they save are those of the
// shared rule panel; word 0 is the out-card time choice, word 1 stays 0.
#include "frame/friend_room_rule_panel.h"

class RerUdoFortyPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    static constexpr uint16_t kKindID = 18;
    static const friend_room_panel::PanelRules& Rules();
    RerUdoFortyPrivateLayer() : RulePanelLayer(Rules()) {}
};
