// The end of a 510K game on its balance panel, and the table rebuilt from the scene state on entry and
// reconnection in every phase.
#include <gtest/gtest.h>

#include "tests/games/climbing_510k_scene/k510_table.h"

namespace k510test {
namespace {

// Plays a game up to its balance and checks what the panel shows and where its buttons and
// countdown lead. A test builds the table, brings it to a banker and perhaps a partner through
// PlayedTo, and then feeds message 116 with the balance. The nodes are read by name below
// Panel_Balance. The order matters: the banker and the dogleg known before the balance decide
// which chairs are counted together.
class K510End : public K510Table {
protected:
    gx::Node* Board(const char* name) { return Find("Panel_Balance", name); }
    gx::Node* Row(const char* board, int r, const char* name) {
        // The boards reuse the same row and label names, so the search goes down in steps: the
        // board, then its player row, then the label. Searching the whole panel for text_nick
        // could find the row of another board.
        return TLSeekNodeByName(TLSeekNodeByName(Board(board), ("player" + std::to_string(r)).c_str()), name);
    }
    std::string BalanceText(const char* name) { return TextOf(Find("Panel_Balance", name)); }
    // Dealt and played up to the balance with `dogleg` named by the other copy of the light card.
    void PlayedTo(int32_t banker, int32_t dogleg) {
        Deal(Hand27({}));
        // Message 104 confirms the banker and has to come before the light card. A failed
        // assertion here ends only this helper, and the calling test runs on.
        ASSERT_TRUE(Feed(104, srv::pryTurn(banker, 12, NoPried(), 0, false)));
        // A negative dogleg skips both light card messages, which leaves the banker without a
        // partner.
        if (dogleg >= 0) {
            ASSERT_TRUE(Feed(107, srv::lightCardReply(0x2C)));
            ASSERT_TRUE(Feed(114, srv::anotherLightCard(dogleg)));
        }
    }
};

// Chairs 0 and 2 play against 1 and 3. A group that collects all 200 points gives the zero
// picture, whatever the order of going out. Otherwise two partners going out first give a double
// hold, and any other order is normal. The first row has 160 against 0 and is still a double hold,
// so an opponent without points is not enough for zero.
TEST_F(K510End, TwoAgainstTwoFillsItsBoardAndTheGambleType) {
    const struct {
        // The chairs in the order they went out: {0, 2, 1, 3} means that the banker and his
        // partner finished first.
        int32_t order[4];
        int32_t collected[4];
        const char* gamble;
    } cases[] = {
        {{0, 2, 1, 3}, {100, 0, 60, 0}, "gamble_doublehold.png"},
        {{0, 2, 1, 3}, {150, 0, 50, 0}, "gamble_zero.png"},
        {{1, 3, 0, 2}, {0, 100, 0, 100}, "gamble_zero.png"},
        {{1, 3, 0, 2}, {10, 100, 0, 90}, "gamble_doublehold.png"},
        {{0, 1, 2, 3}, {50, 60, 40, 50}, "gamble_normal.png"},
        {{0, 1, 2, 3}, {0, 150, 0, 50}, "gamble_zero.png"},
        // Group sums of the largest counts do not overflow.
        {{0, 2, 1, 3}, {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}, "gamble_doublehold.png"},
    };
    for (const auto& c : cases) {
        // Each row starts on a newly built table, so no picture or text of the row before can
        // satisfy a check.
        Build();
        PlayedTo(0, 2);
        srv::Balance b;
        b.banker = 0;
        // Type 4 selects the board for two against two. The other tests of this fixture use 1 for
        // free play, and 2 and 3 for one against three, where 3 also shows the dark play hint.
        b.gambleType = 4;
        b.basicScore = 3;
        b.multiple = 4;
        b.baseScore = 250;
        for (int k = 0; k < 4; ++k) {
            b.order[k] = c.order[k];
            b.collected[k] = c.collected[k];
            // Chairs 0 and 2 win in every row, also where 1 and 3 go out first. The winner's
            // picture checked below therefore stays the same while order and points vary.
            b.total[k] = k % 2 == 0 ? 100 : -100;
            // Each chair gets a different number, so a row filled from the wrong chair is noticed:
            // row 1 must show 2, the number of chair 2.
            b.pryTimes[k] = k;
        }
        ASSERT_TRUE(Feed(116, srv::balance(b)));
        EXPECT_EQ(Picture(Board("hint_gambletype")), std::string("Game/RiviViro_510K/") + c.gamble)
            << c.order[0] << c.collected[0];
        EXPECT_TRUE(Visible(Board("boardBalance2VS2")));
        EXPECT_FALSE(Visible(Board("boardBalance1VS3")));
        // The banker's group fills the upper two rows, so the chairs appear as 0, 2, 1, 3 and not
        // in seat order.
        EXPECT_EQ(TextOf(Row("boardBalance2VS2", 0, "text_nick")), "player0");
        EXPECT_EQ(TextOf(Row("boardBalance2VS2", 1, "text_nick")), "player2");
        EXPECT_EQ(TextOf(Row("boardBalance2VS2", 2, "text_nick")), "player1");
        EXPECT_EQ(TextOf(Row("boardBalance2VS2", 3, "text_nick")), "player3");
        // The first operand is widened before the addition. In the last row INT32_MAX twice gives
        // 4294967294, which does not fit in 32 bits.
        EXPECT_EQ(BalanceText("num_bankergroupscore"),
                  std::to_string(int64_t{c.collected[0]} + c.collected[2]));
        EXPECT_EQ(BalanceText("num_plyergroupscore"),
                  std::to_string(int64_t{c.collected[1]} + c.collected[3]));
        EXPECT_EQ(BalanceText("num_basicscore"), "3");
        EXPECT_EQ(BalanceText("num_multiple"), "4");
        EXPECT_EQ(BalanceText("num_basescore"), "250");
        EXPECT_EQ(TextOf(Row("boardBalance2VS2", 1, "num_prytimes")), "2");
        EXPECT_EQ(Picture(Board("hint_wingroup")), "Game/RiviViro_510K/hint_bankerwin.png");
    }
}

TEST_F(K510End, WinLoseAndNoWinShowTheirAnimationAndSounds) {
    const struct {
        // The result of the own chair 0, whose sign picks the word and the sound. Zero is a case
        // of its own, with a word but no sound.
        int64_t total;
        const char* sound;
        const char* word;
    } cases[] = {
        {40, "Game/RiviViro_510K/Common/gamewin.mp3", "word_win.png"},
        {0, nullptr, "word_nowin.png"},
        {-40, "Game/RiviViro_510K/Common/gamelose.mp3", "word_lose.png"},
    };
    for (const auto& c : cases) {
        Build();
        // Chair 1 is the banker without a partner, so the board for one against three is expected.
        PlayedTo(1, -1);
        // Dealing and the messages before the balance may play sounds too, so the list is emptied
        // once they are done.
        ClearSounds();
        srv::Balance b;
        b.banker = 1;
        b.gambleType = 3;
        b.total[0] = c.total;
        b.total[1] = -c.total;
        b.order[0] = 1;
        b.order[1] = 0;
        // The count is compared with its value before the balance, so each row has to report
        // exactly one end of its own.
        const int ends = frame.gameEnds;
        ASSERT_TRUE(Feed(116, srv::balance(b)));
        // The status is already free while the phase remains at the balance. Code that asks
        // whether a game is running must not take the phase for the answer.
        EXPECT_EQ(scene->GetGameStatus(), k510::kStatusFree);
        EXPECT_EQ(scene->GetPhase(), k510::kPhaseBalance);
        // The prefix covers both result sounds, so the row with a total of 0 also proves that
        // neither was played.
        EXPECT_EQ(PlayedPrefix("Game/RiviViro_510K/Common/game"), c.sound != nullptr) << c.total;
        if (c.sound) {
            EXPECT_TRUE(Played(c.sound));
        }
        gx::Node* result = Find("Panel_Players")->getChildByName("node_result");
        ASSERT_NE(result, nullptr);
        EXPECT_NE(result->getChildByName(c.word), nullptr) << c.total;
        EXPECT_TRUE(Visible(Board("boardBalance1VS3")));
        EXPECT_TRUE(Visible(Board("hint_darkplay")));
        // The banker went out first: a double hold.
        EXPECT_EQ(Picture(Board("hint_gambletype")), "Game/RiviViro_510K/gamble_doublehold.png");
        EXPECT_EQ(TextOf(Row("boardBalance1VS3", 0, "text_nick")), "player1");
        EXPECT_EQ(Picture(Row("boardBalance1VS3", 0, "img_order")), "Game/RiviViro_510K/icon_order1.png");
        EXPECT_TRUE(Visible(Player(1, "icon_banker")));
        EXPECT_EQ(frame.gameEnds, ends + 1);
    }
}

// The panel is still hidden right after the message and is up by 1.6 seconds. At 6.6 seconds the
// countdown reads 11, and eleven seconds later the player has been sent out exactly once.
TEST_F(K510End, ThePanelCountsDownAndASeatedPlayerLeaves) {
    Build();
    PlayedTo(0, 2);
    srv::Balance b;
    b.bankrupt[3] = true;
    ASSERT_TRUE(Feed(116, srv::balance(b)));
    EXPECT_FALSE(Shown("Panel_Balance"));
    stage.advance(1.6);
    EXPECT_TRUE(Shown("Panel_Balance"));
    EXPECT_TRUE(Visible(Board("hint_bankrupt")));
    // Row 3 belongs to chair 3, since the rows run 0, 2, 1, 3.
    EXPECT_TRUE(Visible(Row("boardBalance2VS2", 3, "icon_bankrupt")));
    stage.advance(5.0);
    EXPECT_EQ(BalanceText("count_down"), "11");
    stage.advance(11.0);
    EXPECT_EQ(frame.exits.size(), 1u);
}

// A row whose chair has lost its user shows no face: neither the one an earlier balance put in the row
// nor the one left in it from before the table was reset.
TEST_F(K510End, ARowWhoseChairHasNoUserShowsNoFace) {
    const struct {
        int32_t gambleType;
        bool continued; // the player continued between the two balances
        const char* board;
        // With two against two the partner moves up to row 1. On the other two boards the chairs
        // keep the order 0, 1, 2, 3, which puts chair 2 in row 2.
        int row; // the row of chair 2, seen from the own chair 0 with chair 0 the banker
    } cases[] = {
        {4, false, "boardBalance2VS2", 1},
        {2, true, "boardBalance1VS3", 2},
        {1, true, "boardBalanceFreePlay", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gambleType);
        SCOPED_TRACE(c.continued);
        Build();
        PlayedTo(0, 2);
        srv::Balance b;
        b.banker = 0;
        b.gambleType = c.gambleType;
        for (int k = 0; k < 4; ++k)
            b.order[k] = k;
        ASSERT_TRUE(Feed(116, srv::balance(b)));
        // The face has to be there after the first balance, or its absence later would prove
        // nothing.
        EXPECT_TRUE(Visible(Row(c.board, c.row, "img_head")));
        if (c.continued) {
            // The continue button can be tapped only after the panel has appeared. The tap resets
            // the table, so a new game has to be played up to the balance.
            stage.advance(1.6);
            Tap("Panel_Balance", "btn_continue");
            PlayedTo(0, 2);
        }
        // User ids are 1000 plus the chair. The user is taken out of the room map before the scene
        // hears of the departure, so the next balance finds nobody for chair 2.
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
        scene->EventUserLeave(2);
        ASSERT_TRUE(Feed(116, srv::balance(b)));
        EXPECT_EQ(TextOf(Row(c.board, c.row, "text_nick")), "");
        EXPECT_FALSE(Visible(Row(c.board, c.row, "img_head")));
        // The other three rows must keep their faces, so hiding all of them would not pass.
        for (int r = 0; r < 4; ++r)
            if (r != c.row) {
                EXPECT_TRUE(Visible(Row(c.board, r, "img_head"))) << r;
            }
    }
}

// Twenty seconds are more than the countdown of a seated player needs to end in an exit. A looker
// stays at the table instead, and the panel closes with the phase back at none.
TEST_F(K510End, ALookersPanelEndsInAReset) {
    Build();
    frame.lookon = true;
    PlayedTo(0, 2);
    ASSERT_TRUE(Feed(116, srv::balance({})));
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_FALSE(Shown("Panel_Balance"));
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseNone);
}

// One table goes through all three buttons. A further balance is accepted after each of the first
// two without a new deal, and each one opens the panel again.
TEST_F(K510End, ContinueChangeTableAndQuit) {
    Build();
    PlayedTo(0, 2);
    ASSERT_TRUE(Feed(116, srv::balance({})));
    stage.advance(1.6);
    Tap("Panel_Balance", "btn_continue");
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Balance"));
    EXPECT_FALSE(Shown("board_gambleInfo"));
    EXPECT_EQ(scene->GetBanker(), -1);
    // The wait outlasts the countdown and shows that continuing stopped it; a timer left running
    // would send the player out after he had said he was ready.
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty());

