#include "games/tractor/zaveriv/zaveriv_game_logic.h"
#include "tests/games/partner_rules/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using kq_zaveriv::ZaverivGameLogic;
using trump_test::Cards;
using trump_test::count8;
const trump_test::Notation& N = trump_test::kAceLow;

TEST(ZaverivRules, LogicValueAndColourOfEachKindOfCard) {
    const struct {
        const char* card;
        int main;
        int value;
        int colour;
    } cases[] = {
        {"bj", -1, 18, 5}, {"sj", 2, 17, 5},  {"HA", -1, 14, 2},  {"HA", 2, 14, 5},
        {"D10", 0, 16, 5}, {"C10", 0, 15, 5}, {"C10", -1, 15, 5}, {"S10", 3, 16, 5},
        {"SK", 1, 13, 3},  {"C2", 1, 2, 5},   {"D2", 1, 2, 0},    {"H9", 0, 9, 2},
    };
    const ZaverivGameLogic logic;
    for (const auto& c : cases) {
        const std::uint8_t card = N.card(c.card);
        EXPECT_EQ(logic.GetCardLogicValue(card, c.main), c.value) << c.card << " main " << c.main;
        EXPECT_EQ(logic.GetCardLogicColor(card, c.main), c.colour) << c.card << " main " << c.main;
    }
    // The empty slot and bytes that are no card of the deck.
    for (std::uint8_t card : {0x00, 0x0E, 0x30, 0x41, 0x4D, 0x50, 0xFF}) {
        EXPECT_EQ(logic.GetCardLogicValue(card, 2), 0) << int(card);
        EXPECT_EQ(logic.GetCardLogicColor(card, 2), -1) << int(card);
    }
}

TEST(ZaverivRules, CardTypesOfPlays) {
    const struct {
        const char* cards;
        int main;
        int type;
    } cases[] = {
        {"", 2, 0},
        {"H5", 2, 1},
        {"sj", -1, 1},
        {"C9 C9", 2, 2},
        {"C10 C10", 2, 2},
        {"S10 H10", 1, 4},       // two side tens of different suits: value 15 twice, no pair
        {"C9 C9 CJ CJ", 2, 3},   // the ten is a trump, so nine and jack chain in a side suit
        {"C9 C9 C10 C10", 2, 0}, // the tens are of another logic colour
        {"CA CA S10 H10", 1, 3}, // trump aces, then two side tens counting as one value
        {"sj sj bj bj", -1, 3},
        {"H10 H10 sj sj", 2, 3}, // trump-colour tens 16, small jokers 17
        {"D10 D10 H10 H10", 0, 3},
        {"HK HK HA HA", -1, 3},
        {"HQ HQ HA HA", 2, 4}, // the king is missing
        {"H7 H7 H8", 2, 4},
        {"H7 H7 H8 H8 H8 H8", 2, 4},
        {"D7 D7 C7 C7 H7 H7 S7 S7", 0, 5},
        {"S5 S5 S5 S5 S5 S5 S5 S5", 0, 5},
        {"D7 D7 C7 C7 H7 H7 S7 S8", 0, 0}, // not one colour and not eight of a kind
        {"H7 S7", 1, 0},
        {"H7 H8", 1, 4},
    };
    const ZaverivGameLogic logic;
    for (const auto& c : cases) {
        const Cards cards = N.cards(c.cards);
        EXPECT_EQ(logic.GetCardType(cards.data(), count8(cards), c.main), c.type)
            << c.cards << " main " << c.main;
    }
    // An empty slot or a byte outside the deck anywhere makes no play.
    for (Cards bad : {Cards{0x00}, Cards{0x09, 0x00}, Cards{0x4D, 0x4D}, Cards{0x29, 0x29, 0x2B, 0x5B}}) {
        EXPECT_EQ(logic.GetCardType(bad.data(), count8(bad), 2), 0);
    }
    EXPECT_EQ(logic.GetCardType(nullptr, 3, 2), 0);
}

