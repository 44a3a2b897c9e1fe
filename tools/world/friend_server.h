#pragma once
// The friend service for tests: a ScriptedServer on 127.0.0.1 that answers the session request (main 1
// sub 4) with the logon record and a session text (main 1 sub 103), and the friend-list request (main
// 5 sub 7) with the friend list in parts (main 5 sub 104, then 105). Everything else the client sends
// is kept for ServerSession::next(); the test pushes chats, invitations and answers with the record
// helpers below. Records are laid out from the record tables, independently of the client.
//
//     qmtest::FriendServer friends;
//     friends.addUser(digest, user);
//     friends.setFriends({{2002, "Bob"}}, 3);
//     ... once the client logged on:  friends.session().send(5, 102, qmtest::friendChatRecord(...));
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tools/world/login_server.h"

namespace qmtest {

struct FriendRow {
    uint32_t userId = 0;
    std::string nick; // UTF-8
    uint16_t faceId = 0;
    uint32_t customFace = 0;
    int64_t score = 0;
    uint32_t tickets = 0;
    int32_t status = 0;
};
Bytes friendInfoRecord(const FriendRow& f); // 58 bytes
// A friend chat (main 5 sub 102, 172 bytes).
Bytes friendChatRecord(const std::string& senderName, uint32_t peer, uint32_t sender, uint16_t value,
                       uint16_t type, const std::string& text);
// An invitation (main 5 sub 106, 78 bytes); bytes 4 to 36 are filled with `fill`.
Bytes inviteRecord(uint32_t inviter, uint32_t invited, uint16_t server, uint16_t table,
                   const std::string& key, uint8_t fill = 0x5A);

// GetSessionid as the client laid it out (main 1 sub 4).
struct SessionRequest {
    uint32_t channel = 0;
    std::string machine;
    uint32_t userId = 0;
    std::string password;
};
// ReqFriendList (main 5 sub 7).
struct FriendListRequest {
    uint32_t userId = 0;
    std::string session;
};

class FriendServer {
public:
    explicit FriendServer(uint16_t port = 0);

    uint16_t port() const { return m_server.port(); }
    ScriptedServer& server() { return m_server; }
    // The latest connection.
    ServerSession& session() { return m_server.session(); }

    // Users the service logs on by user id and password digest; others get a logon failure.
    void addUser(const std::string& digest, const LogonUser& user);
    // The friend list served in `parts` list messages (the last part takes the remainder). With
    // manual set, a list request is only recorded: the test sends the parts with sendFriendPart().
    void setFriends(std::vector<FriendRow> friends, int parts = 1, bool manual = false);
    void sendFriendPart(ServerSession& s, int part);
    void sendFriendListEnd(ServerSession& s) { s.send(5, 105); }

    static std::string sessionFor(uint32_t userId) { return "S" + std::to_string(userId) + "-TOKEN"; }

    std::vector<SessionRequest> sessionRequests();
    std::vector<FriendListRequest> friendListRequests();
    // Connections that asked for a session and are still open.
    size_t liveSessions();

private:
    std::vector<Bytes> partRecords(int part);

    ScriptedServer m_server;
    std::mutex m_mutex;
    std::map<uint32_t, std::pair<std::string, LogonUser>> m_users;
    std::vector<FriendRow> m_friends;
    int m_parts = 1;
    bool m_manual = false;
    std::vector<SessionRequest> m_sessionRequests;
    std::vector<FriendListRequest> m_listRequests;
    std::vector<ServerSession*> m_sessioned;
};

} // namespace qmtest
