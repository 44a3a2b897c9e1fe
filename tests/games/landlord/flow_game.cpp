// A landlord game followed message by message: the deal, calling and snagging, the landlord, plays and
// passes with their sounds, trustee, the result and its countdown, and reconnection in every phase.
#include "tests/games/landlord/scene_probe.h"

#include <functional>

namespace landtest {
namespace {

const Bytes kHand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};

TEST_F(LandTable, DealTicksThenCallingStarts) {
    Build();
    ASSERT_TRUE(Feed(99, srv::gameConfig(25, 20, 15, 10, 30, 0, 2)));
    EXPECT_EQ(TextOf("DiFen"), "25");
    ClearSounds();
    ASSERT_TRUE(Feed(100, srv::gameStart(0, kHand)));
    EXPECT_EQ(scene->GetGameStatus(), land::kStatusCall);
    stage.advance(0.35);
    const int dealt = std::stoi(TextOf(Find("UserOther1", "CardCount")));
    EXPECT_GE(dealt, 2);
    EXPECT_LE(dealt, 4);
    EXPECT_EQ(static_cast<int>(HandRow().size()), dealt);
    EXPECT_FALSE(Shown("Panel_JDCallBanks"));
    stage.advance(1.7);
    EXPECT_EQ(TextOf(Find("UserOther2", "CardCount")), "17");
    EXPECT_TRUE(Shown("UserOther2", "Cardbg17"));
    EXPECT_FALSE(Shown("UserOther2", "Cardbg18"));
    EXPECT_EQ(HandRow().size(), 17u);
    EXPECT_EQ(HandRow().front(), 0x4E); // sorted, highest first
    EXPECT_EQ(PlayedCount("Game/Arvelle/sound/table_send_card.mp3"), 9);
    // The start delay of 2 s has passed: the bottom cards lie face down and the first caller may call.
    EXPECT_EQ(scene->BottomRow().m_cbCardCount, 3);
    EXPECT_TRUE(Shown("Panel_JDCallBanks"));
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_CALL);
    EXPECT_EQ(scene->GetClockChair(), 0);

    scene->onButtonCmd(LandScene::CMD_CALL_2);
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].sub, 1);
    EXPECT_EQ(frame.sent[0].data, Bytes({2}));
}

TEST_F(LandTable, CallingModeZeroScores) {
    Build();
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 0)));
    ASSERT_TRUE(Feed(100, srv::gameStart(1, kHand)));
    stage.advance(2.0);
    ClearSounds();
    ASSERT_TRUE(Feed(101, srv::callScore(2, 1, 2)));
    EXPECT_EQ(Picture(Find("UserOther1", "CallLand")), "Game/Arvelle/res/call2.png");
    EXPECT_TRUE(Shown("UserOther1", "CallLand"));
    EXPECT_EQ(TextOf("BeiShu"), "2");
    EXPECT_TRUE(Played("Game/Arvelle/sound/1/2fen.mp3")); // chair 1 is a man
    EXPECT_FALSE(Enabled("BtnCallBank1"));
    EXPECT_FALSE(Enabled("BtnCallBank2"));
    EXPECT_TRUE(Enabled("BtnCallBank3"));
    EXPECT_EQ(scene->GetClockChair(), 2);
    EXPECT_FALSE(Shown("Panel_JDCallBanks"));
    ASSERT_TRUE(Feed(101, srv::callScore(0, 2, 255)));
    EXPECT_EQ(Picture(Find("UserOther2", "CallLand")), "Game/Arvelle/res/bn_GamePlay_BuJiao_Action.png");
    EXPECT_TRUE(PlayedPrefix("Game/Arvelle/sound/0/bujiao"));
    EXPECT_TRUE(Shown("Panel_JDCallBanks"));
    // A record that fails its tests changes nothing.
    EXPECT_FALSE(Feed(101, srv::callScore(1, 0, 7)));
    EXPECT_TRUE(Shown("Panel_JDCallBanks"));
    EXPECT_FALSE(Feed(101, Cut(srv::callScore(1, 0, 1), 5)));
    EXPECT_EQ(scene->GetCurrentUser(), 0);
}

