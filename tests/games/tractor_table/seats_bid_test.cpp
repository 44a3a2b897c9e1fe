// Seats and users, the table buttons, the ring-and-number clock and the bidding.
#include "tests/games/tractor_table/table_fixture.h"

#include "core/util/text_util.h"
#include "engine/progress_timer.h"

namespace tractortest {
namespace {

// Checks who sits where, what the table buttons send, how the turn clock runs and how the bidding
// shows. The tests change the users in the shared room map, which is keyed by 1000 plus the chair,
// and tell the scene through its user events, or they feed it bidding records. They then read the
// labels of a seat by its view, counted from the own chair, and what the recording frame received.
// A button sends its message and leaves the display to the server's answer, so several tests check
// the table both before and after that answer.
tagUserInfo& User(uint16_t chair) { return CGlobalUnits::getInstance()->m_RoomUserMap[1000u + chair]; }

TEST_F(TractorTable, UsersEnteringShowOnTheirSeats) {
    Build(kRazev4, 2);
    // The event carries just the chair, so the user's data has to be in the map before it is
    // raised.
    User(3).cbUserStatus = US_READY;
    User(3).lScore = 1234567;
    scene->EventUserEnter(3);
    // Own chair 2: chair 3 is view seat 1, chair 0 view seat 2, chair 1 view seat 3.
    EXPECT_TRUE(Shown(Find("player1")));
    EXPECT_EQ(TextOf(Seat(1, "nick")), "player3");
    EXPECT_TRUE(Shown(Seat(1, "nick")));
    EXPECT_EQ(TextOf(Seat(1, "num_coin")), TransformToWan(1234567));
    EXPECT_TRUE(Shown(Seat(1, "icon_coin")));
    EXPECT_TRUE(Shown(Seat(1, "icon_ready")));
    EXPECT_EQ(scene->GetPhase(), 0) << "another user's ready is not the own";

    // Shown by hand first, so that the own ready has a button to hide.
    Find("btn_ready")->setVisible(true);
    User(2).cbUserStatus = US_READY;
    scene->EventUserEnter(2);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetPhase(), 1);

