// The game-server session against the scripted game server on 127.0.0.1: entering a room, what logon
// finished leads to in each kind of room, sitting down into the frame, table messages reaching the
// frame, and the room-full fallback to the least busy server.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/net/net_room.h"
#include "core/state/scene_switch.h"
#include "tests/gameserver/gameserver_fixture.h"
#include "tools/world/scripted_server.h"

namespace {

using gstest::kKind;
using gstest::kSelf;
using gstest::kServerId;
using qmtest::Bytes;
namespace msg = qmtest::gsmsg;

constexpr uint16_t kMarker = 0xFFFE;
// Real seconds a step may wait for the server or a worker thread on a loaded machine; a wait ends as
// soon as what it waits for has happened.
constexpr double kPatience = 30.0;

class LoopbackTest : public gstest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        TCPSocketManager::getInstance()->ScheduleDispatch();
        std::memcpy(global()->m_UserData.szPassword, "00112233445566778899AABBCCDDEEFF", 33);
        addServer(kServerId, 0, 0, 0);
    }

    void addServer(uint16_t id, uint16_t group, uint32_t online, uint32_t capacity) {
        tagGameServer s = {};
        s.wServerID = id;
        s.wKindID = kKind;
        s.wServerGroup = group;
        s.wServerPort = m_server.port();
        s.dwOnLineCount = online;
        s.dwFullCount = capacity;
        std::strcpy(s.szServerAddr, "127.0.0.1");
        global()->m_GameServerMap[id] = s;
        tagRoomListConfig room;
        room.KindID = kKind;
        room.ServerID = id;
        global()->m_RoomList.push_back(room);
    }

    bool heardMarker() const {
        for (const qmtest::Heard& h : m_heard->heard)
            if (h.id() == "6/0" && h.main == 200 && h.messageSub == kMarker) return true;
        return false;
    }

    // Enters the room and waits until the client has read everything up to logon finished.
    void enter(qmtest::ScriptedGameServer::Script script) {
        script.endMarkerSub = kMarker;
        m_server.setScript(script);
        m_heard->clear();
        global()->ConnetRoom(kServerId);
        ASSERT_TRUE(m_stage.runUntil([&] { return heardMarker(); }, kPatience)) << m_heard->sequence();
    }

    // Every sit-down the client sent so far: a request sent after them arrives after them.
    std::vector<qmtest::SitDownRequest> sitDownsSoFar() {
        net_room::sendReady();
        EXPECT_TRUE(m_server.server().session().expect(100, 2));
        return m_server.sitDowns();
    }

    qmtest::ScriptedGameServer m_server;
};

msg::User own(uint16_t table = 0xFFFF, uint16_t chair = 0xFFFF, uint8_t status = 1) {
    msg::User u;
    u.userId = kSelf;
    u.nickName = "me";
    u.score = 1234;
    u.table = table;
    u.chair = chair;
    u.status = status;
    return u;
}

TEST_F(LoopbackTest, LogonConfigurationOwnUserSitDownAndAGameMessageForTheFrame) {
    qmtest::ScriptedGameServer::Script script;
    script.tables = 12;
    script.chairs = 3;
    script.users = {own()};
    msg::User other;
    other.userId = 2000;
    other.table = 3;
    other.chair = 0;
    other.status = 2;
    script.users.push_back(other);
    script.tableStates = {{0, 0}, {0, 0}, {0, 0}, {0, 1}};
    enter(script);

    EXPECT_EQ(m_server.logons(), (std::vector<uint32_t>{kSelf}));
    EXPECT_EQ(global()->m_wCurrentServerID, kServerId);
    EXPECT_EQ(room()->m_dwTableCount, 12u);
    EXPECT_EQ(room()->m_dwChairCount, 3u);
    EXPECT_EQ(+global()->m_ServerConfig.wChairCount, 3);
    const tagUserInfo* me = global()->GetMyUserInfo();
    ASSERT_NE(me, nullptr);
    EXPECT_STREQ(me->szNickName, "me");
    EXPECT_EQ(+global()->m_UserData.lScore, 1234);
    EXPECT_EQ(global()->m_TableStatusMap.size(), 4u);
    EXPECT_EQ(+global()->m_TableStatusMap[3].cbPlayStatus, 1);
    EXPECT_EQ(m_heard->sequence(), "5/4 6/0") << "the table list is shown";
    // The web request goes out on a worker thread, in its own time.
    EXPECT_TRUE(m_http.waitForRequests("GetGameAdConfig?kindid=104&serverid=77", 1, kPatience));

    // The player picks a seat; the server seats him and the frame opens for the room's kind.
    net_room::sendSitDown(3, 1, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown(1, std::chrono::seconds(30)));
    EXPECT_EQ(m_server.sitDowns()[0].table, 3);
    EXPECT_EQ(m_server.sitDowns()[0].chair, 1);
    ASSERT_TRUE(m_stage.runUntil([&] { return !m_framesOpened.empty(); }, kPatience));
    EXPECT_EQ(m_framesOpened, (std::vector<unsigned short>{kKind}));
    EXPECT_TRUE(room()->m_bInGame);
    EXPECT_EQ(+global()->GetMyUserInfo()->wTableID, 3);

    m_heard->clear();
    m_server.sendToClient(200, 101, Bytes{9, 8, 7, 6});
    ASSERT_TRUE(m_stage.runUntil([&] { return !m_heard->heard.empty(); }, kPatience));
    ASSERT_EQ(m_heard->sequence(), "6/0");
    EXPECT_EQ(m_heard->heard[0].main, 200);
    EXPECT_EQ(m_heard->heard[0].messageSub, 101);
    EXPECT_EQ(m_heard->heard[0].bytes, (Bytes{9, 8, 7, 6}));

    // The server going away reaches the room and the frame.
    m_heard->clear();
    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_heard->heard.size() >= 2; }, kPatience));
    EXPECT_EQ(m_heard->sequence(), "5/0 6/1");
}

