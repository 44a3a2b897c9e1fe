#pragma once
// Rule logic of the Reredo flower-card game (game kind 65).
#include "games/wildcard/common/wahua_game_logic.h"

namespace wildcard {

// An exposed combination of a Reredo flower-card chair (20 bytes).
struct qltZuheCardParam_DURU_ : tagWahuaZuheLayout {};
static_assert(sizeof(qltZuheCardParam_DURU_) == 20);

class CReredoWHGameLogic final : public WahuaGameLogic<qltZuheCardParam_DURU_> {};

} // namespace wildcard
