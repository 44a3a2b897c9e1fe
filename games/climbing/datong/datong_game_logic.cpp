/*
 * Classifies, compares and finds plays in a climbing card game, working on card bytes that are
 * sorted descending and then counted by logic value. The searches load the caller's cards into a
 * Hand, group them through DistributeCardData or Counts, and write candidate plays into a result
 * list of limited size. SearchOutCard picks the searches that suit the turn to be beaten and joins
 * their results in order, while SmartFetchCards builds one single play from the same helpers.
 * GetCardType and CheckCardTypeValidity share the Matches test, and CompareCard uses the type to
 * decide whether one play beats another. Nothing is kept between calls, and only the sorting and
 * removing methods change the caller's cards.
 */
#include "games/climbing/datong/datong_game_logic.h"

#include "games/climbing/common/card_groups.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLowest = 3;   // logic value of the three
constexpr int kLinkTop = 14; // links end at the ace
constexpr int kTwo = 15;

// Appends one result unless the list is full; false once it is.
bool AddResult(tagSearchOutCardDaTong& out, unsigned char& count, const unsigned char* cards,
               unsigned char cardCount) {
    // The counter is the caller's and may be a local one, so a search that counts in a local has
    // to store it in cbSearchCount itself.
    if (count >= CDaTongGameLogic::MAX_SEARCH) return false;
    out.cbCardCount[count] = cardCount;
    std::memcpy(out.cbResultCard[count], cards, cardCount);
    ++count;
    return true;
}

// Appends the first count results of from to out while out has room.
void AppendResults(tagSearchOutCardDaTong& out, const tagSearchOutCardDaTong& from, unsigned char count) {
    for (unsigned char i = 0; i < count; ++i) {
        // out.cbSearchCount serves as the counter here, so repeated calls add behind earlier
        // results. When the list fills up, the results appended first are the ones that stay.
        if (!AddResult(out, out.cbSearchCount, from.cbResultCard[i], from.cbCardCount[i])) return;
    }
}

} // namespace

// A hand reduced to the cards of the deck, sorted descending.
struct CDaTongGameLogic::Hand {
    // Only the first count entries are set; the rest of the array is uninitialized.
    unsigned char cards[MAX_COUNT];
    unsigned char count = 0;

    bool Load(const CDaTongGameLogic& logic, const unsigned char* from, unsigned char n) {
        count = 0;
        // count is already 0 at this point, so a refused load leaves an empty hand.
        if (from == nullptr || n > MAX_COUNT) return false;
        for (unsigned char i = 0; i < n; ++i) {
            // Cards outside the deck are dropped here, so count can end up lower than n. Callers
            // have to test count again after loading, not the number they passed in.
            if (IsValidCard(from[i])) cards[count++] = from[i];
        }
        logic.SortCardListDescend(cards, count);
        return true;
    }

    // Copies the first k cards of the logic value in hand order to dst at pos.
    void Take(const CDaTongGameLogic& logic, int value, int k, unsigned char* dst, unsigned char& pos) const {
        // Writes fewer than k cards when the hand holds fewer, without reporting it. Callers
        // therefore check the counts first, and dst needs room for k more cards at pos.
        for (unsigned char i = 0; i < count && k > 0; ++i) {
            if (logic.GetCardLogicValue(cards[i]) == value) {
                dst[pos++] = cards[i];
                --k;
            }
        }
    }
};

// Cards per logic value.
struct CDaTongGameLogic::Counts {
    // Indexed by logic value, so values must stay below 18. Entries 16 and 17 lie above the two
    // and, like the two at 15, are out of reach of Window.
    unsigned char of[18] = {};

    Counts(const CDaTongGameLogic& logic, const unsigned char* cards, unsigned char n) {
        for (unsigned char i = 0; i < n; ++i)
            ++of[logic.GetCardLogicValue(cards[i])];
    }
    // Whether values low .. low + len - 1 each hold at least k cards and the window ends by the ace.
    bool Window(int low, int len, int k) const {
        // With len 5, low 10 ends at 14 and passes, while low 11 would end at 15, the two, and
        // fails.
        if (low < kLowest || low + len - 1 > kLinkTop) return false;
        for (int v = low; v < low + len; ++v) {
            if (of[v] < k) return false;
        }
        return true;
    }
};

namespace {

// The grouping of a play and its group sizes, shared by the type tests.
struct Shape {
    // A sorted copy, so the caller's play keeps its order. The constructor checks nothing: n must
    // already be within MAX_COUNT.
    unsigned char sorted[CDaTongGameLogic::MAX_COUNT];
    tagCardDistrDaTong distr;
    int groups[9] = {}; // groups[s]: values held exactly s times
    int sizes = 0;      // sizes 2..8 that occur

