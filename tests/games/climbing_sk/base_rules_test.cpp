// The shared part of the SK rules: values, sorts, groups, removal, the real value, the bomb fetch and the
// swipe completion.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace sktest;
using T = SKGameLogic;

namespace {

TEST(SKBaseRules, LogicValues) {
    const struct {
        uint8_t card;
        uint8_t value;
    } cases[] = {{0x00, 0},  {0x4E, 16}, {0x4F, 17}, {0x21, 14},
                 {0x32, 15}, {0x03, 3},  {0x3D, 13}, {0x1A, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(T::GetCardLogicValue(c.card), c.value) << int(c.card);
}

TEST(SKBaseRules, SortDescend) {
    Cards cards{0x03, 0x23, 0x4E, 0x12};
    T::SortCardListDescend(cards.data(), N(cards));
    EXPECT_EQ(cards, (Cards{0x4E, 0x12, 0x23, 0x03}));

    // Outside 1..27 the list is left as it is.
    Cards two{0x03, 0x05};
    T::SortCardListDescend(two.data(), 0);
    EXPECT_EQ(two, (Cards{0x03, 0x05}));
    Cards big(28);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(0x03 + i % 10);
    const Cards before = big;
    T::SortCardListDescend(big.data(), 28);
    EXPECT_EQ(big, before);
}

TEST(SKBaseRules, SortByCount) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"5 5 5 9 9 K", "5 5 5 9 9 K"},
        {"K 9 9 5 5 5", "5 5 5 9 9 K"},
        {"3 BJ 7 7 7 7 A A SJ 7", "7 7 7 7 7 A A BJ SJ 3"},
        {"4 4 Q Q", "Q Q 4 4"},
    };
    for (const auto& c : cases) {
        Cards cards = Parse(c.input);
        T::SortCardListCount(cards.data(), N(cards));
        EXPECT_EQ(Text(cards), Text(Parse(c.expected))) << c.input;
    }
    // An emptied slot stays in the list, at its end.
    Cards holed{0x05, 0x00, 0x15, 0x09};
    T::SortCardListCount(holed.data(), N(holed));
    EXPECT_EQ(holed, (Cards{0x15, 0x05, 0x09, 0x00}));
}

TEST(SKBaseRules, Distribution) {
    const Cards cards = Sorted(Parse("BJ SJ SJ A A 9 9 9 5"));
    tagCardDistributionSK dist;
    T::DistributeCardData(cards.data(), N(cards), dist, true);
    EXPECT_EQ(dist.groupCount[0], 2); // the big joker and the five
    EXPECT_EQ(dist.groupCount[1], 2); // the small jokers and the aces
    EXPECT_EQ(dist.groupCount[2], 1);
    EXPECT_EQ(Text(dist.groupCards[0], 2), "BJ 5");
    EXPECT_EQ(Text(dist.groupCards[1], 4), "SJ SJ A A");
    EXPECT_EQ(Text(dist.groupCards[2], 3), "9 9 9");
    EXPECT_EQ(dist.groupCount[8], 2);
    EXPECT_EQ(dist.groupCount[9], 1);
    EXPECT_EQ(Text(dist.groupCards[8], 2), "SJ SJ");
    EXPECT_EQ(Text(dist.groupCards[9], 1), "BJ");

    T::DistributeCardData(cards.data(), N(cards), dist, false);
    EXPECT_EQ(dist.groupCount[8], 0);
    EXPECT_EQ(dist.groupCount[9], 0);

    // Empty slots are no group, and a run longer than the rows is left out instead of written past them.
    const Cards holed{0x09, 0x00, 0x00};
    T::DistributeCardData(holed.data(), N(holed), dist, true);
    EXPECT_EQ(dist.groupCount[0], 1);
    EXPECT_EQ(dist.groupCount[1], 0);
    const Cards same(12, 0x07);
    T::DistributeCardData(same.data(), N(same), dist, true);
    for (uint8_t count : dist.groupCount)
        EXPECT_EQ(count, 0);
}

TEST(SKBaseRules, RemoveCardList) {
    Cards hand = Parse("9a 9a 5b 3c");
    const Cards nine{0x09};
    EXPECT_TRUE(T::RemoveCardList(nine.data(), 1, hand.data(), N(hand)));
    EXPECT_EQ(hand, (Cards{0x00, 0x09, 0x15, 0x23}));
    const Cards absent{0x0D};
    EXPECT_TRUE(T::RemoveCardList(absent.data(), 1, hand.data(), N(hand)));
    EXPECT_EQ(hand, (Cards{0x00, 0x09, 0x15, 0x23}));
    EXPECT_FALSE(T::RemoveCardList(nine.data(), 0, hand.data(), N(hand)));
    EXPECT_EQ(hand, (Cards{0x00, 0x09, 0x15, 0x23}));
}

