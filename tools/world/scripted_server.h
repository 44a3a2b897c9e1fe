#pragma once
// A server on 127.0.0.1 that speaks the client protocol (ServerCodec) and follows a test's script:
// it accepts connections, decodes what the client sends, answers by rules or on the test's command,
// sends keep-alives, closes, or stalls (stops reading, so the client's send buffer fills).
//
//     qmtest::ScriptedServer server;
//     server.on(1, 2, [](qmtest::ServerSession& s, const qmtest::ProtoMessage& m) { s.send(1, 100, reply);
//     }); TCPSocketManager::getInstance()->Connect(1, "127.0.0.1", server.port());
//     ...
//     ASSERT_TRUE(server.waitForSessions(1));
//     auto got = server.session().next();          // the next message from the client
//
// One IO thread serves every connection; rules run on it. Messages the client sends are also kept in
// order for next()/expect(). Sends asked for before the client's first packet wait for it (the
// connection's key comes with that packet).
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tools/world/proto_server.h"

namespace qmtest {

using namespace std::chrono_literals;

class ScriptedServer;

class ServerSession {
public:
    // A scrambled message to the client.
    void send(uint16_t main, uint16_t sub, const std::vector<uint8_t>& data = {});
    void send(uint16_t main, uint16_t sub, const void* data, size_t size);
    void sendKeepAlive(const std::vector<uint8_t>& data = {}) { send(0, 1, data); }
    // A scrambled packet not sent yet (advances the scramble state): for splitting or joining packets.
    std::vector<uint8_t> encode(uint16_t main, uint16_t sub, const std::vector<uint8_t>& data = {});
    // Bytes as they stand.
    void sendRaw(const std::vector<uint8_t>& bytes);

    // The next message from the client, in order; nullopt when none came in time.
    std::optional<ProtoMessage> next(std::chrono::milliseconds limit = 3000ms);
    // The next message must be (main, sub).
    bool expect(uint16_t main, uint16_t sub, ProtoMessage* out = nullptr,
                std::chrono::milliseconds limit = 3000ms);
    // Messages received and not taken yet.
    size_t pendingCount();

    // Stop (or resume) reading from the client.
    void stall(bool on = true);
    // Close the connection.
    void close();
    // True once the client closed its end (or the link broke); waits up to the limit.
    bool waitPeerClosed(std::chrono::milliseconds limit = 3000ms);
    // The client sent something the protocol does not allow.
    bool protocolError();
    std::string protocolErrorText();
    bool keyed();
    uint32_t firstKey();

private:
    friend class ScriptedServer;
    ServerSession(ScriptedServer& server, int fd);
    void writeAll(const std::vector<uint8_t>& bytes);

    ScriptedServer& m_server;
    int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    ServerCodec m_codec;
    std::vector<uint8_t> m_pending;
    std::deque<ProtoMessage> m_received;
    std::vector<std::pair<uint16_t, std::pair<uint16_t, std::vector<uint8_t>>>> m_held;
    bool m_stalled = false;
    bool m_closed = false;
    bool m_peerClosed = false;
    bool m_error = false;
    std::mutex m_writeMutex;
};

class ScriptedServer {
public:
    using Rule = std::function<void(ServerSession&, const ProtoMessage&)>;

    // Port 0: any free port. A fixed port lets a test bring a server back up where it was down.
    explicit ScriptedServer(uint16_t port = 0);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    uint16_t port() const { return m_port; }
    // Run `rule` for every (main, sub) message from any client (on the IO thread), instead of keeping
    // it for next().
    void on(uint16_t main, uint16_t sub, Rule rule);

    bool waitForSessions(size_t count, std::chrono::milliseconds limit = 3000ms);
    size_t sessionCount();
    // Sessions in accept order; the default is the latest.
    ServerSession& session(size_t index = SIZE_MAX);

private:
    friend class ServerSession;
    void run();
    void wake();
    void serve(ServerSession& s);

    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    uint16_t m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<ServerSession>> m_sessions;
    std::map<std::pair<uint16_t, uint16_t>, Rule> m_rules;
    bool m_stop = false;
    std::thread m_thread;
};

// Polls `done` until it holds or the limit passes (real time); for waiting on the receive thread.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms);

} // namespace qmtest
