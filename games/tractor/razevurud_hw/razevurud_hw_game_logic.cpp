/*
 * Judges two special throw shapes and finds the pairs of one logic colour, all without stored
 * state. The pair searches share one path: CountByValue tallies the matching cards, ForEachPair
 * walks the tally, and the caller's lambda decides when to stop. Asking whether a pair exists,
 * counting pairs and copying their cards therefore agree on what a pair is.
 */
#include "games/tractor/razevurud_hw/razevurud_hw_game_logic.h"

#include <cstring>

namespace tractor {

namespace {

using std::uint8_t;

constexpr int kAceValue = 14;
constexpr int kSideTwoValue = 15;
constexpr int kHighestValue = 21;
constexpr uint8_t kHeartFour = 0x24;

// Cards of one logic colour per logic value; the side twos, which share one value across the suits, per
// suit instead.
struct PairCounts {
    int perValue[kHighestValue + 1] = {};
    int sideTwoPerSuit[4] = {};
};

// Validity is tested first, so an invalid byte never reaches the colour lookup and simply belongs
// to no colour.
bool InColor(uint8_t card, int logicColor, int trumpColor) {
    return rules::IsValidCard(card) &&
           RazevUrudHWGameLogic::GetCardLogicColor(card, trumpColor) == logicColor;
}

// Side twos are kept apart because a two of suit 0 and a two of suit 1 have the same logic value;
// in one slot they would count as a pair, here they give 1 and 1.
PairCounts CountByValue(const uint8_t cards[], uint8_t count, int logicColor, int trumpColor) {
    PairCounts counts;
    for (int i = 0; i < count; ++i) {
        if (!InColor(cards[i], logicColor, trumpColor)) continue;
        const int value = RazevUrudHWGameLogic::GetCardLogicValue(cards[i], trumpColor);
        if (value == kSideTwoValue)
            ++counts.sideTwoPerSuit[cards[i] >> 4];
        else
            ++counts.perValue[value];
    }
    return counts;
}

// Calls visit(value, suit) for every pair, highest value first, then the side twos of suits 0 to 3 (suit
// -1 for a plain value); stops when visit returns false.
template <typename Visit> void ForEachPair(const PairCounts& counts, Visit visit) {
    // Slot 15 stays empty because CountByValue diverts the side twos, so they are visited after
    // every plain value, although 15 ranks above the ace. A count must be exactly 2.
    for (int value = kHighestValue; value >= 3; --value) {
        if (counts.perValue[value] == 2 && !visit(value, -1)) return;
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (counts.sideTwoPerSuit[suit] == 2 && !visit(kSideTwoValue, suit)) return;
    }
}

} // namespace

// The suit is the card's high four bits, so trump plays no part. The mix of aces and kings isn't
// tested: with two decks a suit has only two of each, which leaves A-A-K and A-K-K.
bool RazevUrudHWGameLogic::CheckThrowAK(const uint8_t cards[], uint8_t count, int) {
    if (count != 3 || !rules::AllValidCards(cards, count)) return false;
    for (int i = 0; i < count; ++i) {
        const int face = cards[i] & 0x0F;
        if ((cards[i] >> 4) != (cards[0] >> 4) || (face != 1 && face != 13)) return false;
    }
    return true;
}

bool RazevUrudHWGameLogic::CheckThrowTractorSingleIncludeAK(const uint8_t cards[], uint8_t count,
                                                            int trumpColor) {
    // Both shapes have an odd count: A-K-K-Q-Q has 5 cards, A-A-K-K-Q-Q-J has 7. The upper limit
    // also bounds the copy into rest below.
    if (count < 5 || count % 2 == 0 || count > Rules().maxListCount) return false;
    if (!rules::AllValidCards(cards, count) || !CheckSameColor(cards, count, trumpColor)) return false;
    int perValue[kHighestValue + 1] = {};
    uint8_t aces[2];
    uint8_t aceCount = 0;
    int lowest = kHighestValue;
    for (int i = 0; i < count; ++i) {
        const int value = GetCardLogicValue(cards[i], trumpColor);
        // Anything ranked above the ace, such as a side two at 15, rules out both shapes.
        if (value > kAceValue) return false;
        ++perValue[value];
        if (value == kAceValue && aceCount < 2) aces[aceCount++] = cards[i];
        if (value < lowest) lowest = value;
    }
    // One ace needs a pair at the bottom and two aces need a single, so equal counts fail. A third
    // ace fails too, because aceCount stops at 2 while perValue goes on. A lowest value above 13
    // means there are only aces.
    if (aceCount == 0 || aceCount != perValue[kAceValue] || lowest > 13 || perValue[lowest] == aceCount)
        return false;

    uint8_t rest[kMaxTractorListCount];
    std::memcpy(rest, cards, count);
    RemoveCardList(aces, aceCount, rest, count);
    SortCardListDescend(rest, count, trumpColor);
    // The tractor must start right under the ace: A-Q-Q-J-J fails because its best remaining card
    // is a queen.
    if (GetCardLogicValue(rest[0], trumpColor) != 13) return false;
    const uint8_t restCount = static_cast<uint8_t>(count - aceCount);

    const int trump = rules::NormalTrumpColor(trumpColor);
    // In the trump suit only the one-ace shape counts.
    if (trump != kNoTrumpColor && (cards[0] >> 4) == trump) {
        if (aceCount != 1 || perValue[lowest] == 1) return false;
        return CheckCardTypeTractor(rest, restCount, trumpColor);
    }
    if (aceCount == 1) {
        return perValue[lowest] == 2 && CheckCardTypeTractor(rest, restCount, trumpColor);
    }
    // Two aces: the single below the tractor is the last card of the sorted rest.
    if (perValue[lowest] != 1) return false;
    // For A-A-K-K-Q-Q-J the rest is K-K-Q-Q-J: the single is the jack, the tractor has 4 cards,
    // and its last card, 12, must equal 11 + 1.
    const uint8_t single = rest[restCount - 1];
    const uint8_t tractorCount = static_cast<uint8_t>(restCount - 1);
    if (!CheckCardTypeTractor(rest, tractorCount, trumpColor)) return false;
    // The heart five is a trump, so the four of hearts sits directly below the six.
    const int below = single == kHeartFour ? 6 : GetCardLogicValue(single, trumpColor) + 1;
    return GetCardLogicValue(rest[tractorCount - 1], trumpColor) == below;
}

bool RazevUrudHWGameLogic::SearchDoubleInSelColor(const uint8_t cards[], uint8_t count, int logicColor,
                                                  int trumpColor) {
    bool found = false;
    ForEachPair(CountByValue(cards, count, logicColor, trumpColor), [&](int, int) {
        found = true;
        return false;
    });
    return found;
}

uint8_t RazevUrudHWGameLogic::SearchCountInTypeDouble(const uint8_t cards[], uint8_t count, int logicColor,
                                                      int trumpColor) {
    uint8_t pairs = 0;
    ForEachPair(CountByValue(cards, count, logicColor, trumpColor), [&](int, int) {
        ++pairs;
        return true;
    });
    return pairs;
}

uint8_t RazevUrudHWGameLogic::FetchDoubleCardInSelColor(const uint8_t cards[], uint8_t count, int logicColor,
                                                        int trumpColor, uint8_t wanted, uint8_t out[]) {
    // wanted counts cards, not pairs, so an odd number would split the last pair.
    if (wanted == 0 || count < wanted) return 0;
    uint8_t copied = 0;
    ForEachPair(CountByValue(cards, count, logicColor, trumpColor), [&](int value, int suit) {
        for (int i = 0; i < count && copied < wanted; ++i) {
            if (!InColor(cards[i], logicColor, trumpColor)) continue;
            if (GetCardLogicValue(cards[i], trumpColor) != value) continue;
            // All side twos have value 15, so without the suit test a lone two of another suit
            // could be copied as part of the pair.
            if (suit >= 0 && (cards[i] >> 4) != suit) continue;
            out[copied++] = cards[i];
        }
        return copied < wanted;
    });
    return copied;
}

} // namespace tractor
