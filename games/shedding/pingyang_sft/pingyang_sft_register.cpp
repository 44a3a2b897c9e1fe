/*
 * Ties the scene class to its kind number in the factory, nothing more.
 */
#include "games/shedding/pingyang_sft/pingyang_sft_register.h"

#include "core/state/game_kinds.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"

namespace PYSFT {

void registerGameKinds() { game_kinds::registerScene<PYSFTScene>(kKindID); }

} // namespace PYSFT
