#pragma once
// Card lists written as text for the climbing-game tests: "K K 7 5 5", "Ta Jb", "BJ SJ", "6*8".
// A token is a value (3-9, T, J, Q, K, A, 2) with an optional colour letter a-d (colour 0-3); without one,
// each repeat of a value in the list takes the next colour, round the four. "n*V" is n cards of value V.
// SJ and BJ are the jokers; "#XX" is a raw byte in hex.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace climbtest {

using Cards = std::vector<uint8_t>;

inline Cards Parse(const std::string& text) {
    static const std::string kValues = "A23456789TJQK";
    Cards cards;
    int nextColour[14] = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        int repeat = 1;
        const size_t star = token.find('*');
        if (star != std::string::npos) {
            repeat = std::atoi(token.substr(0, star).c_str());
            token = token.substr(star + 1);
        }
        for (int r = 0; r < repeat; ++r) {
            if (token == "SJ") {
                cards.push_back(0x4E);
            } else if (token == "BJ") {
                cards.push_back(0x4F);
            } else if (token[0] == '#') {
                cards.push_back(static_cast<uint8_t>(std::strtol(token.c_str() + 1, nullptr, 16)));
            } else {
                const size_t value = kValues.find(token[0]);
                if (value == std::string::npos || token.size() > 2)
                    throw std::invalid_argument("bad card " + token);
                const int colour = token.size() == 2 ? token[1] - 'a' : nextColour[value]++ % 4;
                if (colour < 0 || colour > 3) throw std::invalid_argument("bad colour " + token);
                cards.push_back(static_cast<uint8_t>(colour * 16 + value + 1));
            }
        }
    }
    return cards;
}

inline std::string Text(const uint8_t* cards, size_t count) {
    static const std::string kValues = "A23456789TJQK";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        const uint8_t c = cards[i];
        if (c == 0x4E) {
            out += "SJ";
        } else if (c == 0x4F) {
            out += "BJ";
        } else if ((c >> 4) <= 3 && (c & 0x0F) >= 1 && (c & 0x0F) <= 13) {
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

// The face letters only ("K K 7"), for comparing plays where colours do not matter.
inline std::string Faces(const uint8_t* cards, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        const std::string one = Text(cards + i, 1);
        out += one == "SJ" || one == "BJ" || one[0] == '#' ? one : one.substr(0, 1);
    }
    return out;
}

inline std::string Faces(const Cards& cards) { return Faces(cards.data(), cards.size()); }

inline uint8_t N(const Cards& cards) { return static_cast<uint8_t>(cards.size()); }

// Whether part is a sub-multiset of whole.
inline bool Contains(Cards whole, Cards part) {
    std::sort(whole.begin(), whole.end());
    std::sort(part.begin(), part.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

inline bool SameMultiset(Cards a, Cards b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// decks full decks of 54 cards.
inline Cards Decks(int decks) {
    Cards cards;
    for (int d = 0; d < decks; ++d) {
        for (int colour = 0; colour < 4; ++colour) {
            for (int face = 1; face <= 13; ++face)
                cards.push_back(static_cast<uint8_t>(colour * 16 + face));
        }
        cards.push_back(0x4E);
        cards.push_back(0x4F);
    }
    return cards;
}

} // namespace climbtest
