/*
 * The bodies classify a play, compare two plays and list hint candidates, with the rules_ settings
 * choosing among the rule variants. GetCardType is the base of the rest: CompareCard classifies
 * both plays before weighing them, and SearchOutCard classifies the play on the table to choose
 * its searches. Links are tested by walking values upward and spending wild jokers on the gaps,
 * while the searches build the same shapes from a sorted copy of the hand. Each search clears the
 * list it is given before filling it, and SearchOutCard merges these partial lists in hint order.
 */
#pragma once
// The joker-link rules' bodies, instantiated once for each game's rules base (SK and DoubleBuckle).
#include "games/climbing/sk/sk_joker_logic.h"

#include <algorithm>
#include <cstring>

namespace joker_link_detail {

constexpr uint8_t kMax = ClimbingCardLogic::kMaxCount;
constexpr uint8_t kAce = 14;
// The 2 ranks directly above the A and the jokers follow at 16 and 17, so an upper bound of kAce
// keeps the 2 and both jokers out of a link with one test.
constexpr uint8_t kTwo = 15;

inline uint8_t Value(uint8_t card) { return ClimbingCardLogic::GetCardLogicValue(card); }

// The face that a logic value of three to two stands for.
inline uint8_t FaceOf(uint8_t value) { return value == kAce ? 1 : value == kTwo ? 2 : value; }

// Cards per logic value of the cards that pass the filter.
template <class Keep> void CountValues(const uint8_t* cards, uint8_t n, uint8_t (&counts)[18], Keep keep) {
    // The index is the logic value, which runs from 0 for an empty slot to 17 for the big joker,
    // so 18 entries cover it. A filter that lets the byte 0 through counts it in entry 0, and
    // callers that must not see it either filter it out or start reading at 1.
    std::memset(counts, 0, sizeof(counts));
    for (uint8_t i = 0; i < n; ++i) {
        if (keep(cards[i])) ++counts[Value(cards[i])];
    }
}

} // namespace joker_link_detail

// Only the two instantiating sources include this file.
using namespace joker_link_detail;

// Collects the jokers that are wild under the current rules, grouped by kind, and returns their
// number. Callers spend them from the front of out, so smallFirst decides which kind is used up
// first: same-value plays, bombs and bomb links ask for small jokers first, joker links for big
// ones. The out array needs room for four cards.
template <class Base>
uint8_t JokerLinkLogic<Base>::WildCards(const uint8_t* sorted, uint8_t n, bool smallFirst,
                                        uint8_t* out) const {
    uint8_t count = 0;
    const uint8_t first = smallFirst ? kSmallJoker : kBigJoker;
    const uint8_t second = smallFirst ? kBigJoker : kSmallJoker;
    for (uint8_t kind : {first, second}) {
        if (!IsWild(kind)) continue;
        // Two decks hold four jokers; a hand that repeats one stays within the four slots.
        for (uint8_t i = 0; i < n && count < 4; ++i) {
            if (sorted[i] == kind) out[count++] = kind;
        }
    }
    return count;
}

// ---- Card types ----

template <class Base> uint8_t JokerLinkLogic<Base>::GetCardType(const uint8_t* cards, uint8_t n) const {
    tagBombElemSK elem;
    return GetCardType(cards, n, elem);
}

// The tests run in a fixed order and the first match wins, because wild jokers let one set of
// cards fit several types. Moving a test changes the type of such plays, and with it every
// comparison built on the type.
template <class Base>
uint8_t JokerLinkLogic<Base>::GetCardType(const uint8_t* cards, uint8_t n, tagBombElemSK& elem) const {
    elem = {};
    // The count is checked before the copy into the 27-byte buffer, and every byte before it is
    // used in the counting. One byte that is no card of the deck makes the whole play invalid.
    if (cards == nullptr || n == 0 || n > kMax) return kTypeInvalid;
    for (uint8_t i = 0; i < n; ++i) {
        if (!IsValidCard(cards[i])) return kTypeInvalid;
    }
    if (n == 1) return kTypeSingle;
    uint8_t s[kMax];
    std::memcpy(s, cards, n);
    SortCardListDescend(s, n);

    // The cards other than the wild jokers, by value.
    uint8_t wild = 0, others = 0;
    for (uint8_t i = 0; i < n; ++i)
        IsWild(s[i]) ? ++wild : ++others;
    uint8_t counts[18];
    // A joker that is not wild under the rules stays in the counts under its own value, 16 or 17.
    // It therefore adds to distinct like any other card and spoils a bomb or triple of another
    // value.
    CountValues(s, n, counts, [&](uint8_t c) { return !IsWild(c); });
    uint8_t distinct = 0, smallGroups = 0, bombGroups = 0;
    for (uint8_t v = 0; v < 18; ++v) {
        if (counts[v] == 0) continue;
        ++distinct;
        if (counts[v] <= 3) ++smallGroups;
        if (counts[v] >= 4) ++bombGroups;
    }

    // Bomb links come first because jokers can make the same cards a weaker link. 333 444 555 with
    // three wild jokers is a triple link 3 to 6, but where three values suffice it is read here as
    // three values of four cards.
    if (rules_.bombLinkType && n >= rules_.bombLinkMinCards) {
        uint8_t width = 0, length = 0;
        bool link = false;
        if (wild == 0) {
            if (smallGroups == 0 && bombGroups >= rules_.bombLinkMinValues)
                link = IsBombSameLinkNoJoker(s, n, width, length);
        } else {
            link = IsBombSameLinkWithJoker(s, n, wild, width, length);
        }
        if (link) {
            elem = {width, length, static_cast<uint8_t>(width + length)};
            return kTypeBombLink;
        }
    }
    if (n == 3) {
        // With the cards sorted descending, a big joker in front and a small joker at the end mean
        // that the middle card is a joker too. The same look at the two ends finds the four kings
        // further down.
        if (rules_.threeKings && IsBigJoker(s[0]) && IsSmallJoker(s[2])) {
            elem.level = 6;
            return kTypeThreeKings;
        }
        return wild <= 2 && distinct == 1 && others == 3 - wild ? kTypeTriple : kTypeInvalid;
    }
    if (n == 4 && IsBigJoker(s[0]) && IsSmallJoker(s[3])) {
        elem.level = rules_.fourKingsLevel;
        return kTypeFourKings;
    }
    if (n == 2) {
        if (Value(s[0]) == Value(s[1])) return kTypePair;
        // Two equal jokers have already passed as a pair by value. What is left is a wild joker
        // beside another card, and one joker of each kind, which is a pair only where the rules
        // say so.
        const bool bothKinds = IsBigJoker(s[0]) && IsSmallJoker(s[1]);
        return wild >= 1 && (!bothKinds || rules_.bothJokersPair) ? kTypePair : kTypeInvalid;
    }
    if (rules_.triplePair && n == 5 && CalcMaxValueForTriplePair(s, n) != 0) return kTypeTriplePair;
    // Twelve cards are the largest bomb: eight equal cards and the four jokers. At least one card
    // must not be wild, as jokers alone form no plain bomb. A cap of 0 leaves the level at the
    // card count; with a cap of 8, a bomb of ten cards gets level 8.
    if (n >= 4 && n <= 12 && others >= 1 && distinct == 1) {
        elem.level = rules_.bombLevelCap != 0 ? std::min(n, rules_.bombLevelCap) : n;
        return kTypeBomb;
    }
    const uint8_t tripleMinCards = static_cast<uint8_t>(3 * rules_.tripleLinkMin);
    // Without wild cards, all cards must lie in groups of exactly the step size. Comparing groups
    // times step with n proves this, so 33 44 55 6 fails as a pair link before its values are
    // looked at.
    if (wild == 0) {
        tagCardDistributionSK dist;
        DistributeCardData(s, n, dist, false);
        if (rules_.singleLink && n >= 5 && dist.groupCount[0] == n &&
            IsStructureLink(dist.groupCards[0], n, 1, false))
            return kTypeSingleLink;
        if (n >= 6 && n % 2 == 0 && dist.groupCount[1] * 2 == n &&
            IsStructureLink(dist.groupCards[1], n, 2, false))
            return kTypePairLink;
        if (n >= tripleMinCards && n % 3 == 0 && dist.groupCount[2] * 3 == n &&
            IsStructureLink(dist.groupCards[2], n, 3, false))
            return kTypeTripleLink;
        return kTypeInvalid;
    }
    // The smallest step is tried first. 3 4 5 with three wild jokers could be pairs 3 to 5, but is
    // typed as the single link 3 to 8 where single links are played. 33 44 with two wild jokers
    // cannot be singles and becomes a pair link.
    if (rules_.singleLink && n >= 5 && IsStructureLinkWithJoker(s, n, 1, wild)) return kTypeSingleLink;
    if (n >= 6 && n % 2 == 0 && IsStructureLinkWithJoker(s, n, 2, wild)) return kTypePairLink;
    if (n >= tripleMinCards && n % 3 == 0 && IsStructureLinkWithJoker(s, n, 3, wild)) return kTypeTripleLink;
    return kTypeInvalid;
}

