// The thirteen-card rule logic as the arrangement search used it before each analysis was done once: the
// parts the search reaches, unchanged but for their names. The bench times the search against this copy.
#include "bench/shisanshui/reference_logic.h"

#include <cstring>

namespace sss_reference {

using namespace shisanshui;

namespace {

// A card byte holds the colour in its high nibble and the value, 1 to 13, in its low one. Zero is
// no card and stands for an empty slot.
constexpr std::uint8_t kColourMask = 0xF0;
constexpr std::uint8_t kValueMask = 0x0F;

std::uint8_t colourOf(std::uint8_t card) { return static_cast<std::uint8_t>((card & kColourMask) >> 4); }

// Logic value without the deck check; only called on bytes already known to be cards or empty.
std::uint8_t logicOf(std::uint8_t card) {
    // Bytes that are no card get 0, below the 2 to 14 of real cards, so empty slots sink to the
    // end of a descending sort.
    if (!ReferenceLogic::IsValidCard(card)) return 0;
    const std::uint8_t v = card & kValueMask;
    return v == 1 ? 14 : v;
}

// Holds for a count of zero as well, so a caller that needs cards checks the count itself.
bool allCards(const std::uint8_t cards[], std::uint8_t count) {
    for (std::uint8_t i = 0; i < count; ++i) {
        if (!ReferenceLogic::IsValidCard(cards[i])) return false;
    }
    return true;
}

// Strict "a goes before b" of each total order; insertion sort keeps the rest allocation-free.
bool before(std::uint8_t a, std::uint8_t b, std::uint8_t sortType) {
    // Equal values are settled by the whole byte, which then means by colour. Two different cards
    // therefore never tie, and the sorted order does not depend on the input order.
    const std::uint8_t la = logicOf(a), lb = logicOf(b);
    switch (sortType) {
    case enAscending:
        return la != lb ? la < lb : a < b;
    // Colour leads here so that the cards of one colour form a single block, which the flush scan
    // in GetType relies on.
    case enByColor: {
        const std::uint8_t ca = colourOf(a), cb = colourOf(b);
        if (ca != cb) return ca > cb;
        return la != lb ? la > lb : a > b;
    }
    default:
        return la != lb ? la > lb : a > b;
    }
}

// Because before is strict, a card stops behind an equal byte and the inner loop cannot run past
// it.
void insertionSort(std::uint8_t cards[], std::uint8_t count, std::uint8_t sortType) {
    for (int i = 1; i < count; ++i) {
        const std::uint8_t c = cards[i];
        int j = i - 1;
        while (j >= 0 && before(c, cards[j], sortType)) {
            cards[j + 1] = cards[j];
            --j;
        }
        cards[j + 1] = c;
    }
}

// Appends an entry of width positions to a 100-byte list unless the list is full; the list must never
// spill into the next field.
bool appendEntry(std::uint8_t list[100], std::uint8_t& used, const std::uint8_t* positions, int width,
                 int capacity) {
    // used counts entries, not bytes. On a full list nothing changes, so the entries found first
    // are the ones kept.
    if (used >= capacity) return false;
    std::memcpy(list + used * width, positions, static_cast<std::size_t>(width));
    ++used;
    return true;
}

// Each capacity times its entry width stays within the 100 bytes: 50 pairs of 2, 25 two-pairs of
// 4, 33 triples of 3 (99 bytes), 20 five-card entries and 25 fours of 4.
constexpr int kCapOnePair = 50;
constexpr int kCapTwoPair = 25;
constexpr int kCapThree = 33;
constexpr int kCapFive = 20;
constexpr int kCapFour = 25;

} // namespace

// Accepts 0x01 to 0x0D and the same values under colours 1 to 3. Zero fails on its value, 0x41 on
// its colour.
bool ReferenceLogic::IsValidCard(std::uint8_t card) {
    const std::uint8_t v = card & kValueMask;
    return colourOf(card) <= 3 && v >= 1 && v <= 13;
}

std::uint8_t ReferenceLogic::GetCardLogicValue(std::uint8_t card) const { return logicOf(card); }

// Only the orders the search reaches; both are the insertion sort above.
void ReferenceLogic::SortCardList(std::uint8_t cards[], std::uint8_t count, std::uint8_t sortType) const {
    // A count outside the range leaves the cards as they were, without telling the caller.
    if (count < 1 || count > SSS_MAX_COUNT) return;
    insertionSort(cards, count, sortType);
}

// All or nothing: the cards are struck out in a copy, and the caller's hand is rewritten only when
// each requested card was found. Removing 0x13 from 0x23 0x13 0x02 leaves 0x23 0x02 0x00.
bool ReferenceLogic::RemoveCard(const std::uint8_t removeCards[], std::uint8_t removeCount,
                                std::uint8_t cards[], std::uint8_t cardCount) const {
    if (cardCount > SSS_MAX_COUNT || removeCount > cardCount) return false;
    std::uint8_t copy[SSS_MAX_COUNT];
    std::memcpy(copy, cards, cardCount);
    std::uint8_t hits = 0;
    for (std::uint8_t i = 0; i < removeCount; ++i) {
        for (std::uint8_t j = 0; j < cardCount; ++j) {
            if (copy[j] == removeCards[i]) {
                // Zero marks the slot as taken, so a card requested twice must be present twice.
                // The break limits each request to one slot.
                copy[j] = 0;
                ++hits;
                break;
            }
        }
    }
    if (hits != removeCount) return false;
    // Clearing first leaves zeros behind the survivors, which move to the front in their old
    // order.
    std::memset(cards, 0, cardCount);
    std::uint8_t n = 0;
    for (std::uint8_t j = 0; j < cardCount; ++j) {
        if (copy[j] != 0) cards[n++] = copy[j];
    }
    return true;
}

bool ReferenceLogic::IsSameCardData(const std::uint8_t a[], const std::uint8_t b[], std::uint8_t countA,
                                    std::uint8_t countB) const {
    if (countA != countB || countA > SSS_MAX_COUNT) return false;
    // The comparison goes by position: the same cards in another order count as different, and two
    // empty lists are equal.
    return countA == 0 || std::memcmp(a, b, countA) == 0;
}

// Records where each group of equal values starts in the descending order. The positions refer to
// the sorted copy made here, so they fit the caller's array only if it is sorted the same way. For
// values 9 9 9 4 4 the triple index is 0 and the pair index 3.
void ReferenceLogic::AnalyseCard(const std::uint8_t cards[], std::uint8_t count,
                                 tagAnalyseData& result) const {
    // Cleared before the count check, so a rejected count yields an analysis without groups rather
    // than leftover data.
    std::memset(&result, 0, sizeof(result));
    if (count == 0 || count > SSS_MAX_COUNT) return;
    std::uint8_t s[SSS_MAX_COUNT];
    std::memcpy(s, cards, count);
    SortCardList(s, count, enDescending);
    // Starts as true and is withdrawn at the first differing colour, so a single card counts as
    // one colour.
    result.bSameColor = 1;
    for (std::uint8_t i = 1; i < count; ++i) {
        if (colourOf(s[i]) != colourOf(s[0])) result.bSameColor = 0;
    }
    for (std::uint8_t i = 0; i < count;) {
        std::uint8_t j = static_cast<std::uint8_t>(i + 1);
        while (j < count && logicOf(s[j]) == logicOf(s[i]))
            ++j;
        switch (j - i) {
        case 1:
            result.cbSingleIndex[result.cbSingleCount++] = i;
            break;
        case 2:
            result.cbPairIndex[result.cbPairCount++] = i;
            break;
        case 3:
            result.cbThreeIndex[result.cbThreeCount++] = i;
            break;
        case 4:
            result.cbFourIndex[result.cbFourCount++] = i;
            break;
        default:
            break; // only repeated bytes make a longer run; the card total then shows the fault
        }
        i = j;
    }
}

// Five cards are sorted in place in the caller's array by GetFiveCardType; three cards keep their
// order, because AnalyseCard sorts a copy.
std::uint8_t ReferenceLogic::GetCardType(std::uint8_t cards[], std::uint8_t count,
                                         std::uint8_t* /*special*/) const {
    if (count != 3 && count != 5) return SSS_TYPE_NONE; // the search types duns only
    if (!allCards(cards, count)) return SSS_TYPE_NONE;
    if (count == 5) return GetFiveCardType(cards);
    tagAnalyseData a;
    AnalyseCard(cards, 3, a);
    // A front is typed by its groups alone, without straights or flushes.
    if (a.cbSingleCount == 3) return SSS_TYPE_HIGH_CARD;
    if (a.cbPairCount == 1 && a.cbSingleCount == 1) return SSS_TYPE_ONE_PAIR;
    if (a.cbThreeCount == 1) return SSS_TYPE_THREE;
    return SSS_TYPE_NONE;
}

// Sorts first, because the run tests read neighbours and the ends of the descending order. Runs
// are decided before the flush and the groups, so a one-colour run is not reported as a plain
// flush.
std::uint8_t ReferenceLogic::GetFiveCardType(std::uint8_t c[5]) const {
    SortCardList(c, 5, enDescending);
    tagAnalyseData a;
    AnalyseCard(c, 5, a);
    const bool oneColour = a.bSameColor != 0;
    bool run = true;
    // Each card must be exactly one below the card before it. The ace counts 14 here, so this
    // accepts A K Q J 10 but not A 5 4 3 2.
    for (int i = 1; i < 5; ++i)
        run = run && logicOf(c[i - 1]) == logicOf(c[i]) + 1;
    // The ace sorts to the front, so the step from 14 down to 5 is left out and only the last four
    // are checked: with 2 at the end they must be 5 4 3 2.
    bool lowRun = logicOf(c[0]) == 14 && logicOf(c[4]) == 2;
    for (int i = 2; i < 5 && lowRun; ++i)
        lowRun = logicOf(c[i - 1]) == logicOf(c[i]) + 1;
    // Swaps the ranks of the ordinary and the ace-low run. At zero a king-high run is LOW and A 2
    // 3 4 5 is HIGH; otherwise it is the other way round. The ace-high run keeps its type under
    // both settings.
    const bool rule = m_cbStraightRule != 0;
    if (run && logicOf(c[0]) == 14 && logicOf(c[4]) == 10)
        return oneColour ? SSS_TYPE_STRAIGHT_FLUSH_ACE_HIGH : SSS_TYPE_STRAIGHT_ACE_HIGH;
    if (run) {
        if (oneColour) return rule ? SSS_TYPE_STRAIGHT_FLUSH_HIGH : SSS_TYPE_STRAIGHT_FLUSH_LOW;
        return rule ? SSS_TYPE_STRAIGHT_HIGH : SSS_TYPE_STRAIGHT_LOW;
    }
    if (lowRun) {
        if (oneColour) return rule ? SSS_TYPE_STRAIGHT_FLUSH_LOW : SSS_TYPE_STRAIGHT_FLUSH_HIGH;
        return rule ? SSS_TYPE_STRAIGHT_LOW : SSS_TYPE_STRAIGHT_HIGH;
    }
    if (oneColour) return SSS_TYPE_FLUSH;
    // Each test names the complete shape, 4+1, 3+2, 3+1+1, 2+2+1, 2+1+1+1 or five singles, so its
    // group sizes add up to five.
    if (a.cbFourCount == 1 && a.cbSingleCount == 1) return SSS_TYPE_FOUR;
    if (a.cbThreeCount == 1 && a.cbPairCount == 1) return SSS_TYPE_FULL_HOUSE;
    if (a.cbThreeCount == 1 && a.cbSingleCount == 2) return SSS_TYPE_THREE;
    if (a.cbPairCount == 2 && a.cbSingleCount == 1) return SSS_TYPE_TWO_PAIRS;
    if (a.cbPairCount == 1 && a.cbSingleCount == 3) return SSS_TYPE_ONE_PAIR;
    if (a.cbSingleCount == 5) return SSS_TYPE_HIGH_CARD;
    return SSS_TYPE_NONE;
}

// ---------------------------------------------------------------------------------------------------------
// Dun comparison

namespace {

// How a step finds its card: by plain position in the sorted dun, or as the first card of the k-th
// pair, triple, four or single, counted from the highest value.
enum class Pick : std::uint8_t { Pos, Pair, Triple, Four, Single };
// Same ends the comparison with false when both duns show the identical card, Value decides only
// if the values differ, and Colour decides in either case.
enum class Op : std::uint8_t { Same, Value, Colour };

struct Step {
    Op op;
    Pick pick;
    std::uint8_t k;
};

// A dun sorted in descending order with the analysis of that same order; at is valid only while
// the two belong together.
struct Hand {
    std::uint8_t s[SSS_MAX_COUNT];
    tagAnalyseData a;
    std::uint8_t at(Pick p, std::uint8_t k) const {
        std::uint8_t pos = k;
        switch (p) {
        case Pick::Pos:
            break;
        case Pick::Pair:
            pos = a.cbPairIndex[k];
            break;
        case Pick::Triple:
            pos = a.cbThreeIndex[k];
            break;
        case Pick::Four:
            pos = a.cbFourIndex[k];
            break;
        case Pick::Single:
            pos = a.cbSingleIndex[k];
            break;
        }
        // Index lists are zero-filled by the analysis, so asking for a group that does not exist
        // gives the first card of the dun. The rows should name only groups their type has.
        return pos < SSS_MAX_COUNT ? s[pos] : 0;
    }
};

constexpr Step S(Pick p, std::uint8_t k = 0) { return {Op::Same, p, k}; }
constexpr Step V(Pick p, std::uint8_t k = 0) { return {Op::Value, p, k}; }
constexpr Step C(Pick p, std::uint8_t k = 0) { return {Op::Colour, p, k}; }

// Only the first n steps are read. The array has one fixed size so that rows of different length
// can share a constant table; the longest row uses 14 steps.
struct Row {
    std::uint8_t n;
    Step steps[16];
};

using P = Pick;
// Two duns of one arrangement (front against middle, middle against back), types 1 to 13.
constexpr Row kCrossDun[14] = {
    {0, {}},
    {5, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), C(P::Pos)}},
    {4, {S(P::Pair), V(P::Pair), V(P::Single), C(P::Pair)}},
    {5, {S(P::Pair), V(P::Pair, 0), V(P::Pair, 1), V(P::Single), C(P::Pair)}},
    {3, {S(P::Triple), V(P::Triple), C(P::Triple)}},
    {3, {S(P::Pos), V(P::Pos), C(P::Pos)}},
    {3, {S(P::Pos), V(P::Pos), C(P::Pos)}},
    {3, {S(P::Pos), V(P::Pos), C(P::Pos)}},
    {7, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4), C(P::Pos)}},
    {3, {S(P::Triple), V(P::Triple), C(P::Triple)}},
    {3, {S(P::Four), V(P::Four), C(P::Four)}},
    {7, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4), C(P::Pos)}},
    {7, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4), C(P::Pos)}},
    {7, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4), C(P::Pos)}},
};

