#pragma once
// Helpers shared by the transport tests: a hand-moved clock, a recording handler and a bounded wait that
// runs the dispatcher while it waits for the receive thread.
#include <atomic>
#include <string>
#include <vector>

#include "core/net/net_clock.h"
#include "core/net/tcp_socket_manager.h"
#include "tools/world/scripted_server.h"

namespace nettest {

using namespace std::chrono_literals;

class ManualClock : public netproto::NetClock {
public:
    int64_t unixSeconds() const override { return m_seconds.load(); }
    int64_t milliseconds() const override {
        ++m_millisReads;
        return m_millis.load();
    }
    void advance(int64_t seconds) { m_seconds += seconds; }
    void setMillis(int64_t ms) { m_millis = ms; }
    void advanceMillis(int64_t ms) { m_millis += ms; }
    // How often the millisecond clock was read: a send waiting for room reads it while it waits.
    int64_t millisReads() const { return m_millisReads.load(); }

private:
    mutable std::atomic<int64_t> m_millisReads{0};
    std::atomic<int64_t> m_seconds{1'700'000'000};
    std::atomic<int64_t> m_millis{1234};
};

struct Event {
    std::string who;
    std::string what; // "read" or "shut"
    int socketId = 0;
    uint16_t main = 0;
    uint16_t sub = 0;
    std::vector<uint8_t> data;
};

// Called on the main (test) thread only, by the dispatcher.
class RecordingHandler : public ITcpSocketHandler {
public:
    RecordingHandler(std::vector<Event>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnTCPSocketLinkError(int, unsigned char) override {}
    void OnTCPSocketShut(int socketId) override { m_log.push_back({m_name, "shut", socketId, 0, 0, {}}); }
    void OnTCPSocketRead(int socketId, unsigned short main, unsigned short sub, void* data,
                         unsigned short size) override {
        const auto* p = static_cast<const uint8_t*>(data);
        m_log.push_back({m_name, "read", socketId, main, sub, std::vector<uint8_t>(p, p + size)});
    }

private:
    std::vector<Event>& m_log;
    std::string m_name;
};

inline TCPSocketManager* manager() { return TCPSocketManager::getInstance(); }

// Runs the dispatcher until `done` holds or the limit passes.
inline bool dispatchUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
    return qmtest::waitFor(
        [&] {
            manager()->SocketRead(0.1f);
            return done();
        },
        limit);
}

inline size_t queuedItems() {
    std::lock_guard<std::mutex> lock(CTCPSocket::g_mutexRecvData);
    return CTCPSocket::g_RecvDataQueue.size();
}

// A socket id no other test in this process uses, so handlers registered by one test never see
// another's traffic when all tests run in one process.
inline int freshSocketId() {
    static int next = 100;
    return ++next;
}

} // namespace nettest
