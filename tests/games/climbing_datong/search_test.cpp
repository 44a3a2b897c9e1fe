// The DaTong hint search, its part searches and the smart fetch of a swiped selection, on worked hands.
#include "tests/games/climbing_datong/cards.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace datongtest;
using Strings = std::vector<std::string>;

namespace {

// Runs one search and returns the hints as values, in the order found and with repeats kept. The
// hand goes in as written, not sorted first, so the search has to cope with any order. A turnType
// of 0 makes it classify the turn itself.
Strings Hints(const std::string& hand, const std::string& turn, unsigned char turnType = 0) {
    L logic;
    const Cards h = Parse(hand), t = Parse(turn);
    tagSearchOutCardDaTong out;
    const unsigned char n = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), turnType, out);
    EXPECT_EQ(n, out.cbSearchCount) << hand;
    return ResultValues(out, n);
}

// When leading, a hand that is itself a play comes first, then hints by kind, with bombs and four
// kings at the end. When following, weaker groups are broken up but bombs are not: against a 9, J
// comes from a pair and Q from a triple, while the kings appear only as K K K K. In the triple
// pair case 6 6 6 5 5 uses whole groups, 6 6 6 3 3 splits a triple for its pair, 4 4 4 5 5 splits
// the four fours, and 4 4 4 3 3 does both.
TEST(DaTongSearchOut, WorkedHands) {
    const struct {
        const char* name;
        const char* hand;
        const char* turn;
        Strings hints;
    } cases[] = {
        {"lead with a pair: the whole hand, no singles, the pair", "5 5", "", {"5 5", "5 5"}},
        {"lead lists every kind in order",
         "3 3 3 4 4 5 6 7",
         "",
         {"5", "6", "7", "4 4", "3 3 3", "7 6 5 4 3", "4 4 3 3", "3 3 3 4 4"}},
        {"lead with bombs and four kings last",
         "9 9 9 9 SJ SJ BJ BJ",
         "",
         {"SJ SJ", "BJ BJ", "9 9 9 9", "BJ BJ SJ SJ"}},
        {"a single from singles, pairs and triples, never from a bomb",
         "T J J Q Q Q K K K K",
         "9",
         {"T", "J", "Q", "K K K K"}},
        {"four kings answer a single", "3 4 SJ SJ BJ BJ", "9", {"SJ", "BJ", "BJ BJ SJ SJ"}},
        {"a pair link of two pairs gets links of two pairs",
         "5 5 6 6 7 7",
         "3 3 4 4",
         {"6 6 5 5", "7 7 6 6"}},
        {"a single link above the turn's top",
         "4 5 6 7 8 9 T",
         "3 4 5 6 7",
         {"8 7 6 5 4", "9 8 7 6 5", "T 9 8 7 6"}},
        {"a triple link needs the same steps",
         "5 5 5 6 6 6 7 7 7",
         "3 3 3 4 4 4",
         {"6 6 6 5 5 5", "7 7 7 6 6 6"}},
        {"a triple pair: exact groups first, then split pairs, split triples, both",
         "3 3 3 4 4 4 4 5 5 6 6 6",
         "3 3 3 2 2",
         {"6 6 6 5 5", "6 6 6 3 3", "6 6 6 4 4", "4 4 4 5 5", "4 4 4 3 3", "4 4 4 6 6", "4 4 4 4"}},
        {"a ten-card triple pair",
         "3 3 3 4 4 4 5 5 5 8 8 9 9 T T",
         "3 3 3 4 4 4 7 7 8 8",
         {"5 5 5 4 4 4 9 9 8 8"}},
        {"a bomb: more cards, or as many and higher",
         "3 3 3 3 3 9 9 9 9 7 7 7 7",
         "8 8 8 8",
         {"9 9 9 9", "3 3 3 3 3"}},
        {"a bomb against a hand of three", "SJ BJ BJ", "8 8 8 8", {}},
        {"nothing answers four kings", "2 2 2 2 2 2 2 2", "SJ SJ BJ BJ", {}},
        {"no triple pair can answer one of twos", "3 3 3 4 4 A A A", "2 2 2 5 5", {}},
        {"an invalid turn is a lead", "7 7", "3 5", {"7 7", "7 7"}},
    };
    // Whole lists are compared, so a changed order or a lost repeat fails just as a wrong card
    // does; the two equal hints for 5 5 are expected.
    for (const auto& c : cases)
        EXPECT_EQ(Hints(c.hand, c.turn), c.hints) << c.name;

    // A given turn type is taken as it stands.
    EXPECT_EQ(Hints("T J", "9", L::CT_SINGLE), (Strings{"T", "J"}));
}

