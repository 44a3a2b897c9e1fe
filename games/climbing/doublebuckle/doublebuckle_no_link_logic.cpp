/*
 * Decides, for two rule sets, what a group of cards is, whether it beats the play on the table and
 * which plays a hand can offer. A comparison sorts copies of both plays, classifies them with
 * GetCardType and then weighs card count or value. SearchOutCard picks the searches that fit the
 * type on the table, and their merge order is the order of the candidates. In the first class the
 * four triple-pair forms share one search that differs by its split flags. The second class counts
 * jokers apart from the other cards and passes the joker flag to the base searches. Working lists
 * are local to each call.
 */
#include "games/climbing/doublebuckle/doublebuckle_no_link_logic.h"

#include <algorithm>
#include <cstring>

namespace {

// The size of the local card buffers in this code, which is why lengths are held against it before
// any copy.
constexpr uint8_t kMax = ClimbingCardLogic::kMaxCount;
// The highest value a triple or a pair can have in the triple-pair search; with a reference of 15
// or more no higher triple exists, so the search stops at once.
constexpr uint8_t kTwo = 15;

// Cards per logic value of the cards that are no jokers.
void CountPlainValues(const uint8_t* cards, uint8_t n, uint8_t (&counts)[18]) {
    std::memset(counts, 0, sizeof(counts));
    // The logic value is used directly as an index into 18 slots, so callers pass only cards
    // already checked: GetCardType tests IsValidCard first, and SearchTriplePairs works on the
    // list from CopyValidSorted.
    for (uint8_t i = 0; i < n; ++i)
        if (!ClimbingCardLogic::IsJoker(cards[i])) ++counts[ClimbingCardLogic::GetCardLogicValue(cards[i])];
}

// Sorted copies of two plays, for the comparisons; false when either list is beyond a hand.
bool SortedPair(const uint8_t* first, const uint8_t* next, uint8_t nFirst, uint8_t nNext, uint8_t* f,
                uint8_t* x) {
    // This must stay ahead of the copies, since f and x are the callers' buffers of kMax bytes. An
    // empty play is refused too, so f[0] and x[0] always hold a card afterwards.
    if (first == nullptr || next == nullptr || nFirst == 0 || nNext == 0 || nFirst > kMax || nNext > kMax)
        return false;
    std::memcpy(f, first, nFirst);
    std::memcpy(x, next, nNext);
    ClimbingCardLogic::SortCardListDescend(f, nFirst);
    ClimbingCardLogic::SortCardListDescend(x, nNext);
    return true;
}

// The bomb on the table is beaten only by a bomb of more cards, or of as many with a higher value.
bool BombBeatsBomb(uint8_t nFirst, uint8_t nNext, uint8_t valueFirst, uint8_t valueNext) {
    // Count goes before value: five cards of value 4 beat four of value 13. With equal counts the
    // value must be strictly higher, so equal bombs do not beat each other.
    return nFirst != nNext ? nNext > nFirst : valueNext > valueFirst;
}

} // namespace

// ---- RaduZov: triple pairs, plain jokers ----

uint8_t DoubleBuckleLogic2NoJoker::GetCardType(const uint8_t* cards, uint8_t n) const {
    uint8_t s[kMax];
    tagCardDistributionDoubleBuckle dist;
    // When ReadPlainType settles the type its answer stands; only what it leaves open is tried as
    // a triple pair, using the groups it put in dist.
    if (uint8_t type; ReadPlainType(cards, n, s, dist, type)) return type;
    // A pair of equal jokers serves as the pair.
    if (n == 5 && dist.groupCount[1] == 1 && dist.groupCount[2] == 1) return kTypeTriplePair;
    return kTypeInvalid;
}

uint8_t DoubleBuckleLogic2NoJoker::CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t n) const {
    // Also guarantees that a group of three exists before its first card is read below.
    if (GetCardType(cards, n) != kTypeTriplePair) return 0;
    uint8_t s[kMax];
    std::memcpy(s, cards, n);
    SortCardListDescend(s, n);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(s, n, dist, false);
    // groupCards[2] holds the group of three. The first sorted card would not do: 13 13 9 9 9
    // starts with the pair, yet the play ranks as 9.
    return GetCardLogicValue(dist.groupCards[2][0]);
}

