// DadAr's magic model: bao results, the magic kinds of each mode and the ways to make a weave with magic
// tiles standing in.
#include "tests/games/mahjong_logic/mj_games.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace mj_test;
using namespace mahjong;

// Lets the tests read the mode and stake that SetBaoResult stores, through members a derived class
// can reach.
struct Peek : CDadArMJGameLogic {
    std::uint8_t mode() const { return m_cbMagicMode; }
    std::uint8_t tai() const { return m_cbBaoTai; }
};

// Asks about the tiles in allTiles order, so the kinds come out ascending and expected lists must
// be written that way, even when the second kind wraps round to a lower tile.
Tiles magicKinds(const CDadArMJGameLogic& logic) {
    Tiles out;
    for (std::uint8_t t : allTiles())
        if (logic.IsMagicCard(t)) out.push_back(t);
    return out;
}

using Ways = std::vector<Tiles>;

// Copies the filled rows at the width stored in the record, so a comparison checks the number of
// ways, their order and the order of tiles inside each.
Ways waysOf(const tagOperateWeaveDataDadAr& data) {
    Ways out;
    for (int i = 0; i < data.cbCount; ++i)
        out.emplace_back(data.cbCardData[i], data.cbCardData[i] + data.cbCardCount);
    return out;
}

TEST(MahjongDadAr, BaoResultsGiveModeAndStake) {
    struct Case {
        std::uint8_t result, mode, tai;
    };
    // The results 1 to 21 run through three modes for each stake: mode is (result - 1) % 3 and
    // stake is (result - 1) / 3 + 2. For 20 that is 19 % 3 = 1 and 19 / 3 + 2 = 8.
    const Case cases[] = {{1, 0, 2}, {2, 1, 2}, {3, 2, 2}, {4, 0, 3}, {5, 1, 3}, {20, 1, 8}, {21, 2, 8}};
    for (const Case& c : cases) {
        Peek logic;
        logic.SetBaoResult(c.result);
        EXPECT_EQ(logic.mode(), c.mode) << int(c.result);
        EXPECT_EQ(logic.tai(), c.tai) << int(c.result);
        std::uint8_t mode = 9, tai = 9;
        CDadArMJGameLogic::AnalyseBaoResult(c.result, mode, tai);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(tai, c.tai);
    }
    // The two entry points treat a result outside 1 to 21 differently. The object keeps what 6
    // gave it, mode 2 and stake 3, while AnalyseBaoResult overwrites both outputs with mode 0 and
    // stake 2.
    for (std::uint8_t bad : {0, 22, 255}) {
        Peek logic;
        logic.SetBaoResult(6);
        logic.SetBaoResult(bad);
        EXPECT_EQ(logic.mode(), 2);
        EXPECT_EQ(logic.tai(), 3);
        std::uint8_t mode = 9, tai = 9;
        CDadArMJGameLogic::AnalyseBaoResult(bad, mode, tai);
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(tai, 2);
    }
    // A new object starts in the same state that result 1 would give, so it can be used before a
    // bao result arrives.
    Peek fresh;
    EXPECT_EQ(fresh.mode(), 0);
    EXPECT_EQ(fresh.tai(), 2);
}

