/*
 * Supplies the settings of the friend-room rule panel and registers the table scene and that panel
 * under one game kind.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/zivized/zivized_mj_private_layer.h"
#include "games/mahjong/zivized/zivized_mj_scene.h"

namespace mahjong {

const friend_room_panel::PanelRules& zivIzedPanelRules() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for panels made later.
    static const friend_room_panel::PanelRules rules = [] {
        friend_room_panel::PanelRules r;
        r.otherFolder = "Game/ZivIzed_MJ/";
        r.rounds = {"game_jushu_%d", 4, 0};
        r.time = {"time_%d", 4, 3};
        r.players = {"players_%d", 2, 0};
        r.playerCounts = {4, 2};
        r.timeAsBit = true;
        r.layoutOptional = true;
        r.fixedWord1 = 0;
        return r;
    }();
    return rules;
}

void registerZivIzedGameKinds() {
    game_kinds::registerScene<CZivIzedMJScene>(kZivIzedKind);
    game_kinds::registerPanel<ZivIzedMJPrivateLayer>(kZivIzedKind);
}

} // namespace mahjong
