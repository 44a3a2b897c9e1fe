#pragma once
// The shape of the DJT table in play, written by the table when it builds its screen and read by the
// deal and the hints. Process-wide: Singleton<DJTModeConfig>::getInstance().
#include <cstdint>

#include "core/util/singleton.h"

struct DJTModeConfig : public Singleton<DJTModeConfig> {
    int32_t nPlayerCount = 0;    // 4 or 6
    uint8_t cbTotalCards = 0;    // 108 or 216
    uint8_t cbHandCardCount = 0; // 27 or 36
};
