// The hint search on hands whose candidate lists are known.
#include "tests/games/landlord/logic_cards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace landtest;
using L = CLandGameLogic;

namespace {

// Turns each candidate into text with its cards sorted but keeps the candidates in the order the
// search listed them. Comparisons through this helper therefore catch a changed ranking of hints,
// but not a changed card order inside one hint, which CandidateCardOrder checks on the raw rows.
std::vector<std::string> SortedTexts(const tagSearchCardResult& result) {
    std::vector<std::string> texts;
    for (const Cards& c : Candidates(result))
        texts.push_back(Text(SortedDesc(c)));
    return texts;
}

// Each row pins the exact list, ranking included. Take the pair row J J J 3 3 K K BJ SJ against 9
// 9: the threes are too low, the kings come first as an exact pair, the lower jacks follow because
// a pair of them breaks up a three, and the rocket closes the list.
TEST(LandSearchOut, KnownLists) {
    CLandGameLogic logic;
    const struct {
        const char* name;
        // Repeated values written without a colour get successive colour letters starting at a, so
        // 5 5 stands for 5a and 5b. That is what lets the expected lists name exact cards.
        const char* hand;
        const char* turn;
        std::vector<const char*> expected; // each candidate as a sorted list
    } cases[] = {
        {"lead: lowest pair, then the single", "K K 7 5 5", "", {"5b 5a", "7a"}},
        {"lead: two jokers", "BJ SJ", "", {"BJ SJ", "SJ", "BJ SJ"}},
        {"lead: lowest three shown, pair taken from it",
         "5 5 5 9",
         "",
         {"9a 5c 5b 5a", "5c 5b 5a", "9a", "5c 5b", "9a 5c 5b 5a"}},
        {"lead: one of each kind",
         "3 4 5 6 7 9 9 9 T T T 2",
         "",
         {"3a", "9c 9b", "9c 9b 9a", "9c 9b 9a 3a", "Tc Tb 9c 9b 9a", "7a 6a 5a 4a 3a", "Tc Tb Ta 9c 9b 9a"}},
        {"lead: the lowest four is shown once",
         "4 4 4 4 9",
         "",
         {"4a 4b 4c 4d", "9a", "4d 4c", "4d 4c 4b", "9a 4d 4c 4b"}},
        {"single: true singles first, then out of a pair", "2 A A 9", "T", {"2a", "Ab"}},
        {"single: out of the rocket too", "BJ SJ 3", "2", {"SJ", "BJ", "BJ SJ"}},
        {"pair: exact pairs, out of a three, then the rocket",
         "J J J 3 3 K K BJ SJ",
         "9 9",
         {"Kb Ka", "Jc Jb", "BJ SJ"}},
        {"pair line: windows from the lowest",
         "6 6 7 7 8 8 9 9",
         "5 5 4 4 3 3",
         {"8b 8a 7b 7a 6b 6a", "9b 9a 8b 8a 7b 7a"}},
        {"single line: the window ending with the ace",
         "9 T J Q K A 2",
         "3 4 5 6 7 8",
         {"Aa Ka Qa Ja Ta 9a"}},
        {"single line topped by the ace: only bombs and the rocket",
         "T J Q K A 3 3 3 3 BJ SJ",
         "T J Q K A",
         {"3d 3c 3b 3a", "BJ SJ"}},
        {"rocket on the table: nothing", "3 3 3 3 2 2", "BJ SJ", {}},
        {"bomb: higher bombs, then the rocket", "3 3 3 3 6 6 6 6 BJ SJ", "5 5 5 5", {"6d 6c 6b 6a", "BJ SJ"}},
        {"three with one: each body with the lowest single of another value",
         "6 6 6 8 8 8 4 9",
         "5 5 5 7",
         {"6c 6b 6a 4a", "8c 8b 8a 4a"}},
        {"three with one: no take of the body's own value",
         "7 7 7 7 3",
         "5 5 5 9",
         {"7d 7c 7b 3a", "7d 7c 7b 7a"}},
        {"three with a pair", "6 6 6 8 8 4 4", "5 5 5 7 7", {"6c 6b 6a 4b 4a"}},
        {"three with one: fewer cards than the turn", "6 6 6", "5 5 5 7", {}},
        {"four with two pairs, then the bomb",
         "6 6 6 6 7 7 8 8 9",
         "5 5 5 5 4 4 3 3",
         {"8b 8a 7b 7a 6d 6c 6b 6a", "6d 6c 6b 6a"}},
        {"four with two: singles of two values",
         "6 6 6 6 7 8 8",
         "5 5 5 5 3 4",
         {"8b 7a 6d 6c 6b 6a", "6d 6c 6b 6a"}},
        {"plane with pair wings",
         "7 7 7 8 8 8 9 9 9 T T J J",
         "3 3 3 4 4 4 5 5 6 6",
         {"Jb Ja Tb Ta 8c 8b 8a 7c 7b 7a", "Jb Ja Tb Ta 9c 9b 9a 8c 8b 8a"}},
        {"plane with single wings", "7 7 7 8 8 8 9 T J", "3 3 3 4 4 4 5 6", {"Ta 9a 8c 8b 8a 7c 7b 7a"}},
        // The body takes three of the four 7s; the fourth 7 as a wing would make no play.
        {"plane wings skip the body's values",
         "7 7 7 7 8 8 8 9 T",
         "3 3 3 4 4 4 5 6",
         {"Ta 9a 8c 8b 8a 7d 7c 7b", "7d 7c 7b 7a"}},
        {"plane wings skip a body value even when that leaves too few",
         "7 7 7 8 8 8 8 9",
         "3 3 3 4 4 4 5 6",
         {"8d 8c 8b 8a"}},
        // A turn the kept search cannot answer: 777 888 99 beats it, but single wings are taken one per
        // value.
        {"plane with single wings against 777 888 99", "7 7 7 8 8 8 9 9", "3 3 3 4 4 4 5 6", {}},
        // Also unanswered: KKK 999 888 777 beats 888 666 555 444, but the one window 777 888 999 finds a
        // single K for its three wings.
        {"plane against 888 666 555 444 with 777 888 999 KKK",
         "7 7 7 8 8 8 9 9 9 K K K",
         "8 8 8 6 6 6 5 5 5 4 4 4",
         {}},
        {"plane above 777 555 444 333",
         "6 6 6 7 7 7 8 8 8 3 4 5",
         "7 7 7 5 5 5 4 4 4 3 3 3",
         {"8c 8b 8a 7c 7b 7a 6c 6b 6a 5a 4a 3a"}},
    };
    for (const auto& c : cases) {
        const Cards hand = Hand(c.hand), turn = Hand(c.turn);
        tagSearchCardResult result;
        const uint8_t n = logic.SearchOutCard(hand.data(), static_cast<uint8_t>(hand.size()), turn.data(),
                                              static_cast<uint8_t>(turn.size()), &result);
        // The count is reported twice, as the return value and inside the result, and callers may
        // read either, so the two must agree.
        EXPECT_EQ(n, result.searchCount) << c.name;
        std::vector<std::string> expected;
        // The expected strings take the same route through Hand and Text as the input, so both
        // sides are compared in one notation.
        for (const char* e : c.expected)
            expected.push_back(Text(Hand(e)));
        // Comparing whole vectors checks order, number and repeats together. The two-joker lead,
        // for instance, must list the rocket twice with the small joker between.
        EXPECT_EQ(SortedTexts(result), expected) << c.name;
    }
}

// Reads resultCards directly, without sorting, because SortedTexts would hide the order in which a
// search writes the cards of a candidate.
TEST(LandSearchOut, CandidateCardOrder) {
    CLandGameLogic logic;
    tagSearchCardResult result;
    // The lowest group of a lead comes lowest colour first; a line runs from its lowest row up, the aces
    // last, each row from colour 3 down.
    const Cards lead = Hand("5c 5a Kb");
    // An ASSERT rather than an EXPECT, since the next line reads row 0, which holds a candidate
    // only if at least one was found.
    ASSERT_GE(logic.SearchOutCard(lead.data(), 3, nullptr, 0, &result), 1);
    EXPECT_EQ(Text(result.resultCards[0], result.cardCount[0]), "5a 5c");

    // Ten and ace are each held twice, so the line from ten to ace has to choose: it takes Tc over
    // Ta and Ab over Aa, the higher colour in both rows.
    const Cards hand = Hand("Ta Tc Jb Qc Kd Aa Ab");
    // The last three numbers are the card to beat (0 for none), the cards per value, and the line
    // length, where 0 asks for the longest line. Ten to ace is five values, enough for a single
    // line.
    ASSERT_EQ(logic.SearchLineCardType(hand.data(), static_cast<uint8_t>(hand.size()), 0, 1, 0, &result), 1);
    EXPECT_EQ(Text(result.resultCards[0], result.cardCount[0]), "Tc Jb Qc Kd Ab");
    // A three with one lists the body first, higher colours first, then its take.
    const Cards three = Hand("6a 6b 6d 4c");
    // Here the numbers after the hand size are the card to beat, the size of the body and the size
    // of the take: a three carrying a single.
    ASSERT_EQ(logic.SearchTakeCardType(three.data(), 4, 0, 3, 1, &result), 1);
    EXPECT_EQ(Text(result.resultCards[0], result.cardCount[0]), "6d 6b 6a 4c");
}

// Calls the building-block searches directly, with one hand that holds a four, a three, pairs,
// singles and both jokers, so that each search has groups it should take and groups it should
// leave or break up.
TEST(LandSearchParts, SameTakeAndLine) {
    CLandGameLogic logic;
    const Cards hand = Hand("3 3 3 3 5 5 5 7 7 9 J J Q K A BJ SJ");
    // Points into hand's own storage, and the lambdas below capture it by reference, so hand must
    // stay alive and unresized until the loop has finished.
    const uint8_t* h = hand.data();
    const uint8_t n = static_cast<uint8_t>(hand.size());
    using Search = std::function<uint8_t(tagSearchCardResult*)>;
    // In these calls the number after the hand size is a card byte to beat, with the value in the
    // low four bits: 0x05 is a five, 0x0D a king, and 0 sets no limit. For lines it is measured
    // against the top card, so above a king Q K A still qualifies while J Q K drops out.
    const struct {
        const char* name;
        // Wrapping the call lets the loop run the same search twice, once with a result to fill
        // and once with null.
        Search search;
        std::vector<const char*> expected;
    } cases[] = {
        {"singles above 5 lowest first, then out of pairs",
         [&](tagSearchCardResult* r) { return logic.SearchSameCard(h, n, 0x05, 1, r); },
         {"9a", "Qa", "Ka", "Aa", "SJ", "BJ", "7b", "Jb"}},
        {"pairs, out of threes and fours last",
         [&](tagSearchCardResult* r) { return logic.SearchSameCard(h, n, 0, 2, r); },
         {"7b 7a", "Jb Ja", "5c 5b", "3d 3c"}},
        {"fours",
         [&](tagSearchCardResult* r) { return logic.SearchSameCard(h, n, 0, 4, r); },
         {"3d 3c 3b 3a"}},
        {"same count 5", [&](tagSearchCardResult* r) { return logic.SearchSameCard(h, n, 0, 5, r); }, {}},
        {"three with a pair above 3",
         [&](tagSearchCardResult* r) { return logic.SearchTakeCardType(h, n, 0x03, 3, 2, r); },
         {"7b 7a 5c 5b 5a"}},
        {"four with two singles",
         [&](tagSearchCardResult* r) { return logic.SearchTakeCardType(h, n, 0, 4, 1, r); },
         {"Qa 9a 3d 3c 3b 3a"}},
        {"four with two pairs",
         [&](tagSearchCardResult* r) { return logic.SearchTakeCardType(h, n, 0, 4, 2, r); },
         {"Jb Ja 7b 7a 3d 3c 3b 3a"}},
        {"take count 3",
         [&](tagSearchCardResult* r) { return logic.SearchTakeCardType(h, n, 0, 3, 3, r); },
         {}},
        {"single lines of 3, the last ending with the ace",
         [&](tagSearchCardResult* r) { return logic.SearchLineCardType(h, n, 0, 1, 3, r); },
         {"Ka Qa Jb", "Aa Ka Qa"}},
        {"single lines of 3 above K",
         [&](tagSearchCardResult* r) { return logic.SearchLineCardType(h, n, 0x0D, 1, 3, r); },
         {"Aa Ka Qa"}},
        {"longest single line: J Q K A is too short",
         [&](tagSearchCardResult* r) { return logic.SearchLineCardType(h, n, 0, 1, 0, r); },
         {}},
        {"block count 4",
         [&](tagSearchCardResult* r) { return logic.SearchLineCardType(h, n, 0, 4, 2, r); },
         {}},
    };
    for (const auto& c : cases) {
        tagSearchCardResult result;
        // The fill matters most for rows that expect nothing: a search that returned 0 early
        // without resetting the result would leave 0xAB bytes in it, and the list comparison below
        // would read them.
        std::memset(&result, 0xAB, sizeof(result)); // every search clears what it is given
        EXPECT_EQ(c.search(&result), c.expected.size()) << c.name;
        std::vector<std::string> expected;
        for (const char* e : c.expected)
            expected.push_back(Text(Hand(e)));
        EXPECT_EQ(SortedTexts(result), expected) << c.name;
        // Asked only whether a play exists.
        EXPECT_EQ(c.search(nullptr), c.expected.empty() ? 0 : 1) << c.name;
    }
    // All rows share this one array, so a search that sorted it or removed cards in place would
    // change the input of the rows after it.
    EXPECT_EQ(hand, Hand("3 3 3 3 5 5 5 7 7 9 J J Q K A BJ SJ"));
}

TEST(LandSearchOut, NothingToSearch) {
    CLandGameLogic logic;
    tagSearchCardResult result;
    const Cards hand = Hand("3 4 5");
    const Cards turn = Hand("2");
    // With a null result the return value only says whether a play exists. No single of 3 4 5
    // beats a two and the hand has no bomb, so the answer is 0.
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 3, turn.data(), 1, nullptr), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 0, turn.data(), 1, &result), 0);
    // The result was never initialised in this test, so a zero here has to come from the search
    // itself, even though the hand was empty.
    EXPECT_EQ(result.searchCount, 0);
    // A lead normally has at least one candidate; with no cards in hand it too must return 0.
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 0, nullptr, 0, &result), 0);
    // An invalid play on the table is a lead.
    const Cards invalid = Hand("3 5");
    // Exactly one candidate is expected, because 3 4 5 holds no pair or three and is too short for
    // a line, which leaves the lowest single.
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 3, invalid.data(), 2, &result), 1);
    EXPECT_EQ(Text(result.resultCards[0], result.cardCount[0]), "3a");
}

} // namespace
