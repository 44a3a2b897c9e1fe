// The 510K table as the frame sees it: the layout, building the table, seats and users, the frame's
// anchors, clocks on the virtual clock and looking on.
#include <gtest/gtest.h>

#include "engine/progress_timer.h"
#include "tests/games/climbing_510k_scene/k510_table.h"
#include "tests/support/layout_check.h"

namespace k510test {
namespace {

// No table is built here: the names go into one list and are checked against the layout in a
// single call. A name the table starts looking up belongs in this list too, or a layout without it
// would pass.
TEST(K510Layout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> names;
    for (const char* n : {"Panel_Bg/btn_voice",
                          "Panel_Bg/btn_lucky",
                          "Panel_CardBoards/nodeTurnScore/num_turnScore",
                          "Panel_CardBoards/board_dispatch",
                          "Panel_CardBoards/HandCards",
                          "Btns_CardShot/btn_out",
                          "Btns_CardShot/btn_pass",
                          "Btns_CardShot/btn_hint",
                          "Btns_CardSort/btn_sorttype",
                          "Btns_CardSort/btn_sortvalue",
                          "node_prybtns/btn_pry",
                          "node_prybtns/btn_nopry",
                          "node_lightplaybtns/btn_lightplay",
                          "node_lightplaybtns/btn_cancel",
                          "Panel_RobBanker/btn_lightcard",
                          "Panel_Players/btn_ready",
                          "board_gambleInfo/light_color",
                          "board_gambleInfo/light_num",
                          "board_gambleInfo/word_lightplay",
                          "board_gambleInfo/word_darkplay",
                          "board_gambleInfo/word_jokerL",
                          "board_gambleInfo/word_jokerS",
                          "board_gambleInfo/board_lightcard",
                          "board_gambleInfo/num_multiple",
                          "board_gambleInfo/num_firstscore0",
                          "board_gambleInfo/num_firstscore2",
                          "board_gambleInfo/nick_banker",
                          "board_gambleInfo/nick_dogleg",
                          "Panel_Players/btn_showpryedbombs",
                          "Panel_Trustee",
                          "Panel_Balance/btn_continue",
                          "Panel_Balance/btn_quit",
                          "Panel_Balance/btn_changetable",
                          "Panel_Balance/btn_share",
                          "Panel_Balance/count_down",
                          "Panel_Balance/num_basicscore",
                          "Panel_Balance/num_multiple",
                          "Panel_Balance/word_basescore",
                          "Panel_Balance/num_basescore",
                          "Panel_Balance/hint_wingroup",
                          "Panel_Balance/hint_gambletype",
                          "Panel_Balance/hint_lightplay",
                          "Panel_Balance/hint_darkplay",
                          "Panel_Balance/hint_bankrupt",
                          "Panel_Balance/word_banker",
                          "Panel_Balance/bankername",
                          "Panel_Balance/word_dogleg",
                          "Panel_Balance/doglegname",
                          "Panel_Balance/word_bankergroupscore",
                          "Panel_Balance/num_bankergroupscore",
                          "Panel_Balance/word_plyergroupscore",
                          "Panel_Balance/num_plyergroupscore",
                          "boardBalance2VS2/player0/icon_banker",
                          "boardBalance2VS2/player1/icon_dogleg"})
        names.push_back(gxtest::seek(n));
    // The layout numbers its per-seat nodes by view, 0 to 3, as a suffix: v = 2 asks for
    // "OutCards2", "board_pryedbombs/player2" and, further down, "Panel_Players/Player2/nick".
    for (int v = 0; v < 4; ++v) {
        const std::string n = std::to_string(v);
        for (const std::string& s : {"Panel_Bg/chat_msg" + n, "OutCards" + n, "LeftCards" + n, "toPos" + n,
                                     "Panel_RobBanker/icon_nopry" + n, "board_pryedbombs/player" + n,
                                     "board_pryedbombs/prybomb" + n})
            names.push_back(gxtest::seek(s));
        for (const char* s :
             {"nick", "num_coin", "icon_coin", "img_head", "img_head/bg_timer/num_timer", "btn_head",
              "icon_banker", "icon_dogleg", "icon_ready", "icon_pass", "hint_order", "board_trustee",
              "score_get", "node_510k/num_5", "node_510k/num_10", "node_510k/num_k", "node_510k/icon_5",
              "node_510k/icon_10", "node_510k/icon_k"})
            names.push_back(gxtest::seek("Panel_Players/Player" + n + "/" + s));
        // View 0 is the player's own seat, whose cards lie in the hand row, so a count of cards
        // left and a card back are asked for at views 1 to 3 alone.
        if (v > 0)
            for (const char* s : {"num_cardleft", "cardback"})
                names.push_back(gxtest::seek("Panel_Players/Player" + n + "/" + s));
        // The three result boards share these four names per player. The pry times, score and
        // order below are asked of the two team boards, not of boardBalanceFreePlay.
        for (const char* board : {"boardBalanceFreePlay", "boardBalance1VS3", "boardBalance2VS2"})
            for (const char* s : {"text_nick", "img_head", "num_total", "icon_bankrupt"})
                names.push_back(gxtest::seek(std::string(board) + "/player" + n + "/" + s));
        for (const char* board : {"boardBalance1VS3", "boardBalance2VS2"})
            for (const char* s : {"num_prytimes", "num_scoreget", "img_order"})
                names.push_back(gxtest::seek(std::string(board) + "/player" + n + "/" + s));
    }
    // This is the layout the scene loads, so renaming a node in it fails here first, without a
    // hand having to reach the code that uses the node.
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RiviViro_510K/510KScene.csb", names));
}

// Checks the state straight after Build(), before any snapshot or game message: what the frame was
// given, what starts hidden, and the settings that hold until the server sends its own.
TEST_F(K510Table, BuildsTheTableInsideTheFrame) {
    Build();
    EXPECT_EQ(frame.commParent, scene->GetLayout());
    EXPECT_EQ(frame.commZ, 1);
    EXPECT_EQ(frame.commAnchor, Find("Panel_Bg"));
    for (const char* hidden :
         {"nodeTurnScore", "board_dispatch", "Btns_CardShot", "Btns_CardSort", "node_prybtns",
          "node_lightplaybtns", "btn_lightcard", "btn_ready", "board_gambleInfo", "btn_showpryedbombs",
          "board_pryedbombs", "Panel_Trustee", "Panel_Balance", "icon_nopry0"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The two sort buttons stand for one toggle, so exactly one starts visible. Btns_CardSort is
    // expected hidden just above while its button counts as shown, so Shown() answers for the node
    // itself and not for its parents.
    EXPECT_TRUE(Shown("btn_sortvalue"));
    EXPECT_FALSE(Shown("btn_sorttype"));
    // A button carries its command as its tag. Comparing with the constants lets the commands be
    // renumbered freely, but two buttons with swapped tags fail.
    EXPECT_EQ(Find("btn_pry")->getTag(), YK510KScene::CMD_PRY);
    EXPECT_EQ(Find("btn_nopry")->getTag(), YK510KScene::CMD_NOPRY);
    EXPECT_EQ(Find("btn_lightplay")->getTag(), YK510KScene::CMD_LIGHTPLAY);
    EXPECT_EQ(Find("btn_cancel")->getTag(), YK510KScene::CMD_CANCEL);
    EXPECT_EQ(Find("btn_sorttype")->getTag(), YK510KScene::CMD_SORTTYPE);
    EXPECT_EQ(Find("btn_sortvalue")->getTag(), YK510KScene::CMD_SORTVALUE);
    EXPECT_EQ(TextOf("board_gambleInfo", "num_multiple"), "1");
    // The chat button is held to fixed coordinates, while the voice and lucky buttons are compared
    // with their layout nodes and may move with the layout.
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
    EXPECT_EQ(scene->GetVoiceBtnPos(), Find("Panel_Bg", "btn_voice")->getPosition());
    EXPECT_EQ(scene->GetLuckyBtnPos(), Find("Panel_Bg", "btn_lucky")->getPosition());
    EXPECT_EQ(gx::Audio::instance().backgroundMusic(), "Game/RiviViro_510K/bg_music.mp3");
    // Defaults in seconds, in force until message 117 replaces them; other tests here count on the
    // 15.
    EXPECT_EQ(scene->GetSetting(k510::kClockOutCard), 15);
    EXPECT_EQ(scene->GetSetting(k510::kClockLightPlay), 20);
}

TEST_F(K510Table, SeatsShowTheirUsersAndHeadsReachTheFrame) {
    // Own chair 1, seated but not ready, with chair 3 left empty. The view is (chair - own + 4) %
    // 4, so chair 0 lands at (0 - 1 + 4) % 4 = 3.
    Build(1, US_SIT, {3});
    // The own chair is 1: chair 2 sits at view 1, chair 0 at view 3, and chair 3 is free (view 2).
    EXPECT_TRUE(Visible(Player(1, "nick")));
    EXPECT_EQ(TextOf(Player(1, "nick")), "player2");
    EXPECT_EQ(TextOf(Player(3, "nick")), "player0");
    EXPECT_EQ(TextOf(Player(0, "num_coin")), "101");
    EXPECT_FALSE(Visible(Player(2, "nick")));

    scene->EventUserReady(2, true);
    EXPECT_TRUE(Visible(Player(1, "icon_ready")));
    // Chair 1 is the own chair: its ready event is the one after which the table's phase is
    // checked, while chair 2's above is checked by its icon.
    scene->EventUserReady(1, true);
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseReady);

    // A tap on a taken seat asks for user info, and one on an empty seat sends an invitation. The
    // frame must receive chairs, not views: view 3 reports chair 0, and view 2 invites to chair 3.
    ASSERT_TRUE(gxtest::tapNode(Player(3, "btn_head")));
    EXPECT_EQ(frame.userInfos, std::vector<uint16_t>({0}));
    ASSERT_TRUE(gxtest::tapNode(Player(2, "btn_head")));
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0], std::make_pair(uint16_t(kTable), uint16_t(3)));

