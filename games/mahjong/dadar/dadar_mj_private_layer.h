#pragma once
// The DadAr mahjong friend-room rule panel: hands, the out-card time and four or two players; the model words are the time option as a bit and 0.
#include "frame/friend_room_rule_panel.h"

namespace mahjong {

const friend_room_panel::PanelRules& DadArMJPanelRules();

class DadArMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    DadArMJPrivateLayer() : RulePanelLayer(DadArMJPanelRules()) {}
};

} // namespace mahjong
