// The landlord table as the frame sees it: building the table, seats, clocks, the unseen-card counter,
// looking on, the two-chair table and the loading layer.
#include "tests/games/landlord/scene_probe.h"

#include "engine/files.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "games/landlord/land_loading_layer.h"
#include "tests/support/layout_check.h"

namespace landtest {
namespace {

// Drives the table and its loading layer as the frame does, with seat events, server messages and
// button commands, and reads the outcome from named layout nodes, the recording frame and the
// audio journal. The LandTable cases call Build first, which fills the global user map and creates
// the scene; those that play on feed the configuration (99), the start (100) and the landlord
// (102) in that order and let stage time pass for the deal. The loading cases use a stage of their
// own, but share the static tip list and the factory's layer with the whole process, so they reset
// what they touch.
TEST(LandLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    // A path such as "EndPanel2/BombCount" looks for the second name below the first, which
    // matters where a name occurs under several parents. Numbered rows are checked at their ends,
    // for example RecordCardNum0 and RecordCardNum14.
    std::vector<gxtest::NameLookup> names;
    for (const char* n : {"Panel_table/Image_bg",
                          "roomnumber",
                          "DiFen",
                          "BeiShu",
                          "Image_difen",
                          "Image_Land/LandCard0",
                          "Image_Land/LandCard2",
                          "LandCard",
                          "BtnReady",
                          "Panel_JDCallBanks/BtnCallBank1",
                          "Panel_JDCallBanks/BtnCallBank3",
                          "Panel_JDCallBanks/BtnNoCallBank",
                          "BtnHLCallBank/BtnHLNoCallBank",
                          "BtnHLQiangDZ/BtnHLNoQiangDZ",
                          "Panel_outcardBts/BtnOutCard",
                          "Panel_outcardBts/BtnPass",
                          "Panel_outcardBts/BtnTishi",
                          "BtnBuYao",
                          "Image_dabuguo",
                          "Panel_Tuoguan",
                          "ResultPanel/Time",
                          "ResultPanel/EndPanel1",
                          "ResultPanel/EndPanel2/WinTitle",
                          "EndPanel2/Huojian",
                          "EndPanel2/BombCount",
                          "EndPanel2/ChunTian",
                          "EndPanel2/EndScore0",
                          "EndPanel2/EndScore3",
                          "ResultPanel/ButtonConuite",
                          "ResultPanel/ButtonGoBack",
                          "ResultPanel/ButtonChangeTable",
                          "ButtonJPQ",
                          "PanelJPQ/RecordCardNum0",
                          "PanelJPQ/RecordCardNum14",
                          "ActionPanel/CardTypeAction",
                          "DoubleModel/SnagCount",
                          "LeftCardImgTips/LeftCardTips1",
                          "LeftCardImgTips/LeftCardTips2",
                          "TaskPanel/TaskTitle",
                          "TaskPanel/TaskTitle_0"})
        names.push_back(gxtest::seek(n));
    // Four views, although three players sit at the usual table: the opponent at a two-chair table
    // takes view 3.
    for (int v = 0; v < 4; ++v) {
        const std::string user = "User" + std::to_string(v), other = "UserOther" + std::to_string(v);
        for (const char* n : {"bankerFlag", "face", "invite", "name", "trustee_user", "userScore2"})
            names.push_back(gxtest::seek(user + "/" + n));
        for (const char* n : {"HandCard", "UserOutCard", "readyFlag", "passFlag", "CallLand",
                              "CardCountBg/CardCount", "CardCountBg/Cardbg1", "CardCountBg/Cardbg20"})
            names.push_back(gxtest::seek(other + "/" + n));
    }
    EXPECT_TRUE(gxtest::layoutHasNames("Game/Arvelle/LandLayer.csb", names));
    EXPECT_TRUE(
        gxtest::layoutHasNames("Game/Arvelle/LandLoadingLayer.csb",
                               {gxtest::seek("Text_1"), gxtest::seek("Sprite_0"), gxtest::seek("Sprite_3")}));
}

TEST_F(LandTable, BuildsTheTableInsideTheFrame) {
    Build();
    // Building the table hands the frame a parent, a z order and an anchor node, all from the
    // table's own layout.
    EXPECT_EQ(frame.commParent, scene->GetLayout());
    EXPECT_EQ(frame.commZ, 100);
    EXPECT_EQ(frame.commAnchor, Find("Panel_table", "Image_bg"));
    // Shown is also false for a name that is not found, so this check relies on the layout test
    // above to prove that the nodes exist.
    for (const char* hidden : {"Image_dabuguo", "TaskPanel", "Panel_outcardBts", "PanelJPQ", "ResultPanel",
                               "DoubleModel", "Image_Land", "User0", "UserOther1", "Panel_Tuoguan"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Enabled("ButtonJPQ"));
    EXPECT_EQ(gx::Audio::instance().backgroundMusic(), "Game/Arvelle/sound/back_music.mp3");
    EXPECT_EQ(TextOf("BeiShu"), "1");
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1240.f, 345.f));

