/*
 * Registers only the table scene under kind RediZovuDodeDaScene::kKindID; no rule panel is
 * registered here.
 */
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_scene.h"

namespace tractor {

void registerRediZovuDodeDaGameKinds() {
    game_kinds::registerScene<RediZovuDodeDaScene>(RediZovuDodeDaScene::kKindID);
}

} // namespace tractor
