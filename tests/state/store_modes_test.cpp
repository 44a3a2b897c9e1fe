// Every store the client creates in its folder is readable by its owner only, whatever the umask, and
// the settings key file is used only when it is the user's own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <vector>

#include "core/services/pay_handle.h"
#include "core/services/table_score_handle.h"
#include "core/util/game_log.h"
#include "core/util/singleton.h"
#include "engine/files_log.h"
#include "tests/state/state_fixture.h"
#include "tests/support/owner_rights.h"

namespace {

class StoreModes : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // With no mask at all a file made with a loose mode shows it.
        m_oldMask = ::umask(0);
    }
    void TearDown() override {
        ::umask(m_oldMask);
        gx::setLogSink({});
        StateTest::TearDown();
    }
    // The permission bits of a file in the folder, or -1 when it is not there.
    int modeOf(const std::string& name) const {
        struct stat st;
        if (::lstat((dir() + name).c_str(), &st) != 0) return -1;
        return static_cast<int>(st.st_mode & 0777);
    }
    void captureLog() {
        gx::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    mode_t m_oldMask = 022;
    std::vector<std::string> lines;
};

TEST_F(StoreModes, EveryStoreIsCreatedReadableByItsOwnerOnly) {
    gx::Settings::instance().setStringForKey("ACCOUNTS", "wanderer");
    gx::Settings::instance().setProtectedStringForKey("PASSWORD", "0123456789abcdef0123456789abcdef");
    state()->m_GameChickCount[104] = 3;
    state()->saveGameChickCount();
    ASSERT_TRUE(PayHandle::getInstance()->IOS_InsertOrder("77", "receipt"));
    ASSERT_TRUE(Singleton<TableScoreHandle>::getInstance()->OpenDB());
    Singleton<TableScoreHandle>::getInstance()->CloseDB();
    CCLogEx("a line for the log");

    for (const char* name : {"settings.json", "settings.key", "GameChickCount.db", "IosOrderSave.db",
                             "QMGameScore.db", "GameLog.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(modeOf(name), 0600);
    }
}

TEST_F(StoreModes, AKeyFileOpenToOthersIsClosedToThemAndStillOpensTheValue) {
    ASSERT_TRUE(gx::Settings::instance().setProtectedStringForKey("PASSWORD", "digest"));
    ASSERT_EQ(::chmod((dir() + "settings.key").c_str(), 0644), 0);
    captureLog();
    gx::Settings::resetInstance();
    EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD"), "digest");
    EXPECT_EQ(modeOf("settings.key"), 0600);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("was open to others (mode 644)"), std::string::npos) << lines[0];
}

