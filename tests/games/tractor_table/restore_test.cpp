// Entering or coming back to a running table: the snapshot rebuilds each phase.
#include "tests/games/tractor_table/table_fixture.h"

#include <functional>
#include <string>

#include "core/util/text_util.h"

namespace tractortest {
namespace {

// The second argument of Build is the own chair, and seats on screen are views counted from it:
// view = (chair - own + chairs) % chairs. From chair 1 of four, chair 0 sits at view 3 and chair 2
// at view 1. The checks below name seats by view, while the snapshot's arrays go by chair.
class TractorRestore : public TractorTable {
protected:
    // The 102 here is a scene status and has nothing to do with the game message 102 that Feed
    // uses for a bidding turn. The largest snapshot is 557 bytes, so the cast to 16 bits loses
    // nothing.
    bool Snapshot(const srv::Snapshot& s, bool looker = false) {
        Bytes b = srv::snapshot(Shape(), s);
        return scene->OnSocketSubGameScene(102, looker, b.data(), static_cast<uint16_t>(b.size()));
    }
    // Call it after Build, since the hand size comes from the scene. The full hand goes into every
    // phase's snapshot, so the phase decides whether the table shows it: phase 7 must drop it.
    srv::Snapshot Base(int32_t phase) {
        srv::Snapshot s;
        s.phase = phase;
        s.ownHand = MakeHand(scene->GetHandSize());
        s.latestBid = 95;
        return s;
    }
    // Adds up the raised flags of the hand's cards, each counting as 0 or 1.
    int RaisedCount() {
        int n = 0;
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            n += scene->HandRow().GetSprite(i)->m_bShoot;
        return n;
    }
};

TEST_F(TractorRestore, AFreeTableStartsTheReadyClockForAPlayerNotReady) {
    struct Case {
        uint8_t status;
        bool looker;
        bool clock;
    };
    for (const Case& c :
         {Case{US_SIT, false, true}, Case{US_READY, false, false}, Case{US_SIT, true, false}}) {
        // A fresh frame for each case, as the exits recorded by the case before would otherwise
        // still be in the list compared below.
        frame = qmtest::RecordingFrameUI();
        frame.lookon = c.looker;
        Build(kRazev3, 0);
        // The status has to be set after Build and before the free snapshot, because it decides
        // whether the ready clock starts. 1000 is the own user's key in the map.
        CGlobalUnits::getInstance()->m_RoomUserMap[1000].cbUserStatus = c.status;
        EXPECT_TRUE(scene->OnSocketSubGameScene(0, c.looker, nullptr, 0));
        EXPECT_EQ(scene->ClockRunning(0), c.clock);
        EXPECT_EQ(Shown("btn_ready"), c.clock);
        if (c.clock) {
            EXPECT_EQ(TextOf(Seat(0, "num_timer")), "15");
            // The clock shows 15 but sends the player out somewhat later: nothing has happened
            // after 15.5 seconds, and one exit is recorded by 16.5.
            stage.advance(15.5);
            EXPECT_TRUE(frame.exits.empty());
            stage.advance(1.0);
            EXPECT_EQ(frame.exits, (std::vector<bool>{false}));
        }
        scene->removeFromParent();
    }
}

// A refused snapshot changes nothing: the table goes on with the hand it shows, its clock still running.
TEST_F(TractorRestore, ShortRecordsAndUnknownPhasesAreRefusedAndChangeNothing) {
    Build(kRazev4, 1);
    // A bidding turn with 9 seconds is the state that must survive. Each refusal below is checked
    // against its phase, its 25 cards, its buttons and its clock.
    srv::Snapshot bidding = Base(3);
    bidding.callChair = 1, bidding.lowest = 85, bidding.highest = 150, bidding.callSeconds = 9;
    ASSERT_TRUE(Snapshot(bidding));
    ASSERT_EQ(scene->HandRow().GetCardCount(), 25);
    const Bytes whole = srv::snapshot(Shape(), Base(3));
    srv::Snapshot stray = Base(3);
    // Chair 4 is one past the last at a table of four. It is refused, while -1 means that nobody
    // is calling yet and is accepted in a later test.
    stray.callChair = 4;
    srv::Snapshot noTrump = Base(6);
    noTrump.banker = 0, noTrump.trump = 7;
    struct Case {
        const char* what;
        Bytes record;
    };
    // Phases 2 to 7 are the ones the other tests restore, so 1 and 8 sit just outside on either
    // side.
    const std::vector<Case> cases{
        {"a record a byte short", Cut(whole, whole.size() - 1)},
        {"a calling chair beyond the table", srv::snapshot(Shape(), stray)},
        {"a trump colour that is none", srv::snapshot(Shape(), noTrump)},
        {"phase 1", srv::snapshot(Shape(), Base(1))},
        {"phase 8", srv::snapshot(Shape(), Base(8))},
        {"phase 9", srv::snapshot(Shape(), Base(9))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = c.record;
        EXPECT_FALSE(scene->OnSocketSubGameScene(102, false, b.data(), static_cast<uint16_t>(b.size())));
        EXPECT_EQ(scene->GetPhase(), 3);
        EXPECT_EQ(scene->HandRow().GetCardCount(), 25) << "the hand stays";
        EXPECT_TRUE(Shown("call_btns"));
        EXPECT_TRUE(scene->ClockRunning(1));
    }
    // All the refusals took no stage time, so 9 seconds less 2 gives 7. A refused record that
    // restarted or stopped the clock would show another number.
    stage.advance(2.0);
    EXPECT_EQ(TextOf(Seat(0, "num_timer")), "7") << "the bidding clock went on counting";
}

TEST_F(TractorRestore, BiddingComesBackWithTheSecondsLeft) {
    Build(kRazev4, 1);
    srv::Snapshot s = Base(3);
    s.callChair = 1, s.lowest = 85, s.highest = 150, s.callSeconds = 7;
    // By chair: 90 is a bid, 0 a pass, and -1 means no answer yet. The own chair 1 has -1, so view
    // 0 shows no bid.
    s.bids = {90, -1, 0, -1};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_EQ(scene->GetPhase(), 3);
    EXPECT_EQ(scene->GetSceneStatus(), 102);
    EXPECT_TRUE(Shown("call_btns"));
    // The call board starts at the lowest bid allowed, 85, and not at the latest bid of 95 from
    // Base.
    EXPECT_EQ(TextOf(Find("board_callscore", "num_score")), "85");
    EXPECT_EQ(TextOf(Seat(0, "num_timer")), "7");
    // Chair 0 (view 3) bid 90; chair 2 (view 1) passed.
    EXPECT_TRUE(Shown("hint_callscore3"));
    EXPECT_EQ(TextOf(Find("hint_callscore3", "num_score")), "90");
    EXPECT_TRUE(Shown("hint_nocall1"));
    EXPECT_FALSE(Shown("hint_callscore0"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
    EXPECT_TRUE(Shown("board_gambleInfo"));
}

TEST_F(TractorRestore, BiddingWithNoCallerYetWaitsWithoutAClock) {
    Build(kRazev4, 1);
    srv::Snapshot s = Base(3);
    // With -1 as the caller the 7 seconds belong to nobody, so no clock may start. The turn fed
    // further down names chair 1 and brings up the buttons.
    s.callChair = -1, s.lowest = 85, s.highest = 150, s.callSeconds = 7;
    s.bids = {90, -1, 0, -1};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_EQ(scene->GetPhase(), 3);
    EXPECT_TRUE(Shown("hint_waitcall"));
    EXPECT_FALSE(Shown("call_btns"));
    EXPECT_FALSE(scene->ClockRunning(1));
    EXPECT_TRUE(Shown("hint_callscore3")) << "the bids made so far";
    EXPECT_TRUE(Shown("hint_nocall1"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 1, 95, 150)));
    EXPECT_TRUE(Shown("call_btns")) << "the next turn goes on from there";
}

TEST_F(TractorRestore, ATurnAfterComingBackLeavesTheDealPileWhole) {
    Build(kRazev4, 0);
    srv::Snapshot s = Base(3);
    s.callChair = 1, s.lowest = 80, s.highest = 150, s.callSeconds = 7;
    ASSERT_TRUE(Snapshot(s));
    // The first turn after a restore follows no deal on this screen. It must leave the pile's
    // toPos nodes, one for each view, in place; if it emptied the panel with all its children,
    // they would be gone.
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 2, 90, 150)));
    for (int v = 0; v < 4; ++v)
        EXPECT_NE(TLSeekNodeByName(scene->PileRow().GetPanel(), ("toPos" + std::to_string(v)).c_str()),
                  nullptr)
            << v;
}

TEST_F(TractorRestore, TheBankerChoosesAndBuriesAgain) {
    Build(kRazev4, 0);
    srv::Snapshot s = Base(4);
    // The snapshot keeps the hand (25) and the bottom (8) apart. For the banker the table joins
    // them to 33 cards and raises the eight from the bottom.
    s.banker = 0, s.plusSeconds = 20, s.bottom = {0x31, 0x32, 0x33, 0x34, 0x36, 0x37, 0x38, 0x39};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_TRUE(Shown("board_choice"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 33);
    EXPECT_EQ(RaisedCount(), 8);
    EXPECT_TRUE(scene->ClockRunning(3));
    EXPECT_EQ(TextOf(Seat(0, "num_timer")), "20");

    // The same snapshot moves on to the exchange and is laid over the table already restored, so
    // the clock changes from 3 (trump choice) to 2 (exchange).
    s.phase = 5, s.trump = 2, s.swapSeconds = 40, s.surrender = 1;
    ASSERT_TRUE(Snapshot(s));
    gx::Node* board = Find("Panel_SwapBottom", "board_bottom");
    EXPECT_TRUE(Shown(board));
    // The surrender flag set above is what brings up this button.
    EXPECT_TRUE(Shown(board, "btn_capitulation"));
    EXPECT_TRUE(Shown(Seat(0, "plus_color")));
    EXPECT_EQ(scene->GetTrumpColor(), 2);
    EXPECT_TRUE(scene->ClockRunning(2));
    stage.advance(2.5);
    const int first[] = {0, 1, 2, 3, 4, 5, 6, 7};
    // The positions 0 to 7 fill the bottom with exactly eight cards, and confirming then sends a
    // single message 20.
    scene->InsertToBottomBoard(first, 8);
    scene->OnSwapBottomCardClick();
    EXPECT_EQ(frame.of(20).size(), 1u) << "the restored board works as before";
}

TEST_F(TractorRestore, AThreeDeckBankerBackInTheTrumpChoiceStaysThere) {
    Build(kRiriDi, 0);
    srv::Snapshot s = Base(4);
    s.banker = 0, s.plusSeconds = 20, s.bottom = {0x31, 0x32, 0x33, 0x34, 0x36, 0x37};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_TRUE(Shown("board_choice"));
    // Time has to pass before the check, since a move to the exchange could come from a delayed
    // step and would not show right after the snapshot.
    stage.advance(2.5);
    EXPECT_EQ(scene->GetPhase(), 4) << "the trump is not chosen yet";
    EXPECT_FALSE(scene->HandRow().m_bBuryMode);
    EXPECT_TRUE(Shown("board_choice"));
    // The server's exchange then hands the bottom over as on a table never left.
    ASSERT_TRUE(Feed(104, srv::swapNotice(Shape(), 50, 0, 1, 0, s.bottom)));
    stage.advance(2.2);
    EXPECT_EQ(scene->GetPhase(), 5);
    EXPECT_TRUE(scene->HandRow().m_bBuryMode);
    // The 52 cards of the own hand and the 6 of the bottom, each joined once, although the
    // snapshot had already named the same bottom.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 58);
}

TEST_F(TractorRestore, TheSnapshotEndsTheThreeDeckBuryLayout) {
    Build(kRiriDi, 1);
    // The messages follow the order of a hand: deal, turn, trump choice, exchange. The own chair
    // is 1 and chair 0 banks, so the bury layout comes on at a table that is not the banker's too.
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150)));
    ASSERT_TRUE(Feed(107, srv::plusNotice(Shape(), 30, 0, 100)));
    ASSERT_TRUE(Feed(104, srv::swapNotice(Shape(), 50, 0, 1, 0, {0x31, 0x32, 0x33, 0x34, 0x36, 0x37})));
    ASSERT_TRUE(scene->HandRow().m_bBuryMode);
    // Trick play comes after burying, so restoring phase 6 has to switch the mode off again.
    // Otherwise the hand would stay in the bury layout while cards are played.
    srv::Snapshot s = Base(6);
    s.banker = 0, s.trump = 1, s.current = 0, s.leader = 0, s.outSeconds = 8;
    ASSERT_TRUE(Snapshot(s));
    EXPECT_FALSE(scene->HandRow().m_bBuryMode);
}

