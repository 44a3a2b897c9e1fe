// The DaTong table in the situations a real table meets: the lead coming back to the player who just
// played, a clock still running at the result, a reset or a restore, a swipe that makes no play.
#include "engine/progress_timer.h"
#include <functional>

#include "tests/games/climbing_datong_table/datong_table.h"

namespace dttest {
namespace {

class DTSituations : public DTTable {
protected:
    // Clock rings on every seat's head.
    int Rings() {
        int n = 0;
        for (int v = 0; v < 4; ++v)
            if (gx::Node* head = Player(v, "img_head"))
                for (gx::Node* c : head->getChildren())
                    if (dynamic_cast<gx::ProgressTimer*>(c)) ++n;
        return n;
    }
    int Faces() {
        int n = 0;
        for (int v = 0; v < 4; ++v)
            n += Visible(Player(v, "bg_timer")) ? 1 : 0;
        return n;
    }
    void Swipe(uint8_t fromCard, uint8_t toCard) {
        const int from = Index(fromCard), to = Index(toCard);
        ASSERT_GE(from, 0);
        ASSERT_GE(to, 0);
        CardContrlDaTong& h = scene->Hand();
        auto point = [&](int i) {
            return h.m_pCardLayout->convertToWorldSpace(h.m_pCardSprite[i].get()->getPosition() +
                                                        gx::Vec2(10.f, 100.f));
        };
        gxtest::drag(point(from), point(to), 20);
        stage.advance(0.2);
    }
};

// My single comes back to me: I keep the turn, the hints are those of a lead, neither the hint nor a
// touch passes, and the out button sends the next lead.
TEST_F(DTSituations, TheLeadComingBackToMeLetsMeLeadAgain) {
    for (bool byTouch : {false, true}) {
        SCOPED_TRACE(byTouch ? "a tap" : "the hint");
        Build(0);
        DealAndLead(Hand({0x0D, 0x09, 0x07}));
        TapCard(0x0D);
        Tap("btn_out");
        ASSERT_EQ(Sent(10).size(), 1u);
        ASSERT_TRUE(Feed(104, srv::outCard(0, 0, 15, 0, 0, 0, {0x0D})));
        EXPECT_EQ(scene->GetCurrentChair(), 0);
        EXPECT_EQ(scene->GetTurnCount(), 0);
        EXPECT_GT(scene->GetHints().cbSearchCount, 0) << "hints for an empty table";
        EXPECT_TRUE(Shown("Btns_CardShot"));
        EXPECT_FALSE(Enabled("btn_pass")) << "a lead cannot be passed";
        EXPECT_EQ(Faces(), 0) << "no clock runs for the lead again";

        if (byTouch)
            TapCard(0x09);
        else
            Tap("btn_hint");
        EXPECT_TRUE(Sent(20).empty()) << "nothing passes on my own lead";
        EXPECT_FALSE(Raised().empty());
        EXPECT_TRUE(Enabled("btn_out"));
        Tap("btn_out");
        ASSERT_EQ(Sent(10).size(), 2u);
        if (byTouch) {
            EXPECT_EQ(Sent(10)[1].data, (Bytes{CDaTongGameLogic::CT_SINGLE, 1, 0x09}));
        }
    }
}

// Another chair's lead coming back keeps his turn; a looker watching me gets no buttons and no hints.
TEST_F(DTSituations, ALeadComingBackToAnotherOrToAWatchedChairShowsNoButtons) {
    Build(0);
    DealAndLead(Hand({}), 2);
    ASSERT_TRUE(Feed(104, srv::outCard(2, 2, 15, 0, 0, 0, {0x09})));
    EXPECT_EQ(scene->GetCurrentChair(), 2);
    EXPECT_FALSE(Shown("Btns_CardShot"));

    Build(0);
    frame.lookon = true;
    DealAndLead(Hand({}), 0);
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0, 15, 0, 0, 0, {0x09})));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(scene->GetHints().cbSearchCount, 0);
    stage.advance(30.0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
}

// The out-card clock still running when the result comes: its ring and face go, and 30 s after the
// reset of the continue or of a looker's ready nothing was sent and nobody left.
TEST_F(DTSituations, NoOutCardClockOutlivesTheResultOrTheReset) {
    Build(0);
    DealAndLead(Hand({}), 1);
    ASSERT_EQ(Rings(), 1);
    ASSERT_EQ(Faces(), 1);
    ASSERT_TRUE(Feed(111, srv::balance(srv::Balance{})));
    EXPECT_EQ(Rings(), 0);
    EXPECT_EQ(Faces(), 0);
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 1);
    stage.advance(30.0);
    EXPECT_EQ(frame.readies, 1);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(Rings(), 0);

    // A looker's ready event resets the table while another seat's clock runs.
    Build(0);
    frame.lookon = true;
    DealAndLead(Hand({}), 1);
    ASSERT_TRUE(Feed(111, srv::balance(srv::Balance{})));
    stage.advance(1.6);
    ASSERT_TRUE(Shown("Panel_Result2"));
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("Panel_Result2"));
    stage.advance(30.0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(frame.readies, 0);

}

