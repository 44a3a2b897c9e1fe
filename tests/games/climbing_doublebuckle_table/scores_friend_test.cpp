// The DoubleBuckle score side and friend-room rules: points taken with their 5/10/K counters, the
// first-out team board, turn and bomb scores, bomb bonus texts; the rule request, the round counter
// and the room scores.
#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

TEST_F(DBTable, PointsAndCountersCloseUpOnEachSide) {
    Build(kRaroRuz, 0);
    DealAndLead(Hand({}), 0);
    gx::Node* left = Find("Player1");
    gx::Node* right = Find("Player2");
    auto x = [](gx::Node* p, const char* name) { return TLSeekNodeByName(p, name)->getPositionX(); };
    // The layout's slots are noted before any score arrives, because each score message moves the
    // counters and their icons.
    const float l5 = x(left, "num_5"), l10 = x(left, "num_10"), li5 = x(left, "icon_5"), li10 = x(left, "icon_10");
    const float rk = x(right, "num_k"), rik = x(right, "icon_k"), r10 = x(right, "num_10");

    // Left seat, {0, 12, 3}: the tens take the fives' slot, the kings the tens' slot pushed 12.
    ASSERT_TRUE(Feed(109, sksrv::userScore(1, 25, 0, 12, 3)));
    EXPECT_EQ(TextOf(Player(1, "score_get")), "25");
    EXPECT_TRUE(Visible(Player(1, "node_510k")));
    // A counter at zero is hidden and gives up its slot, which lets the following ones close up.
    EXPECT_FALSE(Visible(Player(1, "num_5")));
    EXPECT_FLOAT_EQ(x(left, "num_10"), l5);
    EXPECT_FLOAT_EQ(x(left, "icon_10"), li5);
    EXPECT_FLOAT_EQ(x(left, "num_k"), l10 + 12.f);
    EXPECT_FLOAT_EQ(x(left, "icon_k"), li10 + 12.f);
    EXPECT_EQ(TextOf(Player(1, "num_10")), "12");

    // Right seat, one counter: it takes the kings' slot.
    ASSERT_TRUE(Feed(109, sksrv::userScore(2, 5, 1, 0, 0)));
    // Right seats close up towards the kings' slot, the opposite way to the left seat, so a lone
    // fives counter ends up there.
    EXPECT_FLOAT_EQ(x(right, "num_5"), rk);
    EXPECT_FLOAT_EQ(x(right, "icon_5"), rik);
    // Two wide counts on a right seat push what lies left of them.
    ASSERT_TRUE(Feed(109, sksrv::userScore(2, 5, 0, 11, 10)));
    // The kings keep their own slot; the tens beside them must end up left of theirs to make room
    // for the two-digit count.
    EXPECT_FLOAT_EQ(x(right, "num_k"), rk);
    EXPECT_LT(x(right, "num_10"), r10);
    // Each message carries the total and replaces the last one: two messages of 5 leave 5, not 10.
    EXPECT_EQ(scene->GetPointsTaken(2), 5u);
    EXPECT_FALSE(Shown("board_firstscore")) << "no first-out board outside RaduZov";
}

TEST_F(DBTable, RaduZovShowsTheFirstOutSidesPoints) {
    Build(kRaduZov, 0);
    DealAndLead(Hand({}, 26), 1);
    // Both scores arrive before anyone is out, so the board has to pick up points taken earlier
    // when chair 1 goes out first. Chairs 1 and 3 are partners.
    ASSERT_TRUE(Feed(109, sksrv::userScore(3, 2, 0, 0, 0)));
    ASSERT_TRUE(Feed(109, sksrv::userScore(1, 5, 1, 0, 0)));
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 1, {0x0D})));
    EXPECT_TRUE(Shown("board_firstscore"));
    EXPECT_EQ(TextOf("num_firstscore2"), "0");
    EXPECT_EQ(TextOf("num_firstscore1"), "0");
    EXPECT_EQ(TextOf("num_firstscore0"), "7") << "5 and the partner's 2";
    ASSERT_TRUE(Feed(109, sksrv::userScore(3, 120, 0, 0, 0)));
    // The board has one node per digit, hundreds in num_firstscore2. The partner's 120 replaces
    // his 2, so the side has 5 + 120 = 125, shown as 1, 2 and 5.
    EXPECT_EQ(TextOf("num_firstscore2"), "1");
    EXPECT_EQ(TextOf("num_firstscore1"), "2");
    EXPECT_EQ(TextOf("num_firstscore0"), "5");
}

TEST_F(DBTable, TurnAndBombScoresShowOnTheirBoards) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    ASSERT_TRUE(Feed(110, sksrv::int32Record(35)));
    EXPECT_EQ(TextOf("num_turnScore"), "35");
    // The third value is larger than 32 bits can hold, so it must stay 64-bit all the way to the
    // text.
    ASSERT_TRUE(Feed(115, sksrv::bombScore(3, -2, 4000000000LL)));
    EXPECT_EQ(TextOf("num_win"), "3");
    EXPECT_EQ(TextOf("num_lose"), "-2");
    EXPECT_EQ(TextOf("num_cont"), "4000000000");
    ASSERT_TRUE(Feed(112, Bytes(144, 0))) << "the bomb bonus record is taken and not shown";
}

