/*
 * Ties kind 39 to DoubleBuckleScene, so that the game factory can make this table.
 */
#include "games/climbing/doublebuckle/doublebuckle_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"

namespace doublebuckle {

void registerGameKinds() { game_kinds::registerScene<DoubleBuckleScene>(kKindID); }

} // namespace doublebuckle
