#pragma once
// Card rules of the PingYang shedding game: four decks, 54 cards in a hand, both jokers of one value and
// wild in pairs, triples and bombs, every bomb one type ranked by size and then value, and "fei" plays
// (bombs of ten or more cards) that may be laid out of turn. The scene uses them for its out and fei
// buttons and its two hint lists; the server decides every outcome.
#include "games/shedding/common/shedding_cards.h"

#include <cstdint>

namespace PYSFT {

struct Rules {
    static constexpr int kMaxCount = 54;
    static constexpr int kMaxGroup = 16;
    static constexpr bool kBigJokersFirst = true;
    static std::uint8_t LogicValue(std::uint8_t card);
};

using Base = shedding::ShedCardLogic<Rules>;
using tagCardDistribution_PYSFT = Base::Distribution;
using tagSearchCard_PYSFT = Base::SearchResult;
static_assert(sizeof(tagCardDistribution_PYSFT) == 16 + 2 + 16 * 54 + 54 + 54);
static_assert(sizeof(tagSearchCard_PYSFT) == 1 + 300 + 300 * 54);

inline constexpr std::uint8_t MAX_COUNT = 54;

// Play types; 4 to 8 are never produced.
inline constexpr std::uint8_t CT_ERROR = 0;
inline constexpr std::uint8_t CT_SINGLE = 1;
inline constexpr std::uint8_t CT_DOUBLE = 2;
inline constexpr std::uint8_t CT_THREE = 3;
inline constexpr std::uint8_t CT_BOMB = 9;

// The smallest fei play.
inline constexpr std::uint8_t FEI_MIN_COUNT = 10;

class PYSFTGameLogic : public Base {
public:
    std::uint8_t GetCardType(const std::uint8_t cards[], std::uint8_t count) const;
    // True when next may be laid on table in turn.
    bool CompareCard(const std::uint8_t table[], const std::uint8_t next[], std::uint8_t tableCount,
                     std::uint8_t nextCount) const;
    // True when the fei play next beats table: more cards, then the value; types play no part.
    bool CompareCardFei(const std::uint8_t table[], const std::uint8_t next[], std::uint8_t tableCount,
                        std::uint8_t nextCount) const;

    std::uint8_t SearchSameCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                std::uint8_t size, tagSearchCard_PYSFT* result, bool allowSplit) const;
    std::uint8_t SearchSameCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t, std::uint8_t,
                                  tagSearchCard_PYSFT* result) const;
    std::uint8_t SearchSameCardWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                         std::uint8_t size, tagSearchCard_PYSFT* result) const;
    std::uint8_t SearchBombCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                  std::uint8_t, std::uint8_t minimum, tagSearchCard_PYSFT* result) const;
    std::uint8_t SearchBombCardExWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                           std::uint8_t, std::uint8_t minimum,
                                           tagSearchCard_PYSFT* result) const;
    // The hint list for a play in turn (no table: leading).
    std::uint8_t SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount, const std::uint8_t table[],
                               std::uint8_t tableCount, tagSearchCard_PYSFT* result) const;
    // The fei plays of the hand that beat the table's fei play (none: every fei play).
    std::uint8_t SearchFeiCard(const std::uint8_t hand[], std::uint8_t handCount, const std::uint8_t table[],
                               std::uint8_t tableCount, tagSearchCard_PYSFT* result) const;

private:
    std::uint8_t TypeOfSorted(const std::uint8_t sorted[], int count) const;
    static void AppendEveryGroup(tagSearchCard_PYSFT& r, const tagCardDistribution_PYSFT& d);
    static void AppendGroupsWithJokers(tagSearchCard_PYSFT& r, const tagCardDistribution_PYSFT& d,
                                       std::uint8_t value, int minimum);
    static void AppendSameWithJoker(tagSearchCard_PYSFT& r, const tagCardDistribution_PYSFT& d,
                                    std::uint8_t value, int size);
};

} // namespace PYSFT
