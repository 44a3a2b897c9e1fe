// Entering a game server: directly, from a match reminder and from an invitation.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "core/net/tcp_socket_manager.h"
#include "engine/scene.h"
#include "tests/state/state_fixture.h"
#include "tools/world/scripted_server.h"

namespace {

using statetest::roomUser;

constexpr uint32_t kUser = 4711;
// 32 characters plus the terminator, so sizeof is 33 and the copy in SetUp brings the terminator
// along.
const char kDigest[] = "00112233445566778899AABBCCDDEEFF";

// A loopback port with nothing listening.
uint16_t closedPort() {
    // The zeroed address leaves the port at 0, which makes the system pick a free one on bind;
    // getsockname then tells which. The socket never listens and is closed, so a connection to
    // that port is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

class EnterRoomTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        CGlobalUnits* g = state();
        g->m_UserData.dwUserID = kUser;
        std::memcpy(g->m_UserData.szPassword, kDigest, sizeof kDigest);
        // Replaces the lobby with an empty scene and counts how often one is made. The maker holds
        // `this`, so TearDown has to take it out again before the fixture is destroyed.
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [this] {
            ++m_lobbiesMade;
            return gx::Scene::create();
        });
    }
    void TearDown() override {
        // Connection 2 is the one to the game server. It is dropped while m_server still exists,
        // since members are destroyed only after TearDown.
        TCPSocketManager::getInstance()->Disconnect(2);
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, {});
        StateTest::TearDown();
    }

    // The map key and wServerID are the same id. Fields not set here stay zero, and adding an id
    // again replaces the earlier entry.
    void addServer(uint16_t id, uint16_t kind, uint16_t port) {
        tagGameServer s = {};
        s.wServerID = id;
        s.wKindID = kind;
        s.wServerPort = port;
        std::strcpy(s.szServerAddr, "127.0.0.1");
        state()->m_GameServerMap[id] = s;
    }
    // Ties a server to a kind through the room list, which may differ from the kind the server
    // entry carries.
    void addRoom(uint16_t server, uint16_t kind) {
        tagRoomListConfig room;
        room.ServerID = server;
        room.KindID = kind;
        state()->m_RoomList.push_back(room);
    }
    void addGame(uint16_t kind) {
        tagMainGameConfig game;
        game.KindID = kind;
        state()->m_GameList.push_back(game);
    }
    // Waits for the client to connect and reads its first logon message: 82 bytes, with the user
    // id at offset 12 and the digest as a terminated string from offset 16. The ASSERTs leave only
    // this helper, so the calling test goes on after a failure.
    void expectLogon() {
        ASSERT_TRUE(m_server.waitForSessions(1));
        qmtest::ProtoMessage m;
        ASSERT_TRUE(m_server.session().expect(1, 1, &m));
        ASSERT_EQ(m.data.size(), 82u);
        uint32_t user;
        // Copied bytewise, since the buffer position need not be aligned for a 32-bit read.
        std::memcpy(&user, m.data.data() + 12, 4);
        EXPECT_EQ(user, kUser);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data.data() + 16)), kDigest);
    }

    qmtest::ScriptedServer m_server;
    int m_lobbiesMade = 0;
};

TEST_F(EnterRoomTest, ConnectsAndLogsOnWithTheRoomListKind) {
    // The server entry says 999 and the room list 104, so the kind found afterwards shows which of
    // the two wins.
    addServer(301, 999, m_server.port());
    addRoom(301, 104);
    // A value other than 0, so that the reset on entering can be seen.
    state()->m_nTablePage = 3;
    state()->ConnetRoom(301);
    EXPECT_EQ(state()->m_wCurrentKindID, 104);
    EXPECT_EQ(state()->m_nTablePage, 0);
    EXPECT_EQ(m_loading, std::vector<bool>{true});
    EXPECT_TRUE(m_boxes.empty());
    expectLogon();
}

TEST_F(EnterRoomTest, KindComesFromTheServerWhenNoRoomNamesIt) {
    // No room is added, which leaves the server's own kind 108 as the only source.
    addServer(302, 108, m_server.port());
    state()->ConnetRoom(302);
    EXPECT_EQ(state()->m_wCurrentKindID, 108);
    expectLogon();
}

TEST_F(EnterRoomTest, UnknownServerDoesNothing) {
    state()->ConnetRoom(999);
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 0);
    EXPECT_TRUE(m_loading.empty());
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(state()->GetCurrentRoomInfo(), nullptr);
}

TEST_F(EnterRoomTest, FailedConnectionShowsConnectFail) {
    addServer(303, 104, closedPort());
    state()->ConnetRoom(303);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, state()->language("conectFail"));
    EXPECT_EQ(m_boxes[0].style, scene_switch::kStyleOneButton);
    // The loading overlay belongs to a connection that was reached; a refused one brings the box
    // alone.
    EXPECT_TRUE(m_loading.empty());
}

