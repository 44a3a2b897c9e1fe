/*
 * Runs the tile helpers of two mahjong rule classes against tables of expected results: picture
 * lookup, hand ordering, tile removal, rule tables and the packed meld record. Most cases give
 * both classes the same input, and the expected results part where a wildcard tile, the caishen,
 * takes part in the ordering. Ordering and removal work in place on a raw pointer and a count, so
 * the tests pass copies and compare them with the hand as dealt. A call that refuses its input
 * must leave the buffer untouched. One test adds seeded random hands and checks properties instead
 * of fixed results.
 */
#include "engine/random.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_game_logic.h"
#include "games/wildcard/reredo_mj/reredo_mj_game_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace wildcard;
using Tiles = std::vector<std::uint8_t>;

// The index is the high nibble times 9 plus the low nibble minus 1, so 0x19 gives 9 + 9 - 1 = 17.
// The honours fill just seven places, 27 to 33, so the 0x4x tiles start at 34: 0x48 gives 34 + 8 -
// 1 = 41. Zero and the values from 0x49 up give 255.
TEST(WildMJTiles, PictureIndexOfEveryColour) {
    const struct {
        std::uint8_t tile, index;
    } cases[] = {
        {0x01, 0},
        {0x09, 8},
        {0x11, 9},
        {0x19, 17},
        {0x21, 18},
        {0x29, 26},
        {0x31, 27},
        {0x37, 33},
        {0x41, 34},
        {0x48, 41},
        {0x00, 255},
        {0x49, 255},
        {0x4F, 255},
        {0x50, 255},
        {0xFF, 255},
        // Inside the range the value is not checked: these land on the next colour's pictures.
        {0x0A, 9},
        {0x0F, 14},
        {0x10, 8},
        {0x1A, 18},
        {0x3F, 41},
        {0x40, 33},
    };
    for (const auto& c : cases) {
        // The tile is widened to int because a std::uint8_t streams as a character, not a number.
        EXPECT_EQ(CRaduzovMJGameLogic::GetCardIndex(c.tile), c.index) << std::hex << int(c.tile);
        EXPECT_EQ(CReredoMJGameLogic::GetCardIndex(c.tile), c.index) << std::hex << int(c.tile);
    }
}

TEST(WildMJTiles, OrderingKeepsTheDrawnTileAndPutsTheCaishenFirst) {
    const CRaduzovMJGameLogic raduzov;
    const CReredoMJGameLogic reredo;
    const struct {
        const char* what;
        Tiles in;
        std::uint8_t caishen; // Reredo only
        // When true, the last tile is the one just drawn: it keeps its place and the sort covers
        // the tiles before it, so {0x21, 0x05, 0x11} becomes {0x05, 0x21, 0x11}.
        bool drawnApart;
        // The results differ when the sorted part holds the caishen. With caishen 0x05, {0x21,
        // 0x05, 0x01, 0x05} starts with both 0x05 tiles in Reredo, while RaduZov sorts them by
        // value after 0x01.
        Tiles raduzovOut, reredoOut;
    } cases[] = {
        {"drawn tile stays", {0x21, 0x05, 0x11}, 0, true, {0x05, 0x21, 0x11}, {0x05, 0x21, 0x11}},
        {"caishen first",
         {0x21, 0x05, 0x01, 0x05},
         0x05,
         false,
         {0x01, 0x05, 0x05, 0x21},
         {0x05, 0x05, 0x01, 0x21}},
        {"drawn caishen stays last",
         {0x21, 0x05, 0x01, 0x05},
         0x05,
         true,
         {0x01, 0x05, 0x21, 0x05},
         {0x05, 0x01, 0x21, 0x05}},
        {"caishen absent", {0x37, 0x31, 0x13}, 0x09, false, {0x13, 0x31, 0x37}, {0x13, 0x31, 0x37}},
        {"only the drawn tile", {0x22}, 0x22, true, {0x22}, {0x22}},
        {"flowers after the honours",
         {0x48, 0x41, 0x31, 0x02},
         0,
         false,
         {0x02, 0x31, 0x41, 0x48},
         {0x02, 0x31, 0x41, 0x48}},
    };
    for (const auto& c : cases) {
        Tiles a = c.in, b = c.in;
        raduzov.qltWahuaNewOrderCard(a.data(), static_cast<std::int32_t>(a.size()), c.drawnApart);
        reredo.qltWahuaNewOrderCard(b.data(), static_cast<std::int32_t>(b.size()), c.caishen, c.drawnApart);
        EXPECT_EQ(a, c.raduzovOut) << c.what;
        EXPECT_EQ(b, c.reredoOut) << c.what;
    }
}

