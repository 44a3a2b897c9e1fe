// Hand sorts around the magic tile: the examples of each game, and seeded properties over every game.
#include "tests/games/mahjong_logic/mj_games.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace mj_test;
using mahjong::MagicSort;

// In the first group 0x37 is sorted as if it were the magic tile: with magic 0x05 it lands between
// 0x04 and 0x06, and with magic 0x15 ahead of 0x16. The real magic tiles still go in front of
// everything.
TEST(MahjongSort, ExamplesPerGame) {
    struct Case {
        const char* game;
        std::uint8_t magic;
        Tiles hand, sorted;
    };
    const Tiles h1 = {0x37, 0x05, 0x06, 0x04, 0x05};
    const Tiles h2 = {0x37, 0x03, 0x15, 0x21, 0x16};
    const Tiles h3 = {0x37, 0x03, 0x05, 0x07, 0x31};
    const Case cases[] = {
        // the white dragon takes the magic tile's place
        {"QuZhou", 0x05, h1, {0x05, 0x05, 0x04, 0x37, 0x06}},
        {"LiShui", 0x05, h1, {0x05, 0x05, 0x04, 0x37, 0x06}},
        {"RirOdaz", 0x05, h3, {0x05, 0x03, 0x37, 0x07, 0x31}},
        {"RiviViro", 0x05, h3, {0x05, 0x03, 0x37, 0x07, 0x31}},
        {"RazevUrud", 0x15, h2, {0x15, 0x03, 0x37, 0x16, 0x21}},
        // magic tiles first, then plain ascending
        {"RediZovu", 0x05, h1, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"DuQiao", 0x05, h1, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"XiangShan", 0x05, h1, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"ZidAzo", 0x05, h1, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"RaroRuz", 0x05, h1, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"ZivIzed", 0x05, h1, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"ShengZhou", 0x15, h2, {0x15, 0x03, 0x16, 0x21, 0x37}},
        {"RiriDi", 0x15, h2, {0x15, 0x03, 0x16, 0x21, 0x37}},
        {"LongYou", 0x15, h2, {0x15, 0x03, 0x16, 0x21, 0x37}},
        // plain ascending whatever the magic tile
        {"RerUdo", 0x05, h1, {0x04, 0x05, 0x05, 0x06, 0x37}},
        {"RereZa", 0x05, h1, {0x04, 0x05, 0x05, 0x06, 0x37}},
        // a white-dragon magic is itself magic and goes first
        {"QuZhou", 0x37, h1, {0x37, 0x04, 0x05, 0x05, 0x06}},
        {"RazevUrud", 0x37, h2, {0x37, 0x03, 0x15, 0x16, 0x21}},
    };
    for (const Case& c : cases) {
        // A new Game for each case, so no magic tile is left over from the case before.
        Game g = game(c.game);
        // Only games with a setMagic can be listed in the table; calling an empty function would
        // throw.
        g.setMagic(c.magic);
        Tiles hand = c.hand;
        g.sort(hand);
        EXPECT_EQ(hand, c.sorted) << c.game << " magic " << std::hex << int(c.magic);
    }
}

// No magic tile is set on these new logic objects, so even the games with the white dragon rule
// must leave 0x37 between 0x31 and 0x41.
TEST(MahjongSort, WithoutMagicEveryGameSortsAscending) {
    for (Game& g : games()) {
        Tiles hand = {0x37, 0x05, 0x41, 0x06, 0x04, 0x05, 0x31, 0x01};
        g.sort(hand);
        EXPECT_EQ(hand, Tiles({0x01, 0x04, 0x05, 0x05, 0x06, 0x31, 0x37, 0x41})) << g.name;
        // A single tile and an empty hand are the smallest inputs; the empty one passes a count of
        // 0.
        Tiles one = {0x09}, none;
        g.sort(one);
        g.sort(none);
        EXPECT_EQ(one, Tiles({0x09}));
    }
}

