#pragma once
// The three NiuNiu rule classes as test parameters, each with the column it reads in a table of cases.
#include "games/niuniu/nn_game_logic.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace nn_test {

using Hand = std::array<std::uint8_t, 5>;

enum Column { kSix = 0, kFour = 1, kFive = 2 };

// The multipliers are written out again here so that a slip in the rules' own table shows.
template <class Logic> struct VariantOf;
template <> struct VariantOf<NNCGameLogic> {
    static constexpr Column column = kSix;
    static constexpr bool fourOfAKind = false;
    static constexpr std::uint8_t times[13] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 0};
};
template <> struct VariantOf<SRNNCGameLogic> {
    static constexpr Column column = kFour;
    static constexpr bool fourOfAKind = true;
    static constexpr std::uint8_t times[13] = {1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7};
};
template <> struct VariantOf<WRNNCGameLogic> {
    static constexpr Column column = kFive;
    static constexpr bool fourOfAKind = false;
    static constexpr std::uint8_t times[13] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 0};
};

using AllLogics = ::testing::Types<NNCGameLogic, SRNNCGameLogic, WRNNCGameLogic>;
using CompareLogics = ::testing::Types<NNCGameLogic, WRNNCGameLogic>;

inline std::string Show(const std::uint8_t* cards, int n) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += digits[cards[i] >> 4];
        out += digits[cards[i] & 0x0F];
    }
    return out;
}
inline std::string Show(const Hand& hand) { return Show(hand.data(), 5); }

} // namespace nn_test