// A restore where I hold no cards any more shows no hand of before and no sort buttons.
TEST_F(DTSituations, ARestoreWithAnEmptyOwnHandClearsTheHandOfBefore) {
    Build(0);
    DealAndLead(Hand({}));
    ASSERT_EQ(Row().size(), 27u);
    srv::StatusPlay s;
    s.left[0] = 0;
    s.current = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_TRUE(Row().empty());
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_FALSE(Shown("Btns_CardSort"));
}

// A swipe over cards of mixed faces raises the play the rules fetch, and nothing when they fetch none:
// against a pair, a seven and a nine make none, and against a link of five two cards are too few.
TEST_F(DTSituations, ASwipeThatFetchesNothingRaisesNothing) {
    struct Case {
        const char* what;
        Bytes table;
    };
    for (const Case& c : {Case{"a pair", {0x05, 0x15}}, Case{"a link of five", {0x08, 0x07, 0x06, 0x05, 0x04}}}) {
        SCOPED_TRACE(c.what);
        // No eight between the nine and the seven; four of each low face make bombs, so a hint answers.
        Bytes hand = {0x09, 0x07};
        for (uint8_t face : {3, 4, 5, 6, 10, 11, 12})
            for (uint8_t colour = 0; colour < 4 && hand.size() < 27; ++colour)
                hand.push_back(static_cast<uint8_t>(colour << 4 | face));
        Build(0);
        DealAndLead(hand, 1);
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0, 15, 0, 0, 0, c.table)));
        const int from = Index(0x09), to = Index(0x07);
        ASSERT_EQ(to, from + 1) << "the nine and the seven lie side by side";
        uint8_t swiped[2] = {0x09, 0x07}, fetched[27] = {};
        uint8_t m = 0;
        CDaTongGameLogic logic;
        if (c.table.size() <= 2)
            logic.SmartFetchCards(swiped, 2, c.table.data(), static_cast<uint8_t>(c.table.size()),
                                  scene->GetTurnType(), fetched, m);
        ASSERT_EQ(m, 0);
        ASSERT_GT(scene->GetHints().cbSearchCount, 0);
        Swipe(0x09, 0x07);
        EXPECT_TRUE(Raised().empty());
        EXPECT_FALSE(Enabled("btn_out"));
        EXPECT_TRUE(Sent(20).empty()) << "the hints hold an answer, so the touch does not pass";
    }
}

// A looker at a free table then a deal: backs without sight (the watched row may be zero), the hand face
// up with it; no buttons, and 30 s later nothing was sent and nobody left.
TEST_F(DTSituations, ALookerAtADealSeesBacksOrWithSightTheHand) {
    for (bool sight : {false, true}) {
        SCOPED_TRACE(sight ? "with sight" : "without sight");
        Build(0, US_SIT);
        frame.lookon = true;
        ASSERT_TRUE(Restore(0, {}));
        EXPECT_FALSE(Shown("btn_ready"));
        scene->updateLookonState(sight);
        ASSERT_TRUE(Feed(100, srv::modeConfig(15, 20, 10)));
        Bytes hands[4];
        if (sight) hands[0] = Hand({0x0D});
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(101, srv::dispatchCard(30, 1, 3, 0, 0x21, hands, counts)));
        stage.advance(8.0);
        ASSERT_TRUE(Feed(103, srv::beginOutCard(0, 15)));
        if (sight) {
            EXPECT_EQ(Row().size(), 27u);
            EXPECT_GE(Index(0x0D), 0);
        } else {
            EXPECT_EQ(scene->Hand().m_pCardLayout->getChildrenCount(), 27u) << "backs";
        }
        EXPECT_FALSE(Shown("Btns_CardShot"));
        ASSERT_TRUE(Feed(104, srv::outCard(0, 3, 15, 0, 0, 0, {0x0D})));
        EXPECT_EQ(scene->GetHandCount(), 26);
        stage.advance(30.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.readies, 0);
        EXPECT_TRUE(frame.exits.empty());
    }
}

