/*
 * Decides what a set of cards is, whether it beats the table and which plays a hand can offer.
 * Card lists are checked and put in sorted order before TypeOfSorted names the play. Bombs are
 * then reduced to a common number, the line, through GetLineBomb and GetKingBombLine, so that
 * ordinary bombs and joker bombs can be weighed against each other. CompareCard gives the verdict
 * on two plays, while the searches fill a caller's result list through the Append helpers. The
 * methods are const and work from their arguments.
 */
#include "games/shedding/redizovu_sft/redizovu_sft_game_logic.h"

namespace DYSFT {

namespace {

constexpr std::uint8_t kCard4A = 0x4A;
constexpr std::uint8_t kSmallJoker = 0x4E;
constexpr std::uint8_t kBigJoker = 0x4F;
// Four decks hold sixteen cards of one rank, and eight jokers: four small and four big.
constexpr int kMaxBombCards = 16;
constexpr int kMaxJokerBomb = 8;

} // namespace

// Card 0x4A ties with a small joker in value, so as singles neither beats the other. Callers read
// a result of 0 as no card of this game.
std::uint8_t Rules::LogicValue(std::uint8_t card) {
    if (card == kCard4A || card == kSmallJoker) return 16;
    if (card == kBigJoker) return 17;
    return shedding::OrdinaryLogicValue(card);
}

// Group counts are indexed by size minus one, so cbGroupCount[1] is the number of pairs and
// cbGroupCount[count - 1] == 1 means the whole play is one group.
std::uint8_t GameLogic::TypeOfSorted(const std::uint8_t sorted[], int count) const {
    if (count == 0) return CT_ERROR;
    if (count == 1) return CT_SINGLE;
    tagCardDistribution d;
    DistributeCardData(sorted, static_cast<std::uint8_t>(count), d, true);
    const int s = d.cbSmallJokerCount, b = d.cbBigJokerCount, j = s + b;
    if (count == 2) {
        if (d.cbGroupCount[1] == 1 && j == 0) return CT_DOUBLE;
        // Jokers pair only with their own size; one small and one big match neither test and end
        // as CT_ERROR below.
        if (j == 2 && (s == 2 || b == 2)) return CT_DOUBLE;
    }
    if (count == 3) {
        if (d.cbGroupCount[2] == 1 && j == 0) return CT_THREE;
        if (j == 3 && (s == 3 || b == 3)) return CT_THREE;
    }
    // Four equal jokers must be named before the general joker test, which they would also pass
    // and so become CT_JOKER_BOMB.
    if (count == 4) {
        if (s == 4) return CT_FOUR_SMALL_JOKERS;
        if (b == 4) return CT_FOUR_BIG_JOKERS;
    }
    // Twos and threes that matched nothing stop here, and the upper bound keeps the group index
    // below within sixteen sizes.
    if (count < 4 || count > kMaxBombCards) return CT_ERROR;
    if (j == 0) return d.cbGroupCount[count - 1] == 1 ? CT_BOMB : CT_ERROR;
    // Only jokers may make up a joker bomb: three small and one big qualify, but four jokers with
    // one other card do not.
    return (count <= kMaxJokerBomb && j >= 4 && j == count) ? CT_JOKER_BOMB : CT_ERROR;
}

// The order of the caller's cards does not matter, as a sorted copy is classified. A list that
// cannot be sorted gives CT_ERROR.
std::uint8_t GameLogic::GetCardType(const std::uint8_t cards[], std::uint8_t count) const {
    std::uint8_t sorted[MAX_COUNT];
    if (!SortedCopy(cards, count, sorted)) return CT_ERROR;
    return TypeOfSorted(sorted, count);
}

// Only jokers count, so a whole hand may be passed. Four jokers of mixed size give 7; three small
// and two big give 5 + 3 = 8; four small and one big give 2 * 5 = 10.
std::uint8_t GameLogic::GetKingBombLine(const std::uint8_t cards[], std::uint8_t count) const {
    if (!IsValidList(cards, count)) return 0;
    tagCardDistribution d;
    DistributeCardDataExceptJoker(cards, count, d);
    const int s = d.cbSmallJokerCount, b = d.cbBigJokerCount, j = s + b;
    // Four of one size in a bomb of five or six counts twice; more than four of one size cannot come
    // from four decks and is read the same way.
    const bool fourOfOne = s >= 4 || b >= 4;
    // Four of one size give 0 here because they have play types of their own, which GetLineBomb
    // turns into 8.
    if (j == 4) return fourOfOne ? 0 : 7;
    if (j == 5 || j == 6) return static_cast<std::uint8_t>(fourOfOne ? 2 * j : j + 3);
    // Seven jokers from four small and four big must include four of one size, so the doubled
    // count always applies.
    if (j == 7) return 14;
    if (j == 8) return 16;
    return 0;
}

std::uint8_t GameLogic::GetLineBomb(const std::uint8_t cards[], std::uint8_t count) const {
    if (count < 4) return 0;
    const std::uint8_t type = GetCardType(cards, count);
    if (type == CT_BOMB) return count;
    if (type == CT_FOUR_SMALL_JOKERS || type == CT_FOUR_BIG_JOKERS) return 8;
    return GetKingBombLine(cards, count);
}

bool GameLogic::CompareCard(const std::uint8_t table[], const std::uint8_t next[], std::uint8_t tableCount,
                            std::uint8_t nextCount) const {
    const std::uint8_t tt = GetCardType(table, tableCount);
    const std::uint8_t nt = GetCardType(next, nextCount);
    if (tt == CT_ERROR || nt == CT_ERROR) return false;
    // Types 1 to 3 equal their card counts. Any bomb beats them; otherwise the type must match and
    // the value be strictly higher. The first card stands for the whole play, since all its cards
    // share one value.
    if (tt <= CT_THREE) {
        if (nt >= CT_BOMB) return true;
        return nt == tt && GetCardLogicValue(next[0]) > GetCardLogicValue(table[0]);
    }
    if (nt <= CT_THREE) return false;
    switch (nt) {
    case CT_FOUR_SMALL_JOKERS:
        // Four equal jokers rank just above an eight-card bomb; nine cards beat them through the
        // CT_BOMB case, as 9 > 8.
        return tt == CT_BOMB && tableCount <= 8;
    case CT_FOUR_BIG_JOKERS:
        return tt == CT_FOUR_SMALL_JOKERS || (tt == CT_BOMB && tableCount <= 8);
    case CT_BOMB:
        // Length goes before value: five low cards beat four high ones, and value decides only
        // between equal lengths.
        if (tt == CT_BOMB) {
            return nextCount > tableCount ||
                   (nextCount == tableCount &&
                    GetValueExceptJoker(next, nextCount) > GetValueExceptJoker(table, tableCount));
        }
        return nextCount > GetLineBomb(table, tableCount);
    case CT_JOKER_BOMB:
        return tt == CT_BOMB && GetLineBomb(next, nextCount) >= tableCount;
    default:
        return false;
    }
}

bool GameLogic::SearchSameCardCount(const std::uint8_t hand[], std::uint8_t handCount, std::uint8_t card,
                                    std::uint8_t count) const {
    if (!IsValidList(hand, handCount) || GetCardLogicValue(card) == 0) return false;
    // Small and big jokers form one group here: with four or more in hand, only a play of them all
    // passes.
    if (IsJoker(card)) {
        int jokers = 0;
        for (int i = 0; i < handCount; ++i)
            jokers += IsJoker(hand[i]) ? 1 : 0;
        if (jokers > 3) return jokers == count;
    }
    const std::uint8_t value = GetCardLogicValue(card);
    int same = 0;
    for (int i = 0; i < handCount; ++i) {
        const std::uint8_t v = GetCardLogicValue(hand[i]);
        // Values from kValueJoker up are left out, so same stays 0 for them and the play is
        // allowed.
        if (v < shedding::kValueJoker && v == value) ++same;
    }
    // Groups of up to three may be split freely. Of six equal cards, only a play of all six
    // passes.
    return same <= 3 || same == count;
}

bool GameLogic::CanBreakUp(const std::uint8_t hand[], std::uint8_t handCount, const std::uint8_t table[],
                           std::uint8_t tableCount, const std::uint8_t play[], std::uint8_t playCount) const {
    std::uint8_t sorted[MAX_COUNT];
    if (playCount == 0 || !IsValidList(play, playCount) || !IsValidList(table, tableCount) ||
        !SortedCopy(hand, handCount, sorted))
        return false;
    // A bomb is accepted before any test for splitting, whatever it leaves in the hand.
    if (GetCardType(play, playCount) >= CT_BOMB) return true;
    const std::uint8_t value = GetCardLogicValue(play[0]);
    int same = 0, c16 = 0, c17 = 0;
    for (int i = 0; i < handCount; ++i) {
        const std::uint8_t v = GetCardLogicValue(hand[i]);
        same += v == value ? 1 : 0;
        c16 += v == 16 ? 1 : 0;
        c17 += v == 17 ? 1 : 0;
    }
    // This counts by value, not by IsJoker, so a 0x4A adds to the total along with the jokers.
    if (value >= shedding::kValueJoker && c16 + c17 > 3) return false;
    // Playing every card of that value splits nothing.
    if (same == playCount) return true;

    // A trial search decides the rest: if it finds any bomb, joker bomb or unsplit answer to the
    // table, the split is refused.
    tagSearchCard found;
    Clear(found);
    tagCardDistribution d;
    DistributeCardDataExceptJoker(sorted, handCount, d);
    AppendBombs(found, d, 0, 0);
    AppendKingBomb(found, sorted, handCount, CT_ERROR, 0);
    // With an empty table there is no first card to read.
    if (tableCount > 0)
        AppendSameCard(found, sorted, handCount, GetCardLogicValue(table[0]), tableCount, false, true);
    return found.cbSearchCount == 0;
}

bool GameLogic::IsHaveKingBomb(const std::uint8_t cards[], std::uint8_t count) const {
    if (!IsValidList(cards, count)) return false;
    int jokers = 0;
    for (int i = 0; i < count; ++i)
        jokers += IsJoker(cards[i]) ? 1 : 0;
    return jokers > 3;
}

std::uint8_t GameLogic::SearchSameCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                       std::uint8_t size, tagSearchCard* result, bool allowSplit,
                                       bool withJokers) const {
    return RunSearch(cards, count, result,
                     [&](tagSearchCard& r, const std::uint8_t* sorted, const tagCardDistribution&) {
                         AppendSameCard(r, sorted, count, value, size, allowSplit, withJokers);
                     });
}