constexpr Row kFrontHighCard = {4, {V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), C(P::Pos)}};
// Within one dun all five values count, while the cross-dun row stops after three because a front
// has no more. A K 9 7 3 and A K 9 6 5 part at the fourth value here but go to colour there.
constexpr Row kFiveHighCard = {
    7, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4), C(P::Pos)}};
// Compares all three odd cards, where the cross-dun row looks only at the highest one.
constexpr Row kFiveOnePair = {
    6, {S(P::Pair), V(P::Pair), V(P::Single, 0), V(P::Single, 1), V(P::Single, 2), C(P::Pair)}};

constexpr Row kAllValues = {14,
                            {V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4),
                             V(P::Pos, 5), V(P::Pos, 6), V(P::Pos, 7), V(P::Pos, 8), V(P::Pos, 9),
                             V(P::Pos, 10), V(P::Pos, 11), V(P::Pos, 12), C(P::Pos)}};
constexpr Row kSixPairs = {9,
                           {S(P::Pair), V(P::Pair, 0), V(P::Pair, 1), V(P::Pair, 2), V(P::Pair, 3),
                            V(P::Pair, 4), V(P::Pair, 5), V(P::Single), C(P::Pair)}};
constexpr Row kFivePairsThree = {8,
                                 {S(P::Pair), V(P::Pair, 0), V(P::Pair, 1), V(P::Pair, 2), V(P::Pair, 3),
                                  V(P::Pair, 4), V(P::Triple), C(P::Pair)}};
