#pragma once
// Rule logic of the ZivIzed flower-card game (game kind 55).
#include "games/wildcard/common/wahua_game_logic.h"

namespace wildcard {

// An exposed combination of a ZivIzed chair (20 bytes).
struct qltZuheCardParam : tagWahuaZuheLayout {};
static_assert(sizeof(qltZuheCardParam) == 20);

class CZivizedWHGameLogic final : public WahuaGameLogic<qltZuheCardParam> {};

} // namespace wildcard
