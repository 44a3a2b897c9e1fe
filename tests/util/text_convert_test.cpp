#include "core/util/text_convert.h"
#include "core/util/text_cut.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const std::string kNihaoUtf8 = "\xE4\xBD\xA0\xE5\xA5\xBD";
const std::string kNihaoGbk = "\xC4\xE3\xBA\xC3";

TEST(TextConvert, Utf8AndGbkBothWays) {
    EXPECT_EQ(u2a(kNihaoUtf8), kNihaoGbk);
    EXPECT_EQ(a2u(kNihaoGbk), kNihaoUtf8);
    EXPECT_EQ(u2a("Player_01"), "Player_01");
    EXPECT_EQ(a2u(u2a("A" + kNihaoUtf8 + "9")), "A" + kNihaoUtf8 + "9");
}

TEST(TextConvert, EmptyNullAndMalformedGiveEmpty) {
    EXPECT_EQ(u2a(""), "");
    EXPECT_EQ(a2u(""), "");
    EXPECT_EQ(u2a(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(a2u(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(a2u("\xC4"), "");       // a lead byte without its trail
    EXPECT_EQ(a2u("ab\xFF\xFF"), ""); // not GBK at all: no partial "ab"
    EXPECT_EQ(u2a("\xE4\xBD"), "");   // a UTF-8 character cut short
    EXPECT_EQ(u2a("x\xC0\xAFy"), ""); // an overlong form
}

TEST(TextConvert, CodeConvertRefusesWhatDoesNotFitOrCannotOpen) {
    char out[8];
    EXPECT_EQ(code_convert("utf-8", "gbk", kNihaoUtf8.data(), 6, out, sizeof out), 0);
    EXPECT_EQ(std::string(out), kNihaoGbk);
    char small[3];
    EXPECT_EQ(code_convert("utf-8", "gbk", kNihaoUtf8.data(), 6, small, sizeof small), -1);
    EXPECT_EQ(small[0], 0);
    EXPECT_EQ(code_convert("utf-8", "no-such-charset", "a", 1, out, sizeof out), -1);
}

TEST(TextCut, CutsAtTheLastWholeCharacter) {
    const std::string utf8 = "ab" + kNihaoUtf8; // a b [3] [3]
    const std::string gbk = "ab" + kNihaoGbk;   // a b [2] [2]
    const struct {
        std::string text;
        TextEncoding encoding;
        std::size_t maxBytes;
        std::size_t length;
    } cases[] = {
        {utf8, TextEncoding::Utf8, 100, 8},
        {utf8, TextEncoding::Utf8, 8, 8},
        {utf8, TextEncoding::Utf8, 7, 5},
        {utf8, TextEncoding::Utf8, 5, 5},
        {utf8, TextEncoding::Utf8, 4, 2},
        {utf8, TextEncoding::Utf8, 0, 0},
        {gbk, TextEncoding::Gbk, 6, 6},
        {gbk, TextEncoding::Gbk, 5, 4},
        {gbk, TextEncoding::Gbk, 3, 2},
        {gbk, TextEncoding::Gbk, 1, 1},
        // A stray byte counts as one, so a broken text still gets cut instead of emptied.
        {"a\x80"
         "bc",
         TextEncoding::Utf8, 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textCutLength(c.text, c.maxBytes, c.encoding), c.length)
            << c.text.size() << " bytes to " << c.maxBytes;
}

TEST(TextCut, CutTextsStillConvert) {
    // A 31-byte nickname field: ten three-byte characters plus one would be split at byte 31.
    std::string name;
    for (int i = 0; i < 11; ++i)
        name += kNihaoUtf8.substr(0, 3);
    const std::string cut = cutText(name, 31, TextEncoding::Utf8);
    EXPECT_EQ(cut.size(), 30u);
    EXPECT_EQ(u2a(cut).size(), 20u);

    std::string gbk;
    for (int i = 0; i < 20; ++i)
        gbk += kNihaoGbk.substr(0, 2);
    char field[32];
    copyTextToField(field, sizeof field, "a" + gbk, TextEncoding::Gbk);
    EXPECT_EQ(std::strlen(field), 31u);
    EXPECT_EQ(field[31], '\0');
    EXPECT_FALSE(a2u(field).empty());
    copyTextToField(field, sizeof field, gbk, TextEncoding::Gbk);
    EXPECT_EQ(std::strlen(field), 30u); // 31 would split the sixteenth character
    EXPECT_EQ(field[30], '\0');
    EXPECT_EQ(field[31], '\0');
}

TEST(TextCut, FieldCopyStopsAtAnEmbeddedZeroAndClearsTheRest) {
    char field[8];
    std::memset(field, 'z', sizeof field);
    copyTextToField(field, sizeof field, std::string("ab\0cd", 5), TextEncoding::Utf8);
    EXPECT_STREQ(field, "ab");
    for (std::size_t i = 2; i < sizeof field; ++i)
        EXPECT_EQ(field[i], '\0');
}

} // namespace
