/*
 * Holds the shared call rank and names the rank pictures.
 */
#include "games/partner/rerudo_forty/rerudo_forty_game_logic.h"

#include <cstdio>

// The field is static, so rank lookups read it without calling getInstance.
uint8_t SingleZhuPai::m_bCurrentCallCard = 255;

SingleZhuPai* SingleZhuPai::getInstance() {
    static SingleZhuPai instance;
    return &instance;
}

std::string CRerUdo_FortyGameLogic::GetCardValuePng(uint8_t card, bool red) const {
    const uint8_t value = card & 0x0F;
    std::string rank;
    // The low half is the rank: 0x1E with red set gives "card/r1.png".
    if (value >= 9 && value <= 13)
        rank = std::to_string(value);
    else if (value == 14)
        rank = "1";
    else
        return std::string();
    char name[32];
    std::snprintf(name, sizeof(name), "card/%s%s.png", red ? "r" : "b", rank.c_str());
    return name;
}
