// The logic's own arrangement search: a fixed walk over pattern candidates chosen by the hand's strongest
// pattern class, not an exhaustive one. Every candidate is rebuilt from scratch and holds each of the
// thirteen cards once; only candidates whose duns are in order are ever recorded.
#include "games/shisanshui/shisanshui_game_logic.h"

#include <algorithm>
#include <cstring>

namespace shisanshui {

namespace {

using u8 = std::uint8_t;

// Room of each candidate list of tagAnalyseType, in entries.
constexpr int kOnePairCap = 50, kTwoPairCap = 25, kThreeCap = 33, kFiveCap = 20, kFourCap = 25;

int capped(u8 count, int cap) { return std::min<int>(count, cap); }

// Every work array has room for thirteen cards; an index from an analysis that points past it reads as
// an empty slot, which no comparison accepts.
u8 at(const u8* arr, u8 index) { return index < SSS_MAX_COUNT ? arr[index] : 0; }

// Bits that can be joined with |: a caller of fiveCardFill or sixCardFill names the patterns it
// wants tried, and the others are passed over even if the cards hold them.
enum Test : unsigned {
    kFour = 1,
    kFull = 2,
    kFlush = 4,
    kStraight = 8,
    kThree = 16,
    kTwoPair = 32,
    kOnePair = 64,
};

// What the water and the weighing read of a dun: GetType's flags for three or five cards and the logic
// value of the first card of its pair, two-pair, straight and flush entries. The entries' positions count
// in the dun sorted with enDescending, so the values are read there: a candidate dun is built pattern
// first (a middle pair ahead of higher single cards), and reading its own array at a sorted position
// would weigh a single card as the pair. The search weighs every candidate in order; worked out this way,
// a dun costs one sort and one pass.
struct DunShape {
    u8 bOnePair = 0, bTwoPair = 0, bThree = 0, bStraight = 0, bFlush = 0, bFullHouse = 0, bFour = 0,
       bStraightFlush = 0;
    // A value stays 0 while its flag is 0. Flags overlap: four of a kind also sets the triple and
    // pair flags, so a reader must test the stronger pattern first.
    u8 onePairValue = 0, twoPairValue = 0, straightValue = 0, flushValue = 0;
};

// count: 3 or 5. A dun with a byte that is not a card has no pattern at all, as GetType has it.
DunShape shapeOf(const ShisanShuiGameLogic& L, const u8* cards, u8 count) {
    DunShape r;
    u8 s[5], v[5];
    for (int i = 0; i < count; ++i) {
        if (!ShisanShuiGameLogic::IsValidCard(cards[i])) return r;
    }
    std::memcpy(s, cards, count);
    L.SortCardList(s, count, enDescending);
    for (int i = 0; i < count; ++i)
        v[i] = L.GetCardLogicValue(s[i]);
    // A group of two or more makes a pair entry, of three or more a triple entry.
    int pairs = 0, groups = 0;
    // Walks the groups of equal value. For 9 9 9 5 5 the first group has length 3 and sets pair
    // and triple, the second makes the second pair entry, and the dun counts as two pair and full
    // house with value 9.
    for (int i = 0; i < count; ++groups) {
        int j = i + 1;
        while (j < count && v[j] == v[i])
            ++j;
        const int len = j - i;
        if (len >= 2 && pairs++ == 0) {
            r.bOnePair = 1;
            r.onePairValue = v[i];
        }
        if (len >= 3) r.bThree = 1;
        if (len == 4) r.bFour = 1;
        i = j;
    }
    if (pairs >= 2) {
        r.bTwoPair = 1;
        r.twoPairValue = r.onePairValue;
        // A triple beside a pair entry of another value.
        r.bFullHouse = r.bThree;
    }
    // A front stops here, so three cards never count as a straight or flush.
    if (count != 5) return r;
    if (groups == 5) {
        bool run = true;
        for (int i = 1; i < 5; ++i)
            run = run && v[i - 1] == v[i] + 1;
        // The ace sorts first as 14, so A 5 4 3 2 fails the run test and is recognised on its own.
        // It gets the value 2, below the 6 of 6 5 4 3 2.
        const bool aceLow = v[0] == 14 && v[1] == 5 && v[4] == 2 && v[2] == 4 && v[3] == 3;
        if (run || aceLow) {
            r.bStraight = 1;
            r.straightValue = run ? v[0] : v[4]; // the ace-low entry starts at its two
        }
    }
    // Cards are of one colour when their upper four bits agree. A straight flush keeps its
    // straight and flush flags as well.
    bool oneColour = true;
    for (int i = 1; i < 5; ++i)
        oneColour = oneColour && (s[i] & 0xF0) == (s[0] & 0xF0);
    if (oneColour) {
        r.bFlush = 1;
        r.flushValue = v[0];
        r.bStraightFlush = r.bStraight;
    }
    return r;
}

// Water of an arrangement from its duns.
u8 waterOf(const DunShape& f, const DunShape& m, const DunShape& b) {
    // A plain arrangement is worth 1 + 1 + 1 = 3. A front triple, a middle four and a straight
    // flush in the back give 3 + 8 + 5 = 16; the highest sum is 3 + 10 + 5 = 18.
    int water = f.bThree ? 3 : 1;
    water += m.bStraightFlush ? 10 : m.bFour ? 8 : m.bFullHouse ? 2 : 1;
    water += b.bStraightFlush ? 5 : b.bFour ? 4 : 1;
    return static_cast<u8>(water);
}

// Strength S and estimated wins W of one arrangement, from the analyses of its three duns.
struct Weight {
    int s = 0;
    int w = 0;
    void add(int ds, int dw) {
        s += ds;
        w += dw;
    }
};

// The front's first card is read as passed; the middle's and back's from their shapes.
Weight weigh(const ShisanShuiGameLogic& L, const u8* f, const DunShape& af, const DunShape& am,
             const DunShape& ab) {
    // The first matching branch of each dun counts, from the strongest pattern down. A pair in
    // front, a full house in the middle and an ace-high flush behind give s = 1 + 5 + 2 = 8 and w
    // = 1 + 1 + 1 = 3. As each dun adds -1 to 1 to w, it stays between -3 and 3.
    Weight r;
    if (af.bThree)
        r.add(3, 1);
    else if (af.bOnePair)
        r.add(1, 1);
    else if (L.GetCardLogicValue(f[0]) == 14)
        r.add(0, 0);
    else
        r.add(-1, -1);

    if (am.bStraightFlush)
        r.add(10, 1);
    else if (am.bFour)
        r.add(8, 1);
    else if (am.bFullHouse)
        r.add(5, 1);
    else if (am.bFlush)
        r.add(4, 1);
    else if (am.bStraight)
        r.add(3, 1);
    else if (am.bThree)
        r.add(2, 1);
    else if (am.bTwoPair) {
        if (am.twoPairValue > 5) r.add(1, 1);
    } else if (am.bOnePair) {
        // A pair of jacks or lower counts against the middle, a pair of queens or better is
        // neutral.
        if (am.onePairValue <= 11) r.add(-1, -1);
    } else {
        r.add(-2, -1);
    }

    if (ab.bStraightFlush)
        r.add(5, 1);
    else if (ab.bFour)
        r.add(4, 1);
    else if (ab.bFullHouse)
        r.add(3, 1);
    else if (ab.bFlush) {
        if (ab.flushValue > 10)
            r.add(2, 1);
        else
            r.add(1, 0);
    } else if (ab.bStraight) {
        // A straight up to ten counts against the back, a higher one adds nothing. The ace-low
        // straight has value 2 and so belongs to the first kind.
        if (ab.straightValue <= 10) r.add(-1, -1);
    } else if (ab.bThree)
        r.add(-2, -1);
    else if (ab.bTwoPair)
        r.add(-3, -1);
    else if (ab.bOnePair)
        r.add(-4, -1);
    else
        r.add(-5, -1);
    return r;
}

// The shapes of an arrangement's three duns, worked out once and shared by its water and its weight.
struct DunShapes {
    DunShape f, m, b;
    u8 water = 0;
    void of(const ShisanShuiGameLogic& L, const u8* front, const u8* middle, const u8* back) {
        f = shapeOf(L, front, 3);
        m = shapeOf(L, middle, 5);
        b = shapeOf(L, back, 5);
        water = waterOf(f, m, b);
    }
};

// IsBiggerThanFront over arrangements whose shapes are known.
bool biggerThanFront(const ShisanShuiGameLogic& L, u8* front1, u8* middle1, u8* back1, const DunShapes& a1,
                     u8* front2, u8* middle2, u8* back2, const DunShapes& a2) {
    // The result is true when the second arrangement is the better one; a complete tie gives false
    // and so keeps the first.
    const int c1 = a1.water, c2 = a2.water;
    const DunShape &f1 = a1.f, &m1 = a1.m, &b1 = a1.b;
    const DunShape &f2 = a2.f, &m2 = a2.m, &b2 = a2.b;

    // Five-card duns that both hold a triple are weighed by type number, which sorts both in place; that
    // happens whatever decides, as the arrangement kept holds its duns in that order. The other duns are
    // compared only when their balance decides.
    int e = 0;
    // Returns whether the pair of duns still needs CompareCard. Identical duns need none, and two
    // duns with triples have already given their vote to e, +1 for the second arrangement and -1
    // for the first.
    auto typeFirst = [&](u8* d1, u8* d2, const DunShape& t1, const DunShape& t2) {
        if (L.IsSameCardData(d1, d2, 5, 5)) return false;
        if (!(t1.bThree && t2.bThree)) return true;
        const int n1 = L.GetCardType(d1, 5, nullptr), n2 = L.GetCardType(d2, 5, nullptr);
        e += n2 > n1 ? 1 : n2 < n1 ? -1 : 0;
        return false;
    };
    const bool compareMiddles = typeFirst(middle1, middle2, m1, m2);
    const bool compareBacks = typeFirst(back1, back2, b1, b2);

    const Weight w1 = weigh(L, front1, f1, m1, b1);
    const Weight w2 = weigh(L, front2, f2, m2, b2);
    if (c1 == c2) {
        // Equal water: w decides first, then a higher s for the second. A lower s does not lose
        // yet; front, middle and back can each give a vote, and the second needs more votes than
        // the first.
        if (w2.w != w1.w) return w2.w > w1.w;
        if (w2.s > w1.s) return true;
        if (!L.IsSameCardData(front1, front2, 3, 3) && !(f1.bThree && f2.bThree))
            e += L.CompareCard(front1, front2, 3, 3, true) ? 1 : -1;
        if (compareMiddles) e += L.CompareCard(middle1, middle2, 5, 5, true) ? 1 : -1;
        if (compareBacks) e += L.CompareCard(back1, back2, 5, 5, true) ? 1 : -1;
        return e > 0;
    }
    // One water more wins for the second unless the first leads by 4 or more in w: 3 against -1
    // keeps the first, 2 against -1 does not. The next line mirrors this, and from two water apart
    // w no longer matters.
    if (c2 == c1 + 1) return w1.w - w2.w < 4;
    if (c1 == c2 + 1) return w2.w - w1.w >= 4;
    return c2 > c1;
}

// Middle builders for the later families. The order of running comes from the array a family
// passes, not from this list. bFullHouse here is also the name of an analysis flag; the flag is
// reached through R, A or a shape.
enum Builder { bFullHouse, bFlushMid, bStraightMid, bTripleMid, bTwoPairMid, bPairMid, bHighCards };

// Builds candidate arrangements and keeps the best. A family takes a pattern from the hand H as
// the back's core, or a triple as the front, analyses the cards left in hc, places a pattern from
// them, shares out rest and calls judge, which records a candidate if it is the first in order or
// better than the one kept. Logic, analysis and cards are held by reference and must outlive the
// search; the cards must be thirteen.
class Search {
public:
    Search(const ShisanShuiGameLogic& logic, const tagAnalyseType& hand, const u8* cards)
        : L(logic), A(hand), H(cards) {}

