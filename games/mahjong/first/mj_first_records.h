#pragma once
// The main-200 records of the first mahjong group (QuZhou, RediZovu, DuQiao, RerUdo, LiShui, PingYang).
// The six games send the same messages with the fields at other offsets and some fields missing, so a
// record is described by a layout (where each field sits, kAbsent where the game has none) and read
// through one reader into a neutral form. Every reader checks the size against the game's layout first,
// then the values a server could get wrong (chairs, counts, tile bytes); a refused record leaves `out`
// untouched, so the scene changes nothing.
#include <cstdint>

#include "games/mahjong/table/mj_table_settings.h"

namespace mjf {

inline constexpr int16_t kAbsent = -1;
inline constexpr uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kMaxHand = 17;    // PingYang's hand with its drawn tile
inline constexpr int kMaxFlowers = 12; // PingYang
inline constexpr int kMaxWeaves = 5;   // PingYang
inline constexpr int kMaxDetail = 49;  // RediZovu's per-chair result detail

struct GameStartLayout {
    uint8_t size;
    int16_t twoThrows, banker, magic, magic2, task, dice, roundWind, roundWindCounter;
};
struct StartOutLayout {
    uint8_t size;
    int16_t current, mask, counts, hand, tai, flowerCounts, flowers;
};
struct OutCardLayout {
    uint8_t size;
    int16_t piaoCai;
};
struct SendCardLayout {
    uint8_t size;
    int16_t current, flowerChair, card, count, mask, haidi, tai;
};
struct OperateNotifyLayout {
    uint8_t size;
    int16_t current, mask, card, tai;
};
struct OperateResultLayout {
    uint8_t size;
    int16_t followMask, anGangState;
};
struct HuResultLayout {
    uint8_t size;
    int16_t piaoCai, gangQiao, huKind, tai, flags, counts, hands, chong;
    uint32_t robbedGang; // the hu flag of a win on a robbed gang
};
struct GameEndLayout {
    uint16_t size;
    int16_t chengbao, flags, bankrupt, detail;
    uint8_t detailBytes;
    int16_t counts, hands, roundScore, baseScore, score;
    // Fields of one game or two.
    int16_t typeCount12, typeCount4, chengbaoFlags, followedCount, ypyFlags, luckyCount, followedCard, gangDetail;
};

// A table snapshot of one status (main 100 sub 101). Fields the record lacks are kAbsent; `chairCounts`
// holds every chair's hand count, `ownCount` the own one alone.
struct SnapshotLayout {
    uint16_t size = 0;
    int16_t showBase = kAbsent;
    int16_t showWind = kAbsent;
    int16_t banker = kAbsent;
    int16_t dice = kAbsent;
    int16_t task = kAbsent;
    int16_t magic = kAbsent;
    int16_t magic2 = kAbsent;
    int16_t wind = kAbsent;
    int16_t counter = kAbsent;
    int16_t done = kAbsent;
    int16_t trustee = kAbsent;
    int16_t flowerUser = kAbsent;
    int16_t left = kAbsent;
    int16_t ownCount = kAbsent;
    int16_t chairCounts = kAbsent;
    int16_t hand = kAbsent;
    int16_t flowerCounts = kAbsent;
    int16_t flowers = kAbsent;
    int16_t current = kAbsent;
    int16_t marker = kAbsent;
    int16_t sendFlag = kAbsent;
    int16_t offerCard = kAbsent;
    int16_t offerMask = kAbsent;
    int16_t offerTai = kAbsent;
    int16_t outUser = kAbsent;
    int16_t outCard = kAbsent;
    int16_t discardCounts = kAbsent;
    int16_t discards = kAbsent;
    int16_t enjoin = kAbsent;
    int16_t enjoinCard = kAbsent;
    int16_t followed = kAbsent;
    int16_t weaveCounts = kAbsent;
    int16_t weaves = kAbsent;
    int16_t elapsed = kAbsent;
    int16_t anGangChair = kAbsent;
    int16_t anGangCount = kAbsent;
    int16_t anGangCards = kAbsent;
    int16_t huFlags = kAbsent;
    int16_t provider = kAbsent;
    int16_t huCard = kAbsent;
    int16_t hands = kAbsent;
    int16_t luckyIndex = kAbsent;
    int16_t luckyDone = kAbsent;
    int16_t luckyCounts = kAbsent;
    int16_t luckyCards = kAbsent;
};
struct SnapshotLayouts {
    SnapshotLayout dice = {}, deal = {}, flower = {}, play = {}, result = {}; // result: RerUdo's hand result (status 104)
};

// Everything a game's records differ in; the hand and flower lengths are those of the game's settings.
struct FirstRecordLayouts {
    GameStartLayout gameStart;
    StartOutLayout startOut;
    OutCardLayout outCard;
    SendCardLayout sendCard;
    OperateNotifyLayout operateNotify;
    OperateResultLayout operateResult;
    HuResultLayout huResult;
    GameEndLayout gameEnd;
    SnapshotLayouts snapshots;
};

// The neutral forms.
struct GameConfig {
    int64_t baseScore = 0;
    uint8_t bytes[8] = {}; // offsets 8 to 15: ready, result, discard, operate times at 9 to 12, test at 14
    uint8_t ReadyTime() const { return bytes[1]; }
    uint8_t ResultTime() const { return bytes[2]; }
    uint8_t DiscardTime() const { return bytes[3]; }
    uint8_t OperateTime() const { return bytes[4]; }
    uint8_t TestSwitch() const { return bytes[6]; }
    uint8_t RuleMode() const { return bytes[7]; }
};
struct GameStart {
    int64_t baseScore = 0;
    bool twoThrows = false;
    uint16_t banker = kNoChair;
    uint8_t magic = 0, magic2 = 0, task = 255;
    uint8_t dice[4] = {};
    uint8_t roundWind = 0, roundWindCounter = 0;
};
struct StartSend {
    uint8_t count = 0;
    uint8_t cards[kMaxHand] = {};
};
struct StartOut {
    uint16_t current = kNoChair;
    uint8_t mask = 0;
    uint8_t counts[kChairs] = {};
    uint8_t hand[kMaxHand] = {};
    uint16_t tai = 0;
    bool hasFlowers = false;
    uint8_t flowerCount[kChairs] = {};
    uint8_t flowers[kChairs][kMaxFlowers] = {};
};
struct OutCard {
    uint16_t chair = kNoChair;
    uint8_t card = 0, slot = 0, piaoCai = 0;
};
struct SendCard {
    uint16_t current = kNoChair, flowerChair = kNoChair;
    uint8_t card = 0, count = 0, mask = 0, haidi = 0;
    uint16_t tai = 0;
};
struct OperateNotify {
    bool hasCurrent = true;
    uint16_t current = kNoChair;
    uint8_t mask = 0, card = 0;
    uint16_t tai = 0;
};
struct OperateResult {
    uint16_t op = kNoChair, provider = kNoChair;
    uint8_t code = 0, card = 0, weaveIndex = 0, followMask = 0, anGangState = 0;
};
struct Trustee {
    uint16_t chair = kNoChair;
    uint8_t on = 0;
};
struct OperateCancel {
    uint16_t chair = kNoChair;
    uint8_t card = 0, flag = 0;
};
struct HistoryScore {
    int64_t kept[kChairs] = {};
    int64_t shown[kChairs] = {};
};
struct ReplaceCard {
    uint16_t chair = kNoChair;
    uint8_t flower = 0, replacement = 0, flag = 0;
};
// The lucky tiles turned up after a won hand: the chair whose voice tells them (kNoChair: none), the wall
// once they are taken and up to six tiles, of which the first `count` count (a count above six draws
// none).
struct StartLucky {
    static constexpr int kTiles = 6;
    uint16_t voiceChair = kNoChair;
    uint8_t leftCount = 0, count = 0;
    uint8_t cards[kTiles] = {};
};
struct HuResult {
    uint16_t provider = kNoChair;
    uint8_t huCard = 0, piaoCai = 0, gangQiao = 0;
    uint8_t huKind[kChairs] = {};
    uint16_t tai[kChairs] = {};
    uint32_t flags[kChairs] = {};
    uint8_t counts[kChairs] = {};
    uint8_t hands[kChairs][kMaxHand] = {};
    uint8_t chong[kChairs] = {};
};
struct GameEnd {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t provider = kNoChair, chengbao = kNoChair;
    uint8_t huCard = 0;
    uint32_t flags[kChairs] = {};
    uint8_t bankrupt[kChairs] = {};
    uint8_t detail[kChairs][kMaxDetail] = {}; // the game's per-chair detail block, as sent
    uint8_t counts[kChairs] = {};
    uint8_t hands[kChairs][kMaxHand] = {};
    int32_t roundScore[kChairs] = {};
    int64_t baseScore = 0;
    int64_t score[kChairs] = {};
    uint8_t typeCount12 = 0, typeCount4 = 0, followedCount = 0, followedCard = 0;
    uint8_t chengbaoFlags[kChairs] = {}, ypyFlags[kChairs] = {}, luckyCount[kChairs] = {};
    uint8_t gangDetail[kChairs][4] = {};
    // The total of a chair's detail block: 16 bits at its start (RerUdo: 8).
    uint16_t Total(int chair, uint8_t detailBytes) const;
};
// RediZovu's shown concealed gangs, LiShui's and RediZovu's followed tile, LiShui's forbidden gangs,
// PingYang's concealed-gang decision, its result and its extra tile.
struct EnjoinGangCard {
    uint8_t count = 0;
    uint8_t cards[4] = {};
};
struct AnGangNotify {
    uint16_t chair = kNoChair;
    uint8_t count = 0;
    uint8_t cards[5] = {};
};
struct AnGangResult {
    uint16_t chair = kNoChair;
    uint8_t code = 0, card = 0, weaveIndex = 0;
};
// PingYang's answer to a concealed-gang decision (client sub 9): {0, 0} refuses.
struct OperateAnGang {
    uint8_t operateCode = 0;
    uint8_t card = 0;
};
static_assert(sizeof(OperateAnGang) == 2);
struct FillCard {
    uint16_t chair = kNoChair;
    uint8_t card = 0;
};

struct Snapshot {
    uint8_t showBase = 0, showWind = 0;
    uint16_t banker = kNoChair;
    uint8_t dice[4] = {};
    uint8_t task = 255, magic = 255, magic2 = 255, wind = 0, counter = 0;
    bool hasDone = false, hasTrustee = false;
    uint8_t done = 0;
    uint8_t trustee[kChairs] = {};
    uint16_t flowerUser = kNoChair;
    bool hasLeft = false;
    uint8_t left = 0;
    bool hasOwnCount = false, hasChairCounts = false;
    uint8_t ownCount = 0;
    uint8_t counts[kChairs] = {};
    uint8_t hand[kMaxHand] = {};
    bool hasFlowers = false;
    uint8_t flowerCount[kChairs] = {};
    uint8_t flowers[kChairs][kMaxFlowers] = {};
    uint16_t current = kNoChair;
    uint8_t marker = 0, sendFlag = 0, offerCard = 0, offerMask = 0;
    uint16_t offerTai = 0;
    uint16_t outUser = kNoChair;
    uint8_t outCard = 0;
    bool hasDiscards = false;
    uint8_t discardCount[kChairs] = {};
    uint8_t discards[kChairs][64] = {};
    uint8_t enjoinCode = 0, enjoinCard = 0, enjoinOutCard = 0, followed = 0;
    bool hasWeaves = false;
    uint8_t weaveCount[kChairs] = {};
    struct Weave {
        uint8_t kind = 0, centre = 0, exposed = 0;
        uint16_t provider = kNoChair;
    } weaves[kChairs][kMaxWeaves];
    uint32_t elapsedMs = 0;
    uint16_t anGangChair = kNoChair;
    uint8_t anGangCount = 0;
    uint8_t anGangCards[5] = {};
    uint32_t huFlags[kChairs] = {};
    uint16_t provider = kNoChair;
    uint8_t huCard = 0;
    uint8_t hands[kChairs][kMaxHand] = {};
    uint16_t luckyIndex = kNoChair;
    uint8_t luckyDone = 0, luckyCount = 0;
    uint8_t luckyCards[6] = {};
};

// The game a reader reads for: its layouts, its chairs at the table and its hand and flower lengths.
struct RecordShape {
    const FirstRecordLayouts* layouts;
    uint16_t players;
    uint8_t handLen;    // 14 or 17
    uint8_t flowerLen;  // 8 or 12
};

bool ReadGameConfig(const void* data, uint16_t size, GameConfig& out);
bool ReadGameStart(const void* data, uint16_t size, const RecordShape& s, GameStart& out);
// `watched`: the row is a looker's, which a server may leave zero (a zero tile is a back).
bool ReadStartSend(const void* data, uint16_t size, const RecordShape& s, StartSend& out, bool watched = false);
bool ReadStartOut(const void* data, uint16_t size, const RecordShape& s, StartOut& out);
bool ReadOutCard(const void* data, uint16_t size, const RecordShape& s, OutCard& out);
bool ReadSendCard(const void* data, uint16_t size, const RecordShape& s, SendCard& out);
bool ReadOperateNotify(const void* data, uint16_t size, const RecordShape& s, OperateNotify& out);
bool ReadOperateResult(const void* data, uint16_t size, const RecordShape& s, OperateResult& out);
bool ReadTrustee(const void* data, uint16_t size, const RecordShape& s, Trustee& out);
bool ReadOperateCancel(const void* data, uint16_t size, const RecordShape& s, OperateCancel& out);
bool ReadHistoryScore(const void* data, uint16_t size, HistoryScore& out);
bool ReadLeftCount(const void* data, uint16_t size, uint8_t& out);
bool ReadReplaceCard(const void* data, uint16_t size, const RecordShape& s, ReplaceCard& out);
bool ReadStartLucky(const void* data, uint16_t size, const RecordShape& s, StartLucky& out);
// Entries of chairs beyond the table are not read. A shown hand ends at its first 0; its count and its
// other tiles are taken as sent (the views limit and draw them).
bool ReadHuResult(const void* data, uint16_t size, const RecordShape& s, HuResult& out);
bool ReadGameEnd(const void* data, uint16_t size, const RecordShape& s, GameEnd& out);
bool ReadShowAngang(const void* data, uint16_t size, const RecordShape& s, uint16_t& chair);
bool ReadFollowedCard(const void* data, uint16_t size, uint8_t& card);
bool ReadEnjoinGangCard(const void* data, uint16_t size, EnjoinGangCard& out);
bool ReadAnGangNotify(const void* data, uint16_t size, const RecordShape& s, AnGangNotify& out);
bool ReadAnGangResult(const void* data, uint16_t size, const RecordShape& s, AnGangResult& out);
bool ReadFillCard(const void* data, uint16_t size, const RecordShape& s, FillCard& out);

// A snapshot through its layout. `own` is the own chair, whose hand's tiles are checked; counts beyond
// a table's size are limited to it, a chair off the table or a tile off the deck refuses the record.
// `watched`: the own hand is a looker's, which a server may leave zero (a zero tile is a back).
bool ReadSnapshot(const void* data, uint16_t size, const RecordShape& s, const SnapshotLayout& l, uint16_t own,
                  uint8_t weaveSlots, Snapshot& out, bool watched = false);

// A tile byte of the full deck (flowers included), or 0 when `allowNone`.
bool IsTileByte(uint8_t card, bool allowNone);

} // namespace mjf
