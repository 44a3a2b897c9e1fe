#pragma once
// The RazevUrud HW table (game kind 68): two decks at three or four chairs, the room deciding which.
#include "games/tractor/razevurud_hw/razevurud_hw_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"

namespace tractor {

using RazevUrudHWPoker = TractorPoker;
using RazevUrudHWCardContrl = TractorCardContrl;

const TableSettings& RazevUrudHWTableSettings();

class RazevUrudHWScene : public TractorTableScene {
public:
    static constexpr uint16_t kKindID = 68;
    RazevUrudHWScene() : TractorTableScene(RazevUrudHWTableSettings()) {}
};

} // namespace tractor
