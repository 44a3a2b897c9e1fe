#include "services_fixture.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "tests/support/owner_rights.h"

namespace {

using gx::Settings;

class SettingsTest : public gxtest::ServicesTest {
protected:
    std::string rawFile() {
        std::ifstream in(dir() + "settings.json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void writeRaw(const std::string& text) {
        std::ofstream out(dir() + "settings.json", std::ios::binary | std::ios::trunc);
        out << text;
    }
};

TEST_F(SettingsTest, MissingKeysReadAsTheDefaults) {
    Settings& s = Settings::instance();
    EXPECT_EQ(s.loadStatus(), Settings::LoadStatus::Missing);
    EXPECT_EQ(s.getIntegerForKey("SOUNDVOLUME", 70), 70);
    EXPECT_FLOAT_EQ(s.getFloatForKey("MUSICVOLUME", 20.f), 20.f);
    EXPECT_TRUE(s.getBoolForKey("AUTOPLAYVOICE", true));
    EXPECT_EQ(s.getStringForKey("ACCOUNTS", "none"), "none");
    EXPECT_EQ(s.getProtectedStringForKey("PASSWORD", "d"), "d");
}

TEST_F(SettingsTest, EveryTypeSurvivesARestart) {
    {
        Settings& s = Settings::instance();
        EXPECT_TRUE(s.setIntegerForKey("count", -42));
        EXPECT_TRUE(s.setFloatForKey("SOUNDVOLUME", 55.5f));
        EXPECT_TRUE(s.setBoolForKey("AUTOPLAYVOICE", false));
        EXPECT_TRUE(s.setStringForKey("ACCOUNTS", "玩家01"));
        EXPECT_TRUE(s.setProtectedStringForKey("PASSWORD", "0123456789ABCDEF0123456789ABCDEF"));
    }
    Settings::resetInstance();
    Settings& s = Settings::instance();
    EXPECT_EQ(s.loadStatus(), Settings::LoadStatus::Loaded);
    EXPECT_EQ(s.getIntegerForKey("count"), -42);
    EXPECT_FLOAT_EQ(s.getFloatForKey("SOUNDVOLUME"), 55.5f);
    EXPECT_FALSE(s.getBoolForKey("AUTOPLAYVOICE", true));
    EXPECT_EQ(s.getStringForKey("ACCOUNTS"), "玩家01");
    EXPECT_EQ(s.getProtectedStringForKey("PASSWORD"), "0123456789ABCDEF0123456789ABCDEF");
    // A type the caller did not store reads as the caller's default.
    EXPECT_EQ(s.getStringForKey("count", "x"), "x");
    EXPECT_EQ(s.getIntegerForKey("ACCOUNTS", 7), 7);
}

TEST_F(SettingsTest, ProtectedValueNeverAppearsInTheClearAndItsKeyFileIsOwnerOnly) {
    const std::string secret = "5F4DCC3B5AA765D61D8327DEB882CF99";
    ASSERT_TRUE(Settings::instance().setProtectedStringForKey("PASSWORD", secret));
    const std::string raw = rawFile();
    EXPECT_NE(raw.find("PASSWORD"), std::string::npos);
    EXPECT_EQ(raw.find(secret), std::string::npos);
    EXPECT_EQ(raw.find("5F4DCC3B"), std::string::npos);

    struct stat st;
    ASSERT_EQ(::stat((dir() + "settings.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // The same secret sealed again gives another text (a fresh nonce each time).
    ASSERT_TRUE(Settings::instance().setProtectedStringForKey("PASSWORD", "something else"));
    ASSERT_TRUE(Settings::instance().setProtectedStringForKey("PASSWORD", secret));
    EXPECT_NE(rawFile(), raw);
    EXPECT_EQ(Settings::instance().getProtectedStringForKey("PASSWORD"), secret);
}

TEST_F(SettingsTest, ProtectedValueRefusesAnotherInstallsKeyOrATamperedText) {
    ASSERT_TRUE(Settings::instance().setProtectedStringForKey("PASSWORD", "secret-digest"));
    Settings::resetInstance();
    // Another install's key: the value does not open and reads as the default.
    std::filesystem::remove(dir() + "settings.key");
    {
        std::ofstream k(dir() + "settings.key", std::ios::binary);
        k << std::string(32, 'k');
    }
    EXPECT_EQ(Settings::instance().getProtectedStringForKey("PASSWORD", "none"), "none");
    // A value moved to another key does not open either (the key name is bound to the value).
    Settings::resetInstance();
    ASSERT_TRUE(Settings::instance().setProtectedStringForKey("A", "alpha"));
    std::string raw = rawFile();
    auto parsed = nlohmann::json::parse(raw);
    parsed["B"] = parsed["A"];
    writeRaw(parsed.dump());
    Settings::resetInstance();
    EXPECT_EQ(Settings::instance().getProtectedStringForKey("A"), "alpha");
    EXPECT_EQ(Settings::instance().getProtectedStringForKey("B", "none"), "none");
}

// The copies set aside beside a file ("<file>.corrupt-<time>[-n]").
std::set<std::string> asideCopies(const std::string& dir, const std::string& name) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string n = entry.path().filename().string();
        if (n.rfind(name + ".corrupt-", 0) == 0) found.insert(entry.path().string());
    }
    return found;
}

// The copies set aside since the last call with `known`, which gets them too. Their names cannot say
// which came last: one made in the next second sorts before a "-2" of this one.
std::vector<std::string> newAsideCopies(const std::string& dir, const std::string& name,
                                        std::set<std::string>& known) {
    std::vector<std::string> added;
    for (const std::string& copy : asideCopies(dir, name))
        if (known.insert(copy).second) added.push_back(copy);
    return added;
}

// What a FIFO in a file's place is, for a look at what was set aside.
bool isFifo(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Whatever stands in the file's place, the store starts from the defaults, keeps working, and keeps what
// was there aside under a name of its own: a second damage never takes the first copy's place.
TEST_F(SettingsTest, DamagedFilesAreSetAsideEachUnderANameOfItsOwn) {
    Settings::instance().setIntegerForKey("SOUNDVOLUME", 30);
    Settings::instance().setStringForKey("ACCOUNTS", "someone");
    const std::string good = rawFile();
    const std::string elsewhere = dir() + "elsewhere.json";
    std::ofstream(elsewhere) << R"({"ACCOUNTS": "elsewhere"})";
    const std::string deep = "{\"k\": " + std::string(20000, '[') + std::string(20000, ']') + "}";
    // A whole value with a NUL byte after it, and a second value after that: the parser would stop at the
    // NUL, and the next save would write over the rest.
    const std::string afterNul = good + std::string(1, '\0') + R"({"ACCOUNTS": "hidden"})";
    // Whole and valid, but far above anything the store writes: not read at all.
    const size_t cap = size_t{1} << 20;
    std::string huge = R"({"ACCOUNTS": "huge"})";
    huge.resize(cap + 1, ' ');
    enum class Kind { Bytes, Link, Folder, Fifo, Unreadable };
    struct Case {
        const char* name;
        Kind kind;
        std::string text;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"cut short by a crash of some other writer", Kind::Bytes, good.substr(0, good.size() / 2), "is corrupt"},
        {"not text at all", Kind::Bytes, "\x01\x02\xff\xfe binary", "is corrupt"},
        {"valid JSON, wrong shape", Kind::Bytes, "[1, 2, 3]", "is corrupt"},
        {"empty", Kind::Bytes, "", "is corrupt"},
        {"a NUL byte and more after the value", Kind::Bytes, afterNul, "is corrupt"},
        {"a NUL byte alone after the value", Kind::Bytes, good + std::string(1, '\0'), "is corrupt"},
        {"a second value after the first", Kind::Bytes, good + " {}", "is corrupt"},
        {"a byte above the size a settings file may hold", Kind::Bytes, huge,
         "is larger than the 1 MiB a settings file may hold, and is not read"},
        {"nested twenty thousand deep", Kind::Bytes, deep, "nested deeper than 8 levels"},
        {"one level deeper than allowed", Kind::Bytes, R"({"k": [[[[[[[[1]]]]]]]]})", "nested deeper"},
        {"a link to another file", Kind::Link, "", "is a symbolic link, which is not followed"},
        {"a folder", Kind::Folder, "", "is not a regular file"},
        // Opened as a file, it would hold the client until something wrote to it.
        {"a FIFO", Kind::Fifo, "", "is not a regular file"},
        // A save would write over it: the remembered account and the volumes would be gone for good.
        {"a file that cannot be read", Kind::Unreadable, good, "cannot be read: Permission denied"},
    };
    const std::string path = dir() + "settings.json";
    std::set<std::string> known;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path);
        if (c.kind == Kind::Bytes || c.kind == Kind::Unreadable) writeRaw(c.text);
        if (c.kind == Kind::Unreadable) std::filesystem::permissions(path, std::filesystem::perms::none);
        if (c.kind == Kind::Link) std::filesystem::create_symlink(elsewhere, path);
        if (c.kind == Kind::Folder) std::filesystem::create_directories(path + "/inside");
        if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        clearLog();
        Settings::resetInstance();
        {
            qmtest::OwnerRightsOnly owner;
            Settings::instance();
        }
        Settings& s = Settings::instance();
        ASSERT_EQ(s.loadStatus(), Settings::LoadStatus::Corrupt);
        EXPECT_TRUE(logged(c.logged));
        EXPECT_TRUE(logged("set aside as " + s.setAsidePath()));
        EXPECT_EQ(s.getIntegerForKey("SOUNDVOLUME", 70), 70);
        EXPECT_EQ(s.getStringForKey("ACCOUNTS"), "");
        // What was there is kept as it was, and every earlier copy with it.
        EXPECT_EQ(newAsideCopies(dir(), "settings.json", known), std::vector<std::string>{s.setAsidePath()});
        EXPECT_EQ(known.size(), i + 1);
        if (c.kind == Kind::Fifo) {
            EXPECT_TRUE(isFifo(s.setAsidePath()));
        }
        if (c.kind == Kind::Bytes || c.kind == Kind::Unreadable) {
            EXPECT_EQ(qmtest::bytesOfOwnFile(s.setAsidePath()), c.text);
        }
        if (c.kind == Kind::Link) {
            EXPECT_EQ(std::filesystem::read_symlink(s.setAsidePath()), elsewhere);
        }
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(std::filesystem::exists(s.setAsidePath() + "/inside"));
        }
        // The store keeps working in a file of its own; the file a link pointed to is not written.
        EXPECT_TRUE(s.setIntegerForKey("SOUNDVOLUME", 40));
        Settings::resetInstance();
        EXPECT_EQ(Settings::instance().getIntegerForKey("SOUNDVOLUME"), 40);
        EXPECT_EQ(Settings::instance().loadStatus(), Settings::LoadStatus::Loaded);
        std::ifstream target(elsewhere);
        std::stringstream t;
        t << target.rdbuf();
        EXPECT_EQ(t.str(), R"({"ACCOUNTS": "elsewhere"})");
    }
    // As deep as allowed, brackets inside a text, white space after the value or as large as allowed is a
    // file like any other.
    std::string largest = R"({"k": 1})";
    largest.resize(cap, ' ');
    for (const std::string& text : {std::string(R"({"k": [[[[[[[1]]]]]]]})"),
                                    std::string(R"({"k": "[[[[[[[[[[[[[[[[{{{{{{{{{{"})"),
                                    std::string("{\"k\": \"\\u0000\"}\n\t \r\n"), largest}) {
        SCOPED_TRACE(text.substr(0, 40));
        writeRaw(text);
        Settings::resetInstance();
        EXPECT_EQ(Settings::instance().loadStatus(), Settings::LoadStatus::Loaded);
        EXPECT_TRUE(Settings::instance().hasKey("k"));
    }
}

// A value set to what the file already holds is not written again (a rename would give the file a new
// identity), unless the last write failed and the file may not hold it.
TEST_F(SettingsTest, AValueSetToWhatItIsIsNotWrittenAgain) {
    Settings& s = Settings::instance();
    ASSERT_TRUE(s.setIntegerForKey("COUNT", 3));
    ASSERT_TRUE(s.setFloatForKey("SOUNDVOLUME", 0.7f));
    ASSERT_TRUE(s.setBoolForKey("AUTOPLAYVOICE", true));
    ASSERT_TRUE(s.setStringForKey("ACCOUNTS", "someone"));
    ASSERT_TRUE(s.setProtectedStringForKey("PASSWORD", "digest"));
    const auto identity = [this] {
        struct stat st;
        EXPECT_EQ(::stat((dir() + "settings.json").c_str(), &st), 0);
        return st.st_ino;
    };
    // Read back by a new run, as start-up does, and set again.
    Settings::resetInstance();
    Settings& again = Settings::instance();
    const ino_t before = identity();
    EXPECT_TRUE(again.setIntegerForKey("COUNT", 3));
    EXPECT_TRUE(again.setFloatForKey("SOUNDVOLUME", 0.7f));
    EXPECT_TRUE(again.setBoolForKey("AUTOPLAYVOICE", true));
    EXPECT_TRUE(again.setStringForKey("ACCOUNTS", "someone"));
    EXPECT_TRUE(again.setProtectedStringForKey("PASSWORD", "digest"));
    EXPECT_TRUE(again.removeKey("ABSENT"));
    EXPECT_EQ(identity(), before);

    struct Change {
        const char* name;
        std::function<bool()> set;
    };
    const std::vector<Change> changes = {
        {"another number", [&] { return again.setIntegerForKey("COUNT", 4); }},
        {"the same number as another type", [&] { return again.setBoolForKey("COUNT", true); }},
        {"another text", [&] { return again.setStringForKey("ACCOUNTS", "other"); }},
        {"another protected text", [&] { return again.setProtectedStringForKey("PASSWORD", "other"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const ino_t was = identity();
        EXPECT_TRUE(c.set());
        EXPECT_NE(identity(), was);
    }
    // A failed write (a folder in the file's way) leaves the value unsaved: setting it again writes it.
    std::filesystem::remove(dir() + "settings.json");
    std::filesystem::create_directory(dir() + "settings.json");
    EXPECT_FALSE(again.setIntegerForKey("COUNT", 9));
    std::filesystem::remove(dir() + "settings.json");
    EXPECT_TRUE(again.setIntegerForKey("COUNT", 9));
    Settings::resetInstance();
    EXPECT_EQ(Settings::instance().getIntegerForKey("COUNT"), 9);
    EXPECT_EQ(Settings::instance().getStringForKey("ACCOUNTS"), "other");
}

// A key file that cannot be used is kept aside and a new key made: the values sealed under the old one
// are lost, and the log says so; the new value opens after a restart.
TEST_F(SettingsTest, AnUnusableKeyFileIsSetAsideAndANewOneMade) {
    const std::string key = dir() + "settings.key";
    const std::string elsewhere = dir() + "elsewhere.key";
    std::ofstream(elsewhere, std::ios::binary) << std::string(32, 'e');
    enum class Kind { Bytes, Link, Folder, Fifo, Unreadable, Missing };
    struct Case {
        const char* name;
        Kind kind;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"a folder", Kind::Folder, ""},
        {"a link to another key", Kind::Link, ""},
        {"a FIFO", Kind::Fifo, ""},
        {"a key that cannot be read", Kind::Unreadable, std::string(32, 'u')},
        {"cut short", Kind::Bytes, std::string(5, 'k')},
        {"empty", Kind::Bytes, ""},
        {"too long", Kind::Bytes, std::string(33, 'k')},
        {"missing", Kind::Missing, ""},
    };
    std::set<std::string> known;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Settings::instance().setProtectedStringForKey("PASSWORD", std::string("old ") + c.name));
        std::filesystem::remove_all(key);
        if (c.kind == Kind::Bytes || c.kind == Kind::Unreadable) std::ofstream(key, std::ios::binary) << c.bytes;
        if (c.kind == Kind::Unreadable) std::filesystem::permissions(key, std::filesystem::perms::none);
        if (c.kind == Kind::Link) std::filesystem::create_symlink(elsewhere, key);
        if (c.kind == Kind::Folder) std::filesystem::create_directories(key + "/inside");
        if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(key.c_str(), 0600), 0);
        }
        Settings::resetInstance();
        clearLog();
        Settings& s = Settings::instance();
        {
            qmtest::OwnerRightsOnly owner;
            EXPECT_EQ(s.getProtectedStringForKey("PASSWORD", "none"), "none");
            ASSERT_TRUE(s.setProtectedStringForKey("PASSWORD", "new"));
        }
        EXPECT_TRUE(logged("(a remembered password) are lost"));
        const std::vector<std::string> copies = newAsideCopies(dir(), "settings.key", known);
        if (c.kind == Kind::Missing) {
            EXPECT_TRUE(copies.empty());
        } else {
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_TRUE(logged("set aside as " + copies[0]));
            if (c.kind == Kind::Link) {
                EXPECT_EQ(std::filesystem::read_symlink(copies[0]), elsewhere);
            }
            if (c.kind == Kind::Folder) {
                EXPECT_TRUE(std::filesystem::exists(copies[0] + "/inside"));
            }
            if (c.kind == Kind::Fifo) {
                EXPECT_TRUE(isFifo(copies[0]));
            }
            if (c.kind == Kind::Bytes || c.kind == Kind::Unreadable) {
                EXPECT_EQ(qmtest::bytesOfOwnFile(copies[0]), c.bytes);
            }
        }
        struct stat st;
        ASSERT_EQ(::lstat(key.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(st.st_size, 32);
        Settings::resetInstance();
        EXPECT_EQ(Settings::instance().getProtectedStringForKey("PASSWORD"), "new");
    }
    std::ifstream target(elsewhere, std::ios::binary);
    std::stringstream t;
    t << target.rdbuf();
    EXPECT_EQ(t.str(), std::string(32, 'e'));
}

// While no file can be opened (every descriptor taken) nothing is known of the key: it is left where it is,
// so what was sealed under it still opens once files can be opened again, rather than being lost to a key
// made in its place.
TEST_F(SettingsTest, AKeyThatCannotBeOpenedForNowIsKept) {
    ASSERT_TRUE(Settings::instance().setProtectedStringForKey("PASSWORD", "kept digest"));
    Settings::resetInstance();
    Settings& s = Settings::instance();
    clearLog();
    bool set = true;
    {
        rlimit was{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
        // A low limit leaves few descriptors to take.
        const int base = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(base, 0);
        rlimit low = was;
        low.rlim_cur = std::min<rlim_t>(was.rlim_cur, static_cast<rlim_t>(base) + 32);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> taken = {base};
        for (int fd; (fd = ::dup(base)) >= 0;)
            taken.push_back(fd);
        const int why = errno;
        if (why == EMFILE) set = s.setProtectedStringForKey("PASSWORD", "other digest");
        for (const int fd : taken)
            ::close(fd);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &was), 0);
        ASSERT_EQ(why, EMFILE);
    }
    EXPECT_FALSE(set);
    EXPECT_TRUE(logged("cannot be looked at now"));
    EXPECT_FALSE(logged("are lost"));
    EXPECT_TRUE(asideCopies(dir(), "settings.key").empty());
    Settings::resetInstance();
    EXPECT_EQ(Settings::instance().getProtectedStringForKey("PASSWORD"), "kept digest");
}

// Clients started at once on a fresh folder each find no key and make one: the first installed is the
// folder's key, the others take it, and whatever each sealed opens in every later run.
TEST_F(SettingsTest, ClientsStartingAtOnceOnAFreshFolderAllKeepTheFirstKey) {
    constexpr int kRounds = 12;
    constexpr int kClients = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string folder = dir() + "fresh" + std::to_string(round) + "/";
        std::filesystem::create_directories(folder);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> clients;
        for (int i = 0; i < kClients; ++i) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // Each waits for the start, so all look for the key at about the same moment.
                ::close(go[1]);
                char start;
                while (::read(go[0], &start, 1) < 0 && errno == EINTR) {
                }
                Settings client(folder);
                const std::string mine = "digest of client " + std::to_string(i);
                if (!client.setProtectedStringForKey("PASSWORD", mine)) ::_exit(2);
                if (client.getProtectedStringForKey("PASSWORD") != mine) ::_exit(3);
                ::_exit(0);
            }
            clients.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]); // every client starts
        for (const pid_t pid : clients) {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            EXPECT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0) << "2: nothing sealed, 3: what it sealed no longer opens";
        }
        Settings later(folder);
        EXPECT_EQ(later.getProtectedStringForKey("PASSWORD").rfind("digest of client ", 0), 0u);
        EXPECT_TRUE(asideCopies(folder, "settings.key").empty());
    }
}

TEST_F(SettingsTest, WritesLeaveNoTemporaryFilesAndRemoveKeyPersists) {
    Settings& s = Settings::instance();
    for (int i = 0; i < 5; ++i)
        s.setIntegerForKey("k" + std::to_string(i), i);
    EXPECT_TRUE(s.removeKey("k2"));
    Settings::resetInstance();
    EXPECT_FALSE(Settings::instance().hasKey("k2"));
    EXPECT_EQ(Settings::instance().getIntegerForKey("k4"), 4);
    auto files = gx::FileUtils::instance().listFiles(dir());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "settings.json");
}

// A kill between a new key's temporary file and its install leaves that file behind: the next start
// removes it, and nothing that only looks like one (another name, a folder, a link, the file it points to).
TEST_F(SettingsTest, AStartRemovesTheTemporaryFilesOfKeysNeverInstalled) {
    const std::vector<std::string> leftovers = {"settings.key.tmp.a1B2c3", "settings.key.tmp.XXXXXX",
                                                "settings.key.tmp.000000"};
    const std::vector<std::string> others = {
        "settings.key.tmp.a1B2c",      "settings.key.tmp.a1B2c3d",  "settings.key.tmp.a1B2c!",
        "settings.key.tmp.a1B2c3.old", "settings.json.tmp.a1B2c3", "other.key.tmp.a1B2c3",
        "my.settings.key.tmp.a1B2c3",  "settings.key.a1B2c3",      "settings.key"};
    for (const std::string& name : leftovers)
        std::ofstream(dir() + name, std::ios::binary) << std::string(32, 'k');
    for (const std::string& name : others)
        std::ofstream(dir() + name, std::ios::binary) << "mine";
    std::filesystem::create_directories(dir() + "settings.key.tmp.F0lder/inside");
    std::ofstream(dir() + "target") << "pointed to";
    std::filesystem::create_symlink(dir() + "target", dir() + "settings.key.tmp.L1nk00");
    clearLog();
    Settings::instance();
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(dir() + name)) << name;
        EXPECT_TRUE(logged("removed " + dir() + name + ", left by a key that was never installed")) << name;
    }
    for (const std::string& name : others)
        EXPECT_EQ(qmtest::bytesOfOwnFile(dir() + name), "mine") << name;
    EXPECT_TRUE(std::filesystem::exists(dir() + "settings.key.tmp.F0lder/inside"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir() + "settings.key.tmp.L1nk00"));
    EXPECT_EQ(qmtest::bytesOfOwnFile(dir() + "target"), "pointed to");
}

// An address given for one run comes before the stored one, outlives a restart of the store and is
// never written, so the stored value is what the next run finds.
TEST_F(SettingsTest, RunValuesAreReadFirstAndNeverWritten) {
    Settings::instance().setStringForKey("REMOTE_CONFIG_HOST", "http://stored/");
    Settings::setRunStringForKey("REMOTE_CONFIG_HOST", "http://127.0.0.1:4321/");
    Settings::setRunStringForKey("AGREEMENT_HOST", "http://127.0.0.1:4321");
    EXPECT_EQ(Settings::instance().getStringForKey("REMOTE_CONFIG_HOST"), "http://127.0.0.1:4321/");
    Settings::instance().setIntegerForKey("SOUNDVOLUME", 30); // any write rewrites the file
    Settings::resetInstance();
    EXPECT_EQ(Settings::instance().getStringForKey("AGREEMENT_HOST", "none"), "http://127.0.0.1:4321");
    const std::string raw = rawFile();
    EXPECT_NE(raw.find("http://stored/"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("4321"), std::string::npos) << raw;
    Settings::clearRunValues();
    EXPECT_EQ(Settings::instance().getStringForKey("REMOTE_CONFIG_HOST"), "http://stored/");
    EXPECT_EQ(Settings::instance().getStringForKey("AGREEMENT_HOST", "none"), "none");
}

// A folder named relative to where the client was started is that folder: the user's keys are read
// from it and kept, and a damaged file there is set aside there, whatever the resources hold.
TEST_F(SettingsTest, ARelativeFolderIsTheFolderBelowTheCurrentOne) {
    const std::string user = dir() + "d/";
    std::filesystem::create_directories(user);
    std::ofstream(user + "settings.json") << R"({"ACCOUNTS": "mine", "MUSICVOLUME": 5})";
    std::ofstream(dir() + "settings.json") << R"({"ACCOUNTS": "the current folder's"})";
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(dir().c_str()), 0);
    struct Case {
        const char* given;
        bool throughWritablePath;
    };
    for (const Case& c : {Case{"./d", false}, Case{"d/", false}, Case{"./d", true}}) {
        SCOPED_TRACE(std::string(c.given) + (c.throughWritablePath ? " as the writable folder" : ""));
        std::unique_ptr<Settings> owned;
        if (c.throughWritablePath) {
            gx::FileUtils::instance().setWritablePath(c.given);
            EXPECT_EQ(gx::FileUtils::instance().getWritablePath(), user);
            Settings::resetInstance();
        } else {
            owned = std::make_unique<Settings>(c.given);
        }
        Settings& s = owned ? *owned : Settings::instance();
        EXPECT_EQ(s.filePath(), user + "settings.json");
        EXPECT_EQ(s.getStringForKey("ACCOUNTS"), "mine");
        EXPECT_TRUE(s.setIntegerForKey("SOUNDVOLUME", 30));
    }
    std::ofstream(user + "settings.json", std::ios::trunc) << R"({"ACCOUNTS": "mi)";
    {
        Settings damaged("./d");
        EXPECT_EQ(damaged.loadStatus(), Settings::LoadStatus::Corrupt);
    }
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_EQ(asideCopies(user, "settings.json").size(), 1u);
    std::ifstream kept(dir() + "settings.json");
    std::stringstream ss;
    ss << kept.rdbuf();
    EXPECT_EQ(ss.str(), R"({"ACCOUNTS": "the current folder's"})");
}

} // namespace
