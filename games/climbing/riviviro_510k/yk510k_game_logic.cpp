/*
 * Holds the rules of the 510K game: it classifies a play, decides whether one play beats another,
 * sorts hands for display and lists the plays a hand can make. Classification is the base, since
 * comparing, the opening checks and SearchOutCard start from GetCardType. SearchOutCard then runs
 * the single searches that fit the turn and joins their rows into one result. Big bombs and king
 * bombs must be opened step by step; that progress lives in the caller's tagBombPryRecord, which
 * InitPryRecord fills from a hand and the searches and checks only read.
 */
#include "games/climbing/riviviro_510k/yk510k_game_logic.h"

#include "games/climbing/common/card_groups.h"

#include <cstring>

using climbing::CardColor;
using climbing::CardFace;
using climbing::CardLogicValue;
using climbing::IsDeckCard;
using climbing::IsJoker;

namespace {

constexpr uint8_t kTopBombValue = 15; // the pry record covers the values 3 (threes) to 15 (twos)

bool ListOk(const uint8_t* cards, uint8_t count) {
    return count <= YK510KGameLogic::kMaxCount && (count == 0 || cards != nullptr);
}

bool IsScoreFace(uint8_t card) {
    return IsDeckCard(card) && !IsJoker(card) &&
           (CardFace(card) == 5 || CardFace(card) == 10 || CardFace(card) == 13);
}

// Whether a list holds at least one 5, one 10 and one K.
bool Has510K(const uint8_t* cards, uint8_t count) {
    // One card of each kind is enough, and the colours play no part here.
    bool five = false, ten = false, king = false;
    for (uint8_t i = 0; i < count; ++i) {
        if (!IsScoreFace(cards[i])) continue;
        five |= CardFace(cards[i]) == 5;
        ten |= CardFace(cards[i]) == 10;
        king |= CardFace(cards[i]) == 13;
    }
    return five && ten && king;
}

// Joker values 16 and 17 lie outside the record and read as 0, which means no bomb to open.
uint8_t BombSizeOf(const tagBombPryRecord& record, uint8_t value) {
    return value <= kTopBombValue ? record.bombSize[value] : 0;
}

uint8_t PriedCountOf(const tagBombPryRecord& record, uint8_t value) {
    return value <= kTopBombValue ? record.priedCount[value] : 0;
}

// How many cards of a group of n equal cards of value the searches offer: a bomb not yet opened as far as
// the hand holds it is offered at the size it has been opened to. A record that does not fit the hand
// (cards of the bomb played away, or counts from elsewhere) never makes the offer smaller than
// minSize nor larger than the group.
uint8_t OfferedSize(uint8_t n, uint8_t value, const tagBombPryRecord& record, uint8_t minSize) {
    // Seven equal cards recorded as a bomb of 7 and opened once give 7 - (7 - 4 - 1) = 5, that is
    // 4 plus the openings. If one of the seven is gone and nothing is opened, 6 - 3 = 3 is lifted
    // to minSize, which is 4 in the bomb search.
    const int bombSize = BombSizeOf(record, value);
    const int pried = PriedCountOf(record, value);
    if (n < 5 || bombSize == 0 || pried >= n - 4) return n;
    int size = n - (bombSize - 4 - pried);
    if (size < minSize) size = minSize;
    if (size > n) size = n;
    return static_cast<uint8_t>(size);
}

// The hand sorted descending and grouped; false when it is not a hand of this game.
bool GroupHand(const uint8_t* cards, uint8_t count, tagCardDistributionYK510K& distribution) {
    if (cards == nullptr || count == 0 || count > YK510KGameLogic::kMaxCount) return false;
    // Works on a copy, so the caller's card order stays as it was. Sorting first brings equal
    // values together, which the grouping into runs relies on.
    uint8_t hand[YK510KGameLogic::kMaxCount];
    std::memcpy(hand, cards, count);
    climbing::SortDescend(hand, count);
    return climbing::DistributeRuns(hand, count, distribution.groupCount, distribution.groupCards);
}

// Groups of one size in ascending value (a row holds them descending).
template <class Visit>
void ForGroupsAscending(const tagCardDistributionYK510K& distribution, uint8_t size, Visit visit) {
    // Three pairs are visited at offsets 4, 2 and 0, so the weakest comes first in the results.
    for (int g = distribution.groupCount[size - 1]; g > 0; --g)
        visit(distribution.groupCards[size - 1] + (g - 1) * size);
}

// Writes a result row at the next free row; the count lives in resultCount or in the caller's counter.
bool PutRow(tagSearchCardYK510K& result, uint8_t& rows, const uint8_t* cards, uint8_t count) {
    // A full result drops further rows without an error, so the searches that run first have
    // priority.
    if (rows >= YK510KGameLogic::kMaxResults || count == 0 || count > YK510KGameLogic::kMaxCount)
        return false;
    result.cardCount[rows] = count;
    std::memcpy(result.resultCards[rows], cards, count);
    ++rows;
    return true;
}

// Takes the row count as a parameter because the 510K and king searches return their number of
// rows without storing it in resultCount.
void AppendRows(tagSearchCardYK510K& result, const tagSearchCardYK510K& found, uint8_t foundCount) {
    for (uint8_t i = 0; i < foundCount; ++i)
        PutRow(result, result.resultCount, found.resultCards[i], found.cardCount[i]);
}

} // namespace

