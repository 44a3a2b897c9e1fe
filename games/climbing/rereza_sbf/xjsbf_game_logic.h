#pragma once
// Card rules of the RereZa SBF game: four players, three decks, bombs of 4 to 12 equal cards.
#include "games/climbing/common/equal_bomb_logic.h"

#include <cstdint>

#pragma pack(push, 1)
// The cards of a list grouped by how often their logic value occurs: groupCount[k] groups of k + 1
// equal cards, their cards one group after the other in groupCards[k].
struct tagCardDistributionXJSBF {
    uint8_t groupCount[12];
    uint8_t groupCards[12][41];
};

// The hint list.
struct tagSearchCardXJSBF {
    uint8_t resultCount;
    uint8_t cardCount[162];
    uint8_t resultCards[162][41];
};
#pragma pack(pop)
static_assert(sizeof(tagCardDistributionXJSBF) == 504);
static_assert(sizeof(tagSearchCardXJSBF) == 6805);

struct XJSBFRules {
    static constexpr size_t kMaxCount = 41;
    static constexpr size_t kMaxGroup = 12;
    static constexpr size_t kMaxResults = 162;
    using Distribution = tagCardDistributionXJSBF;
    using SearchResult = tagSearchCardXJSBF;
};

extern template class climbing::EqualBombGameLogic<XJSBFRules>;

class XJSBFGameLogic : public climbing::EqualBombGameLogic<XJSBFRules> {};