    // The same command opens and closes the counter panel.
    scene->onButtonCmd(LandScene::CMD_CARD_COUNTER);
    EXPECT_TRUE(Shown("PanelJPQ"));
    scene->onButtonCmd(LandScene::CMD_CARD_COUNTER);
    EXPECT_FALSE(Shown("PanelJPQ"));

    // The music belongs to the table and stops when it leaves the stage, so this step comes last.
    scene->removeFromParent();
    EXPECT_FALSE(gx::Audio::instance().isBackgroundMusicPlaying());
}

TEST_F(LandTable, SeatsShowTheirUsers) {
    // Events name server chairs, while the nodes are numbered by view, counted from the local
    // player. US_SIT applies to the local player alone; the others are already playing.
    Build(1, 3, US_SIT);
    for (uint16_t c = 0; c < 3; ++c)
        scene->EventUserEnter(c);
    // The local player sits at chair 1, so chair 2 is view 1 and chair 0 view 2.
    EXPECT_TRUE(Shown("User1"));
    EXPECT_EQ(TextOf(Find("User1", "name")), "player2");
    EXPECT_EQ(TextOf(Find("User2", "name")), "player0");
    EXPECT_EQ(TextOf(Find("User0", "userScore2")), "100");
    EXPECT_FALSE(Shown("User0", "invite"));
    EXPECT_EQ(frame.readies, 1); // seated, not ready yet: the table gets ready at once

    scene->EventUserReady(2, true);
    EXPECT_TRUE(Shown("UserOther1", "readyFlag"));

    scene->EventUserLeave(2);
    EXPECT_FALSE(Shown("User1", "name"));
    EXPECT_TRUE(Shown("User1", "invite"));

    // Faces and invitations reach the frame with the seat's server chair.
    ASSERT_TRUE(gxtest::tapNode(Find("User2", "face")));
    EXPECT_EQ(frame.userInfos, std::vector<uint16_t>({0}));
    // The invitation can be tapped because chair 2 left above; it must carry table 5 and chair 2,
    // not view 1.
    ASSERT_TRUE(gxtest::tapNode(Find("User1", "invite")));
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0], std::make_pair(uint16_t(kTable), uint16_t(2)));

    float x = 0, y = 0;
    scene->GetUserPositionInGame(2, x, y);
    gx::Vec2 bubble;
    EXPECT_TRUE(scene->GetBubblePosition(2, bubble)); // view 1: to the left
    EXPECT_EQ(bubble, gx::Vec2(x - 50.f, y));
    // Chair 1 is the local player, who gets no bubble.
    EXPECT_FALSE(scene->GetBubblePosition(1, bubble));
    // x and y still hold the place of chair 2, so an unknown chair has to set them to zero and not
    // just leave them alone.
    scene->GetUserPositionInGame(0xFFFF, x, y);
    EXPECT_EQ(gx::Vec2(x, y), gx::Vec2::ZERO);
}

TEST_F(LandTable, FriendRoomsHideScores) {
    Build();
    // Set after Build, which resets the server rule to 0.
    CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = SERVER_RULE_FRIEND;
    scene->EventUserEnter(1);
    EXPECT_FALSE(Shown("User1", "userScore2"));
    // User 1001 sits at chair 1. A later score update must not bring the number back, so the text
    // is checked as well as the visibility.
    CGlobalUnits::getInstance()->m_RoomUserMap[1001].lScore = 123456;
    scene->EventUpdateUserScore(1);
    EXPECT_EQ(TextOf(Find("User1", "userScore2")), "");
}

