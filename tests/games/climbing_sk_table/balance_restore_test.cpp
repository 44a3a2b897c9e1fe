// The end of an SK game (the result panels, the clocks and buttons after it) and the table rebuilt from
// the scene state in every game status.
#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

// The high digit is the colour and the low digit the value: pairs of fives, eights and tens.
const Bytes kPairs = {0x05, 0x15, 0x08, 0x18, 0x0A, 0x1A};

class SKBalance : public SKTable {
protected:
    // A full result seen from my chair. Partners sit on chairs of the same parity, so with me on
    // chair 1 and a total of 30, chairs 1 and 3 win 30 and chairs 0 and 2 lose 30. The finishing
    // order starts with me whatever the total is.
    srv::Balance Result(int64_t myTotal) {
        srv::Balance b;
        b.baseScore = 20;
        b.kind = 3;
        for (int c = 0; c < 4; ++c)
            b.total[c] = (c % 2 == me_ % 2) ? myTotal : -myTotal;
        b.order[0] = Chair(0);
        b.order[1] = Chair(1);
        b.order[2] = Chair(2);
        b.order[3] = Chair(3);
        b.points[Chair(0)] = 60;
        b.points[Chair(2)] = 40;
        b.points[Chair(1)] = 0;
        b.points[Chair(3)] = 0;
        b.score[Chair(1)] = -4;
        b.score[Chair(3)] = 0; // shows the points instead
        b.bonus[Chair(0)] = 6;
        return b;
    }
};

TEST_F(SKBalance, TheResultShowsRowsFromMyChairAndRunsTheClock) {
    Build(kLiShui, 1);
    DealAndLead(Hand27(kPairs), 0);
    // Drops the sounds of the deal and the lead, so that the checks below hear only the result.
    ClearSounds();
    ASSERT_TRUE(Feed(108, srv::balance(Result(30))));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseResult);
    // The status is free again as soon as the record arrives, while the phase stays on the result
    // until a button or the clock ends it.
    EXPECT_EQ(scene->GetGameStatus(), sk::kStatusFree);
    EXPECT_TRUE(Shown("Panel_Result1"));
    EXPECT_TRUE(Played("Game/LiShui_SK/sound/Common/gamewin.mp3"));
    EXPECT_TRUE(PlayedPrefix("Game/LiShui_SK/sound/Male/shuangkou")); // my own voice, chair 1 is male
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_EQ(Picture(Find("Panel_Result1", "order_nocard0")), "Game/LiShui_SK/res/hint_rank1.png");
    EXPECT_FALSE(Shown("Panel_Result2"));
    // The first panel gives way to the second by itself within this time.
    stage.advance(1.6);
    EXPECT_FALSE(Shown("Panel_Result1"));
    ASSERT_TRUE(Shown("Panel_Result2"));
    gx::Node* r2 = Find("Panel_Result2");
    // The rows use the same child names, so the search has to start at the row's own node.
    auto row = [&](int i, const char* name) {
        return TLSeekNodeByName(TLSeekNodeByName(r2, "player" + std::to_string(i)), name);
    };
    // Rows: me, my partner, the chair after me, the chair before me.
    EXPECT_EQ(TextOf(row(0, "text_nick")), "player1");
    EXPECT_EQ(TextOf(row(1, "text_nick")), "player3");
    EXPECT_EQ(TextOf(row(2, "text_nick")), "player2");
    EXPECT_EQ(TextOf(row(3, "text_nick")), "player0");
    EXPECT_EQ(TextOf(row(0, "num_total")), "+30");
    EXPECT_EQ(TextOf(row(2, "num_total")), "-30");
    EXPECT_EQ(TextOf(row(0, "num_bonus")), "+6");
    EXPECT_EQ(TextOf(row(2, "num_score")), "-4");
    EXPECT_EQ(TextOf(row(1, "num_score")), "40"); // a score of 0 shows the points
    EXPECT_EQ(TextOf(row(0, "num_score")), "60");
    EXPECT_EQ(Picture(row(0, "img_order")), "Game/LiShui_SK/res/icon_order1.png");
    // The team sum adds the points of both partners, 60 + 40, not the scores.
    EXPECT_EQ(TextOf(TLSeekNodeByName(r2, "num_oursscore")), "100");
    EXPECT_EQ(TextOf(TLSeekNodeByName(r2, "num_othersscore")), "0");
    EXPECT_EQ(TextOf(TLSeekNodeByName(r2, "num_basescore")), "20");
    EXPECT_TRUE(Visible(TLSeekNodeByName(r2, "num_basescore")));
    EXPECT_EQ(Picture(TLSeekNodeByName(r2, "icon_restype")), "Game/LiShui_SK/res/win_type3.png");
    EXPECT_FALSE(Visible(TLSeekNodeByName(r2, "leiji_title")));
    // The clock leaves the table at zero.
    stage.advance(17.0);
    // The list had to be empty before this for the size to be 1, so neither the record nor the
    // change of panels makes the player leave.
    EXPECT_EQ(frame.exits.size(), 1u);
}

