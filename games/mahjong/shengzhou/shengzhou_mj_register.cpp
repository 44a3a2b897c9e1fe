/*
 * Ties one kind number to both the table scene and its friend-room panel, so a single call
 * registers the pair.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/shengzhou/shengzhou_mj_private_layer.h"
#include "games/mahjong/shengzhou/shengzhou_mj_scene.h"

namespace mahjong {

void registerShengZhouGameKinds() {
    game_kinds::registerScene<CShengZhouMJScene>(kShengZhouKind);
    game_kinds::registerPanel<CShengZhouMJPrivateLayer>(kShengZhouKind);
}

} // namespace mahjong