    // Leaving must clear the seat as well as the user: the name hides and the head goes back to
    // the stock picture, so the next occupant does not inherit the old face.
    scene->EventUserLeave(2);
    EXPECT_FALSE(Visible(Player(1, "nick")));
    EXPECT_EQ(Picture(Player(1, "img_head")), "Game/RiviViro_510K/img_head.png");

    float x = -1, y = -1;
    scene->GetUserPositionInGame(0, x, y);
    const gx::Node* head = Player(3, "img_head");
    // The head's position is relative to its parent, so the scene has to hand out world
    // coordinates. The bubble further down is compared with the plain node position instead,
    // within Panel_Bg.
    EXPECT_EQ(gx::Vec2(x, y), head->getParent()->convertToWorldSpace(head->getPosition()));
    // Chair 9 does not exist. The -7 is a marker no seat would yield, proving that the outputs are
    // left untouched and not zeroed.
    x = y = -7;
    scene->GetUserPositionInGame(9, x, y);
    EXPECT_EQ(gx::Vec2(x, y), gx::Vec2(-7, -7));
    gx::Vec2 bubble;
    EXPECT_TRUE(scene->GetBubblePosition(0, bubble)); // view 3
    EXPECT_EQ(bubble, Find("Panel_Bg", "chat_msg3")->getPosition());
    // The layout does have a chat_msg0, yet the own chair gets no bubble position; callers must
    // check the result before using the point.
    EXPECT_FALSE(scene->GetBubblePosition(1, bubble)); // view 0
}

// The short form depends on the signed value, not its size: 999999 stays plain, and so does
// -5000000, though 1250000 is shortened.
TEST_F(K510Table, ScoresShowPlainOrInTenThousands) {
    const struct {
        int64_t score;
        const char* shown;
    } cases[] = {{999999, "999999"}, {-5000000, "-5000000"}, {0, "0"}};
    Build();
    for (const auto& c : cases) {
        // Key 1001 is the user on chair 1. Writing the map changes the stored score; the event
        // that follows makes the seat redraw it.
        CGlobalUnits::getInstance()->m_RoomUserMap[1001].lScore = c.score;
        scene->EventUpdateUserScore(1);
        EXPECT_EQ(TextOf(Player(1, "num_coin")), c.shown) << c.score;
    }
    CGlobalUnits::getInstance()->m_RoomUserMap[1001].lScore = 1250000;
    scene->EventUpdateUserScore(1);
    // Just the change of form is pinned, not the exact text, so the wording of the short form can
    // vary without failing here.
    EXPECT_NE(TextOf(Player(1, "num_coin")), "1250000");
}

TEST_F(K510Table, FriendRoomsShowNoScores) {
    Build(0, US_PLAYING, {}, SERVER_RULE_FRIEND);
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "+0");
    CGlobalUnits::getInstance()->m_RoomUserMap[1001].lScore = 77;
    // The stored score is now 77, so a seat that read the user's score in a friend room would show
    // it here; the text must stay at "+0" through the update.
    scene->EventUpdateUserScore(1);
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "+0");
}

