/*
 * Ties game kind 58 to two classes, the table scene and the friend-room panel, under one key.
 */
#include "core/state/game_kinds.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_private_layer.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"

namespace wildcard {

void registerRaduzovMJGameKinds() {
    game_kinds::registerScene<CRaduzovMJScene>(kRaduzovMJKind);
    game_kinds::registerPanel<RaduzovMJPrivateLayer>(kRaduzovMJKind);
}

} // namespace wildcard
