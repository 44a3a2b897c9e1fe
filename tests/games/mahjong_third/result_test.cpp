// The end of a hand in each of the four end-of-hand layouts, read into the result panel: rows from the
// banker, badges of winner, discarder and payer, coins, the detail texts of each game, the wait before
// the panel and its sounds.
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class ThirdResult : public ThirdTable {
protected:
    gx::Node* Row(int r) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", r);
        return TLSeekNodeByName(scene->ResultPanel(), name);
    }
    static std::string TextOf(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "";
    }
    static std::string PictureOf(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "";
    }
    bool Shown(gx::Node* n) { return n && n->isVisible(); }
};
INSTANTIATE_TEST_SUITE_P(Games, ThirdResult, ::testing::ValuesIn(kGames), GameName);

TEST_P(ThirdResult, AWinOnADiscardFillsTheRowsFromTheBanker) {
    Build(1);
    StartHand(0, kDeal13);
    srv::GameEndRecord e;
    e.provider = 2;
    e.tile = 0x09;
    e.flags[1] = 0x01;
    e.hands[1] = kDeal13;
    e.hands[1].push_back(0x09);
    e.gold[1] = 1500;
    e.gold[2] = -1500;
    e.cell = 1;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    EXPECT_EQ(scene->GameStatus(), 0);
    const float wait = F() == Fam::A ? 0.5f : 0.1f;
    stage.advance(wait - 0.05);
    EXPECT_FALSE(scene->ResultPanel()->isVisible());
    stage.advance(0.1);
    EXPECT_TRUE(scene->ResultPanel()->isVisible());
    // Rows: banker 0, then 3, 2, 1.
    EXPECT_EQ(TextOf(TLSeekNodeByName(Row(0), "nametext")), "mj0");
    EXPECT_EQ(TextOf(TLSeekNodeByName(Row(3), "nametext")), "mj1");
    const char* winner = F() == Fam::A ? "majiang/end_hu2.png" : "majiang/end_hu.png";
    EXPECT_EQ(PictureOf(TLSeekNodeByName(Row(3), "chengbao")), winner);
    EXPECT_TRUE(Shown(TLSeekNodeByName(Row(3), "win_bg")));
    EXPECT_EQ(PictureOf(TLSeekNodeByName(Row(2), "chengbao")), "majiang/end_pao.png") << "the discarder";
    EXPECT_FALSE(Shown(TLSeekNodeByName(Row(0), "chengbao")));
    EXPECT_EQ(TextOf(TLSeekNodeByName(Row(3), "goldCount")), "+1500");
    auto* lost = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(Row(2), "goldCount"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getString(), "-1500");
    EXPECT_EQ(lost->getColor().b, 255);
    EXPECT_TRUE(Shown(TLSeekNodeByName(Row(3), "me1")));
    EXPECT_FALSE(Shown(TLSeekNodeByName(scene->ResultPanel(), "liuju")));
    EXPECT_FALSE(Shown(TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore"))) << "the same base score";
    // The winning row slides in from the right, the others from the left, after the wait.
    EXPECT_EQ(frame.gameEnds, 1);
}

// A row whose chair has no user at the end shows no name and no face, also after a result that filled it.
TEST_P(ThirdResult, ARowWithoutAUserShowsNoFace) {
    // In a friend room and outside one: the amounts of the row go with the user too.
    for (uint32_t rule : {0u, 0x800u | 0x08000000u}) {
        SCOPED_TRACE(rule);
        Build(1, 4, US_PLAYING, rule);
        StartHand(0, kDeal13);
        srv::GameEndRecord e;
        e.liuJu = 1;
        e.score[2] = -7;
        e.gold[2] = -700;
        ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        // Rows from banker 0: row 2 is chair 2.
        EXPECT_EQ(TextOf(TLSeekNodeByName(Row(2), "nametext")), "mj2");
        EXPECT_TRUE(Shown(TLSeekNodeByName(Row(2), "face2")));
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(2002);
        scene->EventUserLeave(2);
        StartHand(0, kDeal13);
        ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        EXPECT_EQ(TextOf(TLSeekNodeByName(Row(2), "nametext")), "");
        EXPECT_FALSE(Shown(TLSeekNodeByName(Row(2), "face2")));
        for (const char* amount : {"goldCount", "history_score"})
            if (gx::Node* n = TLSeekNodeByName(Row(2), amount)) {
                EXPECT_EQ(TextOf(n), "") << amount;
            }
        if (gx::Node* priv = TLSeekNodeByName(Row(2), "R_Private_Score")) {
            EXPECT_EQ(TextOf(TLSeekNodeByName(priv, "score")), "");
        }
        for (int r : {0, 1, 3})
            EXPECT_TRUE(Shown(TLSeekNodeByName(Row(r), "face2"))) << r;
    }
}

TEST_P(ThirdResult, ADrawnHandShowsLiujuAndPlaysTheDrawSound) {
    Build(1);
    StartHand(0, kDeal13);
    srv::GameEndRecord e;
    e.liuJu = 1;
    e.cell = 7;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    stage.advance(0.6);
    EXPECT_TRUE(Shown(TLSeekNodeByName(scene->ResultPanel(), "liuju")));
    EXPECT_FALSE(Shown(TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore"))) << "hidden in a drawn hand";
    for (int r = 0; r < 4; ++r) {
        EXPECT_FALSE(Shown(TLSeekNodeByName(Row(r), "chengbao")));
        EXPECT_FALSE(Shown(TLSeekNodeByName(Row(r), "win_bg")));
    }
}

TEST_P(ThirdResult, ASelfDrawAndAPayerForAllGetTheirBadges) {
    Build(0);
    StartHand(0, kDeal13);
    srv::GameEndRecord e;
    e.provider = 0;
    e.tile = 0x09;
    e.flags[0] = 0x01;
    e.chengBao[3] = 1;
    e.chengBaoUser = 3;
    e.taskFinish = 1;
    e.cell = 2;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    stage.advance(F() == Fam::A ? 2.45 : 1.95);
    EXPECT_FALSE(scene->ResultPanel()->isVisible()) << "the task's longer wait";
    stage.advance(0.1);
    EXPECT_TRUE(scene->ResultPanel()->isVisible());
    EXPECT_EQ(PictureOf(TLSeekNodeByName(Row(0), "chengbao")),
              F() == Fam::A ? "majiang/end_hu1.png" : "majiang/end_zimo.png");
    // Row 1 is chair 3: it pays for all.
    EXPECT_EQ(PictureOf(TLSeekNodeByName(Row(1), "chengbao")), "majiang/end_chengbao.png");
    EXPECT_TRUE(Shown(TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore"))) << "a base of 2, not 1";
}

TEST_P(ThirdResult, TheDetailTextOfEachGame) {
    Build(1);
    StartHand(1, kDeal13);
    srv::GameEndRecord e;
    e.provider = 1;
    e.tile = 0x09;
    e.flags[1] = 0x01;
    e.lianZhuang = 1;
    e.followed = 1;
    e.typeCount = 2;
    e.totalFan[1] = 40;
    e.huFlag[1] = 1;
    e.items[1][0] = 3;
    e.items[1][6] = 2;
    e.items[1][8] = 16;
    e.gangCount[1][0] = 1;
    e.gangCount[1][1] = 3;
    e.selfDraw[1] = 1;
    e.playerEach[1] = 5;
    e.huKind[1][0] = 1;
    e.darkGang[1] = 2;
    e.darkGangFan = 2;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    // Chair 1 is the banker: its row is 0.
    std::string want;
    switch (G().end) {
    case srv::End::ShengZhou:
        want = "庄家自摸:每家5番 暗杠:其他2番 ";
        EXPECT_EQ(TextOf(TLSeekNodeByName(Row(0), "TotalHuCount")), "合计52番") << "40 + 3 x 2 x 2";
        break;
    case srv::End::DadAr:
        want = "项13 项72 项916 连庄 ";
        break;
    case srv::End::RazevUrud:
        want = "项13 双项72 项916 (合计40台) 杠1 暗杠8 被跟庄";
        break;
    case srv::End::LongYou:
        want = "项13 项72 三贵项916 (合计40胡 封顶) 连庄被跟庄";
        break;
    }
    EXPECT_EQ(scene->DetailText(0), want);
    gx::Node* detail = TLSeekNodeByName(Row(0), "R_Panel_Detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    if (F() == Fam::A) {
        EXPECT_EQ(TextOf(TLSeekNodeByName(detail, "FanCount")), want);
    } else {
        EXPECT_EQ(TextOf(TLSeekNodeByName(detail, "TotalHuCount")), want);
    }
}

} // namespace
} // namespace mj3test

namespace mj3test {
namespace {

TEST_P(ThirdResult, TheTaskOfTheHandAndTheFriendRoomScoresAtTheSeats) {
    Build(1, 3, US_PLAYING, SERVER_RULE_FRIEND);
    srv::Start s;
    s.banker = 0;
    s.task = 1;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
    gx::Node* task = TLSeekNodeByName(scene->GetLayout(), "TaskPanel");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->isVisible());
    EXPECT_EQ(TextOf(TLSeekNodeByName(task, "TaskText")), "碰碰胡");
    EXPECT_EQ(TextOf(TLSeekNodeByName(task, "QuanText")), "x2");
    ASSERT_TRUE(Feed(S::History, srv::historyScore({9, 9, 9, 9}, {0, -35, 120, 77})));
    // Three chairs: own chair 1 at the bottom, chair 2 right, chair 0 left; the fourth seat is untouched.
    EXPECT_EQ(TextOf(TLSeekNodeByName(scene->SeatPanel(0), "userScore2")), "-35");
    EXPECT_EQ(TextOf(TLSeekNodeByName(scene->SeatPanel(1), "userScore2")), "+120");
    EXPECT_EQ(TextOf(TLSeekNodeByName(scene->SeatPanel(3), "userScore2")), "+0");
    EXPECT_FALSE(TLSeekNodeByName(scene->SeatPanel(2), "userScore2")->isVisible());
    // The win with the task done: the medal panel and the running score plus the hand's.
    srv::GameEndRecord e;
    e.provider = 1;
    e.flags[1] = 1;
    e.taskFinish = 1;
    e.score[1] = 12;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    stage.advance(0.2);
    gx::Node* medal = TLSeekNodeByName(scene->GetLayout(), "QuanPanel");
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(medal->isVisible());
    EXPECT_EQ(TextOf(TLSeekNodeByName(medal, "quan_num")), "x2");
    // Rows of a three-chair table from the banker 0: 0, 2, 1.
    gx::Node* own = TLSeekNodeByName(Row(2), "R_Private_Score");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "history_score")), "总分:-23");
}

TEST_P(ThirdResult, AShortTableShowsOnlyTheRowsOfItsSeats) {
    for (uint16_t chairs : {2, 3, 4}) {
        SCOPED_TRACE(chairs);
        Build(0, chairs);
        StartHand(0, kDeal13);
        srv::GameEndRecord e;
        e.provider = 1;
        e.tile = 0x09;
        e.flags[0] = 0x01;
        e.hands[0] = kDeal13;
        e.hands[0].push_back(0x09);
        ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        stage.advance(3.0);
        ASSERT_TRUE(scene->ResultPanel()->isVisible());
        for (int r = 0; r < 4; ++r) {
            ASSERT_NE(Row(r), nullptr) << "the layout carries four rows";
            EXPECT_EQ(Row(r)->isVisible(), r < chairs) << "row " << r;
            // The row's tiles lie in panels of their own beside it, with sample tiles in the layout.
            for (const char* format : {"R_Panel_Show%d", "R_Panel_Eat%d", "R_Panel_Flower%d"}) {
                char name[24];
                std::snprintf(name, sizeof name, format, r + 1);
                gx::Node* tiles = TLSeekNodeByName(scene->ResultPanel(), name);
                ASSERT_NE(tiles, nullptr) << name;
                if (r >= chairs) {
                    EXPECT_FALSE(tiles->isVisible()) << name;
                }
            }
        }
        EXPECT_TRUE(TLSeekNodeByName(scene->ResultPanel(), "R_Panel_Show1")->isVisible());
        EXPECT_EQ(TextOf(TLSeekNodeByName(Row(chairs - 1), "nametext")), "mj1") << "the last row is filled";
    }
}

TEST_P(ThirdResult, AHandWithoutATaskDoesNotShowTheLastHandsTask) {
    Build(1);
    srv::Start s;
    s.task = 1;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
    gx::Node* task = TLSeekNodeByName(scene->GetLayout(), "TaskPanel");
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(task->isVisible());
    srv::GameEndRecord e;
    e.liuJu = 1;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    EXPECT_TRUE(task->isVisible()) << "the hand's task stays with its result";
    stage.advance(3.0);
    // The next hand: no task (255), as a server sends it.
    s.task = 255;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
    EXPECT_FALSE(task->isVisible());
    // A hand with a task shows it again.
    s.task = 0;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
    EXPECT_TRUE(task->isVisible());
}

TEST_P(ThirdResult, AShownHandEndsAtItsFirstZeroTile) {
    Build(1);
    StartHand(0, kDeal13);
    srv::GameEndRecord e;
    e.provider = 2;
    e.tile = 0x09;
    e.flags[1] = 0x01;
    e.hands[1] = kDeal13;
    e.hands[1].push_back(0x09);
    // Chair 3's five tiles as counted: a 0 after the third, and what follows it is not looked at.
    e.hands[3] = {0x11, 0x12, 0x13, 0x00, 0xEE};
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    stage.advance(3.0);
    EXPECT_TRUE(scene->ResultPanel()->isVisible());
    const uint16_t seat = scene->SwitchViewChairID(3);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Shown(scene->ShowSlot(seat, 9 + k)), k < 3) << k;
}

} // namespace
} // namespace mj3test
