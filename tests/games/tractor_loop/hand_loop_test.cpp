// A whole RazevUrud HW hand over the loopback: the player sits down, the frame loads the four-chair
// table, the server deals, the player bids, becomes the banker, names the trump, buries the bottom with
// taps, leads a card, the trick closes with its points, the bottom is scored, and the balance's continue
// button gets the player ready for the next hand. Then a player coming back in the middle of trick play.
#include "tests/games/tractor_loop/loop_fixture.h"

namespace tractorloop {
namespace {

// The player's 25 cards: no twos, no heart five, nothing of hearts above the four so the trump choice
// changes little.
const Bytes kHand{0x31, 0x3D, 0x3C, 0x3B, 0x3A, 0x39, 0x38, 0x37, 0x36, 0x34, 0x33, 0x11, 0x1D,
                  0x1C, 0x1B, 0x1A, 0x19, 0x18, 0x17, 0x16, 0x14, 0x01, 0x0D, 0x0C, 0x0B};
const Bytes kBottom{0x21, 0x2D, 0x2C, 0x2B, 0x2A, 0x29, 0x28, 0x27};

TEST_F(TractorLoop, AHandFromTheSeatToTheNextHand) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    tractor::RazevUrudHWScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    // A free table: the ready button and the ready clock wait for the player.
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready"); }, 5.0));
    EXPECT_TRUE(visible(find("player0", "bg_timer")));
    EXPECT_EQ(textOf(find("player0", "num_timer")), "15");
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_EQ(t->GetChairCount(), 4);
    // Own chair 1: chair 2 at view 1, chair 3 at view 2, chair 0 at view 3.
    EXPECT_EQ(textOf(find("player3", "nick")), "north");
    EXPECT_EQ(textOf(find("player1", "nick")), "east");

    for (uint32_t id : {1000u, 1001u, 1002u, 1003u})
        status(id, static_cast<uint16_t>(id == 1000 ? 1 : id - 1001 + (id == 1001 ? 0 : 1)), US_PLAYING);
    std::vector<Bytes> hands(4, Bytes(25, 0x06));
    hands[kMyChair] = kHand;
    ASSERT_TRUE(serve({{100, srv::modeConfig(15, 20, 60, 60, 20, 15)},
                       {101, srv::dispatchCard(srv::kTwoDecks, 9, 1, 0x31, hands)}},
                      [&] { return t->GetPhase() == 2 && t->HandRow().GetCardCount() == 25; }));
    EXPECT_EQ(t->GetSceneStatus(), 102);

    // The player's bid: 80 raised once to 90.
    ASSERT_TRUE(serve({{102, srv::callScoreNotify(srv::kTwoDecks, 20, kMyChair, 80, 150)}},
                      [&] { return shown("call_btns"); }));
    ASSERT_TRUE(tap("btn_add"));
    ASSERT_TRUE(tap("btn_call"));
    auto bid = await(200, 10);
    ASSERT_TRUE(bid);
    EXPECT_EQ(bid->data, (Bytes{90, 0, 0, 0}));

    // The bid wins; the banker sees the bottom among the cards and chooses hearts.
    Bytes choose = Le32({60, kMyChair, 90});
    choose.insert(choose.end(), kBottom.begin(), kBottom.end());
    choose.insert(choose.end(), {0, 8});
    ASSERT_TRUE(serve({{103, srv::callScoreInfo(kMyChair, 90)}, {107, choose}},
                      [&] { return shown("board_choice"); }));
    EXPECT_EQ(t->HandRow().GetCardCount(), 33);
    ASSERT_TRUE(tap("card_color2"));
    ASSERT_TRUE(tap("btn_choose"));
    auto colour = await(200, 30);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->data, (Bytes{2}));

    // The exchange: eight taps on the last cards of the hand (the diamonds and low clubs), then confirm.
    Bytes swap = Le32({60, 2});
    swap.push_back(0);
    ASSERT_TRUE(serve({{104, swap}}, [&] { return t->GetPhase() == 5 && shown("btn_swap"); }));
    m_stage.advance(2.1);
    for (int i = 0; i < 8; ++i)
        tapCard(32 - i);
    gx::Node* swapButton = find("Panel_SwapBottom", "btn_swap");
    ASSERT_TRUE(enabled(swapButton));
    ASSERT_TRUE(tap(swapButton));
    auto buried = await(200, 20);
    ASSERT_TRUE(buried);
    ASSERT_EQ(buried->data.size(), 10u);
    EXPECT_EQ(buried->data[9], 8);
    Bytes kept(t->GetHandCards(), t->GetHandCards() + 25);

