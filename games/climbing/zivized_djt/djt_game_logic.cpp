/*
 * Classifies, compares and reorders played card sets in which jokers can stand for other cards.
 * Most checks load the cards into a Sel, a sorted copy with counts per rank, and then ask LinkTop,
 * TriplePairValue or IsBomb whether the naturals plus jokers fit a shape. GetCardType settles on
 * one type by a fixed order of tests, while CheckCardTypeVariety lists the several readings jokers
 * allow. CompareCard builds on the type and on the top value of each side. The SortCardType
 * methods take a chosen top value and write the cards out with jokers in the places they fill.
 */
#include "games/climbing/zivized_djt/djt_game_logic.h"

#include "games/climbing/zivized_djt/djt_rules_detail.h"

#include "core/util/game_log.h"
#include "games/climbing/wild/wild_cards.h"

#include <cstring>

using namespace djt_detail;

uint8_t CDJTGameLogic::GetCardLogicValue(uint8_t card) const { return wild::LogicValue(card); }

// True means only that the arguments were usable; whether each removed card was found is not
// reported.
bool CDJTGameLogic::RemoveCardList(const uint8_t* removedCards, uint8_t removedCount, uint8_t* cards,
                                   uint8_t count) const {
    if (removedCount == 0 || count == 0 || removedCards == nullptr || cards == nullptr) return false;
    ASSERT(count >= removedCount);
    wild::ZeroRemoved(removedCards, removedCount, cards, count);
    return true;
}

uint8_t CDJTGameLogic::CalcRealValueWithJoker(const uint8_t* cards, uint8_t count) const {
    return wild::RealValue(cards, count);
}

template <class T> void CDJTGameLogicT<T>::SortCardListDescend(uint8_t* cards, uint8_t count) const {
    wild::SortDescend(cards, count, kHandMax);
}

// Writes groups of four or more first, then jokers, then triples, pairs and singles. The result
// goes back into cards, so the groups are built from a sorted copy.
template <class T> void CDJTGameLogicT<T>::SortCardListCount(uint8_t* cards, uint8_t count) const {
    if (cards == nullptr || count == 0 || count > kHandMax) return;
    uint8_t sorted[kHandMax];
    std::memcpy(sorted, cards, count);
    wild::SortDescend(sorted, count, kHandMax);
    RanksOf<T> r;
    r.Build(sorted, count, kHandMax); // every group, so that every card comes back
    int out = r.PutGroups(kHandMax, 4, cards);
    out += r.PutJokers(cards + out);
    out += r.PutGroups(3, 1, cards + out);
    // Bytes off the deck sorted to the end of the copy; they stay at the end.
    std::memcpy(cards + out, sorted + (count - r.other), r.other);
}

// Groups only neighbours of equal logic value, so the input must already be sorted. Values 9 9 9 6
// 6 give blockCount[2] = 1 and blockCount[1] = 1. An unusable hand leaves distr zeroed.
template <class T>
void CDJTGameLogicT<T>::DistributeCardData(const uint8_t* cards, uint8_t count, Distr& distr,
                                           bool withJokers) const {
    std::memset(&distr, 0, sizeof(distr));
    if (cards == nullptr || count > kHandMax) return;
    uint8_t fill[T::kGroupSizes] = {};
    for (int i = 0; i < count;) {
        const uint8_t v = wild::LogicValue(cards[i]);
        int j = i + 1;
        while (j < count && wild::LogicValue(cards[j]) == v)
            ++j;
        const int size = j - i;
        // Empty cards and groups above kGroupCap are left out, so the blocks may hold fewer cards
        // than were passed in. FromDistr relies on its count check to notice that.
        if (v != 0 && size <= T::kGroupCap) {
            distr.blockCount[size - 1]++;
            std::memcpy(distr.blockCards[size - 1] + fill[size - 1], cards + i, static_cast<size_t>(size));
            fill[size - 1] = static_cast<uint8_t>(fill[size - 1] + size);
        }
        i = j;
    }
    // The flag affects only the separate joker lists; the blocks above are filled the same way
    // with or without it.
    if (!withJokers) return;
    for (int i = 0; i < count; ++i) {
        if (cards[i] == kSmallJoker) distr.smallJokers[distr.smallJokerCount++] = cards[i];
        if (cards[i] == kBigJoker) distr.bigJokers[distr.bigJokerCount++] = cards[i];
    }
}

