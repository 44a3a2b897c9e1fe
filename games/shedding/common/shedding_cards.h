#pragma once
// Card handling that every shedding game shares: the logic value of a card comes from the game, and the
// rest (the two sort orders, grouping by multiplicity, removing played cards and the group searches the
// hint lists are built from) is the same walk over fixed-size byte lists in every one of them.
//
// The cards reach this code from the wire, so nothing here trusts a count or a byte: a count above the
// list size, a byte that is not a card of the game's deck or an empty slot where a card is needed makes
// an operation give 0 / false, clear its output record or leave the caller's list alone; nothing ever
// reads or writes outside a list.
#include <cstdint>
#include <cstring>

namespace shedding {

inline constexpr int kMaxSearchEntries = 300;

// The cards of a list grouped by how many cards share one logic value.
template <int N, int G> struct tagCardDistributionT {
    std::uint8_t cbGroupCount[G]; // [k]: number of values held exactly k+1 times
    std::uint8_t cbSmallJokerCount;
    std::uint8_t cbBigJokerCount;
    std::uint8_t cbGroupCards[G][N]; // row k: groups of k+1 equal cards, group g at g*(k+1)
    std::uint8_t cbSmallJokers[N];
    std::uint8_t cbBigJokers[N];
};

// A list of candidate plays.
template <int N> struct tagSearchCardT {
    std::uint8_t cbSearchCount;
    std::uint8_t cbCardCount[kMaxSearchEntries];
    std::uint8_t cbResultCard[kMaxSearchEntries][N];
};

inline constexpr std::uint8_t kFaceSmallJoker = 14;
inline constexpr std::uint8_t kFaceBigJoker = 15;
inline constexpr std::uint8_t kValueJoker = 16; // logic values from here up are never ordinary cards

// Logic value of an ordinary card (colours 0 to 3, faces ace to king): the ace 14, the two 15, the others
// their face; 0 for every other byte.
inline std::uint8_t OrdinaryLogicValue(std::uint8_t card) {
    const std::uint8_t face = card & 0x0F;
    if ((card >> 4) > 3 || face < 1 || face > 13) return 0;
    return face == 1 ? 14 : face == 2 ? 15 : face;
}

// Rules supplies kMaxCount (cards in one list), kMaxGroup (most cards of one value), kBigJokersFirst
// (order of the joker blocks in the sort by count) and LogicValue(card), which is 0 for no card and for
// every byte outside the game's deck.
template <class Rules> class ShedCardLogic {
public:
    static constexpr int kMaxCount = Rules::kMaxCount;
    static constexpr int kMaxGroup = Rules::kMaxGroup;
    using Distribution = tagCardDistributionT<kMaxCount, kMaxGroup>;
    using SearchResult = tagSearchCardT<kMaxCount>;

    std::uint8_t GetCardLogicValue(std::uint8_t card) const { return Rules::LogicValue(card); }

    // Highest logic value first; equal values by card byte, highest first.
    void SortCardListDescend(std::uint8_t cards[], std::uint8_t count) const {
        if (cards == nullptr || count > kMaxCount) return;
        for (int end = count - 1; end > 0; --end) {
            bool swapped = false;
            for (int i = 0; i < end; ++i) {
                if (Before(cards[i + 1], cards[i])) {
                    const std::uint8_t t = cards[i];
                    cards[i] = cards[i + 1];
                    cards[i + 1] = t;
                    swapped = true;
                }
            }
            if (!swapped) break;
        }
    }

    // The two joker blocks, then the groups from the largest size down to the singles, each size by
    // descending value. Cards that no block takes (no card, bytes outside the deck, a non-joker card of
    // joker value) follow at the end in descending order, so the list stays a permutation of itself.
    void SortCardListCount(std::uint8_t cards[], std::uint8_t count) const {
        if (cards == nullptr || count > kMaxCount) return;
        std::uint8_t sorted[kMaxCount];
        std::memcpy(sorted, cards, count);
        SortCardListDescend(sorted, count);
        Distribution d;
        DistributeCardDataExceptJoker(sorted, count, d);
        std::uint8_t out[kMaxCount];
        int n = 0;
        const auto put = [&](const std::uint8_t* from, int k) {
            for (int i = 0; i < k && n < count; ++i)
                out[n++] = from[i];
        };
        if (Rules::kBigJokersFirst) {
            put(d.cbBigJokers, d.cbBigJokerCount);
            put(d.cbSmallJokers, d.cbSmallJokerCount);
        } else {
            put(d.cbSmallJokers, d.cbSmallJokerCount);
            put(d.cbBigJokers, d.cbBigJokerCount);
        }
        for (int k = kMaxGroup - 1; k >= 0; --k)
            put(d.cbGroupCards[k], d.cbGroupCount[k] * (k + 1));
        bool used[kMaxCount] = {};
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < count; ++j) {
                if (!used[j] && sorted[j] == out[i]) {
                    used[j] = true;
                    break;
                }
            }
        }
        for (int j = 0; j < count; ++j) {
            if (!used[j]) out[n++] = sorted[j];
        }
        std::memcpy(cards, out, count);
    }

    // Logic value of the first card that is no joker; of the first card when all are jokers.
    std::uint8_t GetValueExceptJoker(const std::uint8_t cards[], std::uint8_t count) const {
        if (cards == nullptr || count == 0 || count > kMaxCount) return 0;
        for (int i = 0; i < count; ++i) {
            if (!IsJoker(cards[i])) return GetCardLogicValue(cards[i]);
        }
        return GetCardLogicValue(cards[0]);
    }

    // Every card grouped by logic value, jokers forming groups of their value like any other card.
    void DistributeCardData(const std::uint8_t cards[], std::uint8_t count, Distribution& out,
                            bool withJokerLists) const {
        Distribute(cards, count, out, false, withJokerLists);
    }

    // Only the ordinary cards (value below the jokers') grouped; the joker lists always filled.
    void DistributeCardDataExceptJoker(const std::uint8_t cards[], std::uint8_t count,
                                       Distribution& out) const {
        Distribute(cards, count, out, true, true);
    }

    // The first equal card of the hand becomes 0 for each removed card; the hand is not closed up.
    bool RemoveCardList(const std::uint8_t removed[], std::uint8_t removedCount, std::uint8_t hand[],
                        std::uint8_t handCount) const {
        if (removed == nullptr || hand == nullptr || removedCount > kMaxCount || handCount > kMaxCount)
            return false;
        for (int i = 0; i < removedCount; ++i) {
            for (int j = 0; j < handCount; ++j) {
                if (hand[j] == removed[i]) {
                    hand[j] = 0;
                    break;
                }
            }
        }
        return true;
    }