    // The strongest class alone picks the family: a hand with a straight flush and a four never
    // enters fourFamily. The argument of startFamily chooses how judge compares, by water for the
    // top two classes and by biggerThanFront for the others.
    void run() {
        if (A.bStraightFlush) {
            startFamily(true);
            straightFlushFamily();
        } else if (A.bFour) {
            startFamily(true);
            fourFamily();
        } else if (A.bFullHouse) {
            startFamily(false);
            fullHouseFamily();
        } else if (A.bFlush) {
            startFamily(false);
            flushFamily();
        } else if (A.bStraight) {
            startFamily(false);
            straightFamily();
        } else {
            startFamily(false);
            directArrangement();
        }
    }

    // Front, middle and back of the best candidate are sorted here because they were built pattern
    // first. If nothing was recorded, the places still hold their starting zeros.
    void handOut(u8 front[3], u8 middle[5], u8 back[5]) {
        L.SortCardList(bF, 3, enDescending);
        L.SortCardList(bM, 5, enDescending);
        L.SortCardList(bB, 5, enDescending);
        std::memcpy(front, bF, 3);
        std::memcpy(middle, bM, 5);
        std::memcpy(back, bB, 5);
    }

private:
    const ShisanShuiGameLogic& L;
    const tagAnalyseType& A;
    const u8* H;

