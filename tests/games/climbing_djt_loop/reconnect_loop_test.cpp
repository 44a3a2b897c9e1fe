// The DJT table of four over the loopback, reached the way a player reaches it: seated at a playing
// table, the player logs on to the scripted game server, the frame loads the table of kind 53 and hands
// it the scene state, and the restored table plays the player's move; then the link drops, the frame
// logs on again and the new table is restored the same way and plays on.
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

} // namespace
} // namespace djtloop
