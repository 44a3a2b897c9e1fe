// One whole 510K game at a table of the recording frame, from getting ready to the next game: every
// message the server sends in order, every choice made by tapping the screen, and what reaches the frame.
#include <gtest/gtest.h>

#include "tests/games/climbing_510k_scene/k510_table.h"

namespace k510test {
namespace {

TEST_F(K510Table, AWholeHandFromReadyToTheNextGame) {
    Build(0, US_SIT);
    ASSERT_TRUE(Restore(0, {}));
    Tap("btn_ready");
    EXPECT_EQ(frame.readies, 1);
    scene->EventUserReady(0, true);
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseReady);
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);
    ASSERT_TRUE(Feed(117, srv::modeConfig(15, 15, 20, 20, 15, 15)));

    // The deal: seven 8s among the own cards.
    Deal(Hand27({0x08, 0x18, 0x28, 0x38, 0x08, 0x18, 0x28, 0x05, 0x0A, 0x1D}), 0, 0x21, 30);
    ASSERT_EQ(scene->Hand().Count(), 27);

    // Pry turns: the own chair pries five 8s, the others pass.
    ASSERT_TRUE(Feed(101, srv::pryTurn(0, 15, NoPried(), 0, true)));
    TapCard(0x08);
    Tap("btn_pry");
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(0, 2, 1, {0x38, 0x28, 0x28, 0x18, 0x18}, {})));
    for (int32_t chair : {3, 2, 1}) {
        ASSERT_TRUE(Feed(101, srv::pryTurn(chair, 15, NoPried(), 0, false)));
        ASSERT_TRUE(Feed(102, srv::pryCardInfo(chair, 2, 0, {}, {})));
    }
    EXPECT_TRUE(Shown("icon_nopry1"));

    // The own chair is the banker, with nothing left to pry, and names a light card.
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 15, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1}), 0, false)));
    EXPECT_FALSE(Shown("icon_nopry1"));
    ASSERT_TRUE(Feed(105, srv::lightPlayChoice(0, 20)));
    Tap("btn_cancel");
    ASSERT_TRUE(Feed(106, srv::lightPlayReply(false, 20)));
    TapCard(0x1D);
    Tap("btn_lightcard");
    ASSERT_TRUE(Feed(107, srv::lightCardReply(0x1D)));
    ASSERT_TRUE(Feed(114, srv::anotherLightCard(2)));
    EXPECT_EQ(scene->GetDogleg(), 2);

    // Play: the own chair leads a single 3 and later passes on an ace.
    Bytes bombSize(16, 0), pried(16, 0);
    bombSize[8] = 7;
    pried[8] = 1;
    ASSERT_TRUE(Feed(108, srv::beginOutCard(0, 15, bombSize, pried, 0, 0)));
    TapCard(0x03);
    Tap("btn_out");
    ASSERT_TRUE(Feed(109, srv::outCard(3, 15, 0, 0, 0, false, {0x03})));
    ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 5, 3, false, {0x25})));
    ASSERT_TRUE(Feed(110, srv::passCard(false, 5, 1, 2, 15)));
    ASSERT_TRUE(Feed(109, srv::outCard(0, 15, 0, 5, 1, false, {0x01})));
    EXPECT_TRUE(Enabled("btn_pass"));
    Tap("btn_pass");
    ASSERT_TRUE(Feed(110, srv::passCard(false, 5, 3, 0, 15)));
    ASSERT_TRUE(Feed(110, srv::passCard(true, 5, 1, 3, 15)));
    ASSERT_TRUE(Feed(111, srv::userScore(1, 5, 1, 0, 0)));
    ASSERT_TRUE(Feed(109, srv::outCard(-1, 15, 1, 0, 1, true, {0x11})));
    EXPECT_EQ(scene->GetFirstOutChair(), 1);
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);

    Bytes hands[4] = {{0x05, 0x0A}, {}, {0x2D}, {0x3C}};
    const bool freePlay[4] = {};
    ASSERT_TRUE(Feed(115, srv::leftCards(hands, freePlay)));
    srv::Balance b;
    b.banker = 0;
    b.gambleType = 4;
    b.order[0] = 1;
    b.order[1] = 3;
    b.order[2] = 0;
    b.order[3] = 2;
    b.collected[1] = 5;
    b.total[0] = -20;
    b.total[1] = 20;
    ASSERT_TRUE(Feed(116, srv::balance(b)));
    stage.advance(1.6);
    EXPECT_TRUE(Shown("Panel_Balance"));
    EXPECT_EQ(frame.gameEnds, 1);

    // What reached the frame, in order.
    EXPECT_EQ(frame.subs(), std::vector<uint16_t>({10, 30, 40, 50, 60}));
    EXPECT_EQ(Sent(10)[0].data, Bytes({5, 0x38, 0x28, 0x28, 0x18, 0x18, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Sent(40)[0].data, Bytes({0x1D}));
    EXPECT_EQ(Sent(50)[0].data, Bytes({1, 0x03}));

    Tap("Panel_Balance", "btn_continue");
    EXPECT_EQ(frame.readies, 2);
    EXPECT_FALSE(Shown("Panel_Balance"));
    EXPECT_EQ(scene->Hand().Count(), 0);
    EXPECT_EQ(Find("LeftCards0")->getChildren().size(), 0u);
    EXPECT_TRUE(frame.exits.empty());
}

} // namespace
} // namespace k510test
