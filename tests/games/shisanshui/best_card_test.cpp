#include "engine/random.h"
#include "tests/games/shisanshui/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace shisanshui;
using sss_test::Cards;

struct Arrangement {
    std::uint8_t front[3] = {};
    std::uint8_t middle[5] = {};
    std::uint8_t back[5] = {};
    bool zero() const {
        auto z = [](const std::uint8_t* p, int n) {
            return std::all_of(p, p + n, [](std::uint8_t b) { return !b; });
        };
        return z(front, 3) && z(middle, 5) && z(back, 5);
    }
};

Arrangement arrange(const ShisanShuiGameLogic& logic, Cards hand) {
    logic.SortCardList(hand.data(), 13, enDescending);
    Arrangement a;
    logic.TheBestCard(logic.GetType(hand.data(), 13), hand.data(), 13, a.front, a.middle, a.back);
    return a;
}

// Checks the arrangement holds each card of the hand once, each dun sorted, the duns in order.
::testing::AssertionResult wellFormed(const ShisanShuiGameLogic& logic, const Cards& hand,
                                      const Arrangement& a) {
    Cards got(a.front, a.front + 3);
    got.insert(got.end(), a.middle, a.middle + 5);
    got.insert(got.end(), a.back, a.back + 5);
    const std::string shown = sss_test::show(a.front, 3) + " | " + sss_test::show(a.middle, 5) + " | " +
                              sss_test::show(a.back, 5) + " from " + sss_test::show(hand);
    Cards want = hand;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    if (got != want) return ::testing::AssertionFailure() << "not a permutation: " << shown;
    auto sorted = [&](const std::uint8_t* p, int n) {
        Cards c(p, p + n), s = c;
        logic.SortCardList(s.data(), static_cast<std::uint8_t>(n), enDescending);
        return c == s;
    };
    if (!sorted(a.front, 3) || !sorted(a.middle, 5) || !sorted(a.back, 5))
        return ::testing::AssertionFailure() << "dun not sorted: " << shown;
    if (!logic.CompareCard(a.front, a.middle, 3, 5, false) ||
        !logic.CompareCard(a.middle, a.back, 5, 5, false))
        return ::testing::AssertionFailure() << "duns out of order: " << shown;
    return ::testing::AssertionSuccess();
}

TEST(ShisanshuiBestCard, DirectArrangements) {
    const struct {
        const char* hand;
        const char *front, *middle, *back;
    } cases[] = {
        {"K K K A Q J 9 8 7 6 4 3 2", "12 11 9", "14 8 7 6 4", "13 13 13 3 2"},
        {"A K K Q Q J 9 8 7 6 4 3 2", "14 11 9", "12 12 8 7 6", "13 13 4 3 2"},
        {"A K K Q Q J 9 9 7 6 4 3 2", "14 9 9", "12 12 11 7 6", "13 13 4 3 2"},
        {"Q Q J J 9 9 7 7 A K 4 3 2", "14 13 4", "11 11 9 9 3", "12 12 7 7 2"},
        {"K K Q Q 9 9 7 7 A J 4 3 2", "14 12 12", "13 13 11 4 3", "9 9 7 7 2"},
        {"K K Q Q 9 9 7 7 4 4 A J 2", "14 13 13", "11 9 9 7 7", "12 12 4 4 2"},
    };
    const ShisanShuiGameLogic logic;
    for (const auto& c : cases) {
        const Cards hand = sss_test::mixed(c.hand);
        const tagAnalyseType a = logic.GetType(hand.data(), 13);
        ASSERT_FALSE(a.bFlush || a.bStraight || a.bFullHouse || a.bFour) << c.hand;
        const Arrangement got = arrange(logic, hand);
        EXPECT_EQ(sss_test::values(got.front, 3), c.front) << c.hand;
        EXPECT_EQ(sss_test::values(got.middle, 5), c.middle) << c.hand;
        EXPECT_EQ(sss_test::values(got.back, 5), c.back) << c.hand;
        EXPECT_TRUE(wellFormed(logic, hand, got));
    }
}

TEST(ShisanshuiBestCard, FourBacksKeepTheHigherWaterThenTheStrongerFront) {
    // Every four-in-the-middle candidate is worth 15 water; of those, the one with the triple of aces in
    // front is taken, and a middle four above the back four is never in order.
    const ShisanShuiGameLogic logic;
    const Cards hand = sss_test::cards("07 17 27 37 0A 1A 2A 3A 0K 1K 2K 3K 02");
    const Arrangement got = arrange(logic, hand);
    EXPECT_EQ(sss_test::values(got.front, 3), "14 14 14");
    EXPECT_EQ(sss_test::values(got.middle, 5), "14 7 7 7 7");
    EXPECT_EQ(sss_test::values(got.back, 5), "13 13 13 13 2");
    EXPECT_EQ(logic.ThreeDunAllShuiShu(got.front, got.middle, got.back), 15);
}

