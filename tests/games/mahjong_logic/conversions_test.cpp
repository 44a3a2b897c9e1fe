// Tile codes, tile indexes, validity and hand counts, run over every game.
#include "tests/games/mahjong_logic/mj_games.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace mj_test;
using mahjong::tiles::SwitchToCardData;
using mahjong::tiles::SwitchToCardIndex;

// A suit byte holds the suit in its high half and the value in its low half, so the slot is suit *
// 9 + value - 1: 0x29 gives 2 * 9 + 9 - 1 = 26. The tiles 0x31 to 0x37 follow at 27 to 33 and the
// flowers 0x41 to 0x48 at 34 to 41. 0x0A works out to 9, the slot of 0x11, so a byte from outside
// has to pass IsValidCard before its slot means anything.
TEST(MahjongTiles, IndexOfTileBytes) {
    struct Case {
        std::uint8_t card, index;
    };
    const Case cases[] =
        {
            {0x01, 0},   {0x09, 8},   {0x11, 9},  {0x29, 26},  {0x31, 27},  {0x34, 30},
            {0x37, 33},  {0x41, 34},  {0x48, 41}, {0x00, 255}, {0x51, 255}, {0xFF, 255},
            {0x49, 255}, {0x4F, 255}, {0x0A, 9}, // the value of a suit byte is not checked
        };
    for (const Case& c : cases)
        EXPECT_EQ(SwitchToCardIndex(c.card), c.index) << std::hex << int(c.card);
}

// The cases sit on both ends of the suits, the honours and the flowers, where a wrong offset would
// show first. An index of 42 or more has no tile and comes back as 255, the same value the
// opposite conversion gives for a byte it rejects.
TEST(MahjongTiles, TileByteOfIndexes) {
    struct Case {
        std::uint8_t index, card;
    };
    const Case cases[] = {{0, 0x01},  {8, 0x09},  {9, 0x11},  {26, 0x29}, {27, 0x31},
                          {33, 0x37}, {34, 0x41}, {41, 0x48}, {42, 255},  {255, 255}};
    for (const Case& c : cases)
        EXPECT_EQ(SwitchToCardData(c.index), c.card) << int(c.index);
}

// The mark is the 0x80 bit. With the flag set, 0x85 is read as 0x05 and lands on slot 4; an
// unmarked byte is not changed by the flag. Without it a marked byte counts as no tile.
TEST(MahjongTiles, MarkBitIsStrippedOnlyWhenAsked) {
    EXPECT_EQ(SwitchToCardIndex(0x85, true), 4);
    EXPECT_EQ(SwitchToCardIndex(0x05, true), 4);
    EXPECT_EQ(SwitchToCardIndex(0x85, false), 255);
}

TEST(MahjongTiles, IndexAndTileByteRoundTripOverTheWholeTileSet) {
    const Tiles all = allTiles();
    ASSERT_EQ(all.size(), 42u);
    for (std::uint8_t i = 0; i < 42; ++i) {
        EXPECT_EQ(SwitchToCardData(i), all[i]);
        EXPECT_EQ(SwitchToCardIndex(SwitchToCardData(i)), i);
    }
    // The counter is an int because a std::uint8_t would wrap from 255 back to 0 and the loop
    // would not end.
    for (int b = 0; b < 256; ++b) {
        const std::uint8_t card = static_cast<std::uint8_t>(b);
        const bool inSet = std::find(all.begin(), all.end(), card) != all.end();
        EXPECT_EQ(mahjong::tiles::IsValidCard(card), inSet) << std::hex << b;
        // A byte outside the set may still map to the slot of another tile, but the result is
        // either a usable slot of a 42-entry array or 255, so a test against 42 is enough to guard
        // an array access.
        EXPECT_TRUE(SwitchToCardIndex(card) < 42 || SwitchToCardIndex(card) == 255) << std::hex << b;
    }
}

TEST(MahjongTiles, ValidityAndDiscardableTilesInEveryGame) {
    struct Case {
        std::uint8_t card;
        bool valid, out;
    };
    // 0x48 and 0x45 show that a flower is a valid tile that may not be discarded. 0x0A, 0x30,
    // 0x38, 0x40 and 0x49 lie just outside the ranges, and 0x81 is a good tile with the mark bit
    // still on, which both checks refuse.
    const Case cases[] = {{0x01, true, true},   {0x37, true, true},   {0x48, true, false},
                          {0x45, true, false},  {0x0A, false, false}, {0x38, false, false},
                          {0x40, false, false}, {0x49, false, false}, {0x81, false, false},
                          {0x00, false, false}, {0x30, false, false}};
    for (Game& g : games()) {
        if (g.name == "PingYang" || g.name == "ZivIzed") continue; // their own flower rules below
        for (const Case& c : cases) {
            EXPECT_EQ(mahjong::tiles::IsValidCard(c.card), c.valid) << g.name << std::hex << int(c.card);
            EXPECT_EQ(g.isOutCardValid(c.card), c.out) << g.name << std::hex << int(c.card);
        }
    }
}

