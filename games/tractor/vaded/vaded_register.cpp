/*
 * Ties the scene and panel classes to one kind number read from the scene, so the two
 * registrations cannot disagree.
 */
#include "games/tractor/vaded/vaded_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/vaded/vaded_private_layer.h"
#include "games/tractor/vaded/vaded_scene.h"

namespace tractor {

void registerVADEDGameKinds() {
    game_kinds::registerScene<VADEDScene>(VADEDScene::kKindID);
    game_kinds::registerPanel<VADEDPrivateLayer>(VADEDScene::kKindID);
}

} // namespace tractor
