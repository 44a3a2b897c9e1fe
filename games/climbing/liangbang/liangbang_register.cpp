/*
 * Hands the class LiangBangScene to game_kinds as a template argument, under the id kKindID.
 */
#include "games/climbing/liangbang/liangbang_register.h"

#include "core/state/game_kinds.h"
#include "games/climbing/liangbang/liangbang_scene.h"

namespace liangbang {

void registerGameKinds() { game_kinds::registerScene<LiangBangScene>(kKindID); }

} // namespace liangbang
