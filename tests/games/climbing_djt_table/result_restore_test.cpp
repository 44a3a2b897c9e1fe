// The DJT result panel (finishing order, win or lose, both boards, the result clock and its buttons)
// and the scene state on entry or reconnection in every game status.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/games/climbing_djt_table/djt_table.h"

namespace djttest {
namespace {

// Adds shortcuts into the result panel to the table fixture. A typical test builds a table, starts
// play, feeds a balance as message 111 and reads the nodes found through Result and Row.
class DJTResult : public DJTTable {
protected:
    gx::Node* Result(const char* name) { return Find("Panel_Result2", name); }
    // Finds the numbered row on the board first and then searches below it, because the same node
    // names occur in each row of both boards.
    gx::Node* Row(const char* board, int row, const char* name) {
        return TLSeekNodeByName(Find(board, ("player" + std::to_string(row)).c_str()), name);
    }
    // The index of order is the finishing place and its value is the chair, so here chair 0 comes
    // first and chair 1 second. Places from players upward keep the builder's default.
    srv::Balance Ordered(int players) const {
        srv::Balance b;
        for (int i = 0; i < players; ++i)
            b.order[i] = i;
        return b;
    }
};

// Two inputs are varied: the sign of the own total chooses sound and word, while the kind chooses
// the board and, together with the sign, the picture. The own chair is 0, so total[0] is the one
// that matters.
TEST_F(DJTResult, TheOwnTotalPicksTheSoundTheWordAndTheKindPicture) {
    struct Case {
        int64_t total;
        int32_t kind;
        const char* sound; // null: none
        const char* word;
        const char* kindPicture; // null: hidden
    };
    // Kinds 1, 3 and 2 use picture numbers 0, 1 and 2, in that order, with "win" or "lose" in
    // front by the sign. A total of zero takes the win picture but its own word and no sound. Kind
    // 5 has no picture, so the icon must be hidden.
    const Case cases[] = {
        {40, 2, "Common/gamewin.mp3", "word_win.png", "win_type2.png"},
        {-40, 3, "Common/gamefail.mp3", "word_lose.png", "lose_type1.png"},
        {0, 1, nullptr, "word_nowin.png", "win_type0.png"},
        {-10, 1, "Common/gamefail.mp3", "word_lose.png", "lose_type0.png"},
        {10, 5, "Common/gamewin.mp3", "word_win.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        SCOPED_TRACE(c.kind);
        Build();
        BeginPlay({}, 0);
        // Starting play may already have made sounds, and the checks below must see only those of
        // the result.
        ClearSounds();
        srv::Balance b = Ordered(4);
        b.kind = c.kind;
        b.total[0] = c.total;
        ASSERT_TRUE(Feed(111, srv::balance(b)));
        EXPECT_EQ(scene->GetGameStatus(), 0);
        EXPECT_EQ(scene->GetPhase(), 6);
        // Looks for either result sound by their common prefix, so the case with a zero total
        // proves that neither was played.
        EXPECT_EQ(PlayedPrefix("Game/ZivIzed_DJT/Common/game"), c.sound != nullptr);
        if (c.sound) {
            EXPECT_TRUE(Played(std::string("Game/ZivIzed_DJT/") + c.sound));
        }
        gx::Node* icon = Result("icon_restype");
        EXPECT_EQ(Visible(icon), c.kindPicture != nullptr);
        if (c.kindPicture) {
            EXPECT_EQ(Picture(icon), std::string("Game/ZivIzed_DJT/") + c.kindPicture);
        }
        // Kind 1 uses the play-alone board and the other kinds tried use the team board, so
        // exactly one of the two is visible.
        EXPECT_EQ(Visible(Result("boardBalancePlayAlone")), c.kind == 1);
        EXPECT_EQ(Visible(Result("boardBalanceNormal")), c.kind != 1);
        EXPECT_EQ(frame.gameEnds, 1);
        // The next case builds a new table. Without emptying the stage the old nodes would remain
        // beside it, and without a new frame record gameEnds would go on counting instead of
        // starting at zero.
        stage.scene()->removeAllChildren();
        frame = qmtest::RecordingFrameUI();
    }
}

// The own chair is 1, so the odd chairs are mates and the even ones rivals. The first half of the
// rows holds the own chair and its mates, the second half the rivals, each starting from the next
// chair round the table: 1, 3, 2, 0 for four players and 1, 3, 5, 2, 4, 0 for six.
TEST_F(DJTResult, TheTeamBoardListsMatesThenRivalsWithTheirPlaces) {
    for (int players : {4, 6}) {
        SCOPED_TRACE(players);
        Build(players, 1);
        BeginPlay({}, 1);
        srv::Balance b;
        for (int c = 0; c < players; ++c) {
            // Scores and totals grow with the chair, so a value in the wrong row is noticed. The
            // own side's sum is 20 + 40 = 60 against 40 at four players, and 120 against 90 at
            // six.
            b.score[c] = 10 * (c + 1);
            b.total[c] = 100 * (c + 1);
            b.order[c] = (c + 2) % players; // chair 2 first, chair 1 last
        }
        b.bankrupt[3] = true;
        ASSERT_TRUE(Feed(111, srv::balance(b)));
        int ours = 0, others = 0;
        // Chairs at an even distance from the own chair 1 are on its side. Adding players keeps
        // the left operand from going negative for chair 0.
        for (int c = 0; c < players; ++c)
            ((c - 1 + players) % 2 == 0 ? ours : others) += b.score[c];
        EXPECT_EQ(TextOf(Result("num_oursscore")), std::to_string(ours));
        EXPECT_EQ(TextOf(Result("num_othersscore")), std::to_string(others));
        const char* board = "boardBalanceNormal";
        EXPECT_EQ(TextOf(Row(board, 0, "text_nick")), "player1");
        EXPECT_EQ(TextOf(Row(board, 1, "text_nick")), "player3");
        // Row players / 2 is the first rival row. It holds chair 2, the one after the own chair.
        EXPECT_EQ(TextOf(Row(board, players / 2, "text_nick")), "player2");
        EXPECT_EQ(TextOf(Row(board, 0, "num_total")), "200");
        EXPECT_EQ(TextOf(Row(board, players / 2, "num_score")), "30");
        // Chair 2 finished first; the own chair 1 last.
        EXPECT_EQ(Picture(Row(board, players / 2, "img_order")), "Game/ZivIzed_DJT/icon_order1.png");
        // The own chair is last, so its picture carries the number of players: icon_order4.png at
        // four and icon_order6.png at six.
        EXPECT_EQ(Picture(Row(board, 0, "img_order")),
                  "Game/ZivIzed_DJT/icon_order" + std::to_string(players) + ".png");
        EXPECT_TRUE(Visible(Row(board, 1, "icon_bankrupt")));
        EXPECT_TRUE(Visible(Result("hint_bankrupt")));
        // Seats are counted from the own chair, so seat 1 is chair 2, the first to finish.
        EXPECT_EQ(Picture(Find("order_nocard1")), "Game/ZivIzed_DJT/hint_rank1.png");
        auto* nick = dynamic_cast<gx::ui::Text*>(Row(board, 0, "text_nick"));
        ASSERT_NE(nick, nullptr);
        // The own name stands in row 0 and is shown in red.
        EXPECT_EQ(nick->getTextColor(), gx::Color4B(255, 0, 0, 255));
        if (players == 6) {
            // The fourth place of six has its own picture: chair 5 (own + 4, the third mate row) came fourth.
            EXPECT_EQ(Picture(Row(board, 2, "img_order")), "Game/ZivIzed_DJT/icon_order4_6P.png");
            // Chair 0 is the last rival row and has order[4], the fifth place. It uses the plain
            // picture name again, so only the fourth place of six is special.
            EXPECT_EQ(Picture(Row(board, 5, "img_order")), "Game/ZivIzed_DJT/icon_order5.png");
        }
        stage.scene()->removeAllChildren();
    }
}

// A row whose chair has lost its user shows no face: neither the one an earlier result put in the row
// nor the one left in it from before the table was reset.
TEST_F(DJTResult, ARowWhoseChairHasNoUserShowsNoFace) {
    // Feeds the same balance twice and removes chair 2's user in between. Chair 2 is in row 1 of
    // the team board, where the mates come first, but in row 2 of the play-alone board.
    const struct {
        int32_t kind;
        bool continued; // the player continued between the two results
        const char* board;
        int row; // the row of chair 2, seen from the own chair 0
    } cases[] = {
        {2, false, "boardBalanceNormal", 1},
        {2, true, "boardBalanceNormal", 1},
        {1, true, "boardBalancePlayAlone", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.continued);
        Build();
        BeginPlay({}, 0);
        srv::Balance b = Ordered(4);
        b.kind = c.kind;
        ASSERT_TRUE(Feed(111, srv::balance(b)));
        // Makes sure a face was really there before the user left, as otherwise the later check
        // for a hidden one would prove nothing.
        EXPECT_TRUE(Visible(Row(c.board, c.row, "img_head")));
        if (c.continued) {
            // The continue button is on the second panel, which is open after 1.6 seconds.
            stage.advance(1.6);
            Tap("btn_continue");
            BeginPlay({}, 0);
        }
        // The user is taken out of the global map before the scene is told of the leave, so the
        // second result cannot look up the name or the face of chair 2.
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
        scene->EventUserLeave(2);
        ASSERT_TRUE(Feed(111, srv::balance(b)));
        EXPECT_EQ(TextOf(Row(c.board, c.row, "text_nick")), "");
        EXPECT_FALSE(Visible(Row(c.board, c.row, "img_head")));
        // The other three rows must keep their faces, so hiding the whole column would fail.
        for (int r = 0; r < 4; ++r)
            if (r != c.row) {
                EXPECT_TRUE(Visible(Row(c.board, r, "img_head"))) << r;
            }
        stage.scene()->removeAllChildren();
        frame = qmtest::RecordingFrameUI();
    }
}

// Three times INT32_MAX is 6442450941 and three times INT32_MIN is -6442450944. Both lie outside
// 32 bits, so the sums must be made in a wider type than the single scores.
TEST_F(DJTResult, TeamSumsOfTheLargestScoresDoNotOverflow) {
    Build(6, 1);
    BeginPlay({}, 1);
    srv::Balance b;
    for (int c = 0; c < 6; ++c) {
        b.score[c] = c % 2 == 1 ? INT32_MAX : INT32_MIN; // the own chair 1 and its mates 3 and 5
        b.order[c] = c;
    }
    ASSERT_TRUE(Feed(111, srv::balance(b)));
    EXPECT_EQ(TextOf(Result("num_oursscore")), "6442450941");
    EXPECT_EQ(TextOf(Result("num_othersscore")), "-6442450944");
}

// The third value of the mode configuration is the length of the result clock. With 3, the ticks
// show 3, 2 and 1, and the fourth finds none left and leaves. The first panel is shown before
// that, for at most 1.6 seconds.
TEST_F(DJTResult, TheResultClockSendsAPlayerAwayAndResetsALookersTable) {
    Build();
    ASSERT_TRUE(Feed(100, srv::modeConfig(15, 15, 3)));
    BeginPlay({}, 0);
    ASSERT_TRUE(Feed(111, srv::balance(Ordered(4))));
    EXPECT_TRUE(Shown("Panel_Result1"));
    EXPECT_FALSE(Shown("Panel_Result2"));
    stage.advance(1.6);
    EXPECT_FALSE(Shown("Panel_Result1"));
    EXPECT_TRUE(Shown("Panel_Result2"));
    // Each tick shows the seconds left, then counts one down; the tick that finds none leaves.
    stage.advance(2.1);
    EXPECT_EQ(TextOf(Result("count_down")), "2");
    EXPECT_TRUE(frame.exits.empty());
    // By now about 4.1 seconds have passed since the second panel was first seen, which covers the
    // fourth tick; the exit must be recorded once.
    stage.advance(2.0);
    EXPECT_EQ(frame.exits.size(), 1u);

    frame = qmtest::RecordingFrameUI();
    Build();
    // Set after the frame record was replaced, because a new record would wipe the flag, and
    // before the result arrives.
    frame.lookon = true;
    ASSERT_TRUE(Feed(100, srv::modeConfig(15, 15, 2)));
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(111, srv::balance(Ordered(4))));
    // Six seconds cover the first panel and the three ticks of a clock of 2. For a looker the end
    // of the clock closes the panel and returns the table to phase 0 instead of leaving.
    stage.advance(6.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetPhase(), 0);
}

// In a friend room the base score is hidden and the coin fields show the running room totals, with
// a plus sign on gains. Half a minute passes without an exit or a ready, so the panel stays until
// a button is used.
TEST_F(DJTResult, AFriendRoomKeepsThePanelWithoutAClock) {
    Build(4, 0, US_PLAYING, SERVER_RULE_FRIEND);
    BeginPlay({}, 0);
    srv::Balance b = Ordered(4);
    b.roomTotal[1] = 25;
    b.roomTotal[2] = -5;
    ASSERT_TRUE(Feed(111, srv::balance(b)));
    EXPECT_FALSE(Visible(Result("num_basescore")));
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "+25");
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "-5");
    stage.advance(30.0);
    EXPECT_TRUE(Shown("Panel_Result2"));
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(frame.readies, 0);
}

