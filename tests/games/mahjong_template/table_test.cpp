// The XiangShan table layout: every held node is where the table looks, the seats follow the users, and
// the small table views (banker winds, round wind, base score, enter-bao marker, counter, trustee marks)
// follow the messages.
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"

namespace mjtest {
namespace {

// Checks the table's layout and small views by reading nodes by name after feeding messages or
// frame events. Find searches the whole layout and Seat a single seat's panel, where seats are
// view numbers with the local player at 0; Shown, TextOf and Picture then turn a node into a value
// to compare. Build must come first, since it makes the scene that the lookups read. Some views
// depend on earlier input too: the round wind, for example, appears on a hand's start once a
// snapshot has asked for it.
class MJLayout : public MJTable {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Seat(uint16_t seat, const char* name) { return TLSeekNodeByName(scene->SeatPanel(seat), name); }
    // A missing node counts as hidden, so a false result does not prove that the node exists.
    bool Shown(gx::Node* n) { return n && n->isVisible(); }
    // Tries the two text widgets in use here; a null or any other node gives a placeholder that
    // cannot pass for an expected text.
    std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
};

TEST_F(MJLayout, TheLayoutHoldsEveryNameTheTableLooksUp) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NE(scene->GetLayout(), nullptr);
    EXPECT_EQ(frame.commParent, scene->GetLayout());
    EXPECT_EQ(frame.commZ, 100);
    EXPECT_EQ(frame.commAnchor, Find("Image_MJ"));
    for (const char* name : {"Image_MJ",
                             "TextBaseScore",
                             "fengquanPanel",
                             "fengquan",
                             "fengquan_counter",
                             "shengzhang",
                             "btn_test",
                             "ResultPanel",
                             "ResultPanel_2",
                             "TrusteePanel",
                             "PanelOperateNotify",
                             "OperateSelect",
                             "OperateSelectGang",
                             "OperateSelectList_1",
                             "GoldCardPanel",
                             "GoldCard",
                             "LeftCountText",
                             "TaskPanel",
                             "QuanPanel",
                             "PlayAniPanel",
                             "BtnReady",
                             "BtnCancelOperate",
                             "Sprite_sz0",
                             "Sprite_sz1",
                             "BtnChi",
                             "BtnPeng",
                             "BtnGang",
                             "BtnHu",
                             "BtnNull",
                             "BtnHu_action",
                             "taishu",
                             "AllCard",
                             "PanelOutLayer",
                             "OutFlag",
                             "HandCardMove",
                             "PanelSendCard",
                             "SendCard3",
                             "ButtonConuite",
                             "ButtonGoBack",
                             "ButtonChangeTable",
                             "R_Panel_Show4",
                             "R_Panel_Eat1",
                             "R_Panel_Flower2"})
        EXPECT_NE(Find(name), nullptr) << name;
    for (uint16_t v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        ASSERT_NE(scene->SeatPanel(v), nullptr);
        EXPECT_EQ(scene->SeatPanel(v)->getTag(), v);
        for (const char* name :
             {"readyFlag", "bankerFlag", "face", "invite", "trustee_user", "tpoint3", "name", "userScore2"})
            EXPECT_NE(Seat(v, name), nullptr) << name;
        const std::string seat = std::to_string(v);
        for (const std::string& name :
             {"Panel_Hand" + seat, "Panel_Show" + seat, "Panel_Eat" + seat, "UserOperate" + seat,
              "Panel_Flower" + seat, "PanelOut" + seat, "PanelOut" + seat + "_2"})
            EXPECT_NE(Find(name.c_str()), nullptr) << name;
        // The lookup narrows step by step; for seat 2 it goes Panel_Eat2, E4, E4-4, so a match in
        // another seat's panel does not count.
        gx::Node* eat = Find(("Panel_Eat" + seat).c_str());
        EXPECT_NE(TLSeekNodeByName(TLSeekNodeByName(eat, "E4"), "E4-4"), nullptr);
        // One slot is probed in each of these panels; H14 is needed because a hand holds 14 tiles
        // after a draw.
        EXPECT_NE(TLSeekNodeByName(Find(("Panel_Hand" + seat).c_str()), "H14"), nullptr);
        EXPECT_NE(TLSeekNodeByName(Find(("PanelOut" + seat).c_str()), "O20"), nullptr);
        EXPECT_NE(TLSeekNodeByName(Find(("PanelOut" + seat + "_2").c_str()), "O46"), nullptr);
    }
    for (const char* hidden :
         {"TextBaseScore", "fengquanPanel", "shengzhang", "btn_test", "ResultPanel", "TrusteePanel",
          "PanelOperateNotify", "GoldCardPanel", "BtnReady", "Sprite_sz0"})
        EXPECT_FALSE(Shown(Find(hidden))) << hidden;
    EXPECT_TRUE(Shown(Find("PlayAniPanel")));
    // The choice lists start empty, their row template kept aside.
    auto* list =
        dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(Find("OperateSelect"), "OperateSelectList_1"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_NE(list->getItemModel(), nullptr);
    EXPECT_TRUE(Shown(Find("AllCard")));
}

TEST_F(MJLayout, SeatsInUseShowTheirUsersAndEmptySeatsTheirInvitation) {
    struct Case {
        uint16_t chairs;
        std::vector<bool> shown; // by seat
    };
    // The local player is at chair 0 in each case. Three chairs leave seat 2 empty and two chairs
    // use seats 0 and 2, so a chair number is not a seat number.
    for (const Case& c : {Case{4, {true, true, true, true}}, Case{3, {true, true, false, true}},
                          Case{2, {true, false, true, false}}}) {
        SCOPED_TRACE(c.chairs);
        ASSERT_NO_FATAL_FAILURE(Build(0, c.chairs));
        EXPECT_EQ(scene->ResultPanel(), Find(c.chairs == 2 ? "ResultPanel_2" : "ResultPanel"));
        for (uint16_t v = 0; v < 4; ++v) {
            EXPECT_EQ(Shown(scene->SeatPanel(v)), c.shown[v]) << v;
            if (!c.shown[v]) continue;
            EXPECT_TRUE(Shown(Seat(v, "face")));
            EXPECT_FALSE(Shown(Seat(v, "invite")));
            // Build names users mj plus chair, so the seat is turned back into its chair: at the
            // table of two, seat 2 must show mj1.
            EXPECT_EQ(TextOf(Seat(v, "name")), "mj" + std::to_string(scene->SwitchViewIDToChairID(v)));
            EXPECT_EQ(TextOf(Seat(v, "userScore2")), TransformToWan(12345));
        }
    }
    // The loop's last table, with two chairs, is still up, so chair 1 is the user at seat 2.
    scene->EventUserLeave(1);
    EXPECT_TRUE(Shown(Seat(2, "invite")));
    EXPECT_FALSE(Shown(Seat(2, "face")));
    EXPECT_FALSE(Shown(Seat(2, "name")));
    scene->EventUserReady(1, true);
    EXPECT_TRUE(Shown(Seat(2, "readyFlag")));
    scene->EventUserReady(1, false);
    EXPECT_FALSE(Shown(Seat(2, "readyFlag")));
    scene->EventUserReady(3, true); // no seat at a table of two
}

TEST_F(MJLayout, FriendRoomSeatsShowTheRunningScoreWithItsSign) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_PLAYING, SERVER_RULE_FRIEND));
    ASSERT_TRUE(Feed(117, srv::historyScore({}, {12, -3, 0, 5})));
    // Entering again must keep the totals from message 117 and not fall back to the 12345 of the
    // user record.
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    EXPECT_EQ(TextOf(Seat(0, "userScore2")), "+12");
    EXPECT_EQ(TextOf(Seat(1, "userScore2")), "-3");
    EXPECT_EQ(TextOf(Seat(2, "userScore2")), "+0");
    // In a friend room the record's score is not what the seat shows, so a change to 99 must leave
    // the total at -3.
    CGlobalUnits::getInstance()->m_RoomUserMap[2001].lScore = 99;
    scene->EventUpdateUserScore(1);
    EXPECT_EQ(TextOf(Seat(1, "userScore2")), "-3");
}

