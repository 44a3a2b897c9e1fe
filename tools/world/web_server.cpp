// The flags the packaged library was built with, so that its classes have the same layout here.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif

#include "tools/world/web_server.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gxtest {
namespace {

std::string fixtureDir() {
    // The tests run with the source folder in the environment; a build through ccache with a base folder
    // turns __FILE__ into a path relative to the build folder, which names nothing from the test's own.
    if (const char* source = std::getenv("QM_SOURCE_DIR"))
        return std::string(source) + "/tools/world/fixtures/web/";
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "web").string() + "/";
}

// Returns false and leaves *out untouched when the file cannot be opened; an empty file is a
// success with an empty string.
bool readFile(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

// Each input character is looked at once, so the ampersands it adds are not escaped again: `a&<b`
// becomes `a&amp;&lt;b`. Single quotes pass unchanged, which is enough because handle() puts
// values in double quotes.
std::string xmlEscape(const std::string& v) {
    std::string out;
    for (char c : v) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

// State shared between the test's thread and the HTTP library's handler threads; `mutex` guards
// everything here except `server` and `thread`. The one condition variable serves two kinds of
// waiter, held replies and waitForRequests(), which is why it is signalled with notify_all().
struct WebServer::Impl {
    struct Scripted {
        int status;
        std::string body;
        bool held;
    };
    struct File {
        int status;
        std::string bytes;
        std::string type;
    };

    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    mutable std::condition_variable cv;
    // Keys differ by kind of request: "getconfig" for GET "/api/getconfig", "ModifyNick/Notify"
    // for a POST to that path, and the whole path with its leading slash for other GETs and the
    // remote configuration.
    std::map<std::string, std::deque<Scripted>> scripted;
    std::map<std::string, File> files;
    std::map<std::string, std::string> remote;
    std::vector<WebRequest> recorded;
    // Nothing sets this back to false, so after the first release a reply queued as held is sent
    // without waiting.
    bool released = false;
    bool stopping = false;

    // Runs before any reply is chosen, so a request that is being held already counts for
    // waitForRequests().
    void record(const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mutex);
        recorded.push_back({req.method, req.target, req.path, req.body});
        cv.notify_all();
    }

    // A queued reply, waited for when held; false when none is queued.
    bool takeScripted(const std::string& name, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(mutex);
        auto it = scripted.find(name);
        if (it == scripted.end() || it->second.empty()) return false;
        // Copied and removed before the wait, which gives up the lock. With a held reply A and a
        // plain reply B queued, the first request claims A and waits, while the second takes B and
        // finishes first.
        Scripted s = it->second.front();
        it->second.pop_front();
        // `stopping` also ends the wait, so a test that never releases its replies can still
        // destroy the server.
        if (s.held) cv.wait(lock, [this] { return released || stopping; });
        res.status = s.status;
        res.set_content(s.body, "application/json");
        return true;
    }

    // Branches go from the most specific path to the most general, and in each a queued reply wins
    // over the standing content. Both prefix branches always return, so a file set under "/api/"
    // or "/config/config" is not reached by GET.
    void handle(const httplib::Request& req, httplib::Response& res, const std::string& baseUrl) {
        record(req);
        const std::string& path = req.path;
        if (req.method == "GET" && path.rfind("/config/config", 0) == 0) {
            if (takeScripted(path, res)) return;
            std::lock_guard<std::mutex> lock(mutex);
            std::map<std::string, std::string> values = {
                {"VerSion", "1.0.0"}, {"weburl", baseUrl}, {"reviewurl", baseUrl + "/review"}};
            // Values set by the test are laid over the defaults, so they can replace "weburl" as
            // well as add new keys.
            for (const auto& [k, v] : remote)
                values[k] = v;
            std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n";
            for (const auto& [k, v] : values)
                xml += "  <item key=\"" + xmlEscape(k) + "\" value=\"" + xmlEscape(v) + "\"/>\n";
            xml += "</config>\n";
            res.status = 200;
            res.set_content(xml, "text/xml");
            return;
        }
        if (req.method == "GET" && path.rfind("/api/", 0) == 0) {
            // Drops the five characters of "/api/": "/api/getconfig" gives "getconfig".
            const std::string name = path.substr(5);
            if (takeScripted(name, res)) return;
            std::string body;
            // Names with a slash or ".." get 404, which keeps the lookup to files lying directly
            // in the fixture folder.
            if (name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
                readFile(fixtureDir() + name + ".json", &body)) {
                res.status = 200;
                res.set_content(body, "application/json");
                return;
            }
            res.status = 404;
            return;
        }
        // The leading slash is cut for POST but kept for GET, so one path can have separate
        // replies for the two methods.
        if (req.method == "POST" && takeScripted(path.substr(1), res)) return;
        if (req.method == "GET" && takeScripted(path, res)) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The method is not checked here: a POST without a queued reply also gets the file set
            // for its path.
            auto it = files.find(path);
            if (it != files.end()) {
                res.status = it->second.status;
                res.set_content(it->second.bytes, it->second.type.c_str());
                return;
            }
        }
        res.status = 404;
    }
};

WebServer::WebServer() : impl_(std::make_unique<Impl>()) {
    // Binding comes before listening, so the port is known when the base address is built for the
    // handler.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port for the web server");
    const std::string base = baseUrl();
    auto handler = [this, base](const httplib::Request& req, httplib::Response& res) {
        impl_->handle(req, res, base);
    };
    impl_->server.Get(".*", handler);
    impl_->server.Post(".*", handler);
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the server thread is running, for at most 5 s; after that the constructor
    // returns without an error.
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Held handlers must be let go before stop() and join(): the listening thread waits for its
// workers to finish, so one still waiting for a release would block the join for good.
WebServer::~WebServer() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopping = true;
        impl_->cv.notify_all();
    }
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string WebServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Replies under one name queue up behind each other and each answers a single request.
void WebServer::reply(const std::string& name, int status, const std::string& body, bool held) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->scripted[name].push_back({status, body, held});
}

// A later call for the same path replaces the earlier content; unlike a queued reply it is not
// used up.
void WebServer::setFile(const std::string& path, int status, const std::string& bytes,
                        const std::string& contentType) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->files[path] = {status, bytes, contentType};
}

void WebServer::setRemoteConfigValue(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->remote[key] = value;
}

// Lets go every waiting request at once, not just the oldest.
void WebServer::releaseHeld() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->released = true;
    impl_->cv.notify_all();
}

// Returns a copy, so the caller can walk it while further requests come in.
std::vector<WebRequest> WebServer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->recorded;
}

size_t WebServer::requestCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->recorded.size();
}

// The count runs from the server's start, not from this call: with 3 requests recorded, waiting
// for one more takes a count of 4.
bool WebServer::waitForRequests(size_t count, double limitSeconds) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->cv.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                              [&] { return impl_->recorded.size() >= count; });
}

// The name includes its extension here, whereas the "/api/" lookup adds ".json" itself.
std::string webFixture(const std::string& name) {
    std::string body;
    if (!readFile(fixtureDir() + name, &body)) throw std::runtime_error("missing fixture " + name);
    return body;
}

} // namespace gxtest
