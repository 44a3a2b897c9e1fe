#pragma once
// Card rules of RaroRuz Zaveriv: two decks, the ace counts 1, the jokers are 0x4E and 0x4F, and the tens of
// every suit are permanent trumps above the ace, together with the jokers. Pure functions over caller-owned
// byte arrays; the trump colour argument is -1 while none is chosen, else 0 to 3.
//
// These are the tractor tens-trump rules over Zaveriv's settings; only eight of a kind, the colour test of
// empty slots and the side-suit order without a trump colour are Zaveriv's own. A null array is no play and
// is left alone.
//
// Bytes that are not one of the 54 cards of a deck have logic value 0 and logic colour -1, like the empty
// slot 0, and make a play type 0; the hand sorts refuse counts above kMaxCount.
#include "games/tractor/common/tractor_game_logic.h"

#include <cstdint>

namespace kq_zaveriv {

inline constexpr tractor::TractorRules kZaverivRules{
    .valueRule = tractor::ValueRule::TensTrump,
    .maxListCount = 42,
    .sameSuitPairFace = 10,
    // consecutive trump pairs above the ace (side tens, trump tens, jokers) form tractors
    .highRunAllowed = true,
    .sideTwosOneSuit = false,
    .fiveGap = tractor::FiveGap::Never,
    // without a trump colour the side-suit step would drop every side card
    .withPlusNeedsTrumpColor = true,
};

class ZaverivGameLogic {
    using Rules = tractor::TractorGameLogic<kZaverivRules>;

public:
    static constexpr uint8_t kMaxCount = kZaverivRules.maxListCount; // the banker's hand plus the bottom
    static constexpr uint8_t kHandCount = 33;                        // cards dealt to each player
    static constexpr uint8_t kBottomCount = 9;                       // bottom cards
    static constexpr uint8_t kMaxTrumpList = 13; // room for the twelve tens and jokers of two decks
    static constexpr uint8_t kSmallJoker = 0x4E;
    static constexpr uint8_t kBigJoker = 0x4F;
    static constexpr int kColorNone = -1;                         // logic colour of an empty slot
    static constexpr int kColorTrump = tractor::kTrumpLogicColor; // logic colour of every trump

    // Play types, as GetCardType returns them.
    enum CardType : uint8_t {
        kTypeNone = tractor::TRACTOR_TYPE_ERROR,
        kTypeSingle = tractor::TRACTOR_TYPE_SINGLE,
        kTypeDouble = tractor::TRACTOR_TYPE_DOUBLE,
        kTypeTractor = tractor::TRACTOR_TYPE_TRACTOR,
        kTypeThrow = tractor::TRACTOR_TYPE_THROW,
        kTypeEightSame = 5,
    };

    static uint8_t GetCardValue(uint8_t card) { return card & 0x0F; }
    static uint8_t GetCardColor(uint8_t card) { return card >> 4; }
    // True for the 54 card bytes of one deck.
    static bool IsValidCard(uint8_t card) { return tractor::rules::IsValidCard(card); }

    uint8_t GetCardLogicValue(uint8_t card, int main) const { return Rules::GetCardLogicValue(card, main); }
    int GetCardLogicColor(uint8_t card, int main) const { return Rules::GetCardLogicColor(card, main); }

    // In-place stable sorts (equal keys keep their input order).
    void SortCardListDescend(uint8_t* cards, uint8_t count, int main) const {
        if (cards != nullptr) Rules::SortCardListDescend(cards, count, main);
    }
    void SortCardListByColor(uint8_t* cards, uint8_t count, int main) const {
        if (cards != nullptr) Rules::SortCardListByColor(cards, count, main);
    }
    // With main outside 0 to 3 the list is cleared.
    void SortViceCardList(uint8_t* cards, uint8_t count, int main) const;
    void RemoveCardList(const uint8_t* removed, uint8_t removedCount, uint8_t* cards, uint8_t count) const {
        if (removed != nullptr && cards != nullptr)
            Rules::RemoveCardList(removed, removedCount, cards, count);
    }
    void SortCardListByColorNoPlus(uint8_t* cards, uint8_t count) const {
        if (cards != nullptr) Rules::SortCardListByColorNoPlus(cards, count);
    }
    // With main outside 0 to 3 the cards are left as they are.
    void SortCardListByColorWithPlus(uint8_t* cards, uint8_t count, int main) const {
        if (cards != nullptr) Rules::SortCardListByColorWithPlus(cards, count, main);
    }

    bool CheckCardTypeDouble(const uint8_t* cards, uint8_t count, int main) const {
        return cards != nullptr && Rules::CheckCardTypeDouble(cards, count, main);
    }
    bool CheckCardTypeTractor(const uint8_t* cards, uint8_t count, int main) const {
        return cards != nullptr && Rules::CheckCardTypeTractor(cards, count, main);
    }
    uint8_t CalcColorCount(const uint8_t* cards, uint8_t count, int colour, int main) const {
        return cards == nullptr ? 0 : Rules::CalcColorCount(cards, count, colour, main);
    }
    // False for no cards and for cards of logic colour -1.
    bool CheckSameColor(const uint8_t* cards, uint8_t count, int main) const;
    uint8_t GetCardType(const uint8_t* cards, uint8_t count, int main) const;
};

} // namespace kq_zaveriv
