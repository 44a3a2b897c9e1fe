#pragma once
// Helpers for the partner-design rule tests: the four rules classes, card lists in text form and the
// per-seat play arrays of the trick winner.
#include "games/partner/rereza_dodeda/rereza_dodeda_game_logic.h"
#include "games/partner/rerudo_forty/rerudo_forty_game_logic.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_game_logic.h"
#include "games/partner/riviviro_vov/riviviro_vov_game_logic.h"
#include "tests/games/partner_rules/cards.h"

#include <algorithm>
#include <string>
#include <vector>

namespace partner_test {

using trump_test::Cards;
using trump_test::count8;
inline const trump_test::Notation& N = trump_test::kAceHigh;

inline Cards C(const std::string& text) { return N.cards(text); }

// Colour codes for the master card: the two of that colour stands for it (only its colour matters).
inline uint8_t MasterOf(const std::string& colour) {
    if (colour == "-") return 255;
    return N.card(colour + "2");
}

template <class Logic> uint8_t TypeOf(const Logic& logic, const std::string& cards) {
    const Cards c = C(cards);
    return logic.GetType(c.data(), count8(c));
}

template <class Logic> Cards Sorted(const Logic& logic, const std::string& cards) {
    Cards c = C(cards);
    logic.SortCard(c.data(), count8(c));
    return c;
}

// Plays of one trick: seat s played plays[s] ("" for a seat that has not played yet).
template <class Logic>
uint8_t WinnerOf(const Logic& logic, const std::vector<std::string>& plays, uint8_t first) {
    constexpr uint8_t kN = Logic::kMaxCards;
    uint8_t cards[Logic::kSeats][kN] = {};
    uint8_t counts[Logic::kSeats] = {};
    for (size_t s = 0; s < plays.size() && s < Logic::kSeats; ++s) {
        const Cards c = C(plays[s]);
        std::copy(c.begin(), c.end(), cards[s]);
        counts[s] = count8(c);
    }
    return logic.GetWinner(cards, counts, first);
}

template <class Logic>
bool CanOutOf(const Logic& logic, const std::string& led, const std::string& play, const std::string& hand) {
    const Cards l = C(led), p = C(play), h = C(hand);
    return logic.CanOut(l.data(), count8(l), p.data(), count8(p), h.data(), count8(h));
}

} // namespace partner_test
