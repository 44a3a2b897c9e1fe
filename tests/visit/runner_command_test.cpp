// The world runner as a user starts it: every argument and data folder it refuses, with its exit code and
// the message that names why, and the folders it takes (used twice, with corrupt settings or stores).
// Each case runs the program in a process of its own, as one visit per process needs.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

struct Finished {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Finished runRunner(const std::vector<std::string>& args, const std::string& tmpdir) {
    std::string command = (tmpdir.empty() ? "" : "TMPDIR=" + quoted(tmpdir) + " ") + quoted(QM_WORLD_RUNNER);
    for (const std::string& arg : args)
        command += " " + quoted(arg);
    command += " 2>&1";
    Finished run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// {dir} in an argument or a message stands for the case's scratch folder, {silent} for the port of a
// server that takes connections and never answers.
std::string fill(std::string text, const std::string& dir, int silentPort = 0) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;)
        text.replace(at, 5, dir);
    for (size_t at; (at = text.find("{silent}")) != std::string::npos;)
        text.replace(at, 8, std::to_string(silentPort));
    return text;
}

// A listening socket nobody accepts on: the kernel completes the connections, no reply ever comes.
class SilentServer {
public:
    SilentServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~SilentServer() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

struct RunnerCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> messages;
    // Prepares the scratch folder before the run.
    std::function<void(const std::string& dir)> before = {};
    // Runs the same command this many times, each with the same exit code and messages.
    int runs = 1;
    // Checks the folder after the runs.
    std::function<void(const std::string& dir)> after = {};
    // The temporary folder the runner is given (TMPDIR); empty: the system's.
    std::string tmpdir = {};
};

void PrintTo(const RunnerCase& c, std::ostream* os) { *os << c.name; }

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The visits are kept short: no dropped connection, no bad records.
const std::vector<std::string> kQuickVisit = {"--no-drop", "--no-bad-input", "--no-progress", "--time-limit", "50"};
std::vector<std::string> quickVisit(std::vector<std::string> args) {
    args.insert(args.end(), kQuickVisit.begin(), kQuickVisit.end());
    return args;
}

const std::string kUsage = "usage: world_runner";
const std::string kSeedWhy = "not a whole number from 0 to 4294967295";
const std::string kTimeWhy = "not a number of seconds above 0 and up to 86400";

class RunnerCommand : public ::testing::TestWithParam<RunnerCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("runner", m_dir)); }
    void TearDown() override { qmtest::closeScratchFolder(m_dir); }
    std::string m_dir;
    SilentServer m_silent;
};

