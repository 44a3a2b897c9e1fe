/*
 * Pins rules special to two games with hand-written tables: the throw checks and pair searches of
 * RazevUrudHW, then the triples and triple runs of RiriDiHW. Cards are hex bytes with the suit in
 * the high digit and the face in the low one, so 2D is the king of suit 2. Yes-or-no checks run
 * through expectChecks; the pair search and the RiriDiHW types have their own tables because they
 * expect numbers or fetched cards. The rule functions are static and keep nothing between cases
 * here, so rows can be added in any order.
 */
#include "tests/games/tractor_rules/tractor_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace tractor_test;
using tractor::RazevUrudHWGameLogic;
using tractor::RiriDiHWLogic;

struct CheckCase {
    const char* cards;
    // -1 stands for no trump colour.
    int trump;
    bool expected;
};

// Check is any callable taking list, count and trump, here a pointer to a static rule function.
// EXPECT lets the remaining rows run after a failure, and the message names the row.
template <typename Check>
void expectChecks(const char* what, Check check, const CheckCase* b, const CheckCase* e) {
    for (const CheckCase* c = b; c != e; ++c) {
        const Cards list = cards(c->cards);
        EXPECT_EQ(check(list.data(), n(list), c->trump), c->expected)
            << what << " " << c->cards << " trump " << c->trump;
    }
}

// The throw is exactly three cards, so a single ace and king or two pairs fail. The trump suit may
// throw it too, as 21 21 2D under trump 2 shows.
TEST(RazevUrudHWThrows, AceKingThrowIsThreeAcesOrKingsOfOneSuit) {
    const CheckCase cases[] = {
        {"01 01 0D", 3, true},  {"01 0D 0D", 3, true},  {"21 21 2D", 2, true},     {"21 2D 2D", -1, true},
        {"01 0D 0C", 3, false}, {"01 1D 0D", 3, false}, {"01 01 0D 0D", 3, false}, {"01 0D", 3, false},
        {"4F 4E 01", 3, false}, {"00 01 0D", 3, false}, {"0E 01 0D", 3, false},
    };
    expectChecks("CheckThrowAK", &RazevUrudHWGameLogic::CheckThrowAK, std::begin(cases), std::end(cases));
}

// An accepted throw has an odd count. With one ace, 01 0D 0D 0C 0C is the ace on the run of pairs
// from the king. With two, 01 01 0D 0D 0C 0C 0B also needs the single right below the last pair:
// 0A leaves a gap and fails.
TEST(RazevUrudHWThrows, AceToppedTractorThrow) {
    // In the 19-card row the single 24 follows the pair 26 26 directly, because 25 is a permanent
    // trump and leaves the suit without a five.
    const CheckCase cases[] = {
        // side suit, one ace on a tractor from the king down
        {"01 0D 0D 0C 0C", 3, true},
        {"01 0D 0D 0C 0C", -1, true},
        {"01 0D 0D 0B 0B", 3, false},
        {"01 0C 0C 0B 0B", 3, false},
        {"01 0D 0C 0C 0B", 3, false},
        // side suit, two aces, a tractor and the single just below it
        {"01 01 0D 0D 0C 0C 0B", 3, true},
        {"01 01 0D 0D 0C 0C 0B 0B 0A", 3, true},
        {"01 01 0D 0D 0C 0C 0A", 3, false},
        {"01 01 0D 0D 0C 0C 0B 0B", 3, false},
        {"21 21 2D 2D 2C 2C 2B 2B 2A 2A 29 29 28 28 27 27 26 26 24", 0, true},
        {"21 21 2D 2D 2C 2C 24", 0, false},
        // the trump suit takes one ace only
        {"01 0D 0D 0C 0C", 0, true},
        {"21 2D 2D 2C 2C", 2, true},
        {"01 01 0D 0D 0C 0C 0B", 0, false},
        // no ace, two colours, an even count, a trump above the ace or an empty slot
        {"0D 0D 0C 0C 0B", 3, false},
        {"01 1D 1D 1C 1C", 3, false},
        {"01 01 0D 0D", 3, false},
        {"32 3D 3D 3C 3C", 0, false},
        {"01 0D 0D 0C 00", 3, false},
    };
    expectChecks("CheckThrowTractorSingleIncludeAK", &RazevUrudHWGameLogic::CheckThrowTractorSingleIncludeAK,
                 std::begin(cases), std::end(cases));
}

