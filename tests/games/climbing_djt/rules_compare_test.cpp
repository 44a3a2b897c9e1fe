// DJT comparison, sorts, removal and the display layout of a chosen reading.
#include "tests/games/climbing_djt/djt_cards.h"

#include <gtest/gtest.h>

using namespace djttest;
using L = CDJTGameLogic;

namespace {

// Checks the rank of a single card, the two sorts, removal, the comparison of two plays and the
// layouts that put a chosen reading in display order. Hands are written as text, turned into bytes
// by Parse and put in descending order by Sorted before they are compared or laid out; the layouts
// are then checked as text, which drops the colours. Plays that hold for both table sizes run
// through both logic classes, those around four equal jokers through the six-player one alone.
TEST(DjtLogicValue, RanksAndNoCard) {
    CDJTGameLogic4P logic;
    // A card byte is colour times 16 plus face 1 to 13, so 0x21 is an ace and 0x32 a two; they
    // rank 14 and 15, above the king's 13 and below the jokers. A byte that is no card gives 0.
    const std::pair<uint8_t, uint8_t> cases[] = {
        {0x00, 0},  {0x03, 3},  {0x1D, 13}, {0x21, 14}, {0x32, 15},
        {0x4E, 16}, {0x4F, 17}, {0x0E, 0},  {0x5E, 0},  {0x40, 0},
    };
    for (const auto& [card, value] : cases)
        EXPECT_EQ(logic.GetCardLogicValue(card), value) << int(card);
}

TEST(DjtSort, DescendAndByCount) {
    CDJTGameLogic4P logic;
    Cards hand = Parse("3a 2a 2d SJ BJ Ka");
    logic.SortCardListDescend(hand.data(), N(hand));
    EXPECT_EQ(hand, (Cards{0x4F, 0x4E, 0x32, 0x02, 0x0D, 0x03}));

    Cards counted = Sorted(logic, Parse("4 6 3 3 J J 5 5 5 7 8 9 K SJ BJ 2 2 2 2"));
    logic.SortCardListCount(counted.data(), N(counted));
    // The four twos lead, the jokers follow as a block of their own, then come the triple, the
    // pairs and the singles, each size from high rank to low.
    EXPECT_EQ(Text(counted), "2 2 2 2 BJ SJ 5 5 5 J J 3 3 K 9 8 7 6 4");

    // Bigger bombs first; a group too large for a play still comes back.
    Cards bombs = Sorted(logic, Parse("9 9 9 9 3 3 3 3 3 3 3 4 4 4 4 4"));
    logic.SortCardListCount(bombs.data(), N(bombs));
    EXPECT_EQ(Text(bombs), "3 3 3 3 3 3 3 4 4 4 4 4 9 9 9 9");

    // Counts of 0 or above the hand leave the list as it is.
    Cards many(28, 0x05);
    // One differing card at the end makes a sort visible: it would move the big joker to the
    // front, while 28 equal cards would look untouched either way.
    many[27] = 0x4F;
    const Cards before = many;
    logic.SortCardListDescend(many.data(), N(many));
    logic.SortCardListCount(many.data(), N(many));
    EXPECT_EQ(many, before);
}

TEST(DjtRemove, ZeroesTheFirstEqualCard) {
    CDJTGameLogic4P logic;
    Cards hand = {0x05, 0x05, 0x16, 0x4E};
    const Cards gone = {0x05, 0x4E, 0x27};
    // 0x27 is not in the hand and the call still succeeds. Removal leaves gaps, so the hand keeps
    // its four slots, and one 0x05 in the list takes one of the two.
    EXPECT_TRUE(logic.RemoveCardList(gone.data(), 3, hand.data(), N(hand)));
    EXPECT_EQ(hand, (Cards{0x00, 0x05, 0x16, 0x00}));
    EXPECT_FALSE(logic.RemoveCardList(gone.data(), 0, hand.data(), N(hand)));
    EXPECT_FALSE(logic.RemoveCardList(gone.data(), 1, hand.data(), 0));
}

TEST(DjtCompare, TableOfPlays) {
    struct Case {
        const char* first;
        const char* next;
        bool beats;
    };
    // Plays of the same shape are decided by value, and a tie wins nothing: A 2 3 4 5 counts as 5,
    // so 3 4 5 6 SJ at 7 beats it and A 2 3 4 SJ does not. Between bombs the card count goes
    // before the rank, so four fives with two jokers beat four sixes.
    const Case cases[] = {
        {"K", "A", true},
        {"A", "K", false},
        {"2", "SJ", true},
        {"SJ", "BJ", true},
        {"2 2", "SJ SJ", true},
        {"SJ SJ", "BJ BJ", true},
        {"7 7", "7 SJ", false},
        {"7 SJ", "8 8", true},
        {"9 9 9", "T T SJ", true},
        {"5 5 5 5", "5 5 SJ BJ", false},
        {"5 5 SJ BJ", "5 5 5 5", false},
        {"6 6 6 6", "5 5 5 5 SJ BJ", true},
        {"5 5 5 5 5", "A A A A", false},
        {"5 5 5 5", "6 6 6 6", true},
        {"K K", "3 3 3 3", true},
        {"3 3 3 3", "2 2", false},
        {"3 4 5 6 7", "4 5 6 7 8", true},
        {"3 4 5 6 7", "A 2 3 4 5", false},
        {"A 2 3 4 5", "3 4 5 6 SJ", true},
        {"A 2 3 4 5", "A 2 3 4 SJ", false},
        {"3 3 4 4", "4 4 5 5", true},
        {"3 3 4 4", "4 4 5 5 6 6", false},
        {"K K A A", "A A 2 2", false},
        {"3 3 3 5 5", "4 4 4 3 3", true},
        {"3 3 3 4 4 4 6 6 7 7", "4 4 4 5 5 5 6 6 7 7", true},
        {"3 3 3 5 5", "3 3 3 4 4 4 6 6 7 7", false},
        {"5", "5 5", false},
        {"5 6", "7 7", false},
    };
    CDJTGameLogic4P four;
    CDJTGameLogic6P six;
    for (const auto& c : cases) {
        for (const CDJTGameLogic* logic :
             {static_cast<const CDJTGameLogic*>(&four), static_cast<const CDJTGameLogic*>(&six)}) {
            const Cards first = Sorted(*logic, Parse(c.first));
            const Cards next = Sorted(*logic, Parse(c.next));
            EXPECT_EQ(logic->CompareCard(first.data(), next.data(), N(first), N(next), 0, 0), c.beats)
                << c.first << " then " << c.next;
        }
    }
}

TEST(DjtCompare, FourJokersOfSixPlayers) {
    struct Case {
        const char* first;
        const char* next;
        bool beats;
    };
    // Four small jokers sit between a bomb of eight cards and a bomb of nine.
    const Case cases[] = {
        {"3 3 3 3 3 3 3 3", "SJ SJ SJ SJ", true},
        {"3 3 3 3 3 3 3 3 3", "SJ SJ SJ SJ", false},
        {"SJ SJ SJ SJ", "3 3 3 3 3 3 3 3 3", true},
        {"SJ SJ SJ SJ", "3 3 3 3 3 3 3 3", false},
        {"SJ SJ SJ SJ", "BJ BJ BJ BJ", true},
        {"BJ BJ BJ BJ", "SJ SJ SJ SJ", false},
        {"BJ BJ", "SJ SJ SJ SJ", true},
        {"SJ SJ SJ SJ", "2", false},
    };
    CDJTGameLogic6P six;
    for (const auto& c : cases) {
        const Cards first = Sorted(six, Parse(c.first));
        const Cards next = Sorted(six, Parse(c.next));
        EXPECT_EQ(six.CompareCard(first.data(), next.data(), N(first), N(next), 0, 0), c.beats)
            << c.first << " then " << c.next;
    }
    // The types the scene passes decide over the worked-out ones.
    const Cards pairLink = Sorted(six, Parse("3 3 SJ BJ"));
    const Cards higher = Sorted(six, Parse("4 4 5 5"));
    EXPECT_TRUE(six.CompareCard(pairLink.data(), higher.data(), 4, 4, L::CT_DOUBLE_LINK, L::CT_DOUBLE_LINK));
    // With 0 for both types 3 3 SJ BJ is taken for a bomb, which 4 4 5 5 cannot beat; as a pair
    // link it tops at 4 and loses to 5.
    EXPECT_FALSE(six.CompareCard(pairLink.data(), higher.data(), 4, 4, 0, 0));
}

TEST(DjtLayout, ReadingsInDisplayOrder) {
    enum Kind { kLink, kThreePair, kThreeLinkPairLink };
    struct Case {
        Kind kind;
        const char* cards;
        uint8_t value;
        uint8_t groupSize;
        const char* laid; // nullptr: the output stays untouched
    };
    // The value picks the reading, and the jokers go where they stand in: 5 5 SJ 3 3 gives its
    // joker to the fives for 5 and to the threes for 3.
    const Case cases[] = {
        {kLink, "3 4 5 6 SJ", 7, 1, "SJ 6 5 4 3"},
        {kLink, "3 SJ 5 6 7", 7, 1, "7 6 5 SJ 3"},
        {kLink, "3 3 4 SJ", 4, 2, "4 SJ 3 3"},
        {kLink, "A 2 3 4 SJ", 5, 1, "SJ 4 3 2 A"},
        {kLink, "T J Q K SJ", 14, 1, "SJ K Q J T"},
        {kLink, "3 3 3 4 4 SJ", 4, 3, "4 4 SJ 3 3 3"},
        {kLink, "3 4 5 6 SJ", 15, 1, nullptr},
        {kLink, "3 4 5 6 SJ", 7, 4, nullptr},
        {kLink, "3 4 5 6 9", 7, 1, nullptr},
        {kThreePair, "5 5 SJ 6 6", 6, 0, "6 6 SJ 5 5"},
        {kThreePair, "5 5 SJ 3 3", 5, 0, "5 5 SJ 3 3"},
        {kThreePair, "5 5 SJ 3 3", 3, 0, "3 3 SJ 5 5"},
        {kThreePair, "9 9 9 SJ BJ", 9, 0, "9 9 9 BJ SJ"},
        {kThreePair, "5 5 SJ 3 3", 16, 0, nullptr},
        {kThreePair, "5 5 3 3 3 3", 3, 0, nullptr},
        {kThreeLinkPairLink, "3 3 3 4 4 4 6 6 7 7", 4, 0, "4 4 4 3 3 3 7 7 6 6"},
        {kThreeLinkPairLink, "3 3 3 4 4 SJ 6 6 7 BJ", 4, 0, "4 4 BJ 3 3 3 7 SJ 6 6"},
        {kThreeLinkPairLink, "3 3 3 4 4 4 6 6 7 7", 1, 0, nullptr},
    };
    CDJTGameLogic4P four;
    for (const auto& c : cases) {
        const Cards sorted = Sorted(four, Parse(c.cards));
        uint8_t out[27];
        std::fill(std::begin(out), std::end(out), 0xEE);
        uint8_t outCount = 99;
        if (c.kind == kLink)
            four.SortCardTypeLink(sorted.data(), N(sorted), c.value, c.groupSize, out, outCount);
        if (c.kind == kThreePair)
            four.SortCardTypeThreePair(sorted.data(), N(sorted), c.value, out, outCount);
        if (c.kind == kThreeLinkPairLink)
            four.SortCardTypeThreeLinkPairLink(sorted.data(), N(sorted), c.value, out, outCount);
        if (c.laid == nullptr) {
            EXPECT_EQ(outCount, 99) << c.cards;
            EXPECT_EQ(out[0], 0xEE) << c.cards;
        } else {
            // Has to end the test on a mismatch, since Text would otherwise read outCount bytes,
            // up to the 99 set above, from an array of 27.
            ASSERT_EQ(outCount, sorted.size()) << c.cards;
            EXPECT_EQ(Text(out, outCount), c.laid) << c.cards;
        }
    }
}

} // namespace
