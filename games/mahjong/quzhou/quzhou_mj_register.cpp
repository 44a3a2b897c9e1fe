/*
 * Ties the QuZhou kind number to its table scene and to its friend-room rule panel.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/first/mj_first_private_layer.h"
#include "games/mahjong/quzhou/quzhou_mj_scene.h"

namespace mahjong {

void registerQuZhouGameKinds() {
    game_kinds::registerScene<CQuZhouMJScene>(kQuZhouKind);
    game_kinds::registerPanel<QuZhouMJPrivateLayer>(kQuZhouKind);
}

} // namespace mahjong
