#include "games/tractor/vaded/vaded_private_layer.h"

namespace tractor {

const climbing_rule_panels::PanelRules& VADEDPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = [] {
        climbing_rule_panels::PanelRules r;
        r.folders = {};
        r.otherFolder = "Game/DadAr_VADED/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.timeAsBit = true;
        r.fixedWord1 = 1;
        return r;
    }();
    return kRules;
}

} // namespace tractor
