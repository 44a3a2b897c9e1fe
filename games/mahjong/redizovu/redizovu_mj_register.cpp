/*
 * Puts the table scene into the game factory under kind 57.
 */
#include "core/state/game_kinds.h"
#include "games/mahjong/redizovu/redizovu_mj_scene.h"

namespace mahjong {

void registerRediZovuGameKinds() { game_kinds::registerScene<CRediZovuMJScene>(kRediZovuKind); }

} // namespace mahjong
