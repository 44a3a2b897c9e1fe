// The second-template layouts: every node the tables bind is where they look for it, the idle table
// after construction, and what the room type switches.
#include "tests/games/wildcard_table/table_fixture.h"
#include "games/wildcard/table/wild_table_util.h"
#include "tests/support/layout_check.h"

namespace wildtest {
namespace {

// Checks the layouts in two ways: by name lookup in the layout file, and by building a table and
// reading its nodes. For the first, BoundPaths turns a game's sizes into a list of node paths,
// LayoutOf picks the file, and layoutHasNames compares the two without a scene. Numbered fills one
// number into one path piece, and longer paths are joined from several such pieces. The other
// tests call Build first and then look at visibility, text and position, which depend on the chair
// count and the room rule.
std::string Numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// The direct-child paths a table binds, from its game's sizes.
std::vector<gxtest::NameLookup> BoundPaths(Game g) {
    // reredo is true for the flower-card ReredoWH too, but it has no effect there: each use below
    // either tests flower first or sits in a mahjong branch.
    const bool flower = srv::IsFlowerGame(g), reredo = g == Game::ReredoMJ || g == Game::ReredoWH;
    // Groups per seat and places per group: 10 of 3 for flower cards, 5 of 6 for ReredoMJ, 4 of 6
    // for RaduzovMJ.
    const int hand = srv::HandSlots(g), zuhe = flower ? 10 : (reredo ? 5 : 4), places = flower ? 3 : 6;
    // This entry and Panel_YaozhangInfo/Panel_3 use the seek lookup; the remaining paths go
    // through d and must match as direct children.
    std::vector<gxtest::NameLookup> out{gxtest::seek("Image_MJ")};
    auto d = [&out](const std::string& p) { out.push_back(gxtest::direct(p)); };
    for (const char* p : {"Text_CellScore", "Image_6", "Panel_Jiantou/Image_Jiantou", "Panel_Touch",
                          "Panel_LeftCardCnt/Panel_Text/Text2", "Panel_Yaoshaizi/Panel_Shaizi1",
                          "Panel_Yaoshaizi/Panel_Shaizi2", "PanelOperateCard", "PanelShowOp", "Panel_Caozuo/Button_Hu",
                          "Panel_Caozuo/Button_Guo", "Panel_Caozuo/Panel_Chi", "Panel_Start/Button_Start",
                          "Panel_Tuoguan/Button", "Panel_End/Button_Continue", "Panel_End/Button_ChangeTable",
                          "Panel_End/Button_Tuichu", "Panel_End/ButtonShare"})
        d(p);
    for (int i = 0; i < 8; ++i)
        d(Numbered("Panel_LeftCardCnt/LeftCard%d", i));
    // v is the seat's place on the screen, not its chair. Most seat panels are numbered from 0
    // like v, while Panel_Buhua and the rows of Panel_End start at 1.
    for (int v = 0; v < 4; ++v) {
        const std::string user = Numbered("PanelUser/User%d/", v);
        for (const char* n : {"invite", "face", "name", "userScore2", "readyFlag", "bankerFlag", "huFlag",
                              "trustee_user/tpoint1", "trustee_user/tpoint2", "trustee_user/tpoint3"})
            d(user + n);
        if (flower)
            for (const char* n : {"Panel_Hua/Text_59", "Image_Taohua"})
                d(user + n);
        // Hand slots are numbered from 1 up to and including hand. For views 1 to 3 the slot
        // itself is enough; view 0 must also hold the card inside it and, for flower cards, that
        // card's logo and button.
        for (int i = 1; i <= hand; ++i) {
            const std::string slot = Numbered("Panel_Hand%d/", v) + Numbered("H%d", i);
            d(slot);
            if (v != 0) continue;
            d(slot + "/Card");
            if (flower) {
                d(slot + "/Card/magic_logo");
                d(slot + "/Card/Button");
            }
        }
        // The last piece keeps the prefix E1- whatever the group is: view 2, group 3, place 2
        // gives Panel_Eat2/E3/E1-2/Card.
        for (int j = 1; j <= zuhe; ++j)
            for (int k = 1; k <= places; ++k)
                d(Numbered("Panel_Eat%d/", v) + Numbered("E%d/", j) + Numbered("E1-%d/Card", k));
        for (int k = 1; k <= 20; ++k)
            d(Numbered("Panel_OutCard%d/", v) + Numbered("O%d/Image_6285", k));
        d(Numbered("PanelOperateCard/UserOperate%d/OutCard/Card", v));
        d(Numbered("PanelShowOp/Sprite%d", v));
        // ReredoWH alone needs a card nested in the shown sprite, in addition to the sprite
        // itself.
        if (g == Game::ReredoWH) d(Numbered("PanelShowOp/Sprite%d/Card/Card", v));
        if (!flower)
            for (int j = 1; j <= (reredo ? 12 : 8); ++j) {
                // v + 1 because these panels count from 1: view 0 looks in Panel_1 and view 3 in
                // Panel_4.
                d(Numbered("Panel_Buhua/Panel_%d/", v + 1) + Numbered("B%d/Image_Back", j));
                d(Numbered("Panel_Buhua/Panel_%d/", v + 1) + Numbered("B%d/Image_Value", j));
            }
    }
    for (int r = 1; r <= 4; ++r) {
        const std::string row = Numbered("Panel_End/Panel_%d/", r);
        for (const char* n : {"Image_Back", "Image_Head", "Image_Menfeng", "Text_Me", "name", "Text_FriendJifen1",
                              "Text_FriendJifen2", "Text_FriendJifen3", "Text_FriendJifen4"})
            d(row + n);
        if (flower) {
            for (const char* n : {"Text_4", "Text_Dao1", "Text_Dao2", "Text_6", "Text_Score", "Text_Dao4", "Text_8",
                                  "Image_7", "Panel_34", "Image_Yapo", "Image_Hu", "Image_Liuju", "Image_Taohua",
                                  "Panel_Card/C21/Image", "Panel_Card/C21/Text_Dao"})
                d(row + n);
            // A flower-card result row holds ten groups of three cards, each group with its own
            // Text_Dao, then twenty loose cards in Panel_Sanpai. The separate C21 is in the list
            // above.
            for (int j = 1; j <= 10; ++j) {
                d(row + Numbered("Panel_Card/Panel_Zuhe%d/Text_Dao", j));
                for (int k = 1; k <= 3; ++k)
                    d(row + Numbered("Panel_Card/Panel_Zuhe%d/", j) + Numbered("C%d/Image", k));
            }
            for (int k = 1; k <= 20; ++k)
                d(row + Numbered("Panel_Card/Panel_Sanpai/C%d/Image", k));
        } else {
            for (const char* n : {"Panel_Text/Text_1_1", "Panel_Text/Text_2_1", "Panel_Text/Text_3_1",
                                  "Panel_Text/Text_Hu", "Panel_Text/Text_Fan", "Panel_Image/Image_ZimoHu",
                                  "Panel_Image/Image_FangpaoHu", "Panel_Image/Image_Liuju", "Panel_Image/Image_Fangpao",
                                  "Panel_Image/Image_Chengbao", "Panel_Image/Image_Pochan"})
                d(row + n);
            for (int j = 1; j <= zuhe; ++j)
                for (int k = 1; k <= 6; ++k)
                    d(row + Numbered("Panel_Card/Panel_Zuhe/E%d/", j) + Numbered("E1-%d/Card", k));
            // Panel_Hand holds one card fewer than the hand. The last one lies directly under
            // Panel_Card and takes the hand size as its number, so a hand of 14 would give C1 to
            // C13 here and Panel_Card/C14.
            for (int k = 1; k <= hand - 1; ++k)
                d(row + Numbered("Panel_Card/Panel_Hand/C%d/Card", k));
            for (int k = 1; k <= (reredo ? 12 : 8); ++k)
                d(row + Numbered("Panel_Card/Panel_Huapai/C%d/Card", k));
            d(row + Numbered("Panel_Card/C%d/Card", hand));
        }
    }
    if (flower) {
        for (const char* p : {"Panel_YaozhangInfo/Image_Shaizi1", "Panel_YaozhangInfo/Image_Shaizi2",
                              "Panel_YaozhangInfo/FileNode_1", "Panel_Caozuo/Image_1", "Panel_Caozuo/Panel_Tihuan/Button",
                              "Panel_Caozuo/Panel_Tihuan/CB1/Card", "Panel_Caozuo/Panel_Tihuan/CB2/Card",
                              "Panel_Caozuo/Panel_Tihuan/C1/Card", "Panel_Caozuo/Panel_Tihuan/C2/Card",
                              "Panel_Caozuo/Panel_Chi/C1/Card", "Panel_Caozuo/Panel_Chi/C2/Card",
                              "Panel_Caozuo/Panel_Chi/Button", "Panel_Caozuo/Panel_Gang/Button",
                              "Panel_Caozuo/Panel_Gang/C3/Card", "Panel_Caozuo/Panel_Hu/C3/Card",
                              "Panel_Caozuo/Panel_Hu/Image_18", "Panel_Taohua/Button_Taohua",
                              "Panel_Taohua/Button_Quxiao", "Button_Taohua", "Panel_qltTest",
                              "Panel_End/Panel_Yaozhang/Y1/card", "Panel_End/Panel_Yaozhang/Y3/card",
                              "Panel_End/Text_3", "Panel_End/Text_4"})
            d(p);
        out.push_back(gxtest::seek("Panel_YaozhangInfo/Panel_3"));
    } else {
        // Nodes that the mahjong tables share. Names found in just one game's layout belong in the
        // blocks after this one, since a path added here is required of both RaduzovMJ and
        // ReredoMJ.
        for (const char* p : {"Panel_Hand0/Panel_BackCard/Image_1", "Panel_Hand0/Panel_BackCard/Image_4",
                              "Panel_Caozuo/Button_Gang", "Panel_Caozuo/Button_peng", "Panel_Caozuo/Button_chi",
                              "Panel_Caozuo/Button_Hu/hutou/hushu", "Panel_Caozuo/Panel_Chi/Panel_3/C3/value",
                              "Panel_Caozuo/Panel_Chi/Panel_1/Button", "Panel_Caozuo/Panel_Kaigang/Panel_4/C4/value",
                              "Panel_Caozuo/Panel_Kaigang/Panel_4/Button", "Panel_Zuobi/Button_1",
                              "Panel_Zuobi/Panel_6/Button", "Panel_Zuobi/Panel_6/C42", "Panel_Zuobi/Panel_6/F5",
                              "Panel_End/Text_Cell", "Panel_End/Text_4", "Panel_End/Text_5"})
            d(p);
    }
    if (g == Game::ReredoMJ)
        for (const char* p : {"Image_Shengpai", "Panel_LeftCardCnt/Caishen/Card", "Panel_End/Caishen/Card",
                              "Panel_Hand0/H1/Card/Card_Caishen", "Panel_FriendRoomInfo/Text_5_0"})
            d(p);
    if (g == Game::ReredoWH)
        for (const char* p : {"Panel_Last5Card/Y1_0/card", "Panel_FriendRoomInfo/Text_3_0"})
            d(p);
    // ZivizedWH gets no entry under Panel_FriendRoomInfo, as its table has no such panel.
    if (g == Game::RaduzovMJ) d("Panel_FriendRoomInfo/Text_3_0");
    return out;
}

// ReredoMJ is reached through the default branch, so a game added to the enum without a case here
// would be checked against the ReredoMJ layout.
const char* LayoutOf(Game g) {
    switch (g) {
    case Game::ZivizedWH:
        return "Game/Zivized_WH/WahuaLayer.csb";
    case Game::ReredoWH:
        return "Game/Reredo_WH/WahuaLayer.csb";
    case Game::RaduzovMJ:
        return "Game/Raduzov_MJ/RaduzovMJLayer.csb";
    default:
        return "Game/Reredo_MJ/ReredoMJLayer.csb";
    }
}

TEST_F(WildTableTest, EveryLayoutHoldsEveryNameItsTableBinds) {
    for (Game g : AllGames())
        EXPECT_TRUE(gxtest::layoutHasNames(LayoutOf(g), BoundPaths(g))) << NameOf(g);
}

TEST_F(WildTableTest, TheIdleTableAfterConstruction) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        // The player sits on chair 1, yet the name w1 is expected at User0 below: the player's own
        // chair is shown at view 0 whatever its number.
        Build(g, 1);
        EXPECT_EQ(frame.commParent, Root());
        EXPECT_EQ(frame.commZ, 100);
        EXPECT_EQ(scene->m_nOperateTime, 15);
        EXPECT_EQ(TextOf(Path("Text_CellScore")), "0");
        // The text is already filled in although its panel, Panel_LeftCardCnt, is expected to be
        // hidden until later.
        EXPECT_EQ(TextOf(Path("Panel_LeftCardCnt/Panel_Text/Text2")), g == Game::RaduzovMJ ? "144" : "136");
        EXPECT_TRUE(Shown(Path("Image_6")));
        for (const char* hidden : {"Panel_Jiantou", "Panel_LeftCardCnt", "Panel_Yaoshaizi", "Panel_Caozuo",
                                   "PanelOperateCard", "Panel_Start", "Panel_Tuoguan", "Panel_End"})
            EXPECT_FALSE(Shown(Path(hidden))) << hidden;
        EXPECT_EQ(Path("Panel_End")->getLocalZOrder(), 19999);
        // With no friend rule passed to Build, the change-table button shows and the share button
        // does not; a friend room swaps the two.
        EXPECT_TRUE(Shown(Path("Panel_End/Button_ChangeTable")));
        EXPECT_FALSE(Shown(Path("Panel_End/ButtonShare")));
        // Each seat clock sits 51 left of and 52 below its seat's huFlag.
        for (uint16_t v = 0; v < 4; ++v) {
            const gx::Vec2 hu = Path(Numbered("PanelUser/User%d/huFlag", v))->getPosition();
            // Stops the test before the next lines would go through a null clock.
            ASSERT_NE(scene->Clock(v), nullptr);
            EXPECT_EQ(scene->Clock(v)->getPosition().x, hu.x - 51.f);
            EXPECT_EQ(scene->Clock(v)->getPosition().y, hu.y - 52.f);
        }
        EXPECT_EQ(Shown(Path("PanelUser/User0/face")), true);
        EXPECT_EQ(TextOf(Path("PanelUser/User0/name")), "w1");
    }
}

