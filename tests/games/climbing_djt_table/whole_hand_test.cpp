// A whole DJT game through the recording frame, as the frame drives a table: entry at a free table,
// ready, the clock settings, the draw and seat swaps, the deal, turns in which the own player plays what
// the hints offer and the server echoes every play, passes, points, the cards left, the result and
// continue. Every play the table sends must be one the rules accept and the server would take.
#include <gtest/gtest.h>

#include "tests/games/climbing_djt_table/djt_table.h"

namespace djttest {
namespace {

class DJTWholeHand : public DJTTable {
protected:
    // The server's side of the own play: the last request must be a sound play of the hand.
    Bytes TakeOwnPlay(size_t index) {
        const auto plays = Sent(10);
        EXPECT_GT(plays.size(), index);
        if (plays.size() <= index) return {};
        const Bytes& data = plays[index].data;
        EXPECT_EQ(data.size(), size_t(data[1]) + 2);
        Bytes cards(data.begin() + 2, data.end());
        Bytes sorted = cards;
        scene->Logic()->SortCardListDescend(sorted.data(), static_cast<uint8_t>(sorted.size()));
        EXPECT_TRUE(scene->Logic()->CheckCardTypeValidity(sorted.data(), static_cast<uint8_t>(sorted.size()),
                                                          data[0]))
            << int(data[0]);
        for (uint8_t c : cards) {
            const auto held =
                std::count(scene->GetHandCards(), scene->GetHandCards() + scene->GetHandCount(), c);
            EXPECT_GE(held, std::count(cards.begin(), cards.end(), c)) << int(c);
        }
        return data;
    }
};

TEST_F(DJTWholeHand, AGameOfFourFromReadyToContinue) {
    Build(4, 1, US_SIT);
    ASSERT_TRUE(Restore(0, {}));
    ASSERT_TRUE(Feed(100, srv::modeConfig(10, 20, 5)));
    EXPECT_TRUE(Shown("btn_ready"));
    Tap("btn_ready");
    EXPECT_EQ(frame.readies, 1);
    scene->EventUserReady(1, true);
    EXPECT_EQ(scene->GetPhase(), 1);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_NONE);

    ASSERT_TRUE(Feed(101, srv::drawCard({3, 9, 27, 40}, {0x0D, 0x01, 0x4F, 0x22}, 0)));
    stage.advance(2.0);
    scene->EventSwitchUserChair(0, 2);
    stage.advance(1.2);

    const Bytes hand = FullHand({0x4F, 0x4E, 0x01, 0x11, 0x0D, 0x1D, 0x08, 0x18, 0x28});
    std::vector<Bytes> hands(4);
    hands[1] = hand;
    ASSERT_TRUE(Feed(102, srv::dispatchCard(0x35, 50, 3, 0, hands, {27, 27, 27, 27})));
    stage.advance(4.0);
    ASSERT_EQ(scene->Hand()->Count(), 27);
    ASSERT_TRUE(Feed(104, srv::beginOutCard(0, 20)));
    EXPECT_EQ(Find("board_dispatch")->getChildByTag(1002), nullptr);
    EXPECT_FALSE(Shown("Btns_CardShot"));

    // Chair 0 leads a single; the own chair follows with the first hint.
    ASSERT_TRUE(Feed(105, srv::outCard(0, 1, 20, 0, 0, 1, {0x05})));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    Tap("btn_hint");
    ASSERT_FALSE(Raised().empty());
    ASSERT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    Bytes mine = TakeOwnPlay(0);
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(mine[0], 1);
    ASSERT_TRUE(Feed(105, srv::outCard(1, 2, 20, 0, 5, mine[0], Bytes(mine.begin() + 2, mine.end()))));
    EXPECT_EQ(scene->GetHandCount(), 26);
    EXPECT_EQ(scene->Hand()->Count(), 26);
    EXPECT_FALSE(Shown("Btns_CardShot"));

    // Everyone passes; the turn comes back to the own chair to lead.
    ASSERT_TRUE(Feed(106, srv::passCard(false, 5, 3, 2, 20)));
    ASSERT_TRUE(Feed(106, srv::passCard(false, 5, 0, 3, 20)));
    ASSERT_TRUE(Feed(106, srv::passCard(true, 5, 1, 0, 20)));
    ASSERT_TRUE(Feed(107, srv::userScore(1, 5, 1, 0, 0)));
    EXPECT_EQ(TextOf(Player(0, "score_get")), "5");
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    Tap("btn_hint");
    ASSERT_FALSE(Raised().empty());
    Tap("btn_out");
    if (Shown("node_typechoice")) Tap("board_cardtype0");
    mine = TakeOwnPlay(1);
    ASSERT_FALSE(mine.empty());
    const uint8_t played = mine[1];
    ASSERT_TRUE(Feed(105, srv::outCard(1, 2, 20, 1, 0, mine[0], Bytes(mine.begin() + 2, mine.end()))));
    EXPECT_EQ(scene->GetHandCount(), 26 - played);
    EXPECT_EQ(scene->GetFirstFinisher(), 1);
    EXPECT_TRUE(Shown("board_firstscore"));
    stage.advance(1.1);
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Male/first_order.mp3"));

    // The end: cards left, then the result and continue.
    ASSERT_TRUE(Feed(110, srv::leftCards({{0x03}, {}, {0x04, 0x14}, {}}, 2)));
    EXPECT_EQ(scene->Hand()->Count(), 0);
    EXPECT_EQ(CardsOn(Find("LeftCards3")), 1u);
    srv::Balance b;
    b.order[0] = 1;
    b.order[1] = 0;
    b.order[2] = 2;
    b.order[3] = 3;
    b.score[1] = b.score[3] = 20;
    b.score[0] = b.score[2] = -20;
    b.total[1] = 20;
    ASSERT_TRUE(Feed(111, srv::balance(b)));
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Common/gamewin.mp3"));
    stage.advance(1.6);
    EXPECT_TRUE(Shown("Panel_Result2"));
    EXPECT_EQ(TextOf(Find("Panel_Result2", "num_oursscore")), "40");
    Tap("btn_continue");
    EXPECT_EQ(frame.readies, 2);
    EXPECT_EQ(scene->GetPhase(), 0);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(frame.gameEnds, 1);
    // Nothing but plays, passes and the two readies went out.
    for (const auto& s : frame.sent)
        EXPECT_TRUE(s.sub == 10 || s.sub == 20) << s.sub;
}

} // namespace
} // namespace djttest
