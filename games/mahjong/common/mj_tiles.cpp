/*
 * Converts tile bytes to index slots and back, and builds hand counts, removal, weave listing,
 * seen-tile records and random draws around that. The single-tile conversions are the base:
 * functions that change a count go through them to find the slot. They check validity first,
 * because the conversion alone lets some bytes through that are no tile. Nothing is kept between
 * calls except the state of the shared random source, so the results otherwise depend only on the
 * arguments.
 */
#include "games/mahjong/common/mj_tiles.h"

#include "engine/random.h"

namespace mahjong::tiles {

namespace {

uint8_t Suit(uint8_t card) { return static_cast<uint8_t>(card >> 4); }
uint8_t Value(uint8_t card) { return static_cast<uint8_t>(card & 0x0F); }

// The index is a signed int because callers pass neighbours of a tile, which can fall below zero:
// two under index 0 is -2. In a record of 34 slots the flowers, from index 34 on, are dropped by
// the same test.
void AddAt(uint8_t record[], uint8_t slots, int index, uint8_t amount) {
    if (index < 0 || index >= slots) return;
    record[index] = static_cast<uint8_t>(record[index] + amount);
}

} // namespace

// A byte carrying kTileMark is refused, since 0x81 reads as suit 8; strip the mark before asking.
bool IsValidCard(uint8_t card) {
    const uint8_t suit = Suit(card), value = Value(card);
    if (suit <= 2) return value >= 1 && value <= 9;
    if (suit == 3) return value >= 1 && value <= 7;
    if (suit == 4) return value >= 1 && value <= 8;
    return false;
}

bool IsFlower(uint8_t card) { return card >= 0x41 && card <= 0x48; }

uint8_t SwitchToCardIndex(uint8_t card) {
    if (card == 0) return kNoIndex;
    const uint8_t suit = Suit(card), value = Value(card);
    int index = -1;
    // 0x37 gives 3 * 9 + 7 - 1 = 33, the last honour slot, and the flowers continue from there:
    // 0x41 gives 1 + 33 = 34.
    if (suit <= 3)
        index = suit * 9 + value - 1;
    else if (suit == 4)
        index = value + 33;
    // 0x49 would give 42, one past the count array, and a suit above 4 still has the initial -1;
    // both become kNoIndex.
    if (index < 0 || index >= kMaxIndex) return kNoIndex;
    return static_cast<uint8_t>(index);
}

uint8_t SwitchToCardIndex(uint8_t card, bool strip) {
    // With the mark left on, the suit would be 8 or more and no index found; 0x91 becomes 0x11 and
    // gives 9.
    if (strip) card = static_cast<uint8_t>(card & ~kTileMark);
    return SwitchToCardIndex(card);
}

uint8_t SwitchToCardData(uint8_t index) {
    if (index < kSuitIndexCount) return static_cast<uint8_t>(((index / 9) << 4) | (index % 9 + 1));
    // Index 34 gives 65, which is 0x41, so the eight flower slots land on 0x41 to 0x48.
    if (index < kMaxIndex) return static_cast<uint8_t>(index + 31);
    return kNoTile;
}

uint8_t SwitchToCardIndex(const uint8_t cards[], uint8_t count, uint8_t counts[kMaxIndex], bool keep) {
    if (counts == nullptr) return 0;
    // Clearing comes before the check of cards, so a null list leaves an empty hand instead of old
    // counts, unless keep is set.
    if (!keep)
        for (uint8_t i = 0; i < kMaxIndex; ++i)
            counts[i] = 0;
    if (cards == nullptr) return 0;
    for (uint8_t i = 0; i < count; ++i) {
        // The check has to precede the conversion: 0x0A converts to 9, the slot of 0x11, and would
        // be counted as that tile. Skipped bytes are still included in the returned count.
        if (!IsValidCard(cards[i])) continue;
        ++counts[SwitchToCardIndex(cards[i])];
    }
    return count;
}

uint8_t SwitchToCardData(const uint8_t counts[kMaxIndex], uint8_t out[], uint8_t capacity) {
    if (counts == nullptr || out == nullptr) return 0;
    uint8_t n = 0;
    for (uint8_t i = 0; i < kMaxIndex; ++i)
        for (uint8_t k = 0; k < counts[i]; ++k) {
            if (n >= capacity) return n;
            out[n++] = SwitchToCardData(i);
        }
    return n;
}

uint8_t CountTiles(const uint8_t counts[kMaxIndex], uint8_t slots) {
    if (counts == nullptr) return 0;
    uint8_t total = 0;
    for (uint8_t i = 0; i < slots && i < kMaxIndex; ++i)
        total = static_cast<uint8_t>(total + counts[i]);
    return total;
}

// Each weave takes three tiles out of the hand, so 13, 10, 7, 4 and 1 are right while waiting, and
// 14, 11, 8, 5 and 2 after a draw.
bool IsRightCount(uint8_t total, bool drawn) {
    if (drawn) return total >= 2 && (total - 2) % 3 == 0;
    return total >= 1 && (total - 1) % 3 == 0;
}

// Removes the copy nearest the end and closes the gap. The last slot keeps its old byte, so {1, 2,
// 3} without 2 becomes {1, 3, 3}; the caller must lower its own count.
bool RemoveCard(uint8_t cards[], uint8_t count, uint8_t card) {
    if (cards == nullptr) return false;
    for (int i = count - 1; i >= 0; --i) {
        if (cards[i] != card) continue;
        for (int j = i; j + 1 < count; ++j)
            cards[j] = cards[j + 1];
        return true;
    }
    return false;
}

bool RemoveCard(uint8_t cards[], uint8_t count, const uint8_t remove[], uint8_t removeCount) {
    if (removeCount > count) return false;
    if (removeCount == 0) return true;
    if (cards == nullptr || remove == nullptr) return false;
    // Marks list positions, not tile values, so each requested duplicate needs its own copy: {5,
    // 5} can be taken from {5, 6, 5} but not from {5, 6}.
    bool matched[256] = {};
    for (uint8_t r = 0; r < removeCount; ++r) {
        bool found = false;
        for (uint8_t i = 0; i < count; ++i) {
            if (matched[i] || cards[i] != remove[r]) continue;
            matched[i] = found = true;
            break;
        }
        if (!found) return false;
    }
    // The list is rewritten only after every requested tile has found a match, which is what keeps
    // a failed call free of changes. Bytes past the new length are left over.
    uint8_t n = 0;
    for (uint8_t i = 0; i < count; ++i)
        if (!matched[i]) cards[n++] = cards[i];
    return true;
}

bool RemoveCard(uint8_t counts[kMaxIndex], uint8_t card) {
    if (counts == nullptr || !IsValidCard(card)) return false;
    const uint8_t index = SwitchToCardIndex(card);
    if (counts[index] == 0) return false;
    --counts[index];
    return true;
}

bool RemoveCard(uint8_t counts[kMaxIndex], const uint8_t remove[], uint8_t removeCount) {
    if (removeCount == 0) return true;
    if (counts == nullptr || remove == nullptr) return false;
    for (uint8_t r = 0; r < removeCount; ++r) {
        if (RemoveCard(counts, remove[r])) continue;
        // Puts back the tiles taken before the failing one. Their indexes are valid because each
        // of them has already been removed successfully.
        for (uint8_t back = 0; back < r; ++back)
            ++counts[SwitchToCardIndex(remove[back])];
        return false;
    }
    return true;
}

// With dropTaken only the tiles that must come from the hand are listed. For WIK_CENTER on 0x15
// that is 0x14, 0x16, against 0x14, 0x15, 0x16 in full.
uint8_t WeaveTiles(uint8_t kind, uint8_t c, uint8_t out[4], bool dropTaken) {
    if (out == nullptr) return 0;
    // Filling all four places with c first means peng and gang need no further writes and a chi
    // sets only the places that differ.
    for (int i = 0; i < 4; ++i)
        out[i] = c;
    const auto at = [&](int i, int delta) { out[i] = static_cast<uint8_t>(c + delta); };
    switch (kind) {
    case WIK_LEFT:
        if (dropTaken) return at(0, 1), at(1, 2), 2;
        return at(1, 1), at(2, 2), 3;
    case WIK_CENTER:
        if (dropTaken) return at(0, -1), at(1, 1), 2;
        return at(0, -1), at(2, 1), 3;
    case WIK_RIGHT:
        if (dropTaken) return at(0, -2), at(1, -1), 2;
        return at(0, -2), at(1, -1), 3;
    case WIK_PENG:
        return dropTaken ? 2 : 3;
    case WIK_GANG:
        return dropTaken ? 3 : 4;
    default:
        return 0;
    }
}

uint8_t WeaveTilesShow(uint8_t kind, uint8_t c, uint8_t out[4]) {
    if (out == nullptr) return 0;
    for (int i = 0; i < 4; ++i)
        out[i] = c;
    const auto at = [&](int i, int delta) { out[i] = static_cast<uint8_t>(c + delta); };
    switch (kind) {
    case WIK_LEFT:
        return at(1, 1), at(2, 2), 3;
    case WIK_CENTER:
        // The taken tile stays in place 0: on 0x15 this gives 0x15, 0x14, 0x16.
        return at(1, -1), at(2, 1), 3;
    case WIK_RIGHT:
        return at(1, -2), at(2, -1), 3;
    case WIK_PENG:
        return 3;
    case WIK_GANG:
        return 4;
    default:
        return 0;
    }
}

void OutCardRecord(uint8_t record[], uint8_t slots, uint8_t card) {
    if (record == nullptr) return;
    if (card == 0) {
        for (uint8_t i = 0; i < slots; ++i)
            record[i] = 0;
        return;
    }
    if (IsValidCard(card)) AddAt(record, slots, SwitchToCardIndex(card), 1);
}

void WeaveCardRecord(uint8_t record[], uint8_t slots, uint8_t kind, uint8_t c, bool added, bool own) {
    if (record == nullptr || !IsValidCard(c)) return;
    const int index = SwitchToCardIndex(c);
    // An own gang adds all four tiles, or just one when a peng is extended; other own weaves add
    // nothing.
    if (own) {
        if (kind == WIK_GANG) AddAt(record, slots, index, added ? 1 : 4);
        return;
    }
    // Adds the tiles from the hand and leaves out c itself. For a peng that is 2, which makes 3
    // together with one OutCardRecord call for c.
    switch (kind) {
    case WIK_LEFT:
        AddAt(record, slots, index + 1, 1), AddAt(record, slots, index + 2, 1);
        break;
    case WIK_CENTER:
        AddAt(record, slots, index - 1, 1), AddAt(record, slots, index + 1, 1);
        break;
    case WIK_RIGHT:
        AddAt(record, slots, index - 1, 1), AddAt(record, slots, index - 2, 1);
        break;
    case WIK_PENG:
        AddAt(record, slots, index, 2);
        break;
    case WIK_GANG:
        AddAt(record, slots, index, 3);
        break;
    default:
        break;
    }
}

uint8_t GetWindPos(uint16_t chair, uint16_t banker, uint16_t players) {
    if (players == 0 || chair >= players || banker >= players) return 0;
    // Two players sit opposite, so the other seat gets 0x33 and not 0x32.
    if (players == 2) return static_cast<uint8_t>(0x31 + 2 * ((banker + 2 - chair) % 2));
    // Adding players keeps the difference from going negative. With four players and banker 0,
    // chair 3 gets 0x32 and chair 1 gets 0x34.
    return static_cast<uint8_t>(0x31 + (banker + players - chair) % players);
}

uint8_t GetQuanFeng(uint8_t roundWind, uint16_t players) {
    return players == 4 ? roundWind : static_cast<uint8_t>(2 * roundWind);
}

uint16_t RoundUpToTen(uint16_t count) {
    // The sum is wider than 16 bits, so large counts cannot wrap: 41 gives 50, while 65535 would
    // give 65540 and is capped at 65535.
    const unsigned rounded = (count + 9u) / 10u * 10u;
    return static_cast<uint16_t>(rounded > 0xFFFFu ? 0xFFFFu : rounded);
}

uint8_t GetNextCard(uint8_t card) {
    if (!IsValidCard(card)) return kNoTile;
    const uint8_t suit = Suit(card), value = Value(card);
    if (suit <= 2) return static_cast<uint8_t>((suit << 4) | (value == 9 ? 1 : value + 1));
    if (suit == 3 && value <= 4) return value == 4 ? 0x31 : static_cast<uint8_t>(card + 1);
    if (suit == 3) return value == 7 ? 0x35 : static_cast<uint8_t>(card + 1);
    return kNoTile;
}

uint8_t GetLastCard(uint8_t card) {
    if (!IsValidCard(card)) return kNoTile;
    const uint8_t suit = Suit(card), value = Value(card);
    if (suit <= 2) return static_cast<uint8_t>((suit << 4) | (value == 1 ? 9 : value - 1));
    if (suit == 3 && value <= 4) return value == 1 ? 0x34 : static_cast<uint8_t>(card - 1);
    if (suit == 3) return value == 5 ? 0x37 : static_cast<uint8_t>(card - 1);
    return kNoTile;
}

void RandCardData(const uint8_t deck[], std::size_t deckSize, uint8_t out[], uint8_t count) {
    if (deck == nullptr || out == nullptr || count == 0 || count > deckSize) return;
    // Drawing works on a copy, so the deck stays unchanged; 256 entries hold any count a byte can
    // express.
    uint8_t scratch[256];
    for (uint8_t i = 0; i < count; ++i)
        scratch[i] = deck[i];
    for (uint8_t i = 0; i < count; ++i) {
        const long r = gx::lrand48() % (count - i);
        out[i] = scratch[r];
        // The last undrawn tile moves into the gap and the range shrinks by one, so no deck entry
        // is drawn twice.
        scratch[r] = scratch[count - 1 - i];
    }
}

} // namespace mahjong::tiles