TEST(ShisanshuiBestCard, SixPairsGetTheZeroArrangement) {
    const ShisanShuiGameLogic logic;
    EXPECT_TRUE(arrange(logic, sss_test::mixed("K K Q Q 9 9 7 7 4 4 2 2 A")).zero());
}

TEST(ShisanshuiBestCard, OnlyAWholeHandOfDeckCardsIsArranged) {
    const ShisanShuiGameLogic logic;
    Cards hand = sss_test::mixed("K K K A Q J 9 8 7 6 4 3 2");
    logic.SortCardList(hand.data(), 13, enDescending);
    const tagAnalyseType a = logic.GetType(hand.data(), 13);
    for (std::uint8_t count : {12, 14, 0}) {
        Arrangement out;
        std::fill(out.front, out.front + 3, 0xEE);
        std::fill(out.middle, out.middle + 5, 0xEE);
        std::fill(out.back, out.back + 5, 0xEE);
        logic.TheBestCard(a, hand.data(), count, out.front, out.middle, out.back);
        EXPECT_EQ(out.front[0], 0xEE);
        EXPECT_EQ(out.back[4], 0xEE);
    }
    Cards bad = hand;
    bad[12] = 0x0E;
    Arrangement out;
    out.front[0] = 0xEE;
    logic.TheBestCard(a, bad.data(), 13, out.front, out.middle, out.back);
    EXPECT_EQ(out.front[0], 0xEE);

    // An analysis whose positions point past the hand reads empty slots, never beyond the array.
    tagAnalyseType wild = a;
    std::fill(wild.cbThree, wild.cbThree + 100, 200);
    wild.cbThreeCount = 255;
    Arrangement safe;
    logic.TheBestCard(wild, hand.data(), 13, safe.front, safe.middle, safe.back);
}

TEST(ShisanshuiBestCard, SearchedHandsComeOutWholeAndInOrder) {
    const char* hands[] = {
        "0A 0K 0Q 0J 0T 02 12 22 32 03 13 23 33", // straight flush back, two fours left
        "03 14 05 15 25 35 06 16 26 36 27 38 09", // more straights than the list holds
        "0A 1A 2A 0K 1K 2K 0Q 1Q 2Q 0J 1J 2J 32", // four triples
        "0A 1Q 2J 3J 29 09 18 26 25 05 15 23 33", // full house, J 9 6 5 3 of one colour
        "09 08 07 06 05 19 18 17 16 15 2A 2K 2Q", // two straight flushes
        "07 17 27 37 0A 1A 2A 3A 0K 1K 2K 3K 02", // three fours
        "0A 0K 0Q 0J 09 07 05 03 12 24 36 18 1T", // one long flush
        "0A 13 22 34 05 16 27 38 09 1T 2J 3Q 0K", // dragon
        "0K 1K 2K 3K 09 18 27 36 05 14 23 32 0A", // four with a run beside it
    };
    const ShisanShuiGameLogic logic;
    for (const char* h : hands) {
        const Cards hand = sss_test::cards(h);
        const Arrangement a = arrange(logic, hand);
        EXPECT_TRUE(a.zero() || wellFormed(logic, hand, a)) << h;
        EXPECT_FALSE(a.zero()) << h;
    }
}

TEST(ShisanshuiBestCard, RandomHandsComeOutWholeAndInOrder) {
    gx::Rand48 rng(20240601);
    const ShisanShuiGameLogic logic;
    int zeros = 0, straightFlushHands = 0, fourHands = 0;
    const int hands = 1500;
    for (int n = 0; n < hands; ++n) {
        Cards deck(ShisanShuiGameLogic::m_bCardListData, ShisanShuiGameLogic::m_bCardListData + 52);
        for (int i = 51; i > 0; --i)
            std::swap(deck[i], deck[rng.lrand48() % (i + 1)]);
        const Cards hand(deck.begin(), deck.begin() + 13);
        const Arrangement a = arrange(logic, hand);
        if (a.zero()) {
            ++zeros;
            continue;
        }
        ASSERT_TRUE(wellFormed(logic, hand, a)) << "hand " << n;
        // The strongest pattern class picks the back family, and those two families try nothing weaker.
        const tagAnalyseType whole = logic.GetType(hand.data(), 13);
        Cards back(a.back, a.back + 5);
        const std::uint8_t backType = logic.GetCardType(back.data(), 5, nullptr);
        if (whole.bStraightFlush) {
            ++straightFlushHands;
            EXPECT_GE(backType, SSS_TYPE_STRAIGHT_FLUSH_LOW) << sss_test::show(hand);
        } else if (whole.bFour) {
            ++fourHands;
            EXPECT_EQ(backType, SSS_TYPE_FOUR) << sss_test::show(hand);
        }
    }
    EXPECT_LT(zeros, hands / 20);
    EXPECT_GT(straightFlushHands, 0);
    EXPECT_GT(fourHands, 0);
}