TEST_F(TractorRestore, OthersWaitForTheBanker) {
    Build(kRazev4, 2);
    srv::Snapshot s = Base(5);
    s.banker = 0, s.trump = 1, s.swapSeconds = 40;
    ASSERT_TRUE(Snapshot(s));
    EXPECT_TRUE(Shown("hint_waitswap"));
    EXPECT_FALSE(Shown(Find("Panel_SwapBottom", "board_bottom")));
    EXPECT_TRUE(Shown(Seat(2, "icon_banker")));
    // The bottom goes to the banker alone, so the hand stays at 25 and does not grow to 33.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
}

TEST_F(TractorRestore, TrickPlayComesBackWithTheTableAndTheTurn) {
    Build(kRazev4, 1);
    srv::Snapshot s = Base(6);
    // The hand has 24 cards, one trick having been played. Its spades are 0x31 twice, 0x3C and
    // 0x33, so the two 0x31 are its one spade pair and the forced answer to the led pair of 0x3D.
    s.ownHand = {0x31, 0x31, 0x3C, 0x33, 0x14, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x23,
                 0x24, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x04, 0x06, 0x07, 0x08};
    s.banker = 0, s.trump = 0, s.outSeconds = 9, s.current = 1, s.leader = 0, s.largest = 0, s.lastWinner = 3;
    s.leadColour = 3, s.leadType = 2;
    s.table[0] = {0x3D, 0x3D};
    s.last = {{0x1D}, {0x11}, {0x12}, {0x02}};
    s.scoreCards = {0x1D, 0x15};
    // The own chair 1 has 15. The points of chairs 1 and 3, 15 + 20, make the 35 given as the
    // players' points.
    s.chairPoints = {0, 15, 0, 20};
    s.playerPoints = 35;
    // Chairs 1 and 2 are on trustee. For the own chair that shows both the mark at the seat and
    // the panel.
    s.trustee = {0, 1, 1, 0};
    // The mark belongs to chair 2, which from chair 1 is view 1.
    s.first = {0, 0, 1, 0};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_EQ(scene->GetPhase(), 6);
    EXPECT_EQ(scene->GetCurrentPlayer(), 1);
    EXPECT_EQ(scene->GetLeadCount(), 2);
    // Chair 0 sits at view 3.
    EXPECT_EQ(scene->TableRow(3).GetCardCount(), 2);
    EXPECT_NE(scene->TableRow(3).GetSprite(1)->getChildByTag(1000), nullptr);
    EXPECT_EQ(TLSeekNodeByName(Find("board_lastturn"), "cards2")->getChildrenCount(), 1u);
    EXPECT_TRUE(Shown("btn_lastturn"));
    EXPECT_TRUE(Shown(Seat(0, "board_trustee")));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    EXPECT_TRUE(Shown(Out()));
    EXPECT_TRUE(Enabled(Out())) << "the forced spade pair is up";
    uint8_t raised[64];
    const uint8_t n = scene->HandRow().GetShotCard(raised);
    // The pair is raised without a tap, and that is why the out button is enabled at once.
    EXPECT_EQ(Bytes(raised, raised + n), (Bytes{0x31, 0x31}));
    EXPECT_EQ(TextOf(Seat(0, "get_score")), "15");
    // The score is drawn digit by digit, so num_plyerscore1 holds the tens of 35.
    EXPECT_EQ(TextOf(Find("num_plyerscore1")), "3");
    EXPECT_TRUE(Shown(Find("board_outscorecards"), "card1_0"));
    EXPECT_TRUE(Shown(Seat(1, "breakHeart5_0")));
    EXPECT_EQ(TextOf(Seat(0, "num_timer")), "9");
    EXPECT_FALSE(Shown("btn_bottom")) << "only the banker";
}

