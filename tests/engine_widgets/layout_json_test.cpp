// The layout reader's JSON tree against the web API's reader: the same texts taken and refused, and the
// same values read from them.
#include "engine/layout_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using gx::layout_detail::JsonRef;
using gx::layout_detail::JsonTree;
using nlohmann::json;

// Whether the tree's value holds what nlohmann's does (of two members of one name, the last).
::testing::AssertionResult same(const JsonRef& ours, const json& theirs, const std::string& where = "root") {
    // Puts the path of the differing value, such as root.b[2], in front of the message, so a
    // mismatch deep in a tree can be found.
    auto differ = [&](const std::string& what) { return ::testing::AssertionFailure() << where << ": " << what; };
    switch (theirs.type()) {
    case json::value_t::null:
        if (ours.type() != JsonRef::Null) return differ("not null");
        break;
    case json::value_t::boolean:
        if (!ours.isBool() || ours.boolean() != theirs.get<bool>()) return differ("another boolean");
        break;
    // nlohmann's parser gives this type to whole numbers written with a minus sign that fit int64,
    // so -0 lands here as 0. Those without a sign go to the unsigned case.
    case json::value_t::number_integer:
        if (ours.type() != JsonRef::Int || ours.integer() != theirs.get<int64_t>()) return differ("another integer");
        break;
    case json::value_t::number_unsigned:
        if (!ours.isInteger() || ours.number() != static_cast<double>(theirs.get<uint64_t>()))
            return differ("another whole number");
        // The comparison as doubles is too coarse for large values: 9223372036854775807 and
        // 9223372036854775806 become the same double. Where the tree holds an int64, the integers
        // themselves are compared as well.
        if (ours.type() == JsonRef::Int && ours.integer() != static_cast<int64_t>(theirs.get<uint64_t>()))
            return differ("another whole number");
        break;
    case json::value_t::number_float: {
        const double d = theirs.get<double>();
        // The second half of the condition accepts NaN on both sides, since NaN is the one value
        // that differs from itself.
        if (ours.type() != JsonRef::Float || !(ours.number() == d || (d != d && ours.number() != ours.number())))
            return differ("another number");
        break;
    }
    case json::value_t::string:
        if (!ours.isString() || ours.str() != theirs.get<std::string>()) return differ("another text");
        break;
    case json::value_t::array:
        if (!ours.isArray() || ours.size() != theirs.size()) return differ("another list");
        // The sizes are equal by now, so each index exists on both sides. The first item that
        // differs ends the comparison.
        for (size_t k = 0; k < theirs.size(); ++k)
            if (auto r = same(ours.item(k), theirs[k], where + "[" + std::to_string(k) + "]"); !r) return r;
        break;
    case json::value_t::object: {
        if (!ours.isObject()) return differ("not an object");
        // The tree keeps repeated names as separate members while nlohmann keeps one. For {"a": 1,
        // "a": 2, "b": ...} ours.size() is 3, but two members are the last of their name, which
        // matches. With equal counts, finding each of their names below also proves that ours has
        // no extra one.
        size_t names = 0;
        for (size_t k = 0; k < ours.size(); ++k)
            names += ours.lastOfName(k) ? 1 : 0;
        if (names != theirs.size()) return differ("other members");
        for (auto it = theirs.begin(); it != theirs.end(); ++it) {
            const JsonRef m = ours.member(it.key());
            if (!m) return differ("no \"" + it.key() + "\"");
            if (auto r = same(m, *it, where + "." + it.key()); !r) return r;
        }
        break;
    }
    default: return differ("a value JSON text cannot hold");
    }
    return ::testing::AssertionSuccess();
}

