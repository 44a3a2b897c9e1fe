/*
 * Writes each server message field by field: the put helpers append to a byte vector, so a field's
 * offset is the sum of the widths put before it, and adding, moving or resizing a field shifts
 * everything after it. The trailing numbers in the builders are those offsets. There are no
 * alignment gaps. scriptedHand chains the builders into the ordered steps of one game, each paired
 * with its sub number.
 */
#include "tools/world/land_records.h"

#include <algorithm>

namespace qmtest::land {

void put8(Bytes& b, uint8_t v) { b.push_back(v); }
// Shifting instead of copying memory gives the low byte first whatever the host's byte order:
// 0x1234 goes out as 34 12.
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
// Writes exactly `field` bytes, so the offsets after it hold for a hand of any size: 3 cards in a
// field of 17 are followed by 14 zeros, and entries past the width are dropped.
void putCards(Bytes& b, const std::vector<uint8_t>& cards, size_t field) {
    for (size_t i = 0; i < field; ++i)
        b.push_back(i < cards.size() ? cards[i] : 0);
}
void putCards(Bytes& b, std::initializer_list<uint8_t> cards, size_t field) {
    putCards(b, std::vector<uint8_t>(cards), field);
}

Bytes gameConfig(int32_t baseScore, uint8_t outSeconds, uint8_t callSeconds, uint8_t resultSeconds,
                 uint8_t firstOutSeconds, uint8_t callMode, uint8_t startSeconds) {
    Bytes b;
    put32(b, static_cast<uint32_t>(baseScore)); // 0
    put8(b, outSeconds);                        // 4
    put8(b, callSeconds);                       // 5
    put8(b, resultSeconds);                     // 6
    put8(b, firstOutSeconds);                   // 7
    put8(b, 0);                                 // 8
    put8(b, callMode);                          // 9
    put8(b, startSeconds);                      // 10
    put16(b, 0);                                // padding to the 13 bytes the server sends
    return b;
}

Bytes gameStart(uint16_t current, const std::vector<uint8_t>& cards) {
    Bytes b;
    put16(b, 0);       // 0
    put16(b, current); // 2
    put16(b, 0);       // 4
    putCards(b, cards, 17);
    return b;
}

Bytes callScore(uint16_t current, uint16_t caller, uint8_t call) {
    Bytes b;
    put16(b, current);
    put16(b, caller);
    put8(b, 0);
    put8(b, call);
    return b;
}

Bytes bankerInfo(uint16_t banker, uint16_t current, uint8_t multiple, const std::vector<uint8_t>& bottom) {
    Bytes b;
    put16(b, banker);
    put16(b, current);
    put8(b, multiple);
    putCards(b, bottom, 3);
    return b;
}

// The card list goes in at its own length, not padded, so the record is 6 bytes plus the cards,
// and the count at offset 1 tells the reader where it ends.
Bytes outCard(uint8_t multiple, uint16_t current, uint16_t player, const std::vector<uint8_t>& cards) {
    Bytes b;
    put8(b, multiple);
    put8(b, static_cast<uint8_t>(cards.size()));
    put16(b, current);
    put16(b, player);
    b.insert(b.end(), cards.begin(), cards.end());
    return b;
}

Bytes passCard(bool turnOver, uint16_t current, uint16_t passer) {
    Bytes b;
    put8(b, turnOver ? 1 : 0);
    put16(b, current);
    put16(b, passer);
    return b;
}

Bytes gameConclude(const Conclude& c) {
    Bytes b;
    for (int32_t t : c.tickets)
        put32(b, static_cast<uint32_t>(t)); // 0
    put32(b, 0);                            // 12
    for (int64_t s : c.score)
        put64(b, static_cast<uint64_t>(s)); // 16
    put8(b, c.spring);                      // 40
    put8(b, c.antiSpring);                  // 41
    put8(b, c.bombs);                       // 42
    for (int i = 0; i < 3; ++i)
        put8(b, 0);      // 43
    put8(b, c.multiple); // 46
    for (const auto& left : c.left)
        put8(b, static_cast<uint8_t>(left.size())); // 47
    // The three hands are run together in chair order and only the counts at 47 separate them:
    // counts 0, 2, 1 mean two cards of chair 1, then one of chair 2. The field of 54 has room for
    // a whole deck.
    std::vector<uint8_t> all;
    for (const auto& left : c.left)
        all.insert(all.end(), left.begin(), left.end());
    putCards(b, all, 54); // 50
    put8(b, c.rockets);   // 104
    return b;
}

Bytes baseScore(int32_t score) {
    Bytes b;
    put32(b, static_cast<uint32_t>(score));
    return b;
}

Bytes trustee(uint16_t chair, bool on) {
    Bytes b;
    put16(b, chair);
    put8(b, on ? 1 : 0);
    return b;
}

Bytes cardRecord(const std::vector<uint8_t>& counts) {
    Bytes b;
    putCards(b, counts, 15);
    return b;
}

Bytes snagLand(bool snag, uint16_t decided, uint16_t current, uint8_t multiple, uint8_t snagCount) {
    Bytes b;
    put8(b, snag ? 1 : 0);
    put16(b, decided);
    put16(b, current);
    put8(b, multiple);
    put8(b, snagCount);
    return b;
}

Bytes taskInfo(const std::string& first, const std::string& second) {
    // Two zero-filled text fields of 32 bytes; copying at most 31 leaves a closing zero in each.
    Bytes b(64, 0);
    std::copy_n(first.begin(), std::min<size_t>(first.size(), 31), b.begin());
    std::copy_n(second.begin(), std::min<size_t>(second.size(), 31), b.begin() + 32);
    return b;
}

Bytes statusCall(uint16_t current, const uint8_t called[3], const std::vector<uint8_t>& hand,
                 const bool trustee[3], uint16_t secondsLeft) {
    Bytes b;
    put16(b, current); // 0
    put8(b, 0);        // 2
    for (int i = 0; i < 3; ++i)
        put8(b, called[i]); // 3
    putCards(b, hand, 17);  // 6
    // resize takes the total length, not the number of bytes to add: 6 + 17 = 23 are there, so 48
    // zeros follow and the flags land at 71.
    b.resize(71, 0);        // 23: 48 bytes not read
    for (int i = 0; i < 3; ++i)
        put8(b, trustee[i] ? 1 : 0); // 71
    put16(b, secondsLeft);           // 74
    put16(b, 0);                     // 76
    return b;
}

Bytes statusSnag(uint16_t current, const std::vector<uint8_t>& hand, const bool trustee[3],
                 uint16_t secondsLeft, uint8_t snagCount) {
    Bytes b;
    put16(b, current); // 0
    // The hand starts at 7 here, one byte later than in statusCall, so the flags and the seconds
    // sit one higher too.
    b.resize(7, 0);    // 2: 5 bytes
    putCards(b, hand, 17);
    b.resize(72, 0); // 24: 48 bytes
    for (int i = 0; i < 3; ++i)
        put8(b, trustee[i] ? 1 : 0); // 72
    put16(b, secondsLeft);           // 75
    put16(b, 0);                     // 77
    put8(b, snagCount);              // 79
    return b;
}

Bytes statusPlay(const PlayState& s) {
    Bytes b;
    put16(b, s.banker);                           // 0
    put16(b, s.current);                          // 2
    put8(b, s.multiple);                          // 4
    put16(b, s.turnWinner);                       // 5
    put8(b, static_cast<uint8_t>(s.turn.size())); // 7
    putCards(b, s.turn, 20);                      // 8
    putCards(b, s.bottom, 3);                     // 28
    putCards(b, s.hand, 20);                      // 31
    for (uint8_t c : s.counts)
        put8(b, c); // 51
    b.resize(102, 0);
    for (bool t : s.trustee)
        put8(b, t ? 1 : 0);  // 102
    put16(b, s.secondsLeft); // 105
    put16(b, 0);             // 107
    put8(b, s.snagCount);    // 109
    return b;
}

// `me` must be 0 to 2, as it indexes three-entry arrays. For me = 1, left is 2 and right is 0, the
// order in which play goes round.
ScriptedHand scriptedHand(uint16_t me) {
    const uint16_t left = static_cast<uint16_t>((me + 1) % 3), right = static_cast<uint16_t>((me + 2) % 3);
    ScriptedHand h;
    // 3 3 4 5 6 7 8 9 10 J Q K A A 2 2 and the small joker.
    h.hand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
              0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};
    h.bottom = {0x24, 0x25, 0x3A};
    Conclude end;
    // 60 is 2 x base score 10 x multiple 3, and each opponent loses half of it, so the three add
    // up to zero. Keep them in step with the 10 and the 3 in the steps below.
    end.score[me] = 60;
    end.score[left] = -30;
    end.score[right] = -30;
    end.multiple = 3;
    // The script jumps from the first round to the result, so these leftovers are set by hand, and
    // end.left[me] stays empty for the winner.
    end.left[left] = {0x17, 0x18};
    end.left[right] = {0x19};
    h.steps = {
        {99, gameConfig(10, 20, 15, 10, 30, 0, 1)},
        {100, gameStart(me, h.hand)},
        {101, callScore(kNone, me, 3)},
        {102, bankerInfo(me, me, 3, h.bottom)},
        {103, outCard(3, left, me, {0x03})},
        {103, outCard(3, right, left, {0x1B})},
        {104, passCard(false, me, right)},
        {105, gameConclude(end)},
    };
    return h;
}

} // namespace qmtest::land
