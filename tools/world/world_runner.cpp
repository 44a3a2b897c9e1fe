#include "tools/world/world_runner.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "app/app_delegate.h"
#include "app/app_modules.h"
#include "core/net/friend_reconnect.h"
#include "core/net/login_messages.h"
#include "core/net/tcp_handler_friend_service.h"
#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_handler_login.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/http_request.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/private_store.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/http.h"
#include "engine/image.h"
#include "engine/main_queue.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_scene.h"
#include "games/landlord/land_scene.h"
#include "lobby/activity_layers.h"
#include "lobby/logon_scene.h"
#include "lobby/plaza_scene.h"
#include "lobby/room_scene.h"
#include "lobby/select_room_layer.h"
#include "lobby/table_layer.h"
#include "tools/world/friend_server.h"
#include "tools/world/game_server.h"
#include "tools/world/input.h"
#include "tools/world/land_world.h"
#include "tools/world/login_server.h"
#include "tools/world/recording_host.h"
#include "tools/world/world.h"

namespace qmtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kConfigHostKey = "REMOTE_CONFIG_HOST";
constexpr const char* kAccount = "wanderer";
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
// The account field of the logon record holds 32 bytes with its terminating zero.
constexpr size_t kLogonAccountBytes = 31;
constexpr uint16_t kKind = 104;
constexpr uint16_t kServerId = 301;
constexpr uint16_t kTable = 1;
// The chair the world seats the player at: the one he taps in the table list, or the one an
// auto-seat room gives him.
constexpr uint16_t kWorldChair = 1;
constexpr uint16_t kOtherServerChair = 0;
constexpr uint32_t kMyUserId = 5001;
constexpr int64_t kStartScore = 5000;
// Between two taps of the player, so each answer is in before the next look at the table.
constexpr double kTapPause = 0.25;
// The own plays after which the world drops the game-server connection.
constexpr int kDropAfterPlays = 2;
// A main-200 message the game server sends after its logon answer, so the world knows the client has
// read all of it before it ends the room's configuration.
constexpr uint16_t kLogonReadMarker = 250;
// Real servers keep quiet links alive; the client drops a link silent for 15 s.
constexpr double kKeepAliveEvery = 5.0;

std::string sockName(int socket) {
    switch (socket) {
    case 1:
        return "login";
    case 2:
        return "game";
    case 3:
        return "friend";
    }
    return "socket " + std::to_string(socket);
}

std::string meaning(int socket, int main, int sub) {
    static const std::map<std::pair<int, int>, const char*> kCommon = {{{0, 1}, "keep-alive"}};
    static const std::map<std::pair<int, int>, const char*> kLogin = {
        {{1, 100}, "logon success, the own user"},
        {{1, 101}, "logon failure"},
        {{1, 102}, "logon finished"},
        {{1, 103}, "session key"},
        {{1, 104}, "server to return to"},
        {{2, 101}, "game kinds"},
        {{2, 104}, "game servers"},
        {{5, 104}, "friend list"},
        {{5, 105}, "friend list end"}};
    static const std::map<std::pair<int, int>, const char*> kGame = {
        {{1, 1}, "user-id logon"},
        {{1, 100}, "room logon success"},
        {{1, 101}, "room logon failure"},
        {{1, 102}, "room logon finished"},
        {{2, 101}, "room configuration"},
        {{3, 3}, "sit down"},
        {{3, 4}, "stand up"},
        {{3, 100}, "a user enters"},
        {{3, 101}, "a user's score"},
        {{3, 102}, "a user's status"},
        {{4, 100}, "table states"},
        {{4, 101}, "a table's state"},
        {{100, 1}, "game option, asks for the scene"},
        {{100, 2}, "ready"},
        {{100, 100}, "game status"},
        {{100, 101}, "game scene"},
        {{2, 103}, "room configuration finished"},
        {{200, 250}, "end of the logon answer (world marker)"},
        {{200, 1}, "landlord: call"},
        {{200, 2}, "landlord: play cards"},
        {{200, 3}, "landlord: pass"},
        {{200, 5}, "landlord: cancel trustee"},
        {{200, 6}, "landlord: snag"},
        {{200, 99}, "landlord: configuration"},
        {{200, 100}, "landlord: the deal"},
        {{200, 101}, "landlord: a call"},
        {{200, 102}, "landlord: the landlord and the bottom cards"},
        {{200, 103}, "landlord: a play"},
        {{200, 104}, "landlord: a pass"},
        {{200, 105}, "landlord: the result"},
        {{200, 106}, "landlord: base score"},
        {{200, 107}, "landlord: trustee"},
        {{200, 108}, "landlord: card counter"},
        {{200, 109}, "landlord: a snag decision"},
        {{200, 110}, "landlord: task titles"},
    };
    const auto key = std::make_pair(main, sub);
    if (auto it = kCommon.find(key); it != kCommon.end()) return it->second;
    const auto& table = socket == 2 ? kGame : kLogin;
    if (auto it = table.find(key); it != table.end()) return it->second;
    return "";
}

// Records every message the client reads. The socket manager calls every handler registered for an
// id and keeps them for the whole process, so this one sits beside the socket's own handler and only
// watches; handing the message on as well would make the client read it twice.
class TranscriptHandler : public ITcpSocketHandler {
public:
    TranscriptHandler(int socket, std::function<void(const std::string&)> log,
                      std::function<void(int, int, int)> seen,
                      std::function<void(const std::string&)> logonRefused = nullptr)
        : m_socket(socket), m_log(std::move(log)), m_seen(std::move(seen)),
          m_logonRefused(std::move(logonRefused)) {}
    // The visit is over: the handler stays registered but reports to nobody.
    void mute() {
        m_log = nullptr;
        m_seen = nullptr;
        m_logonRefused = nullptr;
    }
    void OnTCPSocketLinkError(int, unsigned char) override {}
    void OnTCPSocketShut(int) override {
        if (m_log) m_log("   " + sockName(m_socket) + " connection shut");
        if (m_seen) m_seen(m_socket, -1, -1);
    }
    void OnTCPSocketRead(int, unsigned short main, unsigned short sub, void* data, unsigned short size) override {
        if (!m_log) return;
        if (main == 1 && sub == 101 && m_logonRefused) {
            std::string text;
            if (login_messages::ReadLogonFailureText(data, size, text)) m_logonRefused(text);
        }
        if (main != 0) {
            const std::string what = meaning(m_socket, main, sub);
            m_log(" <- " + sockName(m_socket) + " " + std::to_string(main) + "/" + std::to_string(sub) +
                  " (" + std::to_string(size) + " bytes)" + (what.empty() ? "" : " " + what));
        }
        m_seen(m_socket, main, sub);
    }

private:
    int m_socket;
    std::function<void(const std::string&)> m_log;
    std::function<void(int, int, int)> m_seen;
    std::function<void(const std::string&)> m_logonRefused;
};

// Registered handlers are never removed, so they live as long as the process.
std::vector<std::unique_ptr<TranscriptHandler>>& transcriptHandlers() {
    static std::vector<std::unique_ptr<TranscriptHandler>> handlers;
    return handlers;
}

// A text as a message quotes it: a line break or another control character would split the message's
// line (or the summary's), so each is written as an escape ("\n", "\x1b").
std::string printable(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The client's stores are SQLite's, which opens none at a path above its limit: in such a folder the
// click counts, the scores and the receipts could never be kept, each use of a store failing in turn.
// Why the folder `dir` (ending with '/') cannot hold them, "" when it can.
std::string storeFolderFault(const std::string& dir) {
    // The longest of the stores' names; SQLite measures the path with every link on the way resolved.
    const std::string longestName = "GameChickCount.db";
    // A folder still to be made is measured from the part of its path that is there.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(std::filesystem::absolute(dir, ec), ec);
    const std::string folder = gx::withTrailingSlash(ec ? dir : real.string());
    const size_t length = folder.size() + longestName.size();
    if (length <= longestStorePath()) return {};
    return "the client's stores cannot be kept there: SQLite opens a store at a path of at most " +
           std::to_string(longestStorePath()) + " bytes, and " + longestName + " would be at one of " +
           std::to_string(length);
}

// The client's folder, ending with '/': the one given, made when missing, or a fresh temporary one
// (`made`, removed after the visit). Empty, with `error` set, when it cannot be used; a folder the
// runner did not make is never removed.
std::string prepareDataDir(const std::string& given, bool& made, std::string& error) {
    made = false;
    if (given.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qm_visit_XXXXXX";
        const std::string base = printable(pattern.substr(0, pattern.rfind('/')));
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary folder for the client's data in " + base + ": " + std::strerror(errno);
            return {};
        }
        if (const std::string why = storeFolderFault(pattern + "/"); !why.empty()) {
            ::rmdir(pattern.c_str());
            error = "cannot keep the client's data in a temporary folder in " + base + ": " + why;
            return {};
        }
        made = true;
        return pattern + "/";
    }
    const std::string named = "--data \"" + printable(given) + "\": ";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(given, ec);
    if (std::filesystem::exists(st) && !std::filesystem::is_directory(st)) {
        error = named + "not a folder";
        return {};
    }
    // Before the folder is made: one the stores cannot be kept in is not made at all.
    if (const std::string why = storeFolderFault(given); !why.empty()) {
        error = named + why;
        return {};
    }
    if (!std::filesystem::is_directory(st)) {
        std::filesystem::create_directories(given, ec);
        if (ec) {
            error = named + "the folder cannot be made: " + ec.message();
            return {};
        }
    }
    std::string dir = given;
    if (dir.back() != '/') dir += '/';
    std::string probe = dir + ".qm_write_probe_XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        error = named + "the folder cannot be written to: " + std::strerror(errno);
        return {};
    }
    close(fd);
    unlink(probe.c_str());
    return dir;
}