TEST(SKBaseRules, RealValueWithJoker) {
    const struct {
        Cards cards;
        uint8_t value;
    } cases[] = {
        {Parse("BJ 9"), 9}, {Parse("BJ SJ 5 5"), 5}, {Parse("BJ SJ"), 17}, {Parse("SJ SJ"), 16}, {{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::CalcRealValueWithJoker(c.cards.data(), N(c.cards)), c.value) << Text(c.cards);
}

TEST(SKBaseRules, FetchBombAgainstReference) {
    SKLogicWithJokerLiShui logic;
    const Cards hand = Parse("3 3 3 3 3 3 4 4 4 4 9 9 9 9 9 T T T T T BJ");
    const struct {
        uint8_t value;
        uint8_t count;
        const char* expected;
    } cases[] = {
        {0, 0, "4 4 4 4"},      // the smallest and lowest bomb
        {9, 5, "T T T T T"},    // a 5-card bomb above nine
        {10, 5, "3 3 3 3 3 3"}, // nothing of five above ten: the 6-card bomb of threes
        {3, 6, ""},             // the jokers never join these bombs
    };
    for (const auto& c : cases) {
        uint8_t out[27];
        uint8_t count = 0xFF;
        logic.SmartFetchBombCardsNoJoker(hand.data(), N(hand), c.value, c.count, out, count);
        EXPECT_EQ(Text(out, count), c.expected) << int(c.value) << "/" << int(c.count);
    }
}

struct SwipeCase {
    const char* rules;
    const char* swipe;
    const char* turn;
    const char* expected;
};

void CheckSwipes(const SwipeCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const SwipeCase& c = cases[i];
        const auto logic = RuleSet(c.rules);
        const Cards swipe = Parse(c.swipe);
        const Cards turn = Sorted(Parse(c.turn));
        const uint8_t turnType = logic->GetCardType(turn.data(), N(turn));
        uint8_t out[27];
        uint8_t outCount = 0xFF;
        const bool shengZhou = logic->Rules().triplePair;
        if (shengZhou)
            logic->SmartFetchCardsShengZhou(swipe.data(), N(swipe), turn.data(), N(turn), turnType, out,
                                            outCount);
        else
            logic->SmartFetchCards(swipe.data(), N(swipe), turn.data(), N(turn), turnType, out, outCount);
        EXPECT_EQ(Text(Sorted(Cards(out, out + outCount))), SortedText(c.expected))
            << c.rules << ": " << c.swipe << " against " << c.turn;
    }
}

TEST(SKBaseRules, SwipeWhileLeading) {
    const SwipeCase cases[] = {
        {"LiShui", "3 4 5 6 7 7", "", "3 4 5 6 7"},
        {"LiShui", "3 3 4 4 5 5 6", "", "3 3 4 4 5 5"},
        {"LiShui", "9 9 9 9", "", "9 9 9 9"}, // a valid whole selection is kept whole
        {"LiShui", "3 3 3 4 4 4 5 5 5 6", "", "3 3 3 4 4 4 5 5 5"},
        {"LiShui", "3 4 5 6 7 8 9 9 9", "", "3 4 5 6 7 8 9"},
        {"LiShui", "3 3 4 4 5 5 6 7 8 9 9", "", "3 4 5 6 7 8 9"}, // more values win
        {"LiShui", "3 3 4 4 5 5 6 6 7 8", "", "3 4 5 6 7 8"},
        {"LiShui", "3 3 4 4 5 5 6 6 7 7 9", "", "3 3 4 4 5 5 6 6 7 7"}, // a tie goes to the pair link
        {"LiShui", "3 9 K", "", ""},
        {"ShengZhou", "3 4 5 6 7 7", "", ""},
        {"ShengZhou", "3 3 4 4 5 5 6", "", "3 3 4 4 5 5"},
        {"ShengZhou", "3 3 3 4 4 4 5", "", ""}, // under nine cards only pair links are looked for
        {"ShengZhou", "3 3 3 4 4 4 5 5 5 7", "", "3 3 3 4 4 4 5 5 5"},
        {"ShengZhou", "3 3 3 4 4", "", "3 3 3 4 4"},
    };
    CheckSwipes(cases, std::size(cases));
}

TEST(SKBaseRules, SwipeWhileAnswering) {
    const SwipeCase cases[] = {
        // The lowest link of the turn's kind and length; beating the turn is the out button's check.
        {"LiShui", "3 4 5 6 7 8 9 9", "8 9 T J Q", "3 4 5 6 7"},
        {"LiShui", "5 5 6 6 7 7 8 8", "3 3 4 4 5 5", "5 5 6 6 7 7"},
        {"LiShui", "3 4 5 6 9 9 9 9", "8 9 T J Q", "9 9 9 9"},
        {"LiShui", "9 9 9 9 9 T T T T", "5 5 5 5 5", "9 9 9 9 9"},
        {"LiShui", "9 9 9 9 9 T T T T", "9 9 9 9 9", ""},
        {"LiShui", "5 5 5 5", "8 9 T J Q", ""}, // fewer cards than the turn
        {"LiShui", "K K", "9", ""},
        {"ShengZhou", "3 4 5 6 7 9 9 9 9", "8 9 T J Q", "9 9 9 9"},
        {"ShengZhou", "5 5 6 6 7 7 8", "3 3 4 4 5 5", "5 5 6 6 7 7"},
    };
    CheckSwipes(cases, std::size(cases));
}

// A fetch never hands out more than it was given and never reads a turn or swipe beyond a hand.
TEST(SKBaseRules, SwipeBounds) {
    SKLogicWithJokerLiShui logic;
    uint8_t out[27];
    uint8_t outCount = 0xFF;
    Cards big(28, 0x05);
    logic.SmartFetchCards(big.data(), 28, nullptr, 0, 0, out, outCount);
    EXPECT_EQ(outCount, 0);
    const Cards swipe = Parse("9 9 9 9");
    outCount = 0xFF;
    logic.SmartFetchCards(swipe.data(), N(swipe), big.data(), 28, T::kTypeBomb, out, outCount);
    EXPECT_EQ(outCount, 0);
    const Cards holed{0x09, 0x00, 0x19, 0x29, 0x39};
    outCount = 0xFF;
    logic.SmartFetchCards(holed.data(), N(holed), nullptr, 0, 0, out, outCount);
    EXPECT_EQ(Text(out, outCount), "9 9 9 9");
}

} // namespace
