/*
 * Holds the card rules of the thirteen-card game: sorting, grouping by value, naming hand types,
 * comparing hands and listing the patterns in a hand. The usual path copies the cards, sorts the
 * copy by falling value and walks its runs of equal values. GetCardType and CompareCard name hands
 * through the same functions, and CompareCard then breaks ties with tables of steps.
 * m_cbStraightRule decides how the ace-low straight ranks in both. Some results hold cards and
 * others hold positions in the sorted order, which a reader must reproduce to use them.
 */
#include "games/shisanshui/shisanshui_game_logic.h"

#include "engine/clock.h"
#include "engine/random.h"

#include <array>
#include <cstring>

namespace shisanshui {

namespace {

// The high four bits of a card byte are its colour and the low four its value: 0x2D is colour 2,
// value 13.
constexpr std::uint8_t kColourMask = 0xF0;
constexpr std::uint8_t kValueMask = 0x0F;

std::uint8_t colourOf(std::uint8_t card) { return static_cast<std::uint8_t>((card & kColourMask) >> 4); }

// Logic value of every byte, 0 for a byte that is not a card of the deck: the sorts and analyses look a
// card's value up many times per suggestion, so the deck check is paid once here.
constexpr auto kLogicValue = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const int v = b & kValueMask;
        // Value 1 becomes 14, so an ace sorts above 13, and code that wants a low ace has to look
        // for 14 together with a 2.
        if (((b & kColourMask) >> 4) <= 3 && v >= 1 && v <= 13)
            t[b] = static_cast<std::uint8_t>(v == 1 ? 14 : v);
    }
    return t;
}();

std::uint8_t logicOf(std::uint8_t card) { return kLogicValue[card]; }

bool allCards(const std::uint8_t cards[], std::uint8_t count) {
    for (std::uint8_t i = 0; i < count; ++i) {
        if (!logicOf(cards[i])) return false;
    }
    return true;
}

// Each total order as one number per card, worked out once per card: a comparison is then one comparison
// of numbers, and two cards with the same number are the same byte. Insertion sort keeps the sorts
// allocation-free; count is at most SSS_MAX_COUNT.
template <bool Ascending, bool ByColour> void sortByKey(std::uint8_t cards[], std::uint8_t count) {
    std::uint32_t keys[SSS_MAX_COUNT];
    for (int i = 0; i < count; ++i) {
        const std::uint8_t c = cards[i];
        // For 0x21, an ace of colour 2, the key is 0x0E21 by value and 0x020E21 by colour. The low
        // byte is the card itself, which the cast at the end takes back out. Bytes outside the
        // deck have value 0 and go to the low end of a value sort.
        keys[i] = (ByColour ? static_cast<std::uint32_t>(colourOf(c)) << 16 : 0u) |
                  static_cast<std::uint32_t>(logicOf(c)) << 8 | c;
    }
    for (int i = 1; i < count; ++i) {
        const std::uint32_t k = keys[i];
        int j = i - 1;
        while (j >= 0 && (Ascending ? k < keys[j] : k > keys[j])) {
            keys[j + 1] = keys[j];
            --j;
        }
        keys[j + 1] = k;
    }
    for (int i = 0; i < count; ++i)
        cards[i] = static_cast<std::uint8_t>(keys[i]);
}

// Sort types without a case here, enDescending and enDescendingAlt among them, sort by falling
// value with the higher colour first among equals.
void insertionSort(std::uint8_t cards[], std::uint8_t count, std::uint8_t sortType) {
    switch (sortType) {
    case enAscending:
        return sortByKey<true, false>(cards, count);
    case enByColor:
        return sortByKey<false, true>(cards, count);
    default:
        return sortByKey<false, false>(cards, count);
    }
}

