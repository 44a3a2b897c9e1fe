/*
 * Registers the scene and the friend-room panel under RazevUrudHWScene::kKindID, so one constant
 * decides which game both of them serve.
 */
#include "games/tractor/razevurud_hw/razevurud_hw_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/razevurud_hw/razevurud_hw_private_layer.h"
#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"

namespace tractor {

void registerRazevUrudHWGameKinds() {
    game_kinds::registerScene<RazevUrudHWScene>(RazevUrudHWScene::kKindID);
    game_kinds::registerPanel<RazevUrudHWPrivateLayer>(RazevUrudHWScene::kKindID);
}

} // namespace tractor
