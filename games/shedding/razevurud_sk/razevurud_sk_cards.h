#pragma once
// The shared card template with its building blocks opened to the two RazevUrud sources.
#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"

namespace CSSK::detail {

struct Cards : shedding::ShedCardLogic<Rules> {
    using ShedCardLogic::Append;
    using ShedCardLogic::AppendBombs;
    using ShedCardLogic::AppendGroups;
    using ShedCardLogic::AppendJokerBlocks;
    using ShedCardLogic::AppendSameCard;
    using ShedCardLogic::Clear;
    using ShedCardLogic::Group;
    using ShedCardLogic::IsJoker;
    using ShedCardLogic::IsValidList;
    using ShedCardLogic::JokerCount;
    using ShedCardLogic::RunSearch;
};

inline const Cards kCards{};

} // namespace CSSK::detail