// Returns the value of the triple, or 0 when the five cards are no triple pair, so GetCardType
// uses it as the test as well. At most one wild joker is accepted.
template <class Base>
uint8_t JokerLinkLogic<Base>::CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t n) const {
    if (!rules_.triplePair || cards == nullptr || n != 5) return 0;
    uint8_t wild = 0;
    for (uint8_t i = 0; i < n; ++i) {
        if (!IsValidCard(cards[i])) return 0;
        if (IsWild(cards[i])) ++wild;
    }
    uint8_t counts[18];
    CountValues(cards, n, counts, [&](uint8_t c) { return !IsWild(c); });
    uint8_t triple = 0, highPair = 0, pairs = 0, singles = 0, groups = 0;
    for (uint8_t v = 0; v < 18; ++v) {
        if (counts[v] == 0) continue;
        ++groups;
        if (counts[v] == 3) triple = v;
        if (counts[v] == 2) {
            ++pairs;
            // Values are visited in ascending order, so the last pair stored is the higher one.
            // For 44 99 and one wild joker the joker joins the nines, and the result is 9.
            highPair = v;
        }
        if (counts[v] == 1) ++singles;
    }
    if (wild == 1 && groups == 2 && pairs == 2) return highPair;
    if (triple != 0 && groups == 2 && ((wild == 0 && pairs == 1) || (wild == 1 && singles == 1)))
        return triple;
    return 0;
}

// ---- Link tests ----

template <class Base>
bool JokerLinkLogic<Base>::IsStructureLink(const uint8_t* groups, uint8_t n, uint8_t step, bool) const {
    // Expects the cards as a distribution row lays them out: equal cards together, highest value
    // first. Only the first card of each group is read, so the caller must have made sure that
    // every group holds step cards.
    if (groups == nullptr || step == 0 || n == 0 || n > kMax || n % step != 0) return false;
    uint8_t prev = Value(groups[0]);
    // Checking the top is enough to keep the 2 and the jokers out, since every later value must be
    // exactly one lower than the one before it.
    if (prev < 3 || prev > kAce) return false;
    for (uint8_t g = 1; g < n / step; ++g) {
        const uint8_t value = Value(groups[g * step]);
        if (value + 1 != prev) return false;
        prev = value;
    }
    return true;
}

// Tests whether the cards and exactly this number of jokers form a link of step cards per value.
// The window starts at the lowest real card and spans n / step values. A real card beyond it
// leaves more gaps inside than there are jokers, so the test fails without looking for that card.
template <class Base>
bool JokerLinkLogic<Base>::IsStructureLinkWithJoker(const uint8_t* cards, uint8_t n, uint8_t step,
                                                    uint8_t jokers) const {
    if (cards == nullptr || step == 0 || step > 3 || n == 0 || n > kMax || n % step != 0) return false;
    uint8_t counts[18] = {};
    uint8_t real = 0, low = 0xFF;
    for (uint8_t i = 0; i < n; ++i) {
        if (IsJoker(cards[i])) continue;
        const uint8_t value = Value(cards[i]);
        if (value == kTwo || value == 0) return false;
        ++counts[value];
        ++real;
        low = std::min(low, value);
    }
    // Every card must be either a counted card or one of the wild jokers: a joker that is not wild here
    // (the small joker of a one-wild town) never joins a link.
    if (real == 0 || real + jokers != n || low < 3 || low > kAce) return false;
    uint8_t used = 0;
    uint8_t value = low;
    for (uint8_t walked = 0; walked < n / step && value <= kAce; ++walked, ++value) {
        if (counts[value] > step) return false;
        if (counts[value] < step) {
            if (used == jokers) return false;
            // One value may take used past jokers, for example two missing cards with one joker
            // left. No error is raised here; the comparisons of used with jokers after the loop
            // reject it.
            used += step - counts[value];
        }
    }
    if (used >= jokers) return used == jokers;
    // Past the A the spare jokers may only fill whole values below the lowest card.
    uint8_t wholeValues = (jokers - used) / step;
    // For Q K A and two jokers the walk ends at the A with both jokers unused. They then stand for
    // J and 10, which makes used 2 and the link complete. With step 2, one spare joker fills no
    // whole value and the link fails.
    for (int below = low - 1; below >= 3 && wholeValues > 0 && used < jokers; --below, --wholeValues)
        used += step;
    return used == jokers;
}

