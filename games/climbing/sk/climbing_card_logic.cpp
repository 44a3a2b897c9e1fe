/*
 * Sorts, groups and searches card lists, and picks the cards that a swipe over the hand should
 * select. A fetch starts in SmartFetchCardsAs, which drops empty and invalid bytes and sorts the
 * rest; it then either answers the cards on the table through FetchAnswer or looks for the best
 * lead. Most searches lean on descending order, because DistributeCardData joins neighbours of
 * equal value and nothing else. The type and joker methods at the top give empty answers, which
 * the fetch code reads as nothing found. No list handled here is longer than kMaxCount.
 */
#include "games/climbing/sk/climbing_card_logic.h"

#include <algorithm>

#include <cstring>
#include <utility>

uint8_t ClimbingCardLogic::CalcMaxValueForLink(const uint8_t*, uint8_t, uint8_t) const { return 0; }
uint8_t ClimbingCardLogic::SearchLinkCardNoJoker(const uint8_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                                                 tagSearchCardSK*) const {
    return 0;
}
uint8_t ClimbingCardLogic::SearchLinkCardWithJoker(const uint8_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                                                   tagSearchCardSK*) const {
    return 0;
}
// Clears elem as well, so the caller does not go on with bomb data from an earlier call.
uint8_t ClimbingCardLogic::GetCardType(const uint8_t*, uint8_t, tagBombElemSK& elem) const {
    elem = {};
    return 0;
}
// Leaves the group count as it was passed in, which is why callers set it to 0 before the call.
void ClimbingCardLogic::SmartFetchLinkCardsNoJoker(const uint8_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                                                   uint8_t*, uint8_t&) const {}
void ClimbingCardLogic::SmartFetchLinkCardsWithJoker(const uint8_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                                                     uint8_t*, uint8_t&) const {}
void ClimbingCardLogic::SmartFetchTriplePairCardsNoJoker(const uint8_t*, uint8_t, uint8_t, uint8_t*,
                                                         uint8_t&) const {}
void ClimbingCardLogic::SmartFetchTriplePairCardsWithJoker(const uint8_t*, uint8_t, uint8_t, uint8_t*,
                                                           uint8_t&) const {}
void ClimbingCardLogic::SmartFetchBombCardsWithJoker(const uint8_t*, uint8_t, uint8_t, uint8_t, uint8_t*,
                                                     uint8_t&) const {}
uint8_t ClimbingCardLogic::CalcMaxValueForTriplePair(const uint8_t*, uint8_t) const { return 0; }

// Gives the rank used for comparing, with the suit ignored: 3 to 13 keep their face, the ace 0x21
// becomes 14, the two 0x12 becomes 15, and the jokers rank 16 and 17. An empty slot is 0, so it
// sorts last. The top value of 17 is why the count tables below have 18 entries.
uint8_t ClimbingCardLogic::GetCardLogicValue(uint8_t card) {
    if (card == 0) return 0;
    switch (card & 0x0F) {
    case 1:
        return 14;
    case 2:
        return 15;
    case 14:
        return 16;
    case 15:
        return 17;
    default:
        return card & 0x0F;
    }
}

// Jokers are tested first because their low nibble lies above 13 and would fail the face test.
// 0x3D passes as suit 3, face 13; an empty 0 fails on its face.
bool ClimbingCardLogic::IsValidCard(uint8_t card) {
    if (card == kSmallJoker || card == kBigJoker) return true;
    const uint8_t face = card & 0x0F;
    return (card >> 4) <= 3 && face >= 1 && face <= 13;
}

