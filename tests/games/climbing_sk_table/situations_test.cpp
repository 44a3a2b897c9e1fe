// The SK table in the situations a real table meets: a looker (the frame's, whatever snapshot came) at a
// free table, through a deal, his chair's turn, the no-bomb question and the result; a restore that
// lands while the clocks and the result panel of before still run; and the clocks a result ends.
#include <functional>

#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

const Bytes kPairs = {0x05, 0x15, 0x08, 0x18, 0x0A, 0x1A};

class SKSituations : public SKTable {};

TEST_F(SKSituations, ALookerAtAFreeTableThenADealSendsNothingAndSeesOnlyWhatHeMay) {
    struct Case {
        const char* name;
        bool freeSnapshot, allowed;
    } cases[] = {{"no snapshot", false, false}, {"free snapshot", true, false}, {"permission", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(kQuZhou, 0, US_LOOKON);
        frame.lookon = true;
        if (c.freeSnapshot) {
            EXPECT_TRUE(Restore(0, srv::statusFree(20, 0)));
        }
        scene->EventUserEnter(Chair(0));
        EXPECT_FALSE(Shown("btn_ready"));
        stage.advance(20.0);
        TapEverything();
        ExpectNothingSent();

        scene->updateLookonState(c.allowed);
        Deal(Hand27(kPairs));
        EXPECT_EQ(AnyFace(), c.allowed);
        EXPECT_FALSE(Shown("Btns_CardSort"));
        ASSERT_TRUE(Feed(102, srv::beginOutCard(Chair(0), 15)));
        EXPECT_FALSE(Shown("Btns_CardShot"));
        ASSERT_TRUE(Feed(105, srv::setTrustee(true, Chair(0))));
        EXPECT_FALSE(Shown("Panel_Trustee"));
        gxtest::tap(scene->Hand().m_pCardLayout->convertToWorldSpace(gx::Vec2(300.f, 100.f)));
        stage.advance(0.2);
        uint8_t raised[sk::kMaxCards];
        EXPECT_EQ(scene->Hand().GetShotCard(raised), 0);
        ExpectALookerActsForNobody();

        // The no-bomb question asks the watched chair: the looker sees it and cannot answer.
        const uint8_t asked[4] = {1, 0, 0, 0};
        ASSERT_TRUE(Feed(113, srv::nobombNotify(asked)));
        ExpectTheNoBombQuestionWithoutAnAnswer();

        srv::Balance b;
        b.order[0] = 0;
        ASSERT_TRUE(Feed(108, srv::balance(b)));
        stage.advance(30.0);
        TapEverything();
        ExpectNothingSent();
    }
}

// A restore while the result panel of before is still to open and its clock to run: 30 s later nothing
// was sent and nobody was sent out, and the hand of before is gone though the own count restored is 0.
TEST_F(SKSituations, ARestoreWithTimeRunningLeavesNothingOfBefore) {
    Build(kQuZhou);
    DealAndLead(Hand27(kPairs), 0);
    srv::Balance b;
    b.order[0] = 0;
    ASSERT_TRUE(Feed(108, srv::balance(b)));
    stage.advance(0.5);
    srv::StatusPlay s;
    s.hand = {};
    s.counts[0] = 0;
    s.current = Chair(1);
    frame.sent.clear();
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(Children(scene->Hand().m_pCardLayout), 0u);
    EXPECT_FALSE(Shown("Panel_Result1"));
    stage.advance(30.0);
    EXPECT_FALSE(Shown("Panel_Result2"));
    ExpectNothingSent();
}

// The result ends the turn: no seat keeps an out-card clock ring, nor after the continue's reset.
TEST_F(SKSituations, TheResultAndItsResetLeaveNoClockOnTheTable) {
    Build(kQuZhou);
    DealAndLead(Hand27(kPairs), 0);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(3), 15, 0, {0x18, 0x08})));
    EXPECT_TRUE(Visible(Player(3, "bg_timer")));
    srv::Balance b;
    b.order[0] = 0;
    ASSERT_TRUE(Feed(108, srv::balance(b)));
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(Visible(Player(s, "bg_timer"))) << s;
    stage.advance(2.0);
    Tap("Panel_Result2", "btn_continue");
    stage.advance(30.0);
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(Visible(Player(s, "bg_timer"))) << s;
    EXPECT_TRUE(frame.exits.empty());
}

