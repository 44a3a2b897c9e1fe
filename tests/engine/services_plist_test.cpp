/*
 * Checks how property lists become value maps, from overlay files and from files on disk. One
 * sample covers the conversions, and a table of bad inputs must each give an empty map and a log
 * line. The last test changes files in ways that are easy to miss and expects the current content
 * each time, from getValueMapFromFile and sharedValueMapFromFile alike.
 */
#include "services_fixture.h"

#include "engine/plist.h"

#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>

namespace {

using gx::Value;

class PlistTest : public gxtest::ServicesTest {};

// Seven top-level keys: strings, integers, a real, a boolean and an array with a dictionary
// inside. The test counts them, so a key added here changes that number.
const char* kPhrases = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>ChatCount</key><string>2</string>
    <key>chat_1</key><string>快点吧</string>
    <key>VoiceCount</key><integer>3</integer>
    <key>negative</key><integer>-7</integer>
    <key>delay</key><real>0.25</real>
    <key>loop</key><true/>
    <key>frames</key><array><string>a.png</string><dict><key>x</key><integer>4</integer></dict></array>
</dict>
</plist>)";

TEST_F(PlistTest, DictionaryFromAFileWithScalarConversions) {
    gx::FileUtils::instance().addOverlayFile("Game/X/Phrase/config.plist", kPhrases);
    gx::ValueMap m = gx::getValueMapFromFile("Game/X/Phrase/config.plist");
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m["ChatCount"].asInt(), 2); // a number written as a string
    EXPECT_EQ(m["chat_1"].asString(), "快点吧");
    EXPECT_EQ(m["VoiceCount"].asString(), "3");
    EXPECT_EQ(m["negative"].asInt(), -7);
    EXPECT_FLOAT_EQ(m["delay"].asFloat(), 0.25f);
    EXPECT_TRUE(m["loop"].asBool());
    const auto& frames = m["frames"].asValueVector();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].asString(), "a.png");
    EXPECT_EQ(frames[1].asValueMap().at("x").asInt(), 4);
    // Missing entries and wrong container types read as empty.
    EXPECT_TRUE(m["chat_9"].isNull());
    EXPECT_EQ(m["chat_9"].asString(), "");
    EXPECT_EQ(m["chat_9"].asInt(), 0);
    EXPECT_TRUE(m["chat_1"].asValueMap().empty());
}

// XML allows no reference to a NUL character, so zero.plist fails as a whole. The array file does
// parse, but has no dictionary at its top, hence its different log text.
TEST_F(PlistTest, MissingMalformedOrNonDictionaryFilesGiveEmptyAndALogLine) {
    const struct {
        const char* name;
        const char* text; // nullptr: no such file
        const char* logPart;
    } cases[] = {
        {"none.plist", nullptr, "missing"},
        {"cut.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key><str", "not a property list"},
        {"zero.plist", "<plist><dict><key>a</key><string>x&#0;y</string></dict></plist>",
         "not a property list"},
        {"array.plist", "<plist><array><integer>1</integer></array></plist>", "not a dictionary"},
        {"binary.plist", "bplist00\x01\x02", "not a property list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same text, so a line left from the one before would satisfy the
        // check.
        clearLog();
        if (c.text) gx::FileUtils::instance().addOverlayFile(c.name, c.text);
        EXPECT_TRUE(gx::getValueMapFromFile(c.name).empty());
        EXPECT_TRUE(logged(c.logPart));
    }
}

// A dictionary read once is handed out again only while its file stays as it was: an overlay changed,
// a file rewritten, the same name found in another folder, or a malformed one each read afresh.
TEST_F(PlistTest, AFileChangedSinceItWasReadIsReadAgain) {
    gx::FileUtils& files = gx::FileUtils::instance();
    auto dict = [](const char* value) {
        return std::string("<plist><dict><key>v</key><string>") + value + "</string></dict></plist>";
    };
    // Reads through both functions and requires them to agree. A dash stands for a map without the
    // key, as a malformed file gives.
    auto read = [](const std::string& name) {
        const gx::ValueMap m = gx::getValueMapFromFile(name);
        EXPECT_EQ(*gx::sharedValueMapFromFile(name), m) << name;
        auto it = m.find("v");
        return it == m.end() ? std::string("-") : it->second.asString();
    };

    files.addOverlayFile("o.plist", dict("one"));
    EXPECT_EQ(read("o.plist"), "one");
    EXPECT_EQ(read("o.plist"), "one");
    files.addOverlayFile("o.plist", dict("two"));
    EXPECT_EQ(read("o.plist"), "two");
    files.clearOverlay();
    files.addOverlayFile("o.plist", dict("one"));
    EXPECT_EQ(read("o.plist"), "one");

    // On disk: files dated an hour back, as an old resource is.
    const std::string a = dir() + "a/", b = dir() + "b/";
    // Dates the file age seconds back, so each rewrite below differs in size or in time as chosen,
    // not by the moment it was made.
    auto write = [](const std::string& path, const std::string& text, time_t age) {
        ASSERT_TRUE(gx::FileUtils::instance().writeStringToFile(text, path));
        const time_t when = ::time(nullptr) - age;
        const struct utimbuf times = {when, when};
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    };
    write(a + "d.plist", dict("aaa"), 3600);
    files.setSearchPaths({a});
    EXPECT_EQ(read("d.plist"), "aaa");
    EXPECT_EQ(read("d.plist"), "aaa");
    write(a + "d.plist", dict("bbbb"), 3600); // another size, the same time
    EXPECT_EQ(read("d.plist"), "bbbb");
    write(a + "d.plist", dict("cccc"), 7200); // the same size, another time
    EXPECT_EQ(read("d.plist"), "cccc");
    // The same name, size and age as the file in a, but in a folder searched first: only where it
    // was found tells the two apart.
    write(b + "d.plist", dict("dddd"), 7200);
    files.setSearchPaths({b, a});
    EXPECT_EQ(read("d.plist"), "dddd");
    write(b + "d.plist", "<plist><dict><key>v</key><str", 3600);
    // Twice, because a failed read must not be kept as an empty result: the second read has to log
    // the failure again.
    for (int i = 0; i < 2; ++i) {
        clearLog();
        EXPECT_EQ(read("d.plist"), "-");
        EXPECT_TRUE(logged("not a property list"));
    }
    // With this file gone the name leads to folder a again, whose file was last written with cccc.
    std::filesystem::remove(b + "d.plist");
    EXPECT_EQ(read("d.plist"), "cccc");
}

} // namespace
