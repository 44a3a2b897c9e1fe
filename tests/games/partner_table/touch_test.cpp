// Touch selection on the own hand through the stage's touch dispatcher: marking and raising in play,
// the re-spreading of a colour group, and the bury choice with its row and button.
#include "tests/games/partner_table/table_fixture.h"
#include "tools/world/input.h"

namespace partnertest {
namespace {

class Touch : public PartnerTable {
protected:
    // The own chair 0 is the RereZa DodeDa banker with spades ten trump; bury true stops at the bury.
    void Start(bool bury) {
        Build(kRereZa, 0);
        srv::Start s;
        s.hand = srv::hand(39);
        ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
        ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 0, 0x3A)));
        ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 20, srv::hand(6, 40), srv::hand(39), 0, bury ? 0 : 1)));
        stage.advance(bury ? 1.8 : 0.3);
    }
    // A point inside the visible part of a hand card (its left strip), in world space.
    gx::Vec2 On(partner::PartnerPoker* card) {
        return card->getParent()->convertToWorldSpace(card->getPosition() + gx::Vec2(3, 100));
    }
    partner::PartnerPoker* Card(int i) { return scene->HandRow().GetCard(i); }
    int FirstOfGroup(uint8_t group) {
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            if (Card(i)->m_bLogicColor == group) return i;
        return -1;
    }
    void TapCard(int i) {
        gxtest::tap(On(Card(i)));
        stage.advance(0.3);
    }
};

TEST_F(Touch, TapsRaiseAndLowerInPlayAndCheckTheButton) {
    Start(false);
    ASSERT_EQ(scene->GetGameStatus(), 3);
    const int diamond = FirstOfGroup(0);
    ASSERT_GE(diamond, 0);
    TapCard(diamond);
    EXPECT_TRUE(Card(diamond)->m_bShoot);
    EXPECT_FALSE(Card(diamond)->m_bSelected);
    EXPECT_TRUE(dynamic_cast<gx::ui::Widget*>(Find("OutCard_button"))->isEnabled());
    TapCard(diamond);
    EXPECT_FALSE(Card(diamond)->m_bShoot);
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(Find("OutCard_button"))->isEnabled());
}

TEST_F(Touch, DragMarksEveryCardItCrossesButNotGreyOnes) {
    Start(false);
    const int a = FirstOfGroup(0);
    Card(a + 1)->setColor(gx::Color3B(166, 166, 166));
    gxtest::touchDown(On(Card(a)));
    gxtest::touchMove(On(Card(a + 1)));
    gxtest::touchMove(On(Card(a + 2)));
    gxtest::touchUp(On(Card(a + 2)));
    stage.advance(0.3);
    EXPECT_TRUE(Card(a)->m_bShoot);
    EXPECT_FALSE(Card(a + 1)->m_bShoot);
    EXPECT_TRUE(Card(a + 2)->m_bShoot);
}

TEST_F(Touch, AGestureTakenBackRaisesAndBuriesNothing) {
    for (bool bury : {false, true}) {
        SCOPED_TRACE(bury ? "bury" : "play");
        Start(bury);
        std::vector<int> plain;
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            if (Card(i)->m_bLogicColor != 5) plain.push_back(i);
        ASSERT_GE(plain.size(), 5u);
        TapCard(plain[0]);
        const size_t chosen = scene->KouDiCards().size();
        EXPECT_EQ(chosen, bury ? 1u : 0u);
        gxtest::touchDown(On(Card(plain[1])));
        gxtest::touchMove(On(Card(plain[2])));
        gxtest::touchMove(On(Card(plain[3])));
        gxtest::touchCancel(On(Card(plain[3])));
        stage.advance(0.3);
        EXPECT_EQ(scene->KouDiCards().size(), chosen);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(Card(plain[k])->m_bShoot) << k;
            EXPECT_FALSE(Card(plain[k])->m_bSelected) << k;
        }
        TapCard(plain[4]);
        EXPECT_TRUE(Card(plain[0])->m_bShoot);
        EXPECT_TRUE(Card(plain[4])->m_bShoot);
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(Card(plain[k])->m_bShoot) << k;
        EXPECT_EQ(scene->KouDiCards().size(), bury ? 2u : 0u);
        EXPECT_TRUE(frame.of(109).empty());
    }
}

