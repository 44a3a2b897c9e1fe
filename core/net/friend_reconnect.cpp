#include "core/net/friend_reconnect.h"

#include <chrono>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/util/qm_log.h"
#include "engine/main_queue.h"

namespace {

constexpr int kConnected = 2;

bool socketConnected() {
    return TCPSocketManager::getInstance()->GetSocketStatus(FriendReconnect::kSocketId) == kConnected;
}

} // namespace

void FriendReconnect::Start(const std::string& host, int port, int firstDelayMs, int retryMs) {
    // The list lock is only ever taken inside m_mutex here and in the worker, never the other way round.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host = host;
    m_port = port;
    m_retryMs = retryMs;
    if (m_state != State::Idle) {
        m_wake.notify_all();
        return;
    }
    if (socketConnected()) return;
    m_state = State::Waiting;
    m_firstAttempt = true;
    m_firstDelayMs = firstDelayMs;
    if (!m_threadStarted) {
        m_threadStarted = true;
        // Lives as long as the process, like the singleton it serves.
        std::thread([this] { Run(); }).detach();
    }
    m_wake.notify_all();
}

void FriendReconnect::Cancel() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_epoch;
    // A link made but not handed over belongs to nobody once cancelled.
    if (m_state == State::Handing && m_madeLink) TCPSocketManager::getInstance()->Disconnect(kSocketId);
    // A worker still connecting finds the epoch moved on and closes what it made.
    m_state = State::Idle;
    m_wake.notify_all();
}

bool FriendReconnect::IsBusy() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state != State::Idle;
}

void FriendReconnect::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_state == State::Waiting; });
        const uint64_t epoch = m_epoch;
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(m_firstAttempt ? m_firstDelayMs : m_retryMs);
        if (m_wake.wait_until(lock, until, [&] { return m_epoch != epoch || m_state != State::Waiting; }))
            continue;

        m_state = State::Connecting;
        const std::string host = m_host;
        const int port = m_port;
        lock.unlock();
        TCPSocketManager* sockets = TCPSocketManager::getInstance();
        // A link someone else opened meanwhile is taken over rather than doubled.
        bool made = false;
        bool connected = socketConnected();
        if (!connected) connected = made = sockets->Connect(kSocketId, host.c_str(), port);
        lock.lock();

        if (m_epoch != epoch) {
            if (made) sockets->Disconnect(kSocketId);
            continue;
        }
        if (!connected) {
            QMLog::logInfo("friend service %s:%d not reached; trying again", host.c_str(), port);
            m_firstAttempt = false;
            m_state = State::Waiting;
            continue;
        }
        m_state = State::Handing;
        m_madeLink = made;
        gx::post([this, epoch] { HandOver(epoch); });
    }
}

void FriendReconnect::HandOver(uint64_t epoch) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_epoch != epoch || m_state != State::Handing) return;
        if (!socketConnected()) {
            // Closed again before the main thread got it: keep trying.
            m_firstAttempt = false;
            m_state = State::Waiting;
            m_wake.notify_all();
            return;
        }
        m_state = State::Idle;
    }
    net_plaza::GetSessionid();
}