    u8 hc[SSS_MAX_COUNT] = {}; // the cards left after the back (or after a front triple)
    u8 hcCount = 0;
    u8 rest[SSS_MAX_COUNT] = {}; // the cards left after the middle's pattern
    u8 restCount = 0;
    u8 rest2[SSS_MAX_COUNT] = {};
    u8 rest2Count = 0;
    u8 rm[SSS_MAX_COUNT] = {}; // cards about to be removed

    // The candidate being built, then the best one so far. The flags mark filled places for
    // fillFree; the straight-flush and four families write places directly and set no flags except
    // for the back's core.
    u8 cF[3] = {}, cM[5] = {}, cB[5] = {};
    u8 bF[3] = {}, bM[5] = {}, bB[5] = {};
    bool setF[3] = {}, setM[5] = {}, setB[5] = {};
    u8 backCore[5] = {};
    u8 backCoreCount = 0;

    // Positions in R count in hc, positions in X in the array last analysed, rest or rest2.
    // Removing cards shifts that array, so the positions have to be read first.
    tagAnalyseType R{}; // remainder analysis
    tagAnalyseType X{}; // leftover analysis

    // One slot holds the shapes of the kept arrangement, the other those of the candidate;
    // bestSlot says which is which.
    DunShapes shapes[2];
    int bestSlot = 0;

    bool scoreForm = false;
    bool first = true;
    u8 bestScore = 0;
    // found reports a recorded candidate while trackFound is on; one that was in order but did not
    // beat the kept arrangement leaves it false.
    bool found = false;
    bool trackFound = false;

    // ---- small tools ---------------------------------------------------------------------------------

    void startFamily(bool score) {
        scoreForm = score;
        first = true;
        bestScore = 0;
    }

    void refill() {
        std::memcpy(hc, H, SSS_MAX_COUNT);
        hcCount = SSS_MAX_COUNT;
    }

    static void pick(u8* dst, const u8* arr, const u8* positions, int n) {
        for (int i = 0; i < n; ++i)
            dst[i] = at(arr, positions[i]);
    }

    void remove(u8* arr, u8& len, const u8* cards, int n) const {
        if (L.RemoveCard(cards, static_cast<u8>(n), arr, len)) len = static_cast<u8>(len - n);
    }

    // rest is hc less the cards already placed.
    void restWithout(const u8* placed, int n) {
        std::memcpy(rest, hc, SSS_MAX_COUNT);
        restCount = hcCount;
        remove(rest, restCount, placed, n);
    }

    // A fresh candidate: every place empty, the back's core cards in its first places.
    void startCandidate() {
        std::memset(cF, 0, 3);
        std::memset(cM, 0, 5);
        std::memset(cB, 0, 5);
        std::fill(setF, setF + 3, false);
        std::fill(setM, setM + 5, false);
        std::fill(setB, setB + 5, false);
        for (int i = 0; i < backCoreCount; ++i)
            put(cB, setB, i, backCore[i]);
    }

    // A fresh candidate whose place starts with the entry's cards, the rest of hc left for the others.
    void startWith(u8* place, const u8* entry, int n) {
        // startCandidate empties all duns, so it has to come before the entry is placed. entry
        // holds positions in hc, which R was made from.
        startCandidate();
        pick(place, hc, entry, n);
        restWithout(place, n);
    }

    static void put(u8* dun, bool* flags, int place, u8 card) {
        dun[place] = card;
        flags[place] = true;
    }

    void setBackCore(const u8* positions, int n) {
        // Positions count in the full hand H, unlike those of R, as the core comes from the hand's
        // own analysis A.
        pick(backCore, H, positions, n);
        backCoreCount = static_cast<u8>(n);
    }

    // The cards given fill the empty places: front, then middle, then back, each left to right.
    void fillFree(const u8* cards, int n) {
        // After a back of five and a middle triple, five cards are left: three go to the front and
        // two to middle places 4 and 5.
        int k = 0;
        for (int i = 0; i < 3 && k < n; ++i)
            if (!setF[i]) put(cF, setF, i, cards[k++]);
        for (int i = 0; i < 5 && k < n; ++i)
            if (!setM[i]) put(cM, setM, i, cards[k++]);
        for (int i = 0; i < 5 && k < n; ++i)
            if (!setB[i]) put(cB, setB, i, cards[k++]);
    }

    // Front must be beaten by middle and middle by back; CompareCard is asked whether its second
    // dun wins.
    bool inOrder() const { return L.CompareCard(cF, cM, 3, 5, false) && L.CompareCard(cM, cB, 5, 5, false); }

    // The candidate's shapes go to the slot that is not the best's, so that a recorded candidate keeps
    // them without a copy.
    DunShapes& candidateShapes() {
        DunShapes& a = shapes[1 - bestSlot];
        a.of(L, cF, cM, cB);
        return a;
    }

    void record() {
        std::memcpy(bF, cF, 3);
        std::memcpy(bM, cM, 5);
        std::memcpy(bB, cB, 5);
        // The shapes just worked out become the kept ones, so this must follow candidateShapes for
        // the same candidate.
        bestSlot = 1 - bestSlot;
        first = false;
        if (trackFound) found = true;
    }

    // The acceptance step, in the form the running family uses.
    bool judge() {
        if (!inOrder()) return false;
        const DunShapes& c = candidateShapes();
        if (scoreForm) {
            // More water wins; at equal water the candidate needs the stronger front. bestScore is
            // kept apart from the shapes and reset by startFamily.
            if (first || c.water > bestScore ||
                (c.water == bestScore && L.CompareCard(bF, cF, 3, 3, false))) {
                record();
                bestScore = c.water;
                return true;
            }
            return false;
        }
        // Asks whether the candidate, passed second, beats the kept arrangement. Testing first
        // before the call keeps the empty starting duns out of the comparison.
        if (first || biggerThanFront(L, bF, bM, bB, shapes[bestSlot], cF, cM, cB, c)) {
            record();
            return true;
        }
        return false;
    }

    // ---- fills of the straight-flush and four families ------------------------------------------------

    // Four cards left in rest: one goes to *extra, the other three make the front.
    void fourCardFill(bool withThree, u8* extra) {
        X = L.GetType(rest, restCount);
        int out = -1;
        // Finds the last card that is not of the group's value, so the group stays in front. With
        // A K 7 7 it passes both sevens and sends out the K, leaving A 7 7.
        auto scanFor = [&](u8 groupCard) {
            const u8 v = L.GetCardLogicValue(groupCard);
            for (int w = 3; w >= 0; --w) {
                if (L.GetCardLogicValue(rest[w]) != v) return w;
            }
            return 3; // all four of one value: any one of them may go
        };
        if (withThree && X.bThree) {
            out = scanFor(at(rest, X.cbThree[0]));
        } else if (X.bTwoPair) {
            const u8* e = X.cbTwoPair;
            cF[0] = at(rest, e[0]);
            cF[1] = at(rest, e[1]);
            cF[2] = at(rest, e[2]);
            *extra = at(rest, e[3]);
            return;
        } else if (X.bOnePair) {
            out = scanFor(at(rest, X.cbOnePair[0]));
        } else {
            out = 3;
        }
        *extra = rest[out];
        for (int w = 0, f = 0; w < 4; ++w)
            if (w != out) cF[f++] = rest[w];
    }

