#include "core/state/game_kinds.h"
#include "games/mahjong/riridi/riridi_mj_scene.h"
#include "games/mahjong/shengzhou/shengzhou_mj_private_layer.h"

namespace mahjong {

// RiriDi's rooms are made with ShengZhou's panel.
void registerRiriDiGameKinds() {
    game_kinds::registerScene<CRiriDiMJScene>(kRiriDiKind);
    game_kinds::registerPanel<CShengZhouMJPrivateLayer>(kRiriDiKind);
}

} // namespace mahjong
