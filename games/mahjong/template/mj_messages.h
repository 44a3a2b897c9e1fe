#pragma once
// The main-200 records of the mahjong table, both directions, as packed little-endian layouts. Every
// server record is read through its Read function, which checks the size first and then the values a
// server could get wrong (chairs, counts, tile bytes): a refused record leaves `out` untouched so the
// scene changes nothing. The games on the template name the records after themselves (aliases in their
// own folders); the layouts are one.
#include <cstdint>
#include <cstring>

#include "games/mahjong/common/mj_records.h"
#include "games/mahjong/table/mj_table_records.h"

#include "games/mahjong/table/mj_table_records.h"

namespace mjt {

// The answer to an offer and the enjoined-discard item are the core's records.
using MJ_CMD_C_OperateCard = mjcore::OperateAnswer;
using mjcore::CMD_EnjoinOutItem;

inline constexpr uint16_t kMain = 200;
inline constexpr uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kMaxHand = 14;
inline constexpr int kMaxFlowers = 8;
inline constexpr int kMaxWeaves = 4;
inline constexpr int kHuItems = 25;
inline constexpr int kMaxSnapshotDiscards = 64;

// Server subs.
enum ServerSub : uint16_t {
    SUB_S_GAME_CONFIG = 100,
    SUB_S_GAME_START = 101,
    SUB_S_START_SEND = 102,
    SUB_S_START_OUT = 103,
    SUB_S_OUT_CARD = 104,
    SUB_S_SEND_CARD = 105,
    SUB_S_OPERATE_NOTIFY = 106,
    SUB_S_OPERATE_RESULT = 107,
    SUB_S_HU_RESULT = 108,
    SUB_S_GAME_END = 109,
    SUB_S_LOOKON_DATA = 110,
    SUB_S_TRUSTEE = 114,
    SUB_S_OPERATE_CANCEL = 116,
    SUB_S_HISTORY_SCORE = 117,
    SUB_S_LEFT_COUNT = 118,
    SUB_S_ENTER_BAO = 119,
    SUB_S_REPLACE_CARD = 120,
    SUB_S_TEST_CONTROL = 211,
};
// Client subs.
enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 1,
    SUB_C_OPERATE_CARD = 2,
    SUB_C_DICE_DONE = 3,
    SUB_C_DEAL_DONE = 4,
    SUB_C_TRUSTEE = 6,
    SUB_C_TIME_OUT = 8,
};

#pragma pack(push, 1)
struct MJ_CMD_S_GameConfig {
    int64_t baseScore;
    uint8_t reserved0;
    uint8_t readyTime;
    uint8_t resultTime;
    uint8_t discardTime;
    uint8_t operateTime;
    uint8_t reserved1;
    uint8_t testSwitch;
    uint8_t reserved2;
};
struct MJ_CMD_S_GameStart {
    int64_t baseScore;
    uint8_t twoThrows;
    uint16_t bankerChair;
    uint8_t reserved;
    uint8_t taskNumber;
    uint8_t dice[4];
    uint8_t roundWind;
    uint8_t roundWindCounter;
};
struct MJ_CMD_S_StartSend {
    uint8_t count;
    uint8_t cards[kMaxHand];
};
struct MJ_CMD_S_StartOut {
    uint16_t currentChair;
    uint8_t handCount[kChairs];
    uint8_t ownHand[kMaxHand];
    uint8_t flowerCount[kChairs];
    uint8_t flowers[kChairs][kMaxFlowers];
};
struct MJ_CMD_S_OutCard {
    uint16_t chair;
    uint8_t card;
    uint8_t slot;
    uint8_t reserved;
};
struct MJ_CMD_S_SendCard {
    uint16_t currentChair;
    uint16_t flowerChair;
    uint8_t card;
    uint8_t handCount;
    uint8_t reserved;
    uint8_t ownTurnAnswer;
};
struct MJ_CMD_S_OperateNotify {
    uint16_t resumeChair;
    uint16_t reserved;
    uint8_t operateMask;
    uint8_t operateCard;
    uint16_t taiCount;
};
struct MJ_CMD_S_OperateResult {
    uint16_t operateChair;
    uint16_t provideChair;
    uint8_t operateCode;
    uint8_t operateCard;
    uint8_t weaveIndex;
};
struct MJ_CMD_S_HuResult {
    uint16_t provideChair;
    uint8_t huCard;
    uint8_t voiceBytes[kChairs];
    uint16_t voiceWords[kChairs];
    uint32_t huFlags[kChairs];
    uint8_t handCount[kChairs];
    uint8_t hands[kChairs][kMaxHand];
};
// The win of the games whose record carries one 16-bit win value a chair and no voice bytes.
struct MJ_CMD_S_HuResultValues {
    uint16_t provideChair;
    uint8_t huCard;
    uint16_t value[kChairs];
    uint32_t huFlags[kChairs];
    uint8_t handCount[kChairs];
    uint8_t hands[kChairs][kMaxHand];
};
struct MJ_ScoreDetail {
    uint16_t totalTai;
    uint8_t reserved0[2];
    uint16_t itemCount[kHuItems];
    uint8_t reserved1[3];
};
struct MJ_CMD_S_GameEnd {
    uint8_t taskDone;
    uint8_t endKind;
    uint16_t provideChair;
    uint16_t baoMark[kChairs];
    uint8_t huCard;
    uint8_t reserved[4];
    uint32_t huFlags[kChairs];
    uint8_t bankrupt[kChairs];
    MJ_ScoreDetail detail[kChairs];
    uint8_t handCount[kChairs];
    uint8_t hands[kChairs][kMaxHand];
    int32_t score[kChairs];
    int64_t baseScore;
    int64_t goldChange[kChairs];
    uint16_t baoChair;
    int32_t chengbao[kChairs];
};
struct MJ_CMD_S_Trustee {
    uint16_t chair;
    uint8_t on;
};
struct MJ_CMD_S_OperateCancel {
    uint16_t chair;
    uint8_t card;
    uint8_t flag;
};
struct MJ_CMD_S_HistoryScore {
    int64_t kept[kChairs];
    int64_t shown[kChairs];
};
struct MJ_CMD_S_ReplaceCard {
    uint16_t chair;
    uint8_t flower;
    uint8_t replacement;
    uint8_t voice;
};