// A bad count returns 0 before anything is written to out, so after such a call a caller may rely
// on the return value but not on cbSearchCount.
TEST(DaTongSearchOut, EmptyHandsAndBadCounts) {
    L logic;
    tagSearchOutCardDaTong out;
    // The fill value makes a write visible: cbSearchCount must still read 0x5A after the refused
    // calls.
    std::memset(&out, 0x5A, sizeof(out));
    const Cards hand = Parse("5 5"), turn = Parse("3");
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 0, turn.data(), 1, 0, out), 0);
    EXPECT_EQ(out.cbSearchCount, 0x5A); // untouched
    const Cards big(28, 0x05);
    EXPECT_EQ(logic.SearchOutCard(big.data(), 28, turn.data(), 1, 0, out), 0);
    // Here the hand is fine and the turn is too long, which is refused in the same way.
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 2, big.data(), 28, 0, out), 0);
    EXPECT_EQ(out.cbSearchCount, 0x5A);

    // Empty slots left by played cards and bytes outside the deck are no cards.
    const Cards holes{0x00, 0x05, 0x00, 0x15, 0x5F};
    // Two fives are the only cards in the list, and they give one hint, not two: a single is
    // offered once per value. 0x5F shares its low bits with the big joker, but its colour rules it
    // out.
    EXPECT_EQ(logic.SearchOutCard(holes.data(), N(holes), turn.data(), 1, 0, out), 1);
    EXPECT_EQ(Values(Results(out, 1)[0]), "5");
}

// In SearchSameCard the value decides which groups may be used. With 0 only groups of exactly the
// wanted size count, so size 1 finds just the 3. With 4, pairs and triples above it are split as
// well, giving 5 and 7. The four nines appear only for size 4.
TEST(DaTongSearchParts, SameAndBomb) {
    L logic;
    tagSearchOutCardDaTong out;
    const Cards same = Parse("3 5 5 7 7 7 9 9 9 9");
    const struct {
        unsigned char value, size;
        Strings results;
    } sameCases[] = {
        {0, 1, {"3"}},       {0, 2, {"5 5"}},    {0, 3, {"7 7 7"}},
        {0, 4, {"9 9 9 9"}}, {4, 1, {"5", "7"}}, {4, 2, {"5 5", "7 7"}},
        {6, 4, {"9 9 9 9"}}, {9, 4, {}},         {0, 9, {}},
    };
    for (const auto& c : sameCases) {
        const unsigned char n = logic.SearchSameCard(same.data(), N(same), c.value, c.size, out);
        // This search stores its count in out as well as returning it, and the two must agree.
        EXPECT_EQ(n, out.cbSearchCount);
        EXPECT_EQ(ResultValues(out, n), c.results) << int(c.value) << " size " << int(c.size);
    }

    // Bombs are listed by card count first and by value second, so the five fives follow the four
    // sixes.
    const Cards bombs = Parse("4 4 4 4 6 6 6 6 5 5 5 5 5 K K K K K K");
    const struct {
        unsigned char value, count;
        Strings results;
    } bombCases[] = {
        {0, 0, {"4 4 4 4", "6 6 6 6", "5 5 5 5 5", "K K K K K K"}},
        {4, 4, {"6 6 6 6", "5 5 5 5 5", "K K K K K K"}},
        {5, 5, {"K K K K K K"}},
        {13, 6, {}},
    };
    // Value and count describe the bomb to beat, and 0, 0 accepts them all. Against five fives (5,
    // 5) the fours and sixes are too short and the fives are not higher, which leaves the six
    // kings.
    for (const auto& c : bombCases) {
        const unsigned char n = logic.SearchBombCard(bombs.data(), N(bombs), c.value, 8, c.count, out);
        EXPECT_EQ(ResultValues(out, n), c.results) << int(c.value) << " count " << int(c.count);
    }
}

