#include "core/net/room_reconnect.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/net/net_room.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "core/util/qm_log.h"
#include "core/util/text_convert.h"
#include "engine/main_queue.h"

namespace {
std::atomic<int> g_attempts{0};
}

struct RoomReconnect::Attempt {
    uint16_t serverId = 0;
    std::string host;
    int port = 0;
    const void* owner = nullptr;
    RoomReconnect::Connector connect;
    // The link this reconnection made (worker, then main thread after the hand-over is posted).
    uint64_t connection = 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
};

int RoomReconnect::Attempts() const { return g_attempts.load(); }

void RoomReconnect::Start(uint16_t serverId, const std::string& host, int port, const void* owner) {
    if (m_attempt || port == 0) return;
    auto attempt = std::make_shared<Attempt>();
    attempt->serverId = serverId;
    attempt->host = host;
    attempt->port = port;
    attempt->owner = owner;
    attempt->connect = m_connector ? m_connector : [](const std::string& h, int p) -> uint64_t {
        uint64_t connection = 0;
        return TCPSocketManager::getInstance()->Connect(kSocketId, h.c_str(), p, &connection) ? connection
                                                                                              : 0;
    };
    m_attempt = attempt;
    std::thread([attempt] { Run(attempt); }).detach();
}

void RoomReconnect::Cancel() {
    if (!m_attempt) return;
    {
        std::lock_guard<std::mutex> lock(m_attempt->mutex);
        m_attempt->cancelled = true;
    }
    m_attempt->wake.notify_all();
    m_attempt.reset();
}

void RoomReconnect::CancelFor(const void* owner) {
    if (m_attempt && m_attempt->owner == owner) Cancel();
}

bool RoomReconnect::IsBusyFor(const void* owner) const { return m_attempt && m_attempt->owner == owner; }

void RoomReconnect::Run(std::shared_ptr<Attempt> attempt) {
    std::unique_lock<std::mutex> lock(attempt->mutex);
    for (;;) {
        if (attempt->wake.wait_for(lock, std::chrono::duration<double>(kRetrySeconds),
                                   [&] { return attempt->cancelled; }))
            return;
        lock.unlock();
        ++g_attempts;
        const uint64_t connection = attempt->connect(attempt->host, attempt->port);
        lock.lock();
        if (attempt->cancelled) {
            // A link made after the room was left belongs to nobody; a link made since for another
            // room with the same socket id is not this one's to close.
            TCPSocketManager::getInstance()->DisconnectConnection(connection);
            return;
        }
        if (connection != 0) {
            attempt->connection = connection;
            break;
        }
    }
    lock.unlock();
    gx::post([attempt] { RoomReconnect::getInstance()->HandOver(attempt); });
}

void RoomReconnect::HandOver(const std::shared_ptr<Attempt>& attempt) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    bool wanted = false;
    {
        std::lock_guard<std::mutex> lock(attempt->mutex);
        wanted = !attempt->cancelled && m_attempt == attempt && g->m_wCurrentServerID == attempt->serverId;
    }
    // A link made meanwhile for another room (an invitation followed before this one answered) is the
    // one the logon would go through: the room it is for keeps it, and this link is not wanted.
    if (wanted && sockets->FirstConnection(kSocketId) != attempt->connection) wanted = false;
    if (m_attempt == attempt) m_attempt.reset();
    if (!wanted) {
        sockets->DisconnectConnection(attempt->connection);
        return;
    }
    QMLog::logInfo("game server %u reached again", static_cast<unsigned>(attempt->serverId));
    RoomData::getInstance()->m_dwServerID = attempt->serverId;
    net_room::LogonUserID(g->m_UserData.dwUserID, u2a(g->m_UserData.szPassword).c_str());
}