template <class T>
bool CDJTGameLogicT<T>::CheckTypeLinkNoJoker(const uint8_t* cards, uint8_t count, uint8_t groupSize) const {
    Sel<T> s;
    return s.Load(cards, count) && s.jokers == 0 && LinkTop(s, groupSize) != 0;
}

// jokerCount must equal the number of jokers actually present and cannot be 0, so a link of
// naturals alone fails here.
template <class T>
bool CDJTGameLogicT<T>::CheckTypeLinkWithJoker(const uint8_t* cards, uint8_t count, uint8_t groupSize,
                                               uint8_t jokerCount) const {
    Sel<T> s;
    return s.Load(cards, count) && jokerCount != 0 && s.jokers == jokerCount && LinkTop(s, groupSize) != 0;
}

namespace {
// The recorded cards of a distribution, sorted again.
template <class T, class D> bool FromDistr(Sel<T>& s, uint8_t count, const D& distr) {
    s.n = 0;
    for (int k = 0; k < T::kGroupSizes; ++k) {
        const int cards = distr.blockCount[k] * (k + 1);
        // Checked before the copy, because the block counts come from the caller and could add up
        // to more than s.cards holds.
        if (cards > T::kHandMax - s.n) return false;
        std::memcpy(s.cards + s.n, distr.blockCards[k], static_cast<size_t>(cards));
        s.n += cards;
    }
    if (s.n != count) return false; // cards the record does not hold
    wild::SortDescend(s.cards, s.n, T::kHandMax);
    return s.Tally();
}
} // namespace

template <class T> bool CDJTGameLogicT<T>::CheckTypeTriplePairNoJoker(uint8_t count, Distr distr) const {
    Sel<T> s;
    return FromDistr(s, count, distr) && s.jokers == 0 && TriplePairTopNoJoker(s) != 0;
}

template <class T> bool CDJTGameLogicT<T>::CheckTypeTriplePairWithJoker(uint8_t count, Distr distr) const {
    Sel<T> s;
    return FromDistr(s, count, distr) && s.jokers != 0 && TriplePairValue(s) != 0;
}

// The order of tests decides between readings. With 3 3 4 4 and two jokers, both three pairs and
// two triples fit; the pair link is tested first, so the answer is CT_DOUBLE_LINK.
template <class T> uint8_t CDJTGameLogicT<T>::GetCardType(const uint8_t* cards, uint8_t count) const {
    if (count == 1 && cards != nullptr) return wild::LogicValue(cards[0]) != 0 ? CT_SINGLE : CT_INVALID;
    Sel<T> s;
    if (!s.Load(cards, count)) return CT_INVALID;
    const int n = s.n;
    // Jokers alone have no natural rank to build on, so they get their own tests and never reach
    // the bomb and link tests below.
    if (s.naturals == 0) {
        if (IsPair(s)) return CT_DOUBLE;
        if (IsTriple(s)) return CT_THREE;
        if (T::kSixPlayers && n == 4 && s.small == 4) return CT_FOUR_SMALL_KING;
        if (T::kSixPlayers && n == 4 && s.big == 4) return CT_FOUR_BIG_KING;
        return JokerTriplePair(s) != 0 ? CT_THREE_PAIR : CT_INVALID;
    }
    if (n == 2) return IsPair(s) ? CT_DOUBLE : CT_INVALID;
    if (n == 3) return IsTriple(s) ? CT_THREE : CT_INVALID;
    // In the six-player game one natural with eight jokers is not reported as a bomb here. It
    // falls through to the link tests, where nine cards pass n % 3 == 0.
    const bool eightJokersOnOne = T::kSixPlayers && s.naturals == 1 && s.jokers == 8;
    if (!eightJokersOnOne && IsBomb(s, T::kBombMax)) return CT_BOMB;
    // MaxNatural() == 1 demands that no rank repeats among the naturals; jokers fill the gaps.
    if (n == 5 && s.MaxNatural() == 1 && LinkTop(s, 1) != 0) return CT_SINGLE_LINK;
    if (n % 2 == 0 && LinkTop(s, 2) != 0) return CT_DOUBLE_LINK;
    if (n > 5 && n % 3 == 0 && LinkTop(s, 3) != 0) return CT_THREE_LINK;
    if (n % 5 == 0 && TriplePairValue(s) != 0) return CT_THREE_PAIR;
    return CT_INVALID;
}

