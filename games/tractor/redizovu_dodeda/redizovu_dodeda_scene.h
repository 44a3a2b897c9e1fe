#pragma once
// The RediZovu DodeDa table (game kind 81): the heart-five rule at four chairs, without friend-room rules;
// pictures under "res/", sounds under "sound/", and a broken heart five is voiced with the play.
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_first_group.h"
#include "games/tractor/table/tractor_poker.h"

namespace tractor {

using RediZovuDodeDaPoker = TractorPoker;
using RediZovuDodeDaCardContrl = TractorCardContrl;

const TableSettings& RediZovuDodeDaTableSettings();
const FirstGroupBalance& RediZovuDodeDaBalance();

class RediZovuDodeDaScene : public FirstGroupTableScene {
public:
    static constexpr uint16_t kKindID = 81;
    RediZovuDodeDaScene()
        : FirstGroupTableScene(RediZovuDodeDaTableSettings(), RediZovuDodeDaBalance(),
                               FirstGroupGame::RediZovuDodeDa) {}
};

} // namespace tractor
