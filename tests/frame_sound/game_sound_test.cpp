/*
 * Checks how sound lists are read from XML and how a key and a gender become a file path.
 * LoadGameSound fills a table owned by the caller, SharedGameSound hands out a shared read-only
 * table, and GetGameSound builds the path from either kind. The lists live in the engine's file
 * overlay, log lines are collected by the fixture, and variant picks come from a replaceable
 * random source. These three are global to the engine, so the fixture puts them back after each
 * test.
 */
#include "frame/game_sound.h"

#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/random.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hands out the numbers a test lists, so each variant pick is known.
class ScriptedRandom final : public gx::RandomSource {
public:
    // Strict in both directions: a draw beyond the list fails the test, and left() shows the
    // numbers that were not drawn.
    explicit ScriptedRandom(std::deque<long> numbers) : numbers_(std::move(numbers)) {}
    void srand48(long) override {}
    long lrand48() override {
        if (numbers_.empty()) {
            ADD_FAILURE() << "more random numbers drawn than scripted";
            return 0;
        }
        long n = numbers_.front();
        numbers_.pop_front();
        return n;
    }
    double drand48() override { return 0.0; }
    size_t left() const { return numbers_.size(); }

private:
    std::deque<long> numbers_;
};

// Sound files come from the engine's in-memory overlay under the names a game loads them by.
class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        gx::FileUtils::instance().reset();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
        gx::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        gx::setRandomSource(nullptr);
        gx::setLogSink({});
        gx::FileUtils::instance().reset();
    }
    // Gives each text a new path within the test, so a list kept from an earlier load cannot
    // answer for a different text.
    std::string file(const std::string& text) {
        std::string name = "Game/Test" + std::to_string(files_++) + "/sound/sound.xml";
        gx::FileUtils::instance().addOverlayFile(name, text);
        return name;
    }

    std::vector<std::string> log_;
    int files_ = 0;
};

tagGameSoundItem item(uint8_t w, uint8_t m, const char* name) {
    tagGameSoundItem i;
    i.cbWomanCount = w;
    i.cbManCount = m;
    // Cuts a name that is too long for the field and still ends it with a zero.
    std::snprintf(i.szName, sizeof i.szName, "%s", name);
    return i;
}

TEST_F(GameSoundTest, LoadKeepsFirstOfADuplicateAndSkipsIncompleteElements) {
    GameSoundTable table;
    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<sounds>
  <item key="hu" count_w="2" count_m="3" name="hu"/>
  <other key="peng" count_w="1" count_m="0" name="peng"/>
  <item key="hu" count_w="9" count_m="9" name="second"/>
  <item key="gang" count_w="1" name="gang"/>
  <item count_w="1" count_m="1" name="nokey"/>
  <item key="big" count_w="258" count_m="1" name="big"/>
  <item key="long" count_w="1" count_m="1" name="abcdefghijabcdefghijabcdefghij12"/>
  <item key="edge" count_w="1" count_m="1" name="abcdefghijabcdefghijabcdefghij1"/>
</sounds>)";
    // The four kept are hu, peng, big and edge. The element's own name does not matter, so "other"
    // counts as well. Dropped are the second hu, gang without count_m, the entry without a key,
    // and long, whose name has 32 characters; the 31 of edge still fit.
    EXPECT_EQ(LoadGameSound(table, file(xml)), 4);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table["hu"].cbWomanCount, 2);
    EXPECT_EQ(table["hu"].cbManCount, 3);
    EXPECT_STREQ(table["hu"].szName, "hu");
    EXPECT_EQ(table["peng"].cbWomanCount, 1);
    EXPECT_EQ(table["big"].cbWomanCount, 2); // low byte of 258
    EXPECT_STREQ(table["edge"].szName, "abcdefghijabcdefghijabcdefghij1");
    EXPECT_EQ(table.count("gang"), 0u);
    EXPECT_EQ(table.count("long"), 0u);
}