    ASSERT_TRUE(Feed(116, srv::balance({})));
    stage.advance(1.6);
    Tap("Panel_Balance", "btn_changetable");
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    EXPECT_EQ(frame.sitDowns[0], std::make_pair(uint16_t(0xFFFF), uint16_t(0xFFFF)));
    // Changing the table also clears the other players, so the name at chair 1 is gone.
    EXPECT_EQ(TextOf(Player(1, "nick")), "");

    ASSERT_TRUE(Feed(116, srv::balance({})));
    stage.advance(1.6);
    Tap("Panel_Balance", "btn_quit");
    // The count is 1 and not more, so neither continuing nor changing the table has left the game
    // before.
    EXPECT_EQ(frame.exits.size(), 1u);
}

TEST_F(K510End, FriendRoomsShareAndShowCoinsWithoutACountdown) {
    Build(0, US_PLAYING, {}, SERVER_RULE_FRIEND);
    // The free scene state is restored first, because the countdown and the change button must
    // already be hidden before any balance arrives.
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_FALSE(Visible(Board("count_down")));
    EXPECT_FALSE(Visible(Board("btn_changetable")));
    PlayedTo(0, 2);
    srv::Balance b;
    // Coins may be gained or lost. The label writes an explicit plus for a gain, so 25 becomes +25
    // and -3 stays -3.
    b.coins[1] = 25;
    b.coins[2] = -3;
    b.gambleType = 1;
    ASSERT_TRUE(Feed(116, srv::balance(b)));
    stage.advance(1.6);
    EXPECT_TRUE(Visible(Board("btn_share")));
    EXPECT_FALSE(Visible(Board("word_basescore")));
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "+25");
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "-3");
    EXPECT_TRUE(Visible(Board("boardBalanceFreePlay")));
    EXPECT_EQ(Picture(Board("hint_gambletype")), "Game/RiviViro_510K/gamble_free.png");
    // In an ordinary room the player would be gone well within 30 seconds. Here the panel has to
    // stay open until a button is tapped.
    stage.advance(30.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_TRUE(Shown("Panel_Balance"));
}

