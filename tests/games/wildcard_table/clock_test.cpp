// The seat clocks: a 0.01 s tick in hundredths, and what the own clock sends when it reaches zero, as a
// table of clock kind and table state.
#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

using wildcard::CLOCK_OPERATE;
using wildcard::CLOCK_OUT;
using wildcard::CLOCK_READY;

TEST_F(WildTableTest, TheOwnClockAtZeroActsByItsKindAndTheTableState) {
    struct Case {
        const char* what;
        Game g;
        int32_t kind;
        uint8_t status;
        bool ownTurn;
        uint8_t mask;
        bool lookon;
        bool trustee;
        std::vector<uint16_t> sent; // game subs, in order
        int exits;
    };
    const std::vector<Case> cases = {
        {"ready clock leaves the table", Game::RaduzovMJ, CLOCK_READY, 0, false, 0, false, false, {}, 1},
        {"ready clock, flower cards", Game::ZivizedWH, CLOCK_READY, 0, false, 0, false, false, {}, 1},
        {"discard clock on the own turn", Game::RaduzovMJ, CLOCK_OUT, 104, true, 0, false, false, {308, 306}, 0},
        {"discard clock, flower cards", Game::ReredoWH, CLOCK_OUT, 104, true, 0, false, false, {308, 306}, 0},
        {"discard clock already in trustee", Game::ReredoMJ, CLOCK_OUT, 104, true, 0, false, true, {308}, 0},
        {"discard clock out of turn", Game::RaduzovMJ, CLOCK_OUT, 104, false, 0, false, false, {}, 0},
        {"discard clock while operations wait", Game::RaduzovMJ, CLOCK_OUT, 105, true, 0, false, false, {}, 0},
        {"discard clock of a looker", Game::ZivizedWH, CLOCK_OUT, 104, true, 0, true, false, {}, 0},
        {"operation clock with an offer", Game::RaduzovMJ, CLOCK_OPERATE, 105, false, 0x02, false, false, {309, 306}, 0},
        {"operation clock, flower cards", Game::ZivizedWH, CLOCK_OPERATE, 105, false, 0x01, false, false, {309, 306}, 0},
        {"operation clock in trustee", Game::ReredoWH, CLOCK_OPERATE, 105, false, 0x10, false, true, {309}, 0},
        {"operation clock without an offer", Game::ReredoMJ, CLOCK_OPERATE, 105, false, 0, false, false, {}, 0},
        {"operation clock after the offer", Game::RaduzovMJ, CLOCK_OPERATE, 104, false, 0x02, false, false, {}, 0},
        {"operation clock of a looker", Game::RaduzovMJ, CLOCK_OPERATE, 105, false, 0x02, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.g, 1, 4, 0, c.lookon);
        StartHand(1);
        frame.sent.clear();
        scene->m_cbGameStatus = c.status;
        scene->m_wCurrentChair = c.ownTurn ? 1 : 2;
        scene->m_cbUserAction[1] = c.mask;
        scene->m_bTrustee[1] = c.trustee;
        scene->SetTimeClock(1, c.kind, 2);
        stage.advance(1.9);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
        stage.advance(0.2);
        std::vector<uint16_t> subs;
        for (const auto& s : frame.sent)
            if (s.main == 200) subs.push_back(s.sub);
        EXPECT_EQ(subs, c.sent);
        EXPECT_EQ(static_cast<int>(frame.exits.size()), c.exits);
        // The clock acts once: it stands at -1 after zero.
        stage.advance(1.0);
        EXPECT_EQ(static_cast<int>(frame.exits.size()), c.exits);
        EXPECT_EQ(scene->m_nClockLeft[1], -1);
    }
}

TEST_F(WildTableTest, TheAutomaticChoicesOfARunOutClock) {
    // RaduZov before every player has discarded once: a plain suit tile rather than the last honour.
    Build(Game::RaduzovMJ, 1);
    StartHand(2);
    scene->m_cbHandCardCount[1] = 3;
    const uint8_t hand[3] = {0x35, 0x23, 0x35};
    std::memcpy(scene->m_cbHandCardData[1], hand, 3);
    scene->m_cbGameStatus = 104;
    scene->m_wCurrentChair = 1;
    frame.sent.clear();
    scene->SetTimeClock(1, CLOCK_OUT, 1);
    stage.advance(1.1);
    ASSERT_EQ(frame.of(308).size(), 1u);
    EXPECT_EQ(frame.of(308)[0].data, (Bytes{1, 0, 0x23}));
    EXPECT_EQ(frame.of(306)[0].data, Bytes{1});

    // Mahjong operations: hu first, then the lowest chi kind offered.
    struct Case {
        uint8_t mask, chiKinds;
        Bytes answer;
    };
    for (const Case& c : {Case{0x13, 0x06, {0x10, 0, 0}}, Case{0x03, 0x06, {0x02, 0, 0}}, Case{0x01, 0x06, {0x01, 2, 0}}}) {
        frame.sent.clear();
        scene->m_cbGameStatus = 105;
        scene->m_cbUserAction[1] = c.mask;
        scene->m_cbChiKind[1] = c.chiKinds;
        scene->SetTimeClock(1, CLOCK_OPERATE, 1);
        stage.advance(1.1);
        ASSERT_EQ(frame.of(309).size(), 1u);
        EXPECT_EQ(frame.of(309)[0].data, c.answer);
    }

    // Flower cards: chi before kai-chi.
    Build(Game::ZivizedWH, 1);
    StartHand(1);
    frame.sent.clear();
    scene->m_cbGameStatus = 105;
    scene->m_wCurrentChair = 0;
    scene->m_cbOutCardData = 1;
    scene->m_cbUserAction[1] = 0x03;
    scene->SetTimeClock(1, CLOCK_OPERATE, 1);
    stage.advance(1.1);
    ASSERT_EQ(frame.of(309).size(), 1u);
    EXPECT_EQ(frame.of(309)[0].data.size(), 8u);
    EXPECT_EQ(frame.of(309)[0].data[0], 0x01);
}

