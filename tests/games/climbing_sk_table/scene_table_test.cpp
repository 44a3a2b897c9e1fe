// The SK table's skeleton: the town from the channel, the layout build, users, the table buttons and the
// friend-room board.
#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

// TownOf is asked with 300000 plus the channel, while Build scripts the host with 200000 plus the
// channel. Both lead to the same town, so the remainder decides and not the whole id: 300017 and
// 200017 are both town 5.
TEST_F(SKTable, TheChannelPicksTheTownAndItsFolder) {
    struct Case {
        int channel;
        int town;
        const char* folder;
    };
    // The last two rows, 12 and 0, are not among the five towns' remainders. They land on town 2
    // with its folder, as 15 does, so such an id still gets a table.
    const Case cases[] = {{11, 1, "Game/QuZhou_SK/"},    {16, 3, "Game/LiShui_SK/"},
                          {17, 5, "Game/LongYou_SK/"},   {19, 4, "Game/XinChang_SK/"},
                          {15, 2, "Game/ShengZhou_SK/"}, {12, 2, "Game/ShengZhou_SK/"},
                          {0, 2, "Game/ShengZhou_SK/"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SKScene::TownOf(300000 + c.channel).town, c.town) << c.channel;
        EXPECT_STREQ(SKScene::TownOf(300000 + c.channel).folder, c.folder) << c.channel;
    }
    Build(kLongYou);
    EXPECT_EQ(scene->GetTownCode(), 5);
    EXPECT_EQ(scene->GetFolder(), "Game/LongYou_SK/");
}

// Build seats the own user with US_READY unless told otherwise, so this is the state right after
// sitting down ready: panels of a running game hidden, four named players and no score taken yet.
TEST_F(SKTable, EveryTownBuildsItsTableUnderTheFrame) {
    for (int channel : {kQuZhou, kShengZhou, kLiShui, kLongYou, kXinChang}) {
        Build(channel);
        ASSERT_NE(scene->GetRoot(), nullptr) << channel;
        EXPECT_EQ(frame.commParent, scene->GetRoot());
        EXPECT_EQ(frame.commAnchor, Find("Panel_Bg"));
        for (const char* name :
             {"board_dispatch", "Btns_CardShot", "Btns_CardSort", "nodeTurnScore", "Panel_Trustee",
              "Panel_NoBomb", "Panel_Result1", "Panel_Result2", "layer_recorder"})
            EXPECT_FALSE(Shown(name)) << name;
        EXPECT_FALSE(Shown("btn_ready")) << "I sit down ready";
        EXPECT_EQ(TextOf("num_win"), "1");
        EXPECT_EQ(TextOf("num_cont"), "0");
        EXPECT_EQ(scene->GetLogic(), nullptr);
        EXPECT_EQ(scene->GetSortOrder(), 2);
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(Visible(Player(s, "nick"))) << s;
            // Seats are counted from the own chair, which is seat 0, and Chair turns a seat back
            // into the server's chair. The nick must follow the chair, not the panel number.
            EXPECT_EQ(TextOf(Player(s, "nick")), "player" + std::to_string(Chair(s)));
            EXPECT_FALSE(Visible(Player(s, "score_get")));
        }
        scene->removeFromParent();
    }
}

TEST_F(SKTable, MyEntryStartsTheReadyClockUnlessIAmReady) {
    Build(kLiShui, 1, US_SIT);
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_TRUE(Visible(Player(0, "bg_timer")));
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "15");
    // The clock starts at 15, so three whole seconds leave 12. The extra 0.05 puts the reading
    // just past a tick instead of on its edge. The 13 seconds that follow make 16.05 in all, past
    // the end of the clock.
    stage.advance(3.05);
    EXPECT_EQ(scene->GetReadySeconds(), 12);
    // The clock that runs out takes me off the table.
    stage.advance(13.0);
    EXPECT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(Visible(Player(0, "bg_timer")));

    // A clock closed by my ready starts over at the next sitting down instead of ending at once.
    Build(kLiShui, 1, US_SIT);
    scene->EventUserReady(1, true);
    EXPECT_EQ(scene->GetReadySeconds(), 0);
    // Entering again must restart the full 15 seconds: 2.05 seconds later 13 are left. Had the
    // count stayed at the 0 left by the ready event, the player would be sent out at once. Build
    // replaced the recording frame, so the exit recorded earlier is not counted here.
    scene->EventUserEnter(1);
    stage.advance(2.05);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(scene->GetReadySeconds(), 13);

    Build(kLiShui, 1, US_READY);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseReady);
    EXPECT_TRUE(Visible(Player(0, "icon_ready")));
}

