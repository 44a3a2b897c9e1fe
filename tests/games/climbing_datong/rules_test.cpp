// The DaTong card rules: values, sorting, grouping, removal, play types, link values and comparison.
#include "tests/games/climbing_datong/cards.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace datongtest;

namespace {

// A card byte holds its colour in the high four bits and its face in the low four. The logic value
// ranks ace and two above the king: 0x31 has face 1 and ranks 14, 0x12 has face 2 and ranks 15.
// The low bits alone do not make a joker: 0x4E gives 16, but 0x0E gives 0, the answer for bytes
// that are no card.
TEST(DaTongLogicValues, CardsOfTheDeckAndBytesOutsideIt) {
    L logic;
    const struct {
        unsigned char card;
        unsigned char value;
    } cases[] = {
        {0x03, 3},  {0x33, 3},  {0x0D, 13}, {0x2B, 11}, {0x01, 14}, {0x31, 14},
        {0x02, 15}, {0x12, 15}, {0x4E, 16}, {0x4F, 17}, {0x00, 0},  {0x0E, 0},
        {0x1F, 0},  {0x10, 0},  {0x41, 0},  {0x4D, 0},  {0x50, 0},  {0xFF, 0},
    };
    // The cast to int prints the byte as a number; an unsigned char would be streamed as a raw
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(logic.GetCardLogicValue(c.card), c.value) << int(c.card);
}

// Both sorts end on the same tie-break, higher value and then higher byte, but the count sort puts
// the size of the value's group first. That is why three fives come before the big joker there.
// Groups go by value and not by byte, so 7c 7a 7a is one group of three and precedes the pair of
// nines.
TEST(DaTongLogicSort, DescendAndByGroupSize) {
    L logic;
    const struct {
        const char* name;
        Cards input;
        Cards descend;
        Cards byCount;
    } cases[] = {
        {"values, then colours high first", Parse("3a 5b Ka 5d SJ 2a Ac 5a BJ"),
         Parse("BJ SJ 2a Ac Ka 5d 5b 5a 3a"), Parse("5d 5b 5a BJ SJ 2a Ac Ka 3a")},
        {"two decks: equal bytes stay together", Parse("7a 9b 7a 7c 9b 3d"), Parse("9b 9b 7c 7a 7a 3d"),
         Parse("7c 7a 7a 9b 9b 3d")},
        {"eight of a kind before a pair", Parse("4a 4b Ka 4c 4d 4a 4b Kb 4c 4d 6a"),
         Parse("Kb Ka 6a 4d 4d 4c 4c 4b 4b 4a 4a"), Parse("4d 4d 4c 4c 4b 4b 4a 4a Kb Ka 6a")},
        {"jokers pair up", Parse("SJ BJ SJ 3"), Parse("BJ SJ SJ 3"), Parse("SJ SJ BJ 3")},
        {"no-card bytes sort last and are kept", Cards{0x00, 0x05, 0x50, 0x15}, Cards{0x15, 0x05, 0x50, 0x00},
         Cards{0x15, 0x05, 0x50, 0x00}},
    };
    // The sorts work in place, so each one gets its own copy of the input.
    for (const auto& c : cases) {
        Cards a = c.input, b = c.input;
        logic.SortCardListDescend(a.data(), N(a));
        logic.SortCardListCount(b.data(), N(b));
        // Text keeps the colours, so the order inside a group is checked too; a byte that is no
        // card, such as 0x50, shows up as #50.
        EXPECT_EQ(Text(a), Text(c.descend)) << c.name;
        EXPECT_EQ(Text(b), Text(c.byCount)) << c.name;
    }

    // Counts outside 1..27 leave the list alone.
    Cards big(28, 0x03);
    // The king at the end gives a sort something to move: 28 equal bytes would look unchanged even
    // if the list had been sorted.
    big[27] = 0x0D;
    const Cards before = big;
    logic.SortCardListDescend(big.data(), 28);
    logic.SortCardListCount(big.data(), 28);
    EXPECT_EQ(big, before);
    // The cards stand in ascending order, so a sort that ignored the zero count would swap them
    // and show itself.
    Cards one = Parse("3 K");
    logic.SortCardListDescend(one.data(), 0);
    EXPECT_EQ(one, Parse("3 K"));
}

// Row k of the result holds the groups of k + 1 equal values, and cbGroupCount[k] counts groups,
// not cards. Five kings therefore add 1 to row 4, and the two threesomes, nines and fours, fill
// six cards of row 2.
TEST(DaTongLogicDistribute, GroupsBySizeInInputOrder) {
    L logic;
    const Cards hand = Hand("K K K K K 9 9 9 7 7 5 4 4 4 SJ SJ BJ");
    tagCardDistrDaTong d;
    // Filling the struct with junk first means the rows expected to be 0 pass only if the call
    // resets them.
    std::memset(&d, 0xAB, sizeof(d));
    logic.DistributeCardData(hand.data(), N(hand), d);
    const unsigned char expectedCounts[8] = {2, 2, 2, 0, 1, 0, 0, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(d.cbGroupCount[k], expectedCounts[k]) << k;
    // The hand is sorted descending, so the big joker is met before the five and comes first in
    // the row.
    EXPECT_EQ(Values(Cards(d.cbGroupCard[0], d.cbGroupCard[0] + 2)), "BJ 5");
    // Small and big jokers have different values: the two small ones form a pair while the big one
    // stays single. Two pairs take four cards, and the fifth slot must hold no card, which Values
    // prints as #.
    EXPECT_EQ(Values(Cards(d.cbGroupCard[1], d.cbGroupCard[1] + 5)), "SJ SJ 7 7 #");
    EXPECT_EQ(Values(Cards(d.cbGroupCard[2], d.cbGroupCard[2] + 6)), "9 9 9 4 4 4");
    EXPECT_EQ(Values(Cards(d.cbGroupCard[4], d.cbGroupCard[4] + 5)), "K K K K K");

    // Bytes outside the deck, empty slots and an overlong list make no group.
    const Cards odd{0x07, 0x07, 0x00, 0x00, 0x5E};
    // d still carries the groups of the first hand, so these counts also show that a second call
    // starts afresh. Only the two sevens remain: neither the pair of zero bytes nor the lone 0x5E
    // may be counted.
    logic.DistributeCardData(odd.data(), N(odd), d);
    EXPECT_EQ(d.cbGroupCount[1], 1);
    EXPECT_EQ(d.cbGroupCount[0], 0);
    const Cards tooMany(28, 0x07);
    // The pair of sevens from the call before is still in d. An overlong list must clear the whole
    // struct, not just return early, or the comparison with a zeroed one fails.
    logic.DistributeCardData(tooMany.data(), 28, d);
    const tagCardDistrDaTong zero{};
    EXPECT_EQ(std::memcmp(&d, &zero, sizeof(d)), 0);
}

// Removal overwrites a found card with 0 and keeps the hand's length, so positions do not shift.
// Matching is by whole byte: taking 5a twice empties both 0x05 slots and leaves 5b (0x15). The
// result does not say that every card was found, since the list with the missing Kc still returns
// true.
TEST(DaTongLogicRemove, MarksFoundCardsWithZero) {
    L logic;
    const struct {
        const char* name;
        Cards remove;
        Cards hand;
        bool result;
        Cards after;
    } cases[] = {
        {"each listed card once", Parse("5a 5a"), Parse("9a 5a 5b 5a"), true, Cards{0x09, 0, 0x15, 0}},
        {"a card not held is skipped", Parse("Kc 9a"), Parse("9a 5a"), true, Cards{0, 0x05}},
        {"empty list", Cards{}, Parse("9a"), false, Parse("9a")},
    };
    for (const auto& c : cases) {
        Cards hand = c.hand;
        EXPECT_EQ(logic.RemoveCardList(c.remove.data(), N(c.remove), hand.data(), N(hand)), c.result)
            << c.name;
        EXPECT_EQ(hand, c.after) << c.name;
    }
    Cards hand = Parse("9a");
    // A hand count of 0 is refused even though the list itself has a card.
    EXPECT_FALSE(logic.RemoveCardList(hand.data(), 1, hand.data(), 0));
    Cards big(28, 0x09);
    // 28 cards are over the limit, so the call must fail before it marks any of the nines.
    EXPECT_FALSE(logic.RemoveCardList(hand.data(), 1, big.data(), 28));
    EXPECT_EQ(big, Cards(28, 0x09));
}

struct TypeCase {
    const char* cards;
    unsigned char type;
};

// Some limits the table pins down: a single link has exactly five cards, links stop at the ace,
// and a bomb carries no extra card. A triple pair needs as many consecutive pairs as consecutive
// triples, yet with one of each there is no run to check, so twos and jokers are allowed in 2 2 2
// SJ SJ. In 3 3 3 4 4 4 3 3 4 4 the cards merge into two groups of five, which is no play.
TEST(DaTongLogicTypes, ClassificationAndValidityAgree) {
    L logic;
    const TypeCase cases[] = {
        {"SJ", L::CT_SINGLE},
        {"BJ", L::CT_SINGLE},
        {"SJ SJ", L::CT_DOUBLE},
        {"BJ BJ", L::CT_DOUBLE},
        {"SJ BJ", L::CT_ERROR},
        {"7 7", L::CT_DOUBLE},
        {"7 8", L::CT_ERROR},
        {"Q Q Q", L::CT_THREE},
        {"Q Q K", L::CT_ERROR},
        {"3a 4b 5c 6d 7a", L::CT_SINGLE_LINK},
        {"3 4 5 6 7 8", L::CT_ERROR},
        {"3 4 5 6", L::CT_ERROR},
        {"T J Q K A", L::CT_SINGLE_LINK},
        {"J Q K A 2", L::CT_ERROR},
        {"A 2 3 4 5", L::CT_ERROR},
        {"3 4 5 6 8", L::CT_ERROR},
        {"3 3 4 4", L::CT_DOUBLE_LINK},
        {"Q Q K K A A", L::CT_DOUBLE_LINK},
        {"K K A A 2 2", L::CT_ERROR},
        {"3 3 5 5", L::CT_ERROR},
        {"3 3 4 4 4 4", L::CT_ERROR},
        {"3 3 3 4 4 4", L::CT_THREE_LINK},
        {"3 3 3 4 4 4 5 5 5", L::CT_THREE_LINK},
        {"K K K A A A 2 2 2", L::CT_ERROR},
        {"3 3 3 4 4", L::CT_TRIPLE_PAIR},
        {"2 2 2 SJ SJ", L::CT_TRIPLE_PAIR},
        {"3 3 3 2 2", L::CT_TRIPLE_PAIR},
        {"3 3 3 4 4 4 7 7 8 8", L::CT_TRIPLE_PAIR},
        {"3 3 3 4 4 4 7 7 9 9", L::CT_ERROR},
        {"3 3 3 5 5 5 7 7 8 8", L::CT_ERROR},
        {"K K K A A A 2 2 3 3", L::CT_ERROR},
        {"K K K A A A 3 3 4 4", L::CT_TRIPLE_PAIR},
        {"3 3 3 4 4 4 5 5 5 7 7 8 8 9 9", L::CT_TRIPLE_PAIR},
        {"3 3 3 4 4 4 3 3 4 4", L::CT_ERROR},
        {"3 3 3 3 4", L::CT_ERROR},
        {"9 9 9 9", L::CT_BOMB},
        {"9 9 9 9 9 9 9 9", L::CT_BOMB},
        {"2 2 2 2 2", L::CT_BOMB},
        {"9 9 9 9 8 8 8 8", L::CT_ERROR},
        {"SJ SJ BJ BJ", L::CT_4KING},
        {"SJ SJ BJ", L::CT_ERROR},
    };
    for (const auto& c : cases) {
        const Cards cards = Parse(c.cards);
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards)), c.type) << c.cards;
        // The table is mostly written low to high, so the sorted copy gives a second order; the
        // type must not depend on it.
        const Cards sorted = Sorted(cards);
        EXPECT_EQ(logic.GetCardType(sorted.data(), N(sorted)), c.type) << c.cards << " sorted";
        // Validity answers yes for the card's own type only; four kings are recognised by their own test.
        for (unsigned char t = 0; t <= 10; ++t) {
            // For a hand that is no play, such as 7 8, this is false for every t, so each single
            // type check has to refuse it as well.
            const bool expected = t == c.type && t != L::CT_ERROR && t != L::CT_4KING;
            EXPECT_EQ(logic.CheckCardTypeValidity(cards.data(), N(cards), t), expected)
                << c.cards << " type " << int(t);
        }
        EXPECT_EQ(logic.CheckType4King(cards.data(), N(cards)), c.type == L::CT_4KING) << c.cards;
    }
}

