/*
 * Ties one game kind, 64, to both its table scene and its private-room panel.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/first/mj_first_private_layer.h"
#include "games/mahjong/lishui/lishui_mj_scene.h"

namespace mahjong {

void registerLiShuiGameKinds() {
    game_kinds::registerScene<CLiShuiMJScene>(kLiShuiKind);
    // Keep this kind equal to the scene's.
    game_kinds::registerPanel<LiShuiMJPrivateLayer>(kLiShuiKind);
}

} // namespace mahjong