// A tick sounds on each second that leaves 5 to 1 to go. From 8 that is 5, 4, 3, 2, 1, five ticks;
// from 5 it is 4, 3, 2, 1, four ticks; from 2 only one. The warning picture is expected only for
// the clock that starts above five seconds.
TEST_F(LandTable, ClockWarnsAndTicksInTheLastFiveSeconds) {
    const struct {
        int seconds;
        bool warns;
        int ticks;
    } cases[] = {{8, true, 5}, {5, false, 4}, {2, false, 1}};
    Build();
    for (const auto& c : cases) {
        // One table serves all three rows and the journal keeps growing, so it is emptied before
        // each clock.
        ClearSounds();
        scene->SetGameClock(0, LandScene::CLOCK_OUT_CARD, c.seconds);
        auto* ring =
            dynamic_cast<gx::ProgressTimer*>(Find("User0")->getChildByTag(LandScene::CLOCK_OUT_CARD));
        ASSERT_NE(ring, nullptr);
        bool warned = false;
        for (int s = 0; s < c.seconds; ++s) {
            // The ring leaves its seat when the time is up, so the child is looked up again each
            // second before the ring pointer is read.
            stage.advance(1.0);
            if (Find("User0")->getChildByTag(LandScene::CLOCK_OUT_CARD) && ring->getSprite() &&
                ring->getSprite()->getTexturePath() == "Game/Arvelle/res/timer_warn.png")
                warned = true;
        }
        EXPECT_EQ(warned, c.warns) << c.seconds;
        EXPECT_EQ(PlayedCount("sound/mj/times.mp3"), c.ticks) << c.seconds;
        EXPECT_EQ(Find("User0")->getChildByTag(LandScene::CLOCK_OUT_CARD), nullptr) << c.seconds;
    }
    // Another player's clock is silent, and a new clock closes the old one.
    ClearSounds();
    // Both clocks are set one after the other with no time between them: the second call itself
    // removes the first clock.
    scene->SetGameClock(1, LandScene::CLOCK_CALL, 3);
    scene->SetGameClock(2, LandScene::CLOCK_SNAG, 3);
    EXPECT_EQ(Find("User1")->getChildByTag(LandScene::CLOCK_CALL), nullptr);
    EXPECT_NE(Find("User2")->getChildByTag(LandScene::CLOCK_SNAG), nullptr);
    // Longer than the three seconds, so the whole run of the clock is covered, its end included.
    stage.advance(3.5);
    EXPECT_EQ(PlayedCount("sound/mj/times.mp3"), 0);
}

TEST_F(LandTable, UnseenCounterIsRedUntilACardOfItsValueIsSeen) {
    Build();
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 1)));
    // Three of the four threes, and the small joker 0x4E without the big one: entry 0 must show 4
    // - 3 = 1 and entry 14 stays at 1.
    std::vector<uint8_t> hand = {0x03, 0x13, 0x23, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                                 0x0A, 0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x4E};
    ASSERT_TRUE(Feed(100, srv::gameStart(1, hand)));
    stage.advance(2.0);
    // The bottom cards are a 4, a 5 and a 10, so the count of threes does not move here.
    ASSERT_TRUE(Feed(102, srv::bankerInfo(1, 1, 1, {0x24, 0x25, 0x3A})));
    // Red reads as r 250 and g 0, the colour after a first sighting as 255 and 255; the two are
    // told apart by g.
    auto colour = [&](int i) {
        return dynamic_cast<gx::ui::Text*>(Find(("RecordCardNum" + std::to_string(i)).c_str()))
            ->getTextColor();
    };
    EXPECT_EQ(TextOf("RecordCardNum0"), "1"); // three threes in the own hand
    EXPECT_EQ(colour(0).r, 255);
    EXPECT_EQ(colour(0).g, 255);
    EXPECT_EQ(TextOf("RecordCardNum14"), "1"); // the big joker not seen
    EXPECT_EQ(colour(14).g, 0);
    EXPECT_EQ(colour(14).r, 250);
    // Another player's play counts down; a card shown twice never wraps the counter.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 2, 1, {0x33})));
    EXPECT_EQ(TextOf("RecordCardNum0"), "0");
    // The same 0x33 again: the count is already 0 and must stay there, in the text and in the
    // stored counter.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 2, {0x33})));
    EXPECT_EQ(TextOf("RecordCardNum0"), "0");
    EXPECT_EQ(scene->GetUnseenCounter()[0], 0);
    // The server's counter replaces ours.
    ASSERT_TRUE(Feed(108, srv::cardRecord({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1})));
    EXPECT_EQ(TextOf("RecordCardNum0"), "4");
    EXPECT_EQ(colour(0).g, 0);
}