// A free snapshot after a drop mid-hand (the hand ended meanwhile) leaves the table a fresh free table
// shows: no hand, raised card, play or sort buttons, rows or marks of before, and the ready clock of a
// player who is not ready, which sends him away when it runs out. A playing record whose phase has not
// begun restores the same, in every town; a short one is refused and changes nothing.
TEST_F(SKSituations, AFreeSnapshotOverAHandLeavesAFreshFreeTable) {
    srv::StatusPlay notBegun;
    notBegun.phase = 4;
    notBegun.hand = Hand27(kPairs);
    const struct {
        const char* what;
        uint8_t status;
        Bytes record;
    } cases[] = {{"free", 0, srv::statusFree(20, 0)}, {"a phase not begun", 102, srv::statusPlay(notBegun)}};
    for (int town : {kQuZhou, kShengZhou, kLiShui, kLongYou, kXinChang})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(town);
            Build(town, 0, US_SIT);
            DealAndLead(Hand27(kPairs), 2);
            ASSERT_TRUE(Feed(103, srv::outCard(Chair(2), Chair(1), 15, 0, {0x04})));
            ASSERT_TRUE(Feed(104, srv::passCard(Chair(0), Chair(1), 15, false)));
            TapCard(0x05);
            ASSERT_FALSE(Raised().empty());
            ASSERT_TRUE(Shown("Btns_CardShot"));
            EXPECT_TRUE(Restore(c.status, c.record));
            EXPECT_TRUE(Row().empty());
            EXPECT_TRUE(Raised().empty());
            EXPECT_FALSE(Shown("Btns_CardShot"));
            EXPECT_FALSE(Shown("Btns_CardSort"));
            EXPECT_FALSE(Shown("nodeTurnScore"));
            for (int v = 0; v < 4; ++v) {
                EXPECT_EQ(OutCards(v), 0u) << v;
                EXPECT_FALSE(Visible(Player(v, "icon_pass"))) << v;
                EXPECT_FALSE(Visible(Player(v, "cardback"))) << v;
            }
            EXPECT_TRUE(Shown("btn_ready"));
            EXPECT_TRUE(Visible(Player(0, "bg_timer")));
            EXPECT_EQ(TextOf(Player(0, "num_timer")), "15");
            stage.advance(10.0);
            EXPECT_TRUE(frame.sent.empty()) << "no turn clock of before runs out";
            EXPECT_TRUE(frame.exits.empty());
            stage.advance(7.0);
            EXPECT_EQ(frame.exits.size(), 1u) << "the ready clock runs out";
        }

    Build(kQuZhou, 0, US_SIT);
    DealAndLead(Hand27(kPairs), 0);
    Bytes shortRecord = srv::statusPlay(notBegun);
    shortRecord.resize(371);
    EXPECT_FALSE(Restore(102, shortRecord));
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Visible(Player(0, "bg_timer")));
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(SKSituations, ClearingTheGameEndsEveryClock) {
    ExpectEveryClockEndsWithTheClear([this] { Build(kQuZhou, 0, US_SIT); },
                                     [this] { DealAndLead(Hand27(kPairs), 0); },
                                     [this] {
                                         DealAndLead(Hand27(kPairs), 1);
                                         srv::Balance b;
                                         b.order[0] = 0;
                                         ASSERT_TRUE(Feed(108, srv::balance(b)));
                                         stage.advance(2.0);
                                     });
}

} // namespace
} // namespace sktest