// Sorts by rank and then by the raw byte, so equal ranks end up side by side in a fixed suit
// order. A list that is too long is left as it was.
void ClimbingCardLogic::SortCardListDescend(uint8_t* cards, uint8_t n) {
    if (cards == nullptr || n < 1 || n > kMaxCount) return;
    uint8_t values[kMaxCount];
    for (uint8_t i = 0; i < n; ++i)
        values[i] = GetCardLogicValue(cards[i]);
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (uint8_t i = 0; i + 1 < n; ++i) {
            // The comparison must stay strict. Two decks hold identical cards, and swapping equal
            // ones would set swapped on each pass and keep the loop from ending.
            const bool lower =
                values[i] < values[i + 1] || (values[i] == values[i + 1] && cards[i] < cards[i + 1]);
            if (!lower) continue;
            // The ranks were worked out once before the loop, so they have to move along with
            // their cards.
            std::swap(values[i], values[i + 1]);
            std::swap(cards[i], cards[i + 1]);
            swapped = true;
        }
    }
}

// Puts the largest groups first and higher ranks first among groups of one size: 13 5 5 3 3 3
// becomes 3 3 3 5 5 13.
void ClimbingCardLogic::SortCardListCount(uint8_t* cards, uint8_t n) {
    if (cards == nullptr || n < 1 || n > kMaxCount) return;
    SortCardListDescend(cards, n);
    tagCardDistributionSK dist;
    // Jokers are left out of the extra rows here, since they already sit in the rows of their own
    // runs and would be written twice.
    DistributeCardData(cards, n, dist, false);
    uint8_t written = 0;
    uint8_t sorted[kMaxCount];
    for (int row = 9; row >= 0; --row) {
        // Row r holds groups of r + 1 cards, packed one after another.
        const int cardsInRow = dist.groupCount[row] * (row + 1);
        for (int i = 0; i < cardsInRow && i < kMaxCount && written < n; ++i)
            sorted[written++] = dist.groupCards[row][i];
    }
    // Empty slots (and anything the distribution could not hold) keep their place at the end.
    for (uint8_t i = 0; i < n && written < n; ++i) {
        if (GetCardLogicValue(cards[i]) == 0) sorted[written++] = cards[i];
    }
    // If some card found no place, the list keeps the plain descending order from above and no
    // card is lost.
    if (written == n) std::memcpy(cards, sorted, n);
}

// Splits a sorted list into runs of equal rank and files a run of k cards in row k - 1: ranks 9 9
// 9 5 5 give one group in row 2 and one in row 1. Unsorted input would break a rank into several
// smaller groups.
void ClimbingCardLogic::DistributeCardData(const uint8_t* cards, uint8_t n, tagCardDistributionSK& dist,
                                           bool withJokers) {
    std::memset(&dist, 0, sizeof(dist));
    if (cards == nullptr || n > kMaxCount) return;
    uint8_t used[10] = {}; // bytes written per row
    auto put = [&](uint8_t row, const uint8_t* from, uint8_t count) {
        // A group that does not fit is dropped whole and not counted, so groupCount matches the
        // bytes written.
        if (used[row] + count > kMaxCount) return;
        std::memcpy(&dist.groupCards[row][used[row]], from, count);
        used[row] += count;
        ++dist.groupCount[row];
    };
    for (uint8_t i = 0; i < n;) {
        const uint8_t value = GetCardLogicValue(cards[i]);
        uint8_t run = 1;
        while (i + run < n && GetCardLogicValue(cards[i + run]) == value)
            ++run;
        // An empty slot is no card; a run beyond the ten rows cannot come from two decks.
        if (value != 0 && run <= 10) put(run - 1, &cards[i], run);
        i += run;
    }
    if (!withJokers) return;
    for (uint8_t i = 0; i < n; ++i) {
        // With withJokers set, rows 8 and 9 collect single small and big jokers in addition to
        // their normal runs, so the counts of these rows then stand for jokers and not for groups
        // of nine or ten.
        if (cards[i] == kSmallJoker) put(8, &cards[i], 1);
        if (cards[i] == kBigJoker) put(9, &cards[i], 1);
    }
}

