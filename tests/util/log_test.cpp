#include "core/util/game_log.h"
#include "core/util/log_redact.h"
#include "core/util/qm_log.h"

#include "engine/settings.h"
#include "util_fixture.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using utiltest::UtilTest;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(UtilTest, GameLogAppendsStampedLinesInTheWritableFolder) {
    setLocalTime(9, 8, 7);
    clock_.advance(0.042);
    CCLogEx("user %d entered %s", 1001, "table 3");
    CCLogEx("second");
    EXPECT_EQ(gameLogPath(), dir() + "GameLog.txt");
    EXPECT_EQ(readFile(dir() + "GameLog.txt"),
              "[24-03-05 09:08:07 42]  user 1001 entered table 3\r\n[24-03-05 09:08:07 42]  second\r\n");
}

TEST_F(UtilTest, GameLogFolderComesFromTheSetting) {
    const std::string logs = dir() + "logs";
    ASSERT_TRUE(gx::FileUtils::instance().createDirectory(logs));
    gx::Settings::instance().setStringForKey(kLogDirectoryKey, logs);
    CCLogEx("hello");
    EXPECT_NE(readFile(logs + "/GameLog.txt").find("]  hello\r\n"), std::string::npos);
    // A folder that cannot be opened writes nothing and does not fail.
    gx::Settings::instance().setStringForKey(kLogDirectoryKey, dir() + "missing/deeper");
    CCLogEx("lost");
    EXPECT_FALSE(gx::FileUtils::instance().isFileExist(dir() + "missing/deeper/GameLog.txt"));
}

TEST_F(UtilTest, LongLinesAreCutBeforeTheLineEnd) {
    CCLogEx("%s", std::string(20000, 'a').c_str());
    const std::string file = readFile(dir() + "GameLog.txt");
    const std::size_t start = file.find("]  ") + 3;
    EXPECT_EQ(file.size() - start, kGameLogMessageMax + 2);
    EXPECT_EQ(file.substr(file.size() - 3), "a\r\n");

    // A cut never splits a character: the three-byte one that would cross the limit is dropped.
    CCLogEx("%s%s", std::string(kGameLogMessageMax - 1, 'b').c_str(), "\xE4\xBD\xA0");
    const std::string again = readFile(dir() + "GameLog.txt");
    EXPECT_EQ(again.substr(again.size() - 3), "b\r\n");

    QMLog::logInfo("%s", std::string(20000, 'c').c_str());
    const auto lines = console();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "QM/I " + std::string(kQMLogLineMax, 'c'));
}

TEST_F(UtilTest, QMLogWritesItsLevelsToTheConsoleAndLogFileNowhere) {
    QMLog::logDebug("d%d", 1);
    QMLog::logInfo("i%d", 2);
    QMLog::logWarning("w%d", 3);
    QMLog::logError("e%d", 4);
    QMLog::logFile("f%d", 5);
    EXPECT_EQ(console(), (std::vector<std::string>{"QM/D d1", "QM/I i2", "QM/W w3", "QM/E e4"}));
    EXPECT_FALSE(gx::FileUtils::instance().isFileExist(dir() + "GameLog.txt"));
}

TEST(LogRedact, CredentialsNeverReachTheLog) {
    const struct {
        const char* line;
        const char* logged;
    } cases[] = {
        {"GET http://user:secret@api.example/x?a=1", "GET http://***@api.example/x?a=1"},
        {"QueryShareReward?userID=5&sessionID=abcdef&x=1", "QueryShareReward?userID=5&sessionID=***&x=1"},
        {"login password=hunter2 ok", "login password=*** ok"},
        {"PWD: topsecret", "PWD: ***"},
        {"digest 0CC175B9C0F1B6A831C399E269772661 sent", "digest *** sent"},
        {"token=\"t0k\"", "token=\"***\""},
        {"{\"PassWord\": \"abc\", \"n\": 1}", "{\"PassWord\": \"***\", \"n\": 1}"},
        // Not secrets: ordinary words and numbers stay.
        {"passage=3 compass=4 user 1001", "passage=3 compass=4 user 1001"},
        {"id 0CC175B9C0F1B6A831C399E2697726612 hex33", "id 0CC175B9C0F1B6A831C399E2697726612 hex33"},
        {"http://api.example/path", "http://api.example/path"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redactSecrets(c.line), c.logged) << c.line;
}

TEST_F(UtilTest, LoggersRedactWhatTheyWrite) {
    CCLogEx("url %s", "https://a:b@h/p?password=x");
    QMLog::logError("session=%s", "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_NE(readFile(dir() + "GameLog.txt").find("]  url https://***@h/p?password=***\r\n"),
              std::string::npos);
    EXPECT_EQ(console(), (std::vector<std::string>{"QM/E session=***"}));
}

TEST_F(UtilTest, GameLogKeepsLinesWholeAcrossThreads) {
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                CCLogEx("thread %d line %d %s", t, i, std::string(300, 'x').c_str());
        });
    for (auto& th : threads)
        th.join();
    std::istringstream in(readFile(dir() + "GameLog.txt"));
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        ++count;
        ASSERT_EQ(line.back(), '\r');
        ASSERT_NE(line.find(std::string(300, 'x') + "\r"), std::string::npos) << line;
    }
    EXPECT_EQ(count, kThreads * kLines);
}

} // namespace
