#pragma once
// A whole visit of the client, headless: the scripted world on 127.0.0.1 (the remote configuration and
// the web API, the login server, the friend service, a game server with a landlord table and two seated
// opponents played by the table itself) and the client from its launch hook, driven the way a person
// plays it: every step is a tap on a widget through the engine's input (the game icon, the room, a seat,
// the call, hint, play and pass buttons, the frame's menu and exit after the result, back to the table
// list). The world deals, takes the calls
// and plays in turn, refuses plays that are no play or do not beat the table, and sends the result. It
// can also close the game-server connection once in the middle of the hand and send records the client
// must refuse (a truncated one, one naming a chair out of range).
//
// The transcript goes to `out` as the visit goes: scenes entered, messages on every socket (main, sub,
// size, meaning), the own hand, each play, the result and the scores, and a summary line at the end.
//
//     qmtest::VisitOptions options;
//     qmtest::VisitReport report = qmtest::runVisit(options, std::cout);
//     return report.reachedResult ? 0 : 1;
//
// Visits may follow one another in one process (the tests run several): the stage loops again and the
// web client, shut down at the end of a visit, takes requests again at the start of the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qmtest {

struct VisitOptions {
    // The remote configuration's host ("http://host:port/"); empty: the settings key
    // "REMOTE_CONFIG_HOST" of the data folder's settings, and when that is empty too, the local world.
    std::string configHost;
    // The client's writable folder (settings, databases); empty: a fresh temporary folder.
    std::string dataDir;
    // Real seconds before the visit is given up.
    double timeLimit = 60.0;
    uint32_t seed = 7;
    // The world closes the game-server connection once in the middle of the hand.
    bool dropConnection = true;
    // The world sends a truncated record and one with a chair out of range during the hand.
    bool badInput = true;
    // A progress line on standard error while the visit runs.
    bool progress = false;
    // The world's game server plays as an independently written one may: its room seats the player
    // where it likes (an auto-seat room, chair 0), its landlord table calls the landlord and snags
    // (calling mode 1), and the visit ends with the result. The runner plays whatever chair it gets.
    bool otherServer = false;
};

struct VisitReport {
    bool setupFailed = false;   // the visit could not start (its data folder); `missing` says why
    bool interrupted = false;   // a SIGINT or SIGTERM ended the visit early
    int outputError = 0;        // the errno of a transcript that could not be written, which ends it
    bool reachedResult = false; // the client received the result and showed it
    bool stoodUp = false;       // the player left by the frame's exit and the game server got the stand-up
    bool backAtTableList = false; // after the hand the client showed the table list again, seat freed
    std::string lastStep;       // the furthest step reached
    std::string missing;        // what kept the visit from going on, when it stopped short
    std::vector<std::string> scenes;
    // The result as the client shows it: its own chair, the landlord, each chair's score.
    int myChair = -1;
    int banker = -1;
    int64_t scores[3] = {};
    // The result as the local world's table reported it (never read by the player's side).
    bool worldResult = false;
    int64_t worldScores[3] = {};
    // Counted by the local world as it receives them, and by the player's side against other servers.
    int plays = 0;         // plays and passes the client sent
    int refusedPlays = 0;  // of them refused by the world (the local world only)
    int reconnections = 0; // times the client came back to the table after a lost connection
    int badRecordsSent = 0;
    int refusedRecords = 0; // records the client's game refused, as its frame logged them
    double seconds = 0;
};

VisitReport runVisit(const VisitOptions& options, std::ostream& out);

// The local world on its own: the remote configuration and the web API, the login server, the friend
// service and the game server with its landlord table, all on 127.0.0.1, for a client in this process (a
// visit) or in another one (a runner given configHost() with --config, for which it is another server).
// `options` gives its seed and what it does (dropConnection, badInput, otherServer); `log` hears what it
// sends and sees. Call serve() from one thread, often (every frame of a visit).
class VisitWorld {
public:
    VisitWorld(const VisitOptions& options, std::function<void(const std::string&)> log);
    ~VisitWorld();
    VisitWorld(const VisitWorld&) = delete;
    VisitWorld& operator=(const VisitWorld&) = delete;

    // Starts the servers; the login server and the friend service know `account` by `digest`.
    void start(const std::string& account, const std::string& digest);
    // "http://127.0.0.1:<port>/": where the remote configuration is.
    std::string configHost() const;
    // Answers what the client sent since the last call; `now` is the visit's clock, in seconds.
    void serve(double now);
    // The client has read the end of the room's logon answer (only a client in this process can say).
    void logonRead();
    // The game-server connection is closed by the world and the client has not come back yet.
    bool offline() const;
    // What the world saw, in the report's fields: plays, refusedPlays, reconnections, badRecordsSent,
    // stoodUp, worldResult and worldScores.
    const VisitReport& seen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// The runner's command line, after the program's name: fills `options` (and `help`, set when --help is
// given); "" when every argument is good, else why the first bad one is refused, naming it.
std::string parseVisitArguments(const std::vector<std::string>& args, VisitOptions& options,
                                bool* help = nullptr);

// The whole runner: arguments, one visit, the transcript on `out` and refusals on `err`. Returns the
// exit code: 0 when the visit reached the result of the hand, 1 when it did not or a SIGINT or SIGTERM
// ended it (the visit then cleans up and prints its summary), 2 for a bad command line or a data folder
// that cannot be used.
int runWorldRunner(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace qmtest