TEST(MahjongDadAr, MagicKindsOfEachMode) {
    struct Case {
        std::uint8_t bao, tile;
        Tiles kinds;
    };
    // Results 1, 2 and 3 select modes 0, 1 and 2. In mode 0 the chosen tile and its successor are
    // magic, and the successor wraps inside its own run: 0x19 to 0x11, 0x34 to 0x31, 0x37 to 0x35.
    // A flower has no successor and stands alone. Mode 1 uses the chosen tile only, mode 2 has no
    // magic, and a byte that is no tile sets none.
    const Case cases[] = {
        {1, 0x19, {0x11, 0x19}}, {1, 0x34, {0x31, 0x34}}, {1, 0x37, {0x35, 0x37}}, {1, 0x41, {0x41}},
        {2, 0x19, {0x19}},       {3, 0x19, {}},           {1, 0xFF, {}},           {1, 0x0A, {}},
    };
    for (const Case& c : cases) {
        CDadArMJGameLogic logic;
        logic.SetBaoResult(c.bao);
        logic.SetMagicCard(c.tile);
        EXPECT_EQ(magicKinds(logic), c.kinds) << int(c.bao) << ' ' << std::hex << int(c.tile);
        // 255 is the slot given for a byte that is no tile, so it must not match even when no
        // magic tile is set.
        EXPECT_FALSE(logic.IsMagicIndex(255));
    }
    // A new bao result keeps the tile already chosen; mode 1 keeps the second tile out of play.
    CDadArMJGameLogic logic;
    logic.SetMagicCard(0x05);
    logic.SetBaoResult(2);
    EXPECT_EQ(magicKinds(logic), Tiles({0x05}));
    // Going back to mode 0 brings 0x06 into play again without another SetMagicCard.
    logic.SetBaoResult(1);
    EXPECT_EQ(magicKinds(logic), Tiles({0x05, 0x06}));
    logic.SetMagicCard(0xFF);
    EXPECT_EQ(magicKinds(logic), Tiles({}));
}

TEST(MahjongDadAr, MagicTilesHeldInAHand) {
    CDadArMJGameLogic logic;
    logic.SetMagicCard(0x05); // mode 0: 0x05 and 0x06
    std::uint8_t counts[42] = {};
    counts[5] = 2; // 0x06
    counts[4] = 1; // 0x05
    counts[6] = 3;
    std::uint8_t out[8] = {};
    EXPECT_EQ(logic.GetMagicCount(counts), 3);
    EXPECT_EQ(logic.GetMagicCard(counts, out), 3);
    // The list follows the slots, not the order in which the counts were filled, and repeats a
    // kind once for each tile held.
    EXPECT_EQ(Tiles(out, out + 3), Tiles({0x05, 0x06, 0x06}));
    // GetMagicCardValid names one magic tile that the hand really holds. It prefers 0x05 and gives
    // 0x06 once slot 4 is empty.
    EXPECT_EQ(logic.GetMagicCardValid(counts), 0x05);
    counts[4] = 0;
    EXPECT_EQ(logic.GetMagicCardValid(counts), 0x06);
    // Four tiles of both kinds fill the eight bytes of out exactly. The next lines leave the hand
    // alone and change the mode: mode 1 counts just the four 0x05, and mode 2 counts none.
    counts[4] = 4, counts[5] = 4;
    EXPECT_EQ(logic.GetMagicCard(counts, out), 8);
    logic.SetBaoResult(2);
    EXPECT_EQ(logic.GetMagicCount(counts), 4);
    logic.SetBaoResult(3);
    EXPECT_EQ(logic.GetMagicCount(counts), 0);
    EXPECT_EQ(logic.GetMagicCard(counts, out), 0);
}

TEST(MahjongDadAr, SortAndWeavesShowBothMagicKindsAsTheWhiteDragon) {
    CDadArMJGameLogic logic;
    logic.SetMagicCard(0x05);
    std::uint8_t out[4];
    // The tile 0x37 stands here for the magic tile 0x05, so the centre chi is 0x04, 0x05, 0x06,
    // and both magic kinds in it are written as 0x37. GetWeaveCardShow gives the same tiles with
    // the centre one in front.
    ASSERT_EQ(logic.GetWeaveCard(WIK_CENTER, 0x37, out, false), 3);
    EXPECT_EQ(Tiles(out, out + 3), Tiles({0x04, 0x37, 0x37}));
    ASSERT_EQ(logic.GetWeaveCardShow(WIK_CENTER, 0x37, out), 3);
    EXPECT_EQ(Tiles(out, out + 3), Tiles({0x37, 0x04, 0x37}));
    std::uint8_t hand[] = {0x37, 0x06, 0x03, 0x05, 0x21};
    // SortCard puts the magic tiles first and then places 0x37 where 0x05 would stand, between
    // 0x03 and 0x21. SortCardByMagic also starts with the magic tiles but leaves 0x37 at its own
    // byte value, so there it comes last.
    logic.SortCard(hand, 5);
    EXPECT_EQ(Tiles(hand, hand + 5), Tiles({0x06, 0x05, 0x03, 0x37, 0x21}));
    std::uint8_t parts[] = {0x37, 0x06, 0x03, 0x05, 0x21};
    logic.SortCardByMagic(parts, 5);
    EXPECT_EQ(Tiles(parts, parts + 5), Tiles({0x05, 0x06, 0x03, 0x21, 0x37}));
}

