// The DaTong table's own input and events: a tap on equal cards against the table, a swipe over mixed
// cards completed into a play, the seat events of the frame, the friend room's rule and its round board.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state/records.h"
#include "tests/games/climbing_datong_table/datong_table.h"
#include "tools/world/input.h"

namespace dttest {
namespace {

const Bytes kSevens4 = {0x07, 0x17, 0x27, 0x37};
const Bytes kSevens6 = {0x07, 0x17, 0x27, 0x37, 0x07, 0x17};

// With nothing raised, a tap on one card on my turn raises what answers the table by the same value.
TEST_F(DTTable, ATapOnEqualCardsRaisesWhatAnswersTheTable) {
    const struct {
        const char* what;
        Bytes hand;
        Bytes table;
        size_t raised;
        bool passes;
    } cases[] = {
        {"two sevens over a pair of fives", {0x07, 0x17}, {0x05, 0x15}, 2, false},
        {"three sevens over a pair of fives", {0x07, 0x17, 0x27}, {0x05, 0x15}, 2, false},
        {"three sevens over a single five", {0x07, 0x17, 0x27}, {0x05}, 1, false},
        {"a pair of threes under a pair of fives: just the tapped card",
         {0x03, 0x13},
         {0x05, 0x15},
         1,
         false},
        {"four sevens over a pair of fives: the bomb", kSevens4, {0x05, 0x15}, 4, false},
        {"four sevens over a link of five", kSevens4, {0x03, 0x14, 0x25, 0x36, 0x37}, 4, false},
        {"four sevens over four sixes", kSevens4, {0x06, 0x16, 0x26, 0x36}, 4, false},
        {"four sevens under four eights: just the tapped card", kSevens4, {0x08, 0x18, 0x28, 0x38}, 1, false},
        {"six sevens over five threes", kSevens6, {0x03, 0x13, 0x23, 0x33, 0x03}, 6, false},
        {"four sevens under five threes: nothing answers, the turn passes",
         kSevens4,
         {0x03, 0x13, 0x23, 0x33, 0x03},
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(0);
        DealAndLead(Hand(c.hand), 1);
        ASSERT_TRUE(Feed(104, srv::outCard(Chair(1), Chair(0), 15, 0, 0, 0, c.table)));
        TapCard(c.hand[0]);
        const Bytes raised = Raised();
        EXPECT_EQ(raised.size(), c.raised);
        for (uint8_t card : raised)
            EXPECT_EQ(card & 0x0F, c.hand[0] & 0x0F);
        EXPECT_EQ(Sent(20).size(), c.passes ? 1u : 0u);
    }
    // With a card already raised a tap only toggles the tapped card.
    Build(0);
    DealAndLead(Hand({0x07, 0x17, 0x09}), 1);
    ASSERT_TRUE(Feed(104, srv::outCard(Chair(1), Chair(0), 15, 0, 0, 0, {0x05, 0x15})));
    TapCard(0x09);
    TapCard(0x07);
    EXPECT_EQ(Raised(), (Bytes{0x07, 0x09}));
}

// A swipe over mixed cards on my lead raises exactly the play the rules fetch from them.
TEST_F(DTTable, ASwipeOverMixedCardsRaisesTheFetchedPlay) {
    Build(0);
    DealAndLead(Hand({0x09, 0x07, 0x06, 0x05, 0x04, 0x03}));
    const int from = Index(0x09), to = Index(0x03);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    const Bytes row = Row();
    Bytes swiped(row.begin() + from, row.begin() + to + 1);
    CardContrlDaTong& h = scene->Hand();
    auto point = [&](int i) {
        return h.m_pCardLayout->convertToWorldSpace(h.m_pCardSprite[i].get()->getPosition() +
                                                    gx::Vec2(10.f, 100.f));
    };
    gxtest::drag(point(from), point(to), 20);
    stage.advance(0.2);
    uint8_t fetched[27] = {};
    uint8_t m = 0;
    CDaTongGameLogic logic;
    logic.SmartFetchCards(swiped.data(), static_cast<uint8_t>(swiped.size()), nullptr, 0, 0, fetched, m);
    ASSERT_EQ(m, 5) << "a link of five out of the swiped cards";
    Bytes expected(fetched, fetched + m);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Raised(), expected);
    EXPECT_TRUE(Enabled("btn_out"));
}

TEST_F(DTTable, SeatEventsFollowTheUsers) {
    // Entering not ready starts no clock and offers no ready button; entering ready marks the seat.
    Build(0, US_SIT);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_FALSE(Visible(Player(0, "bg_timer")));
    EXPECT_NE(scene->GetGamePhase(), 1);
    Build(0, US_READY);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetGamePhase(), 1);
    EXPECT_TRUE(Visible(Player(0, "icon_ready")));
    // A ready report while a game runs changes nothing; a not-ready report of my chair is taken as ready.
    Build(0, US_SIT);
    DealAndLead(Hand({}), 1);
    Player(2, "icon_ready")->setVisible(false);
    scene->EventUserReady(Chair(2), true);
    EXPECT_FALSE(Visible(Player(2, "icon_ready")));
    EXPECT_EQ(scene->GetGamePhase(), 4);
    Build(0, US_SIT);
    scene->EventUserReady(Chair(0), false);
    EXPECT_EQ(scene->GetGamePhase(), 1);
    EXPECT_TRUE(Visible(Player(0, "icon_ready")));
    // A user leaving empties the seat; in a friend room every coin text goes back to "+0" and the board
    // hides with its round counters at "1".
    for (uint32_t rule : {0u, static_cast<uint32_t>(SERVER_RULE_FRIEND)}) {
        SCOPED_TRACE(rule);
        Build(0, US_READY, rule);
        Find("board_privateinfo")->setVisible(true);
        scene->EventUserLeave(Chair(2));
        EXPECT_FALSE(Visible(Player(2, "nick")));
        EXPECT_FALSE(Visible(Player(2, "icon_ready")));
        EXPECT_FALSE(Visible(Player(2, "num_coin")));
        if (rule) {
            EXPECT_EQ(TextOf(Player(1, "num_coin")), "+0");
            EXPECT_FALSE(Shown("board_privateinfo"));
            EXPECT_EQ(TextOf("board_privateinfo", "numRoundCur"), "1");
            EXPECT_EQ(TextOf("board_privateinfo", "numRoundCur2"), "1");
        } else {
            EXPECT_TRUE(Shown("board_privateinfo"));
        }
    }
}

TEST_F(DTTable, AHeadTapShowsTheUserWithoutAClick) {
    Build();
    ClearSounds();
    Tap("Player1", "btn_head");
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], Chair(1));
    EXPECT_FALSE(Played(BaseLayer::kButtonSound));
}

