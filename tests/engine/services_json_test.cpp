#include "engine/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gx::JsonDocument;

TEST(Json, ReadsTheTreeWithDefaultsForMissingOrMistypedKeys) {
    auto doc = JsonDocument::parse(R"({"ErrorCode":0,"ErrorMsg":"成功","Score":9007199254740993,
        "Neg":-9223372036854775808,"Big":18446744073709551615,"Real":1.5,"On":true,
        "List":[{"id":1},{"id":2,"name":"b"}],"Str":"12"})");
    ASSERT_NE(doc, nullptr);
    auto r = doc->root();
    EXPECT_TRUE(r.isObject());
    EXPECT_EQ(r.getInt("ErrorCode", -1), 0);
    EXPECT_EQ(r.getString("ErrorMsg"), "成功");
    // 64-bit integers keep every digit (a double would lose the last one).
    EXPECT_EQ(r.getInt("Score"), 9007199254740993LL);
    EXPECT_EQ(r.getInt("Neg"), INT64_MIN);
    EXPECT_TRUE(r.getBool("On"));

    const struct {
        const char* key;
        int64_t expected;
    } ints[] = {
        {"Missing", -1},  // missing key
        {"ErrorMsg", -1}, // a string is not an integer
        {"Str", -1},      // not even a numeric one
        {"Big", -1},      // beyond int64
        {"Real", -1},     // not integral
        {"List", -1},
    };
    for (const auto& c : ints)
        EXPECT_EQ(r.getInt(c.key, -1), c.expected) << c.key;
    EXPECT_EQ(r.getString("Score", "none"), "none");
    EXPECT_EQ(r.getString("Missing", "none"), "none");
    EXPECT_FALSE(r.getBool("ErrorCode", false));

    auto list = r["List"];
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1).getString("name"), "b");
    EXPECT_EQ(list.at(0).getString("name", "?"), "?");
    // Out of range and chains through missing values give null views, never a crash.
    EXPECT_TRUE(list.at(5).isNull());
    EXPECT_EQ(r["No"]["Deeper"].at(3).getInt("x", 7), 7);
    EXPECT_EQ(r["ErrorMsg"]["x"].size(), 0u);
    EXPECT_EQ(r.keys().size(), 9u);
}

TEST(Json, TextThatDoesNotParseGivesNoTree) {
    const std::string bad[] = {
        "",
        "   ",
        "{\"a\":1",
        "<html>502 Bad Gateway</html>",
        "{\"a\":1} trailing",
        "\"\xff\xfe\"",                                // not UTF-8
        std::string(200, '[') + std::string(200, ']'), // deeper than any reply
    };
    for (const auto& text : bad)
        EXPECT_EQ(JsonDocument::parse(text), nullptr) << text.substr(0, 40);
    // Scalars and arrays are trees too.
    ASSERT_NE(JsonDocument::parse("[1,2]"), nullptr);
    EXPECT_EQ(JsonDocument::parse("42")->root().asInt(), 42);
    // Brackets inside strings do not count as depth.
    EXPECT_NE(JsonDocument::parse("{\"s\":\"" + std::string(500, '[') + "\"}"), nullptr);
}

} // namespace
