// The table under the frame: built by the factory for kind 48, the layout's names, seats by view seat,
// users, scores, ready marks, table lock, seat buttons, chat anchors and the send button's guard.
#include "tests/games/shisanshui_scene/ssz_table.h"
#include "tests/support/layout_check.h"

namespace ssztest {
namespace {

// No scene is built here; the names are checked against the csb alone. That matters because the
// fixture's Shown also gives false for a node that does not exist, so an EXPECT_FALSE(Shown(...))
// in the scene tests would still pass on a name missing from the layout.
TEST(SszLayout, HoldsEveryNameTheTableLooksUp) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> names = {
        gxtest::seek("Panel_bg"),
        gxtest::seek("Panel_Trustee"),
        gxtest::seek("Panel_btns/Image_bai/Image_wulong"),
        gxtest::seek("Panel_btns/Button_Teshu"),
        gxtest::seek("Panel_btns/Button_ok"),
        gxtest::seek("Panel_btns/Button_cancel"),
        gxtest::seek("Panel_btns/btn_ready"),
        gxtest::seek("Panel_btns/Button_gz"),
        gxtest::seek("Panel_btns/Button_Lock"),
        gxtest::seek("Panel_btns/Button_unLock"),
        gxtest::seek("Panel_btns/Button_huase"),
        gxtest::seek("Panel_btns/Button_baipai"),
        gxtest::seek("Panel_cards/board_Dispatch"),
        gxtest::seek("Image_TimeNum/AtlasLabel_55"),
        gxtest::seek("AtlasLabel_Cell"),
        gxtest::seek("Panel_bg/btn_expression"),
        gxtest::seek("Panel_bg/btn_voice"),
        gxtest::seek("Panel_bg/btn_lucky"),
    };
    for (const char* b : {"Button_dui", "Button_santiao", "Button_sunzi", "Button_tonghua", "Button_hulu",
                          "Button_zadan", "Button_tonghuasun"})
        names.push_back(gxtest::seek(std::string("Panel_btns/") + b));
    for (int i = 0; i < 3; ++i) {
        // The fixture's TapDun reaches these slots by the short names Image_0 to Image_2.
        const std::string slot = "Panel_btns/Image_bai/Image_" + std::to_string(i);
        names.push_back(gxtest::seek(slot + "/Image_select"));
        names.push_back(gxtest::seek(slot + "/Panel_card"));
        for (int k = 0; k < 3; ++k)
            names.push_back(
                gxtest::seek("Panel_btns/Button_Auto" + std::to_string(i) + "/Text_" + std::to_string(k)));
    }
    // The number is a view seat, not a chair: player0 is the local player's place wherever he
    // sits, since ViewOf gives 0 for his own chair.
    for (int v = 0; v < 4; ++v) {
        const std::string seat = "Panel_Players/player" + std::to_string(v);
        for (const char* n : {"/icon_coin/num_coin", "/nick", "/icon_ready", "/board_trustee",
                              "/img_head/bg_timer/num_timer", "/btn_head"})
            names.push_back(gxtest::seek(seat + n));
        const std::string d = std::to_string(v);
        names.push_back(gxtest::seek("Panel_cards/board_hand" + d));
        names.push_back(gxtest::seek("Panel_cards/Image_Finish" + d));
        // The 0 in board_out_0_ is the same at each seat; the seat is told by the Panel_ part
        // alone, so seat 2 has Panel_2/board_out_0_0 to board_out_0_2.
        for (int k = 0; k < 3; ++k)
            names.push_back(gxtest::seek("Panel_cards/Panel_" + d + "/board_out_0_" + std::to_string(k)));
        names.push_back(gxtest::seek("Panel_cards/Image_cardtype" + d + "/Text_1"));
        names.push_back(gxtest::seek("Panel_cards/Image_TScardtype" + d + "/Text_1"));
        names.push_back(gxtest::seek("Panel_cards/AtlasLabel_dao" + d));
        names.push_back(gxtest::seek("Panel_cards/Image_score" + d + "/AtlasLabel_23"));
        names.push_back(gxtest::seek("Panel_bg/chat_msg" + d));
    }
    EXPECT_TRUE(gxtest::layoutHasNames("Game/COM_Shisanshui/ShisanshuiScene.csb", names));
}

// Adds nothing to SszTable; it gives the tests below a suite name of their own.
class SszScene : public SszTable {};

TEST_F(SszScene, BuiltUnderTheFrameWithTheTableAtRest) {
    Build(1);
    EXPECT_EQ(scene->getParent(), stage.scene());
    EXPECT_EQ(frame.commParent, scene->GetRootNode());
    EXPECT_EQ(frame.commZ, 1);
    EXPECT_EQ(frame.commAnchor, Find("Panel_bg"));
    EXPECT_EQ(scene->GetGameStatus(), 0);
    for (const char* hidden : {"Panel_Trustee", "btn_ready", "Image_bai", "Button_ok", "Button_cancel",
                               "Button_Teshu", "Button_baipai", "Button_huase", "Button_dui", "Button_Auto0",
                               "Image_TimeNum", "board_Dispatch", "Image_Cell"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // Build puts four users into the global map but raises no enter event, so the seats must still
    // be hidden: a seat appears on EventUserEnter, not because the map has a user for it.
    for (int v = 0; v < 4; ++v) {
        EXPECT_FALSE(Shown(Seat(v))) << v;
        EXPECT_FALSE(Shown("Panel_" + std::to_string(v)));
    }
    EXPECT_TRUE(Shown("Button_Lock"));
    EXPECT_FALSE(Shown("Button_unLock"));
    // Build resets the audio before it makes the scene, so a music entry found in the journal
    // comes from this table.
    bool musicPlays = false;
    for (const auto& e : gx::Audio::instance().journal())
        if (e.kind == gx::AudioEvent::Kind::PlayMusic && e.path == "Game/COM_Shisanshui/Common/bg_music.mp3")
            musicPlays = true;
    EXPECT_TRUE(musicPlays);
}

TEST_F(SszScene, ALockedTableShowsTheUnlockButtonAndLockChangesFollowTheFrame) {
    // Build cannot be used in this test: it clears the table status map, and the entry has to be
    // there when the scene is made. The state the table needs is therefore set by hand and
    // BuildScene is called directly, with the local player at chair 0 to match the fixture's
    // default me_.
    CGlobalUnits::getInstance()->m_TableStatusMap[kTable] = {1, 0};
    gx::Audio::instance().reset();
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    g.m_ServerConfig.wChairCount = 4;
    g.m_UserData.dwUserID = 2000;
    g.m_RoomUserMap.clear();
    tagUserInfo u = {};
    u.dwUserID = 2000;
    u.wTableID = kTable;
    u.wChairID = 0;
    u.cbUserStatus = US_SIT;
    g.m_RoomUserMap[2000] = u;
    BuildScene();
    EXPECT_FALSE(Shown("Button_Lock"));
    EXPECT_TRUE(Shown("Button_unLock"));
    scene->updateTableLockState(false);
    EXPECT_TRUE(Shown("Button_Lock"));
    EXPECT_FALSE(Shown("Button_unLock"));
    // The map is part of a singleton that outlives the test, so the entry is taken out again.
    g.m_TableStatusMap.clear();
}

// With the local player at chair 2, ViewOf turns chairs 0, 1, 2, 3 into view seats 2, 3, 0, 1;
// chair 0, for example, gives (0 + 4 - 2) % 4 = 2.
TEST_F(SszScene, UsersAppearAtTheirViewSeats) {
    Build(2);
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    for (uint16_t c = 0; c < 4; ++c) {
        const std::string seat = Seat(ViewOf(c));
        SCOPED_TRACE(seat);
        EXPECT_TRUE(Shown(seat));
        EXPECT_EQ(TextOf(seat, "nick"), "seat" + std::to_string(c));
        EXPECT_TRUE(Shown(seat, "nick"));
        EXPECT_TRUE(Shown(seat, "icon_coin"));
        EXPECT_EQ(TextOf(seat, "num_coin"), std::to_string(1000 + c));
        EXPECT_EQ(Shown(seat, "icon_ready"), c != 2); // the others are ready, the local player sits
    }
    // Leaving clears the seat and puts the empty head back.
    scene->EventUserLeave(3);
    // Chair 3 is view seat 1 here.
    const std::string seat = Seat(ViewOf(3));
    EXPECT_FALSE(Shown(seat));
    EXPECT_EQ(TextOf(seat, "nick"), "");
    EXPECT_FALSE(Shown(seat, "icon_ready"));
    auto* head = dynamic_cast<gx::ui::ImageView*>(Find(seat, "img_head"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTextureFile(), "Game/COM_Shisanshui/res/img_head.png");
    // Chairs beyond the table are ignored.
    scene->EventUserEnter(9);
    // Nothing is expected after these calls; the test asks only that they return without touching
    // a seat that does not exist.
    scene->EventUserLeave(9);
    scene->EventUserReady(9, true);
    scene->EventUpdateUserScore(-1);
}

// The event carries only the chair. The scene reads the score from the room's user map, so each
// case writes the map first and then raises the event for chair 1, whose user id is 2001.
TEST_F(SszScene, ScoresUpdateInFullUpToAMillionAndInTenThousandsAbove) {
    Build(0);
    scene->EventUserEnter(1);
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    struct Case {
        int64_t score;
        std::string shown;
    } cases[] = {{999999, "999999"}, {-2000000, "-2000000"}, {0, "0"}};
    // The short form depends on the signed value, not on its size: -2000000 stays written out in
    // full, while 1234567 below is shortened.
    for (const Case& c : cases) {
        g.m_RoomUserMap[2001].lScore = c.score;
        scene->EventUpdateUserScore(1);
        EXPECT_EQ(TextOf(Seat(1), "num_coin"), c.shown);
    }
    g.m_RoomUserMap[2001].lScore = 1234567;
    scene->EventUpdateUserScore(1);
    // The expected text comes from the same helper, so this fixes which form is chosen and not how
    // the short form is spelt.
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), TransformToWan(1234567));
}

TEST_F(SszScene, InAFriendRoomScoresStartAtPlusZeroAndUpdatesAreIgnored) {
    Build(0, {0, 1, 2, 3}, US_SIT, SERVER_RULE_FRIEND);
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    // The map holds 1001 for chair 1, yet a friend room shows a running total that begins at +0
    // and is moved by the total score record.
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), "+0");
    ASSERT_TRUE(Feed(116, srv::totalScore({5, -3, 0, 7})));
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), "-3");
    // Outside a friend room this event would put 1001 from the map on the seat; here the -3 has to
    // stay.
    scene->EventUpdateUserScore(1);
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), "-3");
    // One user leaving starts the totals of those who remain again: 5, -3 and 7 all go back to +0.
    scene->EventUserLeave(2);
    for (int v : {0, 1, 3})
        EXPECT_EQ(TextOf(Seat(v), "num_coin"), "+0");
}

