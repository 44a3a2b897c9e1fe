#pragma once
// The SK town rule sets. All eight follow one design (wild jokers standing in for missing cards of pairs,
// triples, bombs, links and bomb links; king bombs; bomb links ranked by level), so one class carries it
// and each town's class only names its settings. The LiShui set of mode 1 is the reference; the others
// differ in which jokers are wild, which types exist, the bomb caps and links, and the hint order.
#include "games/climbing/sk/sk_game_logic.h"

#include <cstdint>
#include <memory>

// Face census of a card list: row f-1 for face f (1..15); entries 0..4 count the cards of that face per
// colour, entry 5 all cards of that face.
struct tagDistributingSK7 {
    uint8_t cardTotal;
    uint8_t faceColour[15][6];
};
static_assert(sizeof(tagDistributingSK7) == 91);
// Each town's rule set keeps its census under its own name; the layout and filling are the same.
using tagDistributingSK9 = tagDistributingSK7;   // LongYou
using tagDistributingSK2 = tagDistributingSK7;   // QuZhou
using tagDistributingSK6 = tagDistributingSK7;   // ShengZhou
using tagDistributingSK7_2 = tagDistributingSK7; // LiShui, both jokers wild
using tagDistributingSK92 = tagDistributingSK7;  // LongYou, both jokers wild
using tagDistributingSK22 = tagDistributingSK7;  // QuZhou, both jokers wild
using tagDistributingSK8 = tagDistributingSK7;   // XinChang

// What sets one rule set of the joker-link family (the SK towns, the DoubleBuckle joker rule sets) apart
// from another.
struct SKJokerRuleSet {
    enum LowReading : uint8_t {
        // A bomb link through A and 2 never leaves a card above its run; besides, in
        kLowEvenSplit,  // its cards split evenly over the faces present, which give its length
        kLowEmptyAbove, // its length is the run walked
    };
    enum HintOrder : uint8_t {
        kHintLiShui,     // links, bombs and bomb links; links against links without jokers
        kHintJokerLinks, // as LiShui, with joker links against a link that plain links cannot answer
        kHintTriplePair, // no links when leading; triple pairs against a triple pair
    };
    bool smallJokerWild;   // the small joker stands in for cards as the big joker does
    bool singleLink;       // single links exist
    uint8_t tripleLinkMin; // fewest triples in a triple link
    bool triplePair;       // a triple with a pair is a type
    bool threeKings;       // three jokers are a bomb kind
    uint8_t fourKingsLevel;
    uint8_t bombLevelCap; // 0: a bomb's level is its card count
    bool bombLinkType;    // bomb links are a card type
    uint8_t bombLinkMinCards;
    uint8_t bombLinkMinValues;
    bool bothJokersPair; // a small with a big joker is a pair
    LowReading lowReading;
    bool sameSizeBombNeedsHigherValue; // the hint offers a bomb of the turn's level only with a higher value
    bool fourKingsTieStands;           // four kings and a bomb of one level do not beat each other
    HintOrder hint;
    // The top of a link, in the comparison and against a link turn, is CalcMaxValueForLink's window reading
    // rather than CalcMaxForStructureLinkCard.
    bool linkTopFromWindow = false;
    uint8_t bombJokersMax = 3; // most wild jokers a hinted joker bomb takes
    // The hint's king bombs count the hand's wild jokers (three kings need three, four kings four), not its
    // jokers of either kind.
    bool kingBombsNeedWild = false;
};

// The LiShui rules of mode 1, the reference of the family.
inline constexpr SKJokerRuleSet kSKLiShuiRules{
    .smallJokerWild = false,
    .singleLink = true,
    .tripleLinkMin = 3,
    .triplePair = false,
    .threeKings = true,
    .fourKingsLevel = 7,
    .bombLevelCap = 0,
    .bombLinkType = true,
    .bombLinkMinCards = 10,
    .bombLinkMinValues = 2,
    .bothJokersPair = true,
    .lowReading = SKJokerRuleSet::kLowEvenSplit,
    .sameSizeBombNeedsHigherValue = false,
    .fourKingsTieStands = false,
    .hint = SKJokerRuleSet::kHintLiShui,
};

constexpr SKJokerRuleSet WithLongYouRules(SKJokerRuleSet rules) {
    rules.bombLevelCap = 10;
    rules.bombLinkMinCards = 12;
    rules.bombLinkMinValues = 3;
    rules.lowReading = SKJokerRuleSet::kLowEmptyAbove;
    rules.sameSizeBombNeedsHigherValue = true;
    return rules;
}