uint8_t YK510KGameLogic::GetCardLogicValue(uint8_t card) { return CardLogicValue(card); }

void YK510KGameLogic::SortCardListDescend(uint8_t* cards, uint8_t count) {
    if (cards == nullptr || count == 0 || count > kMaxCount) return;
    climbing::SortDescend(cards, count);
}

void YK510KGameLogic::DistributeCards(const uint8_t* cards, uint8_t count,
                                      tagCardDistributionYK510K& distribution) {
    // With a count of 0 the distribution keeps whatever it held before.
    if (count == 0) return;
    climbing::DistributeRuns(cards, count, distribution.groupCount, distribution.groupCards);
}

void YK510KGameLogic::SortCardListCount(uint8_t* cards, uint8_t count) {
    if (cards == nullptr || count == 0 || count > kMaxCount) return;
    uint8_t sorted[kMaxCount];
    std::memcpy(sorted, cards, count);
    climbing::SortDescend(sorted, count);
    tagCardDistributionYK510K distribution;
    // Only the copy has been sorted so far, so a list that cannot be grouped is left in its old
    // order.
    if (!climbing::DistributeRuns(sorted, count, distribution.groupCount, distribution.groupCards)) return;
    size_t pos = 0;
    // Larger groups go first, so 9 8 8 7 7 7 becomes 7 7 7 8 8 9.
    for (uint8_t size = kMaxSame; size >= 1; --size)
        pos = climbing::AppendGroups(distribution.groupCount, distribution.groupCards, size, sorted, pos);
    // Bytes that are not cards sorted last and were not grouped: they keep the tail.
    std::memcpy(cards, sorted, count);
}

