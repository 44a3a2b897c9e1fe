// The twins' seats and what the frame asks of them: users coming, getting ready and leaving, the head
// button, the positions the frame's bubbles and buttons use, the seats refilled at the deal and the
// fives, tens and kings of a seat. Each case runs on both games.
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

// A seat emptied, by its user leaving or by the own change of table, gives back its cards left and its
// fives, tens and kings, but keeps its points and its emptied nick up; the own seat stays as it is.
TYPED_TEST(TwinSeats, AnEmptiedSeatKeepsItsPointsAndGivesBackItsCardsAndCounters) {
    using G = TypeParam;
    this->Build(0);
    for (int c = 0; c < G::kChairs; ++c)
        this->scene->EventUserEnter(c);
    this->Playing({0x0D, 0x04}, {}, {}, this->After(1));
    for (int c = 0; c < G::kChairs; ++c)
        ASSERT_TRUE(this->Feed(G::kUserScore, G::userScore(c, 30, 2, 1, 1)));
    auto emptied = [this](int view) {
        EXPECT_EQ(this->TextOf(this->SeatItem(view, "nick")), "");
        EXPECT_TRUE(this->Shown(this->SeatItem(view, "nick")));
        EXPECT_TRUE(this->Shown(this->SeatItem(view, "score_get")));
        EXPECT_EQ(this->TextOf(this->SeatItem(view, "num_coin")), "0");
        EXPECT_FALSE(this->Shown(this->SeatItem(view, "num_coin")));
        EXPECT_FALSE(this->Shown(this->SeatItem(view, "icon_coin")));
        EXPECT_EQ(this->TextOf(this->SeatItem(view, "num_cardleft")), "0");
        EXPECT_FALSE(this->Shown(this->SeatItem(view, "num_cardleft")));
        EXPECT_FALSE(this->Shown(this->SeatItem(view, "cardback")));
        EXPECT_EQ(this->TextOf(this->SeatItem(view, "num_5")), "0");
        EXPECT_FALSE(this->Shown(this->SeatItem(view, "node_510k")));
        EXPECT_EQ(this->Picture(this->SeatItem(view, "img_head")), std::string(G::kFolder) + "img_head.png");
    };
    this->scene->EventUserLeave(1);
    emptied(1);
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "score_get")), "30");
    EXPECT_TRUE(this->Shown(this->SeatItem(2, "node_510k")));

    rec::Result result;
    result.points.assign(G::kChairs, 0);
    result.totals = result.bonus = result.roomScores = std::vector<int64_t>(G::kChairs, 0);
    result.bankrupt.assign(G::kChairs, 0);
    for (int c = 0; c < G::kChairs; ++c)
        result.placeChairs.push_back(c);
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(result)));
    this->stage.advance(1.6);
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_changetable")));
    for (int v = 1; v < G::kChairs; ++v)
        emptied(v);
    EXPECT_EQ(this->TextOf(this->SeatItem(0, "nick")), "player0");
}

// The deal fills every seated user's nick, coins and face again, and nothing more: a seat panel and a
// coin icon stay as the user events left them (here, users the table was never told of, and a panel
// the layout keeps hidden).
TYPED_TEST(TwinSeats, TheDealRefillsNickCoinsAndFaceOnly) {
    using G = TypeParam;
    this->Build(0);
    this->Seat(1)->setVisible(false);
    std::vector<Bytes> hands(G::kChairs, Bytes{0x03, 0x13});
    ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x31, hands, 1, 3, 2)));
    const struct {
        const char* item;
        bool shown;
    } cases[] = {{"nick", true}, {"num_coin", true}, {"icon_coin", false}};
    for (int v = 1; v < G::kChairs; ++v) {
        for (const auto& c : cases)
            EXPECT_EQ(this->Shown(this->SeatItem(v, c.item)), c.shown) << "view " << v << " " << c.item;
        EXPECT_EQ(this->TextOf(this->SeatItem(v, "nick")), "player" + std::to_string(v));
        EXPECT_EQ(this->TextOf(this->SeatItem(v, "num_coin")), std::to_string(100 + v));
    }
    EXPECT_FALSE(this->Shown(this->Seat(1)));
}

// A seat's fives, tens and kings: the kinds won are shown packed; a kind whose count falls back to 0
// returns to its own place showing "0" and stays shown or hidden as it was. On a left and a right seat.
TYPED_TEST(TwinSeats, ACountBackAtZeroKeepsItsPlaceAndItsLook) {
    using G = TypeParam;
    const char* const icons[3] = {"icon_5", "icon_10", "icon_k"};
    const char* const numbers[3] = {"num_5", "num_10", "num_k"};
    const struct {
        const char* name;
        int32_t before[3], after[3];
        bool shown[3];
    } cases[] = {
        {"a count won back at 0 stays up", {2, 1, 1}, {0, 1, 1}, {true, true, true}},
        {"a count never won stays hidden", {0, 1, 0}, {0, 2, 0}, {false, true, false}},
        {"every count back at 0", {3, 0, 12}, {0, 0, 0}, {true, false, true}},
    };
    for (const auto& c : cases) {
        for (int view : {1, G::kChairs - 1}) {
            SCOPED_TRACE(std::string(c.name) + ", view " + std::to_string(view));
            this->Build(0);
            float home[2][3];
            for (int k = 0; k < 3; ++k) {
                home[0][k] = this->SeatItem(view, icons[k])->getPositionX();
                home[1][k] = this->SeatItem(view, numbers[k])->getPositionX();
            }
            const auto& b = c.before;
            const auto& a = c.after;
            ASSERT_TRUE(this->Feed(G::kUserScore, G::userScore(view, 10, b[0], b[1], b[2])));
            ASSERT_TRUE(this->Feed(G::kUserScore, G::userScore(view, 20, a[0], a[1], a[2])));
            EXPECT_EQ(this->TextOf(this->SeatItem(view, "score_get")), "20");
            EXPECT_TRUE(this->Shown(this->SeatItem(view, "node_510k")));
            for (int k = 0; k < 3; ++k) {
                gx::Node* icon = this->SeatItem(view, icons[k]);
                gx::Node* number = this->SeatItem(view, numbers[k]);
                EXPECT_EQ(this->Shown(icon), c.shown[k]) << icons[k];
                EXPECT_EQ(this->Shown(number), c.shown[k]) << numbers[k];
                EXPECT_EQ(this->TextOf(number), std::to_string(c.after[k])) << numbers[k];
                if (c.after[k] != 0) continue;
                EXPECT_FLOAT_EQ(icon->getPositionX(), home[0][k]) << icons[k];
                EXPECT_FLOAT_EQ(number->getPositionX(), home[1][k]) << numbers[k];
            }
        }
    }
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
