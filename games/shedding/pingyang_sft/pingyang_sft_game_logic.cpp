/*
 * Classifies plays, decides whether one play beats another and lists the plays a hand can make.
 * Classification and searching both start from a sorted copy that is split into joker counts and
 * groups of equal value, so callers may pass a hand in any order. Comparisons then rest on the
 * type, the card count and the value without jokers. Searches fill a result owned by the caller,
 * and the Append helpers add to that same result one after another, so their call order matters.
 * The methods are const or static and carry nothing from one call to the next.
 */
#include "games/shedding/pingyang_sft/pingyang_sft_game_logic.h"

namespace PYSFT {

namespace {

// Four decks hold 16 cards of one ordinary value. This equals kMaxGroup, so a group of this size
// still has a slot in cbGroupCount, at index 15.
constexpr int kMaxOrdinaryBomb = 16;
// 16 equal cards plus the eight jokers of four decks make 24, the longest bomb that mixes both.
constexpr int kMaxBombCards = 24;

} // namespace

// Both jokers get 16, so neither outranks the other under the strict comparisons used for plays:
// 16 > 16 is false.
std::uint8_t Rules::LogicValue(std::uint8_t card) {
    if (card == 0x4E || card == 0x4F) return 16;
    return shedding::OrdinaryLogicValue(card);
}

// Expects cards already sorted by SortedCopy. Slot n - 1 of cbGroupCount holds the number of
// groups with n equal cards, and jokers are counted apart from the groups.
std::uint8_t PYSFTGameLogic::TypeOfSorted(const std::uint8_t sorted[], int count) const {
    if (count == 0) return CT_ERROR;
    if (count == 1) return CT_SINGLE;
    tagCardDistribution_PYSFT d;
    DistributeCardDataExceptJoker(sorted, static_cast<std::uint8_t>(count), d);
    const int s = d.cbSmallJokerCount, b = d.cbBigJokerCount, j = s + b;
    const int ordinary = count - j;
    // True when all non-joker cards share one value, since a group as large as the ordinary part
    // leaves no card over. For 7 cards with 2 jokers, ordinary is 5 and cbGroupCount[4] must be 1.
    // The range tests come first because an all-joker play would otherwise index slot -1.
    const bool oneGroup = ordinary >= 1 && ordinary <= kMaxOrdinaryBomb && d.cbGroupCount[ordinary - 1] == 1;
    if (count == 2) {
        if (d.cbGroupCount[1] == 1 || b == 2 || s == 2 || j == 2) return CT_DOUBLE;
        if (j == 1 && ordinary == 1) return CT_DOUBLE;
    }
    if (count == 3) {
        if ((d.cbGroupCount[2] == 1 && j == 0) || b == 3 || s == 3) return CT_THREE;
        // One joker needs a pair beside it and two jokers need a single. With one joker and two
        // different cards, cbGroupCount[0] is 2 and cbGroupCount[1] is 0, so the play is refused.
        if ((j == 1 || j == 2) && (d.cbGroupCount[0] == 1 || d.cbGroupCount[1] == 1)) return CT_THREE;
    }
    if (count >= 4 && count <= kMaxOrdinaryBomb) {
        if (j == 0) return d.cbGroupCount[count - 1] == 1 ? CT_BOMB : CT_ERROR;
        return (oneGroup || ordinary == 0) ? CT_BOMB : CT_ERROR;
    }
    // Beyond 16 cards a bomb needs at least one joker as well as a single ordinary value: 16 equal
    // cards and 1 joker pass as 17, and so do 12 and 5.
    if (count > kMaxOrdinaryBomb && count <= kMaxBombCards) return (j > 0 && oneGroup) ? CT_BOMB : CT_ERROR;
    // Two or three cards that matched nothing above also end here, and the count test turns them
    // into CT_ERROR even when they are all jokers.
    return (ordinary == 0 && count > 3) ? CT_BOMB : CT_ERROR;
}

std::uint8_t PYSFTGameLogic::GetCardType(const std::uint8_t cards[], std::uint8_t count) const {
    std::uint8_t sorted[MAX_COUNT];
    if (!SortedCopy(cards, count, sorted)) return CT_ERROR;
    return TypeOfSorted(sorted, count);
}

// An empty or unrecognised play on either side gives false, so an empty table must be handled as a
// lead by the caller. Equal values do not beat each other.
bool PYSFTGameLogic::CompareCard(const std::uint8_t table[], const std::uint8_t next[],
                                 std::uint8_t tableCount, std::uint8_t nextCount) const {
    const std::uint8_t tt = GetCardType(table, tableCount);
    const std::uint8_t nt = GetCardType(next, nextCount);
    if (tt == CT_ERROR || nt == CT_ERROR) return false;
    if (tt == CT_SINGLE && nt == CT_SINGLE) return GetCardLogicValue(next[0]) > GetCardLogicValue(table[0]);
    if (tt == nt && (tt == CT_DOUBLE || tt == CT_THREE))
        return GetValueExceptJoker(next, nextCount) > GetValueExceptJoker(table, tableCount);
    // CT_ERROR is already excluded, so this range means single, double or three. A bomb beats
    // those whatever its size or value.
    if (nt == CT_BOMB && tt <= CT_THREE) return true;
    if (nt == CT_BOMB && tt == CT_BOMB) return CompareCardFei(table, next, tableCount, nextCount);
    return false;
}

// Size decides before value: 11 cards beat 10 of any value, and only equal counts go on to a
// strict value comparison. CompareCard also uses this to rank two bombs.
bool PYSFTGameLogic::CompareCardFei(const std::uint8_t table[], const std::uint8_t next[],
                                    std::uint8_t tableCount, std::uint8_t nextCount) const {
    if (nextCount == 0 || !IsValidList(table, tableCount) || !IsValidList(next, nextCount)) return false;
    if (nextCount != tableCount) return nextCount > tableCount;
    return GetValueExceptJoker(next, nextCount) > GetValueExceptJoker(table, tableCount);
}

void PYSFTGameLogic::AppendEveryGroup(tagSearchCard_PYSFT& r, const tagCardDistribution_PYSFT& d) {
    for (int j = 0; j <= JokerCount(d); ++j)
        AppendGroups(r, d, 1, j, false, 0, 0);
    AppendJokerBlocks(r, d);
}

void PYSFTGameLogic::AppendGroupsWithJokers(tagSearchCard_PYSFT& r, const tagCardDistribution_PYSFT& d,
                                            std::uint8_t value, int minimum) {
    // Each joker used lowers the ordinary cards asked for by one, which keeps the total at
    // minimum. Against a bomb of 6, two jokers go with a group size of 4, while 6 is still passed
    // on as the count to beat.
    for (int i = 1; i <= JokerCount(d); ++i)
        AppendGroups(r, d, minimum - i, i, true, minimum, value);
}

void PYSFTGameLogic::AppendSameWithJoker(tagSearchCard_PYSFT& r, const tagCardDistribution_PYSFT& d,
                                         std::uint8_t value, int size) {
    if (size != 2 && size != 3) return;
    const int jokers = JokerCount(d);
    // At least one ordinary card stays in the play. For size 3, one joker is matched with pairs (k
    // = 1) and two jokers with singles (k = 0).
    for (int j = 1; j <= jokers && size - j >= 1; ++j) {
        const int k = size - j - 1;
        for (int g = d.cbGroupCount[k] - 1; g >= 0; --g) {
            const std::uint8_t* grp = Group(d, k, g);
            if (Rules::LogicValue(grp[0]) > value) Append(r, grp, k + 1, &d, j);
        }
    }
    if (jokers >= size) Append(r, nullptr, 0, &d, size);
}

// The value, size and split choice are captured by reference, so the callback may only run while
// this call is active.
std::uint8_t PYSFTGameLogic::SearchSameCard(const std::uint8_t cards[], std::uint8_t count,
                                            std::uint8_t value, std::uint8_t size,
                                            tagSearchCard_PYSFT* result, bool allowSplit) const {
    return RunSearch(
        cards, count, result,
        [&](tagSearchCard_PYSFT& r, const std::uint8_t* sorted, const tagCardDistribution_PYSFT&) {
            AppendSameCard(r, sorted, count, value, size, allowSplit, false);
        });
}

// The value and size arguments are ignored: the same groups are listed whatever is on the table.
std::uint8_t PYSFTGameLogic::SearchSameCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                              std::uint8_t, tagSearchCard_PYSFT* result) const {
    return RunSearch(cards, count, result,
                     [](tagSearchCard_PYSFT& r, const std::uint8_t*, const tagCardDistribution_PYSFT& d) {
                         AppendEveryGroup(r, d);
                     });
}

