// Which play beats which, in each rule set, and that no two plays beat each other.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

using namespace sktest;

namespace {

// Checks whether CompareCard lets the player's play beat the one on the table. Fixed rows go
// through CheckCompares, which parses and sorts both plays and expects the stated answer under the
// row's rule set. A second approach draws random pairs with RandomPlay, drops pairs that
// FromOneDeck rejects, and compares each remaining pair in both directions, since no pair may win
// both ways. One random generator is handed through all those draws.
struct CompareCase {
    const char* rules;
    const char* first; // on the table
    const char* next;  // the player's
    // False covers a weaker play, an equal one and one of a type that cannot answer; it does not
    // say that the reverse comparison would win.
    bool beats;
};

void CheckCompares(const CompareCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const CompareCase& c = cases[i];
        const auto logic = RuleSet(c.rules);
        const Cards first = Sorted(Parse(c.first));
        const Cards next = Sorted(Parse(c.next));
        // The table's play comes first among the pointers and again among the counts. Swapping
        // just one of the two pairs would read a list with the other list's length.
        EXPECT_EQ(logic->CompareCard(first.data(), next.data(), N(first), N(next)), c.beats)
            << c.rules << ": " << c.next << " against " << c.first;
    }
}

// Plays of one type need the same number of cards and then go by value, where A is below 2, 2
// below SJ and SJ below BJ. A wild joker takes the value of its partners: BJ T is a pair of tens
// and beats 9 9. In 9 T J Q BJ the joker reaches the king at best, so it loses to T J Q K A. Bombs
// and king bombs cross types, which is why 3 3 3 3 beats a single link.
TEST(SKCompare, PlainPlays) {
    const CompareCase cases[] = {
        {"LiShui", "9", "T", true},
        {"LiShui", "T", "9", false},
        {"LiShui", "A", "2", true},
        {"LiShui", "2", "SJ", true},
        {"LiShui", "SJ", "BJ", true},
        {"LiShui", "9", "9", false},
        {"LiShui", "9 9", "BJ T", true},
        {"LiShui", "SJ SJ", "BJ SJ", true},
        {"LiShui", "A A", "SJ SJ", true},
        {"LiShui", "9 9", "T", false},
        {"LiShui", "9 9 9", "BJ T T", true},
        {"LiShui", "9 9 9", "9 9 9 9", true},
        {"LiShui", "9 9 9", "5 6 7 8 9", false},
        {"LiShui", "5 6 7 8 9", "6 7 8 9 T", true},
        {"LiShui", "5 6 7 8 9", "3 4 5 6 7 8", false},
        {"LiShui", "3 4 5 6 7 8", "4 5 6 7 8", false},
        {"LiShui", "5 6 7 8 9", "T J Q K BJ", true},
        {"LiShui", "T J Q K A", "9 T J Q BJ", false},
        {"LiShui", "3 3 4 4 5 5", "4 4 5 5 6 6", true},
        {"LiShui", "3 3 4 4 5 5", "4 5 6 7 8 9", false},
        {"LiShui", "5 6 7 8 9", "3 3 3 3", true},
        {"LiShui", "9", "BJ SJ SJ", true},
        {"LiShui", "3 3 4 4 5 5", "BJ BJ SJ SJ", true},
    };
    CheckCompares(cases, std::size(cases));
}