// Uses one table for three rounds, one for each button. The second and third rounds start with
// BeginPlay alone, so they also show that the table can be played again after the button before.
TEST_F(DJTResult, ContinueChangeTableAndQuit) {
    Build();
    BeginPlay({}, 0);
    ASSERT_TRUE(Feed(111, srv::balance(Ordered(4))));
    stage.advance(1.6);
    // Continuing reports ready once and clears the old hand, both the scene's count and the cards
    // of the hand object.
    Tap("btn_continue");
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(scene->Hand()->Count(), 0);
    EXPECT_TRUE(Played("sound/common/buttonEffect.mp3"));

    BeginPlay({}, 0);
    ASSERT_TRUE(Feed(111, srv::balance(Ordered(4))));
    stage.advance(1.6);
    // Changing tables sends one sit-down request with 0xFFFF for both numbers and clears the other
    // players' names at once, without waiting for an answer.
    Tap("btn_changetable");
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    EXPECT_EQ(frame.sitDowns[0], std::make_pair(uint16_t(0xFFFF), uint16_t(0xFFFF)));
    EXPECT_EQ(TextOf(Player(1, "nick")), "");
    stage.advance(30.0);
    EXPECT_TRUE(frame.exits.empty()); // the result clock stopped

    BeginPlay({}, 0);
    ASSERT_TRUE(Feed(111, srv::balance(Ordered(4))));
    stage.advance(1.6);
    // No exit was recorded so far, so the single one counted here comes from this tap and not from
    // a clock that ran out.
    Tap("btn_quit");
    EXPECT_EQ(frame.exits.size(), 1u);
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TEST_F(DJTResult, ClearingTheGameEndsEveryClock) {
    // Each function brings the table to a point where a different clock runs: seated but not
    // ready, own turn, and result shown. The last one advances 2 seconds because the result clock
    // belongs to the second panel, which needs up to 1.6 seconds to open.
    ExpectEveryClockEndsWithTheClear(
        [this] {
            Build(4, 0, US_SIT);
            ASSERT_TRUE(Restore(0, {}));
        },
        [this] { BeginPlay({}, 0); },
        [this] {
            BeginPlay({}, 1);
            ASSERT_TRUE(Feed(111, srv::balance(Ordered(4))));
            stage.advance(2.0);
        });
}

// ---------------------------------------------------------------------------------------------------
// Scene state

class DJTRestore : public DJTTable {};

// The ready clock and the ready button go together. They appear only for a user who is seated, not
// yet ready and not looking on; changing either condition removes both.
TEST_F(DJTRestore, AFreeTableStartsTheReadyClockUnlessReadyOrLooking) {
    struct Case {
        uint8_t status;
        bool looker;
        bool clock;
    };
    for (const Case& c :
         {Case{US_SIT, false, true}, Case{US_READY, false, false}, Case{US_SIT, true, false}}) {
        Build(4, 0, c.status);
        // The scene meets this flag while it restores, so it has to be set before Restore.
        frame.lookon = c.looker;
        ASSERT_TRUE(Restore(0, {}));
        EXPECT_EQ(scene->GetClock() == WLDJTScene::CLOCK_READY, c.clock);
        EXPECT_EQ(Shown("btn_ready"), c.clock);
        stage.scene()->removeAllChildren();
    }
}

TEST_F(DJTRestore, AnUnknownPhaseWaitsForReady) {
    Build();
    srv::StatusPlay s;
    // The record itself is accepted, as Restore returns true; an unknown phase is not a reason to
    // refuse it. The scene falls back to phase 1 with game status 0, even though the snapshot came
    // with status 102.
    s.phase = 7;
    s.counts = {27, 27, 27, 27};
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), 1);
    EXPECT_EQ(scene->GetGameStatus(), 0);
}

