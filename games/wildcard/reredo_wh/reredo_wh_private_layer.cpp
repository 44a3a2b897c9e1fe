#include "games/wildcard/reredo_wh/reredo_wh_private_layer.h"

namespace wildcard {

const climbing_rule_panels::PanelRules& ReredoWHPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = WildPanelRules("Game/Reredo_WH/", false, false);
    return kRules;
}

} // namespace wildcard
