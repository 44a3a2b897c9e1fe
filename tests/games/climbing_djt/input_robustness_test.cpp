// DJT rules and searches fed with lists no deal can produce (bytes off the deck, no-card bytes, runs of
// one card far beyond two or four decks, counts beyond the hand): every call stays inside its arrays
// (the sanitizers watch), refuses what it cannot read and writes no more than a hand into its outputs.
#include "tests/games/climbing_djt/djt_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <memory>

using L = CDJTGameLogic;

namespace {

// Drives one logic class through its sorts, recogniser, readings, layouts, searches and removal
// with 2000 random byte lists per seed. A round sorts one list and passes that same copy from call
// to call, so a stray write by one of them would reach the later ones. Many results are dropped:
// the calls matter for the memory they touch, and the expectations mainly bound the counts they
// report. Logic, Distr and Record have to belong to the same table size, as does handMax, which
// sizes the output buffer.
template <class Logic, class Distr, class Record> void Feed(int handMax, long seed) {
    Logic logic;
    gx::Rand48 rng(seed);
    auto record = std::make_unique<Record>();
    const uint8_t pool[] = {0x00, 0x03, 0x13, 0x01, 0x02, 0x0D, 0x4E,
                            0x4F, 0x4E, 0x4F, 0x0E, 0x50, 0xFF, 0x3D};
    for (int round = 0; round < 2000; ++round) {
        // Runs from 0 to handMax + 5: with 27 the remainder by 33 gives 0 to 32, so about one
        // round in seven holds more cards than a hand.
        const int n = static_cast<int>(rng.lrand48() % (handMax + 6));
        // Exactly sized, so that a read or write past the count is seen.
        std::vector<uint8_t> cards(static_cast<size_t>(n == 0 ? 1 : n));
        const bool anyByte = rng.lrand48() % 2 == 0;
        for (auto& c : cards)
            c = anyByte ? static_cast<uint8_t>(rng.lrand48() % 256) : pool[rng.lrand48() % sizeof(pool)];
        const uint8_t count = static_cast<uint8_t>(n);
        // At most nine cards from the front of the unsorted list, fewer when n is smaller and none
        // when n is 0.
        std::vector<uint8_t> table(cards.begin(), cards.begin() + std::min<int>(n, 1 + rng.lrand48() % 9));

        std::vector<uint8_t> sorted = cards;
        logic.SortCardListDescend(sorted.data(), count);
        logic.SortCardListCount(sorted.data(), count);
        const uint8_t type = logic.GetCardType(sorted.data(), count);
        if (n > handMax) {
            EXPECT_EQ(type, L::CT_INVALID);
        }
        uint8_t types[4];
        EXPECT_LE(logic.CheckCardTypeVariety(sorted.data(), count, types), 4);
        for (uint8_t t = 0; t <= 11; ++t)
            logic.CheckCardTypeValidity(sorted.data(), count, t);
        for (uint8_t k = 0; k <= 4; ++k)
            logic.CalcMaxValueForLink(sorted.data(), count, k);
        logic.CalcMaxValueForTriplePair(sorted.data(), count);
        logic.CompareCard(table.data(), sorted.data(), static_cast<uint8_t>(table.size()), count, 0, 0);

        std::vector<uint8_t> out(static_cast<size_t>(handMax));
        uint8_t outCount = 0;
        for (uint8_t value = 0; value <= 16; value += 4) {
            for (uint8_t k = 0; k <= 4; ++k) {
                // Cleared per call because a refused layout leaves the count as it was, and the
                // previous call's number would then be checked again.
                outCount = 0;
                logic.SortCardTypeLink(sorted.data(), count, value, k, out.data(), outCount);
                EXPECT_LE(outCount, handMax);
            }
            logic.SortCardTypeThreePair(sorted.data(), count, value, out.data(), outCount);
            logic.SortCardTypeThreeLinkPairLink(sorted.data(), count, value, out.data(), outCount);
        }
        Distr distr;
        logic.DistributeCardData(sorted.data(), count, distr, true);
        logic.CheckTypeTriplePairNoJoker(count, distr);
        logic.CheckTypeTriplePairWithJoker(count, distr);

        // The record lives across all rounds, so a search that returned early without resetting
        // resultCount could leave the last round's number there and fail the next comparison.
        const int found = logic.SearchOutCard(sorted.data(), count, table.data(),
                                              static_cast<uint8_t>(table.size()), 0, record.get());
        EXPECT_EQ(found, static_cast<int>(record->resultCount));
        if (n > handMax) {
            EXPECT_EQ(found, 0);
        }
        logic.SearchOutCard(sorted.data(), count, nullptr, 0, 0, record.get());
        logic.SmartFetchCards(sorted.data(), count, table.data(), static_cast<uint8_t>(table.size()), 0,
                              out.data(), outCount);
        EXPECT_LE(outCount, n);
        logic.SmartFetchCards(sorted.data(), count, nullptr, 0, 0, out.data(), outCount);
        EXPECT_LE(outCount, n);
        logic.FetchLinkCardInSelect(sorted.data(), count, static_cast<uint8_t>(1 + rng.lrand48() % 3), 5, 0,
                                    out.data(), outCount);
        EXPECT_LE(outCount, n);
        // Comes last because removal writes zeroes over the matched cards in sorted, which the
        // calls above still need whole.
        logic.RemoveCardList(table.data(), static_cast<uint8_t>(table.size()), sorted.data(), count);
    }
}

TEST(DjtInputRobustness, ListsNoDealMakesFourPlayers) {
    Feed<CDJTGameLogic4P, tagCardDistrDJT4P, tagSearchOutCardDJT4P>(27, 3);
}
TEST(DjtInputRobustness, ListsNoDealMakesSixPlayers) {
    Feed<CDJTGameLogic6P, tagCardDistrDJT6P, tagSearchOutCardDJT6P>(36, 4);
}

} // namespace
