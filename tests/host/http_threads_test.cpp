// The HTTP client's workers, run here too because this program is also built with ThreadSanitizer.
#include "engine/http.h"
#include "tests/support/fake_http.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

TEST(HttpThreads, ManyConcurrentRequestsEachCompleteOnceOnTheMainThread) {
    gxtest::FakeHttp http;
    http.replyAlways("/api/", 200, "{}");
    const auto mainThread = std::this_thread::get_id();
    std::set<std::string> tags;
    bool offMain = false;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        gx::HttpRequest r;
        r.url = "http://h/api/q?i=" + std::to_string(i);
        r.tag = std::to_string(i);
        // No lock guards tags or offMain, so the callback counts on running on the thread that
        // pumps, the very thing offMain records.
        r.onComplete = [&](const gx::HttpResponse& resp) {
            if (std::this_thread::get_id() != mainThread) offMain = true;
            EXPECT_TRUE(resp.ok);
            // insert gives false for a tag already held, so a second completion fails here; the
            // set's size alone would hide it, since 40 tags with one repeated still count 40.
            EXPECT_TRUE(tags.insert(resp.tag).second) << "twice: " << resp.tag;
        };
        gx::HttpClient::instance().send(std::move(r));
    }
    ASSERT_TRUE(gxtest::pumpUntil([&] { return tags.size() == static_cast<size_t>(n); }, 20.0));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(http.requestCount(), static_cast<size_t>(n));
    EXPECT_EQ(gx::HttpClient::instance().inFlight(), 0u);
}

} // namespace
