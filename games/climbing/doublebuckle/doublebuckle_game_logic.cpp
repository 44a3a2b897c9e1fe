/*
 * Types, compares and suggests plays for hands of card bytes. The virtual GetCardType drives both
 * sides: CompareCard types two plays and ranks them, while the hint path types the turn on the
 * table and picks its searches by that type. The group, bomb and link searches work on a sorted
 * copy of the hand and fill a list of their own; SearchGroupsAndBombs then merges these lists in
 * the order in which they are to be offered. Wild jokers are a switch on the shared searches, and
 * the rule set defined here leaves it off.
 */
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"

#include <cstring>
#include <initializer_list>

bool DoubleBuckleGameLogic::RemoveCardList(const uint8_t* remove, uint8_t nRemove, uint8_t* hand,
                                           uint8_t nHand) {
    if (nRemove > nHand) return false;
    return ClimbingCardLogic::RemoveCardList(remove, nRemove, hand, nHand);
}

bool DoubleBuckleGameLogic::CheckType4King(const uint8_t* cards, uint8_t n) {
    if (cards == nullptr || n != 4) return false;
    for (uint8_t i = 0; i < n; ++i)
        if (!IsJoker(cards[i])) return false;
    return true;
}

uint8_t DoubleBuckleGameLogic::Search4KingCard(const uint8_t* hand, uint8_t n,
                                               tagSearchCardDoubleBuckle* result) {
    if (hand == nullptr || result == nullptr || n < 4 || n > kMaxCount) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t jokers[4];
    uint8_t count = 0;
    for (uint8_t i = 0; i < n; ++i) {
        if (!IsJoker(hand[i])) continue;
        // Leaving at a fifth joker also keeps the write below inside the four-byte array.
        if (count == 4) return 0; // more jokers than two decks hold
        jokers[count++] = hand[i];
    }
    if (count != 4) return 0;
    SortCardListDescend(jokers, 4);
    std::memcpy(result->cardData[0], jokers, 4);
    result->cardCount[0] = 4;
    return 4;
}

// groupCount[m - 1] is the number of groups of m equal cards, so one group of n among n cards
// accounts for all of them. Six cards split 4 and 2 leave groupCount[5] at 0 and are no bomb.
uint8_t DoubleBuckleGameLogic::PlainGroupType(const tagCardDistributionDoubleBuckle& dist, uint8_t n) {
    uint8_t sizes = 0; // multiplicities 2..8 that occur
    for (uint8_t m = 2; m <= 8; ++m)
        if (dist.groupCount[m - 1] > 0) ++sizes;
    if (n == 2 && dist.groupCount[1] == 1) return kTypePair;
    if (n == 3 && dist.groupCount[2] == 1) return kTypeTriple;
    if (n >= 4 && n <= 8 && dist.groupCount[n - 1] == 1 && sizes == 1) return kTypeBomb;
    return kTypeInvalid;
}

void DoubleBuckleGameLogic::AppendFourKings(const uint8_t* hand, uint8_t n, tagSearchCardDoubleBuckle& list) {
    // Stays uninitialised on purpose: it is read only after a return of 4, by which time the
    // search has cleared and filled it.
    tagSearchCardDoubleBuckle kings;
    if (Search4KingCard(hand, n, &kings) == 4) AppendCandidate(list, kings.cardData[0], 4);
}

namespace {

// The jokers of a sorted hand, small ones first; two decks hold four.
uint8_t HandJokers(const uint8_t* sorted, uint8_t n, uint8_t (&jokers)[4]) {
    // Callers take jokers from the front of this array, so the order decides that small jokers are
    // spent before big ones.
    uint8_t count = 0;
    for (uint8_t kind : {ClimbingCardLogic::kSmallJoker, ClimbingCardLogic::kBigJoker})
        for (uint8_t i = 0; i < n && count < 4; ++i)
            if (sorted[i] == kind) jokers[count++] = kind;
    return count;
}

} // namespace

