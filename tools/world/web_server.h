#pragma once
// The scripted web API on loopback (127.0.0.1, a free port), for tests and the local world:
//   - "/config/config<n>.xml": a scripted reply queued under the whole path, else the remote
//     configuration, with "weburl" pointing at this server;
//   - "/api/<name>?...": a scripted reply for <name> if one is queued, else the fixture
//     tools/world/fixtures/web/<name>.json when it exists, else 404;
//   - POST "/<path>": a scripted reply for <path>;
//   - any other GET path: a scripted reply queued under the whole path ("/img/a.png"), else the bytes
//     set with setFile (pictures).
// Every request is recorded. A scripted reply may be held: its request waits on the server until
// releaseHeld(), so a test can order completions.
//
//     gxtest::WebServer web;
//     CHTTPRequest::getInstance()->setHomeUrl(web.baseUrl());
//     web.reply("getconfig", 200, gxtest::webFixture("getconfig_needupdate.json"));
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gxtest {

struct WebRequest {
    std::string method; // "GET" or "POST"
    std::string target; // path and query as sent
    std::string path;
    std::string body;
};

class WebServer {
public:
    WebServer();
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const; // "http://127.0.0.1:<port>"

    // The next request for this API name ("getconfig"), POST path ("ModifyNick/Notify") or other GET
    // path ("/img/a.png") gets this reply; queued replies are used once each, in order.
    void reply(const std::string& name, int status, const std::string& body, bool held = false);
    // Serves bytes at a path ("/img/a.png") for every request.
    void setFile(const std::string& path, int status, const std::string& bytes,
                 const std::string& contentType = "image/png");
    // The remote configuration's values (defaults: "VerSion" 1.0.0, "weburl" baseUrl(), "reviewurl" set).
    void setRemoteConfigValue(const std::string& key, const std::string& value);

    void releaseHeld();
    std::vector<WebRequest> requests() const;
    size_t requestCount() const;
    // Waits (real time, bounded) until this many requests have arrived.
    bool waitForRequests(size_t count, double limitSeconds = 5.0) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

// The contents of tools/world/fixtures/web/<name>; throws std::runtime_error when it is missing (a test
// then fails).
std::string webFixture(const std::string& name);

} // namespace gxtest
