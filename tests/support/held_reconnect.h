#pragma once
// A game-server reconnection (RoomReconnect) whose first connection to one port is answered only when
// the test lets it; every other connection is made at once, through the socket manager.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "core/net/room_reconnect.h"
#include "core/net/tcp_socket_manager.h"

namespace qmtest {

class HeldAnswer {
public:
    explicit HeldAnswer(uint16_t heldPort) : m_port(heldPort) {
        RoomReconnect::getInstance()->SetConnector([this](const std::string& host, int port) -> uint64_t {
            const bool held = port == m_port;
            if (held && tries.fetch_add(1) == 0) {
                std::unique_lock<std::mutex> lock(m_gate);
                m_opened.wait(lock, [&] { return m_open; });
            }
            uint64_t connection = 0;
            const bool made = TCPSocketManager::getInstance()->Connect(2, host.c_str(), port, &connection);
            if (held) {
                madeConnection = made ? connection : 0;
                answered = true;
            }
            return made ? connection : 0;
        });
    }
    // Whatever fails, the worker is never left waiting on a finished test.
    ~HeldAnswer() {
        release();
        RoomReconnect::getInstance()->Cancel();
        RoomReconnect::getInstance()->SetConnector({});
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(m_gate);
            m_open = true;
        }
        m_opened.notify_all();
    }

    std::atomic<int> tries{0};
    std::atomic<bool> answered{false};
    // The link the last held connection made (0: none).
    std::atomic<uint64_t> madeConnection{0};

private:
    uint16_t m_port;
    std::mutex m_gate;
    std::condition_variable m_opened;
    bool m_open = false;
};

} // namespace qmtest