// The score a result label shows ("+30", "-60"); a hidden label is a score of 0. Nothing when there is no
// score label at all: a panel without one shows no result.
std::optional<int64_t> shownScore(const gx::Node* label) {
    const auto* atlas = dynamic_cast<const gx::ui::TextAtlas*>(label);
    if (!atlas) return std::nullopt;
    if (!atlas->isVisible()) return 0;
    return std::strtoll(atlas->getString().c_str(), nullptr, 10);
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// The signal that asks the runner to stop; the visit ends at its next frame, cleans up and reports.
volatile std::sig_atomic_t g_stopSignal = 0;
// How many stop signals the handler took. Two can be taken at once, each by a thread of its own, before
// the first has put the defaults back: the one that comes second ends the runner all the same.
std::atomic<int> g_stopsTaken{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler counts without a lock");
extern "C" void onStopSignal(int signal) {
    // Whichever comes next, SIGINT or SIGTERM, ends the runner at once.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGINT, &fallback, nullptr);
    sigaction(SIGTERM, &fallback, nullptr);
    if (g_stopsTaken.fetch_add(1) != 0) {
        // Blocked while this handler runs, it comes back at its return, to its default.
        ::raise(signal);
        return;
    }
    g_stopSignal = signal;
}

bool shown(const gx::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool enabled(const gx::Node* node) {
    const auto* w = dynamic_cast<const gx::ui::Widget*>(node);
    return w && w->isEnabled();
}

template <class T> T* screen() {
    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    if (!scene) return nullptr;
    for (gx::Node* child : scene->getChildren())
        if (auto* s = dynamic_cast<T*>(child)) return s;
    return nullptr;
}

// The last (topmost) shown node of type T below `root`.
template <class T> T* shownBelow(gx::Node* root) {
    if (!root || !root->isVisible()) return nullptr;
    const std::vector<gx::Node*>& children = root->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (T* found = shownBelow<T>(*it)) return found;
    return dynamic_cast<T*>(root);
}

} // namespace

// The local world's side of a visit: the servers, the landlord table, and what the game server saw.
struct VisitWorld::Impl {
    Impl(const VisitOptions& options, std::function<void(const std::string&)> logLine)
        : m_options(options), m_log(std::move(logLine)),
          m_worldChair(options.otherServer ? kOtherServerChair : kWorldChair),
          m_table(m_worldChair, options.seed, options.otherServer ? 1 : 0) {}

    void log(const std::string& line) {
        if (m_log) m_log(line);
    }
    void start(const std::string& account, const std::string& digest);
    void serve(double now);
    void handleClient(const ProtoMessage& m);
    void sendToClient(uint16_t main, uint16_t sub, const Bytes& data, const std::string& note = {});
    void sendReply(const land::WorldTable::Reply& reply);
    void sendScene();
    void seatEveryone(uint8_t status);
    void dropConnection();

    VisitOptions m_options;
    std::function<void(const std::string&)> m_log;
    VisitReport m_seen;
    std::unique_ptr<World> m_world;
    std::unique_ptr<FriendServer> m_friend;
    std::unique_ptr<ScriptedGameServer> m_game;
    uint16_t m_worldChair;
    land::WorldTable m_table;

    std::mutex m_mutex;
    std::deque<ProtoMessage> m_fromClient;
    size_t m_webSeen = 0;
    size_t m_logonsSeen = 0, m_sitDownsSeen = 0;
    bool m_started = false;
    bool m_dropped = false;
    bool m_offline = false;
    bool m_badSent = false;
    std::atomic<bool> m_logonRead{false};
    double m_nextKeepAlive = kKeepAliveEvery;
    int m_ownPlays = 0;
};

void VisitWorld::Impl::start(const std::string& account, const std::string& digest) {
    // The world's addresses die with it: they are never written into any folder.
    m_world = std::make_unique<World>(/*storeAddresses=*/false);
    m_friend = std::make_unique<FriendServer>();
    m_game = std::make_unique<ScriptedGameServer>();

    LogonUser me;
    me.userId = kMyUserId;
    me.nick = "Wanderer";
    me.score = kStartScore;
    // Known as the client sends it, which is how a server keeps it: in GBK, cut at a character boundary to
    // the record's field. Compared as the folder keeps it (UTF-8, whole), a name in Chinese characters or
    // a long one was refused, and the refusal made the client forget the account.
    m_world->login().addAccount(cutText(u2a(account), kLogonAccountBytes, TextEncoding::Gbk), digest, me);
    m_world->login().setLists({},
                              {{kKind, 0, kServerId, m_game->port(), 2, 100, "127.0.0.1", "Beginners", ""}});
    m_friend->addUser(digest, me);
    m_world->baseConfig["LogonIP"] = "127.0.0.1";
    m_world->baseConfig["LogonPort"] = m_friend->port();
    // The game's icon on the picture service, as the lobby shows it.
    gx::Image icon;
    icon.width = icon.height = 160;
    icon.rgba.assign(static_cast<size_t>(icon.width) * icon.height * 4, 0xC0);
    // Every picture the world names is served: the game icon, the start advertisement, the room's
    // button, the activities and the room's advertisement strip.
    m_world->baseConfig["adImg"] = "ad/start.png";
    m_world->baseConfig["RoomListConfig"][0]["ImgPath"] = "room/301.png";
    const std::string png = gx::encodePng(icon);
    for (const char* path : {"/game/104.png", "/ad/start.png", "/room/301.png", "/act/1i.png", "/act/2i.png",
                             "/act/1t.png", "/act/2t.png", "/ad/room1.png", "/ad/room2.png"})
        m_world->web().setFile(path, 200, png);
    // One reply per request: a retry after a slow start finds its answer too.
    m_world->serveBaseConfig(3);
    // The visitor has signed up for no match, so no match reminder opens over the table.
    for (int i = 0; i < 3; ++i)
        m_world->web().reply("QuerySingUpInfo", 200,
                             R"({"ErrorCode": 0, "ServerTime": "1700000000", "MatchInfo": []})");

    ScriptedGameServer::Script script;
    script.tables = 6;
    script.chairs = 3;
    script.tableStates.assign(script.tables, {0, 0});
    script.endMarkerSub = kLogonReadMarker;
    if (m_options.otherServer) {
        // The room picks the seat: the player asks for any and is given chair 0.
        script.rule = SERVER_RULE_AUTO_SEAT;
        script.freeTable = kTable;
        script.freeChair = m_worldChair;
        script.configFinishedInLogon = true;
    }
    // The room tells every client who is in it, the client itself first.
    gsmsg::User self;
    self.userId = kMyUserId;
    self.status = US_FREE;
    self.score = kStartScore;
    self.nickName = "Wanderer";
    script.users.push_back(self);
    for (uint16_t chair = 0; chair < 3; ++chair) {
        if (chair == m_worldChair) continue;
        gsmsg::User u;
        u.userId = 77 + chair;
        u.table = kTable;
        u.chair = chair;
        u.status = US_READY;
        u.gender = chair == 0 ? 1 : 0;
        u.score = 8000 + chair;
        u.nickName = chair == 0 ? "East" : chair == 1 ? "North" : "West";
        script.users.push_back(u);
    }
    m_game->setScript(script);
    for (auto [main, sub] : std::initializer_list<std::pair<uint16_t, uint16_t>>{
             {100, 1}, {100, 2}, {200, 1}, {200, 2}, {200, 3}, {200, 5}, {200, 6}, {3, 4}}) {
        m_game->server().on(main, sub, [this](ServerSession&, const ProtoMessage& m) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fromClient.push_back(m);
        });
    }
    log("world: web API and configuration at " + m_world->web().baseUrl() + ", login server :" +
        std::to_string(m_world->login().port()) + ", friend service :" + std::to_string(m_friend->port()) +
        ", game server :" + std::to_string(m_game->port()) + " (landlord, table " + std::to_string(kTable) +
        (m_options.otherServer ? ", an auto-seat room that seats the player at chair 0, calling mode 1 "
                                 "with snagging)"
                               : ", East at chair 0, West at chair 2)"));
}

void VisitWorld::Impl::sendToClient(uint16_t main, uint16_t sub, const Bytes& data, const std::string& note) {
    const std::string what = note.empty() ? meaning(2, main, sub) : note;
    log(" .. world sends game " + std::to_string(main) + "/" + std::to_string(sub) + " (" +
        std::to_string(data.size()) + " bytes) " + what);
    m_game->sendToClient(main, sub, data);
}

void VisitWorld::Impl::sendReply(const land::WorldTable::Reply& reply) {
    for (const std::string& note : reply.notes)
        log("   table: " + note);
    for (const land::Step& s : reply.steps)
        sendToClient(land::kMain, s.sub, s.data);
}

void VisitWorld::Impl::sendScene() {
    sendToClient(100, 100, {m_table.status(), 0});
    if (m_table.phase() == land::WorldTable::Phase::Idle || m_table.phase() == land::WorldTable::Phase::Over)
        sendToClient(100, 101, land::baseScore(land::WorldTable::kBaseScore), "game scene: a free table");
    else
        sendToClient(100, 101, m_table.snapshot(), "game scene: the hand as it stands");
}

void VisitWorld::Impl::seatEveryone(uint8_t status) {
    sendToClient(3, 102, gsmsg::userStatus(kMyUserId, kTable, m_worldChair, status));
    for (uint16_t chair = 0; chair < 3; ++chair)
        if (chair != m_worldChair) sendToClient(3, 102, gsmsg::userStatus(77 + chair, kTable, chair, status));
}

void VisitWorld::Impl::dropConnection() {
    // A reconnecting client finds itself and the others at the table, playing.
    ScriptedGameServer::Script script;
    script.tables = 6;
    script.chairs = 3;
    script.tableStates.assign(script.tables, {0, 0});
    script.tableStates[kTable] = {0, 1};
    script.endMarkerSub = kLogonReadMarker;
    if (m_options.otherServer) {
        script.rule = SERVER_RULE_AUTO_SEAT;
        script.freeTable = kTable;
        script.freeChair = m_worldChair;
        script.configFinishedInLogon = true;
    }
    for (uint16_t chair = 0; chair < 3; ++chair) {
        gsmsg::User u;
        const bool mine = chair == m_worldChair;
        u.userId = mine ? kMyUserId : 77 + chair;
        u.table = kTable;
        u.chair = chair;
        u.status = US_PLAYING;
        u.score = mine ? kStartScore : 8000 + chair;
        u.nickName = mine ? "Wanderer" : chair == 0 ? "East" : chair == 1 ? "North" : "West";
        script.users.push_back(u);
    }
    m_game->setScript(script);
    m_dropped = true;
    m_offline = true;
    log("!! world closes the game-server connection in the middle of the hand");
    m_game->server().session().close();
}

void VisitWorld::Impl::handleClient(const ProtoMessage& m) {
    const std::string what = meaning(2, m.main, m.sub);
    log(" -> game " + std::to_string(m.main) + "/" + std::to_string(m.sub) + " (" +
        std::to_string(m.data.size()) + " bytes) " + what);
    if (m.main == 100 && m.sub == 1) {
        if (m_offline) {
            m_offline = false;
            ++m_seen.reconnections;
            log("   the client is back at the table");
        }
        sendScene();
        return;
    }
    if (m.main == 3 && m.sub == 4) {
        // The player leaves his seat: the room shows him standing, and the seat free.
        m_seen.stoodUp = true;
        log("   the player stands up and leaves the table");
        sendToClient(3, 102, gsmsg::userStatus(kMyUserId, INVALID_TABLE, INVALID_CHAIR, US_FREE));
        return;
    }
    if (m.main == 100 && m.sub == 2) {
        if (m_started) return;
        m_started = true;
        sendToClient(3, 102, gsmsg::userStatus(kMyUserId, kTable, m_worldChair, US_READY));
        seatEveryone(US_PLAYING);
        sendReply(m_table.start());
        return;
    }
    if (m.main != land::kMain) return;
    land::WorldTable::Reply reply;
    if (m.sub == 1 && !m.data.empty()) {
        reply = m_table.call(m_worldChair, m.data[0]);
    } else if (m.sub == 6 && !m.data.empty()) {
        log(std::string("   the player ") + (m.data[0] ? "snags the landlord" : "does not snag"));
        reply = m_table.snag(m_worldChair, m.data[0] != 0);
    } else if (m.sub == 2) {
        std::vector<uint8_t> cards;
        if (!m.data.empty() && m.data.size() == 1u + m.data[0])
            cards.assign(m.data.begin() + 1, m.data.end());
        log("   the player plays " +
            (cards.empty() ? std::string("a malformed record") : land::cardsText(cards)));
        ++m_seen.plays;
        reply = m_table.play(m_worldChair, cards);
        if (!reply.refused) ++m_ownPlays;
    } else if (m.sub == 3) {
        log("   the player passes");
        ++m_seen.plays;
        reply = m_table.pass(m_worldChair);
    } else {
        return;
    }
    if (reply.refused) {
        if (m.sub == 2 || m.sub == 3) ++m_seen.refusedPlays;
        sendReply(reply);
        // The client gave its turn away when it sent: the table as it stands gives it back.
        sendScene();
        return;
    }
    sendReply(reply);
    if (m_table.phase() == land::WorldTable::Phase::Playing && m_options.badInput && !m_badSent) {
        m_badSent = true;
        Bytes cut = land::outCard(m_table.multiple(), 0, 0, {0x33, 0x34, 0x35, 0x36, 0x37});
        cut.resize(8);
        sendToClient(land::kMain, 103, cut, "bad input: a play record cut short");
        sendToClient(land::kMain, 104, land::passCard(false, 7, 9),
                     "bad input: a pass naming chairs 7 and 9");
        m_seen.badRecordsSent += 2;
    }
    if (m_table.phase() == land::WorldTable::Phase::Over) {
        m_seen.worldResult = true;
        for (int c = 0; c < 3; ++c)
            m_seen.worldScores[c] = m_table.score(static_cast<uint16_t>(c));
        seatEveryone(US_SIT);
    } else if (m_options.dropConnection && !m_dropped && m_ownPlays >= kDropAfterPlays &&
               m_table.current() == m_worldChair) {
        dropConnection();
    }
}

void VisitWorld::Impl::serve(double now) {
    if (!m_game) return;
    const auto web = m_world->web().requests();
    for (; m_webSeen < web.size(); ++m_webSeen)
        log(" -> web " + web[m_webSeen].method + " " + web[m_webSeen].path);
    const auto logons = m_game->logons();
    for (; m_logonsSeen < logons.size(); ++m_logonsSeen)
        log(" -> game 1/1 user-id logon of user " + std::to_string(logons[m_logonsSeen]));
    const auto sits = m_game->sitDowns();
    for (; m_sitDownsSeen < sits.size(); ++m_sitDownsSeen)
        log(" -> game 3/3 sit down at table " + std::to_string(sits[m_sitDownsSeen].table) + " chair " +
            std::to_string(sits[m_sitDownsSeen].chair));
    if (m_logonRead.exchange(false)) {
        // The room's configuration ends by opening the table list; a player the room puts back into
        // the hand he is playing keeps his frame instead.
        if (m_dropped)
            log("   the player is back in his hand: no table list");
        else if (m_options.otherServer)
            log("   the room's configuration came with its logon answer");
        else
            sendToClient(2, 103, {}, "room configuration finished");
    }
    if (now >= m_nextKeepAlive) {
        m_nextKeepAlive = now + kKeepAliveEvery;
        if (!m_offline && m_game->server().sessionCount() > 0) m_game->server().session().sendKeepAlive();
        if (m_friend->server().sessionCount() > 0) m_friend->session().sendKeepAlive();
    }
    for (;;) {
        std::optional<ProtoMessage> m;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_fromClient.empty()) break;
            m = std::move(m_fromClient.front());
            m_fromClient.pop_front();
        }
        handleClient(*m);
    }
}

