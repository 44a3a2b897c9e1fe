#pragma once
// Flower-card notation for the tests: C(3, 4, 2) is the card of face 3-4 in frame 2 (id 88).
#include "games/wildcard/reredo_wh/reredo_wh_game_logic.h"
#include "games/wildcard/zivized_wh/zivized_wh_game_logic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace wahua_test {

using Cards = std::vector<std::uint8_t>;

inline constexpr std::uint8_t C(int low, int high, int frame) {
    return static_cast<std::uint8_t>(frame * 36 + 6 * (low - 1) + (high - 1) + 1);
}
inline constexpr std::uint8_t Face(int low, int high) {
    return static_cast<std::uint8_t>(6 * (low - 1) + (high - 1));
}

// Both games' classes behave alike; every flower-card test runs on each of them.
using WahuaLogics = ::testing::Types<wildcard::CZivizedWHGameLogic, wildcard::CReredoWHGameLogic>;

template <class Logic> typename Logic::ZuheType Zuhe(std::uint8_t logicValue, const Cards& cards) {
    typename Logic::ZuheType z{};
    z.nLogicValue = logicValue;
    for (std::size_t i = 0; i < cards.size() && i < 4; ++i)
        z.cbCardData[i] = cards[i];
    z.nCardCount = static_cast<std::int32_t>(cards.size());
    return z;
}

} // namespace wahua_test
