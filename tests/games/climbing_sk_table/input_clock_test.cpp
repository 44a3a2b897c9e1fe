// The SK player's input: taps and swipes with the raising aids, the sort, play, pass and hint buttons;
// the ready, out-card and result clocks; the card recorder.
#include <algorithm>

#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

// Three fours, four nines, two queens among singles.
const Bytes kGroups = {0x04, 0x14, 0x24, 0x09, 0x19, 0x29, 0x39, 0x0C, 0x1C};

class SKInput : public SKTable {
protected:
    // Dealt in a town, another seat plays `table` and it is my turn.
    void Answer(int channel, const Bytes& hand, const Bytes& table) {
        Build(channel);
        DealAndLead(Hand27(hand), 3);
        ASSERT_TRUE(Feed(103, srv::outCard(Chair(3), Chair(0), 15, 0, table)));
    }
};

TEST_F(SKInput, TouchesCountOnlyWhilePlaying) {
    Build();
    Deal(Hand27(kGroups));
    TapCard(0x0C);
    EXPECT_TRUE(Raised().empty());
    ASSERT_TRUE(Feed(102, srv::beginOutCard(Chair(2), 15)));
    TapCard(0x0C);
    EXPECT_EQ(Raised(), Bytes({0x0C}));
    TapCard(0x0C);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(SKInput, ATapWhileLeadingRaisesTheWholeGroupOnlyInLiShui) {
    Build(kLiShui);
    DealAndLead(Hand27(kGroups), 0);
    TapCard(0x24);
    EXPECT_EQ(Raised(), Bytes({0x04, 0x14, 0x24}));
    EXPECT_TRUE(Enabled("btn_out"));

    Build(kQuZhou);
    DealAndLead(Hand27(kGroups), 0);
    TapCard(0x24);
    EXPECT_EQ(Raised(), Bytes({0x24}));
}

TEST_F(SKInput, ATapAgainstThePlayRaisesWhatAnswersIt) {
    struct Case {
        const char* name;
        Bytes table;
        uint8_t tapped;
        Bytes raised;
        bool passes; // nothing in the hand beats the play: the touch passes at once
    };
    const Case cases[] = {
        {"single below", {0x03}, 0x0C, {0x1C}, false}, // one card of the value, the first in the hand
        {"pair below", {0x05, 0x15}, 0x1C, {0x0C, 0x1C}, false},
        {"single above", {0x0D}, 0x0C, {0x0C}, false}, // no aid: only the tapped card toggles
        {"four against a four-card bomb below",
         {0x06, 0x16, 0x26, 0x36},
         0x19,
         {0x09, 0x19, 0x29, 0x39},
         false},
        {"four against a five-card bomb", {0x06, 0x16, 0x26, 0x36, 0x06}, 0x19, {}, true},
        {"four against a single", {0x03}, 0x29, {0x09, 0x19, 0x29, 0x39}, false},
    };
    for (const Case& c : cases) {
        Answer(kQuZhou, kGroups, c.table);
        TapCard(c.tapped);
        EXPECT_EQ(Raised(), c.raised) << c.name;
        EXPECT_EQ(Sent(20).size(), c.passes ? 1u : 0u) << c.name;
    }
}

TEST_F(SKInput, ASwipeIsCompletedByTheRulesWhereTheTownSaysSo) {
    // A run of singles swiped in town 1: five or more are completed into a link.
    const Bytes run = {0x03, 0x14, 0x25, 0x36, 0x07, 0x1B};
    Build(kQuZhou);
    DealAndLead(Hand27(run), 0);
    const int first = IndexOf(0x1B);
    const int last = IndexOf(0x03);
    ASSERT_GE(first, 0);
    gxtest::drag(CardPoint(first), CardPoint(last), 12);
    stage.advance(0.3);
    const Bytes raised = Raised();
    EXPECT_FALSE(raised.empty());
    EXPECT_TRUE(Enabled("btn_out")) << "a completed swipe is a play the rules accept";
}

TEST_F(SKInput, ASwipeTakenBackLeavesNothingForTheNextTap) {
    // Six cards swept, the gesture taken back by the system, then a tap on the three: only the three
    // rises, and the cancel itself raised, played and sent nothing.
    const Bytes run = {0x03, 0x14, 0x25, 0x36, 0x07, 0x1B};
    Build(kQuZhou);
    DealAndLead(Hand27(run), 0);
    const int from = IndexOf(0x1B);
    const int to = IndexOf(0x03);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    const size_t before = frame.sent.size();
    ClearSounds();
    gxtest::dragCancelled(CardPoint(from), CardPoint(to), 6);
    stage.advance(0.3);
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(frame.sent.size(), before);
    EXPECT_FALSE(Played(scene->GetFolder() + "sound/Common/clickCard.mp3"));
    TapCard(0x03);
    EXPECT_EQ(Raised(), Bytes({0x03}));
}

TEST_F(SKInput, SortButtonsSwitchTheOrderAndShowTheOther) {
    Build();
    DealAndLead(Hand27(kGroups), 0);
    EXPECT_EQ(scene->GetSortOrder(), 2);
    EXPECT_TRUE(Shown("btn_sortcount"));
    EXPECT_FALSE(Shown("btn_sortvalue"));
    Tap("btn_sortcount");
    EXPECT_EQ(scene->GetSortOrder(), 1);
    EXPECT_TRUE(Shown("btn_sortvalue"));
    EXPECT_FALSE(Shown("btn_sortcount"));
    Bytes byCount = Hand27(kGroups);
    SKGameLogic::SortCardListCount(byCount.data(), 27);
    EXPECT_EQ(Row(), byCount);
    Tap("btn_sortvalue");
    EXPECT_EQ(scene->GetSortOrder(), 2);
    Bytes byValue = Hand27(kGroups);
    SKGameLogic::SortCardListDescend(byValue.data(), 27);
    EXPECT_EQ(Row(), byValue);
}

TEST_F(SKInput, TheLeadOffersTheCountSortAndTheFirstPlayShowsTheHandByValue) {
    // In the towns whose mode 0 plays, the dealt hand is grouped by count; the sort order stays by value,
    // so the lead shows the count button and my first play shows the rest by value.
    for (int channel : {kShengZhou, kXinChang}) {
        Build(channel);
        DealAndLead(Hand27(kGroups), 0, 0);
        Bytes byCount = Hand27(kGroups);
        SKGameLogic::SortCardListCount(byCount.data(), 27);
        EXPECT_EQ(Row(), byCount) << channel;
        EXPECT_EQ(scene->GetSortOrder(), 2) << channel;
        EXPECT_TRUE(Shown("btn_sortcount")) << channel;
        EXPECT_FALSE(Shown("btn_sortvalue")) << channel;

        ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(3), 15, 0, {0x0C})));
        Bytes rest = Hand27(kGroups);
        rest.erase(std::find(rest.begin(), rest.end(), uint8_t{0x0C}));
        SKGameLogic::SortCardListDescend(rest.data(), 26);
        EXPECT_EQ(Row(), rest) << channel;
        EXPECT_TRUE(Shown("btn_sortcount")) << channel;
        scene->removeFromParent();
    }
}

