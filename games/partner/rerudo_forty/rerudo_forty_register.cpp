/*
 * Ties the scene class and the private layer class to the kind number each declares itself, so
 * neither number is repeated here.
 */
#include "games/partner/rerudo_forty/rerudo_forty_register.h"

#include "core/state/game_kinds.h"
#include "games/partner/rerudo_forty/rerudo_forty_private_layer.h"
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"

namespace partner {

void registerRerUdoFortyGameKinds() {
    game_kinds::registerScene<RerUdo_FortyScene>(RerUdo_FortyScene::kKindID);
    game_kinds::registerPanel<RerUdoFortyPrivateLayer>(RerUdoFortyPrivateLayer::kKindID);
}

} // namespace partner