TEST_F(WildTableTest, ClockDisplayAndTheSharedTick) {
    Build(Game::RaduzovMJ, 0);
    StartHand(0);
    scene->SetTimeClock(0, CLOCK_OPERATE, 10);
    scene->SetTimeClock(2, CLOCK_OPERATE, 10);
    stage.advance(4.0);
    EXPECT_NEAR(scene->m_nClockLeft[0], 600, 2);
    EXPECT_NEAR(scene->Clock(0)->getPercentage(), 60.f, 0.5f);
    EXPECT_EQ(scene->Clock(0)->getSprite()->getTexturePath(), "majiang/timer_normal.png");
    stage.advance(1.5);
    EXPECT_EQ(scene->Clock(0)->getSprite()->getTexturePath(), "majiang/timer_warn.png");
    // Closing one clock stops the shared tick: the other chair's clock stands still.
    scene->CloseTimeClock(0);
    const int32_t frozen = scene->m_nClockLeft[2];
    stage.advance(1.0);
    EXPECT_EQ(scene->m_nClockLeft[2], frozen);
    EXPECT_EQ(scene->Clock(0)->getPercentage(), 0.f);
}

TEST_F(WildTableTest, TheIdleTableDrawsNoClockTheHandLeftRunning) {
    // The hand ends while two other chairs still have an operation offered; the player's ready closes
    // the own clock, which stops the shared tick, and resets the table: the other seats' clocks are
    // cleared and drawn empty, not left standing where the tick stopped.
    for (Game g : {Game::ZivizedWH, Game::RaduzovMJ}) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        StartHand(0);
        ASSERT_TRUE(Feed(125, srv::tellOp(g, {0, 0x01, 0x01, 0})));
        stage.advance(3.0);
        ASSERT_GT(scene->Clock(1)->getPercentage(), 50.f);
        ASSERT_GT(scene->Clock(2)->getPercentage(), 50.f);
        ASSERT_TRUE(Feed(104, Flower() ? srv::flowerEnd(srv::FlowerEnd{}) : srv::tileEnd(g, srv::TileEnd{})));
        stage.advance(0.6);
        scene->EventUserReady(0, true);
        stage.advance(1.0);
        for (uint16_t v = 0; v < wildcard::WildTable::kSeats; ++v) {
            EXPECT_EQ(scene->Clock(v)->getPercentage(), 0.f) << "view " << v;
            EXPECT_EQ(scene->m_nClockLeft[v], -1) << "chair " << v;
        }
    }
}

// The clocks find every seat at once; each must be the seat the table gives that chair alone.
TEST_F(WildTableTest, EveryChairsSeatAtOnceIsTheSeatOfEachChair) {
    auto same = [this](const std::string& what) {
        uint16_t me = 0;
        const std::array<uint16_t, wildcard::kChairs> views = scene->SwitchViewChairIDs(&me);
        EXPECT_EQ(me, scene->GetMeChairID()) << what;
        for (uint16_t c = 0; c < wildcard::kChairs; ++c)
            EXPECT_EQ(views[c], scene->SwitchViewChairID(c)) << what << " chair " << c;
    };
    for (Game g : {Game::ZivizedWH, Game::RaduzovMJ})
        for (uint16_t chairs = 2; chairs <= 4; ++chairs)
            for (uint16_t me = 0; me < chairs; ++me) {
                Build(g, me, chairs);
                const std::string what = std::string(NameOf(g)) + " of " + std::to_string(chairs) + ", own chair " +
                                         std::to_string(me);
                same(what);
                CGlobalUnits& units = *CGlobalUnits::getInstance();
                tagUserInfo& own = units.m_RoomUserMap[3000u + me];
                own.wChairID = chairs; // beyond the room's
                same(what + ", own chair off the room");
                own.wChairID = me;
                own.wTableID = INVALID_TABLE;
                same(what + ", at no table");
                units.m_RoomUserMap.erase(3000u + me);
                same(what + ", gone");
            }
}

} // namespace
} // namespace wildtest
