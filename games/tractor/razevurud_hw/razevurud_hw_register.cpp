#include "games/tractor/razevurud_hw/razevurud_hw_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"

namespace tractor {

void registerRazevUrudHWGameKinds() {
    game_kinds::registerScene<RazevUrudHWScene>(RazevUrudHWScene::kKindID);
}

} // namespace tractor