// The game has no friend-room rule of its own: a created friend room sends the game server nothing,
// in or out of a friend room.
TEST_F(K510Table, ACreatedFriendRoomSendsNoRule) {
    const uint32_t model[10] = {8, 1};
    for (uint32_t rule : {uint32_t{SERVER_RULE_FRIEND}, uint32_t{0}}) {
        SCOPED_TRACE(rule);
        Build(0, US_PLAYING, {}, rule);
        // Counted after Build(), so anything sent while the table was being set up does not blur
        // the comparison.
        const size_t before = frame.sent.size();
        scene->EventCreateFriendRoomSuccess(model);
        EXPECT_EQ(frame.sent.size(), before);
    }
}

TEST_F(K510Table, ReadyClockLeavesTheTableWhenItRunsOut) {
    Build(0, US_SIT);
    // Status 0 is a free table and needs no body. With the own user merely seated, restoring it
    // starts the 15 second ready clock.
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_READY);
    EXPECT_EQ(scene->GetClockLeft(), 15);
    EXPECT_TRUE(Visible(Player(0, "bg_timer")));
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "15");
    // The tap reports ready to the frame but does not stop the clock, which still runs out below
    // and sends the player away.
    Tap("btn_ready");
    EXPECT_EQ(frame.readies, 1);
    // The extra 0.05 s puts the time safely past the tenth tick: 15 - 10 = 5. The 5 s added later
    // bring the total to 15.05, just beyond the end.
    stage.advance(10.05);
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "5");
    // The progress ring is a sibling of the head, found by the clock's tag. The cast gives null
    // both when no child has that tag and when the child is of another type.
    auto* ring = dynamic_cast<gx::ProgressTimer*>(
        Player(0, "img_head")->getParent()->getChildByName(YK510KScene::kClockTag));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(5.0);
    EXPECT_EQ(frame.exits.size(), 1u);
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);
    EXPECT_FALSE(Visible(Player(0, "bg_timer")));
}

