#pragma once
// The wire records of the 510K game (main command 200): what the game server sends to the table, the
// scene state handed over on entry or reconnection, and the requests the table sends back. Records are
// packed little-endian; every chair field is a 32-bit server chair.
//
// Every Read* function fills its record only when the bytes pass the record's size test and every field
// is sound: chairs below 4 (or -1, "none", where the field allows it), counts within their arrays, card
// bytes of the two decks (0 where a slot may be empty) with no card more than twice in one list. A
// refused record leaves the output as it was, so a caller can read into a local and commit on success.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/climbing/riviviro_510k/yk510k_game_logic.h"

namespace k510 {

constexpr uint16_t kMainGame = 200;
constexpr int kPlayers = 4;
constexpr int kMaxCards = 27;
constexpr int kDeckCards = 108;
constexpr int32_t kNoChair = -1;

enum GameStatus : uint8_t { kStatusFree = 0, kStatusPlay = 102 };

enum Phase : int32_t {
    kPhaseNone = 0,
    kPhaseReady = 1,
    kPhaseDeal = 2,
    kPhasePry = 3,
    kPhaseBankerPry = 4,
    kPhaseLightPlay = 5,
    kPhaseLightCard = 6,
    kPhasePlay = 7,
    kPhaseBalance = 8,
};

enum ServerSub : uint16_t {
    SUB_S_DISPATCH_CARD = 100,
    SUB_S_PRY_CARD_NOTIFY = 101,
    SUB_S_PRY_CARD_INFO = 102,
    SUB_S_BANKER_PRY_LEFT_BOMB = 103,
    SUB_S_CONFIRM_BANKER = 104,
    SUB_S_LIGHT_PLAY_CHOICE = 105,
    SUB_S_LIGHT_PLAY_REPLY = 106,
    SUB_S_LIGHT_CARD_REPLY = 107,
    SUB_S_BEGIN_OUT_CARD = 108,
    SUB_S_OUT_CARD = 109,
    SUB_S_PASS_CARD = 110,
    SUB_S_USER_SCORE = 111,
    SUB_S_SET_TRUSTEE = 112,
    SUB_S_ANOTHER_LIGHT_CARD = 114,
    SUB_S_LEFT_CARDS = 115,
    SUB_S_BALANCE = 116,
    SUB_S_MODE_CONFIG = 117,
};

enum ClientSub : uint16_t {
    SUB_C_PRY = 10,
    SUB_C_BANKER_PRY = 20,
    SUB_C_LIGHT_PLAY = 30,
    SUB_C_LIGHT_CARD = 40,
    SUB_C_OUT_CARD = 50,
    SUB_C_PASS_CARD = 60,
    SUB_C_TRUSTEE = 70,
};

// Clock settings in the order of message 117.
enum ClockSetting {
    kClockReady,
    kClockPry,
    kClockLightPlay,
    kClockLightCard,
    kClockOutCard,
    kClockBalance,
    kClockSettings
};

// One chair's pried cards: 16 rows of 8 cards by logic value, their counts, then the jokers.
struct PryShow {
    uint8_t cards[16][8] = {};
    uint8_t counts[16] = {};
    uint8_t jokers[4] = {};
    uint8_t jokerCount = 0;
};
constexpr size_t kSizePryShow = 149;

// Sub 100.
struct CMD_S_DispatchCard {
    uint8_t faceUpCard = 0;
    int32_t faceUpPosition = 0; // 0 to 107
    int32_t shownBanker = kNoChair;
    int32_t startChair = 0;
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
};

// Subs 101 and 104 share a layout.
struct CMD_S_PryTurn {
    int32_t chair = kNoChair; // the pry chair (101) or the banker (104)
    int32_t seconds = 0;
    uint8_t priedCount[16] = {};
    uint8_t kingPriedCount = 0;
    bool flag = false; // 101: the chair has something to pry; 104: the banker may pry left bombs
};

// Sub 102.
struct CMD_S_PryCardInfo {
    int32_t chair = kNoChair;
    int32_t multiple = 0;
    int32_t pryTimes = 0;
    uint8_t bombCount = 0;
    uint8_t bombCards[8] = {};
    uint8_t jokerCount = 0;
    uint8_t jokerCards[4] = {};
};

// Sub 103.
struct CMD_S_BankerPryLeftBomb {
    int32_t banker = kNoChair;
    int32_t multiple = 0;
    uint8_t count = 0;
    uint8_t cards[kMaxCards] = {};
};

// Sub 105.
struct CMD_S_LightPlayChoice {
    int32_t chair = kNoChair;
    int32_t seconds = 0;
};

// Sub 106.
struct CMD_S_LightPlayReply {
    bool lightPlay = false;
    int32_t seconds = 0;
};

// Sub 108.
struct CMD_S_BeginOutCard {
    int32_t currentChair = kNoChair;
    int32_t seconds = 0;
    tagBombPryRecord record = {};
};

// Sub 109.
struct CMD_S_OutCard {
    int32_t nextChair = kNoChair;
    int32_t seconds = 0;
    int32_t rank = 0; // 0: still playing
    int32_t turnScore = 0;
    int32_t outChair = kNoChair;
    bool gameOver = false;
    uint8_t count = 0;
    uint8_t cards[kMaxCards] = {};
};

// Sub 110.
struct CMD_S_PassCard {
    bool newTrick = false;
    int32_t turnScore = 0;
    int32_t nextChair = kNoChair;
    int32_t passChair = kNoChair;
    int32_t seconds = 0;
};

// Sub 111.
struct CMD_S_UserScore {
    int32_t chair = kNoChair;
    int32_t score = 0;
    int32_t fives = 0, tens = 0, kings = 0;
};

// Sub 112.
struct CMD_S_SetTrustee {
    bool trustee = false;
    int32_t chair = kNoChair;
};

// Sub 115.
struct CMD_S_LeftCards {
    uint8_t cards[kPlayers][kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    bool freePlay[kPlayers] = {};
};

// Sub 116.
struct CMD_S_Balance {
    int64_t baseScore = 0;
    int32_t banker = kNoChair;
    int32_t gambleType = 0; // 1 free play, 2 light play, 3 dark play, 4 two against two
    int32_t basicScore = 0;
    int32_t multiple = 0;
    int32_t pryTimes[kPlayers] = {};
    int32_t collected[kPlayers] = {};
    int64_t total[kPlayers] = {};
    int32_t order[kPlayers] = {kNoChair, kNoChair, kNoChair, kNoChair}; // first out to last
    bool bankrupt[kPlayers] = {};
    int64_t coins[kPlayers] = {};
};

// Scene state of a playing table (status 102).
struct CMD_S_StatusPlay {
    int32_t phase = 0;
    int32_t seconds = 0;
    uint8_t hand[kMaxCards] = {};
    uint8_t counts[kPlayers] = {};
    int32_t banker = kNoChair;
    int32_t pryChair = kNoChair;
    int32_t pryState[kPlayers] = {};
    int32_t multiple = 0;
    PryShow pryShows[kPlayers];
    bool hasPryable = false;
    uint8_t priedValues[kPlayers][16] = {};
    uint8_t priedJokers[kPlayers] = {};
    uint8_t lightCard = 0;
    int32_t lightHolder = kNoChair;
    tagBombPryRecord record = {};
    int32_t outChair = kNoChair;
    int32_t firstOut = kNoChair;
    int32_t secondOut = kNoChair;
    int32_t turnChair = kNoChair;
    int32_t turnScore = 0;
    uint8_t turnCount = 0;
    uint8_t turnCards[kMaxCards] = {};
    int32_t collected[kPlayers] = {};
    int32_t counters[kPlayers][3] = {};
    int64_t coins[kPlayers] = {};
    bool trustee[kPlayers] = {};
};

constexpr size_t kSizeDispatchCard = 125;
constexpr size_t kSizePryTurn = 26;
constexpr size_t kSizePryCardInfo = 26;
constexpr size_t kSizeBankerPryLeftBomb = 36;
constexpr size_t kSizeLightPlayChoice = 8;
constexpr size_t kSizeLightPlayReply = 5;
constexpr size_t kSizeLightCardReply = 1;
constexpr size_t kSizeBeginOutCard = 42;
constexpr size_t kSizeOutCardHead = 22; // exactly 22 + the card count
constexpr size_t kSizePassCard = 17;
constexpr size_t kSizeUserScore = 20;
constexpr size_t kSizeSetTrustee = 5;
constexpr size_t kSizeAnotherLightCard = 4;
constexpr size_t kSizeLeftCards = 116;
constexpr size_t kSizeBalance = 153;
constexpr size_t kSizeModeConfig = 24;
constexpr size_t kSizeStatusPlay = 919;

// A card byte of the two decks: colours 0 to 3 with faces 1 to 13, or a joker.
bool IsDeckCard(uint8_t card);

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out);
bool ReadPryTurn(const void* data, size_t size, CMD_S_PryTurn& out);
bool ReadPryCardInfo(const void* data, size_t size, CMD_S_PryCardInfo& out);
bool ReadBankerPryLeftBomb(const void* data, size_t size, CMD_S_BankerPryLeftBomb& out);
bool ReadLightPlayChoice(const void* data, size_t size, CMD_S_LightPlayChoice& out);
bool ReadLightPlayReply(const void* data, size_t size, CMD_S_LightPlayReply& out);
// A light card is 0 (none) or a deck card.
bool ReadLightCardReply(const void* data, size_t size, uint8_t& out);
bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCard& out);
bool ReadOutCard(const void* data, size_t size, CMD_S_OutCard& out);
bool ReadPassCard(const void* data, size_t size, CMD_S_PassCard& out);
bool ReadUserScore(const void* data, size_t size, CMD_S_UserScore& out);
bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrustee& out);
bool ReadAnotherLightCard(const void* data, size_t size, int32_t& chair);
bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCards& out);
bool ReadBalance(const void* data, size_t size, CMD_S_Balance& out);
bool ReadModeConfig(const void* data, size_t size, int32_t (&seconds)[kClockSettings]);
bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out);

// Requests.
// Sub 10: one bomb (up to 8 cards) and the jokers (up to 4); empty lists are the no-pry record.
std::vector<uint8_t> WritePry(const uint8_t* bomb, uint8_t bombCount, const uint8_t* jokers,
                              uint8_t jokerCount);
// Sub 20: counts per logic value 0 to 15, the joker count and the pry flag; all zero is no pry.
std::vector<uint8_t> WriteBankerPry(const uint8_t (&counts)[16], uint8_t jokerCount, bool pry);
// Subs 30 and 40: one byte.
std::vector<uint8_t> WriteByte(uint8_t value);
// Sub 50: the count, then the cards as given (the caller sorts them); at most 27 are written.
std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count);

} // namespace k510
