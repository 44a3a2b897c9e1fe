#pragma once
// Card rules of the RereZa LBF game: six players, six decks, bombs of 4 to 24 equal cards.
#include "games/climbing/common/equal_bomb_logic.h"

#include <cstdint>

#pragma pack(push, 1)
// The cards of a list grouped by how often their logic value occurs: groupCount[k] groups of k + 1
// equal cards, their cards one group after the other in groupCards[k].
struct tagCardDistributionXJLBF {
    uint8_t groupCount[24];
    uint8_t groupCards[24][54];
};

// The hint list.
struct tagSearchCardXJLBF {
    uint32_t resultCount;
    uint8_t cardCount[324];
    uint8_t resultCards[324][54];
};
#pragma pack(pop)
static_assert(sizeof(tagCardDistributionXJLBF) == 1320);
static_assert(sizeof(tagSearchCardXJLBF) == 17824);

struct XJLBFRules {
    static constexpr size_t kMaxCount = 54;
    static constexpr size_t kMaxGroup = 24;
    static constexpr size_t kMaxResults = 324;
    using Distribution = tagCardDistributionXJLBF;
    using SearchResult = tagSearchCardXJLBF;
};

extern template class climbing::EqualBombGameLogic<XJLBFRules>;

class XJLBFGameLogic : public climbing::EqualBombGameLogic<XJLBFRules> {};
