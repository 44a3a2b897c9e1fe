// The game end: the record, the frame's end-of-hand hook, the end panel's rows and its buttons.
#include <functional>

#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

// End rows are numbered by chair plus one, so winner 2 is Panel_3 and the own chair 1 is Panel_2.
// The seats under PanelUser go by view instead: from chair 1, chair 2 is User1.
TEST_F(WildTableTest, TheFlowerCardEndPanel) {
    Build(Game::ZivizedWH, 1, 4, SERVER_RULE_FRIEND);
    StartHand(1);
    srv::FlowerEnd e;
    e.endKind = 2;
    e.winner = 2;
    e.yapo = 3;
    e.taohua[0] = 1;
    e.count[2] = 6;
    e.winPoints = 3;
    e.winColour = -1;
    e.dao1[3] = 9;
    e.dao2[2] = 4;
    e.dao4[2] = 2;
    // Two groups for the winner: the second has three cards, so its C3 must show, and there is no
    // third, so Panel_Zuhe3 must stay hidden.
    e.groups[2] = {{0, {1, 1}, 5, 2}, {0xFFFFFFFF, {8, 8, 8}, 7, 1}};
    e.loose[2] = {3, 4, 5};
    e.score[2] = 3000000;
    e.score[1] = -1000;
    e.mark[0] = 1;
    ASSERT_TRUE(Feed(104, srv::flowerEnd(e)));
    // The status and the frame's hook change with the record itself; the panel alone waits, so it
    // is checked both before and after the delay.
    EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_FREE);
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_FALSE(Shown(Path("Panel_End")));
    stage.advance(0.6);
    ASSERT_TRUE(Shown(Path("Panel_End")));
    const std::string row = "Panel_End/Panel_3/";
    EXPECT_TRUE(Shown(Path(row + "Image_Hu")));
    EXPECT_TRUE(Shown(Path(row + "Image_Back")));
    EXPECT_FALSE(Shown(Path("Panel_End/Panel_1/Image_Hu")));
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_1/Image_Taohua")));
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_1/Panel_34")));
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_4/Image_Yapo")));
    // Chair 3's row shows 0 although the record carries 9 in dao1 for it.
    EXPECT_EQ(TextOf(Path("Panel_End/Panel_4/Text_Dao1")), "0");
    EXPECT_EQ(TextOf(Path(row + "Text_4")), "X6");
    // Points are shown times the cell, here 10: dao2 4 gives 40, the first group's 5 gives 50 and
    // winPoints 3 gives 30.
    EXPECT_EQ(TextOf(Path(row + "Text_Dao2")), "40");
    EXPECT_TRUE(Shown(Path(row + "Text_Dao4")));
    // With both dao2 and dao4 set for this chair, the two texts must stand side by side, 200
    // apart.
    EXPECT_EQ(Path(row + "Text_Dao2")->getPositionX(), Path(row + "Text_Dao4")->getPositionX() + 200.f);
    EXPECT_EQ(TextOf(Path(row + "Text_Score")), "3000000");
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/Panel_Zuhe2/C3")));
    EXPECT_FALSE(Shown(Path(row + "Panel_Card/Panel_Zuhe3")));
    EXPECT_EQ(TextOf(Path(row + "Panel_Card/Panel_Zuhe1/Text_Dao")), "50");
    // The winner's loose cards are drawn one short; the last is the winning card.
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/Panel_Sanpai/C2")));
    EXPECT_FALSE(Shown(Path(row + "Panel_Card/Panel_Sanpai/C3")));
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/C21")));
    // The loose cards are 3, 4, 5: C1 and C2 show the first two, and the last goes to C21 as
    // card5.
    EXPECT_EQ(Picture(Path(row + "Panel_Card/C21/Image")), "Game/Zivized_WH/res/whcard/card5.png");
    EXPECT_EQ(TextOf(Path(row + "Panel_Card/C21/Text_Dao")), "30");
    // Seat labels from the banker (chair 1).
    EXPECT_EQ(Picture(Path("Panel_End/Panel_2/Image_Menfeng")), "Game/Zivized_WH/res/tian1.png");
    EXPECT_EQ(Picture(Path("Panel_End/Panel_3/Image_Menfeng")), "Game/Zivized_WH/res/zhang1.png");
    EXPECT_EQ(Picture(Path("Panel_End/Panel_1/Image_Menfeng")), "Game/Zivized_WH/res/di2.png");
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_2/Text_Me")));
    EXPECT_FALSE(Shown(Path("Panel_End/Panel_3/Text_Me")));
    // The friend-room score grows by the hand's score, in its ten-thousands form.
    EXPECT_EQ(scene->m_lFriendScore[2], 3000000);
    EXPECT_EQ(TextOf(Path(row + "Text_FriendJifen4")), TransformToWan(3000000));
    EXPECT_EQ(TextOf(Path("PanelUser/User1/userScore2")), TransformToWan(3000000));
    // Leaving works only with no hand in progress; continuing sends the ready.
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_End/Button_Tuichu")));
    EXPECT_EQ(frame.exits.size(), 1u);
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_End/Button_Continue")));
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].main, 100);
    EXPECT_EQ(frame.sent[0].sub, 2);
    // Only the tap itself is checked for this button, not what follows from it.
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_End/ButtonShare")));
}