// ---------------------------------------------------------------------------------------------------
// Scene state

class K510Restore : public K510Table {
protected:
    // Gives each test a complete state that it then bends to its case. Chair 1 is the banker by
    // default, so a test about the own chair has to set the banker itself.
    srv::StatusPlay State(int32_t phase) {
        srv::StatusPlay s;
        s.phase = phase;
        s.seconds = 9;
        // The hand is given five 8s, with 0x08 from both decks, and three jokers, so it contains a
        // bomb and three kings.
        s.hand = Hand27({0x08, 0x18, 0x28, 0x38, 0x08, 0x4E, 0x4F, 0x4F});
        s.banker = 1;
        s.bombSize = Bytes(16, 0);
        s.priedCount = Bytes(16, 0);
        return s;
    }
};

// Phases 2 to 7 are the ones a table can be rebuilt in. Each row names the clock that must run and
// one node that must be visible; while cards are dealt there is neither. The own chair 0 is to act
// in the phases from 3 on, since buttons appear only for the player whose choice it is.
TEST_F(K510Restore, EveryPhaseComesBackWithItsButtonsAndClock) {
    const struct {
        int32_t phase;
        int32_t banker;
        int32_t pryChair;
        YK510KScene::Clock clock;
        const char* shown;
    } cases[] = {
        {2, 1, -1, YK510KScene::CLOCK_NONE, nullptr},
        {3, 1, 0, YK510KScene::CLOCK_PRY, "node_prybtns"},
        {4, 0, 0, YK510KScene::CLOCK_PRY, "node_prybtns"},
        {5, 0, -1, YK510KScene::CLOCK_LIGHTPLAY, "node_lightplaybtns"},
        {6, 0, -1, YK510KScene::CLOCK_LIGHTCARD, "btn_lightcard"},
        {7, 1, -1, YK510KScene::CLOCK_OUTCARD, "nodeTurnScore"},
    };
    for (const auto& c : cases) {
        Build();
        srv::StatusPlay s = State(c.phase);
        s.banker = c.banker;
        s.pryChair = c.pryChair;
        s.outChair = 0;
        s.hasPryable = true;
        s.multiple = 2;
        ASSERT_TRUE(Restore(102, srv::statusPlay(s))) << c.phase;
        EXPECT_EQ(scene->GetGameStatus(), k510::kStatusPlay);
        EXPECT_EQ(scene->GetPhase(), c.phase);
        EXPECT_EQ(scene->Hand().Count(), 27);
        EXPECT_EQ(scene->GetClock(), c.clock) << c.phase;
        if (c.shown) {
            EXPECT_TRUE(Shown(c.shown)) << c.phase;
        }
        EXPECT_TRUE(Visible(Player(c.banker == 0 ? 0 : 1, "icon_banker"))) << c.phase;
        EXPECT_TRUE(Shown("board_gambleInfo"));
        EXPECT_EQ(TextOf("board_gambleInfo", "num_multiple"), "2");
        EXPECT_EQ(TextOf(Player(2, "num_cardleft")), "27");
        // Up to the pry turns the banker is only shown and not yet settled, so he is read through
        // GetShownBanker. From phase 4 on he is confirmed and GetBanker returns him.
        if (c.phase >= 4) {
            EXPECT_EQ(scene->GetBanker(), c.banker);
        } else {
            EXPECT_EQ(scene->GetShownBanker(), c.banker);
        }
    }
}

