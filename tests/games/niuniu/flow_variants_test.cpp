// What only one NiuNiu table does: the six-seat banker roll and deal order, the four-seat grab turns and
// 64-bit bets, the five-seat grab pictures.
#include <gtest/gtest.h>

#include "engine/widgets/widget.h"
#include "tools/world/input.h"
#include "tests/support/nn_table_fixture.h"

namespace {

using nn_test::Bytes;

// Each fixture only picks the scene class, so offsets learned from one table do not carry over to
// another: message 1006 takes 10 bytes with six seats, 15 with four and 11 with five.
class SixFlow : public nn_test::TableTest<COM_NiuNiuScene> {};
class FourFlow : public nn_test::TableTest<COM_SRNiuNiuScene> {};
class FiveFlow : public nn_test::TableTest<COM_WRNiuNiuScene> {};

TEST_F(SixFlow, BankerRollRunsTwentyOneStepsAndEndsOnTheBanker) {
    ASSERT_TRUE(feed(1006, Bytes(10).raw(0, {1, 1, 1, 0, 0, 0}).u16(6, 12).u16(8, 3)));
    seconds(2);
    Bytes start(34);
    // Offset 10 names the banker, here chair 2, and the four amounts on offer start at 12. The
    // chairs that take part in the roll start at 20, with their count at 32.
    start.i64(0, 10).u16(8, 10).u16(10, 2).u16(12, 1).u16(14, 2).u16(16, 3).u16(18, 5);
    start.u16(20, 0).u16(22, 1).u16(24, 2).u16(32, 3);
    ASSERT_TRUE(feed(1000, start));
    // The roll sounds once a step, about every tenth of a second: 10 steps after one second, and
    // all 21 before 2.2 seconds have passed.
    seconds(1.0);
    EXPECT_EQ(played("sound/chooseBanker.mp3"), 10);
    EXPECT_EQ(table->clockId(), NN_CLOCK_CALL);
    seconds(1.2);
    EXPECT_EQ(played("sound/chooseBanker.mp3"), 21);
    EXPECT_EQ(played("sound/chooseBankerEnd.mp3"), 1);
    EXPECT_EQ(table->clockId(), NN_CLOCK_SCORE);
    // The roll lights seats as it passes them, so a light left on a seat that lost would point at
    // the wrong banker.
    EXPECT_FALSE(node("User_1")->getChildByName("Img_choice")->isVisible());
    EXPECT_TRUE(node("User_2")->getChildByName("UserFlag")->isVisible());
}

TEST_F(SixFlow, SmallRollShowsTheBankerAtOnce) {
    ASSERT_TRUE(feed(1006, Bytes(10).raw(0, {1, 1, 0, 0, 0, 0}).u16(6, 12).u16(8, 2)));
    seconds(2);
    // With a single candidate there is nothing to roll between, so the end sound plays before any
    // time passes and the step sound stays at zero.
    ASSERT_TRUE(feed(1000, Bytes(34).u16(10, 1).u16(20, 1).u16(32, 1)));
    EXPECT_EQ(played("sound/chooseBankerEnd.mp3"), 1);
    seconds(0.6);
    EXPECT_EQ(played("sound/chooseBanker.mp3"), 0);
    EXPECT_EQ(table->clockId(), NN_CLOCK_SCORE);
}

TEST_F(SixFlow, DealGoesDownRoundTheTakingPartChairs) {
    ASSERT_TRUE(feed(1006, Bytes(10).raw(0, {0, 1, 0, 1, 1, 0}).u16(6, 12).u16(8, 3)));
    // Chairs 1, 3 and 4 take part. Counting down from 1 skips 0, wraps past the empty 5, and gives
    // 4 and then 3 before the next round starts.
    ASSERT_TRUE(feed(1003, Bytes(7).u16(0, 10).raw(2, {1, 2, 3, 4, 5})));
    std::vector<int> order;
    int before[6] = {};
    for (int step = 0; step < 40 && order.size() < 15; ++step) {
        stage.advance(0.06);
        // Chairs are scanned upwards, so cards landing on 4 and 3 in the same tick would be
        // recorded as 3, 4 and fail the order below. The short tick keeps the deals apart.
        for (int v = 0; v < 6; ++v)
            if (table->dealtCount(v) != before[v]) {
                order.push_back(v);
                before[v] = table->dealtCount(v);
            }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 4, 3, 1, 4, 3, 1, 4, 3, 1, 4, 3, 1, 4, 3}));
    seconds(1);
    EXPECT_EQ(played("sound/sendcard.mp3"), 15);
    EXPECT_EQ(table->dealtCount(0), 0);
}

