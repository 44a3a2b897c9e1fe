#pragma once
// The DadAr mahjong friend-room rule panel: hands, the out-card time and four or two players; the model words are the time option as a bit and 0.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace mahjong {

const climbing_rule_panels::PanelRules& DadArMJPanelRules();

class DadArMJPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    DadArMJPrivateLayer() : ClimbingPrivateLayer(DadArMJPanelRules()) {}
};

} // namespace mahjong
