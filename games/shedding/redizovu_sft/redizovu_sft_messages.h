#pragma once
// The wire records of RediZovu SFT (main command 200): what the game server sends, the scene-state
// records of entry and reconnection, and the requests of the table.
//
// Each Read* takes the raw bytes of one message and fills its record only when the bytes are at least
// the record's size and every field is sound: chairs of the table (or 0xFFFF where "none" is meant),
// counts within their lists, card bytes of the four decks. A refused record leaves the output as it was.
// The scene-state record of a running game holds the own hand among other rows, so the own hand is
// checked by the scene, which knows the own chair.
#include <cstddef>
#include <cstdint>

#include "games/shedding/sft/sft_wire.h"

namespace DYSFT {

using sft::kChairs;
using sft::kNoChair;
// The records of subs 104, 105, 111 and 112 and of a free table are those of every SFT game.
using sft::CMD_S_ChangeTrustee;
using sft::CMD_S_DrawCard;
using sft::CMD_S_StatusFree;
using sft::CMD_S_SwapRoomScore;
using sft::CMD_S_WinScore;
using sft::ReadChangeTrustee;
using sft::ReadStatusFree;
using sft::ReadSwapRoomScore;
using sft::ReadWinScore;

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
};

inline constexpr std::size_t kOutCardSize = 103;
inline constexpr std::size_t kPassCardSize = 20;
inline constexpr std::size_t kConcludeSize = 99;
inline constexpr std::size_t kDispatchSize = 227;
inline constexpr std::size_t kFirstOutSize = 2;
inline constexpr std::size_t kConfigSize = 25;
inline constexpr std::size_t kStatusPlaySize = 215;
inline constexpr int kDeckCards = 216;

struct CMD_S_OutCard {
    std::uint8_t cbCardCount = 0;
    bool bMayPass = false;
    std::uint16_t wOutCardUser = kNoChair;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbClockSeconds = 0;
    std::int32_t lTurnScore = 0;
    std::int32_t lTribute = 0;
    std::uint16_t wFinishCount = 0;
    std::uint16_t wFirstFinish = kNoChair;
    std::uint16_t wSecondFinish = kNoChair;
    std::uint8_t cbCardData[sft::kMaxCards] = {};
    std::int32_t lTributeTotal[kChairs] = {};
};

struct CMD_S_PassCard {
    bool bNewTurn = false;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint16_t wPassCardUser = kNoChair;
    std::int32_t lTurnScore = 0;
    std::uint8_t cbClockSeconds = 0;
    bool bMayPass = false;
};

struct CMD_S_GameConclude {
    std::int32_t lBaseScore = 0;
    std::int32_t lCoins[kChairs] = {};
    std::uint16_t wFinishOrder[kChairs] = {kNoChair, kNoChair, kNoChair, kNoChair};
    std::int32_t lTotal[kChairs] = {};
    std::int32_t lGameScore[kChairs] = {};
    std::int32_t lBombBonus[kChairs] = {};
    std::int32_t lTribute[kChairs] = {};
    std::uint8_t cbBankrupt[kChairs] = {};
};

struct CMD_S_DispatchCard {
    std::int32_t nDeckPosition = 0;
    std::uint8_t cbDrawnCard = 0;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbHandCard[kChairs][sft::kMaxCards] = {};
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
};

struct CMD_S_StatusPlay {
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbClockSeconds = 0;
    std::uint16_t wFinished = 0;
    std::uint8_t cbTrustee[kChairs] = {};
    std::uint16_t wTurnUser = kNoChair;
    std::uint8_t cbTurnCount = 0;
    std::uint8_t cbTurnCards[sft::kMaxCards] = {};
    std::uint8_t cbHandCards[sft::kMaxCards] = {};
    std::uint8_t cbCardCount[kChairs] = {};
    std::int64_t lRoomScore[kChairs] = {};
    std::int32_t nPlayPhase = 0;
    std::int32_t lWinScore[kChairs] = {};
    std::int32_t lTurnScore = 0;
    std::int32_t lTributeTotal[kChairs] = {};
    std::uint8_t cbMayPass[kChairs] = {};
};

bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out);
bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out);
bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out);
bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out);
bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out);
bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out);
bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out);

} // namespace DYSFT
