#pragma once
// The web side of the service tests: replies posted the way the client posts them, and the requests the
// recording transport has seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/message_center.h"
#include "engine/http.h"
#include "engine/json.h"
#include "tests/support/fake_http.h"

namespace qmtest {

// A web reply as the client posts it: kind 1, the request id as sub, the tree owned by the notification.
inline void deliverJson(int id, const std::string& body) {
    auto tree = gx::JsonDocument::parse(body);
    ASSERT_TRUE(tree) << body;
    CMessageCenter::getInstance()->Notify(
        CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, id, tree.release()));
}

// Requests `http` recorded whose address contains `part`, once every transfer asked for so far has
// been recorded.
inline std::vector<gxtest::RecordedRequest> requestsTo(const gxtest::FakeHttp& http, const std::string& part) {
    EXPECT_TRUE(gxtest::pumpUntil([] { return gx::HttpClient::instance().inFlight() == 0; }, 5.0));
    std::vector<gxtest::RecordedRequest> out;
    for (const auto& r : http.requests())
        if (r.url.find(part) != std::string::npos) out.push_back(r);
    return out;
}

} // namespace qmtest
