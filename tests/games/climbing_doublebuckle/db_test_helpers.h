#pragma once
// Helpers the DoubleBuckle rule tests share: hint lists as sorted texts, seeded hands and decks, and the
// check that a hint takes only cards of the hand.
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace dbtest {

using namespace sktest;

inline std::vector<std::string> Hints(const DoubleBuckleGameLogic& logic, const char* hand,
                                      const char* turn) {
    const Cards h = Parse(hand);
    const Cards t = Sorted(Parse(turn));
    tagSearchCardDoubleBuckle result;
    const uint8_t count = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), &result);
    EXPECT_EQ(count, result.searchCount);
    return Candidates(result);
}

inline std::vector<std::string> S(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* text : texts)
        out.push_back(SortedText(text));
    return out;
}

// Whether next, as the turn's answer, beats first.
inline bool Beats(const DoubleBuckleGameLogic& logic, const char* first, const char* next) {
    const Cards f = Sorted(Parse(first));
    const Cards x = Sorted(Parse(next));
    return logic.CompareCard(f.data(), x.data(), N(f), N(x));
}

// What the swipe completion takes from a swipe against the turn, as sorted text.
inline std::string Swiped(const DoubleBuckleGameLogic& logic, const char* swipe, const char* turn) {
    const Cards s = Parse(swipe);
    const Cards t = Sorted(Parse(turn));
    uint8_t out[27];
    uint8_t n = 0xFF;
    logic.SmartFetchCards(s.data(), N(s), t.data(), N(t), logic.GetCardType(t.data(), N(t)), out, n);
    return Text(Sorted(Cards(out, out + n)));
}

// Eight copies of each of width values from low, with two jokers of each kind, shuffled: dense enough for
// bombs, links and joker plays.
inline Cards ShuffledDeck(gx::Rand48& rng, int low, int width) {
    Cards deck;
    for (int v = low; v < low + width; ++v)
        for (int copy = 0; copy < 8; ++copy)
            deck.push_back(static_cast<uint8_t>((copy % 4) * 16 + (v == 14 ? 1 : v == 15 ? 2 : v)));
    for (int copy = 0; copy < 2; ++copy) {
        deck.push_back(DoubleBuckleGameLogic::kSmallJoker);
        deck.push_back(DoubleBuckleGameLogic::kBigJoker);
    }
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng.lrand48() % i]);
    return deck;
}

// A hand of 1 to 27 cards from a deck of 3 to 8 values.
inline Cards DealHand(gx::Rand48& rng) {
    const int width = 3 + static_cast<int>(rng.lrand48() % 6);
    const int low = 3 + static_cast<int>(rng.lrand48() % (14 - width));
    Cards deck = ShuffledDeck(rng, low, width);
    deck.resize(std::min<size_t>(deck.size(), 1 + rng.lrand48() % 27));
    return deck;
}

// Every card of cand is a card of hand, each used once.
inline ::testing::AssertionResult IsFromHand(const Cards& cand, const Cards& hand) {
    std::multiset<uint8_t> rest(hand.begin(), hand.end());
    for (uint8_t c : cand) {
        auto it = rest.find(c);
        if (it == rest.end()) return ::testing::AssertionFailure() << Text(cand) << " from " << Text(hand);
        rest.erase(it);
    }
    return ::testing::AssertionSuccess();
}

} // namespace dbtest
