/*
 * Brings the shared global, room and socket objects into one known state before each test, then
 * calls the handler directly as socket 2, so no bytes pass through a real connection. A test
 * places users with put(), sends a message with feed() or take(), and reads the outcome from the
 * global state, the recorded notifications and the list of opened frames. The shared objects
 * outlive a single test, which is why SetUp() clears them and TearDown() takes back what points
 * into the fixture.
 */
#pragma once
// The game-server session on a clean room: an own user, a recorder of the room and frame
// notifications, the frames opened, and messages fed to the handler in buffers of exactly their size
// (so that AddressSanitizer catches any read past a message).
#include <memory>
#include <vector>

#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "engine/scene.h"
#include "tools/world/game_server.h"
#include "tests/support/game_server_fixture.h"

namespace gstest {

constexpr uint32_t kSelf = 1000;
constexpr uint16_t kServerId = 77;
constexpr uint16_t kKind = 104;

class SessionTest : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        CGlobalUnits* g = global();
        g->m_RoomUserMap.clear();
        g->m_TableStatusMap.clear();
        g->m_ServerConfig = tagServerConfig{};
        g->m_ServerConfig.wChairCount = 4;
        g->m_NoticeMessageList.clear();
        g->m_PendingInviteList.clear();
        g->ClearInviteData(true, true);
        g->m_UserData = tagGlobalUserData{};
        g->m_UserData.dwUserID = kSelf;
        g->m_wCurrentServerID = kServerId;
        g->m_wCurrentKindID = kKind;
        tagGameServer server = {};
        server.wServerID = kServerId;
        server.wKindID = kKind;
        g->m_GameServerMap[kServerId] = server;
        RoomData* room = RoomData::getInstance();
        room->ResetData();
        room->m_dwServerID = kServerId;
        // The maker captures this fixture, so it must not stay registered after the test;
        // TearDown() replaces it with an empty one. Each call adds one kind, so the length of the
        // list is the number of frames opened.
        RoomData::registerGameFrameMaker([this](unsigned short kind) {
            m_framesOpened.push_back(kind);
            return gx::Scene::create();
        });
        // Created after the resets, so that nothing they might post gets into the record a test
        // compares.
        m_heard = std::make_unique<qmtest::NotificationRecorder>();
    }
    void TearDown() override {
        // The recorder goes first, so it does not hear the disconnect below.
        m_heard.reset();
        RoomData::registerGameFrameMaker({});
        TCPSocketManager::getInstance()->Disconnect(2);
        GameServerTest::TearDown();
    }

    static CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
    static RoomData* room() { return RoomData::getInstance(); }
    static TcpHandlerGameServer* handler() { return TcpHandlerGameServer::getInstance(); }

    // Hands the bytes to the handler in a heap block of exactly their size.
    static void feed(uint16_t main, uint16_t sub, const qmtest::Bytes& bytes) {
        // An empty message still gets a block of one byte, but the handler is then given a null
        // pointer and size 0 instead of the block.
        std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size() ? bytes.size() : 1]);
        std::copy(bytes.begin(), bytes.end(), block.get());
        // The size travels as 16 bits, so a message of 65536 bytes or more would arrive with a
        // wrapped size.
        handler()->OnTCPSocketRead(2, main, sub, bytes.empty() ? nullptr : block.get(),
                                   static_cast<unsigned short>(bytes.size()));
    }
    // The same through the per-main handler, with its answer.
    static bool take(uint16_t main, uint16_t sub, const qmtest::Bytes& bytes) {
        std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size() ? bytes.size() : 1]);
        std::copy(bytes.begin(), bytes.end(), block.get());
        void* data = bytes.empty() ? nullptr : block.get();
        const auto size = static_cast<unsigned short>(bytes.size());
        switch (main) {
        case 1:
            return handler()->OnSocketMainLogon(sub, data, size);
        case 2:
            return handler()->OnSocketMainConfig(sub, data, size);
        case 3:
            return handler()->OnSocketMainUser(sub, data, size);
        case 4:
            return handler()->OnSocketMainStatus(sub, data, size);
        case 5:
            return handler()->OnEventInSure(sub, data, size);
        case 1000:
            return handler()->OnSocketMainSystem(sub, data, size);
        default:
            // A main without a case counts as refused, so a new per-main handler needs its case
            // here before take() can reach it.
            return false;
        }
    }

    // Places a user straight into the map, without a message. An existing record with this id is
    // overwritten whole, and fields not given here are zero. The returned reference lasts until
    // the entry is erased or the map is cleared.
    static tagUserInfo& put(uint32_t id, uint16_t table, uint16_t chair, uint8_t status) {
        tagUserInfo u = {};
        u.dwUserID = id;
        u.wTableID = table;
        u.wChairID = chair;
        u.cbUserStatus = status;
        return global()->m_RoomUserMap[id] = u;
    }

    std::unique_ptr<qmtest::NotificationRecorder> m_heard;
    std::vector<unsigned short> m_framesOpened;
};

} // namespace gstest