// In phase 4 the hand is put back whole, with 36 cards at a table of six and 0x4F in first
// position. The play buttons stay hidden, since nobody has a turn yet.
TEST_F(DJTRestore, ADealingTableGetsItsHandBack) {
    Build(6);
    srv::StatusPlay s;
    s.phase = 4;
    s.hand = FullHand({0x4F});
    s.counts = Bytes(6, 36);
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), 4);
    EXPECT_EQ(scene->Hand()->Count(), 36);
    EXPECT_EQ(Row()[0], 0x4F);
    EXPECT_FALSE(Shown("Btns_CardShot"));
}

// Restores the middle of a round in one step and then checks what each field of the snapshot
// becomes on the table. The own chair is 0, so seat and chair numbers are the same here.
TEST_F(DJTRestore, APlayingTableShowsTurnPlayPassesFinishersAndCancelsOwnTrustee) {
    Build();
    srv::StatusPlay s;
    s.secondsLeft = 9;
    s.hand = FullHand({0x0A, 0x1A});
    s.counts = {27, 20, 0, 10};
    s.current = 0;
    s.lastChair = 3; // the chair before the current one: the two after it passed
    s.lastType = 2;
    s.lastCards = {0x08, 0x18};
    s.turnPoints = 15;
    s.finisher[0] = 2;
    // The points of chair 2 feed the score board of the first finisher: 40 puts the tens digit "4"
    // into num_firstscore1.
    s.points[2] = 40;
    s.scoreCards[2][0] = 2;
    s.trustee[0] = true;
    s.trustee[1] = true;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), 5);
    EXPECT_EQ(scene->GetCurrentChair(), 0);
    EXPECT_EQ(TextOf("num_turnScore"), "15");
    EXPECT_EQ(CardsOn(Find("OutCards3")), 2u);
    EXPECT_TRUE(Visible(Player(1, "icon_pass")));
    EXPECT_FALSE(Visible(Player(2, "icon_pass"))); // it holds no cards
    EXPECT_EQ(Picture(Player(2, "hint_order")), "Game/ZivIzed_DJT/hint_rank1.png");
    EXPECT_TRUE(Shown("board_firstscore"));
    EXPECT_EQ(TextOf("num_firstscore1"), "4");
    EXPECT_TRUE(Visible(Player(1, "board_trustee")));
    // The snapshot says the own chair is in trustee mode, and the scene answers with exactly one
    // message 30 whose single byte is 0. Chair 1 is in the same mode, but only its sign is shown.
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0].data, Bytes({0}));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // Passing is possible because chair 3's pair lies on the table and there is something to beat.
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_OUTCARD);
    // The turn clock goes on with the seconds from the snapshot instead of starting at its full
    // length.
    EXPECT_EQ(scene->GetClockLeft(), 9);
    EXPECT_EQ(TextOf(Player(3, "num_cardleft")), "10");
    EXPECT_FALSE(Visible(Player(2, "cardback")));
    // The restored turn plays on: a raised pair of tens beats the eights.
    TapCard(0x0A);
    // One tap raises both tens, and the verdict 2 is the same type number as the pair set in
    // lastType.
    EXPECT_EQ(scene->VerdictOutCard(), 2);
}

