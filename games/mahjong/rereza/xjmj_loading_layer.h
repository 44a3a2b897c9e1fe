#pragma once
// The loading view of RereZa mahjong (game kind 38).
#include "games/mahjong/table/mj_loading_layer.h"

class XjmjLoadingLayer : public mjcore::MJLoadingLayerOf<XjmjLoadingLayer> {
public:
    static constexpr mjcore::MJLoadingSettings kSettings{.folder = "Game/RereZa_MJ/"};
};
