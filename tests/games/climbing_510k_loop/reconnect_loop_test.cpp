// The 510K table over the loopback, reached the way a player reaches it: seated at a table of four that
// plays, the player logs on to the scripted game server, the frame loads the table of kind 45 and hands
// it the table's scene state, and the restored table plays the player's move; then the link drops, the
// frame logs on again by itself and the new table is restored the same way. A pry turn and a play served
// afterwards reach the table and its answers reach the server. A whole game from the seat, every choice
// a tap, to the balance and the next ready; and the link dropped in every phase of a game.
#include <vector>


#include "games/climbing/riviviro_510k/yk510k_poker.h"
#include "games/climbing/riviviro_510k/yk510k_register.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/k510_records.h"

namespace k510loop {
namespace {

namespace srv = qmtest::k510;
using Request = qmtest::LoopRequest;
using qmtest::Describe;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kServerId = 45;

class K510Loop : public qmtest::ClimbingTableLoop<YK510KScene> {
protected:
    K510Loop() : ClimbingTableLoop(riviviro_510k::kKindID, kServerId, riviviro_510k::registerGameKinds) {}

    // The own turn in play: the chair before (chair 2) lies on the table with a pair of 9s.
    static Bytes playingState() {
        srv::StatusPlay s;
        s.phase = 7;
        s.seconds = 12;
        s.hand = {0x01, 0x11, 0x05, 0x0A, 0x1D, 0x03, 0x14};
        s.counts[kMyChair] = 7;
        s.banker = 0;
        s.outChair = kMyChair;
        s.turnChair = 2;
        s.turnCards = {0x29, 0x19};
        s.turnScore = 0;
        s.bombSize = Bytes(16, 0);
        s.priedCount = Bytes(16, 0);
        s.multiple = 2;
        return srv::statusPlay(s);
    }

    void expectRestored() {
        YK510KScene* t = table();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetGameStatus(), 102);
        EXPECT_EQ(t->GetPhase(), 7);
        EXPECT_EQ(t->GetHandCount(), 7);
        EXPECT_EQ(t->GetCurrentOutChair(), kMyChair);
        EXPECT_EQ(t->GetTurnCount(), 2);
        EXPECT_EQ(t->GetClock(), YK510KScene::CLOCK_OUTCARD);
        EXPECT_EQ(t->GetClockLeft(), 12);
        EXPECT_TRUE(visible(find("Btns_CardShot")));
        EXPECT_GT(t->GetHints().resultCount, 0) << "the aces beat the nines";
    }
};

TEST_F(K510Loop, TheTableComesBackInPlayAndTakesTheMove) {
    setReply(102, playingState());
    ASSERT_NO_FATAL_FAILURE(enterAndReconnect([&] { expectRestored(); }));
    EXPECT_EQ(m_gameOptions.load(), 2);

    // The first hint is the lowest pair that beats the nines: the aces.
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 50));
    EXPECT_EQ(gameRequests(), std::vector<Request>({{200, 50, {2, 0x11, 0x01}}})) << Describe(m_transcript);

    // The server takes the play out and the next chair passes back to a new trick led by the player.
    YK510KScene* t = table();
    m_server.sendToClient(200, 109, srv::outCard(0, 15, 0, 0, kMyChair, false, {0x11, 0x01}));
    ASSERT_TRUE(m_stage.runUntil([&] { return t->GetHandCount() == 5; }, 5.0));
    m_server.sendToClient(200, 110, srv::passCard(true, 0, kMyChair, 0, 15));
    ASSERT_TRUE(
        m_stage.runUntil([&] { return t->GetCurrentOutChair() == kMyChair && t->GetTurnCount() == 0; }, 5.0));
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(find("btn_pass"))->isEnabled());
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 50));
    ASSERT_EQ(gameRequests().size(), 2u) << Describe(m_transcript);
    EXPECT_EQ(gameRequests()[1].sub, 50);
    EXPECT_GE(gameRequests()[1].data.size(), 2u);
}

