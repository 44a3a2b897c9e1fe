#pragma once
// The login server for tests: a ScriptedServer on 127.0.0.1 that answers account logons (main 1 sub 2)
// and guest registrations (main 1 sub 3) from its account book with the logon records, the game kinds,
// the game servers, a return-to-server id and the logon-finished message. Its records are laid out here
// byte by byte from the record tables, independently of the client's readers and request builders, so
// a wrong offset on either side shows.
//
//     qmtest::LoginServer login;
//     login.addAccount("alice", digest, user);
//     login.servers.push_back(qmtest::ServerRow{...});
//     TCPSocketManager::getInstance()->Connect(1, "127.0.0.1", login.port());
//     net_plaza::LogonAccounts("alice", digest);
//
// Also the record helpers the friend service shares (it answers with the same logon records).
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/world/scripted_server.h"

namespace qmtest {

using Bytes = std::vector<uint8_t>;

// Little-endian fields at fixed offsets of a record of fixed size. Texts are given in UTF-8 and written
// in GBK, at most `field` bytes (a text that fills its field has no terminating zero).
class RecordBuilder {
public:
    explicit RecordBuilder(size_t size) : m_bytes(size, 0) {}
    RecordBuilder& u8(size_t at, uint8_t v) { return put(at, v, 1); }
    RecordBuilder& u16(size_t at, uint16_t v) { return put(at, v, 2); }
    RecordBuilder& u32(size_t at, uint32_t v) { return put(at, v, 4); }
    RecordBuilder& i32(size_t at, int32_t v) { return put(at, static_cast<uint32_t>(v), 4); }
    RecordBuilder& i64(size_t at, int64_t v) { return put(at, static_cast<uint64_t>(v), 8); }
    RecordBuilder& text(size_t at, size_t field, const std::string& utf8);
    RecordBuilder& raw(size_t at, const void* data, size_t n);
    const Bytes& bytes() const { return m_bytes; }
    operator Bytes() const { return m_bytes; }

private:
    RecordBuilder& put(size_t at, uint64_t v, size_t width);
    Bytes m_bytes;
};

// Reads fields of a client request at fixed offsets; a field beyond the end reads as 0 or "".
class RecordView {
public:
    explicit RecordView(const Bytes& bytes) : m_bytes(bytes) {}
    uint8_t u8(size_t at) const { return static_cast<uint8_t>(get(at, 1)); }
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(get(at, 2)); }
    uint32_t u32(size_t at) const { return static_cast<uint32_t>(get(at, 4)); }
    int64_t i64(size_t at) const { return static_cast<int64_t>(get(at, 8)); }
    // The bytes of a text field up to its first zero, as they are (GBK).
    std::string text(size_t at, size_t field) const;
    size_t size() const { return m_bytes.size(); }

private:
    uint64_t get(size_t at, size_t width) const;
    const Bytes& m_bytes;
};

Bytes join(const std::vector<Bytes>& records);

// The own user as the logon success record (main 1 sub 100, 188 bytes) gives it.
struct LogonUser {
    uint16_t faceId = 0;
    uint32_t userId = 0;
    uint32_t customFace = 0;
    uint32_t tickets = 0;
    int64_t score = 0;
    int64_t bank = 0;
    uint32_t further = 0;
    uint8_t gender = 0;
    std::string nick;  // UTF-8
    std::string phone; // UTF-8
    std::string idCard;
};
Bytes logonSuccessRecord(const LogonUser& user);

struct KindRow {
    uint16_t sortKey = 0;
    std::string first, second; // UTF-8
    uint8_t head = 0;          // written into the four bytes kept as received
};
Bytes gameKindRecord(const KindRow& kind); // 82 bytes

struct ServerRow {
    uint16_t kind = 0;
    uint16_t group = 0;
    uint16_t id = 0;
    uint16_t port = 0;
    uint32_t online = 0;
    uint32_t capacity = 0;
    std::string address, name, third; // UTF-8
};
Bytes gameServerRecord(const ServerRow& server); // 114 bytes

// LogonAccounts (main 1 sub 2) and RegisterAccounts (main 1 sub 3) as the client laid them out.
struct LogonRequest {
    uint32_t channel = 0;
    std::string machine, password, account;
};
LogonRequest readLogonRequest(const Bytes& data);
struct RegisterRequest {
    uint32_t channel = 0;
    uint32_t plazaVersion = 0;
    std::string machine, text, machineAgain;
    uint8_t flags[3] = {};
};
RegisterRequest readRegisterRequest(const Bytes& data);

class LoginServer {
public:
    explicit LoginServer(uint16_t port = 0);

    uint16_t port() const { return m_server.port(); }
    ScriptedServer& server() { return m_server; }

    // Accounts the server knows, by account name with their password digest. A guest registration
    // answers with `guest`, remembered under the machine id it came with.
    void addAccount(const std::string& account, const std::string& digest, const LogonUser& user);
    void setGuest(const LogonUser& user);
    // Text of the logon failure (main 1 sub 101) for an unknown account or a wrong digest.
    void setFailureText(const std::string& utf8);

    // What a successful logon sends after the logon record, in this order: kinds, servers (one
    // message each list), the return-to-server id when not 0, then the logon-finished message.
    void setLists(std::vector<KindRow> kinds, std::vector<ServerRow> servers, uint32_t returnServer = 0);

    std::vector<LogonRequest> logons();
    std::vector<RegisterRequest> registrations();

private:
    void answer(ServerSession& s, const LogonUser& user);

    ScriptedServer m_server;
    std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, LogonUser>> m_accounts;
    LogonUser m_guest;
    std::string m_failure = "wrong password";
    std::vector<KindRow> m_kinds;
    std::vector<ServerRow> m_servers;
    uint32_t m_returnServer = 0;
    std::vector<LogonRequest> m_logons;
    std::vector<RegisterRequest> m_registrations;
};

} // namespace qmtest
