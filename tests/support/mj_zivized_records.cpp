/*
 * Builds game records as raw bytes. Each public function starts from an empty vector and appends
 * its fields in order through the put helpers, so a field's offset is the sum of the widths
 * written before it, and adding, dropping or moving one line shifts all that follows. Numbers go
 * out low byte first, and tile lists fill slots of a fixed width. No state is kept between calls;
 * statusDeal alone builds on another record, the one statusDice returns.
 */
#include "tests/support/mj_zivized_records.h"

namespace qmtest::mj_zivized {
namespace {

void put8(Bytes& b, uint8_t v) { b.push_back(v); }
// Low byte first, whatever the host's own order: 0x1234 goes out as 34 12.
void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(Bytes& b, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Writes exactly field bytes: a short list is padded with 0 and a long one is cut. Count bytes are
// written apart from this and are not capped, so a list has to fit its field for count and tiles
// to agree.
void putTiles(Bytes& b, const Tiles& tiles, std::size_t field) {
    for (std::size_t i = 0; i < field; ++i)
        b.push_back(i < tiles.size() ? tiles[i] : 0);
}
// All four counts come before the first slot, hence two loops. The block is 4 + 4 * 20 = 84 bytes
// however few flowers there are.
void putFlowers(Bytes& b, const std::array<Tiles, 4>& flowers) {
    for (const auto& f : flowers)
        put8(b, static_cast<uint8_t>(f.size()));
    for (const auto& f : flowers)
        putTiles(b, f, 20);
}

} // namespace

Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime, uint8_t operateTime) {
    Bytes b;
    // The cast keeps the two's complement bits, so -1 goes out as eight FF bytes.
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, 0);
    put8(b, readyTime);
    put8(b, resultTime);
    put8(b, discardTime);
    put8(b, operateTime);
    put8(b, 0);
    return b;
}

Bytes gameStart(int64_t baseScore, bool twoThrows, uint16_t banker, uint8_t opened, uint8_t task,
                std::array<uint8_t, 4> dice) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, twoThrows ? 1 : 0);
    put16(b, banker);
    put8(b, opened);
    put8(b, task);
    for (uint8_t d : dice)
        put8(b, d);
    put8(b, 3);
    put8(b, 1);
    return b;
}

// 2 bytes of chair, 4 counts, 17 tiles and 84 bytes of flowers make 107. handCount is written as
// given and is not compared with ownHand.
Bytes startOut(uint16_t current, std::array<uint8_t, 4> handCount, const Tiles& ownHand,
               const std::array<Tiles, 4>& flowers) {
    Bytes b;
    put16(b, current);
    for (uint8_t n : handCount)
        put8(b, n);
    putTiles(b, ownHand, 17);
    putFlowers(b, flowers);
    return b;
}

// 2 + 1 + 8 + 16 + 4 + 68 = 99 bytes; the hands take 68 even when all are empty.
Bytes huResult(const HuResult& h) {
    Bytes b;
    put16(b, h.provider);
    put8(b, h.tile);
    for (uint16_t n : h.huCount)
        put16(b, n);
    for (uint32_t f : h.flags)
        put32(b, f);
    for (const auto& hand : h.hands)
        put8(b, static_cast<uint8_t>(hand.size()));
    for (const auto& hand : h.hands)
        putTiles(b, hand, 17);
    return b;
}