TEST_F(TractorRestore, ALookerSeesBacksAndNoControls) {
    frame.lookon = true;
    Build(kRazev4, 0);
    scene->updateLookonState(true);
    srv::Snapshot s = Base(6);
    // The watched chair is banker, to play, on trustee and has a last trick to look at. A player
    // in that seat would get each of the controls checked below, so their absence comes from
    // looking on.
    s.banker = 0, s.trump = 0, s.outSeconds = 9, s.current = 0, s.leader = 0, s.lastWinner = 0;
    s.last = {{0x1D}, {0x11}, {0x12}, {0x02}};
    s.trustee = {1, 0, 0, 0};
    ASSERT_TRUE(Snapshot(s, true));
    // Even with leave to see the cards, a looker's snapshot gives backs: 25 sprites in the row but
    // no card known.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    EXPECT_EQ(scene->HandRow().GetPanel()->getChildrenCount(), 25u);
    for (const char* hidden : {"btn_out", "btn_lastturn", "btn_bottom", "Panel_Trustee"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown(Seat(0, "board_trustee")));
}

TEST_F(TractorRestore, TheGrabBottomScoreComesBack) {
    Build(kRazev4, 0);
    srv::Snapshot s = Base(7);
    s.banker = 1, s.bottom = {0x31, 0x32, 0x33, 0x34, 0x36, 0x37, 0x38, 0x39};
    s.bankerPoints = 40;
    ASSERT_TRUE(Snapshot(s));
    EXPECT_TRUE(Shown(Find("Panel_Players", "board_bottom")));
    // Base still sent 25 cards, but the hand is over in phase 7, so the row must stay empty.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    // The tens digit of the banker side's 40 points.
    EXPECT_EQ(TextOf(Find("num_bankerscore1")), "4");
}

TEST_F(TractorRestore, TheGrabBottomScoreMarksNoHeartFiveOnTheBanker) {
    Build(kRazev4, 0);
    srv::Snapshot s = Base(7);
    s.banker = 1, s.bottom = {0x31, 0x32, 0x33, 0x34, 0x36, 0x37, 0x38, 0x39};
    // Chairs 1 and 2 carry the same marks in both arrays, so the one difference between them is
    // that chair 1 banks.
    s.first = {0, 1, 1, 0};
    s.second = {0, 1, 1, 0};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_FALSE(Shown(Seat(1, "breakHeart5_0"))) << "the banker";
    EXPECT_TRUE(Shown(Seat(2, "breakHeart5_0")));
    EXPECT_TRUE(Shown(Seat(2, "breakHeart5_1")));
}

TEST_F(TractorRestore, ComingBackLaterInTheHandLeavesNothingOfTheLostPhase) {
    const Bytes bottom{0x31, 0x32, 0x33, 0x34, 0x36, 0x37, 0x38, 0x39};
    // The own chair 0 banks; each case is where the link was lost, with the clock that ran then.
    auto bid = [&](int32_t caller) {
        ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, caller, 80, 150)));
    };
    // The two-deck bottom comes with the trump choice, so the exchange that follows passes an
    // empty list.
    auto choose = [&] { ASSERT_TRUE(Feed(107, srv::plusNotice(Shape(), 30, 0, 100, bottom))); };
    auto exchange = [&] { ASSERT_TRUE(Feed(104, srv::swapNotice(Shape(), 50, 0, 2, 1, {}))); };
    // Chair 3 leads and plays 0x11, which gives the own chair 0 the turn and leaves a card on the
    // table that the snapshot has to clear.
    auto follow = [&] {
        ASSERT_TRUE(Feed(108, srv::beginOut(Shape(), 3, 15)));
        ASSERT_TRUE(Feed(109, srv::outCard(0, 3, 1, 3, 15, {0x11})));
    };
    struct Case {
        const char* what;
        std::function<void()> lost;
        // The clocks by number: 1 for bidding, 3 for the trump choice, 2 for the exchange and 4
        // for playing a card. Running on after the restore, one could still act for a phase that
        // is over.
        int clock;
        std::vector<std::string> gone;
    };
    const std::vector<Case> cases = {
        {"the own bid", [&] { bid(0); }, 1, {"call_btns"}},
        {"another's bid", [&] { bid(2); }, 1, {"hint_waitcall"}},
        {"the trump choice", [&] { bid(0); choose(); }, 3, {"board_choice"}},
        {"the exchange", [&] { bid(0); choose(); exchange(); }, 2, {"Panel_SwapBottom/board_bottom"}},
        {"the own turn", [&] { bid(0); choose(); exchange(); follow(); }, 4, {"btn_out", "btn_bottom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(kRazev4, 0);
        ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(25))));
        c.lost();
        stage.advance(2.5);
        // Makes sure the clock really ran before the link was lost; without this the check after
        // the snapshot could pass for nothing.
        ASSERT_TRUE(scene->ClockRunning(c.clock));
        // The link comes back when the grab-bottom score is shown.
        srv::Snapshot s = Base(7);
        s.banker = 0, s.bottom = bottom;
        ASSERT_TRUE(Snapshot(s));
        EXPECT_FALSE(scene->ClockRunning(c.clock));
        for (const std::string& name : c.gone) {
            // A name with a slash gives the panel first. There is a board_bottom in Panel_Players
            // as well, and phase 7 shows that one, so the bare name would not say which is meant.
            const size_t slash = name.find('/');
            gx::Node* node = slash == std::string::npos
                                 ? Find(name.c_str())
                                 : Find(name.substr(0, slash).c_str(), name.substr(slash + 1).c_str());
            EXPECT_FALSE(Shown(node)) << name;
        }
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(scene->TableRow(v).GetCardCount(), 0) << "view " << v;
        scene->removeFromParent();
    }
}