TEST_F(SKInput, TheOutButtonSendsOnlyAPlayTheRulesAccept) {
    Answer(kQuZhou, kGroups, {0x05, 0x15});
    TapCard(0x0C); // pair aid raises two queens
    ASSERT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    const auto sent = Sent(10);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, Bytes({2, 0x1C, 0x0C}));
    EXPECT_EQ(scene->GetCurrentChair(), sk::kNoChair);

    // A raised card that does not beat the play leaves the button off and sends nothing.
    Answer(kQuZhou, kGroups, {0x0D});
    TapCard(0x0C);
    EXPECT_FALSE(Enabled("btn_out"));
    scene->OnOutBtnClick();
    EXPECT_TRUE(Sent(10).empty());
}

TEST_F(SKInput, HintsCycleThroughTheCandidatesAndAnEmptyListPasses) {
    Answer(kQuZhou, kGroups, {0x03});
    const tagSearchCardSK& hints = scene->GetHints();
    ASSERT_GE(hints.searchCount, 2);
    auto entry = [&](int i) {
        Bytes b(hints.cardData[i], hints.cardData[i] + hints.cardCount[i]);
        std::sort(b.begin(), b.end());
        return b;
    };
    const int n = hints.searchCount;
    for (int press = 0; press <= n; ++press) {
        Tap("btn_hint");
        EXPECT_EQ(Raised(), entry(press % n)) << press;
        EXPECT_TRUE(Enabled("btn_out"));
    }
    Tap("btn_pass");
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_TRUE(Raised().empty());

    // Nothing beats four kings: the hint passes; a touch on the hand passes too.
    Answer(kQuZhou, kGroups, {0x4F, 0x4F, 0x4E, 0x4E});
    EXPECT_EQ(scene->GetHints().searchCount, 0);
    Tap("btn_hint");
    EXPECT_EQ(Sent(20).size(), 1u);
    Answer(kQuZhou, kGroups, {0x4F, 0x4F, 0x4E, 0x4E});
    TapCard(0x0C);
    EXPECT_EQ(Sent(20).size(), 1u);

    // Leading with nothing to hint does nothing; a leader cannot pass.
    Build(kQuZhou);
    DealAndLead(Hand27(kGroups), 0);
    Tap("btn_hint");
    EXPECT_FALSE(Raised().empty());
    scene->OnPassBtnClick();
    EXPECT_TRUE(Sent(20).empty());
}

