// A looker at every partner table: he comes to a free table (with no snapshot or with the free one),
// waits, and watches a round to its end. He is never made ready, never sent out by a count-down meant
// for the player, and sends nothing.
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

class PartnerLooker : public PartnerTable {
protected:
    void ExpectNothingSent(const char* when) {
        EXPECT_TRUE(frame.sent.empty()) << when;
        EXPECT_EQ(frame.readies, 0) << when;
        EXPECT_TRUE(frame.exits.empty()) << when;
    }
};

TEST_F(PartnerLooker, ALookerIsNeverReadyNorSentOutByTheResultCountDown) {
    const int32_t totals[5] = {};
    for (const Game& game : kAllGames) {
        for (bool snapshot : {false, true}) {
            const bool allowed = snapshot; // with leave to see the cards after the free snapshot
            SCOPED_TRACE(std::string(game.name) + (snapshot ? " free snapshot" : " no snapshot"));
            Build(game, 1);
            frame.lookon = true;
            const srv::Game g = ServerGame(game);
            if (snapshot) {
                Bytes free = g == srv::Game::RereZa    ? srv::rerezaFree(1, 10, totals)
                             : g == srv::Game::RirOdaz ? srv::rirodazFree(1, 10, totals)
                             : g == srv::Game::VOV     ? srv::vovFree(1, 10, totals)
                                                       : srv::rerudoFree(1, 10, 15);
                ASSERT_TRUE(scene->OnSocketSubGameScene(0, true, free.data(), static_cast<uint16_t>(free.size())));
            }
            EXPECT_FALSE(Shown("Ready_button"));
            stage.advance(20.0);
            Find("Ready_button")->setVisible(true);
            Tap("Ready_button");
            ExpectNothingSent("at the free table");

            scene->updateLookonState(allowed);
            // Without leave the server leaves the watched row zero: the count still gets its backs.
            srv::Start s;
            s.hand = Bytes(static_cast<size_t>(HandSize(game)), allowed ? 0x03 : 0x00);
            ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
            stage.advance(10.0);
            ASSERT_EQ(scene->HandRow().GetCardCount(), HandSize(game));
            EXPECT_EQ(scene->HandRow().GetCard(0)->GetCardData(), allowed ? 0x03 : 0x00);
            srv::End e;
            e.bottom = Bytes(8, 0x02);
            ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
            stage.advance(4.2);
            ASSERT_TRUE(Shown("GameEndScore"));
            stage.advance(90.0);
            ExpectNothingSent("after the result");
            EXPECT_FALSE(Shown("GameEndScore")) << "the count-down's end takes the result away";
            scene->removeFromParent();
        }
    }
}

// A round that starts while the last one's bottom score and result are still to open (a looker's table,
// or a server that deals at once): neither opens in the new round, and no count-down runs out in it.
TEST_F(PartnerLooker, TheNextRoundTakesAwayTheLastRoundsResultStillToOpen) {
    for (const Game& game : kAllGames) {
        for (bool looker : {false, true}) {
            SCOPED_TRACE(std::string(game.name) + (looker ? " looker" : " player"));
            Build(game, 1);
            frame.lookon = looker;
            const srv::Game g = ServerGame(game);
            srv::Start s;
            s.hand = Bytes(static_cast<size_t>(HandSize(game)), 0x03);
            ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
            stage.advance(10.0);
            srv::End e;
            e.bottom = Bytes(8, 0x02);
            ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
            stage.advance(1.0);
            ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
            stage.advance(5.0);
            EXPECT_FALSE(Shown("GameEndScore"));
            EXPECT_FALSE(Shown("GameEndInfo"));
            EXPECT_NE(scene->GetGameStatus(), 0) << "the new round runs";
            frame.sent.clear();
            stage.advance(90.0);
            EXPECT_TRUE(frame.exits.empty());
            EXPECT_FALSE(Shown("ExitPanel"));
            scene->removeFromParent();
        }
    }
}

} // namespace
} // namespace partnertest