TEST_F(LoopbackTest, LogonFinishedSeatsShowsTheTablesOrOpensTheFrameByRoom) {
    constexpr uint16_t kAny = 0xFFFF;
    struct Case {
        const char* what;
        uint32_t rule;
        uint16_t serverType;
        bool seated;
        const char* inviteKey;
        int inviteTable, inviteChair;
        std::vector<qmtest::SitDownRequest> sent;
        bool tableList;
        bool frame; // opened at logon finished, without a sit-down
    };
    const std::vector<Case> cases = {
        {"auto-seat room", SERVER_RULE_AUTO_SEAT, 0, false, "", -1, -1, {{kAny, kAny, ""}}, false, false},
        {"friend room with a key",
         SERVER_RULE_FRIEND,
         0,
         false,
         "k42",
         -1,
         -1,
         {{kAny, kAny, "k42"}},
         false,
         false},
        {"friend room without a key",
         SERVER_RULE_FRIEND,
         0,
         false,
         "",
         -1,
         -1,
         {{kAny, kAny, ""}},
         false,
         false},
        {"ordinary room with an invitation", 0, 0, false, "k7", 4, 2, {{4, 2, "k7"}}, true, false},
        {"ordinary room", 0, 0, false, "", -1, -1, {}, true, false},
        {"auto-start room", 0, SERVER_TYPE_AUTO_START, false, "", -1, -1, {}, false, true},
        {"knock-out room", SERVER_RULE_PAPO, 0, false, "", -1, -1, {}, false, true},
        {"already seated", SERVER_RULE_AUTO_SEAT, 0, true, "", -1, -1, {}, false, true},
    };
    size_t sitDownsBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_framesOpened.clear();
        global()->ClearInviteData(true, true);
        global()->m_strInviteKey = c.inviteKey;
        global()->m_nInviteTable = static_cast<int16_t>(c.inviteTable);
        global()->m_nInviteChair = static_cast<int16_t>(c.inviteChair);

        qmtest::ScriptedGameServer::Script script;
        script.rule = c.rule;
        script.serverType = c.serverType;
        script.users = {c.seated ? own(6, 1, 2) : own()};
        enter(script);

        const std::vector<qmtest::SitDownRequest> all = sitDownsSoFar();
        ASSERT_EQ(all.size() - sitDownsBefore, c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(all[sitDownsBefore + i].table, c.sent[i].table);
            EXPECT_EQ(all[sitDownsBefore + i].chair, c.sent[i].chair);
            EXPECT_EQ(all[sitDownsBefore + i].password, c.sent[i].password);
        }
        sitDownsBefore = all.size();
        EXPECT_EQ(m_heard->sequence().rfind("5/4", 0) == 0, c.tableList) << m_heard->sequence();
        // The scripted server answers a sit-down with the seat, which opens the frame: wait for it so
        // it does not spill into the next case.
        if (!c.sent.empty())
            EXPECT_TRUE(m_stage.runUntil([&] { return !m_framesOpened.empty(); }, 5.0));
        else
            EXPECT_EQ(!m_framesOpened.empty(), c.frame);
        if (!c.sent.empty()) {
            EXPECT_TRUE(global()->m_strInviteKey.empty()) << "the invitation's seat is used once";
            EXPECT_EQ(global()->m_nInviteTable, -1);
        }
    }
}

TEST_F(LoopbackTest, RoomFullEntersTheLeastBusyServerOfTheSameGroup) {
    global()->m_GameServerMap.clear();
    global()->m_RoomList.clear();
    addServer(kServerId, 2, 10, 10);
    addServer(78, 2, 0, 0); // no capacity: full, not empty
    addServer(79, 2, 30, 100);
    addServer(80, 2, 50, 100);
    addServer(81, 3, 0, 100); // another group
    room()->m_dwServerID = kServerId;

    ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(2, "127.0.0.1", m_server.port()));
    feed(1, 101, msg::logonFailure(TcpHandlerGameServer::kRoomFullCode, "full"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].style, 102);
    EXPECT_EQ(m_loading, (std::vector<bool>{false}));
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 0) << "the full server is left";

    m_boxes[0].callback(101); // the second button stays away
    EXPECT_EQ(m_server.logons().size(), 0u);
    m_boxes[0].callback(100);
    EXPECT_EQ(global()->m_wCurrentServerID, 0);
    EXPECT_EQ(room()->m_dwServerID, 79u);
    EXPECT_TRUE(qmtest::waitFor([&] { return m_server.logons().size() == 1; }));
}

TEST_F(LoopbackTest, LogonFailureTextLeavesForTheLobby) {
    int lobbies = 0;
    scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [&] {
        ++lobbies;
        return gx::Scene::create();
    });
    feed(1, 101, msg::logonFailure(5, "\xB4\xED"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].style, 101);
    EXPECT_EQ(m_boxes[0].text, "\xE9\x94\x99");
    m_boxes[0].callback(100);
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(global()->m_wCurrentServerID, 0);
    m_boxes[0].callback(100); // no current server any more: nothing
    EXPECT_EQ(lobbies, 1);
    scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, {});
}

} // namespace