TEST_F(LandTable, CallingModeOneAndTheSnag) {
    Build();
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 1, 0)));
    ASSERT_TRUE(Feed(100, srv::gameStart(0, kHand)));
    stage.advance(2.0);
    EXPECT_TRUE(Shown("BtnHLCallBank"));
    EXPECT_FALSE(Shown("Panel_JDCallBanks"));
    scene->onButtonCmd(LandScene::CMD_CALL_LAND);
    EXPECT_EQ(frame.sent.back().data, Bytes({3}));
    ClearSounds();
    ASSERT_TRUE(Feed(101, srv::callScore(0xFFFF, 0, 3)));
    EXPECT_EQ(Picture(Find("UserOther0", "CallLand")), "Game/Arvelle/res/bn_GamePlay_JiaoDiZhu_Action.png");
    EXPECT_TRUE(Played("Game/Arvelle/sound/0/jiaodizhu.mp3"));

    ASSERT_TRUE(Feed(109, srv::snagLand(false, 0xFFFF, 1, 2, 0)));
    EXPECT_EQ(scene->GetGameStatus(), land::kStatusSnag);
    EXPECT_FALSE(Shown("BtnHLQiangDZ"));
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_SNAG);
    ClearSounds();
    ASSERT_TRUE(Feed(109, srv::snagLand(true, 1, 0, 4, 1)));
    EXPECT_EQ(Picture(Find("UserOther1", "CallLand")), "Game/Arvelle/res/bn_GamePlay_QiangDiZhu_Action.png");
    EXPECT_TRUE(PlayedPrefix("Game/Arvelle/sound/1/qiangdizhu"));
    EXPECT_TRUE(Shown("BtnHLQiangDZ"));
    EXPECT_EQ(TextOf("BeiShu"), "4");
    EXPECT_EQ(scene->GetClockChair(), 0);
    scene->onButtonCmd(LandScene::CMD_NO_SNAG);
    EXPECT_EQ(frame.sent.back().sub, 6);
    EXPECT_EQ(frame.sent.back().data, Bytes({0}));
    // A refusal reported while snagging is a refusal to snag.
    ClearSounds();
    ASSERT_TRUE(Feed(101, srv::callScore(2, 0, 255)));
    EXPECT_EQ(Picture(Find("UserOther0", "CallLand")), "Game/Arvelle/res/bn_GamePlay_BuQiang_Action.png");
    EXPECT_TRUE(Played("Game/Arvelle/sound/0/buqiang.mp3"));
}

TEST_F(LandTable, LandlordTakesTheBottomCards) {
    Build();
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 0)));
    ASSERT_TRUE(Feed(100, srv::gameStart(0, kHand)));
    stage.advance(2.0);
    ASSERT_TRUE(Feed(102, srv::bankerInfo(0, 0, 3, {0x24, 0x25, 0x3A})));
    EXPECT_EQ(scene->GetGameStatus(), land::kStatusPlay);
    EXPECT_EQ(scene->GetHandCount(), 20);
    EXPECT_EQ(Raised(), Bytes({0x24, 0x25, 0x3A}));
    EXPECT_TRUE(Shown("User0", "bankerFlag"));
    EXPECT_FALSE(Shown("User1", "bankerFlag"));
    EXPECT_TRUE(scene->OutRow(0).m_bLandFlag);
    EXPECT_EQ(scene->BottomRow().m_cbCardCount, 3);
    EXPECT_TRUE(Shown("Panel_outcardBts"));
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_OUT_CARD);
    EXPECT_EQ(scene->GetClockSeconds(), 30);
    EXPECT_GT(scene->GetHintResult().searchCount, 0);
    EXPECT_EQ(Picture(Find("Image_Land", "LandCard2")), "scard/3_10.png");
    stage.advance(2.1);
    EXPECT_TRUE(Raised().empty());
    stage.advance(1.0);
    EXPECT_EQ(scene->BottomRow().m_cbCardCount, 0);
    // The top bar alternates every 5 s, and a touch swaps it at once.
    EXPECT_FALSE(Shown("Image_Land"));
    stage.advance(2.0);
    EXPECT_TRUE(Shown("Image_Land"));
    EXPECT_FALSE(Shown("Image_difen"));
    ASSERT_TRUE(gxtest::tapNode(Find("Image_Land")));
    EXPECT_TRUE(Shown("Image_difen"));
    stage.advance(4.0);
    EXPECT_TRUE(Shown("Image_difen"));
    stage.advance(1.1);
    EXPECT_TRUE(Shown("Image_Land"));

    // A second landlord message never overfills the hand.
    ASSERT_TRUE(Feed(102, srv::bankerInfo(0, 0, 3, {0x34, 0x35, 0x2A})));
    EXPECT_EQ(scene->GetHandCount(), 20);
}

TEST_F(LandTable, AnotherLandlordGrowsByThree) {
    Build();
    DealAndBank(kHand, 1);
    EXPECT_EQ(scene->GetCardCount(1), 20);
    EXPECT_EQ(scene->GetHandCount(), 17);
    EXPECT_FALSE(Shown("Panel_outcardBts"));
    EXPECT_TRUE(Shown("User1", "bankerFlag"));
    EXPECT_EQ(TextOf(Find("UserOther1", "CardCount")), "20");
}