// Orders a hand by playing strength: king bombs, same-value bombs and the 510K block come first,
// then triples, pairs and singles. The list is split into kings, block and rest, and each card
// goes into exactly one of them, so the parts add up to count again at the end.
void YK510KGameLogic::SortCardListByCardType(uint8_t* cards, uint8_t count) {
    if (cards == nullptr || count < 3 || count > kMaxCount) return;

    uint8_t rest[kMaxCount];
    uint8_t restCount = 0;
    uint8_t kings[4];
    uint8_t kingCount = 0;
    int jokers = 0;
    for (uint8_t i = 0; i < count; ++i)
        jokers += IsJoker(cards[i]);
    // One or two jokers make no king bomb and stay in the rest, where they are sorted like
    // ordinary cards. The cap of 4 also matches the size of the kings array.
    const int kingsWanted = jokers >= 4 ? 4 : jokers == 3 ? 3 : 0;
    const bool take510K = Has510K(cards, count);
    uint8_t block[kMaxCount];
    uint8_t blockCount = 0;
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        if (IsJoker(card) && kingCount < kingsWanted) {
            kings[kingCount++] = card;
        } else if (take510K && IsScoreFace(card)) {
            // Once a 5, a 10 and a K are all present, every card of these faces joins the block.
            // Six fives with one 10 and one K therefore stand in the block and not among the bombs
            // of six.
            block[blockCount++] = card;
        } else {
            rest[restCount++] = card;
        }
    }
    climbing::SortDescend(rest, restCount);
    climbing::SortDescend(block, blockCount);
    tagCardDistributionYK510K distribution;
    if (!climbing::DistributeRuns(rest, restCount, distribution.groupCount, distribution.groupCards)) return;

    uint8_t out[kMaxCount];
    size_t pos = 0;
    auto groups = [&](uint8_t size) {
        pos = climbing::AppendGroups(distribution.groupCount, distribution.groupCards, size, out, pos);
    };
    auto put = [&](const uint8_t* from, size_t n) {
        std::memcpy(out + pos, from, n);
        pos += n;
    };
    // Four kings lead. Three kings stand between the bombs of seven and six, in line with
    // CompareCard, where a bomb of seven is out of their reach.
    if (kingCount == 4) put(kings, 4);
    groups(8);
    groups(7);
    if (kingCount == 3) put(kings, 3);
    groups(6);
    groups(5);
    groups(4);
    put(block, blockCount);
    groups(3);
    groups(2);
    groups(1);
    // Bytes that are not cards were sorted to the end of rest and belong to no group, so they are
    // added last to keep the total at count.
    const size_t grouped = climbing::CountCards(rest, restCount);
    put(rest + grouped, restCount - grouped);
    std::memcpy(cards, out, count);
}

// The accepted range includes the jokers, so two equal jokers form a pair. One small and one big
// joker have the values 16 and 17 and do not.
bool YK510KGameLogic::CheckTypeSameValue(const uint8_t* cards, uint8_t count, uint8_t want) {
    if (cards == nullptr || count != want || want < 2) return false;
    const uint8_t value = CardLogicValue(cards[0]);
    if (value < 3 || value > 17) return false;
    for (uint8_t i = 1; i < count; ++i) {
        if (CardLogicValue(cards[i]) != value) return false;
    }
    return true;
}

// Any mix of small and big jokers counts, unlike in CheckTypeSameValue.
bool YK510KGameLogic::CheckTypeKingBomb(const uint8_t* cards, uint8_t count, uint8_t want) {
    if (cards == nullptr || (want != 3 && want != 4) || count != want) return false;
    for (uint8_t i = 0; i < count; ++i) {
        if (!IsJoker(cards[i])) return false;
    }
    return true;
}

namespace {

// A 5, a 10 and a K; sameColour tells whether all three share the first card's colour.
bool Is510K(const uint8_t* cards, uint8_t count, bool& sameColour) {
    if (cards == nullptr || count != 3) return false;
    int five = 0, ten = 0, king = 0;
    for (uint8_t i = 0; i < 3; ++i) {
        const uint8_t value = CardLogicValue(cards[i]);
        five += value == 5;
        ten += value == 10;
        king += value == 13;
    }
    // Three cards with exactly one of each value leave no room for another card. sameColour is
    // written only on success, so callers set it beforehand.
    if (five != 1 || ten != 1 || king != 1) return false;
    sameColour = CardColor(cards[1]) == CardColor(cards[0]) && CardColor(cards[2]) == CardColor(cards[0]);
    return true;
}

} // namespace

bool YK510KGameLogic::CheckTypeVice510KBomb(const uint8_t* cards, uint8_t count) {
    bool sameColour = false;
    return Is510K(cards, count, sameColour) && !sameColour;
}

bool YK510KGameLogic::CheckTypePlus510KBomb(const uint8_t* cards, uint8_t count) {
    bool sameColour = false;
    return Is510K(cards, count, sameColour) && sameColour;
}