    scene->EventUserEnter(0);
    EXPECT_EQ(TextOf(Seat(2, "nick")), "player0");
    // Chairs off the table must be ignored without touching a seat.
    scene->EventUserEnter(9);
    scene->EventUserEnter(-1);
}

TEST_F(TractorTable, ScoresShowPlainBelowAMillion) {
    Build(kRazev3, 0);
    struct Case {
        long long score;
        std::string text;
    };
    // The limit of a million holds for positive scores: 999999 stays plain and 1000000 is
    // shortened, but -2000000 keeps its digits.
    for (const Case& c : {Case{999999, "999999"}, Case{1000000, TransformToWan(1000000)}, Case{-5, "-5"},
                          Case{-2000000, "-2000000"}}) {
        User(1).lScore = c.score;
        scene->EventUpdateUserScore(1);
        EXPECT_EQ(TextOf(Seat(1, "num_coin")), c.text) << c.score;
    }
}

TEST_F(TractorTable, FriendRoomsShowNoScores) {
    Build(kRazev4, 0, SERVER_RULE_FRIEND);
    for (int c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    // In a friend room the label holds the running total of the room, not the user's score, so a
    // score update changes nothing.
    EXPECT_EQ(TextOf(Seat(1, "num_coin")), "+0");
    scene->EventUpdateUserScore(1);
    EXPECT_EQ(TextOf(Seat(1, "num_coin")), "+0");
    Find("board_privateinfo")->setVisible(true);
    SetText("numRoundCur", "3");
    // One user leaving resets the room's round to 1 and closes its info board. His own seat goes
    // back to "0", while the other seats keep their running totals.
    scene->EventUserLeave(2);
    EXPECT_FALSE(Shown("board_privateinfo"));
    EXPECT_EQ(TextOf(Find("numRoundCur")), "1");
    EXPECT_EQ(TextOf(Seat(2, "num_coin")), "0");
    EXPECT_FALSE(Shown(Seat(2, "nick")));
    EXPECT_EQ(TextOf(Seat(1, "num_coin")), "+0");
    EXPECT_EQ(TextOf(Seat(3, "num_coin")), "+0");
}

TEST_F(TractorTable, AReadyDuringTheHandIsIgnored) {
    Build(kRiriDi, 0);
    scene->EventUserReady(1, true);
    EXPECT_TRUE(Shown(Seat(1, "icon_ready")));
    // Hidden by hand, so that the icon could show again if the ready during the hand were taken.
    Seat(1, "icon_ready")->setVisible(false);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    scene->EventUserReady(1, true);
    EXPECT_FALSE(Shown(Seat(1, "icon_ready")));
    // The own ready would lead to phase 1; during the hand the phase must stay at 2.
    scene->EventUserReady(0, true);
    EXPECT_EQ(scene->GetPhase(), 2);
}

TEST_F(TractorTable, HeadsInviteToEmptySeatsAndShowUsers) {
    Build(kRazev4, 1, 0, false);
    // The copy brings along the id and the chair of user 1, so both have to be set before the head
    // at view 2 can lead to chair 3.
    User(3) = User(1);
    User(3).dwUserID = 1003;
    User(3).wChairID = 3;
    // View 2 is chair 3 (taken), view 1 chair 2 (empty).
    ASSERT_TRUE(gxtest::tapNode(Seat(2, "btn_head")));
    ASSERT_TRUE(gxtest::tapNode(Seat(1, "btn_head")));
    EXPECT_EQ(frame.userInfos, (std::vector<uint16_t>{3}));
    // The second number is the chair behind the tapped view: with own chair 1, view 1 is chair 2.
    EXPECT_EQ(frame.invitations, (std::vector<std::pair<uint16_t, uint16_t>>{{7, 2}}));
}

TEST_F(TractorTable, TheTableButtonsSendTheirMessages) {
    Build(kRazev4, 0);
    ClearSounds();
    Find("btn_ready")->setVisible(true);
    ASSERT_TRUE(gxtest::tapNode(Find("btn_ready")));
    EXPECT_EQ(frame.readies, 1);
    EXPECT_TRUE(Played("sound/common/buttonEffect.mp3"));
    Find("Panel_Trustee")->setVisible(true);
    ASSERT_TRUE(gxtest::tapNode(Find("Panel_Trustee")));
    // The tap asks to end the trustee with one byte of 0; the cover stays up until the server
    // confirms.
    EXPECT_EQ(frame.of(50), (std::vector<qmtest::SentMessage>{{200, 50, {0}}}));
    EXPECT_TRUE(Shown("Panel_Trustee")) << "the server's trustee message hides the cover";
    scene->OnQuitBtnClick();
    EXPECT_EQ(frame.exits, (std::vector<bool>{false}));
}

TEST_F(TractorTable, TheBiddingClockRunsOnTheCallingSeat) {
    Build(kRazev4, 0);
    // The second value, 20, is the full length of the bidding clock, against which the ring is
    // measured.
    ASSERT_TRUE(Feed(100, srv::modeConfig(15, 20, 60, 60, 15, 15)));
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 7, 2, 80, 150)));
    gx::Node* head = Seat(2, "img_head");
    EXPECT_TRUE(scene->ClockRunning(1));
    // The ring has no name to look for, so it is found by its type below the head picture.
    gx::ProgressTimer* ring = nullptr;
    for (gx::Node* child : head->getChildren())
        if (auto* r = dynamic_cast<gx::ProgressTimer*>(child)) ring = r;
    ASSERT_NE(ring, nullptr);
    // A turn that starts with 7 of 20 seconds left opens the ring at 35 percent, not at the full
    // circle.
    EXPECT_FLOAT_EQ(ring->getPercentage(), 7.f / 20.f * 100.f);
    EXPECT_EQ(ring->getSprite()->getTexturePath(), "Game/RazevUrud_HW/board_timer1.png");
    EXPECT_TRUE(Shown(Seat(2, "bg_timer")));
    EXPECT_EQ(TextOf(Seat(2, "num_timer")), "7");
    stage.advance(1.01);
    EXPECT_EQ(TextOf(Seat(2, "num_timer")), "6");
    stage.advance(1.0);
    EXPECT_EQ(TextOf(Seat(2, "num_timer")), "5");
    // The ring changes its picture as the number reaches 5.
    EXPECT_EQ(ring->getSprite()->getTexturePath(), "Game/RazevUrud_HW/board_timer2.png");
    // The next turn moves the clock to its seat.
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 3, 3, 90, 150)));
    EXPECT_FALSE(Shown(Seat(2, "bg_timer")));
    EXPECT_TRUE(Shown(Seat(3, "bg_timer")));
    // The 3 s turn shows 0 after the third tick and closes on the fourth.
    stage.advance(3.01);
    EXPECT_EQ(TextOf(Seat(3, "num_timer")), "0");
    EXPECT_TRUE(scene->ClockRunning(1));
    stage.advance(1.0);
    EXPECT_FALSE(scene->ClockRunning(1)) << "closed on the tick after 0 is shown";
    EXPECT_FALSE(Shown(Seat(3, "bg_timer")));
    EXPECT_TRUE(frame.sent.empty()) << "the server decides when the time runs out";
}

