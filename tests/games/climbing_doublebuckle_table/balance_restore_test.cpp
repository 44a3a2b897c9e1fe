// The two ends of a DoubleBuckle round: the scene state on entry or reconnection (free, dealing and
// playing), and the balance with its result panels, animations and clock.
#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

using doublebuckle::kStateBalance;
using doublebuckle::kStateDealing;
using doublebuckle::kStatePlaying;
using doublebuckle::kStateReady;

// Drives the real scene on a test stage: Build lays a table, Restore hands it a scene record, Feed
// a game message, and stage.advance moves the clocks. The checks then read the nodes and what the
// frame recorded, such as exits, sent messages and sit-downs. Messages and records go by chair,
// while Player goes by seat, counted from my own: (chair - mine) mod 4. A balance first shows
// Panel_Result1 and then the result table, Panel_Result2 or, in a friend room, Panel_Result3.
TEST_F(DBTable, AFreeTableStartsTheReadyClockUnlessIAmReady) {
    for (uint8_t status : {uint8_t{US_SIT}, uint8_t{US_READY}}) {
        Build(kRaroRuz, 0, status);
        ASSERT_TRUE(Feed(111, srv::modeConfig(0, 10, 15, 15)));
        ASSERT_TRUE(Restore(0, {}));
        const bool waiting = status == US_SIT;
        EXPECT_EQ(Shown("btn_ready"), waiting) << int(status);
        EXPECT_EQ(Visible(Player(0, "bg_timer")), waiting) << int(status);
    }
    // The clock runs down and takes me off the table one tick after 0.
    EXPECT_TRUE(frame.exits.empty());
    Build(kRaroRuz, 0, US_SIT);
    ASSERT_TRUE(Feed(111, srv::modeConfig(0, 10, 15, 15)));
    ASSERT_TRUE(Restore(0, {}));
    stage.advance(5.5);
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "5");
    stage.advance(5.0);
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(1.0);
    EXPECT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(Visible(Player(0, "bg_timer")));
}

// A restore must set the countdown anew. If it went on from the 0 of the closed clock, the next
// tick would take the player off the table.
TEST_F(DBTable, AReadyClockClosedEarlierStartsOverInsteadOfLeavingAtOnce) {
    Build(kRaroRuz, 0, US_SIT);
    ASSERT_TRUE(Restore(0, {}));
    scene->EventUserReady(0, true); // closes the clock, its countdown at 0
    ASSERT_EQ(scene->GetReadyCountdown(), 0);
    // The ready clock starts only for a user who sits and is not ready, so the status is put back
    // before the second restore. User ids here are 1000 plus the chair.
    CGlobalUnits::getInstance()->m_RoomUserMap[1000].cbUserStatus = US_SIT;
    ASSERT_TRUE(Restore(0, {}));
    // No mode message has set a ready time in this test, and the clock starts at 15.
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "15");
    // Three ticks are enough to show an exit if the old 0 were still in use.
    stage.advance(3.0);
    EXPECT_TRUE(frame.exits.empty());
}

// Phase 2 is dealing and 3 is playing. With another phase the record's hand is ignored: a full
// hand is sent, and the row stays empty.
TEST_F(DBTable, ARecordInAPhaseOtherThanDealingOrPlayingLeavesTheTableFree) {
    for (uint32_t phase : {0u, 1u, 4u}) {
        Build(kRaroRuz);
        srv::StatusPlay s;
        s.phase = phase;
        s.hand = Hand({});
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        EXPECT_EQ(scene->GetGameState(), kStateReady) << phase;
        EXPECT_EQ(scene->GetSceneStatus(), 0) << phase;
        EXPECT_TRUE(Row().empty()) << phase;
        EXPECT_FALSE(Shown("Btns_CardShot")) << phase;
    }
}

TEST_F(DBTable, RestoringWhileDealingShowsTheHandButNoDealOrClock) {
    Build(kRaroRuz);
    srv::StatusPlay s;
    s.phase = 2;
    s.hand = Hand({});
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetGameState(), kStateDealing);
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_FALSE(Shown("board_dispatch"));
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Visible(Player(v, "bg_timer"))) << v;

    Build(kRaroRuz);
    // The last argument restores the table for a looker. The 27 backs are nodes under HandCards,
    // but Row() finds no card in them.
    ASSERT_TRUE(Restore(102, srv::statusPlay(s), true));
    EXPECT_EQ(Children(Find("HandCards")), 27u) << "a looker sees backs";
    EXPECT_TRUE(Row().empty());
}

