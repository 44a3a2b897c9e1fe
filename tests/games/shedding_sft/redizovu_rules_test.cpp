// Values, play types, bomb lines, comparison and the two play checks of the RediZovu rules.
#include "games/shedding/redizovu_sft/redizovu_sft_game_logic.h"
#include "tests/games/shedding_sft/sft_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace shed_test;
using DYSFT::GameLogic;

// n copies of one token: R("7", 3) == "7 7 7".
std::string R(const std::string& tok, int n) {
    // The separator goes before every token but the first, so no space trails and n of zero gives
    // an empty string.
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + tok;
    return s;
}

// The low four bits carry the face: 0x01 is an ace worth 14 and 0x32 a two worth 15, above the
// king's 13. 0x4A shares 16 with the small joker, and bytes outside the deck are worth 0, as 0x4D
// (0x0D + 0x40) shows.
TEST(RediZovuRules, LogicValuesOfEveryKindOfByte) {
    const GameLogic logic;
    const struct {
        std::uint8_t card, value;
    } cases[] = {{0x00, 0},  {0x01, 14}, {0x32, 15}, {0x03, 3}, {0x2D, 13}, {0x1A, 10}, {0x4A, 16},
                 {0x4E, 16}, {0x4F, 17}, {0x0E, 0},  {0x3F, 0}, {0x5E, 0},  {0x41, 0},  {0x0D + 0x40, 0}};
    // The cast makes a failure print the byte as a number; a std::uint8_t would be streamed as a
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(logic.GetCardLogicValue(c.card), c.value) << int(c.card);
}

// The expected codes are 0 for no play, 1 to 3 for a single, pair or triple, 4 for four to sixteen
// equal ordinary cards, 7 for four small jokers, 8 for four big ones, and 9 for the other joker
// bombs of four to eight. Jokers of both sizes mix only in a bomb, so "s B" and "s s B" are no
// plays.
TEST(RediZovuRules, PlayTypes) {
    const GameLogic logic;
    const struct {
        std::string cards;
        int type;
    } cases[] = {
        {"", 0},
        {"7", 1},
        {"s", 1},
        {"x", 1},
        {"7 7", 2},
        {"7 8", 0},
        {"s s", 2},
        {"B B", 2},
        {"s B", 0},
        {"7 s", 0},
        {"7 7 7", 3},
        {"s s s", 3},
        {"B B B", 3},
        {"s s B", 0},
        {"7 7 s", 0},
        {"7 7 7 7", 4},
        {R("7", 16), 4},
        {R("7", 17), 0},
        {"7 7 7 7 8", 0},
        {"7 7 7 s", 0},
        {"s s s s", 7},
        {"B B B B", 8},
        {"s s B B", 9},
        {"s s s s B", 9},
        {"s s s s s", 9},
        {R("s", 4) + " " + R("B", 4), 9},
        {R("s", 5) + " " + R("B", 4), 0},
        // bytes outside the deck and empty slots make no play
        {"7 0x0E", 0},
        {"0x00", 0},
        {"7 7 0x00", 0},
    };
    for (const auto& c : cases) {
        // Colours restart in each call of C, so "7 7 7 7" is 0x07, 0x17, 0x27, 0x37. The empty
        // case may pass a null pointer, and only its zero count marks it as empty.
        const Cards cards = C(c.cards);
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards)), c.type) << c.cards;
    }
    Cards big(55, 0x07);
    EXPECT_EQ(logic.GetCardType(big.data(), 55), 0);
}

// An ordinary bomb's line is its card count. A joker bomb holding four or more of one size counts
// double, so "s s s s B" is 5 * 2 = 10; the others count three more than their cards, so "s s s B
// B" is 5 + 3 = 8.
TEST(RediZovuRules, BombLines) {
    const GameLogic logic;
    const struct {
        std::string cards;
        int line;
    } cases[] = {
        {"7 7 7", 0},
        {R("7", 6), 6},
        {R("7", 16), 16},
        {"s s s s", 8},
        {"B B B B", 8},
        {"s s B B", 7},
        {"s s s B", 7},
        {"s s s s B", 10},
        {"s s s B B", 8},
        {"s s s s B B", 12},
        {"s s s B B B", 9},
        {"s s s s B B B", 14},
        {"s s s s B B B B", 16},
        {"s s s s s", 10},
        // a hand that is no bomb measures the jokers it holds
        {"7 8 s s B B", 7},
        {"7 s s s s", 0},
        {"7 8 s s s s B", 10},
    };
    for (const auto& c : cases) {
        const Cards cards = C(c.cards);
        EXPECT_EQ(logic.GetLineBomb(cards.data(), N(cards)), c.line) << c.cards;
    }
}