TEST(MahjongTiles, ListToIndexFormSkipsBytesThatAreNoTiles) {
    const std::uint8_t cards[] = {0x01, 0x01, 0x0A, 0x00, 0x4F, 0xFF, 0x48, 0x37};
    std::uint8_t counts[42];
    // Starting from 7 shows that a call without keep clears the slots before counting; a left-over
    // 7 would fail the comparison below.
    std::fill(std::begin(counts), std::end(counts), 7);
    // The result is the number of bytes passed in, not the number counted: four of the eight are
    // tiles. 0x0A has to be dropped by a validity check, since its computed slot would be 9 and
    // want[9] stays 0.
    EXPECT_EQ(mahjong::tiles::SwitchToCardIndex(cards, 8, counts, false), 8);
    std::uint8_t want[42] = {};
    want[0] = 2, want[41] = 1, want[33] = 1;
    EXPECT_TRUE(std::equal(counts, counts + 42, want));
    // keep adds on top of what is there
    mahjong::tiles::SwitchToCardIndex(cards, 2, counts, true);
    EXPECT_EQ(counts[0], 4);
}

TEST(MahjongTiles, IndexFormBackToTilesIsSortedAndStopsAtAFullHand) {
    for (Game& g : games()) {
        std::uint8_t counts[42] = {};
        counts[5] = 4, counts[40] = 1, counts[0] = 3;
        std::uint8_t out[64] = {};
        ASSERT_EQ(g.toCards(counts, out), 8) << g.name;
        // Slots are written from low to high and tile bytes rise with the slot, so the output is
        // already sorted: three of slot 0, four of slot 5 and one of slot 40 make eight tiles.
        const Tiles want = {0x01, 0x01, 0x01, 0x06, 0x06, 0x06, 0x06, 0x47};
        EXPECT_EQ(Tiles(out, out + 8), want) << g.name;

        // Counts beyond a hand write no more than a hand of the game.
        std::fill(std::begin(counts), std::end(counts), 4);
        // Four in each of 42 slots is 168 tiles, far more than the 64 bytes of out, so the
        // conversion must stop by itself. 0xEE is no tile, which makes a write one place past a
        // full hand visible.
        std::fill(std::begin(out), std::end(out), 0xEE);
        EXPECT_EQ(g.toCards(counts, out), g.maxHand) << g.name;
        EXPECT_EQ(out[g.maxHand], 0xEE) << g.name;
    }
}

TEST(MahjongTiles, RightCountAndTileCountPerGame) {
    for (Game& g : games()) {
        SCOPED_TRACE(g.name);
        struct Case {
            int tiles;
            bool drawn, right;
        };
        // A hand is groups of three plus a pair once a tile is drawn, so the right count leaves 2
        // when divided by 3 with a drawn tile and 1 without: 14 = 4 * 3 + 2, 13 = 4 * 3 + 1.
        // Exposed groups leave smaller hands such as 11 or 2. An empty hand is wrong either way.
        const Case cases[] = {{14, true, true}, {13, false, true}, {13, true, false}, {14, false, false},
                              {0, true, false}, {0, false, false}, {2, true, true},   {1, false, true},
                              {11, true, true}, {10, false, true}, {12, true, false}};
        for (const Case& c : cases) {
            std::uint8_t counts[42] = {};
            // The modulus keeps the tiles in slots 0 to 33, so the games that differ over flowers
            // must agree here.
            for (int i = 0; i < c.tiles; ++i)
                ++counts[i % 34];
            EXPECT_EQ(g.isRightCount(counts, c.drawn), c.right) << c.tiles << ' ' << c.drawn;
        }
        // Flowers count towards the hand only in the games that add up all 42 slots.
        std::uint8_t counts[42] = {};
        counts[0] = 13;
        counts[35] = 1;
        EXPECT_EQ(g.cardCount(counts), g.countSlots == 42 ? 14 : 13);
    }
}

TEST(MahjongTiles, RereZaRightCountLeavesFlowersOutButItsTileCountDoesNot) {
    mahjong::CXjmjGameLogic logic;
    std::uint8_t counts[42] = {};
    // The 13 plain tiles fit a hand without a drawn tile. If the flower were added the sum would
    // be 14 and both answers of IsRightCount would turn round, while GetCardCount does report 14.
    counts[3] = 13;
    counts[36] = 1;
    EXPECT_TRUE(logic.IsRightCount(counts, false));
    EXPECT_FALSE(logic.IsRightCount(counts, true));
    EXPECT_EQ(logic.GetCardCount(counts), 14);
}

