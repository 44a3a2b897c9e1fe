#pragma once
// The wire records of the DoubleBuckle game (kind 39, main command 200): what the game server sends to
// the table, the scene state handed over on entry or reconnection, and the requests the table sends back.
// Records are packed little-endian; chairs are server chairs.
//
// Most records have the layout of the SK game's and are read by its readers (games/climbing/sk/
// sk_messages.h); the deal, the mode, the bomb bonus and the scene state are DoubleBuckle's own. Every
// Read* function fills its record only when the bytes hold the whole record and every field is sound:
// chairs below 4 (or "none" where the field allows it, kept as -1), counts within their arrays, card
// bytes of the two decks (0 where a slot may stand empty). A refused record leaves the output as it was.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/climbing/sk/sk_messages.h"

namespace doublebuckle {

constexpr uint16_t kMainGame = 200;
constexpr int kPlayers = 4;
constexpr int kMaxCards = 27;
constexpr int kDeckCards = 108;
constexpr int kRecorderCards = 108;
constexpr int32_t kNoChair = -1;

enum GameStatus : uint8_t { kStatusFree = 0, kStatusPlay = 102 };

// The table's own game state.
enum GameState : int {
    kStateReset = 0,
    kStateReady = 1,
    kStateDealing = 2,
    kStatePlaying = 3,
    kStateBalance = 4,
    kStateNoBomb = 5,
};

enum ServerSub : uint16_t {
    SUB_S_DISPATCH_CARD = 100,
    SUB_S_SWAP_ROOM_SCORE = 101,
    SUB_S_BEGIN_OUT_CARD = 102,
    SUB_S_OUT_CARD = 103,
    SUB_S_PASS_CARD = 104,
    SUB_S_SET_TRUSTEE = 105,
    SUB_S_FRIEND_CARDS = 106,
    SUB_S_LEFT_CARDS = 107,
    SUB_S_BALANCE = 108,
    SUB_S_USER_SCORE = 109,
    SUB_S_TURN_SCORE = 110,
    SUB_S_MODE_CONFIG = 111,
    SUB_S_BOMB_BONUS = 112,
    SUB_S_NOBOMB_NOTIFY = 113,
    SUB_S_NOBOMB_CANCEL = 114,
    SUB_S_BOMB_SCORE = 115,
    SUB_S_OUT_BONUS_BOMB = 116,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
    SUB_C_NOBOMB = 40,
    SUB_C_PRIVATE_RULE = 200,
};

// The records shaped as the SK game's.
using CMD_S_BeginOutCard = sk::CMD_S_BeginOutCard; // 102
using CMD_S_OutCard = sk::CMD_S_OutCard;           // 103
using CMD_S_PassCard = sk::CMD_S_PassCard;         // 104
using CMD_S_SetTrustee = sk::CMD_S_SetTrustee;     // 105
using CMD_S_FriendCards = sk::CMD_S_FriendCards;   // 106
using CMD_S_LeftCards = sk::CMD_S_LeftCards;       // 107
using CMD_S_Balance = sk::CMD_S_Balance;           // 108
using CMD_S_UserScore = sk::CMD_S_UserScore;       // 109
using CMD_S_BombScore = sk::CMD_S_BombScore;       // 115

// Sub 100.
struct CMD_S_DispatchCard {
    uint8_t lightCard = 0;
    int32_t lightIndex = 0;           // its place in the pile, 0 to 107
    int32_t lightReceiver = kNoChair; // the chair dealt the light card (negative: none)
    int32_t secondHolder = kNoChair;  // the chair holding its second copy (negative: none)
    int32_t startChair = 0;           // the first chair dealt to
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
};

// Sub 111.
struct CMD_S_ModeConfig {
    uint32_t mode = 0;
    int32_t readySeconds = 0;
    int32_t outCardSeconds = 0;
    int32_t balanceSeconds = 0;
};

// Sub 116.
struct CMD_S_OutBonusBomb {
    int64_t bonus = 0;
    int32_t chair = kNoChair; // the bomber
};

// Scene state of a playing table (status 102).
struct CMD_S_StatusPlay {
    uint32_t phase = 0; // 2 dealing, 3 playing, else free
    int32_t seconds = 0;
    uint8_t hand[kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    int32_t currentChair = kNoChair;
    int32_t firstOut = kNoChair;
    int32_t secondOut = kNoChair;
    int32_t lastOut = kNoChair;
    uint8_t turnCount = 0;
    uint8_t turnCards[kMaxCards] = {};
    uint8_t friendCards[kMaxCards] = {};
    uint8_t friendCount = 0;
    int64_t roomScores[kPlayers] = {};
    bool trustee[kPlayers] = {};
    int32_t turnScore = 0;
    uint32_t points[kPlayers] = {};
    uint32_t counters[kPlayers][3] = {}; // fives, tens, kings
    int64_t board[3] = {};               // win, lose, count
    uint8_t recorderCards[kRecorderCards] = {};
    uint8_t recorderCount = 0;
};

constexpr size_t kSizeDispatchCard = 129;
constexpr size_t kSizeOutCard = 44;
constexpr size_t kSizeModeConfig = 16;
constexpr size_t kSizeOutBonusBomb = 10;
constexpr size_t kSizeStatusPlay = 348;
constexpr size_t kSizePrivateRule = 8;

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out);
bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfig& out);
bool ReadOutBonusBomb(const void* data, size_t size, CMD_S_OutBonusBomb& out);
bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out);
// Sub 103 takes its whole 44 bytes whatever the count.
bool ReadOutCardRecord(const void* data, size_t size, CMD_S_OutCard& out);

// The readers of the SK-shaped records.
using sk::ReadBalance;
using sk::ReadBeginOutCard;
using sk::ReadBombScore;
using sk::ReadFriendCards;
using sk::ReadInt32; // sub 110
using sk::ReadLeftCards;
using sk::ReadNobombNotify;
using sk::ReadPassCard;
using sk::ReadSetTrustee;
using sk::ReadSwapRoomScore;
using sk::ReadUserScore;

// Requests: sub 10 (count and cards), subs 30 and 40 (one byte), sub 200 (the first two words of the
// friend-room model).
using sk::WriteByte;
using sk::WriteOutCard;

} // namespace doublebuckle
