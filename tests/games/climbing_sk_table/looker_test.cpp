// A looker at the SK table: backs unless the watched player allows the cards, no buttons, and a result
// that resets the table instead of leaving it.
#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

const Bytes kPairs = {0x05, 0x15, 0x08, 0x18, 0x0A, 0x1A};

class SKLooker : public SKTable {
protected:
    // Watching chair 0's hand, restored mid-game.
    void Watch() {
        Build();
        frame.lookon = true;
        srv::StatusPlay s;
        s.hand = Hand27(kPairs);
        s.current = Chair(2);
        ASSERT_TRUE(Restore(102, srv::statusPlay(s), true));
    }
    bool FacesShown() {
        for (gx::Node* card : scene->Hand().m_pCardLayout->getChildren())
            if (dynamic_cast<SKPoker*>(card)->getCardData() == 0) return false;
        return Children(scene->Hand().m_pCardLayout) > 0;
    }
};

TEST_F(SKLooker, TheWatchedPlayerDecidesWhetherTheCardsShow) {
    Watch();
    EXPECT_FALSE(FacesShown());
    scene->updateLookonState(true);
    EXPECT_TRUE(FacesShown());
    Bytes sorted = Hand27(kPairs);
    SKGameLogic::SortCardListDescend(sorted.data(), 27);
    EXPECT_EQ(Row(), sorted);
    scene->updateLookonState(false);
    EXPECT_FALSE(FacesShown());
}

TEST_F(SKLooker, ALookerWithoutLeaveSeesBacksDealtAndNoClockOfHisOwn) {
    Watch();
    ASSERT_TRUE(Feed(111, srv::int32Record(1)));
    Bytes hands[4];
    hands[0] = Hand27(kPairs);
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts, 1, 1, 10)));
    EXPECT_EQ(Children(scene->Hand().m_pCardLayout), 27u);
    EXPECT_FALSE(FacesShown());
    ASSERT_TRUE(Feed(102, srv::beginOutCard(Chair(0), 15)));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    ASSERT_TRUE(Feed(105, srv::setTrustee(true, Chair(0))));
    EXPECT_FALSE(Shown("Panel_Trustee"));
}

TEST_F(SKLooker, TheResultClockResetsALookersTableAndAReadyClearsTheResult) {
    Watch();
    srv::Balance b;
    b.order[0] = 0;
    ASSERT_TRUE(Feed(108, srv::balance(b)));
    stage.advance(1.6);
    EXPECT_TRUE(Shown("Panel_Result2"));
    EXPECT_FALSE(Shown("Panel_Result2", "count_down"));
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_TRUE(Shown("Panel_Result2")) << "a looker's result has no clock";
    // The watched player's ready clears the looker's table.
    scene->EventUserReady(Chair(0), false);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseIdle);
    EXPECT_EQ(Children(scene->Hand().m_pCardLayout), 0u);
    // A looker's buttons change nothing.
    scene->OnChangeBtnClick();
    EXPECT_TRUE(frame.sitDowns.empty());
}

TEST_F(SKTable, RightSeatCountersFillFromTheRight) {
    Build(kLiShui);
    gx::Node* pack = Player(2, "node_510k");
    ASSERT_NE(pack, nullptr);
    auto x = [&](const char* name) { return TLSeekNodeByName(pack, name)->getPositionX(); };
    const float num10 = x("num_10"), numK = x("num_k"), iconK = x("icon_k"), icon10 = x("icon_10");
    // Fives 3 and tens 11: tens in the kings' slot with their icon 12 left, fives in the tens' slot moved 12
    // left.
    ASSERT_TRUE(Feed(109, srv::userScore(Chair(2), 10, 3, 11, 0)));
    EXPECT_EQ(x("num_10"), numK);
    EXPECT_EQ(x("icon_10"), iconK - 12.f);
    EXPECT_EQ(x("num_5"), num10 - 12.f);
    EXPECT_EQ(x("icon_5"), icon10 - 12.f);
    EXPECT_FALSE(Visible(TLSeekNodeByName(pack, "num_k")));
}

} // namespace
} // namespace sktest
