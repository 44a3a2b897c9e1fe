#pragma once
// Card lists written as text for the LiangBang tests: "K K 7 5 5", "Ta Jb", "SJ BJ". A token is a value
// (3-9, T, J, Q, K, A, 2) with an optional colour letter a-d; without one, each repeat of a value takes the
// next colour, wrapping after d (two decks). SJ and BJ are the jokers.
#include "games/climbing/liangbang/liangbang_game_logic.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lbtest {

using Cards = std::vector<uint8_t>;
using LB = LiangBangGameLogic;

inline Cards Parse(const std::string& text) {
    static const std::string kValues = "A23456789TJQK";
    Cards cards;
    int nextColour[14] = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "SJ") {
            cards.push_back(LB::kSmallJoker);
            continue;
        }
        if (token == "BJ") {
            cards.push_back(LB::kBigJoker);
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

inline Cards Sorted(Cards cards) {
    LB().SortCardListDescend(cards.data(), static_cast<uint8_t>(cards.size()));
    return cards;
}

inline Cards Hand(const std::string& text) { return Sorted(Parse(text)); }

inline std::string Text(const uint8_t* cards, size_t count) {
    static const std::string kValues = "A23456789TJQK";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        const uint8_t c = cards[i];
        if (c == LB::kSmallJoker) {
            out += "SJ";
        } else if (c == LB::kBigJoker) {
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

inline std::vector<std::string> List(const tagSearchCardLIANGBANG& r) {
    std::vector<std::string> out;
    for (int i = 0; i < r.resultCount; ++i)
        out.push_back(Text(r.resultCards[i], r.cardCount[i]));
    return out;
}

inline bool Contains(Cards whole, Cards part) {
    std::sort(whole.begin(), whole.end());
    std::sort(part.begin(), part.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

} // namespace lbtest
