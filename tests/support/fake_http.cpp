/*
 * Stands in for the network under gx::HttpClient: a request handed to the transport is recorded,
 * waits while the fake is held, and is then answered from a list of scripted replies. The test
 * thread and the client's workers meet in one State guarded by its mutex, and one condition
 * variable carries both signals, a new request and a release. Constructing FakeHttp installs the
 * transport; destroying it lets held transfers go, waits for them and takes the transport out
 * again.
 */
#include "tests/support/fake_http.h"

#include "engine/main_queue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

namespace gxtest {

struct FakeHttp::State {
    struct Script {
        std::string urlPart;
        bool fail = false;
        long status = 0;
        std::string body;
        bool always = false;
    };
    mutable std::mutex mutex;
    std::condition_variable cv;
    std::deque<Script> scripts;
    std::vector<RecordedRequest> recorded;
    bool held = false;
    int active = 0;
};

class FakeHttp::Transport : public gx::HttpTransport {
public:
    explicit Transport(std::shared_ptr<State> s) : s_(std::move(s)) {}

    gx::HttpResponse perform(const gx::HttpRequest& request, const gx::HttpOptions& options) override {
        std::unique_lock<std::mutex> lock(s_->mutex);
        ++s_->active;
        // Recorded before the hold is waited out, so waitForRequests can see a transfer that is
        // still held.
        s_->recorded.push_back(
            {request.method, request.url, request.body, request.tag, options.connectTimeoutSeconds});
        s_->cv.notify_all(); // for waitForRequests
        // The wait gives up the mutex, so the test can add replies or call release() meanwhile.
        // The script is picked only afterwards, so a reply added during the hold still counts.
        s_->cv.wait(lock, [this] { return !s_->held; });
        gx::HttpResponse r;
        r.tag = request.tag;
        r.error = "no scripted reply";
        auto take = [&](bool always) {
            for (auto it = s_->scripts.begin(); it != s_->scripts.end(); ++it) {
                if (it->always != always || request.url.find(it->urlPart) == std::string::npos) continue;
                if (it->fail) {
                    r.error = "scripted failure";
                } else {
                    r.status = it->status;
                    r.body = it->body;
                    // Status 302 is ok; 404 is not and gives the error "HTTP status 404". The body
                    // is kept in both cases.
                    r.ok = it->status > 0 && it->status < 400;
                    r.error = r.ok ? "" : "HTTP status " + std::to_string(it->status);
                }
                // Erasing invalidates the iterator, so the loop must be left at once, as the
                // return does.
                if (!always) s_->scripts.erase(it);
                return true;
            }
            return false;
        };
        // One-shot scripts go first, even if a standing reply was added earlier.
        if (!take(false)) take(true);
        --s_->active;
        s_->cv.notify_all();
        return r;
    }

private:
    // Shared ownership keeps the State alive for a worker still in perform() after FakeHttp is
    // gone.
    std::shared_ptr<State> s_;
};

FakeHttp::FakeHttp() : state_(std::make_shared<State>()) {
    gx::HttpClient::instance().setTransport(std::make_shared<Transport>(state_));
}

FakeHttp::~FakeHttp() {
    // Without this a held transfer could not finish, and the loop below would run to its deadline.
    release();
    // Let queued transfers finish on the fake before libcurl comes back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (gx::HttpClient::instance().inFlight() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    gx::HttpClient::instance().setTransport(nullptr);
    // Comes after the wait, since transfers finishing until then may still post their callbacks.
    gx::clearPostedTasks();
}

void FakeHttp::reply(const std::string& urlPart, long status, const std::string& body) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->scripts.push_back({urlPart, false, status, body, false});
}

void FakeHttp::fail(const std::string& urlPart) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->scripts.push_back({urlPart, true, 0, "", false});
}

void FakeHttp::replyAlways(const std::string& urlPart, long status, const std::string& body) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->scripts.push_back({urlPart, false, status, body, true});
}

void FakeHttp::hold() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->held = true;
}

void FakeHttp::release() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->held = false;
    }
    state_->cv.notify_all();
}

std::vector<RecordedRequest> FakeHttp::requests() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->recorded;
}

size_t FakeHttp::requestCount() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->recorded.size();
}

bool FakeHttp::waitForRequests(const std::string& urlPart, size_t count, double limitSeconds) const {
    std::unique_lock<std::mutex> lock(state_->mutex);
    // The whole record is counted on each wake-up, so requests seen before the call count too, and
    // a count of 0 returns at once.
    return state_->cv.wait_for(lock, std::chrono::duration<double>(limitSeconds), [&] {
        size_t seen = 0;
        for (const RecordedRequest& r : state_->recorded)
            seen += r.url.find(urlPart) != std::string::npos;
        return seen >= count;
    });
}

bool pumpUntil(const std::function<bool()>& pred, double limitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    for (;;) {
        gx::runPostedTasks();
        // Tested after the tasks and before the deadline, so pred is tried at least once even with
        // a limit of 0.
        if (pred()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace gxtest
