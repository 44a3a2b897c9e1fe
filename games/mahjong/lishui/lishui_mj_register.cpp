#include "core/state/game_kinds.h"
#include "games/mahjong/lishui/lishui_mj_scene.h"

namespace mahjong {

void registerLiShuiGameKinds() { game_kinds::registerScene<CLiShuiMJScene>(kLiShuiKind); }

} // namespace mahjong
