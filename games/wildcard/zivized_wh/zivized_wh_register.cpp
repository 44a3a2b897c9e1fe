#include "core/state/game_kinds.h"
#include "games/wildcard/zivized_wh/zivized_wh_private_layer.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"

namespace wildcard {

void registerZivizedWHGameKinds() {
    game_kinds::registerScene<CZivizedWHScene>(kZivizedWHKind);
    game_kinds::registerPanel<ZivizedWHPrivateLayer>(kZivizedWHKind);
}

} // namespace wildcard
