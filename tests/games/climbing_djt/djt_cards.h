#pragma once
// Card lists written as text for the DJT tests: "K K 7 5 5", "Ta Jb", "SJ BJ".
// A token is a value (3-9, T, J, Q, K, A, 2) with an optional colour letter a-d; without one, each
// repeat of a value takes the next colour, wrapping after d (several decks). SJ and BJ are the jokers,
// "X" a wild joker written as the small one.
#include "games/climbing/zivized_djt/djt_game_logic.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace djttest {

using Cards = std::vector<uint8_t>;

inline Cards Parse(const std::string& text) {
    static const std::string kValues = "A23456789TJQK";
    Cards cards;
    int nextColour[14] = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "SJ" || token == "X") {
            cards.push_back(CDJTGameLogic::kSmallJoker);
            continue;
        }
        if (token == "BJ") {
            cards.push_back(CDJTGameLogic::kBigJoker);
            continue;
        }
        const size_t value = kValues.find(token[0]);
        if (value == std::string::npos || token.size() > 2) throw std::invalid_argument("bad card " + token);
        const int colour = token.size() == 2 ? token[1] - 'a' : nextColour[value]++ % 4;
        if (colour < 0 || colour > 3) throw std::invalid_argument("bad colour " + token);
        cards.push_back(static_cast<uint8_t>(colour * 16 + value + 1));
    }
    return cards;
}

inline Cards Sorted(const CDJTGameLogic& logic, Cards cards) {
    logic.SortCardListDescend(cards.data(), static_cast<uint8_t>(cards.size()));
    return cards;
}

inline std::string Text(const uint8_t* cards, size_t count) {
    static const std::string kValues = "A23456789TJQK";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        const uint8_t c = cards[i];
        if (c == CDJTGameLogic::kSmallJoker) {
            out += "SJ";
        } else if (c == CDJTGameLogic::kBigJoker) {
            out += "BJ";
        } else if ((c & 0x0F) >= 1 && (c & 0x0F) <= 13 && (c >> 4) <= 3) {
            out += kValues[(c & 0x0F) - 1];
        } else {
            out += "#" + std::to_string(c);
        }
    }
    return out;
}

inline std::string Text(const Cards& cards) { return Text(cards.data(), cards.size()); }

inline uint8_t N(const Cards& cards) { return static_cast<uint8_t>(cards.size()); }

// Whether part is a sub-multiset of whole.
inline bool Contains(Cards whole, Cards part) {
    std::sort(whole.begin(), whole.end());
    std::sort(part.begin(), part.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

} // namespace djttest
