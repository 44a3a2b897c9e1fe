/*
 * Checks the card rules of the logic classes in nn_test::AllLogics against hands worked out by
 * hand. The tables share one list of hands, and the fixture's column picks the expected type and
 * multiplier for the class under test. Type and multiplier are only read from a hand, while
 * GetOxCard, SortCardList, swapCard and ReArray change it in place. Input that is no valid hand
 * gives 0 or false and leaves the bytes as they were.
 */
#include "tests/games/niuniu/logic_variants.h"

#include <vector>

namespace {

using nn_test::Hand;
using nn_test::Show;

template <class Logic> class NiuNiuRules : public ::testing::Test {
protected:
    Logic logic;
    // Index into the three-entry arrays of HandCase: 0 for six seats, 1 for four, 2 for five.
    static constexpr int column = nn_test::VariantOf<Logic>::column;
};
TYPED_TEST_SUITE(NiuNiuRules, nn_test::AllLogics);

struct HandCase {
    const char* what;
    Hand cards;
    // 0 is no niu, 1 to 9 the niu number, 10 niu-niu and 11 five ten-valued cards. Type 12, four
    // of a kind, exists only in the four-seat column and goes before the others: K K K K Q is 12
    // there and 11 elsewhere.
    std::uint8_t type[3]; // six, four, five
    bool niu;             // GetOxCard finds three cards summing to a multiple of ten
    // The first pair, in hand order, that leaves three cards summing to a multiple of ten goes
    // last, and both groups keep their order. For 9 A K 4 5 the pair 9 A leaves 19, but 9 K leaves
    // 1 + 4 + 5 = 10, giving A 4 5 9 K. Without a niu this equals cards.
    Hand arranged;        // the hand after GetOxCard
    // In these hands the four-seat table pays 2, 3, 4, 5, 6 and 7 for types 7 to 12. The other two
    // pay 2 for types 7 to 9, 3 for niu-niu and 4 for five tens.
    std::uint8_t times[3];
};

// clang-format off
const HandCase kHands[] = {
    {"two tens, jack, queen, king", {0x0A, 0x1B, 0x2C, 0x3D, 0x3A}, {11, 11, 11}, true,
     {0x2C, 0x3D, 0x3A, 0x0A, 0x1B}, {4, 6, 4}},
    {"A 9 5 5 K: first pair found is A 9", {0x01, 0x19, 0x05, 0x25, 0x0D}, {10, 10, 10}, true,
     {0x05, 0x25, 0x0D, 0x01, 0x19}, {3, 5, 3}},
    {"3 4 8 2 6: no three make ten or twenty", {0x03, 0x14, 0x08, 0x22, 0x36}, {0, 0, 0}, false,
     {0x03, 0x14, 0x08, 0x22, 0x36}, {1, 1, 1}},
    {"K K K K Q", {0x0D, 0x1D, 0x2D, 0x3D, 0x0C}, {11, 12, 11}, true,
     {0x2D, 0x3D, 0x0C, 0x0D, 0x1D}, {4, 7, 4}},
    {"5 5 5 5 10", {0x05, 0x15, 0x25, 0x35, 0x0A}, {10, 12, 10}, true,
     {0x25, 0x35, 0x0A, 0x05, 0x15}, {3, 7, 3}},
    {"J J J J 10", {0x0B, 0x1B, 0x2B, 0x3B, 0x3A}, {11, 12, 11}, true,
     {0x2B, 0x3B, 0x3A, 0x0B, 0x1B}, {4, 7, 4}},
    {"10 10 10 10 5: four of ten-valued cards is no five-tens", {0x0A, 0x1A, 0x2A, 0x3A, 0x05},
     {5, 12, 5}, true, {0x1A, 0x2A, 0x3A, 0x0A, 0x05}, {1, 7, 1}},
    {"A A A A K: four of a kind without a niu", {0x01, 0x11, 0x21, 0x31, 0x0D}, {0, 12, 0}, false,
     {0x01, 0x11, 0x21, 0x31, 0x0D}, {1, 7, 1}},
    {"niu-niu from two cards summing to twenty", {0x0B, 0x1C, 0x25, 0x32, 0x03}, {10, 10, 10}, true,
     {0x25, 0x32, 0x03, 0x0B, 0x1C}, {3, 5, 3}},
    {"niu 9, pair in the middle", {0x09, 0x11, 0x0D, 0x24, 0x35}, {9, 9, 9}, true,
     {0x11, 0x24, 0x35, 0x09, 0x0D}, {2, 4, 2}},
    {"niu 8, pair at the end", {0x06, 0x14, 0x2C, 0x35, 0x03}, {8, 8, 8}, true,
     {0x06, 0x14, 0x2C, 0x35, 0x03}, {2, 3, 2}},
    {"niu 7, first and fourth cards go last", {0x03, 0x12, 0x28, 0x34, 0x0D}, {7, 7, 7}, true,
     {0x12, 0x28, 0x0D, 0x03, 0x34}, {2, 2, 2}},
    {"niu 6", {0x0A, 0x1A, 0x2A, 0x32, 0x04}, {6, 6, 6}, true,
     {0x0A, 0x1A, 0x2A, 0x32, 0x04}, {1, 1, 1}},
    {"niu 1 from a pair summing to eleven", {0x07, 0x11, 0x0B, 0x1C, 0x23}, {1, 1, 1}, true,
     {0x07, 0x1C, 0x23, 0x11, 0x0B}, {1, 1, 1}},
};
// clang-format on

TYPED_TEST(NiuNiuRules, HandsGiveTheirTypeArrangementAndMultiplier) {
    const int col = TestFixture::column;
    for (const HandCase& c : kHands) {
        SCOPED_TRACE(c.what);
        // GetOxCard reorders the hand it is given, so each case works on a copy of the shared
        // table entry.
        Hand hand = c.cards;
        EXPECT_EQ(this->logic.GetCardType(hand.data(), 5), c.type[col]);
        EXPECT_EQ(this->logic.GetTimes(hand.data(), 5), c.times[col]);
        EXPECT_EQ(this->logic.GetOxCard(hand.data(), 5), c.niu);
        EXPECT_EQ(Show(hand), Show(c.arranged));
        // The arrangement is only a new order: the type must survive it.
        EXPECT_EQ(this->logic.GetCardType(hand.data(), 5), c.type[col]);
    }
}

TYPED_TEST(NiuNiuRules, LogicValueCountsCourtCardsAsTenAndRefusesNonCards) {
    const struct {
        std::uint8_t card, logic;
    } cases[] = {{0x01, 1}, {0x29, 9}, {0x3A, 10}, {0x0B, 10}, {0x1C, 10}, {0x2D, 10},
                 {0x00, 0}, {0x0E, 0}, {0x0F, 0},  {0x4E, 0},  {0x4F, 0},  {0x41, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(this->logic.GetCardLogicValue(c.card), c.logic) << Show(&c.card, 1);
    }
    EXPECT_EQ(this->logic.GetCardValue(0x3D), 0x0D);
    // The colour comes back still in the high four bits, 0x30 and not 3, so it can be compared
    // with other masked colours but not used as an index.
    EXPECT_EQ(this->logic.GetCardColor(0x3D), 0x30);
}

TYPED_TEST(NiuNiuRules, SortPutsHighValuesFirstAndBreaksTiesByColour) {
    Hand hand = {0x01, 0x3D, 0x1D, 0x05, 0x25};
    this->logic.SortCardList(hand.data(), 5);
    // The ace counts as 1 and sorts last. Among equal values the higher colour byte goes first, so
    // 3D stands before 1D and 25 before 05.
    EXPECT_EQ(Show(hand), Show(Hand{0x3D, 0x1D, 0x25, 0x05, 0x01}));

    std::uint8_t three[3] = {0x02, 0x32, 0x0C};
    this->logic.SortCardList(three, 3);
    EXPECT_EQ(Show(three, 3), "0C 32 02");
}

TYPED_TEST(NiuNiuRules, SwapStaysInsideTheHand) {
    Hand hand = {0x01, 0x02, 0x03, 0x04, 0x05};
    this->logic.swapCard(hand.data(), 0, 4);
    EXPECT_EQ(Show(hand), "05 02 03 04 01");
    // Each pair has at least one index outside 0 to 4. In {0, 5} the other index is valid, so both
    // must be checked before either card is written.
    for (auto [i, j] : {std::pair{0, 5}, {-1, 2}, {5, 5}, {255, 0}}) {
        this->logic.swapCard(hand.data(), i, j);
        EXPECT_EQ(Show(hand), "05 02 03 04 01") << i << "," << j;
    }
    this->logic.swapCard(nullptr, 0, 1);
}

// Bytes that are not cards reach the rules from the wire: they must never count as a hand.
TYPED_TEST(NiuNiuRules, NonCardBytesGiveNoTypeAndLeaveTheHandAlone) {
    const Hand hands[] = {
        {0x01, 0x19, 0x05, 0x25, 0x0E},                                 // value 14 would count ten: niu-niu
        {0x01, 0x19, 0x05, 0x25, 0x4E},                                 // joker
        {0x01, 0x19, 0x05, 0x25, 0x00}, {0x01, 0x19, 0x05, 0x25, 0x41}, // colour past the four suits
        {0x0A, 0x1B, 0x2C, 0x3D, 0x5A}, {0x4F, 0x4F, 0x4F, 0x4F, 0x4E},
    };
    for (const Hand& bad : hands) {
        SCOPED_TRACE(Show(bad));
        Hand hand = bad;
        EXPECT_EQ(this->logic.GetCardType(hand.data(), 5), 0);
        // A refused hand multiplies by 0, which sets it apart from a real hand without a niu,
        // whose multiplier is 1.
        EXPECT_EQ(this->logic.GetTimes(hand.data(), 5), 0);
        EXPECT_FALSE(this->logic.GetOxCard(hand.data(), 5));
        EXPECT_EQ(Show(hand), Show(bad));
    }
}

TYPED_TEST(NiuNiuRules, CountsOutsideAHandAreRefused) {
    // A niu-niu hand followed by more cards: a count past five must not read or write past a hand.
    std::vector<std::uint8_t> cards = {0x01, 0x19, 0x05, 0x25, 0x0D, 0x3D, 0x2D, 0x1D};
    const std::vector<std::uint8_t> before = cards;
    // The array really holds eight cards, so a count that slipped through would show up as a
    // changed order or a non-zero type, not as a stray read.
    for (int n : {6, 8}) {
        SCOPED_TRACE(n);
        const auto count = static_cast<std::uint8_t>(n);
        EXPECT_EQ(this->logic.GetCardType(cards.data(), count), 0);
        EXPECT_EQ(this->logic.GetTimes(cards.data(), count), 0);
        EXPECT_FALSE(this->logic.GetOxCard(cards.data(), count));
        this->logic.SortCardList(cards.data(), count);
        EXPECT_EQ(cards, before);
    }
    EXPECT_EQ(this->logic.GetCardType(nullptr, 5), 0);
    EXPECT_EQ(this->logic.GetTimes(nullptr, 5), 0);
    EXPECT_FALSE(this->logic.GetOxCard(nullptr, 5));
    this->logic.SortCardList(nullptr, 5);
}

TYPED_TEST(NiuNiuRules, FourCardsHaveNoMultiplierAndAreNotArranged) {
    // 5 5 10 3: the six- and five-player type still searches pairs (10 + 3 left over: niu 3); the
    // four-player type wants a whole hand.
    std::uint8_t four[4] = {0x05, 0x15, 0x0A, 0x03};
    const std::uint8_t expectedType = nn_test::VariantOf<TypeParam>::fourOfAKind ? 0 : 3;
    EXPECT_EQ(this->logic.GetCardType(four, 4), expectedType);
    // The multiplier wants all five cards in each variant, so it is 0 even where the type above is
    // 3.
    EXPECT_EQ(this->logic.GetTimes(four, 4), 0);
    // Arranging writes a whole hand; with four cards it would write past the caller's array.
    EXPECT_FALSE(this->logic.GetOxCard(four, 4));
    EXPECT_EQ(Show(four, 4), "05 15 0A 03");
    EXPECT_EQ(this->logic.GetCardType(four, 0), 0);
}

TEST(SRNNCGameLogic, ReArrayReversesSoASortedFourOfAKindComesFirst) {
    SRNNCGameLogic logic;
    Hand hand = {0x11, 0x0D, 0x31, 0x01, 0x21};
    ASSERT_EQ(logic.GetCardType(hand.data(), 5), NN_TYPE_FOUR_OF_A_KIND);
    // Sorting puts the king ahead of the four aces, because an ace is the lowest value. Reversing
    // the sorted hand brings the aces to the front; four kings with a queen would already lead
    // after the sort.
    logic.SortCardList(hand.data(), 5);
    EXPECT_EQ(Show(hand), "0D 31 21 11 01");
    logic.ReArray(hand.data(), 5);
    EXPECT_EQ(Show(hand), "01 11 21 31 0D");

    std::uint8_t two[2] = {0x01, 0x02};
    // Unlike GetOxCard, ReArray accepts fewer than five cards. A count past five is still refused,
    // as the eight bytes below show by staying in order.
    logic.ReArray(two, 2);
    EXPECT_EQ(Show(two, 2), "02 01");
    std::uint8_t many[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    logic.ReArray(many, 8);
    EXPECT_EQ(Show(many, 8), "01 02 03 04 05 06 07 08");
    logic.ReArray(nullptr, 5);
}

} // namespace
