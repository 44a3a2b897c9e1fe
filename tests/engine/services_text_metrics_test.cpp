#include "engine/text_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(TextMetrics, WidthIsCodePointsTimesFontSize) {
    const struct {
        const char* text;
        size_t codePoints;
    } cases[] = {
        {"", 0},
        {"hello", 5},
        {"你好", 2},     // three bytes each
        {"a😀b", 3},      // four-byte sequence
        {"\xE4\xBD", 2}, // a cut sequence: each byte stands alone
        {"\xFF"
         "a",
         2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gx::codePointCount(c.text), c.codePoints) << c.text;
        EXPECT_FLOAT_EQ(gx::textWidth(c.text, 24.f), 24.f * c.codePoints) << c.text;
    }
}

TEST(TextMetrics, WrapsAnywhereAtTheWidthAndAtLineBreaks) {
    // 13 characters at size 24 in a 300-wide label: 12 fit on the first line.
    const std::string text = "一二三四五六七八九十壹贰叁";
    auto lines = gx::wrapText(text, 24.f, 300.f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(gx::codePointCount(lines[0]), 12u);
    EXPECT_EQ(lines[1], "叁");
    auto e = gx::measureText(text, 24.f, 300.f);
    EXPECT_FLOAT_EQ(e.width, 288.f);
    EXPECT_FLOAT_EQ(e.height, 48.f);
    EXPECT_EQ(e.lines, 2);

    // No wrap width: one line per '\n'; an empty line still counts.
    e = gx::measureText("ab\n\nabcd", 10.f);
    EXPECT_EQ(e.lines, 3);
    EXPECT_FLOAT_EQ(e.width, 40.f);
    EXPECT_FLOAT_EQ(e.height, 30.f);
    // A width narrower than one character still places one per line.
    EXPECT_EQ(gx::wrapText("abc", 20.f, 5.f).size(), 3u);
    e = gx::measureText("", 20.f, 100.f);
    EXPECT_EQ(e.lines, 0);
    EXPECT_FLOAT_EQ(e.height, 0.f);
}

} // namespace
