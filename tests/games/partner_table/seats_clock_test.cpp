// Users on the seats, the ready button, the single seat clock and its zero actions, the score-card panel,
// look-on and the points the frame asks for.
#include "core/util/text_util.h"
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

// The own chair is 1, so chair 2 appears at view seat 2 - 1 = 1. The event takes a chair, the seat
// lookups take a view seat.
TEST_F(PartnerTable, EnteringUserIsShownAndItsInformationAsked) {
    Build(kRereZa, 1);
    Seat(2, US_READY, 1234567);
    scene->EventUserEnter(2);
    EXPECT_TRUE(Shown(SeatPart(1, "User_Name")));
    EXPECT_EQ(TextOf(SeatPart(1, "User_Name")), "player2");
    // The coin text is the score passed through TransformToWan, so the expectation uses the same
    // function instead of a fixed string.
    EXPECT_EQ(TextOf(SeatPart(1, "Text_Coin")), TransformToWan(1234567));
    EXPECT_TRUE(Shown(SeatPart(1, "UserReady")));
    EXPECT_TRUE(Shown(SeatPart(1, "Image_AddFriend")));
    // The request carries the chair, not the view seat, as two bytes with the low one first: chair
    // 2 becomes {2, 0}.
    ASSERT_EQ(frame.of(206).size(), 1u);
    EXPECT_EQ(frame.of(206)[0].data, (Bytes{2, 0}));

    // The own seated user gets the Ready button; a looker never does.
    scene->EventUserEnter(1);
    EXPECT_TRUE(Shown("Ready_button"));
    // Hidden by hand, because the button is still up from the step before and the looker check
    // would otherwise see that old state.
    Find("Ready_button")->setVisible(false);
    frame.lookon = true;
    scene->EventUserEnter(1);
    EXPECT_FALSE(Shown("Ready_button"));

    // Chairs without a user or outside the table change nothing and ask nothing.
    frame.sent.clear();
    // Chair 3 belongs to the table but is empty, while 4 and -1 lie just outside 0 to 3.
    Unseat(3);
    scene->EventUserEnter(3);
    scene->EventUserEnter(4);
    scene->EventUserEnter(-1);
    EXPECT_TRUE(frame.sent.empty());
}

// Under the friend rule the coin text is 0 whatever score the user has. The score update is a
// separate path to the same label and has to respect the rule too.
TEST_F(PartnerTable, FriendRoomSeatsShowZeroCoinsAndKeepThemOnScoreUpdates) {
    Build(kRereZa, 0, SERVER_RULE_FRIEND);
    scene->EventUserEnter(1);
    EXPECT_EQ(TextOf(SeatPart(1, "Text_Coin")), "0");
    scene->EventUpdateUserScore(1);
    EXPECT_EQ(TextOf(SeatPart(1, "Text_Coin")), "0");
}

// The seat node itself stays visible; the name and coin texts are emptied and the marks on it
// hidden.
TEST_F(PartnerTable, LeavingUserEmptiesTheHead) {
    Build(kRirOdaz);
    scene->EventUserEnter(3);
    // Switched on by hand, so that finding it hidden afterwards can only come from the leave
    // event.
    SeatPart(3, "UserFlag")->setVisible(true);
    scene->EventUserLeave(3);
    EXPECT_TRUE(Shown(SeatNode(3)));
    EXPECT_EQ(TextOf(SeatPart(3, "User_Name")), "");
    EXPECT_EQ(TextOf(SeatPart(3, "Text_Coin")), "");
    EXPECT_FALSE(Shown(SeatPart(3, "Image_AddFriend")));
    EXPECT_FALSE(Shown(SeatPart(3, "UserFlag")));
}

// The refresh walks the chairs from 0 and ends at the first one without a user. Seats behind a gap
// therefore keep their old texts.
TEST_F(PartnerTable, SeatRefreshStopsAtTheFirstEmptyChair) {
    Build(kRereZa);
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    // Both scores are changed behind the scene's back, so a label shows a new number only if the
    // refresh reached its seat. Chair 0 goes to 11, while chair 3, behind the gap at 1, stays at
    // 400 instead of 44.
    CGlobalUnits::getInstance()->m_RoomUserMap[1000].lScore = 11;
    CGlobalUnits::getInstance()->m_RoomUserMap[1003].lScore = 44;
    Unseat(1);
    scene->EventSwitchUserChair(0, 1);
    EXPECT_EQ(TextOf(SeatPart(0, "Text_Coin")), "11");
    EXPECT_EQ(TextOf(SeatPart(3, "Text_Coin")), "400");
}

