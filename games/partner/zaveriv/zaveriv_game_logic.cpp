/*
 * Ranks, sorts and classifies cards held as bytes, with the suit in the high nibble and the face
 * in the low one. Two mappings carry the rules: a logic value that orders cards, and a logic
 * colour that merges tens, jokers and the main suit into one trump group. Sorting and play checks
 * both build on them, so changing either mapping affects hand order and play types together. The
 * two full hand sorts copy the trumps out, blank them in a second copy, order both parts and write
 * them back trumps first. No state is kept between calls; the caller passes the main suit in.
 */
#include "games/partner/zaveriv/zaveriv_game_logic.h"

#include <cstring>

namespace kq_zaveriv {

namespace {
constexpr uint8_t kTen = 10;
constexpr uint8_t kAce = 1;
constexpr uint8_t kJokerColor = 4;
// Highest logic value (the big joker) plus one: the size of a per-value count table.
constexpr int kValueSlots = 19;
} // namespace

// Suit and face are both tested: 0x00 has suit 0 but face 0, and 0x4A has the jokers' colour but
// is neither joker, so both fail.
bool ZaverivGameLogic::IsValidCard(uint8_t card) {
    const uint8_t colour = GetCardColor(card), value = GetCardValue(card);
    if (colour < kJokerColor) return value >= 1 && value <= 13;
    return card == kSmallJoker || card == kBigJoker;
}

// The face test needs the validity test beside it, since a stray byte such as 0x5A also has ten in
// its low nibble.
bool ZaverivGameLogic::IsPermanentTrump(uint8_t card) {
    return card == kSmallJoker || card == kBigJoker || (IsValidCard(card) && GetCardValue(card) == kTen);
}

// The order passed in must be strict: if it held for equal cards, they would swap on every pass
// and the loop would not end.
template <typename Before> void ZaverivGameLogic::BubbleSort(uint8_t* cards, uint8_t count, Before before) {
    if (cards == nullptr || count < 2) return;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (uint8_t i = 0; i + 1 < count; ++i) {
            if (before(cards[i + 1], cards[i])) {
                const uint8_t t = cards[i];
                cards[i] = cards[i + 1];
                cards[i + 1] = t;
                swapped = true;
            }
        }
    }
}

// Faces 2 to 9 and 11 to 13 keep their number, the ace is 14, a ten 15 or in the main suit 16, and
// the jokers 14 + 3 = 17 and 15 + 3 = 18. No card yields 10, a gap the tractor check has to step
// over.
uint8_t ZaverivGameLogic::GetCardLogicValue(uint8_t card, int main) const {
    if (!IsValidCard(card)) return 0;
    const uint8_t value = GetCardValue(card);
    if (card == kBigJoker || card == kSmallJoker) return value + 3;
    if (value == kAce) return 14;
    if (value == kTen) return (main >= 0 && GetCardColor(card) == main) ? 16 : 15;
    return value;
}

int ZaverivGameLogic::GetCardLogicColor(uint8_t card, int main) const {
    if (!IsValidCard(card)) return kColorNone;
    if (IsPermanentTrump(card) || GetCardColor(card) == main) return kColorTrump;
    return GetCardColor(card);
}

void ZaverivGameLogic::SortCardListDescend(uint8_t* cards, uint8_t count, int main) const {
    BubbleSort(cards, count,
               [&](uint8_t a, uint8_t b) { return GetCardLogicValue(a, main) > GetCardLogicValue(b, main); });
}

void ZaverivGameLogic::SortCardListByColor(uint8_t* cards, uint8_t count, int main) const {
    if (count == 0 || count > kMaxCount) return;
    // Higher colours go first, so jokers lead. An empty slot has colour 0 and logic value 0 and so
    // lands behind the valid cards, which the hand sorts use to push blanked slots to the end.
    BubbleSort(cards, count, [&](uint8_t a, uint8_t b) {
        if (GetCardColor(a) != GetCardColor(b)) return GetCardColor(a) > GetCardColor(b);
        return GetCardLogicValue(a, main) > GetCardLogicValue(b, main);
    });
}

// Keeps only valid cards of the three side suits; whatever else was in the list is dropped and the
// tail is left as zeros.
void ZaverivGameLogic::SortViceCardList(uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count > kMaxCount) return;
    uint8_t suits[4][kMaxCount];
    uint8_t sizes[4] = {};
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t c = cards[i];
        if (!IsValidCard(c) || GetCardColor(c) >= kJokerColor || GetCardColor(c) == main) continue;
        suits[GetCardColor(c)][sizes[GetCardColor(c)]++] = c;
    }
    std::memset(cards, 0, count);
    if (main < 0 || main > 3) return;
    uint8_t at = 0;
    // Suits follow in the order main + 3, + 2, + 1 modulo 4: for main 1 that is 0, 3, 2.
    for (int step = 3; step >= 1; --step) {
        const int suit = (main + step) % 4;
        SortCardListDescend(suits[suit], sizes[suit], -1);
        std::memcpy(cards + at, suits[suit], sizes[suit]);
        at += sizes[suit];
    }
}