    Shape(const CDaTongGameLogic& logic, const unsigned char* cards, unsigned char n) {
        std::memcpy(sorted, cards, n);
        logic.SortCardListDescend(sorted, n);
        // Grouping works on runs of neighbouring equal values, so the sort has to come first. Row
        // s - 1 of the result holds the groups of size s one after another, group i starting at i
        // * s.
        logic.DistributeCardData(sorted, n, distr);
        for (int s = 1; s <= 8; ++s) {
            groups[s] = distr.cbGroupCount[s - 1];
            if (s >= 2 && groups[s] > 0) ++sizes;
        }
    }
};

bool AllValid(const unsigned char* cards, unsigned char n) {
    for (unsigned char i = 0; i < n; ++i) {
        if (!CDaTongGameLogic::IsValidCard(cards[i])) return false;
    }
    return true;
}

// Whether a play of 2 or more cards has one of the types 2..8.
bool Matches(const CDaTongGameLogic& logic, const Shape& s, unsigned char n, unsigned char type) {
    // Each type fixes the group sizes a play must consist of, so at most one case can fit the same
    // cards. The count equations, such as n == 2 * g[2], also ensure that no card is left outside
    // the wanted groups.
    const int* g = s.groups;
    switch (type) {
    case CDaTongGameLogic::CT_DOUBLE:
        return n == 2 && g[2] == 1;
    case CDaTongGameLogic::CT_THREE:
        return n == 3 && g[3] == 1;
    case CDaTongGameLogic::CT_SINGLE_LINK:
        // Five groups of size one mean five different values; whether they are consecutive is left
        // to CheckTypeLink.
        return n == 5 && g[1] == 5 && logic.CheckTypeLink(s.sorted, n, 1);
    case CDaTongGameLogic::CT_DOUBLE_LINK:
        return n >= 4 && n % 2 == 0 && n == 2 * g[2] && logic.CheckTypeLink(s.sorted, n, 2);
    case CDaTongGameLogic::CT_THREE_LINK:
        return n >= 6 && n % 3 == 0 && n == 3 * g[3] && logic.CheckTypeLink(s.sorted, n, 3);
    case CDaTongGameLogic::CT_TRIPLE_PAIR:
        // For 3 3 3 4 4 4 8 8 9 9, n is 10 and g[3] and g[2] are both 2, so 6 + 4 gives 10 and the
        // runs are then checked by CheckTypeTriplePair.
        return n % 5 == 0 && n == 3 * g[3] + 2 * g[2] && g[3] == g[2] &&
               logic.CheckTypeTriplePair(n, s.distr);
    case CDaTongGameLogic::CT_BOMB:
        // g[n] == 1 means that one group takes up the whole play, so four to eight cards of one
        // value are needed.
        return n >= 4 && n <= 8 && g[n] == 1 && s.sizes == 1;
    default:
        return false;
    }
}

} // namespace

bool CDaTongGameLogic::IsValidCard(unsigned char card) { return climbing::IsDeckCard(card); }

unsigned char CDaTongGameLogic::GetCardLogicValue(unsigned char card) const {
    return climbing::CardLogicValue(card);
}

void CDaTongGameLogic::SortCardListDescend(unsigned char* cards, unsigned char count) const {
    // A count outside 1 .. MAX_COUNT leaves the cards as they are.
    if (count >= 1 && count <= MAX_COUNT) climbing::SortDescend(cards, count);
}

// Puts the largest groups first and keeps the descending order among groups of equal size. For
// example 9 7 7 5 5 5 gets the sizes 1 2 2 3 3 3 and becomes 5 5 5 7 7 9.
void CDaTongGameLogic::SortCardListCount(unsigned char* cards, unsigned char count) const {
    if (cards == nullptr || count < 1 || count > MAX_COUNT) return;
    SortCardListDescend(cards, count);
    // Each card's group size (0 for no card, which so goes last), then a stable reorder by it: every card
    // is written back, whatever the input holds.
    unsigned char size[MAX_COUNT];
    for (unsigned char i = 0; i < count;) {
        const unsigned char value = GetCardLogicValue(cards[i]);
        // The cards are sorted, so a group is one unbroken stretch from i to end, and i can jump
        // straight to the next group.
        unsigned char end = i + 1;
        while (end < count && GetCardLogicValue(cards[end]) == value)
            ++end;
        for (unsigned char j = i; j < end; ++j)
            size[j] = value == 0 ? 0 : end - i;
        i = end;
    }
    // An insertion sort by size, descending. The strict comparison moves a card only past smaller
    // groups, which keeps the order stable and the cards of a group together.
    for (unsigned char i = 1; i < count; ++i) {
        const unsigned char card = cards[i], key = size[i];
        unsigned char j = i;
        for (; j > 0 && size[j - 1] < key; --j) {
            cards[j] = cards[j - 1];
            size[j] = size[j - 1];
        }
        cards[j] = card;
        size[j] = key;
    }
}

void CDaTongGameLogic::DistributeCardData(const unsigned char* cards, unsigned char count,
                                          tagCardDistrDaTong& out) const {
    // Callers read the counts of sizes the hand may not have, so these must start at zero.
    std::memset(&out, 0, sizeof(out));
    // A run of more equal cards than two decks hold refuses the whole list.
    climbing::DistributeRuns(cards, count, out.cbGroupCount, out.cbGroupCard);
}

// Removes by writing 0 over the card; the array is not closed up and count stays valid as the
// array length. The result is false only for unusable arguments: a card that is not found is
// passed over and the result is still true.
bool CDaTongGameLogic::RemoveCardList(const unsigned char* removeCards, unsigned char removeCount,
                                      unsigned char* cards, unsigned char count) const {
    if (removeCards == nullptr || cards == nullptr || removeCount == 0 || count == 0) return false;
    if (removeCount > MAX_COUNT || count > MAX_COUNT) return false;
    for (unsigned char r = 0; r < removeCount; ++r) {
        for (unsigned char i = 0; i < count; ++i) {
            if (cards[i] == removeCards[r]) {
                cards[i] = 0;
                // One entry removes one card. With two decks the same card can occur twice, and
                // removing both copies takes two entries in removeCards.
                break;
            }
        }
    }
    return true;
}

unsigned char CDaTongGameLogic::CalcRealValueWithJoker(const unsigned char* cards,
                                                       unsigned char count) const {
    if (cards == nullptr || count == 0 || count > MAX_COUNT) return 0;
    // The low four bits hold the rank, and ranks above 13 are jokers. The first card that is no
    // joker gives the value of the play.
    for (unsigned char i = 0; i < count; ++i) {
        if ((cards[i] & 0x0F) <= 13) return GetCardLogicValue(cards[i]);
    }
    // Only jokers are left here, such as a single joker on the table, so the joker's own logic
    // value counts.
    return GetCardLogicValue(cards[0]);
}