// After a drop the hand may have ended: a free snapshot over a hand in play (or its balance) leaves a
// free table, its ready clock running as at a table just entered, and nothing of the hand left to send.
TEST_F(TractorRestore, AFreeSnapshotOverAHandLeavesAFreeTable) {
    struct Case {
        const char* what;
        std::function<void()> lost;
    };
    const std::vector<Case> cases{
        {"the deal", [] {}},
        {"the own bid", [&] { ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150))); }},
        {"the balance", [&] { ASSERT_TRUE(Feed(114, srv::balance(Shape(), srv::Balance{}))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, because the sends and exits are compared as whole lists at the
        // end.
        frame = qmtest::RecordingFrameUI();
        Build(kRazev4, 0);
        ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(25))));
        // Half a second leaves the deal under way, so the first case, which adds nothing, is cut
        // off in the middle of dealing.
        stage.advance(0.5);
        c.lost();
        ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, nullptr, 0));
        stage.advance(0.5);
        EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
        EXPECT_FALSE(Shown(scene->PileRow().GetPanel()));
        for (const char* name : {"call_btns", "board_gambleInfo", "btn_showscorecards"})
            EXPECT_FALSE(Shown(name)) << name;
        EXPECT_FALSE(Shown(Find("Panel_Balance", "board")));
        EXPECT_FALSE(scene->ClockRunning(1));
        EXPECT_TRUE(Shown("btn_ready"));
        EXPECT_EQ(TextOf(Seat(0, "num_timer")), "15");
        // Thirty seconds in all since the free snapshot, twice the ready clock's 15. A bidding or
        // balance clock left over from the hand would have had time to send something or to add a
        // second exit.
        stage.advance(29.5);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.exits, (std::vector<bool>{false})) << "only the ready clock's";
        scene->removeFromParent();
    }
}