protected:
    static bool IsJoker(std::uint8_t card) {
        const std::uint8_t face = card & 0x0F;
        return Rules::LogicValue(card) != 0 && (face == kFaceSmallJoker || face == kFaceBigJoker);
    }

    // A list the rules can work on: within its size and every entry a card of the deck.
    static bool IsValidList(const std::uint8_t cards[], int count) {
        if (count < 0 || count > kMaxCount || (count > 0 && cards == nullptr)) return false;
        for (int i = 0; i < count; ++i) {
            if (Rules::LogicValue(cards[i]) == 0) return false;
        }
        return true;
    }

    // Copies a valid list into out sorted descending; false (out untouched) for anything else.
    bool SortedCopy(const std::uint8_t cards[], int count, std::uint8_t out[kMaxCount]) const {
        if (!IsValidList(cards, count)) return false;
        if (count > 0) std::memcpy(out, cards, static_cast<std::size_t>(count));
        SortCardListDescend(out, static_cast<std::uint8_t>(count));
        return true;
    }

    // The frame of every public search: the list cleared, then filled from a sorted copy of a valid list
    // and its grouping without jokers by fill(result, sorted, distribution).
    template <class Fill>
    std::uint8_t RunSearch(const std::uint8_t cards[], std::uint8_t count, SearchResult* result,
                           Fill fill) const {
        if (result == nullptr) return 0;
        Clear(*result);
        std::uint8_t sorted[kMaxCount];
        if (!SortedCopy(cards, count, sorted)) return 0;
        Distribution d;
        DistributeCardDataExceptJoker(sorted, count, d);
        fill(*result, sorted, d);
        return result->cbSearchCount;
    }

    static int JokerCount(const Distribution& d) { return d.cbSmallJokerCount + d.cbBigJokerCount; }

    static void Clear(SearchResult& r) {
        r.cbSearchCount = 0;
        std::memset(r.cbCardCount, 0, sizeof r.cbCardCount);
        std::memset(r.cbResultCard, 0, sizeof r.cbResultCard);
    }

    // Appends n cards and then `jokers` jokers (small ones first) as one entry; nothing when the list is
    // full, the entry would not fit or the distribution holds fewer jokers.
    static bool Append(SearchResult& r, const std::uint8_t* cards, int n, const Distribution* d = nullptr,
                       int jokers = 0) {
        if (r.cbSearchCount >= kMaxSearchEntries || n < 0 || jokers < 0 || n + jokers > kMaxCount)
            return false;
        if (jokers > 0 && (d == nullptr || jokers > JokerCount(*d))) return false;
        std::uint8_t* e = r.cbResultCard[r.cbSearchCount];
        if (n > 0) std::memcpy(e, cards, static_cast<std::size_t>(n));
        for (int j = 0; j < jokers; ++j) {
            e[n + j] =
                j < d->cbSmallJokerCount ? d->cbSmallJokers[j] : d->cbBigJokers[j - d->cbSmallJokerCount];
        }
        r.cbCardCount[r.cbSearchCount] = static_cast<std::uint8_t>(n + jokers);
        ++r.cbSearchCount;
        return true;
    }

    static const std::uint8_t* Group(const Distribution& d, int k, int g) {
        return &d.cbGroupCards[k][g * (k + 1)];
    }

    // Groups of exactly n cards (n to 3 when a value is given and splitting is allowed), lowest value
    // first; each group above the value (every group for value 0) gives its first n cards. Groups of four
    // or more are never split. Jokers take part as groups of their own value when withJokers is set.
    void AppendSameCard(SearchResult& r, const std::uint8_t sorted[], int count, std::uint8_t value, int n,
                        bool split, bool withJokers) const {
        if (n < 1 || n > kMaxGroup) return;
        Distribution d;
        if (withJokers)
            DistributeCardData(sorted, static_cast<std::uint8_t>(count), d, false);
        else
            DistributeCardDataExceptJoker(sorted, static_cast<std::uint8_t>(count), d);
        const int first = n - 1;
        const int last = (value != 0 && split && first < 2) ? 2 : first;
        for (int k = first; k <= last; ++k) {
            for (int g = d.cbGroupCount[k] - 1; g >= 0; --g) {
                const std::uint8_t* grp = Group(d, k, g);
                if (value == 0 || GetCardLogicValue(grp[0]) > value) Append(r, grp, n);
            }
        }
    }

    // Every ordinary group whole, sizes from minSize up, lowest value first, each extended by `jokers`
    // jokers; with a minimum, only those whose total is above it or equal to it with a greater value.
    static void AppendGroups(SearchResult& r, const Distribution& d, int minSize, int jokers, bool useMinimum,
                             int minimum, std::uint8_t value) {
        if (minSize < 1) minSize = 1;
        for (int k = minSize - 1; k < kMaxGroup; ++k) {
            const int total = k + 1 + jokers;
            for (int g = d.cbGroupCount[k] - 1; g >= 0; --g) {
                const std::uint8_t* grp = Group(d, k, g);
                if (useMinimum &&
                    !(total > minimum || (total == minimum && Rules::LogicValue(grp[0]) > value)))
                    continue;
                Append(r, grp, k + 1, &d, jokers);
            }
        }
    }

    // One entry with all small jokers and one with all big jokers, each when there are any.
    static void AppendJokerBlocks(SearchResult& r, const Distribution& d) {
        if (d.cbSmallJokerCount > 0) Append(r, d.cbSmallJokers, d.cbSmallJokerCount);
        if (d.cbBigJokerCount > 0) Append(r, d.cbBigJokers, d.cbBigJokerCount);
    }

    // Bombs of ordinary cards: groups of four and more, by size and lowest value first, bigger than the
    // minimum or as big with a greater value.
    static void AppendBombs(SearchResult& r, const Distribution& d, std::uint8_t value, int minimum) {
        AppendGroups(r, d, 4, 0, true, minimum, value);
    }

