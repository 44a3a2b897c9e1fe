#pragma once
// The friend-room rule panel of ZidAzo mahjong: games, players, time per turn and three rule options of
// two buttons each, on the shared rule-panel class.
#include "frame/friend_room_rule_panel.h"

namespace mahjong {

const friend_room_panel::PanelRules& zidAzoPanelRules();

class ZidAzoMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    ZidAzoMJPrivateLayer() : RulePanelLayer(zidAzoPanelRules()) {}
};

} // namespace mahjong