std::uint8_t PYSFTGameLogic::SearchSameCardWithJoker(const std::uint8_t cards[], std::uint8_t count,
                                                     std::uint8_t value, std::uint8_t size,
                                                     tagSearchCard_PYSFT* result) const {
    return RunSearch(cards, count, result,
                     [&](tagSearchCard_PYSFT& r, const std::uint8_t*, const tagCardDistribution_PYSFT& d) {
                         AppendSameWithJoker(r, d, value, size);
                     });
}

std::uint8_t PYSFTGameLogic::SearchBombCardEx(const std::uint8_t cards[], std::uint8_t count,
                                              std::uint8_t value, std::uint8_t, std::uint8_t minimum,
                                              tagSearchCard_PYSFT* result) const {
    return RunSearch(cards, count, result,
                     [&](tagSearchCard_PYSFT& r, const std::uint8_t*, const tagCardDistribution_PYSFT& d) {
                         AppendBombs(r, d, value, minimum);
                     });
}

std::uint8_t PYSFTGameLogic::SearchBombCardExWithJoker(const std::uint8_t cards[], std::uint8_t count,
                                                       std::uint8_t value, std::uint8_t, std::uint8_t minimum,
                                                       tagSearchCard_PYSFT* result) const {
    return RunSearch(cards, count, result,
                     [&](tagSearchCard_PYSFT& r, const std::uint8_t*, const tagCardDistribution_PYSFT& d) {
                         AppendGroupsWithJokers(r, d, value, minimum);
                     });
}

