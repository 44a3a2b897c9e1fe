#pragma once
// The LongYou mahjong friend-room rule panel: hands, the out-card time and four or two players; the model words are the time option as a bit and 0.
#include "frame/friend_room_rule_panel.h"

namespace mahjong {

const friend_room_panel::PanelRules& LongYouMJPanelRules();

class LongYouMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    LongYouMJPrivateLayer() : RulePanelLayer(LongYouMJPanelRules()) {}
};

} // namespace mahjong