TEST(MahjongDadAr, WaysToMakeAWeaveOnADiscard) {
    struct Held {
        std::uint8_t tile, count;
    };
    struct Case {
        const char* what;
        std::uint8_t bao, magic;
        std::vector<Held> hand;
        std::uint8_t kind, tile;
        Ways ways;
    };
    // A way begins with the discard, followed by the tiles taken from the hand. For peng and gang
    // the ways run from most real tiles to most magic ones, limited by what is held: with one 0x31
    // there is no way that uses two. The order of the chi ways differs between WIK_RIGHT and the
    // other two kinds, and the comparison is order-sensitive, so a change in the search order
    // shows up here.
    const Case cases[] = {
        {"peng with two magic tiles",
         2,
         0x31,
         {{0x31, 2}, {0x15, 1}},
         WIK_PENG,
         0x15,
         {{0x15, 0x15, 0x31}, {0x15, 0x31, 0x31}}},
        {"peng with real tiles first",
         2,
         0x31,
         {{0x31, 1}, {0x15, 2}},
         WIK_PENG,
         0x15,
         {{0x15, 0x15, 0x15}, {0x15, 0x15, 0x31}}},
        {"centre chi every way",
         2,
         0x31,
         {{0x03, 1}, {0x05, 1}, {0x31, 2}},
         WIK_CENTER,
         0x04,
         {{0x04, 0x03, 0x05}, {0x04, 0x31, 0x05}, {0x04, 0x03, 0x31}, {0x04, 0x31, 0x31}}},
        {"left chi every way",
         2,
         0x31,
         {{0x05, 1}, {0x06, 1}, {0x31, 2}},
         WIK_LEFT,
         0x04,
         {{0x04, 0x05, 0x06}, {0x04, 0x31, 0x06}, {0x04, 0x05, 0x31}, {0x04, 0x31, 0x31}}},
        {"right chi puts the magic tile last first",
         2,
         0x31,
         {{0x03, 1}, {0x04, 1}, {0x31, 2}},
         WIK_RIGHT,
         0x05,
         {{0x05, 0x03, 0x04}, {0x05, 0x03, 0x31}, {0x05, 0x31, 0x04}, {0x05, 0x31, 0x31}}},
        {"a neighbour of a magic kind is never a real tile",
         2,
         0x05,
         {{0x05, 2}, {0x06, 1}},
         WIK_LEFT,
         0x04,
         {{0x04, 0x05, 0x06}, {0x04, 0x05, 0x05}}},
        {"with one magic tile", 2, 0x05, {{0x05, 1}, {0x06, 1}}, WIK_LEFT, 0x04, {{0x04, 0x05, 0x06}}},
        {"no magic tile", 2, 0x31, {{0x05, 1}, {0x06, 1}}, WIK_LEFT, 0x04, {{0x04, 0x05, 0x06}}},
        {"gang every way",
         2,
         0x31,
         {{0x22, 3}, {0x31, 3}},
         WIK_GANG,
         0x22,
         {{0x22, 0x22, 0x22, 0x22},
          {0x22, 0x22, 0x22, 0x31},
          {0x22, 0x22, 0x31, 0x31},
          {0x22, 0x31, 0x31, 0x31}}},
        {"mode 0 magic tiles of both kinds",
         1,
         0x31,
         {{0x31, 1}, {0x32, 1}},
         WIK_PENG,
         0x15,
         {{0x15, 0x31, 0x32}}},
        {"a chi past the end of a suit has no real neighbours",
         2,
         0x31,
         {{0x31, 2}, {0x0A, 0}},
         WIK_LEFT,
         0x09,
         {{0x09, 0x31, 0x31}}},
        {"right chi on a one reads nothing before the suit", 2, 0x31, {{0x31, 1}}, WIK_RIGHT, 0x01, {}},
        {"a kind that makes no weave", 2, 0x31, {{0x31, 3}}, WIK_CHI_HU, 0x05, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDadArMJGameLogic logic;
        logic.SetBaoResult(c.bao);
        logic.SetMagicCard(c.magic);
        std::uint8_t counts[42] = {};
        // A byte that is no tile is left out of the hand; 0x0A would otherwise be written to slot
        // 9, which belongs to 0x11.
        for (const Held& h : c.hand)
            if (mahjong::tiles::IsValidCard(h.tile))
                counts[mahjong::tiles::SwitchToCardIndex(h.tile)] = h.count;
        // With the last argument false the call returns the number of ways and leaves the record
        // alone, which the 99 proves. With true it returns the same number and fills the record.
        tagOperateWeaveDataDadAr untouched{};
        untouched.cbCount = 99;
        EXPECT_EQ(logic.GetOperateWeaveCard(counts, c.kind, c.tile, untouched, false), c.ways.size());
        EXPECT_EQ(untouched.cbCount, 99);
        tagOperateWeaveDataDadAr data{};
        EXPECT_EQ(logic.GetOperateWeaveCard(counts, c.kind, c.tile, data, true), c.ways.size());
        EXPECT_EQ(waysOf(data), c.ways);
        for (int i = 0; i < data.cbCount; ++i)
            EXPECT_EQ(data.cbWeaveIndex[i], 0);
    }
}

TEST(MahjongDadAr, OwnGangsWithMagicTilesFillingIn) {
    CDadArMJGameLogic logic;
    logic.SetBaoResult(2);
    logic.SetMagicCard(0x31);
    std::uint8_t counts[42] = {};
    // Slot 19 is 2 * 9 + 2 - 1, the tile 0x22. Holding four of them still offers the second way,
    // in which the magic tile replaces the fourth and one real tile stays in the hand.
    counts[19] = 4; // four 0x22
    counts[27] = 1; // one magic tile
    tagOperateWeaveDataDadAr data{};
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, nullptr, 0, data), WIK_GANG);
    EXPECT_EQ(waysOf(data), Ways({{0x22, 0x22, 0x22, 0x22}, {0x22, 0x22, 0x22, 0x31}}));
    counts[19] = 3;
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, nullptr, 0, data), WIK_GANG);
    EXPECT_EQ(waysOf(data), Ways({{0x22, 0x22, 0x22, 0x31}}));
    // Two real tiles and one magic tile make three, one short of a gang. The count of 0 also shows
    // that a call clears the ways left in the record by the call before.
    counts[19] = 2;
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, nullptr, 0, data), WIK_NULL);
    EXPECT_EQ(data.cbCount, 0);

    // A peng of 0x15 made with a magic tile takes the held magic tile as its fourth.
    tagWeaveItemDadAr weaves[2] = {};
    // The chi in front is passed over, and it makes the index check below meaningful: cbWeaveIndex
    // must give the peng's place in the array, 1, rather than a default 0.
    weaves[0].cbWeaveKind = WIK_LEFT;
    weaves[0].cbCenterCard = 0x21;
    weaves[1].cbWeaveKind = WIK_PENG;
    weaves[1].cbCenterCard = 0x15;
    weaves[1].cbCardData[0] = 0x15, weaves[1].cbCardData[1] = 0x15, weaves[1].cbCardData[2] = 0x31;
    // With the 0x22 tiles gone, the ways that follow can come only from adding a fourth tile to
    // the exposed peng. The real tile is listed before the magic one, and with neither in the hand
    // there is no gang.
    counts[19] = 0;
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, weaves, 2, data), WIK_GANG);
    EXPECT_EQ(waysOf(data), Ways({{0x15, 0x15, 0x31, 0x31}}));
    EXPECT_EQ(data.cbWeaveIndex[0], 1);
    counts[13] = 1; // the real fourth tile too
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, weaves, 2, data), WIK_GANG);
    EXPECT_EQ(waysOf(data), Ways({{0x15, 0x15, 0x31, 0x15}, {0x15, 0x15, 0x31, 0x31}}));
    counts[27] = 0;
    counts[13] = 0;
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, weaves, 2, data), WIK_NULL);

    // More ways than the record holds stop at twelve.
    std::uint8_t many[42] = {};
    // Three real tiles and one magic tile give one way per kind, nine in all, so reaching the
    // limit also takes ways with more magic tiles in them. The loop has to stop at the limit
    // instead of writing a thirteenth row.
    for (int i = 0; i < 9; ++i)
        many[i] = 3;
    many[27] = 3;
    EXPECT_EQ(logic.AnalyseGangCardOperate(many, nullptr, 0, data), WIK_GANG);
    EXPECT_EQ(data.cbCount, kMaxDadArChoices);
    EXPECT_EQ(data.cbWeaveIndex[11], 0);
}

