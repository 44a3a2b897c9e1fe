#pragma once
// The card sprite and row control of PingYang SFT: the shared SFT row with this game's rules (0x4A is
// no card, the jokers run as one group, a play of four or more cards shows its count).
#include "games/shedding/sft/sft_card_row.h"

using PYSFTPoker = sft::CardSprite;
using CardContrlPYSFTPoker = sft::CardRow;

namespace PYSFT {

inline sft::RowRules RowRules() {
    sft::RowRules rules;
    rules.show4A = false;
    rules.jokersOneRun = true;
    rules.countBadge = true;
    rules.folder = "Game/PingYang_SFT/";
    return rules;
}

} // namespace PYSFT
