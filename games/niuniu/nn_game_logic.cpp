/*
 * Classifies, arranges, compares and deals five-card hands held as plain card bytes. The calls
 * that judge a hand first pass it through IsValidHand and do their sorting on local copies, so a
 * refused hand is left as it was. FindNiuPair is the centre: GetCardType turns the pair it finds
 * into a type, and GetOxCard moves that pair to the end of the hand. GetTimes and the bool
 * CompareCard build on the type. No object keeps anything between calls.
 */
#include "games/niuniu/nn_game_logic.h"

#include "engine/random.h"

#include <cstring>

// The header's extern declaration gives this const array external linkage; without it the name
// would be local to this source file. RandCardList draws from a copy, so the reference order stays
// intact.
const std::uint8_t NN_CARD_DATA[NN_FULL_COUNT] = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
    0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D,
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D,
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D,
};

namespace {

// Both halves of the byte are tested: 0x3D passes with colour 0x30 and value 13, 0x0E fails on
// value 14 and 0x41 fails on colour 0x40.
bool IsDeckCard(std::uint8_t card) {
    const std::uint8_t value = card & NN_MASK_VALUE;
    return (card & NN_MASK_COLOR) <= 0x30 && value >= 1 && value <= 13;
}

// Value first, colour breaking ties: the order in which hands are sorted and compared.
int SortRank(std::uint8_t card) { return (card & NN_MASK_VALUE) << 4 | (card & NN_MASK_COLOR) >> 4; }

} // namespace

template <class Variant> std::uint8_t NNRulesCore<Variant>::GetCardLogicValue(std::uint8_t card) const {
    if (!IsDeckCard(card)) return 0;
    const std::uint8_t value = GetCardValue(card);
    return value > 10 ? 10 : value;
}

template <class Variant> void NNRulesCore<Variant>::swapCard(std::uint8_t* cards, int i, int j) const {
    if (cards == nullptr || i < 0 || j < 0 || i >= NN_MAX_COUNT || j >= NN_MAX_COUNT) return;
    const std::uint8_t kept = cards[i];
    cards[i] = cards[j];
    cards[j] = kept;
}

// Sorts a copy by SortRank and writes it back at the end: 0x3D ranks 0xD3 and 0x2D ranks 0xD2, so
// 0x3D comes first. The bytes are not checked as cards here.
template <class Variant> void NNRulesCore<Variant>::SortCardList(std::uint8_t* cards, std::uint8_t n) const {
    if (cards == nullptr || n > NN_MAX_COUNT) return;
    std::uint8_t sorted[NN_MAX_COUNT];
    std::memcpy(sorted, cards, n);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (SortRank(sorted[i]) < SortRank(sorted[j])) {
                const std::uint8_t kept = sorted[i];
                sorted[i] = sorted[j];
                sorted[j] = kept;
            }
        }
    }
    std::memcpy(cards, sorted, n);
}

template <class Variant>
bool NNRulesCore<Variant>::IsValidHand(const std::uint8_t* cards, std::uint8_t n) const {
    // An empty hand behind a non-null pointer counts as valid and duplicates are not looked for,
    // so a caller that reads the first card must refuse n = 0 itself.
    if (cards == nullptr || n > NN_MAX_COUNT) return false;
    for (int i = 0; i < n; ++i) {
        if (!IsDeckCard(cards[i])) return false;
    }
    return true;
}

template <class Variant>
bool NNRulesCore<Variant>::FindNiuPair(const std::uint8_t* cards, std::uint8_t n, int& i, int& j) const {
    // Callers must have checked n already, since there is room for one hand only. Testing the
    // total minus a pair saves walking the triples: for 3, 7, K, 4, 8 the total is 32, and
    // dropping 4 and 8 leaves 20.
    int points[NN_MAX_COUNT];
    int sum = 0;
    for (int k = 0; k < n; ++k) {
        points[k] = GetCardLogicValue(cards[k]);
        sum += points[k];
    }
    for (int a = 0; a + 1 < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if ((sum - points[a] - points[b]) % 10 == 0) {
                i = a;
                j = b;
                return true;
            }
        }
    }
    return false;
}

