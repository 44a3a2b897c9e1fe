/*
 * Ties game kind 70 to its table scene and its friend-room panel; both must use the same key.
 */
#include "core/state/game_kinds.h"
#include "games/wildcard/reredo_mj/reredo_mj_private_layer.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"

namespace wildcard {

void registerReredoMJGameKinds() {
    game_kinds::registerScene<CReredoMJScene>(kReredoMJKind);
    game_kinds::registerPanel<ReredoMJPrivateLayer>(kReredoMJKind);
}

} // namespace wildcard