// The same event for the own chair is sent twice, once at a free table and once after a bomb score
// has put the table into a game. In the second case the button and the phase must stay as they
// were.
TEST_F(SKTable, ReadyEventsCountOnlyOutsideAGame) {
    Build(kLiShui, 0, US_SIT);
    scene->EventUserReady(2, true);
    EXPECT_TRUE(Visible(Player(2, "icon_ready")));
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseReady);
    EXPECT_FALSE(Visible(Player(0, "bg_timer")));

    Build(kLiShui, 0, US_SIT);
    ASSERT_TRUE(Feed(115, srv::bombScore(1, 1, 0))); // the game runs
    scene->EventUserReady(0, true);
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_NE(scene->GetPhase(), sk::kPhaseReady);
}

// In a friend room the coin label holds a signed score, so it starts as "+0". When chair 1 leaves,
// his label becomes a plain "0" while the three others read "+0".
TEST_F(SKTable, LeavingClearsTheSeatAndInAFriendRoomEveryCoin) {
    Build(kLiShui, 0, US_PLAYING, {}, SERVER_RULE_FRIEND);
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "+0");
    scene->EventUserLeave(1);
    EXPECT_FALSE(Visible(Player(1, "nick")));
    EXPECT_EQ(Picture(Player(1, "img_head")), "Game/LiShui_SK/res/img_head.png");
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(TextOf(Player(s, "num_coin")), s == 1 ? "0" : "+0") << s;

    Build(kLiShui);
    // Outside a friend room a leaving player must not touch his neighbours' labels: seat 1 still
    // shows 101 after chair 2 has gone.
    scene->EventUserLeave(2);
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "101");
    scene->EventUserLeave(-1); // no seat: nothing
}

TEST_F(SKTable, ScoresShowInFullBelowAMillion) {
    Build(kLiShui);
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    // The score is changed in the global user map, under id 1000 plus the chair, and the event
    // carries just the chair. The label must therefore be read anew from the map on each event.
    g.m_RoomUserMap[1002].lScore = -25;
    scene->EventUpdateUserScore(2);
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "-25");
    g.m_RoomUserMap[1002].lScore = 999999;
    scene->EventUpdateUserScore(2);
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "999999");
}

TEST_F(SKTable, AChairSwapMovesBothPanelsOnlyForTwoRealSeats) {
    Build();
    const gx::Vec2 one = Find("Player1")->getPosition();
    const gx::Vec2 three = Find("Player3")->getPosition();
    // A swap of a chair with itself and a swap with chair -1 are both ignored. The 1.2 seconds
    // give a wrongly started move time to show before the position is compared.
    scene->EventSwitchUserChair(2, 2);
    scene->EventSwitchUserChair(-1, 3);
    stage.advance(1.2);
    EXPECT_EQ(Find("Player3")->getPosition(), three);
    scene->EventSwitchUserChair(1, 3);
    stage.advance(1.2);
    EXPECT_EQ(Find("Player1")->getPosition(), three);
    EXPECT_EQ(Find("Player3")->getPosition(), one);
    // The lead puts them back.
    ASSERT_TRUE(Feed(102, srv::beginOutCard(1, 15)));
    EXPECT_EQ(Find("Player1")->getPosition(), one);
    EXPECT_EQ(Find("Player3")->getPosition(), three);
}

// With the own user at chair 1, seat 2 is chair (1 + 2) % 4 = 3 and seat 1 is chair 2. An empty
// chair's head button asks for an invitation with table and chair, a taken one opens the user's
// information.
TEST_F(SKTable, HeadButtonsInviteToEmptyChairsAndShowUsers) {
    Build(kLiShui, 1, US_PLAYING, {3});
    Tap("Player2", "btn_head"); // chair 3, empty
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0], std::make_pair(kTable, uint16_t(3)));
    Tap("Player1", "btn_head"); // chair 2
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], 2);
}