private:
    static bool Before(std::uint8_t a, std::uint8_t b) {
        const std::uint8_t va = Rules::LogicValue(a), vb = Rules::LogicValue(b);
        return va != vb ? va > vb : a > b;
    }

    // Walks runs of equal value; a run longer than the rows (repeated bytes from a bad list) or a list
    // longer than the record leaves the record cleared rather than spilling out of it.
    void Distribute(const std::uint8_t cards[], std::uint8_t count, Distribution& out, bool skipJokers,
                    bool jokerLists) const {
        std::memset(&out, 0, sizeof out);
        if (cards == nullptr || count > kMaxCount) return;
        std::uint8_t kept[kMaxCount];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t v = Rules::LogicValue(cards[i]);
            if (v == 0 || (skipJokers && v >= kValueJoker)) continue;
            kept[n++] = cards[i];
        }
        for (int i = 0; i < n;) {
            int j = i + 1;
            while (j < n && Rules::LogicValue(kept[j]) == Rules::LogicValue(kept[i]))
                ++j;
            if (j - i > kMaxGroup) {
                std::memset(&out, 0, sizeof out);
                return;
            }
            const int k = j - i - 1;
            std::memcpy(&out.cbGroupCards[k][out.cbGroupCount[k] * (k + 1)], &kept[i],
                        static_cast<std::size_t>(k + 1));
            ++out.cbGroupCount[k];
            i = j;
        }
        if (!jokerLists) return;
        for (int i = 0; i < count; ++i) {
            if (!IsJoker(cards[i])) continue;
            if ((cards[i] & 0x0F) == kFaceSmallJoker)
                out.cbSmallJokers[out.cbSmallJokerCount++] = cards[i];
            else
                out.cbBigJokers[out.cbBigJokerCount++] = cards[i];
        }
    }
};

} // namespace shedding