// The product of a 64-bit cell and 32-bit points must stop at the limit on the side of its true
// sign. Half the maximum times 3 stops at the maximum, and times -3 at the minimum. The minimum
// times -1 would be one above the maximum, so it stops there, as does the product of two large
// negatives.
TEST_F(WildTableTest, TheFlowerCardEndPointsTimesTheCellStopAtTheLimits) {
    // The minimum is built as -kMax - 1 because its magnitude does not fit a signed 64-bit value.
    constexpr long long kMax = 0x7FFFFFFFFFFFFFFFLL, kMin = -kMax - 1;
    const struct {
        int64_t cell;
        int32_t points;
        std::string shown;
    } cases[] = {
        {10, 4, "40"},
        {kMax / 2, 3, std::to_string(kMax)},
        {kMax / 2, -3, std::to_string(kMin)},
        {kMin, -1, std::to_string(kMax)},
        {-(kMax / 2), -0x7FFFFFFF - 1, std::to_string(kMax)},
    };
    for (const auto& c : cases) {
        Build(Game::ZivizedWH, 1, 4);
        // The start record is fed directly, so that its cell value can come from the case.
        ASSERT_TRUE(Feed(101, srv::gameStart(game_, c.cell, 1, {2, 4, 1, 3}, OwnHand(), true, 0x37)));
        ASSERT_TRUE(Feed(119, {}));
        srv::FlowerEnd e;
        e.endKind = 2;
        e.winner = 2;
        e.dao2[2] = c.points;
        ASSERT_TRUE(Feed(104, srv::flowerEnd(e)));
        stage.advance(0.6);
        EXPECT_EQ(TextOf(Path("Panel_End/Panel_3/Text_Dao2")), c.shown) << c.cell << " x " << c.points;
    }
}

// Each hand's score is read as a signed 32-bit number, but the running total needs 64 bits: twice
// 0x7FFFFFFF is 4294967294, which would wrap to -2 in 32 bits.
TEST_F(WildTableTest, TheFriendRoomScoreSumsWithoutWrapping) {
    Build(Game::RaduzovMJ, 0, 4, SERVER_RULE_FRIEND);
    srv::TileEnd e;
    e.endKind = 2;
    e.winner = 1;
    e.score[1] = 0x7FFFFFFF;
    e.score[2] = 0x1FFFFFFFFLL; // only its low 32 bits count: -1
    // The table is built once and plays both hands, because the total has to carry over from one
    // hand to the next.
    for (int hand = 0; hand < 2; ++hand) {
        StartHand(0);
        ASSERT_TRUE(Feed(104, srv::tileEnd(Game::RaduzovMJ, e)));
        stage.advance(0.6);
    }
    EXPECT_EQ(scene->m_lFriendScore[1], 2LL * 0x7FFFFFFF);
    EXPECT_EQ(scene->m_lFriendScore[2], -2);
    EXPECT_EQ(TextOf(Path("PanelUser/User1/userScore2")), TransformToWan(2LL * 0x7FFFFFFF));
}

// The end view waits half a second after the record; whatever clears or restarts the table inside that
// wait keeps it from opening afterwards.
TEST_F(WildTableTest, TheEndViewsWaitEndsWithTheTable) {
    const struct {
        const char* what;
        // The steps capture this rather than the scene, so each one acts on the scene as it is
        // after that round's Build.
        std::function<void()> step;
    } cases[] = {
        {"the frame clears the game", [this] { scene->ClearGame(); }},
        {"the own user is ready again", [this] { scene->EventUserReady(0, true); }},
        {"a new hand starts", [this] { StartHand(1); }},
        {"the table is reset", [this] { scene->ResetTable(); }},
    };
    for (Game g : {Game::ZivizedWH, Game::RaduzovMJ}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + ": " + c.what);
            Build(g, 0);
            StartHand(1);
            srv::FlowerEnd fe;
            fe.endKind = 0;
            srv::TileEnd te;
            ASSERT_TRUE(Feed(104, Flower() ? srv::flowerEnd(fe) : srv::tileEnd(g, te)));
            // 0.2 s lies inside the half-second wait, so the panel is still pending when the step
            // runs. The full second afterwards goes well past the moment it would have opened.
            stage.advance(0.2);
            c.step();
            stage.advance(1.0);
            EXPECT_FALSE(Shown(Path("Panel_End")));
        }
    }
}

