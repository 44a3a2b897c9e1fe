/*
 * Judges and searches plays by counting how often each logic value occurs in a list. GetCardType
 * and the hint searches first load the cards into a local Sorted, a descending copy with its
 * counts, so they accept the cards in mixed order and leave the caller's array alone. CompareCard
 * combines the type from GetCardType with the value from CalcRealValueWithJoker. SearchOutCard
 * classifies the turn in the same way, then gathers what SearchSameCard and SearchBombCard find
 * into one result. No state is kept between calls.
 */
#include "games/climbing/liangbang/liangbang_game_logic.h"

#include "games/climbing/wild/wild_cards.h"

#include <cstring>

namespace {

using LB = LiangBangGameLogic;
using Ranks = wild::Ranks<LB::kMaxCount>;
using Out = wild::Candidates<tagSearchCardLIANGBANG>;

constexpr wild::SearchRules kRules = {
    LB::kMaxCount,
    6,    // natural groups up to six are completed with jokers
    true, // a joker-valued group never beats a joker-valued play
    6,    // natural bombs of four to six cards; seven or eight equal cards are no play
    9,    // with up to three jokers
    false,
};

constexpr int kRowSmallJokers = 9;
constexpr int kRowBigJokers = 10;

// A sorted copy of a list of at most a hand, and its ranks.
struct Sorted {
    uint8_t cards[LB::kMaxCount];
    int n = 0;
    Ranks r;
    // The length is tested before the copy because cards holds one hand of 27. After false the
    // members hold no usable list, so callers return at once.
    bool Load(const uint8_t* in, int count) {
        if (in == nullptr || count <= 0 || count > LB::kMaxCount) return false;
        n = count;
        std::memcpy(cards, in, static_cast<size_t>(count));
        wild::SortDescend(cards, n, LB::kMaxCount);
        r.Build(cards, n, LB::kMaxCount);
        return true;
    }
    int Jokers() const { return r.Jokers(); }
    // Counts the different natural values. The loop stops at 15, so jokers (16 and 17) do not
    // count: 5 5 joker gives 1, 5 6 joker gives 2.
    int Distinct() const {
        int d = 0;
        for (int v = 3; v <= 15; ++v)
            d += r.count[v] > 0;
        return d;
    }
};

} // namespace

uint8_t LiangBangGameLogic::GetCardLogicValue(uint8_t card) const { return wild::LogicValue(card); }

void LiangBangGameLogic::SortCardListDescend(uint8_t* cards, uint8_t count) const {
    wild::SortDescend(cards, count, kMaxCount);
}

void LiangBangGameLogic::DistributeCardData(const uint8_t* cards, uint8_t count,
                                            tagCardDistributionLIANGBANG& distribution,
                                            bool jokerMode) const {
    // A row holds 108 cards, so this limit also keeps the joker buffers below within bounds.
    if (cards == nullptr || count == 0 || count > sizeof(distribution.groupCards[0])) return;
    std::memset(&distribution, 0, sizeof(distribution));
    // Next free position in each row, so that a second group of the same size lands behind the
    // first.
    int fill[11] = {};
    for (int i = 0; i < count;) {
        const uint8_t v = wild::LogicValue(cards[i]);
        int j = i + 1;
        // Extends the run while the value stays the same. For 5 5 5 9 9 the runs are 3 and 2 long,
        // giving groupCount[2] = 1 and groupCount[1] = 1.
        while (j < count && wild::LogicValue(cards[j]) == v)
            ++j;
        const int size = j - i;
        if (v != 0 && size <= 11) { // longer runs are no hand of this game
            distribution.groupCount[size - 1]++;
            std::memcpy(distribution.groupCards[size - 1] + fill[size - 1], cards + i,
                        static_cast<size_t>(size));
            fill[size - 1] += size;
        }
        i = j;
    }
    // The pass above has already grouped the jokers by value like other cards. Joker mode lists
    // them a second time, so two small jokers stand in row 1 as well as in row 9.
    if (!jokerMode) return;
    int small = 0, big = 0;
    uint8_t smallCards[108], bigCards[108];
    for (int i = 0; i < count; ++i) {
        if (cards[i] == kSmallJoker) smallCards[small++] = cards[i];
        if (cards[i] == kBigJoker) bigCards[big++] = cards[i];
    }
    distribution.groupCount[kRowSmallJokers] = static_cast<uint8_t>(small);
    distribution.groupCount[kRowBigJokers] = static_cast<uint8_t>(big);
    // The rows are cleared first because a run of ten or eleven equal values may have written to
    // them above.
    std::memset(distribution.groupCards[kRowSmallJokers], 0, sizeof(distribution.groupCards[0]));
    std::memset(distribution.groupCards[kRowBigJokers], 0, sizeof(distribution.groupCards[0]));
    std::memcpy(distribution.groupCards[kRowSmallJokers], smallCards, static_cast<size_t>(small));
    std::memcpy(distribution.groupCards[kRowBigJokers], bigCards, static_cast<size_t>(big));
}