    // Five cards left in rest: the front, middle place 5 and back place 5.
    void fiveCardFill(unsigned tests) {
        // Thirteen cards less four in the back and four in the middle leave five. A five-card
        // pattern found among them is not kept whole: its first three cards go in front, the
        // fourth completes the middle and the fifth the back.
        X = L.GetType(rest, restCount);
        const u8* W = rest;
        auto fromEntry = [&](const u8* e) {
            pick(cF, rest, e, 3);
            cM[4] = at(rest, e[3]);
            cB[4] = at(rest, e[4]);
        };
        if ((tests & kFour) && X.bFour) {
            // The first two cards tell where the odd card stands. K K K K 3 puts K K K in front, K
            // in the middle and 3 behind; A 7 7 7 7 puts 7 7 7 in front, 7 in the middle and A
            // behind.
            if (L.GetCardLogicValue(W[0]) == L.GetCardLogicValue(W[1])) {
                cF[0] = W[0], cF[1] = W[1], cF[2] = W[2], cM[4] = W[3], cB[4] = W[4];
            } else {
                cF[0] = W[1], cF[1] = W[2], cF[2] = W[3], cM[4] = W[4], cB[4] = W[0];
            }
        } else if ((tests & kFull) && X.bFullHouse) {
            fromEntry(X.cbFullHouse);
        } else if ((tests & kFlush) && X.bFlush) {
            fromEntry(X.cbFlush);
        } else if ((tests & kStraight) && X.bStraight) {
            fromEntry(X.cbStraight);
        } else if ((tests & kThree) && X.bThree) {
            pick(cF, rest, X.cbThree, 3);
            remove(rest, restCount, cF, 3);
            cM[4] = rest[0];
            cB[4] = rest[1];
        } else if ((tests & kTwoPair) && X.bTwoPair) {
            const u8* e = X.cbTwoPair;
            pick(cF, rest, e, 3);
            cM[4] = at(rest, e[3]);
            for (u8 p = 0; p < 5; ++p) {
                if (p != e[0] && p != e[1] && p != e[2] && p != e[3]) cB[4] = rest[p];
            }
        } else if ((tests & kOnePair) && X.bOnePair) {
            // For 8 8 among K 5 3 the front becomes 8 8 K, the middle gets the 5 and the back the
            // 3.
            pick(cF, rest, X.cbOnePair, 2);
            remove(rest, restCount, cF, 2);
            cF[2] = rest[0];
            cM[4] = rest[1];
            cB[4] = rest[2];
        } else {
            cF[0] = W[0], cF[1] = W[1], cF[2] = W[2], cM[4] = W[3], cB[4] = W[4];
        }
    }

    // Six cards left in rest beside a front triple: the middle and back place 5.
    void sixCardFill(unsigned tests) {
        // Four cards in the back and a triple in front leave six, five for the middle and one for
        // the back. Without a wanted pattern the first five go to the middle.
        X = L.GetType(rest, restCount);
        auto fromEntry = [&](const u8* e) {
            pick(cM, rest, e, 5);
            remove(rest, restCount, cM, 5);
            cB[4] = rest[0];
        };
        if ((tests & kFull) && X.bFullHouse) {
            fromEntry(X.cbFullHouse);
        } else if ((tests & kFlush) && X.bFlush) {
            fromEntry(X.cbFlush);
        } else if ((tests & kStraight) && X.bStraight) {
            fromEntry(X.cbStraight);
        } else if ((tests & kThree) && X.bThree) {
            pick(cM, rest, X.cbThree, 3);
            remove(rest, restCount, cM, 3);
            cM[3] = rest[0];
            cM[4] = rest[1];
            cB[4] = rest[2];
        } else {
            std::memcpy(cM, rest, 5);
            cB[4] = rest[5];
        }
    }

    // Middle = a five-card entry of the remainder analysis, front = the three cards left.
    void fiveMiddleThreeFront(const u8* entry) {
        startWith(cM, entry, 5);
        std::memcpy(cF, rest, 3);
        judge();
    }

    // Middle = a five-card entry, the four cards left fill the front and back place 5.
    void fiveMiddleFourFill(const u8* entry) {
        startWith(cM, entry, 5);
        // The back's core has four cards here, so its fifth place takes the card that fourCardFill
        // sends out.
        fourCardFill(false, &cB[4]);
        judge();
    }

    // ---- straight-flush family -----------------------------------------------------------------------

    bool tripleFrontMiddlesSF() {
        // Eight cards remain beside a back of five, so a front triple leaves five, which become
        // the middle as they are. The return value tells the caller whether the other middles can
        // be skipped.
        found = false;
        trackFound = true;
        for (int k = 0; k < capped(R.cbThreeCount, kThreeCap); ++k) {
            startWith(cF, R.cbThree + k * 3, 3);
            std::memcpy(cM, rest, 5);
            judge();
        }
        trackFound = false;
        return found;
    }

    void tripleMiddlesSF() {
        for (int k = 0; k < capped(R.cbThreeCount, kThreeCap); ++k) {
            startWith(cM, R.cbThree + k * 3, 3);
            std::memcpy(cF, rest, 3);
            cM[3] = rest[3];
            cM[4] = rest[4];
            judge();
        }
    }