// Removed cards become 0 in place and the list is not closed up. The break makes one entry of
// remove take one card, so both copies of a card must be listed to clear both. A card that is not
// found is passed over, and the result is still true.
bool ClimbingCardLogic::RemoveCardList(const uint8_t* remove, uint8_t nRemove, uint8_t* cards,
                                       uint8_t nCards) {
    if (nRemove == 0 || remove == nullptr || cards == nullptr) return false;
    for (uint8_t r = 0; r < nRemove; ++r) {
        for (uint8_t i = 0; i < nCards; ++i) {
            if (cards[i] != 0 && cards[i] == remove[r]) {
                cards[i] = 0;
                break;
            }
        }
    }
    return true;
}

// A bomb filled up with jokers counts as the rank of its first ordinary card: joker 7 7 7 gives 7.
// Jokers alone give the rank of the first one.
uint8_t ClimbingCardLogic::CalcRealValueWithJoker(const uint8_t* cards, uint8_t n) {
    if (cards == nullptr || n == 0) return 0;
    for (uint8_t i = 0; i < n; ++i) {
        if (!IsJoker(cards[i])) return GetCardLogicValue(cards[i]);
    }
    return GetCardLogicValue(cards[0]);
}

// The result can be smaller than n, and callers must go on with it. out needs room for n cards.
uint8_t ClimbingCardLogic::CopyValidSorted(const uint8_t* cards, uint8_t n, uint8_t* out) {
    if (cards == nullptr || n > kMaxCount) return 0;
    uint8_t count = 0;
    for (uint8_t i = 0; i < n; ++i) {
        if (IsValidCard(cards[i])) out[count++] = cards[i];
    }
    SortCardListDescend(out, count);
    return count;
}

// A full list drops the new candidate silently, so what is appended first has the better chance to
// stay.
void ClimbingCardLogic::AppendCandidate(tagSearchCardSK& list, const uint8_t* cards, uint8_t n) {
    if (ListFull(list) || n == 0 || n > kMaxCount) return;
    std::memcpy(list.cardData[list.searchCount], cards, n);
    list.cardCount[list.searchCount] = n;
    ++list.searchCount;
}

void ClimbingCardLogic::AppendSortedCandidate(tagSearchCardSK& list, const uint8_t* cards, uint8_t n) {
    if (n == 0 || n > kMaxCount) return;
    uint8_t sorted[kMaxCount];
    std::memcpy(sorted, cards, n);
    SortCardListDescend(sorted, n);
    AppendCandidate(list, sorted, n);
}

// Returns how many candidates from offered, whether or not they fitted.
uint8_t ClimbingCardLogic::MergeCandidates(tagSearchCardSK& into, const tagSearchCardSK& from) {
    for (uint8_t i = 0; i < from.searchCount && i < kMaxSearch; ++i)
        AppendCandidate(into, from.cardData[i], from.cardCount[i]);
    return from.searchCount;
}

// Appends behind what count already covers, so repeated calls build up one set. Fewer than k
// matches are taken without a sign, which is why the link searches check their counts first.
void ClimbingCardLogic::TakeValue(const uint8_t* sorted, uint8_t n, uint8_t value, uint8_t k, uint8_t* out,
                                  uint8_t& count) {
    for (uint8_t i = 0; i < n && k > 0; ++i) {
        if (GetCardLogicValue(sorted[i]) == value && count < kMaxCount) {
            out[count++] = sorted[i];
            --k;
        }
    }
}

void ClimbingCardLogic::AppendPlainSameCards(const tagCardDistributionSK& dist, uint8_t value, uint8_t size,
                                             tagSearchCardSK& list) {
    if (size < 1 || size > 3) return;
    // A value of 0 means leading: groups of exactly this size are offered and none is split.
    if (value == 0) {
        ForGroupsLowFirst(dist, size, [&](const uint8_t* group) { AppendCandidate(list, group, size); });
        return;
    }
    // Bombs are never split for a single, pair or triple.
    for (uint8_t groupSize = size; groupSize <= 3; ++groupSize) {
        ForGroupsLowFirst(dist, groupSize, [&](const uint8_t* group) {
            if (GetCardLogicValue(group[0]) > value) AppendCandidate(list, group, size);
        });
    }
}

