#pragma once
// The DORU table (game kind 59): as REZAV at three or four chairs, the room deciding which; three chairs hold
// 33 cards and a bottom of 9.
#include "games/tractor/doru/doru_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_first_group.h"
#include "games/tractor/table/tractor_poker.h"

namespace tractor {

using DORUPoker = TractorPoker;
using DORUCardContrl = TractorCardContrl;

const TableSettings& DORUTableSettings();
const FirstGroupBalance& DORUBalance();

class DORUScene : public FirstGroupTableScene {
public:
    static constexpr uint16_t kKindID = 59;
    DORUScene() : FirstGroupTableScene(DORUTableSettings(), DORUBalance(), FirstGroupGame::DORU) {}
};

} // namespace tractor
