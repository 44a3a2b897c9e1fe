/*
 * Shuffles seeded random hands out of whole decks and checks laws that every entry of games() must
 * keep, next to the fixed lists of the other rule tests. The ordering checks first compare sorted
 * copies, so a lost, doubled or altered card shows up before the order itself is judged. That
 * order is read back through the game's own value and colour functions, so a sort that disagrees
 * with them fails, while a wrong value shared by both does not. The rule functions change lists in
 * place, so each sort gets its own copy of the hand.
 */
#include "tests/games/tractor_rules/tractor_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tractor_test;

// A random hand of `count` cards dealt from the game's decks.
Cards deal(gx::Rand48& rng, int deckCount, int count) {
    // The shuffle swaps from the back, and the first cards become the hand. The count must not
    // exceed the deck, 54 cards per set, or resize would pad the hand with zeros, which mean empty
    // slots.
    Cards deck = decks(deckCount);
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
        std::swap(deck[i], deck[rng.lrand48() % (i + 1)]);
    deck.resize(count);
    return deck;
}

// Game has no deck field, so the list limit decides: a limit of 42 or less plays with two decks, a
// longer one with three.
int deckCountOf(const Game& game) { return game.maxListCount > 42 ? 3 : 2; }

Cards sortedCopy(Cards list) {
    std::sort(list.begin(), list.end());
    return list;
}

// Suit order of the side cards under trump colour t.
int sideRank(int suit, int t) { return suit == (t + 3) % 4 ? 0 : suit == (t + 2) % 4 ? 1 : 2; }

TEST(TractorProperties, HandOrdersArePermutationsWithTrumpsFirstAndSuitsInOrder) {
    // The fixed seed makes a failure repeat. One generator serves all games in turn, so a game
    // added earlier in games() changes the hands of those after it.
    gx::Rand48 rng(20261226);
    for (const Game& game : games()) {
        for (int round = 0; round < 300; ++round) {
            // The sorts leave an empty list or one above maxListCount as it is, so the count is
            // drawn from 1 to that limit.
            const int count = 1 + static_cast<int>(rng.lrand48() % game.maxListCount);
            const int trump = static_cast<int>(rng.lrand48() % 4);
            const Cards hand = deal(rng, deckCountOf(game), count);
            SCOPED_TRACE(std::string(game.name) + " trump " + std::to_string(trump) + " hand " + hex(hand));

            Cards with = hand;
            game.withPlus(with.data(), n(with), trump);
            ASSERT_EQ(sortedCopy(with), sortedCopy(hand));
            for (std::size_t i = 1; i < with.size(); ++i) {
                const std::uint8_t a = with[i - 1], b = with[i];
                // Logic colour 5 marks a trump whatever suit its byte carries, so jokers and
                // permanent trumps count along with the trump suit.
                const bool trumpA = game.color(a, trump) == 5, trumpB = game.color(b, trump) == 5;
                ASSERT_FALSE(!trumpA && trumpB) << "side card before a trump at " << i;
                if (trumpA && trumpB) {
                    ASSERT_GE(game.value(a, trump), game.value(b, trump)) << i;
                }
                if (!trumpA && !trumpB) {
                    // Under trump 2 the side suits must come 1, 0, 3: sideRank gives them 0, 1 and
                    // 2. Values are compared only inside one suit, as they start high again with
                    // the next.
                    ASSERT_LE(sideRank(a >> 4, trump), sideRank(b >> 4, trump)) << i;
                    if ((a >> 4) == (b >> 4)) {
                        ASSERT_GE(game.value(a, trump), game.value(b, trump)) << i;
                    }
                }
            }
            Cards again = with;
            game.withPlus(again.data(), n(again), trump);
            ASSERT_EQ(again, with) << "a second pass reorders the hand";

            Cards no = hand;
            game.noPlus(no.data(), n(no));
            ASSERT_EQ(sortedCopy(no), sortedCopy(hand));
            for (std::size_t i = 1; i < no.size(); ++i) {
                const std::uint8_t a = no[i - 1], b = no[i];
                // Trump -1 means no trump colour: only the permanent trumps lead, and the four
                // suits follow from 3 down to 0.
                const bool trumpA = game.color(a, -1) == 5, trumpB = game.color(b, -1) == 5;
                ASSERT_FALSE(!trumpA && trumpB) << i;
                if (!trumpA && !trumpB) {
                    ASSERT_GE(a >> 4, b >> 4) << i;
                    if ((a >> 4) == (b >> 4)) {
                        ASSERT_GE(game.value(a, -1), game.value(b, -1)) << i;
                    }
                }
            }

            // This order goes by value alone, so side cards of different suits may mix.
            Cards desc = hand;
            game.descend(desc.data(), n(desc), trump);
            ASSERT_EQ(sortedCopy(desc), sortedCopy(hand));
            for (std::size_t i = 1; i < desc.size(); ++i)
                ASSERT_GE(game.value(desc[i - 1], trump), game.value(desc[i], trump)) << i;
        }
    }
}

