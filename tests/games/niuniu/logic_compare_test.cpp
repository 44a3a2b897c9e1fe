/*
 * Runs one set of checks on comparing, multiplying, summing and dealing against each logic class
 * in nn_test::CompareLogics. CompareCard has two forms: the short one ranks by type, then top
 * value, then top colour and returns a bool, while the long one ignores types, compares the sorted
 * values place by place and returns one of two numbers given by the caller. Both refuse bad input,
 * with false or 0. The dealing tests replace the global random source, which has to be put back
 * after each test.
 */
#include "engine/random.h"
#include "tests/games/niuniu/logic_variants.h"

#include <algorithm>
#include <set>

namespace {

using nn_test::Hand;
using nn_test::Show;

template <class Logic> class NiuNiuCompare : public ::testing::Test {
protected:
    // The replacement source is a local of the test body and is gone by now, so the global pointer
    // must be cleared before anything draws again. This also runs when an ASSERT ends the test
    // early.
    void TearDown() override { gx::setRandomSource(nullptr); }
    Logic logic;
};
TYPED_TEST_SUITE(NiuNiuCompare, nn_test::CompareLogics);

// The low four bits hold the value and the high four the colour. This hand counts 1 + 9 + 5 + 5 +
// 10 = 30, a niu-niu, and the next one 29, a niu 9.
const Hand kNiuNiu = {0x01, 0x19, 0x05, 0x25, 0x0D};
const Hand kNiu9 = {0x09, 0x11, 0x0D, 0x24, 0x35};
const Hand kFiveTens = {0x0A, 0x1B, 0x2C, 0x3D, 0x3A};
const Hand kNiu7SpadeKing = {0x03, 0x12, 0x28, 0x34, 0x3D};
const Hand kNiu7Queen = {0x13, 0x02, 0x18, 0x24, 0x0C};
const Hand kNiu7DiamondKing = {0x13, 0x02, 0x18, 0x24, 0x0D};
// The points are 10, 10, 5, 4 and 2, and no three of them reach a multiple of ten. The high cards
// make the hand win by value and lose by type.
const Hand kNoNiuKingQueen = {0x0D, 0x0C, 0x05, 0x04, 0x02};
const Hand kNiuNiuKingJack = {0x2D, 0x1B, 0x15, 0x25, 0x1A};

TYPED_TEST(NiuNiuCompare, TypeThenTopValueThenTopColourDecides) {
    const struct {
        const char* what;
        Hand winner, loser;
    } cases[] = {
        {"niu-niu beats niu 9", kNiuNiu, kNiu9},
        {"five tens beat niu-niu", kFiveTens, kNiuNiu},
        {"niu-niu with low cards beats no niu with high ones", kNiuNiuKingJack, kNoNiuKingQueen},
        {"same type: king beats queen", kNiu7SpadeKing, kNiu7Queen},
        {"same type and top value: the higher colour byte", kNiu7SpadeKing, kNiu7DiamondKing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(this->logic.CompareCard(c.winner.data(), c.loser.data(), 5));
        // Asking both ways round catches a comparison that gives the same answer whatever the
        // order of its arguments.
        EXPECT_FALSE(this->logic.CompareCard(c.loser.data(), c.winner.data(), 5));
    }
    EXPECT_FALSE(this->logic.CompareCard(kNiuNiu.data(), kNiuNiu.data(), 5)) << "a hand does not beat itself";
}

TYPED_TEST(NiuNiuCompare, ValueComparisonIgnoresTypes) {
    // The two results only need to differ from each other and from 0, which the long form keeps
    // for hands it refuses.
    const std::uint16_t first = 7;
    const std::uint16_t next = 9;
    const struct {
        const char* what;
        Hand a, b;
        std::uint16_t expected;
    } cases[] = {
        // K Q ... against K J ...: the second position decides, whatever the types say.
        {"second card decides", kNoNiuKingQueen, kNiuNiuKingJack, first},
        {"second card decides, swapped", kNiuNiuKingJack, kNoNiuKingQueen, next},
        {"all values equal: top colour",
         {0x3D, 0x3C, 0x35, 0x34, 0x32},
         {0x0D, 0x0C, 0x05, 0x04, 0x02},
         first},
        {"all values equal: top colour, swapped",
         {0x0D, 0x0C, 0x05, 0x04, 0x02},
         {0x3D, 0x3C, 0x35, 0x34, 0x32},
         next},
        {"order of the hand does not matter",
         {0x02, 0x04, 0x05, 0x0C, 0x0D},
         {0x1B, 0x2D, 0x15, 0x25, 0x1A},
         first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(this->logic.CompareCard(c.a.data(), c.b.data(), 5, first, next), c.expected);
    }
}

TYPED_TEST(NiuNiuCompare, HandsThatAreNotCardsNeverWin) {
    const Hand joker = {0x01, 0x19, 0x05, 0x25, 0x4E};
    // False in both directions means refused here, not equal, so a caller cannot take a false
    // result as a win for the other hand.
    EXPECT_FALSE(this->logic.CompareCard(joker.data(), kNiu9.data(), 5));
    EXPECT_FALSE(this->logic.CompareCard(kNiu9.data(), joker.data(), 5));
    EXPECT_EQ(this->logic.CompareCard(joker.data(), kNiu9.data(), 5, 7, 9), 0);
    EXPECT_EQ(this->logic.CompareCard(kNiu9.data(), joker.data(), 5, 7, 9), 0);
    // No cards to compare, or more than a hand.
    std::uint8_t eight[8] = {0x0D, 0x0C, 0x0B, 0x0A, 0x09, 0x08, 0x07, 0x06};
    // The second hand holds only five cards, so counts 6 and 8 must be turned down before any card
    // is read.
    for (std::uint8_t n : {std::uint8_t{0}, std::uint8_t{6}, std::uint8_t{8}}) {
        EXPECT_FALSE(this->logic.CompareCard(eight, kNiu9.data(), n)) << int(n);
        EXPECT_EQ(this->logic.CompareCard(eight, kNiu9.data(), n, 7, 9), 0) << int(n);
    }
    EXPECT_FALSE(this->logic.CompareCard(nullptr, kNiu9.data(), 5));
}

TYPED_TEST(NiuNiuCompare, MultiplierFlagAndTenSum) {
    // The first argument acts as a switch: 0 gives 1 even for five tens, while 5 turns the
    // multiplier on just as 1 does.
    EXPECT_EQ(this->logic.OxValueToTimes(0, kFiveTens.data()), 1);
    EXPECT_EQ(this->logic.OxValueToTimes(1, kFiveTens.data()), 4);
    EXPECT_EQ(this->logic.OxValueToTimes(5, kNiuNiu.data()), 3);
    EXPECT_EQ(this->logic.OxValueToTimes(1, kNiu7Queen.data()), 2);

    EXPECT_TRUE(this->logic.IsIntValue(kNiuNiu.data(), 5));     // 1 + 9 + 5 + 5 + 10
    EXPECT_FALSE(this->logic.IsIntValue(kNiu7Queen.data(), 5)); // 27
    EXPECT_TRUE(this->logic.IsIntValue(kNiuNiu.data(), 4));     // 1 + 9 + 5 + 5
    // If 14 were capped to ten like a court card, this hand would sum to 30 and pass.
    const Hand fourteen = {0x01, 0x19, 0x05, 0x25, 0x0E};
    EXPECT_FALSE(this->logic.IsIntValue(fourteen.data(), 5));
    EXPECT_FALSE(this->logic.IsIntValue(nullptr, 5));
}

// Always draws the first card left in the deck, which the last remaining card then replaces.
class FirstCardSource final : public gx::RandomSource {
public:
    void srand48(long) override {}
    long lrand48() override {
        ++draws;
        return 0;
    }
    double drand48() override { return 0; }
    int draws = 0;
};

TYPED_TEST(NiuNiuCompare, DealDrawsWithoutReplacementAndRefillsFromTheEnd) {
    FirstCardSource source;
    gx::setRandomSource(&source);
    std::uint8_t out[NN_FULL_COUNT] = {};
    this->logic.RandCardList(out, NN_FULL_COUNT);
    EXPECT_EQ(source.draws, 52);
    EXPECT_EQ(out[0], 0x01);
    // Each draw takes slot 0, which the last remaining card then fills. After 0x01 come entries
    // 51, 50 and so on down to 1, hence the index 52 - i.
    for (int i = 1; i < NN_FULL_COUNT; ++i) {
        ASSERT_EQ(out[i], NN_CARD_DATA[NN_FULL_COUNT - i]) << i;
    }

    // A seeded deal holds every card once and repeats with the same seed.
    gx::setRandomSource(nullptr);
    gx::srand48(20);
    std::uint8_t deal[NN_FULL_COUNT] = {};
    this->logic.RandCardList(deal, NN_FULL_COUNT);
    const std::set<std::uint8_t> seen(deal, deal + NN_FULL_COUNT);
    // The set drops duplicates, so 52 dealt cards can only equal the full deck if none was dealt
    // twice.
    EXPECT_EQ(seen, std::set<std::uint8_t>(NN_CARD_DATA, NN_CARD_DATA + NN_FULL_COUNT));
    gx::srand48(20);
    std::uint8_t again[5] = {};
    this->logic.RandCardList(again, 5);
    // The short deal equals the start of the full one, so the cards drawn do not depend on how
    // many are asked for.
    EXPECT_TRUE(std::equal(again, again + 5, deal));
}

TYPED_TEST(NiuNiuCompare, DealPastTheDeckDealsNothing) {
    FirstCardSource source;
    gx::setRandomSource(&source);
    // 255 is the largest count a byte can hold, so even a deal that wrongly went ahead would stay
    // inside this array.
    std::uint8_t out[255] = {};
    this->logic.RandCardList(out, 53);
    this->logic.RandCardList(out, 255);
    EXPECT_EQ(source.draws, 0);
    EXPECT_TRUE(std::all_of(out, out + 255, [](std::uint8_t b) { return b == 0; }));
    this->logic.RandCardList(nullptr, 5);
    EXPECT_EQ(source.draws, 0);
}

} // namespace
