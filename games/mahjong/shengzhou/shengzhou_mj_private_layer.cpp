#include "games/mahjong/shengzhou/shengzhou_mj_private_layer.h"

namespace mahjong {

const climbing_rule_panels::PanelRules& ShengZhouMJPanelRules() {
    static const climbing_rule_panels::PanelRules kRules = [] {
        climbing_rule_panels::PanelRules r;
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
