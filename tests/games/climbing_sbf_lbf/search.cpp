// The hint search shared by the SBF and LBF games, run for both: the worked examples, the twos rule and
// the refusals.
#include "tests/games/climbing_510k/cards_text.h"

#include "games/climbing/rereza_lbf/xjlbf_game_logic.h"
#include "games/climbing/rereza_sbf/xjsbf_game_logic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace climbtest;

namespace {

// Runs the hint searches on small hands and compares the rows, in order, with lists written as
// card faces. SearchOutCard finds hints for a lead or an answer; SearchSameCard and SearchBombCard
// are also called directly, for groups of one size and for bombs. Several tests preset or reuse
// the result record, so leftovers would show. A refusal and a search without hits both return 0,
// but the refusal leaves the record as it was.
template <class T> class EqualBombSearch : public ::testing::Test {};

using Games = ::testing::Types<XJSBFGameLogic, XJLBFGameLogic>;
TYPED_TEST_SUITE(EqualBombSearch, Games);

template <class Result> std::vector<std::string> Results(const Result& result) {
    std::vector<std::string> list;
    for (size_t i = 0; i < result.resultCount; ++i)
        list.push_back(Faces(result.resultCards[i], result.cardCount[i]));
    return list;
}

// kOn passes twoRule as true and active as false.
enum Rule { kOff, kOn, kOnActive };

TYPED_TEST(EqualBombSearch, OutCardTable) {
    using L = TypeParam;
    const std::string largest = std::to_string(L::kMaxGroup) + "*9";
    // On a pair of sixes the single four is no pair, 7 7 fits, Q Q is split from the triple, and
    // the four twos stay whole as a bomb.
    const struct {
        const char* name;
        std::string hand;
        const char* turn;
        Rule rule;
        // The order counts: against four kings, five sixes come after the four aces and four twos,
        // because bombs of the turn's own size are listed before larger ones.
        std::vector<std::string> results;
    } cases[] = {
        {"a pair of sixes", "4a 7a 7b Qa Qb Qc 2a 2b 2c 2d", "6a 6b", kOff, {"7 7", "Q Q", "2 2 2 2"}},
        {"a pair of twos under the twos rule",
         "4a 7a 7b Qa Qb Qc 2a 2b 2c 2d",
         "2a 2b",
         kOnActive,
         {"7 7", "Q Q", "2 2 2 2"}},
        {"a pair of twos, twos rule not active", "4a 7a 7b Qa Qb Qc 2a 2b 2c 2d", "2a 2b", kOn, {"2 2 2 2"}},
        {"a pair of sixes under the twos rule",
         "4a 7a 7b Qa Qb Qc 2a 2b 2c 2d",
         "6a 6b",
         kOnActive,
         {"2 2 2 2"}},
        {"a single eight", "3a 5a 5b 9a 9b 9c Ka Kb Kc Kd", "8a", kOff, {"9", "K K K K"}},
        {"a single split from pairs and triples", "3a 5a 5b 9a 9b 9c", "4a", kOff, {"5", "9"}},
        {"a lead: every group whole",
         "3a 5a 5b 9a 9b 9c Ka Kb Kc Kd SJ BJ",
         "",
         kOff,
         {"3", "SJ", "BJ", "5 5", "9 9 9", "K K K K"}},
        {"no valid turn is a lead", "3a 5a 5b", "7a 8a", kOff, {"3", "5 5"}},
        {"a lead of the largest bomb", largest, "", kOff, {Faces(Parse(largest))}},
        {"a bomb: higher of its size, then larger",
         "4*3 5*6 4*A 4*2",
         "4*K",
         kOff,
         {"A A A A", "2 2 2 2", "6 6 6 6 6"}},
        {"a bomb of twos under the twos rule",
         "4*3 5*6 4*A 4*2",
         "4*2",
         kOnActive,
         {"3 3 3 3", "A A A A", "6 6 6 6 6"}},
        {"a bomb of twos, twos rule not active", "4*3 5*6 4*A 4*2", "4*2", kOn, {"6 6 6 6 6"}},
        {"a bomb of twos is not found against twos", "4*2 3a", "4*2", kOnActive, {}},
        {"a bomb against three cards", "Ka Kb Kc", "4*3", kOff, {}},
        {"a triple against three cards: no bombs", "Ka Kb Kc", "9a 9b 9c", kOff, {"K K K"}},
    };
    for (const auto& c : cases) {
        const Cards hand = Parse(c.hand);
        Cards turn = Parse(c.turn);
        L::SortCardListDescend(turn.data(), N(turn));
        typename L::SearchResult result;
        // Filled with 0xEE so that the zero counts checked past the last row must have been
        // written by the search.
        std::memset(&result, 0xEE, sizeof(result));
        const bool twoRule = c.rule != kOff;
        const bool active = c.rule == kOnActive;
        const auto n =
            L::SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &result, active, true, twoRule);
        EXPECT_EQ(n, result.resultCount) << c.name;
        EXPECT_EQ(Results(result), c.results) << c.name;
        for (size_t i = n; i < L::kMaxResults; ++i)
            ASSERT_EQ(result.cardCount[i], 0) << c.name << " row " << i;
    }
}

