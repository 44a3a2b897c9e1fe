/*
 * Ties the XiangShan scene class to its game kind number.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"

namespace mahjong {

void registerXiangShanGameKinds() { game_kinds::registerScene<CXiangShanMJScene>(kXiangShanKind); }

} // namespace mahjong