TEST_F(SszScene, ReadyMarksFollowTheFrameAndTheOwnReadyStopsTheReadyClock) {
    Build(0);
    scene->EventUserEnter(1);
    // The configuration has to come before the free scene record, because it brings the ready time
    // (10 here) and the clock is not started without one.
    ASSERT_TRUE(Feed(114, srv::config(30, 10, 0, 0, 0)));
    ASSERT_TRUE(Scene(0, {}));
    EXPECT_TRUE(Shown("btn_ready"));
    ASSERT_EQ(scene->GetTimers().size(), 1u);
    // Another player's ready state moves only his mark; the one timer belongs to the local player
    // and keeps running.
    scene->EventUserReady(1, false);
    EXPECT_FALSE(Shown(Seat(1), "icon_ready"));
    EXPECT_EQ(scene->GetTimers().size(), 1u);
    scene->EventUserReady(1, true);
    EXPECT_TRUE(Shown(Seat(1), "icon_ready"));
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_TRUE(scene->GetTimers().empty());
    EXPECT_TRUE(Shown(Seat(0), "icon_ready"));
}

TEST_F(SszScene, SeatButtonsOpenTheUsersCardOrTheInvitation) {
    Build(1, {1, 2});
    for (uint16_t c : {1, 2})
        scene->EventUserEnter(c);
    // Chairs 3 and 0 have no user, so their seats are hidden; all four are shown by hand to let
    // the tap reach an empty one.
    for (int v = 0; v < 4; ++v)
        Find(Seat(v))->setVisible(true);
    ASSERT_TRUE(gxtest::tapNode(Find(Seat(1), "btn_head"))); // chair 2, occupied
    ASSERT_TRUE(gxtest::tapNode(Find(Seat(2), "btn_head"))); // chair 3, empty
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], 2);
    ASSERT_EQ(frame.invitations.size(), 1u);
    // The invitation names the table and the real chair 3, although the button tapped was that of
    // view seat 2.
    EXPECT_EQ(frame.invitations[0], (std::pair<uint16_t, uint16_t>{kTable, 3}));
}