// Clears the result before checking the cards, so unusable input leaves an empty list instead of
// the previous hints. A null result returns 0 at once.
std::uint8_t PYSFTGameLogic::SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount,
                                           const std::uint8_t table[], std::uint8_t tableCount,
                                           tagSearchCard_PYSFT* result) const {
    if (result == nullptr) return 0;
    Clear(*result);
    std::uint8_t sorted[MAX_COUNT], turn[MAX_COUNT];
    if (handCount == 0 || !SortedCopy(hand, handCount, sorted) || !SortedCopy(table, tableCount, turn))
        return 0;
    tagSearchCard_PYSFT& r = *result;
    tagCardDistribution_PYSFT d;
    DistributeCardDataExceptJoker(sorted, handCount, d);
    const std::uint8_t tableType = TypeOfSorted(turn, tableCount);
    const std::uint8_t value = GetValueExceptJoker(turn, tableCount);
    switch (tableType) {
    // An empty table is typed CT_ERROR, which is how leading reaches this case. The whole hand is
    // offered first if it forms one play, as that would empty the hand.
    case CT_ERROR:
        if (TypeOfSorted(sorted, handCount) != CT_ERROR) Append(r, sorted, handCount);
        if (handCount >= 2) AppendEveryGroup(r, d);
        break;
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE:
        // The type doubles as the group size, because CT_SINGLE, CT_DOUBLE and CT_THREE equal 1, 2
        // and 3. Renumbering them would break this call and the joker search below. Plays found
        // without splitting are added before the bombs, and the splitting search follows them.
        AppendSameCard(r, sorted, handCount, value, tableType, false, false);
        // Value and minimum are 0 because any bomb beats a single, double or three.
        AppendBombs(r, d, 0, 0);
        AppendSameCard(r, sorted, handCount, value, tableType, true, false);
        AppendGroupsWithJokers(r, d, 0, 0);
        AppendSameWithJoker(r, d, value, tableType);
        break;
    case CT_BOMB:
        // The smallest bomb has four cards, so a shorter hand cannot answer one.
        if (handCount >= 4) {
            AppendBombs(r, d, value, tableCount);
            AppendGroupsWithJokers(r, d, value, tableCount);
        }
        break;
    default:
        break;
    }
    return r.cbSearchCount;
}

// Only the count and value of the table play are used as the bar, so its type is not worked out.
std::uint8_t PYSFTGameLogic::SearchFeiCard(const std::uint8_t hand[], std::uint8_t handCount,
                                           const std::uint8_t table[], std::uint8_t tableCount,
                                           tagSearchCard_PYSFT* result) const {
    if (result == nullptr) return 0;
    Clear(*result);
    std::uint8_t sorted[MAX_COUNT];
    if (handCount == 0 || !SortedCopy(hand, handCount, sorted) || !IsValidList(table, tableCount)) return 0;
    tagCardDistribution_PYSFT d;
    DistributeCardDataExceptJoker(sorted, handCount, d);
    const std::uint8_t value = GetValueExceptJoker(table, tableCount);
    AppendGroups(*result, d, FEI_MIN_COUNT, 0, true, tableCount, value);
    // Keeps ordinary cards plus jokers at the fei minimum of 10: with three jokers the group size
    // asked for starts at 7.
    for (int k = 1; k <= JokerCount(d); ++k)
        AppendGroups(*result, d, FEI_MIN_COUNT - k, k, true, tableCount, value);
    return result->cbSearchCount;
}

} // namespace PYSFT