// The LongYou rules of mode 1, which the DoubleBuckle joker rule sets build on too.
inline constexpr SKJokerRuleSet kSKLongYouRules = WithLongYouRules(kSKLiShuiRules);

// The joker-link rules, set by a rule set's table, over the rules base of the game that plays them (SK or
// DoubleBuckle), whose records, sorts and swipe completion they keep.
template <class Base> class JokerLinkLogic : public Base {
public:
    using Base::GetCardType;
    using enum ClimbingCardLogic::CardType;
    using Base::CalcRealValueWithJoker;
    using Base::CopyValidSorted;
    using Base::DistributeCardData;
    using Base::GetCardLogicValue;
    using Base::IsBigJoker;
    using Base::IsJoker;
    using Base::IsSmallJoker;
    using Base::IsValidCard;
    using Base::kBigJoker;
    using Base::kMaxCount;
    using Base::kSmallJoker;
    using Base::SortCardListDescend;

    uint8_t GetCardType(const uint8_t* cards, uint8_t n) const override;
    uint8_t GetCardType(const uint8_t* cards, uint8_t n, tagBombElemSK& elem) const override;
    bool CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst, uint8_t nNext) const override;
    uint8_t SearchOutCard(const uint8_t* hand, uint8_t nHand, const uint8_t* turn, uint8_t nTurn,
                          tagSearchCardSK* result) const override;
    uint8_t SearchLinkCardNoJoker(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t step, uint8_t length,
                                  tagSearchCardSK* result) const override;
    uint8_t SearchLinkCardWithJoker(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t step,
                                    uint8_t length, tagSearchCardSK* result) const override;
    void SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t value, uint8_t length,
                                    uint8_t step, uint8_t* out, uint8_t& outGroups) const override;
    uint8_t CalcMaxValueForTriplePair(const uint8_t* cards, uint8_t n) const override;

    // Singles, pairs or triples (size 1..3) above value (0: leading), then those made with wild jokers.
    uint8_t SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t size,
                           tagSearchCardSK* result) const;
    // Plain bombs, joker bombs and king bombs that beat the reference (all 0: any bomb).
    uint8_t SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t turnType, uint8_t turnLevel,
                           tagSearchCardSK* result) const;
    // Bomb links of 3 or more values that beat the reference (all 0: any); hands of 12 cards or more.
    uint8_t SearchBombLinkCard(const uint8_t* hand, uint8_t n, uint8_t value, uint8_t turnType,
                               uint8_t turnLevel, uint8_t turnValid, tagSearchCardSK* result) const;

    // The groups (n cards, step equal cards per group, highest first) lie on consecutive values, the top at
    // most A.
    bool IsStructureLink(const uint8_t* groups, uint8_t n, uint8_t step, bool wrap) const;
    // A link of step cards per value with that many wild jokers among the cards.
    bool IsStructureLinkWithJoker(const uint8_t* cards, uint8_t n, uint8_t step, uint8_t jokers) const;
    // The link test of the comparison, where jokers of both kinds are wild.
    bool IsStructureLinkForComp(const uint8_t* cards, uint8_t n, uint8_t step) const;
    bool IsBombSameLinkNoJoker(const uint8_t* cards, uint8_t n, uint8_t& width, uint8_t& length) const;
    bool IsBombSameLinkWithJoker(const uint8_t* cards, uint8_t n, uint8_t jokers, uint8_t& width,
                                 uint8_t& length) const;
    // One reading of one width: counts indexed by value (size 15) or, in the low reading, by face (size 14).
    bool IsBombSameLinkWithJokerFixBless(const uint8_t* counts, uint8_t size, uint8_t start, uint8_t width,
                                         uint8_t jokers, uint8_t& length, bool lowReading) const;
    // k * (level - k) for the k distinct values that are no jokers; width * length for a bomb link.
    uint8_t GetValidCount(const uint8_t* cards, uint8_t n, uint8_t level) const;
    uint8_t GetMaxCard(const uint8_t* cards, uint8_t n, bool wrap) const;
    uint8_t CalcMaxForStructureLinkCard(const uint8_t* cards, uint8_t n, uint8_t step) const;
    uint8_t CalcMaxForBombLinkCard(const uint8_t* cards, uint8_t n) const;
    void AnalysebDistributing(const uint8_t* cards, uint8_t n, tagDistributingSK7& dist) const;
    bool CompareOutCardWithBomb(uint8_t candValue, uint8_t candLevel, uint8_t candType, uint8_t turnValue,
                                uint8_t turnLevel, uint8_t turnType) const;
    bool CompareOutCardWithBombLink(uint8_t candValue, uint8_t candLevel, uint8_t candValid,
                                    uint8_t turnValue, uint8_t turnLevel, uint8_t turnType,
                                    uint8_t turnValid) const;

    const SKJokerRuleSet& Rules() const { return rules_; }