TEST_F(LandTable, TwoChairTableSeatsTheOpponentAtViewThree) {
    Build(0, 2);
    // Two chairs face each other, so chair 1 maps to view 3 and not 1. Chair 2 does not exist here
    // and gives 0xFFFF.
    EXPECT_EQ(scene->SwitchViewChairID(1), 3);
    EXPECT_EQ(scene->SwitchViewChairID(2), 0xFFFF);
    EXPECT_FALSE(Enabled("ButtonJPQ"));
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 1, 1)));
    std::vector<uint8_t> hand = {0x03, 0x13, 0x23, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                                 0x0A, 0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x4E};
    ASSERT_TRUE(Feed(100, srv::gameStart(0, hand)));
    stage.advance(2.0);
    EXPECT_FALSE(Shown("UserOther3", "CardCountBg"));
    // The opponent's cards are unknown, but the row still holds one back for each of the 17.
    EXPECT_EQ(scene->HandRow(3).m_cbCardCount, 17); // backs
    ASSERT_TRUE(Feed(109, srv::snagLand(true, 1, 0, 2, 2)));
    EXPECT_TRUE(Shown("DoubleModel"));
    EXPECT_EQ(TextOf(Find("DoubleModel", "SnagCount")), "2");
    // A snag count of 2 gives 2 + 1 = 3, and 17 - 3 = 14 remain.
    EXPECT_EQ(TextOf(Find("LeftCardImgTips", "LeftCardTips1")), "3");
    EXPECT_EQ(TextOf(Find("LeftCardImgTips", "LeftCardTips2")), "14");
    EXPECT_EQ(Picture(Find("LeftCardImgTips")), "Game/Arvelle/res/leftcardtips1.png");
    ASSERT_TRUE(Feed(102, srv::bankerInfo(0, 0, 4, {0x24, 0x25, 0x3A})));
    EXPECT_FALSE(Shown("DoubleModel"));
    EXPECT_EQ(Picture(Find("LeftCardImgTips")), "Game/Arvelle/res/leftcardtips2.png");
    // The landlord sees the opponent's first snag count + 1 backs tinted.
    CardContrl& backs = scene->HandRow(3);
    // The three bottom cards go to the landlord at chair 0, so the opponent's row keeps its 17
    // backs.
    ASSERT_EQ(backs.m_cbCardCount, 17);
    int tinted = 0;
    // The row may have other children than cards; the cast passes over them.
    for (auto* child : backs.m_pCardLayout->getChildren())
        if (auto* p = dynamic_cast<Poker*>(child); p && p->m_bSelect) ++tinted;
    EXPECT_EQ(tinted, 3);
}

TEST_F(LandTable, LookerSeesNoButtonsAndBacksUntilAllowed) {
    // Set before Build, so that the table finds the looker's state from its first call to the
    // frame.
    frame.lookon = true;
    Build(0, 3, US_LOOKON);
    std::vector<uint8_t> hand = {0x03, 0x13, 0x23, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                                 0x0A, 0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x4E};
    // A looker is not a table user of the own table; the chair still maps from the own record.
    ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 1)));
    ASSERT_TRUE(Feed(100, srv::gameStart(0, hand)));
    stage.advance(2.0);
    // The start names chair 0, the watched chair, yet the call buttons stay away.
    EXPECT_FALSE(Shown("Panel_JDCallBanks"));
    // A zero byte stands for a back: the row has its 17 cards but gives none away.
    EXPECT_EQ(HandRow(), Bytes(17, 0));
    // No message is fed again. The cards from the start were kept, and permission alone turns them
    // over, with the small joker first in the row.
    scene->updateLookonState(true);
    EXPECT_EQ(HandRow().front(), 0x4E);

    ASSERT_TRUE(Feed(102, srv::bankerInfo(0, 0, 1, {0x24, 0x25, 0x3A})));
    EXPECT_FALSE(Shown("Panel_outcardBts"));
    stage.advance(2.5);
    // The cards are face up by now, so it is the looker's state that keeps the tap from raising
    // one.
    gxtest::tap(CardPoint(0));
    EXPECT_TRUE(Raised().empty());
    scene->onButtonCmd(LandScene::CMD_CONTINUE);
    // Continuing would ready a player; for a looker nothing reaches the frame.
    EXPECT_EQ(frame.readies, 0);
}

