#include "tests/games/shisanshui/cards.h"

#include <gtest/gtest.h>

namespace {

using namespace shisanshui;
using sss_test::Cards;

bool nextBeats(const ShisanShuiGameLogic& logic, const char* first, const char* next, bool sameDun) {
    const Cards a = sss_test::cards(first), b = sss_test::cards(next);
    return logic.CompareCard(a.data(), b.data(), static_cast<std::uint8_t>(a.size()),
                             static_cast<std::uint8_t>(b.size()), sameDun);
}

TEST(ShisanshuiCompare, CompareCardTellsWhetherTheNextHandWins) {
    const struct {
        const char* first;
        const char* next;
        bool sameDun;
        bool nextWins;
    } cases[] = {
        // front JJ4 against middle JJ952: the pairs tie, single 0 is 4 against 9
        {"3J 2J 04", "1J 0J 09 15 22", false, true},
        {"1J 0J 09 15 22", "3J 2J 04", false, false},
        // KK953 then KK972: in the same dun single 1 decides; across duns the pair cards' colours
        {"3K 2K 09 15 23", "1K 0K 29 37 12", true, true},
        {"3K 2K 09 15 23", "1K 0K 29 37 12", false, false},
        {"1K 0K 09 15 23", "3K 2K 29 37 12", false, true},
        // AKQ against AKQ73: only the top three values, then the aces' colours
        {"0A 1K 2Q", "3A 0K 1Q 07 13", false, true},
        {"3A 1K 2Q", "0A 0K 1Q 07 13", false, false},
        {"0A 1K 2Q", "3A 0K 1Q 07 13", true, true},
        // high cards differing in the fourth card only
        {"3A 1K 2Q 08 13", "0A 0K 1Q 09 12", true, true},
        {"3A 1K 2Q 08 13", "0A 0K 1Q 09 12", false, false},
        // full houses look at the triple alone
        {"08 18 28 0A 1A", "09 19 29 02 12", true, true},
        {"09 19 29 02 12", "08 18 28 0A 1A", true, false},
        // straights of one type compare the top card, then its colour
        {"0A 12 23 34 05", "1A 22 33 04 15", true, true},
        {"3A 12 23 34 05", "1A 22 33 04 15", true, false},
        {"0A 1K 2Q 3J 0T", "1A 2K 3Q 0J 1T", false, true},
        // types first: any pair beats high card, a triple front loses to a full house middle
        {"0A 1K 2Q", "02 12 33 04 05", false, true},
        {"07 17 27", "02 12 22 33 03", false, true},
        {"07 17 27", "02 12 33 04 15", false, false},
        // four of a kind: the four alone
        {"05 15 25 35 0A", "06 16 26 36 02", false, true},
    };
    const ShisanShuiGameLogic logic;
    for (const auto& c : cases) {
        EXPECT_EQ(nextBeats(logic, c.first, c.next, c.sameDun), c.nextWins)
            << c.first << " / " << c.next << (c.sameDun ? " same dun" : " cross dun");
    }
}

TEST(ShisanshuiCompare, CompareCardRefusesUnusableInput) {
    const ShisanShuiGameLogic logic;
    const char* hands[] = {"0A 1K 2Q", "3A 0K 1Q 07 13", "07 17 27 37 0A",
                           "0A 1A 2A 3A 0K 1K 2K 3K 0Q 1Q 2Q 3Q 0J"};
    for (const char* h : hands) {
        for (bool same : {true, false})
            EXPECT_FALSE(nextBeats(logic, h, h, same)) << h;
    }
    EXPECT_FALSE(nextBeats(logic, "0A 1K 2Q", "3A 0K 1Q 07", false)); // 3 and 4
    EXPECT_FALSE(nextBeats(logic, "02 13 24 35 07", "0A 1A 2A 3A 0K 1K 2K 3K 0Q 1Q 2Q 3Q 0J", true)); // 5, 13
    EXPECT_FALSE(nextBeats(logic, "02 13 24", "0A 1K 0E 07 13", false)); // not a card
    EXPECT_FALSE(nextBeats(logic, "02 13 24", "0A 1K 00 07 13", false)); // empty slot
    EXPECT_FALSE(nextBeats(logic, "02 13 24", "05 05 05 05 05", false)); // repeated byte
    EXPECT_TRUE(nextBeats(logic, "02 12 24 35 37", "0A 1K 2K", false));  // 5 then 3
    Cards big(14, 0x05);
    EXPECT_FALSE(logic.CompareCard(big.data(), big.data(), 14, 14, true));
}

TEST(ShisanshuiCompare, WholeHandsOfOneSpecialType) {
    const ShisanShuiGameLogic logic;
    // Six pairs: the highest exact pair decides; a four stands for two pairs but is never looked at.
    EXPECT_TRUE(nextBeats(logic, "02 12 03 13 24 34 05 25 07 17 27 37 1K",
                          "02 12 03 13 24 34 05 25 07 17 0A 1A 1K", true));
    // Dragons never beat each other; one-colour dragons go by colour.
    EXPECT_FALSE(nextBeats(logic, "0A 1K 2Q 3J 0T 09 18 27 36 05 14 23 32",
                           "1A 2K 3Q 0J 1T 19 28 37 06 15 24 33 02", true));
    EXPECT_TRUE(nextBeats(logic, "2A 2K 2Q 2J 2T 29 28 27 26 25 24 23 22",
                          "3A 3K 3Q 3J 3T 39 38 37 36 35 34 33 32", true));
}

TEST(ShisanshuiCompare, CompareCard1RanksTheFirstHand) {
    const ShisanShuiGameLogic logic;
    const struct {
        const char* first;
        const char* next;
        int result;
    } cases[] = {
        {"09 19 29 02 12", "08 18 28 0A 1A", 2},
        {"08 18 28 0A 1A", "09 19 29 02 12", 0},
        {"0A 1K 2Q", "0A 1K 2Q", 1},
        {"0A 1K 2Q", "3A 2K 1Q", 1},       // colours play no part
        {"0J 1J 24", "2J 3J 34 13 02", 0}, // same type, equal as far as the front goes: shorter is smaller
        {"0A 1K 2Q", "02 12 33", 0},
        {"3J 2J 09 15 22", "1J 0J 08 17 26", 2},
    };
    for (const auto& c : cases) {
        const Cards a = sss_test::cards(c.first), b = sss_test::cards(c.next);
        EXPECT_EQ(
            logic.CompareCard1(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size())),
            c.result)
            << c.first << " / " << c.next;
    }
    const Cards nine(9, 0x05);
    EXPECT_EQ(logic.CompareCard1(nine.data(), 9, nine.data(), 3), 0);
}

