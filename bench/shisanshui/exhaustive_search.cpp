/*
 * Finds the highest water that a split of thirteen cards can reach with its duns in order, by
 * walking the splits themselves. The constructor numbers the card subsets once as bit masks over
 * hand positions, independent of any cards. For a given hand, best first fills the key and water
 * tables for those subsets, then combines them by lookup, so judging a split costs a few integer
 * comparisons. Those tables are members that best overwrites, so one object must not run two best
 * calls at the same time; key uses no members and can be called at any point.
 */
#include "bench/shisanshui/exhaustive_search.h"

#include <bit>
#include <cstring>

namespace sss_bench {

using namespace shisanshui;

// Walks the 13-bit masks in rising order. There are 1287 with five bits and 286 with three, which
// fills the arrays exactly; the two sizes are numbered separately, so an index_ entry means
// something only together with the size of its mask.
ExhaustiveSearch::ExhaustiveSearch() {
    int n5 = 0, n3 = 0;
    std::memset(index_, -1, sizeof(index_));
    for (int m = 0; m < 8192; ++m) {
        const int bits = std::popcount(static_cast<unsigned>(m));
        if (bits == 5) {
            index_[m] = static_cast<std::int16_t>(n5);
            mask5_[n5++] = static_cast<std::uint16_t>(m);
        } else if (bits == 3) {
            index_[m] = static_cast<std::int16_t>(n3);
            mask3_[n3++] = static_cast<std::uint16_t>(m);
        }
    }
    int c = 0;
    // The 56 ways to pick a middle from the eight positions a back leaves. The entries index that
    // remainder, not the hand; the first is 0, 1, 2, 3, 4.
    for (int m = 0; m < 256; ++m) {
        if (std::popcount(static_cast<unsigned>(m)) != 5) continue;
        int k = 0;
        for (int i = 0; i < 8; ++i)
            if (m & (1 << i)) combo5of8_[c][k++] = static_cast<std::uint8_t>(i);
        ++c;
    }
}

// Type, then the values the cross-dun comparison looks at, then the colour of its deciding card. A small
// classifier of its own (standard straight numbering): the general operations are the slow part here.
std::uint64_t ExhaustiveSearch::key(const std::uint8_t* cards, int n) const {
    // Insertion sort by descending value with the ace as 14. Equal values go by the card byte,
    // whose high nibble is the colour, so the highest colour leads each group.
    std::uint8_t s[5], v[5];
    for (int i = 0; i < n; ++i) {
        const std::uint8_t c = cards[i];
        const std::uint8_t lv = (c & 0x0F) == 1 ? 14 : (c & 0x0F);
        int j = i - 1;
        while (j >= 0 && (v[j] < lv || (v[j] == lv && s[j] < c))) {
            s[j + 1] = s[j];
            v[j + 1] = v[j];
            --j;
        }
        s[j + 1] = c;
        v[j + 1] = lv;
    }
    // Groups of equal values, each by its first (highest-colour) card, in descending value order.
    int groupStart[5], groupSize[5], groups = 0;
    // Values 9 9 9 4 4 give starts 0 and 3 with sizes 3 and 2.
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && v[j] == v[i])
            ++j;
        groupStart[groups] = i;
        groupSize[groups++] = j - i;
        i = j;
    }
    // Position of the nth group of a given size, counted from the highest value. It falls back to
    // 0 when there is none, so callers ask only for groups their type contains.
    auto firstOfSize = [&](int size, int nth) {
        for (int g = 0; g < groups; ++g)
            if (groupSize[g] == size && nth-- == 0) return groupStart[g];
        return 0;
    };
    int pairs = 0, threes = 0, fours = 0;
    for (int g = 0; g < groups; ++g) {
        pairs += groupSize[g] == 2;
        threes += groupSize[g] == 3;
        fours += groupSize[g] == 4;
    }
    std::uint8_t type = SSS_TYPE_HIGH_CARD;
    if (n == 5) {
        // XOR with the first card clears the high nibble where colours match, so a result below
        // 0x10 means one colour.
        const bool flush = ((s[0] ^ s[1]) | (s[0] ^ s[2]) | (s[0] ^ s[3]) | (s[0] ^ s[4])) < 0x10;
        // Five distinct values spanning exactly four steps must be consecutive. For the ace-low
        // run the ace sorts first, as 14 5 4 3 2, and needs its own test.
        const bool run = groups == 5 && v[0] == v[4] + 4;
        const bool lowRun = groups == 5 && v[0] == 14 && v[1] == 5 && v[4] == 2;
        // The ace-high run is tested before the general one, which would also accept it. A
        // king-high run gets the LOW type and A 2 3 4 5 the HIGH type.
        if (run && v[0] == 14)
            type = flush ? SSS_TYPE_STRAIGHT_FLUSH_ACE_HIGH : SSS_TYPE_STRAIGHT_ACE_HIGH;
        else if (run)
            type = flush ? SSS_TYPE_STRAIGHT_FLUSH_LOW : SSS_TYPE_STRAIGHT_LOW;
        else if (lowRun)
            type = flush ? SSS_TYPE_STRAIGHT_FLUSH_HIGH : SSS_TYPE_STRAIGHT_HIGH;
        else if (flush)
            type = SSS_TYPE_FLUSH;
        else if (fours)
            type = SSS_TYPE_FOUR;
        else if (threes && pairs)
            type = SSS_TYPE_FULL_HOUSE;
        else if (threes)
            type = SSS_TYPE_THREE;
        else if (pairs == 2)
            type = SSS_TYPE_TWO_PAIRS;
        else if (pairs)
            type = SSS_TYPE_ONE_PAIR;
    } else if (threes) {
        // Three cards are judged by groups alone; 5 4 3 of one colour stays a high card.
        type = SSS_TYPE_THREE;
    } else if (pairs) {
        type = SSS_TYPE_ONE_PAIR;
    }
    // Places a type does not use stay zero, so they cannot separate two hands of that type.
    std::uint8_t kv[5] = {};
    std::uint8_t decider = s[0];
    switch (type) {
    case SSS_TYPE_HIGH_CARD:
        // Only three values count, even for five cards, because a front has no more to compare.
        kv[0] = v[0], kv[1] = v[1], kv[2] = v[2];
        break;
    case SSS_TYPE_ONE_PAIR:
        decider = s[firstOfSize(2, 0)];
        kv[0] = v[firstOfSize(2, 0)], kv[1] = v[firstOfSize(1, 0)];
        break;
    case SSS_TYPE_TWO_PAIRS:
        decider = s[firstOfSize(2, 0)];
        kv[0] = v[firstOfSize(2, 0)], kv[1] = v[firstOfSize(2, 1)], kv[2] = v[firstOfSize(1, 0)];
        break;
    case SSS_TYPE_THREE:
    case SSS_TYPE_FULL_HOUSE:
        decider = s[firstOfSize(3, 0)];
        // Disjoint hands from one deck cannot both hold a triple of the same value, so the pair or
        // the odd cards need no place in the key.
        kv[0] = v[firstOfSize(3, 0)];
        break;
    case SSS_TYPE_FOUR:
        decider = s[firstOfSize(4, 0)];
        kv[0] = v[firstOfSize(4, 0)];
        break;
    case SSS_TYPE_STRAIGHT_LOW:
    case SSS_TYPE_STRAIGHT_HIGH:
    case SSS_TYPE_STRAIGHT_ACE_HIGH:
        kv[0] = v[0];
        break;
    default:
        for (int i = 0; i < n; ++i)
            kv[i] = v[i];
        break;
    }
    // The type sits from bit 40 up, the five values in four bits each at shifts 36, 32, 28, 24 and
    // 20, and the colour at the bottom. Values reach 14 and so fit; a pair of nines with a king
    // stores 9 at 36 and 13 at 32.
    std::uint64_t k = static_cast<std::uint64_t>(type) << 40;
    for (int i = 0; i < 5; ++i)
        k |= static_cast<std::uint64_t>(kv[i]) << (36 - 4 * i);
    return k | static_cast<std::uint64_t>(decider >> 4);
}

