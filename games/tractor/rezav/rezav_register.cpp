/*
 * Ties the scene and the rule panel to one kind number, so the factory finds both under the same
 * key.
 */
#include "games/tractor/rezav/rezav_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/rezav/rezav_private_layer.h"
#include "games/tractor/rezav/rezav_scene.h"

namespace tractor {

void registerREZAVGameKinds() {
    game_kinds::registerScene<REZAVScene>(REZAVScene::kKindID);
    game_kinds::registerPanel<REZAVPrivateLayer>(REZAVScene::kKindID);
}

} // namespace tractor
