#pragma once
// Card rules of ReRedo DaTong as the client needs them: value order and sorting, grouping by equal value,
// play types and their comparison, removal of played cards, the hint search that lists every play of a
// hand able to answer the turn, and the smart fetch that turns a swiped selection into one playable set.
//
// Two decks without wild cards: a value is held at most eight times (each joker twice). The object has
// no state; every operation works on caller-owned arrays of at most 27 cards (a hand) and fills fixed
// records. The cards may come from the wire, so a count above 27 gives 0 / false / leaves the output
// alone, a byte that is not a card of the deck has the logic value 0, makes a play invalid and is left
// out of the searches, and nothing reads or writes outside its arrays.
//
// Card byte: colour in the high four bits (0..3), face value in the low four (1 ace .. 13 king), 0x4E
// the small and 0x4F the big joker, 0 no card.

struct tagCardDistrDaTong {
    // Entry k: how many logic values are held exactly k + 1 times.
    unsigned char cbGroupCount[8];
    // Row k: the cards of those values, one group after the other, in the order they were given.
    unsigned char cbGroupCard[8][27];
};
static_assert(sizeof(tagCardDistrDaTong) == 224);

struct tagSearchOutCardDaTong {
    unsigned char cbSearchCount;
    unsigned char cbCardCount[216];
    unsigned char cbResultCard[216][27];
};
static_assert(sizeof(tagSearchOutCardDaTong) == 1 + 216 + 216 * 27);

class CDaTongGameLogic {
public:
    static constexpr unsigned char MAX_COUNT = 27;   // cards of a hand
    static constexpr unsigned char MAX_SEARCH = 216; // entries of a hint list
    static constexpr unsigned char MAX_SAME = 8;     // equal cards two decks can hold

    // Play types, as GetCardType numbers them; the scene names its effects after them.
    enum CardType : unsigned char {
        CT_ERROR = 0,
        CT_SINGLE = 1,
        CT_DOUBLE = 2,
        CT_THREE = 3,
        CT_SINGLE_LINK = 4, // exactly five consecutive values, 3 .. A
        CT_DOUBLE_LINK = 5, // two or more consecutive pairs, 3 .. A
        CT_THREE_LINK = 6,  // two or more consecutive triples, 3 .. A
        CT_TRIPLE_PAIR = 7, // a triple with a pair, or a run of triples with a run of pairs
        CT_BOMB = 8,        // four to eight equal cards
        CT_4KING = 9,       // both small and both big jokers
    };

    static bool IsValidCard(unsigned char card);

    // 3..13 themselves, ace 14, two 15, small joker 16, big joker 17; 0 for no card or a non-deck byte.
    unsigned char GetCardLogicValue(unsigned char card) const;

    // Descending logic value, equal values by descending byte. Counts outside 1..27 do nothing.
    void SortCardListDescend(unsigned char* cards, unsigned char count) const;
    // Largest groups first (eight equal cards, then seven, ... singles), each size by descending value.
    void SortCardListCount(unsigned char* cards, unsigned char count) const;
    // Cards sorted descending. The output is cleared; non-deck bytes join no group, and a run of more
    // than eight equal cards (or a list longer than a hand) leaves it cleared.
    void DistributeCardData(const unsigned char* cards, unsigned char count, tagCardDistrDaTong& out) const;
    // Sets the first equal byte of the hand to 0 for each listed card; the hand is not compacted and a card
    // not found is skipped. False only for an empty list (or a count above a hand).
    bool RemoveCardList(const unsigned char* removeCards, unsigned char removeCount, unsigned char* cards,
                        unsigned char count) const;

    // The value of a single, pair, triple or bomb: that of the first card that is no joker, else the first.
    unsigned char CalcRealValueWithJoker(const unsigned char* cards, unsigned char count) const;
    unsigned char GetCardType(const unsigned char* cards, unsigned char count) const;
    bool CheckCardTypeValidity(const unsigned char* cards, unsigned char count, unsigned char type) const;
    bool CheckType4King(const unsigned char* cards, unsigned char count) const;
    // cardsPerStep 1: exactly five singles; 2 and 3: two or more steps.
    bool CheckTypeLink(const unsigned char* cards, unsigned char count, unsigned char cardsPerStep) const;
    bool CheckTypeTriplePair(unsigned char count, tagCardDistrDaTong distr) const;
    // The top value of the link the cards form (the highest if several windows fit), 0 if none.
    unsigned char CalcMaxValueForLink(const unsigned char* cards, unsigned char count,
                                      unsigned char cardsPerStep) const;
    // The value of the (highest) triple, 0 if none.
    unsigned char CalcMaxValueForTriplePair(const unsigned char* cards, unsigned char count) const;
    // Whether next beats first, the play on the table. A type given as 0 is computed from the cards.
    bool CompareCard(const unsigned char* firstCards, const unsigned char* nextCards,
                     unsigned char firstCount, unsigned char nextCount, unsigned char firstType,
                     unsigned char nextType) const;