TEST_F(LandTable, PlaysWithTheirSounds) {
    Build();
    DealAndBank(kHand, 1);
    ClearSounds();
    // The landlord leads a line: its own sound and effect.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 1, {0x1B, 0x19, 0x18, 0x1A, 0x17})));
    EXPECT_TRUE(Played("Game/Arvelle/sound/outcard.mp3"));
    EXPECT_TRUE(Played("Game/Arvelle/sound/1/shunzi.mp3"));
    EXPECT_TRUE(Played("Game/Arvelle/sound/anim_shunzi.mp3"));
    EXPECT_EQ(Bytes(scene->GetTurnCards(), scene->GetTurnCards() + scene->GetTurnCount()),
              Bytes({0x1B, 0x1A, 0x19, 0x18, 0x17})); // kept sorted
    EXPECT_EQ(scene->GetCardCount(1), 15);
    EXPECT_EQ(scene->OutRow(1).m_cbCardCount, 5);
    // Beating it plays "da"; a bomb always plays its own sound.
    ClearSounds();
    ASSERT_TRUE(Feed(103, srv::outCard(3, 0, 2, {0x2A, 0x21, 0x2B, 0x2C, 0x2D})));
    EXPECT_TRUE(PlayedPrefix("Game/Arvelle/sound/0/da"));
    EXPECT_FALSE(Played("Game/Arvelle/sound/0/shunzi.mp3"));
    EXPECT_EQ(scene->GetCurrentUser(), 0);
    EXPECT_TRUE(Shown("BtnBuYao")); // nothing in the hand beats a line up to the ace
    EXPECT_TRUE(Shown("Image_dabuguo"));
    EXPECT_FALSE(Shown("Panel_outcardBts"));
    ClearSounds();
    ASSERT_TRUE(Feed(104, srv::passCard(false, 1, 0)));
    EXPECT_TRUE(Played("Game/Arvelle/sound/pass.mp3"));
    EXPECT_TRUE(PlayedPrefix("Game/Arvelle/sound/0/pass"));
    EXPECT_TRUE(Shown("UserOther0", "passFlag"));
    EXPECT_FALSE(Shown("BtnBuYao"));
    ClearSounds();
    ASSERT_TRUE(Feed(103, srv::outCard(6, 2, 1, {0x33, 0x23, 0x13, 0x03})));
    EXPECT_TRUE(Played("Game/Arvelle/sound/1/zha.mp3"));
    EXPECT_TRUE(Played("Game/Arvelle/sound/anim_zhadan.mp3"));
    EXPECT_EQ(TextOf("BeiShu"), "6");
}

TEST_F(LandTable, LastCardsWarningSoundsOncePerPlayer) {
    Build();
    DealAndBank(kHand, 1);
    const Bytes plays[] = {{0x1D, 0x1C, 0x1B, 0x1A, 0x19, 0x18, 0x17, 0x16, 0x15, 0x14},
                           {0x2D, 0x2C, 0x2B, 0x2A, 0x29, 0x28, 0x27},
                           {0x33},
                           {0x34},
                           {0x35}};
    int warnings[5] = {};
    for (int i = 0; i < 5; ++i) {
        ClearSounds();
        // Each play starts a new round: the player is also the next to play.
        ASSERT_TRUE(Feed(103, srv::outCard(1, 1, 1, plays[i])));
        warnings[i] = PlayedCount("Game/Arvelle/sound/warning.mp3");
    }
    EXPECT_EQ(scene->GetCardCount(1), 0);
    EXPECT_EQ(warnings[0], 0); // 10 left
    EXPECT_EQ(warnings[1], 1); // 3 left
    EXPECT_EQ(warnings[2] + warnings[3] + warnings[4], 0);
    // The player who played again leads: nothing to beat, and his clock runs.
    EXPECT_EQ(scene->GetCurrentUser(), 1);
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_OUT_CARD);
    EXPECT_EQ(scene->GetClockChair(), 1);
    // Another player's count never drops below zero.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 2, 1, {0x36})));
    EXPECT_EQ(scene->GetCardCount(1), 0);
}

// The turn that comes straight back to the local player who just played (a rocket nobody may answer,
// say) is his lead: play panel, hints for an empty table, his clock; the out button plays and the pass
// button sends nothing on his own lead.
TEST_F(LandTable, TheLeadComingBackToTheOwnPlayIsHisToPlay) {
    Build();
    DealAndBank(kHand, 0); // the local player is the landlord and leads
    stage.advance(1.0);
    frame.sent.clear();
    ASSERT_TRUE(Feed(103, srv::outCard(3, 0, 0, {0x03})));
    EXPECT_EQ(scene->GetCurrentUser(), 0);
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_OUT_CARD);
    EXPECT_EQ(scene->GetClockChair(), 0);
    EXPECT_GT(scene->GetHintResult().searchCount, 0);
    EXPECT_TRUE(Shown("Panel_outcardBts"));
    EXPECT_FALSE(Shown("BtnBuYao"));
    EXPECT_FALSE(Shown("Image_dabuguo"));
    EXPECT_EQ(scene->OutRow(0).m_cbCardCount, 1) << "the card just played stays on show";

    scene->onButtonCmd(LandScene::CMD_PASS);
    EXPECT_TRUE(frame.sent.empty()) << "no pass on the own lead";
    gxtest::tap(CardPoint(HandRow().size() - 1));
    ASSERT_EQ(Raised().size(), 1u);
    scene->onButtonCmd(LandScene::CMD_OUT_CARD);
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].sub, land::SUB_C_OUT_CARD);
}