// Five 8s to pry, a king to name as the light card, a three to lead.
const Bytes kHand = {0x08, 0x18, 0x28, 0x38, 0x08, 0x18, 0x28, 0x05, 0x0A, 0x1D, 0x03, 0x13, 0x04, 0x14,
                     0x06, 0x16, 0x07, 0x17, 0x09, 0x19, 0x0B, 0x1B, 0x0C, 0x1C, 0x23, 0x24, 0x26};

TEST_F(K510Loop, AGameFromTheSeatThroughThePryAndTheLightCardToTheBalanceAndTheNextReady) {
    YK510KScene* t = sitDownAndReady();
    ASSERT_NE(t, nullptr);

    Bytes hands[4];
    hands[kMyChair] = kHand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(serve({{117, srv::modeConfig(15, 15, 20, 20, 15, 15)},
                       {100, srv::dispatchCard(0x21, 30, 0, 0, hands, counts)}},
                      [&] { return t->GetPhase() == k510::kPhaseDeal && t->Hand().Count() == 27; }));
    m_stage.advance(3.0);

    // The own pry turn: a tap on an 8 raises the five that may be pried.
    const Bytes none(16, 0);
    ASSERT_TRUE(serve({{101, srv::pryTurn(kMyChair, 15, none, 0, true)}},
                      [&] { return visible(find("node_prybtns")); }));
    ASSERT_TRUE(tapCard(0x08));
    ASSERT_TRUE(tap("btn_pry"));
    auto pry = await(200, 10);
    ASSERT_TRUE(pry) << Describe(m_transcript);
    EXPECT_EQ(pry->data, Bytes({5, 0x38, 0x28, 0x28, 0x18, 0x18, 0, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<std::pair<uint16_t, Bytes>> turns{
        {102, srv::pryCardInfo(kMyChair, 2, 1, {0x38, 0x28, 0x28, 0x18, 0x18}, {})}};
    for (int32_t chair : {0, 3, 2}) {
        turns.push_back({101, srv::pryTurn(chair, 15, none, 0, false)});
        turns.push_back({102, srv::pryCardInfo(chair, 2, 0, {}, {})});
    }
    ASSERT_TRUE(serve(turns, [&] { return visible(find("icon_nopry1")) && t->GetCurrentPryChair() == 2; }));

    // The own chair is confirmed banker, plays with a partner, and names the king of clubs.
    Bytes pried(16, 0);
    pried[8] = 1;
    ASSERT_TRUE(
        serve({{104, srv::pryTurn(kMyChair, 15, pried, 0, false)}, {105, srv::lightPlayChoice(kMyChair, 20)}},
              [&] { return visible(find("node_lightplaybtns")); }));
    EXPECT_EQ(t->GetBanker(), kMyChair);
    ASSERT_TRUE(tap("btn_cancel"));
    auto light = await(200, 30);
    ASSERT_TRUE(light) << Describe(m_transcript);
    EXPECT_EQ(light->data, Bytes({0}));
    ASSERT_TRUE(
        serve({{106, srv::lightPlayReply(false, 20)}}, [&] { return visible(find("btn_lightcard")); }));
    ASSERT_TRUE(tapCard(0x1D));
    ASSERT_TRUE(tap("btn_lightcard"));
    auto named = await(200, 40);
    ASSERT_TRUE(named) << Describe(m_transcript);
    EXPECT_EQ(named->data, Bytes({0x1D}));
    ASSERT_TRUE(serve({{107, srv::lightCardReply(0x1D)}, {114, srv::anotherLightCard(3)}},
                      [&] { return t->GetDogleg() == 3; }));

    // Play: the own chair leads a three and later passes on an ace.
    Bytes bombSize(16, 0);
    bombSize[8] = 7;
    ASSERT_TRUE(serve({{108, srv::beginOutCard(kMyChair, 15, bombSize, pried, 0, 0)}},
                      [&] { return t->GetPhase() == k510::kPhasePlay && visible(find("Btns_CardShot")); }));
    ASSERT_TRUE(tapCard(0x03));
    ASSERT_TRUE(tap("btn_out"));
    auto lead = await(200, 50);
    ASSERT_TRUE(lead) << Describe(m_transcript);
    EXPECT_EQ(lead->data, Bytes({1, 0x03}));
    ASSERT_TRUE(serve({{109, srv::outCard(0, 15, 0, 0, kMyChair, false, {0x03})},
                       {109, srv::outCard(3, 15, 0, 5, 0, false, {0x25})},
                       {110, srv::passCard(false, 5, 2, 3, 15)},
                       {109, srv::outCard(kMyChair, 15, 0, 5, 2, false, {0x01})}},
                      [&] { return t->GetCurrentOutChair() == kMyChair && t->GetTurnCount() == 1; }));
    EXPECT_EQ(t->GetHandCount(), 26);
    ASSERT_TRUE(tap("btn_pass"));
    ASSERT_TRUE(await(200, 60)) << Describe(m_transcript);

    // Chair 2 takes the trick and goes out; the cards left and the balance.
    ASSERT_TRUE(serve({{110, srv::passCard(false, 5, 0, kMyChair, 15)},
                       {110, srv::passCard(false, 5, 3, 0, 15)},
                       {110, srv::passCard(true, 5, 2, 3, 15)},
                       {111, srv::userScore(2, 5, 1, 0, 0)},
                       {109, srv::outCard(-1, 15, 1, 0, 2, true, {0x11})}},
                      [&] { return t->GetFirstOutChair() == 2; }));
    Bytes left[4] = {{0x2D}, Bytes(kHand.begin() + 7, kHand.end()), {}, {0x3C}};
    const bool freePlay[4] = {};
    srv::Balance b;
    b.banker = kMyChair;
    b.order[0] = 2;
    b.order[1] = 3;
    b.order[2] = kMyChair;
    b.order[3] = 0;
    b.collected[2] = 5;
    b.total[kMyChair] = -20;
    b.total[2] = 20;
    ASSERT_TRUE(serve({{115, srv::leftCards(left, freePlay)}, {116, srv::balance(b)}},
                      [&] { return visible(find("Panel_Balance")); }));
    std::vector<uint16_t> subs;
    ASSERT_NO_FATAL_FAILURE(continueFromResult("Panel_Balance", &subs));
    EXPECT_EQ(subs, std::vector<uint16_t>({10, 30, 40, 50, 60})) << Describe(m_transcript);
}

TEST_F(K510Loop, ALostLinkInEachPhaseComesBackAsItStood) {
    auto state = [](int32_t phase) {
        srv::StatusPlay s;
        s.phase = phase;
        s.seconds = 12;
        s.hand = kHand;
        s.banker = kMyChair;
        s.pryChair = kMyChair;
        s.hasPryable = true;
        s.multiple = 2;
        s.bombSize = Bytes(16, 0);
        s.priedCount = Bytes(16, 0);
        s.outChair = kMyChair;
        s.turnChair = 2;
        s.turnCards = {0x29, 0x19};
        return srv::statusPlay(s);
    };
    auto* self = this;
    auto inPhase = [self](int32_t phase, const char* shown) {
        return [self, phase, shown] {
            YK510KScene* t = self->table();
            return t && t->GetGameStatus() == 102 && t->GetPhase() == phase && t->Hand().Count() == 27 &&
                   (!shown || self->visible(self->find(shown)));
        };
    };
    const auto free = [self] {
        YK510KScene* t = self->table();
        return t && t->GetGameStatus() == 0 && self->visible(self->find("btn_ready"));
    };
    // A free table is entered last: its ready clock would send the player away before the link is back.
    reenterEach({{102, state(2), "deal", inPhase(2, nullptr)},
                 {102, state(3), "pry turn", inPhase(3, "node_prybtns")},
                 {102, state(4), "banker's left bombs", inPhase(4, "node_prybtns")},
                 {102, state(5), "light-play choice", inPhase(5, "node_lightplaybtns")},
                 {102, state(6), "light-card choice", inPhase(6, "btn_lightcard")},
                 {102, state(7), "play", inPhase(7, "Btns_CardShot")},
                 {0, {}, "free", free}});
}

} // namespace
} // namespace k510loop
