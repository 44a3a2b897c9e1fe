/*
 * Names the scene class only as a template argument, with kKindID as its key.
 */
#include "games/climbing/riviviro_510k/yk510k_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"

namespace riviviro_510k {

void registerGameKinds() { game_kinds::registerScene<YK510KScene>(kKindID); }

} // namespace riviviro_510k
