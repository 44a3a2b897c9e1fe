#pragma once
// Card rules of the climbing games with two decks and their four jokers (SK, DoubleBuckle): the part every
// rule set shares. 27 cards to a hand. A rules object only classifies, compares and suggests the local
// player's plays; the server decides every outcome. Everything is pure computation on caller-owned arrays.
//
// Card byte: colour 0..3 in the high four bits, face in the low four bits (1 ace, 2..13), the small joker
// 0x4E and the big joker 0x4F; 0 is an empty slot.
//
// Cards may come from the wire, so counts above a hand (27) and bytes that are no card of the deck (empty
// slots included) make a play invalid, are left out of the searches, or leave the output alone; no call
// reads or writes outside its arrays. The sorts keep every byte.
#include <cstdint>

// Cards grouped by how many equal cards they hold.
struct tagCardDistributionSK {
    // Entry k: number of groups of exactly k + 1 equal cards. With jokers asked for, entry 8 counts the
    // small jokers and entry 9 the big jokers (two decks never make 9 or 10 equal cards).
    uint8_t groupCount[10];
    // Row k: those groups one after another, k + 1 cards each, highest value first.
    uint8_t groupCards[10][27];
};

// The hint list: candidate plays, each of at most 27 cards, bytes behind a candidate's cards 0.
struct tagSearchCardSK {
    uint8_t searchCount;
    uint8_t cardCount[108];
    uint8_t cardData[108][27];
};

// Strength of a bomb kind, filled by GetCardType; zero for every other type.
struct tagBombElemSK {
    uint8_t width;  // bomb link: cards per value
    uint8_t length; // bomb link: number of consecutive values
    uint8_t level;  // bomb: its card count (capped in some towns); three kings 6; four kings 7; link w + l
};

static_assert(sizeof(tagCardDistributionSK) == 280);
static_assert(sizeof(tagSearchCardSK) == 1 + 108 + 108 * 27);
static_assert(sizeof(tagBombElemSK) == 3);

class ClimbingCardLogic {
public:
    static constexpr uint8_t kMaxCount = 27;   // cards in a hand
    static constexpr uint8_t kMaxSearch = 108; // candidates in a hint list
    static constexpr uint8_t kSmallJoker = 0x4E;
    static constexpr uint8_t kBigJoker = 0x4F;

    // Card-type codes; the scene picks its play effect by them.
    enum CardType : uint8_t {
        kTypeInvalid = 0,
        kTypeSingle = 1,
        kTypePair = 2,
        kTypeTriple = 3,
        kTypeSingleLink = 4,
        kTypePairLink = 5,
        kTypeTripleLink = 6,
        kTypeTriplePair = 7, // a triple with a pair, only where a town plays it
        kTypeBomb = 8,
        kTypeThreeKings = 9,
        kTypeFourKings = 10,
        kTypeBombLink = 11,
    };

    // Virtual so that the scene can delete the rules object it was given through its base.
    virtual ~ClimbingCardLogic() = default;

    // The value a fetched link must exceed; 0 here, so a swipe never asks a link to beat the turn.
    virtual uint8_t CalcMaxValueForLink(const uint8_t* cards, uint8_t n, uint8_t step) const;
    // The type of the cards (given in descending order).
    virtual uint8_t GetCardType(const uint8_t* cards, uint8_t n) const = 0;
    // True when next (the player's cards) beats first (the play on the table).
    virtual bool CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst,
                             uint8_t nNext) const = 0;
    // Every candidate play in hint order; nTurn 0 means the player leads. 0 and result left alone when
    // result is null or nHand is 0.
    virtual uint8_t SearchOutCard(const uint8_t* hand, uint8_t nHand, const uint8_t* turn, uint8_t nTurn,
                                  tagSearchCardSK* result) const = 0;
    // Links of step equal cards per value: with length 0 every long enough run, otherwise every run of
    // exactly length values whose top exceeds value.
    virtual uint8_t SearchLinkCardNoJoker(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t step,
                                          uint8_t length, tagSearchCardSK* result) const;
    virtual uint8_t SearchLinkCardWithJoker(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t step,
                                            uint8_t length, tagSearchCardSK* result) const;
    // The type and the bomb measure.
    virtual uint8_t GetCardType(const uint8_t* cards, uint8_t n, tagBombElemSK& elem) const;
    // The best link inside the cards; outGroups counts values, not cards. Callers set outGroups to 0.
    virtual void SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length,
                                            uint8_t step, uint8_t* out, uint8_t& outGroups) const;
    virtual void SmartFetchLinkCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length,
                                              uint8_t step, uint8_t* out, uint8_t& outGroups) const;
    virtual void SmartFetchTriplePairCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value,
                                                  uint8_t* out, uint8_t& outCount) const;
    virtual void SmartFetchTriplePairCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value,
                                                    uint8_t* out, uint8_t& outCount) const;
    // The first plain bomb that beats a bomb of count cards of value (0, 0: the smallest, lowest bomb).
    virtual void SmartFetchBombCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t count,
                                            uint8_t* out, uint8_t& outCount) const;
    virtual void SmartFetchBombCardsWithJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t count,
                                              uint8_t* out, uint8_t& outCount) const;
    // The value of the triple of a triple pair; 0 where the town has none.
    virtual uint8_t CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t n) const;

    // 0 for the byte 0; A 14, 2 15, small joker 16, big joker 17, three to king their face.
    static uint8_t GetCardLogicValue(uint8_t card);
    // Descending by logic value, equal values by card byte descending; only for 1 <= n <= 27.
    static void SortCardListDescend(uint8_t* cards, uint8_t n);
    // Larger groups of equal cards first, groups of one size by value descending; only for 1 <= n <= 27.
    static void SortCardListCount(uint8_t* cards, uint8_t n);
    // The cards must be sorted descending. Empty slots are left out.
    static void DistributeCardData(const uint8_t* cards, uint8_t n, tagCardDistributionSK& dist,
                                   bool withJokers);
    // Blanks the first equal byte of cards for each removed card (cards not there are skipped; the list is
    // not compacted). False only when nRemove is 0.
    static bool RemoveCardList(const uint8_t* remove, uint8_t nRemove, uint8_t* cards, uint8_t nCards);
    // The value that a pair, triple or bomb with wild jokers stands for: the first card that is no joker,
    // or the first card when all are jokers.
    static uint8_t CalcRealValueWithJoker(const uint8_t* cards, uint8_t n);

    // True for the 108 bytes of the two decks: faces 1..13 in colours 0..3, and the two jokers.
    static bool IsValidCard(uint8_t card);
    static bool IsSmallJoker(uint8_t card) { return card == kSmallJoker; }
    static bool IsBigJoker(uint8_t card) { return card == kBigJoker; }
    static bool IsJoker(uint8_t card) { return card == kSmallJoker || card == kBigJoker; }
    // The deck cards of a list, at most 27, sorted descending; returns their number.
    static uint8_t CopyValidSorted(const uint8_t* cards, uint8_t n, uint8_t* out);

