// Card types and bomb measures of the eight rule sets.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include <gtest/gtest.h>

using namespace sktest;
using T = SKGameLogic;

namespace {

// Checks which play type GetCardType gives a set of cards under a named rule set, and which bomb
// measures come with it. Each table row holds its cards as text; CheckTypes builds the rule set,
// parses and sorts the cards, and holds both overloads of GetCardType against the row. The tables
// are split by how jokers act and by which links and combinations a rule set knows. The last test
// leaves the tables aside and feeds raw bytes and counts that must be refused under every name in
// kAllRuleSets.
struct TypeCase {
    const char* rules;
    const char* cards;
    uint8_t type;
    // Zero by default, so a row that leaves the measures out demands that they come back as zero;
    // it does not skip them. In the rows below a plain bomb's level is its card count, up to the
    // cap of 8 in ShengZhou and XinChang, and a bomb link's level is width plus length.
    uint8_t level = 0;
    // Cards per value, with the number of neighbouring values in length. Rows give both for bomb
    // links alone, so a plain bomb or a king bomb must report 0 for each.
    uint8_t width = 0;
    uint8_t length = 0;
};

void CheckTypes(const TypeCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const TypeCase& c = cases[i];
        const auto logic = RuleSet(c.rules);
        // Rows may name their cards in any order, such as a joker in the gap it fills; the sort
        // here means that order plays no part in the result.
        const Cards cards = Sorted(Parse(c.cards));
        // Filled with nines so that a call which leaves elem untouched is caught: a pair must
        // overwrite them with 0, 0, 0, and a plain bomb of four with 4, 0, 0.
        tagBombElemSK elem{9, 9, 9};
        EXPECT_EQ(logic->GetCardType(cards.data(), N(cards), elem), c.type) << c.rules << ": " << c.cards;
        // The overload without measures has to agree with the one above, as callers that need just
        // the type use it.
        EXPECT_EQ(logic->GetCardType(cards.data(), N(cards)), c.type) << c.rules << ": " << c.cards;
        EXPECT_EQ(elem.level, c.level) << c.rules << ": " << c.cards;
        EXPECT_EQ(elem.width, c.width) << c.rules << ": " << c.cards;
        EXPECT_EQ(elem.length, c.length) << c.rules << ": " << c.cards;
    }
}

// Here the big joker stands in for a missing card while the small joker keeps its own value: BJ 5
// 5 is a triple, SJ 5 5 is nothing. A wild joker counts towards the size of a bomb, so BJ 9 9 9
// has level 4. Three or four jokers are king bombs, not a triple or a bomb of equal cards. Single
// links run up to the A at most and do not wrap, so J Q K A 2 and Q K A BJ 3 fail.
TEST(SKCardTypes, BigJokerWildInModeOne) {
    const TypeCase cases[] = {
        {"LiShui", "", T::kTypeInvalid},
        {"LiShui", "SJ", T::kTypeSingle},
        {"LiShui", "BJ SJ", T::kTypePair},
        {"LiShui", "SJ SJ", T::kTypePair},
        {"LiShui", "SJ 9", T::kTypeInvalid},
        {"LiShui", "BJ 9", T::kTypePair},
        {"LiShui", "BJ BJ", T::kTypePair},
        {"LiShui", "BJ BJ SJ", T::kTypeThreeKings, 6},
        {"LiShui", "BJ SJ SJ", T::kTypeThreeKings, 6},
        {"LiShui", "BJ BJ SJ SJ", T::kTypeFourKings, 7},
        {"LiShui", "2 2 2", T::kTypeTriple},
        {"LiShui", "BJ 5 5", T::kTypeTriple},
        {"LiShui", "BJ BJ 5", T::kTypeTriple},
        {"LiShui", "BJ SJ 5", T::kTypeInvalid},
        {"LiShui", "SJ 5 5", T::kTypeInvalid},
        {"LiShui", "2 2 2 2", T::kTypeBomb, 4},
        {"LiShui", "9 9 9 9 9 9", T::kTypeBomb, 6},
        {"LiShui", "9 9 9 9 9 9 9 9 BJ BJ", T::kTypeBomb, 10},
        {"LiShui", "BJ 9 9 9", T::kTypeBomb, 4},
        {"LiShui", "BJ SJ 9 9", T::kTypeInvalid},
        {"LiShui", "3 4 5 6 7", T::kTypeSingleLink},
        {"LiShui", "T J Q K A", T::kTypeSingleLink},
        {"LiShui", "J Q K A 2", T::kTypeInvalid},
        {"LiShui", "3 4 BJ 6 7", T::kTypeSingleLink},
        {"LiShui", "T J Q K BJ", T::kTypeSingleLink},
        {"LiShui", "T J Q K SJ", T::kTypeInvalid},
        {"LiShui", "Q K A BJ 3", T::kTypeInvalid},
        {"LiShui", "3 4 5 6 SJ", T::kTypeInvalid},
        // A small joker is no wild card here: it cannot fill the link J..A and a ten.
        {"LiShui", "J Q K A SJ BJ", T::kTypeInvalid},
        {"LiShui", "3 3 4 4 5 5", T::kTypePairLink},
        {"LiShui", "3 3 4 4", T::kTypeInvalid},
        {"LiShui", "3 3 4 BJ 5 5", T::kTypePairLink},
        {"LiShui", "3 3 3 4 4 4", T::kTypeInvalid},
        {"LiShui", "3 3 3 4 4 4 5 5 5", T::kTypeTripleLink},
        {"LiShui", "3 3 3 4 4 4 5 5 BJ", T::kTypeTripleLink},
        {"LiShui", "3 3 3 4 4 5", T::kTypeInvalid},
        {"LiShui", "3 3 3 4 4", T::kTypeInvalid},
        {"LongYou", "BJ SJ", T::kTypePair},
        {"LongYou", "BJ BJ SJ", T::kTypeThreeKings, 6},
    };
    // The table reaches CheckTypes as a plain pointer, so its row count has to be taken here,
    // where the array type is still known.
    CheckTypes(cases, std::size(cases));
}