TYPED_TEST(EqualBombSearch, TwosOnTwosPassTheComparisonOnly) {
    using L = TypeParam;
    // The twos come first in the hand, so its first four bytes serve as the play compared below.
    const Cards hand = Parse("4*2 3a");
    const Cards turn = Parse("4*2");
    EXPECT_TRUE(L::CompareCard(turn.data(), hand.data(), 4, 4, true, false, true));
    typename L::SearchResult result;
    // The same four twos that just passed the comparison are not offered as a hint, so the two
    // calls differ on this case.
    EXPECT_EQ(L::SearchBombCard(hand.data(), N(hand), 15, L::kTypeBomb, 4, &result, true, true), 0u);
}

TYPED_TEST(EqualBombSearch, SameCardAndBombSearches) {
    using L = TypeParam;
    const Cards hand = Parse("3a 9a 9b 9c Qa Qb 6*5 4*J 7*8");
    typename L::SearchResult result;
    // Pairs above value 8: the queens are a whole pair, so they precede the one split from the
    // nines. The jacks are higher too, but four of a kind is not split.
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 8, 2, &result, false, false, false), 2u);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"Q Q", "9 9"}));
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 8, 0, &result, false, false, false), 0u);
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 0, 4, &result, false, false, false), 0u);
    // Bombs come by rising size: four jacks, six fives, seven eights. The pairs written to the
    // record by the first search must be gone.
    EXPECT_EQ(L::SearchBombCard(hand.data(), N(hand), 0, 2, 0, &result, false, false), 3u);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"J J J J", "5 5 5 5 5 5", "8 8 8 8 8 8 8"}));
    // Beating six fives takes a higher six or a longer bomb, so the four jacks drop out in spite
    // of their value.
    EXPECT_EQ(L::SearchBombCard(hand.data(), N(hand), 5, L::kTypeBomb, 6, &result, false, false), 1u);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"8 8 8 8 8 8 8"}));
    EXPECT_EQ(L::SearchBombCard(hand.data(), N(hand), 0, 5, 0, &result, false, false), 0u);
}

TYPED_TEST(EqualBombSearch, RefusedInputLeavesTheResult) {
    using L = TypeParam;
    const Cards hand = Parse("3a 9a 9b");
    typename L::SearchResult result;
    std::memset(&result, 0xEE, sizeof(result));
    // Taken after the fill, so that a write by one of the refused calls shows up in the comparison
    // below.
    const typename L::SearchResult before = result;
    const Cards tooMany(L::kMaxCount + 1, 0x03);
    EXPECT_EQ(L::SearchOutCard(hand.data(), 0, nullptr, 0, &result, false, false, false), 0u);
    EXPECT_EQ(L::SearchOutCard(nullptr, 3, nullptr, 0, &result, false, false, false), 0u);
    EXPECT_EQ(L::SearchOutCard(tooMany.data(), N(tooMany), nullptr, 0, &result, false, false, false), 0u);
    EXPECT_EQ(std::memcmp(&result, &before, sizeof(result)), 0);
    // With no record to fill, the searches must return 0 rather than write through the null
    // pointer.
    EXPECT_EQ(L::SearchOutCard(hand.data(), N(hand), nullptr, 0, nullptr, false, false, false), 0u);
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 0, 0, nullptr, false, false, false), 0u);
    EXPECT_EQ(L::SearchBombCard(hand.data(), N(hand), 0, 0, 0, nullptr, false, false), 0u);
}

} // namespace
