// The DoubleBuckle table's skeleton: regions and what they choose, seats and users, chair swaps, the
// frame's anchors and the table buttons.
#include <typeinfo>

#include "games/climbing/doublebuckle/doublebuckle_joker_logic.h"
#include "games/climbing/doublebuckle/doublebuckle_no_link_logic.h"
#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

// Every region with every mode: the folder its layout and sounds come from, the rule set the mode
// message installs (none: no rules object), and the deal it plays.
TEST_F(DBTable, RegionsAndModesChooseTheFolderTheRuleSetAndTheDeal) {
    // The expected rules are matched by exact dynamic type, so a related rule set does not pass
    // for the one named in the row. handSize sets both the hand that is dealt and the row and pile
    // expected from it.
    struct Case {
        int channel;
        uint32_t mode;
        int region;
        const char* folder;
        const std::type_info* rules; // null: none installed
        int handSize;
        int sortOrder;
    };
    // The two RaduZov rows differ only in the mode: with rules installed the deal is 26 cards in
    // sort order 1, without them 27 cards in order 2 like the other regions. Channel 0 lands in
    // region 1, and 100010 lands in region 3 as kPingYang does.
    const Case cases[] = {
        {kRaroRuz, 0, 1, "Game/RaroRuz_DoubleBuckle/", &typeid(DoubleBuckleLogic1NoJoker), 27, 2},
        {kRaroRuz, 1, 1, "Game/RaroRuz_DoubleBuckle/", nullptr, 27, 2},
        {0, 0, 1, "Game/RaroRuz_DoubleBuckle/", &typeid(DoubleBuckleLogic1NoJoker), 27, 2},
        {kRaduZov, 0, 2, "Game/RaduZov_DoubleBuckle/", &typeid(DoubleBuckleLogic2NoJoker), 26, 1},
        {kRaduZov, 1, 2, "Game/RaduZov_DoubleBuckle/", nullptr, 27, 2},
        {kPingYang, 1, 3, "Game/PingYang_DoubleBuckle/", &typeid(DoubleBuckleLogic3WithJoker), 27, 2},
        {100010, 1, 3, "Game/PingYang_DoubleBuckle/", &typeid(DoubleBuckleLogic3WithJoker), 27, 2},
        {kPingYang, 0, 3, "Game/PingYang_DoubleBuckle/", nullptr, 27, 2},
        {kRediZovu, 0, 5, "Game/RediZovu_DoubleBuckle/", &typeid(DoubleBuckleLogic5NoJoker), 27, 2},
        {kRediZovu, 2, 5, "Game/RediZovu_DoubleBuckle/", nullptr, 27, 2},
        {kDadAr, 0, 6, "Game/DadAr_DoubleBuckle/", &typeid(DoubleBuckleLogic1NoJoker), 27, 2},
        {kDadAr, 1, 6, "Game/DadAr_DoubleBuckle/", nullptr, 27, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + " mode " + std::to_string(c.mode));
        Build(c.channel);
        ASSERT_NE(Root(), nullptr) << "the region's layout loads";
        EXPECT_EQ(scene->GetRegion(), c.region);
        EXPECT_EQ(scene->GetFolder(), c.folder);
        EXPECT_EQ(scene->GetLogic(), nullptr) << "no rules before the mode";
        ASSERT_TRUE(Feed(111, srv::modeConfig(c.mode, 20, 25, 30)));
        EXPECT_EQ(scene->GetMode(), c.mode);
        EXPECT_EQ(scene->GetReadySeconds(), 20);
        EXPECT_EQ(scene->GetOutCardSeconds(), 25);
        EXPECT_EQ(scene->GetBalanceSeconds(), 30);
        if (c.rules) {
            ASSERT_NE(scene->GetLogic(), nullptr);
            EXPECT_EQ(typeid(*scene->GetLogic()), *c.rules);
        } else {
            EXPECT_EQ(scene->GetLogic(), nullptr);
        }
        // The sort order is read after a reset that follows the mode message, so it is the order a
        // new round starts with under the rules just installed.
        scene->ResetData();
        EXPECT_EQ(scene->GetSortOrder(), c.sortOrder);

        Bytes hands[4];
        // Only the own hand carries card values. The other three stay empty while the counts still
        // promise each player a full hand.
        hands[0] = Hand({}, static_cast<size_t>(c.handSize));
        const uint8_t n = static_cast<uint8_t>(c.handSize);
        const uint8_t counts[4] = {n, n, n, n};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts)));
        // Counted straight after the message, before any time passes: 4 x 27 = 108 cards plus 4
        // targets give 112 children, and with 26 cards 104 + 4 = 108.
        EXPECT_EQ(Children(Find("board_dispatch")), (c.handSize == 26 ? 104u : 108u) + 4u)
            << "the pile and the four target nodes";
        stage.advance(6.0);
        EXPECT_EQ(Row().size(), static_cast<size_t>(c.handSize));
    }
}

