/*
 * Binds the scene class to its kind number so the factory can create it.
 */
#include "games/partner/riviviro_vov/riviviro_vov_register.h"

#include "core/state/game_kinds.h"
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"

namespace partner {

void registerRiviViroVOVGameKinds() {
    game_kinds::registerScene<RiviViro_VOVScene>(RiviViro_VOVScene::kKindID);
}

} // namespace partner