// 31 bytes up to the end of bankrupt, 4 * 49 of scores, 72 of hands, 16 of friendScore, then 8 and
// 32 for baseScore and gold: 355.
Bytes gameEnd(const GameEnd& e) {
    Bytes b;
    put8(b, e.longDelay);
    put8(b, e.endKind);
    put16(b, e.provider);
    put16(b, e.chengbao);
    put8(b, e.tile);
    for (int i = 0; i < 4; ++i)
        put8(b, 0);
    for (uint32_t f : e.flags)
        put32(b, f);
    for (uint8_t k : e.bankrupt)
        put8(b, k);
    // One score is 2 + 2 + 20 + 1 + 24 = 49 bytes; the zero byte parts the 16-bit items from the
    // 8-bit ones.
    for (const Score& s : e.score) {
        put16(b, s.hu);
        put16(b, s.second);
        for (uint16_t v : s.huItems)
            put16(b, v);
        put8(b, 0);
        for (uint8_t v : s.taiItems)
            put8(b, v);
    }
    for (const auto& h : e.hands)
        put8(b, static_cast<uint8_t>(h.size()));
    for (const auto& h : e.hands)
        putTiles(b, h, 17);
    for (int32_t s : e.friendScore)
        put32(b, static_cast<uint32_t>(s));
    put64(b, static_cast<uint64_t>(e.baseScore));
    for (int64_t g : e.gold)
        put64(b, static_cast<uint64_t>(g));
    return b;
}

Bytes statusDice(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore ? 1 : 0);
    put8(b, 1);
    put16(b, s.banker);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, s.task);
    put8(b, s.opened);
    put8(b, 2);
    put8(b, 1);
    put8(b, s.acknowledged ? 1 : 0);
    for (uint8_t t : s.trustee)
        put8(b, t);
    return b;
}

Bytes statusDeal(const Snapshot& s) {
    Bytes b = statusDice(s);
    // statusDice gives 17 bytes, the last four being trustee. Cutting at 13 lets the hand take
    // their place, and they are written again after it, 35 bytes in all. If the fields ahead of
    // trustee change in width, this 13 has to follow.
    b.resize(13);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 17);
    for (uint8_t t : s.trustee)
        put8(b, t);
    return b;
}

// 117 bytes. Here opened goes before task, the reverse of statusDice, so the two heads can't be
// shared.
Bytes statusFlower(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore ? 1 : 0);
    put8(b, 1);
    put16(b, s.banker);
    put16(b, s.flowerChair);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, s.opened);
    put8(b, s.task);
    put8(b, 2);
    put8(b, 1);
    put8(b, s.leftCount);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 17);
    putFlowers(b, s.flowers);
    return b;
}

Bytes statusPlay(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore ? 1 : 0);
    put8(b, 1);
    for (uint8_t d : s.dice)
        put8(b, d);
    put16(b, s.banker);
    put16(b, s.current);
    put16(b, s.flowerChair);
    put8(b, s.opened);
    put8(b, s.task);
    put8(b, s.leftCount);
    put8(b, 2);
    put8(b, 1);
    put8(b, s.shengzhang ? 1 : 0);
    put8(b, s.ownTurnAnswer ? 1 : 0);
    put8(b, s.offerTile);
    put8(b, s.offerMask);
    put16(b, s.offerThird);
    put16(b, s.outChair);
    put8(b, s.outTile);
    for (const auto& d : s.discards)
        put8(b, static_cast<uint8_t>(d.size()));
    for (const auto& d : s.discards)
        putTiles(b, d, 64);
    for (uint8_t n : s.handCount)
        put8(b, n);
    putTiles(b, s.ownHand, 17);
    put8(b, 0);
    putFlowers(b, s.flowers);
    for (const auto& w : s.weaves)
        put8(b, static_cast<uint8_t>(w.size()));
    // Each chair takes five slots of 6 bytes, 120 for the table. Missing weaves are written as
    // zeros and those past the fifth are left out, though the count above is the full size.
    for (const auto& chair : s.weaves)
        for (std::size_t j = 0; j < 5; ++j) {
            const qmtest::mj::Snapshot::Weave w = j < chair.size() ? chair[j] : qmtest::mj::Snapshot::Weave{0, 0, 0, 0};
            put8(b, w.kind);
            put8(b, w.centre);
            put8(b, w.exposed);
            put8(b, 0);
            put16(b, w.provider);
        }
    put32(b, s.elapsedMs);
    for (uint8_t t : s.trustee)
        put8(b, t);
    return b;
}

} // namespace qmtest::mj_zivized
