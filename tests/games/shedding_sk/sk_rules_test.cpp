// Values, play types with their bomb levels, links, linked bombs and the comparison of the RazevUrud
// rules.
#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"
#include "tests/games/shedding_sft/sft_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace shed_test;
using CSSK::GameLogic;

// The space goes in front of each token except the first, so R("7", 3) gives "7 7 7" with nothing
// trailing and a count of zero gives an empty string. Callers join several of these with a single
// space to spell long bombs.
std::string R(const std::string& tok, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + tok;
    return s;
}

// The scene sorts every list before it asks.
Cards Sorted(const GameLogic& logic, const std::string& text) {
    Cards c = C(text);
    // The sort works in place on the copy that C returned, so the text in the case table keeps the
    // order it was written in.
    logic.SortCardListDescend(c.data(), N(c));
    return c;
}

// The low half of the byte is the face and the high half the colour. The ace ranks above the king
// (0x01 gives 14) and the two above the ace (0x22 gives 15). Bytes that are no card give 0: 0x0E
// has a joker's face in a plain colour, and 0x5F has no counterpart to the small joker 0x5E.
TEST(RazevUrudRules, LogicValues) {
    const GameLogic logic;
    const struct {
        std::uint8_t card, value;
    } cases[] = {{0x00, 0},  {0x01, 14}, {0x22, 15}, {0x33, 3}, {0x0D, 13}, {0x4E, 16},
                 {0x5E, 16}, {0x4F, 17}, {0x0E, 0},  {0x5F, 0}, {0x4A, 0},  {0x6E, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(logic.GetCardLogicValue(c.card), c.value) << int(c.card);
}

// Size and length are filled only for the linked bomb, type 11; the level is filled for types 8 to
// 11. A plain bomb's level is its card count with jokers included, but it stops at 10: eight
// sevens and two jokers give 10, and so do eight sevens and four jokers.
TEST(RazevUrudRules, PlayTypesAndBombLevels) {
    const GameLogic logic;
    const struct {
        std::string cards;
        int type, size, length, level;
    } cases[] = {
        {"", 0, 0, 0, 0},
        {"7", 1, 0, 0, 0},
        {"k", 1, 0, 0, 0},
        {"7 7", 2, 0, 0, 0},
        {"s k", 2, 0, 0, 0},
        {"B B", 2, 0, 0, 0},
        {"7 s", 2, 0, 0, 0},
        {"s B", 0, 0, 0, 0},
        {"7 8", 0, 0, 0, 0},
        {"7 7 7", 3, 0, 0, 0},
        {"7 7 s", 3, 0, 0, 0},
        {"7 s B", 3, 0, 0, 0},
        {"7 7 8", 0, 0, 0, 0},
        {"s k B", 9, 0, 0, 6},
        {"s s B B", 10, 0, 0, 7},
        {"s s k B B", 10, 0, 0, 8},
        {"7 7 7 7", 8, 0, 0, 4},
        {"7 7 7 s", 8, 0, 0, 4},
        {"7 7 s B", 8, 0, 0, 4},
        {"7 s s B", 0, 0, 0, 0}, // one real card with jokers is never a bomb
        {R("7", 8), 8, 0, 0, 8},
        {R("7", 8) + " s", 8, 0, 0, 9},
        {R("7", 8) + " s B", 8, 0, 0, 10},
        {R("7", 8) + " s s B", 8, 0, 0, 10},
        {R("7", 8) + " s s B B", 8, 0, 0, 10},
        {"7 7 7 7 8 8 8 8", 0, 0, 0, 0},
        // links
        {"3 4 5 6 7", 4, 0, 0, 0},
        {"T J Q K A", 4, 0, 0, 0},
        {"J Q K A 2", 0, 0, 0, 0},
        {"2 3 4 5 6", 0, 0, 0, 0},
        {"3 4 5 6", 0, 0, 0, 0},
        {"5 6 7 s s", 4, 0, 0, 0},
        {"Q K A s s", 4, 0, 0, 0},
        {"5 5 6 6 7 7", 5, 0, 0, 0},
        {"5 5 6 6 s s", 5, 0, 0, 0},
        {"5 5 6 6 7", 0, 0, 0, 0},
        {"5 5 5 6 6 6 7 7 7", 6, 0, 0, 0},
        {"5 5 5 6 6 6 7 7 s", 6, 0, 0, 0},
        // linked bombs: cards per value, values, level = both added
        {R("5", 4) + " " + R("6", 4) + " " + R("7", 4), 11, 4, 3, 7},
        {R("5", 5) + " " + R("6", 5) + " " + R("7", 5), 11, 5, 3, 8},
        {R("5", 4) + " " + R("6", 4) + " " + R("7", 4) + " " + R("8", 4), 11, 4, 4, 8},
        {R("A", 4) + " " + R("2", 4) + " " + R("3", 4), 11, 4, 3, 7},
        {R("2", 4) + " " + R("3", 4) + " " + R("4", 4), 11, 4, 3, 7},
        {R("K", 4) + " " + R("A", 4) + " " + R("2", 4), 0, 0, 0, 0},
        {R("Q", 4) + " " + R("K", 4) + " " + R("A", 4), 11, 4, 3, 7},
        {R("K", 4) + " " + R("A", 4) + " s s B B", 11, 4, 3, 7}, // the jokers stand for the queens
        {R("A", 4) + " " + R("2", 4) + " 3 3 3 B", 11, 4, 3, 7},
        {R("K", 4) + " " + R("A", 4) + " " + R("2", 4) + " 3 3 3 B", 0, 0, 0, 0},
        {"Q Q Q " + R("K", 4) + " " + R("A", 4) + " s", 11, 4, 3, 7},
        {R("5", 4) + " " + R("6", 4) + " 7 7 7 B", 11, 4, 3, 7},
        {R("5", 4) + " " + R("6", 4) + " s s B B", 11, 4, 3, 7},
        {R("5", 4) + " " + R("6", 4) + " " + R("8", 4), 0, 0, 0, 0},
        {"7 0x0E", 0, 0, 0, 0},
        {"7 7 0x00", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // These lists go in as written, links in ascending order included, so the type must not
        // depend on the list having been sorted first.
        const Cards cards = C(c.cards);
        // The nines are a marker. Plays that are no bomb must come back with zeros, so a call that
        // left the structure untouched would fail here.
        CSSK::tagBombElem bomb{9, 9, 9};
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards), bomb), c.type) << c.cards;
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards)), c.type) << c.cards;
        EXPECT_EQ(bomb.cbBlockCount, c.size) << c.cards;
        EXPECT_EQ(bomb.cbLinkCount, c.length) << c.cards;
        EXPECT_EQ(bomb.cbBombLevel, c.level) << c.cards;
    }
    // This is one card more than the 27 a hand holds. The length alone must refuse it, as 28
    // sevens would otherwise look like a bomb.
    Cards longList(28, 0x07);
    EXPECT_EQ(logic.GetCardType(longList.data(), 28), 0);
}

