#pragma once
// Card rules of the RiviViro 510K game: four players, two decks, hands of at most 27 cards. Besides
// singles, pairs and triples it knows the 510K sets (a 5, a 10 and a K), bombs of 4 to 7 equal cards and
// the king bombs of three or four jokers. Bombs of more than four cards and the king bombs are played at
// full size only after they have been pried open before play; the pry record carries how far.
//
// Stateless; card lists are byte pointers with a one-byte count. Lists longer than a hand, bytes outside
// the deck and missing lists give 0 or false instead of a play and leave outputs untouched.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The cards of a list grouped by how often their logic value occurs: groupCount[k] groups of k + 1 equal
// cards, their cards one group after the other in groupCards[k].
struct tagCardDistributionYK510K {
    uint8_t groupCount[8];
    uint8_t groupCards[8][27];
};

// How far the bombs of the own hand have been pried, indexed by logic value.
struct tagBombPryRecord {
    uint8_t bombSize[16];   // cards of that value at the deal when above 4, else 0
    uint8_t priedCount[16]; // pries of the bomb of that value
    uint8_t kingLevel;      // 4 with all four jokers, 3 with three, else 0
    uint8_t kingPriedCount; // pries of the jokers
};

// The hint list.
struct tagSearchCardYK510K {
    uint8_t resultCount;
    uint8_t cardCount[108];
    uint8_t resultCards[108][27];
};
#pragma pack(pop)
static_assert(sizeof(tagCardDistributionYK510K) == 224);
static_assert(sizeof(tagBombPryRecord) == 34);
static_assert(sizeof(tagSearchCardYK510K) == 3025);

class YK510KGameLogic {
public:
    static constexpr uint8_t kMaxCount = 27;    // cards dealt to each player
    static constexpr uint8_t kMaxSame = 8;      // copies of one value in two decks
    static constexpr uint8_t kMaxResults = 108; // rows of the hint list

    enum CardType : uint8_t {
        kTypeInvalid = 0,
        kTypeSingle = 1,
        kTypePair = 2,
        kTypeTriple = 3,
        kTypeVice510K = 4, // a 5, a 10 and a K, not all of one colour
        kTypePlus510K = 5, // a 5, a 10 and a K of one colour
        kTypeBomb = 6,     // 4 to 7 equal cards
        kTypeThreeKings = 7,
        kTypeFourKings = 8,
    };

    static uint8_t GetCardLogicValue(uint8_t card);

    static void SortCardListDescend(uint8_t* cards, uint8_t count);
    // From a list sorted so that equal values stand together.
    static void DistributeCards(const uint8_t* cards, uint8_t count, tagCardDistributionYK510K& distribution);
    // Groups of 8 equal cards first, down to the singles; each size in descending value.
    static void SortCardListCount(uint8_t* cards, uint8_t count);
    // Four kings, groups of 8 and 7, three kings, groups of 6 to 4, the 510K block, triples, pairs, singles.
    static void SortCardListByCardType(uint8_t* cards, uint8_t count);

    static bool CheckTypeSameValue(const uint8_t* cards, uint8_t count, uint8_t want);
    static bool CheckTypeKingBomb(const uint8_t* cards, uint8_t count, uint8_t want);
    static bool CheckTypeVice510KBomb(const uint8_t* cards, uint8_t count);
    static bool CheckTypePlus510KBomb(const uint8_t* cards, uint8_t count);
    static uint8_t GetCardType(const uint8_t* cards, uint8_t count);

    // Whether nextCards beats firstCards, the play on the table.
    static bool CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                            uint8_t nextCount);
    // Played cards become 0 in place; the caller sorts and lowers its count.
    static bool RemoveCardList(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards,
                               uint8_t count);
    // 5 points for every 5, 10 for every 10 and K.
    static int CalcCardsScore(const uint8_t* cards, uint8_t count);

    // The first four (three) jokers of the list into out, in the order met: 4 (3), else 0.
    static uint8_t SearchBomb4King(const uint8_t* cards, uint8_t count, uint8_t* out);
    static uint8_t SearchBomb3King(const uint8_t* cards, uint8_t count, uint8_t* out);
    // Every 5, 10 and K of the list into out, when it holds one of each: their number, else 0.
    static uint8_t SearchBomb510K(const uint8_t* cards, uint8_t count, uint8_t* out);

    // The record of the own hand at the deal.
    static void InitPryRecord(const uint8_t* cards, uint8_t count, tagBombPryRecord& record);
    // counts[logic value] += 1 per card; counts holds 18 bytes, cleared by the caller.
    static void FetchEachPryCount(const uint8_t* cards, uint8_t count, uint8_t* counts);
    // Whether the banker may pry the selected bombs and jokers at once.
    static bool CheckPryableBombs(const uint8_t* cards, uint8_t count, const uint8_t* priedCount,
                                  uint8_t kingPriedCount);
    // Whether a selection may be pried in a pry turn: a bomb one card larger than it has been shown, three
    // kings before any king pry, or four kings after one.
    static bool CheckPryOneBomb(const uint8_t* cards, uint8_t count, const tagBombPryRecord& record);
    // Whether a play keeps the pry limit: a bomb of five or more cards no larger than it has been opened,
    // three kings after one king pry, four kings after two. Plays of other types always keep it.
    static bool CheckPryLimit(const uint8_t* cards, uint8_t count, const tagBombPryRecord& record);

    // Searches over the hand; see the definitions for what each offers. SearchSameCard,
    // SearchBombSameValue and SearchOutCard clear the result and set resultCount; the 510K and king
    // searches fill rows from the first on and only return their number.
    static uint8_t SearchSameCard(const uint8_t* cards, uint8_t count, uint8_t turnValue, uint8_t sameCount,
                                  tagBombPryRecord record, tagSearchCardYK510K* result);
    static uint8_t SearchBombSameValue(const uint8_t* cards, uint8_t count, uint8_t turnValue,
                                       uint8_t turnType, uint8_t turnCount, tagBombPryRecord record,
                                       tagSearchCardYK510K* result);
    static uint8_t SearchBombVice510K(const uint8_t* cards, uint8_t count, tagSearchCardYK510K* result);
    static uint8_t SearchBombPlus510K(const uint8_t* cards, uint8_t count, tagSearchCardYK510K* result);
    static uint8_t SearchBomb3King(const uint8_t* cards, uint8_t count, tagBombPryRecord record,
                                   tagSearchCardYK510K* result);
    static uint8_t SearchBomb4King(const uint8_t* cards, uint8_t count, tagBombPryRecord record,
                                   tagSearchCardYK510K* result);
    // The hint list: every allowed play of the hand that beats the turn cards (none: a free lead).
    static uint8_t SearchOutCard(const uint8_t* cards, uint8_t count, const uint8_t* turnCards,
                                 uint8_t turnCount, tagBombPryRecord record, tagSearchCardYK510K* result);
};
