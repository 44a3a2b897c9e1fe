// The 510K table over the loopback, reached the way a player reaches it: seated at a table of four that
// plays, the player logs on to the scripted game server, the frame loads the table of kind 45 and hands
// it the table's scene state, and the restored table plays the player's move; then the link drops, the
// frame logs on again by itself and the new table is restored the same way. A pry turn and a play served
// afterwards reach the table and its answers reach the server.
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

} // namespace
} // namespace k510loop