TEST(ZaverivRules, PairTestLooksAtTheSuitOfTens) {
    const ZaverivGameLogic logic;
    const struct {
        const char* cards;
        int main;
        bool pair;
    } cases[] = {
        {"S10 S10", 1, true}, {"S10 H10", 1, false},  {"sj bj", 1, false},
        {"C8 C8", 1, true},   {"C8 C8 C8", 1, false}, {"C8", 1, false},
    };
    for (const auto& c : cases) {
        const Cards cards = N.cards(c.cards);
        EXPECT_EQ(logic.CheckCardTypeDouble(cards.data(), count8(cards), c.main), c.pair) << c.cards;
    }
    const Cards empty{0, 0};
    EXPECT_FALSE(logic.CheckCardTypeDouble(empty.data(), 2, 1));
}

TEST(ZaverivRules, ColourCountsAndSameColour) {
    const ZaverivGameLogic logic;
    const Cards cards = N.cards("H5 H10 S10 sj HA C3");
    EXPECT_EQ(logic.CalcColorCount(cards.data(), count8(cards), 5, 2), 5);
    EXPECT_EQ(logic.CalcColorCount(cards.data(), count8(cards), 2, -1), 2);
    EXPECT_EQ(logic.CalcColorCount(cards.data(), count8(cards), 1, 2), 1);
    EXPECT_TRUE(logic.CheckSameColor(cards.data(), 5, 2));
    EXPECT_FALSE(logic.CheckSameColor(cards.data(), 6, 2));
    EXPECT_TRUE(logic.CheckSameColor(cards.data() + 5, 1, 2));
    const Cards empty{0, 0};
    EXPECT_FALSE(logic.CheckSameColor(empty.data(), 2, 2));
}

TEST(ZaverivRules, HandOrdersWithAndWithoutTrumpColour) {
    const struct {
        const char* hand;
        int main; // -1: SortCardListByColorNoPlus
        const char* sorted;
    } cases[] = {
        {"D3 S10 sj HA C10 bj S2 D10 HK SA H10 sj", -1, "bj sj sj ST HT CT DT SA S2 HA HK D3"},
        {"C4 D9 HA S3 DA HK", -1, "S3 HA HK C4 DA D9"},
        // hearts trump: jokers, the heart ten, the other tens in hand order, the hearts, then clubs,
        // diamonds and spades
        {"D3 S10 sj HA C10 bj S2 H10 HK SA C5 sj DK", 2, "bj sj sj HT ST CT HA HK C5 DK D3 SA S2"},
        {"S4 D7 C8 H9 SA", 0, "D7 SA S4 H9 C8"},
    };
    const ZaverivGameLogic logic;
    for (const auto& c : cases) {
        Cards hand = N.cards(c.hand);
        if (c.main < 0)
            logic.SortCardListByColorNoPlus(hand.data(), count8(hand));
        else
            logic.SortCardListByColorWithPlus(hand.data(), count8(hand), c.main);
        EXPECT_EQ(N.text(hand), c.sorted) << c.hand << " main " << c.main;
    }
}

TEST(ZaverivRules, SideSuitSortAndRemoval) {
    const ZaverivGameLogic logic;
    Cards cards = N.cards("D3 H4 S5 C6 HA D9 sj C10");
    logic.SortViceCardList(cards.data(), count8(cards), 2);
    // hearts and the joker go; clubs, diamonds, spades remain (the side ten heads its suit)
    EXPECT_EQ(N.text(cards), "CT C6 D9 D3 S5 -- -- --");
    Cards again = N.cards("D3 H4 S5");
    logic.SortViceCardList(again.data(), count8(again), -1);
    EXPECT_EQ(again, Cards(3, 0));

    Cards hand = N.cards("H5 H5 S7 H5");
    const Cards removed = N.cards("H5 S7 H5");
    logic.RemoveCardList(removed.data(), count8(removed), hand.data(), count8(hand));
    EXPECT_EQ(hand, (Cards{0, 0, 0, 0x25}));
}

