// The result panel and its buttons, the scene state on entry and reconnection, the friend room, and a
// whole hand from the deal to the next game.
#include <gtest/gtest.h>

#include "tests/games/climbing_liangbang_table/liangbang_table.h"

namespace lbtest {
namespace {

using Result = LiangBangTable;
using SceneState = LiangBangTable;

// Passed to Build as the rule, this bit makes the table a friend room. The other tests leave the
// rule at 0.
constexpr uint32_t kFriend = 0x08000000;

// Builds a result in which chairs 0 and 2 share one total and chairs 1 and 3 get its negative, as
// partners sit two chairs apart. The points give the teams 60 + 45 = 105 and 30 + 65 = 95. The
// order array lists chairs by finishing place, not places by chair: {2, 0, 3, 1} means that chair
// 2 finished first, chair 0 second, chair 3 third and chair 1 last.
srv::Balance Totals(int64_t own, int32_t kind) {
    srv::Balance b;
    b.kind = kind;
    b.baseScore = 20;
    b.points[0] = 60;
    b.points[2] = 45;
    b.points[1] = 30;
    b.points[3] = 65;
    b.total[0] = own;
    b.total[2] = own;
    b.total[1] = -own;
    b.total[3] = -own;
    b.bonus[0] = 3;
    b.order[0] = 2;
    b.order[1] = 0;
    b.order[2] = 3;
    b.order[3] = 1;
    return b;
}

// The sign of the own total picks the sound and the word picture, and result kind 1 switches a win
// or loss to its free-play word. The kind also picks the type picture: 1 gives type0, 2 gives
// type2 and 3 gives type1. A total of 0 plays neither sound and uses the win set for kind 2, while
// kind 7 has no picture and hides the icon.
TEST_F(Result, OwnTotalChoosesTheAnimationAndSound) {
    const struct {
        int64_t own;
        int32_t kind;
        const char* sound;
        const char* word;
        const char* typePicture;
    } cases[] = {
        {40, 2, "Common/gamewin.mp3", "word_win.png", "win_type2.png"},
        {40, 1, "Common/gamewin.mp3", "word_winFreePlay.png", "win_type0.png"},
        {-40, 3, "Common/gamefail.mp3", "word_lose.png", "lose_type1.png"},
        {-40, 1, "Common/gamefail.mp3", "word_loseFreePlay.png", "lose_type0.png"},
        {0, 2, nullptr, "word_nowin.png", "win_type2.png"},
        {0, 7, nullptr, "word_nowin.png", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " kind " + std::to_string(c.kind));
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
        // The deal and the first lead may play sounds of their own; clearing here leaves only
        // those of the result to be counted.
        ClearSounds();
        ASSERT_TRUE(Feed(109, srv::balance(Totals(c.own, c.kind))));
        EXPECT_EQ(scene->GetPhase(), 4);
        EXPECT_EQ(scene->GetGameStatus(), 0);
        const std::string f = scene->Folder();
        // Both sounds are checked in every case, so a zero total must prove that neither was
        // played. The null test comes first because a std::string cannot be built from a null
        // pointer.
        EXPECT_EQ(Played(f + "Common/gamewin.mp3"), c.sound && std::string(c.sound) == "Common/gamewin.mp3");
        EXPECT_EQ(Played(f + "Common/gamefail.mp3"),
                  c.sound && std::string(c.sound) == "Common/gamefail.mp3");
        gx::Node* r1 = Find("Panel_Result1");
        // The word picture is a child node whose name is its file name, so finding it by name
        // shows which one was chosen.
        EXPECT_NE(r1->getChildByName(c.word), nullptr);
        EXPECT_TRUE(Shown("Panel_Result1"));
        gx::Node* type = Find("Panel_Result2", "icon_restype");
        EXPECT_EQ(Visible(type), c.typePicture != nullptr);
        if (c.typePicture) {
            EXPECT_EQ(Picture(type), f + c.typePicture);
        }
        // Finishing places on the table: chair 0 (view 0) finished second.
        EXPECT_EQ(Picture(Find("Panel_Result1", "order_nocard0")), f + "hint_rank2.png");
        // The result comes in two steps: the word panel shows at once, and after its animation the
        // board replaces it. By then the frame has been told once that the game ended.
        stage.advance(1.6);
        EXPECT_FALSE(Shown("Panel_Result1"));
        EXPECT_TRUE(Shown("Panel_Result2"));
        EXPECT_EQ(frame.gameEnds, 1);
        // The frame's counter is not reset by Build, so it is cleared for the next case.
        frame.gameEnds = 0;
    }
}

// Seen from chair 1, the own team is chairs 1 and 3. This checks that board seats, team sums and
// finishing icons follow the own chair and not the chair numbers.
TEST_F(Result, NormalBoardSeatsTheTeams) {
    Build(1);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    srv::Balance b = Totals(0, 2);
    // Chair 3 is the partner and sits at player1, so the bankrupt icon is expected there and not
    // at player3.
    b.bankrupt[3] = 1;
    b.total[1] = 123;
    ASSERT_TRUE(Feed(109, srv::balance(b)));
    gx::Node* board = Find("Panel_Result2", "boardBalanceNormal");
    ASSERT_TRUE(Visible(board));
    EXPECT_FALSE(Shown("Panel_Result2", "boardBalanceFreePlay"));
    // player0 the own chair 1, player1 its partner 3, then chairs 2 and 0.
    const char* nicks[4] = {"player1", "player3", "player2", "player0"};
    for (int i = 0; i < 4; ++i) {
        gx::Node* p = TLSeekNodeByName(board, ("player" + std::to_string(i)).c_str());
        EXPECT_EQ(TextOf(TLSeekNodeByName(p, "text_nick")), nicks[i]);
    }
    gx::Node* own = TLSeekNodeByName(board, "player0");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_total")), "123");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_score")), "30");
    auto* nick = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(own, "text_nick"));
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->getTextColor(), gx::Color4B(255, 0, 0, 255));
    // Chair 1 is the last entry of the order array, which makes it fourth.
    EXPECT_EQ(Picture(TLSeekNodeByName(own, "img_order")), "Game/RerUdo_LiangBang/icon_order4.png");
    EXPECT_TRUE(Visible(TLSeekNodeByName(TLSeekNodeByName(board, "player1"), "icon_bankrupt")));
    EXPECT_TRUE(Shown("Panel_Result2", "hint_bankrupt"));
    EXPECT_EQ(TextOf("Panel_Result2", "num_oursscore"), "95");    // 30 + 65
    EXPECT_EQ(TextOf("Panel_Result2", "num_othersscore"), "105"); // 45 + 60
    EXPECT_EQ(TextOf("Panel_Result2", "num_basescore"), "20");
    EXPECT_TRUE(Shown("Panel_Result2", "num_basescore"));

    // Team sums of the largest points do not overflow.
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    // Twice INT32_MAX is 4294967294, more than a signed 32-bit sum can hold, so the team's points
    // have to be added in a wider type.
    b.points[1] = INT32_MAX;
    b.points[3] = INT32_MAX;
    ASSERT_TRUE(Feed(109, srv::balance(b)));
    EXPECT_EQ(TextOf("Panel_Result2", "num_oursscore"), "4294967294");
}

