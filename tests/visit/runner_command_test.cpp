// The world runner as a user starts it: every argument and data folder it refuses, with its exit code and
// the message that names why, and the folders it takes (used twice, with corrupt settings or stores).
// Each case runs the program in a process of its own, as one visit per process needs.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/private_store.h"
#include "engine/settings.h"
#include "tests/support/scratch_folder.h"
#include "tools/world/friend_server.h"
#include "tools/world/login_server.h"
#include "tools/world/proto_server.h"
#include "tools/world/web_server.h"
#include "tools/world/world_runner.h"

namespace {

struct Finished {
    int exitCode = -1; // 128 + the signal's number when one ended the program
    std::string output; // standard output and standard error together
};

// Runs the program with its output and errors on one pipe. With a signal, sends it once the output
// shows `signalAfter`, and `secondSignal` (when given) with it. With `filesCannotGrow` no file the
// program writes can hold a byte, as on a full disk.
Finished runRunner(const std::vector<std::string>& args, const std::string& tmpdir,
                   const std::string& cwd = {}, int signal = 0, const std::string& signalAfter = {},
                   const std::string& resources = {}, bool stdoutFull = false, int secondSignal = 0,
                   bool filesCannotGrow = false) {
    Finished run;
    std::vector<std::string> argStore = {QM_WORLD_RUNNER};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e)
        if (tmpdir.empty() || std::string(*e).rfind("TMPDIR=", 0) != 0) envStore.push_back(*e);
    if (!tmpdir.empty()) envStore.push_back("TMPDIR=" + tmpdir);
    if (!resources.empty()) envStore.push_back("QM_RESOURCE_DIR=" + resources);
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return run;
    const pid_t pid = ::fork();
    if (pid < 0) return run;
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        if (stdoutFull) {
            const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
            if (full < 0 || ::dup2(full, 1) < 0) ::_exit(126);
        }
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
        if (filesCannotGrow) {
            // A write past the limit fails (EFBIG) rather than stop the program, as ENOSPC would.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(126);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    bool signalled = false;
    int status = 0;
    bool ended = false; // reaped while it was to be held still
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        run.output.append(buffer, static_cast<size_t>(n));
        if (signal != 0 && !signalled && run.output.find(signalAfter) != std::string::npos) {
            signalled = true;
            if (secondSignal != 0) {
                // Held still while both are sent, both are waiting when it runs again: the second is in
                // before the first could have ended the visit, however slowly this side runs.
                ::kill(pid, SIGSTOP);
                while (::waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
                }
                if (!WIFSTOPPED(status)) {
                    ended = true;
                    continue;
                }
            }
            ::kill(pid, signal);
            if (secondSignal != 0) {
                ::kill(pid, secondSignal);
                ::kill(pid, SIGCONT);
            }
        }
    }
    ::close(fds[0]);
    while (!ended && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return run;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The copy of a damaged file set aside beside it ("<file>.corrupt-<time>"); "" when there is none.
std::string setAsideCopy(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().compare(0, prefix.size(), prefix) == 0) return entry.path().string();
    return {};
}

// {dir} in an argument or a message stands for the case's scratch folder, {silent} for the port of a
// server that takes connections and never answers, {web} for the address of the case's scripted web
// server.
std::string fill(std::string text, const std::string& dir, int silentPort = 0, const std::string& web = {},
                 const std::string& world = {}) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;)
        text.replace(at, 5, dir);
    for (size_t at; (at = text.find("{silent}")) != std::string::npos;)
        text.replace(at, 8, std::to_string(silentPort));
    for (size_t at; (at = text.find("{web}")) != std::string::npos;)
        text.replace(at, 5, web);
    for (size_t at; (at = text.find("{world}")) != std::string::npos;)
        text.replace(at, 7, world);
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
    int exitCode; // -1: ended by a signal, either of the two sent
    std::vector<std::string> messages;
    // Prepares the scratch folder before the run.
    std::function<void(const std::string& dir)> before = {};
    // Runs the same command this many times, each with the same exit code and messages.
    int runs = 1;
    // Checks the folder after the runs.
    std::function<void(const std::string& dir)> after = {};
    // The temporary folder the runner is given (TMPDIR); empty: the system's.
    std::string tmpdir = {};
    // The folder the runner starts in; empty: the test's.
    std::string cwd = {};
    // A signal sent to the runner once its output shows signalAfter.
    int signal = 0;
    std::string signalAfter = {};
    // Scripts a web server of the case's own (the remote configuration and the web API), named {web}.
    std::function<void(gxtest::WebServer&)> web = {};
    // Runs the scripted world in the test as another server: its remote configuration is {world}, and
    // {dir}client/ remembers the world's account (and, with hostInFolder, the world's address too). The
    // summary must give the plays and the reconnections the world saw.
    bool otherServer = false;
    bool hostInFolder = false;
    // The resource tree the client reads (QM_RESOURCE_DIR); empty: the source tree's.
    std::string resources = {};
    // Standard output is /dev/full, where every write fails (the messages are then standard error's).
    bool stdoutFull = false;
    // Sent right after `signal`.
    int secondSignal = 0;
    // No file the runner writes can hold a byte (a full disk).
    bool filesCannotGrow = false;
    // Texts the output must not hold.
    std::vector<std::string> absent = {};
};

void PrintTo(const RunnerCase& c, std::ostream* os) { *os << c.name; }

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A sparse file of `mib` MiB last changed `days` days ago.
void writeOldFile(const std::string& path, int mib, int days) {
    { std::ofstream(path, std::ios::binary); }
    std::filesystem::resize_file(path, static_cast<uintmax_t>(mib) * 1048576u);
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::hours(24 * days));
}

// Names the picture cache gives its files, and a user's own pictures that only look like them.
const std::vector<std::string> kCacheFiles = {"0123456789ABCDEF0123456789ABCDEF.png",
                                              "FEDCBA9876543210FEDCBA9876543210.png"};
const std::vector<std::string> kOwnPictures = {"holiday.png", "IMG_0001.png",
                                               "0123456789abcdef0123456789abcdef.png"};

