#pragma once
// A scripted HTTP transport for tests: replies are matched to requests by a part of their address, every
// request is recorded, and the transfer still runs on the client's worker so that replies arrive through
// the main queue exactly as real ones do.
//
//     gxtest::FakeHttp http;                       // installed until the end of the scope
//     http.reply("/api/getconfig", 200, R"({"ErrorCode":0})");
//     ... code under test sends ...
//     gxtest::pumpUntil([&] { return done; });     // runs posted tasks until then (bounded)
#include "engine/http.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gxtest {

struct RecordedRequest {
    gx::HttpRequest::Method method;
    std::string url;
    std::string body;
    std::string tag;
    int connectTimeoutSeconds = 0;
};

class FakeHttp {
public:
    FakeHttp();  // installs the fake transport in gx::HttpClient
    // Waits for its transfers, restores libcurl and drops the main queue's tasks not yet run (replies whose
    // callbacks would reach a finished test's locals).
    ~FakeHttp();

    // The next request whose address contains `urlPart` gets this reply (each scripted reply is used once,
    // in the order given). A status of 400 or more is a failed transfer with that status.
    void reply(const std::string& urlPart, long status, const std::string& body);
    // The next matching request fails without any reply (no connection, time-out).
    void fail(const std::string& urlPart);
    // A reply for every matching request, after the one-shot replies are used up.
    void replyAlways(const std::string& urlPart, long status, const std::string& body);

    // While held, transfers wait on the worker (requests in flight); release() lets them complete.
    void hold();
    void release();

    // Requests in the order the transport saw them: with several workers, transfers sent one right after
    // another may reach it in either order, so a test that checks an order waits for each in turn.
    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    // Waits (without running the main queue) until `count` requests whose address contains `urlPart` have
    // been recorded or `limitSeconds` of real time pass; returns whether they were.
    bool waitForRequests(const std::string& urlPart, size_t count, double limitSeconds = 5.0) const;

private:
    struct State;
    class Transport;
    std::shared_ptr<State> state_;
};

// Runs the main queue's tasks until pred() holds or `limitSeconds` of real time pass; returns pred().
bool pumpUntil(const std::function<bool()>& pred, double limitSeconds = 5.0);

} // namespace gxtest
