#pragma once
// Card rules of RiviViro VOV: five seats, two decks, 20 cards dealt and 8 in the bottom. The twos are the
// rank cards and trumps at all times; the master card may be a joker, and then no suit is trump.
#include "games/partner/common/partner_trick_rules.h"

#include <cstdint>

using tagTypeRiviViro_VOV = partner::CardRun<28>;
using AnalyseTypeRiviViro_VOV = partner::RunAnalysis<28>;
using RiviViro_VOV_AnalyseOutResult = partner::tagAnalyseOutResult<28>;
static_assert(sizeof(RiviViro_VOV_AnalyseOutResult) == 3 + 3 * 28);
static_assert(sizeof(AnalyseTypeRiviViro_VOV) == 5 * 29);

struct RiviViroVOVTraits {
    static constexpr uint8_t kSeats = 5;
    static constexpr uint8_t kDecks = 2;
    static constexpr uint8_t kMaxCards = 28;
    static constexpr bool kRedFiveAndThrees = false;
    static constexpr bool kJokerValueHigh = true;
    static constexpr bool kRankNeedsMaster = false;
    static constexpr bool kJokerMasterRaisesSideRank = true;
    static constexpr bool kRemoveRankAlways = true;
    static constexpr uint8_t kJokerRung = 19;
    static constexpr partner::ChainRule kChain = partner::ChainRule::kAnyGroup;
    static constexpr bool kWinnerUsesIsEuqal2 = false;
    using Analysis = AnalyseTypeRiviViro_VOV;
    static uint8_t Rank() { return 2; }
};

class CRiviViro_VOVGameLogic : public partner::TwoDeckRules<RiviViroVOVTraits> {
public:
    static constexpr uint8_t kHandCount = 20;
    static constexpr uint8_t kBottomCount = 8;

    // 0 to 3: the two of that colour; 4 the small joker, 5 the big joker; any other code changes nothing.
    void SetMainCard(uint8_t code);
};
