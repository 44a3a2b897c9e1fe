// The DJT table of four over the loopback, reached the way a player reaches it: seated at a playing
// table, the player logs on to the scripted game server, the frame loads the table of kind 53 and hands
// it the scene state, and the restored table plays the player's move; then the link drops, the frame
// logs on again and the new table is restored the same way and plays on. A whole game from the seat,
// every move a tap, through the draw and the deal to the result and the next ready; and the link dropped
// in every phase of a game.
#include <vector>


#include "games/climbing/zivized_djt/djt_register.h"
#include "games/climbing/zivized_djt/djt_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/djt_records.h"

namespace djtloop {
namespace {

namespace srv = qmtest::djt;
using Request = qmtest::LoopRequest;
using qmtest::Describe;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kServerId = 53;

class DJTLoop : public qmtest::ClimbingTableLoop<WLDJTScene> {
protected:
    DJTLoop() : ClimbingTableLoop(zivized_djt::kKindID, kServerId, zivized_djt::registerGameKinds) {}

    // The own turn: chair 0 lies on the table with a pair of nines.
    static Bytes playingState() {
        srv::StatusPlay s;
        s.secondsLeft = 12;
        s.hand = {0x01, 0x11, 0x05, 0x0A, 0x1D, 0x03, 0x14};
        s.counts = {20, 7, 20, 20};
        s.current = kMyChair;
        s.lastChair = 0;
        s.lastType = 2;
        s.lastCards = {0x29, 0x19};
        return srv::statusPlay(s);
    }

    void expectRestored() {
        WLDJTScene* t = table();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Players(), 4);
        EXPECT_EQ(t->GetGameStatus(), 102);
        EXPECT_EQ(t->GetPhase(), 5);
        EXPECT_EQ(t->GetHandCount(), 7);
        EXPECT_EQ(t->GetCurrentChair(), kMyChair);
        EXPECT_EQ(t->GetTurnCount(), 2);
        EXPECT_EQ(t->GetClock(), WLDJTScene::CLOCK_OUTCARD);
        EXPECT_EQ(t->GetClockLeft(), 12);
        EXPECT_TRUE(visible(find("Btns_CardShot")));
        EXPECT_GT(t->GetHintCount(), 0) << "the aces beat the nines";
    }
};

TEST_F(DJTLoop, TheTableComesBackInPlayAndTakesTheMove) {
    setReply(102, playingState());
    ASSERT_NO_FATAL_FAILURE(enterAndReconnect([&] { expectRestored(); }));

    // The first hint beats the nines; the play goes out typed as a pair.
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 10));
    ASSERT_EQ(gameRequests().size(), 1u) << Describe(m_transcript);
    const Bytes first = gameRequests()[0].data;
    ASSERT_EQ(first.size(), 4u) << Describe(m_transcript);
    EXPECT_EQ(first[0], 2);
    EXPECT_EQ(first[1], 2);

    // The server takes the play out; everyone passes and the player leads the next turn.
    WLDJTScene* t = table();
    m_server.sendToClient(200, 105, srv::outCard(kMyChair, 2, 15, 0, 0, 2, {first[2], first[3]}));
    ASSERT_TRUE(m_stage.runUntil([&] { return t->GetHandCount() == 5; }, 5.0));
    m_server.sendToClient(200, 106, srv::passCard(true, 0, kMyChair, 0, 15));
    ASSERT_TRUE(
        m_stage.runUntil([&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 0; }, 5.0));
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(find("btn_pass"))->isEnabled());
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    if (visible(find("node_typechoice"))) {
        ASSERT_TRUE(tap("board_cardtype0"));
    }
    ASSERT_TRUE(await(200, 10));
    ASSERT_EQ(gameRequests().size(), 2u) << Describe(m_transcript);
    EXPECT_GE(gameRequests()[1].data.size(), 3u);
}

// Three of each face from the three to the jack: no bomb, no joker.
const Bytes kHand = {0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x05, 0x15, 0x25, 0x06, 0x16, 0x26, 0x07, 0x17,
                     0x27, 0x08, 0x18, 0x28, 0x09, 0x19, 0x29, 0x0A, 0x1A, 0x2A, 0x0B, 0x1B, 0x2B};

