/*
 * Sets up two joker rule sets as variations of one base and implements the link and bomb
 * completion of the first. A selection is sorted, its jokers are counted and its cards are tallied
 * by value; candidate windows or groups are then tried in a fixed order, and that order is what
 * settles ties. SmartFetchLinkCardsWithJoker relies on SearchLinkCardFrom3 to build one window at
 * a time and accepts it by the number of jokers it reports as used. Both completions report a
 * count of 0 when nothing fits.
 */
#include "games/climbing/doublebuckle/doublebuckle_joker_logic.h"
#include "games/climbing/sk/joker_link_logic_impl.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

// The header declares this instantiation extern, so the template's members are generated here,
// where the included bodies are visible. Other users of the header link against them.
template class JokerLinkLogic<DoubleBuckleGameLogic>;

namespace {

// Both DoubleBuckle joker rule sets play the LongYou rules of the SK towns (bomb links of 12 cards on 3
// values, a bomb of the turn's size only with a higher value).
constexpr const SKJokerRuleSet& kLongYouBase = kSKLongYouRules;

constexpr SKJokerRuleSet MakeLogic3() {
    // Works on a copy, so each field not set below keeps the base rule and later changes to the
    // base carry over.
    SKJokerRuleSet rules = kLongYouBase;
    rules.smallJokerWild = true;
    rules.bothJokersPair = false;
    rules.bombLevelCap = 0;
    rules.linkTopFromWindow = true;
    rules.bombJokersMax = 4;
    return rules;
}

constexpr SKJokerRuleSet MakeLogic4() {
    SKJokerRuleSet rules = kLongYouBase;
    // Three jokers always make a triple here: a big joker completes the other two.
    rules.threeKings = false;
    rules.kingBombsNeedWild = true;
    return rules;
}

constexpr SKJokerRuleSet kLogic3 = MakeLogic3();
constexpr SKJokerRuleSet kLogic4 = MakeLogic4();

// Cards per logic value from 3 to the A; 2s and jokers never join a link.
void CountLinkValues(const uint8_t* cards, uint8_t n, uint8_t (&counts)[18]) {
    // counts is a reference to the array, not a pointer, so sizeof covers all 18 entries.
    std::memset(counts, 0, sizeof(counts));
    for (uint8_t i = 0; i < n; ++i) {
        const uint8_t value = Value(cards[i]);
        if (value >= 3 && value <= kAce) ++counts[value];
    }
}

} // namespace

// kMax, kAce and Value come with the joker-link bodies.
DoubleBuckleLogic3WithJoker::DoubleBuckleLogic3WithJoker() : DoubleBuckleJokerLinkLogic(kLogic3) {}
DoubleBuckleLogic4WithJoker::DoubleBuckleLogic4WithJoker() : DoubleBuckleJokerLinkLogic(kLogic4) {}

uint8_t DoubleBuckleLogic3WithJoker::CalcMaxValueForLink(const uint8_t* cards, uint8_t n,
                                                         uint8_t step) const {
    if (cards == nullptr || n == 0 || n > kMax || step == 0 || step > 3 || n % step != 0) return 0;
    uint8_t jokers = 0;
    for (uint8_t i = 0; i < n; ++i)
        if (IsJoker(cards[i])) ++jokers;
    uint8_t counts[18];
    CountLinkValues(cards, n, counts);
    const int length = n / step;
    uint8_t top = 0;
    // The bound keeps the window's top at 14, the ace. Later windows overwrite top, so the highest
    // fit wins: 5-6-7-8 and a joker fit both 4 to 8 and 5 to 9, and the result is 9.
    for (int from = 3; from + length <= 15; ++from) {
        unsigned needed = 0, covered = 0;
        int walked = 0;
        // Stops once the gaps outnumber the jokers; walked then tells a full pass from one cut
        // short.
        for (int v = from; v < from + length && needed <= jokers; ++v, ++walked) {
            covered += counts[v];
            if (counts[v] < step) needed += step - counts[v];
        }
        // Every card lies in the window, no value holds more than step cards, and the jokers fill the rest.
        if (walked == length && needed == jokers && covered + jokers == n)
            top = static_cast<uint8_t>(from + length - 1);
    }
    return top;
}

