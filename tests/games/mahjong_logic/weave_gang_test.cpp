// The tiles of a weave, the own gang choices and the seen-tile records, run over every game.
#include "tests/games/mahjong_logic/mj_games.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace mj_test;
using namespace mahjong;
using Choices = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// One row of the weave tables: the arguments of the call, then the number of tiles and the tiles
// expected back.
struct WeaveCase {
    std::uint8_t kind, centre;
    bool drop;
    std::uint8_t count;
    Tiles tiles;
};

// The output starts as 0xEE, which is no tile, so a place that is counted but never written shows
// up as a mismatch. Only the counted places are returned.
Tiles weaveOf(const Game& g, std::uint8_t kind, std::uint8_t centre, bool drop, std::uint8_t& count) {
    std::uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    count = g.weave(kind, centre, out, drop);
    return Tiles(out, out + count);
}

// Like weaveOf, for the display order, which puts the centre tile first. The caller has to check
// that weaveShow is present.
Tiles showOf(const Game& g, std::uint8_t kind, std::uint8_t centre, std::uint8_t& count) {
    std::uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    count = g.weaveShow(kind, centre, out);
    return Tiles(out, out + count);
}

// The kind tells where the centre tile sits in a run: lowest for WIK_LEFT, in the middle for
// WIK_CENTER and highest for WIK_RIGHT, so 0x05 gives 05 06 07, 04 05 06 or 03 04 05. Dropping
// removes the centre tile and shortens the weave by one. Kinds that are no weave give a count of
// 0.
TEST(MahjongWeaves, TilesOfEachKindWithoutMagic) {
    const WeaveCase cases[] = {
        {WIK_LEFT, 0x05, false, 3, {0x05, 0x06, 0x07}},
        {WIK_LEFT, 0x05, true, 2, {0x06, 0x07}},
        {WIK_CENTER, 0x05, false, 3, {0x04, 0x05, 0x06}},
        {WIK_CENTER, 0x05, true, 2, {0x04, 0x06}},
        {WIK_RIGHT, 0x05, false, 3, {0x03, 0x04, 0x05}},
        {WIK_RIGHT, 0x05, true, 2, {0x03, 0x04}},
        {WIK_PENG, 0x31, false, 3, {0x31, 0x31, 0x31}},
        {WIK_PENG, 0x31, true, 2, {0x31, 0x31}},
        {WIK_GANG, 0x29, false, 4, {0x29, 0x29, 0x29, 0x29}},
        {WIK_GANG, 0x29, true, 3, {0x29, 0x29, 0x29}},
        {0x20, 0x05, false, 0, {}},
        {WIK_CHI_HU, 0x05, true, 0, {}},
    };
    const WeaveCase shows[] = {
        {WIK_LEFT, 0x05, false, 3, {0x05, 0x06, 0x07}},
        {WIK_CENTER, 0x05, false, 3, {0x05, 0x04, 0x06}},
        {WIK_RIGHT, 0x05, false, 3, {0x05, 0x03, 0x04}},
        {WIK_PENG, 0x05, false, 3, {0x05, 0x05, 0x05}},
        {WIK_GANG, 0x05, false, 4, {0x05, 0x05, 0x05, 0x05}},
        {0x00, 0x05, false, 0, {}},
    };
    for (Game& g : games()) {
        for (const WeaveCase& c : cases) {
            std::uint8_t count;
            EXPECT_EQ(weaveOf(g, c.kind, c.centre, c.drop, count), c.tiles)
                << g.name << " kind " << int(c.kind);
            // Checked in a statement of its own, because count is filled while the comparison
            // above evaluates its arguments.
            EXPECT_EQ(count, c.count);
        }
        // RereZa has no display order and leaves the round here, so the rest of the loop applies
        // to the other games.
        if (!g.weaveShow) continue;
        for (const WeaveCase& c : shows) {
            std::uint8_t count;
            EXPECT_EQ(showOf(g, c.kind, c.centre, count), c.tiles) << g.name << " kind " << int(c.kind);
        }
        // An unknown kind writes nothing but leaves the centre tile in the four places.
        std::uint8_t out[4] = {};
        g.weave(0x40, 0x13, out, false);
        EXPECT_EQ(Tiles(out, out + 4), Tiles(4, 0x13)) << g.name;
    }
}

