/*
 * Builds ZidAzo's server records for tests by appending fields in order, so the order of the put
 * calls is the layout and a call added or dropped shifts all that follows. Records close to the
 * shared template's are built by the qmtest::mj functions and then extended or patched at a few
 * bytes. The rest are written here in full, with zeros appended for fields the tests do not set.
 */
#include "tests/support/mj_zidazo_records.h"

namespace qmtest::mj_zidazo {
namespace {

void put8(Bytes& b, uint8_t v) { b.push_back(v); }
void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    // Lowest byte first: 0x01020304 is appended as 04 03 02 01. put64 does the same with eight
    // bytes.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(Bytes& b, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Appends exactly field bytes, cutting a long list and padding a short one with zeros, so the
// fields behind it keep their offsets.
void putTiles(Bytes& b, const std::vector<uint8_t>& tiles, std::size_t field) {
    for (std::size_t i = 0; i < field; ++i)
        b.push_back(i < tiles.size() ? tiles[i] : 0);
}
// Works on its own copy and overwrites one byte. A record too short to hold it is first lengthened
// with zeros.
Bytes withByte(Bytes b, std::size_t at, uint8_t v) {
    if (b.size() <= at) b.resize(at + 1, 0);
    b[at] = v;
    return b;
}

} // namespace

Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime, uint8_t operateTime,
                 std::array<uint8_t, 3> rules) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    // The zero at 8 and the two after the times hold places; without them the rules would not
    // start at 15.
    put8(b, 0);
    put8(b, readyTime);
    put8(b, resultTime);
    put8(b, discardTime);
    put8(b, operateTime);
    put8(b, 0);
    put8(b, 0);
    for (uint8_t r : rules)
        put8(b, r);
    return b;
}

Bytes gameStart(int64_t baseScore, uint16_t banker, uint8_t magic, uint8_t task, std::array<uint8_t, 4> dice) {
    Bytes b;
    put64(b, static_cast<uint64_t>(baseScore));
    put8(b, 1); // the template's two-throw flag, which ZidAzo leaves unread
    put16(b, banker);
    put8(b, magic);
    put8(b, task);
    for (uint8_t d : dice)
        put8(b, d);
    put8(b, 2);
    put8(b, 3);
    return b;
}

Bytes sendCard(uint16_t current, uint16_t flowerChair, uint8_t tile, uint8_t handCount, bool ownTurnAnswer,
               uint8_t flowerVoice) {
    // The voice is appended, so it is byte 8 only as long as the shared record is 8 bytes long.
    Bytes b = qmtest::mj::sendCard(current, flowerChair, tile, handCount, ownTurnAnswer);
    put8(b, flowerVoice);
    return b;
}

Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, uint8_t flowerVoice) {
    Bytes b;
    put16(b, chair);
    put8(b, flower);
    put8(b, replacement);
    put8(b, flowerVoice);
    return b;
}

Bytes huResult(const qmtest::mj::HuResult& h, std::array<uint16_t, 4> multiples) {
    Bytes b = qmtest::mj::huResult(h);
    for (int c = 0; c < 4; ++c) {
        // Overwrites the words in place, low byte first; chair 3 takes bytes 13 and 14. The index
        // is unchecked, so the shared record must have at least 15 bytes.
        b[7 + 2 * c] = static_cast<uint8_t>(multiples[c]);
        b[8 + 2 * c] = static_cast<uint8_t>(multiples[c] >> 8);
    }
    return b;
}

Bytes startLucky(uint8_t left, uint8_t count, uint8_t tile0, uint8_t tile1) { return {left, count, tile0, tile1}; }

