/*
 * Gives the chat and friends tests two live loopback connections and the means to inspect what
 * travels over them. SetUp resets the global user state, then connects client socket 2 to the game
 * server and socket 3 to the friend server; a test triggers requests with post or through a screen
 * and reads them back with sentOnGame or sentOnFriend. The wire helpers then pick fields out of
 * the received bodies. The global state is shared by the whole process, so it is cleared before
 * the sockets open.
 */
#include "tests/support/social_fixture.h"

#include <cstring>

#include "core/net/tcp_socket_manager.h"
#include "core/state/message_center.h"

namespace qmtest {

// Builds the value from the highest byte down, so the bytes 01 02 00 00 give 513. A body too short
// for the field throws out_of_range.
uint32_t wireU32(const std::vector<uint8_t>& d, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | d.at(at + static_cast<size_t>(i));
    return v;
}

uint16_t wireU16(const std::vector<uint8_t>& d, size_t at) {
    return static_cast<uint16_t>(d.at(at) | (d.at(at + 1) << 8));
}

// Stops at the first zero byte, the field width or the end of the body, so an unterminated name is
// still read within bounds. The offset must not exceed the body size, since the subtraction is
// unsigned.
std::string wireText(const std::vector<uint8_t>& d, size_t at, size_t field) {
    const char* p = reinterpret_cast<const char*>(d.data() + at);
    return std::string(p, strnlen(p, std::min(field, d.size() - at)));
}

void SocialTest::SetUp() {
    GameServerTest::SetUp();
    CGlobalUnits* g = global();
    g->m_UserData = tagGlobalUserData{};
    g->m_UserData.dwUserID = kMe;
    std::strcpy(g->m_UserData.szNickName, kMyName);
    std::strcpy(g->m_UserData.szPassword, "0123456789abcdef0123456789abcdef");
    g->m_UserData.wFaceID = 2;
    g->m_FriendMap.clear();
    g->m_FriendReqMap.clear();
    g->m_SearchFriendMap.clear();
    g->m_HuihuaList.clear();
    g->m_ChatRecordMap.clear();
    g->m_nOpenChatPeer = 0;
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    ASSERT_TRUE(sockets->Connect(2, "127.0.0.1", m_gameServer.port()));
    // Waiting here makes the session exist before a test reads from it.
    ASSERT_TRUE(m_gameServer.waitForSessions(1));
    ASSERT_TRUE(sockets->Connect(3, "127.0.0.1", m_friendServer.port()));
    ASSERT_TRUE(m_friendServer.waitForSessions(1));
}

void SocialTest::TearDown() {
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    // The servers are members, so they still exist while the sockets close.
    sockets->Disconnect(2);
    sockets->Disconnect(3);
    GameServerTest::TearDown();
}

tagFriendBaseInfo SocialTest::person(uint32_t id, int32_t status, const char* name, int64_t score) {
    tagFriendBaseInfo f = {};
    f.dwUserID = id;
    // A null name becomes "user7" for id 7. The temporary string lives until the call ends, and a
    // long name is cut to the field.
    std::snprintf(f.szNickName, sizeof f.szNickName, "%s",
                  name ? name : ("user" + std::to_string(id)).c_str());
    f.nStatus = status;
    f.lScore = score;
    return f;
}

void SocialTest::post(int kind, int sub, int argument, void* data) {
    CMessageCenter::getInstance()->Notify(
        CNotification::Create(static_cast<enum_Notify_Subject_Kind>(kind), sub, data, false, argument));
}

namespace {
// Reads until no message comes within the settle time. Keep-alives (main 0) are dropped, but each
// one starts the wait again.
std::vector<ProtoMessage> drain(ScriptedServer& server, std::chrono::milliseconds settle) {
    std::vector<ProtoMessage> out;
    while (auto m = server.session().next(settle))
        if (m->main != 0) out.push_back(*m);
    return out;
}
} // namespace

std::vector<ProtoMessage> SocialTest::sentOnGame(std::chrono::milliseconds settle) {
    return drain(m_gameServer, settle);
}

std::vector<ProtoMessage> SocialTest::sentOnFriend(std::chrono::milliseconds settle) {
    return drain(m_friendServer, settle);
}

std::vector<std::string> SocialTest::ids(const std::vector<ProtoMessage>& ms) {
    std::vector<std::string> out;
    for (const auto& m : ms)
        out.push_back(std::to_string(m.main) + "/" + std::to_string(m.sub));
    return out;
}

} // namespace qmtest