// Whether the result panel closes depends on the game, but the button, the clock and the ready
// mark behave alike in all the cases.
TEST_F(PartnerTable, OwnReadyHidesTheResultPanelAsEachGameDoes) {
    struct Case {
        Game game;
        bool looker;
        bool endPanelHidden;
    };
    // RereZa and RirOdaz close the panel on the own ready, VOV and RerUdo leave it open. The last
    // row shows that in VOV a looker's panel closes although a player's stays.
    const Case cases[] = {{kRereZa, false, true},
                          {kRirOdaz, false, true},
                          {kVOV, false, false},
                          {kRerUdo, false, false},
                          {kVOV, true, true}};
    for (const Case& c : cases) {
        Build(c.game);
        frame.lookon = c.looker;
        // Panel, button and ready clock are all put up first, so that each later absence is the
        // work of the ready event.
        Find("GameEndScore")->setVisible(true);
        Find("Ready_button")->setVisible(true);
        scene->SetGameClock(0, PartnerTableScene::CLOCK_READY, 10);
        scene->EventUserReady(0, true);
        EXPECT_EQ(!Shown("GameEndScore"), c.endPanelHidden) << c.game.name;
        EXPECT_FALSE(Shown("Ready_button"));
        EXPECT_EQ(scene->GetClockNode(), nullptr);
        EXPECT_TRUE(Shown(SeatPart(0, "UserReady")));
        scene->EventUserReady(0, false);
        EXPECT_FALSE(Shown(SeatPart(0, "UserReady")));
        scene->removeFromParent();
    }
}

// A score of 0 stops the tap without any reaction. VOV and RerUdo also ask for ten times the cell
// score, and falling short of that makes the user leave.
TEST_F(PartnerTable, ReadyNeedsAPositiveScoreAndInTwoGamesTenCellScores) {
    struct Case {
        Game game;
        int64_t score;
        bool sendsReady;
        bool leaves;
    };
    // The cell score is 1, so the second limit is 10: in VOV a score of 9 leaves and 10 sends
    // ready, while in RereZa a score of 1 is already enough.
    const Case cases[] = {
        {kRereZa, 0, false, false}, {kRereZa, 1, true, false},  {kRirOdaz, 1, true, false},
        {kVOV, 0, false, false},    {kVOV, 9, false, true},     {kVOV, 10, true, false},
        {kRerUdo, 9, false, true},  {kRerUdo, 10, true, false},
    };
    for (const Case& c : cases) {
        Build(c.game);
        Me().lScore = c.score;
        Tap("Ready_button");
        // Counts only empty messages with main 100 and sub 2, as other messages may be in the
        // list; each match adds 1.
        size_t readies = 0;
        for (const auto& m : frame.sent)
            readies += m.main == 100 && m.sub == 2 && m.data.empty();
        EXPECT_EQ(readies, c.sendsReady ? 1u : 0u) << c.game.name << " " << c.score;
        EXPECT_EQ(frame.exits.size(), c.leaves ? 1u : 0u) << c.game.name << " " << c.score;
        // The frame outlives the scene, so its lists have to be emptied or the next case would
        // count this one's entries.
        frame.sent.clear();
        frame.exits.clear();
        scene->removeFromParent();
    }
}

// Each tap has one reason to be ignored: first the user is ready, then the user is back to sitting
// but looking on. The single check at the end covers both.
TEST_F(PartnerTable, ReadyDoesNothingForAReadyUserOrALooker) {
    Build(kRereZa);
    Me().cbUserStatus = US_READY;
    Tap("Ready_button");
    Me().cbUserStatus = US_SIT;
    frame.lookon = true;
    Tap("Ready_button");
    EXPECT_TRUE(frame.sent.empty());
}

// --- The seat clock ------------------------------------------------------------------------------------