// Pins every suggestion over seeded hands, so that work on the search's speed cannot change what it
// suggests. Half the hands come from decks of a few ranks, rich in triples, fours and full houses.
TEST(ShisanshuiBestCard, SuggestionsOverSeededHandsAreUnchanged) {
    const ShisanShuiGameLogic logic;
    gx::Rand48 rng(4813);
    std::uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](const std::uint8_t* p, int n) {
        for (int i = 0; i < n; ++i)
            digest = (digest ^ p[i]) * 1099511628211ull;
    };
    for (int n = 0; n < 2000; ++n) {
        Cards deck;
        if (n % 2 == 0) {
            deck.assign(ShisanShuiGameLogic::m_bCardListData, ShisanShuiGameLogic::m_bCardListData + 52);
        } else {
            // Five ranks, every suit: 20 cards.
            Cards ranks;
            for (int r = 0; r < 13; ++r)
                ranks.push_back(static_cast<std::uint8_t>(r));
            for (int i = 12; i > 0; --i)
                std::swap(ranks[i], ranks[rng.lrand48() % (i + 1)]);
            for (int r = 0; r < 5; ++r)
                for (int suit = 0; suit < 4; ++suit)
                    deck.push_back(ShisanShuiGameLogic::m_bCardListData[suit * 13 + ranks[r]]);
        }
        for (size_t i = deck.size() - 1; i > 0; --i)
            std::swap(deck[i], deck[rng.lrand48() % (i + 1)]);
        const Arrangement a = arrange(logic, Cards(deck.begin(), deck.begin() + 13));
        mix(a.front, 3);
        mix(a.middle, 5);
        mix(a.back, 5);
    }
    EXPECT_EQ(digest, 11891749004353381393ull);
}

TEST(ShisanshuiBestCard, WeighingTwoArrangements) {
    const ShisanShuiGameLogic logic;
    Cards f = sss_test::cards("0A 1K 2Q"), m = sss_test::cards("09 19 2K 35 02"),
          b = sss_test::cards("0J 1J 2J 33 14");
    Cards f2 = f, m2 = m, b2 = b;
    EXPECT_FALSE(logic.IsBiggerThanFront(f.data(), m.data(), b.data(), f2.data(), m2.data(), b2.data()));

    // Two more water: the second wins outright.
    Cards sf = sss_test::cards("37 36 35 34 33");
    Cards mid = sss_test::cards("09 19 2K 1J 02");
    EXPECT_TRUE(logic.IsBiggerThanFront(f.data(), m.data(), b.data(), f2.data(), mid.data(), sf.data()));
    EXPECT_FALSE(logic.IsBiggerThanFront(f2.data(), mid.data(), sf.data(), f.data(), m.data(), b.data()));

    // Equal water and estimated wins: the dun balance decides.
    Cards front1 = sss_test::cards("0A 1K 2Q"), front2 = sss_test::cards("3A 1Q 2J");
    Cards mid1 = sss_test::cards("09 19 2K 35 02"), back1 = sss_test::cards("0J 1J 2J 33 14");
    Cards mid2 = mid1, back2 = back1;
    EXPECT_FALSE(logic.IsBiggerThanFront(front1.data(), mid1.data(), back1.data(), front2.data(), mid2.data(),
                                         back2.data()));
    EXPECT_TRUE(logic.IsBiggerThanFront(front2.data(), mid2.data(), back2.data(), front1.data(), mid1.data(),
                                        back1.data()));

    // Middles that both hold a triple are weighed by type number and left sorted, whatever decides;
    // the search keeps the arrangement in that order.
    for (const char* back : {"0J 1J 2J 33 14", "37 36 35 34 33"}) {
        Cards fa = sss_test::cards("0A 1Q 2J"), ma = sss_test::cards("02 09 19 29 35"),
              ba = sss_test::cards("0J 1J 2J 33 14");
        Cards fb = fa, mb = sss_test::cards("03 0K 1K 14 2K"), bb = sss_test::cards(back);
        Cards wantA = ma, wantB = mb;
        logic.SortCardList(wantA.data(), 5, enDescending);
        logic.SortCardList(wantB.data(), 5, enDescending);
        logic.IsBiggerThanFront(fa.data(), ma.data(), ba.data(), fb.data(), mb.data(), bb.data());
        EXPECT_EQ(ma, wantA) << back;
        EXPECT_EQ(mb, wantB) << back;
    }
}

