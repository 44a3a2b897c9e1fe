#include "tests/webapi/web_fixture.h"

#include <thread>

#include "core/services/android_func.h"
#include "core/util/host_callbacks.h"
#include "engine/files_log.h"
#include "engine/stage.h"
#include "tests/support/fake_http.h"

namespace {

using host::Call;
using webtest::WebTest;

std::vector<std::string> captureLog(const std::function<void()>& fn) {
    std::vector<std::string> lines;
    gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
    fn();
    gx::setLogSink({});
    return lines;
}

bool logged(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(WebTest, AHostWithoutTheMethodsGivesTheDefaults) {
    m_host.setAllMissing();
    EXPECT_EQ(CAndroidFunc::getChannelID(), 0);
    EXPECT_EQ(CAndroidFunc::GetAndroidMachidID(), "");
    EXPECT_EQ(CAndroidFunc::GetVersion(), "");
    EXPECT_EQ(CAndroidFunc::getRegistrationID(), "");
    EXPECT_EQ(CAndroidFunc::getBatteryLevel(), 100);
    EXPECT_FLOAT_EQ(CAndroidFunc::getDownloadProgress(), 0.f);
    EXPECT_FALSE(CAndroidFunc::phoneIsInUse());
    EXPECT_FALSE(CAndroidFunc::rechargeWX("a", "n", "p", "pa", "s", "t", "pr"));
    EXPECT_FALSE(CAndroidFunc::rechargeAli("order"));
    int kind = 7, level = 8;
    const auto lines = captureLog([&] { CAndroidFunc::getNetworkSignal(kind, level); });
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(level, 8);
    EXPECT_TRUE(logged(lines, "JniFun call getNetInfo error!"));
    CAndroidFunc::copyToClipBoard("x");
    CAndroidFunc::OpenUrlByBrowser("https://example.invalid/");
    CAndroidFunc::SharedToWX(true, "i", "t", "x", "https://example.invalid/");
    EXPECT_TRUE(m_host.calls().empty());
}

TEST_F(WebTest, TheChannelTextIsReadAsADecimalNumber) {
    const struct {
        const char* text;
        int channel;
    } cases[] = {{"20003", 20003}, {"abc", 0}, {"", 0}, {"-5", -5}, {"99999999999", 0}};
    for (const auto& c : cases) {
        m_host.scriptString(Call::GetChannelID, c.text);
        EXPECT_EQ(CAndroidFunc::getChannelID(), c.channel) << c.text;
    }
}

TEST_F(WebTest, TheNetworkSignalIsTakenOnlyFromAnArrayOfTwo) {
    const struct {
        std::vector<int> info;
        int kind, level;
    } cases[] = {{{2, 3}, 2, 3}, {{2, 3, 4}, -1, -1}, {{}, -1, -1}, {{2}, -1, -1}};
    for (const auto& c : cases) {
        m_host.scriptInts(Call::GetNetInfo, c.info);
        int kind = -1, level = -1;
        CAndroidFunc::getNetworkSignal(kind, level);
        EXPECT_EQ(kind, c.kind) << c.info.size();
        EXPECT_EQ(level, c.level) << c.info.size();
    }
}

TEST_F(WebTest, OnlyWebAddressesAreOpenedAndOnlyHttpsPackagesAreDownloaded) {
    const struct {
        const char* url;
        bool web;
        bool https;
    } cases[] = {
        {"http://example.invalid/a?b=1", true, false},
        {"HTTPS://example.invalid/", true, true},
        {"https://example.invalid/app.apk", true, true},
        {"javascript:alert(1)", false, false},
        {"file:///data/data/app/shared_prefs/a.xml", false, false},
        {"intent://scan/#Intent;scheme=zxing;end", false, false},
        {"https:///nohost", false, false},
        {"http://", false, false},
        {"", false, false},
        {nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url ? c.url : "(null)");
        m_host.clearCalls();
        CAndroidFunc::OpenUrlByBrowser(c.url);
        CAndroidFunc::OpenUrlByWebview(c.url);
        CAndroidFunc::DownloadAPK(c.url);
        EXPECT_EQ(m_host.callsOf(Call::OpenUrlByBrowser).size(), c.web ? 1u : 0u);
        EXPECT_EQ(m_host.callsOf(Call::OpenURL).size(), c.web ? 1u : 0u);
        EXPECT_EQ(m_host.callsOf(Call::DownLoadApk).size(), c.https ? 1u : 0u);
        if (c.web) {
            EXPECT_EQ(m_host.callsOf(Call::OpenUrlByBrowser)[0].args[0], c.url);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Calls in

class FaceListener : public CNotifyMonitor {
public:
    FaceListener() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this); }
    ~FaceListener() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        if (n->GetSub() != 6) return;
        const int* data = static_cast<const int*>(n->GetData());
        results.push_back({data[0], data[1], data[2]});
        owned.push_back(n->OwnsData());
        thread = std::this_thread::get_id();
    }
    std::vector<std::vector<int>> results;
    std::vector<bool> owned;
    std::thread::id thread;
};

TEST_F(WebTest, EntryPointsCalledFromAnotherThreadRunOnTheMainThread) {
    CAndroidFunc::registerEntryPoints();
    state();
    FaceListener listener;
    std::thread hostThread([] {
        JNIEnv* env = host::jni::env();
        Java_app_JaveToC_CustomFaceCallback(env, nullptr, 0, 1005, 3);
        host::jni::StringRef empty("");
        Java_app_JaveToC_SaveInviteData(env, nullptr, 601, 12, 2, empty.ref);
    });
    hostThread.join();
    EXPECT_TRUE(listener.results.empty()); // nothing runs on the host's thread
    EXPECT_EQ(state()->m_nInviteServerID, 0);

    m_stage.step();
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0], (std::vector<int>{0, 1005, 3}));
    EXPECT_FALSE(listener.owned[0]);
    EXPECT_EQ(listener.thread, std::this_thread::get_id());
    EXPECT_EQ(state()->m_nInviteServerID, 601);
    EXPECT_EQ(state()->m_nInviteTable, 12);
    EXPECT_EQ(state()->m_nInviteChair, 2);
    EXPECT_EQ(state()->m_strInviteKey, "");
}