uint8_t DoubleBuckleGameLogic::SearchSameCardAs(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                uint8_t count, bool wildJokers,
                                                tagSearchCardDoubleBuckle* result) {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    // Tested after the clearing, so a bad count leaves an empty list rather than old entries. The
    // upper limit of 3 also makes the cards buffer below large enough.
    if (count < 1 || count > 3) return 0;
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(h, n, dist, true);
    AppendPlainSameCards(dist, refValue, count, *result);
    uint8_t jokers[4];
    const uint8_t jokerCount = wildJokers ? HandJokers(h, n, jokers) : 0;
    // l jokers stand in for l cards, and l < count keeps at least one natural card in the group.
    // For a triple with two jokers, l = 1 completes pairs and l = 2 completes single cards.
    for (uint8_t l = 1; l <= jokerCount && l < count; ++l) {
        // A group must supply count - l natural cards, so smaller ones are not visited. Larger
        // ones are split: for a pair with one joker, even a group of six gives up one card.
        for (uint8_t size = count - l; size <= 6; ++size) {
            ForGroupsLowFirst(dist, size, [&](const uint8_t* group) {
                // Jokers can form groups in the census too; skipping them keeps a joker from
                // serving as both the natural card and the filler.
                if (IsJoker(group[0]) || GetCardLogicValue(group[0]) <= refValue) return;
                uint8_t cards[3];
                std::memcpy(cards, group, count - l);
                std::memcpy(cards + count - l, jokers, l);
                AppendCandidate(*result, cards, count);
            });
        }
    }
    return result->searchCount;
}

uint8_t DoubleBuckleGameLogic::SearchBombCardAs(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                uint8_t refCount, bool wildJokers,
                                                tagSearchCardDoubleBuckle* result) {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(h, n, dist, true);
    AppendPlainBombs(dist, refValue, refCount, false, *result);
    uint8_t jokers[4];
    const uint8_t jokerCount = wildJokers ? HandJokers(h, n, jokers) : 0;
    // Three jokers at most, so a bomb has at least one natural card to give it a value. Starting
    // size at 4 - u makes the smallest result four cards.
    for (uint8_t u = 1; u <= jokerCount && u <= 3; ++u) {
        for (uint8_t size = 4 - u; size <= 8; ++size) {
            const unsigned bomb = size + u;
            ForGroupsLowFirst(dist, size, [&](const uint8_t* group) {
                if (IsJoker(group[0])) return;
                // Size counts before value. Against five cards of value 9, four 10s and a joker
                // pass as five cards of value 10, while three kings and a joker fail with only
                // four cards.
                if (bomb < refCount || (bomb == refCount && GetCardLogicValue(group[0]) <= refValue)) return;
                uint8_t cards[kMaxCount];
                // The whole group goes in, unlike in SearchSameCardAs, which takes just the cards
                // it needs.
                std::memcpy(cards, group, size);
                std::memcpy(cards + size, jokers, u);
                AppendSortedCandidate(*result, cards, static_cast<uint8_t>(bomb));
            });
        }
    }
    return result->searchCount;
}

uint8_t DoubleBuckleGameLogic::SearchGroupsAndBombs(const uint8_t* hand, uint8_t n, const uint8_t* turn,
                                                    uint8_t nTurn, bool wildJokers, bool links,
                                                    tagSearchCardDoubleBuckle* result) const {
    return SearchOutCardFrame(
        hand, n, turn, nTurn, result,
        [&](const uint8_t* h, uint8_t n, const uint8_t* t, uint8_t nTurn, uint8_t type) {
            // Each search fills part, which then joins the list.
            tagSearchCardDoubleBuckle part;
            // The search call is written as the argument, so it runs and fills part before this
            // body merges it. The count it returns is not needed, hence the unnamed parameter.
            auto add = [&](uint8_t) { MergeCandidates(*result, part); };
            auto same = [&](uint8_t refValue, uint8_t count) {
                add(SearchSameCardAs(h, n, refValue, count, wildJokers, &part));
            };
            auto bombsAndKings = [&](uint8_t refValue, uint8_t refCount) {
                if (n < 4) return;
                add(SearchBombCardAs(h, n, refValue, refCount, wildJokers, &part));
                // Goes straight into the final list, which places the four kings after the bombs
                // merged just before.
                AppendFourKings(h, n, *result);
            };
            switch (type) {
            case kTypeInvalid:
                // When the whole hand is one play, it comes first in the list. This also covers a
                // one-card hand, which is why singles are searched only from two cards on.
                if (GetCardType(h, n) != kTypeInvalid) AppendCandidate(*result, h, n);
                if (n >= 2) {
                    same(0, 1);
                    same(0, 2);
                }
                if (n >= 3) same(0, 3);
                if (links) {
                    // The limits are the shortest links: five singles, three pairs (6 cards) and
                    // three triples (9 cards).
                    if (n >= 5) add(SearchLinkCardNoJoker(h, n, 0, 1, 0, &part));
                    if (n >= 6) add(SearchLinkCardNoJoker(h, n, 0, 2, 0, &part));
                    if (n >= 9) add(SearchLinkCardNoJoker(h, n, 0, 3, 0, &part));
                }
                bombsAndKings(0, 0);
                break;
            case kTypeSingle:
            case kTypePair:
            case kTypeTriple:
                // The type is passed on as the card count, which relies on single, pair and triple
                // having the values 1, 2 and 3.
                same(CalcRealValueWithJoker(t, nTurn), type);
                bombsAndKings(0, 0);
                break;
            case kTypeSingleLink:
            case kTypePairLink:
            case kTypeTripleLink: {
                if (!links) break;
                // Relies on the three link types being consecutive. A pair link of 8 cards gives
                // width 2 and 8 / 2 = 4 values; t is sorted descending, so t[0] is the link's top
                // card.
                const uint8_t width = type - kTypeSingleLink + 1;
                add(SearchLinkCardNoJoker(h, n, GetCardLogicValue(t[0]), width, nTurn / width, &part));
                bombsAndKings(0, 0);
                break;
            }
            case kTypeBomb:
                bombsAndKings(CalcRealValueWithJoker(t, nTurn), nTurn);
                break;
            // A turn of four kings ends up here and gets an empty list.
            default:
                break;
            }
        });
}

