#pragma once
// Card lists written as text for the trump-game rule tests: "S9 S9 HJ H10 sj bj" is two nines of spades,
// the jack and ten of hearts, the small and the big joker. Colours D C H S are 0 to 3; T stands for 10.
// The ace's face value and the joker bytes differ between the games, so a Notation names them.
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace trump_test {

using Cards = std::vector<std::uint8_t>;

struct Notation {
    std::uint8_t ace;
    std::uint8_t smallJoker;
    std::uint8_t bigJoker;

    std::uint8_t card(const std::string& t) const {
        if (t == "sj") return smallJoker;
        if (t == "bj") return bigJoker;
        static const std::string colours = "DCHS";
        const auto colour = colours.find(t.at(0));
        if (colour == std::string::npos || t.size() < 2) throw std::invalid_argument("bad card " + t);
        const std::string v = t.substr(1);
        std::uint8_t value = 0;
        if (v == "A")
            value = ace;
        else if (v == "T" || v == "10")
            value = 10;
        else if (v == "J")
            value = 11;
        else if (v == "Q")
            value = 12;
        else if (v == "K")
            value = 13;
        else
            value = static_cast<std::uint8_t>(std::stoi(v));
        return static_cast<std::uint8_t>(colour << 4 | value);
    }

    Cards cards(const std::string& text) const {
        std::istringstream in(text);
        Cards out;
        for (std::string t; in >> t;)
            out.push_back(card(t));
        return out;
    }

    std::string text(const Cards& cards) const {
        std::string out;
        for (std::uint8_t c : cards) {
            if (!out.empty()) out += ' ';
            out += name(c);
        }
        return out;
    }

    std::string name(std::uint8_t c) const {
        if (c == 0) return "--";
        if (c == smallJoker) return "sj";
        if (c == bigJoker) return "bj";
        const int colour = c >> 4, value = c & 0x0F;
        if (colour > 3) return "?" + std::to_string(c);
        std::string s(1, "DCHS"[colour]);
        if (value == ace) return s + "A";
        switch (value) {
        case 10:
            return s + "T";
        case 11:
            return s + "J";
        case 12:
            return s + "Q";
        case 13:
            return s + "K";
        default:
            return s + std::to_string(value);
        }
    }

    // `decks` copies of the 54 cards.
    Cards deck(int decks) const {
        Cards out;
        for (int d = 0; d < decks; ++d) {
            for (int colour = 0; colour < 4; ++colour) {
                for (int v = 0; v < 13; ++v) {
                    const int value = ace == 1 ? v + 1 : v + 2;
                    out.push_back(static_cast<std::uint8_t>(colour << 4 | value));
                }
            }
            out.push_back(smallJoker);
            out.push_back(bigJoker);
        }
        return out;
    }
};

// Ace 1, jokers 0x4E and 0x4F (RaroRuz Zaveriv and the tractor games).
inline const Notation kAceLow{1, 0x4E, 0x4F};
// Ace 14, jokers 0x41 and 0x42 (the partner-design games).
inline const Notation kAceHigh{14, 0x41, 0x42};

inline std::uint8_t count8(const Cards& c) { return static_cast<std::uint8_t>(c.size()); }

} // namespace trump_test
