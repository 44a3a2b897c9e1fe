// The DaTong table from the seat to the play: the kind's scene, the deal with its revealed card, the
// lead, plays and passes, partner cards, and every record a server could send short or unsound.
#include <cstring>
#include <functional>
#include <string>

#include "tests/games/climbing_datong_table/datong_table.h"

namespace dttest {
namespace {

// The ready button depends on two things: the free status record must have come, and the own user
// must be seated but not yet ready. Building alone shows no button, even for a seated user, and
// the record brings none for a ready one.
TEST_F(DTTable, KindSixtyNineOpensTheDaTongTable) {
    Build(0, US_SIT);
    EXPECT_EQ(scene->GetFolder(), kFolder);
    EXPECT_EQ(TextOf("Player0", "nick"), "player0");
    EXPECT_FALSE(Shown("btn_ready")) << "entering shows no ready button and starts no clock";
    EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseIdle);
    // The phase follows the user's status at the moment the table is built: idle for US_SIT, ready
    // for US_READY.
    Build(0, US_READY);
    EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseReady);
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_FALSE(Shown("btn_ready")) << "a ready player gets no ready clock";
    Build(0, US_SIT);
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_TRUE(Shown("Player0", "bg_timer"));
}

// The revealed card exists twice. When two chairs hold the copies, a pile card is tagged for each
// of their seats; when one chair holds both, no tag is set and two cards lie in that chair's
// played row.
TEST_F(DTTable, TheDealFillsTheHandAndMarksTheRevealedCardsHolders) {
    struct Case {
        const char* what;
        int32_t first, second;
        size_t markers;      // pile cards tagged 1001 + seat
        size_t firstOutCards; // the first holder's played row
    };
    const Case cases[] = {{"two holders", 1, 3, 2, 0}, {"one holder of both", 2, 2, 0, 2}};
    for (const Case& c : cases) {
        Build(0);
        const Bytes hand = Hand({0x01, 0x11});
        Deal(hand, c.first, c.second);
        EXPECT_EQ(scene->GetGameStatus(), datong::kStatusPlay) << c.what;
        EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseDealing) << c.what;
        EXPECT_EQ(Row().size(), 27u) << c.what;
        gx::Node* pile = Find("board_dispatch");
        size_t markers = 0;
        // The lookup goes by tag, kTagHolderBase plus the seat, and each seat adds at most 1 to
        // the count.
        for (int v = 0; v < 4; ++v)
            markers += pile->getChildByTag(DaTongScene::kTagHolderBase + v) != nullptr;
        EXPECT_EQ(markers, c.markers) << c.what;
        EXPECT_EQ(OutCards(c.first), c.firstOutCards) << c.what;
        // The lead record ends the deal: it must take the tagged cards off the pile and move the
        // phase from dealing to out.
        ASSERT_TRUE(Feed(103, srv::beginOutCard(0, 15)));
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(pile->getChildByTag(DaTongScene::kTagHolderBase + v), nullptr) << c.what;
        EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseOut);
    }
}

// A second deal with 20 cards for the own chair is answered true, yet the 27 cards from the first
// deal stay.
TEST_F(DTTable, ADealWithoutAFullHandKeepsTheCardsIHad) {
    Build(0);
    Deal(Hand({}));
    // This has to be a copy, since GetHandCards gives a pointer into the scene and comparing
    // through it later would compare the hand with itself.
    const Bytes before(scene->GetHandCards(), scene->GetHandCards() + 27);
    Bytes hands[4];
    hands[0] = Bytes(20, 0x05);
    const uint8_t counts[4] = {20, 27, 27, 27};
    ASSERT_TRUE(Feed(101, srv::dispatchCard(5, 1, 2, 0, 0x21, hands, counts)));
    EXPECT_EQ(Bytes(scene->GetHandCards(), scene->GetHandCards() + 27), before);
}

