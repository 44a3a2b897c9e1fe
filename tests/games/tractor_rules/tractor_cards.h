#pragma once
// Helpers of the tractor rule tests: card lists written as hex bytes ("3D 0A 4E"), and the operations of
// every game's rule class behind one table so that a case can name the games it holds for.
#include "games/tractor/doru/doru_game_logic.h"
#include "games/tractor/razevurud_hw/razevurud_hw_game_logic.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_game_logic.h"
#include "games/tractor/rezav/rezav_game_logic.h"
#include "games/tractor/riridi_hw/riridi_hw_logic.h"
#include "games/tractor/vaded/vaded_game_logic.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tractor_test {

using Cards = std::vector<std::uint8_t>;

inline Cards cards(const std::string& text) {
    Cards out;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        out.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
    return out;
}

inline std::string hex(const Cards& list) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t c : list) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

inline std::uint8_t n(const Cards& list) { return static_cast<std::uint8_t>(list.size()); }

// One game's rule class seen through plain function pointers.
struct Game {
    const char* name;
    std::uint8_t maxListCount;
    std::uint8_t (*value)(std::uint8_t, int);
    int (*color)(std::uint8_t, int);
    void (*descend)(std::uint8_t[], std::uint8_t, int);
    void (*byColor)(std::uint8_t[], std::uint8_t, int);
    void (*vice)(std::uint8_t[], std::uint8_t, int);
    void (*noPlus)(std::uint8_t[], std::uint8_t);
    void (*withPlus)(std::uint8_t[], std::uint8_t, int);
    void (*remove)(const std::uint8_t[], std::uint8_t, std::uint8_t[], std::uint8_t);
    bool (*isDouble)(const std::uint8_t[], std::uint8_t, int);
    bool (*isTractor)(const std::uint8_t[], std::uint8_t, int);
    std::uint8_t (*colorCount)(const std::uint8_t[], std::uint8_t, int, int);
    bool (*sameColor)(const std::uint8_t[], std::uint8_t, int);
    int (*type)(const std::uint8_t[], std::uint8_t, int);
};

template <typename L> Game gameOf(const char* name) {
    return Game{name,
                L::Rules().maxListCount,
                &L::GetCardLogicValue,
                &L::GetCardLogicColor,
                &L::SortCardListDescend,
                &L::SortCardListByColor,
                &L::SortViceCardList,
                &L::SortCardListByColorNoPlus,
                &L::SortCardListByColorWithPlus,
                &L::RemoveCardList,
                &L::CheckCardTypeDouble,
                &L::CheckCardTypeTractor,
                &L::CalcColorCount,
                &L::CheckSameColor,
                &L::GetCardType};
}

// Index of each game in games() and in the per-game columns of the case tables.
enum GameIndex { REZAV, DORU, VADED, DEZO, RAZEV, RIRIDI, kGameCount };

inline const std::vector<Game>& games() {
    static const std::vector<Game> all = {
        gameOf<tractor::REZAVGameLogic>("REZAV"),
        gameOf<tractor::DORUGameLogic>("DORU"),
        gameOf<tractor::VADEDGameLogic>("VADED"),
        gameOf<tractor::RediZovuDodeDaGameLogic>("RediZovuDodeDa"),
        gameOf<tractor::RazevUrudHWGameLogic>("RazevUrudHW"),
        gameOf<tractor::RiriDiHWLogic>("RiriDiHW"),
    };
    return all;
}

// The games of each card-value rule.
inline constexpr GameIndex kTensTrumpGames[] = {REZAV, DORU};
inline constexpr GameIndex kHeartFiveGames[] = {VADED, DEZO, RAZEV, RIRIDI};

// A full deck set: every card of suits 0-3 and both jokers, `decks` times.
inline Cards decks(int count) {
    Cards out;
    for (int d = 0; d < count; ++d) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int face = 1; face <= 13; ++face)
                out.push_back(static_cast<std::uint8_t>(suit << 4 | face));
        }
        out.push_back(0x4E);
        out.push_back(0x4F);
    }
    return out;
}

} // namespace tractor_test
