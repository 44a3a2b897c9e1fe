// The thirteen-card table over the loopback to the scripted game server: the player sits down, the
// frame loads the table of kind 48, the player gets ready, the server deals and opens the arranging, the
// player picks a suggestion and sends it, the comparison plays and the next round resets the table. Then
// a player who comes back mid-round finds the table rebuilt, also after the connection drops.
#include <functional>
#include <mutex>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/shisanshui/shisanshui_register.h"
#include "games/shisanshui/shisanshui_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/ssz_records.h"

namespace {

namespace srv = qmtest::ssz;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 3001;
constexpr uint16_t kServerId = 63;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 2;
constexpr uint32_t IdOf(uint16_t chair) { return chair == kMyChair ? kSelf : 3100u + chair; }

// The high four bits are the colour and the low four the value, 1 being the ace and 13 the king:
// 0x1D is a king of colour 1.
const srv::Hand kHand = {0x01, 0x1D, 0x2C, 0x3A, 0x09, 0x18, 0x27, 0x36, 0x05, 0x14, 0x23, 0x12, 0x22};

class SszLoop : public qmtest::CardTableLoop<ShisanshuiScene> {
protected:
    // Asked for the table's state, the server sends the room's rule values before the status and the
    // scene record the test prepared.
    SszLoop()
        : CardTableLoop(kSelf, shisanshui::kKindID, kServerId, shisanshui::registerGameKinds, kTable,
                        kMyChair, 3100u, {{114, srv::config(40, 20, 1, 0, 0)}}) {}

    static Bytes Sorted(Bytes b) {
        std::sort(b.begin(), b.end());
        return b;
    }
};

// Each serve waits for the state its message brings about before the next step, since the scene
// handles messages while the stage runs. t stays usable throughout because this test never
// replaces the table.
TEST_F(SszLoop, ARoundFromTheSeatToTheNextReady) {
    setScene(0, {});
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    ShisanshuiScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready"); }, 5.0));
    // The 20 is the second value of the rule record the fixture sends. The one timer running is
    // gone again once the cards are dealt.
    EXPECT_EQ(t->GetReadyTime(), 20u);
    EXPECT_EQ(t->GetTimers().size(), 1u);
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);
    ASSERT_TRUE(serve({{100, srv::dealCard(3, kMyChair, kHand, {1, 1, 1, 1}, 4)}},
                      [&] { return t->GetGameStatus() == 101 && t->GetHandCount(0) > 0; }));
    EXPECT_TRUE(t->GetTimers().empty());
    ASSERT_TRUE(serve({{111, {}}}, [&] { return shown("Button_baipai"); }));
    EXPECT_EQ(t->HandRow(0).GetCardCount(), 13);
    ASSERT_FALSE(t->GetAutoBaipi().empty());
    // Button_baipai switches from arranging by hand to the suggestions; the first of them then
    // fills all three duns, and only after that can Button_ok send.
    ASSERT_TRUE(tap("Button_baipai"));
    ASSERT_TRUE(tap("Button_Auto0"));
    ASSERT_TRUE(tap("Button_ok"));
    auto sent = await(200, 302);
    ASSERT_TRUE(sent) << Describe(m_transcript);
    ASSERT_EQ(sent->data.size(), 14u);
    // A suggestion regroups the cards, so both sides are sorted before comparing. Byte 13 is the
    // special-hand flag, 0 here.
    EXPECT_EQ(Sorted(Bytes(sent->data.begin(), sent->data.begin() + 13)),
              Sorted(Bytes(kHand.begin(), kHand.end())));
    EXPECT_EQ(sent->data[13], 0);

    srv::Hand duns;
    std::copy(sent->data.begin(), sent->data.begin() + 13, duns.begin());
    srv::Compare compare;
    // Each chair's dun scores add up to its game score, for chair 2 1 + 1 + 1 = 3, and the scores
    // of the four chairs add up to 0. The other chairs show the same thirteen cards, so the 3
    // expected below comes from this record.
    compare.gameScore = {-1, -1, 3, -1};
    compare.dunScore = {{{0, 0, -1}, {0, -1, 0}, {1, 1, 1}, {-1, 0, 0}}};
    ASSERT_TRUE(serve({{112, srv::baipaiFinish(kMyChair, duns)},
                       {103, srv::showCard(0, kHand)},
                       {103, srv::showCard(1, kHand)},
                       {103, srv::showCard(kMyChair, duns)},
                       {103, srv::showCard(3, kHand)},
                       {113, srv::compareCard(compare)}},
                      [&] { return t->GetGameStatus() == 103; }));
    EXPECT_FALSE(shown("Image_bai"));
    m_stage.advance(4.0);
    EXPECT_TRUE(shown("Image_score0"));
    EXPECT_EQ(t->GetDunTotal(0), 3);

    ASSERT_TRUE(serve({{104, {}}}, [&] { return t->GetGameStatus() == 0 && shown("btn_ready"); }));
    EXPECT_FALSE(shown("Panel_0"));
    // The whole round may send one game request, the arrangement; a second would mean that the
    // reset or the comparison sent something.
    const auto requests = gameRequests();
    ASSERT_EQ(requests.size(), 1u) << Describe(m_transcript);
    EXPECT_EQ(requests[0].sub, 302);
}

// Chairs 0 and 3 have finished in the record while chair 2, the player's own, has not, so the
// rebuilt table must still accept an arrangement.
TEST_F(SszLoop, ComingBackWhileArrangingRebuildsTheTableAgainAfterALostLink) {
    srv::StatusPlay s;
    s.cell = 2;
    s.baipaiLeft = 25;
    s.play = {1, 1, 1, 1};
    s.own = kHand;
    s.finished = {1, 0, 0, 1};
    setScene(102, srv::statusPlay(s));
    enterRoom(US_PLAYING);
    ShisanshuiScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    // Looks the table up on every call, because the same check runs again after the reconnect,
    // when the first scene is gone and a captured pointer would dangle.
    auto restored = [&] {
        ShisanshuiScene* now = table();
        return now && now->GetGameStatus() == 102 && shown("Image_bai") &&
               now->HandRow(0).GetCardCount() == 13;
    };
    ASSERT_TRUE(m_stage.runUntil(restored, 5.0));
    // Widgets are named by view, not by chair, so chair 0 has to be converted first.
    const uint16_t view0 = CGlobalUnits::getInstance()->SwitchToViewChairID(0);
    EXPECT_TRUE(shown("Image_Finish" + std::to_string(view0)));
    EXPECT_EQ(textOf(find("AtlasLabel_55")), "25");

    // The weak reference notices the old scene's destruction without keeping it alive.
    gx::WeakRef<ShisanshuiScene> before(t);
    m_server.server().session().close();
    // The second logon comes from the client itself; the test only closes the session.
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    EXPECT_TRUE(before.expired());
    ASSERT_TRUE(m_stage.runUntil(restored, 5.0));
    // Rebuilding must not send anything on the player's behalf, before or after the drop.
    EXPECT_TRUE(gameRequests().empty()) << Describe(m_transcript);

    // The restored table takes the arrangement.
    ASSERT_TRUE(tap("Button_baipai"));
    ASSERT_TRUE(tap("Button_Auto0"));
    ASSERT_TRUE(tap("Button_ok"));
    ASSERT_TRUE(await(200, 302)) << Describe(m_transcript);
}

} // namespace