TEST_F(DBTable, AUserEnteringFillsTheSeatAndALeaverEmptiesIt) {
    // US_SIT seats the players without making them ready, which is why the state below is still
    // the reset one.
    Build(kRaroRuz, 0, US_SIT);
    EXPECT_EQ(TextOf(Player(1, "nick")), "player1");
    EXPECT_TRUE(Visible(Player(1, "num_coin")));
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "101");
    EXPECT_EQ(scene->GetGameState(), doublebuckle::kStateReset) << "not ready: no ready state";
    EXPECT_FALSE(Shown("btn_ready")) << "the ready button waits for the free scene state";

    scene->EventUserLeave(1);
    EXPECT_FALSE(Visible(Player(1, "nick")));
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "0");
    EXPECT_EQ(Picture(Player(1, "img_head")), "Game/RaroRuz_DoubleBuckle/img_head.png");
    EXPECT_TRUE(Visible(Player(2, "nick"))) << "the other seats stay";
}

TEST_F(DBTable, InAFriendRoomALeaverResetsEveryCoinAndHidesTheInfoBoard) {
    // In a friend room the coin field shows the signed room score, so a seat without points reads
    // "+0" and not the user's coins.
    Build(kRaroRuz, 0, US_READY, {}, SERVER_RULE_FRIEND);
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "+0");
    Bytes hands[4];
    // All counts are zero: the deal message alone brings up the info board, no card is needed.
    const uint8_t counts[4] = {};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts)));
    EXPECT_TRUE(Shown("board_privateinfo")) << "a deal shows it in a friend room";
    // Chair 3 is also view 3 because the own chair is 0. The emptied seat falls back to a plain
    // "0", while the seats still taken keep the signed form.
    scene->EventUserLeave(3);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(TextOf(Player(v, "num_coin")), v == 3 ? "0" : "+0") << v;
    EXPECT_FALSE(Shown("board_privateinfo"));
}

TEST_F(DBTable, ReadyEventsMarkTheSeatUnlessTheTableIsPlaying) {
    Build(kRaroRuz, 0, US_SIT);
    scene->EventUserReady(2, true);
    EXPECT_TRUE(Visible(Player(2, "icon_ready")));
    // Another player's ready only marks his seat; the own one must also move the game state on.
    scene->EventUserReady(0, true);
    EXPECT_EQ(scene->GetGameState(), doublebuckle::kStateReady);

    Deal(Hand({}));
    // The mark is hidden by hand first, so if it is visible afterwards only the event below can
    // have shown it.
    Player(1, "icon_ready")->setVisible(false);
    scene->EventUserReady(1, true);
    EXPECT_FALSE(Visible(Player(1, "icon_ready"))) << "no mark while the status is playing";
}

