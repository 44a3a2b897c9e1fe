// Card lists from the wire: any bytes, repeated cards and counts up to a hand, through every operation of
// every rule set. Nothing may read or write outside its arrays (the sanitizers watch), outputs stay within
// their records, and what is listed is cards of the hand.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sktest;
using T = SKGameLogic;

namespace {

// Fixes the repeated card, so that the lists of the third style mix 0x07 with 0x4F.
Cards RandomBytes(gx::Rand48& rng, size_t n) { return sktest::RandomBytes(rng, n, 0x4F); }

TEST(SKUntrustedCards, EveryOperationStaysInBounds) {
    // The fixed seed brings a failure back with the same lists. The generator runs on across the
    // rule sets, so each of them sees different ones.
    gx::Rand48 rng(99);
    for (const char* name : kAllRuleSets) {
        const auto logic = RuleSet(name);
        for (int round = 0; round < 400; ++round) {
            // The remainder gives 0 to 27 cards, so empty lists are among the input.
            const Cards hand = RandomBytes(rng, rng.lrand48() % 28);
            const Cards turn = RandomBytes(rng, rng.lrand48() % 28);
            const uint8_t nh = N(hand), nt = N(turn);
            tagSearchCardSK result;
            const uint8_t count = logic->SearchOutCard(hand.data(), nh, turn.data(), nt, &result);
            // The list is not initialised and a refused search leaves it untouched, so its records
            // are read only when something was found.
            if (count > 0) {
                ASSERT_LE(count, T::kMaxSearch);
                for (int i = 0; i < count; ++i) {
                    // The checks here ask that a candidate is no longer than the hand and that its
                    // bytes occur there; they do not count how often.
                    ASSERT_LE(result.cardCount[i], nh);
                    for (int k = 0; k < result.cardCount[i]; ++k)
                        ASSERT_NE(std::find(hand.begin(), hand.end(), result.cardData[i][k]), hand.end())
                            << name;
                }
            }
            tagBombElemSK elem;
            logic->GetCardType(hand.data(), nh, elem);
            logic->CompareCard(turn.data(), hand.data(), nt, nh);
            // Results are ignored from here on, as random bytes have no expected answer; the calls
            // matter for the memory they touch. An empty turn has no first card to index, so 0 is
            // passed for it.
            for (uint8_t step = 0; step <= 4; ++step) {
                logic->SearchLinkCardNoJoker(hand.data(), nh, turn.empty() ? 0 : turn[0], step, nt % 13,
                                             &result);
                logic->SearchLinkCardWithJoker(hand.data(), nh, turn.empty() ? 0 : turn[0], step, nt % 13,
                                               &result);
                logic->IsStructureLinkForComp(hand.data(), nh, step);
                logic->CalcMaxForStructureLinkCard(hand.data(), nh, step);
            }
            for (uint8_t size = 0; size <= 4; ++size)
                logic->SearchSameCard(hand.data(), nh, turn.empty() ? 0 : turn[0], size, &result);
            logic->SearchBombCard(hand.data(), nh, nt, nt % 12, nt % 13, &result);
            logic->SearchBombLinkCard(hand.data(), nh, nt, nt % 12, nt % 13, nt, &result);
            logic->CalcMaxForBombLinkCard(hand.data(), nh);
            logic->CalcMaxValueForTriplePair(hand.data(), nh);
            // Room for exactly one full hand, the limit that outCount is held to after both calls.
            uint8_t out[27];
            uint8_t outCount = 0;
            logic->SmartFetchCards(hand.data(), nh, turn.data(), nt, nt % 12, out, outCount);
            ASSERT_LE(outCount, 27);
            logic->SmartFetchCardsShengZhou(hand.data(), nh, turn.data(), nt, nt % 12, out, outCount);
            ASSERT_LE(outCount, 27);
            Cards sorted = hand;
            T::SortCardListCount(sorted.data(), nh);
            // With both lists in ascending order, equality means that the sort by count neither
            // lost, doubled nor altered a byte.
            std::vector<uint8_t> a = hand, b = sorted;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            ASSERT_EQ(a, b) << "the sort is a permutation";
        }
    }
}

} // namespace
