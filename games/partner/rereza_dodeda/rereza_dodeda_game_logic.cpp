/*
 * Compares the structure of two plays and orders score cards for display. Both comparisons treat
 * this analysis as the lead and the other as the answer, so swapping them can change the result.
 * IsEuqal narrows the common comparison by looking at distinct face values, while IsEuqal2 starts
 * from card counts and adds one special answer.
 */
#include "games/partner/rereza_dodeda/rereza_dodeda_game_logic.h"

#include <algorithm>
#include <vector>

namespace {

uint8_t FaceValue(uint8_t card) { return CRereZa_DodeDaGameLogic::GetCardValue(card); }

// Distinct face values of the pairs, threes and continues, from low to high.
std::vector<uint8_t> GroupedValues(const AnalyseType2& a) {
    std::vector<uint8_t> values;
    // The loop relies on the list indices running from pairs to continues; singles stay out.
    for (int l = AnalyseType2::kPairList; l <= AnalyseType2::kContinueList; ++l) {
        for (const auto& g : a.List(l)) {
            for (uint8_t c : g.Cards())
                values.push_back(FaceValue(c));
        }
    }
    std::sort(values.begin(), values.end());
    // unique drops only neighbouring duplicates, so the sort must come first: 8,7,8,7,8 becomes
    // 7,8.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

bool Consecutive(const std::vector<uint8_t>& values) {
    for (size_t i = 1; i < values.size(); ++i) {
        // The sum is computed as int, so 255 + 1 does not wrap to 0. Empty and one-value lists
        // count as consecutive.
        if (values[i] != values[i - 1] + 1) return false;
    }
    return true;
}

uint8_t FirstCard(const AnalyseType2& a, int list) {
    return a.List(list).empty() ? 0 : a.List(list).front().First();
}

} // namespace

bool AnalyseType2::IsEuqal(const AnalyseType2& other) const {
    if (!GroupAnalysis::IsEuqal(other)) return false;
    const bool pairsAndThrees = !List(kPairList).empty() && !List(kThreeList).empty();
    const bool sameCounts = List(kSingleList).size() == other.List(kSingleList).size() &&
                            List(kPairList).size() == other.List(kPairList).size() &&
                            List(kThreeList).size() == other.List(kThreeList).size();
    if (!pairsAndThrees || !sameCounts) return true;
    const std::vector<uint8_t> mine = GroupedValues(*this), theirs = GroupedValues(other);
    if (mine.size() != theirs.size()) return false;
    // Face values 7,8 need a consecutive answer, so 5,9 fails; a lead of 7,9 accepts any two
    // values.
    return !Consecutive(mine) || Consecutive(theirs);
}

bool AnalyseType2::IsEuqal2(const AnalyseType2& other) const {
    if (CardsIn(kSingleList) == other.CardsIn(kSingleList) &&
        CardsIn(kPairList) == other.CardsIn(kPairList) && CardsIn(kThreeList) == other.CardsIn(kThreeList) &&
        CardsIn(kContinueList) == other.CardsIn(kContinueList))
        return true;
    if (TotalCards() != other.TotalCards()) return false;
    const bool continueAndSingles =
        !List(kContinueList).empty() && List(kPairList).empty() && List(kThreeList).empty();
    if (!continueAndSingles || other.List(kThreeList).empty() || other.List(kPairList).empty()) return false;
    // Both lists are known to be non-empty here, so the 0 fallback of FirstCard is not used.
    // Signed ints allow the pair to lie above the three.
    const int three = FaceValue(FirstCard(other, kThreeList)), pair = FaceValue(FirstCard(other, kPairList));
    return three - pair == 1 || pair - three == 1;
}

void CRereZa_DodeDaGameLogic::SortCardList(uint8_t* cards, uint8_t count) const {
    // A ten sorts under key 15 rather than its own value, which puts it ahead of the kings.
    SortByKeyDescending(cards, count,
                        [](uint8_t c) { return (c & 0x0F) == 10 ? uint8_t(15) : GetCardValue(c); });
}