TEST_F(DBTable, ABombBonusFloatsOverEverySeat) {
    Build(kRaroRuz, 0);
    DealAndLead(Hand({}), 0);
    // Each of the other three pays 5 to chair 2, who gets 3 x 5 = 15.
    ASSERT_TRUE(Feed(116, srv::outBonusBomb(5, 2)));
    for (int v = 0; v < 4; ++v) {
        auto* text = dynamic_cast<gx::ui::Text*>(Player(v, "bomb_bonus"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible()) << v;
        EXPECT_EQ(text->getString(), v == 2 ? "+15" : "-5") << v;
    }
    stage.advance(1.5);
    EXPECT_FALSE(Visible(Player(2, "bomb_bonus")));
}

TEST_F(DBTable, TheRuleRequestGoesOutOnlyInAFriendRoom) {
    // Only the first two values go out, each as four bytes with the lowest first. The sevens would
    // show up in the message if more of the model were sent.
    const uint32_t model[10] = {3, 1, 7, 7, 7, 7, 7, 7, 7, 7};
    Build(kRaroRuz);
    scene->EventCreateFriendRoomSuccess(model);
    EXPECT_TRUE(frame.sent.empty());
    Build(kRaroRuz, 0, US_READY, {}, SERVER_RULE_FRIEND);
    scene->EventCreateFriendRoomSuccess(model);
    ASSERT_EQ(Sent(200).size(), 1u);
    EXPECT_EQ(Sent(200)[0].data, Bytes({3, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(DBTable, TheRoundCounterShowsThePlayedAndTheTotal) {
    struct Case {
        int played, total;
        const char* cur;  // numRoundCur ("" hidden)
        const char* cur2; // numRoundCur2 ("" hidden)
        bool boardShown;
    };
    // With a total the current round is played + 1, held at the total: 3 of 8 shows 4, 8 of 8
    // stays 8. A total of -1 means no limit, so 4 played shows 5, in the second field. With no
    // round played the board stays hidden.
    const Case cases[] = {
        {3, 8, "4", "", true},
        {8, 8, "8", "", true},
        {0, -1, "", "1", false},
        {4, -1, "", "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.played) + " of " + std::to_string(c.total));
        Build(kRaroRuz, 0, US_READY, {}, SERVER_RULE_FRIEND);
        CMD_GF_CustomRuleResult r = {};
        r.nPlayedRounds = c.played;
        r.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&r);
        EXPECT_EQ(TextOf("board_privateinfo", "numRoundCur"), c.cur);
        EXPECT_EQ(Shown("board_privateinfo", "numRoundCur"), *c.cur != 0);
        EXPECT_EQ(TextOf("board_privateinfo", "numRoundCur2"), c.cur2);
        EXPECT_EQ(Shown("board_privateinfo", "wordRound2"), c.total == -1);
        EXPECT_EQ(Shown("board_privateinfo", "symbolDivide"), c.total != -1);
        if (c.total != -1) {
            EXPECT_EQ(TextOf("board_privateinfo", "numRoundTotal"), std::to_string(c.total));
        }
        EXPECT_EQ(Shown("board_privateinfo"), c.boardShown);
    }
}

TEST_F(DBTable, RoomScoresAreKeptOnlyInAFriendRoomAndShownOnRefresh) {
    const int64_t totals[4] = {30, -10, 0, -20};
    Build(kRaroRuz);
    // Outside a friend room the message is refused and the scores keep their zeros.
    EXPECT_FALSE(Feed(101, sksrv::swapRoomScore(totals)));
    EXPECT_EQ(scene->GetRoomScores()[0], 0);

    Build(kRaroRuz, 0, US_READY, {}, SERVER_RULE_FRIEND);
    EXPECT_TRUE(Feed(101, sksrv::swapRoomScore(totals)));
    EXPECT_EQ(scene->GetRoomScores()[3], -20);
    // The swap moves panels, not scores: after the refresh Player1 still shows the total of chair
    // 1.
    scene->EventSwitchUserChair(1, 3);
    scene->RefreshPlayerView();
    EXPECT_EQ(TextOf(Player(0, "num_coin")), "+30");
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "-10");
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "+0");
}

TEST_F(DBTable, TheModeWritesTheOutCardTimeInAFriendRoomAndTheBalanceCountElsewhere) {
    // The last three arguments are the ready, out-card and balance seconds; their different values
    // show which one each text was taken from.
    Build(kRaroRuz, 0, US_READY, {}, SERVER_RULE_FRIEND);
    ASSERT_TRUE(Feed(111, srv::modeConfig(0, 15, 30, 12)));
    EXPECT_EQ(TextOf("board_privateinfo", "numTimeOutCard"), "30");
    Build(kRaroRuz);
    ASSERT_TRUE(Feed(111, srv::modeConfig(0, 15, 30, 12)));
    EXPECT_EQ(TextOf("Panel_Result2", "count_down"), "12");
}

} // namespace
} // namespace dbtest