    void straightFlushFamily() {
        for (int i = 0; i < capped(A.cbStraightFlushCount, kFiveCap); ++i) {
            refill();
            setBackCore(A.cbStraightFlush + i * 5, 5);
            remove(hc, hcCount, backCore, 5);
            R = L.GetType(hc, hcCount);
            // The strongest pattern among the eight cards left picks one branch for this back;
            // weaker ones are not tried unless the branch itself tests them.
            if (R.bStraightFlush) {
                for (int j = 0; j < capped(R.cbStraightFlushCount, kFiveCap); ++j)
                    fiveMiddleThreeFront(R.cbStraightFlush + j * 5);
            } else if (R.bFour) {
                for (int j = 0; j < capped(R.cbFourCount, kFourCap); ++j) {
                    startWith(cM, R.cbFour + j * 4, 4);
                    fourCardFill(true, &cM[4]);
                    judge();
                }
            } else if (R.bFullHouse) {
                if (tripleFrontMiddlesSF()) continue;
                for (int j = 0; j < capped(R.cbFullHouseCount, kFiveCap); ++j)
                    fiveMiddleThreeFront(R.cbFullHouse + j * 5);
            } else if (R.bFlush || R.bStraight) {
                if (R.bThree && tripleFrontMiddlesSF()) continue;
                // These tests are not exclusive: if no front triple was recorded, a remainder with
                // a flush, a straight and a triple goes through all three kinds of middle.
                if (R.bFlush) {
                    for (int j = 0; j < capped(R.cbFlushCount, kFiveCap); ++j)
                        fiveMiddleThreeFront(R.cbFlush + j * 5);
                }
                if (R.bStraight) {
                    for (int j = 0; j < capped(R.cbStraightCount, kFiveCap); ++j)
                        fiveMiddleThreeFront(R.cbStraight + j * 5);
                }
                if (R.bThree) tripleMiddlesSF();
            } else if (R.bThree) {
                tripleMiddlesSF();
            } else if (R.bTwoPair) {
                if (R.cbOnePairCount > 2) {
                    // Of three pairs the first goes to the front and the other two to the middle.
                    // Eight cards less six leave two, one to complete each.
                    startCandidate();
                    pick(cF, hc, R.cbOnePair, 2);
                    pick(cM, hc, R.cbOnePair + 2, 4);
                    manyPairsRemove();
                    cF[2] = rest[0];
                    cM[4] = rest[1];
                    judge();
                } else {
                    for (int j = 0; j < capped(R.cbTwoPairCount, kTwoPairCap); ++j) {
                        startWith(cM, R.cbTwoPair + j * 4, 4);
                        fourCardFill(false, &cM[4]);
                        judge();
                    }
                }
            } else if (R.bOnePair) {
                for (int j = 0; j < capped(R.cbOnePairCount, kOnePairCap); ++j) {
                    startWith(cM, R.cbOnePair + j * 2, 2);
                    std::memcpy(cF, rest, 3);
                    std::memcpy(cM + 2, rest + 3, 3);
                    judge();
                }
            } else {
                startCandidate();
                // The highest single leads the middle so that it can beat the front. A Q 10 9 7 5
                // 4 2 becomes Q 10 9 in front and A 7 5 4 2 in the middle.
                cM[0] = hc[0];
                std::memcpy(cF, hc + 1, 3);
                std::memcpy(cM + 1, hc + 4, 4);
                judge();
            }
        }
    }

    // Front places 1-2 and middle places 1-4 hold pair entries 0, 1 and 2; they leave hc for rest.
    void manyPairsRemove() {
        std::memcpy(rm, cF, 2);
        std::memcpy(rm + 2, cM, 4);
        restWithout(rm, 6);
    }

    // ---- four family ---------------------------------------------------------------------------------

    bool tripleFrontMiddlesFour(unsigned tests) {
        found = false;
        trackFound = true;
        for (int k = 0; k < capped(R.cbThreeCount, kThreeCap); ++k) {
            startWith(cF, R.cbThree + k * 3, 3);
            sixCardFill(tests);
            judge();
        }
        trackFound = false;
        return found;
    }

    void tripleMiddlesFour() {
        for (int k = 0; k < capped(R.cbThreeCount, kThreeCap); ++k) {
            startWith(cM, R.cbThree + k * 3, 3);
            // Nine cards less the triple leave six: three in front, two in the middle and the last
            // to complete the back.
            std::memcpy(cF, rest, 3);
            cM[3] = rest[3];
            cM[4] = rest[4];
            cB[4] = rest[5];
            judge();
        }
    }

    void fourFamily() {
        for (int i = 0; i < capped(A.cbFourCount, kFourCap); ++i) {
            refill();
            setBackCore(A.cbFour + i * 4, 4);
            remove(hc, hcCount, backCore, 4);
            R = L.GetType(hc, hcCount);
            if (R.bFour) {
                for (int j = 0; j < capped(R.cbFourCount, kFourCap); ++j) {
                    startWith(cM, R.cbFour + j * 4, 4);
                    fiveCardFill(kFour | kFull | kFlush | kStraight | kThree | kTwoPair | kOnePair);
                    judge();
                }
            } else if (R.bFullHouse) {
                if (tripleFrontMiddlesFour(kFull | kFlush | kStraight | kThree)) continue;
                for (int j = 0; j < capped(R.cbFullHouseCount, kFiveCap); ++j)
                    fiveMiddleFourFill(R.cbFullHouse + j * 5);
            } else if (R.bFlush) {
                // The list stops at patterns still possible: a remainder without a full house has
                // no second triple, so neither a full house nor a triple can follow the one in
                // front.
                if (R.bThree && tripleFrontMiddlesFour(kFlush | kStraight)) continue;
                for (int j = 0; j < capped(R.cbFlushCount, kFiveCap); ++j)
                    fiveMiddleFourFill(R.cbFlush + j * 5);
                if (R.bStraight) {
                    for (int j = 0; j < capped(R.cbStraightCount, kFiveCap); ++j)
                        fiveMiddleFourFill(R.cbStraight + j * 5);
                }
                if (R.bThree) tripleMiddlesFour();
            } else if (R.bStraight) {
                if (R.bThree && tripleFrontMiddlesFour(kStraight)) continue;
                for (int j = 0; j < capped(R.cbStraightCount, kFiveCap); ++j)
                    fiveMiddleFourFill(R.cbStraight + j * 5);
                if (R.bThree) tripleMiddlesFour();
            } else if (R.bThree) {
                tripleMiddlesFour();
            } else if (R.bTwoPair) {
                if (R.cbOnePairCount > 2) {
                    startCandidate();
                    pick(cF, hc, R.cbOnePair, 2);
                    pick(cM, hc, R.cbOnePair + 2, 4);
                    manyPairsRemove();
                    // Nine cards less three pairs leave three, one to complete each dun.
                    cF[2] = rest[0];
                    cM[4] = rest[1];
                    cB[4] = rest[2];
                    judge();
                } else {
                    for (int j = 0; j < capped(R.cbTwoPairCount, kTwoPairCap); ++j) {
                        startWith(cM, R.cbTwoPair + j * 4, 4);
                        fiveCardFill(kTwoPair | kOnePair);
                        judge();
                    }
                }
            } else if (R.bOnePair) {
                for (int j = 0; j < capped(R.cbOnePairCount, kOnePairCap); ++j) {
                    startWith(cM, R.cbOnePair + j * 2, 2);
                    std::memcpy(cF, rest, 3);
                    std::memcpy(cM + 2, rest + 3, 3);
                    cB[4] = rest[6];
                    judge();
                }
            } else {
                startCandidate();
                cM[0] = hc[0];
                std::memcpy(cF, hc + 1, 3);
                std::memcpy(cM + 1, hc + 4, 4);
                cB[4] = hc[8];
                judge();
            }
        }
    }

