/*
 * Checks the HTTP client from sending to reply, over a scripted transport, a loopback httplib
 * server and the scripted web server. The tests share the one client instance, so a timeout or
 * mode set in one is set on the client the next one uses. Replies reach a test's vector when the
 * main thread runs its posted tasks, so the tests pump first and look afterwards. Where transfers
 * may finish in any order, the replies are sorted by tag before they are checked.
 */
#include "engine/http.h"
#include "engine/main_queue.h"
#include "tests/support/fake_http.h"
#include "tools/world/web_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using gx::HttpClient;
using gx::HttpRequest;
using gx::HttpResponse;

// Builds a request whose reply is copied into *replies; when thread is given, the callback also
// notes which thread it ran on. Both pointers are captured as they are, so their targets must
// outlive the callback. The vector has no lock, which works only because callbacks run on the
// thread that reads it.
HttpRequest request(HttpRequest::Method m, const std::string& url, const std::string& tag,
                    std::vector<HttpResponse>* replies, std::thread::id* thread = nullptr) {
    HttpRequest r;
    r.method = m;
    r.url = url;
    r.tag = tag;
    r.onComplete = [replies, thread](const HttpResponse& resp) {
        replies->push_back(resp);
        if (thread) *thread = std::this_thread::get_id();
    };
    return r;
}

TEST(Http, ScriptedRepliesArriveOnTheMainThreadOnALaterStepOnly) {
    gxtest::FakeHttp http;
    // Scripts name the path alone: the request below adds a host and ?v=1 and still gets this
    // reply.
    http.reply("/api/getconfig", 200, R"({"ErrorCode":0})");
    http.reply("/api/QueryUserProp", 500, "oops");
    http.fail("/api/QueryShareReward");

    std::vector<HttpResponse> replies;
    std::thread::id where;
    HttpClient::instance().setTimeoutForConnect(15);
    http.hold(); // keep them in flight so the call cannot possibly complete them
    HttpClient::instance().send(
        request(HttpRequest::Method::Get, "http://h/api/getconfig?v=1", "0", &replies, &where));
    HttpClient::instance().send(
        request(HttpRequest::Method::Get, "http://h/api/QueryUserProp", "1", &replies));
    HttpClient::instance().send(
        request(HttpRequest::Method::Get, "http://h/api/QueryShareReward", "4", &replies));
    // No script matches this URL. The request is still taken and counted, and comes back as a
    // failed reply.
    HttpClient::instance().send(request(HttpRequest::Method::Get, "http://h/unscripted", "9", &replies));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(HttpClient::instance().inFlight(), 4u);
    // Nothing arrives until the main thread runs its posted tasks, even once the transfers are done.
    http.release();
    // The count drops to zero when the transfers are done, not when the callbacks have run, so
    // replies is still empty after this loop.
    while (HttpClient::instance().inFlight() > 0)
        std::this_thread::yield();
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(gxtest::pumpUntil([&] { return replies.size() == 4; }));
    EXPECT_EQ(where, std::this_thread::get_id());

    // The four transfers may finish in any order, so each reply is looked up by its tag.
    std::map<std::string, HttpResponse> byTag;
    for (auto& r : replies)
        byTag[r.tag] = r;
    EXPECT_TRUE(byTag["0"].ok);
    EXPECT_EQ(byTag["0"].status, 200);
    EXPECT_EQ(byTag["0"].body, R"({"ErrorCode":0})");
    // An HTTP error keeps its status but is not ok, while a transfer that failed outright has
    // status 0.
    EXPECT_FALSE(byTag["1"].ok);
    EXPECT_EQ(byTag["1"].status, 500);
    EXPECT_FALSE(byTag["4"].ok);
    EXPECT_EQ(byTag["4"].status, 0);
    EXPECT_FALSE(byTag["9"].ok);

    auto recorded = http.requests();
    ASSERT_EQ(recorded.size(), 4u);
    for (const auto& r : recorded)
        EXPECT_EQ(r.connectTimeoutSeconds, 15);
}