SplitResult ExhaustiveSearch::best(const std::uint8_t cards[13]) {
    auto gather = [&](std::uint16_t mask, std::uint8_t* out) {
        int k = 0;
        for (int i = 0; i < 13; ++i)
            if (mask & (1u << i)) out[k++] = cards[i];
    };
    std::uint8_t sub[5];
    for (int i = 0; i < 1287; ++i) {
        gather(mask5_[i], sub);
        key5_[i] = key(sub, 5);
        const std::uint8_t type = static_cast<std::uint8_t>(key5_[i] >> 40);
        const bool sf = type >= SSS_TYPE_STRAIGHT_FLUSH_LOW && type <= SSS_TYPE_STRAIGHT_FLUSH_ACE_HIGH;
        // The same five cards earn different water by dun: a four is worth 8 in the middle and 4
        // in the back.
        waterMid_[i] = sf ? 10 : type == SSS_TYPE_FOUR ? 8 : type == SSS_TYPE_FULL_HOUSE ? 2 : 1;
        waterBack_[i] = sf ? 5 : type == SSS_TYPE_FOUR ? 4 : 1;
    }
    for (int i = 0; i < 286; ++i) {
        gather(mask3_[i], sub);
        key3_[i] = key(sub, 3);
        waterFront_[i] = (key3_[i] >> 40) == SSS_TYPE_THREE ? 3 : 1;
    }
    SplitResult r;
    int bestB = -1, bestM = -1, bestF = -1;
    for (int b = 0; b < 1287; ++b) {
        const std::uint64_t kb = key5_[b];
        // The middle ranks below the back, so its type, and with it its water, is bounded by the back's.
        const int backType = static_cast<int>(kb >> 40);
        const int midBound = backType >= SSS_TYPE_STRAIGHT_FLUSH_LOW ? 10
                             : backType == SSS_TYPE_FOUR             ? 8
                             : backType == SSS_TYPE_FULL_HOUSE       ? 2
                                                                     : 1;
        // Skips a back that cannot beat the best so far even with the richest middle and a triple
        // in front. A full house back can reach at most 1 + 2 + 3 = 6.
        if (waterBack_[b] + midBound + 3 <= r.water) continue;
        const unsigned rest = 0x1FFFu & ~static_cast<unsigned>(mask5_[b]);
        std::uint8_t pos[8];
        int k = 0;
        for (int i = 0; i < 13; ++i)
            if (rest & (1u << i)) pos[k++] = static_cast<std::uint8_t>(i);
        for (const auto& c : combo5of8_) {
            const unsigned mm = (1u << pos[c[0]]) | (1u << pos[c[1]]) | (1u << pos[c[2]]) |
                                (1u << pos[c[3]]) | (1u << pos[c[4]]);
            // mm has five bits and what remains after it has three, so both lookups find a
            // numbered subset.
            const int m = index_[mm];
            const std::uint64_t km = key5_[m];
            // Equal keys are rejected too, since a split in order needs each dun strictly above
            // the one before.
            if (km >= kb || waterBack_[b] + waterMid_[m] + 3 <= r.water) continue;
            const int f = index_[rest & ~mm];
            if (key3_[f] >= km) continue;
            const int water = waterFront_[f] + waterMid_[m] + waterBack_[b];
            // Among splits of equal water the first one found is kept.
            if (water > r.water) {
                r.water = water;
                bestB = b, bestM = m, bestF = f;
            }
        }
    }
    // With no split in order the water stays -1 and the three duns stay zero.
    if (bestB >= 0) {
        gather(mask5_[bestB], r.back);
        gather(mask5_[bestM], r.middle);
        gather(mask3_[bestF], r.front);
    }
    return r;
}

} // namespace sss_bench