// A seat whose chair has lost its user shows no face: neither the one an earlier result put in the
// seat nor the one left in it from before the table was reset.
TEST_F(Result, ASeatWhoseChairHasNoUserShowsNoFace) {
    // Chair 2 is the partner of chair 0. The normal board puts the partner at seat 1, while the
    // free-play board has chair 2 at seat 2, so the seat to check depends on the kind.
    const struct {
        int32_t kind;
        bool continued; // the player continued between the two results
        const char* board;
        int seat; // the seat of chair 2, seen from the own chair 0
    } cases[] = {
        {2, false, "boardBalanceNormal", 1},
        {2, true, "boardBalanceNormal", 1},
        {1, true, "boardBalanceFreePlay", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.continued);
        Build(0);
        ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
        ASSERT_TRUE(Feed(109, srv::balance(Totals(10, c.kind))));
        // The board is looked up once and used again after the continue, so its nodes have to
        // outlive the table's reset.
        gx::Node* board = Find("Panel_Result2", c.board);
        // Every seat holds children with the same names, so the search starts inside the seat's
        // own node; from the board it could find another seat's child.
        auto item = [&](int seat, const char* name) {
            return TLSeekNodeByName(TLSeekNodeByName(board, ("player" + std::to_string(seat)).c_str()), name);
        };
        // The face has to be visible first, or its absence after the second result would prove
        // nothing.
        EXPECT_TRUE(Visible(item(c.seat, "img_head")));
        // Continuing resets the table and deals again before the second result. Without it, the
        // second result is written straight over the first.
        if (c.continued) {
            stage.advance(1.6);
            Tap("Panel_Result2", "btn_continue");
            ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
        }
        // The user is taken out of the room map before the scene hears of the leave, so the second
        // result finds no user for chair 2 and has to clear the seat's name and face.
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
        scene->EventUserLeave(2);
        ASSERT_TRUE(Feed(109, srv::balance(Totals(10, c.kind))));
        EXPECT_EQ(TextOf(item(c.seat, "text_nick")), "");
        EXPECT_FALSE(Visible(item(c.seat, "img_head")));
        for (int s = 0; s < 4; ++s)
            if (s != c.seat) {
                EXPECT_TRUE(Visible(item(s, "img_head"))) << s;
            }
    }
}