TEST(MahjongTiles, DeckTablesPerGame) {
    for (Game& g : games()) {
        SCOPED_TRACE(g.name);
        const std::uint8_t* deck = g.deckTable();
        const std::size_t size = g.deckSize();
        std::uint8_t counts[42] = {};
        for (std::size_t i = 0; i < size; ++i) {
            // This has to stop the test, because an invalid byte could give slot 255 and the
            // increment below would write outside counts.
            ASSERT_TRUE(mahjong::tiles::IsValidCard(deck[i])) << i;
            ++counts[SwitchToCardIndex(deck[i])];
        }
        const bool flowers = g.deck != mahjong::Deck::Standard136;
        const bool bamboo = g.deck != mahjong::Deck::NoBamboo108;
        for (int i = 0; i < 42; ++i) {
            // Four of each plain tile and one of each flower give the sizes checked at the end: 34
            // * 4 = 136, with eight flowers 144, and without the nine kinds in slots 9 to 17 it is
            // 25 * 4 + 8 = 108.
            const int want = i >= 34 ? (flowers ? 1 : 0) : (i >= 9 && i <= 17 && !bamboo) ? 0 : 4;
            EXPECT_EQ(counts[i], want) << i;
        }
        // Runs of one to nine, four times over, suit after suit.
        EXPECT_EQ(deck[0], 0x01);
        EXPECT_EQ(deck[8], 0x09);
        EXPECT_EQ(deck[9], 0x01);
        // Four runs of nine fill places 0 to 35, so place 36 opens the next suit in the deck.
        EXPECT_EQ(deck[36], bamboo ? 0x11 : 0x21);
        if (flowers) {
            EXPECT_EQ(deck[size - 8], 0x41);
            EXPECT_EQ(deck[size - 1], 0x48);
        }
    }
    EXPECT_EQ(game("RaroRuz").deckSize(), 108u);
    EXPECT_EQ(game("PingYang").deckSize(), 144u);
    EXPECT_EQ(game("QuZhou").deckSize(), 136u);
}

TEST(MahjongTiles, SeededDealsDrawFromTheFrontOfTheDeckWithoutReplacement) {
    gx::Rand48 seeded(7);
    // Passes the engine's random calls on to the seeded generator. The deals and the hand sizes
    // drawn below come from one sequence, which makes a failing round repeatable.
    struct Source : gx::RandomSource {
        gx::Rand48* rng;
        void srand48(long s) override { rng->srand48(s); }
        long lrand48() override { return rng->lrand48(); }
        double drand48() override { return rng->drand48(); }
    } source;
    source.rng = &seeded;
    gx::setRandomSource(&source);
    for (Game& g : games()) {
        SCOPED_TRACE(g.name);
        const std::size_t size = g.deckSize();
        for (int round = 0; round < 20; ++round) {
            // The result lies between 1 and the deck size. The largest deck has 144 tiles, so this
            // and size + 1 further down both fit a byte.
            const std::uint8_t count = static_cast<std::uint8_t>(1 + seeded.lrand48() % size);
            Tiles out(256, 0xEE);
            g.randCards(out, count);
            // Sorting both sides compares the tiles without their order: a deal of count tiles
            // must be a rearrangement of the first count entries of the table, not a pick from the
            // whole deck.
            Tiles dealt(out.begin(), out.begin() + count), front(g.deckTable(), g.deckTable() + count);
            std::sort(dealt.begin(), dealt.end());
            std::sort(front.begin(), front.end());
            ASSERT_EQ(dealt, front) << int(count);
            ASSERT_EQ(out[count], 0xEE);
        }
        // A count of 0 or beyond the deck deals nothing.
        Tiles out(256, 0xEE);
        g.randCards(out, 0);
        g.randCards(out, static_cast<std::uint8_t>(size + 1));
        EXPECT_EQ(out, Tiles(256, 0xEE));
    }
    gx::setRandomSource(nullptr);
}

} // namespace

namespace {

using namespace mj_test;

// A dealt hand counted into the index form and written back is the hand sorted by tile byte.
TEST(MahjongTiles, SeededHandsRoundTripThroughTheIndexForm) {
    gx::Rand48 rng(40);
    for (Game& g : games()) {
        SCOPED_TRACE(g.name);
        for (int round = 0; round < 200; ++round) {
            Tiles deck(g.deckTable(), g.deckTable() + g.deckSize());
            // Shuffles from the back, swapping each place with one at or before it. Stopping at 1
            // also keeps the unsigned index from passing below zero.
            for (std::size_t i = deck.size() - 1; i > 0; --i)
                std::swap(deck[i], deck[rng.lrand48() % (i + 1)]);
            const Tiles hand(deck.begin(), deck.begin() + 1 + rng.lrand48() % g.maxHand);
            std::uint8_t counts[42];
            ASSERT_EQ(mahjong::tiles::SwitchToCardIndex(hand.data(), n(hand), counts, false), n(hand));
            std::uint8_t out[17] = {};
            ASSERT_EQ(g.toCards(counts, out), n(hand));
            Tiles sorted = hand;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(Tiles(out, out + n(hand)), sorted) << hex(hand);
            // Games that add up 42 slots count the whole hand; the others leave out the flowers,
            // which are the tiles from 0x41 upwards.
            ASSERT_EQ(g.cardCount(counts),
                      g.countSlots == 42 ? n(hand) : std::count_if(hand.begin(), hand.end(), [](auto t) {
                          return t < 0x41;
                      }));
        }
    }
}

} // namespace
