#include "services_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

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

    // The same secret twice gives two different texts (a fresh nonce each time).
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

TEST_F(SettingsTest, CorruptOrTruncatedFileLoadsAsDefaultsAndIsReported) {
    Settings::instance().setIntegerForKey("SOUNDVOLUME", 30);
    Settings::instance().setStringForKey("ACCOUNTS", "someone");
    const std::string good = rawFile();
    const std::vector<std::string> bad = {
        good.substr(0, good.size() / 2), // cut short by a crash of some other writer
        "\x01\x02\xff\xfe binary",       // not text at all
        "[1, 2, 3]",                     // valid JSON, wrong shape
        "",                              // empty
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(testing::PrintToString(text));
        writeRaw(text);
        Settings::resetInstance();
        Settings& s = Settings::instance();
        EXPECT_EQ(s.loadStatus(), Settings::LoadStatus::Corrupt);
        EXPECT_TRUE(logged("corrupt"));
        EXPECT_EQ(s.getIntegerForKey("SOUNDVOLUME", 70), 70);
        EXPECT_EQ(s.getStringForKey("ACCOUNTS"), "");
        // The store keeps working, and the bad file is kept aside rather than lost.
        EXPECT_TRUE(std::filesystem::exists(dir() + "settings.json.corrupt"));
        EXPECT_TRUE(s.setIntegerForKey("SOUNDVOLUME", 40));
        Settings::resetInstance();
        EXPECT_EQ(Settings::instance().getIntegerForKey("SOUNDVOLUME"), 40);
        EXPECT_EQ(Settings::instance().loadStatus(), Settings::LoadStatus::Loaded);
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
    EXPECT_TRUE(std::filesystem::exists(user + "settings.json.corrupt"));
    std::ifstream kept(dir() + "settings.json");
    std::stringstream ss;
    ss << kept.rdbuf();
    EXPECT_EQ(ss.str(), R"({"ACCOUNTS": "the current folder's"})");
}

} // namespace
