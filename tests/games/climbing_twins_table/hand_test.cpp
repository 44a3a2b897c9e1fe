// The own hand at the twins' table: the one-touch pick by the play to beat, sliding, the out check
// through the rule logic, the play, pass, hint and sort buttons. Each case runs on both games.
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

// The base depends on the template parameter, so test bodies reach the table's members through
// this->.
template <class G> class TwinHand : public TwinTable<G> {};
TYPED_TEST_SUITE(TwinHand, Twins, TwinNames);

// A lead raises the whole face group. Against a play, the tap raises as many cards of the face as
// the play needs, the tapped one included: 0x28 on a pair raises 0x18 and 0x28. When the group
// holds nothing that beats the table, only the tapped card toggles, as 0x13 does against a queen.
// Five threes beat four queens by size and rise together, while four threes do not and leave only
// 0x23 raised.
TYPED_TEST(TwinHand, ATapRaisesWhatTheTablePlayAsks) {
    const struct {
        const char* name;
        Bytes hand;
        Bytes turn;
        // The second value switches the twos rule on: {0, 1, 1} is the active rule, and empty
        // braces leave it off.
        Rules rules;
        uint8_t tap;
        Bytes raised;
    } cases[] = {
        {"a lead raises the whole group", {0x08, 0x18, 0x04}, {}, {}, 0x08, {0x08, 0x18}},
        {"four of a face on a single raise all four",
         {0x07, 0x17, 0x27, 0x37, 0x04},
         {0x06},
         {},
         0x17,
         {0x07, 0x17, 0x27, 0x37}},
        {"one of a pair on a lower single", {0x07, 0x17, 0x04}, {0x06}, {}, 0x17, {0x17}},
        {"a low single on a queen toggles only itself", {0x03, 0x13, 0x0D}, {0x0C}, {}, 0x13, {0x13}},
        {"two of three on a pair", {0x08, 0x18, 0x28, 0x04}, {0x07, 0x17}, {}, 0x28, {0x18, 0x28}},
        {"a pair on a triple toggles", {0x09, 0x19, 0x0A, 0x1A, 0x2A}, {0x07, 0x17, 0x27}, {}, 0x09, {0x09}},
        {"five of a face on a bomb of four",
         {0x03, 0x13, 0x23, 0x33, 0x13, 0x0D},
         {0x0C, 0x1C, 0x2C, 0x3C},
         {},
         0x23,
         {0x03, 0x13, 0x13, 0x23, 0x33}},
        {"a lower bomb of equal size toggles",
         {0x03, 0x13, 0x23, 0x33, 0x0D, 0x1D, 0x2D, 0x3D, 0x0D},
         {0x0C, 0x1C, 0x2C, 0x3C},
         {},
         0x23,
         {0x23}},
        {"twos rule: a pair on a single two gives one card",
         {0x04, 0x14, 0x0D},
         {0x02},
         {0, 1, 1},
         0x14,
         {0x14}},
        {"twos rule: a higher pair on a single king toggles",
         {0x01, 0x11, 0x06, 0x16, 0x26, 0x36},
         {0x0C},
         {0, 1, 1},
         0x11,
         {0x11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder drops what earlier cases sent, so the check for an empty list speaks for
        // this tap alone.
        this->frame = qmtest::RecordingFrameUI();
        this->Build(0);
        this->Playing(c.hand, c.turn, c.rules);
        // The tap needs at least one hint. With none, a touch passes the turn instead of raising
        // cards, as ATouchWithNothingToBeatTheTablePasses shows.
        ASSERT_GT(this->scene->GetHints().resultCount, 0u);
        this->TapCard(c.tap);
        Bytes want = c.raised;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(this->Raised(), want);
        EXPECT_TRUE(this->frame.sent.empty());
        this->scene->removeFromParent();
        this->stage.step();
    }
}

TYPED_TEST(TwinHand, TheOutButtonSendsOnlyAPlayTheRulesAccept) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D, 0x1D, 0x05}, {0x19, 0x09}, {});
    this->TapCard(0x05);
    EXPECT_FALSE(this->Enabled("btn_out")); // a five does not beat a pair of nines
    // The handler is called directly, past the disabled button, so it has to refuse the raised
    // five by itself.
    this->scene->OnOutBtnClick();
    EXPECT_TRUE(this->frame.of(10).empty());
    // The second tap lowers the five again. Left up, it would join the kings and spoil the pair.
    this->TapCard(0x05);
    this->TapCard(0x1D); // the pair of kings, picked whole against a pair
    EXPECT_EQ(this->Raised(), Bytes({0x0D, 0x1D}));
    EXPECT_TRUE(this->Enabled("btn_out"));
    this->scene->OnOutBtnClick();
    ASSERT_EQ(this->frame.of(10).size(), 1u);
    // The play starts with its card count, then the cards with the higher byte first, the reverse
    // of the order Raised() gives. After them come kOutTail zero bytes, a length each game sets
    // for itself.
    Bytes want = {2, 0x1D, 0x0D};
    want.resize(want.size() + G::kOutTail, 0);
    EXPECT_EQ(this->frame.of(10)[0].data, want);
    // Sending ends the own turn at once, without waiting for an answer: no chair is current and
    // the hints are gone.
    EXPECT_EQ(this->scene->GetCurrentChair(), -1);
    EXPECT_EQ(this->scene->GetHints().resultCount, 0u);
    // The cards leave the hand only with the server's play.
    EXPECT_EQ(this->HandRow().size(), 3u);
}

