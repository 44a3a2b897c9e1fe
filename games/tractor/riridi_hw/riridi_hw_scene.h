#pragma once
// The RiriDi HW table (game kind 150): three decks at three chairs.
#include "games/tractor/riridi_hw/riridi_hw_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"

namespace tractor {

using RiriDiHWPoker = TractorPoker;
using RiriDiHWCardContrl = TractorCardContrl;

const TableSettings& RiriDiHWTableSettings();

class RiriDiHWScene : public TractorTableScene {
public:
    static constexpr uint16_t kKindID = 150;
    RiriDiHWScene() : TractorTableScene(RiriDiHWTableSettings()) {}

protected:
    // Three decks: threes and runs of threes are card types of their own.
    int PlayCardType(const uint8_t* cards, uint8_t count) const override;
};

} // namespace tractor