VisitWorld::VisitWorld(const VisitOptions& options, std::function<void(const std::string&)> log)
    : m(std::make_unique<Impl>(options, std::move(log))) {}
VisitWorld::~VisitWorld() = default;
void VisitWorld::start(const std::string& account, const std::string& digest) { m->start(account, digest); }
std::string VisitWorld::configHost() const {
    return m->m_world ? m->m_world->web().baseUrl() + "/" : std::string();
}
void VisitWorld::serve(double now) { m->serve(now); }
void VisitWorld::logonRead() { m->m_logonRead = true; }
bool VisitWorld::offline() const { return m->m_offline; }
const VisitReport& VisitWorld::seen() const { return m->m_seen; }

namespace {

// Why an address of the remote configuration cannot be tried (on the command line or in the settings),
// "" when it can.
std::string configAddressFault(const std::string& address);

// One visit: the client driven by the player's taps, against the local world or other servers.
class Visit {
public:
    Visit(const VisitOptions& options, std::ostream& out)
        : m_options(options), m_out(out), m_start(Clock::now()),
          m_worldChair(options.otherServer ? kOtherServerChair : kWorldChair) {}

    VisitReport run();

private:
    double elapsed() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }
    void log(const std::string& line) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%6.2f s] ", elapsed());
        if (m_progressShown) {
            std::fprintf(stderr, "\r%-100s\r", "");
            m_progressShown = false;
        }
        if (m_outError != 0) return;
        errno = 0;
        m_out << stamp << line << '\n' << std::flush;
        if (!m_out) {
            // Nobody reads a visit whose transcript is lost: it ends, and the runner says why.
            m_outError = errno != 0 ? errno : EIO;
            gx::Stage::instance().end();
        }
    }
    // Each step of the visit is told once, when first reached (the table's own steps come back every
    // frame while the frame is shown).
    void step(const std::string& name) {
        if (!m_stepsSeen.insert(name).second) return;
        m_report.lastStep = name;
        log("== " + name);
    }

    bool startWorld(std::string& error);
    bool startLocalWorld(gx::Settings& settings, std::string& error);
    void startClient();
    void wrapHandlers();
    void unwrapHandlers();
    void onFrame();
    void serveGame();
    void playerActs();
    void actAtTable(LandScene* game);
    bool tapFirstShown(gx::Node* root, std::initializer_list<const char*> names, const std::string& what);
    bool readResult(LandScene* game);
    void countPlay(bool sent);
    void noteGameLink(int main, int sub);
    void pickRoom(PlazaScene* plaza, SelectRoomLayer* select, double now);
    void pickSeat(RoomScene* room, double now);
    void noteLogLine(const std::string& line);
    void noteLoginLink(int main, int sub);
    void noteLogonRefused(int socket, const std::string& text);
    std::string fatalReason() const;
    std::string fatalReasonLocked() const;
    std::string whyStopped() const;
    bool tap(gx::Node* node, const std::string& what);
    void noteScene();
    void noteHand(LandScene* game);
    void progress();
    void finish();

    VisitOptions m_options;
    std::ostream& m_out;
    Clock::time_point m_start;
    VisitReport m_report;
    bool m_local = false;
    // The visit ends with the result: against other servers, or the world playing one.
    bool m_endsWithResult = false;

    gxtest::RecordingHost m_host;
    std::unique_ptr<VisitWorld> m_worldSide;
    uint16_t m_worldChair;
    bool m_resultSeen = false;
    std::vector<TranscriptHandler*> m_handlers;
    std::set<std::string> m_stepsSeen;

    // The player's side.
    std::string m_sceneName;
    double m_nextTap = 0;
    int m_tapsThisTurn = 0;
    bool m_iconTapped = false, m_roomTapped = false, m_seatTapped = false, m_exitTapped = false;
    double m_iconAt = 0, m_roomAt = 0, m_seatAt = 0;
    std::vector<uint8_t> m_lastHand;
    bool m_progressShown = false;
    double m_nextProgress = 0;
    double m_backAt = -1;
    uint16_t m_watchedServer = 0;
    double m_missingSince = -1;
    // Where the player sat, as the client knows it.
    uint16_t m_seatTable = INVALID_TABLE;
    uint16_t m_seatChair = INVALID_CHAIR;
    bool m_resultRead = false;
    std::string m_resultFault;

    // What the client's log said of the configuration it could not fetch (written from any thread).
    mutable std::mutex m_logMutex;
    std::string m_configFailure;
    std::string m_configFault;
    std::string m_baseConfigFailure;
    std::string m_baseConfigFault;
    bool m_baseConfigUnusable = false; // the fault leaves nothing to log on with
    std::string m_webFault;
    // The last thing the settings store said it could not write, while the visit sets up.
    std::string m_storeFault;
    // What the client's log and the login link said of the logon (before the lobby).
    std::string m_loginUnreachable; // the address and why no connection was made
    std::string m_loginLost;        // why the link ended before the logon was answered
    std::string m_logonRefused;     // the login server's text of a logon failure
    std::string m_otherRefused;     // a logon failure of another link: the link's name and its text
    bool m_logonAnswered = false;
    // The login link was up at the last frame (the visit's end closes every link before its summary).
    bool m_loginLinkUp = false;
    // Records the client's game refused, as its frame logged them.
    int m_refusedRecords = 0;
    // The signal that ended the visit early, 0 when none did.
    int m_interruptedBy = 0;
    // Why the transcript could not be written (an errno), 0 while it can.
    int m_outError = 0;
    bool m_fatalSaid = false;
    // The client's side of the counts (against other servers the world's side is not here to count):
    // the game-server connection lost while seated at the table, waiting for the table to come back.
    bool m_lostAtTable = false;
};

