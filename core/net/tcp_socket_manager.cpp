#include "core/net/tcp_socket_manager.h"

#include "core/net/net_clock.h"
#include "engine/files_log.h"
#include "engine/stage.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <thread>

namespace {

constexpr int64_t kIdleLimitSeconds = 15;
constexpr float kDispatchInterval = 0.1f;

} // namespace

TCPSocketManager::TCPSocketManager() { ScheduleDispatch(); }

TCPSocketManager::~TCPSocketManager() = default;

bool TCPSocketManager::Connect(int socketId, const char* host, int port, uint64_t* connection) {
    if (port < 0 || port > 0xFFFF) {
        gx::log("net: socket %d: no connection to %s:%d (not a port)", socketId, host ? host : "", port);
        return false;
    }
    // Connecting may take up to 10 s; the socket is listed only once connected, so the receive thread
    // is never held up by it.
    auto socket = std::make_shared<CTCPSocket>();
    if (socket->Connect(socketId, host, static_cast<unsigned short>(port)) != 0) {
        // Said, so that a server that cannot be reached is told apart from one that does not answer.
        const int error = socket->m_lastError;
        gx::log("net: socket %d: no connection to %s:%d (%s)", socketId, host ? host : "", port,
                error != 0 ? std::strerror(error) : "the address cannot be used");
        return false;
    }
    if (connection) *connection = socket->GetConnection();
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_sockets.push_back(std::move(socket));
        // The receive thread starts with the first connection, so a process that never connects (a
        // fuzz target) has no thread whose start lands, at a moment of its own, in what it measures.
        if (!m_receiving) {
            m_receiving = true;
            std::thread([this] { RecvMessage(); }).detach();
        }
    }
    m_listed.notify_one();
    return true;
}

void TCPSocketManager::Disconnect(int socketId) {
    std::vector<std::shared_ptr<CTCPSocket>> gone;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        for (auto it = m_sockets.begin(); it != m_sockets.end();) {
            if ((*it)->GetSocketID() == socketId) {
                gone.push_back(std::move(*it));
                it = m_sockets.erase(it);
            } else {
                ++it;
            }
        }
        // Every link of that id is closed now, so whatever of that id is still unread came from one of
        // them (or from one the server closed before): it goes with them. Closed items stay, so that a
        // shut the receive thread saw is still told.
        DropUnread([socketId](const DataStruct& item) { return item.socketId == socketId; });
    }
    // The peer sees the close at once; the descriptor itself closes with the last user of the socket
    // (here, unless a send or the receive pass is using it just now).
    for (const auto& socket : gone)
        socket->ShutdownLink();
}

void TCPSocketManager::DisconnectConnection(uint64_t connection) {
    if (connection == 0) return;
    std::shared_ptr<CTCPSocket> gone;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        for (auto it = m_sockets.begin(); it != m_sockets.end(); ++it) {
            if ((*it)->GetConnection() != connection) continue;
            gone = std::move(*it);
            m_sockets.erase(it);
            break;
        }
        // Also when the server had closed that link already: what it sent and nobody read goes with it.
        DropUnread([connection](const DataStruct& item) { return item.connection == connection; });
    }
    if (gone) gone->ShutdownLink();
}

void TCPSocketManager::DropUnread(const std::function<bool(const DataStruct&)>& fromClosedLink) {
    std::lock_guard<std::mutex> lock(CTCPSocket::g_mutexRecvData);
    auto& queue = CTCPSocket::g_RecvDataQueue;
    for (auto it = queue.begin(); it != queue.end();) {
        DataStruct* item = *it;
        if (item->closed || !fromClosedLink(*item)) {
            ++it;
            continue;
        }
        delete item->message;
        delete item;
        it = queue.erase(it);
    }
}

std::shared_ptr<CTCPSocket> TCPSocketManager::FirstWithId(int socketId) {
    for (const auto& s : m_sockets)
        if (s->GetSocketID() == socketId) return s;
    return nullptr;
}