// The unnamed parameters are ignored, so the groups found do not depend on any table value or
// size.
std::uint8_t GameLogic::SearchSameCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                         std::uint8_t, tagSearchCard* result) const {
    return RunSearch(cards, count, result,
                     [](tagSearchCard& r, const std::uint8_t*, const tagCardDistribution& d) {
                         AppendGroups(r, d, 1, 0, false, 0, 0);
                     });
}

std::uint8_t GameLogic::SearchCardWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                            std::uint8_t, tagSearchCard* result) const {
    return RunSearch(
        cards, count, result,
        [](tagSearchCard& r, const std::uint8_t*, const tagCardDistribution& d) { AppendJokerBlocks(r, d); });
}

std::uint8_t GameLogic::SearchBombCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                       std::uint8_t, std::uint8_t minimum, tagSearchCard* result) const {
    return RunSearch(cards, count, result,
                     [&](tagSearchCard& r, const std::uint8_t*, const tagCardDistribution& d) {
                         AppendBombs(r, d, value, minimum);
                     });
}

void GameLogic::AppendKingBomb(tagSearchCard& r, const std::uint8_t sorted[], int count,
                               std::uint8_t tableType, int minimumLine) const {
    tagCardDistribution d;
    DistributeCardDataExceptJoker(sorted, static_cast<std::uint8_t>(count), d);
    // No joker play beats four big jokers in CompareCard, so nothing is offered against them.
    if (JokerCount(d) <= 3 || tableType == CT_FOUR_BIG_JOKERS) return;
    // The line is taken from the whole hand, and the jokers are offered all together, never as a
    // part of them.
    if (GetLineBomb(sorted, static_cast<std::uint8_t>(count)) >= minimumLine)
        Append(r, nullptr, 0, &d, JokerCount(d));
    // Four big jokers beat four small ones, so they are also offered as a play of their own.
    if (tableType == CT_FOUR_SMALL_JOKERS && d.cbBigJokerCount == 4) Append(r, d.cbBigJokers, 4);
}