TEST_F(SszScene, ChatAnchorsComeFromTheLayout) {
    Build(1);
    struct Case {
        uint16_t chair;
        bool left;
        const char* anchor;
    } cases[] = {
        {1, false, "chat_msg0"}, {2, false, "chat_msg1"}, {3, true, "chat_msg2"}, {0, true, "chat_msg3"}};
    for (const Case& c : cases) {
        // The start value is no anchor's position, so the comparison below shows that the call
        // wrote the point.
        gx::Vec2 at(-1.f, -1.f);
        EXPECT_EQ(scene->GetBubblePosition(c.chair, at), c.left) << c.chair;
        EXPECT_EQ(at, Find(c.anchor)->getPosition());
    }
    // For a chair outside the table the call returns true and leaves the caller's point as it was.
    gx::Vec2 untouched(-7.f, -7.f);
    EXPECT_TRUE(scene->GetBubblePosition(9, untouched));
    EXPECT_EQ(untouched, gx::Vec2(-7.f, -7.f));
    EXPECT_EQ(scene->GetChatBtnPos(), Find("btn_expression")->getPosition());
    EXPECT_EQ(scene->GetVoiceBtnPos(), Find("btn_voice")->getPosition());
    EXPECT_EQ(scene->GetLuckyBtnPos(), Find("btn_lucky")->getPosition());
    float x = -5.f, y = -5.f;
    scene->GetUserPositionInGame(9, x, y);
    EXPECT_EQ(x, -5.f);
    scene->GetUserPositionInGame(1, x, y);
    gx::Node* head = Find(Seat(0), "img_head");
    // A node's position is relative to its parent, so the head's place is converted through the
    // parent to compare it with the world point. Chair 1 is the local player, hence seat 0.
    EXPECT_EQ(gx::Vec2(x, y), head->getParent()->convertToWorldSpace(head->getPosition()));
}

