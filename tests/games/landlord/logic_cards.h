#pragma once
// Card lists written as text for the landlord tests: "K K 7 5 5", "Ta Jb", "BJ SJ".
// A token is a value (3-9, T, J, Q, K, A, 2) with an optional colour letter a-d (colour 0-3); without
// one, each repeat of a value in the list takes the next colour, starting at 0. SJ and BJ are the jokers.
#include "games/landlord/land_game_logic.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace landtest {

using Cards = std::vector<uint8_t>;

inline Cards Parse(const std::string& text) {
    static const std::string kValues = "A23456789TJQK";
    Cards cards;
    int nextColour[14] = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "SJ") {
            cards.push_back(CLandGameLogic::kSmallJoker);
            continue;
        }
        if (token == "BJ") {
            cards.push_back(CLandGameLogic::kBigJoker);
            continue;
        }
        const size_t value = kValues.find(token[0]);
        if (value == std::string::npos || token.size() > 2) throw std::invalid_argument("bad card " + token);
        int colour = token.size() == 2 ? token[1] - 'a' : nextColour[value]++;
        if (colour < 0 || colour > 3) throw std::invalid_argument("bad colour " + token);
        cards.push_back(static_cast<uint8_t>(colour * 16 + value + 1));
    }
    return cards;
}

inline Cards SortedDesc(Cards cards) {
    CLandGameLogic logic;
    logic.SortCardList(cards.data(), static_cast<uint8_t>(cards.size()), CLandGameLogic::kSortValueDesc);
    return cards;
}

// Sorted descending, from text.
inline Cards Hand(const std::string& text) { return SortedDesc(Parse(text)); }

inline std::string Text(const uint8_t* cards, size_t count) {
    static const std::string kValues = "A23456789TJQK";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        const uint8_t c = cards[i];
        if (c == CLandGameLogic::kSmallJoker) {
            out += "SJ";
        } else if (c == CLandGameLogic::kBigJoker) {
            out += "BJ";
        } else if (CLandGameLogic::IsValidCard(c)) {
            out += kValues[(c & 0x0F) - 1];
            out += static_cast<char>('a' + (c >> 4));
        } else {
            char buf[8];
            std::snprintf(buf, sizeof(buf), "#%02X", c);
            out += buf;
        }
    }
    return out;
}

inline std::string Text(const Cards& cards) { return Text(cards.data(), cards.size()); }

// The candidates of a search result, each as it was listed.
inline std::vector<Cards> Candidates(const tagSearchCardResult& result) {
    std::vector<Cards> list;
    for (int i = 0; i < result.searchCount; ++i) {
        list.emplace_back(result.resultCards[i], result.resultCards[i] + result.cardCount[i]);
    }
    return list;
}

// Whether part is a sub-multiset of whole.
inline bool Contains(Cards whole, Cards part) {
    std::sort(whole.begin(), whole.end());
    std::sort(part.begin(), part.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

} // namespace landtest