// Each row asks one direction only, so a refusal does not imply that the reverse play wins: two
// equal plays refuse each other, and so do most pairs of joker bombs. A rule that holds both ways
// needs two rows.
TEST(RediZovuRules, CompareCardTellsWhetherTheNextPlayBeatsTheTable) {
    const GameLogic logic;
    const struct {
        std::string table, next;
        bool wins;
    } cases[] = {
        {"7", "8", true},
        {"8", "7", false},
        {"7", "7", false},
        {"7", "s", true},
        {"s", "B", true},
        {"B", "s", false},
        {"7 7", "8 8", true},
        {"7 7", "8", false},
        {"A A", "2 2", true},
        {"2 2", "s s", true},
        {"s s", "B B", true},
        {"7 7 7", "2 2 2", true},
        {"K", "3 3 3 3", true},
        {"K K K", "s s s s", true},
        {"3 3 3 3", "K", false},
        {"3 3 3 3", "K K K", false},
        // ordinary bombs: more cards, then the value
        {"3 3 3 3", "4 4 4 4", true},
        {"4 4 4 4", "3 3 3 3", false},
        {"A A A A", "3 3 3 3 3", true},
        {"3 3 3 3 3", "A A A A", false},
        {"3 3 3 3 3", "K K K K K", true},
        {"K K K K K", "K K K K K", false},
        // four jokers of one size stand above every bomb of up to eight cards
        {R("3", 8), "s s s s", true},
        {R("3", 9), "s s s s", false},
        {"s s s s", R("3", 9), true},
        {"s s s s", R("3", 8), false},
        {R("3", 8), "B B B B", true},
        {"s s s s", "B B B B", true},
        {"B B B B", "s s s s", false},
        {"B B B B", "B B B B", false},
        // a joker bomb of line L ranks just above bombs of L cards
        {R("7", 7), "s s B B", true},
        {R("7", 8), "s s B B", false},
        {"s s B B", R("7", 8), true},
        {"s s B B", R("7", 7), false},
        {R("7", 10), "s s s s B", true},
        {R("7", 11), "s s s s B", false},
        // among joker bombs only four big jokers beat four small ones
        {"s s s s", "s s B B", false},
        {"s s B B", "B B B B", false},
        {"s s B B", "s s s s", false},
        {"s s s B B", "s s s s B B", false},
        {"s s s s B B", "s s B B", false},
        // unusable plays beat nothing and are beaten by nothing
        {"", "7", false},
        {"7", "", false},
        {"7", "7 8", false},
        {"7 8", "K", false},
        {"7", "0x0E", false},
    };
    for (const auto& c : cases) {
        const Cards t = C(c.table), n = C(c.next);
        // Both card pointers come first and then both counts, the table's before the next play's;
        // swapping the pair would turn the question round.
        EXPECT_EQ(logic.CompareCard(t.data(), n.data(), N(t), N(n)), c.wins) << c.table << " / " << c.next;
    }
}

// Five sevens are a bomb, so taking two or four is refused and taking all five is allowed. Three
// sevens are no bomb and may be split. Jokers of both sizes protect each other: from "s s B B" a
// lone small joker is refused, while a count of four takes the whole bomb.
TEST(RediZovuRules, BombProtectionRefusesPartOfABomb) {
    const GameLogic logic;
    const struct {
        std::string hand, card;
        int count;
        bool allowed;
    } cases[] = {
        {"7 7 7 7 7 8", "7", 2, false}, {"7 7 7 7 7 8", "7", 4, false}, {"7 7 7 7 7 8", "7", 5, true},
        {"7 7 7 7 7 8", "8", 1, true},  {"7 7 7 8", "7", 2, true},      {"s s B B 9", "s", 1, false},
        {"s s B B 9", "B", 2, false},   {"s s B B 9", "s", 4, true},    {"s s s", "s", 3, true},
        {"s s s", "s", 1, true},        {"s s s 7", "0x00", 1, false},
    };
    for (const auto& c : cases) {
        // Only the first byte of the card text is used, so a new row must name at least one card
        // there.
        const Cards hand = C(c.hand), card = C(c.card);
        EXPECT_EQ(
            logic.SearchSameCardCount(hand.data(), N(hand), card[0], static_cast<std::uint8_t>(c.count)),
            c.allowed)
            << c.hand << " / " << c.card << " x" << c.count;
    }
}

// A play that takes a whole group is allowed even when a bomb could answer too, as with "9 9"
// beside four sevens. The refusal concerns plays that leave part of a group behind, and an empty
// play is refused outright.
TEST(RediZovuRules, SplittingAGroupOnlyWhenNothingElseAnswers) {
    const GameLogic logic;
    const struct {
        std::string hand, table, play;
        bool allowed;
    } cases[] = {
        {"7 7 7 9 9 3", "5 5", "7 7", false},   // the nines answer without splitting
        {"7 7 7 3 4", "5 5", "7 7", true},      // nothing else answers
        {"7 7 7 4 4 4 4", "5 5", "7 7", false}, // the bomb answers
        {"7 7 7 s s B B", "5 5", "7 7", false}, // the joker bomb answers
        {"7 7 7 s s 3", "5 5", "7 7", false},   // the small jokers are a pair too
        {"7 7 7 7 9 9", "5 5", "7 7 7 7", true},
        {"9 9 7 7 7 7", "5 5", "9 9", true},
        {"s s s B 7", "5", "s", false},
        {"s s B 7", "5 5", "s s", true},
        {"s s s 7", "5 5", "s s", true},
        {"s s s 7 8 8", "5 5", "s s", false},
        {"7 7 7", "5 5", "", false},
    };
    for (const auto& c : cases) {
        // Since colours restart in each call, the play "7 7" holds 0x07 and 0x17, the same bytes
        // as the first two sevens of the hand.
        const Cards hand = C(c.hand), table = C(c.table), play = C(c.play);
        EXPECT_EQ(logic.CanBreakUp(hand.data(), N(hand), table.data(), N(table), play.data(), N(play)),
                  c.allowed)
            << c.hand << " / " << c.table << " / " << c.play;
    }
}