constexpr Row kFourTriples = {7,
                              {S(P::Triple), V(P::Triple, 0), V(P::Triple, 1), V(P::Triple, 2),
                               V(P::Triple, 3), V(P::Single), C(P::Triple)}};
constexpr Row kThreeFours = {
    6, {S(P::Four), V(P::Four, 0), V(P::Four, 1), V(P::Four, 2), V(P::Single), C(P::Four)}};
// Thirteen different values are the same set in any colour, so only the colour can decide.
constexpr Row kOneColourDragon = {1, {C(P::Pos)}};

// Picks the list of steps for two duns of equal type, or null where the type has no order for that
// size, which CompareCard turns into false.
const Row* rowFor(bool sameDun, std::uint8_t firstCount, std::uint8_t type) {
    // The type number is used directly as the table index, so the order of the kCrossDun rows must
    // follow the numbering of the types.
    if (!sameDun) return type >= 1 && type <= 13 ? &kCrossDun[type] : nullptr;
    if (firstCount == 3) {
        if (type == SSS_TYPE_HIGH_CARD) return &kFrontHighCard;
        if (type == SSS_TYPE_ONE_PAIR || type == SSS_TYPE_THREE) return &kCrossDun[type];
        return nullptr;
    }
    if (firstCount == 5) {
        if (type == SSS_TYPE_HIGH_CARD) return &kFiveHighCard;
        if (type == SSS_TYPE_ONE_PAIR) return &kFiveOnePair;
        return type >= 3 && type <= 13 ? &kCrossDun[type] : nullptr;
    }
    switch (type) {
    case SSS_TYPE_THREE_STRAIGHTS:
    case SSS_TYPE_THREE_FLUSHES:
    case SSS_TYPE_COLOUR_PAIRS:
    case SSS_TYPE_ALL_LOW:
    case SSS_TYPE_ALL_HIGH:
    case SSS_TYPE_THREE_STRAIGHT_FLUSHES:
    case SSS_TYPE_ALL_COURT:
        return &kAllValues;
    case SSS_TYPE_SIX_PAIRS:
        return &kSixPairs;
    case SSS_TYPE_FIVE_PAIRS_THREE:
        return &kFivePairsThree;
    case SSS_TYPE_FOUR_TRIPLES:
        return &kFourTriples;
    case SSS_TYPE_THREE_FOURS:
        return &kThreeFours;
    case SSS_TYPE_ONE_COLOUR_DRAGON:
        return &kOneColourDragon;
    default:
        return nullptr;
    }
}

