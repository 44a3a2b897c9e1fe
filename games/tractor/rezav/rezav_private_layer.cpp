#include "games/tractor/rezav/rezav_private_layer.h"

namespace tractor {

const climbing_rule_panels::PanelRules& REZAVPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = [] {
        climbing_rule_panels::PanelRules r;
        r.folders = {{7, "Game/ZidAzo_SCY/"}};
        r.otherFolder = "Game/RerUdo_SCY/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.timeAsBit = true;
        r.fixedWord1 = 1;
        return r;
    }();
    return kRules;
}

} // namespace tractor
