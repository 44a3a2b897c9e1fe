// The DJT hint list and smart selection on the hands their behaviour is told by.
#include "tests/games/climbing_djt/djt_cards.h"

#include <gtest/gtest.h>

#include <memory>

using namespace djttest;
using L = CDJTGameLogic;

namespace {

// Reads only the first resultCount rows, each cut to its cardCount, and keeps the record's order,
// so comparing against a V checks the order of the hints as well as their content.
template <class Record> std::vector<std::string> List(const Record& r) {
    std::vector<std::string> out;
    for (int i = 0; i < static_cast<int>(r.resultCount); ++i)
        out.push_back(Text(r.resultCards[i], r.cardCount[i]));
    return out;
}

// Record must be the type that Logic's SearchOutCard fills, which is why Hints4 and Hints6 fix the
// two together. The table's type goes in as 0 even when cards lie there, so the expected hints
// rest on the table's cards alone. An empty table string asks for a lead.
template <class Logic, class Record>
std::vector<std::string> Hints(const Logic& logic, const char* hand, const char* table) {
    const Cards h = Sorted(logic, Parse(hand));
    const Cards t = Sorted(logic, Parse(table));
    auto record = std::make_unique<Record>();
    const int n = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), 0, record.get());
    // The count is reported twice, as return value and in the record, and the two must agree.
    EXPECT_EQ(n, static_cast<int>(record->resultCount));
    return List(*record);
}

std::vector<std::string> Hints4(const char* hand, const char* table) {
    return Hints<CDJTGameLogic4P, tagSearchOutCardDJT4P>(CDJTGameLogic4P{}, hand, table);
}
std::vector<std::string> Hints6(const char* hand, const char* table) {
    return Hints<CDJTGameLogic6P, tagSearchOutCardDJT6P>(CDJTGameLogic6P{}, hand, table);
}

using V = std::vector<std::string>;

// Natural groups come first and count only when the face is held exactly that often: no "3" out of
// 3 3, no "5 5" out of 5 5 5. Joker fillings follow, ordered by how many of the face are held.
TEST(DjtSearch, SameCardsNaturalThenWithJokers) {
    CDJTGameLogic4P logic;
    const Cards hand = Sorted(logic, Parse("3 3 4 5 5 5 6 7 8 9 J J SJ"));
    auto r = std::make_unique<tagSearchOutCardDJT4P>();
    logic.SearchSameCard(hand.data(), N(hand), 0, 1, r.get());
    EXPECT_EQ(List(*r), (V{"4", "6", "7", "8", "9", "SJ"}));
    // The record is reused without clearing, so each search has to replace the earlier results: no
    // single may remain among the pairs.
    logic.SearchSameCard(hand.data(), N(hand), 0, 2, r.get());
    EXPECT_EQ(List(*r), (V{"3 3", "J J", "4 SJ", "6 SJ", "7 SJ", "8 SJ", "9 SJ", "3 SJ", "J SJ", "5 SJ"}));
    // With one joker, only faces held at least twice can fill up to three, so 4 SJ never appears
    // here. The fives come last as 5 5 SJ although 5 5 5 is already listed.
    logic.SearchSameCard(hand.data(), N(hand), 0, 3, r.get());
    EXPECT_EQ(List(*r), (V{"5 5 5", "3 3 SJ", "J J SJ", "5 5 SJ"}));
}

TEST(DjtSearch, LeadsOfShortHands) {
    EXPECT_EQ(Hints4("7", ""), (V{"7"}));
    EXPECT_EQ(Hints4("7 9", ""), (V{"7", "9"}));
    // Entries need not be distinct: a hand that is just one pair lists that pair twice.
    EXPECT_EQ(Hints4("7 7", ""), (V{"7 7", "7 7"}));
    // A lead keeps the pair whole: the 9 is not offered as a single.
    EXPECT_EQ(Hints4("7 9 9", ""), (V{"7", "9 9"}));
    EXPECT_EQ(Hints4("7 9 SJ", ""), (V{"7", "9", "SJ", "7 SJ", "9 SJ"}));
}