// The turn runs down the chair numbers, so from chair 2 to chair 3 it goes past 1, 0, 5 and 4.
// Four chairs passed, but only the two nearest to the current one, 4 and 5, are marked.
TEST_F(DJTRestore, SixPlayersMarkAtMostTwoPasses) {
    Build(6);
    srv::StatusPlay s;
    s.hand = FullHand({});
    s.counts = Bytes(6, 30);
    s.current = 3;
    s.lastChair = 2;
    s.lastCards = {0x05};
    s.lastType = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    int passes = 0;
    for (int v = 0; v < 6; ++v)
        if (Visible(Player(v, "icon_pass"))) ++passes;
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(Visible(Player(4, "icon_pass")));
    EXPECT_TRUE(Visible(Player(5, "icon_pass")));
}

// The pass marks count back from the chair whose turn it is, whoever the own chair is: the chairs
// between the play on the table and the current chair passed, and the table's own chair never did.
TEST_F(DJTRestore, PassMarksFollowTheCurrentChairNotTheOwnOne) {
    // passed lists the chairs that must show a mark; the others must show none. With own chair 0
    // the chair number can be used directly as the seat number.
    struct Case {
        int32_t current;
        int32_t last;
        std::vector<int> passed;
    };
    // The turn runs down the numbers and wraps from 0 to 3. A play by chair 1 with chair 3 to move
    // leaves only 0 in between, and a play by chair 0 with chair 1 to move leaves 3 and 2. When
    // the current chair follows the play directly, as 1 follows 2, nobody has passed.
    for (const Case& c : {Case{3, 1, {0}}, Case{1, 2, {}}, Case{0, 2, {1}}, Case{2, 3, {}}, Case{1, 0, {2, 3}}}) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << ", table play of " << c.last);
        Build();
        srv::StatusPlay s;
        s.hand = FullHand({});
        s.counts = {27, 20, 20, 20};
        s.current = c.current;
        s.lastChair = c.last;
        s.lastCards = {0x05};
        s.lastType = 1;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        for (int chair = 0; chair < 4; ++chair)
            EXPECT_EQ(Visible(Player(chair, "icon_pass")),
                      std::find(c.passed.begin(), c.passed.end(), chair) != c.passed.end())
                << "chair " << chair;
        stage.scene()->removeAllChildren();
    }
}