template <class Variant>
std::uint8_t NNRulesCore<Variant>::GetCardType(const std::uint8_t* cards, std::uint8_t n) const {
    if (!IsValidHand(cards, n)) return NN_TYPE_NONE;

    std::uint8_t hand[NN_MAX_COUNT];
    std::memcpy(hand, cards, n);
    if constexpr (Variant::kFourOfAKind) {
        // The test below reads all five places, so a shorter hand has to stop here.
        if (n != NN_MAX_COUNT) return NN_TYPE_NONE;
        SortCardList(hand, n);
        // Sorted, four equal values are either the first four or the last four.
        const int second = GetCardValue(hand[1]);
        if (GetCardValue(hand[2]) == second && GetCardValue(hand[3]) == second &&
            (GetCardValue(hand[0]) == second || GetCardValue(hand[4]) == second)) {
            return NN_TYPE_FOUR_OF_A_KIND;
        }
    }

    int tens = 0;
    for (int k = 0; k < n; ++k) {
        if (GetCardLogicValue(hand[k]) == 10) ++tens;
    }
    // Tested before the pair search, which would also succeed on five tens (50 - 20 = 30) and
    // answer type 10.
    if (tens > 4) return NN_TYPE_FIVE_TENS;

    int i = 0;
    int j = 0;
    if (!FindNiuPair(hand, n, i, j)) return NN_TYPE_NONE;
    // Any pair that qualifies has the same last digit as the whole hand's sum, so the type does
    // not depend on card order. The sum folds into 1 to 10: 4 + 8 = 12 gives 2, and 10 + 10 = 20
    // gives 10.
    const int rest = GetCardLogicValue(hand[i]) + GetCardLogicValue(hand[j]);
    return static_cast<std::uint8_t>(rest <= 10 ? rest : rest - 10);
}

template <class Variant>
std::uint8_t NNRulesCore<Variant>::GetTimes(const std::uint8_t* cards, std::uint8_t n) const {
    if (n != NN_MAX_COUNT || !IsValidHand(cards, n)) return 0;
    const std::uint8_t type = GetCardType(cards, n);
    // The table has one byte per entry, so sizeof is its entry count. A hand without niu still
    // gets 1, which keeps it apart from the 0 of a refused hand.
    return type < sizeof(Variant::kTimes) ? Variant::kTimes[type] : 0;
}

template <class Variant> bool NNRulesCore<Variant>::GetOxCard(std::uint8_t* cards, std::uint8_t n) const {
    // The arrangement always writes a whole hand, so anything shorter is refused rather than overrun.
    if (n != NN_MAX_COUNT || !IsValidHand(cards, n)) return false;
    int i = 0;
    int j = 0;
    if (!FindNiuPair(cards, n, i, j)) return false;
    // Built aside because the hand is still being read. With values 4, 3, 8, 7, K the first
    // fitting pair is 4 and 8, so the result is 3, 7, K, 4, 8.
    std::uint8_t arranged[NN_MAX_COUNT];
    int next = 0;
    for (int k = 0; k < n; ++k) {
        if (k != i && k != j) arranged[next++] = cards[k];
    }
    arranged[next++] = cards[i];
    arranged[next] = cards[j];
    std::memcpy(cards, arranged, n);
    return true;
}

template <class Variant>
std::uint8_t NNCompareRules<Variant>::OxValueToTimes(std::uint8_t flag, const std::uint8_t* cards) const {
    // cards must hold five bytes when flag is nonzero. The base class depends on the template
    // parameter, so its members are found only through this->.
    return flag != 0 ? this->GetTimes(cards, NN_MAX_COUNT) : 1;
}

template <class Variant>
bool NNCompareRules<Variant>::IsIntValue(const std::uint8_t* cards, std::uint8_t n) const {
    if (!this->IsValidHand(cards, n)) return false;
    int sum = 0;
    for (int k = 0; k < n; ++k)
        sum += this->GetCardLogicValue(cards[k]);
    return sum % 10 == 0;
}

