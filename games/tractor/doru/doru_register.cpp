/*
 * Ties the table scene and its rule panel to the same kind number, DORUScene::kKindID, so both
 * answer for one game.
 */
#include "games/tractor/doru/doru_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/doru/doru_private_layer.h"
#include "games/tractor/doru/doru_scene.h"

namespace tractor {

void registerDORUGameKinds() {
    game_kinds::registerScene<DORUScene>(DORUScene::kKindID);
    game_kinds::registerPanel<DORUPrivateLayer>(DORUScene::kKindID);
}

} // namespace tractor
