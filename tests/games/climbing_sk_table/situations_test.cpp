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

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(SKSituations, ClearingTheGameEndsEveryClock) {
    const struct {
        const char* what;
        std::function<void()> drive;
    } cases[] = {
        {"free, not ready", [] {}},
        {"own turn", [this] { DealAndLead(Hand27(kPairs), 0); }},
        {"result",
         [this] {
             DealAndLead(Hand27(kPairs), 1);
             srv::Balance b;
             b.order[0] = 0;
             ASSERT_TRUE(Feed(108, srv::balance(b)));
             stage.advance(2.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(kQuZhou, 0, US_SIT);
        c.drive();
        ExpectAClearedTableStaysQuiet();
    }
}

} // namespace
} // namespace sktest
