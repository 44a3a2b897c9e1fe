/*
 * Ties the PingYang kind number to its table scene, without a panel.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/pingyang/pingyang_mj_scene.h"

namespace mahjong {

void registerPingYangGameKinds() { game_kinds::registerScene<CPingYangMJScene>(kPingYangKind); }

} // namespace mahjong
