// Through the scripted world and on to the table: log in, pick the game and a room, sit down; the frame
// opens with the probe game, a game message reaches the game, the game's answer reaches the game server,
// and leaving the table brings the player back to the table list with the connection kept.
#include <gtest/gtest.h>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/util/node_search.h"
#include "frame/game_frame_scene.h"
#include "lobby/plaza_scene.h"
#include "lobby/room_scene.h"
#include "lobby/select_room_layer.h"
#include "lobby/table_layer.h"
#include "tools/world/game_server.h"
#include "tests/support/login_flow.h"
#include "tests/support/probe_game.h"

namespace {

using qmtest::LobbyWorld;

class FrameFlowTest : public qmtest::LoginFlowTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        game_kinds::clearRegistrations();
        ASSERT_TRUE(qmtest::registerProbeGame(LobbyWorld::kLandlord));
        GameFrameScene::registerMaker();
    }
    // The sockets close before the game is forgotten.
    void TearDown() override {
        closeSockets();
        RoomData::registerGameFrameMaker({});
        game_kinds::clearRegistrations();
        LobbyTest::TearDown();
    }
};

TEST_F(FrameFlowTest, FromLoginToTheGameAndBackToTheTableList) {
    qmtest::ScriptedGameServer gameServer;
    qmtest::ScriptedGameServer::Script script = roomWithOther(4);
    qmtest::gsmsg::User self;
    self.userId = LobbyWorld::kUserId;
    self.status = US_FREE;
    self.nickName = "Wanderer";
    script.users.push_back(self);
    gameServer.setScript(script);
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> answers;
    gameServer.server().on(200, 7, [&](qmtest::ServerSession&, const qmtest::ProtoMessage& m) {
        std::lock_guard<std::mutex> lock(mutex);
        answers.push_back(m.data);
    });
    std::atomic<int> standUps{0};
    gameServer.server().on(3, 4, [&](qmtest::ServerSession&, const qmtest::ProtoMessage&) { ++standUps; });

    qmtest::LoginServer login;
    offerRoom(login, gameServer.port());

    ASSERT_NO_FATAL_FAILURE(logIn(login));
    SelectRoomLayer* select = nullptr;
    ASSERT_NO_FATAL_FAILURE(pickGame(select));
    ASSERT_NO_FATAL_FAILURE(enterRoomA(select));
    // The server's configuration ends with the request to show the table list.
    ASSERT_TRUE(m_stage.runUntil([&] { return gameServer.logons().size() == 1; }, 5.0));
    m_stage.runUntil([&] { return screen<RoomScene>() != nullptr; }, 1.0);
    if (!screen<RoomScene>()) gameServer.sendToClient(2, 103, {});
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            RoomScene* room = screen<RoomScene>();
            return room && room->GetTable(4) && room->GetTable(4)->IsSeatTaken(0);
        },
        5.0));

    TableLayer* table = screen<RoomScene>()->GetTable(4);
    table->onBtnChair(table->GetHead(1), gx::ui::TouchEventType::ENDED);
    ASSERT_TRUE(gameServer.waitForSitDown());

    // The seat makes the session open the frame, which loads the game and asks for the scene.
    ASSERT_TRUE(
        m_stage.runUntil([&] { return screen<GameFrameScene>() && qmtest::ProbeGame::current(); }, 5.0));
    qmtest::ProbeGame* game = qmtest::ProbeGame::current();
    ASSERT_FALSE(game->callsNamed("EventUserEnter").empty());
    EXPECT_EQ(game->callsNamed("EventUserEnter")[0].args[0], 1);

    game->answerGameMessages = true;
    game->replySub = 7;
    game->replyBytes = {4, 5, 6};
    gameServer.sendToClient(200, 101, {1, 2, 3});
    ASSERT_TRUE(m_stage.runUntil([&] { return !game->callsNamed("OnSocketRead").empty(); }, 5.0));
    EXPECT_EQ(game->callsNamed("OnSocketRead")[0].bytes, (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(qmtest::waitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !answers.empty();
    }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(answers[0], (std::vector<uint8_t>{4, 5, 6}));
    }

    gx::RefPtr<qmtest::ProbeGame> keep(game);
    screen<GameFrameScene>()->onButtonCmd(GameFrameScene::CMD_EXIT);
    ASSERT_TRUE(m_stage.runUntil([&] { return screen<RoomScene>() != nullptr; }, 5.0));
    EXPECT_EQ(game->names().back(), "ClearGame");
    EXPECT_TRUE(qmtest::waitFor([&] { return standUps.load() == 1; }));
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 2);
}

} // namespace
