#pragma once
// The wire records of the DaTong game (kind 69, main command 200): what the game server sends to the
// table, the scene state handed over on entry or reconnection, and the requests the table sends back.
// Records are packed little-endian; chairs are server chairs.
//
// Every Read* function fills its record only when the bytes hold the whole record and every field is
// sound: chairs below 4 (or "none" where the field allows it, kept as -1), counts within their arrays,
// card bytes of the two decks (0 where a slot may stand empty). A refused record leaves the output as
// it was.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace datong {

constexpr unsigned short kKindID = 69;
constexpr uint16_t kMainGame = 200;
constexpr int kPlayers = 4;
constexpr int kMaxCards = 27;
constexpr int kDeckCards = 108;
constexpr int32_t kNoChair = -1;

enum GameStatus : uint8_t { kStatusFree = 0, kStatusPlay = 102 };

// The table's own game phase.
enum GamePhase : int {
    kPhaseIdle = 0,
    kPhaseReady = 1,
    kPhaseDealing = 2,
    kPhasePlaying = 3,
    kPhaseOut = 4,
    kPhaseResult = 5,
};

enum ServerSub : uint16_t {
    SUB_S_MODE_CONFIG = 100,
    SUB_S_DISPATCH_CARD = 101,
    SUB_S_SWAP_ROOM_SCORE = 102,
    SUB_S_BEGIN_OUT_CARD = 103,
    SUB_S_OUT_CARD = 104,
    SUB_S_OUT_BOMB = 105,
    SUB_S_PASS_CARD = 106,
    SUB_S_USER_SCORE = 107,
    SUB_S_SET_TRUSTEE = 108,
    SUB_S_FRIEND_CARDS = 109,
    SUB_S_LEFT_CARDS = 110,
    SUB_S_BALANCE = 111,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
    SUB_C_PRIVATE_RULE = 200,
};

// Sub 100: the three clock lengths.
struct CMD_S_ModeConfig {
    int32_t readySeconds = 0;
    int32_t outCardSeconds = 0;
    int32_t resultSeconds = 0;
};
constexpr size_t kSizeModeConfig = 12;

// Sub 101.
struct CMD_S_DispatchCard {
    int32_t revealedIndex = 0; // its place in the pile, 0 to 107
    int32_t firstHolder = kNoChair;
    int32_t secondHolder = kNoChair;
    int32_t startChair = 0;
    uint8_t revealedCard = 0;
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
};
constexpr size_t kSizeDispatchCard = 129;

// Sub 103.
struct CMD_S_BeginOutCard {
    int32_t currentChair = kNoChair;
    int32_t outCardSeconds = 0;
};
constexpr size_t kSizeBeginOutCard = 8;

// Sub 104: exactly its head and its cards.
struct CMD_S_OutCard {
    int32_t outChair = 0;
    int32_t currentChair = kNoChair;
    int32_t outCardSeconds = 0;
    int32_t finishRank = 0;
    int32_t turnScore = 0;
    uint8_t type = 0;
    uint8_t count = 0;
    uint8_t cards[kMaxCards] = {};
};
constexpr size_t kSizeOutCardHead = 22;

// Sub 105.
struct CMD_S_OutBomb {
    int32_t chair = 0;
    int64_t bonus = 0;
    int64_t totals[kPlayers] = {};
};
constexpr size_t kSizeOutBomb = 44;

// Sub 106.
struct CMD_S_PassCard {
    bool newRound = false;
    int32_t turnScore = 0;
    int32_t currentChair = kNoChair;
    int32_t passChair = 0;
    int32_t outCardSeconds = 0;
};
constexpr size_t kSizePassCard = 17;

// Sub 107.
struct CMD_S_UserScore {
    int32_t chair = 0;
    int32_t points = 0;
};
constexpr size_t kSizeUserScore = 8;

// Sub 108.
struct CMD_S_SetTrustee {
    bool on = false;
    int32_t chair = 0;
};
constexpr size_t kSizeSetTrustee = 5;

// Sub 109.
struct CMD_S_FriendCards {
    uint8_t cards[kMaxCards] = {};
    uint8_t count = 0;
};
constexpr size_t kSizeFriendCards = 28;

// Sub 110.
struct CMD_S_LeftCards {
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    uint8_t marks[kPlayers][16] = {}; // entry v nonzero: cards of face value v jump
    int64_t bonusTotals[kPlayers] = {};
    uint8_t jump[kPlayers] = {};
    int32_t endKind = 0;
};
constexpr size_t kSizeLeftCards = 216;

// Sub 111.
struct CMD_S_Balance {
    int64_t baseScore = 0;
    int32_t resultKind = 0;
    int32_t points[kPlayers] = {};
    int64_t bombScore[kPlayers] = {};
    int64_t bonusScore[kPlayers] = {};
    int64_t total[kPlayers] = {};
    int32_t order[kPlayers] = {kNoChair, kNoChair, kNoChair, kNoChair}; // -1 for a place nobody took
    uint8_t sweep[kPlayers] = {};
    uint8_t bankrupt[kPlayers] = {};
    int64_t roomTotals[kPlayers] = {};
};
constexpr size_t kSizeBalance = 189;

// The scene state of a playing table.
struct CMD_S_StatusPlay {
    int32_t playState = 0;
    int32_t outCardSeconds = 0;
    uint8_t hand[kMaxCards] = {};
    uint8_t cardsLeft[kPlayers] = {};
    int32_t currentChair = kNoChair;
    int32_t firstFinisher = kNoChair;
    int32_t secondFinisher = kNoChair;
    int32_t turnOutChair = kNoChair;
    int32_t turnScore = 0;
    uint8_t turnType = 0;
    uint8_t turnCount = 0;
    uint8_t turnCards[kMaxCards] = {};
    int32_t points[kPlayers] = {};
    uint8_t friendCards[kMaxCards] = {};
    uint8_t friendCount = 0;
    int64_t bonusTotals[kPlayers] = {};
    int64_t roomTotals[kPlayers] = {};
    uint8_t trustee[kPlayers] = {};
};
constexpr size_t kSizeStatusPlay = 200;

bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfig& out);
bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out);
bool ReadSwapRoomScore(const void* data, size_t size, int64_t (&out)[kPlayers]);
bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCard& out);
bool ReadOutCard(const void* data, size_t size, CMD_S_OutCard& out);
bool ReadOutBomb(const void* data, size_t size, CMD_S_OutBomb& out);
bool ReadPassCard(const void* data, size_t size, CMD_S_PassCard& out);
bool ReadUserScore(const void* data, size_t size, CMD_S_UserScore& out);
bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrustee& out);
bool ReadFriendCards(const void* data, size_t size, CMD_S_FriendCards& out);
bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCards& out);
bool ReadBalance(const void* data, size_t size, CMD_S_Balance& out);
bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out);

// Requests.
std::vector<uint8_t> WriteOutCard(uint8_t type, const uint8_t* cards, uint8_t count);
std::vector<uint8_t> WriteByte(uint8_t value);

} // namespace datong