// Asks whether the cards can be read as a link of the given step, whatever type GetCardType chose
// for them. It sorts its own copy when there are no jokers, since the distribution needs
// descending cards; the joker path only counts and takes any order.
template <class Base>
bool JokerLinkLogic<Base>::IsStructureLinkForComp(const uint8_t* cards, uint8_t n, uint8_t step) const {
    if (cards == nullptr || n < 5 || n > kMax || step == 0 || step > 3) return false;
    uint8_t jokers = 0;
    for (uint8_t i = 0; i < n; ++i)
        if (IsJoker(cards[i])) ++jokers;
    if (jokers > 0) return IsStructureLinkWithJoker(cards, n, step, jokers);
    uint8_t s[kMax];
    std::memcpy(s, cards, n);
    SortCardListDescend(s, n);
    tagCardDistributionSK dist;
    DistributeCardData(s, n, dist, false);
    return dist.groupCount[step - 1] * step == n &&
           IsStructureLink(dist.groupCards[step - 1], n, step, false);
}

// ---- Bomb links ----

template <class Base>
bool JokerLinkLogic<Base>::IsBombSameLinkNoJoker(const uint8_t* cards, uint8_t n, uint8_t& width,
                                                 uint8_t& length) const {
    if (cards == nullptr || n < rules_.bombLinkMinCards || n > kMax) return false;
    uint8_t values[18] = {};
    uint8_t faces[16] = {};
    uint8_t high = 0, low = 0xFF;
    for (uint8_t i = 0; i < n; ++i) {
        if (IsJoker(cards[i]) || !IsValidCard(cards[i])) return false;
        const uint8_t value = Value(cards[i]);
        ++values[value];
        ++faces[cards[i] & 0x0F];
        high = std::max(high, value);
        low = std::min(low, value);
    }
    // All values must hold as many cards as the highest one. This common count becomes the width,
    // so 5555 6666 77777 is no bomb link.
    const uint8_t same = values[high];
    if (same < 4) return false;
    for (uint8_t v = 0; v < 18; ++v) {
        if (values[v] != 0 && values[v] != same) return false;
    }
    uint8_t run = 0;
    if (high >= kAce) {
        // Through A and 2 the faces count with the A as 1: A-2-3 and 2-3-4 are links, K-A-2 is not.
        uint8_t face = faces[1] != 0 ? 1 : 2;
        while (face <= 13 && faces[face] == same) {
            ++run;
            ++face;
        }
        for (; face <= 13; ++face) {
            if (faces[face] != 0) return false;
        }
    } else {
        uint8_t value = low;
        while (value < kAce && values[value] == same) {
            ++run;
            ++value;
        }
        for (; value < 18; ++value) {
            if (values[value] != 0) return false;
        }
    }
    if (run < rules_.bombLinkMinValues) return false;
    width = same;
    length = run;
    return true;
}

// Tries one width for a bomb link with wild cards. The counts are indexed by face with the A as 1
// for the low reading, and by logic value otherwise; size is one past the last usable index. Every
// joker must be used, as a play may not contain idle cards. The output length is only meaningful
// when the result is true.
template <class Base>
bool JokerLinkLogic<Base>::IsBombSameLinkWithJokerFixBless(const uint8_t* counts, uint8_t size, uint8_t start,
                                                           uint8_t width, uint8_t jokers, uint8_t& length,
                                                           bool lowReading) const {
    length = 0;
    if (counts == nullptr || width == 0 || size > 15) return false;
    uint8_t used = 0;
    bool reachedEnd = true;
    for (uint8_t v = start; v < size; ++v) {
        if (counts[v] > width) return false;
        const uint8_t missing = width - counts[v];
        // A value that the remaining jokers cannot complete ends the run instead of failing the
        // test, because the run may already be long enough. Until then, jokers also extend the run
        // above the highest real card.
        if (used + missing > jokers) {
            reachedEnd = false;
            break;
        }
        used += missing;
        ++length;
    }
    const uint8_t minValues = rules_.bombLinkMinValues;
    if (lowReading) {
        if (length < minValues || used != jokers) return false;
        // No card of a higher face than the run may remain, in every rule set: K-A-2 is no bomb link.
        for (uint8_t face = start + length; face < size; ++face) {
            if (counts[face] != 0) return false;
        }
        if (rules_.lowReading == SKJokerRuleSet::kLowEmptyAbove) return true;
        unsigned total = jokers, faces = 0;
        for (uint8_t face = 1; face < size; ++face) {
            total += counts[face];
            if (counts[face] != 0) ++faces;
        }
        if (faces == 0 || total % faces != 0) return false;
        length = static_cast<uint8_t>(faces);
        return true;
    }
    bool holds = length >= minValues && used == jokers;
    for (unsigned v = start + length; holds && v < size; ++v) {
        if (counts[v] != 0) holds = false;
    }
    if (holds) return true;
    // The run may continue below its lowest card, each value made of wild cards alone, when it reached the A
    // with wild cards to spare or covered one value; after three values walked nothing is added.
    if (!((reachedEnd && used < jokers) || length == 1)) return false;
    // KKKK AAAA with four wild jokers at width 4 walks two values, reaches the A and has all
    // jokers left. The step below adds the Q from jokers alone, giving a run of three with used
    // equal to jokers. The floor of 3 keeps the run from going below the lowest logic value.
    uint8_t run = length;
    for (int below = start - 1; below >= 3 && run != 3; --below) {
        if (used + width > jokers) break;
        used += width;
        ++run;
    }
    if (run < minValues || used != jokers) return false;
    length = run;
    return true;
}

