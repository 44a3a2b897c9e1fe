// The DoubleBuckle hand under the finger: taps, the same-value rule against bombs, drags completed into
// a link, the sort buttons, the played-card rows and the clock digits.
#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

// Five nines in the hand (and six threes, so that every turn has an answer and no tap passes); the
// tap on one of the nines against each turn.
TEST_F(DBTable, TappingFiveOfAKindAgainstABombRaisesThemWhenTheyBeatIt) {
    struct Case {
        const char* what;
        Bytes turn;
        size_t raised;
    };
    const Case cases[] = {
        {"a four-card bomb", {0x0C, 0x1C, 0x2C, 0x3C}, 5},
        {"a lower five-card bomb", {0x07, 0x17, 0x27, 0x37, 0x07}, 5},
        {"a higher five-card bomb", {0x0C, 0x1C, 0x2C, 0x3C, 0x0C}, 1},
        {"a pair", {0x0C, 0x1C}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(kRaroRuz);
        DealAndLead(Hand({0x09, 0x19, 0x29, 0x39, 0x09, 0x03, 0x13, 0x23, 0x33, 0x03, 0x13}), 1);
        ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, c.turn)));
        ASSERT_GT(scene->GetHints().searchCount, 0);
        TapCard(0x19);
        EXPECT_EQ(RaisedCards().size(), c.raised);
        EXPECT_TRUE(frame.sent.empty());
    }
}

TEST_F(DBTable, OnALeadATapRaisesOnlyTheTappedCardAndATapBesideLowersAll) {
    Build(kRaroRuz);
    DealAndLead(Hand({0x09, 0x19}), 0);
    TapCard(0x19);
    EXPECT_EQ(RaisedCards(), Bytes({0x19}));
    EXPECT_TRUE(Enabled("btn_out"));
    TapCard(0x19);
    EXPECT_TRUE(RaisedCards().empty()) << "a second tap lowers it";
    TapCard(0x09);
    gx::Node* hand = Find("HandCards");
    gxtest::tap(hand->convertToWorldSpace(gx::Vec2(hand->getContentSize().width - 2.f, 2.f)));
    EXPECT_TRUE(RaisedCards().empty());
}

TEST_F(DBTable, ADragAcrossMixedCardsFollowingALinkRaisesAMatchingLink) {
    Build(kRaroRuz);
    // Singles 3 to 8 lie together in the sorted hand (no 5s in the filler: they are listed).
    DealAndLead(Hand({0x05, 0x18, 0x2A, 0x0D}), 1);
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x03, 0x04, 0x05, 0x06, 0x07})));
    // Drag from the king across to the first six (the row runs high to low).
    const int from = IndexOf(0x0D), to = IndexOf(0x06);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    gxtest::drag(CardPoint(from), CardPoint(to), 12);
    stage.advance(0.2);
    const Bytes raised = RaisedCards();
    ASSERT_EQ(raised.size(), 5u) << "a five-card link above 3-7";
    EXPECT_TRUE(scene->VerdictOutCard());
}

TEST_F(DBTable, TheSortButtonsSwitchTheShownOrderAndEachOther) {
    Build(kRaroRuz);
    DealAndLead(Hand({0x01, 0x03, 0x13, 0x23}), 0);
    const Bytes byValue = Row();
    Tap("btn_sortcount");
    EXPECT_EQ(scene->GetSortOrder(), 1);
    EXPECT_FALSE(Shown("btn_sortcount"));
    EXPECT_TRUE(Shown("btn_sortvalue"));
    EXPECT_NE(Row(), byValue);
    EXPECT_EQ(Row().size(), byValue.size());
    Tap("btn_sortvalue");
    EXPECT_EQ(Row(), byValue);
    EXPECT_EQ(scene->GetSortOrder(), 2);
}

TEST_F(DBTable, PlayedRowsStepWithinTheirAreaUpTo30) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    gx::Node* area = Find("OutCards1");
    const float width = area->getContentSize().width;
    Bytes twenty, three = {0x03, 0x04, 0x05};
    for (int i = 0; i < 20; ++i)
        twenty.push_back(static_cast<uint8_t>(0x01 + (i % 13) + ((i / 13) << 4)));
    scene->SetOutCard(1, twenty.data(), 20, 0.5f);
    ASSERT_EQ(area->getChildren().size(), 20u);
    const float step = area->getChildren()[1]->getPositionX() - area->getChildren()[0]->getPositionX();
    EXPECT_NEAR(step, std::min(30.f, (width - 71.f) / 20.f), 0.01f);
    scene->SetOutCard(1, three.data(), 3, 0.5f);
    ASSERT_EQ(area->getChildren().size(), 3u);
    const float step3 = area->getChildren()[1]->getPositionX() - area->getChildren()[0]->getPositionX();
    EXPECT_NEAR(step3, std::min(30.f, (width - 71.f) / 3.f), 0.01f);
}

TEST_F(DBTable, TheOutCardClockWarnsUnderSixAndClosesAtZero) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 2);
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 7, 0, {0x03})));
    gx::Node* digits = Player(1, "num_timer");
    auto atlas = [&] { return dynamic_cast<gx::ui::TextAtlas*>(digits)->getCharMapFile(); };
    EXPECT_EQ(TextOf(digits), "7");
    EXPECT_EQ(atlas(), "Game/RaroRuz_DoubleBuckle/num_timer1.png");
    stage.advance(2.05);
    EXPECT_EQ(TextOf(digits), "5");
    EXPECT_EQ(atlas(), "Game/RaroRuz_DoubleBuckle/num_timer2.png");
    stage.advance(6.0);
    EXPECT_FALSE(Visible(Player(1, "bg_timer")));
    EXPECT_EQ(scene->GetOutCardTimeLeft(), 0);
}

} // namespace
} // namespace dbtest