TEST(Http, RealRoundTripAgainstALoopbackServer) {
    httplib::Server server;
    // Counted on a server thread and read on the test's thread, hence atomic.
    std::atomic<int> posts{0};
    server.Get("/api/getconfig", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("{\"version\":\"" + req.get_param_value("version") + "\"}", "application/json");
    });
    server.Post("/ModifyNick/Notify", [&](const httplib::Request& req, httplib::Response& res) {
        ++posts;
        res.set_content("body=" + req.body + ";type=" + req.get_header_value("Content-Type"), "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/api/getconfig?version=9", 302);
    });
    // The system picks a free port, so runs side by side do not collide. Binding here, before the
    // thread starts, makes the number known for the URLs.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    std::vector<HttpResponse> replies;
    HttpClient::instance().setTimeoutForConnect(15);
    HttpClient::instance().send(
        request(HttpRequest::Method::Get, base + "/api/getconfig?version=1.0.3", "0", &replies));
    HttpRequest post = request(HttpRequest::Method::Post, base + "/ModifyNick/Notify", "8", &replies);
    // The nick is already percent-encoded. The server echoes the body, so the check below shows
    // that it travels unchanged and is not encoded again.
    post.body = "userID=5&nick=%E7%8E%A9";
    HttpClient::instance().send(post);
    HttpClient::instance().send(request(HttpRequest::Method::Get, base + "/missing", "3", &replies));
    // A scheme other than http(s) is refused rather than read from the device.
    HttpClient::instance().send(request(HttpRequest::Method::Get, "file:///etc/hostname", "7", &replies));
    // A redirect is a failure, not an empty success, and is not followed.
    HttpClient::instance().send(request(HttpRequest::Method::Get, base + "/moved", "9", &replies));
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(gxtest::pumpUntil([&] { return replies.size() == 5; }, 20.0));
    // All five replies are in by now. Stopping the server makes listen_after_bind() return,
    // without which the join would wait forever.
    server.stop();
    serving.join();

    std::map<std::string, HttpResponse> byTag;
    for (auto& r : replies)
        byTag[r.tag] = r;
    EXPECT_TRUE(byTag["0"].ok);
    EXPECT_EQ(byTag["0"].body, R"({"version":"1.0.3"})");
    EXPECT_TRUE(byTag["8"].ok);
    // The request sets no content type, so the form type echoed here was supplied on the client's
    // side.
    EXPECT_EQ(byTag["8"].body, "body=userID=5&nick=%E7%8E%A9;type=application/x-www-form-urlencoded");
    // One send must be one POST on the server; a silent repeat would make this 2.
    EXPECT_EQ(posts.load(), 1);
    EXPECT_FALSE(byTag["3"].ok);
    EXPECT_EQ(byTag["3"].status, 404);
    EXPECT_FALSE(byTag["7"].ok);
    EXPECT_TRUE(byTag["7"].body.empty());
    EXPECT_FALSE(byTag["9"].ok);
    EXPECT_EQ(byTag["9"].status, 302);
    EXPECT_EQ(byTag["9"].error, "HTTP status 302 (a redirect, not followed)");
    // The redirect's target answers with a version, so finding none shows that its body did not
    // end up in this reply.
    EXPECT_EQ(byTag["9"].body.find("version"), std::string::npos);
}

// Bodies at and beyond the cap, over real transfers from the scripted web server and through a scripted
// transport: beyond it the request fails like a failed transfer and no byte of the body is handed on.
TEST(Http, ARepliesBodyBeyondItsCapFailsTheRequest) {
    // 64 * 1024 is 65536, the figure the error text names. The served bodies are 65536, 65537 and
    // 524288 bytes: the cap itself is allowed, one byte more is not.
    constexpr size_t kCap = 64 * 1024;
    gxtest::WebServer web;
    web.setFile("/at-cap", 200, std::string(kCap, 'a'), "application/octet-stream");
    web.setFile("/over-cap", 200, std::string(kCap + 1, 'b'), "application/octet-stream");
    web.setFile("/far-over-cap", 200, std::string(8 * kCap, 'c'), "application/octet-stream");
    std::vector<HttpResponse> replies;
    for (const char* path : {"/at-cap", "/over-cap", "/far-over-cap"}) {
        HttpRequest r = request(HttpRequest::Method::Get, web.baseUrl() + path, path, &replies);
        r.maxBodyBytes = kCap;
        HttpClient::instance().send(std::move(r));
    }
    ASSERT_TRUE(gxtest::pumpUntil([&] { return replies.size() == 3; }, 20.0));
    {
        // Made only once the three real replies are in, so the fake transport serves the last
        // request alone.
        gxtest::FakeHttp http;
        http.reply("/scripted-over-cap", 200, std::string(kCap + 1, 'd'));
        HttpRequest r = request(HttpRequest::Method::Get, "http://h/scripted-over-cap", "scripted", &replies);
        r.maxBodyBytes = kCap;
        HttpClient::instance().send(std::move(r));
        ASSERT_TRUE(gxtest::pumpUntil([&] { return replies.size() == 4; }));
    }
    std::map<std::string, HttpResponse> byTag;
    for (auto& r : replies)
        byTag[r.tag] = r;
    EXPECT_TRUE(byTag["/at-cap"].ok) << byTag["/at-cap"].error;
    EXPECT_EQ(byTag["/at-cap"].body.size(), kCap);
    for (const char* tag : {"/over-cap", "/far-over-cap", "scripted"}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(byTag[tag].ok);
        EXPECT_TRUE(byTag[tag].body.empty());
        EXPECT_NE(byTag[tag].error.find("reply larger than 65536 bytes"), std::string::npos) << byTag[tag].error;
    }
}