// With endKind 1 the table skips the end view and the frame's end hook, and offers the start
// button again at once, without the delay of a normal end.
TEST_F(WildTableTest, AHandWithNoResultBringsTheStartBack) {
    Build(Game::ReredoMJ, 0);
    StartHand(0);
    srv::TileEnd e;
    e.endKind = 1;
    ASSERT_TRUE(Feed(104, srv::tileEnd(Game::ReredoMJ, e)));
    EXPECT_TRUE(Shown(Path("Panel_Start")));
    EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_READY);
    // The clock counts hundredths of a second, so 1500 is 15 seconds.
    EXPECT_EQ(scene->m_nClockLeft[0], 1500);
    EXPECT_EQ(frame.gameEnds, 0);
    stage.advance(0.6);
    EXPECT_FALSE(Shown(Path("Panel_End")));
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Start/Button_Start")));
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].main, 100);
    // The own ready clears the table and the clock.
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown(Path("Panel_Start")));
    EXPECT_EQ(scene->m_nClockID[0], 0);
}

// An end row whose chair has no user when the hand ends shows nobody: no face, name, score or running
// total, neither of the player the last end showed there nor of the one who left.
TEST_F(WildTableTest, AnEndRowWhoseChairHasNoUserShowsNobody) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0, 4, SERVER_RULE_FRIEND);
        const std::string row = "Panel_End/Panel_3/";
        // The two kinds of end panel keep the hand's score under different node names.
        const std::string score = Flower() ? "Text_Score" : "Panel_Text/Text_3_1";
        // Both hands end with this same record, which still carries 300 for chair 2. An empty row
        // the second time must therefore come from the missing user, not from missing data.
        auto end = [&] {
            if (Flower()) {
                srv::FlowerEnd e;
                e.endKind = 2;
                e.winner = 1;
                e.score[2] = 300;
                e.score[1] = -300;
                return srv::flowerEnd(e);
            }
            srv::TileEnd e;
            e.endKind = 2;
            e.winner = 1;
            e.payer = 2;
            e.score[2] = 300;
            e.score[1] = -300;
            return srv::tileEnd(g, e);
        };
        StartHand(1);
        ASSERT_TRUE(Feed(104, end()));
        stage.advance(0.6);
        // The first end fills the row. Without this, the later checks for empty texts would pass
        // on a row that was never written.
        ASSERT_EQ(TextOf(Path(row + "name")), "w2");
        ASSERT_TRUE(Shown(Path(row + "Image_Head")));
        ASSERT_EQ(TextOf(Path(row + score)), "300");
        ASSERT_EQ(TextOf(Path(row + "Text_FriendJifen4")), TransformToWan(300));

        // The next hand: chair 2's user leaves before it ends.
        StartHand(1);
        // Room users are keyed by 3000 plus the chair, so 3002 is chair 2's user. The entry goes
        // before the leave event, so the table already finds nobody there when it handles the
        // event.
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(3002);
        scene->EventUserLeave(2);
        ASSERT_TRUE(Feed(104, end()));
        stage.advance(0.6);
        ASSERT_TRUE(Shown(Path("Panel_End")));
        EXPECT_EQ(TextOf(Path(row + "name")), "");
        EXPECT_FALSE(Shown(Path(row + "Image_Head")));
        for (const std::string& text : {score, std::string("Text_FriendJifen3"), std::string("Text_FriendJifen4")})
            EXPECT_EQ(TextOf(Path(row + text)), "") << text;
        EXPECT_EQ(TextOf(Path("PanelUser/User2/userScore2")), "") << "the empty seat";
        // The others keep theirs.
        EXPECT_EQ(TextOf(Path("Panel_End/Panel_2/name")), "w1");
        EXPECT_TRUE(Shown(Path("Panel_End/Panel_2/Image_Head")));
        EXPECT_EQ(TextOf(Path("Panel_End/Panel_2/" + score)), "-300");

        // Neither the next hand nor a snapshot writes a running score beside the empty seat's invite.
        StartHand(1);
        EXPECT_EQ(TextOf(Path("PanelUser/User2/userScore2")), "") << "the next hand";
        EXPECT_EQ(TextOf(Path("PanelUser/User1/userScore2")), TransformToWan(scene->m_lFriendScore[1]));
        srv::Scene snapshot;
        snapshot.banker = 1;
        // Four different totals show whose number is written: chair 1 must show 6, and chair 2's 7
        // must not appear at the empty seat.
        snapshot.friendScore = {5, 6, 7, 8};
        Bytes record = srv::sceneStart(g, snapshot);
        ASSERT_TRUE(scene->OnSocketSubGameScene(101, false, record.data(), static_cast<uint16_t>(record.size())));
        EXPECT_EQ(TextOf(Path("PanelUser/User2/userScore2")), "") << "a snapshot";
        EXPECT_EQ(TextOf(Path("PanelUser/User1/userScore2")), TransformToWan(6));
    }
}

