// Recognition of DJT selections for both table sizes: the card type, every reading of an ambiguous
// selection, the validity of a chosen reading and the values of links and triple pairs.
#include "tests/games/climbing_djt/djt_cards.h"

#include <gtest/gtest.h>

using namespace djttest;
using L = CDJTGameLogic;

namespace {

// Two decks hold four jokers: more make no four-player hand.
constexpr uint8_t kNoFourPlayerHand = 0xFF;

// Pins down how selections are read: GetCardType gives the one type that goes by precedence,
// CheckCardTypeVariety fills an array with the readings it finds, CheckCardTypeValidity judges a
// single reading, and the value functions give the rank a link or triple pair goes by. Tables of
// card text drive these tests, with the hand sorted by the same logic object that is then asked,
// because the two table sizes accept different hands. The last tests look below that, at the
// grouping record and at the link and triple-pair checks.
struct TypeCase {
    const char* cards;
    uint8_t four;
    uint8_t six;
};

TEST(DjtCardType, TableOfSelections) {
    // Beside a natural card a joker stands in for a rank, so 5 SJ is a pair, while the two
    // different jokers alone make none. A bomb goes before a link: 3 3 SJ SJ is a bomb and not 3 3
    // 4 4. In a link the two may follow a low ace but not a high one, which allows A A 2 2 3 3 and
    // rules out K K A A 2 2.
    const TypeCase cases[] = {
        {"", L::CT_INVALID, L::CT_INVALID},
        {"5", L::CT_SINGLE, L::CT_SINGLE},
        {"SJ", L::CT_SINGLE, L::CT_SINGLE},
        {"BJ", L::CT_SINGLE, L::CT_SINGLE},
        // pairs
        {"5 5", L::CT_DOUBLE, L::CT_DOUBLE},
        {"5 SJ", L::CT_DOUBLE, L::CT_DOUBLE},
        {"SJ SJ", L::CT_DOUBLE, L::CT_DOUBLE},
        {"BJ BJ", L::CT_DOUBLE, L::CT_DOUBLE},
        {"SJ BJ", L::CT_INVALID, L::CT_INVALID},
        {"5 6", L::CT_INVALID, L::CT_INVALID},
        // triples
        {"9 9 9", L::CT_THREE, L::CT_THREE},
        {"9 9 BJ", L::CT_THREE, L::CT_THREE},
        {"9 SJ BJ", L::CT_THREE, L::CT_THREE},
        {"9 9 8", L::CT_INVALID, L::CT_INVALID},
        {"9 8 SJ", L::CT_INVALID, L::CT_INVALID},
        {"SJ SJ BJ", L::CT_INVALID, L::CT_INVALID},
        {"SJ SJ SJ", L::CT_INVALID, L::CT_THREE},
        {"BJ BJ BJ", L::CT_INVALID, L::CT_THREE},
        // bombs, recognised before links
        {"5 5 5 5", L::CT_BOMB, L::CT_BOMB},
        {"3 3 SJ SJ", L::CT_BOMB, L::CT_BOMB},
        {"3 SJ SJ BJ", L::CT_BOMB, L::CT_BOMB},
        {"3 3 3 3 3 3", L::CT_BOMB, L::CT_BOMB},
        {"3 3 3 3 3 3 3", L::CT_INVALID, L::CT_BOMB},
        {"3 3 3 3 3 3 3 SJ", L::CT_INVALID, L::CT_BOMB},
        {"3 3 3 3 3 3 SJ BJ", L::CT_BOMB, L::CT_BOMB},
        {"3 3 3 3 3 3 SJ SJ BJ", L::CT_INVALID, L::CT_BOMB},
        {"SJ SJ BJ BJ", L::CT_INVALID, L::CT_INVALID},
        {"SJ SJ SJ SJ", L::CT_INVALID, L::CT_FOUR_SMALL_KING},
        {"BJ BJ BJ BJ", L::CT_INVALID, L::CT_FOUR_BIG_KING},
        {"SJ SJ SJ BJ", L::CT_INVALID, L::CT_INVALID},
        // single links: exactly five cards
        {"3 4 5 6 7", L::CT_SINGLE_LINK, L::CT_SINGLE_LINK},
        {"3 4 5 6 7 8", L::CT_INVALID, L::CT_INVALID},
        {"J Q K A 2", L::CT_INVALID, L::CT_INVALID},
        {"A 2 3 4 5", L::CT_SINGLE_LINK, L::CT_SINGLE_LINK},
        {"2 3 4 5 6", L::CT_SINGLE_LINK, L::CT_SINGLE_LINK},
        {"T J Q K A", L::CT_SINGLE_LINK, L::CT_SINGLE_LINK},
        {"3 4 5 6 SJ", L::CT_SINGLE_LINK, L::CT_SINGLE_LINK},
        {"3 4 SJ SJ BJ", L::CT_SINGLE_LINK, L::CT_SINGLE_LINK},
        {"3 4 5 6 9", L::CT_INVALID, L::CT_INVALID},
        // pair links
        {"3 3 4 4", L::CT_DOUBLE_LINK, L::CT_DOUBLE_LINK},
        {"K K A A", L::CT_DOUBLE_LINK, L::CT_DOUBLE_LINK},
        {"K K A A 2 2", L::CT_INVALID, L::CT_INVALID},
        {"A A 2 2 3 3", L::CT_DOUBLE_LINK, L::CT_DOUBLE_LINK},
        {"3 3 4 4 SJ BJ", L::CT_DOUBLE_LINK, L::CT_DOUBLE_LINK},
        {"3 3 4 SJ", L::CT_DOUBLE_LINK, L::CT_DOUBLE_LINK},
        {"3 3 5 5", L::CT_INVALID, L::CT_INVALID},
        // triple links
        {"3 3 3 4 4 4", L::CT_THREE_LINK, L::CT_THREE_LINK},
        {"Q Q Q K K K A A A", L::CT_THREE_LINK, L::CT_THREE_LINK},
        {"3 3 3 4 4 SJ", L::CT_THREE_LINK, L::CT_THREE_LINK},
        {"3 3 3 5 5 5", L::CT_INVALID, L::CT_INVALID},
        // triple pairs
        {"2 2 2 5 5", L::CT_THREE_PAIR, L::CT_THREE_PAIR},
        {"A A A 5 5", L::CT_THREE_PAIR, L::CT_THREE_PAIR},
        {"5 5 SJ 6 6", L::CT_THREE_PAIR, L::CT_THREE_PAIR},
        {"3 3 4 SJ BJ", L::CT_THREE_PAIR, L::CT_THREE_PAIR},
        {"3 3 3 4 4 4 6 6 7 7", L::CT_THREE_PAIR, L::CT_THREE_PAIR},
        {"3 3 3 4 4 5 5 5 6 6", L::CT_INVALID, L::CT_INVALID},
        {"3 3 3 4 4 4 3 3 4 4", L::CT_INVALID, L::CT_INVALID},
        {"3 3 3 4 4 SJ 6 6 7 7", L::CT_THREE_PAIR, L::CT_THREE_PAIR},
        // the pair run is sought in one pass and misses 7 8 9 here
        {"3 3 3 4 4 4 5 5 7 8 9 SJ SJ BJ BJ", L::CT_INVALID, L::CT_INVALID},
        // jokers alone in the six-player game
        {"SJ SJ SJ BJ BJ", L::CT_INVALID, L::CT_THREE_PAIR},
        {"SJ SJ SJ SJ BJ", L::CT_INVALID, L::CT_THREE_PAIR},
        {"SJ SJ SJ BJ BJ BJ", L::CT_INVALID, L::CT_INVALID},
        // one natural card with all eight jokers is a triple link, not a bomb
        {"7 SJ SJ SJ SJ BJ BJ BJ BJ", kNoFourPlayerHand, L::CT_THREE_LINK},
    };
    CDJTGameLogic4P four;
    CDJTGameLogic6P six;
    for (const auto& c : cases) {
        const Cards cards = Parse(c.cards);
        // The row with this marker needs eight jokers, so it is asked of the six-player logic
        // alone; without the test the marker would be compared as if it were a type.
        if (c.four != kNoFourPlayerHand) {
            const Cards sorted = Sorted(four, cards);
            EXPECT_EQ(four.GetCardType(sorted.data(), N(sorted)), c.four) << "4P " << c.cards;
        }
        const Cards sorted = Sorted(six, cards);
        EXPECT_EQ(six.GetCardType(sorted.data(), N(sorted)), c.six) << "6P " << c.cards;
    }
}

TEST(DjtCardType, InputThatIsNoHandIsNoPlay) {
    CDJTGameLogic4P four;
    // 0x5E shares its low half with the small joker but is no card, and that one byte spoils the
    // two fives beside it.
    const Cards badByte = {0x05, 0x15, 0x5E};
    EXPECT_EQ(four.GetCardType(badByte.data(), 3), L::CT_INVALID);
    const Cards empty = {0x00};
    EXPECT_EQ(four.GetCardType(empty.data(), 1), L::CT_INVALID);
    // A null list has to be refused before the count of 4 leads to a read.
    EXPECT_EQ(four.GetCardType(nullptr, 4), L::CT_INVALID);
    // One card over the four-player hand of 27: such a list has no type, no readings and a link
    // value of 0, although its cards are all equal.
    const Cards many(28, 0x05);
    EXPECT_EQ(four.GetCardType(many.data(), N(many)), L::CT_INVALID);
    uint8_t types[4] = {9, 9, 9, 9};
    EXPECT_EQ(four.CheckCardTypeVariety(many.data(), N(many), types), 0);
    EXPECT_FALSE(four.CheckCardTypeValidity(many.data(), N(many), L::CT_BOMB));
    EXPECT_EQ(four.CalcMaxValueForLink(many.data(), N(many), 1), 0);
}

TEST(DjtCardType, ReadingsOfAmbiguousSelections) {
    struct Case {
        const char* cards;
        std::vector<uint8_t> readings;
    };
    // Three jokers fill 3 4 SJ SJ BJ up to five ranks in a row, or to a triple and a pair such as
    // 4 4 4 3 3. In the same way 3 3 4 4 SJ BJ is three pairs or two triples.
    const Case cases[] = {
        {"3 4 SJ SJ BJ", {L::CT_SINGLE_LINK, L::CT_THREE_PAIR}},
        {"3 3 4 4 SJ BJ", {L::CT_DOUBLE_LINK, L::CT_THREE_LINK}},
        {"3 3 SJ BJ", {L::CT_BOMB}},   // four cards: the recogniser's reading only
        {"3 3 3 SJ BJ", {L::CT_BOMB}}, // a bomb has no other reading
        {"5 5", {L::CT_DOUBLE}},
        {"3 4 5 6 7", {L::CT_SINGLE_LINK}}, // no joker
        {"3 4 8 9 SJ", {}},
        {"3 5", {}},
        {"", {}},
    };
    CDJTGameLogic4P four;
    for (const auto& c : cases) {
        const Cards sorted = Sorted(four, Parse(c.cards));
        uint8_t types[4] = {};
        const uint8_t n = four.CheckCardTypeVariety(sorted.data(), N(sorted), types);
        // Compares the filled part in order, so the single link has to come before the triple pair
        // and the double link before the triple link.
        EXPECT_EQ(std::vector<uint8_t>(types, types + n), c.readings) << c.cards;
    }
    const Case sixPlayers[] = {
        {"SJ SJ SJ BJ BJ", {L::CT_THREE_PAIR}},
        {"7 SJ SJ SJ SJ BJ BJ BJ BJ", {L::CT_THREE_LINK}},
        {"SJ SJ SJ SJ", {L::CT_FOUR_SMALL_KING}},
        {"3 4 SJ SJ BJ", {L::CT_SINGLE_LINK, L::CT_THREE_PAIR}},
    };
    CDJTGameLogic6P six;
    for (const auto& c : sixPlayers) {
        const Cards sorted = Sorted(six, Parse(c.cards));
        uint8_t types[4] = {};
        const uint8_t n = six.CheckCardTypeVariety(sorted.data(), N(sorted), types);
        EXPECT_EQ(std::vector<uint8_t>(types, types + n), c.readings) << "6P " << c.cards;
    }
}

TEST(DjtCardType, ValidityOfAChosenReading) {
    struct Case {
        const char* cards;
        uint8_t type;
        bool four;
        bool six;
    };
    // Validity asks about one reading and ignores precedence. 3 3 SJ BJ can be no triple link, as
    // four cards do not split into threes, and 3 3 4 SJ BJ no single link, as a straight takes a
    // rank once.
    const Case cases[] = {
        {"5", L::CT_SINGLE, true, true},
        {"5 5", L::CT_SINGLE, false, false},
        {"3 3 SJ BJ", L::CT_DOUBLE_LINK, true, true}, // a bomb by precedence, valid as a pair link too
        {"3 3 SJ BJ", L::CT_BOMB, true, true},
        {"3 3 SJ BJ", L::CT_THREE_LINK, false, false},
        {"3 3 3 3 3 3 SJ SJ BJ", L::CT_BOMB, true, true}, // one card more than the recogniser takes
        {"3 3 3 3 3 3 3 SJ BJ", L::CT_BOMB, false, true},
        {"3 4 SJ SJ BJ", L::CT_THREE_PAIR, true, true},
        {"3 4 SJ SJ BJ", L::CT_SINGLE_LINK, true, true},
        {"3 3 4 SJ BJ", L::CT_SINGLE_LINK, false, false},
        {"3 3 4 4 5 5", L::CT_DOUBLE_LINK, true, true},
        {"3 3 4 4 5 5", L::CT_THREE_LINK, false, false},
        {"SJ SJ SJ SJ", L::CT_FOUR_SMALL_KING, false, true},
        {"SJ SJ SJ SJ", L::CT_FOUR_BIG_KING, false, false},
        {"BJ BJ BJ BJ", L::CT_FOUR_BIG_KING, false, true},
        {"5 5", 11, false, false},
    };
    CDJTGameLogic4P four;
    CDJTGameLogic6P six;
    for (const auto& c : cases) {
        const Cards s4 = Sorted(four, Parse(c.cards));
        EXPECT_EQ(four.CheckCardTypeValidity(s4.data(), N(s4), c.type), c.four) << "4P " << c.cards;
        const Cards s6 = Sorted(six, Parse(c.cards));
        EXPECT_EQ(six.CheckCardTypeValidity(s6.data(), N(s6), c.type), c.six) << "6P " << c.cards;
    }
}

TEST(DjtCardValue, LinksAndTriplePairs) {
    struct Case {
        const char* cards;
        uint8_t groupSize; // 0: triple pair
        // Top rank of the link, or of the triples in a triple pair, with a high ace as 14; 0 when
        // the cards do not form the shape.
        uint8_t value;
    };
    // Jokers go where they raise the value: SJ 4 5 6 7 is 8, with the joker above the seven, and 9
    // 3 3 SJ BJ gives both to the nine. A two counts as 15 in a lone triple, but in a run it sits
    // on a low ace, so A A A 2 2 2 with its pairs is worth 2.
    const Case cases[] = {
        {"3 4 5 6 SJ", 1, 7},
        {"SJ 4 5 6 7", 1, 8},
        {"T J Q K SJ", 1, 14},
        {"A 2 3 4 SJ", 1, 5},
        {"A 2 3 4 5", 1, 5},
        {"2 3 4 5 6", 1, 6},
        {"T J Q K A", 1, 14},
        {"2 2 SJ BJ", 2, 3},
        {"K K A A", 2, 14},
        {"A A 2 2", 2, 2},
        {"A A 2 2 3 3", 2, 3},
        {"A A A 2 2 2", 3, 2},
        {"3 4 5 6 7 8", 1, 0},
        {"3 3 4", 2, 0},
        {"", 1, 0},
        // every rank: a natural two keeps the ace low
        {"A A 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 T T J J Q Q K K", 2, 13},
        {"2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 T T J J Q Q K K SJ BJ", 2, 13},
        {"2 2 2 5 5", 0, 15},
        {"A A A 5 5", 0, 14},
        {"5 5 SJ 6 6", 0, 6},
        {"5 5 SJ 3 3", 0, 5},
        {"9 3 3 SJ BJ", 0, 9},
        {"9 9 SJ SJ BJ", 0, 9},
        {"3 3 3 4 4 4 6 6 7 7", 0, 4},
        {"A A A 2 2 2 6 6 7 7", 0, 2},
        {"K K K A A A 2 2 3 3", 0, 14},
        {"3 3 3 4 4 5 5", 0, 0},
        {"", 0, 0},
    };
    CDJTGameLogic4P four;
    for (const auto& c : cases) {
        const Cards sorted = Sorted(four, Parse(c.cards));
        const uint8_t value = c.groupSize == 0
                                  ? four.CalcMaxValueForTriplePair(sorted.data(), N(sorted))
                                  : four.CalcMaxValueForLink(sorted.data(), N(sorted), c.groupSize);
        EXPECT_EQ(value, c.value) << c.cards;
    }
}

TEST(DjtDistribution, GroupsByRankInInputOrder) {
    CDJTGameLogic4P four;
    const Cards sorted = Sorted(four, Parse("BJ SJ SJ 2 2 2 K 9 9 3 3 3 3 3 3 3"));
    tagCardDistrDJT4P d;
    four.DistributeCardData(sorted.data(), N(sorted), d, true);
    // Index i counts the groups of i + 1 cards, so index 0 stands for the singles and index 6 for
    // groups of seven.
    EXPECT_EQ(d.blockCount[0], 2); // BJ, K
    EXPECT_EQ(d.blockCount[1], 2); // SJ SJ, 9 9
    EXPECT_EQ(d.blockCount[2], 1); // 2 2 2
    EXPECT_EQ(d.blockCount[6], 0); // the seven threes are not recorded
    // Groups of one size lie back to back in the order of the input, so the two pairs take four
    // bytes.
    EXPECT_EQ(Text(d.blockCards[0], 2), "BJ K");
    EXPECT_EQ(Text(d.blockCards[1], 4), "SJ SJ 9 9");
    EXPECT_EQ(d.smallJokerCount, 2);
    EXPECT_EQ(d.bigJokerCount, 1);

    CDJTGameLogic6P six;
    tagCardDistrDJT6P d6;
    const Cards s6 = Sorted(six, Parse("3 3 3 3 3 3 3 SJ"));
    six.DistributeCardData(s6.data(), N(s6), d6, false);
    // The six-player record keeps a group of seven, which the four-player one leaves out.
    EXPECT_EQ(d6.blockCount[6], 1);
    EXPECT_EQ(d6.smallJokerCount, 0); // jokers listed only when asked

    // The triple-pair tests read the record.
    const Cards tp = Sorted(four, Parse("3 3 3 4 4 4 6 6 7 7"));
    // d still holds the hand from above, so these checks also need the call to replace the old
    // record: groups left from sixteen cards would spoil the ten new ones.
    four.DistributeCardData(tp.data(), N(tp), d, true);
    EXPECT_TRUE(four.CheckTypeTriplePairNoJoker(N(tp), d));
    // The two checks do not overlap: ten natural cards that pass the first fail the second, and 5
    // 5 SJ 6 6 goes the other way round, so covering both kinds of hand takes both calls.
    EXPECT_FALSE(four.CheckTypeTriplePairWithJoker(N(tp), d));
    const Cards tpj = Sorted(four, Parse("5 5 SJ 6 6"));
    four.DistributeCardData(tpj.data(), N(tpj), d, true);
    EXPECT_FALSE(four.CheckTypeTriplePairNoJoker(N(tpj), d));
    EXPECT_TRUE(four.CheckTypeTriplePairWithJoker(N(tpj), d));
}

TEST(DjtLinkTests, WithAndWithoutJokers) {
    CDJTGameLogic4P four;
    const Cards natural = Sorted(four, Parse("3 3 4 4 5 5"));
    EXPECT_TRUE(four.CheckTypeLinkNoJoker(natural.data(), N(natural), 2));
    // Six cards make two triples by count, but in sorted order they are 5 5 4 and 4 3 3, neither
    // of one rank.
    EXPECT_FALSE(four.CheckTypeLinkNoJoker(natural.data(), N(natural), 3));
    const Cards wild = Sorted(four, Parse("3 3 5 5 SJ BJ"));
    EXPECT_FALSE(four.CheckTypeLinkNoJoker(wild.data(), N(wild), 2));
    // The jokers have to become 4 4, the pair missing between the threes and the fives.
    EXPECT_TRUE(four.CheckTypeLinkWithJoker(wild.data(), N(wild), 2, 2));
    EXPECT_FALSE(four.CheckTypeLinkWithJoker(wild.data(), N(wild), 4, 2));
}

} // namespace
