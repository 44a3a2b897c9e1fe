// The DoubleBuckle joker-link rule sets: types with the bomb measure, link tops read from the window, the
// comparison, the hint list and the swipe completion with jokers, and seeded properties of the hint list.
#include "games/climbing/doublebuckle/doublebuckle_joker_logic.h"
#include "tests/games/climbing_doublebuckle/db_test_helpers.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace dbtest;
using T = DoubleBuckleGameLogic;

namespace {

std::unique_ptr<DoubleBuckleJokerLinkLogic> JokerRuleSet(const std::string& name) {
    if (name == "Logic3") return std::make_unique<DoubleBuckleLogic3WithJoker>();
    return std::make_unique<DoubleBuckleLogic4WithJoker>();
}

TEST(DoubleBuckleJokerRules, CardTypesWithTheBombMeasure) {
    const struct {
        const char* rules;
        const char* cards;
        uint8_t type;
        tagBombElemSK elem; // width, length, level
    } cases[] = {
        {"Logic3", "3 4 5 6 SJ", T::kTypeSingleLink, {}},
        {"Logic4", "3 4 5 6 SJ", T::kTypeInvalid, {}},
        {"Logic4", "3 4 5 6 BJ", T::kTypeSingleLink, {}},
        {"Logic3", "BJ SJ SJ", T::kTypeThreeKings, {0, 0, 6}},
        {"Logic4", "BJ SJ SJ", T::kTypeTriple, {}},
        {"Logic4", "BJ BJ SJ", T::kTypeTriple, {}},
        {"Logic3", "BJ SJ", T::kTypeInvalid, {}},
        {"Logic4", "BJ SJ", T::kTypePair, {}},
        {"Logic3", "SJ SJ", T::kTypePair, {}},
        {"Logic3", "SJ 7", T::kTypePair, {}},
        {"Logic4", "SJ 7", T::kTypeInvalid, {}},
        {"Logic3", "9 9 9 SJ", T::kTypeBomb, {0, 0, 4}},
        {"Logic4", "9 9 9 SJ", T::kTypeInvalid, {}},
        {"Logic4", "9 9 9 BJ", T::kTypeBomb, {0, 0, 4}},
        {"Logic3", "9 9 9 9 9 9 9 9 BJ BJ SJ SJ", T::kTypeBomb, {0, 0, 12}},
        {"Logic4", "9 9 9 9 9 9 9 9 BJ BJ", T::kTypeBomb, {0, 0, 10}},
        {"Logic3", "9 BJ BJ SJ SJ", T::kTypeBomb, {0, 0, 5}},
        {"Logic3", "BJ BJ SJ SJ", T::kTypeFourKings, {0, 0, 7}},
        {"Logic4", "BJ BJ SJ SJ", T::kTypeFourKings, {0, 0, 7}},
        {"Logic3", "5 5 5 5 5 6 6 6 6 6", T::kTypeInvalid, {}},
        {"Logic4", "5 5 5 5 5 6 6 6 6 6", T::kTypeInvalid, {}},
        {"Logic3", "5 5 5 5 6 6 6 6 7 7 7 7", T::kTypeBombLink, {4, 3, 7}},
        {"Logic4", "5 5 5 5 6 6 6 6 7 7 7 7", T::kTypeBombLink, {4, 3, 7}},
        {"Logic3", "5 5 5 5 6 6 6 6 7 7 SJ SJ", T::kTypeBombLink, {4, 3, 7}},
        {"Logic4", "5 5 5 5 6 6 6 6 7 7 SJ SJ", T::kTypeInvalid, {}},
        // A small joker that is no wild card joins no bomb link.
        {"Logic4", "5 5 5 5 6 6 6 6 7 7 7 SJ BJ", T::kTypeInvalid, {}},
        {"Logic4", "5 5 5 5 6 6 6 6 7 7 7 BJ", T::kTypeBombLink, {4, 3, 7}},
        {"Logic3", "3 3 4 4 SJ 5", T::kTypePairLink, {}},
        {"Logic3", "9", T::kTypeSingle, {}},
        {"Logic3", "", T::kTypeInvalid, {}},
    };
    for (const auto& c : cases) {
        const auto logic = JokerRuleSet(c.rules);
        const Cards cards = Sorted(Parse(c.cards));
        tagBombElemSK elem{9, 9, 9};
        EXPECT_EQ(logic->GetCardType(cards.data(), N(cards), elem), c.type) << c.rules << ": " << c.cards;
        EXPECT_EQ(elem.width, c.elem.width) << c.rules << ": " << c.cards;
        EXPECT_EQ(elem.length, c.elem.length) << c.rules << ": " << c.cards;
        EXPECT_EQ(elem.level, c.elem.level) << c.rules << ": " << c.cards;
        // The plain query knows no type in these rule sets.
        EXPECT_EQ(logic->GetCardType(cards.data(), N(cards)), T::kTypeInvalid) << c.rules << ": " << c.cards;
    }
}

TEST(DoubleBuckleJokerRules, LinkTopFromTheWindow) {
    DoubleBuckleLogic3WithJoker logic;
    const struct {
        const char* cards;
        uint8_t step;
        uint8_t top;
    } cases[] = {
        {"T J Q K SJ", 1, 14}, {"9 T J Q BJ", 1, 13},  {"3 4 5 6 7", 1, 7}, {"4 5 6 7 SJ", 1, 8},
        {"3 5 6 7 BJ", 1, 7},  {"3 3 4 4 5 SJ", 2, 5}, {"3 4 5 6 2", 1, 0}, {"3 4 5 6 7 8", 4, 0},
        {"3 4 5 6 7", 2, 0},   {"3 3 4 5 SJ", 1, 0},   {"", 1, 0},          {"A K Q J SJ SJ", 2, 0},
    };
    for (const auto& c : cases) {
        const Cards cards = Sorted(Parse(c.cards));
        EXPECT_EQ(logic.CalcMaxValueForLink(cards.data(), N(cards), c.step), c.top) << c.cards;
    }
    const Cards five = Parse("3 4 5 6 7");
    EXPECT_EQ(logic.CalcMaxValueForLink(five.data(), N(five), 0), 0);
    EXPECT_EQ(logic.CalcMaxValueForLink(five.data(), 28, 1), 0);
    EXPECT_EQ(DoubleBuckleLogic4WithJoker().CalcMaxValueForLink(five.data(), N(five), 1), 0);
}

TEST(DoubleBuckleJokerRules, Compare) {
    const struct {
        const char* rules;
        const char* first;
        const char* next;
        bool beats;
    } cases[] = {
        {"Logic3", "T J Q K SJ", "T J Q K A", false},
        {"Logic3", "T J Q K A", "9 T J Q BJ", false},
        {"Logic3", "3 4 5 6 7", "4 5 6 7 SJ", true},
        {"Logic3", "4 5 6 7 SJ", "3 4 5 6 7", false},
        {"Logic3", "3 4 5 6 7", "4 5 6 7 8 9", false},
        {"Logic3", "3 3 4 4 5 5", "4 4 5 SJ 6 6", true},
        {"Logic3", "A A A A", "9 9 9 9 SJ", true},
        {"Logic3", "9 9 9 9 SJ", "T T T T T", true},
        {"Logic3", "T T T T T", "9 9 9 9 SJ", false},
        {"Logic3", "BJ BJ SJ SJ", "5 5 5 5 5 5 5", true},
        {"Logic3", "5 5 5 5 5 5 5", "BJ BJ SJ SJ", false},
        {"Logic3", "BJ SJ SJ", "5 5 5 5 5 5", true},
        {"Logic3", "5 5 5 5 5", "BJ SJ SJ", true},
        {"Logic3", "5 5 5 5 6 6 6 6 7 7 7 7", "8 8 8 8 8 8 8", true},
        {"Logic3", "9 9", "BJ SJ", false},
        {"Logic4", "9 9", "BJ SJ", true},
        {"Logic4", "3 4 5 6 7", "4 5 6 7 BJ", true},
        {"Logic4", "A A A A", "9 9 9 9 SJ", false},
        {"Logic4", "BJ SJ SJ", "BJ BJ SJ", false},
        {"Logic4", "K K K", "BJ SJ SJ", true},
        // Bomb links of one size by their tops: A-2-3 is the lowest.
        {"Logic3", "A A A A 2 2 2 2 3 3 3 3", "4 4 4 4 5 5 5 5 6 6 6 6", true},
        {"Logic3", "4 4 4 4 5 5 5 5 6 6 6 6", "A A A A 2 2 2 2 3 3 3 3", false},
        {"Logic4", "A A A A 2 2 2 2 3 3 3 3", "J J J J Q Q Q Q K K K K", true},
        {"Logic4", "J J J J Q Q Q Q K K K K", "A A A A 2 2 2 2 3 3 3 3", false},
    };
    for (const auto& c : cases) {
        const auto logic = JokerRuleSet(c.rules);
        EXPECT_EQ(Beats(*logic, c.first, c.next), c.beats)
            << c.rules << ": " << c.next << " against " << c.first;
    }
}

TEST(DoubleBuckleJokerRules, HintList) {
    const struct {
        const char* rules;
        const char* hand;
        const char* turn;
        std::vector<std::string> expected;
    } cases[] = {
        // A joker bomb of the turn's size needs a higher value; the plain 4-card bomb is too small.
        {"Logic3", "T T T T SJ SJ", "9 9 9 9 9", S({"T T T T SJ", "T T T T SJ SJ"})},
        {"Logic3", "9 9 9 9 SJ SJ", "9 9 9 9 9", S({"9 9 9 9 SJ SJ"})},
        // A card with four jokers is a bomb of five; three kings (level 6) and four kings (7) beat a bomb
        // of 4.
        {"Logic3", "3 BJ BJ SJ SJ", "A A A A", S({"3 BJ BJ SJ SJ", "BJ SJ SJ", "BJ BJ SJ SJ"})},
        // Four big-joker-wild: the small jokers are plain pairs and never complete a group.
        {"Logic4", "8 SJ SJ BJ", "7 7", S({"SJ SJ", "8 BJ"})},
        // Three jokers of both kinds are three kings in Logic3, listed after the joker bombs.
        {"Logic3", "8 BJ SJ SJ", "7 7 7 7", S({"8 BJ SJ SJ", "BJ SJ SJ"})},
        // Logic4 hints no king bombs: its guard counts the big jokers alone.
        {"Logic4", "8 8 8 BJ BJ SJ SJ", "7 7 7 7", S({"8 8 8 BJ", "8 8 8 BJ BJ"})},
        // Against a link, the turn's top is read from its window: 4 5 6 7 with a joker tops at 8.
        {"Logic3", "5 6 7 8 9 T", "4 5 6 7 SJ", S({"5 6 7 8 9", "6 7 8 9 T"})},
        {"Logic3", "3 4 5 6 7 8", "T J Q K SJ", S({})},
    };
    for (const auto& c : cases) {
        const auto logic = JokerRuleSet(c.rules);
        EXPECT_EQ(Hints(*logic, c.hand, c.turn), c.expected)
            << c.rules << ": " << c.hand << " against " << c.turn;
    }
}

TEST(DoubleBuckleJokerRules, Swipe) {
    const struct {
        const char* rules;
        const char* swipe;
        const char* turn;
        const char* expected;
    } cases[] = {
        // Leading, a valid whole selection is not taken whole: the fetches decide.
        {"Logic3", "3 4 5 7 BJ", "", "3 4 5 7 BJ"},
        {"Logic3", "9 9", "", ""},
        {"Logic3", "3 4 5 6 7 8 SJ", "", "3 4 5 6 7 8 SJ"},
        {"Logic3", "3 3 4 5 5 SJ", "", "3 3 4 5 5 SJ"},
        // Answering a single link with a joker link as long as the turn, whose top beats the turn's.
        {"Logic3", "5 6 8 9 BJ", "3 4 5 6 7", "5 6 8 9 BJ"},
        {"Logic3", "3 4 6 7 BJ", "3 4 5 6 7", ""},
        // The joker bomb fetch after the plain one found nothing: fewest jokers, fewest cards, lowest value.
        {"Logic3", "6 6 6 9 9 9 SJ BJ", "5 5 5 5", "6 6 6 SJ"},
        {"Logic3", "6 6 6 9 9 9 SJ BJ", "9 9 9 9", "6 6 6 SJ BJ"},
        {"Logic3", "6 6 6 6 9 9 9 SJ", "5 5 5 5", "6 6 6 6"},
        // Logic4 fetches no links and no joker bombs.
        {"Logic4", "3 4 5 7 BJ", "", ""},
        {"Logic4", "6 6 6 9 9 9 BJ", "5 5 5 5", ""},
        {"Logic4", "6 6 6 6 BJ", "5 5 5 5", "6 6 6 6"},
    };
    for (const auto& c : cases) {
        const auto logic = JokerRuleSet(c.rules);
        const Cards swipe = Parse(c.swipe);
        const Cards turn = Sorted(Parse(c.turn));
        tagBombElemSK elem;
        const uint8_t turnType = logic->GetCardType(turn.data(), N(turn), elem);
        uint8_t out[27];
        uint8_t n = 0xFF;
        logic->SmartFetchCards(swipe.data(), N(swipe), turn.data(), N(turn), turnType, out, n);
        EXPECT_EQ(Text(Sorted(Cards(out, out + n))), SortedText(c.expected))
            << c.rules << ": " << c.swipe << " against " << c.turn;
    }
}

TEST(DoubleBuckleJokerRules, JokerLinkWindow) {
    DoubleBuckleLogic3WithJoker logic;
    const Cards cards = Sorted(Parse("3 4 6 BJ SJ"));
    uint8_t counts[18] = {};
    for (uint8_t c : cards)
        if (T::GetCardLogicValue(c) <= 14) ++counts[T::GetCardLogicValue(c)];
    const struct {
        uint8_t maxJokers, start, length;
        uint8_t used;
        const char* window; // "" when the window is out of range
    } cases[] = {
        {2, 3, 5, 2, "3 4 BJ 6 SJ"}, // big jokers come first in the list
        {1, 3, 4, 1, "3 4 BJ 6"},
        {1, 3, 5, 2, ""},  // needs a second joker
        {2, 11, 5, 0, ""}, // would pass the A
    };
    for (const auto& c : cases) {
        uint8_t out[27] = {};
        uint8_t used = 0;
        logic.SearchLinkCardFrom3(counts, cards.data(), N(cards), c.maxJokers, used, c.start, c.length, 1, 1,
                                  1, out);
        EXPECT_EQ(used, c.used) << int(c.start) << "+" << int(c.length);
        if (c.used == c.maxJokers || c.used == 0) {
            EXPECT_EQ(Text(out, std::string(c.window).empty() ? 0 : c.length), Text(Parse(c.window)))
                << int(c.start) << "+" << int(c.length);
        }
    }
}

// A double deck, or a dense one of a few consecutive values so that bombs and links come up often.
Cards MakeDeck(gx::Rand48& rng) {
    const bool dense = rng.lrand48() % 3 != 0;
    const int width = dense ? 3 + static_cast<int>(rng.lrand48() % 5) : 13;
    const int low = 3 + static_cast<int>(rng.lrand48() % (14 - width));
    return ShuffledDeck(rng, low, width);
}

// Every hint is cards of the hand, a play of the rule set and beats the turn, which does not beat it back;
// the only plays the type test reads otherwise are joker bomb links whose window ends on the A.
TEST(DoubleBuckleJokerRules, SeededHintProperties) {
    gx::Rand48 rng(3939);
    for (const char* name : {"Logic3", "Logic4"}) {
        const auto logic = JokerRuleSet(name);
        int checked = 0;
        for (int round = 0; round < 1500; ++round) {
            const Cards deck = MakeDeck(rng);
            const auto [hand, turn] = DealHandAndTurn(*logic, rng, deck);
            tagSearchCardDoubleBuckle result;
            const uint8_t count = logic->SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &result);
            ASSERT_EQ(count, result.searchCount);
            ASSERT_LE(count, T::kMaxSearch);
            tagBombElemSK elem;
            const uint8_t turnType = logic->GetCardType(turn.data(), N(turn), elem);
            for (int i = 0; i < count; ++i) {
                const uint8_t n = result.cardCount[i];
                ASSERT_GE(n, 1);
                ASSERT_LE(n, T::kMaxCount);
                const Cards cand = Sorted(Cards(result.cardData[i], result.cardData[i] + n));
                ASSERT_TRUE(IsFromHand(cand, hand)) << name;
                ++checked;
                if (logic->GetCardType(cand.data(), n, elem) == T::kTypeInvalid) {
                    const bool acesUp = n >= 12 && (T::GetCardLogicValue(cand[0]) >= 14);
                    EXPECT_TRUE(acesUp) << name << ": invalid " << Text(cand) << " from " << Text(hand);
                    continue;
                }
                if (turnType == T::kTypeInvalid) continue;
                EXPECT_TRUE(logic->CompareCard(turn.data(), cand.data(), N(turn), n))
                    << name << ": " << Text(cand) << " against " << Text(turn);
                EXPECT_FALSE(logic->CompareCard(cand.data(), turn.data(), n, N(turn)))
                    << name << ": " << Text(turn) << " against " << Text(cand);
            }
        }
        EXPECT_GT(checked, 5000) << name;
    }
}

} // namespace