// A run of more than four equal values is left out of the groups, so a total below the card count
// exposes repeated or empty bytes.
int cardTotal(const tagAnalyseData& a) {
    return a.cbSingleCount + 2 * a.cbPairCount + 3 * a.cbThreeCount + 4 * a.cbFourCount;
}

} // namespace

// True only when next ranks strictly above first. False covers equal and lower duns as well as
// input that cannot be compared, so swapping the arguments is not the same as negating the result.
bool ReferenceLogic::CompareCard(const std::uint8_t first[], const std::uint8_t next[],
                                 std::uint8_t firstCount, std::uint8_t nextCount, bool bSameDun) const {
    if (firstCount > SSS_MAX_COUNT || nextCount > SSS_MAX_COUNT) return false;
    Hand h1{}, h2{};
    // The work is done on copies, which keeps the caller's order intact although sorting and
    // GetCardType rearrange their arguments.
    std::memcpy(h1.s, first, firstCount);
    std::memcpy(h2.s, next, nextCount);
    SortCardList(h1.s, firstCount, enDescending);
    SortCardList(h2.s, nextCount, enDescending);
    // The analysis follows the sort so that its positions fit the copies. The later sort inside
    // GetCardType finds five cards already in order and moves nothing.
    AnalyseCard(h1.s, firstCount, h1.a);
    AnalyseCard(h2.s, nextCount, h2.a);
    if (cardTotal(h1.a) != firstCount || cardTotal(h2.a) != nextCount) return false;
    // Different sizes are allowed only between a front and a five-card dun.
    if (firstCount != nextCount &&
        !((firstCount == 3 && nextCount == 5) || (firstCount == 5 && nextCount == 3)))
        return false;
    const std::uint8_t t1 = GetCardType(h1.s, firstCount, nullptr);
    const std::uint8_t t2 = GetCardType(h2.s, nextCount, nullptr);
    if (t1 == SSS_TYPE_NONE || t2 == SSS_TYPE_NONE) return false;
    // A higher type wins outright; the step rows matter only between equal types.
    if (t1 != t2) return t2 > t1;
    const Row* row = rowFor(bSameDun, firstCount, t1);
    if (!row) return false;
    // For nines with a queen against nines with a king, the pair cards differ and the pair values
    // tie, then 13 against 12 decides for the king.
    for (int i = 0; i < row->n; ++i) {
        const Step& st = row->steps[i];
        const std::uint8_t c1 = h1.at(st.pick, st.k), c2 = h2.at(st.pick, st.k);
        switch (st.op) {
        case Op::Same:
            if (c1 == c2) return false;
            break;
        case Op::Value:
            if (logicOf(c1) != logicOf(c2)) return logicOf(c2) > logicOf(c1);
            break;
        case Op::Colour:
            // The rows that rowFor hands out end in a colour step, so a comparison that gets this
            // far is settled here.
            return colourOf(c2) > colourOf(c1);
        }
    }
    return false;
}

