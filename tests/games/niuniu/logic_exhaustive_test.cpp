#include "tests/games/niuniu/logic_variants.h"

#include <cstdint>

namespace {

using nn_test::Hand;
using nn_test::Show;

template <class Logic> class NiuNiuEveryHand : public ::testing::Test {
protected:
    Logic logic;
};
TYPED_TEST_SUITE(NiuNiuEveryHand, nn_test::AllLogics);

int Points(std::uint8_t card) {
    const int value = card & 0x0F;
    return value > 10 ? 10 : value;
}

// One bit per card of the deck, to see that an arrangement neither lost nor made up a card.
std::uint64_t Bits(const Hand& hand) {
    std::uint64_t bits = 0;
    for (std::uint8_t c : hand)
        bits |= std::uint64_t{1} << ((c >> 4) * 13 + (c & 0x0F) - 1);
    return bits;
}

// Some choice of three cards sums to a multiple of ten: tried one choice at a time, so that none of the
// pair search of the rules is reused.
bool HasTripleOfTen(const int (&points)[5]) {
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int c = b + 1; c < 5; ++c)
                if ((points[a] + points[b] + points[c]) % 10 == 0) return true;
    return false;
}

// The types written straight from what they mean.
std::uint8_t DirectType(const Hand& hand, bool tripleOfTen, bool fourOfAKindCounts) {
    if (fourOfAKindCounts) {
        for (int a = 0; a < 2; ++a) {
            int same = 0;
            for (int b = 0; b < 5; ++b)
                same += (hand[a] & 0x0F) == (hand[b] & 0x0F);
            if (same == 4) return 12;
        }
    }
    int total = 0;
    int tens = 0;
    for (std::uint8_t c : hand) {
        total += Points(c);
        tens += Points(c) == 10;
    }
    if (tens == 5) return 11;
    if (!tripleOfTen) return 0;
    return static_cast<std::uint8_t>(total % 10 == 0 ? 10 : total % 10);
}

// Every one of the C(52,5) hands, in a different card order from hand to hand.
TYPED_TEST(NiuNiuEveryHand, TypesArrangementsAndMultipliersMatchTheirDefinition) {
    constexpr bool fourKind = nn_test::VariantOf<TypeParam>::fourOfAKind;
    const auto& times = nn_test::VariantOf<TypeParam>::times;
    const auto& deck = NN_CARD_DATA;
    long hands = 0;
    long failures = 0;
    std::string firstFailure;
    auto fail = [&](const Hand& hand, const char* what) {
        if (failures++ == 0) firstFailure = Show(hand) + ": " + what;
    };

    // The multiplier depends on the type alone: checked on the first hand of each type.
    bool seenType[13] = {};
    int pick[5];
    for (pick[0] = 0; pick[0] < 52; ++pick[0])
        for (pick[1] = pick[0] + 1; pick[1] < 52; ++pick[1])
            for (pick[2] = pick[1] + 1; pick[2] < 52; ++pick[2])
                for (pick[3] = pick[2] + 1; pick[3] < 52; ++pick[3])
                    for (pick[4] = pick[3] + 1; pick[4] < 52; ++pick[4]) {
                        const int turn = static_cast<int>(hands++ % 5);
                        Hand hand;
                        int points[5];
                        for (int k = 0; k < 5; ++k) {
                            hand[k] = deck[pick[(k + turn) % 5]];
                            points[k] = Points(hand[k]);
                        }

                        const bool tripleOfTen = HasTripleOfTen(points);
                        const std::uint8_t expected = DirectType(hand, tripleOfTen, fourKind);
                        if (this->logic.GetCardType(hand.data(), 5) != expected) fail(hand, "type");
                        if (!seenType[expected]) {
                            seenType[expected] = true;
                            if (this->logic.GetTimes(hand.data(), 5) != times[expected]) fail(hand, "times");
                        }

                        Hand arranged = hand;
                        // A niu is there exactly when some three cards make ten; five ten-valued cards
                        // and a four of a kind change nothing about that.
                        if (this->logic.GetOxCard(arranged.data(), 5) != tripleOfTen) {
                            fail(hand, "niu found");
                        } else if (!tripleOfTen) {
                            if (arranged != hand) fail(hand, "hand moved without a niu");
                        } else {
                            if ((Points(arranged[0]) + Points(arranged[1]) + Points(arranged[2])) % 10 != 0)
                                fail(hand, "first three do not sum to ten");
                            if (Bits(arranged) != Bits(hand)) fail(hand, "arrangement lost or made up cards");
                        }
                    }

    EXPECT_EQ(hands, 2598960);
    for (int type = 0; type <= (fourKind ? 12 : 11); ++type)
        EXPECT_TRUE(seenType[type]) << type;
    EXPECT_EQ(failures, 0) << "first: " << firstFailure;
}

} // namespace
