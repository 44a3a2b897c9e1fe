/*
 * Ties the LongYou kind number to its table scene and to its friend-room rule panel.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/longyou/longyou_mj_private_layer.h"
#include "games/mahjong/longyou/longyou_mj_scene.h"

namespace mahjong {

void registerLongYouGameKinds() {
    game_kinds::registerScene<CLongYouMJScene>(kLongYouKind);
    game_kinds::registerPanel<LongYouMJPrivateLayer>(kLongYouKind);
}

} // namespace mahjong
