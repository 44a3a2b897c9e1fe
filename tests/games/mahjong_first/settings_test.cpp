// Each game of the group reads its own Part where the group's table departs from the template's: its
// timings, deal, sort after a weave, concealed-gang display, bounce of the drawn tile and end clock, and
// the played tile's growth, the bounce and the magic-first sort seen on the table.
#include <cmath>

#include "core/util/node_search.h"
#include "tests/games/mahjong_first/first_fixture.h"

namespace mjftest {
namespace {

// A fresh table is built for each game and its live settings are compared with one row of expected
// values. The tests below then play messages on a virtual clock and check that the scene acts on
// those settings, so a wrong value fails here and an ignored one fails there.
TEST_F(FirstTable, EachGameTakesTheValuesItsPartsGive) {
    struct Case {
        Game game;
        float diceFrame, playedGrow, flyDelay, flyTime, shiftTime, jumpTime, jumpStep, sortDelay;
        bool droppedDeal, ownDrawBob, weaveMagicFirst, discardMagicFirst;
        mjcore::ConcealedTop concealedTop;
        bool fourthAlwaysShown;
        bool passOnlyOnDiscard;
    };
    using CT = mjcore::ConcealedTop;
    // Rows are filled by position, so they must follow the field order of Case. Swapping two
    // floats or two bools still compiles and only shows up as a failed expectation.
    const Case cases[] = {
        {Game::QuZhou, 0.04f, 0.1f, 0.f, 0.1f, 0.1f, 0.2f, 0.05f, 0.1f, true, false, false, false, CT::OwnSeat, false, true},
        {Game::RediZovu, 0.04f, 0.1f, 0.f, 0.2f, 0.2f, 0.2f, 0.01f, 0.1f, true, true, false, false, CT::ShowCount, false, true},
        {Game::DuQiao, 0.07f, 0.3f, 0.5f, 0.3f, 0.1f, 0.3f, 0.05f, 0.15f, false, true, false, false, CT::OwnSeat, true, false},
        {Game::RerUdo, 0.07f, 0.3f, 0.5f, 0.3f, 0.1f, 0.3f, 0.05f, 0.15f, false, true, true, false, CT::OwnSeat, true, false},
        {Game::LiShui, 0.04f, 0.1f, 0.f, 0.1f, 0.1f, 0.2f, 0.01f, 0.1f, true, false, false, false, CT::OwnSeat, true, true},
        {Game::PingYang, 0.07f, 0.3f, 0.5f, 0.3f, 0.1f, 0.3f, 0.05f, 0.15f, false, true, true, true, CT::OwnSeat, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0);
        const mjcore::MJTableSettings& s = scene->Settings();
        const mjcore::MoveTimings& t = s.timings;
        EXPECT_FLOAT_EQ(t.diceFrame, c.diceFrame);
        EXPECT_FLOAT_EQ(t.playedGrow, c.playedGrow);
        EXPECT_FLOAT_EQ(t.flyDelay, c.flyDelay);
        EXPECT_FLOAT_EQ(t.flyTime, c.flyTime);
        EXPECT_FLOAT_EQ(t.shiftTime, c.shiftTime);
        EXPECT_FLOAT_EQ(t.jumpTime, c.jumpTime);
        EXPECT_FLOAT_EQ(t.jumpStep, c.jumpStep);
        EXPECT_FLOAT_EQ(t.sortDelay, c.sortDelay);
        EXPECT_EQ(s.droppedDeal, c.droppedDeal);
        EXPECT_EQ(s.ownDrawBob, c.ownDrawBob);
        EXPECT_EQ(s.weaveSortsMagicFirst, c.weaveMagicFirst);
        EXPECT_EQ(s.discardSortsMagicFirst, c.discardMagicFirst);
        EXPECT_EQ(s.concealedTop, c.concealedTop);
        EXPECT_EQ(s.concealedFourthShown, c.fourthAlwaysShown);
        EXPECT_EQ(s.passOnlyOnDiscard, c.passOnlyOnDiscard);
        // One column serves two settings, since both hold for QuZhou, RediZovu and LiShui only. A
        // game that sets them apart needs a column of its own here.
        EXPECT_EQ(s.menuOpensForCurrentChair, c.passOnlyOnDiscard) << "the same three games open on a chair";
    }
}

// The seat display of chair 1's discard, and how far its scale is from where it ends.
class FirstTimings : public FirstTable {
protected:
    // The node's name carries the view chair, not the server's chair number, hence the conversion.
    // Callers check the result for null before using it.
    gx::Node* Played(uint16_t chair) {
        const std::string name = "UserOperate" + std::to_string(scene->SwitchViewChairID(chair));
        return TLSeekNodeByName(scene->GetLayout(), name.c_str());
    }
};

TEST_F(FirstTimings, AnotherPlayersDiscardGrowsIntoItsSeatInTheGamesTime) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        StartHand(1);
        ASSERT_TRUE(Feed(104, srv::outCard(g, 1, 0x27, 3)));
        gx::Node* played = Played(1);
        ASSERT_NE(played, nullptr);
        const float grow = scene->Settings().timings.playedGrow;
        // 0.12 s lies between the two growth times in use: a growth of 0.1 s is over by now, one
        // of 0.3 s is still under way. A new playedGrow close to 0.12 would make this sample
        // unreliable.
        stage.advance(0.12);
        const float early = played->getScale();
        // The second sample comes 1.12 s after the discard, past the longest growth, so it gives
        // the final scale without writing a number for it here.
        stage.advance(1.0);
        const float home = played->getScale();
        // Comparing two truths checks both directions: with 0.1 the early scale must already be
        // the final one, with 0.3 it must still differ.
        EXPECT_EQ(std::fabs(early - home) < 1e-4f, grow < 0.12f) << "grows in " << grow << " s";
    }
}

