#pragma once
// Shared between the DJT recognisers and searches: a sorted, tallied copy of a selection and the window
// tests of links and triple pairs.
#include "games/climbing/wild/wild_cards.h"
#include "games/climbing/zivized_djt/djt_game_logic.h"

#include <cstring>

// Links run over the places 1 (low ace), 2 (two), 3..13, 14 (high ace). A window of places holds every
// natural card of its ranks; a link never holds both ends, so windows are at most 13 places long.
namespace djt_detail {

constexpr int kLowAce = 1;
constexpr int kHighAce = 14;
constexpr int kMaxLinkRanks = 13;

constexpr int PlaceValue(int place) {
    return place == kLowAce || place == kHighAce ? 14 : place == 2 ? 15 : place;
}

template <class T> using RanksOf = wild::Ranks<T::kHandMax>;

// A sorted copy of a list the hand can hold, and its ranks; false for lists it cannot read.
template <class T> struct Sel {
    uint8_t cards[T::kHandMax];
    int n = 0;
    RanksOf<T> r;
    int naturals = 0;
    int jokers = 0;
    int small = 0;
    int big = 0;
    int distinct = 0; // natural ranks present

    bool Load(const uint8_t* in, int count) {
        if (in == nullptr || count <= 0 || count > T::kHandMax) return false;
        n = count;
        std::memcpy(cards, in, static_cast<size_t>(count));
        wild::SortDescend(cards, n, T::kHandMax);
        return Tally();
    }
    // A hand to search: groups the record cannot hold and bytes off the deck are left out, not refused.
    bool LoadHand(const uint8_t* in, int count) {
        if (in == nullptr || count <= 0 || count > T::kHandMax) return false;
        n = count;
        std::memcpy(cards, in, static_cast<size_t>(count));
        wild::SortDescend(cards, n, T::kHandMax);
        Tally();
        return true;
    }
    bool Tally() {
        r.Build(cards, n, T::kGroupCap);
        naturals = r.Naturals();
        small = r.count[wild::kValueSmallJoker];
        big = r.count[wild::kValueBigJoker];
        jokers = small + big;
        distinct = 0;
        for (int v = 3; v <= 15; ++v)
            distinct += r.count[v] > 0;
        return r.lost == 0 && r.other == 0;
    }
    int MaxNatural() const {
        int m = 0;
        for (int v = 3; v <= 15; ++v)
            m = r.count[v] > m ? r.count[v] : m;
        return m;
    }
};

// The highest top place of a window that reads the cards as a link of groups of k; 0 when none.
template <class T> int LinkTop(const Sel<T>& s, int k) {
    if (k < 1 || k > 3 || s.n % k != 0) return 0;
    const int m = s.n / k;
    if ((k == 1 && m != 5) || m < 2 || m > kMaxLinkRanks || s.naturals == 0) return 0;
    const bool two = s.r.count[15] > 0; // a two reads the ace low
    int best = 0;
    for (int start = kLowAce; start + m - 1 <= kHighAce; ++start) {
        const int end = start + m - 1;
        if (two && end == kHighAce) continue;
        int sum = 0;
        bool fits = true;
        for (int p = start; p <= end && fits; ++p) {
            const int c = s.r.count[PlaceValue(p)];
            fits = c <= k;
            sum += c;
        }
        if (fits && sum == s.naturals) best = end;
    }
    return best;
}

// Triple pairs of t triples and t pairs without jokers: the highest top of the triple part; 0 when none.
template <class T> int TriplePairTopNoJoker(const Sel<T>& s) {
    if (s.n < 5 || s.n % 5 != 0 || s.jokers != 0 || s.MaxNatural() > 3) return 0;
    const int t = s.n / 5;
    if (t == 1) {
        int triple = 0, pairs = 0;
        for (int v = 3; v <= 15; ++v) {
            if (s.r.count[v] == 3) triple = v;
            if (s.r.count[v] == 2) ++pairs;
        }
        return triple != 0 && pairs == 1 && s.distinct == 2 ? triple : 0;
    }
    if (t > kMaxLinkRanks) return 0;
    int best = 0;
    for (int start = kLowAce; start + t - 1 <= kHighAce; ++start) {
        const int end = start + t - 1;
        bool in[wild::kValueCount] = {};
        bool ok = true;
        for (int p = start; p <= end && ok; ++p) {
            ok = s.r.count[PlaceValue(p)] == 3;
            in[PlaceValue(p)] = true;
        }
        if (!ok) continue;
        for (int ps = kLowAce; ps + t - 1 <= kHighAce; ++ps) {
            bool pairs = true;
            for (int p = ps; p < ps + t && pairs; ++p)
                pairs = s.r.count[PlaceValue(p)] == 2 && !in[PlaceValue(p)];
            if (pairs) {
                best = end > best ? end : best;
                break;
            }
        }
    }
    return best;
}

// One triple with one pair, jokers filling in: the highest rank that can hold the triple; 0 when none.
template <class T> int TriplePairTopOne(const Sel<T>& s) {
    if (s.n != 5 || s.naturals == 0 || s.distinct > 2 || s.MaxNatural() > 3) return 0;
    for (int v = 15; v >= 3; --v) {
        const int c = s.r.count[v];
        if (c == 0) continue;
        const int other = s.naturals - c;
        if (other > 2) continue;
        if ((3 - c) + (2 - other) == s.jokers) return v;
    }
    return 0;
}

// The places the pair run of a triple pair is sought over, after a triple window found by face value
// (3 to K, then the high ace) or by logic value (the low ace when held, the two, then 3 to K); an ace in
// the window keeps the ace out. Returns the number of places written (at most 13).
inline int PairScanOrder(bool byFace, bool windowHoldsAce, bool handHoldsAce, int* order) {
    int len = 0;
    if (byFace) {
        for (int p = 3; p <= 13; ++p)
            order[len++] = p;
        if (!windowHoldsAce) order[len++] = kHighAce;
    } else {
        if (handHoldsAce && !windowHoldsAce) order[len++] = kLowAce;
        for (int p = 2; p <= 13; ++p)
            order[len++] = p;
    }
    return len;
}

// Two or more triples and pairs with jokers: triple windows by face value (ace low), then by logic
// value, each followed by one upward scan for the pair run. The one-pass scan can miss a reading; the
// server reads the same way.
template <class T> int TriplePairTopWithJoker(const Sel<T>& s) {
    if (s.n < 10 || s.n % 5 != 0 || s.jokers == 0 || s.naturals == 0 || s.MaxNatural() > 3) return 0;
    const int t = s.n / 5;
    if (t > kMaxLinkRanks) return 0;
    const bool ace = s.r.count[14] > 0;
    int best = 0;
    auto tryWindow = [&](int start, bool byFace) {
        const int end = start + t - 1;
        bool in[wild::kValueCount] = {};
        int need = 0, counted = 0;
        for (int p = start; p <= end; ++p) {
            const int c = s.r.count[PlaceValue(p)];
            need += 3 - c;
            counted += c;
            in[PlaceValue(p)] = true;
        }
        if (need > s.jokers) return;
        const int left = s.jokers - need;
        int order[16];
        const int len = PairScanOrder(byFace, in[14], ace, order);
        int run = 0, runNeed = 0, runCounted = 0;
        for (int i = 0; i < len && run < t; ++i) {
            const int v = PlaceValue(order[i]);
            const int c = s.r.count[v];
            if (c > 2 || in[v]) {
                run = runNeed = runCounted = 0;
                continue;
            }
            ++run;
            runNeed += 2 - c;
            runCounted += c;
            if (runNeed > left) {
                run = 1;
                runNeed = 2 - c;
                runCounted = c;
            }
        }
        if (run == t && need + runNeed == s.jokers && counted + runCounted + s.jokers == s.n)
            best = end > best ? end : best;
    };
    for (int start = ace ? kLowAce : 2; start + t - 1 <= 13; ++start)
        tryWindow(start, true);
    for (int start = 3; start + t - 1 <= kHighAce; ++start)
        tryWindow(start, false);
    return best;
}

// Five jokers of six players, three or four of one kind: the value of that kind.
template <class T> int JokerTriplePair(const Sel<T>& s) {
    if (!T::kSixPlayers || s.naturals != 0 || s.n != 5) return 0;
    if (s.small >= 3) return wild::kValueSmallJoker;
    if (s.big >= 3) return wild::kValueBigJoker;
    return 0;
}

template <class T> int TriplePairValue(const Sel<T>& s) {
    if (s.naturals == 0) return JokerTriplePair(s);
    if (s.jokers == 0) return TriplePairTopNoJoker(s);
    return s.n == 5 ? TriplePairTopOne(s) : TriplePairTopWithJoker(s);
}

template <class T> bool IsPair(const Sel<T>& s) {
    if (s.n != 2) return false;
    return (s.naturals == 2 && s.distinct == 1) || s.small == 2 || s.big == 2 ||
           (s.jokers == 1 && s.naturals == 1);
}

template <class T> bool IsTriple(const Sel<T>& s) {
    if (s.n != 3) return false;
    if (s.jokers == 0) return s.distinct == 1;
    if (s.naturals == 0) return T::kSixPlayers && (s.small == 3 || s.big == 3);
    return s.jokers <= 2 && s.distinct == 1;
}

template <class T> bool IsBomb(const Sel<T>& s, int maxWithJokers) {
    if (s.n < 4 || s.naturals == 0 || s.distinct != 1) return false;
    if (s.jokers == 0) return s.n <= T::kBombNaturalMax;
    return s.naturals <= T::kBombNaturalMax && s.n <= maxWithJokers;
}

} // namespace djt_detail