TEST_F(SixFlow, MinimumStakeIsComputedIn64Bits) {
    // 70000 x 40000 wraps in 32 bits; the player's 2e9 is below the real product.
    ASSERT_TRUE(scene(0, Bytes(62).u32(0, 70000).i64(8, 2000000000).u16(60, 40000)));
    // The real product is 2,800,000,000. As a signed 32-bit number it would be -1,494,967,296,
    // which the player's money exceeds, and the table would not ask to leave.
    EXPECT_EQ(frame.exits.size(), 1u);
}

TEST_F(SixFlow, BetValueNotOfferedIsIgnoredAndGrabChoiceThreeShowsNothing) {
    ASSERT_TRUE(feed(1006, Bytes(10).raw(0, {1, 1, 1, 0, 0, 0}).u16(6, 12).u16(8, 3)));
    ASSERT_TRUE(feed(1011, Bytes(4).u16(0, 1).u16(2, 3)));
    EXPECT_FALSE(node("User_1")->getChildByName("UserReady")->isVisible());
    ASSERT_TRUE(feed(1011, Bytes(4).u16(0, 1).u16(2, 2)));
    auto* ready = dynamic_cast<gx::ui::ImageView*>(node("User_1")->getChildByName("UserReady"));
    EXPECT_TRUE(ready->isVisible());
    EXPECT_EQ(ready->getTextureFile(), "Game/COM_NiuNiu/res/ImgQiang2.png");
    seconds(2);
    ASSERT_TRUE(feed(1000, Bytes(34).u16(10, 0).u16(12, 1).u16(14, 2).u16(16, 3).u16(18, 5)));
    // The offer was 1, 2, 3 and 5, so 4 from chair 2 must leave the label hidden, while 5 below
    // shows it.
    ASSERT_TRUE(feed(1001, Bytes(4).u16(0, 2).u16(2, 4)));
    auto* bet = dynamic_cast<gx::ui::TextAtlas*>(node("User_2")->getChildByName("Text_Add_Score"));
    EXPECT_FALSE(bet->isVisible());
    ASSERT_TRUE(feed(1001, Bytes(4).u16(0, 2).u16(2, 5)));
    EXPECT_TRUE(bet->isVisible());
    EXPECT_EQ(bet->getString(), "/5");
}

TEST_F(FourFlow, OnlyTheChairAskedGrabsByTime) {
    Bytes mine(15);
    // Offset 6 is the chair being asked. Chair 0 is the player's own seat, so this turn brings up
    // the buttons and the next one, for chair 2, takes them away.
    mine.raw(0, {1, 1, 1, 1}).u16(4, 5).u16(6, 0).u16(8, 4).u16(12, 255).u8(14, 1);
    ASSERT_TRUE(feed(1006, mine));
    seconds(2);
    EXPECT_TRUE(node("Btn_Qiang_Yes")->isVisible());
    seconds(1);
    EXPECT_EQ(message(), word(12) + "3");
    // Nobody taps, so when the countdown runs out the table answers for the player with a single
    // message holding zero.
    seconds(3);
    ASSERT_EQ(frame.of(1).size(), 1u);
    EXPECT_EQ(frame.of(1)[0].data, (std::vector<uint8_t>{0, 0}));

    Bytes other(15);
    other.raw(0, {1, 1, 1, 1}).u16(4, 5).u16(6, 2).u16(8, 4).u16(12, 0).u8(14, 0);
    ASSERT_TRUE(feed(1006, other));
    EXPECT_FALSE(node("Btn_Qiang_Yes")->isVisible());
    seconds(1);
    EXPECT_EQ(message(), word(11) + "3");
    // This wait outlasts the countdown on another chair's turn. The count stays at the one message
    // from before, because the table must not answer for somebody else.
    seconds(5);
    EXPECT_EQ(frame.of(1).size(), 1u);
}