TEST_F(K510Table, ReadyUsersAndLookersGetNoReadyClock) {
    Build(0, US_READY);
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);
    EXPECT_FALSE(Shown("btn_ready"));

    frame.lookon = true;
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);
    // Longer than the 15 second ready clock, so one started by mistake would have produced an exit
    // by now.
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty());
}

TEST_F(K510Table, SettingsReplaceTheClockLengths) {
    Build();
    // Six different values, so swapped fields would be noticed: setting i reads 9 - i, and the
    // last value, 4, becomes the balance countdown.
    ASSERT_TRUE(Feed(117, srv::modeConfig(9, 8, 7, 6, 5, 4)));
    for (int i = 0; i < k510::kClockSettings; ++i)
        EXPECT_EQ(scene->GetSetting(i), 9 - i);
    EXPECT_EQ(scene->GetBalanceLeft(), 4);
    EXPECT_EQ(TextOf("Panel_Balance", "count_down"), "4");
    // One byte short of the 24 the message takes. It must be refused before anything is stored, so
    // setting 0 keeps its 9.
    EXPECT_FALSE(Feed(117, Bytes(23, 1)));
    EXPECT_EQ(scene->GetSetting(0), 9);
}

TEST_F(K510Table, MessagesOfOtherCommandsAndUnknownSubsAreIgnored) {
    Build();
    const Bytes cfg = srv::modeConfig(1, 1, 1, 1, 1, 1);
    Bytes copy = cfg;
    // Called directly because the main command is what differs here. Sub 117 with a full, valid
    // body must still be refused, leaving setting 0 at its default 15 and not the 1 in the
    // message.
    EXPECT_FALSE(scene->OnSocketRead(100, 117, copy.data(), 24));
    EXPECT_EQ(scene->GetSetting(0), 15);
    for (uint16_t sub : {99, 113, 118, 0})
        EXPECT_FALSE(Feed(sub, cfg)) << sub;
}

} // namespace
} // namespace k510test