protected:
    // How a swipe is completed: SK towns with or without single links, or DoubleBuckle, which answers a
    // single link with a joker link as long as the turn.
    enum class FetchStyle : uint8_t { kSK, kShengZhou, kDoubleBuckle };
    // Turns a swiped selection (at most 27 cards) into something playable; out takes up to 27 cards and
    // outCount their number (0: nothing).
    void SmartFetchCardsAs(FetchStyle style, const uint8_t* cards, uint8_t n, const uint8_t* turn,
                           uint8_t nTurn, uint8_t turnType, uint8_t* out, uint8_t& outCount) const;

    // Candidate lists: at most 108 candidates, each of 1..27 cards.
    static void AppendCandidate(tagSearchCardSK& list, const uint8_t* cards, uint8_t n);
    static void AppendSortedCandidate(tagSearchCardSK& list, const uint8_t* cards, uint8_t n);
    static uint8_t MergeCandidates(tagSearchCardSK& into, const tagSearchCardSK& from);
    static bool ListFull(const tagSearchCardSK& list) { return list.searchCount >= kMaxSearch; }
    // Appends the first k cards of a value from a sorted hand (the highest bytes of that value).
    static void TakeValue(const uint8_t* sorted, uint8_t n, uint8_t value, uint8_t k, uint8_t* out,
                          uint8_t& count);
    // Calls visit with each group of a distribution row, lowest value first.
    template <class Visit>
    static void ForGroupsLowFirst(const tagCardDistributionSK& dist, uint8_t size, Visit visit) {
        if (size < 1 || size > 10) return;
        for (int g = dist.groupCount[size - 1] - 1; g >= 0; --g) {
            if ((g + 1) * size <= kMaxCount) visit(&dist.groupCards[size - 1][g * size]);
        }
    }

    // Groups of exactly size cards (value 0, leading), or of size to 3 cards above value, split to size.
    static void AppendPlainSameCards(const tagCardDistributionSK& dist, uint8_t value, uint8_t size,
                                     tagSearchCardSK& list);
    // Bombs of 4 to 8 equal cards, smallest size and lowest value first, of more cards than refLevel or of
    // refLevel cards and a higher value (any value when sameLevelWins).
    static void AppendPlainBombs(const tagCardDistributionSK& dist, uint8_t refValue, uint8_t refLevel,
                                 bool sameLevelWins, tagSearchCardSK& list);
    // Every run of length consecutive values from start, the top at most A, with step cards of each value.
    static void AppendLinkWindows(const uint8_t* sorted, uint8_t n, int start, uint8_t step, uint8_t length,
                                  tagSearchCardSK& list);
    // The longest link of step cards per value inside the cards (length 0: any length from 5 single or 3
    // groups; else exactly length values whose top exceeds value when value is given), the lowest on a tie.
    static void FetchLongestLink(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length, uint8_t step,
                                 uint8_t* out, uint8_t& outGroups);

private:
    void FetchAnswer(const uint8_t* sorted, uint8_t n, const uint8_t* turn, uint8_t nTurn, uint8_t turnType,
                     FetchStyle style, uint8_t* out, uint8_t& outCount) const;
    // Keeps the link of one step that has more values than the best so far.
    void FetchBestLink(const uint8_t* sorted, uint8_t n, uint8_t step, uint8_t* best, uint8_t& bestGroups,
                       uint8_t& bestStep) const;
};