bool Visit::startWorld(std::string& error) {
    gx::Settings& settings = gx::Settings::instance();
    std::string host = m_options.configHost;
    // An address on the command line is for this run only: the folder keeps its own setting.
    if (!host.empty()) {
        gx::Settings::setRunStringForKey(kConfigHostKey, host);
    } else {
        host = settings.getStringForKey(kConfigHostKey);
        // The folder's address is checked as the command line's is.
        if (const std::string why = host.empty() ? std::string() : configAddressFault(host); !why.empty()) {
            error = std::string(kConfigHostKey) + " \"" + printable(host) + "\" in the settings of " +
                    printable(gx::FileUtils::instance().getWritablePath()) + ": " + why;
            return false;
        }
    }
    m_local = host.empty();
    m_endsWithResult = !m_local || m_options.otherServer;
    if (!m_local) {
        log("remote configuration at " + host + " (no local world)");
        return true;
    }
    return startLocalWorld(settings, error);
}

bool Visit::startLocalWorld(gx::Settings& settings, std::string& error) {
    // The account the folder remembers is the one the world knows, so a user's own is never replaced,
    // even when the folder keeps no password for it; a folder without one gets the world's.
    std::string account = settings.getStringForKey("ACCOUNTS");
    std::string digest = settings.getProtectedStringForKey("PASSWORD");
    const bool ownAccount = !account.empty();
    const bool ownDigest = ownAccount && !digest.empty();
    if (!ownAccount) account = kAccount;
    if (!ownDigest) digest = kDigest;
    // The remembered account logs on by itself, with the password kept for it: a folder that cannot keep
    // them would have the client log on as nobody and be refused, and is refused here, before anything
    // else is written to it (the password first, so the account it remembers stays as it was).
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_storeFault.clear();
    }
    const bool kept = (ownDigest || settings.setProtectedStringForKey("PASSWORD", digest)) &&
                      (ownAccount || settings.setStringForKey("ACCOUNTS", account));
    if (!kept) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        error = "--data \"" +
                printable(m_options.dataDir.empty() ? gx::FileUtils::instance().getWritablePath()
                                                    : m_options.dataDir) +
                "\": the settings there cannot keep the account and its password" +
                (m_storeFault.empty() ? std::string() : " (" + m_storeFault + ")");
        return false;
    }
    m_worldSide = std::make_unique<VisitWorld>(m_options, [this](const std::string& line) { log(line); });
    m_worldSide->start(account, digest);
    return true;
}

// The local world answers on the visit's own frames; what it saw is the report's.
void Visit::serveGame() {
    if (!m_worldSide) return;
    m_worldSide->serve(elapsed());
    const VisitReport& seen = m_worldSide->seen();
    m_report.plays = seen.plays;
    m_report.refusedPlays = seen.refusedPlays;
    m_report.reconnections = seen.reconnections;
    m_report.badRecordsSent = seen.badRecordsSent;
    m_report.stoodUp = seen.stoodUp;
    m_report.worldResult = seen.worldResult;
    for (int c = 0; c < 3; ++c)
        m_report.worldScores[c] = seen.worldScores[c];
}

void Visit::startClient() {
    m_host.scriptString(host::Call::GetChannelID, "20003");
    m_host.scriptString(host::Call::GetBundleVersion, "1.0.0");
    m_host.scriptString(host::Call::GetMachidID, "visit-device");
    registerAppModules();
}

