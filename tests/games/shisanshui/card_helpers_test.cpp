/*
 * Pins down the card primitives of ShisanShuiGameLogic: value lookup, sorting, removal, grouping,
 * run detection and shuffling. A card is one byte, colour in the high four bits and face in the
 * low four, and 0 marks an empty slot. The logic objects here are const, so results come back as
 * return values or through buffers the caller passes, and the tests compare those buffers before
 * and after a call. Refused input has to leave its buffer unchanged. The shuffle test also
 * installs a random source and a clock of its own, which it must take out again before it ends.
 */
#include "engine/clock.h"
#include "engine/random.h"
#include "tests/games/shisanshui/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace shisanshui;
using sss_test::Cards;

// Faces keep their number except the ace, which becomes 14: 0x2A gives 10, 0x0D gives 13 and 0x01
// gives 14. The result 0 is reserved for bytes that are no card, whether the face is wrong (0x0E)
// or the colour is (0x41).
TEST(ShisanshuiCards, LogicValueCountsTheAceHighAndRefusesBytesOutsideTheDeck) {
    const ShisanShuiGameLogic logic;
    const struct {
        std::uint8_t card;
        std::uint8_t value;
    } cases[] = {{0x01, 14}, {0x11, 14}, {0x21, 14}, {0x31, 14}, {0x2A, 10}, {0x0D, 13}, {0x32, 2},
                 {0x00, 0},  {0x0E, 0},  {0x1F, 0},  {0x41, 0},  {0x4E, 0},  {0xFF, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(logic.GetCardLogicValue(c.card), c.value) << int(c.card);
}

TEST(ShisanshuiCards, MakeCardDataAndTheDeckTable) {
    const ShisanShuiGameLogic logic;
    // The value index comes first and counts from 0, so 12 with colour 3 is (3 << 4) | 13 = 0x3D.
    EXPECT_EQ(logic.MakeCardData(12, 3), 0x3D);
    EXPECT_EQ(logic.MakeCardData(0, 0), 0x01);
    for (int i = 0; i < 52; ++i) {
        // The table runs through the 13 faces of colour 0, then colour 1 and so on; entry 13 is
        // therefore 0x11. The shuffle tests rely on this order.
        EXPECT_EQ(ShisanShuiGameLogic::m_bCardListData[i], logic.MakeCardData(i % 13, i / 13)) << i;
    }
    EXPECT_EQ(logic.m_cbStraightRule, 0);
    for (auto b : logic.m_cbSpecialCardData)
        EXPECT_EQ(b, 0);
}

// In the descending order equal values go by colour, highest first, so 0x31 stands before 0x21.
// The ascending order is its exact reverse. enByColorGroup puts the higher colours first but keeps
// the incoming order inside a colour, which is why 0x3D precedes the ace 0x31 there.
TEST(ShisanshuiCards, SortOrders) {
    const ShisanShuiGameLogic logic;
    const Cards in = {0x05, 0x21, 0x15, 0x3D, 0x0A, 0x31, 0x2C};
    const struct {
        std::uint8_t type;
        Cards expected;
    } cases[] = {
        {enDescending, {0x31, 0x21, 0x3D, 0x2C, 0x0A, 0x15, 0x05}},
        {enAscending, {0x05, 0x15, 0x0A, 0x2C, 0x3D, 0x21, 0x31}},
        {enByColor, {0x31, 0x3D, 0x21, 0x2C, 0x15, 0x0A, 0x05}},
        {enDescendingAlt, {0x31, 0x21, 0x3D, 0x2C, 0x0A, 0x15, 0x05}},
        {enByCount, {0x31, 0x21, 0x15, 0x05, 0x3D, 0x2C, 0x0A}},
        {enByColorGroup, {0x3D, 0x31, 0x21, 0x2C, 0x15, 0x05, 0x0A}},
    };
    for (const auto& c : cases) {
        // Sorting works in place, so each order starts from a fresh copy of the same input.
        Cards v = in;
        logic.SortCardList(v.data(), static_cast<std::uint8_t>(v.size()), c.type);
        EXPECT_EQ(v, c.expected) << "sort type " << int(c.type);
    }
    // By count: a four first, then a triple, a pair and the singles.
    Cards groups = {0x02, 0x1D, 0x05, 0x25, 0x12, 0x09, 0x3D, 0x15, 0x35, 0x22};
    logic.SortCardList(groups.data(), 10, enByCount);
    EXPECT_EQ(groups, (Cards{0x35, 0x25, 0x15, 0x05, 0x22, 0x12, 0x02, 0x3D, 0x1D, 0x09}));
}

TEST(ShisanshuiCards, SortLeavesUnusableInputAlone) {
    const ShisanShuiGameLogic logic;
    Cards fourteen(14, 0x01);
    // A 5 ahead of thirteen aces is out of order, so a sort that accepted 14 cards would visibly
    // move it.
    fourteen[0] = 0x05;
    const Cards before = fourteen;
    logic.SortCardList(fourteen.data(), 14, enDescending);
    EXPECT_EQ(fourteen, before);
    Cards none = {0x05, 0x21};
    // The two cards would swap in descending order, so finding them unmoved shows that the count,
    // not the buffer, decides.
    logic.SortCardList(none.data(), 0, enDescending);
    EXPECT_EQ(none, (Cards{0x05, 0x21}));
    // Five equal bytes cannot be grouped, a colour above 3 has no colour group: both stay as they came.
    Cards repeated = {0x05, 0x05, 0x05, 0x05, 0x05, 0x12};
    logic.SortCardList(repeated.data(), 6, enByCount);
    EXPECT_EQ(repeated, (Cards{0x05, 0x05, 0x05, 0x05, 0x05, 0x12}));
    Cards joker = {0x05, 0x4E, 0x12};
    logic.SortCardList(joker.data(), 3, enByColorGroup);
    EXPECT_EQ(joker, (Cards{0x05, 0x4E, 0x12}));
}

TEST(ShisanshuiCards, RemoveCard) {
    const ShisanShuiGameLogic logic;
    Cards list = {0x01, 0x05, 0x33, 0x21, 0x0A};
    const Cards gone = {0x05, 0x21};
    EXPECT_TRUE(logic.RemoveCard(gone.data(), 2, list.data(), 5));
    // The cards left over close up in their old order and the freed tail is filled with 0, so the
    // buffer keeps its length and the caller must track the new count.
    EXPECT_EQ(list, (Cards{0x01, 0x33, 0x0A, 0x00, 0x00}));

    list = {0x01, 0x05, 0x33, 0x21, 0x0A};
    const Cards missing = {0x05, 0x22};
    EXPECT_FALSE(logic.RemoveCard(missing.data(), 2, list.data(), 5));
    // Removal is all or nothing: 0x05 is present, but because 0x22 is not, 0x05 has to stay as
    // well.
    EXPECT_EQ(list, (Cards{0x01, 0x05, 0x33, 0x21, 0x0A}));

    Cards twice = {0x05, 0x05, 0x33};
    const Cards one = {0x05};
    EXPECT_TRUE(logic.RemoveCard(one.data(), 1, twice.data(), 3));
    // Each requested byte takes out one copy only, so the second 0x05 survives.
    EXPECT_EQ(twice, (Cards{0x05, 0x33, 0x00}));

    // A list longer than a hand, or more cards to remove than the list holds, is refused untouched.
    Cards big(14, 0x05);
    EXPECT_FALSE(logic.RemoveCard(one.data(), 1, big.data(), 14));
    EXPECT_EQ(big, Cards(14, 0x05));
    Cards small = {0x05};
    const Cards two = {0x05, 0x05};
    EXPECT_FALSE(logic.RemoveCard(two.data(), 2, small.data(), 1));
    EXPECT_EQ(small, Cards{0x05});
}

TEST(ShisanshuiCards, AppendCountAndSameness) {
    const ShisanShuiGameLogic logic;
    std::uint8_t target[8] = {0x01, 0x02};
    std::uint8_t n = 2;
    const Cards src = {0x13, 0x24};
    EXPECT_TRUE(logic.AppendCard(src.data(), 2, target, n));
    // The count is passed by reference and moves from 2 to 4; the caller's buffer must have room
    // for the sum, here 8 bytes.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Cards(target, target + 4), (Cards{0x01, 0x02, 0x13, 0x24}));

    const struct {
        std::uint8_t dun[5];
        std::uint8_t count;
    } duns[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05}, 5}, {{0x01, 0x02, 0x03, 0, 0}, 3},
        {{0, 0x02, 0x03, 0x04, 0x05}, 0},    {{0x01, 0, 0, 0, 0}, 0},
        {{0x01, 0x0E, 0, 0, 0}, 0},          {{0x01, 0x02, 0, 0x04, 0x05}, 2},
    };
    // Counting stops at the first slot that holds no card: 0x01, 0x02, 0, 0x04, 0x05 gives 2
    // although cards follow the gap. A lone leading card gives 0, not 1.
    for (const auto& d : duns)
        EXPECT_EQ(logic.GetCardCount(d.dun), d.count) << sss_test::show(d.dun, 5);

    const Cards a = {0x01, 0x02, 0x03};
    const Cards b = {0x01, 0x03, 0x02};
    EXPECT_TRUE(logic.IsSameCardData(a.data(), a.data(), 3, 3));
    // The comparison goes position by position, so the same cards in another order are not the
    // same data.
    EXPECT_FALSE(logic.IsSameCardData(a.data(), b.data(), 3, 3));
    EXPECT_FALSE(logic.IsSameCardData(a.data(), a.data(), 3, 2));
    EXPECT_TRUE(logic.IsSameCardData(a.data(), b.data(), 0, 0));
}

