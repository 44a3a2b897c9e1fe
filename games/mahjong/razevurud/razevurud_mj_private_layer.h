#pragma once
// The RazevUrud mahjong friend-room rule panel: hands, the out-card time, the rule and four or two players; the model words are the time and the rule options as bits.
#include "frame/friend_room_rule_panel.h"

namespace mahjong {

const friend_room_panel::PanelRules& RazevUrudMJPanelRules();

class RazevUrudMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    RazevUrudMJPrivateLayer() : RulePanelLayer(RazevUrudMJPanelRules()) {}
};

} // namespace mahjong
