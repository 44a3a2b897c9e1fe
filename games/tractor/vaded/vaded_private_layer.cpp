/*
 * Fills one rule-panel description in a lambda on the first call, and returns that same object by
 * reference on each call after it.
 */
#include "games/tractor/vaded/vaded_private_layer.h"

namespace tractor {

const friend_room_panel::PanelRules& VADEDPanelRules() {
    static const friend_room_panel::PanelRules kRules = [] {
        friend_room_panel::PanelRules r;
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