// The own count is 0, so the scene shows the cards of chair 2, the partner across the table. Its
// count of 3 agrees with the three friend cards.
TEST_F(DJTRestore, AnEmptyOwnHandOfFourShowsThePartner) {
    Build();
    srv::StatusPlay s;
    s.counts = {0, 5, 3, 5};
    s.current = 1;
    s.friendCards = {0x05, 0x15, 0x0D};
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetFriendCount(), 3);
    EXPECT_EQ(CardsOn(Find("FriendCards")), 3u);
    // The partner's plays leave the display.
    ASSERT_TRUE(Feed(105, srv::outCard(2, 3, 15, 0, 0, 2, {0x05, 0x15})));
    EXPECT_EQ(scene->GetFriendCount(), 1);
    EXPECT_EQ(CardsOn(Find("FriendCards")), 1u);
}

// The link drops on my turn, over chair 3's play, two pass marks and a raised card; the table comes
// back with my hand played out and chair 1 to lead: none of the old hand, rows or buttons stay.
TEST_F(DJTRestore, ASnapshotOverMyTurnShowsOnlyWhatItSays) {
    Build();
    BeginPlay({0x0A, 0x1A}, 3);
    ASSERT_TRUE(Feed(105, srv::outCard(3, 2, 15, 0, 0, 1, {0x05})));
    // The turn goes from chair 3 to 2, then 1, then the own chair 0, which leaves two pass marks
    // and the play buttons showing.
    ASSERT_TRUE(Feed(106, srv::passCard(false, 0, 1, 2, 15)));
    ASSERT_TRUE(Feed(106, srv::passCard(false, 0, 0, 1, 15)));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    TapCard(0x0A);
    ASSERT_FALSE(Raised().empty());
    // Forgets what was sent during play, so that the last check covers only the time after the
    // snapshot.
    frame.sent.clear();

    srv::StatusPlay s;
    s.counts = {0, 5, 3, 5};
    s.current = 1;
    s.friendCards = {0x05, 0x15, 0x0D};
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->Hand()->Count(), 0);
    // Checks the nodes as well as the count, because a card node left in the panel would still be
    // seen by the player.
    EXPECT_EQ(scene->Hand()->Panel()->getChildrenCount(), 0u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(CardsOn(Find(("OutCards" + std::to_string(v)).c_str())), 0u) << v;
        EXPECT_FALSE(Visible(Player(v, "icon_pass"))) << v;
    }
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(CardsOn(Find("FriendCards")), 3u);
    // Long enough for a leftover turn clock to run out and play or pass for the player; nothing
    // may be sent.
    stage.advance(30.0);
    ExpectNothingSent();
}

