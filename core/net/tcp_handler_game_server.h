#pragma once
// The session of socket 2, the game server of the chosen room. It takes the logon result, the room's
// configuration, the users of the room with their seats and scores, the table states, bank results and
// system messages; keeps the room's users and tables in the global state and the room's own data in
// RoomData; decides after logon whether to show the table list, sit down by itself or open the game
// frame; and forwards every frame and game message (mains 7, 100 and 200) to the frame as notification
// 6/0. Main thread only (the socket manager's dispatcher calls it).
//
// Every message is read through wire::Reader: one shorter than what its sub reads is ignored whole,
// and texts are bounded by the message. The per-main handlers answer whether the message was taken.
//
// Notification data (not owned, valid during delivery):
//   6/0  tagGameFrameMessage            5/7  tagSeatPosition (the seat left)
//   5/8  tagUserInfo                    6/5  tagUserInfo, argument: the chair taken
//   5/6, 6/9  tagTableStatus, argument: table
//   6/11 tagViewChairPair {view chair of the second chair, view chair of the first chair}
//   5/11 the request-failure message, followed by a terminating zero
//   5/12, 6/8, 6/13, 6/14, 9/0  the message as received
//   6/4, 6/6, 6/7, 6/10  argument: chair
#include <cstdint>

#include "core/net/tcp_socket_manager.h"
#include "core/util/singleton.h"
#include "engine/ref.h"

#pragma pack(push, 1)
struct tagGameFrameMessage {
    uint16_t wMainCmdID;
    uint16_t wSubCmdID;
    void* pData;
    uint16_t wDataSize;
};
struct tagSeatPosition {
    uint16_t wTableID;
    uint16_t wChairID;
};
struct tagViewChairPair {
    uint16_t wFirst;
    uint16_t wSecond;
};
#pragma pack(pop)

class TcpHandlerGameServer : public gx::Ref,
                             public Singleton<TcpHandlerGameServer>,
                             public ITcpSocketHandler {
public:
    static constexpr int kSocketId = 2;
    static constexpr uint32_t kRoomFullCode = 10001;

    ~TcpHandlerGameServer() override = default;

    void OnTCPSocketLinkError(int socketId, unsigned char error) override;
    // Posts 5/0 and 6/1 and removes the loading overlay.
    void OnTCPSocketShut(int socketId) override;
    void OnTCPSocketRead(int socketId, unsigned short main, unsigned short sub, void* data,
                         unsigned short size) override;

    bool OnSocketMainLogon(unsigned short sub, void* data, unsigned short size);
    bool OnSocketMainConfig(unsigned short sub, void* data, unsigned short size);
    bool OnSocketMainUser(unsigned short sub, void* data, unsigned short size);
    bool OnSocketMainStatus(unsigned short sub, void* data, unsigned short size);
    bool OnEventInSure(unsigned short sub, void* data, unsigned short size);
    bool OnSocketMainManager(unsigned short sub, void* data, unsigned short size);
    bool OnSocketMainSystem(unsigned short sub, void* data, unsigned short size);

    // The logon-failure boxes: the first button leaves for the lobby (afterLogonFailure), or enters the
    // least busy server of the same kind and group (afterLogonFailureMan, room full).
    void afterLogonFailure(int select, void* data);
    void afterLogonFailureMan(int select, void* data);

private:
    friend class Singleton<TcpHandlerGameServer>;
    TcpHandlerGameServer() = default;

    void OnLogonFinished();
    bool OnUserEnter(void* data, unsigned short size);
    bool OnUserScore(void* data, unsigned short size);
    bool OnUserStatus(void* data, unsigned short size);
    bool OnFriendRoomCreated(void* data, unsigned short size);
    bool OnChairSwap(void* data, unsigned short size);
    bool OnSystemMessage(void* data, unsigned short size);
};
