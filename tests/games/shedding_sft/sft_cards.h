#pragma once
// Card notation for the shedding-game tests. A token is a face ("A23456789TJQK") or one of the special
// bytes: "s" small joker 0x4E, "B" big joker 0x4F, "x" the byte 0x4A, "k" the byte 0x5E. Repeats of a
// face turn through the colours 0..3, so "7 7 7 7 7" holds two sevens of colour 0 as four decks would.
// "0x3C" style tokens give a raw byte.
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace shed_test {

using Cards = std::vector<std::uint8_t>;

inline Cards C(const std::string& text) {
    static const std::string faces = "A23456789TJQK";
    Cards out;
    std::map<int, int> seen;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        if (tok.size() > 2 && tok[0] == '0' && tok[1] == 'x') {
            out.push_back(static_cast<std::uint8_t>(std::stoi(tok.substr(2), nullptr, 16)));
            continue;
        }
        if (tok == "s")
            out.push_back(0x4E);
        else if (tok == "B")
            out.push_back(0x4F);
        else if (tok == "x")
            out.push_back(0x4A);
        else if (tok == "k")
            out.push_back(0x5E);
        else if (tok.size() == 1) {
            const auto p = faces.find(tok);
            if (p == std::string::npos) throw std::invalid_argument("bad card " + tok);
            const int face = static_cast<int>(p) + 1;
            const int colour = seen[face]++ % 4;
            out.push_back(static_cast<std::uint8_t>(colour * 16 + face));
        } else {
            throw std::invalid_argument("bad card " + tok);
        }
    }
    return out;
}

inline std::uint8_t N(const Cards& c) { return static_cast<std::uint8_t>(c.size()); }

inline std::string Show(const std::uint8_t* c, int n) {
    static const char* faces = "?A23456789TJQK??";
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        if (c[i] == 0x4E)
            s += "s";
        else if (c[i] == 0x4F)
            s += "B";
        else if (c[i] == 0x4A)
            s += "x";
        else if (c[i] == 0x5E)
            s += "k";
        else if ((c[i] >> 4) <= 3 && (c[i] & 0x0F) >= 1 && (c[i] & 0x0F) <= 13)
            s += faces[c[i] & 0x0F];
        else
            s += "0x" + std::to_string(c[i]);
    }
    return s;
}
inline std::string Show(const Cards& c) { return Show(c.data(), static_cast<int>(c.size())); }

// The entries of a search result as text, one entry per "|": "7 7 | s s".
template <class Result> std::string Entries(const Result& r) {
    std::string s;
    for (int i = 0; i < r.cbSearchCount; ++i) {
        if (i) s += " | ";
        s += Show(r.cbResultCard[i], r.cbCardCount[i]);
    }
    return s;
}

// True when every byte of part is in whole, repeats counted.
inline bool IsSubMultiset(const std::uint8_t* part, int n, const Cards& whole) {
    std::map<std::uint8_t, int> have;
    for (std::uint8_t c : whole)
        ++have[c];
    for (int i = 0; i < n; ++i) {
        if (--have[part[i]] < 0) return false;
    }
    return true;
}

} // namespace shed_test