void Visit::wrapHandlers() {
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    for (int socket = 1; socket <= 3; ++socket) {
        auto handler = std::make_unique<TranscriptHandler>(
            socket, [this](const std::string& line) { log(line); },
            [this](int s, int main, int sub) {
                if (s == 2 && main == 200 && sub == 105) m_resultSeen = true;
                if (s == 2 && main == 200 && sub == kLogonReadMarker && m_worldSide) m_worldSide->logonRead();
                if (s == 2) noteGameLink(main, sub);
                if (s == 1) noteLoginLink(main, sub);
            },
            [this, socket](const std::string& text) { noteLogonRefused(socket, text); });
        m_handlers.push_back(handler.get());
        sockets->register_Handler(socket, handler.get());
        transcriptHandlers().push_back(std::move(handler));
    }
}

// The client's side of a reconnection: the game-server link shut while the player sat in the hand, and
// the table's scene read again on the new link. Counted here only against other servers (the local
// world counts the client's return itself).
void Visit::noteGameLink(int main, int sub) {
    if (main < 0) {
        if (m_seatChair != INVALID_CHAIR && !m_report.reachedResult && screen<GameFrameScene>())
            m_lostAtTable = true;
        return;
    }
    if (main == 100 && sub == 101 && m_lostAtTable) {
        m_lostAtTable = false;
        if (!m_local) {
            ++m_report.reconnections;
            log("   the client is back at the table");
        }
    }
}

// The login link before the lobby: a shut before the logon's end is a logon that cannot come any more.
void Visit::noteLoginLink(int main, int sub) {
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (main == 1 && (sub == 100 || sub == 102)) m_logonAnswered = true;
    if (main < 0 && !m_logonAnswered && m_loginLost.empty() && m_logonRefused.empty())
        m_loginLost = "the connection was closed";
}

void Visit::noteLogonRefused(int socket, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_logMutex);
    const std::string said = text.empty() ? std::string("(no text)") : "\"" + text + "\"";
    // Each link has a logon of its own: a refusal is the refusing link's.
    if (socket == 1)
        m_logonRefused = said;
    else if (m_otherRefused.empty())
        m_otherRefused = (socket == 3 ? "the friend service" : "the game server") + std::string(" refused the logon: ") + said;
}

void Visit::unwrapHandlers() {
    for (TranscriptHandler* handler : m_handlers)
        handler->mute();
    m_handlers.clear();
}

bool Visit::tap(gx::Node* node, const std::string& what) {
    if (!node) return false;
    log("   tap " + what);
    const bool sent = gxtest::tapNode(node);
    m_nextTap = elapsed() + kTapPause;
    return sent;
}

void Visit::noteScene() {
    std::string name;
    if (screen<LogonScene>())
        name = "login";
    else if (screen<PlazaScene>())
        name = "lobby";
    else if (screen<RoomScene>())
        name = "table list";
    else if (screen<GameFrameScene>())
        name = "game frame";
    if (name.empty() || name == m_sceneName) return;
    m_sceneName = name;
    m_report.scenes.push_back(name);
    log("scene: " + name);
}

void Visit::noteHand(LandScene* game) {
    // Between a lost game-server link and the table's scene on the new one the hand is not the
    // player's: it comes back with the scene.
    if (m_lostAtTable || (m_worldSide && m_worldSide->offline())) return;
    std::vector<uint8_t> hand(game->GetHandCards(), game->GetHandCards() + game->GetHandCount());
    if (hand == m_lastHand) return;
    m_lastHand = hand;
    log("   own hand (" + std::to_string(hand.size()) + "): " + land::cardsText(hand));
}

// The first of the buttons that is shown and enabled; the last one (the refusal) only needs to be shown.
bool Visit::tapFirstShown(gx::Node* root, std::initializer_list<const char*> names, const std::string& what) {
    const char* last = *(names.end() - 1);
    for (const char* name : names) {
        gx::Node* b = TLSeekNodeByName(root, name);
        if (b && shown(b) && (enabled(b) || name == last)) {
            tap(b, what + " " + name);
            return true;
        }
    }
    return false;
}

// The result as the player sees it: the score label of each chair's view on the result panel. A panel
// or a label that is not there is no result (the fault is kept in m_resultFault).
bool Visit::readResult(LandScene* game) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    gx::Node* panel = TLSeekNodeByName(game, "ResultPanel");
    if (!panel) {
        m_resultFault = "the result came but the table has no result panel";
        return false;
    }
    for (uint16_t chair = 0; chair < 3; ++chair) {
        const uint16_t view = g->SwitchToViewChairID(chair);
        const std::string name = "EndScore" + std::to_string(view);
        const std::optional<int64_t> score = shownScore(TLSeekNodeByName(panel, name.c_str()));
        if (!score) {
            m_resultFault =
                "the result panel has no score label " + name + " for chair " + std::to_string(chair);
            return false;
        }
        m_report.scores[chair] = *score;
    }
    m_report.banker = game->GetBankerUser() < 3 ? game->GetBankerUser() : -1;
    return true;
}

void Visit::actAtTable(LandScene* game) {
    noteHand(game);
    gx::Node* root = game;
    if (const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
        me && me->wTableID != INVALID_TABLE && me->wChairID != INVALID_CHAIR) {
        if (me->wChairID != m_seatChair || me->wTableID != m_seatTable)
            log("   the client sits at table " + std::to_string(me->wTableID) + " chair " +
                std::to_string(me->wChairID));
        m_seatTable = me->wTableID;
        m_seatChair = me->wChairID;
        m_report.myChair = m_seatChair;
    }
    if (m_resultSeen && game->GetGameStatus() == ::land::kStatusFree) {
        step("the result");
        if (!m_resultRead) {
            m_resultRead = true;
            if (!readResult(game)) log("!! " + m_resultFault);
        }
        if (!m_resultFault.empty()) {
            m_report.missing = m_resultFault;
            return;
        }
        m_report.reachedResult = true;
        if (m_exitTapped || m_endsWithResult) return;
        // The player leaves the way a person does: the frame's menu, then its exit button.
        gx::Node* exit = TLSeekNodeByName(root, "Button_exit");
        if (exit && shown(exit)) {
            m_exitTapped = true;
            tap(exit, "exit (back to the table list)");
        } else {
            tap(TLSeekNodeByName(root, "Button_open"), "the frame's menu");
        }
        return;
    }
    // While the game-server link is down nothing the player taps reaches the table.
    if (m_lostAtTable || (m_worldSide && m_worldSide->offline())) return;
    // Every turn the table gives the player is answered by its own buttons, whatever chair he has.
    const uint16_t me = m_seatChair;
    if (me == INVALID_CHAIR || game->GetCurrentUser() != me) {
        m_tapsThisTurn = 0;
        if (game->GetGameStatus() == ::land::kStatusCall) step("calling");
        if (game->GetGameStatus() == ::land::kStatusSnag) step("snagging");
        if (game->GetGameStatus() == ::land::kStatusPlay) step("playing");
        return;
    }
    if (game->GetGameStatus() == ::land::kStatusCall) {
        step("calling");
        // Calling mode 0 offers the scores, mode 1 the landlord call.
        gx::Node* panel = TLSeekNodeByName(root, "Panel_JDCallBanks");
        if (panel && shown(panel)) {
            tapFirstShown(panel, {"BtnCallBank3", "BtnCallBank2", "BtnCallBank1", "BtnNoCallBank"},
                          "call button");
            return;
        }
        tapFirstShown(root, {"BtnHLCallBank"}, "landlord call button");
        return;
    }
    if (game->GetGameStatus() == ::land::kStatusSnag) {
        step("snagging");
        tapFirstShown(root, {"BtnHLQiangDZ"}, "snag button");
        return;
    }
    if (game->GetGameStatus() != ::land::kStatusPlay) return;
    step("playing");
    gx::Node* pass = TLSeekNodeByName(root, "BtnBuYao");
    if (pass && shown(pass)) {
        countPlay(tap(pass, "pass (nothing beats the table)"));
        return;
    }
    gx::Node* panel = TLSeekNodeByName(root, "Panel_outcardBts");
    if (!panel || !shown(panel)) return;
    gx::Node* out = TLSeekNodeByName(panel, "BtnOutCard");
    gx::Node* hint = TLSeekNodeByName(panel, "BtnTishi");
    if (m_tapsThisTurn > 0 && out && enabled(out)) {
        countPlay(tap(out, "play"));
        m_tapsThisTurn = 0;
        return;
    }
    if (m_tapsThisTurn < 4 && hint) {
        ++m_tapsThisTurn;
        tap(hint, "hint");
        return;
    }
    gx::Node* passButton = TLSeekNodeByName(panel, "BtnPass");
    if (passButton && shown(passButton)) countPlay(tap(passButton, "pass"));
    m_tapsThisTurn = 0;
}

// The local world counts the plays it receives; against other servers the client's own taps that sent
// one are counted.
void Visit::countPlay(bool sent) {
    if (sent && !m_local) ++m_report.plays;
}

