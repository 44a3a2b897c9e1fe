#pragma once
// The wire records of the DJT table (main command 200): what the game server sends, the scene state on
// entry or reconnection, and the requests the table sends. Packed little-endian; chairs are 32-bit
// server chairs.
//
// Every Read* fills its record only when the bytes are at least the record's size (the out-card record:
// exactly 22 + its card count) and every field is sound for the table's player count: chairs below it
// (or a "none" value where the field has one), counts within the hand, card bytes of the decks (0 where a
// slot may stand empty). A refused record leaves the output untouched.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace djt {

constexpr uint16_t kMainGame = 200;
constexpr int kMaxPlayers = 6;
constexpr int kMaxHand = 36; // the width of every card row on the wire
constexpr int kFanCards = 54;
constexpr int32_t kNoChair = -1;

enum GameStatus : uint8_t { kStatusFree = 0, kStatusPlay = 102 };

enum Phase : int32_t {
    kPhaseNone = 0,
    kPhaseReady = 1,
    kPhaseDraw = 2,
    kPhaseSwap = 3,
    kPhaseDeal = 4,
    kPhasePlay = 5,
    kPhaseResult = 6,
};

enum ServerSub : uint16_t {
    SUB_S_MODE_CONFIG = 100,
    SUB_S_DRAW_CARD = 101,
    SUB_S_DISPATCH_CARD = 102,
    SUB_S_SWAP_ROOM_SCORE = 103,
    SUB_S_BEGIN_OUT_CARD = 104,
    SUB_S_OUT_CARD = 105,
    SUB_S_PASS_CARD = 106,
    SUB_S_USER_SCORE = 107,
    SUB_S_SET_TRUSTEE = 108,
    SUB_S_FRIED_CARDS = 109,
    SUB_S_LEFT_CARDS = 110,
    SUB_S_BALANCE = 111,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
    SUB_C_PRIVATE_RULE = 200,
};

// The shape of a table: four players with two decks or six with four.
struct TableShape {
    int players = 4;
    int handSize = 27;
    int decks = 2;
    static TableShape Of(int players) { return players == 6 ? TableShape{6, 36, 4} : TableShape{4, 27, 2}; }
};

constexpr size_t kModeConfigSize = 12;
constexpr size_t kDrawCardSize = 34;
constexpr size_t kDispatchCardSize = 235;
constexpr size_t kSwapRoomScoreSize = 48;
constexpr size_t kBeginOutCardSize = 8;
constexpr size_t kOutCardHeadSize = 22;
constexpr size_t kPassCardSize = 17;
constexpr size_t kUserScoreSize = 20;
constexpr size_t kSetTrusteeSize = 5;
constexpr size_t kFriedCardsSize = 37;
constexpr size_t kLeftCardsSize = 232;
constexpr size_t kBalanceSize = 219;
constexpr size_t kStatusPlaySize = 303;

struct CMD_S_ModeConfigDJT {
    int32_t readySeconds = 15;
    int32_t outSeconds = 15;
    int32_t resultSeconds = 15;
};

struct CMD_S_DrawCardDJT {
    int32_t fanPlace[kMaxPlayers] = {};
    uint8_t drawnCard[kMaxPlayers] = {};
    int32_t firstChair = kNoChair;
};

struct CMD_S_DispatchCardDJT {
    uint8_t faceUpCard = 0;
    int32_t faceUpIndex = 0;
    int32_t faceUpChair = kNoChair;
    int32_t firstChair = kNoChair;
    uint8_t cards[kMaxPlayers][kMaxHand] = {};
    uint8_t counts[kMaxPlayers] = {};
};

struct CMD_S_SwapRoomScoreDJT {
    int64_t score[kMaxPlayers] = {};
};

struct CMD_S_BeginOutCardDJT {
    int32_t chair = kNoChair;
    int32_t seconds = 0;
};

struct CMD_S_OutCardDJT {
    int32_t chair = kNoChair;
    int32_t nextChair = kNoChair;
    int32_t seconds = 0;
    int32_t place = 0;
    int32_t turnPoints = 0;
    uint8_t type = 0;
    uint8_t count = 0;
    uint8_t cards[kMaxHand] = {};
};

