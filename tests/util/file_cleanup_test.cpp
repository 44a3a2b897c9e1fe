#include "core/util/file_cleanup.h"

#include "util_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileCleanupTest : public utiltest::UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        clock_.setUnixTime(now_);
        pictures_ = dir() + "pictures/";
        fs::create_directories(pictures_ + "sub.png");
    }

    // A file of the given size (sparse, so 60 MiB costs nothing) last modified daysAgo days ago.
    void addFile(const std::string& name, uint64_t size, double daysAgo) {
        const std::string path = pictures_ + name;
        { std::ofstream(path, std::ios::binary); }
        fs::resize_file(path, size);
        const auto mtime = fs::file_time_type::clock::now() -
                           std::chrono::seconds(static_cast<long long>(daysAgo * 86400)) -
                           std::chrono::seconds(realNow() - now_);
        fs::last_write_time(path, mtime);
    }
    bool exists(const std::string& name) const { return fs::exists(pictures_ + name); }

    static int64_t realNow() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // The engine clock is fixed a day behind the machine, so the file times are the fake clock's.
    const int64_t now_ = realNow() - 86400;
    std::string pictures_;
};

constexpr uint64_t kMiB = 1048576;

TEST_F(FileCleanupTest, ListsPicturesOlderThanFifteenDaysWithTheirTotal) {
    addFile("old.png", 60 * kMiB, 16);
    addFile("a.png.tmp", 45 * kMiB + 5, 30); // ".png" anywhere in the name
    addFile("recent.png", 80 * kMiB, 14);
    addFile("old.jpg", 80 * kMiB, 40);
    std::vector<std::string> names = {"stale entry"};
    EXPECT_EQ(getNeedDeleteFileAtVec(pictures_, names), 105);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.png.tmp", "old.png"}));
    EXPECT_EQ(getFilePathAtVec(pictures_),
              (std::vector<std::string>{"a.png.tmp", "old.jpg", "old.png", "recent.png"}));

    // The caller's rule: above 100 MiB the old pictures go, nothing else does.
    deleteFile(pictures_, names);
    EXPECT_FALSE(exists("old.png"));
    EXPECT_FALSE(exists("a.png.tmp"));
    EXPECT_TRUE(exists("recent.png"));
    EXPECT_TRUE(exists("old.jpg"));
    EXPECT_TRUE(exists("sub.png"));
    EXPECT_EQ(getNeedDeleteFileAtVec(pictures_, names), 0);
    EXPECT_TRUE(names.empty());
}

TEST_F(FileCleanupTest, AgeIsCountedOnTheEngineClock) {
    addFile("edge.png", 2 * kMiB - 1, 15.5);
    std::vector<std::string> names;
    EXPECT_EQ(getNeedDeleteFileAtVec(pictures_, names), 1); // whole MiB, rounded down
    clock_.setUnixTime(now_ - 86400);                       // one day earlier it was 14.5 days old
    EXPECT_EQ(getNeedDeleteFileAtVec(pictures_, names), 0);
    EXPECT_TRUE(names.empty());
}

TEST_F(FileCleanupTest, MissingFolderAndEmptyListsDoNothing) {
    std::vector<std::string> names = {"x"};
    EXPECT_EQ(getNeedDeleteFileAtVec(dir() + "none/", names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(getFilePathAtVec(dir() + "none/").empty());
    addFile("keep.png", 10, 100);
    deleteFile(pictures_, {});
    EXPECT_TRUE(exists("keep.png"));
    // A folder given without its slash names the same files it listed.
    deleteFile(pictures_.substr(0, pictures_.size() - 1), {"keep.png"});
    EXPECT_FALSE(exists("keep.png"));
}

// The start-up clean-up runs in the writable folder, which may be one the user chose: only the names the
// picture cache gives are counted and listed, whatever else there is.
TEST_F(FileCleanupTest, TheCacheListingTakesOnlyTheCachesOwnNames) {
    const std::string cached = "0123456789ABCDEF0123456789ABCDEF.png";
    addFile(cached, 60 * kMiB, 16);
    addFile("FEDCBA9876543210FEDCBA9876543210.png", 50 * kMiB, 20);
    addFile("00000000000000000000000000000000.png", 80 * kMiB, 14); // a cached file, not old yet
    for (const char* own :
         {"holiday.png", "0123456789abcdef0123456789abcdef.png", // lower case
          "0123456789ABCDEF0123456789ABCDE.png", "0123456789ABCDEF0123456789ABCDEF0.png",
          "0123456789ABCDEG0123456789ABCDEF.png", "0123456789ABCDEF0123456789ABCDEF.png.bak",
          "0123456789ABCDEF0123456789ABCDEF.PNG"})
        addFile(own, 100 * kMiB, 30);
    std::vector<std::string> names = {"stale entry"};
    EXPECT_EQ(getOldCachePictures(pictures_, names), 110);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{cached, "FEDCBA9876543210FEDCBA9876543210.png"}));
    EXPECT_EQ(getOldCachePictures(dir() + "none/", names), 0);
    EXPECT_TRUE(names.empty());
}

} // namespace
