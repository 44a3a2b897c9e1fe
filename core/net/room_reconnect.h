#pragma once
// Brings the game-server connection back after a drop, for the table list and for the table frame
// while playing: a worker thread tries to connect socket 2 once a second until it succeeds, the room is
// left or the scene that started it goes. Only one runs at a time. The worker touches no shared state: it is given the address when it starts,
// and the logon goes out from the main thread (through gx::post), and only while the player is still
// in that room. A reconnection only ever closes the link it made itself, never one made since for
// another room.
//
//     RoomReconnect::getInstance()->Start(serverId, address, port, this);  // the link dropped
//     RoomReconnect::getInstance()->Cancel();                              // the room was left
//     RoomReconnect::getInstance()->CancelFor(this);                       // the scene goes
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/util/singleton.h"

class RoomReconnect : public Singleton<RoomReconnect> {
public:
    static constexpr int kSocketId = 2;
    static constexpr double kRetrySeconds = 1.0;

    // Makes one link; answers the connection it made (as TCPSocketManager::Connect names it), 0 for none.
    using Connector = std::function<uint64_t(const std::string& host, int port)>;

    // Main thread. Starts trying (first after a second) on behalf of owner; nothing when a reconnection
    // is already under way. A port of 0 starts nothing.
    void Start(uint16_t serverId, const std::string& host, int port, const void* owner = nullptr);
    // Main thread. Stops trying; a link made and not handed over yet is closed.
    void Cancel();
    // Main thread. Cancel(), when the reconnection under way was started by owner.
    void CancelFor(const void* owner);
    // Main thread. Whether a reconnection is waiting, connecting or being handed over.
    bool IsBusy() const { return m_attempt != nullptr; }
    // Main thread. Whether the reconnection under way was started by owner.
    bool IsBusyFor(const void* owner) const;
    // Connection attempts made so far (by every reconnection).
    int Attempts() const;

    // Tests: how a connection is made (empty: through the socket manager).
    void SetConnector(Connector connector) { m_connector = std::move(connector); }

private:
    friend class Singleton<RoomReconnect>;
    RoomReconnect() = default;

    struct Attempt;
    static void Run(std::shared_ptr<Attempt> attempt);
    void HandOver(const std::shared_ptr<Attempt>& attempt);

    std::shared_ptr<Attempt> m_attempt;
    Connector m_connector;
};
