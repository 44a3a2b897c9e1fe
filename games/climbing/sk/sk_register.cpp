/*
 * Hands SKScene's type to the factory as the scene for kKindID.
 */
#include "games/climbing/sk/sk_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/sk/sk_scene.h"

namespace climbing_sk {

void registerGameKinds() { game_kinds::registerScene<SKScene>(kKindID); }

} // namespace climbing_sk