TEST_F(SszScene, CommandsReachTheFrameAndOkNeedsThreeFullDuns) {
    Build(0);
    scene->onButtonCmd(ShisanshuiScene::CMD_READY);
    EXPECT_EQ(frame.readies, 1);
    scene->onButtonCmd(ShisanshuiScene::CMD_GZ);
    scene->onButtonCmd(12345);
    // The back dun is one short of its five cards, so OK must send nothing even though the front
    // and middle are full.
    const uint8_t front[3] = {1, 2, 3}, middle[5] = {4, 5, 6, 7, 8}, back[4] = {9, 10, 11, 12};
    scene->DunRow(0).SetCardDate(front, 3);
    scene->DunRow(1).SetCardDate(middle, 5);
    scene->DunRow(2).SetCardDate(back, 4);
    scene->onButtonCmd(ShisanshuiScene::CMD_OK);
    EXPECT_TRUE(frame.of(302).empty());
    const uint8_t back5[5] = {9, 10, 11, 12, 13};
    scene->DunRow(2).SetCardDate(back5, 5);
    // The button is hidden on a table at rest. Showing it first makes the check after the send
    // prove that the send hides it.
    Find("Button_ok")->setVisible(true);
    scene->onButtonCmd(ShisanshuiScene::CMD_OK);
    ASSERT_EQ(frame.of(302).size(), 1u);
    // The request holds the duns in order, 3 + 5 + 5 cards, followed by a zero byte: 14 bytes in
    // all.
    EXPECT_EQ(frame.of(302)[0].data, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}));
    EXPECT_FALSE(Shown("Button_ok"));
    EXPECT_FALSE(Shown("Button_cancel"));
}

} // namespace
} // namespace ssztest