// The turn is at chair 2, and a pry state of 0 marks chairs 0 and 1 as having declined. The own
// buttons must stay away although the phase is still the pry, and the clock belongs to chair 2.
TEST_F(K510Restore, APlayerWhoPassedThePryShowsNoButtons) {
    Build();
    srv::StatusPlay s = State(3);
    s.pryChair = 2;
    s.pryState[0] = 0;
    s.pryState[1] = 0;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_FALSE(Shown("node_prybtns"));
    EXPECT_TRUE(Shown("icon_nopry0"));
    EXPECT_TRUE(Shown("icon_nopry1"));
    EXPECT_FALSE(Shown("icon_nopry2"));
    EXPECT_EQ(scene->GetClockChair(), 2);
}

TEST_F(K510Restore, PlayComesBackWithTheTableTheScoresAndTheTeams) {
    Build();
    srv::StatusPlay s = State(7);
    s.outChair = 0;
    s.turnChair = 2;
    // A pair of 5s lies on the table, which matches the turn score of 10.
    s.turnCards = {0x05, 0x15};
    s.turnScore = 10;
    s.counts[0] = 27;
    s.counts[1] = 5;
    // Chair 3 has no cards left because it went out first, and that is why its order hint is
    // expected below.
    s.counts[3] = 0;
    s.lightCard = 0x2C;
    // A holder other than the banker becomes his partner, so chair 3 must come back as the dogleg.
    // The light card 0x2C has face 12 and is shown as Q.
    s.lightHolder = 3;
    s.firstOut = 3;
    s.collected[1] = 30;
    s.collected[3] = 20;
    s.counters[1][0] = 2;
    s.trustee[2] = true;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(TextOf("num_turnScore"), "10");
    EXPECT_EQ(scene->GetCurrentOutChair(), 0);
    EXPECT_EQ(scene->GetTurnCount(), 2);
    EXPECT_EQ(Find("OutCards2")->getChildren().size(), 2u);
    // The chair on the table is current + 2: the chair between them passed.
    EXPECT_TRUE(Visible(Player(1, "icon_pass")));
    EXPECT_FALSE(Visible(Player(3, "icon_pass")));
    EXPECT_EQ(scene->GetDogleg(), 3);
    EXPECT_TRUE(Visible(Player(3, "icon_dogleg")));
    EXPECT_EQ(TextOf("board_gambleInfo", "nick_dogleg"), "player3");
    EXPECT_EQ(TextOf("board_gambleInfo", "light_num"), "Q");
    EXPECT_TRUE(Visible(Player(3, "hint_order")));
    // The first out is in the banker's team (banker 1, dogleg 3): 30 + 20.
    EXPECT_EQ(TextOf("board_gambleInfo", "num_firstscore1"), "5");
    EXPECT_EQ(TextOf("board_gambleInfo", "num_firstscore0"), "0");
    EXPECT_TRUE(Visible(Player(2, "board_trustee")));
    EXPECT_EQ(TextOf(Player(1, "score_get")), "30");
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // Passing is possible because another chair's pair has to be beaten. Playing out stays
    // disabled right after the restore.
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_GT(scene->GetHints().resultCount, 0);
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_EQ(scene->GetClockLeft(), 9);
    // Only chair 2 is under trustee, so the own chair has nothing to cancel and sends no message
    // 70.
    EXPECT_TRUE(frame.of(70).empty());
}