// Groups of equal values of cards already sorted with enDescending.
void analyseSorted(const std::uint8_t s[], std::uint8_t count, tagAnalyseData& result) {
    // The lists receive the position of each group's first card, in falling value order. Values 9
    // 9 9 5 2 give cbThreeIndex[0] = 0 and single positions 3 and 4.
    std::memset(&result, 0, sizeof(result));
    if (count == 0 || count > SSS_MAX_COUNT) return;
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

std::uint8_t threeCardType(const tagAnalyseData& a) {
    if (a.cbSingleCount == 3) return SSS_TYPE_HIGH_CARD;
    if (a.cbPairCount == 1 && a.cbSingleCount == 1) return SSS_TYPE_ONE_PAIR;
    if (a.cbThreeCount == 1) return SSS_TYPE_THREE;
    return SSS_TYPE_NONE;
}

// c: five deck cards sorted with enDescending, a: their groups. rule: the ace-low straight ranks lower.
std::uint8_t fiveCardType(const std::uint8_t c[5], const tagAnalyseData& a, bool rule) {
    // The order of the returns matters: a one-colour run would be taken for a plain flush if the
    // runs did not come first.
    const bool oneColour = a.bSameColor != 0;
    bool run = true;
    for (int i = 1; i < 5; ++i)
        run = run && logicOf(c[i - 1]) == logicOf(c[i]) + 1;
    // Sorted, the ace-low straight reads 14 5 4 3 2. The step from 14 to 5 is left unchecked;
    // ending at 2 with steps of one forces the other four.
    bool lowRun = logicOf(c[0]) == 14 && logicOf(c[4]) == 2;
    for (int i = 2; i < 5 && lowRun; ++i)
        lowRun = logicOf(c[i - 1]) == logicOf(c[i]) + 1;
    // This hand also satisfies `run`, so it must be taken out before the general test below.
    if (run && logicOf(c[0]) == 14 && logicOf(c[4]) == 10)
        return oneColour ? SSS_TYPE_STRAIGHT_FLUSH_ACE_HIGH : SSS_TYPE_STRAIGHT_ACE_HIGH;
    if (run) {
        // With the rule on, K-Q-J-10-9 gets the HIGH type and A-5-4-3-2 the LOW one; with it off
        // the two swap.
        if (oneColour) return rule ? SSS_TYPE_STRAIGHT_FLUSH_HIGH : SSS_TYPE_STRAIGHT_FLUSH_LOW;
        return rule ? SSS_TYPE_STRAIGHT_HIGH : SSS_TYPE_STRAIGHT_LOW;
    }
    if (lowRun) {
        if (oneColour) return rule ? SSS_TYPE_STRAIGHT_FLUSH_LOW : SSS_TYPE_STRAIGHT_FLUSH_HIGH;
        return rule ? SSS_TYPE_STRAIGHT_LOW : SSS_TYPE_STRAIGHT_HIGH;
    }
    if (oneColour) return SSS_TYPE_FLUSH;
    if (a.cbFourCount == 1 && a.cbSingleCount == 1) return SSS_TYPE_FOUR;
    if (a.cbThreeCount == 1 && a.cbPairCount == 1) return SSS_TYPE_FULL_HOUSE;
    if (a.cbThreeCount == 1 && a.cbSingleCount == 2) return SSS_TYPE_THREE;
    if (a.cbPairCount == 2 && a.cbSingleCount == 1) return SSS_TYPE_TWO_PAIRS;
    if (a.cbPairCount == 1 && a.cbSingleCount == 3) return SSS_TYPE_ONE_PAIR;
    if (a.cbSingleCount == 5) return SSS_TYPE_HIGH_CARD;
    // Five cards of one value, possible only with repeated bytes, are in no group list and end
    // here unless they share one colour.
    return SSS_TYPE_NONE;
}

// Appends an entry of width positions to a 100-byte list unless the list is full; the list must never
// spill into the next field.
bool appendEntry(std::uint8_t list[100], std::uint8_t& used, const std::uint8_t* positions, int width,
                 int capacity) {
    // `used` counts entries, not bytes: the third pair is written at offset 2 * 2 = 4. The return
    // value lets a caller tie a pattern flag to an entry that was really stored.
    if (used >= capacity) return false;
    std::memcpy(list + used * width, positions, static_cast<std::size_t>(width));
    ++used;
    return true;
}

// Entries that fit in 100 bytes for widths 2, 4, 3, 5 and 4; 33 triples leave one byte over.
constexpr int kCapOnePair = 50;
constexpr int kCapTwoPair = 25;
constexpr int kCapThree = 33;
constexpr int kCapFive = 20;
constexpr int kCapFour = 25;

// Shared by all ShisanShuiGameLogic objects, so two of them dealing in the same second also get
// different seeds.
unsigned g_shuffleCounter = 0;

} // namespace

// RandCardList fills its pool from the front of this table, so the order counts for short deals:
// count 13 shuffles the colour 0 cards only.
const std::uint8_t ShisanShuiGameLogic::m_bCardListData[SSS_FULL_COUNT] = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
    0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D,
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D,
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D,
};

ShisanShuiGameLogic::ShisanShuiGameLogic() : m_cbStraightRule(0), m_cbSpecialCardData{} {}

bool ShisanShuiGameLogic::IsValidCard(std::uint8_t card) { return logicOf(card) != 0; }

std::uint8_t ShisanShuiGameLogic::GetCardLogicValue(std::uint8_t card) const { return logicOf(card); }

// valueIndex counts from 0 and matches the rows of AnalysebDistributing: index 12 with colour 2
// makes 0x2D. Neither argument is checked, so callers keep them to 0-12 and 0-3.
std::uint8_t ShisanShuiGameLogic::MakeCardData(std::uint8_t valueIndex, std::uint8_t colorIndex) const {
    return static_cast<std::uint8_t>((colorIndex << 4) | (valueIndex + 1));
}

void ShisanShuiGameLogic::SortCardList(std::uint8_t cards[], std::uint8_t count,
                                       std::uint8_t sortType) const {
    if (count < 1 || count > SSS_MAX_COUNT) return;
    std::uint8_t out[SSS_MAX_COUNT] = {};
    std::uint8_t n = 0;
    if (sortType == enByCount) {
        tagAnalyseResult13shui r;
        // AnalysebCardData1 calls this method again for its own copy, but with enDescendingAlt,
        // which ends in the insertion sort, so the two do not call each other without end.
        AnalysebCardData1(cards, count, r);
        // Larger groups go first, and equal sizes by falling value: 13 9 9 5 5 becomes 9 9 5 5 13.
        // CompareCard1 depends on this to meet pairs and triples before loose cards.
        for (int size = 4; size >= 1; --size) {
            const int k = r.cbGroupCount[size - 1] * size;
            for (int i = 0; i < k && n < SSS_MAX_COUNT; ++i)
                out[n++] = r.cbGroupCards[size - 1][i];
        }
    } else if (sortType == enByColorGroup) {
        // Gathers colours from 3 down to 0 but keeps the given order inside a colour, where
        // enByColor would also sort by value.
        for (int colour = 3; colour >= 0; --colour) {
            for (std::uint8_t i = 0; i < count; ++i) {
                if (colourOf(cards[i]) == colour) out[n++] = cards[i];
            }
        }
    } else {
        insertionSort(cards, count, sortType);
        return;
    }
    // Groups that the analysis cannot hold (repeated bytes) or colours outside the deck would lose cards:
    // such an array is left as it came.
    if (n == count) std::memcpy(cards, out, count);
}