// Level decides first, so six threes beat five aces. Within a level kings are lowest, then bomb
// links, then bombs of equal cards: at level 7 four kings lose to five fives with five sixes, and
// that link loses to seven threes. Between links of one level the one with more cards wins, so 4 x
// 3 beats 5 x 2. Equal bombs compare by value, and BJ 9 9 9 does not beat four nines because the
// joker only makes it equal.
TEST(SKCompare, BombOrder) {
    const CompareCase cases[] = {
        {"LiShui", "BJ SJ SJ", "9 9 9 9 9 9", true},
        {"LiShui", "9 9 9 9 9 9", "BJ SJ SJ", false},
        {"LiShui", "5 5 5 5 5", "BJ SJ SJ", true},
        {"LiShui", "BJ SJ SJ", "5 5 5 5 5", false},
        {"LiShui", "BJ BJ SJ SJ", "3 3 3 3 3 3 3", true},
        {"LiShui", "3 3 3 3 3 3 3", "BJ BJ SJ SJ", false},
        {"LiShui", "A A A A A A", "BJ BJ SJ SJ", true},
        {"LiShui", "BJ SJ SJ", "BJ BJ SJ SJ", true},
        {"LiShui", "BJ BJ SJ SJ", "5 5 5 5 5 6 6 6 6 6", true},
        {"LiShui", "5 5 5 5 5 6 6 6 6 6", "BJ BJ SJ SJ", false},
        {"LiShui", "5 5 5 5 5 6 6 6 6 6", "3 3 3 3 3 3 3", true},
        {"LiShui", "3 3 3 3 3 3 3", "5 5 5 5 5 6 6 6 6 6", false},
        {"LiShui", "5 5 5 5 5 6 6 6 6 6", "5 5 5 5 6 6 6 6 7 7 7 7", true},
        {"LiShui", "5 5 5 5 6 6 6 6 7 7 7 7", "5 5 5 5 5 6 6 6 6 6", false},
        {"LiShui", "5 5 5 5 6 6 6 6 7 7 7 7", "8 8 8 8 9 9 9 9 T T T T", true},
        {"LiShui", "9 9 9 9 9", "T T T T T", true},
        {"LiShui", "A A A A A", "3 3 3 3 3 3", true},
        {"LiShui", "9 9 9 9", "BJ 9 9 9", false},
        {"LiShui", "9 9 9 9", "BJ T T T", true},
        {"LongYou", "5 5 5 5 6 6 6 6 7 7 7 7", "3 3 3 3 3 3 3", true},
        {"LongYou", "3 3 3 3 3 3 3", "5 5 5 5 6 6 6 6 7 7 7 7", false},
        {"LongYou", "BJ BJ SJ SJ", "5 5 5 5 6 6 6 6 7 7 7 7", true},
        {"LongYou", "3 3 3 3 3 3 3", "BJ BJ SJ SJ", false},
        {"TwoLongYou", "BJ SJ SJ", "9 9 9 9 9 9", true},
    };
    CheckCompares(cases, std::size(cases));
}

// Two bomb links of one level and one size go by their tops, as the hint weighs them: A-2-3 (through A
// and 2, top 3) is the lowest, below 4-5-6 and J-Q-K, in every rule set with bomb links.
TEST(SKCompare, BombLinksOfOneSizeByTheirTops) {
    // The aces and twos must not count with their usual values 14 and 15 here; if they did, this
    // link would come out above all the others instead of below them.
    const char* const lowest = "A A A A 2 2 2 2 3 3 3 3";
    for (const char* rules : {"LiShui", "LongYou", "QuZhou", "TwoLiShui", "TwoLongYou", "TwoQuZhou"}) {
        // Built inside the loop because the rule set's name is part of each row. Most pairings
        // appear in both directions, as one direction alone would also pass if either link could
        // beat the other. The rows with BJ have it as the fourth seven, which gives top 7 against
        // top 6.
        const CompareCase cases[] = {
            {rules, lowest, "4 4 4 4 5 5 5 5 6 6 6 6", true},
            {rules, "4 4 4 4 5 5 5 5 6 6 6 6", lowest, false},
            {rules, lowest, "J J J J Q Q Q Q K K K K", true},
            {rules, "J J J J Q Q Q Q K K K K", lowest, false},
            {rules, "2 2 2 2 3 3 3 3 4 4 4 4", lowest, false},
            {rules, lowest, "2 2 2 2 3 3 3 3 4 4 4 4", true},
            {rules, "4 4 4 4 5 5 5 5 6 6 6 6", "5 5 5 5 6 6 6 6 7 7 7 BJ", true},
            {rules, "5 5 5 5 6 6 6 6 7 7 7 BJ", "4 4 4 4 5 5 5 5 6 6 6 6", false},
        };
        CheckCompares(cases, std::size(cases));
    }
}