TEST_F(DBTable, RestoringInPlayRebuildsTheTurnTheMarksAndTheClock) {
    Build(kRaduZov, 1);
    // The mode message comes before the record because it makes the rule set that the hint search
    // of the restored turn works with.
    ASSERT_TRUE(Feed(111, srv::modeConfig(0)));
    srv::StatusPlay s;
    s.hand = Hand({}, 26);
    s.counts[0] = 10;
    s.counts[1] = 26;
    // Chair 2 is out of cards: it gets a place but neither a card back nor a pass mark.
    s.counts[2] = 0;
    s.counts[3] = 5;
    s.current = 1;
    s.lastOut = 0;         // (current + 3) mod 4: chairs 2 and 3 passed
    s.turn = {0x0C, 0x1C}; // a pair of queens
    s.firstOut = 2;
    s.turnScore = 25;
    // Chairs 2 and 0 are partners, so the side that went out first has 30 + 5 = 35 points.
    s.points[2] = 30;
    s.points[0] = 5;
    s.counters[2][0] = 2;
    s.counters[2][1] = 2;
    s.seconds = 9;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetGameState(), kStatePlaying);
    EXPECT_EQ(scene->GetCurrentChair(), 1);
    EXPECT_EQ(scene->GetTurnCount(), 2);
    EXPECT_EQ(OutCards(3), 2u) << "the last play lies before chair 0 (seat 3)";
    EXPECT_EQ(TextOf("num_turnScore"), "25");
    EXPECT_TRUE(Shown("nodeTurnScore"));
    // Chair 3 (seat 2) passed; chair 2 (seat 1) holds no cards, so no mark.
    EXPECT_TRUE(Visible(Player(2, "icon_pass")));
    EXPECT_FALSE(Visible(Player(1, "icon_pass")));
    EXPECT_EQ(TextOf(Player(3, "num_cardleft")), "10");
    EXPECT_FALSE(Visible(Player(1, "cardback")));
    // RaduZov: the first-out side's points and the counters.
    EXPECT_TRUE(Shown("board_firstscore"));
    // The board shows the side's 35 points digit by digit: the tens in num_firstscore1 and the
    // units in num_firstscore0.
    EXPECT_EQ(TextOf("num_firstscore1"), "3");
    EXPECT_EQ(TextOf("num_firstscore0"), "5") << "30 and its partner's 5";
    EXPECT_EQ(TextOf(Player(1, "score_get")), "30");
    EXPECT_TRUE(Visible(Player(1, "node_510k")));
    EXPECT_EQ(Picture(Player(1, "hint_order")), "Game/RaduZov_DoubleBuckle/hint_rank1.png");
    // My turn: pass allowed, out not yet, hints searched, the clock at 9 and the sort buttons.
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_GT(scene->GetHints().searchCount, 0);
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "9");
    EXPECT_TRUE(Shown("Btns_CardSort"));
    // The button offers the other order: a hand shown by count can be sorted by value.
    EXPECT_TRUE(Shown("btn_sortvalue")) << "RaduZov shows its hand by count";
    // Restoring only rebuilds the picture; it sends nothing to the server, not even when it is my
    // turn.
    EXPECT_TRUE(frame.sent.empty());
}

// A player who comes back in trustee sends message 30 with a 0 to end it. A looker must send
// nothing, as the seat is not theirs. The mark on the player stays visible for both; only the
// panel is hidden.
TEST_F(DBTable, RestoringInTrusteeLeavesItButALookerOnlyHidesThePanel) {
    for (bool looker : {false, true}) {
        Build(kRaroRuz);
        srv::StatusPlay s;
        s.hand = Hand({});
        s.current = 2;
        s.trustee[0] = 1;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s), looker));
        EXPECT_EQ(Sent(30).size(), looker ? 0u : 1u) << looker;
        if (!looker) {
            EXPECT_EQ(Sent(30)[0].data, Bytes({0}));
        }
        EXPECT_TRUE(Visible(Player(0, "board_trustee")));
        EXPECT_FALSE(Shown("Panel_Trustee"));
        if (looker) {
            EXPECT_FALSE(Shown("Btns_CardSort"));
        }
    }
}

