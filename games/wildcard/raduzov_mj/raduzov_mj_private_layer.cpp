#include "games/wildcard/raduzov_mj/raduzov_mj_private_layer.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& RaduzovMJPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = WildPanelRules("Game/Raduzov_MJ/", true, false);
    return kRules;
}

} // namespace wildcard
