// The DoubleBuckle rules base and its rule sets without wild jokers: types, comparison, hint list, removal
// and swipe completion, with seeded properties of the comparison and the hint list.
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"
#include "tests/games/climbing_doublebuckle/db_test_helpers.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace dbtest;
using T = DoubleBuckleGameLogic;

namespace {

// Links need at least five values of singles, or three of pairs or triples, and run up to the A: T
// J Q K A counts, while J Q K A 2 and A 2 3 4 5 do not. Jokers of different kinds neither pair up
// nor make a triple here; four of them form their own type only as two of each.
TEST(DoubleBuckleRules, CardTypes) {
    DoubleBuckleLogic1NoJoker logic;
    const struct {
        const char* cards;
        uint8_t type;
    } cases[] = {
        {"", T::kTypeInvalid},
        {"BJ", T::kTypeSingle},
        {"SJ SJ", T::kTypePair},
        {"BJ BJ", T::kTypePair},
        {"BJ SJ", T::kTypeInvalid},
        {"BJ 9", T::kTypeInvalid},
        {"9 9 9", T::kTypeTriple},
        {"2 2 2 2", T::kTypeBomb},
        {"9 9 9 9 9 9 9 9", T::kTypeBomb},
        {"BJ BJ SJ SJ", T::kTypeFourKings},
        {"BJ BJ SJ", T::kTypeInvalid},
        {"3 4 5 6 7", T::kTypeSingleLink},
        {"T J Q K A", T::kTypeSingleLink},
        {"J Q K A 2", T::kTypeInvalid},
        {"A 2 3 4 5", T::kTypeInvalid},
        {"3 4 5 6", T::kTypeInvalid},
        {"3 3 4 4", T::kTypeInvalid},
        {"3 3 4 4 5 5", T::kTypePairLink},
        {"3 3 3 4 4 4", T::kTypeInvalid},
        {"3 3 3 4 4 4 5 5 5", T::kTypeTripleLink},
        {"3 4 5 5 6 7", T::kTypeInvalid},
        {"3 3 3 4 4", T::kTypeInvalid},
        {"9 9 9 9 8", T::kTypeInvalid},
    };
    for (const auto& c : cases) {
        // The table is written in reading order, so each row is sorted before the type query.
        const Cards cards = Sorted(Parse(c.cards));
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards)), c.type) << c.cards;
    }
    // A zero is the empty slot that RemoveCardList leaves behind. The five beside it would be a
    // valid single alone, so the hole has to spoil the whole list.
    const Cards holed{0x05, 0x00};
    EXPECT_EQ(logic.GetCardType(holed.data(), 2), T::kTypeInvalid);
    // Twenty-eight fives would pass as one huge bomb if only the values were looked at; the count
    // alone rules them out.
    const Cards big(28, 0x05);
    EXPECT_EQ(logic.GetCardType(big.data(), 28), T::kTypeInvalid);
}

