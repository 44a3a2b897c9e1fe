#pragma once
// Reference for measuring the logic's own arrangement search: every way to split thirteen cards into a
// back and a middle of five and a front of three (72,072 splits), each 5- and 3-card subset classified
// once into a key whose order is the cross-dun comparison of the rule logic for disjoint hands.
#include "games/shisanshui/shisanshui_game_logic.h"

#include <cstdint>

namespace sss_bench {

struct SplitResult {
    int water = -1; // highest water of a split in order; -1 when no split is in order
    std::uint8_t front[3] = {}, middle[5] = {}, back[5] = {};
};

class ExhaustiveSearch {
public:
    ExhaustiveSearch();
    // cards: thirteen cards of the deck, any order.
    SplitResult best(const std::uint8_t cards[13]);
    // The key of a 3- or 5-card hand; exposed to check it against CompareCard.
    std::uint64_t key(const std::uint8_t* cards, int n) const;
    const ShisanShuiGameLogic& logic() const { return logic_; }

private:
    ShisanShuiGameLogic logic_;
    std::uint16_t mask5_[1287];
    std::uint16_t mask3_[286];
    std::int16_t index_[8192]; // subset mask -> its number among the 5- or 3-subsets
    std::uint8_t combo5of8_[56][5];
    std::uint64_t key5_[1287], key3_[286];
    std::uint8_t waterMid_[1287], waterBack_[1287], waterFront_[286];
};

} // namespace sss_bench