    // ---- later families: middle builders over one back candidate -------------------------------------

    void markAll() {
        std::fill(setF, setF + 3, true);
        std::fill(setM, setM + 5, true);
        std::fill(setB, setB + 5, true);
    }

    void putMiddle(const u8* cards, int n, int from = 0) {
        for (int i = 0; i < n; ++i)
            put(cM, setM, from + i, cards[i]);
    }

    void buildFiveMiddles(const u8* list, u8 count) {
        for (int j = 0; j < capped(count, kFiveCap); ++j) {
            startCandidate();
            u8 m[5];
            pick(m, hc, list + j * 5, 5);
            putMiddle(m, 5);
            restWithout(m, 5);
            fillFree(rest, restCount);
            judge();
        }
    }

    // Takes n cards at the positions given out of rest.
    void takeFromRest(const u8* positions, int n, u8* out) {
        // X describes rest as it was, so after this call its positions no longer fit.
        pick(out, rest, positions, n);
        remove(rest, restCount, out, n);
    }

    void buildTripleMiddles() {
        // A back core of three leaves back places 4 and 5 free, a core of five leaves none; this
        // decides where a second leftover pair goes.
        const bool backHasFree = backCoreCount < 5;
        for (int j = 0; j < capped(R.cbThreeCount, kThreeCap); ++j) {
            startCandidate();
            u8 t[3];
            pick(t, hc, R.cbThree + j * 3, 3);
            putMiddle(t, 3);
            restWithout(t, 3);
            X = L.GetType(rest, restCount);
            if (X.bThree) {
                u8 f[3];
                takeFromRest(X.cbThree, 3, f);
                for (int i = 0; i < 3; ++i)
                    put(cF, setF, i, f[i]);
            } else if (X.bTwoPair) {
                u8 e[4];
                takeFromRest(X.cbTwoPair, 4, e);
                put(cF, setF, 0, e[0]);
                put(cF, setF, 1, e[1]);
                // With 8 8 8 as the core and K K 5 5 left over, K K goes in front and 5 5 makes
                // the back a full house. With a full back the second pair joins the middle triple
                // instead.
                if (backHasFree) {
                    put(cB, setB, 3, e[2]);
                    put(cB, setB, 4, e[3]);
                } else {
                    put(cM, setM, 3, e[2]);
                    put(cM, setM, 4, e[3]);
                }
            } else if (X.bOnePair) {
                u8 p[2];
                takeFromRest(X.cbOnePair, 2, p);
                put(cF, setF, 0, p[0]);
                put(cF, setF, 1, p[1]);
            }
            fillFree(rest, restCount);
            judge();
        }
    }

    void buildTwoPairMiddles() {
        // Three or more pairs give one candidate: the first pair in front, the second and third in
        // the middle.
        if (R.cbOnePairCount > 2) {
            startCandidate();
            u8 p[6];
            pick(p, hc, R.cbOnePair, 6);
            put(cF, setF, 0, p[0]);
            put(cF, setF, 1, p[1]);
            putMiddle(p + 2, 4);
            restWithout(p, 6);
            fillFree(rest, restCount);
            judge();
            return;
        }
        for (int j = 0; j < capped(R.cbTwoPairCount, kTwoPairCap); ++j) {
            startCandidate();
            u8 m[4];
            pick(m, hc, R.cbTwoPair + j * 4, 4);
            putMiddle(m, 4);
            restWithout(m, 4);
            X = L.GetType(rest, restCount);
            if (X.bTwoPair) {
                u8 e[4];
                takeFromRest(X.cbTwoPair, 4, e);
                for (int i = 0; i < 3; ++i)
                    put(cF, setF, i, e[i]);
                put(cM, setM, 4, e[3]);
            } else if (X.bOnePair) {
                u8 p[2];
                takeFromRest(X.cbOnePair, 2, p);
                put(cF, setF, 0, p[0]);
                put(cF, setF, 1, p[1]);
            }
            fillFree(rest, restCount);
            judge();
        }
    }

    void buildPairMiddles() {
        for (int j = 0; j < capped(R.cbOnePairCount, kOnePairCap); ++j) {
            startCandidate();
            u8 m[2];
            pick(m, hc, R.cbOnePair + j * 2, 2);
            putMiddle(m, 2);
            restWithout(m, 2);
            X = L.GetType(rest, restCount);
            if (X.bOnePair) {
                u8 p[2];
                takeFromRest(X.cbOnePair, 2, p);
                put(cF, setF, 0, p[0]);
                put(cF, setF, 1, p[1]);
            }
            fillFree(rest, restCount);
            judge();
        }
    }

    void buildHighCards() {
        startCandidate();
        const u8* c = hc;
        put(cM, setM, 0, c[0]);
        for (int i = 0; i < 3; ++i)
            put(cF, setF, i, c[1 + i]);
        for (int i = 0; i < 4; ++i)
            put(cM, setM, 1 + i, c[4 + i]);
        // The first eight cards went to front and middle. With a pair as the core eleven cards
        // were left, so three more fill back places 3 to 5; with a core of five k already equals
        // hcCount.
        int k = 8;
        for (int i = 0; i < 5 && k < hcCount; ++i)
            if (!setB[i]) put(cB, setB, i, c[k++]);
        judge();
    }

    void runBuilder(Builder b) {
        // A builder whose pattern is absent from R does nothing. buildHighCards has no condition,
        // so each back gets at least one candidate.
        switch (b) {
        case bFullHouse:
            if (R.bFullHouse) buildFiveMiddles(R.cbFullHouse, R.cbFullHouseCount);
            break;
        case bFlushMid:
            if (R.bFlush) buildFiveMiddles(R.cbFlush, R.cbFlushCount);
            break;
        case bStraightMid:
            if (R.bStraight) buildFiveMiddles(R.cbStraight, R.cbStraightCount);
            break;
        case bTripleMid:
            if (R.bThree) buildTripleMiddles();
            break;
        case bTwoPairMid:
            if (R.bTwoPair) buildTwoPairMiddles();
            break;
        case bPairMid:
            if (R.bOnePair) buildPairMiddles();
            break;
        case bHighCards:
            buildHighCards();
            break;
        }
    }

    // One back family: each entry of the list becomes the back's core, then the builders run in order.
    void backFamily(const u8* list, int width, int entries, const Builder* builders, int builderCount) {
        for (int i = 0; i < entries; ++i) {
            refill();
            setBackCore(list + i * width, width);
            remove(hc, hcCount, backCore, width);
            R = L.GetType(hc, hcCount);
            for (int b = 0; b < builderCount; ++b)
                runBuilder(builders[b]);
        }
        // Without the reset a later startCandidate would still lay the last core in the back.
        backCoreCount = 0;
    }