// A win on a discard with one meld on the table, followed by two hands without a winner that check
// the seat labels and row count for smaller tables.
TEST_F(WildTableTest, TheMahjongEndPanelAndItsScoringTexts) {
    Build(Game::RaduzovMJ, 0);
    StartHand(1);
    // A pung of chair 0 taken from chair 1.
    ASSERT_TRUE(Feed(122, srv::chairCard(1, 0x05, 1)));
    // Operation kind 0x02 is the peng: chair 0 adds two 0x05 of its own to the one chair 1 has
    // just discarded. The end panel later draws this meld from the table's state, so the claim has
    // to be played before the record is fed.
    ASSERT_TRUE(Feed(127, srv::opCard(Game::RaduzovMJ, {0, 1, 0x02, 0, {0x05, 0x05}, 2, {0x05, 0x05, 0x05}, 3})));
    ASSERT_TRUE(Feed(126, srv::buhua(Game::RaduzovMJ, 0, {0x09}, {0x41}, 1)));
    srv::TileEnd e;
    e.endKind = 2;
    e.winner = 0;
    e.payer = 1;
    e.block[0].zimo = 0;
    e.block[0].qingyise = 1;
    e.block[0].flowers = 1;
    e.block[0].zfbpg = 2;
    e.block[0].text21 = 12;
    e.block[0].groups = {{1, {0x05, 0x05, 0x05}, 2, 0, 0, 3}, {0xFFFF, {0x11, 0x12, 0x13}, 1, 0, 0, 0}};
    e.hand[0] = {0x01, 0x02, 0x03, 0x21, 0x21, 0x21, 0x31, 0x31, 0x31, 0x33, 0x33};
    e.huShu[0] = 37;
    e.huShu[1] = 40;
    e.score[0] = 120;
    e.score[1] = -120;
    e.bankrupt[3] = 1;
    ASSERT_TRUE(Feed(104, srv::tileEnd(Game::RaduzovMJ, e)));
    stage.advance(0.6);
    ASSERT_TRUE(Shown(Path("Panel_End")));
    const std::string row = "Panel_End/Panel_1/";
    // One flower is shown as 4, and the 3 after the peng is the last number of the first group.
    // The second group, of kind 1, adds no text.
    EXPECT_EQ(TextOf(Path(row + "Panel_Text/Text_Hu")), "底胡 花牌4  碰3  ");
    EXPECT_EQ(TextOf(Path(row + "Panel_Text/Text_Fan")), "清一色 中发白碰杠2  ");
    // The record's 37 is shown rounded to 40, while the other chair's 40 stays as it is.
    EXPECT_EQ(TextOf(Path(row + "Panel_Text/Text_1_1")), "共 40 胡");
    EXPECT_EQ(TextOf(Path("Panel_End/Panel_2/Panel_Text/Text_1_1")), "共 40 胡");
    EXPECT_EQ(TextOf(Path(row + "Panel_Text/Text_2_1")), "12");
    EXPECT_EQ(TextOf(Path(row + "Panel_Text/Text_3_1")), "120");
    // zimo is 0 and chair 1 pays, so the winner's row carries the mark for a win on a discard and
    // the payer's row the mark for having given it.
    EXPECT_TRUE(Shown(Path(row + "Panel_Image/Image_FangpaoHu")));
    EXPECT_FALSE(Shown(Path(row + "Panel_Image/Image_ZimoHu")));
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_2/Panel_Image/Image_Fangpao")));
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_4/Panel_Image/Image_Pochan")));
    // The melds come from the table, the hand from the record, one short for the winner.
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/Panel_Zuhe/E1")));
    EXPECT_EQ(Path(row + "Panel_Card/Panel_Hand")->getPositionX(), 200.f);
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/Panel_Hand/C10")));
    EXPECT_FALSE(Shown(Path(row + "Panel_Card/Panel_Hand/C11")));
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/C14")));
    // Eleven tiles in the record leave ten in the hand row, each 50 wide. The winning tile stands
    // after them with a gap of 20: 200 + 500 + 20 = 720.
    EXPECT_EQ(Path(row + "Panel_Card/C14")->getPositionX(), 200.f + 10 * 50.f + 20.f);
    EXPECT_TRUE(Shown(Path(row + "Panel_Card/Panel_Huapai/C1")));
    EXPECT_EQ(Picture(Path(row + "Image_Menfeng")), "majiang/face_dir10.png");

    // Seat labels: none on a RaduZov table of three; a Reredo table of two labels the other chair 10.
    Build(Game::RaduzovMJ, 0, 3);
    StartHand(1);
    e.endKind = 0;
    // The record is reused for hands without a winner, so the previous winner's tiles are cleared.
    for (auto& h : e.hand)
        h.clear();
    // Read before the record arrives, so that an equal picture afterwards shows that no label was
    // written.
    const std::string before = Picture(Path(row + "Image_Menfeng"));
    ASSERT_TRUE(Feed(104, srv::tileEnd(Game::RaduzovMJ, e)));
    stage.advance(0.6);
    EXPECT_EQ(Picture(Path(row + "Image_Menfeng")), before);
    EXPECT_TRUE(Shown(Path("Panel_End/Panel_3/Panel_Image/Image_Liuju")));
    // A table of three has no chair 3, so the fourth row must stay hidden.
    EXPECT_FALSE(Shown(Path("Panel_End/Panel_4")));
    Build(Game::ReredoMJ, 0, 2);
    StartHand(0);
    ASSERT_TRUE(Feed(104, srv::tileEnd(Game::ReredoMJ, e)));
    stage.advance(0.6);
    // The banker is chair 0 here and gets 00; the other chair gets 10.
    EXPECT_EQ(Picture(Path("Panel_End/Panel_1/Image_Menfeng")), "majiang/face_dir00.png");
    EXPECT_EQ(Picture(Path("Panel_End/Panel_2/Image_Menfeng")), "majiang/face_dir10.png");
}