// The rule panel's first two words go out as sub 200 once a friend room exists, and nowhere else.
TEST_F(DTTable, TheFriendRoomRuleGoesOutOnlyInAFriendRoom) {
    const uint32_t model[10] = {4, 0, 7, 7};
    Build(0, US_READY, SERVER_RULE_FRIEND);
    scene->EventCreateFriendRoomSuccess(model);
    const auto sent = Sent(200);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, (Bytes{4, 0, 0, 0, 0, 0, 0, 0}));
    Build(0, US_READY);
    scene->EventCreateFriendRoomSuccess(model);
    EXPECT_TRUE(Sent(200).empty());
}

TEST_F(DTTable, TheRoundBoardCountsTheRoomsRounds) {
    const struct {
        int32_t played, total;
        const char* current;  // "numRoundCur", empty when hidden
        const char* current2; // "numRoundCur2", empty when hidden
        const char* totalText;
        bool board;
    } cases[] = {
        {8, 8, "8", "", "8", true},
        {3, 8, "4", "", "8", true},
        {2, -1, "", "3", "", true},
        {0, 8, "1", "", "8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.played) + " of " + std::to_string(c.total));
        Build(0, US_READY, SERVER_RULE_FRIEND);
        CMD_GF_CustomRuleResult r = {};
        r.nPlayedRounds = c.played;
        r.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&r);
        EXPECT_EQ(scene->GetRoundsPlayed(), c.played);
        EXPECT_EQ(scene->GetRoundsTotal(), c.total);
        auto shownText = [&](const char* name) {
            gx::Node* n = Find("board_privateinfo", name);
            return Visible(n) ? TextOf(n) : std::string();
        };
        EXPECT_EQ(shownText("numRoundCur"), c.current);
        EXPECT_EQ(shownText("numRoundCur2"), c.current2);
        EXPECT_EQ(shownText("numRoundTotal"), c.totalText);
        EXPECT_EQ(Shown("board_privateinfo", "wordRound2"), c.total < 0);
        EXPECT_EQ(Shown("board_privateinfo", "symbolDivide"), c.total >= 0);
        EXPECT_EQ(Shown("board_privateinfo"), c.board);
    }
}

} // namespace
} // namespace dttest