TEST(WildMJTiles, OrderingRefusesCountsBeyondTheHandSlots) {
    const CRaduzovMJGameLogic raduzov;
    const CReredoMJGameLogic reredo;
    Tiles tiles(20);
    // Falling runs from 0x29 to 0x21, so a sort of any tested length would visibly change them.
    // Twenty tiles leave some behind even a 17-tile hand, which shows a write past the count.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = static_cast<std::uint8_t>(0x29 - i % 9);
    const Tiles before = tiles;
    Tiles a = tiles;
    // 15 is one more than RaduZov's 14 hand slots; zero and negative counts must be refused as
    // well.
    raduzov.qltWahuaNewOrderCard(a.data(), 15, false);
    raduzov.qltWahuaNewOrderCard(a.data(), 0, false);
    raduzov.qltWahuaNewOrderCard(a.data(), -3, true);
    EXPECT_EQ(a, before);
    Tiles b = tiles;
    // 18 is one more than Reredo's 17 hand slots. Tile 0x25 does occur in the buffer, so moving
    // the caishen forward before checking the count would show.
    reredo.qltWahuaNewOrderCard(b.data(), 18, 0x25, false);
    reredo.qltWahuaNewOrderCard(b.data(), -1, 0x25, false);
    EXPECT_EQ(b, before);
    // A full hand of each game is ordered, and nothing behind it moves.
    raduzov.qltWahuaNewOrderCard(a.data(), 14, false);
    EXPECT_TRUE(std::is_sorted(a.begin(), a.begin() + 14));
    EXPECT_TRUE(std::equal(a.begin() + 14, a.end(), before.begin() + 14));
    // Caishen 0 means no wildcard, so plain ascending order is the right expectation here.
    reredo.qltWahuaNewOrderCard(b.data(), 17, 0, false);
    EXPECT_TRUE(std::is_sorted(b.begin(), b.begin() + 17));
    EXPECT_TRUE(std::equal(b.begin() + 17, b.end(), before.begin() + 17));
}

TEST(WildMJTiles, SeededOrderingIsAPermutationWithCaishenFirstAndTheRestAscending) {
    const CReredoMJGameLogic reredo;
    const CRaduzovMJGameLogic raduzov;
    // The fixed seed makes a failing round repeatable.
    gx::Rand48 rng(70);
    Tiles wall;
    // Four copies of three suits of nine and of seven honours: 108 + 28 = 136 tiles, without
    // flowers.
    for (int colour = 0; colour < 4; ++colour)
        for (int v = 1; v <= (colour == 3 ? 7 : 9); ++v)
            for (int k = 0; k < 4; ++k)
                wall.push_back(static_cast<std::uint8_t>(colour << 4 | v));
    for (int round = 0; round < 500; ++round) {
        // Fisher-Yates shuffle; each round goes on from the order the last one left.
        for (std::size_t i = wall.size() - 1; i > 0; --i)
            std::swap(wall[i], wall[static_cast<std::size_t>(rng.lrand48()) % (i + 1)]);
        const int count = 1 + static_cast<int>(rng.lrand48() % 17);
        const bool drawnApart = rng.lrand48() % 2 == 0;
        // About a quarter of the rounds have no caishen. Otherwise it comes from the first 20
        // tiles, while the hand takes at most 17, so the caishen may also be one the hand lacks.
        const std::uint8_t caishen = rng.lrand48() % 4 == 0 ? 0 : wall[rng.lrand48() % 20];
        const Tiles hand(wall.begin(), wall.begin() + count);
        // Number of tiles the sort may move; it is 0 when the hand is a single drawn tile.
        const int n = count - (drawnApart ? 1 : 0);

        Tiles t = hand;
        reredo.qltWahuaNewOrderCard(t.data(), count, caishen, drawnApart);
        ASSERT_TRUE(std::is_permutation(t.begin(), t.begin() + n, hand.begin(), hand.begin() + n));
        if (drawnApart) {
            ASSERT_EQ(t.back(), hand.back());
        }
        // A drawn caishen is not counted, since it stays last. The checks below then split the
        // sorted part in two: the first held tiles are all caishen, the rest ascend and contain
        // none.
        const auto held = caishen ? std::count(hand.begin(), hand.begin() + n, caishen) : 0;
        ASSERT_TRUE(std::all_of(t.begin(), t.begin() + held, [&](std::uint8_t x) { return x == caishen; }));
        ASSERT_TRUE(std::is_sorted(t.begin() + held, t.begin() + n));
        ASSERT_EQ(std::count(t.begin() + held, t.begin() + n, caishen), 0);

        // RaduZov refuses more than 14 tiles and would leave such a hand unsorted.
        if (count <= 14) {
            Tiles r = hand;
            raduzov.qltWahuaNewOrderCard(r.data(), count, drawnApart);
            ASSERT_TRUE(std::is_permutation(r.begin(), r.end(), hand.begin(), hand.end()));
            ASSERT_TRUE(std::is_sorted(r.begin(), r.begin() + n));
            if (drawnApart) {
                ASSERT_EQ(r.back(), hand.back());
            }
        }
    }
}