// Gathers the real cards once by value and once by face, then lets IsBombSameLinkWithJokerFixBless
// try the possible widths. The low reading goes first when an A or a 2 is present. The outputs
// width and length are set only on success.
template <class Base>
bool JokerLinkLogic<Base>::IsBombSameLinkWithJoker(const uint8_t* cards, uint8_t n, uint8_t jokers,
                                                   uint8_t& width, uint8_t& length) const {
    if (cards == nullptr || n < rules_.bombLinkMinCards || n > kMax) return false;
    uint8_t values[18] = {};
    uint8_t faces[16] = {};
    uint8_t high = 0, low = 0xFF, most = 0;
    for (uint8_t i = 0; i < n; ++i) {
        // A joker that is no wild card here is a plain card of its own value, which no bomb link holds.
        if (IsJoker(cards[i]) && !IsWild(cards[i])) return false;
        if (IsJoker(cards[i]) || !IsValidCard(cards[i])) continue;
        const uint8_t value = Value(cards[i]);
        ++values[value];
        ++faces[cards[i] & 0x0F];
        high = std::max(high, value);
        low = std::min(low, value);
        most = std::max(most, values[value]);
    }
    // Jokers alone have no value from which a run could start.
    if (high == 0) return false;
    const uint8_t widest = std::max<uint8_t>(4, most);
    uint8_t run = 0;
    if (high >= kAce) {
        const uint8_t start = faces[1] != 0 ? 1 : 2;
        // The width is at least 4 and never below the largest group. One more is tried for jokers
        // that widen the link: 4444 5555 6666 with three wild jokers leaves the jokers unused at
        // width 4, while width 5 takes one for each value.
        for (uint8_t w = widest; w <= widest + 1; ++w) {
            if (IsBombSameLinkWithJokerFixBless(faces, 14, start, w, jokers, run, true)) {
                width = w;
                length = run;
                return true;
            }
        }
        // The 2 joins a bomb link only in the low reading. A link whose highest card is an A may
        // still end at the A, so it goes on to the reading by value.
        if (high == kTwo) return false;
    }
    for (uint8_t w = widest; w <= widest + 1; ++w) {
        if (IsBombSameLinkWithJokerFixBless(values, 15, low, w, jokers, run, false)) {
            width = w;
            length = run;
            return true;
        }
    }
    return false;
}

// ---- Measures ----

template <class Base>
uint8_t JokerLinkLogic<Base>::GetValidCount(const uint8_t* cards, uint8_t n, uint8_t level) const {
    // Measures a bomb link from its level alone: level is width plus length, so taking away the
    // distinct real values leaves the width when every value holds a real card. Three values at
    // level 8 give 3 * (8 - 3) = 15, four values give 4 * (8 - 4) = 16. The clamp catches a level
    // smaller than the number of values.
    if (cards == nullptr || n > kMax) return 0;
    uint8_t counts[18];
    CountValues(cards, n, counts, [](uint8_t c) { return c != 0 && !IsJoker(c); });
    int distinct = 0;
    for (uint8_t v = 1; v < 18; ++v)
        if (counts[v] != 0) ++distinct;
    const int valid = distinct * (level - distinct);
    return static_cast<uint8_t>(std::clamp(valid, 0, 255));
}

// Returns the highest value held, or with wrap the top of a link that may run through A and 2. 0
// means that there is no card, or that the cards hold a 2 next to some other value but no 3.
template <class Base>
uint8_t JokerLinkLogic<Base>::GetMaxCard(const uint8_t* cards, uint8_t n, bool wrap) const {
    if (cards == nullptr || n == 0 || n > kMax) return 0;
    uint8_t counts[18];
    CountValues(cards, n, counts, [](uint8_t c) { return c != 0; });
    uint8_t distinct[18];
    uint8_t k = 0;
    for (uint8_t v = 1; v < 18; ++v)
        if (counts[v] != 0) distinct[k++] = v;
    if (k == 0) return 0;
    if (!wrap || counts[kTwo] == 0 || k == 1) return distinct[k - 1];
    // A 2 can only sit below a 3 in a link, so without a 3 there is no top to report.
    if (counts[3] == 0) return 0;
    // A link that runs through A and 2 ends at the value below its highest gap (5 for A-2-3-4-5).
    for (int i = k - 1; i > 0; --i) {
        if (distinct[i] - distinct[i - 1] > 1) return distinct[i - 1];
    }
    return distinct[k - 1];
}

// Finds the top that a link reaches once its jokers are placed. It does not check that the cards
// are a link; the caller must know that from the type. Jokers of both kinds count here, whether
// wild or not.
template <class Base>
uint8_t JokerLinkLogic<Base>::CalcMaxForStructureLinkCard(const uint8_t* cards, uint8_t n,
                                                          uint8_t step) const {
    if (cards == nullptr || step == 0 || n == 0 || n > kMax || n % step != 0) return 0;
    uint8_t counts[18];
    CountValues(cards, n, counts, [](uint8_t c) { return c != 0 && !IsJoker(c); });
    uint8_t jokers = 0;
    for (uint8_t i = 0; i < n; ++i)
        if (IsJoker(cards[i])) ++jokers;
    if (jokers == 0) return GetMaxCard(cards, n, true);
    if (counts[kAce] != 0) return kAce;
    uint8_t low = 0;
    for (uint8_t v = 3; v < kAce && low == 0; ++v)
        if (counts[v] != 0) low = v;
    if (low == 0) return 0;
    uint8_t missing = 0, last = low;
    uint8_t value = low;
    // The walk stops before the A, and jokers left over then raise the top. For 3 4 5 with two
    // jokers it covers 3 to 7 and uses both, so the top is 7. For J Q K with two jokers it ends at
    // 13 with two to spare, and the limit below turns 15 into 14, the other joker standing for the
    // 10.
    for (uint8_t walked = 0; walked < n / step && value < kAce; ++walked, ++value) {
        if (counts[value] < step) missing += step - counts[value];
        last = value;
    }
    const int top = last + (jokers > missing ? (jokers - missing) / step : 0);
    return static_cast<uint8_t>(std::min(top, static_cast<int>(kAce)));
}

template <class Base>
uint8_t JokerLinkLogic<Base>::CalcMaxForBombLinkCard(const uint8_t* cards, uint8_t n) const {
    if (cards == nullptr || n == 0 || n > kMax) return 0;
    uint8_t jokers = 0;
    uint8_t faces[16] = {};
    uint8_t high = 0;
    for (uint8_t i = 0; i < n; ++i) {
        if (IsJoker(cards[i])) {
            ++jokers;
        } else if (cards[i] != 0) {
            ++faces[cards[i] & 0x0F];
            high = std::max(high, Value(cards[i]));
        }
    }
    if (jokers == 0) return GetMaxCard(cards, n, true);
    if (faces[1] == 0) return high;
    // With an A the link may run through A and 2: its top is the highest face from K down.
    for (uint8_t face = 13; face >= 3; --face)
        if (faces[face] != 0) return face;
    return faces[2] != 0 ? kTwo : 1;
}

// Counts the cards by face and colour. Column 5 holds the total of a face, which the link search
// reads; the columns before it are the colours, with the jokers in rows 13 and 14 under colour 4.
// The result is all zero when cards is null or n is above a hand.
template <class Base>
void JokerLinkLogic<Base>::AnalysebDistributing(const uint8_t* cards, uint8_t n,
                                                tagDistributingSK7& dist) const {
    std::memset(&dist, 0, sizeof(dist));
    if (cards == nullptr || n > kMax) return;
    for (uint8_t i = 0; i < n; ++i) {
        if (!IsValidCard(cards[i])) continue;
        const uint8_t face = cards[i] & 0x0F;
        ++dist.cardTotal;
        ++dist.faceColour[face - 1][cards[i] >> 4];
        ++dist.faceColour[face - 1][5];
    }
}

