#pragma once
// The third mahjong group's server records (main command 200 and the scene records) as its game server
// writes them in each of the three families, byte by byte from the record tables, with no use of the
// client's decoders: a wrong offset on either side shows as a failing test.
#include <array>
#include <cstdint>
#include <vector>

namespace qmtest::mj3 {

using Bytes = std::vector<uint8_t>;
constexpr uint16_t kNone = 0xFFFF;

// A: ShengZhou, RiriDi; Z: DadAr; C: RazevUrud, LongYou.
enum class Fam { A, Z, C };

// The family's sub of a server message, by its name in the record table.
enum class S {
    Config, Start, StartSend, OpenCard, StartOut, OutCard, SendCard, OperateNotify, OperateResult, HuResult,
    GameEnd, LookOn, Trustee, Cancel, History, LeftCount, EnterBao, ShowAnGang, Replace, StartBao, BaoResult,
    StartSetMagic, SetMagic, Followed, SiceData
};
uint16_t sub(Fam f, S s);
// The client's subs: trustee and time-out differ in family A.
uint16_t trusteeSub(Fam f);
uint16_t timeOutSub(Fam f);

struct Config {
    int64_t cell = 1;
    uint8_t ready = 15, result = 20, out = 15, operate = 15;
    uint8_t b14 = 0, b15 = 0, b16 = 0; // A, C: 14 test flag, C 15 mode; Z: 14 bao time, 15 magic time, 16 test
};
Bytes gameConfig(Fam f, const Config& c);

struct Start {
    int64_t cell = 1;
    uint8_t twoSice = 0;
    uint16_t banker = 0;
    uint8_t magic = 0; // A: the magic tile; C: the opened tile
    uint8_t task = 255;
    std::array<uint8_t, 4> dice{1, 2, 3, 4};
    uint8_t quan = 0, quanCount = 0;
    uint8_t gold = 0; // A
};
Bytes gameStart(Fam f, const Start& s);
Bytes startSend(const Bytes& tiles);
// LongYou's record adds the magic tile after the fixed 14-byte hand.
Bytes startOut(uint16_t current, std::array<uint8_t, 4> counts, const Bytes& hand, bool longYou = false,
               uint8_t magic = 0);
Bytes outCard(Fam f, uint16_t chair, uint8_t tile, uint8_t slot, uint8_t piaoCai = 0);
Bytes sendCard(uint16_t current, uint16_t replace, uint8_t tile, uint8_t count, uint8_t haidi = 0);
Bytes operateNotify(uint16_t resume, uint8_t mask, uint8_t tile, uint16_t tai);
// Z writes the weave's four tiles (the first the operation's tile) in place of the tile.
Bytes operateResult(Fam f, uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex,
                    uint8_t nextMask = 0, uint8_t showAnGang = 0, std::array<uint8_t, 4> tiles = {});
struct Hu {
    uint16_t provider = kNone;
    uint8_t tile = 0;
    uint16_t chiHuKind[4] = {};
    uint32_t flags[4] = {};
    Bytes hands[4];
};
Bytes huResult(Fam f, const Hu& h);

enum class End { ShengZhou, DadAr, RazevUrud, LongYou };
struct GameEndRecord {
    uint8_t taskFinish = 0, liuJu = 0;
    uint16_t provider = kNone;
    uint16_t chengBaoUser = kNone; // DadAr
    uint8_t tile = 0;
    uint8_t lianZhuang = 0, typeCount = 0, followed = 0;
    uint32_t flags[4] = {};
    uint8_t bankrupt[4] = {};
    Bytes hands[4];
    int32_t score[4] = {};
    int64_t cell = 1;
    int64_t gold[4] = {};
    uint8_t chengBao[4] = {};
    // ShengZhou: per seat total fan, self-draw, banker lose, player each, provide fan, others fan, the six
    // hu kinds and the out-magic undertake; the kongs.
    uint16_t totalFan[4] = {};
    uint16_t selfDraw[4] = {}, bankerLose[4] = {}, playerEach[4] = {}, provideFan[4] = {}, othersFan[4] = {};
    uint16_t huKind[4][6] = {};
    uint8_t lightGang[4] = {}, darkGang[4] = {}, lightGangFan = 0, darkGangFan = 0;
    uint32_t roundHu = 0;
    // The numbered items of the others (item n at [n - 1]); LongYou's list flag; RazevUrud's kongs.
    uint8_t items[4][20] = {};
    uint16_t huFlag[4] = {};
    uint8_t gangCount[4][2] = {};
};
Bytes gameEnd(End layout, const GameEndRecord& e);

Bytes trustee(uint16_t chair, bool on);
Bytes operateCancel(uint16_t chair, uint8_t tile, uint8_t ignore);
Bytes historyScore(std::array<int64_t, 4> kept, std::array<int64_t, 4> total);
Bytes leftCount(uint8_t n);
Bytes showAnGang(uint16_t chair);
Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, uint8_t playAni);
Bytes startBao(uint16_t chair);
Bytes baoResult(uint16_t chooser, uint16_t next, uint8_t choice, uint8_t result);
Bytes startSetMagic(uint16_t baoUser, uint8_t result);
Bytes setMagic(uint16_t chair, uint8_t tile);
Bytes followedCard(uint8_t tile);
Bytes siceData(uint8_t die);

// Scene records.
Bytes statusFree(bool showCell, bool showQuan);
struct Scene {
    uint8_t showCell = 1, showQuan = 0;
    uint16_t banker = 0, current = kNone, replace = kNone, baoUser = kNone;
    std::array<uint8_t, 4> dice{1, 2, 3, 4};
    uint8_t task = 255, gold = 0, magic = 0, open = 0, quan = 0, quanCount = 0;
    uint8_t sendDone = 1;
    std::array<uint8_t, 4> trustee{};
    Bytes own;           // the own hand (its count for the status records before play)
    uint8_t left = 0;
    std::array<Bytes, 4> flowers;
    uint8_t shengZhang = 0, haidi = 0, baoResult = 0;
    uint8_t actionCard = 0, actionMask = 0;
    uint16_t tai = 0, outUser = kNone;
    uint8_t outCard = 0;
    std::array<Bytes, 4> discards;
    uint8_t enjoinCode = 0, enjoinTile = 0;
    std::array<uint8_t, 4> counts{};
    struct Weave {
        uint8_t kind = 0, centre = 0, exposed = 1;
        uint16_t provider = 0;
        std::array<uint8_t, 4> tiles{};
    };
    std::array<std::vector<Weave>, 4> weaves;
    uint32_t elapsedMs = 0;
    std::array<uint8_t, 4> userBao{0xFF, 0xFF, 0xFF, 0xFF};
};
Bytes statusSice(Fam f, const Scene& s);
Bytes statusSend(Fam f, const Scene& s);
Bytes statusReplace(Fam f, const Scene& s);
Bytes statusPlay(Fam f, const Scene& s);
Bytes statusBao(const Scene& s);
Bytes statusMagic(const Scene& s);

} // namespace qmtest::mj3
