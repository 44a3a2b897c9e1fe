// LiangBang card values, sorts, grouping, play types and comparison.
#include "tests/games/climbing_liangbang/lb_cards.h"

#include <gtest/gtest.h>

using namespace lbtest;

namespace {

// Pins the LiangBang rules from single cards up to whole plays: card values and scores, sorting
// and removal, grouping, play types, and which play beats which. Lists are mostly written as text,
// where Parse keeps the written order and Hand also sorts it descending, the form in which the
// type and comparison tables pass their cards. Raw bytes are used where the exact colour matters
// or where a byte is no card at all.
TEST(LiangBangValues, LogicValuesScoresAndRealValues) {
    LB logic;
    // The low four bits are the face and the high four the colour. Ace and two rank above the
    // king, so 0x11 gives 14 and 0x32 gives 15, and the jokers follow with 16 and 17. Bytes that
    // are no card, such as 0x0E, give 0.
    const std::pair<uint8_t, uint8_t> values[] = {
        {0x00, 0},  {0x03, 3},  {0x2D, 13}, {0x11, 14}, {0x32, 15},
        {0x4E, 16}, {0x4F, 17}, {0x0E, 0},  {0x5F, 0},
    };
    for (const auto& [card, value] : values)
        EXPECT_EQ(logic.GetCardLogicValue(card), value) << int(card);

    // The ten and the two kings bring 10 each and the two fives 5 each, 30 + 10 = 40; the four and
    // the joker add nothing.
    const Cards scored = Parse("5 T K K 4 SJ 5");
    EXPECT_EQ(logic.CalcCardsScore(scored.data(), N(scored)), 40);
    // Jokers take the value of the natural cards beside them, so this hand counts as 7. With
    // jokers alone, as below, the big joker's own 17 is the result.
    const Cards wild = Hand("BJ SJ 7 7");
    EXPECT_EQ(logic.CalcRealValueWithJoker(wild.data(), N(wild)), 7);
    const Cards jokers = Hand("SJ BJ");
    EXPECT_EQ(logic.CalcRealValueWithJoker(jokers.data(), N(jokers)), 17);
}

TEST(LiangBangSort, DescendCountAndRemove) {
    LB logic;
    Cards hand = Parse("3a 2a 2d SJ BJ Ka");
    logic.SortCardListDescend(hand.data(), N(hand));
    // Equal values are ordered by colour, higher first: 0x32 stands before 0x02.
    EXPECT_EQ(hand, (Cards{0x4F, 0x4E, 0x32, 0x02, 0x0D, 0x03}));

    Cards counted = Parse("4 SJ 9 9 9 9 9 9 9 3 3 K K K 5 5 5 BJ 6 6");
    logic.SortCardListCount(counted.data(), N(counted));
    // Jokers lead whatever their number, then larger groups come before smaller ones. Groups of
    // equal size go by value, so K K K precedes 5 5 5 and 6 6 precedes 3 3.
    EXPECT_EQ(Text(counted), "BJ SJ 9 9 9 9 9 9 9 K K K 5 5 5 6 6 3 3 4");

    Cards many(28, 0x05);
    const Cards before = many;
    logic.SortCardListDescend(many.data(), N(many));
    logic.SortCardListCount(many.data(), N(many));
    EXPECT_EQ(many, before);

    Cards table = {0x05, 0x05, 0x16, 0x4E};
    const Cards gone = {0x05, 0x4E, 0x27};
    EXPECT_TRUE(logic.RemoveCardList(gone.data(), 3, table.data(), N(table)));
    // Removed cards turn to 0x00 in place and the rest do not move up. One 0x05 in the list takes
    // out one of the two, and 0x27, which is not on the table, is passed over without making the
    // call fail.
    EXPECT_EQ(table, (Cards{0x00, 0x05, 0x16, 0x00}));
    EXPECT_FALSE(logic.RemoveCardList(gone.data(), 0, table.data(), N(table)));
    // Asking to remove three cards from a list of two is refused.
    EXPECT_FALSE(logic.RemoveCardList(gone.data(), 3, table.data(), 2));
}

TEST(LiangBangDistribution, GroupsAndJokerRows) {
    LB logic;
    const Cards hand = Hand("BJ SJ SJ 2 2 2 K 9 9");
    tagCardDistributionLIANGBANG d;
    logic.DistributeCardData(hand.data(), N(hand), d, true);
    // Index i counts the groups of i + 1 equal cards, so index 2 holds the three twos.
    EXPECT_EQ(d.groupCount[0], 2); // BJ, K
    EXPECT_EQ(d.groupCount[1], 2); // SJ SJ, 9 9
    EXPECT_EQ(d.groupCount[2], 1);
    EXPECT_EQ(Text(d.groupCards[1], 4), "SJ SJ 9 9");
    // With the last argument true, rows 9 and 10 also list the small and big jokers. Their counts
    // are cards, not groups: 2 and 1 here.
    EXPECT_EQ(d.groupCount[9], 2);
    EXPECT_EQ(Text(d.groupCards[9], 2), "SJ SJ");
    EXPECT_EQ(d.groupCount[10], 1);
    EXPECT_EQ(Text(d.groupCards[10], 1), "BJ");

    logic.DistributeCardData(hand.data(), N(hand), d, false);
    EXPECT_EQ(d.groupCount[9], 0);

    // An empty list leaves the record as it was; a run longer than the rows is left out.
    d.groupCount[0] = 77;
    logic.DistributeCardData(hand.data(), 0, d, true);
    EXPECT_EQ(d.groupCount[0], 77);
    const Cards run(14, 0x05);
    logic.DistributeCardData(run.data(), N(run), d, false);
    // The planted 77 is gone too, so a list that is not empty resets the counts before grouping.
    for (uint8_t c : d.groupCount)
        EXPECT_EQ(c, 0);
}

TEST(LiangBangType, TableOfPlays) {
    struct Case {
        const char* cards;
        uint8_t type;
    };
    // Natural cards must share one value and jokers fill up the rest; jokers alone form a play
    // just as a single or a pair of one kind. Length matters as well: six eights are a bomb and
    // seven are not, yet seven with a small joker are one again, and ten cards are refused.
    const Case cases[] = {
        {"", LB::CT_INVALID},
        {"7", LB::CT_SINGLE},
        {"SJ", LB::CT_SINGLE},
        {"7 7", LB::CT_DOUBLE},
        {"7 SJ", LB::CT_DOUBLE},
        {"SJ SJ", LB::CT_DOUBLE},
        {"BJ BJ", LB::CT_DOUBLE},
        {"SJ BJ", LB::CT_INVALID},
        {"7 8", LB::CT_INVALID},
        {"7 7 7", LB::CT_THREE},
        {"7 7 BJ", LB::CT_THREE},
        {"7 SJ BJ", LB::CT_THREE},
        {"SJ SJ BJ", LB::CT_INVALID},
        {"7 8 SJ", LB::CT_INVALID},
        {"8 8 8 8", LB::CT_BOMB},
        {"8 8 8 8 8 8", LB::CT_BOMB},
        {"8 8 8 8 8 8 8", LB::CT_INVALID},
        {"8 8 8 8 8 8 8 SJ", LB::CT_BOMB},
        {"8 8 8 8 8 8 SJ SJ BJ", LB::CT_BOMB},
        {"8 8 8 8 8 8 8 8 SJ SJ", LB::CT_INVALID},
        {"4 SJ SJ BJ", LB::CT_BOMB},
        {"SJ SJ BJ BJ", LB::CT_INVALID},
        {"8 8 9 SJ", LB::CT_INVALID},
        {"8 8 9 9", LB::CT_INVALID},
    };
    LB logic;
    for (const auto& c : cases) {
        const Cards cards = Hand(c.cards);
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards)), c.type) << c.cards;
    }
    const Cards odd = {0x05, 0x05, 0x0E};
    EXPECT_EQ(logic.GetCardType(odd.data(), 3), LB::CT_INVALID);
    EXPECT_EQ(logic.GetCardType(nullptr, 2), LB::CT_INVALID);

    const Cards three = Hand("9 9 9");
    EXPECT_TRUE(logic.CheckTypeSameValue(three.data(), 3, 3));
    EXPECT_FALSE(logic.CheckTypeSameValue(three.data(), 3, 2));
    // A single card is refused even when both counts agree.
    EXPECT_FALSE(logic.CheckTypeSameValue(three.data(), 1, 1));
    const Cards mixed = Hand("9 9 SJ");
    // Jokers do not stand in here, unlike in GetCardType, where 7 7 BJ is a triple.
    EXPECT_FALSE(logic.CheckTypeSameValue(mixed.data(), 3, 3));
}