// Returns the highest card value and checks no more than divisibility, so it is a link's top only
// for cards already known to form a link.
uint8_t DoubleBuckleLogic1NoJoker::CalcMaxValueForLink(const uint8_t* cards, uint8_t n, uint8_t width) const {
    if (cards == nullptr || n == 0 || n > kMaxCount || width == 0 || n % width != 0) return 0;
    uint8_t high = 0;
    for (uint8_t i = 0; i < n; ++i)
        if (GetCardLogicValue(cards[i]) > high) high = GetCardLogicValue(cards[i]);
    return high;
}

bool DoubleBuckleLogic1NoJoker::CheckTypeLink(const uint8_t* cards, uint8_t n, uint8_t width) const {
    if (cards == nullptr || width == 0 || width > 3 || n == 0 || n > kMaxCount || n % width != 0)
        return false;
    const uint8_t values = n / width;
    if ((width == 1 && values <= 4) || (width > 1 && values <= 2)) return false;
    uint8_t counts[18] = {};
    uint8_t top = 0;
    for (uint8_t i = 0; i < n; ++i) {
        const uint8_t value = GetCardLogicValue(cards[i]);
        // Besides the rule, this limit keeps the index into counts within its 18 entries.
        if (value > 14 || value == 0) return false; // no 2, no joker, no empty slot in a link
        ++counts[value];
        if (value > top) top = value;
    }
    if (top < 3) return false;
    // The window runs down from the top card over as many values as the link must have, and a
    // value adds to covered only when it holds exactly width cards. 3-4-5-6-7 covers 5 of 5;
    // 3-4-5-6-8 has the window 4 to 8, covers 4 and fails.
    unsigned covered = 0;
    for (int v = top; v > top - values && v >= 3; --v)
        if (counts[v] == width) covered += width;
    return covered == n;
}

bool DoubleBuckleGameLogic::ReadPlainType(const uint8_t* cards, uint8_t n, uint8_t* sorted,
                                          tagCardDistributionDoubleBuckle& dist, uint8_t& type) const {
    type = kTypeInvalid;
    if (cards == nullptr || n == 0 || n > kMaxCount) return true;
    for (uint8_t i = 0; i < n; ++i)
        if (!IsValidCard(cards[i])) return true;
    // Returns before sorted and dist are filled, so callers may use those two only after a false
    // result.
    if (n == 1) {
        type = kTypeSingle;
        return true;
    }
    std::memcpy(sorted, cards, n);
    SortCardListDescend(sorted, n);
    DistributeCardData(sorted, n, dist, false);
    type = PlainGroupType(dist, n);
    return type != kTypeInvalid;
}

