#include "core/state/game_kinds.h"
#include "games/mahjong/riridi/riridi_mj_scene.h"

namespace mahjong {

void registerRiriDiGameKinds() { game_kinds::registerScene<CRiriDiMJScene>(kRiriDiKind); }

} // namespace mahjong
