#pragma once
// Card rules of the RazevUrud shedding game: two decks (108 cards, 27 in a hand), singles, pairs,
// triples, links of them, bombs ranked by level, joker bombs and linked bombs with jokers as wild
// cards. The scene uses them for its out button, its hand sorts, the hint list and the slide selection;
// the server decides every outcome.
//
// 0x5E is a second small joker byte: it counts as a small joker everywhere here.
#include "games/shedding/common/shedding_cards.h"

#include <cstdint>

namespace CSSK {

struct Rules {
    static constexpr int kMaxCount = 27;
    static constexpr int kMaxGroup = 8;
    static constexpr bool kBigJokersFirst = false;
    static std::uint8_t LogicValue(std::uint8_t card);
};

using tagCardDistribution = shedding::ShedCardLogic<Rules>::Distribution;
using tagSearchCard = shedding::ShedCardLogic<Rules>::SearchResult;
static_assert(sizeof(tagCardDistribution) == 8 + 2 + 8 * 27 + 27 + 27);
static_assert(sizeof(tagSearchCard) == 1 + 300 + 300 * 27);

inline constexpr std::uint8_t MAX_COUNT = 27;

// Play types; 7 is never produced.
inline constexpr std::uint8_t CT_ERROR = 0;
inline constexpr std::uint8_t CT_SINGLE = 1;
inline constexpr std::uint8_t CT_DOUBLE = 2;
inline constexpr std::uint8_t CT_THREE = 3;
inline constexpr std::uint8_t CT_SINGLE_LINK = 4;
inline constexpr std::uint8_t CT_DOUBLE_LINK = 5;
inline constexpr std::uint8_t CT_THREE_LINK = 6;
inline constexpr std::uint8_t CT_BOMB = 8;
inline constexpr std::uint8_t CT_THREE_JOKERS = 9;
inline constexpr std::uint8_t CT_JOKER_BOMB = 10;
inline constexpr std::uint8_t CT_BOMB_LINK = 11;

// What GetCardType tells of a bomb; only types 8 to 11 set the level.
struct tagBombElem {
    std::uint8_t cbBlockCount; // cards per value of a linked bomb
    std::uint8_t cbLinkCount;  // linked values of a linked bomb
    std::uint8_t cbBombLevel;
};
static_assert(sizeof(tagBombElem) == 3);

// Cards per face (row f-1 for face f, 1 to 15): colours 0 to 3, colour 4, and the face's total.
struct tagDistributingSK {
    std::uint8_t cbCardCount;
    std::uint8_t cbDistributing[15][6];
};
static_assert(sizeof(tagDistributingSK) == 91);

class SKLogicBase {
public:
    virtual void DistributeCardDataExceptJoker(const std::uint8_t cards[], std::uint8_t count,
                                               tagCardDistribution& out) const;
    virtual void DistributeCardData(const std::uint8_t cards[], std::uint8_t count, tagCardDistribution& out,
                                    bool withJokerLists) const;
    virtual std::uint8_t SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount,
                                       const std::uint8_t table[], std::uint8_t tableCount,
                                       tagSearchCard* result) const = 0;
    virtual bool CompareCard(const std::uint8_t first[], const std::uint8_t next[], std::uint8_t firstCount,
                             std::uint8_t nextCount) const = 0;
    virtual std::uint8_t GetCardType(const std::uint8_t cards[], std::uint8_t count) const = 0;
    virtual void SortCardListDescend(std::uint8_t cards[], std::uint8_t count) const;
    virtual void SortCardListCount(std::uint8_t cards[], std::uint8_t count) const;
    virtual std::uint8_t GetCardLogicValue(std::uint8_t card) const;

    // Linked bombs of real cards only: the wrap form (A-2-3, 2-3-4 ...) or the normal form up to the ace.
    bool IsBombSameLinkNoJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t& size,
                               std::uint8_t& length) const;
    bool IsBombSameLinkWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t jokers,
                                 std::uint8_t& size, std::uint8_t& length) const;
    // counts[v] for v below end, walked from start with size cards per value, jokers filling the gaps.
    bool IsBombSameLinkWithJokerFixBless(const std::uint8_t counts[], std::uint8_t end, std::uint8_t start,
                                         std::uint8_t size, std::uint8_t jokers, std::uint8_t& length,
                                         bool wrap) const;
    bool RemoveCardList(const std::uint8_t removed[], std::uint8_t removedCount, std::uint8_t hand[],
                        std::uint8_t handCount) const;
    std::uint8_t GetCardLogicValueExceptJoker(const std::uint8_t cards[], std::uint8_t count) const;

protected:
    SKLogicBase() = default;
    ~SKLogicBase() = default;
    SKLogicBase(const SKLogicBase&) = default;
    SKLogicBase& operator=(const SKLogicBase&) = default;

    bool IsValidList(const std::uint8_t cards[], int count) const;
    bool IsJokerValue(std::uint8_t card) const { return GetCardLogicValue(card) >= shedding::kValueJoker; }
};