uint8_t YK510KGameLogic::GetCardType(const uint8_t* cards, uint8_t count) {
    if (cards == nullptr || count == 0) return kTypeInvalid;
    if (count == 1) return IsDeckCard(cards[0]) ? kTypeSingle : kTypeInvalid;
    if (CheckTypeSameValue(cards, count, 2)) return kTypePair;
    if (CheckTypeSameValue(cards, count, 3)) return kTypeTriple;
    // Passing count as the wanted size lets one call cover the bombs of four to seven cards. Eight
    // equal cards match no type as a single play.
    if (count >= 4 && count <= 7 && CheckTypeSameValue(cards, count, count)) return kTypeBomb;
    if (CheckTypeVice510KBomb(cards, count)) return kTypeVice510K;
    if (CheckTypePlus510KBomb(cards, count)) return kTypePlus510K;
    if (CheckTypeKingBomb(cards, count, 3)) return kTypeThreeKings;
    if (CheckTypeKingBomb(cards, count, 4)) return kTypeFourKings;
    return kTypeInvalid;
}

// Tells whether the next play beats the first one. An invalid next play loses, and any valid play
// beats an invalid or empty first one, which is how a new lead is accepted.
bool YK510KGameLogic::CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                                  uint8_t nextCount) {
    const uint8_t nextType = GetCardType(nextCards, nextCount);
    if (nextType == kTypeInvalid) return false;
    const uint8_t firstType = GetCardType(firstCards, firstCount);
    if (firstType == kTypeInvalid) return true;

    // With a single, pair or triple involved, equal types compare by value, and otherwise only a
    // 510K set or a bomb wins over such a play. A pair never beats a single.
    if (firstType <= kTypeTriple || nextType <= kTypeTriple) {
        if (firstType == nextType) return CardLogicValue(nextCards[0]) > CardLogicValue(firstCards[0]);
        return firstType <= kTypeTriple && nextType > kTypeTriple;
    }
    // Both are 510K sets or bombs from here on.
    if (nextType == kTypeFourKings) return firstType != kTypeFourKings;
    if (firstType == kTypeFourKings) return false;
    // Relies on the order of the type numbers: the mixed-colour set is below the one-colour set,
    // and both are below the bombs. Two sets of the same kind do not beat each other, because the
    // test is strict.
    if (firstType == kTypeVice510K || firstType == kTypePlus510K) return nextType > firstType;
    if (nextType == kTypeVice510K || nextType == kTypePlus510K) return false;
    if (firstType == kTypeBomb && nextType == kTypeBomb) {
        // Size goes before value, so five threes beat four twos.
        if (nextCount != firstCount) return nextCount > firstCount;
        return CardLogicValue(nextCards[0]) > CardLogicValue(firstCards[0]);
    }
    // Three kings rank with the bombs of six cards, and each beats the other when played second.
    if (firstType == kTypeBomb) return firstCount <= 6;
    if (nextType == kTypeBomb) return nextCount >= 6;
    // Only three kings against three kings gets here.
    return false;
}

bool YK510KGameLogic::RemoveCardList(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards,
                                     uint8_t count) {
    return climbing::RemoveFirstEqual(removeCards, removeCount, cards, count);
}

int YK510KGameLogic::CalcCardsScore(const uint8_t* cards, uint8_t count) {
    if (cards == nullptr) return 0;
    int score = 0;
    for (uint8_t i = 0; i < count; ++i) {
        if (!IsScoreFace(cards[i])) continue;
        // Tens and kings count 10 each, so 5, 10, K, K scores 35.
        score += CardFace(cards[i]) == 5 ? 5 : 10;
    }
    return score;
}

namespace {

// Collects into a local array first, so out is untouched unless the wanted number is found. That
// array limits want to 4.
uint8_t FirstJokers(const uint8_t* cards, uint8_t count, uint8_t want, uint8_t* out) {
    if (cards == nullptr || out == nullptr || count < want) return 0;
    uint8_t found[4];
    uint8_t n = 0;
    for (uint8_t i = 0; i < count && n < want; ++i) {
        if (IsJoker(cards[i])) found[n++] = cards[i];
    }
    if (n < want) return 0;
    std::memcpy(out, found, want);
    return want;
}

} // namespace

