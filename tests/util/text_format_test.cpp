#include "core/util/text_format.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormat, FillsConversionsFromTheArgumentsInOrder) {
    EXPECT_EQ(formatText("Room %s is full (%d/%d)", "A1", 4, 4), "Room A1 is full (4/4)");
    EXPECT_EQ(formatText("%05d|%-4s|%.2f|%x|%%", 42, std::string("ab"), 3.14159, 255u),
              "00042|ab  |3.14|ff|%");
    EXPECT_EQ(formatText("%lld points", 9000000000LL), "9000000000 points");
    EXPECT_EQ(formatText("%d", 4294967295u), "4294967295");
    EXPECT_EQ(formatText("%u", -1), "18446744073709551615");
}

TEST(TextFormat, MissingPatternsAndArgumentsAreHarmless) {
    EXPECT_EQ(formatText(nullptr, 1, "x"), "");
    EXPECT_EQ(formatText(nullptr), "");
    // A pattern with more conversions than arguments keeps the extra ones as written, never reading
    // memory that was not passed.
    EXPECT_EQ(formatText("%s won %d and %s", "Li", 3), "Li won 3 and %s");
    EXPECT_EQ(formatText("%n%p%*d", 1), "%n%p%*d");
    EXPECT_EQ(formatText("50%"), "50%");
    EXPECT_EQ(formatText("%5", 1), "%5");
    // A null text argument prints as empty.
    EXPECT_EQ(formatText("[%s]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_EQ(safeText(nullptr), "");
    EXPECT_EQ(safeText("ok"), "ok");
}

TEST(TextFormat, ArgumentsFormatByTheirOwnType) {
    // The pattern came from a file and may disagree with the code; the argument's type wins.
    EXPECT_EQ(formatText("%d", "seven"), "seven");
    EXPECT_EQ(formatText("%s", 7), "7");
    EXPECT_EQ(formatText("%d", 2.75), "2");
    EXPECT_EQ(formatText("%.1f", 3), "3.0");
    EXPECT_EQ(formatText("%c", 'A'), "A");
}

} // namespace
