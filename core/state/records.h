#pragma once
// The records the global state keeps for the servers, the room and the friend service. They keep the
// byte layouts the servers use, so each carries a size check; handlers still read the wire through
// wire::Reader field by field and fill these, never cast message bytes to them. Texts marked UTF-8 are
// converted from the wire's GBK when stored; every text field ends with a terminating zero.
#include <cstdint>

#pragma pack(push, 1)

// One game kind from the login server or the friend service.
struct tagGameKind {
    uint8_t cbHead[4];     // kept as received
    uint16_t wSortID;      // sort key
    uint8_t cbMiddle[12];  // kept as received
    char szFirstText[32];  // UTF-8
    char szSecondText[32]; // UTF-8
};
static_assert(sizeof(tagGameKind) == 82);

// One game server. Also filled from the base configuration. An all-zero record (port 0) means "no such
// server" wherever a lookup misses.
struct tagGameServer {
    uint16_t wKindID;      // game kind
    uint16_t wServerGroup; // server group
    uint16_t wReserved;    // kept as received
    uint16_t wServerID;
    uint16_t wServerPort;
    uint32_t dwOnLineCount;
    uint32_t dwFullCount;  // capacity
    char szServerAddr[32]; // UTF-8
    char szServerName[32]; // UTF-8
    char szThirdText[32];  // UTF-8, not interpreted
};
static_assert(sizeof(tagGameServer) == 114);

// User status at the game server: below US_SIT is not seated, above US_LOOKON is playing.
enum enUserStatus : uint8_t {
    US_NULL = 0,    // gone from the room
    US_FREE = 1,    // in the room, not seated
    US_SIT = 2,     // seated
    US_READY = 3,   // ready
    US_LOOKON = 4,  // looking on
    US_PLAYING = 5, // playing
};

constexpr uint16_t INVALID_TABLE = 0xFFFF;
constexpr uint16_t INVALID_CHAIR = 0xFFFF;

// One user of the current room, kept by user id.
struct tagUserInfo {
    uint32_t dwUserID;
    uint32_t dwFirstValue;  // stored as received
    uint32_t dwSecondValue; // stored as received
    char szNickName[32];    // UTF-8
    char szFirstText[32];   // UTF-8
    char szSecondText[32];  // UTF-8
    uint16_t wFaceID;
    uint32_t dwCustomFaceVer;
    uint8_t cbGender; // non-zero: man
    uint8_t cbFirstByte;
    uint8_t cbSecondByte;
    uint16_t wTableID;    // INVALID_TABLE: none
    uint16_t wChairID;    // INVALID_CHAIR: none
    uint8_t cbUserStatus; // enUserStatus
    int64_t lScore;
    int64_t lSecondScore;
    int64_t lBank;
    uint32_t dwCounter1;
    uint32_t dwCounter2;
    uint32_t dwCounter3;
    uint32_t dwCounter4;
    uint8_t cbZero1[8];
    uint32_t dwCounter5;
    uint32_t dwCounter6;
    uint32_t dwCounter7;
    uint8_t cbZero2[32];
};
static_assert(sizeof(tagUserInfo) == 214);

// Lock and play state of one table, kept by table id.
struct tagTableStatus {
    uint8_t cbTableLock;
    uint8_t cbPlayStatus;
};
static_assert(sizeof(tagTableStatus) == 2);

// The room's configuration as received (10 bytes).
struct tagServerConfig {
    uint16_t wTableCount;
    uint16_t wChairCount; // drives the chair mapping; 0 until a room configuration arrived
    uint16_t wServerType; // bit value 4: auto-start
    uint32_t dwServerRule;
};
static_assert(sizeof(tagServerConfig) == 10);

constexpr uint16_t SERVER_TYPE_AUTO_START = 0x0004;
constexpr uint32_t SERVER_RULE_AUTO_SEAT = 0x00000040;
constexpr uint32_t SERVER_RULE_PAPO = 0x04000000;   // knock-out room
constexpr uint32_t SERVER_RULE_FRIEND = 0x08000000; // friend room

// A system notice for the scrolling notices.
struct tagNotictMessage {
    uint8_t cbType;    // 0
    char szSender[33]; // UTF-8
    char szText[1024]; // UTF-8
};
static_assert(sizeof(tagNotictMessage) == 1058);

// One user as the friend service describes him.
struct tagFriendBaseInfo {
    uint32_t dwUserID;
    char szNickName[32]; // UTF-8 once stored
    uint16_t wFaceID;
    uint32_t dwCustomFaceVer;
    int64_t lScore;
    uint32_t dwTickets;
    int32_t nStatus; // negative, zero, or positive with the friend's server id in the low 16 bits
};
static_assert(sizeof(tagFriendBaseInfo) == 58);

// Chat record types.
constexpr uint16_t CHAT_TYPE_EXPRESSION_BASE = 100; // 100 and above: picture expression number + 100
constexpr uint16_t CHAT_TYPE_VOICE = 1000;
constexpr uint16_t CHAT_TYPE_TEXT = 1001;

// One chat message as kept per peer (peer 0: the table chat).
struct tagChatRecord {
    uint32_t dwIndex;    // the number of records already in the peer's list
    uint32_t dwUserID;   // the friend for a received friend message; else the sender
    char szNickName[32]; // UTF-8
    uint16_t wFaceID;
    uint32_t dwCustomFaceVer;
    uint16_t wType;      // 0-99 phrase, 100+ expression, 1000 voice, 1001 typed text
    uint16_t wValue;     // voice length in seconds, else 0
    char szContent[128]; // text or voice key, at most 127 bytes and a zero
    uint8_t cbPlayed;    // voice: 1 once tapped
};
static_assert(sizeof(tagChatRecord) == 179);

#pragma pack(pop)

enum enHuihuaType : uint32_t {
    HUIHUA_INVITE = 0,
    HUIHUA_CHAT = 1,
};

// One conversation with a peer.
struct tagHuihua {
    uint32_t dwUserID = 0;
    enHuihuaType type = HUIHUA_CHAT;
    uint64_t ullTime = 0; // last message, milliseconds since the epoch
    uint32_t dwUnread = 0;
};

#pragma pack(push, 1)

// The friend-room progress record (main 100 sub 106 of the game server), kept as received.
struct CMD_GF_CustomRuleResult {
    int32_t nPlayedRounds;
    int32_t nTotalRounds; // -1: no round limit
    uint8_t cbRuleData[20];
};
static_assert(sizeof(CMD_GF_CustomRuleResult) == 28);

#pragma pack(pop)