// Under the rule 0x37 is read as the magic face on the way in, and the magic face is written as
// 0x37 on the way out. With magic 0x05, WIK_CENTER on 0x37 builds the run around 0x05 and gives
// 0x04, 0x37, 0x06. Games without the rule just count from the byte and give 0x36, 0x37, 0x38.
TEST(MahjongWeaves, TheWhiteDragonStandsForTheMagicFaceInTheGamesWithThatRule) {
    struct Case {
        std::uint8_t kind, centre;
        Tiles plain, whiteDragon, plainShow, whiteDragonShow;
    };
    // magic 0x05 throughout
    const Case cases[] = {
        {WIK_CENTER, 0x37, {0x36, 0x37, 0x38}, {0x04, 0x37, 0x06}, {0x37, 0x36, 0x38}, {0x37, 0x04, 0x06}},
        {WIK_CENTER, 0x05, {0x04, 0x05, 0x06}, {0x04, 0x37, 0x06}, {0x05, 0x04, 0x06}, {0x37, 0x04, 0x06}},
        {WIK_LEFT, 0x03, {0x03, 0x04, 0x05}, {0x03, 0x04, 0x37}, {0x03, 0x04, 0x05}, {0x03, 0x04, 0x37}},
        {WIK_RIGHT, 0x37, {0x35, 0x36, 0x37}, {0x03, 0x04, 0x37}, {0x37, 0x35, 0x36}, {0x37, 0x03, 0x04}},
        {WIK_PENG, 0x37, {0x37, 0x37, 0x37}, {0x37, 0x37, 0x37}, {0x37, 0x37, 0x37}, {0x37, 0x37, 0x37}},
        {WIK_PENG, 0x05, {0x05, 0x05, 0x05}, {0x37, 0x37, 0x37}, {0x05, 0x05, 0x05}, {0x37, 0x37, 0x37}},
    };
    for (Game& g : games()) {
        if (!g.setMagic) continue;
        g.setMagic(0x05);
        for (const Case& c : cases) {
            std::uint8_t count;
            // The expectation follows the game's own flag, so this loop alone would not notice a
            // flag that was switched.
            const Tiles& want = g.whiteDragonWeaves ? c.whiteDragon : c.plain;
            EXPECT_EQ(weaveOf(g, c.kind, c.centre, false, count), want) << g.name << ' ' << int(c.kind);
            if (g.weaveShow) {
                const Tiles& show = g.whiteDragonWeaves ? c.whiteDragonShow : c.plainShow;
                EXPECT_EQ(showOf(g, c.kind, c.centre, count), show) << g.name << ' ' << int(c.kind);
            }
        }
        // Dropping the centre has to remove the white dragon itself and leave its two neighbours,
        // 0x04 and 0x06 under the rule.
        std::uint8_t count;
        EXPECT_EQ(weaveOf(g, WIK_CENTER, 0x37, true, count),
                  g.whiteDragonWeaves ? Tiles({0x04, 0x06}) : Tiles({0x36, 0x38}))
            << g.name;
    }
    // Pins the flag by name for these games, since the loop above trusts it.
    for (const char* name : {"QuZhou", "LiShui", "RirOdaz", "RiviViro", "RazevUrud", "LongYou"})
        EXPECT_TRUE(game(name).whiteDragonWeaves) << name;
}

