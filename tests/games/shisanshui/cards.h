#pragma once
// Card notation for the thirteen-card tests: "2A" is the ace of colour 2, "0T" the ten of colour 0.
// mixed() deals values over the colours so that no colour holds five cards of a thirteen-card hand.
#include "games/shisanshui/shisanshui_game_logic.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sss_test {

using Cards = std::vector<std::uint8_t>;

// "0", "E" and "F" give the face values 0, 14 and 15 that no card of the deck has.
inline std::uint8_t faceOf(const std::string& v) {
    static const std::string faces = "A23456789TJQKEF";
    if (v == "10") return 10;
    if (v == "0") return 0;
    const auto p = faces.find(v);
    if (v.size() != 1 || p == std::string::npos) throw std::invalid_argument("bad face " + v);
    return static_cast<std::uint8_t>(p + 1);
}

// "0A 1K 3T" -> {0x01, 0x1D, 0x3A}
inline Cards cards(const std::string& text) {
    Cards out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        const int colour = tok[0] - '0';
        out.push_back(static_cast<std::uint8_t>((colour << 4) | faceOf(tok.substr(1))));
    }
    return out;
}

// "A K K Q" -> the values in the order given, each repeat of a value in the next colour, the colours
// turning so that no colour gets more than four cards of thirteen.
inline Cards mixed(const std::string& text) {
    Cards out;
    std::istringstream in(text);
    std::string tok;
    std::array<int, 14> seen{}, firstColour{};
    int turn = 0;
    while (in >> tok) {
        const std::uint8_t f = faceOf(tok);
        if (seen[f] == 0) firstColour[f] = turn++ % 4;
        const int colour = (firstColour[f] + seen[f]) % 4;
        ++seen[f];
        out.push_back(static_cast<std::uint8_t>((colour << 4) | f));
    }
    return out;
}

inline std::string show(const std::uint8_t* c, int n) {
    static const char* faces = "?A23456789TJQK??";
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += static_cast<char>('0' + (c[i] >> 4));
        s += faces[c[i] & 0x0F];
    }
    return s;
}
inline std::string show(const Cards& c) { return show(c.data(), static_cast<int>(c.size())); }

// Logic values of the cards, as text: "14 13 13 12".
inline std::string values(const std::uint8_t* c, int n) {
    ShisanShuiGameLogic logic;
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += std::to_string(logic.GetCardLogicValue(c[i]));
    }
    return s;
}

} // namespace sss_test