// A seated player who comes back takes over his own hand, so the scene sends one message 70 with
// the data 0. A looker must not send it, as the trustee belongs to the player he watches.
TEST_F(K510Restore, AnOwnTrusteeIsCancelledBySeatedPlayersOnly) {
    for (bool looker : {false, true}) {
        Build();
        frame.lookon = looker;
        srv::StatusPlay s = State(7);
        s.trustee[0] = true;
        // The count is taken before the restore, so only the messages of this round are measured.
        const size_t before = frame.of(70).size();
        ASSERT_TRUE(Restore(102, srv::statusPlay(s), looker));
        EXPECT_EQ(frame.of(70).size() - before, looker ? 0u : 1u);
        if (!looker) {
            EXPECT_EQ(frame.of(70).back().data, Bytes({0}));
        }
        EXPECT_FALSE(Shown("Panel_Trustee"));
        if (looker) {
            EXPECT_FALSE(Shown("Btns_CardSort"));
            EXPECT_FALSE(Shown("Btns_CardShot"));
            // A looker's cards lie face down: every card of the hand panel has the data 0. The
            // hand still knows its 27 cards when looking on is allowed afterwards.
            for (gx::Node* card : scene->Hand().Panel()->getChildren())
                EXPECT_EQ(dynamic_cast<YK510KPoker*>(card)->getCardData(), 0);
            scene->updateLookonState(true);
            EXPECT_EQ(scene->Hand().Count(), 27);
        }
    }
}

