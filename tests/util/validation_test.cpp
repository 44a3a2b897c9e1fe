/*
 * Feeds tables of strings to the phone, password and identity number checks and compares each
 * verdict with the expected one. The tests share no state, and a failing row prints its text so it
 * can be found in the table.
 */
#include "core/util/validation.h"

#include <gtest/gtest.h>

namespace {

// A valid number has eleven digits. The second digit's lower edge lies between 128..., refused,
// and 138..., accepted. The row ending in a letter is also eleven long, so it fails for the letter
// and not for its length.
TEST(Validation, PhoneNumbers) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"13812345678", true},   {"19912345678", true},
        {"14000000000", true},   {"12812345678", false},
        {"10812345678", false},  {"23812345678", false},
        {"138123456789", false}, {"1381234567", false},
        {"1381234567a", false},  {"", false},
    };
    for (auto c : cases)
        EXPECT_EQ(EfficacyPhoneNumber(c.text), c.valid) << c.text;
}

// Lengths from 6 to 16 are accepted, both ends included.
TEST(Validation, PasswordLength) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {{"12345", false},
                 {"123456", true},
                 {std::string(16, 'a'), true},
                 {std::string(17, 'a'), false},
                 // Bytes, not characters: two three-byte characters are six bytes.
                 {"\xE4\xBD\xA0\xE5\xA5\xBD", true}};
    for (auto c : cases)
        EXPECT_EQ(EfficacyPassword(c.text), c.valid) << c.text;
}

TEST(Validation, IdentityNumbers) {
    // Rows marked "even with its check character" isolate the date rule, since a wrong last
    // character would refuse them anyway. Month and day are each held to a range of their own, so
    // 29 February 1999 passes; the row after it differs only in its last character.
    const struct {
        std::string text;
        bool valid;
        const char* why;
    } cases[] = {
        {"11010519491231002X", true, "check character X"},
        {"11010519491231002x", true, "lower-case x stands for X"},
        {"440524188001010014", false, "year 1880"},
        {"330102189912311239", false, "year 1899 even with its check character"},
        {"33010219991331123X", false, "month 13 even with its check character"},
        {"330102199901321238", false, "day 32"},
        {"33010219991200123X", false, "day 0"},
        {"330102210001011239", true, "year 2100"},
        {"330102210101011236", false, "year 2101"},
        {"330102199902291237", true, "day and month in range"},
        {"330102199902291230", false, "bad check character"},
        {"11010519491231002Y", false, "not a digit or X"},
        {"1101051949123X0024", false, "X before the check character"},
        {"110105491231002", true, "15 digits: month and day only"},
        {"110105491331002", false, "15 digits, month 13"},
        {"110105491200002", false, "15 digits, day 0"},
        {"1101054912310021", false, "16 characters"},
        {"", false, "empty"},
    };
    for (auto c : cases)
        EXPECT_EQ(EfficacyPassPortID(c.text), c.valid) << c.text << ": " << c.why;
}

} // namespace
