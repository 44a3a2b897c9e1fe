/*
 * Builds the DORU panel rules in a lambda on the first call and returns the same static object
 * afterwards, so the reference given to each DORUPrivateLayer stays valid.
 */
#include "games/tractor/doru/doru_private_layer.h"

namespace tractor {

const friend_room_panel::PanelRules& DORUPanelRules() {
    static const friend_room_panel::PanelRules kRules = [] {
        friend_room_panel::PanelRules r;
        r.folders = {};
        r.otherFolder = "Game/RaduZov_DZ/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.players = {"players_%d", 2, 0};
        r.playerCounts = {4, 3};
        r.timeAsBit = true;
        r.fixedWord1 = 1;
        return r;
    }();
    return kRules;
}

} // namespace tractor
