/*
 * Exercises gx::FileUtils on real files below the fixture's dir(): finding, reading, writing,
 * removing and listing. A relative name is looked for in the overlay first, then in the search
 * paths in order, which hang off the resource root unless they are absolute. A failed lookup gives
 * an empty path, an empty optional or an empty string, depending on the call.
 */
#include "services_fixture.h"

#include <sys/stat.h>
#include <utime.h>

#include <fstream>

namespace {

using gx::FileUtils;

class FilesTest : public gxtest::ServicesTest {
protected:
    // Writes with the standard library, so the set-up does not rest on the code being tested.
    // Binary mode keeps the sizes exact.
    void put(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(FilesTest, SearchPathsOverlayAndAbsolutePathsResolveInOrder) {
    FileUtils& f = FileUtils::instance();
    f.setResourceRoot(dir() + "res");
    put(dir() + "res/a.txt", "root");
    put(dir() + "res/Game/X/a.txt", "game");
    put(dir() + "res/Game/X/only.txt", "only");

    EXPECT_EQ(f.getStringFromFile("a.txt"), "root");
    // The empty entry stands for the resource root. Game/X/ comes first, so its a.txt hides the
    // one in the root.
    f.setSearchPaths({"Game/X/", ""});
    EXPECT_EQ(f.getStringFromFile("a.txt"), "game");
    EXPECT_EQ(f.fullPathForFilename("only.txt"), dir() + "res/Game/X/only.txt");
    EXPECT_EQ(f.fullPathForFilename("missing.txt"), "");
    EXPECT_FALSE(f.getContents("missing.txt").has_value());
    EXPECT_EQ(f.getStringFromFile("missing.txt"), "");
    // A folder is not a file.
    EXPECT_FALSE(f.isFileExist("Game"));

    // The overlay wins over every search path and is served from memory.
    f.addOverlayFile("a.txt", "overlay");
    EXPECT_EQ(f.getStringFromFile("a.txt"), "overlay");
    EXPECT_TRUE(f.isFileExist("a.txt"));
    f.removeOverlayFile("a.txt");
    EXPECT_EQ(f.getStringFromFile("a.txt"), "game");

    // Game/X/ is still first in the search paths, yet an absolute path goes straight to the root's
    // copy.
    EXPECT_EQ(f.getStringFromFile(dir() + "res/a.txt"), "root");
    EXPECT_TRUE(f.isFileExist(dir() + "res/a.txt"));
}

TEST_F(FilesTest, SearchPathsAreJoinedWithOneSlashWhateverTheirEnds) {
    FileUtils& f = FileUtils::instance();
    f.setResourceRoot(dir() + "res");
    put(dir() + "res/Game/X/a.txt", "game");
    put(dir() + "abs/b.txt", "abs");
    // An empty found means a miss. The "/" rows search from the top of the file system, so
    // substr(1) cuts the leading slash from the name and the join has to put back exactly one.
    const struct {
        std::string searchPath, name, found;
    } cases[] = {
        {"Game/X", "a.txt", dir() + "res/Game/X/a.txt"},
        {"Game/X/", "a.txt", dir() + "res/Game/X/a.txt"},
        {"Game/X///", "a.txt", dir() + "res/Game/X/a.txt"},
        {"", "Game/X/a.txt", dir() + "res/Game/X/a.txt"},
        {dir() + "abs", "b.txt", dir() + "abs/b.txt"},
        {dir() + "abs//", "b.txt", dir() + "abs/b.txt"},
        {"/", (dir() + "abs/b.txt").substr(1), dir() + "abs/b.txt"},
        {"//", (dir() + "abs/b.txt").substr(1), dir() + "abs/b.txt"},
        {"Game/X", "b.txt", ""},
    };
    for (const auto& c : cases) {
        // Each call replaces the whole list. The last row relies on it: b.txt exists in abs, which
        // an earlier row searched, and must not be found.
        f.setSearchPaths({c.searchPath});
        EXPECT_EQ(f.fullPathForFilename(c.name), c.found) << c.searchPath << " + " << c.name;
        EXPECT_EQ(f.isFileExist(c.name), !c.found.empty()) << c.searchPath << " + " << c.name;
    }
}

TEST_F(FilesTest, AtomicWriteReplacesWholeFilesAndCreatesTheFolder) {
    FileUtils& f = FileUtils::instance();
    const std::string path = f.getWritablePath() + "sub/data.bin";
    // The length is given because of the zero byte; without it the string would end after "a".
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(f.writeStringToFile(bytes, path));
    EXPECT_EQ(*f.getContents(path), bytes);
    ASSERT_TRUE(f.writeStringToFile("second", path));
    EXPECT_EQ(f.getStringFromFile(path), "second");
    // A write that cannot happen leaves the old file as it was.
    EXPECT_FALSE(f.writeStringToFile("x", path + "/under-a-file"));
    EXPECT_FALSE(f.writeStringToFile("x", f.getWritablePath() + "dir/"));
    // A single entry shows that neither the replacement nor the failed writes left a stray file
    // beside data.bin.
    EXPECT_EQ(f.listFiles(f.getWritablePath() + "sub").size(), 1u);
    EXPECT_TRUE(f.removeFile(path));
    EXPECT_FALSE(f.isFileExist(path));
    EXPECT_FALSE(f.removeFile(path));
}

TEST_F(FilesTest, ListingGivesSizesAndModificationTimesOfFilesOnly) {
    FileUtils& f = FileUtils::instance();
    const std::string w = f.getWritablePath();
    put(w + "b.png", std::string(300, 'b'));
    put(w + "a.png", "aa");
    std::filesystem::create_directories(w + "folder");
    // Access and modification time, in seconds since 1970. A fixed time in the past proves that
    // the listing reports the file's own stamp.
    struct utimbuf old {
        1000000000, 1000000000
    };
    ASSERT_EQ(::utime((w + "b.png").c_str(), &old), 0);

    auto list = f.listFiles(w);
    // The subfolder is left out, and a.png is expected first although b.png was written first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "a.png");
    EXPECT_EQ(list[0].size, 2u);
    EXPECT_EQ(list[1].name, "b.png");
    EXPECT_EQ(list[1].fullPath, w + "b.png");
    EXPECT_EQ(list[1].size, 300u);
    EXPECT_EQ(list[1].modifiedTime, 1000000000);
    EXPECT_TRUE(f.listFiles(w + "nowhere").empty());
}

TEST_F(FilesTest, WritablePathIsASettingWithATrailingSlash) {
    FileUtils& f = FileUtils::instance();
    f.setWritablePath(dir() + "deeper/w");
    EXPECT_EQ(f.getWritablePath(), dir() + "deeper/w/");
    // The test makes no such folder itself; setting and reading the path is enough for it to
    // exist.
    EXPECT_TRUE(f.isDirectoryExist(dir() + "deeper/w"));
    EXPECT_EQ(gx::withTrailingSlash("/x//"), "/x/");
    // The root must neither shrink to nothing nor gain a second slash.
    EXPECT_EQ(gx::withTrailingSlash("/"), "/");
}

} // namespace
