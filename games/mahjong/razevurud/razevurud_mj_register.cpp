#include "core/state/game_kinds.h"
#include "games/mahjong/razevurud/razevurud_mj_scene.h"

namespace mahjong {

void registerRazevUrudGameKinds() { game_kinds::registerScene<CRazevUrudMJScene>(kRazevUrudKind); }

} // namespace mahjong