// The link drops at the result (the order panel up, or the score panel and its clock) and the table
// comes back playing: no result panel stays, its clock sends nobody out 30 s later, and the hand is the
// snapshot's.
TEST_F(DTSituations, ARestoreAtTheResultClosesItsPanelsAndClock) {
    for (double after : {0.5, 3.0}) {
        SCOPED_TRACE(std::to_string(after) + " s after the result");
        Build(0);
        DealAndLead(Hand({}), 1);
        ASSERT_TRUE(Feed(111, srv::balance(srv::Balance{})));
        stage.advance(after);
        srv::StatusPlay s;
        s.hand = Hand({0x05});
        s.left[0] = 20;
        s.current = 1;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        stage.advance(30.0);
        for (const char* panel : {"Panel_Result1", "Panel_Result2", "Panel_Result3"})
            EXPECT_FALSE(Shown(panel)) << panel;
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(Row().size(), 20u);
    }
}

// The first lead and a play of mine arriving in the second after the hand's last dealt card, before the
// deal's closing sort: the sort lays the hand I hold, not the 27 dealt.
TEST_F(DTSituations, APlayBeforeTheDealsClosingSortKeepsTheHandPlayed) {
    Build(0);
    ASSERT_TRUE(Feed(100, srv::modeConfig(15, 20, 10)));
    Bytes hands[4];
    hands[0] = Hand({0x05, 0x15});
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(101, srv::dispatchCard(30, 1, 3, 0, 0x21, hands, counts)));
    stage.advance(3.0);
    ASSERT_TRUE(Feed(103, srv::beginOutCard(0, 15)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 3, 15, 0, 0, 0, {0x05, 0x15})));
    ASSERT_EQ(Row().size(), 25u);
    stage.advance(5.0);
    const Bytes row = Row();
    EXPECT_EQ(row.size(), 25u);
    EXPECT_EQ(Index(0x05), -1);
    EXPECT_EQ(std::count(row.begin(), row.end(), 0), 0) << "no empty byte drawn as a card";
}

// A snapshot after a drop mid-hand, on my turn with the buttons up, chair 2's K on the table, chair 1's
// pass and a card raised: whatever the snapshot says, nothing of that stays. A playing snapshot on chair
// 3's turn with no play on the table shows no buttons (a tap sends nothing) and no row or pass mark; a
// free one leaves the table a fresh free table shows, the ready clock running.
TEST_F(DTSituations, ASnapshotOverARunningHandKeepsNothingOfIt) {
    srv::StatusPlay play;
    play.hand = Hand({0x05});
    play.left[0] = 20;
    play.current = 3;
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free" : "playing");
        Build(0, US_SIT);
        DealAndLead(Hand({0x09}), 2);
        ASSERT_TRUE(Feed(104, srv::outCard(2, 1, 15, 0, 0, CDaTongGameLogic::CT_SINGLE, {0x0D})));
        ASSERT_TRUE(Feed(106, srv::passCard(false, 0, 0, 1, 15)));
        TapCard(0x09);
        ASSERT_TRUE(Shown("Btns_CardShot"));
        ASSERT_TRUE(Enabled("btn_pass"));
        ASSERT_FALSE(Raised().empty());
        frame.sent.clear();

        ASSERT_TRUE(free ? Restore(0, {}) : Restore(102, srv::statusPlay(play)));
        EXPECT_FALSE(Shown("Btns_CardShot"));
        EXPECT_TRUE(Raised().empty());
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(OutCards(v), 0u) << v;
            EXPECT_FALSE(Visible(Player(v, "icon_pass"))) << v;
        }
        if (free) {
            EXPECT_TRUE(Row().empty());
            EXPECT_FALSE(Shown("Btns_CardSort"));
            EXPECT_FALSE(Shown("nodeTurnScore"));
            EXPECT_TRUE(Shown("btn_ready"));
            EXPECT_TRUE(Visible(Player(0, "bg_timer")));
        } else {
            EXPECT_EQ(Row().size(), 20u);
            EXPECT_TRUE(Visible(Player(3, "bg_timer")));
            EXPECT_FALSE(Visible(Player(0, "bg_timer")));
        }
        TapEverything();
        EXPECT_TRUE(frame.sent.empty());
        stage.advance(30.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.exits.size(), free ? 1u : 0u) << "only a free table's ready clock sends me away";
    }
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(DTSituations, ClearingTheGameEndsEveryClock) {
    ExpectEveryClockEndsWithTheClear([this] { Build(0, US_SIT); }, [this] { DealAndLead(Hand({}), 0); },
                                     [this] {
                                         DealAndLead(Hand({}), 1);
                                         ASSERT_TRUE(Feed(111, srv::balance(srv::Balance{})));
                                         stage.advance(2.0);
                                     });
}

} // namespace
} // namespace dttest