uint8_t YK510KGameLogic::SearchBomb4King(const uint8_t* cards, uint8_t count, uint8_t* out) {
    return FirstJokers(cards, count, 4, out);
}

uint8_t YK510KGameLogic::SearchBomb3King(const uint8_t* cards, uint8_t count, uint8_t* out) {
    return FirstJokers(cards, count, 3, out);
}

// Unlike the row searches further down, this returns all 5s, 10s and Ks together, not one set of
// three. out therefore needs room for up to count bytes.
uint8_t YK510KGameLogic::SearchBomb510K(const uint8_t* cards, uint8_t count, uint8_t* out) {
    if (cards == nullptr || out == nullptr || count < 3 || count > kMaxCount) return 0;
    if (!Has510K(cards, count)) return 0;
    uint8_t n = 0;
    for (uint8_t i = 0; i < count; ++i) {
        if (IsScoreFace(cards[i])) out[n++] = cards[i];
    }
    return n;
}

void YK510KGameLogic::InitPryRecord(const uint8_t* cards, uint8_t count, tagBombPryRecord& record) {
    std::memset(&record, 0, sizeof(record));
    if (cards == nullptr || count == 0 || count > kMaxCount) return;
    // Indexed by logic value: 0 collects bytes that are not cards, 3 to 15 are the ranks, and 16
    // and 17 are the small and the big joker.
    uint8_t counts[18] = {};
    FetchEachPryCount(cards, count, counts);
    const uint8_t small = counts[16];
    const uint8_t big = counts[17];
    if (small == 2 && big == 2) {
        record.kingLevel = 4;
    } else if ((small == 2 && big == 1) || (small == 1 && big == 2)) {
        record.kingLevel = 3;
    }
    for (uint8_t value = kTopBombValue; value >= 3; --value) {
        if (counts[value] == kMaxSame) break;
        // Four equal cards are not recorded, since a bomb of four needs no opening and OfferedSize
        // reads 0 as nothing to open.
        if (counts[value] > 4) record.bombSize[value] = counts[value];
    }
}

// Adds to counts without clearing it, so the caller passes 18 zeroed entries.
void YK510KGameLogic::FetchEachPryCount(const uint8_t* cards, uint8_t count, uint8_t* counts) {
    if (cards == nullptr || counts == nullptr) return;
    for (uint8_t i = 0; i < count; ++i)
        ++counts[CardLogicValue(cards[i])];
}

// True when the list consists only of bombs that can still be opened further, with or without a
// king bomb. One odd card spoils it. priedCount is read by value up to index 15.
bool YK510KGameLogic::CheckPryableBombs(const uint8_t* cards, uint8_t count, const uint8_t* priedCount,
                                        uint8_t kingPriedCount) {
    if (cards == nullptr || priedCount == nullptr || count == 0 || count > kMaxCount) return false;
    uint8_t counts[18] = {};
    FetchEachPryCount(cards, count, counts);
    if (counts[0] != 0) return false; // a byte that is not a card
    for (uint8_t value = 3; value <= kTopBombValue; ++value) {
        if (counts[value] == 0) continue;
        // Six equal cards allow 6 - 4 = 2 openings, so they pass with one opening made and fail
        // with two.
        if (counts[value] < 5 || priedCount[value] >= counts[value] - 4) return false;
    }
    const uint8_t small = counts[16];
    const uint8_t big = counts[17];
    switch (small + big) {
    case 0:
        return true;
    case 3:
        return (small == 2 || big == 2) && kingPriedCount == 0;
    case 4:
        // Four kings are opened in two steps, first three and then four, so one earlier opening
        // still leaves a step.
        return small == 2 && big == 2 && kingPriedCount <= 1;
    default:
        return false;
    }
}