    // The hint list for the hand against the turn (turnCount 0: a lead; turnType 0: computed). Returns the
    // result count, also stored in out; an empty hand leaves out untouched.
    unsigned char SearchOutCard(const unsigned char* handCards, unsigned char handCount,
                                const unsigned char* turnCards, unsigned char turnCount,
                                unsigned char turnType, tagSearchOutCardDaTong& out) const;

    // The searches below sort a copy of the hand, clear out (all but SearchLinkCard) and return their
    // result count; in every "to beat" argument 0 means nothing has to be beaten.
    unsigned char SearchSameCard(const unsigned char* handCards, unsigned char handCount, unsigned char value,
                                 unsigned char sameCount, tagSearchOutCardDaTong& out) const;
    unsigned char SearchBombCard(const unsigned char* handCards, unsigned char handCount, unsigned char value,
                                 unsigned char type, unsigned char count, tagSearchOutCardDaTong& out) const;
    // Appends from entry 0 on without clearing out or setting its count.
    unsigned char SearchLinkCard(const unsigned char* handCards, unsigned char handCount, unsigned char top,
                                 unsigned char cardsPerStep, unsigned char steps,
                                 tagSearchOutCardDaTong& out) const;
    unsigned char SearchTriplePair(const unsigned char* handCards, unsigned char handCount,
                                   unsigned char value, tagSearchOutCardDaTong& out) const;
    unsigned char SearchTriplePair_SplitNone(const unsigned char* handCards, unsigned char handCount,
                                             unsigned char value, tagSearchOutCardDaTong& out) const;
    unsigned char SearchTriplePair_SplitPair(const unsigned char* handCards, unsigned char handCount,
                                             unsigned char value, tagSearchOutCardDaTong& out) const;
    unsigned char SearchTriplePair_SplitTriple(const unsigned char* handCards, unsigned char handCount,
                                               unsigned char value, tagSearchOutCardDaTong& out) const;
    unsigned char SearchTriplePair_SplitBoth(const unsigned char* handCards, unsigned char handCount,
                                             unsigned char value, tagSearchOutCardDaTong& out) const;
    unsigned char SearchTripleLinkWithPairLink(const unsigned char* handCards, unsigned char handCount,
                                               unsigned char top, unsigned char steps,
                                               tagSearchOutCardDaTong& out) const;
    // 4 with the four jokers as entry 0 (the result count is left 0), else 0.
    unsigned char Search4KingCard(const unsigned char* handCards, unsigned char handCount,
                                  tagSearchOutCardDaTong& out) const;

    // One playable set out of a swiped selection; outCount 0 when there is none.
    void SmartFetchCards(const unsigned char* cards, unsigned char count, const unsigned char* turnCards,
                         unsigned char turnCount, unsigned char turnType, unsigned char* outCards,
                         unsigned char& outCount) const;
    // The longest link (lowest first among equally long); outSteps counts steps, 0 when there is none.
    void SmartFetchLinkCards(const unsigned char* cards, unsigned char count, unsigned char top,
                             unsigned char steps, unsigned char cardsPerStep, unsigned char* outCards,
                             unsigned char& outSteps) const;
    void SmartFetchTriplePairCards(const unsigned char* cards, unsigned char count, unsigned char value,
                                   unsigned char* outCards, unsigned char& outCount) const;
    void SmartFetchBombCards(const unsigned char* cards, unsigned char count, unsigned char value,
                             unsigned char beatCount, unsigned char* outCards, unsigned char& outCount) const;

private:
    struct Hand;
    struct Counts;
    // Which counts of t and p a triple-pair search takes, and which group sizes the hand must hold.
    struct TriplePairRule {
        unsigned char minTriple, maxTriple, minPair, maxPair, maxGroup;
    };
    unsigned char SearchTriplePairBy(const unsigned char* handCards, unsigned char handCount,
                                     unsigned char value, const TriplePairRule& rule,
                                     tagSearchOutCardDaTong& out) const;
};