// The own chair is 2, so its sign is at User0, and chair 3 is seen at User1. The cancel panel
// belongs to the own chair alone.
TEST_F(WildTableTest, TrusteeMarksAndTheCancelButton) {
    Build(Game::ReredoMJ, 2);
    ASSERT_TRUE(Feed(110, srv::trustee(2, true)));
    EXPECT_TRUE(Shown(Path("PanelUser/User0/trustee_user")));
    EXPECT_TRUE(Shown(Path("Panel_Tuoguan")));
    // The dots appear one after another: after 0.7 s the second is up and the third is not.
    stage.advance(0.7);
    EXPECT_TRUE(Shown(Path("PanelUser/User0/trustee_user/tpoint2")));
    EXPECT_FALSE(Shown(Path("PanelUser/User0/trustee_user/tpoint3")));
    ASSERT_TRUE(Feed(110, srv::trustee(3, true)));
    EXPECT_TRUE(Shown(Path("PanelUser/User1/trustee_user")));
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Tuoguan/Button")));
    ASSERT_EQ(frame.of(306).size(), 1u);
    // The button asks for trustee off with a single 0 byte. The panel and the sign are checked
    // again once the server's own message has come.
    EXPECT_EQ(frame.of(306)[0].data, Bytes{0});
    ASSERT_TRUE(Feed(110, srv::trustee(2, false)));
    EXPECT_FALSE(Shown(Path("Panel_Tuoguan")));
    EXPECT_FALSE(Shown(Path("PanelUser/User0/trustee_user")));
    // A shortened record must be refused.
    EXPECT_FALSE(Feed(110, Cut(srv::trustee(2, true), 4)));
}