// Adds up the water of the duns without checking that they are in order; that is left to the
// caller. The sum runs from 3 to 3 + 10 + 5 = 18, so the narrowing cast loses nothing.
std::uint8_t ReferenceLogic::ThreeDunAllShuiShu(const std::uint8_t front[3], const std::uint8_t middle[5],
                                                const std::uint8_t back[5]) const {
    const tagAnalyseType f = GetType(front, 3);
    const tagAnalyseType m = GetType(middle, 5);
    const tagAnalyseType b = GetType(back, 5);
    int water = f.bThree ? 3 : 1;
    // The chain takes the richest pattern first. A full house in the middle between a plain front
    // and back gives 1 + 2 + 1 = 4.
    water += m.bStraightFlush ? 10 : m.bFour ? 8 : m.bFullHouse ? 2 : 1;
    water += b.bStraightFlush ? 5 : b.bFour ? 4 : 1;
    return static_cast<std::uint8_t>(water);
}

// ---------------------------------------------------------------------------------------------------------
// Pattern analysis

tagAnalyseType ReferenceLogic::GetType(const std::uint8_t cards[], std::uint8_t count) const {
    // Collects the patterns contained in the cards. The lists hold positions in the descending
    // order, not card bytes, so a caller must sort its own cards the same way before looking them
    // up.
    tagAnalyseType r;
    std::memset(&r, 0, sizeof(r));
    // One invalid byte rejects the whole hand, and the result then reports no pattern at all.
    if (count == 0 || count > SSS_MAX_COUNT || !allCards(cards, count)) return r;
    std::uint8_t s[SSS_MAX_COUNT];
    std::memcpy(s, cards, count);
    SortCardList(s, count, enDescending);

    // Value groups. Entry counters (how many entries each list holds) are kept apart from the count
    // fields, which for pairs and triples count exact group sizes only.
    std::uint8_t pairs = 0, threes = 0, fours = 0, twoPairs = 0, straights = 0, flushes = 0, fulls = 0,
                 sfs = 0;
    for (std::uint8_t i = 0; i < count;) {
        std::uint8_t j = static_cast<std::uint8_t>(i + 1);
        while (j < count && logicOf(s[j]) == logicOf(s[i]))
            ++j;
        const int len = j - i;
        // May name positions beyond the group; the length tests below make sure that only those
        // inside it are stored.
        const std::uint8_t p[4] = {i, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 2),
                                   static_cast<std::uint8_t>(i + 3)};
        // A larger group feeds the smaller lists too: four nines give a pair, a triple and a four.
        // cbOnePairCount and cbThreeCount do not rise for them, so they can be lower than the
        // number of list entries.
        if (len >= 2 && appendEntry(r.cbOnePair, pairs, p, 2, kCapOnePair)) r.bOnePair = 1;
        if (len == 2) ++r.cbOnePairCount;
        if (len >= 3 && appendEntry(r.cbThree, threes, p, 3, kCapThree)) r.bThree = 1;
        if (len == 3) ++r.cbThreeCount;
        if (len == 4 && appendEntry(r.cbFour, fours, p, 4, kCapFour)) {
            r.bFour = 1;
            ++r.cbFourCount;
        }
        i = j;
    }

    if (pairs >= 2) {
        for (int a = 0; a + 1 < pairs; ++a) {
            // The higher pair is joined with the lowest partner first. Pairs K, 9 and 4 are listed
            // as K 4, K 9, 9 4.
            for (int b = pairs - 1; b > a; --b) {
                const std::uint8_t e[4] = {r.cbOnePair[a * 2], r.cbOnePair[a * 2 + 1], r.cbOnePair[b * 2],
                                           r.cbOnePair[b * 2 + 1]};
                if (appendEntry(r.cbTwoPair, twoPairs, e, 4, kCapTwoPair)) r.bTwoPair = 1;
            }
        }
        r.cbTwoPairCount = twoPairs;
    }

    if (pairs >= 1) {
        for (int t = 0; t < threes; ++t) {
            const std::uint8_t* tp = r.cbThree + t * 3;
            for (int p = pairs - 1; p >= 0; --p) {
                const std::uint8_t* pp = r.cbOnePair + p * 2;
                // The pair list also holds the first two cards of each triple, and a triple cannot
                // be its own pair. Another triple's pair is accepted: K K K 5 5 5 gives kings over
                // fives and fives over kings.
                if (logicOf(s[pp[0]]) == logicOf(s[tp[0]])) continue;
                const std::uint8_t e[5] = {tp[0], tp[1], tp[2], pp[0], pp[1]};
                if (appendEntry(r.cbFullHouse, fulls, e, 5, kCapFive)) r.bFullHouse = 1;
            }
        }
        r.cbFullHouseCount = fulls;
    }

    // Straights: runs of distinct consecutive values, the first (highest-colour) card of each value.
    for (std::uint8_t start = 0; start < count && count - start >= 5;) {
        // Holds one position per value, so values 9 9 8 7 6 5 give a run of five and the second
        // nine is picked up below.
        std::uint8_t run[SSS_MAX_COUNT];
        int n = 0;
        run[n++] = start;
        std::uint8_t i = static_cast<std::uint8_t>(start + 1);
        for (; i < count; ++i) {
            const std::uint8_t v = logicOf(s[i]), last = logicOf(s[run[n - 1]]);
            if (v == last) continue;
            if (v + 1 == last) {
                run[n++] = i;
                continue;
            }
            break;
        }
        // Slides a window of five along the run; seven consecutive values give three windows.
        for (int w = 0; n >= 5 && w + 5 <= n; ++w) {
            const std::uint8_t* win = run + w;
            if (appendEntry(r.cbStraight, straights, win, 5, kCapFive)) r.bStraight = 1;
            // After the plain window come its variants with one card exchanged for another colour
            // of the same value. Only one place changes at a time, so a straight that needs two
            // exchanged cards is not listed.
            for (int place = 0; place < 5; ++place) {
                for (std::uint8_t q = 0; q < count; ++q) {
                    if (logicOf(s[q]) != logicOf(s[win[place]]) || colourOf(s[q]) == colourOf(s[win[place]]))
                        continue;
                    std::uint8_t e[5];
                    std::memcpy(e, win, 5);
                    e[place] = q;
                    if (appendEntry(r.cbStraight, straights, e, 5, kCapFive)) r.bStraight = 1;
                }
            }
        }
        if (i >= count) break;
        // The run broke at card i, so the search resumes there; an earlier start would only meet
        // the same gap.
        start = i;
    }
    r.cbStraightCount = straights;

    // The ace-low straight rides after the counted entries without being counted.
    if (logicOf(s[0]) == 14 && logicOf(s[count - 1]) == 2) {
        // Climbs from the deuce, the last card of the descending order, so this entry is stored
        // with rising values, unlike the windows above.
        std::uint8_t found[5] = {static_cast<std::uint8_t>(count - 1), 0, 0, 0, 0};
        int have = 1;
        std::uint8_t want = 3;
        for (int p = count - 2; p >= 0 && want <= 6; --p) {
            const std::uint8_t v = logicOf(s[p]);
            if (v == want) {
                found[have++] = static_cast<std::uint8_t>(p);
                ++want;
            } else if (v > want) {
                // A value above the wanted one means a gap, and nothing further up can close it.
                // Repeats of a value already taken fall through and are passed over.
                break;
            }
        }
        // Four cards mean 2 3 4 5, and position 0, the ace, completes them. If a six was present
        // too, it already fills the fifth place.
        if (have >= 4) {
            r.bStraight = 1;
            if (have == 4) found[4] = 0;
            // A copy of the counter is advanced, so the entry lands directly behind the
            // cbStraightCount counted ones. If the list is already full, nothing is written.
            std::uint8_t slot = straights;
            appendEntry(r.cbStraight, slot, found, 5, kCapFive);
        }
    }

    // Flushes and straight flushes, colour by colour.
    std::uint8_t byColour[SSS_MAX_COUNT];
    std::memcpy(byColour, s, count);
    // Colour order is needed only to find the blocks; the stored entries are still positions in
    // the value order of s.
    SortCardList(byColour, count, enByColor);
    for (std::uint8_t start = 0; start < count && count - start >= 5;) {
        std::uint8_t end = static_cast<std::uint8_t>(start + 1);
        while (end < count && colourOf(byColour[end]) == colourOf(byColour[start]))
            ++end;
        const int m = end - start;
        if (m >= 5) {
            r.bFlush = 1;
            std::uint8_t pos[SSS_MAX_COUNT];
            // Translates each card of the block back to its position in s.
            for (int k = 0; k < m; ++k) {
                for (std::uint8_t q = 0; q < count; ++q) {
                    if (s[q] == byColour[start + k]) {
                        pos[k] = q;
                        break;
                    }
                }
            }
            // Rising positions in s mean falling values, which the window tests below depend on.
            for (int a = 1; a < m; ++a) {
                const std::uint8_t v = pos[a];
                int b = a - 1;
                for (; b >= 0 && pos[b] > v; --b)
                    pos[b + 1] = pos[b];
                pos[b + 1] = v;
            }
            // Takes neighbouring cards only: seven cards of a colour give three flushes, not each
            // choice of five.
            for (int w = 0; w + 5 <= m; ++w) {
                const std::uint8_t* win = pos + w;
                appendEntry(r.cbFlush, flushes, win, 5, kCapFive);
                // An ace-low straight flush does not lie in one window when other cards come
                // between, as in A K 5 4 3 2, so the ace is joined with the last four cards of the
                // colour. Only the first window can start with the ace, so the entry is added
                // once.
                if (logicOf(s[win[0]]) == 14 && logicOf(s[pos[m - 1]]) == 2 && logicOf(s[pos[m - 2]]) == 3 &&
                    logicOf(s[pos[m - 3]]) == 4 && logicOf(s[pos[m - 4]]) == 5) {
                    const std::uint8_t e[5] = {win[0], pos[m - 1], pos[m - 2], pos[m - 3], pos[m - 4]};
                    if (appendEntry(r.cbStraightFlush, sfs, e, 5, kCapFive)) r.bStraightFlush = 1;
                }
                bool consecutive = true;
                for (int k = 1; k < 5; ++k)
                    consecutive = consecutive && logicOf(s[win[k - 1]]) == logicOf(s[win[k]]) + 1;
                if (consecutive && appendEntry(r.cbStraightFlush, sfs, win, 5, kCapFive))
                    r.bStraightFlush = 1;
            }
        }
        start = end;
    }
    // appendEntry raises the counters only for stored entries, so these counts can be used
    // directly as list lengths.
    r.cbFlushCount = flushes;
    r.cbStraightFlushCount = sfs;
    return r;
}

} // namespace sss_reference