int TCPSocketManager::GetSocketStatus(int socketId) {
    std::lock_guard<std::mutex> lock(m_listMutex);
    const std::shared_ptr<CTCPSocket> s = FirstWithId(socketId);
    return s ? s->GetState() : 0;
}

uint64_t TCPSocketManager::FirstConnection(int socketId) {
    std::lock_guard<std::mutex> lock(m_listMutex);
    const std::shared_ptr<CTCPSocket> s = FirstWithId(socketId);
    return s ? s->GetConnection() : 0;
}

int TCPSocketManager::SendData(int socketId, unsigned short main, unsigned short sub) {
    return SendData(socketId, main, sub, nullptr, 0);
}

int TCPSocketManager::SendData(int socketId, unsigned short main, unsigned short sub, void* data,
                               unsigned short size) {
    std::shared_ptr<CTCPSocket> socket;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        socket = FirstWithId(socketId);
    }
    if (!socket) return 0;
    // The list lock is not held here: a full send buffer may keep this send waiting for room (up to the
    // socket's stall limit), and only this caller and this link wait for it, never the receive thread
    // or another link.
    int result = 0;
    bool broken = false;
    {
        std::lock_guard<std::mutex> use(socket->m_useMutex);
        result = socket->SendData(main, sub, data, size);
        broken = socket->IsBroken();
    }
    if (broken && DropSocket(socket))
        gx::log("net: socket %d dropped (a send could not be completed)", socketId);
    return result;
}

void TCPSocketManager::register_Handler(int socketId, ITcpSocketHandler* handler) {
    m_handlers[socketId].push_back(handler);
}

void TCPSocketManager::PushData(int socketId, unsigned short main, unsigned short sub, void* data,
                                unsigned short size, bool closed, uint64_t connection) {
    auto* item = new DataStruct();
    item->socketId = socketId;
    item->closed = closed;
    item->connection = connection;
    item->message = new SocketMessageBlock();
    if (!closed) {
        item->message->main = main;
        item->message->sub = sub;
        item->message->size = size;
        if (size > 0 && data) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            item->message->data.assign(bytes, bytes + size);
        } else {
            item->message->size = 0;
        }
    }
    std::lock_guard<std::mutex> lock(CTCPSocket::g_mutexRecvData);
    CTCPSocket::g_RecvDataQueue.push_back(item);
}

bool TCPSocketManager::DropSocket(const std::shared_ptr<CTCPSocket>& socket) {
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        const auto at = std::find(m_sockets.begin(), m_sockets.end(), socket);
        // Already unlisted by a Disconnect (silent) or by the other thread's drop (which said it).
        if (at == m_sockets.end()) return false;
        PushData(socket->GetSocketID(), 0, 0, nullptr, 0, true, socket->GetConnection());
        m_endedConnections.insert(socket->GetConnection());
        m_sockets.erase(at);
    }
    socket->ShutdownLink();
    return true;
}