// Tells whether these cards are exactly the next opening step. A bomb is opened with five cards
// first, then six, then seven, and the kings with three and then four.
bool YK510KGameLogic::CheckPryOneBomb(const uint8_t* cards, uint8_t count, const tagBombPryRecord& record) {
    switch (GetCardType(cards, count)) {
    case kTypeThreeKings:
        return record.kingPriedCount == 0;
    case kTypeFourKings:
        return record.kingPriedCount == 1;
    case kTypeBomb:
        return count == 5 + PriedCountOf(record, CardLogicValue(cards[0]));
    default:
        return false;
    }
}

// Tells whether a play is allowed at its size under the openings made so far. Types other than
// large bombs and king bombs are not limited.
bool YK510KGameLogic::CheckPryLimit(const uint8_t* cards, uint8_t count, const tagBombPryRecord& record) {
    switch (GetCardType(cards, count)) {
    case kTypeThreeKings:
        return record.kingPriedCount >= 1;
    case kTypeFourKings:
        return record.kingPriedCount >= 2;
    case kTypeBomb: {
        if (count <= 4) return true;
        const uint8_t value = CardLogicValue(cards[0]);
        const uint8_t pried = PriedCountOf(record, value);
        // Taken as a byte: with no bomb recorded the difference wraps and only the 4 + pried rule is left.
        const uint8_t opened = static_cast<uint8_t>(BombSizeOf(record, value) - 4);
        // A bomb recorded at 7 and opened once passes with five cards, since 5 <= 4 + 1, but not
        // with six. With no record the byte difference is 252, far above the number of openings.
        return pried >= opened || count <= 4 + pried;
    }
    default:
        return true;
    }
}

uint8_t YK510KGameLogic::SearchSameCard(const uint8_t* cards, uint8_t count, uint8_t turnValue,
                                        uint8_t sameCount, tagBombPryRecord record,
                                        tagSearchCardYK510K* result) {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    tagCardDistributionYK510K distribution;
    if (!GroupHand(cards, count, distribution)) return 0;
    // Both zero means a free lead: every group of one to seven cards is offered, small groups
    // first and low values first within a size, with large bombs cut to their opened size.
    if (turnValue == 0 && sameCount == 0) {
        for (uint8_t size = 1; size <= 7; ++size) {
            ForGroupsAscending(distribution, size, [&](const uint8_t* group) {
                const uint8_t offered = OfferedSize(size, CardLogicValue(group[0]), record, 1);
                PutRow(*result, result->resultCount, group, offered);
            });
        }
    } else if (sameCount >= 1) {
        // Answers a single, pair or triple. Exact groups come first and larger ones are split only
        // afterwards, while groups of four or more are left whole. Against a pair of nines, 10 10
        // J J J gives 10 10 and then J J.
        for (uint8_t size = sameCount; size <= 3; ++size) {
            ForGroupsAscending(distribution, size, [&](const uint8_t* group) {
                if (CardLogicValue(group[0]) > turnValue)
                    PutRow(*result, result->resultCount, group, sameCount);
            });
        }
    }
    return result->resultCount;
}

uint8_t YK510KGameLogic::SearchBombSameValue(const uint8_t* cards, uint8_t count, uint8_t turnValue,
                                             uint8_t turnType, uint8_t turnCount, tagBombPryRecord record,
                                             tagSearchCardYK510K* result) {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    tagCardDistributionYK510K distribution;
    // Plays ranked above three kings cannot be beaten by a same-value bomb, so the search ends
    // with an empty result.
    if (!GroupHand(cards, count, distribution) || turnType > kTypeThreeKings) return 0;
    for (uint8_t size = 4; size <= 7; ++size) {
        ForGroupsAscending(distribution, size, [&](const uint8_t* group) {
            const uint8_t value = CardLogicValue(group[0]);
            bool wanted = true;
            if (turnType == kTypeBomb) {
                // This tests the full group; the size that may really be played is tested again
                // below.
                wanted = size > turnCount || (size == turnCount && value > turnValue);
            } else if (turnType == kTypeThreeKings) {
                wanted = size >= 6;
            }
            if (!wanted) return;
            const uint8_t offered = OfferedSize(size, value, record, 4);
            // A bomb cut by the record must still win at the reduced size. Against five nines,
            // seven eights opened only to five are dropped, because the size is equal and the
            // value lower.
            if (offered != size && !(offered > turnCount || (offered == turnCount && value > turnValue)))
                return;
            PutRow(*result, result->resultCount, group, offered);
        });
    }
    return result->resultCount;
}

