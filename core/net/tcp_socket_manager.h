#pragma once
// The process-wide owner of the client connections (socket 1 login server, 2 game server, 3 friend
// service). One detached receive thread, started with the first connection, reads every listed
// socket, unscrambles and splits the packets, answers the servers' keep-alive and queues the rest; the
// dispatcher, SocketRead, runs on the main thread every 0.1 s and hands each queued message to the
// handlers of its socket id, in registration order.
//
// Locks: the socket-list lock guards only the list, and is held just long enough to find, add or unlist
// a socket, never across a read or a write. Each socket's own use lock is held by whoever reads or
// writes it: a sender (for the whole send, including a wait of up to the stall limit for room in a full
// send buffer) or the receive thread (for one socket's share of a pass, keep-alive echoes included; it
// passes over a socket whose lock a sender holds). Nobody holds the list lock and a use lock at once.
// The sockets are shared, so one unlisted while in use closes with its last user.
// CTCPSocket::g_mutexRecvData guards only the queue and is taken inside the list lock, never the other
// way round. Handlers run without any of these locks, so they may send, connect and disconnect.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "core/net/tcp_socket.h"
#include "core/util/singleton.h"
#include "engine/ref.h"

class ITcpSocketHandler {
public:
    virtual ~ITcpSocketHandler() = default;
    // Never called by the manager.
    virtual void OnTCPSocketLinkError(int socketId, unsigned char error) = 0;
    // The connection was dropped by the receive loop (peer closed, read error, 15 s silence, a bad
    // packet) or by a send that could not be completed.
    virtual void OnTCPSocketShut(int socketId) = 0;
    // One message; data is valid only during the call.
    virtual void OnTCPSocketRead(int socketId, unsigned short main, unsigned short sub, void* data,
                                 unsigned short size) = 0;
};

class TCPSocketManager : public gx::Ref, public Singleton<TCPSocketManager> {
public:
    virtual ~TCPSocketManager();

    // Connects on the caller's thread (up to 10 s) and lists the socket once connected. Does not look
    // for an existing socket with that id. When connected, *connection (if given) names this very link.
    bool Connect(int socketId, const char* host, int port, uint64_t* connection = nullptr);
    // Closes and unlists every socket with that id; tells no handler. The messages of that id still
    // queued are dropped with them (also those of a link the server closed before); a closed item
    // already queued is still handed out as a shut.
    void Disconnect(int socketId);
    // Closes and unlists only the link that Connect named so, if it is still listed; tells no handler.
    // For a caller that must not close a link someone else made with the same id since. That link's
    // queued messages are dropped as Disconnect drops them, whether it was still listed or not.
    void DisconnectConnection(uint64_t connection);
    // The state of the first listed socket with that id (2 connected), 0 when none is listed.
    int GetSocketStatus(int socketId);
    // The connection of the first listed socket with that id (the one sends go through), 0 when none.
    uint64_t FirstConnection(int socketId);
    // Sends through the first listed socket with that id: 1 sent, 0 not listed or not sent. A send that
    // fails after the scramble state moved on drops the link like the receive loop does (one shut).
    // It holds the caller for at most the socket's stall limit (3 s) of waiting for room, plus the
    // receive thread's current turn on that same link; other links and the receive thread go on.
    int SendData(int socketId, unsigned short main, unsigned short sub);
    int SendData(int socketId, unsigned short main, unsigned short sub, void* data, unsigned short size);
    // Appends a handler for that id; handlers are never removed.
    void register_Handler(int socketId, ITcpSocketHandler* handler);
    // Queues one item (a copy of the data unless closed).
    void PushData(int socketId, unsigned short main, unsigned short sub, void* data, unsigned short size,
                  bool closed, uint64_t connection = 0);
    // The receive thread's endless loop.
    void RecvMessage();
    // The dispatcher: drains the queue on the main thread.
    void SocketRead(float dt);
    // Binds SocketRead to the stage's scheduler, every 0.1 s for ever. The constructor does it; a test
    // that resets the stage after the manager was built calls it again. Main thread only.
    void ScheduleDispatch();

private:
    friend class Singleton<TCPSocketManager>;
    TCPSocketManager();

    // One pass over the sockets listed when it began; takes no list lock while reading.
    void RecvPass(const std::vector<std::shared_ptr<CTCPSocket>>& listed);
    // Reads and handles everything waiting on one socket; throws CTCPSocketError when the link is lost.
    void ServeSocket(CTCPSocket* socket);
    // When the socket is still listed: queues the closed item, unlists it and shuts the link, and
    // answers true. Takes the list lock; the caller holds no use lock.
    bool DropSocket(const std::shared_ptr<CTCPSocket>& socket);
    // The caller holds the list lock.
    std::shared_ptr<CTCPSocket> FirstWithId(int socketId);
    // Takes the unread messages (never closed items) that came from a closed link out of the queue.
    // The caller holds the list lock; the queue lock is taken inside it.
    void DropUnread(const std::function<bool(const DataStruct&)>& fromClosedLink);

    std::mutex m_listMutex;
    std::vector<std::shared_ptr<CTCPSocket>> m_sockets;
    // Wakes the receive thread when the first socket is listed; with none it sleeps on this.
    std::condition_variable m_listed;
    // The receive thread has been started (with the first socket listed; list lock).
    bool m_receiving = false;
    // Connections dropped through the shut path whose closed item is still queued (list lock).
    std::set<uint64_t> m_endedConnections;
    std::map<int, std::vector<ITcpSocketHandler*>> m_handlers;
};