// A snapshot while the deal runs ends it with its deck, and a free one over a hand leaves a free table
// whose ready clock runs; the next deal's cards still fly to their seats.
TEST_F(DJTRestore, ASnapshotEndsTheDealAndAFreeOneTheHand) {
    Build();
    ASSERT_TRUE(Feed(101, srv::drawCard({0, 1, 2, 3, 4, 5}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, 0)));
    stage.advance(2.1);
    std::vector<Bytes> hands(4);
    hands[0] = FullHand({});
    ASSERT_TRUE(Feed(102, srv::dispatchCard(0x21, 10, 1, 0, hands, Bytes(4, 27))));
    // Half a second into the deal, cards are still on their way when the snapshot arrives.
    stage.advance(0.5);
    srv::StatusPlay s;
    s.hand = FullHand({});
    // Cut to 12 to agree with counts[0], and different from the 27 being dealt, so cards arriving
    // late from the old deal would be noticed.
    s.hand.resize(12);
    s.counts = {12, 27, 27, 27};
    s.current = 2;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    // Gives the interrupted deal time to finish if any of its steps were still pending; the hand
    // must still hold 12 cards afterwards.
    stage.advance(30.0);
    EXPECT_EQ(scene->Hand()->Count(), 12);
    EXPECT_EQ(CardsOn(Find("board_dispatch")), 0u);
    ExpectNothingSent();

    ASSERT_TRUE(Restore(0, {}));
    EXPECT_EQ(scene->Hand()->Count(), 0);
    EXPECT_FALSE(Shown("Btns_CardSort"));
    EXPECT_FALSE(Shown("nodeTurnScore"));
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_READY);

    Deal(FullHand({}));
    gx::Node* deck = Find("board_dispatch");
    for (int v = 0; v < 4; ++v)
        EXPECT_NE(deck->getChildByName("toPos" + std::to_string(v)), nullptr) << v;
}

