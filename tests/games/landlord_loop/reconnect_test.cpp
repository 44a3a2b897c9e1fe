// Coming back to a game in progress: the player is already at the table when he logs on, the server
// hands the frame the table's snapshot, and the table shows the phase as it stands. Then the connection
// drops mid-game, the frame reconnects by itself, logs on again and the new table is restored the same way.
#include <ostream>

#include "tests/games/landlord_loop/loop_fixture.h"

namespace landloop {
namespace {

const Bytes kDeal = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};
// Two threes and the ten of diamonds are gone; the bottom cards 4 5 10 joined the hand.
const Bytes kPlaying = {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0B, 0x0C, 0x0D,
                        0x01, 0x11, 0x02, 0x12, 0x4E, 0x24, 0x25, 0x3A};

struct Phase {
    const char* name;
    uint8_t status;
    uint8_t callMode;
    // What the player touches on the restored table, and what the server then reads.
    std::vector<const char*> taps;
    Request move;
};
void PrintTo(const Phase& p, std::ostream* os) { *os << p.name; }

class LandReconnect : public LandLoop, public ::testing::WithParamInterface<Phase> {
protected:
    Bytes snapshot(uint8_t status) const {
        switch (status) {
        case 100: {
            const uint8_t called[3] = {1, 0, 0};
            const bool trustee[3] = {false, false, true};
            return srv::statusCall(kMyChair, called, kDeal, trustee, 12);
        }
        case 101: {
            const bool trustee[3] = {false, true, false};
            return srv::statusSnag(kMyChair, kDeal, trustee, 9, 1);
        }
        default: {
            srv::PlayState s;
            s.banker = kMyChair;
            s.current = kMyChair;
            s.multiple = 4;
            s.turnWinner = 2;
            s.turn = {0x27, 0x17};
            s.bottom = {0x24, 0x25, 0x3A};
            s.hand = kPlaying;
            s.counts[0] = 15;
            s.counts[1] = static_cast<uint8_t>(kPlaying.size());
            s.counts[2] = 10;
            s.trustee[2] = true;
            s.secondsLeft = 18;
            return srv::statusPlay(s);
        }
        }
    }

    void expectRestored(const Phase& p) {
        LandScene* t = table();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetGameStatus(), p.status);
        EXPECT_EQ(t->GetCurrentUser(), kMyChair);
        EXPECT_EQ(t->GetClockChair(), kMyChair);
        switch (p.status) {
        case 100:
            EXPECT_EQ(handRow().size(), 17u);
            EXPECT_TRUE(shown("Panel_JDCallBanks"));
            EXPECT_FALSE(shown("BtnHLCallBank"));
            EXPECT_TRUE(shown(seat("UserOther", 0).c_str(), "CallLand"));
            EXPECT_EQ(picture(find(seat("UserOther", 0).c_str(), "CallLand")), "Game/Arvelle/res/call1.png");
            EXPECT_FALSE(shown(seat("UserOther", 2).c_str(), "CallLand"));
            EXPECT_EQ(t->GetClockId(), LandScene::CLOCK_CALL);
            EXPECT_EQ(t->GetClockSeconds(), 12);
            EXPECT_TRUE(shown(seat("User", 2).c_str(), "trustee_user"));
            EXPECT_FALSE(shown("Panel_Tuoguan"));
            break;
        case 101:
            EXPECT_EQ(handRow().size(), 17u);
            EXPECT_TRUE(shown("BtnHLQiangDZ"));
            EXPECT_FALSE(shown("Panel_JDCallBanks"));
            EXPECT_EQ(t->GetClockId(), LandScene::CLOCK_SNAG);
            EXPECT_EQ(t->GetClockSeconds(), 9);
            EXPECT_EQ(t->GetSnagCount(), 1);
            EXPECT_TRUE(shown("Panel_Tuoguan")) << "the player himself is played by the server";
            break;
        default:
            EXPECT_EQ(handRow().size(), kPlaying.size());
            EXPECT_EQ(textOf(find("BeiShu")), "4");
            EXPECT_TRUE(shown("User0", "bankerFlag"));
            EXPECT_EQ(t->GetTurnCount(), 2);
            EXPECT_EQ(t->OutRow(view(2)).m_cbCardCount, 2);
            EXPECT_TRUE(shown("Panel_outcardBts"));
            EXPECT_GT(t->GetHintResult().searchCount, 0) << "aces and twos beat the sevens";
            EXPECT_EQ(t->GetClockId(), LandScene::CLOCK_OUT_CARD);
            EXPECT_EQ(t->GetClockSeconds(), 18);
            EXPECT_EQ(textOf(find(seat("UserOther", 0).c_str(), "CardCount")), "15");
            EXPECT_EQ(textOf(find(seat("UserOther", 2).c_str(), "CardCount")), "10");
            EXPECT_EQ(picture(find("Image_Land", "LandCard0")), "scard/2_4.png");
            EXPECT_TRUE(shown(seat("User", 2).c_str(), "trustee_user"));
            break;
        }
    }
};

TEST_P(LandReconnect, TheTableComesBackInItsPhase) {
    const Phase& p = GetParam();
    setOptionReply(p.status, snapshot(p.status), {{99, srv::gameConfig(10, 20, 15, 30, 25, p.callMode, 2)}});

    // Logged on while seated at a table that plays: the frame opens at once and gets the snapshot.
    enterRoom(US_PLAYING);
    ASSERT_NE(awaitTable(1), nullptr);
    {
        SCOPED_TRACE("on entry");
        expectRestored(p);
    }

    // The link breaks mid-game: the frame logs on again by itself and the new table is restored.
    gx::WeakRef<LandScene> before(table());
    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
    {
        SCOPED_TRACE("after the reconnection");
        expectRestored(p);
    }
    EXPECT_EQ(m_server.logons(), (std::vector<uint32_t>{kSelf, kSelf}));
    EXPECT_EQ(m_gameOptions.load(), 2);
    drain();
    EXPECT_TRUE(gameRequests().empty()) << "restoring sends no move: " << Describe(m_transcript);

    // The restored table takes the player's move.
    for (const char* name : p.taps)
        ASSERT_TRUE(tap(name)) << name;
    ASSERT_TRUE(await(p.move.main, p.move.sub));
    EXPECT_EQ(gameRequests(), std::vector<Request>{p.move}) << Describe(m_transcript);
}

INSTANTIATE_TEST_SUITE_P(Phases, LandReconnect,
                         ::testing::Values(
                             // A call of three.
                             Phase{"Calling", 100, 0, {"BtnCallBank3"}, {200, 1, {3}}},
                             // Played by the server while away, the player takes his hand back.
                             Phase{"Snagging", 101, 1, {"Panel_Tuoguan"}, {200, 5, {}}},
                             // The hint beats the sevens on the table with the aces.
                             Phase{"Playing", 102, 0, {"BtnTishi", "BtnOutCard"}, {200, 2, {2, 0x11, 0x01}}}),
                         [](const ::testing::TestParamInfo<Phase>& info) { return info.param.name; });

} // namespace
} // namespace landloop