    // Trick play: the banker leads the spade ace.
    ASSERT_TRUE(serve({{106,
                        [&] {
                            Bytes b = kept;
                            b.resize(33, 0);
                            Bytes bottom(buried->data.begin(), buried->data.begin() + 8);
                            bottom.resize(9, 0);
                            b.insert(b.end(), bottom.begin(), bottom.end());
                            return b;
                        }()},
                       {108,
                        [] {
                            Bytes b = Le32({20, kMyChair});
                            b.resize(14, 0);
                            return b;
                        }()}},
                      [&] { return t->GetPhase() == 6 && shown("btn_out"); }));
    const int ace = indexOf(0x31);
    ASSERT_GE(ace, 0);
    tapCard(ace);
    ASSERT_TRUE(enabled(find("btn_out")));
    ASSERT_TRUE(tap("btn_out"));
    auto out = await(200, 40);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->data, (Bytes{1, 0x31}));

    auto play = [](int32_t current, int32_t player, int32_t winner, uint8_t card) {
        Bytes b = Le32({current, player, 0, 3, winner, 20});
        b.insert(b.end(), {0, 1, 0, card});
        return b;
    };
    Bytes last = Le32({kMyChair, kMyChair, 20});
    last.insert(last.end(), {1, 1, 1, 1});
    for (uint8_t c : {0x36, 0x31, 0x35, 0x3D}) {
        Bytes p{c};
        p.resize(33, 0);
        last.insert(last.end(), p.begin(), p.end());
    }
    last.resize(154, 0);
    Bytes points = Le32({kMyChair, 15, 0, 15});
    points.push_back(0);
    for (int32_t v : {0, 15, 0, 0, 0})
        for (uint8_t byte : Le32({v}))
            points.push_back(byte);
    points.resize(70, 0);
    ASSERT_TRUE(serve({{109, play(2, 1, 1, 0x31)},
                       {109, play(3, 2, 1, 0x35)},
                       {109, play(0, 3, 1, 0x3D)},
                       {109, play(-1, 0, 1, 0x36)},
                       {111, points},
                       {112, last}},
                      [&] { return shown("btn_lastturn") && t->TableRow(0).GetCardCount() == 0; }));
    EXPECT_EQ(t->HandRow().GetCardCount(), 24);
    EXPECT_EQ(textOf(find("player0", "get_score")), "15");
    EXPECT_EQ(textOf(find("num_bankerscore1")), "1");

    // The grab-bottom score and the balance; continue readies the player for the next hand.
    Bytes grab(162, 0);
    grab[13] = kMyChair;
    Bytes balance(165, 0);
    balance[1] = 15;
    balance[21] = 90;
    balance[33 + 8 * kMyChair] = 30;
    ASSERT_TRUE(serve({{113, grab}, {114, balance}}, [&] { return shown("Panel_Balance"); }));
    EXPECT_EQ(t->GetPhase(), 8);
    EXPECT_EQ(textOf(find("Panel_Balance", "num_TotalTail")), "+30");
    ASSERT_TRUE(tap(find("Panel_Balance", "btn_continue")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_FALSE(shown("Panel_Balance"));
    EXPECT_EQ(t->GetPhase(), 0);
    EXPECT_EQ(t->HandRow().GetCardCount(), 0);
}

TEST_F(TractorLoop, APlayerComingBackFindsTheTrickOnTheTable) {
    srv::Snapshot s;
    s.phase = 6;
    s.ownHand = kHand;
    s.banker = 0, s.trump = 1, s.latestBid = 100, s.outSeconds = 12;
    s.current = kMyChair, s.leader = 0, s.largest = 0, s.leadColour = 3;
    s.table[0] = {0x3D, 0x3D};
    s.leadType = 2;
    setOptionReply(102, srv::snapshot(srv::kTwoDecks, s));
    enterRoom(US_PLAYING);
    tractor::RazevUrudHWScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return t->GetPhase() == 6; }, 5.0));
    EXPECT_EQ(t->GetSceneStatus(), 102);
    EXPECT_EQ(t->TableRow(3).GetCardCount(), 2) << "chair 0 at view 3";
    EXPECT_TRUE(shown("btn_out"));
    EXPECT_EQ(textOf(find("board_gambleInfo", "num_callscore")), "100");
    // A spade follows the spade pair; the pair of clubs would not.
    tapCard(indexOf(0x3C));
    tapCard(indexOf(0x3B));
    ASSERT_TRUE(enabled(find("btn_out")));
    ASSERT_TRUE(tap("btn_out"));
    auto out = await(200, 40);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->data.size(), 3u);
}

} // namespace
} // namespace tractorloop
