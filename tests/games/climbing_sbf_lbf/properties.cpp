// Seeded deals for both games (SBF: four hands from three decks; LBF: six hands from six decks): every
// hint is a play of the hand that may be made on the turn, a lead lists every group once, sorts only
// reorder, and two plays beat each other only where the twos rule lets twos cover twos.
#include "tests/games/climbing_510k/cards_text.h"

#include "engine/random.h"
#include "games/climbing/rereza_lbf/xjlbf_game_logic.h"
#include "games/climbing/rereza_sbf/xjsbf_game_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

using namespace climbtest;

namespace {

// Plays out random but repeatable deals and holds the shared game logic to its own rules, once for
// each game. The traits pair a logic class with its deck and player counts; Deal shuffles and
// hands out cards, and Rows turns the fixed arrays of a search result into vectors. PlaysOf feeds
// the rows of a lead back in as plays to follow, so search, type check and comparison test one
// another. Each test seeds its own generator and passes it by reference, so one extra draw changes
// the cards after it.
struct Sbf {
    using Logic = XJSBFGameLogic;
    static constexpr int kDecks = 3;
    static constexpr int kPlayers = 4;
};
struct Lbf {
    using Logic = XJLBFGameLogic;
    static constexpr int kDecks = 6;
    static constexpr int kPlayers = 6;
};

template <class T> class EqualBombProperties : public ::testing::Test {};

using Games = ::testing::Types<Sbf, Lbf>;
TYPED_TEST_SUITE(EqualBombProperties, Games);

// Fisher-Yates from the back: slot i - 1 swaps with a slot in 0 to i - 1. Stopping at i = 1 keeps
// the modulus above zero.
void Shuffle(gx::Rand48& rng, Cards& cards) {
    for (size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[rng.lrand48() % i]);
}

template <class L> Cards Sorted(Cards cards) {
    L::SortCardListDescend(cards.data(), N(cards));
    return cards;
}

template <class L> std::vector<Cards> Rows(const typename L::SearchResult& result) {
    std::vector<Cards> rows;
    for (size_t i = 0; i < result.resultCount; ++i)
        rows.emplace_back(result.resultCards[i], result.resultCards[i] + result.cardCount[i]);
    return rows;
}

// Deals round the table, so hand sizes differ by at most one card: with four players, card 5 goes
// to hand 1.
template <class G> std::vector<Cards> Deal(gx::Rand48& rng) {
    Cards deck = Decks(G::kDecks);
    Shuffle(rng, deck);
    std::vector<Cards> hands(G::kPlayers);
    for (size_t i = 0; i < deck.size(); ++i)
        hands[i % G::kPlayers].push_back(deck[i]);
    return hands;
}

// Plays that can lie on the table: the groups of a hand whole, and singles and pairs split from them.
template <class L> std::vector<Cards> PlaysOf(const Cards& hand) {
    typename L::SearchResult result;
    L::SearchOutCard(hand.data(), N(hand), nullptr, 0, &result, false, false, false);
    std::vector<Cards> plays;
    for (const Cards& row : Rows<L>(result)) {
        plays.push_back(Sorted<L>(row));
        // The size tests keep a row from being added twice: a pair yields itself and a single,
        // while four nines yield the bomb, a single and a pair, but no triple.
        if (row.size() >= 2) plays.push_back(Cards(row.begin(), row.begin() + 1));
        if (row.size() >= 3) plays.push_back(Cards(row.begin(), row.begin() + 2));
    }
    return plays;
}

template <class L> int CountOfValue(const Cards& hand, uint8_t value) {
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [&](uint8_t c) { return L::GetCardLogicValue(c) == value; }));
}

