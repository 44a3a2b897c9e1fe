/*
 * Ties the scene class to its own kKindID, the same constant its table settings use.
 */
#include "games/partner/rereza_dodeda/rereza_dodeda_register.h"

#include "core/state/game_kinds.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"

namespace partner {

void registerRereZaDodeDaGameKinds() {
    game_kinds::registerScene<RereZa_DodeDaScene>(RereZa_DodeDaScene::kKindID);
}

} // namespace partner