TEST_F(FourFlow, BetAmountsAreSixtyFourBitAndComparedDirectly) {
    Bytes turn(15);
    turn.raw(0, {1, 1, 1, 1}).u16(4, 5).u16(6, 1).u16(8, 4).u16(12, 255).u8(14, 0);
    ASSERT_TRUE(feed(1006, turn));
    // This limit decides which bet buttons appear. An amount equal to it is still allowed, so
    // 6000000000 is offered and 6000000001 is not.
    ASSERT_TRUE(feed(1008, Bytes(32).i64(0, 6000000000LL)));
    Bytes start(140);
    const int64_t amounts[4] = {5000000000LL, 6000000000LL, 6000000001LL, 9000000000LL};
    for (int k = 0; k < 4; ++k)
        start.i64(8 + 8 * k, amounts[k]);
    ASSERT_TRUE(feed(1000, start.u16(136, 10).u16(138, 1)));
    seconds(0.4);
    EXPECT_TRUE(node("Btn_Add_Score_1")->isVisible());
    EXPECT_FALSE(node("Btn_Add_Score_2")->isVisible());
    auto* label = dynamic_cast<gx::ui::Text*>(gxtest::seekByName(node("Btn_Add_Score_0"), "add_score_numb"));
    EXPECT_EQ(label->getString(), "5000000000" + word(9));
    ASSERT_TRUE(gxtest::tapNode(node("Btn_Add_Score_1")));
    ASSERT_EQ(frame.of(2).size(), 1u);
    // The bet goes out as the amount itself in eight little-endian bytes, not as a button index:
    // 6000000000 is 0x165A0BC00. Cut to 32 bits it would lose the 01 in the fifth byte.
    EXPECT_EQ(frame.of(2)[0].data, (std::vector<uint8_t>{0x00, 0xBC, 0xA0, 0x65, 0x01, 0, 0, 0}));
    // Another chair's amount shows as it is, at 0.8.
    ASSERT_TRUE(feed(1001, Bytes(10).i64(0, 7000000000LL).u16(8, 2)));
    auto* bet = dynamic_cast<gx::ui::TextAtlas*>(node("User_2")->getChildByName("Text_Add_Score"));
    EXPECT_EQ(bet->getString(), "7000000000");
    EXPECT_FLOAT_EQ(bet->getScale(), 0.8f);
}

TEST_F(FourFlow, FourKingsOpenWithTheKingsFirst) {
    Bytes turn(15);
    turn.raw(0, {1, 1, 1, 1}).u16(4, 5).u16(6, 1).u16(8, 4).u16(12, 255).u8(14, 0);
    ASSERT_TRUE(feed(1006, turn));
    // The queen arrives first, so finding it last proves that the table reordered the hand before
    // showing it.
    ASSERT_TRUE(feed(1005, Bytes(14).u16(0, 1).raw(4, {0x0C, 0x0D, 0x1D, 0x2D, 0x3D})));
    const NNCardRow& row = table->seatRow(1);
    ASSERT_EQ(row.m_cbCardCount, 5);
    EXPECT_EQ(row.m_cbCardData[4], 0x0C);
    // Only the value is checked here, which leaves the order of the four kings among themselves
    // open.
    EXPECT_EQ(row.m_cbCardData[0] & 0x0F, 0x0D);
    EXPECT_EQ(table->announcedType(1), 12);
}

TEST_F(FiveFlow, GrabChoiceGoesOnTheSeatsQiangPicture) {
    ASSERT_TRUE(feed(1006, Bytes(11).u16(0, 5).u16(4, 10).raw(6, {1, 1, 1, 1, 1})));
    ASSERT_TRUE(feed(1011, Bytes(4).u16(0, 2).u16(2, 2)));
    auto* qiang = dynamic_cast<gx::ui::ImageView*>(gxtest::seekByName(node("User_2"), "Qiang"));
    ASSERT_NE(qiang, nullptr);
    EXPECT_TRUE(qiang->isVisible());
    EXPECT_EQ(qiang->getTextureFile(), "Game/COM_NiuNiu/res/ImgQiang2.png");
    // The six-seat table shows the same picture on UserReady; here that node must stay hidden or
    // the choice would appear twice.
    EXPECT_FALSE(node("User_2")->getChildByName("UserReady")->isVisible());
}

TEST_F(FiveFlow, BankersOwnBetIsNotShown) {
    ASSERT_TRUE(feed(1006, Bytes(11).u16(0, 5).u16(4, 10).raw(6, {1, 1, 1, 1, 1})));
    seconds(2);
    ASSERT_TRUE(feed(1000, Bytes(34).u16(10, 3).u16(12, 1).u16(14, 2).u16(16, 3).u16(18, 5).u16(32, 0)));
    // Chair 3 is the banker and 2 is an amount on offer, so being the banker is the only reason
    // left for the label to stay hidden.
    ASSERT_TRUE(feed(1001, Bytes(4).u16(0, 3).u16(2, 2)));
    EXPECT_FALSE(node("User_3")->getChildByName("Text_Add_Score")->isVisible());
    seconds(0.6);
    auto* qiang = dynamic_cast<gx::ui::ImageView*>(gxtest::seekByName(node("User_3"), "Qiang"));
    EXPECT_EQ(qiang->getTextureFile(), "Game/COM_NiuNiu/res/ImgQiang5.png");
}

} // namespace
