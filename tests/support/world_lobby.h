#pragma once
// The lobby's part of the scripted world: the own user, a game list, a room list with several rooms of
// one game and a server group, the login server's announcement of those game servers, and a clean
// lobby test with recorded dialogs and recorded function screens.
//
//     class MyTest : public qmtest::LobbyTest {};
//     TEST_F(MyTest, X) {
//         qmtest::LobbyWorld::Standard(gameServer.port());
//         m_stage.show(PlazaScene::createScene());
//         ... opened("ShopLayer") ...
//     }
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "tests/support/game_server_fixture.h"

namespace qmtest {

struct LobbyWorld {
    static constexpr uint16_t kLandlord = 104;
    static constexpr uint16_t kNiuNiu = 27;
    static constexpr uint32_t kUserId = 5001;
    // Rooms of the landlord game: two ordinary servers, then a group of three, then a match room.
    static constexpr uint16_t kRoomA = 301;
    static constexpr uint16_t kRoomB = 302;
    static constexpr uint16_t kGroup = 7;
    static constexpr uint16_t kGroupServers[3] = {311, 312, 313};
    static constexpr uint16_t kMatchRoom = 320;

    // The own user, logged on.
    static void User(uint32_t userId = kUserId, const char* nickName = "Wanderer", int64_t score = 123456);
    static void AddGame(uint16_t kind, int use, int roomTp, const char* name, const std::string& url = {},
                        int clicks = 0);
    // A room of the base configuration and, when port is not 0, its server as the login server announced it.
    static void AddRoom(uint16_t kind, uint16_t serverId, uint16_t port, uint16_t group = 0,
                        uint32_t online = 0, uint32_t capacity = 100, uint16_t roomTp = 0);
    // The user, the landlord and NiuNiu games, and the landlord rooms above, every server at port.
    static void Standard(uint16_t port);
    // Empties what the world put in the global state.
    static void Clear();
};

// A stand-in for a function screen: records what it was opened with and can close itself.
class RecordedLayer : public gx::Layer {
public:
    static RecordedLayer* create(const std::string& name, int first, int second);
    std::string screen;
    int first = 0;
    int second = 0;
    // As the screen's own close button does.
    void CloseItself();
};

struct OpenedScreen {
    std::string name;
    int first = 0;
    int second = 0;
};

class LobbyTest : public GameServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A recording maker for every function screen.
    void RecordAllScreens();
    // The screens opened so far with that name.
    std::vector<OpenedScreen> opened(const std::string& name) const;
    // The latest screen made with that name, while it is alive.
    RecordedLayer* latest(const std::string& name) const;

    std::vector<OpenedScreen> m_opened;
    std::vector<gx::WeakRef<RecordedLayer>> m_layers;
};

} // namespace qmtest