// The step is the number of cards per value, 1 for a plain link and 2 for a link of pairs. Jokers
// extend a link upwards first: 5 6 7 with two jokers reaches 9. They stop at the ace, so J Q K
// with two jokers gives 14 and the second joker has to go below the jack.
TEST(RazevUrudRules, TopsAndMeasuresOfLinks) {
    const GameLogic logic;
    const auto top = [&](const std::string& text, int step) {
        const Cards c = Sorted(logic, text);
        return int(logic.CalcMaxForStructureLinkCard(c.data(), N(c), static_cast<std::uint8_t>(step)));
    };
    EXPECT_EQ(top("5 6 7 s s", 1), 9);
    EXPECT_EQ(top("J Q K s s", 1), 14);
    EXPECT_EQ(top("T J Q K A", 1), 14);
    EXPECT_EQ(top("5 5 6 6 s s", 2), 7);
    EXPECT_EQ(top("5 5 6 6 7", 2), 0);

    // With wrap set, ace and two count as 1 and 2 as long as the run continues from them, so A 2 3
    // tops at 3. Without it the two keeps its value of 15. Q K A gives 14 even with wrap, and a
    // gap such as A 2 4 gives 0.
    const auto max = [&](const std::string& text, bool wrap) {
        const Cards c = Sorted(logic, text);
        return int(logic.GetMaxCard(c.data(), N(c), wrap));
    };
    EXPECT_EQ(max("A 2 3 4", true), 4);
    EXPECT_EQ(max("A 2 3", true), 3);
    EXPECT_EQ(max("A 2 4", true), 0);
    EXPECT_EQ(max("A 2 3", false), 15);
    EXPECT_EQ(max("Q K A", true), 14);

    const auto linkTop = [&](const std::string& text) {
        const Cards c = Sorted(logic, text);
        return int(logic.CalcMaxForBombLinkCard(c.data(), N(c)));
    };
    // A linked bomb's top is not simply the highest value it covers. Fives and sixes with four
    // jokers cover the sevens too, yet measure 6, while twelve real cards from queens to aces
    // measure 14.
    EXPECT_EQ(linkTop(R("A", 4) + " " + R("2", 4) + " 3 3 3 s"), 3);
    EXPECT_EQ(linkTop("Q Q Q " + R("K", 4) + " " + R("A", 4) + " s"), 13);
    EXPECT_EQ(linkTop(R("Q", 4) + " " + R("K", 4) + " " + R("A", 4)), 14);
    EXPECT_EQ(linkTop(R("5", 4) + " " + R("6", 4) + " s s B B"), 6);

    // The last argument is the bomb level, here 4 cards per value plus 3 values. Both lists have
    // twelve cards, but the one filled with jokers counts only 10, which decides between linked
    // bombs of equal level.
    const Cards real = C(R("5", 4) + " " + R("6", 4) + " " + R("7", 4));
    EXPECT_EQ(logic.GetValidCount(real.data(), N(real), 7), 12);
    const Cards filled = C(R("5", 4) + " " + R("6", 4) + " s s B B");
    EXPECT_EQ(logic.GetValidCount(filled.data(), N(filled), 7), 10);
}

