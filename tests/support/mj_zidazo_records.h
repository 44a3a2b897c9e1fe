#pragma once
// ZidAzo mahjong's own server records (main 200 and its snapshots) as its game server writes them, byte
// by byte from the record tables, apart from the client's decoders. Records ZidAzo shares with the
// template come from tests/support/mahjong_records.h.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/mahjong_records.h"

namespace qmtest::mj_zidazo {

using Bytes = std::vector<uint8_t>;
constexpr uint16_t kNone = 0xFFFF;

// Sub 100, 18 bytes: the template's times and the three rule bytes 15 to 17.
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime, uint8_t operateTime,
                 std::array<uint8_t, 3> rules);
// Sub 101: byte 11 names the magic tile.
Bytes gameStart(int64_t baseScore, uint16_t banker, uint8_t magic, uint8_t task, std::array<uint8_t, 4> dice);
// Sub 105, 9 bytes: byte 8 is the flower-voice kind.
Bytes sendCard(uint16_t current, uint16_t flowerChair, uint8_t tile, uint8_t handCount, bool ownTurnAnswer,
               uint8_t flowerVoice);
// Sub 120: byte 4 is the flower-voice kind.
Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, uint8_t flowerVoice);
// Sub 108 with the multiples (the words at 7 + 2 x chair).
Bytes huResult(const qmtest::mj::HuResult& h, std::array<uint16_t, 4> multiples);
// Sub 121, 4 bytes.
Bytes startLucky(uint8_t left, uint8_t count, uint8_t tile0, uint8_t tile1);

// Sub 109, 211 bytes.
struct GameEnd {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t provider = kNone, chengbao = kNone;
    uint8_t tile = 0;
    uint32_t huKind[4] = {};
    uint8_t bankrupt[4] = {};
    uint8_t luckyHu[4] = {};
    uint16_t tai[4] = {}, second[4] = {};
    std::array<std::array<uint8_t, 8>, 4> taiItems{};
    std::vector<uint8_t> hands[4];
    int32_t score[4] = {};
    int64_t baseScore = 0;
    int64_t gold[4] = {};
};
Bytes gameEnd(const GameEnd& e);

// Snapshots 101 to 104: the template's with the magic tile at its byte (9, 9, 10 and 12).
Bytes statusDice(const qmtest::mj::Snapshot& s, uint8_t magic);
Bytes statusDeal(const qmtest::mj::Snapshot& s, uint8_t magic);
Bytes statusFlower(const qmtest::mj::Snapshot& s, uint8_t magic);
Bytes statusPlay(const qmtest::mj::Snapshot& s, uint8_t magic);

// Status 105, 494 bytes.
struct StatusLucky {
    bool showBaseScore = false;
    std::array<uint8_t, 4> dice{};
    uint16_t banker = 0;
    uint8_t magic = 0, task = 255, left = 0;
    std::array<uint8_t, 4> trustee{};
    uint32_t huKind[4] = {};
    uint16_t outChair = kNone;
    uint8_t outTile = 0;
    std::array<std::vector<uint8_t>, 4> discards;
    std::array<std::vector<uint8_t>, 4> hands;
    std::array<std::vector<qmtest::mj::Snapshot::Weave>, 4> weaves;
    uint8_t luckyOver = 0, luckyCount = 0;
    uint8_t lucky[2] = {};
};
Bytes statusLucky(const StatusLucky& s);

} // namespace qmtest::mj_zidazo