TEST(DjtSearch, NoTableCardsIsALeadWhateverTheTypeArgument) {
    // The type of the last play stays with the table after it is cleared; with no cards it is a lead.
    CDJTGameLogic4P logic;
    const Cards hand = Sorted(logic, Parse("3 3 4 5 5 5 9 SJ"));
    auto lead = std::make_unique<tagSearchOutCardDJT4P>();
    auto cleared = std::make_unique<tagSearchOutCardDJT4P>();
    const int n = logic.SearchOutCard(hand.data(), N(hand), nullptr, 0, 0, lead.get());
    // Without this, two empty lists would compare equal below and prove nothing.
    ASSERT_GT(n, 0);
    for (uint8_t type : {L::CT_SINGLE, L::CT_DOUBLE, L::CT_SINGLE_LINK, L::CT_THREE_PAIR, L::CT_BOMB}) {
        // A non-null pointer with count 0, unlike the null of the first call: the count decides
        // that this is a lead, not the pointer.
        const uint8_t zeros[5] = {};
        EXPECT_EQ(logic.SearchOutCard(hand.data(), N(hand), zeros, 0, type, cleared.get()), n) << int(type);
        EXPECT_EQ(List(*cleared), List(*lead)) << int(type);
    }
}

// Against a 5 the lone 4 is too low, so K comes first; then a 6 is taken from the pair and an 8
// from the triple, while the nines appear only as a whole bomb.
TEST(DjtSearch, FollowingSingles) {
    // Groups of one, then pairs, then triples, each from the lowest; a bomb is never split.
    EXPECT_EQ(Hints4("4 6 6 8 8 8 9 9 9 9 K", "5"), (V{"K", "6", "8", "9 9 9 9"}));
}

// The joker pairs with the lone 8 and then with one 2 from the bomb, yet a plain 2 2 is not
// offered. The bomb follows, bare and then with the joker as a fifth card.
TEST(DjtSearch, FollowingAPairSplitsABombForAJokerPair) {
    EXPECT_EQ(Hints4("2 2 2 2 8 SJ", "7 7"), (V{"8 SJ", "2 SJ", "2 2 2 2", "SJ 2 2 2 2"}));
}

TEST(DjtSearch, FollowingLinks) {
    // The joker fills only a window with one gap: 6 7 8 9 lacks the ten. 4-8 and 5-9 are complete
    // and need no joker, and 7-J would need two.
    EXPECT_EQ(Hints4("4 5 6 7 8 9 SJ", "3 4 5 6 7"), (V{"8 7 6 5 4", "9 8 7 6 5", "SJ 9 8 7 6"}));
    // A 2 3 4 + joker would be worth 5, as much as the table: not suggested.
    EXPECT_EQ(Hints4("A 2 3 4 SJ", "A 2 3 4 5"), (V{}));
    // Ace-low windows come first (candidates are sorted by logic value, so the two leads); the joker
    // link needs exactly one joker.
    EXPECT_EQ(Hints4("2 3 4 5 6 SJ", "A 2 3 4 5"), (V{"2 6 5 4 3", "SJ 6 5 4 3"}));
    // Both pair windows, 4-5 and 5-6, are complete without the joker, so it adds no link.
    EXPECT_EQ(Hints4("4 4 5 5 6 6 SJ", "3 3 4 4"), (V{"5 5 4 4", "6 6 5 5"}));
    // With a single 5, both windows lack one card and the joker stands in for the second 5.
    EXPECT_EQ(Hints4("4 4 5 6 6 SJ", "3 3 4 4"), (V{"SJ 5 4 4", "SJ 6 6 5"}));
}

// Size goes before face: 3 3 3 3 3 beats 5 5 5 5. Likewise 4 4 4 4 is too low by itself but wins
// as five cards with the joker. Bare bombs are listed before those with a joker, and three nines
// alone are no answer.
TEST(DjtSearch, FollowingBombs) {
    EXPECT_EQ(Hints4("3 3 3 3 3 6 6 6 6 4 4 4 4 SJ", "5 5 5 5"),
              (V{"6 6 6 6", "3 3 3 3 3", "SJ 4 4 4 4", "SJ 6 6 6 6", "SJ 3 3 3 3 3"}));
    EXPECT_EQ(Hints4("9 9 9", "5 5 5 5"), (V{}));
}

