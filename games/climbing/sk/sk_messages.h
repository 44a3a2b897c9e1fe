#pragma once
// The wire records of the SK game (kind 80, main command 200): what the game server sends to the table,
// the scene state handed over on entry or reconnection, and the requests the table sends back. Records
// are packed little-endian.
//
// Every Read* function fills its record only when the bytes hold the whole record and every field is
// sound: chairs below 4 (or "none" where the field allows it, kept as -1), counts within their arrays,
// card bytes of the two decks (0 where a slot may stand empty). A refused record leaves the output as it
// was, so a caller reads into a local and commits on success.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sk {

constexpr uint16_t kMainGame = 200;
constexpr int kPlayers = 4;
constexpr int kMaxCards = 27;
constexpr int kDeckCards = 108;
constexpr int32_t kNoChair = -1;

enum GameStatus : uint8_t { kStatusFree = 0, kStatusPlay = 102 };

enum Phase : int {
    kPhaseIdle = 0,
    kPhaseReady = 1,
    kPhaseDeal = 2,
    kPhasePlay = 3,
    kPhaseResult = 4,
    kPhaseNoBomb = 5,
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
    SUB_S_USER_CAI = 117,
    SUB_S_PRIVATE_RULE = 300,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
    SUB_C_NOBOMB = 40,
    SUB_C_PRIVATE_RULE = 300,
};

// Sub 100.
struct CMD_S_DispatchCard {
    uint8_t revealedCard = 0;
    int32_t revealedPosition = -1;
    int32_t firstHolder = kNoChair;  // receives the revealed card
    int32_t secondHolder = kNoChair; // holds its twin
    int32_t firstChair = 0;          // the first chair dealt to
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    uint8_t dealStep = 0, handStep = 0, endDelay = 0; // hundredths of a second
};

// Sub 102.
struct CMD_S_BeginOutCard {
    int32_t currentChair = kNoChair;
    int32_t seconds = 0;
};

// Sub 103.
struct CMD_S_OutCard {
    int32_t outChair = kNoChair;
    int32_t currentChair = kNoChair;
    int32_t seconds = 0;
    int32_t rank = 0; // 0 still playing, 1 first out, 2 or 3 later
    uint8_t count = 0;
    uint8_t cards[kMaxCards] = {};
};

// Sub 104.
struct CMD_S_PassCard {
    int32_t currentChair = kNoChair;
    int32_t passChair = kNoChair;
    int32_t seconds = 0;
    bool newRound = false;
};

// Sub 105.
struct CMD_S_SetTrustee {
    bool on = false;
    int32_t chair = kNoChair;
};

// Sub 106.
struct CMD_S_FriendCards {
    uint8_t cards[kMaxCards] = {};
    uint8_t count = 0;
};

// Sub 107.
struct CMD_S_LeftCards {
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    int32_t endKind = 0; // 3: a double win
};

// Sub 108.
struct CMD_S_Balance {
    int64_t baseScore = 0;
    int32_t kind = 0;
    int64_t total[kPlayers] = {};
    int32_t order[kPlayers] = {kNoChair, kNoChair, kNoChair, kNoChair}; // first out to fourth
    bool bankrupt[kPlayers] = {};
    int64_t roomTotal[kPlayers] = {};
    int32_t points[kPlayers] = {};
    int64_t bonus[kPlayers] = {};
    int64_t score[kPlayers] = {};
};

// Sub 109.
struct CMD_S_UserScore {
    int32_t chair = kNoChair;
    int32_t points = 0;
    uint32_t counts[3] = {}; // fives, tens, kings
};

// Sub 112.
struct CMD_S_BombBonus {
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    int64_t bonus[kPlayers] = {};
};

// Sub 115.
struct CMD_S_BombScore {
    int64_t win = 0, lose = 0, cont = 0;
};

// Sub 116.
struct CMD_S_OutBonusBomb {
    int64_t bonus = 0;
    int32_t chair = kNoChair;
    int32_t cai = 0;
};

