#pragma once
// The session of socket 3, the friend service: the session text for every friend request, the friend
// list, friend requests, friend chat, game invitations, user search and the bank outside the game. The
// link is kept for the whole visit: lost while a user is logged in, it is made again every 2 s by the
// one background connector (FriendReconnect). Main thread only.
//
// Notifications: 2/0 and 2/1 as the login session's; 2/2 the link was lost with nobody logged in;
// 3/3 own money changed; 4/0 search finished; 4/1 a new conversation or friend request; 4/2 the
// friend list changed; 7/0 a friend chat arrived (argument: the peer's user id); 8/0 bank data.
#include <cstdint>

#include "core/net/tcp_socket_manager.h"
#include "core/util/singleton.h"
#include "engine/ref.h"

#pragma pack(push, 1)
// An invitation to a friend's table (main 5 sub 106) as kept for its message box.
struct tagFriendInvite {
    uint32_t dwInviterID;
    uint8_t cbInviterData[33]; // kept as the inviter sent it
    uint32_t dwInvitedID;
    uint16_t wServerID;
    uint16_t wTableID;
    char szRoomKey[33]; // UTF-8
};
#pragma pack(pop)
static_assert(sizeof(tagFriendInvite) == 78);

class TcpHandlerFriendService : public gx::Ref,
                                public Singleton<TcpHandlerFriendService>,
                                public ITcpSocketHandler {
public:
    void OnTCPSocketLinkError(int socketId, unsigned char error) override;
    void OnTCPSocketShut(int socketId) override;
    void OnTCPSocketRead(int socketId, unsigned short main, unsigned short sub, void* data,
                         unsigned short size) override;
    ~TcpHandlerFriendService() override = default;

    void afterReqAddFriend(int select, void* data);
    // The invitation box's buttons; data is the kept tagFriendInvite.
    void afterFriendInvite(int select, void* data);
    // Starts the background reconnection: after 2 s, then every 2 s until connected.
    void ReConnetFriendService();
    // A logout: no further reconnection attempts; a link made and not yet handed over is closed.
    void CancelReconnect();

private:
    friend class Singleton<TcpHandlerFriendService>;
    TcpHandlerFriendService() = default;

    void OnEventLogon(unsigned short sub, void* data, unsigned short size);
    void OnEventServerList(unsigned short sub, void* data, unsigned short size);
    void OnUserService(unsigned short sub, void* data, unsigned short size);
    void OnEventFriend(unsigned short sub, void* data, unsigned short size);

    void OnFriendChat(void* data, unsigned short size);
    void OnFriendRequest(void* data, unsigned short size);
    void OnFriendInvite(void* data, unsigned short size);
    void OnFriendAnswer(void* data, unsigned short size);
};
