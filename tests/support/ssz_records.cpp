/*
 * Serialises the thirteen-card game's records by appending fields in wire order, low byte first
 * and without padding. A field's offset is therefore the sum of the widths before it, and
 * inserting, dropping or resizing one moves all that follow. The trailing numbers give the offset
 * at which a field or array starts. Each builder returns its own buffer and keeps no state.
 */
#include "tests/support/ssz_records.h"

namespace qmtest::ssz {
namespace {

// The template argument sets the width on the wire, so callers name it explicitly. Widening to 64
// bits keeps the sign: an int32_t of -1 gives four bytes of FF.
template <class T> void put(Bytes& b, T v) {
    for (size_t i = 0; i < sizeof(T); ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
}

void putRange(Bytes& b, const uint8_t* p, size_t n) { b.insert(b.end(), p, p + n); }

} // namespace

Bytes dealCard(int64_t cell, uint16_t firstChair, const Hand& cards, std::array<uint8_t, 4> play,
               uint32_t players, bool special) {
    Bytes b;
    put<int64_t>(b, cell);            // 0
    put<uint16_t>(b, firstChair);     // 8
    putRange(b, cards.data(), 13);    // 10
    putRange(b, play.data(), 4);      // 23
    put<uint32_t>(b, players);        // 27
    put<uint8_t>(b, special ? 1 : 0); // 31
    return b;
}

// The duns come before the chair here, while baipaiFinish puts the chair first. The special cards
// are written even when the flag is 0, so the record is always 29 bytes.
Bytes showCard(uint16_t chair, const Hand& duns, bool special, const Hand& specialCards) {
    Bytes b;
    putRange(b, duns.data(), 13);
    put<uint16_t>(b, chair);
    put<uint8_t>(b, special ? 1 : 0);
    putRange(b, specialCards.data(), 13);
    return b;
}

Bytes trustee(bool on, uint32_t chair) {
    Bytes b;
    put<uint8_t>(b, on ? 1 : 0);
    put<uint32_t>(b, chair);
    return b;
}

Bytes baipaiFinish(uint16_t chair, const Hand& duns) {
    Bytes b;
    put<uint16_t>(b, chair);
    putRange(b, duns.data(), 13);
    return b;
}

Bytes config(uint32_t baipaiSeconds, uint32_t readySeconds, uint8_t specialRule, uint8_t straightRule,
             uint8_t compareMode) {
    Bytes b;
    put<uint32_t>(b, baipaiSeconds);
    put<uint32_t>(b, readySeconds);
    put<uint8_t>(b, specialRule);
    put<uint8_t>(b, straightRule);
    put<uint8_t>(b, compareMode);
    return b;
}

// Each entry takes 33 bytes: the type, then 32 for the name. Short names are padded with zeros;
// one of 32 bytes or more has no terminator.
Bytes cardTypeNames(const std::vector<std::pair<uint8_t, std::string>>& names) {
    Bytes b;
    for (const auto& [type, name] : names) {
        b.push_back(type);
        for (size_t i = 0; i < 32; ++i)
            b.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    }
    return b;
}

Bytes totalScore(std::array<int64_t, 4> totals) {
    Bytes b;
    for (int64_t t : totals)
        put<int64_t>(b, t);
    return b;
}

Bytes compareCard(const Compare& c) {
    Bytes b;
    for (int64_t s : c.gameScore)
        put<int64_t>(b, s);    // 0
    // Eight zero bytes fill offsets 32 to 39, which puts dunScore at 40.
    b.resize(b.size() + 8, 0); // 32
    for (const auto& chair : c.dunScore)
        for (int32_t s : chair)
            put<int32_t>(b, s); // 40
    // All six slots are written whatever the number of shots, which keeps the later offsets fixed.
    // With two shots, slots 2 to 5 are zero.
    for (size_t i = 0; i < 6; ++i) {
        const Shot s = i < c.shots.size() ? c.shots[i] : Shot{};
        put<uint32_t>(b, s.shooter); // 88
        put<uint32_t>(b, s.target);
    }
    for (size_t i = 0; i < 6; ++i) {
        const Shot s = i < c.shots.size() ? c.shots[i] : Shot{};
        put<int32_t>(b, s.shooterScore); // 136
        put<int32_t>(b, s.targetScore);
    }
    // A count that is not negative is written as given, so it may disagree with the shots: two
    // shots with shotCount 5 still say 5.
    put<uint8_t>(
        b, static_cast<uint8_t>(c.shotCount >= 0 ? c.shotCount : static_cast<int>(c.shots.size()))); // 184
    for (int32_t s : c.allShotScore)
        put<int32_t>(b, s);               // 185
    put<uint16_t>(b, c.allShooter);       // 201
    putRange(b, c.specialType.data(), 4); // 203
    for (int64_t s : c.friendScore)
        put<int64_t>(b, s);                  // 207
    put<uint8_t>(b, c.shooterShots ? 1 : 0); // 239
    return b;
}

Bytes statusPlay(const StatusPlay& s) {
    Bytes b;
    put<int64_t>(b, s.cell);        // 0
    put<uint32_t>(b, s.baipaiLeft); // 8
    putRange(b, s.play.data(), 4);  // 12
    putRange(b, s.own.data(), 13);  // 16
    for (const Hand& h : s.chairCards)
        putRange(b, h.data(), 13);        // 29
    putRange(b, s.finished.data(), 4);    // 81
    putRange(b, s.special.data(), 4);     // 85
    // A chair takes 15 bytes: the front three cards, two zeros, then the ten others. Four chairs
    // fill 60 bytes, from 89 to 148.
    for (const Hand& h : s.arrangement) { // 89
        putRange(b, h.data(), 3);
        b.push_back(0);
        b.push_back(0);
        putRange(b, h.data() + 3, 10);
    }
    for (int64_t v : s.roundScore)
        put<int64_t>(b, v); // 149
    for (int64_t v : s.friendTotal)
        put<int64_t>(b, v);                 // 181
    put<uint8_t>(b, s.haveSpecial ? 1 : 0); // 213
    return b;
}

} // namespace qmtest::ssz