TEST(ZaverivRules, SortsRefuseCountsTheyCannotHoldAndAnUnsetTrumpColour) {
    const ZaverivGameLogic logic;
    Cards big = N.deck(1);
    const Cards before = big;
    logic.SortCardListByColorNoPlus(big.data(), 43);
    logic.SortCardListByColorWithPlus(big.data(), 43, 1);
    logic.SortCardListByColor(big.data(), 43, 1);
    logic.SortViceCardList(big.data(), 43, 1);
    EXPECT_EQ(big, before);
    Cards hand = N.cards("D3 S10 sj HA");
    const Cards unsorted = hand;
    logic.SortCardListByColorWithPlus(hand.data(), count8(hand), -1);
    logic.SortCardListByColorWithPlus(hand.data(), count8(hand), 4);
    EXPECT_EQ(hand, unsorted);
}

TEST(ZaverivRules, NullArraysAreNoPlayAndNothingToSort) {
    const ZaverivGameLogic logic;
    const Cards some = N.cards("H5 H5");
    logic.SortCardListDescend(nullptr, 5, 1);
    logic.SortCardListByColor(nullptr, 5, 1);
    logic.SortViceCardList(nullptr, 5, 1);
    logic.SortViceCardList(nullptr, 5, -1);
    logic.SortCardListByColorNoPlus(nullptr, 5);
    logic.SortCardListByColorWithPlus(nullptr, 5, 1);
    logic.RemoveCardList(nullptr, 2, nullptr, 5);
    Cards hand = N.cards("H5 S7");
    logic.RemoveCardList(nullptr, 2, hand.data(), count8(hand));
    EXPECT_EQ(N.text(hand), "H5 S7");
    logic.RemoveCardList(some.data(), count8(some), nullptr, 5);
    EXPECT_FALSE(logic.CheckCardTypeDouble(nullptr, 2, 1));
    EXPECT_FALSE(logic.CheckCardTypeTractor(nullptr, 4, 1));
    EXPECT_EQ(logic.CalcColorCount(nullptr, 4, 5, 1), 0);
    EXPECT_FALSE(logic.CheckSameColor(nullptr, 3, 1));
    EXPECT_EQ(logic.GetCardType(nullptr, 8, 1), 0);
}

// Random hands from two decks: both hand orders are permutations, trumps come first by falling logic value,
// then the side suits one after the other, each from the ace down.
TEST(ZaverivRules, HandOrdersArePermutationsInTheStatedOrder) {
    const ZaverivGameLogic logic;
    std::mt19937 rng(4601);
    Cards deck = N.deck(2);
    for (int round = 0; round < 300; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int main = static_cast<int>(rng() % 5) - 1;
        const std::uint8_t count = static_cast<std::uint8_t>(1 + rng() % 42);
        Cards hand(deck.begin(), deck.begin() + count);
        Cards sorted = hand;
        if (main < 0)
            logic.SortCardListByColorNoPlus(sorted.data(), count);
        else
            logic.SortCardListByColorWithPlus(sorted.data(), count, main);
        ASSERT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), hand.begin())) << N.text(hand);

        // rank of a card in the stated order: trump block first, then side suits by position
        auto block = [&](std::uint8_t c) {
            if (logic.GetCardLogicColor(c, main) == 5) return 0;
            const int colour = c >> 4;
            if (main < 0) return 4 - colour; // spades, hearts, clubs, diamonds
            for (int step = 3; step >= 1; --step) {
                if ((main + step) % 4 == colour) return 4 - step;
            }
            return 9;
        };
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const std::uint8_t a = sorted[i - 1], b = sorted[i];
            ASSERT_LE(block(a), block(b)) << N.text(sorted);
            // without a trump colour the tens and jokers stand by suit, not by value
            const bool byValue = main >= 0 || block(a) != 0;
            if (block(a) == block(b) && byValue) {
                ASSERT_GE(logic.GetCardLogicValue(a, main), logic.GetCardLogicValue(b, main))
                    << N.text(sorted);
            }
        }
    }
}

} // namespace