// Tests one declared type on its own, without the precedence of GetCardType, so a set can be valid
// for several types. Bombs are limited by kValidBombMax here and by kBombMax there.
template <class T>
bool CDJTGameLogicT<T>::CheckCardTypeValidity(const uint8_t* cards, uint8_t count, uint8_t type) const {
    if (count == 1 && cards != nullptr) return type == CT_SINGLE && wild::LogicValue(cards[0]) != 0;
    Sel<T> s;
    if (!s.Load(cards, count)) return false;
    const int n = s.n;
    switch (type) {
    case CT_DOUBLE:
        return IsPair(s);
    case CT_THREE:
        return IsTriple(s);
    case CT_SINGLE_LINK:
        return n == 5 && s.MaxNatural() == 1 && LinkTop(s, 1) != 0;
    case CT_DOUBLE_LINK:
        return n >= 4 && LinkTop(s, 2) != 0;
    case CT_THREE_LINK:
        return n >= 6 && LinkTop(s, 3) != 0;
    case CT_THREE_PAIR:
        return n >= 5 && n % 5 == 0 && TriplePairValue(s) != 0;
    case CT_BOMB:
        return IsBomb(s, T::kValidBombMax);
    case CT_FOUR_SMALL_KING:
        return T::kSixPlayers && n == 4 && s.small == 4;
    case CT_FOUR_BIG_KING:
        return T::kSixPlayers && n == 4 && s.big == 4;
    default:
        return false;
    }
}

// Returns the number of entries written. types needs room for three: a single link requires five
// cards, which rules out both the pair and the triple link.
template <class T>
uint8_t CDJTGameLogicT<T>::CheckCardTypeVariety(const uint8_t* cards, uint8_t count, uint8_t* types) const {
    if (types == nullptr || count == 0) return 0;
    const uint8_t type = GetCardType(cards, count);
    Sel<T> s;
    if (!s.Load(cards, count)) return 0;
    // Without jokers, with at most four cards, or for a bomb, the single answer of GetCardType
    // stands and no alternatives are listed.
    if (s.jokers == 0 || s.n <= 4 || type == CT_BOMB) {
        if (type == CT_INVALID) return 0;
        types[0] = type;
        return 1;
    }
    const int n = s.n;
    uint8_t found = 0;
    if (n == 5 && s.MaxNatural() <= 1 && LinkTop(s, 1) != 0) types[found++] = CT_SINGLE_LINK;
    if (n % 2 == 0 && LinkTop(s, 2) != 0) types[found++] = CT_DOUBLE_LINK;
    if (n != 5 && n % 3 == 0 && LinkTop(s, 3) != 0) types[found++] = CT_THREE_LINK;
    if (n % 5 == 0 && TriplePairValue(s) != 0) types[found++] = CT_THREE_PAIR;
    return found;
}

template <class T>
uint8_t CDJTGameLogicT<T>::CalcMaxValueForLink(const uint8_t* cards, uint8_t count, uint8_t groupSize) const {
    Sel<T> s;
    // The zero test must come first, since the remainder by groupSize would otherwise divide by
    // zero.
    if (groupSize == 0 || count % groupSize != 0 || !s.Load(cards, count)) return 0;
    return static_cast<uint8_t>(LinkTop(s, groupSize));
}

template <class T>
uint8_t CDJTGameLogicT<T>::CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t count) const {
    Sel<T> s;
    if (!s.Load(cards, count)) return 0;
    return static_cast<uint8_t>(TriplePairValue(s));
}

