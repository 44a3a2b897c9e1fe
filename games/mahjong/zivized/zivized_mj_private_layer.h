#pragma once
// The friend-room rule panel of ZivIzed mahjong: games, players and time per turn, on the shared
// rule-panel class.
#include "frame/friend_room_rule_panel.h"

namespace mahjong {

const friend_room_panel::PanelRules& zivIzedPanelRules();

class ZivIzedMJPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    ZivIzedMJPrivateLayer() : RulePanelLayer(zivIzedPanelRules()) {}
};

} // namespace mahjong