TYPED_TEST(TwinHand, TheTwosRuleDecidesWhatCoversATwo) {
    this->Build(0);
    // Only twos may be covered under the active rule, and by anything of their shape.
    this->Playing({0x03, 0x0D}, {0x02}, {0, 1, 1});
    this->TapCard(0x03);
    EXPECT_TRUE(this->scene->VerdictOutCard());
    // With the rule active even a king fails on a queen, because the table card is not a two. The
    // same cards pass below once the second value is 0 and the usual ranking holds.
    this->Playing({0x03, 0x0D}, {0x0C}, {0, 1, 1});
    this->TapCard(0x0D);
    EXPECT_FALSE(this->scene->VerdictOutCard());
    this->Playing({0x03, 0x0D}, {0x0C}, {0, 0, 1});
    this->TapCard(0x0D);
    EXPECT_TRUE(this->scene->VerdictOutCard());
}

TYPED_TEST(TwinHand, ATouchWithNothingToBeatTheTablePasses) {
    this->Build(0);
    this->Playing({0x03, 0x04}, {0x02});
    // Under the usual ranking neither the three nor the four beats a two. This empty hint list is
    // what turns the tap into a pass.
    ASSERT_EQ(this->scene->GetHints().resultCount, 0u);
    this->TapCard(0x04);
    // Comparing the whole list proves that exactly one message went out. The pass, 20, carries no
    // data.
    EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>({20}));
    EXPECT_TRUE(this->frame.of(20)[0].data.empty());
    EXPECT_EQ(this->scene->GetCurrentChair(), -1);
    EXPECT_TRUE(this->Raised().empty());
}

TYPED_TEST(TwinHand, PassAndHintButtons) {
    this->Build(0);
    this->Playing({0x0D, 0x05}, {});
    this->scene->OnPassBtnClick();
    EXPECT_TRUE(this->frame.sent.empty()); // a lead cannot be passed

    this->Playing({0x02, 0x01, 0x0D, 0x05}, {0x0C});
    // The king, the ace and the two each beat the queen and the five does not, which makes three
    // hints.
    ASSERT_EQ(this->scene->GetHints().resultCount, 3u);
    // Hints run from the weakest to the strongest. The fourth press wraps round to the king, and
    // each press lowers the cards of the one before.
    const Bytes expected[] = {{0x0D}, {0x01}, {0x02}, {0x0D}};
    for (const Bytes& want : expected) {
        this->scene->OnHintBtnClick();
        // Cards move over time, so the raised set is read only after the clock has run on.
        this->stage.advance(0.2);
        EXPECT_EQ(this->Raised(), want);
        EXPECT_TRUE(this->Enabled("btn_out"));
    }
    this->scene->OnPassBtnClick();
    EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>({20}));
    this->stage.advance(0.2);
    EXPECT_TRUE(this->Raised().empty());

    this->Playing({0x04, 0x03}, {0x0C});
    // The pass sent above is still recorded and would make the list hold two entries.
    this->frame.sent.clear();
    this->scene->OnHintBtnClick(); // nothing to offer against a play: a pass
    EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>({20}));
}

