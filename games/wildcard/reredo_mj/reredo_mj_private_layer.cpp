#include "games/wildcard/reredo_mj/reredo_mj_private_layer.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& ReredoMJPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = WildPanelRules("Game/Reredo_MJ/", true, true);
    return kRules;
}

} // namespace wildcard