void LiangBangGameLogic::SortCardListCount(uint8_t* cards, uint8_t count) const {
    Sorted s;
    // From here the cards are read from the copy in s, which lets the steps below overwrite the
    // caller's array from the front.
    if (cards == nullptr || !s.Load(cards, count)) return;
    int out = s.r.PutJokers(cards);
    // Group sizes run from 27 down to 1. A hand of 9, K K, 5 5 5 and a joker comes out as joker, 5
    // 5 5, K K, 9.
    out += s.r.PutGroups(kMaxCount, 1, cards + out);
    // Bytes off the deck sorted to the end of the copy and stay there.
    std::memcpy(cards + out, s.cards + (s.n - s.r.other), s.r.other);
}

bool LiangBangGameLogic::RemoveCardList(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards,
                                        uint8_t count) const {
    if (removeCards == nullptr || cards == nullptr || removeCount == 0 || removeCount > count) return false;
    // The return value speaks for the arguments alone; it does not tell whether each card was
    // found.
    wild::ZeroRemoved(removeCards, removeCount, cards, count);
    return true;
}

int LiangBangGameLogic::CalcCardsScore(const uint8_t* cards, uint8_t count) const {
    return wild::CardsScore(cards, count);
}

// Jokers are not wild here: two small jokers match as equal values, but a small and a big one, or
// a joker and a five, do not.
bool LiangBangGameLogic::CheckTypeSameValue(const uint8_t* cards, uint8_t count, uint8_t want) const {
    if (cards == nullptr || count != want || count < 2) return false;
    const uint8_t v = wild::LogicValue(cards[0]);
    // Value 0 means no card, and without this test a list of such bytes would count as equal.
    if (v < 3) return false;
    for (int i = 1; i < count; ++i)
        if (wild::LogicValue(cards[i]) != v) return false;
    return true;
}

uint8_t LiangBangGameLogic::CalcRealValueWithJoker(const uint8_t* cards, uint8_t count) const {
    return wild::RealValue(cards, count);
}

uint8_t LiangBangGameLogic::GetCardType(const uint8_t* cards, uint8_t count) const {
    if (cards == nullptr || count == 0 || count >= 10) return CT_INVALID;
    Sorted s;
    // A single byte without a card value makes the whole list no play.
    if (!s.Load(cards, count) || s.r.other != 0) return CT_INVALID;
    if (count == 1) return CT_SINGLE;
    const int small = s.r.count[wild::kValueSmallJoker];
    const int big = s.r.count[wild::kValueBigJoker];
    const int jokers = small + big;
    const int naturals = s.n - jokers;
    // At least one natural card is needed to give the jokers a value, so three or four jokers
    // alone form neither a triple nor a bomb.
    const bool oneValue = naturals > 0 && s.Distinct() == 1;
    if (count == 2) {
        // Two jokers pair up only when they are of the same kind. A small and a big joker give
        // jokers = 2 and naturals = 0, which meets none of the four conditions.
        const bool pair =
            (naturals == 2 && oneValue) || small == 2 || big == 2 || (jokers == 1 && naturals == 1);
        return pair ? CT_DOUBLE : CT_INVALID;
    }
    if (count == 3) return (jokers <= 2 && oneValue) ? CT_THREE : CT_INVALID;
    // Without jokers a bomb ends at six cards; with jokers the limit is the nine cards tested at
    // the top.
    if (jokers == 0) return count <= 6 && oneValue ? CT_BOMB : CT_INVALID;
    return oneValue ? CT_BOMB : CT_INVALID;
}

