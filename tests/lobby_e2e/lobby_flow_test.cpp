// Through the scripted world: log in, land in the lobby, pick the game and a room, see the table list,
// sit down, and the game server gets the sit-down.
#include <gtest/gtest.h>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "lobby/plaza_scene.h"
#include "lobby/room_scene.h"
#include "lobby/select_room_layer.h"
#include "lobby/table_layer.h"
#include "tools/world/game_server.h"
#include "tests/support/login_flow.h"

namespace {

using qmtest::LobbyWorld;

// The subclass is empty and serves to give these tests a suite name of their own; the stage and
// the login steps are inherited.
class LobbyFlowTest : public qmtest::LoginFlowTest {};

TEST_F(LobbyFlowTest, FromLoginToASeatAtTheGameServer) {
    qmtest::ScriptedGameServer gameServer;
    gameServer.setScript(roomWithOther(2));

    qmtest::LoginServer login;
    // The room on offer carries the port of the scripted game server, which therefore has to be
    // running first.
    offerRoom(login, gameServer.port());

    // A failed ASSERT inside a helper returns from the helper alone; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(logIn(login));
    CGlobalUnits* g = CGlobalUnits::getInstance();
    EXPECT_EQ(g->m_UserData.dwUserID, LobbyWorld::kUserId);
    ASSERT_EQ(g->m_GameServerMap.count(LobbyWorld::kRoomA), 1u);

    SelectRoomLayer* select = nullptr;
    ASSERT_NO_FATAL_FAILURE(pickGame(select));
    ASSERT_EQ(select->GetRoomList()->getItems().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(enterRoomA(select));
    // The end of the room's configuration, which opens the table list.
    ASSERT_TRUE(m_stage.runUntil([&] { return !gameServer.logons().empty(); }, 5.0));
    gameServer.sendToClient(2, 103, {});

    // The scene is looked up afresh at each poll, because the screen may change between frames;
    // scene and table can still be null then.
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            RoomScene* room = screen<RoomScene>();
            return room && room->GetTable(2) && room->GetTable(2)->IsSeatTaken(0);
        },
        5.0))
        << "logons " << gameServer.logons().size() << " room " << (screen<RoomScene>() != nullptr)
        << " tables " << (screen<RoomScene>() ? screen<RoomScene>()->GetTableCount() : 0);
    RoomScene* room = screen<RoomScene>();
    EXPECT_EQ(room->GetPages()->getPages().size(), 3u);
    EXPECT_EQ(room->GetTable(2)->GetName(0)->getString(), "Other");

    // Table 4 and chair 1 differ, so a request with the two fields swapped would fail below.
    TableLayer* table = room->GetTable(4);
    table->onBtnChair(table->GetHead(1), gx::ui::TouchEventType::ENDED);
    // The wait also guarantees that sitDowns() has an element 0 to read.
    ASSERT_TRUE(gameServer.waitForSitDown());
    EXPECT_EQ(gameServer.sitDowns()[0].table, 4);
    EXPECT_EQ(gameServer.sitDowns()[0].chair, 1);
}

} // namespace
