/*
 * Registers the scene class alone, under the kind number the scene itself declares.
 */
#include "games/tractor/zaveriv/zaveriv_register.h"

#include "core/state/game_kinds.h"
#include "games/tractor/zaveriv/zaveriv_scene.h"

namespace kq_zaveriv {

void registerZaverivGameKinds() { game_kinds::registerScene<ZaverivScene>(ZaverivScene::kKindID); }

} // namespace kq_zaveriv
