#pragma once
// Card rules of the DJT climbing game for four players (two decks, 27-card hands) and six players (four
// decks, 36-card hands), jokers wild: logic values, sorts, recognition of a selection and of every
// reading an ambiguous one has, comparison with the play on the table and the display order of a chosen
// reading. Stateless; the scene keeps one object of the class its table size calls for.
//
// Lists longer than the hand, bytes off the deck and null pointers give 0 / false and leave outputs
// untouched, so no call reads or writes outside its arrays.
#include <cstdint>

// Rank groups of a list sorted by logic value (four players): groups of more than six equal cards are
// not recorded.
struct tagCardDistrDJT4P {
    uint8_t blockCount[7];   // entry k: number of groups of k+1 equal cards
    uint8_t smallJokerCount; // filled only when asked for the jokers
    uint8_t bigJokerCount;
    uint8_t blockCards[7][27]; // row k: the cards of those groups, group after group, in input order
    uint8_t smallJokers[27];
    uint8_t bigJokers[27];
};

// The same for six players; every group size is recorded.
struct tagCardDistrDJT6P {
    uint8_t blockCount[16];
    uint8_t smallJokerCount;
    uint8_t bigJokerCount;
    uint8_t blockCards[16][36];
    uint8_t smallJokers[36];
    uint8_t bigJokers[36];
};

// Candidate plays of a search: candidate i is cardCount[i] cards of resultCards[i], sorted descending.
struct tagSearchOutCardDJT4P {
    uint8_t resultCount;
    uint8_t cardCount[216];
    uint8_t resultCards[216][27];
};
static_assert(sizeof(tagSearchOutCardDJT4P) == 6049);

struct tagSearchOutCardDJT6P {
    uint32_t resultCount;
    uint8_t cardCount[432];
    uint8_t resultCards[432][36];
};
static_assert(sizeof(tagSearchOutCardDJT6P) == 15988);

class CDJTGameLogic {
public:
    enum CardType : uint8_t {
        CT_INVALID = 0,
        CT_SINGLE = 1,
        CT_DOUBLE = 2,
        CT_THREE = 3,
        CT_SINGLE_LINK = 4,
        CT_DOUBLE_LINK = 5,
        CT_THREE_LINK = 6,
        CT_THREE_PAIR = 7, // triples with as many pairs
        CT_BOMB = 8,
        CT_FOUR_SMALL_KING = 9, // six players only
        CT_FOUR_BIG_KING = 10,  // six players only
    };
    static constexpr uint8_t kSmallJoker = 0x4E;
    static constexpr uint8_t kBigJoker = 0x4F;

    // True when next beats first; a type of 0 is worked out from the cards.
    virtual bool CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                             uint8_t nextCount, uint8_t firstType, uint8_t nextType) const = 0;
    virtual void SortCardListDescend(uint8_t* cards, uint8_t count) const = 0;
    // Bombs (largest first), the jokers, then triples, pairs and singles.
    virtual void SortCardListCount(uint8_t* cards, uint8_t count) const = 0;
    virtual uint8_t GetCardType(const uint8_t* cards, uint8_t count) const = 0;
    virtual bool CheckCardTypeValidity(const uint8_t* cards, uint8_t count, uint8_t type) const = 0;
    // Writes every reading (at most four) to types; returns how many.
    virtual uint8_t CheckCardTypeVariety(const uint8_t* cards, uint8_t count, uint8_t* types) const = 0;
    // Every suggested play of the hand against the table (tableCount 0: a lead) into result, a
    // tagSearchOutCardDJT4P or tagSearchOutCardDJT6P of the class; returns the number of candidates.
    virtual int SearchOutCard(const uint8_t* handCards, uint8_t handCount, const uint8_t* tableCards,
                              uint8_t tableCount, uint8_t tableType, void* result) const = 0;
    // Display order of a link of groups of groupSize cards whose top is topValue.
    virtual void SortCardTypeLink(const uint8_t* cards, uint8_t count, uint8_t topValue, uint8_t groupSize,
                                  uint8_t* outCards, uint8_t& outCount) const = 0;
    // Display order of one triple (of the rank value) with one pair.
    virtual void SortCardTypeThreePair(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t* outCards,
                                       uint8_t& outCount) const = 0;
    // Display order of a triple link whose top is topValue with a pair link.
    virtual void SortCardTypeThreeLinkPairLink(const uint8_t* cards, uint8_t count, uint8_t topValue,
                                               uint8_t* outCards, uint8_t& outCount) const = 0;
    virtual uint8_t CalcMaxValueForLink(const uint8_t* cards, uint8_t count, uint8_t groupSize) const = 0;
    virtual uint8_t CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t count) const = 0;
    // The best link of groupSize inside a selection (ranks and value as for the link searches).
    virtual void FetchLinkCardInSelect(const uint8_t* cards, uint8_t count, uint8_t groupSize, uint8_t ranks,
                                       uint8_t value, uint8_t* outCards, uint8_t& outCount) const = 0;
    // The playable part of a swept selection against the table; outCount 0 when nothing fits.
    virtual void SmartFetchCards(const uint8_t* selected, uint8_t count, const uint8_t* tableCards,
                                 uint8_t tableCount, uint8_t tableType, uint8_t* outCards,
                                 uint8_t& outCount) const = 0;

    // Deleting through the base must reach the table size's class.
    virtual ~CDJTGameLogic() = default;

    uint8_t GetCardLogicValue(uint8_t card) const;
    // Zeroes the first equal entry for each removed card (cards not found are skipped); false when a
    // count is 0.
    bool RemoveCardList(const uint8_t* removedCards, uint8_t removedCount, uint8_t* cards,
                        uint8_t count) const;
    // The logic value of the first natural card, or of the first card when all are jokers.
    uint8_t CalcRealValueWithJoker(const uint8_t* cards, uint8_t count) const;
};

