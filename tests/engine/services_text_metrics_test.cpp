#include "engine/text_metrics.h"

#include <algorithm>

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

// The measure counts where wrapText copies; both must break the same texts at the same places.
TEST(TextMetrics, MeasureAgreesWithTheWrappedLines) {
    const struct {
        const char* text;
        float fontSize, wrapWidth;
    } cases[] = {
        {"", 10.f, 0.f},
        {"\n", 10.f, 0.f},
        {"abc\n", 10.f, 25.f},
        {"\n\nab", 10.f, 0.f},
        {"abcdefg", 10.f, 30.f},
        {"abcdefg", 10.f, 29.9f},
        {"ab\ncdefgh\ni", 10.f, 40.f},
        {"一二三四五六七八九十壹贰叁", 24.f, 300.f},
        {"a\xE4\xBD\nb\xFF\xFF"
         "c",
         7.f, 15.f},
        {"a😀b😀c", 12.f, 24.f},
        {"abc", 20.f, 5.f},
        {"abc", 0.f, 5.f},
    };
    for (const auto& c : cases) {
        const auto lines = gx::wrapText(c.text, c.fontSize, c.wrapWidth);
        float width = 0.f;
        for (const auto& l : lines)
            width = std::max(width, gx::textWidth(l, c.fontSize));
        const gx::TextExtent e = gx::measureText(c.text, c.fontSize, c.wrapWidth);
        EXPECT_EQ(e.lines, static_cast<int>(lines.size())) << c.text << " in " << c.wrapWidth;
        EXPECT_FLOAT_EQ(e.width, width) << c.text << " in " << c.wrapWidth;
        EXPECT_FLOAT_EQ(e.height, lines.size() * gx::lineHeightOf(c.fontSize)) << c.text;
    }
}

} // namespace
