#pragma once
// Card rules of RereZa DodeDa: four seats, three decks, 39 cards dealt and 6 in the bottom. The tens are the
// rank cards; the red five and the two threes of the master colour's pair of suits are fixed trumps.
#include "games/partner/common/partner_trick_rules.h"

#include <cstdint>

using tagType2 = partner::CardGroup;
using RereZa_DodeDa_AnalyseOutResult = partner::tagAnalyseOutResult<45>;
static_assert(sizeof(RereZa_DodeDa_AnalyseOutResult) == 3 + 3 * 45);

// The list analysis with the structure comparisons of this game: a pair and a three of adjacent values
// answer a continue.
class AnalyseType2 : public partner::GroupAnalysis<45> {
public:
    // The common comparison, and for plays of pairs and threes the same number of distinct values, spaced
    // the same way when this analysis's values run consecutively.
    bool IsEuqal(const AnalyseType2& other) const;
    // Equal card counts of each kind, or a continue with singles answered by a three and an adjacent pair.
    bool IsEuqal2(const AnalyseType2& other) const;
};

struct RereZaDodeDaTraits {
    static constexpr uint8_t kSeats = 4;
    static constexpr uint8_t kDecks = 3;
    static constexpr uint8_t kMaxCards = 45;
    static constexpr bool kRedFiveAndThrees = true;
    static constexpr bool kJokerValueHigh = true;
    static constexpr bool kRankNeedsMaster = true;
    static constexpr bool kJokerMasterRaisesSideRank = false;
    static constexpr bool kRemoveRankAlways = false;
    static constexpr uint8_t kJokerRung = 21;
    static constexpr partner::ChainRule kChain = partner::ChainRule::kSameConsecutive;
    static constexpr bool kWinnerUsesIsEuqal2 = true;
    using Analysis = AnalyseType2;
    static uint8_t Rank() { return 10; }
};

class CRereZa_DodeDaGameLogic : public partner::ThreeDeckRules<RereZaDodeDaTraits> {
public:
    static constexpr uint8_t kHandCount = 39;
    static constexpr uint8_t kBottomCount = 6;

    // Score cards for the table-score panel: tens, then kings, then fives; equal values by card byte.
    void SortCardList(uint8_t* cards, uint8_t count) const;
};
