/*
 * Fills the rule panel's description once, on the first call; later layers get the same object.
 */
#include "games/partner/rerudo_forty/rerudo_forty_private_layer.h"

const friend_room_panel::PanelRules& RerUdoFortyPrivateLayer::Rules() {
    // The lambda runs once, as the static's initialiser.
    static const friend_room_panel::PanelRules rules = [] {
        friend_room_panel::PanelRules r;
        r.folders = {{7, "Game/ZidAzo_Forty/"}};
        r.otherFolder = "Game/RerUdo_Forty/";
        r.folderInInit = true;
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.timeAsBit = false;
        r.fixedWord1 = 0;
        r.playerCounts = {4};
        return r;
    }();
    return rules;
}