// Three plays follow one another, by chairs 0, 3 and 2. The turn passes to the next chair named in
// the record, and a record that names the player itself as next starts a new lead.
TEST_F(DTTable, MyPlayLeavesMyHandAndALeadAgainClearsTheTable) {
    Build(0);
    DealAndLead(Hand({0x05, 0x15}));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // The 5 is the score on the table, and the 0 after it the type, left for the table to work
    // out. The pair leaves the hand, 27 - 2 = 25, and the clock moves to chair 3.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 3, 15, 0, 5, 0, {0x05, 0x15})));
    EXPECT_EQ(scene->GetHandCount(), 25);
    EXPECT_EQ(Row().size(), 25u);
    EXPECT_EQ(scene->GetTurnType(), CDaTongGameLogic::CT_DOUBLE) << "a type of 0 is computed";
    EXPECT_EQ(OutCards(0), 2u);
    EXPECT_EQ(TextOf("num_turnScore"), "5");
    EXPECT_TRUE(Shown("Player3", "bg_timer"));

    // A sent type is kept as sent.
    ASSERT_TRUE(Feed(104, srv::outCard(3, 2, 15, 0, 5, 8, {0x08, 0x18})));
    // The cards are a pair, as in the play before, but the type reads 8 as sent and not CT_DOUBLE.
    EXPECT_EQ(scene->GetTurnType(), 8);
    EXPECT_EQ(scene->GetCardsLeft(3), 25);
    EXPECT_EQ(TextOf("Player3", "num_cardleft"), "25");

    // The same chair plays on: the table clears, he keeps the turn, and no clock is drawn though
    // seconds came.
    ASSERT_TRUE(Feed(104, srv::outCard(2, 2, 15, 0, 10, 0, {0x09})));
    EXPECT_EQ(scene->GetCurrentChair(), 2);
    // Zero cards to beat means that chair 2 may lead whatever it likes, though its nine was played
    // just now.
    EXPECT_EQ(scene->GetTurnCount(), 0);
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown(("Player" + std::to_string(v)).c_str(), "bg_timer")) << v;
}

// The partner's 35 points come first and must not show while the player who went out first has
// none.
TEST_F(DTTable, AFirstOutShowsTheFirstScoreOnlyFromItsOwnPoints) {
    Build(0);
    DealAndLead(Hand({}));
    ASSERT_TRUE(Feed(107, srv::userScore(Chair(2), 35)));
    // The 1 after the seconds is the finishing place, so this play makes chair 0 the first out.
    ASSERT_TRUE(Feed(104, srv::outCard(Chair(0), Chair(3), 15, 1, 0, 0, {0x0D})));
    EXPECT_TRUE(Shown("board_firstscore"));
    EXPECT_EQ(TextOf("num_firstscore1"), "0") << "a first finisher without points shows 0";
    // The own 20 points release the score of the side: 35 + 20 = 55, one digit in each label. As
    // both digits are 5, the test does not tell which label holds the tens.
    ASSERT_TRUE(Feed(107, srv::userScore(Chair(0), 20)));
    EXPECT_EQ(TextOf("num_firstscore1"), "5");
    EXPECT_EQ(TextOf("num_firstscore0"), "5");
    EXPECT_EQ(Picture(Player(0, "hint_order")), std::string(kFolder) + "hint_rank1.png");
}

TEST_F(DTTable, MyPartnersPlaysLeaveThePartnerCards) {
    Build(0);
    DealAndLead(Hand({}));
    // I have gone out; the partner's hand comes.
    std::memset(const_cast<uint8_t*>(scene->GetHandCards()), 0, 27);
    // Hand({}) gives the same 27 cards on every call, so the record plays as many cards as were
    // dealt, with finishing place 1.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 3, 15, 1, 0, 0, Hand({}))));
    ASSERT_EQ(scene->GetHandCount(), 0);
    ASSERT_TRUE(Feed(109, srv::friendCards({0x07, 0x17, 0x2A})));
    EXPECT_EQ(Children(Find("FriendCards")), 3u);
    ASSERT_TRUE(Feed(104, srv::outCard(2, 1, 15, 0, 0, 0, {0x07, 0x17})));
    EXPECT_EQ(scene->GetFriendCount(), 1);
    EXPECT_EQ(Children(Find("FriendCards")), 1u);
    ASSERT_TRUE(Feed(104, srv::outCard(2, 1, 15, 2, 0, 0, {0x2A})));
    EXPECT_EQ(Children(Find("FriendCards")), 0u);
}