uint8_t DoubleBuckleLogic1NoJoker::GetCardType(const uint8_t* cards, uint8_t n) const {
    uint8_t s[kMaxCount];
    tagCardDistributionDoubleBuckle dist;
    if (uint8_t type; ReadPlainType(cards, n, s, dist, type)) return type;
    // The order of the link tests does not matter: each wants exactly its own width of cards on
    // every value, so no set of cards passes two of them.
    if (CheckTypeLink(s, n, 1)) return kTypeSingleLink;
    if (CheckTypeLink(s, n, 2)) return kTypePairLink;
    if (CheckTypeLink(s, n, 3)) return kTypeTripleLink;
    if (CheckType4King(s, n)) return kTypeFourKings;
    return kTypeInvalid;
}

// True when next beats first. Equal strength gives false, as the value tests are strict.
bool DoubleBuckleLogic1NoJoker::CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst,
                                            uint8_t nNext) const {
    const uint8_t a = GetCardType(first, nFirst);
    const uint8_t c = GetCardType(next, nNext);
    if (a == kTypeInvalid || c == kTypeInvalid) return false;
    if (c == kTypeFourKings) return true;
    if (a == kTypeFourKings) return false;
    uint8_t f[kMaxCount], x[kMaxCount];
    // Both types are valid here, so GetCardType has already held the counts to kMaxCount and the
    // copies fit. Copies are needed because the inputs are const and may be unsorted.
    std::memcpy(f, first, nFirst);
    std::memcpy(x, next, nNext);
    SortCardListDescend(f, nFirst);
    SortCardListDescend(x, nNext);
    const uint8_t topFirst = GetCardLogicValue(f[0]);
    const uint8_t topNext = GetCardLogicValue(x[0]);
    if (a == kTypeBomb) {
        if (c != kTypeBomb) return false;
        // Size outranks value: five 3s beat four aces, and value decides only between bombs of
        // equal size.
        if (nFirst != nNext) return nNext > nFirst;
        return topNext > topFirst;
    }
    // A bomb beats any play that is no bomb.
    if (c == kTypeBomb) return true;
    if (a >= kTypeSingle && a <= kTypeTriple) return c == a && topNext > topFirst;
    // Links compare only at equal length: 4 to 8 beats 3 to 7, but 4 to 9 does not.
    if (a >= kTypeSingleLink && a <= kTypeTripleLink) return c == a && nFirst == nNext && topNext > topFirst;
    return false;
}

uint8_t DoubleBuckleLogic1NoJoker::SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                  uint8_t count, tagSearchCardDoubleBuckle* result) const {
    return SearchSameCardAs(hand, n, refValue, count, false, result);
}

uint8_t DoubleBuckleLogic1NoJoker::SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t,
                                                  uint8_t refCount, tagSearchCardDoubleBuckle* result) const {
    return SearchBombCardAs(hand, n, refValue, refCount, false, result);
}

uint8_t DoubleBuckleLogic1NoJoker::SearchLinkCardNoJoker(const uint8_t* hand, uint8_t n, uint8_t refTop,
                                                         uint8_t width, uint8_t linkCount,
                                                         tagSearchCardDoubleBuckle* result) const {
    // This exit leaves result untouched, while a bad width below is found after the clearing and
    // gives an empty list.
    if (result == nullptr || refTop > 14) return 0;
    std::memset(result, 0, sizeof(*result));
    if (width < 1 || width > 3) return 0;
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    const uint8_t length = linkCount != 0 ? linkCount : width == 1 ? 5 : 3;
    // The turn's lowest value is refTop - linkCount + 1, and an answer must start at least one
    // higher. Against 3 to 7, with top 7 and five values, start is 7 - 5 + 2 = 4.
    const int start = refTop > 0 ? refTop - linkCount + 2 : 3;
    AppendLinkWindows(h, n, start, width, length, *result);
    return result->searchCount;
}

void DoubleBuckleLogic1NoJoker::SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t n, uint8_t maxValue,
                                                           uint8_t linkCount, uint8_t width, uint8_t* out,
                                                           uint8_t& nOut) const {
    FetchLongestLink(cards, n, maxValue, linkCount, width, out, nOut);
}

uint8_t DoubleBuckleLogic1NoJoker::SearchOutCard(const uint8_t* hand, uint8_t n, const uint8_t* turn,
                                                 uint8_t nTurn, tagSearchCardDoubleBuckle* result) const {
    return SearchGroupsAndBombs(hand, n, turn, nTurn, false, true, result);
}