TYPED_TEST(EqualBombProperties, EveryHintMayBePlayedOnTheTurn) {
    using L = typename TypeParam::Logic;
    gx::Rand48 rng(200 + TypeParam::kDecks);
    int hints = 0;
    for (int deal = 0; deal < 60; ++deal) {
        const std::vector<Cards> hands = Deal<TypeParam>(rng);
        for (int p = 0; p < TypeParam::kPlayers; ++p) {
            Cards hand = hands[p];
            Shuffle(rng, hand);
            // The remainder is at most size - 1, so at least one card stays; a search of an empty
            // hand would be refused and leave the result unwritten.
            hand.resize(hand.size() - rng.lrand48() % hand.size());
            // The empty turn makes the first search a lead; the other six answer plays drawn from
            // the next player's full hand.
            std::vector<Cards> turns = {Cards{}};
            const std::vector<Cards> others = PlaysOf<L>(hands[(p + 1) % TypeParam::kPlayers]);
            for (int t = 0; t < 6; ++t)
                turns.push_back(others[rng.lrand48() % others.size()]);
            for (const Cards& turn : turns) {
                const bool twoRule = rng.lrand48() % 2, active = rng.lrand48() % 2, spare = rng.lrand48() % 2;
                typename L::SearchResult result;
                const auto n = L::SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &result, active,
                                                spare, twoRule);
                ASSERT_EQ(n, result.resultCount);
                ASSERT_LE(n, L::kMaxResults);
                const uint8_t turnType = L::GetCardType(turn.data(), N(turn));
                for (const Cards& row : Rows<L>(result)) {
                    ++hints;
                    const Cards hint = Sorted<L>(row);
                    const std::string where =
                        Text(hint) + " on " + Text(turn) + " from " + Text(Sorted<L>(hand));
                    ASSERT_TRUE(Contains(hand, hint)) << where;
                    const uint8_t type = L::GetCardType(hint.data(), N(hint));
                    ASSERT_NE(type, L::kTypeInvalid) << where;
                    // The play on the table goes first and the hint second; swapped, the call
                    // would ask whether the table beats the hint.
                    ASSERT_TRUE(
                        L::CompareCard(turn.data(), hint.data(), N(turn), N(hint), active, spare, twoRule))
                        << where << " rule " << twoRule << active;
                    // Bombs are played whole, and never split to follow a smaller play.
                    const int held = CountOfValue<L>(hand, L::GetCardLogicValue(hint[0]));
                    // With five nines in hand the row of five passes, but a pair of nines offered
                    // against a pair would fail the limit of 3.
                    if (type == L::kTypeBomb) {
                        ASSERT_EQ(held, static_cast<int>(hint.size())) << where;
                    } else if (turnType != L::kTypeInvalid) {
                        ASSERT_LE(held, 3) << where;
                    }
                }
                // The result was not initialised here, so these zeros have to come from the search
                // itself.
                for (size_t i = n; i < L::kMaxResults; ++i)
                    ASSERT_EQ(result.cardCount[i], 0);
            }
        }
    }
    // Guards against passing on empty results: the four-player game makes 60 * 4 * 7 = 1680
    // searches, so 3000 needs nearly two hints from each on average.
    EXPECT_GT(hints, 3000);
}

TYPED_TEST(EqualBombProperties, ALeadListsEveryGroupOnce) {
    using L = typename TypeParam::Logic;
    gx::Rand48 rng(41);
    for (int deal = 0; deal < 40; ++deal) {
        for (const Cards& hand : Deal<TypeParam>(rng)) {
            typename L::SearchResult result;
            L::SearchOutCard(hand.data(), N(hand), nullptr, 0, &result, false, false, false);
            std::set<uint8_t> values;
            Cards all;
            size_t lastSize = 0;
            for (const Cards& row : Rows<L>(result)) {
                const uint8_t value = L::GetCardLogicValue(row[0]);
                ASSERT_TRUE(values.insert(value).second) << Text(row);
                ASSERT_EQ(CountOfValue<L>(hand, value), static_cast<int>(row.size())) << Text(row);
                ASSERT_GE(row.size(), lastSize) << "groups by rising size";
                lastSize = row.size();
                all.insert(all.end(), row.begin(), row.end());
            }
            // Whole groups could still leave a value out, so the rows joined must give back the
            // full hand, copies included.
            ASSERT_TRUE(SameMultiset(all, hand)) << Text(hand);
        }
    }
}

