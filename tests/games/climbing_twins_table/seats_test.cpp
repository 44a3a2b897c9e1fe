// The twins' seats and what the frame asks of them: users coming, getting ready and leaving, the head
// button, the positions the frame's bubbles and buttons use. Each case runs on both games.
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

template <class G> class TwinSeats : public TwinTable<G> {};
TYPED_TEST_SUITE(TwinSeats, Twins, TwinNames);

TYPED_TEST(TwinSeats, UsersComeGetReadyAndLeave) {
    using G = TypeParam;
    this->Build(0, US_READY);
    for (int c = 0; c < G::kChairs; ++c)
        this->scene->EventUserEnter(c);
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "nick")), "player1");
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "num_coin")), "101");
    EXPECT_TRUE(this->Shown(this->SeatItem(0, "icon_ready")));
    EXPECT_EQ(this->scene->GetPhase(), 1);
    this->scene->EventUserReady(2, true);
    EXPECT_TRUE(this->Shown(this->SeatItem(2, "icon_ready")));
    this->scene->EventUserLeave(1);
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "nick")), "");
    EXPECT_FALSE(this->Shown(this->SeatItem(1, "num_coin")));
    EXPECT_EQ(this->Picture(this->SeatItem(1, "img_head")), std::string(G::kFolder) + "img_head.png");
    // Out of range chairs change nothing.
    this->scene->EventUserEnter(G::kChairs);
    this->scene->EventUserLeave(-1);
    this->scene->EventUserReady(99, true);
    this->scene->EventUpdateUserScore(G::kChairs + 3);
    // While a game runs the ready events are not shown.
    Bytes drawn;
    std::vector<int32_t> places;
    for (int c = 0; c < G::kChairs; ++c) {
        drawn.push_back(static_cast<uint8_t>(0x01 + c));
        places.push_back(c);
    }
    ASSERT_TRUE(this->Feed(G::kDraw, G::draw(drawn, places, 0)));
    this->scene->EventUserReady(3, true);
    EXPECT_FALSE(this->Shown(this->SeatItem(3, "icon_ready")));
}

TYPED_TEST(TwinSeats, TheHeadButtonShowsTheUserOrInvitesToAnEmptySeat) {
    this->Build(0);
    ASSERT_TRUE(gxtest::tapNode(this->SeatItem(1, "btn_head")));
    EXPECT_EQ(this->frame.userInfos, std::vector<uint16_t>({1}));
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
    ASSERT_TRUE(gxtest::tapNode(this->SeatItem(2, "btn_head")));
    ASSERT_EQ(this->frame.invitations.size(), 1u);
    EXPECT_EQ(this->frame.invitations[0], std::make_pair(uint16_t(this->kTable), uint16_t(2)));
}

TYPED_TEST(TwinSeats, PositionsForTheFramesBubblesAndButtons) {
    using G = TypeParam;
    this->Build(0);
    gx::Vec2 at;
    EXPECT_FALSE(this->scene->GetBubblePosition(0, at));
    EXPECT_EQ(at, TLSeekNodeByName(this->Find("Panel_Bg"), "chat_msg0")->getPosition());
    EXPECT_TRUE(this->scene->GetBubblePosition(G::kChairs - 1, at)); // the right-hand seats open leftwards
    gx::Vec2 untouched(7.f, 7.f);
    EXPECT_TRUE(this->scene->GetBubblePosition(0xFFFF, untouched));
    EXPECT_EQ(untouched, gx::Vec2(7.f, 7.f));
    EXPECT_EQ(this->scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
    EXPECT_EQ(this->scene->GetVoiceBtnPos(),
              TLSeekNodeByName(this->Find("Panel_Bg"), "btn_voice")->getPosition());
    float x = 0, y = 0;
    this->scene->GetUserPositionInGame(1, x, y);
    gx::Node* head = this->SeatItem(1, "img_head");
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    EXPECT_FLOAT_EQ(x, world.x);
    EXPECT_FLOAT_EQ(y, world.y);
}

} // namespace
} // namespace twinstest