// A larger bomb wins whatever its rank; at equal size the rank decides, unless sameLevelWins lets
// it pass. Against five 9s, four 14s fail while five 10s and six 3s succeed. A refLevel of 0 lets
// each size through.
void ClimbingCardLogic::AppendPlainBombs(const tagCardDistributionSK& dist, uint8_t refValue,
                                         uint8_t refLevel, bool sameLevelWins, tagSearchCardSK& list) {
    for (uint8_t size = 4; size <= 8; ++size) {
        ForGroupsLowFirst(dist, size, [&](const uint8_t* group) {
            const bool beats = size > refLevel || (size == refLevel &&
                                                   (sameLevelWins || GetCardLogicValue(group[0]) > refValue));
            if (beats) AppendCandidate(list, group, size);
        });
    }
}

void ClimbingCardLogic::AppendLinkWindows(const uint8_t* sorted, uint8_t n, int start, uint8_t step,
                                          uint8_t length, tagSearchCardSK& list) {
    if (step < 1 || step > 3 || length == 0) return;
    uint8_t counts[18] = {};
    for (uint8_t i = 0; i < n; ++i)
        ++counts[GetCardLogicValue(sorted[i])];
    // The window ends at 14, so twos and jokers stay out of links. With step 2 and length 3 the
    // windows run from 3-4-5 to 12-13-14.
    for (int from = std::max(3, start); from + length - 1 <= 14 && !ListFull(list); ++from) {
        bool complete = true;
        for (int v = from; v < from + length && complete; ++v)
            complete = counts[v] >= step;
        if (!complete) continue;
        uint8_t cards[kMaxCount];
        uint8_t count = 0;
        for (int v = from; v < from + length; ++v)
            TakeValue(sorted, n, static_cast<uint8_t>(v), step, cards, count);
        AppendSortedCandidate(list, cards, count);
    }
}

// Finds a run of ranks with step cards each. A length of 0 asks for the longest, with at least
// five singles or three pairs or triples; otherwise exactly that length is wanted. outGroups
// counts ranks, not cards, so callers multiply by step.
void ClimbingCardLogic::FetchLongestLink(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length,
                                         uint8_t step, uint8_t* out, uint8_t& outGroups) {
    outGroups = 0;
    if (out == nullptr || step < 1 || step > 3) return;
    uint8_t h[kMaxCount];
    n = CopyValidSorted(cards, n, h);
    uint8_t minimum = step == 1 ? 5 : 3;
    uint8_t target = length;
    if (length > 0) {
        minimum = length;
    } else {
        // The cards in hand limit the length: 14 cards in pairs reach at most 7 ranks.
        target = n / step;
        if (target < minimum) return;
    }
    uint8_t counts[18] = {};
    for (uint8_t i = 0; i < n; ++i)
        ++counts[GetCardLogicValue(h[i])];
    // The first start is the one whose top lies just above value. To beat a link of five topped by
    // 9, the search starts at 6 and tries 6 to 10.
    const int start = value > 0 ? std::max(3, value - length + 2) : 3;
    uint8_t best[kMaxCount];
    uint8_t bestLength = 0, bestCount = 0;
    for (int from = start; from <= 14; ++from) {
        // A later start has to be strictly longer to replace the best, so the lowest of equally
        // long links is kept.
        for (int len = target; len >= minimum && len > bestLength; --len) {
            if (from + len - 1 > 14 || len * step > kMaxCount) continue;
            bool complete = true;
            for (int v = from; v < from + len && complete; ++v)
                complete = counts[v] >= step;
            if (!complete) continue;
            bestCount = 0;
            for (int v = from; v < from + len; ++v)
                TakeValue(h, n, static_cast<uint8_t>(v), step, best, bestCount);
            bestLength = static_cast<uint8_t>(len);
            break;
        }
    }
    if (bestLength == 0) return;
    SortCardListDescend(best, bestCount);
    std::memcpy(out, best, bestCount);
    outGroups = bestLength;
}

