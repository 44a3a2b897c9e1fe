// A climbing game's rule panel inside the lobby's friend-room screen: the screen shows it, "next" saves
// what was tapped, and confirming opens the friend room whose table has the panel's player count.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/state/game_kinds.h"
#include "core/state/room_data.h"
#include "core/util/node_search.h"
#include "engine/ref.h"
#include "games/climbing/rule_panels/climbing_rule_panels.h"
#include "lobby/friend_room_layer.h"
#include "tools/world/input.h"
#include "tests/support/social_fixture.h"

namespace {

// Drives the DJT rule panel through the lobby's friend-room layer. The fixture registers the
// panels and fills the shared global state with one game and no rooms; the test then adds rooms,
// taps panel buttons and sends the layer its "next" and "ok" commands. "Next" has to come before
// "ok", since the saved model and round count are read in between, while the layer still exists.
// Results are read back from CGlobalUnits and RoomData.
constexpr int kNext = 10013;
constexpr int kOk = 10012;

class RulePanelScreen : public qmtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Registrations outlive a single test, so they are cleared before registering here and
        // again in TearDown.
        game_kinds::clearRegistrations();
        climbing_rule_panels::registerPanels();
        m_host.scriptString(host::Call::GetChannelID, "20003");
        CGlobalUnits* g = global();
        g->m_GameList.clear();
        g->m_RoomList.clear();
        g->m_GameServerMap.clear();
        g->m_BaseConfig.group = false;
        tagMainGameConfig game;
        game.KindID = climbing_rule_panels::kDJTKind;
        std::strcpy(game.Name, "DJT");
        g->m_GameList.push_back(game);
        // Starts at zero so that the 402 expected at the end can only come from confirming.
        RoomData::getInstance()->m_dwServerID = 0;
    }
    void TearDown() override {
        game_kinds::clearRegistrations();
        SocialTest::TearDown();
    }
    // A friend room of that many chairs on the scripted game server.
    void addFriendRoom(uint16_t serverId, uint16_t chairs) {
        tagRoomListConfig room;
        room.KindID = climbing_rule_panels::kDJTKind;
        room.ServerID = serverId;
        room.RoomTp = 1;
        room.ChairCount = chairs;
        std::snprintf(room.RoomName, sizeof room.RoomName, "room %u", serverId);
        global()->m_RoomList.push_back(room);
        tagGameServer server = {};
        server.wKindID = climbing_rule_panels::kDJTKind;
        server.wServerID = serverId;
        // Both rooms lead to the same scripted server, so the server id, not the port, tells which
        // one was opened.
        server.wServerPort = m_gameServer.port();
        std::strcpy(server.szServerAddr, "127.0.0.1");
        global()->m_GameServerMap[serverId] = server;
    }
};

TEST_F(RulePanelScreen, TappedChoicesAreSavedByNextAndPickTheTableSize) {
    addFriendRoom(401, 4);
    // The four-chair room is listed first: taking the first DJT room without looking at its chairs
    // would give 401.
    addFriendRoom(402, 6);
    FriendRoomLayer_New* layer = FriendRoomLayer_New::create(climbing_rule_panels::kDJTKind);
    ASSERT_NE(layer, nullptr);
    m_stage.scene()->addChild(layer);
    m_stage.step();
    gx::Node* panel =
        TLSeekNodeByName(layer, "Panel_Model")->getChildByTag(FriendRoomLayer_New::kRulePanelTag);
    ASSERT_NE(dynamic_cast<WLDJTPrivateLayer*>(panel), nullptr);
    ASSERT_EQ(layer->model(), static_cast<IFriendRoomModel*>(dynamic_cast<WLDJTPrivateLayer*>(panel)));

    for (const char* name : {"players_1", "game_jushu_2", "time_1"})
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, name))) << name;
    layer->onButtonCmd(kNext);
    CGlobalUnits* g = global();
    // Word 0 is the time choice as a bit: time_1 gives 1 << 1 = 2.
    EXPECT_EQ(std::vector<uint32_t>(g->m_FriendRoomModel, g->m_FriendRoomModel + 10),
              (std::vector<uint32_t>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    int rounds = 0;
    // The round count lies in the rule buffer as the raw bytes of an int; game_jushu_2 stands for
    // 8 rounds.
    std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
    EXPECT_EQ(rounds, 8);

    // Confirming destroys the layer, so the raw pointer must not be used after that; the weak
    // reference turns null instead.
    gx::WeakRef<FriendRoomLayer_New> alive(layer);
    layer->onButtonCmd(kOk);
    m_stage.step();
    EXPECT_FALSE(alive.get());
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, 402u);
    EXPECT_TRUE(m_gameServer.waitForSessions(2));
}

} // namespace