TEST_F(LandTable, OwnPlayLeavesTheHandOnlyWhenItWasThere) {
    Build();
    DealAndBank(kHand, 0);
    ASSERT_TRUE(Feed(103, srv::outCard(3, 1, 0, {0x03})));
    EXPECT_EQ(scene->GetHandCount(), 19);
    EXPECT_EQ(HandRow().size(), 19u);
    // A play of cards the hand does not hold leaves hand and count as they are.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 1, 0, {0x3D})));
    EXPECT_EQ(scene->GetHandCount(), 19);
    EXPECT_EQ(scene->GetCardCount(0), 19);
}

TEST_F(LandTable, PassStartingANewRoundClearsTheCardsToBeat) {
    Build();
    DealAndBank(kHand, 1);
    ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 1, {0x3D})));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 2)));
    EXPECT_EQ(scene->GetTurnCount(), 1);
    EXPECT_TRUE(Shown("Panel_outcardBts")); // the joker and the twos beat a king
    ASSERT_TRUE(Feed(104, srv::passCard(true, 1, 0)));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_FALSE(Shown("Panel_outcardBts"));
}

TEST_F(LandTable, TrusteeFollowsTheServer) {
    Build();
    ASSERT_TRUE(Feed(107, srv::trustee(0, true)));
    EXPECT_TRUE(Shown("User0", "trustee_user"));
    EXPECT_TRUE(Shown("Panel_Tuoguan"));
    ASSERT_TRUE(gxtest::tapNode(Find("Panel_Tuoguan")));
    EXPECT_EQ(frame.sent.back().sub, 5);
    ASSERT_TRUE(Feed(107, srv::trustee(2, true)));
    EXPECT_TRUE(Shown("User2", "trustee_user"));
    ASSERT_TRUE(Feed(107, srv::trustee(0, false)));
    EXPECT_FALSE(Shown("Panel_Tuoguan"));
    // Shorter than its layout: ignored.
    Feed(107, {2, 0});
    EXPECT_TRUE(Shown("User2", "trustee_user"));
}