class GameLogic final : public SKLogicBase {
public:
    void DistributeCardDataExceptJoker(const std::uint8_t cards[], std::uint8_t count,
                                       tagCardDistribution& out) const override;
    void DistributeCardData(const std::uint8_t cards[], std::uint8_t count, tagCardDistribution& out,
                            bool withJokerLists) const override;
    std::uint8_t SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount, const std::uint8_t table[],
                               std::uint8_t tableCount, tagSearchCard* result) const override;
    bool CompareCard(const std::uint8_t first[], const std::uint8_t next[], std::uint8_t firstCount,
                     std::uint8_t nextCount) const override;
    std::uint8_t GetCardType(const std::uint8_t cards[], std::uint8_t count) const override;
    void SortCardListCount(std::uint8_t cards[], std::uint8_t count) const override;
    std::uint8_t GetCardLogicValue(std::uint8_t card) const override;

    std::uint8_t GetCardType(const std::uint8_t cards[], std::uint8_t count, tagBombElem& bomb) const;

    bool IsStructureLink(const std::uint8_t cards[], std::uint8_t count, std::uint8_t step) const;
    bool IsStructureLinkWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t step,
                                  std::uint8_t jokers) const;
    bool IsStructureLinkForComp(const std::uint8_t cards[], std::uint8_t count, std::uint8_t step) const;
    std::uint8_t CalcMaxForStructureLinkCard(const std::uint8_t cards[], std::uint8_t count,
                                             std::uint8_t step) const;
    std::uint8_t CalcMaxForBombLinkCard(const std::uint8_t cards[], std::uint8_t count) const;
    std::uint8_t GetMaxCard(const std::uint8_t cards[], std::uint8_t count, bool wrap) const;
    std::uint8_t GetValidCount(const std::uint8_t cards[], std::uint8_t count, std::uint8_t level) const;

    // Play search (hint list and slide selection).
    void AnalysebDistributing(const std::uint8_t cards[], std::uint8_t count, tagDistributingSK& out) const;
    std::uint8_t SearchSameCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                std::uint8_t size, tagSearchCard* result, bool split,
                                bool jokersAsCards) const;
    std::uint8_t SearchSameCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t, std::uint8_t,
                                  tagSearchCard* result) const;
    std::uint8_t SearchLinkCardNoJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t top,
                                       std::uint8_t step, std::uint8_t length, tagSearchCard* result) const;
    std::uint8_t SearchBombCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                std::uint8_t type, std::uint8_t level, tagSearchCard* result) const;
    std::uint8_t SearchBombLinkCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                    std::uint8_t type, std::uint8_t level, std::uint8_t validCount,
                                    tagSearchCard* result) const;
    bool CompareOutCardWithBomb(std::uint8_t value, std::uint8_t level, std::uint8_t type,
                                std::uint8_t tableValue, std::uint8_t tableLevel,
                                std::uint8_t tableType) const;
    bool CompareOutCardWithBombLink(std::uint8_t top, std::uint8_t level, std::uint8_t validCount,
                                    std::uint8_t tableValue, std::uint8_t tableLevel, std::uint8_t tableType,
                                    std::uint8_t tableValidCount) const;

    // The one play that slid-over cards become; outCount 0 when none.
    void SmartFetchCards(const std::uint8_t selected[], std::uint8_t count, const std::uint8_t table[],
                         std::uint8_t tableCount, std::uint8_t tableType, std::uint8_t out[],
                         std::uint8_t& outCount) const;
    // The longest link of step cards per value (length 0: any length from the minimum); returns its
    // cards, outLength its number of values.
    std::uint8_t SmartFetchLinkCardsNoJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t top,
                                            std::uint8_t length, std::uint8_t step, std::uint8_t out[],
                                            std::uint8_t& outLength) const;
    std::uint8_t SmartFetchLinkCardsWithJoker(const std::uint8_t cards[], std::uint8_t count,
                                              std::uint8_t top, std::uint8_t length, std::uint8_t step,
                                              std::uint8_t out[], std::uint8_t& outLength) const;
    bool SmartFetchBombCardsNoJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                    std::uint8_t tableCount, std::uint8_t out[],
                                    std::uint8_t& outCount) const;
    bool SmartFetchBombCardsWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                      std::uint8_t tableCount, std::uint8_t out[],
                                      std::uint8_t& outCount) const;
    std::uint8_t CalcMaxValueForLink(const std::uint8_t cards[], std::uint8_t count, std::uint8_t step) const;
    // One link candidate of length values from first; returns the values it covers (length when whole).
    std::uint8_t SearchLinkCardFrom3(const std::uint8_t valueCounts[], const std::uint8_t cards[],
                                     std::uint8_t count, std::uint8_t jokersAllowed, std::uint8_t& jokersUsed,
                                     std::uint8_t first, std::uint8_t length, std::uint8_t step,
                                     std::uint8_t smallJokers, std::uint8_t bigJokers,
                                     std::uint8_t out[]) const;

private:
    bool SortedCopy(const std::uint8_t cards[], int count, std::uint8_t out[MAX_COUNT]) const;
    std::uint8_t TypeOfSorted(const std::uint8_t sorted[], int count, tagBombElem& bomb) const;
    void AppendLinks(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t top, int step,
                     int length) const;
    void AppendBombs(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t value,
                     std::uint8_t type, std::uint8_t level) const;
    void AppendBombLinks(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t value,
                         std::uint8_t type, std::uint8_t level, std::uint8_t validCount) const;
};

} // namespace CSSK
