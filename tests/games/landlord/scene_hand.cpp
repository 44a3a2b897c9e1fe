// The local hand: touch and drag selection, the line and group shortcuts, the play check, hints, play
// and pass, and the automatic plays.
#include "tests/games/landlord/scene_probe.h"

namespace landtest {
namespace {

// Puts a known hand in front of the local player, works on it with touches and button commands,
// and checks which cards are raised and what was sent. Turn builds the table and loads a game in
// progress through the snapshot message; TapCard then finds a card by its byte in the displayed
// row. The low four bits of a card byte are its value (0x0D is K, 0x01 A, 0x02 2), so byte order
// is not playing order. In frame.sent, sub 2 is a play and sub 3 a pass.
class LandHand : public LandTable {
protected:
    // The local player (chair 0) to play with `hand`; `turn` lies on the table from chair 2 (none: lead).
    void Turn(const Bytes& hand, const Bytes& turn) {
        // A case may call Turn more than once: the old table leaves the stage before the recorder
        // is replaced, so each position starts with an empty frame.sent.
        if (scene) {
            scene->removeFromParent();
            stage.step();
            frame = ProbeFrame();
        }
        Build();
        ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 0)));
        srv::PlayState s;
        s.banker = 1;
        s.current = 0;
        s.turnWinner = turn.empty() ? 0 : 2;
        // With no cards to beat, chair 0 is also the last winner, so the 0x0C counts as its own
        // play and it leads.
        s.turn = turn.empty() ? Bytes{0x0C} : turn;
        s.bottom = {0x24, 0x25, 0x3A};
        s.hand = hand;
        s.counts[0] = static_cast<uint8_t>(hand.size());
        s.counts[1] = 15;
        s.counts[2] = 15;
        s.secondsLeft = 20;
        ASSERT_TRUE(Snapshot(102, srv::statusPlay(s)));
        stage.step();
    }
    int IndexOf(uint8_t card) {
        Bytes row = HandRow();
        auto it = std::find(row.begin(), row.end(), card);
        return it == row.end() ? -1 : static_cast<int>(it - row.begin());
    }
    void TapCard(uint8_t card) {
        gxtest::tap(CardPoint(IndexOf(card)));
        stage.advance(0.2);
    }
};

TEST_F(LandHand, DraggingSelectsTheCrossedStripsAndReleaseToggles) {
    // No pairs and no neighbouring values, so only the touched range decides what is raised.
    Turn({0x0D, 0x0B, 0x09, 0x07, 0x05, 0x03}, {});
    gxtest::drag(CardPoint(0), CardPoint(3));
    stage.advance(0.2);
    EXPECT_EQ(Raised(), Bytes({0x07, 0x09, 0x0B, 0x0D}));
    EXPECT_FALSE(Enabled("BtnOutCard")); // K J 9 7 is no play
    gxtest::drag(CardPoint(0), CardPoint(3));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    // Moving back unselects what the line no longer crosses.
    gxtest::touchDown(CardPoint(0));
    // The range runs from the pressed card to the current one: 0 to 4 here, then 0 to 1, which
    // leaves K and J.
    gxtest::touchMove(CardPoint(4));
    gxtest::touchMove(CardPoint(1));
    gxtest::touchUp(CardPoint(1));
    stage.advance(0.2);
    EXPECT_EQ(Raised(), Bytes({0x0B, 0x0D}));
}

TEST_F(LandHand, ADragTakenBackLeavesNothingForTheNextTap) {
    Turn({0x0D, 0x0B, 0x09, 0x07, 0x05, 0x03}, {});
    frame.sent.clear();
    gxtest::dragCancelled(CardPoint(0), CardPoint(3));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_TRUE(frame.sent.empty());
    // Exactly one raised card shows that the start of the cancelled drag at K is forgotten.
    TapCard(0x03);
    EXPECT_EQ(Raised(), Bytes({0x03}));
}

TEST_F(LandHand, LineShortcutRaisesOnlyTheLine) {
    Turn({0x0D, 0x08, 0x18, 0x07, 0x06, 0x05, 0x04, 0x03}, {});
    gxtest::drag(CardPoint(IndexOf(0x18)), CardPoint(IndexOf(0x03)));
    stage.advance(0.2);
    const Bytes raised = Raised();
    ASSERT_EQ(raised.size(), 6u);
    // Either eight may complete 8 7 6 5 4 3, so the eights are counted by value instead of naming
    // a suit.
    EXPECT_EQ(std::count_if(raised.begin(), raised.end(), [](uint8_t c) { return (c & 0x0F) == 8; }), 1);
    EXPECT_TRUE(Enabled("BtnOutCard"));
    scene->onButtonCmd(LandScene::CMD_OUT_CARD);
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].sub, 2);
    // One count byte, then the six cards.
    ASSERT_EQ(frame.sent[0].data.size(), 7u);
    EXPECT_EQ(frame.sent[0].data[0], 6);
    EXPECT_EQ(frame.sent[0].data[6], 0x03); // sorted, highest first
    EXPECT_EQ(scene->GetCurrentUser(), 0xFFFF);
}