TEST(ShisanshuiCards, AnalyseCardGroupsByValueInSortedPositions) {
    const ShisanShuiGameLogic logic;
    tagAnalyseData a;
    const Cards single = {0x25};
    logic.AnalyseCard(single.data(), 1, a);
    EXPECT_EQ(a.cbSingleCount, 1);
    EXPECT_EQ(a.cbSingleIndex[0], 0);
    EXPECT_EQ(a.bSameColor, 1);

    // The indexes in the result refer to the sorted hand, not to this input: sorted it reads A A A
    // 5 5, which puts the triple at 0 and the pair at 3.
    const Cards fullHouse = {0x05, 0x01, 0x15, 0x11, 0x21}; // A A A 5 5
    logic.AnalyseCard(fullHouse.data(), 5, a);
    EXPECT_EQ(a.cbThreeCount, 1);
    EXPECT_EQ(a.cbThreeIndex[0], 0);
    EXPECT_EQ(a.cbPairCount, 1);
    EXPECT_EQ(a.cbPairIndex[0], 3);
    // The record still held one single from the previous call, so this 0 also shows that counts
    // are reset on each analysis.
    EXPECT_EQ(a.cbSingleCount, 0);
    EXPECT_EQ(a.bSameColor, 0);

    // Five copies of one byte make a run no group holds: nothing is counted for it.
    const Cards repeated = {0x05, 0x05, 0x05, 0x05, 0x05};
    logic.AnalyseCard(repeated.data(), 5, a);
    EXPECT_EQ(a.cbSingleCount + a.cbPairCount + a.cbThreeCount + a.cbFourCount, 0);
}