// The looker's snapshot says it is chair 0's turn and that chair 0 is in trustee mode, yet neither
// the buttons nor the trustee panel appear and no cancel is sent.
TEST_F(DJTRestore, ALookerSeesBacksAndHasNoControls) {
    Build();
    frame.lookon = true;
    srv::StatusPlay s;
    s.hand = FullHand({});
    s.counts = {27, 27, 27, 27};
    s.current = 0;
    s.trustee[0] = true;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s), true));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    EXPECT_FALSE(Shown("Panel_Trustee"));
    EXPECT_TRUE(Sent(30).empty());
    ASSERT_EQ(scene->Hand()->Panel()->getChildrenCount(), 27u);
    // A card data of 0 means the node does not carry the real card, so the looker sees only a
    // back.
    for (gx::Node* c : scene->Hand()->Panel()->getChildren())
        EXPECT_EQ(dynamic_cast<WLDJTPoker*>(c)->getCardData(), 0);
    gx::Node* back = scene->Hand()->Panel()->getChildren().front();
    // The point is taken a little inside the first card and turned into world coordinates. The
    // card must stay at height 0, where a player's tap would raise it.
    gxtest::tap(scene->Hand()->Panel()->convertToWorldSpace(back->getPosition() + gx::Vec2(8.f, 100.f)));
    stage.advance(0.2);
    EXPECT_EQ(back->getPositionY(), 0.f);
    // Once looking at the hand is allowed, the cards get their real data without another snapshot.
    scene->updateLookonState(true);
    EXPECT_EQ(dynamic_cast<WLDJTPoker*>(scene->Hand()->CardAt(0))->getCardData() != 0, true);
}

} // namespace
} // namespace djttest

