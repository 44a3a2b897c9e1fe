// The LiangBang table in the situations a real table meets: the lead coming back to the player who just
// played, a looker at a free table and at a deal whose watched row is zero, a restore with an empty hand.
#include <gtest/gtest.h>

#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/games/climbing_liangbang_table/liangbang_table.h"

namespace lbtest {
namespace {

class Situations : public LiangBangTable {
protected:
    // The backs a row of backs lays on the hand panel.
    size_t Backs() { return Held().Panel() ? Held().Panel()->getChildrenCount() : 0; }
    // A playing snapshot with `own` cards in the own row and chair `current` to play.
    static Bytes Playing(uint8_t own, int32_t current) {
        srv::StatusPlay s;
        s.hand = Hand27({});
        s.counts[0] = own;
        s.current = current;
        return srv::statusPlay(s);
    }
};

// My single comes back to me: I keep the turn with the hints of a lead, the hint raises a play instead
// of passing, and the out button sends it.
TEST_F(Situations, TheLeadComingBackToMeLetsMeLeadAgain) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    TapCard(0x0C);
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    ASSERT_TRUE(Feed(103, srv::outCard(0, 0, 15, 0, 0, {0x0C})));
    EXPECT_EQ(scene->GetCurrentChair(), 0);
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_GT(scene->GetHints().resultCount, 0) << "hints for an empty table";
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_FALSE(scene->OutClockRunning()) << "no clock runs for the lead again";

    Tap("btn_hint");
    EXPECT_TRUE(Sent(20).empty()) << "the hint never passes on my own lead";
    EXPECT_FALSE(Raised().empty());
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    EXPECT_EQ(Sent(10).size(), 2u);
    EXPECT_TRUE(Sent(20).empty());
}

// A looker at a free table, told by the frame alone: no ready button, no ready clock; 20 s pass and
// nothing is sent. Then a deal whose watched row a server leaves zero: backs for the count, and each
// play of the watched chair takes as many backs away as it played.
TEST_F(Situations, ALookerIsNeverMadeReadyAndHoldsBacksForTheCount) {
    for (bool freeSnapshot : {false, true}) {
        SCOPED_TRACE(freeSnapshot ? "the free snapshot" : "no snapshot");
        Build(0, US_SIT);
        frame.lookon = true;
        if (freeSnapshot) {
            ASSERT_TRUE(Restore(0, {}));
        }
        EXPECT_FALSE(Shown("btn_ready"));
        EXPECT_FALSE(scene->ReadyClockRunning());
        scene->OnReadyBtnClick();
        stage.advance(20.0);
        EXPECT_EQ(frame.readies, 0);
        EXPECT_TRUE(frame.exits.empty());

        Bytes hands[4];
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 2, 0, hands, counts)));
        stage.advance(5.0);
        EXPECT_EQ(scene->GetHandCount(), 27);
        EXPECT_EQ(Backs(), 27u);
        ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
        ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 0, 0, {0x0C, 0x1C})));
        EXPECT_EQ(scene->GetHandCount(), 25);
        EXPECT_EQ(Backs(), 25u);
        EXPECT_FALSE(Shown("Btns_CardShot"));
        EXPECT_TRUE(frame.sent.empty());
    }
}

// A restore where I hold no cards any more: no hand of before, no sort buttons, and 30 s later nothing
// was sent and nobody left.
TEST_F(Situations, ARestoreWithAnEmptyOwnHandClearsTheHandOfBefore) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    ASSERT_EQ(scene->GetHandCount(), 27);
    srv::StatusPlay s;
    s.phase = 3;
    s.counts[0] = 0;
    s.current = 1;
    s.friendCards = {0x05, 0x15};
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_TRUE(Row().empty());
    EXPECT_FALSE(Shown("Btns_CardSort"));
    stage.advance(30.0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
}

