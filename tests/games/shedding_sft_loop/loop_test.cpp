// The SFT tables over the loopback: a RediZovu and a RazevUrud SK hand from the seat to the next ready, and
// each game's table restored on entry and again after a lost link, taking the player's play.
#include "tests/games/shedding_sft_loop/sft_loop.h"

#include <functional>
#include <ostream>
#include <string>

#include "games/shedding/pingyang_sft/pingyang_sft_register.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/support/razevurud_sk_records.h"

namespace sftloop {
namespace {

// 3 3, 5, 7 7 7, big joker.
const Bytes kHand = {0x03, 0x13, 0x05, 0x07, 0x17, 0x27, 0x4F};

class DyLoop : public SftLoop {
protected:
    DyLoop() : SftLoop(DYSFT::kKindID, 71, DYSFT::registerGameKinds) {}
};

class SkLoop : public SftLoop {
protected:
    SkLoop() : SftLoop(CSSK::kKindID, 73, CSSK::registerGameKinds) {}
};

namespace sk = qmtest::cssk;

// A game whose running table is restored: its kind, its factory entry and the state the server hands over.
struct Restore {
    const char* name;
    uint16_t kind, serverId;
    void (*registerKinds)();
    std::function<Bytes()> record;
    Step config;
};
void PrintTo(const Restore& r, std::ostream* os) { *os << r.name; }

class RestoreLoop : public SftLoop, public ::testing::WithParamInterface<Restore> {
protected:
    RestoreLoop() : SftLoop(GetParam().kind, GetParam().serverId, GetParam().registerKinds) {}
};

TEST_F(DyLoop, AHandFromTheSeatToTheNextReady) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetGameStatus(), 0);
    // The free table's record names the own chair: the ready button is offered and gets the player ready.
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(find("Panel_Bg", "btn_ready")); }, 5.0));
    ASSERT_TRUE(tap("Panel_Bg", "btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c == kMyChair ? kSelf : kSelf + 10 + c, c, US_PLAYING);
    srv::PerChair<Bytes> hands;
    hands[kMyChair] = kHand;
    const srv::PerChair<uint8_t> counts{7, 7, 7, 7};
    ASSERT_TRUE(serve({{117, srv::dy::config(0.02f, 0.001f, 0.01f, 20)},
                       {111, srv::dy::drawCard({0x01, 0x12, 0x23, 0x34})},
                       {113, srv::dy::dispatch(40, 0x23, kMyChair, hands, &counts)}},
                      [&] { return t->GetLocalPhase() == sft::kPhaseDealing; }));
    m_stage.advance(0.5);
    ASSERT_TRUE(
        serve({{115, srv::dy::firstOut(20)}}, [&] { return t->GetLocalPhase() == sft::kPhasePlaying; }));
    EXPECT_EQ(t->HandRow().m_cbCardCount, kHand.size());

    // Leading: the pair of threes by touch, then the out button.
    tapCard(indexOf(0x13));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    srv::dy::OutCard mine;
    mine.cards = {0x13, 0x03};
    mine.player = kMyChair;
    mine.current = 0;
    srv::dy::OutCard answer;
    answer.cards = {0x0C};
    answer.player = 0;
    answer.current = 3;
    ASSERT_TRUE(serve({{101, srv::dy::outCard(mine)},
                       {101, srv::dy::outCard(answer)},
                       {102, srv::dy::passCard(false, 2, 3, 0, 15, true)},
                       {102, srv::dy::passCard(false, kMyChair, 2, 0, 15, true)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_EQ(t->GetHandCount(), 5);
    // Nothing but the joker beats the queen; the hint raises it.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_hint"));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    srv::dy::Conclude end;
    end.order = {kMyChair, 0, 2, 3};
    end.total = {-10, 30, -10, -10};
    end.score = {-10, 30, -10, -10};
    mine.cards = {0x4F};
    mine.current = 0;
    ASSERT_TRUE(serve({{101, srv::dy::outCard(mine)}, {103, srv::dy::conclude(end)}}, [&] {
        return t->GetGameStatus() == 0 && visible(find("Panel_Result2", "btn_continue"));
    }));
    ASSERT_TRUE(tap("Panel_Result2", "btn_continue"));
    ASSERT_TRUE(await(100, 2));
    EXPECT_EQ(t->GetHandCount(), 0);

    const std::vector<Request> expected = {{200, 1, {2, 0x13, 0x03}}, {200, 1, {1, 0x4F}}};
    EXPECT_EQ(gameRequests(), expected) << Describe(m_transcript);
}

TEST_F(SkLoop, AHandFromTheSeatToTheNextReady) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(find("Panel_Bg", "btn_ready")); }, 5.0));
    ASSERT_TRUE(tap("Panel_Bg", "btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c == kMyChair ? kSelf : kSelf + 10 + c, c, US_PLAYING);
    sk::PerChair<Bytes> hands;
    hands[kMyChair] = kHand;
    const sk::PerChair<uint8_t> counts{7, 7, 7, 7};
    ASSERT_TRUE(serve({{117, sk::config(0.02f, 0.001f, 0.01f, 20, 0.5f)},
                       {111, sk::drawCard({0x01, 0x12, 0x23, 0x34})},
                       {113, sk::dispatch(40, 0x23, kMyChair, hands, &counts)}},
                      [&] { return t->GetLocalPhase() == sft::kPhaseDealing; }));
    m_stage.advance(0.5);
    ASSERT_TRUE(serve({{115, sk::firstOut(20)}, {118, sk::otherSameCard(1, 3, 0x23, 1)}},
                      [&] { return t->GetLocalPhase() == sft::kPhasePlaying; }));
    EXPECT_EQ(t->HandRow().m_cbCardCount, kHand.size());

    // Leading: a tap on a three raises the pair, then the out button.
    tapCard(indexOf(0x13));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    sk::OutCard mine;
    mine.cards = {0x13, 0x03};
    mine.player = kMyChair;
    mine.current = 0;
    sk::OutCard answer;
    answer.cards = {0x0C, 0x1C};
    answer.player = 0;
    answer.current = 3;
    ASSERT_TRUE(serve({{101, sk::outCard(mine)},
                       {101, sk::outCard(answer)},
                       {102, sk::passCard(false, 2, 3, 0, 15)},
                       {102, sk::passCard(false, kMyChair, 2, 0, 15)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_EQ(t->GetHandCount(), 5);
    // Nothing beats the pair of queens: the pass button.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_pass"));
    ASSERT_TRUE(await(200, 2));

    // Chair 0 leads a single five; the hint raises the lowest answer, a seven.
    sk::OutCard five;
    five.cards = {0x05};
    five.player = 0;
    five.current = 3;
    ASSERT_TRUE(serve({{102, sk::passCard(true, 0, kMyChair, 20, 15)},
                       {101, sk::outCard(five)},
                       {102, sk::passCard(false, 2, 3, 0, 15)},
                       {102, sk::passCard(false, kMyChair, 2, 0, 15)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_hint"));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    sk::Conclude end;
    end.order = {0, kMyChair, 2, 3};
    end.winChair = 0;
    end.score = {10, -10, 10, -10};
    mine.cards = {0x27};
    mine.current = 0;
    // The panel opens after the configured delay.
    ASSERT_TRUE(serve({{101, sk::outCard(mine)}, {103, sk::conclude(end)}}, [&] {
        return t->GetGameStatus() == 0 && visible(TLSeekNodeByName(t->GetLayout(), "Panel_Result"));
    }));
    ASSERT_TRUE(tap("Panel_Result", "btn_continue"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_EQ(t->GetHandCount(), 0);

    const std::vector<Request> expected = {
        {200, 1, {2, 0x13, 0x03}}, {200, 2, {}}, {200, 1, {1, 0x27}}};
    EXPECT_EQ(gameRequests(), expected) << Describe(m_transcript);
}

TEST_F(SkLoop, EnteringAFreeTableOffersTheReadyButton) {
    setOptionReply(0, sk::statusFree(kMyChair));
    enterRoom(US_SIT);
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetGameStatus(), 0);
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(find("Panel_Bg", "btn_ready")); }, 5.0));
    ASSERT_TRUE(tap("Panel_Bg", "btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
}

TEST_P(RestoreLoop, TheTableComesBackAfterALostLinkAndTakesThePlay) {
    setOptionReply(102, GetParam().record(), {GetParam().config});
    enterRoom(US_PLAYING);
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    auto restored = [&] {
        sft::TableScene* now = table();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetLocalPhase(), sft::kPhasePlaying);
        EXPECT_EQ(now->GetHandCount(), kHand.size());
        EXPECT_EQ(now->GetCurrentUser(), kMyChair);
        EXPECT_EQ(now->GetTurnCount(), 1);
        EXPECT_EQ(now->GetClockSeconds(), 14);
        EXPECT_TRUE(visible(find("Panel_CardBoards", "Btns_CardShot")));
        EXPECT_GT(now->GetHints().cbSearchCount, 0);
    };
    restored();

    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    restored();
    drain();
    EXPECT_TRUE(gameRequests().empty()) << Describe(m_transcript);

    tapCard(indexOf(0x4F));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));
    EXPECT_EQ(gameRequests(), (std::vector<Request>{{200, 1, {1, 0x4F}}})) << Describe(m_transcript);
}

// The player is to answer chair 2's single eight with seven cards in hand.
INSTANTIATE_TEST_SUITE_P(Games, RestoreLoop,
                         ::testing::Values(Restore{"RediZovu",
                                                   DYSFT::kKindID,
                                                   71,
                                                   DYSFT::registerGameKinds,
                                                   [] {
                                                       srv::dy::StatusPlay s;
                                                       s.current = kMyChair;
                                                       s.seconds = 14;
                                                       s.turnChair = 2;
                                                       s.turnCards = {0x08};
                                                       s.hand = kHand;
                                                       s.counts = {9, 7, 12, 3};
                                                       s.mayPass = {0, 1, 0, 0};
                                                       return srv::dy::statusPlay(s);
                                                   },
                                                   {117, srv::dy::config(0.02f, 0.001f, 0.01f, 20)}},
                                           Restore{"PingYang",
                                                   PYSFT::kKindID,
                                                   72,
                                                   PYSFT::registerGameKinds,
                                                   [] {
                                                       srv::py::StatusPlay s;
                                                       s.current = kMyChair;
                                                       s.seconds = 14;
                                                       s.turnChair = 2;
                                                       s.turnCards = {0x08};
                                                       s.hand = kHand;
                                                       s.counts = {9, 7, 12, 3};
                                                       return srv::py::statusPlay(s);
                                                   },
                                                   {117, srv::py::config(0.f, 0.01f, 20)}},
                                           Restore{"RazevUrudSK",
                                                   CSSK::kKindID,
                                                   73,
                                                   CSSK::registerGameKinds,
                                                   [] {
                                                       sk::StatusPlay s;
                                                       s.current = kMyChair;
                                                       s.seconds = 14;
                                                       s.turnChair = 2;
                                                       s.turnCards = {0x08};
                                                       s.hand = kHand;
                                                       s.counts = {9, 7, 12, 3};
                                                       return sk::statusPlay(s);
                                                   },
                                                   {117, sk::config(0.02f, 0.001f, 0.01f, 20, 1.f)}}),
                         [](const ::testing::TestParamInfo<Restore>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace sftloop