TEST_F(MJLayout, TheBankerWindsRoundWindAndEnterBaoMarkerFollowTheHand) {
    ASSERT_NO_FATAL_FAILURE(Build(1));
    ASSERT_TRUE(Feed(119, {}));
    EXPECT_TRUE(Shown(Find("shengzhang")));
    // Banker chair 3 sits at seat 2 for the player at chair 1.
    // The round wind shows only when the table's snapshot says so.
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 3, 255, {1, 2, 3, 4}, 1, 2)));
    EXPECT_FALSE(Shown(Find("fengquanPanel")));
    // With these two bytes the round wind appears and the base score stays hidden. The same start
    // is fed before and after, so the snapshot alone makes the difference.
    Bytes free = {0, 1};
    ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, free.data(), 2));
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 3, 255, {1, 2, 3, 4}, 1, 2)));
    EXPECT_FALSE(Shown(Find("shengzhang")));
    // In the order of the seats. The first digit counts from the banker's seat 2 as (2 - v) mod 4,
    // which gives 2, 1, 0 and 3 for seats 0 to 3, so the banker has 0.
    const char* expected[] = {"majiang/face_dir20.png", "majiang/face_dir10.png", "majiang/face_dir00.png",
                              "majiang/face_dir31.png"};
    for (uint16_t v = 0; v < 4; ++v) {
        EXPECT_EQ(Picture(Seat(v, "bankerFlag")), expected[v]) << v;
        EXPECT_TRUE(Shown(Seat(v, "bankerFlag")));
    }
    EXPECT_TRUE(Shown(Find("fengquanPanel")));
    // The last two arguments of the start reach the view here: 1 picks fengquan1.png and 2 gives
    // 2/4.
    EXPECT_EQ(Picture(Find("fengquan")), "majiang/fengquan1.png");
    EXPECT_EQ(TextOf(Find("fengquan_counter")), "2/4");
    EXPECT_FALSE(Shown(Find("TextBaseScore"))) << "the base score shows only when the table snapshot asks";

    ASSERT_TRUE(Feed(102, srv::startSend(Bytes(13, 0x11))));
    EXPECT_TRUE(Shown(Find("AllCard")));
    ASSERT_TRUE(Feed(103, srv::startOut(3, {13, 13, 13, 14}, Bytes(13, 0x11), {})));
    EXPECT_TRUE(Shown(Find("GoldCardPanel")));
    EXPECT_FALSE(Shown(Find("AllCard")));
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0, 14, false)));
    const char* format = CGlobalUnits::getInstance()->language("MJ_LEFT_COUNT");
    // With an empty format the expected text would be empty as well, and the counter checks would
    // no longer test the number.
    ASSERT_STRNE(format, "");
    char text[64];
    std::snprintf(text, sizeof text, format, 90);
    EXPECT_EQ(TextOf(Find("LeftCountText")), text);
    // Message 118 sets the counter to its byte, 33, whatever it showed before; it is not taken off
    // the 90.
    ASSERT_TRUE(Feed(118, Bytes{33}));
    std::snprintf(text, sizeof text, format, 33);
    EXPECT_EQ(TextOf(Find("LeftCountText")), text);

    ASSERT_TRUE(Feed(109, srv::gameEnd({})));
    // The next start follows the end with no time between, so the wall and the gold card must
    // change back as soon as the message arrives.
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 255, {1, 2, 3, 4}, 1, 2)));
    EXPECT_TRUE(Shown(Find("AllCard"))) << "the wall is back for the next hand";
    EXPECT_FALSE(Shown(Find("GoldCardPanel")));
}

