/*
 * Ties the table scene and the loading layer to kind 38, so both are found under one number.
 */
#include "games/mahjong/rereza/xjmj_register.h"

#include "core/state/game_kinds.h"
#include "games/mahjong/rereza/xjmj_loading_layer.h"
#include "games/mahjong/rereza/xjmj_scene.h"

namespace mahjong {

void registerXjmjGameKinds() {
    game_kinds::registerScene<CXjmjScene>(kXjmjKind);
    game_kinds::registerLoadingLayer<XjmjLoadingLayer>(kXjmjKind);
}

} // namespace mahjong