struct DJTTraits4P {
    static constexpr int kHandMax = 27;
    static constexpr int kGroupSizes = 7;
    static constexpr int kGroupCap = 6; // larger groups are not recorded
    static constexpr int kBombNaturalMax = 6;
    static constexpr int kBombMax = 8;      // with jokers
    static constexpr int kValidBombMax = 9; // a chosen bomb reading may hold one card more
    static constexpr bool kSixPlayers = false;
    using Distr = tagCardDistrDJT4P;
    using Search = tagSearchOutCardDJT4P;
};

struct DJTTraits6P {
    static constexpr int kHandMax = 36;
    static constexpr int kGroupSizes = 16;
    static constexpr int kGroupCap = 16;
    static constexpr int kBombNaturalMax = 15;
    static constexpr int kBombMax = 22;
    static constexpr int kValidBombMax = 22;
    static constexpr bool kSixPlayers = true;
    using Distr = tagCardDistrDJT6P;
    using Search = tagSearchOutCardDJT6P;
};

// The rules for one table size; the two named classes below fix the size.
template <class Traits> class CDJTGameLogicT : public CDJTGameLogic {
public:
    using Distr = typename Traits::Distr;
    using Search = typename Traits::Search;
    static constexpr int kHandMax = Traits::kHandMax;

    bool CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                     uint8_t nextCount, uint8_t firstType, uint8_t nextType) const override;
    void SortCardListDescend(uint8_t* cards, uint8_t count) const override;
    void SortCardListCount(uint8_t* cards, uint8_t count) const override;
    uint8_t GetCardType(const uint8_t* cards, uint8_t count) const override;
    bool CheckCardTypeValidity(const uint8_t* cards, uint8_t count, uint8_t type) const override;
    uint8_t CheckCardTypeVariety(const uint8_t* cards, uint8_t count, uint8_t* types) const override;
    int SearchOutCard(const uint8_t* handCards, uint8_t handCount, const uint8_t* tableCards,
                      uint8_t tableCount, uint8_t tableType, void* result) const override;
    void SortCardTypeLink(const uint8_t* cards, uint8_t count, uint8_t topValue, uint8_t groupSize,
                          uint8_t* outCards, uint8_t& outCount) const override;
    void SortCardTypeThreePair(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t* outCards,
                               uint8_t& outCount) const override;
    void SortCardTypeThreeLinkPairLink(const uint8_t* cards, uint8_t count, uint8_t topValue,
                                       uint8_t* outCards, uint8_t& outCount) const override;
    uint8_t CalcMaxValueForLink(const uint8_t* cards, uint8_t count, uint8_t groupSize) const override;
    uint8_t CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t count) const override;
    void FetchLinkCardInSelect(const uint8_t* cards, uint8_t count, uint8_t groupSize, uint8_t ranks,
                               uint8_t value, uint8_t* outCards, uint8_t& outCount) const override;
    void SmartFetchCards(const uint8_t* selected, uint8_t count, const uint8_t* tableCards,
                         uint8_t tableCount, uint8_t tableType, uint8_t* outCards,
                         uint8_t& outCount) const override;

    // Cuts a descending list into groups of equal logic value; withJokers also lists the jokers.
    void DistributeCardData(const uint8_t* cards, uint8_t count, Distr& distr, bool withJokers) const;
    bool CheckTypeLinkNoJoker(const uint8_t* cards, uint8_t count, uint8_t groupSize) const;
    bool CheckTypeLinkWithJoker(const uint8_t* cards, uint8_t count, uint8_t groupSize,
                                uint8_t jokerCount) const;
    bool CheckTypeTriplePairNoJoker(uint8_t count, Distr distr) const;
    bool CheckTypeTriplePairWithJoker(uint8_t count, Distr distr) const;

    // The search steps. Each clears its record and returns the number of candidates it wrote; value is
    // what a candidate must exceed (0: anything), ranks the length of a following link.
    int SearchSameCard(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t size, Search* result) const;
    int SearchBombCard(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t ignored, uint8_t tableCount,
                       Search* result) const;
    int SearchLinkCardNoJoker(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t groupSize,
                              uint8_t ranks, Search* result) const;
    int SearchLinkCardWithJoker(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t groupSize,
                                uint8_t ranks, Search* result) const;
    int SearchTriplePairNoJoker(const uint8_t* hand, uint8_t count, uint8_t value, Search* result) const;
    int SearchTriplePairNoJoker_SplitNone(const uint8_t* hand, uint8_t count, uint8_t value,
                                          Search* result) const;
    int SearchTriplePairNoJoker_SplitPair(const uint8_t* hand, uint8_t count, uint8_t value,
                                          Search* result) const;
    int SearchTriplePairNoJoker_SplitTriple(const uint8_t* hand, uint8_t count, uint8_t value,
                                            Search* result) const;
    int SearchTriplePairNoJoker_SplitBoth(const uint8_t* hand, uint8_t count, uint8_t value,
                                          Search* result) const;
    int SearchTriplePairWithJoker(const uint8_t* hand, uint8_t count, uint8_t value, Search* result) const;
    int SearchTripleLinkWithPairLinkNoJoker(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t ranks,
                                            Search* result) const;
    int SearchTripleLinkWithPairLinkWithJoker(const uint8_t* hand, uint8_t count, uint8_t value,
                                              uint8_t ranks, Search* result) const;
    // Six players: the hand's four small (big) jokers, when it holds exactly four.
    int Search4KingS(const uint8_t* hand, uint8_t count, Search* result) const;
    int Search4KingL(const uint8_t* hand, uint8_t count, Search* result) const;

    // Smart selection: one play kept out of a sweep. outRanks counts ranks, outCount cards.
    void SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t ranks,
                                    uint8_t groupSize, uint8_t* outCards, uint8_t& outRanks) const;
    void SmartFetchLinkCardsWithJoker(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t ranks,
                                      uint8_t groupSize, uint8_t* outCards, uint8_t& outRanks) const;
    void SmartFetchTriplePairCardsNoJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                          uint8_t* outCards, uint8_t& outCount) const;
    void SmartFetchTriplePairCardsWithJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                            uint8_t* outCards, uint8_t& outCount) const;
    void SmartFetchBombCardsNoJoker(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t tableCount,
                                    uint8_t* outCards, uint8_t& outCount) const;
    void SmartFetchBombCardsWithJoker(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t tableCount,
                                      uint8_t* outCards, uint8_t& outCount) const;
    // Kept for the interface: a sweep is never narrowed to a triple link with a pair link.
    void SmartFetchTripleLinkPairLinkCardsNoJoker(const uint8_t*, uint8_t, uint8_t, uint8_t*,
                                                  uint8_t&) const {}
    void SmartFetchTripleLinkPairLinkCardsWithJoker(const uint8_t*, uint8_t, uint8_t, uint8_t*,
                                                    uint8_t&) const {}

private:
    enum class TripleSplit { Any, None, Pair, Triple, Both };
    int SearchTriplePairNatural(const uint8_t* hand, uint8_t count, uint8_t value, TripleSplit split,
                                Search* result) const;
};

class CDJTGameLogic4P : public CDJTGameLogicT<DJTTraits4P> {};
class CDJTGameLogic6P : public CDJTGameLogicT<DJTTraits6P> {};

extern template class CDJTGameLogicT<DJTTraits4P>;
extern template class CDJTGameLogicT<DJTTraits6P>;