TEST_F(DBTable, RestoringOnceOutShowsThePartnersCards) {
    Build(kRaroRuz);
    srv::StatusPlay s;
    // My hand is empty, so the partner's three cards are shown, and the sort buttons have nothing
    // to work on.
    s.counts[0] = 0;
    s.current = 1;
    s.firstOut = 0;
    // The second chair to go out gets the picture of rank 2. My chair is 0 here, so chair 3 is
    // also seat 3.
    s.secondOut = 3;
    s.partner = {0x05, 0x4F, 0x15};
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(Children(Find("FriendCards")), 3u);
    EXPECT_EQ(Picture(Player(3, "hint_order")), "Game/RaroRuz_DoubleBuckle/hint_rank2.png");
    EXPECT_FALSE(Shown("Btns_CardSort"));
}

// Whatever the phase, the recorder and the current-score board show the record's counts: the reset that
// lays the table anew comes before them, in play and during the deal too.
TEST_F(DBTable, PingYangRestoresItsRecorderAndScoreBoard) {
    for (uint32_t phase : {0u, 2u, 3u}) {
        SCOPED_TRACE(phase);
        Build(kPingYang);
        srv::StatusPlay s;
        s.phase = phase;
        s.hand = Hand({});
        // The recorder files a card under the low half of its byte: 0x4F twice gives 2 at num_15,
        // and 0x03 gives 1 at num_3.
        s.recorder = {0x4F, 0x4F, 0x03};
        s.board[0] = 4;
        s.board[1] = 2;
        s.board[2] = 7;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        EXPECT_EQ(TextOf("board_recorder", "num_15"), "2");
        EXPECT_EQ(TextOf("board_recorder", "num_3"), "1");
        // A rank that the record does not name shows 0 and not an empty text.
        EXPECT_EQ(TextOf("board_recorder", "num_7"), "0");
        EXPECT_EQ(TextOf("num_win"), "4");
        EXPECT_EQ(TextOf("num_lose"), "2");
        EXPECT_EQ(TextOf("num_cont"), "7");
    }
}

// In a friend room the coin text of a player carries the room score from the record, with its
// sign: 12 is shown as +12.
TEST_F(DBTable, InAFriendRoomTheRestoreShowsTheRoomScores) {
    Build(kRaroRuz, 0, US_READY, {}, SERVER_RULE_FRIEND);
    srv::StatusPlay s;
    s.hand = Hand({});
    s.roomScores[0] = 12;
    s.roomScores[1] = -3;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(TextOf(Player(0, "num_coin")), "+12");
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "-3");
    EXPECT_TRUE(Shown("board_privateinfo"));
}