void ZaverivGameLogic::RemoveCardList(const uint8_t* removed, uint8_t removedCount, uint8_t* cards,
                                      uint8_t count) const {
    if (removed == nullptr || cards == nullptr) return;
    for (uint8_t r = 0; r < removedCount; ++r) {
        for (uint8_t i = 0; i < count; ++i) {
            if (cards[i] == removed[r]) {
                cards[i] = 0;
                // One slot per removed entry, so with two identical cards in hand, removing one
                // leaves its twin.
                break;
            }
        }
    }
}

void ZaverivGameLogic::SortCardListByColorNoPlus(uint8_t* cards, uint8_t count) const {
    if (cards == nullptr || count == 0 || count > kMaxCount) return;
    uint8_t copy[kMaxCount];
    std::memcpy(copy, cards, count);
    // Two decks hold 8 tens and 4 jokers, 12 cards, so 13 slots suffice for a real hand; the
    // loop's bound keeps a longer run of trumps inside the buffer.
    uint8_t trumps[kMaxTrumpList];
    uint8_t n = 0;
    for (uint8_t i = 0; i < count && n < kMaxTrumpList; ++i) {
        if (IsPermanentTrump(cards[i])) trumps[n++] = cards[i];
    }
    RemoveCardList(trumps, n, copy, count);
    SortCardListByColor(copy, count, -1);
    SortCardListByColor(trumps, n, -1);
    std::memcpy(cards, trumps, n);
    std::memcpy(cards + n, copy, count - n);
}

void ZaverivGameLogic::SortCardListByColorWithPlus(uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count == 0 || count > kMaxCount || main < 0 || main > 3) return;
    uint8_t rest[kMaxCount];
    std::memcpy(rest, cards, count);
    uint8_t trumps[kMaxCount];
    uint8_t n = 0;
    for (uint8_t i = 0; i < count; ++i) {
        if (GetCardLogicColor(cards[i], main) == kColorTrump) trumps[n++] = cards[i];
    }
    RemoveCardList(trumps, n, rest, count);
    // Moves the blanked slots behind the cards, because the next step reads only the first count -
    // n entries and would otherwise miss cards.
    SortCardListByColor(rest, count, -1);
    SortViceCardList(rest, count - n, main);
    SortCardListDescend(trumps, n, main);
    std::memcpy(cards, trumps, n);
    std::memcpy(cards + n, rest, count - n);
}

bool ZaverivGameLogic::CheckCardTypeDouble(const uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count != 2) return false;
    const uint8_t v = GetCardLogicValue(cards[0], main);
    if (v == 0 || v != GetCardLogicValue(cards[1], main)) return false;
    // Tens of different suits can share value 15 and still make no pair. Other suits are not
    // compared here: 0x05 with 0x15 passes, so GetCardType checks the colour first.
    if (GetCardValue(cards[0]) == kTen && GetCardColor(cards[0]) != GetCardColor(cards[1])) return false;
    return true;
}

bool ZaverivGameLogic::CheckCardTypeTractor(const uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count < 4 || count % 2 != 0 || !CheckSameColor(cards, count, main)) return false;
    uint8_t perValue[kValueSlots] = {};
    int low = kValueSlots, high = -1;
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t v = GetCardLogicValue(cards[i], main);
        if (v == 0) return false;
        ++perValue[v];
        if (v < low) low = v;
        if (v > high) high = v;
    }
    for (int v = low; v <= high; ++v) {
        // Nines and jacks are neighbours: 9 9 J J passes, while 9 9 Q Q fails on the missing jacks
        // at 11.
        if (v == kTen) continue;
        if (perValue[v] != 2) return false;
    }
    return true;
}

uint8_t ZaverivGameLogic::CalcColorCount(const uint8_t* cards, uint8_t count, int colour, int main) const {
    if (cards == nullptr) return 0;
    uint8_t n = 0;
    for (uint8_t i = 0; i < count; ++i) {
        if (GetCardLogicColor(cards[i], main) == colour) ++n;
    }
    return n;
}

bool ZaverivGameLogic::CheckSameColor(const uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count == 0) return false;
    const int colour = GetCardLogicColor(cards[0], main);
    return colour != kColorNone && CalcColorCount(cards, count, colour, main) == count;
}

uint8_t ZaverivGameLogic::GetCardType(const uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count == 0) return kTypeNone;
    for (uint8_t i = 0; i < count; ++i) {
        if (!IsValidCard(cards[i])) return kTypeNone;
    }
    if (count == 1) return kTypeSingle;
    // Tested before the colour check, since eight cards of one face span the suits. Raw faces are
    // compared because a main-suit ten has a different logic value from the other tens.
    if (count == 8) {
        bool same = true;
        for (uint8_t i = 1; i < count; ++i)
            same = same && GetCardValue(cards[i]) == GetCardValue(cards[0]);
        if (same) return kTypeEightSame;
    }
    if (!CheckSameColor(cards, count, main)) return kTypeNone;
    if (count == 2 && CheckCardTypeDouble(cards, count, main)) return kTypeDouble;
    // Any same-colour play that is neither pair nor tractor counts as a throw, so two unequal
    // cards of one suit are already one.
    if (count % 2 != 0 || !CheckCardTypeTractor(cards, count, main)) return kTypeThrow;
    return kTypeTractor;
}

} // namespace kq_zaveriv
