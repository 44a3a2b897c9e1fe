/*
 * Builds the friend-room panel's rule record once, on the first call, and hands every caller a
 * reference to that same object.
 */
#include "games/mahjong/shengzhou/shengzhou_mj_private_layer.h"

namespace mahjong {

const friend_room_panel::PanelRules& ShengZhouMJPanelRules() {
    static const friend_room_panel::PanelRules kRules = [] {
        friend_room_panel::PanelRules r;
        r.otherFolder = "Game/ShengZhou_MJ/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.timeAsBit = true;
        r.fixedWord1 = 1;
        return r;
    }();
    return kRules;
}

} // namespace mahjong
