// The hint list over seeded random deals in every rule set: each candidate is cards of the hand, a play,
// and beats the turn; the list stays within its bounds. The few candidates the kept searches offer that the
// comparison refuses are counted by kind and checked against the kinds known to differ.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace sktest;
using T = SKGameLogic;

namespace {

// A double deck, or a dense one of a few consecutive values so that bombs and links come up often.
Cards MakeDeck(gx::Rand48& rng) {
    Cards deck;
    const bool dense = rng.lrand48() % 3 != 0;
    const int width = dense ? 3 + static_cast<int>(rng.lrand48() % 5) : 13;
    const int low = 3 + static_cast<int>(rng.lrand48() % (14 - width));
    for (int v = low; v < low + width; ++v) {
        const int face = v == 14 ? 1 : v == 15 ? 2 : v;
        for (int copy = 0; copy < 2; ++copy)
            for (int colour = 0; colour < 4; ++colour)
                deck.push_back(static_cast<uint8_t>(colour * 16 + face));
    }
    for (int copy = 0; copy < 2; ++copy) {
        deck.push_back(T::kSmallJoker);
        deck.push_back(T::kBigJoker);
    }
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng.lrand48() % i]);
    return deck;
}

bool SubMultiset(const Cards& part, const Cards& whole) {
    std::multiset<uint8_t> rest(whole.begin(), whole.end());
    for (uint8_t c : part) {
        auto it = rest.find(c);
        if (it == rest.end()) return false;
        rest.erase(it);
    }
    return true;
}

TEST(SKSearchProperties, CandidatesArePlaysOfTheHandThatBeatTheTurn) {
    gx::Rand48 rng(8026);
    for (const char* name : kAllRuleSets) {
        const auto logic = RuleSet(name);
        const bool triplePairTown = logic->Rules().triplePair;
        std::map<std::string, int> refused;
        int checked = 0;
        for (int round = 0; round < 1500; ++round) {
            Cards deck = MakeDeck(rng);
            const auto [hand, turn] = DealHandAndTurn(*logic, rng, deck);
            tagSearchCardSK result;
            const uint8_t count = logic->SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &result);
            ASSERT_EQ(count, result.searchCount);
            ASSERT_LE(count, T::kMaxSearch);
            const uint8_t turnType = logic->GetCardType(turn.data(), N(turn));
            for (int i = 0; i < count; ++i) {
                const uint8_t n = result.cardCount[i];
                ASSERT_GE(n, 1);
                ASSERT_LE(n, T::kMaxCount);
                for (int k = n; k < T::kMaxCount; ++k)
                    ASSERT_EQ(result.cardData[i][k], 0);
                const Cards cand = Sorted(Cards(result.cardData[i], result.cardData[i] + n));
                ASSERT_TRUE(SubMultiset(cand, hand)) << name << ": " << Text(cand) << " from " << Text(hand);
                ++checked;
                // Kinds the kept searches offer that the type test or the comparison reads otherwise: bomb
                // links in the towns whose types have none, plain bomb links that end on the A, and joker
                // bombs that the search measures by card count where the comparison caps their level.
                if (triplePairTown && n >= 12) {
                    refused["bomb link of a town without them"]++;
                    continue;
                }
                tagBombElemSK elem;
                const uint8_t type = logic->GetCardType(cand.data(), n, elem);
                if (type == T::kTypeInvalid) {
                    const bool endsOnAce =
                        n >= 12 && cand[0] != T::kSmallJoker && T::GetCardLogicValue(cand[0]) >= 14;
                    const bool jokerTop = n >= 12 && T::IsJoker(cand[0]);
                    refused[endsOnAce || jokerTop ? "bomb link ending on the A" : "invalid"]++;
                    if (!endsOnAce && !jokerTop)
                        ADD_FAILURE() << name << ": invalid " << Text(cand) << " from " << Text(hand);
                    continue;
                }
                if (turnType == T::kTypeInvalid) continue;
                if (logic->CompareCard(turn.data(), cand.data(), N(turn), n)) continue;
                const bool capped = triplePairTown && type == T::kTypeBomb && n > 8;
                refused[capped ? "capped bomb" : "loses to the turn"]++;
                if (!capped) ADD_FAILURE() << name << ": " << Text(cand) << " against " << Text(turn);
            }
        }
        EXPECT_GT(checked, 5000) << name;
        for (const auto& [kind, times] : refused) {
            const bool known = kind == "capped bomb" || kind == "bomb link of a town without them" ||
                               kind == "bomb link ending on the A";
            EXPECT_TRUE(known) << name << ": " << times << " candidates refused as " << kind;
        }
    }
}

// Leading, the list holds every single, pair and triple of exactly that many equal cards, and nothing is
// listed twice except the whole hand (and joker bomb links that two windows make of the same cards).
TEST(SKSearchProperties, LeadingListsEveryGroup) {
    gx::Rand48 rng(4711);
    for (const char* name : kAllRuleSets) {
        const auto logic = RuleSet(name);
        for (int round = 0; round < 300; ++round) {
            Cards deck = MakeDeck(rng);
            const Cards hand = Sorted(Cards(deck.begin(), deck.begin() + 2 + rng.lrand48() % 26));
            tagSearchCardSK result;
            logic->SearchOutCard(hand.data(), N(hand), nullptr, 0, &result);
            std::multiset<std::string> listed;
            for (const std::string& text : Candidates(result))
                listed.insert(text);
            std::map<uint8_t, Cards> groups;
            for (uint8_t c : hand)
                groups[T::GetCardLogicValue(c)].push_back(c);
            for (const auto& [value, cards] : groups) {
                if (cards.size() <= 3) {
                    EXPECT_GE(listed.count(Text(cards)), 1u)
                        << name << ": " << Text(cards) << " in " << Text(hand);
                }
            }
            for (const auto& text : listed) {
                // Jokers filling the value below or above a bomb link give two windows of the same cards.
                if (text.size() >= 2 * 12 && text.find('J') != std::string::npos) continue;
                const size_t times = listed.count(text);
                EXPECT_LE(times, text == Text(hand) ? 2u : 1u)
                    << name << ": " << text << " in " << Text(hand);
            }
        }
    }
}

} // namespace