TEST(ShisanshuiCompare, WaterOfAnArrangement) {
    const ShisanShuiGameLogic logic;
    const struct {
        const char* front;
        const char* middle;
        const char* back;
        std::uint8_t water;
    } cases[] = {
        {"07 17 27", "09 19 29 02 12", "05 15 25 35 0A", 9},
        {"07 17 27", "19 18 17 16 15", "2A 2K 2Q 2J 2T", 18},
        {"0A 1K 2Q", "09 19 2K 35 02", "0J 1J 2J 33 14", 3},
        {"0A 1K 2Q", "08 18 28 38 13", "33 34 35 36 37", 14},
        {"0A 1K 2Q", "03 04 05 06 07", "09 19 29 39 1A", 15},
        {"0A 1K 2Q", "08 18 28 03 13", "19 18 17 16 15", 8},
        // Ace-low straight flushes count as straight flushes, in any order; an ace-high one too.
        {"07 17 27", "0A 05 04 03 02", "1A 15 14 13 12", 18},
        {"07 17 27", "3K 3A 3Q 3J 3T", "0K 0A 0Q 0J 09", 14},
        // One colour with a gap is only a flush.
        {"0A 1K 2Q", "0A 02 03 04 06", "19 18 17 16 15", 7},
        // A dun holding an empty slot or a byte off the deck has no pattern.
        {"07 17 00", "09 19 29 02 12", "05 15 25 35 0A", 7},
        {"0A 1K 2Q", "09 19 29 02 1E", "05 15 25 35 0A", 6},
        {"0A 1K 2Q", "08 18 28 03 13", "09 19 29 39 00", 4},
    };
    for (const auto& c : cases) {
        const Cards f = sss_test::cards(c.front), m = sss_test::cards(c.middle), b = sss_test::cards(c.back);
        EXPECT_EQ(logic.ThreeDunAllShuiShu(f.data(), m.data(), b.data()), c.water)
            << c.front << " | " << c.middle << " | " << c.back;
    }
}

} // namespace
