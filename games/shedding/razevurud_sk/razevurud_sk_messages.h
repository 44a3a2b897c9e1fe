#pragma once
// The wire records of RazevUrud SK (main command 200): what the game server sends, the scene-state
// records of entry and reconnection, and the requests of the table.
//
// Each Read* takes the raw bytes of one message and fills its record only when the bytes are at least
// the record's size and every field is sound: chairs of the table (or 0xFFFF where "none" is meant),
// counts within their 27-card lists, card bytes of the two decks. A refused record leaves the output as
// it was.
#include <cstddef>
#include <cstdint>

#include "games/shedding/sft/sft_wire.h"

namespace CSSK {

using sft::kChairs;
using sft::kNoChair;
// The records of subs 104, 105, 111 and 112 and of a free table are those of the SFT tables.
using sft::CMD_S_ChangeTrustee;
using sft::CMD_S_DrawCard;
using sft::CMD_S_StatusFree;
using sft::CMD_S_SwapRoomScore;
using sft::CMD_S_WinScore;

enum ServerSub : std::uint16_t {
    SUB_S_OUT_CARD = 101,
    SUB_S_PASS_CARD = 102,
    SUB_S_GAME_CONCLUDE = 103,
    SUB_S_CHANGE_TRUSTEE = 104,
    SUB_S_WIN_SCORE = 105,
    SUB_S_DRAW_CARD = 111,
    SUB_S_SWAP_ROOM_SCORE = 112,
    SUB_S_DISPATCH_CARD = 113,
    SUB_S_FIRST_OUT_CARD = 115,
    SUB_S_CONFIG = 117,
    SUB_S_OTHER_SAME_CARD = 118,
    SUB_S_CHECK_SOME = 119,
    SUB_S_FRIED_CARDS = 120,
    SUB_S_BOMB_COUNT = 121,
};

inline constexpr int kHandCards = 27;
inline constexpr int kDeckCards = 108;
inline constexpr int kDecks = 2;
inline constexpr int kLines = 9; // bomb lines 4 to 12

inline constexpr std::size_t kOutCardSize = 79;
inline constexpr std::size_t kPassCardSize = 19;
inline constexpr std::size_t kConcludeSize = 326;
inline constexpr std::size_t kDispatchSize = 119;
inline constexpr std::size_t kFirstOutSize = 1;
inline constexpr std::size_t kConfigSize = 29;
inline constexpr std::size_t kOtherSameCardSize = 13;
inline constexpr std::size_t kCheckSomeSize = 17;
inline constexpr std::size_t kFriedCardsSize = 30;
inline constexpr std::size_t kBombCountSize = 180;
inline constexpr std::size_t kStatusPlaySize = 364;

// The least size of a server message, 0 for a sub the table does not take.
std::size_t RecordSize(std::uint16_t sub);

// Cards of the two decks, no byte more often than twice.
bool CardsOk(const std::uint8_t* cards, std::size_t n);

struct CMD_S_OutCard {
    std::uint8_t cbCardCount = 0;
    std::uint16_t wOutCardUser = kNoChair;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbClockSeconds = 0;
    std::int32_t lTurnScore = 0;
    std::uint16_t wFinishCount = 0;
    std::uint16_t wFirstFinish = kNoChair;
    std::uint16_t wSecondFinish = kNoChair;
    std::uint8_t cbCardData[kHandCards] = {};
    std::int32_t lTribute[kChairs] = {};
    std::uint8_t cbLine = 0;
};

struct CMD_S_PassCard {
    bool bTurnOver = false;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint16_t wPassCardUser = kNoChair;
    std::int32_t lTurnScore = 0;
    std::uint8_t cbClockSeconds = 0;
};

struct CMD_S_GameConclude {
    std::int32_t lBaseScore = 0;
    std::int32_t lRoomScore[kChairs] = {};
    std::uint16_t wFinishOrder[kChairs] = {kNoChair, kNoChair, kNoChair, kNoChair};
    std::uint8_t cbWinChair = 0;
    std::uint8_t cbResultType = 0;
    std::int32_t lGameScore[kChairs] = {};
    std::int32_t lTribute[kChairs] = {};
    std::int32_t lGold[kChairs] = {};
    std::uint8_t cbLeftCount[kChairs] = {};
    std::uint8_t cbLeftCards[kChairs][kHandCards] = {};
    std::uint8_t cbShootCards[kChairs][kHandCards] = {};
    std::uint8_t cbShootCount[kChairs] = {};
};

struct CMD_S_DispatchCard {
    std::int32_t nDeckPosition = 0;
    std::uint8_t cbTurnedCard = 0;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbHandCard[kChairs][kHandCards] = {};
    std::uint8_t cbCardCount[kChairs] = {};
};

struct CMD_S_FirstOutCard {
    std::uint8_t cbClockSeconds = 0;
};

struct CMD_S_Config {
    std::uint8_t cbRaw[kConfigSize] = {};
    float fFlySeconds = 0.f;
    float fDeckStepSeconds = 0.f;
    float fHandStepSeconds = 0.f;
    std::uint8_t cbOutSeconds = 0;
    float fResultDelay = 0.f;
};

struct CMD_S_OtherSameCard {
    std::int32_t nChairA = -1;
    std::int32_t nChairB = -1;
    std::uint8_t cbCard = 0;
    std::int32_t nSeconds = 0;
};

struct CMD_S_CheckSome {
    bool bFlag = false;
    std::int32_t lAmount[kChairs] = {};
};

struct CMD_S_FriedCards {
    std::uint8_t cbCards[kHandCards] = {};
    std::uint8_t cbCount = 0;
    std::uint16_t wChairID = kNoChair;
};

struct CMD_S_BombCount {
    std::int32_t nCount[kChairs][kLines] = {};
};

struct CMD_S_StatusPlay {
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbClockSeconds = 0;
    std::uint8_t cbTrustee[kChairs] = {};
    std::uint16_t wTurnUser = kNoChair;
    std::uint8_t cbTurnCount = 0;
    std::uint8_t cbTurnCards[kHandCards] = {};
    std::uint8_t cbHandCards[kHandCards] = {};
    std::uint8_t cbCardCount[kChairs] = {};
    std::uint8_t cbFriendCards[kHandCards] = {};
    std::int64_t lRoomScore[kChairs] = {};
    std::int32_t nPlayStage = 0;
    std::int32_t lTribute[kChairs] = {};
    std::int32_t nBombCount[kChairs][kLines] = {};
};

bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out);
bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out);
bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out);
bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out);
bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out);
bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out);
bool ReadOtherSameCard(const void* data, std::size_t size, CMD_S_OtherSameCard& out);
bool ReadCheckSome(const void* data, std::size_t size, CMD_S_CheckSome& out);
bool ReadFriedCards(const void* data, std::size_t size, CMD_S_FriedCards& out);
bool ReadBombCount(const void* data, std::size_t size, CMD_S_BombCount& out);
bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out);

} // namespace CSSK
