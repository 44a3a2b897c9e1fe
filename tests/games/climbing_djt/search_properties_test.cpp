// The DJT hint list over seeded random hands from dense decks and random plays on the table: every
// candidate is part of the hand, is a play of its own, and beats the table under its own type or as the
// table's type; the list stays within its record.
#include "tests/games/climbing_djt/djt_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <memory>

using namespace djttest;
using L = CDJTGameLogic;

namespace {

// Packs a few neighbouring faces densely so that groups, links and bombs turn up often. The ace
// stands at both ends of kFaces, so a window can start at A 2 3 or end at Q K A: width 5 with low
// 9 gives T J Q K A.
Cards DenseDeck(gx::Rand48& rng, int decks) {
    static const int kFaces[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
    const int width = 3 + static_cast<int>(rng.lrand48() % 6);
    const int low = static_cast<int>(rng.lrand48() % (14 - width + 1));
    Cards deck;
    for (int i = low; i < low + width; ++i) {
        if (i == 13 && low == 0) continue;
        // The suit goes in the high nibble and repeats every four copies: for face 3, copies 1 and
        // 5 are both 0x13.
        for (int copy = 0; copy < decks * 4; ++copy)
            deck.push_back(static_cast<uint8_t>((copy % 4) * 16 + kFaces[i]));
    }
    for (int j = 0; j < decks; ++j) {
        deck.push_back(L::kSmallJoker);
        deck.push_back(L::kBigJoker);
    }
    return deck;
}

// Shuffles its own copy of the deck and keeps the first n cards. The caller's deck stays whole, so
// the table and the hand are drawn from it independently.
Cards Deal(gx::Rand48& rng, Cards deck, int n) {
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng.lrand48() % i]);
    deck.resize(std::min<size_t>(deck.size(), n));
    return deck;
}

template <class Logic, class Record> void RunDeals(int decks, int handMax, long seed) {
    Logic logic;
    gx::Rand48 rng(seed);
    auto lead = std::make_unique<Record>();
    auto hints = std::make_unique<Record>();
    // sizeof counts bytes, which equals the number of rows as long as each count takes one byte.
    constexpr int kRows = sizeof(Record::cardCount);
    int followed = 0;
    for (int round = 0; round < 1500; ++round) {
        const Cards deck = DenseDeck(rng, decks);
        // The table: one of the plays a random hand may lead.
        const Cards other = Sorted(logic, Deal(rng, deck, 1 + static_cast<int>(rng.lrand48() % 16)));
        const int leads = logic.SearchOutCard(other.data(), N(other), nullptr, 0, 0, lead.get());
        // Any non-empty hand must have a lead; the modulo below also relies on leads not being 0.
        ASSERT_GT(leads, 0) << Text(other);
        const int pick = static_cast<int>(rng.lrand48() % leads);
        const Cards table(lead->resultCards[pick], lead->resultCards[pick] + lead->cardCount[pick]);
        const uint8_t tableType = logic.GetCardType(table.data(), N(table));
        ASSERT_NE(tableType, L::CT_INVALID) << "lead " << Text(table) << " of " << Text(other);

        const Cards hand = Sorted(logic, Deal(rng, deck, 1 + static_cast<int>(rng.lrand48() % handMax)));
        const int n =
            logic.SearchOutCard(hand.data(), N(hand), table.data(), N(table), tableType, hints.get());
        ASSERT_EQ(n, static_cast<int>(hints->resultCount));
        ASSERT_LE(n, kRows);
        followed += n > 0;
        for (int i = 0; i < n; ++i) {
            const Cards c(hints->resultCards[i], hints->resultCards[i] + hints->cardCount[i]);
            ASSERT_FALSE(c.empty());
            EXPECT_TRUE(Contains(hand, c)) << Text(c) << " from " << Text(hand);
            const uint8_t own = logic.GetCardType(c.data(), N(c));
            // The table is passed first and the candidate second; true means the candidate wins.
            // This reading covers a bomb laid over another type.
            const bool asOwn = own != L::CT_INVALID &&
                               logic.CompareCard(table.data(), c.data(), N(table), N(c), tableType, own);
            // GetCardType returns a single type, but cards with jokers can fit several, so the
            // candidate is also tried as the table's type. Validity is checked first, and
            // CompareCard runs only if it holds.
            const bool asTable =
                logic.CheckCardTypeValidity(c.data(), N(c), tableType) &&
                logic.CompareCard(table.data(), c.data(), N(table), N(c), tableType, tableType);
            EXPECT_TRUE(asOwn || asTable) << Text(c) << " against " << Text(table) << " from " << Text(hand);
        }
        // The EXPECTs let every hint of the round be reported; then the run stops, so that one
        // fault does not repeat over the remaining rounds.
        if (::testing::Test::HasFailure()) return;
    }
    // Rounds without a hint pass trivially, so more than 100 of the 1500 must have offered one.
    EXPECT_GT(followed, 100);
}

TEST(DjtSearchProperties, HintsArePlaysOfTheHandThatBeatTheTableFourPlayers) {
    // Two decks and hands of up to 27 cards; the fixed seed replays the same deals on each run.
    RunDeals<CDJTGameLogic4P, tagSearchOutCardDJT4P>(2, 27, 101);
}
TEST(DjtSearchProperties, HintsArePlaysOfTheHandThatBeatTheTableSixPlayers) {
    RunDeals<CDJTGameLogic6P, tagSearchOutCardDJT6P>(4, 36, 202);
}

} // namespace
