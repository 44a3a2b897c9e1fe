#pragma once
// The session of socket 1, the login server: takes the answers to LogonAccounts and RegisterAccounts,
// fills the own user record and the game and server lists of the global state, closes the login link
// once the server has sent everything, and starts the background connection to the friend service.
// Main thread only (the socket manager's dispatcher calls it).
//
// Notifications: 2/0 logon finished, 2/1 logon failed (data: the UTF-8 failure text as a zero-ended
// char array, valid during delivery), 2/2 the login link was lost.
#include "core/net/tcp_socket_manager.h"
#include "core/util/singleton.h"
#include "engine/ref.h"

class TcpHandlerLogin : public gx::Ref, public Singleton<TcpHandlerLogin>, public ITcpSocketHandler {
public:
    void OnTCPSocketLinkError(int socketId, unsigned char error) override;
    void OnTCPSocketShut(int socketId) override;
    void OnTCPSocketRead(int socketId, unsigned short main, unsigned short sub, void* data,
                         unsigned short size) override;
    ~TcpHandlerLogin() override = default;

    // Starts connecting the friend service (socket 3) in the background: at once, then every second
    // until it connects; the session request goes out on the main thread once it has. A connection
    // already being made is reused, never doubled.
    void ConnetToFriendService();

private:
    friend class Singleton<TcpHandlerLogin>;
    TcpHandlerLogin() = default;

    void OnEventLogon(unsigned short sub, void* data, unsigned short size);
    void OnEventServerList(unsigned short sub, void* data, unsigned short size);
};