TEST(MahjongSort, MagicFirstSortsKeepTheRelativeOrderOfAFlowerGroup) {
    // An opened flower makes its group of four magic; they gather in front in the order they came.
    Game g = game("ZivIzed");
    // Opening 0x43 makes 0x41 to 0x44 magic, while 0x45 belongs to the next group and is sorted as
    // an ordinary tile. The front part stays 0x44, 0x41, 0x43 as drawn, not in ascending order.
    g.setMagic(0x43);
    Tiles hand = {0x05, 0x44, 0x45, 0x41, 0x01, 0x43};
    g.sort(hand);
    EXPECT_EQ(hand, Tiles({0x44, 0x41, 0x43, 0x01, 0x05, 0x45}));
}

// SortCardByMagic puts magic tiles first even in RerUdo and RereZa, whose hand sort ignores them.
// The last case has no magic tile in the hand, so the whole hand is simply ascending.
TEST(MahjongSort, MagicFirstSortsWithSeparateParts) {
    struct Case {
        const char* game;
        std::uint8_t magic;
        Tiles hand, sorted;
    };
    const Case cases[] = {
        {"RerUdo", 0x05, {0x37, 0x05, 0x06, 0x04, 0x05}, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"RereZa", 0x05, {0x37, 0x05, 0x06, 0x04, 0x05}, {0x05, 0x05, 0x04, 0x06, 0x37}},
        {"RazevUrud", 0x15, {0x37, 0x03, 0x15, 0x21, 0x16}, {0x15, 0x03, 0x16, 0x21, 0x37}},
        {"LongYou", 0x15, {0x37, 0x03, 0x15, 0x21, 0x16}, {0x15, 0x03, 0x16, 0x21, 0x37}},
        // RiviViro orders the other part as its hand sort does, so both sorts agree
        {"RiviViro", 0x05, {0x37, 0x03, 0x05, 0x07, 0x31}, {0x05, 0x03, 0x37, 0x07, 0x31}},
        {"RerUdo", 0x09, {0x37, 0x05, 0x06}, {0x05, 0x06, 0x37}},
    };
    for (const Case& c : cases) {
        Game g = game(c.game);
        // Stops with the game's name if the class lacks the method, before the empty function
        // could be called.
        ASSERT_TRUE(g.sortByMagic) << c.game;
        g.setMagic(c.magic);
        Tiles hand = c.hand;
        g.sortByMagic(hand);
        EXPECT_EQ(hand, c.sorted) << c.game;
    }
    // PingYang has no setMagic in the table, so only the presence of its two sorts is checked
    // here.
    Game p = game("PingYang");
    ASSERT_TRUE(p.sortByMagic && p.sortNoMagic);
}

TEST(MahjongSort, PingYangSortsBothMagicTilesAndTheirFlowerGroupsFirst) {
    // Uses the class directly because it takes two magic tiles. 0x42 brings in its group 0x41 to
    // 0x44, so 0x05, 0x44 and 0x41 are the magic tiles of this hand.
    mahjong::CPingYangMJGameLogic logic;
    ASSERT_TRUE(logic.SetMagicCard(0x42, 0x05));
    std::uint8_t hand[] = {0x37, 0x05, 0x44, 0x03, 0x45, 0x41};
    // This sort orders the magic part ascending, giving 0x41 before 0x44, whereas SortCard below
    // keeps them as drawn, 0x44 before 0x41.
    logic.SortCardByMagic(hand, 6);
    EXPECT_EQ(Tiles(hand, hand + 6), Tiles({0x05, 0x41, 0x44, 0x03, 0x37, 0x45}));
    std::uint8_t again[] = {0x37, 0x05, 0x44, 0x03, 0x45, 0x41};
    logic.SortCard(again, 6);
    EXPECT_EQ(Tiles(again, again + 6), Tiles({0x05, 0x44, 0x41, 0x03, 0x37, 0x45}));
    // Runs on the hand just sorted and must undo the magic order, since it goes by byte value
    // alone.
    logic.SortCardNoMagic(again, 6);
    EXPECT_EQ(Tiles(again, again + 6), Tiles({0x03, 0x05, 0x37, 0x41, 0x44, 0x45}));
}