    void fullHouseBacks() {
        static constexpr Builder kB[] = {bFullHouse,  bFlushMid, bStraightMid, bTripleMid,
                                         bTwoPairMid, bPairMid,  bHighCards};
        backFamily(A.cbFullHouse, 5, capped(A.cbFullHouseCount, kFiveCap), kB, 7);
    }
    void flushBacks() {
        // The list starts at the back's own class, as a stronger middle would fail inOrder; the
        // same holds for the lists below.
        static constexpr Builder kB[] = {bFlushMid,   bStraightMid, bTripleMid,
                                         bTwoPairMid, bPairMid,     bHighCards};
        backFamily(A.cbFlush, 5, capped(A.cbFlushCount, kFiveCap), kB, 6);
    }
    void straightBacks() {
        static constexpr Builder kB[] = {bStraightMid, bTripleMid, bTwoPairMid, bPairMid, bHighCards};
        backFamily(A.cbStraight, 5, capped(A.cbStraightCount, kFiveCap), kB, 5);
    }
    void tripleBacks() {
        static constexpr Builder kB[] = {bTripleMid, bTwoPairMid, bPairMid, bHighCards};
        backFamily(A.cbThree, 3, capped(A.cbThreeCount, kThreeCap), kB, 4);
    }
    void twoPairBacks() {
        static constexpr Builder kB[] = {bTwoPairMid, bPairMid, bHighCards};
        backFamily(A.cbTwoPair, 4, capped(A.cbTwoPairCount, kTwoPairCap), kB, 3);
    }
    void pairBacks() {
        static constexpr Builder kB[] = {bPairMid, bHighCards};
        backFamily(A.cbOnePair, 2, capped(A.cbOnePairCount, kOnePairCap), kB, 2);
    }

    // Steps 1 to 6 of the lower back families; each family starts at its own step.
    void lowerBackFamilies(int fromStep) {
        // Steps add up from the starting one: fullHouseFamily enters at 1 and runs all that the
        // hand supports, flushFamily at 2 after its own flush backs, straightFamily at 3.
        if (fromStep <= 1 && A.bFlush) flushBacks();
        if (fromStep <= 2 && A.bStraight) straightBacks();
        if (fromStep <= 3 && A.bThree) tripleBacks();
        if (fromStep <= 4 && A.bTwoPair) {
            // Up to three pairs are searched; four or five get the single fixed arrangement,
            // judged like any other candidate.
            if (A.cbOnePairCount <= 3)
                twoPairBacks();
            else if (A.cbOnePairCount <= 5 && buildManyPairs())
                judge();
        }
        if (fromStep <= 5 && A.bOnePair) pairBacks();
    }

    // The fixed arrangement of a hand with four or five values held twice.
    bool buildManyPairs() {
        // Leaves the arrangement in the candidate duns; the caller judges it or sets it as the
        // best.
        const int pairCount = A.cbOnePairCount;
        if (pairCount != 4 && pairCount != 5) return false;
        u8 P[5][2];
        for (int k = 0; k < pairCount; ++k)
            pick(P[k], H, A.cbOnePair + k * 2, 2);
        refill();
        for (int k = 0; k < pairCount; ++k)
            remove(hc, hcCount, P[k], 2);
        const u8* s = hc;
        auto two = [](u8* dst, const u8* p) { dst[0] = p[0], dst[1] = p[1]; };
        backCoreCount = 0;
        startCandidate();
        // With pairs Q 10 8 6 and singles A K 7 4 3 the back is Q Q 6 6 3, the middle 10 10 8 8 4
        // and the front A K 7. Both strong singles make the front without spending a pair.
        if (pairCount == 4 && L.GetCardLogicValue(s[0]) == 14 && L.GetCardLogicValue(s[1]) == 13) {
            two(cB, P[0]), two(cB + 2, P[3]), cB[4] = s[4];
            two(cM, P[1]), two(cM + 2, P[2]), cM[4] = s[3];
            cF[0] = s[0], cF[1] = s[1], cF[2] = s[2];
        } else if (pairCount == 4) {
            // With K 9 7 4 3 as singles to the same pairs, the back is 8 8 6 6 3, the middle Q Q 9
            // 7 4 and the front 10 10 K.
            two(cB, P[2]), two(cB + 2, P[3]), cB[4] = s[4];
            two(cM, P[0]), cM[2] = s[1], cM[3] = s[2], cM[4] = s[3];
            two(cF, P[1]), cF[2] = s[0];
        } else {
            // Pairs K J 9 7 5 with A 8 3 give J J 5 5 3 behind, 9 9 7 7 8 in the middle and K K A
            // in front.
            two(cB, P[1]), two(cB + 2, P[4]), cB[4] = s[2];
            two(cM, P[2]), two(cM + 2, P[3]), cM[4] = s[1];
            two(cF, P[0]), cF[2] = s[0];
        }
        markAll();
        return true;
    }

    // The triple of the hand in front, tried before any back of the family.
    void frontTripleCandidate(int k) {
        refill();
        // The triple waits in rm until tripleFrontFiveBacks or fullHouseFamily lays it in front,
        // so nothing in between may overwrite rm. R then describes the ten other cards.
        pick(rm, H, A.cbThree + k * 3, 3);
        remove(hc, hcCount, rm, 3);
        R = L.GetType(hc, hcCount);
    }

    // Back = a five-card entry of the remainder, middle = the five cards left, front = the hand's triple.
    void tripleFrontFiveBacks(const u8* list, u8 count) {
        for (int j = 0; j < capped(count, kFiveCap); ++j) {
            // No core: the back is filled from the entry, and the five cards left of ten become
            // the middle.
            backCoreCount = 0;
            startCandidate();
            std::memcpy(cF, rm, 3);
            pick(cB, hc, list + j * 5, 5);
            restWithout(cB, 5);
            std::memcpy(cM, rest, 5);
            markAll();
            judge();
        }
    }