TEST(DjtSearch, TriplePairs) {
    CDJTGameLogic4P logic;
    const Cards hand = Sorted(logic, Parse("3 3 4 SJ BJ"));
    auto r = std::make_unique<tagSearchOutCardDJT4P>();
    logic.SearchTriplePairWithJoker(hand.data(), N(hand), 0, r.get());
    EXPECT_EQ(List(*r), (V{"BJ SJ 4 3 3", "BJ SJ 4 3 3"})); // the triple on 3 or on 4, one joker each side
    // Only the triple is ranked: K K K 4 4 is a valid answer although its pair is below the
    // table's 5 5.
    EXPECT_EQ(Hints4("4 4 4 9 9 6 6 6 6 K K K", "3 3 3 5 5"),
              (V{// triple and pair held as such
                 "4 4 4 9 9", "K K K 9 9",
                 // the pair split out of a larger group
                 "4 4 4 6 6", "4 4 4 K K", "K K K 4 4", "K K K 6 6",
                 // the triple split out of a bomb
                 "6 6 6 9 9",
                 // both split
                 "6 6 6 4 4", "6 6 6 K K",
                 // then the bombs
                 "6 6 6 6"}));
    // For two linked triples with two pairs the triples decide again. 3-4 loses to 9-T even though
    // the pairs 6 6 7 7 are above 3 3 4 4; in the next check 5-6 beats 3-4.
    EXPECT_EQ(Hints4("3 3 3 4 4 4 6 6 7 7 8", "9 9 9 T T T 3 3 4 4"), (V{}));
    EXPECT_EQ(Hints4("5 5 5 6 6 6 8 8 9 9 3", "3 3 3 4 4 4 6 6 7 7"), (V{"6 6 6 5 5 5 9 9 8 8"}));
}

// Four equal jokers rank between eight and nine of a face: they beat eight fours, but nine threes
// beat them. Nine threes lose to nine fours and need at least one joker to become the larger bomb.
TEST(DjtSearch, FourJokersOfSixPlayers) {
    const char* hand = "SJ SJ SJ SJ BJ BJ BJ BJ 3 3 3 3 3 3 3 3 3";
    const V withJokers = {"SJ 3 3 3 3 3 3 3 3 3", "SJ SJ 3 3 3 3 3 3 3 3 3", "SJ SJ SJ 3 3 3 3 3 3 3 3 3"};
    // Against nine cards only bigger bombs; four jokers of one kind do not beat them.
    EXPECT_EQ(Hints6(hand, "4 4 4 4 4 4 4 4 4"), withJokers);
    V afterSmall = {"BJ BJ BJ BJ", "3 3 3 3 3 3 3 3 3"};
    afterSmall.insert(afterSmall.end(), withJokers.begin(), withJokers.end());
    EXPECT_EQ(Hints6(hand, "SJ SJ SJ SJ"), afterSmall);
    // Dropping the first entry leaves out the big jokers, which do not beat their equal; the small
    // ones are absent too.
    EXPECT_EQ(Hints6(hand, "BJ BJ BJ BJ"), V(afterSmall.begin() + 1, afterSmall.end()));
    const V afterEight = Hints6(hand, "4 4 4 4 4 4 4 4");
    // Guards the size() - 2 index below, which would wrap around on a shorter list.
    ASSERT_GE(afterEight.size(), 2u);
    EXPECT_EQ(afterEight[afterEight.size() - 2], "SJ SJ SJ SJ");
    EXPECT_EQ(afterEight.back(), "BJ BJ BJ BJ");
}

// The selection goes in just as written, unsorted, while the table's cards are sorted first. The
// buffer has room for the 36 cards of a six-player hand.
template <class Logic> std::string Smart(const char* selection, const char* table, uint8_t type = 0) {
    Logic logic;
    const Cards s = Parse(selection);
    const Cards t = Sorted(logic, Parse(table));
    uint8_t out[36] = {};
    uint8_t outCount = 99;
    logic.SmartFetchCards(s.data(), N(s), t.data(), N(t), type, out, outCount);
    return Text(out, outCount);
}

