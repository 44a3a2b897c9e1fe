#pragma once
// The wire records of the LiangBang game (main command 200): what the game server sends to the table, the
// scene state handed over on entry or reconnection, and the requests the table sends back. Records are
// packed little-endian; chairs are server chairs.
//
// Every Read* function fills its record only when the message has exactly the record's size (the play
// message: 21 bytes plus its cards) and every field is sound: chairs below 4 (or none, where the field
// allows it), counts within their arrays, card bytes of the two decks (0 where a slot may stand empty).
// A refused record leaves the output as it was, so a caller reads into a local and commits on success.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace liangbang {

constexpr uint16_t kMainGame = 200;
constexpr int kPlayers = 4;
constexpr int kMaxCards = 27;
constexpr int kDeckCards = 108;
constexpr int32_t kNoChair = -1;
constexpr uint32_t kFriendRoomRule = 0x08000000;

enum GameStatus : uint8_t { kStatusFree = 0, kStatusPlay = 102 };

enum Phase : int32_t { kPhaseNone = 0, kPhaseReady = 1, kPhaseDeal = 2, kPhasePlay = 3, kPhaseResult = 4 };

enum ServerSub : uint16_t {
    SUB_S_DISPATCH_CARD = 100,
    SUB_S_SWAP_ROOM_SCORE = 101,
    SUB_S_BEGIN_OUT_CARD = 102,
    SUB_S_OUT_CARD = 103,
    SUB_S_PASS_CARD = 104,
    SUB_S_USER_SCORE = 105,
    SUB_S_SET_TRUSTEE = 106,
    SUB_S_FRIED_CARDS = 107,
    SUB_S_LEFT_CARDS = 108,
    SUB_S_BALANCE = 109,
    SUB_S_MODE_CONFIG = 110,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
    SUB_C_FRIEND_RULE = 200,
};

enum RecordSize : size_t {
    kDispatchCardSize = 129,
    kSwapRoomScoreSize = 32,
    kBeginOutCardSize = 8,
    kOutCardHeadSize = 21,
    kPassCardSize = 17,
    kUserScoreSize = 20,
    kSetTrusteeSize = 5,
    kFriedCardsSize = 28,
    kLeftCardsSize = 116,
    kBalanceSize = 153,
    kModeConfigSize = 12,
    kStatusPlaySize = 215,
};

struct CMD_S_DispatchCardLIANGBANG {
    uint8_t cbFaceUpCard = 0;
    int32_t nFaceUpPlace = 0;         // 0..107
    int32_t wFaceUpHolder = kNoChair; // a negative holder reads as none
    int32_t wSecondHolder = kNoChair;
    int32_t wFirstChair = 0;
    uint8_t cbHandCards[kPlayers][kMaxCards] = {};
    uint8_t cbCardCount[kPlayers] = {};
};

struct CMD_S_BeginOutCardLIANGBANG {
    int32_t wCurrentChair = 0;
    int32_t nSeconds = 0;
};

struct CMD_S_OutCardLIANGBANG {
    int32_t wOutChair = 0;
    int32_t wCurrentChair = kNoChair; // none when the server names no chair
    int32_t nSeconds = 0;
    int32_t nRank = 0; // 1..3 a finishing place, anything else none
    int32_t nTurnScore = 0;
    uint8_t cbCardCount = 0; // 1..27
    uint8_t cbCardData[kMaxCards] = {};
};

struct CMD_S_PassCardLIANGBANG {
    bool bNewTurn = false;
    int32_t nTurnScore = 0;
    int32_t wCurrentChair = kNoChair;
    int32_t wPassChair = 0;
    int32_t nSeconds = 0;
};

struct CMD_S_UserScoreLIANGBANG {
    uint16_t wChairID = 0;
    int32_t nScore = 0;
    uint32_t dwCounts[3] = {}; // fives, tens, kings
};

struct CMD_S_SetTrusteeLIANGBANG {
    bool bTrustee = false;
    uint32_t dwChair = 0; // low 16 bits below 4
};

struct CMD_S_FriedCardsLIANGBANG {
    uint8_t cbCardData[kMaxCards] = {};
    uint8_t cbCardCount = 0;
};

struct CMD_S_LeftCardsLIANGBANG {
    uint8_t cbCardData[kPlayers][kMaxCards] = {};
    uint8_t cbCardCount[kPlayers] = {};
    uint8_t cbFreePlay[kPlayers] = {};
};

struct CMD_S_BalanceLIANGBANG {
    int64_t lBaseScore = 0;
    int32_t nResultKind = 0;
    int32_t nPoints[kPlayers] = {};
    int64_t lBonus[kPlayers] = {};
    int64_t lTotal[kPlayers] = {};
    int32_t wOrder[kPlayers] = {kNoChair, kNoChair, kNoChair, kNoChair}; // negative: none
    uint8_t cbBankrupt[kPlayers] = {};
    int64_t lRoomScore[kPlayers] = {};
};

struct CMD_S_ModeConfigLIANGBANG {
    int32_t nReadySeconds = 15;
    int32_t nTurnSeconds = 15;
    int32_t nResultSeconds = 15;
};

struct CMD_S_StatusPlayLIANGBANG {
    int32_t nPhase = 0;
    int32_t nSeconds = 0;
    uint8_t cbHandCards[kMaxCards] = {};
    uint8_t cbCardCount[kPlayers] = {};
    int32_t wCurrentChair = kNoChair;
    int32_t wFirstChair = kNoChair;
    int32_t wSecondChair = kNoChair;
    int32_t wTurnChair = kNoChair;
    int32_t nTurnScore = 0;
    uint8_t cbTurnCount = 0;
    uint8_t cbTurnCards[kMaxCards] = {};
    int32_t nPoints[kPlayers] = {};
    uint32_t dwCounts[kPlayers][3] = {};
    uint8_t cbFriendCards[kMaxCards] = {};
    uint8_t cbFriendCount = 0;
    int64_t lRoomScore[kPlayers] = {};
    uint8_t cbTrustee[kPlayers] = {};
};

// A card of the two decks: colours 0 to 3 with values 1 to 13, and the two jokers.
bool IsDeckCard(uint8_t card);

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCardLIANGBANG& out);
bool ReadSwapRoomScore(const void* data, size_t size, int64_t (&scores)[kPlayers]);
bool ReadBeginOutCard(const void* data, size_t size, CMD_S_BeginOutCardLIANGBANG& out);
bool ReadOutCard(const void* data, size_t size, CMD_S_OutCardLIANGBANG& out);
bool ReadPassCard(const void* data, size_t size, CMD_S_PassCardLIANGBANG& out);
bool ReadUserScore(const void* data, size_t size, CMD_S_UserScoreLIANGBANG& out);
bool ReadSetTrustee(const void* data, size_t size, CMD_S_SetTrusteeLIANGBANG& out);
bool ReadFriedCards(const void* data, size_t size, CMD_S_FriedCardsLIANGBANG& out);
bool ReadLeftCards(const void* data, size_t size, CMD_S_LeftCardsLIANGBANG& out);
bool ReadBalance(const void* data, size_t size, CMD_S_BalanceLIANGBANG& out);
bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfigLIANGBANG& out);
bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlayLIANGBANG& out);

// Sub 10: the count byte, then the cards (at most 27).
std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count);

} // namespace liangbang
