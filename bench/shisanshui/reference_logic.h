#pragma once
// The arrangement search and the rule logic it stands on as they were before each analysis was done once,
// kept in the bench only, as the reference the search's speed is measured against. Same results; the old
// costs: a validity check in every comparison of a sort, each five-card hand sorted four times per dun
// comparison, and the six duns of two arrangements analysed twice when they are weighed.
#include "games/shisanshui/shisanshui_game_logic.h"

#include <cstdint>

namespace sss_reference {

using shisanshui::tagAnalyseData;
using shisanshui::tagAnalyseType;

class ReferenceLogic {
public:
    std::uint8_t m_cbStraightRule = 0;

    static bool IsValidCard(std::uint8_t card);
    std::uint8_t GetCardLogicValue(std::uint8_t card) const;
    void SortCardList(std::uint8_t cards[], std::uint8_t count, std::uint8_t sortType) const;
    bool RemoveCard(const std::uint8_t removeCards[], std::uint8_t removeCount, std::uint8_t cards[],
                    std::uint8_t cardCount) const;
    bool IsSameCardData(const std::uint8_t a[], const std::uint8_t b[], std::uint8_t countA,
                        std::uint8_t countB) const;
    void AnalyseCard(const std::uint8_t cards[], std::uint8_t count, tagAnalyseData& result) const;
    std::uint8_t GetCardType(std::uint8_t cards[], std::uint8_t count, std::uint8_t special[]) const;
    bool CompareCard(const std::uint8_t first[], const std::uint8_t next[], std::uint8_t firstCount,
                     std::uint8_t nextCount, bool bSameDun) const;
    std::uint8_t ThreeDunAllShuiShu(const std::uint8_t front[3], const std::uint8_t middle[5],
                                    const std::uint8_t back[5]) const;
    tagAnalyseType GetType(const std::uint8_t cards[], std::uint8_t count) const;
    void TheBestCard(tagAnalyseType analysis, const std::uint8_t cards[], std::uint8_t count,
                     std::uint8_t front[3], std::uint8_t middle[5], std::uint8_t back[5]) const;
    bool IsBiggerThanFront(std::uint8_t front1[3], std::uint8_t middle1[5], std::uint8_t back1[5],
                           std::uint8_t front2[3], std::uint8_t middle2[5], std::uint8_t back2[5]) const;

private:
    std::uint8_t GetFiveCardType(std::uint8_t cards[5]) const;
};

} // namespace sss_reference