// ---- Comparison ----

template <class Base>
bool JokerLinkLogic<Base>::CompareBombKinds(const uint8_t* f, const uint8_t* x, uint8_t nFirst, uint8_t nNext,
                                            uint8_t tF, uint8_t tN, uint8_t level) const {
    // The caller compares levels first, so both plays have the same level here. Under this rule
    // neither the four kings nor a plain bomb beats the other in a tie, whichever of them is on
    // the table.
    if (rules_.fourKingsTieStands && level >= 8 &&
        ((tF == kTypeFourKings && tN == kTypeBomb) || (tF == kTypeBomb && tN == kTypeFourKings)))
        return false;
    const bool realLower = CalcRealValueWithJoker(f, nFirst) < CalcRealValueWithJoker(x, nNext);
    // Outside that tie, a plain bomb beats king bombs and bomb links of its own level and is not
    // beaten by them. After these three lines neither play is a plain bomb.
    if (tN == kTypeBomb && tF != kTypeBomb) return true;
    if (tF == kTypeBomb && tN != kTypeBomb) return false;
    if (tF == kTypeBomb) return realLower;
    if (level == 4 || level == 5) return realLower;
    if (level == 6) {
        // With plain bombs gone, a play of three cards can only be the three kings, which lose to
        // the other kinds at this level. The four kings are told apart by their four cards in the
        // same way at level 7.
        if (nFirst == 3) return true;
        if (nNext == 3) return false;
        return realLower;
    }
    if (level == 7) {
        if (nFirst == 4) return true;
        if (nNext == 4) return false;
    }
    if (level < 7) return false;
    if (tF != kTypeBombLink || tN != kTypeBombLink) return false;
    // Two links of level 8 can differ in shape: three values of five cards measure 15, four values
    // of four cards 16, so the second wins whatever its top is.
    const uint8_t validFirst = GetValidCount(f, nFirst, level);
    const uint8_t validNext = GetValidCount(x, nNext, level);
    if (validFirst != validNext) return validFirst < validNext;
    // Two bomb links of one level and one size go by their tops, as the hint weighs them: A-2-3 is the
    // lowest.
    return CalcMaxForBombLinkCard(f, nFirst) < CalcMaxForBombLinkCard(x, nNext);
}

template <class Base>
bool JokerLinkLogic<Base>::CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst,
                                       uint8_t nNext) const {
    // The counts are checked before the copies, which must fit the 27-byte buffers. A play that
    // cannot be read beats nothing, and nothing beats it here.
    if (first == nullptr || next == nullptr || nFirst == 0 || nNext == 0 || nFirst > kMax || nNext > kMax)
        return false;
    uint8_t f[kMax], x[kMax];
    std::memcpy(f, first, nFirst);
    std::memcpy(x, next, nNext);
    SortCardListDescend(f, nFirst);
    SortCardListDescend(x, nNext);
    tagBombElemSK elemFirst, elemNext;
    const uint8_t tF = GetCardType(f, nFirst, elemFirst);
    const uint8_t tN = GetCardType(x, nNext, elemNext);
    if (tF == kTypeInvalid || tN == kTypeInvalid) return false;
    // A case that breaks out has found no play of its own kind, which leaves only the bomb test
    // behind the switch. The bomb kinds have the highest type codes, so one comparison with
    // kTypeBomb covers all four.
    switch (tF) {
    case kTypeSingle:
        if (tN == kTypeSingle) return Value(f[0]) < Value(x[0]);
        break;
    case kTypePair:
        if (tN == kTypePair) return CalcRealValueWithJoker(f, nFirst) < CalcRealValueWithJoker(x, nNext);
        break;
    case kTypeTriple:
        if (tN == kTypeTriple) return CalcRealValueWithJoker(f, nFirst) < CalcRealValueWithJoker(x, nNext);
        return tN >= kTypeBomb;
    case kTypeTriplePair:
        if (tN == kTypeTriplePair)
            return CalcMaxValueForTriplePair(f, nFirst) < CalcMaxValueForTriplePair(x, nNext);
        break;
    case kTypeBomb:
    case kTypeThreeKings:
    case kTypeFourKings:
    case kTypeBombLink:
        if (tN < kTypeBomb) return false;
        // The level decides before the kind: a bomb of six equal cards beats a bomb of five even
        // when its value is lower.
        if (elemFirst.level != elemNext.level) return elemFirst.level < elemNext.level;
        return CompareBombKinds(f, x, nFirst, nNext, tF, tN, elemFirst.level);
    default:
        break;
    }
    if (tN >= kTypeBomb) return true;
    if (tF >= kTypeSingleLink && tF <= kTypeTripleLink) {
        const uint8_t step = tF - kTypeSingleLink + 1;
        // The answer is tested against the step of the play on the table and not by its own type.
        // 33 44 with two wild jokers is typed as a pair link, yet it can also be read as two
        // triples and so answer a triple link of six cards.
        if (!IsStructureLinkForComp(x, nNext, step)) return false;
        return nFirst == nNext && LinkTop(f, nFirst, step) < LinkTop(x, nNext, step);
    }
    return false;
}

// Weighs a bomb or king bomb candidate against the turn from its value, level and type, without
// classifying its cards again. Against a turn that is no bomb everything passes.
template <class Base>
bool JokerLinkLogic<Base>::CompareOutCardWithBomb(uint8_t candValue, uint8_t candLevel, uint8_t candType,
                                                  uint8_t turnValue, uint8_t turnLevel,
                                                  uint8_t turnType) const {
    if (turnType < kTypeBomb) return true;
    if (candLevel != turnLevel) return candLevel > turnLevel;
    switch (candLevel) {
    case 4:
    case 5:
        return candValue > turnValue;
    case 6:
        // At equal level the kings are the weakest kind, so a turn of kings loses and a candidate
        // of kings fails before any values are compared. The kings are passed in with value 0,
        // which therefore never decides.
        if (turnType == kTypeThreeKings) return true;
        if (candType == kTypeThreeKings) return false;
        return candValue > turnValue;
    case 7:
        if (turnType == kTypeFourKings) return true;
        if (candType == kTypeFourKings) return false;
        if (turnType == kTypeBombLink) return true;
        return candValue > turnValue;
    default:
        if (candLevel < 4) return false;
        if (turnType == kTypeBombLink) return true;
        return candValue > turnValue;
    }
}