// Quads come first in slot order, so 0x02 precedes 0x19 although it was set later. Each carries
// index 3, the number of weaves, which is the slot a new weave would take. The peng of 0x05
// follows with index 2, its own place, because the hand holds its fourth tile.
TEST(MahjongGangs, ConcealedQuadsFirstThenPengsInWeaveOrder) {
    for (Game& g : games()) {
        if (!g.gangChoices) continue;
        SCOPED_TRACE(g.name);
        std::uint8_t counts[42] = {};
        counts[tiles::SwitchToCardIndex(0x19)] = 4;
        counts[tiles::SwitchToCardIndex(0x05)] = 1;
        counts[tiles::SwitchToCardIndex(0x02)] = 4;
        counts[tiles::SwitchToCardIndex(0x31)] = 2; // its peng below is not offered: two more in hand
        const std::vector<Weave> weaves = {{WIK_CENTER, 0x12}, {WIK_PENG, 0x31}, {WIK_PENG, 0x05}};
        Choices choices;
        EXPECT_EQ(g.gangChoices(counts, weaves, 3, choices), WIK_GANG);
        EXPECT_EQ(choices, Choices({{0x02, 3}, {0x19, 3}, {0x05, 2}}));

        // The second analysis lists the same gangs in the same order without indices, and gives
        // the same result byte when no list is wanted.
        Tiles found;
        EXPECT_EQ(g.gangTiles(counts, weaves, 3, &found), WIK_GANG);
        EXPECT_EQ(found, Tiles({0x02, 0x19, 0x05}));
        EXPECT_EQ(g.gangTiles(counts, weaves, 3, nullptr), WIK_GANG);

        std::uint8_t none[42] = {};
        none[40] = 4; // four flowers are never a gang
        // choices and found still hold the earlier gangs here, so the empty checks also show that
        // each call starts its list anew.
        EXPECT_EQ(g.gangChoices(none, weaves, 3, choices), WIK_NULL);
        EXPECT_TRUE(choices.empty());
        EXPECT_EQ(g.gangTiles(none, weaves, 3, &found), WIK_NULL);
        EXPECT_TRUE(found.empty());
        EXPECT_EQ(g.gangTiles(none, weaves, 3, nullptr), WIK_NULL);
    }
}

// The two analyses differ on purpose in what they count: a quad of the magic tile 0x05 is never
// offered as a choice, yet AnalyseGangCard reports it.
TEST(MahjongGangs, FourMagicTilesAreAGangOnlyForTheCountingAnalysis) {
    for (Game& g : games()) {
        if (!g.gangChoices || !g.setMagic) continue;
        SCOPED_TRACE(g.name);
        g.setMagic(0x05);
        std::uint8_t counts[42] = {};
        // Slot 4 is tile 0x05, the magic tile.
        counts[4] = 4;
        Choices choices;
        EXPECT_EQ(g.gangChoices(counts, {}, 0, choices), WIK_NULL);
        EXPECT_TRUE(choices.empty());
        Tiles found;
        EXPECT_EQ(g.gangTiles(counts, {}, 0, &found), WIK_GANG);
        EXPECT_EQ(found, Tiles({0x05}));
    }
}

