// The DoubleBuckle rule sets without links: the RaduZov triple pairs with plain jokers, and the rule set with
// both jokers wild in pairs, triples and bombs; types, comparison, hint lists, the triple-pair swipe, and
// seeded properties of the hint lists.
#include "games/climbing/doublebuckle/doublebuckle_no_link_logic.h"
#include "tests/games/climbing_doublebuckle/db_test_helpers.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

using namespace dbtest;
using T = DoubleBuckleGameLogic;

namespace {

// The tests write cards as text, parse them with the dbtest helpers and ask a rule set for a type,
// a comparison, a hint list or a swipe. NoLinkRuleSet turns the label in a table row into a new
// rule set: "RaduZov" gives DoubleBuckleLogic2NoJoker and any other text gives
// DoubleBuckleLogic2WithJoker, so a further rule set needs its own branch here. The fixed tables
// pin single answers. The seeded test at the end feeds the hint list back through GetCardType and
// CompareCard, so the three must agree with each other.
std::unique_ptr<DoubleBuckleGameLogic> NoLinkRuleSet(const std::string& name) {
    if (name == "RaduZov") return std::make_unique<DoubleBuckleLogic2NoJoker>();
    return std::make_unique<DoubleBuckleLogic2WithJoker>();
}

// Each row gives the one type expected for a whole selection. In the wild rules a joker stands in
// for the rank of the real cards beside it: "9 BJ BJ SJ SJ" is a bomb of five nines. Jokers alone
// copy nothing, so "BJ SJ" is invalid while two equal jokers are a pair. The plain rules give a
// joker no such role, but SJ SJ may still be the pair of a triple pair.
TEST(DoubleBuckleNoLinkRules, CardTypes) {
    const struct {
        const char* rules;
        const char* cards;
        uint8_t type;
    } cases[] = {
        {"RaduZov", "9 9 9 4 4", T::kTypeTriplePair},
        {"RaduZov", "J J J SJ SJ", T::kTypeTriplePair},
        {"RaduZov", "3 3 3 3 5", T::kTypeInvalid},
        {"RaduZov", "9 9 9 4 5", T::kTypeInvalid},
        {"RaduZov", "5 5 5 5 5", T::kTypeBomb},
        {"RaduZov", "9 9 9 9 9 9 9 9", T::kTypeBomb},
        {"RaduZov", "3 4 5 6 7", T::kTypeInvalid},
        {"RaduZov", "3 3 4 4 5 5", T::kTypeInvalid},
        {"RaduZov", "BJ BJ SJ SJ", T::kTypeInvalid},
        {"RaduZov", "SJ SJ", T::kTypePair},
        {"RaduZov", "BJ SJ", T::kTypeInvalid},
        {"RaduZov", "2 2 2", T::kTypeTriple},
        {"RaduZov", "BJ", T::kTypeSingle},
        {"Wild", "7 BJ", T::kTypePair},
        {"Wild", "BJ SJ", T::kTypeInvalid},
        {"Wild", "SJ SJ", T::kTypePair},
        {"Wild", "5 5 SJ", T::kTypeTriple},
        {"Wild", "5 SJ BJ", T::kTypeTriple},
        {"Wild", "5 6 SJ", T::kTypeInvalid},
        {"Wild", "BJ SJ SJ", T::kTypeInvalid},
        {"Wild", "9 9 9 SJ", T::kTypeBomb},
        {"Wild", "9 BJ SJ SJ", T::kTypeBomb},
        {"Wild", "9 BJ BJ SJ SJ", T::kTypeBomb},
        {"Wild", "9 9 9 9 9 9 9 9 BJ BJ SJ SJ", T::kTypeBomb},
        {"Wild", "9 9 8 SJ", T::kTypeInvalid},
        {"Wild", "BJ BJ SJ SJ", T::kTypeFourKings},
        {"Wild", "3 4 5 6 7", T::kTypeInvalid},
        {"Wild", "9 9 9 4 4", T::kTypeInvalid},
        {"Wild", "", T::kTypeInvalid},
    };
    for (const auto& c : cases) {
        const auto logic = NoLinkRuleSet(c.rules);
        const Cards cards = Sorted(Parse(c.cards));
        EXPECT_EQ(logic->GetCardType(cards.data(), N(cards)), c.type) << c.rules << ": " << c.cards;
    }
    // The count passed is 3, so a zero byte after two nines must spoil the selection; it may not
    // be read as the pair in front of the hole.
    const Cards holed{0x09, 0x09, 0x00};
    EXPECT_EQ(NoLinkRuleSet("Wild")->GetCardType(holed.data(), 3), T::kTypeInvalid);
    // Two nines with a byte that is no card of the game: the list is refused as a whole, under the
    // plain rules too.
    const Cards outside{0x09, 0x09, 0x3E};
    EXPECT_EQ(NoLinkRuleSet("RaduZov")->GetCardType(outside.data(), 3), T::kTypeInvalid);
}

// The value returned is the rank of the three, whatever the pair is: "4 4 4 9 9" gives 4 although
// the nines are higher, and a triple of 2s gives 15, above the A. Anything that is not exactly
// three and two equal cards gives 0, such as "9 9 9 4 4 4" with its six cards.
TEST(DoubleBuckleNoLinkRules, TripleOfATriplePair) {
    DoubleBuckleLogic2NoJoker logic;
    const struct {
        const char* cards;
        uint8_t value;
    } cases[] = {
        {"9 9 9 4 4", 9}, {"4 4 4 9 9", 4},   {"J J J SJ SJ", 11}, {"2 2 2 A A", 15},
        {"9 9 9 9 4", 0}, {"9 9 9 4 4 4", 0}, {"9 9 9", 0},        {"", 0},
    };
    for (const auto& c : cases) {
        const Cards cards = Sorted(Parse(c.cards));
        EXPECT_EQ(logic.CalcMaxValueForTriplePair(cards.data(), N(cards)), c.value) << c.cards;
    }
}

TEST(DoubleBuckleNoLinkRules, Compare) {
    const struct {
        const char* rules;
        const char* first;
        const char* next;
        // True when next beats first. False covers a weaker play, an equal one and one of another
        // type: 9 9 9 with 3 3 and 9 9 9 with 4 4 do not beat each other, as only the triple
        // counts. Among bombs the size goes before the rank, so five 3s beat four aces, and the
        // four jokers beat even a bomb of eleven cards.
        bool beats;
    } cases[] = {
        {"RaduZov", "8 8 8 A A", "9 9 9 4 4", true},
        {"RaduZov", "9 9 9 4 4", "9 9 9 3 3", false},
        {"RaduZov", "9 9 9 3 3", "9 9 9 4 4", false},
        {"RaduZov", "2 2 2 3 3", "4 4 4 4", true},
        {"RaduZov", "9 9 9 4 4", "A A A", false},
        {"RaduZov", "A A A", "2 2 2", true},
        {"RaduZov", "SJ", "BJ", true},
        {"RaduZov", "A A A A", "3 3 3 3 3", true},
        {"RaduZov", "5 5 5 5 5", "A A A A", false},
        {"RaduZov", "9 9", "9 9 9", false},
        {"Wild", "2 2", "SJ SJ", true},
        {"Wild", "SJ SJ", "BJ BJ", true},
        {"Wild", "7 7", "8 SJ", true},
        {"Wild", "8 SJ", "7 BJ", false},
        {"Wild", "9", "SJ", true},
        {"Wild", "A A A A", "9 9 9 9 SJ", true},
        {"Wild", "9 9 9 9 SJ", "A A A A", false},
        {"Wild", "9 9 9 SJ", "T T T T", true},
        {"Wild", "T T T T", "9 9 9 SJ", false},
        {"Wild", "9 9 9 9 9 9 9 9 BJ BJ SJ", "BJ BJ SJ SJ", true},
        {"Wild", "BJ BJ SJ SJ", "9 9 9 9 9 9 9 9 BJ BJ SJ", false},
        {"Wild", "5 5 SJ", "6 6", false},
    };
    for (const auto& c : cases) {
        const auto logic = NoLinkRuleSet(c.rules);
        // The message names the plays in the order next, then first, the reverse of the arguments.
        EXPECT_EQ(Beats(*logic, c.first, c.next), c.beats)
            << c.rules << ": " << c.next << " against " << c.first;
    }
}

TEST(DoubleBuckleNoLinkRules, HintList) {
    const struct {
        const char* rules;
        const char* hand;
        // An empty turn means that the hand leads.
        const char* turn;
        // Compared as a list, so the order and the repeats count: the lead from "3 3 3 4 4" names
        // the whole hand both first and last. In the first row 6 6 6 Q Q uses whole groups, 6 6 6
        // 9 9 takes its pair out of the bomb, 9 9 9 Q Q takes its triple out of it, and 9 9 9 6 6
        // splits both.
        std::vector<std::string> expected;
    } cases[] = {
        // Whole groups first, then the bombs, then pairs split from larger groups, triples split from bombs,
        // and both split.
        {"RaduZov", "6 6 6 9 9 9 9 Q Q", "5 5 5 3 3",
         S({"6 6 6 Q Q", "9 9 9 9", "6 6 6 9 9", "9 9 9 Q Q", "9 9 9 6 6"})},
        {"RaduZov", "A A A K K 5 5 5 5", "2 2 2 3 3", S({"5 5 5 5"})},
        {"RaduZov", "3 3 3 4 4", "", S({"3 3 3 4 4", "4 4", "3 3 3", "3 3 3 4 4"})},
        {"RaduZov", "8 K T T J J J Q Q Q Q", "9", S({"K", "T", "J", "Q Q Q Q"})},
        {"RaduZov", "BJ BJ SJ SJ 6 6 6 6", "5 5 5 5", S({"6 6 6 6"})},
        {"RaduZov", "9 9 9 4 4", "A A A A", S({})},
        // A bomb is never split into a whole pair; the two kinds of joker make no pair.
        {"Wild", "3 9 9 9 9 SJ BJ", "8 8", S({"9 SJ", "9 9 9 9", "9 9 9 9 SJ", "9 9 9 9 SJ BJ"})},
        {"Wild", "3 4 4 SJ BJ", "",
         S({"3", "SJ", "BJ", "4 4", "3 SJ", "4 SJ", "4 4 SJ", "3 SJ BJ", "4 SJ BJ", "4 4 SJ BJ"})},
        {"Wild", "9 9 9 9 SJ BJ 5", "A A A A", S({"9 9 9 9 SJ", "9 9 9 9 SJ BJ"})},
        {"Wild", "5 5 9 9 SJ SJ", "",
         S({"5 5", "9 9", "SJ SJ", "5 SJ", "9 SJ", "5 5 SJ", "9 9 SJ", "5 SJ SJ", "9 SJ SJ", "5 5 SJ SJ",
            "9 9 SJ SJ"})},
        {"Wild", "3 BJ BJ SJ SJ", "9 9 9 9 9 9 9 9", S({"BJ BJ SJ SJ"})},
        {"Wild", "3 BJ BJ SJ SJ", "BJ BJ SJ SJ", S({})},
    };
    for (const auto& c : cases) {
        const auto logic = NoLinkRuleSet(c.rules);
        EXPECT_EQ(Hints(*logic, c.hand, c.turn), c.expected)
            << c.rules << ": " << c.hand << " against " << c.turn;
    }
}

// The triple-pair searches write their candidates from the first entry and leave the list uncleared.
TEST(DoubleBuckleNoLinkRules, TriplePairSearchForms) {
    DoubleBuckleLogic2NoJoker logic;
    // Three sixes, four nines, three queens and two threes: two whole triples, one bomb and one
    // whole pair, so each of the four searches has something of its own to find.
    const Cards hand = Parse("6 6 6 9 9 9 9 Q Q Q 3 3");
    tagSearchCardDoubleBuckle result;
    std::memset(&result, 0, sizeof(result));
    // The third argument is the value the triple must beat; 0 lets every triple through. The nines
    // are missing because a group of four is not a whole triple.
    EXPECT_EQ(logic.SearchTriplePairCard_SplitNone(hand.data(), N(hand), 0, &result), 2);
    EXPECT_EQ(Candidates(result), S({"6 6 6 3 3", "Q Q Q 3 3"}));
    // With 6 to beat, only the queens are left as a whole triple. The pairs come out of the sixes
    // and the nines; the whole pair of threes belongs to the search before.
    EXPECT_EQ(logic.SearchTriplePairCard_SplitPair(hand.data(), N(hand), 6, &result), 2);
    EXPECT_EQ(Candidates(result), S({"Q Q Q 6 6", "Q Q Q 9 9"}));
    // One candidate after two in the same record: the search must set the count anew and not add
    // to it.
    EXPECT_EQ(logic.SearchTriplePairCard_SplitTriple(hand.data(), N(hand), 0, &result), 1);
    EXPECT_EQ(Candidates(result), S({"9 9 9 3 3"}));
    EXPECT_EQ(logic.SearchTriplePairCard_SplitBoth(hand.data(), N(hand), 0, &result), 2);
    EXPECT_EQ(Candidates(result), S({"9 9 9 6 6", "9 9 9 Q Q"}));
    // A triple of 2s has no answer; short hands, hands without a triple and a null list give nothing.
    tagSearchCardDoubleBuckle untouched;
    // A pattern other than zero, so that a write to the count by a search that finds nothing would
    // show.
    std::memset(&untouched, 0x5A, sizeof(untouched));
    // 15 is the rank of the 2, the highest a triple can have.
    EXPECT_EQ(logic.SearchTriplePairCard_SplitNone(hand.data(), N(hand), 15, &untouched), 0);
    // Four cards are one short of the five that a triple pair needs.
    EXPECT_EQ(logic.SearchTriplePairCard_SplitNone(hand.data(), 4, 0, &untouched), 0);
    const Cards pairs = Parse("6 6 9 9 Q Q");
    EXPECT_EQ(logic.SearchTriplePairCard_SplitBoth(pairs.data(), N(pairs), 0, &untouched), 0);
    // Checked after the three calls above: a search without a result leaves the list as it was, so
    // a caller must go by the returned count.
    EXPECT_EQ(untouched.searchCount, 0x5A);
    EXPECT_EQ(logic.SearchTriplePairCard_SplitNone(hand.data(), N(hand), 0, nullptr), 0);
}

TEST(DoubleBuckleNoLinkRules, TriplePairSwipe) {
    DoubleBuckleLogic2NoJoker logic;
    const struct {
        const char* swipe;
        const char* turn;
        // Empty when the swipe picks nothing. Against 5 5 5 3 3 the swipe "4 4 4 9 9 6 6 6" gives
        // 6 6 6 4 4: the fours cannot be the triple, so they supply the pair, and the nines stay
        // behind. Three fives do not beat three fives, so that row picks nothing.
        const char* expected;
    } cases[] = {
        {"6 6 6 6 9 9 4", "5 5 5 3 3", "6 6 6 9 9"},
        {"4 4 4 9 9 6 6 6", "5 5 5 3 3", "6 6 6 4 4"},
        {"5 5 5 9 9", "5 5 5 3 3", ""},
        {"7 7 7 5 5 3", "", "7 7 7 5 5"},
        {"7 7 7 5 5", "", "7 7 7 5 5"},
        {"3 4 5 6 7 8", "", ""},
        // The fetch only looks at selections holding a group of 3 to 6 equal cards; then the bomb fetch.
        {"9 9 9 9 9 9 9 4 4", "5 5 5 3 3", "9 9 9 9 9 9 9"},
    };
    for (const auto& c : cases) {
        // The expected text is sorted before the comparison, so a row may name its cards in any
        // order.
        EXPECT_EQ(Swiped(logic, c.swipe, c.turn), SortedText(c.expected)) << c.swipe << " against " << c.turn;
    }
}

// Every hint is cards of the hand and a play that beats the turn, which does not beat it back.
TEST(DoubleBuckleNoLinkRules, SeededHintProperties) {
    // A fixed seed repeats the same hands on every run. The generator is shared by both rule sets,
    // so one more draw in the loop changes all the hands that follow.
    gx::Rand48 rng(3902);
    for (const char* name : {"RaduZov", "Wild"}) {
        const auto logic = NoLinkRuleSet(name);
        int checked = 0;
        for (int round = 0; round < 2000; ++round) {
            const Cards hand = DealHand(rng);
            Cards turn;
            // About one round in four stays a lead with an empty turn, as does a round whose other
            // hand lists nothing.
            if (rng.lrand48() % 4 != 0) {
                const Cards other = DealHand(rng);
                tagSearchCardDoubleBuckle leads;
                if (logic->SearchOutCard(other.data(), N(other), nullptr, 0, &leads) > 0) {
                    // The turn is one of the leads that the same rule set lists for another hand,
                    // so it is a play these rules can produce.
                    const int pick = static_cast<int>(rng.lrand48() % leads.searchCount);
                    turn = Sorted(Cards(leads.cardData[pick], leads.cardData[pick] + leads.cardCount[pick]));
                }
            }
            tagSearchCardDoubleBuckle result;
            const uint8_t count = logic->SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &result);
            // Must stop the test before the loop, which uses the count to index the arrays of the
            // record.
            ASSERT_LE(count, T::kMaxSearch);
            for (int i = 0; i < count; ++i) {
                const Cards cand =
                    Sorted(Cards(result.cardData[i], result.cardData[i] + result.cardCount[i]));
                // The places behind a candidate's cards must be zero, so no card of a longer
                // candidate or an earlier search shows through.
                for (int k = result.cardCount[i]; k < T::kMaxCount; ++k)
                    ASSERT_EQ(result.cardData[i][k], 0) << name;
                ASSERT_TRUE(IsFromHand(cand, hand)) << name;
                ASSERT_NE(logic->GetCardType(cand.data(), N(cand)), 0) << name << ": " << Text(cand);
                if (!turn.empty()) {
                    EXPECT_TRUE(logic->CompareCard(turn.data(), cand.data(), N(turn), N(cand)))
                        << name << ": " << Text(cand) << " against " << Text(turn);
                    // The reverse check catches a comparison that lets two equal plays beat each
                    // other.
                    EXPECT_FALSE(logic->CompareCard(cand.data(), turn.data(), N(cand), N(turn)))
                        << name << ": " << Text(turn) << " against " << Text(cand);
                }
                ++checked;
            }
        }
        // Keeps the test from passing on empty lists: 2000 rounds must give more than 5000 hints,
        // over 2.5 a round, for each rule set.
        EXPECT_GT(checked, 5000) << name;
    }
}

} // namespace
