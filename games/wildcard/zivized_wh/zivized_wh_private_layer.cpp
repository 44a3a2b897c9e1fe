#include "games/wildcard/zivized_wh/zivized_wh_private_layer.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& ZivizedWHPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = WildPanelRules("Game/Zivized_WH/", false, false);
    return kRules;
}

} // namespace wildcard