// Feeds more quads, odd tile bytes and a larger weave count than play produces, because the
// results go into arrays of fixed size and the weaves are read by index.
TEST(MahjongGangs, CountsAndTilesFromOutsideStayInsideTheRecords) {
    for (Game& g : games()) {
        if (!g.gangChoices) continue;
        SCOPED_TRACE(g.name);
        // More quads than a hand can hold: the choices stop at four.
        std::uint8_t counts[42] = {};
        for (int i = 0; i < 9; ++i)
            counts[i] = 4;
        Choices choices;
        // Nine kinds with four copies each qualify. The choices stop at 4 and the other list at
        // kMaxGangResult, and the result is still a gang.
        EXPECT_EQ(g.gangChoices(counts, {}, 0, choices), WIK_GANG);
        EXPECT_EQ(choices.size(), 4u);
        Tiles found;
        EXPECT_EQ(g.gangTiles(counts, {}, 0, &found), WIK_GANG);
        EXPECT_EQ(found.size(), size_t{kMaxGangResult});

        // Pengs named by bytes that are no tiles, and a weave count beyond a chair's weaves.
        std::uint8_t one[42] = {};
        one[0] = 1;
        std::vector<Weave> weaves = {{WIK_PENG, 0x00}, {WIK_PENG, 0xFF}, {WIK_PENG, 0x4F}};
        // Fills the remaining slots with a kind that is no peng, so that the entry pushed next
        // lies exactly at index maxWeaves, one past the last valid slot.
        while (weaves.size() < g.maxWeaves)
            weaves.push_back({WIK_CHI_HU, 0x01});
        weaves.push_back({WIK_PENG, 0x01}); // beyond the chair's weaves: never read
        // The count is maxWeaves + 1 here. A gang would mean that the entry behind the limit was
        // read, since it is the only one matching the single 0x01 in hand.
        EXPECT_EQ(g.gangChoices(one, weaves, static_cast<std::uint8_t>(weaves.size()), choices), WIK_NULL);
        EXPECT_EQ(g.gangTiles(one, weaves, static_cast<std::uint8_t>(weaves.size()), nullptr), WIK_NULL);
        weaves.back() = {WIK_CHI_HU, 0x01};
        // Moves the same peng into the last valid slot, which shows that the limit does not cut
        // off one weave too many.
        weaves[g.maxWeaves - 1] = {WIK_PENG, 0x01};
        EXPECT_EQ(g.gangChoices(one, weaves, g.maxWeaves, choices), WIK_GANG);
        EXPECT_EQ(choices, Choices({{0x01, static_cast<std::uint8_t>(g.maxWeaves - 1)}}));
    }
}

// The barred list applies to pengs only. It names 0x05 and 0x34: the peng of 0x05 disappears,
// while the concealed quad of 0x34 stays and comes first with index 2, the weave count. The peng
// of 0x23 follows at its own index 1.
TEST(MahjongGangs, LiShuiLeavesOutThePengsBarredFromGang) {
    CLiShuiMJGameLogic logic;
    std::uint8_t counts[42] = {};
    counts[4] = 1;  // 0x05 for the peng
    counts[20] = 1; // 0x23 for the other peng
    counts[30] = 4; // a concealed quad of 0x34 is not filtered
    tagWeaveItemLiShui weaves[2] = {};
    weaves[0].cbWeaveKind = weaves[1].cbWeaveKind = WIK_PENG;
    weaves[0].cbCenterCard = 0x05;
    weaves[1].cbCenterCard = 0x23;
    const std::uint8_t barred[] = {0x05, 0x34};
    tagOperateWeaveDataLiShui out{};
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, weaves, 2, barred, 2, out), WIK_GANG);
    ASSERT_EQ(out.cbCount, 2);
    EXPECT_EQ(out.cbCardData[0], 0x34);
    EXPECT_EQ(out.cbWeaveIndex[0], 2);
    EXPECT_EQ(out.cbCardData[1], 0x23);
    EXPECT_EQ(out.cbWeaveIndex[1], 1);
    // Without a barred list the peng of 0x05 returns. out is reused, so a count of 3 also shows
    // that the analysis begins again at zero and does not append.
    EXPECT_EQ(logic.AnalyseGangCardOperate(counts, weaves, 2, out), WIK_GANG);
    EXPECT_EQ(out.cbCount, 3);
}

// Reaches the record arrays through a derived class. The this-> is required, since the base
// depends on L and a bare name would not be looked up in it.
template <class L> struct Peek : L {
    const std::uint8_t* outRecord() const { return this->m_cbOutCardRecord; }
    const std::uint8_t* weaveRecord() const { return this->m_cbWeaveCardRecord; }
};