TEST_F(TractorTable, TheOwnTurnOffersTheBidsInItsRange) {
    struct Case {
        Game game;
        int step;
    };
    // The tables differ in their bid step. Two steps above 80 make the highest bid 100 for the
    // first and 90 for the second.
    for (const Case& c : {Case{kRazev4, 10}, Case{kRiriDi, 5}}) {
        SCOPED_TRACE(c.game.name);
        Build(c.game, 1);
        ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 1, 80, 80 + 2 * c.step)));
        EXPECT_EQ(scene->GetPhase(), 3);
        EXPECT_TRUE(Shown("call_btns"));
        EXPECT_FALSE(Shown("hint_waitcall"));
        gx::Node* number = Find("board_callscore", "num_score");
        EXPECT_EQ(TextOf(number), "80");
        // Already at the lowest bid, so the tap must leave the number at 80.
        ASSERT_TRUE(gxtest::tapNode(Find("btn_reduce")));
        EXPECT_EQ(TextOf(number), "80");
        // The third tap would pass the highest bid and has to stop there.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(gxtest::tapNode(Find("btn_add")));
        EXPECT_EQ(TextOf(number), std::to_string(80 + 2 * c.step));
        ASSERT_TRUE(gxtest::tapNode(Find("btn_reduce")));
        EXPECT_EQ(scene->GetCurrentScore(), 80 + c.step);
        ASSERT_TRUE(gxtest::tapNode(Find("btn_call")));
        ASSERT_TRUE(gxtest::tapNode(Find("btn_nocall")));
        // The bid, 90 or 85, fits in the lowest of the four bytes sent; a pass sends four zeros.
        const uint8_t bid = static_cast<uint8_t>(80 + c.step);
        EXPECT_EQ(frame.of(10),
                  (std::vector<qmtest::SentMessage>{{200, 10, {bid, 0, 0, 0}}, {200, 10, {0, 0, 0, 0}}}));
        EXPECT_TRUE(Shown("call_btns")) << "the server's bid message hides the buttons";
        ASSERT_TRUE(Feed(103, srv::callScoreInfo(1, 0)));
        EXPECT_FALSE(Shown("call_btns"));
        EXPECT_TRUE(Shown("hint_nocall0"));
        // The frame is shared by both passes, and the next one compares the whole list of its
        // messages.
        frame.sent.clear();
        scene->removeFromParent();
    }
}

TEST_F(TractorTable, OtherTurnsShowTheWaitingHintAndTheBids) {
    Build(kRazev3, 0);
    frame.lookon = true;
    // Chair 2 is asked, so neither the own seat nor the looker gets buttons.
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 2, 80, 150)));
    EXPECT_TRUE(Shown("hint_waitcall"));
    EXPECT_FALSE(Shown("call_btns"));
    ASSERT_TRUE(Feed(103, srv::callScoreInfo(2, 95)));
    EXPECT_TRUE(Shown("hint_callscore2"));
    EXPECT_EQ(TextOf(Find("hint_callscore2", "num_score")), "95");
    EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "95");
    // A pass comes as a bid of 0: it replaces the bid shown at the seat but not the one in the
    // info board.
    ASSERT_TRUE(Feed(103, srv::callScoreInfo(2, 0)));
    EXPECT_TRUE(Shown("hint_nocall2"));
    EXPECT_FALSE(Shown("hint_callscore2"));
    EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "95") << "a pass leaves the latest bid";
    EXPECT_EQ(scene->GetLatestBid(), 0) << "only the three-deck table keeps it";
}

