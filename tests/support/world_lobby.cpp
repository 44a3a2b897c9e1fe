/*
 * Fills the client's global lobby state with a user, games, rooms and servers, and replaces the
 * lobby's screens with layers that record how they were opened. LobbyWorld writes straight into
 * the CGlobalUnits singleton, so its data outlives a test until Clear runs, which LobbyTest::SetUp
 * does. After RecordAllScreens, each opening of a listed screen adds one entry to m_opened and one
 * to m_layers, which opened and latest then search by name.
 */
#include "tests/support/world_lobby.h"

#include <cstring>

#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"

namespace qmtest {
namespace {

// Clears the whole array first and copies at most N - 1 characters, so the text is always
// terminated: "abcd" in a char[4] is stored as "abc".
template <size_t N> void put(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::strncpy(field, text.c_str(), N - 1);
}

const char* kScreens[] = {
    plaza_layers::kUserInfo,        plaza_layers::kFriends,      plaza_layers::kFriendRoom,
    plaza_layers::kRecords,         plaza_layers::kProps,        plaza_layers::kActivity,
    plaza_layers::kActivityContent, plaza_layers::kExchange,     plaza_layers::kShop,
    plaza_layers::kSettings,        plaza_layers::kService,      plaza_layers::kBank,
    plaza_layers::kMatch,           plaza_layers::kQuickRecharge};

} // namespace

void LobbyWorld::User(uint32_t userId, const char* nickName, int64_t score) {
    tagGlobalUserData& me = CGlobalUnits::getInstance()->m_UserData;
    me.dwUserID = userId;
    put(me.szNickName, nickName);
    put(me.szPassword, "0123456789abcdef0123456789abcdef");
    me.lScore = score;
}

void LobbyWorld::AddGame(uint16_t kind, int use, int roomTp, const char* name, const std::string& url,
                         int clicks) {
    tagMainGameConfig game;
    game.KindID = kind;
    game.Use = use;
    game.RoomTp = roomTp;
    put(game.Name, name);
    put(game.ImgPath, "http://127.0.0.1:1/game" + std::to_string(kind) + ".png");
    game.url = url;
    game.clicks = clicks;
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_GameList.push_back(game);
    // A game with zero clicks gets no entry in the click map, though its config still carries the
    // zero.
    if (clicks) g->m_GameChickCount[kind] = clicks;
}

void LobbyWorld::AddRoom(uint16_t kind, uint16_t serverId, uint16_t port, uint16_t group, uint32_t online,
                         uint32_t capacity, uint16_t roomTp) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    tagRoomListConfig room;
    room.KindID = kind;
    room.ServerID = serverId;
    room.RoomTp = roomTp;
    put(room.RoomName, "Room " + std::to_string(serverId));
    put(room.ImgPath, "http://127.0.0.1:1/room" + std::to_string(serverId) + ".png");
    g->m_RoomList.push_back(room);
    // Port 0 gives a room that is listed but has no server behind it. Otherwise the server is
    // stored under serverId, so adding the same id again replaces the server but lists the room
    // twice.
    if (port == 0) return;
    tagGameServer server = {};
    server.wKindID = kind;
    server.wServerGroup = group;
    server.wServerID = serverId;
    server.wServerPort = port;
    server.dwOnLineCount = online;
    server.dwFullCount = capacity;
    put(server.szServerAddr, "127.0.0.1");
    put(server.szServerName, "Room " + std::to_string(serverId));
    g->m_GameServerMap[serverId] = server;
}

// Appends to the lists without emptying them, so a second call without Clear doubles the games and
// rooms. The rooms differ in load: kRoomA has 10 of 100 places taken, kRoomB 95 of 100.
void LobbyWorld::Standard(uint16_t port) {
    User();
    AddGame(kLandlord, 1, 5, "Landlord", {}, 9);
    AddGame(kNiuNiu, 1, 1, "NiuNiu", {}, 3);
    AddRoom(kLandlord, kRoomA, port, 0, 10, 100);
    AddRoom(kLandlord, kRoomB, port, 0, 95, 100);
    for (uint16_t id : kGroupServers)
        AddRoom(kLandlord, id, port, kGroup, 20, 50);
    AddRoom(kLandlord, kMatchRoom, port, 0, 0, 100, 1);
    CGlobalUnits::getInstance()->m_strFriendServiceIP = "127.0.0.1";
}

// None of these lines resets m_UserData or m_strFriendServiceIP, so a test that depends on them
// must set them itself.
void LobbyWorld::Clear() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_GameList.clear();
    g->m_RoomList.clear();
    g->m_GameServerMap.clear();
    g->m_GameChickCount.clear();
    g->m_ActiveList.clear();
    g->m_RoomUserMap.clear();
    g->m_TableStatusMap.clear();
    g->m_wCurrentServerID = 0;
    g->m_wCurrentKindID = 0;
    g->m_nTablePage = 0;
    g->m_ServerConfig = {};
    RoomData::getInstance()->ResetData();
}

// The layer is autoreleased, so the caller does not own the returned pointer and must retain it to
// keep it.
RecordedLayer* RecordedLayer::create(const std::string& name, int first, int second) {
    auto* layer = new RecordedLayer();
    layer->init();
    layer->setName(name);
    layer->screen = name;
    layer->first = first;
    layer->second = second;
    layer->autorelease();
    return layer;
}

void RecordedLayer::CloseItself() { removeFromParent(); }

void LobbyTest::SetUp() {
    GameServerTest::SetUp();
    LobbyWorld::Clear();
    plaza_layers::clearLayerMakers();
    PlazaScene::RegisterScenes();
}

void LobbyTest::TearDown() {
    // The recording makers capture this fixture, so they have to go before it is destroyed; a
    // later opening would otherwise call into a dead object.
    plaza_layers::clearLayerMakers();
    scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, {});
    scene_switch::registerSceneMaker(scene_switch::SceneId::Room, {});
    GameServerTest::TearDown();
}

void LobbyTest::RecordAllScreens() {
    for (const char* name : kScreens) {
        // The maker runs long after this loop, so it captures its own copy of the name.
        std::string screen = name;
        plaza_layers::registerLayerMaker(screen, [this, screen](const plaza_layers::LayerArgs& args) {
            m_opened.push_back({screen, args.first, args.second});
            RecordedLayer* layer = RecordedLayer::create(screen, args.first, args.second);
            m_layers.emplace_back(layer);
            return layer;
        });
    }
}

std::vector<OpenedScreen> LobbyTest::opened(const std::string& name) const {
    std::vector<OpenedScreen> out;
    for (const OpenedScreen& s : m_opened)
        if (s.name == name) out.push_back(s);
    return out;
}

// Searches from the back, so of several openings of one screen the newest wins; null means none
// was found.
RecordedLayer* LobbyTest::latest(const std::string& name) const {
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
        if (RecordedLayer* layer = it->get(); layer && layer->screen == name) return layer;
    return nullptr;
}

} // namespace qmtest
