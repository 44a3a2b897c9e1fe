#pragma once
// The friend-room rule panel of ZivIzed mahjong: games, players and time per turn, on the shared
// rule-panel class.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace mahjong {

const climbing_rule_panels::PanelRules& zivIzedPanelRules();

class ZivIzedMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    ZivIzedMJPrivateLayer() : ClimbingPrivateLayer(zivIzedPanelRules()) {}
};

} // namespace mahjong