TEST_F(WebTest, AFinishedShareAsksForTheRewardOnlyWhenOneIsPendingAndClearsTheFlag) {
    gxtest::FakeHttp http;
    web()->setHomeUrl("http://web.test");
    CAndroidFunc::registerEntryPoints();
    state()->m_UserData.dwUserID = 7;
    std::strcpy(state()->m_UserData.szPassword, "0123456789ABCDEF0123456789ABCDEF");

    Java_app_JaveToC_shareSuccess(host::jni::env(), nullptr); // no rewarded share started
    m_stage.step();
    EXPECT_FALSE(state()->m_bShareRewardPending);

    state()->m_bShareRewardPending = true;
    Java_app_JaveToC_shareSuccess(host::jni::env(), nullptr);
    m_stage.step();
    EXPECT_FALSE(state()->m_bShareRewardPending);
    ASSERT_TRUE(gxtest::pumpUntil([&] { return http.requestCount() == 1; }));
    m_stage.advance(0.1);
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.requests()[0].url,
              "http://web.test/api/QueryShareReward?userID=7&sessionID=0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(http.requests()[0].tag, "4");
}

TEST(JniStrings, JavaStringsBecomeUtf8Text) {
    host::jni::StringRef text("房间 7");
    EXPECT_EQ(jstringTostring(host::jni::env(), text.ref), "房间 7");
    host::jni::StringRef empty("");
    EXPECT_EQ(jstringTostring(host::jni::env(), empty.ref), "");
    EXPECT_EQ(jstringTostring(host::jni::env(), nullptr), "");
}

// ---------------------------------------------------------------------------------------------------
// Host-drawn web view

TEST_F(WebTest, TheWebViewRectangleIsTurnedIntoFramePixels) {
    const struct {
        const char* screen;
        float frameW, frameH;
        gx::ResolutionPolicy policy;
        std::vector<std::string> shown; // displayWebView's four integers
    } cases[] = {
        // 16:9: stretched, every axis on its own.
        {"1920x1080", 1920.f, 1080.f, gx::ResolutionPolicy::EXACT_FIT, {"143", "72", "960", "540"}},
        // 4:3: one scale with bars; the vertical offset is (F.h / s - D.h) / 2 in frame pixels per point.
        {"1024x768", 1024.f, 768.f, gx::ResolutionPolicy::SHOW_ALL, {"76", "179", "512", "384"}},
        // The design size itself: nothing moves.
        {"1334x750", 1334.f, 750.f, gx::ResolutionPolicy::EXACT_FIT, {"100", "50", "667", "375"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        gx::Stage& stage = gx::Stage::instance();
        stage.setFrameSize(c.frameW, c.frameH);
        stage.setDesignResolutionSize(1334.f, 750.f, c.policy);
        m_host.clearCalls();
        NqWebView* view = NqWebView::create();
        view->showWebView("https://example.invalid/rule/104/index.html", 100.f, 50.f, 667.f, 375.f);
        ASSERT_EQ(m_host.callsOf(Call::DisplayWebView).size(), 1u);
        EXPECT_EQ(m_host.callsOf(Call::DisplayWebView)[0].args, c.shown);
        ASSERT_EQ(m_host.callsOf(Call::UpdateURL).size(), 1u);
        EXPECT_EQ(m_host.callsOf(Call::UpdateURL)[0].args[0], "https://example.invalid/rule/104/index.html");
    }
}

TEST_F(WebTest, TheWebViewSkipsMissingHostMethodsWithALogLineAndIsRemovedWithItsOwner) {
    m_host.setMissing(Call::DisplayWebView);
    m_host.setMissing(Call::UpdateURL);
    const auto lines = captureLog([&] {
        NqWebView* view = NqWebView::create();
        view->showWebView("https://example.invalid/", 0.f, 0.f, 10.f, 10.f);
        EXPECT_TRUE(m_host.callsOf(Call::RemoveWebView).empty());
        m_stage.step(); // nobody kept it: its end removes the host's view
    });
    EXPECT_TRUE(logged(lines, "jni:displayWebView is undefined."));
    EXPECT_TRUE(logged(lines, "jni:updateURL is undefined."));
    EXPECT_TRUE(m_host.callsOf(Call::DisplayWebView).empty());
    EXPECT_TRUE(m_host.callsOf(Call::UpdateURL).empty());
    EXPECT_EQ(m_host.callsOf(Call::RemoveWebView).size(), 1u);

    m_host.setPresent(Call::UpdateURL);
    m_host.clearCalls();
    NqWebView* view = NqWebView::create();
    view->updateURL("file:///etc/passwd");
    EXPECT_TRUE(m_host.callsOf(Call::UpdateURL).empty());
}

} // namespace