TEST(LayoutJsonTest, TakesAndRefusesWhatTheWebReaderDoesWithTheSameValues) {
    // The test checks agreement alone: the taken and refused headings guide the reader and are not
    // compared with anything. The elements are std::string so that the text with a zero byte
    // inside keeps its full length of 4.
    const std::string cases[] = {
        // taken
        R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}})",
        "  [ ]  ",
        "{}",
        "\xEF\xBB\xBF{\"bom\": 1}",
        R"("just a text")",
        "-0",
        "0.5e-3",
        "-12.25E+2",
        "9223372036854775807",
        "-9223372036854775808",
        "9223372036854775808",      // beyond int64: unsigned
        "18446744073709551615",
        "18446744073709551616",     // beyond 64 bits: a floating-point number
        "-9223372036854775809",
        "1e-400",
        "1e-310",                   // below the least normal double
        "2.2250738585072011e-308",
        "123456789012345678901234567890e-10",
        "0.000000000000000000000000000001e-300",
        R"({"a": 1, "a": 2, "b": {"a": [1], "a": "last"}})",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u4e2d", "\ud83d\ude00", "\u0000"])",
        "[\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"]",
        "[\"\xED\x9F\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF\"]",
        R"({"k\u0065y": "escaped name"})",
        "[1,\t2,\r\n3]",
        // refused
        "1e400",                    // beyond a double
        "[-1e400]",
        "123456789e99999999999999999999",
        "",
        "   ",
        "\xEF\xBB{}",
        "\xEF{}",
        "{\"a\": 1,}",
        "[1, 2,]",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "[-]",
        "[NaN]",
        "[tru]",
        "[nulll]",
        "{a: 1}",
        "{\"a\" 1}",
        "{\"a\": 1} x",
        "[1] [2]",
        "['a']",
        "[\"tab\there\"]",
        "[\"unterminated]",
        R"(["\x41"])",
        R"(["\u12"])",
        R"(["\ud800"])",
        R"(["\ud800\u0041"])",
        R"(["\udc00"])",
        "[\"\xC0\xAF\"]",           // an overlong sequence
        "[\"\xED\xA0\x80\"]",       // an encoded half of a pair
        "[\"\xF4\x90\x80\x80\"]",   // beyond U+10FFFF
        "[\"\xE4\xB8\"]",           // cut short
        "[\"\x80\"]",
        "[\"\xFF\"]",
        std::string("[1\0]", 4),
        "{\"a\": /* no comments */ 1}",
        "[[[[]]]",
        "{\"a\": [}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        JsonTree tree;
        // The depth limit of 1000 is far above the nesting of these texts, so a refusal here is
        // about the text's form.
        const bool ours = tree.read(text, 1000) == JsonTree::Read::Ok;
        // The last argument turns exceptions off: a text that nlohmann refuses comes back as a
        // discarded value instead.
        const json theirs = json::parse(text, nullptr, false);
        ASSERT_EQ(ours, !theirs.is_discarded());
        if (ours) {
            EXPECT_TRUE(same(tree.root(), theirs));
        }
    }
}

TEST(LayoutJsonTest, RefusesNestingBeyondItsDepthAsTooDeep) {
    // Even levels are lists and odd ones objects, closed in reverse order: nested(3, "1") gives
    // [{"a": [1]}].
    const auto nested = [](int depth, const char* inner) {
        std::string s;
        for (int k = 0; k < depth; ++k)
            s += k % 2 ? "{\"a\": " : "[";
        s += inner;
        for (int k = depth; k-- > 0;)
            s += k % 2 ? "}" : "]";
        return s;
    };
    JsonTree tree;
    // The limit is inclusive and the innermost number is not a level: 8 brackets pass a limit of 8
    // and 9 do not.
    EXPECT_EQ(tree.read(nested(8, "1"), 8), JsonTree::Read::Ok);
    EXPECT_EQ(tree.read(nested(9, "1"), 8), JsonTree::Read::TooDeep);
    // Within the limit, a bad value must be reported as malformed, so that the two kinds of
    // refusal stay distinct.
    EXPECT_EQ(tree.read(nested(4, "x"), 8), JsonTree::Read::Malformed);
    // A million brackets is refused at the limit rather than read to its end.
    EXPECT_EQ(tree.read(std::string(1000000, '['), 136), JsonTree::Read::TooDeep);
}

TEST(LayoutJsonTest, AddedValuesShareTheTreeAndLeaveEarlierOnesValid) {
    JsonTree tree;
    const std::string text = R"({"name": "a%d", "size": [1, 2], "kids": [{"x": 1}]})";
    ASSERT_EQ(tree.read(text, 16), JsonTree::Read::Ok);
    const JsonRef root = tree.root();
    // Taken before anything is added. A reference is made of the tree and an index, as the
    // construction of copy below shows, so it can outlive a move of the tree's arrays.
    const JsonRef size = root.member("size");
    std::vector<JsonTree::Member> members;
    for (int i = 0; i < 1000; ++i) { // enough to move the tree's arrays more than once
        const uint32_t xy[2] = {tree.addFloat(i), tree.addFloat(-i)};
        // The text passed to addString is a temporary, so the tree must keep its own characters.
        // The size member reuses the index of a value already read, so one list ends up shared by
        // the root and all the added objects.
        members = {{"name", tree.addString("a" + std::to_string(i))},
                   {"size", size.index()},
                   {"position", tree.addArray(xy, 2)},
                   {"tag", tree.addInt(i)}};
        tree.addObject(members.data(), members.size());
    }
    // members still holds the last round of the loop, i = 999, which gives the values expected
    // below.
    const JsonRef copy(&tree, tree.addObject(members.data(), members.size()));
    EXPECT_EQ(copy.member("name").str(), "a999");
    EXPECT_EQ(copy.member("position").item(1).number(), -999.0);
    EXPECT_EQ(copy.member("tag").integer(), 999);
    EXPECT_EQ(copy.member("size").item(1).number(), 2.0);
    // A name the object lacks gives a reference that converts to false.
    EXPECT_FALSE(copy.member("kids"));
    EXPECT_EQ(root.member("name").str(), "a%d");
    EXPECT_EQ(root.member("kids").item(0).member("x").integer(), 1);
    EXPECT_EQ(size.size(), 2u);
}

} // namespace