uint8_t YK510KGameLogic::SearchBombVice510K(const uint8_t* cards, uint8_t count,
                                            tagSearchCardYK510K* result) {
    if (result == nullptr || !ListOk(cards, count)) return 0;
    // The first 5, 10 and K of each colour; 0 where the colour has none.
    uint8_t first[3][4] = {};
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        if (!IsScoreFace(card)) continue;
        const int kind = CardFace(card) == 5 ? 0 : CardFace(card) == 10 ? 1 : 2;
        // One card per kind and colour is enough, since the second copy from the other deck would
        // only repeat the same sets.
        if (first[kind][CardColor(card)] == 0) first[kind][CardColor(card)] = card;
    }
    // Rows are written from index 0 and counted only in the return value. The caller must take
    // that number, as resultCount is not set here.
    uint8_t rows = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) {
                if (i == j && k == i) continue; // all of one colour is the plus set
                if (first[0][i] == 0 || first[1][j] == 0 || first[2][k] == 0) continue;
                const uint8_t set[3] = {first[0][i], first[1][j], first[2][k]};
                PutRow(*result, rows, set, 3);
            }
        }
    }
    return rows;
}

uint8_t YK510KGameLogic::SearchBombPlus510K(const uint8_t* cards, uint8_t count,
                                            tagSearchCardYK510K* result) {
    if (result == nullptr || !ListOk(cards, count)) return 0;
    uint8_t first[3][4] = {};
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        if (!IsScoreFace(card)) continue;
        const int kind = CardFace(card) == 5 ? 0 : CardFace(card) == 10 ? 1 : 2;
        if (first[kind][CardColor(card)] == 0) first[kind][CardColor(card)] = card;
    }
    uint8_t rows = 0;
    for (int colour = 0; colour < 4; ++colour) {
        // A colour needs all three cards, so at most four rows result.
        if (first[0][colour] == 0 || first[1][colour] == 0 || first[2][colour] == 0) continue;
        const uint8_t set[3] = {first[0][colour], first[1][colour], first[2][colour]};
        PutRow(*result, rows, set, 3);
    }
    return rows;
}

uint8_t YK510KGameLogic::SearchBomb3King(const uint8_t* cards, uint8_t count, tagBombPryRecord record,
                                         tagSearchCardYK510K* result) {
    // Three kings may be offered only after one king opening, the same limit CheckPryLimit
    // applies.
    if (result == nullptr || !ListOk(cards, count) || record.kingPriedCount < 1) return 0;
    uint8_t kings[4];
    if (SearchBomb3King(cards, count, kings) != 3) return 0;
    uint8_t rows = 0;
    return PutRow(*result, rows, kings, 3) ? 1 : 0;
}

uint8_t YK510KGameLogic::SearchBomb4King(const uint8_t* cards, uint8_t count, tagBombPryRecord record,
                                         tagSearchCardYK510K* result) {
    // Four kings need two openings, the step for three and the step for four.
    if (result == nullptr || !ListOk(cards, count) || record.kingPriedCount < 2) return 0;
    uint8_t kings[4];
    if (SearchBomb4King(cards, count, kings) != 4) return 0;
    uint8_t rows = 0;
    return PutRow(*result, rows, kings, 4) ? 1 : 0;
}