// The record gives chair 0 60 points, but the free-play board must show 0 for them, while the
// total of 50 and the bonus of 3 come through unchanged.
TEST_F(Result, FreePlayBoardKeepsItsPointsAtZero) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ClearSounds();
    ASSERT_TRUE(Feed(109, srv::balance(Totals(50, 1))));
    gx::Node* board = Find("Panel_Result2", "boardBalanceFreePlay");
    ASSERT_TRUE(Visible(board));
    EXPECT_FALSE(Shown("Panel_Result2", "boardBalanceNormal"));
    // The voice is matched by the start of its file name, so any variant will do, but exactly one
    // has to play.
    EXPECT_EQ(CountPrefix("Game/RerUdo_LiangBang/Female/freeplay_"), 1);
    gx::Node* own = TLSeekNodeByName(board, "player0");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_score")), "0");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_total")), "50");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_bonus")), "3");
}

// One table goes through three rounds, each ended by a different button, and a fresh table then
// lets the clock run out. The wait of 1.6 seconds before each tap gives the board time to replace
// the word panel.
TEST_F(Result, ButtonsAndTheResultClock) {
    // Continue: the table resets and the own user is ready again.
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ASSERT_TRUE(Feed(109, srv::balance(Totals(10, 2))));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetPhase(), 0);
    // Continuing must leave nothing of the old game: the hand is gone, the phase is back at 0 and
    // the clock has stopped, so it cannot take the player from the table later.
    EXPECT_EQ(scene->Hand().Count(), 0);
    EXPECT_FALSE(scene->ResultClockRunning());

    // Change table: any seat at another table, the other seats emptied.
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ASSERT_TRUE(Feed(109, srv::balance(Totals(10, 2))));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_changetable");
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    EXPECT_EQ(frame.sitDowns[0], (std::pair<uint16_t, uint16_t>{0xFFFF, 0xFFFF}));
    // Only the other players are removed from view; the own user stays in seat 0 while waiting for
    // the new table.
    EXPECT_FALSE(Visible(Player(1, "nick")));
    EXPECT_TRUE(Visible(Player(0, "nick")));

    // Leave.
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ASSERT_TRUE(Feed(109, srv::balance(Totals(10, 2))));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_quit");
    EXPECT_EQ(frame.exits.size(), 1u);

    // The result clock counts down and leaves the table.
    frame.exits.clear();
    Build(0);
    // The third value is the result time, cut to 3 seconds to keep the wait short.
    ASSERT_TRUE(Feed(110, srv::modeConfig(15, 15, 3)));
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ASSERT_TRUE(Feed(109, srv::balance(Totals(10, 2))));
    EXPECT_TRUE(scene->ResultClockRunning());
    // The clock still shows its full 3 after 1.05 seconds, so the count does not begin when the
    // record arrives. Another 3 seconds are enough to end it, and the table must be left exactly
    // once.
    stage.advance(1.05);
    EXPECT_EQ(TextOf("Panel_Result2", "count_down"), "3");
    stage.advance(3.0);
    EXPECT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(scene->ResultClockRunning());
}

