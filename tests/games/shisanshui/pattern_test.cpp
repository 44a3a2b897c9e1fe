/*
 * Checks two searches of the rule logic over hands of up to thirteen cards: GetType, which fills a
 * record with the patterns it finds, and SearchLineCardType, which collects runs of neighbouring
 * values. GetType's lists hold positions in the hand sorted in descending order, not card bytes,
 * so the helpers sort a copy of the hand and look the positions up there. The searches share no
 * state between tests. Several expectations read entries behind a list's count, because the record
 * keeps patterns there that it does not count.
 */
#include "tests/games/shisanshui/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace shisanshui;
using sss_test::Cards;

// The hand sorted as the analysis sees it.
Cards sortedOf(const Cards& c) {
    const ShisanShuiGameLogic logic;
    Cards s = c;
    logic.SortCardList(s.data(), static_cast<std::uint8_t>(s.size()), enDescending);
    return s;
}

// The lists are flat, so entry k starts at k * width: with pairs, entry 2 is bytes 4 and 5. The
// record's count is not consulted, which lets a test read entries behind it.
std::vector<int> entry(const std::uint8_t* list, int k, int width) {
    return std::vector<int>(list + k * width, list + (k + 1) * width);
}

// sorted must be in the same order the analysis used, or the positions name other cards. The
// buffer limits width to five.
std::string entryValues(const Cards& sorted, const std::uint8_t* list, int k, int width) {
    std::uint8_t c[5];
    for (int i = 0; i < width; ++i)
        c[i] = sorted[list[k * width + i]];
    return sss_test::values(c, width);
}

// The first hand sorts to A at 0, then the kings, queens, tens and eights, then 5 at 9, 4 at 10, 3
// at 11 and 2 at 12. The entry is thus 2 3 4 5 A, lowest first, with the flag set and the count at
// 0: code that trusts only the count does not see it.
TEST(ShisanshuiPatterns, AceLowStraightRidesUncountedAfterTheCountedEntries) {
    const ShisanShuiGameLogic logic;
    const Cards hand = sss_test::mixed("A 2 3 4 5 8 8 T T Q Q K K");
    const tagAnalyseType a = logic.GetType(hand.data(), 13);
    EXPECT_EQ(a.bStraight, 1);
    EXPECT_EQ(a.cbStraightCount, 0);
    EXPECT_EQ(entry(a.cbStraight, 0, 5), (std::vector<int>{12, 11, 10, 9, 0}));

    const Cards six = sss_test::mixed("A 2 3 4 5 6 9 9 J J K K Q");
    const tagAnalyseType b = logic.GetType(six.data(), 13);
    const Cards s = sortedOf(six);
    // The counted straight takes entry 0, highest first, so the uncounted one moves to entry 1 and
    // still reads lowest first.
    EXPECT_EQ(b.cbStraightCount, 1);
    EXPECT_EQ(entryValues(s, b.cbStraight, 0, 5), "6 5 4 3 2");
    EXPECT_EQ(entryValues(s, b.cbStraight, 1, 5), "2 3 4 5 6");
}