TEST_F(PartnerTable, ClockForAChairWithoutSeatStoresItButShowsNothing) {
    // With four chairs, 7 has no seat. Chair and seconds are stored all the same, but no node is
    // made and nothing counts down, so the 12 is unchanged three seconds later.
    Build(kRereZa);
    scene->SetGameClock(7, PartnerTableScene::CLOCK_OUT_CARD, 12);
    EXPECT_EQ(scene->GetClockChair(), 7);
    EXPECT_EQ(scene->GetClockSeconds(), 12);
    EXPECT_EQ(scene->GetClockNode(), nullptr);
    stage.advance(3.0);
    EXPECT_EQ(scene->GetClockSeconds(), 12);
    // 0xFFFF is dropped before anything is stored, so the clock chair remains 7 from the call
    // before.
    scene->SetGameClock(0xFFFF, PartnerTableScene::CLOCK_OUT_CARD, 5);
    EXPECT_EQ(scene->GetClockChair(), 7);
}

// The first clock belongs to another player and stays silent, the second to the own chair 1 and
// ticks.
TEST_F(PartnerTable, ClockCountsDownUnderTheSeatAndTicksOnlyOnTheOwnSeat) {
    Build(kRereZa, 1);
    scene->SetGameClock(2, PartnerTableScene::CLOCK_OUT_CARD, 4);
    gx::ProgressTimer* clock = scene->GetClockNode();
    ASSERT_NE(clock, nullptr);
    // Chair 2 is view seat 1 for the own chair 1, so the clock hangs in that seat's UserInfoBk.
    // Its tag holds the kind of clock.
    EXPECT_EQ(clock->getParent(), SeatPart(1, "UserInfoBk"));
    EXPECT_EQ(clock->getTag(), PartnerTableScene::CLOCK_OUT_CARD);
    EXPECT_EQ(clock->getSprite()->getTexturePath(), "Game/RereZa_DodeDa/res/User_Time.png");
    // Six seconds on a clock of four: the count must stop at 0 and not go negative.
    stage.advance(6.0);
    EXPECT_EQ(scene->GetClockSeconds(), 0);
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/time.mp3"), 0);
    EXPECT_EQ(clock->getSprite()->getTexturePath(), "Game/RereZa_DodeDa/res/User_Time_Red.png");
    EXPECT_EQ(scene->GetClockNode(), clock) << "a play clock stays at zero";

    scene->SetGameClock(1, PartnerTableScene::CLOCK_OUT_CARD, 6);
    EXPECT_EQ(scene->GetClockNode()->getSprite()->getTexturePath(), "Game/RereZa_DodeDa/res/User_Time.png");
    // Ten seconds let the clock of six run out. The tick is heard three times, so it accompanies
    // only part of the count, and the total is not mixed with the silent clock before it.
    stage.advance(10.0);
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/time.mp3"), 3);
    scene->CloseAllClock();
    EXPECT_EQ(scene->GetClockNode(), nullptr);
}

// At zero the ready clock looks at the user's status: a user who is not ready leaves and the clock
// goes away, a ready one stays and so does the clock.
TEST_F(PartnerTable, ReadyClockSendsAnUnreadyUserAwayButKeepsAReadyOne) {
    for (const bool ready : {false, true}) {
        Build(kRereZa);
        if (ready) Me().cbUserStatus = US_READY;
        scene->SetGameClock(0, PartnerTableScene::CLOCK_READY, 2);
        stage.advance(4.5);
        EXPECT_EQ(frame.exits.size(), ready ? 0u : 1u);
        EXPECT_EQ(scene->GetClockNode() == nullptr, !ready);
        frame.exits.clear();
        scene->removeFromParent();
    }
}