TEST_F(FirstTimings, TheOwnDrawnTileBouncesOnlyWhereTheGameSaysSo) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        StartHand(1);
        stage.advance(5.0);
        srv::Draw d;
        d.current = 0;
        d.tile = 0x29;
        d.count = srv::handOf(g);
        ASSERT_TRUE(Feed(105, srv::sendCard(g, d)));
        // The drawn tile stands in the last hand slot, whatever number of slots the game has.
        gx::Node* drawn = scene->HandSlot(0, scene->Settings().handSlots - 1);
        ASSERT_NE(drawn, nullptr);
        stage.advance(0.15);
        const float during = drawn->getPosition().y;
        stage.advance(1.0);
        const float home = drawn->getPosition().y;
        // The exact comparison is meant: a tile at rest gives the same height twice, so any
        // difference counts as a bounce.
        EXPECT_EQ(during != home, scene->Settings().ownDrawBob);
        const bool bounces = g != Game::QuZhou && g != Game::LiShui;
        // The games are written out because the check above only ties the movement to the setting;
        // it would still pass if both were wrong together.
        EXPECT_EQ(scene->Settings().ownDrawBob, bounces);
    }
}

TEST_F(FirstTimings, AWeaveSortsTheHandWithTheMagicTilesFirstWhereTheGameSaysSo) {
    struct Case {
        Game game;
        bool magicFirst;
    };
    // RerUdo's own sort is plain; the other games' logics sort their magic tiles first anyway.
    const Case cases[] = {{Game::RerUdo, true}, {Game::PingYang, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0);
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        srv::Start s;
        s.banker = 1;
        s.magic = 0x23;
        s.magic2 = 0x24; // PingYang names two
        ASSERT_TRUE(Feed(101, srv::gameStart(c.game, s)));
        const Bytes own = Deal(false);
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        stage.advance(8.0); // the deal names the magic tiles at its end
        srv::StartOut o;
        o.current = 1;
        // Chair 1 is the banker and holds one tile more: with 13 own tiles the counts are 13, 14,
        // 13, 13.
        for (uint16_t ch = 0; ch < 4; ++ch)
            o.counts[ch] = static_cast<uint8_t>(ch == 1 ? own.size() + 1 : own.size());
        o.own = own;
        ASSERT_TRUE(Feed(103, srv::startOut(c.game, o)));
        ASSERT_TRUE(Feed(104, srv::outCard(c.game, 1, 0x15, 3)));
        // Chair 0 takes the 0x15 that chair 1 has just discarded, which makes the weave that
        // triggers the sort.
        ASSERT_TRUE(Feed(107, srv::operateResult(c.game, 0, 1, 0x08, 0x15, 0)));
        ASSERT_EQ(scene->WeaveCount(0), 1);
        // Sorted by value alone, 0x23 would stand behind every lower tile, so finding it at the
        // left end shows that magic tiles go first.
        EXPECT_EQ(scene->OwnHand()[0] == 0x23, c.magicFirst);
    }
}

} // namespace
} // namespace mjftest