template <class Base>
bool JokerLinkLogic<Base>::CompareOutCardWithBombLink(uint8_t candValue, uint8_t candLevel, uint8_t candValid,
                                                      uint8_t turnValue, uint8_t turnLevel, uint8_t turnType,
                                                      uint8_t turnValid) const {
    if (turnType < kTypeBomb) return true;
    if (candLevel != turnLevel) return candLevel > turnLevel;
    // The smallest bomb link has four cards for each of three values, so its level is at least 4 +
    // 3 = 7. At equal level a link beats the four kings only at 7 and never a plain bomb; against
    // another link the card measure decides first and the top second.
    if (candLevel < 7) return false;
    if (candLevel == 7 && turnType == kTypeFourKings) return true;
    if (turnType != kTypeBombLink) return false;
    if (candValid != turnValid) return candValid > turnValid;
    return candValue > turnValue;
}

// ---- Searches ----

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t size,
                                             tagSearchCardSK* result) const {
    if (result == nullptr) return 0;
    // The list is cleared before any other check, so a call that finds nothing still leaves an
    // empty list. SearchOutCard reuses one buffer for all searches and depends on this.
    std::memset(result, 0, sizeof(*result));
    if (size < 1 || size > 3) return 0;
    uint8_t h[kMax];
    n = CopyValidSorted(hand, n, h);
    if (n == 0) return 0;
    tagCardDistributionSK dist;
    DistributeCardData(h, n, dist, true);
    AppendPlainSameCards(dist, value, size, *result);
    uint8_t wild[4];
    const uint8_t wilds = size >= 2 ? WildCards(h, n, true, wild) : 0;
    // Candidates with fewer jokers come first, and f stays below size so that at least one real
    // card gives the play its value. For a triple, 66 with one joker is offered before a single 9
    // with two. Larger groups are split, taking only the first size - f cards.
    for (uint8_t f = 1; f <= wilds && f < size; ++f) {
        for (uint8_t groupSize = size - f; groupSize <= 6; ++groupSize) {
            ForGroupsLowFirst(dist, groupSize, [&](const uint8_t* group) {
                if (IsJoker(group[0]) || Value(group[0]) <= value) return;
                uint8_t cards[3];
                std::memcpy(cards, group, size - f);
                std::memcpy(cards + size - f, wild, f);
                AppendCandidate(*result, cards, size);
            });
        }
    }
    return result->searchCount;
}

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchLinkCardNoJoker(const uint8_t* hand, uint8_t n, uint8_t value,
                                                    uint8_t step, uint8_t length,
                                                    tagSearchCardSK* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    if (step < 1 || step > 3) return 0;
    uint8_t h[kMax];
    n = CopyValidSorted(hand, n, h);
    tagDistributingSK7 census;
    AnalysebDistributing(h, n, census);
    auto cardsOf = [&](uint8_t v) { return census.faceColour[FaceOf(v) - 1][5]; };
    // A link takes step cards of each value, colour 3 first (the sorted hand's order).
    auto add = [&](uint8_t from, uint8_t values) {
        uint8_t cards[kMax];
        uint8_t count = 0;
        for (uint8_t v = from; v < from + values; ++v)
            TakeValue(h, n, v, step, cards, count);
        AppendSortedCandidate(*result, cards, count);
    };
    if (length == 0) {
        const uint8_t minimum = step == 1 ? 5 : 3;
        if (n < minimum * step) return 0;
        uint8_t runStart = 0, run = 0;
        // The loop goes one value past the A so that a run ending at the A is closed and added.
        // The 2 lies at that extra value but never extends a run, because the condition stops at
        // kAce.
        for (uint8_t v = 3; v <= kAce + 1; ++v) {
            if (v <= kAce && cardsOf(v) >= step) {
                if (run == 0) runStart = v;
                ++run;
                continue;
            }
            if (run >= minimum) add(runStart, run);
            run = 0;
        }
        return result->searchCount;
    }
    // The first window has its top one above value. To answer 3 to 7, value is 7 and length 5, so
    // the first start is 7 - 5 + 2 = 4 and the link runs from 4 to 8.
    AppendLinkWindows(h, n, value - length + 2, step, length, *result);
    return result->searchCount;
}

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchLinkCardWithJoker(const uint8_t* hand, uint8_t n, uint8_t value,
                                                      uint8_t step, uint8_t length,
                                                      tagSearchCardSK* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    if (step < 1 || step > 3 || length == 0 || value >= kTwo) return 0;
    uint8_t h[kMax];
    n = CopyValidSorted(hand, n, h);
    bool anyJoker = false;
    for (uint8_t i = 0; i < n; ++i)
        anyJoker = anyJoker || IsJoker(h[i]);
    uint8_t wild[4];
    const uint8_t wilds = WildCards(h, n, false, wild);
    if (!anyJoker || wilds == 0) return 0;
    uint8_t counts[18];
    CountValues(h, n, counts, [](uint8_t c) { return !IsJoker(c); });
    // The first window ends just above value, as in the search without jokers, but never starts
    // below 3.
    const int start = value == 0 ? 3 : std::max(3, value - length + 2);
    for (uint8_t f = 1; f <= wilds; ++f) {
        for (int from = start; from + length - 1 <= kAce && !ListFull(*result); ++from) {
            uint8_t needed = 0;
            for (int v = from; v < from + length && needed <= f; ++v)
                if (counts[v] < step) needed += step - counts[v];
            // A window is taken only when it needs exactly f jokers. This lists each window once,
            // puts links with fewer jokers first and leaves out windows that need none. With 4 5 7
            // 8 and one wild joker, the window 4 to 8 is found at f = 1.
            if (needed != f) continue;
            uint8_t cards[kMax];
            uint8_t count = 0;
            for (int v = from; v < from + length; ++v)
                TakeValue(h, n, static_cast<uint8_t>(v), step, cards, count);
            for (uint8_t j = 0; j < f && count < kMax; ++j)
                cards[count++] = wild[j];
            AppendSortedCandidate(*result, cards, count);
        }
    }
    return result->searchCount;
}

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t turnType,
                                             uint8_t turnLevel, tagSearchCardSK* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMax];
    n = CopyValidSorted(hand, n, h);
    if (n == 0) return 0;
    tagCardDistributionSK dist;
    DistributeCardData(h, n, dist, true);
    // Against kings or a bomb link the value of a bomb need not count: unless the rules demand a
    // higher value, a bomb with as many cards as the turn's level is enough.
    const bool sameLevelWins = !rules_.sameSizeBombNeedsHigherValue && turnType > kTypeBomb;
    auto beats = [&](unsigned size, uint8_t groupValue) {
        return size > turnLevel || (size == turnLevel && (sameLevelWins || groupValue > value));
    };
    AppendPlainBombs(dist, value, turnLevel, sameLevelWins, *result);
    uint8_t wild[4];
    const uint8_t wilds = WildCards(h, n, true, wild);
    for (uint8_t f = 1; f <= wilds && f <= rules_.bombJokersMax; ++f) {
        // The group starts at 4 - f cards so that the bomb never has fewer than four. Against a
        // bomb of five 7s, 9999 with one joker passes on value and 6666 with two jokers on size,
        // while 6666 with one joker is dropped by beats.
        for (uint8_t groupSize = std::max(1, 4 - f); groupSize <= 8; ++groupSize) {
            ForGroupsLowFirst(dist, groupSize, [&](const uint8_t* group) {
                if (IsJoker(group[0]) || !beats(groupSize + f, Value(group[0]))) return;
                uint8_t cards[kMax];
                std::memcpy(cards, group, groupSize);
                std::memcpy(cards + groupSize, wild, f);
                AppendSortedCandidate(*result, cards, groupSize + f);
            });
        }
    }
    // King bombs: the small jokers first, then the big ones.
    uint8_t jokers[4];
    uint8_t jokerCount = 0;
    for (uint8_t kind : {kSmallJoker, kBigJoker})
        for (uint8_t i = 0; i < n && jokerCount < 4; ++i)
            if (h[i] == kind) jokers[jokerCount++] = kind;
    // Depending on the rules, king bombs need jokers that are wild, or just jokers. Where only one
    // kind is wild the guard counts that kind alone, so a hand with all four jokers can still be
    // refused.
    const uint8_t kingGuard = rules_.kingBombsNeedWild ? wilds : jokerCount;
    if (kingGuard >= 3 && turnLevel < 7 && turnType < kTypeThreeKings) {
        if (rules_.threeKings || rules_.kingBombsNeedWild) {
            // The three kings use the first three entries. With two jokers of each kind in the
            // hand these are two small and one big, so both kinds are present, as GetCardType asks
            // of three kings.
            if (CompareOutCardWithBomb(0, 6, kTypeThreeKings, value, turnLevel, turnType))
                AppendSortedCandidate(*result, jokers, 3);
            if (kingGuard == 4 && jokerCount == 4 &&
                CompareOutCardWithBomb(0, 7, kTypeFourKings, value, turnLevel, turnType))
                AppendSortedCandidate(*result, jokers, 4);
        } else if (jokerCount == 4) {
            AppendSortedCandidate(*result, jokers, 4);
        }
    }
    return result->searchCount;
}

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchBombLinkCard(const uint8_t* hand, uint8_t n, uint8_t value,
                                                 uint8_t turnType, uint8_t turnLevel, uint8_t turnValid,
                                                 tagSearchCardSK* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMax];
    n = CopyValidSorted(hand, n, h);
    // Three values of four cards are the smallest bomb link, so a shorter hand cannot hold one.
    if (n < 12) return 0;
    uint8_t counts[18];
    CountValues(h, n, counts, [](uint8_t c) { return !IsJoker(c); });
    uint8_t wild[4];
    const uint8_t wilds = WildCards(h, n, true, wild);
    // One window: length values from a face (low reading, A as 1) or from a value, width cards each.
    auto window = [&](uint8_t jokersUsed, uint8_t from, uint8_t length, uint8_t width, bool low) {
        uint8_t missing = 0;
        for (uint8_t k = 0; k < length; ++k) {
            // In the low reading, faces 1 and 2 are turned into the logic values 14 and 15 under
            // which the hand is counted. A window from 1 with length 3 therefore reads the counts
            // of A, 2 and 3.
            const uint8_t v = low ? (from + k == 1 ? kAce : from + k == 2 ? kTwo : from + k) : from + k;
            if (counts[v] < width) missing += width - counts[v];
        }
        // The number of missing cards must match exactly, so a window turns up for one joker count
        // only. With AAAA 2222 333 and one wild joker, A-2-3 at width 4 is found when jokersUsed
        // is 1 and skipped for every other number.
        if (missing != jokersUsed) return;
        uint8_t cards[kMax];
        uint8_t count = 0;
        for (uint8_t k = 0; k < length; ++k) {
            const uint8_t v = low ? (from + k == 1 ? kAce : from + k == 2 ? kTwo : from + k) : from + k;
            TakeValue(h, n, v, width, cards, count);
        }
        for (uint8_t j = 0; j < jokersUsed && count < kMax; ++j)
            cards[count++] = wild[j];
        // The candidate's top as the comparison reads it, so that the hint offers no link it refuses.
        const uint8_t top = CalcMaxForBombLinkCard(cards, count);
        const uint8_t level = width + length;
        if (!CompareOutCardWithBombLink(top, level, width * length, value, turnLevel, turnType, turnValid))
            return;
        AppendSortedCandidate(*result, cards, count);
    };
    if (counts[kAce] != 0 || counts[kTwo] != 0) {
        // The joker count is the outermost loop, so links that spend fewer jokers come first.
        // Limiting width to n / length keeps a window within the size of the hand and thus within
        // the cards buffer.
        for (uint8_t j = 0; j <= wilds; ++j)
            for (uint8_t from = 1; from <= 2; ++from)
                for (uint8_t length = 3; length <= n / 4 && from + length - 1 <= 13; ++length)
                    for (uint8_t width = 4; width <= n / length; ++width)
                        window(j, from, length, width, true);
    }
    // Here the windows run by logic value and end at the A at the latest. The last start is 12,
    // since three values from the Q already reach the A.
    for (uint8_t j = 0; j <= wilds; ++j)
        for (uint8_t from = 3; from <= 12; ++from)
            for (uint8_t length = 3; length <= n / 4 && from + length - 1 <= kAce; ++length)
                for (uint8_t width = 4; width <= n / length; ++width)
                    window(j, from, length, width, false);
    return result->searchCount;
}

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchTriplePairCard(const uint8_t* hand, uint8_t n, uint8_t value,
                                                   tagSearchCardSK* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMax];
    n = CopyValidSorted(hand, n, h);
    if (value >= kTwo || n < 5) return 0;
    uint8_t counts[18];
    CountValues(h, n, counts, [](uint8_t c) { return !IsJoker(c); });
    const uint8_t from = value == 0 ? 3 : value + 1;
    auto add = [&](uint8_t triple, uint8_t pair) {
        uint8_t cards[5];
        uint8_t count = 0;
        TakeValue(h, n, triple, 3, cards, count);
        TakeValue(h, n, pair, 2, cards, count);
        AppendCandidate(*result, cards, count);
    };
    // The first pass uses only natural triples and natural pairs and breaks up nothing. With 777
    // 99 KKK it offers 777 99 and KKK 99; groups of four or more are not used for the triple in
    // either pass, which keeps bombs whole.
    for (uint8_t t = from; t <= kTwo; ++t) {
        if (counts[t] != 3) continue;
        for (uint8_t p = 3; p <= kTwo; ++p)
            if (p != t && counts[p] == 2) add(t, p);
    }
    // The second pass takes the pair out of a larger group, so these plays come later in the hint
    // order. The same hand now adds 777 KK and KKK 77.
    for (uint8_t t = from; t <= kTwo; ++t) {
        if (counts[t] != 3) continue;
        for (uint8_t p = 3; p <= kTwo; ++p)
            if (p != t && counts[p] >= 3) add(t, p);
    }
    return result->searchCount;
}

