// The LiangBang table over the loopback, reached the way a player reaches it: seated at a table of four
// that plays, the player logs on to the scripted game server, the frame loads the table of kind 47 and
// hands it the table's scene state, and the restored table plays the player's move; then the link drops,
// the frame logs on again by itself and the new table is restored the same way. Plays served afterwards
// reach the table and its answers reach the server. A whole game from the seat, every move a tap, to the
// result and the next ready; and the link dropped in every phase of a game.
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
using Bytes = std::vector<uint8_t>;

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

// Three of each face from the three to the jack: no bomb to play.
const Bytes kHand = {0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x05, 0x15, 0x25, 0x06, 0x16, 0x26, 0x07, 0x17,
                     0x27, 0x08, 0x18, 0x28, 0x09, 0x19, 0x29, 0x0A, 0x1A, 0x2A, 0x0B, 0x1B, 0x2B};

TEST_F(LiangBangLoop, AGameFromTheSeatToTheResultAndTheNextReady) {
    LiangBangScene* t = sitDownAndReady();
    ASSERT_NE(t, nullptr);

    Bytes hands[4];
    hands[kMyChair] = kHand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(serve(
        {{110, srv::modeConfig(15, 15, 15)}, {100, srv::dispatchCard(0x31, 40, 3, 0, 0, hands, counts)}},
        [&] { return t->GetPhase() == 2 && t->Hand().Count() == 27; }));
    m_stage.advance(2.5);

    // The own lead: a tapped three.
    ASSERT_TRUE(serve({{102, srv::beginOutCard(kMyChair, 15)}},
                      [&] { return t->GetPhase() == 3 && visible(find("Btns_CardShot")); }));
    ASSERT_TRUE(tapCard(0x03));
    ASSERT_TRUE(tap("btn_out"));
    auto lead = await(200, 10);
    ASSERT_TRUE(lead) << Describe(m_transcript);
    EXPECT_EQ(lead->data, Bytes({1, 0x03}));

    // Round the table (chair after chair + 3): a seven, a pass and an ace come back to the player, who
    // passes.
    ASSERT_TRUE(serve({{103, srv::outCard(kMyChair, 0, 15, 0, 0, {0x03})},
                       {103, srv::outCard(0, 3, 15, 0, 0, {0x07})},
                       {104, srv::passCard(false, 0, 2, 3, 15)},
                       {103, srv::outCard(2, kMyChair, 15, 0, 0, {0x01})}},
                      [&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 1; }));
    EXPECT_EQ(t->GetHandCount(), 26);
    ASSERT_TRUE(tap("btn_pass"));
    ASSERT_TRUE(await(200, 20)) << Describe(m_transcript);

    // The others play the game out: the cards left, the result, and its continue readies the player.
    ASSERT_TRUE(serve({{104, srv::passCard(false, 0, 0, kMyChair, 15)},
                       {104, srv::passCard(false, 0, 3, 0, 15)},
                       {104, srv::passCard(true, 0, 2, 3, 15)},
                       {105, srv::userScore(2, 10, 0, 1, 0)},
                       {103, srv::outCard(2, 1, 15, 1, 0, {0x2D})}},
                      [&] { return t->GetFirstFinisher() == 2; }));
    Bytes left[4] = {{0x3C}, Bytes(kHand.begin() + 1, kHand.end()), {}, {0x3D}};
    const bool freePlay[4] = {};
    srv::Balance b;
    b.points[2] = 10;
    b.total[kMyChair] = -10;
    b.total[2] = 10;
    b.order[0] = 2;
    b.order[1] = 0;
    b.order[2] = 3;
    b.order[3] = kMyChair;
    ASSERT_TRUE(serve({{108, srv::leftCards(left, freePlay)}, {109, srv::balance(b)}},
                      [&] { return visible(find("Panel_Result2")); }));
    EXPECT_EQ(t->GetGameStatus(), 0);
    std::vector<uint16_t> subs;
    ASSERT_NO_FATAL_FAILURE(continueFromResult("Panel_Result2", &subs));
    EXPECT_EQ(subs, std::vector<uint16_t>({10, 20})) << Describe(m_transcript);
}

TEST_F(LiangBangLoop, ALostLinkInEachPhaseComesBackAsItStood) {
    auto state = [](int32_t phase) {
        srv::StatusPlay s;
        s.phase = phase;
        s.seconds = 12;
        s.hand = kHand;
        s.current = kMyChair;
        s.turnChair = 2;
        s.turnCards = {0x29, 0x19};
        return srv::statusPlay(s);
    };
    auto* self = this;
    const auto free = [self] {
        LiangBangScene* t = self->table();
        return t && t->GetGameStatus() == 0 && self->visible(self->find("btn_ready"));
    };
    const auto dealing = [self] {
        LiangBangScene* t = self->table();
        return t && t->GetGameStatus() == 102 && t->GetPhase() == 2 && t->Hand().Count() == 27 &&
               !self->visible(self->find("Btns_CardShot"));
    };
    const auto playing = [self] {
        LiangBangScene* t = self->table();
        return t && t->GetGameStatus() == 102 && t->GetPhase() == 3 && t->Hand().Count() == 27 &&
               t->GetTurnCount() == 2 && t->OutClockRunning() && self->visible(self->find("Btns_CardShot"));
    };
    // A free table is entered last: its ready clock would send the player away before the link is back.
    reenterEach(
        {{102, state(2), "dealing", dealing}, {102, state(3), "playing", playing}, {0, {}, "free", free}});
}

} // namespace
} // namespace lbloop
