/*
 * Fixes the type numbers GetCardType gives to hands of three, five and thirteen cards, and what
 * the call does to its arguments. Hands are written in the notation of cards.h and mostly go
 * through typeOf, which works on a copy. The straight rule is a public field of the logic object
 * that shifts some of the five-card numbers. For thirteen cards an optional output buffer receives
 * the split into duns. Unsupported sizes and hands with a byte outside the deck give 0.
 */
#include "tests/games/shisanshui/cards.h"

#include <gtest/gtest.h>

namespace {

using namespace shisanshui;
using sss_test::Cards;

// The hand is taken by value because GetCardType may reorder the buffer it gets; the caller's
// cards stay as written. Tests that look at the reordering call GetCardType directly.
std::uint8_t typeOf(const ShisanShuiGameLogic& logic, Cards c, std::uint8_t* special = nullptr) {
    return logic.GetCardType(c.data(), static_cast<std::uint8_t>(c.size()), special);
}

TEST(ShisanshuiHandTypes, FrontAndFiveCardHandsUnderBothStraightRules) {
    const struct {
        const char* cards;
        // The rule only moves the ace-low run. Under rule 0 it ranks above the other straights
        // below ace-high (6 against 5); under rules 1 and 2 the two numbers change places, and
        // likewise 12 and 11 for straight flushes. Ace-high stays at 7 and 13.
        std::uint8_t rule0, rule1;
    } cases[] = {
        {"0A 12 23 34 05", 6, 5},   // ace-low straight
        {"0A 02 03 04 05", 12, 11}, // ace-low straight flush
        {"09 18 27 36 05", 5, 6},   // straight
        {"29 28 27 26 25", 11, 12}, // straight flush
        {"0T 1J 2Q 3K 0A", 7, 7},   // ace-high straight
        {"3T 3J 3Q 3K 3A", 13, 13}, // ace-high straight flush
        {"1A 1J 18 14 12", 8, 8},   {"07 17 27 37 0A", 10, 10},
        {"09 19 29 02 12", 9, 9},   {"09 19 29 02 1K", 4, 4},
        {"09 19 2K 3K 02", 3, 3},   {"09 19 2K 35 02", 2, 2},
        {"09 1J 2K 35 02", 1, 1},   {"0A 1K 2Q", 1, 1},
        {"02 12 22", 4, 4},         {"0A 1K 2Q 3J 0T 19", 0, 0}, // six cards
        {"02 19 29", 2, 2},         {"0A 1K 2Q 3J", 0, 0},
        {"0A 1K 2Q 3J 4T", 0, 0}, // a byte outside the deck
        {"0A 1K 0E", 0, 0},
    };
    for (const auto& c : cases) {
        // A new object per case brings the rule back to its default of 0, since the loop below
        // leaves it at 2.
        ShisanShuiGameLogic logic;
        EXPECT_EQ(typeOf(logic, sss_test::cards(c.cards)), c.rule0) << c.cards << " rule 0";
        for (std::uint8_t rule : {1, 2}) {
            logic.m_cbStraightRule = rule;
            EXPECT_EQ(typeOf(logic, sss_test::cards(c.cards)), c.rule1) << c.cards << " rule " << int(rule);
        }
    }
    const ShisanShuiGameLogic logic;
    EXPECT_EQ(logic.GetCardType(nullptr, 0, nullptr), 0);
}

TEST(ShisanshuiHandTypes, FiveCardsAreSortedInPlaceOthersAreNot) {
    const ShisanShuiGameLogic logic;
    Cards five = {0x05, 0x21, 0x3D, 0x0A, 0x12};
    logic.GetCardType(five.data(), 5, nullptr);
    // The ace counts high, so the order is A K T 5 2.
    EXPECT_EQ(five, (Cards{0x21, 0x3D, 0x0A, 0x05, 0x12}));
    Cards three = {0x05, 0x21, 0x3D};
    logic.GetCardType(three.data(), 3, nullptr);
    // Sorted, the ace 0x21 would lead; callers holding a front or a full hand can count on their
    // order being kept.
    EXPECT_EQ(three, (Cards{0x05, 0x21, 0x3D}));
    Cards thirteen = sss_test::mixed("2 K 3 Q 4 J 5 T 6 9 7 8 A");
    const Cards before = thirteen;
    logic.GetCardType(thirteen.data(), 13, nullptr);
    EXPECT_EQ(thirteen, before);
}

TEST(ShisanshuiHandTypes, SpecialThirteenCardHands) {
    const struct {
        const char* name;
        Cards cards;
        // Many hands fit several types, and the number shows which one wins. Eights to kings in
        // pairs plus an ace are six pairs (16) but also all high, so 21 is returned. A four can
        // stand for two pairs: 2 2 3 3 4 4 5 5 7 7 7 7 K gives 16. The last hand has the same
        // values as the first "three straights" one in other colours, and both give 14.
        std::uint8_t type;
    } cases[] = {
        {"dragon", sss_test::mixed("A K Q J T 9 8 7 6 5 4 3 2"), 25},
        {"one-colour dragon", sss_test::cards("2A 2K 2Q 2J 2T 29 28 27 26 25 24 23 22"), 26},
        {"all court beats three fours", sss_test::cards("0A 1A 2A 3A 0K 1K 2K 3K 0Q 1Q 2Q 3Q 0J"), 24},
        {"three straight flushes", sss_test::cards("0K 0Q 0J 0T 09 19 18 17 16 15 2A 23 22"), 23},
        {"three flushes, one not a run", sss_test::cards("0K 0Q 0J 0T 02 19 18 17 16 15 2A 23 22"), 15},
        {"three fours", sss_test::cards("02 12 22 32 03 13 23 33 04 14 24 34 0K"), 22},
        {"all high before six pairs", sss_test::cards("08 18 29 39 0T 2T 1J 3J 0Q 3Q 1K 2K 0A"), 21},
        {"all low", sss_test::cards("02 03 04 05 06 07 08 12 13 14 15 16 18"), 20},
        {"colour pairs", sss_test::cards("12 13 14 15 16 17 39 3T 3J 3Q 3K 3A 32"), 19},
        {"four triples", sss_test::cards("0K 1K 2K 09 19 29 06 16 26 03 13 23 3A"), 18},
        {"five pairs and a triple", sss_test::cards("0K 1K 29 39 06 16 23 33 0Q 2Q 1A 3A 0A"), 17},
        {"six pairs, a four counting two", sss_test::cards("02 12 03 13 24 34 05 25 07 17 27 37 1K"), 16},
        {"three straights", sss_test::mixed("A K Q T 9 8 7 6 6 5 4 3 2"), 14},
        {"three straights, low ace", sss_test::mixed("Q J T 9 8 7 6 5 5 4 3 2 A"), 14},
        {"three straights, late pass", sss_test::mixed("4 3 2 T 9 8 7 6 A K Q J T"), 14},
        {"three straights the scan misses", sss_test::mixed("A 3 2 9 8 7 6 5 K Q J T 9"), 0},
        {"colours 1/5/5/2, nothing", sss_test::cards("02 13 15 17 19 1J 26 28 2T 2Q 2K 3A 3K"), 0},
        {"four-four-four-one colours", sss_test::cards("0A 0K 0Q 0T 19 18 17 16 26 25 24 23 32"), 14},
    };
    for (const auto& c : cases) {
        const ShisanShuiGameLogic logic;
        // A hand mistyped with too few or too many cards would be judged as another size, so the
        // test stops there.
        ASSERT_EQ(c.cards.size(), 13u) << c.name;
        EXPECT_EQ(typeOf(logic, c.cards), c.type) << c.name << ": " << sss_test::show(c.cards);
    }
}

TEST(ShisanshuiHandTypes, SplitOfASpecialHandIsWrittenOut) {
    const ShisanShuiGameLogic logic;
    std::uint8_t out[13] = {};
    EXPECT_EQ(typeOf(logic, sss_test::cards("0K 0Q 0J 0T 09 19 18 17 16 15 2A 23 22"), out), 23);
    // The split is written as five, five and three cards, with the three-card dun at the end. Here
    // the run up to 9 comes before the run up to the king.
    EXPECT_EQ(sss_test::show(out, 13), "19 18 17 16 15 0K 0Q 0J 0T 09 2A 23 22");

    std::uint8_t straights[13] = {};
    EXPECT_EQ(typeOf(logic, sss_test::mixed("A K Q T 9 8 7 6 6 5 4 3 2"), straights), 14);
    // Only values are compared, because the hand holds two sixes and the check leaves open which
    // colour goes into which run.
    EXPECT_EQ(sss_test::values(straights, 13), "6 5 4 3 2 10 9 8 7 6 14 13 12");
}

} // namespace