TEST(TractorProperties, RemovingPlayedCardsLeavesTheRestOfTheHand) {
    gx::Rand48 rng(7);
    for (const Game& game : games()) {
        for (int round = 0; round < 200; ++round) {
            const int count = 1 + static_cast<int>(rng.lrand48() % game.maxListCount);
            Cards hand = deal(rng, deckCountOf(game), count);
            Cards played;
            Cards kept;
            // About one card in three is played. Either part may stay empty, and equal cards may
            // land in both, so removal has to take single copies and not every match.
            for (std::uint8_t c : hand)
                (rng.lrand48() % 3 == 0 ? played : kept).push_back(c);
            for (int i = static_cast<int>(played.size()) - 1; i > 0; --i)
                std::swap(played[i], played[rng.lrand48() % (i + 1)]);
            game.remove(played.data(), n(played), hand.data(), n(hand));
            Cards left;
            for (std::uint8_t c : hand) {
                if (c != 0) left.push_back(c);
            }
            EXPECT_EQ(sortedCopy(left), sortedCopy(kept)) << game.name;
            // Removal writes zeros and keeps the length. No dealt card is 0, so the zeros must
            // number exactly the cards played.
            EXPECT_EQ(std::count(hand.begin(), hand.end(), 0), static_cast<long>(played.size())) << game.name;
        }
    }
}

TEST(TractorProperties, CardTypeIsAFunctionOfTheCardsNotTheirOrder) {
    // Plays are drawn among the cards of one logic colour of a hand, so pairs, tractors and throws all
    // come up; the RiriDi HW run reads its last card, so it is judged on sorted plays only.
    gx::Rand48 rng(42);
    for (int g = 0; g < kGameCount; ++g) {
        const Game& game = games()[g];
        int tractors = 0;
        for (int round = 0; round < 2000; ++round) {
            // The trump runs from -1, no trump colour, to 3.
            const int trump = static_cast<int>(rng.lrand48() % 5) - 1;
            const Cards hand = deal(rng, deckCountOf(game), 40);
            const int pick = static_cast<int>(rng.lrand48() % 5);
            const int color = pick == 4 ? 5 : pick;
            Cards play;
            for (std::uint8_t c : hand) {
                if (game.color(c, trump) == color) play.push_back(c);
            }
            // A drawn suit that is the trump suit gives no cards, since they count as colour 5.
            if (play.empty()) continue;
            const std::size_t take = 1 + rng.lrand48() % std::min<std::size_t>(play.size(), 8);
            // keep equal cards together so that groups are frequent
            game.descend(play.data(), n(play), trump);
            // The list is sorted, so the play is the highest cards of its colour, at most eight.
            play.resize(take);
            const int type = game.type(play.data(), n(play), trump);
            const bool tractor = game.isTractor(play.data(), n(play), trump);
            if (tractor) ++tractors;
            EXPECT_NE(type, 0) << game.name << " " << hex(play);
            // For RiriDi HW only the non-zero type and the tractor count are checked.
            if (g == RIRIDI) continue;
            EXPECT_EQ(type == 3, tractor && play.size() % 2 == 0) << game.name << " " << hex(play);
            EXPECT_EQ(type == 2, play.size() == 2 && game.isDouble(play.data(), 2, trump)) << game.name;
            Cards shuffled = play;
            std::reverse(shuffled.begin(), shuffled.end());
            EXPECT_EQ(game.type(shuffled.data(), n(shuffled), trump), type) << game.name << " " << hex(play);
        }
        // Without a drawn tractor the type 3 comparison would pass while proving nothing.
        EXPECT_GT(tractors, 0) << game.name << ": the draws never made a tractor";
    }
}

} // namespace
