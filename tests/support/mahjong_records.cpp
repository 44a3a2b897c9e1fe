#include "tests/support/mahjong_records.h"

namespace qmtest::mj {

void put8(Bytes& b, uint8_t v) { b.push_back(v); }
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
// A fixed field of `field` bytes holding the tiles, zero-filled.
void putTiles(Bytes& b, const std::vector<uint8_t>& tiles, std::size_t field) {
    for (std::size_t i = 0; i < field; ++i)
        b.push_back(i < tiles.size() ? tiles[i] : 0);
}

Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime,
                 uint8_t operateTime, uint8_t testSwitch) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, 0);
    put8(b, readyTime);
    put8(b, resultTime);
    put8(b, discardTime);
    put8(b, operateTime);
    put8(b, 0);
    put8(b, testSwitch);
    put8(b, 0);
    return b;
}

Bytes gameStart(int64_t baseScore, bool twoThrows, uint16_t banker, uint8_t task, std::array<uint8_t, 4> dice,
                uint8_t roundWind, uint8_t roundWindCounter) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, twoThrows ? 1 : 0);
    put16(b, banker);
    put8(b, 0);
    put8(b, task);
    for (uint8_t d : dice)
        put8(b, d);
    put8(b, roundWind);
    put8(b, roundWindCounter);
    return b;
}

Bytes startSend(const std::vector<uint8_t>& tiles) {
    Bytes b;
    put8(b, static_cast<uint8_t>(tiles.size()));
    b.insert(b.end(), tiles.begin(), tiles.end());
    return b;
}

Bytes startOut(uint16_t current, std::array<uint8_t, 4> handCount, const std::vector<uint8_t>& ownHand,
               const std::array<std::vector<uint8_t>, 4>& flowers) {
    Bytes b;
    put16(b, current);
    for (uint8_t n : handCount)
        put8(b, n);
    putTiles(b, ownHand, 14);
    for (const auto& f : flowers)
        put8(b, static_cast<uint8_t>(f.size()));
    for (const auto& f : flowers)
        putTiles(b, f, 8);
    return b;
}

Bytes outCard(uint16_t chair, uint8_t tile, uint8_t slot) {
    Bytes b;
    put16(b, chair);
    put8(b, tile);
    put8(b, slot);
    put8(b, 0);
    return b;
}

Bytes sendCard(uint16_t current, uint16_t flowerChair, uint8_t tile, uint8_t handCount, bool ownTurnAnswer) {
    Bytes b;
    put16(b, current);
    put16(b, flowerChair);
    put8(b, tile);
    put8(b, handCount);
    put8(b, 0);
    put8(b, ownTurnAnswer ? 1 : 0);
    return b;
}

Bytes operateNotify(uint16_t resume, uint8_t mask, uint8_t tile, uint16_t tai) {
    Bytes b;
    put16(b, resume);
    put16(b, 0);
    put8(b, mask);
    put8(b, tile);
    put16(b, tai);
    return b;
}

Bytes operateResult(uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex) {
    Bytes b;
    put16(b, op);
    put16(b, provider);
    put8(b, code);
    put8(b, tile);
    put8(b, weaveIndex);
    return b;
}

Bytes huResult(const HuResult& h) {
    Bytes b;
    put16(b, h.provider);
    put8(b, h.tile);
    for (int i = 0; i < 4; ++i)
        put8(b, 0);
    for (int i = 0; i < 4; ++i)
        put16(b, 0);
    for (uint32_t f : h.flags)
        put32(b, f);
    for (const auto& hand : h.hands)
        put8(b, static_cast<uint8_t>(hand.size()));
    for (const auto& hand : h.hands)
        putTiles(b, hand, 14);
    return b;
}

Bytes gameEnd(const GameEnd& e) {
    Bytes b;
    put8(b, e.taskDone);
    put8(b, e.endKind);
    put16(b, e.provider);
    for (int i = 0; i < 4; ++i)
        put16(b, 0);
    put8(b, e.tile);
    for (int i = 0; i < 4; ++i)
        put8(b, 0);
    for (uint32_t f : e.flags)
        put32(b, f);
    for (int i = 0; i < 4; ++i)
        put8(b, 0);
    for (uint16_t tai : e.totalTai) {
        put16(b, tai);
        for (int i = 0; i < 55; ++i)
            put8(b, 0);
    }
    for (const auto& hand : e.hands)
        put8(b, static_cast<uint8_t>(hand.size()));
    for (const auto& hand : e.hands)
        putTiles(b, hand, 14);
    for (int32_t s : e.score)
        put32(b, static_cast<uint32_t>(s));
    put64(b, static_cast<uint64_t>(e.baseScore));
    for (int64_t g : e.gold)
        put64(b, static_cast<uint64_t>(g));
    put16(b, e.baoChair);
    for (int i = 0; i < 4; ++i)
        put32(b, 0);
    return b;
}

