// The hint search over seeded random deals: every candidate is a play of the hand that beats the turn,
// the list stays within its bounds, and an empty list means nothing in the hand beats the turn, apart
// from the turns the kept search is known not to answer (recorded and checked, not failed).
#include "tests/games/landlord/logic_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iostream>
#include <map>

using namespace landtest;
using L = CLandGameLogic;

namespace {

// A deck to deal from: the full deck, or a dense one of a few consecutive values (with or without the
// jokers) so that threes, fours and planes come up often.
Cards MakeDeck(gx::Rand48& rng, bool dense) {
    Cards deck;
    if (!dense) return Cards(L::kCardDeck, L::kCardDeck + L::kFullCount);
    const int width = 3 + static_cast<int>(rng.lrand48() % 6);          // 3..8 values
    const int low = 3 + static_cast<int>(rng.lrand48() % (14 - width)); // highest value at most the two
    for (int v = low; v < low + width; ++v) {
        const int value = v == 14 ? 1 : v == 15 ? 2 : v; // logic 14 is the ace, 15 the two
        for (int colour = 0; colour < 4; ++colour)
            deck.push_back(static_cast<uint8_t>(colour * 16 + value));
    }
    if (rng.lrand48() % 3 == 0) {
        deck.push_back(L::kSmallJoker);
        deck.push_back(L::kBigJoker);
    }
    return deck;
}

void Shuffle(gx::Rand48& rng, Cards& cards) {
    for (size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[rng.lrand48() % i]);
}

// The cards of a mask into a fixed buffer (the enumerations below run millions of times under the
// sanitizers, where a heap list per subset would cost most of the time).
struct Play {
    std::array<uint8_t, L::kMaxCount> cards;
    uint8_t count = 0;
    Cards list() const { return Cards(cards.begin(), cards.begin() + count); }
};

void Subset(const Cards& from, unsigned mask, Play& play) {
    play.count = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        if (mask & (1u << i)) play.cards[play.count++] = from[i];
    }
}

// A random valid play out of a hand of at most 12 cards: first a type among those the hand can make,
// then a play of that type, so that rare types come up as often as singles. With preferPlanes a plane
// (threes with takes, eight cards or more) is taken whenever the hand has one.
Cards RandomPlay(gx::Rand48& rng, const Cards& from, bool preferPlanes = false) {
    CLandGameLogic logic;
    constexpr int kPlane = 13; // the planes, counted apart from their types as well
    std::array<unsigned, 14> seen{};
    std::array<unsigned, 14> chosen{};
    Play play;
    for (unsigned mask = 1; mask < (1u << from.size()); ++mask) {
        Subset(from, mask, play); // from is sorted, so is every subset
        const uint8_t type = logic.GetCardType(play.cards.data(), play.count);
        if (type == L::kTypeInvalid) continue;
        if (rng.lrand48() % ++seen[type] == 0) chosen[type] = mask;
        if ((type == L::kTypeThreeWithOne || type == L::kTypeThreeWithPair) && play.count > 5 &&
            rng.lrand48() % ++seen[kPlane] == 0) {
            chosen[kPlane] = mask;
        }
    }
    if (preferPlanes && seen[kPlane] > 0) {
        Subset(from, chosen[kPlane], play);
        return play.list();
    }
    std::vector<int> types;
    for (int t = 1; t < 13; ++t) {
        if (seen[t] > 0) types.push_back(t);
    }
    if (types.empty()) return {};
    Subset(from, chosen[types[rng.lrand48() % types.size()]], play);
    return play.list();
}

struct Deal {
    Cards hand;
    Cards turn; // empty: a lead
};

Deal RandomDeal(gx::Rand48& rng, bool dense, int minHand, int maxHand, bool preferPlanes = false) {
    Cards deck = MakeDeck(rng, dense);
    Shuffle(rng, deck);
    Deal deal;
    const int handSize = std::min<int>(minHand + static_cast<int>(rng.lrand48() % (maxHand - minHand + 1)),
                                       static_cast<int>(deck.size()) - 1);
    deal.hand = SortedDesc(Cards(deck.begin(), deck.begin() + handSize));
    if (rng.lrand48() % 8 != 0) {
        const int other = std::min<int>(12, static_cast<int>(deck.size()) - handSize);
        const Cards opponent = SortedDesc(Cards(deck.begin() + handSize, deck.begin() + handSize + other));
        deal.turn = RandomPlay(rng, opponent, preferPlanes);
    }
    return deal;
}

// Checks one search and returns its candidates.
std::vector<Cards> CheckCandidates(const Deal& deal) {
    CLandGameLogic logic;
    Cards hand = deal.hand;
    tagSearchCardResult result;
    const uint8_t n = logic.SearchOutCard(hand.data(), static_cast<uint8_t>(hand.size()), deal.turn.data(),
                                          static_cast<uint8_t>(deal.turn.size()), &result);
    const std::string where = "hand " + Text(deal.hand) + " turn " + Text(deal.turn);
    EXPECT_EQ(hand, deal.hand) << where;
    EXPECT_EQ(n, result.searchCount) << where;
    EXPECT_LE(n, L::kMaxSearch) << where;
    if (deal.turn.empty()) {
        EXPECT_GT(n, 0) << where; // a leader always has a play
    }
    const std::vector<Cards> candidates = Candidates(result);
    for (const Cards& candidate : candidates) {
        const Cards play = SortedDesc(candidate);
        const std::string what = where + " candidate " + Text(candidate);
        EXPECT_TRUE(Contains(deal.hand, candidate)) << what;
        EXPECT_NE(logic.GetCardType(play.data(), static_cast<uint8_t>(play.size())), L::kTypeInvalid) << what;
        if (!deal.turn.empty()) {
            EXPECT_TRUE(logic.CompareCard(deal.turn.data(), play.data(),
                                          static_cast<uint8_t>(deal.turn.size()),
                                          static_cast<uint8_t>(play.size())))
                << what;
        }
    }
    return candidates;
}