TEST_F(MJLayout, TrusteeMarksBlinkAndTheCoverCancelsTheOwnTrustee) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, Bytes(14, 0x11)));
    ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
    // Chair 2 is marked as well: its dots show the blinking, and its mark goes away by message,
    // while the own one goes by a tap.
    ASSERT_TRUE(Feed(114, srv::trustee(2, true)));
    EXPECT_TRUE(Shown(Find("TrusteePanel")));
    EXPECT_TRUE(Shown(Seat(0, "trustee_user")));
    EXPECT_TRUE(Shown(Seat(2, "trustee_user")));
    // The dots appear one by one at half-second steps.
    stage.advance(0.05);
    EXPECT_FALSE(Shown(Seat(2, "tpoint1")));
    // The checks fall at 0.05, 0.55 and 1.05 seconds, a little past each half-second step, so
    // small rounding cannot flip them.
    stage.advance(0.5);
    EXPECT_TRUE(Shown(Seat(2, "tpoint1")));
    EXPECT_FALSE(Shown(Seat(2, "tpoint2")));
    stage.advance(0.5);
    EXPECT_TRUE(Shown(Seat(2, "tpoint2")));

    ASSERT_TRUE(gxtest::tapNode(Find("TrusteePanel")));
    ASSERT_EQ(frame.of(6).size(), 1u);
    // No answer from the server is fed before these checks, so the table must drop its own trustee
    // state on the tap itself.
    EXPECT_FALSE(Shown(Find("TrusteePanel")));
    EXPECT_FALSE(Shown(Seat(0, "trustee_user")));
    EXPECT_FALSE(scene->OwnTrustee());
    ASSERT_TRUE(Feed(114, srv::trustee(2, false)));
    EXPECT_FALSE(Shown(Seat(2, "trustee_user")));
}