// True when nextCards beats firstCards; a tie is false. A type of 0 is worked out from the cards,
// while a nonzero type is taken as given and not checked against them.
template <class T>
bool CDJTGameLogicT<T>::CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                                    uint8_t nextCount, uint8_t firstType, uint8_t nextType) const {
    if (firstCards == nullptr || nextCards == nullptr || firstCount == 0 || nextCount == 0) return false;
    if (firstCount > kHandMax || nextCount > kHandMax) return false;
    const uint8_t first = firstType != 0 ? firstType : GetCardType(firstCards, firstCount);
    const uint8_t next = nextType != 0 ? nextType : GetCardType(nextCards, nextCount);
    if (first == CT_INVALID || next == CT_INVALID) return false;

    // Four equal kings rank between bombs of eight and nine cards: they beat a bomb of up to
    // eight, and only a bomb of nine or more beats them. Among themselves, big beats small.
    if (T::kSixPlayers) {
        const bool firstKings = first == CT_FOUR_SMALL_KING || first == CT_FOUR_BIG_KING;
        const bool nextKings = next == CT_FOUR_SMALL_KING || next == CT_FOUR_BIG_KING;
        if (nextKings) {
            if (firstKings) return next == CT_FOUR_BIG_KING && first == CT_FOUR_SMALL_KING;
            if (first == CT_BOMB) return firstCount <= 8;
            // Relies on the numeric order of the type constants, with every ordinary type at or
            // below CT_THREE_PAIR.
            return first <= CT_THREE_PAIR;
        }
        if (firstKings) return next == CT_BOMB && nextCount > 8;
    }
    if (first > CT_FOUR_BIG_KING || next > CT_FOUR_BIG_KING) return false;
    // A bomb beats any other type left at this point. Between bombs size comes before rank, so
    // five 3s beat four aces, and rank decides only at equal size.
    if (next == CT_BOMB || first == CT_BOMB) {
        if (next != CT_BOMB || first != CT_BOMB) return next == CT_BOMB;
        if (nextCount != firstCount) return nextCount > firstCount;
        return CalcRealValueWithJoker(nextCards, nextCount) > CalcRealValueWithJoker(firstCards, firstCount);
    }
    if (first != next) return false;
    switch (next) {
    case CT_SINGLE:
        return wild::LogicValue(nextCards[0]) > wild::LogicValue(firstCards[0]);
    case CT_DOUBLE:
    case CT_THREE:
        return CalcRealValueWithJoker(nextCards, nextCount) > CalcRealValueWithJoker(firstCards, firstCount);
    case CT_SINGLE_LINK:
    case CT_DOUBLE_LINK:
    case CT_THREE_LINK: {
        if (nextCount != firstCount) return false;
        // Turns the type into cards per rank, 1, 2 or 3, which requires the three link constants
        // to be consecutive.
        const uint8_t k = static_cast<uint8_t>(next - CT_SINGLE_LINK + 1);
        return CalcMaxValueForLink(nextCards, nextCount, k) > CalcMaxValueForLink(firstCards, firstCount, k);
    }
    case CT_THREE_PAIR:
        if (nextCount != firstCount) return false;
        return CalcMaxValueForTriplePair(nextCards, nextCount) >
               CalcMaxValueForTriplePair(firstCards, firstCount);
    default:
        return false;
    }
}

namespace {

// Appends the natural cards of a place and then the jokers that complete it to size.
template <class T> struct Layout {
    const Sel<T>& s;
    uint8_t* out;
    int len = 0;
    int jokersUsed = 0; // taken from the front of the sorted copy: big jokers first
    // The caller must make sure the rank has at most size naturals, because all of them are
    // copied. With two naturals and size 3, both are written and then one joker.
    void Place(int value, int size) {
        const int c = s.r.count[value];
        std::memcpy(out + len, s.r.cards[value], static_cast<size_t>(c));
        len += c;
        for (int i = c; i < size; ++i)
            out[len++] = s.cards[jokersUsed++];
    }
};

// Whether the places start..end hold all given naturals (those not excluded) with at most k each.
template <class T>
bool WindowHolds(const Sel<T>& s, int start, int end, int k, const bool* excluded, int naturals) {
    // Places run from the low ace to the high ace, and PlaceValue turns a place into the rank
    // whose cards are counted.
    if (start < kLowAce || end > kHighAce || end - start + 1 > kMaxLinkRanks) return false;
    int sum = 0;
    for (int p = start; p <= end; ++p) {
        const int v = PlaceValue(p);
        if (excluded != nullptr && excluded[v]) return false;
        if (s.r.count[v] > k) return false;
        sum += s.r.count[v];
    }
    // A smaller sum means some natural lies outside the window and would be lost if the cards were
    // laid out on it.
    return sum == naturals;
}

} // namespace

