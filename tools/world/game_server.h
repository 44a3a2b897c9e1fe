#pragma once
// The game server's side of the room protocol for tests: byte builders for every message the client
// reads on socket 2 (written from the record layouts on their own, not with the client's wire code, so
// a wrong offset on either side shows), and a scripted game server on 127.0.0.1 that answers the logon
// with the room's configuration, users and tables, seats the player on a sit-down request, and sends
// table messages on the test's command.
//
//     qmtest::ScriptedGameServer server;
//     server.setScript(script);                         // the room's users, tables and rule
//     CGlobalUnits::getInstance()->ConnetRoom(serverId); // pointed at server.port()
//     ... server.waitForSitDown(); server.sendToClient(200, 101, bytes);
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/world/scripted_server.h"

namespace qmtest {

using Bytes = std::vector<uint8_t>;

// Little-endian appending, independent of the client's writer.
class ByteOut {
public:
    ByteOut& u8(uint8_t v) { return put(v, 1); }
    ByteOut& u16(uint16_t v) { return put(v, 2); }
    ByteOut& u32(uint32_t v) { return put(v, 4); }
    ByteOut& i32(int32_t v) { return put(static_cast<uint32_t>(v), 4); }
    ByteOut& i64(int64_t v) { return put(static_cast<uint64_t>(v), 8); }
    ByteOut& zeros(size_t n) {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    ByteOut& raw(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A fixed field: the text, then zeros to the width (the text must fit).
    ByteOut& field(const std::string& s, size_t width) {
        raw(s.substr(0, width));
        return zeros(width - std::min(width, s.size()));
    }
    Bytes bytes;

private:
    ByteOut& put(uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

namespace gsmsg {

// One user of the room as the server describes him (main 3 sub 100).
struct User {
    uint32_t userId = 0;
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
    uint16_t faceId = 0;
    uint32_t customFaceVersion = 0;
    uint8_t gender = 0;
    uint16_t table = 0xFFFF;
    uint16_t chair = 0xFFFF;
    uint8_t status = 1;
    int64_t score = 0;
    int64_t secondScore = 0;
    int64_t bank = 0;
    uint32_t counters[7] = {};
    std::string nickName; // GBK
};

// An extension item of the user-enter message.
Bytes item(uint16_t type, const std::string& data);
Bytes item(uint16_t type, uint16_t declaredSize, const std::string& data);
// The 110-byte record followed by `items` as given (the nickname item first when items is empty and
// the user has a nickname).
Bytes userEnter(const User& user, const std::vector<Bytes>& items = {});
Bytes userScore(uint32_t userId, int64_t score, int64_t secondScore, int64_t bank, uint32_t lucky = 0,
                uint32_t tickets = 0);
Bytes userStatus(uint32_t userId, uint16_t table, uint16_t chair, uint8_t status);
Bytes roomConfig(uint16_t tables, uint16_t chairs, uint16_t serverType, uint32_t rule);
// {lock, playing} per table, laid out as 2050 + 2n bytes.
Bytes tableStatusList(const std::vector<std::pair<uint8_t, uint8_t>>& tables);
Bytes tableStatus(uint16_t table, uint8_t lock, uint8_t playing);
Bytes logonFailure(uint32_t code, const std::string& gbkText);
Bytes bankInfo(int64_t score, int64_t bank);
Bytes bankResult(int64_t score, int64_t bank, const std::string& gbkText);
Bytes systemMessage(uint16_t type, const std::string& gbkText);
Bytes chairSwap(uint16_t table, uint16_t chairA, uint16_t chairB);

} // namespace gsmsg

// A sit-down request as the client sent it (main 3 sub 3).
struct SitDownRequest {
    uint16_t table = 0;
    uint16_t chair = 0;
    std::string password;
};
// Decodes a 3/3 message; nullopt when it is not 37 bytes.
std::optional<SitDownRequest> readSitDown(const ProtoMessage& m);

class ScriptedGameServer {
public:
    struct Script {
        uint16_t tables = 10;
        uint16_t chairs = 4;
        uint16_t serverType = 0;
        uint32_t rule = 0;
        std::vector<gsmsg::User> users;
        std::vector<std::pair<uint8_t, uint8_t>> tableStates;
        // Where a request for any seat puts the player.
        uint16_t freeTable = 3;
        uint16_t freeChair = 1;
        // When not 0: a main-200 message of this sub follows the logon-finished message, so a test
        // knows when the client has read everything before it.
        uint16_t endMarkerSub = 0;
        // The room's configuration-finished message (2/103) follows the tables, before logon finished.
        bool configFinishedInLogon = false;
    };

    ScriptedGameServer();
    // What the room holds; set before the client logs on.
    void setScript(const Script& script);
    uint16_t port() const { return m_server.port(); }
    ScriptedServer& server() { return m_server; }

    // Logons received (user ids) and sit-down requests received, in order.
    std::vector<uint32_t> logons();
    std::vector<SitDownRequest> sitDowns();
    bool waitForSitDown(size_t count = 1, std::chrono::milliseconds limit = 3000ms);
    // A message to the client on the latest connection.
    void sendToClient(uint16_t main, uint16_t sub, const Bytes& data);

private:
    void onLogon(ServerSession& s, const ProtoMessage& m);
    void onSitDown(ServerSession& s, const ProtoMessage& m);

    Script m_script;
    std::mutex m_mutex;
    std::vector<uint32_t> m_logons;
    std::vector<SitDownRequest> m_sitDowns;
    uint32_t m_seatedUser = 0;
    ScriptedServer m_server;
};

} // namespace qmtest