// Looks for the cheapest bomb: smaller sizes first, then lower ranks. Against four 9s, a hand with
// four 5s and five 3s gives the five 3s. A count of 0 accepts the first bomb found.
void ClimbingCardLogic::SmartFetchBombCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value,
                                                   uint8_t count, uint8_t* out, uint8_t& outCount) const {
    outCount = 0;
    uint8_t sorted[kMaxCount];
    const uint8_t total = CopyValidSorted(cards, n, sorted);
    if (total == 0 || out == nullptr) return;
    tagCardDistributionSK dist;
    DistributeCardData(sorted, total, dist, false);
    for (uint8_t size = 4; size <= 8; ++size) {
        const uint8_t row = size - 1;
        // Rows list the highest value first; the fetch wants the lowest bomb that beats the reference.
        for (int g = dist.groupCount[row] - 1; g >= 0; --g) {
            const uint8_t* group = &dist.groupCards[row][g * size];
            if (IsJoker(group[0])) continue;
            const uint8_t groupValue = GetCardLogicValue(group[0]);
            if (size > count || (size == count && groupValue > value)) {
                std::memcpy(out, group, size);
                outCount = size;
                return;
            }
        }
    }
}

// Looks for an answer of the turn's own type first and falls back to a bomb. Singles, pairs and
// other types without a case go straight to the bomb.
void ClimbingCardLogic::FetchAnswer(const uint8_t* sorted, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                                    uint8_t turnType, FetchStyle style, uint8_t* out,
                                    uint8_t& outCount) const {
    uint8_t groups = 0;
    auto takeLink = [&](uint8_t length, uint8_t step, uint8_t jokerLength) {
        uint8_t fetched[kMaxCount];
        groups = 0;
        SmartFetchLinkCardsNoJoker(sorted, n, CalcMaxValueForLink(turn, nTurn, step), length, step, fetched,
                                   groups);
        // A link of another length is no answer, so it is thrown away and the joker fetch tried.
        // The test for 0 keeps a requested length of 0 from passing as a match.
        if (groups != length || groups == 0) {
            groups = 0;
            SmartFetchLinkCardsWithJoker(sorted, n, CalcMaxValueForLink(turn, nTurn, step), jokerLength, step,
                                         fetched, groups);
            if (groups != jokerLength || groups == 0) groups = 0;
        }
        if (groups == 0 || groups * step > kMaxCount) return false;
        std::memcpy(out, fetched, groups * step);
        outCount = groups * step;
        return true;
    };
    // A swipe of fewer cards than the turn completes to nothing.
    if (n < nTurn) return;
    bool taken = false;
    switch (turnType) {
    case kTypeSingleLink:
        // SK asks the joker fetch for a link of five, DoubleBuckle for one as long as the turn.
        if (style != FetchStyle::kShengZhou)
            taken = takeLink(nTurn, 1, style == FetchStyle::kDoubleBuckle ? nTurn : 5);
        break;
    case kTypePairLink:
        taken = takeLink(nTurn / 2, 2, nTurn / 2);
        break;
    case kTypeTripleLink:
        taken = takeLink(nTurn / 3, 3, nTurn / 3);
        break;
    case kTypeTriplePair: {
        uint8_t fetched[kMaxCount];
        uint8_t count = 0;
        SmartFetchTriplePairCardsNoJoker(sorted, n, CalcMaxValueForTriplePair(turn, nTurn), fetched, count);
        if (count == 5) {
            std::memcpy(out, fetched, 5);
            outCount = 5;
            taken = true;
        }
        break;
    }
    default:
        break;
    }
    if (!taken && n >= 4) {
        // When the turn is no bomb both references are 0, so a bomb of four already beats it.
        // Otherwise its rank without jokers and its size are the mark to pass.
        const uint8_t refValue = turnType == kTypeBomb ? CalcRealValueWithJoker(turn, nTurn) : 0;
        const uint8_t refCount = turnType == kTypeBomb ? nTurn : 0;
        uint8_t count = 0;
        SmartFetchBombCardsNoJoker(sorted, n, refValue, refCount, out, count);
        if (count == 0) SmartFetchBombCardsWithJoker(sorted, n, refValue, refCount, out, count);
        outCount = count;
    }
}