// The source tree's resources copied to {dir}res/, with the landlord table's result labels renamed so the
// result panel has none.
void resourcesWithoutScoreLabels(const std::string& dir) {
    const char* source = std::getenv("QM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::filesystem::copy(std::string(source) + "/resources", dir + "res",
                          std::filesystem::copy_options::recursive);
    const std::string layout = dir + "res/Game/Arvelle/LandLayer.layout.json";
    std::string text = contents(layout);
    for (size_t at; (at = text.find("\"EndScore")) != std::string::npos;)
        text.replace(at, 9, "\"EndTally");
    writeFile(layout, text);
}

// The account the other server knows and the folder remembers.
const char* const kWorldAccount = "wanderer";
const char* const kWorldDigest = "0123456789abcdef0123456789abcdef";

// The base configuration lists nothing and names the login server's port as a text.
const std::string kPortAsText = R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": "8300"})";

// The next base configuration requests get `body`.
void replyBaseConfig(gxtest::WebServer& web, const std::string& body) {
    for (int i = 0; i < 10; ++i)
        web.reply("getconfig", 200, body);
}

// The visits are kept short: no dropped connection, no bad records.
const std::vector<std::string> kQuickVisit = {"--no-drop", "--no-bad-input", "--no-progress", "--time-limit", "50"};
std::vector<std::string> quickVisit(std::vector<std::string> args) {
    args.insert(args.end(), kQuickVisit.begin(), kQuickVisit.end());
    return args;
}

// A folder that remembers `stored` (with no password kept for it) logs on with it twice, and then
// remembers `remembered`: the account as the client sent it (GBK, cut to 31 bytes at a character
// boundary), which for a name of at most 31 bytes in GBK is the name itself.
RunnerCase rememberedAccountCase(const char* name, const std::string& stored, const std::string& remembered) {
    RunnerCase c{name, quickVisit({"--data", "{dir}"}), 0, {"visit complete"}};
    c.before = [stored](const std::string& dir) {
        writeFile(dir + "settings.json", nlohmann::json{{"ACCOUNTS", stored}}.dump());
    };
    c.runs = 2;
    c.after = [remembered](const std::string& dir) {
        const nlohmann::json settings = nlohmann::json::parse(contents(dir + "settings.json"), nullptr, false);
        ASSERT_TRUE(settings.is_object()) << contents(dir + "settings.json");
        EXPECT_EQ(settings.value("ACCOUNTS", std::string("(none)")), remembered);
    };
    c.absent = {"refused the logon", "registering this device"};
    return c;
}

const std::string kUsage = "usage: world_runner";
const std::string kSeedWhy = "not a whole number from 0 to 4294967295";
const std::string kTimeWhy = "not a plain decimal number of seconds from 0.001 to 86400";

class RunnerCommand : public ::testing::TestWithParam<RunnerCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("runner", m_dir)); }
    void TearDown() override { qmtest::closeScratchFolder(m_dir); }
    std::string m_dir;
    SilentServer m_silent;
    std::unique_ptr<gxtest::WebServer> m_web;
};