protected:
    explicit JokerLinkLogic(const SKJokerRuleSet& rules) : rules_(rules) {}

    using Base::AppendCandidate;
    using Base::AppendLinkWindows;
    using Base::AppendPlainBombs;
    using Base::AppendPlainSameCards;
    using Base::AppendSortedCandidate;
    using Base::FetchLongestLink;
    using Base::ForGroupsLowFirst;
    using Base::ListFull;
    using Base::MergeCandidates;
    using Base::TakeValue;

    // Triples with a pair above value, from the cards per value (jokers not used).
    uint8_t SearchTriplePairCard(const uint8_t* hand, uint8_t n, uint8_t value,
                                 tagSearchCardSK* result) const;

private:
    bool IsWild(uint8_t card) const {
        return card == kBigJoker || (rules_.smallJokerWild && card == kSmallJoker);
    }
    bool CompareBombKinds(const uint8_t* first, const uint8_t* next, uint8_t nFirst, uint8_t nNext,
                          uint8_t tF, uint8_t tN, uint8_t level) const;
    // The wild jokers of a sorted hand (at most 4, out holds 4), small jokers first (or big first, in hand
    // order).
    uint8_t WildCards(const uint8_t* sorted, uint8_t n, bool smallFirst, uint8_t* out) const;
    // The top of a link in the comparison and the hint, by the rule set's reading.
    uint8_t LinkTop(const uint8_t* cards, uint8_t n, uint8_t step) const {
        return rules_.linkTopFromWindow ? this->CalcMaxValueForLink(cards, n, step)
                                        : CalcMaxForStructureLinkCard(cards, n, step);
    }

    const SKJokerRuleSet& rules_;
};

// The SK towns' joker-link rules; the DoubleBuckle joker rule sets instantiate the same template over their
// own base.
using SKJokerLinkLogic = JokerLinkLogic<SKGameLogic>;
extern template class JokerLinkLogic<SKGameLogic>;

// LiShui, mode 1: only the big joker is wild.
class SKLogicWithJokerLiShui : public SKJokerLinkLogic {
public:
    SKLogicWithJokerLiShui();
};
// LongYou, mode 1: bomb links of 12 cards and 3 values, bombs capped at level 10.
class SKLogicWithJokerLongYou : public SKJokerLinkLogic {
public:
    SKLogicWithJokerLongYou();
};
// QuZhou, mode 1: the LongYou rules.
class SKLogicWithJokerQuZhou : public SKJokerLinkLogic {
public:
    SKLogicWithJokerQuZhou();
};
// ShengZhou: both jokers wild, triple pairs, no single links, three kings or bomb links.
class SKLogicWithJokerShengZhou : public SKJokerLinkLogic {
public:
    SKLogicWithJokerShengZhou();
    using SKJokerLinkLogic::SearchTriplePairCard;
};
// LiShui, mode 2: both jokers wild; the hint answers a link with joker links too.
class SKLogicWithJokerTwoLiShui : public SKJokerLinkLogic {
public:
    SKLogicWithJokerTwoLiShui();
};
// LongYou, mode 2: both jokers wild; bomb links of 10 cards and 2 values; no cap on bombs.
class SKLogicWithJokerTwoLongYou : public SKJokerLinkLogic {
public:
    SKLogicWithJokerTwoLongYou();
};
// QuZhou, mode 2: the rules of LongYou in mode 2.
class SKLogicWithJokerTwoQuZhou : public SKJokerLinkLogic {
public:
    SKLogicWithJokerTwoQuZhou();
};
// XinChang: the ShengZhou rules with four kings at level 7.
class SKLogicWithJokerXinChang : public SKJokerLinkLogic {
public:
    SKLogicWithJokerXinChang();
    using SKJokerLinkLogic::SearchTriplePairCard;
};

// Town codes of the SK table.
enum SKTown : uint8_t {
    kSKTownQuZhou = 1,
    kSKTownShengZhou = 2,
    kSKTownLiShui = 3,
    kSKTownXinChang = 4,
    kSKTownLongYou = 5,
};

// The rule set that the mode message makes for a town: mode 1 and mode 2 in QuZhou, LiShui and LongYou,
// any mode in ShengZhou and XinChang; null for every other combination.
std::unique_ptr<SKGameLogic> CreateSKGameLogic(uint8_t town, uint32_t mode);