// With steps 0 each start gives its links from short to long before the next start is tried: 4 4 3
// 3, then 5 5 4 4 3 3, then 5 5 4 4. A given steps fixes the length. The top must be exceeded by
// the link's highest value, not its lowest, so 8 7 6 5 4 answers a top of 7. Twos never join a
// link, one step is none, and four cards per step are not supported.
TEST(DaTongSearchParts, Links) {
    L logic;
    const struct {
        const char* hand;
        unsigned char top, perStep, steps;
        Strings results;
    } cases[] = {
        {"3 3 4 4 5 5", 0, 2, 0, {"4 4 3 3", "5 5 4 4 3 3", "5 5 4 4"}},
        {"3 3 3 4 4 4 5 5 5 5", 0, 3, 0, {"4 4 4 3 3 3", "5 5 5 4 4 4 3 3 3", "5 5 5 4 4 4"}},
        {"3 4 5 6 7 8", 0, 1, 5, {"7 6 5 4 3", "8 7 6 5 4"}},
        {"3 4 5 6 7 8", 0, 1, 6, {}},
        {"4 5 6 7 8 9 T", 7, 1, 5, {"8 7 6 5 4", "9 8 7 6 5", "T 9 8 7 6"}},
        {"Q Q K K A A 2 2", 6, 2, 2, {"K K Q Q", "A A K K"}},
        {"5 5 6 6", 5, 2, 1, {}},
        {"5 5 6 6", 0, 4, 2, {}},
    };
    for (const auto& c : cases) {
        const Cards hand = Parse(c.hand);
        tagSearchOutCardDaTong out;
        // A mark to show that SearchLinkCard leaves this field alone; its result count is the
        // return value only, and a caller that wants it in out must store it.
        out.cbSearchCount = 77;
        const unsigned char n = logic.SearchLinkCard(hand.data(), N(hand), c.top, c.perStep, c.steps, out);
        EXPECT_EQ(ResultValues(out, n), c.results) << c.hand;
        EXPECT_EQ(out.cbSearchCount, 77) << "the caller keeps the count";
    }
}

// Split tells which part is taken out of a larger group. The hand has three 3s, four 4s, two 5s
// and three 6s, so the four split searches find 2, 4, 1 and 2 plays. Together these are the nine
// that SearchTriplePair lists in one go, ordered by triple and then by pair.
TEST(DaTongSearchParts, TriplePairs) {
    L logic;
    using Search = unsigned char (L::*)(const unsigned char*, unsigned char, unsigned char,
                                        tagSearchOutCardDaTong&) const;
    const Cards hand = Parse("3 3 3 4 4 4 4 5 5 6 6 6");
    const Cards sevens = Parse("9 9 9 9 9 9 9 5 5");
    const struct {
        const char* name;
        Search search;
        // A reference, so the cases share the two hands above, which have to outlive the table.
        const Cards& hand;
        unsigned char value;
        Strings results;
    } cases[] = {
        {"any",
         &L::SearchTriplePair,
         hand,
         0,
         {"3 3 3 4 4", "3 3 3 5 5", "3 3 3 6 6", "4 4 4 3 3", "4 4 4 5 5", "4 4 4 6 6", "6 6 6 3 3",
          "6 6 6 4 4", "6 6 6 5 5"}},
        {"any above 3",
         &L::SearchTriplePair,
         hand,
         3,
         {"4 4 4 3 3", "4 4 4 5 5", "4 4 4 6 6", "6 6 6 3 3", "6 6 6 4 4", "6 6 6 5 5"}},
        {"none split", &L::SearchTriplePair_SplitNone, hand, 0, {"3 3 3 5 5", "6 6 6 5 5"}},
        {"none split above 3", &L::SearchTriplePair_SplitNone, hand, 3, {"6 6 6 5 5"}},
        {"pair split",
         &L::SearchTriplePair_SplitPair,
         hand,
         0,
         {"3 3 3 4 4", "3 3 3 6 6", "6 6 6 3 3", "6 6 6 4 4"}},
        {"triple split", &L::SearchTriplePair_SplitTriple, hand, 0, {"4 4 4 5 5"}},
        {"both split", &L::SearchTriplePair_SplitBoth, hand, 0, {"4 4 4 3 3", "4 4 4 6 6"}},
        {"nothing beats twos", &L::SearchTriplePair, hand, 15, {}},
        // Only the exact-count searches take a triple out of seven equal cards.
        {"any needs a group of 3 to 6", &L::SearchTriplePair, sevens, 0, {}},
        {"triple split takes a group of 7", &L::SearchTriplePair_SplitTriple, sevens, 0, {"9 9 9 5 5"}},
    };
    for (const auto& c : cases) {
        tagSearchOutCardDaTong out;
        // The search is called through a member pointer, which lets one table drive all five
        // functions of this signature.
        const unsigned char n = (logic.*c.search)(c.hand.data(), N(c.hand), c.value, out);
        EXPECT_EQ(n, out.cbSearchCount) << c.name;
        EXPECT_EQ(ResultValues(out, n), c.results) << c.name;
    }
    // The cards taken are the first of each value in hand order (higher colours first).
    tagSearchOutCardDaTong out;
    // An assertion that stops the test, because the next line reads the first result and there
    // must be one.
    ASSERT_EQ(logic.SearchTriplePair_SplitTriple(hand.data(), N(hand), 0, out), 1);
    // Parse hands out 4a first, so getting 4d 4c 4b means the cards were taken in descending order
    // and not as the hand was written. The fourth four, 4a, is left over.
    EXPECT_EQ(Text(Results(out, 1)[0]), "4d 4c 4b 5b 5a");
}