TEST_F(LandTable, ResultPanelDelaysAndCountsDownToLeaving) {
    const struct {
        const char* name;
        uint8_t spring;
        int32_t tickets;
        double panelAfter;
    } cases[] = {{"plain", 0, 0, 1.0}, {"spring", 1, 0, 3.0}, {"spring and tickets", 1, 5, 8.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        DealAndBank(kHand, 0);
        srv::Conclude end;
        end.score[0] = 40;
        end.score[1] = -20;
        end.score[2] = -120;
        end.spring = c.spring;
        end.tickets[0] = c.tickets;
        end.multiple = 4;
        end.bombs = 2;
        end.rockets = 1;
        end.left[1] = {0x17, 0x18};
        ClearSounds();
        ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
        EXPECT_EQ(scene->GetGameStatus(), land::kStatusFree);
        EXPECT_TRUE(Shown("ResultPanel"));
        EXPECT_FALSE(Shown("ResultPanel", "EndPanel2"));
        EXPECT_EQ(frame.gameEnds, 1);
        EXPECT_EQ(TextOf("BeiShu"), "4");
        EXPECT_EQ(TextOf(Find("EndPanel2", "EndScore0")), "+40");
        EXPECT_EQ(TextOf(Find("EndPanel2", "EndScore2")), "-120");
        EXPECT_NE(Find("EndPanel2", "pochan2"), nullptr); // lost more than the 100 held
        EXPECT_EQ(Find("EndPanel2", "pochan1"), nullptr);
        EXPECT_EQ(Picture(Find("EndPanel2", "WinTitle")), "Game/Arvelle/res/lordw.png");
        EXPECT_TRUE(Played("Game/Arvelle/sound/0/win.mp3"));
        EXPECT_EQ(TextOf(Find("EndPanel2", "BombCount")), "2");
        EXPECT_EQ(TextOf(Find("EndPanel2", "Huojian")), "1");
        EXPECT_EQ(scene->HandRow(1).m_cbCardCount, 2);
        stage.advance(c.panelAfter - 0.1);
        EXPECT_FALSE(Shown("ResultPanel", "EndPanel2"));
        EXPECT_EQ(Played("Game/Arvelle/sound/spring.mp3"), c.spring != 0);
        stage.advance(0.2);
        EXPECT_TRUE(Shown("ResultPanel", "EndPanel2"));
        EXPECT_FALSE(Shown("ResultPanel", "ButtonConuite"));
        stage.advance(1.0);
        EXPECT_TRUE(Shown("ResultPanel", "ButtonConuite"));
        EXPECT_EQ(TextOf(Find("ResultPanel", "Time")), "10");
        stage.advance(9.5);
        EXPECT_TRUE(frame.exits.empty());
        stage.advance(0.6);
        EXPECT_EQ(frame.exits, std::vector<bool>({false}));
        scene->removeFromParent();
        frame = ProbeFrame();
        stage.step();
    }
}

// A loss of INT64_MIN is more than anyone holds; it must mark the player broke without negating it.
TEST_F(LandTable, LossBeyondWhatCanBeNegatedMarksThePlayerBroke) {
    Build();
    DealAndBank(kHand, 0);
    srv::Conclude end;
    end.score[0] = INT64_MAX;
    end.score[1] = -20;
    end.score[2] = INT64_MIN;
    ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
    EXPECT_NE(Find("EndPanel2", "pochan2"), nullptr);
    EXPECT_EQ(Find("EndPanel2", "pochan1"), nullptr);
}

// The layout ships all four score labels showing "0": a result shows only the labels of its seated
// chairs, and a seat emptied since the last result loses that result's score and broke mark.
TEST_F(LandTable, ResultShowsOnlyTheScoresOfSeatedChairs) {
    Build();
    DealAndBank(kHand, 0);
    srv::Conclude end;
    end.score[0] = 240;
    end.score[1] = -120;
    end.score[2] = -120;
    ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
    EXPECT_TRUE(Shown("EndPanel2", "EndScore1"));
    EXPECT_TRUE(Shown("EndPanel2", "EndScore2"));
    EXPECT_FALSE(Shown("EndPanel2", "EndScore3")); // no chair sits at view 3 of a three-chair table
    ASSERT_NE(Find("EndPanel2", "pochan1"), nullptr);

    // The user at the left leaves before the next result; the server sends his row as zeros.
    scene->onButtonCmd(LandScene::CMD_CONTINUE);
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1000u + Left());
    scene->EventUserLeave(Left());
    DealAndBank(kHand, 0);
    srv::Conclude next;
    next.score[0] = 20;
    next.score[Right()] = -20;
    ASSERT_TRUE(Feed(105, srv::gameConclude(next)));
    EXPECT_FALSE(Shown("EndPanel2", "EndScore1"));
    EXPECT_EQ(Find("EndPanel2", "pochan1"), nullptr);
    EXPECT_EQ(TextOf(Find("EndPanel2", "EndScore2")), "-20");
}

TEST_F(LandTable, ResultOfTwoChairsShowsViewsZeroAndThree) {
    Build(0, 2);
    DealAndBank(kHand, 0);
    srv::Conclude end;
    end.score[0] = 30;
    end.score[1] = -30;
    ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
    EXPECT_EQ(TextOf(Find("EndPanel2", "EndScore0")), "+30");
    EXPECT_EQ(TextOf(Find("EndPanel2", "EndScore3")), "-30");
    EXPECT_FALSE(Shown("EndPanel2", "EndScore1"));
    EXPECT_FALSE(Shown("EndPanel2", "EndScore2"));
}

// The two-chair opponent's count stands beside its row of backs and goes with it when the table or the
// opponent's seat is reset (continuing after the result, a ready, the opponent leaving); the next deal
// brings it back.
TEST_F(LandTable, TwoChairOpponentCountGoesWithItsRowOfBacks) {
    enum class Reset { Continue, OwnReady, OpponentReady, OpponentLeaves };
    const struct {
        const char* what;
        Reset how;
    } cases[] = {{"continue", Reset::Continue},
                 {"own ready", Reset::OwnReady},
                 {"the opponent's ready", Reset::OpponentReady},
                 {"the opponent leaves", Reset::OpponentLeaves}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(0, 2);
        DealAndBank(kHand, 0);
        gx::Node* count = Find("CardCountNum");
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(count->isVisible());
        EXPECT_EQ(TextOf(count), "17");
        srv::Conclude end;
        end.score[0] = 30;
        end.score[1] = -30;
        ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
        stage.advance(2.5);
        switch (c.how) {
        case Reset::Continue:
            scene->onButtonCmd(LandScene::CMD_CONTINUE);
            break;
        case Reset::OwnReady:
            scene->EventUserReady(0, true);
            break;
        case Reset::OpponentReady:
            scene->EventUserReady(1, true);
            break;
        case Reset::OpponentLeaves:
            CGlobalUnits::getInstance()->m_RoomUserMap.erase(1001);
            scene->EventUserLeave(1);
            break;
        }
        EXPECT_EQ(scene->HandRow(3).m_cbCardCount, 0);
        count = Find("CardCountNum");
        EXPECT_TRUE(count == nullptr || !count->isVisible()) << TextOf(count);

        if (c.how == Reset::OpponentLeaves) {
            scene->removeFromParent();
            frame = ProbeFrame();
            stage.step();
            continue;
        }
        ASSERT_TRUE(Feed(100, srv::gameStart(1, kHand)));
        stage.advance(2.0);
        ASSERT_TRUE(Feed(101, srv::callScore(0, 1, 255)));
        count = Find("CardCountNum");
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(count->isVisible());
        EXPECT_EQ(TextOf(count), "17");
        scene->removeFromParent();
        frame = ProbeFrame();
        stage.step();
    }
}