TEST_F(GameSoundTest, UnusableFileKeepsThePreviousTable) {
    GameSoundTable table;
    ASSERT_EQ(LoadGameSound(table, file(R"(<s><i key="hu" count_w="1" count_m="1" name="hu"/></s>)")), 1);

    // In turn: XML cut off in the middle, an empty file, text that is not XML, and a path with no
    // file.
    const std::string unusable[] = {file("<s><i key=\"x\" count_w=\"1\""), file(""), file("plain text"),
                                    "Game/Absent/sound/sound.xml"};
    for (const std::string& path : unusable) {
        log_.clear();
        EXPECT_EQ(LoadGameSound(table, path), 0) << path;
        // A failed load writes exactly one log line.
        EXPECT_EQ(log_.size(), 1u) << path;
        ASSERT_EQ(table.size(), 1u) << path;
        EXPECT_STREQ(table["hu"].szName, "hu");
    }

    // A well-formed file without entries does replace the table.
    EXPECT_EQ(LoadGameSound(table, file("<sounds/>")), 0);
    EXPECT_TRUE(table.empty());
}

// A list read once is handed out again only while its file stays as it was; one that did not parse is
// never handed out, and each load of it says so again.
TEST_F(GameSoundTest, AListChangedSinceItWasReadIsReadAgain) {
    gx::FileUtils& files = gx::FileUtils::instance();
    const std::string name = "Game/Kept/sound/sound.xml";
    auto list = [](const char* stem) {
        return std::string(R"(<s><i key="hu" count_w="1" count_m="2" name=")") + stem + R"("/></s>)";
    };
    GameSoundTable table;
    files.addOverlayFile(name, list("hu"));
    for (int i = 0; i < 2; ++i) {
        // Starts each pass with a foreign entry, so the second load, of an unchanged file, also
        // has to replace the whole table and not just report a count.
        table = {{"old", item(1, 1, "old")}};
        ASSERT_EQ(LoadGameSound(table, name), 1);
        ASSERT_EQ(table.count("hu"), 1u);
        EXPECT_STREQ(table["hu"].szName, "hu");
        EXPECT_EQ(table["hu"].cbManCount, 2);
    }
    files.addOverlayFile(name, list("hu_new"));
    ASSERT_EQ(LoadGameSound(table, name), 1);
    EXPECT_STREQ(table["hu"].szName, "hu_new");
    files.addOverlayFile(name, "<s><i key=");
    for (int i = 0; i < 2; ++i) {
        log_.clear();
        EXPECT_EQ(LoadGameSound(table, name), 0);
        EXPECT_EQ(log_.size(), 1u);
        EXPECT_STREQ(table["hu"].szName, "hu_new");
    }
    files.removeOverlayFile(name);
    EXPECT_EQ(LoadGameSound(table, name), 0);
    // The same text as at the start, after a broken version and a removal: neither failure keeps
    // the path from loading again.
    files.addOverlayFile(name, list("hu"));
    ASSERT_EQ(LoadGameSound(table, name), 1);
    EXPECT_STREQ(table["hu"].szName, "hu");
}

// Every table of one unchanged list holds the same entries rather than a copy of its own; a table that
// holds a list keeps it as it was read when the file changes, and the next table reads the new one.
TEST_F(GameSoundTest, TablesOfOneUnchangedListShareIt) {
    gx::FileUtils& files = gx::FileUtils::instance();
    const std::string name = "Game/Shared/sound/sound.xml";
    files.addOverlayFile(name, R"(<s><i key="hu" count_w="1" count_m="1" name="hu"/></s>)");
    const std::shared_ptr<const GameSoundTable> first = SharedGameSound(name);
    ASSERT_TRUE(first);
    // Compares the pointers, so equality means one shared table and not two equal ones.
    EXPECT_EQ(SharedGameSound(name), first);
    EXPECT_EQ(GetGameSound(first, "hu", 1, "Game/Shared/"), "Game/Shared/sound/man/hu.mp3");

    files.addOverlayFile(name, R"(<s><i key="hu" count_w="1" count_m="1" name="hu_new"/></s>)");
    const std::shared_ptr<const GameSoundTable> next = SharedGameSound(name);
    ASSERT_TRUE(next);
    // The first table is still held here, so its address cannot have been reused and a different
    // pointer really means a new table.
    EXPECT_NE(next, first);
    EXPECT_STREQ(next->at("hu").szName, "hu_new");
    EXPECT_STREQ(first->at("hu").szName, "hu");

    files.addOverlayFile(name, "<s><i key=");
    // A list that does not parse gives a null pointer, and GetGameSound answers a null table with
    // an empty path.
    EXPECT_FALSE(SharedGameSound(name));
    EXPECT_EQ(GetGameSound(nullptr, "hu", 1, "Game/Shared/"), "");
}

TEST_F(GameSoundTest, PathFollowsGenderCountAndRandomPick) {
    const GameSoundTable table = {
        {"one", item(1, 0, "one")}, {"three", item(3, 3, "three")}, {"none", item(0, 0, "none")}};
    struct Case {
        const char* key;
        uint8_t gender;
        std::deque<long> randoms;
        const char* path;
    };
    // The variant is the random number modulo the count for that gender: 5 mod 3 is 2 and gives
    // the suffix _2, while 3 mod 3 is 0 and gives none. With a count of 0 or 1 the plain name is
    // used and nothing is drawn. Genders other than 0 and 1, and unknown keys, give an empty path,
    // also without a draw.
    const Case cases[] = {
        {"one", 0, {}, "Game/X/sound/woman/one.mp3"},
        {"one", 1, {}, "Game/X/sound/man/one.mp3"},
        {"none", 0, {}, "Game/X/sound/woman/none.mp3"},
        {"three", 0, {0}, "Game/X/sound/woman/three.mp3"},
        {"three", 0, {1}, "Game/X/sound/woman/three_1.mp3"},
        {"three", 1, {2}, "Game/X/sound/man/three_2.mp3"},
        {"three", 1, {3}, "Game/X/sound/man/three.mp3"},
        {"three", 0, {5}, "Game/X/sound/woman/three_2.mp3"},
        {"three", 2, {}, ""},
        {"three", 255, {}, ""},
        {"missing", 0, {}, ""},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.randoms);
        gx::setRandomSource(&random);
        EXPECT_EQ(GetGameSound(table, c.key, c.gender, "Game/X/"), c.path) << c.key << " " << int(c.gender);
        // Nothing may be left over, which catches a draw that was expected but not made.
        EXPECT_EQ(random.left(), 0u) << c.key;
        // The scripted source dies at the end of this pass, so the engine must let go of it first.
        gx::setRandomSource(nullptr);
    }
}