// Writes the highest rank first. If the cards do not fit under topValue, outCards and outCount are
// left unchanged, so the caller should set outCount beforehand to detect that.
template <class T>
void CDJTGameLogicT<T>::SortCardTypeLink(const uint8_t* cards, uint8_t count, uint8_t topValue,
                                         uint8_t groupSize, uint8_t* outCards, uint8_t& outCount) const {
    if (outCards == nullptr || groupSize < 1 || groupSize > 3 || count % groupSize != 0) return;
    if (topValue < 2 || topValue > 14) return;
    Sel<T> s;
    if (!s.Load(cards, count)) return;
    // Six cards in pairs with top 9 cover three ranks, so start = 9 - 3 + 1 = 7.
    const int start = topValue - count / groupSize + 1;
    if (!WindowHolds(s, start, topValue, groupSize, nullptr, s.naturals)) return;
    uint8_t laid[kHandMax];
    Layout<T> layout{s, laid};
    for (int p = topValue; p >= start; --p)
        layout.Place(PlaceValue(p), groupSize);
    std::memcpy(outCards, laid, count);
    outCount = count;
}

// Handles exactly five cards, with value as the rank of the triple. For value 9, the cards 9 9 6
// and two jokers come out as 9 9 joker, 6 joker. On refusal the outputs stay unchanged.
template <class T>
void CDJTGameLogicT<T>::SortCardTypeThreePair(const uint8_t* cards, uint8_t count, uint8_t value,
                                              uint8_t* outCards, uint8_t& outCount) const {
    if (outCards == nullptr || count != 5 || value < 3 || value > 15) return;
    Sel<T> s;
    if (!s.Load(cards, count)) return;
    const int c = s.r.count[value];
    // The triple takes at most three naturals and the pair at most two; the loop below also makes
    // sure that those two share one rank.
    if (c > 3 || s.naturals - c > 2) return;
    int pairValue = 0;
    for (int v = 3; v <= 15; ++v)
        if (v != value && s.r.count[v] > 0) {
            if (pairValue != 0) return; // a third rank
            pairValue = v;
        }
    uint8_t laid[5];
    Layout<T> layout{s, laid};
    layout.Place(value, 3);
    if (pairValue != 0) {
        layout.Place(pairValue, 2);
    } else {
        layout.Place(0, 2); // two jokers; value 0 holds no card
    }
    std::memcpy(outCards, laid, 5);
    outCount = 5;
}

// Lays t = count / 5 consecutive triples ending at topValue, then t consecutive pairs. Ten cards
// with top 8 put triples on 8 and 7, and the other naturals must fit two adjacent ranks.
template <class T>
void CDJTGameLogicT<T>::SortCardTypeThreeLinkPairLink(const uint8_t* cards, uint8_t count, uint8_t topValue,
                                                      uint8_t* outCards, uint8_t& outCount) const {
    if (outCards == nullptr || count == 0 || count % 5 != 0 || topValue < 2 || topValue > 14) return;
    Sel<T> s;
    if (!s.Load(cards, count)) return;
    const int t = count / 5;
    const int start = topValue - t + 1;
    if (start < kLowAce || t > kMaxLinkRanks) return;
    bool in[wild::kValueCount] = {};
    int tripleNaturals = 0;
    for (int p = start; p <= topValue; ++p) {
        const int c = s.r.count[PlaceValue(p)];
        if (c > 3) return;
        tripleNaturals += c;
        in[PlaceValue(p)] = true;
    }
    const int rest = s.naturals - tripleNaturals;
    int pairTop = 0;
    // Tries pair runs from the bottom and keeps the first that fits, with the triple ranks barred
    // through in. If the naturals left are 4 4, the run 3-4 is taken before 4-5, unless the
    // triples use one of its ranks.
    for (int ps = kLowAce; ps + t - 1 <= kHighAce && pairTop == 0; ++ps)
        if (WindowHolds(s, ps, ps + t - 1, 2, in, rest)) pairTop = ps + t - 1;
    // Having no pair run is acceptable only when the triples took every natural; jokers alone then
    // make up the 2 * t pair cards.
    if (pairTop == 0 && rest != 0) return;
    uint8_t laid[kHandMax];
    Layout<T> layout{s, laid};
    for (int p = topValue; p >= start; --p)
        layout.Place(PlaceValue(p), 3);
    if (pairTop != 0) {
        for (int p = pairTop; p > pairTop - t; --p)
            layout.Place(PlaceValue(p), 2);
    } else {
        layout.Place(0, 2 * t);
    }
    std::memcpy(outCards, laid, count);
    outCount = count;
}

#include "games/climbing/zivized_djt/djt_play_search_impl.h"

// An explicit instantiation covers only members whose definitions are already visible, so these
// lines must stay below the include above.
template class CDJTGameLogicT<DJTTraits4P>;
template class CDJTGameLogicT<DJTTraits6P>;
