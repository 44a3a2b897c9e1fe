// DJT rules over seeded random selections from dense decks (few ranks, all jokers) so that links,
// triple pairs and bombs come up often: the type agrees with the readings and with the validity of each
// reading, no two plays beat each other, and the sorts and layouts give back the cards they were given.
#include "tests/games/climbing_djt/djt_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

using namespace djttest;
using L = CDJTGameLogic;

namespace {

// Four or eight copies of a few ranks that follow one another in link order, and the jokers.
Cards DenseDeck(gx::Rand48& rng, int decks) {
    static const int kFaces[] = {1, 2, 3,  4,  5,  6,  7,
                                 8, 9, 10, 11, 12, 13, 1}; // link order, ace at both ends
    const int width = 2 + static_cast<int>(rng.lrand48() % 5);
    const int low = static_cast<int>(rng.lrand48() % (14 - width + 1));
    Cards deck;
    for (int i = low; i < low + width; ++i) {
        if (i == 13 && low == 0) continue; // the ace once
        for (int copy = 0; copy < decks * 4; ++copy)
            deck.push_back(static_cast<uint8_t>((copy % 4) * 16 + kFaces[i]));
    }
    for (int j = 0; j < decks; ++j) {
        deck.push_back(L::kSmallJoker);
        deck.push_back(L::kBigJoker);
    }
    return deck;
}

Cards Deal(gx::Rand48& rng, Cards deck, int n) {
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng.lrand48() % i]);
    deck.resize(std::min<size_t>(deck.size(), n));
    return deck;
}

bool SameCards(Cards a, Cards b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

void CheckSelection(const CDJTGameLogic& logic, const Cards& cards) {
    const Cards sorted = Sorted(logic, cards);
    ASSERT_TRUE(SameCards(sorted, cards));
    Cards counted = sorted;
    logic.SortCardListCount(counted.data(), N(counted));
    ASSERT_TRUE(SameCards(counted, cards)) << Text(sorted);

    const uint8_t type = logic.GetCardType(sorted.data(), N(sorted));
    uint8_t types[4] = {};
    const uint8_t readings = logic.CheckCardTypeVariety(sorted.data(), N(sorted), types);
    if (type != L::CT_INVALID) {
        EXPECT_TRUE(logic.CheckCardTypeValidity(sorted.data(), N(sorted), type)) << Text(sorted);
        EXPECT_NE(std::find(types, types + readings, type), types + readings) << Text(sorted);
    }
    for (int i = 0; i < readings; ++i) {
        const uint8_t t = types[i];
        EXPECT_TRUE(logic.CheckCardTypeValidity(sorted.data(), N(sorted), t))
            << Text(sorted) << " as " << int(t);
        uint8_t out[36] = {};
        uint8_t outCount = 0;
        if (t >= L::CT_SINGLE_LINK && t <= L::CT_THREE_LINK) {
            const uint8_t k = static_cast<uint8_t>(t - L::CT_SINGLE_LINK + 1);
            const uint8_t top = logic.CalcMaxValueForLink(sorted.data(), N(sorted), k);
            logic.SortCardTypeLink(sorted.data(), N(sorted), top, k, out, outCount);
        } else if (t == L::CT_THREE_PAIR) {
            const uint8_t value = logic.CalcMaxValueForTriplePair(sorted.data(), N(sorted));
            if (sorted.size() == 5) {
                if (value > 15) continue; // jokers alone have no rank to lay out
                logic.SortCardTypeThreePair(sorted.data(), N(sorted), value, out, outCount);
            } else {
                logic.SortCardTypeThreeLinkPairLink(sorted.data(), N(sorted), value, out, outCount);
            }
        } else {
            continue;
        }
        ASSERT_EQ(outCount, sorted.size()) << Text(sorted) << " as " << int(t);
        EXPECT_TRUE(SameCards(Cards(out, out + outCount), sorted)) << Text(sorted);
    }
}

template <class Logic> void RunSelections(int decks, int maxCards, long seed) {
    Logic logic;
    gx::Rand48 rng(seed);
    int typed = 0;
    for (int round = 0; round < 3000; ++round) {
        const Cards deck = DenseDeck(rng, decks);
        const Cards cards = Deal(rng, deck, 1 + static_cast<int>(rng.lrand48() % maxCards));
        CheckSelection(logic, cards);
        typed += logic.GetCardType(Sorted(logic, cards).data(), N(cards)) != L::CT_INVALID;
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(typed, 300); // the decks are dense enough to test something
}

TEST(DjtRuleProperties, SelectionsAgreeWithTheirReadingsFourPlayers) {
    RunSelections<CDJTGameLogic4P>(2, 15, 17);
}
TEST(DjtRuleProperties, SelectionsAgreeWithTheirReadingsSixPlayers) {
    RunSelections<CDJTGameLogic6P>(4, 20, 29);
}

template <class Logic> void RunPairsOfPlays(int decks, long seed) {
    Logic logic;
    gx::Rand48 rng(seed);
    int compared = 0;
    for (int round = 0; round < 6000; ++round) {
        const Cards deck = DenseDeck(rng, decks);
        const int n = 1 + static_cast<int>(rng.lrand48() % 10);
        const Cards a = Sorted(logic, Deal(rng, deck, n));
        const Cards b = Sorted(logic, Deal(rng, deck, rng.lrand48() % 2 ? n : 1 + rng.lrand48() % 10));
        const bool ab = logic.CompareCard(a.data(), b.data(), N(a), N(b), 0, 0);
        const bool ba = logic.CompareCard(b.data(), a.data(), N(b), N(a), 0, 0);
        EXPECT_FALSE(ab && ba) << Text(a) << " / " << Text(b);
        compared += ab || ba;
    }
    EXPECT_GT(compared, 300);
}

TEST(DjtRuleProperties, NoTwoPlaysBeatEachOtherFourPlayers) { RunPairsOfPlays<CDJTGameLogic4P>(2, 5); }
TEST(DjtRuleProperties, NoTwoPlaysBeatEachOtherSixPlayers) { RunPairsOfPlays<CDJTGameLogic6P>(4, 6); }

} // namespace