// A friend room offers sharing in place of changing the table, shows room scores in place of the
// base score and never starts the result clock here, although the mode record gives it 15 seconds.
TEST_F(Result, FriendRoomShowsRoomScoresWithoutAClock) {
    Build(0, US_PLAYING, {}, kFriend);
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_TRUE(Shown("Panel_Result2", "btn_share"));
    EXPECT_FALSE(Visible(Find("Panel_Result2", "btn_changetable")));
    ASSERT_TRUE(Feed(110, srv::modeConfig(15, 25, 15)));
    EXPECT_EQ(TextOf("board_privateinfo", "numTimeOutCard"), "25");
    ASSERT_TRUE(Feed(101, srv::swapRoomScore({5, -6, 7, 0})));
    EXPECT_EQ(scene->GetRoomScore(1), -6);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    EXPECT_TRUE(Shown("board_privateinfo"));
    srv::Balance b = Totals(10, 2);
    // These scores replace the ones from the earlier score record: chair 0 goes from 5 to 12 and
    // is shown with a plus sign.
    b.roomScore[0] = 12;
    b.roomScore[1] = -12;
    ASSERT_TRUE(Feed(109, srv::balance(b)));
    EXPECT_FALSE(scene->ResultClockRunning());
    EXPECT_FALSE(Shown("Panel_Result2", "num_basescore"));
    EXPECT_EQ(TextOf(Player(0, "num_coin")), "+12");
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "-12");

    // The rule goes to the server once the room exists.
    const uint32_t model[10] = {8, 1};
    scene->EventCreateFriendRoomSuccess(model);
    // Only the first two words of the model are sent, each as four bytes with the lowest first, so
    // 8 and 1 make the eight bytes below.
    ASSERT_EQ(Sent(200).size(), 1u);
    EXPECT_EQ(Sent(200)[0].data, (Bytes{8, 0, 0, 0, 1, 0, 0, 0}));

    // Rounds: no limit shows only the current round.
    CMD_GF_CustomRuleResult rule = {};
    // Two rounds played means that the third is under way, hence the 3. With the total at 2
    // further down, the same count shows 2, so the current round does not run past the total.
    rule.nPlayedRounds = 2;
    rule.nTotalRounds = -1;
    scene->UpdateFriendRoomCustomRule(&rule);
    EXPECT_EQ(TextOf("board_privateinfo", "numRoundCur2"), "3");
    EXPECT_TRUE(Shown("board_privateinfo", "wordRound2"));
    EXPECT_FALSE(Shown("board_privateinfo", "numRoundTotal"));
    rule.nTotalRounds = 2;
    scene->UpdateFriendRoomCustomRule(&rule);
    EXPECT_EQ(TextOf("board_privateinfo", "numRoundCur"), "2");
    EXPECT_EQ(TextOf("board_privateinfo", "numRoundTotal"), "2");
    EXPECT_FALSE(Shown("board_privateinfo", "numRoundCur2"));

    // Outside a friend room nothing is sent.
    Build(0);
    scene->EventCreateFriendRoomSuccess(model);
    // The recorded requests survive the new Build, so a count still at 1 means that the second
    // call sent nothing.
    EXPECT_EQ(Sent(200).size(), 1u);
}

// Returning in mid-game must rebuild from one record what a player would have seen build up: hand,
// turn, pass marks, scores, trustee signs, buttons and clock. The own chair is 0, so each view
// number equals its chair.
TEST_F(SceneState, PlayingStateRestoresTheTable) {
    Build(0);
    srv::StatusPlay s;
    s.hand = Hand27({});
    s.counts[0] = 27;
    s.counts[1] = 10;
    // A count of 0 means that chair 2 has played out. With it also named as first, its card back
    // is hidden and the first-place mark shows.
    s.counts[2] = 0;
    s.counts[3] = 5;
    s.current = 0;
    s.turnChair = 2; // the maker two seats after the current chair: chair 1 between them passed
    s.turnCards = {0x15, 0x05};
    s.turnScore = 10;
    s.first = 2;
    s.points[3] = 35;
    s.won[3][0] = 1;
    s.trustee[1] = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), 3);
    EXPECT_EQ(scene->GetHandCount(), 27);
    EXPECT_EQ(scene->Hand().Count(), 27);
    EXPECT_EQ(scene->GetTurnCount(), 2);
    EXPECT_EQ(TextOf("num_turnScore"), "10");
    EXPECT_EQ(RowSize("OutCards%d", 2), 2u);
    EXPECT_TRUE(Visible(Player(1, "icon_pass")));
    EXPECT_FALSE(Visible(Player(3, "icon_pass")));
    EXPECT_FALSE(Visible(Player(2, "icon_pass")));
    EXPECT_TRUE(Visible(Player(1, "board_trustee")));
    EXPECT_EQ(TextOf(Player(3, "score_get")), "35");
    EXPECT_EQ(TextOf(Player(1, "num_cardleft")), "10");
    EXPECT_FALSE(Visible(Player(2, "cardback")));
    EXPECT_EQ(Picture(Player(2, "hint_order")), "Game/RerUdo_LiangBang/hint_rank1.png");
    EXPECT_TRUE(Shown("board_firstscore"));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // Passing is allowed because another chair's play lies on the table; playing has to wait until
    // cards are raised.
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_TRUE(scene->OutClockRunning());
    EXPECT_GT(scene->GetHints().resultCount, 0);
    // Only chair 1 is in trustee mode, so no cancel request goes out for the own chair.
    EXPECT_TRUE(Sent(30).empty());
    // A tap raises a pair above the fives and the play goes out.
    TapCard(0x1C);
    EXPECT_TRUE(Enabled("btn_out"));
}

