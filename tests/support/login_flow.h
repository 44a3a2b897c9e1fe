#pragma once
// The way into the lobby for the end-to-end flows: the account "wanderer" at a login server whose lists
// name room A of the landlord game, the log-on that opens the plaza, and the picks of the game and the
// room. Each step is a helper, so a test can check what it needs between them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "lobby/plaza_scene.h"
#include "lobby/select_room_layer.h"
#include "tools/world/game_server.h"
#include "tools/world/login_server.h"
#include "tests/support/world_lobby.h"

namespace qmtest {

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

class LoginFlowTest : public LobbyTest {
protected:
    static constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";

    void TearDown() override {
        closeSockets();
        LobbyTest::TearDown();
    }
    static void closeSockets() {
        for (int socket : {1, 2, 3})
            TCPSocketManager::getInstance()->Disconnect(socket);
    }

    template <class T> T* screen() const {
        gx::Scene* scene = m_stage.scene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren()[0]) : nullptr;
    }

    // Room A's thirteen three-chair tables, with "Other" (user 77) sitting at chair 0 of `otherTable`.
    static ScriptedGameServer::Script roomWithOther(uint16_t otherTable) {
        ScriptedGameServer::Script script;
        script.tables = 13;
        script.chairs = 3;
        script.tableStates.assign(13, {0, 0});
        gsmsg::User other;
        other.userId = 77;
        other.table = otherTable;
        other.chair = 0;
        other.status = US_SIT;
        other.nickName = "Other";
        script.users = {other};
        return script;
    }

    // The account at `login`, whose lists name room A of the landlord game at `gamePort`; the base
    // configuration's game and room lists.
    static void offerRoom(LoginServer& login, uint16_t gamePort) {
        LogonUser me;
        me.userId = LobbyWorld::kUserId;
        me.nick = "Wanderer";
        me.score = 5000;
        login.addAccount("wanderer", kDigest, me);
        login.setLists({}, {{LobbyWorld::kLandlord, 0, LobbyWorld::kRoomA, gamePort, 10, 100, "127.0.0.1",
                             "Room A", ""}});
        LobbyWorld::AddGame(LobbyWorld::kLandlord, 1, 0, "Landlord");
        LobbyWorld::AddRoom(LobbyWorld::kLandlord, LobbyWorld::kRoomA, 0);
        CGlobalUnits::getInstance()->m_strFriendServiceIP = "127.0.0.1";
    }

    // Logs on at `login` and waits for the plaza (once it is open, the stand-in login scene has done
    // its part).
    void logIn(const LoginServer& login) {
        LoginScreen loginScreen;
        ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(1, "127.0.0.1", login.port()));
        ASSERT_EQ(net_plaza::LogonAccounts("wanderer", kDigest), 1);
        ASSERT_TRUE(m_stage.runUntil([&] { return screen<PlazaScene>() != nullptr; }, 5.0));
    }

    // Picks the landlord game in the plaza; `select` is its room list.
    void pickGame(SelectRoomLayer*& select) {
        select = nullptr;
        PlazaScene* plaza = screen<PlazaScene>();
        auto* pages = dynamic_cast<gx::ui::PageView*>(TLSeekNodeByName(plaza->GetRoot(), "PageView_Game"));
        ASSERT_NE(pages, nullptr);
        ASSERT_FALSE(pages->getPages().empty());
        gx::Node* icon = pages->getPages()[0]->getChildByName(std::to_string(LobbyWorld::kLandlord));
        ASSERT_NE(icon, nullptr);
        plaza->menuSelecteGame(icon, gx::ui::TouchEventType::ENDED);
        select = plaza->GetSelectRoomLayer();
        ASSERT_NE(select, nullptr);
    }

    // Enters room A from the room list.
    static void enterRoomA(SelectRoomLayer* select) {
        gx::Node* roomButton =
            select->GetRoomList()->getItems()[0]->getChildByName(std::to_string(LobbyWorld::kRoomA));
        ASSERT_NE(roomButton, nullptr);
        select->menuEnterRoom(roomButton, gx::ui::TouchEventType::ENDED);
    }
};

} // namespace qmtest