TEST_F(TractorTable, ShortOrStrayBiddingRecordsChangeNothing) {
    Build(kRiriDi, 0);
    // Here a record that is too short counts as handled, so Feed returns true; the unchanged phase
    // shows that its content was dropped.
    EXPECT_TRUE(Feed(102, Cut(srv::callScoreNotify(Shape(), 15, 0, 80, 150), 16)));
    EXPECT_EQ(scene->GetPhase(), 0);
    // A caller off the table still opens the bidding, with nobody asked and no clock.
    EXPECT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 3, 80, 150)));
    EXPECT_EQ(scene->GetPhase(), 3);
    EXPECT_EQ(scene->GetCallChair(), -1);
    EXPECT_FALSE(Shown("call_btns"));
    EXPECT_FALSE(scene->ClockRunning(1));
    ClearSounds();
    EXPECT_TRUE(Feed(103, Cut(srv::callScoreInfo(1, 90), 7)));
    // Chair 3 does not exist at this table of three, so its bid makes no sound and leaves the
    // number at "0".
    EXPECT_TRUE(Feed(103, srv::callScoreInfo(3, 90)));
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "0");
}

TEST_F(TractorTable, TheThreeDeckTurnCanForbidThePass) {
    Build(kRiriDi, 0);
    // The last value forbids the pass. The second notice carries 0 and must enable the button
    // again, as it keeps its state between turns.
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150, 1)));
    EXPECT_FALSE(Enabled(Find("btn_nocall")));
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150, 0)));
    EXPECT_TRUE(Enabled(Find("btn_nocall")));
    ASSERT_TRUE(Feed(103, srv::callScoreInfo(0, 85)));
    EXPECT_EQ(scene->GetLatestBid(), 85);
}

TEST_F(TractorTable, EachBidHasItsVoice) {
    struct Case {
        Game game;
        uint16_t chair;
        int score;
        std::vector<std::string> allowed;
    };
    // The voice folder follows the user at the chair, female for chair 1 and male for chairs 0 and
    // 2 in these cases.
    const std::vector<Case> cases = {
        {kRazev4,
         1,
         90,
         {"Game/RazevUrud_HW/Female/callscore90.mp3", "Game/RazevUrud_HW/Female/callscoreMe.mp3"}},
        {kRazev4, 2, 0, {"Game/RazevUrud_HW/Male/callscore0.mp3", "Game/RazevUrud_HW/Common/callscore0.mp3"}},
        {kRiriDi, 0, 0, {"Game/RiriDi_HW/Sound/Male/callscore0.mp3"}},
        {kRiriDi,
         1,
         85,
         {"Game/RiriDi_HW/Sound/Female/callscore85.mp3", "Game/RiriDi_HW/Sound/Female/callscoreMe.mp3"}},
    };
    for (const Case& c : cases) {
        Build(c.game, 0);
        std::set<std::string> heard;
        // Where two voices are possible, one is picked for each bid. The sets must match exactly,
        // so 60 bids give both a chance to be heard and would also reveal a sound that is not in
        // the list.
        for (int i = 0; i < 60; ++i) {
            ClearSounds();
            ASSERT_TRUE(Feed(103, srv::callScoreInfo(c.chair, c.score)));
            // One sound per bid, not both voices at once.
            ASSERT_EQ(Effects().size(), 1u);
            heard.insert(Effects()[0]);
        }
        EXPECT_EQ(heard, std::set<std::string>(c.allowed.begin(), c.allowed.end()))
            << c.game.name << " " << c.score;
        scene->removeFromParent();
    }
}

} // namespace
} // namespace tractortest
