// The DaTong table coming back from the scene state, and the player's taps, buttons and sorting.
#include "tests/games/climbing_datong_table/datong_table.h"

namespace dttest {
namespace {

// Feeds the table scene snapshots and player input, then checks what it shows and what it sends. A
// restore test fills a StatusPlay, sends it through Restore as 102 and reads the widgets. An input
// test needs Build, then a deal with a lead, before any tap means something; a play to answer
// comes in as event 104. Requests are read back by number: 10 for a play, 20 for a pass, 30 for
// ending trustee.
TEST_F(DTTable, ARestoreOutsideAGameWaitsForTheNext) {
    // Both states must end in the same free table, and each gets a fresh Build so the second
    // cannot pass on what the first left.
    for (int32_t state : {0, 5}) {
        Build(0);
        srv::StatusPlay s;
        s.state = state;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseReady) << state;
        EXPECT_EQ(scene->GetGameStatus(), datong::kStatusFree) << state;
        EXPECT_TRUE(Row().empty()) << state;
    }
}

TEST_F(DTTable, APlayingTableComesBackAsItStood) {
    Build(0);
    srv::StatusPlay s;
    s.hand = Hand({0x05, 0x15});
    s.left[0] = 27;
    s.left[1] = 12;
    // Zero cards left means chair 2 has gone out, which hides its card back and keeps a pass mark
    // off it.
    s.left[2] = 0;
    s.current = 0;
    // The turn runs downwards, 3, 2, 1, 0, so with chair 3's play on the table and chair 0 to act,
    // chairs 2 and 1 lie between, and only chair 1 still had cards to pass with.
    s.turnOut = 3;
    s.turn = {0x04, 0x14};
    s.turnType = CDaTongGameLogic::CT_DOUBLE;
    s.turnScore = 25;
    s.first = 2;
    s.points[2] = 30;
    s.bonus[1] = -20;
    s.seconds = 9;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseOut);
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_EQ(TextOf("num_turnScore"), "25");
    EXPECT_EQ(OutCards(3), 2u);
    EXPECT_EQ(TextOf(Player(1, "num_cardleft")), "12");
    EXPECT_FALSE(Visible(Player(2, "cardback")));
    EXPECT_EQ(TextOf(Player(1, "num_bonusTotal")), "-20");
    EXPECT_TRUE(Visible(Player(1, "icon_bonus")));
    EXPECT_EQ(TextOf(Player(2, "score_get")), "30");
    EXPECT_TRUE(Shown("board_firstscore"));
    EXPECT_TRUE(Visible(Player(1, "icon_pass"))) << "chair 1 passed after chair 3 played";
    EXPECT_FALSE(Visible(Player(2, "icon_pass"))) << "chair 2 has gone out";
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    // The pair of fives put in the hand answers the pair of fours, so at least one hint must be
    // found.
    EXPECT_GT(scene->GetHints().cbSearchCount, 0);
    EXPECT_TRUE(Shown("Player0", "bg_timer"));
    EXPECT_EQ(TextOf(Find("Player0", "num_timer")), "9");
    EXPECT_TRUE(Shown("Btns_CardSort"));
}

TEST_F(DTTable, TrusteeAtRestoreIsEndedByThePlayerAndOnlyHiddenForALooker) {
    for (bool looker : {false, true}) {
        Build(0);
        srv::StatusPlay s;
        s.hand = Hand({});
        s.trustee[0] = 1;
        s.current = 1;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s), looker));
        // Only the player's own restore sends the request; the seat's trustee mark stays up either
        // way.
        EXPECT_EQ(Sent(30).size(), looker ? 0u : 1u) << looker;
        EXPECT_TRUE(Visible(Player(0, "board_trustee")));
        EXPECT_FALSE(Shown("Panel_Trustee"));
        if (looker) {
            EXPECT_FALSE(Shown("Btns_CardSort"));
        }
    }
}

TEST_F(DTTable, ARestoreAfterIHaveGoneOutShowsMyPartnersCards) {
    Build(0);
    srv::StatusPlay s;
    s.left[0] = 0;
    s.partner = {0x03, 0x13, 0x0B};
    s.current = 2;
    // No chair owns the play on the table, so there is no seat to lay the five at.
    s.turnOut = -1;
    s.turn = {0x05};
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(Children(Find("FriendCards")), 3u);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(OutCards(v), 0u) << "no play is shown without its player";
    EXPECT_FALSE(Shown("Btns_CardSort"));
}

TEST_F(DTTable, TheOutRequestCarriesTheTypeBeforeTheCount) {
    Build(0);
    DealAndLead(Hand({0x05, 0x15}));
    TapCard(0x05);
    TapCard(0x15);
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    const auto sent = Sent(10);
    ASSERT_EQ(sent.size(), 1u);
    // The cards go out as 0x15, 0x05 although 0x05 was tapped first, so their order is not that of
    // the taps.
    EXPECT_EQ(sent[0].data, (Bytes{CDaTongGameLogic::CT_DOUBLE, 2, 0x15, 0x05}));
    // The turn closes as soon as the request goes out, before any answer is fed.
    EXPECT_EQ(scene->GetCurrentChair(), -1);
}

TEST_F(DTTable, HintsCycleAndAnEmptyListPasses) {
    Build(0);
    DealAndLead(Hand({}), 1);
    // Nothing beats the four kings.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0, 15, 0, 0, 0, {0x4E, 0x4E, 0x4F, 0x4F})));
    ASSERT_EQ(scene->GetHints().cbSearchCount, 0);
    Tap("btn_hint");
    EXPECT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(scene->GetCurrentChair(), -1);

    // The pass above ended the turn, so the second half needs a new table.
    Build(0);
    DealAndLead(Hand({0x0D, 0x1D}), 1);
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0, 15, 0, 0, 0, {0x0C})));
    const int hints = scene->GetHints().cbSearchCount;
    ASSERT_GT(hints, 1);
    Tap("btn_hint");
    // The index already points at the next hint, while the cards raised are those of entry 0.
    EXPECT_EQ(scene->GetHintIndex(), 1);
    EXPECT_TRUE(Enabled("btn_out"));
    uint8_t raised[27];
    EXPECT_EQ(scene->Hand().GetShotCard(raised), scene->GetHints().cbCardCount[0]);
}

TEST_F(DTTable, SortingSwitchesBetweenValueAndCount) {
    Build(0);
    DealAndLead(Hand({0x05, 0x15, 0x25}));
    EXPECT_TRUE(Shown("btn_sortcount"));
    Tap("btn_sortcount");
    EXPECT_EQ(scene->GetSortOrder(), 1);
    // The button on show offers the other order, so the two swap at each tap.
    EXPECT_TRUE(Shown("btn_sortvalue"));
    EXPECT_FALSE(Shown("btn_sortcount"));
    Tap("btn_sortvalue");
    EXPECT_EQ(scene->GetSortOrder(), 2);
    EXPECT_TRUE(Shown("btn_sortcount"));
}

TEST_F(DTTable, ALeadCannotBePassed) {
    Build(0);
    DealAndLead(Hand({}));
    // Called directly and not through a tap, so the handler itself has to refuse, whatever state
    // the button is in.
    scene->OnPassBtnClick();
    EXPECT_TRUE(Sent(20).empty());
}

} // namespace
} // namespace dttest
