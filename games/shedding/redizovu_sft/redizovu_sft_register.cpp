/*
 * Pairs kKindID with the GameScene type, passed as template argument without an instance.
 */
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"

#include "core/state/game_kinds.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"

namespace DYSFT {

void registerGameKinds() { game_kinds::registerScene<GameScene>(kKindID); }

} // namespace DYSFT
