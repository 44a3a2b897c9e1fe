#pragma once
// Card rules shared by the tractor trump games: logic values and colours under a trump colour, the hand
// orders, the card types of a play (single, pair, tractor, throw) and the removal of played cards. The
// games differ only in the settings of TractorRules; each game's rule class is TractorGameLogic over its
// own settings, plus the few operations of its own.
//
// Card byte: suit 0-3 in the high four bits (0 and 2 red, 1 and 3 black, 2 hearts), face value 1 (ace)
// to 13 in the low four bits; jokers 0x4E (small) and 0x4F (big); 0 is an emptied slot or a face-down
// card. Several decks are in play, so every card can occur more than once.
//
// The cards come from server messages, so nothing here trusts them: a byte that is no card of the deck
// counts as an empty slot (logic value 0, logic colour -1, never part of a pair, tractor or throw), a trump
// colour outside 0-3 counts as "no trump colour yet", and a count beyond the game's longest list leaves the
// list as it is. Nothing is allocated.
#include <cstdint>

namespace tractor {

// Logic colour shared by every trump.
inline constexpr int kTrumpLogicColor = 5;
// Trump colour argument before the hand's trump colour is known.
inline constexpr int kNoTrumpColor = -1;
// Longest card list any tractor game passes (a three-deck hand plus its bottom).
inline constexpr std::uint8_t kMaxTractorListCount = 58;

// Card types of GetCardType in the two-deck games.
enum TractorCardType : int {
    TRACTOR_TYPE_ERROR = 0,
    TRACTOR_TYPE_SINGLE = 1,
    TRACTOR_TYPE_DOUBLE = 2,
    TRACTOR_TYPE_TRACTOR = 3,
    TRACTOR_TYPE_THROW = 4,
};

// The two card-value rules.
enum class ValueRule : std::uint8_t {
    TensTrump, // tens and jokers are permanent trumps; the trump suit's ten ranks above the other tens
    HeartFive, // heart five above the jokers; twos permanent trumps; trump-colour threes trumps once known
};

// When a tractor may run over the rank five without holding it (the heart five being a trump, a run of
// hearts goes from six to four directly).
enum class FiveGap : std::uint8_t {
    Never,
    PlainCardsHearts,   // every card of value 14 or below is a heart
    HeartsOrHeartTrump, // the set's logic colour is hearts, or the trump colour is hearts
    LastCardHeart,      // the last card of the set is a heart
};

struct TractorRules {
    ValueRule valueRule;
    std::uint8_t maxListCount;     // longest list the sorts accept
    std::uint8_t sameSuitPairFace; // face value whose pairs (and triples) must be of one suit
    bool highRunAllowed;           // trumps above the ace (value 15 and up) may join a tractor
    bool sideTwosOneSuit;          // the side twos (value 15) of a tractor come from one suit
    FiveGap fiveGap;
    // SortCardListByColorWithPlus leaves the list as it is while no trump colour is set, instead of
    // putting the permanent trumps first and the suits behind them.
    bool withPlusNeedsTrumpColor = false;
};

// The settings-driven operations behind every game's rule class.
namespace rules {
bool IsValidCard(std::uint8_t card);
int NormalTrumpColor(int trumpColor);
std::uint8_t GetCardLogicValue(const TractorRules& r, std::uint8_t card, int trumpColor);
int GetCardLogicColor(const TractorRules& r, std::uint8_t card, int trumpColor);
void SortCardListDescend(const TractorRules& r, std::uint8_t cards[], std::uint8_t count, int trumpColor);
void SortCardListByColor(const TractorRules& r, std::uint8_t cards[], std::uint8_t count, int trumpColor);
void SortViceCardList(const TractorRules& r, std::uint8_t cards[], std::uint8_t count, int trumpColor);
void SortCardListByColorNoPlus(const TractorRules& r, std::uint8_t cards[], std::uint8_t count);
void SortCardListByColorWithPlus(const TractorRules& r, std::uint8_t cards[], std::uint8_t count,
                                 int trumpColor);
void RemoveCardList(const std::uint8_t removeCards[], std::uint8_t removeCount, std::uint8_t cards[],
                    std::uint8_t count);
// Exactly `width` cards of one logic value (the same-suit face also of one suit).
bool CheckSameValueGroup(const TractorRules& r, const std::uint8_t cards[], std::uint8_t count,
                         int trumpColor, std::uint8_t width);
// Consecutive logic values of `width` cards each, one logic colour, at least two values.
bool CheckRunOfGroups(const TractorRules& r, const std::uint8_t cards[], std::uint8_t count, int trumpColor,
                      std::uint8_t width, bool highAllowed);
std::uint8_t CalcColorCount(const TractorRules& r, const std::uint8_t cards[], std::uint8_t count,
                            int logicColor, int trumpColor);
bool CheckSameColor(const TractorRules& r, const std::uint8_t cards[], std::uint8_t count, int trumpColor);
bool AllValidCards(const std::uint8_t cards[], std::uint8_t count);
int GetCardType(const TractorRules& r, const std::uint8_t cards[], std::uint8_t count, int trumpColor);
} // namespace rules

// Every operation is a pure function of its arguments; the class has no fields, so the card rows may call
// the value and colour rules without an instance.
template <TractorRules R> class TractorGameLogic {
    static_assert(R.maxListCount > 0 && R.maxListCount <= kMaxTractorListCount,
                  "the sorts work in buffers of kMaxTractorListCount cards");

public:
    static constexpr const TractorRules& Rules() { return kRules; }

    static std::uint8_t GetCardLogicValue(std::uint8_t card, int trumpColor) {
        return rules::GetCardLogicValue(kRules, card, trumpColor);
    }
    static int GetCardLogicColor(std::uint8_t card, int trumpColor) {
        return rules::GetCardLogicColor(kRules, card, trumpColor);
    }
    static void SortCardListDescend(std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        rules::SortCardListDescend(kRules, cards, count, trumpColor);
    }
    static void SortCardListByColor(std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        rules::SortCardListByColor(kRules, cards, count, trumpColor);
    }
    static void SortViceCardList(std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        rules::SortViceCardList(kRules, cards, count, trumpColor);
    }
    static void SortCardListByColorNoPlus(std::uint8_t cards[], std::uint8_t count) {
        rules::SortCardListByColorNoPlus(kRules, cards, count);
    }
    static void SortCardListByColorWithPlus(std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        rules::SortCardListByColorWithPlus(kRules, cards, count, trumpColor);
    }
    static void RemoveCardList(const std::uint8_t removeCards[], std::uint8_t removeCount,
                               std::uint8_t cards[], std::uint8_t count) {
        rules::RemoveCardList(removeCards, removeCount, cards, count);
    }
    static bool CheckCardTypeDouble(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        return rules::CheckSameValueGroup(kRules, cards, count, trumpColor, 2);
    }
    static bool CheckCardTypeTractor(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        return rules::CheckRunOfGroups(kRules, cards, count, trumpColor, 2, kRules.highRunAllowed);
    }
    static std::uint8_t CalcColorCount(const std::uint8_t cards[], std::uint8_t count, int logicColor,
                                       int trumpColor) {
        return rules::CalcColorCount(kRules, cards, count, logicColor, trumpColor);
    }
    static bool CheckSameColor(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        return rules::CheckSameColor(kRules, cards, count, trumpColor);
    }
    static int GetCardType(const std::uint8_t cards[], std::uint8_t count, int trumpColor) {
        return rules::GetCardType(kRules, cards, count, trumpColor);
    }

private:
    static constexpr TractorRules kRules = R;
};

} // namespace tractor