// The first room of a landlord game server the lobby lists (the world's is "Beginners").
void Visit::pickRoom(PlazaScene*, SelectRoomLayer* select, double now) {
    if (m_roomTapped && now - m_roomAt <= 3.0) return;
    const auto& servers = CGlobalUnits::getInstance()->m_GameServerMap;
    for (gx::Node* item : select->GetRoomList()->getItems()) {
        for (gx::Node* room : item->getChildren()) {
            char* end = nullptr;
            const long id = std::strtol(room->getName().c_str(), &end, 10);
            if (room->getName().empty() || *end != '\0' || id < 0 || id > 0xFFFF) continue;
            auto it = servers.find(static_cast<uint16_t>(id));
            if (it == servers.end() || it->second.wKindID != kKind) continue;
            m_roomTapped = true;
            m_roomAt = now;
            tap(room, "room \"" + std::string(it->second.szServerName) + "\" (server " + std::to_string(id) + ")");
            return;
        }
    }
}

// The world's free seat; against other servers the first free chair of a table where someone sits.
void Visit::pickSeat(RoomScene* room, double now) {
    // An auto-seat room seats the player by itself.
    if (m_options.otherServer || (m_seatTapped && now - m_seatAt <= 3.0)) return;
    int table = -1, chair = -1;
    if (m_local) {
        TableLayer* t = room->GetTable(kTable);
        if (t && t->IsSeatTaken((m_worldChair + 1) % 3)) table = kTable, chair = m_worldChair;
    } else {
        for (int pass = 0; pass < 2 && table < 0; ++pass) {
            for (size_t i = 0; i < room->GetTableCount() && table < 0; ++i) {
                TableLayer* t = room->GetTable(static_cast<int>(i));
                if (!t) continue;
                bool someone = false;
                int free = -1;
                for (int c = 0; c < 3; ++c) {
                    if (t->IsSeatTaken(c))
                        someone = true;
                    else if (free < 0)
                        free = c;
                }
                if (free >= 0 && (someone || pass == 1)) table = static_cast<int>(i), chair = free;
            }
        }
    }
    if (table < 0) return;
    m_seatTapped = true;
    m_seatAt = now;
    tap(room->GetTable(table)->GetHead(chair),
        "free seat: table " + std::to_string(table) + " chair " + std::to_string(chair));
}

void Visit::playerActs() {
    noteScene();
    if (elapsed() < m_nextTap) return;
    const double now = elapsed();
    if (auto* plaza = screen<PlazaScene>()) {
        step("the lobby");
        // The day's activity pop-ups and the activity page open over the lobby; a player closes them.
        if (auto* popup = shownBelow<ActiveContentLayer>(plaza)) {
            tap(popup->exitButton(), "close the activity pop-up");
            return;
        }
        if (auto* page = shownBelow<ActiveLayer>(plaza)) {
            if (tap(TLSeekNodeByName(page, "btn_exit"), "close the activity page")) return;
        }
        SelectRoomLayer* select = plaza->GetSelectRoomLayer();
        if (select && select->GetRoomList() && !select->GetRoomList()->getItems().empty()) {
            pickRoom(plaza, select, now);
            return;
        }
        auto* pages = dynamic_cast<gx::ui::PageView*>(TLSeekNodeByName(plaza->GetRoot(), "PageView_Game"));
        if (pages && !pages->getPages().empty() && (!m_iconTapped || now - m_iconAt > 3.0)) {
            gx::Node* icon = pages->getPages()[0]->getChildByName(std::to_string(kKind));
            if (icon) {
                m_iconTapped = true;
                m_iconAt = now;
                tap(icon, "game icon 104 (landlord)");
            }
        }
        return;
    }
    if (auto* room = screen<RoomScene>()) {
        if (m_report.reachedResult) {
            // Back from the hand: the visit is over once the room shows the player's seat free.
            step("back at the table list");
            TableLayer* table = room->GetTable(m_seatTable);
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            if (!m_report.backAtTableList && table && !table->IsSeatTaken(m_seatChair) && me &&
                me->wTableID == INVALID_TABLE) {
                m_report.backAtTableList = true;
                m_backAt = now;
                log("   the table list shows table " + std::to_string(m_seatTable) + " with chair " +
                    std::to_string(m_seatChair) + " free again");
            }
            return;
        }
        step("the table list");
        pickSeat(room, now);
        return;
    }
    if (auto* frame = screen<GameFrameScene>()) {
        step("at the table");
        if (auto* game = dynamic_cast<LandScene*>(frame->game())) {
            m_report.missing.clear();
            actAtTable(game);
        } else if (!game_kinds::findSceneMaker(kKind))
            m_report.missing = "no game is registered for kind 104 (the landlord family is not linked)";
        else
            m_report.missing = std::string("the frame did not build the landlord game (") +
                               (frame->game() ? "another game" : "no game") + ", room kind " +
                               std::to_string(CGlobalUnits::getInstance()->GetCurrentRoomInfo()
                                                  ? CGlobalUnits::getInstance()->GetCurrentRoomInfo()->wKindID
                                                  : 0) +
                               ", server " + std::to_string(CGlobalUnits::getInstance()->m_wCurrentServerID) +
                               " of " + std::to_string(CGlobalUnits::getInstance()->m_GameServerMap.size()) +
                               ")";
        return;
    }
    if (screen<LogonScene>()) step("logging in");
}

void Visit::progress() {
    if (!m_options.progress || elapsed() < m_nextProgress) return;
    m_nextProgress = elapsed() + 0.5;
    char line[160];
    std::snprintf(line, sizeof line, "\rvisit %5.1f s | %-14s | hand %2zu | plays %d | reconnections %d",
                  elapsed(), m_report.lastStep.c_str(), m_lastHand.size(), m_report.plays,
                  m_report.reconnections);
    std::fputs(line, stderr);
    std::fflush(stderr);
    m_progressShown = true;
}

void Visit::onFrame() {
    if (g_stopSignal != 0 && m_interruptedBy == 0) {
        m_interruptedBy = g_stopSignal;
        m_report.interrupted = true;
        log(std::string("!! ") + (m_interruptedBy == SIGINT ? "SIGINT" : "SIGTERM") +
            ": the visit stops here");
        gx::Stage::instance().end();
        return;
    }
    const uint16_t server = CGlobalUnits::getInstance()->m_wCurrentServerID;
    if (server != m_watchedServer) {
        log("   client's current game server: " + std::to_string(server));
        m_watchedServer = server;
    }
    m_loginLinkUp = TCPSocketManager::getInstance()->GetSocketStatus(1) != 0;
    serveGame();
    playerActs();
    progress();
    // Back at the table list: a moment for the last messages, then the visit is over. Against other
    // servers the visit ends with the result.
    if ((m_report.backAtTableList && elapsed() > m_backAt + 0.5) || (m_report.reachedResult && m_endsWithResult))
        gx::Stage::instance().end();
    if (elapsed() > m_options.timeLimit) gx::Stage::instance().end();
    // A failure that cannot change ends the visit now, not when its time is up.
    if (!m_report.reachedResult && !m_fatalSaid) {
        if (const std::string fatal = fatalReason(); !fatal.empty()) {
            m_fatalSaid = true;
            log("!! " + fatal + ": the visit stops here");
            gx::Stage::instance().end();
            return;
        }
    }
    // A piece the visit needs is not there: waiting longer changes nothing.
    if (m_report.missing.empty()) {
        m_missingSince = -1;
    } else if (m_missingSince < 0) {
        m_missingSince = elapsed();
    } else if (elapsed() - m_missingSince > 5.0) {
        gx::Stage::instance().end();
    }
}