// Each result is a triple link followed by a pair link of as many steps, both high to low. Shorter
// lengths come first, and a triple link gets one pair link, the lowest that fits: 9 9 8 8 is used
// although T T 9 9 would do too. The pairs may come from triples, but not from values already in
// the triple link; 5 5 5 4 4 4 out of 3 to 6 leaves just 3 and 6, which are not consecutive.
TEST(DaTongSearchParts, TripleLinksWithPairLinks) {
    L logic;
    const struct {
        const char* name;
        const char* hand;
        unsigned char top, steps;
        Strings results;
    } cases[] = {
        {"leading, every length",
         "3 3 3 4 4 4 5 5 5 8 8 9 9 T T",
         0,
         0,
         {"4 4 4 3 3 3 9 9 8 8", "5 5 5 4 4 4 9 9 8 8", "5 5 5 4 4 4 3 3 3 T T 9 9 8 8"}},
        {"following two steps above 4", "3 3 3 4 4 4 5 5 5 8 8 9 9 T T", 4, 2, {"5 5 5 4 4 4 9 9 8 8"}},
        {"the pairs may split a triple",
         "3 3 3 4 4 4 5 5 5 6 6 6",
         0,
         0,
         {"4 4 4 3 3 3 6 6 5 5", "6 6 6 5 5 5 4 4 3 3"}},
        {"found again from every lower start",
         "5 5 5 6 6 6 8 8 9 9 3",
         0,
         0,
         {"6 6 6 5 5 5 9 9 8 8", "6 6 6 5 5 5 9 9 8 8", "6 6 6 5 5 5 9 9 8 8"}},
        {"nothing above the ace", "3 3 3 4 4 4 5 5 5 8 8 9 9 T T", 14, 2, {}},
        {"no group of three to six", "3 3 4 4 5 5 6 6 7 7", 0, 0, {}},
    };
    for (const auto& c : cases) {
        const Cards hand = Parse(c.hand);
        tagSearchOutCardDaTong out;
        const unsigned char n = logic.SearchTripleLinkWithPairLink(hand.data(), N(hand), c.top, c.steps, out);
        EXPECT_EQ(n, out.cbSearchCount) << c.name;
        // Repeats count here: the same ten cards come back three times in one case, so a caller
        // must not take the number of results for the number of different plays.
        EXPECT_EQ(ResultValues(out, n), c.results) << c.name;
    }
}

// Search4KingCard returns the number of cards found, 4 or 0, where the other searches return a
// number of results. Three jokers are not enough.
TEST(DaTongSearchParts, FourKings) {
    L logic;
    const struct {
        const char* hand;
        unsigned char found;
    } cases[] = {{"3 SJ BJ SJ BJ", 4}, {"SJ SJ BJ", 0}, {"3 3 SJ BJ", 0}, {"SJ SJ BJ BJ", 4}};
    for (const auto& c : cases) {
        const Cards hand = Parse(c.hand);
        tagSearchOutCardDaTong out;
        EXPECT_EQ(logic.Search4KingCard(hand.data(), N(hand), out), c.found) << c.hand;
        if (c.found == 4) {
            // The search count stays 0 even on success. The kings lie in the first row with their
            // card count set, and it is up to the caller to count that row as a result, as the 1
            // passed to Results does below.
            EXPECT_EQ(out.cbSearchCount, 0);
            EXPECT_EQ(out.cbCardCount[0], 4);
            EXPECT_EQ(Values(Results(out, 1)[0]), "BJ BJ SJ SJ");
        }
    }
}

