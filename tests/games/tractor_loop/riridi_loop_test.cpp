// A whole RiriDi HW hand over the loopback to the scripted game server: the player sits down at a table of
// three, gets ready, is dealt 52 cards, bids, becomes the banker, names the trump, takes the six bottom
// cards into the hand and buries six by taps, leads, the trick closes with its points, the grab-bottom
// score and the balance follow, and the balance's continue button readies the player for the next hand.
// The link dropped in each phase is reentry_test.cpp's, for both tractor tables.
#include <vector>

#include "core/net/net_room.h"
#include "games/tractor/riridi_hw/riridi_hw_register.h"
#include "games/tractor/riridi_hw/riridi_hw_scene.h"
#include "games/tractor/table/tractor_poker.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/tractor_records.h"

namespace riridiloop {
namespace {

namespace srv = qmtest::tractor;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 2500;
constexpr uint16_t kTable = 4;
constexpr uint16_t kMe = 1;
constexpr int kHand = 52, kBottom = 6;

// One card of each colour and value: the player's hand.
Bytes OwnHand() {
    Bytes b;
    for (int colour = 3; colour >= 0; --colour)
        for (int value = 13; value >= 1; --value)
            b.push_back(static_cast<uint8_t>(colour << 4 | value));
    return b;
}
// Low diamonds, clubs and spades; no card is held more often than the three decks hold it.
const Bytes kBottomCards{0x03, 0x04, 0x13, 0x14, 0x33, 0x34};

class RiriDiLoop : public qmtest::CardTableLoop<tractor::RiriDiHWScene> {
protected:
    RiriDiLoop()
        : CardTableLoop(kSelf, 150, 77, tractor::registerRiriDiHWGameKinds, kTable, kMe, 2600u, {}, 6, 3) {}

    void SetUp() override {
        CardTableLoop::SetUp();
        srv::addTablePictures();
    }