// All or nothing: matches are struck out in a copy, and `cards` is written only after every
// requested byte has found a card. Removing 0x15 from 0x05 0x15 0x07 leaves 0x05 0x07 0x00. The
// new count is not returned, so callers subtract removeCount themselves.
bool ShisanShuiGameLogic::RemoveCard(const std::uint8_t removeCards[], std::uint8_t removeCount,
                                     std::uint8_t cards[], std::uint8_t cardCount) const {
    if (cardCount > SSS_MAX_COUNT || removeCount > cardCount) return false;
    std::uint8_t copy[SSS_MAX_COUNT];
    std::memcpy(copy, cards, cardCount);
    std::uint8_t hits = 0;
    for (std::uint8_t i = 0; i < removeCount; ++i) {
        for (std::uint8_t j = 0; j < cardCount; ++j) {
            if (copy[j] == removeCards[i]) {
                // Zero marks a card as used, so a card byte listed twice needs two such cards in
                // the hand.
                copy[j] = 0;
                ++hits;
                break;
            }
        }
    }
    if (hits != removeCount) return false;
    std::memset(cards, 0, cardCount);
    std::uint8_t n = 0;
    for (std::uint8_t j = 0; j < cardCount; ++j) {
        if (copy[j] != 0) cards[n++] = copy[j];
    }
    return true;
}

bool ShisanShuiGameLogic::AppendCard(const std::uint8_t source[], std::uint8_t count, std::uint8_t target[],
                                     std::uint8_t& targetCount) const {
    // The caller guarantees room for targetCount + count bytes in target, and the two ranges must
    // not overlap, as memcpy requires.
    std::memcpy(target + targetCount, source, count);
    targetCount = static_cast<std::uint8_t>(targetCount + count);
    return true;
}

std::uint8_t ShisanShuiGameLogic::GetCardCount(const std::uint8_t dun[5]) const {
    // With places 1 and 2 both blank the dun counts as empty, even if place 0 holds a card.
    // Otherwise the count stops at the first blank: 0x05 0x00 0x07 gives 1.
    if (logicOf(dun[1]) == 0 && logicOf(dun[2]) == 0) return 0;
    std::uint8_t n = 0;
    while (n < 5 && logicOf(dun[n]) != 0)
        ++n;
    return n;
}

// Order matters: the same cards sorted differently are not the same, so sort both lists alike
// first. For two empty lists the pointers are not read.
bool ShisanShuiGameLogic::IsSameCardData(const std::uint8_t a[], const std::uint8_t b[], std::uint8_t countA,
                                         std::uint8_t countB) const {
    if (countA != countB || countA > SSS_MAX_COUNT) return false;
    return countA == 0 || std::memcmp(a, b, countA) == 0;
}

void ShisanShuiGameLogic::RandCardList(std::uint8_t out[], std::uint8_t count) const {
    if (count < 1 || count > SSS_FULL_COUNT) return;
    std::uint8_t pool[SSS_FULL_COUNT];
    std::memcpy(pool, m_bCardListData, count);
    // A fresh seed every call, so two deals in the same second still differ.
    gx::srand48(static_cast<long>(gx::clock().unixTime()) + static_cast<long>(g_shuffleCounter));
    ++g_shuffleCounter;
    // Draws without repeats: the live part of the pool is its first count - i bytes, and the drawn
    // card is overwritten by the last live one. With count 4 and r = 1, pool[3] moves into pool[1]
    // and the next draw is over three bytes.
    for (int i = 0; i < count; ++i) {
        const long r = gx::lrand48() % (count - i);
        out[i] = pool[r];
        pool[r] = pool[count - 1 - i];
    }
}

// Sorts a copy, so the positions in the result belong to that order and not to `cards`. Code that
// needs the sorted cards as well sorts its own array and calls analyseSorted, as CompareCard does.
void ShisanShuiGameLogic::AnalyseCard(const std::uint8_t cards[], std::uint8_t count,
                                      tagAnalyseData& result) const {
    if (count == 0 || count > SSS_MAX_COUNT) {
        std::memset(&result, 0, sizeof(result));
        return;
    }
    std::uint8_t s[SSS_MAX_COUNT];
    std::memcpy(s, cards, count);
    SortCardList(s, count, enDescending);
    analyseSorted(s, count, result);
}

// Groups only neighbours and does not sort, so the caller must: 9 5 9 gives three singles, 9 9 5 a
// pair and a single. It stores the cards themselves, not positions, packed end to end in the list
// for their group size.
void ShisanShuiGameLogic::AnalysebCardData(const std::uint8_t cards[], std::uint8_t count,
                                           tagAnalyseResult_shisanshui& result) const {
    std::memset(&result, 0, sizeof(result));
    if (count > SSS_MAX_COUNT) return;
    for (std::uint8_t i = 0; i < count;) {
        std::uint8_t j = static_cast<std::uint8_t>(i + 1);
        while (j < count && logicOf(cards[j]) == logicOf(cards[i]))
            ++j;
        const int len = j - i;
        std::uint8_t* dst = nullptr;
        std::uint8_t* cnt = nullptr;
        switch (len) {
        case 1:
            dst = result.cbSingleCards;
            cnt = &result.cbSingleCount;
            break;
        case 2:
            dst = result.cbPairCards;
            cnt = &result.cbPairCount;
            break;
        case 3:
            dst = result.cbThreeCards;
            cnt = &result.cbThreeCount;
            break;
        case 4:
            dst = result.cbFourCards;
            cnt = &result.cbFourCount;
            break;
        default:
            break;
        }
        if (dst) {
            std::memcpy(dst + *cnt * len, cards + i, static_cast<std::size_t>(len));
            ++*cnt;
        }
        i = j;
    }
}