// The balance of an ordinary room and of a friend room, with my result won, lost or even.
TEST_F(DBTable, TheBalanceFillsTheResultTableAndPlaysTheResult) {
    struct Case {
        bool friendRoom;
        int64_t mine;
        const char* sound; // null: none
        // The end of the picture's name: win or lose, then the kind from the balance. A result of
        // 0 takes the win picture but plays no sound.
        const char* restype;
    };
    const Case cases[] = {
        {false, 8, "Game/RaroRuz_DoubleBuckle/Common/gamewin.mp3", "win_type2.png"},
        {false, -8, "Game/RaroRuz_DoubleBuckle/Common/gamefail.mp3", "lose_type2.png"},
        {false, 0, nullptr, "win_type2.png"},
        {true, 8, "Game/RaroRuz_DoubleBuckle/Common/gamewin.mp3", "win_type2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.friendRoom) + " " + std::to_string(c.mine));
        Build(kRaroRuz, 0, US_READY, {}, c.friendRoom ? SERVER_RULE_FRIEND : 0);
        DealAndLead(Hand({}), 0);
        // Drops the sounds of the deal and the lead, so only those of the balance are looked at.
        ClearSounds();
        sksrv::Balance b;
        b.baseScore = 3;
        b.kind = 2;
        // Chairs 0 and 2 play against 1 and 3, so partners get the same total and the other side
        // its negative.
        b.total[0] = c.mine;
        b.total[2] = c.mine;
        b.total[1] = -c.mine;
        b.total[3] = -c.mine;
        // order lists the chairs by place: chair 1 went out first and chair 0 second, which is why
        // my row shows icon_order2 below.
        b.order[0] = 1;
        b.order[1] = 0;
        // The points add up by side: 40 + 15 = 55 for ours and 30 + 15 = 45 for the others.
        b.points[0] = 40;
        b.points[2] = 15;
        b.points[1] = 30;
        b.points[3] = 15;
        b.score[1] = 6;
        b.bonus[0] = 2;
        b.bankrupt[3] = 1;
        b.roomTotal[0] = 20;
        b.roomTotal[1] = -20;
        ASSERT_TRUE(Feed(108, sksrv::balance(b)));
        EXPECT_EQ(scene->GetGameState(), kStateBalance);
        EXPECT_EQ(scene->GetSceneStatus(), 0);
        // The null test comes first on the right-hand side as well, so Played is not called
        // without a name.
        EXPECT_EQ(c.sound != nullptr, c.sound && Played(c.sound));
        if (!c.sound) {
            EXPECT_FALSE(PlayedPrefix("Game/RaroRuz_DoubleBuckle/Common/game"));
        }
        gx::Node* r1 = Find("Panel_Result1");
        EXPECT_EQ(Picture(TLSeekNodeByName(r1, "order_nocard1")), "Game/RaroRuz_DoubleBuckle/hint_rank1.png");
        EXPECT_TRUE(Shown("Panel_Result1"));
        // Panel_Result1 stands for a moment only; after 1.6 seconds the result table has taken its
        // place.
        stage.advance(1.6);
        EXPECT_FALSE(Shown("Panel_Result1"));
        gx::Node* table = Find(c.friendRoom ? "Panel_Result3" : "Panel_Result2");
        EXPECT_TRUE(Visible(table));
        EXPECT_FALSE(Shown(c.friendRoom ? "Panel_Result2" : "Panel_Result3"));
        EXPECT_EQ(TextOf(TLSeekNodeByName(table, "num_oursscore")), "55");
        EXPECT_EQ(TextOf(TLSeekNodeByName(table, "num_othersscore")), "45");
        EXPECT_EQ(TextOf(TLSeekNodeByName(table, "num_basescore")), "3");
        EXPECT_EQ(Picture(TLSeekNodeByName(table, "icon_restype")), std::string(scene->GetFolder()) + c.restype);
        gx::Node* me = TLSeekNodeByName(table, "player0");
        // The rows go by side: row 0 is me and row 1 my partner, chair 2; rows 2 and 3 are chairs
        // 1 and 3.
        gx::Node* right = TLSeekNodeByName(table, "player2"); // chair 1
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "text_nick")), "player0");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_score")), "40") << "a score of 0 shows the points";
        EXPECT_EQ(TextOf(TLSeekNodeByName(right, "num_score")), "+6");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_bonus")), "+2");
        EXPECT_EQ(Picture(TLSeekNodeByName(me, "img_order")), "Game/RaroRuz_DoubleBuckle/icon_order2.png");
        if (c.friendRoom) {
            EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_sum")), "+20");
            // The room total also goes to the player's place at the table, not only into the
            // result row.
            EXPECT_EQ(TextOf(Player(1, "num_coin")), "-20");
            stage.advance(20.0);
            EXPECT_TRUE(frame.exits.empty()) << "no balance clock in a friend room";
        } else {
            EXPECT_TRUE(Visible(TLSeekNodeByName(TLSeekNodeByName(table, "player3"), "icon_bankrupt")));
            EXPECT_TRUE(Visible(TLSeekNodeByName(table, "hint_bankrupt")));
        }
        // One game end for each balance.
        EXPECT_EQ(frame.gameEnds, 1);
    }
}

