#pragma once
// The DoubleBuckle rule sets of the joker-link family: the SK joker-link rules over the DoubleBuckle base,
// with bomb links of 12 or more cards on 3 or more values. They are asked for types with the bomb measure;
// the plain type query answers 0 for any cards.
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"
#include "games/climbing/sk/sk_joker_logic.h"

#include <cstdint>

// Each rule set keeps its census under its own name; the layout and filling are the SK one.
using tagDistributingDoubleBuckle = tagDistributingSK7;  // Logic3
using tagDistributingDoubleBuckle2 = tagDistributingSK7; // Logic4

using DoubleBuckleJokerLinkLogic = JokerLinkLogic<DoubleBuckleGameLogic>;
extern template class JokerLinkLogic<DoubleBuckleGameLogic>;

// The PingYang rules of mode 1: both jokers wild, bombs of up to 12 cards, link tops read from the window
// the jokers complete, and a swipe completed with joker links and joker bombs.
class DoubleBuckleLogic3WithJoker : public DoubleBuckleJokerLinkLogic {
public:
    using DoubleBuckleJokerLinkLogic::GetCardType;

    DoubleBuckleLogic3WithJoker();

    uint8_t GetCardType(const uint8_t*, uint8_t) const override { return kTypeInvalid; }
    // The top of the highest window of n / step values that the cards, their jokers filling every gap,
    // cover exactly; 0 when none does.
    uint8_t CalcMaxValueForLink(const uint8_t* cards, uint8_t n, uint8_t step) const override;
    // The longest link inside a selection that needs its jokers (the lowest, then the one with the fewest
    // jokers, on a tie); outGroups counts values.
    void SmartFetchLinkCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length,
                                      uint8_t step, uint8_t* out, uint8_t& outGroups) const override;
    // The first bomb with the fewest jokers, then the fewest cards, then the lowest value that beats a
    // bomb of count cards of value.
    void SmartFetchBombCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t count,
                                      uint8_t* out, uint8_t& outCount) const override;

    // One window of length values from start, step cards each, jokers filling the missing cards (big ones
    // while the window has taken fewer than bigJokers, then small ones); out takes length * step cards.
    // usedJokers grows by the jokers the window needed; the window stops once they exceed maxJokers.
    void SearchLinkCardFrom3(const uint8_t* counts, const uint8_t* cards, uint8_t n, uint8_t maxJokers,
                             uint8_t& usedJokers, uint8_t start, uint8_t length, uint8_t step,
                             uint8_t smallJokers, uint8_t bigJokers, uint8_t* out) const;
};

// The LongYou rules with only the big joker wild; three jokers are a triple. Made by no region and mode.
class DoubleBuckleLogic4WithJoker : public DoubleBuckleJokerLinkLogic {
public:
    using DoubleBuckleJokerLinkLogic::GetCardType;

    DoubleBuckleLogic4WithJoker();

    uint8_t GetCardType(const uint8_t*, uint8_t) const override { return kTypeInvalid; }
    // Its swipe completion takes no links.
    void SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length,
                                    uint8_t step, uint8_t* out, uint8_t& outGroups) const override {
        DoubleBuckleGameLogic::SmartFetchLinkCardsNoJoker(cards, n, value, length, step, out, outGroups);
    }
};
