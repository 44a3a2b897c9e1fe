/*
 * Ties the DuQiao table scene to its game kind.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/duqiao/duqiao_mj_scene.h"

namespace mahjong {

void registerDuQiaoGameKinds() { game_kinds::registerScene<CDuQiaoMJScene>(kDuQiaoKind); }

} // namespace mahjong
