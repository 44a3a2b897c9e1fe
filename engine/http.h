#pragma once
// The HTTP client the web API, the picture cache and the configuration fetch stand on. A request is handed
// over on the main thread and returns at once; a worker thread does the transfer; the reply is always
// delivered on the main thread through gx::post, on a later step, never inside send(). A reply body is
// capped per request: a server that sends more fails the request, as any failed transfer does, before the
// excess is held in memory. At shutdown the transfers in flight are cancelled, so the program's exit
// never waits on a silent server.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gx {

struct HttpResponse {
    bool ok = false;   // the transfer completed with an HTTP status below 400
    long status = 0;   // the HTTP status, 0 when no reply came
    std::string body;  // the reply bytes as they came
    std::string tag;   // the request's tag
    std::string error; // why it failed, for the log
};

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body; // POST: the form body (application/x-www-form-urlencoded)
    std::string tag;
    // The largest reply body taken; a longer one fails the request ("reply larger than ... bytes").
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    static constexpr size_t kDefaultMaxBodyBytes = 16u << 20;
    // Runs on the main thread with the reply; whatever it captures lives until then.
    std::function<void(const HttpResponse&)> onComplete;
};

struct HttpOptions {
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
    // Set at shutdown: a transport gives up the transfer it is doing as soon as it sees it.
    const std::atomic<bool>* cancelled = nullptr;
};

// Does one transfer, on a worker thread. The real one is libcurl; tests install a scripted one.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResponse perform(const HttpRequest& request, const HttpOptions& options) = 0;
};

std::shared_ptr<HttpTransport> makeCurlTransport();

class HttpClient {
public:
    static HttpClient& instance();
    ~HttpClient();

    // Queues the transfer with the time-outs set at this moment.
    void send(HttpRequest request);

    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // nullptr restores libcurl. Requests already queued keep the transport they were sent with.
    void setTransport(std::shared_ptr<HttpTransport> transport);

    // Transfers sent whose reply has not yet been posted to the main thread.
    size_t inFlight() const;

    // With manual transfers on, no worker takes a request: each waits for performQueued(). A harness that
    // must see the same replies at the same steps every run (the fuzz targets) turns it on, as the worker
    // threads finish at moments, and in an order, of their own.
    void setManualTransfers(bool manual);
    // Does every transfer queued so far on the calling thread, in the order sent, and posts their replies
    // (they still arrive through the main queue, not within this call). Returns how many it did.
    size_t performQueued();

    // Cancels what is queued and in flight (no reply is posted for them), waits for the workers and
    // takes no further requests. The destructor does the same.
    void shutdown();
    // After shutdown() has returned: takes requests again, as a client started anew in the same
    // process would (the headless visit runs one client after another).
    void restart();

    static constexpr int kWorkers = 4;

private:
    HttpClient();
    struct Job {
        HttpRequest request;
        HttpOptions options;
        std::shared_ptr<HttpTransport> transport;
    };
    void workerLoop();
    void startWorkersLocked();
    // The transfer itself, its reply capped; without mutex_.
    HttpResponse transfer(Job& job);
    // With mutex_ held, so that inFlight() only counts a request out once its reply is posted.
    void deliver(Job& job, HttpResponse response);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::thread> workers_;
    std::shared_ptr<HttpTransport> transport_;
    HttpOptions options_;
    size_t inFlight_ = 0;
    bool stopping_ = false;
    bool manual_ = false;
    std::atomic<bool> cancelled_{false};
};

} // namespace gx