bool DoubleBuckleLogic2NoJoker::CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst,
                                            uint8_t nNext) const {
    uint8_t f[kMax], x[kMax];
    if (!SortedPair(first, next, nFirst, nNext, f, x)) return false;
    const uint8_t a = GetCardType(f, nFirst);
    const uint8_t c = GetCardType(x, nNext);
    if (a == kTypeInvalid || c == kTypeInvalid) return false;
    // All cards of such a play share one value, so the first card speaks for the whole. The range
    // test relies on single, pair and triple having neighbouring type numbers.
    if (a == c && a >= kTypeSingle && a <= kTypeTriple)
        return GetCardLogicValue(x[0]) > GetCardLogicValue(f[0]);
    // Triple pairs rank by the triple alone.
    if (a == kTypeTriplePair && c == kTypeTriplePair)
        return CalcMaxValueForTriplePair(x, nNext) > CalcMaxValueForTriplePair(f, nFirst);
    if (a == kTypeBomb)
        return c == kTypeBomb &&
               BombBeatsBomb(nFirst, nNext, GetCardLogicValue(f[0]), GetCardLogicValue(x[0]));
    // Relies on the order of the type numbers: a bomb beats whatever is numbered below it,
    // whatever the card counts. Any other mix of types loses.
    return c == kTypeBomb && a < kTypeBomb;
}

void DoubleBuckleLogic2NoJoker::SmartFetchTriplePairCardsNoJoker(const uint8_t* cards, uint8_t n,
                                                                 uint8_t maxValue, uint8_t* out,
                                                                 uint8_t& nOut) const {
    // Cleared before the first exit, so the caller reads 0 whenever nothing is found.
    nOut = 0;
    if (out == nullptr || maxValue >= kTwo) return;
    tagSearchCardDoubleBuckle found;
    std::memset(&found, 0, sizeof(found));
    // The lowest triple with the lowest pair, the pair taken from any group of two or more.
    if (SearchTriplePairs(cards, n, maxValue, nullptr, &found, 1, 6) == 0) return;
    std::memcpy(out, found.cardData[0], 5);
    nOut = 5;
}

uint8_t DoubleBuckleLogic2NoJoker::SearchTriplePairs(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                     const Split* split, tagSearchCardDoubleBuckle* result,
                                                     uint8_t limit, uint8_t largestGroup) const {
    if (result == nullptr || refValue >= kTwo) return 0;
    uint8_t h[kMax];
    // CopyValidSorted may return fewer cards than it was given, so the minimum of five is tested
    // on the new n.
    n = CopyValidSorted(hand, n, h);
    if (n < 5) return 0;
    uint8_t counts[18];
    CountPlainValues(h, n, counts);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(h, n, dist, false);
    bool triple = false;
    // largestGroup only decides whether the search starts. Once it does, the fit tests below
    // choose the groups by their own counts.
    for (uint8_t size = 3; size <= largestGroup && size <= 10; ++size)
        triple = triple || dist.groupCount[size - 1] > 0;
    if (!triple) return 0;
    // split null: any triple of 3 or more cards, any pair of 2 or more.
    auto tripleFits = [&](uint8_t count) {
        // With four cards of value 9 and three of value 7, SplitNone finds nothing, SplitPair
        // gives 7 7 7 with two 9s, SplitTriple finds nothing for lack of an exact pair, and
        // SplitBoth gives 9 9 9 with two 7s.
        return split ? (split->triple ? count >= 4 : count == 3) : count >= 3;
    };
    auto pairFits = [&](uint8_t count) {
        return split ? (split->pair ? count >= 3 : count == 2) : count >= 2;
    };
    uint8_t found = 0;
    // Starts one above the reference, as an equal triple does not beat it: reference 9 begins at
    // 10, reference 0 at 3.
    for (uint8_t t = std::max(3, refValue + 1); t <= kTwo && found < limit; ++t) {
        if (!tripleFits(counts[t])) continue;
        // The pair does not count in the ranking, so it starts from 3 for each triple. Jokers are
        // absent from counts, so a joker pair is never offered here, although GetCardType accepts
        // one.
        for (uint8_t p = 3; p <= kTwo && found < limit; ++p) {
            if (p == t || !pairFits(counts[p])) continue;
            // The cards in the hand's order: the higher of the two values first.
            uint8_t* row = result->cardData[found];
            // Callers need not clear the list, so old bytes after the five cards are wiped here.
            std::memset(row, 0, kMax);
            uint8_t taken = 0, needTriple = 3, needPair = 2;
            // One walk down the sorted hand takes just what is needed: for triple 9 and pair 13
            // the row becomes 13 13 9 9 9, and spare cards of either value are passed over.
            for (uint8_t i = 0; i < n && (needTriple > 0 || needPair > 0); ++i) {
                const uint8_t value = GetCardLogicValue(h[i]);
                if (value == t && needTriple > 0) {
                    row[taken++] = h[i];
                    --needTriple;
                } else if (value == p && needPair > 0) {
                    row[taken++] = h[i];
                    --needPair;
                }
            }
            result->cardCount[found++] = 5;
        }
    }
    // Written even when no pair fitted, so a search that got past the early exits leaves a true
    // count, 0 included.
    result->searchCount = found;
    return found;
}