// A triple with a pair is ranked by its triple: 5 5 5 3 3 beats 3 3 3 4 4 although its pair is
// lower. 4 4 3 3 SJ is read as three fours with threes, so it beats three threes but not three
// fives. Because levels stop at 8, eight nines with two jokers are no stronger in level than eight
// tens, and the tens win by value. In LiShui a triple with a pair is no play and beats nothing.
TEST(SKCompare, TriplePairTowns) {
    const CompareCase cases[] = {
        {"ShengZhou", "3 3 3 4 4", "5 5 5 3 3", true},
        {"ShengZhou", "5 5 5 3 3", "4 4 3 3 SJ", false},
        {"ShengZhou", "3 3 3 4 4", "4 4 3 3 SJ", true},
        {"ShengZhou", "3 3 3 4 4", "9 9 9 9", true},
        {"ShengZhou", "3 3 3 4 4", "K K K", false},
        {"ShengZhou", "9 9 9 9 9 9 9 9 SJ BJ", "T T T T T T T T", true},
        {"ShengZhou", "T T T T T T T T", "9 9 9 9 9 9 9 9 SJ BJ", false},
        // Four kings and a bomb of eight cards share level 8: the play on the table stands.
        {"ShengZhou", "BJ BJ SJ SJ", "3 3 3 3 3 3 3 3", false},
        {"ShengZhou", "3 3 3 3 3 3 3 3", "BJ BJ SJ SJ", false},
        {"ShengZhou", "A A A A A A A", "BJ BJ SJ SJ", true},
        {"ShengZhou", "5 5 6 6 7 7", "6 6 7 7 8 8", true},
        {"XinChang", "BJ BJ SJ SJ", "3 3 3 3 3 3 3", true},
        {"XinChang", "3 3 3 3 3 3 3", "BJ BJ SJ SJ", false},
        {"XinChang", "A A A A A A", "BJ BJ SJ SJ", true},
        {"XinChang", "BJ BJ SJ SJ", "3 3 3 3 3 3 3 3", true},
        {"XinChang", "9 9 9 9 9 9 9 9 SJ", "T T T T T T T T", true},
        {"LiShui", "3 3 3 4 4", "5 5 5 3 3", false},
    };
    CheckCompares(cases, std::size(cases));
}

// Plays drawn from a double deck: the plays of the types a rule set knows, built so that bombs, kings and
// links come up as often as singles.
Cards RandomPlay(gx::Rand48& rng, bool smallWild) {
    auto card = [&](int value) { // logic value 3..15 in a random colour
        // Reverses the logic values, in which A is 14 and 2 is 15: value 14 becomes face 1, and
        // with colour 2 the byte is 0x21.
        const int face = value == 14 ? 1 : value == 15 ? 2 : value;
        return static_cast<uint8_t>((rng.lrand48() % 4) * 16 + face);
    };
    auto joker = [&]() {
        // Where the small joker is a plain card, putting it into a play would mostly spoil it, so
        // the big one is used without a draw.
        const bool big = smallWild ? rng.lrand48() % 2 == 0 : true;
        return big ? SKGameLogic::kBigJoker : SKGameLogic::kSmallJoker;
    };
    Cards play;
    // Seven kinds are drawn for six branches: 1 and 2 share the links, which come up twice as
    // often, and 6 falls to the default.
    const int kind = static_cast<int>(rng.lrand48() % 7);
    const int jokers = static_cast<int>(rng.lrand48() % 3);
    switch (kind) {
    case 0: { // equal cards: single to bomb
        const int value = 3 + static_cast<int>(rng.lrand48() % 13);
        const int count = 1 + static_cast<int>(rng.lrand48() % 8);
        for (int i = 0; i < count; ++i)
            play.push_back(card(value));
        break;
    }
    case 1:
    case 2: { // a link of 1..3 cards per value
        const int step = 1 + static_cast<int>(rng.lrand48() % 3);
        const int length = (step == 1 ? 5 : 3) + static_cast<int>(rng.lrand48() % 3);
        // Keeps the top at the A or lower. With length 5 the draw gives 0 to 7, so low is 3 to 10
        // and the highest link is 10 to 14, T to A.
        const int low = 3 + static_cast<int>(rng.lrand48() % (12 - length + 1));
        for (int v = low; v < low + length; ++v)
            for (int i = 0; i < step; ++i)
                play.push_back(card(v));
        break;
    }
    case 3: { // king bombs
        const int count = 3 + static_cast<int>(rng.lrand48() % 2);
        // Taking the first three gives two small jokers and one big; taking four gives two of
        // each, as many as a double deck holds.
        const uint8_t kings[] = {0x4E, 0x4F, 0x4E, 0x4F};
        play.assign(kings, kings + count);
        // Leaves before the joker replacement below, which could otherwise turn these into more
        // than two jokers of one kind.
        return play;
    }
    case 4: { // a bomb link
        const int width = 4 + static_cast<int>(rng.lrand48() % 3);
        const int length = 2 + static_cast<int>(rng.lrand48() % 3);
        // The same limit as for the plain links: length 4 allows low 3 to 11, so the top is at
        // most 14. Links through A and 2 therefore do not come from this branch and rest on the
        // fixed rows above.
        const int low = 3 + static_cast<int>(rng.lrand48() % (13 - length));
        for (int v = low; v < low + length; ++v)
            for (int i = 0; i < width; ++i)
                play.push_back(card(v));
        break;
    }
    case 5: { // a triple with a pair
        const int triple = 3 + static_cast<int>(rng.lrand48() % 13);
        // The offset from the triple is 1 to 12 modulo 13, never 0, so the pair always has another
        // value. With a triple of 15 and a draw of 0, (12 + 1 + 0) % 13 is 0 and the pair is
        // threes.
        const int pair = 3 + (triple - 3 + 1 + static_cast<int>(rng.lrand48() % 12)) % 13;
        for (int i = 0; i < 3; ++i)
            play.push_back(card(triple));
        for (int i = 0; i < 2; ++i)
            play.push_back(card(pair));
        break;
    }
    default: // a few loose cards
        // Yields two to five cards. The bound is drawn again before each pass, so the first two
        // passes always go through and a sixth never does.
        for (int i = 0; i < 2 + static_cast<int>(rng.lrand48() % 4); ++i)
            play.push_back(card(3 + static_cast<int>(rng.lrand48() % 13)));
        break;
    }
    // Jokers replace cards of the play, so that the wild readings come up.
    for (int j = 0; j < jokers && !play.empty(); ++j)
        play[rng.lrand48() % play.size()] = joker();
    // Replacement leaves jokers at random places, so the order has to be restored here.
    return Sorted(play);
}