// Level is width plus length and the lowest accepted here is 7: four fives with four sixes would
// make 6 and fail, while five of each make 5 + 2. In the row of five queens, four kings, five aces
// and BJ, the joker becomes the fifth king, which gives width 5, length 3 and level 8. Rule sets
// differ on two values: LongYou refuses five fives with five sixes, TwoLongYou accepts them.
// ShengZhou and XinChang refuse the links tried on them.
TEST(SKCardTypes, BombLinks) {
    const TypeCase cases[] = {
        {"LiShui", "5 5 5 5 5 6 6 6 6 6", T::kTypeBombLink, 7, 5, 2},
        {"LiShui", "5 5 5 5 6 6 6 6", T::kTypeInvalid},
        {"LiShui", "5 5 5 5 6 6 6 6 7 7 7 7", T::kTypeBombLink, 7, 4, 3},
        {"LiShui", "A A A A 2 2 2 2 3 3 3 3", T::kTypeBombLink, 7, 4, 3},
        {"LiShui", "K K K K A A A A 2 2 2 2", T::kTypeInvalid},
        {"LiShui", "Q Q Q Q K K K K A A A A", T::kTypeInvalid},
        {"LiShui", "Q Q Q Q Q K K K K A A A A A BJ", T::kTypeBombLink, 8, 5, 3},
        {"LiShui", "Q Q Q Q K K K K A A A BJ", T::kTypeBombLink, 7, 4, 3},
        {"LiShui", "5 5 5 5 5 6 6 6 6 BJ", T::kTypeBombLink, 7, 5, 2},
        {"LiShui", "5 5 5 5 5 6 6 6 6 SJ", T::kTypeInvalid},
        {"LiShui", "5 5 5 5 6 6 6 6 8 8 8 8", T::kTypeInvalid},
        // Through A and 2 with a big joker no card may remain above the walked run, in every rule set
        // (K-A-2 is no bomb link); LiShui asks besides that the cards split evenly over the faces they hold.
        {"LiShui", "A A A A 2 2 2 2 3 3 3 BJ", T::kTypeBombLink, 7, 4, 3},
        {"LiShui", "A A A A 2 2 2 2 3 3 3 BJ 5 5 5 5", T::kTypeInvalid},
        {"LiShui", "A A A A 2 2 2 2 3 3 3 BJ 5 5 5", T::kTypeInvalid},
        {"LiShui", "K K K K A A A A 2 2 2 BJ", T::kTypeInvalid},
        {"TwoLiShui", "K K K K A A A A 2 2 2 BJ", T::kTypeInvalid},
        {"TwoLiShui", "K K K K A A A A 2 2 2 SJ", T::kTypeInvalid},
        {"LongYou", "K K K K A A A A 2 2 2 BJ", T::kTypeInvalid},
        // Not read through A and 2, as it holds J, Q and K: the jokers fill the tens below, as in TwoLongYou.
        {"TwoLiShui", "J J J J Q Q Q Q K K K K A A A A SJ SJ BJ BJ", T::kTypeBombLink, 9, 4, 5},
        {"LongYou", "A A A A 2 2 2 2 3 3 3 BJ", T::kTypeBombLink, 7, 4, 3},
        {"LongYou", "A A A A 2 2 2 2 3 3 3 BJ 5 5 5 5", T::kTypeInvalid},
        {"LongYou", "5 5 5 5 5 6 6 6 6 6", T::kTypeInvalid},
        {"LongYou", "5 5 5 5 6 6 6 6 7 7 7 7", T::kTypeBombLink, 7, 4, 3},
        {"QuZhou", "5 5 5 5 6 6 6 6 7 7 7 7", T::kTypeBombLink, 7, 4, 3},
        {"LongYou", "5 5 5 5 5 6 6 6 6 6 BJ BJ", T::kTypeInvalid},
        {"LongYou", "9 9 9 9 9 9 9 9 BJ BJ", T::kTypeBomb, 10},
        {"TwoLongYou", "5 5 5 5 5 6 6 6 6 6", T::kTypeBombLink, 7, 5, 2},
        {"TwoLiShui", "5 5 5 5 5 6 6 6 6 SJ", T::kTypeBombLink, 7, 5, 2},
        {"TwoLongYou", "5 5 5 5 5 6 6 6 6 SJ", T::kTypeBombLink, 7, 5, 2},
        // The jokers stand for four queens below the run that reached the A.
        {"TwoLongYou", "K K K K A A A A SJ SJ BJ BJ", T::kTypeBombLink, 7, 4, 3},
        // After four values walked up to the A, the spare jokers keep filling values below: ten to A.
        {"TwoLongYou", "J J J J Q Q Q Q K K K K A A A A SJ SJ BJ BJ", T::kTypeBombLink, 9, 4, 5},
        {"TwoLiShui", "9 9 9 9 9 9 9 9 SJ BJ BJ", T::kTypeBomb, 11},
        {"TwoLiShui", "9 9 9 9 9 9 9 9 SJ SJ BJ BJ", T::kTypeBomb, 12},
        {"TwoLongYou", "9 9 9 9 9 9 9 9 SJ SJ BJ BJ", T::kTypeBomb, 12},
        {"ShengZhou", "5 5 5 5 5 6 6 6 6 6", T::kTypeInvalid},
        {"XinChang", "5 5 5 5 6 6 6 6 7 7 7 7", T::kTypeInvalid},
    };
    CheckTypes(cases, std::size(cases));
}