// Among bombs the size counts before the value: five 3s beat four As, and the four kings beat even
// eight 8s. Links compare only at equal length, so 4 to 9 does not beat 3 to 7, though a bomb
// beats either.
TEST(DoubleBuckleRules, Compare) {
    DoubleBuckleLogic1NoJoker logic;
    const struct {
        const char* first;
        const char* next;
        bool beats;
    } cases[] = {
        {"8 8 8 8 8 8 8 8", "BJ BJ SJ SJ", true},
        {"BJ BJ SJ SJ", "8 8 8 8 8 8 8 8", false},
        {"A A", "SJ SJ", true},
        {"SJ SJ", "A A", false},
        {"9", "T", true},
        {"T", "9", false},
        {"9", "9 9 9 9", true},
        {"9 9", "T T T", false},
        {"A A A A", "3 3 3 3 3", true},
        {"3 3 3 3 3", "A A A A", false},
        {"9 9 9 9", "T T T T", true},
        {"T T T T", "9 9 9 9", false},
        {"3 4 5 6 7", "4 5 6 7 8 9", false},
        {"3 4 5 6 7 8", "4 5 6 7 8", false},
        {"3 4 5 6 7", "4 5 6 7 8", true},
        {"3 4 5 6 7 8", "3 3 3 3", true},
        {"3 4 5 6 7", "4 4 5 5 6 6", false},
        {"3 3 4 4 5 5", "4 4 5 5 6 6", true},
        {"9 9", "BJ SJ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Beats(logic, c.first, c.next), c.beats) << c.next << " against " << c.first;
    }
}

// The order of the hints is part of the expectation. Against a 9, the lone K comes before the T
// taken from a pair and the J from a triple, and the four Qs are offered only as a bomb. Leading
// with 3 3 4 4 5 5, the whole hand is listed first and again as a pair link, so duplicates stay
// in.
TEST(DoubleBuckleRules, HintList) {
    DoubleBuckleLogic1NoJoker raroRuz;
    DoubleBuckleLogic5NoJoker rediZovu;
    const struct {
        const char* hand;
        const char* turn;
        std::vector<std::string> expected;
    } cases[] = {
        {"8 K T T J J J Q Q Q Q", "9", S({"K", "T", "J", "Q Q Q Q"})},
        {"3 3 4 4 5 5", "", S({"3 3 4 4 5 5", "3 3", "4 4", "5 5", "3 3 4 4 5 5"})},
        {"3 4 5 6 7 8 BJ BJ SJ SJ", "",
         S({"3", "4", "5", "6", "7", "8", "SJ SJ", "BJ BJ", "3 4 5 6 7", "4 5 6 7 8", "BJ BJ SJ SJ"})},
        {"5 6 7 8 9 T", "3 4 5 6 7", S({"5 6 7 8 9", "6 7 8 9 T"})},
        {"9 9 9 9 T T T T T 3 3 3 3", "9 9 9 9", S({"T T T T T"})},
        {"9 9 9 9 BJ BJ SJ SJ", "BJ BJ SJ SJ", S({})},
        {"9 9 9", "5 5 5 5", S({})},
        {"A A A A 5 5 5 5 5 BJ BJ SJ SJ", "K K K K K", S({"BJ BJ SJ SJ"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hints(raroRuz, c.hand, c.turn), c.expected) << c.hand << " against " << c.turn;
        EXPECT_EQ(Hints(rediZovu, c.hand, c.turn), c.expected) << c.hand << " against " << c.turn;
    }
    tagSearchCardDoubleBuckle untouched;
    // The fill pattern shows any write: an empty hand returns 0 and leaves searchCount as it was,
    // so a caller must go by the returned count.
    std::memset(&untouched, 0x5A, sizeof(untouched));
    const Cards hand = Parse("3 4");
    EXPECT_EQ(raroRuz.SearchOutCard(hand.data(), 0, nullptr, 0, &untouched), 0);
    EXPECT_EQ(untouched.searchCount, 0x5A);
    EXPECT_EQ(raroRuz.SearchOutCard(hand.data(), 2, nullptr, 0, nullptr), 0);
}

TEST(DoubleBuckleRules, RemoveCardList) {
    Cards hand = Parse("9a 9a 5b");
    const Cards nine{0x09};
    EXPECT_TRUE(T::RemoveCardList(nine.data(), 1, hand.data(), N(hand)));
    // One of the two equal nines goes. The rest moves to the back and the hole to the front, while
    // the list keeps its length of three.
    EXPECT_EQ(hand, (Cards{0x00, 0x09, 0x15}));
    // Asking for more cards than the list has slots fails and leaves the hand as it was.
    const Cards four = Parse("9a 9a 5b 3a");
    EXPECT_FALSE(T::RemoveCardList(four.data(), 4, hand.data(), N(hand)));
    EXPECT_EQ(hand, (Cards{0x00, 0x09, 0x15}));
    EXPECT_FALSE(T::RemoveCardList(nine.data(), 0, hand.data(), N(hand)));
}

TEST(DoubleBuckleRules, FourKingsSearch) {
    tagSearchCardDoubleBuckle result;
    const Cards hand = Parse("BJ 5 SJ BJ 9 SJ");
    EXPECT_EQ(T::Search4KingCard(hand.data(), N(hand), &result), 4);
    // The kings are written to slot 0 but not counted, so the return value is the only sign of a
    // find.
    EXPECT_EQ(result.searchCount, 0);
    EXPECT_EQ(Text(result.cardData[0], result.cardCount[0]), "BJ BJ SJ SJ");
    const Cards three = Parse("BJ 5 SJ BJ");
    EXPECT_EQ(T::Search4KingCard(three.data(), N(three), &result), 0);
}

// The lowest link that beats the turn wins: from 3 to 9 against 4 to 8 it is 5 to 9. A link equal
// to the turn yields nothing, and a bomb is taken only when no link is high enough.
TEST(DoubleBuckleRules, SwipeTakesOnlyALinkAboveTheTurn) {
    DoubleBuckleLogic1NoJoker logic;
    const struct {
        const char* swipe;
        const char* turn;
        const char* expected;
    } cases[] = {
        {"3 4 5 6 7 8 9", "4 5 6 7 8", "5 6 7 8 9"},
        {"3 4 5 6 7 8", "4 5 6 7 8", ""},
        {"3 4 5 6 7 8 9 9 9 9", "4 5 6 7 8", "5 6 7 8 9"},
        {"3 4 5 6 7 9 9 9 9", "4 5 6 7 8", "9 9 9 9"},
        {"5 5 6 6 7 7 8 8", "3 3 4 4 5 5", "5 5 6 6 7 7"},
        {"4 4 5 5 6 6 7 7", "4 4 5 5 6 6", "5 5 6 6 7 7"},
        {"3 4 5 6 7 7", "", "3 4 5 6 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Swiped(logic, c.swipe, c.turn), SortedText(c.expected)) << c.swipe << " against " << c.turn;
    }
}

// Every hint is cards of the hand and a play that beats the turn; no two plays beat each other.
TEST(DoubleBuckleRules, SeededProperties) {
    DoubleBuckleLogic1NoJoker logic;
    // The fixed seed makes a failing round repeatable.
    gx::Rand48 rng(39);
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        const Cards hand = DealHand(rng);
        Cards turn;
        // About one round in four leaves the turn empty and tests leading. Otherwise the turn is a
        // random lead from a separately dealt hand, so it is a valid play.
        if (rng.lrand48() % 4 != 0) {
            const Cards other = DealHand(rng);
            tagSearchCardDoubleBuckle leads;
            if (logic.SearchOutCard(other.data(), N(other), nullptr, 0, &leads) > 0) {
                const int pick = static_cast<int>(rng.lrand48() % leads.searchCount);
                turn = Sorted(Cards(leads.cardData[pick], leads.cardData[pick] + leads.cardCount[pick]));
            }
        }
        tagSearchCardDoubleBuckle result;
        const uint8_t count = logic.SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &result);
        for (int i = 0; i < count; ++i) {
            const Cards cand = Sorted(Cards(result.cardData[i], result.cardData[i] + result.cardCount[i]));
            ASSERT_TRUE(IsFromHand(cand, hand));
            ASSERT_NE(logic.GetCardType(cand.data(), N(cand)), 0) << Text(cand);
            if (!turn.empty()) {
                EXPECT_TRUE(logic.CompareCard(turn.data(), cand.data(), N(turn), N(cand)))
                    << Text(cand) << " against " << Text(turn);
                // Checking the reverse too catches a comparison that lets equal plays beat each
                // other.
                EXPECT_FALSE(logic.CompareCard(cand.data(), turn.data(), N(cand), N(turn)))
                    << Text(turn) << " against " << Text(cand);
            }
            ++checked;
        }
    }
    // Guards against passing on empty hint lists: 3000 rounds must give more than 5000 hints.
    EXPECT_GT(checked, 5000);
}

} // namespace