template <class Base>
uint8_t JokerLinkLogic<Base>::SearchOutCard(const uint8_t* hand, uint8_t nHand, const uint8_t* turn,
                                            uint8_t nTurn, tagSearchCardSK* result) const {
    if (result == nullptr || hand == nullptr || nHand == 0 || nHand > kMax || nTurn > kMax ||
        (nTurn > 0 && turn == nullptr))
        return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMax];
    const uint8_t n = CopyValidSorted(hand, nHand, h);
    if (n == 0) return 0;
    tagBombElemSK elem{};
    uint8_t t[kMax] = {};
    if (nTurn > 0) std::memcpy(t, turn, nTurn);
    SortCardListDescend(t, nTurn);
    // With no turn the type stays kTypeInvalid, which selects the list for leading. A turn whose
    // cards form no known type takes the same path.
    const uint8_t type = nTurn > 0 ? GetCardType(t, nTurn, elem) : uint8_t{kTypeInvalid};
    const uint8_t level = elem.level;

    // Each search fills part, which then joins the list.
    tagSearchCardSK part;
    // The parameter is unused: it makes the search run as the argument of the call, so part is
    // filled before the body merges it.
    auto add = [&](uint8_t) { MergeCandidates(*result, part); };
    auto bombs = [&](uint8_t bombValue, uint8_t linkValue, uint8_t valid) {
        add(SearchBombCard(h, n, bombValue, type, level, &part));
        add(SearchBombLinkCard(h, n, linkValue, type, level, valid, &part));
    };
    const bool plainLinksWhenLeading = rules_.hint != SKJokerRuleSet::kHintTriplePair;

    switch (type) {
    case kTypeInvalid:
        // A hand that can be played in one go is offered first. This call writes into elem, but
        // level was copied before, so the bomb searches that follow still see level 0.
        if (GetCardType(h, n, elem) != kTypeInvalid) AppendCandidate(*result, h, n);
        if (n > 1) {
            add(SearchSameCard(h, n, 0, 1, &part));
            add(SearchSameCard(h, n, 0, 2, &part));
            if (n == 2) break;
            add(SearchSameCard(h, n, 0, 3, &part));
        }
        if (plainLinksWhenLeading && n >= 5) {
            add(SearchLinkCardNoJoker(h, n, 0, 1, 0, &part));
            add(SearchLinkCardWithJoker(h, n, 0, 1, 0, &part));
            if (n > 5) {
                add(SearchLinkCardNoJoker(h, n, 0, 2, 0, &part));
                add(SearchLinkCardWithJoker(h, n, 0, 2, 0, &part));
                if (n >= 9) {
                    add(SearchLinkCardNoJoker(h, n, 0, 3, 0, &part));
                    add(SearchLinkCardWithJoker(h, n, 0, 3, 0, &part));
                }
            }
        }
        if (n <= 3) break;
        bombs(0, 0, 0);
        break;
    case kTypeSingle:
    case kTypePair:
    case kTypeTriple:
        // The codes of single, pair and triple are 1, 2 and 3, so the type also serves as the
        // number of equal cards. Changing these codes would break this call.
        add(SearchSameCard(h, n, CalcRealValueWithJoker(t, nTurn), type, &part));
        if (n <= 3) break;
        bombs(0, 0, 0);
        break;
    case kTypeSingleLink:
    case kTypePairLink:
    case kTypeTripleLink: {
        const uint8_t step = type - kTypeSingleLink + 1;
        const uint8_t top = LinkTop(t, nTurn, step);
        uint8_t found = SearchLinkCardNoJoker(h, n, top, step, nTurn / step, &part);
        // The second search overwrites part, which loses nothing because it only runs when the
        // first found no link. Links with jokers are thus suggested only when no plain link beats
        // the turn.
        if (found == 0 && rules_.hint == SKJokerRuleSet::kHintJokerLinks)
            found = SearchLinkCardWithJoker(h, n, top, step, nTurn / step, &part);
        MergeCandidates(*result, part);
        if (n <= 3) break;
        bombs(0, 0, 0);
        break;
    }
    // Where the hint does not look for triple pairs, the turn is answered with bombs alone. The
    // code below then works with value 0 and level 0, which any bomb exceeds.
    case kTypeTriplePair:
        if (rules_.hint == SKJokerRuleSet::kHintTriplePair) {
            if (n >= 5) add(SearchTriplePairCard(h, n, CalcMaxValueForTriplePair(t, nTurn), &part));
            if (n >= 4) bombs(0, 0, 0);
            break;
        }
        [[fallthrough]];
    default: {
        if (n <= 3) break;
        // The searches receive the figure that fits the turn: the value of a bomb, the top of a
        // bomb link, and 0 for kings, which have no value to exceed.
        const uint8_t bombValue = type == kTypeBomb       ? CalcRealValueWithJoker(t, nTurn)
                                  : type == kTypeBombLink ? CalcMaxForBombLinkCard(t, nTurn)
                                                          : 0;
        add(SearchBombCard(h, n, bombValue, type, level, &part));
        if (n >= 12) {
            const bool link = type == kTypeBombLink;
            add(SearchBombLinkCard(h, n, link ? bombValue : 0, type, level,
                                   link ? GetValidCount(t, nTurn, level) : 0, &part));
        }
        break;
    }
    }
    return result->searchCount;
}

template <class Base>
void JokerLinkLogic<Base>::SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value,
                                                      uint8_t length, uint8_t step, uint8_t* out,
                                                      uint8_t& outGroups) const {
    // The length comes before the step here, while the link searches take the step first. Both are
    // uint8_t, so swapped arguments would compile without a word.
    FetchLongestLink(cards, n, value, length, step, out, outGroups);
}
