/*
 * Ties the DadAr table scene and its friend-room rule panel to the one game kind.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/dadar/dadar_mj_private_layer.h"
#include "games/mahjong/dadar/dadar_mj_scene.h"

namespace mahjong {

void registerDadArGameKinds() {
    game_kinds::registerScene<CDadArMJScene>(kDadArKind);
    game_kinds::registerPanel<DadArMJPrivateLayer>(kDadArKind);
}

} // namespace mahjong
