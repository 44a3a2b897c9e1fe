// Seat winds, round winds and settlement hu counts.
#include "tests/games/mahjong_logic/mj_games.h"

#include <gtest/gtest.h>

namespace {

using namespace mj_test;
using namespace mahjong;

// Winds count up from 0x31 at the banker while chair numbers go down, wrapping at the player
// count. With banker 2 of four, chair 1 is one step away and has 0x32, chair 0 has 0x33, and chair
// 3, reached by wrapping, has 0x34. At a table of two the other chair takes 0x33, not 0x32.
TEST(MahjongWinds, SeatWindOfEveryChairInEveryGame) {
    struct Case {
        std::uint16_t banker, players;
        Tiles winds; // chairs 0 to players - 1
    };
    const Case cases[] = {
        {0, 4, {0x31, 0x34, 0x33, 0x32}},
        {2, 4, {0x33, 0x32, 0x31, 0x34}},
        {3, 4, {0x34, 0x33, 0x32, 0x31}},
        {0, 3, {0x31, 0x33, 0x32}},
        {1, 3, {0x32, 0x31, 0x33}},
        {0, 2, {0x31, 0x33}},
        {1, 2, {0x33, 0x31}},
    };
    for (Game& g : games())
        for (const Case& c : cases)
            for (std::uint16_t chair = 0; chair < c.players; ++chair)
                EXPECT_EQ(g.windPos(chair, c.banker, c.players), c.winds[chair])
                    << g.name << " banker " << c.banker << " players " << c.players << " chair " << chair;
    // No table, or a chair or banker not at it, has no wind.
    for (Game& g : games()) {
        // Winds run from 0x31 to 0x34, so 0 cannot be mistaken for one. Chair 4 of four is the
        // first past the end, and 0xFFFF is the 16-bit maximum, which would wrap if a bounds check
        // added to it first.
        EXPECT_EQ(g.windPos(0, 0, 0), 0) << g.name;
        EXPECT_EQ(g.windPos(4, 0, 4), 0) << g.name;
        EXPECT_EQ(g.windPos(0xFFFF, 0, 4), 0) << g.name;
        EXPECT_EQ(g.windPos(1, 0xFFFF, 2), 0) << g.name;
    }
}

// The banker keeps 0x31 and the other two chairs take the remaining winds in order, passing over
// the empty one. With banker 0 and 0x33 empty, chair 2 gets 0x32 and chair 1 moves on to 0x34.
TEST(MahjongWinds, RaroRuzThreePlayersSkipTheEmptyWind) {
    struct Case {
        std::uint16_t banker;
        std::uint8_t empty;
        Tiles winds;
    };
    // An empty value that is no wind, such as 0x00 or 0x35, gives the same seats as 0x34: nothing
    // is skipped below it.
    const Case cases[] = {
        {0, 0x34, {0x31, 0x33, 0x32}}, {0, 0x33, {0x31, 0x34, 0x32}}, {0, 0x32, {0x31, 0x34, 0x33}},
        {1, 0x32, {0x33, 0x31, 0x34}}, {2, 0x33, {0x34, 0x32, 0x31}}, {0, 0x00, {0x31, 0x33, 0x32}},
        {0, 0x35, {0x31, 0x33, 0x32}},
    };
    for (const Case& c : cases)
        for (std::uint16_t chair = 0; chair < 3; ++chair)
            EXPECT_EQ(CRaroRuzMJGameLogic::GetWindPos(chair, c.banker, c.empty, 3), c.winds[chair])
                << "banker " << c.banker << " empty " << int(c.empty) << " chair " << chair;
    EXPECT_EQ(CRaroRuzMJGameLogic::GetWindPos(1, 0, 0x33, 4), 0x34); // four players: the plain rule
    EXPECT_EQ(CRaroRuzMJGameLogic::GetWindPos(3, 0, 0x33, 3), 0);

    struct Empty {
        std::uint16_t banker, facing, players;
        std::uint8_t wind;
    };
    // The empty wind lies two steps from the wind of the facing chair. With banker 0, facing chair
    // 2 holds 0x32, so 0x34 is empty; facing chair 1 leaves 0x32 empty and itself sits at 0x34,
    // which agrees with the seat table above. A full table, or a banker or facing chair not at it,
    // gives 0.
    const Empty empties[] = {{0, 0, 3, 0x33}, {0, 2, 3, 0x34}, {0, 1, 3, 0x32},   {1, 0, 3, 0x34},
                             {2, 1, 3, 0x34}, {0, 0, 4, 0},    {0xFFFF, 0, 3, 0}, {0, 0xFFFF, 3, 0}};
    for (const Empty& e : empties)
        EXPECT_EQ(CRaroRuzMJGameLogic::GetEmptyWindPos(e.banker, e.facing, e.players), e.wind)
            << e.banker << ' ' << e.facing << ' ' << e.players;
}

TEST(MahjongWinds, RoundWindStepIsDoubledBelowFourPlayers) {
    EXPECT_EQ(CQuZhouMJGameLogic::GetQuanFeng(3, 2), 6);
    EXPECT_EQ(CQuZhouMJGameLogic::GetQuanFeng(3, 4), 3);
    EXPECT_EQ(CShengZhouMJGameLogic::GetQuanFeng(3, 2), 6);
    // Doubling 200 gives 400, which is kept in eight bits: 400 - 256 = 144.
    EXPECT_EQ(CXiangShanMJGameLogic::GetQuanFeng(200, 3), 144);
}

TEST(MahjongScores, SettlementHuCountPerGame) {
    struct Case {
        std::uint16_t count, cap, plain, rounded;
    };
    // The plain column is the count limited to the cap. The rounded column goes up to the next ten
    // first and is capped after, so 5 with a cap of 8 becomes 10 and then 8. Zero and exact tens
    // stay as they are. The last row guards the 16-bit edge, where 65535 rounded up would be 65540
    // and wrap to 4.
    const Case cases[] = {{0, 400, 0, 0},
                          {1, 400, 1, 10},
                          {10, 400, 10, 10},
                          {37, 400, 37, 40},
                          {395, 400, 395, 400},
                          {401, 400, 400, 400},
                          {23, 300, 23, 30},
                          {30, 300, 30, 30},
                          {11, 500, 11, 20},
                          {495, 500, 495, 500},
                          {620, 500, 500, 500},
                          {5, 8, 5, 8},
                          {65535, 65535, 65535, 65535}};
    for (const Case& c : cases) {
        EXPECT_EQ(CQuZhouMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CRediZovuMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CLiShuiMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CPingYangMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CXiangShanMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CZidAzoMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CRirOdazMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CShengZhouMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CRiriDiMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CRazevUrudMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        EXPECT_EQ(CLongYouMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.plain);
        // These three games settle in tens; the ones above pay the capped count as it is.
        EXPECT_EQ(CDuQiaoMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.rounded) << c.count;
        EXPECT_EQ(CRaroRuzMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.rounded) << c.count;
        EXPECT_EQ(CZivIzedMJGameLogic::GetJieSuanHuCount(c.count, c.cap), c.rounded) << c.count;
    }
    struct Uncapped {
        std::uint16_t count, rounded;
    };
    // Without a cap the type's own maximum is the limit: 65531 would round to 65540, so 65535 is
    // expected instead of a wrapped 4.
    const Uncapped uncapped[] = {{0, 0}, {1, 10}, {620, 620}, {621, 630}, {65531, 65535}};
    for (const Uncapped& u : uncapped)
        EXPECT_EQ(CZivIzedMJGameLogic::GetJieSuanHuCount2(u.count), u.rounded);
}

} // namespace
