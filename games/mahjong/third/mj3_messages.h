#pragma once
// The main-200 records of the third mahjong group in its three message families: A (ShengZhou, RiriDi),
// Z (DadAr) and C (RazevUrud, LongYou). The families number the same messages differently and lay some
// of them out differently, so every record is read by offset from its family's layout into one neutral
// form. A reader checks the size first, then the values a server could get wrong (chairs, counts, tile
// bytes); a refused record leaves `out` untouched so the table changes nothing.
#include <cstdint>

#include "games/mahjong/table/mj_table_records.h"
#include "games/mahjong/table/mj_table_settings.h"

namespace mj3 {

inline constexpr uint16_t kMain = 200;
inline constexpr uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kMaxHand = 14;
inline constexpr int kMaxFlowers = 8;
inline constexpr int kMaxWeaves = 4;
inline constexpr int kMaxPile = 64;

enum class Family : uint8_t { A, Z, C };

// The messages a server sends, whatever sub number its family gives them.
enum class Msg : uint8_t {
    None,
    GameConfig,
    GameStart,
    StartSend,
    OpenCard,
    StartOut,
    OutCard,
    SendCard,
    OperateNotify,
    OperateResult,
    HuResult,
    GameEnd,
    LookOnData,
    Trustee,
    OperateCancel,
    HistoryScore,
    LeftCount,
    EnterBao,
    ShowAnGang,
    ReplaceCard,
    StartBao,
    BaoResult,
    StartSetMagic,
    SetMagic,
    FollowedCard,
    SiceData,
    TestControl,
};

// The message of a server sub in a family; `singleDie` adds LongYou's sub 123. Msg::None: not listed.
Msg MessageOf(Family family, uint16_t sub, bool singleDie);
// The sub a family gives a message (0: the family has none).
uint16_t SubOf(Family family, Msg msg, bool singleDie);

// Client subs beyond the core's: A's opened-tile dice done, Z's bao and magic choices.
inline constexpr uint16_t SUB_C_OPEN_DICE_DONE = 5;
inline constexpr uint16_t SUB_C_BAO_SELECT = 9;
inline constexpr uint16_t SUB_C_MAGIC_SELECT = 10;
inline constexpr uint16_t SUB_C_FRIEND_RULE = 200;

// Game statuses of the families.
inline constexpr uint8_t GS_MJ_FREE = 0;
inline constexpr uint8_t GS_MJ_SICE = 101;
inline constexpr uint8_t GS_MJ_SEND = 102;
inline constexpr uint8_t GS_MJ_OPEN = 103;    // A
inline constexpr uint8_t GS_MJ_REPLACE = 103; // Z, C (A: 104)
inline constexpr uint8_t GS_MJ_BAO = 105;     // Z
inline constexpr uint8_t GS_MJ_MAGIC = 106;   // Z
uint8_t PlayStatus(Family family); // A 105, Z and C 104
uint8_t ReplaceStatus(Family family);

extern const mjcore::StatusPhase kStatusesA[6];
extern const mjcore::StatusPhase kStatusesZ[7];
extern const mjcore::StatusPhase kStatusesC[5];

// The record sizes of a family (LongYou's start of play is one byte longer: `longStartOut`).
struct RecordSizes {
    uint16_t gameConfig, gameStart, startOut, outCard, operateResult, huResult;
};
RecordSizes SizesOf(Family family);

// ---------------------------------------------------------------------------------------------------
// Neutral records.

struct GameConfig {
    int64_t cellScore = 0;
    uint8_t bytes[18] = {}; // as received; bytes past the family's size stay 0
    uint8_t ReadyTime() const { return bytes[9]; }
    uint8_t ResultTime() const { return bytes[10]; }
    uint8_t OutTime() const { return bytes[11]; }
    uint8_t OperateTime() const { return bytes[12]; }
};
struct GameStart {
    int64_t cellScore = 0;
    uint8_t twoSice = 0;
    uint16_t banker = kNoChair;
    uint8_t magicCard = 0; // A
    uint8_t openCard = 0;  // C
    uint8_t taskType = 255;
    uint8_t dice[4] = {};
    uint8_t quanFeng = 0, quanCount = 0;
    uint8_t goldCard = 0; // A
};
struct StartSend {
    uint8_t count = 0;
    uint8_t cards[kMaxHand] = {};
};
struct StartOut {
    uint16_t current = kNoChair;
    uint8_t counts[kChairs] = {};
    uint8_t cards[kMaxHand] = {};
    uint8_t magicCard = 0; // LongYou
};
struct OutCard {
    uint16_t chair = kNoChair;
    uint8_t card = 0;
    uint8_t slot = 0; // as sent; the table takes anything above 13 as 13
    uint8_t piaoCai = 0;
};
struct SendCard {
    uint16_t current = kNoChair;
    uint16_t replace = kNoChair; // Z, C
    uint8_t card = 0;
    uint8_t count = 0;
    uint8_t haidi = 0; // Z, C
};
struct OperateNotify {
    uint16_t resume = kNoChair;
    uint8_t mask = 0, card = 0;
    uint16_t tai = 0;
};
struct OperateResult {
    uint16_t op = kNoChair, provider = kNoChair;
    uint8_t code = 0;
    uint8_t card = 0;         // Z: the first of `tiles`
    uint8_t weaveIndex = 0;
    uint8_t nextMask = 0;     // A, C
    uint8_t showAnGang = 0;   // A
    uint8_t tiles[4] = {};    // Z
};
struct HuResult {
    uint16_t provider = kNoChair;
    uint8_t huCard = 0;
    uint8_t soundBytes[2] = {}; // A
    uint16_t chiHuKind[kChairs] = {};
    uint32_t huFlags[kChairs] = {};
    uint8_t counts[kChairs] = {};
    uint8_t cards[kChairs][kMaxHand] = {};
};
struct Trustee {
    uint16_t chair = kNoChair;
    uint8_t on = 0;
};
struct OperateCancel {
    uint16_t chair = kNoChair;
    uint8_t card = 0, ignore = 0;
};
struct HistoryScore {
    int64_t kept[kChairs] = {};
    int64_t total[kChairs] = {};
};
struct ReplaceCard {
    uint16_t chair = kNoChair;
    uint8_t flower = 0, replacement = 0, playAni = 0;
};
struct BaoResult {
    uint16_t chooser = kNoChair, next = kNoChair;
    uint8_t choice = 0, result = 0;
};
struct StartSetMagic {
    uint16_t baoUser = kNoChair;
    uint8_t result = 0;
};
struct SetMagic {
    uint16_t chair = kNoChair;
    uint8_t card = 0;
};

// The end of a hand in one form; each layout fills what it has.
enum class EndLayout : uint8_t { ShengZhou, DadAr, RazevUrud, LongYou };
uint16_t EndSize(EndLayout layout); // 282, 200, 217, 246
struct GameEnd {
    uint8_t taskFinish = 0, liuJu = 0;
    uint16_t provider = kNoChair;
    uint16_t chengBaoUser = kNoChair; // DadAr
    uint8_t huCard = 0;
    uint8_t lianZhuang = 0;           // DadAr, LongYou
    uint8_t typeCount = 0;            // RazevUrud
    uint8_t followed = 0;             // RazevUrud, LongYou
    uint8_t flyBird[kChairs] = {};    // ShengZhou
    uint32_t huFlags[kChairs] = {};
    uint8_t bankrupt[kChairs] = {};
    uint8_t counts[kChairs] = {};
    uint8_t cards[kChairs][kMaxHand] = {};
    int32_t gameScore[kChairs] = {};
    int64_t cellScore = 0;
    int64_t gameGold[kChairs] = {};
    uint8_t chengBao[kChairs] = {};
    // ShengZhou's win details and kongs.
    struct HuDetail {
        uint16_t totalFan, selfDraw, bankerLose, playerEach, provideFan, othersFan;
        uint16_t huKind[6];
        uint16_t outMagicUndertake;
    } detail[kChairs] = {};
    uint8_t gangRobbed[kChairs] = {}, lightGang[kChairs] = {}, darkGang[kChairs] = {};
    uint8_t lightGangFan = 0, darkGangFan = 0;
    uint32_t roundHu = 0, undertakeFan = 0;
    // The numbered fan items of the other games (item n at [n - 1]), their total and LongYou's list flag.
    uint16_t totalFan[kChairs] = {};
    uint16_t huFlag[kChairs] = {};
    uint8_t items[kChairs][20] = {};
    uint8_t gangCount[kChairs][2] = {}; // RazevUrud
};

// Scene records (the status a snapshot is read as).
struct Snapshot {
    uint8_t showCellScore = 0, showQuanFeng = 0;
    uint16_t banker = kNoChair, current = kNoChair, replace = kNoChair, baoUser = kNoChair;
    uint8_t dice[4] = {};
    uint8_t taskType = 255, goldCard = 255, magicCard = 255, openCard = 0;
    uint8_t quanFeng = 0, quanCount = 0;
    uint8_t sendDone = 1;
    uint8_t trustee[kChairs] = {};
    uint8_t ownCount = 0;
    uint8_t ownCards[kMaxHand] = {};
    uint8_t leftCount = 0;
    uint8_t flowerCount[kChairs] = {};
    uint8_t flowers[kChairs][kMaxFlowers] = {};
    // Play.
    uint8_t shengZhang = 0, haidi = 0, baoResult = 0;
    uint8_t actionCard = 0, actionMask = 0;
    uint16_t tai = 0;
    uint16_t outUser = kNoChair;
    uint8_t outCard = 0;
    uint8_t discardCount[kChairs] = {};
    uint8_t discards[kChairs][kMaxPile] = {};
    mjcore::CMD_EnjoinOutItem enjoin = {};
    uint8_t counts[kChairs] = {};
    uint8_t weaveCount[kChairs] = {};
    mjcore::MJWeave weaves[kChairs][kMaxWeaves] = {};
    uint32_t elapsedMs = 0;
    uint8_t userBao[kChairs] = {}; // Z bao status
};
enum class SceneKind : uint8_t { Free, Sice, Send, Replace, Play, Bao, Magic, None };
SceneKind SceneOf(Family family, uint8_t status);
uint16_t SceneSize(Family family, SceneKind kind);

// Readers. `players` is the table's chair count: a chair at or beyond it is refused (0xFFFF only where
// the record allows none).
bool ReadGameConfig(Family f, const void* data, uint16_t size, GameConfig& out);
bool ReadGameStart(Family f, const void* data, uint16_t size, uint16_t players, GameStart& out);
bool ReadStartSend(const void* data, uint16_t size, StartSend& out);
bool ReadStartOut(Family f, bool longForm, const void* data, uint16_t size, uint16_t players, StartOut& out);
bool ReadOutCard(Family f, const void* data, uint16_t size, uint16_t players, OutCard& out);
bool ReadSendCard(Family f, const void* data, uint16_t size, uint16_t players, SendCard& out);
bool ReadOperateNotify(const void* data, uint16_t size, uint16_t players, OperateNotify& out);
bool ReadOperateResult(Family f, const void* data, uint16_t size, uint16_t players, OperateResult& out);
bool ReadHuResult(Family f, const void* data, uint16_t size, uint16_t players, HuResult& out);
bool ReadGameEnd(EndLayout layout, const void* data, uint16_t size, uint16_t players, GameEnd& out);
bool ReadTrustee(const void* data, uint16_t size, uint16_t players, Trustee& out);
bool ReadOperateCancel(const void* data, uint16_t size, uint16_t players, OperateCancel& out);
bool ReadHistoryScore(const void* data, uint16_t size, HistoryScore& out);
bool ReadLeftCount(const void* data, uint16_t size, uint8_t& out);
bool ReadShowAnGang(const void* data, uint16_t size, uint16_t players, uint16_t& out);
bool ReadReplaceCard(const void* data, uint16_t size, uint16_t players, ReplaceCard& out);
bool ReadStartBao(const void* data, uint16_t size, uint16_t players, uint16_t& out);
bool ReadBaoResult(const void* data, uint16_t size, uint16_t players, BaoResult& out);
bool ReadStartSetMagic(const void* data, uint16_t size, uint16_t players, StartSetMagic& out);
bool ReadSetMagic(const void* data, uint16_t size, uint16_t players, SetMagic& out);
bool ReadFollowedCard(const void* data, uint16_t size, uint8_t& out);
bool ReadSiceData(const void* data, uint16_t size, uint8_t& out);
// A scene record of `kind`; `own` is the own chair, whose hand's tiles are checked too.
bool ReadSnapshot(Family f, SceneKind kind, const void* data, uint16_t size, uint16_t players, Snapshot& out);

bool IsTileByte(uint8_t card, bool allowNone);

// The group's records under the names the Parts give them: the snapshots of each status, DadAr's
// answer carrying the weave's hand tiles.
using CMD_S_StatusFree = Snapshot;
using CMD_S_StatusSice = Snapshot;
using CMD_S_StatusSend = Snapshot;
using CMD_S_StatusReplace = Snapshot;
using CMD_S_StatusPlay = Snapshot;
using CMD_S_StatusBao = Snapshot;
using CMD_S_StatusMagic = Snapshot;
#pragma pack(push, 1)
struct OperateAnswerWithTiles {
    uint8_t operateCode;
    uint8_t operateCard;
    uint8_t weaveIndex;
    uint8_t cards[4];
};
#pragma pack(pop)
static_assert(sizeof(OperateAnswerWithTiles) == 7);

} // namespace mj3