TEST(RediZovuRules, SortsAndRemoval) {
    const GameLogic logic;
    Cards hand = C("3 s B 7 7 7 7 9 9 A B x");
    logic.SortCardListDescend(hand.data(), N(hand));
    EXPECT_EQ(Show(hand), "B B s x A 9 9 7 7 7 7 3");
    // Show drops the colour, so the order among the four sevens is checked on the raw byte. The
    // same tie rule puts the small joker 0x4E before 0x4A, both worth 16.
    EXPECT_EQ(hand[7], 0x37); // equal values by byte, highest first

    // The sorts work in place, so the hand is built afresh to start from unsorted cards.
    hand = C("3 s B 7 7 7 7 9 9 A B x");
    logic.SortCardListCount(hand.data(), N(hand));
    EXPECT_EQ(Show(hand), "B B s 7 7 7 7 9 9 A 3 x"); // 0x4A is no joker and belongs to no group

    Cards empties = C("7 0x00 9 0x00 9");
    logic.SortCardListCount(empties.data(), N(empties));
    // Empty slots go behind the cards and are kept, so the length of the list does not change.
    EXPECT_EQ(Show(empties), "9 9 7 0x0 0x0");

    hand = C("7 8 9 8");
    const Cards gone = C("8 K");
    // The king is not in the hand, yet the call reports success. The first eight, 0x08, becomes an
    // empty slot where it stood and 0x18 stays: removal neither closes the gap nor takes every
    // card of the face.
    EXPECT_TRUE(logic.RemoveCardList(gone.data(), N(gone), hand.data(), N(hand)));
    EXPECT_EQ(Show(hand), "7 0x0 9 8");

    Cards longList(55, 0x07);
    const Cards before = longList;
    logic.SortCardListCount(longList.data(), 55);
    logic.SortCardListDescend(longList.data(), 55);
    // Missing cards do not make removal fail, as the king above shows, so this refusal comes from
    // the count of 55. The sorts must leave such a list untouched as well.
    EXPECT_FALSE(logic.RemoveCardList(gone.data(), N(gone), longList.data(), 55));
    EXPECT_EQ(longList, before);
}

TEST(RediZovuRules, DistributionGroupsAndJokerLists) {
    const GameLogic logic;
    Cards hand = C("B s s x 9 9 9 5");
    DYSFT::tagCardDistribution d;
    logic.DistributeCardData(hand.data(), N(hand), d, true);
    // Index k counts the groups of k + 1 cards. Grouping goes by value, so 0x4A joins the two
    // small jokers as a triple, while the joker counters take only the bytes 0x4E and 0x4F.
    EXPECT_EQ(d.cbGroupCount[0], 2); // B, 5
    EXPECT_EQ(d.cbGroupCount[2], 2); // s s x, 9 9 9
    EXPECT_EQ(Show(d.cbGroupCards[2], 6), "s s x 9 9 9");
    EXPECT_EQ(d.cbSmallJokerCount, 2);
    EXPECT_EQ(d.cbBigJokerCount, 1);

    logic.DistributeCardDataExceptJoker(hand.data(), N(hand), d);
    // The record is reused, so the call must reset its earlier counts. The jokers leave the groups
    // and 0x4A is not listed as a single either, yet the joker counters are still filled.
    EXPECT_EQ(d.cbGroupCount[0], 1);
    EXPECT_EQ(d.cbGroupCount[2], 1);
    EXPECT_EQ(Show(d.cbGroupCards[0], 1), "5");
    EXPECT_EQ(d.cbSmallJokerCount, 2);

    // seventeen equal cards cannot be held in the rows: the record stays empty
    const Cards many = C(R("7", 17));
    // The record still holds the groups of the previous hand, so the zeros show that a refused
    // hand clears it.
    logic.DistributeCardData(many.data(), N(many), d, true);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(d.cbGroupCount[k], 0);
    EXPECT_EQ(logic.GetValueExceptJoker(hand.data(), N(hand)), 16); // 0x4A is no joker
    const Cards jokers = C("B s");
    // With nothing but jokers in the hand the result is 17, the big joker's own value.
    EXPECT_EQ(logic.GetValueExceptJoker(jokers.data(), N(jokers)), 17);
}

} // namespace