// Sorts a copy, so unlike AnalysebCardData it takes cards in any order. Groups are filed by size
// in slot size - 1, and the cards are then filed again by colour.
void ShisanShuiGameLogic::AnalysebCardData1(const std::uint8_t cards[], std::uint8_t count,
                                            tagAnalyseResult13shui& result) const {
    std::memset(&result, 0, sizeof(result));
    if (count == 0 || count > SSS_MAX_COUNT) return;
    std::uint8_t s[SSS_MAX_COUNT];
    std::memcpy(s, cards, count);
    SortCardList(s, count, enDescendingAlt);
    for (std::uint8_t i = 0; i < count;) {
        std::uint8_t j = static_cast<std::uint8_t>(i + 1);
        while (j < count && logicOf(s[j]) == logicOf(s[i]))
            ++j;
        const int len = j - i;
        if (len <= 4) {
            std::memcpy(&result.cbGroupCards[len - 1][result.cbGroupCount[len - 1] * len], s + i,
                        static_cast<std::size_t>(len));
            ++result.cbGroupCount[len - 1];
        }
        i = j;
    }
    for (int slot = 0; slot < 4; ++slot) {
        // Slot 0 is colour 3 and slot 3 is colour 0; within a slot the cards stay in falling
        // value.
        const int colour = 3 - slot;
        for (std::uint8_t i = 0; i < count; ++i) {
            if (colourOf(s[i]) == colour) result.cbColorCards[slot][result.cbColorCount[slot]++] = s[i];
        }
    }
}

void ShisanShuiGameLogic::AnalysebDistributing(const std::uint8_t cards[], std::uint8_t count,
                                               tagShiSanZhangDistributing& result) const {
    std::memset(&result, 0, sizeof(result));
    if (count > SSS_MAX_COUNT) return;
    for (std::uint8_t i = 0; i < count; ++i) {
        if (!IsValidCard(cards[i])) continue;
        // Rows go by face value, so the ace is row 0 and not above the king. 0x2D adds one to row
        // 12 in column 2, its colour, and in column 5, the total of the row.
        const int row = (cards[i] & kValueMask) - 1;
        ++result.cbTotalCount;
        ++result.cbDistributing[row][colourOf(cards[i])];
        ++result.cbDistributing[row][5];
    }
}