TEST_P(RunnerCommand, ExitsWithItsCodeAndSaysWhy) {
    const RunnerCase& c = GetParam();
    if (c.before) c.before(m_dir);
    std::string web;
    if (c.web) {
        m_web = std::make_unique<gxtest::WebServer>();
        c.web(*m_web);
        web = m_web->baseUrl() + "/";
    }
    // The other server answers from a thread of its own while the runner plays against it.
    std::unique_ptr<qmtest::VisitWorld> world;
    std::atomic<bool> stop{false};
    std::thread pump;
    std::string worldHost;
    if (c.otherServer) {
        qmtest::VisitOptions o;
        o.otherServer = true;
        o.badInput = false;
        world = std::make_unique<qmtest::VisitWorld>(o, nullptr);
        world->start(kWorldAccount, kWorldDigest);
        worldHost = world->configHost();
        gx::Settings folder(m_dir + "client");
        ASSERT_TRUE(folder.setStringForKey("ACCOUNTS", kWorldAccount));
        ASSERT_TRUE(folder.setProtectedStringForKey("PASSWORD", kWorldDigest));
        if (c.hostInFolder) {
            ASSERT_TRUE(folder.setStringForKey("REMOTE_CONFIG_HOST", worldHost));
        }
        pump = std::thread([&] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop) {
                world->serve(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(fill(a, m_dir, m_silent.port(), web, worldHost));
    std::string lastOutput;
    for (int i = 0; i < c.runs; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        const Finished run = runRunner(args, fill(c.tmpdir, m_dir), fill(c.cwd, m_dir), c.signal,
                                       c.signalAfter, fill(c.resources, m_dir), c.stdoutFull, c.secondSignal,
                                       c.filesCannotGrow);
        if (c.exitCode == -1) {
            EXPECT_TRUE(run.exitCode == 128 + c.signal || run.exitCode == 128 + c.secondSignal)
                << run.exitCode << "\n" << run.output;
        } else {
            EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        }
        for (const std::string& m : c.messages) {
            const std::string message = fill(m, m_dir, 0, web, worldHost);
            EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
        }
        for (const std::string& m : c.absent) {
            const std::string message = fill(m, m_dir, 0, web, worldHost);
            EXPECT_EQ(run.output.find(message), std::string::npos) << message << "\n" << run.output;
        }
        lastOutput = run.output;
    }
    if (c.after) c.after(m_dir);
    if (world) {
        stop = true;
        pump.join();
        const qmtest::VisitReport& seen = world->seen();
        EXPECT_GT(seen.plays, 0);
        EXPECT_EQ(seen.reconnections, 1) << "the world drops the game-server connection once";
        const std::string counts = std::to_string(seen.plays) + " plays sent, " +
                                   std::to_string(seen.reconnections) + " reconnection(s)";
        EXPECT_NE(lastOutput.find(counts), std::string::npos) << counts << "\n" << lastOutput;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerCommand,
    ::testing::Values(
        RunnerCase{"SeedAboveThirtyTwoBits",
                   {"--seed", "4294967296"},
                   2,
                   {"world_runner: --seed \"4294967296\": " + kSeedWhy, kUsage}},
        RunnerCase{"SeedWithAnExponent", {"--seed", "1e30"}, 2, {"--seed \"1e30\": " + kSeedWhy}},
        RunnerCase{"SeedNegative", {"--seed", "-1"}, 2, {"--seed \"-1\": " + kSeedWhy}},
        RunnerCase{"SeedWithoutAValue", {"--seed"}, 2, {"world_runner: --seed needs a value", kUsage}},
        RunnerCase{"TimeLimitInfinite", {"--time-limit", "inf"}, 2, {"--time-limit \"inf\": " + kTimeWhy}},
        RunnerCase{"TimeLimitZero", {"--time-limit", "0"}, 2, {"--time-limit \"0\": " + kTimeWhy}},
        RunnerCase{"TimeLimitNotANumber", {"--time-limit", "12s"}, 2, {"--time-limit \"12s\": " + kTimeWhy}},
        RunnerCase{
            "TimeLimitHexadecimal", {"--time-limit", "0x10"}, 2, {"--time-limit \"0x10\": " + kTimeWhy}},
        RunnerCase{
            "TimeLimitWithAnExponent", {"--time-limit", "1e1"}, 2, {"--time-limit \"1e1\": " + kTimeWhy}},
        RunnerCase{"TimeLimitBelowAMillisecond",
                   {"--time-limit", "0.0009"},
                   2,
                   {"--time-limit \"0.0009\": " + kTimeWhy}},
        RunnerCase{"ConfigWithoutAHost",
                   {"--config", "http://:8080/"},
                   2,
                   {"--config \"http://:8080/\": no host", kUsage}},
        RunnerCase{"ConfigWithPortZero",
                   {"--config", "http://127.0.0.1:0/"},
                   2,
                   {"--config \"http://127.0.0.1:0/\": the port \"0\" is not a number from 1 to 65535"}},
        RunnerCase{"ConfigWithAPortAbove65535",
                   {"--config", "http://127.0.0.1:65536/"},
                   2,
                   {"the port \"65536\" is not a number from 1 to 65535"}},
        RunnerCase{
            "ConfigWithAnEmptyPort", {"--config", "https://[::1]:/x"}, 2, {"the port \"\" is not a number"}},
        RunnerCase{"UnknownOption", {"--fast"}, 2, {"world_runner: unknown option \"--fast\"", kUsage}},
        RunnerCase{"StrayArgument", {"now"}, 2, {"world_runner: unexpected argument \"now\""}},
        RunnerCase{.name = "Help",
                   .args = {"--help"},
                   .exitCode = 0,
                   .messages = {"usage: world_runner [--config URL]", "  --time-limit S ", "Exits 0 when"}},
        RunnerCase{.name = "HelpAfterABadArgument",
                   .args = {"--seed", "x", "--help"},
                   .exitCode = 2,
                   .messages = {"world_runner: --seed \"x\": " + kSeedWhy}},
        RunnerCase{.name = "RepeatedOptionWithAValue",
                   .args = {"--seed", "1", "--seed", "2"},
                   .exitCode = 2,
                   .messages = {"world_runner: --seed is given more than once", kUsage}},
        RunnerCase{.name = "RepeatedFlag",
                   .args = {"--no-drop", "--no-drop"},
                   .exitCode = 2,
                   .messages = {"world_runner: --no-drop is given more than once"}},
        RunnerCase{.name = "ProgressBothWays",
                   .args = {"--progress", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"world_runner: --progress and --no-progress are both given"}},
        RunnerCase{.name = "ConfigWithASpace",
                   .args = {"--config", "http://127.0.0.1:1/ x"},
                   .exitCode = 2,
                   .messages = {"--config \"http://127.0.0.1:1/ x\": contains a space, a line break"}},
        RunnerCase{.name = "ConfigWithALineBreak",
                   .args = {"--config", "http://127.0.0.1:1/\nHost: elsewhere"},
                   .exitCode = 2,
                   .messages = {": contains a space, a line break or another control character"}},
        // The folder's address is held to the command line's rules, and named with the folder.
        RunnerCase{.name = "FolderAddressWithAPortAbove65535",
                   .args = {"--data", "{dir}", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"world_runner: REMOTE_CONFIG_HOST \"http://127.0.0.1:70000/\" in the settings of "
                                "{dir}: the port \"70000\" is not a number from 1 to 65535"},
                   .before =
                       [](const std::string& dir) {
                           writeFile(dir + "settings.json", R"({"REMOTE_CONFIG_HOST": "http://127.0.0.1:70000/"})");
                       }},
        RunnerCase{.name = "FolderAddressThatIsNoAddress",
                   .args = {"--data", "{dir}", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"REMOTE_CONFIG_HOST \"localhost\" in the settings of {dir}: not an http:// or "
                                "https:// address"},
                   .before =
                       [](const std::string& dir) {
                           writeFile(dir + "settings.json", R"({"REMOTE_CONFIG_HOST": "localhost"})");
                       }},
        RunnerCase{.name = "FolderAddressWithASpace",
                   .args = {"--data", "{dir}", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"REMOTE_CONFIG_HOST \"http://a b/\" in the settings of {dir}: contains a space"},
                   .before =
                       [](const std::string& dir) {
                           writeFile(dir + "settings.json", R"({"REMOTE_CONFIG_HOST": "http://a b/"})");
                       }},
        // A folder that cannot keep the password (here no file can grow, as on a full disk) would have
        // the client log on as nobody: the visit is refused at once, and the account it remembers kept.
        RunnerCase{.name = "FolderThatCannotKeepThePassword",
                   .args = quickVisit({"--data", "{dir}client"}),
                   .exitCode = 2,
                   .messages = {"world_runner: --data \"{dir}client\": the settings there cannot keep the account "
                                "and its password (settings: cannot create the key file {dir}client/settings.key: "
                                "File too large"},
                   .before =
                       [](const std::string& dir) {
                           std::filesystem::create_directories(dir + "client");
                           writeFile(dir + "client/settings.json", R"({"ACCOUNTS": "alice"})");
                       },
                   .after =
                       [](const std::string& dir) {
                           EXPECT_EQ(contents(dir + "client/settings.json"), R"({"ACCOUNTS": "alice"})");
                       },
                   .filesCannotGrow = true,
                   .absent = {"logging in"}},
        // Zeros before a number in range leave it in range.
        RunnerCase{"SeedWithLeadingZeros", {"--seed", "0004294967295", "--help"}, 0, {"usage: world_runner"}},
        RunnerCase{"SeedWithLeadingZerosAboveThirtyTwoBits",
                   {"--seed", "0004294967296"},
                   2,
                   {"--seed \"0004294967296\": " + kSeedWhy}},
        // A line break in a value is shown as one, not written out: the message stays one line.
        RunnerCase{.name = "FolderAddressWithALineBreak",
                   .args = {"--data", "{dir}", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"world_runner: REMOTE_CONFIG_HOST \"http://127.0.0.1:1/\\nHost: elsewhere\" in the "
                                "settings of {dir}: contains a space, a line break"},
                   .before =
                       [](const std::string& dir) {
                           writeFile(dir + "settings.json",
                                     R"({"REMOTE_CONFIG_HOST": "http://127.0.0.1:1/\nHost: elsewhere"})");
                       }},
        // A line break in the folder's own name is shown as one too, wherever a message names the folder.
        RunnerCase{.name = "FolderNameWithALineBreakThatIsAFile",
                   .args = {"--data", "{dir}plain\nname", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"world_runner: --data \"{dir}plain\\nname\": not a folder"},
                   .before = [](const std::string& dir) { writeFile(dir + "plain\nname", "text"); },
                   .absent = {"plain\nname"}},
        RunnerCase{.name = "FolderNameWithALineBreakAndAnAddressItRefuses",
                   .args = {"--data", "{dir}client\nfolder", "--no-progress"},
                   .exitCode = 2,
                   .messages = {"world_runner: REMOTE_CONFIG_HOST \"http://a b/\" in the settings of "
                                "{dir}client\\nfolder/: contains a space"},
                   .before =
                       [](const std::string& dir) {
                           std::filesystem::create_directories(dir + "client\nfolder");
                           writeFile(dir + "client\nfolder/settings.json", R"({"REMOTE_CONFIG_HOST": "http://a b/"})");
                       },
                   .absent = {"client\nfolder/:"}},
        // However long the folder's name, the summary says the whole cause and the counts after it (a
        // folder that long is refused before its settings are read: the stores cannot be kept in it).
        RunnerCase{.name = "LongFolderNameInTheCause",
                   .args = {"--data", "{dir}" + std::string(250, 'a') + "/" + std::string(250, 'b') + "/" +
                                          std::string(250, 'c') + "/" + std::string(250, 'd') + "/" +
                                          std::string(250, 'e'),
                            "--no-progress"},
                   .exitCode = 2,
                   .messages = {std::string(250, 'e') + "\": the client's stores cannot be kept there: SQLite opens a "
                                                        "store at a path of at most ",
                                "GameChickCount.db would be at one of 1294; 0 plays sent"},
                   .before =
                       [](const std::string& dir) {
                           const std::string deep = dir + std::string(250, 'a') + "/" + std::string(250, 'b') + "/" +
                                                    std::string(250, 'c') + "/" + std::string(250, 'd') + "/" +
                                                    std::string(250, 'e') + "/";
                           std::filesystem::create_directories(deep);
                           writeFile(deep + "settings.json", R"({"REMOTE_CONFIG_HOST": "http://127.0.0.1:70000/"})");
                       },
                   .absent = {"REMOTE_CONFIG_HOST"}},
        // The account a user's folder remembers stays his, with or without a password kept for it.
        RunnerCase{.name = "FolderAccountKept",
                   .args = quickVisit({"--data", "{dir}"}),
                   .exitCode = 0,
                   .messages = {"visit complete"},
                   .before = [](const std::string& dir) { writeFile(dir + "settings.json", R"({"ACCOUNTS": "alice"})"); },
                   .after =
                       [](const std::string& dir) {
                           const std::string settings = contents(dir + "settings.json");
                           EXPECT_NE(settings.find("\"ACCOUNTS\": \"alice\""), std::string::npos) << settings;
                           EXPECT_EQ(settings.find(kWorldAccount), std::string::npos) << settings;
                       }},
        // Accounts the world must know as the client sends them: in Chinese characters (two bytes each in
        // GBK, three in UTF-8), exactly 31 bytes, and longer than 31 bytes, in ASCII and with a character
        // the cut would split.
        rememberedAccountCase("FolderAccountInChineseKept", "abc一", "abc一"),
        rememberedAccountCase("FolderAccountOf31BytesInGbkKept", "a" + std::string("玩家玩家玩家玩家玩家玩家玩家玩"),
                              "a" + std::string("玩家玩家玩家玩家玩家玩家玩家玩")),
        rememberedAccountCase("FolderAccountLongerThan31BytesKeptAsSent", std::string(40, 'w'),
                              std::string(31, 'w')),
        rememberedAccountCase("FolderAccountCutBeforeACharacterKeptAsSent",
                              "ab" + std::string("玩家玩家玩家玩家玩家玩家玩家玩"),
                              "ab" + std::string("玩家玩家玩家玩家玩家玩家玩家")),
        // Nobody reads a transcript that cannot be written: the run ends, says so and fails.
        RunnerCase{.name = "StandardOutputFull",
                   .args = quickVisit({}),
                   .exitCode = 1,
                   .messages = {"world_runner: the transcript cannot be written to standard output: No space "
                                "left on device"},
                   .stdoutFull = true},
        RunnerCase{.name = "HelpToAFullStandardOutput",
                   .args = {"--help"},
                   .exitCode = 1,
                   .messages = {"world_runner: the usage cannot be written to standard output: No space left"},
                   .stdoutFull = true},
        RunnerCase{"ConfigThatIsNoWebAddress",
                   {"--config", "file:///etc/"},
                   2,
                   {"--config \"file:///etc/\": not an http:// or https:// address"}},
        RunnerCase{"DataNamingAFile",
                   {"--data", "{dir}plain"},
                   2,
                   {"world_runner: --data \"{dir}plain\": not a folder"},
                   [](const std::string& dir) { writeFile(dir + "plain", "x"); }},
        RunnerCase{"DataThatCannotBeMade",
                   {"--data", "{dir}plain/sub"},
                   2,
                   {"--data \"{dir}plain/sub\": the folder cannot be made: Not a directory"},
                   [](const std::string& dir) { writeFile(dir + "plain", "x"); }},
        // Nobody may write there, root included.
        RunnerCase{"DataThatCannotBeWritten",
                   {"--data", "/proc/self"},
                   2,
                   {"--data \"/proc/self\": the folder cannot be written to"}},
        // Without a temporary folder of its own the runner stops; it never takes another in its place.
        RunnerCase{"NoTemporaryFolder",
                   {"--no-progress"},
                   2,
                   {"world_runner: cannot make a temporary folder for the client's data in {dir}plain: Not a "
                    "directory"},
                   [](const std::string& dir) { writeFile(dir + "plain", "x"); },
                   1,
                   [](const std::string& dir) { EXPECT_EQ(contents(dir + "plain"), "x"); },
                   "{dir}plain"},
        RunnerCase{"RemoteConfigurationThatCannotBeFetched",
                   {"--config", "http://127.0.0.1:1/", "--time-limit", "3", "--no-progress"},
                   1,
                   {"visit FAILED",
                    "the remote configuration could not be fetched: ", "the visit stopped at: logging in"}},
        // A transfer stuck on a server that never answers is given up when the visit ends.
        RunnerCase{"RemoteConfigurationThatNeverAnswers",
                   {"--config", "http://127.0.0.1:{silent}/", "--time-limit", "3", "--no-progress"},
                   1,
                   {"visit FAILED", "the remote configuration did not answer within 3 s"}},
        // The local world's addresses are never stored: the second visit finds no world that has gone.
        RunnerCase{"DataUsedTwice",
                   quickVisit({"--data", "{dir}client"}),
                   0,
                   {"client data in {dir}client/", "visit complete"},
                   {},
                   2,
                   [](const std::string& dir) {
                       const std::string settings = contents(dir + "client/settings.json");
                       EXPECT_NE(settings.find("ACCOUNTS"), std::string::npos) << settings;
                       EXPECT_EQ(settings.find("REMOTE_CONFIG_HOST"), std::string::npos) << settings;
                       EXPECT_EQ(settings.find("AGREEMENT_HOST"), std::string::npos) << settings;
                   }},
        RunnerCase{
            "CorruptSettings",
            quickVisit({"--data", "{dir}"}),
            0,
            {"the settings in {dir} were corrupt: set aside as settings.json.corrupt", "visit complete"},
            [](const std::string& dir) { writeFile(dir + "settings.json", "{\"ACCOUNTS\": \"wan"); },
            1,
            [](const std::string& dir) {
                EXPECT_EQ(contents(setAsideCopy(dir + "settings.json")), "{\"ACCOUNTS\": \"wan");
            }},
        // A link is not followed, and said to be one; the store's first lines are the client's log.
        RunnerCase{.name = "SettingsThatAreALink",
                   .args = quickVisit({"--data", "{dir}"}),
                   .exitCode = 0,
                   .messages = {"the settings in {dir} were not usable (settings.json is a symbolic link, which is "
                                "not followed): set aside as settings.json.corrupt",
                                "client: settings: {dir}settings.json is a symbolic link", "visit complete"},
                   .before =
                       [](const std::string& dir) {
                           writeFile(dir + "elsewhere.json", R"({"ACCOUNTS": "elsewhere"})");
                           std::filesystem::create_symlink(dir + "elsewhere.json", dir + "settings.json");
                       },
                   .after =
                       [](const std::string& dir) {
                           EXPECT_EQ(contents(dir + "elsewhere.json"), R"({"ACCOUNTS": "elsewhere"})");
                       },
                   .absent = {"gx: settings: ", "were corrupt"}},
        RunnerCase{"CorruptStores",
                   quickVisit({"--data", "{dir}"}),
                   0,
                   {"GameChickCount.db is damaged (file is not a database); set aside as", "visit complete"},
                   [](const std::string& dir) {
                       for (const char* db : {"GameChickCount.db", "IosOrderSave.db", "QMGameScore.db"})
                           writeFile(dir + db, std::string(4096, '\x5A'));
                   }},
        // A folder named from where the runner starts is that folder: what the user keeps in it is read
        // and kept, and nothing is written to the current folder's own.
        RunnerCase{"RelativeDataFolder",
                   quickVisit({"--data", "./d"}),
                   0,
                   {"client data in ./d/", "visit complete"},
                   [](const std::string& dir) {
                       std::filesystem::create_directories(dir + "d");
                       writeFile(dir + "d/settings.json", R"({"MYKEY": "mine", "MUSICVOLUME": 5})");
                   },
                   2,
                   [](const std::string& dir) {
                       const std::string settings = contents(dir + "d/settings.json");
                       EXPECT_NE(settings.find("\"MYKEY\": \"mine\""), std::string::npos) << settings;
                       EXPECT_NE(settings.find("\"MUSICVOLUME\": 5"), std::string::npos) << settings;
                       EXPECT_NE(settings.find("ACCOUNTS"), std::string::npos) << settings;
                       EXPECT_FALSE(std::filesystem::exists(dir + "settings.json"));
                   },
                   {},
                   "{dir}"},
        RunnerCase{"RelativeDataFolderWithCorruptSettings",
                   quickVisit({"--data", "d"}),
                   0,
                   {"the settings in d/ were corrupt: set aside as settings.json.corrupt", "visit complete"},
                   [](const std::string& dir) {
                       std::filesystem::create_directories(dir + "d");
                       writeFile(dir + "d/settings.json", "{\"MYKEY\": \"mi");
                   },
                   1,
                   [](const std::string& dir) {
                       EXPECT_EQ(contents(setAsideCopy(dir + "d/settings.json")), "{\"MYKEY\": \"mi");
                       EXPECT_FALSE(std::filesystem::exists(dir + "settings.json"));
                   },
                   {},
                   "{dir}"},
        // Old pictures far above the clean-up's limit: the cache's own go, the user's are his.
        RunnerCase{"OldPicturesOfTheUserKept",
                   quickVisit({"--data", "{dir}"}),
                   0,
                   {"visit complete"},
                   [](const std::string& dir) {
                       for (const std::string& name : kCacheFiles)
                           writeOldFile(dir + name, 60, 20);
                       for (const std::string& name : kOwnPictures)
                           writeOldFile(dir + name, 200, 40);
                   },
                   1,
                   [](const std::string& dir) {
                       for (const std::string& name : kCacheFiles)
                           EXPECT_FALSE(std::filesystem::exists(dir + name)) << name;
                       for (const std::string& name : kOwnPictures)
                           EXPECT_TRUE(std::filesystem::exists(dir + name)) << name;
                   }},
        // Replies that came but cannot be used: the summary names what was wrong with them.
        RunnerCase{"RemoteConfigurationThatIsNotXml",
                   {"--config", "{web}", "--time-limit", "4", "--no-progress"},
                   1,
                   {"visit FAILED", "the remote configuration is not usable: not XML (12 bytes)",
                    "the visit stopped at: logging in"},
                   {},
                   1,
                   {},
                   {},
                   {},
                   0,
                   {},
                   [](gxtest::WebServer& web) {
                       for (int i = 0; i < 3; ++i)
                           web.reply("/config/config20003.xml", 200, "<html><body>");
                   }},
        RunnerCase{
            "RemoteConfigurationWithoutItsWebAddress",
            {"--config", "{web}", "--time-limit", "4", "--no-progress"},
            1,
            {"the remote configuration is not usable: the required key \"weburl\" is missing or empty"},
            {},
            1,
            {},
            {},
            {},
            0,
            {},
            [](gxtest::WebServer& web) { web.setRemoteConfigValue("weburl", ""); }},
        RunnerCase{"BaseConfigurationThatIsNotJson",
                   {"--config", "{web}", "--time-limit", "4", "--no-progress"},
                   1,
                   {"the base configuration is not usable: reply of 12 bytes is not JSON",
                    "the visit stopped at: logging in"},
                   {},
                   1,
                   {},
                   {},
                   {},
                   0,
                   {},
                   [](gxtest::WebServer& web) {
                       for (int i = 0; i < 10; ++i)
                           web.reply("getconfig", 200, "<html><body>");
                   }},
        RunnerCase{
            "BaseConfigurationWithAValueOfTheWrongType",
            {"--config", "{web}", "--time-limit", "4", "--no-progress"},
            1,
            {"the base configuration is not usable: reply of " + std::to_string(kPortAsText.size()) +
                 " bytes has a value of the wrong type: \"LogonPortEx\" is a string, read as a whole number",
             "the visit stopped at: logging in"},
            {},
            1,
            {},
            {},
            {},
            0,
            {},
            [](gxtest::WebServer& web) {
                for (int i = 0; i < 10; ++i)
                    web.reply("getconfig", 200, kPortAsText);
            }},
        // Failures that cannot change end the visit at once, far inside its time limit, named.
        RunnerCase{.name = "BaseConfigurationThatIsNotAnObject",
                   .args = {"--config", "{web}", "--time-limit", "600", "--no-progress"},
                   .exitCode = 1,
                   .messages = {"the base configuration is not usable: the reply is JSON but not an object",
                                "the visit stopped at: logging in"},
                   .web = [](gxtest::WebServer& web) { replyBaseConfig(web, "[\"LogonIPEx\", 8300]"); }},
        RunnerCase{.name = "BaseConfigurationRefused",
                   .args = {"--config", "{web}", "--time-limit", "600", "--no-progress"},
                   .exitCode = 1,
                   .messages = {"the base configuration is not usable: refused with ErrorCode 3: server under "
                                "maintenance"},
                   .web =
                       [](gxtest::WebServer& web) {
                           replyBaseConfig(web, R"({"ErrorCode":3,"ErrorMsg":"server under maintenance"})");
                       }},
        RunnerCase{.name = "BaseConfigurationWithALoginPortAbove65535",
                   .args = {"--config", "{web}", "--time-limit", "600", "--no-progress"},
                   .exitCode = 1,
                   .messages = {"the base configuration is not usable: \"LogonPortEx\" 70000 is not a port from 1 "
                                "to 65535"},
                   .web =
                       [](gxtest::WebServer& web) {
                           replyBaseConfig(web, R"({"ErrorCode":0,"LogonIPEx":"127.0.0.1","LogonPortEx":70000})");
                       }},
        RunnerCase{.name = "BaseConfigurationThatNeverAnswers",
                   .args = {"--config", "{web}", "--time-limit", "3", "--no-progress"},
                   .exitCode = 1,
                   .messages = {"the base configuration did not answer within 3 s"},
                   .web = [](gxtest::WebServer& web) { web.reply("getconfig", 200, "{}", /*held=*/true); }},
        // A redirect is not followed and is no reply.
        RunnerCase{.name = "RemoteConfigurationThatRedirects",
                   .args = {"--config", "{web}", "--time-limit", "600", "--no-progress"},
                   .exitCode = 1,
                   .messages = {"the remote configuration could not be fetched: HTTP status 302 (a redirect, "
                                "not followed)"},
                   .web =
                       [](gxtest::WebServer& web) {
                           for (int i = 0; i < 3; ++i)
                               web.reply("/config/config20003.xml", 302, "");
                       }},
        // Against another server the client's own plays and reconnections are counted, as the local
        // world counts them: the server given on the command line, or the one the folder names.
        RunnerCase{"OtherServerOnTheCommandLine",
                   {"--config", "{world}", "--data", "{dir}client", "--no-progress", "--time-limit", "60"},
                   0,
                   {"remote configuration at {world}", "visit complete"},
                   {},
                   1,
                   {},
                   {},
                   {},
                   0,
                   {},
                   {},
                   true},
        RunnerCase{"OtherServerNamedByTheFolder",
                   {"--data", "{dir}client", "--no-progress", "--time-limit", "60"},
                   0,
                   {"remote configuration at {world}", "visit complete"},
                   {},
                   1,
                   {},
                   {},
                   {},
                   0,
                   {},
                   {},
                   true,
                   true},
        // A result panel without its score labels shows no result: the visit did not finish.
        RunnerCase{"ResultPanelWithoutScoreLabels",
                   quickVisit({"--other-server"}),
                   1,
                   {"visit FAILED", "the result panel has no score label EndScore", "== the result"},
                   resourcesWithoutScoreLabels,
                   1,
                   {},
                   {},
                   {},
                   0,
                   {},
                   {},
                   false,
                   false,
                   "{dir}res"},
        // Stopped by a signal, the runner still removes its temporary folder (the key file and the
        // protected password are in it) and says how far it came.
        RunnerCase{"StoppedBySigterm",
                   {"--no-progress", "--time-limit", "60"},
                   1,
                   {"visit FAILED", "interrupted by SIGTERM; the visit stopped at: ", "plays sent"},
                   [](const std::string& dir) { std::filesystem::create_directories(dir + "tmp"); },
                   1,
                   [](const std::string& dir) { EXPECT_TRUE(std::filesystem::is_empty(dir + "tmp")); },
                   "{dir}tmp",
                   {},
                   SIGTERM,
                   "== logging in"},
        // A second signal of the other kind ends the runner at once. Both wait while it is held still, so
        // the order they were sent in does not reach it, and each may be taken by a thread of its own at
        // the same moment: the one that ends it is whichever its handler took second.
        RunnerCase{.name = "SecondSignalOfTheOtherKind",
                   .args = {"--no-progress", "--time-limit", "60"},
                   .exitCode = -1,
                   .messages = {"== logging in"},
                   .before = [](const std::string& dir) { std::filesystem::create_directories(dir + "tmp"); },
                   .tmpdir = "{dir}tmp",
                   .signal = SIGTERM,
                   .signalAfter = "== logging in",
                   .secondSignal = SIGINT,
                   .absent = {"visit FAILED"}},
        RunnerCase{"StoppedBySigint",
                   {"--no-progress", "--time-limit", "60"},
                   1,
                   {"visit FAILED", "interrupted by SIGINT; the visit stopped at: "},
                   [](const std::string& dir) { std::filesystem::create_directories(dir + "tmp"); },
                   1,
                   [](const std::string& dir) { EXPECT_TRUE(std::filesystem::is_empty(dir + "tmp")); },
                   "{dir}tmp",
                   {},
                   SIGINT,
                   "== the lobby"}),
    [](const auto& info) { return std::string(info.param.name); });

// Login servers that let nobody log on, each in its own way. The base configuration names the server;
// the summary must name how the logon failed, and a failure that cannot change ends the visit then,
// not at its time limit.
enum class Hostile { Refuses, Hangs, SendsGarbage, ClosesMidRecord, Floods, RefusesTheLogon };

// One connection, taken and answered the way `how` says, from a thread of its own.
class HostileLogin {
public:
    explicit HostileLogin(Hostile how) : m_how(how) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        // Bound and never listening: a connection to it is refused.
        if (how == Hostile::Refuses) return;
        if (::listen(m_fd, 4) != 0) return;
        m_thread = std::thread([this] { serve(); });
    }
    ~HostileLogin() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    bool waitFor(int fd, short events) {
        while (!m_stop) {
            pollfd p{fd, events, 0};
            const int ready = ::poll(&p, 1, 20);
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }
    void sendAll(int fd, const std::vector<uint8_t>& bytes) {
        for (size_t at = 0; at < bytes.size();) {
            if (!waitFor(fd, POLLOUT)) return;
            const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
    void serve() {
        if (!waitFor(m_fd, POLLIN)) return;
        const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) return;
        // The client's logon first: its key starts the server's side of the scramble.
        qmtest::ServerCodec codec;
        std::vector<uint8_t> pending;
        qmtest::ProtoMessage logon;
        while (m_how != Hostile::Hangs) {
            if (!waitFor(c, POLLIN)) break;
            uint8_t buffer[4096];
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            pending.insert(pending.end(), buffer, buffer + n);
            if (codec.decode(pending, logon) != qmtest::ServerCodec::Result::NeedMore) break;
        }
        if (m_how == Hostile::SendsGarbage) {
            sendAll(c, std::vector<uint8_t>(64, 0x5A));
        } else if (m_how == Hostile::ClosesMidRecord && codec.keyed()) {
            std::vector<uint8_t> record = codec.encode(1, 100, std::vector<uint8_t>(200, 1).data(), 200);
            record.resize(record.size() / 2);
            sendAll(c, record);
            ::close(c);
            return;
        } else if (m_how == Hostile::Floods && codec.keyed()) {
            // Records of a kind the client does not know, one after another, and never the logon's answer.
            std::vector<uint8_t> flood;
            const std::vector<uint8_t> data(1000, 7);
            for (int i = 0; i < 2000; ++i) {
                const std::vector<uint8_t> record = codec.encode(9, 9, data.data(), data.size());
                flood.insert(flood.end(), record.begin(), record.end());
            }
            sendAll(c, flood);
        }
        // Then nothing more, until the client goes.
        while (waitFor(c, POLLIN)) {
            uint8_t buffer[4096];
            if (::recv(c, buffer, sizeof buffer, 0) <= 0) break;
        }
        ::close(c);
    }

    Hostile m_how;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct HostileCase {
    const char* name;
    Hostile how;
    std::string timeLimit;
    std::vector<std::string> messages; // {login} stands for the server's port
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class RunnerAtAHostileLoginServer : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("hostile", m_dir)); }
    void TearDown() override { qmtest::closeScratchFolder(m_dir); }
    std::string m_dir;
};

TEST_P(RunnerAtAHostileLoginServer, NamesHowTheLogonFailed) {
    const HostileCase& c = GetParam();
    std::unique_ptr<HostileLogin> hostile;
    std::unique_ptr<qmtest::LoginServer> refusing;
    int port = 0;
    if (c.how == Hostile::RefusesTheLogon) {
        // It knows nobody: the account the folder remembers is refused with the server's text.
        refusing = std::make_unique<qmtest::LoginServer>();
        refusing->setFailureText("the account is locked");
        port = refusing->port();
        gx::Settings folder(m_dir + "client");
        ASSERT_TRUE(folder.setStringForKey("ACCOUNTS", "alice"));
        ASSERT_TRUE(folder.setProtectedStringForKey("PASSWORD", kWorldDigest));
    } else {
        hostile = std::make_unique<HostileLogin>(c.how);
        port = hostile->port();
    }
    ASSERT_GT(port, 0);
    gxtest::WebServer web;
    replyBaseConfig(web, R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": )" + std::to_string(port) +
                             "}");
    const Finished run = runRunner({"--config", web.baseUrl() + "/", "--data", m_dir + "client", "--time-limit",
                                    c.timeLimit, "--no-progress"},
                                   {});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("visit FAILED"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the visit stopped at: logging in"), std::string::npos) << run.output;
    for (std::string message : c.messages) {
        for (size_t at; (at = message.find("{login}")) != std::string::npos;)
            message.replace(at, 7, std::to_string(port));
        EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
    }
}

// The failures that cannot change are given a time limit they never reach: the summary names the cause,
// not the time.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RunnerAtAHostileLoginServer,
    ::testing::Values(
        HostileCase{"Refuses",
                    Hostile::Refuses,
                    "600",
                    {"net: socket 1: no connection to 127.0.0.1:{login} (Connection refused)",
                     "the login server could not be reached: 127.0.0.1:{login} (Connection refused)"}},
        HostileCase{"RefusesTheLogon",
                    Hostile::RefusesTheLogon,
                    "600",
                    {"the login server refused the logon: \"the account is locked\""}},
        HostileCase{"SendsGarbage",
                    Hostile::SendsGarbage,
                    "600",
                    {"the login server did not answer the logon: the connection was dropped (Packet version "
                     "error)"}},
        HostileCase{"ClosesMidRecord",
                    Hostile::ClosesMidRecord,
                    "600",
                    {"the login server did not answer the logon: the connection was dropped (net close)"}},
        // The client gives a silent link up after 15 s.
        HostileCase{"Hangs",
                    Hostile::Hangs,
                    "600",
                    {"the login server did not answer the logon: the connection was dropped (net close, time "
                     "out)"}},
        // Records keep coming, so the link is alive: only the time limit ends the wait.
        HostileCase{"Floods",
                    Hostile::Floods,
                    "8",
                    {"the login server did not answer the logon within 8 s"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each link has a logon of its own, and a refusal is named by the link that refused: here the login
// server lets the account in and the friend service knows nobody.
class RunnerRefusedByTheFriendService : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("friend", m_dir)); }
    void TearDown() override { qmtest::closeScratchFolder(m_dir); }
    std::string m_dir;
};

TEST_F(RunnerRefusedByTheFriendService, NamesTheFriendServiceNotTheLoginServer) {
    qmtest::LoginServer login;
    qmtest::LogonUser alice;
    alice.userId = 5001;
    alice.nick = "Alice";
    login.addAccount("alice", kWorldDigest, alice);
    qmtest::FriendServer friends;
    {
        gx::Settings folder(m_dir + "client");
        ASSERT_TRUE(folder.setStringForKey("ACCOUNTS", "alice"));
        ASSERT_TRUE(folder.setProtectedStringForKey("PASSWORD", kWorldDigest));
    }
    gxtest::WebServer web;
    replyBaseConfig(web, R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": )" +
                             std::to_string(login.port()) + R"(, "LogonIP": "127.0.0.1", "LogonPort": )" +
                             std::to_string(friends.port()) + "}");
    const Finished run = runRunner(
        {"--config", web.baseUrl() + "/", "--data", m_dir + "client", "--time-limit", "6", "--no-progress"}, {});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("(the friend service refused the logon: \"session refused\")"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("the login server refused"), std::string::npos) << run.output;
}

// The stores are SQLite's, which opens a store at a path of a bounded length: a folder at the bound keeps
// the click counts, while one a byte further, given or temporary, is refused at once and never made; the
// visit would otherwise end well with nothing it counted kept.
class RunnerAtTheStoresPathBound : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("longpath", m_dir)); }
    void TearDown() override { qmtest::closeScratchFolder(m_dir); }

    // A folder below the scratch folder (ending with '/', not made) whose path is `length` bytes.
    std::string folderOfLength(size_t length) const {
        std::string folder = std::filesystem::canonical(m_dir).string() + "/";
        EXPECT_GT(length, folder.size() + 2);
        size_t left = length - folder.size();
        for (char part = 'a'; left > 201; ++part, left -= 201)
            folder += std::string(200, part) + "/";
        return folder + std::string(left - 1, 'z') + "/";
    }
    std::string m_dir;
};

TEST_F(RunnerAtTheStoresPathBound, AFolderWhoseStoresCannotBeOpenedIsRefusedBeforeItIsMade) {
    const std::string store = "GameChickCount.db";
    const size_t bound = longestStorePath();
    ASSERT_GT(bound, 100u);
    const std::string temporaryPart = "/qm_visit_XXXXXX/";
    struct Case {
        const char* name;
        size_t storePath; // the length of the click counts' store's path
        bool temporary;   // the folder is the runner's temporary one, in a TMPDIR of that length
    };
    for (const Case& c : {Case{"a given folder at the bound", bound, false},
                          Case{"a given folder a byte above it", bound + 1, false},
                          Case{"a temporary folder a byte above it", bound + 1, true}}) {
        SCOPED_TRACE(c.name);
        const size_t folderLength = c.storePath - store.size();
        if (c.temporary) {
            std::string tmpdir = folderOfLength(folderLength - temporaryPart.size() + 1);
            tmpdir.pop_back();
            std::filesystem::create_directories(tmpdir);
            const Finished run = runRunner(quickVisit({}), tmpdir);
            EXPECT_EQ(run.exitCode, 2) << run.output;
            const std::string message = "world_runner: cannot keep the client's data in a temporary folder in " +
                                        tmpdir + ": the client's stores cannot be kept there: SQLite opens a "
                                        "store at a path of at most " + std::to_string(bound) + " bytes, and " +
                                        store + " would be at one of " + std::to_string(c.storePath);
            EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
            EXPECT_TRUE(std::filesystem::is_empty(tmpdir));
            continue;
        }
        const std::string folder = folderOfLength(folderLength);
        ASSERT_EQ(folder.size() + store.size(), c.storePath);
        const Finished run = runRunner(quickVisit({"--data", folder}), {});
        if (c.storePath <= bound) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            EXPECT_EQ(run.output.find("cannot open"), std::string::npos) << run.output;
            // The store is there and holds its table: SQLite opened it.
            std::error_code ec;
            EXPECT_GT(std::filesystem::file_size(folder + store, ec), 0u) << ec.message();
        } else {
            EXPECT_EQ(run.exitCode, 2) << run.output;
            const std::string message = "world_runner: --data \"" + folder.substr(0, folder.size() - 1) +
                                        "/\": the client's stores cannot be kept there: SQLite opens a store at a "
                                        "path of at most " + std::to_string(bound) + " bytes, and " + store +
                                        " would be at one of " + std::to_string(c.storePath);
            EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
            EXPECT_FALSE(std::filesystem::exists(folder));
        }
    }
}

} // namespace
