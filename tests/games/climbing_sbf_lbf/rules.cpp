// The card rules shared by the SBF and LBF games, run for both: values, sorts, grouping, play types,
// comparison with and without the twos rule, and removal.
#include "tests/games/climbing_510k/cards_text.h"

#include "games/climbing/rereza_lbf/xjlbf_game_logic.h"
#include "games/climbing/rereza_sbf/xjsbf_game_logic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace climbtest;

namespace {

// Fixed tables of cards and expected outcomes pin the rules that both logic classes share. The
// typed tests parse their rows from card text, run one static function and compare cards as text,
// so that a failure prints readable hands. Limits such as the largest group and the longest hand
// come from the class under test, which lets one table serve both games. The comparison rows also
// state how the twos rule changes the order, and the removal rows how played cards leave zeros
// behind.
template <class T> class EqualBombRules : public ::testing::Test {};

using Games = ::testing::Types<XJSBFGameLogic, XJLBFGameLogic>;
TYPED_TEST_SUITE(EqualBombRules, Games);

TYPED_TEST(EqualBombRules, LogicValueOfEveryByte) {
    using L = TypeParam;
    // The counter is an int because a uint8_t would wrap after 255 and never reach 256.
    for (int b = 0; b < 256; ++b) {
        const uint8_t card = static_cast<uint8_t>(b);
        // The high half is the suit, the low half the face: 0x21 is suit 2, face 1, so 14, while
        // 0x41 has suit 4 and stays 0. The jokers 0x4E and 0x4F also have suit 4, so their values
        // are set separately.
        const int colour = b >> 4, face = b & 0x0F;
        int expected = 0;
        if (colour <= 3 && face >= 3 && face <= 13) expected = face;
        if (colour <= 3 && face == 1) expected = 14;
        if (colour <= 3 && face == 2) expected = 15;
        if (card == 0x4E) expected = 16;
        if (card == 0x4F) expected = 17;
        EXPECT_EQ(L::GetCardLogicValue(card), expected) << Text(&card, 1);
    }
}

TYPED_TEST(EqualBombRules, Sorts) {
    using L = TypeParam;
    const struct {
        const char* name;
        // Both sorts have this signature, so one table can drive them. In the count rows size
        // comes before value: four fours precede three jokers of value 16.
        void (*sort)(uint8_t*, uint8_t);
        Cards input;
        Cards expected;
    } cases[] = {
        {"descend by value then byte", L::SortCardListDescend, Parse("3a 5b Ka 5d SJ 2a Ac 5a BJ Ta"),
         Parse("BJ SJ 2a Ac Ka Ta 5d 5b 5a 3a")},
        {"zero bytes sort last", L::SortCardListDescend, Parse("#00 5a #00 Ka"), Parse("Ka 5a #00 #00")},
        {"count: largest groups first, each size by value", L::SortCardListCount,
         Parse("3a 9a 3b Ka 9b 3c 4a 4b 4c 4d 8a SJ SJ SJ"),
         Parse("4d 4c 4b 4a SJ SJ SJ 3c 3b 3a 9b 9a Ka 8a")},
        {"count: twelve equal cards lead", L::SortCardListCount, Parse("Qa 12*6 7a 7b"),
         Parse("6d 6d 6d 6c 6c 6c 6b 6b 6b 6a 6a 6a 7b 7a Qa")},
        {"count: played-out zeros stay last", L::SortCardListCount, Parse("#00 5a 5b #00 9a"),
         Parse("5b 5a 9a #00 #00")},
    };
    for (const auto& c : cases) {
        Cards cards = c.input;
        c.sort(cards.data(), N(cards));
        EXPECT_EQ(Text(cards), Text(c.expected)) << c.name;
    }
}

TYPED_TEST(EqualBombRules, DistributeAlwaysClears) {
    using L = TypeParam;
    typename L::Distribution d;
    // The fill makes stale bytes visible: a field the call fails to clear would still hold 0xAA.
    std::memset(&d, 0xAA, sizeof(d));
    const Cards cards = Parse("BJ BJ Ka Kb Kc 9a 7a 7b 7c 4a 4b 4c 4d");
    L::DistributeCardData(cards.data(), N(cards), d);
    // Index i counts the groups of i + 1 cards: the nine is a single, the jokers a pair, kings and
    // sevens triples, the fours a group of four.
    EXPECT_EQ(d.groupCount[0], 1);
    EXPECT_EQ(d.groupCount[1], 1);
    EXPECT_EQ(d.groupCount[2], 2);
    EXPECT_EQ(d.groupCount[3], 1);
    // Groups of one size lie end to end, so the sevens start at byte 3, and the unused seventh
    // byte must be zero.
    EXPECT_EQ(Text(d.groupCards[2], 7), "Ka Kb Kc 7a 7b 7c #00");
    EXPECT_EQ(Text(d.groupCards[3], 4), "4a 4b 4c 4d");

    // An empty list, or one longer than a hand, leaves the record cleared.
    typename L::Distribution zero;
    std::memset(&zero, 0, sizeof(zero));
    std::memset(&d, 0xAA, sizeof(d));
    L::DistributeCardData(cards.data(), 0, d);
    EXPECT_EQ(std::memcmp(&d, &zero, sizeof(d)), 0);
    Cards tooMany(L::kMaxCount + 1, 0x03);
    std::memset(&d, 0xAA, sizeof(d));
    L::DistributeCardData(tooMany.data(), N(tooMany), d);
    EXPECT_EQ(std::memcmp(&d, &zero, sizeof(d)), 0);
}

TYPED_TEST(EqualBombRules, Types) {
    using L = TypeParam;
    // Equal cards form a bomb from four up to kMaxGroup; one card more is no play at all.
    const std::string largest = std::to_string(L::kMaxGroup) + "*9";
    const std::string beyond = std::to_string(L::kMaxGroup + 1) + "*9";
    const struct {
        std::string cards;
        uint8_t type;
    } cases[] = {
        {"", L::kTypeInvalid},
        {"7a", L::kTypeSingle},
        {"#00", L::kTypeInvalid},
        {"#41", L::kTypeInvalid},
        {"7a 7b", L::kTypePair},
        {"SJ BJ", L::kTypeInvalid},
        {"#00 #00", L::kTypeInvalid},
        {"7a 8a", L::kTypeInvalid},
        {"SJ SJ SJ", L::kTypeTriple},
        {"Aa Ab Ac 2a", L::kTypeInvalid},
        {"4*9", L::kTypeBomb},
        {"6*SJ", L::kTypeBomb},
        {largest, L::kTypeBomb},
        {beyond, L::kTypeInvalid},
        {"Ka Ta 5a", L::kTypeInvalid},
        {"9a 9b 9c 9d #00", L::kTypeInvalid},
        {"5a 6a 7a 8a 9a", L::kTypeInvalid},
    };
    for (const auto& c : cases) {
        Cards cards = Parse(c.cards);
        // Sorting puts a zero byte last, so four nines and a zero arrive as five bytes and must
        // not pass as a bomb of four.
        L::SortCardListDescend(cards.data(), N(cards));
        EXPECT_EQ(L::GetCardType(cards.data(), N(cards)), c.type) << c.cards;
    }
}

TYPED_TEST(EqualBombRules, Compare) {
    using L = TypeParam;
    // kOn switches the rule on without making it active, and four aces then still lose to four
    // twos. Under kOnActive they win, but a king no longer beats a queen, though four threes still
    // do.
    enum Rule { kOff, kOn, kOnActive };
    const struct {
        const char* first; // the play on the table
        const char* next;
        Rule rule;
        bool beats;
    } cases[] = {
        {"", "3a", kOff, true},
        {"7a 8a", "3a", kOff, true},
        {"3a", "7a 8a", kOff, false},
        {"", "", kOff, false},
        {"Ka Kb", "Aa Ab", kOff, true},
        {"Aa Ab", "Ka Kb", kOff, false},
        {"Ka Kb", "Kc Kd", kOff, false},
        {"3a", "3a 3b", kOff, false},
        {"9a 9b 9c", "Ta Tb", kOff, false},
        {"Qa Qb Qc", "4*3", kOff, true},
        {"4*2", "5*3", kOff, true},
        {"5*3", "4*2", kOff, false},
        {"4*2", "4*A", kOff, false},
        {"4*2", "4*A", kOn, false},
        {"4*2", "4*A", kOnActive, true},
        {"4*A", "4*2", kOnActive, false},
        {"4*9", "4*T", kOnActive, false},
        {"4*2", "4*2", kOnActive, true},
        {"Qa", "Ka", kOnActive, false},
        {"Qa", "Ka", kOn, true},
        {"2a", "3a", kOnActive, true},
        {"2a", "2b", kOnActive, true},
        {"2a", "3a", kOff, false},
        {"2a 2b", "3a 3b", kOnActive, true},
        {"2a 2b", "3a", kOnActive, false},
        {"Qa", "4*3", kOnActive, true},
        {"SJ", "BJ", kOff, true},
        {"BJ", "SJ", kOff, false},
    };
    for (const auto& c : cases) {
        Cards first = Parse(c.first);
        Cards next = Parse(c.next);
        L::SortCardListDescend(first.data(), N(first));
        L::SortCardListDescend(next.data(), N(next));
        const bool twoRule = c.rule != kOff;
        const bool active = c.rule == kOnActive;
        // The outcome must be the same for both values of spare.
        for (bool spare : {false, true}) {
            EXPECT_EQ(L::CompareCard(first.data(), next.data(), N(first), N(next), active, spare, twoRule),
                      c.beats)
                << c.next << " on " << c.first << " rule " << c.rule << " spare " << spare;
        }
    }
}

TYPED_TEST(EqualBombRules, Remove) {
    using L = TypeParam;
    // Removal zeroes the first matching slot and keeps the length, so taking 7a from Ka 7a 7a 3b
    // leaves the second 7a in place. A card not held does not fail the call, whereas a remove list
    // longer than the hand is refused.
    const struct {
        const char* name;
        const char* hand;
        const char* remove;
        bool ok;
        const char* after;
    } cases[] = {
        {"one of two copies", "Ka 7a 7a 3b", "7a", true, "Ka #00 7a 3b"},
        {"both copies", "Ka 7a 7a 3b", "7a 7a", true, "Ka #00 #00 3b"},
        {"a card not held is skipped", "Ka 7a 3b", "9c 3b", true, "Ka 7a #00"},
        {"more than the hand holds", "Ka 7a", "Ka 7a 3b", false, "Ka 7a"},
    };
    for (const auto& c : cases) {
        Cards hand = Parse(c.hand);
        const Cards remove = Parse(c.remove);
        EXPECT_EQ(L::RemoveCardList(remove.data(), N(remove), hand.data(), N(hand)), c.ok) << c.name;
        // Checked after a refusal too, since the hand must then be unchanged.
        EXPECT_EQ(Text(hand), Text(Parse(c.after))) << c.name;
    }
}

} // namespace