TEST_F(SKTable, FrameAnchorsFollowTheLayout) {
    Build(kLiShui, 2);
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.0f));
    EXPECT_EQ(scene->GetVoiceBtnPos(), Find("Panel_Bg", "btn_voice")->getPosition());
    gx::Vec2 bubble;
    EXPECT_TRUE(scene->GetBubblePosition(3, bubble)); // seat 1, on the right edge
    EXPECT_EQ(bubble, Find("chat_msg1")->getPosition());
    // Chair 0 is seat 2 for a player at chair 2. The result false tells the side of the bubble,
    // not a failure: the position is filled in all the same.
    EXPECT_FALSE(scene->GetBubblePosition(0, bubble));
    EXPECT_EQ(bubble, Find("chat_msg2")->getPosition());
    float x = -1, y = -1;
    // Chair 9 does not exist, so the outputs must keep what the caller put there; the -1 makes a
    // stray write visible.
    scene->GetUserPositionInGame(9, x, y);
    EXPECT_EQ(x, -1);
    scene->GetUserPositionInGame(2, x, y);
    EXPECT_NE(x, -1);
    EXPECT_EQ(scene->GetMeChairId(), 2);
}

TEST_F(SKTable, TheFriendRoomRuleIsSentAndShown) {
    struct Case {
        uint32_t time, rule;
        int seconds, shownRule;
    };
    // The time codes 1, 2 and 3 stand for 30, 60 and 120 seconds, and the unknown 7 falls back to
    // 15. Rule 1 is shown as 1, while 0 and the unknown 5 are shown as 0.
    for (const Case& c : {Case{1, 1, 30, 1}, Case{2, 0, 60, 0}, Case{3, 1, 120, 1}, Case{7, 5, 15, 0}}) {
        Build(kLiShui, 0, US_PLAYING, {}, SERVER_RULE_FRIEND);
        const uint32_t model[10] = {c.time, c.rule};
        scene->EventCreateFriendRoomSuccess(model);
        const auto sent = Sent(300);
        ASSERT_EQ(sent.size(), 1u);
        // The request carries the raw codes, not the seconds: the first two words of the model,
        // four bytes each with the low byte first. For the last case that is 7, 0, 0, 0, 5, 0, 0,
        // 0, although the table shows 15 and 0.
        EXPECT_EQ(sent[0].data, Bytes({uint8_t(c.time), 0, 0, 0, uint8_t(c.rule), 0, 0, 0}));
        EXPECT_EQ(scene->GetOutCardTime(), c.seconds);
        EXPECT_EQ(scene->GetOutCardRule(), c.shownRule);
        EXPECT_EQ(TextOf("board_curscore", "Text_OutCardTime"), std::to_string(c.seconds) + "s");
        EXPECT_EQ(Shown("board_curscore", "Text_OutCardRule1"), c.shownRule == 1);
        EXPECT_EQ(Shown("board_curscore", "Text_OutCardRule0"), c.shownRule == 0);
        frame.sent.clear();
    }
    // Outside a friend room nothing goes out.
    Build(kLiShui);
    const uint32_t model[10] = {1, 1};
    scene->EventCreateFriendRoomSuccess(model);
    EXPECT_TRUE(Sent(300).empty());
}

TEST_F(SKTable, TheRoundCounterNeverPassesTheTotal) {
    Build(kShengZhou, 0, US_PLAYING, {}, SERVER_RULE_FRIEND);
    CMD_GF_CustomRuleResult r = {};
    // All rounds are already played, the one case where counting the round to come would give 9 of
    // 8. The text must hold an 8 and no 9.
    r.nPlayedRounds = 8;
    r.nTotalRounds = 8;
    scene->UpdateFriendRoomCustomRule(&r);
    EXPECT_EQ(scene->GetRoundsPlayed(), 8);
    // Towns 2 and 4 keep the texts straight on the card boards.
    gx::Node* jushu = Find("Panel_CardBoards")->getChildByName("Text_JuShu");
    ASSERT_NE(jushu, nullptr);
    EXPECT_TRUE(jushu->isVisible());
    const std::string text = TextOf(jushu);
    EXPECT_NE(text.find('8'), std::string::npos) << text;
    EXPECT_EQ(text.find('9'), std::string::npos) << text;
}

TEST_F(SKTable, ARuleFromTheServerIsKept) {
    Build();
    // Here the time comes as seconds, not as a code as in the rule the room's creator sends. A
    // later free snapshot overrides both values, so the last word from the server counts.
    ASSERT_TRUE(Feed(300, srv::privateRule(60, 1)));
    EXPECT_EQ(scene->GetOutCardTime(), 60);
    EXPECT_EQ(scene->GetOutCardRule(), 1);
    EXPECT_TRUE(Restore(0, srv::statusFree(30, 0)));
    EXPECT_EQ(scene->GetOutCardTime(), 30);
    EXPECT_EQ(scene->GetOutCardRule(), 0);
}

} // namespace
} // namespace sktest
