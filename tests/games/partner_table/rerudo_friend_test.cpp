// RerUdo Vivuz's friend room: the rule panel, its choice sent from the table (sub 300) and the table's
// round counter and out-card time; and the view state of the two sides' rank pictures.
#include <cstring>

#include "games/partner/rerudo_forty/rerudo_forty_private_layer.h"
#include "tests/games/partner_table/table_fixture.h"
#include "tools/world/input.h"

namespace partnertest {
namespace {

// Drives the panel and the table together: the panel writes its choice into the global units, and
// the table reads that same model when the room has been made.
class RerUdoFriend : public PartnerTable {
protected:
    // Gives null for a scene of another game, and the callers use it unchecked, so build a RerUdo
    // table first.
    RerUdo_FortyScene* Table() { return dynamic_cast<RerUdo_FortyScene*>(scene); }
    // The panel as the friend-room screen makes it, on the stage.
    RerUdoFortyPrivateLayer* Panel() {
        IFriendRoomModel* model = nullptr;
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(18, &model);
        auto* panel = dynamic_cast<RerUdoFortyPrivateLayer*>(layer);
        if (panel) stage.scene()->addChild(panel);
        // The factory hands out one object through two base types, whose addresses may differ. The
        // cast adjusts the pointer before comparing, and a null panel only matches a null model.
        EXPECT_EQ(static_cast<IFriendRoomModel*>(panel), model);
        return panel;
    }
    // A missing "select" mark counts as not marked, so an EXPECT_FALSE on this also passes when
    // the node is gone.
    static bool Marked(gx::Node* panel, const std::string& button) {
        gx::Node* mark = TLSeekNodeByName(TLSeekNodeByName(panel, button), "select");
        return mark && mark->isVisible();
    }
    void Rule(int32_t played, int32_t total) {
        CMD_GF_CustomRuleResult r = {};
        r.nPlayedRounds = played;
        r.nTotalRounds = total;
        Table()->UpdateFriendRoomCustomRule(&r);
    }
    std::string Picture(gx::Node* n) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(n);
        return image ? image->getTextureFile() : "<none>";
    }
};

TEST_F(RerUdoFriend, ThePanelOpensOnNoLimitAndTwoMinutesAndSavesTheRounds) {
    Build(kRerUdo, 0, SERVER_RULE_FRIEND);
    RerUdoFortyPrivateLayer* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->folder(), "Game/RerUdo_Forty/");
    EXPECT_EQ(panel->GetPlayerCount(), 4);
    EXPECT_TRUE(Marked(panel, "game_jushu_0"));
    EXPECT_TRUE(Marked(panel, "time_3"));
    EXPECT_FALSE(Marked(panel, "time_0"));
    CGlobalUnits* g = CGlobalUnits::getInstance();
    int32_t rounds = 0;
    panel->SeveFriendRoomModel();
    // The rule buffer begins with the round count as a 32-bit value. Copying the bytes avoids
    // reading them through a pointer of another type.
    std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
    EXPECT_EQ(rounds, -1) << "no limit";
    EXPECT_EQ(g->m_FriendRoomModel[0], 3u);

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, "game_jushu_2")));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, "time_1")));
    EXPECT_TRUE(Marked(panel, "game_jushu_2"));
    EXPECT_FALSE(Marked(panel, "game_jushu_0"));
    panel->SeveFriendRoomModel();
    std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
    // The third round button stands for 8 rounds, so the saved value is the number of rounds and
    // not the button's index.
    EXPECT_EQ(rounds, 8);
    // The time is saved as the button's index, 1 for time_1, in the first word. The other nine
    // words must be zero.
    EXPECT_EQ(std::vector<uint32_t>(g->m_FriendRoomModel, g->m_FriendRoomModel + 10),
              std::vector<uint32_t>({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // From the saved model to the table: the room made, the creator's table sends the time choice.
    Table()->EventCreateFriendRoomSuccess(g->m_FriendRoomModel);
    ASSERT_EQ(frame.of(300).size(), 1u);
    // The index goes out low byte first, followed by four zero bytes. The table applies the choice
    // itself too: index 1 gives the 30 seconds checked next.
    EXPECT_EQ(frame.of(300)[0].data, Bytes({1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scene->GetOutCardTime(), 30u);
    EXPECT_TRUE(Shown(Find("Panel_bk", "Text_OutCardTime")));
    EXPECT_TRUE(Shown(Find("Panel_bk", "Text_OutCardTitle")));
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_OutCardTime")), "30s");
}

TEST_F(RerUdoFriend, RegionSevenOpensZidAzosPanel) {
    Build(kRerUdo, 0, SERVER_RULE_FRIEND, true, "100007");
    RerUdoFortyPrivateLayer* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The region picks the folder only; the panel is still the same class, as the cast in Panel
    // requires.
    EXPECT_EQ(panel->folder(), "Game/ZidAzo_Forty/");
}

TEST_F(RerUdoFriend, OutsideAFriendRoomNothingIsSentOrShown) {
    Build(kRerUdo);
    const uint32_t model[10] = {2};
    Table()->EventCreateFriendRoomSuccess(model);
    Rule(1, 8);
    EXPECT_TRUE(frame.of(300).empty());
    // Choice 2 must not touch the time outside a friend room, so it stays at 15.
    EXPECT_EQ(scene->GetOutCardTime(), 15u);
    EXPECT_FALSE(Shown(Find("Panel_bk", "Text_OutCardTime")));
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_JuShu")), "");
}

TEST_F(RerUdoFriend, TheRoundCounterAndTheTimeFollowTheRuleRepliesAndTheServer) {
    Build(kRerUdo, 0, SERVER_RULE_FRIEND);
    struct Case {
        int32_t played, total;
        const char* text;
    };
    // The text names the round being played, so 3 played of 8 reads 4/8. After the last round it
    // stops at 8/8 instead of 9/8, and a total of -1 leaves the total out.
    for (const Case& c : {Case{0, -1, "第1局"}, Case{3, 8, "第4/8局"}, Case{8, 8, "第8/8局"}}) {
        Rule(c.played, c.total);
        EXPECT_EQ(TextOf(Find("Panel_bk", "Text_JuShu")), c.text);
        EXPECT_EQ(Table()->GetPlayedRounds(), c.played);
        EXPECT_EQ(Table()->GetTotalRounds(), c.total);
    }
    EXPECT_TRUE(Feed(300, {60, 0, 0, 0}));
    EXPECT_EQ(scene->GetOutCardTime(), 60u);
    // Three bytes are too few for the 32-bit time, and the refused record must leave the earlier
    // 60 in place.
    EXPECT_FALSE(Feed(300, {90, 0, 0}));
    EXPECT_EQ(scene->GetOutCardTime(), 60u);
    Rule(1, 8);
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_OutCardTime")), "60s");
    // A play names the time of the next seat.
    srv::Play play;
    play.cards = {0x05};
    play.seconds = 25;
    EXPECT_TRUE(Feed(101, srv::outCard(srv::Game::RerUdo, play)));
    EXPECT_EQ(scene->GetOutCardTime(), 25u);
}

TEST_F(RerUdoFriend, ALayoutWithoutTheTimeTitleShowsNoTime) {
    Build(kRerUdo, 0, SERVER_RULE_FRIEND);
    // The title goes before the rule arrives. The time needs it to show, but the round counter
    // does not depend on it.
    Find("Panel_bk", "Text_OutCardTitle")->removeFromParent();
    Rule(0, 4);
    EXPECT_FALSE(Shown(Find("Panel_bk", "Text_OutCardTime")));
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_JuShu")), "第1/4局");
}

TEST_F(RerUdoFriend, TheRankPicturesShowEachSidesLevel) {
    Build(kRerUdo);
    srv::Start s;
    s.hand = Bytes(25, 0x03);
    s.levelFlag = 1;
    // Only the low nibble picks the picture: 0x2A gives 10, while 0x0E, rank 14, is drawn as 1.
    // The r files are the banker side's, the b files the other side's.
    s.levelBanker = 0x2A;
    s.levelOther = 0x0E;
    ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RerUdo, s)));
    EXPECT_EQ(Picture(Find("Image_Z_Da")), "card/r10.png");
    EXPECT_EQ(Picture(Find("Image_X_Da")), "card/b1.png");
    EXPECT_EQ(Find("Image_X_Da")->getOpacity(), 150);
    EXPECT_TRUE(Shown("Image_Z_Da"));

    // Banker 1 on reconnection: the red picture is the rank of seats 1 and 3.
    Build(kRerUdo);
    srv::OtherPlay p;
    p.banker = 1;
    p.trump = 0x2A;
    p.hands[0] = {0x03, 0x04};
    Bytes record = srv::otherPlay(srv::Game::RerUdo, p);
    // Byte 991 is the level of seats 0 and 2 and byte 992 that of seats 1 and 3. With banker 1 the
    // red picture takes 0x0D (13) and the blue one 0x0B (11). Byte 998 names the seat that showed
    // the trump.
    record[991] = 0x0B;
    record[992] = 0x0D;
    record[998] = 1;
    ASSERT_TRUE(scene->OnSocketSubGameScene(4, false, record.data(), static_cast<uint16_t>(record.size())));
    EXPECT_EQ(Picture(Find("Image_Z_Da")), "card/r13.png");
    EXPECT_EQ(Picture(Find("Image_X_Da")), "card/b11.png");
    EXPECT_EQ(Find("Image_X_Da")->getOpacity(), 150);
    EXPECT_EQ(scene->GetCallCardChair(), 1);
    // The trump picture at the seat that shows the trump card (view 1).
    EXPECT_EQ(Picture(SeatPart(1, "Image_Zhu")), "Game/RerUdo_Forty/res/hongtao.png");
    EXPECT_TRUE(Shown("Image_Find_Zhu"));
}

} // namespace
} // namespace partnertest
