// One XiangShan hand from the ready button to the next, through the recording frame: the table sends
// exactly what the server waits for, in order, and ends free with the hand told to the frame.
#include "core/util/node_search.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"

namespace mjtest {
namespace {

TEST_F(MJTable, AWholeHandFromReadyToTheNextReady) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_SIT));
    scene->onButtonCmd(mjt::CMD_READY);
    ASSERT_TRUE(Feed(100, srv::gameConfig(20, 15, 10, 12, 6, 0)));
    // Chair 2 deals; dice thrown twice.
    ASSERT_TRUE(Feed(101, srv::gameStart(20, true, 2, 255, {3, 4, 5, 6}, 0, 1)));
    stage.advance(5.1);
    const Bytes own = {0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x05, 0x07, 0x08, 0x41};
    ASSERT_TRUE(Feed(102, srv::startSend(own)));
    // The deal runs 0.5 s of pause, four rounds of 0.8 s and the last tile's flight.
    stage.advance(3.5);
    EXPECT_TRUE(frame.of(4).empty()) << "the deal is acknowledged when its animation ends";
    stage.advance(1.0);
    EXPECT_EQ(frame.of(4).size(), 1u);
    // The own flower is replaced before play starts.
    ASSERT_TRUE(Feed(120, srv::replaceCard(0, 0x41, 0x09, true)));
    Bytes hand(scene->OwnHand(), scene->OwnHand() + 13);
    std::sort(hand.begin(), hand.end());
    std::array<std::vector<uint8_t>, 4> flowers;
    flowers[0] = {0x41};
    ASSERT_TRUE(Feed(103, srv::startOut(2, {13, 13, 14, 13}, hand, flowers)));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);

    // The dealer discards 0x05; the own peng is offered and taken through the menu.
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x05, 13)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08, 0x05, 0)));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->GetLayout(), "BtnPeng")));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 2, 0x08, 0x05, 0)));
    EXPECT_TRUE(scene->TouchCardEnabled());
    EXPECT_EQ(scene->EnjoinItem().card, 0x05);
    // The server plays the own discard; the next chair draws and discards, nobody answers.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x09, 10)));
    ASSERT_TRUE(Feed(105, srv::sendCard(1, srv::kNone, 0, 14, false)));
    EXPECT_EQ(scene->DiscardCount(0), 1);
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x27, 2)));
    ASSERT_TRUE(Feed(116, srv::operateCancel(1, 0x27, 0)));
    ASSERT_TRUE(Feed(105, srv::sendCard(2, srv::kNone, 0, 14, false)));
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x06, 3)));
    // The own chi-win on 0x06.
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x80, 0x06, 5)));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->GetLayout(), "BtnHu")));
    srv::HuResult hu;
    hu.provider = 2;
    hu.tile = 0x06;
    hu.flags[0] = 0x01;
    hu.hands[0] = {0x06, 0x07, 0x08, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31};
    hu.hands[1] = Bytes(13, 0x33);
    hu.hands[2] = Bytes(13, 0x34);
    hu.hands[3] = Bytes(13, 0x35);
    ASSERT_TRUE(Feed(108, srv::huResult(hu)));
    srv::GameEnd end;
    end.provider = 2;
    end.tile = 0x06;
    end.flags[0] = 0x01;
    ASSERT_TRUE(Feed(109, srv::gameEnd(end)));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_FREE);
    EXPECT_EQ(frame.gameEnds, 1);

    CGlobalUnits::getInstance()->m_RoomUserMap[2000].cbUserStatus = US_SIT;
    scene->onButtonCmd(mjt::CMD_READY);
    std::vector<std::pair<uint16_t, uint16_t>> sent;
    for (const auto& m : frame.sent)
        sent.push_back({m.main, m.sub});
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {{100, 2}, {200, 3}, {200, 4},
                                                                 {200, 2}, {200, 2}, {100, 2}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(frame.of(2)[0].data, (Bytes{0x08, 0x05, 0}));
    EXPECT_EQ(frame.of(2)[1].data, (Bytes{0x80, 0, 0xFF}));
}

} // namespace
} // namespace mjtest
