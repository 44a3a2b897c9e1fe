#pragma once
// The first mahjong group's server records (main command 200 and the table snapshots) as the game
// servers of the six games write them, byte by byte from their record tables and with no use of the
// client's decoders: a wrong offset on either side shows as a failing test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::mjf {
using std::size_t;

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kNone = 0xFFFF;

enum class Game { QuZhou, RediZovu, DuQiao, RerUdo, LiShui, PingYang };
inline constexpr Game kGames[] = {Game::QuZhou, Game::RediZovu, Game::DuQiao,
                                  Game::RerUdo, Game::LiShui,   Game::PingYang};
const char* nameOf(Game g);
uint16_t kindOf(Game g);
uint8_t handOf(Game g); // 14, PingYang 17

// Sub 100.
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime, uint8_t operateTime,
                 uint8_t testSwitch, uint8_t ruleMode = 0);
// Sub 101. RerUdo throws once; DuQiao has no magic tile or round wind; PingYang has a second magic tile.
struct Start {
    int64_t baseScore = 1;
    bool twoThrows = false;
    uint16_t banker = 0;
    uint8_t magic = 255, magic2 = 255, task = 255;
    std::array<uint8_t, 4> dice{1, 2, 3, 4};
    uint8_t roundWind = 0, roundWindCounter = 0;
};
Bytes gameStart(Game g, const Start& s);
// Sub 102.
Bytes startSend(const std::vector<uint8_t>& tiles);
// Sub 103.
struct StartOut {
    uint16_t current = 0;
    uint8_t mask = 0; // RerUdo's offer to the banker
    uint16_t tai = 0;
    std::array<uint8_t, 4> counts{};
    std::vector<uint8_t> own;
    std::array<std::vector<uint8_t>, 4> flowers; // DuQiao, PingYang
};
Bytes startOut(Game g, const StartOut& s);
// The start of play as dealt to `chairs` players: the banker is current with one tile more than the
// others, `own` the own hand.
StartOut dealtStartOut(Game g, uint16_t banker, const std::vector<uint8_t>& own, uint16_t chairs = 4);
// Sub 104.
Bytes outCard(Game g, uint16_t chair, uint8_t tile, uint8_t slot, bool piaoCai = false);
// Sub 105. RerUdo has no flower chair and offers the drawer's operations.
struct Draw {
    uint16_t current = 0, flowerChair = kNone;
    uint8_t tile = 0, count = 0, mask = 0, haidi = 0;
    uint16_t tai = 0;
};
Bytes sendCard(Game g, const Draw& d);
// Sub 106. RerUdo carries no current chair.
Bytes operateNotify(Game g, uint16_t current, uint8_t mask, uint8_t tile, uint16_t tai);
// Sub 107. RediZovu adds the follow-up mask and the concealed-gang display state.
Bytes operateResult(Game g, uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex,
                    uint8_t followMask = 0, uint8_t anGangState = 0);
// Sub 108.
struct Hu {
    uint16_t provider = kNone;
    uint8_t tile = 0;
    std::array<uint32_t, 4> flags{};
    std::array<std::vector<uint8_t>, 4> hands;
    // What the win voices read: the tai (DuQiao's score) of every game but RerUdo, RediZovu's piao-cai
    // and gang-qiao counts, DuQiao's kind byte and RerUdo's chong count.
    std::array<uint16_t, 4> tai{};
    uint8_t piaoCai = 0, gangQiao = 0;
    std::array<uint8_t, 4> huKind{}, chong{};
};
Bytes huResult(Game g, const Hu& h);
// Sub 109.
struct End {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t provider = kNone, chengbao = kNone;
    uint8_t tile = 0;
    std::array<uint32_t, 4> flags{};
    std::array<uint16_t, 4> total{};
    std::array<std::vector<uint8_t>, 4> hands;
    std::array<int64_t, 4> score{};
    int64_t baseScore = 1;
    // LiShui's detail block: the VIP level and the kind of win (one bit).
    std::array<uint8_t, 4> vip{};
    std::array<uint32_t, 4> huType{};
    uint8_t followed = 0; // LiShui's followed tile
};
Bytes gameEnd(Game g, const End& e);
// Sub 114, 116, 117, 118, 120.
Bytes trustee(uint16_t chair, bool on);
Bytes operateCancel(uint16_t chair, uint8_t tile, uint8_t flag);
Bytes historyScore(std::array<int64_t, 4> kept, std::array<int64_t, 4> shown);
Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, bool flag);
// RediZovu's sub 122 and LiShui's sub 121: the tile followed by every player (0 none).
Bytes followedCard(uint8_t tile);

// RerUdo's sub 119: the announcing chair, the wall after the lucky tiles, the tiles.
Bytes startLucky(uint16_t voiceChair, uint8_t left, const std::vector<uint8_t>& tiles);

// The record size of a server sub in a game (0: the sub has no fixed record there).
size_t recordSize(Game g, uint16_t sub);

// Snapshots (main 100 sub 101), by status; each game writes the fields its record has.
Bytes statusFree(Game g, bool showBaseScore, bool showRoundWind);
struct Snap {
    bool showBase = true, showWind = true;
    uint16_t banker = 0;
    std::array<uint8_t, 4> dice{1, 2, 3, 4};
    uint8_t task = 255, magic = 255, magic2 = 255, wind = 1, counter = 2;
    bool done = false;                  // dice or deal acknowledged
    std::array<uint8_t, 4> trustee{};
    std::vector<uint8_t> own;           // the own hand
    uint16_t flowerUser = kNone;
    uint8_t left = 0;
    std::array<std::vector<uint8_t>, 4> flowers;
    // PingYang's flower phase: the chair deciding on concealed gangs and its choices (up to five).
    uint16_t anGangChair = kNone;
    std::vector<uint8_t> anGang;
    // Play.
    uint16_t current = kNone;
    uint8_t marker = 0, offerCard = 0, offerMask = 0;
    uint16_t offerTai = 0;
    uint16_t outUser = kNone;
    uint8_t outCard = 0;
    std::array<std::vector<uint8_t>, 4> discards;
    std::array<uint8_t, 4> counts{};
    struct Weave {
        uint8_t kind = 0, centre = 0, exposed = 1;
        uint16_t provider = 0;
    };
    std::array<std::vector<Weave>, 4> weaves;
    uint32_t elapsedMs = 0;
    uint8_t followed = 0;
    // RerUdo's hand result.
    std::array<uint32_t, 4> huFlags{};
    uint16_t provider = kNone;
    uint8_t huCard = 0;
    std::array<std::vector<uint8_t>, 4> hands;
};
Bytes statusDice(Game g, const Snap& s);
Bytes statusDeal(Game g, const Snap& s);
Bytes statusFlower(Game g, const Snap& s); // not RerUdo
Bytes statusPlay(Game g, const Snap& s);
Bytes statusResult(const Snap& s);         // RerUdo, status 104

} // namespace qmtest::mjf
