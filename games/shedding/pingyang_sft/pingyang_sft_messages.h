#pragma once
// The wire records of PingYang SFT (main command 200): what the game server sends, the scene-state
// records of entry and reconnection, and the requests of the table.
//
// Each Read* fills its record only when the bytes are at least the record's size and every field is
// sound: chairs of the table (or 0xFFFF where "none" is meant), counts within their lists, card bytes of
// the four decks. A refused record leaves the output as it was. The own hand and the partner's hand in
// the scene-state record are checked by the scene, which knows the own chair.
#include <cstddef>
#include <cstdint>

#include "games/shedding/sft/sft_wire.h"

namespace PYSFT {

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
    SUB_S_SHOW_KINGS = 114,
    SUB_S_FIRST_OUT_CARD = 115,
    SUB_S_FRIED_CARDS = 116,
    SUB_S_CONFIG = 117,
};
enum ClientSub : std::uint16_t { SUB_C_FEI_CARD = 7 };

inline constexpr std::size_t kOutCardSize = 107;
inline constexpr std::size_t kPassCardSize = 19;
inline constexpr std::size_t kConcludeSize = 80;
inline constexpr std::size_t kDispatchSize = 222;
inline constexpr std::size_t kShowKingsSize = 240;
inline constexpr std::size_t kFirstOutSize = 1;
inline constexpr std::size_t kFriedCardsSize = 57;
inline constexpr std::size_t kConfigSize = 9;
inline constexpr std::size_t kStatusPlaySize = 299;

struct CMD_S_OutCard {
    std::uint8_t cbCardCount = 0;
    std::uint16_t wCurrentUser = kNoChair;
    bool bFei = false;
    bool bNormalTurn = false;
    std::uint16_t wOutCardUser = kNoChair;
    std::int32_t lTurnScore = 0;
    std::uint16_t wFinishCount = 0;
    std::uint16_t wFirstScore = 0;
    std::uint8_t cbClockSeconds = 0;
    std::int32_t lTribute = 0;
    std::uint16_t wFirstFinish = kNoChair;
    std::uint16_t wSecondFinish = kNoChair;
    std::uint8_t cbFeiAllowed[kChairs] = {};
    std::uint8_t cbCardData[sft::kMaxCards] = {};
    std::int32_t lTributeTotal[kChairs] = {};
};

struct CMD_S_PassCard {
    bool bNewTurn = false;
    std::uint16_t wCurrentUser = kNoChair;
    std::uint16_t wPassCardUser = kNoChair;
    std::int32_t lTurnScore = 0;
    bool bNormalTurn = false;
    std::uint8_t cbClockSeconds = 0;
    bool bFirstScore = false;
    std::uint16_t wFirstScore = 0;
};

struct CMD_S_GameConclude {
    std::uint8_t cbResultKind = 0;
    std::int32_t lBaseScore = 0;
    std::int32_t lCoins[kChairs] = {};
    std::int32_t lBonus[kChairs] = {};
    std::uint16_t wFinishCount = 0;
    std::uint16_t wFinishOrder[kChairs] = {kNoChair, kNoChair, kNoChair, kNoChair};
    std::int32_t lTotal[kChairs] = {};
    std::int32_t lGameScore[kChairs] = {};
};

struct CMD_S_DispatchCard {
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbHandCard[kChairs][sft::kMaxCards] = {};
    std::uint8_t cbCardCount[kChairs] = {};
};

struct CMD_S_ShowKings {
    std::int32_t lTributeTotal[kChairs] = {};
    std::uint8_t cbShowCount[kChairs] = {};
    std::uint8_t cbShowCards[kChairs][sft::kMaxCards] = {};
};

struct CMD_S_FirstOutCard {
    std::uint8_t cbClockSeconds = 0;
};

struct CMD_S_FriedCards {
    std::uint8_t cbCardData[sft::kMaxCards] = {};
    std::uint8_t cbCardCount = 0;
    std::uint16_t wChairID = kNoChair;
};

struct CMD_S_Config {
    float fDeckStepSeconds = 0.f;
    float fHandStepSeconds = 0.f;
    std::uint8_t cbOutSeconds = 0;
};

struct CMD_S_StatusPlay {
    std::uint16_t wCurrentUser = kNoChair;
    std::uint8_t cbClockSeconds = 0;
    std::uint16_t wFinished = 0;
    std::uint8_t cbTrustee[kChairs] = {};
    std::int32_t lFirstScore = 0;
    std::uint16_t wTurnUser = kNoChair;
    std::uint8_t cbTurnCount = 0;
    std::uint8_t cbTurnCards[sft::kMaxCards] = {};
    std::uint8_t cbHandCards[sft::kMaxCards] = {};
    std::uint8_t cbCardCount[kChairs] = {};
    std::uint8_t cbFriendCards[sft::kMaxCards] = {};
    std::int64_t lRoomScore[kChairs] = {};
    std::int32_t nPlayPhase = 0;
};

bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out);
bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out);
bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out);
bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out);
bool ReadShowKings(const void* data, std::size_t size, CMD_S_ShowKings& out);
bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out);
bool ReadFriedCards(const void* data, std::size_t size, CMD_S_FriedCards& out);
bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out);
bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out);

} // namespace PYSFT
