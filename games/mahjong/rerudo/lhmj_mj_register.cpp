/*
 * Binds RerUdo's kind number to its table scene and its loading view in the game registry.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/rerudo/lhmj_loading_layer.h"
#include "games/mahjong/rerudo/lhmj_mj_scene.h"

namespace mahjong {

void registerRerUdoGameKinds() {
    game_kinds::registerScene<CLhmjScene>(kLhmjKind);
    game_kinds::registerLoadingLayer<LhmjLoadingLayer>(kLhmjKind);
}

} // namespace mahjong