    int phase() const { return table() ? table()->GetPhase() : -1; }
    void tapAt(int index) {
        auto& row = table()->HandRow();
        tractor::TractorPoker* card = row.GetSprite(index);
        ASSERT_NE(card, nullptr);
        gxtest::tap(row.GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(5.f, 100.f)));
    }
    // The three-deck hand lies with its colour groups packed: a tap on a packed group only spreads it, the
    // next tap picks the card.
    void pick(uint8_t card) {
        auto& row = table()->HandRow();
        int i = indexOf(card);
        ASSERT_GE(i, 0) << int(card);
        if (row.m_cbExpandedGroup != row.GetSprite(i)->m_cbColorGroup) {
            tapAt(i);
            i = indexOf(card);
            ASSERT_EQ(row.m_cbExpandedGroup, row.GetSprite(i)->m_cbColorGroup) << int(card);
        }
        tapAt(i);
    }
    int indexOf(uint8_t card) const {
        auto& row = table()->HandRow();
        for (int i = 0; i < row.GetCardCount(); ++i)
            if (row.GetCards()[i] == card) return i;
        return -1;
    }
    gx::Node* in(const char* parent, const char* name) const {
        gx::Node* p = find(parent);
        return p ? TLSeekNodeByName(p, name) : nullptr;
    }
    bool enabled(gx::Node* n) const {
        auto* w = dynamic_cast<gx::ui::Widget*>(n);
        return w && w->isEnabled();
    }
};

TEST_F(RiriDiLoop, AHandFromTheSeatThroughTheBuryToTheBalanceAndTheNextReady) {
    setScene(0, {});
    enterRoom();
    net_room::sendSitDown(kTable, kMe, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    tractor::RiriDiHWScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready"); }, kWaitSeconds));
    EXPECT_EQ(t->GetChairCount(), 3);
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    for (uint16_t c = 0; c < 3; ++c)
        status(c, US_PLAYING);

    // The deal: the face-up card lands, the own 52 cards come in one by one.
    std::vector<Bytes> hands{Bytes(kHand, 0x06), OwnHand(), Bytes(kHand, 0x07)};
    ASSERT_TRUE(serve({{100, srv::modeConfig(15, 20, 60, 30, 20, 15)},
                       {101, srv::dispatchCard(srv::kThreeDecks, 7, 0, 0x06, hands)}},
                      [&] { return phase() == 2 && t->HandRow().GetCardCount() == kHand; }));
    EXPECT_EQ(t->GetSceneStatus(), 102);

    // The own bid: 80 raised once by the game's step of 5.
    ASSERT_TRUE(serve({{102, srv::callScoreNotify(srv::kThreeDecks, 20, kMe, 80, 150, 0)}},
                      [&] { return shown("call_btns"); }));
    ASSERT_TRUE(tap("btn_add"));
    ASSERT_TRUE(tap("btn_call"));
    auto bid = await(200, 10);
    ASSERT_TRUE(bid) << Describe(m_transcript);
    EXPECT_EQ(bid->data, (Bytes{85, 0, 0, 0}));

    // The bid wins; the banker names hearts before seeing the bottom.
    ASSERT_TRUE(
        serve({{103, srv::callScoreInfo(kMe, 85)}, {107, srv::plusNotice(srv::kThreeDecks, 30, kMe, 85)}},
              [&] { return shown("board_choice"); }));
    EXPECT_EQ(t->HandRow().GetCardCount(), kHand) << "the bottom comes with the exchange";
    ASSERT_TRUE(tap("card_color2"));
    ASSERT_TRUE(tap("btn_choose"));
    auto colour = await(200, 30);
    ASSERT_TRUE(colour) << Describe(m_transcript);
    EXPECT_EQ(colour->data, (Bytes{2}));

    // The exchange: the bottom joins the hand; six taps on the lowest spades and clubs, then confirm.
    ASSERT_TRUE(serve({{104, srv::swapNotice(srv::kThreeDecks, 60, kMe, 2, 0, kBottomCards)}},
                      [&] { return t->HandRow().GetCardCount() == kHand + kBottom; }));
    ASSERT_TRUE(m_stage.runUntil(
        [&] { return phase() == 5 && visible(in("Panel_SwapBottom", "board_bottom")); }, kWaitSeconds));
    const Bytes buryThese{0x33, 0x34, 0x35, 0x13, 0x14, 0x15};
    for (uint8_t c : buryThese)
        pick(c);
    EXPECT_EQ(textOf(in("hint_cover", "num_inserted")), "6");
    gx::Node* swap = in("Panel_SwapBottom", "btn_swap");
    ASSERT_TRUE(enabled(swap));
    ASSERT_TRUE(tapShown(swap));
    auto buried = await(200, 20);
    ASSERT_TRUE(buried) << Describe(m_transcript);
    ASSERT_EQ(buried->data.size(), 7u);
    EXPECT_EQ(buried->data[6], kBottom);
    Bytes down(buried->data.begin(), buried->data.begin() + kBottom);
    ASSERT_EQ(t->HandRow().GetCardCount(), kHand);
    Bytes kept(t->GetHandCards(), t->GetHandCards() + kHand);

    // Trick play: the banker leads the club king.
    ASSERT_TRUE(serve({{106, srv::bankerCards(srv::kThreeDecks, kept, down)},
                       {108, srv::beginOut(srv::kThreeDecks, kMe, 20)}},
                      [&] { return phase() == 6 && shown("btn_out"); }));
    EXPECT_TRUE(shown("btn_bottom"));
    pick(0x1D);
    ASSERT_TRUE(enabled(find("btn_out")));
    ASSERT_TRUE(tap("btn_out"));
    auto out = await(200, 40);
    ASSERT_TRUE(out) << Describe(m_transcript);
    EXPECT_EQ(out->data, (Bytes{1, 0x1D}));

    // The trick goes round; the king takes it with the ten and the king of the others.
    std::vector<Bytes> last{{0x1A}, {0x1D}, {0x1D}};
    srv::TurnScore points;
    points.scorer = kMe;
    points.bankerSide = 20;
    points.points = 20;
    points.perChair = {0, 20, 0};
    ASSERT_TRUE(serve({{109, srv::outCard(2, kMe, 1, kMe, 20, {0x1D})},
                       {109, srv::outCard(0, 2, 1, kMe, 20, {0x1D})},
                       {109, srv::outCard(-1, 0, 1, kMe, 20, {0x1A})},
                       {111, srv::turnScore(srv::kThreeDecks, points)},
                       {112, srv::lastTurn(srv::kThreeDecks, kMe, kMe, 20, last)}},
                      [&] { return shown("btn_lastturn") && t->TableRow(0).GetCardCount() == 0; }));
    EXPECT_EQ(t->HandRow().GetCardCount(), kHand - 1);
    EXPECT_EQ(textOf(in("player0", "get_score")), "20");
    EXPECT_EQ(textOf(find("num_bankerscore1")), "2");

    // The grab-bottom score, then the balance; continue readies the player for the next hand.
    srv::Balance result;
    result.bankerSide = 20;
    result.result = 3;
    result.totals = {-30, 60, -30};
    ASSERT_TRUE(serve({{113, srv::grabBottom(srv::kThreeDecks, 20, 0, 10, kMe, last, down)}},
                      [&] { return phase() == 7 && shown("node_grabbottom"); }));
    EXPECT_EQ(textOf(find("num_grabscore")), "10");
    ASSERT_TRUE(
        serve({{114, srv::balance(srv::kThreeDecks, result)}}, [&] { return shown("Panel_Balance"); }));
    EXPECT_EQ(phase(), 8);
    EXPECT_EQ(textOf(in("Panel_Balance", "num_TotalTail")), "+60");
    ASSERT_TRUE(tapShown(in("Panel_Balance", "btn_continue")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_FALSE(shown("Panel_Balance"));
    EXPECT_EQ(phase(), 0);
    EXPECT_EQ(t->HandRow().GetCardCount(), 0);

    std::vector<uint16_t> subs;
    for (const auto& r : gameRequests())
        subs.push_back(r.sub);
    EXPECT_EQ(subs, (std::vector<uint16_t>{10, 30, 20, 40})) << Describe(m_transcript);
}

} // namespace
} // namespace riridiloop