// Twice 2147483647 is 4294967294 and twice -2147483648 is -4294967296. Neither fits in 32 bits, so
// the sums have to be made in a wider type.
TEST_F(SKBalance, TeamSumsOfTheLargestPointsDoNotOverflow) {
    Build(kLiShui, 1);
    DealAndLead(Hand27(kPairs), 0);
    srv::Balance b = Result(30);
    b.points[Chair(0)] = b.points[Chair(2)] = INT32_MAX;
    b.points[Chair(1)] = b.points[Chair(3)] = INT32_MIN;
    ASSERT_TRUE(Feed(108, srv::balance(b)));
    stage.advance(1.6);
    gx::Node* r2 = Find("Panel_Result2");
    EXPECT_EQ(TextOf(TLSeekNodeByName(r2, "num_oursscore")), "4294967294");
    EXPECT_EQ(TextOf(TLSeekNodeByName(r2, "num_othersscore")), "-4294967296");
}

// The picture follows the sign of my total and not the finishing order, which has me first in both
// cases. A loss plays the fail sound; a draw plays neither that nor the win sound.
TEST_F(SKBalance, ALossAndADrawPickTheirAnimations) {
    for (auto [total, word, sound] :
         {std::tuple{-10, "word_lose.png", true}, std::tuple{0, "word_nowin.png", false}}) {
        Build(kQuZhou);
        ClearSounds();
        ASSERT_TRUE(Feed(108, srv::balance(Result(total))));
        bool found = false;
        // The word is looked for by its texture among the direct children of the panel.
        for (gx::Node* child : Find("Panel_Result1")->getChildren())
            if (auto* s = dynamic_cast<gx::Sprite*>(child))
                found |= s->getTexturePath() == std::string("Game/QuZhou_SK/res/") + word;
        EXPECT_TRUE(found) << word;
        EXPECT_EQ(Played("Game/QuZhou_SK/sound/Common/gamefail.mp3"), sound);
        EXPECT_FALSE(Played("Game/QuZhou_SK/sound/Common/gamewin.mp3"));
    }
}

TEST_F(SKBalance, InAFriendRoomTheResultWaitsWithoutAClock) {
    Build(kLiShui, 0, US_READY, {}, SERVER_RULE_FRIEND);
    srv::Balance b = Result(10);
    b.roomTotal[0] = 25;
    b.roomTotal[1] = -25;
    ASSERT_TRUE(Feed(108, srv::balance(b)));
    // Longer than the 1.6 and 17 seconds after which an ordinary table has been left.
    stage.advance(20.0);
    EXPECT_TRUE(Shown("Panel_Result2"));
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_FALSE(Shown("Panel_Result2", "num_basescore"));
    EXPECT_FALSE(Shown("Panel_Result2", "count_down"));
    // The seats show the running room totals with their sign, not the 10 won or lost in this game.
    EXPECT_EQ(TextOf(Player(0, "num_coin")), "+25");
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "-25");
    auto* change = dynamic_cast<gx::ui::Button*>(Find("Panel_Result2", "btn_change"));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getNormalFile(), "Game/LiShui_SK/res/xuanyixia.png");
}

TEST_F(SKBalance, ContinueChangeAndQuitLeaveTheResult) {
    Build();
    DealAndLead(Hand27(kPairs), 0);
    ASSERT_TRUE(Feed(108, srv::balance(Result(5))));
    stage.advance(1.6);
    // Continue does three things that the next lines check: it reports ready to the frame, takes
    // the panel away and clears the table down to the idle phase.
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseIdle);
    EXPECT_EQ(Row().size(), 0u);
    // Had the clock gone on after the tap, it would have run out in this time and thrown out a
    // player who chose to stay.
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty()) << "the result clock stopped";

    // The tap has closed the panel, so each further button needs a table and a result of its own.
    Build();
    ASSERT_TRUE(Feed(108, srv::balance(Result(5))));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_change");
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    EXPECT_EQ(frame.sitDowns[0], std::make_pair(uint16_t(0xFFFF), uint16_t(0xFFFF)));

    Build();
    ASSERT_TRUE(Feed(108, srv::balance(Result(5))));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_quit");
    EXPECT_EQ(frame.exits.size(), 1u);
}

