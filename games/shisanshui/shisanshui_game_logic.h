#pragma once
// Rule logic of the thirteen-card game: thirteen cards are split into a front hand of three, a middle and a
// back hand of five, and the back must beat the middle, the middle the front. Everything here is pure
// computation on card bytes: nothing is allocated and no error is reported. The cards may come from the
// wire, so a count above thirteen, a byte that is not a card of the 52-card deck or an empty slot where a
// card is needed gives 0 / false (or leaves the output alone) and never reads or writes out of range.
//
// Card byte: colour 0..3 in the high four bits, face value 1..13 in the low four bits (1 ace, 13 king),
// 0 an empty slot. Everything orders cards by the logic value: the face value with the ace counted 14.
#include <cstdint>

namespace shisanshui {

inline constexpr std::uint8_t SSS_MAX_COUNT = 13;  // cards held by one player
inline constexpr std::uint8_t SSS_FULL_COUNT = 52; // one deck, no jokers

// Hand types as GetCardType numbers them; a higher number is a stronger type. 5/6 and 11/12 swap with
// a non-zero straight rule (the ace-low straight then ranks below the ordinary straight).
enum enCardType : std::uint8_t {
    SSS_TYPE_NONE = 0,
    SSS_TYPE_HIGH_CARD = 1,
    SSS_TYPE_ONE_PAIR = 2,
    SSS_TYPE_TWO_PAIRS = 3,
    SSS_TYPE_THREE = 4,
    SSS_TYPE_STRAIGHT_LOW = 5,  // straight (rule 0) / ace-low straight (rule non-zero)
    SSS_TYPE_STRAIGHT_HIGH = 6, // ace-low straight (rule 0) / straight (rule non-zero)
    SSS_TYPE_STRAIGHT_ACE_HIGH = 7,
    SSS_TYPE_FLUSH = 8,
    SSS_TYPE_FULL_HOUSE = 9,
    SSS_TYPE_FOUR = 10,
    SSS_TYPE_STRAIGHT_FLUSH_LOW = 11,  // straight flush (rule 0) / ace-low straight flush (rule non-zero)
    SSS_TYPE_STRAIGHT_FLUSH_HIGH = 12, // ace-low straight flush (rule 0) / straight flush (rule non-zero)
    SSS_TYPE_STRAIGHT_FLUSH_ACE_HIGH = 13,
    SSS_TYPE_THREE_STRAIGHTS = 14,
    SSS_TYPE_THREE_FLUSHES = 15,
    SSS_TYPE_SIX_PAIRS = 16,
    SSS_TYPE_FIVE_PAIRS_THREE = 17,
    SSS_TYPE_FOUR_TRIPLES = 18,
    SSS_TYPE_COLOUR_PAIRS = 19, // all cards in colours 0 and 2, or all in 1 and 3
    SSS_TYPE_ALL_LOW = 20,
    SSS_TYPE_ALL_HIGH = 21,
    SSS_TYPE_THREE_FOURS = 22,
    SSS_TYPE_THREE_STRAIGHT_FLUSHES = 23,
    SSS_TYPE_ALL_COURT = 24,
    SSS_TYPE_DRAGON = 25,
    SSS_TYPE_ONE_COLOUR_DRAGON = 26,
};

// Sort orders of SortCardList.
enum enSortCardType : std::uint8_t {
    enDescending = 0,    // logic value descending, equal values higher byte (colour) first
    enAscending = 1,     // logic value ascending, equal values lower byte first
    enByColor = 2,       // colour descending, equal colour logic value descending
    enDescendingAlt = 3, // same as enDescending
    enByCount = 4,       // fours, triples, pairs, singles; each block by descending value
    enByColorGroup = 5,  // colours 3, 2, 1, 0; inside a colour the incoming order
};

// Grouping by value; every index is a position in the cards sorted with enDescending.
struct tagAnalyseData {
    std::uint8_t cbSingleCount;
    std::uint8_t cbPairCount;
    std::uint8_t cbThreeCount;
    std::uint8_t cbFourCount;
    std::uint8_t cbReserved;
    std::uint8_t cbSingleIndex[13];
    std::uint8_t cbPairIndex[13];
    std::uint8_t cbThreeIndex[13];
    std::uint8_t cbFourIndex[13];
    std::uint8_t bSameColor;
};
static_assert(sizeof(tagAnalyseData) == 58);

// Groups of equal values in the order the cards are given.
struct tagAnalyseResult_shisanshui {
    std::uint8_t cbFourCount;
    std::uint8_t cbThreeCount;
    std::uint8_t cbPairCount;
    std::uint8_t cbSingleCount;
    std::uint8_t cbFourCards[13];
    std::uint8_t cbThreeCards[13];
    std::uint8_t cbPairCards[13];
    std::uint8_t cbSingleCards[13];
};
static_assert(sizeof(tagAnalyseResult_shisanshui) == 56);

// Groups by size (index = size - 1) and cards by colour (slot 0 = colour 3 ... slot 3 = colour 0).
struct tagAnalyseResult13shui {
    std::uint8_t cbGroupCount[4];
    std::uint8_t cbGroupCards[4][13];
    std::uint8_t cbColorCount[4];
    std::uint8_t cbColorCards[4][13];
};
static_assert(sizeof(tagAnalyseResult13shui) == 112);

// Row = face value - 1; elements 0..3 count by colour, element 5 the whole value.
struct tagShiSanZhangDistributing {
    std::uint8_t cbTotalCount;
    std::uint8_t cbDistributing[15][6];
};
static_assert(sizeof(tagShiSanZhangDistributing) == 91);

// Every pattern of up to thirteen cards, as positions in the cards sorted with enDescending.
struct tagAnalyseType {
    std::uint8_t bOnePair;
    std::uint8_t bTwoPair;
    std::uint8_t bThree;
    std::uint8_t bStraight;
    std::uint8_t bFlush;
    std::uint8_t bFullHouse;
    std::uint8_t bFour;
    std::uint8_t bStraightFlush;
    std::uint8_t cbOnePair[100];       // entries of 2
    std::uint8_t cbTwoPair[100];       // entries of 4
    std::uint8_t cbThree[100];         // entries of 3
    std::uint8_t cbStraight[100];      // entries of 5
    std::uint8_t cbFlush[100];         // entries of 5
    std::uint8_t cbFullHouse[100];     // entries of 5: triple, then pair
    std::uint8_t cbFour[100];          // entries of 4
    std::uint8_t cbStraightFlush[100]; // entries of 5
    std::uint8_t cbShowFlag[8][20];    // kept for the pattern buttons; GetType leaves it 0
    std::uint8_t cbOnePairCount;       // values held exactly twice
    std::uint8_t cbThreeCount;         // values held exactly three times
    std::uint8_t cbTwoPairCount;
    std::uint8_t cbStraightCount;
    std::uint8_t cbFlushCount;
    std::uint8_t cbFullHouseCount;
    std::uint8_t cbFourCount;
    std::uint8_t cbStraightFlushCount;
};
static_assert(sizeof(tagAnalyseType) == 976);

// Runs of consecutive values found by SearchLineCardType, each lowest value first.
struct tagShiSanZhangSearchCardResult {
    std::uint8_t cbSearchCount;
    std::uint8_t cbCardCount[20];
    std::uint8_t cbResultCard[20][20];
};
static_assert(sizeof(tagShiSanZhangSearchCardResult) == 421);

class ShisanShuiGameLogic {
public:
    ShisanShuiGameLogic();
    virtual ~ShisanShuiGameLogic() = default;