// The client's log goes on to standard error; what it says of a configuration it cannot fetch is kept
// for the summary.
void Visit::noteLogLine(const std::string& line) {
    std::fprintf(stderr, "client: %s\n", line.c_str());
    static const std::string kConfig = "remote configuration: transfer failed (";
    static const std::string kConfigFault = "remote configuration: ";
    static const std::string kBase = "web request 0 failed: ";
    static const std::string kReply = "web request ";
    static const std::string kBaseFault = "base configuration: ";
    static const std::string kNoLogin = "net: socket 1: no connection to ";
    static const std::string kLoginDropped = "net: socket 1 dropped (";
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (line.rfind("settings: ", 0) == 0 || line.rfind("files: cannot write ", 0) == 0) {
        m_storeFault = line;
        return;
    }
    if (size_t at = line.find(kBaseFault); at != std::string::npos) {
        // The base configuration came but names no way to log on: refused, or not an object, or a port
        // that is none.
        if (m_baseConfigFault.empty()) m_baseConfigFault = line.substr(at + kBaseFault.size());
        if (line.find(" is not a port ", at) == std::string::npos) m_baseConfigUnusable = true;
        return;
    }
    if (size_t at = line.find(kNoLogin); at != std::string::npos) {
        if (!m_logonAnswered && m_loginUnreachable.empty()) m_loginUnreachable = line.substr(at + kNoLogin.size());
        return;
    }
    if (size_t at = line.find(kLoginDropped); at != std::string::npos) {
        const size_t from = at + kLoginDropped.size();
        const size_t to = line.rfind(')');
        if (!m_logonAnswered && to != std::string::npos && to > from)
            m_loginLost = "the connection was dropped (" + line.substr(from, to - from) + ")";
        return;
    }
    if (size_t at = line.find(kConfig); at != std::string::npos) {
        const size_t from = line.find("): ", at);
        const size_t to = line.rfind("; asking again");
        if (from != std::string::npos && to != std::string::npos && to > from + 3)
            m_configFailure = line.substr(from + 3, to - from - 3);
    } else if (size_t at1 = line.find(kConfigFault); at1 != std::string::npos) {
        // Fetched, but not XML or without a key the client needs.
        m_configFault = line.substr(at1 + kConfigFault.size());
    } else if (line.find("game frame: ") != std::string::npos &&
               line.find(" refused the record ") != std::string::npos) {
        ++m_refusedRecords;
    } else if (size_t at2 = line.find(kBase); at2 != std::string::npos) {
        m_baseConfigFailure = line.substr(at2 + kBase.size());
    } else if (size_t at3 = line.find(kReply);
               at3 != std::string::npos && (line.find(" is not JSON", at3) != std::string::npos ||
                                            line.find(" of the wrong type", at3) != std::string::npos)) {
        // A reply that came but could not be read as asked: the base configuration's, or another's.
        const std::string fault = line.substr(at3);
        if (fault.rfind("web request 0: ", 0) == 0) {
            m_baseConfigFault = fault.substr(std::strlen("web request 0: "));
            if (line.find(" is not JSON", at3) != std::string::npos) m_baseConfigUnusable = true;
        } else
            m_webFault = fault;
    }
}

// Why the visit cannot go on whatever it waits for, "" while it may: the configurations not usable or
// not fetched, the logon refused, the login server not reached or gone before it answered.
std::string Visit::fatalReason() const {
    std::lock_guard<std::mutex> lock(m_logMutex);
    return fatalReasonLocked();
}

std::string Visit::fatalReasonLocked() const {
    const bool beforeLogin = m_report.lastStep.empty() || m_report.lastStep == "logging in";
    if (!beforeLogin) return {};
    const bool noHome = CHTTPRequest::getInstance()->m_strHomeUrl.empty();
    if (!m_configFault.empty() && noHome) return "the remote configuration is not usable: " + m_configFault;
    if (!m_configFailure.empty() && noHome) return "the remote configuration could not be fetched: " + m_configFailure;
    const bool loginFailed = !m_logonRefused.empty() || !m_loginUnreachable.empty() || !m_loginLost.empty();
    // A fault of the base configuration is why the logon went wrong: it is said first.
    if (!m_baseConfigFault.empty() && (m_baseConfigUnusable || loginFailed))
        return "the base configuration is not usable: " + m_baseConfigFault;
    if (!m_baseConfigFailure.empty()) return "the base configuration could not be fetched: " + m_baseConfigFailure;
    if (!m_logonRefused.empty()) return "the login server refused the logon: " + m_logonRefused;
    if (!m_loginUnreachable.empty()) return "the login server could not be reached: " + m_loginUnreachable;
    if (!m_loginLost.empty()) return "the login server did not answer the logon: " + m_loginLost;
    return {};
}

std::string Visit::whyStopped() const {
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (m_outError != 0) return std::string("the transcript cannot be written: ") + std::strerror(m_outError);
    if (m_interruptedBy != 0)
        return std::string("interrupted by ") + (m_interruptedBy == SIGINT ? "SIGINT" : "SIGTERM");
    if (std::string fatal = fatalReasonLocked(); !fatal.empty()) return fatal;
    const bool beforeLogin = m_report.lastStep.empty() || m_report.lastStep == "logging in";
    const bool noHome = CHTTPRequest::getInstance()->m_strHomeUrl.empty();
    const std::string within = " within " + secondsText(m_options.timeLimit) + " s";
    if (beforeLogin && !m_baseConfigFault.empty())
        return "the base configuration is not usable: " + m_baseConfigFault;
    if (beforeLogin && noHome) return "the remote configuration did not answer" + within;
    if (beforeLogin) {
        // The base configuration names the login server: without it the logon was never tried.
        const CGlobalUnits* g = CGlobalUnits::getInstance();
        if (g->m_strLogonIP.empty() && g->m_nLogonPort == 0 && g->m_BaseConfig.ErrorMsg.empty())
            return "the base configuration did not answer" + within;
        if (m_loginLinkUp) return "the login server did not answer the logon" + within;
    }
    std::string why = "no result" + within;
    if (!m_otherRefused.empty()) why += " (" + m_otherRefused + ")";
    if (!m_baseConfigFault.empty()) why += " (the base configuration: " + m_baseConfigFault + ")";
    if (!m_webFault.empty()) why += " (" + m_webFault + ")";
    return why;
}

void Visit::finish() {
    m_report.seconds = elapsed();
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_report.refusedRecords = m_refusedRecords;
    }
    if (m_progressShown) std::fputs("\n", stderr);
    const int me = m_report.myChair;
    if (m_report.reachedResult) {
        const int64_t* s = m_report.scores;
        std::string scores;
        for (int c = 0; c < 3; ++c)
            scores += (c ? " / " : "") + std::to_string(s[c]) + (c == me ? " (you)" : "");
        log("result as the client shows it: " +
            (m_report.banker >= 0 ? "chair " + std::to_string(m_report.banker) : std::string("nobody")) +
            " was the landlord; scores " + scores);
        if (m_report.worldResult)
            log("result as the world's table reported it: scores " + std::to_string(m_report.worldScores[0]) +
                " / " + std::to_string(m_report.worldScores[1]) + " / " +
                std::to_string(m_report.worldScores[2]));
    }
    const std::string stoppedAt = "; the visit stopped at: " +
                                  (m_report.lastStep.empty() ? std::string("the start") : m_report.lastStep);
    m_report.outputError = m_outError;
    if (m_interruptedBy != 0 || m_outError != 0)
        m_report.missing = whyStopped() + stoppedAt;
    else if (!m_report.reachedResult && m_report.missing.empty())
        m_report.missing = whyStopped() + stoppedAt;
    // What the world's side alone can tell (refusals, bad records) is only said for the local world.
    const std::string counts =
        std::to_string(m_report.plays) + " plays sent" +
        (m_local ? " (" + std::to_string(m_report.refusedPlays) + " refused)" : "") + ", " +
        std::to_string(m_report.reconnections) + " reconnection(s)" +
        (m_local ? ", " + std::to_string(m_report.badRecordsSent) + " bad record(s) sent, " +
                       std::to_string(m_report.refusedRecords) + " refused by the client"
                 : "");
    // Built whole: a long folder name in the cause must not cut what follows it.
    const long long own = me >= 0 && me < 3 ? static_cast<long long>(m_report.scores[me]) : 0;
    char head[96];
    std::string summary;
    if (m_report.reachedResult && m_interruptedBy == 0) {
        std::snprintf(head, sizeof head, "visit complete in %.1f s: %s at chair %d, own score %+lld, ",
                      m_report.seconds, own > 0 ? "the player won" : "the player lost", me, own);
        summary = head + counts + (m_report.backAtTableList ? ", back at the table list" : "");
    } else {
        std::snprintf(head, sizeof head, "visit FAILED after %.1f s: ", m_report.seconds);
        summary = head + m_report.missing + "; " + counts;
    }
    log(summary);
}

