/*
 * Binds the scene class to its own kKindID, so the factory key cannot differ from the scene's.
 */
#include "games/partner/rirodaz_duzar/rirodaz_duzar_register.h"

#include "core/state/game_kinds.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

namespace partner {

void registerRirOdazDuZarGameKinds() {
    game_kinds::registerScene<RirOdaz_DuZarScene>(RirOdaz_DuZarScene::kKindID);
}

} // namespace partner