TYPED_TEST(EqualBombProperties, SortsOnlyReorder) {
    using L = typename TypeParam::Logic;
    gx::Rand48 rng(12);
    for (int deal = 0; deal < 100; ++deal) {
        for (Cards hand : Deal<TypeParam>(rng)) {
            // Starts at slot 0 and steps by 1 to 8, so each hand has at least one zero to sort.
            for (size_t i = 0; i < hand.size(); i += 1 + rng.lrand48() % 8)
                hand[i] = 0; // played-out slots
            Cards descend = hand;
            L::SortCardListDescend(descend.data(), N(descend));
            ASSERT_TRUE(SameMultiset(descend, hand));
            for (size_t i = 1; i < descend.size(); ++i) {
                // Multiplying by 256 lets value outrank the byte: 0x15 gives 5 * 256 + 21 = 1301,
                // below 0x06 with 6 * 256 + 6 = 1542. Equal values then fall by byte.
                ASSERT_GE(L::GetCardLogicValue(descend[i - 1]) * 256 + descend[i - 1],
                          L::GetCardLogicValue(descend[i]) * 256 + descend[i]);
            }
            Cards byCount = hand;
            L::SortCardListCount(byCount.data(), N(byCount));
            ASSERT_TRUE(SameMultiset(byCount, hand)) << Text(hand);
            // Group sizes fall along the list; the zeros come last.
            int lastRun = 1000;
            for (size_t i = 0; i < byCount.size() && byCount[i] != 0;) {
                size_t j = i;
                while (j < byCount.size() &&
                       L::GetCardLogicValue(byCount[j]) == L::GetCardLogicValue(byCount[i]))
                    ++j;
                ASSERT_LE(static_cast<int>(j - i), lastRun) << Text(byCount);
                lastRun = static_cast<int>(j - i);
                i = j;
            }
        }
    }
}

TYPED_TEST(EqualBombProperties, TwoPlaysBeatEachOtherOnlyAsTwosUnderTheTwosRule) {
    using L = typename TypeParam::Logic;
    gx::Rand48 rng(56);
    std::vector<Cards> pool;
    for (int deal = 0; deal < 3; ++deal) {
        for (const Cards& hand : Deal<TypeParam>(rng)) {
            const std::vector<Cards> plays = PlaysOf<L>(hand);
            pool.insert(pool.end(), plays.begin(), plays.end());
        }
    }
    int mutual = 0;
    for (const bool active : {false, true}) {
        for (size_t i = 0; i < pool.size(); ++i) {
            // Starting at i covers each pair of plays once, since both directions are tested
            // below, and includes a play against itself.
            for (size_t j = i; j < pool.size(); ++j) {
                const Cards& a = pool[i];
                const Cards& b = pool[j];
                if (!L::CompareCard(a.data(), b.data(), N(a), N(b), active, false, true) ||
                    !L::CompareCard(b.data(), a.data(), N(b), N(a), active, false, true))
                    continue;
                // Reached when each play beats the other. With the rule inactive that must not
                // happen; with it active, both must be twos (value 15) of equal size, such as one
                // single two on another.
                ASSERT_TRUE(active) << Text(a) << " and " << Text(b);
                ASSERT_EQ(a.size(), b.size());
                ASSERT_EQ(L::GetCardLogicValue(a[0]), 15) << Text(a);
                ASSERT_EQ(L::GetCardLogicValue(b[0]), 15) << Text(b);
                ++mutual;
            }
        }
    }
    // The loop skips pairs that are not mutual, so a zero here would mean the checks above never
    // ran.
    EXPECT_GT(mutual, 0);
}

} // namespace
