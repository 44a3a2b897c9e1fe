#pragma once
// RereZa's own main-200 records, both directions, as packed little-endian layouts; the records it shares
// with the template (the discard, trustee, cancelled operation, history score, tiles left, the deal) are
// the template's. Every server record is read through its Read function, which checks the size and then
// what a server could get wrong (chairs, counts, tile bytes, weave indexes): a refused record leaves
// `out` untouched. Write copies a record out, refusing a buffer too small for it.
#include <cstdint>
#include <cstring>

#include "games/mahjong/rereza/xjmj_game_logic.h"
#include "games/mahjong/template/mj_messages.h"

namespace xjmj {

inline constexpr uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kMaxHand = 14;
inline constexpr int kMaxFlowers = 8;
inline constexpr int kMaxWeaves = 4;
inline constexpr int kMaxDiscards = 64;
inline constexpr int kTaiItems = 12; // the total, then items 1 to 11

enum ServerSub : uint16_t {
    SUB_S_GAME_START = 100,
    SUB_S_START_SEND = 101,
    SUB_S_REPLACE_CARD = 102,
    SUB_S_START_OUT = 103,
    SUB_S_OUT_CARD = 104,
    SUB_S_SEND_CARD = 105,
    SUB_S_OPERATE_NOTIFY = 106,
    SUB_S_OPERATE_RESULT = 107,
    SUB_S_HU_RESULT = 108,
    SUB_S_GAME_END = 109,
    SUB_S_LOOKON_DATA = 110,
    SUB_S_TRUSTEE = 114,
    SUB_S_RECYCLE_MAGIC = 115,
    SUB_S_OPERATE_CANCEL = 116,
    SUB_S_HISTORY_SCORE = 117,
    SUB_S_LEFT_COUNT = 118,
    SUB_S_GAME_CONFIG = 120,
    SUB_S_TEST_CONTROL = 211,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 1,
    SUB_C_OPERATE_CARD = 2,
    SUB_C_DICE_DONE = 3,
    SUB_C_DEAL_DONE = 4,
    SUB_C_TRUSTEE = 6,
    SUB_C_RECYCLE_MAGIC = 8,
    SUB_C_TEST = 210,
};

using mahjong::tagWeaveItemXJ;
using RereZa_CMD_S_StartSend = mjt::MJ_CMD_S_StartSend;
using RereZa_CMD_S_OutCard = mjt::MJ_CMD_S_OutCard;
using RereZa_CMD_S_Trustee = mjt::MJ_CMD_S_Trustee;
using RereZa_CMD_S_OperateCancel = mjt::MJ_CMD_S_OperateCancel;
using RereZa_CMD_S_HistoryScore = mjt::MJ_CMD_S_HistoryScore;
using RereZa_CMD_C_OutCard = mjt::MJ_CMD_C_OutCard;
using RereZa_CMD_C_Trustee = mjt::MJ_CMD_C_Trustee;

#pragma pack(push, 1)
struct RereZa_CMD_S_GameConfig {
    int64_t baseScore;
    uint8_t reserved8;
    uint8_t readyTime;
    uint8_t reserved10;
    uint8_t discardTime;
    uint8_t operateTime;
    uint8_t reserved13;
    uint8_t testSwitch;
};

struct RereZa_CMD_S_GameStart {
    int64_t baseScore;
    uint8_t showBaseScore;
    uint16_t bankerChair;
    uint8_t taskNumber;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t showRoundWind;
    uint8_t magicCard[2];
    uint8_t dice[4];
};

struct RereZa_CMD_S_ReplaceCard {
    uint16_t chair;
    uint8_t count;
    uint8_t newCards[kMaxFlowers];
    uint8_t flowers[kMaxFlowers];
};

struct RereZa_CMD_S_StartOut {
    uint16_t currentChair;
    uint8_t operateMask;
    uint8_t handCount[kChairs];
    uint8_t ownHand[kMaxHand];
    uint8_t flowerCount[kChairs];
    uint8_t flowers[kChairs][kMaxFlowers];
    uint16_t taiCount;
};

struct RereZa_CMD_S_SendCard {
    uint16_t currentChair;
    uint8_t card;
    uint8_t operateMask;
    uint8_t reserved[2];
    uint16_t taiCount;
};

struct RereZa_CMD_S_OperateNotify {
    uint16_t resumeChair;
    uint8_t operateMask;
    uint8_t operateCard;
    uint16_t taiCount;
};

struct RereZa_CMD_S_OperateResult {
    uint16_t operateChair;
    uint16_t provideChair;
    uint8_t operateCode;
    uint8_t weaveIndex;
    uint8_t cards[4];
};

struct RereZa_CMD_S_HuResult {
    uint16_t winner;
    uint16_t provideChair;
    uint8_t huCard;
    uint32_t huFlags;
};

struct RereZa_CMD_S_GameEnd {
    uint8_t taskDone;
    uint8_t endKind;
    uint16_t winner;
    uint16_t provideChair;
    uint16_t chengbaoChair;
    uint8_t reserved8[2];
    uint8_t huCard;
    uint8_t reserved11;
    uint32_t huFlags;
    uint8_t bankrupt[kChairs];
    uint8_t tai[kChairs][kTaiItems];
    uint8_t handCount[kChairs];
    uint8_t hands[kChairs][kMaxHand];
    int32_t score[kChairs];
    int64_t baseScore;
    int64_t goldChange[kChairs];
};

struct RereZa_CMD_S_RecycleMagic {
    uint16_t chair;
    uint8_t realCard;
    uint8_t handIndex;
    uint8_t position;
    uint8_t weaveIndex;
    uint8_t operateMask;
    uint8_t operateCard;
    uint16_t taiCount;
};

struct RereZa_CMD_C_OperateCard {
    uint8_t weaveIndex;
    uint8_t operateCode;
    uint8_t operateCard;
    uint8_t cards[4];
};

struct RereZa_CMD_C_RecycleMagic {
    uint8_t realCard;
    uint8_t handIndex;
    uint8_t position;
    uint8_t weaveIndex;
};

// Table snapshots, by game status.
struct RereZa_CMD_S_StatusFree {
    int64_t baseScore;
    uint8_t showBaseScore;
    uint8_t reserved[2];
    uint8_t showRoundWind;
};

// Status 101 (dice) is this record without its last 15 bytes.
struct RereZa_CMD_S_StatusDeal {
    int64_t baseScore;
    uint8_t showBaseScore;
    uint16_t bankerChair;
    uint8_t dice[4];
    uint8_t magicCard[2];
    uint8_t taskNumber;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t showRoundWind;
    uint8_t done; // dice done (101) or deal done (102)
    uint8_t ownCount;
    uint8_t ownHand[kMaxHand];
};

struct RereZa_CMD_S_StatusFlower {
    int64_t baseScore;
    uint8_t showBaseScore;
    uint16_t bankerChair;
    uint16_t flowerChair;
    uint8_t dice[4];
    uint8_t magicCard[2];
    uint8_t taskNumber;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t showRoundWind;
    uint8_t leftCount;
    uint8_t ownCount;
    uint8_t ownHand[kMaxHand];
    uint8_t flowerCount[kChairs];
    uint8_t flowers[kChairs][kMaxFlowers];
};

struct RereZa_CMD_S_StatusPlay {
    int64_t baseScore;
    uint8_t showBaseScore;
    uint8_t dice[4];
    uint16_t bankerChair;
    uint16_t currentChair;
    uint8_t magicCard[2];
    uint8_t taskNumber;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t showRoundWind;
    uint8_t leftCount;
    uint8_t offerCard;
    uint8_t offerMask;
    uint16_t outCardChair;
    uint8_t outCard;
    uint8_t discardCount[kChairs];
    uint8_t discards[kChairs][kMaxDiscards];
    uint8_t handCount[kChairs];
    uint8_t ownHand[kMaxHand];
    uint8_t reserved307;
    uint8_t flowerCount[kChairs];
    uint8_t flowers[kChairs][kMaxFlowers];
    uint8_t weaveCount[kChairs];
    tagWeaveItemXJ weaves[kChairs][kMaxWeaves];
    uint16_t taiCount;
    uint32_t elapsedMs;
    uint8_t trustee[kChairs];
};
#pragma pack(pop)

static_assert(sizeof(RereZa_CMD_S_GameConfig) == 15);
static_assert(sizeof(RereZa_CMD_S_GameStart) == 21);
static_assert(sizeof(RereZa_CMD_S_ReplaceCard) == 19);
static_assert(sizeof(RereZa_CMD_S_StartOut) == 59);
static_assert(sizeof(RereZa_CMD_S_SendCard) == 8);
static_assert(sizeof(RereZa_CMD_S_OperateNotify) == 6);
static_assert(sizeof(RereZa_CMD_S_OperateResult) == 10);
static_assert(sizeof(RereZa_CMD_S_HuResult) == 9);
static_assert(sizeof(RereZa_CMD_S_GameEnd) == 184);
static_assert(sizeof(RereZa_CMD_S_RecycleMagic) == 10);
static_assert(sizeof(RereZa_CMD_C_OperateCard) == 7);
static_assert(sizeof(RereZa_CMD_C_RecycleMagic) == 4);
static_assert(sizeof(RereZa_CMD_S_StatusFree) == 12);
static_assert(sizeof(RereZa_CMD_S_StatusDeal) == 37);
inline constexpr uint16_t kStatusDiceSize = 22;
static_assert(sizeof(RereZa_CMD_S_StatusFlower) == 75);
static_assert(sizeof(RereZa_CMD_S_StatusPlay) == 518);

// Readers. `players` is the table's chair count: a chair at or beyond it is refused (0xFFFF only where
// the record allows "none"). A tile byte must be a tile of the full deck, or 0 where the record allows
// no tile. Counts are bounded by the arrays they count.
bool ReadGameConfig(const void* data, uint16_t size, RereZa_CMD_S_GameConfig& out);
bool ReadGameStart(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_GameStart& out);
bool ReadStartSend(const void* data, uint16_t size, RereZa_CMD_S_StartSend& out);
bool ReadReplaceCard(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_ReplaceCard& out);
bool ReadStartOut(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StartOut& out);
bool ReadSendCard(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_SendCard& out);
bool ReadOperateNotify(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_OperateNotify& out);
bool ReadOperateResult(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_OperateResult& out);
bool ReadHuResult(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_HuResult& out);
bool ReadGameEnd(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_GameEnd& out);
bool ReadRecycleMagic(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_RecycleMagic& out);
bool ReadStatusFree(const void* data, uint16_t size, RereZa_CMD_S_StatusFree& out);
// Status 101 fills the record up to its dice-done byte (the hand part stays zero).
bool ReadStatusDice(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusDeal& out);
// `watched`: the own hand is a looker's, which a server may leave zero (a zero tile is a back).
bool ReadStatusDeal(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusDeal& out,
                    bool watched = false);
bool ReadStatusFlower(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusFlower& out,
                      bool watched = false);
bool ReadStatusPlay(const void* data, uint16_t size, uint16_t players, RereZa_CMD_S_StatusPlay& out);
// The client's own records read back (the other end of Write, for tools and tests).
bool ReadOperateCard(const void* data, uint16_t size, RereZa_CMD_C_OperateCard& out);
bool ReadClientRecycleMagic(const void* data, uint16_t size, RereZa_CMD_C_RecycleMagic& out);

// Copies the record into `out`: its size, or 0 (nothing written) when `capacity` is smaller.
template <class T> uint16_t Write(const T& record, void* out, uint16_t capacity) {
    if (out == nullptr || capacity < sizeof(T)) return 0;
    std::memcpy(out, &record, sizeof(T));
    return static_cast<uint16_t>(sizeof(T));
}

} // namespace xjmj