TEST_F(GameSoundTest, ThreeVariantsComeAboutEquallyOften) {
    const GameSoundTable table = {{"chi", item(3, 1, "chi")}};
    // Runs on the engine's own source with a fixed seed, so the counts repeat from run to run.
    gx::srand48(2024);
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i)
        ++seen[GetGameSound(table, "chi", 0, "")];
    ASSERT_EQ(seen.size(), 3u);
    for (const char* path : {"sound/woman/chi.mp3", "sound/woman/chi_1.mp3", "sound/woman/chi_2.mp3"}) {
        // An even split of 3000 picks is 1000 each. The spread is about 26, so the margin of 150
        // is wide for a fair pick yet catches a clear bias.
        EXPECT_GT(seen[path], 850) << path;
        EXPECT_LT(seen[path], 1150) << path;
    }
}

TEST_F(GameSoundTest, EachCallReturnsItsOwnPath) {
    const GameSoundTable table = {{"a", item(1, 1, "a")}, {"b", item(1, 1, "b")}};
    // Both paths are fetched before either is compared, so the first has to survive the second
    // call.
    const std::string first = GetGameSound(table, "a", 0, "F/");
    const std::string second = GetGameSound(table, "b", 1, "F/");
    EXPECT_EQ(first, "F/sound/woman/a.mp3");
    EXPECT_EQ(second, "F/sound/man/b.mp3");
}

} // namespace
