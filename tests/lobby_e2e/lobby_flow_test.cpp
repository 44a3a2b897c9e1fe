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
#include "tests/support/game_server.h"
#include "tests/support/login_server.h"
#include "tests/support/world_lobby.h"

namespace {

using qmtest::LobbyWorld;

constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";

// Stands in for the login scene, which opens the lobby once the login server has let the player in.
class LoginScreen : public CNotifyMonitor {
public:
    LoginScreen() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_LOGON, this); }
    ~LoginScreen() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        if (n->GetSub() == 0 && !done) {
            done = true;
            CGlobalUnits::getInstance()->CreatePlazaSence();
        }
    }
    bool done = false;
};

class LobbyFlowTest : public qmtest::LobbyTest {
protected:
    void TearDown() override {
        for (int socket : {1, 2, 3})
            TCPSocketManager::getInstance()->Disconnect(socket);
        LobbyTest::TearDown();
    }
    template <class T> T* screen() const {
        gx::Scene* scene = m_stage.scene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren()[0]) : nullptr;
    }
};

TEST_F(LobbyFlowTest, FromLoginToASeatAtTheGameServer) {
    qmtest::ScriptedGameServer gameServer;
    qmtest::ScriptedGameServer::Script script;
    script.tables = 13;
    script.chairs = 3;
    script.tableStates.assign(13, {0, 0});
    qmtest::gsmsg::User other;
    other.userId = 77;
    other.table = 2;
    other.chair = 0;
    other.status = US_SIT;
    other.nickName = "Other";
    script.users = {other};
    gameServer.setScript(script);

    qmtest::LoginServer login;
    qmtest::LogonUser me;
    me.userId = LobbyWorld::kUserId;
    me.nick = "Wanderer";
    me.score = 5000;
    login.addAccount("wanderer", kDigest, me);
    login.setLists({}, {{LobbyWorld::kLandlord, 0, LobbyWorld::kRoomA, gameServer.port(), 10, 100,
                         "127.0.0.1", "Room A", ""}});

    // The base configuration's game and room lists.
    LobbyWorld::AddGame(LobbyWorld::kLandlord, 1, 0, "Landlord");
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, LobbyWorld::kRoomA, 0);
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_strFriendServiceIP = "127.0.0.1";

    LoginScreen loginScreen;
    ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(1, "127.0.0.1", login.port()));
    ASSERT_EQ(net_plaza::LogonAccounts("wanderer", kDigest), 1);
    ASSERT_TRUE(m_stage.runUntil([&] { return screen<PlazaScene>() != nullptr; }, 5.0));
    EXPECT_EQ(g->m_UserData.dwUserID, LobbyWorld::kUserId);
    ASSERT_EQ(g->m_GameServerMap.count(LobbyWorld::kRoomA), 1u);

    PlazaScene* plaza = screen<PlazaScene>();
    auto* pages = dynamic_cast<gx::ui::PageView*>(TLSeekNodeByName(plaza->GetRoot(), "PageView_Game"));
    ASSERT_NE(pages, nullptr);
    ASSERT_FALSE(pages->getPages().empty());
    gx::Node* icon = pages->getPages()[0]->getChildByName(std::to_string(LobbyWorld::kLandlord));
    ASSERT_NE(icon, nullptr);
    plaza->menuSelecteGame(icon, gx::ui::TouchEventType::ENDED);
    SelectRoomLayer* select = plaza->GetSelectRoomLayer();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->GetRoomList()->getItems().size(), 1u);
    gx::Node* roomButton =
        select->GetRoomList()->getItems()[0]->getChildByName(std::to_string(LobbyWorld::kRoomA));
    ASSERT_NE(roomButton, nullptr);
    select->menuEnterRoom(roomButton, gx::ui::TouchEventType::ENDED);
    // The end of the room's configuration, which opens the table list.
    ASSERT_TRUE(m_stage.runUntil([&] { return !gameServer.logons().empty(); }, 5.0));
    gameServer.sendToClient(2, 103, {});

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

    TableLayer* table = room->GetTable(4);
    table->onBtnChair(table->GetHead(1), gx::ui::TouchEventType::ENDED);
    ASSERT_TRUE(gameServer.waitForSitDown());
    EXPECT_EQ(gameServer.sitDowns()[0].table, 4);
    EXPECT_EQ(gameServer.sitDowns()[0].chair, 1);
}

} // namespace
