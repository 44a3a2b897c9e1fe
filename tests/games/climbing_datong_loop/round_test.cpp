// The DaTong table over the loopback to the scripted game server: the player sits down, the frame loads
// the table of kind 69, the player gets ready, the server sends the clock lengths and deals, a hand is
// played by taps (a lead, a hint, a pass) to its left cards and result, and the continue button sends
// the next ready. Then a player who comes back to the table in each state the server reports (free,
// dealing, playing) finds it rebuilt, also after the connection drops.
#include <functional>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/datong/datong_register.h"
#include "games/climbing/datong/datong_scene.h"
#include "tests/support/climbing_card_loop.h"
#include "tests/support/datong_records.h"

namespace {

namespace srv = qmtest::datong;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 6901;
constexpr uint16_t kServerId = 69;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;

// Singles and pairs from the three up with a king and an ace: no face four times, so no bombs.
const Bytes kHand = {0x01, 0x0D, 0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x05, 0x15, 0x25, 0x06, 0x16, 0x26,
                     0x07, 0x17, 0x27, 0x08, 0x18, 0x28, 0x09, 0x19, 0x29, 0x0A, 0x1A, 0x2A, 0x0B};

class DaTongLoop : public qmtest::ClimbingCardLoop<DaTongScene> {
protected:
    DaTongLoop()
        : ClimbingCardLoop(kSelf, datong::kKindID, kServerId, datong::registerGameKinds, kTable, kMyChair,
                           6950u, {{100, srv::modeConfig(15, 15, 15)}}) {}
};

TEST_F(DaTongLoop, AHandFromTheSeatToTheNextReady) {
    setScene(0, {});
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    DaTongScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetFolder(), "Game/ReRedo_DaTong/");
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready"); }, 5.0));
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);
    Bytes hands[4];
    hands[kMyChair] = kHand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(serve({{101, srv::dispatchCard(20, 0, 2, 0, 0x33, hands, counts)}},
                      [&] { return t->GetGamePhase() == datong::kPhaseDealing; }));
    m_stage.advance(8.0);
    ASSERT_EQ(t->Hand().m_cbCardCount, 27);

    // I lead the three, tapped, with the out button.
    ASSERT_TRUE(serve({{103, srv::beginOutCard(kMyChair, 15)}},
                      [&] { return t->GetCurrentChair() == kMyChair && shown("Btns_CardShot"); }));
    ASSERT_TRUE(tapCard(0x03));
    ASSERT_TRUE(tap("btn_out"));
    auto sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    EXPECT_EQ(sent->data, Bytes({CDaTongGameLogic::CT_SINGLE, 1, 0x03}));

    // The others answer round to me; the hint raises a card that beats the queen.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0, 15, 0, 0, 0, {0x03})},
                       {104, srv::outCard(0, 3, 15, 0, 0, 0, {0x07})},
                       {106, srv::passCard(false, 0, 2, 3, 15)},
                       {104, srv::outCard(2, kMyChair, 15, 0, 10, 0, {0x0C})}},
                      [&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 1; }));
    EXPECT_EQ(t->GetHandCount(), 26);
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    ASSERT_EQ(sent->data.size(), 3u);
    EXPECT_EQ(sent->data[0], CDaTongGameLogic::CT_SINGLE);
    EXPECT_GT(CDaTongGameLogic().GetCardLogicValue(sent->data[2]), 12);

    // The card beaten by a joker, I pass.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0, 15, 0, 10, 0, {sent->data[2]})},
                       {104, srv::outCard(0, 3, 15, 0, 10, 0, {0x4F})},
                       {106, srv::passCard(false, 10, 2, 3, 15)},
                       {106, srv::passCard(false, 10, kMyChair, 2, 15)}},
                      [&] { return t->GetCurrentChair() == kMyChair && t->GetHandCount() == 25; }));
    ASSERT_TRUE(tap("btn_pass"));
    ASSERT_TRUE(await(200, 20)) << Describe(m_transcript);

    srv::LeftCards l;
    l.cards[kMyChair] = Bytes(kHand.begin() + 2, kHand.end());
    srv::Balance b;
    b.total[kMyChair] = -8;
    b.total[3] = -8;
    b.total[0] = 8;
    b.total[2] = 8;
    b.order[0] = 0;
    ASSERT_TRUE(serve({{110, srv::leftCards(l)}, {111, srv::balance(b)}},
                      [&] { return t->GetGamePhase() == datong::kPhaseResult; }));
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("Panel_Result2"); }, 5.0));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("Panel_Result2"), "btn_continue")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    const auto requests = gameRequests();
    ASSERT_EQ(requests.size(), 3u) << Describe(m_transcript);
    EXPECT_EQ(requests[2].sub, 20);
}

TEST_F(DaTongLoop, ComingBackToAFreeTableShowsTheReadyClock) {
    enterAndReconnect(0, {}, [&] {
        DaTongScene* t = table();
        return t && t->GetGameStatus() == 0 && shown("btn_ready");
    });
}

TEST_F(DaTongLoop, ComingBackWhileDealingShowsTheHandWithoutTheDeal) {
    srv::StatusPlay s;
    s.state = 2;
    s.hand = kHand;
    enterAndReconnect(102, srv::statusPlay(s), [&] {
        DaTongScene* t = table();
        return t && t->GetGamePhase() == datong::kPhaseDealing && t->Hand().m_cbCardCount == 27 &&
               !shown("Btns_CardShot") && !shown("board_dispatch");
    });
}

TEST_F(DaTongLoop, ComingBackMidPlayRebuildsTheTurnAndTakesAPlay) {
    srv::StatusPlay s;
    s.hand = kHand;
    s.current = kMyChair;
    s.turnOut = 2;
    s.turn = {0x0C};
    s.turnType = CDaTongGameLogic::CT_SINGLE;
    s.seconds = 12;
    enterAndReconnect(102, srv::statusPlay(s), [&] {
        DaTongScene* t = table();
        return t && t->GetGamePhase() == datong::kPhaseOut && t->Hand().m_cbCardCount == 27 &&
               t->GetTurnCount() == 1 && shown("Btns_CardShot");
    });
    EXPECT_GT(table()->GetHints().cbSearchCount, 0) << "the king and the ace beat the queen";
    ASSERT_TRUE(tapCard(0x01));
    ASSERT_TRUE(tap("btn_out"));
    auto sent = await(200, 10);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    EXPECT_EQ(sent->data, Bytes({CDaTongGameLogic::CT_SINGLE, 1, 0x01}));
}

} // namespace
