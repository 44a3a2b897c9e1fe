// The landlord card rules: values, sorting, block analysis, play types, comparison and removal.
#include "tests/games/landlord/logic_cards.h"

#include <gtest/gtest.h>

#include <set>

using namespace landtest;
using L = CLandGameLogic;

namespace {

// A card byte holds the colour in its high four bits and the face value in its low four. The deck
// table is checked for repeats through a set, which would end up with fewer than 54 entries if a
// card came twice.
TEST(LandLogicValues, DeckAndLogicValues) {
    CLandGameLogic logic;
    std::set<uint8_t> seen;
    for (uint8_t card : L::kCardDeck) {
        EXPECT_TRUE(L::IsValidCard(card)) << Text(&card, 1);
        seen.insert(card);
    }
    EXPECT_EQ(seen.size(), 54u);
    // Colour 0 fills the first 13 places, so index 13 opens colour 1 with 0x11. The jokers take
    // the last two.
    EXPECT_EQ(L::kCardDeck[0], 0x01);
    EXPECT_EQ(L::kCardDeck[13], 0x11);
    EXPECT_EQ(L::kCardDeck[52], 0x4E);
    EXPECT_EQ(L::kCardDeck[53], 0x4F);

    // The ace (14) and the 2 (15) rank above the king (13), and the jokers follow at 16 and 17.
    // Bytes that are no card get 0, below every card. 0x41 is one of them, since colour 4 holds
    // nothing but 0x4E and 0x4F.
    const struct {
        uint8_t card;
        uint8_t value;
    } cases[] = {
        {0x03, 3},  {0x13, 3},  {0x0D, 13}, {0x3D, 13}, {0x01, 14}, {0x21, 14},
        {0x02, 15}, {0x32, 15}, {0x4E, 16}, {0x4F, 17}, {0x00, 0},  {0x0E, 0},
        {0x3F, 0},  {0x40, 0},  {0x41, 0},  {0x4D, 0},  {0x50, 0},  {0xFF, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logic.GetCardLogicValue(c.card), c.value) << int(c.card);

    // The first argument counts from 0, so the byte is colour * 16 + index + 1: index 9 of colour
    // 2 gives 32 + 10 = 0x2A, and index 13 of colour 4 gives 64 + 14 = 0x4E.
    EXPECT_EQ(logic.MakeCardData(0, 0), 0x01);
    EXPECT_EQ(logic.MakeCardData(12, 3), 0x3D);
    EXPECT_EQ(logic.MakeCardData(9, 2), 0x2A);
    EXPECT_EQ(logic.MakeCardData(13, 4), 0x4E);
    EXPECT_EQ(logic.MakeCardData(14, 4), 0x4F);
}

TEST(LandLogicSort, Modes) {
    CLandGameLogic logic;
    // Mode 2 orders by block size first and by value second: four kings, three fives and two
    // threes come before the lone 9, although 9 ranks above 3. Bytes that are no card have value 0
    // and fall to the end, the larger byte first, so 0x50 stands before 0x00. With five of a
    // value, mode 2 leaves the whole list as it came.
    const struct {
        const char* name;
        Cards input;
        uint8_t mode;
        Cards expected;
    } cases[] = {
        // Descending by value, one value's colours from 3 down to 0.
        {"mode 0", Parse("3a 5b Ka 5d SJ 2a Ac 5a BJ"), 0, Parse("BJ SJ 2a Ac Ka 5d 5b 5a 3a")},
        {"mode 1", Parse("3a 5b Ka 5d SJ 2a Ac 5a BJ"), 1, Parse("BJ SJ 2a Ac Ka 5d 5b 5a 3a")},
        {"mode 2 groups by block size", Parse("5a 3a Kb 9a Ka 5b 3b Kd 5c Kc"), 2,
         Parse("Kd Kc Kb Ka 5c 5b 5a 3b 3a 9a")},
        {"mode 2 keeps the sorted order inside a group", Parse("4a 9a 4b 9b Jc 3a"), 2,
         Parse("9b 9a 4b 4a Jc 3a")},
        {"mode 3 leaves the list", Parse("3a 5b Ka"), 3, Parse("3a 5b Ka")},
        {"unknown mode leaves the list", Parse("3a 5b Ka"), 7, Parse("3a 5b Ka")},
        {"bytes that are no card go last", Cards{0x00, 0x05, 0x50, 0x4F}, 1, Cards{0x4F, 0x05, 0x50, 0x00}},
        {"mode 2 with no-card bytes", Cards{0x05, 0x00, 0x15, 0x07}, 2, Cards{0x15, 0x05, 0x07, 0x00}},
        {"mode 2 refuses five of a value", Cards{0x05, 0x15, 0x25, 0x35, 0x05, 0x07}, 2,
         Cards{0x05, 0x15, 0x25, 0x35, 0x05, 0x07}},
    };
    for (const auto& c : cases) {
        Cards cards = c.input;
        logic.SortCardList(cards.data(), static_cast<uint8_t>(cards.size()), c.mode);
        EXPECT_EQ(Text(cards), Text(c.expected)) << c.name;
    }

    // An empty list and a list above a hand's size are left alone.
    Cards none = Parse("3a");
    logic.SortCardList(none.data(), 0, 0);
    EXPECT_EQ(none, Parse("3a"));
    Cards big(21);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = L::kCardDeck[i];
    const Cards before = big;
    logic.SortCardList(big.data(), 21, 0);
    EXPECT_EQ(big, before);
}

// blockCount[n - 1] counts the blocks of n equal cards, and blockCards[n - 1] holds their cards
// end to end. The 12 cards of the first list split into three singles, a pair, a three and a four:
// 3 + 2 + 3 + 4.
TEST(LandLogicAnalyse, BlocksInInputOrder) {
    CLandGameLogic logic;
    tagAnalyseResult a;
    const Cards cards = Hand("K K K 9 9 9 9 5 5 4 BJ SJ");
    ASSERT_TRUE(logic.AnalysebCardData(cards.data(), static_cast<uint8_t>(cards.size()), a));
    EXPECT_EQ(a.blockCount[0], 3); // BJ, SJ, 4: jokers never form a block together
    EXPECT_EQ(a.blockCount[1], 1);
    EXPECT_EQ(a.blockCount[2], 1);
    EXPECT_EQ(a.blockCount[3], 1);
    EXPECT_EQ(Text(a.blockCards[0], 3), "BJ SJ 4a");
    EXPECT_EQ(Text(a.blockCards[1], 2), "5b 5a");
    EXPECT_EQ(Text(a.blockCards[2], 3), "Kc Kb Ka");
    EXPECT_EQ(Text(a.blockCards[3], 4), "9d 9c 9b 9a");

    // Five cards of one value (a repeated byte) and counts above a hand are refused; bytes that are no
    // card are skipped.
    const Cards five = {0x35, 0x25, 0x15, 0x05, 0x05};
    EXPECT_FALSE(logic.AnalysebCardData(five.data(), 5, a));
    // The struct still held the blocks of the first analysis, so the zeros show that a refusal
    // clears the counts.
    EXPECT_EQ(a.blockCount[0] + a.blockCount[1] + a.blockCount[2] + a.blockCount[3], 0);
    Cards big(21, 0x05);
    EXPECT_FALSE(logic.AnalysebCardData(big.data(), 21, a));
    // The two sevens count as two singles because the 0x00 between them breaks the block. Only
    // neighbours are joined, so a list has to be sorted before it is analysed.
    const Cards holes = {0x07, 0x00, 0x17, 0x0E};
    ASSERT_TRUE(logic.AnalysebCardData(holes.data(), 4, a));
    EXPECT_EQ(a.blockCount[0], 2);
    EXPECT_EQ(a.blockCount[1], 0);
}

// The row is the low four bits minus 1, columns 0 to 4 are the colours and column 5 is the total
// of the row. The kings 0x0D and 0x3D both land in row 12, in columns 0 and 3, with a total of 2.
// Nine bytes give a cardCount of 7 because 0x00 and 0x50 are skipped.
TEST(LandLogicAnalyse, Distributing) {
    CLandGameLogic logic;
    tagDistributing d;
    const Cards cards = {0x01, 0x21, 0x0D, 0x3D, 0x4E, 0x4F, 0x00, 0x50, 0x03};
    logic.AnalysebDistributing(cards.data(), static_cast<uint8_t>(cards.size()), d);
    EXPECT_EQ(d.cardCount, 7);
    EXPECT_EQ(d.distributing[0][0], 1);
    EXPECT_EQ(d.distributing[0][2], 1);
    EXPECT_EQ(d.distributing[0][5], 2);
    EXPECT_EQ(d.distributing[12][3], 1);
    EXPECT_EQ(d.distributing[12][5], 2);
    EXPECT_EQ(d.distributing[13][4], 1);
    EXPECT_EQ(d.distributing[14][4], 1);
    EXPECT_EQ(d.distributing[2][5], 1);
}

TEST(LandLogicType, EveryPlayType) {
    CLandGameLogic logic;
    // Lines need at least five singles, three pairs or two threes, and stop at the ace. Threes
    // with takes use 4 cards per three, or 5 when the takes are pairs: 3 3 3 4 4 4 7 8 has 2 * 4 =
    // 8 cards, and 3 3 3 4 4 4 7 7 8 8 has 2 * 5 = 10. Twelve cards can be four threes in a row,
    // or three threes with three takes, so the size alone does not settle the type.
    const struct {
        const char* cards;
        bool sort;
        uint8_t type;
    } cases[] = {
        {"", true, L::kTypeInvalid},
        {"BJ SJ", false, L::kTypeRocket},
        {"SJ BJ", false, L::kTypeInvalid}, // the rocket must come sorted
        {"5", true, L::kTypeSingle},
        {"BJ", true, L::kTypeSingle},
        {"5 5", true, L::kTypePair},
        {"5 6", true, L::kTypeInvalid},
        {"2 2 2", true, L::kTypeThree},
        {"5 6 7", true, L::kTypeInvalid},
        {"T J Q K A", true, L::kTypeSingleLine},
        {"3 4 5 6 7 8 9 T J Q K A", true, L::kTypeSingleLine},
        {"J Q K A 2", true, L::kTypeInvalid}, // no 2 in a line
        {"3 4 5 6", true, L::kTypeInvalid},
        {"3 4 5 6 8", true, L::kTypeInvalid},
        {"3 3 4 4 5 5", true, L::kTypePairLine},
        {"Q Q K K A A", true, L::kTypePairLine},
        {"K K A A 2 2", true, L::kTypeInvalid},
        {"3 3 4 4", true, L::kTypeInvalid},
        {"3 3 4 4 6 6", true, L::kTypeInvalid},
        {"3 3 4 4 5 5 6", true, L::kTypeInvalid},
        {"5 5 5 5", true, L::kTypeBomb},
        {"5 5 5 5 6 7", true, L::kTypeFourWithTwo},
        {"5 5 5 5 6 6", true, L::kTypeFourWithTwo},
        {"5 5 5 5 BJ SJ", true, L::kTypeFourWithTwo},
        {"5 5 5 5 6 6 7 7", true, L::kTypeFourWithTwoPairs},
        {"5 5 5 5 6 6 7 8", true, L::kTypeInvalid},
        {"5 5 5 5 6 6 6", true, L::kTypeInvalid},
        {"5 5 5 5 6 6 6 6", true, L::kTypeInvalid},
        {"5 5 5 5 6", true, L::kTypeInvalid},
        {"5 5 5 7", true, L::kTypeThreeWithOne},
        {"5 5 5 7 7", true, L::kTypeThreeWithPair},
        {"5 5 5 7 8", true, L::kTypeInvalid},
        {"3 3 3 4 4 4", true, L::kTypeThreeLine},
        {"3 3 3 4 4 4 5 5 5 6 6 6", true, L::kTypeThreeLine},
        {"A A A K K K", true, L::kTypeThreeLine},
        {"2 2 2 A A A", true, L::kTypeInvalid},
        {"3 3 3 5 5 5", true, L::kTypeInvalid},
        {"3 3 3 4 4 4 7 8", true, L::kTypeThreeWithOne},
        {"3 3 3 4 4 4 7 7", true, L::kTypeThreeWithOne}, // the two takes may be a pair
        {"3 3 3 4 4 4 5 5 5 7 8 9", true, L::kTypeThreeWithOne},
        {"7 7 7 5 5 5 4 4 4 3 3 3", true, L::kTypeThreeWithOne},
        {"T T T 9 9 9 8 8 8 4 4 4", true, L::kTypeInvalid},
        {"3 3 3 4 4 4 7 7 8 8", true, L::kTypeThreeWithPair},
        {"3 3 3 4 4 4 7 7 8 9", true, L::kTypeInvalid},
        {"9 9 9 4 4 4 3 3 3 5 5 6 6 7 7", true, L::kTypeThreeWithPair}, // counts the threes, not the run
    };
    for (const auto& c : cases) {
        // GetCardType does not sort by itself. The rows with sort off pass the cards as written,
        // which is how SJ BJ comes out invalid.
        const Cards cards = c.sort ? Hand(c.cards) : Parse(c.cards);
        EXPECT_EQ(logic.GetCardType(cards.data(), static_cast<uint8_t>(cards.size())), c.type) << c.cards;
    }
}

TEST(LandLogicType, RefusesWhatNoHandHolds) {
    CLandGameLogic logic;
    // The six cards of the last row would make a four with two takes if the fifth 5 passed as a
    // take, so the limit of four per value has to hold apart from the check on size.
    const struct {
        const char* name;
        Cards cards;
    } cases[] = {
        {"card back 0", {0x00}},
        {"value 14 of a suit", {0x0E}},
        {"colour 4 below the jokers", {0x43}},
        {"colour 5", {0x55}},
        {"pair with a no-card byte", {0x05, 0x00}},
        {"five of a value", {0x35, 0x25, 0x15, 0x05, 0x05}},
        {"five with a take", {0x35, 0x25, 0x15, 0x05, 0x05, 0x07}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logic.GetCardType(c.cards.data(), static_cast<uint8_t>(c.cards.size())), L::kTypeInvalid)
            << c.name;
    }
    const Cards line21 = SortedDesc(Cards(L::kCardDeck, L::kCardDeck + 21));
    EXPECT_EQ(logic.GetCardType(line21.data(), 21), L::kTypeInvalid);
}

TEST(LandLogicCompare, NextBeatsFirst) {
    CLandGameLogic logic;
    // The next play wins with the same type, the same number of cards and a higher leading value.
    // Colour does not count, so 5b does not beat 5a. A four beats plays of other types whatever
    // their size, except the rocket, which beats even four 2s. In a play with threes the highest
    // three leads: T T T in 8 8 8 9 9 9 T T T 3 4 5 loses to J J J.
    const struct {
        const char* first;
        const char* next;
        bool beats;
    } cases[] = {
        {"5", "6", true},
        {"5a", "5b", false}, // equal is not higher
        {"A", "2", true},
        {"2", "SJ", true},
        {"SJ", "BJ", true},
        {"BJ", "2", false},
        {"9 9", "T T", true},
        {"9 9", "T", false},
        {"3 4 5 6 7", "4 5 6 7 8", true},
        {"3 4 5 6 7", "4 5 6 7 8 9", false}, // a longer line is another play
        {"4 5 6 7 8 9", "3 4 5 6 7", false},
        {"3 3 4 4 5 5", "4 4 5 5 6 6", true},
        {"5 5 5 7", "6 6 6 3", true},
        {"5 5 5 7", "4 4 4 A", false},
        {"5 5 5 7", "6 6 6 3 3", false},
        {"5 5 5 7 7", "6 6 6 3 3", true},
        {"3 3 3 4 4 4 7 8", "4 4 4 5 5 5 3 3", true},
        {"7 7 7 5 5 5 4 4 4 3 3 3", "8 8 8 9 9 9 T T T 3 4 5", true},
        {"8 8 8 9 9 9 T T T 3 4 5", "J J J 7 7 7 6 6 6 5 5 5", true}, // the first three decides
        {"5 5 5 5 6 7", "6 6 6 6 3 4", true},
        {"5 5 5 5 6 7", "4 4 4 4 A K", false},
        {"5 5 5 5 6 6 7 7", "6 6 6 6 3 3 4 4", true},
        {"5 5 5 5 6 6 7 7", "6 6 6 6 3 4", false},
        {"K", "3 3 3 3", true},
        {"A A K K Q Q", "3 3 3 3", true},
        {"5 5 5 5 6 6 7 7", "3 3 3 3", true},
        {"3 3 3 3", "2", false},
        {"3 3 3 3", "4 4 4 4", true},
        {"4 4 4 4", "3 3 3 3", false},
        {"2 2 2 2", "BJ SJ", true},
        {"BJ SJ", "2 2 2 2", false},
        {"BJ SJ", "BJ", false},
        {"5", "6 7", false}, // the next play is no play
        {"6 7", "5", false}, // nothing valid on the table to follow
    };
    for (const auto& c : cases) {
        const Cards first = Hand(c.first), next = Hand(c.next);
        EXPECT_EQ(logic.CompareCard(first.data(), next.data(), static_cast<uint8_t>(first.size()),
                                    static_cast<uint8_t>(next.size())),
                  c.beats)
            << c.first << " <- " << c.next;
    }
}

TEST(LandLogicSortOut, ThreesOrFourFirst) {
    CLandGameLogic logic;
    // The cards that name the play come first and the takes after them, each part still
    // descending: in 5 5 5 5 K K 3 3 the fives go ahead of the higher kings. A play without takes
    // keeps its sorted order.
    const struct {
        const char* cards;
        const char* expected;
    } cases[] = {
        {"5 5 5 5 6 7", "5d 5c 5b 5a 7a 6a"},
        {"5 5 5 5 K K 3 3", "5d 5c 5b 5a Kb Ka 3b 3a"},
        {"3 3 3 4 4 4 7 8", "4c 4b 4a 3c 3b 3a 8a 7a"},
        {"3 3 3 4 4 4 7 7 8 8", "4c 4b 4a 3c 3b 3a 8b 8a 7b 7a"},
        {"T J Q K A", "Aa Ka Qa Ja Ta"},
        {"5 5 5 5", "5d 5c 5b 5a"},
    };
    for (const auto& c : cases) {
        Cards cards = Hand(c.cards);
        logic.SortOutCardList(cards.data(), static_cast<uint8_t>(cards.size()));
        EXPECT_EQ(Text(cards), c.expected) << c.cards;
    }
}

TEST(LandLogicRemove, RemovesOrLeavesTheHand) {
    CLandGameLogic logic;
    // The last field is the whole array, not just the cards left. Removing 5a and 7a from Ka 7a 5a
    // 5b 3a moves Ka 5b 3a to the front and leaves the old 5b 3a in the last two places, so the
    // caller has to lower the count to 5 - 2 = 3 itself. A failed removal changes nothing, even
    // when some of the cards were found. Asking for 5a twice fails because the hand has it once.
    const struct {
        const char* name;
        Cards remove;
        Cards hand;
        uint8_t handCount;
        bool ok;
        Cards after;
    } cases[] = {
        {"two cards", Parse("5a 7a"), Parse("Ka 7a 5a 5b 3a"), 5, true, Parse("Ka 5b 3a 5b 3a")},
        {"the whole hand", Parse("3a Ka"), Parse("Ka 3a"), 2, true, Parse("Ka 3a")},
        {"nothing", Cards{}, Parse("Ka 3a"), 2, true, Parse("Ka 3a")},
        {"a card not held", Parse("9a"), Parse("Ka 7a 5a"), 3, false, Parse("Ka 7a 5a")},
        {"one card found, one not", Parse("7a 9a"), Parse("Ka 7a 5a"), 3, false, Parse("Ka 7a 5a")},
        {"the same card twice", Parse("5a 5a"), Parse("Ka 7a 5a"), 3, false, Parse("Ka 7a 5a")},
        {"more than the hand", Parse("Ka 7a 5a 5b"), Parse("Ka 7a 5a"), 3, false, Parse("Ka 7a 5a")},
    };
    for (const auto& c : cases) {
        Cards hand = c.hand;
        EXPECT_EQ(logic.RemoveCardList(c.remove.data(), static_cast<uint8_t>(c.remove.size()), hand.data(),
                                       c.handCount),
                  c.ok)
            << c.name;
        EXPECT_EQ(Text(hand), Text(c.after)) << c.name;
        // RemoveCard needs a fresh copy, since the first call may have moved the cards.
        Cards again = c.hand;
        EXPECT_EQ(logic.RemoveCard(c.remove.data(), static_cast<uint8_t>(c.remove.size()), again.data(),
                                   c.handCount),
                  c.ok)
            << c.name;
    }

    // A hand count above a hand's size is refused before anything is touched.
    Cards big(21, 0x05);
    // All 21 entries are this card, so nothing but the count can make the removal fail.
    const uint8_t one = 0x05;
    EXPECT_FALSE(logic.RemoveCardList(&one, 1, big.data(), 21));
    EXPECT_EQ(big, Cards(21, 0x05));
}

} // namespace