// At equal level the kind of bomb decides. At level 7 four jokers lose to a linked bomb, and that
// loses to seven of a kind. At level 8 five jokers and eight nines beat each other in neither
// direction. Equal plays never win, so the first play stands.
TEST(RazevUrudRules, CompareCardTellsWhetherTheNextPlayBeatsTheFirst) {
    const GameLogic logic;
    const std::string link567 = R("5", 4) + " " + R("6", 4) + " " + R("7", 4);
    const struct {
        std::string first, next;
        bool wins;
    } cases[] = {
        {"7", "8", true},
        {"8", "7", false},
        {"s", "B", true},
        {"B", "s", false},
        {"s", "k", false},
        {"7 7", "8 s", true},
        {"8 s", "7 7", false},
        {"s k", "B B", true},
        {"7 7 7", "8 8 s", true},
        {"7", "7 7", false},
        {"7", "3 3 3 3", true},
        {"7 7 7", "3 3 3 s", true},
        {"3 3 3 3", "A A A", false},
        // links: same length and a higher top, or any bomb
        {"5 6 7 8 9", "6 7 8 9 T", true},
        {"6 7 8 9 T", "5 6 7 8 9", false},
        {"5 6 7 8 9", "6 7 8 9 T J", false},
        {"5 6 7 8 9", "5 6 7 s s", false},
        {"4 5 6 7 8", "5 6 7 s s", true},
        {"5 5 6 6 7 7", "6 6 7 7 8 8", true},
        {"5 5 6 6 7 7", "6 6 7 7 8 8 9 9", false},
        {"3 4 5 6 7", "2 2 2 2", true},
        {"3 4 5 6 7", "7 8 9 T J J", false},
        // bombs: level first
        {"7 7 7 7", "8 8 8 8", true},
        {"8 8 8 s", "7 7 7 7", false},
        {"A A A A", "3 3 3 3 3", true},
        {"s k B", R("7", 6), true},
        {R("7", 6), "s k B", false},
        {R("7", 6), R("8", 6), true},
        {"s k B", "s k B", false},
        {"s s B B", R("3", 7), true},
        {"s s B B", link567, true},
        {R("3", 7), "s s B B", false},
        {link567, R("8", 7), true},
        {R("8", 7), link567, false},
        {link567, R("3", 8), true},
        {R("8", 7), R("9", 7), true},
        {link567, R("8", 4) + " " + R("9", 4) + " " + R("T", 4), true},
        {R("8", 4) + " " + R("9", 4) + " " + R("T", 4), link567, false},
        {link567, R("8", 4) + " " + R("9", 4) + " s s B B", false}, // fewer real cards
        {"s s k B B", R("9", 8), false},
        {R("9", 8), "s s k B B", false},
        {"7", "", false},
        {"", "7", false},
        {"7", "0x0E", false},
    };
    for (const auto& c : cases) {
        // Both lists are sorted first, as CompareCard is given them by the scene. The two pointers
        // come before the two counts in the call, so swapping a pair would compare the wrong
        // lengths.
        const Cards f = Sorted(logic, c.first), n = Sorted(logic, c.next);
        EXPECT_EQ(logic.CompareCard(f.data(), n.data(), N(f), N(n)), c.wins) << c.first << " / " << c.next;
    }
}

