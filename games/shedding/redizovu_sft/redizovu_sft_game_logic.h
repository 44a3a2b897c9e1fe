#pragma once
// Card rules of the RediZovu shedding game: four decks (216 cards, 54 in a hand), plays that beat the
// table or a pass, bombs of 4 to 16 equal cards measured in lines, and joker bombs that rank between
// them. The scene uses them to enable its out button, sort and label the hand and fill the hint list;
// the server decides every outcome.
#include "games/shedding/common/shedding_cards.h"

#include <cstdint>

namespace DYSFT {

struct Rules {
    static constexpr int kMaxCount = 54;
    static constexpr int kMaxGroup = 16;
    static constexpr bool kBigJokersFirst = true;
    // 0x4A is a card of its own at the jokers' small value; it is no joker in any joker count.
    static std::uint8_t LogicValue(std::uint8_t card);
};

using Base = shedding::ShedCardLogic<Rules>;
using tagCardDistribution = Base::Distribution;
using tagSearchCard = Base::SearchResult;
static_assert(sizeof(tagCardDistribution) == 16 + 2 + 16 * 54 + 54 + 54);
static_assert(sizeof(tagSearchCard) == 1 + 300 + 300 * 54);

inline constexpr std::uint8_t MAX_COUNT = 54;

// Play types; 5 and 6 are never produced.
inline constexpr std::uint8_t CT_ERROR = 0;
inline constexpr std::uint8_t CT_SINGLE = 1;
inline constexpr std::uint8_t CT_DOUBLE = 2;
inline constexpr std::uint8_t CT_THREE = 3;
inline constexpr std::uint8_t CT_BOMB = 4;
inline constexpr std::uint8_t CT_FOUR_SMALL_JOKERS = 7;
inline constexpr std::uint8_t CT_FOUR_BIG_JOKERS = 8;
inline constexpr std::uint8_t CT_JOKER_BOMB = 9;

class GameLogic : public Base {
public:
    std::uint8_t GetCardType(const std::uint8_t cards[], std::uint8_t count) const;
    // Cards for an ordinary bomb, 8 for four small or four big jokers, the joker line otherwise
    // (for a hand that is no bomb, the line of the jokers it holds).
    std::uint8_t GetLineBomb(const std::uint8_t cards[], std::uint8_t count) const;
    std::uint8_t GetKingBombLine(const std::uint8_t cards[], std::uint8_t count) const;
    // True when next may be laid on table.
    bool CompareCard(const std::uint8_t table[], const std::uint8_t next[], std::uint8_t tableCount,
                     std::uint8_t nextCount) const;
    // False when playing count cards starting with card would take part of a group of four or more
    // equal cards, or part of four or more jokers, out of the hand.
    bool SearchSameCardCount(const std::uint8_t hand[], std::uint8_t handCount, std::uint8_t card,
                             std::uint8_t count) const;
    // A play laid on the table that splits a group is allowed only when the hand has no other answer.
    bool CanBreakUp(const std::uint8_t hand[], std::uint8_t handCount, const std::uint8_t table[],
                    std::uint8_t tableCount, const std::uint8_t play[], std::uint8_t playCount) const;
    bool IsHaveKingBomb(const std::uint8_t cards[], std::uint8_t count) const;

    std::uint8_t SearchSameCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                std::uint8_t size, tagSearchCard* result, bool allowSplit,
                                bool withJokers) const;
    std::uint8_t SearchSameCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t, std::uint8_t,
                                  tagSearchCard* result) const;
    std::uint8_t SearchCardWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                     std::uint8_t, tagSearchCard* result) const;
    std::uint8_t SearchBombCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                std::uint8_t, std::uint8_t minimum, tagSearchCard* result) const;
    std::uint8_t SearchKingBombCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                    std::uint8_t tableType, std::uint8_t minimumLine,
                                    tagSearchCard* result) const;
    // The hint list: every play of the hand worth offering against the table play (none: leading).
    std::uint8_t SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount, const std::uint8_t table[],
                               std::uint8_t tableCount, tagSearchCard* result) const;

private:
    std::uint8_t TypeOfSorted(const std::uint8_t sorted[], int count) const;
    void AppendKingBomb(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t tableType,
                        int minimumLine) const;
};

} // namespace DYSFT