// Takes the class as a template argument because Game offers no access to the records. Only the
// first slots entries are compared, as that is the length the game keeps.
template <class L> void checkRecords(const char* name) {
    SCOPED_TRACE(name);
    constexpr std::uint8_t slots = L::Rules().recordSlots;
    Peek<L> logic;
    std::uint8_t want[42] = {};
    logic.OutCardRecord(0x05);
    logic.OutCardRecord(0x05);
    logic.OutCardRecord(0x37);
    logic.OutCardRecord(0x45); // a flower has a slot only in the 42-slot records
    logic.OutCardRecord(0x0A); // no tile: not recorded
    logic.OutCardRecord(0xFF);
    // Slot 4 is 0x05, discarded twice, and slot 33 is 0x37. The flower 0x45 would be slot 38 and
    // counts only where the record reaches that far.
    want[4] = 2, want[33] = 1;
    if (slots == 42) want[38] = 1;
    EXPECT_TRUE(std::equal(want, want + slots, logic.outRecord()));
    // Tile 0 is a command to clear the record, unlike 0x0A and 0xFF, which are ignored.
    logic.OutCardRecord(0);
    EXPECT_TRUE(
        std::all_of(logic.outRecord(), logic.outRecord() + slots, [](std::uint8_t v) { return v == 0; }));

    // added marks a gang made from an earlier peng, and own marks a set completed without another
    // chair's tile. Together with the kind they decide how many tiles are newly seen.
    struct Case {
        std::uint8_t kind, centre;
        bool added, own;
    };
    const Case cases[] = {
        {WIK_LEFT, 0x11, false, false},   // 0x12, 0x13
        {WIK_CENTER, 0x15, false, false}, // 0x14, 0x16
        {WIK_RIGHT, 0x29, false, false},  // 0x27, 0x28
        {WIK_PENG, 0x31, false, false},   // two 0x31
        {WIK_GANG, 0x32, false, false},   // three 0x32
        {WIK_GANG, 0x33, true, true},     // one 0x33 added to its peng
        {WIK_GANG, 0x34, false, true},    // four 0x34 concealed
        {WIK_PENG, 0x35, false, true},    // own set on a peng: nothing
        {0x20, 0x36, false, false},       // no weave kind: nothing
        {WIK_CENTER, 0x01, false, false}, // 0x02 only: nothing lies before the first slot
        {WIK_LEFT, 0x00, false, false},   // no tile: nothing
    };
    // All cases add to one record, so a case that should count nothing would show up in the final
    // comparison.
    for (const Case& c : cases)
        logic.WeaveCardRecord(c.kind, c.centre, c.added, c.own);
    std::uint8_t weave[42] = {};
    // For a claimed weave only the tiles besides the centre are counted: WIK_LEFT on 0x11 gives
    // 0x12 and 0x13, slots 10 and 11. A claimed gang of 0x32 adds three in slot 28, the added tile
    // 0x33 one in slot 29, and the concealed 0x34 all four in slot 30.
    weave[10] = weave[11] = 1;
    weave[12] = weave[14] = 1;
    weave[24] = weave[25] = 1;
    weave[27] = 2, weave[28] = 3, weave[29] = 1, weave[30] = 4;
    weave[1] = 1;
    EXPECT_TRUE(std::equal(weave, weave + slots, logic.weaveRecord()));
}