struct MJ_CMD_C_OutCard {
    uint8_t card;
    uint8_t slot;
};
struct MJ_CMD_C_Trustee {
    uint8_t on;
};
struct MJ_CMD_C_TimeOut {
    uint8_t kind;
};
// Table snapshots, by game status.
struct MJ_CMD_S_StatusFree {
    uint8_t showBaseScore;
    uint8_t showRoundWind;
};
struct MJ_CMD_S_StatusDice {
    uint8_t showBaseScore;
    uint8_t showRoundWind;
    uint16_t bankerChair;
    uint8_t dice[4];
    uint8_t taskNumber;
    uint8_t reserved;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t diceDone;
    uint8_t trustee[kChairs];
};
struct MJ_CMD_S_StatusDeal {
    uint8_t showBaseScore;
    uint8_t showRoundWind;
    uint16_t bankerChair;
    uint8_t dice[4];
    uint8_t taskNumber;
    uint8_t reserved;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t dealDone;
    uint8_t ownCount;
    uint8_t ownHand[kMaxHand];
    uint8_t trustee[kChairs];
};
struct MJ_CMD_S_StatusFlower {
    uint8_t showBaseScore;
    uint8_t showRoundWind;
    uint16_t bankerChair;
    uint16_t flowerChair;
    uint8_t dice[4];
    uint8_t reserved;
    uint8_t taskNumber;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t leftCount;
    uint8_t ownCount;
    uint8_t ownHand[kMaxHand];
    uint8_t flowerCount[kChairs];
    uint8_t flowers[kChairs][kMaxFlowers];
};
struct MJ_CMD_S_StatusPlay {
    uint8_t showBaseScore;
    uint8_t showRoundWind;
    uint8_t dice[4];
    uint16_t bankerChair;
    uint16_t currentChair;
    uint16_t flowerChair;
    uint8_t reserved0;
    uint8_t taskNumber;
    uint8_t leftCount;
    uint8_t roundWind;
    uint8_t roundWindCounter;
    uint8_t enterBao;
    uint8_t ownTurnAnswer;
    uint8_t offerCard;
    uint8_t offerMask;
    uint16_t offerTai;
    uint16_t outCardChair;
    uint8_t outCard;
    uint8_t discardCount[kChairs];
    uint8_t discards[kChairs][kMaxSnapshotDiscards];
    CMD_EnjoinOutItem enjoin;
    uint8_t handCount[kChairs];
    uint8_t ownHand[kMaxHand];
    uint8_t reserved1;
    uint8_t flowerCount[kChairs];
    uint8_t flowers[kChairs][kMaxFlowers];
    uint8_t weaveCount[kChairs];
    // 6-byte weave records at odd offsets: read them through WeaveAt.
    uint8_t weaves[kChairs][kMaxWeaves][sizeof(mahjong::WeaveItemNamed)];
    uint32_t elapsedMs;
    uint8_t trustee[kChairs];
};
#pragma pack(pop)