bool LiangBangGameLogic::CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                                     uint8_t nextCount) const {
    const uint8_t first = GetCardType(firstCards, firstCount);
    const uint8_t next = GetCardType(nextCards, nextCount);
    if (first == CT_INVALID || next == CT_INVALID) return false;
    const uint8_t firstValue = CalcRealValueWithJoker(firstCards, firstCount);
    const uint8_t nextValue = CalcRealValueWithJoker(nextCards, nextCount);
    if (first == CT_BOMB && next == CT_BOMB) {
        // Size decides before value: five 3s beat four 2s.
        if (nextCount != firstCount) return nextCount > firstCount;
        return nextValue > firstValue;
    }
    // Exactly one of the two can be a bomb at this point, and it wins against a single, pair or
    // triple.
    if (first == CT_BOMB || next == CT_BOMB) return next == CT_BOMB;
    if (first != next) return false;
    // Jokers are the top of every single, pair and triple, but never beat one another.
    if (wild::IsJokerValue(firstValue) && wild::IsJokerValue(nextValue)) return false;
    // Equal values do not beat each other, so the play already on the table stands.
    return nextValue > firstValue;
}

uint8_t LiangBangGameLogic::SearchSameCard(const uint8_t* cards, uint8_t count, uint8_t refValue,
                                           uint8_t sameCount, tagSearchCardLIANGBANG* result) const {
    if (result == nullptr) return 0;
    // Cleared before the hand is loaded, so a refused hand gives an empty result rather than old
    // candidates.
    std::memset(result, 0, sizeof(*result));
    Sorted s;
    if (!s.Load(cards, count)) return 0;
    wild::SearchSame(s.r, refValue, sameCount, kRules, *result);
    return result->resultCount;
}

uint8_t LiangBangGameLogic::SearchBombCard(const uint8_t* cards, uint8_t count, uint8_t refValue, uint8_t,
                                           uint8_t refCount, tagSearchCardLIANGBANG* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    Sorted s;
    if (!s.Load(cards, count)) return 0;
    wild::SearchBombs(s.r, refValue, refCount, kRules, *result);
    return result->resultCount;
}

uint8_t LiangBangGameLogic::SearchOutCard(const uint8_t* cards, uint8_t count, const uint8_t* turnCards,
                                          uint8_t turnCount, tagSearchCardLIANGBANG* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    Sorted s;
    if (!s.Load(cards, count)) return 0;
    const uint8_t* hand = s.cards;
    const uint8_t turn = GetCardType(turnCards, turnCount);
    // Scratch result. The searches clear the record they write to, so using result itself for a
    // later search would wipe the candidates gathered so far.
    tagSearchCardLIANGBANG found;
    auto bombs = [&](uint8_t value, uint8_t against) {
        SearchBombCard(hand, count, value, 0, against, &found);
        Out::Append(*result, found);
    };
    switch (turn) {
    // A turn that forms no play, an empty one included, is searched as a free lead. The whole hand
    // comes first if it can be played at once.
    case CT_INVALID:
        if (GetCardType(hand, count) != CT_INVALID) Out::Add(*result, hand, count);
        // The only card has just been added as the whole hand; the search for singles would offer
        // it again.
        if (count == 1) break;
        for (uint8_t same = 1; same <= 3; ++same) {
            if (same == 3 && count <= 2) break;
            SearchSameCard(hand, count, 0, same, &found);
            Out::Append(*result, found);
        }
        if (count > 3) bombs(0, 0);
        break;
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE:
        // The type doubles as the group size, since CT_SINGLE, CT_DOUBLE and CT_THREE are 1, 2 and
        // 3. This search may write straight to result because it runs first; the bombs are
        // appended after it.
        SearchSameCard(hand, count, CalcRealValueWithJoker(turnCards, turnCount), turn, result);
        bombs(0, 0);
        break;
    case CT_BOMB:
        // Both value and size of the turn are passed on, as a larger bomb wins even with a lower
        // value.
        if (count >= 4) bombs(CalcRealValueWithJoker(turnCards, turnCount), turnCount);
        break;
    default:
        break;
    }
    return result->resultCount;
}
