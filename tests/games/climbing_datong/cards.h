#pragma once
// Card lists written as text for the DaTong rule tests: "K K 7 5 5", "Ta Jb", "BJ SJ SJ".
// A token is a value (3-9, T, J, Q, K, A, 2) with an optional colour letter a-d (colour 0-3); without
// one, each repeat of a value takes the next colour, starting at 0 and wrapping after four (the second
// deck). SJ and BJ are the jokers.
#include "games/climbing/datong/datong_game_logic.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace datongtest {

using Cards = std::vector<unsigned char>;
using L = CDaTongGameLogic;

inline Cards Parse(const std::string& text) {
    static const std::string kValues = "A23456789TJQK";
    Cards cards;
    int nextColour[13] = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "SJ" || token == "BJ") {
            cards.push_back(token == "SJ" ? 0x4E : 0x4F);
            continue;
        }
        const size_t value = kValues.find(token[0]);
        if (value == std::string::npos || token.size() > 2) throw std::invalid_argument("bad card " + token);
        const int colour = token.size() == 2 ? token[1] - 'a' : nextColour[value]++ % 4;
        if (colour < 0 || colour > 3) throw std::invalid_argument("bad colour " + token);
        cards.push_back(static_cast<unsigned char>(colour * 16 + value + 1));
    }
    return cards;
}

inline Cards Sorted(Cards cards) {
    L logic;
    logic.SortCardListDescend(cards.data(), static_cast<unsigned char>(cards.size()));
    return cards;
}

// Sorted descending, from text.
inline Cards Hand(const std::string& text) { return Sorted(Parse(text)); }

inline std::string Text(const unsigned char* cards, size_t count) {
    static const std::string kValues = "A23456789TJQK";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        const unsigned char c = cards[i];
        if (c == 0x4E) {
            out += "SJ";
        } else if (c == 0x4F) {
            out += "BJ";
        } else if (L::IsValidCard(c)) {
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

// Values only ("3 3 4 4"), for lists whose colours do not matter.
inline std::string Values(const Cards& cards) {
    static const std::string kValues = "A23456789TJQK";
    std::string out;
    for (unsigned char c : cards) {
        if (!out.empty()) out += ' ';
        if (c == 0x4E)
            out += "SJ";
        else if (c == 0x4F)
            out += "BJ";
        else if (L::IsValidCard(c))
            out += kValues[(c & 0x0F) - 1];
        else
            out += '#';
    }
    return out;
}

inline std::vector<Cards> Results(const tagSearchOutCardDaTong& out, int count) {
    std::vector<Cards> list;
    for (int i = 0; i < count; ++i)
        list.emplace_back(out.cbResultCard[i], out.cbResultCard[i] + out.cbCardCount[i]);
    return list;
}

inline std::vector<std::string> ResultValues(const tagSearchOutCardDaTong& out, int count) {
    std::vector<std::string> list;
    for (const Cards& c : Results(out, count))
        list.push_back(Values(c));
    return list;
}

// Whether part is a sub-multiset of whole.
inline bool Contains(Cards whole, Cards part) {
    std::sort(whole.begin(), whole.end());
    std::sort(part.begin(), part.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

inline unsigned char N(const Cards& c) { return static_cast<unsigned char>(c.size()); }

} // namespace datongtest
