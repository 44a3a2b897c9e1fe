#pragma once
// Card rules of RerUdo Vivuz: four seats, two decks, 25 cards dealt and 8 in the bottom. The rank cards are
// of the call rank, which the table writes into SingleZhuPai from the server's records.
#include "games/partner/common/partner_trick_rules.h"

#include <cstdint>
#include <string>

// Holder of the call rank of the game in progress; 255 until the first record names one.
class SingleZhuPai {
public:
    static SingleZhuPai* getInstance();
    static uint8_t m_bCurrentCallCard;
};

using tagTypeRerUdo_Forty = partner::CardRun<33>;
using AnalyseTypeRerUdo_Forty = partner::RunAnalysis<33>;
using RerUdo_Forty_AnalyseOutResult = partner::tagAnalyseOutResult<33>;
static_assert(sizeof(RerUdo_Forty_AnalyseOutResult) == 3 + 3 * 33);

struct RerUdoFortyTraits {
    static constexpr uint8_t kSeats = 4;
    static constexpr uint8_t kDecks = 2;
    static constexpr uint8_t kMaxCards = 33;
    static constexpr bool kRedFiveAndThrees = false;
    static constexpr bool kJokerValueHigh = true;
    static constexpr bool kRankNeedsMaster = false;
    static constexpr bool kJokerMasterRaisesSideRank = false;
    static constexpr bool kRemoveRankAlways = true;
    static constexpr uint8_t kJokerRung = 21;
    static constexpr partner::ChainRule kChain = partner::ChainRule::kNoJokerOrRank;
    static constexpr bool kWinnerUsesIsEuqal2 = false;
    using Analysis = AnalyseTypeRerUdo_Forty;
    static uint8_t Rank() { return SingleZhuPai::m_bCurrentCallCard; }
};

class CRerUdo_FortyGameLogic : public partner::TwoDeckRules<RerUdoFortyTraits> {
public:
    static constexpr uint8_t kHandCount = 25;
    static constexpr uint8_t kBottomCount = 8;

    // "card/r9.png" style name of a rank picture, "r" for red and "b" for black; the ace is "1". Ranks
    // without a picture (two to eight) give an empty name.
    std::string GetCardValuePng(uint8_t card, bool red) const;
};