static_assert(sizeof(MJ_CMD_S_GameConfig) == 16);
static_assert(sizeof(MJ_CMD_S_GameStart) == 19);
static_assert(sizeof(MJ_CMD_S_StartSend) == 15);
static_assert(sizeof(MJ_CMD_S_StartOut) == 56);
static_assert(sizeof(MJ_CMD_S_OutCard) == 5);
static_assert(sizeof(MJ_CMD_S_SendCard) == 8);
static_assert(sizeof(MJ_CMD_S_OperateNotify) == 8);
static_assert(sizeof(MJ_CMD_S_OperateResult) == 7);
static_assert(sizeof(MJ_CMD_S_HuResult) == 91);
static_assert(sizeof(MJ_CMD_S_HuResultValues) == 87);
static_assert(sizeof(MJ_ScoreDetail) == 57);
static_assert(sizeof(MJ_CMD_S_GameEnd) == 399);
static_assert(sizeof(MJ_CMD_S_Trustee) == 3);
static_assert(sizeof(MJ_CMD_S_OperateCancel) == 4);
static_assert(sizeof(MJ_CMD_S_HistoryScore) == 64);
static_assert(sizeof(MJ_CMD_S_ReplaceCard) == 5);
static_assert(sizeof(MJ_CMD_C_OutCard) == 2);

// The answer to an offer and the enjoined-discard item are the core's records.
using MJ_CMD_C_OperateCard = mjcore::OperateAnswer;
using mjcore::CMD_EnjoinOutItem;

// Readers. `players` is the table's chair count: a chair at or beyond it is refused (0xFFFF only where
// the record allows "none"). A card byte must be 0 or a tile of the full deck where the record allows no
// tile, a tile where it needs one.
bool ReadGameConfig(const void* data, uint16_t size, MJ_CMD_S_GameConfig& out);
bool ReadGameStart(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_GameStart& out);
bool ReadStartSend(const void* data, uint16_t size, MJ_CMD_S_StartSend& out);
// A looker's deal, whose row a server may leave zero (a zero tile is drawn as a back).
bool ReadWatchedStartSend(const void* data, uint16_t size, MJ_CMD_S_StartSend& out);
bool ReadStartOut(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StartOut& out);
bool ReadOutCard(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OutCard& out);
bool ReadSendCard(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_SendCard& out);
// The same for a game whose draw may report a hand of up to `maxHand` tiles.
bool ReadSendCardUpTo(const void* data, uint16_t size, uint16_t players, uint8_t maxHand, MJ_CMD_S_SendCard& out);
bool ReadOperateNotify(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OperateNotify& out);
bool ReadOperateResult(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OperateResult& out);
bool ReadHuResult(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_HuResult& out);
bool ReadHuResultValues(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_HuResultValues& out);
// Entries of absent chairs are not read.
bool ReadGameEnd(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_GameEnd& out);
bool ReadTrustee(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_Trustee& out);
bool ReadOperateCancel(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_OperateCancel& out);
bool ReadHistoryScore(const void* data, uint16_t size, MJ_CMD_S_HistoryScore& out);
bool ReadLeftCount(const void* data, uint16_t size, uint8_t& out);
bool ReadReplaceCard(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_ReplaceCard& out);

// Snapshots: the same checks, the weaves' kinds, centres and providers too; `own` is the own chair,
// whose hand's tiles are checked as well (`watched`: a looker's, which a server may leave zero).
bool ReadStatusFree(const void* data, uint16_t size, MJ_CMD_S_StatusFree& out);
bool ReadStatusDice(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StatusDice& out);
bool ReadStatusDeal(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StatusDeal& out, bool watched = false);
bool ReadStatusFlower(const void* data, uint16_t size, uint16_t players, MJ_CMD_S_StatusFlower& out,
                      bool watched = false);
bool ReadStatusPlay(const void* data, uint16_t size, uint16_t players, uint16_t own, MJ_CMD_S_StatusPlay& out,
                    bool watched = false);

// A weave of a play snapshot.
mahjong::WeaveItemNamed WeaveAt(const MJ_CMD_S_StatusPlay& r, int chair, int index);

