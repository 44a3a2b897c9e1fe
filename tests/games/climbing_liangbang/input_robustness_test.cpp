// LiangBang rules and searches fed with lists no deal can produce (bytes off the deck, no-card bytes,
// long runs of one card, counts beyond the hand): every call stays inside its arrays (the sanitizers
// watch) and refuses what it cannot read.
#include "tests/games/climbing_liangbang/lb_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

using namespace lbtest;

namespace {

TEST(LiangBangInputRobustness, ListsNoDealMakes) {
    LB logic;
    gx::Rand48 rng(9);
    tagSearchCardLIANGBANG result;
    tagCardDistributionLIANGBANG distribution;
    const uint8_t pool[] = {0x00, 0x03, 0x13, 0x01, 0x02, 0x0D, 0x4E,
                            0x4F, 0x4E, 0x4F, 0x0E, 0x50, 0xFF, 0x3D};
    for (int round = 0; round < 3000; ++round) {
        const int n = static_cast<int>(rng.lrand48() % 130);
        // Exactly sized, so that a read or write past the count is seen.
        std::vector<uint8_t> cards(static_cast<size_t>(n == 0 ? 1 : n));
        const bool anyByte = rng.lrand48() % 2 == 0;
        for (auto& c : cards)
            c = anyByte ? static_cast<uint8_t>(rng.lrand48() % 256) : pool[rng.lrand48() % sizeof(pool)];
        const uint8_t count = static_cast<uint8_t>(n);
        std::vector<uint8_t> turn(cards.begin(), cards.begin() + std::min<int>(n, 1 + rng.lrand48() % 9));
        const uint8_t turnCount = static_cast<uint8_t>(turn.size());

        logic.SortCardListDescend(cards.data(), count);
        logic.SortCardListCount(cards.data(), count);
        logic.DistributeCardData(cards.data(), count, distribution, rng.lrand48() % 2 == 0);
        const uint8_t type = logic.GetCardType(cards.data(), count);
        if (n >= 10) {
            EXPECT_EQ(type, LB::CT_INVALID);
        }
        logic.CompareCard(turn.data(), cards.data(), turnCount, count);
        logic.CheckTypeSameValue(cards.data(), count, count);
        logic.CalcCardsScore(cards.data(), count);
        for (uint8_t same = 0; same <= 4; ++same)
            logic.SearchSameCard(cards.data(), count, static_cast<uint8_t>(rng.lrand48() % 18), same,
                                 &result);
        logic.SearchBombCard(cards.data(), count, static_cast<uint8_t>(rng.lrand48() % 18), 0,
                             static_cast<uint8_t>(rng.lrand48() % 10), &result);
        const uint8_t found = logic.SearchOutCard(cards.data(), count, turn.data(), turnCount, &result);
        EXPECT_EQ(found, result.resultCount);
        if (n > LB::kMaxCount) {
            EXPECT_EQ(found, 0);
        }
        logic.RemoveCardList(turn.data(), turnCount, cards.data(), count);
    }
}

} // namespace
