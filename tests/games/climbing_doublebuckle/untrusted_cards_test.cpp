// Card lists from the wire through every DoubleBuckle rule set: any bytes, repeated cards, counts up to and
// beyond a hand. Nothing may read or write outside its arrays (the sanitizers watch), outputs stay within
// their records, and what is listed is cards of the hand.
#include "games/climbing/doublebuckle/doublebuckle_joker_logic.h"
#include "games/climbing/doublebuckle/doublebuckle_no_link_logic.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace sktest;
using T = DoubleBuckleGameLogic;

namespace {

// Fills hands and turns with random bytes and runs them through the types, comparisons, searches
// and swipe fetches of the rule sets. CheckListed then holds every returned list against the hand
// it came from, while the fetches are checked by their output count. Many results are dropped on
// purpose, since the call itself is what the sanitizers watch. The first test goes through the
// common interface, the second calls searches on the concrete classes.
Cards RandomBytes(gx::Rand48& rng, size_t n) { return sktest::RandomBytes(rng, n, 0x4E); }

// Checks the first count entries of a result. A card passes when its byte occurs in the hand;
// copies are not counted. A failed assertion returns from this function only, so the calling round
// goes on.
void CheckListed(const tagSearchCardDoubleBuckle& result, uint8_t count, const Cards& hand) {
    ASSERT_LE(count, T::kMaxSearch);
    for (int i = 0; i < count; ++i) {
        // A candidate can be no longer than the hand it came from, nor than its row in the record.
        ASSERT_LE(result.cardCount[i], std::min<size_t>(hand.size(), T::kMaxCount));
        for (int k = 0; k < result.cardCount[i]; ++k)
            ASSERT_NE(std::find(hand.begin(), hand.end(), result.cardData[i][k]), hand.end());
    }
}

TEST(DoubleBuckleUntrustedCards, EveryOperationStaysInBounds) {
    std::vector<std::unique_ptr<DoubleBuckleGameLogic>> rules;
    rules.push_back(std::make_unique<DoubleBuckleLogic1NoJoker>());
    rules.push_back(std::make_unique<DoubleBuckleLogic2NoJoker>());
    rules.push_back(std::make_unique<DoubleBuckleLogic2WithJoker>());
    rules.push_back(std::make_unique<DoubleBuckleLogic3WithJoker>());
    rules.push_back(std::make_unique<DoubleBuckleLogic4WithJoker>());
    gx::Rand48 rng(3939);
    for (const auto& logic : rules) {
        for (int round = 0; round < 400; ++round) {
            // Sizes run from 0 to 39, so both empty lists and lists longer than a hand of 27
            // occur.
            const Cards hand = RandomBytes(rng, rng.lrand48() % 40);
            const Cards turn = RandomBytes(rng, rng.lrand48() % 40);
            const uint8_t nh = N(hand), nt = N(turn);
            tagSearchCardDoubleBuckle result;
            // The record is passed by reference, so the check reads it after the search has filled
            // it, whichever argument is evaluated first.
            CheckListed(result, logic->SearchOutCard(hand.data(), nh, turn.data(), nt, &result), hand);
            tagBombElemSK elem;
            logic->GetCardType(hand.data(), nh, elem);
            logic->GetCardType(hand.data(), nh);
            logic->CompareCard(turn.data(), hand.data(), nt, nh);
            logic->CalcMaxValueForTriplePair(hand.data(), nh);
            // Room for 27 cards, one full hand; the assertions on outCount below are measured
            // against it.
            uint8_t out[27];
            uint8_t outCount = 0;
            for (uint8_t step = 0; step <= 4; ++step) {
                logic->CalcMaxValueForLink(hand.data(), nh, step);
                // An empty turn has no first element to read. Otherwise the raw byte serves as the
                // value, so it may lie far above any rank.
                const uint8_t value = turn.empty() ? 0 : turn[0];
                CheckListed(result,
                            logic->SearchLinkCardNoJoker(hand.data(), nh, value, step, nt % 13, &result),
                            hand);
                CheckListed(result,
                            logic->SearchLinkCardWithJoker(hand.data(), nh, value, step, nt % 13, &result),
                            hand);
                logic->SmartFetchLinkCardsNoJoker(hand.data(), nh, value, nt % 13, step, out, outCount);
                // Here outCount counts groups of step cards, so with step 3 at most 9 groups fit
                // into the 27 places. Step 0 counts as 1, or the product would be 0 and pass for
                // any count.
                ASSERT_LE(outCount * std::max<int>(step, 1), 27);
                logic->SmartFetchLinkCardsWithJoker(hand.data(), nh, value, nt % 13, step, out, outCount);
                ASSERT_LE(outCount * std::max<int>(step, 1), 27);
            }
            logic->SmartFetchTriplePairCardsNoJoker(hand.data(), nh, nt % 16, out, outCount);
            // Three and two cards: a triple pair never fills more than five places.
            ASSERT_LE(outCount, 5);
            logic->SmartFetchBombCardsWithJoker(hand.data(), nh, nt % 16, nt % 13, out, outCount);
            ASSERT_LE(outCount, 27);
            logic->SmartFetchCards(hand.data(), nh, turn.data(), nt, nt % 12, out, outCount);
            ASSERT_LE(outCount, 27);
        }
    }
}

TEST(DoubleBuckleUntrustedCards, OwnSearchesStayInBounds) {
    DoubleBuckleLogic2NoJoker raduZov;
    DoubleBuckleLogic2WithJoker wild;
    DoubleBuckleLogic3WithJoker pingYang;
    DoubleBuckleLogic4WithJoker logic4;
    gx::Rand48 rng(1939);
    for (int round = 0; round < 600; ++round) {
        const Cards hand = RandomBytes(rng, rng.lrand48() % 40);
        const uint8_t nh = N(hand);
        // Values run from 0 to 17, past the 15 of the 2, and the counts below from 0 to 13.
        const uint8_t value = static_cast<uint8_t>(rng.lrand48() % 18);
        const uint8_t count = static_cast<uint8_t>(rng.lrand48() % 14);
        tagSearchCardDoubleBuckle result{};
        for (uint8_t size = 0; size <= 4; ++size) {
            CheckListed(result, raduZov.SearchSameCard(hand.data(), nh, value, size, &result), hand);
            CheckListed(result, wild.SearchSameCard(hand.data(), nh, value, size, &result), hand);
            CheckListed(result, pingYang.SearchSameCard(hand.data(), nh, value, size, &result), hand);
        }
        CheckListed(result, raduZov.SearchBombCard(hand.data(), nh, value, 8, count, &result), hand);
        CheckListed(result, wild.SearchBombCard(hand.data(), nh, value, 8, count, &result), hand);
        CheckListed(result, pingYang.SearchBombCard(hand.data(), nh, value, 8, count, &result), hand);
        CheckListed(result, logic4.SearchBombCard(hand.data(), nh, value, 8, count, &result), hand);
        CheckListed(result, pingYang.SearchBombLinkCard(hand.data(), nh, value, 11, count, 16, &result),
                    hand);
        // The triple-pair searches do not clear the list themselves, so what the bomb searches
        // left in it is removed first.
        result = {};
        CheckListed(result, raduZov.SearchTriplePairCard_SplitNone(hand.data(), nh, value, &result), hand);
        CheckListed(result, raduZov.SearchTriplePairCard_SplitBoth(hand.data(), nh, value, &result), hand);
        // A window beyond the A or longer than a hand takes nothing.
        uint8_t counts[18] = {};
        // The counts are drawn apart from the hand, so they may claim cards that the hand does not
        // hold.
        for (auto& c : counts)
            c = static_cast<uint8_t>(rng.lrand48() % 5);
        uint8_t out[27];
        uint8_t used = 0;
        const uint8_t start = static_cast<uint8_t>(rng.lrand48() % 16);
        // Start reaches 15 and length 29, so a window such as start 12 with length 10 runs past
        // the last rank.
        const uint8_t length = static_cast<uint8_t>(rng.lrand48() % 30);
        pingYang.SearchLinkCardFrom3(counts, hand.data(), nh, 4, used, start, length,
                                     static_cast<uint8_t>(1 + rng.lrand48() % 3), 2, 2, out);
    }
}

} // namespace
