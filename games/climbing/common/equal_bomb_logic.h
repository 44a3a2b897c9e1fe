#pragma once
// The rules of the climbing games whose only plays are singles, pairs, triples and bombs of equal cards,
// with an optional twos rule (the RereZa SBF and LBF games). The games differ only in how many decks they
// use: the largest hand, the largest bomb and the size of the hint list, given by a Rules class:
//
//   struct Rules {
//       static constexpr size_t kMaxCount;    // cards a hand can hold (a group row)
//       static constexpr size_t kMaxGroup;    // most equal cards (the largest bomb)
//       static constexpr size_t kMaxResults;  // rows of the hint list
//       using Distribution;                   // groupCount[kMaxGroup], groupCards[kMaxGroup][kMaxCount]
//       using SearchResult;                   // resultCount, cardCount[kMaxResults],
//       resultCards[..][kMaxCount]
//   };
//
// Stateless; card lists are byte pointers with a count and are sorted descending by the callers. Lists
// longer than a hand, bytes outside the deck and missing lists give 0 or false instead of a play.
#include "games/climbing/common/card_groups.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace climbing {

template <class Rules> class EqualBombGameLogic {
public:
    using Distribution = typename Rules::Distribution;
    using SearchResult = typename Rules::SearchResult;
    using ResultCount = std::remove_cv_t<decltype(SearchResult::resultCount)>;

    static constexpr size_t kMaxCount = Rules::kMaxCount;
    static constexpr size_t kMaxGroup = Rules::kMaxGroup;
    static constexpr size_t kMaxResults = Rules::kMaxResults;

    enum CardType : uint8_t {
        kTypeInvalid = 0,
        kTypeSingle = 1,
        kTypePair = 2,
        kTypeTriple = 3,
        kTypeBomb = 4,
    };

    static uint8_t GetCardLogicValue(uint8_t card) { return CardLogicValue(card); }

    static void SortCardListDescend(uint8_t* cards, uint8_t count) { SortDescend(cards, count); }

    // Always clears the record; a list it cannot hold leaves it cleared.
    static void DistributeCardData(const uint8_t* cards, uint8_t count, Distribution& distribution) {
        std::memset(&distribution, 0, sizeof(distribution));
        DistributeRuns(cards, count, distribution.groupCount, distribution.groupCards);
    }

    // Groups of the largest size first, each size in descending value; bytes that are not cards stay last.
    static void SortCardListCount(uint8_t* cards, uint8_t count) {
        if (cards == nullptr || count == 0 || count > kMaxCount) return;
        SortDescend(cards, count);
        Distribution distribution;
        if (!DistributeRuns(cards, count, distribution.groupCount, distribution.groupCards)) return;
        uint8_t grouped[kMaxCount];
        size_t pos = 0;
        for (size_t size = kMaxGroup; size >= 1; --size)
            pos = AppendGroups(distribution.groupCount, distribution.groupCards, size, grouped, pos);
        std::memcpy(cards, grouped, pos);
    }

    static uint8_t GetCardType(const uint8_t* cards, uint8_t count) {
        if (cards == nullptr || count == 0 || count > kMaxCount) return kTypeInvalid;
        if (count == 1) return IsDeckCard(cards[0]) ? kTypeSingle : kTypeInvalid;
        Distribution distribution;
        DistributeCardData(cards, count, distribution);
        if (count > kMaxGroup || distribution.groupCount[count - 1] != 1) return kTypeInvalid;
        if (count == 2) return kTypePair;
        if (count == 3) return kTypeTriple;
        return kTypeBomb;
    }

    // Whether next may be played on first, the play on the table.
    static bool CompareCard(const uint8_t* first, const uint8_t* next, uint8_t firstCount, uint8_t nextCount,
                            bool cbTwoRuleActive, bool cbRuleSpare, bool cbTwoRule) {
        (void)cbRuleSpare;
        const uint8_t nextType = GetCardType(next, nextCount);
        if (nextType == kTypeInvalid) return false;
        const uint8_t firstType = GetCardType(first, firstCount);
        if (firstType == kTypeInvalid) return true;
        if (firstType == nextType && firstCount == nextCount) {
            // Under an active twos rule only twos can be covered, and by any play of their shape.
            if (cbTwoRule && cbTwoRuleActive) return CardFace(first[0]) == 2;
            return CardLogicValue(next[0]) > CardLogicValue(first[0]);
        }
        if (firstType <= kTypeTriple) return nextType == kTypeBomb;
        return nextType == kTypeBomb && nextCount > firstCount;
    }

    static bool RemoveCardList(const uint8_t* remove, uint8_t removeCount, uint8_t* cards, uint8_t count) {
        return RemoveFirstEqual(remove, removeCount, cards, count);
    }

    // Plays of sameCount (1 to 3) cards above value, split from groups of up to three; with value and
    // sameCount both 0, every group of the hand whole (a free lead).
    static ResultCount SearchSameCard(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t sameCount,
                                      SearchResult* result, bool cbTwoRuleActive, bool cbRuleSpare,
                                      bool cbTwoRule) {
        (void)cbRuleSpare;
        Distribution distribution;
        if (!Start(cards, count, result, distribution)) return 0;
        if (value == 0 && sameCount == 0) {
            for (size_t size = 1; size <= kMaxGroup; ++size)
                ForGroupsAscending(distribution, size,
                                   [&](const uint8_t* group) { Add(*result, group, size); });
        } else if (sameCount >= 1) {
            const bool twosOnly = cbTwoRule && cbTwoRuleActive;
            for (size_t size = sameCount; size <= 3; ++size) {
                ForGroupsAscending(distribution, size, [&](const uint8_t* group) {
                    const bool qualifies = twosOnly ? value == 15 : CardLogicValue(group[0]) > value;
                    if (qualifies) Add(*result, group, sameCount);
                });
            }
        }
        return result->resultCount;
    }

    // Whole bombs of the hand that may be played on a play of turnType and turnCount (value: the logic
    // value of the bomb to beat); turnType 0 to 3 takes every bomb.
    static ResultCount SearchBombCard(const uint8_t* cards, uint8_t count, uint8_t value, uint8_t turnType,
                                      uint8_t turnCount, SearchResult* result, bool cbTwoRuleActive,
                                      bool cbTwoRule) {
        Distribution distribution;
        if (!Start(cards, count, result, distribution)) return 0;
        if (turnType > kTypeBomb) return 0;
        const bool twosRule = cbTwoRule && cbTwoRuleActive;
        for (size_t size = 4; size <= kMaxGroup; ++size) {
            ForGroupsAscending(distribution, size, [&](const uint8_t* group) {
                bool qualifies = true;
                if (turnType == kTypeBomb) {
                    if (size < turnCount) {
                        qualifies = false;
                    } else if (size == turnCount) {
                        const uint8_t bombValue = CardLogicValue(group[0]);
                        qualifies = twosRule ? value == 15 && bombValue != 15 : bombValue > value;
                    }
                }
                if (qualifies) Add(*result, group, size);
            });
        }
        return result->resultCount;
    }

    // Every play of the hand that may be made on the turn cards; no turn cards is a free lead.
    static ResultCount SearchOutCard(const uint8_t* cards, uint8_t count, const uint8_t* turnCards,
                                     uint8_t turnCount, SearchResult* result, bool cbTwoRuleActive,
                                     bool cbRuleSpare, bool cbTwoRule) {
        if (result == nullptr || cards == nullptr || count == 0 || count > kMaxCount) return 0;
        const uint8_t turnType = GetCardType(turnCards, turnCount);
        const uint8_t turnValue = turnType == kTypeInvalid ? 0 : CardLogicValue(turnCards[0]);
        switch (turnType) {
        case kTypeInvalid:
            return SearchSameCard(cards, count, 0, 0, result, cbTwoRuleActive, cbRuleSpare, cbTwoRule);
        case kTypeSingle:
        case kTypePair:
        case kTypeTriple: {
            SearchSameCard(cards, count, turnValue, turnType, result, cbTwoRuleActive, cbRuleSpare,
                           cbTwoRule);
            if (count > 3) {
                SearchResult bombs;
                SearchBombCard(cards, count, 0, 0, 0, &bombs, cbTwoRuleActive, cbTwoRule);
                for (size_t i = 0; i < bombs.resultCount; ++i)
                    Add(*result, bombs.resultCards[i], bombs.cardCount[i]);
            }
            return result->resultCount;
        }
        default:
            std::memset(result, 0, sizeof(*result));
            if (count <= 3) return 0;
            return SearchBombCard(cards, count, turnValue, kTypeBomb, turnCount, result, cbTwoRuleActive,
                                  cbTwoRule);
        }
    }

private:
    // The common start of the searches: clear the result, group a sorted copy of the hand.
    static bool Start(const uint8_t* cards, uint8_t count, SearchResult* result, Distribution& distribution) {
        if (result == nullptr) return false;
        std::memset(result, 0, sizeof(*result));
        std::memset(&distribution, 0, sizeof(distribution));
        if (cards == nullptr || count == 0 || count > kMaxCount) return false;
        uint8_t hand[kMaxCount];
        std::memcpy(hand, cards, count);
        SortDescend(hand, count);
        return DistributeRuns(hand, count, distribution.groupCount, distribution.groupCards);
    }

    // The groups of a row stand in descending value; walking the row from its end gives ascending value.
    template <class Visit>
    static void ForGroupsAscending(const Distribution& distribution, size_t size, Visit visit) {
        for (size_t g = distribution.groupCount[size - 1]; g > 0; --g)
            visit(distribution.groupCards[size - 1] + (g - 1) * size);
    }

    static void Add(SearchResult& result, const uint8_t* cards, size_t count) {
        if (result.resultCount >= kMaxResults || count == 0 || count > kMaxCount) return;
        const size_t row = result.resultCount++;
        result.cardCount[row] = static_cast<uint8_t>(count);
        std::memcpy(result.resultCards[row], cards, count);
    }
};

} // namespace climbing