// Several of these would pass as plays if only the low four bits were read: 0x57 0x57 as a pair of
// sevens, and 0x0E 0x1E 0x2F 0x3F as two jokers of each kind. The colour has to be checked along
// with the face.
TEST(DaTongLogicTypes, BytesOutsideTheDeckAndBadCountsMakeNoPlay) {
    L logic;
    const struct {
        const char* name;
        Cards cards;
    } cases[] = {
        {"empty slot", Cards{0x00}},
        {"pair with an empty slot", Cards{0x07, 0x00}},
        {"colour above the jokers", Cards{0x57, 0x57}},
        {"joker value in a suit", Cards{0x0E, 0x1E, 0x2F, 0x3F}},
        {"face value 0 in a suit", Cards{0x10, 0x10, 0x10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logic.GetCardType(c.cards.data(), N(c.cards)), L::CT_ERROR) << c.name;
        for (unsigned char t = 1; t <= 9; ++t)
            EXPECT_FALSE(logic.CheckCardTypeValidity(c.cards.data(), N(c.cards), t)) << c.name;
    }
    const Cards pair = Parse("7 7");
    // The cards are a valid pair, so it is the count that makes this an error; the next calls do
    // the same with a null list and with 28 cards.
    EXPECT_EQ(logic.GetCardType(pair.data(), 0), L::CT_ERROR);
    EXPECT_EQ(logic.GetCardType(nullptr, 2), L::CT_ERROR);
    const Cards big(28, 0x07);
    EXPECT_EQ(logic.GetCardType(big.data(), 28), L::CT_ERROR);
    // Zero cards per step describes no link, so the check says no and the top value is 0.
    EXPECT_FALSE(logic.CheckTypeLink(pair.data(), 2, 0));
    EXPECT_EQ(logic.CalcMaxValueForLink(pair.data(), 2, 0), 0);
}

// CalcMaxValueForLink is looser than CheckTypeLink: it asks for an unbroken run with perStep cards
// of each value, not for a legal length. Six singles 3 to 8 are no link, yet their top is 8, and a
// lone 5 5 has top 5. It gives 0 when the run has a gap, uneven groups or a two.
TEST(DaTongLogicTypes, LinkAndTriplePairTests) {
    L logic;
    const struct {
        const char* cards;
        unsigned char perStep;
        bool link;
        unsigned char top; // CalcMaxValueForLink
    } links[] = {
        {"3 4 5 6 7", 1, true, 7},    {"T J Q K A", 1, true, 14},      {"3 4 5 6 7 8", 1, false, 8},
        {"5 5 6 6", 2, true, 6},      {"5 5 6 6 7 7 8 8", 2, true, 8}, {"5 5", 2, false, 5},
        {"5 5 7 7", 2, false, 0},     {"J J J Q Q Q", 3, true, 12},    {"J J J Q Q Q Q", 3, false, 0},
        {"3 3 3 3 4 4", 2, false, 0}, {"K K A A 2 2", 2, false, 0},    {"3 4 5 6 7", 4, false, 0},
    };
    for (const auto& c : links) {
        const Cards cards = Parse(c.cards);
        EXPECT_EQ(logic.CheckTypeLink(cards.data(), N(cards), c.perStep), c.link) << c.cards;
        EXPECT_EQ(logic.CalcMaxValueForLink(cards.data(), N(cards), c.perStep), c.top) << c.cards;
    }

    // The value is that of the highest triple; the pairs do not count. A two is accepted as a lone
    // triple (15) but not in a run, so 2 2 2 A A A with two pairs gives 0.
    const struct {
        const char* cards;
        unsigned char value; // CalcMaxValueForTriplePair
    } triplePairs[] = {
        {"3 3 3 4 4", 3},
        {"2 2 2 SJ SJ", 15},
        {"K K K A A A 3 3 4 4", 14},
        {"2 2 2 A A A 3 3 4 4", 0},
        {"9 9 9 8 8 8 7 7 7 5 5 4 4 3 3", 9},
        {"7 7 8 8", 0},
    };
    for (const auto& c : triplePairs) {
        const Cards cards = Parse(c.cards);
        EXPECT_EQ(logic.CalcMaxValueForTriplePair(cards.data(), N(cards)), c.value) << c.cards;
    }

    // The grouping test on its own, with groups a classification never hands it.
    tagCardDistrDaTong d{};
    d.cbGroupCount[2] = 200; // more triples than a row holds
    d.cbGroupCount[1] = 200;
    EXPECT_FALSE(logic.CheckTypeTriplePair(250, d));
    const Cards tp = Hand("3 3 3 4 4 4 7 7 8 8");
    // Distributing a real hand replaces the counts set by hand above with two triples and two
    // pairs.
    logic.DistributeCardData(tp.data(), N(tp), d);
    // Ten cards make k = 10 / 5 = 2, which matches both counts. With 15 cards k would be 3, and 4
    // cards are too few for one step.
    EXPECT_TRUE(logic.CheckTypeTriplePair(10, d));
    EXPECT_FALSE(logic.CheckTypeTriplePair(15, d)); // k must be count / 5
    EXPECT_FALSE(logic.CheckTypeTriplePair(4, d));
}

// Jokers are passed over while another card is there to give the value, so SJ 9 9 counts as 9. A
// list of jokers alone takes a joker's value, and an empty one gives 0.
TEST(DaTongLogicValues, RealValueSkipsJokers) {
    L logic;
    const struct {
        const char* cards;
        unsigned char value;
    } cases[] = {
        {"SJ 9 9", 9}, {"BJ SJ", 17}, {"SJ SJ", 16}, {"A A", 14}, {"2 2 2 2", 15},
    };
    for (const auto& c : cases) {
        const Cards cards = Parse(c.cards);
        EXPECT_EQ(logic.CalcRealValueWithJoker(cards.data(), N(cards)), c.value) << c.cards;
    }
    EXPECT_EQ(logic.CalcRealValueWithJoker(nullptr, 0), 0);
}

// The answer is whether next beats first. Plays of one type need the same number of cards and a
// higher top. A bomb beats the ordinary types, and between bombs the card count goes before the
// value: five threes beat four aces, not the other way round. A list that is no play neither beats
// nor is beaten, as SJ BJ shows from both sides.
TEST(DaTongLogicCompare, NextAgainstTheTable) {
    L logic;
    const struct {
        const char* first;
        const char* next;
        bool beats;
    } cases[] = {
        {"9", "T", true},
        {"T", "9", false},
        {"T", "T", false},
        {"2", "SJ", true},
        {"SJ", "BJ", true},
        {"A A", "2 2", true},
        {"SJ SJ", "BJ BJ", true},
        {"K K K", "A A A", true},
        {"A", "3 3", false},
        {"2 2", "3 3 3 3", true},
        {"3 4 5 6 7", "4 5 6 7 8", true},
        {"4 5 6 7 8", "3 4 5 6 7", false},
        {"T J Q K A", "3 3 3 3", true},
        {"3 3 4 4", "5 5 6 6", true},
        {"3 3 4 4", "5 5 6 6 7 7", false},
        {"5 5 6 6 7 7", "8 8 9 9", false},
        {"5 5 6 6 7 7", "9 9 9 9", true},
        {"3 3 3 4 4 4", "5 5 5 6 6 6", true},
        {"3 3 3 4 4", "5 5 5 3 3", true},
        {"5 5 5 3 3", "4 4 4 K K", false},
        {"3 3 3 4 4", "3 3 3 3", true},
        {"3 3 3 4 4 4 7 7 8 8", "4 4 4 5 5 5 3 3 6 6", false},
        {"3 3 3 4 4 4 7 7 8 8", "5 5 5 6 6 6 3 3 4 4", true},
        {"3 3 3 4 4", "5 5 5 6 6 6 3 3 4 4", false},
        {"A A A A", "3 3 3 3 3", true},
        {"3 3 3 3 3", "A A A A", false},
        {"9 9 9 9", "T T T T", true},
        {"T T T T", "9 9 9 9", false},
        {"9 9 9 9 9 9 9 9", "SJ SJ BJ BJ", true},
        {"SJ SJ BJ BJ", "2 2 2 2 2 2 2 2", false},
        // Four kings answer anything; two decks hold only one set, so this never meets the table.
        {"SJ SJ BJ BJ", "SJ SJ BJ BJ", true},
        {"9 9 9 9", "3 4 5 6 7", false},
        {"SJ BJ", "2 2", false},
        {"2 2", "SJ BJ", false},
    };
    for (const auto& c : cases) {
        const Cards f = Hand(c.first), n = Hand(c.next);
        // Types of 0 leave it to CompareCard to work them out from the cards.
        EXPECT_EQ(logic.CompareCard(f.data(), n.data(), N(f), N(n), 0, 0), c.beats)
            << c.first << " / " << c.next;
        // The same answer with the types given.
        const unsigned char tf = logic.GetCardType(f.data(), N(f)), tn = logic.GetCardType(n.data(), N(n));
        // Zero stands for no type given, so a case with such a type has nothing to hand over in
        // this second call.
        if (tf != 0 && tn != 0) {
            EXPECT_EQ(logic.CompareCard(f.data(), n.data(), N(f), N(n), tf, tn), c.beats)
                << c.first << " / " << c.next;
        }
    }
    const Cards a = Hand("9"), b = Hand("T");
    // The ten would beat the nine here, so false can come only from the zero count, and below only
    // from the null list.
    EXPECT_FALSE(logic.CompareCard(a.data(), b.data(), 0, 1, 1, 1));
    EXPECT_FALSE(logic.CompareCard(a.data(), nullptr, 1, 1, 1, 1));
}

} // namespace
