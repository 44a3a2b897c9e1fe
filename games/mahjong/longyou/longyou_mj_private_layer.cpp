/*
 * Builds the rule panel's settings once, on the first call, and hands out a reference to that same
 * constant object on later calls.
 */
#include "games/mahjong/longyou/longyou_mj_private_layer.h"

namespace mahjong {

const friend_room_panel::PanelRules& LongYouMJPanelRules() {
    static const friend_room_panel::PanelRules kRules = [] {
        friend_room_panel::PanelRules r;
        r.otherFolder = "Game/LongYou_MJ/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.players = {"players_%d", 2, 0};
        r.playerCounts = {4, 2};
        r.timeAsBit = true;
        r.fixedWord1 = 0;
        return r;
    }();
    return kRules;
}

} // namespace mahjong