TYPED_TEST(TwinHand, SortButtonsSwitchTheOrderOfTheHand) {
    this->Build(0);
    this->Playing({0x0D, 0x05, 0x15, 0x25, 0x01}, {});
    // The starting order goes by count: the three fives lead although they rank lowest, then the
    // ace and the king. Inside a group the higher byte comes first.
    EXPECT_EQ(this->HandRow(), Bytes({0x25, 0x15, 0x05, 0x01, 0x0D}));
    EXPECT_TRUE(this->Shown("btn_sortvalue"));
    EXPECT_FALSE(this->Shown("btn_sortcount"));
    // Id 10007 changes to order by value, mode 1, and 10006 back to order by count, mode 2. Only
    // the button for the order not in use is shown.
    this->scene->OnSortBtnClick(10007);
    EXPECT_EQ(this->scene->GetSortMode(), 1);
    EXPECT_EQ(this->HandRow(), Bytes({0x01, 0x0D, 0x25, 0x15, 0x05}));
    EXPECT_FALSE(this->Shown("btn_sortvalue"));
    EXPECT_TRUE(this->Shown("btn_sortcount"));
    this->scene->OnSortBtnClick(10006);
    EXPECT_EQ(this->HandRow(), Bytes({0x25, 0x15, 0x05, 0x01, 0x0D}));
    EXPECT_EQ(this->scene->GetSortMode(), 2);
}

TYPED_TEST(TwinHand, TwoCardsLeftAreShownByValue) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x03, 0x13, 0x0D, 0x01}, {});
    // Chair 0's own play comes back from the server and takes the pair of threes out of the hand,
    // which leaves two cards.
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 0, 20, false, {}, 0, 0, {0x13, 0x03})));
    EXPECT_EQ(this->HandRow(), Bytes({0x01, 0x0D}));
    // Two single cards stand alike in both orders, so only the mode proves that the hand changed
    // to order by value.
    EXPECT_EQ(this->scene->GetSortMode(), 1);
}

TYPED_TEST(TwinHand, SlidingSelectsTheCrossedCards) {
    this->Build(0);
    this->Playing({0x0D, 0x0B, 0x09, 0x07, 0x05, 0x03}, {}, {}, this->After(1));
    // The slide runs from the first card to the fourth and takes both ends, so the five and the
    // three stay down.
    gxtest::drag(this->CardPoint(0), this->CardPoint(3));
    this->stage.advance(0.2);
    EXPECT_EQ(this->Raised(), Bytes({0x07, 0x09, 0x0B, 0x0D}));
}

TYPED_TEST(TwinHand, ASlideTakenBackLeavesNothingForTheNextTap) {
    this->Build(0);
    this->Playing({0x0D, 0x0B, 0x09, 0x07, 0x05, 0x03}, {}, {}, this->After(1));
    this->frame.sent.clear();
    gxtest::dragCancelled(this->CardPoint(0), this->CardPoint(3));
    this->stage.advance(0.2);
    EXPECT_TRUE(this->Raised().empty());
    EXPECT_TRUE(this->frame.sent.empty());
    // The tap lands on the last card, the three. Cards kept from the cancelled slide would rise
    // along with it.
    gxtest::tap(this->CardPoint(5));
    this->stage.advance(0.2);
    EXPECT_EQ(this->Raised(), Bytes({0x03}));
}

TYPED_TEST(TwinHand, ALookerTakesNoTouchAndSeesBacksUntilAllowed) {
    this->Build(0);
    rec::Status s;
    s.hands.assign(TypeParam::kChairs, Bytes{0x03});
    s.hands[0] = {0x0D, 0x05, 0x15};
    // The watched chair is the one to play, so the missing buttons and the ignored tap come from
    // looking on and not from waiting for a turn.
    s.current = 0;
    ASSERT_TRUE(this->Snapshot(102, TypeParam::status(s), true));
    EXPECT_TRUE(this->scene->IsLookon());
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
    EXPECT_FALSE(this->Shown("Btns_CardSort"));
    gx::Node* panel = this->scene->HandRow().m_pCardLayout;
    ASSERT_EQ(panel->getChildrenCount(), 3u);
    // Card data 0 is a card showing its back. The panel holds three cards, but none of them gives
    // away its face.
    for (gx::Node* child : panel->getChildren())
        EXPECT_EQ(dynamic_cast<Poker*>(child)->getCardData(), 0);
    gxtest::tap(panel->convertToWorldSpace(gx::Vec2(600.f, 60.f)));
    EXPECT_TRUE(this->frame.sent.empty());
    // Permission turns over the cards already dealt, with no new snapshot, and they stand in order
    // by count.
    this->scene->updateLookonState(true);
    EXPECT_EQ(this->HandRow(), Bytes({0x15, 0x05, 0x0D}));
    EXPECT_NE(this->scene->HandRow().CardAt(0)->getCardData(), 0);
}

} // namespace
} // namespace twinstest
