/*
 * Gives the frame tests one known starting state and the means to drive a frame and watch it.
 * SetUp rewrites the process-wide singletons and connects socket 2; a test then seats users in the
 * global user map, opens the frame, pushes events through the message centre and reads back what
 * reached the scripted server. Users have to be seated before the frame is opened, because the
 * player's place in the map decides whether the game is loaded at once. What SetUp registers
 * outlives a test, so TearDown takes it back.
 */
#pragma once
// The table frame on a clean room: the player (kSelf) and two others at table 3 of a four-chair room,
// probe games for kind kKind, recorded dialogs, scenes for the lobby and the table list that say which
// they are, and socket 2 connected to a scripted server on loopback so that every request the frame
// sends can be read back in order.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/room_reconnect.h"
#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "frame/frame_hooks.h"
#include "frame/game_frame_scene.h"
#include "tools/world/game_server.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/probe_game.h"
#include "tools/world/scripted_server.h"

namespace frametest {

constexpr uint32_t kSelf = 1000;
constexpr uint32_t kLeft = 1001;
constexpr uint32_t kRight = 1002;
constexpr uint16_t kServerId = 77;
constexpr uint16_t kKind = 104;
constexpr uint16_t kTable = 3;

class FrameTest : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        TCPSocketManager::getInstance()->ScheduleDispatch();
        CGlobalUnits* g = global();
        g->m_RoomUserMap.clear();
        g->m_TableStatusMap.clear();
        // Wiped first, so that rule bits set by an earlier test do not linger. Tests that need a
        // rule set it after SetUp and before open().
        g->m_ServerConfig = tagServerConfig{};
        g->m_ServerConfig.wTableCount = 10;
        g->m_ServerConfig.wChairCount = 4;
        g->m_UserData = tagGlobalUserData{};
        g->m_UserData.dwUserID = kSelf;
        std::strcpy(g->m_UserData.szPassword, "0123456789abcdef0123456789abcdef");
        g->m_wCurrentServerID = kServerId;
        g->m_wCurrentKindID = kKind;
        g->m_nLuckyCount = 0;
        g->m_dwLuckyValue = 0;
        g->m_bAllGames = true;
        g->getChatRecordList(0).clear();
        RoomData* room = RoomData::getInstance();
        room->ResetData();
        room->m_dwServerID = kServerId;
        std::memset(room->m_cbPapoRoom, 0, sizeof room->m_cbPapoRoom);
        std::memset(room->m_cbPapoProgress, 0, sizeof room->m_cbPapoProgress);
        game_kinds::clearRegistrations();
        ASSERT_TRUE(qmtest::registerProbeGame(kKind));
        // The makers return bare named scenes, so that runningName() can tell where the player
        // ended up without building the real room list or lobby.
        scene_switch::registerSceneMaker(scene_switch::SceneId::Room, [] { return named("RoomScene"); });
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [] { return named("PlazaScene"); });
        frame_hooks::setHooks({});
        // Static members outlive the frame object, so they would carry over from one test to the
        // next.
        GameFrameScene::m_lastRQPangguanTime = 0;
        GameFrameScene::m_bShowPapoGZ = 0;

        tagGameServer server = {};
        server.wServerID = kServerId;
        server.wKindID = kKind;
        // The port is known only once the scripted server runs, so the record is built here. It is
        // what a room change or a copy of the record for a second server starts from.
        server.wServerPort = m_server.port();
        std::strcpy(server.szServerAddr, "127.0.0.1");
        g->m_GameServerMap[kServerId] = server;
        ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(2, "127.0.0.1", m_server.port()));
        // Waits until the server has accepted, so that this link is its first session. Tests count
        // on it: a link made later is session(1).
        ASSERT_TRUE(m_server.waitForSessions(1));
    }
    void TearDown() override {
        frame_hooks::setHooks({});
        // Calls off a reconnection that is still under way before the socket is closed and the
        // scripted server goes.
        RoomReconnect::getInstance()->Cancel();
        TCPSocketManager::getInstance()->Disconnect(2);
        scene_switch::registerSceneMaker(scene_switch::SceneId::Room, {});
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, {});
        game_kinds::clearRegistrations();
        GameServerTest::TearDown();
    }

    static CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

    static gx::Scene* named(const char* name) {
        gx::Scene* s = gx::Scene::create();
        s->setName(name);
        return s;
    }

    // Adds the user or replaces the whole record of the same id. The returned reference is the
    // stored entry itself, so tests copy it to a local before using it as the data of a
    // notification.
    static tagUserInfo& put(uint32_t id, uint16_t table, uint16_t chair, uint8_t status, uint8_t gender = 1) {
        tagUserInfo u = {};
        u.dwUserID = id;
        u.wTableID = table;
        u.wChairID = chair;
        u.cbUserStatus = status;
        u.cbGender = gender;
        std::snprintf(u.szNickName, sizeof u.szNickName, "user%u", id);
        return global()->m_RoomUserMap[id] = u;
    }
    // The player at chair 1 and two others at chairs 0 and 2 of the table, one user elsewhere.
    void seatTable(uint8_t ownStatus = US_SIT) {
        put(kSelf, kTable, 1, ownStatus);
        put(kLeft, kTable, 0, US_SIT);
        put(kRight, kTable, 2, US_READY);
        put(2000, 5, 0, US_SIT);
    }

    // Builds the frame and runs its scene.
    GameFrameScene* open() {
        gx::Scene* scene = GameFrameScene::createScene(kKind);
        if (!scene) return nullptr;
        m_stage.show(scene);
        // Expects the frame to be the first child of its scene; if it is not, the cast gives null
        // and the ASSERT in the test stops it.
        m_frame = dynamic_cast<GameFrameScene*>(scene->getChildren().front());
        return m_frame;
    }
    qmtest::ProbeGame* game() { return qmtest::ProbeGame::current(); }
    std::string runningName() const {
        gx::Scene* s = gx::Stage::instance().getRunningScene();
        return s ? s->getName() : "";
    }

    // A frame message (6/0) whose data is a heap block of exactly its size.
    static void frameMessage(uint16_t main, uint16_t sub, const std::vector<uint8_t>& bytes) {
        std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size() ? bytes.size() : 1]);
        std::copy(bytes.begin(), bytes.end(), block.get());
        tagGameFrameMessage m = {main, sub, bytes.empty() ? nullptr : block.get(),
                                 static_cast<uint16_t>(bytes.size())};
        CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_GAMEFRAME, 0, &m));
    }
    static void notify(int kind, int sub, void* data = nullptr, int argument = 0) {
        CMessageCenter::getInstance()->Notify(
            CNotification::Create(static_cast<enum_Notify_Subject_Kind>(kind), sub, data, false, argument));
    }

    // Every message the frame sent so far, in order (waits briefly for the loopback to deliver).
    std::vector<qmtest::ProtoMessage>
    sent(std::chrono::milliseconds settle = std::chrono::milliseconds(150)) {
        std::vector<qmtest::ProtoMessage> out;
        // The wait starts again after each message: three messages mean four calls to next(), the
        // last of which gives up after the settle time. Messages with main 0 are read but left
        // out.
        while (auto m = m_server.session().next(settle))
            if (m->main != 0) out.push_back(*m);
        return out;
    }
    static std::vector<std::string> ids(const std::vector<qmtest::ProtoMessage>& ms) {
        std::vector<std::string> out;
        for (const auto& m : ms)
            out.push_back(std::to_string(m.main) + "/" + std::to_string(m.sub));
        return out;
    }

    qmtest::ScriptedServer m_server;
    // Owned by its scene and not by the fixture, so it must not be used once another scene has
    // replaced the frame's.
    GameFrameScene* m_frame = nullptr;
};

} // namespace frametest
