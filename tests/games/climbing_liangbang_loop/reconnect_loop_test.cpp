// The LiangBang table over the loopback, reached the way a player reaches it: seated at a table of four
// that plays, the player logs on to the scripted game server, the frame loads the table of kind 47 and
// hands it the table's scene state, and the restored table plays the player's move; then the link drops,
// the frame logs on again by itself and the new table is restored the same way. Plays served afterwards
// reach the table and its answers reach the server.
#include <vector>

#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/liangbang_records.h"

namespace lbloop {
namespace {

namespace srv = qmtest::liangbang;
using Request = qmtest::LoopRequest;
using qmtest::Describe;

constexpr uint16_t kServerId = 47;

class LiangBangLoop : public qmtest::ClimbingTableLoop<LiangBangScene> {
protected:
    LiangBangLoop() : ClimbingTableLoop(liangbang::kKindID, kServerId, liangbang::registerGameKinds) {}

    // The own turn in play: chair 2 lies on the table with a pair of nines.
    static Bytes playingState() {
        srv::StatusPlay s;
        s.phase = 3;
        s.seconds = 12;
        s.hand = {0x01, 0x11, 0x05, 0x0A, 0x1D, 0x03, 0x14};
        s.counts[kMyChair] = 7;
        s.current = kMyChair;
        s.turnChair = 2;
        s.turnCards = {0x29, 0x19};
        return srv::statusPlay(s);
    }

    void expectRestored() {
        LiangBangScene* t = table();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetGameStatus(), 102);
        EXPECT_EQ(t->GetPhase(), 3);
        EXPECT_EQ(t->GetHandCount(), 7);
        EXPECT_EQ(t->GetCurrentChair(), kMyChair);
        EXPECT_EQ(t->GetTurnCount(), 2);
        EXPECT_TRUE(t->OutClockRunning());
        EXPECT_EQ(t->GetOutClockSeconds(), 12);
        EXPECT_TRUE(visible(find("Btns_CardShot")));
        EXPECT_GT(t->GetHints().resultCount, 0) << "the aces beat the nines";
    }
};

TEST_F(LiangBangLoop, TheTableComesBackInPlayAndTakesTheMove) {
    setReply(102, playingState());
    ASSERT_NO_FATAL_FAILURE(enterAndReconnect([&] { expectRestored(); }));
    EXPECT_EQ(m_gameOptions.load(), 2);

    // The only pair above the nines: the aces.
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 10));
    EXPECT_EQ(gameRequests(), std::vector<Request>({{200, 10, {2, 0x11, 0x01}}})) << Describe(m_transcript);

    // The server takes the play out; the others pass back to a new turn led by the player.
    LiangBangScene* t = table();
    m_server.sendToClient(200, 103, srv::outCard(kMyChair, 0, 15, 0, 0, {0x11, 0x01}));
    ASSERT_TRUE(m_stage.runUntil([&] { return t->GetHandCount() == 5; }, 5.0));
    m_server.sendToClient(200, 104, srv::passCard(false, 0, 3, 0, 15));
    m_server.sendToClient(200, 104, srv::passCard(false, 0, 2, 3, 15));
    m_server.sendToClient(200, 104, srv::passCard(true, 0, kMyChair, 2, 15));
    ASSERT_TRUE(
        m_stage.runUntil([&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 0; }, 5.0));
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(find("btn_pass"))->isEnabled());
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 10));
    ASSERT_EQ(gameRequests().size(), 2u) << Describe(m_transcript);
    EXPECT_EQ(gameRequests()[1].sub, 10);
    EXPECT_GE(gameRequests()[1].data.size(), 2u);
}

} // namespace
} // namespace lbloop