// Both jokers stand in for other cards here, so SJ BJ 3 3 is a bomb of level 4 and 6 6 7 7 8 SJ
// gets its second eight. Jokers alone are still read as kings: three make level 6 and four make
// level 7. One small with one big joker is where these rule sets part, being a pair in TwoLiShui
// but no play in TwoLongYou or TwoQuZhou. The LiShui rows are there for contrast.
TEST(SKCardTypes, BothJokersWildInModeTwo) {
    const TypeCase cases[] = {
        {"TwoLiShui", "BJ SJ", T::kTypePair},
        {"TwoLongYou", "BJ SJ", T::kTypeInvalid},
        {"TwoQuZhou", "BJ SJ", T::kTypeInvalid},
        {"TwoLiShui", "SJ 5", T::kTypePair},
        {"TwoLongYou", "SJ 5", T::kTypePair},
        {"TwoQuZhou", "SJ 5", T::kTypePair},
        {"LiShui", "SJ 5", T::kTypeInvalid},
        {"TwoLiShui", "SJ 5 5", T::kTypeTriple},
        {"TwoLiShui", "SJ BJ 5", T::kTypeTriple},
        {"TwoLiShui", "SJ BJ 3 3", T::kTypeBomb, 4},
        {"TwoLongYou", "SJ SJ BJ 9", T::kTypeBomb, 4},
        {"TwoLiShui", "SJ SJ BJ", T::kTypeThreeKings, 6},
        {"TwoLongYou", "SJ BJ BJ", T::kTypeThreeKings, 6},
        {"TwoLiShui", "SJ SJ BJ BJ", T::kTypeFourKings, 7},
        {"TwoLiShui", "3 4 5 6 SJ", T::kTypeSingleLink},
        {"LiShui", "3 4 5 6 SJ", T::kTypeInvalid},
        {"TwoLongYou", "6 6 7 7 8 SJ", T::kTypePairLink},
    };
    CheckTypes(cases, std::size(cases));
}