// Removal closes the gaps but does not clear the tail: {0x01, 0x15, 0x15, 0x33} without its two
// 0x15 becomes 0x01, 0x33 followed by the old 0x15, 0x33. The caller must lower its own count. A
// tile value of 0 is never matched, even when a slot holds 0.
TEST(WildMJTiles, RemoveIsAllOrNothingWithinTheHandSlots) {
    const CRaduzovMJGameLogic raduzov;
    const CReredoMJGameLogic reredo;
    const struct {
        const char* what;
        Tiles hand, remove;
        bool ok;
        Tiles after;
    } cases[] = {
        {"a peng's two tiles", {0x01, 0x15, 0x15, 0x33}, {0x15, 0x15}, true, {0x01, 0x33, 0x15, 0x33}},
        {"a tile held once asked twice", {0x01, 0x15, 0x33}, {0x15, 0x15}, false, {0x01, 0x15, 0x33}},
        {"a missing tile", {0x01, 0x15}, {0x16}, false, {0x01, 0x15}},
        {"an empty slot", {0x01, 0x00}, {0x00}, false, {0x01, 0x00}},
    };
    for (const auto& c : cases) {
        Tiles a = c.hand, b = c.hand;
        const auto rc = static_cast<std::uint8_t>(c.remove.size());
        const auto hc = static_cast<std::uint8_t>(c.hand.size());
        EXPECT_EQ(raduzov.RemoveCard(c.remove.data(), rc, a.data(), hc), c.ok) << c.what;
        EXPECT_EQ(reredo.RemoveCard(c.remove.data(), rc, b.data(), hc), c.ok) << c.what;
        EXPECT_EQ(a, c.after) << c.what;
        EXPECT_EQ(b, c.after) << c.what;
    }
    // Both games take hands of up to 21 tiles, beyond their own hand slots, and nothing from 22 on.
    const std::uint8_t one = 0x15;
    const struct {
        std::uint8_t count;
        bool ok;
    } sizes[] = {{14, true}, {15, true}, {17, true}, {18, true}, {21, true}, {22, false}, {30, false}};
    for (const auto& c : sizes) {
        Tiles a(c.count, 0x15), b(c.count, 0x15);
        EXPECT_EQ(raduzov.RemoveCard(&one, 1, a.data(), c.count), c.ok) << int(c.count);
        EXPECT_EQ(reredo.RemoveCard(&one, 1, b.data(), c.count), c.ok) << int(c.count);
        if (!c.ok) {
            EXPECT_EQ(a, Tiles(c.count, 0x15)) << int(c.count);
        }
    }
}

TEST(WildMJTiles, GameTablesAndMeldRecordLayout) {
    // The numbers hang together: four melds of three and a pair make 14, five make 17. 34 kinds
    // times 4 give 136 tiles, and the eight flowers 0x41 to 0x48 bring the deck to 144.
    EXPECT_EQ(CRaduzovMJGameLogic::kRules.handSlots, 14);
    EXPECT_EQ(CRaduzovMJGameLogic::kRules.zuheSlots, 4);
    EXPECT_EQ(CRaduzovMJGameLogic::kRules.deckCount, 144);
    EXPECT_TRUE(CRaduzovMJGameLogic::kRules.hasFlowers);
    EXPECT_EQ(CReredoMJGameLogic::kRules.handSlots, 17);
    EXPECT_EQ(CReredoMJGameLogic::kRules.zuheSlots, 5);
    EXPECT_EQ(CReredoMJGameLogic::kRules.deckCount, 136);
    EXPECT_FALSE(CReredoMJGameLogic::kRules.hasFlowers);

    // Packed fields are read by value: a reference to them would be misaligned.
    // A meld as it arrives on the wire: provider 2, tiles 0x15 x 3 and 0x00, count 3, peng, extra 0.
    const std::uint8_t wire[22] = {2, 0, 0x15, 0x15, 0x15, 0, 3, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0};
    // The 22 bytes split into a 16-bit provider, four tile bytes and four 32-bit little-endian
    // numbers: count 3, kind 2, nExtra 4 and nConcealed 1. Padding in the struct would shift all
    // that follows it, which the size check catches at compile time.
    qltZuheCardParam_DAVO_ m{};
    static_assert(sizeof(m) == sizeof(wire));
    std::memcpy(&m, wire, sizeof(wire));
    EXPECT_EQ(int{m.wProvideUser}, 2);
    EXPECT_EQ(int{m.cbCardData[2]}, 0x15);
    EXPECT_EQ(int{m.nCardCount}, 3);
    EXPECT_EQ(int{m.nKind}, WILDMJ_OP_PENG);
    EXPECT_EQ(int{m.nExtra}, 4);
    EXPECT_EQ(int{m.nConcealed}, 1);
    qltZuheCardParam_VODO_ v[5]{};
    static_assert(sizeof(v) == 5 * 22);
    // The other game's type must read the same bytes. Filling element 1 rather than 0 also tests
    // the array stride, which must be exactly 22.
    std::memcpy(&v[1], wire, sizeof(wire));
    EXPECT_EQ(int{v[1].nKind}, 2);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&v[1]) - reinterpret_cast<const std::uint8_t*>(&v[0]),
              22);
}

} // namespace