TEST_F(TractorRestore, FriendRoomsShowTheRunningTotals) {
    Build(kRazev4, 0, SERVER_RULE_FRIEND);
    srv::Snapshot s = Base(2);
    // Totals at or above zero get a plus sign, so 0 shows as +0, and -20000 goes through the
    // shared shortening of large numbers.
    s.running = {0, -20000, 300, 0};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_EQ(TextOf(Seat(0, "num_coin")), "+0");
    EXPECT_EQ(TextOf(Seat(1, "num_coin")), TransformToWan(-20000));
    EXPECT_EQ(TextOf(Seat(2, "num_coin")), "+300");
    EXPECT_TRUE(Shown("board_privateinfo"));
    // In a friend room the balance offers sharing in place of a change of table.
    EXPECT_TRUE(Shown(Find("Panel_Balance", "btn_share")));
    EXPECT_FALSE(Shown(Find("Panel_Balance", "btn_changetable")));
    EXPECT_TRUE(Shown(Find("Panel_Balance", "word_sum")));
}

TEST_F(TractorRestore, TheThreeDeckTableComesBackInEachPhase) {
    Build(kRiriDi, 0);
    srv::Snapshot s = Base(3);
    // noPass takes away the right to pass, so btn_nocall is greyed although it is the own turn.
    s.callChair = 0, s.lowest = 80, s.highest = 150, s.callSeconds = 5, s.noPass = 1;
    ASSERT_TRUE(Snapshot(s));
    EXPECT_FALSE(Enabled(Find("btn_nocall")));
    // The later snapshots reuse s, so fields set for an earlier phase are still in the record and
    // the table must go by the phase.
    s.phase = 7, s.banker = 0, s.grabbed = 1, s.grabScore = 60,
    s.bottom = {0x31, 0x32, 0x33, 0x34, 0x36, 0x37};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_TRUE(Shown("word_grabbottom"));
    EXPECT_FALSE(Shown("word_holdbottom"));
    EXPECT_EQ(TextOf(Find("num_grabscore")), "60");
    EXPECT_TRUE(Shown("num_grabscore"));
    EXPECT_TRUE(Shown("node_grabbottom"));
    s.phase = 6, s.trump = 1, s.current = 2, s.leader = 2, s.outSeconds = 8;
    s.table = {{}, {}, {0x11, 0x11, 0x11}};
    // With three decks the first entry is a count for the banker's side or the players' side, not
    // a flag for each chair. 2 lights the banker's marks up to _1, while 1 lights just the
    // players' _0.
    s.first = {2}, s.second = {1};
    ASSERT_TRUE(Snapshot(s));
    EXPECT_EQ(scene->TableRow(2).GetCardCount(), 3);
    EXPECT_TRUE(Shown(Find("board_gambleInfo"), "bankerBreakHeart5_1"));
    EXPECT_TRUE(Shown(Find("board_gambleInfo"), "plyerBreakHeart5_0"));
    EXPECT_FALSE(Shown(Find("board_gambleInfo"), "plyerBreakHeart5_1"));
    EXPECT_TRUE(Shown("btn_bottom")) << "the banker looks at the bottom";
    // The hand is back at 52 after phase 7, and without the bottom, which the banker has buried by
    // the time cards are played.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 52);
}

} // namespace
} // namespace tractortest