TEST_F(PartnerTable, ResultCountDownShowsItsSecondsAndLeavesAtZero) {
    for (const Game& game : {kRereZa, kVOV}) {
        Build(game);
        // VOV counts down its result with a kind of its own, because CLOCK_END is a play clock
        // there. Using CLOCK_END for both would not make VOV leave.
        const int kind = game.kind == 15 ? RiviViro_VOVScene::CLOCK_VOV_END : PartnerTableScene::CLOCK_END;
        scene->SetGameClock(0, kind, 3);
        // A little over one second, so that the first tick has surely happened: 3 - 1 = 2. The
        // later three seconds bring the total to 4.05, past the zero.
        stage.advance(1.05);
        EXPECT_EQ(TextOf(Find("Text_EndTimer")), "2") << game.name;
        stage.advance(3.0);
        EXPECT_EQ(frame.exits.size(), 1u) << game.name;
        EXPECT_EQ(scene->GetClockNode(), nullptr);
        frame.exits.clear();
        scene->removeFromParent();
    }
    // RiviViro VOV's 60204 is a play clock.
    Build(kVOV);
    // The same kind that leaves the table in RereZa runs out here with no exit, and its node
    // remains.
    scene->SetGameClock(0, PartnerTableScene::CLOCK_END, 1);
    stage.advance(4.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_NE(scene->GetClockNode(), nullptr);
}

// There is one clock for the whole table, so setting it for chair 1 has to take the node off chair
// 0.
TEST_F(PartnerTable, NewClockReplacesTheOldOne) {
    Build(kRereZa);
    scene->SetGameClock(0, PartnerTableScene::CLOCK_OUT_CARD, 9);
    gx::Node* first = scene->GetClockNode();
    // Held by the test, since the scene drops this node on the next call and the parent check
    // would otherwise read freed memory. The release below gives the hold back.
    first->retain();
    scene->SetGameClock(1, PartnerTableScene::CLOCK_KOU_DI, 5);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_EQ(scene->GetClockNode()->getParent(), SeatPart(1, "UserInfoBk"));
    // Two ticks take 5 down to 3. The old clock's 9 must have no part in it.
    stage.advance(2.05);
    EXPECT_EQ(scene->GetClockSeconds(), 3);
}

// --- Buttons -------------------------------------------------------------------------------------------

TEST_F(PartnerTable, EndAndChangeTableButtons) {
    // Button_End leaves at once and passes false, without the confirmation that ExitPanel gives
    // during a round.
    Build(kRereZa);
    Tap("Button_End");
    ASSERT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(frame.exits[0]);

    scene->SetGameClock(0, PartnerTableScene::CLOCK_END, 9);
    Find("GameEndScore")->setVisible(true);
    Tap("Button_ChangeTable");
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    // Both numbers are 0xFFFF, so the request names no particular table or chair.
    EXPECT_EQ(frame.sitDowns[0], (std::pair<uint16_t, uint16_t>{0xFFFF, 0xFFFF}));
    EXPECT_EQ(scene->GetClockNode(), nullptr);
    EXPECT_FALSE(Shown("GameEndScore"));

    // A looker can leave but not change tables: the sit-down count stays at 1, while the exits go
    // from 1 to 2.
    frame.lookon = true;
    Tap("Button_ChangeTable");
    EXPECT_EQ(frame.sitDowns.size(), 1u);
    Tap("Button_End");
    EXPECT_EQ(frame.exits.size(), 2u);
}

// The message is a single byte of value 1. The scene also remembers the surrender, which
// GetSurrender() reports.
TEST_F(PartnerTable, SurrenderSendsOneByteAndHidesTheBuryPanel) {
    Build(kRereZa);
    // Both nodes are hidden between rounds, so they are shown first; otherwise the checks at the
    // end would pass without the tap doing anything.
    Find("Panel_KouDiCard")->setVisible(true);
    Find("Button_TouXiang")->setVisible(true);
    Tap("Button_TouXiang");
    ASSERT_EQ(frame.of(120).size(), 1u);
    EXPECT_EQ(frame.of(120)[0].data, (Bytes{1}));
    EXPECT_TRUE(scene->GetSurrender());
    EXPECT_FALSE(Shown("Panel_KouDiCard"));
    EXPECT_FALSE(Shown("Button_TouXiang"));
}

// Choosing one card takes the mark off the others, so after the tap on FindButton_3 just index 3
// shows Image_select.
TEST_F(PartnerTable, RirOdazCommandsPlayTheirEffectAndChooseAPartnerCard) {
    Build(kRirOdaz);
    gx::Audio::instance().clearJournal();
    Tap("FindButton_3");
    EXPECT_EQ(PlayedCount("Game/RirOdaz_DuZar/sound/buttonEffect.mp3"), 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Shown(Find(("FindButton_" + std::to_string(i)).c_str(), "Image_select")), i == 3) << i;
    // 255 matches none of the buttons, which clears every mark. FindButton_10 itself remains
    // visible.
    scene->SetButtonImage(255);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Shown(Find(("FindButton_" + std::to_string(i)).c_str(), "Image_select"))) << i;
    EXPECT_TRUE(Shown(Find("FindButton_10")));
}