struct CMD_S_PassCardDJT {
    bool turnOver = false;
    int32_t turnPoints = 0;
    int32_t nextChair = kNoChair; // kNoChair: none
    int32_t passChair = kNoChair;
    int32_t seconds = 0;
};

struct CMD_S_UserScoreDJT {
    int32_t chair = kNoChair;
    int32_t points = 0;
    uint32_t fives = 0, tens = 0, kings = 0;
};

struct CMD_S_SetTrusteeDJT {
    bool trustee = false;
    int32_t chair = kNoChair;
};

struct CMD_S_FriedCardsDJT {
    uint8_t cards[kMaxHand] = {};
    uint8_t count = 0;
};

struct CMD_S_LeftCardsDJT {
    uint8_t cards[kMaxPlayers][kMaxHand] = {};
    uint8_t counts[kMaxPlayers] = {};
    int32_t endKind = 0;
};

struct CMD_S_BalanceDJT {
    int64_t baseScore = 0;
    int32_t resultKind = 0;
    int32_t score[kMaxPlayers] = {};
    int64_t total[kMaxPlayers] = {};
    int32_t order[kMaxPlayers] = {}; // kNoChair for an empty place
    bool bankrupt[kMaxPlayers] = {};
    int64_t roomTotal[kMaxPlayers] = {};
};

struct CMD_S_StatusPlayDJT {
    int32_t phase = 0;
    int32_t secondsLeft = 0;
    uint8_t handCards[kMaxHand] = {};
    uint8_t counts[kMaxPlayers] = {};
    int32_t currentChair = kNoChair;
    int32_t finisher[4] = {kNoChair, kNoChair, kNoChair, kNoChair}; // first to fourth; kNoChair none
    int32_t lastChair = kNoChair;
    int32_t turnPoints = 0;
    uint8_t lastType = 0;
    uint8_t lastCount = 0;
    uint8_t lastCards[kMaxHand] = {};
    int32_t points[kMaxPlayers] = {};
    uint32_t scoreCards[kMaxPlayers][3] = {};
    uint8_t friendCards[kMaxHand] = {};
    uint8_t friendCount = 0;
    int64_t roomScore[kMaxPlayers] = {};
    bool trustee[kMaxPlayers] = {};
};

bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfigDJT& out);
bool ReadDrawCard(const void* data, size_t size, const TableShape& t, CMD_S_DrawCardDJT& out);
bool ReadDispatchCard(const void* data, size_t size, const TableShape& t, CMD_S_DispatchCardDJT& out);
bool ReadSwapRoomScore(const void* data, size_t size, CMD_S_SwapRoomScoreDJT& out);
bool ReadBeginOutCard(const void* data, size_t size, const TableShape& t, CMD_S_BeginOutCardDJT& out);
bool ReadOutCard(const void* data, size_t size, const TableShape& t, CMD_S_OutCardDJT& out);
bool ReadPassCard(const void* data, size_t size, const TableShape& t, CMD_S_PassCardDJT& out);
bool ReadUserScore(const void* data, size_t size, const TableShape& t, CMD_S_UserScoreDJT& out);
bool ReadSetTrustee(const void* data, size_t size, const TableShape& t, CMD_S_SetTrusteeDJT& out);
bool ReadFriedCards(const void* data, size_t size, const TableShape& t, CMD_S_FriedCardsDJT& out);
bool ReadLeftCards(const void* data, size_t size, const TableShape& t, CMD_S_LeftCardsDJT& out);
bool ReadBalance(const void* data, size_t size, const TableShape& t, CMD_S_BalanceDJT& out);
bool ReadStatusPlay(const void* data, size_t size, const TableShape& t, CMD_S_StatusPlayDJT& out);

// Sub 10: {type, n, cards}; n + 2 bytes.
std::vector<uint8_t> WriteOutCard(uint8_t type, const uint8_t* cards, uint8_t count);

// A card byte of the decks: colours 0 to 3 with values 1 to 13, or a joker.
bool IsDeckCard(uint8_t card);

} // namespace djt
