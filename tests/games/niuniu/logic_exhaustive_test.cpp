#include "tests/games/niuniu/logic_variants.h"

#include <algorithm>

namespace {

using nn_test::Hand;
using nn_test::Show;

template <class Logic> class NiuNiuEveryHand : public ::testing::Test {
protected:
    Logic logic;
};
TYPED_TEST_SUITE(NiuNiuEveryHand, nn_test::AllLogics);

int Points(std::uint8_t card) { return std::min(card & 0x0F, 10); }

// The types written straight from what they mean, by looking at every choice of three cards, so that
// none of the pair search or sorting of the rules is reused.
std::uint8_t DirectType(const Hand& hand, bool fourOfAKindCounts) {
    if (fourOfAKindCounts) {
        for (int a = 0; a < 5; ++a) {
            int same = 0;
            for (int b = 0; b < 5; ++b)
                same += (hand[a] & 0x0F) == (hand[b] & 0x0F);
            if (same == 4) return 12;
        }
    }
    if (std::all_of(hand.begin(), hand.end(), [](std::uint8_t c) { return Points(c) == 10; })) return 11;
    int total = 0;
    for (std::uint8_t c : hand)
        total += Points(c);
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            for (int c = b + 1; c < 5; ++c) {
                if ((Points(hand[a]) + Points(hand[b]) + Points(hand[c])) % 10 == 0) {
                    const int rest = total % 10;
                    return static_cast<std::uint8_t>(rest == 0 ? 10 : rest);
                }
            }
        }
    }
    return 0;
}

// Every one of the C(52,5) hands, in a different card order from hand to hand.
TYPED_TEST(NiuNiuEveryHand, TypesArrangementsAndMultipliersMatchTheirDefinition) {
    constexpr bool fourKind = nn_test::VariantOf<TypeParam>::fourOfAKind;
    const auto& deck = NN_CARD_DATA;
    long hands = 0;
    long failures = 0;
    std::string firstFailure;
    auto fail = [&](const Hand& hand, const char* what) {
        if (failures++ == 0) firstFailure = Show(hand) + ": " + what;
    };

    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        Hand hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        std::rotate(hand.begin(), hand.begin() + hands % 5, hand.end());
                        ++hands;

                        const std::uint8_t expected = DirectType(hand, fourKind);
                        if (this->logic.GetCardType(hand.data(), 5) != expected) fail(hand, "type");
                        if (this->logic.GetTimes(hand.data(), 5) !=
                            nn_test::VariantOf<TypeParam>::times[expected])
                            fail(hand, "times");

                        Hand arranged = hand;
                        const bool niu = this->logic.GetOxCard(arranged.data(), 5);
                        // A niu exists exactly when some three cards sum to a multiple of ten; five
                        // ten-valued cards always have one.
                        const bool tripleExists = DirectType(hand, false) != 0;
                        if (niu != tripleExists) fail(hand, "niu found");
                        if (!niu && arranged != hand) fail(hand, "hand moved without a niu");
                        if (niu &&
                            (Points(arranged[0]) + Points(arranged[1]) + Points(arranged[2])) % 10 != 0)
                            fail(hand, "first three do not sum to ten");
                        Hand x = hand, y = arranged;
                        std::sort(x.begin(), x.end());
                        std::sort(y.begin(), y.end());
                        if (x != y) fail(hand, "arrangement lost or made up cards");
                    }

    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(failures, 0) << "first: " << firstFailure;
}

} // namespace