TEST(RazevUrudHWPairs, PairsOfAColourHighestFirstWithSideTwosPerSuit) {
    // trump colour 0: heart fives, trump twos, trump aces and queens pair up; the side twos of spades
    // form a pair although three side twos share the value 15
    const Cards hand = cards("25 25 4F 02 02 32 32 12 03 01 01 0D 0C 0C 14 14");
    // Here pairs is the number of pairs held, but wanted counts cards: 3 fetches one pair and half
    // of the next, and 12 returns just the ten cards of the five pairs. A request for 17 returns
    // nothing. Colour 3 has no pair because both 32 are trumps.
    const struct {
        int color;
        int pairs;
        std::uint8_t wanted;
        const char* fetched;
    } cases[] = {
        {5, 5, 4, "25 25 02 02"},
        {5, 5, 3, "25 25 02"},
        {5, 5, 10, "25 25 02 02 01 01 0C 0C 32 32"},
        {5, 5, 12, "25 25 02 02 01 01 0C 0C 32 32"},
        {5, 5, 17, ""},
        {5, 5, 0, ""},
        {1, 1, 2, "14 14"},
        {3, 0, 2, ""},
        {-1, 0, 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RazevUrudHWGameLogic::SearchDoubleInSelColor(hand.data(), n(hand), c.color, 0), c.pairs > 0)
            << "colour " << c.color;
        EXPECT_EQ(RazevUrudHWGameLogic::SearchCountInTypeDouble(hand.data(), n(hand), c.color, 0), c.pairs)
            << "colour " << c.color;
        // The extra 0xEE byte behind the wanted cards is a guard that must survive the fetch.
        Cards out(c.wanted + 1, 0xEE);
        const std::uint8_t got = RazevUrudHWGameLogic::FetchDoubleCardInSelColor(
            hand.data(), n(hand), c.color, 0, c.wanted, out.data());
        EXPECT_EQ(hex(Cards(out.begin(), out.begin() + got)), hex(cards(c.fetched)))
            << "colour " << c.color << " wanted " << int(c.wanted);
        EXPECT_EQ(out[c.wanted], 0xEE) << "wrote beyond the wanted cards";
    }
    // empty slots are never a pair of colour -1
    const Cards slots = cards("00 00 00");
    EXPECT_FALSE(RazevUrudHWGameLogic::SearchDoubleInSelColor(slots.data(), n(slots), -1, 0));
}

TEST(RiriDiHWTypes, ThreeOfAKindAndTripleTractors) {
    const CheckCase threes[] = {
        {"0D 0D 0D", 1, true},
        {"02 02 02", 1, true},
        {"0D 0D 0C", 1, false},
        {"02 02 32", 1, false},
        {"07 07", 1, false},
        {"07 07 07 07", 1, false},
        {"00 00 00", 1, false},
        // three aces of different suits share the value: only GetCardType looks at the colour
        {"01 11 21", -1, true},
    };
    expectChecks("CheckCardTypeThree", &RiriDiHWLogic::CheckCardTypeThree, std::begin(threes),
                 std::end(threes));
    // Triples must be neighbours in one suit, at least two of them. 26 and 24 are neighbours since
    // the five of suit 2 is a trump; 0D and 0B are not, as the queen lies between.
    const CheckCase runs[] = {
        {"0D 0D 0D 0C 0C 0C", 1, true},  {"0D 0D 0D 0C 0C 0C 0B 0B 0B", 1, true},
        {"26 26 26 24 24 24", -1, true}, {"27 27 27 26 26 26 24 24 24", 2, true},
        {"0D 0D 0D 0C 0C", 1, false},    {"0D 0D 0D 0B 0B 0B", 1, false},
        {"0D 0D 0D", 1, false},          {"0D 0D 0C 0C 0B 0B", 1, false},
        {"4F 4F 4F 25 25 25", 0, false}, {"0D 0D 0D 1C 1C 1C", 1, false},
    };
    expectChecks("CheckCardTypeTractor3", &RiriDiHWLogic::CheckCardTypeTractor3, std::begin(runs),
                 std::end(runs));
    // Type 3 is a triple, 4 a run of pairs, 5 a run of triples, 6 other cards of one logic colour
    // and 0 mixed colours. The numbers differ from the other games, where 3 is the tractor. 32 32
    // 12 12 under trump 0 gives 6: all are trumps, but the two pairs form no run.
    const struct {
        const char* cards;
        int trump;
        int type;
    } types[] = {
        {"0D 0D 0D", 1, 3},
        {"0D 0D 0D 0C 0C 0C", 1, 5},
        {"0D 0D 0D 0C 0C 0C 0B 0B 0B 0A 0A 0A", 1, 5},
        {"0D 0D 0C 0C 0B 0B", 1, 4},
        {"4F 4F 25 25", 0, 4},
        {"32 32 12 12", 0, 6},
        {"01 11 21", 3, 0},
        {"0D 0D 0D 0C 0C", 1, 6},
    };
    for (const auto& c : types) {
        const Cards list = cards(c.cards);
        EXPECT_EQ(RiriDiHWLogic::GetCardType(list.data(), n(list), c.trump), c.type) << c.cards;
    }
}

} // namespace