TEST_F(StoreModes, AKeyFileOfAnotherUserIsNeverUsed) {
    ASSERT_TRUE(gx::Settings::instance().setProtectedStringForKey("PASSWORD", "digest"));
    const std::string key = dir() + "settings.key";
    if (::chown(key.c_str(), 65534, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "handing a file to another user needs root";
    captureLog();
    gx::Settings::resetInstance();
    EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD", "none"), "none");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("belongs to another user (uid 65534); it is not used"), std::string::npos)
        << lines[0];
    // A new secret goes under a fresh key of the user's own, in place of the foreign one.
    ASSERT_TRUE(gx::Settings::instance().setProtectedStringForKey("PASSWORD", "fresh"));
    struct stat st;
    ASSERT_EQ(::stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD"), "fresh");
}

// A store an older run left open to others (a score store at 0644) is closed to them when it is next
// opened, as the key file is, and says so; its contents stay.
TEST_F(StoreModes, AStoreLeftOpenToOthersIsClosedToThemWhenOpened) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"settings.json",
         [] {
             gx::Settings::resetInstance();
             EXPECT_EQ(gx::Settings::instance().getStringForKey("ACCOUNTS"), "wanderer");
         }},
        {"GameChickCount.db", [this] { state()->readGameChickCount(); }},
        {"IosOrderSave.db",
         [] {
             PayHandle::getInstance()->CloseDB();
             EXPECT_TRUE(PayHandle::getInstance()->IOS_InsertOrder("78", "receipt"));
             PayHandle::getInstance()->CloseDB();
         }},
        {"QMGameScore.db",
         [] {
             ASSERT_TRUE(Singleton<TableScoreHandle>::getInstance()->OpenDB());
             Singleton<TableScoreHandle>::getInstance()->CloseDB();
         }},
        {"GameLog.txt", [] { CCLogEx("another line for the log"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir() + c.name;
        std::ofstream(path, std::ios::binary)
            << (std::string(c.name) == "settings.json" ? R"({"ACCOUNTS": "wanderer"})" : "");
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        lines.clear();
        captureLog();
        c.open();
        gx::setLogSink({});
        EXPECT_EQ(modeOf(c.name), 0600);
        bool said = false;
        for (const std::string& line : lines)
            said = said || (line.find(path) != std::string::npos &&
                            line.find("was open to others (mode 644)") != std::string::npos);
        EXPECT_TRUE(said) << testing::PrintToString(lines);
    }
}

// A store its owner made read-only is still read (the receipts it holds are offered again), not set aside.
TEST_F(StoreModes, AStoreThatCanBeReadButNotWrittenIsStillRead) {
    PayHandle* pay = PayHandle::getInstance();
    pay->CloseDB();
    ASSERT_TRUE(pay->IOS_InsertOrder("79", "receipt"));
    pay->CloseDB();
    const std::string path = dir() + PayHandle::kDatabaseName;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    {
        qmtest::OwnerRightsOnly owner;
        EXPECT_EQ(pay->IOS_ReadOrders().size(), 1u);
        pay->CloseDB();
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// No file the client keeps is written through a symbolic link, waited on as a FIFO, refused for good as
// a folder or written over while it cannot be opened: what stands in its place is set aside (kept as it
// is, a link as a link), the file a link points to is left as it is, and the client goes on with a file of
// its own, saying so.
TEST_F(StoreModes, WhatStandsInAStoreOrTheLogsPlaceIsSetAside) {
    struct File {
        const char* name;
        // Uses the file, and checks that what it keeps is there afterwards.
        std::function<void()> use;
        const char* refused; // how the log says a file that cannot be opened was found
    };
    const std::vector<File> files = {
        {"GameChickCount.db",
         [this] {
             state()->readGameChickCount();
             state()->updateGameChickCount(104);
             state()->saveGameChickCount();
             state()->readGameChickCount();
             EXPECT_EQ(state()->m_GameChickCount[104], 1);
             state()->m_GameChickCount.clear();
         },
         "cannot be read: Permission denied"},
        {"IosOrderSave.db",
         [] {
             PayHandle::getInstance()->CloseDB();
             EXPECT_TRUE(PayHandle::getInstance()->IOS_InsertOrder("79", "receipt"));
             EXPECT_EQ(PayHandle::getInstance()->IOS_ReadOrders().size(), 1u);
             PayHandle::getInstance()->CloseDB();
         },
         "cannot be read: Permission denied"},
        {"QMGameScore.db",
         [] {
             ASSERT_TRUE(Singleton<TableScoreHandle>::getInstance()->OpenDB());
             Singleton<TableScoreHandle>::getInstance()->CloseDB();
         },
         "cannot be read: Permission denied"},
        {"GameLog.txt", [] { CCLogEx("a line that stays in the client's own log"); },
         "cannot be written: Permission denied"},
    };
    enum class Standing { Link, Fifo, Folder, Unopenable };
    const std::vector<std::pair<Standing, const char*>> standings = {
        {Standing::Link, "a link"}, {Standing::Fifo, "a FIFO"}, {Standing::Folder, "a folder"},
        {Standing::Unopenable, "a file its mode closes to its owner"}};
    const std::string target = dir() + "not-the-clients";
    for (const File& f : files) {
        for (const auto& [standing, what] : standings) {
            SCOPED_TRACE(std::string(f.name) + ", " + what);
            const std::string path = dir() + f.name;
            std::filesystem::remove_all(path);
            std::ofstream(target, std::ios::binary | std::ios::trunc) << "someone else's file";
            std::string said = path;
            switch (standing) {
            case Standing::Link:
                std::filesystem::create_symlink(target, path);
                said += " is a symbolic link, which is not followed";
                break;
            case Standing::Fifo:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                said += " is not a regular file";
                break;
            case Standing::Folder:
                std::filesystem::create_directories(path + "/inside");
                said += " is not a regular file";
                break;
            case Standing::Unopenable:
                std::ofstream(path, std::ios::binary) << "the owner's own bytes";
                std::filesystem::permissions(path, std::filesystem::perms::none);
                said += std::string(" ") + f.refused;
                break;
            }
            said += "; set aside as ";
            lines.clear();
            captureLog();
            {
                qmtest::OwnerRightsOnly owner;
                f.use();
            }
            gx::setLogSink({});
            std::ifstream in(target, std::ios::binary);
            std::stringstream untouched;
            untouched << in.rdbuf();
            EXPECT_EQ(untouched.str(), "someone else's file");
            struct stat st;
            ASSERT_EQ(::lstat(path.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            std::string aside;
            for (const std::string& line : lines) {
                if (const size_t at = line.find(said); at != std::string::npos) {
                    aside = line.substr(at + said.size());
                    aside = aside.substr(0, aside.find(','));
                }
            }
            ASSERT_FALSE(aside.empty()) << said << "\n" << testing::PrintToString(lines);
            struct stat kept;
            ASSERT_EQ(::lstat(aside.c_str(), &kept), 0);
            switch (standing) {
            case Standing::Link:
                EXPECT_EQ(std::filesystem::read_symlink(aside), target);
                break;
            case Standing::Fifo:
                EXPECT_TRUE(S_ISFIFO(kept.st_mode));
                break;
            case Standing::Folder:
                EXPECT_TRUE(std::filesystem::exists(aside + "/inside"));
                break;
            case Standing::Unopenable:
                EXPECT_EQ(qmtest::bytesOfOwnFile(aside), "the owner's own bytes");
                break;
            }
        }
    }
    std::ifstream log(dir() + "GameLog.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("a line that stays in the client's own log"), std::string::npos);

    // A link on the way to the folder (a linked home folder) is the user's own choice, and is followed.
    std::filesystem::create_directories(dir() + "real");
    std::filesystem::create_directory_symlink(dir() + "real", dir() + "linked");
    gx::FileUtils::instance().setWritablePath(dir() + "linked/");
    state()->readGameChickCount();
    state()->updateGameChickCount(104);
    state()->saveGameChickCount();
    state()->readGameChickCount();
    EXPECT_EQ(state()->m_GameChickCount[104], 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir() + "real/GameChickCount.db"));
}

} // namespace