// An operation code that holds at most one weave kind (chi left, centre or right, peng, gang).
bool IsSingleWeaveKind(uint8_t code);

// A tile byte of the full deck (flowers included), or 0 when `allowNone`.
bool IsTileByte(uint8_t card, bool allowNone);

// The checks of the readers above, for the records a game of the group lays out itself.
// A chair of the table (or 0xFFFF when `allowNone`).
bool IsTableChair(uint16_t chair, uint16_t players, bool allowNone);
// The present chairs' hands: counts within a hand, tile bytes or 0.
bool AreHands(const uint8_t counts[kChairs], const uint8_t hands[kChairs][kMaxHand], uint16_t players);
// `count` real tiles.
bool AreTiles(const uint8_t* cards, int count);
// The record's bytes when there are enough of them.
template <class T> bool CopyRecord(const void* data, uint16_t size, T& out) {
    if (data == nullptr || size < sizeof(T)) return false;
    std::memcpy(&out, data, sizeof(T));
    return true;
}

// The records whose sizes follow a game's hand, flowers and weaves, in one form as wide as the largest
// game: the template's own records are widened into it, a game with longer hands reads its records
// straight into it, and the handlers work on it alone.
inline constexpr int kWideHand = mjcore::kMaxHandSlots;
inline constexpr int kWideFlowers = mjcore::kMaxFlowerSlots;
inline constexpr int kWideWeaves = mjcore::kMaxWeaveSlots;

struct MJ_WideStartSend {
    uint8_t count = 0;
    uint8_t cards[kWideHand] = {};
};
struct MJ_WideStartOut {
    uint16_t currentChair = kNoChair;
    uint8_t handCount[kChairs] = {};
    uint8_t ownHand[kWideHand] = {};
    uint8_t flowerCount[kChairs] = {};
    uint8_t flowers[kChairs][kWideFlowers] = {};
};
struct MJ_WideStatusDeal {
    MJ_CMD_S_StatusDice head = {}; // the fields before the own hand, as in the dice status
    uint8_t ownCount = 0;
    uint8_t ownHand[kWideHand] = {};
    uint8_t trustee[kChairs] = {};
};
struct MJ_WideStatusFlower {
    uint8_t showBaseScore = 0, showRoundWind = 0;
    uint16_t bankerChair = kNoChair, flowerChair = kNoChair;
    uint8_t dice[4] = {};
    uint8_t taskNumber = 255, roundWind = 0, roundWindCounter = 0, leftCount = 0;
    uint8_t ownCount = 0;
    uint8_t ownHand[kWideHand] = {};
    uint8_t flowerCount[kChairs] = {};
    uint8_t flowers[kChairs][kWideFlowers] = {};
};
struct MJ_WideStatusPlay {
    uint8_t showBaseScore = 0, showRoundWind = 0;
    uint8_t dice[4] = {};
    uint16_t bankerChair = kNoChair, currentChair = kNoChair, flowerChair = kNoChair;
    uint8_t taskNumber = 255, leftCount = 0, roundWind = 0, roundWindCounter = 0;
    uint8_t enterBao = 0, ownTurnAnswer = 0, offerCard = 0, offerMask = 0;
    uint16_t offerTai = 0;
    uint16_t outCardChair = kNoChair;
    uint8_t outCard = 0;
    uint8_t discardCount[kChairs] = {};
    uint8_t discards[kChairs][kMaxSnapshotDiscards] = {};
    CMD_EnjoinOutItem enjoin = {};
    uint8_t handCount[kChairs] = {};
    uint8_t ownHand[kWideHand] = {};
    uint8_t flowerCount[kChairs] = {};
    uint8_t flowers[kChairs][kWideFlowers] = {};
    uint8_t weaveCount[kChairs] = {};
    mahjong::WeaveItemNamed weaves[kChairs][kWideWeaves] = {};
    uint32_t elapsedMs = 0;
    uint8_t trustee[kChairs] = {};
};

MJ_WideStartSend Widen(const MJ_CMD_S_StartSend& r);
MJ_WideStartOut Widen(const MJ_CMD_S_StartOut& r);
MJ_WideStatusDeal Widen(const MJ_CMD_S_StatusDeal& r);
MJ_WideStatusFlower Widen(const MJ_CMD_S_StatusFlower& r);
MJ_WideStatusPlay Widen(const MJ_CMD_S_StatusPlay& r);

} // namespace mjt