// The link drops on my turn, over chair 3's last card (first out, with its place and the first score
// shown), two pass marks and a raised card; the table comes back on chair 1's lead with nobody out: none
// of it stays, and nothing goes out.
TEST_F(Situations, ARestoreOverMyTurnShowsOnlyWhatItSays) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({0x0A, 0x1A}), 3));
    ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 1, 0, {0x05})));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 1, 2, 15)));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 0, 1, 15)));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    ASSERT_TRUE(Shown("board_firstscore"));
    TapCard(0x0A);
    ASSERT_FALSE(Raised().empty());
    frame.sent.clear();

    ASSERT_TRUE(Restore(102, Playing(20, 1)));
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(Find(("OutCards" + std::to_string(v)).c_str())->getChildrenCount(), 0u) << v;
        EXPECT_FALSE(Visible(Player(v, "icon_pass"))) << v;
        EXPECT_FALSE(Visible(Player(v, "hint_order"))) << v;
    }
    EXPECT_FALSE(Shown("board_firstscore"));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(scene->GetHandCount(), 20);
    stage.advance(30.0);
    ExpectNothingSent();
}

// A restore while the deal runs takes the deal's pile away, its face-up card and marks too, and the
// hand stays the snapshot's; a free one over a hand leaves a free table whose ready clock runs.
TEST_F(Situations, ARestoreEndsTheDealAndAFreeOneTheHand) {
    Build(0);
    Bytes hands[4];
    hands[0] = Hand27({});
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 2, 0, hands, counts)));
    stage.advance(0.5);
    ASSERT_GT(Find("board_dispatch")->getChildrenCount(), 80u);
    ASSERT_TRUE(Restore(102, Playing(12, 2)));
    stage.advance(30.0);
    EXPECT_FALSE(Shown("board_dispatch"));
    for (gx::Node* c : Find("board_dispatch")->getChildren())
        EXPECT_EQ(dynamic_cast<LiangBangPoker*>(c), nullptr);
    EXPECT_EQ(scene->GetHandCount(), 12);
    EXPECT_EQ(Row().size(), 12u);
    ExpectNothingSent();

    ASSERT_TRUE(Restore(0, {}));
    EXPECT_TRUE(Row().empty());
    EXPECT_FALSE(Shown("Btns_CardSort"));
    EXPECT_FALSE(Shown("nodeTurnScore"));
    EXPECT_TRUE(Shown("btn_ready"));
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(Situations, ClearingTheGameEndsEveryClock) {
    ExpectEveryClockEndsWithTheClear(
        [this] {
            Build(0, US_SIT);
            ASSERT_TRUE(Restore(0, {}));
        },
        [this] { StartPlay(Hand27({}), 0); },
        [this] {
            StartPlay(Hand27({}), 1);
            ASSERT_TRUE(Feed(109, srv::balance(srv::Balance{})));
            stage.advance(2.0);
        });
}

// A looker given sight before the deal sees the dealt hand face up, and gets no buttons.
TEST_F(Situations, ALookerWithSightSeesTheDealtHand) {
    Build(0, US_SIT);
    frame.lookon = true;
    scene->updateLookonState(true);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_NE(IndexOf(0x0C), -1);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    stage.advance(30.0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
}

// The link drops at the result and the table comes back playing: no result panel stays, its clock sends
// nobody out 30 s later, and the hand is the snapshot's.
TEST_F(Situations, ARestoreAtTheResultClosesItsPanelsAndClock) {
    for (double after : {0.5, 3.0}) {
        SCOPED_TRACE(std::to_string(after) + " s after the result");
        Build(0);
        ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
        ASSERT_TRUE(Feed(109, srv::balance(srv::Balance{})));
        stage.advance(after);
        ASSERT_TRUE(Restore(102, Playing(20, 1)));
        stage.advance(30.0);
        for (const char* panel : {"Panel_Result1", "Panel_Result2", "Panel_Result3"})
            EXPECT_FALSE(Shown(panel)) << panel;
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(scene->GetHandCount(), 20);
    }
}

} // namespace
} // namespace lbtest