// Leaves the caller's array sorted by falling value once the checks pass. Colours are ignored, and
// a single card counts as a run.
bool ShisanShuiGameLogic::IsShunzi(std::uint8_t cards[], std::uint8_t count) const {
    if (count == 0 || count > SSS_MAX_COUNT || !allCards(cards, count)) return false;
    SortCardList(cards, count, enDescending);
    // With an ace on top and a 2 at the end, the step after the ace is not checked, so 14 5 4 3 2
    // and 14 3 2 both pass. Without a 2 the ace has to be followed by 13.
    const bool aceLow = logicOf(cards[0]) == 14 && logicOf(cards[count - 1]) == 2;
    for (std::uint8_t i = aceLow ? 2 : 1; i < count; ++i) {
        if (logicOf(cards[i - 1]) != logicOf(cards[i]) + 1) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Hand types

std::uint8_t ShisanShuiGameLogic::GetCardType(std::uint8_t cards[], std::uint8_t count,
                                              std::uint8_t special[]) const {
    // Only a five-card hand comes back sorted; hands of 3 and 13 are analysed on copies. `special`
    // matters only for thirteen cards and may be null.
    if (count != 3 && count != 5 && count != 13) return SSS_TYPE_NONE;
    if (!allCards(cards, count)) return SSS_TYPE_NONE;
    if (count == 5) return GetFiveCardType(cards);
    if (count == 13) return GetThirteenCardType(cards, special);
    tagAnalyseData a;
    AnalyseCard(cards, 3, a);
    return threeCardType(a);
}

std::uint8_t ShisanShuiGameLogic::GetFiveCardType(std::uint8_t c[5]) const {
    SortCardList(c, 5, enDescending);
    tagAnalyseData a;
    analyseSorted(c, 5, a);
    return fiveCardType(c, a, m_cbStraightRule != 0);
}

std::uint8_t ShisanShuiGameLogic::GetThirteenCardType(const std::uint8_t cards[13],
                                                      std::uint8_t special[]) const {
    // The first test that holds names the hand, so the order of the tests is the precedence among
    // types that a hand fits at once. A hand that fits none gets SSS_TYPE_NONE, which CompareCard
    // refuses to compare.
    tagAnalyseData a;
    AnalyseCard(cards, 13, a);
    if (a.cbSingleCount == 13) return a.bSameColor ? SSS_TYPE_ONE_COLOUR_DRAGON : SSS_TYPE_DRAGON;

    bool allAbove10 = true, all8Up = true, all8Down = true, colourPairs = true;
    for (int i = 0; i < 13; ++i) {
        const std::uint8_t v = logicOf(cards[i]);
        allAbove10 = allAbove10 && v > 10;
        // The ace has value 14 here, so it fits the high test and rules out the low one.
        all8Up = all8Up && v >= 8;
        all8Down = all8Down && v <= 8;
        // The lowest colour bit puts colours 0 and 2 on one side and 1 and 3 on the other; every
        // card must be on the side of the first.
        colourPairs = colourPairs && (colourOf(cards[i]) & 1) == (colourOf(cards[0]) & 1);
    }
    if (allAbove10) return SSS_TYPE_ALL_COURT;

    std::uint8_t groups[13];
    const bool threeFlush = SplitThreeFlush(cards, groups);
    if (threeFlush) {
        // Check each group for a run on a scratch copy: the split itself keeps the order it was found in.
        std::uint8_t g[13];
        std::memcpy(g, groups, 13);
        const bool straights = IsShunzi(g, 5) && IsShunzi(g + 5, 5) && IsShunzi(g + 10, 3);
        // The flush split is handed out whenever it exists, even if a later test names another
        // type, such as SSS_TYPE_ALL_HIGH. With neither split found, `special` keeps what it held.
        if (special) std::memcpy(special, groups, 13);
        if (straights) return SSS_TYPE_THREE_STRAIGHT_FLUSHES;
    }
    if (a.cbFourCount == 3) return SSS_TYPE_THREE_FOURS;
    if (all8Up) return SSS_TYPE_ALL_HIGH;
    if (all8Down) return SSS_TYPE_ALL_LOW;
    if (colourPairs) return SSS_TYPE_COLOUR_PAIRS;
    if (a.cbThreeCount == 4) return SSS_TYPE_FOUR_TRIPLES;
    // Four of a value count as two pairs: 4+4+2+2+1 gives 2 + 2 * 2 = 6.
    const int pairs = a.cbPairCount + 2 * a.cbFourCount;
    if (pairs == 5 && a.cbThreeCount == 1) return SSS_TYPE_FIVE_PAIRS_THREE;
    if (pairs == 6) return SSS_TYPE_SIX_PAIRS;
    if (threeFlush) return SSS_TYPE_THREE_FLUSHES;
    if (SplitThreeStraight(cards, groups)) {
        if (special) std::memcpy(special, groups, 13);
        return SSS_TYPE_THREE_STRAIGHTS;
    }
    return SSS_TYPE_NONE;
}

// Splits the hand, in the order given, into one-colour groups of 5, 5 and 3. groups receives the second
// five-card group in bytes 0-4, the first in 5-9 and the three-card group in 10-12.
bool ShisanShuiGameLogic::SplitThreeFlush(const std::uint8_t cards[13], std::uint8_t groups[13]) const {
    std::uint8_t rest[13];
    std::memcpy(rest, cards, 13);
    int restCount = 13;
    bool haveThree = false;
    int fives = 0;
    for (int g = 0; g < 3; ++g) {
        if (restCount == 0) return false;
        // The first card left has to belong to some group, so its colour is collected next. Eight
        // cards of one colour go as five and later three; a colour with four cards makes the split
        // fail.
        const int colour = colourOf(rest[0]);
        std::uint8_t taken[5];
        int n = 0;
        for (int i = 0; i < restCount && n < 5; ++i) {
            if (colourOf(rest[i]) == colour) taken[n++] = rest[i];
        }
        if (n == 5) {
            std::memcpy(groups + (fives == 0 ? 5 : 0), taken, 5);
            ++fives;
        } else if (n == 3 && !haveThree) {
            std::memcpy(groups + 10, taken, 3);
            haveThree = true;
        } else {
            return false;
        }
        // Take the group out, keeping the order of what stays.
        std::uint8_t keep[13];
        int k = 0, t = 0;
        for (int i = 0; i < restCount; ++i) {
            if (t < n && rest[i] == taken[t]) {
                ++t;
                continue;
            }
            keep[k++] = rest[i];
        }
        std::memcpy(rest, keep, static_cast<std::size_t>(k));
        restCount = k;
    }
    return restCount == 0 && fives == 2 && haveThree;
}

// Looks for runs of 5, 5 and 3 in up to four passes over the same sorted hand. Each scan walks
// down the list, collects one run and removes it for the next scan. The passes differ in when a
// run of three may be cut off: in scan 1 for passes 2 and 3, in scan 2 for pass 1, and as late as
// possible in pass 4. On false, `groups` may hold parts of a failed pass.
bool ShisanShuiGameLogic::SplitThreeStraight(const std::uint8_t cards[13], std::uint8_t groups[13]) const {
    std::uint8_t sorted[13];
    std::memcpy(sorted, cards, 13);
    SortCardList(sorted, 13, enDescending);

    for (int pass = 1; pass <= 4; ++pass) {
        std::uint8_t list[13];
        std::memcpy(list, sorted, 13);
        int listCount = 13;
        int threeGroup = -1; // which scan took the three-card group
        int fives = 0;
        bool ok = true;
        for (int scan = 1; scan <= 3 && ok; ++scan) {
            // May this scan still take a three-card group?
            const bool threeAllowed = threeGroup < 0;
            std::uint8_t run[5];
            int len = 0;
            int taken = 0; // 3 or 5 once a group is taken
            for (int i = 0; i < listCount && !taken; ++i) {
                const std::uint8_t v = logicOf(list[i]);
                const bool last = i == listCount - 1;
                if (i == 0) {
                    run[len++] = list[i];
                } else {
                    const std::uint8_t j = logicOf(list[i - 1]);
                    // An ace may also be followed directly by a 5 or a 3, as in 14 5 4 3 2 and 14
                    // 3 2. j comes from the list and not from the run, but skipped cards repeat
                    // the run's last value, so both agree.
                    if (j == v + 1 || (j == 14 && (v == 5 || v == 3))) {
                        run[len++] = list[i];
                    } else if (j == v) {
                        // keeps the card it already has of this value
                    } else {
                        // A gap right after three cards closes the three-card group in any pass,
                        // if none is taken yet. Otherwise the run is dropped and a new one starts
                        // at this card; the dropped cards stay in the list.
                        if (len == 3 && threeAllowed) {
                            taken = 3;
                            break;
                        }
                        len = 0;
                        run[len++] = list[i];
                    }
                }
                // Stop rules, after every card.
                if (scan == 1) {
                    // Passes 2 and 3 cut three cards off at once: 13 12 11 10 9 gives up 13 12 11
                    // and leaves 10 9 for a later group. Passes 1 and 4 go on for five.
                    if ((pass == 2 || pass == 3) && len == 3)
                        taken = 3;
                    else if (len == 5)
                        taken = 5;
                    else if (pass == 1 && last) {
                        if (len == 3)
                            taken = 3;
                        else
                            break;
                    }
                } else if (scan == 2) {
                    if ((pass == 1 || pass == 3) && len == 3 && threeAllowed)
                        taken = 3;
                    else if (pass == 2 && last && len == 3 && threeAllowed)
                        taken = 3;
                    else if (len == 5)
                        taken = 5;
                } else {
                    if (last && len == 3 && threeAllowed)
                        taken = 3;
                    else if (len == 5)
                        taken = 5;
                }
            }
            if (!taken) {
                ok = false;
                break;
            }
            if (taken == 3) {
                std::memcpy(groups + 10, run, 3);
                threeGroup = scan;
            } else {
                std::memcpy(groups + (fives == 0 ? 5 : 0), run, 5);
                ++fives;
            }
            RemoveCard(run, static_cast<std::uint8_t>(taken), list, static_cast<std::uint8_t>(listCount));
            listCount -= taken;
            SortCardList(list, static_cast<std::uint8_t>(listCount), enDescending);
        }
        if (ok && listCount == 0) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Dun comparison

namespace {

// Pos reads a place in the sorted hand; the others read the first card of the k-th group of that
// size, which is its highest colour.
enum class Pick : std::uint8_t { Pos, Pair, Triple, Four, Single };
// Same ends the comparison with false when both hands show the identical card. Value decides on a
// difference and otherwise passes on, and Colour always decides.
enum class Op : std::uint8_t { Same, Value, Colour };

struct Step {
    Op op;
    Pick pick;
    std::uint8_t k;
};

struct Hand {
    std::uint8_t s[SSS_MAX_COUNT];
    tagAnalyseData a;
    // With values 13 9 9, Pair with k = 0 looks up position 1 and returns the higher-coloured 9.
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
        return pos < SSS_MAX_COUNT ? s[pos] : 0;
    }
};

constexpr Step S(Pick p, std::uint8_t k = 0) { return {Op::Same, p, k}; }
constexpr Step V(Pick p, std::uint8_t k = 0) { return {Op::Value, p, k}; }
constexpr Step C(Pick p, std::uint8_t k = 0) { return {Op::Colour, p, k}; }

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

// Has no Same step, unlike the cross-dun row for this type, so two fronts with the same top card
// still go on to the other values.
constexpr Row kFrontHighCard = {4, {V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), C(P::Pos)}};
constexpr Row kFiveHighCard = {
    7, {S(P::Pos), V(P::Pos, 0), V(P::Pos, 1), V(P::Pos, 2), V(P::Pos, 3), V(P::Pos, 4), C(P::Pos)}};
// Five-card hands have three loose cards beside the pair, so all are compared; the cross-dun row
// stops at the first because a front has only one.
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
constexpr Row kOneColourDragon = {1, {C(P::Pos)}};

const Row* rowFor(bool sameDun, std::uint8_t firstCount, std::uint8_t type) {
    // Types index kCrossDun directly, which is why its place 0 is an empty row. On a null result
    // CompareCard answers false.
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
    // SSS_TYPE_DRAGON ends here: two such hands hold the same thirteen values, so neither beats
    // the other.
    default:
        return nullptr;
    }
}

// A full house gives 2 + 3 = 5. The sum falls short of the hand's count when five or more equal
// values ran together, as such a run is in no list.
int cardTotal(const tagAnalyseData& a) {
    return a.cbSingleCount + 2 * a.cbPairCount + 3 * a.cbThreeCount + 4 * a.cbFourCount;
}

} // namespace

// True means that `next` beats `first`. False covers a tie, a win for `first` and hands that
// cannot be compared, so it does not by itself say that `first` wins.
bool ShisanShuiGameLogic::CompareCard(const std::uint8_t first[], const std::uint8_t next[],
                                      std::uint8_t firstCount, std::uint8_t nextCount, bool bSameDun) const {
    if (firstCount > SSS_MAX_COUNT || nextCount > SSS_MAX_COUNT) return false;
    if (firstCount != nextCount &&
        !((firstCount == 3 && nextCount == 5) || (firstCount == 5 && nextCount == 3)))
        return false;
    // Each hand is sorted and grouped once; its type is read from those.
    Hand h1{}, h2{};
    std::uint8_t t1 = SSS_TYPE_NONE, t2 = SSS_TYPE_NONE;
    const bool rule = m_cbStraightRule != 0;
    auto prepare = [&](Hand& h, const std::uint8_t* cards, std::uint8_t count, std::uint8_t& type) {
        std::memcpy(h.s, cards, count);
        SortCardList(h.s, count, enDescending);
        analyseSorted(h.s, count, h.a);
        if (cardTotal(h.a) != count || !allCards(h.s, count)) return false;
        if (count == 3)
            type = threeCardType(h.a);
        else if (count == 5)
            type = fiveCardType(h.s, h.a, rule);
        else if (count == 13)
            type = GetThirteenCardType(h.s, nullptr);
        return type != SSS_TYPE_NONE;
    };
    if (!prepare(h1, first, firstCount, t1) || !prepare(h2, next, nextCount, t2)) return false;
    // A larger type number is the stronger hand, also between a front and a five-card dun.
    if (t1 != t2) return t2 > t1;
    const Row* row = rowFor(bSameDun, firstCount, t1);
    if (!row) return false;
    // Take a front of 9 9 13 against a middle of 9 9 12 5 3. The pairs show different cards of
    // equal value, then the loose cards give 13 against 12, so the answer is false. With a 14 in
    // place of the 12 it would be true.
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
            return colourOf(c2) > colourOf(c1);
        }
    }
    return false;
}

