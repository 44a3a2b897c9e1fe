// The DoubleBuckle table in the situations a real table meets: a looker (the frame's, whatever snapshot
// came) at a free table, through a deal, his chair's turn, the no-bomb question and the result; the own
// play coming back to the own chair; and a restore that lands while the clocks and the result panel of
// before still run.
#include <functional>

#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

class DBSituations : public DBTable {};

TEST_F(DBSituations, ALookerAtAFreeTableThenADealSendsNothingAndSeesOnlyWhatHeMay) {
    struct Case {
        const char* name;
        bool freeSnapshot, allowed;
    } cases[] = {{"no snapshot", false, false}, {"free snapshot", true, false}, {"permission", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(kRaroRuz, 0, US_LOOKON);
        frame.lookon = true;
        if (c.freeSnapshot) {
            EXPECT_TRUE(Restore(0, {}));
        }
        EXPECT_FALSE(Shown("btn_ready"));
        stage.advance(20.0);
        TapEverything();
        ExpectNothingSent();

        scene->updateLookonState(c.allowed);
        Deal(Hand({0x01}));
        EXPECT_EQ(AnyFace(), c.allowed);
        EXPECT_FALSE(Shown("Btns_CardSort"));
        ASSERT_TRUE(Feed(102, sksrv::beginOutCard(Chair(0), 15)));
        EXPECT_FALSE(Shown("Btns_CardShot"));
        gxtest::tap(scene->Hand().m_pCardLayout->convertToWorldSpace(gx::Vec2(300.f, 100.f)));
        stage.advance(0.2);
        EXPECT_TRUE(RaisedCards().empty());
        ExpectALookerActsForNobody();

        // The no-bomb question asks the watched chair: the looker sees it and cannot answer.
        const uint8_t asked[4] = {1, 0, 0, 0};
        ASSERT_TRUE(Feed(113, sksrv::nobombNotify(asked)));
        ExpectTheNoBombQuestionWithoutAnAnswer();

        ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
        stage.advance(30.0);
        TapEverything();
        ExpectNothingSent();
    }
}

// The own play coming back to the own chair (nobody could beat it) is an own lead: the turn stays, the
// hints are those of an empty table, the out button plays, and no pass goes out for him.
TEST_F(DBSituations, APlayThatComesBackToTheOwnChairIsAnOwnLead) {
    Build(kRaroRuz);
    DealAndLead(Hand({0x01, 0x0D}), 0);
    ASSERT_TRUE(Feed(103, srv::outCard(0, 0, 15, 0, {0x01})));
    EXPECT_EQ(scene->GetCurrentChair(), 0);
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    frame.sent.clear();
    scene->OnPassBtnClick();
    TapCard(0x0D);
    EXPECT_TRUE(Sent(20).empty());
    ASSERT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_TRUE(Sent(20).empty());
}

// A restore while the result panel of before is still to open and its clock to run: 30 s later nothing
// was sent and nobody was sent out, and the hand of before is gone though the own count restored is 0.
TEST_F(DBSituations, ARestoreWithTimeRunningLeavesNothingOfBefore) {
    Build(kRaroRuz);
    DealAndLead(Hand({0x01}), 0);
    ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
    stage.advance(0.5);
    srv::StatusPlay s;
    s.hand = {};
    s.counts[0] = 0;
    s.current = 1;
    frame.sent.clear();
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetCardsLeft(0), 0);
    EXPECT_EQ(Row().size(), 0u);
    EXPECT_FALSE(Shown("Panel_Result1"));
    stage.advance(30.0);
    EXPECT_FALSE(Shown("Panel_Result2"));
    ExpectNothingSent();
}

// A free snapshot (a reconnection) while the result still shows leaves the table a fresh free table
// shows: the result panels and their clock go, the hand and rows of before too, and the ready clock
// starts, its ring the only one; it alone sends the player away, once. In every region.
TEST_F(DBSituations, AFreeSnapshotAtTheResultLeavesAFreshFreeTable) {
    for (int region : {kRaroRuz, kRaduZov, kPingYang, kRediZovu, kDadAr}) {
        SCOPED_TRACE(region);
        // The hand is over: the server has the player seated, not ready.
        Build(region, 0, US_SIT);
        DealAndLead(Hand({0x01}), 0);
        ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(3), 15, 0, {0x01})));
        ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
        stage.advance(1.6);
        ASSERT_TRUE(Shown("Panel_Result2"));
        ASSERT_TRUE(Restore(0, {}));
        for (const char* panel : {"Panel_Result1", "Panel_Result2", "Panel_Result3"})
            EXPECT_FALSE(Shown(panel)) << panel;
        EXPECT_TRUE(Row().empty());
        EXPECT_EQ(Children(Find("OutCards0")), 0u);
        EXPECT_TRUE(Shown("btn_ready"));
        EXPECT_TRUE(Visible(Player(0, "bg_timer")));
        EXPECT_NE(TLSeekNodeByName(Player(0, "img_head"), "db_ready_clock"), nullptr);
        frame.sent.clear();
        stage.advance(30.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.readies, 0);
        EXPECT_EQ(frame.exits.size(), 1u);
    }
}

// A restore into play or the first lead that lands while the deal still runs takes the deal's pile away:
// none of it (its backs still to fly, its light card, the holders' marks) stays on the table, then or
// 30 s later. The first lead still leaves the whole own hand laid.
TEST_F(DBSituations, PlayOrARestoreDuringTheDealTakesThePileAway) {
    const struct {
        const char* what;
        bool restore;
    } cases[] = {{"a restore into play", true}, {"the first lead", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(kRaroRuz);
        ASSERT_TRUE(Feed(111, srv::modeConfig(0)));
        Bytes hands[4];
        hands[0] = Hand({0x01});
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, Chair(1), Chair(3), 0, hands, counts)));
        stage.advance(0.5);
        gx::Node* pile = Find("board_dispatch");
        ASSERT_NE(pile, nullptr);
        // The pile's cards are tagged by their place in it, the holders' marks from 1001; the board's own
        // target nodes carry no tag.
        auto pileCards = [pile] {
            int shown = 0;
            for (gx::Node* n : pile->getChildren())
                if (dynamic_cast<gx::Sprite*>(n) && n->getTag() >= 0 && n->isVisible()) ++shown;
            return shown;
        };
        ASSERT_GT(pileCards(), 0);
        if (c.restore) {
            srv::StatusPlay s;
            s.current = 1;
            ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
            EXPECT_EQ(pileCards(), 0);
        } else {
            ASSERT_TRUE(Feed(102, sksrv::beginOutCard(Chair(1), 15)));
            stage.advance(0.2);
            EXPECT_EQ(pileCards(), 0);
            EXPECT_EQ(Row().size(), 27u);
        }
        stage.advance(30.0);
        EXPECT_EQ(pileCards(), 0);
        for (int v = 0; v < 4; ++v)
            EXPECT_NE(Find("board_dispatch", ("toPos" + std::to_string(v)).c_str()), nullptr) << v;
    }
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(DBSituations, ClearingTheGameEndsEveryClock) {
    ExpectEveryClockEndsWithTheClear([this] { Build(kRaroRuz, 0, US_SIT); },
                                     [this] { DealAndLead(Hand({0x01}), 0); },
                                     [this] {
                                         DealAndLead(Hand({0x01}), 1);
                                         ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
                                         stage.advance(2.0);
                                     });
}

} // namespace
} // namespace dbtest