uint8_t DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitNone(const uint8_t* hand, uint8_t n,
                                                                  uint8_t refValue,
                                                                  tagSearchCardDoubleBuckle* result) const {
    static constexpr Split kSplit{false, false};
    // 8 is the most equal cards two decks can hold, so each group of three or more lets the search
    // start.
    return SearchTriplePairs(hand, n, refValue, &kSplit, result, kMaxSearch, 8);
}

uint8_t DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitPair(const uint8_t* hand, uint8_t n,
                                                                  uint8_t refValue,
                                                                  tagSearchCardDoubleBuckle* result) const {
    // The flags stand in the order triple, pair: here the triple must be a whole group of 3 and
    // the pair is broken out of a larger one.
    static constexpr Split kSplit{false, true};
    return SearchTriplePairs(hand, n, refValue, &kSplit, result, kMaxSearch, 8);
}

uint8_t DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitTriple(const uint8_t* hand, uint8_t n,
                                                                    uint8_t refValue,
                                                                    tagSearchCardDoubleBuckle* result) const {
    static constexpr Split kSplit{true, false};
    return SearchTriplePairs(hand, n, refValue, &kSplit, result, kMaxSearch, 8);
}

uint8_t DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitBoth(const uint8_t* hand, uint8_t n,
                                                                  uint8_t refValue,
                                                                  tagSearchCardDoubleBuckle* result) const {
    static constexpr Split kSplit{true, true};
    return SearchTriplePairs(hand, n, refValue, &kSplit, result, kMaxSearch, 8);
}

uint8_t DoubleBuckleLogic2NoJoker::SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                  uint8_t count, tagSearchCardDoubleBuckle* result) const {
    // The false keeps jokers as plain cards; the rule set with wild jokers calls the same search
    // with true.
    return SearchSameCardAs(hand, n, refValue, count, false, result);
}

uint8_t DoubleBuckleLogic2NoJoker::SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t,
                                                  uint8_t refCount, tagSearchCardDoubleBuckle* result) const {
    return SearchBombCardAs(hand, n, refValue, refCount, false, result);
}

