#pragma once
// The friend-room rule panel of ZidAzo mahjong: games, players, time per turn and three rule options of
// two buttons each, on the shared rule-panel class.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace mahjong {

const climbing_rule_panels::PanelRules& zidAzoPanelRules();

class ZidAzoMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    ZidAzoMJPrivateLayer() : ClimbingPrivateLayer(zidAzoPanelRules()) {}
};

} // namespace mahjong