void TCPSocketManager::RecvMessage() {
    for (;;) {
        std::vector<std::shared_ptr<CTCPSocket>> listed;
        {
            // With no connection there is nothing to read: the thread waits for one rather than waking
            // every 300 us (which also keeps it out of a process that never connects, such as a fuzz
            // target, whose coverage would otherwise vary with how often it woke).
            std::unique_lock<std::mutex> lock(m_listMutex);
            m_listed.wait(lock, [this] { return !m_sockets.empty(); });
            listed = m_sockets;
        }
        RecvPass(listed);
        // A socket unlisted during the pass may have had its last user here: it closes now.
        listed.clear();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

void TCPSocketManager::RecvPass(const std::vector<std::shared_ptr<CTCPSocket>>& listed) {
    for (const auto& socket : listed) {
        if (socket->GetDescriptor() == -1) continue;
        // A sender waiting for room on this link holds it; its bytes wait in the system until the next
        // pass, rather than every other link waiting behind this one.
        std::unique_lock<std::mutex> use(socket->m_useMutex, std::try_to_lock);
        if (!use.owns_lock()) continue;
        try {
            ServeSocket(socket.get());
        } catch (const CTCPSocketError& e) {
            use.unlock();
            if (DropSocket(socket)) gx::log("net: socket %d dropped (%s)", socket->GetSocketID(), e.what());
        }
    }
}

void TCPSocketManager::ServeSocket(CTCPSocket* socket) {
    unsigned char packet[netproto::kMaxPacketSize];
    for (;;) {
        unsigned room = netproto::kReceiveBufferSize - socket->m_buffered;
        ssize_t n = ::recv(socket->m_fd, socket->m_recvBuffer + socket->m_buffered, room, MSG_DONTWAIT);
        if (n == 0) throw CTCPSocketError("net close");
        if (n < 0) {
            socket->m_lastError = errno;
            if (socket->hasError()) throw CTCPSocketError("net close, read data fail");
            if (netproto::netClock().unixSeconds() - socket->m_lastRecvTime > kIdleLimitSeconds)
                throw CTCPSocketError("net close, time out");
            return;
        }
        socket->m_buffered += unsigned(n);
        socket->m_lastRecvTime = netproto::netClock().unixSeconds();

        while (unsigned size = TakePacket(socket->m_recvBuffer, socket->m_buffered, packet)) {
            socket->CrevasseBuffer(packet, static_cast<unsigned short>(size));
            unsigned short main = static_cast<unsigned short>(packet[4] | packet[5] << 8);
            unsigned short sub = static_cast<unsigned short>(packet[6] | packet[7] << 8);
            auto dataSize = static_cast<unsigned short>(size - netproto::kHeaderSize);
            unsigned char* data = packet + netproto::kHeaderSize;
            if (main == 0) {
                if (sub == 1 && socket->SendData(0, 1, data, dataSize) == 0)
                    throw CTCPSocketError("net close, keep-alive echo fail");
                continue;
            }
            PushData(socket->GetSocketID(), main, sub, data, dataSize, false, socket->GetConnection());
        }
    }
}

void TCPSocketManager::ScheduleDispatch() {
    gx::Stage::instance().scheduler().schedule([this](float dt) { SocketRead(dt); }, this,
                                               "TCPSocketManager::SocketRead", kDispatchInterval,
                                               gx::Scheduler::kRepeatForever, 0.f);
}

void TCPSocketManager::SocketRead(float) {
    for (;;) {
        DataStruct* item = nullptr;
        {
            std::lock_guard<std::mutex> lock(CTCPSocket::g_mutexRecvData);
            if (CTCPSocket::g_RecvDataQueue.empty()) return;
            item = CTCPSocket::g_RecvDataQueue.front();
            CTCPSocket::g_RecvDataQueue.pop_front();
        }
        bool deliver = false;
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            bool connectionListed = false;
            bool idListed = false;
            for (const auto& s : m_sockets) {
                if (s->GetSocketID() != item->socketId) continue;
                idListed = true;
                connectionListed = connectionListed || s->GetConnection() == item->connection;
            }
            // The last messages of a link that the server closed still arrive before its shut, unless
            // a newer connection under the same id has taken over; a Disconnect drops them.
            bool endedByPeer = m_endedConnections.count(item->connection) != 0;
            deliver = connectionListed || (endedByPeer && !idListed);
            if (item->closed) m_endedConnections.erase(item->connection);
        }
        auto found = m_handlers.find(item->socketId);
        if (found != m_handlers.end()) {
            // A copy: a handler may register another handler while being called.
            std::vector<ITcpSocketHandler*> handlers = found->second;
            SocketMessageBlock* m = item->message;
            for (ITcpSocketHandler* h : handlers) {
                if (item->closed)
                    h->OnTCPSocketShut(item->socketId);
                else if (deliver)
                    h->OnTCPSocketRead(item->socketId, m->main, m->sub,
                                       m->data.empty() ? nullptr : m->data.data(), m->size);
            }
        }
        delete item->message;
        delete item;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
