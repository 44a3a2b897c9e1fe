#pragma once
// The loading view of RerUdo mahjong (game kind 40).
#include "games/mahjong/table/mj_loading_layer.h"

class LhmjLoadingLayer : public mjcore::MJLoadingLayerOf<LhmjLoadingLayer> {
public:
    static constexpr mjcore::MJLoadingSettings kSettings{.folder = "Game/RerUdo_MJ/"};
};
