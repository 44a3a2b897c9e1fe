#pragma once
// Five-card NiuNiu hands as the client sees them: the type shown for every opened hand, the three-and-two
// arrangement sent when the player opens, and the lifted-card sums. The server decides every outcome;
// these classes only read the card bytes they are handed, which may come straight from the wire, so a
// byte that is not one of the 52 cards or a count above a hand gives type 0 / false and touches nothing.
//
// One rules core is shared by the three tables; a variant policy supplies the only real differences
// (whether four of a kind counts, the multiplier table). The named classes are thin.
#include <cstdint>

// Card bytes: colour in the high four bits (0x00..0x30), value 1..13 in the low four bits.
inline constexpr std::uint8_t NN_MASK_COLOR = 0xF0;
inline constexpr std::uint8_t NN_MASK_VALUE = 0x0F;
inline constexpr std::uint8_t NN_MAX_COUNT = 5;   // cards in a hand
inline constexpr std::uint8_t NN_FULL_COUNT = 52; // cards in the deck (no jokers)

// Card types. 1..9 are niu 1 to niu 9.
inline constexpr std::uint8_t NN_TYPE_NONE = 0;            // no three cards sum to a multiple of ten
inline constexpr std::uint8_t NN_TYPE_NIUNIU = 10;         // the other two also sum to a multiple of ten
inline constexpr std::uint8_t NN_TYPE_FIVE_TENS = 11;      // five cards of logic value 10
inline constexpr std::uint8_t NN_TYPE_FOUR_OF_A_KIND = 12; // four-player game only

// The deck in its reference order: 0x01-0x0D, 0x11-0x1D, 0x21-0x2D, 0x31-0x3D.
extern const std::uint8_t NN_CARD_DATA[NN_FULL_COUNT];

// Six- and five-player rules: no four of a kind, the milder multipliers.
struct NNClassicVariant {
    static constexpr bool kFourOfAKind = false;
    static constexpr std::uint8_t kTimes[13] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 0};
};

// Four-player rules: four of a kind beats everything, steeper multipliers.
struct NNFourSeatVariant {
    static constexpr bool kFourOfAKind = true;
    static constexpr std::uint8_t kTimes[13] = {1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7};
};

// What every table uses. Holds no state.
template <class Variant> class NNRulesCore {
public:
    virtual ~NNRulesCore() = default;

    std::uint8_t GetCardValue(std::uint8_t card) const { return card & NN_MASK_VALUE; }
    std::uint8_t GetCardColor(std::uint8_t card) const { return card & NN_MASK_COLOR; }
    // 1..10 (jack, queen and king count 10); 0 for a byte that is not a card of the deck.
    std::uint8_t GetCardLogicValue(std::uint8_t card) const;

    // Exchanges positions i and j of a hand; refused when either is outside the hand.
    void swapCard(std::uint8_t* cards, int i, int j) const;
    // Values descending (king first, ace last), equal values by descending colour byte.
    void SortCardList(std::uint8_t* cards, std::uint8_t n) const;
    std::uint8_t GetCardType(const std::uint8_t* cards, std::uint8_t n) const;
    // The multiplier of the hand's type; 0 unless n is 5 and all five are cards.
    std::uint8_t GetTimes(const std::uint8_t* cards, std::uint8_t n) const;
    // When some three cards sum to a multiple of ten, rewrites the hand as those three (in hand order)
    // followed by the other two and answers true; otherwise leaves it as it is.
    bool GetOxCard(std::uint8_t* cards, std::uint8_t n) const;

protected:
    // True when cards points at n (at most a hand) cards of the deck.
    bool IsValidHand(const std::uint8_t* cards, std::uint8_t n) const;
    // The first pair (hand order, i < j) whose removal leaves a multiple of ten; false when none.
    bool FindNiuPair(const std::uint8_t* cards, std::uint8_t n, int& i, int& j) const;
};

// The comparison and dealing half of the rule set, kept by the six- and five-player games.
template <class Variant> class NNCompareRules : public NNRulesCore<Variant> {
public:
    // GetTimes(cards, 5) when flag is nonzero, else 1.
    std::uint8_t OxValueToTimes(std::uint8_t flag, const std::uint8_t* cards) const;
    // True when the logic values sum to a multiple of ten.
    bool IsIntValue(const std::uint8_t* cards, std::uint8_t n) const;
    // True when the first hand beats the next: higher type, then top card value, then its colour byte.
    bool CompareCard(const std::uint8_t* first, const std::uint8_t* next, std::uint8_t n) const;
    // Card values only, from the top: ifFirst when the first hand is higher, else ifNext; 0 for hands
    // that are not cards.
    std::uint16_t CompareCard(const std::uint8_t* first, const std::uint8_t* next, std::uint8_t n,
                              std::uint16_t ifFirst, std::uint16_t ifNext) const;
    // Deals count cards without replacement from the engine's 48-bit random source; a count above the
    // deck deals nothing.
    void RandCardList(std::uint8_t* out, std::uint8_t count) const;
};

// Six-player game (kind 20).
class NNCGameLogic : public NNCompareRules<NNClassicVariant> {
public:
    ~NNCGameLogic() override = default;
};

// Five-player game (kind 22).
class WRNNCGameLogic : public NNCompareRules<NNClassicVariant> {
public:
    ~WRNNCGameLogic() override = default;
};

// Four-player game (kind 21).
class SRNNCGameLogic : public NNRulesCore<NNFourSeatVariant> {
public:
    ~SRNNCGameLogic() override = default;
    // Reverses the order in place, so a sorted four of a kind can be shown with its four cards first.
    void ReArray(std::uint8_t* cards, std::uint8_t n) const;
};

extern template class NNRulesCore<NNClassicVariant>;
extern template class NNRulesCore<NNFourSeatVariant>;
extern template class NNCompareRules<NNClassicVariant>;
