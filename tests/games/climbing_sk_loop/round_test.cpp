// The SK table over the loopback to the scripted game server: the player sits down, the frame loads the
// table of kind 80 in the LiShui folder, the player gets ready, the server sends the mode and deals, the
// player answers a lead with a raised card and the out button, and the result leads to the next ready.
// Then a player who comes back mid-game finds the hand, table and clock rebuilt, also after the
// connection drops.
#include <functional>
#include <mutex>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/sk/sk_register.h"
#include "games/climbing/sk/sk_scene.h"
#include "tests/support/climbing_card_loop.h"
#include "tests/support/sk_records.h"

namespace {

namespace srv = qmtest::sk;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 3801;
constexpr uint16_t kServerId = 80;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;
constexpr uint32_t IdOf(uint16_t chair) { return chair == kMyChair ? kSelf : 3900u + chair; }

// Singles from the three up with a king and an ace: no face four times, so no bombs.
const Bytes kHand = {0x01, 0x0D, 0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x05, 0x15, 0x25, 0x06, 0x16, 0x26,
                     0x07, 0x17, 0x27, 0x08, 0x18, 0x28, 0x09, 0x19, 0x29, 0x0A, 0x1A, 0x2A, 0x0B};

class SKLoop : public qmtest::ClimbingCardLoop<SKScene> {
protected:
    SKLoop()
        : ClimbingCardLoop(kSelf, climbing_sk::kKindID, kServerId, climbing_sk::registerGameKinds, kTable,
                           kMyChair, 3900u, {{111, srv::int32Record(1)}}) {}

    void SetUp() override {
        ClimbingCardLoop::SetUp();
        setChannel(16); // LiShui
    }
};

TEST_F(SKLoop, AHandFromTheSeatToTheNextReady) {
    setScene(0, srv::statusFree(0, 0));
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    SKScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetFolder(), "Game/LiShui_SK/");
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready") && t->GetLogic() != nullptr; }, 5.0));
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);
    Bytes hands[4];
    hands[kMyChair] = kHand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(serve({{100, srv::dispatchCard(0x33, 20, 0, 2, 0, hands, counts, 1, 1, 10)}},
                      [&] { return t->GetGameStatus() == sk::kStatusPlay; }));
    m_stage.advance(2.0);
    ASSERT_EQ(t->Hand().m_cbCardCount, 27);
    // Chair 2 leads (play passes to the chair one lower, mine).
    ASSERT_TRUE(serve({{102, srv::beginOutCard(2, 15)}, {103, srv::outCard(2, kMyChair, 15, 0, {0x0C})}},
                      [&] { return t->GetCurrentChair() == kMyChair && shown("Btns_CardShot"); }));
    ASSERT_TRUE(tapCard(0x0D));
    ASSERT_TRUE(tap("btn_out"));
    auto sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    EXPECT_EQ(sent->data, Bytes({1, 0x0D}));

    ASSERT_TRUE(
        serve({{103, srv::outCard(kMyChair, 0, 15, 0, {0x0D})}}, [&] { return t->GetHandCount() == 26; }));
    srv::Balance b;
    b.total[kMyChair] = 8;
    b.total[3] = 8;
    b.total[0] = -8;
    b.total[2] = -8;
    b.order[0] = kMyChair;
    ASSERT_TRUE(serve({{108, srv::balance(b)}}, [&] { return t->GetPhase() == sk::kPhaseResult; }));
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("Panel_Result2"); }, 5.0));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("Panel_Result2"), "btn_continue")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    const auto requests = gameRequests();
    ASSERT_EQ(requests.size(), 1u) << Describe(m_transcript);
    EXPECT_EQ(requests[0].sub, 10);
}

TEST_F(SKLoop, ComingBackMidGameRebuildsTheTableAgainAfterALostLink) {
    srv::StatusPlay s;
    s.hand = kHand;
    s.current = kMyChair;
    s.lastOut = 2;
    s.table = {0x0C};
    s.seconds = 12;
    setScene(102, srv::statusPlay(s));
    enterRoom(US_PLAYING);
    SKScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    auto restored = [&] {
        SKScene* now = table();
        return now && now->GetPhase() == sk::kPhasePlay && now->Hand().m_cbCardCount == 27 &&
               shown("Btns_CardShot");
    };
    ASSERT_TRUE(m_stage.runUntil(restored, 5.0));
    EXPECT_EQ(t->GetTableCount(), 1);

    gx::WeakRef<SKScene> before(t);
    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    EXPECT_TRUE(before.expired());
    ASSERT_TRUE(m_stage.runUntil(restored, 5.0));
    EXPECT_TRUE(gameRequests().empty()) << Describe(m_transcript);

    // The restored table takes a play once the mode has made its rules.
    ASSERT_TRUE(m_stage.runUntil([&] { return table()->GetLogic() != nullptr; }, 5.0));
    ASSERT_TRUE(tapCard(0x01));
    ASSERT_TRUE(tap("btn_out"));
    auto sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    EXPECT_EQ(sent->data, Bytes({1, 0x01}));
}

} // namespace