// Play moves from a chair to (chair + 3) % 4. Whoever sits between the maker of the turn and the
// current chair must have passed: with maker 0 and current chair 1 the turn went 0, 3, 2, 1, so 3
// and 2 are marked. With maker 1 and current chair 0 nobody sits between them.
TEST_F(SceneState, PassMarksFollowTheMakerOfTheTurn) {
    const struct {
        int32_t current, maker;
        std::vector<int> marked; // views (own chair 0)
    } cases[] = {
        {0, 3, {2, 1}}, // the maker just after the current chair: both chairs between passed
        {0, 2, {1}},
        {0, 1, {}},
        {1, 0, {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maker);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        srv::StatusPlay s;
        s.hand = Hand27({});
        s.current = c.current;
        s.turnChair = c.maker;
        s.turnCards = {0x05};
        ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
        // All four views are compared, so a mark too many fails just as a missing one does.
        for (int v = 0; v < 4; ++v) {
            const bool want = std::find(c.marked.begin(), c.marked.end(), v) != c.marked.end();
            EXPECT_EQ(Visible(Player(v, "icon_pass")), want) << v;
        }
    }
}

// Each block builds a new table, so nothing restored by one can satisfy the checks of the next.
TEST_F(SceneState, EveryStatusAndPhase) {
    // Free and ready: no clock, no button.
    Build(0, US_READY);
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_FALSE(scene->ReadyClockRunning());
    // Playing status in the waiting phase: ready phase, free table.
    Build(0);
    srv::StatusPlay s;
    s.phase = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), 1);
    EXPECT_EQ(scene->GetGameStatus(), 0);
    // Dealing: the hand is shown, nothing of the turn.
    Build(0);
    // The same record is used again with a later phase and a hand; the phase alone decides that
    // the turn's buttons and score stay hidden.
    s.phase = 2;
    s.hand = Hand27({});
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetPhase(), 2);
    EXPECT_EQ(scene->Hand().Count(), 27);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("nodeTurnScore"));
    // An unknown status changes nothing; a short record is refused.
    Build(0);
    EXPECT_TRUE(Restore(50, {}));
    // One byte is cut from a record that was just accepted, so only its size can be at fault. The
    // empty hand below shows that nothing of it was applied.
    Bytes shortRecord = srv::statusPlay(s);
    shortRecord.pop_back();
    EXPECT_FALSE(Restore(102, shortRecord));
    EXPECT_EQ(scene->Hand().Count(), 0);
    // With the own hand empty the partner's cards are shown.
    Build(0);
    srv::StatusPlay done;
    done.counts[0] = 0;
    done.current = 1;
    done.friendCards = {0x05, 0x4E};
    ASSERT_TRUE(Restore(102, srv::statusPlay(done)));
    // This name has no view number in it, so the 0 passed along has no effect.
    EXPECT_EQ(RowSize("FriendCards", 0), 2u);
    EXPECT_EQ(scene->GetFriendCount(), 2);
}

