#include "core/state/game_kinds.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"

namespace wildcard {

void registerZivizedWHGameKinds() { game_kinds::registerScene<CZivizedWHScene>(kZivizedWHKind); }

} // namespace wildcard