TEST(RazevUrudRules, SortsDistributionAndRemoval) {
    const GameLogic logic;
    Cards hand = C("3 B s 7 7 7 7 9 9 A k");
    logic.SortCardListDescend(hand.data(), N(hand));
    EXPECT_EQ(Show(hand), "B k s A 9 9 7 7 7 7 3");
    // Sorting by count puts the jokers in front, then the larger groups, and orders equal groups
    // by value. The four sevens therefore pass the pair of nines, and the ace comes before the
    // three.
    logic.SortCardListCount(hand.data(), N(hand));
    EXPECT_EQ(Show(hand), "k s B 7 7 7 7 9 9 A 3");

    CSSK::tagCardDistribution d;
    logic.DistributeCardData(hand.data(), N(hand), d, true);
    EXPECT_EQ(d.cbSmallJokerCount, 2);
    EXPECT_EQ(d.cbBigJokerCount, 1);
    const Cards nine = C(R("7", 9));
    // The same structure is used again without clearing it, so the counts of the earlier hand must
    // be gone after this call.
    logic.DistributeCardDataExceptJoker(nine.data(), N(nine), d);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(d.cbGroupCount[k], 0); // nine equal cards do not fit the rows of two decks

    const Cards gone = C("7 Q");
    // The call returns true although no queen is in the hand. A removed card leaves a zero in its
    // slot and the list is not closed up, so the count stays at 11 and the caller has to compact
    // it.
    EXPECT_TRUE(logic.RemoveCardList(gone.data(), N(gone), hand.data(), N(hand)));
    EXPECT_EQ(Show(hand), "k s B 7 7 7 0x0 9 9 A 3"); // the first 0x07, not the first seven
    // With nothing but jokers the result is the small joker's value, 16. As soon as a real card is
    // present, the jokers are passed over.
    const Cards jokers = C("s B");
    EXPECT_EQ(logic.GetCardLogicValueExceptJoker(jokers.data(), N(jokers)), 16);
    const Cards mixed = C("B 9 9");
    EXPECT_EQ(logic.GetCardLogicValueExceptJoker(mixed.data(), N(mixed)), 9);
}

} // namespace
