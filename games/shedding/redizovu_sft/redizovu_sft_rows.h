#pragma once
// The card sprite and row control of RediZovu SFT: the shared SFT row with this game's rules (0x4A is
// drawn, a bomb shows its line beside the play).
#include "games/shedding/sft/sft_card_row.h"

namespace DYSFT {

using PokerSub = sft::CardSprite;
using CardContrlSub = sft::CardRow;

inline sft::RowRules RowRules() {
    sft::RowRules rules;
    rules.show4A = true;
    rules.jokersOneRun = false;
    rules.countBadge = false;
    rules.folder = "Game/RediZovu_SFT/";
    return rules;
}

} // namespace DYSFT