TEST_F(MJLayout, HeadsAndInvitationsReachTheFrameAndPositionsComeFromTheHeads) {
    ASSERT_NO_FATAL_FAILURE(Build(1, 3));
    // With the local player at chair 1 of three, chair 0 sits at seat 3 and chair 2 at seat 1; the
    // frame is given chairs, not seats.
    ASSERT_TRUE(gxtest::tapNode(Seat(3, "face")));
    EXPECT_EQ(frame.userInfos, std::vector<uint16_t>{0});
    scene->EventUserLeave(2);
    ASSERT_TRUE(gxtest::tapNode(Seat(1, "invite")));
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0], (std::pair<uint16_t, uint16_t>{kTable, 2}));

    float x = -1, y = -1;
    scene->GetUserPositionInGame(0, x, y);
    gx::Node* face = Seat(3, "face");
    // A node's position is relative to its parent, so the parent makes the conversion to world
    // space.
    const gx::Vec2 world = face->getParent()->convertToWorldSpace(face->getPosition());
    EXPECT_FLOAT_EQ(x, world.x);
    EXPECT_FLOAT_EQ(y, world.y);
    gx::Vec2 bubble;
    EXPECT_TRUE(scene->GetBubblePosition(0, bubble));
    EXPECT_FLOAT_EQ(bubble.x, world.x - 80);
    // For the own chair the call gives no bubble position and says so with false.
    EXPECT_FALSE(scene->GetBubblePosition(1, bubble));
    // With no chair the call returns true and leaves the caller's point as it was, so 7 must
    // survive; GetUserPositionInGame below sets 0 instead.
    bubble = {7, 7};
    EXPECT_TRUE(scene->GetBubblePosition(mjt::kNoChair, bubble));
    EXPECT_FLOAT_EQ(bubble.x, 7);
    scene->GetUserPositionInGame(mjt::kNoChair, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

} // namespace
} // namespace mjtest
