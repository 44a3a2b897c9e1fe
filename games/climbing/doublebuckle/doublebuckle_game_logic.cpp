#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"

#include <cstring>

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
        if (count == 4) return 0; // more jokers than two decks hold
        jokers[count++] = hand[i];
    }
    if (count != 4) return 0;
    SortCardListDescend(jokers, 4);
    std::memcpy(result->cardData[0], jokers, 4);
    result->cardCount[0] = 4;
    return 4;
}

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
        if (value > 14 || value == 0) return false; // no 2, no joker, no empty slot in a link
        ++counts[value];
        if (value > top) top = value;
    }
    if (top < 3) return false;
    unsigned covered = 0;
    for (int v = top; v > top - values && v >= 3; --v)
        if (counts[v] == width) covered += width;
    return covered == n;
}

uint8_t DoubleBuckleLogic1NoJoker::GetCardType(const uint8_t* cards, uint8_t n) const {
    if (cards == nullptr || n == 0 || n > kMaxCount) return kTypeInvalid;
    for (uint8_t i = 0; i < n; ++i)
        if (!IsValidCard(cards[i])) return kTypeInvalid;
    if (n == 1) return kTypeSingle;
    uint8_t s[kMaxCount];
    std::memcpy(s, cards, n);
    SortCardListDescend(s, n);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(s, n, dist, false);
    uint8_t sizes = 0; // multiplicities 2..8 that occur
    for (uint8_t m = 2; m <= 8; ++m)
        if (dist.groupCount[m - 1] > 0) ++sizes;
    if (n == 2 && dist.groupCount[1] == 1) return kTypePair;
    if (n == 3 && dist.groupCount[2] == 1) return kTypeTriple;
    if (n >= 4 && n <= 8 && dist.groupCount[n - 1] == 1 && sizes == 1) return kTypeBomb;
    if (CheckTypeLink(s, n, 1)) return kTypeSingleLink;
    if (CheckTypeLink(s, n, 2)) return kTypePairLink;
    if (CheckTypeLink(s, n, 3)) return kTypeTripleLink;
    if (CheckType4King(s, n)) return kTypeFourKings;
    return kTypeInvalid;
}

bool DoubleBuckleLogic1NoJoker::CompareCard(const uint8_t* first, const uint8_t* next, uint8_t nFirst,
                                            uint8_t nNext) const {
    const uint8_t a = GetCardType(first, nFirst);
    const uint8_t c = GetCardType(next, nNext);
    if (a == kTypeInvalid || c == kTypeInvalid) return false;
    if (c == kTypeFourKings) return true;
    if (a == kTypeFourKings) return false;
    uint8_t f[kMaxCount], x[kMaxCount];
    std::memcpy(f, first, nFirst);
    std::memcpy(x, next, nNext);
    SortCardListDescend(f, nFirst);
    SortCardListDescend(x, nNext);
    const uint8_t topFirst = GetCardLogicValue(f[0]);
    const uint8_t topNext = GetCardLogicValue(x[0]);
    if (a == kTypeBomb) {
        if (c != kTypeBomb) return false;
        if (nFirst != nNext) return nNext > nFirst;
        return topNext > topFirst;
    }
    // A bomb beats any play that is no bomb.
    if (c == kTypeBomb) return true;
    if (a >= kTypeSingle && a <= kTypeTriple) return c == a && topNext > topFirst;
    if (a >= kTypeSingleLink && a <= kTypeTripleLink) return c == a && nFirst == nNext && topNext > topFirst;
    return false;
}

uint8_t DoubleBuckleLogic1NoJoker::SearchSameCard(const uint8_t* hand, uint8_t n, uint8_t refValue,
                                                  uint8_t count, tagSearchCardDoubleBuckle* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(h, n, dist, false);
    AppendPlainSameCards(dist, refValue, count, *result);
    return result->searchCount;
}

uint8_t DoubleBuckleLogic1NoJoker::SearchBombCard(const uint8_t* hand, uint8_t n, uint8_t refValue, uint8_t,
                                                  uint8_t refCount, tagSearchCardDoubleBuckle* result) const {
    if (result == nullptr) return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    tagCardDistributionDoubleBuckle dist;
    DistributeCardData(h, n, dist, false);
    AppendPlainBombs(dist, refValue, refCount, false, *result);
    return result->searchCount;
}

uint8_t DoubleBuckleLogic1NoJoker::SearchLinkCardNoJoker(const uint8_t* hand, uint8_t n, uint8_t refTop,
                                                         uint8_t width, uint8_t linkCount,
                                                         tagSearchCardDoubleBuckle* result) const {
    if (result == nullptr || refTop > 14) return 0;
    std::memset(result, 0, sizeof(*result));
    if (width < 1 || width > 3) return 0;
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    const uint8_t length = linkCount != 0 ? linkCount : width == 1 ? 5 : 3;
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
    if (result == nullptr || hand == nullptr || n == 0 || n > kMaxCount || nTurn > kMaxCount ||
        (nTurn > 0 && turn == nullptr))
        return 0;
    std::memset(result, 0, sizeof(*result));
    uint8_t h[kMaxCount];
    n = CopyValidSorted(hand, n, h);
    if (n == 0) return 0;
    uint8_t t[kMaxCount] = {};
    if (nTurn > 0) std::memcpy(t, turn, nTurn);
    SortCardListDescend(t, nTurn);
    const uint8_t type = nTurn > 0 ? GetCardType(t, nTurn) : uint8_t{kTypeInvalid};

    // Each search fills part, which then joins the list.
    tagSearchCardDoubleBuckle part;
    auto add = [&](uint8_t) { MergeCandidates(*result, part); };
    auto addFourKings = [&]() {
        if (Search4KingCard(h, n, &part) == 4) AppendCandidate(*result, part.cardData[0], 4);
    };
    auto bombsAndKings = [&](uint8_t refValue, uint8_t refCount) {
        if (n < 4) return;
        add(SearchBombCard(h, n, refValue, type, refCount, &part));
        addFourKings();
    };
    switch (type) {
    case kTypeInvalid:
        if (GetCardType(h, n) != kTypeInvalid) AppendCandidate(*result, h, n);
        if (n >= 2) {
            add(SearchSameCard(h, n, 0, 1, &part));
            add(SearchSameCard(h, n, 0, 2, &part));
        }
        if (n >= 3) add(SearchSameCard(h, n, 0, 3, &part));
        if (n >= 5) add(SearchLinkCardNoJoker(h, n, 0, 1, 0, &part));
        if (n >= 6) add(SearchLinkCardNoJoker(h, n, 0, 2, 0, &part));
        if (n >= 9) add(SearchLinkCardNoJoker(h, n, 0, 3, 0, &part));
        bombsAndKings(0, 0);
        break;
    case kTypeSingle:
    case kTypePair:
    case kTypeTriple:
        add(SearchSameCard(h, n, CalcRealValueWithJoker(t, nTurn), type, &part));
        bombsAndKings(0, 0);
        break;
    case kTypeSingleLink:
    case kTypePairLink:
    case kTypeTripleLink: {
        const uint8_t width = type - kTypeSingleLink + 1;
        add(SearchLinkCardNoJoker(h, n, GetCardLogicValue(t[0]), width, nTurn / width, &part));
        bombsAndKings(0, 0);
        break;
    }
    case kTypeBomb:
        bombsAndKings(CalcRealValueWithJoker(t, nTurn), nTurn);
        break;
    default:
        break;
    }
    return result->searchCount;
}
