/*
 * Builds friend records at fixed offsets and answers session and friend-list requests from what
 * the test has stored. Test calls and message handlers share the users, friends and request logs
 * under one mutex. The handlers copy what they need under the lock and send after releasing it.
 * Users and friends must be set before the client asks, because replies are built at that moment.
 */
#include "tools/world/friend_server.h"

#include <algorithm>
#include <cstring>

namespace qmtest {

Bytes friendInfoRecord(const FriendRow& f) {
    return RecordBuilder(58)
        .u32(0, f.userId)
        .text(4, 32, f.nick)
        .u16(36, f.faceId)
        .u32(38, f.customFace)
        .i64(42, f.score)
        .u32(50, f.tickets)
        .i32(54, f.status);
}

Bytes friendChatRecord(const std::string& senderName, uint32_t peer, uint32_t sender, uint16_t value,
                       uint16_t type, const std::string& text) {
    return RecordBuilder(172)
        .text(0, 32, senderName)
        .u32(32, peer)
        .u32(36, sender)
        .u16(40, value)
        .u16(42, type)
        .text(44, 128, text);
}

// The 33-byte block moves the fields after it to odd offsets: 4 + 33 = 37 for the invited id, and
// 45 + 33 = 78 closes the record.
Bytes inviteRecord(uint32_t inviter, uint32_t invited, uint16_t server, uint16_t table,
                   const std::string& key, uint8_t fill) {
    uint8_t kept[33];
    std::memset(kept, fill, sizeof kept);
    return RecordBuilder(78)
        .u32(0, inviter)
        .raw(4, kept, sizeof kept)
        .u32(37, invited)
        .u16(41, server)
        .u16(43, table)
        .text(45, 33, key);
}

FriendServer::FriendServer(uint16_t port) : m_server(port) {
    m_server.on(1, 4, [this](ServerSession& s, const ProtoMessage& m) {
        RecordView v(m.data);
        SessionRequest request{v.u32(0), v.text(4, 33), v.u32(37), v.text(41, 33)};
        LogonUser user;
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Logged before the check, so refused requests show in sessionRequests() and their
            // connections count in liveSessions().
            m_sessionRequests.push_back(request);
            if (std::find(m_sessioned.begin(), m_sessioned.end(), &s) == m_sessioned.end())
                m_sessioned.push_back(&s);
            auto it = m_users.find(request.userId);
            // The size must match the layout exactly: 4 + 33 + 4 + 33 = 74.
            known = it != m_users.end() && it->second.first == request.password && m.data.size() == 74;
            if (known) user = it->second.second;
        }
        if (!known) {
            s.send(1, 101, RecordBuilder(4 + 64).text(4, 64, "session refused").bytes());
            return;
        }
        s.send(1, 100, logonSuccessRecord(user));
        s.send(1, 103, RecordBuilder(33).text(0, 33, sessionFor(user.userId)).bytes());
    });
    m_server.on(5, 7, [this](ServerSession& s, const ProtoMessage& m) {
        RecordView v(m.data);
        bool manual;
        int parts;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_listRequests.push_back({v.u32(0), v.text(4, 33)});
            // Copied out because sendFriendPart() reaches partRecords(), which takes this same
            // non-recursive mutex; sending inside the lock would deadlock.
            manual = m_manual;
            parts = m_parts;
        }
        if (manual) return;
        for (int p = 0; p < parts; ++p)
            sendFriendPart(s, p);
        sendFriendListEnd(s);
    });
}

void FriendServer::addUser(const std::string& digest, const LogonUser& user) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A repeated user id replaces the earlier digest and record.
    m_users[user.userId] = {digest, user};
}

void FriendServer::setFriends(std::vector<FriendRow> friends, int parts, bool manual) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_friends = std::move(friends);
    // At least 1, since partRecords() divides by it.
    m_parts = std::max(parts, 1);
    m_manual = manual;
}

// Parts count from 0. Seven friends in three parts give 7 / 3 = 2 per part: indexes 0-1, 2-3, then
// 4-6. Two friends in three parts give 0 per part, so two empty messages precede the one with
// both.
std::vector<Bytes> FriendServer::partRecords(int part) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const size_t per = m_friends.size() / size_t(m_parts);
    const size_t begin = per * size_t(part);
    const size_t end = part == m_parts - 1 ? m_friends.size() : begin + per;
    std::vector<Bytes> records;
    for (size_t i = begin; i < end && i < m_friends.size(); ++i)
        records.push_back(friendInfoRecord(m_friends[i]));
    return records;
}

void FriendServer::sendFriendPart(ServerSession& s, int part) { s.send(5, 104, join(partRecords(part))); }

std::vector<SessionRequest> FriendServer::sessionRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessionRequests;
}

std::vector<FriendListRequest> FriendServer::friendListRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listRequests;
}

size_t FriendServer::liveSessions() {
    std::vector<ServerSession*> sessions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions = m_sessioned;
    }
    size_t live = 0;
    // The zero timeout makes this a poll. A connection that asked twice counts once, as the
    // handler stores each pointer once.
    for (ServerSession* s : sessions)
        live += !s->waitPeerClosed(std::chrono::milliseconds(0));
    return live;
}

} // namespace qmtest