uint8_t DoubleBuckleLogic2NoJoker::SearchOutCard(const uint8_t* hand, uint8_t n, const uint8_t* turn,
                                                 uint8_t nTurn, tagSearchCardDoubleBuckle* result) const {
    return SearchOutCardFrame(
        hand, n, turn, nTurn, result,
        [&](const uint8_t* h, uint8_t n, const uint8_t* t, uint8_t nTurn, uint8_t type) {
            tagSearchCardDoubleBuckle part;
            // The search stands in the argument, so it has filled part by the time the body merges
            // it; the returned count is not used.
            auto add = [&](uint8_t) { MergeCandidates(*result, part); };
            // The triple-pair searches write over a list they do not clear.
            using TriplePairSearch = uint8_t (DoubleBuckleLogic2NoJoker::*)(const uint8_t*, uint8_t, uint8_t,
                                                                            tagSearchCardDoubleBuckle*) const;
            auto addTriplePairs = [&](TriplePairSearch search, uint8_t refValue) {
                // A triple-pair search that exits early writes nothing, so without this the rows
                // of the search before it would be merged a second time.
                std::memset(&part, 0, sizeof(part));
                (this->*search)(h, n, refValue, &part);
                MergeCandidates(*result, part);
            };
            auto splitTriplePairs = [&](uint8_t refValue) {
                // Candidates that break one group come before those that break two.
                addTriplePairs(&DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitPair, refValue);
                addTriplePairs(&DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitTriple, refValue);
                addTriplePairs(&DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitBoth, refValue);
            };
            switch (type) {
            case kTypeInvalid:
                // The whole hand goes first when it forms one play, which lets a player finish at
                // once.
                if (GetCardType(h, n) != kTypeInvalid) AppendCandidate(*result, h, n);
                // A one-card hand has already been offered whole, so singles are searched only
                // from two cards up.
                if (n >= 2) {
                    add(SearchSameCard(h, n, 0, 1, &part));
                    add(SearchSameCard(h, n, 0, 2, &part));
                }
                if (n >= 3) add(SearchSameCard(h, n, 0, 3, &part));
                if (n >= 5) addTriplePairs(&DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitNone, 0);
                if (n >= 4) add(SearchBombCard(h, n, 0, 0, 0, &part));
                // Split forms come last, after the plays that leave groups whole and after the
                // bombs.
                if (n >= 5) splitTriplePairs(0);
                break;
            case kTypeSingle:
            case kTypePair:
            case kTypeTriple:
                // type doubles as the number of cards wanted, which holds only while single, pair
                // and triple are numbered 1, 2 and 3.
                add(SearchSameCard(h, n, CalcRealValueWithJoker(t, nTurn), type, &part));
                // Reference value and count are both 0 because any bomb beats a play that is no
                // bomb.
                if (n >= 4) add(SearchBombCard(h, n, 0, 0, 0, &part));
                break;
            case kTypeTriplePair: {
                // Only the triple sets the bar; the value of the pair on the table is ignored.
                const uint8_t refValue = CalcMaxValueForTriplePair(t, nTurn);
                if (n >= 5)
                    addTriplePairs(&DoubleBuckleLogic2NoJoker::SearchTriplePairCard_SplitNone, refValue);
                if (n >= 4) add(SearchBombCard(h, n, 0, 0, 0, &part));
                if (n >= 5) splitTriplePairs(refValue);
                break;
            }
            case kTypeBomb:
                // Passes the table's value and card count, so a bomb of the same size must be
                // higher while a larger one may have any value.
                if (n >= 4) add(SearchBombCard(h, n, CalcRealValueWithJoker(t, nTurn), type, nTurn, &part));
                break;
            default:
                break;
            }
        });
}

// ---- Both jokers wild, no links ----

