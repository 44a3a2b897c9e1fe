/*
 * Binds ShisanshuiScene to kind 48 so that the factory can create it.
 */
#include "games/shisanshui/shisanshui_register.h"

#include "core/state/game_kinds.h"
#include "games/shisanshui/shisanshui_scene.h"

namespace shisanshui {

void registerGameKinds() { game_kinds::registerScene<ShisanshuiScene>(kKindID); }

} // namespace shisanshui