// For a lead, a selection that is a play is kept whole. Otherwise the link with the most steps
// wins, even with fewer cards: five singles beat two triples. On equal steps more cards per step
// win, as with three triples over three pairs, and on equal links the lower one. A triple pair is
// tried when no link fits. Against a turn the fetch looks for the same kind, or for a bomb when
// the turn is a single.
TEST(DaTongSmartFetch, SelectionsAgainstTurns) {
    L logic;
    const struct {
        const char* name;
        const char* selection;
        const char* turn;
        const char* fetched;
    } cases[] = {
        {"a valid selection is taken whole", "3 3 4 4", "", "4 4 3 3"},
        {"a single link out of a spread", "3 4 5 6 7 9", "", "7 6 5 4 3"},
        {"the link with more steps wins", "3 3 3 4 4 4 5 6 7", "", "7 6 5 4 3"},
        {"triples win a tie of steps", "3 3 3 4 4 4 5 5 5 6", "", "5 5 5 4 4 4 3 3 3"},
        {"the longest pair link, lowest first", "3 3 4 4 6 6 7 7 9", "", "4 4 3 3"},
        {"a triple pair when no link fits", "9 9 9 K K 3", "", "9 9 9 K K"},
        {"too few cards", "3 4 6", "", ""},
        {"a triple pair needs a pair", "2 2 2 2 3", "", ""},
        {"a single link above the turn", "4 5 6 7 8 9", "3 4 5 6 7", "8 7 6 5 4"},
        {"a pair link of the turn's steps", "3 3 4 4 6 6 7 7 8 8", "5 5 6 6", "7 7 6 6"},
        {"a triple pair above the turn", "T T T 3 3 5", "9 9 9 4 4", "T T T 3 3"},
        {"a single is answered by a bomb", "5 5 5 5 6 7", "9", "5 5 5 5"},
        {"a higher bomb of as many cards", "7 7 7 7 7 9 9 9 9", "8 8 8 8", "9 9 9 9"},
        {"no bomb beats the turn's", "7 7 7 7 3 3 3 3", "8 8 8 8", ""},
        {"seven equal cards are not fetched", "9 9 9 9 9 9 9", "8 8 8 8 8", ""},
        {"a link of other steps is not fetched", "3 3 4 4 5 5 6 6", "8 8 9 9 T T", ""},
    };
    for (const auto& c : cases) {
        const Cards sel = Parse(c.selection), turn = Hand(c.turn);
        // The fetch takes the turn's type from its caller, so it is worked out here first.
        const unsigned char type = logic.GetCardType(turn.data(), N(turn));
        unsigned char out[L::MAX_COUNT];
        // No fetch can yield 99 cards from selections this small, so the start value shows up if
        // the call fails to set count.
        unsigned char count = 99;
        logic.SmartFetchCards(sel.data(), N(sel), turn.data(), N(turn), type, out, count);
        EXPECT_EQ(Values(Cards(out, out + count)), c.fetched) << c.name;
    }
}

// The link fetch reports steps while the bomb and triple pair fetches report cards, so a caller
// has to multiply by the cards per step before using the first one's count.
TEST(DaTongSmartFetch, PartFetches) {
    L logic;
    unsigned char out[L::MAX_COUNT];
    unsigned char count = 99;
    const Cards spread = Parse("3 3 4 4 5 5 6 6 8 8");
    // With top and steps 0 the longest link is taken: 3 to 6 makes four steps of two, so eight
    // cards are written. The eights are cut off by the missing seven.
    logic.SmartFetchLinkCards(spread.data(), N(spread), 0, 0, 2, out, count);
    EXPECT_EQ(count, 4); // steps, not cards
    EXPECT_EQ(Values(Cards(out, out + 8)), "6 6 5 5 4 4 3 3");
    // Exactly two steps with a top above 4: 4 4 3 3 is too low, so 5 5 4 4 is the first that fits.
    logic.SmartFetchLinkCards(spread.data(), N(spread), 4, 2, 2, out, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Values(Cards(out, out + 4)), "5 5 4 4");
    // Four cards per step make no link, and count must be set back to 0 and not keep the 2 from
    // before.
    logic.SmartFetchLinkCards(spread.data(), N(spread), 0, 0, 4, out, count);
    EXPECT_EQ(count, 0);

    const Cards bombs = Parse("4 4 4 4 4 4 4 6 6 6 6 6");
    // The seven fours are passed over, since a group of seven is not fetched as a bomb, and the
    // five sixes are taken.
    logic.SmartFetchBombCards(bombs.data(), N(bombs), 0, 0, out, count);
    EXPECT_EQ(Values(Cards(out, out + count)), "6 6 6 6 6");
    // Nothing beats five sixes here: the sixes are not higher than themselves, and the longer
    // group of fours is still left out.
    logic.SmartFetchBombCards(bombs.data(), N(bombs), 6, 5, out, count);
    EXPECT_EQ(count, 0);

    // The triple may come out of the seven fours, unlike in SearchTriplePair, which wants a group
    // of 3 to 6.
    logic.SmartFetchTriplePairCards(bombs.data(), N(bombs), 0, out, count);
    EXPECT_EQ(Values(Cards(out, out + count)), "4 4 4 6 6");
    // A triple of twos has value 15, the highest there is, so no triple pair lies above it and
    // count goes to 0.
    logic.SmartFetchTriplePairCards(bombs.data(), N(bombs), 15, out, count);
    EXPECT_EQ(count, 0);
}

} // namespace