// Returns CT_ERROR for cards that form no play, and also for null, an empty or too long list, or a
// card outside the deck. The order of the cards does not matter, since the tests work on a sorted
// copy.
unsigned char CDaTongGameLogic::GetCardType(const unsigned char* cards, unsigned char count) const {
    if (cards == nullptr || count == 0 || count > MAX_COUNT || !AllValid(cards, count)) return CT_ERROR;
    if (count == 1) return CT_SINGLE;
    // Matches has no case for four jokers, so they have to be recognised before the loop.
    if (CheckType4King(cards, count)) return CT_4KING;
    const Shape shape(*this, cards, count);
    for (unsigned char type = CT_DOUBLE; type <= CT_BOMB; ++type) {
        if (Matches(*this, shape, count, type)) return type;
    }
    return CT_ERROR;
}

// Runs the one test for the named type, where GetCardType would go through the types in turn.
// Passing the same cards to both gives agreeing answers for the types from CT_DOUBLE to CT_BOMB.
bool CDaTongGameLogic::CheckCardTypeValidity(const unsigned char* cards, unsigned char count,
                                             unsigned char type) const {
    if (cards == nullptr || count == 0 || count > MAX_COUNT || !AllValid(cards, count)) return false;
    if (count == 1) return type == CT_SINGLE;
    if (type < CT_DOUBLE || type > CT_BOMB) return false;
    return Matches(*this, Shape(*this, cards, count), count, type);
}

bool CDaTongGameLogic::CheckType4King(const unsigned char* cards, unsigned char count) const {
    if (cards == nullptr || count != 4) return false;
    for (unsigned char i = 0; i < 4; ++i) {
        if (!climbing::IsJoker(cards[i])) return false;
    }
    return true;
}

// Tells whether the cards are consecutive values with exactly cardsPerStep cards each. It sorts a
// copy, counts per value, then walks up from the lowest value until an empty one.
bool CDaTongGameLogic::CheckTypeLink(const unsigned char* cards, unsigned char count,
                                     unsigned char cardsPerStep) const {
    const int a = cardsPerStep;
    if (cards == nullptr || count == 0 || count > MAX_COUNT || a == 0 || a > 3 || count % a != 0)
        return false;
    // A link of singles has exactly five cards; links of pairs or triples need at least two steps,
    // that is four or six cards.
    if (a == 1 && count != 5) return false;
    if (a > 1 && (count <= 3 || count / a < 2)) return false;
    unsigned char sorted[MAX_COUNT];
    std::memcpy(sorted, cards, count);
    SortCardListDescend(sorted, count);
    const int high = GetCardLogicValue(sorted[0]);
    const int low = GetCardLogicValue(sorted[count - 1]);
    // A highest value above 14 means a two or a joker is in the play, and neither can be part of a
    // link.
    if (high < kLowest || high > kLinkTop || low < kLowest) return false;
    const Counts counts(*this, sorted, count);
    int run = 0, v = low;
    // For 3 4 5 6 7 the walk stops at 8 with run 5, which matches count / a. For 3 4 5 6 8 it
    // stops at the empty 7 with run 4, so the test fails.
    for (; v <= kLinkTop && counts.of[v] != 0; ++v, ++run) {
        // A value with more cards than a step takes spoils the link as much as one with fewer.
        if (counts.of[v] != a) return false;
    }
    // The walk stopped at a gap (or past the ace): every card must lie in the run.
    return run == count / a && v > high;
}