TEST_F(WildTableTest, AMahjongTableOfTwoShowsTwoSeatsAndAFriendRoomItsScores) {
    // With two chairs the other player is placed opposite, so views 0 and 2 stay visible and 1 and
    // 3 are hidden.
    Build(Game::RaduzovMJ, 0, 2, SERVER_RULE_FRIEND);
    EXPECT_TRUE(Shown(Path("PanelUser/User0")));
    EXPECT_FALSE(Shown(Path("PanelUser/User1")));
    EXPECT_TRUE(Shown(Path("PanelUser/User2")));
    EXPECT_FALSE(Shown(Path("PanelUser/User3")));
    EXPECT_FALSE(Shown(Path("Panel_End/Button_ChangeTable")));
    EXPECT_TRUE(Shown(Path("Panel_End/ButtonShare")));
    // The score is indexed by chair and shown by view: chair 1 of two appears at User2. It has to
    // be set before InitData, which writes it to the node.
    scene->m_lFriendScore[1] = 1234567;
    scene->InitData();
    EXPECT_EQ(TextOf(Path("PanelUser/User2/userScore2")), TransformToWan(1234567));
    // The flower-card tables keep all four seats whatever the room holds.
    Build(Game::ZivizedWH, 0, 2);
    for (uint16_t v = 0; v < 4; ++v)
        EXPECT_TRUE(Shown(Path(Numbered("PanelUser/User%d", v))));
}

} // namespace
} // namespace wildtest
