/*
 * Ties kKindID to the scene class WLDJTScene with a single factory call.
 */
#include "games/climbing/zivized_djt/djt_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/zivized_djt/djt_scene.h"

namespace zivized_djt {

void registerGameKinds() { game_kinds::registerScene<WLDJTScene>(kKindID); }

} // namespace zivized_djt