    // The deck in reference order: colour 0 ace..king, then colours 1, 2, 3.
    static const std::uint8_t m_bCardListData[SSS_FULL_COUNT];

    // 0 keeps the standard straight numbering; non-zero puts the ace-low straight below the others.
    std::uint8_t m_cbStraightRule;
    // Scratch split of a special thirteen-card hand (the scene passes it to GetCardType).
    std::uint8_t m_cbSpecialCardData[SSS_MAX_COUNT];

    // True for the 52 bytes of the deck.
    static bool IsValidCard(std::uint8_t card);

    // Card helpers.
    std::uint8_t GetCardLogicValue(std::uint8_t card) const;
    std::uint8_t MakeCardData(std::uint8_t valueIndex, std::uint8_t colorIndex) const;
    void SortCardList(std::uint8_t cards[], std::uint8_t count, std::uint8_t sortType) const;
    bool RemoveCard(const std::uint8_t removeCards[], std::uint8_t removeCount, std::uint8_t cards[],
                    std::uint8_t cardCount) const;
    bool AppendCard(const std::uint8_t source[], std::uint8_t count, std::uint8_t target[],
                    std::uint8_t& targetCount) const;
    std::uint8_t GetCardCount(const std::uint8_t dun[5]) const;
    bool IsSameCardData(const std::uint8_t a[], const std::uint8_t b[], std::uint8_t countA,
                        std::uint8_t countB) const;
    // Shuffles the first count cards of the deck into out; reseeds the 48-bit generator every call.
    void RandCardList(std::uint8_t out[], std::uint8_t count) const;
    void AnalyseCard(const std::uint8_t cards[], std::uint8_t count, tagAnalyseData& result) const;
    void AnalysebCardData(const std::uint8_t cards[], std::uint8_t count,
                          tagAnalyseResult_shisanshui& result) const;
    void AnalysebCardData1(const std::uint8_t cards[], std::uint8_t count,
                           tagAnalyseResult13shui& result) const;
    void AnalysebDistributing(const std::uint8_t cards[], std::uint8_t count,
                              tagShiSanZhangDistributing& result) const;
    // Sorts the caller's cards with enDescending, then tells whether they run without a gap.
    bool IsShunzi(std::uint8_t cards[], std::uint8_t count) const;