// A row whose chair has lost its user shows nobody: no name, no face, no place and none of the chair's
// figures, neither those an earlier result put in the row nor those left in it from before the table was
// reset; the other rows keep theirs.
TEST_F(SKBalance, ARowWhoseChairHasNoUserShowsNobody) {
    // Without continue the second result lands on a panel that still shows the first one. With it,
    // the panel was closed and a new game dealt in between, so old figures could survive the
    // reset.
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued);
        Build();
        DealAndLead(Hand27(kPairs), 0);
        ASSERT_TRUE(Feed(108, srv::balance(Result(5))));
        stage.advance(1.6);
        // The node is looked up once and used again after the second result, so the scene has to
        // keep this panel and refill it instead of building a new one.
        gx::Node* r2 = Find("Panel_Result2");
        auto row = [&](int i, const char* name) {
            return TLSeekNodeByName(TLSeekNodeByName(r2, "player" + std::to_string(i)), name);
        };
        // Shows that the row had a face before the user left, so its absence later means
        // something. In the second pass it also shows that Build has put the erased user back.
        EXPECT_TRUE(Visible(row(1, "img_head")));
        if (continued) {
            Tap("Panel_Result2", "btn_continue");
            DealAndLead(Hand27(kPairs), 0);
        }
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
        scene->EventUserLeave(2);
        // The record still carries a total of 5 and 40 points for chair 2, so the row must go
        // blank because the user is missing and not because the figures are.
        ASSERT_TRUE(Feed(108, srv::balance(Result(5))));
        stage.advance(1.6);
        EXPECT_EQ(TextOf(row(1, "text_nick")), "");
        EXPECT_FALSE(Visible(row(1, "img_head"))) << "row 1 is chair 2, now empty";
        EXPECT_FALSE(Visible(row(1, "img_order")));
        for (const char* figure : {"num_score", "num_bonus", "num_total", "text_leiji"})
            EXPECT_EQ(TextOf(row(1, figure)), "") << figure;
        for (int r : {0, 2, 3}) {
            EXPECT_TRUE(Visible(row(r, "img_head"))) << r;
            EXPECT_NE(TextOf(row(r, "num_total")), "") << r;
        }
    }
}

TEST_F(SKBalance, ResultRecordsShortOrOutOfRangeAreIgnored) {
    Build();
    Bytes b = srv::balance(Result(5));
    // One byte short is enough for the record to be refused.
    b.pop_back();
    EXPECT_FALSE(Feed(108, b));
    srv::Balance bad = Result(5);
    // Chairs run from 0 to 3, so 9 can name nobody.
    bad.order[2] = 9;
    EXPECT_FALSE(Feed(108, srv::balance(bad)));
    EXPECT_FALSE(Shown("Panel_Result1"));
    EXPECT_EQ(frame.gameEnds, 0);
}

TEST_F(SKBalance, FiveTenKCountersFillTheirSlots) {
    Build(kLiShui);
    gx::Node* pack = Player(1, "node_510k");
    ASSERT_NE(pack, nullptr);
    auto x = [&](const char* name) { return TLSeekNodeByName(pack, name)->getPositionX(); };
    // Read before any record arrives, these are the places of the layout that the later positions
    // are measured from.
    const float slot5 = x("num_5"), slot10 = x("num_10");
    const float icon5 = x("icon_5"), icon10 = x("icon_10");
    // Left seat: fives 12 in the first slot, tens 3 in the second moved 12 right.
    ASSERT_TRUE(Feed(109, srv::userScore(Chair(1), 20, 12, 3, 0)));
    EXPECT_EQ(x("num_5"), slot5);
    EXPECT_EQ(x("num_10"), slot10 + 12.f);
    EXPECT_EQ(x("icon_10"), icon10 + 12.f);
    EXPECT_FALSE(Visible(TLSeekNodeByName(pack, "num_k")));
    // Only tens: they take the first slot.
    ASSERT_TRUE(Feed(109, srv::userScore(Chair(1), 20, 0, 3, 0)));
    // The second record follows on the same table, so places have to be worked out from the layout
    // each time. A shift added to the current position would keep the 12 of the first record.
    EXPECT_EQ(x("num_10"), slot5);
    EXPECT_EQ(x("icon_10"), icon5);
}

TEST_F(SKTable, AShortPlayingStateChangesOnlyTheStatus) {
    Build();
    Bytes s = srv::statusPlay({});
    // Cuts the record below the length of a full playing state.
    s.resize(371);
    EXPECT_FALSE(Restore(102, s));
    // The status is stored even though the record is refused, so the scene can report play while
    // its phase is still ready and its row empty.
    EXPECT_EQ(scene->GetGameStatus(), sk::kStatusPlay);
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseReady);
    EXPECT_EQ(Row().size(), 0u);
    // Any other status is only stored.
    EXPECT_TRUE(Restore(101, {}));
    EXPECT_EQ(scene->GetGameStatus(), 101);
}

