#pragma once
// The DoubleBuckle rule sets without links: the RaduZov rules, with the triple pair and plain jokers, and the
// rule set in which both jokers are wild in pairs, triples and bombs.
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"

#include <cstdint>

// The RaduZov rules of mode 0: singles, pairs, triples, triple pairs (a triple with a pair, ranked by the
// triple) and bombs of 4 to 8 equal cards; the jokers are plain cards of value 16 and 17.
class DoubleBuckleLogic2NoJoker : public DoubleBuckleGameLogic {
public:
    using DoubleBuckleGameLogic::GetCardType;

    uint8_t GetCardType(const uint8_t* cards, uint8_t n) const override;
    bool CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst, uint8_t nNext) const override;
    uint8_t SearchOutCard(const uint8_t* hand, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                          tagSearchCardDoubleBuckle* result) const override;
    // The lowest triple above maxValue with the lowest pair of another value inside a selection; nOut is 5
    // when found, else 0.
    void SmartFetchTriplePairCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t maxValue, uint8_t* out,
                                          uint8_t& nOut) const override;
    // The value of the triple of a triple pair, else 0.
    uint8_t CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t n) const override;

    uint8_t SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t count,
                           tagSearchCardDoubleBuckle* result) const;
    // Bombs of more cards than refCount, or of refCount cards above refValue; type is not read.
    uint8_t SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t type, uint8_t refCount,
                           tagSearchCardDoubleBuckle* result) const;
    // Triple pairs whose triple is above refValue, written from entry 0 of result (which is not cleared
    // first); they return how many. The four forms list disjoint sets: a whole triple with a whole pair, a
    // whole triple with a pair split from a larger group, a triple split from a bomb with a whole pair,
    // and both split.
    uint8_t SearchTriplePairCard_SplitNone(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                           tagSearchCardDoubleBuckle* result) const;
    uint8_t SearchTriplePairCard_SplitPair(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                           tagSearchCardDoubleBuckle* result) const;
    uint8_t SearchTriplePairCard_SplitTriple(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                             tagSearchCardDoubleBuckle* result) const;
    uint8_t SearchTriplePairCard_SplitBoth(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                           tagSearchCardDoubleBuckle* result) const;

private:
    // Which groups the triple and the pair come from: a triple of exactly 3 equal cards or one split from 4
    // or more; a pair of exactly 2 or one split from 3 or more.
    struct Split {
        bool triple;
        bool pair;
    };
    // Up to limit triple pairs above refValue, lowest triple then lowest pair first, written from entry 0;
    // split null takes any group of 3 or more for the triple and of 2 or more for the pair. Nothing, result
    // untouched, unless the hand holds a group of 3 to largestGroup equal cards.
    uint8_t SearchTriplePairs(const uint8_t* hand, uint8_t n, uint8_t refValue, const Split* split,
                              tagSearchCardDoubleBuckle* result, uint8_t limit, uint8_t largestGroup) const;
};

// Both jokers wild in pairs, triples and bombs; no links and no triple pairs; four jokers are the top bomb.
// Made by no region and mode.
class DoubleBuckleLogic2WithJoker : public DoubleBuckleGameLogic {
public:
    using DoubleBuckleGameLogic::GetCardType;

    uint8_t GetCardType(const uint8_t* cards, uint8_t n) const override;
    bool CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst, uint8_t nNext) const override;
    uint8_t SearchOutCard(const uint8_t* hand, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                          tagSearchCardDoubleBuckle* result) const override;

    // Whole groups, then groups completed by jokers (small ones first).
    uint8_t SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t count,
                           tagSearchCardDoubleBuckle* result) const;
    // Plain bombs, then groups completed by 1 to 3 jokers; type is not read.
    uint8_t SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t type, uint8_t refCount,
                           tagSearchCardDoubleBuckle* result) const;
};