// The order key of a non-magic tile under a game's hand sort.
std::uint8_t key(const Game& g, std::uint8_t tile, std::uint8_t magic) {
    // With magic 0x05 the white dragon gets the key 0x05 and so belongs between 0x04 and 0x06. If
    // 0x37 is itself the magic tile, both returns give the same value.
    if (g.sortMode == MagicSort::MagicFirstWhiteDragon && tile == 0x37) return magic;
    return tile;
}

TEST(MahjongSort, SeededSortsArePermutationsWithTheMagicTilesInFront) {
    gx::Rand48 rng(51);
    const Tiles pool = allTiles();
    for (Game& g : games()) {
        // PingYang is left out by this test.
        if (!g.setMagic) continue;
        SCOPED_TRACE(g.name);
        for (int round = 0; round < 300; ++round) {
            const std::uint8_t magic = pool[rng.lrand48() % pool.size()];
            // The same logic object is used for all rounds of a game, so each call has to replace
            // the previous magic tile completely.
            g.setMagic(magic);
            // Asks the class where it can, because more than one kind may be magic, as with an
            // opened flower; RerUdo has no such test and falls back to comparing with the tile
            // set.
            const auto isMagic = [&](std::uint8_t t) { return g.isMagic ? g.isMagic(t) : t == magic; };
            // Sizes run from 1 to maxHand. Tiles are drawn from the deck table with replacement,
            // so a hand may hold more copies of a tile than a real one.
            Tiles hand(1 + rng.lrand48() % g.maxHand);
            for (auto& t : hand)
                t = g.deckTable()[rng.lrand48() % g.deckSize()];
            SCOPED_TRACE(hex(hand) + "magic " + std::to_string(magic));

            Tiles sorted = hand;
            g.sort(sorted);
            // Sorted copies are equal only if no tile was lost, doubled or changed.
            Tiles a = sorted, b = hand;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            ASSERT_EQ(a, b) << "not a permutation";
            // Sorting a sorted hand must change nothing, the order within the magic part included.
            Tiles again = sorted;
            g.sort(again);
            ASSERT_EQ(again, sorted) << "a second sort reorders";

            if (g.sortMode == MagicSort::Plain) {
                ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
            } else {
                // firstPlain ends the leading run of magic tiles; finding another one behind it
                // means they were not all gathered in front.
                const auto firstPlain = std::find_if_not(sorted.begin(), sorted.end(), isMagic);
                ASSERT_TRUE(std::none_of(firstPlain, sorted.end(), isMagic)) << "a magic tile behind another";
                // magicIn lists the magic tiles in the order of the unsorted hand, so equality
                // demands that the hand sort moves them without reordering them.
                Tiles magicIn, magicOut(sorted.begin(), firstPlain);
                std::copy_if(hand.begin(), hand.end(), std::back_inserter(magicIn), isMagic);
                ASSERT_EQ(magicOut, magicIn) << "the magic tiles changed their order";
                for (auto it = firstPlain; it + 1 < sorted.end(); ++it)
                    ASSERT_LE(key(g, *it, magic), key(g, *(it + 1), magic));
            }

            if (g.sortByMagic) {
                Tiles parts = hand;
                g.sortByMagic(parts);
                // This reorders hand itself, so the checks that need the drawn order have to come
                // before it. split is the number of magic tiles.
                const auto split = std::stable_partition(hand.begin(), hand.end(), isMagic) - hand.begin();
                Tiles want = hand;
                // Here the magic part is ascending, unlike in the hand sort, which keeps it as
                // drawn.
                std::sort(want.begin(), want.begin() + split);
                std::stable_sort(want.begin() + split, want.end(), [&](std::uint8_t x, std::uint8_t y) {
                    return g.byMagicAsSortCard ? key(g, x, magic) < key(g, y, magic) : x < y;
                });
                ASSERT_EQ(parts, want);
                if (g.byMagicAsSortCard) {
                    // Both sorts can agree only because the magic tiles of such a game look the
                    // same in either order: one sort keeps them as drawn and the other sorts them.
                    ASSERT_EQ(parts, sorted);
                }
            }
        }
    }
}

} // namespace