std::uint8_t GameLogic::SearchKingBombCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                           std::uint8_t tableType, std::uint8_t minimumLine,
                                           tagSearchCard* result) const {
    return RunSearch(cards, count, result,
                     [&](tagSearchCard& r, const std::uint8_t* sorted, const tagCardDistribution&) {
                         AppendKingBomb(r, sorted, count, tableType, minimumLine);
                     });
}

std::uint8_t GameLogic::SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount,
                                      const std::uint8_t table[], std::uint8_t tableCount,
                                      tagSearchCard* result) const {
    if (result == nullptr) return 0;
    // Clearing comes before the checks, so a rejected hand or table leaves an empty list, not old
    // hints.
    Clear(*result);
    std::uint8_t sorted[MAX_COUNT], turn[MAX_COUNT];
    if (handCount == 0 || !SortedCopy(hand, handCount, sorted) || !SortedCopy(table, tableCount, turn))
        return 0;
    tagSearchCard& r = *result;
    tagCardDistribution d;
    DistributeCardDataExceptJoker(sorted, handCount, d);
    const std::uint8_t tableType = TypeOfSorted(turn, tableCount);
    switch (tableType) {
    // An empty table has this type too, which makes it the case for leading. A hand that forms one
    // play is offered whole first, which already covers a single card.
    case CT_ERROR:
        if (TypeOfSorted(sorted, handCount) != CT_ERROR) Append(r, sorted, handCount);
        if (handCount > 1) {
            AppendGroups(r, d, 1, 0, false, 0, 0);
            AppendJokerBlocks(r, d);
            AppendKingBomb(r, sorted, handCount, CT_ERROR, 0);
        }
        break;
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE: {
        const std::uint8_t value = GetCardLogicValue(turn[0]);
        // The type doubles as the group size. Jokers are kept out when the hand holds four or
        // more, so that a joker bomb is not broken up.
        AppendSameCard(r, sorted, handCount, value, tableType, false, !IsHaveKingBomb(sorted, handCount));
        AppendBombs(r, d, 0, 0);
        AppendKingBomb(r, sorted, handCount, tableType, 0);
        // Splitting a group is the last resort, tried only when no other answer was found, in line
        // with CanBreakUp.
        if (r.cbSearchCount == 0) AppendSameCard(r, sorted, handCount, value, tableType, true, true);
        break;
    }
    case CT_BOMB:
        if (handCount >= 4) {
            AppendBombs(r, d, GetValueExceptJoker(turn, tableCount), tableCount);
            AppendKingBomb(r, sorted, handCount, tableType, tableCount);
        }
        break;
    case CT_FOUR_SMALL_JOKERS:
    case CT_FOUR_BIG_JOKERS:
        // A nine-card bomb beats four jokers of one size but is not offered: the list starts at ten.
        if (handCount >= 4) {
            AppendBombs(r, d, GetCardLogicValue(turn[0]), 9);
            AppendKingBomb(r, sorted, handCount, tableType, 4);
        }
        break;
    case CT_JOKER_BOMB:
        // No joker bomb is searched for, because CompareCard lets one beat only ordinary bombs.
        // The line sets the minimum, 7 for four mixed jokers.
        if (handCount >= 4) AppendBombs(r, d, GetCardLogicValue(turn[0]), GetLineBomb(turn, tableCount));
        break;
    default:
        break;
    }
    return r.cbSearchCount;
}

} // namespace DYSFT
