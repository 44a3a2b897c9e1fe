/*
 * Binds kKindID to GameScene, which lets the factory build this table by kind.
 */
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"

#include "core/state/game_kinds.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"

namespace CSSK {

void registerGameKinds() { game_kinds::registerScene<GameScene>(kKindID); }

} // namespace CSSK