TEST_F(SKTable, APlayingStateRestoresHandsTableMarksAndClock) {
    Build(kShengZhou);
    // The mode comes first because it makes the rules, and the hints checked at the end need them.
    ASSERT_TRUE(Feed(111, srv::int32Record(1)));
    srv::StatusPlay s;
    s.hand = Hand27(kPairs);
    s.counts[Chair(1)] = 20;
    s.counts[Chair(2)] = 0;
    s.current = Chair(0);
    s.lastOut = Chair(3); // the chair before me played; seats 1 and 2 passed
    s.table = {0x06};
    // The place marks come from these two fields and not from the card counts: seat 1 still holds
    // 20 cards here and shows the second place all the same.
    s.firstOut = Chair(2);
    s.secondOut = Chair(1);
    s.trustee[Chair(3)] = 1;
    s.points[Chair(1)] = 25;
    s.cai[Chair(1)] = 2;
    s.turnScore = 15;
    s.seconds = 9;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), sk::kPhasePlay);
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_EQ(TextOf("num_turnScore"), "15");
    EXPECT_TRUE(Shown("nodeTurnScore"));
    EXPECT_EQ(TextOf(Player(1, "num_cardleft")), "20");
    // A count of 0 hides the card back of the seat.
    EXPECT_FALSE(Visible(Player(2, "cardback")));
    EXPECT_TRUE(Visible(Player(3, "board_trustee")));
    EXPECT_EQ(Picture(Player(2, "hint_order")), "Game/ShengZhou_SK/res/hint_rank1.png");
    EXPECT_EQ(Picture(Player(1, "hint_order")), "Game/ShengZhou_SK/res/hint_rank2.png");
    EXPECT_EQ(OutCards(3), 1u);
    EXPECT_TRUE(Visible(Player(1, "icon_pass")));
    EXPECT_FALSE(Visible(Player(2, "icon_pass"))) << "a chair without cards shows no pass";
    EXPECT_EQ(TextOf(Player(1, "score_get")), "25");
    EXPECT_EQ(TextOf(Player(1, "text_hua")), "X2");
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_FALSE(Enabled("btn_out"));
    // The hints against the six on the table are made during the restore, without waiting for a
    // turn message.
    EXPECT_GT(scene->GetHints().searchCount, 0);
    EXPECT_EQ(TextOf(Player(0, "num_timer")), "9");
    EXPECT_TRUE(Shown("Btns_CardSort"));
}

// A player who comes back with his own trustee flag set sends message 30 with a single 0 to end
// it. Someone looking on must not send it, since the seat is not his.
TEST_F(SKTable, RestoredTrusteeIsCancelledByAPlayerOnly) {
    Build();
    srv::StatusPlay s;
    s.hand = Hand27(kPairs);
    s.trustee[Chair(0)] = 1;
    s.current = Chair(2);
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0].data, Bytes({0}));

    Build();
    // Empties the record of sent messages, so that the cancel of the first half is not counted
    // against the onlooker.
    frame.sent.clear();
    frame.lookon = true;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s), true));
    EXPECT_TRUE(Sent(30).empty());
    EXPECT_FALSE(Shown("Panel_Trustee"));
}

TEST_F(SKTable, DealingAndOtherPhasesRestoreAsTheyStand) {
    Build();
    srv::StatusPlay s;
    // In the dealing phase the row is rebuilt with its 27 cards at once; the deal is not played
    // again, so there is no pile and no button to play with.
    s.phase = 2;
    s.hand = Hand27(kPairs);
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseDeal);
    EXPECT_EQ(Row().size(), 27u);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(Children(Find("board_dispatch")), 4u) << "only the seat anchors, no pile";

    // s keeps its 27 cards from above, yet in these phases they are not shown. The table waits for
    // ready, and the status goes back to free although the state came in as 102.
    for (int phase : {4, 5, 0}) {
        Build();
        s.phase = phase;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        EXPECT_EQ(scene->GetPhase(), sk::kPhaseReady) << phase;
        EXPECT_EQ(scene->GetGameStatus(), sk::kStatusFree) << phase;
        EXPECT_EQ(Row().size(), 0u);
    }
}

// My own hand is empty, so the partner's three cards, two aces and a joker, are laid out in its
// place, and there is nothing left for the sort buttons to act on.
TEST_F(SKTable, WithNoCardsLeftMyPartnersHandIsRestored) {
    Build();
    srv::StatusPlay s;
    s.counts[Chair(0)] = 0;
    s.friendCards = {0x01, 0x11, 0x4E};
    s.current = Chair(2);
    s.firstOut = Chair(0);
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetFriendCount(), 3);
    EXPECT_EQ(Children(Find("FriendCards")), 3u);
    EXPECT_FALSE(Shown("Btns_CardSort"));
}

} // namespace
} // namespace sktest