TEST_F(DBTable, AChairSwapMovesThePanelsAndARefreshFinishesIt) {
    Build(kPingYang);
    gx::Node* a = Find("Player1");
    gx::Node* b = Find("Player3");
    // Both places are noted before the swap, since the two nodes themselves trade positions.
    const gx::Vec2 pa = a->getPosition(), pb = b->getPosition();
    ClearSounds();
    scene->EventSwitchUserChair(1, 3);
    stage.advance(0.6);
    EXPECT_NE(a->getPosition(), pb) << "still moving";
    // The refresh comes 0.6 s into the move. It must stop the running move and put both panels at
    // their final places, or the old move would carry on from there.
    scene->RefreshPlayerView();
    EXPECT_EQ(a->getPosition(), pb);
    EXPECT_EQ(b->getPosition(), pa);
    stage.advance(1.0);
    EXPECT_EQ(a->getPosition(), pb) << "the stopped move does not go on";
    EXPECT_FALSE(PlayedPrefix("Game/PingYang_DoubleBuckle/Female/posSwapped")) << "the voice was cut with the move";

    // A swap of a chair with itself and one with chair -1 must both leave the panel alone, even
    // after the time a real swap is given.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{-1, 2}}) {
        const gx::Vec2 before = Find("Player2")->getPosition();
        scene->EventSwitchUserChair(x, y);
        stage.advance(1.2);
        EXPECT_EQ(Find("Player2")->getPosition(), before) << x << "," << y;
    }
}

TEST_F(DBTable, PingYangSpeaksTheChairSwapInTheOwnVoice) {
    for (int channel : {kPingYang, kRaroRuz}) {
        // The own chair is 1 here, so the voice is looked for under Male/. The region is what
        // decides whether it sounds at all.
        Build(channel, 1); // chair 1 is male
        ClearSounds();
        scene->EventSwitchUserChair(1, 2);
        stage.advance(1.2);
        EXPECT_EQ(PlayedPrefix(scene->GetFolder() + "Male/posSwapped"), channel == kPingYang) << channel;
    }
}

TEST_F(DBTable, BubblesOpenInwardOnlyOnTheFarSeats) {
    Build(kRaroRuz, 1);
    // GetBubblePosition takes a chair, so each view is first turned into one; with the own chair
    // at 1 the two numbers differ.
    for (int view = 0; view < 4; ++view) {
        // The start value is a marker: if the call left p unwritten, the comparison with the
        // chat_msg node would show it.
        gx::Vec2 p(-5.f, -5.f);
        EXPECT_EQ(scene->GetBubblePosition(Chair(view), p), view >= 2) << view;
        EXPECT_EQ(p, Find(("chat_msg" + std::to_string(view)).c_str())->getPosition());
    }
    gx::Vec2 p(-5.f, -5.f);
    // For chair 9, which no seat has, the call returns true and leaves the caller's point as it
    // was.
    EXPECT_TRUE(scene->GetBubblePosition(9, p));
    EXPECT_EQ(p, gx::Vec2(-5.f, -5.f));
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
}

TEST_F(DBTable, AHeadTapShowsTheUserOrInvitesToTheEmptyChair) {
    // Chair 2 is left empty, so a tap on its head has no user to show and turns into an invitation
    // naming the table and that chair.
    Build(kRaroRuz, 0, US_READY, {2});
    ClearSounds();
    Tap("Player1", "btn_head");
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], 1);
    Tap("Player2", "btn_head");
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0], std::make_pair(uint16_t{kTable}, uint16_t{2}));
    // The head is no table button with a click of its own.
    EXPECT_FALSE(Played(BaseLayer::kButtonSound));
}

TEST_F(DBTable, ClearHeadLeavesTheOwnSeat) {
    Build(kRaroRuz);
    scene->ClearHead();
    EXPECT_TRUE(Visible(Player(0, "nick")));
    // The own name is checked above as well, so clearing all four seats would not pass.
    for (int v = 1; v < 4; ++v)
        EXPECT_FALSE(Visible(Player(v, "nick"))) << v;
}

} // namespace
} // namespace dbtest