// The button works as a switch for one shared panel, and it takes a view seat, whereas
// SetScoreCards takes a chair.
TEST_F(PartnerTable, ScoreButtonShowsAndHidesTheSeatScoreCards) {
    Build(kRereZa, 1);
    const uint8_t cards[] = {0x05, 0x1A, 0x2D};
    scene->SetScoreCards(3, cards, 3); // view seat 2
    auto* button = dynamic_cast<gx::ui::Widget*>(SeatPart(2, "Button_Score"));
    ASSERT_NE(button, nullptr);
    scene->onButtonUserScore(2);
    EXPECT_TRUE(Shown("Panel_UserScore"));
    EXPECT_EQ(scene->ScoreRow().GetCardCount(), 3);
    EXPECT_EQ(scene->ScoreRow().GetCards()[1], 0x1A);
    scene->onButtonUserScore(2);
    EXPECT_FALSE(Shown("Panel_UserScore"));
    // View seat 1 has no stored cards. The panel still opens, and its row has to be empty rather
    // than keep the three cards shown before.
    scene->onButtonUserScore(1);
    EXPECT_TRUE(Shown("Panel_UserScore"));
    EXPECT_EQ(scene->ScoreRow().GetCardCount(), 0);
    // The panel is open for view seat 1, and a tap on another seat closes it instead of switching
    // to that seat's cards.
    scene->onButtonUserScore(2);
    EXPECT_FALSE(Shown("Panel_UserScore"));

    frame.lookon = true;
    scene->onButtonUserScore(2);
    EXPECT_FALSE(Shown("Panel_UserScore"));
}

// Sixty cards are offered and 28 are kept, so the surplus is cut off. For chair 9 there is nowhere
// to store them, and the call has to return without writing.
TEST_F(PartnerTable, ScoreCardsNeverRunPastTheirSlots) {
    Build(kVOV);
    std::vector<uint8_t> many(60, 0x05);
    scene->SetScoreCards(0, many.data(), 60);
    scene->onButtonUserScore(0);
    EXPECT_EQ(scene->ScoreRow().GetCardCount(), 28);
    scene->SetScoreCards(9, many.data(), 3); // no such chair
}

// The last argument leaves the other chairs empty. A face with a user opens that user's
// information, an empty chair of the table sends an invitation, and chair 9 does neither.
TEST_F(PartnerTable, FaceTouchOpensUserInformationOrInvitation) {
    Build(kRereZa, 0, 0, false);
    scene->onButtonFace(0);
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], 0);
    scene->onButtonFace(2);
    ASSERT_EQ(frame.invitations.size(), 1u);
    // The pair is the table number, 7, followed by the chair.
    EXPECT_EQ(frame.invitations[0], (std::pair<uint16_t, uint16_t>{7, 2}));
    scene->onButtonFace(9);
    EXPECT_EQ(frame.invitations.size(), 1u);
}

// The flag follows each call in both directions. As no cards were dealt, turning it on must not
// make any appear in the hand.
TEST_F(PartnerTable, LookonStateShowsTheHandFaceUpOnlyWhenAllowed) {
    Build(kRereZa);
    scene->updateLookonState(false);
    EXPECT_FALSE(scene->GetAllowLookon());
    scene->updateLookonState(true);
    EXPECT_TRUE(scene->GetAllowLookon());
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
}

// --- Points the frame asks for -------------------------------------------------------------------------

