/*
 * Ties kind 83 to both its table scene and its friend-room panel, using the same constant for
 * each.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/razevurud/razevurud_mj_private_layer.h"
#include "games/mahjong/razevurud/razevurud_mj_scene.h"

namespace mahjong {

void registerRazevUrudGameKinds() {
    game_kinds::registerScene<CRazevUrudMJScene>(kRazevUrudKind);
    game_kinds::registerPanel<RazevUrudMJPrivateLayer>(kRazevUrudKind);
}

} // namespace mahjong