TEST_P(RunnerCommand, ExitsWithItsCodeAndSaysWhy) {
    const RunnerCase& c = GetParam();
    if (c.before) c.before(m_dir);
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(fill(a, m_dir, m_silent.port()));
    for (int i = 0; i < c.runs; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        const Finished run = runRunner(args, fill(c.tmpdir, m_dir));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        for (const std::string& m : c.messages)
            EXPECT_NE(run.output.find(fill(m, m_dir)), std::string::npos) << fill(m, m_dir) << "\n" << run.output;
    }
    if (c.after) c.after(m_dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerCommand,
    ::testing::Values(
        RunnerCase{"SeedAboveThirtyTwoBits", {"--seed", "4294967296"}, 2,
                   {"world_runner: --seed \"4294967296\": " + kSeedWhy, kUsage}},
        RunnerCase{"SeedWithAnExponent", {"--seed", "1e30"}, 2, {"--seed \"1e30\": " + kSeedWhy}},
        RunnerCase{"SeedNegative", {"--seed", "-1"}, 2, {"--seed \"-1\": " + kSeedWhy}},
        RunnerCase{"SeedWithoutAValue", {"--seed"}, 2, {"world_runner: --seed needs a value", kUsage}},
        RunnerCase{"TimeLimitInfinite", {"--time-limit", "inf"}, 2, {"--time-limit \"inf\": " + kTimeWhy}},
        RunnerCase{"TimeLimitZero", {"--time-limit", "0"}, 2, {"--time-limit \"0\": " + kTimeWhy}},
        RunnerCase{"TimeLimitNotANumber", {"--time-limit", "12s"}, 2, {"--time-limit \"12s\": " + kTimeWhy}},
        RunnerCase{"UnknownOption", {"--fast"}, 2, {"world_runner: unknown option \"--fast\"", kUsage}},
        RunnerCase{"StrayArgument", {"now"}, 2, {"world_runner: unexpected argument \"now\""}},
        RunnerCase{"ConfigThatIsNoWebAddress", {"--config", "file:///etc/"}, 2,
                   {"--config \"file:///etc/\": not an http:// or https:// address"}},
        RunnerCase{"DataNamingAFile", {"--data", "{dir}plain"}, 2,
                   {"world_runner: --data \"{dir}plain\": not a folder"},
                   [](const std::string& dir) { writeFile(dir + "plain", "x"); }},
        RunnerCase{"DataThatCannotBeMade", {"--data", "{dir}plain/sub"}, 2,
                   {"--data \"{dir}plain/sub\": the folder cannot be made: Not a directory"},
                   [](const std::string& dir) { writeFile(dir + "plain", "x"); }},
        // Nobody may write there, root included.
        RunnerCase{"DataThatCannotBeWritten", {"--data", "/proc/self"}, 2,
                   {"--data \"/proc/self\": the folder cannot be written to"}},
        // Without a temporary folder of its own the runner stops; it never takes another in its place.
        RunnerCase{"NoTemporaryFolder", {"--no-progress"}, 2,
                   {"world_runner: cannot make a temporary folder for the client's data in {dir}plain: Not a directory"},
                   [](const std::string& dir) { writeFile(dir + "plain", "x"); }, 1,
                   [](const std::string& dir) { EXPECT_EQ(contents(dir + "plain"), "x"); }, "{dir}plain"},
        RunnerCase{"RemoteConfigurationThatCannotBeFetched",
                   {"--config", "http://127.0.0.1:1/", "--time-limit", "3", "--no-progress"}, 1,
                   {"visit FAILED", "the remote configuration could not be fetched: ",
                    "the visit stopped at: logging in"}},
        // A transfer stuck on a server that never answers is given up when the visit ends.
        RunnerCase{"RemoteConfigurationThatNeverAnswers",
                   {"--config", "http://127.0.0.1:{silent}/", "--time-limit", "3", "--no-progress"}, 1,
                   {"visit FAILED", "the remote configuration did not answer within 3 s"}},
        // The local world's addresses are never stored: the second visit finds no world that has gone.
        RunnerCase{"DataUsedTwice", quickVisit({"--data", "{dir}client"}), 0,
                   {"client data in {dir}client/", "visit complete"}, {}, 2,
                   [](const std::string& dir) {
                       const std::string settings = contents(dir + "client/settings.json");
                       EXPECT_NE(settings.find("ACCOUNTS"), std::string::npos) << settings;
                       EXPECT_EQ(settings.find("REMOTE_CONFIG_HOST"), std::string::npos) << settings;
                       EXPECT_EQ(settings.find("AGREEMENT_HOST"), std::string::npos) << settings;
                   }},
        RunnerCase{"CorruptSettings", quickVisit({"--data", "{dir}"}), 0,
                   {"the settings in {dir} were corrupt: set aside as settings.json.corrupt", "visit complete"},
                   [](const std::string& dir) { writeFile(dir + "settings.json", "{\"ACCOUNTS\": \"wan"); }, 1,
                   [](const std::string& dir) {
                       EXPECT_EQ(contents(dir + "settings.json.corrupt"), "{\"ACCOUNTS\": \"wan");
                   }},
        RunnerCase{"CorruptStores", quickVisit({"--data", "{dir}"}), 0,
                   {"GameChickCount.db is damaged (file is not a database); set aside as", "visit complete"},
                   [](const std::string& dir) {
                       for (const char* db : {"GameChickCount.db", "IosOrderSave.db", "QMGameScore.db"})
                           writeFile(dir + db, std::string(4096, '\x5A'));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
