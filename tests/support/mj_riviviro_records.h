#pragma once
// RiviViro mahjong's own server records (main command 200 and its playing snapshot) as its game server
// writes them, byte by byte from the record tables; the records it shares with the template come from
// mahjong_records.h.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/mahjong_records.h"

namespace qmtest::mj {

// Sub 101 with the magic tile in byte 11.
Bytes ykGameStart(uint16_t banker, uint8_t magic);
// Sub 103: the current chair, its offer and tai count, the hand counts and the own hand.
Bytes ykStartOut(uint16_t current, uint8_t mask, uint8_t tai, std::array<uint8_t, 4> counts,
                 const std::vector<uint8_t>& ownHand);
// Sub 105.
Bytes ykSendCard(uint16_t current, uint8_t tile, uint8_t handCount, uint8_t mask, uint8_t tai);
// Sub 106 (5 bytes).
Bytes ykOperateNotify(uint16_t resume, uint8_t mask, uint8_t tile, uint8_t tai);
// Sub 107 (8 bytes): the template's result and the operating chair's next mask.
Bytes ykOperateResult(uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex,
                      uint8_t followMask);
// Sub 108 (83 bytes).
struct YKHu {
    uint16_t provider = kNone;
    uint8_t tile = 0;
    uint8_t tai[4] = {};
    uint32_t flags[4] = {};
    std::vector<uint8_t> hands[4];
};
Bytes ykHuResult(const YKHu& h);
// Sub 109 (206 bytes).
struct YKEnd {
    uint8_t taskDone = 0, endKind = 0;
    uint16_t winner = kNone, provider = kNone, contract = kNone;
    uint8_t tile = 0;
    uint8_t bankrupt[4] = {};
    bool detailShown[4] = {};
    uint8_t totalTai[4] = {};
    std::array<uint8_t, 16> items[4] = {};
    std::vector<uint8_t> hands[4];
    int32_t score[4] = {};
    int64_t baseScore = 0;
    int64_t gold[4] = {};
};
Bytes ykGameEnd(const YKEnd& e);
// The dice and deal snapshots with the magic tile in byte 9, and the playing snapshot (status 103, 409
// bytes; the Snapshot's flower, enjoin and enter-bao fields are not part of it).
Bytes ykStatusDice(const Snapshot& s, uint8_t magic);
Bytes ykStatusDeal(const Snapshot& s, uint8_t magic);
Bytes ykStatusPlay(const Snapshot& s, uint8_t magic, uint8_t chengBaoTip);

} // namespace qmtest::mj