TEST_F(PartnerTable, BubblePositionsFollowTheSeatSides) {
    // dx and dy are measured from the seat's own position, and mirrored is the return value, true
    // where the bubble opens to the left.
    struct Case {
        Game game;
        uint16_t view;
        float dx, dy;
        bool mirrored;
    };
    // The offsets differ by game even for the same side: view seat 3 gets (-80, 0) in RereZa,
    // (-120, -30) in RirOdaz and (-90, -35) in RerUdo.
    const Case cases[] = {
        {kRereZa, 0, 80, 0, false},     {kRereZa, 1, 80, 0, false},    {kRereZa, 2, -80, 0, true},
        {kRereZa, 3, -80, 0, true},     {kRirOdaz, 2, 80, -30, false}, {kRirOdaz, 3, -120, -30, true},
        {kRirOdaz, 4, -120, -30, true}, {kRerUdo, 1, 85, -15, false},  {kRerUdo, 2, -85, -15, true},
        {kRerUdo, 3, -90, -35, true},
    };
    for (const Case& c : cases) {
        Build(c.game);
        float x = 0, y = 0;
        scene->GetUserPositionInGame(c.view, x, y);
        // Starts at a point that is none of the expected ones, so a position left unwritten would
        // not pass.
        gx::Vec2 at(-1, -1);
        EXPECT_EQ(scene->GetBubblePosition(c.view, at), c.mirrored) << c.game.name << c.view;
        EXPECT_FLOAT_EQ(at.x, x + c.dx) << c.game.name << c.view;
        EXPECT_FLOAT_EQ(at.y, y + c.dy) << c.game.name << c.view;
        // For a view seat outside the table the point is left as it was, so a caller cannot rely
        // on it being set. GetUserPositionInGame differs: for 0xFFFF it does write, and gives 0.
        gx::Vec2 untouched(-1, -1);
        EXPECT_FALSE(scene->GetBubblePosition(9, untouched));
        EXPECT_EQ(untouched.x, -1);
        scene->GetUserPositionInGame(0xFFFF, x, y);
        EXPECT_EQ(x, 0);
        scene->removeFromParent();
    }
    Build(kVOV);
    // VOV takes the bubble points from the chat_msg nodes of its layout instead of adding offsets,
    // and mirrors view seats 3 and 4.
    for (uint16_t v = 0; v < 5; ++v) {
        gx::Vec2 at;
        EXPECT_EQ(scene->GetBubblePosition(v, at), v >= 3);
        EXPECT_EQ(at, Find("Panel_bk", ("chat_msg" + std::to_string(v)).c_str())->getPosition());
    }
    // Here a seat outside the table returns true, unlike in the other games, and again the point
    // is not written.
    gx::Vec2 untouched(-1, -1);
    EXPECT_TRUE(scene->GetBubblePosition(9, untouched));
    EXPECT_EQ(untouched.x, -1);
}

// RereZa answers with fixed points, whereas VOV reads its voice and lucky positions from layout
// nodes, so moving those nodes moves the buttons.
TEST_F(PartnerTable, FrameButtonPositions) {
    Build(kRereZa);
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1275, 350));
    EXPECT_EQ(scene->GetVoiceBtnPos(), gx::Vec2(1240, 270));
    EXPECT_EQ(scene->GetLuckyBtnPos(), gx::Vec2(1180, 695));
    scene->removeFromParent();
    Build(kVOV);
    EXPECT_EQ(scene->GetVoiceBtnPos(), Find("Panel_bk", "btn_voice")->getPosition());
    EXPECT_EQ(scene->GetLuckyBtnPos(), Find("Panel_bk", "btn_lucky")->getPosition());
}

TEST_F(PartnerTable, VoicesComeFromTheGameFolder) {
    Build(kRereZa);
    gx::Audio::instance().clearJournal();
    // The first argument picks the man's voice. The empty name that follows plays nothing, which
    // is why a single path is expected.
    scene->GamePlaySound(true, "zhu");
    scene->GamePlaySound(false, "");
    EXPECT_EQ(Effects(), (std::vector<std::string>{"Game/RereZa_DodeDa/sound/man/zhu.mp3"}));
    scene->removeFromParent();
    Build(kVOV);
    // The folder is drawn from a generator seeded with the wall clock as the engine tells it, so on
    // virtual time the same second gives the same voice.
    const struct {
        int64_t unixTime;
        const char* path;
    } draws[] = {
        {1700000000, "Game/RiviViro_VOV/sound/woman0/zhu.mp3"},
        {1700000002, "Game/RiviViro_VOV/sound/woman1/zhu.mp3"},
        {1700000004, "Game/RiviViro_VOV/sound/woman0/zhu.mp3"},
    };
    for (const auto& draw : draws) {
        // Set before the call, because the seed is taken from the clock when the sound is played.
        // The times two seconds apart give woman0, woman1 and woman0 again.
        stage.clock().setUnixTime(draw.unixTime);
        gx::Audio::instance().clearJournal();
        scene->GamePlaySound(false, "zhu");
        EXPECT_EQ(Effects(), std::vector<std::string>{draw.path}) << draw.unixTime;
    }
}

} // namespace
} // namespace partnertest