TEST_F(EnterRoomTest, MatchReminderEntersOnTheFirstButtonOnly) {
    addServer(304, 104, m_server.port());
    uint16_t server = 304;
    // Neither the second button nor a null server pointer may connect. Both come before the
    // session count is read, so 0 covers the two of them.
    state()->afterEnterMatch(scene_switch::kSecondButton, &server);
    state()->afterEnterMatch(scene_switch::kFirstButton, nullptr);
    EXPECT_EQ(m_server.sessionCount(), 0u);
    state()->afterEnterMatch(scene_switch::kFirstButton, &server);
    expectLogon();
}

TEST_F(EnterRoomTest, WhichServersHaveAGame) {
    addServer(1, 104, 9000);
    addServer(2, 105, 9000);
    // Server 3 has a room below just as server 1 does; the port of 0 is the difference that
    // decides.
    addServer(3, 106, 0);
    addRoom(1, 104);
    addGame(105);
    addRoom(3, 106);
    EXPECT_TRUE(state()->IsHaveGame(1));                 // in the room list
    EXPECT_TRUE(state()->IsHaveGame(2));                 // its kind is in the game list
    EXPECT_FALSE(state()->IsHaveGame(3));                // port 0: no such server
    EXPECT_FALSE(state()->IsHaveGame(4));                // unknown
    EXPECT_TRUE(state()->m_GameServerMap.count(4) == 0); // a lookup adds nothing
}

TEST_F(EnterRoomTest, InvitationToAServerWithoutTheGameShowsNoGameOnTheLobby) {
    // The server is known and listening, but neither a room nor a game names it or its kind.
    addServer(305, 104, m_server.port());
    state()->m_nInviteServerID = 305;
    state()->EnterInviteRoom(305);
    // The stored invitation is used up even though the player cannot enter.
    EXPECT_EQ(state()->m_nInviteServerID, 0);
    EXPECT_EQ(m_lobbiesMade, 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, state()->language("NoGame"));
    EXPECT_NE(m_boxes[0].parent, m_stage.scene()); // not the scene being left
    m_stage.step();
    EXPECT_EQ(m_boxes[0].parent, m_stage.scene()); // the new lobby
    EXPECT_EQ(m_server.sessionCount(), 0u);
}

TEST_F(EnterRoomTest, InvitationFromOutsideATableShowsTheConnectionOnTheNewLobby) {
    // The lobby the invitation opens replaces the running scene only at the next frame; what the
    // connection shows (the loading overlay when reached, "conectFail" when not) belongs on that lobby.
    addServer(308, 104, m_server.port());
    addServer(309, 104, closedPort());
    // Both servers are of kind 104, so one game entry serves the two invitations.
    addGame(104);

    gx::Node* left = m_stage.scene();
    state()->EnterInviteRoom(308);
    ASSERT_EQ(m_loadingParents.size(), 1u);
    EXPECT_TRUE(m_boxes.empty());
    expectLogon();
    // Compared before the frame step, while the old scene is still the running one: the overlay
    // already hangs on the lobby that is waiting to replace it.
    EXPECT_NE(m_loadingParents[0], left);
    m_stage.step();
    EXPECT_EQ(m_loadingParents[0], m_stage.scene());

    // Read again, because the step has made the first lobby the running scene and the second
    // invitation leaves that one.
    left = m_stage.scene();
    state()->EnterInviteRoom(309);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, state()->language("conectFail"));
    // Still the one overlay of the first invitation; the refused connection adds none.
    EXPECT_EQ(m_loadingParents.size(), 1u);
    EXPECT_NE(m_boxes[0].parent, left);
    m_stage.step();
    EXPECT_EQ(m_boxes[0].parent, m_stage.scene());
    EXPECT_EQ(m_lobbiesMade, 2);
}

TEST_F(EnterRoomTest, InvitationWhilePlayingStaysAndEnters) {
    addServer(306, 104, m_server.port());
    addGame(104);
    // The playing status keeps the player where he is: no lobby is made, and the connection is
    // opened from the present scene.
    state()->m_RoomUserMap[kUser] = roomUser(kUser, 1, 1, US_PLAYING);
    state()->EnterInviteRoom(306);
    EXPECT_EQ(m_lobbiesMade, 0);
    expectLogon();
}

TEST_F(EnterRoomTest, InvitationToAnUnknownServerChangesNothing) {
    state()->m_nInviteServerID = 307;
    state()->EnterInviteRoom(307);
    // Kept, unlike with a known server, where entering clears it.
    EXPECT_EQ(state()->m_nInviteServerID, 307);
    EXPECT_EQ(m_lobbiesMade, 0);
    EXPECT_TRUE(m_boxes.empty());
}

} // namespace