// A pass inside a round keeps the play on the table; a pass whose first field is true clears it.
// After the nine of chair 1 the turn count stays 1 through my own pass and falls to 0 with the
// opening one.
TEST_F(DTTable, APassOpeningARoundClearsTheTable) {
    Build(0);
    DealAndLead(Hand({}), 1);
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0, 15, 0, 5, 0, {0x09})));
    EXPECT_TRUE(Enabled("btn_pass"));
    // The third value is the chair to play next and the fourth the one that passed: chair 0 passes
    // and chair 3 is next.
    ASSERT_TRUE(Feed(106, srv::passCard(false, 5, 3, 0, 15)));
    EXPECT_TRUE(Shown("Player0", "icon_pass"));
    EXPECT_EQ(scene->GetTurnCount(), 1);
    ASSERT_TRUE(Feed(106, srv::passCard(true, 0, 0, 2, 15)));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(scene->GetTurnType(), 0);
    EXPECT_FALSE(Enabled("btn_pass")) << "a lead cannot be passed";
    EXPECT_TRUE(Shown("Btns_CardShot"));
}

// Each record is wrong in one respect, such as its length, a chair, a count or a card. The loop
// checks the state that the records could have changed; the answer to the record is checked at the
// end, for one of them.
TEST_F(DTTable, UnsoundRecordsChangeNothing) {
    struct Case {
        const char* what;
        uint16_t sub;
        Bytes data;
    };
    Bytes hands[4];
    const uint8_t counts[4] = {27, 27, 27, 27};
    // A hand holds at most 27 cards, so 28 is the smallest count that must be refused.
    const uint8_t over[4] = {28, 27, 27, 27};
    Bytes badCard = srv::dispatchCard(30, 1, 3, 0, 0x21, hands, counts);
    badCard[17] = 0x3E;
    const Bytes outCard = srv::outCard(1, 2, 15, 0, 0, 0, {0x05, 0x15});
    // A play's length depends on its number of cards, so the same sound record is tried with one
    // byte more and one byte less.
    Bytes longer = outCard;
    longer.push_back(0);
    const int64_t totals[4] = {};
    const Case cases[] = {
        {"a short mode", 100, Bytes(11, 1)},
        {"a short deal", 101, Bytes(128, 0)},
        {"a deal with a pile place off the pile", 101, srv::dispatchCard(108, 1, 3, 0, 0x21, hands, counts)},
        {"a deal from a chair off the table", 101, srv::dispatchCard(30, 1, 3, 4, 0x21, hands, counts)},
        {"a deal with a count beyond a hand", 101, srv::dispatchCard(30, 1, 3, 0, 0x21, hands, over)},
        {"a deal with a card off the deck", 101, badCard},
        {"a short lead", 103, Bytes(7, 0)},
        {"a lead from a chair off the table", 103, srv::beginOutCard(4, 15)},
        {"a play a byte too long", 104, longer},
        {"a play cut short", 104, Bytes(outCard.begin(), outCard.end() - 1)},
        {"a play by a chair off the table", 104, srv::outCard(7, 2, 15, 0, 0, 0, {0x05})},
        {"a play of a card off the deck", 104, srv::outCard(1, 2, 15, 0, 0, 0, {0x50})},
        {"a short out bomb", 105, Bytes(43, 0)},
        {"an out bomb of a chair off the table", 105, srv::outBomb(9, 5, totals)},
        {"a short pass", 106, Bytes(16, 0)},
        {"a pass of a chair off the table", 106, srv::passCard(false, 0, 2, 4, 15)},
        {"a short score", 107, Bytes(7, 0)},
        {"a score of a chair off the table", 107, srv::userScore(5, 10)},
        {"a trustee of a chair off the table", 108, srv::setTrustee(true, -1)},
        {"a partner count beyond a hand", 109, Bytes(28, 28)},
        {"short left cards", 110, Bytes(215, 0)},
        {"a short result", 111, Bytes(188, 0)},
    };
    // A new table for each case keeps a change made by one record from hiding or causing a failure
    // in the next.
    for (const Case& c : cases) {
        Build(0);
        DealAndLead(Hand({}), 1);
        // Phase and current chair are read before the record is fed; the other values are known
        // from the deal and the lead, such as 27 cards in hand and no cards to beat.
        const int phase = scene->GetGamePhase();
        const int32_t current = scene->GetCurrentChair();
        Feed(c.sub, c.data);
        EXPECT_EQ(scene->GetGamePhase(), phase) << c.what;
        EXPECT_EQ(scene->GetCurrentChair(), current) << c.what;
        EXPECT_EQ(scene->GetHandCount(), 27) << c.what;
        EXPECT_EQ(scene->GetTurnCount(), 0) << c.what;
        EXPECT_EQ(scene->GetGameStatus(), datong::kStatusPlay) << c.what;
        // 15 is the first length in the mode record sent by Deal; the short mode record is filled
        // with ones and must not replace it.
        EXPECT_EQ(scene->GetReadyTime(), 15) << c.what;
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(TextOf(Player(v, "num_bonusTotal")), "0") << c.what;
            EXPECT_FALSE(Visible(Player(v, "board_trustee"))) << c.what;
            EXPECT_EQ(scene->GetPoints(v), 0) << c.what;
        }
        EXPECT_FALSE(Shown("Panel_Result1")) << c.what;
    }
    Build(0);
    DealAndLead(Hand({}), 1);
    EXPECT_FALSE(Feed(104, longer)) << "a play of the wrong size is refused";
}