void DoubleBuckleLogic3WithJoker::SearchLinkCardFrom3(const uint8_t* counts, const uint8_t* cards, uint8_t n,
                                                      uint8_t maxJokers, uint8_t& usedJokers, uint8_t start,
                                                      uint8_t length, uint8_t step, uint8_t smallJokers,
                                                      uint8_t bigJokers, uint8_t* out) const {
    if (counts == nullptr || cards == nullptr || out == nullptr || step == 0 || step > 3 ||
        start + length > 15 || length * step > kMax)
        return;
    uint8_t count = 0, smallTaken = 0, bigTaken = 0;
    for (uint8_t v = start; v < start + length; ++v) {
        // With enough natural cards the value takes exactly step of them, and any surplus stays
        // out of the window.
        if (counts[v] >= step) {
            TakeValue(cards, n, v, step, out, count);
            continue;
        }
        const uint8_t missing = step - counts[v];
        usedJokers += missing;
        // Leaves out partly filled, with usedJokers above maxJokers as the sign, so callers must
        // check usedJokers before reading out.
        if (usedJokers > maxJokers) return;
        TakeValue(cards, n, v, counts[v], out, count);
        uint8_t filled = 0;
        // The scan restarts at the front for each value, and the two counters, not positions,
        // record what is spent. With two big jokers and a small one, a gap of one takes a big
        // joker; a following gap of two takes the second big one and then the small one.
        for (uint8_t i = 0; i < n && filled < missing; ++i) {
            if (IsSmallJoker(cards[i]) && smallTaken < smallJokers) {
                ++smallTaken;
            } else if (IsBigJoker(cards[i]) && bigTaken < bigJokers) {
                ++bigTaken;
            } else {
                continue;
            }
            out[count++] = cards[i];
            ++filled;
        }
    }
}

void DoubleBuckleLogic3WithJoker::SmartFetchLinkCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value,
                                                               uint8_t length, uint8_t step, uint8_t* out,
                                                               uint8_t& outGroups) const {
    outGroups = 0;
    if (out == nullptr || step == 0 || step > 3) return;
    uint8_t h[kMax];
    n = CopyValidSorted(cards, n, h);
    uint8_t small = 0, big = 0;
    for (uint8_t i = 0; i < n; ++i) {
        if (IsSmallJoker(h[i])) ++small;
        if (IsBigJoker(h[i])) ++big;
    }
    const uint8_t jokers = small + big;
    if (jokers == 0) return;
    uint8_t minimum = step == 1 ? 5 : 3;
    uint8_t target = length;
    if (length > 0) {
        minimum = length;
    } else {
        target = n / step;
        if (target < minimum) return;
    }
    uint8_t counts[18];
    CountLinkValues(h, n, counts);
    // One above the start of the link to beat, but never below 3: a top of 7 over five values
    // gives 7 - 5 + 2 = 4.
    const int first = value > 0 ? std::max(3, value - length + 2) : 3;
    uint8_t best[kMax];
    uint8_t bestLength = 0;
    for (int from = first; from <= kAce; ++from) {
        for (uint8_t j = 1; j <= jokers; ++j) {
            for (uint8_t len = minimum; len <= target; ++len) {
                // Only a strictly longer link replaces the best one, so among equal lengths the
                // first found stays, which has the lowest start.
                if (len <= bestLength || from + len > 15 || len * step > kMax) continue;
                uint8_t window[kMax];
                uint8_t used = 0;
                SearchLinkCardFrom3(counts, h, n, j, used, static_cast<uint8_t>(from), len, step, small, big,
                                    window);
                // Accepts only a window that needs exactly j jokers. More means it was abandoned
                // half built; fewer means it needs none or was already tried with a smaller j.
                if (used != j) continue;
                std::memcpy(best, window, len * step);
                bestLength = len;
            }
        }
    }
    // out has not been written up to here, so a failed search leaves the caller's buffer as it
    // was.
    if (bestLength == 0) return;
    SortCardListDescend(best, bestLength * step);
    std::memcpy(out, best, bestLength * step);
    outGroups = bestLength;
}

void DoubleBuckleLogic3WithJoker::SmartFetchBombCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value,
                                                               uint8_t count, uint8_t* out,
                                                               uint8_t& outCount) const {
    outCount = 0;
    if (out == nullptr) return;
    uint8_t h[kMax];
    n = CopyValidSorted(cards, n, h);
    uint8_t jokers[4];
    uint8_t jokerCount = 0;
    for (uint8_t kind : {kSmallJoker, kBigJoker})
        for (uint8_t i = 0; i < n && jokerCount < 4; ++i)
            if (h[i] == kind) jokers[jokerCount++] = kind;
    if (jokerCount == 0) return;
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(h, n, dist, true);
    // At most three jokers, so a natural card always remains to set the bomb's value.
    for (uint8_t f = 1; f <= jokerCount && f <= 3; ++f) {
        for (uint8_t size = 4 - f; size <= 8; ++size) {
            const uint8_t bomb = size + f;
            bool taken = false;
            ForGroupsLowFirst(dist, size, [&](const uint8_t* group) {
                // Returning from the lambda skips just one group, not the walk, so the flag is
                // what keeps a later group from overwriting the first match.
                if (taken || IsJoker(group[0])) return;
                if (bomb < count || (bomb == count && GetCardLogicValue(group[0]) <= value)) return;
                // Written straight to out, natural cards first and jokers last, with no sort
                // afterwards; out needs room for up to 8 + 3 = 11 cards.
                std::memcpy(out, group, size);
                std::memcpy(out + size, jokers, f);
                outCount = bomb;
                taken = true;
            });
            // Stopping at the first hit makes the loop order the preference. Against four cards of
            // value 6, with three 5s, two 9s and two jokers, the 5s with one joker fail on value,
            // and the 9s with both jokers are taken.
            if (taken) return;
        }
    }
}
