#pragma once
// The VADED table (game kind 66): the heart five above the jokers, four chairs; the trump is chosen before the
// bottom exchange, and each side's heart-five breaks are marked.
#include "games/tractor/vaded/vaded_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_first_group.h"
#include "games/tractor/table/tractor_poker.h"

namespace tractor {

using VADEDPoker = TractorPoker;
using VADEDCardContrl = TractorCardContrl;

const TableSettings& VADEDTableSettings();
const FirstGroupBalance& VADEDBalance();

class VADEDScene : public FirstGroupTableScene {
public:
    static constexpr uint16_t kKindID = 66;
    VADEDScene() : FirstGroupTableScene(VADEDTableSettings(), VADEDBalance(), FirstGroupGame::VADED) {}
};

} // namespace tractor
