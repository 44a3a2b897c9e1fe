// The DoubleBuckle table over the loopback to the scripted game server: the player sits down, the frame
// loads the table of kind 39 in the RaroRuz folder, the player gets ready, the server sends the mode and
// deals, a hand is played by taps (a lead, a hint, a pass) to its result, and the continue button sends
// the next ready. Then a player who comes back to the table in each state the server reports (free,
// dealing, playing) finds it rebuilt, also after the connection drops.
#include <functional>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/doublebuckle/doublebuckle_register.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"
#include "tests/support/climbing_card_loop.h"
#include "tests/support/doublebuckle_records.h"

namespace {

namespace srv = qmtest::doublebuckle;
namespace sksrv = qmtest::sk;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 3901;
constexpr uint16_t kServerId = 39;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;

// Singles and pairs from the three up with a king and an ace: no face four times, so no bombs.
const Bytes kHand = {0x01, 0x0D, 0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x05, 0x15, 0x25, 0x06, 0x16, 0x26,
                     0x07, 0x17, 0x27, 0x08, 0x18, 0x28, 0x09, 0x19, 0x29, 0x0A, 0x1A, 0x2A, 0x0B};

class DoubleBuckleLoop : public qmtest::ClimbingCardLoop<DoubleBuckleScene> {
protected:
    DoubleBuckleLoop()
        : ClimbingCardLoop(kSelf, doublebuckle::kKindID, kServerId, doublebuckle::registerGameKinds, kTable,
                           kMyChair, 3950u, {{111, srv::modeConfig(0, 15, 15, 15)}}) {}
};

TEST_F(DoubleBuckleLoop, AHandFromTheSeatToTheNextReady) {
    setScene(0, Bytes(4, 0));
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    DoubleBuckleScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetFolder(), "Game/RaroRuz_DoubleBuckle/");
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready") && t->GetLogic() != nullptr; }, 5.0));
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);
    Bytes hands[4];
    hands[kMyChair] = kHand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(serve({{100, srv::dispatchCard(0x33, 20, 0, 2, 0, hands, counts)}},
                      [&] { return t->GetGameState() == doublebuckle::kStateDealing; }));
    m_stage.advance(6.0);
    ASSERT_EQ(t->Hand().m_cbCardCount, 27);

    // I lead the three, tapped, with the out button.
    ASSERT_TRUE(serve({{102, sksrv::beginOutCard(kMyChair, 15)}},
                      [&] { return t->GetCurrentChair() == kMyChair && shown("Btns_CardShot"); }));
    ASSERT_TRUE(tapCard(0x03));
    ASSERT_TRUE(tap("btn_out"));
    auto sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    EXPECT_EQ(sent->data, Bytes({1, 0x03}));

    // The others answer round to me; the hint raises a card that beats the queen.
    ASSERT_TRUE(serve({{103, srv::outCard(kMyChair, 0, 15, 0, {0x03})},
                       {103, srv::outCard(0, 3, 15, 0, {0x07})},
                       {104, sksrv::passCard(2, 3, 15, false)},
                       {103, srv::outCard(2, kMyChair, 15, 0, {0x0C})}},
                      [&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 1; }));
    EXPECT_EQ(t->GetHandCount(), 26);
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    ASSERT_EQ(sent->data.size(), 2u);
    EXPECT_GT(DoubleBuckleGameLogic::GetCardLogicValue(sent->data[1]), 12);

    // The king beaten by a joker, I pass.
    ASSERT_TRUE(serve({{103, srv::outCard(kMyChair, 0, 15, 0, {sent->data[1]})},
                       {103, srv::outCard(0, 3, 15, 0, {0x4F})},
                       {104, sksrv::passCard(2, 3, 15, false)},
                       {104, sksrv::passCard(kMyChair, 2, 15, false)}},
                      [&] { return t->GetCurrentChair() == kMyChair && t->GetHandCount() == 25; }));
    ASSERT_TRUE(tap("btn_pass"));
    ASSERT_TRUE(await(200, 20)) << Describe(m_transcript);

    Bytes left[4];
    left[kMyChair] = Bytes(kHand.begin() + 2, kHand.end());
    sksrv::Balance b;
    b.total[kMyChair] = -8;
    b.total[3] = -8;
    b.total[0] = 8;
    b.total[2] = 8;
    b.order[0] = 0;
    ASSERT_TRUE(serve({{107, sksrv::leftCards(left, 0)}, {108, sksrv::balance(b)}},
                      [&] { return t->GetGameState() == doublebuckle::kStateBalance; }));
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("Panel_Result2"); }, 5.0));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("Panel_Result2"), "btn_continue")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    const auto requests = gameRequests();
    ASSERT_EQ(requests.size(), 3u) << Describe(m_transcript);
    EXPECT_EQ(requests[2].sub, 20);
}

TEST_F(DoubleBuckleLoop, ComingBackToAFreeTableShowsTheReadyClock) {
    enterAndReconnect(0, Bytes(4, 0), [&] {
        DoubleBuckleScene* t = table();
        return t && t->GetSceneStatus() == 0 && shown("btn_ready") && t->GetLogic() != nullptr;
    });
}

TEST_F(DoubleBuckleLoop, ComingBackWhileDealingShowsTheHandWithoutTheDeal) {
    srv::StatusPlay s;
    s.phase = 2;
    s.hand = kHand;
    enterAndReconnect(102, srv::statusPlay(s), [&] {
        DoubleBuckleScene* t = table();
        return t && t->GetGameState() == doublebuckle::kStateDealing && t->Hand().m_cbCardCount == 27 &&
               !shown("Btns_CardShot") && !shown("board_dispatch");
    });
}

TEST_F(DoubleBuckleLoop, ComingBackMidPlayRebuildsTheTurnAndTakesAPlay) {
    srv::StatusPlay s;
    s.hand = kHand;
    s.current = kMyChair;
    s.lastOut = 2;
    s.turn = {0x0C};
    s.seconds = 12;
    enterAndReconnect(102, srv::statusPlay(s), [&] {
        DoubleBuckleScene* t = table();
        return t && t->GetGameState() == doublebuckle::kStatePlaying && t->Hand().m_cbCardCount == 27 &&
               t->GetTurnCount() == 1 && shown("Btns_CardShot") && t->GetLogic() != nullptr;
    });
    EXPECT_GT(table()->GetHints().searchCount, 0) << "the king and the ace beat the queen";
    ASSERT_TRUE(tapCard(0x01));
    ASSERT_TRUE(tap("btn_out"));
    auto sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    EXPECT_EQ(sent->data, Bytes({1, 0x01}));
}

} // namespace