TEST(ShisanshuiCards, ValueAndColourRecords) {
    const ShisanShuiGameLogic logic;
    const Cards c = sss_test::cards("3A 1A 0A 2K 2Q 2Q");
    tagAnalyseResult13shui r;
    // Two queens of one colour are impossible in a deck, but the record still has room for them.
    logic.AnalysebCardData1(c.data(), 6, r);
    // The index is the group size minus one: slot 0 counts singles (the king), slot 1 pairs (the
    // queens), slot 2 triples (the aces).
    EXPECT_EQ(r.cbGroupCount[0], 1);
    EXPECT_EQ(r.cbGroupCount[1], 1);
    EXPECT_EQ(r.cbGroupCount[2], 1);
    EXPECT_EQ(Cards(r.cbGroupCards[2], r.cbGroupCards[2] + 3), (Cards{0x31, 0x11, 0x01}));
    // Colours are stored from the highest down, at index 3 minus the colour.
    EXPECT_EQ(r.cbColorCount[0], 1); // colour 3
    EXPECT_EQ(r.cbColorCount[1], 3); // colour 2
    EXPECT_EQ(Cards(r.cbColorCards[1], r.cbColorCards[1] + 3), (Cards{0x2D, 0x2C, 0x2C}));

    tagAnalyseResult_shisanshui g;
    const Cards sorted = sss_test::cards("3A 1A 0A 2K 1K 2Q");
    logic.AnalysebCardData(sorted.data(), 6, g);
    EXPECT_EQ(g.cbThreeCount, 1);
    EXPECT_EQ(g.cbPairCount, 1);
    EXPECT_EQ(g.cbSingleCount, 1);
    EXPECT_EQ(Cards(g.cbPairCards, g.cbPairCards + 2), (Cards{0x2D, 0x1D}));

    tagShiSanZhangDistributing d;
    // Bytes outside the deck are not counted, and never index a row or colour that does not exist.
    const Cards withJunk = {0x01, 0x31, 0x0D, 0x4E, 0x00, 0xF0, 0x0F};
    logic.AnalysebDistributing(withJunk.data(), 7, d);
    EXPECT_EQ(d.cbTotalCount, 3);
    EXPECT_EQ(d.cbDistributing[0][0], 1);
    EXPECT_EQ(d.cbDistributing[0][3], 1);
    // Rows are the face minus one and columns 0 to 3 the colours, while column 5 holds the row's
    // total: the aces 0x01 and 0x31 make 2.
    EXPECT_EQ(d.cbDistributing[0][5], 2);
    EXPECT_EQ(d.cbDistributing[0][4], 0);
    EXPECT_EQ(d.cbDistributing[12][5], 1);
    // Faces 14 and 15 would land in these rows, so they show that 0x4E and 0x0F were dropped
    // rather than filed.
    EXPECT_EQ(d.cbDistributing[13][5] + d.cbDistributing[14][5], 0);
}