// The turns the kept search cannot answer. The search builds a plane from one window of consecutive
// threes and takes its wings one per value; a beating plane whose wings repeat a value (777 888 99), or
// whose threes do not stand in one run (999 666 555 444 against 777 555 444 333), is never proposed.
enum class Gap { kNone, kWingsRepeatValue, kThreesApart };

Gap ClassifyUnfound(const Cards& play, uint8_t type) {
    CLandGameLogic logic;
    if (type != L::kTypeThreeWithOne && type != L::kTypeThreeWithPair) return Gap::kNone;
    tagAnalyseResult a;
    logic.AnalysebCardData(play.data(), static_cast<uint8_t>(play.size()), a);
    const int threes = a.blockCount[2];
    if (threes < 2) return Gap::kNone;
    int run = 1;
    for (int i = 1; i < threes; ++i) {
        const bool next = logic.GetCardLogicValue(a.blockCards[2][i * 3]) + 1 ==
                          logic.GetCardLogicValue(a.blockCards[2][(i - 1) * 3]);
        run = next ? run + 1 : 1;
    }
    if (threes > run) return type == L::kTypeThreeWithOne ? Gap::kWingsRepeatValue : Gap::kThreesApart;
    if (type == L::kTypeThreeWithOne && a.blockCount[1] > 0) return Gap::kWingsRepeatValue;
    return Gap::kNone;
}

TEST(LandSearchProperties, CandidatesArePlaysThatBeatTheTurn) {
    for (long seed = 1; seed <= 1500; ++seed) {
        gx::Rand48 rng(seed);
        const bool landlord = rng.lrand48() % 2 == 0;
        const Deal deal = RandomDeal(rng, /*dense=*/false, landlord ? 20 : 17, landlord ? 20 : 17);
        CheckCandidates(deal);
        if (HasFailure()) FAIL() << "seed " << seed;
    }
}

TEST(LandSearchProperties, DenseDealsAndLongTurns) {
    // Dense decks give hands full of threes and fours and turns of up to 12 cards (planes with both wing
    // kinds, four with two pairs).
    for (long seed = 1; seed <= 1500; ++seed) {
        gx::Rand48 rng(seed * 7919);
        const Deal deal = RandomDeal(rng, /*dense=*/true, 8, 20);
        CheckCandidates(deal);
        if (HasFailure()) FAIL() << "seed " << seed;
    }
}

TEST(LandSearchProperties, EmptyOnlyWhenNothingBeats) {
    CLandGameLogic logic;
    std::map<Gap, int> gaps;
    std::map<Gap, std::string> examples;
    int empty = 0;
    for (long seed = 1; seed <= 3000; ++seed) {
        gx::Rand48 rng(seed * 104729);
        // A third of the deals put a plane on the table against a hand of 8 to 12 cards.
        const bool planes = seed % 3 == 0;
        const Deal deal = planes ? RandomDeal(rng, /*dense=*/true, 8, 12, /*preferPlanes=*/true)
                                 : RandomDeal(rng, /*dense=*/seed % 4 != 0, 1, 12);
        if (CheckCandidates(deal).size() > 0) continue;
        ASSERT_FALSE(deal.turn.empty());
        ++empty;
        const uint8_t turnCount = static_cast<uint8_t>(deal.turn.size());
        const uint8_t turnType = logic.GetCardType(deal.turn.data(), turnCount);
        // Every play of the hand that beats the turn must be one the search is known to miss.
        Gap seen = Gap::kNone;
        Play play;
        for (unsigned mask = 1; mask < (1u << deal.hand.size()); ++mask) {
            Subset(deal.hand, mask, play);
            if (!logic.CompareCard(deal.turn.data(), play.cards.data(), turnCount, play.count)) continue;
            const Gap gap = ClassifyUnfound(play.list(), turnType);
            ASSERT_NE(gap, Gap::kNone) << "seed " << seed << ": hand " << Text(deal.hand) << " turn "
                                       << Text(deal.turn) << " has " << Text(play.list()) << " but no hint";
            seen = gap;
        }
        if (seen != Gap::kNone) {
            ++gaps[seen];
            examples.emplace(seen, "hand " + Text(deal.hand) + " turn " + Text(deal.turn));
        }
    }
    EXPECT_GT(empty, 0);
    // The figures for the record: how often the kept search left a beatable turn unanswered.
    std::cout << "empty lists: " << empty
              << "; unanswered planes with repeated wing values: " << gaps[Gap::kWingsRepeatValue]
              << ", with threes apart: " << gaps[Gap::kThreesApart] << "\n";
    for (const auto& [gap, text] : examples)
        std::cout << "  e.g. " << text << "\n";
}

} // namespace