Bytes trustee(uint16_t chair, bool on) {
    Bytes b;
    put16(b, chair);
    put8(b, on ? 1 : 0);
    return b;
}

Bytes operateCancel(uint16_t chair, uint8_t tile, uint8_t flag) {
    Bytes b;
    put16(b, chair);
    put8(b, tile);
    put8(b, flag);
    return b;
}

Bytes historyScore(std::array<int64_t, 4> kept, std::array<int64_t, 4> shown) {
    Bytes b;
    for (int64_t v : kept)
        put64(b, static_cast<uint64_t>(v));
    for (int64_t v : shown)
        put64(b, static_cast<uint64_t>(v));
    return b;
}

Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, bool voice) {
    Bytes b;
    put16(b, chair);
    put8(b, flower);
    put8(b, replacement);
    put8(b, voice ? 1 : 0);
    return b;
}

Bytes statusFree(bool showBaseScore, bool showRoundWind) {
    return Bytes{static_cast<uint8_t>(showBaseScore), static_cast<uint8_t>(showRoundWind)};
}

Bytes statusDice(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, s.showRoundWind);
    put16(b, s.banker);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, s.task);
    put8(b, 0);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.acknowledged);
    for (uint8_t t : s.trustee)
        put8(b, t);
    return b;
}

Bytes statusDeal(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, s.showRoundWind);
    put16(b, s.banker);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, s.task);
    put8(b, 0);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.acknowledged);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 14);
    for (uint8_t t : s.trustee)
        put8(b, t);
    return b;
}

Bytes statusFlower(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, s.showRoundWind);
    put16(b, s.banker);
    put16(b, s.flowerChair);
    for (uint8_t d : s.dice)
        put8(b, d);
    put8(b, 0);
    put8(b, s.task);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.leftCount);
    put8(b, static_cast<uint8_t>(s.ownHand.size()));
    putTiles(b, s.ownHand, 14);
    for (const auto& f : s.flowers)
        put8(b, static_cast<uint8_t>(f.size()));
    for (const auto& f : s.flowers)
        putTiles(b, f, 8);
    return b;
}

Bytes statusPlay(const Snapshot& s) {
    Bytes b;
    put8(b, s.showBaseScore);
    put8(b, s.showRoundWind);
    for (uint8_t d : s.dice)
        put8(b, d);
    put16(b, s.banker);
    put16(b, s.current);
    put16(b, s.flowerChair);
    put8(b, 0);
    put8(b, s.task);
    put8(b, s.leftCount);
    put8(b, s.roundWind);
    put8(b, s.roundWindCounter);
    put8(b, s.enterBao);
    put8(b, s.ownTurnAnswer);
    put8(b, s.offerTile);
    put8(b, s.offerMask);
    put16(b, s.tai);
    put16(b, s.outChair);
    put8(b, s.outTile);
    for (const auto& d : s.discards)
        put8(b, static_cast<uint8_t>(d.size()));
    for (const auto& d : s.discards)
        putTiles(b, d, 64);
    put8(b, s.enjoinCode);
    put8(b, s.enjoinTile);
    for (uint8_t n : s.handCount)
        put8(b, n);
    putTiles(b, s.ownHand, 14);
    put8(b, 0);
    for (const auto& f : s.flowers)
        put8(b, static_cast<uint8_t>(f.size()));
    for (const auto& f : s.flowers)
        putTiles(b, f, 8);
    for (const auto& w : s.weaves)
        put8(b, static_cast<uint8_t>(w.size()));
    for (const auto& chair : s.weaves)
        for (std::size_t i = 0; i < 4; ++i) {
            const Snapshot::Weave w = i < chair.size() ? chair[i] : Snapshot::Weave{0, 0, 0, 0};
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

} // namespace qmtest::mj