TEST_F(LandTable, ContinueEndsTheResultAndGetsReady) {
    Build();
    CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = SERVER_RULE_AUTO_SEAT;
    DealAndBank(kHand, 1);
    srv::Conclude end;
    end.score[0] = -10;
    ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
    EXPECT_EQ(Picture(Find("EndPanel2", "WinTitle")), "Game/Arvelle/res/farmerl.png");
    EXPECT_FALSE(Shown("EndPanel2", "EndScore1")); // a score of 0
    stage.advance(0.5);
    scene->onButtonCmd(LandScene::CMD_CONTINUE);
    EXPECT_FALSE(Shown("ResultPanel"));
    EXPECT_EQ(frame.sitDowns.size(), 1u);
    EXPECT_EQ(frame.readies, 1);
    stage.advance(15.0);
    EXPECT_TRUE(frame.exits.empty());

    scene->onButtonCmd(LandScene::CMD_CHANGE_TABLE);
    EXPECT_EQ(frame.sitDowns.size(), 2u);
    scene->onButtonCmd(LandScene::CMD_GO_BACK);
    EXPECT_EQ(frame.exits, std::vector<bool>({false}));
}

TEST_F(LandTable, TasksNeedTheFriendFeatures) {
    Build();
    Feed(110, Cut(srv::taskInfo("a", "b"), 63));
    EXPECT_FALSE(Shown("TaskPanel"));
    Feed(110, srv::taskInfo("win 3", "play 5"));
    EXPECT_TRUE(Shown("TaskPanel"));
    EXPECT_EQ(TextOf(Find("TaskPanel", "TaskTitle")), "win 3");
    EXPECT_EQ(TextOf(Find("TaskPanel", "TaskTitle_0")), "play 5");
}

TEST_F(LandTable, ReconnectWhileCalling) {
    Build();
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 0)));
    const uint8_t called[3] = {0, 2, 0};
    const bool trustee[3] = {true, false, false};
    ASSERT_TRUE(Snapshot(100, srv::statusCall(0, called, kHand, trustee, 9)));
    EXPECT_EQ(scene->GetGameStatus(), land::kStatusCall);
    EXPECT_EQ(HandRow().size(), 17u);
    EXPECT_EQ(Picture(Find("UserOther1", "CallLand")), "Game/Arvelle/res/call2.png");
    EXPECT_TRUE(Shown("Panel_JDCallBanks"));
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_CALL);
    EXPECT_EQ(scene->GetClockSeconds(), 9);
    EXPECT_TRUE(Shown("Panel_Tuoguan"));
    EXPECT_EQ(TextOf(Find("UserOther1", "CardCount")), "17");
    EXPECT_FALSE(Snapshot(100, Cut(srv::statusCall(0, called, kHand, trustee, 9), 77)));
}

TEST_F(LandTable, ReconnectWhileSnagging) {
    Build();
    const bool trustee[3] = {};
    ASSERT_TRUE(Snapshot(101, srv::statusSnag(0, kHand, trustee, 6, 1)));
    EXPECT_EQ(scene->GetGameStatus(), land::kStatusSnag);
    EXPECT_TRUE(Shown("BtnHLQiangDZ"));
    EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_SNAG);
    EXPECT_EQ(scene->GetClockSeconds(), 6);
    EXPECT_EQ(scene->GetSnagCount(), 1);
}

