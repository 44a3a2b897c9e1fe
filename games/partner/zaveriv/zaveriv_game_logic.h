#pragma once
// Card rules of RaroRuz Zaveriv: two decks, the ace counts 1, the jokers are 0x4E and 0x4F, and the tens of
// every suit are permanent trumps above the ace, together with the jokers. Pure functions over caller-owned
// byte arrays; the trump colour argument is -1 while none is chosen, else 0 to 3.
//
// Bytes that are not one of the 54 cards of a deck have logic value 0 and logic colour -1, like the empty
// slot 0, and make a play type 0; the hand sorts refuse counts above kMaxCount.
#include <cstdint>

namespace kq_zaveriv {

class ZaverivGameLogic {
public:
    static constexpr uint8_t kMaxCount = 42;     // the banker's hand plus the bottom
    static constexpr uint8_t kHandCount = 33;    // cards dealt to each player
    static constexpr uint8_t kBottomCount = 9;   // bottom cards
    static constexpr uint8_t kMaxTrumpList = 13; // tens and jokers taken out before the colour sort
    static constexpr uint8_t kSmallJoker = 0x4E;
    static constexpr uint8_t kBigJoker = 0x4F;
    static constexpr int kColorNone = -1; // logic colour of an empty slot
    static constexpr int kColorTrump = 5; // logic colour of every trump

    // Play types, as GetCardType returns them.
    enum CardType : uint8_t {
        kTypeNone = 0,
        kTypeSingle = 1,
        kTypeDouble = 2,
        kTypeTractor = 3,
        kTypeThrow = 4,
        kTypeEightSame = 5,
    };

    static uint8_t GetCardValue(uint8_t card) { return card & 0x0F; }
    static uint8_t GetCardColor(uint8_t card) { return card >> 4; }
    // True for the 54 card bytes of one deck.
    static bool IsValidCard(uint8_t card);

    uint8_t GetCardLogicValue(uint8_t card, int main) const;
    int GetCardLogicColor(uint8_t card, int main) const;

    // In-place stable bubble sorts (equal keys keep their input order).
    void SortCardListDescend(uint8_t* cards, uint8_t count, int main) const;
    void SortCardListByColor(uint8_t* cards, uint8_t count, int main) const;
    void SortViceCardList(uint8_t* cards, uint8_t count, int main) const;
    void RemoveCardList(const uint8_t* removed, uint8_t removedCount, uint8_t* cards, uint8_t count) const;
    void SortCardListByColorNoPlus(uint8_t* cards, uint8_t count) const;
    // With main outside 0 to 3 the cards are left as they are: the side-suit step would drop them all.
    void SortCardListByColorWithPlus(uint8_t* cards, uint8_t count, int main) const;

    bool CheckCardTypeDouble(const uint8_t* cards, uint8_t count, int main) const;
    bool CheckCardTypeTractor(const uint8_t* cards, uint8_t count, int main) const;
    uint8_t CalcColorCount(const uint8_t* cards, uint8_t count, int colour, int main) const;
    bool CheckSameColor(const uint8_t* cards, uint8_t count, int main) const;
    uint8_t GetCardType(const uint8_t* cards, uint8_t count, int main) const;

private:
    static bool IsPermanentTrump(uint8_t card);
    // Stable bubble sort: swaps neighbours while before(right, left) holds.
    template <typename Before> static void BubbleSort(uint8_t* cards, uint8_t count, Before before);
};

} // namespace kq_zaveriv