// A left-cards record the table cannot read is answered false and leaves the hand and the table alone.
TEST_F(DTTable, RefusedLeftCardsAnswerFalseAndLeaveTheHand) {
    srv::LeftCards beyond;
    beyond.cards[2] = Bytes(27, 0x05);
    Bytes tooMany = srv::leftCards(beyond);
    // The record begins with 4 * 27 = 108 card bytes, and the counts by chair follow, so 108 + 2
    // is the count of chair 2. It is patched by hand to go one beyond the 27 cards given above.
    tooMany[108 + 2] = 28;
    srv::LeftCards offDeck;
    // One good card comes before the bad one, so the reading has to get past the first card to
    // find the fault.
    offDeck.cards[1] = {0x05, 0x5A};
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"cut short", Bytes(215, 0)},
        {"a count beyond a hand", tooMany},
        {"a card off the deck", srv::leftCards(offDeck)},
    };
    for (const auto& c : cases) {
        Build(0);
        DealAndLead(Hand({}), 1);
        const Bytes before = Row();
        EXPECT_FALSE(Feed(datong::SUB_S_LEFT_CARDS, c.data)) << c.what;
        EXPECT_EQ(Row(), before) << c.what;
        // The card backs of the three other seats are still there, so the refused record has not
        // begun to lay out their left cards.
        for (int v = 1; v < 4; ++v)
            EXPECT_TRUE(Visible(Player(v, "cardback"))) << c.what;
    }
    // An empty but well-formed record is accepted and clears the hand row. Without this check the
    // cases above would also pass on a table that ignored the record altogether.
    Build(0);
    DealAndLead(Hand({}), 1);
    EXPECT_TRUE(Feed(datong::SUB_S_LEFT_CARDS, srv::leftCards(srv::LeftCards{})));
    EXPECT_TRUE(Row().empty());
}

// The same record is answered false and leaves the scores at 0 without the friend rule, and is
// taken with it. The third total is larger than 32 bits can hold, so a narrowed value would show.
TEST_F(DTTable, RoomScoresAreTakenOnlyInAFriendRoom) {
    const int64_t totals[4] = {5, -5, 4000000000LL, 0};
    Build(0);
    EXPECT_FALSE(Feed(102, srv::roomScores(totals)));
    EXPECT_EQ(scene->GetRoomScores()[2], 0);
    Build(0, US_READY, SERVER_RULE_FRIEND);
    EXPECT_TRUE(Feed(102, srv::roomScores(totals)));
    EXPECT_EQ(scene->GetRoomScores()[2], 4000000000LL);
}

// The pile's flight targets carry no tag, as a revealed index of -1 (none yet, or a round reset) names
// no card: clearing "the revealed card" then must leave them where they are.
TEST_F(DTTable, NoRevealedCardTakesNothingOfThePile) {
    // The actions are stored as functions since the table they act on does not exist yet: they
    // reach the scene through the fixture when called, after the loop has built it.
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a looker's refresh before a deal",
         [this] {
             // The flag does not leak into the next case, as Build puts a new recording frame in
             // place.
             frame.lookon = true;
             scene->RefreshPlayerView();
         }},
        {"the cards left before a deal",
         [this] { ASSERT_TRUE(Feed(datong::SUB_S_LEFT_CARDS, srv::leftCards(srv::LeftCards{}))); }},
    };
    // No deal is fed here, so no card has been revealed when the action runs.
    for (const auto& c : cases) {
        Build();
        c.act();
        for (int v = 0; v < 4; ++v)
            EXPECT_NE(Find("board_dispatch", ("toPos" + std::to_string(v)).c_str()), nullptr)
                << c.what << " " << v;
    }
}

} // namespace
} // namespace dttest