TEST(LandLoading, TipsAreReadOnceAndShownAtRandom) {
    gxtest::TestStage stage;
    // The list is static and may have been filled by an earlier case. Emptying it makes the next
    // layer read the file.
    LandLoadingLayer::m_tishiVec.clear();
    auto* first = new LandLoadingLayer();
    ASSERT_TRUE(first->init());
    ASSERT_EQ(LandLoadingLayer::m_tishiVec.size(), 5u);
    auto* tip = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(first, "Text_1"));
    ASSERT_NE(tip, nullptr);
    // The tip is drawn at random, so the test asks only that it comes from the list.
    EXPECT_NE(
        std::find(LandLoadingLayer::m_tishiVec.begin(), LandLoadingLayer::m_tishiVec.end(), tip->getString()),
        LandLoadingLayer::m_tishiVec.end());
    EXPECT_TRUE(tip->getParent()->isVisible());
    // Every sprite jumps once per 1.1 s cycle, the four one after the other.
    gx::Node* sprite = TLSeekNodeByName(first, "Sprite_2");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);

    // A second layer in the process does not read the file again.
    gx::FileUtils::instance().addOverlayFile(LandLoadingLayer::kTipsFile,
                                             "<root><tips><tip value=\"other\"/></tips></root>");
    auto* second = new LandLoadingLayer();
    ASSERT_TRUE(second->init());
    // The overlay holds a single tip, so a size of 5 proves that it was not read.
    EXPECT_EQ(LandLoadingLayer::m_tishiVec.size(), 5u);
    // The layers were made with new and never added to a parent, so the test gives up its own
    // references.
    first->release();
    second->release();

    // A malformed file leaves the tip as the layout has it.
    LandLoadingLayer::m_tishiVec.clear();
    gx::FileUtils::instance().addOverlayFile(LandLoadingLayer::kTipsFile, "<root><tips>");
    auto* third = new LandLoadingLayer();
    // A broken tips file must not stop the layer: init still succeeds, and the text stays empty.
    ASSERT_TRUE(third->init());
    EXPECT_TRUE(LandLoadingLayer::m_tishiVec.empty());
    EXPECT_EQ(dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(third, "Text_1"))->getString(), "");
    third->release();
    // Later cases in the process get the real file again; the list is empty at this point, so the
    // next layer reads it.
    gx::FileUtils::instance().clearOverlay();
}

// The factory keeps one layer per kind and shows it again and again, hidden in the middle of a jump.
TEST(LandFactory, LoadingLayerShownAgainHasOneLayoutAndJumpsFromRest) {
    gxtest::TestStage stage;
    landlord::registerGameKinds();
    GameManager* factory = GameManager::getInstance();
    factory->showGameLoading(stage.scene(), 104);
    gx::Layer* layer = factory->currentGameLoading();
    ASSERT_NE(layer, nullptr);
    gx::Node* sprite = TLSeekNodeByName(layer, "Sprite_3");
    ASSERT_NE(sprite, nullptr);
    const gx::Vec2 rest = sprite->getPosition();
    stage.advance(0.35); // the fourth sprite is in the air
    // Makes sure that the layer is hidden in mid-jump; with the sprite at rest, the position check
    // below would prove nothing.
    ASSERT_NE(sprite->getPosition(), rest);
    factory->hideGameLoading();
    stage.step();
    factory->showGameLoading(stage.scene(), 104);
    ASSERT_EQ(factory->currentGameLoading(), layer);
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "one layout, however often it is shown";
    EXPECT_EQ(TLSeekNodeByName(layer, "Sprite_3"), sprite);
    // Without a return to rest, the new jump would start from the height where the old one was cut
    // off.
    EXPECT_EQ(sprite->getPosition(), rest);
    // One action each: the jumps of the first showing must not run on beside the new ones.
    for (const char* name : {"Sprite_0", "Sprite_1", "Sprite_2", "Sprite_3"})
        EXPECT_EQ(TLSeekNodeByName(layer, name)->getNumberOfRunningActions(), 1u) << name;
    // The factory outlives this stage, so its layer is taken off before the stage goes.
    factory->hideGameLoading();
}

TEST(LandFactory, KindOneHundredFourMakesTheTableAndItsLoadingLayer) {
    gxtest::TestStage stage;
    // Registering is repeated in each case that needs the factory, since a case may also run
    // alone.
    landlord::registerGameKinds();
    ProbeFrame frame;
    IGameFrameUISink* sink = nullptr;
    GameManager::getInstance()->startupGame(104, stage.scene(), &sink, &frame);
    // The factory hands back only the interface; the casts show that kind 104 leads to the
    // landlord's own scene and loading layer.
    EXPECT_NE(dynamic_cast<LandScene*>(sink), nullptr);
    GameManager::getInstance()->showGameLoading(stage.scene(), 104);
    EXPECT_NE(dynamic_cast<LandLoadingLayer*>(GameManager::getInstance()->currentGameLoading()), nullptr);
    GameManager::getInstance()->hideGameLoading();
}

} // namespace
} // namespace landtest