// Each class is named here because the records are read by type and not through games; a new class
// needs a line of its own.
TEST(MahjongRecords, SeenTilesAreCountedInTheSlotsEachGameKeeps) {
    checkRecords<CQuZhouMJGameLogic>("QuZhou");
    checkRecords<CRediZovuMJGameLogic>("RediZovu");
    checkRecords<CDuQiaoMJGameLogic>("DuQiao");
    checkRecords<CLhmjGameLogic>("RerUdo");
    checkRecords<CLiShuiMJGameLogic>("LiShui");
    checkRecords<CPingYangMJGameLogic>("PingYang");
    checkRecords<CXiangShanMJGameLogic>("XiangShan");
    checkRecords<CZidAzoMJGameLogic>("ZidAzo");
    checkRecords<CRirOdazMJGameLogic>("RirOdaz");
    checkRecords<CRaroRuzMJGameLogic>("RaroRuz");
    checkRecords<CZivIzedMJGameLogic>("ZivIzed");
    checkRecords<CXjmjGameLogic>("RereZa");
    checkRecords<CRiviViroMJGameLogic>("RiviViro");
    checkRecords<CShengZhouMJGameLogic>("ShengZhou");
    checkRecords<CRiriDiMJGameLogic>("RiriDi");
    checkRecords<CRazevUrudMJGameLogic>("RazevUrud");
    checkRecords<CLongYouMJGameLogic>("LongYou");
    checkRecords<CDadArMJGameLogic>("DadAr");
}

} // namespace

namespace {

using namespace mj_test;
using namespace mahjong;
using Choices = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Every gang choice is a quad of the hand (never of a magic kind) taking the next weave slot, or a peng
// of the chair whose fourth tile the hand holds, at that peng's slot; and every such gang is offered.
TEST(MahjongGangs, SeededChoicesAreExactlyTheQuadsAndThePengsWithTheirFourthTile) {
    // One generator serves all games, so leaving out or adding a game changes the hands drawn for
    // those after it.
    gx::Rand48 rng(1010);
    const Tiles pool = allTiles();
    for (Game& g : games()) {
        if (!g.gangChoices || !g.setMagic) continue;
        SCOPED_TRACE(g.name);
        for (int round = 0; round < 300; ++round) {
            // The first 34 entries are the suits and honours, so a flower is never the magic tile
            // here.
            const std::uint8_t magic = pool[rng.lrand48() % 34];
            g.setMagic(magic);
            const auto isMagic = [&](std::uint8_t t) { return g.isMagic ? g.isMagic(t) : t == magic; };
            std::uint8_t counts[42] = {};
            for (int i = 0; i < 14; ++i) {
                const int index = static_cast<int>(rng.lrand48() % 12); // few kinds, so quads happen
                // Stops at four copies, so a hand may end up with fewer than 14 tiles.
                if (counts[index] < 4) ++counts[index];
            }
            std::vector<Weave> weaves;
            // Runs from 0 to maxWeaves inclusive, so both an empty and a full set of weaves occur.
            const int weaveCount = static_cast<int>(rng.lrand48() % (g.maxWeaves + 1));
            for (int i = 0; i < weaveCount; ++i)
                weaves.push_back({rng.lrand48() % 2 ? WIK_PENG : WIK_LEFT, pool[rng.lrand48() % 12]});
            Choices choices;
            const std::uint8_t r =
                g.gangChoices(counts, weaves, static_cast<std::uint8_t>(weaveCount), choices);

            Choices want;
            // Walks the slots upwards to match the order of the analysis, and stops at 34 because
            // four equal flowers are no gang. Each quad carries weaveCount, the next free slot.
            for (std::uint8_t i = 0; i < 34; ++i)
                if (counts[i] == 4 && !isMagic(tiles::SwitchToCardData(i)))
                    want.emplace_back(tiles::SwitchToCardData(i), weaveCount);
            // Exactly one copy in hand is required; a peng whose tile turns up two or more times
            // is not offered. The magic tile is not excluded here as it is for quads.
            for (int i = 0; i < weaveCount; ++i)
                if (weaves[i].kind == WIK_PENG && counts[tiles::SwitchToCardIndex(weaves[i].centre)] == 1)
                    want.emplace_back(weaves[i].centre, i);
            // Cutting happens after both loops, so when there are too many gangs the quads stay
            // and the later pengs go.
            if (want.size() > kMaxGangChoices) want.resize(kMaxGangChoices);
            ASSERT_EQ(choices, want);
            ASSERT_EQ(r, want.empty() ? WIK_NULL : WIK_GANG);
        }
    }
}

} // namespace