TEST_F(LandTable, ReconnectWhilePlaying) {
    const struct {
        const char* name;
        uint16_t winner;
        bool nothingToBeat;
    } cases[] = {{"another's cards on the table", 2, false}, {"own cards on the table", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        srv::PlayState s;
        s.banker = 1;
        s.current = 0;
        s.multiple = 6;
        s.turnWinner = c.winner;
        s.turn = {0x07, 0x17};
        s.bottom = {0x24, 0x25, 0x3A};
        s.hand = {0x4E, 0x02, 0x12, 0x09, 0x03};
        s.counts[0] = 5;
        s.counts[1] = 11;
        s.counts[2] = 9;
        s.secondsLeft = 12;
        ASSERT_TRUE(Snapshot(102, srv::statusPlay(s)));
        EXPECT_EQ(scene->GetGameStatus(), land::kStatusPlay);
        EXPECT_EQ(scene->GetHandCount(), 5);
        EXPECT_EQ(TextOf("BeiShu"), "6");
        EXPECT_TRUE(Shown("User1", "bankerFlag"));
        EXPECT_TRUE(scene->OutRow(1).m_bLandFlag);
        EXPECT_EQ(scene->OutRow(scene->SwitchViewChairID(c.winner)).m_cbCardCount, 2);
        EXPECT_EQ(scene->GetTurnCount() == 0, c.nothingToBeat);
        EXPECT_TRUE(Shown("Panel_outcardBts"));
        EXPECT_GT(scene->GetHintResult().searchCount, 0);
        EXPECT_EQ(scene->GetClockId(), LandScene::CLOCK_OUT_CARD);
        EXPECT_EQ(scene->GetClockSeconds(), 12);
        EXPECT_EQ(TextOf(Find("UserOther1", "CardCount")), "11");
        EXPECT_FALSE(Snapshot(102, Cut(srv::statusPlay(s), 109)));
        scene->removeFromParent();
        stage.step();
    }
}

// The start's delayed step (bottom backs, call panel, call clock) belongs to the calling: a landlord, a
// snag, a call or a snapshot that comes inside the start delay ends it, and only that phase's clock runs.
// A call leaves the bottom cards face down, as the step would have.
TEST_F(LandTable, WhatEndsTheCallingInsideTheStartDelayEndsItsDelayedStep) {
    const Bytes bottom = {0x24, 0x25, 0x3A};
    const bool trustee[3] = {};
    const uint8_t called[3] = {};
    srv::PlayState play;
    play.banker = 0;
    play.current = 0;
    play.bottom = bottom;
    play.hand = kHand;
    play.hand.insert(play.hand.end(), bottom.begin(), bottom.end());
    play.counts[0] = 20;
    play.counts[1] = play.counts[2] = 17;
    play.secondsLeft = 12;
    const struct {
        const char* what;
        int snapshot; // -1: a live message
        uint16_t sub;
        Bytes record;
        int clock, seconds;
        const char* panel; // the phase's own buttons, shown to the current local player
        uint16_t starter = 0; // the start's current chair
    } cases[] = {
        // Chair 2 starts and refuses; the local chair 0 is the next caller.
        {"a call", -1, 101, srv::callScore(0, 2, 255), LandScene::CLOCK_CALL, 15 - 3, "BtnHLCallBank", 2},
        {"the landlord", -1, 102, srv::bankerInfo(0, 0, 3, bottom), LandScene::CLOCK_OUT_CARD, 30 - 3,
         "Panel_outcardBts"},
        {"a snag", -1, 109, srv::snagLand(true, 1, 0, 2, 1), LandScene::CLOCK_SNAG, 15 - 3, "BtnHLQiangDZ"},
        {"a play snapshot", 102, 0, srv::statusPlay(play), LandScene::CLOCK_OUT_CARD, 12 - 3, "Panel_outcardBts"},
        {"a snag snapshot", 101, 0, srv::statusSnag(0, kHand, trustee, 6, 1), LandScene::CLOCK_SNAG, 6 - 3,
         "BtnHLQiangDZ"},
        {"a call snapshot", 100, 0, srv::statusCall(0, called, kHand, trustee, 9), LandScene::CLOCK_CALL, 9 - 3,
         "BtnHLCallBank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        // Calling mode 1, a start delay of 3 s.
        ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 1, 3)));
        ASSERT_TRUE(Feed(100, srv::gameStart(c.starter, kHand)));
        stage.advance(1.0);
        if (c.snapshot >= 0) {
            ASSERT_TRUE(Snapshot(static_cast<uint8_t>(c.snapshot), c.record));
        } else {
            ASSERT_TRUE(Feed(c.sub, c.record));
        }
        stage.advance(2.5); // past the end of the start delay
        if (c.sub == 102) {
            // The landlord's bottom cards lie face up until they go, never turned back to backs.
            const CardContrl& row = scene->BottomRow();
            EXPECT_EQ(Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount), bottom);
        }
        if (c.sub == 101) {
            const CardContrl& row = scene->BottomRow();
            EXPECT_EQ(Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount), Bytes(3, 0));
        }
        stage.advance(0.55);
        EXPECT_EQ(scene->GetClockId(), c.clock);
        EXPECT_EQ(scene->GetClockChair(), 0);
        EXPECT_EQ(scene->GetClockSeconds(), c.seconds);
        EXPECT_TRUE(Shown(c.panel));
        if (std::string(c.panel) != "BtnHLCallBank") {
            EXPECT_FALSE(Shown("BtnHLCallBank"));
        }
        EXPECT_FALSE(Shown("Panel_JDCallBanks"));
        int rings = 0;
        for (int v = 0; v < 4; ++v)
            for (int id : {LandScene::CLOCK_OUT_CARD, LandScene::CLOCK_CALL, LandScene::CLOCK_SNAG})
                if (Find(("User" + std::to_string(v)).c_str()) &&
                    Find(("User" + std::to_string(v)).c_str())->getChildByTag(id))
                    ++rings;
        EXPECT_EQ(rings, 1) << "only one clock runs at a time";
        stage.advance(30.0);
        EXPECT_TRUE(frame.of(1).empty()) << "nothing is called after the calling";
        EXPECT_TRUE(frame.exits.empty());
        scene->removeFromParent();
        frame = ProbeFrame();
        stage.step();
    }
}