Bytes gameEnd(const GameEnd& e) {
    Bytes b;
    put8(b, e.taskDone);
    put8(b, e.endKind);
    put16(b, e.provider);
    put16(b, e.chengbao);
    put8(b, e.tile);
    // Bytes 7 to 10 stay zero and put huKind at 11.
    for (int i = 0; i < 4; ++i)
        put8(b, 0);
    for (uint32_t k : e.huKind)
        put32(b, k);
    for (uint8_t k : e.bankrupt)
        put8(b, k);
    for (uint8_t k : e.luckyHu)
        put8(b, k);
    // A block of 15 bytes a chair: two words, three zeros and eight items. The four blocks run
    // from 35 to 94, with the hand counts right behind.
    for (int c = 0; c < 4; ++c) {
        put16(b, e.tai[c]);
        put16(b, e.second[c]);
        for (int i = 0; i < 3; ++i)
            put8(b, 0);
        for (uint8_t v : e.taiItems[c])
            put8(b, v);
    }
    // All four counts come before the first hand, so the two loops cannot be merged.
    for (const auto& h : e.hands)
        put8(b, static_cast<uint8_t>(h.size()));
    for (const auto& h : e.hands)
        putTiles(b, h, 14);
    for (int32_t s : e.score)
        put32(b, static_cast<uint32_t>(s));
    put64(b, static_cast<uint64_t>(e.baseScore));
    for (int64_t g : e.gold)
        put64(b, static_cast<uint64_t>(g));
    return b;
}

// The shared snapshot supplies the whole record and only the magic tile's byte is replaced; its
// offset differs from one status to the next.
Bytes statusDice(const qmtest::mj::Snapshot& s, uint8_t magic) { return withByte(qmtest::mj::statusDice(s), 9, magic); }
Bytes statusDeal(const qmtest::mj::Snapshot& s, uint8_t magic) { return withByte(qmtest::mj::statusDeal(s), 9, magic); }
Bytes statusFlower(const qmtest::mj::Snapshot& s, uint8_t magic) {
    return withByte(qmtest::mj::statusFlower(s), 10, magic);
}
Bytes statusPlay(const qmtest::mj::Snapshot& s, uint8_t magic) { return withByte(qmtest::mj::statusPlay(s), 12, magic); }

Bytes statusLucky(const StatusLucky& s) {
    Bytes b;
    put8(b, s.showBaseScore ? 1 : 0);
    put8(b, 0);
    for (uint8_t d : s.dice)
        put8(b, d);
    put16(b, s.banker);
    put8(b, s.magic);
    put8(b, s.task);
    put8(b, s.left);
    for (uint8_t t : s.trustee)
        put8(b, t);
    for (uint32_t k : s.huKind)
        put32(b, k);
    put16(b, s.outChair);
    put8(b, s.outTile);
    for (const auto& d : s.discards)
        put8(b, static_cast<uint8_t>(d.size()));
    for (const auto& d : s.discards)
        putTiles(b, d, 64);
    for (const auto& h : s.hands)
        put8(b, static_cast<uint8_t>(h.size()));
    for (const auto& h : s.hands)
        putTiles(b, h, 14);
    // These 36 zeros fill bytes 354 to 389, so the weave counts start at 390.
    for (int i = 0; i < 36; ++i)
        put8(b, 0);
    for (const auto& w : s.weaves)
        put8(b, static_cast<uint8_t>(w.size()));
    for (const auto& chair : s.weaves)
        for (std::size_t j = 0; j < 4; ++j) {
            // Missing weaves are written as zeros, provider included, so each chair takes 4 * 6 =
            // 24 bytes and the lucky fields start at 394 + 96 = 490.
            const qmtest::mj::Snapshot::Weave w = j < chair.size() ? chair[j] : qmtest::mj::Snapshot::Weave{0, 0, 0, 0};
            put8(b, w.kind);
            put8(b, w.centre);
            put8(b, w.exposed);
            put8(b, 0);
            put16(b, w.provider);
        }
    put8(b, s.luckyOver);
    put8(b, s.luckyCount);
    put8(b, s.lucky[0]);
    put8(b, s.lucky[1]);
    return b;
}

} // namespace qmtest::mj_zidazo