// Needs the distribution of exactly these count cards. g[2] is the number of triples and g[1] the
// number of pairs, because row s - 1 belongs to size s.
bool CDaTongGameLogic::CheckTypeTriplePair(unsigned char count, tagCardDistrDaTong distr) const {
    if (count <= 4 || count % 5 != 0) return false;
    const unsigned char* g = distr.cbGroupCount;
    const int k = g[2];
    if (g[0] != 0 || g[3] != 0 || g[4] != 0 || g[5] != 0) return false;
    // The number of pairs must equal the number of triples, and the bound on k keeps the reads
    // from the triple row inside it.
    if (k < 1 || g[1] != k || 3 * k > MAX_COUNT) return false;
    // One triple with one pair needs no run, so a triple of twos or a pair of jokers is allowed
    // here, although longer plays exclude both.
    if (k == 1) return true;
    if (k != count / 5) return false;
    // The k triple values and the k pair values each form a run within 3 .. A.
    auto isRun = [&](int row, int size) {
        // One bit per value detects repeats. k different values whose highest and lowest are k - 1
        // apart must be consecutive: for the triples 6 and 5, k is 2 and 6 - 5 gives 1.
        unsigned seen = 0;
        int low = 99, high = 0;
        for (int i = 0; i < k; ++i) {
            const int v = GetCardLogicValue(distr.cbGroupCard[row][i * size]);
            if (v < kLowest || v >= kTwo || (seen & (1u << v))) return false;
            seen |= 1u << v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return high - low == k - 1;
    };
    // The two runs are tested independently, so they need not touch each other: triples of 3 and 4
    // go with pairs of 9 and 10.
    return isRun(2, 3) && isRun(1, 2);
}

// Returns the highest value of the link, or 0 when the cards form none. It tries each window of
// the right length and accepts the one that holds the whole play.
unsigned char CDaTongGameLogic::CalcMaxValueForLink(const unsigned char* cards, unsigned char count,
                                                    unsigned char cardsPerStep) const {
    const int a = cardsPerStep;
    if (cards == nullptr || count == 0 || count > MAX_COUNT || a == 0 || count % a != 0) return 0;
    unsigned char sorted[MAX_COUNT];
    std::memcpy(sorted, cards, count);
    SortCardListDescend(sorted, count);
    const int high = GetCardLogicValue(sorted[0]);
    if (high < 1 || high > kLinkTop) return 0;
    const Counts counts(*this, sorted, count);
    const int steps = count / a;
    int best = 0;
    for (int low = kLowest; low + steps - 1 <= kLinkTop; ++low) {
        if (!counts.Window(low, steps, a)) continue;
        int held = 0;
        for (int v = low; v < low + steps; ++v)
            held += counts.of[v];
        // Comparing held with count rules out cards beside the window. For 5 5 6 6 7 7 with two
        // per step, the window from 5 holds all 6 cards, so the result is 5 + 3 - 1 = 7.
        if (held == count) best = low + steps - 1;
    }
    return static_cast<unsigned char>(best);
}

// The triples alone decide the rank of the play; the pairs do not count. Without a triple the
// result is 0.
unsigned char CDaTongGameLogic::CalcMaxValueForTriplePair(const unsigned char* cards,
                                                          unsigned char count) const {
    if (cards == nullptr || count == 0 || count > MAX_COUNT) return 0;
    const Shape shape(*this, cards, count);
    const int triples = shape.groups[3];
    if (triples == 0) return 0;
    const unsigned char* row = shape.distr.cbGroupCard[2];
    // In a five-card play the triple may be twos, so 15 is a possible result here. In longer plays
    // the triples must form a run that ends by the ace.
    if (count == 5) return GetCardLogicValue(row[0]);
    if (GetCardLogicValue(row[0]) == kTwo) return 0;
    int best = 0;
    for (int i = 0; i < triples; ++i) {
        const int v = GetCardLogicValue(row[i * 3]);
        if (v >= kLowest && v <= kLinkTop) best = std::max(best, v);
    }
    return static_cast<unsigned char>(best);
}

// Tells whether the next play beats the first. A type of 0 is worked out from the cards, while a
// type passed in is used as it is. Equal plays do not beat each other, since the value comparisons
// are strict.
bool CDaTongGameLogic::CompareCard(const unsigned char* firstCards, const unsigned char* nextCards,
                                   unsigned char firstCount, unsigned char nextCount, unsigned char firstType,
                                   unsigned char nextType) const {
    if (firstCards == nullptr || nextCards == nullptr) return false;
    if (firstCount == 0 || nextCount == 0 || firstCount > MAX_COUNT || nextCount > MAX_COUNT) return false;
    const unsigned char tf = firstType != 0 ? firstType : GetCardType(firstCards, firstCount);
    const unsigned char tn = nextType != 0 ? nextType : GetCardType(nextCards, nextCount);
    if (tf == CT_ERROR || tn == CT_ERROR) return false;
    // Four jokers beat whatever lies on the table, so this is settled before the first play's type
    // is looked at.
    if (tn == CT_4KING) return true;
    if (tf == CT_4KING) return false;
    // Looking at one card is enough because it is used for plays in which the cards share one
    // value.
    auto higherFirstCard = [&] { return GetCardLogicValue(nextCards[0]) > GetCardLogicValue(firstCards[0]); };
    switch (tf) {
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE:
        if (tn == CT_BOMB) return true;
        return tn == tf && higherFirstCard();
    case CT_SINGLE_LINK:
    case CT_DOUBLE_LINK:
    case CT_THREE_LINK: {
        if (tn == CT_BOMB) return true;
        // Links compete only within the same kind and length, so a six-step pair link does not
        // beat a five-step one.
        if (tn != tf || firstCount != nextCount) return false;
        // Turns the three link types, which are numbered in a row, into 1, 2 and 3 cards per step.
        const unsigned char perStep = tf - CT_SINGLE_LINK + 1;
        return CalcMaxValueForLink(nextCards, nextCount, perStep) >
               CalcMaxValueForLink(firstCards, firstCount, perStep);
    }
    case CT_TRIPLE_PAIR:
        if (tn == CT_BOMB) return true;
        if (tn != CT_TRIPLE_PAIR || firstCount != nextCount) return false;
        return CalcMaxValueForTriplePair(nextCards, nextCount) >
               CalcMaxValueForTriplePair(firstCards, firstCount);
    case CT_BOMB:
        if (tn < CT_BOMB) return false;
        // Size goes before value: five threes beat four aces. Only bombs of equal size are
        // compared by value.
        if (firstCount != nextCount) return nextCount > firstCount;
        return higherFirstCard();
    default:
        return false;
    }
}

// Fills out with plays from the hand that beat the turn, or with possible leads when turnCount is
// 0, and returns their number. Results stay in the order of the searches, so with a full list the
// later kinds, such as bombs, are the ones cut off.
unsigned char CDaTongGameLogic::SearchOutCard(const unsigned char* handCards, unsigned char handCount,
                                              const unsigned char* turnCards, unsigned char turnCount,
                                              unsigned char turnType, tagSearchOutCardDaTong& out) const {
    Hand hand;
    // On a refusal here out has not been cleared yet, so the caller must go by the returned 0.
    if (handCount == 0 || turnCount > MAX_COUNT || (turnCount > 0 && turnCards == nullptr) ||
        !hand.Load(*this, handCards, handCount)) {
        return 0;
    }
    std::memset(&out, 0, sizeof(out));
    const unsigned char n = hand.count;
    if (n == 0) return 0;
    const unsigned char tt = turnCount == 0  ? 0
                             : turnType != 0 ? turnType
                                             : GetCardType(turnCards, turnCount);
    // Four jokers are the top play, so there is nothing to search for.
    if (tt >= CT_4KING) return 0;

    tagSearchOutCardDaTong scratch;
    auto append = [&](unsigned char found) { AppendResults(out, scratch, found); };
    auto appendLinks = [&](unsigned char top, unsigned char perStep, unsigned char steps) {
        // SearchLinkCard neither clears its list nor stores the number of results in it; the
        // number comes from its return value alone.
        std::memset(&scratch, 0, sizeof(scratch));
        append(SearchLinkCard(hand.cards, n, top, perStep, steps, scratch));
    };
    auto appendBombsAndKings = [&](unsigned char value, unsigned char count) {
        append(SearchBombCard(hand.cards, n, value, CT_BOMB, count, scratch));
        // Search4KingCard returns the number of cards, 4, and not the number of results. There is
        // only one result, hence append(1).
        if (Search4KingCard(hand.cards, n, scratch) == 4) append(1);
    };

    switch (tt) {
    case CT_ERROR: // a lead
        // Playing out the whole hand at once is listed before the other leads.
        if (GetCardType(hand.cards, n) != CT_ERROR) AddResult(out, out.cbSearchCount, hand.cards, n);
        if (n >= 2) {
            append(SearchSameCard(hand.cards, n, 0, 1, scratch));
            append(SearchSameCard(hand.cards, n, 0, 2, scratch));
        }
        if (n >= 3) append(SearchSameCard(hand.cards, n, 0, 3, scratch));
        if (n >= 5) appendLinks(0, 1, 5);
        // Zero steps asks for links of each possible length from two steps up. Single links are
        // asked for with their fixed length of 5.
        if (n >= 4) appendLinks(0, 2, 0);
        if (n >= 6) appendLinks(0, 3, 0);
        if (n >= 5) {
            // The first search gives five-card plays, the second gives runs of two or more triples
            // with as many pairs, so the two do not overlap.
            append(SearchTriplePair(hand.cards, n, 0, scratch));
            append(SearchTripleLinkWithPairLink(hand.cards, n, 0, 0, scratch));
        }
        if (n >= 4) appendBombsAndKings(0, 0);
        break;
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE:
        // The type numbers of single, double and three equal their card counts, so tt can be
        // passed as the group size.
        append(SearchSameCard(hand.cards, n, CalcRealValueWithJoker(turnCards, turnCount), tt, scratch));
        // Zero for value and count accepts bombs of whatever size and value, since the turn is not
        // a bomb.
        appendBombsAndKings(0, 0);
        break;
    case CT_SINGLE_LINK:
    case CT_DOUBLE_LINK:
    case CT_THREE_LINK: {
        const unsigned char perStep = tt - CT_SINGLE_LINK + 1;
        const unsigned char steps = perStep == 1 ? 5 : turnCount / perStep;
        appendLinks(CalcMaxValueForLink(turnCards, turnCount, perStep), perStep, steps);
        appendBombsAndKings(0, 0);
        break;
    }
    case CT_TRIPLE_PAIR: {
        const unsigned char value = CalcMaxValueForTriplePair(turnCards, turnCount);
        if (turnCount == 5) {
            // These four searches have separate group size ranges, so no play is found twice.
            // Their order puts the plays that leave larger groups whole first, then those that
            // break one for the pair, for the triple, and for both.
            append(SearchTriplePair_SplitNone(hand.cards, n, value, scratch));
            append(SearchTriplePair_SplitPair(hand.cards, n, value, scratch));
            append(SearchTriplePair_SplitTriple(hand.cards, n, value, scratch));
            append(SearchTriplePair_SplitBoth(hand.cards, n, value, scratch));
        } else {
            append(SearchTripleLinkWithPairLink(hand.cards, n, value, turnCount / 5, scratch));
        }
        appendBombsAndKings(0, 0);
        break;
    }
    case CT_BOMB:
        if (n < 4) break;
        appendBombsAndKings(CalcRealValueWithJoker(turnCards, turnCount), turnCount);
        break;
    default:
        break;
    }
    return out.cbSearchCount;
}

// Lists sets of sameCount equal cards above value; a value of 0 means a lead. Following a single
// of 8 goes through the groups of one, two and three cards above 8, but groups of four or more are
// left whole.
unsigned char CDaTongGameLogic::SearchSameCard(const unsigned char* handCards, unsigned char handCount,
                                               unsigned char value, unsigned char sameCount,
                                               tagSearchOutCardDaTong& out) const {
    Hand hand;
    if (!hand.Load(*this, handCards, handCount)) return 0;
    std::memset(&out, 0, sizeof(out));
    if (sameCount == 0 || sameCount > MAX_SAME || hand.count == 0) return 0;
    tagCardDistrDaTong distr;
    DistributeCardData(hand.cards, hand.count, distr);
    unsigned char found = 0;
    // Leading takes only groups of exactly that size; following also breaks larger groups up to triples.
    const int lastSize = value == 0 || sameCount > 3 ? sameCount : 3;
    for (int size = sameCount; size <= lastSize; ++size) {
        const unsigned char* row = distr.cbGroupCard[size - 1];
        // The rows come from a hand sorted descending, so walking them backwards lists the lowest
        // groups first.
        for (int g = distr.cbGroupCount[size - 1] - 1; g >= 0; --g) {
            const unsigned char* group = row + g * size;
            if (value != 0 && GetCardLogicValue(group[0]) <= value) continue;
            // Only the first sameCount cards of a larger group are copied, so a single taken from
            // a pair is one card.
            if (!AddResult(out, found, group, sameCount)) break;
        }
    }
    out.cbSearchCount = found;
    return found;
}

// Lists whole groups of four or more cards that beat a bomb of count cards with the given value.
// Groups are not split into smaller bombs.
unsigned char CDaTongGameLogic::SearchBombCard(const unsigned char* handCards, unsigned char handCount,
                                               unsigned char value, unsigned char /*type*/,
                                               unsigned char count, tagSearchOutCardDaTong& out) const {
    Hand hand;
    if (!hand.Load(*this, handCards, handCount)) return 0;
    std::memset(&out, 0, sizeof(out));
    if (hand.count == 0) return 0;
    tagCardDistrDaTong distr;
    DistributeCardData(hand.cards, hand.count, distr);
    unsigned char found = 0;
    for (int size = 4; size <= MAX_SAME; ++size) {
        const unsigned char* row = distr.cbGroupCard[size - 1];
        for (int g = distr.cbGroupCount[size - 1] - 1; g >= 0; --g) {
            const unsigned char* group = row + g * size;
            // To beat five nines, five tens pass by value and six threes pass by size, while five
            // nines and four aces are skipped. With count 0 no group is filtered out.
            if (size < count || (size == count && GetCardLogicValue(group[0]) <= value)) continue;
            if (!AddResult(out, found, group, size)) break;
        }
    }
    out.cbSearchCount = found;
    return found;
}

// Finds links that top the value top, or leads when top is 0. Results are ordered by lowest value
// and then by length, and each is written from its highest value down.
unsigned char CDaTongGameLogic::SearchLinkCard(const unsigned char* handCards, unsigned char handCount,
                                               unsigned char top, unsigned char cardsPerStep,
                                               unsigned char steps, tagSearchOutCardDaTong& out) const {
    const int a = cardsPerStep;
    Hand hand;
    if (a == 0 || a > 3 || !hand.Load(*this, handCards, handCount)) return 0;
    const int n = hand.count;
    if ((a == 1 && (steps != 5 || n < 5)) || (a == 2 && n < 4) || (a == 3 && n < 6)) return 0;
    if (top != 0 && steps < 2) return 0;
    int firstLow = kLowest, shortest = 5, longest = 5;
    if (top != 0) {
        // The first window worth trying ends one above top. With top 7 and 5 steps it starts at 7
        // - 5 + 2 = 4 and covers 4 to 8; the limit keeps it from starting below the three.
        firstLow = std::max(kLowest, top - steps + 2);
        shortest = longest = steps;
    } else if (a > 1) {
        shortest = 2;
        // Each step uses up a cards, so n / a is the most steps the hand could fill.
        longest = n / a;
    }
    const Counts counts(*this, hand.cards, hand.count);
    unsigned char found = 0;
    for (int low = firstLow; low <= kLinkTop; ++low) {
        for (int len = shortest; len <= longest; ++len) {
            // A longer window holds the shorter one, so it fails too.
            if (!counts.Window(low, len, a)) break;
            // Window has confirmed a cards for each value and the values differ, so the link
            // cannot be longer than the hand and fits the array.
            unsigned char cards[MAX_COUNT];
            unsigned char pos = 0;
            for (int v = low + len - 1; v >= low; --v)
                hand.Take(*this, v, a, cards, pos);
            if (!AddResult(out, found, cards, pos)) return found;
        }
    }
    return found;
}

// Pairs each usable triple value above value with each usable pair value. The rule sets how large
// the groups behind the triple and the pair may be, which is how the callers separate whole groups
// from broken ones.
unsigned char CDaTongGameLogic::SearchTriplePairBy(const unsigned char* handCards, unsigned char handCount,
                                                   unsigned char value, const TriplePairRule& rule,
                                                   tagSearchOutCardDaTong& out) const {
    Hand hand;
    if (!hand.Load(*this, handCards, handCount)) return 0;
    std::memset(&out, 0, sizeof(out));
    // No triple ranks above the twos, and the play needs five cards.
    if (value == kTwo || hand.count < 5) return 0;
    tagCardDistrDaTong distr;
    DistributeCardData(hand.cards, hand.count, distr);
    // At least one group of 3 up to maxGroup cards must exist before the value pairs are tried.
    bool grouped = false;
    for (int size = 3; size <= rule.maxGroup; ++size)
        grouped = grouped || distr.cbGroupCount[size - 1] > 0;
    if (!grouped) return 0;
    const Counts counts(*this, hand.cards, hand.count);
    auto within = [](int held, int low, int high) { return held >= low && held <= high; };
    unsigned char found = 0;
    // Unlike links, the triple may be twos, so the loop runs up to 15. The pair loop ends there
    // too, which leaves out pairs of jokers.
    for (int t = value == 0 ? kLowest : value + 1; t <= kTwo; ++t) {
        if (!within(counts.of[t], rule.minTriple, rule.maxTriple)) continue;
        for (int p = kLowest; p <= kTwo; ++p) {
            // The same value cannot serve both parts. As the rules ask for at least 3 and 2 cards,
            // the two Take calls fill the five slots exactly.
            if (p == t || !within(counts.of[p], rule.minPair, rule.maxPair)) continue;
            unsigned char cards[5];
            unsigned char pos = 0;
            hand.Take(*this, t, 3, cards, pos);
            hand.Take(*this, p, 2, cards, pos);
            if (!AddResult(out, found, cards, pos)) break;
        }
    }
    out.cbSearchCount = found;
    return found;
}

unsigned char CDaTongGameLogic::SearchTriplePair(const unsigned char* handCards, unsigned char handCount,
                                                 unsigned char value, tagSearchOutCardDaTong& out) const {
    // Takes triples and pairs out of groups of whatever size qualifies, so it covers whole and
    // broken groups in one list ordered by triple value.
    return SearchTriplePairBy(handCards, handCount, value, {3, MAX_SAME, 2, MAX_SAME, 6}, out);
}

unsigned char CDaTongGameLogic::SearchTriplePair_SplitNone(const unsigned char* handCards,
                                                           unsigned char handCount, unsigned char value,
                                                           tagSearchOutCardDaTong& out) const {
    return SearchTriplePairBy(handCards, handCount, value, {3, 3, 2, 2, MAX_SAME}, out);
}

unsigned char CDaTongGameLogic::SearchTriplePair_SplitPair(const unsigned char* handCards,
                                                           unsigned char handCount, unsigned char value,
                                                           tagSearchOutCardDaTong& out) const {
    return SearchTriplePairBy(handCards, handCount, value, {3, 3, 3, MAX_SAME, MAX_SAME}, out);
}

unsigned char CDaTongGameLogic::SearchTriplePair_SplitTriple(const unsigned char* handCards,
                                                             unsigned char handCount, unsigned char value,
                                                             tagSearchOutCardDaTong& out) const {
    return SearchTriplePairBy(handCards, handCount, value, {4, MAX_SAME, 2, 2, MAX_SAME}, out);
}

unsigned char CDaTongGameLogic::SearchTriplePair_SplitBoth(const unsigned char* handCards,
                                                           unsigned char handCount, unsigned char value,
                                                           tagSearchOutCardDaTong& out) const {
    return SearchTriplePairBy(handCards, handCount, value, {4, MAX_SAME, 3, MAX_SAME, MAX_SAME}, out);
}

// Finds runs of steps triples joined with runs of as many pairs. For each length and start it
// takes the lowest triple run from that start on and adds the lowest pair run that shares no value
// with it.
unsigned char CDaTongGameLogic::SearchTripleLinkWithPairLink(const unsigned char* handCards,
                                                             unsigned char handCount, unsigned char top,
                                                             unsigned char steps,
                                                             tagSearchOutCardDaTong& out) const {
    Hand hand;
    if (!hand.Load(*this, handCards, handCount)) return 0;
    std::memset(&out, 0, sizeof(out));
    // A run whose highest triple is the ace cannot be topped.
    if (top == kLinkTop || hand.count == 0) return 0;
    tagCardDistrDaTong distr;
    DistributeCardData(hand.cards, hand.count, distr);
    if (distr.cbGroupCount[2] + distr.cbGroupCount[3] + distr.cbGroupCount[4] + distr.cbGroupCount[5] == 0)
        return 0;
    Counts counts(*this, hand.cards, hand.count);
    counts.of[16] = counts.of[17] = counts.of[kTwo] = 0; // runs end at the ace
    const bool leading = top == 0 || steps == 0;
    // A lead starts at two triples because SearchTriplePair covers the case of one.
    const int shortest = leading ? 2 : steps;
    const int longest = leading ? hand.count / 5 : steps;
    // As in SearchLinkCard, the first run to try when following ends one above top. A lead can
    // begin at the lowest card in hand, which is the last one in descending order.
    const int firstStart =
        leading ? GetCardLogicValue(hand.cards[hand.count - 1]) : std::max(kLowest, top - steps + 2);
    unsigned char found = 0;
    for (int k = shortest; k <= longest; ++k) {
        for (int c = firstStart; c + k <= 15; ++c) {
            int triple = 0;
            for (int x = std::max(c, kLowest); x + k - 1 <= kLinkTop && triple == 0; ++x) {
                if (counts.Window(x, k, 3)) triple = x;
            }
            if (triple == 0) continue;
            int pair = 0;
            for (int y = kLowest; y + k - 1 <= kLinkTop && pair == 0; ++y) {
                // The counts still include the cards meant for the triples, so the runs must not
                // overlap. With triples of 5 and 6, pairs may start at 3 or 7, but not at 4, 5 or
                // 6.
                const bool apart = y + k - 1 < triple || y > triple + k - 1;
                if (apart && counts.Window(y, k, 2)) pair = y;
            }
            if (pair == 0) continue;
            // The runs use different values with enough cards each, so 5 * k cannot exceed the
            // hand and the array is large enough.
            unsigned char cards[MAX_COUNT];
            unsigned char pos = 0;
            for (int v = triple + k - 1; v >= triple; --v)
                hand.Take(*this, v, 3, cards, pos);
            for (int v = pair + k - 1; v >= pair; --v)
                hand.Take(*this, v, 2, cards, pos);
            if (!AddResult(out, found, cards, pos)) {
                out.cbSearchCount = found;
                return found;
            }
        }
    }
    out.cbSearchCount = found;
    return found;
}

// Puts the four jokers into the first result and returns 4, or returns 0 when the hand does not
// hold exactly four. cbSearchCount stays 0, so callers must use the return value.
unsigned char CDaTongGameLogic::Search4KingCard(const unsigned char* handCards, unsigned char handCount,
                                                tagSearchOutCardDaTong& out) const {
    Hand hand;
    if (handCount <= 3 || !hand.Load(*this, handCards, handCount)) return 0;
    std::memset(&out, 0, sizeof(out));
    unsigned char jokers[MAX_COUNT];
    unsigned char count = 0;
    for (unsigned char i = 0; i < hand.count; ++i) {
        if ((hand.cards[i] & 0x0F) > 13) jokers[count++] = hand.cards[i];
    }
    if (count != 4) return 0;
    // The hand is sorted, so its jokers are too.
    std::memcpy(out.cbResultCard[0], jokers, 4);
    out.cbCardCount[0] = 4;
    return 4;
}

// Chooses one play and copies it to outCards; outCount 0 means none was found. A lead is the whole
// hand if it is a play, else the longest link, else a triple with a pair. A follow tries the
// matching link or five-card play and then a bomb.
void CDaTongGameLogic::SmartFetchCards(const unsigned char* cards, unsigned char count,
                                       const unsigned char* turnCards, unsigned char turnCount,
                                       unsigned char turnType, unsigned char* outCards,
                                       unsigned char& outCount) const {
    outCount = 0;
    Hand hand;
    if (outCards == nullptr || count == 0 || turnCount > MAX_COUNT ||
        (turnCount > 0 && turnCards == nullptr) || !hand.Load(*this, cards, count)) {
        return;
    }
    const unsigned char n = hand.count;
    if (n == 0) return;

    if (turnCount == 0) {
        if (GetCardType(hand.cards, n) != CT_ERROR) {
            std::memcpy(outCards, hand.cards, n);
            outCount = n;
            return;
        }
        if (n < 4) return;
        // The link with the most steps; on a tie the earlier kind (triples, pairs, singles) stays.
        unsigned char best[MAX_COUNT];
        unsigned char bestSteps = 0, bestPerStep = 0;
        for (unsigned char perStep = 3; perStep >= 1; --perStep) {
            if ((perStep == 3 && n < 6) || (perStep == 1 && n < 5)) continue;
            unsigned char link[MAX_COUNT];
            unsigned char steps = 0;
            SmartFetchLinkCards(hand.cards, n, 0, 0, perStep, link, steps);
            // Steps are compared, not cards: 3 4 5 6 7 with five steps wins over 3 3 3 4 4 4 with
            // two, although it has fewer cards.
            if (steps > bestSteps) {
                bestSteps = steps;
                bestPerStep = perStep;
                std::memcpy(best, link, steps * perStep);
            }
        }
        if (bestSteps > 0) {
            outCount = bestSteps * bestPerStep;
            std::memcpy(outCards, best, outCount);
        } else if (n >= 5) {
            SmartFetchTriplePairCards(hand.cards, n, 0, outCards, outCount);
        }
        return;
    }

    // The type is taken from the caller and is not worked out from turnCards here. Turn types
    // without a branch of their own go straight on to the bomb step.
    if (turnType == CT_SINGLE_LINK || turnType == CT_DOUBLE_LINK || turnType == CT_THREE_LINK) {
        const unsigned char perStep = turnType - CT_SINGLE_LINK + 1;
        const unsigned char steps = perStep == 1 ? 5 : turnCount / perStep;
        if (n >= (perStep == 1 ? 5 : turnCount)) {
            unsigned char link[MAX_COUNT];
            unsigned char found = 0;
            SmartFetchLinkCards(hand.cards, n, CalcMaxValueForLink(turnCards, turnCount, perStep), steps,
                                perStep, link, found);
            if (found == steps && steps > 0) {
                outCount = steps * perStep;
                std::memcpy(outCards, link, outCount);
            }
        }
    } else if (turnType == CT_TRIPLE_PAIR && turnCount == 5 && n >= 5) {
        SmartFetchTriplePairCards(hand.cards, n, CalcMaxValueForTriplePair(turnCards, turnCount), outCards,
                                  outCount);
    }
    // Reached when nothing of the same kind was found. If the turn is a bomb, its value and size
    // have to be beaten; otherwise the zeros let the smallest bomb through.
    if (outCount == 0 && n >= 4) {
        const bool bomb = turnType == CT_BOMB;
        SmartFetchBombCards(hand.cards, n, bomb ? CalcRealValueWithJoker(turnCards, turnCount) : 0,
                            bomb ? turnCount : 0, outCards, outCount);
    }
}

// Fetches the longest link above top, and the lowest among those of equal length. outSteps gives
// the steps, so the caller multiplies by cardsPerStep to get the cards; 0 means no link and leaves
// outCards untouched.
void CDaTongGameLogic::SmartFetchLinkCards(const unsigned char* cards, unsigned char count, unsigned char top,
                                           unsigned char steps, unsigned char cardsPerStep,
                                           unsigned char* outCards, unsigned char& outSteps) const {
    outSteps = 0;
    const int a = cardsPerStep;
    Hand hand;
    if (outCards == nullptr || a == 0 || a > 3 || !hand.Load(*this, cards, count)) return;
    int shortest = 2, longest = hand.count / a;
    // Singles accept only the length 5, given as 5 or left open as 0.
    if (a == 1) {
        if (steps != 0 && steps != 5) return;
        shortest = longest = 5;
    } else if (steps != 0) {
        if (steps < 2) return;
        shortest = longest = steps;
    }
    const int firstLow = top == 0 ? kLowest : std::max(kLowest, top - steps + 2);
    const Counts counts(*this, hand.cards, hand.count);
    // Longest first and lowest first: the first window found is the one a strictly-longer rule keeps.
    for (int len = longest; len >= shortest; --len) {
        for (int low = firstLow; low + len - 1 <= kLinkTop; ++low) {
            if (!counts.Window(low, len, a)) continue;
            unsigned char pos = 0;
            for (int v = low + len - 1; v >= low; --v)
                hand.Take(*this, v, a, outCards, pos);
            outSteps = static_cast<unsigned char>(len);
            return;
        }
    }
}

void CDaTongGameLogic::SmartFetchTriplePairCards(const unsigned char* cards, unsigned char count,
                                                 unsigned char value, unsigned char* outCards,
                                                 unsigned char& outCount) const {
    outCount = 0;
    tagSearchOutCardDaTong scratch;
    // A return of 0 can also mean that scratch was not written at all, so it must not be read in
    // that case.
    if (outCards == nullptr || SearchTriplePair(cards, count, value, scratch) == 0) return;
    // The search lists the lowest triple first and, for it, the lowest pair first.
    std::memcpy(outCards, scratch.cbResultCard[0], 5);
    outCount = 5;
}

void CDaTongGameLogic::SmartFetchBombCards(const unsigned char* cards, unsigned char count,
                                           unsigned char value, unsigned char beatCount,
                                           unsigned char* outCards, unsigned char& outCount) const {
    outCount = 0;
    tagSearchOutCardDaTong scratch;
    if (outCards == nullptr) return;
    const unsigned char found = SearchBombCard(cards, count, value, CT_BOMB, beatCount, scratch);
    // Bombs are listed by size, smallest first, so the first of at most six cards is the one to fetch.
    if (found == 0 || scratch.cbCardCount[0] > 6) return;
    outCount = scratch.cbCardCount[0];
    std::memcpy(outCards, scratch.cbResultCard[0], outCount);
}