namespace djttest {
namespace {

// Needs no helpers of its own; the separate name only groups the friend room tests.
class DJTFriendRoom : public DJTTable {};

// The model has ten numbers but just the first two are sent, as 32-bit values with the low byte
// first: 8 and 1 become 8 bytes. Outside a friend room the same call sends nothing.
TEST_F(DJTFriendRoom, TheRuleGoesToTheServerOnlyInAFriendRoom) {
    const uint32_t model[10] = {8, 1};
    Build();
    scene->EventCreateFriendRoomSuccess(model);
    EXPECT_TRUE(Sent(200).empty());
    Build(4, 0, US_PLAYING, SERVER_RULE_FRIEND);
    scene->EventCreateFriendRoomSuccess(model);
    ASSERT_EQ(Sent(200).size(), 1u);
    EXPECT_EQ(Sent(200)[0].data, Bytes({8, 0, 0, 0, 1, 0, 0, 0}));
}

// The number shown is the current game, one more than those played, but never above the total: 2
// of 8 shows "3" and 8 of 8 stays at "8". A total of -1 means no limit; the number then goes into
// the second field, so 4 played shows "5", and the dividing sign is hidden.
TEST_F(DJTFriendRoom, TheBoardCountsGamesWithAndWithoutALimit) {
    Build(4, 0, US_PLAYING, SERVER_RULE_FRIEND);
    struct Case {
        int32_t played, total;
        const char* cur;  // "numRoundCur", null when hidden
        const char* cur2; // "numRoundCur2", null when hidden
        bool board;
    };
    for (const Case& c : {Case{8, 8, "8", nullptr, true}, Case{2, 8, "3", nullptr, true},
                          Case{4, -1, nullptr, "5", true}, Case{0, 16, "1", nullptr, false}}) {
        SCOPED_TRACE(c.played);
        // Hidden before each case, so a visible board can only come from the update. With no game
        // played yet the update leaves it hidden, though the numbers are already filled in.
        Find("board_privateinfo")->setVisible(false);
        CMD_GF_CustomRuleResult r = {};
        r.nPlayedRounds = c.played;
        r.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&r);
        EXPECT_EQ(Visible(Find("numRoundCur")), c.cur != nullptr);
        if (c.cur) {
            EXPECT_EQ(TextOf("numRoundCur"), c.cur);
            EXPECT_EQ(TextOf("numRoundTotal"), std::to_string(c.total));
        }
        EXPECT_EQ(Visible(Find("numRoundCur2")), c.cur2 != nullptr);
        if (c.cur2) {
            EXPECT_EQ(TextOf("numRoundCur2"), c.cur2);
        }
        EXPECT_EQ(Visible(Find("symbolDivide")), c.total != -1);
        EXPECT_EQ(Visible(Find("wordRound2")), c.total == -1);
        EXPECT_EQ(Shown("board_privateinfo"), c.board);
    }
    // The draw shows the board; a user leaving hides it and starts the counts again.
    ASSERT_TRUE(Feed(101, srv::drawCard({0, 1, 2, 3}, {1, 2, 3, 4}, 0)));
    EXPECT_TRUE(Shown("board_privateinfo"));
    // The leave puts the current game back to "1", so counts of the old group do not carry over to
    // the next.
    scene->EventUserLeave(2);
    EXPECT_FALSE(Shown("board_privateinfo"));
    EXPECT_EQ(TextOf("numRoundCur"), "1");
}

} // namespace
} // namespace djttest
