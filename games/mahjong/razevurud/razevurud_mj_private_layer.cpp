/*
 * Builds the friend-room panel's rules once, on the first call, and gives each caller a reference
 * to that one static object, so it outlives the panel layers constructed from it.
 */
#include "games/mahjong/razevurud/razevurud_mj_private_layer.h"

namespace mahjong {

const friend_room_panel::PanelRules& RazevUrudMJPanelRules() {
    static const friend_room_panel::PanelRules kRules = [] {
        friend_room_panel::PanelRules r;
        r.otherFolder = "Game/RazevUrud_MJ/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.rule = {"game_rule_%d", 2, 0};
        r.players = {"players_%d", 2, 0};
        r.playerCounts = {4, 2};
        r.timeAsBit = true;
        r.ruleAsBit = true;
        return r;
    }();
    return kRules;
}

} // namespace mahjong
