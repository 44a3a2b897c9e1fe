#pragma once
// Card rules of the three-player landlord game as the client needs them: value order, sorting, block
// analysis, play recognition and comparison, removal of played cards, and the hint search that lists the
// plays a hand may make against the play on the table. Pure functions over caller-owned byte arrays.
//
// Everything here treats its input as untrusted: bytes that are not one of the 54 cards of the deck are
// ignored by the searches and make a play invalid, a run of more than four cards of one value is refused,
// and counts above kMaxCount are refused, so no call can read or write outside its arrays.
#include <cstdint>

// Blocks of equal logic value in a sorted set of cards.
struct tagAnalyseResult {
    // Number of blocks of exactly 1, 2, 3 and 4 cards.
    uint8_t blockCount[4];
    // For block size s = index + 1: the cards of those blocks one block after the other, s cards each.
    uint8_t blockCards[4][20];
};

// Candidate plays found by the hint search.
struct tagSearchCardResult {
    uint8_t searchCount;
    uint8_t cardCount[20];
    uint8_t resultCards[20][20];
};

// Card counts of a hand: row r is the card value r + 1 (row 0 aces, row 1 twos, ..., row 12 kings, rows
// 13 and 14 the small and big joker); counters 0 to 4 count by colour, counter 5 counts the whole row.
struct tagDistributing {
    uint8_t cardCount;
    uint8_t distributing[15][6];
};

class CLandGameLogic {
public:
    static constexpr uint8_t kMaxCount = 20;    // most cards a hand can hold (17 + the 3 bottom cards)
    static constexpr uint8_t kNormalCount = 17; // cards dealt to each player
    static constexpr uint8_t kBottomCount = 3;  // bottom cards that go to the landlord
    static constexpr uint8_t kFullCount = 54;   // cards in the deck
    static constexpr uint8_t kMaxSearch = 20;   // most candidates a search lists

    static constexpr uint8_t kSmallJoker = 0x4E;
    static constexpr uint8_t kBigJoker = 0x4F;

    // Play types, as GetCardType returns them.
    enum CardType : uint8_t {
        kTypeInvalid = 0,
        kTypeSingle = 1,
        kTypePair = 2,
        kTypeThree = 3,
        kTypeSingleLine = 4,
        kTypePairLine = 5,
        kTypeThreeLine = 6,
        kTypeThreeWithOne = 7,  // threes with one card each (also a plane with single wings)
        kTypeThreeWithPair = 8, // threes with a pair each
        kTypeFourWithTwo = 9,
        kTypeFourWithTwoPairs = 10,
        kTypeBomb = 11,
        kTypeRocket = 12,
    };

    // Sort modes of SortCardList.
    enum SortMode : uint8_t {
        kSortValue = 0,     // descending by logic value, ties by descending card byte
        kSortValueDesc = 1, // the same order
        kSortBlocks = 2,    // descending, then regrouped: fours, threes, pairs, singles
        kSortNone = 3,      // left unchanged
    };

    // The deck in its fixed order: 0x01-0x0D, 0x11-0x1D, 0x21-0x2D, 0x31-0x3D, 0x4E, 0x4F.
    static const uint8_t kCardDeck[kFullCount];

    CLandGameLogic() = default;
    virtual ~CLandGameLogic() = default;

    static uint8_t GetCardValue(uint8_t card) { return card & 0x0F; }
    static uint8_t GetCardColor(uint8_t card) { return card >> 4; }
    // True for the 54 card bytes of the deck.
    static bool IsValidCard(uint8_t card);

    // 3..13 for three to king, 14 ace, 15 two, 16 small joker, 17 big joker; 0 for a byte not in the deck.
    uint8_t GetCardLogicValue(uint8_t card) const;
    // colourIndex * 16 + valueIndex + 1 (valueIndex 0 is the ace, 12 the king).
    uint8_t MakeCardData(uint8_t valueIndex, uint8_t colourIndex) const;

    void SortCardList(uint8_t* cards, uint8_t count, uint8_t mode) const;
    // Cards must be sorted by logic value. Returns false (result cleared) for a count above kMaxCount or
    // a run of more than four cards of one value; bytes not in the deck are skipped.
    bool AnalysebCardData(const uint8_t* cards, uint8_t count, tagAnalyseResult& result) const;
    // Cards sorted descending (mode 0 or 1).
    uint8_t GetCardType(const uint8_t* cards, uint8_t count) const;
    // Orders a play for display (threes or the four first); input sorted descending.
    void SortOutCardList(uint8_t* cards, uint8_t count) const;
    // Whether nextCards beats firstCards (the play on the table); both sorted descending.
    bool CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                     uint8_t nextCount) const;
    // Removes the listed cards from a hand; on failure the hand is unchanged. The caller reduces its count
    // by removeCount on success.
    bool RemoveCardList(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards,
                        uint8_t cardCount) const;
    bool RemoveCard(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards, uint8_t cardCount) const;

    void AnalysebDistributing(const uint8_t* cards, uint8_t count, tagDistributing& distributing) const;

    // The searches leave the hand unchanged. With a null result they return 1 as soon as one candidate
    // exists, else 0; otherwise they clear the result and return the number of candidates.
    uint8_t SearchSameCard(const uint8_t* hand, uint8_t count, uint8_t referenceCard, uint8_t sameCount,
                           tagSearchCardResult* result) const;
    uint8_t SearchTakeCardType(const uint8_t* hand, uint8_t count, uint8_t referenceCard, uint8_t sameCount,
                               uint8_t takeCount, tagSearchCardResult* result) const;
    uint8_t SearchLineCardType(const uint8_t* hand, uint8_t count, uint8_t referenceCard, uint8_t blockCount,
                               uint8_t lineCount, tagSearchCardResult* result) const;
    // The hint list: every play of the hand worth proposing against turnCards (sorted descending), or for
    // a lead when turnCount is 0 or the turn is not a valid play. A null result returns 0.
    uint8_t SearchOutCard(const uint8_t* handCards, uint8_t handCount, const uint8_t* turnCards,
                          uint8_t turnCount, tagSearchCardResult* result) const;

private:
    // A hand reduced to deck cards, at most four of one value, sorted descending.
    struct Hand {
        uint8_t cards[kMaxCount];
        uint8_t count;
    };
    bool PrepareHand(const uint8_t* cards, uint8_t count, Hand& hand) const;

    uint8_t SameCardIn(const Hand& hand, uint8_t referenceCard, uint8_t sameCount,
                       tagSearchCardResult* result) const;
    uint8_t TakeCardIn(const Hand& hand, uint8_t referenceCard, uint8_t sameCount, uint8_t takeCount,
                       tagSearchCardResult* result) const;
    uint8_t LineCardIn(const Hand& hand, uint8_t referenceCard, uint8_t blockCount, uint8_t lineCount,
                       tagSearchCardResult* result) const;
    uint8_t PlaneCardIn(const Hand& hand, const uint8_t* turnCards, uint8_t turnCount, uint8_t takeCount,
                        tagSearchCardResult* result) const;
};
