#pragma once
// The ShengZhou mahjong friend-room rule panel: hands (no limit, 4, 8, 16) and the out-card time; always four players; the model words are the time option as a bit and 1.
#include "frame/friend_room_rule_panel.h"

namespace mahjong {

const friend_room_panel::PanelRules& ShengZhouMJPanelRules();

class CShengZhouMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    CShengZhouMJPrivateLayer() : RulePanelLayer(ShengZhouMJPanelRules()) {}
};

} // namespace mahjong