// A row whose chair has lost its user shows nobody instead of what an earlier balance put in it: no
// name, face or place, and none of the chair's figures.
TEST_F(DBTable, ABalanceRowWhoseChairHasNoUserShowsNobody) {
    Build(kRaroRuz, 0, US_READY);
    DealAndLead(Hand({}), 0);
    sksrv::Balance b;
    b.kind = 2;
    b.order[0] = 2;
    b.total[2] = 40;
    b.points[2] = 25;
    ASSERT_TRUE(Feed(108, sksrv::balance(b)));
    gx::Node* table = Find("Panel_Result2");
    // The same item names occur in every row, so the row is looked up first and the item inside
    // it.
    auto item = [&](int row, const char* name) {
        return TLSeekNodeByName(TLSeekNodeByName(table, ("player" + std::to_string(row)).c_str()), name);
    };
    EXPECT_TRUE(Visible(item(1, "img_head"))); // the partner, chair 2
    // User 1002 sits on chair 2. The user is taken out of the map and the scene is told that the
    // chair is empty.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
    scene->EventUserLeave(2);
    // The same record again, still with 40 and 25 for chair 2: the row goes blank because the user
    // is missing, not because the figures are 0.
    ASSERT_TRUE(Feed(108, sksrv::balance(b)));
    EXPECT_EQ(TextOf(item(1, "text_nick")), "");
    EXPECT_FALSE(Visible(item(1, "img_head")));
    EXPECT_FALSE(Visible(item(1, "img_order")));
    for (const char* figure : {"num_score", "num_bonus", "num_total"})
        EXPECT_EQ(TextOf(item(1, figure)), "") << figure;
    // The other three rows must stay filled, so clearing one row may not touch its neighbours.
    for (int r : {0, 2, 3}) {
        EXPECT_TRUE(Visible(item(r, "img_head"))) << r;
        EXPECT_NE(TextOf(item(r, "num_total")), "") << r;
    }
}

TEST_F(DBTable, TheBalanceClockLeavesTheTableAndContinueReadiesTheNextRound) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    // The last argument is the time of the balance clock, 5 seconds.
    ASSERT_TRUE(Feed(111, srv::modeConfig(0, 15, 15, 5)));
    ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
    stage.advance(1.6);
    // Still 5 after 1.6 seconds: the clock starts with the result table and not with the balance
    // message.
    EXPECT_EQ(TextOf("Panel_Result2", "count_down"), "5");
    stage.advance(3.0);
    EXPECT_TRUE(frame.exits.empty());
    // Seven seconds after the table appeared the 5 have run out, and the exit has come exactly
    // once.
    stage.advance(4.0);
    EXPECT_EQ(frame.exits.size(), 1u);

    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
    stage.advance(1.6);
    // Continue readies me for the next round, hides the table, clears the hand and closes the
    // clock. The 20 seconds below are longer than any balance time set in this test, so a clock
    // left running would show as an exit.
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetGameState(), 0);
    EXPECT_TRUE(Row().empty());
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty()) << "the clock was closed";
}

// The round can end while somebody's turn is still being timed. The balance must then hide that
// timer and also remove the db_out_clock node from the head picture.
TEST_F(DBTable, TheBalanceClosesARunningOutCardClock) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 2);
    ASSERT_TRUE(Visible(Player(2, "bg_timer")));
    ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
    EXPECT_FALSE(Visible(Player(2, "bg_timer")));
    EXPECT_EQ(TLSeekNodeByName(Player(2, "img_head"), "db_out_clock"), nullptr);
}

TEST_F(DBTable, ChangingTablesResetsAndSitsDownAnywhere) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_changetable");
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    // 0xFFFF for both the table and the chair asks for any free place instead of a certain one.
    EXPECT_EQ(frame.sitDowns[0], std::make_pair(uint16_t{0xFFFF}, uint16_t{0xFFFF}));
    // The others belong to the old table and disappear, while my own name stays.
    EXPECT_FALSE(Visible(Player(1, "nick")));
    EXPECT_TRUE(Visible(Player(0, "nick")));
}

TEST_F(DBTable, ALookerReadyWhileTheResultShowsResetsTheTable) {
    Build(kRaroRuz);
    // Set before the deal, so the hand and the balance already arrive as a looker sees them.
    frame.lookon = true;
    DealAndLead(Hand({}), 1);
    ASSERT_TRUE(Feed(108, sksrv::balance(sksrv::Balance{})));
    stage.advance(1.6);
    ASSERT_TRUE(Shown("Panel_Result2"));
    // A looker does not press continue. The ready of the watched player, chair 0, is what closes
    // the result table and clears the round.
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetGameState(), 0) << "the round's data reset";
    EXPECT_EQ(Children(Find("HandCards")), 0u);
}

} // namespace
} // namespace dbtest