uint8_t DoubleBuckleLogic2WithJoker::GetCardType(const uint8_t* cards, uint8_t n) const {
    if (cards == nullptr || n == 0 || n > kMax) return kTypeInvalid;
    // Invalid cards are refused before their values are used as indexes in CountPlainValues.
    for (uint8_t i = 0; i < n; ++i)
        if (!IsValidCard(cards[i])) return kTypeInvalid;
    if (n == 1) return kTypeSingle;
    // Small and big jokers are counted apart because two of one kind make a pair and one of each
    // does not.
    uint8_t small = 0, big = 0;
    for (uint8_t i = 0; i < n; ++i) {
        small += IsSmallJoker(cards[i]);
        big += IsBigJoker(cards[i]);
    }
    const uint8_t jokers = small + big;
    const uint8_t ordinary = n - jokers;
    uint8_t counts[18];
    CountPlainValues(cards, n, counts);
    uint8_t values = 0, singles = 0, pairs = 0, triples = 0;
    // singles, pairs and triples count values, not cards: 9 9 5 gives values 2, singles 1 and
    // pairs 1.
    for (uint8_t v = 3; v < 18; ++v) {
        if (counts[v] == 0) continue;
        ++values;
        singles += counts[v] == 1;
        pairs += counts[v] == 2;
        triples += counts[v] == 3;
    }
    if (n == 2) {
        // A small joker with a big joker is no pair.
        const bool pair = pairs == 1 || small == 2 || big == 2 || (jokers == 1 && singles == 1);
        return pair ? kTypePair : kTypeInvalid;
    }
    // At least one ordinary card is needed: 9 with two jokers is a triple, three jokers are not.
    if (n == 3) {
        const bool triple = (jokers == 0 && triples == 1) ||
                            ((jokers == 1 || jokers == 2) && (singles == 1 || pairs == 1) && values == 1);
        return triple ? kTypeTriple : kTypeInvalid;
    }
    // Without jokers a value has at most 8 cards; the next test goes to 12, for 8 cards and the 4
    // jokers of two decks.
    if (jokers == 0 && n >= 4 && n <= 8 && values == 1) return kTypeBomb;
    // The jokers complete one value to a bomb; a single card takes three or four of them.
    if (jokers > 0 && n >= 4 && n <= 12 && values == 1 && (ordinary >= 2 || n <= 5)) return kTypeBomb;
    // Four jokers have no ordinary value, so values is 0 and both bomb tests above pass them by.
    if (CheckType4King(cards, n)) return kTypeFourKings;
    return kTypeInvalid;
}

bool DoubleBuckleLogic2WithJoker::CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst,
                                              uint8_t nNext) const {
    uint8_t f[kMax], x[kMax];
    if (!SortedPair(first, next, nFirst, nNext, f, x)) return false;
    const uint8_t a = GetCardType(f, nFirst);
    const uint8_t c = GetCardType(x, nNext);
    if (a == kTypeInvalid || c == kTypeInvalid) return false;
    // Asked before the table's own type, so the four jokers beat every valid play, bombs of any
    // length included.
    if (c == kTypeFourKings) return true;
    if (a == kTypeFourKings) return false;
    // Jokers sort to the front, so the first card of a joker with 9 9 would give the joker's
    // value; the real value is that of the cards it completes.
    const uint8_t realFirst = CalcRealValueWithJoker(f, nFirst);
    const uint8_t realNext = CalcRealValueWithJoker(x, nNext);
    // A single joker is a single of its own value; in pairs and triples the jokers take the others' value.
    if (a == kTypeSingle && c == kTypeSingle) return GetCardLogicValue(x[0]) > GetCardLogicValue(f[0]);
    if (a == c && (a == kTypePair || a == kTypeTriple)) return realNext > realFirst;
    // Jokers count towards the length: four 9s with one joker are five cards and beat four cards
    // of value 13.
    if (a == kTypeBomb) return c == kTypeBomb && BombBeatsBomb(nFirst, nNext, realFirst, realNext);
    return c == kTypeBomb && a < kTypeBomb;
}

uint8_t DoubleBuckleLogic2WithJoker::SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                    uint8_t count, tagSearchCardDoubleBuckle* result) const {
    return SearchSameCardAs(hand, n, refValue, count, true, result);
}

uint8_t DoubleBuckleLogic2WithJoker::SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t,
                                                    uint8_t refCount,
                                                    tagSearchCardDoubleBuckle* result) const {
    return SearchBombCardAs(hand, n, refValue, refCount, true, result);
}

uint8_t DoubleBuckleLogic2WithJoker::SearchOutCard(const uint8_t* hand, uint8_t n, const uint8_t* turn,
                                                   uint8_t nTurn, tagSearchCardDoubleBuckle* result) const {
    return SearchGroupsAndBombs(hand, n, turn, nTurn, true, false, result);
}
