/*
 * Ties XJLBFScene to kKindID, so the factory can build this table.
 */
#include "games/climbing/rereza_lbf/xjlbf_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/rereza_lbf/xjlbf_scene.h"

namespace xjlbf {

void registerGameKinds() { game_kinds::registerScene<XJLBFScene>(kKindID); }

} // namespace xjlbf
