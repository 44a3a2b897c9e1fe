// The 510K table in the situations a real table meets: the lead coming back to the player who just
// played, and a looker whose watched row a server leaves zero at the deal and in the snapshot.
#include <gtest/gtest.h>

#include "tests/games/climbing_510k_scene/k510_table.h"

namespace k510test {
namespace {

class K510Situations : public K510Table {
protected:
    void BeginPlay(const Bytes& hand, int32_t current) {
        Deal(Hand27(hand));
        ASSERT_TRUE(Feed(108, srv::beginOutCard(current, 15, Bytes(16, 0), NoPried(), 0, 0)));
    }
    size_t Backs() { return Held().Panel() ? Held().Panel()->getChildrenCount() : 0; }
    // A playing snapshot with `own` cards in the own row, chair `current` to play, chair 1 the banker.
    static Bytes Playing(uint8_t own, int32_t current) {
        srv::StatusPlay s;
        s.hand = Hand27({});
        s.counts[0] = own;
        s.banker = 1;
        s.outChair = current;
        return srv::statusPlay(s);
    }
};

// My single comes back to me: I keep the turn with the hints of a lead, the hint raises a play, and the
// out button sends it.
TEST_F(K510Situations, TheLeadComingBackToMeLetsMeLeadAgain) {
    Build();
    BeginPlay({0x0D, 0x1D, 0x05}, 0);
    TapCard(0x05);
    Tap("btn_out");
    ASSERT_EQ(Sent(50).size(), 1u);
    ASSERT_TRUE(Feed(109, srv::outCard(0, 15, 0, 5, 0, false, {0x05})));
    EXPECT_EQ(scene->GetCurrentOutChair(), 0);
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_GT(scene->GetHints().resultCount, 0) << "hints for an empty table";
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_EQ(scene->GetClockChair(), -1) << "no clock runs for the lead again";

    Tap("btn_hint");
    EXPECT_FALSE(Raised().empty());
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    EXPECT_EQ(Sent(50).size(), 2u);
    EXPECT_TRUE(Sent(60).empty()) << "nothing passes on my own lead";

    // Another chair leading again keeps his turn too; I get no buttons.
    ASSERT_TRUE(Feed(109, srv::outCard(3, 15, 0, 5, 0, false, {0x0D, 0x1D})));
    ASSERT_TRUE(Feed(109, srv::outCard(3, 15, 0, 5, 3, false, {0x01, 0x11})));
    EXPECT_EQ(scene->GetCurrentOutChair(), 3);
    EXPECT_FALSE(Shown("Btns_CardShot"));
}

// A looker without sight whose watched row is zero holds backs for the count, at the deal and in the
// snapshot, and each play of the watched chair takes as many backs away; he is never made ready.
TEST_F(K510Situations, ALookerWhoseWatchedRowIsZeroHoldsBacksForTheCount) {
    Build();
    frame.lookon = true;
    Bytes hands[4];
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 3, 0, hands, counts)));
    stage.advance(5.0);
    EXPECT_EQ(scene->GetHandCount(), 27);
    EXPECT_EQ(Backs(), 27u);
    ASSERT_TRUE(Feed(108, srv::beginOutCard(0, 15, Bytes(16, 0), NoPried(), 0, 0)));
    ASSERT_TRUE(Feed(109, srv::outCard(3, 15, 0, 0, 0, false, {0x0D, 0x1D})));
    EXPECT_EQ(scene->GetHandCount(), 25);
    EXPECT_EQ(scene->GetCardCount(0), 25);
    EXPECT_EQ(Backs(), 25u);

    srv::StatusPlay s;
    s.counts[0] = 19;
    s.outChair = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetHandCount(), 19);
    EXPECT_EQ(Backs(), 19u);

    scene->DoCommand(YK510KScene::CMD_READY);
    stage.advance(30.0);
    EXPECT_EQ(frame.readies, 0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
}

// A looker given sight before the deal sees the dealt hand face up, and gets no buttons.
TEST_F(K510Situations, ALookerWithSightSeesTheDealtHand) {
    Build();
    frame.lookon = true;
    scene->updateLookonState(true);
    BeginPlay({0x0D, 0x1D, 0x05}, 0);
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_NE(IndexOf(0x0D), -1);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    stage.advance(30.0);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
}

