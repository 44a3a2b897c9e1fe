/*
 * Builds REZAV's panel rules once, on first use, and gives later calls the same object by
 * reference, so it outlives the panels built on it.
 */
#include "games/tractor/rezav/rezav_private_layer.h"

namespace tractor {

const friend_room_panel::PanelRules& REZAVPanelRules() {
    static const friend_room_panel::PanelRules kRules = [] {
        friend_room_panel::PanelRules r;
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
