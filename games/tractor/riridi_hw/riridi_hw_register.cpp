/*
 * Makes the scene known to the factory under its own kind number, without a panel.
 */
#include "games/tractor/riridi_hw/riridi_hw_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/riridi_hw/riridi_hw_scene.h"

namespace tractor {

void registerRiriDiHWGameKinds() { game_kinds::registerScene<RiriDiHWScene>(RiriDiHWScene::kKindID); }

} // namespace tractor
