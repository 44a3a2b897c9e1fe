#pragma once
// Card rules of the DoubleBuckle climbing game (game kind 39): the rules base and the rule sets in which
// the jokers are plain cards. The base keeps the design of the SK rules (the same records, values, sorts,
// groups and swipe completion) with its own removal and single-link swipe.
#include "games/climbing/sk/climbing_card_logic.h"

#include <cstdint>
#include <cstring>

// The DoubleBuckle records have the layouts of the SK ones.
using tagSearchCardDoubleBuckle = tagSearchCardSK;
using tagCardDistributionDoubleBuckle = tagCardDistributionSK;

class DoubleBuckleGameLogic : public ClimbingCardLogic {
public:
    // The bomb measure of GetCardType(cards, n, elem); kept in the class so that it meets no other game's
    // record of that name.
    using tagBombElem = tagBombElemSK;

    // Blanks the first equal byte of hand for each removed card (cards not there are skipped; the hand keeps
    // its length). False, and nothing removed, when nRemove is 0 or above nHand.
    static bool RemoveCardList(const uint8_t* remove, uint8_t nRemove, uint8_t* hand, uint8_t nHand);
    // Exactly four cards, all jokers.
    static bool CheckType4King(const uint8_t* cards, uint8_t n);
    // The four jokers of a hand of 4 or more cards as entry 0 of result (cleared first); returns 4, or 0
    // when the hand holds another number of jokers. searchCount stays 0: callers use the return value.
    static uint8_t Search4KingCard(const uint8_t* hand, uint8_t n, tagSearchCardDoubleBuckle* result);

    // Swipe completion: as in SK, and a single link on the table is also answered by a joker link as long
    // as the turn, where the rule set has one.
    void SmartFetchCards(const uint8_t* selected, uint8_t nSelected, const uint8_t* turn, uint8_t nTurn,
                         uint8_t turnType, uint8_t* out, uint8_t& nOut) const {
        SmartFetchCardsAs(FetchStyle::kDoubleBuckle, selected, nSelected, turn, nTurn, turnType, out, nOut);
    }

protected:
    // The frame every DoubleBuckle hint list shares: 0, result untouched, for a null result, an empty hand
    // or lists beyond a hand; otherwise result is cleared and fill(hand, n, turn, nTurn, type) runs with the
    // hand's deck cards and the turn, both sorted descending, and the turn's type (0 when leading).
    template <class Fill>
    uint8_t SearchOutCardFrame(const uint8_t* hand, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                               tagSearchCardDoubleBuckle* result, Fill fill) const {
        if (result == nullptr || hand == nullptr || n == 0 || n > kMaxCount || nTurn > kMaxCount ||
            (nTurn > 0 && turn == nullptr))
            return 0;
        std::memset(result, 0, sizeof(*result));
        uint8_t h[kMaxCount];
        n = CopyValidSorted(hand, n, h);
        if (n == 0) return 0;
        uint8_t t[kMaxCount] = {};
        if (nTurn > 0) std::memcpy(t, turn, nTurn);
        SortCardListDescend(t, nTurn);
        const uint8_t type = nTurn > 0 ? GetCardType(t, nTurn) : uint8_t{kTypeInvalid};
        fill(static_cast<const uint8_t*>(h), n, static_cast<const uint8_t*>(t), nTurn, type);
        return result->searchCount;
    }

    // The hint of the rule sets whose types are groups, bombs and four kings (and plain links, with links):
    // leading, the hand when it is one play, then singles, pairs, triples, links of 1 to 3 cards a value,
    // bombs and the four kings; answering, the same type above the turn, then bombs and the four kings.
    uint8_t SearchGroupsAndBombs(const uint8_t* hand, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                                 bool wildJokers, bool links, tagSearchCardDoubleBuckle* result) const;
    // Whole groups of count (1..3) equal cards, as singles, pairs or triples: leading (refValue 0) every
    // group of exactly count cards, answering the groups of count to 3 cards above refValue, lowest first;
    // bombs are never split. With wild jokers, then groups completed by 1 up to count - 1 jokers (small
    // ones first), fewer jokers first, smaller groups first, lowest value first; groups of up to 6 split.
    static uint8_t SearchSameCardAs(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t count,
                                    bool wildJokers, tagSearchCardDoubleBuckle* result);
    // Bombs of 4 to 8 equal cards of more cards than refCount, or of refCount cards above refValue, smallest
    // and lowest first. With wild jokers, then groups completed by 1 up to 3 jokers (small ones first) into
    // bombs of 4 to 11 cards by the same test, fewer jokers first.
    static uint8_t SearchBombCardAs(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t refCount,
                                    bool wildJokers, tagSearchCardDoubleBuckle* result);
    // The reading the rule sets with plain jokers start with: true, with type, for no cards, foreign cards
    // or too many (invalid), a single card, or a pair, triple or plain bomb; otherwise false, with sorted
    // holding the cards sorted descending and dist their census, for the rule set's own types.
    bool ReadPlainType(const uint8_t* cards, uint8_t n, uint8_t* sorted,
                       tagCardDistributionDoubleBuckle& dist, uint8_t& type) const;
    // Pair, triple or bomb of 4 to 8 cards when the n cards are that many equal cards, else 0.
    static uint8_t PlainGroupType(const tagCardDistributionDoubleBuckle& dist, uint8_t n);
    // Appends the four kings of the hand, when it holds all four jokers.
    static void AppendFourKings(const uint8_t* hand, uint8_t n, tagSearchCardDoubleBuckle& list);
};

// The RaroRuz rules (also DadAr): jokers are plain cards of value 16 and 17, four jokers the top bomb;
// links from 3 up to A.
class DoubleBuckleLogic1NoJoker : public DoubleBuckleGameLogic {
public:
    using DoubleBuckleGameLogic::GetCardType;

    uint8_t CalcMaxValueForLink(const uint8_t* cards, uint8_t n, uint8_t width) const override;
    uint8_t GetCardType(const uint8_t* cards, uint8_t n) const override;
    bool CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst, uint8_t nNext) const override;
    uint8_t SearchOutCard(const uint8_t* hand, uint8_t n, const uint8_t* turn, uint8_t nTurn,
                          tagSearchCardDoubleBuckle* result) const override;
    uint8_t SearchLinkCardNoJoker(const uint8_t* hand, uint8_t n, uint8_t refTop, uint8_t width,
                                  uint8_t linkCount, tagSearchCardDoubleBuckle* result) const override;
    void SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t maxValue, uint8_t linkCount,
                                    uint8_t width, uint8_t* out, uint8_t& nOut) const override;

    // One link of groups of width (1, 2 or 3) equal cards: at least 5 singles, 3 pairs or 3 triples on
    // consecutive values ending at most at the A.
    bool CheckTypeLink(const uint8_t* cards, uint8_t n, uint8_t width) const;
    uint8_t SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t count,
                           tagSearchCardDoubleBuckle* result) const;
    // Bombs of more cards than refCount, or of refCount cards above refValue; type is not read.
    uint8_t SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t type, uint8_t refCount,
                           tagSearchCardDoubleBuckle* result) const;
};

// The RediZovu rules: exactly those of RaroRuz.
class DoubleBuckleLogic5NoJoker : public DoubleBuckleLogic1NoJoker {};