// A player who returns in trustee mode gets it switched off by a request with the single byte 0. A
// looker sees the same record but must send nothing on behalf of the player.
TEST_F(SceneState, TrusteeOnReturnIsCancelledButNotForLookers) {
    Build(0);
    srv::StatusPlay s;
    s.hand = Hand27({});
    s.trustee[0] = 1;
    s.current = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0].data, (Bytes{0}));

    Build(0);
    frame.lookon = true;
    s.current = 0;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s), true));
    // The one request is still that of the first table; a second would mean that the looker had
    // sent a cancel.
    EXPECT_EQ(Sent(30).size(), 1u);
    EXPECT_FALSE(Shown("Panel_Trustee"));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    // A looker without permission sees backs; touches are refused.
    EXPECT_EQ(Find("HandCards")->getChildrenCount(), 27u);
    // A face-up card node carries the card byte as its tag. Finding none for a card of the hand
    // shows that the 27 nodes do not reveal it, and the permission below makes the tag appear.
    EXPECT_EQ(Find("HandCards")->getChildByTag(s.hand[0]), nullptr);
    scene->updateLookonState(true);
    EXPECT_NE(Find("HandCards")->getChildByTag(s.hand[0]), nullptr);
    TapCard(s.hand[0]);
    EXPECT_TRUE(Raised().empty());
    frame.lookon = false;
}

// A whole hand through the recording frame: the deal, every play of the own chair through its buttons,
// the partner's cards, the left cards, the result, and continue into the next game.
TEST_F(Result, WholeHandFromDealToTheNextGame) {
    Build(0);
    ASSERT_TRUE(Feed(110, srv::modeConfig(15, 15, 15)));
    ASSERT_TRUE(Restore(0, {}));
    Tap("btn_ready");
    ASSERT_EQ(frame.readies, 1);
    // Every chair is reported ready by the server side, the own one included, before the deal
    // arrives.
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserReady(c, true);
    ASSERT_NO_FATAL_FAILURE(Deal(Hand27({})));
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    // The own chair leads every turn with its first hint; the others pass.
    int turns = 0;
    // The limit of 30 keeps a hand that never shrinks from looping forever; 27 cards need at most
    // 27 plays. The counter has already gone up inside the body, so it equals the number of plays
    // that should have been sent by then.
    while (scene->GetHandCount() > 0 && turns++ < 30) {
        ASSERT_TRUE(Shown("Btns_CardShot")) << turns;
        Tap("btn_hint");
        Tap("btn_out");
        ASSERT_EQ(Sent(10).size(), static_cast<size_t>(turns));
        const Bytes sent = Sent(10).back().data;
        // The request starts with its count byte, which is dropped here because the record builder
        // takes the cards alone.
        const Bytes cards(sent.begin() + 1, sent.end());
        // The hand is still at its old size, as it shrinks only when the server's record of the
        // play comes back. A play as large as the hand is thus the last one, and it is reported
        // with rank 1.
        const bool last = cards.size() == scene->GetHandCount();
        ASSERT_TRUE(Feed(103, srv::outCard(0, last ? 3 : 3, 15, last ? 1 : 0, 0, cards)));
        if (last) break;
        // The passes follow the order of play, 3, 2 and then 1. The last one opens a new turn and
        // names chair 0, so the own chair leads again and may play anything.
        ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 2, 3, 15)));
        ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 1, 2, 15)));
        ASSERT_TRUE(Feed(104, srv::passCard(true, 0, 0, 1, 15)));
    }
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(scene->GetFirstFinisher(), 0);
    ASSERT_TRUE(Feed(107, srv::friedCards({0x05, 0x15})));
    Bytes left[4] = {{}, {0x4F}, {0x05, 0x15}, {0x06}};
    ASSERT_TRUE(Feed(108, srv::leftCards(left, {false, false, false, false})));
    EXPECT_EQ(RowSize("LeftCards%d", 2), 2u);
    ASSERT_TRUE(Feed(109, srv::balance(Totals(30, 3))));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 2);
    EXPECT_EQ(scene->GetPhase(), 0);
    // The left cards shown before the result must be cleared by the continue, or they would lie on
    // the table in the next game.
    EXPECT_EQ(RowSize("LeftCards%d", 2), 0u);
    // The next game deals again.
    ASSERT_NO_FATAL_FAILURE(Deal(Hand27({0x4F})));
    EXPECT_EQ(scene->Hand().Count(), 27);
    // The first hand had no 0x4F, so finding it at the front shows that the row comes from the new
    // deal.
    EXPECT_EQ(Row()[0], 0x4F);
}

} // namespace
} // namespace lbtest
