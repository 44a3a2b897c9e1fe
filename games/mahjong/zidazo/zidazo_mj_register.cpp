/*
 * Builds the rule-panel description on the first call to zidAzoPanelRules and keeps it for the
 * program's life, so the returned reference stays valid. The scene and the panel are registered
 * under one game kind and are therefore found by the same number.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/zidazo/zidazo_mj_private_layer.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"

namespace mahjong {

const friend_room_panel::PanelRules& zidAzoPanelRules() {
    static const friend_room_panel::PanelRules rules = [] {
        friend_room_panel::PanelRules r;
        r.otherFolder = "Game/ZidAzo_MJ/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.players = {"players_%d", 2, 0};
        r.playerCounts = {4, 2};
        r.timeAsBit = true;
        r.layoutOptional = true;
        r.optionPairs = {"game_rule_%d", 6, 0};
        r.noScrollBar = "ScrollView_Private";
        return r;
    }();
    return rules;
}

void registerZidAzoGameKinds() {
    game_kinds::registerScene<CZidAzoMJScene>(kZidAzoKind);
    game_kinds::registerPanel<ZidAzoMJPrivateLayer>(kZidAzoKind);
}

} // namespace mahjong
