#pragma once
// A fresh client for the account screen tests: its own writable folder and settings, a virtual stage
// with a running scene, a recording host, a scripted web transport, recorded banners and lobby
// notifications, and a logged-on own user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "lobby/user_info_pending.h"
#include "tests/support/fake_http.h"
#include "tools/world/recording_host.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

namespace accounttest {

inline constexpr uint32_t kUserId = 7001;
inline constexpr const char* kDigest = "0123456789ABCDEF0123456789ABCDEF";
inline constexpr const char* kHome = "http://127.0.0.1:9";

// Every lobby notification (kind 3) as "sub/argument".
class PlazaRecorder : public CNotifyMonitor {
public:
    PlazaRecorder() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_PLAZA, this); }
    ~PlazaRecorder() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        heard.push_back(std::to_string(n->GetSub()) + "/" + std::to_string(n->GetArgument()));
    }
    std::vector<std::string> heard;
};

class AccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("account", m_dir));
        // Pending values outlive a page, so no test may inherit another's.
        account_pending::Clear();
        m_host.scriptString(host::Call::GetMachidID, "device-1");
        scene_switch::DialogEntries entries;
        entries.banner = [this](const std::string& text) { m_banners.push_back(text); };
        scene_switch::setDialogEntries(entries);
        CHTTPRequest::getInstance()->setHomeUrl(kHome);
        tagGlobalUserData& user = state()->m_UserData;
        user = tagGlobalUserData{};
        user.dwUserID = kUserId;
        std::strcpy(user.szAccounts, "wanderer");
        std::strcpy(user.szNickName, "Wanderer");
        std::strcpy(user.szPassword, kDigest);
        user.lScore = 123456;
        user.dwTickets = 42;
        user.cbGender = 1;
        user.wFaceID = 3;
    }
    void TearDown() override {
        scene_switch::setDialogEntries({});
        gx::FileUtils::instance().clearOverlay();
        qmtest::closeScratchFolder(m_dir);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    gx::Scene* scene() { return m_stage.scene(); }
    tagGlobalUserData& user() { return state()->m_UserData; }

    // A web reply as the web API client delivers it.
    static void reply(int requestId, const std::string& json) {
        auto doc = gx::JsonDocument::parse(json);
        ASSERT_TRUE(doc) << json;
        CMessageCenter::getInstance()->Notify(
            CNotification::CreateOwned(NOTIFY_KIND_HTTP, requestId, doc.release()));
    }
    // A request whose transfer failed.
    static void transferFailed(int requestId) {
        CMessageCenter::getInstance()->Notify(
            CNotification::Create(NOTIFY_KIND_LOGON, 5, nullptr, false, requestId));
    }
    // The web requests made so far, once `count` of them reached the transport.
    std::vector<gxtest::RecordedRequest> requests(size_t count) {
        gxtest::pumpUntil([&] { return m_http.requestCount() >= count; }, 2.0);
        return m_http.requests();
    }
    // Gives queued transfers their time, then the requests made.
    std::vector<gxtest::RecordedRequest> settledRequests() {
        gxtest::pumpUntil([] { return false; }, 0.05);
        return m_http.requests();
    }
    void setFaceCount(int count) {
        gx::FileUtils::instance().addOverlayFile("facenew/FaceCount.plist",
                                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
                                                 "version=\"1.0\"><dict><key>FaceCount</key><integer>" +
                                                     std::to_string(count) + "</integer></dict></plist>");
    }

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    gxtest::FakeHttp m_http;
    std::vector<std::string> m_banners;

private:
    std::string m_dir;
};

// The query or body of a recorded request after its first '?' (GET) or as it stands (POST).
inline std::string queryOf(const gxtest::RecordedRequest& r) {
    if (r.method == gx::HttpRequest::Method::Post) return r.body;
    const size_t q = r.url.find('?');
    return q == std::string::npos ? std::string() : r.url.substr(q + 1);
}

} // namespace accounttest
