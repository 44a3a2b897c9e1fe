#pragma once
// Card values, sorting and the hint building blocks shared by the climbing games that play with two or
// more full decks and wild jokers (DJT and LiangBang). Pure functions over caller-owned byte arrays.
//
// A byte that is not a card of the deck (colour 0-3 with face 1-13, or one of the jokers 0x4E / 0x4F)
// has logic value 0: the sorts move it to the end, the recognisers refuse any list holding it and the
// searches ignore it.
#include <cstdint>
#include <cstring>

namespace wild {

inline constexpr uint8_t kSmallJoker = 0x4E;
inline constexpr uint8_t kBigJoker = 0x4F;
inline constexpr uint8_t kValueSmallJoker = 16;
inline constexpr uint8_t kValueBigJoker = 17;
inline constexpr int kValueCount = 18; // logic values 0..17

constexpr bool IsDeckCard(uint8_t card) {
    const uint8_t colour = card >> 4;
    const uint8_t face = card & 0x0F;
    if (colour <= 3) return face >= 1 && face <= 13;
    return card == kSmallJoker || card == kBigJoker;
}

constexpr bool IsJoker(uint8_t card) { return card == kSmallJoker || card == kBigJoker; }

// 3..13 the face, ace 14, two 15, small joker 16, big joker 17; 0 for no card or a byte off the deck.
constexpr uint8_t LogicValue(uint8_t card) {
    if (!IsDeckCard(card)) return 0;
    const uint8_t face = card & 0x0F;
    if (card >> 4 == 4) return static_cast<uint8_t>(face + 2);
    if (face <= 2) return static_cast<uint8_t>(face + 13);
    return face;
}

constexpr bool IsJokerValue(uint8_t value) { return value == kValueSmallJoker || value == kValueBigJoker; }

// Descending by logic value, ties by descending card byte. Counts of 0 or above limit change nothing.
void SortDescend(uint8_t* cards, int count, int limit);

// The logic value of the first card that is no joker; with jokers only, that of the first card.
uint8_t RealValue(const uint8_t* cards, int count);

// The points of the fives (5), tens and kings (10 each).
int CardsScore(const uint8_t* cards, int count);

// For each removed card, zeroes the first equal card among the first count (the list keeps its length;
// a card not found is skipped).
void ZeroRemoved(const uint8_t* removed, int removedCount, uint8_t* cards, int count);

// The cards of a descending list by logic value: cards[v] lists the cards of value v in list order.
// Values that occur more than groupCap times are left out (counted in lost), as the games' distribution
// records leave out groups they cannot hold.
template <int Cap> struct Ranks {
    uint8_t count[kValueCount];
    uint8_t cards[kValueCount][Cap];
    uint8_t lost;  // cards of groups above the cap
    uint8_t other; // bytes off the deck

    void Build(const uint8_t* sorted, int n, int groupCap) {
        std::memset(this, 0, sizeof(*this));
        for (int i = 0; i < n;) {
            const uint8_t v = LogicValue(sorted[i]);
            int j = i + 1;
            while (j < n && LogicValue(sorted[j]) == v)
                ++j;
            const int size = j - i;
            if (v == 0) {
                other = static_cast<uint8_t>(other + size);
            } else if (size > groupCap || size > Cap) {
                lost = static_cast<uint8_t>(lost + size);
            } else {
                for (int k = 0; k < size; ++k)
                    cards[v][count[v]++] = sorted[i + k];
            }
            i = j;
        }
    }
    int Jokers() const { return count[kValueSmallJoker] + count[kValueBigJoker]; }
    int Naturals() const {
        int n = 0;
        for (int v = 3; v <= 15; ++v)
            n += count[v];
        return n;
    }
    // Writes the groups of sizes from `largest` down to `smallest`, higher values first within a size,
    // to out; returns the number of cards written.
    int PutGroups(int largest, int smallest, uint8_t* out) const {
        int n = 0;
        for (int size = largest; size >= smallest; --size)
            for (int v = 15; v >= 3; --v)
                if (count[v] == size && size > 0) {
                    std::memcpy(out + n, cards[v], static_cast<size_t>(size));
                    n += size;
                }
        return n;
    }
    // Writes the big and then the small jokers to out; returns how many.
    int PutJokers(uint8_t* out) const {
        std::memcpy(out, cards[kValueBigJoker], count[kValueBigJoker]);
        std::memcpy(out + count[kValueBigJoker], cards[kValueSmallJoker], count[kValueSmallJoker]);
        return count[kValueBigJoker] + count[kValueSmallJoker];
    }
    // Takes up to k jokers, small ones first, into out; returns how many.
    int TakeJokers(int k, uint8_t* out) const {
        int taken = 0;
        for (int v = kValueSmallJoker; v <= kValueBigJoker; ++v)
            for (int i = 0; i < count[v] && taken < k; ++i)
                out[taken++] = cards[v][i];
        return taken;
    }
};

// Appends candidates to a search record with the fields resultCount, cardCount[] and resultCards[][];
// candidates beyond the record's rows, or longer than a row, are dropped.
template <class Record> struct Candidates {
    static constexpr int kRows = sizeof(Record::cardCount) / sizeof(Record::cardCount[0]);
    static constexpr int kWidth = sizeof(Record::resultCards[0]);

    static bool Full(const Record& r) { return static_cast<int>(r.resultCount) >= kRows; }
    static bool Add(Record& r, const uint8_t* cards, int n) {
        if (Full(r)) return false;
        if (n <= 0 || n > kWidth) return true;
        const int i = static_cast<int>(r.resultCount);
        r.cardCount[i] = static_cast<uint8_t>(n);
        std::memcpy(r.resultCards[i], cards, static_cast<size_t>(n));
        r.resultCount = static_cast<decltype(r.resultCount)>(i + 1);
        return true;
    }
    static void Append(Record& r, const Record& from) {
        for (int i = 0; i < static_cast<int>(from.resultCount); ++i)
            if (!Add(r, from.resultCards[i], from.cardCount[i])) return;
    }
};

// How a game builds its same-card and bomb hints.
struct SearchRules {
    int handLimit;              // longest hand
    int jokerBaseMax;           // largest natural group completed with jokers into a pair or triple
    bool jokersNeverBeatJokers; // a joker-valued group never beats a joker-valued reference
    int bombNaturalMax;         // largest natural bomb offered
    int bombMaxCards;           // largest bomb completed with jokers
    bool jokerGroupBombs;       // four or more jokers of one kind are offered among the natural bombs
};

// Plays of sameCount (1-3) equal cards above refValue (0: any), natural groups first, then groups
// completed with jokers. Appends to result.
template <int Cap, class Record>
void SearchSame(const Ranks<Cap>& ranks, int refValue, int sameCount, const SearchRules& rules,
                Record& result) {
    using C = Candidates<Record>;
    if (sameCount < 1 || sameCount > 3) return;
    const int hi = refValue == 0 ? sameCount : 3;
    for (int size = sameCount; size <= hi; ++size) {
        for (int v = 3; v <= kValueBigJoker; ++v) {
            if (ranks.count[v] != size) continue;
            if (refValue != 0 && v <= refValue) continue;
            if (refValue != 0 && rules.jokersNeverBeatJokers && IsJokerValue(static_cast<uint8_t>(v)) &&
                IsJokerValue(static_cast<uint8_t>(refValue)))
                continue;
            if (!C::Add(result, ranks.cards[v], sameCount)) return;
        }
    }
    const int jokers = ranks.Jokers();
    for (int f = 1; f < sameCount && f <= jokers; ++f) {
        const int base = sameCount - f;
        for (int size = base; size <= rules.jokerBaseMax; ++size) {
            for (int v = 3; v <= 15; ++v) {
                if (ranks.count[v] != size || v <= refValue) continue;
                uint8_t play[3];
                std::memcpy(play, ranks.cards[v], static_cast<size_t>(base));
                ranks.TakeJokers(f, play + base);
                if (!C::Add(result, play, sameCount)) return;
            }
        }
    }
}

// Bombs that beat a bomb of refCount cards and real value refValue (refCount 0: every bomb): natural
// bombs by size, then bombs completed with one, two and three jokers. Appends to result.
template <int Cap, class Record>
void SearchBombs(const Ranks<Cap>& ranks, int refValue, int refCount, const SearchRules& rules,
                 Record& result) {
    using C = Candidates<Record>;
    auto beats = [&](int n, int v) {
        return refCount == 0 || n > refCount || (n == refCount && v > refValue);
    };
    const int topValue = rules.jokerGroupBombs ? kValueBigJoker : 15;
    for (int size = 4; size <= rules.bombNaturalMax; ++size) {
        for (int v = 3; v <= topValue; ++v) {
            if (ranks.count[v] != size || !beats(size, v)) continue;
            if (!C::Add(result, ranks.cards[v], size)) return;
        }
    }
    const int jokers = ranks.Jokers();
    for (int j = 1; j <= 3 && j <= jokers; ++j) {
        const int largest =
            rules.bombMaxCards - j < rules.bombNaturalMax ? rules.bombMaxCards - j : rules.bombNaturalMax;
        for (int size = 4 - j; size <= largest; ++size) {
            for (int v = 3; v <= 15; ++v) {
                if (ranks.count[v] != size || !beats(size + j, v)) continue;
                uint8_t play[Cap];
                if (size + j > Cap) continue;
                std::memcpy(play, ranks.cards[v], static_cast<size_t>(size));
                ranks.TakeJokers(j, play + size);
                SortDescend(play, size + j, rules.handLimit);
                if (!C::Add(result, play, size + j)) return;
            }
        }
    }
}

} // namespace wild