// best, bestGroups and bestStep carry over between calls, and a strictly greater number of groups
// is needed to replace them. Ties therefore stay with the earlier call, and with the plain link
// over one with jokers. Four pairs replace three triples, although they are fewer cards.
void ClimbingCardLogic::FetchBestLink(const uint8_t* sorted, uint8_t n, uint8_t step, uint8_t* best,
                                      uint8_t& bestGroups, uint8_t& bestStep) const {
    auto consider = [&](bool withJoker) {
        uint8_t fetched[kMaxCount];
        uint8_t groups = 0;
        if (withJoker)
            SmartFetchLinkCardsWithJoker(sorted, n, 0, 0, step, fetched, groups);
        else
            SmartFetchLinkCardsNoJoker(sorted, n, 0, 0, step, fetched, groups);
        if (groups <= bestGroups || groups * step > kMaxCount) return;
        bestGroups = groups;
        bestStep = step;
        std::memcpy(best, fetched, groups * step);
    };
    consider(false);
    consider(true);
}

// With no turn cards the player leads, and turn may be null. The lead is tried in the order whole
// swipe, longest link, triple with pair, and the first success ends the search.
void ClimbingCardLogic::SmartFetchCardsAs(FetchStyle style, const uint8_t* cards, uint8_t n,
                                          const uint8_t* turn, uint8_t nTurn, uint8_t turnType, uint8_t* out,
                                          uint8_t& outCount) const {
    outCount = 0;
    if (out == nullptr || nTurn > kMaxCount || (nTurn > 0 && turn == nullptr)) return;
    uint8_t sorted[kMaxCount];
    n = CopyValidSorted(cards, n, sorted);
    if (n == 0) return;
    if (nTurn > 0) {
        FetchAnswer(sorted, n, turn, nTurn, turnType, style, out, outCount);
        return;
    }
    if (GetCardType(sorted, n) != kTypeInvalid) {
        std::memcpy(out, sorted, n);
        outCount = n;
        return;
    }
    // The towns that play triple pairs look for no single links and for nothing in fewer than five cards.
    const bool shengZhou = style == FetchStyle::kShengZhou;
    if (shengZhou && n < 5) return;
    uint8_t best[kMaxCount];
    uint8_t bestGroups = 0, bestStep = 0;
    // Nine, six and five cards are the least that make three triples, three pairs or five singles.
    // Triples come first so that they win a tie in groups.
    if (n >= 9) FetchBestLink(sorted, n, 3, best, bestGroups, bestStep);
    if (n >= 6) FetchBestLink(sorted, n, 2, best, bestGroups, bestStep);
    if (n >= 5 && !shengZhou) FetchBestLink(sorted, n, 1, best, bestGroups, bestStep);
    if (bestGroups > 0) {
        std::memcpy(out, best, bestGroups * bestStep);
        outCount = bestGroups * bestStep;
        return;
    }
    if (n <= 4) return;
    uint8_t count = 0;
    SmartFetchTriplePairCardsNoJoker(sorted, n, 0, out, count);
    if (count != 5) {
        // The plain fetch may have left another number behind, so the count is cleared before the
        // joker fetch.
        count = 0;
        SmartFetchTriplePairCardsWithJoker(sorted, n, 0, out, count);
    }
    // out can hold bytes of a failed fetch at this point; outCount stays 0 then, and callers must
    // go by it.
    if (count == 5) outCount = 5;
}
