#include "engine/http.h"

#include "engine/files_log.h"
#include "engine/main_queue.h"

#include <curl/curl.h>

#include <utility>

namespace gx {
namespace {

struct BodySink {
    std::string* body;
    size_t cap;
    bool over = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    if (n > sink->cap - sink->body->size()) {
        // Anything but n stops the transfer with a write error.
        sink->over = true;
        return 0;
    }
    sink->body->append(data, n);
    return n;
}

// Called by libcurl during the connect and the transfer, even when no byte moves.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancelled = static_cast<const std::atomic<bool>*>(user);
    return cancelled && cancelled->load() ? 1 : 0;
}

std::string overCap(size_t cap) { return "reply larger than " + std::to_string(cap) + " bytes"; }

class CurlTransport : public HttpTransport {
public:
    CurlTransport() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    HttpResponse perform(const HttpRequest& request, const HttpOptions& options) override {
        HttpResponse r;
        r.tag = request.tag;
        CURL* curl = curl_easy_init();
        if (!curl) {
            r.error = "cannot start a transfer";
            return r;
        }
        char errbuf[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        // The addresses come from a downloaded configuration: only web transfers, and no redirects that
        // could lead elsewhere (a file:// address would read the device's own files).
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(options.readTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
        BodySink sink{&r.body, request.maxBodyBytes};
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        // A length announced beyond the cap is refused before any of the body comes.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancelled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.cancelled);
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        }
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        curl_easy_cleanup(curl);
        if (sink.over || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = overCap(request.maxBodyBytes);
            r.body.clear();
        } else if (code != CURLE_OK) {
            r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
            r.ok = false;
        } else {
            // A redirect is not followed (see above), so it brings no reply: a failure like any other
            // status outside 2xx, never an empty success.
            r.ok = r.status >= 200 && r.status < 300;
            if (r.status >= 300 && r.status < 400)
                r.error = "HTTP status " + std::to_string(r.status) + " (a redirect, not followed)";
            else if (!r.ok)
                r.error = "HTTP status " + std::to_string(r.status);
        }
        return r;
    }
};

} // namespace

std::shared_ptr<HttpTransport> makeCurlTransport() { return std::make_shared<CurlTransport>(); }

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // Workers post replies until this client is destroyed, so the main queue must outlive it: touching the
    // queue first makes it the older static, destroyed after us. The task itself does nothing.
    post([] {});
    transport_ = makeCurlTransport();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        cancelled_ = true;
        inFlight_ -= jobs_.size();
        jobs_.clear();
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (auto& t : workers)
        t.join();
}

void HttpClient::restart() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
    cancelled_ = false;
}

void HttpClient::send(HttpRequest request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        HttpOptions options = options_;
        options.cancelled = &cancelled_;
        jobs_.push_back(Job{std::move(request), options, transport_});
        ++inFlight_;
        startWorkersLocked();
    }
    wake_.notify_one();
}

void HttpClient::startWorkersLocked() {
    while (!manual_ && workers_.size() < static_cast<size_t>(kWorkers) && workers_.size() < inFlight_)
        workers_.emplace_back([this] { workerLoop(); });
}

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || (!manual_ && !jobs_.empty()); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response = transfer(job);
        std::lock_guard<std::mutex> lock(mutex_);
        --inFlight_;
        if (stopping_) return;
        deliver(job, std::move(response));
    }
}

HttpResponse HttpClient::transfer(Job& job) {
    HttpResponse response = job.transport->perform(job.request, job.options);
    response.tag = job.request.tag;
    // Whatever the transport, no body beyond the request's cap reaches the one who asked.
    if (response.body.size() > job.request.maxBodyBytes) {
        response.ok = false;
        response.error = overCap(job.request.maxBodyBytes);
        response.body.clear();
    }
    // A transfer given up at shutdown is no failure worth a line.
    if (!response.ok && !cancelled_) log("http: %s failed: %s", job.request.tag.c_str(), response.error.c_str());
    return response;
}

void HttpClient::deliver(Job& job, HttpResponse response) {
    post([cb = std::move(job.request.onComplete), response = std::move(response)] {
        if (cb) cb(response);
    });
}

void HttpClient::setManualTransfers(bool manual) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        manual_ = manual;
        // Requests queued while manual go to the workers now.
        if (!stopping_) startWorkersLocked();
    }
    wake_.notify_all();
}

size_t HttpClient::performQueued() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Called before every step of a harness: an empty queue costs no allocation.
    if (jobs_.empty()) return 0;
    std::deque<Job> batch;
    batch.swap(jobs_);
    lock.unlock();
    for (Job& job : batch) {
        HttpResponse response = transfer(job);
        std::lock_guard<std::mutex> relock(mutex_);
        --inFlight_;
        if (stopping_) continue;
        deliver(job, std::move(response));
    }
    return batch.size();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.connectTimeoutSeconds = seconds;
}

int HttpClient::getTimeoutForConnect() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_.connectTimeoutSeconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.readTimeoutSeconds = seconds;
}

int HttpClient::getTimeoutForRead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_.readTimeoutSeconds;
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard<std::mutex> lock(mutex_);
    transport_ = transport ? std::move(transport) : makeCurlTransport();
}

size_t HttpClient::inFlight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return inFlight_;
}

} // namespace gx
