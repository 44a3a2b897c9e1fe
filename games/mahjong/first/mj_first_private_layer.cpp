/*
 * Builds the one panel description QuZhou and LiShui share; only the folder differs, so a change
 * here alters both games' panels.
 */
#include "games/mahjong/first/mj_first_private_layer.h"

namespace mjf {

friend_room_panel::PanelRules FirstPanelRules(const char* folder) {
    friend_room_panel::PanelRules r;
    r.otherFolder = folder;
    r.rounds = {"game_jushu_%d", 4, 0};
    r.rule = {"game_rule_%d", 2, 0};
    r.players = {"players_%d", 2, 0};
    r.time = {"time_%d", 4, 3};
    r.playerCounts = {4, 2};
    r.timeAsBit = true;
    r.ruleAsBit = true;
    return r;
}

} // namespace mjf