// A joker that could complete either reading goes to the bomb first: 3 3 3 BJ SJ is five threes,
// not threes with a pair. With 3 3 4 4 SJ no bomb is possible, so the joker turns one pair into
// the triple. Bomb levels stop at 8, so eight nines with SJ and BJ measure 8 and not 10. Four
// kings have level 8 in ShengZhou but 7 in XinChang, and three jokers are no king bomb in
// ShengZhou. Two triples are enough for a triple link there, where LiShui needs three.
TEST(SKCardTypes, TriplePairTowns) {
    const TypeCase cases[] = {
        {"ShengZhou", "BJ SJ", T::kTypeInvalid},
        {"ShengZhou", "SJ 9", T::kTypePair},
        {"ShengZhou", "SJ SJ", T::kTypePair},
        {"ShengZhou", "SJ SJ BJ", T::kTypeInvalid},
        {"ShengZhou", "SJ BJ 5", T::kTypeTriple},
        {"ShengZhou", "3 3 3 4 4", T::kTypeTriplePair},
        {"ShengZhou", "3 3 4 4 SJ", T::kTypeTriplePair},
        {"ShengZhou", "3 3 3 4 BJ", T::kTypeTriplePair},
        {"ShengZhou", "3 3 3 BJ SJ", T::kTypeBomb, 5},
        {"ShengZhou", "3 3 3 3 BJ", T::kTypeBomb, 5},
        // Two equal jokers beside a triple are wild cards completing it, not the pair of a triple pair.
        {"ShengZhou", "3 3 3 SJ SJ", T::kTypeBomb, 5},
        {"XinChang", "5 5 5 BJ BJ", T::kTypeBomb, 5},
        {"ShengZhou", "3 3 3 4 5", T::kTypeInvalid},
        {"ShengZhou", "5 5 5 6 6 6", T::kTypeTripleLink},
        {"ShengZhou", "5 5 5 6 6 SJ", T::kTypeTripleLink},
        {"ShengZhou", "5 5 6 6 7 SJ", T::kTypePairLink},
        {"ShengZhou", "3 4 5 6 7", T::kTypeInvalid},
        {"ShengZhou", "SJ SJ BJ BJ", T::kTypeFourKings, 8},
        {"XinChang", "SJ SJ BJ BJ", T::kTypeFourKings, 7},
        {"ShengZhou", "9 9 9 9 9 9 9 9 SJ BJ", T::kTypeBomb, 8},
        {"ShengZhou", "T T T T T T T T", T::kTypeBomb, 8},
        {"XinChang", "9 9 9 9 9 9 9 9 SJ", T::kTypeBomb, 8},
        {"XinChang", "9 9 9 9 9 9 9", T::kTypeBomb, 7},
        {"LiShui", "3 3 3 4 4", T::kTypeInvalid},
    };
    CheckTypes(cases, std::size(cases));
}

// Bytes that are no card of the deck, empty slots and counts beyond a hand never form a play.
TEST(SKCardTypes, OutsideTheDeckIsInvalid) {
    // The refusal must not depend on the town, so the same bytes go through each rule set in the
    // list.
    for (const char* name : kAllRuleSets) {
        const auto logic = RuleSet(name);
        // The high four bits of a card are its colour and the low four its face. 0x0E lies past
        // the king 0x0D, 0x10 has face 0, and 0x45 and 0x5F have joker-range colours without being
        // jokers. Some are repeated on purpose: two 0x45 or three 0x10 would pass for a pair or a
        // triple if equality were all that counted.
        const Cards cases[] = {
            {0x00}, {0x05, 0x00}, {0x0E}, {0x45, 0x45}, {0x5F}, {0x10, 0x10, 0x10}, {0x4E, 0x3F},
        };
        for (const Cards& cards : cases)
            EXPECT_EQ(logic->GetCardType(cards.data(), N(cards)), T::kTypeInvalid)
                << name << " " << int(cards[0]);
        // One card more than the 27 that a hand can hold. The cards are all equal, so without the
        // limit on the count they would look like a huge bomb.
        Cards big(28, 0x05);
        EXPECT_EQ(logic->GetCardType(big.data(), 28), T::kTypeInvalid) << name;
        // A null list with a count above zero has to be turned down before the first card is read.
        EXPECT_EQ(logic->GetCardType(nullptr, 3), T::kTypeInvalid) << name;
    }
}

} // namespace
