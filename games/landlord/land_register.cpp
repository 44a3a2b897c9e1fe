/*
 * Ties the landlord scene and its loading layer to the same kind id for the factory.
 */
#include "games/landlord/land_register.h"

#include "core/state/game_kinds.h"
#include "games/landlord/land_loading_layer.h"
#include "games/landlord/land_scene.h"

namespace landlord {

void registerGameKinds() {
    game_kinds::registerScene<LandScene>(kKindID);
    game_kinds::registerLoadingLayer<LandLoadingLayer>(kKindID);
}

} // namespace landlord