// The size of the group follows the cards on the table. With jacks 1B 2B 3B against a pair, a tap
// takes the touched jack and the next higher suit; 3B has none above it and takes 2B instead. Four
// jacks go up whole as a bomb.
TEST_F(LandHand, TappingOneCardRaisesAGroupThatBeatsTheTable) {
    const struct {
        const char* name;
        Bytes hand;
        Bytes turn;
        uint8_t tap;
        Bytes raised;
    } cases[] = {
        {"pair against a pair", {0x3B, 0x2B, 0x1B, 0x05}, {0x19, 0x09}, 0x2B, {0x2B, 0x3B}},
        {"pair moved back from the last", {0x3B, 0x2B, 0x1B, 0x05}, {0x19, 0x09}, 0x3B, {0x2B, 0x3B}},
        {"pair from the lowest", {0x3B, 0x2B, 0x1B, 0x05}, {0x19, 0x09}, 0x1B, {0x1B, 0x2B}},
        {"bomb against a pair", {0x3B, 0x2B, 0x1B, 0x0B, 0x05}, {0x19, 0x09}, 0x1B, {0x0B, 0x1B, 0x2B, 0x3B}},
        {"no shortcut for singles", {0x3B, 0x2B, 0x1B, 0x05}, {0x09}, 0x2B, {0x2B}},
        {"three against three with one",
         {0x3B, 0x2B, 0x1B, 0x05},
         {0x19, 0x09, 0x29, 0x03},
         0x3B,
         {0x1B, 0x2B, 0x3B}},
        {"a pair that does not beat", {0x35, 0x25, 0x0D}, {0x19, 0x09}, 0x25, {0x25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Turn(c.hand, c.turn);
        TapCard(c.tap);
        Bytes want = c.raised;
        // Raised returns its cards in byte order, so the expected ones need the same order.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Raised(), want);
        // Tapping beside every card lowers them all.
        gxtest::tap(gx::Vec2(700.f, 600.f));
        stage.advance(0.2);
        EXPECT_TRUE(Raised().empty());
    }
}

TEST_F(LandHand, HintCyclesThroughTheCandidates) {
    Turn({0x02, 0x01, 0x0D, 0x05}, {0x0C});
    // The candidates are ready as soon as the turn starts, before a hint is asked for.
    ASSERT_EQ(scene->GetHintResult().searchCount, 3); // K, A, 2
    // Weakest first; the fourth request wraps round to K, and each hint lowers the one before.
    const Bytes expected[] = {{0x0D}, {0x01}, {0x02}, {0x0D}};
    for (const Bytes& want : expected) {
        scene->onButtonCmd(LandScene::CMD_HINT);
        stage.advance(0.2);
        EXPECT_EQ(Raised(), want);
        EXPECT_TRUE(Enabled("BtnOutCard"));
    }
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(LandHand, PassOnlyOnTheOwnTurnWithCardsToBeat) {
    Turn({0x0D, 0x05}, {});
    scene->onButtonCmd(LandScene::CMD_PASS);
    EXPECT_TRUE(frame.sent.empty()); // a leader cannot pass

    Turn({0x04, 0x03}, {0x0C});
    EXPECT_EQ(scene->GetHintResult().searchCount, 0);
    scene->onButtonCmd(LandScene::CMD_HINT); // nothing to propose: a pass
    EXPECT_EQ(frame.subs(), std::vector<uint16_t>({3}));
    EXPECT_EQ(scene->GetCurrentUser(), 0xFFFF);
    // The list below must still hold the single 3 from the hint.
    scene->onButtonCmd(LandScene::CMD_PASS); // no longer the own turn
    EXPECT_EQ(frame.subs(), std::vector<uint16_t>({3}));
}

TEST_F(LandHand, AutomaticPlays) {
    // One card that cannot beat a single 2: passed after 1 s.
    Turn({0x0D}, {0x02});
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 2, {0x12})));
    EXPECT_FALSE(Shown("BtnBuYao"));
    // 0.9 s and then 1.1 s bracket the delay of one second.
    stage.advance(0.9);
    EXPECT_TRUE(frame.sent.empty());
    stage.advance(0.2);
    EXPECT_EQ(frame.subs(), std::vector<uint16_t>({3}));

    // One card that beats: raised and played.
    Turn({0x4F}, {0x02});
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 2, {0x12})));
    stage.advance(1.1);
    ASSERT_EQ(frame.subs(), std::vector<uint16_t>({2}));
    EXPECT_EQ(frame.sent[0].data, Bytes({1, 0x4F}));

    // A rocket on the table is passed, unless the turn moved on meanwhile.
    Turn({0x0D, 0x0C, 0x05}, {0x02});
    // Three cards are held, so it is the rocket and not the single-card rule that causes the pass.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 2, {0x4F, 0x4E})));
    stage.advance(1.1);
    EXPECT_EQ(frame.subs(), std::vector<uint16_t>({3}));

    Turn({0x0D, 0x0C, 0x05}, {0x02});
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 2, {0x4F, 0x4E})));
    // The turn leaves chair 0 within the second, and the waiting pass must then send nothing.
    ASSERT_TRUE(Feed(104, srv::passCard(false, 1, 0)));
    stage.advance(1.1);
    EXPECT_TRUE(frame.sent.empty());
}

} // namespace
} // namespace landtest