template <class Variant>
bool NNCompareRules<Variant>::CompareCard(const std::uint8_t* first, const std::uint8_t* next,
                                          std::uint8_t n) const {
    // n = 0 would pass IsValidHand and leave a[0] and b[0] unset below.
    if (n == 0 || !this->IsValidHand(first, n) || !this->IsValidHand(next, n)) return false;
    const std::uint8_t firstType = this->GetCardType(first, n);
    const std::uint8_t nextType = this->GetCardType(next, n);
    if (firstType != nextType) return firstType > nextType;

    std::uint8_t a[NN_MAX_COUNT];
    std::uint8_t b[NN_MAX_COUNT];
    std::memcpy(a, first, n);
    std::memcpy(b, next, n);
    this->SortCardList(a, n);
    this->SortCardList(b, n);
    // Within one type only the highest card decides. Equal top bytes give false whichever hand is
    // passed first.
    const std::uint8_t va = this->GetCardValue(a[0]);
    const std::uint8_t vb = this->GetCardValue(b[0]);
    if (va != vb) return va > vb;
    return this->GetCardColor(a[0]) > this->GetCardColor(b[0]);
}

template <class Variant>
std::uint16_t NNCompareRules<Variant>::CompareCard(const std::uint8_t* first, const std::uint8_t* next,
                                                   std::uint8_t n, std::uint16_t ifFirst,
                                                   std::uint16_t ifNext) const {
    if (n == 0 || !this->IsValidHand(first, n) || !this->IsValidHand(next, n)) return 0;
    std::uint8_t a[NN_MAX_COUNT];
    std::uint8_t b[NN_MAX_COUNT];
    std::memcpy(a, first, n);
    std::memcpy(b, next, n);
    this->SortCardList(a, n);
    this->SortCardList(b, n);
    // The hand type is not consulted here. When all values match, the colour of the top card
    // decides, and a full tie answers ifNext.
    for (int k = 0; k < n; ++k) {
        const std::uint8_t va = this->GetCardValue(a[k]);
        const std::uint8_t vb = this->GetCardValue(b[k]);
        if (va != vb) return va > vb ? ifFirst : ifNext;
    }
    return this->GetCardColor(a[0]) > this->GetCardColor(b[0]) ? ifFirst : ifNext;
}

template <class Variant>
void NNCompareRules<Variant>::RandCardList(std::uint8_t* out, std::uint8_t count) const {
    // Past the deck the draw would divide by zero and read before the deck's start.
    if (out == nullptr || count > NN_FULL_COUNT) return;
    std::uint8_t deck[NN_FULL_COUNT];
    std::memcpy(deck, NN_CARD_DATA, sizeof(deck));
    for (int i = 0; i < count; ++i) {
        const unsigned long r = static_cast<unsigned long>(gx::lrand48()) % (NN_FULL_COUNT - i);
        out[i] = deck[r];
        // The last undrawn card fills the gap, so the first 51 - i places hold exactly the cards
        // still to be drawn.
        deck[r] = deck[NN_FULL_COUNT - 1 - i];
    }
}

// Reverses whatever it is given: a sorted 9, 4, 4, 4, 4 becomes 4, 4, 4, 4, 9, but 9, 9, 9, 9, 4
// would end up with the 4 in front, so the caller chooses which hands need it.
void SRNNCGameLogic::ReArray(std::uint8_t* cards, std::uint8_t n) const {
    if (cards == nullptr || n > NN_MAX_COUNT) return;
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        const std::uint8_t kept = cards[i];
        cards[i] = cards[j];
        cards[j] = kept;
    }
}

// The template bodies exist only in this source file and the header declares these instances
// extern, so a new variant needs its own line here or its users will not link.
template class NNRulesCore<NNClassicVariant>;
template class NNRulesCore<NNFourSeatVariant>;
template class NNCompareRules<NNClassicVariant>;