uint8_t YK510KGameLogic::SearchOutCard(const uint8_t* cards, uint8_t count, const uint8_t* turnCards,
                                       uint8_t turnCount, tagBombPryRecord record,
                                       tagSearchCardYK510K* result) {
    if (result == nullptr || cards == nullptr || count == 0 || count > kMaxCount) return 0;
    std::memset(result, 0, sizeof(*result));

    tagSearchCardYK510K found;
    // Each step runs on a cleared scratch list whose rows are appended behind the results so far.
    auto add = [&](auto search) {
        std::memset(&found, 0, sizeof(found));
        AppendRows(*result, found, search());
    };
    auto vice = [&] { return SearchBombVice510K(cards, count, &found); };
    auto plus = [&] { return SearchBombPlus510K(cards, count, &found); };
    auto threeKings = [&] { return SearchBomb3King(cards, count, record, &found); };
    auto fourKings = [&] { return SearchBomb4King(cards, count, record, &found); };
    auto everyBomb = [&] { return SearchBombSameValue(cards, count, 0, 0, 0, record, &found); };

    // Null or empty turn cards classify as invalid, which is treated as a free lead. Only a valid
    // type makes it certain that turnCards[0] can be read.
    const uint8_t turnType = GetCardType(turnCards, turnCount);
    const uint8_t turnValue = turnType == kTypeInvalid ? 0 : CardLogicValue(turnCards[0]);
    switch (turnType) {
    case kTypeInvalid: {
        // The whole hand in one play, unless it is a bomb that may not yet be played at that size.
        uint8_t hand[kMaxCount];
        std::memcpy(hand, cards, count);
        climbing::SortDescend(hand, count);
        if (GetCardType(hand, count) != kTypeInvalid && CheckPryLimit(hand, count, record))
            PutRow(*result, result->resultCount, hand, count);
        add([&] { return SearchSameCard(cards, count, 0, 0, record, &found); });
        // With exactly three cards a 510K set or three kings is the whole hand and was handled
        // above. The same holds for four kings in a hand of four.
        if (count > 3) {
            add(vice);
            add(plus);
            add(threeKings);
            if (count != 4) add(fourKings);
        }
        break;
    }
    case kTypeSingle:
    case kTypePair:
    case kTypeTriple:
        // The type number is passed as the group size, so kTypeSingle, kTypePair and kTypeTriple
        // have to stay 1, 2 and 3.
        add([&] { return SearchSameCard(cards, count, turnValue, turnType, record, &found); });
        if (count > 2) {
            add(vice);
            add(plus);
            // A hand of three is too short for a bomb of four, so only the sets and three kings
            // remain for it.
            if (count != 3) add(everyBomb);
            add(threeKings);
            if (count != 3) add(fourKings);
        }
        break;
    case kTypeVice510K:
        if (count < 3) break;
        add(plus);
        // The one-colour set has already been tried. In a hand of three, only three kings can
        // still beat the turn.
        if (count == 3) {
            add(threeKings);
        } else {
            add(everyBomb);
            add(threeKings);
            add(fourKings);
        }
        break;
    case kTypePlus510K:
        if (count == 3) {
            add(threeKings);
        } else if (count >= 4) {
            add(everyBomb);
            add(threeKings);
            add(fourKings);
        }
        break;
    case kTypeBomb:
        if (count >= 4) {
            add([&] {
                return SearchBombSameValue(cards, count, turnValue, kTypeBomb, turnCount, record, &found);
            });
            // Three kings answer bombs of up to six cards, matching CompareCard, while four kings
            // answer any bomb.
            if (turnCount <= 6) add(threeKings);
            add(fourKings);
        } else if (count == 3 && turnCount <= 6) {
            add(threeKings);
        }
        break;
    case kTypeThreeKings:
        // Only bombs of six or more answer three kings. The turn count of 6 makes a bomb cut to
        // five by the record fail. Four kings are not searched, because two decks hold four jokers
        // and three of them are on the table.
        if (count >= 6)
            add([&] { return SearchBombSameValue(cards, count, 0, kTypeThreeKings, 6, record, &found); });
        break;
    // Four kings end up here, and nothing beats them.
    default:
        break;
    }
    return result->resultCount;
}