TEST(MahjongDadAr, ChoicesInNaturalOrderWithTheStandInsMarked) {
    CDadArMJGameLogic logic;
    logic.SetMagicCard(0x05); // mode 0: 0x05 and 0x06
    struct Case {
        std::uint8_t kind;
        Tiles choice, sorted;
    };
    // A choice has the taken tile first; the result is in run order, and a magic tile is written
    // as the tile it replaces with the 0x80 bit added. In the first case 0x05 sits in the place of
    // 0x03 and becomes 0x83, and 0x06 in the place of 0x05 becomes 0x85. The second case marks
    // 0x05 although it is in its natural place. For 0x15 the marked byte is 0x95.
    const Case cases[] = {
        {WIK_CENTER, {0x04, 0x05, 0x06}, {0x83, 0x04, 0x85}},
        {WIK_CENTER, {0x04, 0x03, 0x05}, {0x03, 0x04, 0x85}},
        {WIK_LEFT, {0x02, 0x03, 0x06}, {0x02, 0x03, 0x84}},
        {WIK_RIGHT, {0x09, 0x07, 0x05}, {0x07, 0x88, 0x09}},
        {WIK_PENG, {0x15, 0x15, 0x06}, {0x15, 0x15, 0x95}},
        {WIK_GANG, {0x22, 0x05, 0x22, 0x06}, {0x22, 0xA2, 0x22, 0xA2}},
    };
    for (const Case& c : cases) {
        std::uint8_t choice[4] = {}, out[4] = {};
        std::copy(c.choice.begin(), c.choice.end(), choice);
        ASSERT_EQ(logic.ChangeWeaveCardToSortCard(c.kind, choice, out), c.sorted.size());
        EXPECT_EQ(Tiles(out, out + c.sorted.size()), c.sorted) << hex(c.choice);
    }
    // A kind that is no weave returns 0 and must leave the output bytes as they were.
    std::uint8_t choice[4] = {0x05, 0, 0, 0}, out[4] = {1, 1, 1, 1};
    EXPECT_EQ(logic.ChangeWeaveCardToSortCard(WIK_CHI_HU, choice, out), 0);
    EXPECT_EQ(Tiles(out, out + 4), Tiles(4, 1));

    struct Real {
        std::uint8_t kind, position, tile;
    };
    // The position counts from the taken tile at 0. Left reads tile + 1 and tile + 2, centre tile
    // - 1 and tile + 1, right tile - 2 and tile - 1, so right at position 1 on 0x04 is 0x02. Peng
    // and gang repeat the tile. A position beyond the weave or an unknown kind gives 0.
    const Real reals[] = {{WIK_LEFT, 2, 0x06},  {WIK_CENTER, 1, 0x03}, {WIK_CENTER, 2, 0x05},
                          {WIK_RIGHT, 1, 0x02}, {WIK_RIGHT, 2, 0x03},  {WIK_PENG, 2, 0x04},
                          {WIK_GANG, 3, 0x04},  {WIK_PENG, 3, 0},      {0x20, 0, 0}};
    for (const Real& r : reals)
        EXPECT_EQ(CDadArMJGameLogic::GetRealCardInWeave(r.kind, 0x04, r.position), r.tile)
            << int(r.kind) << ' ' << int(r.position);
}