VisitReport Visit::run() {
    bool madeDir = false;
    std::string error;
    const std::string dir = prepareDataDir(m_options.dataDir, madeDir, error);
    if (dir.empty()) {
        m_report.setupFailed = true;
        m_report.missing = error;
        finish();
        return m_report;
    }
    gx::FileUtils::instance().setWritablePath(dir);
    // From the first line the settings store says on, the client's log is the visit's.
    gx::setLogSink([this](const std::string& line) { noteLogLine(line); });
    gx::Settings::resetInstance();
    log("marks: -> the client sends, <- the client reads, .. the local world sends, !! a fault or a stop, "
        "== a step of the visit reached; the client's own log goes to standard error, each line after "
        "\"client: \"");
    log("client data in " + dir);
    if (const gx::Settings& settings = gx::Settings::instance();
        settings.loadStatus() == gx::Settings::LoadStatus::Corrupt) {
        const std::string aside = std::filesystem::path(settings.setAsidePath()).filename().string();
        const std::string why = settings.setAsideReason();
        log("the settings in " + dir +
            (why.rfind("is corrupt", 0) == 0 ? std::string(" were corrupt")
                                             : " were not usable (settings.json " + why + ")") +
            (aside.empty() ? std::string(": they cannot be set aside and are not written over")
                           : ": set aside as " + aside) +
            "; the client starts from the defaults");
    }
    if (m_outError != 0) {
        // Nothing of the visit could be told: it is not started.
        finish();
        gx::setLogSink({});
        if (madeDir) {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
        return m_report;
    }

    // A visit after another in the same process gets a web client that takes requests again (the last
    // one was shut down at its end).
    gx::HttpClient::instance().restart();
    if (!startWorld(error)) {
        m_report.setupFailed = true;
        m_report.missing = error;
        finish();
        gx::setLogSink({});
        return m_report;
    }
    startClient();
    AppDelegate application;
    application.initGLContextAttrs();
    if (!application.applicationDidFinishLaunching()) {
        m_report.missing = "the application did not launch";
        finish();
        gx::setLogSink({});
        return m_report;
    }
    wrapHandlers();

    static int driverKey = 0;
    gx::Stage& stage = gx::Stage::instance();
    stage.scheduler().scheduleUpdate([this](float) { onFrame(); }, &driverKey, 0, false);
    stage.mainLoop();
    stage.scheduler().unscheduleUpdate(&driverKey);
    unwrapHandlers();

    FriendReconnect::getInstance()->Cancel();
    for (int socket : {1, 2, 3})
        TCPSocketManager::getInstance()->Disconnect(socket);
    application.applicationWillTerminate();
    gx::runPostedTasks();
    gx::clearPostedTasks();
    finish();
    // Nothing the client still asks a web server for may hold up the exit, nor log to this visit.
    gx::HttpClient::instance().shutdown();
    gx::setLogSink({});
    if (madeDir) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    return m_report;
}

const char* kUsage =
    "usage: world_runner [--config URL] [--data DIR] [--seed N] [--time-limit S] [--no-drop] "
    "[--no-bad-input] [--other-server] [--progress | --no-progress] [--help]\n";
const char* kOptionsHelp =
    "One whole visit of the client: start-up, login, the lobby, a landlord room and table, one hand played\n"
    "to its result. Against the local scripted world, unless a remote configuration is named.\n"
    "  --config URL      the remote configuration's http:// or https:// address, for this run only\n"
    "                    (else REMOTE_CONFIG_HOST in the settings of --data); no local world is started\n"
    "  --data DIR        the client's folder (settings, stores), kept; default: a temporary one, removed\n"
    "  --seed N          the local world's deal, 0 to 4294967295 (default 7)\n"
    "  --time-limit S    seconds before the visit is given up, 0.001 to 86400 (default 60)\n"
    "  --no-drop         the local world keeps the game-server connection\n"
    "  --no-bad-input    the local world sends no records the client must refuse\n"
    "  --other-server    the local world's room seats the player and calls the landlord with snagging\n"
    "  --progress        a progress line on standard error (the default on a terminal)\n"
    "  --help            this text\n"
    "Exits 0 when the visit reaches the result of the hand, 1 when it does not (the summary says why), when\n"
    "a signal stops it or the transcript cannot be written, 2 for an argument or a folder it refuses.\n";

bool wholeNumber(const std::string& text, uint32_t& out) {
    // Leading zeros say nothing of the number's size: "0004294967295" is in range.
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    if (text.empty() || text.size() - first > 10) return false;
    uint64_t v = 0;
    for (char c : text.substr(first)) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v > UINT32_MAX) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// Digits with at most one decimal point among them ("30", "2.5", ".5"): no sign, exponent, hexadecimal
// form, spaces or words that strtod would take.
bool plainSeconds(const std::string& text, double& out) {
    if (text.empty() || text.size() > 32) return false;
    bool point = false, digit = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    if (!digit) return false;
    out = std::strtod(text.c_str(), nullptr);
    return std::isfinite(out);
}

// What makes an http(s) address unusable before anything is asked of it: no host, or a port that is no
// number from 1 to 65535. "" when it can be tried.
std::string webAddressFault(const std::string& address) {
    const size_t from = address.find("://") + 3;
    const size_t end = address.find_first_of("/?#", from);
    std::string authority = address.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority, port;
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return "the host is not closed by \"]\"";
        host = authority.substr(0, close + 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && rest[0] != ':') return "no port after the host's \"]\"";
        if (!rest.empty()) port = rest.substr(1);
        if (host.size() <= 2) host.clear();
    } else if (const size_t colon = authority.find(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return "no host";
    if (authority.find(':') != std::string::npos && authority.back() != ']') {
        uint32_t n = 0;
        if (port.empty() || port.size() > 5 || !wholeNumber(port, n) || n < 1 || n > 65535)
            return "the port \"" + port + "\" is not a number from 1 to 65535";
    }
    return {};
}

std::string configAddressFault(const std::string& address) {
    // A space or a line break would end the address early in a request line or in the settings' log.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7F) return "contains a space, a line break or another control character";
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0)
        return "not an http:// or https:// address";
    return webAddressFault(address);
}

} // namespace

VisitReport runVisit(const VisitOptions& options, std::ostream& out) {
    Visit visit(options, out);
    return visit.run();
}

std::string parseVisitArguments(const std::vector<std::string>& args, VisitOptions& o, bool* help) {
    constexpr double kLongestVisit = 86400;
    constexpr double kShortestVisit = 0.001;
    static const std::set<std::string> kOptions = {"--no-drop",     "--no-bad-input", "--progress", "--no-progress",
                                                   "--other-server", "--config",       "--data",     "--seed",
                                                   "--time-limit",  "--help"};
    std::set<std::string> given;
    if (help) *help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Given twice, an option would leave the reader to guess which one counts.
        if (kOptions.count(arg) && !given.insert(arg).second) return arg + " is given more than once";
        if (arg == "--progress" || arg == "--no-progress") {
            if (given.count("--progress") && given.count("--no-progress"))
                return "--progress and --no-progress are both given";
        }
        if (arg == "--help") {
            if (help) *help = true;
        } else if (arg == "--no-drop") {
            o.dropConnection = false;
        } else if (arg == "--no-bad-input") {
            o.badInput = false;
        } else if (arg == "--progress") {
            o.progress = true;
        } else if (arg == "--no-progress") {
            o.progress = false;
        } else if (arg == "--other-server") {
            o.otherServer = true;
        } else if (arg == "--config" || arg == "--data" || arg == "--seed" || arg == "--time-limit") {
            if (i + 1 >= args.size()) return arg + " needs a value";
            const std::string& value = args[++i];
            const std::string named = arg + " \"" + printable(value) + "\": ";
            if (arg == "--config") {
                if (const std::string why = configAddressFault(value); !why.empty()) return named + why;
                o.configHost = value;
            } else if (arg == "--data") {
                if (value.empty()) return named + "no folder named";
                o.dataDir = value;
            } else if (arg == "--seed") {
                if (!wholeNumber(value, o.seed)) return named + "not a whole number from 0 to 4294967295";
            } else {
                double seconds = 0;
                if (!plainSeconds(value, seconds) || seconds < kShortestVisit || seconds > kLongestVisit)
                    return named + "not a plain decimal number of seconds from 0.001 to 86400";
                o.timeLimit = seconds;
            }
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option \"" + arg + "\"";
        } else {
            return "unexpected argument \"" + arg + "\"";
        }
    }
    return {};
}

int runWorldRunner(int argc, char** argv, std::ostream& out, std::ostream& err) {
    VisitOptions options;
    options.progress = isatty(STDERR_FILENO) != 0;
    bool help = false;
    const std::string why = parseVisitArguments(std::vector<std::string>(argv + 1, argv + argc), options, &help);
    if (!why.empty()) {
        err << "world_runner: " << why << "\n" << kUsage;
        return 2;
    }
    if (help) {
        out << kUsage << kOptionsHelp << std::flush;
        if (!out) {
            err << "world_runner: the usage cannot be written to standard output: " << std::strerror(errno) << "\n";
            return 1;
        }
        return 0;
    }
    // Interrupted, the visit still ends the way it always does: its temporary folder (the key file and
    // the protected password) removed and its summary printed. A second signal ends the runner at once.
    g_stopsTaken = 0;
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    stop.sa_flags = SA_RESETHAND;
    // The other signal waits while the first is handled, and then finds its default again.
    sigemptyset(&stop.sa_mask);
    sigaddset(&stop.sa_mask, SIGINT);
    sigaddset(&stop.sa_mask, SIGTERM);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    const VisitReport report = runVisit(options, out);
    if (report.setupFailed) {
        err << "world_runner: " << report.missing << "\n";
        return 2;
    }
    if (report.outputError != 0) {
        err << "world_runner: the transcript cannot be written to standard output: "
            << std::strerror(report.outputError) << "\n";
        return 1;
    }
    return report.reachedResult && !report.interrupted ? 0 : 1;
}

} // namespace qmtest
