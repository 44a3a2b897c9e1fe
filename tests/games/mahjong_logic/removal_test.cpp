// Removing tiles from a hand in list and index form, run over every game.
#include "tests/games/mahjong_logic/mj_games.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace mj_test;

// With duplicates, the copy nearest the end goes and the tiles behind it move down by one. For
// {0x11, 0x11, 0x12} minus 0x11, the second 0x11 goes, 0x12 moves to place 1 and the last place
// still holds its old 0x12. In {0x15, 0x23, 0x15} the last copy is already at the end, so no byte
// changes and only the returned true tells the success from a failure.
TEST(MahjongRemoval, OneTileLeavesTheLastCopyOutAndKeepsTheLastSlot) {
    struct Case {
        Tiles list;
        std::uint8_t tile;
        bool ok;
        Tiles after; // the whole list, last slot included
    };
    const Case cases[] = {
        {{0x11, 0x11, 0x12}, 0x11, true, {0x11, 0x12, 0x12}},
        {{0x15, 0x23, 0x15}, 0x15, true, {0x15, 0x23, 0x15}},
        {{0x11, 0x12, 0x11}, 0x11, true, {0x11, 0x12, 0x11}},
        {{0x01, 0x02, 0x03}, 0x01, true, {0x02, 0x03, 0x03}},
        {{0x01, 0x02, 0x03}, 0x04, false, {0x01, 0x02, 0x03}},
        {{}, 0x04, false, {}},
    };
    for (Game& g : games())
        for (const Case& c : cases) {
            Tiles list = c.list;
            // The operation works on a copy, so the message can still show the hand as it was
            // before the call.
            EXPECT_EQ(g.removeOne(list, n(list), c.tile), c.ok) << g.name << ' ' << hex(c.list);
            EXPECT_EQ(list, c.after) << g.name << ' ' << hex(c.list);
        }
}

// Unlike the removal of one tile, the list form takes the first copies. {0x11, 0x12, 0x13, 0x11}
// minus {0x11, 0x13} leaves 0x12, 0x11 in front, followed by the old bytes 0x13, 0x11. A list that
// can be met only in part, such as three 0x05 from a hand with two, must change nothing, and an
// empty list succeeds.
TEST(MahjongRemoval, ListIsAllOrNothingAndClosesUpInOrder) {
    struct Case {
        Tiles list, remove;
        bool ok;
        Tiles after;
    };
    const Case cases[] = {
        {{0x11, 0x12}, {0x11, 0x13}, false, {0x11, 0x12}},
        {{0x11, 0x12, 0x13, 0x11}, {0x11, 0x13}, true, {0x12, 0x11, 0x13, 0x11}},
        {{0x05, 0x05, 0x05}, {0x05, 0x05, 0x05, 0x05}, false, {0x05, 0x05, 0x05}},
        {{0x05, 0x05, 0x06}, {0x05, 0x05, 0x05}, false, {0x05, 0x05, 0x06}},
        {{0x21, 0x22, 0x23}, {0x23, 0x21}, true, {0x22, 0x22, 0x23}},
        {{0x21, 0x22}, {}, true, {0x21, 0x22}},
    };
    for (Game& g : games())
        for (const Case& c : cases) {
            Tiles list = c.list;
            EXPECT_EQ(g.removeList(list, n(list), c.remove), c.ok) << g.name << ' ' << hex(c.remove);
            EXPECT_EQ(list, c.after) << g.name << ' ' << hex(c.remove);
        }
}

TEST(MahjongRemoval, IndexFormTakesValidTilesAndGivesBackOnFailure) {
    for (Game& g : games()) {
        SCOPED_TRACE(g.name);
        std::uint8_t counts[42] = {};
        counts[1] = 1; // one 0x02, no 0x03
        // The last slot, tile 0x48, checks that the index form covers flowers up to the end of the
        // array.
        counts[41] = 1;
        std::uint8_t before[42];
        std::copy(counts, counts + 42, before);

        // In these three calls 0x02 could be taken and the second tile fails: one is not held, one
        // is a copy too many and one is no tile. The count of 0x02 has to be back afterwards.
        EXPECT_FALSE(g.removeListFromCounts(counts, {0x02, 0x03}));
        EXPECT_TRUE(std::equal(counts, counts + 42, before));
        EXPECT_FALSE(g.removeListFromCounts(counts, {0x02, 0x02}));
        EXPECT_TRUE(std::equal(counts, counts + 42, before));
        EXPECT_FALSE(g.removeListFromCounts(counts, {0x02, 0x4F}));
        EXPECT_TRUE(std::equal(counts, counts + 42, before));

        // 0x00 and 0x0A are no tiles, while 0x03 is a tile whose count is zero. Going below zero
        // would wrap the byte to 255, which the comparison would catch.
        EXPECT_FALSE(g.removeFromCounts(counts, 0x00));
        EXPECT_FALSE(g.removeFromCounts(counts, 0x0A));
        EXPECT_FALSE(g.removeFromCounts(counts, 0x03));
        EXPECT_TRUE(std::equal(counts, counts + 42, before));

        EXPECT_TRUE(g.removeListFromCounts(counts, {0x48, 0x02}));
        EXPECT_EQ(counts[1], 0);
        EXPECT_EQ(counts[41], 0);
    }
}

// Every removal either takes exactly the listed tiles (as multisets) or leaves the hand as it was.
TEST(MahjongRemoval, SeededListRemovalsTakeExactlyTheListedTiles) {
    // The fixed seed makes each run draw the same hands, so a failure can be repeated.
    gx::Rand48 rng(20261226);
    Game g = game("QuZhou");
    const Tiles pool = allTiles();
    for (int round = 0; round < 500; ++round) {
        Tiles hand(1 + rng.lrand48() % 14), remove(rng.lrand48() % 5);
        for (auto& t : hand)
            t = pool[rng.lrand48() % 12]; // few kinds, so that removals often succeed
        for (auto& t : remove)
            t = pool[rng.lrand48() % 12];
        Tiles list = hand;
        const bool ok = g.removeList(list, n(list), remove);
        SCOPED_TRACE(hex(hand) + "- " + hex(remove));
        // A simple model to compare with: it erases the first copy of each listed tile in turn and
        // gives up at the first one it cannot find.
        Tiles want = hand;
        bool possible = remove.size() <= hand.size();
        for (std::uint8_t t : remove) {
            auto it = std::find(want.begin(), want.end(), t);
            if (it == want.end()) {
                possible = false;
                break;
            }
            want.erase(it);
        }
        ASSERT_EQ(ok, possible);
        if (!ok) {
            ASSERT_EQ(list, hand);
            continue;
        }
        // With five tiles and two removed, places 0 to 2 must equal the model and places 3 and 4
        // must equal the original hand.
        ASSERT_EQ(Tiles(list.begin(), list.begin() + want.size()), want) << "the rest keeps its order";
        ASSERT_EQ(Tiles(list.begin() + want.size(), list.end()),
                  Tiles(hand.begin() + want.size(), hand.end()))
            << "the places behind keep their old bytes";

        // The same removal in index form has to agree with the list form. Both arrays start
        // uninitialised, so the comparison of 42 slots relies on the conversion writing each of
        // them.
        std::uint8_t counts[42];
        mahjong::tiles::SwitchToCardIndex(hand.data(), n(hand), counts, false);
        ASSERT_TRUE(g.removeListFromCounts(counts, remove));
        std::uint8_t wantCounts[42];
        mahjong::tiles::SwitchToCardIndex(want.data(), n(want), wantCounts, false);
        ASSERT_TRUE(std::equal(counts, counts + 42, wantCounts));
    }
}

} // namespace
