// A whole RereZa DodeDa hand through the recording frame: start and deal, trump, bottom and bury, every
// trick with the own plays sent from the hand, points, the round end, the result panel and the next hand.
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

TEST_F(PartnerTable, WholeHandFromDealToTheNextReady) {
    Build(kRereZa, 0);
    srv::Start start;
    start.hand = srv::hand(39);
    start.firstSeat = 0;
    ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, start)));
    stage.advance(1.0);
    Tap("HeiTao");
    ASSERT_EQ(frame.of(106).size(), 1u);
    ASSERT_TRUE(Feed(1001, {}));
    stage.advance(1.0);
    ASSERT_EQ(scene->GetDealStep(), 39);
    ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 0, 0x3A)));

    // The bottom comes to the own banker, who buries the six cards it raised.
    const Bytes bottom = {0x33, 0x34, 0x35, 0x36, 0x37, 0x38};
    ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 30, bottom, start.hand, 0, 0)));
    stage.advance(1.6);
    ASSERT_EQ(scene->GetGameStatus(), 2);
    for (int i = 0; i < scene->HandRow().GetCardCount(); ++i) {
        auto* card = scene->HandRow().GetCard(i);
        card->shot(std::find(bottom.begin(), bottom.end(), card->GetCardData()) != bottom.end());
    }
    Tap("Button_Di");
    ASSERT_EQ(frame.of(109).size(), 1u);
    ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 25, bottom, start.hand, 0, 1)));
    ASSERT_EQ(scene->GetGameStatus(), 3);
    ASSERT_EQ(scene->GetHandCount(), 39);

    // 39 tricks of singles: the own seat leads the lowest card of its hand each time, the others follow
    // with cards the server names; the own play goes out as 201 and comes back as 101.
    int sent = 0;
    for (int trick = 0; trick < 39; ++trick) {
        auto& hand = scene->HandRow();
        ASSERT_GT(hand.GetCardCount(), 0) << trick;
        hand.UnShotAllCard();
        auto* lead = hand.GetCard(hand.GetCardCount() - 1);
        lead->shot(true);
        const uint8_t card = lead->GetCardData();
        ASSERT_TRUE(scene->VerdictOutCard()) << trick;
        Tap("OutCard_button");
        ASSERT_EQ(static_cast<int>(frame.of(201).size()), ++sent);
        EXPECT_EQ(frame.of(201).back().data[1], card);
        srv::Play p;
        p.cards = {card};
        p.seat = 0;
        p.next = 1;
        p.index = 1;
        p.leader = 0;
        ASSERT_TRUE(Feed(101, srv::outCard(srv::Game::RereZa, p)));
        for (uint16_t seat = 1; seat < 4; ++seat) {
            p.cards = {static_cast<uint8_t>(0x02 + seat)};
            p.seat = seat;
            p.next = seat == 3 ? 0 : static_cast<uint16_t>(seat + 1);
            p.index = static_cast<uint8_t>(seat + 1);
            ASSERT_TRUE(Feed(101, srv::outCard(srv::Game::RereZa, p)));
        }
        if (trick % 10 == 0) {
            ASSERT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 0, {0x05})));
        }
        stage.advance(1.6);
        EXPECT_EQ(scene->GetHandCount(), 38 - trick);
    }
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    EXPECT_EQ(TextOf(SeatPart(0, "Score_Num")), "20");

    srv::End end;
    end.bottom = bottom;
    end.times = 2;
    end.score[0] = 10;
    end.score[2] = 10;
    end.score[1] = -10;
    end.score[3] = -10;
    ASSERT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, end)));
    EXPECT_EQ(scene->GetGameStatus(), 0);
    stage.advance(4.2);
    EXPECT_TRUE(Shown("GameEndScore"));
    EXPECT_EQ(frame.gameEnds, 1);
    Tap("Button_EndOk");
    size_t readies = 0;
    for (const auto& m : frame.sent)
        readies += m.main == 100 && m.sub == 2;
    EXPECT_EQ(readies, 1u);
    EXPECT_FALSE(Shown("GameEndScore"));
    EXPECT_EQ(scene->GetBankerChair(), 255);
}

} // namespace
} // namespace partnertest
