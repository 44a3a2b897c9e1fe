#pragma once
// The main-200 records of the second-template tables, read with the bounded wire reader into the shapes
// the table works on. One reader per record and card kind; the per-game sizes come from the table's
// settings (WildTableSettings). A reader refuses a record shorter than its layout, a chair off the table,
// a card or tile byte that is no card of the deck, a die off its six faces and a count beyond the array
// it fills, and then leaves its output untouched: a refused record changes nothing. Where a record says
// what such a value does, it is read that way instead: a draw's card is checked for the own chair only
// (the table does it), a flower replacement uses no more cards than its places whatever its count, and
// an operation's count of leaving cards may be 0 or less. Values that reach only the own hand (a flower
// replacement's cards, an operation's leaving cards) are not checked here, since other chairs get zeros;
// a chair that is only kept (the last-five card's) or names no seat (taohua, trustee) is taken as sent.
#include <cstdint>

#include "games/wildcard/common/wahua_game_logic.h"
#include "games/wildcard/common/wildcard_mj_game_logic.h"

namespace wildcard {

inline constexpr uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kMaxHandSlots = 21;   // the flower-card hands; RaduZov 14, Reredo mahjong 17
inline constexpr int kMaxFlowerSlots = 12; // Reredo mahjong; RaduZov 8
inline constexpr int kMaxDiscards = 144;   // RaduZov; the others 136

enum class CardKind : uint8_t { Flower, Tile };

// Server subs (main 200).
enum ServerSub : uint16_t {
    SUB_S_GAME_START = 101,
    SUB_S_GAME_END = 104,
    SUB_S_TRUSTEE = 110,
    SUB_S_DEAL_END = 119,
    SUB_S_SEND_CARD = 120,
    SUB_S_TELL_OUT = 121,
    SUB_S_OUT_CARD = 122,
    SUB_S_TAOHUA = 123,
    SUB_S_LUOPAI = 124,
    SUB_S_TELL_OP = 125,
    SUB_S_BUHUA = 126,
    SUB_S_OP_CARD = 127,
    SUB_S_128 = 128, // flower cards: friend-room information; mahjong: robbed kong
    SUB_S_129 = 129, // Reredo flower cards: last five cards; mahjong: friend-room information
    SUB_S_SHENGPAI = 130,
    SUB_S_ZUOBI = 150,
    SUB_S_TEST = 200,
};

// Client subs (main 200).
enum ClientSub : uint16_t {
    SUB_C_TRUSTEE = 306,
    SUB_C_TAOHUA = 307,
    SUB_C_OUT_CARD = 308,
    SUB_C_OPERATE = 309,
    SUB_C_ZUOBI_PICK = 310,   // mahjong: the tile of a face of the peek-and-pick sheet
    SUB_C_ZUOBI_BUTTON = 311, // mahjong: the sheet's button
    SUB_C_FRIEND_RULE_FLOWER = 310, // flower cards: the friend-room model
    SUB_C_FRIEND_RULE_TILE = 312,   // mahjong: the friend-room model
};

// Record sizes that do not differ between the games.
inline constexpr uint16_t kTrusteeSize = 5;
inline constexpr uint16_t kTellOutSize = 2;
inline constexpr uint16_t kOutCardSize = 4;
inline constexpr uint16_t kTaohuaSize = 6;
inline constexpr uint16_t kLuopaiSize = 4;
inline constexpr uint16_t kLast5Size = 3;
inline constexpr uint16_t kQiangGangSize = 3;
inline constexpr uint16_t kFlowerSendSize = 4, kTileSendSize = 7;
inline constexpr uint16_t kFlowerTellOpSize = 4, kTileTellOpSize = 24;
inline constexpr uint16_t kFlowerOpSize = 17, kTileOpSize = 22;
inline constexpr uint16_t kFlowerStartSize = 47, kRaduzovStartSize = 43, kReredoMJStartSize = 47;
inline constexpr uint16_t kFlowerBuhuaSize = 17, kRaduzovBuhuaSize = 26, kReredoMJBuhuaSize = 34;
inline constexpr uint16_t kFlowerEndSize = 1936, kRaduzovEndSize = 785, kReredoMJEndSize = 945;

// A flower card id of the deck (1..117), or 0 for an empty place when `emptyOk`.
bool IsFlowerCard(uint8_t card, bool emptyOk);
// A mahjong tile byte: suits 0x01..0x09, 0x11..0x19, 0x21..0x29, honours 0x31..0x37, flowers 0x41..0x48;
// or 0 when `emptyOk`.
bool IsTileByte(uint8_t tile, bool emptyOk);
bool IsCard(CardKind kind, uint8_t card, bool emptyOk);

// What the readers need to know of the game.
struct RecordShape {
    CardKind kind = CardKind::Flower;
    uint16_t chairs = 4;     // chairs below this are on the table
    uint8_t handSlots = 21;  // own hand bytes of the start record
    uint8_t flowerSlots = 0; // mahjong flower places (8 or 12)
    bool caishen = false;    // Reredo mahjong: the start record carries the caishen
    uint16_t startSize = kFlowerStartSize;
    uint16_t buhuaSize = kFlowerBuhuaSize;
    uint16_t discardSlots = 136; // discards per chair in the snapshot
    uint8_t zuheSlots = 10;      // combinations per chair in the snapshot
    bool last5Card = false;      // Reredo flower cards: the playing snapshot ends with the last-five state
};

struct GameStart {
    int64_t cellScore = 0;
    bool twoThrows = true; // flower cards always throw twice
    uint8_t caishen = 0;
    uint16_t banker = 0;
    int32_t dice[4] = {};
    uint8_t hand[kMaxHandSlots] = {};
};
bool ReadGameStart(const void* data, uint16_t size, const RecordShape& s, GameStart& out);

struct SendCard {
    uint16_t chair = 0;
    uint8_t card = 0; // as received: only the own chair's draw carries its card
    bool xianhua = false; // flower cards
    bool fromBack = false; // mahjong: a replacement draw from the back of the wall
};
bool ReadSendCard(const void* data, uint16_t size, const RecordShape& s, SendCard& out);

// Subs 121 (chair only), 122 (card, flag = from the hand), 124 (card, flag not used), 129 (card).
struct ChairCard {
    uint16_t chair = 0;
    uint8_t card = 0;
    uint8_t flag = 0;
};
bool ReadTellOut(const void* data, uint16_t size, const RecordShape& s, uint16_t& chair);
bool ReadOutCard(const void* data, uint16_t size, const RecordShape& s, ChairCard& out);
bool ReadLuopai(const void* data, uint16_t size, const RecordShape& s, ChairCard& out);
bool ReadLast5Card(const void* data, uint16_t size, const RecordShape& s, ChairCard& out);
// Sub 128 of the mahjong games: the chair whose added kong is robbed (the tile is not used).
bool ReadQiangGang(const void* data, uint16_t size, const RecordShape& s, uint16_t& chair);

struct Taohua {
    uint16_t chair = 0;
    int32_t choice = 0;
};
bool ReadTaohua(const void* data, uint16_t size, const RecordShape& s, Taohua& out);

struct Trustee {
    bool on = false;
    uint16_t chair = 0;
};
bool ReadTrustee(const void* data, uint16_t size, const RecordShape& s, Trustee& out);

struct TellOp {
    uint8_t mask[4] = {};
    uint8_t chiKind[4] = {}; // mahjong
    int32_t huShu[4] = {};   // mahjong
};
bool ReadTellOp(const void* data, uint16_t size, const RecordShape& s, TellOp& out);

struct Buhua {
    uint16_t chair = 0;
    uint8_t replacement[kMaxFlowerSlots] = {}; // flower cards use 10
    uint8_t flowers[kMaxFlowerSlots] = {};     // mahjong only
    int32_t count = 0;                         // the record's count, 0 or more
    // The replacement cards and flower tiles to use: the count, but no more than the record's places
    // (10 flower cards, 8 RaduZov, 12 Reredo mahjong) whatever the count says.
    int32_t used = 0;
};
bool ReadBuhua(const void* data, uint16_t size, const RecordShape& s, Buhua& out);

struct OpCard {
    uint16_t chair = 0;
    uint16_t provider = kNoChair; // mahjong
    uint8_t code = 0;
    uint8_t extra = 0; // mahjong: the chi kind
    uint8_t out[4] = {};
    // At most 3 (flower cards) or 4 (mahjong), a larger count taken as the array; 0 or less removes
    // nothing from the own row, and a count below 0 raises the chair's count by as much.
    int32_t outCount = 0;
    uint8_t combo[4] = {};
    int32_t comboCount = 0; // flower cards 0..3, mahjong 0..4: counts outside taken as the nearest
};
bool ReadOpCard(const void* data, uint16_t size, const RecordShape& s, OpCard& out);

// Game end of the flower-card games (1936 bytes).
struct FlowerEndGroup {
    uint32_t colour = 0; // 0xFFFFFFFF draws the points white
    uint8_t cards[3] = {};
    int32_t count = 0; // 0..3
    int32_t points = 0;
    int32_t reference = 0;
};
struct FlowerGameEnd {
    int32_t endKind = 0;
    int32_t winner = -1;
    int32_t yapo = -1;
    uint8_t taohua[4] = {};
    int32_t winColour = 0;
    int32_t count[4] = {};
    int32_t winPoints = 0;
    int32_t dao2[4] = {}, dao1[4] = {}, dao4[4] = {};
    FlowerEndGroup groups[4][21];
    int32_t groupCount[4] = {}; // 0..21
    uint8_t loose[4][21] = {};
    int32_t looseCount[4] = {}; // 0..21
    int64_t score[4] = {};
    uint8_t mark[4] = {};
};
bool ReadFlowerGameEnd(const void* data, uint16_t size, FlowerGameEnd& out);

// Game end of the mahjong games (RaduZov 785, Reredo 945 bytes).
struct TileEndGroup {
    uint16_t provider = kNoChair;
    uint8_t cards[4] = {};
    int32_t count = 0;
    int32_t kind = 0;
    int32_t extra = 0;
    int32_t concealed = 0;
    int32_t points = 0;
};
struct TileEndBlock {
    TileEndGroup groups[5];
    uint8_t zimo = 0, duiduihu = 0, hunyise = 0, qingyise = 0, ziyise = 0;
    uint8_t pinghu = 0, gangshangkaihua = 0, qiangganghu = 0, fenghuiqi = 0, tianhu = 0, dihu = 0,
            haidilaoyue = 0; // Reredo only
    uint8_t fengweiPG = 0;
    int32_t zfbpg = 0, selfHua = 0;
    uint8_t hua4 = 0, hua8 = 0;
    int32_t caishen = 0; // Reredo only
    int32_t flowers = 0;
    int32_t text21 = 0;
};
struct TileGameEnd {
    int32_t endKind = 0;
    int32_t winner = -1;
    int32_t payer = -1;
    uint8_t chengbao = 0;
    TileEndBlock block[4];
    uint8_t hand[4][17] = {};
    int32_t handCount[4] = {}; // 0..the hand's slots
    int32_t huShu[4] = {};
    int64_t score[4] = {};
    uint8_t bankrupt[4] = {};
};
// `reredo` picks the 945-byte layout.
bool ReadTileGameEnd(const void* data, uint16_t size, bool reredo, TileGameEnd& out);

// The table's state as the server sends it on entry and reconnection (main 100 sub 101). The start and
// playing snapshots share a header (46 bytes; Reredo mahjong 47 with the caishen); the playing one adds
// the game's playing block and the seconds of the clocks it starts. Sizes follow from the shape.
uint16_t SnapshotHeaderSize(const RecordShape& s);
uint16_t SnapshotStartSize(const RecordShape& s);
uint16_t SnapshotPlayBlockSize(const RecordShape& s);
uint16_t SnapshotPlaySize(const RecordShape& s);

struct Snapshot {
    int64_t cellScore = 0;
    uint8_t caishen = 0;
    uint16_t banker = 0;
    int32_t dice[4] = {};
    uint8_t trustee[4] = {};
    int32_t friendScore[4] = {};
    // The start snapshot and the playing block.
    uint8_t hands[kChairs][kMaxHandSlots] = {};
    uint8_t handCounts[kChairs] = {};
    // The playing block.
    uint16_t current = kNoChair;
    uint16_t outChair = kNoChair;
    uint8_t outCard = 0;
    uint8_t discards[kChairs][kMaxDiscards] = {};
    int32_t discardCounts[kChairs] = {};
    uint8_t valueDiscarded[WAHUA_LOGIC_COUNT] = {}; // flower cards
    tagWahuaZuheLayout zuhe[kChairs][WAHUA_ZUHE_SLOTS] = {}; // flower cards
    tagWildMJZuheLayout mjZuhe[kChairs][5] = {};             // mahjong
    int32_t zuheCounts[kChairs] = {};
    uint8_t actions[kChairs] = {};
    uint8_t chiKinds[kChairs] = {}; // mahjong: the second operation byte
    int32_t lastActions[kChairs] = {};
    int32_t huShu[kChairs] = {}; // mahjong
    int32_t wallTaken = 0;
    int32_t wallBack = 0;    // mahjong
    int32_t kongBack = 0;    // mahjong
    int32_t flowerBack = 0;  // mahjong
    int32_t buhuaCounts[kChairs] = {}; // flower cards
    uint8_t buhuaDone = 0;             // flower cards
    int32_t outTimes = 0;              // flower cards
    uint8_t last5 = 0;                 // Reredo flower cards
    uint16_t last5Chair = kNoChair;
    uint8_t last5Card = 0;
    int32_t flowers[kChairs][kMaxFlowerSlots] = {}; // mahjong
    int32_t seconds = 0;
};
// Status 0: the base score of the first 8 bytes.
bool ReadSnapshotFree(const void* data, uint16_t size, int64_t& cellScore);
// Status 101.
bool ReadSnapshotStart(const void* data, uint16_t size, const RecordShape& s, Snapshot& out);
// Statuses 103, 104, 105. `deck` bounds the wall counters.
bool ReadSnapshotPlay(const void* data, uint16_t size, const RecordShape& s, uint16_t deck, Snapshot& out);

} // namespace wildcard