// A candidate middle is built pattern first, its pair ahead of the higher single cards beside it; the
// pair's value is what weighs, wherever the cards lie in the array passed. One arrangement, its middle
// passed in two orders, is never better than itself.
TEST(ShisanshuiBestCard, WeighingReadsThePatternNotTheCardAtItsSortedPlace) {
    const ShisanShuiGameLogic logic;
    const struct {
        const char* middle; // pair first, then the single cards
        const char* sorted;
    } cases[] = {
        {"05 15 0K 1Q 22", "0K 1Q 05 15 22"}, // pair 5 under K Q: the K sits where the sorted pair starts
        {"05 15 0K 1Q 2J", "0K 1Q 2J 05 15"}, // three cards above the pair
        {"0J 1J 2K 3A 02", "3A 2K 0J 1J 02"}, // pair J, the highest pair still weighed low
    };
    for (const auto& c : cases) {
        Cards f1 = sss_test::cards("03 13 0A"), f2 = f1;
        Cards b1 = sss_test::cards("07 17 27 09 19"), b2 = b1;
        Cards pairFirst = sss_test::cards(c.middle), sorted = sss_test::cards(c.sorted);
        EXPECT_FALSE(logic.IsBiggerThanFront(f1.data(), sorted.data(), b1.data(), f2.data(), pairFirst.data(),
                                             b2.data()) ||
                     logic.IsBiggerThanFront(f1.data(), pairFirst.data(), b1.data(), f2.data(), sorted.data(),
                                             b2.data()))
            << c.middle;
    }
}

// Hands whose arrangement each family's rows give, worked out by hand.
TEST(ShisanshuiBestCard, EachFamilyArrangesByItsRows) {
    const struct {
        const char* hand;
        const char *front, *middle, *back;
    } cases[] = {
        // four of kings, then three pairs left: the queens in front beside the ace, nines and fives in the
        // middle with the seven, the two completes the back
        {"0K 1K 2K 3K 0Q 1Q 09 19 25 35 0A 17 22", "0A 1Q 0Q", "19 09 17 35 25", "3K 2K 1K 0K 22"},
        // straight flush, then one pair left: the pair and the three lowest cards in the middle, the next
        // three in front
        {"09 08 07 06 05 1A 2A 1K 2J 13 24 32 3Q", "1K 3Q 2J", "2A 1A 24 13 32", "09 08 07 06 05"},
        // The flush and straight families first put each triple of the hand in front; once one of those
        // arrangements is in order, no other back is tried.
        // straight family: back A-K-Q-J-10 (the 6-high straight cannot sit above it), middle 6-5-4-3-2
        {"0A 1K 2Q 3J 0T 17 27 37 26 35 04 13 22", "37 27 17", "26 35 04 13 22", "0A 1K 2Q 3J 0T"},
        // flush family: of the two flushes the ace-high goes to the back; the straights among the ten cards
        // leave a high-card middle under the triple
        {"12 22 32 0A 0K 09 07 05 1Q 1J 18 16 14", "32 22 12", "1Q 1J 18 16 14", "0A 0K 09 07 05"},
    };
    const ShisanShuiGameLogic logic;
    for (const auto& c : cases) {
        const Cards hand = sss_test::cards(c.hand);
        const Arrangement got = arrange(logic, hand);
        EXPECT_EQ(sss_test::show(got.front, 3), c.front) << c.hand;
        EXPECT_EQ(sss_test::show(got.middle, 5), c.middle) << c.hand;
        EXPECT_EQ(sss_test::show(got.back, 5), c.back) << c.hand;
    }
}

// Full house 5-5-5 with pairs of jacks and eights, nothing else: the first candidate, K Q T | J J 7 6 2 |
// 8 8 5 5 5, stays. The pair back J J later offers 5 5 K | 8 8 Q T 7 | J J 6 5 2 at the same water; its
// middle pair of eights weighs as low as the jacks and the balance of the duns is against it, so it must
// not break the full house up.
TEST(ShisanshuiBestCard, AMiddlePairWeighsByItsOwnValue) {
    const ShisanShuiGameLogic logic;
    const Cards hand = sss_test::cards("05 0K 0Q 0T 17 1J 15 3J 28 38 26 25 22");
    const Arrangement got = arrange(logic, hand);
    EXPECT_EQ(sss_test::show(got.front, 3), "0K 0Q 0T");
    EXPECT_EQ(sss_test::show(got.middle, 5), "3J 1J 17 26 22");
    EXPECT_EQ(sss_test::show(got.back, 5), "38 28 25 15 05");
    EXPECT_TRUE(wellFormed(logic, hand, got));
}

} // namespace