// A server that takes the request and never answers must not hold up the program's exit.
TEST(Http, ManualTransfersWaitForTheCallerAndPostTheirRepliesInTheOrderSent) {
    gxtest::FakeHttp http;
    http.reply("/first", 200, "one");
    http.fail("/second");
    http.reply("/third", 404, "gone");
    http.reply("/later", 200, "four");
    HttpClient& client = HttpClient::instance();
    // From here on a sent request stays queued until performQueued() is called, which makes the
    // order of transfers certain.
    client.setManualTransfers(true);
    // Off again before the fake transport goes, even when a check below stops the test.
    struct ManualOff {
        // A failed ASSERT returns from the test and still runs this. Locals are destroyed in
        // reverse order, so off, declared after http, goes first.
        ~ManualOff() { HttpClient::instance().setManualTransfers(false); }
    } off;
    std::vector<HttpResponse> replies;
    std::vector<HttpResponse> late;
    for (const char* path : {"/first", "/second", "/third"}) {
        HttpRequest r = request(HttpRequest::Method::Get, std::string("http://h") + path, path, &replies);
        // A request sent from a reply waits for the next call, as one sent on a later step would.
        if (std::string(path) == "/first")
            r.onComplete = [&](const HttpResponse& resp) {
                replies.push_back(resp);
                client.send(request(HttpRequest::Method::Get, "http://h/later", "/later", &late));
            };
        client.send(std::move(r));
    }
    EXPECT_EQ(client.inFlight(), 3u);
    // Returns how many requests it performed. /later is not among them, as it is sent from a
    // callback that has not run yet.
    EXPECT_EQ(client.performQueued(), 3u);
    EXPECT_EQ(client.inFlight(), 0u);
    // Done, but delivered through the main queue only.
    EXPECT_TRUE(replies.empty());
    // Runs the three callbacks in the order sent. The first sends /later, which then is the one
    // request in flight and has not reached the transport: http has still recorded three.
    gx::runPostedTasks();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].tag, "/first");
    EXPECT_EQ(replies[0].body, "one");
    EXPECT_EQ(replies[1].tag, "/second");
    EXPECT_FALSE(replies[1].ok);
    EXPECT_EQ(replies[2].tag, "/third");
    EXPECT_EQ(replies[2].status, 404);
    EXPECT_EQ(client.inFlight(), 1u);
    EXPECT_TRUE(late.empty());
    EXPECT_EQ(http.requests().size(), 3u);

    // Turned off, the client's workers take what is still queued.
    client.setManualTransfers(false);
    ASSERT_TRUE(gxtest::pumpUntil([&] { return !late.empty(); }));
    EXPECT_EQ(late[0].body, "four");
    // The workers took /later, so nothing is left for a manual call.
    EXPECT_EQ(client.performQueued(), 0u);
}

TEST(Http, ShutdownCancelsATransferStuckOnASilentServer) {
    gxtest::WebServer web;
    // Held replies: the server takes the request and keeps the answer back until releaseHeld().
    web.reply("/silent", 200, "never sent", /*held=*/true);
    web.reply("/silent-too", 200, "never sent", /*held=*/true);
    std::vector<HttpResponse> replies;
    // An hour, so that a read timeout cannot be what ends these transfers within the 30 seconds
    // allowed below.
    HttpClient::instance().setTimeoutForRead(3600);
    HttpClient::instance().send(request(HttpRequest::Method::Get, web.baseUrl() + "/silent", "s", &replies));
    HttpClient::instance().send(request(HttpRequest::Method::Get, web.baseUrl() + "/silent-too", "t", &replies));
    // Both requests must have reached the server first, so that shutdown meets transfers already
    // waiting for an answer and not merely queued ones.
    ASSERT_TRUE(web.waitForRequests(2, 10.0));

    // Run on another thread, so that a shutdown that hangs fails the test after 30 seconds instead
    // of blocking it.
    auto done = std::async(std::launch::async, [] { HttpClient::instance().shutdown(); });
    const bool returned = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Released before the check: the future from std::async waits in its destructor, so if
    // shutdown were still stuck, the failed ASSERT would hang there unless the answers let it
    // finish.
    web.releaseHeld();
    ASSERT_TRUE(returned) << "shutdown waited for the silent server";
    done.get();
    EXPECT_EQ(HttpClient::instance().inFlight(), 0u);
    // No reply is posted for a cancelled transfer, and nothing is taken after the shutdown.
    HttpClient::instance().send(request(HttpRequest::Method::Get, web.baseUrl() + "/late", "l", &replies));
    gx::runPostedTasks();
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(HttpClient::instance().inFlight(), 0u);

    // Started again, the client takes requests and answers them as before.
    HttpClient::instance().restart();
    // The client outlives this test, so the one-hour timeout is replaced before more requests are
    // sent.
    HttpClient::instance().setTimeoutForRead(60);
    web.reply("/again", 200, "back");
    HttpClient::instance().send(request(HttpRequest::Method::Get, web.baseUrl() + "/again", "a", &replies));
    ASSERT_TRUE(gxtest::pumpUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0].body, "back");
}

} // namespace
