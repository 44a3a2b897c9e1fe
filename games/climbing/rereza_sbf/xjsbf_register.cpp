/*
 * Binds XJSBFScene to kKindID, so the game factory can build this table.
 */
#include "games/climbing/rereza_sbf/xjsbf_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/rereza_sbf/xjsbf_scene.h"

namespace xjsbf {

void registerGameKinds() { game_kinds::registerScene<XJSBFScene>(kKindID); }

} // namespace xjsbf
