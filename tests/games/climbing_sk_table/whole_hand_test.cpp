// One whole SK hand through the recording frame: sitting down, ready, the mode and the deal, a round of
// plays and passes with my plays made by touch and button, scores, going out, the cards left, the result
// and the next game's ready.
#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

TEST_F(SKTable, AWholeHandFromTheSeatToTheNextReady) {
    Build(kLiShui, 2, US_SIT);
    ASSERT_TRUE(Shown("btn_ready"));
    Tap("btn_ready");
    EXPECT_EQ(frame.readies, 1);
    scene->EventUserReady(2, true);
    EXPECT_FALSE(Visible(Player(0, "bg_timer")));

    // I hold two singles above the rest: a king and an ace; the other chairs' hands are hidden.
    const Bytes hand = Hand27({0x0D, 0x01});
    ASSERT_TRUE(Feed(111, srv::int32Record(1)));
    Bytes hands[4];
    hands[2] = hand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x33, 50, 0, 0, 1, hands, counts, 1, 2, 20)));
    stage.advance(2.0);
    ASSERT_EQ(Row().size(), 27u);
    ASSERT_TRUE(Feed(102, srv::beginOutCard(3, 15))); // chair 3 (seat 1) leads

    // Seat 1 leads a three, I answer with the king by tapping it and pressing out.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 0, {0x03})));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    TapCard(0x0D);
    EXPECT_EQ(Raised(), Bytes({0x0D}));
    ASSERT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0].data, Bytes({1, 0x0D}));
    // The server confirms; the others pass back to me and I lead.
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, {0x0D})));
    EXPECT_EQ(scene->GetHandCount(), 26);
    ASSERT_TRUE(Feed(104, srv::passCard(0, 1, 15, false)));
    ASSERT_TRUE(Feed(104, srv::passCard(3, 0, 15, false)));
    ASSERT_TRUE(Feed(104, srv::passCard(2, 3, 15, true)));
    ASSERT_TRUE(Feed(109, srv::userScore(2, 10, 0, 0, 1)));
    EXPECT_EQ(TextOf(Player(0, "score_get")), "10");
    EXPECT_FALSE(Enabled("btn_pass"));

    // I lead with the first hint; the server takes it and hands the turn on.
    Tap("btn_hint");
    const Bytes hinted = Raised();
    ASSERT_FALSE(hinted.empty());
    ASSERT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 2u);
    const Bytes request = Sent(10)[1].data;
    ASSERT_GT(request.size(), 1u);
    EXPECT_EQ(request[0], request.size() - 1);
    const Bytes played(request.begin() + 1, request.end());
    Bytes sentCards = played;
    std::sort(sentCards.begin(), sentCards.end());
    EXPECT_EQ(sentCards, hinted);
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, played)));
    EXPECT_EQ(scene->GetHandCount(), 26 - hinted.size());

    // The game ends: the cards left, the result, and continue sends the next ready.
    const Bytes left[4] = {{0x09}, {}, {}, {0x0B, 0x1B}};
    ASSERT_TRUE(Feed(107, srv::leftCards(left, 1)));
    EXPECT_EQ(Row().size(), 0u);
    srv::Balance b;
    b.kind = 1;
    b.total[2] = 12;
    b.total[0] = 12;
    b.total[1] = -12;
    b.total[3] = -12;
    b.order[0] = 2;
    b.order[1] = 1;
    b.order[2] = 0;
    b.order[3] = 3;
    ASSERT_TRUE(Feed(108, srv::balance(b)));
    stage.advance(1.6);
    ASSERT_TRUE(Shown("Panel_Result2"));
    EXPECT_EQ(frame.gameEnds, 1);
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 2);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseIdle);
    // Only plays, no stray requests.
    for (const auto& m : frame.sent)
        EXPECT_EQ(m.sub, 10) << m.sub;
}

} // namespace
} // namespace sktest