TEST(LiangBangCompare, TableOfPlays) {
    struct Case {
        const char* first;
        const char* next;
        bool beats;
    };
    // Outside bombs, a play needs the same size and a higher value, and a joker play is not beaten
    // by another joker play. Among bombs the card count decides before the value: five fives beat
    // four aces. A joker inside a play changes nothing in rank, so 7 7 and 7 SJ do not beat each
    // other.
    const Case cases[] = {
        {"K", "A", true},
        {"A", "K", false},
        {"2", "SJ", true},
        {"SJ", "BJ", false},
        {"BJ", "SJ", false},
        {"2 2", "SJ SJ", true},
        {"SJ SJ", "BJ BJ", false},
        {"BJ BJ", "SJ SJ", false},
        {"7 SJ", "7 7", false},
        {"7 7", "7 SJ", false},
        {"7 7", "8 SJ", true},
        {"9 9 9", "T T BJ", true},
        {"A A A A", "5 5 5 5 5", true},
        {"5 5 5 5 5", "A A A A", false},
        {"9 9 9 SJ BJ", "9 9 9 9 9", false},
        {"9 9 9 9", "T T T T", true},
        {"2 2", "3 3 3 3", true},
        {"3 3 3 3", "BJ BJ", false},
        {"5", "5 5", false},
        {"5 5", "6 6 6", false},
        {"5 6", "7 7", false},
    };
    LB logic;
    for (const auto& c : cases) {
        const Cards first = Hand(c.first);
        const Cards next = Hand(c.next);
        // The play on the table goes first and the answer second; both lists come before both
        // counts.
        EXPECT_EQ(logic.CompareCard(first.data(), next.data(), N(first), N(next)), c.beats)
            << c.first << " then " << c.next;
    }
}

} // namespace