// The link drops at the result and the table comes back playing: the balance panel goes, its clock
// sends nobody out 30 s later, and the hand is the snapshot's.
TEST_F(K510Situations, ARestoreAtTheResultClosesItsPanelAndClock) {
    for (double after : {0.5, 3.0}) {
        SCOPED_TRACE(std::to_string(after) + " s after the result");
        Build();
        BeginPlay({}, 1);
        ASSERT_TRUE(Feed(116, srv::balance(srv::Balance{})));
        stage.advance(after);
        ASSERT_TRUE(Restore(102, Playing(20, 1)));
        stage.advance(30.0);
        EXPECT_FALSE(Shown("Panel_Balance"));
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(scene->GetHandCount(), 20);
    }
}

// The link drops on my turn, over chair 1's play, two pass marks and a raised card, and the table comes
// back on chair 2's turn with nothing on the table: none of it stays, and nothing goes out.
TEST_F(K510Situations, ASnapshotOverMyTurnShowsOnlyWhatItSays) {
    Build();
    BeginPlay({0x01, 0x11, 0x05}, 1);
    ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 0, 1, false, {0x0D})));
    ASSERT_TRUE(Feed(110, srv::passCard(false, 0, 3, 2, 15)));
    ASSERT_TRUE(Feed(110, srv::passCard(false, 0, 0, 3, 15)));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    TapCard(0x05);
    ASSERT_FALSE(Raised().empty());
    ASSERT_TRUE(Visible(Player(2, "icon_pass")));
    frame.sent.clear();

    ASSERT_TRUE(Restore(102, Playing(20, 2)));
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(Find(("OutCards" + std::to_string(v)).c_str())->getChildrenCount(), 0u) << v;
        EXPECT_FALSE(Visible(Player(v, "icon_pass"))) << v;
    }
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(scene->GetHandCount(), 20);
    EXPECT_EQ(scene->GetClockChair(), 2);
    stage.advance(30.0);
    ExpectNothingSent();
}

// A snapshot that is refused (its banker has no user) leaves the hand in play as it was, and so does
// one of an unknown status.
TEST_F(K510Situations, ARefusedSnapshotChangesNothing) {
    Build();
    BeginPlay({0x01, 0x11, 0x05}, 0);
    srv::StatusPlay s;
    s.phase = 5;
    s.hand = Hand27({});
    s.banker = 2;
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
    EXPECT_FALSE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), k510::kPhasePlay);
    EXPECT_EQ(scene->GetHandCount(), 27);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_EQ(scene->GetClockChair(), 0);
    // A status of neither kind only stores itself.
    EXPECT_FALSE(Restore(50, {}));
    EXPECT_EQ(scene->GetGameStatus(), 50);
    EXPECT_EQ(scene->GetHandCount(), 27);
    EXPECT_TRUE(Shown("Btns_CardShot"));
}

// A snapshot while the deal still runs: the deck and the deal's steps go, so the hand stays the
// snapshot's; a free one over a hand in play leaves a free table whose ready clock runs.
TEST_F(K510Situations, ASnapshotEndsTheDealAndAFreeOneTheHand) {
    Build();
    Bytes hands[4];
    hands[0] = Hand27({});
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 2, 0, hands, counts)));
    stage.advance(1.0);
    ASSERT_TRUE(Restore(102, Playing(12, 3)));
    stage.advance(30.0);
    EXPECT_EQ(scene->GetHandCount(), 12);
    EXPECT_EQ(scene->Hand().Count(), 12);
    EXPECT_EQ(Find("board_dispatch")->getChildrenCount(), 0u);
    ExpectNothingSent();

    Build();
    BeginPlay({}, 0);
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_EQ(scene->Hand().Count(), 0);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("board_gambleInfo"));
    EXPECT_FALSE(Visible(Player(2, "icon_banker")));
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_READY);
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the balance's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(K510Situations, ClearingTheGameEndsEveryClock) {
    ExpectEveryClockEndsWithTheClear(
        [this] {
            Build(0, US_SIT);
            ASSERT_TRUE(Restore(0, {}));
        },
        [this] { BeginPlay({}, 0); },
        [this] {
            BeginPlay({}, 1);
            ASSERT_TRUE(Feed(116, srv::balance(srv::Balance{})));
            stage.advance(2.0);
        });
}

} // namespace
} // namespace k510test