    // Hand type of a front (3), a middle or back (5, sorted in place) or a whole hand (13). special may be
    // null; a thirteen-card split into three straights or flushes is written there.
    std::uint8_t GetCardType(std::uint8_t cards[], std::uint8_t count, std::uint8_t special[]) const;

    // True when next beats first. bSameDun: the same dun of two arrangements (or two whole hands);
    // otherwise two duns of one arrangement.
    bool CompareCard(const std::uint8_t first[], const std::uint8_t next[], std::uint8_t firstCount,
                     std::uint8_t nextCount, bool bSameDun) const;
    // 0 first smaller, 1 equal, 2 first bigger; colours play no part.
    int CompareCard1(const std::uint8_t first[], int firstCount, const std::uint8_t next[],
                     int nextCount) const;
    // Water of an arrangement, 3 to 18.
    std::uint8_t ThreeDunAllShuiShu(const std::uint8_t front[3], const std::uint8_t middle[5],
                                    const std::uint8_t back[5]) const;

    // Every pattern of up to thirteen cards.
    tagAnalyseType GetType(const std::uint8_t cards[], std::uint8_t count) const;
    // Runs of consecutive values of blockCount cards each; result may be null (then 1 or 0).
    std::uint8_t SearchLineCardType(const std::uint8_t cards[], std::uint8_t count,
                                    std::uint8_t referenceCard, std::uint8_t blockCount,
                                    std::uint8_t lineCount, tagShiSanZhangSearchCardResult* result) const;

    // The logic's own arrangement of thirteen cards sorted with enDescending, analysed by GetType.
    void TheBestCard(tagAnalyseType analysis, const std::uint8_t cards[], std::uint8_t count,
                     std::uint8_t front[3], std::uint8_t middle[5], std::uint8_t back[5]) const;
    // True when arrangement 2 is judged better than arrangement 1; sorts middles and backs it weighs by
    // type number in place.
    bool IsBiggerThanFront(std::uint8_t front1[3], std::uint8_t middle1[5], std::uint8_t back1[5],
                           std::uint8_t front2[3], std::uint8_t middle2[5], std::uint8_t back2[5]) const;

private:
    std::uint8_t GetFiveCardType(std::uint8_t cards[5]) const;
    std::uint8_t GetThirteenCardType(const std::uint8_t cards[13], std::uint8_t special[]) const;
    bool SplitThreeFlush(const std::uint8_t cards[13], std::uint8_t groups[13]) const;
    bool SplitThreeStraight(const std::uint8_t cards[13], std::uint8_t groups[13]) const;
};

} // namespace shisanshui

using shisanshui::ShisanShuiGameLogic;