TEST_F(DJTLoop, AGameFromTheSeatThroughTheDrawAndTheDealToTheResultAndTheNextReady) {
    WLDJTScene* t = sitDownAndReady();
    ASSERT_NE(t, nullptr);

    // The draw for the seats, then the deal.
    ASSERT_TRUE(serve({{100, srv::modeConfig(15, 15, 15)},
                       {101, srv::drawCard({3, 17, 29, 44}, {0x01, 0x11, 0x21, 0x31}, 0)}},
                      [&] { return t->GetGameStatus() == 102 && t->GetPhase() == 2; }));
    m_stage.advance(2.0);
    // Only the own row is read; the others' stay empty.
    std::vector<Bytes> hands(4);
    hands[kMyChair] = kHand;
    ASSERT_TRUE(serve({{102, srv::dispatchCard(0x31, 50, 3, 0, hands, Bytes(4, 27))}}, [&] {
        return t->GetPhase() == 4 && t->GetHandCount() == 27 && t->Hand()->Count() == 27;
    }));
    m_stage.advance(2.0);

    // The own lead: a tapped three, sent as a single.
    ASSERT_TRUE(serve({{104, srv::beginOutCard(kMyChair, 15)}},
                      [&] { return t->GetPhase() == 5 && visible(find("Btns_CardShot")); }));
    ASSERT_TRUE(tapCard(0x03));
    ASSERT_TRUE(tap("btn_out"));
    auto lead = await(200, 10);
    ASSERT_TRUE(lead) << Describe(m_transcript);
    EXPECT_EQ(lead->data, Bytes({CDJTGameLogic::CT_SINGLE, 1, 0x03}));

    // Round the table (the next chair is chair - 1): a seven, a pass and an ace come back to the player,
    // who passes.
    ASSERT_TRUE(serve({{105, srv::outCard(kMyChair, 0, 15, 0, 0, 1, {0x03})},
                       {105, srv::outCard(0, 3, 15, 0, 0, 1, {0x07})},
                       {106, srv::passCard(false, 0, 2, 3, 15)},
                       {105, srv::outCard(2, kMyChair, 15, 0, 0, 1, {0x01})}},
                      [&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 1; }));
    EXPECT_EQ(t->GetHandCount(), 26);
    ASSERT_TRUE(tap("btn_pass"));
    ASSERT_TRUE(await(200, 20)) << Describe(m_transcript);

    // Chair 2 takes the turn and goes out first; the cards left and the result; continue readies.
    ASSERT_TRUE(serve({{106, srv::passCard(false, 0, 0, kMyChair, 15)},
                       {106, srv::passCard(false, 0, 3, 0, 15)},
                       {106, srv::passCard(true, 0, 2, 3, 15)},
                       {107, srv::userScore(2, 10, 0, 1, 0)},
                       {105, srv::outCard(2, 1, 15, 1, 0, 1, {0x2D})}},
                      [&] { return t->GetFirstFinisher() == 2; }));
    std::vector<Bytes> left{{0x3C}, Bytes(kHand.begin() + 1, kHand.end()), {}, {0x3D}};
    srv::Balance b;
    b.score[2] = 10;
    b.total[kMyChair] = -10;
    b.total[2] = 10;
    b.order[0] = 2;
    b.order[1] = 0;
    b.order[2] = 3;
    b.order[3] = kMyChair;
    ASSERT_TRUE(serve({{110, srv::leftCards(left, 1)}, {111, srv::balance(b)}},
                      [&] { return visible(find("Panel_Result2")); }));
    EXPECT_EQ(t->GetGameStatus(), 0);
    std::vector<uint16_t> subs;
    ASSERT_NO_FATAL_FAILURE(continueFromResult("Panel_Result2", &subs));
    EXPECT_EQ(subs, std::vector<uint16_t>({10, 20})) << Describe(m_transcript);
}

TEST_F(DJTLoop, ALostLinkInEachPhaseComesBackAsItStood) {
    auto state = [](int32_t phase) {
        srv::StatusPlay s;
        s.phase = phase;
        s.secondsLeft = 12;
        s.hand = kHand;
        s.counts = {27, 27, 27, 27};
        s.current = kMyChair;
        s.lastChair = 0;
        s.lastType = 2;
        s.lastCards = {0x29, 0x19};
        return srv::statusPlay(s);
    };
    auto* self = this;
    const auto free = [self] {
        WLDJTScene* t = self->table();
        return t && t->GetGameStatus() == 0 && self->visible(self->find("btn_ready"));
    };
    auto before = [self](int32_t phase) {
        return [self, phase] {
            WLDJTScene* t = self->table();
            return t && t->GetGameStatus() == 102 && t->GetPhase() == phase && t->Hand()->Count() == 27 &&
                   !self->visible(self->find("btn_ready")) && !self->visible(self->find("Btns_CardShot"));
        };
    };
    const auto playing = [self] {
        WLDJTScene* t = self->table();
        return t && t->GetGameStatus() == 102 && t->GetPhase() == 5 && t->Hand()->Count() == 27 &&
               t->GetTurnCount() == 2 && t->GetClock() == WLDJTScene::CLOCK_OUTCARD &&
               self->visible(self->find("Btns_CardShot"));
    };
    // A free table is entered last: its ready clock would send the player away before the link is back.
    reenterEach({{102, state(2), "drawing", before(2)},
                 {102, state(3), "swapping seats", before(3)},
                 {102, state(4), "dealing", before(4)},
                 {102, state(5), "playing", playing},
                 {0, {}, "free", free}});
}

} // namespace
} // namespace djtloop
