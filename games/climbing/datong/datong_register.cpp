/*
 * Hands the game-kind registry DaTongScene as the scene for kind 69.
 */
#include "games/climbing/datong/datong_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/datong/datong_scene.h"

namespace datong {

void registerGameKinds() { game_kinds::registerScene<DaTongScene>(kKindID); }

} // namespace datong