// Returns 2 when `first` is higher, 0 when it is lower or a count is outside 0 to 8, and 1 when
// they are level. Colours matter only through the hand type: 9 9 13 in other colours gives 1.
int ShisanShuiGameLogic::CompareCard1(const std::uint8_t first[], int firstCount, const std::uint8_t next[],
                                      int nextCount) const {
    constexpr int kRoom = 8;
    if (firstCount < 0 || nextCount < 0 || firstCount > kRoom || nextCount > kRoom) return 0;
    std::uint8_t a[kRoom] = {}, b[kRoom] = {};
    std::memcpy(a, first, static_cast<std::size_t>(firstCount));
    std::memcpy(b, next, static_cast<std::size_t>(nextCount));
    const auto na = static_cast<std::uint8_t>(firstCount), nb = static_cast<std::uint8_t>(nextCount);
    SortCardList(a, na, enDescendingAlt);
    SortCardList(b, nb, enDescendingAlt);
    if (na == nb && std::memcmp(a, b, na) == 0) return 1;
    const std::uint8_t t1 = GetCardType(a, na, nullptr), t2 = GetCardType(b, nb, nullptr);
    if (t1 < t2) return 0;
    if (t1 > t2) return 2;
    // This sort has to follow GetCardType, which puts a five-card hand back into falling value.
    // With groups in front, 9 9 5 beats 8 8 14 on the first card.
    SortCardList(a, na, enByCount);
    SortCardList(b, nb, enByCount);
    const int n = na < nb ? na : nb;
    for (int i = 0; i < n; ++i) {
        if (logicOf(a[i]) != logicOf(b[i])) return logicOf(a[i]) > logicOf(b[i]) ? 2 : 0;
    }
    // All shared places are equal, so the longer hand wins: 9 9 13 is lower than 9 9 13 5 3.
    if (na < nb) return 0;
    return na > nb ? 2 : 1;
}