// Every listed way starts with the discarded tile, is listed once, takes only tiles the hand holds and
// puts into a chi only its real neighbours or magic tiles.
TEST(MahjongDadAr, SeededWaysUseOnlyHeldTiles) {
    gx::Rand48 rng(67);
    const Tiles pool = allTiles();
    for (int round = 0; round < 400; ++round) {
        CDadArMJGameLogic logic;
        // Draws result 1 or 2, the two modes that have magic tiles.
        logic.SetBaoResult(static_cast<std::uint8_t>(1 + rng.lrand48() % 2));
        logic.SetMagicCard(pool[rng.lrand48() % 34]);
        std::uint8_t counts[42] = {};
        for (int i = 0; i < 13; ++i) {
            const int index = static_cast<int>(rng.lrand48() % 34);
            // A fifth copy of a tile is dropped, so a hand may hold fewer than 13 tiles but no
            // impossible count.
            if (counts[index] < 4) ++counts[index];
        }
        const std::uint8_t kinds[] = {WIK_LEFT, WIK_CENTER, WIK_RIGHT, WIK_PENG, WIK_GANG};
        const std::uint8_t kind = kinds[rng.lrand48() % 5];
        // The first 27 tiles are the suits, the ones that can form a chi.
        const std::uint8_t tile = pool[rng.lrand48() % 27];
        if (logic.IsMagicCard(tile)) continue; // the server never offers a weave on a magic tile
        tagOperateWeaveDataDadAr data{};
        const std::uint8_t n = logic.GetOperateWeaveCard(counts, kind, tile, data, true);
        ASSERT_EQ(n, data.cbCount);
        std::set<Tiles> seen;
        for (const Tiles& way : waysOf(data)) {
            SCOPED_TRACE(hex(way));
            ASSERT_EQ(way[0], tile);
            ASSERT_TRUE(seen.insert(way).second) << "a way listed twice";
            // Each way is an alternative, so it is checked against a fresh copy of the whole hand.
            // The walk starts at 1 because the tile at 0 is the discard and does not come from the
            // hand.
            std::uint8_t left[42];
            std::copy(counts, counts + 42, left);
            for (std::size_t p = 1; p < way.size(); ++p) {
                const std::uint8_t index = mahjong::tiles::SwitchToCardIndex(way[p]);
                ASSERT_LT(index, 42);
                ASSERT_GT(left[index], 0) << "a tile the hand does not hold";
                --left[index];
                if (kind & WIK_CHI_MASK && !logic.IsMagicCard(way[p])) {
                    // A magic tile may fill either place of a chi, while a plain tile must be the
                    // neighbour that belongs at that position.
                    ASSERT_EQ(way[p], CDadArMJGameLogic::GetRealCardInWeave(kind, tile,
                                                                            static_cast<std::uint8_t>(p)));
                }
            }
        }
    }
}

} // namespace