// Sub 117.
struct CMD_S_UserCai {
    int32_t chair = kNoChair;
    uint32_t count = 0;
};

// Subs 300 and the free scene state: the friend-room rule.
struct PrivateRule {
    int32_t seconds = 0;
    int32_t option = 0;
};

// Scene state of a playing table (status 102).
struct CMD_S_StatusPlay {
    int32_t phase = 0;
    int32_t seconds = 0;
    uint8_t hand[kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    int32_t currentChair = kNoChair;
    int32_t firstOut = kNoChair;
    int32_t secondOut = kNoChair;
    int32_t lastOutChair = kNoChair;
    uint8_t tableCount = 0;
    uint8_t tableCards[kMaxCards] = {};
    uint8_t friendCards[kMaxCards] = {};
    uint8_t friendCount = 0;
    int64_t roomTotal[kPlayers] = {};
    bool trustee[kPlayers] = {};
    int32_t cai[kPlayers] = {};
    int32_t turnScore = 0;
    int32_t points[kPlayers] = {};
    uint32_t scoreCounts[kPlayers][3] = {};
    int64_t win = 0, lose = 0, cont = 0;
    PrivateRule rule;
};

constexpr size_t kSizeDispatchCard = 132;
constexpr size_t kSizeSwapRoomScore = 32;
constexpr size_t kSizeBeginOutCard = 8;
constexpr size_t kSizeOutCardHead = 17; // and the cards
constexpr size_t kSizePassCard = 13;
constexpr size_t kSizeSetTrustee = 5;
constexpr size_t kSizeFriendCards = 28;
constexpr size_t kSizeLeftCards = 116;
constexpr size_t kSizeBalance = 185;
constexpr size_t kSizeUserScore = 20;
constexpr size_t kSizeTurnScore = 4;
constexpr size_t kSizeModeConfig = 4;
constexpr size_t kSizeBombBonus = 144;
constexpr size_t kSizeNobombNotify = 4;
constexpr size_t kSizeBombScore = 24;
constexpr size_t kSizeOutBonusBomb = 16;
constexpr size_t kSizeUserCai = 8;
constexpr size_t kSizePrivateRule = 8;
constexpr size_t kSizeStatusFree = 26;
constexpr size_t kSizeStatusPlay = 372;

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out);
bool ReadSwapRoomScore(const void* data, size_t size, int64_t (&totals)[kPlayers]);
bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCard& out);
bool ReadOutCard(const void* data, size_t size, CMD_S_OutCard& out);
bool ReadPassCard(const void* data, size_t size, CMD_S_PassCard& out);
bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrustee& out);
bool ReadFriendCards(const void* data, size_t size, CMD_S_FriendCards& out);
bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCards& out);
bool ReadBalance(const void* data, size_t size, CMD_S_Balance& out);
bool ReadUserScore(const void* data, size_t size, CMD_S_UserScore& out);
bool ReadInt32(const void* data, size_t size, int32_t& out); // subs 110 and 111
bool ReadBombBonus(const void* data, size_t size, CMD_S_BombBonus& out);
bool ReadNobombNotify(const void* data, size_t size, bool (&asked)[kPlayers]);
bool ReadBombScore(const void* data, size_t size, CMD_S_BombScore& out);
bool ReadOutBonusBomb(const void* data, size_t size, CMD_S_OutBonusBomb& out);
bool ReadUserCai(const void* data, size_t size, CMD_S_UserCai& out);
bool ReadPrivateRule(const void* data, size_t size, PrivateRule& out);
// The free state carries only the friend-room rule, at offset 18.
bool ReadStatusFree(const void* data, size_t size, PrivateRule& out);
bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out);

// Requests.
// Sub 10: the count, then the cards as given (the caller sorts them); at most 27 are written.
std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count);
// Subs 30 and 40: one byte.
std::vector<uint8_t> WriteByte(uint8_t value);
// Sub 300: the time option and the rule option.
std::vector<uint8_t> WritePrivateRule(uint32_t timeOption, uint32_t ruleOption);

} // namespace sk
