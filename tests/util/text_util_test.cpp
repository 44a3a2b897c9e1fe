#include "core/util/text_util.h"

#include "engine/files.h"
#include "util_fixture.h"

#include <climits>

namespace {

using utiltest::UtilTest;

TEST_F(UtilTest, TransformToWanSwitchesToTenThousandsAboveSixDigitsAndTruncates) {
    language_["number_fmt_wan"] = "n\xE4\xB8\x87"; // "n万"
    const std::string wan = "\xE4\xB8\x87";
    const struct {
        long long value;
        std::string text;
    } cases[] = {
        {0, "0"},
        {999999, "999999"},
        {-999999, "-999999"},
        {1000000, "100.0" + wan},
        {1999999, "199.9" + wan}, // truncated, not rounded
        {1234567, "123.4" + wan},
        {-2500000, "-250.0" + wan},
        {-1000000, "-100.0" + wan},
        {-1000999, "-100.0" + wan},
        {-1999999, "-199.9" + wan},
        // Beyond what single precision holds exactly: still cut, never rounded up.
        {19999999, "1999.9" + wan},
        {16777217, "1677.7" + wan},
        {123456789012LL, "12345678.9" + wan},
        {-123456789012LL, "-12345678.9" + wan},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransformToWan(c.value), c.text) << c.value;
}

TEST_F(UtilTest, TransformToWanFormatsValuesBeyondThirtyTwoBits) {
    language_["number_fmt_wan"] = "n";
    // 3e12 in units of ten thousand is 3e8: far beyond what an int keeps, shown whole.
    EXPECT_EQ(TransformToWan(3000000000000LL), "300000000.0");
    EXPECT_EQ(TransformToWan(5000000000LL), "500000.0");
    // The extremes stay defined.
    EXPECT_EQ(TransformToWan(LLONG_MAX), "922337203685477.5");
    EXPECT_EQ(TransformToWan(LLONG_MIN), "-922337203685477.5");
}

TEST_F(UtilTest, TransformToWanWithoutLanguageTextIsEmptyNotACrash) {
    EXPECT_EQ(TransformToWan(5000000), "");
    EXPECT_EQ(TransformToWan(12), "12");
}

TEST(TextUtil, NumbersToTextAndBack) {
    EXPECT_EQ(i2str(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(i2str(42), "42");
    EXPECT_EQ(f2str(1.005f), "1.00"); // 1.005f is just below 1.005
    EXPECT_EQ(f2str(-2.5f), "-2.50");
    const struct {
        const char* text;
        long long value;
    } cases[] = {{"123", 123},
                 {"  -45x7", -45},
                 {"+8", 8},
                 {"abc", 0},
                 {"", 0},
                 {"99999999999", 99999999999LL},
                 {"99999999999999999999999", LLONG_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(str2i(c.text), c.value) << c.text;
}

TEST(TextUtil, StrRepReplacesOnlyTheFirstOccurrence) {
    std::string s = "%s and %s";
    EXPECT_TRUE(strRep(s, "%s", "one"));
    EXPECT_EQ(s, "one and %s");
    EXPECT_TRUE(strRepll(s, "%s", 7000000000LL));
    EXPECT_EQ(s, "one and 7000000000");
    EXPECT_FALSE(strRep(s, "%d", "x"));
    EXPECT_EQ(s, "one and 7000000000");
    std::string f = "cost: #";
    EXPECT_TRUE(strRepf(f, "#", 3.14159f));
    EXPECT_EQ(f, "cost: 3.14");
}

TEST(TextUtil, IsAllNumberAndLimitstring) {
    const struct {
        std::string text;
        bool digits;
    } cases[] = {{"", false}, {"0123456789", true}, {"12a", false}, {" 1", false}, {"-1", false}};
    for (auto c : cases)
        EXPECT_EQ(IsAllNumber(c.text), c.digits) << c.text;
    EXPECT_EQ(getLimitstring("a long nickname", 4), "a long nickname");
}

TEST_F(UtilTest, GetPlistTextReadsTheStringOfAKey) {
    gx::FileUtils::instance().addOverlayFile("texts.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>win</key><string>You win</string><key>count</key><integer>3</integer></dict></plist>)");
    EXPECT_EQ(GetPlistText("win", "texts.plist"), "You win");
    EXPECT_EQ(GetPlistText("lose", "texts.plist"), "");
    EXPECT_EQ(GetPlistText("win", "missing.plist"), "");
    EXPECT_EQ(GetPlistText(nullptr, "texts.plist"), "");
}

} // namespace
