#pragma once
// Card lists written as text for the SK rule tests: "K K 7 5 5", "Ta Jb", "BJ SJ".
// A token is a value (3-9, T, J, Q, K, A, 2) with an optional colour letter a-d (colour 0-3); without one,
// each repeat of a value in the list takes the next colour, starting at 0 and wrapping after the fourth
// (two decks). SJ and BJ are the small and the big joker.
#include "engine/random.h"
#include "games/climbing/sk/sk_joker_logic.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sktest {

using Cards = std::vector<uint8_t>;

inline Cards Parse(const std::string& text) {
    static const std::string kValues = "A23456789TJQK";
    Cards cards;
    int nextColour[14] = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "SJ") {
            cards.push_back(SKGameLogic::kSmallJoker);
            continue;
        }
        if (token == "BJ") {
            cards.push_back(SKGameLogic::kBigJoker);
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

// The cards as text, values only ("BJ 9 9 5"), so that expectations read like the cases.
inline std::string Text(const uint8_t* cards, size_t n) {
    static const char* kNames[] = {"?", "A", "2", "3", "4", "5", "6",  "7",
                                   "8", "9", "T", "J", "Q", "K", "SJ", "BJ"};
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        if (!text.empty()) text += ' ';
        text += cards[i] == 0 ? "0" : kNames[cards[i] & 0x0F];
    }
    return text;
}
inline std::string Text(const Cards& cards) { return Text(cards.data(), cards.size()); }

// Sorted descending, as the scene hands cards to the rules.
inline Cards Sorted(Cards cards) {
    SKGameLogic::SortCardListDescend(cards.data(), static_cast<uint8_t>(cards.size()));
    return cards;
}
inline std::string SortedText(const std::string& text) { return Text(Sorted(Parse(text))); }

inline uint8_t N(const Cards& cards) { return static_cast<uint8_t>(cards.size()); }

// The candidates of a hint list as text, one entry per candidate.
inline std::vector<std::string> Candidates(const tagSearchCardSK& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.searchCount; ++i)
        out.push_back(Text(Sorted(Cards(list.cardData[i], list.cardData[i] + list.cardCount[i]))));
    return out;
}

// A hand of 1 to 27 cards from the top of the deck and, four times in five, a turn: one of the plays another
// hand from the rest of the deck could lead with (sorted; empty when none).
inline std::pair<Cards, Cards> DealHandAndTurn(const ClimbingCardLogic& logic, gx::Rand48& rng,
                                               const Cards& deck) {
    const size_t handSize = 1 + rng.lrand48() % 27;
    Cards hand(deck.begin(), deck.begin() + std::min(handSize, deck.size()));
    Cards turn;
    if (rng.lrand48() % 5 != 0) {
        const Cards other(deck.begin() + hand.size(), deck.begin() + std::min(deck.size(), hand.size() + 27));
        tagSearchCardSK leads;
        if (logic.SearchOutCard(other.data(), N(other), nullptr, 0, &leads) > 0) {
            const int pick = static_cast<int>(rng.lrand48() % leads.searchCount);
            turn = Sorted(Cards(leads.cardData[pick], leads.cardData[pick] + leads.cardCount[pick]));
        }
    }
    return {std::move(hand), std::move(turn)};
}

// Card lists as the wire may send them: any bytes, more jokers than a deck holds, or the repeated card over
// and over.
inline Cards RandomBytes(gx::Rand48& rng, size_t n, uint8_t repeated) {
    Cards cards(n);
    const int style = static_cast<int>(rng.lrand48() % 3);
    for (auto& c : cards) {
        if (style == 0) c = static_cast<uint8_t>(rng.lrand48() % 256);
        if (style == 1) c = rng.lrand48() % 2 ? SKGameLogic::kBigJoker : SKGameLogic::kSmallJoker;
        if (style == 2) c = static_cast<uint8_t>(rng.lrand48() % 2 ? 0x07 : repeated);
    }
    return cards;
}

} // namespace sktest
