#pragma once
// The SK game's rules base (game kind 80); every town's rule set derives from it.
#include "games/climbing/sk/climbing_card_logic.h"

class SKGameLogic : public ClimbingCardLogic {
public:
    // Swipe completion: turns a swiped selection (at most 27 cards) into something playable; out takes up
    // to 27 cards and outCount their number (0: nothing).
    void SmartFetchCards(const uint8_t* cards, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                         uint8_t turnType, uint8_t* out, uint8_t& outCount) const {
        SmartFetchCardsAs(FetchStyle::kSK, cards, n, turn, nTurn, turnType, out, outCount);
    }
    // The same without single links, for the towns that play triple pairs.
    void SmartFetchCardsShengZhou(const uint8_t* cards, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                                  uint8_t turnType, uint8_t* out, uint8_t& outCount) const {
        SmartFetchCardsAs(FetchStyle::kShengZhou, cards, n, turn, nTurn, turnType, out, outCount);
    }
};
