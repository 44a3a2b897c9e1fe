#pragma once
// The rule set the DoubleBuckle table makes when the server names the mode, by the table's region.
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"

#include <cstdint>
#include <memory>

// Region codes of the DoubleBuckle table.
enum DoubleBuckleRegion : int {
    kDoubleBuckleRegionRaroRuz = 1,
    kDoubleBuckleRegionRaduZov = 2,
    kDoubleBuckleRegionPingYang = 3,
    kDoubleBuckleRegionRediZovu = 5,
    kDoubleBuckleRegionDadAr = 6,
};

// RaroRuz and DadAr in mode 0: DoubleBuckleLogic1NoJoker; RaduZov in mode 0: DoubleBuckleLogic2NoJoker;
// PingYang in mode 1: DoubleBuckleLogic3WithJoker; RediZovu in mode 0: DoubleBuckleLogic5NoJoker. Null for
// every other region and mode, where the table keeps the rules object it holds.
std::unique_ptr<DoubleBuckleGameLogic> CreateDoubleBuckleGameLogic(int region, uint32_t mode);