TEST_F(WildTableTest, AHiddenTrusteeSignRunsNoDots) {
    // The dots blink only while the sign shows: taken down by the server's message or by a reset of the
    // table, the sign keeps no blinking running behind it.
    struct Case {
        const char* name;
        // The steps return void because ASSERT macros need that. A failed ASSERT leaves only the
        // step, and the test body then goes on.
        std::function<void()> takeDown;
    };
    const std::vector<Case> cases{
        {"trustee off", [this] { ASSERT_TRUE(Feed(110, srv::trustee(1, false))); }},
        {"new hand",
         [this] {
             ASSERT_TRUE(Feed(101, srv::gameStart(game_, 10, 1, {2, 4, 1, 3}, OwnHand())));
         }},
        {"own ready", [this] { scene->EventUserReady(0, true); }},
    };
    for (Game g : {Game::ZivizedWH, Game::RaduzovMJ}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + c.name);
            Build(g, 0);
            // Looked up again after each Build and kept, so that the same node is checked before
            // and after the sign is taken down.
            gx::Node* sign = Path("PanelUser/User1/trustee_user");
            ASSERT_NE(sign, nullptr);
            ASSERT_TRUE(Feed(110, srv::trustee(1, true)));
            // Long enough for the first dot, so the blinking is known to run before the step takes
            // the sign down.
            stage.advance(0.4);
            ASSERT_TRUE(Shown(Path("PanelUser/User1/trustee_user/tpoint1")));
            c.takeDown();
            EXPECT_FALSE(Shown(sign));
            // A hidden node can still run its actions, so the count is checked apart from the
            // visibility.
            EXPECT_EQ(sign->getNumberOfRunningActions(), 0u);
            // Shown again, it starts from no dots.
            ASSERT_TRUE(Feed(110, srv::trustee(1, true)));
            EXPECT_TRUE(Shown(sign));
            EXPECT_FALSE(Shown(Path("PanelUser/User1/trustee_user/tpoint1")));
            // Exactly one: a second action beside it would mean that the earlier blinking was
            // still running.
            EXPECT_EQ(sign->getNumberOfRunningActions(), 1u);
        }
    }
}

// Covers the mapping between chairs and views on smaller tables. Clicks arrive by view, but what
// goes to the frame must name the chair.
TEST_F(WildTableTest, SeatsInvitationsAndBubbles) {
    // Two seats: the other player sits at view 2, and an invitation from view 2 goes to chair 1.
    Build(Game::RaduzovMJ, 0, 2);
    scene->EventUserLeave(1);
    EXPECT_TRUE(Shown(Path("PanelUser/User2/invite")));
    EXPECT_FALSE(Shown(Path("PanelUser/User2/face")));
    ASSERT_TRUE(gxtest::tapNode(Path("PanelUser/User2/invite")));
    ASSERT_EQ(frame.invitations.size(), 1u);
    // The pair holds the table and chair 1, not the view 2 that was tapped.
    EXPECT_EQ(frame.invitations[0], (std::pair<uint16_t, uint16_t>{kTable, 1}));
    // Three seats use views 0, 1 and 3.
    Build(Game::ReredoMJ, 0, 3);
    EXPECT_EQ(scene->SwitchViewChairID(2), 3);
    EXPECT_EQ(scene->SwitchViewIDToChairID(3), 2);
    // View 3 is chair 2 on a table of three, so the frame must be asked about chair 2.
    ASSERT_TRUE(gxtest::tapNode(Path("PanelUser/User3/face")));
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], 2);
    // A head picture named by its node opens the chair seen at that seat, and nothing where no chair sits.
    const struct {
        const char* face;
        std::vector<uint16_t> opened;
    } faces[] = {{"PanelUser/User3/face", {2}},
                 {"PanelUser/User1/face", {1}},
                 {"PanelUser/User0/face", {0}},
                 {"PanelUser/User2/face", {}},
                 {"PanelUser/User2/invite", {}}};
    for (const auto& f : faces) {
        frame.userInfos.clear();
        // The handler is called directly with the node, so views without a chair can be tried even
        // if they could not be tapped.
        scene->onBtnFace(Path(f.face));
        EXPECT_EQ(frame.userInfos, f.opened) << f.face;
    }
    gx::Vec2 p;
    EXPECT_TRUE(scene->GetBubblePosition(2, p));
    EXPECT_FALSE(scene->GetBubblePosition(1, p));
    // The ready marks follow the users' status every frame.
    CGlobalUnits::getInstance()->m_RoomUserMap[3001].cbUserStatus = US_READY;
    stage.step();
    EXPECT_TRUE(Shown(Path("PanelUser/User1/readyFlag")));
    EXPECT_FALSE(Shown(Path("PanelUser/User3/readyFlag")));
}

} // namespace
} // namespace wildtest
