/*
 * Ties game kind 65 to the flower-card scene and its friend-room panel, both under the same key.
 */
#include "core/state/game_kinds.h"
#include "games/wildcard/reredo_wh/reredo_wh_private_layer.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"

namespace wildcard {

void registerReredoWHGameKinds() {
    game_kinds::registerScene<CReredoWHScene>(kReredoWHKind);
    game_kinds::registerPanel<ReredoWHPrivateLayer>(kReredoWHKind);
}

} // namespace wildcard
