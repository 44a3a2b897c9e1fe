#pragma once
// The loading view of RiviViro mahjong (game kind 41).
#include "core/state/game_kinds.h"
#include "games/mahjong/table/mj_loading_layer.h"

class RiviViroMJLoadingLayer : public mjcore::MJLoadingLayerOf<RiviViroMJLoadingLayer> {
public:
    static constexpr mjcore::MJLoadingSettings kSettings{.folder = "Game/RiviViro_MJ/"};
};

namespace mahjong {

inline constexpr uint16_t kRiviViroLoadingKind = 41;

// Registers the RiviViro loading view with the game factory.
inline void registerRiviViroMJLoadingLayer() {
    game_kinds::registerLoadingLayer<RiviViroMJLoadingLayer>(kRiviViroLoadingKind);
}

} // namespace mahjong