// The ace may close a run at either end, as in A K Q J T and A 5 4 3 2, but cannot sit in the
// middle, so A Q 2 fails.
TEST(ShisanshuiCards, IsShunziSortsAndTestsTheRun) {
    const ShisanShuiGameLogic logic;
    const struct {
        const char* cards;
        bool straight;
    } cases[] = {
        {"0A 15 24 33 02", true}, {"0A 1K 2Q 3J 0T", true}, {"0A 13 22", true},        {"0K 1Q 2J", true},
        {"08 17 25", false},      {"0A 1Q 22", false},      {"0A 16 25 34 02", false}, {"0K 1K 2Q", false},
    };
    for (const auto& c : cases) {
        Cards v = sss_test::cards(c.cards);
        EXPECT_EQ(logic.IsShunzi(v.data(), static_cast<std::uint8_t>(v.size())), c.straight) << c.cards;
        // The hand is left sorted by falling logic value even when the answer is no. The ace
        // counts 14 here, so it comes first in an ace-low run too.
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [&](std::uint8_t a, std::uint8_t b) {
            return logic.GetCardLogicValue(a) > logic.GetCardLogicValue(b);
        })) << c.cards;
    }
    // The bytes are consecutive, but 0x0E has logic value 0, so they form no run.
    Cards junk = {0x0E, 0x0D, 0x0C};
    EXPECT_FALSE(logic.IsShunzi(junk.data(), 3));
}

// Hands out scripted draws and remembers the seeds.
class ScriptedDraws final : public gx::RandomSource {
public:
    void srand48(long seed) override { seeds.push_back(seed); }
    long lrand48() override { return draw; }
    double drand48() override { return 0.0; }
    std::vector<long> seeds;
    long draw = 0;
};

TEST(ShisanshuiCards, ShuffleDrawsFromTheSharedSourceAndReseedsEveryCall) {
    ScriptedDraws draws;
    gx::setRandomSource(&draws);
    // The seed comes from the installed clock, as every time the client reads does.
    gx::VirtualClock clock(1000000000);
    gx::setClock(&clock);
    const ShisanShuiGameLogic logic;
    std::uint8_t out[52] = {};
    logic.RandCardList(out, 52);
    // Always drawing 0 takes the first pool card, which is then replaced by the last one remaining.
    EXPECT_EQ(out[0], 0x01);
    EXPECT_EQ(out[1], 0x3D);
    EXPECT_EQ(out[2], 0x3C);
    // From the second draw on the pool is used up from its end, 0x3D, 0x3C and so on, which leaves
    // the second table entry for last.
    EXPECT_EQ(out[51], 0x02);
    std::uint8_t again[52] = {};
    logic.RandCardList(again, 52);
    // Both locals are uninstalled before ASSERT_EQ, which leaves the test on failure; otherwise
    // the shared pointers would outlive the objects they point to.
    gx::setRandomSource(nullptr);
    gx::setClock(nullptr);
    ASSERT_EQ(draws.seeds.size(), 2u);
    // Within one second the call counter alone tells the seeds apart.
    EXPECT_GE(draws.seeds[0], 1000000000);
    // The first seed is the clock value plus an offset from 0 to 999, so it is only bounded here;
    // the step between two calls is exact.
    EXPECT_LT(draws.seeds[0], 1000001000);
    EXPECT_EQ(draws.seeds[1] - draws.seeds[0], 1);
}

TEST(ShisanshuiCards, ShuffleDealsEachCardOnce) {
    const ShisanShuiGameLogic logic;
    for (std::uint8_t count : {52, 13, 1}) {
        std::uint8_t out[52] = {};
        logic.RandCardList(out, count);
        Cards got(out, out + count);
        // A smaller count shuffles only the first entries of the table: 13 yields the whole of
        // colour 0, not a random hand from the full deck.
        Cards want(ShisanShuiGameLogic::m_bCardListData, ShisanShuiGameLogic::m_bCardListData + count);
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << int(count);
    }
    // The array is longer than the refused count of 53, so even a wrongly accepted call would
    // write inside it and be noticed.
    std::uint8_t untouched[60] = {};
    logic.RandCardList(untouched, 53);
    logic.RandCardList(untouched, 0);
    EXPECT_TRUE(std::all_of(untouched, untouched + 60, [](std::uint8_t b) { return b == 0; }));
}

} // namespace
