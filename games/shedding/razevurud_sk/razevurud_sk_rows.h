#pragma once
// The card sprite and row control of RazevUrud SK: the shared SFT row with this game's rules (0x4A is
// hidden, 0x5E is drawn as the second small joker, a play of more than two cards shows its line, every
// row steps its cards as the hand does).
#include "games/shedding/sft/sft_card_row.h"

namespace CSSK {

using PokerSub = sft::CardSprite;
using CardContrlSub = sft::CardRow;

inline sft::RowRules RowRules() {
    sft::RowRules rules;
    rules.show4A = false;
    rules.show5E = true;
    rules.jokersOneRun = false;
    rules.countBadge = false;
    rules.lineBadgeAbove = 2;
    rules.lineBadgeNeedsLine = true;
    rules.lineBadgeScale = 0.65f;
    rules.handMarginStep = true;
    rules.folder = "Game/RazevUrudSK/";
    return rules;
}

} // namespace CSSK