    void fullHouseFamily() {
        found = false;
        trackFound = true;
        for (int k = 0; k < capped(A.cbThreeCount, kThreeCap); ++k) {
            frontTripleCandidate(k);
            if (R.bFullHouse) tripleFrontFiveBacks(R.cbFullHouse, R.cbFullHouseCount);
            if (R.bFlush) tripleFrontFiveBacks(R.cbFlush, R.cbFlushCount);
            if (R.bStraight) tripleFrontFiveBacks(R.cbStraight, R.cbStraightCount);
            if (R.bThree) {
                for (int j = 0; j < capped(R.cbThreeCount, kThreeCap); ++j) {
                    u8 backTriple[3];
                    pick(backTriple, hc, R.cbThree + j * 3, 3);
                    // Ten cards less the back triple leave seven. rest2 keeps them for the whole
                    // inner loop, as each round uses up its copy in rest.
                    std::memcpy(rest2, hc, SSS_MAX_COUNT);
                    rest2Count = hcCount;
                    remove(rest2, rest2Count, backTriple, 3);
                    X = L.GetType(rest2, rest2Count);
                    if (!X.bThree) continue;
                    const tagAnalyseType seven = X;
                    for (int m = 0; m < capped(seven.cbThreeCount, kThreeCap); ++m) {
                        backCoreCount = 0;
                        startCandidate();
                        std::memcpy(cF, rm, 3);
                        std::memcpy(cB, backTriple, 3);
                        pick(cM, rest2, seven.cbThree + m * 3, 3);
                        std::memcpy(rest, rest2, SSS_MAX_COUNT);
                        restCount = rest2Count;
                        remove(rest, restCount, cM, 3);
                        cM[3] = rest[0];
                        cM[4] = rest[1];
                        cB[3] = rest[2];
                        cB[4] = rest[3];
                        markAll();
                        judge();
                    }
                }
            }
        }
        trackFound = false;
        // One recorded arrangement with a triple in front ends the family, and the backs below are
        // not searched.
        if (found) return;
        fullHouseBacks();
        lowerBackFamilies(1);
    }

    void flushFamily() {
        found = false;
        trackFound = true;
        for (int k = 0; k < capped(A.cbThreeCount, kThreeCap); ++k) {
            frontTripleCandidate(k);
            if (R.bFlush) tripleFrontFiveBacks(R.cbFlush, R.cbFlushCount);
            if (R.bStraight) tripleFrontFiveBacks(R.cbStraight, R.cbStraightCount);
        }
        trackFound = false;
        if (found) return;
        flushBacks();
        lowerBackFamilies(2);
    }

    void straightFamily() {
        found = false;
        trackFound = true;
        for (int k = 0; k < capped(A.cbThreeCount, kThreeCap); ++k) {
            frontTripleCandidate(k);
            if (R.bStraight) tripleFrontFiveBacks(R.cbStraight, R.cbStraightCount);
        }
        trackFound = false;
        if (found) return;
        straightBacks();
        lowerBackFamilies(3);
    }

    // No straight, flush, full house or four: the duns are filled by rule, without a search.
    void directArrangement() {
        refill();
        // Triple 7 with A K Q J 9 8 6 4 3 2 gives 7 7 7 3 2 behind, A 9 8 6 4 in the middle and K
        // Q J in front. No other value repeats, as a pair would have made a full house.
        if (A.bThree) {
            u8 t[3];
            pick(t, H, A.cbThree, 3);
            remove(hc, hcCount, t, 3);
            const u8* c = hc;
            const u8 back[5] = {t[0], t[1], t[2], c[8], c[9]};
            const u8 mid[5] = {c[0], c[4], c[5], c[6], c[7]};
            const u8 front[3] = {c[1], c[2], c[3]};
            setBest(front, mid, back);
            return;
        }
        // At most one pair means at least twelve different values, and those always contain five
        // in a row; such a hand belongs to the straight family or a stronger one.
        if (!A.bTwoPair) return;
        const int pairCount = A.cbOnePairCount;
        if (pairCount == 4) {
            // Four pairs must still pass inOrder; five pairs are taken as they are.
            if (buildManyPairs()) judge();
            return;
        }
        if (pairCount == 5) {
            if (buildManyPairs()) setBest(cF, cM, cB);
            return;
        }
        if (pairCount != 2 && pairCount != 3) return;
        u8 P[3][2];
        for (int k = 0; k < pairCount; ++k) {
            pick(P[k], H, A.cbOnePair + k * 2, 2);
            remove(hc, hcCount, P[k], 2);
        }
        const u8* c = hc;
        if (pairCount == 2) {
            // Pairs K and 6 with A Q J 9 8 7 4 3 2 give K K 4 3 2 behind, 6 6 9 8 7 in the middle
            // and A Q J in front.
            const u8 back[5] = {P[0][0], P[0][1], c[6], c[7], c[8]};
            const u8 mid[5] = {P[1][0], P[1][1], c[3], c[4], c[5]};
            const u8 front[3] = {c[0], c[1], c[2]};
            setBest(front, mid, back);
        } else {
            const u8 back[5] = {P[0][0], P[0][1], c[4], c[5], c[6]};
            const u8 mid[5] = {P[1][0], P[1][1], c[1], c[2], c[3]};
            const u8 front[3] = {P[2][0], P[2][1], c[0]};
            setBest(front, mid, back);
        }
    }

    void setBest(const u8* f, const u8* m, const u8* b) {
        // Skips the order test and leaves shapes and first untouched, which is enough because
        // nothing is compared after it.
        std::memcpy(bF, f, 3);
        std::memcpy(bM, m, 5);
        std::memcpy(bB, b, 5);
    }
};

} // namespace

// Splits the thirteen cards into duns. analysis must have been made from these cards in this
// order, because its entries are positions in them. With another count or an invalid card the
// three output arrays stay untouched.
void ShisanShuiGameLogic::TheBestCard(tagAnalyseType analysis, const std::uint8_t cards[], std::uint8_t count,
                                      std::uint8_t front[3], std::uint8_t middle[5],
                                      std::uint8_t back[5]) const {
    if (count != SSS_MAX_COUNT) return;
    for (int i = 0; i < SSS_MAX_COUNT; ++i) {
        if (!IsValidCard(cards[i])) return;
    }
    Search search(*this, analysis, cards);
    search.run();
    search.handOut(front, middle, back);
}

std::uint8_t ShisanShuiGameLogic::ThreeDunAllShuiShu(const std::uint8_t front[3],
                                                     const std::uint8_t middle[5],
                                                     const std::uint8_t back[5]) const {
    // The duns may come in any card order, since shapeOf sorts a copy; whether they are in order
    // of strength is not checked.
    return waterOf(shapeOf(*this, front, 3), shapeOf(*this, middle, 5), shapeOf(*this, back, 5));
}

bool ShisanShuiGameLogic::IsBiggerThanFront(std::uint8_t front1[3], std::uint8_t middle1[5],
                                            std::uint8_t back1[5], std::uint8_t front2[3],
                                            std::uint8_t middle2[5], std::uint8_t back2[5]) const {
    // True when the second arrangement is better. The arrays are not const because middles or
    // backs that both hold a triple may come out re-sorted.
    DunShapes a1, a2;
    a1.of(*this, front1, middle1, back1);
    a2.of(*this, front2, middle2, back2);
    return biggerThanFront(*this, front1, middle1, back1, a1, front2, middle2, back2, a2);
}

} // namespace shisanshui