// ---------------------------------------------------------------------------------------------------------
// Pattern analysis

tagAnalyseType ShisanShuiGameLogic::GetType(const std::uint8_t cards[], std::uint8_t count) const {
    // The pattern lists hold positions in the hand sorted by enDescending, so readers need the
    // cards in that order to use them. Invalid input returns an all-zero result.
    tagAnalyseType r;
    std::memset(&r, 0, sizeof(r));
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
        const std::uint8_t p[4] = {i, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 2),
                                   static_cast<std::uint8_t>(i + 3)};
        // A triple or a four also enters its first two cards as a pair, while cbOnePairCount
        // counts groups of exactly two. For 9 9 9 5 5 there are two pair entries and a count of 1.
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
            // The higher pair goes from the top down and its partner from the bottom up: pairs 13,
            // 9 and 5 are listed as 13 with 5, 13 with 9, 9 with 5.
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
            // The lowest pair is tried first, so 13 13 13 9 9 5 5 lists the triple with 5 5 before
            // 9 9.
            for (int p = pairs - 1; p >= 0; --p) {
                const std::uint8_t* pp = r.cbOnePair + p * 2;
                // A triple has an entry in the pair list too, and joining the two would use the
                // same cards twice.
                if (logicOf(s[pp[0]]) == logicOf(s[tp[0]])) continue;
                const std::uint8_t e[5] = {tp[0], tp[1], tp[2], pp[0], pp[1]};
                if (appendEntry(r.cbFullHouse, fulls, e, 5, kCapFive)) r.bFullHouse = 1;
            }
        }
        r.cbFullHouseCount = fulls;
    }

    // Straights: runs of distinct consecutive values, the first (highest-colour) card of each value.
    for (std::uint8_t start = 0; start < count && count - start >= 5;) {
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
        for (int w = 0; n >= 5 && w + 5 <= n; ++w) {
            const std::uint8_t* win = run + w;
            if (appendEntry(r.cbStraight, straights, win, 5, kCapFive)) r.bStraight = 1;
            // Brings in the spare cards that the run skipped, one place at a time: 13 13 12 11 10
            // 9 gives the window with the first 13 and then one with the second. Entries with two
            // places swapped at once are not made.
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
        start = i;
    }
    r.cbStraightCount = straights;

    // The ace-low straight rides after the counted entries without being counted.
    if (logicOf(s[0]) == 14 && logicOf(s[count - 1]) == 2) {
        // Positions run from the 2 upwards. In the hand 14 5 4 3 2 they are 4 3 2 1, and position
        // 0, the ace, fills the fifth slot.
        std::uint8_t found[5] = {static_cast<std::uint8_t>(count - 1), 0, 0, 0, 0};
        int have = 1;
        std::uint8_t want = 3;
        for (int p = count - 2; p >= 0 && want <= 6; --p) {
            const std::uint8_t v = logicOf(s[p]);
            if (v == want) {
                found[have++] = static_cast<std::uint8_t>(p);
                ++want;
            } else if (v > want) {
                break;
            }
        }
        if (have >= 4) {
            r.bStraight = 1;
            if (have == 4) found[4] = 0;
            // appendEntry raises the counter it is given, so it gets a copy and `straights` keeps
            // matching cbStraightCount. For 14 5 4 3 2 bStraight is 1, the count is 0 and the
            // entry is the first in the list.
            std::uint8_t slot = straights;
            appendEntry(r.cbStraight, slot, found, 5, kCapFive);
        }
    }

    // Flushes and straight flushes, colour by colour.
    std::uint8_t byColour[SSS_MAX_COUNT];
    std::memcpy(byColour, s, count);
    SortCardList(byColour, count, enByColor);
    for (std::uint8_t start = 0; start < count && count - start >= 5;) {
        std::uint8_t end = static_cast<std::uint8_t>(start + 1);
        while (end < count && colourOf(byColour[end]) == colourOf(byColour[start]))
            ++end;
        const int m = end - start;
        if (m >= 5) {
            r.bFlush = 1;
            std::uint8_t pos[SSS_MAX_COUNT];
            for (int k = 0; k < m; ++k) {
                for (std::uint8_t q = 0; q < count; ++q) {
                    if (s[q] == byColour[start + k]) {
                        pos[k] = q;
                        break;
                    }
                }
            }
            // Rising positions are falling values, which the tests on pos[m - 1] and its
            // neighbours rely on.
            for (int a = 1; a < m; ++a) {
                const std::uint8_t v = pos[a];
                int b = a - 1;
                for (; b >= 0 && pos[b] > v; --b)
                    pos[b + 1] = pos[b];
                pos[b + 1] = v;
            }
            // Entries are five neighbouring cards of the colour, not every choice of five: seven
            // cards give three entries.
            for (int w = 0; w + 5 <= m; ++w) {
                const std::uint8_t* win = pos + w;
                appendEntry(r.cbFlush, flushes, win, 5, kCapFive);
                // The ace-low straight flush need not be a window: with 14 9 5 4 3 2 of one
                // colour, the ace and the last four cards are joined here.
                if (logicOf(s[win[0]]) == 14 && logicOf(s[pos[m - 1]]) == 2 && logicOf(s[pos[m - 2]]) == 3 &&
                    logicOf(s[pos[m - 3]]) == 4 && logicOf(s[pos[m - 4]]) == 5) {
                    const std::uint8_t e[5] = {win[0], pos[m - 1], pos[m - 2], pos[m - 3], pos[m - 4]};
                    if (appendEntry(r.cbStraightFlush, sfs, e, 5, kCapFive)) r.bStraightFlush = 1;
                }
                // An ace-low window fails this test at the step from 14 to 5, so it is not listed
                // a second time.
                bool consecutive = true;
                for (int k = 1; k < 5; ++k)
                    consecutive = consecutive && logicOf(s[win[k - 1]]) == logicOf(s[win[k]]) + 1;
                if (consecutive && appendEntry(r.cbStraightFlush, sfs, win, 5, kCapFive))
                    r.bStraightFlush = 1;
            }
        }
        start = end;
    }
    r.cbFlushCount = flushes;
    r.cbStraightFlushCount = sfs;
    return r;
}