TEST(ShisanshuiPatterns, PairsTriplesTwoPairsAndFullHouses) {
    const ShisanShuiGameLogic logic;
    const Cards hand = sss_test::mixed("K K K 5 5 2 2 A Q 9 7");
    const tagAnalyseType a = logic.GetType(hand.data(), 11);
    // A0 K1-3 Q4 9:5 7:6 5:7-8 2:9-10
    EXPECT_EQ(a.bOnePair, 1);
    // The kings are a triple, yet two of them open the pair list. The count of 2 covers the fives
    // and twos alone, although three entries are filled.
    EXPECT_EQ(entry(a.cbOnePair, 0, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(entry(a.cbOnePair, 1, 2), (std::vector<int>{7, 8}));
    EXPECT_EQ(entry(a.cbOnePair, 2, 2), (std::vector<int>{9, 10}));
    EXPECT_EQ(a.cbOnePairCount, 2);
    EXPECT_EQ(a.cbThreeCount, 1);
    EXPECT_EQ(entry(a.cbThree, 0, 3), (std::vector<int>{1, 2, 3}));
    // Three pairs give three combinations. For each first pair the partner is taken from the low
    // end upwards, so kings with twos come before kings with fives.
    EXPECT_EQ(a.cbTwoPairCount, 3);
    EXPECT_EQ(entry(a.cbTwoPair, 0, 4), (std::vector<int>{1, 2, 9, 10}));
    EXPECT_EQ(entry(a.cbTwoPair, 1, 4), (std::vector<int>{1, 2, 7, 8}));
    EXPECT_EQ(entry(a.cbTwoPair, 2, 4), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(a.cbFullHouseCount, 2);
    EXPECT_EQ(entry(a.cbFullHouse, 0, 5), (std::vector<int>{1, 2, 3, 9, 10}));
    EXPECT_EQ(entry(a.cbFullHouse, 1, 5), (std::vector<int>{1, 2, 3, 7, 8}));
    EXPECT_EQ(a.bStraight + a.bFlush + a.bFour + a.bStraightFlush, 0);

    const Cards fours = sss_test::cards("0A 1A 2A 3A 07 17 27 37 03");
    const tagAnalyseType b = logic.GetType(fours.data(), 9);
    EXPECT_EQ(b.cbFourCount, 2);
    EXPECT_EQ(b.cbThreeCount, 0); // a four is listed as a triple and a pair but not counted as either
    EXPECT_EQ(b.cbOnePairCount, 0);
    // Aces fill positions 0 to 3 and sevens 4 to 7, so entry 1 starts at position 4 in both lists.
    EXPECT_EQ(entry(b.cbThree, 1, 3), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(entry(b.cbFour, 1, 4), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(b.cbFullHouseCount, 2); // aces with sevens, sevens with aces
}

TEST(ShisanshuiPatterns, FlushWindowsAndStraightFlushes) {
    const ShisanShuiGameLogic logic;
    const Cards hand = sss_test::cards("0A 0K 0Q 0J 0T 05 04 03 02 19 28 37 16");
    const tagAnalyseType a = logic.GetType(hand.data(), 13);
    const Cards s = sortedOf(hand);
    // Nine cards share colour 0, and a window of five slides over them: 9 - 5 + 1 = 5 entries, the
    // last being 10 5 4 3 2.
    EXPECT_EQ(a.cbFlushCount, 5);
    EXPECT_EQ(entryValues(s, a.cbFlush, 0, 5), "14 13 12 11 10");
    EXPECT_EQ(entryValues(s, a.cbFlush, 4, 5), "10 5 4 3 2");
    EXPECT_EQ(a.cbStraightFlushCount, 2);
    // Unlike the plain straight above, the ace-low straight flush is counted, and it comes first.
    EXPECT_EQ(entryValues(s, a.cbStraightFlush, 0, 5), "14 2 3 4 5");
    EXPECT_EQ(entryValues(s, a.cbStraightFlush, 1, 5), "14 13 12 11 10");
    EXPECT_EQ(a.bStraightFlush, 1);
}

TEST(ShisanshuiPatterns, StraightCandidatesStopAtTheRoomOfTheList) {
    const ShisanShuiGameLogic logic;
    // The three runs are 3-7, 4-8 and 5-9. Each also has three other fives and three other sixes
    // to swap in one at a time: 3 + 3 * (3 + 3) = 21, one more than the list takes.
    const Cards hand = sss_test::mixed("3 4 5 5 5 5 6 6 6 6 7 8 9"); // 21 straights in all
    const tagAnalyseType a = logic.GetType(hand.data(), 13);
    const Cards s = sortedOf(hand);
    EXPECT_EQ(a.cbStraightCount, 20);
    for (int k = 0; k < 20; ++k) {
        const auto e = entry(a.cbStraight, k, 5);
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(logic.GetCardLogicValue(s[e[i - 1]]), logic.GetCardLogicValue(s[e[i]]) + 1)
                << "entry " << k;
        }
    }
    // The next field is untouched.
    EXPECT_EQ(a.bFlush, 0);
    // Twenty entries of five positions are 100 bytes, the stretch compared here.
    EXPECT_TRUE(std::all_of(a.cbFlush, a.cbFlush + 100, [](std::uint8_t b) { return b == 0; }));
}

TEST(ShisanshuiPatterns, UnusableInputGivesAnEmptyRecord) {
    const ShisanShuiGameLogic logic;
    tagAnalyseType zero;
    std::memset(&zero, 0, sizeof(zero));
    const Cards bad = sss_test::cards("0A 1A 2A 0E 07");
    const Cards many(14, 0x01);
    // A card with value E, a fourteenth card and a null hand are each refused. The comparison
    // covers every byte, so the whole record has to be cleared, not just its counts.
    for (const tagAnalyseType& a :
         {logic.GetType(bad.data(), 5), logic.GetType(many.data(), 14), logic.GetType(nullptr, 0)}) {
        EXPECT_EQ(std::memcmp(&a, &zero, sizeof(zero)), 0);
    }
}

TEST(ShisanshuiPatterns, SearchLineCardType) {
    const ShisanShuiGameLogic logic;
    // The block is how many cards of each value a line needs and the line is how many values it
    // spans, 0 asking for the longest. A reference of 7 drops 3-7 and admits 4-8, whose top is
    // higher; an ace as reference leaves nothing. Twos never join a line here, so all thirteen
    // values of one colour give a run of twelve, 3 to ace.
    const struct {
        const char* cards;
        std::uint8_t reference, block, line;
        std::vector<std::string> lines; // values, lowest first
    } cases[] = {
        {"03 14 25 36 07", 0, 1, 5, {"3 4 5 6 7"}},
        {"02 13 24 35 06", 0, 1, 5, {}},
        {"0A 12 23 34 05", 0, 1, 5, {}},
        {"0T 1J 2Q 3K 0A", 0, 1, 5, {"10 11 12 13 14"}},
        {"09 1T 2J 3Q 0K 1A", 0, 1, 5, {"9 10 11 12 13", "10 11 12 13 14"}},
        {"09 1T 2J 3Q 0K 1A", 0, 1, 6, {"9 10 11 12 13 14"}},
        {"09 1T 2J 3Q 0K 1A", 0, 1, 0, {"9 10 11 12 13 14"}},
        {"03 14 25 36 07 18 29", 0, 1, 5, {"3 4 5 6 7", "4 5 6 7 8", "5 6 7 8 9"}},
        {"03 14 25 36 07 18 29", 0, 1, 6, {"3 4 5 6 7 8", "4 5 6 7 8 9"}},
        {"03 14 25 36 07 18 29", 0, 1, 0, {"3 4 5 6 7 8 9"}},
        {"03 13 04 14 05 15 06 16", 0, 2, 3, {"3 3 4 4 5 5", "4 4 5 5 6 6"}},
        {"03 14 25 36 07 18 29 3T", 0x07, 1, 5, {"4 5 6 7 8", "5 6 7 8 9", "6 7 8 9 10"}},
        {"09 1T 2J 3Q 0K 1A", 0x01, 1, 5, {}},
        {"09 1T 2J 3Q 0K 1A", 0x0D, 1, 5, {"10 11 12 13 14"}},
        {"0A 02 03 04 05 06 07 08 09 0T 0J 0Q 0K", 0, 1, 13, {}},
        {"0A 02 03 04 05 06 07 08 09 0T 0J 0Q 0K", 0, 1, 12, {"3 4 5 6 7 8 9 10 11 12 13 14"}},
    };
    for (const auto& c : cases) {
        const Cards hand = sss_test::cards(c.cards);
        const auto n = static_cast<std::uint8_t>(hand.size());
        tagShiSanZhangSearchCardResult r;
        const std::uint8_t found = logic.SearchLineCardType(hand.data(), n, c.reference, c.block, c.line, &r);
        ASSERT_EQ(found, c.lines.size()) << c.cards << " line " << int(c.line);
        EXPECT_EQ(r.cbSearchCount, found);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(sss_test::values(r.cbResultCard[i], r.cbCardCount[i]), c.lines[i]) << c.cards;
        }
        // Without a result record the return value tells only whether a line exists, so three
        // lines still give 1.
        EXPECT_EQ(logic.SearchLineCardType(hand.data(), n, c.reference, c.block, c.line, nullptr),
                  c.lines.empty() ? 0 : 1)
            << c.cards;
    }
}

TEST(ShisanshuiPatterns, SearchLineTakesTheHighColourFirstAndRefusesBadInput) {
    const ShisanShuiGameLogic logic;
    const Cards pairs = sss_test::cards("03 33 24 14 25 05");
    tagShiSanZhangSearchCardResult r;
    ASSERT_EQ(logic.SearchLineCardType(pairs.data(), 6, 0, 2, 3, &r), 1);
    // Values run upwards, but within a value the higher colour leads: 33 before 03, although the
    // hand gave 03 first.
    EXPECT_EQ(sss_test::show(r.cbResultCard[0], r.cbCardCount[0]), "33 03 24 14 25 05");

    const Cards bad = sss_test::cards("03 14 25 36 0E");
    EXPECT_EQ(logic.SearchLineCardType(bad.data(), 5, 0, 1, 5, &r), 0);
    // r still held a count of 1 from the search before, so this shows that a refusal resets it.
    EXPECT_EQ(r.cbSearchCount, 0);
    const Cards many(14, 0x03);
    EXPECT_EQ(logic.SearchLineCardType(many.data(), 14, 0, 1, 5, &r), 0);
    EXPECT_EQ(logic.SearchLineCardType(pairs.data(), 6, 0, 0, 3, &r), 0);
}

} // namespace