TEST_F(K510Restore, ALightCardWithoutAHolderShowsNoDogleg) {
    Build();
    srv::StatusPlay s = State(7);
    s.lightCard = 0x4E;
    // A holder of -1 means that nobody is known to have the other copy. The card itself is still
    // shown, here as the small joker.
    s.lightHolder = -1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetDogleg(), -1);
    EXPECT_TRUE(Shown("board_gambleInfo", "word_jokerS"));
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Visible(Player(v, "icon_dogleg")));
    // A dark play: the holder is the banker.
    Build();
    s.lightCard = 0x2C;
    // The banker holds both copies himself, so he has no partner. The dogleg stays at -1 and the
    // dark play word takes its place.
    s.lightHolder = 1;
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    EXPECT_TRUE(Shown("board_gambleInfo", "word_darkplay"));
    EXPECT_EQ(scene->GetDogleg(), -1);
}

// Each refusal returns false on the same table. One byte too few is enough, and the checks after
// it show that status and hand were not touched, so a state must be validated before any of it is
// applied.
TEST_F(K510Restore, ShortStatesUnknownPhasesAndMissingBankersAreRefused) {
    Build();
    Bytes state = srv::statusPlay(State(7));
    EXPECT_FALSE(Restore(102, Bytes(state.begin(), state.end() - 1)));
    EXPECT_EQ(scene->GetGameStatus(), k510::kStatusFree);
    EXPECT_EQ(scene->Hand().Count(), 0);
    // Phases 8 and 1 lie just outside the range of 2 to 7 on either side.
    EXPECT_FALSE(Restore(102, srv::statusPlay(State(8))));
    EXPECT_FALSE(Restore(102, srv::statusPlay(State(1))));
    // Chair 1 is the banker of this state and its user is removed from the room. Phase 5 is valid
    // otherwise, so the missing banker alone causes the refusal.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1001);
    EXPECT_FALSE(Restore(102, srv::statusPlay(State(5))));
    // The scene restores from the states 0 and 102 in these tests; an unknown one is refused as
    // well.
    EXPECT_FALSE(Restore(50, {}));
}

} // namespace
} // namespace k510test
