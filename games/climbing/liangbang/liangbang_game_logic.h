#pragma once
// Card rules of the LiangBang climbing game (four players, two decks, jokers wild in pairs, triples and
// bombs): value order, sorts, grouping, the four play types, comparison with the play on the table,
// removal of played cards, points, and the hint search. Stateless; the scene keeps one object.
//
// Lists longer than a hand, bytes off the deck and null pointers give 0 / false and leave outputs
// untouched, so no call reads or writes outside its arrays.
#include <cstdint>

// The cards of a list grouped by how often their logic value occurs. In joker mode rows 9 and 10, which
// no natural group can fill, list the small and the big jokers.
struct tagCardDistributionLIANGBANG {
    uint8_t groupCount[11];      // entry k: number of groups of exactly k+1 equal cards
    uint8_t groupCards[11][108]; // row k: the cards of those groups, group after group, in list order
};
static_assert(sizeof(tagCardDistributionLIANGBANG) == 1199);

// Hint candidates: candidate i is cardCount[i] cards of resultCards[i].
struct tagSearchCardLIANGBANG {
    uint8_t resultCount;
    uint8_t cardCount[108];
    uint8_t resultCards[108][27];
};
static_assert(sizeof(tagSearchCardLIANGBANG) == 3025);

class LiangBangGameLogic {
public:
    static constexpr uint8_t kMaxCount = 27; // cards dealt to each player
    static constexpr uint8_t kMaxResults = 108;
    static constexpr uint8_t kSmallJoker = 0x4E;
    static constexpr uint8_t kBigJoker = 0x4F;

    enum CardType : uint8_t {
        CT_INVALID = 0,
        CT_SINGLE = 1,
        CT_DOUBLE = 2,
        CT_THREE = 3,
        CT_BOMB = 4, // 4 to 9 equal cards and jokers
    };

    // 3..13 the face, ace 14, two 15, small joker 16, big joker 17; 0 for no card.
    uint8_t GetCardLogicValue(uint8_t card) const;
    void SortCardListDescend(uint8_t* cards, uint8_t count) const;
    // Reads a list whose equal logic values stand together; a count of 0 leaves the record untouched.
    void DistributeCardData(const uint8_t* cards, uint8_t count, tagCardDistributionLIANGBANG& distribution,
                            bool jokerMode) const;
    // The jokers (big first), then the groups from the largest down, higher values first in a size.
    void SortCardListCount(uint8_t* cards, uint8_t count) const;
    // Zeroes the first equal card for each removed one (the list keeps its length); false when
    // removeCount is 0 or above count.
    bool RemoveCardList(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards, uint8_t count) const;
    // Fives 5 points, tens and kings 10.
    int CalcCardsScore(const uint8_t* cards, uint8_t count) const;
    bool CheckTypeSameValue(const uint8_t* cards, uint8_t count, uint8_t want) const;
    // The value the jokers of a play take: the first natural card's, or the first card's for jokers only.
    uint8_t CalcRealValueWithJoker(const uint8_t* cards, uint8_t count) const;
    uint8_t GetCardType(const uint8_t* cards, uint8_t count) const;
    // True when nextCards beats firstCards.
    bool CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                     uint8_t nextCount) const;

    // The searches clear the result and return the number of candidates written.
    // Plays of sameCount (1-3) equal cards above refValue (0: any).
    uint8_t SearchSameCard(const uint8_t* cards, uint8_t count, uint8_t refValue, uint8_t sameCount,
                           tagSearchCardLIANGBANG* result) const;
    // Bombs above a bomb of refCount cards with real value refValue (refCount 0: every bomb).
    uint8_t SearchBombCard(const uint8_t* cards, uint8_t count, uint8_t refValue, uint8_t ignored,
                           uint8_t refCount, tagSearchCardLIANGBANG* result) const;
    // Every play of the hand against the turn; a turn of 0 cards is a free lead.
    uint8_t SearchOutCard(const uint8_t* cards, uint8_t count, const uint8_t* turnCards, uint8_t turnCount,
                          tagSearchCardLIANGBANG* result) const;
};