std::uint8_t ShisanShuiGameLogic::SearchLineCardType(const std::uint8_t cards[], std::uint8_t count,
                                                     std::uint8_t referenceCard, std::uint8_t blockCount,
                                                     std::uint8_t lineCount,
                                                     tagShiSanZhangSearchCardResult* result) const {
    if (result) std::memset(result, 0, sizeof(*result));
    if (count > SSS_MAX_COUNT || blockCount == 0 || blockCount > 4 || !allCards(cards, count)) return 0;
    // blockCount is the number of cards per value and L the least number of values: five for
    // singles, three for pairs, two for triples and fours. A nonzero lineCount replaces L and
    // makes it the exact length.
    const int L = lineCount != 0 ? lineCount : blockCount == 1 ? 5 : blockCount == 2 ? 3 : 2;
    std::uint8_t start = 2;
    // Rows are one below the card value, so the lowest line ends one value above the reference:
    // for a 9 and L = 5, start is 5 and the line is 6 7 8 9 10. Without a reference the scan
    // begins at row 2, which is value 3.
    if (referenceCard != 0) start = static_cast<std::uint8_t>(logicOf(referenceCard) + 1 - L);
    // A king as reference gives start + L = 14, and the line ending in the ace still fits; an ace
    // gives 15, and nothing ranks above it.
    if ((referenceCard != 0 || lineCount != 0) && start + L > 14) return 0;
    if (count < blockCount * L) return 0;

    std::uint8_t s[SSS_MAX_COUNT];
    std::memcpy(s, cards, count);
    SortCardList(s, count, enDescending);
    tagShiSanZhangDistributing d;
    AnalysebDistributing(s, count, d);

    std::uint8_t lines = 0;
    // Emits the g values ending at row lastRow (row 13 stands for the ace on top).
    auto emit = [&](int lastRow, int g) -> bool {
        // Without a result the question is just whether a line exists: true stops the search and
        // the method returns 1. With one, up to 20 lines are stored and the search goes on.
        if (!result) return true;
        if (lines >= 20) return false;
        std::uint8_t n = 0;
        for (int row = lastRow - g + 1; row <= lastRow; ++row) {
            const int r = row == 13 ? 0 : row;
            int need = blockCount;
            // Takes blockCount cards of the value, higher colours first.
            for (int colour = 3; colour >= 0 && need > 0; --colour) {
                for (int k = 0; k < d.cbDistributing[r][colour] && need > 0 && n < 20; ++k, --need) {
                    result->cbResultCard[lines][n++] =
                        MakeCardData(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(colour));
                }
            }
        }
        result->cbCardCount[lines] = n;
        ++lines;
        return false;
    };

    int g = 0;
    for (int i = start; i <= 12; ++i) {
        if (d.cbDistributing[i][5] < blockCount) {
            // With no fixed length a run is stored whole once a value is missing: 5 to 11 makes
            // one line of seven.
            if (g >= L && lineCount == 0 && emit(i - 1, g)) return 1;
            g = 0;
            continue;
        }
        ++g;
        // With a fixed length the window slides: for L = 5, values 5 to 10 give 5 to 9 and then 6
        // to 10. Taking one off g keeps the last L - 1 values for the next step.
        if (lineCount == 0 || g < L) continue;
        if (emit(i, g)) return 1;
        --g;
    }
    const bool aces = d.cbDistributing[0][5] >= blockCount;
    // Row 12 is the king, so a run still open here can take the ace on top, and L - 1 values are
    // enough: 10 11 12 13 and an ace make five. Without an ace, g reaches L here only when no
    // length was fixed, because the loop has already stored the fixed windows.
    if (g >= L - 1 && (aces || g >= L)) {
        if (aces) {
            if (emit(13, g + 1)) return 1;
        } else if (emit(12, g)) {
            return 1;
        }
    }
    if (result) result->cbSearchCount = lines;
    return lines;
}

} // namespace shisanshui