// Two plays can only meet when the double deck holds both: every byte at most twice.
bool FromOneDeck(const Cards& a, const Cards& b) {
    // Indexed by the whole byte, so equal faces of different colours, such as 0x05 and 0x15, are
    // counted apart.
    int count[256] = {};
    for (uint8_t c : a)
        ++count[c];
    for (uint8_t c : b)
        if (++count[c] > 2) return false;
    return true;
}

// Losing both ways is allowed, as with unlike types or equal plays; what must not happen is a win
// in both directions, which would leave the stronger play undecided.
TEST(SKCompare, NoTwoPlaysBeatEachOther) {
    // A fixed seed makes a failure repeat on the next run. The generator is not reset between rule
    // sets, so an extra draw or a reordered list changes the plays that later rule sets get.
    gx::Rand48 rng(20261226);
    for (const char* name : kAllRuleSets) {
        const auto logic = RuleSet(name);
        int wins = 0;
        for (int round = 0; round < 4000; ++round) {
            // Each rule set gets only jokers that are wild in it as replacements, which keeps more
            // of the drawn plays valid.
            const Cards a = RandomPlay(rng, logic->Rules().smallJokerWild);
            const Cards b = RandomPlay(rng, logic->Rules().smallJokerWild);
            if (!FromOneDeck(a, b)) continue;
            const bool ab = logic->CompareCard(a.data(), b.data(), N(a), N(b));
            const bool ba = logic->CompareCard(b.data(), a.data(), N(b), N(a));
            EXPECT_FALSE(ab && ba) << name << ": " << Text(a) << " and " << Text(b);
            // Holds only if no byte occurs twice in the play, since its copy needs a second card
            // of each. A play that passes must not beat its own equal.
            if (FromOneDeck(a, a)) {
                EXPECT_FALSE(logic->CompareCard(a.data(), a.data(), N(a), N(a))) << name << ": " << Text(a);
            }
            if (!ab) continue;
            ++wins;
            // Only a play beats a play.
            EXPECT_NE(logic->GetCardType(a.data(), N(a)), 0) << name << ": " << Text(a);
            EXPECT_NE(logic->GetCardType(b.data(), N(b)), 0) << name << ": " << Text(b);
        }
        // Guards against an empty success: if CompareCard always answered false, or hardly any
        // pair could meet, the checks above would pass without testing anything.
        EXPECT_GT(wins, 100) << name;
    }
}

} // namespace