TEST(DjtSmartFetch, SweepsNarrowedToAPlay) {
    struct Case {
        const char* selection;
        const char* table;
        const char* play;
    };
    // An empty play means that the selection holds nothing playable. Where several links fit, the
    // lowest is expected: 4 5 6 7 8 9 T over 3-7 gives 4-8. In 3 3 SJ 5 5 9 the joker completes
    // the fives to a triple, and in 3 3 4 SJ it doubles the 4, beating A A 2 2, where the ace
    // counts low.
    const Case cases[] = {
        {"3 3 4 4 5 5 6 7 8 9 T", "", "7 6 5 4 3"},
        {"3 3 SJ 5 5 9", "", "SJ 5 5 3 3"},
        {"4 4 5 5 6 6 9", "", "6 6 5 5 4 4"},
        {"6 6", "", "6 6"},
        {"6 9", "", ""},
        {"3 3 3 3 3 9 9 9 9", "8 8 8", "9 9 9 9"},
        {"3 3 4 SJ 9 K", "A A 2 2", "SJ 4 3 3"},
        {"4 5 6 7 8 9 T", "3 4 5 6 7", "8 7 6 5 4"},
        {"4 4 4 6 6 K", "3 3 3 5 5", "4 4 4 6 6"},
        {"5 5 5 5 7 7 7 7 7", "6 6 6 6", "7 7 7 7 7"},
        {"7 8", "5 5", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Smart<CDJTGameLogic4P>(c.selection, c.table), c.play) << c.selection << " / " << c.table;
    // Eight threes are too small against four jokers; nine nines suffice.
    EXPECT_EQ(Smart<CDJTGameLogic6P>("3 3 3 3 3 3 3 3 9 9 9 9 9 9 9 9 9", "SJ SJ SJ SJ"),
              "9 9 9 9 9 9 9 9 9");
}

TEST(DjtFetchLink, BestLinkInASelection) {
    CDJTGameLogic4P logic;
    const Cards s = Sorted(logic, Parse("3 4 5 6 7 9 T J Q SJ"));
    uint8_t out[27] = {};
    uint8_t n = 0;
    logic.FetchLinkCardInSelect(s.data(), N(s), 1, 5, 0, out, n);
    EXPECT_EQ(Text(out, n), "SJ Q J T 9"); // the joker link tops at K, above 3-7
    const Cards plain = Sorted(logic, Parse("3 4 5 6 7 9"));
    logic.FetchLinkCardInSelect(plain.data(), N(plain), 1, 5, 0, out, n);
    EXPECT_EQ(Text(out, n), "7 6 5 4 3");
    // No five faces in a row and no joker to bridge a gap. n still holds 5 from the call before,
    // so the function must set it to 0 itself.
    const Cards none = Sorted(logic, Parse("3 5 7 9 J Q"));
    logic.FetchLinkCardInSelect(none.data(), N(none), 1, 5, 0, out, n);
    EXPECT_EQ(n, 0);
}

TEST(DjtSearch, RefusedInput) {
    CDJTGameLogic4P logic;
    auto r = std::make_unique<tagSearchOutCardDJT4P>();
    const Cards hand = Parse("3 4 5");
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 0, nullptr, 0, 0, r.get()), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 3, nullptr, 0, 0, nullptr), 0);
    // One card more than the 27 of a four-player hand.
    const Cards many(28, 0x05);
    EXPECT_EQ(logic.SearchOutCard(many.data(), N(many), nullptr, 0, 0, r.get()), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 3, hand.data(), 1, 9, r.get()), 0); // no four-joker type here
    // Bytes off the deck are left out of the hints.
    const Cards odd = {0x05, 0x5E, 0x00};
    EXPECT_EQ(logic.SearchOutCard(odd.data(), 3, nullptr, 0, 0, r.get()), 1);
    EXPECT_EQ(List(*r), (V{"5"}));
}

} // namespace