TEST_F(Touch, LookerAndDealTouchesAreNotTaken) {
    Start(false);
    frame.lookon = true;
    TapCard(0);
    EXPECT_FALSE(Card(0)->m_bShoot);
    frame.lookon = false;
    scene->SetGameStatus(1);
    TapCard(0);
    EXPECT_FALSE(Card(0)->m_bShoot);
}

TEST_F(Touch, BuryChoiceFillsTheRowAndEnablesTheButtonAtTheBottomCount) {
    Start(true);
    ASSERT_EQ(scene->GetGameStatus(), 2);
    ASSERT_EQ(scene->HandRow().GetCardCount(), 45);
    auto* bury = dynamic_cast<gx::ui::Widget*>(Find("Button_Di"));
    std::vector<int> plain;
    for (int i = 0; i < 45; ++i)
        if (Card(i)->m_bLogicColor != 5) plain.push_back(i);
    ASSERT_GE(plain.size(), 7u);
    for (int k = 0; k < 5; ++k)
        TapCard(plain[k]);
    EXPECT_EQ(scene->KouDiCards().size(), 5u);
    EXPECT_EQ(scene->BottomRow().GetCardCount(), 5);
    EXPECT_FALSE(bury->isEnabled());
    TapCard(plain[5]);
    EXPECT_EQ(scene->BottomRow().GetCardCount(), 6);
    EXPECT_TRUE(bury->isEnabled());
    // A seventh is ignored.
    TapCard(plain[6]);
    EXPECT_EQ(scene->KouDiCards().size(), 6u);
    EXPECT_FALSE(Card(plain[6])->m_bShoot);
    // The raised cards are what the bury sends.
    Tap("Button_Di");
    ASSERT_EQ(frame.of(109).size(), 1u);
    // A card tapped in the bury row goes back to the hand.
    gx::Node* first = scene->BottomRow().GetCard(0);
    const gx::Vec2 at = first->getParent()->convertToWorldSpace(first->getPosition() + gx::Vec2(3, 100));
    gxtest::tap(at);
    stage.advance(0.3);
    EXPECT_EQ(scene->KouDiCards().size(), 5u);
    EXPECT_EQ(scene->BottomRow().GetCardCount(), 5);
    EXPECT_FALSE(bury->isEnabled());
}

// The chosen cards point into the hand row; a hand laid anew (the bury sent again, the next hand) must not
// leave the choice pointing at freed cards or keep it full so that nothing more can be chosen.
TEST_F(Touch, ABuryChoiceIsForgottenWhenTheHandIsLaidAnew) {
    Start(true);
    std::vector<int> plain;
    for (int i = 0; i < 45; ++i)
        if (Card(i)->m_bLogicColor != 5) plain.push_back(i);
    ASSERT_GE(plain.size(), 6u);
    for (int k = 0; k < 3; ++k)
        TapCard(plain[k]);
    ASSERT_EQ(scene->KouDiCards().size(), 3u);
    ASSERT_EQ(scene->BottomRow().GetCardCount(), 3);

    ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 20, srv::hand(6, 40), srv::hand(39), 0, 0)));
    stage.advance(1.8);
    // A tap on the bury row still showing the old choice: nothing of the old hand is touched.
    gx::Node* shown = scene->BottomRow().GetCard(0);
    ASSERT_NE(shown, nullptr);
    gxtest::tap(shown->getParent()->convertToWorldSpace(shown->getPosition() + gx::Vec2(3, 100)));
    stage.advance(0.3);
    EXPECT_TRUE(scene->KouDiCards().empty());
    EXPECT_EQ(scene->BottomRow().GetCardCount(), 0);

    for (int k = 0; k < 6; ++k)
        TapCard(plain[k]);
    EXPECT_EQ(scene->KouDiCards().size(), 6u);
    EXPECT_EQ(scene->BottomRow().GetCardCount(), 6);
    EXPECT_TRUE(dynamic_cast<gx::ui::Widget*>(Find("Button_Di"))->isEnabled());
}

TEST_F(Touch, FirstTouchOnTheOtherGroupOnlyRelaysTheHand) {
    Start(true);
    const int trump = FirstOfGroup(5);
    ASSERT_GE(trump, 0);
    gxtest::tap(On(Card(trump)));
    stage.advance(0.3);
    EXPECT_TRUE(scene->KouDiCards().empty());
    EXPECT_EQ(scene->HandRow().GetSpaceColor(), 5);
    TapCard(trump);
    EXPECT_EQ(scene->KouDiCards().size(), 1u);
}

} // namespace
} // namespace partnertest