// A looker watches the result; its countdown leaves the table only for a player who does not continue.
TEST_F(LandTable, TheResultCountdownNeverSendsALookerAway) {
    frame.lookon = true;
    Build(0, 3, US_LOOKON);
    DealAndBank(kHand, 1);
    srv::Conclude end;
    end.score[0] = -10;
    end.score[1] = 20;
    end.score[2] = -10;
    ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
    stage.advance(60.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(frame.readies, 0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_FALSE(Shown("ResultPanel", "Time"));
    EXPECT_EQ(scene->GetResultCountdown(), 0);
}

// A reset or a restore while the result counts down, or while a clock runs: 30 s later nothing was
// sent, nobody was sent away, and nothing of the hand before is on show.
TEST_F(LandTable, AResetOrRestoreWithTimeRunningLeavesNothingRunning) {
    const bool trustee[3] = {};
    const uint8_t called[3] = {};
    const struct {
        const char* what;
        bool atResult; // else while the own play clock runs
        std::function<void()> reset;
    } cases[] = {
        {"continue", true, [this] { scene->onButtonCmd(LandScene::CMD_CONTINUE); }},
        {"own ready", true, [this] { scene->EventUserReady(me_, true); }},
        {"a call snapshot of the next hand", true,
         [&] { ASSERT_TRUE(Snapshot(100, srv::statusCall(1, called, kHand, trustee, 9))); }},
        {"a snag snapshot of the next hand", true,
         [&] { ASSERT_TRUE(Snapshot(101, srv::statusSnag(1, kHand, trustee, 6, 1))); }},
        {"ClearGame while the play clock runs", false, [this] { scene->ClearGame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        DealAndBank(kHand, 0);
        if (c.atResult) {
            srv::Conclude end;
            end.score[0] = 10;
            end.score[1] = -5;
            end.score[2] = -5;
            ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
            stage.advance(3.0); // the countdown is running
            ASSERT_TRUE(Shown("ResultPanel", "Time"));
        }
        const size_t sentBefore = frame.sent.size();
        c.reset();
        stage.advance(30.0);
        EXPECT_EQ(frame.sent.size(), sentBefore);
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_FALSE(Shown("ResultPanel"));
        scene->removeFromParent();
        frame = ProbeFrame();
        stage.step();
    }
}

TEST_F(LandTable, ScriptedHandFromDealToResult) {
    Build(1);
    const srv::ScriptedHand h = srv::scriptedHand(1);
    for (size_t i = 0; i < h.steps.size(); ++i) {
        const srv::Step& step = h.steps[i];
        if (step.sub == 101) {
            // The client's own call comes before the server reports it.
            stage.advance(1.1);
            ASSERT_TRUE(Shown("Panel_JDCallBanks"));
            scene->onButtonCmd(LandScene::CMD_CALL_3);
            ASSERT_EQ(frame.sent.back().sub, 1);
            EXPECT_EQ(frame.sent.back().data, Bytes({3}));
        }
        if (step.sub == 103 && i == 4) {
            // The landlord leads with the hint's first candidate.
            stage.advance(2.1);
            scene->onButtonCmd(LandScene::CMD_HINT);
            EXPECT_TRUE(Enabled("BtnOutCard"));
            scene->onButtonCmd(LandScene::CMD_OUT_CARD);
            ASSERT_EQ(frame.sent.back().sub, 2);
            EXPECT_EQ(frame.sent.back().data, Bytes({2, 0x13, 0x03})); // the lowest value, whole
        }
        ASSERT_TRUE(Feed(step.sub, step.data)) << "step " << i;
    }
    EXPECT_EQ(scene->GetGameStatus(), land::kStatusFree);
    EXPECT_EQ(scene->HandRow(1).m_cbCardCount, 2); // chair 2 is view 1: its cards are shown
    EXPECT_EQ(TextOf(Find("EndPanel2", "EndScore0")), "+60");
}

} // namespace
} // namespace landtest