TEST_F(SKInput, WithoutRulesNothingIsHintedPassedOrPlayedByTheTable) {
    Build(kQuZhou);
    DealAndLead(Hand27(kGroups), 3, 0); // mode 0 makes no rules in QuZhou
    ASSERT_EQ(scene->GetLogic(), nullptr);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(3), Chair(0), 15, 0, {0x03})));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    EXPECT_EQ(scene->GetHints().searchCount, 0);
    TapCard(0x0C);
    Tap("btn_hint");
    EXPECT_TRUE(Sent(20).empty());
    EXPECT_FALSE(Enabled("btn_out"));
    scene->OnOutBtnClick();
    EXPECT_TRUE(Sent(10).empty());
    // The player may still pass by hand.
    Tap("btn_pass");
    EXPECT_EQ(Sent(20).size(), 1u);
}

TEST_F(SKInput, TheOutCardClockCountsDownAndStopsAtZeroWithoutSending) {
    Build();
    DealAndLead(Hand27(kGroups), 1);
    EXPECT_EQ(TextOf(Player(1, "num_timer")), "15");
    stage.advance(10.05);
    EXPECT_EQ(scene->GetOutCardSeconds(), 5);
    EXPECT_EQ(TextOf(Player(1, "num_timer")), "5");
    stage.advance(7.0);
    EXPECT_FALSE(Visible(Player(1, "bg_timer")));
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(SKInput, TheRecorderCountsJokersDown) {
    Build();
    DealAndLead(Hand27({}), 3);
    EXPECT_EQ(scene->GetRecorderCount(15), 2);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(3), Chair(2), 15, 0, {0x4F})));
    EXPECT_EQ(scene->GetRecorderCount(15), 1);
    EXPECT_EQ(TextOf("board_recorder", "num_15"), "1");
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(2), Chair(1), 15, 0, {0x4F})));
    EXPECT_EQ(scene->GetRecorderCount(15), 0);
    EXPECT_EQ(TextOf("board_recorder", "num_15"), "0");
    EXPECT_FALSE(Shown("layer_recorder"));
}

TEST_F(SKInput, ALookerTouchesNothing) {
    Build();
    frame.lookon = true;
    srv::StatusPlay s;
    s.hand = Hand27(kGroups);
    s.current = Chair(0);
    ASSERT_TRUE(Restore(102, srv::statusPlay(s), true));
    EXPECT_TRUE(scene->IsLooker());
    gx::Node* panel = scene->Hand().m_pCardLayout;
    ASSERT_EQ(Children(panel), 27u);
    for (gx::Node* card : panel->getChildren())
        EXPECT_EQ(dynamic_cast<SKPoker*>(card)->getCardData(), 0x00) << "backs only";
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    gxtest::tap(panel->convertToWorldSpace(gx::Vec2(300.f, 100.f)));
    for (gx::Node* card : panel->getChildren())
        EXPECT_FALSE(dynamic_cast<SKPoker*>(card)->m_bShoot);
}

} // namespace
} // namespace sktest
