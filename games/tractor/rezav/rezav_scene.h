#pragma once
// The REZAV table (game kind 42): tens and jokers trump, four chairs; the bottom is exchanged before the trump
// choice, and the folder is ZidAzo's in channel 7.
#include "games/tractor/rezav/rezav_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_first_group.h"
#include "games/tractor/table/tractor_poker.h"

namespace tractor {

using REZAVPoker = TractorPoker;
using REZAVCardContrl = TractorCardContrl;

const TableSettings& REZAVTableSettings();
const FirstGroupBalance& REZAVBalance();

class REZAVScene : public FirstGroupTableScene {
public:
    static constexpr uint16_t kKindID = 42;
    REZAVScene() : FirstGroupTableScene(REZAVTableSettings(), REZAVBalance(), FirstGroupGame::REZAV) {}
};

} // namespace tractor
